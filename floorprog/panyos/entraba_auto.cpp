// entraba_auto.cpp - automatic drop panels around columns and along shear
// walls (see entraba.h).
//
// Size: for each of the four directions of the waffle (angle + k 90
// degrees) the nearest neighbouring column or shear-wall beam within a
// cone of +-20 degrees gives the clear distance; a sixth of it, kept
// between 2.5 h and 5 h (h the waffle's depth), is how far the drop panel
// reaches beyond the element's outline.  A direction without neighbour
// gets 2.5 h.  The rectangle is fitted outward to the ribs and cut in.
//
// Departures, faults mended:
//   - an oblique wall beam of zero length makes no chain of rectangles and
//     the other beams of the wall go on (it failed a check and divided by
//     its length);
//   - a column of a shear wall whose beam does not end on columns at both
//     ends gets the single-column drop panel instead of failing a check;
//   - the End key during the all-columns command keeps what was made, and
//     the ribs of the touched waffles are regenerated and the row of new
//     identifiers freed on that path too.
#include "entraba.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "abacos.h"
#include "apoyo.h"
#include "bidir.h"
#include "bigpilar.h"
#include "cadena.h"
#include "dibplant.h"
#include "pantuni.h"
#include "panyo.h"
#include "planta.h"
#include "plat_entrada.h"
#include "poligon.h"
#include "pvt.h"
#include "recintos.h"
#include "trozovig.h"
#include "veassert.h"
#include "velknomb.h"
#include "viga.h"
#include "vigageo.h"

#define MODULO_FUENTE "entraba (PANYOS)"

static const double TOL = 0.00005;
static const double CONO = (double)0.34906584f;     // 20 degrees, single precision
static const double RAYO = 10000.0;
static const double SEXTO = (double)(1.0f / 6.0f);
static const double ALINEADO = 0.03490658503988659;  // 2 degrees

// NULL except while eab_abacos_planta runs, which is how eab_registra_id_nuevo tells whether there
// is a command to report to. The slots hold record identifiers cast to pointers, so nothing they
// hold may be dereferenced or freed.
array_t *s_ids_abacos_nuevos = NULL;

static bool en_lista(const void *dato, const lista_t *l)
{
    return l != NULL && l_buscar(l_condicion_igual, (void *)dato, l) != NULL;
}

// The End key is down: the all-columns command stops.
static bool tecla_fin(void) { return plat_tecla_estado(PLAT_VK_END) < 0; }

// Looks id up in the row and appends id_nuevo when it is found, so a later split of id_nuevo is
// recognised in turn. An identifier that is not in the row belongs to an older record and is
// ignored. The return right after the append matters because the loop bound is read again on each
// turn and the row has just grown.
void eab_registra_id_nuevo(int id, int id_nuevo)
{
    if (s_ids_abacos_nuevos == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(s_ids_abacos_nuevos); i++)
        if ((int)(intptr_t)arr_GetPuntero(s_ids_abacos_nuevos, i) == id) {
            arr_AnyadirPuntero(s_ids_abacos_nuevos, (void *)(intptr_t)id_nuevo);
            return;
        }
}

/* ---------------------------------------------------------------- boxes in the waffle axes */

namespace {

// Box along the waffle axes. It starts inverted (minimum at DBL_MAX, maximum at -DBL_MAX), so the
// first point added sets all four limits; a box without points stays inverted and must not be used
// for sizes.
struct caja_t {
    double umin = DBL_MAX, umax = -DBL_MAX, vmin = DBL_MAX, vmax = -DBL_MAX;
    void anyade(double x, double y, double seno, double coseno)
    {
        const double u = x * coseno + y * seno, v = -x * seno + y * coseno;
        umin = std::fmin(umin, u), umax = std::fmax(umax, u);
        vmin = std::fmin(vmin, v), vmax = std::fmax(vmax, v);
    }
    // The inverse of the rotation in anyade. With the waffle at 90 degrees (seno 1, coseno 0) the
    // plan point (3, 2) has u = 2, v = -3, and plano(2, -3) gives back (3, 2).
    punto_t plano(double u, double v, double seno, double coseno) const
    {
        return {u * coseno - v * seno, u * seno + v * coseno};
    }
};

}   // namespace

static caja_t caja_pilar(bigpilar_t *bp, double seno, double coseno)
{
    caja_t c;
    const poligono_t *pg = bp_poligono(bp);
    // Polygon vertices are numbered from 1 to pg_caras, not from 0. A column without a polygon is
    // boxed from its centre and radius instead.
    if (pg != NULL && pg_caras(pg) > 0) {
        for (int32_t i = 1; i <= pg_caras(pg); i++) c.anyade(pg_vertice(i, pg)->x, pg_vertice(i, pg)->y, seno, coseno);
    } else {
        const punto_t *o = bp_centro(bp);
        const double r = bp_radio(bp);
        c.anyade(o->x - r, o->y - r, seno, coseno);
        c.anyade(o->x + r, o->y + r, seno, coseno);
    }
    return c;
}

