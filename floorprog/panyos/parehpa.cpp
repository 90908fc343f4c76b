// parehpa.cpp - panels that follow their beams: see parehpa.h.
//
// Departures:
//   - giving joist data back to a hollow-core panel, or plate indices to a
//     panel of another kind, is reported and changes nothing;
//   - an opening without an outer contour gets no cross;
//   - a hollow-core panel that loses pieces takes the hollow-core
//     alignments through its bar groups out of the floor, with its own bars
//     and groups; the groups of other panels on them stay, unlinked;
//   - the waffle rebuild takes every group's drop panels out first, then
//     makes each group again through the regeneration of drop panels, which
//     keeps each drop panel's own base reinforcement (not the waffle's).
#include "parehpa.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "abacos.h"
#include "alialvpl.h"
#include "aliviga.h"
#include "alvplapa.h"
#include "bidir.h"
#include "borraba.h"
#include "cadena.h"
#include "dibplant.h"
#include "entraba.h"
#include "mpa.h"
#include "opciones.h"
#include "panyo.h"
#include "planta.h"
#include "pvt.h"
#include "recintos.h"
#include "trozovig.h"
#include "veassert.h"
#include "velknomb.h"
#include "velkspy.h"
#include "vigueta.h"

#define MODULO_FUENTE "parehpa (PANYOS)"

// One tolerance serves two kinds of value: the cross products in se_cortan, which are areas, and
// the cosine test of the solid-slab symbol. Changing it moves both.
static const double TOL = 0.00005;
// Raised while parehpa_rehacer_panyos works through a list and lowered at its end. Rebuilding a
// single panel does not touch it. Other code reads it through parehpa_rehaciendo.
static BOOL s_rehaciendo = FALSO;

/* ---------------------------------------------------------------- small geometry */

static vigueta_t *linea(double x1, double y1, double x2, double y2, char id)
{
    return vt_crea(p_crea(x1, y1), p_crea(x2, y2), id);
}

static double largo(const vigueta_t *vt) { return std::hypot(vt->ext.x - vt->org.x, vt->ext.y - vt->org.y); }

// Whether segments a-b and c-d meet.
static BOOL se_cortan(const punto_t &a, const punto_t &b, const punto_t &c, const punto_t &d)
{
    // Twice the signed area of o, p, q: positive when q lies to the left of the direction o to p,
    // near zero when the three are in line.
    auto cruz = [](const punto_t &o, const punto_t &p, const punto_t &q) {
        return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
    };
    // Each segment's ends are tested against the other's line. With a (0,0), b (2,0), c (1,-1), d
    // (1,1) the products are 2, -2, -2 and 2: opposite signs in both pairs, so they meet.
    const double d1 = cruz(c, d, a), d2 = cruz(c, d, b), d3 = cruz(a, b, c), d4 = cruz(a, b, d);
    // A product within TOL of zero passes as well, so a segment that just touches the other with
    // its end counts as meeting it.
    return ((d1 > TOL && d2 < -TOL) || (d1 < -TOL && d2 > TOL) || std::fabs(d1) <= TOL || std::fabs(d2) <= TOL) &&
           ((d3 > TOL && d4 < -TOL) || (d3 < -TOL && d4 > TOL) || std::fabs(d3) <= TOL || std::fabs(d4) <= TOL);
}

// The crossing point of the lines a-b and c-d (a when parallel).
static punto_t cruce(const punto_t &a, const punto_t &b, const punto_t &c, const punto_t &d)
{
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double den = rx * sy - ry * sx;
    // den is the cross product of the two directions. Parallel lines have no single crossing, and
    // dividing by a den near zero would throw the point far away, so a is the answer.
    if (std::fabs(den) < 1e-12) return a;
    // t is the position along a-b, 0 at a and 1 at b. It is not limited to that range, because the
    // lines are taken as endless.
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
    return {a.x + t * rx, a.y + t * ry};
}

// Centres the line on p when p lies between its ends, then keeps its middle half.
static void centra_y_reduce(vigueta_t *vt, const punto_t *p)
{
    punto_t o = vt->org, e = vt->ext;
    if (p != NULL) {
        // The point is rejected when both ends lie strictly on the same side of it in x or in y.
        // This is a test against the line's bounding box, which is enough for a point already on
        // the line.
        const BOOL fueraX = (o.x > p->x && e.x > p->x) || (o.x < p->x && e.x < p->x);
        const BOOL fueraY = (o.y > p->y && e.y > p->y) || (o.y < p->y && e.y < p->y);
        if (!fueraX && !fueraY) {
            // The end nearer to p stays and the far one becomes its mirror image, so the line only
            // gets shorter. From (0,0)-(10,0) with p (3,0) the end moves to (6,0), and the middle
            // half then runs from 1.5 to 4.5, still centred on 3.
            if (p_dist2(&o, p) < p_dist2(&e, p)) e = {2 * p->x - o.x, 2 * p->y - o.y};
            else o = {2 * p->x - e.x, 2 * p->y - e.y};
        }
    }
    vt->org = {o.x + 0.25 * (e.x - o.x), o.y + 0.25 * (e.y - o.y)};
    vt->ext = {o.x + 0.75 * (e.x - o.x), o.y + 0.75 * (e.y - o.y)};
}

/* ---------------------------------------------------------------- pieces inside a panel */

