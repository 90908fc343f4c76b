// entraba_contorno.cpp - the contour beams of a drop panel: the stretches
// of each side of the fitted rectangle that run inside the waffle panel,
// what each stretch starts and ends on, and one beam of type 28 per stretch
// entered through the beam entry (see entraba.h).
//
// Cut points: an end of the side (kind 0), a crossing of the waffle's outer
// contour (1) or of one of its holes (2).  The cut list of a side runs from
// its highest point to its lowest (larger x first on equal heights); the
// stretches are its consecutive pairs whose midpoint lies strictly inside
// the panel.
//
// A stretch end on a beam splits it at a new support; a new contour beam
// split so is first related to the panels alone (the other new beams out of
// the floor's list meanwhile), so its halves carry the panel it lies in.
#include "entraba.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "anavigas.h"
#include "apoyo.h"
#include "bigpilar.h"
#include "contviga.h"
#include "entrprol.h"
#include "panyo.h"
#include "planta.h"
#include "poligon.h"
#include "ptv.h"
#include "recintos.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"

#define MODULO_FUENTE "entraba (PANYOS)"

static const double TOL = 0.00005;

/* ---------------------------------------------------------------- cut points */

corte_abaco_t *eab_crea_corte(punto_t *p, uint8_t tipo)
{
    corte_abaco_t *c = (corte_abaco_t *)mem_malloc(sizeof(corte_abaco_t));
    c->punto = p;
    c->tipo = tipo;
    return c;
}

void eab_libera_corte(corte_abaco_t *c)
{
    if (c == NULL) return;
    if (c->punto != NULL) p_libera(c->punto);
    mem_free(c);
}
static void libera_corte(void *c) { eab_libera_corte((corte_abaco_t *)c); }

void eab_libera_tramo(tramo_abaco_t *t)
{
    if (t == NULL) return;
    if (t->cortes != NULL) l_destruir_con_datos(libera_corte, t->cortes);
    mem_free(t);
}

BOOL eab_punto_anterior(const punto_t *a, const punto_t *b)
{
    ASERTO(a && b);
    if (!(a && b)) return FALSO;
    if (b->y - a->y >= TOL) return CIERTO;
    return std::fabs(b->y - a->y) < TOL && b->x > a->x;
}

// l_ordenar's order: the new cut goes before the first placed one below it.
BOOL eab_compara_cortes(const corte_abaco_t *colocado, const corte_abaco_t *nuevo)
{
    return eab_punto_anterior(colocado->punto, nuevo->punto);
}
static BOOL compara_cortes(void *colocado, void *nuevo)
{
    return eab_compara_cortes((const corte_abaco_t *)colocado, (const corte_abaco_t *)nuevo);
}

// Adds a crossing: a point already in the list only takes the new kind.
static void eab_anyade_corte(lista_t *cortes, punto_t *p, uint8_t tipo)
{
    for (nodo_lista_t *n = l_primero(cortes); n != NULL; n = l_siguiente(n, cortes)) {
        corte_abaco_t *c = (corte_abaco_t *)l_dato(n);
        if (p_igual(c->punto, p)) {
            c->tipo = tipo;
            p_libera(p);
            return;
        }
    }
    l_insertar_cola(eab_crea_corte(p, tipo), cortes);
}

/* ---------------------------------------------------------------- stretches of one side */

// The cut list of side org-ext over the waffle's contours, sorted from the
// highest point down: the two ends (kind 0), then the crossings of the outer
// contour (1) and of the holes (2).  More than one crossing sets the panel
// rebuild mode 2.
static lista_t *eab_cortes_segmento_recintos(const punto_t *org, const punto_t *ext, panyo_t *reticular)
{
    lista_t *cortes = l_crear();
    l_insertar_cola(eab_crea_corte(p_copia(org), 0), cortes);
    l_insertar_cola(eab_crea_corte(p_copia(ext), 0), cortes);
    int cruces = 0;
    lista_t **recs = pa_rec_panyo(reticular);
    const uint16_t nrecs = pa_num_recs(reticular);
    for (uint16_t i = 0; recs != NULL && i < nrecs; i++) {
        if (recs[i] == NULL || l_longitud(recs[i]) < 3) continue;
        lista_t *c = r_cortes_segmento(org, ext, recs[i]);
        for (nodo_lista_t *n = l_primero(c); n != NULL; n = l_siguiente(n, c)) {
            eab_anyade_corte(cortes, (punto_t *)l_dato(n), i == 0 ? 1 : 2);
            cruces++;
        }
        if (c != NULL) l_destruir(c);
    }
    if (cruces > 1) m_etapa = 2;

    lista_t *orden = l_ordenar(compara_cortes, cortes);
    l_destruir(cortes);
    return orden;
}

