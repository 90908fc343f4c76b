// polig2d.cpp - closed plane polygons.
#define MODULO_FUENTE "polig2d (GEOM2D)"

#include "polig2d.h"

#include <cmath>
#include <cstddef>

#include "defmath.h"
#include "polin2d.h"
#include "rectng.h"
#include "veassert.h"
#include "arrayfich.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkcont.h"
#include "velkmath.h"
#include "velkspy.h"

// Keeps a closed polygon as an array of vertices with optional data pointers and answers questions
// about it: signed area, bounds, point position, cuts with a segment, contact with another
// polygon, hatching and storage. The last vertex joins the first without being repeated. The
// bounding rectangle and the area are cached in the Plg2D; functions that change vertices adjust a
// cache or mark it stale, and the getters rebuild it on demand, which is why several queries take
// a non-const polygon. Segment queries first discard by rectangle, then cut edge by edge, and
// hatching is built on those cuts.
#define PLG2D_TOLERANCIA 0.00005   // distance within which two points are one

static double s_distancia(double x1, double y1, double x2, double y2)
{
    return mt_distancia(x1, y1, x2, y2);
}

// The limit itself counts as near: points 0.00003 apart are one, 0.00006 apart are two. The
// relation does not chain, since a can be near b and b near c while a and c are too far apart.
static BOOL s_cerca(double x1, double y1, double x2, double y2)
{
    return s_distancia(x1, y1, x2, y2) <= PLG2D_TOLERANCIA ? CIERTO : FALSO;
}

// Reads the coordinates and discards the data pointer. The index is not checked here, so callers
// keep i below the vertex count, wrapping with % n where an edge closes the polygon.
static void s_vertice(const Plg2D *plg, uint32_t i, double *x, double *y)
{
    void *datos;
    arr_GetPunto2DX(plg->puntos, i, x, y, &datos);
}

// ---------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------

Plg2D *Plg2D_Crea(void)
{
    Plg2D *plg = (Plg2D *)mem_malloc(sizeof(Plg2D));
    plg->puntos = arr_Crear(0, elem_PUNTO2DX, 0);
    plg->limites_validos = CIERTO;   // the empty rectangle of no vertices is exact
    plg->area_valida = FALSO;
    plg->area = 0.;
    // This value is provisional: area_valida is FALSO, so Plg2D_EsHuecoOPilar works out the real
    // kind before returning it.
    plg->tipo = Plg2D_HUECO;
    plg->limites = lim_crea();
    return plg;
}

Plg2D *Plg2D_CreaCirculo(double xc, double yc, double radio, BOOL horario, int num_puntos)
{
    Plg2D *plg = Plg2D_Crea();
    polin2d_circulo(plg->puntos, xc, yc, radio, horario, num_puntos);
    // The circle's points went straight into the array, past the rectangle, which Plg2D_Crea had
    // marked exact for no vertices. Without this reset Plg2D_GetLimites would return the empty
    // rectangle.
    plg->limites_validos = FALSO;
    return plg;
}

// Duplicates the vertex array and the rectangle, so each polygon is freed on its own with
// Plg2D_Libera. The cache flags travel with their values: what was valid in the source needs no
// recalculation in the copy. NULL gives a new empty polygon, which the caller also has to free.
Plg2D *Plg2D_Copia(const Plg2D *plg)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return Plg2D_Crea();
    Plg2D *copia = (Plg2D *)mem_malloc(sizeof(Plg2D));
    copia->puntos = arr_Copiar(plg->puntos);
    copia->limites_validos = plg->limites_validos;
    copia->area_valida = plg->area_valida;
    copia->area = plg->area;
    copia->tipo = plg->tipo;
    copia->limites = rec_Copia(plg->limites);
    return copia;
}

void Plg2D_Libera(Plg2D *plg)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return;
    arr_Destruir(plg->puntos);
    rec_Libera(plg->limites);
    mem_free(plg);
}

// The void * signatures of this function and Plg2D_LiberaDato let a polygon be handled as untyped
// data through generic copy and free callbacks.
void *Plg2D_CopiaDato(void *plg)
{
    return Plg2D_Copia((const Plg2D *)plg);
}

