// solvig.cpp - the overlap test of a candidate beam against the beams of a
// list.
#define MODULO_FUENTE "solvig (ceGEN)"

#include "solvig.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <initializer_list>

#include "apoyo.h"
#include "bigpilar.h"
#include "contviga.h"
#include "defmath.h"
#include "dlginfo.h"
#include "planta.h"
#include "recintos.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"

// Both sentinels stand in for a squared distance that does not exist. They are far above the
// squared limit worked out in sv_solapan for real beam widths, so its "d <= lim" tests simply
// fail.
#define SV_LEJOS 9999999999999.0
#define SV_SIN_CORTE 99999999.0

static void sv_suelta(punto_t *p)
{
    if (p != NULL) p_libera(p);
}

// A NULL list holds nothing, so callers need not test the list first.
static BOOL sv_en_lista(const void *x, const lista_t *l)
{
    return l != NULL && l_buscar(l_condicion_igual, (void *)x, l) != NULL ? CIERTO : FALSO;
}

static BOOL sv_es_apoyo_viga(const apoyo_t *ap)
{
    const int8_t t = ap != NULL ? ap_tipo(ap) : 0;
    return t == APO_VIGA || t == APO_NADA || t == APO_VIGA_D1;
}

// Whether vi meets at the beam support ap.
static BOOL sv_viga_en_apoyo(const viga_t *vi, const apoyo_t *ap, const lista_t *vigasPlanta)
{
    // At other kinds of support the answer is FALSO without asking for the list of beams.
    if (!sv_es_apoyo_viga(ap)) return FALSO;
    lista_t *l = ap_vigas_del_apoyo(ap, vigasPlanta);
    const BOOL r = sv_en_lista(vi, l);
    l_destruir(l);
    return r;
}

// The corners go round the outline, so the list serves as a region. It comes back empty when
// either end has fewer than two stored points; sv_solape_viga checks for exactly four and
// otherwise computes the outline itself. Release it with l_destruir: r_libera would also free
// points that belong to the beam.
lista_t *sv_contorno_viga(const viga_t *vi)
{
    lista_t *l = l_crear();
    uint16_t no = 0, ne = 0;
    vi_num_puntos(vi, &no, &ne, NULL, NULL);
    punto_t *po = vi_puntos_org(vi), *pe = vi_puntos_ext(vi);
    if (po == NULL || pe == NULL || no < 2 || ne < 2) return l;
    for (punto_t *p : {&po[0], &pe[0], &pe[1], &po[1]}) l_insertar_cola(p, l);
    return l;
}

// The outline of v as a region of new points (stored or computed).
static lista_t *sv_region_viga(const viga_t *v)
{
    punto_t *po, *pe;
    // calculado tells whether the two arrays were made for this call and must be freed here. The
    // region takes copies of the points, so it outlives them and is released whole with r_libera.
    const BOOL calculado = cv_contorno_de_viga(v, FALSO, &po, &pe);
    lista_t *r = l_crear();
    for (const punto_t *p : {&po[0], &pe[0], &pe[1], &po[1]}) l_insertar_cola(p_copia(p), r);
    if (calculado) {
        mem_free(po);
        mem_free(pe);
    }
    return r;
}

// Squared distance to the endless line through a and b; fuera reports that the foot of the
// perpendicular falls off the segment, and the distance is returned all the same. With p (3,4), a
// (0,0) and b (2,0), t is 6/4 = 1.5, so fuera is CIERTO and the result 16. When a and b coincide
// the result is SV_LEJOS and fuera stays FALSO.
double sv_dist2_a_recta(const punto_t *p, const punto_t *a, const punto_t *b, BOOL *fuera)
{
    if (fuera != NULL) *fuera = FALSO;
    const double dx = b->x - a->x, dy = b->y - a->y, l2 = dx * dx + dy * dy;
    if (l2 == 0.0) return SV_LEJOS;
    const double t = ((p->x - a->x) * dx + (p->y - a->y) * dy) / l2;
    if (fuera != NULL) *fuera = t < 0.0 || t > 1.0 ? CIERTO : FALSO;
    const double fx = a->x + t * dx - p->x, fy = a->y + t * dy - p->y;
    return fx * fx + fy * fy;
}

