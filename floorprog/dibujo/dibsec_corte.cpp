// dibsec_corte.cpp - the cut of a floor along a section line: columns,
// beams and walls crossed, in order along the line, with the slab panels in
// the gaps between them.
#include "dibsec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "listas.h"
#include "murobra.h"
#include "obra.h"
#include "panyo.h"
#include "poligon.h"
#include "pantuni.h"
#include "planta.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"
#include "vigcota.h"
#include "vigmuro.h"

// Cuts one floor along a section line and gives back either the ordered row of stretches met or
// just the crossing points. ds_corta_planta drives a corte_t: columns and then beams are turned
// into pieces, sorted along the line's dominant axis, mended where the line stops inside an
// element, filled with the beams that run lengthwise, and finally turned into tramos with slab or
// void between them. An optional box index, shared by the whole module and opened and closed by
// count, spares scanning the floor's lists. The reference switch bypasses both the index and the
// final sort, so the two ways of working can be compared.
#define MODULO_FUENTE "dibsec"

namespace {

// ---- the box index of a floor's columns, beams and panels

struct caja_t {
    double x0, y0, x1, y1;
};

// A grid of square cells over the elements' boxes; each cell lists the
// elements whose box meets it.  A query gives indices in list order.
struct rejilla_t {
    // Filled by the caller before construye; an index into this vector is what the cells store and
    // what a query returns.
    std::vector<caja_t> cajas;
    double x0 = 0, y0 = 0, lado = 1;
    int nx = 0, ny = 0;
    std::vector<std::vector<uint32_t>> celdas;
    // sello[i] holds the number of the last query that returned box i, so a box listed in several
    // cells comes out once without clearing marks between queries. Queries write here although
    // they are const, so two of them must not run at the same time on one grid.
    mutable std::vector<uint32_t> sello;
    mutable uint32_t vuelta = 0;

    // The clamp sends coordinates outside the grid to the border cells, so a query reaching past
    // the boxes still reads valid cells. It needs nx of at least 1, which is why segmento leaves
    // early on an empty grid.
    int cx(double x) const { return std::clamp((int)std::floor((x - x0) / lado), 0, nx - 1); }
    int cy(double y) const { return std::clamp((int)std::floor((y - y0) / lado), 0, ny - 1); }

    void construye()
    {
        celdas.clear();
        nx = ny = 0;
        if (cajas.empty()) return;
        double x1 = -1e300, y1 = -1e300;
        x0 = y0 = 1e300;
        for (const caja_t &c : cajas)
            x0 = std::min(x0, c.x0), y0 = std::min(y0, c.y0), x1 = std::max(x1, c.x1), y1 = std::max(y1, c.y1);
        const double w = std::max(x1 - x0, 1e-3), h = std::max(y1 - y0, 1e-3);
        // Aims at about one cell per box, with at most 2048 cells along the longer side. Four
        // boxes spread over 20 by 5 give sqrt(100 / 4) = 5, hence a grid of 4 by 1.
        lado = std::max(std::sqrt(w * h / (double)cajas.size()), std::max(w, h) / 2048.0);
        nx = std::max(1, (int)std::ceil(w / lado)), ny = std::max(1, (int)std::ceil(h / lado));
        celdas.assign((size_t)nx * (size_t)ny, {});
        for (uint32_t i = 0; i < cajas.size(); i++) {
            const caja_t &c = cajas[i];
            for (int j = cy(c.y0); j <= cy(c.y1); j++)
                for (int k = cx(c.x0); k <= cx(c.x1); k++) celdas[(size_t)j * (size_t)nx + (size_t)k].push_back(i);
        }
        sello.assign(cajas.size(), 0);
        vuelta = 0;
    }

    void pon(int k, int j, const caja_t &b, std::vector<uint32_t> &r) const
    {
        for (uint32_t i : celdas[(size_t)j * (size_t)nx + (size_t)k]) {
            // The mark is set only when the box passes the test below, so a box rejected against
            // one column's strip can still be accepted from another column.
            if (sello[i] == vuelta) continue;
            const caja_t &c = cajas[i];
            // An inverted box, as given to an element without outline, has its lower corner at
            // 1e300 and fails this test, so such an element is not returned.
            if (c.x0 <= b.x1 && c.x1 >= b.x0 && c.y0 <= b.y1 && c.y1 >= b.y0) sello[i] = vuelta, r.push_back(i);
        }
    }

