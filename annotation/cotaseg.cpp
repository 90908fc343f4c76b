// cotaseg.cpp - deleting points of a dimension geometry with their
// dependants kept in place, checking a replacement, moving a set's origin,
// the segments that follow the points (a deleted point detached from its
// segments, segments split at points and crossings, the nearest segment,
// the data of a point made inside one), and base points joining and
// leaving associated sets.
//
// Deleting an 'H' line on which a point depends by x (or a 'V' line on
// which one depends by y) would put the dependant 1e8 away: it is
// re-expressed from the origin at its current place instead, so that it
// stays where it was.
//
// A base point joining a set merges the set's own point at its place into
// it; another base point of the set at the same place (two elements put
// on one spot) is left as it is, a point of its own.
//
// Splitting where segments cross stops on a cut whose point turns out to be
// one of the segment's own ends (reported), rather than trying it again.
// It looks pairs and points up through cells over the set, giving the
// splits of the full pair scan in the same order (cota_corte_de_referencia
// selects the scan itself).
#define MODULO_FUENTE "cotaseg.cpp (COTAS)"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cotas.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkspy.h"

BOOL cota_mismo_punto_ind(uint16_t ind, BOOL base, cota_ref_t r) { return cota_mismo_punto(cota_ref(ind, base), r); }

static void libera_datos(const cota_ganchos_t *g, void *datos) { cfunc_libera_datos(g, datos); }

/* ---------------------------------------------------------------- removal */

static void baja_ref(cota_ref_t *r, uint16_t ind, BOOL base)
{
    ASERTO(!cota_mismo_punto_ind(ind, base, *r));
    if (r->ind != USHRT_MAX && r->base == base && r->ind > ind) r->ind--;
}

static void renumera_punto(cota_punto_t *q, uint16_t ind, BOOL base)
{
    switch (q->tipo) {
    case COTA_COORD:
        baja_ref(&q->coord.puntox, ind, base);
        baja_ref(&q->coord.puntoy, ind, base);
        break;
    case COTA_ALIN:
        baja_ref(&q->alin.punto1, ind, base);
        baja_ref(&q->alin.punto2, ind, base);
        break;
    case COTA_HORVER: baja_ref(&q->horver.punto, ind, base); break;
    default: ERROR_INTERNO(); break;
    }
}

// After point ind (of the base set when base) has gone: every reference
// past it moves down one, and the first point absolute in x (y) anchors
// every later one absolute in it.  One pass: a point's anchoring reads only
// its own fields and earlier points' final places.
static void renumera_y_reancla(cota_puntos_t *s, uint16_t ind, BOOL base)
{
    const BOOL propia = s->PunBase == NULL ? CIERTO : FALSO;
    uint16_t ax = USHRT_MAX, ay = USHRT_MAX;
    double ix = 0, iy = 0;
    for (uint16_t i = 0; i < s->numero; i++) {
        cota_punto_t *q = &s->lista[i];
        renumera_punto(q, ind, base);
        cota_ref_t *rx = NULL, *ry = NULL;
        double *dx = NULL, *dy = NULL;
        if (q->tipo == COTA_COORD) {
            rx = &q->coord.puntox;
            dx = &q->coord.incrx;
            ry = &q->coord.puntoy;
            dy = &q->coord.incry;
        } else if (q->tipo == COTA_HORVER) {
            if (q->horver.HoV == 'H') {
                ry = &q->horver.punto;
                dy = &q->horver.incr;
            } else {
                rx = &q->horver.punto;
                dx = &q->horver.incr;
            }
        }
        if (rx != NULL && rx->ind == USHRT_MAX) {
            ASERTO(rx->base);
            if (ax == USHRT_MAX) {
                ax = i;
                ix = *dx;
            } else {
                *rx = cota_ref(ax, propia);
                *dx -= ix;
            }
        }
        if (ry != NULL && ry->ind == USHRT_MAX) {
            ASERTO(ry->base);
            if (ay == USHRT_MAX) {
                ay = i;
                iy = *dy;
            } else {
                *ry = cota_ref(ay, propia);
                *dy -= iy;
            }
        }
    }
}

static void saca(cota_puntos_t *s, uint16_t ind)
{
    cota_punto_t *q = &s->lista[ind];
    libera_datos(s->pfunc, q->datos);
    if (q->asoc != NULL) mem_free(q->asoc);
    memmove(q, q + 1, ((size_t)s->numero - ind - 1) * sizeof(cota_punto_t));
    if (--s->numero == 0) {
        mem_free(s->lista);
        s->lista = NULL;
    } else {
        s->lista = (cota_punto_t *)mem_realloc(s->lista, (size_t)s->numero * sizeof(cota_punto_t));
    }
}

void cota_quita_punto(uint16_t ind, BOOL base, uint16_t asoc, geo_t *g)
{
    if (base) {
        ASERTO(ind < g->PunBase.numero);
        if (ind >= g->PunBase.numero) return;
        saca(&g->PunBase, ind);
        renumera_y_reancla(&g->PunBase, ind, CIERTO);
        for (uint16_t a = 0; a < g->numAsoc; a++) renumera_y_reancla(&g->PunAsoc[a], ind, CIERTO);
        return;
    }
    ASERTO(asoc < g->numAsoc);
    if (asoc >= g->numAsoc || ind >= g->PunAsoc[asoc].numero) return;
    saca(&g->PunAsoc[asoc], ind);
    renumera_y_reancla(&g->PunAsoc[asoc], ind, FALSO);
}

/* ---------------------------------------------------------------- deletion with dependants kept */

namespace {
struct definicion_t {
    cota_ref_t rx, ry;
    double ix, iy;
    char linea;   // 'H' or 'V' for a line, else ' '
};
}  // namespace

