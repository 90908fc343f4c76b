// dgeqdiam.cpp - ranges of the equivalent-diameter dialog (dgeqdiam.h).
#include "dgeqdiam.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "atrib.h"
#include "bucledlg.h"
#include "diamequi.h"
#include "dibcond.h"
#include "ep2menu.h"
#include "herram.h"
#include "herrplan.h"
#include "primitiv.h"
#include "recurgen.h"
#include "veassert.h"

// Lets the user change the sides of a rectangular duct along the curve of equal equivalent
// diameter, by typing a side or by pointing at a graph. dgeqdiam_edita_lados first gets the
// allowed ranges, then creates and runs the dialog, and copies the sides out on acceptance. The
// static s_e holds the starting sides, which fix the curve, the current sides, the ranges and the
// mapping from metres to pixels that drawing and pointer events share. A change of sides goes
// through cambia, which refreshes the texts and the graph together.
#define PASO 0.01
#define PRECISION 1e-6

// Finds the widths and heights the user may choose for the starting sides a by b. It returns FALSO
// with *r unwritten when there is nothing to offer, also when both sides already equal lado.
BOOL dgeqdiam_rangos(const opc_conductos_t *opc, double a, double b, dgeqdiam_rangos_t *r)
{
    const double lado = opc->valor[5], rel = opc->valor[6];
    if (!(lado > 0.0) || !(rel >= 1.0)) return FALSO;   // the ranges would mean nothing
    if (std::fabs(a - lado) < PRECISION && std::fabs(b - lado) < PRECISION) return FALSO;
    r->x_min = r->y_min = lado;
    // First limits, from the ratio applied to the starting sides: with a 0.40, b 0.30 and rel 4,
    // x_max starts at 1.20 and y_max at 1.60.
    r->x_max = b * rel;
    r->y_max = a * rel;
    // With rel >= 1 the side where the ratio first holds is at most the
    // square of the same De, itself at most the longer side: a sure bound.
    const double lejos = std::fmax(a, b) + PASO;
    // Raises the smallest width by 1 cm at a time while the height that goes with it is more than
    // rel times as large. The heights met on the way belong to rejected widths, so y_max comes
    // down to the lowest of them. The bound lejos ends the loop even if the ratio never comes to
    // hold.
    for (;;) {
        const double h = diamequi_lado(b, a, r->x_min);
        if (!(h > rel * r->x_min) || r->x_min + PASO > lejos) break;
        if (h < r->y_max) r->y_max = h;
        r->x_min += PASO;
    }
    // The same search with the sides exchanged: it raises y_min and lowers x_max.
    for (;;) {
        const double w = diamequi_lado(a, b, r->y_min);
        if (!(w > rel * r->y_min) || r->y_min + PASO > lejos) break;
        if (w < r->x_max) r->x_max = w;
        r->y_min += PASO;
    }
    while (diamequi_lado(b, a, r->x_max) < r->y_min && r->x_max - PASO >= a - PRECISION) r->x_max -= PASO;
    while (diamequi_lado(a, b, r->y_max) < r->x_min && r->y_max - PASO >= b - PRECISION) r->y_max -= PASO;
    // the starting sides always lie inside their ranges, whatever the searches gave
    if (r->x_max < a) r->x_max = a;
    if (r->y_max < b) r->y_max = b;
    return CIERTO;
}

// Moves a free point onto the curve. Both sides are rounded to 1 cm and then limited to their
// ranges, so the range wins over the grid. The larger side is kept and the other computed from it:
// 0.473 by 0.318 becomes 0.47 by 0.32, then the height is worked out again from 0.47.
void dgeqdiam_ajusta_punto(const dgeqdiam_rangos_t *r, double a, double b, double *x, double *y)
{
    *x = std::fmin(std::fmax(std::round(*x / PASO) * PASO, r->x_min), r->x_max);
    *y = std::fmin(std::fmax(std::round(*y / PASO) * PASO, r->y_min), r->y_max);
    if (*y > *x) *x = diamequi_lado(a, b, *y);
    else *y = diamequi_lado(b, a, *x);
}