    // The elements whose box may meet the segment a-b (each cell the
    // segment goes through, widened by a margin), in list order.
    std::vector<uint32_t> segmento(const punto_t &a, const punto_t &b) const
    {
        std::vector<uint32_t> r;
        if (nx == 0) return r;
        // When the counter wraps round to 0 the old marks could match new query numbers, so they
        // are wiped and counting restarts at 1; 0 stays reserved for "not yet returned".
        if (++vuelta == 0) std::fill(sello.begin(), sello.end(), 0), vuelta = 1;
        const double m = 1e-3;
        const double xa = std::min(a.x, b.x), xb = std::max(a.x, b.x);
        for (int k = cx(xa - m); k <= cx(xb + m); k++) {
            // the part of the segment over this column of cells
            const double s0 = std::max(xa, x0 + k * lado) - m, s1 = std::min(xb, x0 + (k + 1) * lado) + m;
            double ya, yb;
            // A segment with no extent in x would divide by zero below; its whole y range belongs
            // to the column instead. A single point passed as both ends also takes this way.
            if (std::fabs(b.x - a.x) < 1e-12) ya = std::min(a.y, b.y), yb = std::max(a.y, b.y);
            else {
                const double t0 = std::clamp((s0 - a.x) / (b.x - a.x), 0.0, 1.0);
                const double t1 = std::clamp((s1 - a.x) / (b.x - a.x), 0.0, 1.0);
                ya = std::min(a.y + t0 * (b.y - a.y), a.y + t1 * (b.y - a.y));
                yb = std::max(a.y + t0 * (b.y - a.y), a.y + t1 * (b.y - a.y));
            }
            const caja_t tira = {s0, ya - m, s1, yb + m};
            for (int j = cy(ya - m); j <= cy(yb + m); j++) pon(k, j, tira, r);
        }
        // List order matters to the callers: it settles ties between pieces, which of two equal
        // pieces is kept, and which panel is found first.
        std::sort(r.begin(), r.end());
        return r;
    }
};

// Snapshot of one floor. Entry i of pilares, vigas and panyos goes with box i of rp, rv and rpa,
// so both must be appended together. Pointers and boxes are taken on opening and not refreshed, so
// elements must not be moved, added or deleted while the index is open.
struct indice_t {
    const planta_uni_t *pl = NULL;
    // Number of openings not yet closed; 0 means there is no index.
    int abiertos = 0;
    std::vector<bigpilar_t *> pilares;
    std::vector<viga_t *> vigas;
    std::vector<panyo_t *> panyos;
    rejilla_t rp, rv, rpa;
};

indice_t s_indice;
// While set, the lists are walked in full and each piece is inserted in its place as it is found.
BOOL s_referencia = FALSO;

const indice_t *indice_de(const planta_uni_t *pl)
{
    // NULL tells the caller to walk the floor's lists, which happens in reference mode, with no
    // index open, or when the index belongs to another floor.
    return !s_referencia && s_indice.abiertos > 0 && s_indice.pl == pl ? &s_indice : NULL;
}

caja_t caja_pilar(const bigpilar_t *bp)
{
    // Starts inverted so that the first vertex sets all four limits; without a polygon it stays
    // inverted and matches no query.
    caja_t c = {1e300, 1e300, -1e300, -1e300};
    if (bp_es_circ(bp)) {
        const double r = bp_radio(bp);
        return caja_t{bp->centro.x - r, bp->centro.y - r, bp->centro.x + r, bp->centro.y + r};
    }
    for (int32_t i = 1; bp->poligono != NULL && i <= pg_caras(bp->poligono); i++) {
        const punto_t *v = pg_vertice(i, bp->poligono);
        c.x0 = std::min(c.x0, v->x), c.y0 = std::min(c.y0, v->y);
        c.x1 = std::max(c.x1, v->x), c.y1 = std::max(c.y1, v->y);
    }
    return c;
}

caja_t caja_viga(const viga_t *vi)
{
    caja_t c = {1e300, 1e300, -1e300, -1e300};
    punto_t *o[4], *e[4];
    vi_extremos_lados(vi, o, e);
    for (const punto_t *p : {o[0], o[1], e[0], e[1]})
        if (p != NULL) {
            c.x0 = std::min(c.x0, p->x), c.y0 = std::min(c.y0, p->y);
            c.x1 = std::max(c.x1, p->x), c.y1 = std::max(c.y1, p->y);
        }
    return c;
}

// A piece of the cut while it is being built.
struct pieza_sec_t {
    punto_t a, b;
    // Levels for beams and walls. For type 2 they are marks instead: sup 1 when the column goes on
    // above this floor's group, inf 1 when it goes on below, otherwise 0.
    double sup, inf;
    int16_t tipo;           // 0 beam, 2 column or shear wall, 6 wall
    viga_t *viga;
    bigpilar_t *pilar;
    int8_t estado;          // 2 both ends real; 0 only a; 1 only b
    int8_t enOrgExt;        // partial beam piece: 1 the beam's origin, 2 its end
    int16_t longitudinal;
};

// Coordinate on the line's dominant axis.
struct eje_t {
    bool enX;
    double de(const punto_t &p) const { return enX ? p.x : p.y; }
};

eje_t eje_de(const linsec_t *ls)
{
    // When both extents are equal the y axis is taken. ds_avanza uses the same rule, and the two
    // must stay alike.
    return eje_t{std::fabs(ls->ext.x - ls->org.x) > std::fabs(ls->ext.y - ls->org.y)};
}

bool corte(const punto_t &p1, const punto_t &q1, int16_t r1, const punto_t &p2, const punto_t &q2, int16_t r2,
           punto_t *c)
{
    // The flags r1 and r2 choose between the segment (0) and the endless line through it (1). The
    // point returned belongs to this function, which copies it and releases it.
    punto_t *x = p_corte(&p1, &q1, r1, &p2, &q2, r2);
    if (x == NULL) return false;
    *c = *x;
    p_libera(x);
    return true;
}

double dist(const punto_t &a, const punto_t &b) { return std::hypot(b.x - a.x, b.y - a.y); }

bool es_muro(int t) { return t == 7 || t == 26 || t == 27 || t == VMURO_OBRA; }

struct corte_t {
    planta_uni_t *pl;
    linsec_t *ls;
    eje_t eje;
    std::vector<pieza_sec_t> piezas;
    // Running extremes owned by the caller, and either may be NULL. They are only ever widened
    // here, so the caller has to set their starting values.
    double *maxSup, *minInf;

    void sube(double s, double i)
    {
        if (maxSup != NULL && s > *maxSup) *maxSup = s;
        if (minInf != NULL && i < *minInf) *minInf = i;
    }

    // The reference point of a piece for its place in the list.
    punto_t referencia(const pieza_sec_t &p) const { return p.estado == 1 ? p.b : p.a; }

