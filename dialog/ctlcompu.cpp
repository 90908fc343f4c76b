// ctlcompu.cpp - composite controls: job key, image buttons, scaled user
// items, the plan-view dialog, cut texts, the picture grid and the drives.
#define MODULO_FUENTE "control (DIALOGOS)"

#include "ctlcompu.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "bucledlg.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "escalas.h"
#include "herram.h"
#include "plat_pantalla.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplpanta.h"
#include "zonas.h"

// Builds composite dialog controls on top of plain dialog items. Scaled items and plan views hang
// a heap record on the item's text field through pon_registro, together with the function that
// frees it, and are recognised later by a function pointer stored in the item. A scaled item draws
// and takes clicks by opening a screen channel, borrowing the shared e0 scale and putting it back
// before the channel closes. Image buttons keep their callback in datosExtra, so one event
// function serves them, and the picture grid uses it to end its dialog with the id of the pressed
// cell.
static int16_t margen(void) { return plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500 ? 6 : 8; }

/* ---------------------------------------------------------------- job key */

void ctl_MuestraClaveObra(qdlog q, qitem itEdit, qitem itTexto, const char *claveObra, BOOL soloLectura)
{
    ASERTO_PUNTERO(claveObra);
    if (claveObra == NULL) return;
    ASERTO_TEXTO(strlen(claveObra) <= 8, "strlen(claveObra) <= 8");
    // Eight characters and the terminator: a longer key is cut, so "ABCDEFGHIJ" is shown as
    // "ABCDEFGH".
    char clave[9];
    snprintf(clave, sizeof clave, "%s", claveObra);
    // The two items share one role: the one that fits soloLectura is filled and shown, the other
    // is hidden. Either may be NULL and is then left out.
    qitem muestra = soloLectura ? itTexto : itEdit, oculta = soloLectura ? itEdit : itTexto;
    if (muestra != NULL) {
        dlg_SetTextoItem(q, muestra, clave);
        dlg_VisibilidadItem(muestra, CIERTO);
    }
    if (oculta != NULL) dlg_VisibilidadItem(oculta, FALSO);
}

void ctl_LeeClaveObra(qdlog q, qitem edClave, qitem itTitulo, char **claveObra, char **tituloObra)
{
    // Both strings must come from the cad_ functions, because they are freed and replaced here.
    // The caller keeps ownership of whatever the two pointers hold on return.
    ASERTO_PUNTERO(edClave);
    ASERTO_PUNTERO(claveObra);
    ASERTO_PUNTERO(tituloObra);
    if (edClave == NULL || claveObra == NULL || tituloObra == NULL) return;
    ASERTO_TEXTO(edClave->tipo == _EditText, "edClave->tipo == _EditText");
    ASERTO_TEXTO(*claveObra != NULL, "*claveObra != NULL");
    ASERTO_TEXTO(*tituloObra != NULL, "*tituloObra != NULL");
    if (*claveObra == NULL || *tituloObra == NULL) return;
    const char *t = dlg_GetTextoItem(edClave);
    char clave[9];
    // The cut to eight characters comes before the trimming: "AB", six blanks and "X" become "AB"
    // and six blanks, then "AB".
    snprintf(clave, sizeof clave, "%s", t != NULL ? t : "");
    cad_quita_blancos_finales(clave);
    if (clave[0] != '\0') {
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which accented letters give where char is signed.
        for (char *p = clave; *p != '\0'; p++) *p = static_cast<char>(toupper(static_cast<unsigned char>(*p)));
        cad_libera(*claveObra);
        *claveObra = cad_duplica(clave);
        // An empty title takes the key as its default, while a title already written is kept. Key
        // "ab12" with an empty title gives "AB12" in both, as two separate copies, so each can be
        // freed by itself.
        if ((*tituloObra)[0] == '\0') {
            cad_libera(*tituloObra);
            *tituloObra = cad_duplica(clave);
            if (itTitulo != NULL) dlg_SetTextoItem(q, itTitulo, *tituloObra);
        }
    }
    // Runs for a blank field too: the old key was not replaced, so it reappears in the field.
    // Otherwise the field now shows the trimmed upper-case form.
    dlg_SetTextoItem(q, edClave, *claveObra);
}

