// editvent.cpp - the edit-in-place box and its numeric and dimension-line
// variants.
#define MODULO_FUENTE "editvent (DIALOGOS)"

#include "editvent.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "atrib.h"
#include "bucledlg.h"
#include "control.h"
#include "escalas.h"
#include "plat_edicion.h"
#include "recurgen.h"
#include "sysdata.h"
#include "veassert.h"
#include "velknum.h"
#include "velkstr.h"
#include "vobjdib.h"
#include "vplan_atributos.h"
#include "zonas.h"

// An absolute tolerance in world units, whatever the size of the values: 2.0 and 2.00004 count as
// equal, 2.0 and 2.0001 do not.
#define SON_IGUALES(a, b) (fabs((a) - (b)) <= 0.00005)

// Holds the initial text while the box is built and the accepted text afterwards. *resultado
// points into it, so a caller who needs the text for longer must copy it.
static char s_buffer[EDV_TAM_BUFFER];

/* ---------------------------------------------------------------- placing */

void edv_ColocaEnZona(int16_t tipo, int16_t px, int16_t py, int16_t w, int16_t h, int16_t dx, int16_t dy,
                      const rect16_t *zona, int16_t *left, int16_t *top)
{
    // Kept in 32 bits so that an anchor near the edge of the int16_t range can pass it before the
    // zone brings the box back; narrowing comes last.
    int32_t l = px, t = py;
    switch (tipo) {
    // For an anchor (200, 150) and a box of 100 x 20, mode 0 gives left 150 and top 140, mode 2
    // gives 100 and 130, and mode 5 gives 150 and 130.
    case 0: l = px - w / 2; t = py - h / 2; break;
    case 1: l = px; t = py - h; break;
    case 2: l = px - w; t = py - h; break;
    case 3: l = px; t = py; break;
    case 4: l = px - w; t = py; break;
    case 5: l = px - w / 2; t = py - h; break;
    case 6: l = px - w; t = py - h / 2; break;
    case 7: l = px - w / 2; t = py; break;
    case 8: l = px; t = py - h / 2; break;
    // An unknown mode is reported; if the report returns, l and t still hold the anchor, which is
    // the place mode 3 gives.
    default: ERROR_INTERNO(); break;
    }
    l += dx;
    // Subtracted because rows grow downward: a positive dy raises the box, as a positive y does in
    // the drawing.
    t -= dy;
    if (zona != NULL) {
        if (l < zona->left) l = zona->left;
        if (t < zona->top) t = zona->top;
        // For a box wider than the zone this test undoes the left one: with a zone from 0 to 100
        // and w = 120, l ends at -20.
        if (l + w > zona->right) l = zona->right - w;
        if (t + h > zona->bottom) t = zona->bottom - h;
    }
    *left = static_cast<int16_t>(l);
    *top = static_cast<int16_t>(t);
}

static void coloca_dlog(qdlog q, double x, double y, int16_t dx, int16_t dy, int16_t tipo, rect16_t zona)
{
    // Width and height are read from q->rect after this call, so the size it leaves there is the
    // one that gets placed.
    dlg_CentraDlog(q, NULL);
    esc_PuntoAPixels(&x, &y);
    int16_t px = static_cast<int16_t>(trunc(x));
    // World y grows upward and rows grow downward, hence the flip: with 480 rows, y = 100 becomes
    // row 379.
    int16_t py = static_cast<int16_t>(d_YSIZE() - 1 - static_cast<int32_t>(trunc(y)));
    int16_t w = static_cast<int16_t>(q->rect.right - q->rect.left), h = static_cast<int16_t>(q->rect.bottom - q->rect.top);
    qdlog corriendo = dlg_GetDlogPtr();
    int16_t ox = 0, oy = 0;
    if (corriendo != NULL) {   // the drawing lies in a user item of the running dialog
        ox = corriendo->rect.left;
        oy = corriendo->rect.top;
        // The zone moves by the same origin as the anchor; otherwise the clamp would compare
        // screen pixels with pixels of the dialog. It is a copy, so the caller's rectangle does
        // not change.
        zona.left = static_cast<int16_t>(zona.left + ox);
        zona.right = static_cast<int16_t>(zona.right + ox);
        zona.top = static_cast<int16_t>(zona.top + oy);
        zona.bottom = static_cast<int16_t>(zona.bottom + oy);
    }
    int16_t left, top;
    edv_ColocaEnZona(tipo, static_cast<int16_t>(px + ox), static_cast<int16_t>(py + oy), w, h, dx, dy, &zona, &left,
                     &top);
    q->rect = rect16_t{left, top, static_cast<int16_t>(left + w), static_cast<int16_t>(top + h)};
    // Comes after the new rectangle is stored in q, since the call gets nothing but q to work
    // from.
    dlg_AplicaRect(q);
}