// Whether the stretch a-b lies inside the waffle: its midpoint strictly
// inside the outer contour and neither inside nor on a hole (the region
// module's on-contour mode is on).
static bool eab_tramo_dentro(const corte_abaco_t *a, const corte_abaco_t *b, panyo_t *reticular)
{
    lista_t **recs = pa_rec_panyo(reticular);
    const uint16_t nrecs = pa_num_recs(reticular);
    const punto_t medio = {(a->punto->x + b->punto->x) / 2, (a->punto->y + b->punto->y) / 2};
    bool dentro = recs != NULL && nrecs > 0 && r_punto_dentro(&medio, recs[0]) == 1;
    for (uint16_t i = 1; dentro && i < nrecs; i++)
        if (recs[i] != NULL && l_longitud(recs[i]) >= 3 && r_punto_dentro(&medio, recs[i]) != 0) dentro = false;
    return dentro;
}

int eab_tramos_lado_en_panyo(const punto_t *org, const punto_t *ext, panyo_t *reticular, lista_t *tramos,
                             int *ncortes, int *corteEnHueco)
{
    ASERTO_TEXTO(ncortes && corteEnHueco, "ncortes && corteEnHueco");
    ASERTO(org && ext);
    ASERTO_PUNTERO(reticular);
    ASERTO_PUNTERO(tramos);
    if (!(ncortes && corteEnHueco && org && ext && reticular && tramos)) return 0;

    lista_t *orden = eab_cortes_segmento_recintos(org, ext, reticular);
    tramo_abaco_t *tramo = NULL;
    r_contorno_tolerante(CIERTO);
    for (nodo_lista_t *n = l_primero(orden); n != NULL; n = l_siguiente(n, orden)) {
        nodo_lista_t *m = l_siguiente(n, orden);
        if (m == NULL) break;
        corte_abaco_t *a = (corte_abaco_t *)l_dato(n), *b = (corte_abaco_t *)l_dato(m);
        if (p_igual(a->punto, b->punto)) continue;
        if (!eab_tramo_dentro(a, b, reticular)) continue;
        if (tramo == NULL) {
            tramo = (tramo_abaco_t *)mem_calloc(1, sizeof(tramo_abaco_t));
            tramo->org = *org;
            tramo->ext = *ext;
            tramo->cortes = l_crear();
            l_insertar_cola(tramo, tramos);
        }
        for (corte_abaco_t *c : {a, b}) {
            l_insertar_cola(eab_crea_corte(p_copia(c->punto), c->tipo), tramo->cortes);
            if (c->tipo != 0) (*ncortes)++;
            if (c->tipo == 2) *corteEnHueco = 1;
        }
    }
    r_contorno_tolerante(FALSO);
    l_destruir_con_datos(libera_corte, orden);
    return 0;
}

/* ---------------------------------------------------------------- the elements a search can meet */

namespace {

// The columns and beams near the rectangle of the running creation, in the
// floor's order; used while activo.
struct cercanos_t {
    bool activo = false;
    lista_t *pilares = NULL;
    lista_t *vigas = NULL;
    lista_t *abacos = NULL;   // the contour beams there before the creation
};
cercanos_t s_cercanos;

}   // namespace

void eab_busqueda_en_planta(void)
{
    if (s_cercanos.pilares != NULL) l_destruir(s_cercanos.pilares);
    if (s_cercanos.vigas != NULL) l_destruir(s_cercanos.vigas);
    if (s_cercanos.abacos != NULL) l_destruir(s_cercanos.abacos);
    s_cercanos = cercanos_t{};
}