lista_t *parehpa_tramos_dentro(const punto_t *p, const punto_t *q, panyo_t *pa)
{
    // NULL answers a missing argument or a line that cuts no contour. A line with cuts but no
    // stretch inside gives an empty list instead, so callers must tell the two apart. The list and
    // its lines pass to the caller.
    if (p == NULL || q == NULL || pa == NULL) return NULL;
    std::vector<punto_t> cortes;
    lista_t **recs = pa_rec_panyo(pa);
    // Openings count as well as the outer contour, so a piece ends wherever the line crosses
    // either. Contours of fewer than three points enclose nothing and are passed over.
    for (uint16_t j = 0; j < pa_num_recs(pa); j++) {
        if (recs[j] == NULL || l_longitud(recs[j]) < 3) continue;
        lista_t *c = r_cortes_recta(p, q, recs[j]);
        // The points are copied by value, because the list of cuts is released before they are
        // used.
        for (nodo_lista_t *n = l_primero(c); n != NULL; n = l_siguiente(n, c)) cortes.push_back(*(punto_t *)l_dato(n));
        if (c != NULL) r_libera(c);
    }
    if (cortes.empty()) return NULL;
    const double dx = q->x - p->x, dy = q->y - p->y;
    // Cuts arrive grouped by contour, so they are put in order along p to q by their projection on
    // that direction. The projection is not divided by the length, since only the order matters.
    std::stable_sort(cortes.begin(), cortes.end(), [&](const punto_t &a, const punto_t &b) {
        return (a.x - p->x) * dx + (a.y - p->y) * dy < (b.x - p->x) * dx + (b.y - p->y) * dy;
    });
    lista_t *r = l_crear();
    for (size_t i = 0; i + 1 < cortes.size(); i++) {
        const punto_t &a = cortes[i], &b = cortes[i + 1];
        // Each gap between neighbouring cuts is judged by its midpoint. Cuts at 0, 4, 6 and 10
        // give midpoints 2, 5 and 8; when 5 falls in an opening, the pieces 0-4 and 6-10 remain.
        punto_t m = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        if (pa_punto_dentro(&m, pa) == 1) l_insertar_cola(linea(a.x, a.y, b.x, b.y, PAREHPA_TRAMO), r);
    }
    return r;
}

// The pieces of the line from a to b inside the panel, or the line itself
// when fijo; each given the code.
static lista_t *tramos(const punto_t &a, const punto_t &b, BOOL fijo, char id, panyo_t *pa)
{
    // The answer is a list in every case, empty when nothing lies inside, so the callers can take
    // its length or empty it without a NULL test.
    lista_t *l;
    if (fijo) {
        l = l_crear();
        l_insertar_cola(linea(a.x, a.y, b.x, b.y, id), l);
        return l;
    }
    l = parehpa_tramos_dentro(&a, &b, pa);
    if (l == NULL) return l_crear();
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) vt_asigna_id(id, (vigueta_t *)l_dato(n));
    return l;
}

// Adds one short stroke at each end of the line, u long when (a, b) is a unit direction. The
// stroke at the second end runs the opposite way, so the pair is symmetrical about the middle of
// the line. Strokes go to the head of the list, ahead of the main and cross lines.
static void flechas(lista_t *r, const vigueta_t *vt, double u, double a, double b)
{
    l_insertar_cabeza(linea(vt->org.x, vt->org.y, vt->org.x + u * a, vt->org.y + u * b, PAREHPA_LOSA_FLECHA), r);
    l_insertar_cabeza(linea(vt->ext.x, vt->ext.y, vt->ext.x - u * a, vt->ext.y - u * b, PAREHPA_LOSA_FLECHA), r);
}

/* ---------------------------------------------------------------- solid-slab symbol */

lista_t *parehpa_viguetas_losa(panyo_t *pa, double seno, double coseno)
{
    return parehpa_simbolo_losa(pa, seno, coseno, FALSO);
}

