// contviga.cpp - beam outlines and the encounters of beams with columns and
// beams.
#define MODULO_FUENTE "contviga (ceGEN)"

#include "contviga.h"
#include "indplan.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "apoyo.h"
#include "bigpilar.h"
#include "defectos.h"
#include "defmath.h"
#include "velkspy.h"
#include "murobra.h"
#include "obra.h"
#include "panyo.h"
#include "planta.h"
#include "plat_proceso.h"
#include "progvar.h"
#include "recintos.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkmath.h"
#include "viga.h"
#include "vigageo.h"
#include "vigmuro.h"

// Works out the four corners of a beam from its axis and its left and right half-widths, and uses
// them to tell which points fall in the beam, where it meets columns, walls and other beams, and
// whether beams leaving a column collide. Corners travel as two pairs, one per beam end, with
// index 0 on the left edge and 1 on the right, looking from origin to end; the side tests depend
// on that order. An end resting on a beam may have its pair trimmed before columns are tested.
// Intersection points are heap objects, freed here or handed to the caller.
#define CV_SEMIANCHO_MINIMO 0.0005

// Frees a point that may be missing.
static void cv_suelta(punto_t *p)
{
    if (p != NULL) p_libera(p);
}
static void cv_libera_punto(void *p) { cv_suelta((punto_t *)p); }
static void cv_libera_lista_puntos(lista_t *l)
{
    if (l != NULL) l_destruir_con_datos(cv_libera_punto, l);
}

// Half-widths summing to 0 count as the least width on each side.
static void cv_anchos_no_nulos(double *izq, double *der)
{
    // With both at 0 the two edges would coincide and enclose nothing. The sum is tested, so 0.2
    // and 0 stay as they are and one edge runs along the axis.
    if (*izq + *der == 0.0) *izq = *der = CV_SEMIANCHO_MINIMO;
}

// Both points share one block, so a pair is released by a single mem_free on its first point, not
// point by point.
static punto_t *cv_nuevo_par(void) { return (punto_t *)mem_calloc(2, sizeof(punto_t)); }

// The band test on the two edge lines.
static BOOL cv_en_franja(const punto_t *p, const punto_t *li0, const punto_t *li1, const punto_t *ld0,
                         const punto_t *ld1)
{
    // A point on either edge line counts as inside. Elsewhere it is between the lines when it is
    // right of one and not of the other, which needs both lines to run the same way. The lines
    // have no ends, so the band goes on beyond the beam.
    if (p_contenido_recta(p, li0, li1) || p_contenido_recta(p, ld0, ld1)) return CIERTO;
    return p_lado_recta(p, li0, li1) != p_lado_recta(p, ld0, ld1) ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- outlines */

void cv_contorno_viga(const punto_t *o, const punto_t *e, double anchoIzq, double anchoDer, punto_t *oi,
                      punto_t *od, punto_t *ei, punto_t *ed)
{
    ASERTO_PUNTERO(o);
    ASERTO_PUNTERO(e);
    if (o == NULL || e == NULL || oi == NULL || od == NULL || ei == NULL || ed == NULL) return;
    cv_anchos_no_nulos(&anchoIzq, &anchoDer);
    double lon = 0.0, c = 0.0, s = 0.0;
    mt_parametros_segmento(o->x, o->y, e->x, e->y, &lon, &c, &s, MODULO_FUENTE, __LINE__);
    // An axis of no length: every corner is its own point.
    if (!(lon > 0.0) || !std::isfinite(c) || !std::isfinite(s)) c = s = 0.0;
    // Copied before any corner is written, so an output may be the same object as o or e.
    const punto_t oo = *o, ee = *e;
    // The right is the axis direction turned clockwise. For an axis (0,0)-(4,0), c = 1 and s = 0;
    // with half-widths 0.2 left and 0.1 right the origin corners are (0,0.2) and (0,-0.1), the end
    // ones (4,0.2) and (4,-0.1).
    od->x = oo.x + anchoDer * s;
    od->y = oo.y - anchoDer * c;
    ed->x = ee.x + anchoDer * s;
    ed->y = ee.y - anchoDer * c;
    oi->x = oo.x - anchoIzq * s;
    oi->y = oo.y + anchoIzq * c;
    ei->x = ee.x - anchoIzq * s;
    ei->y = ee.y + anchoIzq * c;
    // A second calculation by plain division, for comparison alone: the corners already written
    // are not changed by it.
    if (MIMAQUINA && anchoIzq == anchoDer) {
        const double d = p_modulo2(&oo, &ee);
        ASERTO(ES_MAYOR_CERO(d));
        if (d > 0.0) {
            const double ux = (ee.x - oo.x) / d, uy = (ee.y - oo.y) / d;
            const punto_t comp_od{oo.x + anchoDer * uy, oo.y - anchoDer * ux};
            const punto_t comp_oi{oo.x - anchoIzq * uy, oo.y + anchoIzq * ux};
            const punto_t comp_ed{ee.x + anchoDer * uy, ee.y - anchoDer * ux};
            const punto_t comp_ei{ee.x - anchoIzq * uy, ee.y + anchoIzq * ux};
            ASERTO(p_igual(od, &comp_od) && p_igual(oi, &comp_oi) && p_igual(ed, &comp_ed) && p_igual(ei, &comp_ei));
        }
    }
}

// The answer tells who owns the pairs. CIERTO: they were allocated here and the caller must
// mem_free each; FALSO: they are the beam's own corners and must not be freed. The stored corners
// serve when both ends have at least two and neither edge has zero length; forzar passes them over
// and gives ends square to the axis.
BOOL cv_contorno_de_viga(const viga_t *vi, BOOL forzar, punto_t **ptsOrg, punto_t **ptsExt)
{
    ASERTO_PUNTERO(vi);
    *ptsOrg = *ptsExt = NULL;
    // Without a beam the pairs are zeroed but still allocated, so callers release them in the
    // usual way.
    if (vi == NULL) {
        *ptsOrg = cv_nuevo_par();
        *ptsExt = cv_nuevo_par();
        return CIERTO;
    }
    uint16_t no = 0, ne = 0;
    vi_num_puntos(vi, &no, &ne, NULL, NULL);
    punto_t *po = vi_puntos_org(vi), *pe = vi_puntos_ext(vi);
    if (!forzar && po != NULL && pe != NULL && no >= 2 && ne >= 2 && !p_igual(&po[0], &pe[0]) &&
        !p_igual(&po[1], &pe[1])) {
        *ptsOrg = po;
        *ptsExt = pe;
        return FALSO;
    }
    double izq = 0.0, der = 0.0;
    vi_anchos(vi, &izq, &der);
    punto_t *o = cv_nuevo_par(), *e = cv_nuevo_par();
    cv_contorno_viga(vi_punto_origen(vi), vi_punto_extremo(vi), izq, der, &o[0], &o[1], &e[0], &e[1]);
    *ptsOrg = o;
    *ptsExt = e;
    return CIERTO;
}

BOOL cv_punto_en_franja(const punto_t *p, const punto_t *ptsOrg, const punto_t *ptsExt)
{
    ASERTO_PUNTERO(p);
    if (p == NULL || ptsOrg == NULL || ptsExt == NULL) return FALSO;
    return cv_en_franja(p, &ptsOrg[0], &ptsExt[0], &ptsOrg[1], &ptsExt[1]);
}

BOOL cv_punto_en_franja_viga(const punto_t *p, const viga_t *vi, BOOL forzar)
{
    punto_t *po, *pe;
    const BOOL calculado = cv_contorno_de_viga(vi, forzar, &po, &pe);
    const BOOL r = cv_punto_en_franja(p, po, pe);
    if (calculado) {
        mem_free(po);
        mem_free(pe);
    }
    return r;
}

BOOL cv_punto_en_viga(const punto_t *p, const viga_t *vi)
{
    if (!cv_punto_en_franja_viga(p, vi, FALSO)) return FALSO;
    // The band has no ends, so the normal from p to the axis decides the length here;
    // cv_punto_en_contorno_viga closes the band with the stored end corners instead, which may be
    // slanted.
    return p_normal_corta(p, vi_punto_origen(vi), vi_punto_extremo(vi));
}

BOOL cv_punto_en_contorno_viga(const punto_t *p, const viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return FALSO;
    const punto_t *po = vi_puntos_org(vi), *pe = vi_puntos_ext(vi);
    ASERTO(po != NULL && pe != NULL);
    if (po == NULL || pe == NULL) return FALSO;
    if (!cv_punto_en_franja_viga(p, vi, FALSO)) return FALSO;
    // Both end lines run from left corner to right corner, so a point between them is on different
    // sides. With ends at x = 0 and x = 4, (2,0) is left of the first and right of the second and
    // is inside; (5,0) is left of both and is outside.
    return p_lado_recta(p, &po[0], &po[1]) != p_lado_recta(p, &pe[0], &pe[1]) ? CIERTO : FALSO;
}

BOOL cv_extremo_en_franja(const viga_t *vi, BOOL lado, const punto_t *o, const punto_t *e, double anchoIzq,
                          double anchoDer)
{
    punto_t *po, *pe;
    // Forced, so the end tested is the square one given by axis and widths, and both pairs are
    // ours to free below.
    cv_contorno_de_viga(vi, CIERTO, &po, &pe);
    punto_t oo[2], ee[2];
    cv_contorno_viga(o, e, anchoIzq, anchoDer, &oo[0], &oo[1], &ee[0], &ee[1]);
    const punto_t *par = lado ? po : pe;
    punto_t *medio = p_medio(&par[0], &par[1]);
    // The midpoint catches an end wider than the band: a 0.6 wide end centred on a 0.3 wide band
    // has both corners outside and its middle inside.
    const BOOL r = cv_punto_en_franja(medio, oo, ee) || cv_punto_en_franja(&par[0], oo, ee) ||
                   cv_punto_en_franja(&par[1], oo, ee);
    cv_suelta(medio);
    mem_free(po);
    mem_free(pe);
    return r;
}

void cv_recorta_contorno_en_apoyo(punto_t *ptsExtremo, const punto_t *ptsOtro, const punto_t *p, const apoyo_t *ap,
                                  const viga_t *viExcluida, viga_t *vigaApoyo)
{
    ASERTO_PUNTERO(ap);
    if (ap == NULL || ptsExtremo == NULL || ptsOtro == NULL || p == NULL) return;
    if (ap_tipo(ap) != APO_VIGA) return;
    double cosB = 1.0, sinB = 0.0;
    p_parametros_segmento(&ptsExtremo[0], &ptsOtro[0], NULL, &cosB, &sinB);
    lista_t *vigas = ap_vigas(ap);
    if (vigas == NULL) vigas = l_crear();
    // A support that has no beams yet, as when its beam is still being placed, is represented by
    // vigaApoyo.
    if (l_longitud(vigas) == 0) {
        ASERTO(vigaApoyo != NULL);
        if (vigaApoyo != NULL) l_insertar_cola(vigaApoyo, vigas);
    }
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        const viga_t *vi = (const viga_t *)l_dato(n);
        if (vi == viExcluida) continue;
        const double a = vi_angulo(vi);
        // This is the sine of the angle between the two beams; 0.866 is about sin 60°, so beams
        // meeting at some 60° or more leave the end square. At 90° the value is 1 and the beam is
        // skipped; at 45° it is 0.707 and the end is cut.
        if (std::fabs(sinB * std::cos(a) - cosB * std::sin(a)) >= 0.866) continue;
        // Second point of the cutting line, which passes through p at right angles to vi.
        const punto_t n2{p->x - std::sin(a), p->y + std::cos(a)};
        for (int k = 0; k < 2; k++) {
            punto_t *x = p_corte(&ptsExtremo[k], &ptsOtro[k], 0, p, &n2, 1);
            // A cut on the opposite corner is refused, since that edge would be left with no
            // length. The corner moves at once, so the next beam in the list works on the edge as
            // already trimmed.
            if (x != NULL && !p_igual(x, &ptsOtro[k])) ptsExtremo[k] = *x;
            cv_suelta(x);
        }
    }
    l_destruir(vigas);
}