// Set s's dependants of P (ind, base) re-expressed through D; P itself is
// skipped when s is P's set.
static void sustituye(cota_puntos_t *s, uint16_t ind, BOOL base, const definicion_t &D, BOOL es_su_set)
{
    for (uint16_t i = 0; i < s->numero; i++) {
        if (es_su_set && i == ind) continue;
        cota_punto_t *q = &s->lista[i];
        switch (q->tipo) {
        case COTA_COORD: {
            const bool por_x = cota_mismo_punto_ind(ind, base, q->coord.puntox);
            const bool por_y = cota_mismo_punto_ind(ind, base, q->coord.puntoy);
            if (!por_x && !por_y) break;
            double x = 0, y = 0;
            cota_xy_punto(i, s, por_x ? &x : NULL, por_y ? &y : NULL);
            if (por_x) {
                if (D.linea == 'H') {
                    q->coord.puntox = cota_punto_nulo();   // a line without x: kept where it is
                    q->coord.incrx = x;
                } else {
                    q->coord.puntox = D.rx;
                    q->coord.incrx += D.ix;
                }
            }
            if (por_y) {
                if (D.linea == 'V') {
                    q->coord.puntoy = cota_punto_nulo();
                    q->coord.incry = y;
                } else {
                    q->coord.puntoy = D.ry;
                    q->coord.incry += D.iy;
                }
            }
            break;
        }
        case COTA_ALIN: {
            const bool p1 = cota_mismo_punto_ind(ind, base, q->alin.punto1);
            const bool p2 = cota_mismo_punto_ind(ind, base, q->alin.punto2);
            if (!p1 && !p2) break;
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            cota_xy_ref(q->alin.punto1, s, &x1, &y1);
            cota_xy_ref(q->alin.punto2, s, &x2, &y2);
            const double L = std::hypot(x2 - x1, y2 - y1);
            ASERTO(L != 0.);
            const double k = L != 0. ? 1.0 / L : 0.0, incr = q->alin.incr;
            cota_ref_t R;
            double dx, dy;
            if (p1) {
                R = q->alin.punto2;
                dx = (L - incr) * (x1 - x2) * k;
                dy = (L - incr) * (y1 - y2) * k;
            } else {
                R = q->alin.punto1;
                dx = incr * (x2 - x1) * k;
                dy = incr * (y2 - y1) * k;
            }
            q->tipo = COTA_COORD;
            q->coord.puntox = q->coord.puntoy = R;
            q->coord.incrx = dx;
            q->coord.incry = dy;
            break;
        }
        case COTA_HORVER:
            if (!cota_mismo_punto_ind(ind, base, q->horver.punto)) break;
            if (q->horver.HoV == 'H') {
                if (D.linea == 'V') {   // a 'V' line has no y: kept at its place
                    double y = 0;
                    cota_xy_punto(i, s, NULL, &y);
                    q->horver.punto = cota_punto_nulo();
                    q->horver.incr = y;
                } else {
                    q->horver.punto = D.ry;
                    q->horver.incr += D.iy;
                }
            } else {
                if (D.linea == 'H') {
                    double x = 0;
                    cota_xy_punto(i, s, &x, NULL);
                    q->horver.punto = cota_punto_nulo();
                    q->horver.incr = x;
                } else {
                    q->horver.punto = D.rx;
                    q->horver.incr += D.ix;
                }
            }
            break;
        default: ERROR_INTERNO(); break;
        }
    }
}

static definicion_t definicion(const cota_punto_t *p, const cota_puntos_t *s)
{
    definicion_t D{cota_punto_nulo(), cota_punto_nulo(), 0, 0, ' '};
    switch (p->tipo) {
    case COTA_COORD:
        D.rx = p->coord.puntox;
        D.ry = p->coord.puntoy;
        D.ix = p->coord.incrx;
        D.iy = p->coord.incry;
        break;
    case COTA_ALIN: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cota_xy_ref(p->alin.punto1, s, &x1, &y1);
        cota_xy_ref(p->alin.punto2, s, &x2, &y2);
        const double l = std::hypot(x2 - x1, y2 - y1);
        ASERTO(l != 0.);
        D.rx = D.ry = p->alin.punto1;
        D.ix = l != 0. ? (x2 - x1) * p->alin.incr / l : 0.0;
        D.iy = l != 0. ? (y2 - y1) * p->alin.incr / l : 0.0;
        break;
    }
    case COTA_HORVER:
        D.linea = p->horver.HoV == 'H' ? 'H' : 'V';
        if (D.linea == 'H') {
            D.ix = COTA_COORD_NULA;
            D.ry = p->horver.punto;
            D.iy = p->horver.incr;
        } else {
            D.rx = p->horver.punto;
            D.ix = p->horver.incr;
            D.iy = COTA_COORD_NULA;
        }
        break;
    default: ERROR_INTERNO(); break;
    }
    return D;
}

// In a set whose references read a base point through the base flag, D's
// references (which are the base set's own) keep their flag CIERTO.
void cota_borra_punto(cota_ref_t punto, uint16_t asoc, geo_t *g)
{
    cota_puntos_t *S = punto.base ? &g->PunBase : (asoc < g->numAsoc ? &g->PunAsoc[asoc] : NULL);
    ASERTO_PUNTERO(S);
    if (S == NULL) return;
    ASERTO(punto.ind < S->numero);
    if (punto.ind >= S->numero) return;
    const definicion_t D = definicion(&S->lista[punto.ind], S);
    sustituye(S, punto.ind, punto.base, D, CIERTO);
    if (punto.base)
        for (uint16_t a = 0; a < g->numAsoc; a++) sustituye(&g->PunAsoc[a], punto.ind, CIERTO, D, FALSO);
    cota_quita_punto(punto.ind, punto.base, asoc, g);
}

void cota_cambia_ref_alin(cota_ref_t viejo, cota_ref_t nuevo, cota_puntos_t *s)
{
    ASERTO(!cota_mismo_punto(viejo, nuevo));
    for (uint16_t i = 0; i < s->numero; i++) {
        cota_punto_t *q = &s->lista[i];
        if (q->tipo != COTA_ALIN) continue;
        if (cota_mismo_punto(q->alin.punto1, viejo)) q->alin.punto1 = nuevo;
        if (cota_mismo_punto(q->alin.punto2, viejo)) q->alin.punto2 = nuevo;
    }
}

/* ---------------------------------------------------------------- segments */

BOOL cota_punto_en_segs(cota_ref_t r, const cota_segs_t *s)
{
    for (uint16_t i = 0; i < s->numero; i++)
        if (cota_mismo_punto(s->lista[i].origen, r) || cota_mismo_punto(s->lista[i].extremo, r)) return CIERTO;
    return FALSO;
}