void eab_busqueda_en_rectangulo(punto_t *const rect[4], planta_uni_t *planta)
{
    eab_busqueda_en_planta();
    if (rect == NULL || planta == NULL) return;
    double x0 = DBL_MAX, x1 = -DBL_MAX, y0 = DBL_MAX, y1 = -DBL_MAX;
    for (int k = 0; k < 4; k++) {
        if (rect[k] == NULL) return;
        x0 = std::fmin(x0, rect[k]->x), x1 = std::fmax(x1, rect[k]->x);
        y0 = std::fmin(y0, rect[k]->y), y1 = std::fmax(y1, rect[k]->y);
    }
    // Whether the box a0..a1 by b0..b1, widened by m, meets the rectangle's.
    auto toca = [&](double a0, double a1, double b0, double b1, double m) {
        return !(a1 + m < x0 || a0 - m > x1 || b1 + m < y0 || b0 - m > y1);
    };
    // Every stretch end lies on a side: a column answers when its outline
    // holds the end (0.00005), a beam when the end lies within its widths
    // and tolerances of its axis, or when a free end of it may be
    // lengthened towards the stretch.
    const double margen = 0.01;
    s_cercanos.pilares = l_crear();
    for (nodo_lista_t *n = l_primero(pl_pilares(planta)); n != NULL; n = l_siguiente(n, pl_pilares(planta))) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        double a0 = DBL_MAX, a1 = -DBL_MAX, b0 = DBL_MAX, b1 = -DBL_MAX;
        const poligono_t *pg = bp_poligono(bp);
        if (pg == NULL) {
            const punto_t *c = bp_centro(bp);
            const double r = std::fabs(bp_radio(bp));
            a0 = c->x - r, a1 = c->x + r, b0 = c->y - r, b1 = c->y + r;
        } else if (const int32_t caras = pg_caras(pg); caras > 0) {
            for (int32_t i = 1; i <= caras; i++) {
                const punto_t *v = pg_vertice(i, pg);
                a0 = std::fmin(a0, v->x), a1 = std::fmax(a1, v->x), b0 = std::fmin(b0, v->y), b1 = std::fmax(b1, v->y);
            }
        } else {
            a0 = x0, a1 = x1, b0 = y0, b1 = y1;   // no outline: kept
        }
        if (toca(a0, a1, b0, b1, margen)) l_insertar_cola(bp, s_cercanos.pilares);
    }
    const double tol = std::fmax(ep_tolerancia_busqueda(), 0.0005);
    s_cercanos.vigas = l_crear();
    s_cercanos.abacos = l_crear();
    for (nodo_lista_t *n = l_primero(pl_vigas(planta)); n != NULL; n = l_siguiente(n, pl_vigas(planta))) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi == NULL || vi_num_trozos_viga(vi) == 0) continue;
        apoyo_t *ao = vi_apoyo_origen(vi), *ae = vi_apoyo_extremo(vi);
        const punto_t *o = ap_punto(ao), *e = ap_punto(ae);
        const double a0 = std::fmin(o->x, e->x), a1 = std::fmax(o->x, e->x);
        const double b0 = std::fmin(o->y, e->y), b1 = std::fmax(o->y, e->y);
        if (vi_tipo(vi) == BABACO) {
            if (toca(a0, a1, b0, b1, margen)) l_insertar_cola(vi, s_cercanos.abacos);
            continue;
        }
        bool cerca = toca(a0, a1, b0, b1, tol + margen) || ap_tipo(ao) == APO_NADA || ap_tipo(ae) == APO_NADA;
        if (!cerca) {
            double izq = 0, der = 0;
            vi_anchos(vi, &izq, &der);
            cerca = toca(a0, a1, b0, b1, std::fmax(std::fmax(std::fabs(izq), std::fabs(der)), tol) + margen);
        }
        if (cerca) l_insertar_cola(vi, s_cercanos.vigas);
    }
    s_cercanos.activo = true;
}

static lista_t *pilares_de_busqueda(planta_uni_t *planta)
{
    return s_cercanos.activo ? s_cercanos.pilares : pl_pilares(planta);
}