void cv_eje_centrado(const punto_t *org, const punto_t *ext, double d1, double d2, double d3, double d4, double cos,
                     double sin, punto_t **org_nuevo, punto_t **ext_nuevo)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(ext);
    ASERTO_PUNTERO(org_nuevo);
    ASERTO_PUNTERO(ext_nuevo);
    if (org == NULL || ext == NULL || org_nuevo == NULL || ext_nuevo == NULL) return;
    // Half the imbalance of the first pair less half that of the second, applied towards the left
    // of the axis. With 0.3, 0.1, 0.2, 0.2 the shift is 0.1 - 0 = 0.1. Both branches below create
    // new points, which the caller must free.
    const double s = (d1 - d2) / 2.0 - (d3 - d4) / 2.0;
    if (std::fabs(s) > 0.00005) {
        *org_nuevo = p_crea(org->x - s * sin, org->y + s * cos);
        *ext_nuevo = p_crea(ext->x - s * sin, ext->y + s * cos);
    } else {
        *org_nuevo = p_copia(org);
        *ext_nuevo = p_copia(ext);
    }
}

punto_t *cv_corte_con_cara_viga(const punto_t *ejeO, const punto_t *ejeE, viga_t *vi, BOOL caraCercana, obra_t *obra)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL || ejeO == NULL || ejeE == NULL) return NULL;
    punto_t o = *vi_punto_origen(vi), e = *vi_punto_extremo(vi);
    double izq = 0.0, der = 0.0;
    switch (vi_tipo(vi)) {
    case VPLANA:
    case 6:
    case 7:
    case VCIMENTACION:
    case 26:
    case 27:
    case BABACO:
    case VT_CANTOF:
    case VT_INV_CANTOF:
    case VPIL_PANTALLA: vi_anchos(vi, &izq, &der); break;
    case VPLANA_BOVEDILLA:
    case VCELOSIA:
    case VPRETENSADA:
    case VCAB_COLABORANTE:
        // For these types the axis itself is replaced by the one vi_eje_alma gives, and the
        // section width is split evenly about it.
        vi_eje_alma(vi, &o, &e);
        izq = der = vi->secViga.ancho / 2.0;
        break;
    case VMURO_OBRA: vi_anchos_muro(vi, obra, CIERTO, &izq, &der); break;
    default: ERROR_INTERNO(); return NULL;
    }
    punto_t o_t[2], e_t[2];
    cv_contorno_viga(&o, &e, izq, der, &o_t[0], &o_t[1], &e_t[0], &e_t[1]);
    // Near and far are judged from ejeE, which has to lie outside the beam, on the same side of
    // both faces. For a beam (0,0)-(4,0) with half-widths 0.15 and ejeE = (2,-3), ejeE is on the
    // right, so the near face is the right one, y = -0.15, and the far one y = 0.15.
    const BOOL lado = p_lado_recta(ejeE, &o_t[0], &e_t[0]);
    ASERTO(lado == p_lado_recta(ejeE, &(o_t[1]), &(e_t[1])));
    BOOL derecha = lado;
    if (!caraCercana) derecha = !derecha;
    const int k = derecha ? 1 : 0;
    punto_t *corte = p_corte(ejeO, ejeE, 1, &o_t[k], &e_t[k], 1);
    ASERTO_PUNTERO(corte);
    return corte;
}