void Plg2D_LiberaDato(void *plg)
{
    Plg2D_Libera((Plg2D *)plg);
}

// ---------------------------------------------------------------------------
// Vertices
// ---------------------------------------------------------------------------

uint32_t Plg2D_GetNumPuntos(const Plg2D *plg)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return 0;
    return arr_GetNumElementos(plg->puntos);
}

// A new vertex can only enlarge the rectangle, so an exact one is extended in place and stays
// exact. A stale one is left alone, because it will be rebuilt from all the vertices anyway. The
// area has no such shortcut and is marked for recalculation.
void Plg2D_AnyadePunto(Plg2D *plg, double x, double y)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return;
    arr_AnyadirPunto2DX(plg->puntos, x, y, NULL);
    if (plg->limites_validos)
        rec_AmpliaConPunto(plg->limites, x, y);
    plg->area_valida = FALSO;
}

void Plg2D_InsertaPunto(Plg2D *plg, uint32_t i, double x, double y)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return;
    arr_InsertarPunto2DX(plg->puntos, i, x, y, NULL);
    if (plg->limites_validos)
        rec_AmpliaConPunto(plg->limites, x, y);
    plg->area_valida = FALSO;
}

// The arc's points are generated directly into the array by polin2d_arco, so neither cache can
// follow them and both are dropped.
void Plg2D_AnyadeArco(Plg2D *plg, double xc, double yc, double x1, double y1, double x2,
                      double y2, BOOL horario, int numPtosCirculo)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return;
    plg->limites_validos = FALSO;
    plg->area_valida = FALSO;
    polin2d_arco(plg->puntos, xc, yc, x1, y1, x2, y2, horario, numPtosCirculo);
}

void Plg2D_GetPunto(const Plg2D *plg, uint32_t i, double *x, double *y)
{
    // Plg2D_GetPuntoDatos asserts that its data output is not NULL, so a throwaway variable is
    // passed.
    void *datos;
    Plg2D_GetPuntoDatos(plg, i, x, y, &datos);
}

void Plg2D_GetPuntoDatos(const Plg2D *plg, uint32_t i, double *x, double *y, void **datos)
{
    ASERTO_PUNTERO(plg);
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    ASERTO_PUNTERO(datos);
    // Defaults for a NULL polygon: the outputs are still written, as (0, 0) and no data, so the
    // caller does not read uninitialised variables.
    double px = 0., py = 0.;
    void *pd = NULL;
    if (plg != NULL)
        arr_GetPunto2DX(plg->puntos, i, &px, &py, &pd);
    if (x != NULL) *x = px;
    if (y != NULL) *y = py;
    if (datos != NULL) *datos = pd;
}

// Hands out the polygon's own array, which Plg2D_Libera still destroys. Both caches are dropped
// because the caller may edit the vertices. An edit made through a kept pointer after a later
// Plg2D_GetLimites or Plg2D_GetArea goes unnoticed, so ask for the array again before editing.
array_t *Plg2D_GetPuntos(Plg2D *plg)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return NULL;
    plg->limites_validos = FALSO;
    plg->area_valida = FALSO;
    return plg->puntos;
}

void Plg2D_Vacia(Plg2D *plg)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return;
    arr_Reducir(plg->puntos, 0);
    // With no vertices left the empty rectangle is exact, so it can be marked valid and later
    // points will extend it.
    rec_Vacia(plg->limites);
    plg->limites_validos = CIERTO;
    plg->area_valida = FALSO;
}

// ---------------------------------------------------------------------------
// Cached values
// ---------------------------------------------------------------------------

static void s_calcula_area(Plg2D *plg)
{
    const uint32_t numPtos = arr_GetNumElementos(plg->puntos);
    ASERTO(numPtos >= 3);
    // The area is signed and its sign sets the kind: -12 gives Plg2D_HUECO, while 12 and also 0
    // give Plg2D_PILAR. Fewer than three vertices enclose nothing, so after the assertion the area
    // is taken as 0. Both fields share the area_valida flag and must be updated together.
    plg->area = numPtos >= 3 ? polin2d_area(plg->puntos) : 0.;
    plg->tipo = plg->area >= 0. ? Plg2D_PILAR : Plg2D_HUECO;
    plg->area_valida = CIERTO;
}

