// dgcritdi.cpp - splitting and joining of the column pieces of a job (dgcritdi.h).
#include "dgcritdi.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "atrib.h"
#include "bucledlg.h"
#include "critdisp.h"
#include "dgcalc.h"
#include "dgedpl.h"
#include "dialogos.h"
#include "ep2menu.h"
#include "herram.h"
#include "obra.h"
#include "herrplan.h"
#include "primitiv.h"
#include "recurgen.h"
#include "veassert.h"

// Runs two modal dialogs of column criteria: how column pieces are split or joined, and the extra
// ties at head and foot. Each entry point copies the caller's values into module statics, hooks
// the item handlers and the sketch painter, and runs the dialog. The handlers check each entry
// against its range, put it in the statics and write the text back from them. The caller's
// variables are written after the dialog has closed with result 1, so a cancel leaves them as they
// were. The statics are shared, so one dialog of each kind can run at a time.
#define MODULO_FUENTE "dgcritdi.cpp (ENTPIL2)"

#define IT_MAXIMA 4
#define IT_CONEXION 7
#define IT_SIN_DIVIDIR 11
#define IT_DIVIDIR 12
#define IT_ESQUEMA 13

// Job of the running dialog, for fin, which gets no such argument; NULL outside
// dgcritdi_union_tramos.
static obra_t *s_obra;
// s_maxima_inicial keeps the length the dialog opened with, so that fin can tell whether the
// longest length changed.
static double s_maxima, s_maxima_inicial, s_conexion;

static void escribe(qdlog d, int16_t id, double v)
{
    char t[32];
    snprintf(t, sizeof t, "%5.2f", v);
    dlg_SetTextoItem(d, dlg_GetItem(d, id), t);
}

static int16_t item_longitud(qdlog d, qitem it, qevt)
{
    double v;
    if (dlg_GetIdItem(it) == IT_MAXIMA) {
        // v is used when the read succeeds; otherwise s_maxima stays and the write below puts the
        // old number back in the field.
        if (h_LeeValorItem(it, DGCRITDI_MAXIMA_MIN, DGCRITDI_MAXIMA_MAX, &v)) s_maxima = v;
        if (s_maxima < s_conexion) {
            s_conexion = s_maxima;
            escribe(d, IT_CONEXION, s_conexion);
        }
        escribe(d, IT_MAXIMA, s_maxima);
    } else {
        if (h_LeeValorItem(it, DGCRITDI_CONEXION_MIN, DGCRITDI_CONEXION_MAX, &v)) s_conexion = v;
        // Raising the joining length lifts the longest one with it, which fin then sees as a
        // changed longest length.
        if (s_maxima < s_conexion) {
            s_maxima = s_conexion;
            escribe(d, IT_MAXIMA, s_maxima);
        }
        escribe(d, IT_CONEXION, s_conexion);
    }
    return 1;
}

// OK with a new longest length drops the calculation, when the user agrees,
// and the columns' pieces, so that they are made again with the new length.
static int16_t fin(qdlog, int16_t resultado)
{
    // Comparing doubles exactly works here because s_maxima starts as a copy of s_maxima_inicial.
    // A changed joining length alone drops nothing, and neither does a call without a job.
    if (resultado != 1 || s_maxima == s_maxima_inicial || s_obra == NULL) return 1;
    // Returning 0 refuses the close. The question must come before the pieces are reset, or a
    // refusal would leave the job half changed.
    if (!dgcalc_confirma_y_borra(s_obra)) return 0;
    dgedpl_reinicia_tramos_pilares(s_obra);
    return 1;
}

// Two columns crossing two floors, a beam framing into the right face of
// the right one (a connection), the faces of the left one drawn double
// between the floors (proportions of the item).
static void dibuja_union(qdlog, qitem it)
{
    const rect16_t r = it->ritem;
    const int W = r.right - r.left, H = r.bottom - r.top;
    // The current colour is saved here and restored at the end, since the painter changes it.
    const int16_t tinta = gcolor_actual();
    d_RellenaRectangulo(15, r.left, r.top, (int16_t)W, (int16_t)H);
    // X and Y turn fractions of the item into pixels, so the sketch follows the item's size: f =
    // 0.5 in an item 200 wide gives left + 100.
    auto X = [&](double f) { return (int16_t)(r.left + f * W); };
    auto Y = [&](double f) { return (int16_t)(r.top + f * H); };
    gcolor(9);
    for (double x : {0.20, 0.30, 0.70, 0.80}) d_linea(X(x), Y(0.0), X(x), Y(1.0));
    for (double y : {0.10, 0.20, 0.80, 0.90}) d_linea(X(0.0), Y(y), X(1.0), Y(y));
    d_linea(X(0.80), Y(0.45), X(1.0), Y(0.45));
    d_linea(X(0.80), Y(0.55), X(1.0), Y(0.55));
    gcolor(12);
    // Two more lines inward from each face, at 1 and 2 pixels, thicken the left column between the
    // floors.
    for (int k = 1; k <= 2; k++) {
        d_linea((int16_t)(X(0.20) + k), Y(0.20), (int16_t)(X(0.20) + k), Y(0.80));
        d_linea((int16_t)(X(0.30) - k), Y(0.20), (int16_t)(X(0.30) - k), Y(0.80));
    }
    gcolor(tinta);
}