/* ---------------------------------------------------------------- the box's callbacks */

int16_t edv_EventoDlog(qdlog, qevt e)
{
    // Only the select button and Enter ask to close; other events return 1 with their fields
    // unchanged. Asking is not closing: the run started in edv_EditaEnPunto passes the 1 to
    // edv_ValidaFin, which may refuse it.
    BOOL clic = e->tipo == _EVT_MOUSE && e->boton == '1';
    BOOL intro = e->tipo == _EVT_KEYB && e->tecla == 13;
    if (!clic && !intro) return 1;
    e->tipo = _EVT_MOUSE;   // nothing else reacts to it
    e->boton = '0';
    dlg_TerminaDlog(1);
    return 0;
}

int16_t edv_ValidaFin(qdlog q, int16_t resultado)
{
    // Zero is a cancelled edit and closes without looking at the text, so a user can leave even
    // when the field holds something the validation would refuse.
    if (resultado == 0) return 1;
    // The box is built with a single item, the field, so the first item is the one to check.
    qitem it = q->primerItem;
    ASERTO_TEXTO(it != NULL && it->tipo == _EditText, "qitem->tipo == _EditText");
    if (it == NULL || it->tipo != _EditText) return 0;
    // The caller's record travels as the item's extra data, attached by edv_EditaEnPunto before
    // the run. Without it nothing can be validated and the box stays open.
    editEvent_t *ev = static_cast<editEvent_t *>(dlg_GetDatosExtraItem(it));
    ASERTO_PUNTERO(ev);
    if (ev == NULL) return 0;
    const char *texto = dlg_GetTextoItem(it);
    if (texto == NULL) texto = "";
    // estructura alone picks the callback. A record with a structure-taking function but a NULL
    // estructura goes to the other branch, and a missing callback counts as a refusal.
    if (ev->estructura != NULL) {
        ASERTO_PUNTERO(ev->funcion_validar_con_estructura);
        ASERTO(ev->funcion_validar_sin_estructura == NULL);
        return ev->funcion_validar_con_estructura != NULL ? ev->funcion_validar_con_estructura(texto, ev->estructura) : 0;
    }
    ASERTO_PUNTERO(ev->funcion_validar_sin_estructura);
    ASERTO(ev->funcion_validar_con_estructura == NULL);
    return ev->funcion_validar_sin_estructura != NULL ? ev->funcion_validar_sin_estructura(texto) : 0;
}

/* ---------------------------------------------------------------- numbers */

// The decimal separator of the international settings ('.' when none).
static char separador_decimal(void)
{
    // The string belongs to this function, so its first character is copied out before it is
    // freed; any further characters are ignored.
    char *s = sis_info_local(PLAT_LOCAL_SEP_DECIMAL);
    char c = s != NULL && s[0] != '\0' ? s[0] : '.';
    if (s != NULL) cad_libera(s);
    return c;
}

// Works on a local copy, turning the separator into the '.' that strtod expects. With ',' in the
// settings "12,50" reads as 12.5 and "12.50" is refused; with '.' the text "12,50" stops at the
// comma and fails the check for leftovers.
BOOL edv_LeeNumero(const char *texto, double *valor)
{
    if (texto == NULL) return FALSO;
    char t[EDV_TAM_BUFFER];
    snprintf(t, sizeof t, "%s", texto);
    char sep = separador_decimal();
    for (char *p = t; *p != '\0'; p++) {
        if (*p == sep) *p = '.';
        else if (*p == '.' && sep != '.') return FALSO;   // another mark is no number here
    }
    char *fin;
    double v = strtod(t, &fin);   // the program runs in the "C" locale
    // fin == t covers an empty text and one without digits. The finite test refuses "inf" and
    // "nan", which strtod accepts, and values too large for a double, such as "1e999".
    if (fin == t || !std::isfinite(v)) return FALSO;
    while (*fin == ' ' || *fin == '\t') fin++;
    if (*fin != '\0') return FALSO;
    // Written only on success, and valor may be NULL when the caller just wants to know whether
    // the text is a number.
    if (valor != NULL) *valor = v;
    return CIERTO;
}