    void anyade(punto_t pa, punto_t pb, int8_t estado, viga_t *vi, bigpilar_t *bp, int8_t enOrgExt, BOOL esAla,
                int16_t longitudinal)
    {
        pieza_sec_t p = {};
        // Pieces are kept with a before b along the axis. Swapping the ends also swaps which one
        // is real: pa at 5 and pb at 3 with state 0 become a = 3, b = 5 with state 1. enOrgExt
        // refers to the beam's own ends and so stays as it is.
        if (eje.de(pa) > eje.de(pb)) {
            std::swap(pa, pb);
            if (estado == 0 || estado == 1) estado = (int8_t)(1 - estado);
        }
        p.a = pa, p.b = pb, p.estado = estado, p.viga = vi, p.pilar = bp, p.enOrgExt = enOrgExt;
        p.longitudinal = longitudinal;
        const int tipoVi = vi != NULL ? vi_tipo(vi) : -1;
        // A beam of type VPIL_PANTALLA is treated as a column, using the first column of its shear
        // wall to learn whether it goes on above or below.
        if (vi == NULL || tipoVi == VPIL_PANTALLA) {
            if (vi != NULL) {
                pantalla_uni_t *pu = paun_pantalla_de_viga(vi, pl->pantallas, NULL);
                p.pilar = pu != NULL ? paun_primer_pilar(pu) : NULL;
            }
            p.tipo = 2;
            if (p.pilar != NULL) {
                uint16_t gi = 0, gf = 0;
                bp_grupos(p.pilar, &gi, &gf);
                if (gi < pl->nGrupo) {
                    p.inf = 1.0;
                    // A column going on past the floor needs room in the drawing, so the extremes
                    // are pushed to at least 0.5 below and, in the case that follows, 0.5 above.
                    if (minInf != NULL && *minInf > -0.5) *minInf = -0.5;
                }
                if (gf > pl->nGrupo) {
                    p.sup = 1.0;
                    if (maxSup != NULL && *maxSup < 0.5) *maxSup = 0.5;
                }
            }
        } else {
            double s = 0, i = 0, d = 0, c = 0;
            vi_cotas_bas(pl, vi, &s, &i, &d, &c);
            p.sup = s, p.inf = i;
            p.tipo = es_muro(tipoVi) ? 6 : 0;
            // A flange is shallower than the web. The difference d is normally taken off the
            // underside by raising inf; for the types excluded here and for foundation beams it is
            // taken off the top, and the flange counts as a beam piece even if the beam is a wall.
            if (esAla) {
                double d = 0;
                vi_descuelgue(pl, vi, &d);
                if (tipoVi != 8 && tipoVi != 30 && !vi_es_viga_cimentacion(vi, pl->obra)) p.inf += d;
                else p.sup -= d, p.tipo = 0;
            }
            // Done before the test for duplicates, so a piece dropped below has still counted
            // toward the extremes.
            sube(p.sup, p.inf);
        }
        if (!s_referencia) {
            // Kept in the order found; put in place by one stable sort once
            // every piece is in (ordenar), which gives the same order.
            const double x = eje.de(p.a), tol = 3 * p_EPS;
            // Columns are not tested, but they are entered in porA, so a beam over the same ends
            // as a column already found is dropped. The window around x only narrows the
            // candidates; p_igual decides.
            if (p.tipo != 2)
                for (auto it = porA.lower_bound(x - tol); it != porA.end() && it->first <= x + tol; ++it) {
                    const pieza_sec_t &q = piezas[it->second];
                    if ((p_igual(&q.a, &p.a) && p_igual(&q.b, &p.b)) || (p_igual(&q.a, &p.b) && p_igual(&q.b, &p.a)))
                        return;
                }
            porA.emplace(x, piezas.size());
            piezas.push_back(p);
            return;
        }
        // Insertion: a beam or wall piece over the same ends as one already
        // there is dropped; else before the first piece that lies beyond it.
        if (p.tipo != 2)
            for (const pieza_sec_t &q : piezas)
                if ((p_igual(&q.a, &p.a) && p_igual(&q.b, &p.b)) || (p_igual(&q.a, &p.b) && p_igual(&q.b, &p.a)))
                    return;
        const double r = eje.de(referencia(p));
        size_t k = 0;
        while (k < piezas.size() && !(eje.de(referencia(piezas[k])) > r)) k++;
        piezas.insert(piezas.begin() + (long)k, p);
    }

    // The values are positions in piezas, valid only while pieces are appended. Once ordenar has
    // run they no longer point at the right pieces, so anyade must not be called after it.
    std::multimap<double, size_t> porA;   // pieces by the axis coordinate of a

    // Stable sort by each piece's reference point along the line: a piece
    // goes after every one found before it whose point does not lie beyond
    // its own, as the walk of the list put it.
    void ordenar()
    {
        if (s_referencia) return;
        std::stable_sort(piezas.begin(), piezas.end(), [this](const pieza_sec_t &p, const pieza_sec_t &q) {
            return eje.de(referencia(p)) < eje.de(referencia(q));
        });
    }

    void columna(bigpilar_t *bp)
    {
        std::vector<punto_t> c = cruces(bp, 0);
        // A single crossing means that the section line stops inside the column or just touches
        // it. The endless line is then tried so that the column is cut whole; if that gives no
        // second point the column is left out.
        if (c.size() == 1) c = cruces(bp, 1);
        if (c.size() == 2) anyade(c[0], c[1], 2, NULL, bp, 0, FALSO, 0);
    }