// Boxes the beam's band: both axis ends shifted half the width to each side along the unit normal
// (nx, ny). For an axis from (0, 0) to (4, 0) and width 0.30 the normal is (0, 1), and in a waffle
// at angle 0 the box is u 0 to 4, v -0.15 to 0.15. An axis no longer than TOL takes a zero normal,
// which avoids the division and leaves just the axis points.
static caja_t caja_viga(viga_t *vi, double seno, double coseno)
{
    caja_t c;
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    const double L = p_modulo2(o, e);
    const double semi = vi_ancho(vi) / 2;
    const double nx = L > TOL ? -(e->y - o->y) / L : 0, ny = L > TOL ? (e->x - o->x) / L : 0;
    for (const punto_t *p : {o, e})
        for (int s : {-1, 1}) c.anyade(p->x + s * semi * nx, p->y + s * semi * ny, seno, coseno);
    return c;
}

/* ---------------------------------------------------------------- neighbours */

static double proyeccion(const punto_t *a, const punto_t *b, double dx, double dy)
{
    // (dx, dy) must be a unit vector for the dot product to be a length. The sign is dropped, so
    // the result is the same when the caller passes the direction reversed.
    return std::fabs((b->x - a->x) * dx + (b->y - a->y) * dy);
}

// Two rays of 10000 m from p at +-20 degrees of the direction, against the
// beam's axis; the projection of the hit on the direction, improved by the
// line through p along the direction.  DBL_MAX when no ray hits.
static double distancia_viga_pantalla(const punto_t *p, viga_t *vi, double dx, double dy)
{
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    double mejor = DBL_MAX;
    // The first ray that meets the axis settles the starting value; the ray at -20 degrees is
    // tried when the one at +20 misses.
    for (double giro : {CONO, -CONO}) {
        const double c = std::cos(giro), s = std::sin(giro);
        const punto_t q = {p->x + RAYO * (dx * c - dy * s), p->y + RAYO * (dx * s + dy * c)};
        punto_t *x = p_corte(p, &q, 0, o, e, 0);
        if (x == NULL) continue;
        mejor = proyeccion(p, x, dx, dy);
        p_libera(x);
        break;
    }
    // The straight line along the direction just improves on a hit: a beam missed by both rays is
    // given up here, before that line is tried.
    if (mejor == DBL_MAX) return mejor;
    const punto_t q = {p->x + dx, p->y + dy};
    punto_t *x = p_corte(p, &q, 1, o, e, 1);
    if (x != NULL) {
        const double d = proyeccion(p, x, dx, dy);
        if (d < mejor) mejor = d;
        p_libera(x);
    }
    return mejor;
}

// The shear wall a wall beam belongs to: the wall index of a column at one
// of its ends (0 none).
static uint16_t pantalla_de_viga(viga_t *vi)
{
    // The origin support is looked at before the extreme one, and an end that is no column, or a
    // column outside any wall, passes the question on to the other end.
    for (apoyo_t *ap : {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)})
        if (ap_tipo(ap) == APO_PILAR) {
            bigpilar_t *bp = (bigpilar_t *)ap_elemento(ap);
            if (bp != NULL && bp_es_de_pantalla(bp)) return bp_ind_pantalla(bp);
        }
    return 0;
}

