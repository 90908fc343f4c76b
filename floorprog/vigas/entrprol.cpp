// entrprol.cpp - support search at a point (see entrprol.h).
#define MODULO_FUENTE "entrprol (VIGAS)"

#include "entrprol.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "apoyo.h"
#include "bigpilar.h"
#include "contviga.h"
#include "encuentr.h"
#include "escalas.h"
#include "planta.h"
#include "recintos.h"
#include "trozovig.h"
#include "veassert.h"
#include "viga.h"
#include "vigageo.h"
#include "zonas.h"

// Finds which column or beam a picked point rests on, and moves that point onto the element found.
// The combined search asks the columns first and the beams after, so a column wins where both
// would match. Searches share one tolerance, fixed in metres or derived from screen pixels, and a
// mode number that selects how strict the match is and whether the first or the best beam is
// taken. Once a beam is known, other routines look for a support already on it or for the point
// where a line crosses its end section or axis. Points are edited in place, and returned points
// belong to the caller.
static double s_proxima = -1.0;

void ep_lee_entorno(void)
{
    // The default goes in first, so an absent or rejected variable leaves 0.09 in force.
    s_proxima = 0.09;
    const char *v = getenv("AP_PROXIMO");
    if (v == NULL) return;
    char *fin = NULL;
    const double d = strtod(v, &fin);
    // The whole text must be one finite number below 1: "0.05x" stops at the x and is rejected, as
    // are "inf" and "1".
    if (fin == v || *fin != '\0' || !std::isfinite(d) || d >= 1.0) {
        aviso_interno("AP_PROXIMO \"%s\": se usa 0.09", FALSO, v);
        return;
    }
    s_proxima = d;
}

double ep_distancia_proxima(void)
{
    // A negative value marks the setting as not read yet, so the first call reads the environment
    // by itself.
    if (s_proxima < 0) ep_lee_entorno();
    return s_proxima;
}

// Negative means no fixed tolerance. Zero is a valid fixed value and does not fall back to pixels.
static double s_tolerancia_fija = -1.0;

// Passing a negative number gives the search back its pixel tolerance.
void ep_fija_tolerancia_busqueda(double metros) { s_tolerancia_fija = metros; }

double ep_tolerancia_busqueda(void)
{
    if (s_tolerancia_fija >= 0) return s_tolerancia_fija;
    // Converted on each call rather than stored, so the tolerance in metres follows the current
    // drawing scale.
    return esc_PixelsAMetros(d_TAMPANT() == 2 ? 15 : 7);
}

// The comparison is strict: with a tolerance of 0 even two identical points are not near.
BOOL ep_puntos_cercanos(const punto_t *p, const punto_t *q, double tolerancia)
{
    return p_dist2(p, q) < tolerancia * tolerancia;
}

/* ---------------------------------------------------------------- columns */

bigpilar_t *ep_busca_pilar(punto_t *p, lista_t *pilares, const punto_t *otro, BOOL centro, int modo, double semiIzq,
                           double semiDer)
{
    // The first column in list order that matches is returned, not the nearest. Modes 4 and 5
    // accept a point by containment with a 0.00005 margin; mode 6 uses plain containment; the
    // other modes also accept a point outside the outline if it is within the tolerance of the
    // centre.
    const double tol = ep_tolerancia_busqueda();
    const BOOL exacto = modo == 4 || modo == 5;
    for (nodo_lista_t *n = pilares != NULL ? l_primero(pilares) : NULL; n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        const BOOL dentro = exacto ? bp_contiene_punto_eps(p, bp, 0.00005) : bp_contiene_punto(p, bp);
        const BOOL porCentro = !exacto && modo != 6 && p_dist2(bp_centro(bp), p) <= tol * tol;
        if (!dentro && !porCentro) continue;
        // The distance is squared, so 0.09 means 0.3 m from the centre. With centro set, a point
        // inside a large column but farther out than that is not centred and takes the otro branch
        // instead.
        if (centro && (porCentro || p_dist2(bp_centro(bp), p) <= 0.09)) {
            p_asigna_punto(p, bp_centro(bp));
        } else if (otro != NULL) {
            if (exacto) ASERTO(semiIzq == 0 && semiDer == 0);
            punto_t *q = vi_punto_en_pilar(p, otro, bp);
            // Without a point from the column geometry p keeps its place, but the column is still
            // the answer.
            if (q != NULL) {
                p_asigna_punto(p, q);
                p_libera(q);
            }
        }
        return bp;
    }
    return NULL;
}

