// lparma.cpp - the check and the bars of every punching surface of a slab.
#include "lparma.h"

#include <algorithm>
#include <cmath>

#include "lcali.h"
#include "losanud.h"
#include "lpcalc.h"
#include "lpcara.h"
#include "lpehe.h"
#include "lpaci.h"

static const char *const ETAPA = "lp_comprueba_y_arma";

// ---------------------------------------------------------------- the slab's nodes

BOOL lp_nudos_losa(const lc_fichero_ls_t *ali, const lc_fichero_ls_t *idx, uint16_t mallaAbs,
                   const lc_pnz_losa_t *losa, std::vector<lp_nudo_malla_t> *nudos, const char **motivo)
{
    nudos->clear();
    if (losa->finNudos < losa->primerNudo) {
        *motivo = "el rango de nudos de la losa esta invertido";
        return FALSO;
    }
    if (!lc_lee_alineaciones_malla(mallaAbs, ali, idx)) {
        *motivo = "no se pueden leer las alineaciones de su malla en LS.ali";
        return FALSO;
    }
    const uint32_t n = losa->finNudos - losa->primerNudo;
    std::vector<char> visto(n, 0);
    nudos->reserve(n);
    for (char HoV : {'H', 'V'}) {
        const uint16_t numAlins = HoV == 'H' ? s_numAlinsHorz[0] : s_numAlinsVert[0];
        const lc_alineacion_t *alins = HoV == 'H' ? s_pAlinHorz[0] : s_pAlinVert[0];
        for (uint16_t a = 0; a < numAlins; a++)
            for (uint16_t i = 0; i < alins[a].numElems; i++) {
                const int32_t nudo = alins[a].pElemAlin[i].indNudo;
                if (nudo < 0 || (uint32_t)nudo < losa->primerNudo || (uint32_t)nudo >= losa->finNudos) continue;
                char &v = visto[(uint32_t)nudo - losa->primerNudo];
                if (v) continue;
                v = 1;
                lp_nudo_malla_t m{};
                lc_punto_elem_alin_de(HoV, &alins[a], a, i, &m.x, &m.y);
                m.nudo = (uint32_t)nudo;
                nudos->push_back(m);
            }
    }
    lc_libera_alineaciones();
    if (nudos->size() != n) {
        *motivo = "un nudo de la losa no esta en ninguna alineacion de su malla";
        nudos->clear();
        return FALSO;
    }
    return CIERTO;
}

// ---------------------------------------------------------------- the hook

BOOL lp_cortante_contorno(const lp_contorno_t *c, double pasoMaximo, double *total)
{
    std::vector<lp_posicion_corte_t> pos;
    double T = 0.0;
    *total = 0.0;
    if (!lp_posiciones_cortes(c, pasoMaximo, ETAPA, &pos, &T)) return FALSO;
    auto valor = [&](size_t i) { return (double)c->punto[pos[i].lado].corte[pos[i].corte].cortante; };
    for (size_t i = 0; i + 1 < pos.size(); i++)
        *total += 0.5 * (valor(i) + valor(i + 1)) * (pos[i + 1].abscisa - pos[i].abscisa);
    if (c->abierto_o_cerrado != 'A' && !pos.empty())
        *total += 0.5 * (valor(pos.size() - 1) + valor(0)) * (T - pos.back().abscisa);
    return CIERTO;
}