BOOL cv_contorno_valido(const viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return FALSO;
    uint16_t no = 0, ne = 0;
    vi_num_puntos(vi, &no, &ne, NULL, NULL);
    const punto_t *po = vi_puntos_org(vi), *pe = vi_puntos_ext(vi);
    // A beam whose corners have not been worked out has nothing to contradict, and counts as
    // valid.
    if (po == NULL || pe == NULL || no < 2 || ne < 2) return CIERTO;
    if (p_igual(&po[0], &pe[0]) || p_igual(&po[1], &pe[1])) return FALSO;
    if (!p_lado_recta(&po[1], &po[0], &pe[0])) return FALSO;
    // Strictly left of the right edge: not on it and not on its right.
    if (p_contenido_recta(&po[0], &po[1], &pe[1]) || p_lado_recta(&po[0], &po[1], &pe[1])) return FALSO;
    // Together with the tests above this rejects crossed edges. With origin corners (0,0.2),
    // (0,-0.1) and end corners swapped to (4,-0.1), (4,0.2), the earlier tests pass, but the left
    // end corner is right of the right edge, so the answer is FALSO.
    if (p_contenido_recta(&pe[0], &po[1], &pe[1]) || p_lado_recta(&pe[0], &po[1], &pe[1])) return FALSO;
    return CIERTO;
}

// The quadrilateral of a piece's beam taken outward from ap: feet of ap's
// point (a, b) and of the far support's point (c, d) on the edge lines.
static void cv_cuadrilatero(const trozo_viga_t *t, apoyo_t *ap, BOOL modo, punto_t **a, punto_t **b, punto_t **c,
                            punto_t **d)
{
    punto_t *po, *pe;
    const BOOL calculado = cv_contorno_de_viga(t->viga, modo, &po, &pe);
    const punto_t *li0, *li1, *ld0, *ld1;
    // Left and right are those seen looking outward from ap. From the far end of the beam they
    // change places, so the edges are swapped and reversed together.
    if (ap_igual_apoyo(ap, t->apOrg)) {
        li0 = &po[0];
        li1 = &pe[0];
        ld0 = &po[1];
        ld1 = &pe[1];
    } else {
        li0 = &pe[1];
        li1 = &po[1];
        ld0 = &pe[0];
        ld1 = &po[0];
    }
    apoyo_t *lejano = ap;
    // lejano goes in as ap and comes back as the support at the other end of the piece.
    trv_cruza(t, &lejano, NULL);
    *a = p_pie_normal(ap_punto(ap), li0, li1);
    *b = p_pie_normal(ap_punto(ap), ld0, ld1);
    *c = p_pie_normal(ap_punto(lejano), li0, li1);
    *d = p_pie_normal(ap_punto(lejano), ld0, ld1);
    if (calculado) {
        mem_free(po);
        mem_free(pe);
    }
}

static BOOL cv_en_cuadrilatero(const punto_t *p, const punto_t *a, const punto_t *b, const punto_t *c,
                               const punto_t *d)
{
    if (a == NULL || b == NULL || c == NULL || d == NULL) return FALSO;
    if (p_contenido(p, a, b)) return CIERTO;
    // This looks at length alone, between the near line a-b and the far line c-d. Width needs no
    // test because the caller has already kept just the beams whose band holds p.
    return p_lado_recta(p, a, b) != p_lado_recta(p, c, d) ? CIERTO : FALSO;
}

// Replaces *x by the foot of q on the line x-y when there is one.
static void cv_estira(punto_t **x, const punto_t *y, const punto_t *q)
{
    if (*x == NULL || y == NULL || q == NULL || p_igual(*x, y)) return;
    punto_t *pie = p_pie_normal(q, *x, y);
    if (pie == NULL) return;
    cv_suelta(*x);
    *x = pie;
}

BOOL cv_encuentro_no_alineado(const punto_t *p, apoyo_t *ap, BOOL modo, lista_t *vigas)
{
    ASERTO_PUNTERO(ap);
    if (ap == NULL || p == NULL) return FALSO;
    const int8_t tipo = ap_tipo(ap);
    if (tipo != APO_VIGA && tipo != APO_NADA) return FALSO;
    // Either way the list is a fresh one, so it can be destroyed here without touching the
    // caller's.
    lista_t *l = vigas != NULL ? l_copiar(vigas) : ap_vigas(ap);
    if (l == NULL) return FALSO;
    int32_t n = l_longitud(l);
    if (n < 2) {
        l_destruir(l);
        return FALSO;
    }
    viga_t *v1 = NULL, *v2 = NULL;
    // n starts as the number of beams and drops by one for each whose band misses p. If it ends at
    // 2, v1 and v2 are exactly the two left; at 3 or more they are not needed.
    for (nodo_lista_t *m = l_primero(l); m != NULL && n >= 2; m = l_siguiente(m, l)) {
        viga_t *vi = (viga_t *)l_dato(m);
        if (!cv_punto_en_franja_viga(p, vi, modo)) {
            n--;
        } else if (v1 == NULL) {
            v1 = vi;
        } else if (v2 == NULL) {
            v2 = vi;
        }
    }
    l_destruir(l);
    if (n < 2) return FALSO;
    if (n >= 3) return CIERTO;
    const lista_t *trozos = ap_trozos(ap);
    trozo_viga_t *t1 = NULL, *t2 = NULL;
    int cuenta = 0;
    for (nodo_lista_t *m = l_primero(trozos); m != NULL; m = l_siguiente(m, trozos)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(m);
        if (t == NULL || (t->viga != v1 && t->viga != v2)) continue;
        if (t1 == NULL) t1 = t;
        t2 = t;
        cuenta++;
    }
    // A beam running through the support brings two pieces and one ending there brings one, so
    // three pieces mean that something meets a beam passing through.
    if (cuenta >= 3) return CIERTO;
    if (t1 == NULL || t2 == NULL || t1 == t2) return FALSO;
    apoyo_t *l1 = ap, *l2 = ap;
    trv_cruza(t1, &l1, NULL);
    trv_cruza(t2, &l2, NULL);
    const double ang = p_normaliza_angulo(p_angulo(ap_punto(ap), ap_punto(l2)) - p_angulo(ap_punto(ap), ap_punto(l1)));
    // The limits are 225° and 135°, that is, within 45° of a straight continuation. Pieces leaving
    // at 0° and 90° answer CIERTO at once; at 0° and 170° they are nearly in line, and p must lie
    // in both quadrilaterals.
    if (ang > 3.9269908169872414 || ang < 2.356194490192345) return CIERTO;
    punto_t *a1, *b1, *c1, *d1, *a2, *b2, *c2, *d2;
    cv_cuadrilatero(t1, ap, modo, &a1, &b1, &c1, &d1);
    cv_cuadrilatero(t2, ap, modo, &a2, &b2, &c2, &d2);
    BOOL r = cv_en_cuadrilatero(p, a1, b1, c1, d1) && cv_en_cuadrilatero(p, a2, b2, c2, d2);
    if (!r) {
        // The near ends are square to their own beams, so a bend leaves a wedge between them. The
        // pieces leave in roughly opposite directions, so the left edge of one is beside the right
        // edge of the other, hence a with b. Order matters: the last two calls use points moved by
        // the first two.
        cv_estira(&a1, c1, b2);
        cv_estira(&b1, d1, a2);
        cv_estira(&a2, c2, b1);
        cv_estira(&b2, d2, a1);
        r = cv_en_cuadrilatero(p, a1, b1, c1, d1) && cv_en_cuadrilatero(p, a2, b2, c2, d2);
    }
    for (punto_t *q : {a1, b1, c1, d1, a2, b2, c2, d2}) cv_suelta(q);
    return r;
}