/* ---------------------------------------------------------------- beams */

// Where a free beam end, prolonged along the axis, meets the line p-otro.
static punto_t *prolongacion(viga_t *vi, BOOL enOrigen, const punto_t *p, const punto_t *otro)
{
    const punto_t *libre = enOrigen ? vi_punto_origen(vi) : vi_punto_extremo(vi);
    const punto_t *resto = enOrigen ? vi_punto_extremo(vi) : vi_punto_origen(vi);
    if (p_igual(p, otro) || p_igual(libre, resto)) return NULL;
    punto_t *x = enc2_corte(resto, libre, 1, p, otro, 1);
    // The position runs from 0 at the fixed end to 1 at the free one. On a 4 m beam a crossing at
    // 5 m gives 1.25 and is kept; one at 3 m gives 0.75 and is dropped, because it does not
    // lengthen the beam.
    if (x != NULL && p_posicion_relativa_al_segmento(x, resto, libre) < 1.0) {
        p_libera(x);
        x = NULL;
    }
    return x;
}

static BOOL en_contorno_nuevo(const punto_t *pt, const punto_t *p, const punto_t *otro, double izq, double der)
{
    punto_t o[2], e[2];
    cv_contorno_viga(p, otro, izq, der, &o[0], &o[1], &e[0], &e[1]);
    // The strip test alone is not enough: the foot of pt must also fall between p and otro.
    return cv_punto_en_franja(pt, o, e) && p_normal_corta(pt, p, otro);
}

punto_t *ep_extremo_viga_en_linea(const punto_t *p, const punto_t *otro, double semiIzq, double semiDer, viga_t *vi,
                                  int modo)
{
    if (p == NULL || otro == NULL || vi == NULL || p_igual(p, otro)) return NULL;
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    BOOL enOrigen;
    // The origin has precedence; the end is considered only when the origin has no foot on p-otro.
    if (p_normal_corta(o, p, otro)) enOrigen = CIERTO;
    else if (p_normal_corta(e, p, otro)) enOrigen = FALSO;
    else return NULL;
    const punto_t *c = enOrigen ? o : e;
    if (modo == 2 && !p_contenido_recta(c, p, otro)) return NULL;
    const punto_t *pts = enOrigen ? vi->puntos_org : vi->puntos_ext;
    const uint16_t np = enOrigen ? vi->num_puntos_org : vi->num_puntos_ext;
    BOOL vale;
    // With a stored outline, either side start or their midpoint inside the new beam is enough, so
    // a wide end that is only partly covered still counts. The point returned is nevertheless the
    // axis end, as a copy the caller frees.
    if (pts != NULL && np >= 2) {
        punto_t m{(pts[0].x + pts[1].x) / 2, (pts[0].y + pts[1].y) / 2};
        vale = en_contorno_nuevo(&pts[0], p, otro, semiIzq, semiDer) ||
               en_contorno_nuevo(&pts[1], p, otro, semiIzq, semiDer) || en_contorno_nuevo(&m, p, otro, semiIzq, semiDer);
    } else {
        vale = en_contorno_nuevo(c, p, otro, semiIzq, semiDer);
    }
    return vale ? p_copia(c) : NULL;
}

