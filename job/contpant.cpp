// contpant.cpp - shear-wall plan contours: corner and end pieces at every
// base point, joined along the leg faces into closed rings.
#define MODULO_FUENTE "contpant (ENTPIL2)"

#include "contpant.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "geoobra.h"
#include "obra.h"
#include "obragrup.h"
#include "veassert.h"
#include "velkspy.h"

// Largest difference in x or in y, in metres, between two piece ends held to be the same. Joins
// are chosen by point numbers; this tolerance only confirms them in assertions.
#define TOL_UNION 1e-6

// One leg as seen from the base point being worked on. Left and right are already turned to that
// view, so a leg stored from A to B with 200 mm left and 100 mm right has izq 100 and der 200 when
// seen from B. es_origen keeps the stored direction, needed to name the faces again.
typedef struct {
    uint16_t lejano;
    uint16_t izq, der;   // mm, as seen from the point towards the far point
    // Half the leg is enough because each point builds its piece only up to the middle; the piece
    // of the far point supplies the other half.
    double hx, hy;       // half-vector to the far point
    uint16_t lado;
    BOOL es_origen;
} vecino_t;

// Turns a point of the wall type by the angle whose cosine and sine are c and s, then moves it to
// x0, y0. The order matters: the rotation is about the type's own origin.
static void coloca(const cota_segs_t *sb, cota_ref_t ref, double x0, double y0, double c, double s, double *x,
                   double *y)
{
    double xl, yl;
    cota_xy_ref(ref, sb->puntos, &xl, &yl);
    *x = x0 + c * xl - s * yl;
    *y = y0 + s * xl + c * yl;
}

// A monotone pseudo-angle of a vector, 0 to 4 counter-clockwise from +x.
static double pseudoangulo(double x, double y)
{
    // Gives the order of directions without trigonometry; only comparisons make sense, since it is
    // not proportional to the angle. (1,1) gives 0.5, (-1,1) 1.5, (-1,-1) 2.5 and (1,-1) 3.5. A
    // null vector gives 0.
    double d = fabs(x) + fabs(y);
    if (d == 0.0) return 0.0;
    double t = y / d;
    if (x < 0) return 2.0 - t;
    if (y < 0) return 4.0 + t;
    return t;
}

// lado and tipo describe the edge that leaves this vertex towards the next, not the vertex itself.
// An edge that is no leg face has lado USHRT_MAX and INTPANT_BORDE. The array grows by one each
// time, so pointers to vertices do not outlast a call.
static void anyade_vertice(contorno_pant_t *k, double x, double y, uint16_t punto, uint16_t lado, int32_t tipo)
{
    k->vertice = (vertice_pant_cont_t *)mem_realloc(k->vertice, (size_t)(k->numero + 1) * sizeof(vertice_pant_cont_t));
    k->vertice[k->numero++] = vertice_pant_cont_t{x, y, punto, lado, tipo};
}

static BOOL cerca(const vertice_pant_cont_t &a, const vertice_pant_cont_t &b)
{
    return fabs(a.x - b.x) <= TOL_UNION && fabs(a.y - b.y) <= TOL_UNION;
}

// Appends contour b to contour a: a without its last vertex, then b
// without its first.
static void une(contorno_pant_t *a, const contorno_pant_t *b)
{
    // The last vertex of a piece is a provisional end at mid-leg, and so is the first of the next.
    // Dropping both leaves one straight face from corner to corner, labelled by the vertex before
    // the join. Two pieces of 4 vertices make a contour of 6.
    ASERTO(a->vertice[a->numero - 1].lado == USHRT_MAX && a->vertice[a->numero - 1].tipo == INTPANT_BORDE);
    uint16_t n = (uint16_t)(a->numero - 1 + b->numero - 1);
    a->vertice = (vertice_pant_cont_t *)mem_realloc(a->vertice, n * sizeof(vertice_pant_cont_t));
    memcpy(a->vertice + a->numero - 1, b->vertice + 1, (size_t)(b->numero - 1) * sizeof(vertice_pant_cont_t));
    a->numero = n;
}

