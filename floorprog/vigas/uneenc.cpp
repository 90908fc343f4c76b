// uneenc.cpp - joining the neighbouring entries of an encounter: inner and
// outer corners, nearly aligned beams, passing beams, web lines, wall
// beams, zero-width beams on a referred support and overlaps at columns.
//
// A pair (A, B) has B next counter-clockwise after A; A's left side
// (puntos[0]-[1], LA) and B's right side (puntos[2]-[3], RB) face each other
// across the gap from A to B; cA and cB are their closing points, wA and wB
// their web lines.
#define MODULO_FUENTE "uneenc (VIGAS)"

#include <cmath>
#include <initializer_list>

#include "bigpilar.h"
#include "contviga.h"
#include "defectos.h"
#include "encuentr.h"
#include "velkspy.h"
#include "planta.h"
#include "recintos.h"
#include "veassert.h"
#include "vigageo.h"

static const double PI = 3.14159265358979323846;
static const double DOS_PI = 2.0 * PI;
static const double NOVENTA = 1.5707963267948966;

// Accepts a null beam and answers false for it, so callers can pass the result of trv_viga without
// testing it first.
static BOOL muro(const viga_t *vi) { return vi != NULL && vi_tipo(vi) == VMURO_OBRA; }

// The half-line runs from o through e and beyond. Null points, or an o that coincides with e, give
// no direction and answer false, so a degenerate side makes the callers reject their crossing
// instead of accepting it.
static BOOL delante(const punto_t *x, const punto_t *o, const punto_t *e)
{
    return x != NULL && o != NULL && e != NULL && !p_igual(o, e) && p_en_semirrecta(x, o, e);
}

// Both flags of enc2_corte are 0 here, so the crossing has to lie on the two stretches themselves.
// With flag 1 a stretch also counts beyond its ends, which is why callers that pass 1 check the
// point afterwards with p_contenido or delante. The point that comes back belongs to the caller
// and is freed here.
static BOOL cruzan(const punto_t *a, const punto_t *b, const punto_t *c, const punto_t *d)
{
    punto_t *x = enc2_corte(a, b, 0, c, d, 0);
    const BOOL r = x != NULL;
    if (x != NULL) p_libera(x);
    return r;
}

// The element of a support is a column only when the type is APO_PILAR; at a beam support the same
// pointer is compared with beams. The type test must therefore come before the cast.
static bigpilar_t *pilar(apoyo_t *ap) { return ap_tipo(ap) == APO_PILAR ? (bigpilar_t *)ap_elemento(ap) : NULL; }

// Zero marks a beam that passes through the support. Its side starts must stay where they are, and
// only the beams that end here are cut or prolonged against it.
static BOOL acaba_en(const via_t *v) { return v->extremo != 0; }

/* ---------------------------------------------------------------- small geometric operations */

BOOL enc_punto_entre_lados(const punto_t *p, const via_t *via)
{
    // Both sides run outwards from the support, so a point inside the band is to the right of one
    // and to the left of the other, and the two answers differ. For an eastward band between y =
    // 0.15 and y = -0.15, y = 0 is inside and y = 0.3 is left of both sides, hence outside. The
    // lines are taken without ends, so a point beyond the beam's length still counts as between
    // them.
    if (p == NULL || via == NULL || via->puntos[0] == NULL || via->puntos[1] == NULL || via->puntos[2] == NULL ||
        via->puntos[3] == NULL)
        return FALSO;
    // A side of no length has no left or right, so the comparison below would mean nothing.
    if (p_igual(via->puntos[0], via->puntos[1]) || p_igual(via->puntos[2], via->puntos[3])) return FALSO;
    return p_lado_recta(p, via->puntos[0], via->puntos[1]) != p_lado_recta(p, via->puntos[2], via->puntos[3]);
}

// Adds the two unit directions, halves the sum and sets it off from o. Directions (1, 0) and (0,
// 1) give o + (0.5, 0.5). Opposite directions cancel and q falls on o itself, a case enc_une_vias
// tests for because o and q then define no line. A side of no length adds nothing.
void enc_punto_bisectriz(const punto_t *a0, const punto_t *a1, const punto_t *b0, const punto_t *b1,
                         const punto_t *o, punto_t *q)
{
    const double la = p_modulo2(a0, a1), lb = p_modulo2(b0, b1);
    double x = 0, y = 0;
    if (la > 0) {
        x += (a1->x - a0->x) / la;
        y += (a1->y - a0->y) / la;
    }
    if (lb > 0) {
        x += (b1->x - b0->x) / lb;
        y += (b1->y - b0->y) / lb;
    }
    p_asigna(o->x + x / 2.0, o->y + y / 2.0, q);
}

// Measures along the beam's axis how far the foot of p is from the end at ap. It must be within a
// third of the length and within three widths: an axis of 6 and a width of 0.30 give limits of 2
// and 0.9, so 0.9 decides. The support has to be one of the beam's ends, and a foot that falls off
// the axis answers false.
BOOL enc_corte_cerca_de_apoyo(const punto_t *p, const viga_t *vi, apoyo_t *ap)
{
    const BOOL org = ap_igual_apoyo(vi_apoyo_origen(vi), ap);
    const BOOL ext = ap_igual_apoyo(vi_apoyo_extremo(vi), ap);
    ASERTO(org || ext);
    if (!org && !ext) return FALSO;
    const punto_t *po = vi_punto_origen(vi), *pe = vi_punto_extremo(vi);
    punto_t *f = p_pie_normal_segmento(p, po, pe);
    if (f == NULL) return FALSO;
    const double d2 = p_dist2(f, org ? po : pe);
    p_libera(f);
    const double l2 = p_dist2(po, pe), w = 3.0 * vi_ancho(vi);
    // Everything is compared squared, hence the 9 for one third. A beam of width 0 passes only
    // when the foot is on the support point.
    return d2 <= l2 / 9.0 && d2 <= w * w;
}

// Tells whether two beams in near alignment cross at such a flat angle that they may still be
// joined as a corner. The lines of both left sides and of both right sides must each meet near the
// support; parallel sides end the test at once. enc_une_vias keeps the answer in its estado so
// that it is not worked out again for the next pair.
BOOL enc_cruce_rasante(via_t **a_via, apoyo_t *ap)
{
    via_t *A = a_via[0], *B = a_via[1];
    BOOL r[2] = {FALSO, FALSO};
    for (int k = 0; k < 2; k++) {
        // First the two left sides (A first), then the two right sides (B first).
        const via_t *P = k == 0 ? A : B, *Q = k == 0 ? B : A;
        const int i = k == 0 ? 0 : 2;
        punto_t *x = enc2_corte(P->puntos[i], P->puntos[i + 1], 1, Q->puntos[i], Q->puntos[i + 1], 1);
        if (x == NULL) return FALSO;
        // The lines were cut without ends, so the crossing is judged on the beam whose side really
        // contains it, P before Q. If it lies on neither side, r[k] stays false and the whole test
        // fails.
        if (p_contenido(x, P->puntos[i], P->puntos[i + 1])) r[k] = enc_corte_cerca_de_apoyo(x, P->viga, ap);
        else if (p_contenido(x, Q->puntos[i], Q->puntos[i + 1])) r[k] = enc_corte_cerca_de_apoyo(x, Q->viga, ap);
        p_libera(x);
    }
    return r[0] && r[1];
}