// Whether vi cannot answer the search at p.  Every answer starts from a
// point on the axis (the foot on it, an end, or, with a free end lengthened
// towards the line, the crossing beyond that end) no farther from p than
// the widest side, the tolerance or the end distance the search accepts.
// So vi cannot answer when p is farther than that from the axis box or,
// for a beam that may be lengthened, from the axis line.
// The test for one margin: the farther the margin, the fewer beams it
// rejects.
static BOOL lejos_con_margen(const punto_t *p, const punto_t *o, const punto_t *e, BOOL alargable, double margen)
{
    const double ax = e->x - o->x, ay = e->y - o->y;
    if (alargable) {
        // The cross product is the distance to the axis line times the axis length, so comparing
        // squares avoids a root and a division. Axis (0,0)-(4,0), p (10,0.5), margin 0.3: cruz is
        // 2, and 4 > 0.09 * 16 = 1.44, so p is far.
        const double cruz = ax * (p->y - o->y) - ay * (p->x - o->x);
        return cruz * cruz > margen * margen * (ax * ax + ay * ay);
    }
    return p->x < std::fmin(o->x, e->x) - margen || p->x > std::fmax(o->x, e->x) + margen ||
           p->y < std::fmin(o->y, e->y) - margen || p->y > std::fmax(o->y, e->y) + margen;
}

// A beam far off even with the bound of its widths (no wall geometry
// worked out) is far off with its widths; the others take the exact ones.
static BOOL lejos_de_viga(const punto_t *p, const punto_t *otro, const viga_t *vi, int modo, double tol)
{
    // This must admit at least the cases in which ep_busca_viga calls prolongacion; otherwise a
    // beam that could be lengthened to the line would be discarded by its box.
    const BOOL alargable = otro != NULL && modo != 3 &&
                           (ap_tipo(vi_apoyo_origen(vi)) == APO_NADA || ap_tipo(vi_apoyo_extremo(vi)) == APO_NADA);
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    const double ax = e->x - o->x, ay = e->y - o->y;
    // A zero-length axis gives no line to measure from, so such a beam is left to the full search.
    if (alargable && std::fabs(ax) < p_EPS && std::fabs(ay) < p_EPS) return FALSO;   // o and e the same point
    const double minimo = std::fmax(tol, 0.0005);
    const double cota = vi_cota_anchos(vi);
    if (std::isfinite(cota) && lejos_con_margen(p, o, e, alargable, std::fmax(cota, minimo) + 0.01)) return CIERTO;
    double izq = 0, der = 0;
    vi_anchos(vi, &izq, &der);
    // The extra 0.01 covers the slack added to the squared reach in ep_busca_viga: sqrt(0.00005)
    // is about 0.0071, the most it can add to a half width.
    const double margen = std::fmax(std::fmax(std::fabs(izq), std::fabs(der)), minimo) + 0.01;
    return lejos_con_margen(p, o, e, alargable, margen);
}

