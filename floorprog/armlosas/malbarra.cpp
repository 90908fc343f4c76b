// malbarra.cpp - change of bars, bundles and hooks (malbarra.h).
#define MODULO_FUENTE "malbarra (UNIDIR)"
#include "malbarra.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "alarmlo.h"
#include "atrib.h"
#include "bucledlg.h"
#include "confgce.h"
#include "dalagrup.h"
#include "dalbarra.h"
#include "datmater.h"
#include "dialogos.h"
#include "herram.h"
#include "ldib.h"
#include "linmens.h"
#include "mensajes.h"
#include "modarml.h"
#include "obra.h"
#include "obramat.h"
#include "ope.h"
#include "panyo.h"
#include "planta.h"
#include "popupitm.h"
#include "recurgen.h"
#include "redibuja.h"
#include "veassert.h"
#include "velkspy.h"
#include "vplan.h"

// Decimal-coded choice: 2 selects bundle mode; otherwise a units digit of 1 applies the diameter
// and a tens digit of 1 the spacing, so 11 does both and 0 neither. This and the settings below
// keep what the dialogs last accepted; the functions that change bars read them from here, not
// from the dialog items.
uint8_t mal_modo_barras = 1;
// Position in the diameter series offered by the popup, not a size in millimetres.
uint8_t mal_diametro = 10;
// Set by the first accepted bars dialog. Until then mal_diametro_barra_nueva answers 1 instead of
// the initial value of mal_diametro.
static BOOL s_diametro_elegido = FALSO;

int mal_diametro_barra_nueva(void) { return s_diametro_elegido ? mal_diametro : 1; }
// Millimetres, while the dialog edits centimetres and the records store steps of 5 mm: 12.5 cm is
// 125 here and 25 in a record.
uint16_t mal_separacion_mm = 50;
// The sign carries the check box: 4 applies the number 4, -4 only remembers it for the next time
// the dialog is shown.
int8_t mal_numero = -1;
// Number and diameter index of the first bar, then number and diameter index of the second. A
// third element of 0 means a bundle without a second bar.
uint8_t mal_paquete[4] = {1, 10, 0, 10};
// Two decimal digits. Units: 0 fixed length, 1 slab depth less cover. Tens: 1 the ends picked by
// the selection, 2 the ends near the ends of the span. So 20 is a fixed length at the span ends.
uint8_t mal_patillas_modo = 11;
// Centimetres, as are the cover and the distance below; mal_aplica_patillas divides them by 100 to
// work in metres.
uint8_t mal_patillas_longitud = 10;
uint8_t mal_patillas_recubrimiento = 6;
uint8_t mal_patillas_distancia = 10;
// Tens digit 1 for first bars, units digit 1 for second bars. The dialog does not leave it at 0,
// which would exclude both kinds.
uint8_t mal_patillas_barras = 11;