char *ctl_LeeTextoItem(qitem it, char **texto)
{
    // The returned pointer is the same one left in *texto, not a second copy, so it must be freed
    // once only. It stops being valid when the next call replaces *texto.
    ASERTO_PUNTERO(texto);
    if (texto == NULL) return NULL;
    ASERTO_TEXTO(*texto != NULL, "*texto != NULL");
    const char *t = it != NULL ? dlg_GetTextoItem(it) : NULL;
    // The copy is made before the old string is freed, so the text being read may even be that old
    // string. A NULL item or a NULL text gives an empty string, not NULL.
    char *nuevo = cad_duplica_sin_blancos_finales(t != NULL ? t : "");
    if (*texto != NULL) cad_libera(*texto);
    *texto = nuevo;
    return nuevo;
}

/* ---------------------------------------------------------------- image buttons */

static int16_t pulsa_boton_imagen(qdlog q, qitem it, qevt e)
{
    // Only a mouse event with button '1' acts. Other events give the same result, 1, without
    // calling anything.
    if (e == NULL || e->tipo != _EVT_MOUSE || e->boton != '1') return 1;
    dlg_BorraRect(q, &it->ritem);
    // ctl_BotonImagen stored the callback here, so datosExtra of such an item is taken and must
    // not be used for other data.
    ctl_func_boton_t f = reinterpret_cast<ctl_func_boton_t>(it->datosExtra);
    if (f != NULL) f(q, it);
    return 1;
}

void ctl_BotonImagen(qdlog q, qitem it, const char *imagenes[3], BOOL conMarco, int16_t desplMono,
                     int16_t porResolucion, int16_t n, ctl_func_boton_t func)
{
    ASERTO_PUNTERO(it);
    if (it == NULL) return;
    h_BotonImagenResolucion(q, it, imagenes, pulsa_boton_imagen, conMarco, desplMono, porResolucion, n);
    // Both fields are written after the helper returns, so these values are the ones that stay,
    // whatever it put there.
    it->datosExtra = reinterpret_cast<void *>(func);
    it->func = pulsa_boton_imagen;
}

void ctl_BotonesMasMenos(qdlog q, int16_t idLista, int16_t idMas, int16_t idMenos, int16_t idCopia,
                         ctl_func_boton_t funcMas, ctl_func_boton_t funcMenos, ctl_func_boton_t funcCopia, BOOL conCopia)
{
    ASERTO_TEXTO(funcMas != NULL, "funcMas != NULL");
    ASERTO_TEXTO(funcMenos != NULL, "funcMenos != NULL");
    // Only the exact value 1 asks for the copy button. With any other value funcCopia must be NULL
    // and idCopia is not looked up.
    if (conCopia == 1) ASERTO_TEXTO(funcCopia != NULL, "funcCopia != NULL");
    else ASERTO_TEXTO(funcCopia == NULL, "funcCopia == NULL");
    static const char *bto[3] = {CTL_BTO_MMN, CTL_BTO_MMN, CTL_BTO_MMN};
    qitem mas = dlg_GetItem(q, idMas), menos = dlg_GetItem(q, idMenos);
    qitem copia = conCopia == 1 ? dlg_GetItem(q, idCopia) : NULL;
    // The three buttons name the same picture file; the number just before the callback, 0, 1 or
    // 2, is what tells them apart.
    ctl_BotonImagen(q, mas, bto, CIERTO, 3, 0, 0, funcMas);
    ctl_BotonImagen(q, menos, bto, CIERTO, 3, 0, 1, funcMenos);
    if (copia != NULL) ctl_BotonImagen(q, copia, bto, CIERTO, 3, 0, 2, funcCopia);
    // With -1 there is no list to line up with, and the buttons stay where the dialog placed them.
    if (idLista < 0) {
        ASERTO_TEXTO(idLista == -1, "lista == -1");
        return;
    }
    qitem lista = dlg_GetItem(q, idLista);
    if (lista == NULL) return;
    // a column of buttons beside the list, from its top
    int16_t x = static_cast<int16_t>(lista->ritem.right + margen() / 2), y = lista->ritem.top;
    // A missing button leaves no gap, since y advances only after one is placed. With a list whose
    // right is 200 and top 50, and a margin of 8, x is 204 and the tops are 50, 78 and 106.
    for (qitem b : {mas, menos, copia}) {
        if (b == NULL) continue;
        b->ritem = rect16_t{x, y, static_cast<int16_t>(x + CTL_TAM_BOTON), static_cast<int16_t>(y + CTL_TAM_BOTON)};
        dlg_MueveVentanaItem(b);
        y = static_cast<int16_t>(y + CTL_TAM_BOTON + margen() / 2);
    }
}