// Frees the vertices and moves the later contours down one place, so indices above i and pointers
// to those contours are no longer good afterwards.
static void quita_contorno(contPant_t *cp, uint16_t i)
{
    mem_free(cp->contorno[i].vertice);
    memmove(cp->contorno + i, cp->contorno + i + 1, (size_t)(cp->numero - i - 1) * sizeof(contorno_pant_t));
    cp->numero--;
}

// Adds a piece as a new contour and joins it backwards and forwards.
static void anyade_pieza(contPant_t *cp, const contorno_pant_t *pieza)
{
    // The vertices are copied, so the caller keeps its piece and may refill or free it. The new
    // contour goes last, at index e.
    cp->contorno = (contorno_pant_t *)mem_realloc(cp->contorno, (size_t)(cp->numero + 1) * sizeof(contorno_pant_t));
    contorno_pant_t *nuevo = &cp->contorno[cp->numero++];
    nuevo->numero = pieza->numero;
    nuevo->vertice = (vertice_pant_cont_t *)mem_malloc(pieza->numero * sizeof(vertice_pant_cont_t));
    memcpy(nuevo->vertice, pieza->vertice, pieza->numero * sizeof(vertice_pant_cont_t));
    uint16_t e = (uint16_t)(cp->numero - 1);
    for (uint16_t i = 0; i + 1 < cp->numero; i++) {   // backwards
        if (i == e) continue;
        contorno_pant_t *a = &cp->contorno[i], *b = &cp->contorno[e];
        if (a->numero < 2) continue;
        // The last two vertices of a and the first two of b must name the same two points in the
        // same order. A piece of P ending in P, Q is followed by the piece of Q, which begins with
        // P, Q: both lie on the same face of leg P-Q.
        if (a->vertice[a->numero - 1].punto != b->vertice[1].punto ||
            a->vertice[a->numero - 2].punto != b->vertice[0].punto)
            continue;
        ASERTO(cerca(a->vertice[a->numero - 1], b->vertice[0]));
        une(a, b);
        quita_contorno(cp, e);
        // The new piece now lives inside contour i, so the forward search has to start from there.
        e = i;
        break;
    }
    // A piece can fill the gap between two contours, so after joining backwards the result is also
    // tried against the beginning of the others. A contour is never joined to itself here; the
    // closing of rings is left to the end of ip_contornos.
    for (uint16_t i = 0; i < cp->numero; i++) {   // forwards
        if (i == e) continue;
        contorno_pant_t *a = &cp->contorno[e], *b = &cp->contorno[i];
        if (b->numero < 2) continue;
        if (b->vertice[0].punto != a->vertice[a->numero - 2].punto ||
            b->vertice[1].punto != a->vertice[a->numero - 1].punto)
            continue;
        ASERTO(cerca(a->vertice[a->numero - 1], b->vertice[0]));
        une(a, b);
        quita_contorno(cp, i);
        break;
    }
}

// Turns a side seen from the point back into the side of the leg as stored: they agree at the
// leg's origin and are swapped at its end. Both halves of one face thus carry the same label.
static int32_t cara_izq(const vecino_t &v) { return v.es_origen ? INTPANT_IZQ : INTPANT_DER; }
static int32_t cara_der(const vecino_t &v) { return v.es_origen ? INTPANT_DER : INTPANT_IZQ; }