// Distance along theta from the centre of the column, or from the midpoint of the wall beam when
// pilar is NULL, to the nearest neighbouring column or wall beam. It is measured from the centre,
// so the caller still has to take off the element's own half size. DBL_MAX means that nothing was
// found in that direction.
static double distancia_vecino(bigpilar_t *pilar, viga_t *viga, lista_t *pilares, lista_t *vigas, double theta)
{
    ASERTO_TEXTO(pilar != NULL || (viga != NULL && vi_tipo(viga) == VPIL_PANTALLA),
                 "viPant != NULL && vi_tipo(viPant) == VPIL_PANTALLA");
    punto_t inicio;
    if (pilar != NULL) {
        inicio = *bp_centro(pilar);
    } else if (viga != NULL) {
        inicio = {(vi_punto_origen(viga)->x + vi_punto_extremo(viga)->x) / 2,
                  (vi_punto_origen(viga)->y + vi_punto_extremo(viga)->y) / 2};
    } else {
        return DBL_MAX;
    }
    const double dx = std::cos(theta), dy = std::sin(theta);
    const uint16_t muro = pilar != NULL ? (bp_es_de_pantalla(pilar) ? bp_ind_pantalla(pilar) : 0) : pantalla_de_viga(viga);
    double mejor = DBL_MAX;
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *k = (bigpilar_t *)l_dato(n);
        if (k == pilar) continue;
        // For a wall beam the columns of its own wall are no neighbours, since the wall runs
        // through them. When the element is a column this test does not apply, and the other
        // columns of its wall do count.
        if (pilar == NULL && muro != 0 && bp_es_de_pantalla(k) && bp_ind_pantalla(k) == muro) continue;
        const punto_t *c = bp_centro(k);
        // The difference of angles is brought into (-180, 180] degrees before the cone test,
        // because theta can pass 360 while atan2 stays within 180. With the waffle at 0 and k = 3,
        // theta is 270; a column straight below gives -90 - 270 = -360, which becomes 0 and falls
        // inside the cone.
        double alfa = std::atan2(c->y - inicio.y, c->x - inicio.x) - theta;
        while (alfa <= -M_PI) alfa += 2 * M_PI;
        while (alfa > M_PI) alfa -= 2 * M_PI;
        double d = DBL_MAX;
        // A column outside the cone of a wall beam's midpoint may still face another stretch of
        // that beam, so the rays are then cast backwards from the column. For a beam from (0, 0)
        // to (10, 0) and a column at (9, 3), looking up, the midpoint sees the column 53 degrees
        // off, yet a ray back from the column meets the axis and the distance is 3.
        if (alfa > -CONO && alfa <= CONO) d = proyeccion(&inicio, c, dx, dy);
        else if (pilar == NULL) d = distancia_viga_pantalla(c, viga, -dx, -dy);
        if (d < mejor) mejor = d;
    }
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *b = (viga_t *)l_dato(n);
        if (b == viga || vi_tipo(b) != VPIL_PANTALLA || vi_num_trozos_viga(b) == 0) continue;
        const uint16_t suyo = pantalla_de_viga(b);
        // Beams of the element's own wall: a column skips them all, while a wall beam skips those
        // that share a support with it. A beam of the same wall without a common support, such as
        // the opposite side of a U-shaped core, still limits the extent.
        if (muro != 0 && suyo == muro) {
            if (pilar != NULL) continue;
            if (vi_apoyo_comun(viga, b, NULL, NULL) != NULL) continue;
        }
        const double d = distancia_viga_pantalla(&inicio, b, dx, dy);
        if (d < mejor) mejor = d;
    }
    return mejor;
}

/* ---------------------------------------------------------------- extents and corners */

static void punto_referencia(planta_uni_t *planta)
{
    // Computed once and then kept, so that later columns are judged against the same centre. On a
    // floor without columns it stays NULL, eab_cuadrante answers 0 and the fitting starts from the
    // diagonal of corners 0 and 2.
    if (m_punto_referencia_abacos != NULL) return;
    lista_t *pilares = pl_pilares(planta);
    if (l_vacia(pilares)) return;
    double x0 = DBL_MAX, x1 = -DBL_MAX, y0 = DBL_MAX, y1 = -DBL_MAX;
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        const punto_t *c = bp_centro((bigpilar_t *)l_dato(n));
        x0 = std::fmin(x0, c->x), x1 = std::fmax(x1, c->x), y0 = std::fmin(y0, c->y), y1 = std::fmax(y1, c->y);
    }
    // The centre of the box, not the mean of the columns: centres at x = 0, 1 and 10 give 5.
    m_punto_referencia_abacos = p_crea((x0 + x1) / 2, (y0 + y1) / 2);
}

// Also the place where the reference point comes into being, so it has to run before eab_cuadrante
// is asked for the quadrant of the column. Both the single-column and the wall paths keep that
// order.
void eab_vuelos_abaco(bigpilar_t *pilar, viga_t *viga_pantalla, lista_t *pilares, lista_t *vigas, double angulo,
                      double seno, double coseno, double canto, double vuelos[4], planta_uni_t *planta)
{
    punto_referencia(planta);
    const caja_t c = pilar != NULL ? caja_pilar(pilar, seno, coseno) : caja_viga(viga_pantalla, seno, coseno);
    const punto_t lo = c.plano(c.umin, c.vmin, seno, coseno), hi = c.plano(c.umax, c.vmax, seno, coseno);
    const double hx = std::fabs(hi.x - lo.x) / 2, hy = std::fabs(hi.y - lo.y) / 2;
    for (int k = 0; k < 4; k++) {
        double d = distancia_vecino(pilar, viga_pantalla, pilares, vigas, angulo + k * M_PI / 2);
        // A stand-off distance chosen so that the sixth taken below comes to 2.5 canto. Taking off
        // the half size leaves it slightly under, and the lower limit then brings it to exactly
        // 2.5 canto.
        if (d == DBL_MAX) d = 2.5 * canto / SEXTO;
        double e = (d - (k % 2 == 0 ? hx : hy)) * SEXTO;
        // For a waffle at angle 0 with canto 0.30 the limits are 0.75 and 1.50. A square column of
        // 0.40 with a neighbour at 6 m gets (6 - 0.2) / 6 = 0.97; at 3 m the 0.47 is raised to
        // 0.75, and at 12 m the 1.97 is cut to 1.50.
        if (e < 2.5 * canto) e = 2.5 * canto;
        if (e > 5 * canto) e = 5 * canto;
        vuelos[k] = e;
    }
}

