// polig_c_prv.h - the working vertices of bare polygons (private to the
// polygon modules polig_c, polig_c_cortes and poliar_c).
//
// The polygon operations copy the vertices out of the typed array into a
// plain vector once, work there and write back only what changes: the
// typed array's row lookups would otherwise dominate their loops.  This
// header holds what the three modules share about those vectors.
//
// Records: pcp_pt_t is one vertex (x, y); pcp_vertices_t the vertices of a
// polygon in order, the last one joined to the first.  Both are values
// owned by whoever holds them.  pcp_localizador_t locates many points in one
// polygon that does not change; it reads the polygon it was made from.
//
// Rules:
//   - next and previous indices are cyclic (the next of n-1 is 0);
//   - two points are equal when SON_IGUALES holds on x and on y (0.00005);
//   - the signed area is positive for counter-clockwise vertices and 0.0
//     below three vertices, summed edge by edge as polig_calcula_area does.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "array.h"
#include "defmath.h"
#include "plat_base.h"
#include "velkcont.h"
#include "velkmath.h"

struct pcp_pt_t {
    double x, y;
};
typedef std::vector<pcp_pt_t> pcp_vertices_t;

// --- points and indices ---
// SON_IGUALES without the call where neither value is one that its check
// reports (the largest doubles), which still go through it.
inline BOOL pcp_iguales_valor(double a, double b)
{
    if (a == DBL_MAX || a == -DBL_MAX || b == DBL_MAX || b == -DBL_MAX)
        return SON_IGUALES(a, b);
    return (BOOL)(std::fabs(a - b) <= DEFMATH_TOLERANCIA);
}

inline BOOL pcp_iguales(const pcp_pt_t &a, const pcp_pt_t &b)
{
    return (BOOL)(pcp_iguales_valor(a.x, b.x) && pcp_iguales_valor(a.y, b.y));
}

// Both without a division in the common case: they sit in the innermost
// loops of the cut tables.
inline uint32_t pcp_sig(uint32_t i, size_t n)   // next vertex of n
{
    return i + 1 < n ? i + 1 : (uint32_t)((i + 1) % n);
}

inline uint32_t pcp_ant(uint32_t i, size_t n)   // previous vertex of n
{
    return i > 0 && i <= n ? i - 1 : (uint32_t)((i + n - 1) % n);
}

// --- vertices in and out of the typed array ---
// The vertices of poli (elem_PUNTO2D); none for NULL.
inline pcp_vertices_t pcp_carga(const array_t *poli)
{
    pcp_vertices_t v(poli != NULL ? arr_GetNumElementos(poli) : 0);
    for (uint32_t i = 0; i < v.size(); i++)
        arr_GetPunto2D(poli, i, &v[i].x, &v[i].y);
    return v;
}

// A new typed array of elem_PUNTO2D holding v; it belongs to the caller.
inline array_t *pcp_crea(const pcp_vertices_t &v)
{
    array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
    for (const pcp_pt_t &q : v)
        arr_AnyadirPunto2D(a, q.x, q.y);
    return a;
}

// The accessor of lc_posicion_punto for a pcp_vertices_t.
inline void pcp_get_vertice(const void *vertices, uint32_t i, double *x, double *y)
{
    const pcp_vertices_t &v = *(const pcp_vertices_t *)vertices;
    *x = v[i].x;
    *y = v[i].y;
}

// --- measures ---
inline double pcp_area(const pcp_vertices_t &v)
{
    const size_t n = v.size();
    if (n < 3)
        return 0.0;
    double area = 0.0;
    for (size_t i = 1; i < n; i++)
        area += (v[i - 1].x - v[i].x) * (v[i - 1].y + v[i].y) / 2.0;
    area += (v[n - 1].x - v[0].x) * (v[n - 1].y + v[0].y) / 2.0;
    return area;
}

// The straight segment record from a to b, with no cuts.
inline segmento_t pcp_segmento(const pcp_pt_t &a, const pcp_pt_t &b)
{
    segmento_t s = {};
    s.x1 = a.x;
    s.y1 = a.y;
    s.x2 = b.x;
    s.y2 = b.y;
    return s;
}