// Each base point yields its pieces, one for a free end or one for every gap between neighbouring
// legs, and anyade_pieza links them as they come. The rings keep the material on their left, so
// outer ones run counter-clockwise and holes clockwise, which the area sums rely on. cp is
// overwritten without being freed, so it must hold no contours on entry, and the caller releases
// it with ip_libera_contPant.
void ip_contornos(const cota_segs_t *SegBase, uint16_t indPlanta, double x0, double y0, double c, double s,
                  contPant_t *cp, BOOL enEdicion)
{
    cp->numero = 0;
    cp->contorno = NULL;
    uint16_t numPuntos = SegBase->puntos != NULL ? SegBase->puntos->numero : 0;
    for (uint16_t P = 0; P < numPuntos; P++) {
        double px, py;
        coloca(SegBase, cota_ref(P, CIERTO), x0, y0, c, s, &px, &py);
        vecino_t *v = NULL;
        uint16_t nv = 0;
        for (uint16_t l = 0; l < SegBase->numero; l++) {
            const cota_seg_t *sg = &SegBase->lista[l];
            BOOL o = cota_mismo_punto(sg->origen, cota_ref(P, CIERTO)), e = cota_mismo_punto(sg->extremo, cota_ref(P, CIERTO));
            if (!o && !e) continue;
            // If the point is the leg's origin the far point is its end, and the other way round.
            uint16_t lejano = o ? sg->extremo.ind : sg->origen.ind;
            BOOL repetido = FALSO;
            for (uint16_t k = 0; k < nv; k++)
                if (v[k].lejano == lejano) repetido = CIERTO;
            // Only the first leg between the same two points is used; a second would have the same
            // direction and leave no corner to work out between them.
            if (repetido) continue;
            const anchos_t *an = (const anchos_t *)sg->datos;
            // A leg without thickness data counts as a line of zero width.
            uint16_t wi = 0, wd = 0;
            if (an != NULL && an->numPlantas > 0) {
                ASERTO(indPlanta < an->numPlantas);
                uint16_t p = indPlanta < an->numPlantas ? indPlanta : (uint16_t)(an->numPlantas - 1);
                wi = o ? an->anchoIzq[p] : an->anchoDer[p];
                wd = o ? an->anchoDer[p] : an->anchoIzq[p];
            }
            double fx, fy;
            coloca(SegBase, cota_ref(lejano, CIERTO), x0, y0, c, s, &fx, &fy);
            v = (vecino_t *)mem_realloc(v, (size_t)(nv + 1) * sizeof(vecino_t));
            v[nv++] = vecino_t{lejano, wi, wd, (fx - px) / 2, (fy - py) / 2, l, o};
        }
        if (nv == 0) {
            // A point that no leg touches is accepted only while the wall is being edited; it
            // gives no piece.
            ASERTO(enEdicion);
            continue;
        }
        contorno_pant_t pieza{0, NULL};
        // A free end: from the middle of the leg back along its left face, across the end and out
        // along the right face. For a leg along +x with 0.1 m each side, the corners at the point
        // are (0, 0.1) and then (0, -0.1).
        if (nv == 1) {
            double L = hypot(v[0].hx, v[0].hy), cc = v[0].hx / L, ss = v[0].hy / L;
            double wl = v[0].izq / 1000.0, wr = v[0].der / 1000.0, mx = px + v[0].hx, my = py + v[0].hy;
            anyade_vertice(&pieza, mx - wl * ss, my + wl * cc, v[0].lejano, v[0].lado, cara_izq(v[0]));
            anyade_vertice(&pieza, px - wl * ss, py + wl * cc, P, USHRT_MAX, INTPANT_BORDE);
            anyade_vertice(&pieza, px + wr * ss, py - wr * cc, P, v[0].lado, cara_der(v[0]));
            anyade_vertice(&pieza, mx + wr * ss, my - wr * cc, v[0].lejano, USHRT_MAX, INTPANT_BORDE);
            anyade_pieza(cp, &pieza);
            mem_free(pieza.vertice);
        } else {
            // Insertion sort, enough for the few legs of a point. The loop after it needs this
            // order, because it takes each leg with its next neighbour and wraps round from the
            // last to the first.
            for (uint16_t i = 1; i < nv; i++)   // by direction, counter-clockwise
                for (uint16_t j = i; j > 0 && pseudoangulo(v[j].hx, v[j].hy) < pseudoangulo(v[j - 1].hx, v[j - 1].hy); j--) {
                    vecino_t t = v[j];
                    v[j] = v[j - 1];
                    v[j - 1] = t;
                }
            for (uint16_t k = 0; k < nv; k++) {
                // The gap between A and B is bounded by the left face of A and the right face of
                // B, hence izq of one and der of the other.
                const vecino_t &A = v[k], &B = v[(k + 1) % nv];
                double la = hypot(A.hx, A.hy), lb = hypot(B.hx, B.hy);
                double c1 = A.hx / la, s1 = A.hy / la, c2 = B.hx / lb, s2 = B.hy / lb;
                double wA = A.izq / 1000.0, wB = B.der / 1000.0;
                // t is the sine of the angle from B to A, and is zero when the legs are parallel
                // and their faces have no single crossing.
                double t = s1 * c2 - c1 * s2, C1x, C1y, C2x, C2y;
                if (fabs(t) >= 1e-12) {
                    // a is the distance along B at which its right face meets the left face of A.
                    // With A along +x, wA 0.15, B along +y and wB 0.10, t is -1 and a is 0.15, so
                    // the corner lies at (0.10, 0.15) from the point.
                    double a = -(wA + wB * (s1 * s2 + c1 * c2)) / t;
                    C1x = C2x = px + wB * s2 + a * c2;
                    C1y = C2y = py - wB * c2 + a * s2;
                } else {
                    // For legs in line each face gets its own foot at the point. If the
                    // thicknesses differ, the two feet differ too and a short step joins them.
                    C1x = px - wA * s1;
                    C1y = py + wA * c1;
                    C2x = px + wB * s2;
                    C2y = py - wB * c2;
                }
                double EAx = px + A.hx - wA * s1, EAy = py + A.hy + wA * c1;
                double EBx = px + B.hx + wB * s2, EBy = py + B.hy - wB * c2;
                pieza.numero = 0;
                anyade_vertice(&pieza, EAx, EAy, A.lejano, A.lado, cara_izq(A));
                // With a step there are two vertices, the first leading across it as a border
                // edge. Otherwise one vertex is enough, and it carries the face of B, the edge
                // that leaves it.
                if (fabs(C1x - C2x) + fabs(C1y - C2y) > 1e-8) {
                    anyade_vertice(&pieza, C1x, C1y, P, USHRT_MAX, INTPANT_BORDE);
                    anyade_vertice(&pieza, C2x, C2y, P, B.lado, cara_der(B));
                } else {
                    anyade_vertice(&pieza, C1x, C1y, P, B.lado, cara_der(B));
                }
                anyade_vertice(&pieza, EBx, EBy, B.lejano, USHRT_MAX, INTPANT_BORDE);
                anyade_pieza(cp, &pieza);
            }
            // The same piece buffer served all the gaps, so it is freed once, after the loop.
            if (pieza.vertice != NULL) mem_free(pieza.vertice);
        }
        if (v != NULL) mem_free(v);
    }
    // Close every contour and drop repeated vertices.
    for (uint16_t i = 0; i < cp->numero; i++) {
        contorno_pant_t *k = &cp->contorno[i];
        ASERTO(k->numero >= 4);
        if (k->numero < 4) continue;
        ASERTO(cerca(k->vertice[k->numero - 1], k->vertice[0]));
        ASERTO(k->vertice[k->numero - 1].lado == USHRT_MAX);
        // The first and last vertices are the same mid-leg point, where the ring meets itself. The
        // last true corner takes the place of the first, and two entries go. A straight wall of
        // two points has Q, P, P, Q, Q, P after joining and ends as the four corners Q, P, P, Q.
        k->vertice[0] = k->vertice[k->numero - 2];
        k->numero = (uint16_t)(k->numero - 2);
        for (uint16_t j = 0; j < k->numero && k->numero > 1;) {
            const vertice_pant_cont_t &a = k->vertice[j], &b = k->vertice[(j + 1) % k->numero];
            // Only exactly equal coordinates count as repeated. The earlier vertex is dropped, and
            // with it the label of its edge of no length, while the next keeps its own. j stays in
            // place so that the vertex moved into it is tested too.
            if (a.x == b.x && a.y == b.y) {
                ASERTO(k->numero > 4);
                memmove(k->vertice + j, k->vertice + j + 1, (size_t)(k->numero - j - 1) * sizeof(vertice_pant_cont_t));
                k->numero--;
            } else {
                j++;
            }
        }
    }
}