// Modes 1, 2 and 3 return the first beam accepted; the others go through the whole list and keep
// the best. When a beam is found p is moved to its point; otherwise p is unchanged and the result
// is NULL, with tipo still APO_VIGA, so callers must look at the pointer first.
viga_t *ep_busca_viga(punto_t *p, const punto_t *otro, lista_t *vigas, double semiIzq, double semiDer,
                      const punto_t *s1, const punto_t *s2, int8_t *tipo, int modo, int16_t g1, int16_t g2)
{
    (void)g1;
    (void)g2;
    int8_t t = APO_VIGA;
    if (tipo != NULL) *tipo = APO_VIGA;
    const double tol = ep_tolerancia_busqueda();
    // Mode 5 is mode 4 without slack. The slack has to be chosen before the next line folds 5 into
    // 4.
    double tolModo = modo == 5 ? 0.0 : modo == 6 ? 0.00000001 : 0.00005;
    if (modo == 5) modo = 4;
    if (modo == 4) ASERTO(semiIzq + semiDer == 0);
    ASERTO(!(modo == 0 && otro != NULL));
    // A new beam without width gets a strip one tolerance wide in total, so outline tests have
    // something to hit. Mode 4 keeps its zero width.
    if (semiIzq + semiDer == 0 && modo != 4) semiIzq = semiDer = tol / 2;
    viga_t *mejor = NULL;
    punto_t pm{0, 0};
    int8_t tm = APO_VIGA;
    double dm = 0;
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi == NULL || vi->num_trozos_viga == 0 || vi_tipo(vi) == BABACO) continue;
        const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
        if (lejos_de_viga(p, otro, vi, modo, tol)) continue;
        punto_t *pie = p_pie_normal_segmento(p, o, e);
        BOOL prolongado = FALSO;
        apoyo_t *libre = NULL;
        // Lengthening is tried only when p has no foot on the axis itself, first from a free
        // origin and then from a free end; libre remembers which support was lengthened.
        if (pie == NULL && otro != NULL && modo != 3) {
            if (ap_tipo(vi_apoyo_origen(vi)) == APO_NADA && (pie = prolongacion(vi, CIERTO, p, otro)) != NULL)
                libre = vi_apoyo_origen(vi);
            else if (ap_tipo(vi_apoyo_extremo(vi)) == APO_NADA && (pie = prolongacion(vi, FALSO, p, otro)) != NULL)
                libre = vi_apoyo_extremo(vi);
            prolongado = pie != NULL;
        }
        // Just past an end there is no foot on the segment, so mode 0 accepts the end itself
        // within the tolerance.
        if (pie == NULL && modo == 0) {
            if (p_dist2(o, p) <= tol * tol) pie = p_copia(o);
            else if (p_dist2(e, p) <= tol * tol) pie = p_copia(e);
        }
        if (pie == NULL) continue;
        double d2 = p_dist2(p, pie);
        const double s = vi_semiancho_lado(p, vi);
        double a;
        // Mode 6 wants p on the axis: with a = 0 the slack alone allows a distance of 0.0001.
        if (modo == 6) a = 0;
        else if (vi_ancho(vi) == 0) a = modo == 4 ? 0.0005 : (tol > 0.0005 ? tol : 0.0005);
        else a = s;
        // With a half width of 0.15 the limit is 0.0225 + 0.00005, a reach of about 0.1502. A foot
        // equal to otro is refused too, since the new segment would have no length.
        if (a * a + tolModo < d2 || (otro != NULL && p_igual(otro, pie))) {
            p_libera(pie);
            continue;
        }
        // Mode 4 ranks beams by how close p is to the side line rather than to the axis. This must
        // follow the reach test, which needs the plain squared distance.
        if (modo == 4) d2 = fabs(a * a - d2);
        int8_t tv = APO_VIGA;
        if (otro != NULL && !p_igual(p, pie)) {
            punto_t *x = NULL;
            if (s1 == NULL || s2 == NULL) {
                x = enc2_corte(p, otro, 1, o, e, 0);
                // A crossing farther from p than both beam ends is no use as the support point.
                if (x != NULL && p_dist2(p, x) > p_dist2(p, o) && p_dist2(p, x) > p_dist2(p, e)) {
                    p_libera(x);
                    x = NULL;
                }
                // A lengthened wall beam that the line does not cross within its axis is supported
                // at its free end, not at the lengthened point.
                if (x == NULL && prolongado && vi_tipo(vi) == VMURO_OBRA) x = p_copia(ap_punto(libre));
            } else {
                x = enc2_corte(s1, s2, 0, o, e, 0);
                // The crossing is dropped when it lies more than about 1.064 half widths from p:
                // for s = 0.15, beyond about 0.16.
                if (x != NULL && (modo == 4 || modo == 6) && s > 0 && s * s < 0.883036 * p_dist2(x, p)) {
                    p_libera(x);
                    x = NULL;
                }
                if (x != NULL && modo == 4) {
                    BOOL enPilar = FALSO;
                    for (apoyo_t *ap : {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)})
                        enPilar = enPilar || (ap_tipo(ap) == APO_PILAR && p_igual(x, ap_punto(ap)));
                    // In mode 4 a crossing that falls on a column at either end of the beam rules
                    // out the whole beam, so both points are released before going on.
                    if (enPilar) {
                        p_libera(x);
                        p_libera(pie);
                        continue;
                    }
                }
            }
            if (x != NULL) {
                p_libera(pie);
                pie = x;
            } else if (modo == 3 || modo == 4 || (modo == 6 && !prolongado)) {
                // The foot stays as the answer; in mode 4 the type APO_VIGA_D1 tells the caller
                // that the line did not cross the axis.
                if (modo == 4) tv = APO_VIGA_D1;
            } else if (!prolongado) {
                p_libera(pie);
                // This may give NULL, which drops the beam at the test further down.
                pie = ep_extremo_viga_en_linea(p, otro, semiIzq, semiDer, vi, modo);
            }
        }
        if (pie != NULL && modo == 2 && otro != NULL && p_igual(p, pie)) {
            punto_t *x = ep_extremo_viga_en_linea(p, otro, semiIzq, semiDer, vi, 2);
            if (x != NULL) {
                p_libera(pie);
                pie = x;
            }
        }
        if (pie == NULL) continue;
        if (modo == 1 || modo == 2 || modo == 3) {
            p_asigna_punto(p, pie);
            p_libera(pie);
            if (tipo != NULL) *tipo = tv;
            return vi;
        }
        // d2 still measures the first foot, not the crossing that may have replaced it. On equal
        // distances the earlier beam in the list stays. The point is kept by value because pie is
        // released at once.
        if (mejor == NULL || d2 < dm) {
            mejor = vi;
            dm = d2;
            pm = *pie;
            tm = tv;
        }
        p_libera(pie);
    }
    if (mejor != NULL) {
        if (modo == 6) ASERTO(p_igual(&pm, p));
        p_asigna_punto(p, &pm);
        t = tm;
    }
    if (tipo != NULL) *tipo = t;
    return mejor;
}