// Has the signature of a structure-taking validation, so edita_valor can hand its limits over as
// estructura. The answer of ctl_CompruebaValor goes back through edv_ValidaFin and decides whether
// the box closes.
int16_t edv_ValidaValor(const char *texto, void *limites)
{
    const edv_limites_t *l = static_cast<const edv_limites_t *>(limites);
    ASERTO_PUNTERO(l);
    double v;
    if (l == NULL || !edv_LeeNumero(texto, &v)) return 0;   // not a number: refused, the box stays
    return ctl_CompruebaValor(l->limiteInferior, l->limiteSuperior, l->valor_minimo, l->valor_maximo, v, CTL_SIN_UNIDAD,
                              0, NULL, NULL);
}

// Ten cells up to two decimals, then one more per decimal: 3 gives 11 and 6 gives 14.
int16_t edv_AnchoCampoValor(int16_t decimales) { return static_cast<int16_t>(decimales < 2 ? 10 : decimales + 8); }

/* ---------------------------------------------------------------- the core */

int16_t edv_EditaEnPunto(double x, double y, int16_t dx, int16_t dy, int16_t tipo, const char *valorInic,
                         int16_t numchars, editEvent_t *editEvent, char **resultado)
{
    ASERTO_PUNTERO(valorInic);
    ASERTO_PUNTERO(resultado);
    if (valorInic == NULL || resultado == NULL) return 0;
    *resultado = NULL;
    // The lengths are only asserted here; the steps below hold the bounds themselves, as the copy
    // stops at 79 characters and the width is limited to 79.
    ASERTO_TEXTO(strlen(valorInic) < EDV_TAM_BUFFER && numchars < EDV_TAM_BUFFER,
                 "strlen(valorInic) < 80 && numchars < 80");
    // Checked before the dialog exists, so this return has nothing to release.
    if (tipo < 0 || tipo > 8) {
        ERROR_INTERNO();
        return 0;
    }
    int16_t izq, der, inf, sup;
    esc_GetVentanaPixels(&izq, &der, &inf, &sup, NULL);
    // The window comes as left, right, bottom, top with y upward, the rectangle wants left, top,
    // right, bottom with rows downward. With 480 rows, sup = 400 becomes top 79 and inf = 50
    // becomes bottom 429.
    rect16_t zona = {izq, static_cast<int16_t>(d_YSIZE() - 1 - sup), der, static_cast<int16_t>(d_YSIZE() - 1 - inf)};
    qdlog q = dlg_CreaDlog(0, 0, 0, 0, "~", 7, 0);
    if (q == NULL) return 0;
    snprintf(s_buffer, sizeof s_buffer, "%s", valorInic);
    // The wider of the requested width and the initial text, kept within 1 to 79: numchars = 5
    // with an eight-letter text gives 8, so the text is not cut by its own field.
    int32_t ancho = numchars;
    if (ancho < static_cast<int32_t>(strlen(s_buffer))) ancho = static_cast<int32_t>(strlen(s_buffer));
    if (ancho < 1) ancho = 1;
    if (ancho > EDV_TAM_BUFFER - 1) ancho = EDV_TAM_BUFFER - 1;
    // the width prefix gives the field its cells and its limit of characters
    char texto[EDV_TAM_BUFFER + 8];
    // Eight letters give "[8]ABCDEFGH". The longest prefix is "[79]", four characters, which the
    // eight extra bytes of texto cover.
    snprintf(texto, sizeof texto, "[%d]%s", static_cast<int>(ancho), s_buffer);
    int16_t cx, cy;
    res_CeldaAPunto(0, 0, &cx, &cy);
    qitem it = dlg_NuevoItem(q, NULL, 0, cx, cy, 0, 0, ITEM_HABILITADO, texto, 7, _EditText, NULL, NULL);
    if (it != NULL && it->hWControl != NULL)   // the buffer's room, whatever the field's width
        plat_mensaje_envia(it->hWControl, PLAT_EM_LIMITTEXT, EDV_TAM_BUFFER - 1, 0);
    // Placed once the item is in, and run below by the variant that does not centre, so that this
    // position stands.
    coloca_dlog(q, x, y, dx, dy, tipo, zona);
    // Must be attached before the run, because edv_ValidaFin reads it when the user tries to close
    // the box.
    dlg_SetDatosExtraItem(it, editEvent);
    dlg_SetFuncDlog(q, edv_EventoDlog);
    int16_t r = dlg_EjecutaDlogFuncSinCentrar(q, edv_ValidaFin);
    // The text is copied while the item still exists; the module buffer outlives the dialog. After
    // a cancel *resultado stays NULL.
    if (r != 0) {
        const char *t = dlg_GetTextoItem(it);
        snprintf(s_buffer, sizeof s_buffer, "%s", t != NULL ? t : "");
        *resultado = s_buffer;
    }
    // Detached before the release, as the record belongs to the caller and in the wrappers below
    // is a local variable.
    dlg_SetDatosExtraItem(it, NULL);
    dlg_LiberaDlog(q);
    return r != 0 ? 1 : 0;
}