/* ---------------------------------------------------------------- scaled user items */

// The text field holds rec from now on, with its own free function; the
// text or record it held is freed first.
static void pon_registro(qitem it, void *rec, dlg_libera_texto_t libera)
{
    // The old free function has to run before either field changes, because it finds what to free
    // through it->text. Without such a function the field is taken to hold a plain cad_ string.
    if (it->text != NULL) {
        if (it->funcLiberaDatos_text != NULL) it->funcLiberaDatos_text(it);
        else cad_libera(it->text);
    }
    it->text = static_cast<char *>(rec);
    it->funcLiberaDatos_text = libera;
}

ctl_escala_t *ctl_EscalaUserItem(qitem it)
{
    // The draw function in datos is the mark of a scaled item. The cast below rests on it alone,
    // so text and datos have to be set as a pair, as ctl_UserItemEscala does.
    if (it == NULL || it->tipo != _UserItem || it->datos != reinterpret_cast<void *>(ctl_DibujaUserItemEscala))
        return NULL;
    return reinterpret_cast<ctl_escala_t *>(it->text);
}

static void libera_escala(qitem it)
{
    ctl_escala_t *e = reinterpret_cast<ctl_escala_t *>(it->text);
    if (e == NULL) return;
    // The caller's data goes first because its pointer lives in the record. Clearing text at the
    // end makes a second call return at once.
    if (e->funcLibera != NULL) e->funcLibera(e->datos);
    mem_free(e);
    it->text = NULL;
}

void *ctl_GetDatosUserItemEscala(qitem it)
{
    ctl_escala_t *e = ctl_EscalaUserItem(it);
    // A NULL result has two meanings: the item is not a scaled one, or it was given NULL as its
    // data. Only the first trips the assertion.
    ASERTO_TEXTO(e != NULL, "(datosUserItem) != NULL");
    return e != NULL ? e->datos : NULL;
}

namespace {
// The e0 scale and output as they were before an item took them.
struct estado_e0_t {
    // These values are saved and restored as a set. The output switch is kept apart from the rest
    // because e0_GetEstado does not deliver it.
    rect_metros_t metros, anterior;
    rect_pixels_t pixels;
    double aspecto, escala;
    int16_t salida;
};
}   // namespace

// The e0 scale on the item; the channel's window follows the output switch.
static void toma_escala(qdlog q, qitem it, const ctl_escala_t *e, vplan_salida_t *s, estado_e0_t *antes)
{
    // The state must be read before the calls below, which overwrite it; deja_escala could not
    // bring back the caller's scale otherwise.
    e0_GetEstado(&antes->metros, &antes->pixels, &antes->anterior, &antes->aspecto, &antes->escala);
    antes->salida = e0_Salida();
    // Passing bottom before top matches the order of the world window below, so the item's lower
    // edge goes with ymin and y grows upwards in the drawing.
    e0_VentanaPixels(it->ritem.left, it->ritem.bottom, it->ritem.right, it->ritem.top, q->colfondo);
    e0_VentanaMetros(e->xmin, e->ymin, e->xmax, e->ymax, 1);
    e0_SetSalida(s, e0_USERITEM);
}