// Builds the symbol as a main line at the given angle with a stroke at each end and, when it is
// not for a sheet, a second line square to it with its own strokes. Without an outer contour of
// three points the list is empty. The caller owns the list and its lines.
lista_t *parehpa_simbolo_losa(panyo_t *pa, double seno, double coseno, BOOL para_plano)
{
    lista_t *r = l_crear();
    const lista_t *ext = pa != NULL ? pa_contorno_exterior(pa) : NULL;
    if (ext == NULL || l_longitud(ext) < 3) return r;
    punto_t base;
    r_area(ext, &base);
    punto_t centrado;
    BOOL hayCentrado = FALSO;
    // In a solid-slab panel the momentos field is read as a plain number, not followed as a
    // pointer. Zero means that no point has been stored for the symbol.
    const uint32_t guardado = pa_losa(pa) ? (uint32_t)(uintptr_t)pa->momentos : 0;
    if (!para_plano && guardado != 0) {
        punto_t p;
        pa_punto_losa(pa, &p);
        // The stored point is used only while it is still inside the outer contour. If the contour
        // has moved away from it, the symbol falls back on the point given by r_area.
        if (r_punto_dentro(&p, ext) != 0) {
            base = p;
            centrado = p;
            hayCentrado = CIERTO;
        }
    }
    // L is the half length of the line. The starting value is meant to overshoot the panel, so
    // that the contour cuts decide where the pieces end.
    double L = 1000.0, s = seno, c = coseno;
    BOOL fijo = FALSO;
    if (para_plano) {
        // Reversing both signs gives the same line with its ends exchanged, so that a sheet has
        // one form for an angle and for its opposite.
        if (s < 0) {
            s = -s;
            c = -c;
        }
    } else {
        float mins[3] = {0, 0, 0};
        pa_mins(pa, mins);
        if (mins[0] != 0 || mins[1] != 0) {
            L = 256.0 * mins[0] + mins[1];
            fijo = CIERTO;
        }
    }
    const punto_t a0 = {base.x - L * c, base.y - L * s}, a1 = {base.x + L * c, base.y + L * s};
    lista_t *principales = tramos(a0, a1, fijo, PAREHPA_LOSA_PRINCIPAL, pa);
    // When the contour splits the main line into several pieces, one stored point cannot centre
    // them all, so each piece is reduced about its own middle.
    if (l_longitud(principales) >= 2) hayCentrado = FALSO;
    // The direction (c, s) turned by 45 degrees. At angle 0 it is (0.7071, 0.7071).
    const double ta = 0.7071 * (c - s), tb = 0.7071 * (c + s);
    while (!l_vacia(principales)) {
        vigueta_t *vp = (vigueta_t *)l_extraer_cabeza(principales);
        if (!fijo) centra_y_reduce(vp, hayCentrado ? &centrado : NULL);
        double u = largo(vp) / 12;
        l_insertar_cola(vp, r);
        vigueta_t *cruzada = NULL;
        if (!para_plano) {
            // The second line passes through the middle of the main piece already reduced, along
            // (-s, c), a quarter turn from (c, s).
            const punto_t m = {(vp->org.x + vp->ext.x) / 2, (vp->org.y + vp->ext.y) / 2};
            const punto_t b0 = {m.x + L * s, m.y - L * c}, b1 = {m.x - L * s, m.y + L * c};
            lista_t *cruces = tramos(b0, b1, fijo, PAREHPA_LOSA_CRUZ, pa);
            while (!l_vacia(cruces)) {
                vigueta_t *vc = (vigueta_t *)l_extraer_cabeza(cruces);
                // Openings can split the second line too. The first piece that meets the main
                // piece is kept and the rest are freed, so each main piece has one cross line at
                // most.
                if (cruzada == NULL && se_cortan(vc->org, vc->ext, vp->org, vp->ext)) {
                    if (!fijo) {
                        const punto_t x = cruce(vc->org, vc->ext, vp->org, vp->ext);
                        centra_y_reduce(vc, &x);
                        // The shorter of the two lines sets the stroke length, so the four strokes
                        // match. That is why the strokes of the main piece are added only after
                        // this loop. Fixed lines are equally long and need no such step.
                        u = std::min(u, largo(vc) / 12);
                    }
                    cruzada = vc;
                } else {
                    vt_libera(vc);
                }
            }
            // Emptied by now: each line was either kept for the result or freed, and only the list
            // itself is left to destroy.
            l_destruir(cruces);
        }
        flechas(r, vp, u, ta, tb);
        if (cruzada != NULL) {
            l_insertar_cola(cruzada, r);
            double C = ta, D = tb;
            if (c < TOL && s > 0) {
                C = -C;
                D = -D;
            }
            // (-D, C) is (C, D) turned by a quarter turn, as the cross line is turned from the
            // main one.
            flechas(r, cruzada, u, -D, C);
        }
    }
    l_destruir(principales);
    return r;
}

/* ---------------------------------------------------------------- opening cross */

lista_t *parehpa_viguetas_hueco(panyo_t *pa)
{
    lista_t *r = l_crear();
    const lista_t *ext = pa != NULL ? pa_contorno_exterior(pa) : NULL;
    if (ext == NULL || l_longitud(ext) < 3) return r;
    std::vector<punto_t> v;
    for (nodo_lista_t *n = l_primero(ext); n != NULL; n = l_siguiente(n, ext)) v.push_back(*(punto_t *)l_dato(n));
    // With four corners and no further contour the diagonals join opposite corners directly,
    // without being cut against the contour.
    if (pa_num_recs(pa) == 1 && v.size() == 4) {
        l_insertar_cola(linea(v[0].x, v[0].y, v[2].x, v[2].y, PAREHPA_HUECO), r);
        l_insertar_cola(linea(v[1].x, v[1].y, v[3].x, v[3].y, PAREHPA_HUECO), r);
        return r;
    }
    // Other shapes start from the two diagonals of the bounding box and keep what falls inside the
    // panel, so an opening with a recess may give several pieces.
    double x0, x1, y0, y1;
    r_limites(&x0, &x1, &y0, &y1, ext);
    const punto_t d[2][2] = {{{x0, y0}, {x1, y1}}, {{x0, y1}, {x1, y0}}};
    for (const auto &dg : d) {
        lista_t *t = tramos(dg[0], dg[1], FALSO, PAREHPA_HUECO, pa);
        l_concatenar(r, t);
    }
    // A triangle can be left with one line. With corners (0,0), (4,0) and (0,3), and the diagonal
    // along the sloping side dropped, the piece (0,0)-(2,1.5) remains; its end at (0,0) is a
    // corner, and the line (0,1.5)-(2,0) between the middles of the two sides there crosses it at
    // (1,0.75).
    if (l_longitud(r) == 1 && v.size() == 3) {
        const vigueta_t *vt = (const vigueta_t *)l_cabeza(r);
        for (const punto_t *extremo : {&vt->org, &vt->ext}) {
            size_t k = 0;
            while (k < 3 && !p_igual(&v[k], extremo)) k++;
            // This end is not a corner, so the other one is tried. If neither is, the single line
            // stays alone.
            if (k == 3) continue;
            const punto_t &V = v[k], &A = v[(k + 2) % 3], &B = v[(k + 1) % 3];
            l_insertar_cola(linea((V.x + A.x) / 2, (V.y + A.y) / 2, (V.x + B.x) / 2, (V.y + B.y) / 2, PAREHPA_HUECO), r);
            break;
        }
    }
    return r;
}

/* ---------------------------------------------------------------- joist data across a rebuild */

struct parehpa_datos_t {
    // Tells which vectors are filled: indices_placas for a hollow-core panel, the other three for
    // the rest.
    BOOL alveoplaca;
    // One moment for each joist, in list order. Joist i has its lengths and shears at 2i and 2i +
    // 1 of the two vectors below.
    std::vector<int16_t> mom;
    std::vector<uint16_t> mac;      // origin, end (mm) for each joist
    std::vector<int16_t> cort;      // origin, end for each joist
    // Plate indices are kept as signed values and cast back when restored, which returns the same
    // 16 bits.
    std::vector<int16_t> indices_placas;
};

