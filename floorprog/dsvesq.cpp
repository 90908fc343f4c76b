// dsvesq.cpp - the cross-section scheme of the beam type dialog (dsvesq.h).
#define MODULO_FUENTE "dsvesq (UNIDIR)"

#include "dsvesq.h"

#include <algorithm>
#include <cmath>

#include "escalas.h"
#include "obra.h"
#include "obramat.h"
#include "pretobra.h"
#include "vcota.h"
#include "veassert.h"
#include "vobjdib.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

#define MARGEN_COTA 0.02     // a dimension line's distance from the section
// Added to MARGEN_COTA for the drop's dimension, which then stands 0.07 from the section, still
// inside the 0.1 that MARGEN_VISTA leaves around the view.
#define PASO_COTA_DESNIVEL 0.05
#define MARGEN_VISTA 0.1
#define PASO_RAYADO 0.01     // ticks of a hatched line
#define COLOR_SECCION_RELLENO 1
#define COLOR_REFERENCIA 4
#define COLOR_TACON 7
#define COLOR_COTA 1
#define COLOR_COTA_EDITADA 4

// Rounds to 0.01 with halves away from zero: half of a 0.25 width is 0.125, which becomes 0.13.
static double centesimas(double v) { return std::round(v * 100) / 100; }

/* ---------------------------------------------------------------- the values drawn */

// Fill pattern and reference kind of each entry of the catalogue.
static const int16_t m_DatosDelDibujoViga[MAX_TIPO_VIGAS][2] = {
    {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 4}, {1, 4}, {2, 6}, {2, 6}, {2, 2}, {2, 2},
    {1, 2}, {3, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 5}, {0, 3}, {0, 3}, {0, 3}, {0, 3},
    {0, 1}, {0, 1}, {0, 1}, {4, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 0}, {1, 1},
};

void dsv_dibujo_entrada(int16_t entrada, int16_t *relleno, int16_t *referencia)
{
    // An entry outside the catalogue falls back to entry 0, so the table is not read out of
    // bounds. Either result pointer may be NULL when the caller wants just the other value.
    const int16_t i = entrada >= 0 && entrada < MAX_TIPO_VIGAS ? entrada : 0;
    if (relleno != NULL) *relleno = m_DatosDelDibujoViga[i][0];
    if (referencia != NULL) *referencia = m_DatosDelDibujoViga[i][1];
}

// The family of a prestressed record, in metres (zero when it has none).
static void familia(const datosSeccionViga *sec, const obra_t *obra, double *alma, double *tacon, double *descuelgue,
                    double *sep)
{
    *alma = *tacon = *descuelgue = *sep = 0;
    // The family index counts from 1. An index of 0 or above the job's count leaves the four
    // results at zero, and dsv_esquema then works with those zeros.
    const uint16_t f = sec->indiceVigaPretensada;
    if (obra == NULL || f < 1 || f > pretobra_num_familias(obra)) return;
    uint16_t a = 0, t = 0, d = 0, s = 0;
    pretobra_dimensiones_familia(f, &a, &t, &d, &s, obra);
    *alma = a / 1000.0;
    *tacon = t / 1000.0;
    *descuelgue = d / 1000.0;
    *sep = s / 1000.0;
}