void eab_esquinas_abaco(bigpilar_t *pilar, viga_t *viga_pantalla, lista_t *pilares, lista_t *vigas, double angulo,
                        double seno, double coseno, double canto, punto_t *org, punto_t *ext, planta_uni_t *planta)
{
    ASERTO(org && ext);
    if (!(org && ext)) return;
    double E[4];
    eab_vuelos_abaco(pilar, viga_pantalla, pilares, vigas, angulo, seno, coseno, canto, E, planta);
    // The extents are added outside the element's box: E[2] and E[3] lower the minimum corner,
    // E[0] and E[1] raise the maximum one. A box from -0.2 to 0.2 both ways with four extents of
    // 0.75 gives corners (-0.95, -0.95) and (0.95, 0.95) in the waffle axes.
    const caja_t c = pilar != NULL ? caja_pilar(pilar, seno, coseno) : caja_viga(viga_pantalla, seno, coseno);
    *org = c.plano(c.umin - E[2], c.vmin - E[3], seno, coseno);
    *ext = c.plano(c.umax + E[0], c.vmax + E[1], seno, coseno);
}

/* ---------------------------------------------------------------- waffles around a column */

// Whether segment a-b meets the column's outline.
static bool segmento_toca_pilar(const punto_t *a, const punto_t *b, bigpilar_t *bp)
{
    if (bp_poligono(bp) != NULL) {
        lista_t *c = pg_cortes(a, b, 0, bp_poligono(bp));
        const bool toca = c != NULL && !l_vacia(c);
        if (c != NULL) r_libera(c);
        return toca;
    }
    // A round column is touched when the foot of the normal from its centre to the segment lies no
    // farther than the radius. No foot counts as not touching.
    punto_t *pie = p_pie_normal_segmento(bp_centro(bp), a, b);
    const bool toca = pie != NULL && p_modulo2(pie, bp_centro(bp)) <= bp_radio(bp);
    if (pie != NULL) p_libera(pie);
    return toca;
}

// Works in two stages: first the panels on both sides of the beams that end on the column, then,
// if these give none, the panel that contains the point. The caller owns the list returned, but
// not the panels in it.
lista_t *eab_panyos_alrededor_pilar(bigpilar_t *pilar, lista_t *vigas, lista_t *panyos, const punto_t *p,
                                    BOOL con_otros, BOOL todos_los_trozos)
{
    lista_t *r = l_crear();
    auto vale = [&](panyo_t *pa) {
        return pa != NULL && (pa_reticular(pa) || (con_otros && (pa_abaco(pa) || pa_losa(pa))));
    };
    // The point p counts when there is no column; with one, its centre replaces p below.
    punto_t punto = p != NULL ? *p : punto_t{0, 0};
    if (pilar != NULL) {
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            const uint16_t nt = vi_num_trozos_viga(vi);
            if (nt == 0) continue;
            const bool enOrg = ap_tipo(vi_apoyo_origen(vi)) == APO_PILAR && ap_elemento(vi_apoyo_origen(vi)) == pilar;
            const bool enExt = ap_tipo(vi_apoyo_extremo(vi)) == APO_PILAR && ap_elemento(vi_apoyo_extremo(vi)) == pilar;
            if (!enOrg && !enExt) continue;
            for (uint16_t k = 0; k < nt; k++) {
                // Pieces run from the origin of the beam to its extreme, so the piece at the
                // column is number 0 when the beam starts there and nt - 1 when it ends there. A
                // beam of a single piece meets both conditions.
                if (!todos_los_trozos && !((enOrg && k == 0) || (enExt && k + 1 == nt))) continue;
                trozo_viga_t *t = vi_trozo_viga(k, vi);
                for (panyo_t *pa : {t->panyo1, t->panyo2})
                    if (vale(pa) && !en_lista(pa, r)) l_insertar_cola(pa, r);
            }
        }
        punto = *bp_centro(pilar);
    }
    // Reached by a column with no beams, or whose beams border no panel of the wanted kinds. The
    // search stops at the first panel found, so this stage adds at most one.
    if (l_vacia(r)) {
        for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
            panyo_t *pa = (panyo_t *)l_dato(n);
            if (!vale(pa) || pa_punto_dentro(&punto, pa) == 0) continue;
            if (pa_abaco(pa) && !con_otros) {
                // A drop panel gives its waffle when its outline meets the column.
                bool toca = false;
                lista_t *c = pa_contorno_exterior(pa);
                for (nodo_lista_t *m = l_primero(c); m != NULL && pilar != NULL && !toca; m = l_siguiente(m, c)) {
                    nodo_lista_t *s = l_siguiente(m, c) != NULL ? l_siguiente(m, c) : l_primero(c);
                    toca = segmento_toca_pilar((punto_t *)l_dato(m), (punto_t *)l_dato(s), pilar);
                }
                if (!toca) continue;
                pa = pa_reticular_del_abaco(pa);
                if (pa == NULL) continue;
            }
            l_insertar_cola(pa, r);
            break;
        }
    }
    return r;
}