// Rounds metres to the nearest millimetre and holds the result within 16 bits: 2.3456 gives 2346,
// a negative length 0, and anything above 65.535 m gives 65535.
static uint16_t a_mm(double m)
{
    const double r = std::floor(m * 1000.0 + 0.5);
    return r < 0 ? 0 : r > 65535 ? 65535 : (uint16_t)r;
}

// The hollow-core alignments that name a bar group of alv leave the floor
// (their groups, in whatever panel, no longer name them), and alv's bars
// and groups go.
static void borra_alineaciones_alveoplaca(alv_panyo_t *alv, planta_uni_t *pl)
{
    if (alv == NULL) return;
    array_t *todas = pl != NULL ? pl_alineaciones_alveoplacas(pl) : NULL;
    for (uint32_t g = 0; g < alvplapa_num_grupos_barras(alv); g++) {
        alineacion_alveoplaca_t *ali = alvplapa_grupo_barras(alv, g)->alineacion;
        if (ali == NULL) continue;
        // The groups are unlinked before the alignment is freed, so none of them keeps a pointer
        // to it. A later group of this same panel that was on the alignment then shows NULL and is
        // skipped, rather than freeing it again.
        for (uint32_t k = 0; ali->grupos_barras != NULL && k < arr_GetNumElementos(ali->grupos_barras); k++) {
            grupo_barras_alveoplaca_t *otro = (grupo_barras_alveoplaca_t *)arr_GetPuntero(ali->grupos_barras, k);
            if (otro != NULL) otro->alineacion = NULL;
        }
        // The floor's own entry goes before the alignment is freed, for the same reason.
        for (uint32_t k = 0; todas != NULL && k < arr_GetNumElementos(todas); k++)
            if (arr_GetPuntero(todas, k) == ali) {
                arr_BorrarPuntero(todas, k);
                break;
            }
        alialvpl_libera(ali);
    }
    alvplapa_libera_barras(alv);
}

parehpa_datos_t *parehpa_guarda_datos_viguetas(panyo_t *pa)
{
    // The record holds copies, so it outlives the joists. It belongs to the caller until
    // parehpa_restaura_datos_viguetas takes it or parehpa_libera_datos frees it.
    parehpa_datos_t *d = new parehpa_datos_t();
    d->alveoplaca = pa_es_alveoplaca(pa);
    if (d->alveoplaca) {
        const alv_panyo_t *alv = pa_datos_alveoplaca(pa);
        // Only the order of the pieces ties an index to its piece, so the restore relies on the
        // new pieces coming in the same order.
        for (uint32_t i = 0; alv != NULL && i < alvplapa_num_elementos(alv); i++)
            d->indices_placas.push_back((int16_t)alvplapa_elemento(alv, i)->indice_alveoplaca);
        return d;
    }
    const lista_t *l = pa_viguetas(pa);
    // Joists are likewise matched by position alone, not by where they lie in the panel.
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        const vigueta_t *vt = (const vigueta_t *)l_dato(n);
        double lo, le;
        int16_t co, ce;
        vt_longitudes(&lo, &le, vt);
        vt_cortantes(&co, &ce, vt);
        d->mom.push_back(vt_momento(vt));
        d->mac.push_back(a_mm(lo));
        d->mac.push_back(a_mm(le));
        d->cort.push_back(co);
        d->cort.push_back(ce);
    }
    return d;
}

void parehpa_libera_datos(parehpa_datos_t *datos) { delete datos; }

// Takes over the record and deletes it on every path, so the caller must not use it again. With
// distinto set, a different number of joists is accepted and the first ones receive the saved
// data; without it, a different number leaves the new joists as they are.
void parehpa_restaura_datos_viguetas(parehpa_datos_t *d, panyo_t *pa, BOOL distinto)
{
    if (d == NULL || pa == NULL) {
        delete d;
        return;
    }
    if (pa_es_alveoplaca(pa) != d->alveoplaca) {
        ASERTO_TEXTO(FALSO, d->alveoplaca ? "indices_placas == NULL" : "!pa_es_alveoplaca(pa)");
        delete d;
        return;
    }
    if (d->alveoplaca) {
        alv_panyo_t *alv = pa_datos_alveoplaca(pa);
        const size_t n = alv != NULL ? alvplapa_num_elementos(alv) : 0, s = d->indices_placas.size();
        // Saved indices 3, 3, 5 over five new pieces give 3, 3, 5, 5, 5. With nothing saved, the
        // pieces are marked as unassigned.
        if (n >= s) {
            // Pieces beyond the saved ones take the last saved index.
            const uint16_t ultimo = s > 0 ? (uint16_t)d->indices_placas[s - 1] : (uint16_t)ALV_INDICE_SIN_ASIGNAR;
            for (size_t i = 0; i < n; i++)
                alvplapa_elemento(alv, (uint32_t)i)->indice_alveoplaca = i < s ? (uint16_t)d->indices_placas[i] : ultimo;
        } else {
            // With fewer pieces than before no index is written back, and the bars laid on the old
            // pieces go.
            borra_alineaciones_alveoplaca(alv, pa_planta(pa));
        }
        delete d;
        return;
    }
    lista_t *l = pa_viguetas(pa);
    const size_t n = l != NULL ? (size_t)l_longitud(l) : 0, s = d->mom.size();
    if (n == s || distinto) {
        // The moments of a one-way panel are kept only while its number of joists is unchanged.
        if (n != s && pa_unidir(pa) && pa_momentos(pa) != NULL) pa_libera_momentos(pa);
        size_t i = 0;
        for (nodo_lista_t *nd = l != NULL ? l_primero(l) : NULL; nd != NULL && i < s; nd = l_siguiente(nd, l), i++) {
            vigueta_t *vt = (vigueta_t *)l_dato(nd);
            vt_asigna_momento(d->mom[i], vt);
            // The lengths return from millimetres to metres, so they come back rounded to the
            // millimetre and no longer than 65.535 m.
            vt_asigna_longitudes(d->mac[2 * i] / 1000.0, d->mac[2 * i + 1] / 1000.0, vt);
            vt_asigna_cortantes(d->cort[2 * i], d->cort[2 * i + 1], vt);
        }
    }
    delete d;
}