static void deja_escala(vplan_salida_t *s, const estado_e0_t *antes)
{
    // Undoes toma_escala. It must run while the channel is still open, since e0_SetSalida is given
    // that channel.
    e0_SetEstado(&antes->metros, &antes->pixels, &antes->anterior, &antes->aspecto, &antes->escala);
    e0_SetSalida(s, antes->salida);
}

void ctl_DibujaUserItemEscala(qdlog q, qitem it)
{
    ctl_escala_t *e = reinterpret_cast<ctl_escala_t *>(it->text);
    if (e == NULL) return;
    vplan_salida_t *s = vplpanta_abre(1);
    double x0, y0, x1, y1;
    // The four limits are read only when funcLimites returns non-zero, so it may leave them unset
    // when it returns 0. The channel is already open by then, which is why this exit closes it as
    // well.
    if (e->funcLimites == NULL || e->funcLimites(q, it, e->datos, &x0, &y0, &x1, &y1) == 0) {
        e->hayEscala = 0;
        vplan_cierra_salida(s);
        return;
    }
    // The window is kept in the record for ctl_PulsaUserItemEscala: a click is converted with the
    // limits of the last drawing, not with freshly asked ones, and so matches what is on the
    // screen.
    e->hayEscala = 1;
    e->xmin = x0;
    e->ymin = y0;
    e->xmax = x1;
    e->ymax = y1;
    estado_e0_t antes;
    toma_escala(q, it, e, s, &antes);
    if (e->funcDibujo != NULL) e->funcDibujo(q, it, e->datos);
    deja_escala(s, &antes);
    vplan_cierra_salida(s);
}

int16_t ctl_PulsaUserItemEscala(qdlog q, qitem it, qevt ev)
{
    ctl_escala_t *e = reinterpret_cast<ctl_escala_t *>(it->text);
    // The record starts with hayEscala at 0, so clicks are ignored until a drawing has obtained
    // its limits. The result is 1 whether or not the click was used.
    if (e == NULL || e->funcPulsacion == NULL || !e->hayEscala || ev == NULL || ev->tipo != _EVT_MOUSE) return 1;
    vplan_salida_t *s = vplpanta_abre(1);
    estado_e0_t antes;
    toma_escala(q, it, e, s, &antes);
    // The position packs x in the low 16 bits and y in the high 16, and the casts to int16_t keep
    // negative values. For 0x00320064 x is 100 and y is 50 from the top; with d_YSIZE() at 480, y
    // becomes 430 from the bottom.
    double x = static_cast<int16_t>(ev->posicion & 0xFFFF);
    double y = d_YSIZE() - static_cast<int16_t>(ev->posicion >> 16);
    // Converts x and y in place from pixels to world units. It depends on the scale set by
    // toma_escala, so it has to stay between that call and deja_escala.
    esc_PixelsAPunto(&x, &y);
    e->funcPulsacion(q, it, ev, s, e->datos, x, y);
    deja_escala(s, &antes);
    vplan_cierra_salida(s);
    return 1;
}

void ctl_UserItemEscala(qdlog q, qitem it, ctl_func_limites_t funcLimites, ctl_func_dibujo_t funcDibujo,
                        ctl_func_pulsacion_t funcPulsacion, ctl_func_libera_t funcLibera, void *datos)
{
    (void)q;
    ASERTO_PUNTERO(it);
    if (it == NULL) return;
    ASERTO(it->tipo == _UserItem);
    // From here the item owns the record, and also datos if funcLibera is given; the caller must
    // not free datos itself in that case.
    ctl_escala_t *e = static_cast<ctl_escala_t *>(mem_calloc(1, sizeof(ctl_escala_t)));
    *e = ctl_escala_t{funcLimites, funcDibujo, funcPulsacion, funcLibera, 0, 0, 0, 0, 0, datos};
    // A second call on the same item releases the former record here, with its data if it had a
    // free function. The new datos must therefore not be a pointer that the old funcLibera frees.
    pon_registro(it, e, libera_escala);
    it->datos = reinterpret_cast<void *>(ctl_DibujaUserItemEscala);
    it->func = ctl_PulsaUserItemEscala;
}