// Looks among the other beams at ap for one whose outline already starts at pt, and returns a copy
// of the point with the same index at its other end, so that pt and the result span one side of
// that beam. It depends on outlines finished earlier: a beam without two points at both ends is
// skipped. The caller frees the result.
punto_t *enc_lado_de_viga_vecina(const punto_t *pt, apoyo_t *ap, const viga_t *vi, struct planta_uni_t *planta)
{
    (void)planta;
    const lista_t *l = ap_trozos(ap);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        const viga_t *w = trv_viga((trozo_viga_t *)l_dato(n));
        if (w == NULL || w == vi) continue;
        const BOOL org = ap_igual_apoyo(vi_apoyo_origen(w), ap);
        const punto_t *aqui = org ? w->puntos_org : w->puntos_ext;
        const punto_t *alla = org ? w->puntos_ext : w->puntos_org;
        const uint16_t na = org ? w->num_puntos_org : w->num_puntos_ext;
        const uint16_t nb = org ? w->num_puntos_ext : w->num_puntos_org;
        if (aqui == NULL || alla == NULL || na < 2 || nb < 2) continue;
        for (int i = 0; i < 2; i++)
            if (p_igual(&aqui[i], pt)) return p_copia(&alla[i]);
    }
    return NULL;
}

// P is the crossing of line t with the side s of a passing beam. When it falls beyond that side,
// the real obstacle is the passing beam's end or the beam that continues it, so a nearer point is
// looked for there. NULL means that P is to be kept; otherwise the caller owns the new point.
punto_t *enc_ajusta_a_viga_pasante(const punto_t *P, const punto_t *s0, const punto_t *s1, const punto_t *t0,
                                   const punto_t *t1, const via_t *via, struct planta_uni_t *planta)
{
    if (P == NULL || p_contenido(P, s0, s1)) return NULL;
    const punto_t *e = s0;
    // The end at the starts is tried first and then the far end; e remembers the corner of side s
    // at the end that was hit.
    punto_t *x = enc2_corte(t0, t1, 1, via->puntos[0], via->puntos[2], 0);
    if (x == NULL) {
        x = enc2_corte(t0, t1, 1, via->puntos[1], via->puntos[3], 0);
        e = s1;
    }
    if (x == NULL) return NULL;
    // At a beam support another beam may continue from corner e. If line t cuts that beam's side,
    // this crossing replaces the one on the end face. The search stops at the first support with
    // such a neighbour, whether or not the line cuts it.
    for (apoyo_t *a : {vi_apoyo_origen(via->viga), vi_apoyo_extremo(via->viga)}) {
        if (a == NULL || ap_tipo(a) != APO_VIGA) continue;
        punto_t *g = enc_lado_de_viga_vecina(e, a, via->viga, planta);
        if (g == NULL) continue;
        punto_t *y = enc2_corte(t0, t1, 1, e, g, 0);
        p_libera(g);
        if (y != NULL) enc2_pon(&x, y);
        break;
    }
    return x;
}

// Whether X, made by the lines a (a0 -> a1) and b, lies ahead of both far
// points towards their starts.
static BOOL delante_de_ambas(const punto_t *x, const punto_t *a0, const punto_t *a1, const punto_t *b0,
                             const punto_t *b1)
{
    return delante(x, a1, a0) && delante(x, b1, b0);
}

// Finds where the web lines of the pair meet. A beam without web lines takes part with its side
// instead, and with none on either beam there is no result. P1 is returned and P2 handed out, both
// owned by the caller; cual says which beam (0 is A, 1 is B) takes P2 as the start of its web
// line. cual can be set while P2 is NULL, so callers must test P2 as well.
punto_t *enc2_corte_almas(via_t **a_via, BOOL forzar, punto_t **P2, int *cual)
{
    via_t *A = a_via[0], *B = a_via[1];
    *P2 = NULL;
    if (cual != NULL) *cual = -1;
    const BOOL hayA = A->puntos_esp[0] != NULL && A->puntos_esp[1] != NULL;
    const BOOL hayB = B->puntos_esp[2] != NULL && B->puntos_esp[3] != NULL;
    if (!hayA && !hayB) return NULL;
    const punto_t *a0 = hayA ? A->puntos_esp[0] : A->puntos[0], *a1 = hayA ? A->puntos_esp[1] : A->puntos[1];
    const punto_t *b0 = hayB ? B->puntos_esp[2] : B->puntos[2], *b1 = hayB ? B->puntos_esp[3] : B->puntos[3];
    // A web line marked fixed may not be lengthened to reach the crossing unless forzar is set. A
    // plain side standing in for a missing web line may always be lengthened.
    const int16_t ra = !hayA || forzar || A->esp_fijo[0] == 0 ? 1 : 0;
    const int16_t rb = !hayB || forzar || B->esp_fijo[1] == 0 ? 1 : 0;
    if (hayA && hayB && !forzar) {
        auto cimentacion = [](const viga_t *v) {
            const int t = vi_tipo(v);
            return t == VCIMENTACION || t == VT_CANTOF || t == VT_INV_CANTOF;
        };
        auto alas = [](const viga_t *v) {
            const int t = vi_tipo(v);
            return t == VPLANA_BOVEDILLA || t == VCELOSIA || t == VPRETENSADA || t == VCAB_COLABORANTE;
        };
        // When one beam is of the first group and the other of the second, the web line of the
        // second stops at the outer side of the first, not at its web line. That crossing is P2,
        // while P1 below still joins the two web lines.
        if (cimentacion(A->viga) && alas(B->viga)) {
            *P2 = enc2_corte(A->puntos[0], A->puntos[1], 1, b0, b1, rb);
            if (*P2 != NULL && !delante_de_ambas(*P2, A->puntos[0], A->puntos[1], b0, b1)) enc2_pon(P2, NULL);
            if (cual != NULL) *cual = 1;
        } else if (cimentacion(B->viga) && alas(A->viga)) {
            *P2 = enc2_corte(a0, a1, ra, B->puntos[2], B->puntos[3], 1);
            if (*P2 != NULL && !delante_de_ambas(*P2, a0, a1, B->puntos[2], B->puntos[3])) enc2_pon(P2, NULL);
            if (cual != NULL) *cual = 0;
        }
    }
    punto_t *P1 = enc2_corte(a0, a1, ra, b0, b1, rb);
    // The lines may have been lengthened past the far ends. A crossing behind a far point would
    // turn the web line round, so it is dropped.
    if (P1 != NULL && !delante_de_ambas(P1, a0, a1, b0, b1)) enc2_pon(&P1, NULL);
    return P1;
}

// Asks whether the column at the far end of t2 intrudes on the band of the beam of t1. The test is
// not symmetric, so enc_une_vias makes it both ways. Two walls answer false at once; a far support
// that is not a column answers true.
BOOL enc2_no_solapa_pilar_lejano(apoyo_t *ap, const trozo_viga_t *t1, const trozo_viga_t *t2)
{
    if (muro(trv_viga(t1)) && muro(trv_viga(t2))) return FALSO;
    apoyo_t *lejos = ap_igual_apoyo(trv_origen(t2), ap) ? trv_extremo(t2) : trv_origen(t2);
    bigpilar_t *bp = lejos != NULL ? pilar(lejos) : NULL;
    if (bp == NULL) return CIERTO;
    punto_t *c = bp_punto_mas_cercano(ap_punto(ap), bp);
    if (c == NULL) return CIERTO;
    const viga_t *v1 = trv_viga(t1);
    const double d = r_distancia_normal(c, vi_punto_origen(v1), vi_punto_extremo(v1), 1);
    p_libera(c);
    const double h = vi_ancho(v1) / 2.0;
    // The distance is squared, so it is compared with the squared half width: for a width of 0.40
    // the limit is 0.04, and a column point 0.15 from the axis gives 0.0225, an overlap. A
    // negative distance counts as no overlap.
    return d >= 0 && d < h * h ? FALSO : CIERTO;
}