/* ---------------------------------------------------------------- rebuild */

BOOL parehpa_rehaciendo(void) { return s_rehaciendo; }

// Saves the joist data, lays the joists again and puts the data back on them. Drop panels are
// returned untouched, because they are made again through their waffle.
panyo_t *parehpa_rehacer_panyo(panyo_t *pa, int16_t rehacer_contornos, struct planta_uni_t *pl)
{
    if (pa == NULL || pa_abaco(pa)) return pa;
    if (rehacer_contornos) pa_rehace_recs(pa, pl);
    // Has to come before the joists are deleted, since the data lives in them. Openings save
    // nothing: their lines are only the cross.
    parehpa_datos_t *d = pa_hueco(pa) ? NULL : parehpa_guarda_datos_viguetas(pa);
    pa_borra_viguetas(pa);
    pvt_obten_viguetas(pa, pl);
    if (d != NULL) parehpa_restaura_datos_viguetas(d, pa, CIERTO);
    pa_lista_trozos_viga(NULL);
    return pa;
}

// The form for callers that hold an untyped pointer. The contours stay as they are and the floor
// is taken from the panel itself.
void parehpa_rehacer_panyo(void *panyo)
{
    panyo_t *pa = (panyo_t *)panyo;
    if (pa != NULL) parehpa_rehacer_panyo(pa, 0, pa_planta(pa));
}

/* ---------------------------------------------------------------- drop panels through their waffle */

static bool en_lista(const void *dato, const lista_t *l)
{
    // The search is by the pointer, without reading the panel. The steps below use it against the
    // floor's panel list to pass over panels that an earlier step has deleted.
    return l != NULL && l_buscar(l_condicion_igual, const_cast<void *>(dato), l) != NULL;
}

// NULL is ignored, so the answer of a call can be handed on directly.
static void anyade_unico(void *dato, lista_t *l)
{
    if (dato != NULL && !en_lista(dato, l)) l_insertar_cola(dato, l);
}

static void quita_de(const void *dato, lista_t *l)
{
    nodo_lista_t *n;
    while (l != NULL && (n = l_buscar(l_condicion_igual, const_cast<void *>(dato), l)) != NULL) l_extraer(n, l);
}

// The array stores the identifiers themselves in its pointer slots. They are not addresses and
// must not be followed or freed.
static int id_en(const array_t *ids, uint32_t i) { return (int)(intptr_t)arr_GetPuntero(ids, i); }

static bool id_en_array(int id, const array_t *ids)
{
    for (uint32_t i = 0; ids != NULL && i < arr_GetNumElementos(ids); i++)
        if (id_en(ids, i) == id) return true;
    return false;
}

// The waffles beside a drop panel, added once each to l.
static void anyade_contiguos(panyo_t *ab, lista_t *l)
{
    lista_t *c = paretis_reticulares_contiguos(ab, NULL);
    for (nodo_lista_t *n = l_primero(c); n != NULL; n = l_siguiente(n, c)) anyade_unico(l_dato(n), l);
    if (c != NULL) l_destruir(c);
}

namespace {

// The records of one drop panel taken out together, with what their new
// drop panels get back.
struct grupo_abacos_t {
    array_t *ids;          // record identifiers
    array_t *losas;        // their slab identifiers and states (eab_guarda_ids_losa)
    int32_t desc;          // depth below the waffle, cm
    arm_base_t *arm_base;  // copy of the base reinforcement
};

}   // namespace

// With salida NULL the drop panels are those found for the waffle, and the neighbouring waffles
// are rebuilt here. With a list, exactly the given drop panels are made again, the new ones are
// appended to it, and the neighbours are left to the caller. The waffle may be replaced on the
// way, so callers must go on with the returned pointer.
panyo_t *parehpa_rehacer_reticular(panyo_t *ret, lista_t *abacos, int16_t obtener_viguetas, lista_t *salida,
                                   struct planta_uni_t *pl)
{
    if (ret == NULL || pl == NULL) return ret;
    pa_borra_viguetas(ret);
    lista_t *tratar = salida != NULL ? l_copiar(abacos) : paretis_abacos_de_reticular(ret, abacos);

    // The records of each drop panel not collected yet, one group each; a
    // drop panel beside more than one waffle goes first.
    std::vector<grupo_abacos_t> grupos;
    // Identifiers already placed in a group. Several panels can name the same record, and a record
    // in two groups would be made again twice.
    array_t *vistos = arr_CrearPunteros();
    for (nodo_lista_t *n = l_primero(tratar); n != NULL; n = l_siguiente(n, tratar)) {
        panyo_t *ab = (panyo_t *)l_dato(n);
        if (!pa_abaco(ab) || !en_lista(ab, pl_panyos(pl))) continue;
        array_t *suyos = ab_abacos_de_panyo(ab, pl);
        array_t *ids = arr_CrearPunteros();
        for (uint32_t i = 0; suyos != NULL && i < arr_GetNumElementos(suyos); i++) {
            const int id = id_en(suyos, i);
            if (id_en_array(id, vistos)) continue;
            arr_AnyadirPuntero(ids, (void *)(intptr_t)id);
            arr_AnyadirPuntero(vistos, (void *)(intptr_t)id);
        }
        arr_DestruirSiExiste(suyos);
        // An earlier group already covers all the records of this panel.
        if (arr_GetNumElementos(ids) == 0) {
            arr_DestruirSiExiste(ids);
            continue;
        }
        // Slab identifiers, depth and base reinforcement are taken now because the panel they come
        // from is deleted in the next stage.
        grupo_abacos_t g = {ids, eab_guarda_ids_losa(ids, pl), (int32_t)pa_alto_abaco(ab), pabi_copia_arm_base(ab)};
        lista_t *contiguos = paretis_reticulares_contiguos(ab, NULL);
        const bool varios = contiguos != NULL && l_longitud(contiguos) > 1;
        if (contiguos != NULL) l_destruir(contiguos);
        if (!grupos.empty() && varios) grupos.insert(grupos.begin(), g);
        else grupos.push_back(g);
    }
    arr_DestruirSiExiste(vistos);
    l_destruir(tratar);