/* ---------------------------------------------------------------- encounters with columns */

punto_t *cv_corte_pilar_cercano(const punto_t *p, const punto_t *q, const bigpilar_t *bp)
{
    ASERTO_PUNTERO(bp);
    if (p == NULL || q == NULL || bp == NULL) return NULL;
    lista_t *l = bp_contorno(p, q, 1, bp);
    punto_t *r = NULL;
    double mejor = DBL_MAX;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
        punto_t *x = (punto_t *)l_dato(n);
        const double d = p_dist2(p, x);
        // With equal distances the later point in the list wins. The choice still belongs to the
        // list, which is why a copy is answered.
        if (r == NULL || d <= mejor) {
            r = x;
            mejor = d;
        }
    }
    punto_t *res = r != NULL ? p_copia(r) : NULL;
    cv_libera_lista_puntos(l);
    return res;
}

static punto_t *cv_corte_eje_pilar(const punto_t *p, const punto_t *q, bigpilar_t *bp, BOOL cerca)
{
    return cerca ? cv_corte_pilar_cercano(p, q, bp) : vi_punto_en_pilar(p, q, bp);
}

punto_t *cv_encuentro_pilar_contorno(const punto_t *o, const punto_t *e, double anchoIzq, double anchoDer,
                                     bigpilar_t *bp, BOOL cerca, punto_t *ptsOrg, punto_t *ptsExt, BOOL calcular)
{
    ASERTO_PUNTERO(bp);
    if (o == NULL || e == NULL || bp == NULL) return NULL;
    punto_t *x = cv_corte_eje_pilar(o, e, bp, cerca);
    // A cut on the axis is the answer as it stands; cuts found on the edges further down have to
    // be brought back to the axis.
    if (x != NULL) return x;
    cv_anchos_no_nulos(&anchoIzq, &anchoDer);
    if (ptsOrg != NULL && ptsExt != NULL) {
        // With calcular FALSO the pairs must come in already filled, and any trimming done to them
        // is respected.
        if (calcular) cv_contorno_viga(o, e, anchoIzq, anchoDer, &ptsOrg[0], &ptsOrg[1], &ptsExt[0], &ptsExt[1]);
        x = cv_corte_eje_pilar(&ptsOrg[0], &ptsExt[0], bp, cerca);
        if (x == NULL) x = cv_corte_eje_pilar(&ptsOrg[1], &ptsExt[1], bp, cerca);
    }
    // Last attempt for the near face: a band whose half-width is derived from the distance between
    // column centre and axis. Callers who bring their own outline do not get it.
    if (x == NULL && cerca && calcular) {
        const double w = std::sqrt(std::fabs(r_distancia_normal(bp_centro(bp), o, e, P_RECTA)));
        punto_t po[2], pe[2];
        cv_contorno_viga(o, e, w, w, &po[0], &po[1], &pe[0], &pe[1]);
        x = cv_corte_pilar_cercano(&po[0], &pe[0], bp);
        if (x == NULL) x = cv_corte_pilar_cercano(&po[1], &pe[1], bp);
    }
    if (x != NULL) {
        punto_t *pie = p_pie_normal(x, o, e);
        cv_suelta(x);
        return pie;
    }
    // Without cerca a column that nothing cuts still gives a point, the foot of its centre on the
    // axis; with cerca the answer is NULL, meaning no encounter.
    if (!cerca) return p_pie_normal(bp_centro(bp), o, e);
    return NULL;
}

punto_t *cv_encuentro_pilar(const punto_t *o, const punto_t *e, double anchoIzq, double anchoDer, bigpilar_t *bp,
                            BOOL cerca)
{
    punto_t po[2], pe[2];
    return cv_encuentro_pilar_contorno(o, e, anchoIzq, anchoDer, bp, cerca, po, pe, CIERTO);
}

punto_t *cv_encuentro_pilar_medio(const punto_t *o, const punto_t *e, double anchoIzq, double anchoDer, bigpilar_t *bp)
{
    return cv_encuentro_pilar(o, e, anchoIzq, anchoDer, bp, FALSO);
}

punto_t *cv_apoyo_en_viga(const punto_t *p, const punto_t *q, viga_t *vi, const punto_t *r, const punto_t *s,
                          double anchoIzq, double anchoDer, uint16_t grupoIni, uint16_t grupoFin)
{
    ASERTO_PUNTERO(vi);
    if (p == NULL || q == NULL || vi == NULL || r == NULL || s == NULL) return NULL;
    {
        // The foot lies in the box of r-s (give or take the tolerance along
        // it): a point off that box by more than the wider side is too far,
        // and no foot need be made to say so.
        const double lx = std::fabs(s->x - r->x), ly = std::fabs(s->y - r->y);
        const double margen = std::fmax(std::fabs(anchoIzq), std::fabs(anchoDer)) + 0.01 + 2.0 * p_EPS * (lx + ly);
        const double fx = std::fmax(std::fmin(r->x, s->x) - p->x, p->x - std::fmax(r->x, s->x));
        const double fy = std::fmax(std::fmin(r->y, s->y) - p->y, p->y - std::fmax(r->y, s->y));
        if (fx > margen || fy > margen) return NULL;
    }
    punto_t *pie = p_pie_normal_segmento(p, r, s);
    if (pie == NULL) return NULL;
    const double d2 = p_dist2(p, pie);
    // The half-width of the side p is on sets the limit. With 0.2 on the left and 0.1 on the
    // right, a point 0.15 away is accepted on the left (0.0225 < 0.04) and refused on the right
    // (0.0225 > 0.01).
    const double w = p_lado_recta(p, r, s) ? anchoDer : anchoIzq;
    if (ES_MAYOR(d2 - w * w, 0.0)) {
        cv_suelta(pie);
        return NULL;
    }
    if (vi_tipo(vi) == VMURO_OBRA) {
        obra_t *obra = &vdefObra;
        const muro_t *muro = mur_busca_muro(vi_id_muro(vi), obra_muros(obra));
        if (muro != NULL) {
            uint16_t gpi = 0, gpf = 0;
            mur_grupos_y_plantas(muro, obra, &gpi, &gpf, NULL, NULL);
            // Off the axis, a wall is accepted when the group range covers all its groups: for a
            // wall in groups 1 to 3, the range 2 to 3 is refused because 2 > 1. A point on the
            // axis to within 1e-8 is exempt.
            if ((grupoIni > gpi || grupoFin < gpf) && std::sqrt(d2) > 1e-8) {
                cv_suelta(pie);
                return NULL;
            }
        }
    }
    // The beam's own line is preferred to the perpendicular foot; whichever of the two points is
    // not used is freed.
    punto_t *res = p_corte(p, q, 1, r, s, 0);
    if (res != NULL) cv_suelta(pie);
    else res = pie;
    // p and q must be the two ends of vi. The end away from p is then tested too: if it also falls
    // in the band of r-s, the beam lies along the support instead of resting on it, and no point
    // is given.
    BOOL lejanoEsOrigen;
    if (p_igual(p, vi_punto_origen(vi))) {
        ASERTO(p_igual(vi_punto_extremo(vi), q));
        lejanoEsOrigen = FALSO;
    } else {
        ASERTO(p_igual(vi_punto_extremo(vi), p));
        ASERTO(p_igual(vi_punto_origen(vi), q));
        lejanoEsOrigen = CIERTO;
    }
    if (cv_extremo_en_franja(vi, lejanoEsOrigen, r, s, anchoIzq, anchoDer)) {
        cv_suelta(res);
        return NULL;
    }
    return res;
}