    void columnas()
    {
        if (const indice_t *ix = indice_de(pl)) {
            for (uint32_t i : ix->rp.segmento(ls->org, ls->ext)) columna(ix->pilares[i]);
            return;
        }
        lista_t *pilares = pl_pilares(pl);
        for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares))
            columna(static_cast<bigpilar_t *>(l_dato(n)));
    }

    // The distinct crossings of the outline, the two outermost when more.
    std::vector<punto_t> cruces(bigpilar_t *bp, int16_t recta)
    {
        std::vector<punto_t> r;
        if (bp->poligono == NULL && !bp_es_circ(bp)) return r;
        lista_t *l = bp_contorno(&ls->org, &ls->ext, recta, bp);
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
            const punto_t *p = static_cast<const punto_t *>(l_dato(n));
            bool repetido = false;
            for (const punto_t &q : r) repetido = repetido || p_igual(&q, p);
            if (!repetido) r.push_back(*p);
        }
        // The outline function returns a fresh list of points; they have been copied into r, so
        // list and points are released together.
        l_destruir_con_datos((l_destructor_t)p_libera, l);
        if (r.size() > 2) {
            size_t mn = 0, mx = 0;
            for (size_t i = 1; i < r.size(); i++) {
                if (eje.de(r[i]) < eje.de(r[mn])) mn = i;
                if (eje.de(r[i]) > eje.de(r[mx])) mx = i;
            }
            r = {r[mn], r[mx]};
        }
        return r;
    }

    void vigas()
    {
        if (const indice_t *ix = indice_de(pl)) {
            for (uint32_t i : ix->rv.segmento(ls->org, ls->ext)) viga(ix->vigas[i]);
            return;
        }
        lista_t *lv = pl_vigas(pl);
        for (nodo_lista_t *n = l_primero(lv); n != NULL; n = l_siguiente(n, lv)) viga(static_cast<viga_t *>(l_dato(n)));
    }

    // Finds where the section line crosses the beam's two side lines, o[0]-e[0] and o[1]-e[1].
    // Both crossed gives a whole piece; one crossed gives a piece with a real end and a computed
    // one, left for repara to settle; none gives nothing, unless the line enters through a free
    // end.
    void viga(viga_t *vi)
    {
        punto_t *o[4], *e[4];
        vi_extremos_lados(vi, o, e);
        if (o[0] == NULL || o[1] == NULL || e[0] == NULL || e[1] == NULL) return;
        const punto_t s1a = *o[0], s1b = *e[0], s2a = *o[1], s2b = *e[1];
        punto_t c1, c2;
        bool h1 = corte(ls->org, ls->ext, 0, s1a, s1b, 0, &c1);
        bool h2 = corte(ls->org, ls->ext, 0, s2a, s2b, 0, &c2);
        apoyo_t *apO = vi_apoyo_origen(vi), *apE = vi_apoyo_extremo(vi);
        if (h1 && ap_tipo(apO) == APO_PILAR && (p_igual(&c1, &s1a) || p_igual(&c1, &s1b))) h1 = false;
        if (h2 && ap_tipo(apE) == APO_PILAR && (p_igual(&c2, &s2a) || p_igual(&c2, &s2b))) h2 = false;
        bool libre = false;
        const double ancho = vi_ancho(vi);
        // With no side crossed the line may still pass through the edge that closes an unsupported
        // end. c1 is then the crossing at the origin edge and c2 the one at the end edge; if only
        // one exists the piece shrinks to that point.
        if (!h1 && !h2 && ancho > 0) {
            if (ap_tipo(apO) == APO_NADA && corte(ls->org, ls->ext, 0, s1a, s2a, 0, &c1)) h1 = libre = true;
            if (ap_tipo(apE) == APO_NADA && corte(ls->org, ls->ext, 0, s1b, s2b, 0, &c2)) h2 = libre = true;
        }
        if (!h1 && !h2) return;
        int8_t estado = 2, enOrgExt = 0;
        if (libre) {
            if (!h1) c1 = c2;
            if (!h2) c2 = c1;
        } else {
            // The section line may simply stop within the beam's width. Extending it alone,
            // against the true side, still gives a real crossing and the piece stays whole.
            if (!h1) h1 = corte(ls->org, ls->ext, 1, s1a, s1b, 0, &c1);
            if (!h2) h2 = corte(ls->org, ls->ext, 1, s2a, s2b, 0, &c2);
            if (!h1 || !h2) {
                const bool falta1 = !h1;
                // Here the line leaves past the end of the side, so the side is extended too. That
                // crossing lies outside the beam, and the state records which end is still real: 1
                // when c1 was the missing one, 0 when it was c2.
                if (falta1) h1 = corte(ls->org, ls->ext, 1, s1a, s1b, 1, &c1);
                else h2 = corte(ls->org, ls->ext, 1, s2a, s2b, 1, &c2);
                if (!h1 || !h2) return;   // parallel
                estado = falta1 ? 1 : 0;
                // The side whose crossing was missing: is c1 nearer its end?
                const punto_t &sa = falta1 ? s1a : s2a, &sb = falta1 ? s1b : s2b;
                enOrgExt = dist(c1, sb) <= dist(c1, sa) ? 2 : 1;
            }
            // With no width the two sides coincide, so the piece becomes a single point and has no
            // end left to complete.
            if (ancho == 0.0) {
                c1 = c2 = punto_t{(c1.x + c2.x) / 2, (c1.y + c2.y) / 2};
                estado = 2;
            }
            if (alas(vi, c1, c2, estado, enOrgExt)) return;
        }
        anyade(c1, c2, estado, vi, NULL, enOrgExt, FALSO, 0);
    }

    // A downstand or foundation beam, or the base of a wall with its
    // foundation, whose web is narrower than the beam: the flanges and the
    // web as pieces of their own, across the web's side lines (the beam's
    // special points 1-2 on the left, 3-4 on the right).
    bool alas(viga_t *vi, punto_t c1, const punto_t &c2, int8_t estado, int8_t enOrgExt)
    {
        const int t = vi_tipo(vi);
        if (t != VCIMENTACION && t != VT_CANTOF && t != VT_INV_CANTOF &&
            !(t == VMURO_OBRA && pl->obra != NULL && vi_es_viga_base_de_muro(vi, pl->obra)))
            return false;
        double d = 0;
        if (std::fabs(vi_descuelgue(pl, vi, &d) - vi_ancho(vi)) < 1e-9) return false;
        const punto_t *e = vi_puntos_esp(vi);
        if (e == NULL || vi_num_puntos_esp(vi) != 4) return false;
        punto_t wl, wr;
        const bool hl = vi_ala_izquierda(vi) > 0 && corte(ls->org, ls->ext, 1, e[0], e[1], 1, &wl);
        const bool hr = vi_ala_derecha(vi) > 0 && corte(ls->org, ls->ext, 1, e[2], e[3], 1, &wr);
        // c1 moves along as pieces are laid: left flange c1-wl, web wl-wr, right flange wr-c2.
        // Without a right flange the last call lays the web up to c2, which is why it is marked as
        // a flange only when hr holds.
        if (hl) anyade(c1, wl, estado, vi, NULL, enOrgExt, CIERTO, 0), c1 = wl;
        if (hr) anyade(c1, wr, estado, vi, NULL, enOrgExt, FALSO, 0), c1 = wr;
        anyade(c1, c2, estado, vi, NULL, enOrgExt, hr ? CIERTO : FALSO, 0);
        return true;
    }

    // Only the axis coordinate is compared, which suffices because the points tested lie on the
    // section line; it relies on q.a not being beyond q.b.
    bool sobre(const punto_t &p, const pieza_sec_t &q) const
    {
        return eje.de(p) >= eje.de(q.a) - p_EPS && eje.de(p) <= eje.de(q.b) + p_EPS;
    }

    // Partial pieces completed against the columns beside them, columns
    // standing inside a beam piece split it, what is left made complete.
    void repara()
    {
        for (size_t k = 1; k < piezas.size(); k++) {
            pieza_sec_t &p = piezas[k - 1], &c = piezas[k];
            // The computed end of a partial piece is pulled back to the face of the column next to
            // it, on either side, and the piece counts as whole from then on.
            if (p.estado == 0 && c.tipo == 2 && sobre(c.a, p)) p.b = c.a, p.estado = 2;
            if (c.estado == 1 && p.tipo == 2 && sobre(p.b, c)) c.a = p.b, c.estado = 2;
            // A beam from 0 to 10 with a column from 4 to 6 becomes beam 0-4, column 4-6, beam
            // 6-10. The remainder is itself compared with the next piece in later turns, so
            // several columns can split one beam. Wall pieces are not split.
            if (c.tipo == 2 && p.tipo == 0 && p.estado == 2 && sobre(c.a, p) && sobre(c.b, p) &&
                eje.de(c.b) < eje.de(p.b) - p_EPS) {
                pieza_sec_t resto = p;
                resto.a = c.b, resto.enOrgExt = 0;
                p.b = c.a;
                // Inserting may move the vector's storage, so p and c must not be used after this.
                piezas.insert(piezas.begin() + (long)k + 1, resto);
            }
        }
        // A partial piece first or last is taken as it stands; a piece
        // reaching out of its beam's support followed by one reaching back
        // from a beam met at that support are joined.
        if (!piezas.empty() && piezas.front().estado == 1) piezas.front().estado = 2;
        for (size_t k = 0; k < piezas.size(); k++) {
            pieza_sec_t &c = piezas[k];
            if (c.estado != 0) continue;
            if (k + 1 == piezas.size()) {
                c.estado = 2;
                break;
            }
            pieza_sec_t &n = piezas[k + 1];
            if (n.estado != 1) continue;
            ASERTO_TEXTO(c.enOrgExt > 0 && n.enOrgExt > 0, "cpl->enOrgExt > 0 && ppl->enOrgExt > 0");
            if (!(c.enOrgExt > 0 && n.enOrgExt > 0) || !apoyo_comun(c, n)) continue;
            // Two beams meeting at a common support are made to touch. Pieces 2-5 and 4-8 become
            // 2-5 and 5-8.
            if (sobre(c.b, n)) n.a = c.b;
            else if (sobre(n.a, c)) c.b = n.a;
            else {
                // The pieces do not reach each other: 2-3 and 6-8 become a single piece 2-8, which
                // keeps the second beam's levels.
                n.a = c.a;
                n.estado = 2;
                piezas.erase(piezas.begin() + (long)k);
                continue;
            }
            c.estado = n.estado = 2;
        }
    }

    // The support a partial piece reaches toward is a beam.
    static bool en_apoyo_viga(const pieza_sec_t &p)
    {
        if (p.viga == NULL || p.enOrgExt == 0) return false;
        const int t = ap_tipo(p.enOrgExt == 1 ? vi_apoyo_origen(p.viga) : vi_apoyo_extremo(p.viga));
        return t == APO_VIGA || t == APO_VIGA_D1 || t == APO_VIGA_D2;
    }

    // The support at a beam's origin (or end) is the column of c or n.
    static bool apoyo_en_pilar(apoyo_t *ap, const pieza_sec_t &p)
    {
        return ap != NULL && ap_tipo(ap) == APO_PILAR && p.tipo == 2 && p.viga == NULL && p.pilar != NULL &&
               ap_elemento(ap) == (const void *)p.pilar;
    }

    // Beams the line runs along inside the gap g0-g1 between c and n: the
    // parts of the gap inside each, in order along the line.
    std::vector<pieza_sec_t> a_lo_largo(const punto_t &g0, const punto_t &g1, const pieza_sec_t &c,
                                        const pieza_sec_t &n)
    {
        struct hallada_t {
            double en;
            punto_t a, b;
            viga_t *vi;
        };
        std::vector<hallada_t> h;
        if (p_igual(&g0, &g1)) return {};
        const double gx = g1.x - g0.x, gy = g1.y - g0.y;
        auto lado = [&](const punto_t &q) { return gx * (q.y - g0.y) - gy * (q.x - g0.x); };
        for (viga_t *vi : candidatas(g0, g1)) {
            if (vi == c.viga || vi == n.viga || vi_ancho(vi) < 0.005) continue;
            punto_t *o[4], *e[4];
            vi_extremos_lados(vi, o, e);
            if (o[0] == NULL || o[1] == NULL || e[0] == NULL || e[1] == NULL) continue;
            // lado gives the side of the gap line on which a corner lies. Opposite signs at the
            // two corners of one end mean that the line passes between the beam's sides there; a
            // corner exactly on the line does not count.
            if (!(lado(*o[0]) * lado(*o[1]) < 0) && !(lado(*e[0]) * lado(*e[1]) < 0)) continue;
            const punto_t m1 = {(o[0]->x + e[0]->x) / 2, (o[0]->y + e[0]->y) / 2};
            const punto_t m2 = {(o[1]->x + e[1]->x) / 2, (o[1]->y + e[1]->y) / 2};
            punto_t x;
            // m1-m2 joins the midpoints of the two sides, so the beam's middle has to fall within
            // the gap. This crossing also fixes the beam's place among the others found.
            if (!corte(m1, m2, 0, g0, g1, 0, &x)) continue;
            // The beam's length between its origin and end edges, square to
            // its sides through the corner reaching further out.
            const double lx = e[0]->x - o[0]->x, ly = e[0]->y - o[0]->y, ll = std::hypot(lx, ly);
            if (ll < p_EPS) continue;
            const double ux = lx / ll, uy = ly / ll;
            auto en = [&](const punto_t &q) { return q.x * ux + q.y * uy; };
            const double so = std::min(en(*o[0]), en(*o[1])), se = std::max(en(*e[0]), en(*e[1]));
            const double t0 = en(g0), t1 = en(g1);
            // A gap square to the beam has no extent along it, and the division in punto_en would
            // have no meaning.
            if (std::fabs(t1 - t0) < 1e-12) continue;
            auto punto_en = [&](double t) {
                // Turns a position along the beam into a point of the gap. With a gap from 0 to 10
                // and the beam's corners reaching from 2 to 8, f is 0.2 and 0.8 and the piece
                // covers 2-8; a longer beam is clamped to the gap.
                const double f = std::clamp((t - t0) / (t1 - t0), 0.0, 1.0);
                return punto_t{g0.x + f * gx, g0.y + f * gy};
            };
            punto_t a = punto_en(so), b = punto_en(se);
            apoyo_t *apO = vi_apoyo_origen(vi), *apE = vi_apoyo_extremo(vi);
            // When the neighbouring column carries the beam, the piece is stretched to that end of
            // the gap, leaving no sliver to be taken for slab or void.
            if (apoyo_en_pilar(apO, c) || apoyo_en_pilar(apE, c)) (eje.de(a) < eje.de(b) ? a : b) = g0;
            if (apoyo_en_pilar(apO, n) || apoyo_en_pilar(apE, n)) (eje.de(a) < eje.de(b) ? b : a) = g1;
            if (eje.de(a) > eje.de(b)) std::swap(a, b);
            if (p_igual(&a, &b)) continue;
            h.push_back({eje.de(x), a, b, vi});
        }
        std::stable_sort(h.begin(), h.end(), [](const hallada_t &p, const hallada_t &q) { return p.en < q.en; });
        std::vector<pieza_sec_t> r;
        for (const hallada_t &q : h) {
            pieza_sec_t p = {};
            p.a = q.a, p.b = q.b, p.viga = q.vi, p.estado = 2, p.longitudinal = 1;
            double s = 0, i = 0, d = 0, cf = 0;
            vi_cotas_bas(pl, q.vi, &s, &i, &d, &cf);
            p.sup = s, p.inf = i;
            p.tipo = es_muro(vi_tipo(q.vi)) ? 6 : 0;
            sube(p.sup, p.inf);
            r.push_back(p);
        }
        return r;
    }

    // The beams that may lie in the gap g0-g1.
    std::vector<viga_t *> candidatas(const punto_t &g0, const punto_t &g1)
    {
        std::vector<viga_t *> r;
        if (const indice_t *ix = indice_de(pl)) {
            for (uint32_t i : ix->rv.segmento(g0, g1)) r.push_back(ix->vigas[i]);
            return r;
        }
        lista_t *lv = pl_vigas(pl);
        for (nodo_lista_t *m = l_primero(lv); m != NULL; m = l_siguiente(m, lv))
            r.push_back(static_cast<viga_t *>(l_dato(m)));
        return r;
    }

    // Third pass: the lengthwise beams in the gaps between pieces.
    void longitudinales()
    {
        for (size_t k = 0; k + 1 < piezas.size(); k++) {
            const bool pc = piezas[k].estado == 0 && en_apoyo_viga(piezas[k]);
            const bool pn = piezas[k + 1].estado == 1 && en_apoyo_viga(piezas[k + 1]);
            // A partial piece reaching toward a beam support has only a computed end there, so the
            // gap is measured from its real end and the beam found may take over that stretch.
            const punto_t g0 = pc ? piezas[k].a : piezas[k].b, g1 = pn ? piezas[k + 1].b : piezas[k + 1].a;
            std::vector<pieza_sec_t> l = a_lo_largo(g0, g1, piezas[k], piezas[k + 1]);
            if (l.empty()) continue;
            const punto_t primero = l.front().a, ultimo = l.back().b;
            piezas.insert(piezas.begin() + (long)k + 1, l.begin(), l.end());
            size_t sig = k + 1 + l.size();
            // The right neighbour is handled before the left one because erasing at k shifts every
            // later position. Each partial neighbour is cut back to where the inserted beams begin
            // or end, or removed if nothing of it remains.
            if (pn) {
                pieza_sec_t &n = piezas[sig];
                if (eje.de(n.b) > eje.de(ultimo) + p_EPS) n.a = ultimo, n.estado = 2;
                else piezas.erase(piezas.begin() + (long)sig);
            }
            if (pc) {
                pieza_sec_t &c = piezas[k];
                if (eje.de(primero) > eje.de(c.a) + p_EPS) c.b = primero, c.estado = 2;
                else piezas.erase(piezas.begin() + (long)k), sig--;
            }
            // The search goes on from sig, past the pieces just inserted. With k = 0 and two beams
            // inserted, sig is 3 and the next gap looked at starts at piece 3.
            k = sig - 1;
        }
    }

    // n's beam meets at the support of c's beam that c reaches toward.
    bool apoyo_comun(const pieza_sec_t &c, const pieza_sec_t &n) const
    {
        if (c.viga == NULL || n.viga == NULL) return false;
        apoyo_t *ap = c.enOrgExt == 1 ? vi_apoyo_origen(c.viga) : vi_apoyo_extremo(c.viga);
        if (ap == NULL) return false;
        lista_t *l = ap_vigas_del_apoyo(ap, pl_vigas(pl));
        bool hay = false;
        for (nodo_lista_t *m = l_primero(l); m != NULL && !hay; m = l_siguiente(m, l)) hay = l_dato(m) == n.viga;
        // Only the list is released; the beams in it belong to the floor.
        l_destruir(l);
        return hay;
    }

    // Appends one list of points for this cut to lista, holding real ends only, and the caller
    // owns it. The first end of a whole beam piece gets mark 1. With fewer than two points nothing
    // is appended.
    void a_puntos(lista_t *lista)
    {
        lista_t *l = l_crear();
        auto pon = [&](const punto_t &p, int16_t marca) {
            punto_cota_t *e = static_cast<punto_cota_t *>(mem_calloc(1, sizeof(punto_cota_t)));
            e->punto = p, e->marca = marca;
            l_insertar_cola(e, l);
        };
        for (const pieza_sec_t &p : piezas) {
            if (p.estado == 2 || p.estado == 0) pon(p.a, p.tipo == 0 && p.estado == 2 ? 1 : 0);
            if (p.estado == 2 || p.estado == 1) pon(p.b, 0);
        }
        if (l_longitud(l) >= 2) l_insertar_cola(l, lista);
        else l_destruir_con_datos(l_liberar_elemento, l);
    }

    void flags_muro(tramo_sec_t *t, const pieza_sec_t &p)
    {
        const int tipoVi = vi_tipo(p.viga);
        if (tipoVi == 7 || tipoVi == 26 || tipoVi == 27) {
            t->sigueAbajo = 1;
            return;
        }
        ASERTO_TEXTO(tipoVi == VMURO_OBRA, "tipoVi == VMURO_OBRA");
        obra_t *obra = pl->obra;
        if (obra != NULL && vi_es_viga_base_de_muro(p.viga, obra)) {
            t->cimentacion = 1, t->sigueArriba = 1;
            return;
        }
        const muro_t *m = obra != NULL ? mur_busca_muro(vi_id_muro(p.viga), obra_muros(obra)) : NULL;
        if (m == NULL) return;
        uint16_t gpi = 0, gpf = 0, pp = 0, np = 0;
        mur_grupos_y_plantas(m, obra, &gpi, &gpf, &pp, &np);
        // The wall's range of groups is compared with the floor's group: a wall over groups 1 to 3
        // cut at group 2 goes on both below and above.
        if (gpi < pl->nGrupo) t->sigueAbajo = 1;
        if (gpf > pl->nGrupo) t->sigueArriba = 1;
    }

    // Needs at least one piece, since the first and last give the ends of the result. The data
    // returned belongs to the caller, who releases it with ds_libera_corte.
    datos_seccion_t *tramos()
    {
        std::vector<tramo_sec_t> t;
        punto_t ini = ls->org, fin = ls->ext;
        if (eje.de(ini) > eje.de(fin)) std::swap(ini, fin);
        lista_t *panyos = pl_panyos(pl);
        tramo_sec_t b = {};
        // An edge stretch is added only where the section line starts, or below ends, inside a
        // slab panel. Its length of -1.0 or 1.0 is not a measured distance.
        if (ds_panyo_en_punto(&ini, panyos, &b, -1.0, pl) != NULL) b.tipo = TS_BORDE, t.push_back(b);
        for (size_t k = 0; k < piezas.size(); k++) {
            const pieza_sec_t &p = piezas[k];
            if (k > 0 && !p_igual(&piezas[k - 1].b, &p.a)) {
                const punto_t &q = piezas[k - 1].b;
                // The panel under the middle of the gap stands for the whole of it: between pieces
                // ending at 2 and starting at 6, the point at 4 decides. Without a panel there, or
                // with an opening, the stretch remains void.
                const punto_t m = {(q.x + p.a.x) / 2, (q.y + p.a.y) / 2};
                tramo_sec_t h = {};
                panyo_t *pa = ds_panyo_en_punto(&m, panyos, &h, dist(q, p.a), pl);
                if (pa != NULL && ls->conViguetas) h.nervios = ds_perfil_nervios(&q, &p.a, pa, pl);
                t.push_back(h);
            }
            tramo_sec_t s = {};
            s.longitud = dist(p.a, p.b);
            // The piece's type is copied unchanged, so the numbers used in pieza_sec_t must agree
            // with the TS_ values.
            s.sup = p.sup, s.inf = p.inf, s.tipo = p.tipo, s.longitudinal = p.longitudinal;
            if (p.tipo == TS_MURO) flags_muro(&s, p);
            t.push_back(s);
        }
        tramo_sec_t e = {};
        if (ds_panyo_en_punto(&fin, panyos, &e, 1.0, pl) != NULL) e.tipo = TS_BORDE, t.push_back(e);
        datos_seccion_t *ds = static_cast<datos_seccion_t *>(mem_calloc(1, sizeof(datos_seccion_t)));
        ds->ini = piezas.front().a;
        ds->fin = piezas.back().b;
        // A cut reduced to one point has no direction of its own, so the section line's is used.
        ds->angulo = p_igual(&ds->ini, &ds->fin) ? p_angulo(&ini, &fin) : p_angulo(&ds->ini, &ds->fin);
        ds->seno = std::sin(ds->angulo), ds->coseno = std::cos(ds->angulo);
        ds->numTramos = (int16_t)t.size();
        ds->tramos = static_cast<tramo_sec_t *>(mem_calloc(t.size(), sizeof(tramo_sec_t)));
        // The joist profiles pass with this copy to ds, which from here on is their only owner;
        // the vector does not release them.
        memcpy(ds->tramos, t.data(), t.size() * sizeof(tramo_sec_t));
        return ds;
    }
};

}   // namespace