double Plg2D_GetArea(Plg2D *plg)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return 0.;
    if (!plg->area_valida)
        s_calcula_area(plg);
    return plg->area;
}

int32_t Plg2D_EsHuecoOPilar(Plg2D *plg)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return Plg2D_PILAR;
    if (!plg->area_valida)
        s_calcula_area(plg);
    return plg->tipo;
}

// Returns the polygon's internal rectangle, rebuilt from all vertices when stale. The caller must
// not free it, and its contents change when the polygon does.
const struct limites_t *Plg2D_GetLimites(Plg2D *plg)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return NULL;
    if (!plg->limites_validos) {
        // Emptied first because rec_AmpliaConPunto only enlarges; the old extent would otherwise
        // survive in the result.
        rec_Vacia(plg->limites);
        const uint32_t n = arr_GetNumElementos(plg->puntos);
        for (uint32_t i = 0; i < n; i++) {
            double x, y;
            s_vertice(plg, i, &x, &y);
            rec_AmpliaConPunto(plg->limites, x, y);
        }
        plg->limites_validos = CIERTO;
    }
    return plg->limites;
}

// Averages the vertices, which is not the centroid of the surface. The square (0,0), (4,0), (4,4),
// (0,4) gives (2, 2), but an extra vertex at (2,0) on its lower side moves the result to (2, 1.6).
// Without vertices it gives (0, 0).
void Plg2D_Centro(const Plg2D *plg, double *xc, double *yc)
{
    ASERTO_PUNTERO(plg);
    ASERTO_PUNTERO(xc);
    ASERTO_PUNTERO(yc);
    double sx = 0., sy = 0.;
    const uint32_t n = plg != NULL ? arr_GetNumElementos(plg->puntos) : 0;
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        s_vertice(plg, i, &x, &y);
        sx += x;
        sy += y;
    }
    if (n > 0) {
        sx /= n;
        sy /= n;
    }
    if (xc != NULL) *xc = sx;
    if (yc != NULL) *yc = sy;
}

// ---------------------------------------------------------------------------
// Transformations
// ---------------------------------------------------------------------------

void Plg2D_Escala(Plg2D *plg, double factor)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return;
    plg->limites_validos = FALSO;
    plg->area_valida = FALSO;
    polin2d_escala(plg->puntos, factor);
}

// A translation alters neither the area nor its sign, so area_valida is left as it was. A valid
// rectangle moves with the vertices instead of being rebuilt, and a stale one stays stale.
void Plg2D_Traslada(Plg2D *plg, double dx, double dy)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return;
    // A polygon without vertices keeps its empty (and exact) rectangle.
    if (plg->limites_validos && rec_Inicializado(plg->limites))
        rec_Desplaza(plg->limites, dx, dy);
    polin2d_traslada(plg->puntos, dx, dy);
}

void Plg2D_Gira(Plg2D *plg, double xc, double yc, double angulo)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return;
    // The rectangle around the turned vertices cannot be derived from the old one, so it has to be
    // rebuilt from the vertices.
    plg->limites_validos = FALSO;
    plg->area_valida = FALSO;
    polin2d_gira(plg->puntos, xc, yc, angulo);
}

// ---------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------

int Plg2D_SituacionPunto(Plg2D *plg, double x, double y)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return PUNTO_EXTERIOR;
    // A point outside the bounding rectangle cannot be in the polygon, which saves walking the
    // edges. The rectangle may be rebuilt here, so plg is not const.
    if (!rec_ClipPunto(Plg2D_GetLimites(plg), x, y))
        return PUNTO_EXTERIOR;
    return lc_posicion_punto(x, y, plg->puntos, (int32_t)arr_GetNumElementos(plg->puntos), FALSO,
                             polin2d_get_punto);
}

// Leaves the caches untouched, so it works on a const polygon; en_borde is handed on to choose how
// a point on the boundary counts.
BOOL Plg2D_PuntoInterior(const Plg2D *plg, double x, double y, BOOL en_borde)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return FALSO;
    return polin2d_punto_dentro(plg->puntos, x, y, en_borde);
}