namespace {

qdlog s_dlg_barras = NULL;     // kept for the run: it shows the last entries
qdlog s_dlg_patillas = NULL;
// Optional listener for values rewritten by the spacing and number callbacks in dialogs other than
// the bars dialog.
mal_tras_edicion_t s_tras_edicion = NULL;

// Item numbers of the bars dialog. The first four must match those of the hooks dialog, because
// familia_al_dialogo and familia_del_dialogo serve both with the literals 0 to 3.
enum {
    B_LONG = 0, B_TRANS = 1, B_SUP = 2, B_INF = 3, B_BARRAS = 4, B_PAQUETES = 5, B_CON_DIAM = 6, B_DIAM = 7,
    B_CON_SEP = 8, B_SEP = 9, B_CON_NUM = 10, B_NUM = 11, B_N1 = 12, B_D1 = 13, B_N2 = 14, B_D2 = 15
};
enum {
    P_LONG = 0, P_TRANS = 1, P_SUP = 2, P_INF = 3, P_FIJA = 4, P_CANTO = 5, P_LONGITUD = 6, P_RECUB = 7,
    P_SELECCION = 8, P_TRAMO = 9, P_DISTANCIA = 10, P_PRIMERAS = 11, P_SEGUNDAS = 12
};

// Place of the bar in its bundle, 1 for the first and 2 for the second. The stored number can be
// negative, so comparisons of place go through here rather than reading the field.
int lugar(const fal_t *b) { return std::abs((int)b->numero_en_paquete); }

// Without a floor the default obra supplies the series. The result can be NULL, which
// mal_llena_popup_diametros takes as an empty list.
const serie_diametros_t *lista_diametros(planta_uni_t *planta, int tipo, BOOL inferior)
{
    const obra_t *o = planta != NULL ? pl_obra(planta) : &vdefObra;
    if (o == NULL) return NULL;
    const BOOL cim = tipo == ARM_LOSA_CIM;
    return inferior ? obra_diametros_inf_losas(o, cim) : obra_diametros_sup_losas(o, cim);
}

// Screen drawing of what a change touches (XOR: drawn twice it is gone).
dal_parametros_t parametros(const mal_busqueda_t *b, int nAlin, planta_uni_t *planta)
{
    dal_parametros_t p{};
    p.salida = vplan_salida_actual();
    p.modo = DAL_DIBUJAR;
    p.angulo = b->angulo, p.seno = b->seno, p.coseno = b->coseno;
    p.separacion = b->sepPantalla;
    p.HoV = b->HoV, p.IoS = b->IoS;
    p.tipoMalla = b->tipo;
    p.nPaquetes = 1;
    p.nMalla = b->nMalla, p.nAlin = nAlin;
    p.planta = planta;
    p.divEscala = 1;
    p.acero = -1;
    return p;
}

// Calls come in pairs around a change: the first, with the old data, erases the bars and the
// second, with the new data, shows them. Changing a record before the first call would leave its
// old image on the screen.
void dibuja_alineacion(const fal_t *lista, const mal_busqueda_t *b, int nAlin)
{
    if (lista == NULL || b == NULL || vplan_salida_actual() == NULL) return;
    const dal_parametros_t p = parametros(b, nAlin, b->planta);
    dal_dibuja_barras_alineacion(lista, &p, NULL);
}

void dibuja_agrupacion(const fal_t *cadena, const mal_busqueda_t *b, int nAgru)
{
    if (cadena == NULL || b == NULL || vplan_salida_actual() == NULL) return;
    dal_parametros_t p = parametros(b, -1, b->planta);
    p.nAgrupacion = nAgru;
    dal_dibuja_agrupaciones(cadena, &p, 0, 0, NULL);
}

// The chain is set to NULL before reading, so callers can hand it to fal_libera_barras whether or
// not the read succeeded.
BOOL lee_agrupacion(int nAgru, const mal_busqueda_t *b, fal_t **cadena)
{
    int miembros = 0, c1 = 0, c2 = 0;
    *cadena = NULL;
    return fal_lee_agrupacion(nAgru, b->HoV, b->IoS, cadena, &miembros, &c1, &c2);
}

// The change of one record by the dialog's parameters.
void cambia(fal_t *r, int tipo)
{
    // The field cada has two meanings by mesh type: spacing in 5 mm steps for the two solid types,
    // so 150 mm is stored as 30, and a number of bars for ARM_RETI. Each setting is therefore
    // written only to the types that read it that way. The dialog's limit of 300 mm gives 60, well
    // inside the byte.
    if (mal_modo_barras % 10 == 1) r->indDiam = mal_diametro;
    if ((mal_modo_barras / 10) % 10 == 1 && (tipo == ARM_LOSA_MACIZA || tipo == ARM_LOSA_CIM))
        r->cada = (uint8_t)(mal_separacion_mm / 5);
    // A negative number is one remembered but not checked, so it leaves the record alone.
    if (mal_numero > 0 && tipo == ARM_RETI) r->cada = (uint8_t)mal_numero;
}

int marcado(qdlog d, int16_t id) { return dlg_ItemMarcado(dlg_GetItem(d, id)) ? 1 : 0; }

void pon_texto(qdlog d, int16_t id, const char *t) { dlg_SetTextoItem(d, dlg_GetItem(d, id), t); }

// The number an edit holds (0 when empty), as a real or as an integer.
double real_de(qitem it)
{
    const char *t = dlg_GetTextoItem(it);
    return t != NULL ? strtod(t, NULL) : 0;
}

int entero_de(qitem it)
{
    const char *t = dlg_GetTextoItem(it);
    return t != NULL ? atoi(t) : 0;
}

int entero(qdlog d, int16_t id) { return entero_de(dlg_GetItem(d, id)); }
double real(qdlog d, int16_t id) { return real_de(dlg_GetItem(d, id)); }

// The view shows the family the data dialog chose, with the reinforcement layer.
void ajusta_vista(void)
{
    // Runs after a dialog is accepted, so that the bars about to be picked are the ones displayed.
    if (!confgce_existe() || opc_vis_arm_modarml == NULL) return;
    opciones_vistas_armados_t *v = confgce_opciones_vistas_armados();
    const opc_vis_arm_modarml_t *o = opc_vis_arm_modarml;
    const BOOL iguales = (v->ver_longitudinales != 0) == (o->longitudinales != 0) &&
                         (v->ver_transversales != 0) == (o->transversales != 0) &&
                         (v->ver_superiores != 0) == (o->superiores != 0) &&
                         (v->ver_inferiores != 0) == (o->inferiores != 0);
    // The full redraw is skipped only when the four flags agree, the reinforcement layer is on and
    // no displacement is reported.
    if (iguales && v->ver_armaduras_refuerzo && !dal_hubo_desplazamiento()) return;
    v->ver_longitudinales = o->longitudinales != 0, v->ver_transversales = o->transversales != 0;
    v->ver_superiores = o->superiores != 0, v->ver_inferiores = o->inferiores != 0;
    v->ver_armaduras_refuerzo = CIERTO;
    ls_redibuja();
}

void familia_al_dialogo(qdlog d)
{
    // The options must exist before they are dereferenced here and in familia_del_dialogo, which
    // relies on this earlier call.
    mal_crea_opciones_vista();
    dlg_MarcaRadioId(d, opc_vis_arm_modarml->longitudinales ? 0 : 1);
    dlg_MarcaRadioId(d, opc_vis_arm_modarml->superiores ? 2 : 3);
}

void familia_del_dialogo(qdlog d)
{
    opc_vis_arm_modarml->longitudinales = (uint16_t)marcado(d, 0);
    // Each pair is stored as complements, so exactly one direction and one face are chosen even if
    // neither radio reads as marked.
    opc_vis_arm_modarml->transversales = (uint16_t)!opc_vis_arm_modarml->longitudinales;
    opc_vis_arm_modarml->superiores = (uint16_t)marcado(d, 2);
    opc_vis_arm_modarml->inferiores = (uint16_t)!opc_vis_arm_modarml->superiores;
}

int16_t seleccion_popup(qdlog d, int16_t id)
{
    // No selection counts as the first entry; a negative value cast to a byte by the callers would
    // become a large index.
    const int16_t s = pop_GetSeleccion(d, id);
    return s < 0 ? 0 : s;
}

}  // namespace

/* ---------------------------------------------------------------- slots */

void malbarra_registra_subcomandos(void)
{
    // The slot numbers 1 and 8 are also the codes that modifica and aplica use to tell bars from
    // hooks, so they must change together.
    mal_registra_subcomando(1, mal_modifica_barras, mal_sel_redibuja);
    mal_registra_subcomando(8, mal_modifica_patillas_subcomando, mal_sel_redibuja);
}

void malbarra_libera_dialogos(void)
{
    libera_dialogo_si_hay(s_dlg_barras);
    libera_dialogo_si_hay(s_dlg_patillas);
    // Clearing the pointers makes the next use load the resource again and attach its callbacks
    // anew.
    s_dlg_barras = s_dlg_patillas = NULL;
}

/* ---------------------------------------------------------------- the slab results */