// CIERTO when one of the segments a-b and c-d lies wholly on one side of the
// other's line, farther from it than PCP_LEJOS: the intersection of the
// segments (mt_corta_segmentos, whose snapping to the ends reaches 1e-6)
// then has no cut on either, and the pair need not be cut at all.
#define PCP_LEJOS 1e-5
inline BOOL pcp_lados_lejos(const pcp_pt_t &a, const pcp_pt_t &b, const pcp_pt_t &c,
                            const pcp_pt_t &d)
{
    const auto de_un_lado = [](const pcp_pt_t &p, const pcp_pt_t &q, const pcp_pt_t &r,
                               const pcp_pt_t &s) {
        const double lx = q.x - p.x, ly = q.y - p.y;
        const double margen = PCP_LEJOS * std::hypot(lx, ly);
        if (!(margen > 0.0))
            return false;
        const double dr = lx * (r.y - p.y) - ly * (r.x - p.x);
        const double ds = lx * (s.y - p.y) - ly * (s.x - p.x);
        return (dr > margen && ds > margen) || (dr < -margen && ds < -margen);
    };
    return (BOOL)(de_un_lado(a, b, c, d) || de_un_lado(c, d, a, b));
}

// --- points against a polygon that does not change ---
// The answer of lc_posicion_punto (boundary not inside) for many points of
// one polygon.  The sides are listed in vertical strips, each side in every
// strip that its x range, widened by PCP_MARGEN_SITUACION, meets, and within
// a strip from the lowest side up; a point is tested against the sides of
// its strip that reach down to it only, the strip's first ones.  Any other
// side keeps clear of the point's vertical line or lies wholly above the
// point, so it adds no crossing and cannot put the point on the boundary;
// the sum of half crossings does not depend on the order of the sides, nor
// does a point on the boundary of one of them, so the answers are
// lc_posicion_punto's.  A side that runs across the point's vertical line
// clear of a margin, its crossing clearly above or below the point, is
// counted from its slope without the intersection, which would give the
// same; the sides that run across the whole of a strip so are kept apart in
// the order of their height there, so that those clearly below a point are
// counted at once and those clearly above it not read.  The polygon must
// outlive the record and not change while it is used.
#define PCP_TOL_POSICION 1e-6       // the point test's on-boundary distance (velkcont)
#define PCP_MARGEN_SITUACION 1e-5   // a side this far from the vertical line cannot reach it
#define PCP_HOLGURA_FRANJA 1e-6     // more than the rounding of a side's y over a strip
#define PCP_LISTADOS_POR_LADO 16.0  // strips are made no narrower than list a side this often on average
class pcp_localizador_t {
public:
    // consultas: about how many points will be located (the vertices'
    // count when not given); it weighs the making of the strips against
    // the tests of a point.
    explicit pcp_localizador_t(const pcp_vertices_t &v, size_t consultas = 0) : v_(v), n_(v.size())
    {
        if (n_ < 3)
            return;
        xmin_ = xmax_ = v[0].x;
        ymin_ = ymax_ = v[0].y;
        for (const pcp_pt_t &q : v) {
            xmin_ = std::min(xmin_, q.x);
            xmax_ = std::max(xmax_, q.x);
            ymin_ = std::min(ymin_, q.y);
            ymax_ = std::max(ymax_, q.y);
        }
        area_ = 0.0;
        for (size_t i = 0; i < n_; i++) {
            const pcp_pt_t &P = v[(i + n_ - 1) % n_], &Q = v[i];
            if (!(std::fabs(P.x - Q.x) < PCP_TOL_POSICION && std::fabs(P.y - Q.y) < PCP_TOL_POSICION))
                area_ += (P.x - Q.x) * (P.y + Q.y);
        }
        // Far wider than the rounding of a cut with the vertical line; the
        // quick answer is taken only where all coordinates are ordinary.
        const double extension = std::max(xmax_ - xmin_, ymax_ - ymin_);
        margen_ = 1e-4 + 1e-7 * (extension + std::fabs(xmin_) + std::fabs(ymin_));
        if (!(extension < 1e6 && std::fabs(xmin_) < 1e6 && std::fabs(ymin_) < 1e6))
            margen_ = HUGE_VAL;
        x0_ = xmin_ - 2.0 * PCP_MARGEN_SITUACION;
        const double ancho = (xmax_ - xmin_) + 4.0 * PCP_MARGEN_SITUACION;
        // The lowest point of each side less the margin: a side whose value
        // is above a point's y lies wholly above it (a value that is no
        // number goes first and is always tested).  The sides are listed in
        // that order, so every strip is.
        std::vector<double> bajo(n_);
        std::vector<uint32_t> orden(n_);
        double anchos = 0.0;   // the sum of the sides' widened x ranges
        for (size_t i = 0; i < n_; i++) {
            const pcp_pt_t &P = v[(i + n_ - 1) % n_], &Q = v[i];
            const double b = std::min(P.y, Q.y) - PCP_MARGEN_SITUACION;
            bajo[i] = std::isnan(b) ? -HUGE_VAL : b;
            orden[i] = (uint32_t)i;
            anchos += std::fabs(P.x - Q.x) + 2.0 * PCP_MARGEN_SITUACION;
        }
        // One strip per side where few sides cross each vertical line.
        // Where many long sides do (a spiky outline), k on average, n strips
        // would list every side in k of them; the sides across a whole
        // strip are counted at once (separa_largos), so that a point is
        // tested against the n / N sides that end in its strip only, and
        // the strips N weigh the N k listed against the q n / N tests of q
        // points: N = sqrt(q n / k), listing no more than a few entries per
        // side.  The answers do not depend on the strips.
        double num = (double)n_;
        if (std::isfinite(anchos) && anchos > 0.0 && std::isfinite(ancho) && ancho > 0.0) {
            const double k = std::max(1.0, anchos / ancho);
            const double q = (double)std::max(consultas, n_);
            num = std::min({num, std::sqrt(q * (double)n_ / k), PCP_LISTADOS_POR_LADO * (double)n_ / k});
        }
        num_ = (int)std::clamp(num, 1.0, 65536.0);
        std::sort(orden.begin(), orden.end(), [&](uint32_t a, uint32_t b) { return bajo[a] < bajo[b]; });
        paso_ = ancho / num_;
        inicio_.assign((size_t)num_ + 1, 0);
        for (int vuelta = 0; vuelta < 2; vuelta++) {
            std::vector<uint32_t> lleno(inicio_.begin(), inicio_.end() - 1);
            for (const uint32_t i : orden) {
                const pcp_pt_t &P = v[(i + n_ - 1) % n_], &Q = v[i];
                const int c0 = columna(std::min(P.x, Q.x) - PCP_MARGEN_SITUACION);
                const int c1 = columna(std::max(P.x, Q.x) + PCP_MARGEN_SITUACION);
                for (int c = c0; c <= c1; c++) {
                    if (vuelta == 0)
                        inicio_[(size_t)c + 1]++;
                    else
                        lados_[lleno[(size_t)c]++] = (uint32_t)i;
                }
            }
            if (vuelta == 0) {
                for (size_t c = 1; c < inicio_.size(); c++)
                    inicio_[c] += inicio_[c - 1];
                lados_.resize(inicio_.back());
            }
        }
        bajo_.resize(lados_.size());
        for (size_t e = 0; e < lados_.size(); e++)
            bajo_[e] = bajo[lados_[e]];
        separa_largos();
        // Each listed side with its ends, so that a point's tests read its
        // strip in order.
        cortos_.resize(lados_.size());
        for (size_t e = 0; e < lados_.size(); e++) {
            const uint32_t i = lados_[e];
            cortos_[e] = {bajo_[e], v[(i + n_ - 1) % n_], v[i]};
        }
        std::vector<uint32_t>().swap(lados_);
        std::vector<double>().swap(bajo_);
    }