uint16_t cota_busca_seg(cota_ref_t a, cota_ref_t b, const cota_segs_t *s)
{
    for (uint16_t i = 0; i < s->numero; i++) {
        const cota_seg_t *q = &s->lista[i];
        if ((cota_mismo_punto(q->origen, a) && cota_mismo_punto(q->extremo, b)) ||
            (cota_mismo_punto(q->origen, b) && cota_mismo_punto(q->extremo, a)))
            return i;
    }
    return USHRT_MAX;
}

uint16_t cota_anyade_seg(cota_ref_t origen, cota_ref_t extremo, void *datos, BOOL de_base, BOOL *asoc,
                         cota_segs_t *s)
{
    ASERTO(!cota_mismo_punto(origen, extremo));
    ASERTO(origen.ind != USHRT_MAX && extremo.ind != USHRT_MAX);
    const uint16_t ya = cota_busca_seg(origen, extremo, s);
    if (ya != USHRT_MAX) return ya;
    ASERTO(s->numero < USHRT_MAX);
    if (s->numero >= USHRT_MAX) return USHRT_MAX;
    if (!de_base) ASERTO(asoc == NULL);
    s->lista = (cota_seg_t *)mem_realloc(s->lista, ((size_t)s->numero + 1) * sizeof(cota_seg_t));
    cota_seg_t *q = &s->lista[s->numero];
    q->origen = origen;
    q->extremo = extremo;
    q->asoc = asoc;
    q->datos = NULL;
    cfunc_asigna_datos(s->pfunc, &q->datos, datos);
    return s->numero++;
}

void cota_cambia_punto(cota_ref_t viejo, cota_ref_t nuevo, BOOL de_base, uint16_t numAsoc, cota_segs_t *s)
{
    if (s->puntos != NULL) cota_cambia_ref_alin(viejo, nuevo, s->puntos);
    for (uint16_t i = 0; i < s->numero;) {
        cota_seg_t *q = &s->lista[i];
        if (cota_mismo_punto(q->origen, viejo)) q->origen = nuevo;
        if (cota_mismo_punto(q->extremo, viejo)) q->extremo = nuevo;
        if (cota_mismo_punto(q->origen, q->extremo)) cota_quita_seg(i, de_base, numAsoc, s);
        else i++;
    }
}

static void renumera_segs(cota_segs_t *s, cota_ref_t p)
{
    for (uint16_t i = 0; i < s->numero; i++) {
        baja_ref(&s->lista[i].origen, p.ind, p.base);
        baja_ref(&s->lista[i].extremo, p.ind, p.base);
    }
}

void cota_borra_punto_geo(cota_ref_t punto, uint16_t asoc, geo_t *g)
{
    cota_borra_punto(punto, asoc, g);
    if (punto.base) {
        renumera_segs(&g->SegBase, punto);
        for (uint16_t a = 0; a < g->numAsoc; a++) renumera_segs(&g->SegAsoc[a], punto);
    } else if (asoc < g->numAsoc) {
        renumera_segs(&g->SegAsoc[asoc], punto);
    }
}

BOOL cota_borra_punto_sin_segs(cota_ref_t r, uint16_t asoc, geo_t *g)
{
    if (r.base) {
        if (cota_punto_en_segs(r, &g->SegBase)) return FALSO;
        for (uint16_t a = 0; a < g->numAsoc; a++)
            if (cota_punto_en_segs(r, &g->SegAsoc[a])) return FALSO;
        ASERTO(r.ind < g->PunBase.numero);
        if (r.ind >= g->PunBase.numero) return FALSO;
    } else {
        ASERTO(asoc < g->numAsoc);
        if (asoc >= g->numAsoc || cota_punto_en_segs(r, &g->SegAsoc[asoc])) return FALSO;
        ASERTO(r.ind < g->PunAsoc[asoc].numero);
        if (r.ind >= g->PunAsoc[asoc].numero) return FALSO;
    }
    cota_borra_punto_geo(r, asoc, g);
    return CIERTO;
}

/* ---------------------------------------------------------------- membership */

#define COTA_TOL_ASOCIA 0.001

static BOOL asociable(const geo_t *g, uint16_t punto, uint16_t asoc)
{
    ASERTO(asoc < g->numAsoc);
    ASERTO(punto < g->PunBase.numero);
    if (asoc >= g->numAsoc || punto >= g->PunBase.numero) return FALSO;
    const cota_punto_t *p = &g->PunBase.lista[punto];
    ASERTO(p->tipo == COTA_COORD || p->tipo == COTA_ALIN);
    ASERTO_PUNTERO(p->asoc);
    return p->asoc != NULL ? CIERTO : FALSO;
}

void cota_asocia_punto(uint16_t punto, uint16_t asoc, geo_t *g)
{
    if (!asociable(g, punto, asoc)) return;
    cota_punto_t *p = &g->PunBase.lista[punto];
    ASERTO(!p->asoc[asoc]);
    double x = 0, y = 0;
    cota_xy_punto(punto, &g->PunBase, &x, &y);
    // The set's own point nearest it, within the tolerance, merges into it.
    const cota_puntos_t *s = &g->PunAsoc[asoc];
    uint16_t q = USHRT_MAX;
    double mejor = 0;
    for (uint16_t i = 0; i < s->numero; i++) {
        if (s->lista[i].tipo == COTA_HORVER) continue;
        double px = 0, py = 0;
        cota_xy_punto(i, s, &px, &py);
        if (std::fabs(px - x) > COTA_TOL_ASOCIA || std::fabs(py - y) > COTA_TOL_ASOCIA) continue;
        const double d = std::hypot(px - x, py - y);
        if (q == USHRT_MAX || d < mejor) {
            q = i;
            mejor = d;
        }
    }
    if (q != USHRT_MAX) {
        cota_cambia_punto(cota_ref(q, FALSO), cota_ref(punto, CIERTO), FALSO, g->numAsoc, &g->SegAsoc[asoc]);
        cota_borra_punto_geo(cota_ref(q, FALSO), asoc, g);
    }
    g->PunBase.lista[punto].asoc[asoc] = CIERTO;
}

