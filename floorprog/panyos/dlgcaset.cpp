// dlgcaset.cpp - the dialog of a waffle dome (dlgcaset.h).
//
// The items hold the values while the dialog runs (lengths in cm); every
// check reads its item, corrects it in place and runs the checks that
// depend on it, then the self weight and the volume are brought back
// within the bounds of the geometry shown.  Accepting reads the items into
// the copy.  No value is ever refused: each is replaced by the nearest one
// allowed.
#define MODULO_FUENTE "dlgcaset (UNIDIR)"

#include "dlgcaset.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bucledlg.h"
#include "caseton.h"
#include "dialogos.h"
#include "dibudlog.h"
#include "recurgen.h"
#include "uni.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

// Items of the dialog.
enum {
    IT_ACEPTAR = 0, IT_NOMBRE = 1, IT_DESCRIPCION = 2, IT_CANCELAR = 3,
    IT_PERDIDO = 5, IT_RECUPERABLE = 6, IT_PESO = 8, IT_PIEZAS = 10, IT_PIEZAS_1 = 11, IT_PIEZAS_6 = 15,
    IT_IGUAL = 16, IT_DISTINTO = 17, IT_EJE_X = 18, IT_EJE_Y = 19,
    IT_CAPA = 20, IT_CANTO = 21, IT_ALTURA = 22,
    // The axis items form two blocks of nine in the same order, 23 to 31 for x and 32 to 40 for y.
    // de_eje and eje_de rely on that constant offset, and the profile values run downwards inside
    // a block: 25 to 27 hold v 3, 2, 1 and 28 to 31 hold h 4, 3, 2, 1.
    IT_ENTREEJE_X = 23, IT_NERVIO_X = 24, IT_V3_X = 25, IT_V1_X = 27, IT_H4_X = 28, IT_H1_X = 31,
    IT_ENTREEJE_Y = 32, IT_NERVIO_Y = 33, IT_V3_Y = 34, IT_V1_Y = 36, IT_H4_Y = 37, IT_H1_Y = 40,
    IT_OCULTO_1 = 43, IT_OCULTO_2 = 44, IT_VISIBLE = 45, IT_UNIDAD_PESO = 46, IT_VOLUMEN = 48,
    IT_ROTULO_PERFIL_V = 53, IT_ROTULO_PERFIL_H = 54
};

// Weights are kept in tonnes in the copy and in every bound; this factor applies only where item 8
// is read or written while unit system 2 is set.
#define KN_POR_T 9.81
#define UNIDADES_KN (Internacional.sistema_unidades == 2)

// Owned by this module from dcas_prepara_dialogo until dcas_termina_dialogo, which either hands it
// to the caller or frees it. While it is NULL, dcas_item does nothing.
static caseton_t *s_cas = NULL;
static int16_t s_figura = DCAS_FIG_PERDIDO;

/* ---------------------------------------------------------------- items */

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

// The number in an item (0 when it holds none).
static double valor(qdlog dlg, int16_t id)
{
    qitem it = item(dlg, id);
    const char *t = it != NULL ? dlg_GetTextoItem(it) : NULL;
    if (t == NULL) return 0.;
    // strtod leaves fin at t when no number is found, which tells an empty or wordy item from a
    // typed 0; both read as 0. Text after the number is ignored, so "25 cm" gives 25, and
    // infinities and NaN count as 0 so that they never reach the clamps.
    char *fin = NULL;
    const double v = strtod(t, &fin);
    return fin != t && std::isfinite(v) ? v : 0.;
}

static void pon(qdlog dlg, int16_t id, const char *formato, double v)
{
    char t[32];
    snprintf(t, sizeof t, formato, v);
    dlg_SetTextoItem(dlg, item(dlg, id), t);
}

// The nearest multiple of paso, halves away from zero: 72.34 with a step of 0.1 gives 723.4, then
// 723, then 72.3.
static double redondea(double v, double paso) { return std::round(v / paso) * paso; }