// The element at p as the beam entry's search finds it (columns first, then
// beams), among the elements near the rectangle when the search is narrowed.
static void *busca_elemento(punto_t *p, const punto_t *hacia, int8_t *tipo, int modo, planta_uni_t *planta)
{
    const int16_t g = (int16_t)pl_nGrupo_planta(planta);
    if (!s_cercanos.activo) return ep_busca_elemento(p, hacia, tipo, planta, FALSO, 0, 0, NULL, NULL, modo, g, g);
    bigpilar_t *bp = ep_busca_pilar(p, s_cercanos.pilares, hacia, FALSO, modo, 0, 0);
    if (bp != NULL) {
        *tipo = APO_PILAR;
        return bp;
    }
    int8_t t = APO_NADA;
    viga_t *vi = ep_busca_viga(p, hacia, s_cercanos.vigas, 0, 0, NULL, NULL, &t, modo, g, g);
    *tipo = vi != NULL ? t : APO_NADA;
    return vi;
}

/* ---------------------------------------------------------------- supports of a stretch end */

static bool en_lista(const void *dato, const lista_t *l)
{
    return l != NULL && l_buscar(l_condicion_igual, (void *)dato, l) != NULL;
}

// Of the two end supports of piece t, the one nearer to pie than *dmenor
// (squared) goes into *apCer and its distance into *dmenor; a column
// support whose column holds p is skipped.  Whether one was nearer.
static BOOL eab_apoyo_mas_cercano(const punto_t *p, const punto_t *pie, trozo_viga_t *t, apoyo_t **apCer,
                                  double *dmenor)
{
    ASERTO_TEXTO(apCer && dmenor, "apCer && dmenor");
    if (apCer == NULL || dmenor == NULL) return FALSO;
    BOOL mas_cerca = FALSO;
    for (apoyo_t *ap : {trv_origen(t), trv_extremo(t)}) {
        if (ap_tipo(ap) == APO_PILAR && bp_contiene_punto(p, (bigpilar_t *)ap_elemento(ap))) continue;
        const double d = p_dist2(pie, ap_punto(ap));
        if (d < *dmenor) {
            *dmenor = d;
            *apCer = ap;
            mas_cerca = CIERTO;
        }
    }
    return mas_cerca;
}

// The support of the waffle's contour nearest to p: over the waffle's
// pieces whose band holds the foot of p, the end support nearest to that
// foot (the first on a tie).
static apoyo_t *eab_apoyo_contorno_cercano(const punto_t *p, panyo_t *reticular, trozo_viga_t **trozo)
{
    *trozo = NULL;
    apoyo_t *mejor = NULL;
    double dmejor = DBL_MAX;
    for (uint16_t i = 0; i < pa_num_trozos_viga(reticular); i++) {
        trozo_viga_t *t = pa_trozos_viga(reticular)[i];
        viga_t *vi = trv_viga(t);
        if (vi == NULL) continue;
        punto_t *pie = p_pie_normal(p, trv_punto_origen(t), trv_punto_extremo(t));
        if (pie == NULL) continue;
        const double semi = vi_semiancho_lado(p, vi);
        if (p_dist2(p, pie) <= semi * semi + TOL && eab_apoyo_mas_cercano(p, pie, t, &mejor, &dmejor)) *trozo = t;
        p_libera(pie);
    }
    return mejor;
}

// The crossing nearest to p of segment a-b with the outline of a column of
// the floor; its column in *pilar.  NULL when none.
static punto_t *eab_pilar_mas_cercano(const punto_t *p, const punto_t *a, const punto_t *b, planta_uni_t *planta,
                                   bigpilar_t **pilar)
{
    *pilar = NULL;
    punto_t *mejor = NULL;
    double dmejor = DBL_MAX;
    lista_t *pilares = pilares_de_busqueda(planta);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        lista_t *cortes = NULL;
        if (bp_poligono(bp) != NULL) {
            cortes = pg_cortes(a, b, 0, bp_poligono(bp));
        } else if (bp_radio(bp) > 0) {
            // Circle: the roots of |a + t (b - a) - c| = r on [0, 1].
            cortes = l_crear();
            const punto_t *c = bp_centro(bp);
            const double dx = b->x - a->x, dy = b->y - a->y, fx = a->x - c->x, fy = a->y - c->y;
            const double A = dx * dx + dy * dy, B = 2 * (fx * dx + fy * dy), C = fx * fx + fy * fy - bp_radio(bp) * bp_radio(bp);
            const double disc = B * B - 4 * A * C;
            if (A > 0 && disc >= 0)
                for (double t : {(-B - std::sqrt(disc)) / (2 * A), (-B + std::sqrt(disc)) / (2 * A)})
                    if (t >= -TOL && t <= 1 + TOL) l_insertar_cola(p_crea(a->x + t * dx, a->y + t * dy), cortes);
        }
        for (nodo_lista_t *m = l_primero(cortes); m != NULL; m = l_siguiente(m, cortes)) {
            punto_t *q = (punto_t *)l_dato(m);
            const double d = p_dist2(p, q);
            if (d < dmejor) {
                dmejor = d;
                if (mejor != NULL) p_libera(mejor);
                mejor = p_copia(q);
                *pilar = bp;
            }
        }
        if (cortes != NULL) r_libera(cortes);
    }
    return mejor;
}