void cota_desasocia_punto(uint16_t punto, uint16_t asoc, geo_t *g)
{
    if (!asociable(g, punto, asoc)) return;
    cota_punto_t *p = &g->PunBase.lista[punto];
    ASERTO(p->asoc[asoc]);
    const cota_ref_t P = cota_ref(punto, CIERTO);
    if (cota_punto_en_segs(P, &g->SegAsoc[asoc])) {
        p->asoc[asoc] = FALSO;
        double x = 0, y = 0;
        cota_xy_punto(punto, &g->PunBase, &x, &y);
        void *datos = NULL;
        const cota_ganchos_t *t = g->PunBase.pfunc;
        if (p->datos != NULL) cfunc_copia_datos(t, &datos, p->datos);
        const cota_ref_t n = cota_crea_punto_xy(&x, &y, COTA_TOL_ASOCIA, datos, g->numAsoc, asoc, NULL, &g->PunAsoc[asoc]);
        if (n.ind != USHRT_MAX) cota_cambia_punto(P, n, FALSO, g->numAsoc, &g->SegAsoc[asoc]);
        return;
    }
    const definicion_t D = definicion(p, &g->PunBase);
    sustituye(&g->PunAsoc[asoc], punto, CIERTO, D, FALSO);
    g->PunBase.lista[punto].asoc[asoc] = FALSO;
}

// A point shared by elements of overlapping ranges joins or leaves each
// set once: the sets where it already is as asked are left as they are.
static void rango(uint16_t punto, uint16_t a, uint16_t b, geo_t *g, BOOL valor)
{
    ASERTO(a <= b);
    for (uint32_t k = a; k <= b; k++) {
        if (k >= g->numAsoc || punto >= g->PunBase.numero || g->PunBase.lista[punto].asoc == NULL) {
            asociable(g, punto, (uint16_t)k);   // reported
            return;
        }
        if (g->PunBase.lista[punto].asoc[k] == valor) continue;
        if (valor) cota_asocia_punto(punto, (uint16_t)k, g);
        else cota_desasocia_punto(punto, (uint16_t)k, g);
    }
}

void cota_asocia_rango(uint16_t punto, uint16_t a, uint16_t b, geo_t *g) { rango(punto, a, b, g, CIERTO); }
void cota_desasocia_rango(uint16_t punto, uint16_t a, uint16_t b, geo_t *g) { rango(punto, a, b, g, FALSO); }

void cota_cambia_rango(uint16_t punto, uint16_t oi, uint16_t of, uint16_t ni, uint16_t nf, geo_t *g)
{
    if (nf < oi || of < ni) {
        cota_desasocia_rango(punto, oi, of, g);
        cota_asocia_rango(punto, ni, nf, g);
        return;
    }
    if (ni < oi) cota_asocia_rango(punto, ni, (uint16_t)(oi - 1), g);
    if (of < nf) cota_asocia_rango(punto, (uint16_t)(of + 1), nf, g);
    if (oi < ni) cota_desasocia_rango(punto, oi, (uint16_t)(ni - 1), g);
    if (nf < of) cota_desasocia_rango(punto, (uint16_t)(nf + 1), of, g);
}

/* ---------------------------------------------------------------- replacement and origin */

static BOOL cambio_valido_en(cota_ref_t viejo, cota_ref_t nuevo, const cota_puntos_t *s)
{
    for (uint16_t i = 0; i < s->numero; i++) {
        const cota_punto_t *q = &s->lista[i];
        if (q->tipo == COTA_COORD || q->tipo == COTA_HORVER) continue;
        if (q->tipo != COTA_ALIN) {
            ASERTO_TEXTO(FALSO, "PunAsoc->lista[i].tipo == COTA_ALIN");
            continue;
        }
        const cota_ref_t a = q->alin.punto1, b = q->alin.punto2;
        if ((cota_mismo_punto(a, viejo) && cota_mismo_punto(b, nuevo)) ||
            (cota_mismo_punto(a, nuevo) && cota_mismo_punto(b, viejo)))
            return FALSO;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const cota_puntos_t *sa = a.base && s->PunBase != NULL ? s->PunBase : s;
        const cota_puntos_t *sb = b.base && s->PunBase != NULL ? s->PunBase : s;
        cota_xy_punto_sust(a.ind, sa, &x1, &y1, viejo, nuevo);
        cota_xy_punto_sust(b.ind, sb, &x2, &y2, viejo, nuevo);
        if (std::hypot(x2 - x1, y2 - y1) <= q->alin.incr) return FALSO;
    }
    return CIERTO;
}

BOOL cota_cambio_valido(cota_ref_t viejo, cota_ref_t nuevo, uint16_t asoc, const geo_t *g)
{
    if (viejo.base) {
        ASERTO(nuevo.base);
        if (!cambio_valido_en(viejo, nuevo, &g->PunBase)) return FALSO;
        for (uint16_t a = 0; a < g->numAsoc; a++)
            if (!cambio_valido_en(viejo, nuevo, &g->PunAsoc[a])) return FALSO;
        return CIERTO;
    }
    ASERTO(asoc < g->numAsoc);
    if (asoc >= g->numAsoc) return FALSO;
    return cambio_valido_en(viejo, nuevo, &g->PunAsoc[asoc]);
}

void cota_traslada_origen(double dx, double dy, cota_puntos_t *s)
{
    for (uint16_t i = 0; i < s->numero; i++) {
        cota_punto_t *q = &s->lista[i];
        switch (q->tipo) {
        case COTA_COORD:
            if (q->coord.puntox.ind == USHRT_MAX) q->coord.incrx -= dx;
            if (q->coord.puntoy.ind == USHRT_MAX) q->coord.incry -= dy;
            break;
        case COTA_ALIN:
            ASERTO(s->lista[i].alin.punto1.ind != USHRT_MAX);
            ASERTO(s->lista[i].alin.punto2.ind != USHRT_MAX);
            break;
        case COTA_HORVER:
            if (q->horver.punto.ind == USHRT_MAX) q->horver.incr -= q->horver.HoV == 'H' ? dy : dx;
            break;
        default: ERROR_INTERNO(); break;
        }
    }
}

/* ---------------------------------------------------------------- segment upkeep */

