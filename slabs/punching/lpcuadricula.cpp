// The check of a surface's contours on the slab's node grid.
#include "lpcuadricula.h"

#include <algorithm>
#include <cmath>

#include "lpcalc.h"

static const char *const ETAPA = "comprobacion de cortantes";

// Cells are one grid unit square and both corners are included: x0 = 0, x1 = 3 gives 4 columns.
// They are stored column by column, cell (i, j) at (i - x0) * tamy + (j - y0). The nodes are
// copied into the grid and each cell keeps indices into that copy. On rejection the answer is
// NULL; otherwise the caller frees the grid with lp_libera_cuadricula.
lp_cuadricula_t *lp_crea_cuadricula(int16_t x0, int16_t y0, int16_t x1, int16_t y1, const lp_nudo_malla_t *nudos,
                                    size_t numNudos)
{
    if (x1 < x0 || y1 < y0) {
        lp_rechaza_etapa(ETAPA, x0, y0);
        return NULL;
    }
    lp_cuadricula_t *g = new lp_cuadricula_t();
    g->x0 = x0, g->y0 = y0, g->x1 = x1, g->y1 = y1;
    g->tamx = x1 - x0 + 1, g->tamy = y1 - y0 + 1;
    g->celda.resize((size_t)g->tamx * (size_t)g->tamy);
    g->nudo.assign(nudos, nudos + numNudos);
    for (size_t n = 0; n < numNudos; n++) {
        const double x = nudos[n].x, y = nudos[n].y;
        // floor, not a plain cast, so that negative coordinates go to the right cell: -0.5 belongs
        // to cell -1, not 0.
        const double cx = std::floor(x), cy = std::floor(y);
        const int c = (int)cx, r = (int)cy;
        const int ci[2] = {c - 1, c}, ri[2] = {r - 1, r};
        int puestas = 0;
        // A node on a grid line is shared by the cells on both sides of it: (3.4, 2.5) goes to
        // cell (3, 2) alone, (3, 2.5) to (2, 2) and (3, 2), and (3, 2) to the four cells round it.
        for (int a = (x == cx ? 0 : 1); a < 2; a++)
            for (int b = (y == cy ? 0 : 1); b < 2; b++) {
                const int i = ci[a] - x0, j = ri[b] - y0;
                if (i < 0 || j < 0 || i >= g->tamx || j >= g->tamy) continue;   // beyond the slab's cells
                g->celda[(size_t)i * (size_t)g->tamy + (size_t)j].push_back((int32_t)n);
                puestas++;
            }
        // One node that falls in no cell rejects the whole grid.
        if (puestas == 0) {
            lp_rechaza_etapa(ETAPA, x, y);
            delete g;
            return NULL;
        }
    }
    return g;
}

void lp_libera_cuadricula(lp_cuadricula_t *g) { delete g; }

// n is the storage index, not a pair of cell coordinates. The list belongs to the grid and dies
// with it.
const std::vector<int32_t> *lp_cuadro(int n, const lp_cuadricula_t *g)
{
    if (g == NULL || n < 0 || (size_t)n >= g->celda.size()) return NULL;
    return &g->celda[(size_t)n];
}

// Rewrites the points in place; the limits kept in each contour are not recomputed here.
void lp_contornos_a_malla(lp_contornos_t *set, const lc_geometria_t *geometria)
{
    for (int c = 0; c < set->numContornos; c++) {
        lp_contorno_t *k = &set->contorno[c];
        for (int p = 0; p < k->numPuntos; p++) lc_global_a_malla(&k->punto[p].x, &k->punto[p].y, geometria);
    }
}

// Each direction takes the larger of the base area and the node's own, which counts with its sign
// changed on the other face. The result is the geometric mean of the two ratios: areas of 10 and 5
// cm2 with d = 0.25 give 10/2500 = 0.004 and 0.002, hence about 0.00283. Zero in either direction
// makes it zero.
double lp_cuantia_traccion(const lp_comprobacion_t *c, const double cua[4], double *rho_x, double *rho_y)
{
    double ax, ay;
    if (c->cara == LP_CARA_INFERIOR) {
        ax = std::max(c->areaBase[0], cua[0]);
        ay = std::max(c->areaBase[1], cua[1]);
    } else {
        ax = std::max(c->areaBase[2], -cua[2]);
        ay = std::max(c->areaBase[3], -cua[3]);
    }
    const double seccion = c->datos.d * 100.0 * 100.0;   // cm2 of a metre's width
    *rho_x = std::min(std::max(ax / seccion, 0.0), c->limCuantia);
    *rho_y = std::min(std::max(ay / seccion, 0.0), c->limCuantia);
    return std::min(std::sqrt(*rho_x * *rho_y), c->limCuantia);
}