BOOL ds_avanza(const punto_t *p1, const punto_t *p2, const punto_t *q1, const punto_t *q2)
{
    const bool enX = std::fabs(p2->x - p1->x) > std::fabs(p2->y - p1->y);
    // Tells whether q1 to q2 goes up the dominant axis of p1-p2, whichever way p1-p2 itself runs.
    // With p1-p2 from (0,0) to (10,3), moving from x = 4 to x = 2 gives false, and so do equal
    // coordinates.
    return enX ? q2->x > q1->x : q2->y > q1->y;
}

BOOL ds_linea_nula(const linsec_t *ls) { return ls == NULL || p_igual(&ls->org, &ls->ext); }

// Fills tramo in every case and returns the slab panel holding the point. NULL means either no
// panel or an opening, and the type is then TS_VACIO.
panyo_t *ds_panyo_en_punto(const punto_t *punto, lista_t *panyos, tramo_sec_t *tramo, double longitud,
                           planta_uni_t *planta)
{
    *tramo = tramo_sec_t{};
    tramo->longitud = longitud;
    tramo->tipo = TS_VACIO;
    auto prueba = [&](panyo_t *pa) {
        if (!pa_punto_dentro(punto, pa)) return false;
        // An opening ends the search just as a slab does, so the first panel in list order that
        // contains the point decides.
        if (pa_hueco(pa)) return true;
        double s = 0, i = 0;
        pa_cotas_caras(planta, pa, &s, &i);
        tramo->sup = s, tramo->inf = i, tramo->tipo = TS_FORJADO;
        return true;
    };
    const indice_t *ix = indice_de(planta);
    // The index describes the floor's own panel list, so any other list passed in has to be
    // walked.
    if (ix != NULL && panyos == pl_panyos(planta)) {
        for (uint32_t k : ix->rpa.segmento(*punto, *punto))
            if (prueba(ix->panyos[k])) return tramo->tipo == TS_FORJADO ? ix->panyos[k] : NULL;
        return NULL;
    }
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = static_cast<panyo_t *>(l_dato(n));
        if (prueba(pa)) return tramo->tipo == TS_FORJADO ? pa : NULL;
    }
    return NULL;
}