// The beam entry's search leaves contour beams out: the contour beam whose
// axis holds p (within 0.00005, or 0.005 for a new one in line with p-hacia).
static viga_t *viga_abaco_en_punto(const punto_t *p, const punto_t *hacia, const lista_t *vigas_nuevas,
                                   planta_uni_t *planta)
{
    // (a beam whose axis box, widened by the largest tolerance, misses p is
    // neither near nor at an end)
    const double margen = 0.005 + 1e-6;
    auto vale = [&](viga_t *vi) {
        if (vi_tipo(vi) != BABACO || vi_num_trozos_viga(vi) == 0) return false;
        const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
        if (p->x < std::fmin(o->x, e->x) - margen || p->x > std::fmax(o->x, e->x) + margen ||
            p->y < std::fmin(o->y, e->y) - margen || p->y > std::fmax(o->y, e->y) + margen)
            return false;
        double tol = TOL;
        if (en_lista(vi, vigas_nuevas) && p_contenido_recta(vi_punto_origen(vi), p, hacia) &&
            p_contenido_recta(vi_punto_extremo(vi), p, hacia))
            tol = 0.005;
        punto_t *pie = p_pie_normal_segmento(p, vi_punto_origen(vi), vi_punto_extremo(vi));
        const bool cerca = pie != NULL && p_dist2(p, pie) <= tol * tol;
        const bool extremo = p_dist2(p, vi_punto_origen(vi)) <= tol * tol || p_dist2(p, vi_punto_extremo(vi)) <= tol * tol;
        if (pie != NULL) p_libera(pie);
        return cerca || extremo;
    };
    lista_t *vigas = pl_vigas(planta);
    if (!s_cercanos.activo) {
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas))
            if (vale((viga_t *)l_dato(n))) return (viga_t *)l_dato(n);
        return NULL;
    }
    // The contour beams near the rectangle that were there before, in the
    // floor's order; then the new ones, the last of the floor's beams.
    for (nodo_lista_t *n = l_primero(s_cercanos.abacos); n != NULL; n = l_siguiente(n, s_cercanos.abacos))
        if (vale((viga_t *)l_dato(n))) return (viga_t *)l_dato(n);
    nodo_lista_t *n = l_ultimo(vigas);
    for (int32_t k = 1; n != NULL && k < l_longitud(vigas_nuevas); k++) n = l_anterior(n, vigas);
    for (; n != NULL && !l_vacia(vigas_nuevas); n = l_siguiente(n, vigas))
        if (vale((viga_t *)l_dato(n))) return (viga_t *)l_dato(n);
    return NULL;
}

// A support already on beam vi at p, to be used again: the point search on
// the beam within 0.00005, or 0.005 when vi is a new contour beam in line
// with p-hacia.  NULL when none.
static apoyo_t *eab_apoyo_existente(const punto_t *p, const punto_t *hacia, viga_t *vi, const lista_t *vigas_nuevas)
{
    double tol = TOL;
    if (en_lista(vi, vigas_nuevas) && p_contenido_recta(vi_punto_origen(vi), p, hacia) &&
        p_contenido_recta(vi_punto_extremo(vi), p, hacia))
        tol = 0.005;
    punto_t *q = p_copia(p);
    apoyo_t *usado = ep_apoyo_existente(q, vi, tol, FALSO, CIERTO);   // frees q when it answers
    if (usado == NULL) p_libera(q);
    return usado;
}

