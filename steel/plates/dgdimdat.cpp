// dgdimdat.cpp - the dimension-data dialog of a column's base plate.
#define MODULO_FUENTE "dgdimdat (ANCLAJE)"
#include "dgdimdat.h"
#include "dlgrect.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "acerolam.h"
#include "anclaje.h"
#include "bucledlg.h"
#include "cont2d.h"
#include "convers.h"
#include "ctlcompu.h"
#include "datancl.h"
#include "dgconfpl.h"
#include "dialogos.h"
#include "dibplac.h"
#include "dlginfo.h"
#include "herram.h"
#include "herrplan.h"
#include "mui.h"
#include "placabas.h"
#include "popupitm.h"
#include "recurgen.h"
#include "rsdatmat.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_primitivas.h"

namespace {

// conv_convierte is called with 1 to turn stored metres into the user's units and with 0 to come
// back. The parameter record keeps metres, so a length read from an edit must be converted before
// it is stored there.
const int UNIDAD = CNV_DIMENSION_MM;   // every length of the dialog
const int16_t FILAS_POPUP = 5;
// Messages 89, 135 and 136 are used as format strings and receive two numbers and then the unit
// text, so a changed or translated text must keep those three conversions in that order. The
// others are plain texts.
const uint16_t TXT_TITULO = 43, TXT_DISTANCIA = 54, TXT_DISTANCIA_FUERA = 89, TXT_ANCHO_X = 135, TXT_ANCHO_Y = 136,
               TXT_ANCHO_X_CORTO = 137, TXT_ANCHO_Y_CORTO = 138, TXT_AYUDA = 139;
// In metres. The comparisons against these limits add a slack of 0.00005 m, which is half of the
// one decimal shown when the units are millimetres.
const double ANCHO_MAXIMO = 9.999, ANCHO_MINIMO = 0.01;

// The parameter record, the dialog's extra data.
typedef struct {
    // Borrowed from the caller and possibly NULL; the previews test it before drawing the section.
    const Cnt2D *contorno;
    double angulo;
    BOOL traspuesta;
    // Popup positions 0 to 2, kept here so that the plate preview can draw them and evento can
    // tell whether a new selection changes anything.
    int32_t posicion_x, posicion_y;
    BOOL calcular_placa;
    configpl_t *configuracion;
    // The section's widths at the base, in metres: the lower bounds for the typed widths and the
    // source of the default ones.
    double ancho_x_perfil, ancho_y_perfil;
    BOOL anchos_por_defecto;
    // In metres. While the default flag is set they hold the computed defaults, although the
    // caller is given zeros on acceptance.
    double ancho_x, ancho_y;
    int16_t anclaje_relativo;   // the anchorage popup's position
} parametros_t;

// Gives an empty string for a message that is not found, so that the result can go straight into a
// title, an item or a format.
const char *texto(uint16_t n)
{
    const char *t = msg_texto(DGDIMDAT_RECURSOS, n);
    return t != NULL ? t : "";
}

qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }
// The record that dgdimdat_dialogo attaches to the dialog before any item is filled. The handlers
// and the preview callbacks reach their data through it and do nothing when it is NULL.
parametros_t *parametros(qdlog dlg) { return (parametros_t *)dlg_GetDatosExtraDlog(dlg); }

void popup_textos(qdlog dlg, int16_t id, const char *const *textos, int16_t n, int16_t sel)
{
    // An empty list leaves the popup as it was. Otherwise a selection outside the list falls back
    // to the first entry, so 4 in a list of 3 becomes 0, and the last argument is capped at
    // FILAS_POPUP: 3 entries give 3, 8 give 5.
    if (n <= 0) return;
    if (sel < 0 || sel >= n) sel = 0;
    h_LlenaPopUp(dlg, item(dlg, id), textos, n, sel, 0, n < FILAS_POPUP ? n : FILAS_POPUP);
}

void pon_longitud(qdlog dlg, int16_t id, double metros)
{
    char t[64];
    // One decimal is shown while the record keeps the full value: with millimetres as the units,
    // 0.12346 m reads 123.5.
    std::snprintf(t, sizeof t, "%.1lf", conv_convierte(1, UNIDAD, metros));
    dlg_SetTextoItem(dlg, item(dlg, id), t);
}