// Mode 3 without offsets puts the box's top left corner on the point. The record can live on the
// stack because the box is modal and has ended when the call returns.
int16_t edv_EditaTexto(double x, double y, const char *valorInic, int16_t numchars,
                       edv_valida_con_t funcion_validar_con_estructura, void *estructura, char **resultado)
{
    ASERTO_PUNTERO(estructura);
    editEvent_t ev = {funcion_validar_con_estructura, NULL, estructura};
    return edv_EditaEnPunto(x, y, 0, 0, 3, valorInic, numchars, &ev, resultado);
}

int16_t edv_EditaTextoSinEstructura(double x, double y, const char *valorInic, int16_t numchars,
                                    edv_valida_sin_t funcion_validar_sin_estructura, char **resultado)
{
    // The NULL estructura is what makes edv_ValidaFin choose the callback without a structure.
    editEvent_t ev = {NULL, funcion_validar_sin_estructura, NULL};
    return edv_EditaEnPunto(x, y, 0, 0, 3, valorInic, numchars, &ev, resultado);
}

// The numeric variant at an anchor with its mode and offsets.
static int16_t edita_valor(double x, double y, int16_t dx, int16_t dy, int16_t tipo, double valorInic,
                           int16_t decimales, double li, double ls, double vmin, double vmax, double *resultado)
{
    ASERTO_PUNTERO(resultado);
    ASERTO_TEXTO(vmin <= valorInic && valorInic <= vmax, "valor_minimo <= valorInic && valorInic <= valor_maximo");
    if (resultado == NULL) return 0;
    char sep = separador_decimal();
    // Written with the separator that edv_LeeNumero will look for; with any other mark the
    // untouched initial value could be refused on Enter.
    char *inicial = num_a_texto(valorInic, 0, sep, FALSO, decimales);
    edv_limites_t limites = {li, ls, vmin, vmax};
    editEvent_t ev = {edv_ValidaValor, NULL, &limites};
    char *texto = NULL;
    int16_t r = edv_EditaEnPunto(x, y, dx, dy, tipo, inicial != NULL ? inicial : "", edv_AnchoCampoValor(decimales),
                                 &ev, &texto);
    if (inicial != NULL) cad_libera(inicial);
    if (r == 0 || texto == NULL) return 0;
    double v;
    // The validation gives only a verdict, so the accepted text is read once more for its value.
    // *resultado is not touched on a cancel or a failed reading.
    if (!edv_LeeNumero(texto, &v)) return 0;
    *resultado = v;
    return 1;
}

int16_t edv_EditaValor(double x, double y, double valorInic, int16_t decimales, double limiteInferior,
                       double limiteSuperior, double valor_minimo, double valor_maximo, double *resultado)
{
    return edita_valor(x, y, 0, 0, 3, valorInic, decimales, limiteInferior, limiteSuperior, valor_minimo, valor_maximo,
                       resultado);
}

/* ---------------------------------------------------------------- dimension lines */

