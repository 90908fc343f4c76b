// cont2d.cpp - plane contours with holes.
#define MODULO_FUENTE "cont2d (GEOM2D)"

#include "cont2d.h"

#include <cmath>
#include <cstddef>

#include "plat_proceso.h"
#include "rectng.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkconf.h"
#include "velkmath.h"
#include "velkspy.h"

// Builds, measures, moves and draws plane sections made of several polygons, sweeps them along a
// member into 3D faces, and writes and reads them in binary form. A contour owns its polygons:
// they go in by pointer and are released with it. Area and limits are a cache guarded by
// calculado, which adding a polygon or editing vertices clears, and Cnt2D_GetLimites refills it
// through s_calcula when needed; moving the whole contour shifts the cached limits instead. For a
// sweep, a local axis system is built first and Cnt2D_CarasExtrusion then places every vertex with
// it.
#define CNT2D_PROFUNDIDAD_MAXIMA 100   // nesting of the pieces offered when drawing once

// Bounds-checked access that the rest of the code goes through. An index past the end gives NULL,
// so callers that take an index from outside must test the result, while loops over 0 to n - 1
// need not. The polygon comes back writable even from a const contour, so whoever changes it has
// to clear calculado.
static Plg2D *s_poligono(const Cnt2D *cnt, uint32_t i)
{
    if (cnt == NULL || i >= arr_GetNumElementos(cnt->poligonos)) {
        ASERTO(cnt != NULL && i < arr_GetNumElementos(cnt->poligonos));
        return NULL;
    }
    return (Plg2D *)arr_GetPuntero(cnt->poligonos, i);
}

// Takes ownership of plg, because Cnt2D_Libera releases every polygon in the array. The same
// polygon must therefore not be added to two contours, nor twice to one; add a copy instead. The
// index handed back is the last position: adding a third polygon gives 2.
static void s_anyade(Cnt2D *cnt, Plg2D *plg, uint32_t *indice)
{
    arr_AnyadirPuntero(cnt->poligonos, plg);
    cnt->calculado = FALSO;
    if (indice != NULL)
        *indice = arr_GetNumElementos(cnt->poligonos) - 1;
}

// ---------------------------------------------------------------------------
// Life cycle and polygons
// ---------------------------------------------------------------------------

Cnt2D *Cnt2D_Crea(void)
{
    Cnt2D *cnt = (Cnt2D *)mem_malloc(sizeof(Cnt2D));
    cnt->poligonos = arr_Crear(0, elem_PUNTERO, 0);
    // An empty contour starts as already calculated, so asking for its limits does not enter
    // s_calcula, which asserts that there is at least one polygon.
    cnt->calculado = CIERTO;
    cnt->area = 0.;
    cnt->limites = lim_crea();
    return cnt;
}

// Deep copy: the polygons are duplicated through Plg2D_CopiaDato and the limits get their own
// rectangle, so both contours can be changed and released separately. The cache is copied along
// with its flag, so a stale cache stays marked as stale. A null source gives a new empty contour,
// which the caller must still release.
Cnt2D *Cnt2D_Copia(const Cnt2D *cnt)
{
    ASERTO_PUNTERO(cnt);
    if (cnt == NULL)
        return Cnt2D_Crea();
    Cnt2D *copia = (Cnt2D *)mem_malloc(sizeof(Cnt2D));
    copia->poligonos = arr_CopiarPunteros(cnt->poligonos, Plg2D_CopiaDato);
    copia->calculado = cnt->calculado;
    copia->area = cnt->area;
    copia->limites = rec_Copia(cnt->limites);
    return copia;
}

void Cnt2D_Libera(Cnt2D *cnt)
{
    ASERTO_PUNTERO(cnt);
    if (cnt == NULL)
        return;
    arr_DestruirPunteros(cnt->poligonos, Plg2D_LiberaDato);
    rec_Libera(cnt->limites);
    mem_free(cnt);
}

uint32_t Cnt2D_GetNumPoligonos(const Cnt2D *cnt)
{
    ASERTO_PUNTERO(cnt);
    if (cnt == NULL)
        return 0;
    return arr_GetNumElementos(cnt->poligonos);
}

// Hands out the contour's own polygon, not a copy; it must not be released by the caller and is
// gone once the contour is.
Plg2D *Cnt2D_GetPlg2D(const Cnt2D *cnt, uint32_t i)
{
    ASERTO_PUNTERO(cnt);
    return s_poligono(cnt, i);
}