// Squared distance from p to a-b measured at right angles to p-q, not to a-b. With p (0,0), q
// (4,0) and a-b from (-1,3) to (5,3), n is (0,4), the crossing (0,3) and the result 9. Coincident
// p and q give no direction, hence SV_SIN_CORTE, as when nothing crosses.
double sv_dist2_perpendicular(const punto_t *p, const punto_t *q, const punto_t *a, const punto_t *b)
{
    const punto_t n{p->x - (q->y - p->y), p->y + (q->x - p->x)};
    if (p_igual(p, q)) return SV_SIN_CORTE;
    punto_t *x = p_corte(p, &n, 1, a, b, 0);
    if (x == NULL) return SV_SIN_CORTE;
    const double d = p_dist2(p, x);
    p_libera(x);
    return d;
}

// Gives new points, owned by the caller, for the axis midway between the two faces. On a NULL
// argument the outputs are left untouched, so callers set them to NULL beforehand.
void sv_eje_centrado(const punto_t *o, const punto_t *e, double izq, double der, punto_t **ejeO, punto_t **ejeE)
{
    ASERTO_PUNTERO(ejeO);
    ASERTO_PUNTERO(ejeE);
    if (ejeO == NULL || ejeE == NULL || o == NULL || e == NULL) return;
    // With equal sides the axis is already centred, and with coincident points there is no
    // direction to shift along; both cases just copy.
    if (SON_IGUALES(izq, der) || p_igual(o, e)) {
        *ejeO = p_copia(o);
        *ejeE = p_copia(e);
        return;
    }
    double c = 1.0, s = 0.0;
    p_parametros_segmento(o, e, NULL, &c, &s);
    // Half the full width goes to each side: 0.2 and 0.4 become 0.3 and 0.3.
    const double m = (izq + der) / 2.0;
    cv_eje_centrado(o, e, izq, der, m, m, c, s, ejeO, ejeE);
}

// The beam must be the only one common to both lists. With two or more matches no single beam can
// be chosen, and the answer is NULL as for none.
viga_t *sv_viga_comun(const apoyo_t *ap, const lista_t *vigasDelApoyo, const lista_t *vigasPlanta)
{
    lista_t *l = ap_vigas_del_apoyo(ap, vigasPlanta);
    viga_t *r = NULL;
    int n = 0;
    for (nodo_lista_t *m = l_primero(l); m != NULL; m = l_siguiente(m, l)) {
        viga_t *vi = (viga_t *)l_dato(m);
        if (sv_en_lista(vi, vigasDelApoyo)) {
            r = vi;
            n++;
        }
    }
    l_destruir(l);
    return n == 1 ? r : NULL;
}