BOOL Plg2D_EsVertice(const Plg2D *plg, double x, double y)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return FALSO;
    const uint32_t n = arr_GetNumElementos(plg->puntos);
    for (uint32_t i = 0; i < n; i++) {
        double vx, vy;
        s_vertice(plg, i, &vx, &vy);
        if (s_cerca(vx, vy, x, y))
            return CIERTO;
    }
    return FALSO;
}

// Orders by x, and by y only when neither x is less than the other. Along a rising line this is
// the order in which the points are met, which Plg2D_Rayado relies on to pair its cuts.
int Plg2D_ComparaPuntos(double x1, double y1, double x2, double y2)
{
    if (ES_MENOR(x1, x2)) return -1;
    if (ES_MAYOR(x1, x2)) return 1;
    if (ES_MENOR(y1, y2)) return -1;
    if (ES_MAYOR(y1, y2)) return 1;
    return 0;
}

// The segment and edge i (from vertex i - 1 to vertex i mod n, 1 <= i <= n)
// cut with each other, cuts at each one's own ends left out.  FALSO for an
// edge of no length, which meets nothing.
static BOOL s_corta_arista(const Plg2D *plg, uint32_t i, segmento_t *seg, segmento_t *arista)
{
    const uint32_t n = arr_GetNumElementos(plg->puntos);
    s_vertice(plg, i - 1, &arista->x1, &arista->y1);
    // The remainder closes the polygon: with n = 4, i = 4 gives the edge from vertex 3 to vertex
    // 0.
    s_vertice(plg, i % n, &arista->x2, &arista->y2);
    arista->etiqueta = 0;
    arista->numcortes = 0;
    // The same segment is reused for one edge after another, so the cuts of the previous edge must
    // be cleared, also when this edge is skipped.
    seg->numcortes = 0;
    if (arista->x1 == arista->x2 && arista->y1 == arista->y2)
        return FALSO;
    mt_corta_segmentos_sin_extremos(seg, arista);
    return CIERTO;
}

static void s_segmento(segmento_t *seg, double x1, double y1, double x2, double y2)
{
    seg->x1 = x1;
    seg->y1 = y1;
    seg->x2 = x2;
    seg->y2 = y2;
    seg->etiqueta = 0;
    seg->numcortes = 0;
}

BOOL Plg2D_SegmentoCorta(Plg2D *plg, double x1, double y1, double x2, double y2)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return FALSO;
    const uint32_t n = arr_GetNumElementos(plg->puntos);
    if (n == 0 || !rec_ClipSegmento(Plg2D_GetLimites(plg), x1, y1, x2, y2))
        return FALSO;
    if (x1 == x2 && y1 == y2)   // a point: it touches when it lies on the boundary
        return lc_posicion_punto(x1, y1, plg->puntos, (int32_t)n, FALSO, polin2d_get_punto) ==
                       LC_PUNTO_FRONTERA
                   ? CIERTO
                   : FALSO;
    segmento_t seg, arista;
    s_segmento(&seg, x1, y1, x2, y2);
    // The cutting routine leaves out cuts at each one's own ends, so contact between an end of the
    // segment and a vertex would be missed. The four nearness tests below cover that case.
    for (uint32_t i = 1; i <= n; i++) {
        if (!s_corta_arista(plg, i, &seg, &arista))
            continue;
        // A cut kept on the edge lies on the segment: a crossing, an overlap,
        // or the segment's end resting on the edge.
        if (seg.numcortes >= 1 || arista.numcortes >= 1 ||
            s_cerca(x1, y1, arista.x1, arista.y1) || s_cerca(x1, y1, arista.x2, arista.y2) ||
            s_cerca(x2, y2, arista.x1, arista.y1) || s_cerca(x2, y2, arista.x2, arista.y2))
            return CIERTO;
    }
    return FALSO;
}

static int s_compara_punto2d(double x1, double y1, double x2, double y2)
{
    return Plg2D_ComparaPuntos(x1, y1, x2, y2);
}