// The segments are indexed by their pair of ends (either way round): for
// each segment in turn the later ones with its ends go, lowest first, each
// removal moving the last segment into the hole, exactly as a pass over
// every pair would leave the list, without comparing every pair.
static uint64_t clave_extremos(const cota_seg_t &q)
{
    uint32_t a = (uint32_t(q.origen.base ? 1 : 0) << 16) | q.origen.ind;
    uint32_t b = (uint32_t(q.extremo.base ? 1 : 0) << 16) | q.extremo.ind;
    if (a > b) std::swap(a, b);
    return (uint64_t(a) << 32) | b;
}

void cota_quita_segs_repetidos(BOOL de_base, uint16_t numAsoc, cota_segs_t *s)
{
    std::unordered_map<uint64_t, std::set<uint16_t>> por_extremos;
    por_extremos.reserve(s->numero);
    for (uint16_t i = 0; i < s->numero; i++) por_extremos[clave_extremos(s->lista[i])].insert(i);
    for (uint16_t i = 0; i < s->numero; i++) {
        std::set<uint16_t> &iguales = por_extremos[clave_extremos(s->lista[i])];
        for (auto j = iguales.upper_bound(i); j != iguales.end(); j = iguales.upper_bound(i)) {
            const uint16_t hueco = *j, ultimo = (uint16_t)(s->numero - 1);
            iguales.erase(j);
            if (hueco != ultimo) {   // the last one moves into the hole
                std::set<uint16_t> &suyos = por_extremos[clave_extremos(s->lista[ultimo])];
                suyos.erase(ultimo);
                suyos.insert(hueco);
            }
            cota_quita_seg(hueco, de_base, numAsoc, s);
        }
    }
}

// Removes segment k of s and keeps the collected indices in step: the last
// segment takes k's place.
static void quita_recogido(std::vector<uint16_t> &v, size_t pos, BOOL de_base, uint16_t numAsoc,
                           cota_segs_t *s)
{
    const uint16_t k = v[pos], ultimo = (uint16_t)(s->numero - 1);
    v.erase(v.begin() + (std::ptrdiff_t)pos);
    cota_quita_seg(k, de_base, numAsoc, s);
    for (uint16_t &e : v)
        if (e == ultimo) e = k;
}

// P detached from the segments of s: two collinear segments through it
// become one, the rest go.
static void desengancha(cota_ref_t P, BOOL de_base, uint16_t numAsoc, cota_segs_t *s)
{
    std::vector<uint16_t> v;
    for (uint16_t i = 0; i < s->numero; i++)
        if (cota_mismo_punto(s->lista[i].origen, P) || cota_mismo_punto(s->lista[i].extremo, P)) v.push_back(i);
    if (v.empty()) return;
    const cota_puntos_t *ps = s->puntos;
    const cota_puntos_t *en = P.base && ps->PunBase != NULL ? ps->PunBase : ps;
    ASERTO(P.ind < en->numero && en->lista[P.ind].tipo != COTA_HORVER);
    if (P.ind >= en->numero || en->lista[P.ind].tipo == COTA_HORVER) return;
    double px = 0, py = 0;
    cota_xy_ref(P, ps, &px, &py);
    auto otro = [&](uint16_t k) {
        const cota_seg_t &q = s->lista[k];
        return cota_mismo_punto(q.origen, P) ? q.extremo : q.origen;
    };
    auto vector = [&](uint16_t k, double *vx, double *vy) {
        double x = 0, y = 0;
        cota_xy_ref(otro(k), ps, &x, &y);
        *vx = x - px;
        *vy = y - py;
    };
    do {
        for (size_t n = v.size(); n-- > 0;) {
            double vx, vy;
            vector(v[n], &vx, &vy);
            bool colineal = false;
            for (size_t m = 0; m < v.size() && !colineal; m++) {
                if (m == n) continue;
                double wx, wy;
                vector(v[m], &wx, &wy);
                colineal = std::fabs(vx * wy - wx * vy) < 1e-7;
            }
            if (!colineal) quita_recogido(v, n, de_base, numAsoc, s);
        }
        if (v.size() > 2) quita_recogido(v, v.size() - 1, de_base, numAsoc, s);
    } while (v.size() > 2);
    if (v.size() == 2) {
        const cota_ref_t lejos = otro(v[1]);
        cota_seg_t *q = &s->lista[v[0]];
        if (cota_mismo_punto(q->origen, P)) q->origen = lejos;
        else q->extremo = lejos;
        quita_recogido(v, 1, de_base, numAsoc, s);
    } else if (v.size() == 1) {
        quita_recogido(v, 0, de_base, numAsoc, s);
    }
}

void cota_borra_punto_y_segs(cota_ref_t P, uint16_t asoc, geo_t *g)
{
    if (P.base) {
        ASERTO(P.ind < g->PunBase.numero);
        if (P.ind >= g->PunBase.numero) return;
        desengancha(P, CIERTO, g->numAsoc, &g->SegBase);
        for (uint16_t a = 0; a < g->numAsoc; a++) desengancha(P, FALSO, g->numAsoc, &g->SegAsoc[a]);
    } else {
        ASERTO(asoc < g->numAsoc);
        if (asoc >= g->numAsoc) return;
        ASERTO(P.ind < g->PunAsoc[asoc].numero);
        if (P.ind >= g->PunAsoc[asoc].numero) return;
        desengancha(P, FALSO, g->numAsoc, &g->SegAsoc[asoc]);
    }
    cota_borra_punto_geo(P, asoc, g);
}

void cota_parte_seg(uint16_t seg, BOOL de_base, uint16_t numAsoc, cota_ref_t punto, cota_segs_t *s)
{
    ASERTO(seg < s->numero);
    if (seg >= s->numero) return;
    BOOL *asoc = cota_copia_asoc(s->lista[seg].asoc, de_base, numAsoc);
    // The new piece is made with its copy of the data: made without, an
    // owner whose hook gives new segments data of their own (the ducts'
    // default section) would keep those instead.
    // A table that cannot take given data gets the copy once the piece is in.
    const BOOL toma = s->pfunc != NULL && s->pfunc->asigna_datos != NULL ? CIERTO : FALSO;
    void *copia = NULL;
    if (toma && s->lista[seg].datos != NULL) cfunc_copia_datos(s->pfunc, &copia, s->lista[seg].datos);
    const uint16_t antes = s->numero;
    const uint16_t j = cota_anyade_seg(punto, s->lista[seg].extremo, copia, de_base, asoc, s);
    const BOOL nuevo = s->numero != antes ? CIERTO : FALSO;
    if (!nuevo) {   // found, or no room: the array and the copy stay ours
        if (asoc != NULL) mem_free(asoc);
        if (copia != NULL) cfunc_libera_datos(s->pfunc, copia);
    }
    if (j == USHRT_MAX) return;
    s->lista[seg].extremo = punto;
    const void *datos = s->lista[seg].datos;
    if (!toma && s->lista[j].datos == NULL && datos != NULL)
        cfunc_copia_datos(s->pfunc, &s->lista[j].datos, datos);
}