// The edit's number in the user's units; FALSO when it is not one.
BOOL lee_numero(qdlog dlg, int16_t id, double *valor)
{
    const char *t = dlg_GetTextoItem(item(dlg, id));
    if (t == NULL) return FALSO;
    char *fin = NULL;
    // strtod takes the decimal sign of the current C locale. Under the plain "C" locale "12,5"
    // stops at the comma and is refused below as trailing text.
    const double v = std::strtod(t, &fin);
    while (fin != NULL && (*fin == ' ' || *fin == '\t')) fin++;
    // Refuses a text without a number (fin has not moved), one with anything but blanks after it,
    // such as "12abc", and the "inf" or "nan" that strtod accepts. *valor is left untouched in
    // those cases.
    if (fin == t || (fin != NULL && *fin != '\0') || !std::isfinite(v)) return FALSO;
    *valor = v;
    return CIERTO;
}

// The anchorage kinds the bar of the bolt steel admits, `relativo` chosen.
void llena_anclajes(qdlog dlg, uint16_t acero_pernos, int16_t relativo)
{
    uint16_t n = 0;
    // The list holds just the kinds compatible with this bar, so `relativo` is a position in it
    // and not the absolute kind. Acceptance turns it back with anclaje_indice_absoluto_anclaje.
    char **textos = anclaje_textos_anclajes_compatibles(acerolam_tipo_perno_anclaje(acero_pernos), &n);
    if (textos == NULL) return;
    popup_textos(dlg, IT_DGDIMDAT_ANCLAJE, textos, (int16_t)n, relativo);
    // The strings and the array that holds them are separate blocks; both belong to this function
    // and are released once the popup is filled.
    for (uint16_t i = 0; i < n; i++) cad_libera(textos[i]);
    mem_free(textos);
}

// The groups of the plate and of the anchorage zone, by the plate box.
void muestra_grupos(qdlog dlg, const parametros_t *p)
{
    const BOOL placa = p->calcular_placa;
    // Items 3 to 21 carry the plate's data and 24 to 32 the anchorage zone's, and the two ranges
    // are shown in turn. The plate box itself, item 23, lies between them and is not touched, so
    // the user can switch back.
    dlg_MuestraItems(dlg, 3, 21, placa);
    dlg_VisibilidadItem(item(dlg, IT_DGDIMDAT_CONFIGURACION), placa);
    dlg_MuestraItems(dlg, 24, 32, !placa);
    if (!placa) return;
    const int16_t disp = pop_GetSeleccion(dlg, IT_DGDIMDAT_DISPOSICION);
    ASERTO(disp == 0 || disp == 1);
    // Showing the whole range above has also brought back the distance edit, its label and its
    // unit. They must be hidden again unless the plate is the elevated one, arrangement 1.
    if (disp != 1) {
        for (int16_t id : {IT_DGDIMDAT_DISTANCIA, IT_DGDIMDAT_ETQ_DISTANCIA, IT_DGDIMDAT_UD_DISTANCIA})
            dlg_VisibilidadItem(item(dlg, id), FALSO);
    }
}

// Default widths are computed from the section, so the two edits are locked while that box is
// ticked.
void habilita_anchos(qdlog dlg, const parametros_t *p)
{
    dlg_HabilitaItem(item(dlg, IT_DGDIMDAT_ANCHO_X), !p->anchos_por_defecto);
    dlg_HabilitaItem(item(dlg, IT_DGDIMDAT_ANCHO_Y), !p->anchos_por_defecto);
}