namespace {

// A cell's node values, read on its first cut.
struct datos_celda_t {
    bool leida = false;
    std::vector<double> x, y, qx, qy, rho;
};

bool lee_celda(const lp_comprobacion_t *c, const std::vector<int32_t> &lista, datos_celda_t *d)
{
    d->leida = true;
    for (int32_t k : lista) {
        const lp_nudo_malla_t &n = c->cuadricula->nudo[(size_t)k];
        // the base is stored less the mesh's limit nodes, modulo 2^32: the
        // sum wraps back to the node's record
        const uint64_t registro = (uint32_t)(c->base + n.nudo);
        double env[6], cua[4] = {0, 0, 0, 0};
        // The offset is worked out in 64 bits, so a record whose 24 bytes would end beyond the
        // 32-bit range is refused instead of wrapping. The 16-byte records read below have smaller
        // offsets and are covered by the same test.
        if (registro * 24 + 24 > UINT32_MAX || !lc_lee_floats(c->env, (uint32_t)(registro * 24), env, 6)) {
            lp_rechaza_etapa(ETAPA, n.x, n.y);
            return false;
        }
        // Without this file cua stays at zero and the base areas alone decide the ratio.
        if (c->cua != NULL && !lc_lee_floats(c->cua, (uint32_t)(registro * 16), cua, 4)) {
            lp_rechaza_etapa(ETAPA, n.x, n.y);
            return false;
        }
        double rx, ry;
        d->x.push_back(n.x), d->y.push_back(n.y);
        d->qx.push_back(env[4]), d->qy.push_back(env[5]);
        d->rho.push_back(lp_cuantia_traccion(c, cua, &rx, &ry));
        (void)rx, (void)ry;
    }
    return true;
}

// The cut at the grid point (x, y): its interpolated values and its factor.
bool valores_corte(const lp_comprobacion_t *c, const datos_celda_t &d, double x, double y, float *cortante,
                   float *factor)
{
    // Quadrants: right-above, right-below, left-above, left-below.
    int mejor[4] = {-1, -1, -1, -1}, segundo[4] = {-1, -1, -1, -1};
    double dist[4] = {0, 0, 0, 0};
    for (size_t n = 0; n < d.x.size(); n++) {
        const double dx = d.x[n] - x, dy = d.y[n] - y;
        // The limits are inclusive: a node straight above the point is in two quadrants, and one
        // on the point itself in all four.
        const bool en[4] = {dx >= 0 && dy >= 0, dx >= 0 && dy <= 0, dx <= 0 && dy >= 0, dx <= 0 && dy <= 0};
        const double dq[4] = {dx + dy, dx - dy, -dx + dy, -dx - dy};
        for (int q = 0; q < 4; q++) {
            if (!en[q]) continue;
            // Each quadrant keeps its nearest node and one tied with it within 0.001. With
            // distances 0.500, 0.5005 and 0.300 in turn, the second is kept as a tie and the third
            // displaces both. A node on the point always wins and admits no tie.
            if (mejor[q] < 0) {
                mejor[q] = (int)n, dist[q] = dq[q];
            } else if (dq[q] <= dist[q] - 0.001 || dq[q] == 0.0) {
                mejor[q] = (int)n, dist[q] = dq[q], segundo[q] = -1;
            } else if (dq[q] <= dist[q] + 0.001 && dist[q] != 0.0) {
                segundo[q] = (int)n;
            }
        }
    }
    std::vector<int> lista;
    std::vector<double> distancia;
    const int orden[4] = {3, 1, 2, 0};   // left-below, right-below, left-above, right-above
    for (int q : orden)
        for (int n : {mejor[q], segundo[q]})
            if (n >= 0 && std::find(lista.begin(), lista.end(), n) == lista.end()) {
                lista.push_back(n);
                distancia.push_back(dist[q]);
            }
    if (lista.empty()) return false;
    std::vector<double> peso(lista.size(), 0.0);
    // A node on the point has taken all four quadrants, so it must be alone in the list; its
    // values are used as they are, avoiding a division by zero.
    if (distancia[0] == 0.0) {
        if (lista.size() != 1) return false;
        peso[0] = 1.0;
    } else {
        double suma = 0.0;
        for (size_t i = 0; i < lista.size(); i++) {
            if (distancia[i] == 0.0) return false;
            // Weights go with the inverse square of dx + dy, not of the straight distance: 0.2 and
            // 0.4 give 25 and 6.25, that is 0.8 and 0.2 once normalised.
            peso[i] = 1.0 / (distancia[i] * distancia[i]);
            suma += peso[i];
        }
        for (double &p : peso) p /= suma;
    }
    double qx = 0.0, qy = 0.0, rho = 0.0;
    for (size_t i = 0; i < lista.size(); i++) {
        qx += peso[i] * d.qx[(size_t)lista[i]];
        qy += peso[i] * d.qy[(size_t)lista[i]];
        rho += peso[i] * d.rho[(size_t)lista[i]];
    }
    // Keeps the recorded shear above zero where the interpolated values vanish.
    if (qx == 0.0 && qy == 0.0) qx = 0.000001;
    lp_datos_superficie_t datos = c->datos;
    datos.rho_l = std::min(rho, c->limCuantia);
    if (c->cuantiaMinima != NULL) *c->cuantiaMinima = std::min(*c->cuantiaMinima, datos.rho_l);
    lp_diseno_punz_t diseno;
    double umbral = 0.0, resistencia = 0.0;
    // The negated comparison also refuses a NaN resistance, before it is used as divisor.
    if (!lp_diseno_superficie(&datos, &diseno, &umbral, &resistencia) || !(resistencia > 0.0)) return false;
    const double q = std::sqrt(qx * qx + qy * qy);
    *cortante = (float)q;
    *factor = (float)(q / resistencia);
    return true;
}

// Open on the left and below, closed on the right and above, so a point on a shared edge has one
// owner: x = 3 belongs to column 2, not 3.
bool pertenece(double x, double y, int i, int j) { return i < x && x <= i + 1 && j < y && y <= j + 1; }

// The cuts of the side from point s of contour k in cell (i, j).
bool cortes_lado(const lp_comprobacion_t *c, lp_contorno_t *k, int s, bool ultimo, int i, int j,
                 const std::vector<int32_t> &lista, datos_celda_t *d, int *cuenta)
{
    lp_punto_t *p = &k->punto[s];
    const lp_punto_t *q = &k->punto[(s + 1) % k->numPuntos];
    const double x1 = p->x, y1 = p->y, x2 = q->x, y2 = q->y;
    if ((x1 <= i && x2 <= i) || (x1 > i + 1 && x2 > i + 1) || (y1 <= j && y2 <= j) || (y1 > j + 1 && y2 > j + 1))
        return true;
    // Stores the fraction t along the side as a 16-bit position, truncated: 0.25 gives 16383. A
    // NaN fails both outer tests and is rejected in the last branch.
    auto anyade = [&](double t, double x, double y) -> bool {
        uint16_t pos;
        if (t <= 0.0) pos = 0;
        else if (t >= 1.0) pos = LP_DIST_ORG_FIN;
        else {
            const double f = t * 65535.0;
            if (!(t > 0.0 && t < 1.0) || f >= 65535.0) {
                lp_rechaza_etapa(ETAPA, x, y);
                return false;
            }
            pos = (uint16_t)f;
        }
        // A crossing at a cell corner is found by both the vertical and the horizontal test; equal
        // positions keep only the first.
        for (int n = 0; n < p->numCortes; n++)
            if (p->corte[n].dist_org == pos) return true;
        // The nodes are read only once a side really cuts the cell, then reused for its other
        // cuts.
        if (!d->leida && !lee_celda(c, lista, d)) return false;
        float cortante = 0.0f, factor = 0.0f;
        if (!valores_corte(c, *d, x, y, &cortante, &factor)) {
            lp_rechaza_etapa(ETAPA, x, y);
            return false;
        }
        lp_inserta_corte(p, pos, cortante, factor);
        (*cuenta)++;
        return true;
    };
    // A side adds only its starting point, since its end is the next side's start. The last side
    // of an open contour has no successor and adds its end too.
    if (pertenece(x1, y1, i, j) && !anyade(0.0, x1, y1)) return false;
    if (ultimo && pertenece(x2, y2, i, j) && !anyade(1.0, x2, y2)) return false;
    // Only the right and top edges are tested; the left and bottom ones are the neighbours'. The
    // side (2.5, 0.5)-(3.5, 0.7) crosses x = 3 in cell (2, 0) at y = 0.6, t = 0.5.
    const double xr = i + 1, yt = j + 1;
    if (x1 != x2 && ((x1 < xr && x2 > xr) || (x1 > xr && x2 < xr))) {
        const double y = y1 + (y2 - y1) / (x2 - x1) * (xr - x1);
        if (j < y && y <= yt && !anyade((xr - x1) / (x2 - x1), xr, y)) return false;
    } else if (x1 == x2 && x1 == xr && ((y1 < yt && y2 > yt) || (y1 > yt && y2 < yt))) {
        if (!anyade((yt - y1) / (y2 - y1), xr, yt)) return false;
    }
    if (y1 != y2 && ((y1 < yt && y2 > yt) || (y1 > yt && y2 < yt))) {
        const double x = x1 + (yt - y1) * (x2 - x1) / (y2 - y1);
        if (i < x && x <= xr && !anyade((yt - y1) / (y2 - y1), x, yt)) return false;
    } else if (y1 == y2 && y1 == yt && ((x1 < xr && x2 > xr) || (x1 > xr && x2 < xr))) {
        if (!anyade((xr - x1) / (x2 - x1), xr, yt)) return false;
    }
    return true;
}

}   // namespace