BOOL cv_pilar_fuera_de_franja(const punto_t *ptsOrg, const punto_t *ptsExt, bigpilar_t *bp)
{
    ASERTO_PUNTERO(bp);
    if (bp == NULL || ptsOrg == NULL || ptsExt == NULL) return FALSO;
    const punto_t *c = bp_centro(bp);
    // A centre between the edges is enough to answer FALSO. Otherwise the column may still reach
    // into the band from one side, so both edges must miss it as well.
    if (p_lado_recta(c, &ptsOrg[0], &ptsExt[0]) != p_lado_recta(c, &ptsOrg[1], &ptsExt[1])) return FALSO;
    return !bp_cortado_por_recta(&ptsOrg[0], &ptsExt[0], 1, bp) && !bp_cortado_por_recta(&ptsOrg[1], &ptsExt[1], 1, bp)
               ? CIERTO
               : FALSO;
}

BOOL cv_viga_cruza_pilar(const punto_t *p, const punto_t *q, const punto_t *ptsOrg, const punto_t *ptsExt,
                         const punto_t *caja, bigpilar_t *bp)
{
    ASERTO_PUNTERO(bp);
    if (bp == NULL || p == NULL || q == NULL || ptsOrg == NULL || ptsExt == NULL) return FALSO;
    if (caja != NULL) {
        double xmin, xmax, ymin, ymax;
        bp_limites(&xmin, &xmax, &ymin, &ymax, bp);
        if (!p_cajas_se_solapan_xy(xmin, ymin, xmax, ymax, caja[0].x, caja[0].y, caja[1].x, caja[1].y)) return FALSO;
    }
    if (cv_pilar_fuera_de_franja(ptsOrg, ptsExt, bp)) return FALSO;
    lista_t *l = bp_contorno(p, q, 0, bp);
    const int32_t n = l_longitud(l);
    cv_libera_lista_puntos(l);
    // Two cuts mean that the axis enters and leaves the column. With fewer, the edges and then the
    // end sides decide.
    if (n == 2) return CIERTO;
    if (bp_cortado_por_recta(&ptsOrg[0], &ptsExt[0], 0, bp) || bp_cortado_por_recta(&ptsOrg[1], &ptsExt[1], 0, bp))
        return CIERTO;
    const punto_t *c = bp_centro(bp);
    // Neither edge touches the column at this point; with its centre between them, the end sides
    // are what remains to be cut.
    if (p_lado_recta(c, &ptsOrg[0], &ptsExt[0]) != p_lado_recta(c, &ptsOrg[1], &ptsExt[1]))
        return bp_cortado_por_recta(&ptsOrg[0], &ptsOrg[1], 0, bp) || bp_cortado_por_recta(&ptsExt[0], &ptsExt[1], 0, bp)
                   ? CIERTO
                   : FALSO;
    return FALSO;
}

bigpilar_t *cv_primer_pilar_cortado(const punto_t *p, const punto_t *q, const lista_t *pilares)
{
    // The first hit in list order is answered, which need not be the one nearest to p.
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        if (bp != NULL && bp_cortado_por_recta(p, q, 0, bp)) return bp;
    }
    return NULL;
}

apoyo_t *cv_pilar_de_viga_cruzado(const punto_t *o, const punto_t *e, const punto_t *ptsOrg, const punto_t *ptsExt,
                                  apoyo_t *ap1, apoyo_t *ap2)
{
    for (apoyo_t *ap : {ap1, ap2}) {
        if (ap != NULL && ap_tipo(ap) == APO_PILAR &&
            cv_viga_cruza_pilar(o, e, ptsOrg, ptsExt, NULL, (bigpilar_t *)ap_elemento(ap)))
            return ap;
    }
    return NULL;
}

static bigpilar_t *cv_pilar_de_apoyo(const apoyo_t *ap)
{
    return ap != NULL && ap_tipo(ap) == APO_PILAR ? (bigpilar_t *)ap_elemento(ap) : NULL;
}

BOOL cv_viga_cruza_otro_pilar(const viga_t *vi, const punto_t *o, const punto_t *e, const lista_t *pilares)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return FALSO;
    const punto_t *oo = o != NULL ? o : vi_punto_origen(vi);
    const punto_t *ee = e != NULL ? e : vi_punto_extremo(vi);
    apoyo_t *apOrg = vi_apoyo_origen(vi), *apExt = vi_apoyo_extremo(vi);
    // The columns that carry the beam at its own ends are left out of the search below, since it
    // is bound to touch them.
    const bigpilar_t *bp1 = cv_pilar_de_apoyo(apOrg), *bp2 = cv_pilar_de_apoyo(apExt);
    double izq = 0.0, der = 0.0;
    vi_anchos(vi, &izq, &der);
    punto_t po[2], pe[2];
    cv_contorno_viga(oo, ee, izq, der, &po[0], &po[1], &pe[0], &pe[1]);
    // Trimmed before the box and the tests, so that columns are compared with the cut ends. The
    // second call works with the origin pair as the first has left it.
    if (apOrg != NULL) cv_recorta_contorno_en_apoyo(po, pe, oo, apOrg, vi, NULL);
    if (apExt != NULL) cv_recorta_contorno_en_apoyo(pe, po, ee, apExt, vi, NULL);
    // In test mode, and when the beam is judged on its own axis, the stored corners are compared
    // with the computed ones. One that falls outside its computed edge should at least be on the
    // same line, and replaces the computed corner.
    if (def_nivel_prueba() != 0 && o == NULL && e == NULL) {
        uint16_t no = 0, ne = 0;
        vi_num_puntos(vi, &no, &ne, NULL, NULL);
        const punto_t *so = vi_puntos_org(vi), *se = vi_puntos_ext(vi);
        if (so != NULL && no >= 2) {
            for (int k = 0; k < 2; k++) {
                if (p_contenido(&so[k], &po[k], &pe[k])) continue;
                ASERTO_TEXTO(p_contenido_recta(&so[k], &po[k], &pe[k]),
                             k == 0 ? "p_contenido_recta(&(po[0]),&(o[0]),&(e[0]))"
                                    : "p_contenido_recta(&(po[1]),&(o[1]),&(e[1]))");
                po[k] = so[k];
            }
        }
        if (se != NULL && ne >= 2) {
            for (int k = 0; k < 2; k++) {
                if (p_contenido(&se[k], &po[k], &pe[k])) continue;
                ASERTO_TEXTO(p_contenido_recta(&se[k], &po[k], &pe[k]),
                             k == 0 ? "p_contenido_recta(&(pe[0]),&(o[0]),&(e[0]))"
                                    : "p_contenido_recta(&(pe[1]),&(o[1]),&(e[1]))");
                pe[k] = se[k];
            }
        }
    }
    // The limits start inverted so that the first corner sets all four of them.
    punto_t caja[2] = {{99999999.0, 99999999.0}, {-99999999.0, -99999999.0}};
    for (const punto_t *c : {&po[0], &po[1], &pe[0], &pe[1]}) {
        caja[0].x = std::fmin(caja[0].x, c->x);
        caja[0].y = std::fmin(caja[0].y, c->y);
        caja[1].x = std::fmax(caja[1].x, c->x);
        caja[1].y = std::fmax(caja[1].y, c->y);
    }
    std::vector<bigpilar_t *> cerca;
    // When the lookup can serve this list, just the columns it gives for the box are tested;
    // otherwise the whole list is walked with the same test and the same exclusions.
    if (ipl_pilares_cerca(pilares, caja[0].x, caja[0].y, caja[1].x, caja[1].y, cerca)) {
        for (bigpilar_t *bp : cerca)
            if (bp != NULL && bp != bp1 && bp != bp2 && cv_viga_cruza_pilar(oo, ee, po, pe, caja, bp)) return CIERTO;
        return FALSO;
    }
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        if (bp == NULL || bp == bp1 || bp == bp2) continue;
        if (cv_viga_cruza_pilar(oo, ee, po, pe, caja, bp)) return CIERTO;
    }
    return FALSO;
}