// A width typed: within [the section's (at least 0.01 m), 9.999 m], else
// refused with its message and the field shows the width it had.
void lee_ancho(qdlog dlg, parametros_t *p, BOOL en_x)
{
    const int16_t id = en_x ? IT_DGDIMDAT_ANCHO_X : IT_DGDIMDAT_ANCHO_Y;
    double *ancho = en_x ? &p->ancho_x : &p->ancho_y;
    // A section 0.3 m wide gives a minimum of 0.3 m; one of zero width, with no section to cover,
    // still requires 0.01 m.
    const double minimo = std::fmax(en_x ? p->ancho_x_perfil : p->ancho_y_perfil, ANCHO_MINIMO);
    double v = 0.0;
    if (lee_numero(dlg, id, &v)) {
        const double m = conv_convierte(0, UNIDAD, v);
        if (m >= minimo - 0.00005 && m <= ANCHO_MAXIMO + 0.00005) {
            *ancho = m;
            // Written back so that the field shows the accepted number in the common format, for
            // example 350 as 350.0.
            pon_longitud(dlg, id, *ancho);
            dlg_RedibujaItem(dlg, item(dlg, IT_DGDIMDAT_VISTA_ANCLAJE));
            return;
        }
    }
    // The stored width has not changed at this point, so showing it again undoes the refused text
    // before the message gives the limits in the user's units.
    pon_longitud(dlg, id, *ancho);
    di_DlogInfo(texto(en_x ? TXT_ANCHO_X : TXT_ANCHO_Y), conv_convierte(1, UNIDAD, minimo),
                conv_convierte(1, UNIDAD, ANCHO_MAXIMO), conv_texto_unidad(UNIDAD));
}

// The handler of the items other than the accept and cancel buttons and the user items. It keeps
// in the record what the previews and the two groups depend on; the remaining popups are read from
// the dialog on acceptance.
int16_t evento(qdlog dlg, qitem it, qevt)
{
    parametros_t *p = parametros(dlg);
    if (p == NULL) return 1;
    switch (dlg_GetIdItem(it)) {
    case IT_DGDIMDAT_CONFIGURACION: dgconfpl_edita_configuracion(p->configuracion); break;
    case IT_DGDIMDAT_POSICION_X:
    case IT_DGDIMDAT_POSICION_Y: {
        const int16_t x = pop_GetSeleccion(dlg, IT_DGDIMDAT_POSICION_X);
        const int16_t y = pop_GetSeleccion(dlg, IT_DGDIMDAT_POSICION_Y);
        // The preview is redrawn just when a position really changes, not when the same entry is
        // chosen again.
        if (x != p->posicion_x || y != p->posicion_y) {
            p->posicion_x = x;
            p->posicion_y = y;
            dlg_RedibujaItem(dlg, item(dlg, IT_DGDIMDAT_VISTA_PLACA));
        }
        break;
    }
    case IT_DGDIMDAT_DISPOSICION: {
        const int16_t d = pop_GetSeleccion(dlg, IT_DGDIMDAT_DISPOSICION);
        const BOOL elevada = d == 1;
        if (elevada) dlg_SetTextoItem(dlg, item(dlg, IT_DGDIMDAT_ETQ_DISTANCIA), texto(TXT_DISTANCIA));
        for (int16_t id : {IT_DGDIMDAT_DISTANCIA, IT_DGDIMDAT_ETQ_DISTANCIA, IT_DGDIMDAT_UD_DISTANCIA})
            dlg_VisibilidadItem(item(dlg, id), elevada);
        break;
    }
    case IT_DGDIMDAT_ACERO_PERNOS: {
        // a smooth bar admits kind 2 alone; a ribbed one keeps the place
        const int16_t s = pop_GetSeleccion(dlg, IT_DGDIMDAT_ACERO_PERNOS);
        // A negative selection means that nothing is chosen; cast to uint16_t it would become a
        // large index.
        if (s < 0) break;
        // The anchorage selection has been read before llena_anclajes refills that popup, which
        // would lose it.
        const int16_t antes = pop_GetSeleccion(dlg, IT_DGDIMDAT_ANCLAJE);
        const int32_t barra = acerolam_tipo_perno_anclaje((uint16_t)s);
        // If the bar admits the straight extension, positions 0 and 1 are kept and others, such as
        // -1 or 2, become 0. If it does not, the position of the smooth hook in the bar's own list
        // is used.
        const int16_t relativo = anclaje_perno_compatible_con_anclaje(barra, ANCLAJE_PROLONGACION_RECTA)
                                     ? (antes >= 0 && antes < 2 ? antes : 0)
                                     : anclaje_indice_relativo_anclaje(ANCLAJE_PATILLA_LISA, barra);
        llena_anclajes(dlg, (uint16_t)s, relativo);
        break;
    }
    case IT_DGDIMDAT_CALCULAR_PLACA:
        p->calcular_placa = dlg_ItemMarcado(it);
        muestra_grupos(dlg, p);
        break;
    case IT_DGDIMDAT_ANCHOS_DEFECTO:
        p->anchos_por_defecto = dlg_ItemMarcado(it);
        // Ticking the box overwrites the typed widths with the defaults. Unticking it leaves those
        // defaults in the record and the edits as the starting values.
        if (p->anchos_por_defecto) {
            p->ancho_x = datancl_ancho_anclaje_por_defecto(p->ancho_x_perfil);
            p->ancho_y = datancl_ancho_anclaje_por_defecto(p->ancho_y_perfil);
            pon_longitud(dlg, IT_DGDIMDAT_ANCHO_X, p->ancho_x);
            pon_longitud(dlg, IT_DGDIMDAT_ANCHO_Y, p->ancho_y);
        }
        habilita_anchos(dlg, p);
        dlg_RedibujaItem(dlg, item(dlg, IT_DGDIMDAT_VISTA_ANCLAJE));
        break;
    case IT_DGDIMDAT_ANCHO_X: lee_ancho(dlg, p, CIERTO); break;
    case IT_DGDIMDAT_ANCHO_Y: lee_ancho(dlg, p, FALSO); break;
    case IT_DGDIMDAT_AYUDA: di_DlogInfo("%s", texto(TXT_AYUDA)); break;
    default: break;
    }
    return 1;
}