void Cnt2D_AnyadePlg2D(Cnt2D *cnt, Plg2D *nuevo)
{
    ASERTO_PUNTERO(cnt);
    ASERTO_TEXTO(nuevo != NULL, "nuevo");
    if (cnt == NULL || nuevo == NULL)
        return;
    s_anyade(cnt, nuevo, NULL);
}

void Cnt2D_AnyadePoligono(Cnt2D *cnt, uint32_t *indice)
{
    ASERTO_PUNTERO(cnt);
    if (cnt == NULL)
        return;
    s_anyade(cnt, Plg2D_Crea(), indice);
}

void Cnt2D_AnyadeCirculo(Cnt2D *cnt, double xc, double yc, double radio, BOOL horario,
                         int num_puntos, uint32_t *indice)
{
    ASERTO_PUNTERO(cnt);
    if (cnt == NULL)
        return;
    s_anyade(cnt, Plg2D_CreaCirculo(xc, yc, radio, horario, num_puntos), indice);
}

// Source and target are the same contour here. That works because the polygon is copied in full
// before the array grows.
void Cnt2D_DuplicaPoligono(Cnt2D *cnt, uint32_t i, uint32_t *indice)
{
    Cnt2D_CopiaPoligonoDe(cnt, cnt, i, indice);
}

// When i is out of range nothing is added and *indice keeps its old value, so the caller should
// set it beforehand if it needs to tell the two cases apart.
void Cnt2D_CopiaPoligonoDe(Cnt2D *cnt, const Cnt2D *otro, uint32_t i, uint32_t *indice)
{
    ASERTO_PUNTERO(cnt);
    ASERTO_PUNTERO(otro);
    if (cnt == NULL || otro == NULL)
        return;
    const Plg2D *plg = s_poligono(otro, i);
    if (plg != NULL)
        s_anyade(cnt, Plg2D_Copia(plg), indice);
}

void Cnt2D_AnyadeCopias(Cnt2D *cnt, const Cnt2D *otro)
{
    ASERTO_PUNTERO(cnt);
    ASERTO_PUNTERO(otro);
    if (cnt == NULL || otro == NULL)
        return;
    const uint32_t n = arr_GetNumElementos(otro->poligonos);   // fixed first: otro may be cnt
    for (uint32_t i = 0; i < n; i++)
        s_anyade(cnt, Plg2D_Copia(s_poligono(otro, i)), NULL);
}

// ---------------------------------------------------------------------------
// One polygon of the contour
// ---------------------------------------------------------------------------

uint32_t Cnt2D_Plg2D_GetNumPuntos(const Cnt2D *cnt, uint32_t i)
{
    ASERTO_PUNTERO(cnt);
    const Plg2D *plg = s_poligono(cnt, i);
    return plg != NULL ? Plg2D_GetNumPuntos(plg) : 0;
}

void Cnt2D_Plg2D_GetPunto(const Cnt2D *cnt, uint32_t i, uint32_t j, double *x, double *y)
{
    ASERTO_PUNTERO(cnt);
    const Plg2D *plg = s_poligono(cnt, i);
    if (plg == NULL) {
        // A missing polygon gives the point (0, 0), so the callers never read unset coordinates.
        if (x != NULL) *x = 0.;
        if (y != NULL) *y = 0.;
        return;
    }
    Plg2D_GetPunto(plg, j, x, y);
}

void Cnt2D_Plg2D_AnyadePunto(Cnt2D *cnt, uint32_t i, double x, double y)
{
    ASERTO_PUNTERO(cnt);
    Plg2D *plg = s_poligono(cnt, i);
    if (plg == NULL)
        return;
    // The flag is cleared before the polygon changes, as in the other calls that edit a single
    // polygon; without it Cnt2D_GetLimites would go on returning the limits from before the edit.
    cnt->calculado = FALSO;
    Plg2D_AnyadePunto(plg, x, y);
}

void Cnt2D_Plg2D_AnyadeArco(Cnt2D *cnt, uint32_t i, double xc, double yc, double x1, double y1,
                            double x2, double y2, BOOL horario, int numPtosCirculo)
{
    ASERTO_PUNTERO(cnt);
    Plg2D *plg = s_poligono(cnt, i);
    if (plg == NULL)
        return;
    cnt->calculado = FALSO;
    Plg2D_AnyadeArco(plg, xc, yc, x1, y1, x2, y2, horario, numPtosCirculo);
}