// The column candidate for one end of a beam being built (NULL: none).
static bigpilar_t *cv_pilar_candidato(BOOL enOrigen, apoyo_t *ap, apoyo_t *apOtro, int8_t tipo, viga_t *vigaApoyo,
                                      const punto_t *o, const punto_t *e, punto_t *po, punto_t *pe,
                                      BOOL *hayContorno, double izq, double der, planta_uni_t *pl)
{
    punto_t *extremo = enOrigen ? po : pe;
    punto_t *otro = enOrigen ? pe : po;
    if (tipo == APO_NADA) {
        // The corners are computed once and shared by the calls for both ends, trims included;
        // hayContorno carries that from one call to the next.
        if (!*hayContorno) cv_contorno_viga(o, e, izq, der, &po[0], &po[1], &pe[0], &pe[1]);
        *hayContorno = CIERTO;
        // For a free end the column must cut the end side, from left corner to right corner.
        bigpilar_t *bp = cv_primer_pilar_cortado(&extremo[0], &extremo[1], pl_pilares(pl));
        if (bp == NULL) return NULL;
        if (cv_pilar_fuera_de_franja(po, pe, bp)) return NULL;
        // The column already holding the other end is refused, or the beam would start and finish
        // on the same one.
        if (apOtro != NULL && ap_tipo(apOtro) == APO_PILAR && ap_elemento(apOtro) == bp) return NULL;
        return bp;
    }
    if (tipo != APO_VIGA || vigaApoyo == NULL) return NULL;
    apoyo_t *a1 = vi_apoyo_origen(vigaApoyo), *a2 = vi_apoyo_extremo(vigaApoyo);
    // An end resting on a beam can pass just to a column at one of that beam's own ends; if
    // neither end has one, there is no candidate.
    if ((a1 == NULL || ap_tipo(a1) != APO_PILAR) && (a2 == NULL || ap_tipo(a2) != APO_PILAR)) return NULL;
    if (!*hayContorno) cv_contorno_viga(o, e, izq, der, &po[0], &po[1], &pe[0], &pe[1]);
    *hayContorno = CIERTO;
    cv_recorta_contorno_en_apoyo(extremo, otro, enOrigen ? o : e, ap, NULL, vigaApoyo);
    apoyo_t *cruzado = cv_pilar_de_viga_cruzado(o, e, po, pe, a1, a2);
    if (cruzado == NULL || (apOtro != NULL && ap_igual_apoyo(cruzado, apOtro))) return NULL;
    return (bigpilar_t *)ap_elemento(cruzado);
}

void cv_apoyos_en_pilares(apoyo_t **apOrg, apoyo_t **apExt, const punto_t *o, const punto_t *e, int8_t *tipoOrg,
                          int8_t *tipoExt, viga_t *vigaOrg, viga_t *vigaExt, double anchoIzq, double anchoDer,
                          BOOL liberarOrg, BOOL liberarExt, BOOL probarOrg, planta_uni_t *pl)
{
    ASERTO_PUNTERO(apOrg);
    ASERTO_PUNTERO(apExt);
    if (apOrg == NULL || apExt == NULL || *apOrg == NULL || *apExt == NULL || tipoOrg == NULL || tipoExt == NULL)
        return;
    cv_anchos_no_nulos(&anchoIzq, &anchoDer);
    // Not const, because moving the origin onto a column changes it, and the end is then studied
    // with the new axis.
    punto_t oo = o != NULL ? *o : *ap_punto(*apOrg);
    const punto_t ee = e != NULL ? *e : *ap_punto(*apExt);
    punto_t po[2], pe[2];
    BOOL hayContorno = FALSO;
    if (probarOrg && ((*tipoOrg == APO_VIGA && vigaOrg != NULL) || *tipoOrg == APO_NADA)) {
        bigpilar_t *bp = cv_pilar_candidato(CIERTO, *apOrg, *apExt, *tipoOrg, vigaOrg, &oo, &ee, po, pe, &hayContorno,
                                            anchoIzq, anchoDer, pl);
        if (bp != NULL) {
            // The last argument keeps the corners as cv_pilar_candidato left them. With cerca
            // FALSO, a column that nothing cuts still gives the foot of its centre.
            punto_t *pt = cv_encuentro_pilar_contorno(&oo, &ee, anchoIzq, anchoDer, bp, FALSO, po, pe, FALSO);
            if (liberarOrg) ap_libera(*apOrg);
            *apOrg = ap_crea(APO_PILAR, pt, bp);
            oo = *ap_punto(*apOrg);
            *tipoOrg = APO_PILAR;
        }
    }
    if ((*tipoExt == APO_VIGA && vigaExt != NULL) || *tipoExt == APO_NADA) {
        bigpilar_t *bp = cv_pilar_candidato(FALSO, *apExt, *apOrg, *tipoExt, vigaExt, &oo, &ee, po, pe, &hayContorno,
                                            anchoIzq, anchoDer, pl);
        if (bp != NULL) {
            punto_t *pt = cv_encuentro_pilar_contorno(&oo, &ee, anchoIzq, anchoDer, bp, FALSO, po, pe, FALSO);
            if (liberarExt) ap_libera(*apExt);
            *apExt = ap_crea(APO_PILAR, pt, bp);
            *tipoExt = APO_PILAR;
        }
    }
}

/* ---------------------------------------------------------------- beams leaving a column */