// The distance of an elevated plate in the user's units, within [1, 1000].
BOOL distancia_valida(qdlog dlg, double *valor)
{
    double v = 0.0;
    // The limits are in the user's units, unlike those of the widths, which are compared in
    // metres. The value returned is not converted either; the caller does that.
    if (lee_numero(dlg, IT_DGDIMDAT_DISTANCIA, &v) && v >= 1.0 - 1e-9 && v <= 1000.0 + 1e-9) {
        *valor = v;
        return CIERTO;
    }
    return FALSO;
}

// Runs when the dialog is about to close: 0 keeps it open, 1 lets it go. Any result other than 1
// passes unchecked, so cancelling is never held back by a wrong field.
int16_t fin(qdlog dlg, int16_t resultado)
{
    parametros_t *p = parametros(dlg);
    if (p == NULL || resultado != 1) return 1;
    if (p->calcular_placa) {
        double v = 0.0;
        // The distance is validated for the elevated arrangement alone; in the other one the edit
        // is hidden and zero is stored.
        if (pop_GetSeleccion(dlg, IT_DGDIMDAT_DISPOSICION) == 1 && !distancia_valida(dlg, &v)) {
            di_DlogInfo(texto(TXT_DISTANCIA_FUERA), 1.0, 1000.0, conv_texto_unidad(UNIDAD));
            dlg_SetFoco(dlg, item(dlg, IT_DGDIMDAT_DISTANCIA), 0);
            return 0;
        }
        // With a plate the anchorage widths are not handed back, so they are not examined.
        return 1;
    }
    // the widths typed and not yet left: read as a leave would
    if (!p->anchos_por_defecto) {
        for (BOOL en_x : {CIERTO, FALSO}) {
            double v = 0.0;
            const int16_t id = en_x ? IT_DGDIMDAT_ANCHO_X : IT_DGDIMDAT_ANCHO_Y;
            if (lee_numero(dlg, id, &v)) {
                const double m = conv_convierte(0, UNIDAD, v);
                // A width below the section's is let through here so that the tests below can
                // refuse it with its own message. A text that is no number, or one outside the
                // general limits, leaves the width stored before.
                if (m <= ANCHO_MAXIMO + 0.00005 && m >= ANCHO_MINIMO - 0.00005) (en_x ? p->ancho_x : p->ancho_y) = m;
            }
        }
    }
    // For a section of 0.3 m, a typed 0.25 m is below 0.29995 m and is refused, while 0.29996 m
    // passes. Default widths go through the same two tests.
    if (p->ancho_x < p->ancho_x_perfil - 0.00005) {
        di_DlogError("%s", 0, texto(TXT_ANCHO_X_CORTO));
        return 0;
    }
    if (p->ancho_y < p->ancho_y_perfil - 0.00005) {
        di_DlogError("%s", 0, texto(TXT_ANCHO_Y_CORTO));
        return 0;
    }
    return 1;
}

/* ---------------------------------------------------------------- previews */