// Appends to trabajo the waffles other than those in it that the fitted
// rectangle overlaps.
static void reticulares_bajo_rectangulo(punto_t *const rect[4], lista_t *trabajo, planta_uni_t *planta)
{
    // A closed outline made of copies, because r_libera at the end frees the points with the list
    // and the rectangle's own corners are still needed by the caller.
    lista_t *rec = l_crear();
    for (int k = 0; k < 4; k++) l_insertar_cola(p_copia(rect[k]), rec);
    for (nodo_lista_t *n = l_primero(pl_panyos(planta)); n != NULL; n = l_siguiente(n, pl_panyos(planta))) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        // New waffles go to the tail of trabajo while the caller is walking that same list, so its
        // loop reaches them later and gives each one its own part of the drop panel. The
        // membership test keeps a waffle from being queued twice.
        if (!pa_reticular(pa) || en_lista(pa, trabajo)) continue;
        lista_t *c = pa_contorno_exterior(pa);
        if (c != NULL && l_longitud(c) >= 3 && r_se_solapan(rec, c)) l_insertar_cola(pa, trabajo);
    }
    r_libera(rec);
}

static void libera_rect(punto_t *r[4])
{
    for (int k = 0; k < 4; k++) p_libera(r[k]);
}

/* ---------------------------------------------------------------- one column */

void eab_abaco_pilar(bigpilar_t *pilar, panyo_t *reticular, array_t *ids, planta_uni_t *planta)
{
    ASERTO_PUNTERO(pilar);
    ASERTO_PUNTERO(planta);
    if (pilar == NULL || planta == NULL) return;
    // A FALSO from eab_abacos_pantalla guarantees that it made nothing, so the column can go on
    // below as a single one without getting two drop panels.
    if (bp_es_de_pantalla(pilar) && getenv("ABPANT") == NULL && eab_abacos_pantalla(pilar, reticular, ids, planta))
        return;
    lista_t *trabajo = l_crear();
    if (reticular != NULL) l_insertar_cola(reticular, trabajo);
    else {
        lista_t *l = eab_panyos_alrededor_pilar(pilar, pl_vigas(planta), pl_panyos(planta), NULL, FALSO, FALSO);
        l_concatenar(trabajo, l);
    }
    arm_base_t arm;
    armbasbi_inicia(&arm);
    // The list grows inside the loop through reticulares_bajo_rectangulo, so the next node must be
    // read after the body has run, not saved beforehand.
    for (nodo_lista_t *n = l_primero(trabajo); n != NULL; n = l_siguiente(n, trabajo)) {
        panyo_t *W = (panyo_t *)l_dato(n);
        // An earlier turn may have deleted this waffle or turned it into a drop panel. The test
        // against the floor's list comes first because the pointer may no longer be valid for
        // pa_reticular.
        if (!en_lista(W, pl_panyos(planta)) || !pa_reticular(W)) continue;
        // Holds back the ribs during the all-columns command, where eab_abacos_planta makes them
        // at the end. It is cleared after the loop, so each column leaves it at 0.
        if (ids != NULL) m_regenerando_abacos = 1;
        punto_t org = {0, 0}, ext = {0, 0};
        const double seno = pa_seno(W), coseno = pa_coseno(W);
        eab_esquinas_abaco(pilar, NULL, pl_pilares(planta), pl_vigas(planta), pa_angulo(W), seno, coseno,
                           pa_canto(NULL, W), &org, &ext, planta);
        // Corners 1 and 3 start as placeholders and are filled from 0 and 2; the fitting requires
        // four existing points and changes them in place.
        punto_t *rect[4] = {p_copia(&org), p_crea(0, 0), p_copia(&ext), p_crea(0, 0)};
        eab_completa_rectangulo(rect[0], rect[2], coseno, seno, rect[1], rect[3]);
        eab_ajusta_abaco_a_nervios(rect, W, seno, coseno, 1, eab_cuadrante(bp_centro(pilar)));
        // Done after the fitting, because the corners have moved outward to the ribs and the
        // rectangle may now reach a waffle that the original one did not.
        reticulares_bajo_rectangulo(rect, trabajo, planta);
        eab_genera_abaco(rect, W, trabajo, pilar, bp_centro(pilar), 0, seno, coseno, &arm, 0, ids, planta, NULL);
        libera_rect(rect);
    }
    m_regenerando_abacos = 0;
    l_destruir(trabajo);
}