BOOL cv_vigas_chocan_en_pilar(const punto_t *p1, const punto_t *q1, double a1, double b1, const punto_t *p2,
                              const punto_t *q2, double a2, double b2, bigpilar_t *bp, const punto_t *ptsOrg,
                              const punto_t *ptsExt)
{
    ASERTO_PUNTERO(bp);
    if (bp == NULL || p1 == NULL || q1 == NULL || p2 == NULL || q2 == NULL) return FALSO;
    cv_anchos_no_nulos(&a1, &b1);
    cv_anchos_no_nulos(&a2, &b2);
    punto_t *x = p_corte_segmentos(p1, q1, p2, q2);
    if (x == NULL) return FALSO;
    // p1 and p2 are the ends at the column. Axes crossing inside the column are the normal
    // encounter, and a crossing at a far end is a meeting there, so neither counts as a collision.
    const BOOL fuera = !bp_contiene_punto(x, bp) && !p_igual(x, q1) && !p_igual(x, q2);
    cv_suelta(x);
    if (!fuera) return FALSO;
    // Outlines of both beams from the column face outward.
    punto_t O[2][2], E[2][2];
    const punto_t *p[2] = {p1, p2}, *q[2] = {q1, q2};
    const double a[2] = {a1, a2}, b[2] = {b1, b2};
    const punto_t *centro = bp_centro(bp);
    for (int k = 0; k < 2; k++) {
        if (k == 0 && ptsOrg != NULL && ptsExt != NULL) {
            O[0][0] = ptsOrg[0];
            O[0][1] = ptsOrg[1];
            E[0][0] = ptsExt[0];
            E[0][1] = ptsExt[1];
        } else {
            cv_contorno_viga(p[k], q[k], a[k], b[k], &O[k][0], &O[k][1], &E[k][0], &E[k][1]);
        }
        punto_t *corte[2] = {NULL, NULL};
        for (int j = 0; j < 2; j++) {
            lista_t *l = bp_contorno(&O[k][j], &E[k][j], 1, bp);
            double mejor = DBL_MAX;
            for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
                const punto_t *c = (const punto_t *)l_dato(n);
                // Of the cuts of each edge the one nearest the far end is kept, which is where the
                // edge leaves the column.
                const double d = p_dist2(c, &E[k][j]);
                if (corte[j] == NULL || d < mejor) {
                    cv_suelta(corte[j]);
                    corte[j] = p_copia(c);
                    mejor = d;
                }
            }
            cv_libera_lista_puntos(l);
        }
        // Neither edge touches the column, so its centre decides for the whole function: on one
        // side of both edges the beam passes beside the column and the answer is CIERTO; between
        // them it is FALSO.
        if (corte[0] == NULL && corte[1] == NULL)
            return p_lado_recta(centro, &O[k][0], &E[k][0]) == p_lado_recta(centro, &O[k][1], &E[k][1]) ? CIERTO : FALSO;
        for (int j = 0; j < 2; j++) {
            // When one edge misses the column, its start is set square across from the cut of the
            // other edge.
            if (corte[j] == NULL) corte[j] = p_pie_normal(corte[1 - j], &O[k][j], &E[k][j]);
        }
        for (int j = 0; j < 2; j++) {
            if (corte[j] != NULL) O[k][j] = *corte[j];
            cv_suelta(corte[j]);
        }
    }
    for (int k = 0; k < 2; k++) {
        const int o = 1 - k;
        const double di = r_distancia_normal(p[k], &O[o][0], &E[o][0], P_RECTA);
        const double dd = r_distancia_normal(p[k], &O[o][1], &E[o][1], P_RECTA);
        // One edge of the other beam is picked by comparing its distances from p[k]. Both edges of
        // beam k must cross it, so that the full width goes over; a single corner touching is not
        // enough. The test is made both ways and one success is sufficient.
        const int j = di > dd ? 0 : 1;
        punto_t *c0 = p_corte_segmentos(&O[k][0], &E[k][0], &O[o][j], &E[o][j]);
        punto_t *c1 = p_corte_segmentos(&O[k][1], &E[k][1], &O[o][j], &E[o][j]);
        const BOOL ambos = c0 != NULL && c1 != NULL;
        cv_suelta(c0);
        cv_suelta(c1);
        if (ambos) return CIERTO;
    }
    return FALSO;
}

// vi2 taken from its end at bp outward, half-widths as seen that way.
static void cv_viga_desde_pilar(const viga_t *vi2, const bigpilar_t *bp, punto_t *p2, punto_t *q2, double *a2,
                                double *b2)
{
    double izq = 0.0, der = 0.0;
    vi_anchos(vi2, &izq, &der);
    // Turning the beam round exchanges its sides: with 0.1 on the left and 0.3 on the right, a
    // beam that ends at bp gives a2 = 0.3 and b2 = 0.1. A beam that does not end at bp is taken
    // from its origin without further checks.
    if (ap_es_pilar(vi_apoyo_extremo(vi2), bp)) {
        *p2 = *vi_punto_extremo(vi2);
        *q2 = *vi_punto_origen(vi2);
        *a2 = der;
        *b2 = izq;
    } else {
        *p2 = *vi_punto_origen(vi2);
        *q2 = *vi_punto_extremo(vi2);
        *a2 = izq;
        *b2 = der;
    }
}

BOOL cv_vigas_chocan(const punto_t *p, const punto_t *q, double anchoIzq, double anchoDer, const viga_t *vi2,
                     bigpilar_t *bp, const punto_t *ptsOrg, const punto_t *ptsExt)
{
    ASERTO_PUNTERO(vi2);
    if (vi2 == NULL) return FALSO;
    punto_t p2, q2;
    double a2, b2;
    cv_viga_desde_pilar(vi2, bp, &p2, &q2, &a2, &b2);
    return cv_vigas_chocan_en_pilar(p, q, anchoIzq, anchoDer, &p2, &q2, a2, b2, bp, ptsOrg, ptsExt);
}

BOOL cv_vigas_chocan_prolongadas(const punto_t *p, const punto_t *q, double anchoIzq, double anchoDer,
                                 const viga_t *vi2, bigpilar_t *bp)
{
    ASERTO_PUNTERO(vi2);
    if (vi2 == NULL || p == NULL || q == NULL) return FALSO;
    punto_t p2, q2;
    double a2, b2;
    cv_viga_desde_pilar(vi2, bp, &p2, &q2, &a2, &b2);
    // The far ends are pushed out by 100 beam lengths, so that crossings beyond the real ends
    // count: (0,0)-(3,0) becomes (0,0)-(303,0). No corners are passed on, as any at hand would be
    // those of the real length.
    const punto_t q1l{q->x + 100.0 * (q->x - p->x), q->y + 100.0 * (q->y - p->y)};
    const punto_t q2l{q2.x + 100.0 * (q2.x - p2.x), q2.y + 100.0 * (q2.y - p2.y)};
    return cv_vigas_chocan_en_pilar(p, &q1l, anchoIzq, anchoDer, &p2, &q2l, a2, b2, bp, NULL, NULL);
}

// The supports at the far ends of a beam's pieces, seen from bp.
static lista_t *cv_apoyos_lejanos(const viga_t *vi, const bigpilar_t *bp)
{
    lista_t *l = l_crear();
    // A beam divided into pieces gives the support at the outer end of each, intermediate ones
    // included. The list just refers to them, so callers destroy the list alone.
    const BOOL desdeOrg = ap_es_pilar(vi_apoyo_origen(vi), bp);
    for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
        const trozo_viga_t *t = vi_trozo_viga(i, vi);
        l_insertar_cola(desdeOrg ? t->apExt : t->apOrg, l);
    }
    return l;
}

BOOL cv_vigas_con_otro_apoyo_comun(const viga_t *vi1, const viga_t *vi2, const bigpilar_t *bp)
{
    ASERTO_PUNTERO(vi1);
    ASERTO_PUNTERO(vi2);
    if (vi1 == NULL || vi2 == NULL) return FALSO;
    // Both beams need an end at bp; otherwise nothing is compared.
    for (const viga_t *vi : {vi1, vi2})
        if (!ap_es_pilar(vi_apoyo_origen(vi), bp) && !ap_es_pilar(vi_apoyo_extremo(vi), bp)) return FALSO;
    lista_t *l1 = cv_apoyos_lejanos(vi1, bp), *l2 = cv_apoyos_lejanos(vi2, bp);
    BOOL r = FALSO;
    for (nodo_lista_t *n = l_primero(l1); n != NULL && !r; n = l_siguiente(n, l1))
        for (nodo_lista_t *m = l_primero(l2); m != NULL && !r; m = l_siguiente(m, l2))
            if (ap_mismo_apoyo((apoyo_t *)l_dato(n), (apoyo_t *)l_dato(m))) r = CIERTO;
    l_destruir(l1);
    l_destruir(l2);
    return r;
}