void linea_salida(void *, double x1, double y1, double x2, double y2)
{
    // The segment goes to whichever output is current when the drawing routine calls back; the
    // context argument is not used.
    vplan_linea(vplan_salida_actual(), x1, y1, x2, y2);
}

// The preview plate's side for a section width w (below 10 m).
double ancho_vista(double w)
{
    ASERTO(w < 10.);
    // The factor changes in steps, so the side is not continuous: a width of 1.99 gives 3.98, one
    // of 2 gives 3, and one of 6 gives 6.2.
    if (w < 2.) return 2. * w;
    if (w < 5.) return 1.5 * w;
    return w + 0.2;
}

uint16_t acero_pernos_actual(qdlog dlg)
{
    // No selection yields steel 0. The previews pass no bolts, so this is just the index that the
    // drawing calls require.
    const int16_t s = pop_GetSeleccion(dlg, IT_DGDIMDAT_ACERO_PERNOS);
    return s > 0 ? (uint16_t)s : 0;
}

// The plate round the profile at the chosen positions, no stiffeners, no
// bolts; limites_salida gives its box instead of drawing.
BOOL vista_placa(qdlog dlg, const parametros_t *p, double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (p->contorno == NULL) return FALSO;
    // These sides are made up from the section for the picture; they are not the dimensions of a
    // calculated plate.
    const double ax = ancho_vista(p->ancho_x_perfil), ay = ancho_vista(p->ancho_y_perfil);
    if (xmin != NULL) {
        // dibplac_limites_placa returns its bounds as xmin, xmax, ymin, ymax, whereas the
        // functions of this dialog pass xmin, ymin, xmax, ymax. The swap in the middle is needed.
        dibplac_limites_placa(p->contorno, p->posicion_x, p->posicion_y, ax, ay, 0, 0., 0, 0., 0., 1,
                              acero_pernos_actual(dlg), 0, NULL, 1., 0., 0., 0., 0., p->angulo, p->traspuesta, xmin,
                              xmax, ymin, ymax);
        return CIERTO;
    }
    dibplac_dibuja_placa(NULL, p->contorno, p->posicion_x, p->posicion_y, ax, ay, 0, 0., 0, 0., 0., 0., 0., 1,
                         acero_pernos_actual(dlg), 0, NULL, 1., 0., 0., 0., 0., p->angulo, p->traspuesta, linea_salida);
    return CIERTO;
}

// The anchorage zone of the working widths round the section.
BOOL vista_anclaje(qdlog dlg, const parametros_t *p, double *xmin, double *ymin, double *xmax, double *ymax)
{
    // Written as a negation so that a width that is not a number is rejected as well.
    if (!(p->ancho_x > 0.001 && p->ancho_y > 0.001)) return FALSO;
    // The zone is drawn as a plate of the working widths with the profile at position 0 in both
    // directions, whatever the position popups say.
    if (p->contorno != NULL && p->ancho_x_perfil > 0.0001 && p->ancho_y_perfil > 0.0001) {
        if (xmin != NULL)
            dibplac_limites_placa(p->contorno, 0, 0, p->ancho_x, p->ancho_y, 0, 0., 0, 0., 0., 1,
                                  acero_pernos_actual(dlg), 0, NULL, 1., 0., 0., 0., 0., p->angulo, p->traspuesta,
                                  xmin, xmax, ymin, ymax);
        else
            dibplac_dibuja_placa(NULL, p->contorno, 0, 0, p->ancho_x, p->ancho_y, 0, 0., 0, 0., 0., 0., 0., 1,
                                 acero_pernos_actual(dlg), 0, NULL, 1., 0., 0., 0., 0., p->angulo, p->traspuesta,
                                 linea_salida);
        return CIERTO;
    }
    // Without a usable section a rectangle centred on the origin stands for the zone: widths 0.4
    // and 0.6 give the corners (-0.2, -0.3) and (0.2, 0.3). Its limits call takes the bounds in
    // xmin, ymin, xmax, ymax order.
    const double w = .5 * p->ancho_x, h = .5 * p->ancho_y;
    if (xmin != NULL)
        dibplac_limites_rectangulo(-w, -h, w, h, 1., p->angulo, p->traspuesta, 0., 0., 0., 0., xmin, ymin, xmax, ymax);
    else
        dibplac_dibuja_rectangulo(NULL, -w, -h, w, h, 1., p->angulo, p->traspuesta, 0., 0., 0., 0., linea_salida);
    return CIERTO;
}