// Answers the number of cuts added, or LP_ETAPA_RECHAZA at the first failure, leaving in the
// points the cuts already inserted. The contours must already be in grid coordinates.
int lp_comprueba_contornos(lp_contornos_t *set, const lp_comprobacion_t *c)
{
    const lp_cuadricula_t *g = c->cuadricula;
    int cuenta = 0;
    // Only the cells the set's box reaches can hold a cut.
    double xmin = HUGE_VAL, ymin = HUGE_VAL, xmax = -HUGE_VAL, ymax = -HUGE_VAL;
    for (int n = 0; n < set->numContornos; n++)
        for (int p = 0; p < set->contorno[n].numPuntos; p++) {
            const lp_punto_t &q = set->contorno[n].punto[p];
            xmin = std::min(xmin, q.x), xmax = std::max(xmax, q.x);
            ymin = std::min(ymin, q.y), ymax = std::max(ymax, q.y);
        }
    // With no points the box is still inverted, and there is nothing to check.
    if (!(xmin <= xmax && ymin <= ymax)) return 0;
    // One cell is taken off because a point on a grid line belongs to the cell before it: xmin = 3
    // needs column 2. Clamping to the slab keeps the index into celda in range.
    const int i0 = (int)std::max((double)g->x0, std::floor(xmin) - 1), i1 = (int)std::min((double)g->x1, std::ceil(xmax));
    const int j0 = (int)std::max((double)g->y0, std::floor(ymin) - 1), j1 = (int)std::min((double)g->y1, std::ceil(ymax));
    for (int i = i0; i <= i1; i++)
        for (int j = j0; j <= j1; j++) {
            const std::vector<int32_t> &lista = g->celda[(size_t)(i - g->x0) * (size_t)g->tamy + (size_t)(j - g->y0)];
            // Without nodes there is nothing to interpolate, so sides crossing such a cell get no
            // cut there.
            if (lista.empty()) continue;
            datos_celda_t d;
            for (int n = 0; n < set->numContornos; n++) {
                lp_contorno_t *k = &set->contorno[n];
                const bool abierto = k->abierto_o_cerrado == 'A';
                const int lados = abierto ? k->numPuntos - 1 : k->numPuntos;
                for (int s = 0; s < lados; s++)
                    if (!cortes_lado(c, k, s, abierto && s == lados - 1, i, j, lista, &d, &cuenta))
                        return LP_ETAPA_RECHAZA;
            }
        }
    return cuenta;
}