/* ---------------------------------------------------------------- the dialog */

#define MODULO_FUENTE "dgeqdiam.cpp (ENTPIL2)"

#define IT_A0 2
#define IT_B0 4
#define IT_DE0 6
#define IT_A 8
#define IT_B 9
#define IT_DE 10

static struct {
    // Not changed while the dialog is open: the curve is always computed from these.
    double a, b;     // the starting sides
    double x, y;     // the current sides
    dgeqdiam_rangos_t r;
    // Set by ventana; pointer positions are turned back into metres with it, so it must match what
    // is on screen.
    dibcond_ventana_t v;
    BOOL seguido;    // the temporary marker is on the graph
    // Kept because drawing the marker again at exactly these sides is what puts it out.
    double tx, ty;   // its sides
} s_e;
static dlg_func_t s_observador = NULL;

void dgeqdiam_pon_observador(dlg_func_t func) { s_observador = func; }

// Valid once dgeqdiam_crea_dialogo has set the mapping.
void dgeqdiam_pixel(double x, double y, int16_t *px, int16_t *py) { dibcond_a_pixel(&s_e.v, x, y, px, py); }

static void muestra_actuales(qdlog d)
{
    h_SetValorItem(d, dlg_GetItem(d, IT_A), s_e.x, 2);
    h_SetValorItem(d, dlg_GetItem(d, IT_B), s_e.y, 2);
    h_SetValorItem(d, dlg_GetItem(d, IT_DE), diamequi_diametro(s_e.x, s_e.y), 2);
}

// The world window of the graph: the ranges mapped on the item.
static void ventana(qitem it)
{
    dibcond_pon_ventana(&it->ritem, s_e.r.x_min, s_e.r.y_min, s_e.r.x_max, s_e.r.y_max, &s_e.v);
}

// Drawn in XOR mode, so a second call with the same sides and colour restores the pixels
// underneath. Two lines run from the axes to the point.
static void marcador(double x, double y, int16_t color)
{
    gguardar();
    gmodo_xor();
    gcolor(color);
    dibcond_linea(&s_e.v, s_e.r.x_min, y, x, y);
    dibcond_linea(&s_e.v, x, s_e.r.y_min, x, y);
    gmodo_normal();
    greponer();
}

// The 0 marks the side to be worked out. Starting from s_e.a and s_e.b, and not from the current
// sides, keeps rounding from building up over successive edits.
static double alto_de(double ancho)
{
    double x = ancho, h = 0.0;
    diamequi_completa(s_e.a, s_e.b, &x, &h);
    return h;
}

static double ancho_de(double alto)
{
    double x = 0.0, h = alto;
    diamequi_completa(s_e.a, s_e.b, &x, &h);
    return x;
}