namespace {

// One end of a stretch while it is being settled.
struct extremo_t {
    apoyo_t *ap = NULL;          // the support the beam starts or ends on
    apoyo_t *base = NULL;        // the support on the beam (kinds 2, 4), or ap
    viga_t *viga = NULL;         // the beam it lies on (kinds 2, 4)
    bool nuevo = false;          // base was made here
    bool dividida = false;       // base divided its beam
    int8_t tipo_antes = 0;       // a reused base's stored kind
    bool en_lado = false;        // put on the side of a contour beam of the waffle
};

}   // namespace

// Resolves the end at cut c (looking towards hacia), prev and next being
// the points before and after the stretch along the side.
// Whether q lies on segment a-b, other than at a.
static bool entre(const punto_t *q, const punto_t *a, const punto_t *b)
{
    if (p_igual(q, a)) return false;
    punto_t *pie = p_pie_normal_segmento(q, a, b);
    const bool en = pie != NULL && p_dist2(q, pie) <= TOL * TOL;
    if (pie != NULL) p_libera(pie);
    return en;
}

static extremo_t resuelve_extremo(const corte_abaco_t *c, const punto_t *hacia, const punto_t *prev,
                                  const punto_t *sig, const tramo_abaco_t *lado, panyo_t *reticular,
                                  lista_t *vigas_nuevas, planta_uni_t *planta)
{
    extremo_t e;
    punto_t *p1 = p_copia(c->punto);
    int8_t tipo = APO_NADA;
    void *elem = busca_elemento(p1, hacia, &tipo, c->tipo == 0 ? 5 : 4, planta);
    if (elem == NULL) tipo = APO_NADA;
    // A corner of the rectangle inside the band of the beam found, between
    // the crossing of its face and its axis: carried on to the axis, this
    // side would cross the side that meets it at that corner, and the two
    // would close no panel.  Both sides end instead beside the beam at
    // their crossings, on one support at the foot of the corner on its axis.
    if (tipo == APO_VIGA && c->tipo != 0 && lado != NULL) {
        viga_t *vi = (viga_t *)elem;
        for (const punto_t *esquina : {&lado->org, &lado->ext}) {
            if (!entre(esquina, c->punto, p1)) continue;
            punto_t *pie = p_pie_normal(esquina, vi_punto_origen(vi), vi_punto_extremo(vi));
            if (pie == NULL) break;
            p_asigna_punto(p1, pie);
            p_libera(pie);
            tipo = APO_VIGA_D1;
            e.en_lado = true;
            break;
        }
    }
    if (tipo == APO_NADA) {
        viga_t *vi = viga_abaco_en_punto(p1, hacia, vigas_nuevas, planta);
        if (vi != NULL) {
            elem = vi;
            tipo = APO_VIGA;
        }
    }
    if (tipo == APO_NADA && c->tipo != 0) {
        ASERTO_PUNTERO(reticular);
        trozo_viga_t *trozo = NULL;
        apoyo_t *cerca = reticular != NULL ? eab_apoyo_contorno_cercano(p1, reticular, &trozo) : NULL;
        if (cerca == NULL || ap_tipo(cerca) == APO_PILAR ||
            !cv_encuentro_no_alineado(ap_punto(cerca), cerca, FALSO, pl_vigas(planta))) {
            bigpilar_t *bp = NULL;
            punto_t *q = eab_pilar_mas_cercano(p1, prev, sig, planta, &bp);
            const bool otro_pilar = cerca != NULL && ap_tipo(cerca) == APO_PILAR && q != NULL &&
                                    ap_elemento(cerca) != bp &&
                                    p_dist2(c->punto, ap_punto(cerca)) < p_dist2(c->punto, q);
            if (q != NULL && !otro_pilar) {
                p_asigna_punto(p1, q);
                elem = bp;
                tipo = APO_PILAR;
            }
            if (q != NULL) p_libera(q);
        }
        if (tipo == APO_NADA && cerca != NULL && trozo != NULL) {
            viga_t *vi = trv_viga(trozo);
            punto_t *pie = p_pie_normal_segmento(c->punto, vi_punto_origen(vi), vi_punto_extremo(vi));
            if (pie != NULL) {
                p_asigna_punto(p1, pie);
                p_libera(pie);
            } else {
                p_asigna_punto(p1, ap_punto(cerca));
            }
            elem = vi;
            tipo = APO_VIGA_D1;
            e.en_lado = true;
        }
    }

    if (tipo == APO_VIGA || tipo == APO_VIGA_D1) {
        viga_t *vi = (viga_t *)elem;
        e.viga = vi;
        apoyo_t *usado = eab_apoyo_existente(p1, hacia, vi, vigas_nuevas);
        if (usado != NULL) {
            p_asigna_punto(p1, ap_punto(usado));
            e.base = usado;
            e.tipo_antes = ap_super_tipo(usado);
        } else {
            e.base = ap_crea(APO_VIGA, p_copia(p1), NULL);
            e.nuevo = true;
        }
        if (tipo == APO_VIGA_D1 || ap_super_tipo(e.base) == APO_VIGA_D2) {
            if (ap_super_tipo(e.base) == APO_VIGA_D2) e.base = ap_apoyo(e.base);
            if (ap_tipo(e.base) != APO_PILAR && ap_super_tipo(e.base) != APO_VIGA_D1) {
                if (!e.nuevo) e.tipo_antes = ap_super_tipo(e.base);
                ap_asigna_tipo(APO_VIGA_D1, e.base);
            }
            e.ap = ap_crea(APO_VIGA_D2, p_copia(c->punto), e.base);
        } else {
            e.ap = e.base;
        }
        p_libera(p1);
    } else {
        e.ap = e.base = ap_crea(tipo == APO_PILAR ? APO_PILAR : APO_NADA, p1, tipo == APO_PILAR ? elem : NULL);
        e.nuevo = true;
    }
    return e;
}