// A polygon that does not exist counts as a solid, not as a hole.
int32_t Cnt2D_Plg2D_EsHuecoOPilar(const Cnt2D *cnt, uint32_t i)
{
    ASERTO_PUNTERO(cnt);
    Plg2D *plg = s_poligono(cnt, i);
    return plg != NULL ? Plg2D_EsHuecoOPilar(plg) : Plg2D_PILAR;
}

void Cnt2D_Plg2D_Traslada(Cnt2D *cnt, uint32_t i, double dx, double dy)
{
    ASERTO_PUNTERO(cnt);
    Plg2D *plg = s_poligono(cnt, i);
    if (plg == NULL)
        return;
    cnt->calculado = FALSO;
    Plg2D_Traslada(plg, dx, dy);
}

void Cnt2D_Plg2D_Gira(Cnt2D *cnt, uint32_t i, double xc, double yc, double angulo)
{
    ASERTO_PUNTERO(cnt);
    Plg2D *plg = s_poligono(cnt, i);
    if (plg == NULL)
        return;
    cnt->calculado = FALSO;
    Plg2D_Gira(plg, xc, yc, angulo);
}

// ---------------------------------------------------------------------------
// The whole contour
// ---------------------------------------------------------------------------

// Limits and area from the polygons.  A polygon still without vertices adds
// nothing to the limits, and one of fewer than three vertices (still being
// built) nothing to the area.
static void s_calcula(Cnt2D *cnt)
{
    // The limits are emptied and the area set to zero first, since the loop only widens the one
    // and adds to the other; without that, each recalculation would pile up on the previous
    // values.
    cnt->calculado = CIERTO;
    cnt->area = 0.;
    rec_Vacia(cnt->limites);
    ASERTO(Cnt2D_GetNumPoligonos(cnt) > 0);
    const uint32_t n = arr_GetNumElementos(cnt->poligonos);
    for (uint32_t i = 0; i < n; i++) {
        Plg2D *plg = s_poligono(cnt, i);
        const uint32_t num_puntos = Plg2D_GetNumPuntos(plg);
        if (num_puntos > 0)
            rec_AmpliaConRectangulo(cnt->limites, Plg2D_GetLimites(plg));
        if (num_puntos >= 3)
            cnt->area += Plg2D_GetArea(plg);
    }
}

// The contour is not const because this call may refill the cache. With a null contour the four
// outputs are left untouched.
void Cnt2D_GetLimites(Cnt2D *cnt, double *xmin, double *ymin, double *xmax, double *ymax)
{
    ASERTO_PUNTERO(cnt);
    if (cnt == NULL)
        return;
    if (!cnt->calculado)
        s_calcula(cnt);
    rec_GetLimites(cnt->limites, xmin, ymin, xmax, ymax);
}

void Cnt2D_Traslada(Cnt2D *cnt, double dx, double dy)
{
    ASERTO_PUNTERO(cnt);
    if (cnt == NULL)
        return;
    const uint32_t n = arr_GetNumElementos(cnt->poligonos);
    for (uint32_t i = 0; i < n; i++)
        Plg2D_Traslada(s_poligono(cnt, i), dx, dy);
    // Shifting the cached limits avoids a full recalculation. With calculado false they are stale
    // and will be rebuilt anyway, and with no vertices there is no rectangle to move.
    if (cnt->calculado && rec_Inicializado(cnt->limites))
        rec_Desplaza(cnt->limites, dx, dy);   // the area does not change
}

// Moves the middle of the bounding rectangle, not the centroid, to the origin. Limits of x from 2
// to 6 and y from 0 to 10 give a move of (-4, -5), leaving x from -2 to 2 and y from -5 to 5.
void Cnt2D_Centra(Cnt2D *cnt)
{
    ASERTO_PUNTERO(cnt);
    if (cnt == NULL)
        return;
    double xmin, ymin, xmax, ymax;
    Cnt2D_GetLimites(cnt, &xmin, &ymin, &xmax, &ymax);
    if (!rec_Inicializado(cnt->limites))
        return;   // nothing to centre
    Cnt2D_Traslada(cnt, -(xmin + xmax) / 2., -(ymin + ymax) / 2.);
}

// Scales about the origin, so a contour that is not centred also moves. The factor may be
// negative: Cnt2D_CreaOpuesto passes -1.
void Cnt2D_Escala(Cnt2D *cnt, double factor)
{
    ASERTO_PUNTERO(cnt);
    if (cnt == NULL)
        return;
    cnt->calculado = FALSO;
    const uint32_t n = arr_GetNumElementos(cnt->poligonos);
    for (uint32_t i = 0; i < n; i++)
        Plg2D_Escala(s_poligono(cnt, i), factor);
}