/* ---------------------------------------------------------------- walls */

int enc_prolonga_hasta_muro(via_t **a_via, int ind)
{
    // Carries the side of T that faces the gap on to wall W when the wall ends here; ind 0 treats
    // A against B, ind 1 the reverse. The result is 1 when the routine has settled the start or
    // the closing point, which tells enc_une_vias not to set a closing point of its own.
    via_t *A = a_via[0], *B = a_via[1];
    via_t *W = ind == 0 ? B : A, *T = ind == 0 ? A : B;
    if (!W->es_muro || W->extremo == 0) return 0;
    const int ls = ind == 0 ? 0 : 2;   // target side
    punto_t *&ini = T->puntos[ls];
    const punto_t *fin = T->puntos[ls + 1];
    enc2_pon(&T->puntos_cierre[ind], NULL);
    // f is the wall's side away from the gap and n the side that faces it. Reaching f means that T
    // crosses the whole wall, so T starts there; otherwise a start that is not on n is closed on
    // the wall's corner n0.
    const punto_t *f0 = ind == 0 ? W->puntos[0] : W->puntos[2], *f1 = ind == 0 ? W->puntos[1] : W->puntos[3];
    const punto_t *n0 = ind == 0 ? W->puntos[2] : W->puntos[0], *n1 = ind == 0 ? W->puntos[3] : W->puntos[1];
    punto_t *x = enc2_corte(ini, fin, 0, f0, f1, 0);
    if (x != NULL) {
        enc2_pon(&ini, x);
        return 1;
    }
    if (p_contenido(ini, n0, n1)) return 0;
    T->puntos_cierre[ind] = p_copia(n0);
    return 1;
}

// Works only when exactly one of the two is a wall. w2 to w3 is the wall's side facing the other
// beam and w2 to w1 its end face. The facing side is tried first, and a side or web line that
// meets neither keeps its start.
void enc_recorta_contra_muro(via_t **a_via)
{
    via_t *A = a_via[0], *B = a_via[1];
    if ((A->es_muro != 0) == (B->es_muro != 0)) return;
    via_t *T = A->es_muro ? B : A, *W = A->es_muro ? A : B;
    const punto_t *w1 = W == B ? B->puntos[0] : A->puntos[2];
    const punto_t *w2 = W == B ? B->puntos[2] : A->puntos[0];
    const punto_t *w3 = W == B ? B->puntos[3] : A->puntos[1];
    for (int l = 0; l < 2; l++) {
        punto_t *&ini = T->puntos[2 * l];
        const punto_t *fin = T->puntos[2 * l + 1];
        punto_t *c = enc2_corte(ini, fin, 0, w2, w3, 0);
        if (c == NULL) c = enc2_corte(ini, fin, 0, w2, w1, 0);
        if (c != NULL) {
            enc2_pon(&ini, c);
            // The side now ends on the wall itself, so the old closing point would add a stray
            // line to the outline.
            enc2_pon(&T->puntos_cierre[l], NULL);
        }
        punto_t *&e0 = T->puntos_esp[2 * l];
        if (e0 == NULL) continue;
        const punto_t *e1 = T->puntos_esp[2 * l + 1];
        ASERTO_PUNTERO(e1);
        if (e1 == NULL) continue;
        punto_t *d = enc2_corte(e0, e1, 0, w2, w3, 0);
        if (d == NULL) d = enc2_corte(e0, e1, 0, w2, w1, 0);
        if (d != NULL) enc2_pon(&e0, d);
    }
}

// The wall end face rule of the second phase at a beam support.
static void cara_extremo_muro(via_t *A, via_t *B)
{
    // T is the beam that stops at the wall's end face; with two walls A is the wall and B is T. A
    // beam of 0.30 against a wall of 0.50 ending at x = 0 has its side at y = 0.15, which meets
    // the face between y = 0.25 and y = -0.25, so it starts at (0, 0.15).
    const BOOL aMuro = A->es_muro != 0;
    via_t *T = aMuro ? B : A;
    if (!acaba_en(T)) return;
    const punto_t *f0 = aMuro ? A->puntos[0] : B->puntos[2], *f1 = aMuro ? A->puntos[2] : B->puntos[0];
    const int ls = aMuro ? 2 : 0, lc = aMuro ? 1 : 0;
    punto_t *&ini = T->puntos[ls];
    const punto_t *fin = T->puntos[ls + 1];
    punto_t *x = enc2_corte(ini, fin, 1, f0, f1, 0);
    if (x != NULL) {
        enc2_pon(&ini, x);
        enc2_pon(&T->puntos_cierre[lc], NULL);
        return;
    }
    // The side runs past the wall's corner f0, for instance at y = 0.30 beside a corner at y =
    // 0.25. It then starts level with the corner, and f0 becomes the closing point that draws the
    // step. When the foot is f0 itself there is no step to close.
    punto_t *m = p_pie_normal_segmento(f0, ini, fin);
    if (m == NULL) return;
    const BOOL distinto = !p_igual(m, f0);
    enc2_pon(&ini, m);
    enc2_pon(&T->puntos_cierre[lc], distinto ? p_copia(f0) : NULL);
}

// Puts both side starts of a zero-width beam on the side of the beam it rests on. The supporting
// side is the first one in the list that contains the support point; without one nothing changes.
// The support must be a referred one, because only the point of the beam's own end tells where it
// rests.
void enc_ajusta_viga_sin_ancho(apoyo_t *ap, via_t *via, lista_t *vigasQueSeCortan, BOOL comprobar)
{
    if (via == NULL || via->extremo == 0) return;
    viga_t *vi = via->viga;
    apoyo_t *cerca = ap_igual_apoyo(vi_apoyo_origen(vi), ap) ? vi_apoyo_origen(vi) : vi_apoyo_extremo(vi);
    ASERTO(ap_igual_apoyo(cerca, ap));
    ASERTO(vi_ancho(vi) == 0.0 && ap_super_tipo(cerca) == APO_VIGA_D2);
    if (!ap_igual_apoyo(cerca, ap)) return;
    const punto_t g = *ap_punto(cerca);
    const via_t *sop = NULL;
    int lado = 0;
    // The point tolerance is global to the point routines, so the old value is kept and must be
    // put back after the search. An early return inside the loop would leave every later
    // comparison with 1e-6.
    const double eps = p_cambia_EPS(1e-6);
    for (nodo_lista_t *n = vigasQueSeCortan != NULL ? l_primero(vigasQueSeCortan) : NULL; n != NULL && sop == NULL;
         n = l_siguiente(n, vigasQueSeCortan)) {
        const via_t *o = (const via_t *)l_dato(n);
        if (o == via) continue;
        BOOL tiene = FALSO;
        for (const punto_t *p : o->puntos) tiene = tiene || (p != NULL && p_igual(p, &g));
        // A beam with a corner at the support point meets this beam there instead of carrying it
        // along its side, so it is not a candidate.
        if (tiene) continue;
        if (o->puntos[0] && o->puntos[1] && p_contenido(&g, o->puntos[0], o->puntos[1])) {
            sop = o;
            lado = 0;
        } else if (o->puntos[2] && o->puntos[3] && p_contenido(&g, o->puntos[2], o->puntos[3])) {
            sop = o;
            lado = 2;
        }
    }
    p_cambia_EPS(eps);
    if (sop == NULL) return;
    for (int l = 0; l < 2; l++) {
        punto_t *&ini = via->puntos[2 * l];
        punto_t *x = enc2_corte(ini, via->puntos[2 * l + 1], 1, sop->puntos[lado], sop->puntos[lado + 1], 0);
        if (x == NULL) continue;
        // With comprobar the start is expected to be on the side already: 0.0001 is a squared
        // distance, a move of less than 0.01.
        if (comprobar) ASERTO(p_dist2(x, ini) < 0.0001);
        enc2_pon(&ini, x);
    }
}