// A new support ap splits beam vi there.  A beam that is one of the new
// contour beams is first related to the panels on its own: it and the other
// new beams leave the floor's beam list, its pieces go through the
// piece-panel relation (which puts it back) and the others come back.
static BOOL eab_divide_viga_en_apoyo(apoyo_t *ap, viga_t *vi, const lista_t *vigas_nuevas, planta_uni_t *planta)
{
    if (en_lista(vi, vigas_nuevas)) {
        std::vector<viga_t *> fuera;
        for (nodo_lista_t *n = l_primero(vigas_nuevas); n != NULL; n = l_siguiente(n, vigas_nuevas)) {
            nodo_lista_t *m = l_buscar(l_condicion_igual, l_dato(n), pl_vigas(planta));
            if (m == NULL) continue;
            l_extraer(m, pl_vigas(planta));
            if (l_dato(n) != vi) fuera.push_back((viga_t *)l_dato(n));
        }
        lista_t *una = l_crear();
        l_insertar_cola(vi, una);
        ptv_inserta_vigas(una, FALSO, 2, CIERTO, FALSO, planta);
        if (!en_lista(vi, pl_vigas(planta))) l_insertar_cola(vi, pl_vigas(planta));
        for (viga_t *v : fuera) l_insertar_cola(v, pl_vigas(planta));
    }
    return av_divide_viga(ap, vi, planta);
}

// A new support on a beam divides it; a reused one becomes a beam support.
static void asienta(extremo_t &e, const lista_t *vigas_nuevas, planta_uni_t *planta)
{
    if (e.viga == NULL) return;
    if (e.nuevo) {
        e.dividida = eab_divide_viga_en_apoyo(e.base, e.viga, vigas_nuevas, planta) != FALSO;
    } else if (ap_super_tipo(e.base) != APO_VIGA_D1 && ap_tipo(e.base) != APO_PILAR) {
        ap_asigna_tipo(APO_VIGA, e.base);
    }
}

// Undoes an end whose beam could not be entered.
static void deshace(extremo_t &e, planta_uni_t *planta)
{
    if (e.ap != e.base && e.ap != NULL) ap_libera(e.ap);
    if (e.viga == NULL) {
        if (e.nuevo && e.base != NULL && ap_num_trozos(e.base) == 0) ap_libera(e.base);
        return;
    }
    if (e.nuevo) {
        if (e.dividida) av_une_viga_dividida(e.base, e.viga, planta);
        if (ap_num_trozos(e.base) == 0) ap_libera(e.base);
    } else if (e.tipo_antes != 0 && e.tipo_antes != APO_VIGA_D2 && ap_super_tipo(e.base) != e.tipo_antes) {
        ap_asigna_tipo(e.tipo_antes, e.base);
    }
}

/* ---------------------------------------------------------------- contour beams */