/* ---------------------------------------------------------------- nearest segment and entry */

static void busca_en(double x, double y, double tol, const cota_segs_t *s, BOOL es_base, uint16_t filtro,
                     const cota_ref_t *excluido, double *mejor, cota_ref_t *res, double *pos)
{
    for (uint16_t i = 0; i < s->numero; i++) {
        const cota_seg_t &q = s->lista[i];
        if (filtro != USHRT_MAX && (q.asoc == NULL || !q.asoc[filtro])) continue;
        if (excluido != NULL && (cota_mismo_punto(q.origen, *excluido) || cota_mismo_punto(q.extremo, *excluido)))
            continue;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cota_xy_ref(q.origen, s->puntos, &x1, &y1);
        cota_xy_ref(q.extremo, s->puntos, &x2, &y2);
        if ((x < x1 - tol && x < x2 - tol) || (x > x1 + tol && x > x2 + tol)) continue;
        if ((y < y1 - tol && y < y2 - tol) || (y > y1 + tol && y > y2 + tol)) continue;
        const double dx = x2 - x1, dy = y2 - y1, d2 = dx * dx + dy * dy;
        double t = 0.5;
        if (d2 > 1e-9) t = std::clamp(((x - x1) * dx + (y - y1) * dy) / d2, 0.0, 1.0);
        const double D = std::hypot(x1 + t * dx - x, y1 + t * dy - y);
        if (D <= tol && D < *mejor) {
            *mejor = D;
            *res = cota_ref(i, es_base);
            *pos = t * std::sqrt(d2);
        }
    }
}

BOOL cota_seg_cercano(double x, double y, double tol, BOOL de_base, uint16_t asoc, const geo_t *g,
                      const cota_ref_t *excluido, cota_ref_t *segmento, double *distancia, double *posicion)
{
    double mejor = 1.7976931348623157e308, pos = 0;
    cota_ref_t res = cota_ref(USHRT_MAX, CIERTO);
    if (!de_base) {
        ASERTO(asoc < g->numAsoc);
        if (asoc >= g->numAsoc) return FALSO;
        busca_en(x, y, tol, &g->SegAsoc[asoc], FALSO, USHRT_MAX, excluido, &mejor, &res, &pos);
        busca_en(x, y, tol, &g->SegBase, CIERTO, asoc, excluido, &mejor, &res, &pos);
    } else {
        busca_en(x, y, tol, &g->SegBase, CIERTO, USHRT_MAX, excluido, &mejor, &res, &pos);
    }
    *segmento = res;
    if (res.ind == USHRT_MAX) return FALSO;
    if (distancia != NULL) *distancia = mejor;
    if (posicion != NULL) *posicion = pos;
    return CIERTO;
}

BOOL cota_entra_punto_seg(double x, double y, double tol, void *datos, BOOL de_base, uint16_t asoc, BOOL *asocArray,
                          geo_t *g, const cota_ref_t *excluido, cota_ref_t *resultado)
{
    cota_segs_t *S = cota_segs_geo(de_base, asoc, g);
    if (S == NULL) return FALSO;
    cota_puntos_t *P = S->puntos;
    if (cota_punto_cercano(x, y, tol, ' ', asoc, P, resultado)) return FALSO;
    cota_ref_t sr;
    double pos = 0;
    if (cota_seg_cercano(x, y, tol, de_base, asoc, g, excluido, &sr, NULL, &pos)) {
        cota_segs_t *SS = sr.base ? &g->SegBase : &g->SegAsoc[asoc];
        const cota_seg_t q = SS->lista[sr.ind];
        BOOL *a = cota_copia_asoc(q.asoc, sr.base, g->numAsoc);
        const uint16_t i = cota_anyade_alin(q.origen, q.extremo, pos, datos, a, SS->puntos, g->numAsoc);
        if (i == USHRT_MAX) {   // a full set: nothing made, the caller keeps its data and array
            if (a != NULL) mem_free(a);
            *resultado = cota_punto_nulo();
            return FALSO;
        }
        if (asocArray != NULL) mem_free(asocArray);
        *resultado = cota_ref(i, sr.base);
        cota_parte_seg(sr.ind, sr.base, g->numAsoc, *resultado, SS);
        return CIERTO;
    }
    *resultado = cota_crea_punto_xy(&x, &y, tol, datos, g->numAsoc, asoc, asocArray, P);
    return CIERTO;
}

/* ---------------------------------------------------------------- crossings */

void *cota_interpola_datos(double x, double y, cota_ref_t p1, cota_ref_t p2, const cota_puntos_t *ps,
                           const void *datos_geo)
{
    const cota_puntos_t *s1 = p1.base && ps->PunBase != NULL ? ps->PunBase : ps;
    const cota_puntos_t *s2 = p2.base && ps->PunBase != NULL ? ps->PunBase : ps;
    ASERTO(p1.ind < s1->numero && p2.ind < s2->numero);
    if (p1.ind >= s1->numero || p2.ind >= s2->numero) return NULL;
    const void *d1 = s1->lista[p1.ind].datos, *d2 = s2->lista[p2.ind].datos;
    if (d1 == NULL) {
        ASERTO(d2 == NULL);
        ASERTO(ps->pfunc == NULL);
        return NULL;
    }
    ASERTO(d2 != NULL);
    if (d2 == NULL) return NULL;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cota_xy_ref(p1, ps, &x1, &y1);
    cota_xy_ref(p2, ps, &x2, &y2);
    double t = 0, x3 = 0, y3 = 0;
    mt_posicion_punto_recta(x, y, x1, y1, x2, y2, &t, NULL, &x3, &y3);
    ASERTO(t > 0. && t < 1.);
    ASERTO(fabs(x - x3) < 0.01);
    ASERTO(fabs(y - y3) < 0.01);
    return cfunc_interpola_datos(ps->pfunc, t, d1, d2, datos_geo);
}