// With listaPuntos the result goes into that list and the return value is NULL by design;
// otherwise NULL means that there is no cut. The point list is made from the sorted pieces before
// any mending, so it shows the crossings as found.
datos_seccion_t *ds_corta_planta(planta_uni_t *planta, linsec_t *ls, lista_t *listaPuntos, double *maxSup,
                                 double *minInf)
{
    ASERTO_TEXTO(ls != NULL, "ls");
    if (ls == NULL || planta == NULL || ds_linea_nula(ls)) return NULL;
    // The braces fill the members in order of declaration, ending with porA, which is declared
    // further down the struct; a new member must be matched here.
    corte_t c{planta, ls, eje_de(ls), {}, maxSup, minInf, {}};
    // Columns go first so that a beam piece over the same ends as a column is the one dropped.
    c.columnas();
    c.vigas();
    c.ordenar();
    if (listaPuntos != NULL) {
        c.a_puntos(listaPuntos);
        return NULL;
    }
    if (c.piezas.empty()) return NULL;
    c.repara();
    c.longitudinales();
    return c.tramos();
}

// Merges neighbouring wall stretches with equal levels and flags, in place. Each is compared with
// the last one kept, so a whole run collapses: walls of 2 and 3 become one of 5. The array keeps
// its size and only numTramos shrinks.
void ds_une_tramos(datos_seccion_t *ds)
{
    if (ds == NULL) return;
    int16_t n = 0;
    for (int16_t i = 0; i < ds->numTramos; i++) {
        tramo_sec_t &t = ds->tramos[i];
        if (n > 0) {
            tramo_sec_t &p = ds->tramos[n - 1];
            if (p.tipo == TS_MURO && t.tipo == TS_MURO && std::fabs(p.sup - t.sup) < 0.00005 &&
                std::fabs(p.inf - t.inf) < 0.00005 && p.sigueAbajo == t.sigueAbajo &&
                p.sigueArriba == t.sigueArriba && p.cimentacion == t.cimentacion) {
                p.longitud += t.longitud;
                p.longitudinal = p.longitudinal || t.longitudinal;
                continue;
            }
        }
        ds->tramos[n++] = t;
    }
    ds->numTramos = n;
}