static BOOL marcado(qdlog dlg, int16_t id) { return dlg_ItemMarcado(item(dlg, id)) ? CIERTO : FALSO; }

// Items of an axis: x (0) or y (1).
static int16_t de_eje(int16_t id_x, int eje) { return (int16_t)(id_x + (eje == 0 ? 0 : IT_ENTREEJE_Y - IT_ENTREEJE_X)); }
// Valid only for the axis items, 23 and above; a smaller id would also answer 0.
static int eje_de(int16_t id) { return id >= IT_ENTREEJE_Y ? 1 : 0; }

/* ---------------------------------------------------------------- weight and volume */

// The geometry the items show (metres), the y values the x ones while the
// same data holds in both directions.
static void geometria(qdlog dlg, caseton_t *c)
{
    *c = caseton_t{};
    // Only the fields that the weight bounds are worked out from are filled; the rest of the
    // record stays zero. Both axes are copied even when the data is the same, and igual_xy tells
    // cas_pesos which case holds.
    c->igual_xy = marcado(dlg, IT_IGUAL) ? 1 : 0;
    c->canto = valor(dlg, IT_CANTO) / 100.;
    c->capa_compresion = valor(dlg, IT_CAPA) / 100.;
    for (int e = 0; e < 2; e++) {
        c->datos[e].entreeje = valor(dlg, de_eje(IT_ENTREEJE_X, e)) / 100.;
        c->datos[e].ancho_nervio = valor(dlg, de_eje(IT_NERVIO_X, e)) / 100.;
    }
}

void dcas_limites_peso(const caseton_t *cas, double *minimo, double *maximo)
{
    ASERTO_PUNTERO(cas);
    // Both bounds stay 0 when there is no dome. Either output may be NULL, as when
    // dcas_valores_por_defecto asks for the minimum alone.
    double macizo = 0., mini = 0.;
    if (cas != NULL) cas_pesos(cas, &macizo, &mini);
    if (minimo != NULL) *minimo = mini;
    if (maximo != NULL) *maximo = macizo;
}

static void comprueba_peso_y_volumen(qdlog dlg)
{
    // Works from the items and not from s_cas, because the copy keeps its opening values until the
    // dialog is accepted. Every check ends here, so any change of geometry moves the weight and
    // the volume with it.
    caseton_t c;
    geometria(dlg, &c);
    double minimo, maximo;
    dcas_limites_peso(&c, &minimo, &maximo);
    double peso = valor(dlg, IT_PESO);
    // The bounds are in tonnes, so a weight shown in kN is converted before the comparison and
    // converted back when it is written.
    if (UNIDADES_KN) peso /= KN_POR_T;
    // std::clamp requires its lower bound not to exceed the upper one; the inner max guarantees
    // that for a geometry whose solid weight comes out below the minimum.
    peso = std::clamp(peso, minimo, std::max(minimo, maximo));
    if (UNIDADES_KN) pon(dlg, IT_PESO, "%4.2f", peso * KN_POR_T);
    else pon(dlg, IT_PESO, "%4.3f", peso);
    // The volume is per square metre, so a solid slab has a volume equal to its depth, which is
    // the upper bound. The lower one is the least weight over 2.5: 0.25 gives 0.1.
    double volumen = std::clamp(valor(dlg, IT_VOLUMEN), minimo / 2.5, std::max(minimo / 2.5, c.canto));
    // Rounds up to thousandths but forgives an excess of up to 0.05 of a thousandth: 0.1002
    // becomes 0.101, while 0.10004 becomes 0.100. Without that margin, floating point noise could
    // raise the value by 0.001 each time the item is read back and checked.
    volumen = std::ceil(volumen * 1000. - 0.05) / 1000.;
    pon(dlg, IT_VOLUMEN, "%5.3f", volumen);
}

/* ---------------------------------------------------------------- checks of the entries */