static void dgeqdiam_dibuja_grafica(qdlog d, qitem it)
{
    ASERTO_TEXTO(it->id == USR_GRAFICA, "it->id == USR_GRAFICA");
    ventana(it);
    gguardar();
    dibcond_prepara_item(d, it, 1, &s_e.v);
    gcolor(7);
    dibcond_linea(&s_e.v, s_e.r.x_min, s_e.r.y_min, s_e.r.x_max, s_e.r.y_min);
    dibcond_linea(&s_e.v, s_e.r.x_min, s_e.r.y_min, s_e.r.x_min, s_e.r.y_max);
    gcolor(1);
    double px = s_e.a, py = s_e.b;
    // Half of the curve, from the starting point towards wider sections in 1 cm steps. The 1e-9
    // lets the last step land on x_max despite floating-point error, and the count bounds the
    // loop.
    for (int i = 1; s_e.a + 0.01 * i <= s_e.r.x_max + 1e-9 && i < 100000; i++) {
        const double x = s_e.a + 0.01 * i, y = alto_de(x);
        dibcond_linea(&s_e.v, px, py, x, y);
        px = x, py = y;
    }
    // Closes the stretch shorter than a step: from 0.40 to an x_max of 0.455 the loop stops at
    // 0.45 and this line draws the rest.
    if (px < s_e.r.x_max) dibcond_linea(&s_e.v, px, py, s_e.r.x_max, alto_de(s_e.r.x_max));
    px = s_e.a, py = s_e.b;
    // The other half goes back to the starting point and steps the height, the side that grows in
    // this direction.
    for (int i = 1; s_e.b + 0.01 * i <= s_e.r.y_max + 1e-9 && i < 100000; i++) {
        const double y = s_e.b + 0.01 * i, x = ancho_de(y);
        dibcond_linea(&s_e.v, px, py, x, y);
        px = x, py = y;
    }
    if (py < s_e.r.y_max) dibcond_linea(&s_e.v, px, py, ancho_de(s_e.r.y_max), s_e.r.y_max);
    greponer();
    // Drawn last, because XOR works on the pixels already there: the curve must be in place first.
    marcador(s_e.x, s_e.y, 2);
    s_e.seguido = FALSO;   // the graph drawn afresh holds no temporary marker
}

// The temporary marker drawn (or, drawn again, put out) on the graph at
// event time.
static void marca_temporal(qdlog d, double x, double y)
{
    plat_hwnd_t antes;
    plat_dc_t *dc;
    // Events arrive outside the drawing of the dialog, so its window is made the current output
    // and the former one put back afterwards; the two calls must stay paired.
    bucle_ActivaVentana(d->hdlg, NULL, &antes, &dc);
    marcador(x, y, 4);
    bucle_RestauraVentana(d->hdlg, NULL, antes, dc);
}

static void quita_temporal(qdlog d)
{
    // Without the flag, a call with no marker on the graph would draw one instead of removing it.
    if (s_e.seguido) marca_temporal(d, s_e.tx, s_e.ty);
    s_e.seguido = FALSO;
}

// The adjusted point under an event's pointer.
static void punto_evento(qevt e, double *x, double *y)
{
    uint32_t pos;
    evt_GetPosicion(e, &pos);
    // The position packs x in the low half and y in the high half. The casts keep the sign: a low
    // half of 0xFFFF is -1, not 65535. In the conversion y is subtracted, as pixels grow downwards
    // and heights upwards.
    const double px = (int16_t)(pos & 0xFFFF), py = (int16_t)(pos >> 16);
    *x = s_e.v.ox + (px - s_e.v.bx) / s_e.v.escala;
    *y = s_e.v.oy - (py - s_e.v.by) / s_e.v.escala;
    dgeqdiam_ajusta_punto(&s_e.r, s_e.a, s_e.b, x, y);
}

static void cambia(qdlog d, double x, double y)
{
    // The new sides must be stored first, since both the texts and the graph are produced from
    // s_e.
    s_e.x = x, s_e.y = y;
    muestra_actuales(d);
    dlg_RedibujaItem(d, dlg_GetItem(d, USR_GRAFICA));
}

static int16_t dgeqdiam_item(qdlog d, qitem it, qevt e)
{
    double v;
    switch (it->id) {
    case IT_A:
        // The typed width is kept as it is, without rounding to 1 cm, and the height follows from
        // the curve. A rejected text is replaced by the current side.
        if (h_LeeValorItem(it, s_e.r.x_min, s_e.r.x_max, &v)) cambia(d, v, alto_de(v));
        else muestra_actuales(d);
        break;
    case IT_B:
        if (h_LeeValorItem(it, s_e.r.y_min, s_e.r.y_max, &v)) cambia(d, ancho_de(v), v);
        else muestra_actuales(d);
        break;
    case USR_GRAFICA: {
        // The scale test guards the division in punto_evento.
        if (e == NULL || !evt_EsRaton(e) || !(s_e.v.escala > 0.0)) break;
        double x, y;
        punto_evento(e, &x, &y);
        if (!evt_EsClic(e)) {
            // the pointer over the graph: the temporary marker follows it
            if (s_e.seguido && std::fabs(x - s_e.tx) <= 1e-6 && std::fabs(y - s_e.ty) <= 1e-6) break;
            // The old marker has to go before tx and ty are overwritten, or it could no longer be
            // put out.
            quita_temporal(d);
            s_e.tx = x, s_e.ty = y;
            marca_temporal(d, x, y);
            s_e.seguido = CIERTO;
            break;
        }
        quita_temporal(d);
        // A click on the point already chosen skips the redraw; the marker of the current sides is
        // still on the graph.
        if (std::fabs(x - s_e.x) > 1e-6 || std::fabs(y - s_e.y) > 1e-6) cambia(d, x, y);
        break;
    }
    default: break;
    }
    return 1;
}