    int situacion(double x, double y) const
    {
        if (n_ < 3)
            return lc_posicion_punto(x, y, &v_, (int32_t)n_, FALSO, pcp_get_vertice);
        if (x < xmin_ - PCP_TOL_POSICION || x > xmax_ + PCP_TOL_POSICION || y < ymin_ - PCP_TOL_POSICION ||
            y > ymax_ + PCP_TOL_POSICION)
            return PUNTO_EXTERIOR;
        const int c = columna(x);
        int numcortes_abajo = 0;
        for (uint32_t e = inicio_[(size_t)c]; e < inicio_[(size_t)c + 1] && !(cortos_[e].bajo > y); e++)
            if (lado_frontera(cortos_[e].P, cortos_[e].Q, x, y, &numcortes_abajo))
                return LC_PUNTO_FRONTERA;
        if (!largos_.empty()) {
            // The strip's sides that run across it: those clearly below the
            // point add their counted crossings at once, those clearly
            // above it nothing, and the few about the point's height are
            // tested one by one.
            const uint32_t l0 = inicio_largos_[(size_t)c], l1 = inicio_largos_[(size_t)c + 1];
            const double bajo_punto = y - margen_ - PCP_HOLGURA_FRANJA;
            const double alto_punto = y + margen_ + PCP_HOLGURA_FRANJA;
            const auto primero = std::partition_point(
                largos_.begin() + l0, largos_.begin() + l1,
                [bajo_punto](const Largo &L) { return L.alto < bajo_punto; });
            const size_t j = (size_t)(primero - largos_.begin());
            numcortes_abajo += suma_largos_[j] - suma_largos_[l0];
            for (size_t e = j; e < l1 && !(largos_[e].menor_bajo > alto_punto); e++) {
                if (lado_frontera(v_[(largos_[e].lado + n_ - 1) % n_], v_[largos_[e].lado], x, y,
                                  &numcortes_abajo))
                    return LC_PUNTO_FRONTERA;
            }
        }
        return lc_situacion_por_cortes(numcortes_abajo, area_);
    }

private:
    // The test of the side from P to Q against the point: CIERTO when the
    // point is on it, else its half crossings below the point added to
    // *numcortes_abajo.
    bool lado_frontera(const pcp_pt_t &P, const pcp_pt_t &Q, double x, double y, int *numcortes_abajo) const
    {
        {
            if (std::fabs(P.x - Q.x) < PCP_TOL_POSICION && std::fabs(P.y - Q.y) < PCP_TOL_POSICION)
                return false;
            if (std::min(P.x, Q.x) - PCP_MARGEN_SITUACION > x || std::max(P.x, Q.x) + PCP_MARGEN_SITUACION < x ||
                std::min(P.y, Q.y) - PCP_MARGEN_SITUACION > y)
                return false;
            // A side that runs across the vertical line clear of the margin
            // cuts it once, between its ends: where that cut lies clearly
            // above the point it adds nothing, clearly below it a whole
            // crossing.  The intersection would say just that, its cut lying
            // well within the margin of this one.
            if (std::min(P.x, Q.x) < x - margen_ && std::max(P.x, Q.x) > x + margen_) {
                const double yc = P.y + (x - P.x) * ((Q.y - P.y) / (Q.x - P.x));
                if (yc > y + margen_)
                    return false;
                if (yc < y - margen_) {
                    *numcortes_abajo += P.x < x ? 2 : -2;
                    return false;
                }
            }
            return lc_cruce_vertical_lado(x, y, ymin_, ymax_, P.x, P.y, Q.x, Q.y, numcortes_abajo) != FALSO;
        }
    }