// Collects the cuts in a private array, sorts them, removes repeats and appends the rest to
// cortes, keeping what was already there. The return value counts only the cuts of this call. A
// NULL cortes just counts; when the segment misses the rectangle or has no length, cortes is
// untouched.
uint32_t Plg2D_CortesSegmento(Plg2D *plg, double x1, double y1, double x2, double y2,
                              array_t *cortes)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return 0;
    const uint32_t n = arr_GetNumElementos(plg->puntos);
    if (n == 0 || !rec_ClipSegmento(Plg2D_GetLimites(plg), x1, y1, x2, y2))
        return 0;
    if (x1 == x2 && y1 == y2)   // a segment of no length cuts nothing
        return 0;

    array_t *puntos = arr_Crear(0, elem_PUNTO2D, 0);
    segmento_t seg, arista;
    s_segmento(&seg, x1, y1, x2, y2);
    for (uint32_t i = 1; i <= n; i++) {
        if (!s_corta_arista(plg, i, &seg, &arista))
            continue;
        // One cut can be recorded several times. A segment ending at a corner is near the end of
        // one edge and the start of the next, so that point is added twice and reduced to one
        // below.
        if (s_cerca(x1, y1, arista.x1, arista.y1)) arr_AnyadirPunto2D(puntos, x1, y1);
        if (s_cerca(x1, y1, arista.x2, arista.y2)) arr_AnyadirPunto2D(puntos, x1, y1);
        if (s_cerca(x2, y2, arista.x1, arista.y1)) arr_AnyadirPunto2D(puntos, x2, y2);
        if (s_cerca(x2, y2, arista.x2, arista.y2)) arr_AnyadirPunto2D(puntos, x2, y2);
        if (seg.numcortes >= 1) arr_AnyadirPunto2D(puntos, seg.x3, seg.y3);
        if (seg.numcortes >= 2) arr_AnyadirPunto2D(puntos, seg.x4, seg.y4);
        if (arista.numcortes >= 1) arr_AnyadirPunto2D(puntos, arista.x3, arista.y3);
        if (arista.numcortes >= 2) arr_AnyadirPunto2D(puntos, arista.x4, arista.y4);
    }
    if (arr_GetNumElementos(puntos) > 1) {
        // Sorting puts equal points next to each other for the removal of repeats, and leaves the
        // result ordered by x and then y.
        arr_OrdenarPunto2D(puntos, s_compara_punto2d);
        polin2d_elimina_repetidos(puntos, NULL);
    }

    const uint32_t num = arr_GetNumElementos(puntos);
    if (cortes != NULL) {
        const uint32_t tipo = arr_GetTipoElemento(cortes);
        // The output may hold plain points or points with data; the latter get NULL data. With
        // another element type nothing is appended, though the count is still returned.
        ASERTO(tipo == elem_PUNTO2D || tipo == elem_PUNTO2DX);
        for (uint32_t i = 0; i < num; i++) {
            double x, y;
            arr_GetPunto2D(puntos, i, &x, &y);
            if (tipo == elem_PUNTO2D)
                arr_AnyadirPunto2D(cortes, x, y);
            else if (tipo == elem_PUNTO2DX)
                arr_AnyadirPunto2DX(cortes, x, y, NULL);
        }
    }
    arr_Destruir(puntos);
    return num;
}