// Unlike a translation, a turn changes the shape of the bounding rectangle, so the cached limits
// cannot be carried over and are dropped.
void Cnt2D_Gira(Cnt2D *cnt, double xc, double yc, double angulo)
{
    ASERTO_PUNTERO(cnt);
    if (cnt == NULL)
        return;
    cnt->calculado = FALSO;
    const uint32_t n = arr_GetNumElementos(cnt->poligonos);
    for (uint32_t i = 0; i < n; i++)
        Plg2D_Gira(s_poligono(cnt, i), xc, yc, angulo);
}

// Scales, then moves, then turns, changing the contour passed in; the order matters, because the
// turn acts on the contour already moved. The contour must come centred on the origin, with a
// positive scale and at least one polygon.
void Cnt2D_Coloca(Cnt2D *contornoCentrado, double factor_escala, double angulo, double dx,
                  double dy, double xc, double yc, int16_t colocacion)
{
    ASERTO_TEXTO(contornoCentrado != NULL, "(cnt) != NULL");
    if (contornoCentrado == NULL)
        return;
    // The centring is checked only when the test setting is present in the environment, since it
    // may cost a recalculation of the limits.
    if (plat_entorno_definido(CONF_ENPRUEBA)) {
        double xmin, ymin, xmax, ymax;
        Cnt2D_GetLimites(contornoCentrado, &xmin, &ymin, &xmax, &ymax);
        ASERTO(fabs(xmin + xmax) < .0000001);
        ASERTO(fabs(ymin + ymax) < .0000001);
    }
    ASERTO(factor_escala > 0);
    ASERTO(Cnt2D_GetNumPoligonos(contornoCentrado) > 0);

    // Offsets and turning centre are given in the units of the unscaled section, so they are
    // scaled too. With factor 2, dx = 3 becomes a move of 6, or of -6 in a mirrored placement.
    dx *= factor_escala;
    dy *= factor_escala;
    xc *= factor_escala;
    yc *= factor_escala;
    Cnt2D_Escala(contornoCentrado, factor_escala);

    // Any placement but the normal one is the mirror image about the y axis.
    const BOOL normal = colocacion == 1 ? CIERTO : FALSO;
    if (std::fabs(dx) > .0000001 || std::fabs(dy) > .0000001)
        Cnt2D_Traslada(contornoCentrado, normal ? dx : -dx, dy);
    // In a mirrored placement the centre changes side and the angle changes sign, as a reflection
    // about the y axis reverses the sense of a turn. Only the placement is mirrored here, not the
    // outline itself; Cnt2D_CreaSimetrico does that.
    if (std::fabs(angulo) > .0001) {
        if (normal)
            Cnt2D_Gira(contornoCentrado, xc, yc, angulo);
        else
            Cnt2D_Gira(contornoCentrado, -xc, yc, -angulo);
    }
}

Cnt2D *Cnt2D_CreaSimetrico(const Cnt2D *cnt)
{
    ASERTO_PUNTERO(cnt);
    Cnt2D *simetrico = Cnt2D_Crea();
    if (cnt == NULL)
        return simetrico;
    // x is negated and the order reversed: the mirror turns every polygon's
    // sense and the reversal turns it back, so solids stay solids.
    const uint32_t n = arr_GetNumElementos(cnt->poligonos);
    for (uint32_t i = 0; i < n; i++) {
        const Plg2D *plg = s_poligono(cnt, i);
        Plg2D *nuevo = Plg2D_Crea();
        const uint32_t num_puntos = Plg2D_GetNumPuntos(plg);
        for (uint32_t j = 0; j < num_puntos; j++) {
            double x, y;
            void *d;
            Plg2D_GetPuntoDatos(plg, j, &x, &y, &d);
            ASERTO(d == NULL);
            // Inserting at position 0 is what reverses the order. The triangle (0,0), (2,0), (0,1)
            // comes out as (0,1), (-2,0), (0,0), which runs in the same sense as the original.
            // Data attached to a vertex is not carried over, hence the assert above.
            Plg2D_InsertaPunto(nuevo, 0, -x, y);
        }
        s_anyade(simetrico, nuevo, NULL);
    }
    return simetrico;
}