static void comprueba(qdlog dlg, int16_t id);

// A profile value set, and the others of its group kept in order: those
// numbered lower at least this value, those numbered higher at most it.
static void ordena_grupo(qdlog dlg, int16_t id, int16_t primero, int16_t ultimo, double v)
{
    // Keeps the group in descending order by item number. With 10, 11, 15 in items 25 to 27,
    // setting item 26 to 12 lifts item 25 to 12 and lowers item 27 to 12. The neighbours are
    // written with pon and not through comprueba, so the correction does not recurse.
    for (int16_t i = primero; i <= ultimo; i++) {
        if (i == id) continue;
        const double w = valor(dlg, i);
        if (i < id && w < v) pon(dlg, i, "%4g", v);
        if (i > id && w > v) pon(dlg, i, "%4g", v);
    }
}

static void comprueba_capa_segunda_mitad(qdlog dlg)
{
    // Item 22 is derived and never checked as an entry; it has to be refreshed whenever the depth
    // or the topping changes.
    pon(dlg, IT_ALTURA, "%4g", valor(dlg, IT_CANTO) - valor(dlg, IT_CAPA));
    comprueba(dlg, IT_V1_X);
    comprueba(dlg, IT_V1_Y);
}

static void comprueba(qdlog dlg, int16_t id)
{
    // The branches call each other in one direction only: depth to topping to the first vertical
    // profile values, spacing or rib to the first horizontal ones. The profile branches call no
    // further check, which is what ends the recursion. A new dependency must not close a loop.
    double v = valor(dlg, id);
    const double canto = valor(dlg, IT_CANTO), capa = valor(dlg, IT_CAPA);
    if (id == IT_CANTO) {
        // Whole centimetres from 7 to 200, so a typed 3 becomes 7. The item must be written before
        // the topping is checked, since that nested call reads the depth again from the item.
        v = std::clamp(std::round(v), 7., 200.);
        pon(dlg, id, "%4g", v);
        comprueba(dlg, IT_CAPA);
    } else if (id == IT_CAPA) {
        // The topping leaves at least 1 cm of depth below it: with a depth of 25 it may reach 24.
        // The max keeps the clamp bounds in order when the depth item still holds less than 3.
        v = std::clamp(std::round(v), 2., std::max(2., canto - 1.));
        pon(dlg, id, "%4g", v);
        comprueba_capa_segunda_mitad(dlg);
    } else if (id == IT_ENTREEJE_X || id == IT_ENTREEJE_Y) {
        v = std::clamp(redondea(v, 0.1), 15., 200.);
        pon(dlg, id, "%4g", v);
        const int16_t nervio = de_eje(IT_NERVIO_X, eje_de(id));
        // A rib cannot be wider than the spacing of its own axis. It is narrowed here directly,
        // before the horizontal profile values, which depend on both, are checked.
        if (valor(dlg, nervio) > v) pon(dlg, nervio, "%4g", v);
        comprueba(dlg, IT_H1_X);
        comprueba(dlg, IT_H1_Y);
    } else if (id == IT_NERVIO_X || id == IT_NERVIO_Y) {
        v = std::min(v, valor(dlg, de_eje(IT_ENTREEJE_X, eje_de(id))));
        // The minimum of 5 is applied after the spacing limit. Since a checked spacing is at least
        // 15, the two do not conflict: with a spacing of 80, 120 becomes 80 and 3 becomes 5.
        v = std::min(redondea(std::max(v, 5.), 0.1), 200.);
        pon(dlg, id, "%4g", v);
        comprueba(dlg, IT_H1_X);
        comprueba(dlg, IT_H1_Y);
    } else if ((id >= IT_V3_X && id <= IT_V1_X) || (id >= IT_V3_Y && id <= IT_V1_Y)) {
        // Vertical profile values lie between 0 and the height below the topping, in whole
        // centimetres. The outer max with 0 wins should the topping exceed the depth.
        v = std::round(std::max(std::min(v, canto - capa), 0.));
        pon(dlg, id, "%4g", v);
        const int16_t primero = id <= IT_V1_X ? IT_V3_X : IT_V3_Y;
        ordena_grupo(dlg, id, primero, (int16_t)(primero + 2), v);
    } else if ((id >= IT_H4_X && id <= IT_H1_X) || (id >= IT_H4_Y && id <= IT_H1_Y)) {
        const int e = eje_de(id);
        v = std::max(v, valor(dlg, de_eje(IT_NERVIO_X, e)));
        // The upper limit comes after the lower one and so prevails when they cross: with rib and
        // spacing both at 80, the value becomes 79 and not 80.
        v = std::min(v, valor(dlg, de_eje(IT_ENTREEJE_X, e)) - 1.);
        v = std::max(std::round(v), 0.);
        pon(dlg, id, "%4g", v);
        const int16_t primero = e == 0 ? IT_H4_X : IT_H4_Y;
        ordena_grupo(dlg, id, primero, (int16_t)(primero + 3), v);
    } else if (id == IT_VOLUMEN) {
        // This only limits the value to what the format of the item can show; the bounds from the
        // geometry follow at the end of the function.
        pon(dlg, id, "%5.3f", std::clamp(redondea(v, 0.001), 0., 9.999));
    } else if (id == IT_PESO) {
        // the weight bounds below
    } else {
        pon(dlg, id, "%4g", std::max(v, 0.));
    }
    comprueba_peso_y_volumen(dlg);
}