// Looks for a beam b that carries both the candidate and v, and tells whether the two leave it on
// opposite sides. If b runs along the x axis, a candidate from (2,0) to (2,3) and a beam v from
// (2,0) to (2,-3) give CIERTO, and the caller skips v. The candidate's end support is considered
// only when its origin is not a beam support.
BOOL sv_lados_opuestos(const apoyo_t *ap, const lista_t *vigasO, const lista_t *vigasE, const lista_t *vigasPlanta,
                       apoyo_t *apO, apoyo_t *apE, const punto_t *pO, const punto_t *pE, apoyo_t *apOtro,
                       const viga_t *v, const viga_t *viga, uint8_t *lado)
{
    viga_t *b = NULL;
    const punto_t *otroExtremo = NULL;
    uint8_t l = 0;
    if (sv_es_apoyo_viga(apO)) {
        b = sv_viga_comun(ap, vigasO, vigasPlanta);
        otroExtremo = pE != NULL ? pE : ap_punto(apE);
        l = 1;
    } else if (sv_es_apoyo_viga(apE)) {
        b = sv_viga_comun(ap, vigasE, vigasPlanta);
        otroExtremo = pO != NULL ? pO : ap_punto(apO);
        l = 2;
    }
    // Neither of the two beams compared can act as the one that separates them.
    if (b == NULL || b == v || b == viga || apOtro == NULL) return FALSO;
    // Written before the sides are compared, so a FALSO answer can still report which candidate
    // end (1 origin, 2 end) rests on the common beam. sv_solapan relies on that; with no common
    // beam the byte keeps the caller's value.
    if (lado != NULL) *lado = l;
    const punto_t *bo = vi_punto_origen(b), *be = vi_punto_extremo(b);
    if (p_igual(bo, be)) return FALSO;
    return p_lado_recta(otroExtremo, bo, be) != p_lado_recta(ap_punto(apOtro), bo, be) ? CIERTO : FALSO;
}

BOOL sv_cajas_solapan(const punto_t *min, const punto_t *max, const viga_t *v)
{
    // The box of the support line widened by the bound of the widths holds
    // the beam's box: a beam clear of it is clear, without the wall's
    // geometry worked out.
    const double cota = vi_cota_anchos(v);
    const punto_t *o = v != NULL ? vi_punto_origen(v) : NULL, *e = v != NULL ? vi_punto_extremo(v) : NULL;
    if (std::isfinite(cota) && o != NULL && e != NULL) {
        const double m = cota + 0.001;
        if (!p_cajas_se_solapan_xy(min->x, min->y, max->x, max->y, std::fmin(o->x, e->x) - m,
                                   std::fmin(o->y, e->y) - m, std::fmax(o->x, e->x) + m, std::fmax(o->y, e->y) + m))
            return FALSO;
    }
    punto_t a, b;
    vi_eje(v, NULL, NULL, &a, &b);
    double w = vi_ancho(v) / 2.0;
    // A beam without width still gets a box of some thickness.
    if (w == 0.0) w = 0.0005;
    double dx = std::fabs(b.x - a.x), dy = std::fabs(b.y - a.y);
    // Tiny deviations count as exactly horizontal or vertical, since the widening below depends on
    // a strict comparison with zero.
    if (dx < 0.00005) dx = 0.0;
    if (dy < 0.00005) dy = 0.0;
    double x1 = std::fmin(a.x, b.x), x2 = std::fmax(a.x, b.x), y1 = std::fmin(a.y, b.y), y2 = std::fmax(a.y, b.y);
    // A beam along an axis is widened only across its length: from (0,0) to (5,0) with width 0.3
    // the box is 0 to 5 by -0.15 to 0.15. A skew beam is widened both ways, which gives a box
    // larger than the beam.
    if (dy != 0.0) {
        x1 -= w;
        x2 += w;
    }
    if (dx != 0.0) {
        y1 -= w;
        y2 += w;
    }
    return p_cajas_se_solapan_xy(min->x, min->y, max->x, max->y, x1, y1, x2, y2);
}

// Cuts the line a-b with both long sides of v and returns the crossing nearer to p as a new point
// for the caller to free, or NULL when neither side is cut.
punto_t *sv_corte_con_lados(const punto_t *p, const punto_t *a, const punto_t *b, const viga_t *v)
{
    punto_t *po, *pe;
    const BOOL calculado = cv_contorno_de_viga(v, FALSO, &po, &pe);
    punto_t *x0 = p_corte(a, b, 1, &po[0], &pe[0], 1);
    punto_t *x1 = p_corte(a, b, 1, &po[1], &pe[1], 1);
    if (calculado) {
        mem_free(po);
        mem_free(pe);
    }
    if (x0 == NULL) return x1;
    if (x1 == NULL) return x0;
    if (p_dist2(p, x1) < p_dist2(p, x0)) {
        p_libera(x0);
        return x1;
    }
    p_libera(x1);
    return x0;
}