// Sets the statics before any handler can run, then lets item_longitud and fin work on them until
// the dialog closes.
int16_t dgcritdi_union_tramos(obra_t *obra, BOOL *dividir, double *maxima, double *conexion)
{
    ASERTO(dividir != NULL && maxima != NULL && conexion != NULL);
    if (dividir == NULL || maxima == NULL || conexion == NULL) return 0;
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGCRITDI_UNION, RES_IDIOMA_DEFECTO);
    if (d == NULL) return 0;
    s_obra = obra;
    s_maxima = s_maxima_inicial = *maxima;
    s_conexion = *conexion;
    dlg_MarcaRadioId(d, *dividir ? IT_DIVIDIR : IT_SIN_DIVIDIR);
    escribe(d, IT_MAXIMA, s_maxima);
    escribe(d, IT_CONEXION, s_conexion);
    dlg_SetFuncItem(dlg_GetItem(d, IT_MAXIMA), item_longitud);
    dlg_SetFuncItem(dlg_GetItem(d, IT_CONEXION), item_longitud);
    // The sketch doesn't depend on the entries, so no handler redraws it.
    dlg_SetDibujoUserItem(dlg_GetItem(d, IT_ESQUEMA), dibuja_union, FALSO);
    if (critdisp_observador() != NULL) dlg_SetFuncDlog(d, critdisp_observador());
    const int16_t r = dlg_EjecutaDlogFunc(d, fin);
    // The marked radio has to be read before dlg_LiberaDlog releases the dialog; on a cancel -1
    // stands in and is not used.
    const int16_t radio = r == 1 ? dlg_RadioMarcado(d, 0) : -1;
    dlg_LiberaDlog(d);
    s_obra = NULL;
    if (r != 1) return 0;
    *dividir = radio == IT_SIN_DIVIDIR ? 0 : 1;
    *maxima = s_maxima;
    *conexion = s_conexion;
    return 1;
}

/* ---------------------------------------------------------------- ties of columns */

#define ID_CJMEDCF 2
#define IT_CABEZA 3
#define IT_PIE 4
#define IT_SEP_CABEZA 11
#define IT_LONG_CABEZA 12
#define IT_SEP_PIE 17
#define IT_LONG_PIE 18
#define IT_DIBUJO 21

// Whole centimetres: spacing and length of the head, then of the foot.
static int s_sep_cabeza, s_long_cabeza, s_sep_pie, s_long_pie;

// Rounds to the nearest centimetre. Plain truncation would lose one where the product falls just
// short: 0.29 * 100. is slightly under 29 in binary and would give 28.
static int a_cm(double metros) { return (int)std::floor(metros * 100. + 0.5); }

static void escribe_cm(qdlog d, int16_t id, int valor, int ancho)
{
    char t[16];
    // The width comes from the ancho argument, so 7 in a width of 2 is padded with a blank on the
    // left.
    snprintf(t, sizeof t, "%*d", ancho, valor);
    dlg_SetTextoItem(d, dlg_GetItem(d, id), t);
}

// Brings the dialog in line with its check boxes, so the boxes must be marked before it is called.
// All four numbers are written from the statics, those of a hidden group too, so a length survives
// its box being cleared and marked again.
static void muestra_grupos(qdlog d)
{
    const BOOL cabeza = dlg_ItemMarcado(dlg_GetItem(d, IT_CABEZA));
    const BOOL pie = dlg_ItemMarcado(dlg_GetItem(d, IT_PIE));
    dlg_MuestraItems(d, 7, 12, cabeza);
    dlg_MuestraItems(d, 13, 18, pie);
    dlg_MuestraItems(d, 19, 20, cabeza || pie);
    escribe_cm(d, IT_SEP_CABEZA, s_sep_cabeza, 2);
    escribe_cm(d, IT_LONG_CABEZA, s_long_cabeza, 3);
    escribe_cm(d, IT_SEP_PIE, s_sep_pie, 2);
    escribe_cm(d, IT_LONG_PIE, s_long_pie, 3);
}