// The result is a bigpilar_t when tipo is APO_PILAR and a viga_t otherwise, so tipo is needed to
// cast it. With nothing found it is NULL and tipo is APO_NADA.
void *ep_busca_elemento(punto_t *p, const punto_t *otro, int8_t *tipo, planta_uni_t *planta, BOOL centro,
                        double semiIzq, double semiDer, const punto_t *s1, const punto_t *s2, int modo, int16_t g1,
                        int16_t g2)
{
    bigpilar_t *bp = ep_busca_pilar(p, pl_pilares(planta), otro, centro, modo, semiIzq, semiDer);
    if (bp != NULL) {
        if (tipo != NULL) *tipo = APO_PILAR;
        return bp;
    }
    int8_t t = APO_NADA;
    viga_t *vi = ep_busca_viga(p, otro, pl_vigas(planta), semiIzq, semiDer, s1, s2, &t, modo, g1, g2);
    if (tipo != NULL) *tipo = vi != NULL ? t : APO_NADA;
    return vi;
}

/* ---------------------------------------------------------------- supports on a beam */

apoyo_t *ep_apoyo_existente(punto_t *p, viga_t *vi, double tolerancia, BOOL cruce, BOOL extremos)
{
    // On success p is released here and must not be used again; on NULL the caller still owns it.
    if (p == NULL || vi == NULL || vi->num_trozos_viga == 0) return NULL;
    const double r2 = tolerancia * tolerancia + (tolerancia >= 0.05 ? 0.0000000025 : 0.0);
    apoyo_t *elegido = NULL;
    for (apoyo_t *ap : {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)}) {
        if (elegido != NULL) break;
        // A column at an end is accepted only with extremos set. The origin is tried first and
        // wins if both ends are in reach.
        if (p_dist2(p, ap_punto(ap)) <= r2 && (extremos || ap_tipo(ap) != APO_PILAR)) elegido = ap;
    }
    if (elegido == NULL) {
        apoyo_t *cerca = NULL;
        double dm = 0;
        auto mira = [&](apoyo_t *ap) {
            if (ap_tipo(ap) != APO_VIGA) return;
            const double d = p_dist2(p, ap_punto(ap));
            if (cerca == NULL || d < dm) {
                cerca = ap;
                dm = d;
            }
        };
        mira(vi_apoyo_origen(vi));
        // The origin plus the end of each piece visits the supports along the beam without
        // repeating the joints.
        for (uint16_t i = 0; i < vi->num_trozos_viga; i++) mira(trv_extremo(vi->trozos_viga[i]));
        if (cerca != NULL) {
            const double d = sqrt(dm);
            if (d < 0.00005) {
                elegido = cerca;
            } else if (cruce) {
                const lista_t *l = ap_trozos(cerca);
                for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL && elegido == NULL;
                     n = l_siguiente(n, l)) {
                    viga_t *w = trv_viga((trozo_viga_t *)l_dato(n));
                    if (w == NULL || w == vi) continue;
                    // With cruce set, p also matches when it falls within the half width of
                    // another beam that has a piece at that support, on p's side of that beam.
                    if (d <= vi_semiancho_lado(p, w) + 0.00005) elegido = cerca;
                }
            }
        }
    }
    if (elegido != NULL) p_libera(p);
    return elegido;
}