void ip_libera_contPant(contPant_t *cp)
{
    ASERTO((cp->numero == 0) == (cp->contorno == NULL));
    for (uint16_t i = 0; i < cp->numero; i++) {
        ASERTO(cp->contorno[i].numero > 0 && cp->contorno[i].vertice != NULL);
        if (cp->contorno[i].vertice != NULL) mem_free(cp->contorno[i].vertice);
    }
    if (cp->contorno != NULL) mem_free(cp->contorno);
    // Leaves an empty, consistent structure, so a second release does nothing.
    cp->contorno = NULL;
    cp->numero = 0;
}

void ip_perimetro_superficie_contornos(const contPant_t *cp, double *perimetro, double *superficie)
{
    double p = 0.0, a = 0.0;
    for (uint16_t i = 0; i < cp->numero; i++) {
        const contorno_pant_t *k = &cp->contorno[i];
        for (uint16_t j = 0; j < k->numero; j++) {
            const vertice_pant_cont_t &u = k->vertice[j], &w = k->vertice[(j + 1) % k->numero];
            p += hypot(w.x - u.x, w.y - u.y);
            // Signed area between the edge and the x axis; edges running towards -x add. A unit
            // square run counter-clockwise gives 1, and a hole, run clockwise, is taken off. The
            // perimeter counts the edges of holes as well.
            a += (u.x - w.x) * (u.y + w.y) / 2.0;
        }
    }
    ASERTO(p > 0.0 && a > 0.0);
    *perimetro = p;
    *superficie = a;
}