// Hiding and showing the item makes it paint again; dibuja_estribos then reads the boxes in their
// new state.
static void redibuja_esquema(qdlog d)
{
    qitem it = dlg_GetItem(d, IT_DIBUJO);
    dlg_OcultaItem(d, it);
    dlg_MuestraItem(d, it);
}

static int16_t item_casilla(qdlog d, qitem it, qevt)
{
    // The slab box governs no group of fields, so for it the sketch alone is refreshed.
    if (dlg_GetIdItem(it) != ID_CJMEDCF) muestra_grupos(d);
    redibuja_esquema(d);
    return 1;
}

// One handler for the four numbers: the item id picks both the static to change and the range to
// apply.
static int16_t item_cm(qdlog d, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    const bool separacion = id == IT_SEP_CABEZA || id == IT_SEP_PIE;
    // An id that is none of the first three falls to s_long_pie, so this handler must be hooked to
    // the four number fields alone.
    int *valor = id == IT_SEP_CABEZA ? &s_sep_cabeza : id == IT_LONG_CABEZA ? &s_long_cabeza
                 : id == IT_SEP_PIE  ? &s_sep_pie
                                     : &s_long_pie;
    const char *t = dlg_GetTextoItem(it);
    char *fin = NULL;
    const long v = t != NULL ? strtol(t, &fin, 10) : 0;
    // strtol leaves its end pointer at the start when it finds no digits, which tells an empty or
    // wordy entry from a typed 0. Text after the digits is ignored.
    const bool numero = t != NULL && fin != t;
    // A spacing of 12 or a length of 20 is refused and *valor stays. The range applies to entries,
    // not to the values the dialog opened with.
    if (numero && (separacion ? (v >= 5 && v <= 10) : (v >= 25 && v <= 100))) *valor = (int)v;
    escribe_cm(d, id, *valor, separacion ? 2 : 3);
    return 1;
}

// A column between two floor slabs with its bars and ties (proportions of the item).
static void dibuja_estribos(qdlog d, qitem it)
{
    const rect16_t r = it->ritem;
    const int W = r.right - r.left, H = r.bottom - r.top;
    const int16_t tinta = gcolor_actual();
    d_RellenaRectangulo(15, r.left, r.top, (int16_t)W, (int16_t)H);
    auto X = [&](double f) { return (int16_t)(r.left + f * W); };
    auto Y = [&](double f) { return (int16_t)(r.top + f * H); };
    const BOOL en_forjado = dlg_ItemMarcado(dlg_GetItem(d, ID_CJMEDCF));
    const BOOL cabeza = dlg_ItemMarcado(dlg_GetItem(d, IT_CABEZA));
    const BOOL pie = dlg_ItemMarcado(dlg_GetItem(d, IT_PIE));
    // the column and the two slabs
    gcolor(1);
    d_linea(X(0.4), Y(0.0), X(0.4), Y(1.0));
    d_linea(X(0.6), Y(0.0), X(0.6), Y(1.0));
    for (double s : {0.10, 0.18, 0.82, 0.90}) d_linea(X(0.0), Y(s), X(1.0), Y(s));
    // the bars, double lines, cranked over the lap above the lower slab
    gcolor(12);
    for (int k = 0; k < 2; k++) {
        d_linea((int16_t)(X(0.43) + k), Y(0.0), (int16_t)(X(0.43) + k), Y(0.82));
        d_linea((int16_t)(X(0.57) - k), Y(0.0), (int16_t)(X(0.57) - k), Y(0.82));
        d_linea((int16_t)(X(0.43) + 4 + k), (int16_t)(Y(0.82) - 5), (int16_t)(X(0.43) + 4 + k), Y(1.0));
        d_linea((int16_t)(X(0.57) - 4 - k), (int16_t)(Y(0.82) - 5), (int16_t)(X(0.57) - 4 - k), Y(1.0));
    }
    // the ties: every 8 pixels, every 4 in the reinforced zones
    const int zona = (int)(0.15 * H);
    // Upper and lower face of each slab as fractions of the height, matching the slab lines drawn
    // above.
    const double losas[2][2] = {{0.10, 0.18}, {0.82, 0.90}};
    gcolor(7);
    // Each pixel row is first classed by slab and zone, then gets a tie if it falls on the step.
    // With top 0 and H = 200, zona is 30 and the upper slab spans 20 to 36.
    for (int y = r.top + 2; y < r.bottom - 2; y++) {
        bool en_losa = false, en_zona = false;
        for (const auto &l : losas) {
            const int sup = Y(l[0]), inf = Y(l[1]);
            if (y >= sup && y <= inf) en_losa = true;
            if (pie && y < sup && y >= sup - zona) en_zona = true;   // the foot ends at the slab's upper face
            // With ties through the slab the head zone starts at the slab's upper face, otherwise
            // at its lower one: rows 21 to 50 against 37 to 66 in the example.
            const int desde = en_forjado ? sup : inf;
            if (cabeza && y > desde && y <= desde + zona) en_zona = true;
        }
        // Inside a slab, ties appear at the wide step when they pass through it without head
        // reinforcement, or at the close step where the head zone covers it.
        if (en_losa && !(en_forjado && !cabeza) && !en_zona) continue;
        const int paso = en_zona ? 4 : 8;
        // Rows count from the top of the item in both cases, so the close ties fall on the wide
        // grid and halfway between.
        if ((y - r.top) % paso == 0) d_linea(X(0.43), (int16_t)y, X(0.57), (int16_t)y);
    }
    if (cabeza) {
        d_TextoAlineado(X(0.65), (int16_t)(Y(0.18) + zona / 2), 4, "L2", NULL, NULL);
        d_TextoAlineado(X(0.35), (int16_t)(Y(0.18) + zona / 2), 6, "S2", NULL, NULL);
        d_linea(X(0.63), Y(0.18), X(0.63), (int16_t)(Y(0.18) + zona));
    }
    if (pie) {
        d_TextoAlineado(X(0.65), (int16_t)(Y(0.82) - zona / 2), 4, "L1", NULL, NULL);
        d_TextoAlineado(X(0.35), (int16_t)(Y(0.82) - zona / 2), 6, "S1", NULL, NULL);
        d_linea(X(0.63), (int16_t)(Y(0.82) - zona), X(0.63), Y(0.82));
    }
    gcolor(tinta);
}