void ctl_EditValidado(qdlog q, qitem it, ctl_func_limites_t funcLimites, ctl_func_dibujo_t funcPinta, void *,
                      ctl_func_libera_t funcLibera, void *datos)
{
    // Without a click function ctl_PulsaUserItemEscala returns at its first test, which is what
    // makes the item display only.
    ctl_UserItemEscala(q, it, funcLimites, funcPinta, NULL, funcLibera, datos);
}

/* ---------------------------------------------------------------- plan views */

static void libera_plano(qitem it)
{
    ctl_plano_t *p = reinterpret_cast<ctl_plano_t *>(it->text);
    if (p == NULL) return;
    // The view is released before the record, while plano_de can still find the record through the
    // item. ui is NULL if the view could not be made.
    if (p->ui != NULL) mui_LiberaUserItem(it);
    mem_free(p);
    it->text = NULL;
}

ctl_plano_t *ctl_PlanoDeItem(qitem it)
{
    // The free function is the mark here, as the draw function of a plan view is not set in this
    // code. Only ctl_PlanoUserItem stores libera_plano, so the cast is right when it matches.
    if (it == NULL || it->funcLiberaDatos_text != libera_plano) return NULL;
    return reinterpret_cast<ctl_plano_t *>(it->text);
}

// Leads from the view handed to the callbacks below back to the caller's record. It gives NULL if
// the item no longer holds one, so each callback tests it.
static ctl_plano_t *plano_de(mui_t *ui) { return ui != NULL ? ctl_PlanoDeItem(ui->qitem) : NULL; }

static void dibuja_plano(mui_t *ui)
{
    ctl_plano_t *p = plano_de(ui);
    if (p != NULL && p->funcDibujo != NULL) p->funcDibujo(ui->qdlog, ui->qitem, p->datos);
}

static int16_t limites_plano(mui_t *ui, double *xmin, double *ymin, double *xmax, double *ymax)
{
    ctl_plano_t *p = plano_de(ui);
    // Returning 0 tells the view that there are no limits; the four outputs are then left
    // untouched.
    if (p == NULL || p->funcLimites == NULL) return 0;
    return p->funcLimites(ui->qdlog, ui->qitem, p->datos, xmin, ymin, xmax, ymax);
}

static void raton_plano(qdlog q, mui_t *ui, qevt ev)
{
    ctl_plano_t *p = plano_de(ui);
    // funcEvento may have a result of its own, but it is dropped here because the view expects
    // none.
    if (p != NULL && p->funcEvento != NULL) p->funcEvento(q, ui->qitem, ev);
}

mui_t *ctl_PlanoUserItem(qdlog q, qitem it, ctl_func_dibujo_t funcDibujo, ctl_func_limites_t funcLimites,
                         dlg_func_item_t funcEvento, void *datos)
{
    ASERTO_PUNTERO(it);
    if (it == NULL) return NULL;
    ASERTO(it->tipo == _UserItem);
    if (it->tipo != _UserItem) return NULL;
    ctl_plano_t *p = static_cast<ctl_plano_t *>(mem_calloc(1, sizeof(ctl_plano_t)));
    *p = ctl_plano_t{funcDibujo, funcLimites, funcEvento, datos, NULL};
    // the record first: making the view already asks for its limits
    pon_registro(it, p, libera_plano);
    // funcLimites may run inside this call, when p->ui is still NULL, so it must not count on the
    // view. If no view is made the result is NULL, but the record stays on the item and is freed
    // with it.
    p->ui = mui_CreaUserItem(q, it, dibuja_plano, limites_plano, raton_plano, 1, NULL, NULL);
    if (p->ui != NULL) mui_UserItemPlano(q, it);
    return p->ui;
}