int eab_entra_vigas_contorno(lista_t *tramos, lista_t *vigas_nuevas, panyo_t *reticular, lista_t *apoyos,
                             planta_uni_t *planta)
{
    ASERTO_PUNTERO(planta);
    ASERTO_PUNTERO(tramos);
    ASERTO_PUNTERO(vigas_nuevas);
    if (planta == NULL || tramos == NULL || vigas_nuevas == NULL) return 0;
    const uint16_t g = pl_nGrupo_planta(planta);
    int resultado = 0;
    while (!l_vacia(tramos)) {
        tramo_abaco_t *tramo = (tramo_abaco_t *)l_extraer(l_primero(tramos), tramos);
        lista_t *cortes = tramo->cortes;
        // The walk starts from the side end that sorts first.
        const punto_t *prev = &tramo->org, *otro = &tramo->ext;
        if (l_longitud(cortes) >= 2) {
            const corte_abaco_t *a = (const corte_abaco_t *)l_cabeza(cortes);
            const corte_abaco_t *b = (const corte_abaco_t *)l_dato(l_siguiente(l_primero(cortes), cortes));
            if (eab_punto_anterior(&tramo->org, &tramo->ext) != eab_compara_cortes(a, b)) {
                prev = &tramo->ext;
                otro = &tramo->org;
            }
        }
        punto_t anterior = *prev;
        while (!l_vacia(cortes)) {
            corte_abaco_t *c1 = (corte_abaco_t *)l_extraer(l_primero(cortes), cortes);
            corte_abaco_t *c2 = l_vacia(cortes) ? NULL : (corte_abaco_t *)l_extraer(l_primero(cortes), cortes);
            ASERTO_TEXTO(c1 && c2, "c1 && c2");
            if (c2 == NULL) {
                eab_libera_corte(c1);
                break;
            }
            const corte_abaco_t *csig = (const corte_abaco_t *)l_cabeza(cortes);
            const punto_t *sig = csig != NULL ? csig->punto : otro;
            if (p_igual(c1->punto, c2->punto)) {
                eab_libera_corte(c1);
                eab_libera_corte(c2);
                continue;
            }
            extremo_t ini = resuelve_extremo(c1, c2->punto, &anterior, sig, tramo, reticular, vigas_nuevas, planta);
            extremo_t fin =
                resuelve_extremo(c2, ap_punto(ini.ap), &anterior, sig, tramo, reticular, vigas_nuevas, planta);
            asienta(ini, vigas_nuevas, planta);
            asienta(fin, vigas_nuevas, planta);
            if (apoyos != NULL) {
                for (extremo_t *e : {&ini, &fin}) {
                    const bool en_existente = e->viga != NULL && !en_lista(e->viga, vigas_nuevas);
                    if ((en_existente || ap_tipo(e->ap) == APO_PILAR) && !en_lista(e->ap, apoyos))
                        l_insertar_cola(e->ap, apoyos);
                }
            }
            lista_t *hechas = av_crea_vigas_entre_apoyos(ini.ap, fin.ap, 0, 0, g, g, planta, NULL, NULL, FALSO);
            if (hechas == NULL || l_vacia(hechas)) {
                if (apoyos != NULL)
                    for (extremo_t *e : {&ini, &fin}) {
                        nodo_lista_t *n = l_buscar(l_condicion_igual, e->ap, apoyos);
                        if (n != NULL) l_extraer(n, apoyos);
                    }
                deshace(fin, planta);
                deshace(ini, planta);
            } else {
                const bool en_lado = ini.en_lado;
                if (en_lado) resultado = 1;
                for (nodo_lista_t *n = l_primero(hechas); n != NULL; n = l_siguiente(n, hechas)) {
                    viga_t *vi = (viga_t *)l_dato(n);
                    l_insertar_cola(vi, pl_vigas(planta));
                    if (en_lado) l_insertar_cabeza(vi, vigas_nuevas);
                    else l_insertar_cola(vi, vigas_nuevas);
                }
                if (fin.en_lado) resultado = 1;
            }
            if (hechas != NULL) l_destruir(hechas);
            anterior = *c2->punto;
            eab_libera_corte(c1);
            eab_libera_corte(c2);
        }
        eab_libera_tramo(tramo);
    }
    return resultado;
}