// Converts the metres to centimetres, runs the dialog on the statics and converts back on
// acceptance. The lengths of an unmarked group are written back too, with the values they last
// had.
int16_t dgcritdi_refuerzo_estribos(BOOL *en_forjado, BOOL *cabeza, double *long_cabeza, double *sep_cabeza, BOOL *pie,
                                   double *long_pie, double *sep_pie)
{
    ASERTO(en_forjado != NULL && cabeza != NULL && long_cabeza != NULL && sep_cabeza != NULL && pie != NULL &&
           long_pie != NULL && sep_pie != NULL);
    if (en_forjado == NULL || cabeza == NULL || long_cabeza == NULL || sep_cabeza == NULL || pie == NULL ||
        long_pie == NULL || sep_pie == NULL)
        return 0;
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGCRITDI_ESTRIBOS, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    s_sep_cabeza = a_cm(*sep_cabeza);
    s_long_cabeza = a_cm(*long_cabeza);
    s_sep_pie = a_cm(*sep_pie);
    s_long_pie = a_cm(*long_pie);
    dlg_MarcaItem(dlg_GetItem(d, ID_CJMEDCF), *en_forjado ? CIERTO : FALSO);
    dlg_MarcaItem(dlg_GetItem(d, IT_CABEZA), *cabeza ? CIERTO : FALSO);
    dlg_MarcaItem(dlg_GetItem(d, IT_PIE), *pie ? CIERTO : FALSO);
    for (int16_t id : {ID_CJMEDCF, IT_CABEZA, IT_PIE}) dlg_SetFuncItem(dlg_GetItem(d, id), item_casilla);
    for (int16_t id : {IT_SEP_CABEZA, IT_LONG_CABEZA, IT_SEP_PIE, IT_LONG_PIE}) dlg_SetFuncItem(dlg_GetItem(d, id), item_cm);
    dlg_SetDibujoUserItem(dlg_GetItem(d, IT_DIBUJO), dibuja_estribos, FALSO);
    // Must follow the marking of the boxes above, because it reads them to decide which groups to
    // show.
    muestra_grupos(d);
    if (critdisp_observador() != NULL) dlg_SetFuncDlog(d, critdisp_observador());
    const int16_t r = dlg_EjecutaDlog(d);
    // The boxes keep their state in the dialog and not in statics, so they are read before the
    // dialog is released.
    const BOOL f = dlg_ItemMarcado(dlg_GetItem(d, ID_CJMEDCF)), c = dlg_ItemMarcado(dlg_GetItem(d, IT_CABEZA)),
               p = dlg_ItemMarcado(dlg_GetItem(d, IT_PIE));
    dlg_LiberaDlog(d);
    if (r != 1) return 0;
    *en_forjado = f ? 1 : 0;
    *cabeza = c ? 1 : 0;
    *pie = p ? 1 : 0;
    *sep_cabeza = s_sep_cabeza / 100.;
    *long_cabeza = s_long_cabeza / 100.;
    *sep_pie = s_sep_pie / 100.;
    *long_pie = s_long_pie / 100.;
    return 1;
}