    // Takes out of each strip's listing the sides that run across the whole
    // strip clear of margen_ on both hands (the quick answer holds for them
    // at every point of the strip), with the lowest and highest y of their
    // line over the strip, widened by the rounding of a cut (well under
    // PCP_HOLGURA_FRANJA where the quick answer is taken at all).  Their
    // counted crossings, +2 or -2 by the sense of the side, are summed in
    // the order of the highest y; the lowest y is kept as its least from
    // each one on, so that a point's search stops where no side left
    // reaches down to it.
    void separa_largos()
    {
        inicio_largos_.assign(inicio_.size(), 0);
        if (!(margen_ < HUGE_VAL))
            return;
        std::vector<uint32_t> lados, inicio(inicio_.size(), 0);
        std::vector<double> bajo;
        lados.reserve(lados_.size());
        bajo.reserve(lados_.size());
        const double holgura = 1e-9 * (std::fabs(x0_) + (double)num_ * paso_);
        for (int c = 0; c < num_; c++) {
            const double izq = x0_ + c * paso_ - holgura - margen_;
            const double dcha = x0_ + (c + 1) * paso_ + holgura + margen_;
            const size_t antes = largos_.size();
            for (uint32_t e = inicio_[(size_t)c]; e < inicio_[(size_t)c + 1]; e++) {
                const uint32_t i = lados_[e];
                const pcp_pt_t &P = v_[(i + n_ - 1) % n_], &Q = v_[i];
                if (std::min(P.x, Q.x) < izq && std::max(P.x, Q.x) > dcha) {
                    const double pendiente = (Q.y - P.y) / (Q.x - P.x);
                    const double y_izq = P.y + (izq - P.x) * pendiente;
                    const double y_dcha = P.y + (dcha - P.x) * pendiente;
                    Largo L;
                    L.lado = i;
                    L.alto = std::max(y_izq, y_dcha);
                    L.menor_bajo = std::min(y_izq, y_dcha);
                    L.suma = P.x < izq ? 2 : -2;
                    largos_.push_back(L);
                } else {
                    lados.push_back(i);
                    bajo.push_back(bajo_[e]);
                }
            }
            std::sort(largos_.begin() + (long)antes, largos_.end(),
                      [](const Largo &a, const Largo &b) { return a.alto < b.alto; });
            for (size_t e = largos_.size(); e > antes + 1; e--)
                largos_[e - 2].menor_bajo = std::min(largos_[e - 2].menor_bajo, largos_[e - 1].menor_bajo);
            inicio[(size_t)c + 1] = (uint32_t)lados.size();
            inicio_largos_[(size_t)c + 1] = (uint32_t)largos_.size();
        }
        if (largos_.empty())
            return;
        lados_.swap(lados);
        bajo_.swap(bajo);
        inicio_.swap(inicio);
        suma_largos_.assign(largos_.size() + 1, 0);
        for (size_t e = 0; e < largos_.size(); e++)
            suma_largos_[e + 1] = suma_largos_[e] + largos_[e].suma;
    }