// A side typed and not committed when the dialog is accepted (its text is
// not the current side as shown): taken as an edit of its item would.
static void toma_pendientes(qdlog d)
{
    for (int16_t id : {IT_A, IT_B}) {
        char visto[H_MAX_VALOR + 1];
        h_FormateaValor(visto, id == IT_A ? s_e.x : s_e.y, 2);
        const char *t = dlg_GetTextoItem(dlg_GetItem(d, id));
        if (t == NULL || std::strcmp(t, visto) == 0) continue;
        // Only one side is taken, the width if both were typed: the edit computes the other side
        // and rewrites both texts. The NULL event is harmless here, as the two edit items do not
        // look at it.
        dgeqdiam_item(d, dlg_GetItem(d, id), NULL);
        return;
    }
}

qdlog dgeqdiam_crea_dialogo(double a, double b, const dgeqdiam_rangos_t *r)
{
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGEQDIAM_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(d != NULL, "dlg != NULL");
    if (d == NULL) return NULL;
    // The current sides start as exact copies, so accepting without an edit returns the caller's
    // values at full precision.
    s_e.a = s_e.x = a;
    s_e.b = s_e.y = b;
    s_e.r = *r;
    s_e.seguido = FALSO;
    h_SetValorItem(d, dlg_GetItem(d, IT_A0), a, 2);
    h_SetValorItem(d, dlg_GetItem(d, IT_B0), b, 2);
    h_SetValorItem(d, dlg_GetItem(d, IT_DE0), diamequi_diametro(a, b), 2);
    muestra_actuales(d);
    dlg_SetFuncItem(dlg_GetItem(d, IT_A), dgeqdiam_item);
    dlg_SetFuncItem(dlg_GetItem(d, IT_B), dgeqdiam_item);
    qitem g = dlg_GetItem(d, USR_GRAFICA);
    dlg_SetDibujoUserItem(g, dgeqdiam_dibuja_grafica, CIERTO);
    dlg_SetFuncItem(g, dgeqdiam_item);
    // Sets the mapping before the first drawing, so that dgeqdiam_pixel can be used as soon as the
    // dialog exists.
    ventana(g);
    return d;
}

int16_t dgeqdiam_edita_lados(const opc_conductos_t *opc, double *a, double *b)
{
    ASERTO_PUNTERO(opc);
    if (opc == NULL || a == NULL || b == NULL) return 0;
    dgeqdiam_rangos_t r;
    // When no ranges can be given the dialog does not open, and the result is the same 0 as for a
    // cancel.
    if (!dgeqdiam_rangos(opc, *a, *b, &r)) return 0;
    qdlog d = dgeqdiam_crea_dialogo(*a, *b, &r);
    if (d == NULL) return 0;
    if (s_observador != NULL) dlg_SetFuncDlog(d, s_observador);
    const int16_t res = dlg_EjecutaDlog(d);
    // Must come before the release, since it reads the items. The sides themselves live in s_e and
    // can be copied out afterwards.
    if (res == 1) toma_pendientes(d);
    dlg_LiberaDlog(d);
    if (res != 1) return 0;
    *a = s_e.x;
    *b = s_e.y;
    return 1;
}