void ip_centro_gravedad_contornos(const contPant_t *cp, double *xg, double *yg)
{
    ASERTO(cp->numero > 0);
    double A = 0, Mx = 0, My = 0;
    for (uint16_t i = 0; i < cp->numero; i++) {
        const contorno_pant_t *k = &cp->contorno[i];
        ASERTO(k->numero > 0);
        for (uint16_t j = 0; j < k->numero; j++) {
            double x1 = k->vertice[j].x, y1 = k->vertice[j].y;
            double x2 = k->vertice[(j + 1) % k->numero].x, y2 = k->vertice[(j + 1) % k->numero].y;
            // The strip between the edge and the x axis is split into a rectangle of height y1 and
            // a triangle on top, both signed. Each adds its area times the position of its own
            // centre; holes again subtract.
            double h = (x1 - x2) * y1, t = (x1 - x2) * (y2 - y1) / 2;
            A += h + t;
            // The triangle has two corners at x2 and one at x1, hence (x1 + 2 * x2) / 3; in y two
            // are at y1 and one at y2. Mx therefore gathers area times x, and My area times y.
            Mx += h * (x1 + x2) / 2 + t * (x1 + 2 * x2) / 3;
            My += h * y1 / 2 + t * (y2 + 2 * y1) / 3;
        }
    }
    ASERTO(A > 0.0);
    *xg = A > 0.0 ? Mx / A : 0.0;
    *yg = A > 0.0 ? My / A : 0.0;
}

// ---------------------------------------------------------------- used walls

// Wall floor of the last job floor of group ngrupo.
static uint16_t planta_de_grupo(const obra_t *obra, const pantalla_t *pt, uint16_t ngrupo)
{
    // Takes the group's last floor and counts it from the wall's first: a group starting at floor
    // 3 with 2 floors ends at 4, and with primeraPlanta 1 the index is 2. A result outside the
    // wall is brought to its nearest floor.
    int ultima = (int)obra_primera_planta_grupo(obra, ngrupo) + (int)obra_numplantas_grupo(obra, ngrupo) - 1;
    int ind = ultima - 1 - (int)pt->primeraPlanta;
    ASERTO(ind >= 0 && ind < (int)pt->numPlantas);
    if (ind < 0) ind = 0;
    if (ind >= (int)pt->numPlantas) ind = pt->numPlantas - 1;
    return (uint16_t)ind;
}

void ip_espesores_lado(const obra_t *obra, uint16_t ngrupo, uint16_t lado, const geo_t *geo, double *izq, double *der)
{
    const pantalla_t *pt = geo_pantalla(geo);
    // The wall's first group takes index 0 directly, without the count of floors used for the
    // others.
    uint16_t p = ngrupo == pt->gpi ? 0 : planta_de_grupo(obra, pt, ngrupo);
    const anchos_t *an = (const anchos_t *)geo->SegBase.lista[lado].datos;
    *izq = *der = 0.0;
    // Both thicknesses stay 0 for a leg without data, the same reading that ip_contornos makes.
    // Results are in metres, the stored values in millimetres.
    if (an == NULL || an->numPlantas == 0) return;
    ASERTO(p < an->numPlantas);
    if (p >= an->numPlantas) p = (uint16_t)(an->numPlantas - 1);
    *izq = an->anchoIzq[p] / 1000.0;
    *der = an->anchoDer[p] / 1000.0;
}