// Scaling by -1 negates both coordinates, which is a half turn about the origin, so the sense of
// each polygon is kept and no reordering is needed as in Cnt2D_CreaSimetrico.
Cnt2D *Cnt2D_CreaOpuesto(const Cnt2D *cnt)
{
    Cnt2D *opuesto = Cnt2D_Copia(cnt);
    Cnt2D_Escala(opuesto, -1.);
    return opuesto;
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

void Cnt2D_Dibuja(void *contexto, const Cnt2D *cnt, Plg2D_dibuja_linea_t fdiblin)
{
    ASERTO_PUNTERO(cnt);
    if (cnt == NULL)
        return;
    const uint32_t n = arr_GetNumElementos(cnt->poligonos);
    for (uint32_t i = 0; i < n; i++)
        Plg2D_Dibuja(contexto, s_poligono(cnt, i), fdiblin);
}

// The accepted segments: starts in seg1, ends in seg2.
typedef struct {
    // Entries with the same index in both arrays form one segment, so the two must always grow
    // together.
    array_t *seg1;
    array_t *seg2;
    double tolerancia;
} s_aceptados_t;

// Compares start with start and end with end, coordinate by coordinate. The same segment with its
// ends swapped therefore counts as different.
static BOOL s_distinto(double tolerancia, double x1, double y1, double x2, double y2, double px1,
                       double py1, double px2, double py2)
{
    return std::fabs(px1 - x1) >= tolerancia || std::fabs(py1 - y1) >= tolerancia ||
                   std::fabs(px2 - x2) >= tolerancia || std::fabs(py2 - y2) >= tolerancia
               ? CIERTO
               : FALSO;
}

// Offers the segment N (x1, y1)-(x2, y2): whatever part of it no accepted
// segment covers is accepted, piece by piece.
static void s_acepta_segmento(s_aceptados_t *ac, double x1, double y1, double x2, double y2,
                              int profundidad)
{
    ASERTO(profundidad < 100);
    if (profundidad >= CNT2D_PROFUNDIDAD_MAXIMA)
        return;
    array_t *seg1 = ac->seg1, *seg2 = ac->seg2;
    // The count is fixed before the loop, although the recursive calls below may append. Those
    // calls start again from the first segment and so compare their piece with everything accepted
    // by then.
    const uint32_t numSegmentos = arr_GetNumElementos(seg1);
    ASERTO(numSegmentos == arr_GetNumElementos(seg2));
    const uint32_t num = numSegmentos < arr_GetNumElementos(seg2) ? numSegmentos
                                                                   : arr_GetNumElementos(seg2);
    BOOL aceptado = CIERTO;
    for (uint32_t k = 0; k < num; k++) {
        double bx1, by1, bx2, by2;
        arr_GetPunto2D(seg1, k, &bx1, &by1);
        arr_GetPunto2D(seg2, k, &bx2, &by2);
        double a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y;
        const int r = mt_resta_segmentos_colineales(ac->tolerancia, x1, y1, x2, y2, bx1, by1, bx2,
                                                    by2, &a1x, &a1y, &a2x, &a2y, &b1x, &b1y, &b2x,
                                                    &b2y);
        switch (r) {
        case 0:   // covered
            aceptado = FALSO;
            break;
        case 1:   // one piece left: N itself when they do not overlap
            if (s_distinto(ac->tolerancia, x1, y1, x2, y2, a1x, a1y, a2x, a2y)) {
                // The shortened piece replaces the segment. With 0 to 4 accepted on a line,
                // offering 0 to 10 leaves 4 to 10, which is offered on its own and accepted if
                // nothing else covers it; the full 0 to 10 is not stored.
                s_acepta_segmento(ac, a1x, a1y, a2x, a2y, profundidad + 1);
                aceptado = FALSO;
            }
            break;
        // An accepted segment lies inside the offered one and splits it: 0 to 10 against 4 to 6
        // leaves 0 to 4 and 6 to 10, each offered separately.
        case 2:
            s_acepta_segmento(ac, a1x, a1y, a2x, a2y, profundidad + 1);
            s_acepta_segmento(ac, b1x, b1y, b2x, b2y, profundidad + 1);
            aceptado = FALSO;
            break;
        default:
            ERROR_INTERNO();
            break;
        }
    }
    // Reached with the flag still set only if no accepted segment took anything away, so the
    // segment goes in whole.
    if (aceptado) {
        arr_AnyadirPunto2D(seg1, x1, y1);
        arr_AnyadirPunto2D(seg2, x2, y2);
    }
}

// Gathers the edges of all polygons first and draws afterwards, so an edge shared by two polygons,
// or part of one, reaches fdiblin once. Lines come out in order of acceptance, possibly cut into
// pieces.
void Cnt2D_DibujaSinRepetir(void *contexto, const Cnt2D *cnt, double tolerancia,
                            Plg2D_dibuja_linea_t fdiblin)
{
    ASERTO_PUNTERO(cnt);
    ASERTO_PUNTERO(fdiblin);
    if (cnt == NULL || fdiblin == NULL)
        return;
    s_aceptados_t ac = {arr_Crear(0, elem_PUNTO2D, 0), arr_Crear(0, elem_PUNTO2D, 0), tolerancia};
    const uint32_t n = arr_GetNumElementos(cnt->poligonos);
    for (uint32_t i = 0; i < n; i++) {
        const Plg2D *plg = s_poligono(cnt, i);
        const uint32_t num_puntos = Plg2D_GetNumPuntos(plg);
        for (uint32_t j = 0; j < num_puntos; j++) {
            double xa, ya, xb, yb;
            // Vertex 0 is paired with the last vertex, so the closing edge is offered first and
            // needs no separate step.
            Plg2D_GetPunto(plg, j == 0 ? num_puntos - 1 : j - 1, &xa, &ya);
            Plg2D_GetPunto(plg, j, &xb, &yb);
            // An edge shorter than the tolerance shows nothing and could
            // not be compared with later edges.
            if (mt_distancia(xa, ya, xb, yb) < tolerancia || (xa == xb && ya == yb))
                continue;
            s_acepta_segmento(&ac, xa, ya, xb, yb, 0);
        }
    }
    const uint32_t num = arr_GetNumElementos(ac.seg1);
    for (uint32_t k = 0; k < num; k++) {
        double xa, ya, xb, yb;
        arr_GetPunto2D(ac.seg1, k, &xa, &ya);
        arr_GetPunto2D(ac.seg2, k, &xb, &yb);
        fdiblin(contexto, xa, ya, xb, yb);
    }
    arr_Destruir(ac.seg1);
    arr_Destruir(ac.seg2);
}

// ---------------------------------------------------------------------------
// Sweep along a member
// ---------------------------------------------------------------------------

Cnt2D_sistema_t *Cnt2D_CreaSistemaBarra(double x1, double y1, double z1, double x2, double y2,
                                        double z2, double angulo, BOOL sentido,
                                        double *longitud)
{
    // The caller owns the system and releases it with Cnt2D_LiberaSistema. When sentido is false
    // the origin is the second end and the axis runs back to the first; the length is the same
    // either way.
    Cnt2D_sistema_t *sc = (Cnt2D_sistema_t *)mem_calloc(1, sizeof(Cnt2D_sistema_t));
    const double ox = sentido ? x1 : x2, oy = sentido ? y1 : y2, oz = sentido ? z1 : z2;
    const double fx = sentido ? x2 : x1, fy = sentido ? y2 : y1, fz = sentido ? z2 : z1;
    mt_ejes_locales_barra_3D(ox, oy, oz, fx, fy, fz, angulo, &sc->eje1[0], &sc->eje1[1],
                             &sc->eje1[2], &sc->eje2[0], &sc->eje2[1], &sc->eje2[2],
                             &sc->eje3[0], &sc->eje3[1], &sc->eje3[2]);
    sc->origen[0] = ox;
    sc->origen[1] = oy;
    sc->origen[2] = oz;
    if (longitud != NULL)
        *longitud = mt_distancia_3D(x1, y1, z1, x2, y2, z2);
    return sc;
}

void Cnt2D_LiberaSistema(Cnt2D_sistema_t **sc)
{
    ASERTO_PUNTERO(sc);
    if (sc == NULL)
        return;
    ASERTO_TEXTO(*sc != NULL, "(*sc) != NULL");
    if (*sc == NULL)
        return;
    mem_free(*sc);
    *sc = NULL;
}

// Maps a distance s along the member and a section point (x, y) to space. With origin (1,0,0),
// eje1 (0,0,1), eje2 (1,0,0) and eje3 (0,1,0), s = 5 and (2, 3) give (3, 3, 5). A null system
// gives (0, 0, 0).
void Cnt2D_TransformaPunto(const Cnt2D_sistema_t *sc, double s, double x, double y, double *px,
                           double *py, double *pz)
{
    ASERTO_PUNTERO(sc);
    double p[3] = {0., 0., 0.};
    if (sc != NULL)
        for (int k = 0; k < 3; k++)
            p[k] = sc->origen[k] + s * sc->eje1[k] + x * sc->eje2[k] + y * sc->eje3[k];
    if (px != NULL) *px = p[0];
    if (py != NULL) *py = p[1];
    if (pz != NULL) *pz = p[2];
}

void Cnt2D_ExtruyeBarra(array_t *caras, Cnt2D *cntOr, Cnt2D *cntEx, double x1, double y1,
                        double z1, double x2, double y2, double z2, double angulo,
                        BOOL sentido)
{
    double longitud;
    Cnt2D_sistema_t *sc = Cnt2D_CreaSistemaBarra(x1, y1, z1, x2, y2, z2, angulo, sentido,
                                                 &longitud);
    Cnt2D_CarasExtrusion(caras, cntOr, cntEx, sc, longitud);
    Cnt2D_LiberaSistema(&sc);
}

// Same sweep as Cnt2D_ExtruyeBarra, but a third point takes the place of the angle in fixing the
// axes. The system lives on the stack, so there is nothing to release.
void Cnt2D_ExtruyeTresPuntos(array_t *caras, Cnt2D *cntOr, Cnt2D *cntEx, double x1, double y1,
                             double z1, double x2, double y2, double z2, double x3, double y3,
                             double z3, BOOL sentido)
{
    Cnt2D_sistema_t sc;
    const double ox = sentido ? x1 : x2, oy = sentido ? y1 : y2, oz = sentido ? z1 : z2;
    const double fx = sentido ? x2 : x1, fy = sentido ? y2 : y1, fz = sentido ? z2 : z1;
    mt_ejes_locales_3ptos_3D(ox, oy, oz, fx, fy, fz, x3, y3, z3, &sc.eje1[0], &sc.eje1[1],
                             &sc.eje1[2], &sc.eje2[0], &sc.eje2[1], &sc.eje2[2], &sc.eje3[0],
                             &sc.eje3[1], &sc.eje3[2]);
    sc.origen[0] = ox;
    sc.origen[1] = oy;
    sc.origen[2] = oz;
    Cnt2D_CarasExtrusion(caras, cntOr, cntEx, &sc, mt_distancia_3D(x1, y1, z1, x2, y2, z2));
}

// Vertex j of polygon i of the section, placed at distance s along the member.
static void s_anyade_punto_3d(array_t *contorno, const Cnt2D *cnt, uint32_t i, uint32_t j,
                              const Cnt2D_sistema_t *sc, double s)
{
    double x, y, px, py, pz;
    Cnt2D_Plg2D_GetPunto(cnt, i, j, &x, &y);
    Cnt2D_TransformaPunto(sc, s, x, y, &px, &py, &pz);
    arr_AnyadirPunto3D(contorno, px, py, pz);
}

// Appends faces to caras; each face is an array of contours and each contour an array of 3D
// points, all newly created. cntOr is the section at the start and cntEx the one at the end. They
// may differ in size but must match in polygons and vertices, as vertices are joined by index. A
// square with a square hole gives 10 faces: two caps of two contours each and eight sides.
void Cnt2D_CarasExtrusion(array_t *caras, Cnt2D *cntOr, Cnt2D *cntEx, const Cnt2D_sistema_t *sc,
                          double longitud)
{
    ASERTO_PUNTERO(caras);
    ASERTO_TEXTO(cntOr != NULL, "(cnt) != NULL");
    ASERTO_TEXTO(cntEx != NULL, "(cnt) != NULL");
    ASERTO_PUNTERO(sc);
    if (caras == NULL || cntOr == NULL || cntEx == NULL || sc == NULL)
        return;
    const uint32_t numPoligonos = Cnt2D_GetNumPoligonos(cntOr);
    ASERTO(numPoligonos > 0);
    ASERTO(numPoligonos == Cnt2D_GetNumPoligonos(cntEx));
    if (numPoligonos == 0 || numPoligonos != Cnt2D_GetNumPoligonos(cntEx))
        return;
    ASERTO(Cnt2D_Plg2D_EsHuecoOPilar(cntOr, 0) == Plg2D_PILAR && Cnt2D_Plg2D_EsHuecoOPilar(cntEx, 0) == Plg2D_PILAR);

    array_t *tapa_ini = NULL, *tapa_fin = NULL;   // the caps of the latest solid
    for (uint32_t ipoli = 0; ipoli < numPoligonos; ipoli++) {
        const uint32_t numPuntos = Cnt2D_Plg2D_GetNumPuntos(cntOr, ipoli);
        ASERTO(numPuntos >= 3);
        ASERTO(numPuntos == Cnt2D_Plg2D_GetNumPuntos(cntEx, ipoli));
        const int32_t tipo = Cnt2D_Plg2D_EsHuecoOPilar(cntOr, ipoli);
        ASERTO(Cnt2D_Plg2D_EsHuecoOPilar(cntOr, ipoli) == Cnt2D_Plg2D_EsHuecoOPilar(cntEx, ipoli));
        if (numPuntos < 3 || numPuntos != Cnt2D_Plg2D_GetNumPuntos(cntEx, ipoli))
            continue;   // no faces can be made of it

        // A solid opens a new pair of caps, and the holes that follow add their outlines to that
        // same pair. Polygons must therefore be ordered as each solid followed by its own holes.
        // The caps are put in caras while still empty and filled through the kept pointers.
        if (tipo == Plg2D_PILAR) {
            tapa_ini = arr_Crear(0, elem_PUNTERO, 0);
            tapa_fin = arr_Crear(0, elem_PUNTERO, 0);
            arr_AnyadirPuntero(caras, tapa_ini);
            arr_AnyadirPuntero(caras, tapa_fin);
        }
        if (tapa_ini != NULL) {
            // Both caps face outward: the start one runs backwards.
            array_t *inicio = arr_Crear(0, elem_PUNTO3D, 0);
            for (uint32_t j = numPuntos; j > 0; j--)
                s_anyade_punto_3d(inicio, cntOr, ipoli, j - 1, sc, 0.);
            arr_AnyadirPuntero(tapa_ini, inicio);
            array_t *fin = arr_Crear(0, elem_PUNTO3D, 0);
            for (uint32_t j = 0; j < numPuntos; j++)
                s_anyade_punto_3d(fin, cntEx, ipoli, j, sc, longitud);
            arr_AnyadirPuntero(tapa_fin, fin);
        }

        for (uint32_t j = 0; j < numPuntos; j++) {
            const uint32_t p = j == 0 ? numPuntos - 1 : j - 1;
            array_t *lado = arr_Crear(0, elem_PUNTO3D, 0);
            // The side goes from p to j at the start and back from j to p at the end, which closes
            // the quadrilateral without crossing. An outline that runs the other way gets its
            // sides facing the other way.
            s_anyade_punto_3d(lado, cntOr, ipoli, p, sc, 0.);
            s_anyade_punto_3d(lado, cntOr, ipoli, j, sc, 0.);
            s_anyade_punto_3d(lado, cntEx, ipoli, j, sc, longitud);
            s_anyade_punto_3d(lado, cntEx, ipoli, p, sc, longitud);
            array_t *cara = arr_Crear(0, elem_PUNTERO, 0);
            arr_AnyadirPuntero(cara, lado);
            arr_AnyadirPuntero(caras, cara);
        }
    }
}

// ---------------------------------------------------------------- the binary form

void Cnt2D_Graba(const Cnt2D *cnt, FILE *fichero)
{
    ASERTO_PUNTERO(cnt);
    if (cnt == NULL) return;
    const uint32_t numPolis = Cnt2D_GetNumPoligonos(cnt);
    ASERTO(numPolis > 0);
    // A count of zero is not written, since Cnt2D_Lee treats it as a read error.
    if (numPolis == 0) return;
    bin_graba_ulong(numPolis, fichero);
    for (uint32_t i = 0; i < numPolis; i++) Plg2D_Graba(Cnt2D_GetPlg2D(cnt, i), fichero);
}

Cnt2D *Cnt2D_Lee(FILE *fichero)
{
    Cnt2D *cnt = Cnt2D_Crea();
    const uint32_t numPolis = bin_lee_ulong(fichero);
    const long donde = ftell(fichero);
    long fin = donde;
    // Measures what is left in the file and returns to where it was. If the position cannot be
    // obtained, fin stays equal to donde, nothing counts as left and any count is refused.
    if (donde >= 0 && fseek(fichero, 0, SEEK_END) == 0) {
        fin = ftell(fichero);
        fseek(fichero, donde, SEEK_SET);
    }
    // Each polygon is taken to need at least 4 bytes, so a count of 3 requires 12 remaining. The
    // product is made in 64 bits so that a huge count cannot wrap round and pass. The contour is
    // released before the error is reported, and the caller gets a new empty one if that call
    // returns.
    if (numPolis == 0 || (int64_t)numPolis * 4 > (int64_t)(fin - donde)) {
        Cnt2D_Libera(cnt);
        vio_error_lectura(fichero);
        return Cnt2D_Crea();
    }
    for (uint32_t i = 0; i < numPolis; i++) Cnt2D_AnyadePlg2D(cnt, Plg2D_Lee(fichero));
    return cnt;
}