/* ---------------------------------------------------------------- the plan-view dialog */

void ctl_DlogPlano(BOOL conTexto, const char *titulo, ctl_func_dibujo_t funcDibujo, ctl_func_limites_t funcLimites,
                   dlg_func_item_t funcEvento, void *datosExtra, int16_t *resultado)
{
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, CTL_DIALOGO_PLANO, res_GetIdiomaDefecto());
    ASERTO_TEXTO(q != NULL, "dlg != NULL");
    if (q == NULL) return;
    dlg_SetDatosExtraDlog(q, datosExtra);
    if (titulo != NULL) dlg_SetTitulo(q, titulo);
    qitem texto = dlg_GetItem(q, 0), boton = dlg_GetItem(q, 1), vista = dlg_GetItem(q, 2);
    rect16_t area;
    dlg_AreaTrabajo(&area);
    int16_t m = margen();
    int16_t W = static_cast<int16_t>(area.right - area.left), H = static_cast<int16_t>(area.bottom - area.top);
    // The view takes the work area less room for 11 characters at the right and 14 lines below.
    // With a 1000 by 700 area, an 8 by 16 font and a margin of 8, its right is 904 and its bottom
    // 468.
    vista->ritem = rect16_t{m, m, static_cast<int16_t>(W - 11 * d_FONTX() - m), static_cast<int16_t>(H - 14 * d_FONTY() - m)};
    dlg_MueveVentanaItem(vista);
    // Width and height are taken before left and top change, because right and bottom are rebuilt
    // from them.
    int16_t wt = static_cast<int16_t>(texto->ritem.right - texto->ritem.left);
    int16_t ht = static_cast<int16_t>(texto->ritem.bottom - texto->ritem.top);
    texto->ritem.left = vista->ritem.left;
    texto->ritem.top = static_cast<int16_t>(vista->ritem.bottom + d_FONTY() + 1);
    texto->ritem.right = static_cast<int16_t>(texto->ritem.left + wt);
    texto->ritem.bottom = static_cast<int16_t>(texto->ritem.top + ht);
    dlg_MueveVentanaItem(texto);
    int16_t wb = static_cast<int16_t>(boton->ritem.right - boton->ritem.left);
    int16_t hb = static_cast<int16_t>(boton->ritem.bottom - boton->ritem.top);
    int16_t fila = static_cast<int16_t>(d_FONTY() + (plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500 ? 9 : 12));
    boton->ritem.top = static_cast<int16_t>(vista->ritem.bottom + fila);
    boton->ritem.right = vista->ritem.right;
    if (conTexto) {
        dlg_SetTextoItem(q, boton, "#9#");
        wb = static_cast<int16_t>(boton->ritem.right - boton->ritem.left);
        if (wb <= 0) wb = static_cast<int16_t>(10 * d_FONTX());
    } else {
        dlg_VisibilidadItem(texto, FALSO);
        // Centres the button under the view when there is no text. For a view from 8 to 904 and a
        // width of 80, right is (8 + 904 + 80) / 2 = 496 and left 416, so both have their middle
        // at 456.
        boton->ritem.right = static_cast<int16_t>((vista->ritem.left + vista->ritem.right + wb) / 2);
    }
    boton->ritem.left = static_cast<int16_t>(boton->ritem.right - wb);
    boton->ritem.bottom = static_cast<int16_t>(boton->ritem.top + hb);
    dlg_MueveVentanaItem(boton);
    // the view draws through a screen channel of the dialog's own, on top
    // of whatever channel the caller has open
    vplan_salida_t *s = vplpanta_abre(1);
    ctl_PlanoUserItem(q, vista, funcDibujo, funcLimites, funcEvento, datosExtra);
    int16_t r = dlg_EjecutaDlog(q);
    if (resultado != NULL) *resultado = r;
    dlg_LiberaDlog(q);   // the plan view goes with its item
    vplan_cierra_salida(s);
}