void ds_libera_corte(datos_seccion_t *ds)
{
    if (ds == NULL) return;
    // Goes up to numTramos only, because after ds_une_tramos the entries beyond it may be stale
    // copies sharing a profile with one already kept.
    for (int16_t i = 0; i < ds->numTramos; i++) ds_libera_perfil(ds->tramos[i].nervios);
    mem_free(ds->tramos);
    mem_free(ds);
}

void ds_libera_puntos(lista_t *listas)
{
    if (listas == NULL) return;
    // Each inner list is destroyed together with its points, then the outer list alone, as its
    // contents are already gone.
    for (nodo_lista_t *n = l_primero(listas); n != NULL; n = l_siguiente(n, listas))
        l_destruir_con_datos(l_liberar_elemento, static_cast<lista_t *>(l_dato(n)));
    l_destruir(listas);
}

// Openings nest on the same floor and each CIERTO needs its own ds_cierra_indice. After FALSO the
// caller must not close, since that would take away one of the count held by whoever opened the
// index.
BOOL ds_abre_indice(planta_uni_t *planta)
{
    if (planta == NULL) return FALSO;
    if (s_indice.abiertos > 0) {
        if (s_indice.pl != planta) return FALSO;
        s_indice.abiertos++;
        return CIERTO;
    }
    indice_t &ix = s_indice;
    ix = indice_t{};
    ix.pl = planta, ix.abiertos = 1;
    lista_t *lp = pl_pilares(planta), *lv = pl_vigas(planta), *lpa = pl_panyos(planta);
    for (nodo_lista_t *n = l_primero(lp); n != NULL; n = l_siguiente(n, lp)) {
        bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(n));
        ix.pilares.push_back(bp), ix.rp.cajas.push_back(caja_pilar(bp));
    }
    for (nodo_lista_t *n = l_primero(lv); n != NULL; n = l_siguiente(n, lv)) {
        viga_t *vi = static_cast<viga_t *>(l_dato(n));
        ix.vigas.push_back(vi), ix.rv.cajas.push_back(caja_viga(vi));
    }
    for (nodo_lista_t *n = l_primero(lpa); n != NULL; n = l_siguiente(n, lpa)) {
        panyo_t *pa = static_cast<panyo_t *>(l_dato(n));
        punto_t mn = {1e300, 1e300}, mx = {-1e300, -1e300};
        // A panel without an outer contour keeps the inverted box, so no query returns it, yet it
        // still takes its place to keep panyos and boxes in step.
        if (pa_contorno_exterior(pa) != NULL) pa_caja(pa, &mn, &mx);
        ix.panyos.push_back(pa), ix.rpa.cajas.push_back(caja_t{mn.x, mn.y, mx.x, mx.y});
    }
    ix.rp.construye(), ix.rv.construye(), ix.rpa.construye();
    return CIERTO;
}

void ds_cierra_indice(void)
{
    // The last closing replaces the index with an empty one, which frees its vectors and forgets
    // the floor; closing with none open does nothing.
    if (s_indice.abiertos > 0 && --s_indice.abiertos == 0) s_indice = indice_t{};
}

// Returns the previous setting so that the caller can restore it. An open index stays open
// meanwhile and is used again once the switch is off.
BOOL ds_corte_de_referencia(BOOL si)
{
    const BOOL antes = s_referencia;
    s_referencia = si;
    return antes;
}