    struct Largo {
        uint32_t lado;
        int suma;            // its counted crossings below a point above it
        double alto;         // its line's highest y over the strip
        double menor_bajo;   // the least of the lowest y over the strip from this one to the strip's last
    };
    int columna(double x) const
    {
        return (int)std::clamp(std::floor((x - x0_) / paso_), 0.0, (double)(num_ - 1));
    }

    const pcp_vertices_t &v_;
    size_t n_;
    double xmin_ = 0.0, xmax_ = 0.0, ymin_ = 0.0, ymax_ = 0.0, area_ = 0.0;
    double x0_ = 0.0, paso_ = 1.0;
    double margen_ = HUGE_VAL;       // a cut this far from the point is clearly above or below it
    int num_ = 1;
    std::vector<uint32_t> inicio_;   // first entry of each strip, and the end
    std::vector<uint32_t> lados_;    // side indices, strip after strip (while made)
    std::vector<double> bajo_;       // the lowest y of each listed side, less the margin (while made)
    struct Corto {
        double bajo;                 // as bajo_
        pcp_pt_t P, Q;               // the side's ends
    };
    std::vector<Corto> cortos_;      // the listed sides with their ends, as lados_
    std::vector<uint32_t> inicio_largos_;   // first side across each strip, and the end
    std::vector<Largo> largos_;             // the sides across a strip, strip after strip
    std::vector<int> suma_largos_;          // the crossings of largos_ summed up to each
};


// --- intersection (poliar_c) ---
// The intersection of a and b appended as poliar_interseca does it, when
// both outlines are simple, counter-clockwise and cross each other only
// cleanly (no vertex nor crossing within a few tolerances of anything else
// of either outline): CIERTO then.  FALSO, nothing appended, otherwise.
BOOL pcp_interseca_limpios(array_t *poliarray, const array_t *a, const array_t *b);
// The intersection over the cut tables, which takes any pair of outlines.
void pcp_interseca_general(array_t *poliarray, const array_t *a, const array_t *b);