/* ---------------------------------------------------------------- the picture grid */

static void termina_con_id(qdlog, qitem it) { dlg_TerminaDlog(it->id); }

static void enmarca_todos(qdlog q)
{
    for (qitem it = q->primerItem; it != NULL; it = it->siguiente) {
        rect16_t r;
        // The enlarged rectangle is a copy, so the frame lies outside the picture and the item's
        // own rectangle stays as it was.
        dlg_AmpliaRect(&r, &it->ritem, 3, 3);
        dlg_DibujaMarco3D(&r);
    }
}

int16_t ctl_DlogBitmaps(int16_t numBitmaps, const int16_t visibles[], const char *imagenes[3], int16_t left,
                        int16_t top, int16_t desplMono, int16_t porResolucion, int16_t numFilas, int16_t numColumnas,
                        int16_t tamXBitmap, int16_t tamYBitmap, int16_t botonMarcado)
{
    ASERTO_TEXTO(numBitmaps == numFilas * numColumnas, "numBitmaps == numFilas * numColumnas");
    ASERTO_TEXTO(botonMarcado < numBitmaps, "botonMarcado < numBitmaps");
    if (left == SHRT_MAX) ASERTO_TEXTO(top == SHRT_MAX, "top == SHRT_MAX");
    else ASERTO_TEXTO(top != SHRT_MAX, "top != SHRT_MAX");
    // The index passed in as marked is also the answer whenever nothing can be shown or chosen.
    if (numBitmaps <= 0 || numColumnas <= 0 || visibles == NULL) return botonMarcado;
    qdlog q = dlg_CreaDlog(0, 0, 0, 0, "~", 7, 0);
    if (q == NULL) return botonMarcado;
    int16_t m = margen();
    int32_t j = 0;
    for (int16_t k = 0; k < numBitmaps; k++) {
        // Hidden pictures take no cell: j counts the shown ones for the layout, while k remains
        // the picture's number. With visibles {1, 0, 1} and two columns, picture 2 lands in row 0,
        // column 1.
        if (visibles[k] == 0) continue;
        int32_t f = j / numColumnas, c = j % numColumnas;
        j++;
        ASERTO_TEXTO(f < numFilas, "f < numFilas");
        // Computed in 32 bits so that the limit can be tested before the values are narrowed to
        // int16_t. With a margin of 8 and pictures 32 wide, column 2 starts at 8 + 2 * 36 = 80.
        int32_t cpixels = m + c * (tamXBitmap + m / 2), fpixels = m + f * (tamYBitmap + m / 2);
        ASERTO_TEXTO(cpixels + tamXBitmap < SHRT_MAX, "cpixels + tamXBitmap < SHRT_MAX");
        ASERTO_TEXTO(fpixels + tamYBitmap < SHRT_MAX, "fpixels + tamYBitmap < SHRT_MAX");
        // Past the last row or the coordinate range no more cells are added, and the dialog runs
        // with those already made.
        if (f >= numFilas || cpixels + tamXBitmap >= SHRT_MAX || fpixels + tamYBitmap >= SHRT_MAX) break;
        // The id is k + 1 because a dialog result of 0 means that no picture was chosen.
        qitem it = dlg_NuevoItem(q, NULL, static_cast<int16_t>(k + 1), static_cast<int16_t>(cpixels),
                                 static_cast<int16_t>(fpixels), static_cast<int16_t>(cpixels + tamXBitmap),
                                 static_cast<int16_t>(fpixels + tamYBitmap), ITEM_HABILITADO, "", 7, _UserItem, NULL,
                                 NULL);
        ASERTO_TEXTO(it != NULL && it->tipo == _UserItem, "it->tipo == _UserItem");
        if (it == NULL) continue;
        it->ritem = rect16_t{static_cast<int16_t>(cpixels), static_cast<int16_t>(fpixels),
                             static_cast<int16_t>(cpixels + tamXBitmap), static_cast<int16_t>(fpixels + tamYBitmap)};
        dlg_MueveVentanaItem(it);
        if (imagenes != NULL) ctl_BotonImagen(q, it, imagenes, CIERTO, desplMono, porResolucion, k, termina_con_id);
        else {
            // Without pictures the same callback and event function are set directly, so a click
            // on the bare cell still ends the dialog.
            it->datosExtra = reinterpret_cast<void *>(termina_con_id);
            it->func = pulsa_boton_imagen;
        }
    }
    dlg_SetFuncDib(q, enmarca_todos);
    int16_t r;
    // SHRT_MAX in both coordinates asks for a centred dialog. A given position needs the run
    // function that does not centre, or the move would be lost.
    if (left == SHRT_MAX && top == SHRT_MAX) {
        r = dlg_EjecutaDlog(q);
    } else {
        dlg_CentraDlog(q, NULL);
        dlg_MueveDlog(q, left, top);   // kept in the work area
        r = dlg_EjecutaDlogSinCentrar(q);
    }
    dlg_LiberaDlog(q);
    if (r == 0) return botonMarcado;
    ASERTO_TEXTO(r > 0, "resp > 0");
    // Turns the item id back into a picture index: id 3 is picture 2.
    return static_cast<int16_t>(r - 1);
}