// Turns a record into the geometry that the dimension, limit and drawing functions share, in
// metres with x = 0 at the left end and y = 0 at the bottom. Values the record leaves at zero get
// substitutes here, so the scheme can show sizes that sec does not hold; sec itself is not
// changed.
void dsv_esquema(const datosSeccionViga *sec, int16_t entrada, const obra_t *obra, dsv_esquema_t *e)
{
    ASERTO(sec != NULL && e != NULL);
    if (sec == NULL || e == NULL) return;
    *e = dsv_esquema_t{};
    const dsv_entrada_t *en = dsv_entrada(entrada);
    const int tipo = sec->tipoViga;
    e->tipo = tipo;
    e->arriba = en->alasArriba;
    e->cotas = en->cotas;
    dsv_dibujo_entrada(entrada, &e->relleno, &e->referencia);
    double descuelgue = 0;
    familia(sec, obra, &e->alma, &e->tacon, &descuelgue, &e->sep);
    const double hBov = obra != NULL ? obra_altura_bovedilla_rebajada(obra) : 0;
    const double aBov = obra != NULL ? obra_ancho_bovedilla_rebajada(obra) : 0;
    const BOOL enBovedilla = tipo == VPLANA_BOVEDILLA || tipo == VCELOSIA;
    const BOOL alaPropia = tipo == VT_CANTOF || tipo == VT_INV_CANTOF || tipo == VCAB_COLABORANTE;
    // A flange is drawn when the catalogue entry allows it and the record also has it.
    const BOOL izq = en->alaIzq && sec->hayAlaIzq, der = en->alaDer && sec->hayAlaDer;

    // The record's width wins. Without one, a prestressed beam takes its web plus the separation
    // on both sides, so a web of 0.12 and a separation of 0.03 give 0.18; other types take 0.3.
    e->W = sec->ancho != 0 ? sec->ancho : tipo == VPRETENSADA ? e->alma + 2 * e->sep : 0.3;
    // The depth first (a prestressed one from its family), the flange
    // depth from it, then a substituted depth takes the flanges too.
    double D = sec->canto;
    // The 0.1 added here comes back as the flange depth below: with a block height of 0.20 and a
    // family drop of 0.05, D is 0.35 and F is 0.35 - 0.05 - 0.20 = 0.10.
    if (D == 0) D = tipo == VPRETENSADA ? hBov + descuelgue + 0.1 : 0.3;
    double F = 0;
    if (sec->hayAlaIzq || sec->hayAlaDer) {
        // The record's flange depth comes first, then a substitute by type. A type outside these
        // groups keeps F at 0 and so loses its flanges further down.
        if (sec->cantoAla != 0) F = sec->cantoAla;
        else if (enBovedilla) F = hBov;
        else if (tipo == VPRETENSADA) F = D - descuelgue - hBov;
        else if (alaPropia) F = centesimas(D / 2);
    }
    // A flanged VT_CANTOF with no depths given has D = 0.3 and F = 0.15, and ends with D = 0.45.
    // The prestressed type is left out because its substituted depth already contains the flange.
    if (sec->canto == 0 && tipo != VPRETENSADA) D += F;
    e->D = D;
    e->F = F;
    // Width of one flange: zero when not drawn, else the record's value, else the block width or
    // half the web width according to the type. A result of zero means no flange on that side.
    auto ala = [&](BOOL dibujada, double ancho) {
        if (!dibujada) return 0.0;
        if (ancho != 0) return ancho;
        if (enBovedilla || tipo == VPRETENSADA) return aBov;
        if (alaPropia) return centesimas(e->W / 2);
        return 0.0;
    };
    e->L = ala(izq, sec->alaIzq);
    e->R = ala(der, sec->alaDer);
    // A flange needs its width, a depth and a web left beside it.
    if (!(F > 0 && D > F)) e->L = e->R = 0;
    // F is cleared with the flanges because the drawing functions test F alone to tell whether
    // there is a flange band.
    if (e->L == 0 && e->R == 0) e->F = 0;
    // The offset g of a prestressed beam comes from its family, while the flag on the next line
    // looks at the record's own drop. Dimension 6 therefore appears only when the record has a
    // drop, whatever g is.
    e->g = tipo == VPRETENSADA ? descuelgue : sec->desnivel;
    e->desnivel = sec->desnivel != 0;
    // Kept before any substitution, so that simbolos can tell a depth given in the record from a
    // default one.
    e->cantoRegistro = sec->canto;

    const BOOL alas = e->L > 0 || e->R > 0;
    // Kind 2 places its lines at the two faces of the flange. With F at 0 both would fall at the
    // same height, so kind 4, which works from D, takes its place.
    if (e->referencia == 2 && !alas) e->referencia = 4;
    const double g = e->g;
    // Sets the heights of the two reference lines. In most kinds a positive g lowers both: kind 1
    // with D = 0.5 and g = 0.1 gives 0.4 and -0.1. Kind 3 instead keeps y1 at the top and puts y2
    // at height g.
    switch (e->referencia) {
    case 1: e->y1 = D - g, e->y2 = -g; break;
    case 2:
        if (e->arriba) e->y1 = D - g, e->y2 = D - e->F - g;
        else e->y1 = e->F - g, e->y2 = -g;
        break;
    case 3: e->y1 = D, e->y2 = g; break;
    case 4:
        if (e->arriba) e->y1 = D - g, e->y2 = 0.3 * D - g;
        else e->y1 = -g, e->y2 = 0.7 * D - g;
        break;
    case 5: e->y1 = D - g, e->y2 = D - 0.3 - g; break;
    case 6:
        if (e->arriba) e->y1 = D - g, e->y2 = D - 0.7 * e->F - g;
        else e->y1 = 0.7 * e->F - g, e->y2 = -g;
        break;
    default: break;
    }
}