// The distance of p to the axis a-b by the form the flags ask for.
static double sv_distancia(const punto_t *p, const punto_t *q, const punto_t *a, const punto_t *b, BOOL perpendicular,
                           int compartido, BOOL *fuera)
{
    *fuera = FALSO;
    // This form never sets fuera, so the limit alone decides in the caller.
    if (perpendicular) return sv_dist2_perpendicular(p, q, a, b);
    double d = sv_dist2_a_recta(p, a, b, fuera);
    // For beams sharing a support the foot on the axis only serves as a filter; the distance that
    // counts is then taken square to p-q.
    if (!*fuera && compartido != 0) d = sv_dist2_perpendicular(p, q, a, b);
    return d;
}

// compartido says how v is tied to the candidate: 0 not at all, 1 or 2 at the candidate's origin,
// 3 or 4 at its end. With 2 and 4 one of v's own ends lies at that support, and the caller has
// ordered apA and apB so that apA matches the origin or apB the end. First closeness of the axes
// is tested end by end, then exceptions are taken off, and last the outlines must overlap.
BOOL sv_solapan(const punto_t *pO, const punto_t *pE, double anchoIzq, double anchoDer, apoyo_t *apA, apoyo_t *apB,
                int compartido, const lista_t *contorno, viga_t *v, const punto_t *esquinasO, const punto_t *esquinasE,
                const uint8_t lados[2], BOOL esNueva, BOOL mismoApO, BOOL mismoApE, uint16_t gpi, uint16_t gpf)
{
    if (compartido > 4) return CIERTO;
    if (v == NULL || pO == NULL || pE == NULL || apA == NULL || apB == NULL) return FALSO;
    const double anchoV = vi_ancho(v);
    // Parallel beams touch when their axes are half the sum of the widths apart, here squared to
    // match the distances. Widths 0.15 + 0.15 and 0.4 give 0.35 squared, 0.1225, plus the
    // tolerance.
    const double lim = std::pow((anchoIzq + anchoDer + anchoV) / 2.0, 2) + 0.00005;
    BOOL cruzar = FALSO;
    double vi_izq = 0.0, vi_der = 0.0;
    vi_anchos(v, &vi_izq, &vi_der);
    if (vi_apoyo_origen(v) != apA && ap_igual_apoyo(apA, vi_apoyo_extremo(v))) {
        ASERTO(vi_apoyo_extremo(v) == apA && vi_apoyo_origen(v) == apB);
        // Walking v from its end to its origin exchanges its left and right sides.
        std::swap(vi_izq, vi_der);
    } else {
        ASERTO(vi_apoyo_extremo(v) == apB);
    }
    punto_t *cO = NULL, *cE = NULL, *vO = NULL, *vE = NULL;
    sv_eje_centrado(pO, pE, anchoIzq, anchoDer, &cO, &cE);
    sv_eje_centrado(ap_punto(apA), ap_punto(apB), vi_izq, vi_der, &vO, &vE);
    const BOOL perp = mismoApO || mismoApE;
    BOOL solape = FALSO, paso6 = FALSO, paso7 = FALSO;
    BOOL fuera = FALSO;
    // The candidate's origin is tested only when it is not the shared end, which would lie close
    // to v anyway. The block for the other end follows the same rule.
    if (compartido == 0 || compartido > 2) {
        const double d = sv_distancia(cO, cE, vO, vE, perp, compartido, &fuera);
        if (d <= lim && !fuera) {
            // An end resting on a beam common to both is naturally near v, so closeness proves
            // nothing there; the decision is left to the crossing test further down.
            if ((compartido == 0 && lados[0] == 1) || lados[1] == 1) cruzar = CIERTO;
            else solape = CIERTO;
        }
    }
    if (!solape && compartido <= 2) {
        const double d = sv_distancia(cE, cO, vO, vE, perp, compartido, &fuera);
        if (d <= lim && !fuera) {
            if ((compartido == 0 && lados[0] == 2) || lados[1] == 2) cruzar = CIERTO;
            else solape = CIERTO;
        }
    }
    // The reverse test: an end p of v against the candidate's centred axis. It catches a short v
    // lying between the candidate's ends. alcanzado records that the end came within the limit,
    // even if an exception then cancels the hit.
    auto extremo_v = [&](apoyo_t *ap, apoyo_t *apOtro, const punto_t *p, const punto_t *q, BOOL libreYColumna,
                         BOOL columnaPermitida, uint8_t byteLados, BOOL *alcanzado) -> BOOL {
        const double d = sv_distancia(p, q, cO, cE, perp, compartido, &fuera);
        if (!(d <= lim && !fuera)) return FALSO;
        *alcanzado = CIERTO;
        BOOL s = CIERTO;
        // For a new beam, an end of v with no support is no overlap when cv_apoyo_en_viga finds a
        // point for it on the candidate.
        if (libreYColumna && ap_tipo(ap) == APO_NADA && compartido == 0 && esNueva) {
            punto_t *x = cv_apoyo_en_viga(ap_punto(ap), ap_punto(apOtro), v, pO, pE, anchoIzq, anchoDer, gpi, gpf);
            s = x == NULL ? CIERTO : FALSO;
            sv_suelta(x);
        }
        if (s && libreYColumna && columnaPermitida && esNueva && ap_tipo(ap) == APO_PILAR &&
            cv_viga_cruza_pilar(pO, pE, esquinasO, esquinasE, NULL, (bigpilar_t *)ap_elemento(ap)))
            s = FALSO;
        if (s && compartido == 0 && byteLados != 0) {
            s = FALSO;
            cruzar = CIERTO;
        }
        return s;
    };
    if (!solape && compartido != 2 && !mismoApO)
        solape = extremo_v(apA, apB, vO, vE, CIERTO, compartido != 3 && compartido != 4, lados[0], &paso6);
    // Once v's first end has been reached, the free-end and column exceptions no longer apply to
    // the second: a beam with both ends within the candidate lies along it.
    if (!solape && compartido != 4 && !mismoApE)
        solape = extremo_v(apB, apA, vE, vO, !paso6, compartido != 1 && compartido != 2, lados[1], &paso7);
    // Settles the hits put off above: they count only if the two axes between supports really
    // cross.
    if (cruzar) {
        punto_t *x = p_corte_segmentos(pO, pE, ap_punto(apA), ap_punto(apB));
        if (x != NULL) solape = CIERTO;
        sv_suelta(x);
    }
    if (!solape && compartido == 0 && !mismoApO && !mismoApE && lados[0] == 0 && lados[1] == 0) {
        // A meeting at either support that is not aligned counts.
        for (apoyo_t *ap : {apA, apB}) {
            if (solape || ap_tipo(ap) != APO_VIGA) continue;
            solape = cv_encuentro_no_alineado(pO, ap, FALSO, NULL) || cv_encuentro_no_alineado(pE, ap, FALSO, NULL);
        }
    }
    BOOL r = solape;
    // For a new beam, axes that cross mean a plain crossing and not one beam lying on the other,
    // so the hit is dropped. Hits confirmed through cruzar are left out, since this same crossing
    // is what proved them.
    if (solape && compartido == 0 && !cruzar && !mismoApO && !mismoApE && esNueva && !(paso6 && paso7)) {
        punto_t *x = p_corte_segmentos(pO, pE, ap_punto(apA), ap_punto(apB));
        if (x != NULL) r = FALSO;
        sv_suelta(x);
    }
    // Closeness of axes is only an indication; the outlines have the last word. Without a contorno
    // the answer is FALSO.
    if (r) {
        lista_t *otro = sv_region_viga(v);
        r = contorno != NULL && r_se_solapan(contorno, otro);
        r_libera(otro);
    }
    for (punto_t *p : {cO, cE, vO, vE}) sv_suelta(p);
    return r;
}