// The type of used wall npant and its plan origin and rotation.
static const geo_t *situa_pantalla(const obra_t *obra, uint16_t npant, double *x0, double *y0, double *c, double *s)
{
    const geoObra_t *go = obra->pantallas;
    ASERTO(npant < go->numGeoUsadas);
    const geoUsada_t *u = &go->geoUsada[npant];
    const pantUsada_t *pu = &u->pantUsada;
    double px = 0.0, py = 0.0;
    *c = cos(pu->giro);
    *s = sin(pu->giro);
    // The wall's displacement is given in its own turned axes, so it is rotated before being added
    // to the point. With a quarter turn, a displacement of 0.2 in x moves the origin 0.2 in y.
    cota_xy_punto(pu->punto, &obra->puntos->PunBase, &px, &py);
    *x0 = px + pu->desplazamiento_x * *c - pu->desplazamiento_y * *s;
    *y0 = py + pu->desplazamiento_x * *s + pu->desplazamiento_y * *c;
    // The type stays the job's property and may be shared by several used walls; only the position
    // is particular to this one.
    return &go->geoTipo[u->geoTipo];
}

void ip_contornos_planta(const obra_t *obra, uint16_t npant, uint16_t indPlanta, contPant_t *cp)
{
    double x0, y0, c, s;
    const geo_t *tipo = situa_pantalla(obra, npant, &x0, &y0, &c, &s);
    ASERTO(indPlanta < geo_pantalla(tipo)->numPlantas);
    // Passes enEdicion as FALSO, so here every base point is expected to have a leg. The caller
    // owns the contours and must release them.
    ip_contornos(&tipo->SegBase, indPlanta, x0, y0, c, s, cp, FALSO);
}

void ip_contornos_grupo(const obra_t *obra, uint16_t npant, uint16_t ngrupo, contPant_t *cp)
{
    const pantalla_t *pt = geo_pantalla_usada(obra->pantallas, npant);
    uint16_t p;
    // Both end groups go straight to the first or last floor of the wall; only those in between
    // need the count by floors.
    if (ngrupo == pt->gpi) p = 0;
    else if (ngrupo == pt->gpf) p = (uint16_t)(pt->numPlantas - 1);
    else {
        ASERTO(pt->gpi < ngrupo && ngrupo < pt->gpf);
        p = planta_de_grupo(obra, pt, ngrupo);
    }
    ip_contornos_planta(obra, npant, p, cp);
}

void ip_perimetro_superficie(const obra_t *obra, uint16_t npant, uint16_t indPlanta, double *perimetro,
                             double *superficie)
{
    contPant_t cp;
    ip_contornos_planta(obra, npant, indPlanta, &cp);
    ip_perimetro_superficie_contornos(&cp, perimetro, superficie);
    ip_libera_contPant(&cp);
}

void ip_centro_gravedad(const obra_t *obra, uint16_t npant, uint16_t indPlanta, double *xg, double *yg)
{
    contPant_t cp;
    ip_contornos_planta(obra, npant, indPlanta, &cp);
    ip_centro_gravedad_contornos(&cp, xg, yg);
    ip_libera_contPant(&cp);
}

// ------------------------------------------------------ node-and-leg model

// The corner where the line P-A offset wA to its left meets the line P-B
// offset wB to its right (directions (c1, s1) and (c2, s2)); for parallel
// legs P moved along the left normal of P-A by the larger thickness.
static pto_pant_t esquina(double px, double py, double c1, double s1, double wA, double c2, double s2, double wB)
{
    // Same crossing as in ip_contornos, but one point is returned even for parallel legs. There
    // the larger thickness is used, so that for two legs in line the two corners fall on opposite
    // sides of the point and the segment between them spans the thicker leg on each side.
    double t = s1 * c2 - c1 * s2;
    if (fabs(t) >= 1e-12) {
        double a = -(wA + wB * (s1 * s2 + c1 * c2)) / t;
        return pto_pant_t{px + wB * s2 + a * c2, py - wB * c2 + a * s2};
    }
    double w = fabs(wA) > fabs(wB) ? fabs(wA) : fabs(wB);
    return pto_pant_t{px - w * s1, py + w * c1};
}