// Serves both previews and both purposes: with bounds pointers it measures, with NULL ones it
// draws. Sharing the path keeps the fitted box and the drawing on the same data.
BOOL vista(qdlog dlg, qitem it, double *xmin, double *ymin, double *xmax, double *ymax)
{
    const parametros_t *p = parametros(dlg);
    if (p == NULL || it == NULL) return FALSO;
    if (it == item(dlg, IT_DGDIMDAT_VISTA_PLACA)) return vista_placa(dlg, p, xmin, ymin, xmax, ymax);
    return vista_anclaje(dlg, p, xmin, ymin, xmax, ymax);
}

int16_t limites_vista(qdlog dlg, qitem it, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    // The bounds are compared only after vista has succeeded, since it leaves them unset when
    // there is nothing to draw. An empty or inverted box also gives 0.
    return vista(dlg, it, xmin, ymin, xmax, ymax) && *xmin < *xmax && *ymin < *ymax ? 1 : 0;
}

void dibujo_vista(qdlog dlg, qitem it, void *) { vista(dlg, it, NULL, NULL, NULL, NULL); }

// Cleared, drawn and framed.
void pinta_vista(qdlog dlg, qitem it)
{
    dlg_BorraRect(dlg, &it->ritem);
    ctl_DibujaUserItemEscala(dlg, it);
    // The frame goes last, over the edges of the drawing.
    dlg_DibujaMarco3D(&it->ritem);
}

// Fills the items from the record and from the arguments that the record does not keep. The caller
// must have attached the record first, because the items are shown and the previews set up through
// it.
void llena(qdlog dlg, parametros_t *p, BOOL admite_placa, uint16_t acero_placa, uint16_t acero_pernos,
           int32_t anclaje, int32_t union_pernos, int32_t disposicion, double distancia)
{
    rsdatmat_popup_aceros_laminados(dlg, item(dlg, IT_DGDIMDAT_ACERO_PLACA), acero_placa);
    const char *posiciones[3] = {placabas_texto_posicion_perfil(0), placabas_texto_posicion_perfil(1),
                                 placabas_texto_posicion_perfil(2)};
    popup_textos(dlg, IT_DGDIMDAT_POSICION_X, posiciones, 3, (int16_t)p->posicion_x);
    popup_textos(dlg, IT_DGDIMDAT_POSICION_Y, posiciones, 3, (int16_t)p->posicion_y);
    const char *disposiciones[2] = {anclaje_texto_disposicion_placa(0), anclaje_texto_disposicion_placa(1)};
    popup_textos(dlg, IT_DGDIMDAT_DISPOSICION, disposiciones, 2, (int16_t)disposicion);
    if (disposicion == 1) {
        pon_longitud(dlg, IT_DGDIMDAT_DISTANCIA, distancia);
        dlg_SetTextoItem(dlg, item(dlg, IT_DGDIMDAT_ETQ_DISTANCIA), texto(TXT_DISTANCIA));
    } else {
        dlg_SetTextoItem(dlg, item(dlg, IT_DGDIMDAT_DISTANCIA), "0.0");
    }
    const uint32_t n = acerolam_num_aceros_pernos();
    // At least one element is requested, so that an empty steel list does not ask for a block of
    // zero bytes; popup_textos then leaves the popup alone.
    char **pernos = (char **)mem_calloc(n > 0 ? n : 1, sizeof(char *));
    for (uint32_t i = 0; i < n; i++) pernos[i] = acerolam_texto_perno_anclaje((uint16_t)i);
    popup_textos(dlg, IT_DGDIMDAT_ACERO_PERNOS, pernos, (int16_t)n, (int16_t)acero_pernos);
    for (uint32_t i = 0; i < n; i++) cad_libera(pernos[i]);
    mem_free(pernos);
    // The caller's kind is absolute, while the popup needs its position among the kinds that this
    // bolt steel admits.
    p->anclaje_relativo = anclaje_indice_relativo_anclaje(anclaje, acerolam_tipo_perno_anclaje(acero_pernos));
    llena_anclajes(dlg, acero_pernos, p->anclaje_relativo);
    const char *uniones[2] = {anclaje_texto_union_pernos_placa(0), anclaje_texto_union_pernos_placa(1)};
    popup_textos(dlg, IT_DGDIMDAT_UNION, uniones, 2, (int16_t)union_pernos);
    dlg_SetTextoItem(dlg, item(dlg, IT_DGDIMDAT_UD_DISTANCIA), conv_texto_unidad(UNIDAD));
    for (int16_t id : {27, 30}) dlg_SetTextoItem(dlg, item(dlg, id), conv_texto_unidad(UNIDAD));
    dlg_MarcaItem(item(dlg, IT_DGDIMDAT_ANCHOS_DEFECTO), p->anchos_por_defecto);
    pon_longitud(dlg, IT_DGDIMDAT_ANCHO_X, p->ancho_x);
    pon_longitud(dlg, IT_DGDIMDAT_ANCHO_Y, p->ancho_y);
    habilita_anchos(dlg, p);
    dlg_MarcaItem(item(dlg, IT_DGDIMDAT_CALCULAR_PLACA), p->calcular_placa);
    // Without admite_placa the box is already unticked, because the record was built that way, and
    // disabling it keeps it so.
    dlg_HabilitaItem(item(dlg, IT_DGDIMDAT_CALCULAR_PLACA), admite_placa);
    for (int16_t id : {IT_DGDIMDAT_VISTA_PLACA, IT_DGDIMDAT_MARCO_PLACA, IT_DGDIMDAT_MARCO_PERNOS,
                       IT_DGDIMDAT_VISTA_ANCLAJE})
        dlg_HabilitaItem(item(dlg, id), FALSO);
    for (int16_t id : {IT_DGDIMDAT_VISTA_PLACA, IT_DGDIMDAT_VISTA_ANCLAJE}) {
        ctl_UserItemEscala(dlg, item(dlg, id), limites_vista, dibujo_vista, NULL, NULL, NULL);
        // pinta_vista becomes the item's drawing procedure and itself runs the scaled drawing,
        // which uses the two callbacks given on the line above.
        dlg_SetDibujoUserItem(item(dlg, id), pinta_vista, FALSO);
    }
    // Comes last because it reads the arrangement popup filled above to decide whether the
    // distance is visible.
    muestra_grupos(dlg, p);
}

}  // namespace