/* ---------------------------------------------------------------- shear walls */

static double reduce_90(double a)
{
    while (a < 0) a += M_PI / 2;
    while (a >= M_PI / 2 - TOL) a -= M_PI / 2;
    // Directions a quarter turn apart become equal: 135 degrees gives 45 and 180 gives 0. An angle
    // within TOL of 90 comes out near 0, at worst a hair below it, so rounding cannot separate two
    // directions that match.
    return a;
}

// Creates the drop panel of one rectangle of a wall in W (the work list
// grows with the waffles it overlaps); the waffle to go on with.
static panyo_t *abaco_de_rectangulo(punto_t *rect[4], const punto_t *centro, panyo_t *W, lista_t *trabajo,
                                    array_t *ids, planta_uni_t *planta)
{
    arm_base_t arm;
    armbasbi_inicia(&arm);
    // Read before the cut, which may split or convert W.
    const double seno = pa_seno(W), coseno = pa_coseno(W);
    eab_completa_rectangulo(rect[0], rect[2], coseno, seno, rect[1], rect[3]);
    eab_ajusta_abaco_a_nervios(rect, W, seno, coseno, 1, eab_cuadrante(centro));
    reticulares_bajo_rectangulo(rect, trabajo, planta);
    panyo_t *r = eab_genera_abaco(rect, W, trabajo, NULL, centro, 0, seno, coseno, &arm, 0, ids, planta, NULL);
    // When no waffle comes back, W is returned unchanged even though the cut may have removed it
    // from the floor. The caller must look it up in the floor's list before using it again.
    return r != NULL && pa_reticular(r) ? r : W;
}