// Tests vertices of a in b, then vertices of b in a, and last the edges of b against a. The edge
// pass is needed for shapes that cross like a plus sign: bars spanning x 0..10, y 4..6 and x 4..6,
// y 0..10 overlap without either having a vertex inside the other. Touching counts as cutting.
BOOL Plg2D_SeCortan(Plg2D *a, Plg2D *b)
{
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(b);
    if (a == NULL || b == NULL)
        return FALSO;
    const uint32_t na = arr_GetNumElementos(a->puntos);
    const uint32_t nb = arr_GetNumElementos(b->puntos);
    for (uint32_t i = 0; i < na; i++) {
        double x, y;
        s_vertice(a, i, &x, &y);
        if (Plg2D_PuntoInterior(b, x, y, CIERTO))
            return CIERTO;
    }
    for (uint32_t i = 0; i < nb; i++) {
        double x, y;
        s_vertice(b, i, &x, &y);
        if (Plg2D_PuntoInterior(a, x, y, CIERTO))
            return CIERTO;
    }
    if (nb <= 1)
        return FALSO;
    for (uint32_t i = 1; i <= nb; i++) {
        double xa, ya, xb, yb;
        s_vertice(b, i - 1, &xa, &ya);
        s_vertice(b, i % nb, &xb, &yb);
        if (Plg2D_SegmentoCorta(a, xa, ya, xb, yb))
            return CIERTO;
    }
    return FALSO;
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

void Plg2D_Dibuja(void *contexto, const Plg2D *plg, Plg2D_dibuja_linea_t fdiblin)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL)
        return;
    polin2d_recorre_tramos_cerrado(contexto, plg->puntos, fdiblin);
}

// Side of vertex i against the hatch line through (xa, ya) at 45 degrees:
// 1 above it, -1 below, 0 on it.
static int s_lado_raya(const Plg2D *plg, uint32_t i, double xa, double ya)
{
    double x, y;
    s_vertice(plg, i, &x, &y);
    // The factor turns the difference into a perpendicular distance, so it can be compared with
    // the tolerance. For a line through (0,0), the point (0,4) lies about 2.83 from it, on side 1.
    const double d = ((y - ya) - (x - xa)) * std::sqrt(0.5);
    if (std::fabs(d) <= PLG2D_TOLERANCIA)
        return 0;
    return d > 0. ? 1 : -1;
}

// Whether the hatch line passes from one side of the polygon's boundary to
// the other at the cut point (x, y).  A point inside an edge is a crossing.
// At a vertex the line crosses only when the neighbouring edges lie on
// opposite sides of it; a run of vertices on the line (an edge along it) is
// decided once, at its last vertex in polygon order, from the vertices
// before and after the run.
static BOOL s_cruza_raya(const Plg2D *plg, double x, double y, double xa, double ya)
{
    const uint32_t n = arr_GetNumElementos(plg->puntos);
    uint32_t j = n;
    for (uint32_t i = 0; i < n && j == n; i++) {
        double vx, vy;
        s_vertice(plg, i, &vx, &vy);
        if (s_cerca(vx, vy, x, y))
            j = i;
    }
    if (j == n)
        return CIERTO;
    const int lado_sig = s_lado_raya(plg, (j + 1) % n, xa, ya);
    if (lado_sig == 0)
        return FALSO;   // the run goes on along the line
    int lado_ant = 0;
    // Walks back over vertices on the line to the first one off it; adding n keeps the unsigned
    // index from going below zero. For (0,0), (4,4), (0,4) and the line y = x, the cut at (0,0) is
    // left to the run's end. At (4,4) the next vertex is on side 1 and the walk back also finds
    // side 1, so there is no crossing.
    for (uint32_t paso = 1; paso < n && lado_ant == 0; paso++)
        lado_ant = s_lado_raya(plg, (j + n - paso) % n, xa, ya);
    return lado_ant != 0 && lado_ant != lado_sig ? CIERTO : FALSO;
}