/* ---------------------------------------------------------------- showing */

static void muestra(qdlog dlg, int16_t desde, int16_t hasta, BOOL si) { dlg_MuestraItems(dlg, desde, hasta, si); }

static void visibilidad(qdlog dlg)
{
    const BOOL recuperable = marcado(dlg, IT_RECUPERABLE);
    // The y items appear only when the data differs and the y radio is marked, so with equal data
    // the x values are shown whichever axis radio is set.
    const BOOL eje_y = marcado(dlg, IT_DISTINTO) && marcado(dlg, IT_EJE_Y);
    muestra(dlg, IT_EJE_X, IT_EJE_Y, marcado(dlg, IT_DISTINTO));
    muestra(dlg, IT_ENTREEJE_X, IT_NERVIO_X, !eje_y);
    muestra(dlg, IT_ENTREEJE_Y, IT_NERVIO_Y, eje_y);
    muestra(dlg, IT_V3_X, IT_H1_X, recuperable && !eje_y);
    muestra(dlg, IT_V3_Y, IT_H1_Y, recuperable && eje_y);
    muestra(dlg, IT_ROTULO_PERFIL_V, IT_ROTULO_PERFIL_H, recuperable);
}

static void pon_figura(qdlog dlg)
{
    s_figura = marcado(dlg, IT_RECUPERABLE) ? DCAS_FIG_RECUPERABLE : DCAS_FIG_PERDIDO;
}

static void dibuja_dialogo(qdlog dlg)
{
    // The return after the assertion keeps an unknown figure number from being looked up in the
    // resources if execution goes on.
    ASERTO_TEXTO(s_figura == DCAS_FIG_PERDIDO || s_figura == DCAS_FIG_RECUPERABLE,
                 "DibujoSeleccionado == STR_PERDIDO || DibujoSeleccionado == STR_RECUP");
    if (s_figura != DCAS_FIG_PERDIDO && s_figura != DCAS_FIG_RECUPERABLE) return;
    dd_DibujaCadenasDlog(dlg, UNI_RECURSOS_UNIDIR, s_figura);
}

int16_t dcas_figura(void) { return s_figura; }

/* ---------------------------------------------------------------- callbacks */