BOOL eab_abacos_pantalla(bigpilar_t *pilar, panyo_t *reticular, array_t *ids, planta_uni_t *planta)
{
    ASERTO_TEXTO(bp_es_de_pantalla(pilar), "bp_es_de_pantalla(bp)");
    int32_t i = 0;
    pantalla_uni_t *paun = paun_pantalla_de_pilar(pilar, planta, &i);
    int16_t nvigas = 0;
    viga_t **vigas = paun != NULL ? paun_vigas(paun, &nvigas) : NULL;
    if (vigas == NULL || nvigas == 0) return FALSO;
    // Oblique wall beams need columns at both ends: without them the
    // column gets the drop panel of a single column.
    for (int16_t b = 0; b < nvigas; b++) {
        viga_t *B = vigas[b];
        if (B == NULL || vi_num_trozos_viga(B) == 0) continue;
        // All beams are checked before the first one is worked on; a refusal halfway would leave
        // drop panels behind and break the promise that FALSO means nothing was made. The casts of
        // both supports to columns further down also rest on this check.
        if (ap_tipo(vi_apoyo_origen(B)) != APO_PILAR || ap_tipo(vi_apoyo_extremo(B)) != APO_PILAR) return FALSO;
    }
    for (int16_t b = 0; b < nvigas; b++) {
        viga_t *B = vigas[b];
        if (B == NULL || vi_num_trozos_viga(B) == 0) continue;
        lista_t *trabajo = l_crear();
        if (reticular != NULL) l_insertar_cola(reticular, trabajo);
        for (uint16_t k = 0; reticular == NULL && k < vi_num_trozos_viga(B); k++) {
            trozo_viga_t *t = vi_trozo_viga(k, B);
            for (panyo_t *pa : {t->panyo1, t->panyo2})
                if (pa != NULL && pa_reticular(pa) && !en_lista(pa, trabajo)) l_insertar_cola(pa, trabajo);
        }
        const punto_t *o = vi_punto_origen(B), *e = vi_punto_extremo(B);
        const double beta = reduce_90(std::atan2(e->y - o->y, e->x - o->x));
        for (nodo_lista_t *n = l_primero(trabajo); n != NULL; n = l_siguiente(n, trabajo)) {
            panyo_t *W = (panyo_t *)l_dato(n);
            if (!en_lista(W, pl_panyos(planta)) || !pa_reticular(W)) continue;
            if (ids != NULL) m_regenerando_abacos = 1;
            const double seno = pa_seno(W), coseno = pa_coseno(W), canto = pa_canto(NULL, W);
            double delta = std::fabs(reduce_90(pa_angulo(W)) - beta);
            while (delta >= 1.6057029118347832) delta -= M_PI / 2;
            // The beam is aligned when it runs within 2 degrees of either waffle axis, hence the
            // two ends of the range. A waffle at 1 degree and a beam at 89.5 differ by 88.5, above
            // the 88 of the upper limit, and count as aligned.
            const bool alineada = delta < ALINEADO || delta > 1.53588974175501;
            const double dx = e->x - o->x, dy = e->y - o->y, L = std::hypot(dx, dy);
            // An aligned beam gets one rectangle around its whole length. An oblique one is
            // covered by a chain of small rectangles whose centres follow the wall, since a single
            // one along the waffle axes would be far wider than the wall.
            if (alineada) {
                punto_t org, ext;
                eab_esquinas_abaco(NULL, B, pl_pilares(planta), pl_vigas(planta), pa_angulo(W), seno, coseno, canto,
                                   &org, &ext, planta);
                punto_t *rect[4] = {p_copia(&org), p_crea(0, 0), p_copia(&ext), p_crea(0, 0)};
                const punto_t centro = {(o->x + e->x) / 2, (o->y + e->y) / 2};
                W = abaco_de_rectangulo(rect, &centro, W, trabajo, ids, planta);
                libera_rect(rect);
                continue;
            }
            if (!(L > TOL)) continue;   // a wall beam of no length makes no chain
            bigpilar_t *pO = (bigpilar_t *)ap_elemento(vi_apoyo_origen(B));
            bigpilar_t *pE = (bigpilar_t *)ap_elemento(vi_apoyo_extremo(B));
            double EO[4], EE[4];
            eab_vuelos_abaco(pO, NULL, pl_pilares(planta), pl_vigas(planta), pa_angulo(W), seno, coseno, canto, EO, planta);
            eab_vuelos_abaco(pE, NULL, pl_pilares(planta), pl_vigas(planta), pa_angulo(W), seno, coseno, canto, EE, planta);
            const double pu = dx * coseno + dy * seno, pv = -dx * seno + dy * coseno;
            // The chain advances along the waffle axis on which the beam is longer. Near 45
            // degrees, where both components agree within TOL, v is taken, so rounding does not
            // decide.
            const bool en_v = std::fabs(pu) <= std::fabs(pv) + TOL;
            const double principal = en_v ? pv : pu;
            // Number of rectangles between the two end ones, for steps of at most 0.5 m along the
            // main axis. With 3 m it is ceil(6 - 0.00005) - 1 = 5, seven rectangles in all; TOL
            // keeps a length a hair over 3 m from adding another. Short walls still get one in the
            // middle.
            int n_pasos = (int)std::ceil(std::fabs(principal) / 0.5 - TOL) - 1;
            if (n_pasos < 2) n_pasos = 1;
            const double sx = dx / (n_pasos + 1), sy = dy / (n_pasos + 1);
            // Half length of a link along the main axis, longer the more oblique the wall: 0.2 for
            // a wall nearly along the axis, 0.2 / 0.707 = 0.28 at 45 degrees. It is limited to
            // half the wall.
            double w = 0.2 / std::fabs(principal / L);
            if (w > L / 2) w = L / 2;
            const punto_t *c0 = bp_centro(pO);
            const double semi = vi_ancho(B) / 2;
            for (int k = 0; k <= n_pasos + 1; k++) {
                double E[4];
                const punto_t centro = {c0->x + k * sx, c0->y + k * sy};
                // The end rectangles keep the full extents of their own column except on the side
                // that faces the wall, which is cut to w because the chain continues there. For a
                // wall running towards +u that is side 0 at the origin and side 2 at the far end.
                if (k == 0 || k == n_pasos + 1) {
                    for (int j = 0; j < 4; j++) E[j] = k == 0 ? EO[j] : EE[j];
                    if (!en_v) E[((pu > 0 && k == 0) || (pu < 0 && k == n_pasos + 1)) ? 0 : 2] = w;
                    else E[((pv > 0 && k == 0) || (pv < 0 && k == n_pasos + 1)) ? 1 : 3] = w;
                } else {
                    // Weight of the origin column, falling from 1 to 0 along the chain. With five
                    // inner rectangles, k = 2 gives t = 1 - 2/6, so the extents are two thirds of
                    // EO and one third of EE.
                    const double t = 1.0 - (double)k / (n_pasos + 1);
                    for (int j = 0; j < 4; j++) E[j] = (1 - t) * EE[j] + t * EO[j];
                    if (!en_v) {
                        E[0] = E[2] = w;
                        E[1] = std::fmax(E[1], 0.25 * dy / L);
                        E[3] = std::fmax(E[3], 0.25 * dy / L);
                    } else {
                        E[1] = E[3] = w;
                        E[0] = std::fmax(E[0], 0.25 * dx / L);
                        E[2] = std::fmax(E[2], 0.25 * dx / L);
                    }
                }
                // The band of the wall across the main axis, then the extents.
                const double cu = centro.x * coseno + centro.y * seno, cv = -centro.x * seno + centro.y * coseno;
                // The half width of the wall is added across the main axis alone; along it the
                // link is measured from its centre point.
                const double u0 = cu - (en_v ? semi : 0), u1 = cu + (en_v ? semi : 0);
                const double v0 = cv - (en_v ? 0 : semi), v1 = cv + (en_v ? 0 : semi);
                const double a0 = u0 - E[2], b0 = v0 - E[3], a1 = u1 + E[0], b1 = v1 + E[1];
                punto_t *rect[4] = {p_crea(a0 * coseno - b0 * seno, a0 * seno + b0 * coseno), p_crea(0, 0),
                                    p_crea(a1 * coseno - b1 * seno, a1 * seno + b1 * coseno), p_crea(0, 0)};
                // Each cut leaves a smaller waffle, and the next link has to be cut from that
                // remainder, so W is replaced on every turn.
                W = abaco_de_rectangulo(rect, &centro, W, trabajo, ids, planta);
                libera_rect(rect);
                // With the waffle gone the rest of the chain has nothing to cut here. Other
                // waffles queued in trabajo still get the whole chain on their own turn.
                if (!en_lista(W, pl_panyos(planta))) break;
            }
        }
        m_regenerando_abacos = 0;
        l_destruir(trabajo);
    }
    // Means that the wall was dealt with, not that a drop panel exists: a wall with no waffle
    // beside it also ends here, and its column is not tried as a single one.
    return CIERTO;
}