#define COTA_EPS_CORTE 0.0001

// Segment q of s split at (x, y): the point there found or made (with the
// data interpolated between q's ends).  FALSO when q cannot be split there
// (the point found is one of q's ends), so the caller moves on.
static bool parte_en(uint16_t q, double x, double y, BOOL de_base, uint16_t asoc, geo_t *g, cota_segs_t *s)
{
    const cota_ref_t p1 = s->lista[q].origen, p2 = s->lista[q].extremo;
    void *datos = cota_interpola_datos(x, y, p1, p2, s->puntos, g->pdatos);
    BOOL *a = cota_copia_asoc(s->lista[q].asoc, de_base, g->numAsoc);
    cota_ref_t p;
    if (!cota_entra_punto_seg(x, y, COTA_EPS_CORTE, datos, de_base, asoc, a, g, NULL, &p)) {
        if (a != NULL) mem_free(a);
        libera_datos(s->puntos->pfunc, datos);
        if (p.ind == USHRT_MAX) return false;
    }
    ASERTO(!cota_mismo_punto(p, p1));
    ASERTO(!cota_mismo_punto(p, p2));
    if (cota_mismo_punto(p, p1) || cota_mismo_punto(p, p2)) return false;
    if (cota_mismo_punto(s->lista[q].origen, p1) && cota_mismo_punto(s->lista[q].extremo, p2)) {
        double x3 = 0, y3 = 0;
        cota_xy_ref(p, s->puntos, &x3, &y3);
        const double Eps = COTA_EPS_CORTE;
        ASERTO(fabs(x3 - x) < Eps);
        ASERTO(fabs(y3 - y) < Eps);
        cota_parte_seg(q, de_base, g->numAsoc, p, s);
    }
    return true;
}

static segmento_t tramo(const cota_segs_t *s, uint16_t i)
{
    segmento_t t;
    memset(&t, 0, sizeof t);
    cota_xy_ref(s->lista[i].origen, s->puntos, &t.x1, &t.y1);
    cota_xy_ref(s->lista[i].extremo, s->puntos, &t.x2, &t.y2);
    return t;
}

// Every pair of segments in order, and every point of the set for each
// segment: the reference the indexed pass is checked against.
static BOOL corta_por_pares(BOOL de_base, uint16_t asoc, geo_t *g, cota_segs_t *s)
{
    const BOOL propia = s->puntos->PunBase == NULL ? CIERTO : FALSO;
    BOOL partido = FALSO;
    for (uint16_t q = 0; q < s->numero; q++) {
        bool otra_vez = true;
        while (otra_vez) {
            otra_vez = false;
            for (uint16_t r = (uint16_t)(q + 1); r < s->numero;) {
                segmento_t a = tramo(s, q), b = tramo(s, r);
                mt_corta_segmentos_sin_extremos(&a, &b);
                if (a.numcortes > 0 && parte_en(q, a.x3, a.y3, de_base, asoc, g, s)) {
                    partido = CIERTO;
                    r = (uint16_t)(q + 1);
                } else if (b.numcortes > 0 && parte_en(r, b.x3, b.y3, de_base, asoc, g, s)) {
                    partido = CIERTO;
                } else {
                    r++;
                }
            }
            // A free point of the set lying inside q splits it.
            const segmento_t a = tramo(s, q);
            const cota_puntos_t *ps = s->puntos;
            for (uint16_t i = 0; i < ps->numero; i++) {
                if (ps->lista[i].tipo == COTA_HORVER || cota_punto_en_segs(cota_ref(i, propia), s)) continue;
                double x = 0, y = 0, t = 0, n = 0;
                cota_xy_punto(i, ps, &x, &y);
                if (a.x1 == a.x2 && a.y1 == a.y2) break;
                mt_posicion_punto_recta(x, y, a.x1, a.y1, a.x2, a.y2, &t, &n, NULL, NULL);
                if (std::fabs(n) > COTA_EPS_CORTE || t <= COTA_EPS_CORTE || t >= 1 - COTA_EPS_CORTE) continue;
                if (parte_en(q, x, y, de_base, asoc, g, s)) {
                    partido = CIERTO;
                    otra_vez = true;
                }
                break;
            }
        }
    }
    return partido;
}

namespace {

// A box, widened by the grid's margin when searched: a crossing or a point
// inside a segment lies on the segment's box up to the rounding of the cut
// (1e-8), the tolerance of a point on it (COTA_EPS_CORTE) and the error of
// a crossing of two segments within 1e-12 of parallel, which the crossing
// routine still cuts (a few ulps of the coordinates over 1e-12): 1e-3 and
// a thousandth of the largest coordinate of the set.
struct caja_t {
    double x0, y0, x1, y1;
};

caja_t caja_de(const segmento_t &t)
{
    return {std::min(t.x1, t.x2), std::min(t.y1, t.y2), std::max(t.x1, t.x2), std::max(t.y1, t.y2)};
}

// Square cells over the set's extent, holding the indices of the segments
// and of the points (not 'H'/'V' lines) whose box touches them.  While the
// set is split its segments only shrink (a split end lies on the segment)
// and segments and points are only appended, so a cell keeps what was once
// in it (a superset) and al_dia registers what has been appended since.
// Items outside the extent go to the border cells.
struct rejilla_t {
    double ox = 0, oy = 0, lado = 1, margen = 1e-3;
    int n = 1;
    std::vector<std::vector<uint16_t>> segs, puns;
    uint16_t nsegs = 0, npuns = 0;
    std::vector<uint32_t> visto;
    uint32_t vuelta = 0;