// Works on a temporary record and on the items; the caller's variables are written after
// acceptance alone, which is what makes cancelling leave them as they were.
BOOL dgdimdat_dialogo(BOOL admite_placa, const Cnt2D *contorno, double ancho_x_perfil,
                      double ancho_y_perfil, double angulo, BOOL traspuesta, BOOL *calcular_placa,
                      uint16_t *indice_acero_placa, uint16_t *indice_acero_pernos, int32_t *posicion_x_perfil,
                      int32_t *posicion_y_perfil, int32_t *anclaje_pernos_hormigon, int32_t *union_pernos_placa,
                      int32_t *disposicion_placa, double *distancia_superficie_cimentacion, datancl_anclaje_t *anclaje,
                      double *ancho_x, double *ancho_y, configpl_t *configuracion)
{
    ASERTO(calcular_placa != NULL && indice_acero_placa != NULL && indice_acero_pernos != NULL);
    ASERTO(posicion_x_perfil != NULL && posicion_y_perfil != NULL && anclaje_pernos_hormigon != NULL);
    ASERTO(union_pernos_placa != NULL && disposicion_placa != NULL && distancia_superficie_cimentacion != NULL);
    ASERTO(anclaje != NULL && ancho_x != NULL && ancho_y != NULL && configuracion != NULL);
    if (calcular_placa == NULL || indice_acero_placa == NULL || indice_acero_pernos == NULL ||
        posicion_x_perfil == NULL || posicion_y_perfil == NULL || anclaje_pernos_hormigon == NULL ||
        union_pernos_placa == NULL || disposicion_placa == NULL || distancia_superficie_cimentacion == NULL ||
        anclaje == NULL || ancho_x == NULL || ancho_y == NULL || configuracion == NULL)
        return FALSO;
    parametros_t *p = (parametros_t *)mem_calloc(1, sizeof(parametros_t));
    p->contorno = contorno;
    p->angulo = angulo;
    p->traspuesta = traspuesta;
    p->posicion_x = *posicion_x_perfil;
    p->posicion_y = *posicion_y_perfil;
    // A plate requested for a column that does not admit one is turned into the anchorage-zone
    // alternative before the dialog is filled.
    p->calcular_placa = *calcular_placa && admite_placa;
    p->configuracion = configuracion;
    p->ancho_x_perfil = ancho_x_perfil;
    p->ancho_y_perfil = ancho_y_perfil;
    p->anchos_por_defecto = anclaje->anchos_por_defecto;
    if (p->anchos_por_defecto) {
        // With the default flag set the caller must bring zero widths, the same form in which they
        // are returned; the real ones are worked out here from the section.
        ASERTO(std::fabs(*ancho_x) < 0.0001 && std::fabs(*ancho_y) < 0.0001);
        p->ancho_x = datancl_ancho_anclaje_por_defecto(ancho_x_perfil);
        p->ancho_y = datancl_ancho_anclaje_por_defecto(ancho_y_perfil);
    } else {
        ASERTO(*ancho_x > 0.001 && *ancho_y > 0.001);
        p->ancho_x = *ancho_x;
        p->ancho_y = *ancho_y;
    }
    qdlog dlg = res_LeeDialogo(DGDIMDAT_RECURSOS, DGDIMDAT_DIALOGO, res_IdiomaActual());
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) {
        mem_free(p);
        return FALSO;
    }
    dlg_SetTitulo(dlg, texto(TXT_TITULO));
    dlg_SetDatosExtraDlog(dlg, p);
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente)
        if (it->tipo != _BotonOK && it->tipo != _BotonCancel && it->tipo != _UserItem) dlg_SetFuncItem(it, evento);
    llena(dlg, p, admite_placa, *indice_acero_placa, *indice_acero_pernos, *anclaje_pernos_hormigon,
          *union_pernos_placa, *disposicion_placa, *distancia_superficie_cimentacion);
    const BOOL aceptado = dlg_EjecutaDlogFunc(dlg, fin) == 1;
    if (aceptado) {
        *calcular_placa = p->calcular_placa;
        // The outputs of one alternative are written and those of the other keep their values. The
        // bolt steel is stored before the anchorage kind, whose conversion from popup position
        // uses it.
        if (p->calcular_placa) {
            ASERTO(admite_placa);
            *indice_acero_placa = (uint16_t)pop_GetSeleccion(dlg, IT_DGDIMDAT_ACERO_PLACA);
            *indice_acero_pernos = (uint16_t)pop_GetSeleccion(dlg, IT_DGDIMDAT_ACERO_PERNOS);
            *posicion_x_perfil = pop_GetSeleccion(dlg, IT_DGDIMDAT_POSICION_X);
            *posicion_y_perfil = pop_GetSeleccion(dlg, IT_DGDIMDAT_POSICION_Y);
            *anclaje_pernos_hormigon = anclaje_indice_absoluto_anclaje(
                pop_GetSeleccion(dlg, IT_DGDIMDAT_ANCLAJE), acerolam_tipo_perno_anclaje(*indice_acero_pernos));
            *union_pernos_placa = pop_GetSeleccion(dlg, IT_DGDIMDAT_UNION);
            *disposicion_placa = pop_GetSeleccion(dlg, IT_DGDIMDAT_DISPOSICION);
            // fin has already accepted this text for the elevated plate, so the second reading is
            // needed for its value. It is converted to metres here; the other arrangement stores
            // 0.
            double v = 0.0;
            *distancia_superficie_cimentacion =
                *disposicion_placa == 1 && distancia_valida(dlg, &v) ? conv_convierte(0, UNIDAD, v) : 0.0;
        } else {
            // Default widths are stored as the flag plus two zeros, so whoever reads them must
            // compute the widths from the section.
            anclaje->anchos_por_defecto = p->anchos_por_defecto;
            *ancho_x = p->anchos_por_defecto ? 0.0 : p->ancho_x;
            *ancho_y = p->anchos_por_defecto ? 0.0 : p->ancho_y;
        }
    }
    // The dialog still points to the record, so it is released before the record is.
    dlg_LiberaDlog(dlg);
    mem_free(p);
    return aceptado;
}