namespace {

double longitud(const lp_contorno_t *c)
{
    double l = 0.0;
    const int lados = c->abierto_o_cerrado == 'A' ? c->numPuntos - 1 : c->numPuntos;
    for (int i = 0; i < lados; i++) {
        const lp_punto_t &a = c->punto[i], &b = c->punto[(i + 1) % c->numPuntos];
        l += std::hypot(b.x - a.x, b.y - a.y);
    }
    return l;
}

// The contour's outline as a line that cannot be reinforced.
void sin_armado(const lp_contorno_t *c, lp_refuerzos_t *r)
{
    lp_refuerzo_t k{};
    for (int i = 0; i < c->numPuntos; i++) k.barra.push_back({c->punto[i].x, c->punto[i].y, LP_INDICE_SIN_ARMADO});
    if (c->abierto_o_cerrado != 'A' && c->numPuntos > 0)
        k.barra.push_back({c->punto[0].x, c->punto[0].y, LP_INDICE_SIN_ARMADO});
    k.x = c->numPuntos > 0 ? c->punto[0].x : 0.0;
    k.y = c->numPuntos > 0 ? c->punto[0].y : 0.0;
    r->refuerzo.push_back(k);
}

// The contour's cuts from the slab results, its points in plan again after.
int comprueba(lp_contorno_t *k, const lp_arma_losa_t *a, lp_comprobacion_t *c)
{
    std::vector<std::pair<double, double>> plano((size_t)k->numPuntos);
    for (int i = 0; i < k->numPuntos; i++) plano[(size_t)i] = {k->punto[i].x, k->punto[i].y};
    lp_contornos_t uno{1, k, 0.0};
    lp_contornos_a_malla(&uno, a->geometria);
    const int r = lp_comprueba_contornos(&uno, c);
    for (int i = 0; i < k->numPuntos; i++) k->punto[i].x = plano[(size_t)i].first, k->punto[i].y = plano[(size_t)i].second;
    return r;
}

// EHE-08 46.3's effective shear on a checked contour: at least beta times
// the contour's mean shear (beta Fsd spread over u1), and never below the
// cut's own, whose peaks already carry the load's eccentricity that beta
// stands for.  A cut's factor goes with its shear.  FALSO on broken cuts.
BOOL efectivo(lp_contorno_t *c, double beta, double pasoMaximo, double resistencia)
{
    std::vector<lp_posicion_corte_t> pos;
    double T = 0.0, total = 0.0;
    if (!lp_posiciones_cortes(c, pasoMaximo, ETAPA, &pos, &T) || !lp_cortante_contorno(c, pasoMaximo, &total))
        return FALSO;
    if (pos.empty()) return CIERTO;
    const double largo = c->abierto_o_cerrado != 'A' ? T : pos.back().abscisa - pos.front().abscisa;
    if (!(largo > 0.0)) return CIERTO;
    const double media = beta * total / largo;
    for (const lp_posicion_corte_t &q : pos) {
        lp_corte_t &k = c->punto[q.lado].corte[q.corte];
        if (!(media > k.cortante)) continue;
        k.factor = (float)(k.cortante > 0.0f ? k.factor * media / k.cortante : media / resistencia);
        k.cortante = (float)media;
    }
    return CIERTO;
}

struct corte_plano_t {
    double x, y;
    float cortante, factor;
    int lado;    // the side of the contour it lies on
};

// Where the segment a-b first crosses a side of the outline, as a part of
// it (0..1); a side along it does not count.  FALSO when it crosses none.
bool cruce_borde(const lp_lado_borde_t *lados, int numLados, double ax, double ay, double bx, double by, double *u)
{
    const double dx = bx - ax, dy = by - ay;
    bool hay = false;
    for (int i = 0; i < numLados; i++) {
        const lp_lado_borde_t &l = lados[i];
        const double ex = l.x2 - l.x1, ey = l.y2 - l.y1;
        const double den = dx * ey - dy * ex;
        if (std::fabs(den) < 1e-12 * (std::hypot(dx, dy) * std::hypot(ex, ey) + 1e-300)) continue;
        const double t = ((l.x1 - ax) * ey - (l.y1 - ay) * ex) / den;
        const double w = ((l.x1 - ax) * dy - (l.y1 - ay) * dx) / den;
        if (t < -1e-9 || t > 1 + 1e-9 || w < -1e-9 || w > 1 + 1e-9) continue;
        if (!hay || t < *u) *u = std::max(0.0, t), hay = true;
    }
    return hay;
}

// The distance from p to the side l.
double a_lado(const lp_lado_borde_t &l, double x, double y)
{
    const double ex = l.x2 - l.x1, ey = l.y2 - l.y1, e2 = ex * ex + ey * ey;
    const double t = e2 > 0 ? std::clamp(((x - l.x1) * ex + (y - l.y1) * ey) / e2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (l.x1 + t * ex), y - (l.y1 + t * ey));
}

// From the cut q along the contour (forward, or back towards the sides'
// starts) at most 'largo': the point where it leaves the slab's outline.
bool salida(const lp_contorno_t *k, const lp_lado_borde_t *lados, int numLados, const corte_plano_t &q, bool adelante,
            double largo, double *x, double *y)
{
    const int n = k->numPuntos;
    const bool abierto = k->abierto_o_cerrado == 'A';
    double ax = q.x, ay = q.y, andado = 0.0;
    int s = q.lado;
    for (int paso = 0; paso < n && andado < largo; paso++) {
        int v = adelante ? s + 1 : s;   // the vertex the walk heads for
        if (abierto && (v < 0 || v >= n)) return false;
        v = (v % n + n) % n;
        const double bx = k->punto[v].x, by = k->punto[v].y;
        double u;
        if (cruce_borde(lados, numLados, ax, ay, bx, by, &u)) {
            const double dx = bx - ax, dy = by - ay;
            if (andado + u * std::hypot(dx, dy) >= largo) return false;
            *x = ax + u * dx, *y = ay + u * dy;
            return true;
        }
        andado += std::hypot(bx - ax, by - ay);
        ax = bx, ay = by;
        s = adelante ? s + 1 : s - 1;
    }
    return false;
}

// The slab's box as an outline, counter-clockwise, every side free.
std::vector<lp_lado_borde_t> lados_de_caja(const double *caja)
{
    const double x0 = caja[0], y0 = caja[1], x1 = caja[2], y1 = caja[3];
    return {{x0, y0, x1, y0, CIERTO}, {x1, y0, x1, y1, CIERTO}, {x1, y1, x0, y1, CIERTO}, {x0, y1, x0, y0, CIERTO}};
}

}   // namespace