int16_t dcas_item(qdlog dlg, qitem it, qevt)
{
    if (it == NULL || s_cas == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    switch (id) {
    case IT_PERDIDO:
    case IT_RECUPERABLE:
        dlg_MarcaRadio(dlg, it);
        // The figure must be chosen before the redraw, as dibuja_dialogo draws whatever s_figura
        // holds.
        pon_figura(dlg);
        visibilidad(dlg);
        // Redrawn only when this dialog is the current one, which lets the callback also be driven
        // on a dialog that is prepared but not running.
        if (dlg_GetDlogPtr() == dlg) dlg_RedibujaItems(dlg);
        break;
    case IT_IGUAL:
        dlg_MarcaRadio(dlg, it);
        // Goes back to the x axis, so that a later change to different data starts by showing the
        // x values.
        dlg_MarcaRadio(dlg, item(dlg, IT_EJE_X));
        visibilidad(dlg);
        // No length has changed, but igual_xy is part of the geometry, so the weight bounds may
        // have moved.
        comprueba_peso_y_volumen(dlg);
        break;
    case IT_DISTINTO:
        dlg_MarcaRadio(dlg, it);
        visibilidad(dlg);
        comprueba_peso_y_volumen(dlg);
        break;
    case IT_EJE_X:
    case IT_EJE_Y:
        dlg_MarcaRadio(dlg, it);
        visibilidad(dlg);
        break;
    default:
        if (id >= IT_PIEZAS_1 && id <= IT_PIEZAS_6) {
            // One entry per button from 11 to 15. There is no button for 5 pieces, so button 15
            // gives "6"; the table and the id range must change together.
            static const char *piezas[] = {"1", "2", "3", "4", "6"};
            dlg_SetTextoItem(dlg, item(dlg, IT_PIEZAS), piezas[id - IT_PIEZAS_1]);
        } else if (id == IT_PESO || id == IT_VOLUMEN || (id >= IT_CAPA && id <= IT_H1_Y && id != IT_ALTURA)) {
            // The id range also takes in items that are not entries; only edit items hold a value
            // to correct.
            if (it->tipo == _EditText) comprueba(dlg, id);
        }
        break;
    }
    return 1;
}

/* ---------------------------------------------------------------- opening and closing */

static void libera_copia(void)
{
    // Clearing the pointer makes a second call harmless, which the paths through prepare and end
    // rely on.
    if (s_cas != NULL) cas_libera(s_cas);
    s_cas = NULL;
}

void dcas_valores_por_defecto(caseton_t *c)
{
    ASERTO_PUNTERO(c);
    if (c == NULL) return;
    cas_asigna_descripcion("", c);
    cas_asigna_num_piezas(6, c);
    cas_asigna_peso_propio(0.25, c);
    cas_asigna_capa_compresion(0.03, c);
    cas_asigna_canto(0.25, c);
    cas_asigna_tipo('P', c);
    cas_asigna_igual_xy(1, c);
    for (char e : {'X', 'Y'}) {
        // The direction records are zeroed first, so every profile value of a new dome is 0 until
        // it is edited.
        cas_direccion_t *d = &c->datos[e == 'X' ? 0 : 1];
        *d = cas_direccion_t{};
        d->ancho_nervio = 0.10;
        d->entreeje = 0.80;
    }
    double minimo = 0.;
    // Must come after depth, topping, type and both directions are set, because the least weight,
    // and from it the volume, is worked out from them.
    dcas_limites_peso(c, &minimo, NULL);
    cas_asigna_volumen(minimo / 2.5, c);
}

// A length of the copy into its item (cm), then the item's own check.
static void escribe_longitud(qdlog dlg, int16_t id, double metros)
{
    // Rounding to 0.01 cm removes conversion noise, as when 0.07 m times 100 gives slightly more
    // than 7.
    pon(dlg, id, "%g", redondea(metros * 100., 0.01));
    comprueba(dlg, id);
}

static void escribe_valores(qdlog dlg)
{
    const caseton_t *c = s_cas;
    // The order follows the limits: depth before topping, spacing before rib, and both before the
    // profile values. Each write runs its check at once, so a value written before its limit would
    // be clamped against the text the resource left in the items.
    escribe_longitud(dlg, IT_CANTO, cas_canto(c));
    escribe_longitud(dlg, IT_CAPA, cas_capa_compresion(c));
    // radio 16 first, so that the y values read through the copy are its own
    dlg_MarcaRadio(dlg, item(dlg, cas_igual_xy(c) ? IT_IGUAL : IT_DISTINTO));
    for (int e = 0; e < 2; e++) {
        const char dir = e == 0 ? 'X' : 'Y';
        escribe_longitud(dlg, de_eje(IT_ENTREEJE_X, e), cas_entreeje(dir, c));
        escribe_longitud(dlg, de_eje(IT_NERVIO_X, e), cas_ancho_nervio(dir, c));
        // Value 1 goes to the highest id of its group and value 4 to the lowest. Each write may
        // alter items not yet reached, but these are then overwritten with their own values from
        // the copy.
        for (int i = 1; i <= 4; i++) escribe_longitud(dlg, (int16_t)(de_eje(IT_H1_X, e) - (i - 1)), cas_recup_h(i, dir, c));
        for (int i = 1; i <= 3; i++) escribe_longitud(dlg, (int16_t)(de_eje(IT_V1_X, e) - (i - 1)), cas_recup_v(i, dir, c));
    }
    dlg_MarcaRadio(dlg, item(dlg, cas_tipo(c) == 'P' ? IT_PERDIDO : IT_RECUPERABLE));
    dlg_MarcaRadio(dlg, item(dlg, IT_EJE_X));
    dlg_SetTextoItem(dlg, item(dlg, IT_NOMBRE), cas_nombre(c));
    dlg_SetTextoItem(dlg, item(dlg, IT_DESCRIPCION), cas_descripcion(c));
    char piezas[8];
    snprintf(piezas, sizeof piezas, "%d", cas_num_piezas(c));
    dlg_SetTextoItem(dlg, item(dlg, IT_PIEZAS), piezas);
    // Weight and volume are written after the lengths, since the checks above have already clamped
    // those two items from their resource text. Here the stored values replace that result and are
    // bounded once against the full geometry.
    if (UNIDADES_KN) pon(dlg, IT_PESO, "%4.2f", cas_peso_propio(c) * KN_POR_T);
    else pon(dlg, IT_PESO, "%4.3f", cas_peso_propio(c));
    pon(dlg, IT_VOLUMEN, "%5.3f", c->volumenHormigon);
    comprueba_peso_y_volumen(dlg);
    char unidad[8];
    snprintf(unidad, sizeof unidad, "%s%c", UNIDADES_KN ? "KN/m" : "Tm/m", (char)253);
    dlg_SetTextoItem(dlg, item(dlg, IT_UNIDAD_PESO), unidad);
    // The earlier checks ran while some items were still unfilled, so the dependent ones run again
    // now that all hold values of the copy.
    comprueba(dlg, IT_ENTREEJE_X);
    comprueba(dlg, IT_ENTREEJE_Y);
    comprueba(dlg, IT_CANTO);
    comprueba_capa_segunda_mitad(dlg);
}

qdlog dcas_prepara_dialogo(const caseton_t *caseton, int16_t modificable)
{
    ASERTO_PUNTERO(caseton);
    if (caseton == NULL) return NULL;
    // Drops the copy of a previous run that was prepared but not ended.
    libera_copia();
    s_cas = cas_copia(caseton);
    qdlog dlg = res_LeeDialogo(UNI_RECURSOS_UNIDIR, DCAS_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) {
        libera_copia();
        return NULL;
    }
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dcas_item);
    // dcas_item has no case for accept or cancel and never ends the dialog, so these two items are
    // left without it.
    dlg_SetFuncItem(item(dlg, IT_ACEPTAR), NULL);
    dlg_SetFuncItem(item(dlg, IT_CANCELAR), NULL);
    escribe_valores(dlg);
    pon_figura(dlg);
    muestra(dlg, IT_OCULTO_1, IT_OCULTO_2, FALSO);
    muestra(dlg, IT_VISIBLE, IT_VISIBLE, CIERTO);
    visibilidad(dlg);
    if (!modificable)
        for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) {
            const int16_t id = dlg_GetIdItem(it);
            const BYTE tipo = it->tipo;
            // Accept stays enabled in a view too, and accepting there hands back a copy just as in
            // an edit.
            if (id != IT_ACEPTAR && id != IT_CANCELAR &&
                (tipo == _EditText || tipo == _RadioBoton || tipo == _Boton || tipo == _CajaChequeo))
                dlg_HabilitaItem(it, FALSO);
        }
    dlg_SetFuncDib(dlg, dibuja_dialogo);
    return dlg;
}