/* ---------------------------------------------------------------- texts and drives */

void ctl_SetTextoCortado(qdlog q, qitem it, const char *texto, int16_t pos)
{
    ASERTO_PUNTERO(texto);
    ASERTO(pos >= 2);
    if (texto == NULL || it == NULL) return;
    // A text of exactly pos characters is not cut. Below 2 there is no room for the two points,
    // and writing them would fall before the start of the string.
    if (pos < 2 || static_cast<int32_t>(strlen(texto)) <= pos) {
        dlg_SetTextoItem(q, it, texto);
        return;
    }
    char *t = cad_duplica(texto);
    // The result has pos characters, points included: "ABCDEFGHIJ" with pos 6 becomes "ABCD..".
    t[pos] = '\0';
    t[pos - 1] = t[pos - 2] = '.';
    dlg_SetTextoItem(q, it, t);
    cad_libera(t);
}

uint16_t ctl_PopUpDiscos(qdlog q, qitem pop, const dsc_tabla_unidades_t *tabla, uint16_t numero)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return USHRT_MAX;
    ASERTO_TEXTO(tabla->numDiscos > 0, "tabla->numDiscos > 0");
    ASERTO_TEXTO(tabla->discos != NULL, "tabla->discos != NULL");
    if (tabla->numDiscos == 0 || tabla->discos == NULL) return USHRT_MAX;
    // This index into the table is also the function's result; USHRT_MAX means that the drive was
    // not found or the table was empty.
    uint16_t pos = dsc_busca_unidad(tabla, numero);
    ASERTO_TEXTO(pos != USHRT_MAX, "posUnidad != USHRT_MAX");
    int n = tabla->numDiscos;
    ASERTO_TEXTO(n > static_cast<int>(pos) || pos == USHRT_MAX, "nLineas > (int)posUnidad");
    char **textos = static_cast<char **>(mem_calloc(static_cast<size_t>(n), sizeof(char *)));
    for (int i = 0; i < n; i++) {
        char nombre[4], tipo[21], linea[32];
        dsc_nombre_unidad(&tabla->discos[i], nombre);
        dsc_texto_tipo_unidad(&tabla->discos[i], tipo, sizeof tipo);
        snprintf(linea, sizeof linea, "%s %s", nombre, tipo);
        textos[i] = cad_duplica(linea);
    }
    // An unknown drive selects the first line, yet the result is still USHRT_MAX, so the caller
    // can tell the two cases apart.
    if (pop != NULL)
        h_LlenaPopUp(q, pop, textos, static_cast<int16_t>(n), static_cast<int16_t>(pos == USHRT_MAX ? 0 : pos), 0, 20);
    for (int i = 0; i < n; i++) cad_libera(textos[i]);
    mem_free(textos);
    return pos;
}