/* ---------------------------------------------------------------- overlap at a column */

double enc2_angulo_solape(int lado)
{
    // Accepts only 30, 45 and 90 degrees; a stored 60 comes back as 90. The right angle is
    // returned as the constant NOVENTA because regla_solape recognises it with a tolerance of
    // 1e-12, much finer than the 1e-6 used here.
    const double a = def_valor_real(lado);
    for (double g : {30.0, 45.0, 90.0})
        if (fabs(a - g * PI / 180.0) < 1e-6) return g == 90.0 ? NOVENTA : g * PI / 180.0;
    return NOVENTA;
}

BOOL enc2_cercano_solape(int lado) { return def_valor_entero(lado) != 0 ? CIERTO : FALSO; }

static punto_t *punto_pilar(const punto_t *p, bigpilar_t *bp, BOOL cercano)
{
    return cercano ? bp_punto_mas_cercano(p, bp) : bp_punto_mas_lejano(p, bp);
}

// Drops a line from the start of one side (the target) to the other side at the configured angle,
// and starts both sides from it. The target's start is level with a chosen point V of the column.
// Example: B's side is at y = 0.25, A's at y = 0.15, V is at x = 0.2 and B runs at 180 degrees. At
// 90 degrees A starts at (0.2, 0.15); at 45 the line from (0.2, 0.25) reaches A's side at (0.3,
// 0.15).
static void regla_solape(via_t *A, via_t *B, apoyo_t *ap, BOOL detectado)
{
    bigpilar_t *bp = (bigpilar_t *)ap_elemento(ap);
    if (ap_tipo(ap) != APO_PILAR || bp == NULL) bp = NULL;
    const int lado = A->extremo != 1 ? 1 : 0;
    // The second round is reached only from the two continue statements, which need cercano. In
    // that round cercano is false, so the loop cannot go round again and the farthest column point
    // is used.
    for (int reintento = 0; reintento < 2; reintento++) {
        // k records which closing points exist: 1 only A's, 2 only B's, 3 both, 0 none.
        const int k = (A->puntos_cierre[0] != NULL && B->puntos_cierre[1] == NULL)   ? 1
                      : (A->puntos_cierre[0] == NULL && B->puntos_cierre[1] != NULL) ? 2
                      : (A->puntos_cierre[0] != NULL)                                 ? 3
                                                                                      : 0;
        punto_t *V = NULL;
        BOOL objetivoA = CIERTO, cercano = FALSO, comun = k == 3;
        if (bp == NULL && k != 0) comun = FALSO;
        if (bp != NULL && k == 1) {
            if (!reintento && (cruzan(A->puntos[0], A->puntos_cierre[0], B->puntos[2], B->puntos[3]) ||
                               cruzan(A->puntos[0], A->puntos[1], B->puntos[2], B->puntos[3])))
                comun = CIERTO;
            else V = bp_punto_mas_lejano(A->puntos[1], bp);
        } else if (bp != NULL && k == 2) {
            if (!reintento && (cruzan(A->puntos[0], A->puntos[1], B->puntos[2], B->puntos_cierre[1]) ||
                               cruzan(A->puntos[0], A->puntos[1], B->puntos[2], B->puntos[3])))
                comun = CIERTO;
            else {
                V = bp_punto_mas_lejano(B->puntos[3], bp);
                objetivoA = FALSO;
            }
        }
        if (comun && bp != NULL) {
            // First tries a plain corner. Each side is taken from the level of the farthest column
            // point to its far end, and if the two stretches cross, both beams start at the
            // crossing and need no closing points.
            punto_t *fa = bp_punto_mas_lejano(A->puntos[1], bp), *fb = bp_punto_mas_lejano(B->puntos[3], bp);
            punto_t *pa = p_pie_normal(fa, A->puntos[0], A->puntos[1]), *pb = p_pie_normal(fb, B->puntos[2], B->puntos[3]);
            punto_t *X = pa != NULL && pb != NULL ? enc2_corte(pa, A->puntos[1], 0, pb, B->puntos[3], 0) : NULL;
            for (punto_t *p : {fa, fb, pa, pb})
                if (p != NULL) p_libera(p);
            if (X != NULL) {
                enc2_pon(&A->puntos[0], X);
                enc2_pon(&B->puntos[2], p_copia(X));
                enc2_pon(&A->puntos_cierre[0], NULL);
                enc2_pon(&B->puntos_cierre[1], NULL);
                return;
            }
            cercano = reintento ? FALSO : enc2_cercano_solape(lado);
            const punto_t *c = bp_centro(bp);
            const double dA = r_distancia_normal(c, A->puntos[0], A->puntos[1], 1);
            const double dB = r_distancia_normal(c, B->puntos[2], B->puntos[3], 1);
            // With one closing point its own beam is the target. With both, it is the beam whose
            // side is farther from the column's centre, and B on a tie.
            if (k != 2 && dA > dB) {
                objetivoA = CIERTO;
                V = punto_pilar(A->puntos[1], bp, cercano);
            } else if (k != 1) {
                objetivoA = FALSO;
                V = punto_pilar(B->puntos[3], bp, cercano);
            } else {
                objetivoA = CIERTO;
                V = punto_pilar(A->puntos[1], bp, cercano);
            }
        }
        // There is no column point to start from, either because the support is not a column or
        // because neither side has a closing point. The sides are joined only if they really
        // cross.
        if (V == NULL) {
            punto_t *X = enc2_corte(A->puntos[0], A->puntos[1], 0, B->puntos[2], B->puntos[3], 0);
            if (X != NULL) {
                enc2_pon(&B->puntos[2], p_copia(X));
                enc2_pon(&A->puntos[0], X);
            }
            return;
        }
        // The configured angle is for overlaps that were detected. When the rule is applied only
        // because enc_deppant asks for it, the line is perpendicular. The loop below also forces
        // the right angle and the farthest point for walls, VPIL_PANTALLA and zero-width beams.
        double ang = detectado ? enc2_angulo_solape(lado) : NOVENTA;
        for (const viga_t *v : {A->viga, B->viga}) {
            const int t = vi_tipo(v);
            if (t == VPIL_PANTALLA || t == VMURO_OBRA || vi_ancho(v) == 0.0) {
                ang = NOVENTA;
                cercano = FALSO;
            }
        }
        const BOOL recto = fabs(ang - NOVENTA) < 1e-12;
        punto_t *X = NULL;
        if (!objetivoA) {
            // At a right angle with A narrower than B, the line is squared to B, the wider beam.
            // Otherwise it is measured from the beam that k points to.
            const double th = recto && vi_ancho(A->viga) < vi_ancho(B->viga) ? B->angulo - ang
                              : k != 2                                       ? A->angulo - ang
                                                                             : B->angulo - ang;
            punto_t *s = p_pie_normal(V, B->puntos[2], B->puntos[3]);
            if (s != NULL) {
                // The 10 units only give the line a direction. It is cut with flag 1, so the
                // crossing may be on either side of s.
                punto_t d{s->x + 10 * cos(th), s->y + 10 * sin(th)};
                X = enc2_corte(s, &d, 1, A->puntos[0], A->puntos[1], 1);
                // With the nearest point, the shortened side could still run through the column.
                // Nothing of A or B has been altered yet, so the points can be freed and the round
                // repeated with the farthest point.
                if (X != NULL && cercano && bp_cortado_por_recta(X, A->puntos[1], 1, bp)) {
                    p_libera(X);
                    p_libera(s);
                    p_libera(V);
                    continue;
                }
                enc2_pon(&B->puntos[2], s);
                if (X != NULL) {
                    enc2_pon(&A->puntos[0], X);
                    // The line between the two starts must be drawn once. At a right angle, or
                    // with the nearest point, it closes B; at an oblique angle it closes A, from
                    // its new start back to B's. In the example at 45 degrees A gets (0.2, 0.25)
                    // as closing point and B loses its own.
                    if (cercano || recto) {
                        enc2_pon(&A->puntos_cierre[0], NULL);
                        enc2_pon(&B->puntos_cierre[1], p_copia(X));
                    } else {
                        enc2_pon(&B->puntos_cierre[1], NULL);
                        enc2_pon(&A->puntos_cierre[0], p_copia(B->puntos[2]));
                    }
                }
            }
        } else {
            // Mirror image of the branch above with A as the target, so the angle is added instead
            // of subtracted. Here the nearest-point choice also switches off the preference for
            // the wider beam.
            const double th = !cercano && recto && vi_ancho(B->viga) < vi_ancho(A->viga) ? A->angulo + ang
                              : k != 1                                                   ? B->angulo + ang
                                                                                         : A->angulo + ang;
            punto_t *s = p_pie_normal(V, A->puntos[0], A->puntos[1]);
            if (s != NULL) {
                punto_t d{s->x + 10 * cos(th), s->y + 10 * sin(th)};
                X = enc2_corte(s, &d, 1, B->puntos[2], B->puntos[3], 1);
                if (X != NULL && cercano && bp_cortado_por_recta(X, B->puntos[3], 1, bp)) {
                    p_libera(X);
                    p_libera(s);
                    p_libera(V);
                    continue;
                }
                enc2_pon(&A->puntos[0], s);
                if (X != NULL) {
                    enc2_pon(&B->puntos[2], X);
                    if (cercano || recto) {
                        enc2_pon(&B->puntos_cierre[1], NULL);
                        enc2_pon(&A->puntos_cierre[0], p_copia(X));
                    } else {
                        enc2_pon(&A->puntos_cierre[0], NULL);
                        enc2_pon(&B->puntos_cierre[1], p_copia(A->puntos[0]));
                    }
                }
            }
        }
        p_libera(V);
        return;
    }
}