int lp_trozos_en_la_losa(const lp_contorno_t *k, double pasoMaximo, const double *caja, lp_contornos_t *trozos)
{
    const std::vector<lp_lado_borde_t> lados = caja != NULL ? lados_de_caja(caja) : std::vector<lp_lado_borde_t>{};
    return lp_trozos_en_el_borde(k, pasoMaximo, lados.data(), (int)lados.size(), trozos);
}

int lp_trozos_en_el_borde(const lp_contorno_t *k, double pasoMaximo, const lp_lado_borde_t *borde, int numBorde,
                          lp_contornos_t *trozos)
{
    const bool abierto = k->abierto_o_cerrado == 'A';
    const int lados = abierto ? k->numPuntos - 1 : k->numPuntos;
    std::vector<corte_plano_t> v;
    bool entero = lados > 0;
    for (int s = 0; s < lados; s++) {
        const lp_punto_t &a = k->punto[s], &b = k->punto[(s + 1) % k->numPuntos];
        if (a.numCortes <= 0 || a.corte[0].dist_org != 0) entero = false;
        for (int n = 0; n < a.numCortes; n++) {
            const double t = a.corte[n].dist_org / (double)LP_DIST_ORG_FIN;
            const corte_plano_t c = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.corte[n].cortante, a.corte[n].factor,
                                     s};
            if (!v.empty() && std::hypot(c.x - v.back().x, c.y - v.back().y) < 1e-9) continue;
            v.push_back(c);
        }
    }
    if (abierto && (lados <= 0 || k->punto[lados - 1].numCortes <= 0 ||
                    k->punto[lados - 1].corte[k->punto[lados - 1].numCortes - 1].dist_org != LP_DIST_ORG_FIN))
        entero = false;
    // The gaps: a step between cuts of at least a cell's size.
    std::vector<size_t> huecos;   // a gap after cut i
    const size_t pasos = abierto ? (v.empty() ? 0 : v.size() - 1) : v.size();
    for (size_t i = 0; i < pasos; i++) {
        const corte_plano_t &a = v[i], &b = v[(i + 1) % v.size()];
        if (std::hypot(b.x - a.x, b.y - a.y) >= pasoMaximo) huecos.push_back(i);
    }
    if (entero && huecos.empty()) return 0;
    if (v.size() < 2) return -1;   // nothing of it lies on the slab
    if (!abierto && huecos.empty()) {
        // Round the whole contour, its points the cuts.
        const int nuevo = lp_nuevo_contorno(trozos);   // it may move the array
        lp_contorno_t *c = &trozos->contorno[nuevo];
        for (const corte_plano_t &q : v) {
            lp_punto_t p{};
            p.x = q.x, p.y = q.y, p.tipolado = 'P';
            lp_anyade_punto(&p, c);
        }
        for (size_t j = 0; j < v.size(); j++) lp_inserta_corte(&c->punto[j], 0, v[j].cortante, v[j].factor);
        c->hueco_o_pilar = 'P', c->abierto_o_cerrado = 'C';
        lp_calcula_limites(c);
        return 1;
    }
    // Runs between the gaps; a closed contour's run may pass its start.
    std::vector<std::pair<size_t, size_t>> tramos;   // first cut, cuts in the run
    if (abierto) {
        size_t ini = 0;
        for (size_t h : huecos) tramos.push_back({ini, h + 1 - ini}), ini = h + 1;
        tramos.push_back({ini, v.size() - ini});
    } else {
        for (size_t n = 0; n < huecos.size(); n++) {
            const size_t ini = (huecos[n] + 1) % v.size(), fin = huecos[(n + 1) % huecos.size()];
            tramos.push_back({ini, (fin + v.size() - ini) % v.size() + 1});
        }
    }
    int piezas = 0;
    for (const std::pair<size_t, size_t> &t : tramos) {
        if (t.second < 2) continue;
        // The run's cuts, carried on to the free edge where the contour
        // leaves the slab's outline within a cell of its end cuts.
        std::vector<corte_plano_t> r;
        for (size_t j = 0; j < t.second; j++) r.push_back(v[(t.first + j) % v.size()]);
        if (numBorde > 0) {
            double x, y;
            const double largo = 0.999 * pasoMaximo;
            if (salida(k, borde, numBorde, r.front(), false, largo, &x, &y) && std::hypot(x - r.front().x, y - r.front().y) > 1e-9) {
                corte_plano_t e = r.front();
                e.x = x, e.y = y;
                r.insert(r.begin(), e);
            }
            if (salida(k, borde, numBorde, r.back(), true, largo, &x, &y) && std::hypot(x - r.back().x, y - r.back().y) > 1e-9) {
                corte_plano_t e = r.back();
                e.x = x, e.y = y;
                r.push_back(e);
            }
        }
        const int nuevo = lp_nuevo_contorno(trozos);   // it may move the array
        lp_contorno_t *c = &trozos->contorno[nuevo];
        for (const corte_plano_t &q : r) {
            lp_punto_t p{};
            p.x = q.x, p.y = q.y, p.tipolado = 'P';
            lp_anyade_punto(&p, c);
        }
        for (size_t j = 0; j < r.size(); j++) {
            const corte_plano_t &q = r[j];
            if (j + 1 < r.size()) lp_inserta_corte(&c->punto[j], 0, q.cortante, q.factor);
            else lp_inserta_corte(&c->punto[j - 1], LP_DIST_ORG_FIN, q.cortante, q.factor);
        }
        c->hueco_o_pilar = 'P', c->abierto_o_cerrado = 'A';
        lp_calcula_limites(c);
        piezas++;
    }
    return piezas > 0 ? piezas : -1;
}

