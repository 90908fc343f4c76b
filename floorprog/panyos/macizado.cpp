// macizado.cpp - the solid-zone lines of a one-way panel: see macizado.h.
#include "macizado.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dibvigas.h"
#include "recintos.h"
#include "vigueta.h"

// Finds where the solid zone at each end of a panel's joists stops and puts out a short line
// there, across to the neighbouring joist or to the outline. macizado_lineas first gathers the
// joists and the largest zone at each end, since the length used can depend on the whole panel,
// then works through the origins and after them the far ends. macizado_linea supplies the
// geometry, twice for a neighbouring pair, and the chosen line goes through salida_t to the
// drawing or to the point list.
static const double TOL = 0.00005;

double vt_semilongitud2(const vigueta_t *vt)
{
    const double dx = vt->ext.x - vt->org.x, dy = vt->ext.y - vt->org.y;
    return (dx * dx + dy * dy) / 2;
}

BOOL macizado_linea(const punto_t *p, double longitud, double seno, double coseno, double ox, double oy,
                    punto_t *a, punto_t *b, const lista_t *contorno, double semilongitud2, const punto_t *q1,
                    const punto_t *q2)
{
    double L = longitud;
    if (L * L > semilongitud2) {
        // For a 4 m joist semilongitud2 is 8, so a length of 3 m (9 squared) is replaced by
        // sqrt(4) - 0.01 = 1.99 m; two ends shortened this way stop 2 cm apart.
        L = std::sqrt(semilongitud2 / 2) - 0.01;   // half the joist less 1 cm
        if (L <= 0) return FALSO;
    }
    a->x = p->x + L * coseno;
    a->y = p->y + L * seno;
    b->x = a->x - ox;
    b->y = a->y - oy;
    if (contorno != NULL && l_longitud(contorno) >= 3) {
        // When b lands on the neighbouring joist the line is complete and the outline is not
        // consulted. Otherwise the crossing nearest to a replaces b, and with no crossing b stays
        // one spacing away.
        if (q1 != NULL && q2 != NULL && p_contenido(b, q1, q2)) return CIERTO;
        lista_t *c = r_cortes_segmento(a, b, contorno);
        double mejor = -1;
        for (nodo_lista_t *n = l_primero(c); n != NULL; n = l_siguiente(n, c)) {
            const punto_t *x = (const punto_t *)l_dato(n);
            const double d = p_dist2(a, x);
            // A crossing at a itself would leave a line of no length, so it is skipped. mejor is a
            // squared distance, negative until a crossing is accepted.
            if (d > TOL * TOL && (mejor < 0 || d < mejor)) {
                mejor = d;
                *b = *x;
            }
        }
        if (c != NULL) r_libera(c);
    }
    return CIERTO;
}

namespace {

struct salida_t {
    BOOL dibujar;
    lista_t *puntos;
    void linea(const punto_t &a, const punto_t &b) const
    {
        if (dibujar) {
            dv_linea(&a, &b);
        } else if (puntos != NULL) {
            l_insertar_cola(p_crea(a.x, a.y), puntos);
            l_insertar_cola(p_crea(b.x, b.y), puntos);
        }
    }
};

struct zona_t {
    double lon[2];   // origin, far end (m), 0 none
};

}   // namespace

void macizado_lineas(const lista_t *viguetas, double coseno, double seno, double ox, double oy,
                     const lista_t *contorno, double entrega, int disposicion, BOOL dibujar, lista_t *puntos)
{
    if (viguetas == NULL || l_vacia(viguetas)) return;
    const salida_t out = {dibujar, puntos};
    std::vector<const vigueta_t *> v;
    std::vector<zona_t> z;
    double maxima[2] = {0, 0};
    for (nodo_lista_t *n = l_primero(viguetas); n != NULL; n = l_siguiente(n, viguetas)) {
        const vigueta_t *vt = (const vigueta_t *)l_dato(n);
        zona_t k;
        vt_longitudes(&k.lon[0], &k.lon[1], vt);
        maxima[0] = std::max(maxima[0], k.lon[0]);
        maxima[1] = std::max(maxima[1], k.lon[1]);
        v.push_back(vt);
        z.push_back(k);
    }
    // Whether a joist has a zone at an end, and the length drawn.
    auto tiene = [&](size_t i, int e) { return disposicion == 2 ? maxima[e] > 0 : z[i].lon[e] > 0; };
    // With zones of 0.5, 0 and 0.8 m at one end, layout 0 measures each joist's own value, layout
    // 1 gives a zone to the first and third but measures 0.8, and layout 2 gives all three a zone
    // of 0.8.
    auto largo = [&](size_t i, int e) { return disposicion != 0 ? maxima[e] : z[i].lon[e]; };
    // End e of joist i, with its direction along the joist.
    auto extremo = [&](size_t i, int e, double *s, double *c) {
        *c = e == 0 ? coseno : -coseno;
        *s = e == 0 ? seno : -seno;
        return e == 0 ? &v[i]->org : &v[i]->ext;
    };
    const size_t N = v.size();
    for (int e = 0; e < 2; e++) {
        double s, c;
        punto_t a, b;
        // The first joist, away from the second.
        if (tiene(0, e)) {
            const punto_t *p = extremo(0, e, &s, &c);
            if (macizado_linea(p, largo(0, e) + entrega, s, c, ox, oy, &a, &b, contorno, vt_semilongitud2(v[0]), NULL,
                               NULL))
                out.linea(a, b);
        }
        for (size_t i = 1; i < N; i++) {
            // The bearing is added only after this test, so it makes no line by itself where
            // neither joist has a zone.
            if (!tiene(i, e) && !tiene(i - 1, e)) continue;
            const punto_t *pc = extremo(i, e, &s, &c);
            const punto_t *pp = extremo(i - 1, e, &s, &c);
            punto_t ac, bc, ap, bp;
            const BOOL hc = macizado_linea(pc, largo(i, e) + entrega, s, c, ox, oy, &ac, &bc, contorno,
                                           vt_semilongitud2(v[i]), &v[i - 1]->org, &v[i - 1]->ext);
            // (ox, oy) points from one joist to the next and macizado_linea subtracts it, so the
            // negated offset sends this line forward, from the previous joist to the current one.
            const BOOL hp = macizado_linea(pp, largo(i - 1, e) + entrega, s, c, -ox, -oy, &ap, &bp, contorno,
                                           vt_semilongitud2(v[i - 1]), &v[i]->org, &v[i]->ext);
            const BOOL cEnP = hc && p_contenido(&bc, &v[i - 1]->org, &v[i - 1]->ext);
            const double dc = hc ? p_dist2(&ac, pc) : 0;
            // Both distances are squared and start from pc, so the candidates are compared on the
            // current joist. With level ends and zones of 0.6 and 0.4 m, 0.36 beats 0.16 and the
            // current joist's line is drawn; a tie goes to it too.
            const double dp = hp && p_contenido(&bp, &v[i]->org, &v[i]->ext) ? p_dist2(&bp, pc) : 0;
            if (hc && cEnP && dc >= dp) out.linea(ac, bc);
            else if (hp) out.linea(ap, bp);
        }
        // The last joist, away from the one before (a lone joist gets both).
        if (tiene(N - 1, e)) {
            const punto_t *p = extremo(N - 1, e, &s, &c);
            if (macizado_linea(p, largo(N - 1, e) + entrega, s, c, -ox, -oy, &a, &b, contorno,
                               vt_semilongitud2(v[N - 1]), NULL, NULL))
                out.linea(a, b);
        }
    }
}