void Plg2D_Rayado(void *contexto, Plg2D *plg, double separacion, Plg2D_dibuja_linea_t fdiblin)
{
    ASERTO_PUNTERO(plg);
    ASERTO_PUNTERO(fdiblin);
    if (plg == NULL || fdiblin == NULL)
        return;
    if (arr_GetNumElementos(plg->puntos) < 3)
        return;
    ASERTO(separacion > 0.);
    // Written as a negation so that a NaN separation, for which every comparison is false, is
    // rejected as well.
    if (!(separacion > 0.))
        return;   // the lines would never end
    const struct limites_t *lim = Plg2D_GetLimites(plg);
    const double ancho = rec_Ancho(lim), alto = rec_Alto(lim);
    const double L = ancho > alto ? ancho : alto;
    if (separacion >= L)
        return;

    array_t *cortes = arr_Crear(0, elem_PUNTO2D, 0);
    // The line at offset k * separacion reaches the lower right corner when the offset is width
    // plus height, at most 2 * L. With L = 10 and a separation of 4, k runs from 1 to 5 and the
    // last offset is 20.
    for (uint32_t k = 1; 2. * L > (k - 1) * separacion; k++) {
        const double xa = lim->xmin, ya = lim->ymax - k * separacion;
        const double xb = lim->xmin + k * separacion, yb = lim->ymax;
        Plg2D_CortesSegmento(plg, xa, ya, xb, yb, cortes);   // sorted, repeats removed
        const uint32_t num = arr_GetNumElementos(cortes);
        BOOL dentro = FALSO;
        double xp = 0., yp = 0.;
        for (uint32_t i = 0; i < num; i++) {
            double x, y;
            arr_GetPunto2D(cortes, i, &x, &y);
            // The stretch is drawn before the state is updated, since dentro still describes the
            // span that ends at this cut. With crossings at x = 2, 5, 7 and 9, the spans 2 to 5
            // and 7 to 9 are drawn. A mere touch at 3 leaves the state alone and splits the first
            // span in two.
            if (i > 0 && dentro)
                fdiblin(contexto, xp, yp, x, y);
            if (s_cruza_raya(plg, x, y, xa, ya))
                dentro = dentro ? FALSO : CIERTO;
            xp = x;
            yp = y;
        }
        // Plg2D_CortesSegmento appends, so cuts of this line left in the array would be mixed with
        // those of the next.
        arr_Reducir(cortes, 0);
    }
    arr_Destruir(cortes);
}

// ---------------------------------------------------------------- vertex data and the binary form

void *Plg2D_GetDatosPunto(const Plg2D *plg, uint32_t i)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL) return NULL;
    double x, y;
    void *datos = NULL;
    arr_GetPunto2DX(plg->puntos, i, &x, &y, &datos);
    return datos;
}

int Plg2D_TieneDatosAdicionalesEnAlgunPunto(const Plg2D *plg)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL) return 0;
    const uint32_t n = arr_GetNumElementos(plg->puntos);
    for (uint32_t i = 0; i < n; i++)
        if (Plg2D_GetDatosPunto(plg, i) != NULL) return 1;
    return 0;
}

// Writes no bytes for a vertex's data, and lee_sin_datos reads none. The two must stay matched, or
// reading would lose its place in the file.
static void graba_sin_datos(FILE *fichero, void *datos)
{
    (void)datos;
    (void)fichero;
}

static void *lee_sin_datos(FILE *fichero)
{
    (void)fichero;
    return NULL;
}

// Requires at least three vertices and no data pointer on any of them. Pointers have no stored
// form here, and Plg2D_Lee treats fewer than three vertices as damage, so otherwise nothing is
// written.
void Plg2D_Graba(const Plg2D *plg, FILE *fichero)
{
    ASERTO_PUNTERO(plg);
    if (plg == NULL) return;
    const BOOL con_datos = Plg2D_TieneDatosAdicionalesEnAlgunPunto(plg) ? CIERTO : FALSO;
    ASERTO(!Plg2D_TieneDatosAdicionalesEnAlgunPunto(plg));
    ASERTO(arr_GetNumElementos(plg->puntos) >= 3);
    if (con_datos || arr_GetNumElementos(plg->puntos) < 3) return;
    arr_GrabarPunto2DX(plg->puntos, fichero, graba_sin_datos);
}

Plg2D *Plg2D_Lee(FILE *fichero)
{
    Plg2D *plg = Plg2D_Crea();
    arr_LeerPunto2DX(plg->puntos, fichero, lee_sin_datos);
    // another program's file: fewer than 3 vertices is damage
    if (arr_GetNumElementos(plg->puntos) < 3) {
        // The damaged polygon is freed and the error is reported on the file, yet the caller still
        // receives an empty polygon. It must therefore be freed like a good one, and the failure
        // is not signalled by NULL.
        Plg2D_Libera(plg);
        vio_error_lectura(fichero);
        return Plg2D_Crea();
    }
    // as the constructors that add vertices leave it
    plg->limites_validos = FALSO;
    plg->area_valida = FALSO;
    return plg;
}