/* ---------------------------------------------------------------- joining a pair */

static BOOL fuera_de_franja(const viga_t *v, const via_t *otra)
{
    // True when at least one end of v is outside the band of otra. enc_une_vias uses it to
    // recognise a beam whose whole axis is inside the other one, for which a rejected crossing is
    // not tried again.
    return !enc_punto_entre_lados(vi_punto_origen(v), otra) || !enc_punto_entre_lados(vi_punto_extremo(v), otra);
}

// Outer corner at a column when closing points exist.
static void esquina_exterior_pilar(via_t *A, via_t *B, punto_t *P, bigpilar_t *bp, BOOL *unido)
{
    // Gives a signed squared distance. It is positive when P is ahead of the level of the
    // reference point, towards the far end, and negative when P is behind the side's start; in
    // between it is 0. h2 receives the square of the larger half width, with a floor of 0.0005 so
    // that a zero-width beam still has a measure.
    auto detras = [](const via_t *v, const punto_t *ini, const punto_t *fin, const punto_t *P, double *h2) {
        double izq = 0, der = 0;
        vi_anchos(v->viga, &izq, &der);
        double h = izq > der ? izq : der;
        if (h < 0.0005) h = 0.0005;
        *h2 = h * h;
        punto_t *f = p_pie_normal(&v->punto_ref, ini, fin);
        double d = 0;
        if (f != NULL && delante(P, f, fin)) d = p_dist2(f, P);
        else if (!delante(P, ini, fin)) d = -p_dist2(ini, P);
        if (f != NULL) p_libera(f);
        return d;
    };
    double hA2, hB2;
    const double dA = detras(A, A->puntos[0], A->puntos[1], P, &hA2);
    const double dB = detras(B, B->puntos[2], B->puntos[3], P, &hB2);
    // The corner is far when it is behind both starts and, for one of them, by more than twice the
    // other beam's half width. For beams of 0.30 the limit is 0.30: a corner 0.40 behind gives
    // 0.16 against 0.09. Such a corner would stick out as a long point.
    const BOOL lejos = dA < 0 && dB < 0 && (-dA - 0.00005 > 4 * hB2 || -dB - 0.00005 > 4 * hA2);
    punto_t *&cA = A->puntos_cierre[0];
    punto_t *&cB = B->puntos_cierre[1];
    if (cA != NULL && cB != NULL) {
        // Compares the directions from the far end to P and to the start, coordinate by
        // coordinate, and returns both squared lengths. A p2 below l2 then means that P cuts into
        // the side, and a larger one that the side has to grow.
        auto mismo = [](const punto_t *s, const punto_t *f, const punto_t *P, double *p2, double *l2) {
            const double vx = f->x - s->x, vy = f->y - s->y, ux = f->x - P->x, uy = f->y - P->y;
            *p2 = ux * ux + uy * uy;
            *l2 = vx * vx + vy * vy;
            return vx * ux >= 0 && vy * uy >= 0;
        };
        double PA2, LA2, PB2, LB2;
        const BOOL mA = mismo(A->puntos[0], A->puntos[1], P, &PA2, &LA2);
        const BOOL mB = mismo(B->puntos[2], B->puntos[3], P, &PB2, &LB2);
        BOOL reserva = FALSO;
        if (!(mA && mB && PA2 <= LA2 && PB2 <= LB2)) {
            // P is refused if it is on the wrong side of a far end, or if it shortens a side by
            // reaching ahead of the reference point by more than the half width.
            if (!mA || (PA2 < LA2 && dA > hA2) || !mB || (PB2 < LB2 && dB > hB2)) reserva = CIERTO;
        }
        if (!reserva) {
            // The far corner is replaced by a straight bevel between the two starts, as long as
            // that line does not cut the column. A nearer corner becomes the common start of both
            // sides and the closing points disappear.
            if (lejos && !bp_cortado_por_recta(A->puntos[0], B->puntos[2], 0, bp)) {
                enc2_pon(&cA, p_copia(B->puntos[2]));
                enc2_pon(&cB, NULL);
                *unido = CIERTO;
            } else if (!lejos) {
                enc2_pon(&A->puntos[0], p_copia(P));
                enc2_pon(&B->puntos[2], p_copia(P));
                enc2_pon(&cA, NULL);
                enc2_pon(&cB, NULL);
                *unido = CIERTO;
            }
        }
        if (!*unido) {
            // Last resort when P could not be used: one side is cut by the other beam's closing
            // line, which then ends at the cut. If neither pair crosses, both outlines stay as
            // they were and unido remains false.
            punto_t *X = enc2_corte(A->puntos[0], A->puntos[1], 0, B->puntos[2], cB, 0);
            if (X != NULL) {
                enc2_pon(&A->puntos[0], X);
                enc2_pon(&cB, p_copia(X));
                enc2_pon(&cA, NULL);
                *unido = CIERTO;
            } else if ((X = enc2_corte(B->puntos[2], B->puntos[3], 0, A->puntos[0], cA, 0)) != NULL) {
                enc2_pon(&B->puntos[2], X);
                enc2_pon(&cA, p_copia(X));
                enc2_pon(&cB, NULL);
                *unido = CIERTO;
            }
        }
        return;
    }
    // Only one beam has a closing point from here on. A far corner leaves the pair untouched.
    if (lejos) return;
    const BOOL soloA = cA != NULL;
    via_t *Q = soloA ? A : B, *O = soloA ? B : A;   // Q has the closing point
    const int qs = soloA ? 0 : 2, os = soloA ? 2 : 0;
    punto_t *&cQ = soloA ? cA : cB;
    double izq, der;
    (void)izq;
    (void)der;
    const punto_t *qs0 = Q->puntos[qs], *qs1 = Q->puntos[qs + 1];
    const double vx = qs1->x - qs0->x, vy = qs1->y - qs0->y, ux = qs1->x - P->x, uy = qs1->y - P->y;
    const BOOL mQ = vx * ux >= 0 && vy * uy >= 0;
    const double PQ2 = ux * ux + uy * uy, LQ2 = vx * vx + vy * vy;
    const double dQ = soloA ? dA : dB;
    BOOL u = FALSO;
    punto_t *E = NULL;
    // P may become Q's start if it does not shorten Q's side, or if it is hardly ahead of the
    // reference level. E, found from O's start and P on the column, becomes the new closing point.
    if (mQ && (PQ2 >= LQ2 || dQ < 0.00005)) {
        u = CIERTO;
        E = enc2_corte_pilar(O->puntos[os], P, bp, CIERTO);
        if (vi_tipo(O->viga) == BABACO) {
            u = FALSO;
            enc2_pon(&E, NULL);
        } else if (E != NULL) {
            // The far side of Q's own beam.
            const int otro = soloA ? 2 : 0;
            punto_t *F = p_pie_normal(Q->puntos[qs], Q->puntos[otro], Q->puntos[otro + 1]);
            // The closing line from P to E must not run across the opposite side of Q's own beam;
            // if it does, the corner is given up and the cut with O's side is tried.
            if (F != NULL && cruzan(P, E, F, Q->puntos[otro + 1])) {
                u = FALSO;
                enc2_pon(&E, NULL);
            }
            if (F != NULL) p_libera(F);
        }
    }
    if (u) {
        enc2_pon(&Q->puntos[qs], p_copia(P));
        enc2_pon(&cQ, E);
        *unido = CIERTO;
        return;
    }
    punto_t *X = enc2_corte(O->puntos[os], O->puntos[os + 1], 0, Q->puntos[qs], cQ, 0);
    if (X != NULL) {
        enc2_pon(&O->puntos[os], X);
        enc2_pon(&cQ, p_copia(X));
        *unido = CIERTO;
    }
}