void ip_modelo_grupo(const obra_t *obra, uint16_t npant, uint16_t ngrupo, modeloPant_t *m)
{
    double x0, y0, c, s;
    const geo_t *tipo = situa_pantalla(obra, npant, &x0, &y0, &c, &s);
    const pantalla_t *pt = geo_pantalla(tipo);
    ASERTO(pt->gpi <= ngrupo && ngrupo <= pt->gpf);
    const cota_segs_t *sb = &tipo->SegBase;
    m->numNudos = sb->puntos != NULL ? sb->puntos->numero : 0;
    m->numLados = sb->numero;
    // At least one element is asked for, so a wall without points or legs still gets arrays. nudo
    // and lado are handed over to the caller, while tp is freed here. Being zeroed matters for the
    // face ends, which are filled in only if found.
    m->nudo = (nudo_modelo_pant_t *)mem_calloc(m->numNudos > 0 ? m->numNudos : 1, sizeof(nudo_modelo_pant_t));
    m->lado = (lado_modelo_pant_t *)mem_calloc(m->numLados > 0 ? m->numLados : 1, sizeof(lado_modelo_pant_t));

    // Every leg in plan: its ends and thicknesses.
    struct tramo_plan_t {
        double xo, yo, xe, ye, c, s, izq, der;
    };
    tramo_plan_t *tp = (tramo_plan_t *)mem_calloc(m->numLados > 0 ? m->numLados : 1, sizeof(tramo_plan_t));
    for (uint16_t l = 0; l < m->numLados; l++) {
        tramo_plan_t &t = tp[l];
        coloca(sb, sb->lista[l].origen, x0, y0, c, s, &t.xo, &t.yo);
        coloca(sb, sb->lista[l].extremo, x0, y0, c, s, &t.xe, &t.ye);
        double L = hypot(t.xe - t.xo, t.ye - t.yo);
        ASERTO(L > 0.0);
        // A leg without length is asserted against, and falls back to the direction +x instead of
        // dividing by zero.
        t.c = L > 0.0 ? (t.xe - t.xo) / L : 1.0;
        t.s = L > 0.0 ? (t.ye - t.yo) / L : 0.0;
        ip_espesores_lado(obra, ngrupo, l, tipo, &t.izq, &t.der);
    }

    for (uint16_t P = 0; P < m->numNudos; P++) {
        nudo_modelo_pant_t *n = &m->nudo[P];
        uint16_t lados[2] = {0, 0}, cuenta = 0;
        // Stops counting at 3, since only the cases of one and two legs are treated apart. Points
        // with none, or with three or more, keep the plain values set at the point itself.
        for (uint16_t l = 0; l < m->numLados && cuenta < 3; l++)
            if (cota_mismo_punto(sb->lista[l].origen, cota_ref(P, CIERTO)) || cota_mismo_punto(sb->lista[l].extremo, cota_ref(P, CIERTO))) {
                if (cuenta < 2) lados[cuenta] = l;
                cuenta++;
            }
        double px, py;
        coloca(sb, cota_ref(P, CIERTO), x0, y0, c, s, &px, &py);
        *n = nudo_modelo_pant_t{px, py, 1.0, 0.0, 0.0, 0.0};
        if (cuenta == 1) {   // a free end: a thin slice of the leg
            const tramo_plan_t &t = tp[lados[0]];
            BOOL o = cota_mismo_punto(sb->lista[lados[0]].origen, cota_ref(P, CIERTO));
            // d moves the node from the base line to the middle of the thickness: 0.20 left and
            // 0.10 right give 0.05 to the left and a width of 0.30. dentro goes half a millimetre
            // into the leg, forwards from its origin or back from its end, so the 0.001 m slice
            // starts at the end face.
            double d = (t.izq - t.der) / 2.0, dentro = o ? 0.0005 : -0.0005;
            n->x = px - d * t.s + dentro * t.c;
            n->y = py + d * t.c + dentro * t.s;
            n->cos = t.c;
            n->sen = t.s;
            n->largo = 0.001;
            n->ancho = t.izq + t.der;
        } else if (cuenta == 2) {   // a corner: the segment between its two face corners
            double cl[2], sl[2], wi[2], wd[2];
            // Leg directions are turned to point away from P, and left and right are swapped with
            // them, as esquina expects.
            for (int k = 0; k < 2; k++) {   // each leg as seen from P
                const tramo_plan_t &t = tp[lados[k]];
                BOOL o = cota_mismo_punto(sb->lista[lados[k]].origen, cota_ref(P, CIERTO));
                cl[k] = o ? t.c : -t.c;
                sl[k] = o ? t.s : -t.s;
                wi[k] = o ? t.izq : t.der;
                wd[k] = o ? t.der : t.izq;
            }
            // One call per side of the corner: the left face of the first leg with the right face
            // of the second, and then the reverse.
            pto_pant_t C1 = esquina(px, py, cl[0], sl[0], wi[0], cl[1], sl[1], wd[1]);
            pto_pant_t C2 = esquina(px, py, cl[1], sl[1], wi[1], cl[0], sl[0], wd[0]);
            double L = hypot(C1.x - C2.x, C1.y - C2.y);
            double cc = L > 0.0 ? (C1.x - C2.x) / L : 1.0, ss = L > 0.0 ? (C1.y - C2.y) / L : 0.0;
            n->x = (C1.x + C2.x) / 2.0;
            n->y = (C1.y + C2.y) / 2.0;
            // The node's direction is perpendicular to the segment between the corners, and its
            // width is the segment's length. For legs along +x and +y with 0.1 m each side the
            // corners are (0.1, 0.1) and (-0.1, -0.1), the width about 0.283 and the direction
            // (0.707, -0.707).
            n->cos = ss;
            n->sen = -cc;
            n->largo = 0.0;
            n->ancho = L;
        }
    }

    for (uint16_t l = 0; l < m->numLados; l++) {
        const tramo_plan_t &t = tp[l];
        lado_modelo_pant_t *ld = &m->lado[l];
        ld->origen = sb->lista[l].origen.ind;
        ld->extremo = sb->lista[l].extremo.ind;
        // As at the free ends, the axis goes to the middle of the thickness, so the leg can be
        // treated as a strip of width espesor centred on x1, y1 to x2, y2.
        double d = (t.izq - t.der) / 2.0;
        ld->x1 = t.xo - d * t.s;
        ld->y1 = t.yo + d * t.c;
        ld->x2 = t.xe - d * t.s;
        ld->y2 = t.ye + d * t.c;
        ld->espesor = t.izq + t.der;
    }
    mem_free(tp);

    // The face ends from the group's contours.
    contPant_t cp;
    ip_contornos_grupo(obra, npant, ngrupo, &cp);
    for (uint16_t l = 0; l < m->numLados; l++) {
        lado_modelo_pant_t *ld = &m->lado[l];
        BOOL der = FALSO, izq = FALSO;
        for (uint16_t i = 0; i < cp.numero; i++) {
            const contorno_pant_t *k = &cp.contorno[i];
            for (uint16_t j = 0; j < k->numero; j++) {
                const vertice_pant_cont_t &v = k->vertice[j], &w = k->vertice[(j + 1) % k->numero];
                // Since the rings keep the material on their left, an edge going from the leg's
                // origin to its end is the right face, and one going back is the left. The edges
                // across ends and steps join vertices of the same point and match neither. The
                // first match is kept.
                if (!der && v.punto == ld->origen && w.punto == ld->extremo) {
                    ld->derOrigen = pto_pant_t{v.x, v.y};
                    ld->derExtremo = pto_pant_t{w.x, w.y};
                    der = CIERTO;
                } else if (!izq && v.punto == ld->extremo && w.punto == ld->origen) {
                    ld->izqExtremo = pto_pant_t{v.x, v.y};
                    ld->izqOrigen = pto_pant_t{w.x, w.y};
                    izq = CIERTO;
                }
            }
        }
        // Each leg should show both faces in the contours; one that is not found would keep zero
        // coordinates.
        ASERTO(der && izq);
    }
    ip_libera_contPant(&cp);
}