    int celda(double v, double o) const
    {
        const double c = std::floor((v - o) / lado);
        if (!(c > 0)) return 0;   // below the extent, or not a number
        return c >= n ? n - 1 : (int)c;
    }
    template <typename F> void en_celdas(caja_t c, F f) const
    {
        const int i0 = celda(c.x0 - margen, ox), i1 = celda(c.x1 + margen, ox);
        const int j0 = celda(c.y0 - margen, oy), j1 = celda(c.y1 + margen, oy);
        for (int j = j0; j <= j1; j++)
            for (int i = i0; i <= i1; i++) f((size_t)j * (size_t)n + (size_t)i);
    }
    void inicia(const cota_segs_t *s)
    {
        const cota_puntos_t *ps = s->puntos;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool hay = false;
        auto mete = [&](double x, double y) {
            if (!hay) {
                x0 = x1 = x;
                y0 = y1 = y;
                hay = true;
            }
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        };
        for (uint16_t i = 0; i < s->numero; i++) {
            const segmento_t t = tramo(s, i);
            mete(t.x1, t.y1);
            mete(t.x2, t.y2);
        }
        for (uint16_t i = 0; i < ps->numero; i++) {
            if (ps->lista[i].tipo == COTA_HORVER) continue;
            double x = 0, y = 0;
            cota_xy_punto(i, ps, &x, &y);
            mete(x, y);
        }
        const double ancho = std::max(x1 - x0, y1 - y0);
        const size_t cuantos = std::max<size_t>(s->numero, ps->numero);
        n = std::clamp((int)std::ceil(std::sqrt((double)cuantos)), 1, 256);
        ox = x0;
        oy = y0;
        lado = ancho > 0 ? ancho / n : 1.0;
        const double mayor = std::max({std::fabs(x0), std::fabs(x1), std::fabs(y0), std::fabs(y1)});
        margen = 1e-3 * (1.0 + mayor);
        segs.assign((size_t)n * (size_t)n, {});
        puns.assign((size_t)n * (size_t)n, {});
    }
    void al_dia(const cota_segs_t *s)
    {
        for (; nsegs < s->numero; nsegs++) {
            const uint16_t i = nsegs;
            en_celdas(caja_de(tramo(s, i)), [&](size_t c) { segs[c].push_back(i); });
        }
        const cota_puntos_t *ps = s->puntos;
        for (; npuns < ps->numero; npuns++) {
            const uint16_t i = npuns;
            if (ps->lista[i].tipo == COTA_HORVER) continue;
            double x = 0, y = 0;
            cota_xy_punto(i, ps, &x, &y);
            en_celdas({x, y, x, y}, [&](size_t c) { puns[c].push_back(i); });
        }
    }
    // The indices from desde on held by the cells about c, in order.
    void en(const std::vector<std::vector<uint16_t>> &celdas, caja_t c, uint16_t desde, std::vector<uint16_t> *v)
    {
        v->clear();
        const size_t hasta = (size_t)std::max(nsegs, npuns);
        if (visto.size() < hasta) visto.resize(hasta, 0);
        if (++vuelta == 0) {
            std::fill(visto.begin(), visto.end(), 0);
            vuelta = 1;
        }
        en_celdas(c, [&](size_t k) {
            for (uint16_t i : celdas[k])
                if (i >= desde && visto[i] != vuelta) {
                    visto[i] = vuelta;
                    v->push_back(i);
                }
        });
        std::sort(v->begin(), v->end());
    }
};

}  // namespace

// The pair scan through the cells: for segment q only the segments and
// points whose cells its box touches are tried, in the order of the scan,
// and after every split they are looked up again from the one the scan
// would try next; whatever is left out could neither cross q nor lie in it.
static BOOL corta_por_rejilla(BOOL de_base, uint16_t asoc, geo_t *g, cota_segs_t *s)
{
    const BOOL propia = s->puntos->PunBase == NULL ? CIERTO : FALSO;
    BOOL partido = FALSO;
    rejilla_t R;
    R.inicia(s);
    std::vector<uint16_t> v;
    for (uint16_t q = 0; q < s->numero; q++) {
        bool otra_vez = true;
        while (otra_vez) {
            otra_vez = false;
            uint16_t desde = (uint16_t)(q + 1);
            for (bool de_nuevo = true; de_nuevo;) {
                de_nuevo = false;
                R.al_dia(s);
                R.en(R.segs, caja_de(tramo(s, q)), desde, &v);
                for (uint16_t r : v) {
                    segmento_t a = tramo(s, q), b = tramo(s, r);
                    mt_corta_segmentos_sin_extremos(&a, &b);
                    if (a.numcortes > 0 && parte_en(q, a.x3, a.y3, de_base, asoc, g, s)) {
                        desde = (uint16_t)(q + 1);
                    } else if (b.numcortes > 0 && parte_en(r, b.x3, b.y3, de_base, asoc, g, s)) {
                        desde = r;
                    } else {
                        continue;
                    }
                    partido = CIERTO;
                    de_nuevo = true;
                    break;
                }
            }
            const segmento_t a = tramo(s, q);
            if (a.x1 == a.x2 && a.y1 == a.y2) continue;
            const cota_puntos_t *ps = s->puntos;
            R.al_dia(s);
            R.en(R.puns, caja_de(a), 0, &v);
            for (uint16_t i : v) {
                double x = 0, y = 0, t = 0, n = 0;
                cota_xy_punto(i, ps, &x, &y);
                mt_posicion_punto_recta(x, y, a.x1, a.y1, a.x2, a.y2, &t, &n, NULL, NULL);
                if (std::fabs(n) > COTA_EPS_CORTE || t <= COTA_EPS_CORTE || t >= 1 - COTA_EPS_CORTE) continue;
                if (cota_punto_en_segs(cota_ref(i, propia), s)) continue;
                if (parte_en(q, x, y, de_base, asoc, g, s)) {
                    partido = CIERTO;
                    otra_vez = true;
                }
                break;
            }
        }
    }
    return partido;
}

static BOOL s_por_pares = FALSO;

BOOL cota_corte_de_referencia(BOOL si)
{
    const BOOL antes = s_por_pares;
    s_por_pares = si;
    return antes;
}

BOOL cota_corta_segs(BOOL de_base, uint16_t asoc, geo_t *g)
{
    cota_segs_t *s = cota_segs_geo(de_base, asoc, g);
    if (s == NULL) return FALSO;
    // No point moves while segments are split, only new ones appear.
    cota_recuerda_xy(CIERTO);
    const BOOL partido = s_por_pares ? corta_por_pares(de_base, asoc, g, s) : corta_por_rejilla(de_base, asoc, g, s);
    cota_recuerda_xy(FALSO);
    return partido;
}