// Joins the gap between two neighbours by the angle from A to B. Below a straight angle less the
// tolerance it is an inner corner, above a straight angle plus the tolerance an outer one, and
// between them the second phase deals with nearly aligned beams. All eight side points must exist
// or nothing is done. estado is shared by successive calls: 0 is undecided, 1 a flat crossing
// accepted, -1 not.
void enc_une_vias(via_t **a_via, double tolerancia, apoyo_t *ap, int n, int *estado, struct planta_uni_t *planta)
{
    via_t *A = a_via[0], *B = a_via[1];
    for (const via_t *v : {A, B})
        for (const punto_t *p : v->puntos)
            if (p == NULL) return;
    const int8_t tipo = ap_tipo(ap);
    const BOOL enViga = tipo == APO_VIGA;
    bigpilar_t *bp = pilar(ap);
    if (bp != NULL && cv_vigas_con_otro_apoyo_comun(A->viga, B->viga, bp)) return;

    double delta = p_normaliza_angulo(B->angulo - A->angulo);
    BOOL convexo = delta < PI - tolerancia;
    BOOL esquina = convexo, medios = FALSO;
    auto pasa = [ap](const via_t *v) {
        return !ap_igual_apoyo(vi_apoyo_origen(v->viga), ap) && !ap_igual_apoyo(vi_apoyo_extremo(v->viga), ap);
    };
    // At a beam support some wide angles are still handled as corners: next to a passing beam in
    // every case, with three or more beams below 165 degrees, and with two beams if they cross
    // flatly. The last case replaces the tolerance by about 5 degrees, and the angle is classified
    // again with it.
    if (enViga && !convexo) {
        if (pasa(A) || pasa(B)) {
            esquina = CIERTO;
        } else if (n >= 3 && delta < 2.8797932657906435) {
            esquina = medios = CIERTO;
        } else if (n == 2 && delta < PI + tolerancia) {
            if (*estado == 1 || (*estado == 0 && enc_cruce_rasante(a_via, ap))) {
                tolerancia = 0.0872664626;
                *estado = 1;
            }
            convexo = esquina = delta < PI - tolerancia;
            if (!esquina) esquina = cruzan(A->puntos[0], A->puntos[1], B->puntos[2], B->puntos[3]);
        }
    }
    if (*estado != 1) *estado = -1;
    BOOL segunda = CIERTO;
    punto_t *&cA = A->puntos_cierre[0];
    punto_t *&cB = B->puntos_cierre[1];
    // At a column, sides that really cross need the corner treatment even when the angle says
    // otherwise. Past the straight angle this holds only while neither side has a closing point.
    if (!esquina && bp != NULL) {
        if (delta <= PI + tolerancia) esquina = cruzan(A->puntos[0], A->puntos[1], B->puntos[2], B->puntos[3]);
        else if (cA == NULL && cB == NULL) esquina = cruzan(A->puntos[0], A->puntos[1], B->puntos[2], B->puntos[3]);
    }
    if (esquina) {
        segunda = FALSO;
        const double limite = PI - tolerancia;
        // At a beam support the sides may be lengthened to meet, except those of walls. At a
        // column they start on its outline and are first cut as they are.
        const int16_t fA = enViga && !A->es_muro ? 1 : 0, fB = enViga && !B->es_muro ? 1 : 0;
        punto_t *P = enc2_corte(A->puntos[0], A->puntos[1], fA, B->puntos[2], B->puntos[3], fB);
        // A side that was closed on the column stops short of the corner, so it may be lengthened.
        // B's side may be lengthened too if A's closing line crosses it; the block below does the
        // same for B's closing point.
        if (P == NULL && delta < limite && cA != NULL) {
            if (cruzan(A->puntos[0], cA, B->puntos[2], B->puntos[3]))
                P = enc2_corte(A->puntos[0], A->puntos[1], 1, B->puntos[2], B->puntos[3], 1);
            else P = enc2_corte(A->puntos[0], A->puntos[1], 1, B->puntos[2], B->puntos[3], fB);
        }
        if (P == NULL && delta < limite && cB != NULL) {
            if (cruzan(A->puntos[0], A->puntos[1], B->puntos[2], cB))
                P = enc2_corte(A->puntos[0], A->puntos[1], 1, B->puntos[2], B->puntos[3], 1);
            else P = enc2_corte(A->puntos[0], A->puntos[1], fA, B->puntos[2], B->puntos[3], 1);
        }
        if (P != NULL && acaba_en(A) && acaba_en(B)) {
            // With medios the crossing may not go past the middle of a side, which keeps wide
            // angles from eating most of a beam. Without it the limit is the far end.
            punto_t *rA = medios ? p_medio(A->puntos[1], A->puntos[0]) : p_copia(A->puntos[1]);
            punto_t *rB = medios ? p_medio(B->puntos[3], B->puntos[2]) : p_copia(B->puntos[3]);
            if (!delante(P, rA, A->puntos[0]) || !delante(P, rB, B->puntos[2])) {
                enc2_pon(&P, NULL);
                // Only a crossing that was found and then refused leads to the second phase. Sides
                // that do not meet at all leave segunda false, and the pair ends unchanged.
                segunda = CIERTO;
                if (convexo) {
                    const BOOL bFuera = fuera_de_franja(B->viga, A), aFuera = fuera_de_franja(A->viga, B);
                    segunda = bFuera && aFuera ? CIERTO : FALSO;
                }
            }
            p_libera(rA);
            p_libera(rB);
        }
        if (P != NULL) {
            enc2_pon(&cA, NULL);
            enc2_pon(&cB, NULL);
            // Order matters: P is corrected against the passing beam before the other beam copies
            // it as its start. The passing beam's own points are only read.
            if (!acaba_en(B) && acaba_en(A)) {
                punto_t *q = enc_ajusta_a_viga_pasante(P, B->puntos[2], B->puntos[3], A->puntos[0], A->puntos[1], B, planta);
                if (q != NULL) enc2_pon(&P, q);
            }
            if (!acaba_en(A)) {
                punto_t *q = enc_ajusta_a_viga_pasante(P, A->puntos[0], A->puntos[1], B->puntos[2], B->puntos[3], A, planta);
                if (q != NULL) enc2_pon(&P, q);
            } else if (!muro(A->viga)) {
                enc2_pon(&A->puntos[0], p_copia(P));
                // When A meets B's line beyond B's side, its closing point is B's far point, so
                // that the outline of A ends against B.
                if (!enc_prolonga_hasta_muro(a_via, 0) && !acaba_en(B) && !p_contenido(P, B->puntos[2], B->puntos[3]))
                    enc2_pon(&cA, p_copia(B->puntos[3]));
            }
            if (acaba_en(B) && !muro(B->viga)) {
                enc2_pon(&B->puntos[2], p_copia(P));
                if (!enc_prolonga_hasta_muro(a_via, 1) && !acaba_en(A) && !p_contenido(P, A->puntos[0], A->puntos[1]))
                    enc2_pon(&cB, p_copia(A->puntos[1]));
            }
            // Web lines.
            punto_t *P2 = NULL;
            int cual = -1;
            // The web lines are cut after the sides have received their new starts. Each beam that
            // ends here takes P2 if it is the one named by cual, otherwise P1; if the neighbour
            // passes, its side also moves to P2.
            punto_t *P1 = enc2_corte_almas(a_via, FALSO, &P2, &cual);
            if (A->puntos_esp[0] != NULL && acaba_en(A)) {
                if (P2 != NULL && cual == 0) enc2_pon(&A->puntos_esp[0], p_copia(P2));
                else if (P1 != NULL) {
                    enc2_pon(&A->puntos_esp[0], p_copia(P1));
                    if (P2 != NULL && !acaba_en(B)) enc2_pon(&A->puntos[0], p_copia(P2));
                }
            }
            if (B->puntos_esp[2] != NULL && acaba_en(B)) {
                if (P2 != NULL && cual == 1) enc2_pon(&B->puntos_esp[2], p_copia(P2));
                else if (P1 != NULL) {
                    enc2_pon(&B->puntos_esp[2], p_copia(P1));
                    if (P2 != NULL && !acaba_en(A)) enc2_pon(&B->puntos[2], p_copia(P2));
                }
            }
            if (P1 != NULL) p_libera(P1);
            if (P2 != NULL) p_libera(P2);
            // Two beams on a beam support.
            if (enViga && ap_viga_de_tipo(ap, VMURO_OBRA) == NULL && n == 2 && convexo) {
                const lista_t *tl = ap_trozos(ap);
                const trozo_viga_t *h = tl != NULL ? (const trozo_viga_t *)l_cabeza(tl) : NULL;
                const trozo_viga_t *t = tl != NULL ? (const trozo_viga_t *)l_cola(tl) : NULL;
                if (h != NULL && t != NULL && enc2_no_solapa_pilar_lejano(ap, h, t) &&
                    enc2_no_solapa_pilar_lejano(ap, t, h) && (vi_ancho(A->viga) != 0 || vi_ancho(B->viga) != 0)) {
                    // The beam that is the support's element is the one that runs on. If it is
                    // neither A nor B, B does.
                    if (ap_elemento(ap) != A->viga) {
                        punto_t *x = enc2_corte(B->puntos[2], B->puntos[3], 1, A->puntos[2], A->puntos[3], 1);
                        if (x != NULL) enc2_pon(&B->puntos[2], x);
                        enc2_pon(&cA, enc2_corte(A->puntos[0], A->puntos[1], 1, B->puntos[0], B->puntos[1], 0));
                        if (B->puntos_esp[2] && B->puntos_esp[3] && A->puntos_esp[2] && A->puntos_esp[3]) {
                            x = enc2_corte(B->puntos_esp[2], B->puntos_esp[3], 1, A->puntos_esp[2], A->puntos_esp[3], 1);
                            if (x != NULL) enc2_pon(&B->puntos_esp[2], x);
                        }
                    } else {
                        punto_t *x = enc2_corte(A->puntos[0], A->puntos[1], 1, B->puntos[0], B->puntos[1], 1);
                        if (x != NULL) enc2_pon(&A->puntos[0], x);
                        enc2_pon(&cB, enc2_corte(B->puntos[2], B->puntos[3], 1, A->puntos[2], A->puntos[3], 0));
                        if (A->puntos_esp[0] && A->puntos_esp[1] && B->puntos_esp[0] && B->puntos_esp[1]) {
                            x = enc2_corte(A->puntos_esp[0], A->puntos_esp[1], 1, B->puntos_esp[0], B->puntos_esp[1], 1);
                            if (x != NULL) enc2_pon(&A->puntos_esp[0], x);
                        }
                    }
                }
            }
            // Each start and closing point above received its own copy, so P still has to be freed
            // here.
            p_libera(P);
        }
    } else if (delta > PI + tolerancia) {
        segunda = FALSO;
        BOOL unido = FALSO;
        punto_t *P = NULL;
        // At a column without closing points both sides already end on its outline, so no outer
        // corner is sought and the pair stays as it is.
        if (bp == NULL || cA != NULL || cB != NULL)
            P = enc2_corte(A->puntos[0], A->puntos[1], 1, B->puntos[2], B->puntos[3], 1);
        if (P != NULL && cA == NULL && cB == NULL) {
            if (enViga) {
                if (!muro(A->viga)) {
                    enc2_pon(&A->puntos[0], p_copia(P));
                    enc_prolonga_hasta_muro(a_via, 0);
                }
                if (!muro(B->viga)) {
                    enc2_pon(&B->puntos[2], p_copia(P));
                    enc_prolonga_hasta_muro(a_via, 1);
                }
                unido = CIERTO;
            }
        } else if (P != NULL && bp != NULL) {
            esquina_exterior_pilar(A, B, P, bp, &unido);
        }
        if (P != NULL) p_libera(P);
        // Web lines follow only if the sides were joined. They are forced to meet, but the result
        // is written only to those that are not fixed.
        if (unido && (A->esp_fijo[0] == 0 || B->esp_fijo[1] == 0)) {
            punto_t *P2 = NULL;
            punto_t *P1 = enc2_corte_almas(a_via, CIERTO, &P2, NULL);
            if (P1 != NULL) {
                if (A->puntos_esp[0] != NULL && A->esp_fijo[0] == 0) enc2_pon(&A->puntos_esp[0], p_copia(P1));
                if (B->puntos_esp[2] != NULL && B->esp_fijo[1] == 0) enc2_pon(&B->puntos_esp[2], p_copia(P1));
                p_libera(P1);
            }
            if (P2 != NULL) p_libera(P2);
        }
    }
    if (!segunda) return;

    // Second phase: nearly aligned beams, or a crossing that was rejected.
    const BOOL colineal = p_contenido(A->puntos[0], A->puntos[1], B->puntos[3]) &&
                          p_contenido(B->puntos[2], A->puntos[1], B->puntos[3]);
    BOOL solape = FALSO;
    if (!enViga && !colineal) {
        punto_t *mB = p_medio(B->puntos[0], B->puntos[2]), *mA = p_medio(A->puntos[0], A->puntos[2]);
        // The ends overlap if a corner or the middle of one beam's end is inside the other's band.
        // The middles catch a wide beam whose two corners are both outside a narrower one.
        solape = enc_punto_entre_lados(B->puntos[0], A) || enc_punto_entre_lados(B->puntos[2], A) ||
                 enc_punto_entre_lados(mB, A) || enc_punto_entre_lados(A->puntos[0], B) ||
                 enc_punto_entre_lados(A->puntos[2], B) || enc_punto_entre_lados(mA, B);
        p_libera(mA);
        p_libera(mB);
    }
    const punto_t *pap = ap_punto(ap);
    // The order of these branches is part of the rule: walls at a beam support come before the
    // aligned case, and the column overlap is reached only when the support is not a beam support
    // and the sides are not in line.
    if (enViga && (A->es_muro || B->es_muro)) {
        cara_extremo_muro(A, B);
    } else if (colineal) {
        enc2_pon(&cA, NULL);
        enc2_pon(&cB, NULL);
        // The sides overlap along the common line, so both are cut back to the middle of the
        // overlap. If they leave a gap instead, only the closing points are removed.
        if (p_normal_corta(B->puntos[2], A->puntos[0], A->puntos[1])) {
            punto_t *M = p_medio(B->puntos[2], A->puntos[0]);
            punto_t *fa = p_pie_normal(M, A->puntos[0], A->puntos[1]);
            punto_t *fb = p_pie_normal(M, B->puntos[2], B->puntos[3]);
            p_libera(M);
            if (fa != NULL && fb != NULL) {
                // The feet can differ by a small offset between the two lines; the closing point
                // then draws that tiny step.
                if (!p_igual(fa, fb)) enc2_pon(&cA, p_copia(fb));
                enc2_pon(&A->puntos[0], fa);
                enc2_pon(&B->puntos[2], fb);
            } else {
                if (fa != NULL) p_libera(fa);
                if (fb != NULL) p_libera(fb);
            }
        }
    } else if (enViga) {
        punto_t *P = enc2_corte(A->puntos[0], A->puntos[1], 1, B->puntos[2], B->puntos[3], 1);
        const double wa = vi_ancho(A->viga), wb = vi_ancho(B->viga);
        punto_t Q{0, 0};
        enc_punto_bisectriz(A->puntos[0], A->puntos[1], B->puntos[2], B->puntos[3], pap, &Q);
        // With different widths the sides cannot run on smoothly: 0.30 beside 0.40 leaves a step
        // of 0.05 on each side of a common axis. Both are cut at the bisector through the support
        // and a closing point draws the step, on B if the support is B's own and otherwise on A.
        if (acaba_en(B) && wa > 0 && wb > 0 && (fabs(wa - wb) > 0.00005 || P == NULL)) {
            enc2_pon(&P, NULL);
            if (acaba_en(A)) {
                punto_t *x = enc2_corte(A->puntos[0], A->puntos[1], 1, pap, &Q, 1);
                if (x != NULL) enc2_pon(&A->puntos[0], x);
            }
            punto_t *x = enc2_corte(B->puntos[2], B->puntos[3], 1, pap, &Q, 1);
            if (x != NULL) enc2_pon(&B->puntos[2], x);
            if (ap_elemento(ap) != B->viga) enc2_pon(&cA, p_copia(B->puntos[2]));
            else enc2_pon(&cB, p_copia(A->puntos[0]));
        } else {
            if (P != NULL && acaba_en(A) && acaba_en(B)) {
                // The two directions cancel, so there is no bisector to measure from and the
                // distant crossing of almost parallel sides is not used.
                if (p_igual(&Q, pap)) {
                    enc2_pon(&P, NULL);
                } else {
                    double dA, dB;
                    if (ap_super_tipo(ap) == APO_VIGA) {
                        dA = wa / 2.0;
                        dB = wb / 2.0;
                    } else {
                        dA = sqrt(fmax(0.0, r_distancia_normal(pap, A->puntos[0], A->puntos[1], 1)));
                        dB = sqrt(fmax(0.0, r_distancia_normal(pap, B->puntos[2], B->puntos[3], 1)));
                    }
                    // The crossing may be off the bisector by three times the difference in half
                    // width, plus 0.00005. Equal widths therefore demand a crossing practically on
                    // the bisector, while 0.30 against 0 allows 0.45. At other supports the real
                    // distances from the support point to the sides replace the half widths.
                    const double d = fabs(dA - dB);
                    punto_t *hA = enc2_corte(A->puntos[0], A->puntos[1], 1, pap, &Q, 1);
                    punto_t *hB = enc2_corte(B->puntos[2], B->puntos[3], 1, pap, &Q, 1);
                    if ((hA != NULL && p_modulo2(P, hA) > 3 * d + 0.00005) ||
                        (hB != NULL && p_modulo2(P, hB) > 3 * d + 0.00005)) {
                        // The crossing would be too far along the beams, so each side stops at the
                        // bisector and the closing point joins the two starts.
                        enc2_pon(&P, NULL);
                        if (hA != NULL) enc2_pon(&A->puntos[0], hA);
                        if (hB != NULL) enc2_pon(&B->puntos[2], hB);
                        enc2_pon(&cA, p_copia(B->puntos[2]));
                    } else {
                        if (hA != NULL) p_libera(hA);
                        if (hB != NULL) p_libera(hB);
                    }
                }
            }
            if (P != NULL) {
                if (!acaba_en(B) && acaba_en(A)) {
                    punto_t *q = enc_ajusta_a_viga_pasante(P, B->puntos[2], B->puntos[3], A->puntos[0], A->puntos[1], B, planta);
                    if (q != NULL) enc2_pon(&P, q);
                }
                if (acaba_en(A)) {
                    enc2_pon(&A->puntos[0], p_copia(P));
                } else {
                    punto_t *q = enc_ajusta_a_viga_pasante(P, A->puntos[0], A->puntos[1], B->puntos[2], B->puntos[3], A, planta);
                    if (q != NULL) enc2_pon(&P, q);
                }
                if (acaba_en(B)) enc2_pon(&B->puntos[2], p_copia(P));
                p_libera(P);
            }
        }
    } else if (solape || enc_deppant()) {
        regla_solape(A, B, ap, solape);
    }
    // Web-line projection.
    for (int k = 0; k < 2; k++) {
        via_t *v = k == 0 ? A : B;
        const int i = k == 0 ? 0 : 2;
        punto_t *&w0 = v->puntos_esp[i];
        const punto_t *w1 = v->puntos_esp[i + 1];
        if (w0 == NULL || w1 == NULL || p_igual(w0, w1)) continue;
        punto_t *f = v->esp_fijo[k] ? p_pie_normal_segmento(v->puntos[i], w0, w1) : p_pie_normal(v->puntos[i], w0, w1);
        if (f != NULL) enc2_pon(&w0, f);
    }
    // After the projection two web lines may cross each other; both then start at the crossing so
    // that neither runs past it.
    if (A->puntos_esp[0] && A->puntos_esp[1] && B->puntos_esp[2] && B->puntos_esp[3]) {
        punto_t *x = enc2_corte(A->puntos_esp[0], A->puntos_esp[1], 0, B->puntos_esp[2], B->puntos_esp[3], 0);
        if (x != NULL) {
            enc2_pon(&A->puntos_esp[0], p_copia(x));
            enc2_pon(&B->puntos_esp[2], x);
        }
    }
}