    // Out of their waffle and their records, the beam alignments renumbered
    // around the deletions.
    array_t *foto = pl_alivigas(pl) != NULL ? alvi_fotografia(pl_alivigas(pl), pl_vigas(pl), pl) : NULL;
    for (const grupo_abacos_t &g : grupos) {
        lista_t *viejos = ab_panyos_de_abacos(g.ids, pl);
        for (nodo_lista_t *n = l_primero(viejos); n != NULL; n = l_siguiente(n, viejos)) {
            panyo_t *ab = (panyo_t *)l_dato(n);
            // The list was made before the deletions, and removing one panel may have taken others
            // with it, so each is checked again before it is used.
            if (!en_lista(ab, pl_panyos(pl))) continue;
            ab_quita_panyo(ab, FALSO, pl);
            bab_borra_abaco(ab, FALSO, ret, pl);
        }
        if (viejos != NULL) l_destruir(viejos);
    }
    // Has to wait until all groups are out: it compares the alignments with the picture taken
    // before the first deletion.
    if (foto != NULL) alvi_renumera(pl_alivigas(pl), foto, pl_vigas(pl), pl);

    // Made again, each group in the first waffle of the candidates.
    lista_t *hechos = l_crear();
    if (!grupos.empty()) {
        // The drop panels are gone, so the waffle's contours are made afresh before new ones are
        // cut into it.
        if (en_lista(ret, pl_panyos(pl))) pa_rehace_recs(ret, pl);
        // Read once before the loop, because ret may be replaced inside it and the groups are to
        // share one orientation.
        const double seno = pa_seno(ret), coseno = pa_coseno(ret);
        // Starts with the waffle itself and grows with each waffle returned or found beside a new
        // drop panel, so the later groups still find one when the first has been split or
        // replaced.
        lista_t *candidatos = l_crear();
        l_insertar_cola(ret, candidatos);
        for (grupo_abacos_t &g : grupos) {
            panyo_t *W = NULL;
            for (nodo_lista_t *n = l_primero(candidatos); n != NULL && W == NULL; n = l_siguiente(n, candidatos)) {
                panyo_t *c = (panyo_t *)l_dato(n);
                if (en_lista(c, pl_panyos(pl)) && pa_reticular(c)) W = c;
            }
            if (W == NULL) {
                if (g.arm_base != NULL) mem_free(g.arm_base);
            } else {
                panyo_t *r = eab_regenera_abacos(NULL, 0, W, seno, coseno, g.ids, g.arm_base, g.desc, pl);
                // Only a regeneration made in ret itself may replace it. One made in another
                // candidate leaves the caller's waffle alone.
                if (W == ret && r != NULL) ret = r;
                if (r != NULL) anyade_unico(r, candidatos);
            }
            g.arm_base = NULL;   // taken over by the regeneration
            lista_t *nuevos = ab_panyos_de_abacos(g.ids, pl);
            for (nodo_lista_t *n = l_primero(nuevos); n != NULL; n = l_siguiente(n, nuevos)) {
                anyade_contiguos((panyo_t *)l_dato(n), candidatos);
                anyade_unico(l_dato(n), hechos);
            }
            if (nuevos != NULL) l_destruir(nuevos);
            // Has to follow the regeneration, since it gives the saved slab data to the panels now
            // made from the same identifiers.
            eab_restaura_ids_losa(g.ids, g.losas, 0, pl);
            g.losas = NULL;
        }
        l_destruir(candidatos);
    }
    for (grupo_abacos_t &g : grupos) {
        arr_DestruirSiExiste(g.ids);
        if (g.arm_base != NULL) mem_free(g.arm_base);
    }

    if (en_lista(ret, pl_panyos(pl))) {
        // The joists are cleared in any case and laid again only on request, so a caller that will
        // rebuild the waffle later can avoid doing it twice.
        pa_borra_viguetas(ret);
        if (obtener_viguetas) pvt_obten_viguetas(ret, pl);
    }
    if (salida != NULL) {
        // Only the pointers are passed on; the new drop panels belong to the floor.
        for (nodo_lista_t *n = l_primero(hechos); n != NULL; n = l_siguiente(n, hechos)) l_insertar_cola(l_dato(n), salida);
        l_destruir(hechos);
        return ret;
    }
    if (en_lista(ret, pl_panyos(pl))) pa_rehace_recs(ret, pl);
    lista_t *vecinos = l_crear();
    // Collected once each, so a waffle beside several new drop panels is rebuilt a single time.
    for (nodo_lista_t *n = l_primero(hechos); n != NULL; n = l_siguiente(n, hechos))
        anyade_contiguos((panyo_t *)l_dato(n), vecinos);
    for (nodo_lista_t *n = l_primero(vecinos); n != NULL; n = l_siguiente(n, vecinos)) {
        panyo_t *W = (panyo_t *)l_dato(n);
        if (W == ret || !en_lista(W, pl_panyos(pl))) continue;
        pa_borra_viguetas(W);
        pa_rehace_recs(W, pl);
        pvt_obten_viguetas(W, pl);
        dp_dibuja_panyo(W);
    }
    l_destruir(vecinos);
    l_destruir(hechos);
    return ret;
}