BOOL cv_encuentro_en_pilar(const punto_t *o, const punto_t *e, const viga_t *vi, apoyo_t *ap, BOOL desdeOrg,
                           const lista_t *lista)
{
    ASERTO_PUNTERO(ap);
    ASERTO_PUNTERO(vi);
    if (ap == NULL || vi == NULL || ap_super_tipo(ap) != APO_PILAR) return FALSO;
    const punto_t *oo = o != NULL ? o : vi_punto_origen(vi);
    const punto_t *ee = e != NULL ? e : vi_punto_extremo(vi);
    double izq = 0.0, der = 0.0;
    vi_anchos(vi, &izq, &der);
    // The beam is turned to leave from the support, and its half-widths change sides with it.
    const punto_t *p = desdeOrg ? oo : ee, *q = desdeOrg ? ee : oo;
    double a = desdeOrg ? izq : der, b = desdeOrg ? der : izq;
    cv_anchos_no_nulos(&a, &b);
    punto_t po[2], pe[2];
    cv_contorno_viga(p, q, a, b, &po[0], &po[1], &pe[0], &pe[1]);
    bigpilar_t *bp = (bigpilar_t *)ap_elemento(ap);
    // A beam whose band misses the column altogether is reported without looking at the others.
    if (cv_pilar_fuera_de_franja(po, pe, bp)) return CIERTO;
    lista_t *otras = ap_vigas_del_apoyo(ap, lista);
    BOOL r = FALSO;
    for (nodo_lista_t *n = l_primero(otras); n != NULL && !r; n = l_siguiente(n, otras)) {
        const viga_t *vi2 = (const viga_t *)l_dato(n);
        if (vi2 == vi) continue;
        // For beams that also share a far support the answer is turned round: r becomes CIERTO
        // when the prolonged beams do not collide. The pair is otherwise judged at its real
        // length, and the first CIERTO ends the walk.
        if (cv_vigas_con_otro_apoyo_comun(vi, vi2, bp)) r = !cv_vigas_chocan_prolongadas(p, q, a, b, vi2, bp);
        else r = cv_vigas_chocan(p, q, a, b, vi2, bp, po, pe);
    }
    l_destruir(otras);
    return r;
}

/* ---------------------------------------------------------------- wall beams */

// Near (at ap; a beam continuing through: its origin) and far points.
static void cv_extremos_desde_apoyo(const viga_t *vi, const apoyo_t *ap, BOOL continua, punto_t *cerca,
                                    punto_t *lejos)
{
    if (continua || !ap_mismo_apoyo(ap, vi_apoyo_extremo(vi))) {
        *cerca = *vi_punto_origen(vi);
        *lejos = *vi_punto_extremo(vi);
    } else {
        *cerca = *vi_punto_extremo(vi);
        *lejos = *vi_punto_origen(vi);
    }
}

// Answers a new point, the caller's to free, for the end of the wall beam at ap. The support's own
// point serves when viga is the main beam running through or there is no second wall beam; in the
// other cases the main beam and one other fix a reference. *pasante becomes CIERTO when another
// wall beam passes through the support.
punto_t *cv_extremo_muro_en_apoyo(apoyo_t *ap, viga_t *viga, obra_t *obra, BOOL *pasante)
{
    ASERTO(ap_tipo(ap) == APO_VIGA && vi_tipo(viga) == VMURO_OBRA);
    if (pasante != NULL) *pasante = FALSO;
    if (ap == NULL || viga == NULL) return NULL;
    if (!ap_mismo_apoyo(ap, vi_apoyo_origen(viga))) ASERTO(ap_mismo_apoyo(ap, vi_apoyo_extremo(viga)));
    BOOL hayVigaPrincipal = FALSO, esPasante = FALSO;
    viga_t *principal = ap_viga_principal(ap, CIERTO, VMURO_OBRA, &hayVigaPrincipal, &esPasante);
    if (esPasante) {
        ASERTO(hayVigaPrincipal);
        if (principal == viga) return p_copia(ap_punto(ap));
        if (pasante != NULL) *pasante = CIERTO;
    }
    lista_t *vigas = ap_vigas_tipo(ap, VMURO_OBRA);
    ASERTO(l_buscar(l_condicion_igual, viga, vigas));
    const int32_t num = l_longitud(vigas);
    if (num <= 1) {
        l_destruir(vigas);
        return p_copia(ap_punto(ap));
    }
    int32_t indVigaPrincipal = -1;
    viga_t *otraViMuro = NULL;
    int32_t i = 0;
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas), i++) {
        viga_t *vi = (viga_t *)l_dato(n);
        // Just the first wall beam other than the main one is compared with it, even where three
        // or more meet and viga is a later one.
        if (vi == principal) indVigaPrincipal = i;
        else if (otraViMuro == NULL) otraViMuro = vi;
    }
    l_destruir(vigas);
    ASERTO(indVigaPrincipal != -1 && otraViMuro != NULL);
    if (indVigaPrincipal == -1 || otraViMuro == NULL) return p_copia(ap_punto(ap));
    punto_t cp, lp, co, lo;
    cv_extremos_desde_apoyo(principal, ap, esPasante, &cp, &lp);
    cv_extremos_desde_apoyo(otraViMuro, ap, FALSO, &co, &lo);
    double c1 = 1.0, s1 = 0.0, c2 = 1.0, s2 = 0.0, lon = 0.0;
    mt_parametros_segmento(cp.x, cp.y, lp.x, lp.y, &lon, &c1, &s1, MODULO_FUENTE, __LINE__);
    mt_parametros_segmento(co.x, co.y, lo.x, lo.y, &lon, &c2, &s2, MODULO_FUENTE, __LINE__);
    const double c = c1 * c2 + s1 * s2;
    // c is the cosine between the two directions, and 0.0871557 is cos 85°, so this takes walls
    // within 5° of square, and just when the environment variable is set. The main wall runs to
    // the far face of the other, which stops at the near face of the main one.
    if (num == 2 && std::fabs(c) < 0.0871557 && plat_entorno("ENC_MUROS_PERP") != NULL) {
        if (viga == principal) return cv_corte_con_cara_viga(&cp, &lp, otraViMuro, FALSO, obra);
        return cv_corte_con_cara_viga(&co, &lo, principal, CIERTO, obra);
    }
    punto_t mo, me;
    vi_eje_muro(principal, obra, &mo, &me);
    punto_t *ref = NULL;
    // -0.9396926 is cos 160°. Walls within 20° of a straight continuation would cross at a poorly
    // defined point, so the support is projected on the main wall axis. Directions 0° and 170°
    // give -0.985 and take this branch; 0° and 120° give -0.5 and use the crossing of the axes.
    if (c < -0.9396926) {
        ref = p_pie_normal(ap_punto(ap), &mo, &me);
    } else {
        punto_t oo, oe;
        vi_eje_muro(otraViMuro, obra, &oo, &oe);
        ref = p_corte(&mo, &me, 1, &oo, &oe, 1);
        // Parallel wall axes: the support point's foot, as for collinear ones.
        if (ref == NULL) ref = p_pie_normal(ap_punto(ap), &mo, &me);
    }
    if (ref == NULL) return p_copia(ap_punto(ap));
    // The reference lies on a wall axis, which may be offset from the beam's, so it is projected
    // to keep the answer on the axis of viga.
    punto_t *res = p_pie_normal(ref, vi_punto_origen(viga), vi_punto_extremo(viga));
    cv_suelta(ref);
    return res;
}