/* ---------------------------------------------------------------- every column of the floor */

void eab_abacos_planta(planta_uni_t *planta)
{
    ASERTO_PUNTERO(planta);
    if (planta == NULL) return;
    s_ids_abacos_nuevos = arr_CrearPunteros();
    // A copy, so the walk does not depend on the floor's own list while the panels are being made.
    lista_t *pilares = l_copiar(pl_pilares(planta));
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        eab_abaco_pilar((bigpilar_t *)l_dato(n), NULL, s_ids_abacos_nuevos, planta);
        if (tecla_fin()) break;
    }
    l_destruir(pilares);
    // The identifiers are turned into panels while the row still exists; afterwards the global
    // goes back to NULL so that later splits of records are not taken for part of this command.
    // Stopping with the End key passes through here as well.
    lista_t *abacos = ab_panyos_de_abacos(s_ids_abacos_nuevos, planta);
    arr_DestruirSiExiste(s_ids_abacos_nuevos);
    s_ids_abacos_nuevos = NULL;
    // The ribs of the waffles beside the new drop panels, once each.
    lista_t *vecinos = l_crear();
    for (nodo_lista_t *n = l_primero(abacos); n != NULL; n = l_siguiente(n, abacos)) {
        panyo_t *ab = (panyo_t *)l_dato(n);
        if (!en_lista(ab, pl_panyos(planta))) continue;
        for (uint16_t k = 0; k < pa_num_trozos_viga(ab); k++) {
            trozo_viga_t *t = pa_trozos_viga(ab)[k];
            // Beams of type BABACO are the contour of a drop panel, so the panel on their other
            // side is the neighbour whose ribs must be made again.
            if (trv_viga(t) == NULL || vi_tipo(trv_viga(t)) != BABACO) continue;
            for (panyo_t *pa : {t->panyo1, t->panyo2})
                if (pa != NULL && pa != ab && !en_lista(pa, vecinos)) l_insertar_cola(pa, vecinos);
        }
    }
    for (nodo_lista_t *n = l_primero(vecinos); n != NULL; n = l_siguiente(n, vecinos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (!pa_reticular(pa) || !en_lista(pa, pl_panyos(planta))) continue;
        dp_dibuja_panyo(pa);
        // m_regenerando_abacos is 0 again by now, so the joists are really generated. The old ones
        // are deleted first, or the waffle would keep both sets. Doing this once per waffle here
        // spares a regeneration for each column that touches it.
        pa_rehace_recs(pa, planta);
        pa_borra_viguetas(pa);
        pvt_obten_viguetas(pa, planta);
        dp_dibuja_panyo(pa);
    }
    l_destruir(vecinos);
    l_destruir(abacos);
    pa_lista_trozos_viga(NULL);
}