BOOL mal_tramo_alineacion(int mallaIndice, int nAlin, double x, double y, char HoV, char IoS, punto_t *S, punto_t *E,
                          double *cantoIni, double *cantoFin)
{
    // Negative indices are refused before the casts to uint16_t, where -1 would turn into 65535. A
    // mesh number of 0, passed by mal_modifica_patillas as index -1, ends here too.
    if (mallaIndice < 0 || nAlin < 0) return FALSO;
    double xi = 0, yi = 0, xf = 0, yf = 0, ci = 0, cf = 0;
    if (!ldib_tramo_alineacion((uint16_t)mallaIndice, (uint16_t)nAlin, x, y, HoV, IoS, &xi, &yi, &xf, &yf, &ci, &cf))
        return FALSO;
    // Each output is optional, and none is touched when the span is not found.
    if (S != NULL) *S = punto_t{xi, yi};
    if (E != NULL) *E = punto_t{xf, yf};
    if (cantoIni != NULL) *cantoIni = ci;
    if (cantoFin != NULL) *cantoFin = cf;
    return CIERTO;
}

/* ---------------------------------------------------------------- edit callbacks */

double mal_separacion_redondeada(double cm)
{
    // down to the 0.5 cm step: never wider than typed
    double v = std::floor(cm * 2 + 1e-7) / 2;
    // The limits come after the rounding: 12.7 becomes 12.5, an empty edit reads as 0 and gives
    // 5.0, and 42 gives 30.0. The small term added above keeps a value a hair under a step from
    // dropping a whole step.
    if (v < 5.0) v = 5.0;
    if (v > 30.0) v = 30.0;
    return v;
}

void mal_pon_tras_edicion(mal_tras_edicion_t f) { s_tras_edicion = f; }

namespace {

// The edit shows the value it keeps; the bundle editor's own dialogs hear of it.
void reescribe(qdlog d, qitem it, const char *texto, double valor)
{
    dlg_SetTextoItem(d, it, texto);
    // The bars dialog is left out because mal_dialogo_barras reads its own edits when it closes.
    if (s_tras_edicion != NULL && d != s_dlg_barras) s_tras_edicion(d, it, valor);
}

}  // namespace

int16_t mal_cb_separacion(qdlog d, qitem it, qevt)
{
    const double v = mal_separacion_redondeada(real_de(it));
    char b[16];
    snprintf(b, sizeof b, "%4.1f", v);
    reescribe(d, it, b, v);
    return 1;
}

int16_t mal_cb_numero(qdlog d, qitem it, qevt)
{
    // Limited to one digit, 1 to 9; an empty edit reads as 0 and becomes 1.
    const int n = std::min(std::max(entero_de(it), 1), 9);
    char b[16];
    snprintf(b, sizeof b, "%d", n);
    reescribe(d, it, b, n);
    return 1;
}

int16_t mal_cb_patillas_valor(qdlog d, qitem it, qevt)
{
    const int n = std::min(std::max(entero_de(it), 0), 99);   // 99: the stored byte and the edit's width
    char b[16];
    snprintf(b, sizeof b, "%2d", n);
    dlg_SetTextoItem(d, it, b);
    const int16_t id = dlg_GetIdItem(it);
    // Typing a value also selects the option it belongs to: the length marks the fixed length, the
    // cover marks the depth option and the distance marks the span option.
    const int16_t radio = id == P_LONGITUD ? P_FIJA : id == P_RECUB ? P_CANTO : P_TRAMO;
    dlg_MarcaRadioId(d, radio);
    return 1;
}

int16_t mal_cb_patillas_barras(qdlog d, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    // Keeps at least one kind of bar marked: when this box is found unmarked and the other is too,
    // the other gets marked.
    if (!dlg_ItemMarcado(it)) {
        qitem otra = dlg_GetItem(d, id == P_PRIMERAS ? P_SEGUNDAS : P_PRIMERAS);
        if (!dlg_ItemMarcado(otra)) {
            dlg_MarcaItem(otra, CIERTO);
            dlg_RedibujaItem(d, otra);
        }
    }
    return 1;
}

/* ---------------------------------------------------------------- popups */

void mal_llena_popup_diametros(qdlog d, int16_t item, int tipo, BOOL inferior, planta_uni_t *planta)
{
    const serie_diametros_t *l = lista_diametros(planta, tipo, inferior);
    const int n = l != NULL ? l->numDiams : 0;
    std::vector<const char *> textos;
    for (int i = 0; i < n; i++) textos.push_back(obra_nombre_diametro(l, (uint16_t)i));
    // A missing or empty series still gives the popup one blank entry, so it has something to
    // select.
    if (textos.empty()) textos.push_back("");
    // The selection is read before refilling and passed back, so refilling keeps the user's
    // choice; a popup without one starts at the first entry.
    const int16_t antes = pop_GetSeleccion(d, item);
    h_LlenaPopUp(d, dlg_GetItem(d, item), textos.data(), (int16_t)textos.size(), antes < 0 ? 0 : antes, 4, 8);
}