/* ---------------------------------------------------------------- dimensions and view */

BOOL dsv_cota_esquema(const dsv_esquema_t *e, int n, double *x1, double *y1, double *x2, double *y2, int16_t *lado)
{
    // On FALSO the output coordinates and lado are left unwritten, so callers must test the result
    // before using them.
    if (e == NULL) return FALSO;
    const cotas_dibujo_t &c = e->cotas;
    const double L = e->L, W = e->W, R = e->R, D = e->D, F = e->F, T = L + W + R;
    const BOOL alas = L > 0 || R > 0;
    BOOL arriba = FALSO, izquierda = FALSO, vertical = FALSO;
    double a = 0, b = 0, p = 0;   // from a to b at p
    switch (n) {
    case 1:
        if (!c.cotaAncho) return FALSO;
        arriba = c.anchoArriba, a = L, b = L + W, p = arriba ? D + MARGEN_COTA : -MARGEN_COTA;
        break;
    case 2:
        if (!c.cotaCanto) return FALSO;
        vertical = CIERTO, izquierda = !c.cantoDerecha, a = 0, b = D;
        p = c.cantoDerecha ? T + MARGEN_COTA : -MARGEN_COTA;
        break;
    case 3:
        if (!c.cotaCantoAla || !alas) return FALSO;
        vertical = CIERTO, izquierda = !c.cantoAlaDerecha;
        p = c.cantoAlaDerecha ? T + MARGEN_COTA : -MARGEN_COTA;
        // The flange depth is measured in the upper or lower band as the catalogue entry says:
        // with D = 0.5 and F = 0.15, from 0.35 to 0.5 or from 0 to 0.15.
        a = c.cantoAlaArriba ? D - F : 0, b = c.cantoAlaArriba ? D : F;
        break;
    case 4:
        if (!c.cotaAlaIzq || L <= 0) return FALSO;
        arriba = c.alaIzqArriba, a = 0, b = L, p = arriba ? D + MARGEN_COTA : -MARGEN_COTA;
        break;
    case 5:
        if (!c.cotaAlaDer || R <= 0) return FALSO;
        arriba = c.alaDerArriba, a = L + W, b = T, p = arriba ? D + MARGEN_COTA : -MARGEN_COTA;
        break;
    case 6: {
        if (!e->desnivel) return FALSO;
        vertical = CIERTO;
        // On the side away from the depth dimension, clear of a flange one.
        int16_t l = 0;
        double q[4];
        // Only the two results matter here; q and l are scratch. The recursion stops at this level
        // because dimensions 4 and 5 do not ask for another one.
        const BOOL otraDer = dsv_cota_esquema(e, 5, &q[0], &q[1], &q[2], &q[3], &l);
        const BOOL otraIzq = dsv_cota_esquema(e, 4, &q[0], &q[1], &q[2], &q[3], &l);
        if (c.cantoDerecha) izquierda = CIERTO, p = -MARGEN_COTA - (otraDer ? PASO_COTA_DESNIVEL : 0);
        else p = T + MARGEN_COTA + (otraIzq ? PASO_COTA_DESNIVEL : 0);
        // Spans the drop at the top or at the bottom of the section: with D = 0.5 and g = 0.1,
        // from 0.4 to 0.5 or from -0.1 to 0.
        a = e->arriba ? D - e->g : -e->g, b = e->arriba ? D : 0;
        break;
    }
    default: return FALSO;
    }
    if (vertical) *x1 = *x2 = p, *y1 = a, *y2 = b;
    else *y1 = *y2 = p, *x1 = a, *x2 = b;
    // lado is 1 for a line left of or above the section and 0 for one right of or below it.
    if (lado != NULL) *lado = (int16_t)((vertical ? izquierda : arriba) ? 1 : 0);
    return CIERTO;
}