// Whether a record of ab names a column that one of cols names.
static bool abaco_de_pilares(const panyo_t *ab, const std::vector<int16_t> &cols, planta_uni_t *pl)
{
    array_t *ids = ab_abacos_de_panyo(ab, pl);
    bool r = false;
    for (uint32_t i = 0; ids != NULL && i < arr_GetNumElementos(ids) && !r; i++) {
        double x, y;
        const int16_t pos = ab_pilar_y_punto(id_en(ids, i), &x, &y, pl);
        // Only positive positions stand for a column. Records without one never join two drop
        // panels.
        r = pos > 0 && std::find(cols.begin(), cols.end(), pos) != cols.end();
    }
    arr_DestruirSiExiste(ids);
    return r;
}

lista_t *parehpa_abacos_unidos(panyo_t *pa, struct planta_uni_t *pl)
{
    lista_t *r = l_crear();
    if (pa == NULL || !pa_abaco(pa)) return r;
    l_insertar_cola(pa, r);
    const panyo_t *ret = pa_reticular_del_abaco(pa);
    // The list grows while it is walked: each drop panel found is appended and later searched for
    // its own neighbours. One joined to the first only through a third is therefore included, and
    // the en_lista test keeps the walk from going round in circles.
    for (nodo_lista_t *n = l_primero(r); n != NULL; n = l_siguiente(n, r)) {
        panyo_t *actual = (panyo_t *)l_dato(n);
        std::vector<int16_t> cols;
        array_t *ids = ab_abacos_de_panyo(actual, pl);
        for (uint32_t i = 0; ids != NULL && i < arr_GetNumElementos(ids); i++) {
            double x, y;
            const int16_t pos = ab_pilar_y_punto(id_en(ids, i), &x, &y, pl);
            if (pos > 0) cols.push_back(pos);
        }
        arr_DestruirSiExiste(ids);
        for (uint16_t k = 0; k < pa_num_trozos_viga(actual); k++) {
            trozo_viga_t *t = pa_trozos_viga(actual)[k];
            // A beam piece has a panel on each side, and this is the one across from the current
            // panel.
            panyo_t *otro = t->panyo1 == actual ? t->panyo2 : t->panyo1;
            if (otro == NULL || otro == actual || !pa_abaco(otro) || en_lista(otro, r)) continue;
            const panyo_t *suyo = pa_reticular_del_abaco(otro);
            // The neighbour must belong to the same waffle. When the first drop panel has no
            // waffle, the answer is that panel alone.
            if (ret == NULL || suyo == NULL || !mpa_panyos_iguales(suyo, ret)) continue;
            if (abaco_de_pilares(otro, cols, pl)) l_insertar_cola(otro, r);
        }
    }
    return r;
}

/* ---------------------------------------------------------------- rebuilding a list */