void edv_PuntoCota(double *x1, double *y1, double *x2, double *y2, int16_t lado, double dist, double *x, double *y,
                   int16_t *tipo, int16_t *dx, int16_t *dy)
{
    // The sign of the side: 1 moves the line and its anchor up or to the right, -1 down or to the
    // left.
    double c = lado ? 1 : -1;
    // A line from (0, 2) to (4, 2) with dist 0.5 and lado 1 moves to y = 2.5; the anchor is (2,
    // 2.55), mode 5, dy 10, so the box sits centred above it. With lado 0 the line goes to 1.5 and
    // dy = -10 lowers the box. A line of no length counts as horizontal.
    if (SON_IGUALES(*y1, *y2)) {
        *y1 += dist * c;
        *y2 += dist * c;
        *x = (*x1 + *x2) / 2;
        *y = *y1 + 0.05 * c;
        *tipo = lado ? 5 : 7;
        *dx = 0;
        *dy = static_cast<int16_t>(10 * c);
    } else if (SON_IGUALES(*x1, *x2)) {
        *x1 += dist * c;
        *x2 += dist * c;
        *x = *x1 + 0.05 * c;
        *y = (*y1 + *y2) / 2;
        *tipo = lado ? 8 : 6;
        *dx = static_cast<int16_t>(10 * c);
        *dy = 0;
    } else {
        // A slanted line has no side to move to: its coordinates stay, and the box would be
        // centred on the first end.
        ERROR_INTERNO();
        *x = *x1;
        *y = *y1;
        *tipo = 0;
        *dx = *dy = 0;
    }
}

// Draws the moved line with arrowheads in exclusive-or, so a second call removes it.
static void resalta(vplan_salida_t *s, double x1, double y1, double x2, double y2)
{
    if (s != NULL) vplan_linea_con_flechas(s, x1, y1, x2, y2, 2, 0.05, 0.05, 2, 1);
}

static void empieza_resalte(vplan_salida_t *s)
{
    // Runs even without an output channel, to pair with the restore in acaba_resalte, which does
    // not depend on the channel either.
    tguardar();
    gguardar();
    if (s != NULL) {
        vplan_atributos(s, 255, 255, 1, 7, 0, 255);
        vplan_modo_xor(s, CIERTO);
    }
}

static void acaba_resalte(vplan_salida_t *s)
{
    // Exclusive-or mode ends before the saved state is put back.
    if (s != NULL) vplan_modo_xor(s, FALSO);
    treponer();
    greponer();
}

int16_t edv_EditaTextoCota(edv_cota_texto_t *c)
{
    ASERTO_PUNTERO(c);
    if (c == NULL) return 0;
    double x, y;
    int16_t tipo, dx, dy;
    // Overwrites the line in the caller's record with the moved one; the same record passed again
    // without resetting it would move by dist a second time.
    edv_PuntoCota(&c->x1, &c->y1, &c->x2, &c->y2, c->lado, c->dist, &x, &y, &tipo, &dx, &dy);
    empieza_resalte(c->salida);
    resalta(c->salida, c->x1, c->y1, c->x2, c->y2);
    editEvent_t ev = {c->funcion_validar_con_estructura, NULL, c->estructura};
    int16_t r = edv_EditaEnPunto(x, y, dx, dy, tipo, c->valorInic, c->numchars, &ev, c->resultado);
    // Same coordinates and still in exclusive-or mode, so this drawing cancels the first, whether
    // the text was accepted or not.
    resalta(c->salida, c->x1, c->y1, c->x2, c->y2);
    acaba_resalte(c->salida);
    return r;
}

int16_t edv_EditaValorCota(edv_cota_valor_t *c)
{
    ASERTO_PUNTERO(c);
    if (c == NULL) return 0;
    double x, y;
    int16_t tipo, dx, dy;
    // Here too the record's line is moved in place, and both drawings below rely on those moved
    // coordinates.
    edv_PuntoCota(&c->x1, &c->y1, &c->x2, &c->y2, c->lado, c->dist, &x, &y, &tipo, &dx, &dy);
    empieza_resalte(c->salida);
    resalta(c->salida, c->x1, c->y1, c->x2, c->y2);
    int16_t r = edita_valor(x, y, dx, dy, tipo, c->valorInic, c->decimales, c->limiteInferior, c->limiteSuperior,
                            c->valor_minimo, c->valor_maximo, c->resultado);
    resalta(c->salida, c->x1, c->y1, c->x2, c->y2);
    acaba_resalte(c->salida);
    return r;
}