int lp_comprueba_y_arma(void *datos, lp_contornos_t *copia, int superficie)
{
    lp_arma_losa_t *a = (lp_arma_losa_t *)datos;
    const double distancia = a->distancia[0] + (superficie > 0 ? superficie * a->distancia[1] : 0.0);
    const double *caja = a->cajaLosa;
    const bool conCaja = caja[2] > caja[0] && caja[3] > caja[1];
    // The free edges: the slab's outline, or its box when none was given.
    const std::vector<lp_lado_borde_t> ladosCaja =
        a->numBordeLosa > 0 || !conCaja ? std::vector<lp_lado_borde_t>{} : lados_de_caja(caja);
    const lp_lado_borde_t *lados = a->numBordeLosa > 0 ? a->bordeLosa : ladosCaja.data();
    const int numLados = a->numBordeLosa > 0 ? a->numBordeLosa : (int)ladosCaja.size();
    lp_refuerzos_t refuerzos;
    std::vector<BOOL> cara;   // per item: the support's face failed
    for (int n = 0; n < copia->numContornos; n++) {
        lp_contorno_t *k = &copia->contorno[n];
        if (k->numPuntos < 2) continue;
        lp_comprobacion_t c = a->comprobacion;
        double rhoMin = HUGE_VAL;
        c.cuantiaMinima = &rhoMin;
        lp_datos_superficie_t &d = c.datos;
        d.separacionFactor = a->separacion[superficie > 0 ? 1 : 0];
        d.sr = a->distancia[1];
        d.bo = longitud(k);
        lp_calcula_limites(k);
        const bool cerrado = k->abierto_o_cerrado != 'A';
        // A piece with both ends on a free side of the slab's outline is the
        // surface of a support standing on the edge (written into the
        // outline).
        const auto en_borde = [&](const lp_punto_t &p) {
            for (int i = 0; i < numLados; i++)
                if (lados[i].libre && a_lado(lados[i], p.x, p.y) < 1e-6) return true;
            return false;
        };
        const bool deBorde = !cerrado && en_borde(k->punto[0]) && en_borde(k->punto[k->numPuntos - 1]);
        // The free sides the surface reaches: it crosses one and passes
        // beyond its line, or (the piece) ends on it.
        const int lineas = cerrado ? k->numPuntos : k->numPuntos - 1;
        std::vector<int> alcanzados;
        for (int i = 0; i < numLados; i++) {
            const lp_lado_borde_t &l = lados[i];
            const double largo = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
            if (!l.libre || !(largo > 0)) continue;
            const double nx = -(l.y2 - l.y1) / largo, ny = (l.x2 - l.x1) / largo;   // into the slab
            bool pasa = false, cruza = false;
            for (int j = 0; j < k->numPuntos; j++)
                if ((k->punto[j].x - l.x1) * nx + (k->punto[j].y - l.y1) * ny < -1e-9) pasa = true;
            for (int j = 0; j < lineas && pasa && !cruza; j++) {
                const lp_punto_t &p = k->punto[j], &q = k->punto[(j + 1) % k->numPuntos];
                double u;
                const lp_lado_borde_t uno[1] = {l};
                cruza = cruce_borde(uno, 1, p.x, p.y, q.x, q.y, &u);
            }
            const bool acaba = deBorde && (a_lado(l, k->punto[0].x, k->punto[0].y) < 1e-6 ||
                                           a_lado(l, k->punto[k->numPuntos - 1].x, k->punto[k->numPuntos - 1].y) < 1e-6);
            if ((pasa && cruza) || acaba) alcanzados.push_back(i);
        }
        // The support inside a closed contour, or behind such a piece: its
        // box, in the frame of the first free edge it reaches (u along it,
        // v into the slab), less the band each side; a free edge cuts the
        // box at its line, and the support's side there reaches the edge.
        double tx = 1, ty = 0;
        if (!alcanzados.empty()) {
            const lp_lado_borde_t &l = lados[alcanzados[0]];
            const double largo = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
            tx = (l.x2 - l.x1) / largo, ty = (l.y2 - l.y1) / largo;
        }
        const double nx = -ty, ny = tx;
        double umin = HUGE_VAL, vmin = HUGE_VAL, umax = -HUGE_VAL, vmax = -HUGE_VAL;
        for (int j = 0; j < k->numPuntos; j++) {
            const double u = k->punto[j].x * tx + k->punto[j].y * ty, v = k->punto[j].x * nx + k->punto[j].y * ny;
            umin = std::min(umin, u), umax = std::max(umax, u), vmin = std::min(vmin, v), vmax = std::max(vmax, v);
        }
        bool fuera[4] = {false, false, false, false};   // umin, vmin, umax, vmax cut by an edge
        double corte[4] = {umin, vmin, umax, vmax};
        for (int i : alcanzados) {
            const lp_lado_borde_t &l = lados[i];
            const double largo = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
            const double mx = -(l.y2 - l.y1) / largo, my = (l.x2 - l.x1) / largo;   // into the slab
            const double mu = mx * tx + my * ty, mv = mx * nx + my * ny;
            // the edge's line in the frame, the slab on its inner side
            const int eje = std::fabs(mu) > std::fabs(mv) ? (mu > 0 ? 0 : 2) : (mv > 0 ? 1 : 3);
            if (fuera[eje]) continue;
            fuera[eje] = true;
            corte[eje] = eje % 2 == 0 ? l.x1 * tx + l.y1 * ty : l.x1 * nx + l.y1 * ny;
        }
        const int bordes = fuera[0] + fuera[1] + fuera[2] + fuera[3];
        const double lx = corte[2] - corte[0] - distancia * (2 - fuera[0] - fuera[2]);
        const double ly = corte[3] - corte[1] - distancia * (2 - fuera[1] - fuera[3]);
        // c1 along the free edge at an edge support.
        const bool bordeEnX = fuera[1] || fuera[3];
        const double c1 = bordes == 1 && bordeEnX ? lx : bordes == 1 ? ly : lx;
        const double c2 = bordes == 1 && bordeEnX ? ly : bordes == 1 ? lx : ly;
        const bool esquina = bordes == 2 && (fuera[0] || fuera[2]) && (fuera[1] || fuera[3]);
        d.posicion = bordes == 0 ? LP_INTERIOR : bordes == 1 ? LP_BORDE : esquina ? LP_ESQUINA : LP_INTERIOR;
        const bool soporte = (cerrado || (deBorde && bordes > 0)) && c1 > 0 && c2 > 0 && (bordes == 0 || bordes == 1 || esquina);
        d.beta = soporte ? std::max(c1, c2) / std::min(c1, c2) : 1.0;
        if (comprueba(k, a, &c) == LP_ETAPA_RECHAZA) return LP_ETAPA_RECHAZA;
        if (!(rhoMin < HUGE_VAL)) continue;   // a contour no grid line crosses
        // Off the slab's nodes (beyond a free edge, over an opening) a
        // contour is no perimeter: what lies on the slab goes on in pieces.
        lp_contornos_t *trozos = lp_crea_contornos(copia->canto);
        const int piezas = lp_trozos_en_el_borde(k, a->pasoMaximo, lados, numLados, trozos);
        lp_contornos_t uno{1, k, copia->canto};
        lp_contornos_t *objetivo = piezas > 0 ? trozos : &uno;
        if (piezas < 0) {
            lp_libera_contornos(trozos);
            continue;
        }
        if (piezas == 0 && !deBorde) d.posicion = LP_INTERIOR;   // whole: no free edge crosses it
        d.rho_l = std::min(rhoMin, c.limCuantia);
        lp_diseno_punz_t diseno;
        double umbral = 0.0, resistencia = 0.0;
        if (!lp_diseno_superficie(&d, &diseno, &umbral, &resistencia)) {
            lp_libera_contornos(trozos);
            lp_rechaza_etapa(ETAPA, k->punto[0].x, k->punto[0].y);
            return LP_ETAPA_RECHAZA;
        }
        // EHE-08 46.3: the shear of every cut, the face's and the bars'
        // included, is at least the effective one, beta Fsd, by the
        // support's place.
        if (diseno.familia == LP_FAMILIA_EHE)
            for (int t = 0; t < objetivo->numContornos; t++)
                if (!efectivo(&objetivo->contorno[t], ehe_beta(d.posicion), a->pasoMaximo, resistencia)) {
                    lp_libera_contornos(trozos);
                    return LP_ETAPA_RECHAZA;
                }
        // The support's face before the first surface's bars: the shear
        // through the surface on the slab against the support's perimeter.
        if (superficie == 0 && soporte && (piezas == 0 || bordes > 0) && diseno.familia != LP_FAMILIA_TABLA) {
            double Q = 0.0;
            for (int t = 0; t < objetivo->numContornos; t++) {
                double q = 0.0;
                if (!lp_cortante_contorno(&objetivo->contorno[t], a->pasoMaximo, &q)) {
                    lp_libera_contornos(trozos);
                    return LP_ETAPA_RECHAZA;
                }
                Q += q;
            }
            const double u = lp_utilizacion_cara(diseno.familia, Q * d.kNPorUnidad, c1, c2, d.d, d.posicion, d.fcd,
                                                 d.fck, d.tipoArmadura);
            if (u > 1.0) {
                for (int t = 0; t < objetivo->numContornos; t++) {
                    sin_armado(&objetivo->contorno[t], &refuerzos);
                    cara.push_back(CIERTO);
                    a->sinArmar++;
                }
                lp_libera_contornos(trozos);
                continue;
            }
        }
        int sinArmar = 0;
        const size_t antes = refuerzos.refuerzo.size();
        const int r = lp_arma_contornos(objetivo, &diseno, umbral, a->pasoMaximo, &refuerzos, &sinArmar);
        lp_libera_contornos(trozos);
        if (r == LP_ETAPA_RECHAZA) return LP_ETAPA_RECHAZA;
        a->sinArmar += sinArmar;
        cara.resize(cara.size() + (refuerzos.refuerzo.size() - antes), FALSO);
    }
    for (size_t i = 0; i < refuerzos.refuerzo.size(); i++) {
        const lp_refuerzo_t &r = refuerzos.refuerzo[i];
        if (a->aviso != NULL && !r.barra.empty() && r.barra[0].indDiam == LP_INDICE_SIN_ARMADO)
            a->aviso(a->datosAviso, superficie, r.barra[0].x, r.barra[0].y, cara[i]);
    }
    if (!lp_graba_refuerzos(&refuerzos, &a->numero)) {
        const double x = refuerzos.refuerzo.empty() ? 0.0 : refuerzos.refuerzo[0].x;
        const double y = refuerzos.refuerzo.empty() ? 0.0 : refuerzos.refuerzo[0].y;
        lp_rechaza_etapa("lp_graba_refuerzos", x, y);
        return LP_ETAPA_RECHAZA;
    }
    return (int)refuerzos.refuerzo.size();
}