static double dist_segmento(double x, double y, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
    // Projects the point on the line as a fraction of its length; the clamp makes a point beyond
    // an end measure to that end. For (2, 1) and the segment (0, 0)-(1, 0), t goes from 2 to 1 and
    // the distance is about 1.41. A segment of no length is treated as its first point.
    double t = l2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

// Returns the number of the nearest dimension, or 0 when the scheme has none. There is no distance
// limit, so a far click still picks one, and on a tie the lower number stays.
int dsv_cota_cercana(const dsv_esquema_t *e, double x, double y)
{
    int elegida = 0;
    double mejor = 0;
    for (int n = 1; n <= 6; n++) {
        double x1, y1, x2, y2;
        if (!dsv_cota_esquema(e, n, &x1, &y1, &x2, &y2, NULL)) continue;
        const double d = dist_segmento(x, y, x1, y1, x2, y2);
        if (elegida == 0 || d < mejor) elegida = n, mejor = d;
    }
    return elegida;
}

void dsv_limites_esquema(const dsv_esquema_t *e, double *xmin, double *ymin, double *xmax, double *ymax)
{
    // A shallow or zero depth still gets a view 0.3 high. Reference lines may lie outside the
    // section, so they widen the range: D = 0.5 with lines at 0.4 and -0.1 gives y from -0.2 to
    // 0.6 with the margins.
    double y0 = 0, y1 = std::max(e->D, 0.3);
    if (e->referencia != 0) {
        y0 = std::min({y0, e->y1, e->y2});
        y1 = std::max({y1, e->y1, e->y2});
    }
    *xmin = -MARGEN_VISTA;
    *xmax = e->L + e->W + e->R + MARGEN_VISTA;
    *ymin = y0 - MARGEN_VISTA;
    *ymax = y1 + MARGEN_VISTA;
}

/* ---------------------------------------------------------------- drawing */

// The line and its ticks: one every 0.01 from 0.01 on and one at its end,
// each back along the line by 0.01 and 0.01 to its right.
static void linea_rayada(vplan_salida_t *s, double x1, double y1, double x2, double y2)
{
    vplan_linea(s, x1, y1, x2, y2);
    const double l = std::hypot(x2 - x1, y2 - y1);
    // A line of no length has no direction, and the divisions below would be by zero.
    if (l <= 0) return;
    const double ux = (x2 - x1) / l, uy = (y2 - y1) / l;   // along; the right is (uy, -ux)
    auto marca = [&](double t) {
        const double px = x1 + t * ux, py = y1 + t * uy;
        vplan_linea(s, px, py, px - PASO_RAYADO * ux + PASO_RAYADO * uy, py - PASO_RAYADO * uy - PASO_RAYADO * ux);
    };
    // The small tolerance keeps rounding from putting a loop tick on the end, where the last call
    // draws its own: a length of 0.03 gives ticks at 0.01, 0.02 and 0.03.
    for (int i = 1; i * PASO_RAYADO < l - 1e-9; i++) marca(i * PASO_RAYADO);
    marca(l);
}

static void contorno(vplan_salida_t *s, const dsv_esquema_t *e)
{
    const double L = e->L, W = e->W, R = e->R, D = e->D, F = e->F, T = L + W + R;
    const double hAlma = (L > 0 || R > 0) ? D - F : D;
    // Without a positive width and web depth there is no outline to walk, as with a prestressed
    // beam that has neither a width nor a family.
    if (!(W > 0) || !(hAlma > 0)) return;
    // The outline walked from the top left, each flange's box in its band.
    vplan_comienza_polilinea(s);
    if (e->arriba) {
        vplan_vertice(s, 0, D);
        vplan_vertice(s, T, D);
        // A missing flange needs no separate path: with R = 0, T equals L + W and these vertices
        // fall on the top right corner. The left side and the other branch collapse in the same
        // way.
        vplan_vertice(s, T, R > 0 ? D - F : D);
        vplan_vertice(s, L + W, R > 0 ? D - F : D);
        vplan_vertice(s, L + W, 0);
        vplan_vertice(s, L, 0);
        vplan_vertice(s, L, L > 0 ? D - F : D);
        vplan_vertice(s, 0, L > 0 ? D - F : D);
        vplan_vertice(s, 0, D);
    } else {
        vplan_vertice(s, L, D);
        vplan_vertice(s, L + W, D);
        vplan_vertice(s, L + W, R > 0 ? F : 0);
        vplan_vertice(s, T, R > 0 ? F : 0);
        vplan_vertice(s, T, 0);
        vplan_vertice(s, 0, 0);
        vplan_vertice(s, 0, L > 0 ? F : 0);
        vplan_vertice(s, L, L > 0 ? F : 0);
        vplan_vertice(s, L, D);
    }
    vplan_termina_polilinea(s);
}

static void relleno(vplan_salida_t *s, const dsv_esquema_t *e)
{
    const double L = e->L, W = e->W, R = e->R, D = e->D, F = e->F, T = L + W + R;
    double m = std::min(W, D);
    // F takes part only when there is a flange, since a zero would bring the inset and the circle
    // radius to nothing. For W = 0.3, D = 0.5 and F = 0.15, k is 0.015.
    if (F != 0) m = std::min(m, F);
    const double k = 0.1 * m;
    vplan_pon_color(s, COLOR_SECCION_RELLENO);
    switch (e->relleno) {
    case 1:
    case 2:
        vplan_rectangulo(s, L + k, k, L + W - k, D - k);
        // Pattern 2 adds a second rectangle along the whole flange band, crossing the web; without
        // flanges it looks the same as pattern 1.
        if (e->relleno == 2 && (L > 0 || R > 0)) {
            if (e->arriba) vplan_rectangulo(s, k, D - F + k, T - k, D - k);
            else vplan_rectangulo(s, k, k, T - k, F - k);
        }
        break;
    case 3:
        // Two triangles centred on the thirds of the web. Each is 0.3 W wide and the centres are W
        // / 3 apart, so they do not touch.
        for (double cx : {L + W / 3, L + 2 * W / 3})
            vplan_triangulo(s, cx - 0.15 * W, 0.3 * D, cx + 0.15 * W, 0.3 * D, cx, 0.7 * D);
        break;
    case 4:
        vplan_circulo(s, W / 2, D / 3, k);
        vplan_circulo(s, W / 2, 2 * D / 3, k);
        break;
    default: break;
    }
}

static void referencias(vplan_salida_t *s, const dsv_esquema_t *e)
{
    if (e->referencia == 0) return;
    const double T = e->L + e->W + e->R;
    vplan_pon_pluma(s, 2);
    vplan_pon_color(s, COLOR_REFERENCIA);
    vplan_linea(s, -MARGEN_COTA, e->y1, T + MARGEN_COTA, e->y1);
    vplan_linea(s, -MARGEN_COTA, e->y2, T + MARGEN_COTA, e->y2);
    // The heel needs a family with both web and heel sizes. It stands on y = 0, set in from the
    // web's left side by the separation.
    if (e->referencia == 3 && e->alma > 0 && e->tacon > 0) {
        vplan_pon_color(s, COLOR_TACON);
        vplan_rectangulo(s, e->L + e->sep, 0, e->L + e->sep + e->alma, e->tacon);
        // simbolos sets no colour of its own, so the reference colour is put back for it.
        vplan_pon_color(s, COLOR_REFERENCIA);
    }
}

// The supports drawn for the kinds without depth.
static void simbolos(vplan_salida_t *s, const dsv_esquema_t *e)
{
    const double T = e->L + e->W + e->R, m = T / 2;
    // Runs for types without a symbol too, so the dimensions drawn afterwards do not inherit the
    // pen 2 of the reference lines.
    vplan_pon_pluma(s, 1);
    switch (e->tipo) {
    case VTIPO_7:
        vplan_triangulo(s, m - 0.01, -0.02, m + 0.01, -0.02, m, 0);
        // The circles have radius 0.005 and centres at -0.025, so they just touch the triangle's
        // base at -0.02 and the hatched line at -0.03.
        vplan_circulo(s, m - 0.005, -0.025, 0.005);
        vplan_circulo(s, m + 0.005, -0.025, 0.005);
        linea_rayada(s, 0, -0.03, T, -0.03);
        break;
    case VTIPO_26:
        vplan_triangulo(s, m - 0.01, -0.02, m + 0.01, -0.02, m, 0);
        linea_rayada(s, 0, -0.02, T, -0.02);
        break;
    case VTIPO_27: linea_rayada(s, 0, 0, T, 0); break;
    case VCIMENTACION: {
        linea_rayada(s, 0, 0, T, 0);
        // Uses the record's depth, not D: a foundation beam with no flange and no depth given
        // shows the bottom line alone, without sides at a default height.
        const double h = e->F > 0 ? e->F : e->cantoRegistro;
        if (h > 0) {
            // The ticks fall to the right of the direction drawn, so the left side runs downwards
            // and the right side upwards to keep both hatchings outside the section.
            linea_rayada(s, 0, h, 0, 0);
            linea_rayada(s, T, 0, T, h);
        }
        break;
    }
    default: break;
    }
}

static double valor_cota(const dsv_esquema_t *e, int n)
{
    switch (n) {
    case 1: return e->W;
    case 2: return e->D;
    case 3: return e->F;
    case 4: return e->L;
    case 5: return e->R;
    // The drop is shown without its sign, matching the length of its dimension line.
    default: return std::fabs(e->g);
    }
}

// Draws the whole scheme on s, with dimension cotaEditada highlighted; 0 highlights none. The
// order of the calls matters, because colour and pen carry over from one function to the next and
// contorno takes the colour the caller left.
void dsv_dibuja_esquema(vplan_salida_t *s, const dsv_esquema_t *e, int cotaEditada)
{
    if (s == NULL || e == NULL) return;
    const double L = e->L, W = e->W, R = e->R, D = e->D, F = e->F;
    if (e->tipo == VCAB_COLABORANTE && F > 0) {
        if (L > 0) {
            vplan_linea(s, L, D, L, D - F);
            // The arguments here are the two x values and then the two y values, unlike
            // vplan_rectangulo, which takes one corner and then the other.
            vplan_rayado_rectangulo(s, 0, L, D - F, D, 0.05);
        }
        if (R > 0) {
            vplan_linea(s, L + W, D, L + W, D - F);
            vplan_rayado_rectangulo(s, L + W, L + W + R, D - F, D, 0.05);
        }
    }
    contorno(s, e);
    relleno(s, e);
    referencias(s, e);
    simbolos(s, e);
    // Sizes are fixed in pixels and converted, so text and arrows keep their screen size whatever
    // the section measures.
    const double alto = e0_PixelsAMetros(9.), ancho = e0_PixelsAMetros(4.), flecha = alto / 2.5;
    for (int n = 1; n <= 6; n++) {
        double x1, y1, x2, y2;
        int16_t lado = 0;
        // The same function serves dsv_cota_cercana, so a click can pick exactly the dimensions
        // drawn here.
        if (!dsv_cota_esquema(e, n, &x1, &y1, &x2, &y2, &lado)) continue;
        vplan_pon_color(s, n == cotaEditada ? COLOR_COTA_EDITADA : COLOR_COTA);
        const double v = valor_cota(e, n);
        vplan_acota_segmento(s, x1, y1, x2, y2, lado, 0, 0, alto, ancho, 0, 2, flecha, flecha / 3., 1, 0, &v, 0,
                             VCOTA_FLECHAS, CIERTO);
    }
}