// Replaces the corners *c1 (left) and *c2 (right) of the outline by the
// crossings of the side lines with beam vb's, nearer to p.
static void sv_recorta(punto_t *oi, punto_t *ei, punto_t *od, punto_t *ed, const punto_t *p, const viga_t *vb,
                       BOOL enOrigen)
{
    // p is the far end of the candidate, so the nearer crossing lies on the face of vb that looks
    // towards it. A side line that does not meet vb keeps its corner.
    punto_t *xi = sv_corte_con_lados(p, oi, ei, vb);
    punto_t *xd = sv_corte_con_lados(p, od, ed, vb);
    if (xi != NULL) *(enOrigen ? oi : ei) = *xi;
    if (xd != NULL) *(enOrigen ? od : ed) = *xd;
    sv_suelta(xi);
    sv_suelta(xd);
}

int sv_solape_viga(apoyo_t *apO, apoyo_t *apE, double ancho, const lista_t *vigas, const viga_t *vigaExcluida,
                   viga_t *viga, const punto_t *pO, const punto_t *pE, int msgSolape, int msgSolapeTipo28,
                   const lista_t *vigasPlanta, int modo, planta_uni_t *pl, uint16_t gpi, uint16_t gpf)
{
    ASERTO_PUNTERO(apO);
    ASERTO_PUNTERO(apE);
    if (apO == NULL || apE == NULL) return 0;
    const BOOL hayPuntos = pO != NULL || pE != NULL;
    // Each point falls back on its own support separately, so one may be given without the other.
    const punto_t po = pO != NULL ? *pO : *ap_punto(apO);
    const punto_t pe = pE != NULL ? *pE : *ap_punto(apE);
    double izq = ancho / 2.0, der = ancho / 2.0;
    if (viga != NULL) {
        vi_anchos(viga, &izq, &der);
        ASERTO(SON_IGUALES(ancho, izq + der));
    }
    // A candidate without width gets a hairline one, so that its outline still encloses some area.
    if (izq + der == 0.0) izq = der = 0.0005;
    const double angulo = p_igual(&po, &pe) ? 0.0 : p_angulo(&po, &pe);
    lista_t *contorno = NULL;
    BOOL propio = FALSO;
    punto_t esqO[2], esqE[2];
    if ((modo == 3 || modo == 4) && viga != NULL) {
        contorno = sv_contorno_viga(viga);
        propio = CIERTO;
    }
    // propio decides how the outline is released at the end: the list alone when the points are
    // the beam's, list and points when they are copies made here.
    if (contorno == NULL || l_longitud(contorno) != 4) {
        if (contorno != NULL) l_destruir(contorno);
        propio = FALSO;
        punto_t oi, od, ei, ed;
        cv_contorno_viga(&po, &pe, izq, der, &oi, &od, &ei, &ed);
        // Only when the candidate meets the supporting beam away from that beam's own end supports
        // is the outline cut back to its face.
        if (ap_tipo(apO) == APO_VIGA) {
            const viga_t *vb = (const viga_t *)ap_elemento(apO);
            if (vb != NULL && !ap_igual_apoyo(apO, vi_apoyo_origen(vb)) && !ap_igual_apoyo(apO, vi_apoyo_extremo(vb)))
                sv_recorta(&oi, &ei, &od, &ed, &pe, vb, CIERTO);
        }
        if (ap_tipo(apE) == APO_VIGA) {
            const viga_t *vb = (const viga_t *)ap_elemento(apE);
            if (vb != NULL && !ap_igual_apoyo(apE, vi_apoyo_origen(vb)) && !ap_igual_apoyo(apE, vi_apoyo_extremo(vb)))
                sv_recorta(&oi, &ei, &od, &ed, &po, vb, FALSO);
        }
        contorno = l_crear();
        // Same corner order as sv_contorno_viga, because the corner pairs are read by position
        // just below, whichever way the outline was made.
        for (const punto_t *p : {&oi, &ei, &ed, &od}) l_insertar_cola(p_copia(p), contorno);
    }
    {
        const punto_t *c[4];
        int i = 0;
        for (nodo_lista_t *n = l_primero(contorno); n != NULL && i < 4; n = l_siguiente(n, contorno))
            c[i++] = (const punto_t *)l_dato(n);
        esqO[0] = *c[0], esqE[0] = *c[1], esqE[1] = *c[2], esqO[1] = *c[3];
    }
    double xmin, xmax, ymin, ymax;
    r_limites(&xmin, &xmax, &ymin, &ymax, contorno);
    const punto_t cajaMin{xmin, ymin}, cajaMax{xmax, ymax};
    lista_t *vigasO = ap_vigas_del_apoyo(apO, vigasPlanta);
    lista_t *vigasE = ap_vigas_del_apoyo(apE, vigasPlanta);
    int resultado = 0;
    int32_t n = 0;
    for (nodo_lista_t *m = l_primero(vigas); m != NULL && resultado == 0; m = l_siguiente(m, vigas)) {
        viga_t *v = (viga_t *)l_dato(m);
        // Counted before any beam is skipped, NULL entries included, so the result is the position
        // in vigas itself.
        n++;
        if (v == NULL || v == vigaExcluida || v == viga) continue;
        if (hayPuntos && vi_tipo(v) == BABACO) continue;
        if (!hayPuntos && vi_tipo(v) == VPIL_PANTALLA && modo != 4) continue;
        // Cheap rejection ahead of the support lookups and the geometry.
        if (!sv_cajas_solapan(&cajaMin, &cajaMax, v)) continue;
        apoyo_t *apA = vi_apoyo_origen(v), *apB = vi_apoyo_extremo(v);
        uint8_t lados[2] = {0, 0};
        if (hayPuntos) {
            BOOL saltar = FALSO;
            if (sv_es_apoyo_viga(apA) &&
                sv_lados_opuestos(apA, vigasO, vigasE, vigasPlanta, apO, apE, pO, pE, apB, v, viga, &lados[0]))
                saltar = CIERTO;
            if (!saltar && sv_es_apoyo_viga(apB) &&
                sv_lados_opuestos(apB, vigasO, vigasE, vigasPlanta, apO, apE, pO, pE, apA, v, viga, &lados[1]))
                saltar = CIERTO;
            if (saltar) continue;
        }
        // Only the size of the sine is used, so direction does not matter. Below 0.5 the beams are
        // within 30 degrees of parallel: 20 degrees gives 0.34 and passes, 45 gives 0.71 and does
        // not.
        const double seno = std::sin(angulo - vi_angulo(v));
        int compartido = 0;
        BOOL candidato = CIERTO;
        if (sv_en_lista(v, vigasO)) {
            candidato = FALSO;
            compartido = 1;
            if (ap_igual_apoyo(apO, vi_apoyo_extremo(v)) ||
                (hayPuntos && cv_encuentro_no_alineado(vi_punto_extremo(v), apO, FALSO, NULL))) {
                // Keeps apA as the support of v at the shared origin, the order sv_solapan expects
                // for 2.
                std::swap(apA, apB);
                compartido = 2;
            } else if (ap_igual_apoyo(apO, vi_apoyo_origen(v)) ||
                       (hayPuntos && cv_encuentro_no_alineado(vi_punto_origen(v), apO, FALSO, NULL))) {
                compartido = 2;
            }
            if (compartido == 2) candidato = std::fabs(seno) < 0.5;
            else candidato = !(ap_viga_principal(apO, CIERTO, 255, NULL, NULL) == v && std::fabs(seno) > 0.5);
        }
        BOOL mismoApO = FALSO, mismoApE = FALSO;
        if (sv_en_lista(v, vigasE)) {
            candidato = FALSO;
            // v is shared at both ends: it must first overlap as seen from the origin. Only then
            // are the supports put back in v's own order, undoing a possible swap, and the test
            // repeated as seen from the end.
            if (compartido != 0) {
                if (!sv_solapan(&po, &pe, izq, der, apA, apB, compartido, contorno, v, esqO, esqE, lados, viga == NULL,
                                FALSO, FALSO, gpi, gpf))
                    continue;
                compartido = 0;
                apA = vi_apoyo_origen(v);
                apB = vi_apoyo_extremo(v);
            }
            compartido += 3;
            if (ap_igual_apoyo(apE, vi_apoyo_extremo(v)) ||
                (hayPuntos && cv_encuentro_no_alineado(vi_punto_extremo(v), apE, FALSO, NULL))) {
                compartido++;
            } else if (ap_igual_apoyo(apE, vi_apoyo_origen(v)) ||
                       (hayPuntos && cv_encuentro_no_alineado(vi_punto_origen(v), apE, FALSO, NULL))) {
                std::swap(apA, apB);
                compartido++;
            }
            if (compartido == 4) candidato = std::fabs(seno) < 0.5;
            else candidato = !(ap_viga_principal(apE, CIERTO, 255, NULL, NULL) == v && std::fabs(seno) > 0.5);
        }
        if ((candidato || compartido >= 5) && compartido == 0 && viga != NULL) {
            // Despite their names these refer to v's supports: whether the existing beam viga
            // meets at apA or at apB. A beam that merely rests on viga is thereby dropped unless
            // nearly parallel.
            mismoApO = sv_viga_en_apoyo(viga, apA, vigasPlanta);
            mismoApE = sv_viga_en_apoyo(viga, apB, vigasPlanta);
            if (mismoApO || mismoApE) candidato = std::fabs(seno) < 0.5;
        }
        if (!(candidato || compartido >= 5)) continue;
        // With a common beam found at both ends of v the flags no longer single out one end, so
        // the ordinary closeness rules apply.
        if (compartido < 5 && lados[0] != 0 && lados[1] != 0) lados[0] = lados[1] = 0;
        // A nearly parallel v with both supports on viga counts as overlapping without the
        // geometric test.
        const BOOL solape = compartido >= 5 || (mismoApO && mismoApE) ||
                            sv_solapan(&po, &pe, izq, der, apA, apB, compartido, contorno, v, esqO, esqE, lados,
                                       viga == NULL, mismoApO, mismoApE, gpi, gpf);
        if (!solape) continue;
        char cand[80], propia[80];
        vi_texto_coordenadas(NULL, ap_punto(apO), ap_punto(apE), sizeof cand, cand);
        const int grupo = pl != NULL ? (int)pl_nGrupo_planta(pl) : 0;
        if (vi_tipo(v) != BABACO) {
            if (msgSolape != 0) {
                char formato[16];
                snprintf(formato, sizeof formato, "#%d#", msgSolape);
                di_DlogError(formato, 0, cand, (int)n, grupo);
            }
            // A nonzero result also ends the loop, so at most one message is shown per call.
            resultado = (int)n;
        } else {
            if (msgSolapeTipo28 != 0) {
                char formato[16];
                snprintf(formato, sizeof formato, "#%d#", msgSolapeTipo28);
                vi_texto_coordenadas(v, NULL, NULL, sizeof propia, propia);
                di_DlogError(formato, 0, cand, propia, grupo);
            }
            resultado = -1;
        }
    }
    l_destruir(vigasO);
    l_destruir(vigasE);
    if (propio) l_destruir(contorno);
    else r_libera(contorno);
    return resultado;
}