punto_t *ep_corte_seccion_apoyo(const punto_t *s1, const punto_t *s2, apoyo_t *ap, double c, double s, double semiIzq,
                                double semiDer)
{
    const punto_t *q = ap_punto(ap);
    // a and b are the left and right edges of the beam at the support. For angle 0, support (2,0)
    // and half widths 0.15 they are (2,0.15) and (2,-0.15). Without width they coincide and there
    // is no section to cut.
    punto_t a{q->x - s * semiIzq, q->y + c * semiIzq}, b{q->x + s * semiDer, q->y - c * semiDer};
    if (p_igual(&a, &b)) return NULL;
    return enc2_corte(s1, s2, 0, &a, &b, 0);
}

punto_t *ep_punto_desplazado(viga_t *vi, const punto_t *pinchado, const punto_t *otro, punto_t *pApoyo, int8_t *tipo)
{
    if (vi == NULL || pinchado == NULL || otro == NULL || pApoyo == NULL) return NULL;
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    const double w = vi_ancho(vi);
    // The caller must pass a support point no farther from the axis than the full width of the
    // beam.
    ASERTO(r_distancia_punto_segmento(pApoyo, o, e) <= w + 0.00005);
    double izq = 0, der = 0;
    vi_anchos(vi, &izq, &der);
    const double a = vi_angulo(vi), c = cos(a), s = sin(a);
    punto_t *cortes[2] = {NULL, NULL};
    apoyo_t *aps[2] = {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)};
    for (int i = 0; i < 2; i++) cortes[i] = ep_corte_seccion_apoyo(pinchado, otro, aps[i], c, s, izq, der);
    ASERTO(cortes[0] == NULL || cortes[1] == NULL);
    punto_t *r = NULL;
    for (int i = 0; i < 2 && r == NULL; i++) {
        if (cortes[i] == NULL) continue;
        // Cutting the section of a free end moves pApoyo to that end and returns the cut. If the
        // end has a support the result is NULL, and the axis is not tried.
        if (ap_tipo(aps[i]) == APO_NADA) {
            r = p_copia(cortes[i]);
            p_asigna_punto(pApoyo, ap_punto(aps[i]));
            if (tipo != NULL) *tipo = APO_VIGA_D1;
        }
        for (punto_t *&x : cortes)
            if (x != NULL) {
                p_libera(x);
                x = NULL;
            }
        return r;
    }
    // Reached when neither end section is cut: the line through the picked points is crossed with
    // the axis between its ends, and pApoyo stays as it was.
    r = enc2_corte(o, e, 0, pinchado, otro, 1);
    if (r != NULL && tipo != NULL) *tipo = APO_VIGA;
    return r;
}