caseton_t *dcas_termina_dialogo(qdlog dlg, BOOL aceptado)
{
    caseton_t *r = NULL;
    if (dlg != NULL && s_cas != NULL && aceptado) {
        caseton_t *c = s_cas;
        cas_asigna_descripcion(dlg_GetTextoItem(item(dlg, IT_DESCRIPCION)), c);
        // The count is stored in 8 signed bits, hence the limit of 127; a fraction is cut off, so
        // 2.9 gives 2.
        cas_asigna_num_piezas((int8_t)std::clamp((int)valor(dlg, IT_PIEZAS), 0, 127), c);
        double peso = valor(dlg, IT_PESO);
        // What is stored is the figure shown: a weight of 0.25 appears as 2.45 kN and comes back
        // as about 0.2497.
        if (UNIDADES_KN) peso /= KN_POR_T;
        cas_asigna_peso_propio(peso, c);
        cas_asigna_capa_compresion(valor(dlg, IT_CAPA) / 100., c);
        cas_asigna_canto(valor(dlg, IT_CANTO) / 100., c);
        for (int e = 0; e < 2; e++) {
            const char dir = e == 0 ? 'X' : 'Y';
            // The y values are stored even when the same data holds in both directions; igual_xy,
            // set below, records which case applies.
            cas_direccion_t *d = &c->datos[e];
            d->ancho_nervio = valor(dlg, de_eje(IT_NERVIO_X, e)) / 100.;
            d->entreeje = valor(dlg, de_eje(IT_ENTREEJE_X, e)) / 100.;
            for (int i = 1; i <= 4; i++) cas_asigna_recup_h(valor(dlg, (int16_t)(de_eje(IT_H1_X, e) - (i - 1))) / 100., i, dir, c);
            for (int i = 1; i <= 3; i++) cas_asigna_recup_v(valor(dlg, (int16_t)(de_eje(IT_V1_X, e) - (i - 1))) / 100., i, dir, c);
        }
        // Unlike the lengths, the volume is shown in its stored unit and is not divided by 100.
        cas_asigna_volumen(valor(dlg, IT_VOLUMEN), c);
        cas_asigna_tipo(marcado(dlg, IT_PERDIDO) ? 'P' : 'R', c);
        cas_asigna_igual_xy(marcado(dlg, IT_IGUAL) ? 1 : 0, c);
        r = c;
        // Ownership passes to the caller. Without this the libera_copia below would free the dome
        // being returned.
        s_cas = NULL;
    }
    // Freed only now, because the values above are read from its items.
    if (dlg != NULL) dlg_LiberaDlog(dlg);
    libera_copia();
    return r;
}

caseton_t *dcas_dialogo_caseton(const caseton_t *caseton, void *, int16_t modificable)
{
    qdlog dlg = dcas_prepara_dialogo(caseton, modificable);
    if (dlg == NULL) return NULL;
    const int16_t r = dlg_EjecutaDlog(dlg);
    return dcas_termina_dialogo(dlg, r == 1 ? CIERTO : FALSO);
}