void mal_llena_popup_numeros(qdlog d, int16_t item, int desde, planta_uni_t *planta)
{
    // Here desde is one more than the first number listed, with 0 kept for the diameter list. So 2
    // lists 1 to 9 and 1 lists 0 to 9.
    if (desde == 0) {
        mal_llena_popup_diametros(d, item, ARM_LOSA_MACIZA, FALSO, planta);
        return;
    }
    static const char *const numeros[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const int primero = desde - 1;
    const int16_t antes = pop_GetSeleccion(d, item);
    h_LlenaPopUp(d, dlg_GetItem(d, item), numeros + primero, (int16_t)(10 - primero), antes < 0 ? 0 : antes, 2, 8);
}

/* ---------------------------------------------------------------- dialogs */

BOOL mal_dialogo_barras(planta_uni_t *planta)
{
    BOOL primera = FALSO;
    if (s_dlg_barras == NULL) {
        s_dlg_barras = res_LeeDialogo(MAL_RECURSOS, MAL_DIALOGO_BARRAS, RES_IDIOMA_DEFECTO);
        if (s_dlg_barras == NULL) return FALSO;
        // Popup contents, initial selections and callbacks are set once, when the dialog is
        // loaded. Later openings refresh only the family, the radios, the check boxes and the
        // edits, which is how the popups keep their last selections.
        primera = CIERTO;
        qdlog d = s_dlg_barras;
        mal_llena_popup_diametros(d, B_DIAM, ARM_LOSA_MACIZA, FALSO, planta);
        mal_llena_popup_diametros(d, B_D1, ARM_LOSA_MACIZA, FALSO, planta);
        mal_llena_popup_diametros(d, B_D2, ARM_LOSA_MACIZA, FALSO, planta);
        mal_llena_popup_numeros(d, B_N1, 2, planta);
        mal_llena_popup_numeros(d, B_N2, 1, planta);
        pop_SetSeleccion(d, B_DIAM, 2);
        pop_SetSeleccion(d, B_D1, 2);
        pop_SetSeleccion(d, B_D2, 3);
        pop_SetSeleccion(d, B_N1, 0);
        pop_SetSeleccion(d, B_N2, 0);
        dlg_SetFuncItem(dlg_GetItem(d, B_SEP), mal_cb_separacion);
        dlg_SetFuncItem(dlg_GetItem(d, B_NUM), mal_cb_numero);
    }
    qdlog d = s_dlg_barras;
    familia_al_dialogo(d);
    dlg_MarcaRadioId(d, mal_modo_barras == 2 ? B_PAQUETES : B_BARRAS);
    // On the first opening the diameter box starts checked whatever the mode. Later it follows the
    // units digit, except in bundle mode, whose value 2 says nothing about these boxes, so they
    // stay as they were.
    if (primera) dlg_MarcaItem(dlg_GetItem(d, B_CON_DIAM), CIERTO);
    else if (mal_modo_barras != 2) dlg_MarcaItem(dlg_GetItem(d, B_CON_DIAM), mal_modo_barras % 10 == 1);
    if (mal_modo_barras != 2) dlg_MarcaItem(dlg_GetItem(d, B_CON_SEP), (mal_modo_barras / 10) % 10 == 1);
    dlg_MarcaItem(dlg_GetItem(d, B_CON_NUM), mal_numero > 0);
    char t[16];
    snprintf(t, sizeof t, "%4.1f", mal_separacion_mm / 10.0);
    pon_texto(d, B_SEP, t);
    // The sign is only the check box, so the edit shows the magnitude.
    snprintf(t, sizeof t, "%d", std::abs((int)mal_numero));
    pon_texto(d, B_NUM, t);
    const BOOL aceptado = dlg_EjecutaDlog(d) == 1;
    // Cancelling leaves before any setting is stored, so the values last accepted stay in force.
    if (!aceptado) return FALSO;
    familia_del_dialogo(d);
    // the edit as shown: its callback has run when the user left it, not
    // necessarily before Return
    mal_cb_separacion(d, dlg_GetItem(d, B_SEP), NULL);
    // Must run before the edits are read below, so that the stored values are already within
    // limits.
    mal_cb_numero(d, dlg_GetItem(d, B_NUM), NULL);
    // Centimetres to millimetres, rounded because the product is a real number: 12.5 gives 125.
    mal_separacion_mm = (uint16_t)std::lround(real(d, B_SEP) * 10);
    const int n = entero(d, B_NUM);
    // An unchecked number is stored negative: it is not applied, but is shown again next time.
    mal_numero = (int8_t)(marcado(d, B_CON_NUM) ? n : -n);
    // Bundle mode replaces the two digits altogether; with bars chosen, both boxes checked give 1
    // + 10 = 11.
    mal_modo_barras = marcado(d, B_PAQUETES) ? 2 : (uint8_t)(marcado(d, B_CON_DIAM) + 10 * marcado(d, B_CON_SEP));
    mal_diametro = (uint8_t)seleccion_popup(d, B_DIAM);
    s_diametro_elegido = CIERTO;
    // The popup of first bars starts at 1, so its entry 0 means one bar. The popup of second bars
    // starts at 0 and its entry is the number itself.
    mal_paquete[0] = (uint8_t)(seleccion_popup(d, B_N1) + 1);
    mal_paquete[1] = (uint8_t)seleccion_popup(d, B_D1);
    mal_paquete[2] = (uint8_t)seleccion_popup(d, B_N2);
    mal_paquete[3] = (uint8_t)seleccion_popup(d, B_D2);
    ajusta_vista();
    return CIERTO;
}

BOOL mal_dialogo_patillas(planta_uni_t *)
{
    if (s_dlg_patillas == NULL) {
        s_dlg_patillas = res_LeeDialogo(MAL_RECURSOS, MAL_DIALOGO_PATILLAS, RES_IDIOMA_DEFECTO);
        if (s_dlg_patillas == NULL) return FALSO;
        for (int16_t id : {P_LONGITUD, P_RECUB, P_DISTANCIA})
            dlg_SetFuncItem(dlg_GetItem(s_dlg_patillas, id), mal_cb_patillas_valor);
        for (int16_t id : {P_PRIMERAS, P_SEGUNDAS})
            dlg_SetFuncItem(dlg_GetItem(s_dlg_patillas, id), mal_cb_patillas_barras);
    }
    qdlog d = s_dlg_patillas;
    familia_al_dialogo(d);
    // Two independent radio groups: the units digit gives how the length is found, the tens digit
    // which ends are affected.
    dlg_MarcaRadioId(d, mal_patillas_modo % 10 == 0 ? P_FIJA : P_CANTO);
    dlg_MarcaRadioId(d, mal_patillas_modo / 10 == 1 ? P_SELECCION : P_TRAMO);
    char t[16];
    const struct {
        int16_t id;
        uint8_t valor;
    } edits[] = {{P_LONGITUD, mal_patillas_longitud}, {P_RECUB, mal_patillas_recubrimiento},
                 {P_DISTANCIA, mal_patillas_distancia}};
    for (const auto &e : edits) {
        snprintf(t, sizeof t, "%2d", e.valor);
        pon_texto(d, e.id, t);
    }
    dlg_MarcaItem(dlg_GetItem(d, P_PRIMERAS), mal_patillas_barras / 10 == 1);
    dlg_MarcaItem(dlg_GetItem(d, P_SEGUNDAS), mal_patillas_barras % 10 == 1);
    if (dlg_EjecutaDlog(d) != 1) return FALSO;
    familia_del_dialogo(d);
    // The range is enforced again here instead of calling mal_cb_patillas_valor, since that
    // callback also marks the radio of its edit and would alter the chosen mode.
    auto byte = [&](int16_t id) {
        int n = entero(d, id);
        return (uint8_t)(n < 0 ? 0 : (n > 99 ? 99 : n));
    };
    // For example, the selection with a fixed length gives 10 and the span with depth less cover
    // gives 21.
    mal_patillas_modo = (uint8_t)((marcado(d, P_SELECCION) ? 10 : 20) + (marcado(d, P_FIJA) ? 0 : 1));
    mal_patillas_longitud = byte(P_LONGITUD);
    mal_patillas_recubrimiento = byte(P_RECUB);
    mal_patillas_distancia = byte(P_DISTANCIA);
    int barras = 10 * marcado(d, P_PRIMERAS) + marcado(d, P_SEGUNDAS);
    if (barras == 0) barras = 11;   // at least one kind stays marked
    mal_patillas_barras = (uint8_t)barras;
    ajusta_vista();
    return CIERTO;
}

/* ---------------------------------------------------------------- the changes */

fal_t *mal_anyade_segunda_barra(fal_t *al, char IoS, int tipo, int numero2, int diametro2)
{
    // The new bar is linked right behind al, where compone_paquete and mal_modifica_paquete look
    // for a second bar. Being a copy, it keeps the grouping of al. The list owns it, so the caller
    // must not free it separately.
    if (al == NULL) return NULL;
    if (tipo != ARM_LOSA_MACIZA && tipo != ARM_LOSA_CIM && tipo != ARM_RETI) {
        ERROR_INTERNO();
        return NULL;
    }
    fal_t *n = new fal_t(*al);   // freed with the list (fal_libera_barras)
    n->pos = 0;
    // numero2 counts only for ARM_RETI; in the solid types the second bar takes the spacing of the
    // first.
    n->cada = tipo == ARM_RETI ? (uint8_t)numero2 : al->cada;
    n->indDiam = (uint8_t)diametro2;
    n->numero_en_paquete = (int8_t)(lugar(al) + 1);
    n->con_texto = 0;   // never the grouping's labelled bar
    // On the lower face the second bar covers the middle 60 percent and has no hooks: a first bar
    // from 0 to 10 gives a second from 2 to 8. On the other face it keeps the ends and hooks of
    // the first.
    if (IoS == 'I') {
        n->xgi = 0.8 * al->xgi + 0.2 * al->xgd, n->ygi = 0.8 * al->ygi + 0.2 * al->ygd;
        n->xgd = 0.8 * al->xgd + 0.2 * al->xgi, n->ygd = 0.8 * al->ygd + 0.2 * al->ygi;
        n->pataI = n->pataD = 0;
        n->patI_desnivel = n->patD_desnivel = 0;
    }
    n->sig = al->sig;
    al->sig = n;
    return n;
}

// An ungrouped bar is changed inside lista and the alignment is saved. A grouped one is changed
// through its grouping, in every bar with the same place, and lista is then freed whatever propia
// says; a caller that wants to keep its list passes NULL for it.
void mal_modifica_barra(fal_t *al, fal_t *lista, BOOL propia, int nAlin, const mal_busqueda_t *b)
{
    if (al == NULL || b == NULL) return;
    // Opens the exclusive-or drawing that greponer closes at the end, so the checks that return
    // early have to stay above it.
    gguardar_xor(10);
    mal_marca_cambio();
    if (al->nAgrupacion != 0) {
        // Both values are copied first because al belongs to lista, which is freed next; al must
        // not be used after that.
        const int nAgru = al->nAgrupacion, pl = lugar(al);
        fal_libera_barras(lista);
        fal_t *cadena = NULL;
        if (lee_agrupacion(nAgru, b, &cadena)) {
            dibuja_agrupacion(cadena, b, nAgru);
            for (fal_t *r = cadena; r != NULL; r = r->sig)
                if (lugar(r) == pl) cambia(r, b->tipo);
            fal_graba_agrupacion(nAgru, b->HoV, b->IoS, cadena);
            dibuja_agrupacion(cadena, b, nAgru);
        }
        fal_libera_barras(cadena);
    } else {
        dibuja_alineacion(lista, b, nAlin);
        // The first drawing has just erased the old bars, so the record may change only from here
        // on.
        cambia(al, b->tipo);
        fal_graba_alineacion(nAlin, b->HoV, b->IoS, lista, FALSO);
        dibuja_alineacion(lista, b, nAlin);
        // With propia false the caller still owns the list and frees it.
        if (propia) fal_libera_barras(lista);
    }
    greponer();
}

namespace {

// A bundle headed by primera in the list of its alignment brought to the
// dialog's composition; CIERTO when its structure changed.
BOOL compone_paquete(fal_t *primera, fal_t **lista, const mal_busqueda_t *b)
{
    // Only a bar directly behind primera with place 2 counts as its second. Diameters and numbers
    // are changed in place; adding or removing the second bar is a change of structure, reported
    // so that the caller picks the right way of saving.
    const int N1 = mal_paquete[0], D1 = mal_paquete[1], N2 = mal_paquete[2], D2 = mal_paquete[3];
    primera->indDiam = (uint8_t)D1;
    if (b->tipo == ARM_RETI) primera->cada = (uint8_t)N1;
    fal_t *segunda = primera->sig != NULL && lugar(primera->sig) == 2 ? primera->sig : NULL;
    if (N2 > 0) {
        if (segunda != NULL) {
            segunda->indDiam = (uint8_t)D2;
            if (b->tipo == ARM_RETI) segunda->cada = (uint8_t)N2;
            return FALSO;
        }
        // A mesh type that mal_anyade_segunda_barra refuses adds nothing and so reports no change
        // of structure.
        return mal_anyade_segunda_barra(primera, b->IoS, b->tipo, N2, D2) != NULL;
    }
    if (segunda != NULL) {
        *lista = alarmlo_elimina(segunda, *lista, b->seno, b->coseno, FALSO);
        return CIERTO;
    }
    return FALSO;
}

}  // namespace

// For an ungrouped bundle al must be its first bar, since compone_paquete writes the first bar's
// values into it. In a grouping any member serves, as only its grouping number is used. Ownership
// of lista follows the same rule as in mal_modifica_barra.
void mal_modifica_paquete(fal_t *al, fal_t *lista, BOOL propia, int nAlin, const mal_busqueda_t *b)
{
    if (al == NULL || b == NULL) return;
    gguardar_xor(10);
    const int N2 = mal_paquete[2];
    if (al->nAgrupacion != 0) {
        // Taken before the list that holds al is freed.
        const int nAgru = al->nAgrupacion;
        fal_libera_barras(lista);
        fal_t *cadena = NULL;
        if (lee_agrupacion(nAgru, b, &cadena) && cadena != NULL) {
            dibuja_agrupacion(cadena, b, nAgru);
            const fal_t *primera = cadena;
            const BOOL tiene_segunda = primera->sig != NULL && lugar(primera->sig) == 2;
            // The structure changes when a second bar is wanted and missing, or present and not
            // wanted. The first bundle of the chain decides for the whole grouping.
            const BOOL estructura = N2 == 0 ? tiene_segunda : !tiene_segunda;
            if (!estructura) {
                // The number of records stays the same, so the chain can be changed in place and
                // saved as a whole.
                for (fal_t *r = cadena; r != NULL; r = r->sig) {
                    if (lugar(r) == 1) {
                        r->indDiam = mal_paquete[1];
                        if (b->tipo == ARM_RETI) r->cada = mal_paquete[0];
                    } else if (lugar(r) == 2) {
                        r->indDiam = mal_paquete[3];
                        if (b->tipo == ARM_RETI) r->cada = mal_paquete[2];
                    }
                }
                mal_marca_cambio();
                fal_graba_agrupacion(nAgru, b->HoV, b->IoS, cadena);
            } else {
                // each alignment of the grouping rewritten with its new bundle
                std::vector<int> alineaciones;
                for (const fal_t *r = cadena; r != NULL; r = r->sig)
                    if (lugar(r) == 1) alineaciones.push_back(r->nAgrupacion);   // the alignment, in a grouping list
                for (int a : alineaciones) {
                    fal_t *l = NULL;
                    int num = 0;
                    // An alignment that cannot be read is skipped and the rest of the grouping is
                    // still rewritten.
                    if (!fal_lee_barras_alineacion(a, b->HoV, b->IoS, &l, &num, FALSO, NULL)) {
                        fal_libera_barras(l);
                        continue;
                    }
                    fal_t *primera_al = NULL;
                    for (fal_t *r = l; r != NULL && primera_al == NULL; r = r->sig)
                        if (r->nAgrupacion == nAgru && lugar(r) == 1) primera_al = r;
                    // In an alignment list nAgrupacion is the grouping number, unlike in the
                    // grouping's chain, so it serves here to find this grouping's bundle among the
                    // others.
                    if (primera_al != NULL) {
                        compone_paquete(primera_al, &l, b);
                        mal_graba_barras_alineacion(a, b->HoV, b->IoS, b->tipo, l, 0);
                    }
                    fal_libera_barras(l);
                }
            }
            // The chain read earlier lacks the bars added and still has those removed, so the
            // grouping is read again before it is drawn in its new state.
            fal_libera_barras(cadena);
            cadena = NULL;
            if (lee_agrupacion(nAgru, b, &cadena)) dibuja_agrupacion(cadena, b, nAgru);
        }
        fal_libera_barras(cadena);
    } else {
        dibuja_alineacion(lista, b, nAlin);
        // lista is passed by address because removing a bar returns the list to use from then on,
        // which is the one saved, drawn and freed below.
        const BOOL estructura = compone_paquete(al, &lista, b);
        mal_marca_cambio();
        // Records changed in place are saved one way and a list that gained or lost a bar another,
        // so the result of compone_paquete must be respected.
        if (!estructura) fal_graba_alineacion(nAlin, b->HoV, b->IoS, lista, FALSO);
        else mal_graba_barras_alineacion(nAlin, b->HoV, b->IoS, b->tipo, lista, 0);
        dibuja_alineacion(lista, b, nAlin);
        if (propia) fal_libera_barras(lista);
    }
    greponer();
}

BOOL mal_aplica_patillas(fal_t *al, punto_t S, punto_t E, double cantoIni, double cantoFin, punto_t d,
                         const mal_seleccion_t *sel)
{
    if (al == NULL) return FALSO;
    // Bars of a kind not marked in the dialog are left alone and reported as unchanged.
    if (mal_patillas_barras / 10 != 1 && lugar(al) == 1) return FALSO;
    if (mal_patillas_barras % 10 != 1 && lugar(al) == 2) return FALSO;
    double LI, LD;
    if (mal_patillas_modo % 10 == 0) LI = LD = mal_patillas_longitud / 100.0;
    else {
        // A depth of 0.30 m with a cover of 6 cm gives a hook of 0.24 m. Each end uses its own
        // depth, so the two may differ.
        LI = cantoIni - mal_patillas_recubrimiento / 100.0;
        LD = cantoFin - mal_patillas_recubrimiento / 100.0;
    }
    // A cover greater than the depth gives length 0, which leaves that end without a hook instead
    // of storing a negative one.
    if (LI < 0) LI = 0;
    if (LD < 0) LD = 0;
    const punto_t i{al->xgi, al->ygi}, f{al->xgd, al->ygd};
    BOOL ini = FALSO, fin = FALSO;
    const BOOL tramo = mal_patillas_modo / 10 == 2;
    if (tramo) {
        // Squared distances with a small margin: for 10 cm the limit is 0.01, so an end at 9.9 cm
        // passes with 0.009851 and one at exactly 10 cm does not. A distance of 0 selects no end.
        const double dist = mal_patillas_distancia / 100.0, d2 = dist * dist;
        ini = (i.x - S.x) * (i.x - S.x) + (i.y - S.y) * (i.y - S.y) + 0.00005 < d2;
        fin = (f.x - E.x) * (f.x - E.x) + (f.y - E.y) * (f.y - E.y) + 0.00005 < d2;
    } else if (sel != NULL && (sel->desde != -1 || sel->hasta != -1)) {
        // For a rectangle each end is tested separately as a bar of zero length, on copies so that
        // the real bar is not altered. One end, both or neither may qualify.
        mal_seleccion_t s1 = *sel;
        s1.ventana = 1;
        fal_t solo_i = *al, solo_f = *al;
        solo_i.xgd = solo_i.xgi, solo_i.ygd = solo_i.ygi;
        solo_f.xgi = solo_f.xgd, solo_f.ygi = solo_f.ygd;
        ini = mal_barra_en_seleccion(&solo_i, &s1);
        fin = mal_barra_en_seleccion(&solo_f, &s1);
    } else if (sel != NULL) {
        // For a single pick the end nearer to the point gets the hook; at equal distances it is
        // the initial one.
        const punto_t p = sel->p1;
        const double di = (i.x - p.x) * (i.x - p.x) + (i.y - p.y) * (i.y - p.y);
        const double df = (f.x - p.x) * (f.x - p.x) + (f.y - p.y) * (f.y - p.y);
        if (df >= di) ini = CIERTO;
        else fin = CIERTO;
    }
    if (ini) {
        // In span mode the end is also moved to 2 cm inside the span's end, along the direction d,
        // which must be a unit vector.
        if (tramo) al->xgi = S.x + 0.02 * d.x, al->ygi = S.y + 0.02 * d.y;
        al->pataI = LI;
    }
    if (fin) {
        if (tramo) al->xgd = E.x - 0.02 * d.x, al->ygd = E.y - 0.02 * d.y;
        al->pataD = LD;
    }
    return ini || fin;
}

void mal_modifica_patillas(fal_t *al, fal_t *lista, BOOL propia, int nAlin, const mal_busqueda_t *b,
                           const mal_seleccion_t *sel)
{
    if (al == NULL || b == NULL) return;
    gguardar_xor(10);
    // The direction is worked out before the list holding al may be freed. A bar of zero length
    // has no direction of its own, so the mesh's is used.
    const double lx = al->xgd - al->xgi, ly = al->ygd - al->ygi, l = std::hypot(lx, ly);
    const punto_t d = l > 0 ? punto_t{lx / l, ly / l} : punto_t{b->coseno, b->seno};
    auto tramo = [&](const fal_t *r, int a, punto_t *S, punto_t *E, double *ci, double *cf) {
        // The midpoint of the bar decides which span of the alignment is meant. Mesh numbers start
        // at 1 and the index at 0, hence the subtraction.
        return mal_tramo_alineacion(b->nMalla - 1, a, (r->xgi + r->xgd) / 2, (r->ygi + r->ygd) / 2, b->HoV, b->IoS, S,
                                    E, ci, cf);
    };
    if (al->nAgrupacion != 0) {
        const int nAgru = al->nAgrupacion, P = lugar(al);
        fal_libera_barras(lista);
        fal_t *cadena = NULL;
        if (lee_agrupacion(nAgru, b, &cadena)) {
            dibuja_agrupacion(cadena, b, nAgru);
            BOOL cambio = FALSO, hay = FALSO;
            punto_t S{}, E{};
            double ci = 0, cf = 0;
            for (fal_t *r = cadena; r != NULL; r = r->sig) {
                // The first bar of each bundle finds the span, and the second bar that follows
                // reuses it; the walk depends on that order in the chain. In a grouping's chain
                // nAgrupacion holds the alignment number.
                if (lugar(r) == 1) hay = tramo(r, r->nAgrupacion, &S, &E, &ci, &cf);
                // Only bars with the same place as the picked one are changed, each judged by its
                // own ends. One end changed anywhere is enough to save the grouping.
                if (hay && lugar(r) == P && mal_aplica_patillas(r, S, E, ci, cf, d, sel)) cambio = CIERTO;
            }
            if (cambio) {
                fal_graba_agrupacion(nAgru, b->HoV, b->IoS, cadena);
                mal_marca_cambio();
            }
            // Drawn again even when nothing changed, because the first drawing erased the bars.
            dibuja_agrupacion(cadena, b, nAgru);
        }
        fal_libera_barras(cadena);
    } else {
        dibuja_alineacion(lista, b, nAlin);
        punto_t S{}, E{};
        double ci = 0, cf = 0;
        // Without a span the bar is left as it was, and neither the save nor the change mark takes
        // place.
        if (tramo(al, nAlin, &S, &E, &ci, &cf) && mal_aplica_patillas(al, S, E, ci, cf, d, sel)) {
            fal_graba_alineacion(nAlin, b->HoV, b->IoS, lista, FALSO);
            mal_marca_cambio();
        }
        dibuja_alineacion(lista, b, nAlin);
        if (propia) fal_libera_barras(lista);
    }
    greponer();
}

/* ---------------------------------------------------------------- the driver */

namespace {

// One handled record of a rectangle: the change the sub-command makes.
void aplica(int subcomando, fal_t *r, fal_t *lista, int a, const mal_busqueda_t *b, const mal_seleccion_t *sel)
{
    // FALSO leaves an ungrouped list with aplica_rectangulo, which frees it and reads it again
    // after each change.
    if (subcomando == 8) mal_modifica_patillas(r, lista, FALSO, a, b, sel);
    else if (mal_modo_barras == 2) mal_modifica_paquete(r, lista, FALSO, a, b);
    else mal_modifica_barra(r, lista, FALSO, a, b);
}

// The record after n counted records (every record, or the first bars of
// bundles in bundle mode).
fal_t *avanza(fal_t *l, int n, BOOL paquetes)
{
    // Must count exactly as pasados does in aplica_rectangulo. Bundle mode counts first bars only,
    // because a change may add or remove second bars and a count of all records would then stop at
    // the wrong one.
    fal_t *r = l;
    for (int c = 0; r != NULL && c < n; r = r->sig)
        if (!paquetes || lugar(r) == 1) c++;
    return r;
}

void aplica_rectangulo(int subcomando, const mal_seleccion_t *sel, const mal_busqueda_t *b)
{
    // A grouping can cross several alignments of the rectangle, and one change already covers all
    // its bars of that place. The place is part of the key because first and second bars are
    // changed separately: place 2 of grouping 7 gives 0x20007. Ungrouped bars have key 0 and are
    // not remembered.
    std::vector<uint32_t> hechas;   // grouping keys handled: place as stored << 16 | grouping
    const BOOL paquetes = mal_modo_barras == 2 && subcomando != 8;
    for (int a = sel->desde; a <= sel->hasta; a++) {
        fal_t *lista = NULL;
        int num = 0;
        if (!fal_lee_barras_alineacion(a, b->HoV, b->IoS, &lista, &num, FALSO, NULL)) {
            fal_libera_barras(lista);
            continue;
        }
        int pasados = 0;
        for (fal_t *r = lista; r != NULL;) {
            const uint32_t clave =
                r->nAgrupacion != 0 ? ((uint32_t)(uint8_t)r->numero_en_paquete << 16) | (uint16_t)r->nAgrupacion : 0;
            BOOL hecha = FALSO;
            for (uint32_t h : hechas) hecha = hecha || h == clave;
            const BOOL cuenta = !paquetes || lugar(r) == 1;
            // Counted before the tests below, so records that are skipped count as passed and
            // avanza resumes after the current one.
            if (cuenta) pasados++;
            if (!cuenta || !mal_barra_en_seleccion(r, sel) || (clave != 0 && hecha)) {
                r = r->sig;
                continue;
            }
            // a grouped record changes its grouping, read by the change itself
            if (clave != 0) hechas.push_back(clave);
            // For a grouped record the list goes as NULL: the change frees what it receives, and
            // this list is freed just below.
            aplica(subcomando, r, clave != 0 ? NULL : lista, a, b, sel);
            // the change may have rewritten this alignment: read it again and
            // go on after as many records as were passed
            fal_libera_barras(lista);
            lista = NULL;
            if (!fal_lee_barras_alineacion(a, b->HoV, b->IoS, &lista, &num, FALSO, NULL)) break;
            // Any pointer into the old list is dead by now, so the position is recovered by count.
            r = avanza(lista, pasados, paquetes);
        }
        fal_libera_barras(lista);
    }
}

// Opens the dialog when an operation begins, passes each event to the selection, and once that is
// complete applies the stored settings to what was picked. Returns 1 to go on, 0 when a dialog is
// cancelled and -1 when the user ends; other answers of the selection pass through.
int modifica(int subcomando, int tecla, int evento, planta_uni_t *planta)
{
    auto dialogo = [&]() { return subcomando == 8 ? mal_dialogo_patillas(planta) : mal_dialogo_barras(planta); };
    // The end event does not open the dialog, even if no operation had started.
    if (evento != -1 && ope_nueva_operacion) {
        if (!dialogo()) {
            mal_reinicia_seleccion();
            return 0;
        }
        // Cleared only after acceptance, so the dialog opens once per operation.
        ope_nueva_operacion = 0;
    }
    mal_seleccion_t sel{};
    fal_t *registro = NULL, *lista = NULL;
    int nAlin = 0;
    const int r = mal_selecciona_barras(tecla, evento, &sel, &registro, &lista, &nAlin, planta);
    if (r == 2) {
        panyo_t *pa = mal_panyo_seleccion();
        mal_busqueda_t b{};
        b.panyo = pa;
        // Without a panel the neutral values apply: mesh 0, for which no span is found, and the
        // direction of the x axis.
        b.nMalla = pa != NULL ? pa_lo_malla(pa) : 0;
        b.tipo = pa != NULL ? (int)pa_lo_tipo_armado(pa) : 0;
        b.angulo = pa != NULL ? pa_angulo(pa) : 0;
        b.seno = pa != NULL ? pa_seno(pa) : 0;
        b.coseno = pa != NULL ? pa_coseno(pa) : 1;
        b.sepPantalla = dal_separacion_pantalla(b.tipo);
        mal_cara_y_direccion(&b.IoS, &b.HoV);
        b.nAlin = nAlin;
        b.planta = planta;
        // A record means that one bar was picked, and its list is handed over with CIERTO for the
        // change to free. Without a record the selection is a range of alignments.
        if (registro != NULL) {
            if (subcomando == 8) mal_modifica_patillas(registro, lista, CIERTO, nAlin, &b, &sel);
            else if (mal_modo_barras == 2) {
                // A bundle is changed from its first bar, so a picked second bar is walked back to
                // it. If there is none nothing changes, and the list is freed here because no
                // change function receives it.
                fal_t *primera = registro;
                while (primera != NULL && lugar(primera) != 1) primera = mal_anterior(lista, primera);
                if (primera != NULL) mal_modifica_paquete(primera, lista, CIERTO, nAlin, &b);
                else fal_libera_barras(lista);
            } else {
                mal_modifica_barra(registro, lista, CIERTO, nAlin, &b);
            }
        } else if (sel.desde >= 0 && sel.hasta >= 0 && fal_fichero_abierto()) {
            aplica_rectangulo(subcomando, &sel, &b);
        }
        // Reached on both routes, whether or not anything changed, so that the next selection
        // starts without an open file or a remembered panel.
        fal_cierra_fichero();
        mal_olvida_panyo();
        return 1;
    }
    // The selection answers 0 to go back one step, which here means showing the dialog again;
    // cancelling that leaves the sub-command.
    if (r == 0) {
        if (!dialogo()) {
            mal_reinicia_seleccion();
            return 0;
        }
        return 1;
    }
    if (evento == -1) {
        met_fin_mensaje();
        mal_reinicia_seleccion();
        return -1;
    }
    return r;
}

}  // namespace

int mal_modifica_barras(int tecla, int evento, planta_uni_t *planta) { return modifica(1, tecla, evento, planta); }

int mal_modifica_patillas_subcomando(int tecla, int evento, planta_uni_t *planta)
{
    return modifica(8, tecla, evento, planta);
}