void parehpa_rehacer_panyos(lista_t *panyos, struct planta_uni_t *pl, int16_t rehacer_abacos, int16_t dibujar)
{
    if (panyos == NULL) return;
    // Set after the NULL test, so that the early return cannot leave it raised.
    s_rehaciendo = CIERTO;
    lista_t *pendientes = l_crear();   // drop panels to make again through their waffle
    if (rehacer_abacos) {
        lista_t *afectados = l_crear();
        for (nodo_lista_t *n = l_primero(panyos); n != NULL;) {
            // The next node is read first, because the current one may be taken out of the list.
            nodo_lista_t *sig = l_siguiente(n, panyos);
            panyo_t *pa = (panyo_t *)l_dato(n);
            if (pa != NULL && pa_abaco(pa)) {
                array_t *ids = ab_abacos_de_panyo(pa, pl);
                if (ids != NULL && arr_GetNumElementos(ids) > 0) {
                    // All the panels made from the same records go together, even those the caller
                    // did not list, since the records are made again as a whole.
                    lista_t *todos = ab_panyos_de_abacos(ids, pl);
                    for (nodo_lista_t *m = l_primero(todos); m != NULL; m = l_siguiente(m, todos))
                        if (en_lista(l_dato(m), pl_panyos(pl))) anyade_unico(l_dato(m), pendientes);
                    if (todos != NULL) l_destruir(todos);
                    anyade_contiguos(pa, afectados);
                } else {
                    pa_rehace_recs(pa, pl);
                }
                arr_DestruirSiExiste(ids);
                // The caller's list is changed: its drop panels leave it here, and the waffles
                // beside those with records leave it below, where they are left to the waffle
                // stage.
                l_extraer(n, panyos);
            }
            n = sig;
        }
        for (nodo_lista_t *n = l_primero(afectados); n != NULL; n = l_siguiente(n, afectados)) {
            panyo_t *W = (panyo_t *)l_dato(n);
            if (en_lista(W, panyos)) quita_de(W, panyos);
            else dp_dibuja_panyo(W);
        }
        l_destruir(afectados);
    }
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (pa == NULL) continue;
        // The redraw is asked for before and after the change, so the first call sees the panel as
        // it was and the second as it has become.
        if (dibujar) mpa_redibuja_panyo(pa, 0, pl);
        if (pa_abaco(pa)) {
            pa_rehace_recs(pa, pl);
            pa_lista_trozos_viga(NULL);
        } else {
            // The list must hold the panel that the rebuild returns, and the redraw below reads it
            // from the node for that reason.
            l_sustituir(parehpa_rehacer_panyo(pa, 1, pl), n, panyos);
        }
        if (dibujar) mpa_redibuja_panyo((panyo_t *)l_dato(n), 0, pl);
    }
    // Each waffle with the pending drop panels of its connected set at once.
    lista_t *rehacer = l_crear();
    while (!l_vacia(pendientes)) {
        panyo_t *D = (panyo_t *)l_extraer(l_primero(pendientes), pendientes);
        // An earlier turn may have deleted this panel, so its presence on the floor is tested
        // before anything is read from it.
        if (!en_lista(D, pl_panyos(pl)) || !pa_abaco(D)) continue;
        if (dibujar) dp_dibuja_panyo(D);
        lista_t *contiguos = paretis_reticulares_contiguos(D, NULL);
        // These waffles are about to change again. Those beside the new drop panels are put back
        // after the regeneration, so the last stage lays their joists once, on the final shape.
        for (nodo_lista_t *m = l_primero(contiguos); m != NULL; m = l_siguiente(m, contiguos)) quita_de(l_dato(m), rehacer);
        if (contiguos != NULL) l_destruir(contiguos);
        panyo_t *W = pa_reticular_del_abaco(D);
        if (W == NULL || !en_lista(W, pl_panyos(pl))) {
            // Without a waffle on the floor there is nothing to regenerate it through, so just its
            // contours are made again.
            pa_rehace_recs(D, pl);
            continue;
        }
        lista_t *G = paretis_reticular_completo(W);
        lista_t *juntos = l_crear();
        l_insertar_cola(D, juntos);
        for (nodo_lista_t *m = l_primero(pendientes); m != NULL;) {
            nodo_lista_t *sig = l_siguiente(m, pendientes);
            panyo_t *otro = (panyo_t *)l_dato(m);
            panyo_t *suyo = en_lista(otro, pl_panyos(pl)) ? pa_reticular_del_abaco(otro) : NULL;
            // Pending drop panels of any waffle connected to W join this turn, so the connected
            // set is deleted and made again in one operation.
            if (suyo != NULL && (suyo == W || en_lista(suyo, G))) {
                l_insertar_cola(l_extraer(m, pendientes), juntos);
                if (dibujar) dp_dibuja_panyo(otro);
            }
            m = sig;
        }
        if (G != NULL) l_destruir(G);
        pa_borra_viguetas(W);
        lista_t *salida = l_crear();
        // Joists are not asked for here, because the last stage lays them when all the drop panels
        // are in place.
        panyo_t *R = parehpa_rehacer_reticular(W, juntos, 0, salida, pl);
        if (R != NULL && en_lista(R, pl_panyos(pl))) pa_borra_viguetas(R);
        for (nodo_lista_t *m = l_primero(salida); m != NULL; m = l_siguiente(m, salida))
            anyade_contiguos((panyo_t *)l_dato(m), rehacer);
        // Drop panels made again are no longer pending under their old selves.
        for (nodo_lista_t *m = l_primero(pendientes); m != NULL;) {
            nodo_lista_t *sig = l_siguiente(m, pendientes);
            if (!en_lista(l_dato(m), pl_panyos(pl))) l_extraer(m, pendientes);
            m = sig;
        }
        l_destruir(salida);
        l_destruir(juntos);
    }
    l_destruir(pendientes);
    for (nodo_lista_t *n = l_primero(rehacer); n != NULL; n = l_siguiente(n, rehacer)) {
        panyo_t *W = (panyo_t *)l_dato(n);
        if (!en_lista(W, pl_panyos(pl))) continue;
        // The old joists go first, then the contours are remade, and the new joists come last
        // because they have to fit those contours.
        pa_borra_viguetas(W);
        pa_rehace_recs(W, pl);
        pvt_obten_viguetas(W, pl);
        if (dibujar) dp_dibuja_panyo(W);
    }
    l_destruir(rehacer);
    s_rehaciendo = FALSO;
}

/* ---------------------------------------------------------------- joist alignments outside a panel */

lista_t *parehpa_quita_alineaciones_fuera(panyo_t *pa)
{
    // Each alignment is one number, its offset measured square to the joists. Those outside the
    // panel are moved to a new list that the caller owns, not freed. NULL means that the panel has
    // no alignment list, an empty list that none was removed.
    lista_t *al = pa != NULL ? pa_alineaciones_viguetas(pa) : NULL;
    if (al == NULL) return NULL;
    lista_t *r = l_crear();
    const lista_t *ext = pa_contorno_exterior(pa);
    if (ext == NULL || l_vacia(ext)) return r;
    double s = pa_seno(pa), c = pa_coseno(pa);
    // An angle and its opposite describe the same joists but would give offsets of opposite sign.
    // The sine is made positive, or the cosine when the sine is zero, so s 0 and c -1 becomes c 1
    // and the offset is simply y.
    if (s < 0 || (s == 0 && c < 0)) {
        s = -s;
        c = -c;
    }
    double vmin = DBL_MAX, vmax = -DBL_MAX;
    for (nodo_lista_t *n = l_primero(ext); n != NULL; n = l_siguiente(n, ext)) {
        const punto_t *p = (const punto_t *)l_dato(n);
        // The distance of the corner from the origin, measured square to the joists. The extremes
        // over the outer contour are the range in which an alignment can cross the panel.
        const double v = p->y * c - p->x * s;
        vmin = std::min(vmin, v);
        vmax = std::max(vmax, v);
    }
    for (nodo_lista_t *n = l_primero(al); n != NULL;) {
        nodo_lista_t *sig = l_siguiente(n, al);
        const double *v = (const double *)l_dato(n);
        // An offset exactly on a limit stays. With joists along x and a contour from y 2 to 8,
        // alignments at 2 and 8 are kept and one at 9 is moved out.
        if (v != NULL && (*v < vmin || *v > vmax)) l_insertar_cola(l_extraer(n, al), r);
        n = sig;
    }
    return r;
}
