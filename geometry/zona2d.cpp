// zona2d.cpp - zones: sets of polygons in numbered slots.
#define MODULO_FUENTE "zona2d (GEOM2D)"

#include "zona2d.h"

#include <cstddef>

#include "defmath.h"
#include "polin2d.h"
#include "rectng.h"
#include "veassert.h"
#include "velkcont.h"
#include "velkmath.h"
#include "velkspy.h"

// Keeps a set of owned polygons in slots with a cached bounding rectangle, and cuts segments
// against that set so that a callback receives just the pieces outside or inside it. Adding,
// changing and removing polygons maintain the slots and the cache, which is rebuilt when the
// limits are next asked for. Drawing splits a segment at its crossings with the polygons, sorts
// the cuts and classifies each piece, first by its ends and then, if both lie on boundaries, by
// its midpoint. Outlines are drawn edge by edge through the same segment routine.
#define ZONA_SITUACION_MALA (-1)   // a point test gave something else than 0, 1 or 2

// ---------------------------------------------------------------------------
// Life cycle and polygons
// ---------------------------------------------------------------------------

Zona2D *Zona2D_Crea(uint32_t num_huecos)
{
    Zona2D *zona = (Zona2D *)mem_malloc(sizeof(Zona2D));
    zona->limites = lim_crea();
    zona->poligonos = arr_Crear(num_huecos, elem_PUNTERO, 0);
    zona->num_plgs = 0;
    // With no polygon present the cache already counts as valid, so the first addition widens it
    // directly.
    zona->limites_validos = CIERTO;
    return zona;
}

// Polygons go first, then the array that holds them. Pointers obtained earlier from the zone, to
// polygons or to its limits, are dead after this call.
void Zona2D_Libera(Zona2D *zona)
{
    ASERTO_PUNTERO(zona);
    if (zona == NULL)
        return;
    const uint32_t num_plgs = arr_GetNumElementos(zona->poligonos);
    uint32_t num_plgs_nulos = 0;
    for (uint32_t i = 0; i < num_plgs; i++) {
        Plg2D *plg = (Plg2D *)arr_GetPuntero(zona->poligonos, i);
        if (plg == NULL) {
            num_plgs_nulos++;
            continue;
        }
        Plg2D_Libera(plg);
        arr_SetPuntero(zona->poligonos, i, NULL);
    }
    // Checks the slot count before the array goes: with five slots, two of them empty, num_plgs
    // must be 3.
    ASERTO(zona->num_plgs + num_plgs_nulos == num_plgs);
    arr_Destruir(zona->poligonos);
    rec_Libera(zona->limites);
    mem_free(zona);
}

uint32_t Zona2D_GetNumPoligonos(const Zona2D *zona)
{
    ASERTO_PUNTERO(zona);
    if (zona == NULL)
        return 0;
    return zona->num_plgs;
}

// The zone keeps ownership of the rectangle returned, and later additions or recomputations
// rewrite that same rectangle.
const struct limites_t *Zona2D_GetLimites(Zona2D *zona)
{
    ASERTO_PUNTERO(zona);
    if (zona == NULL)
        return NULL;
    if (!zona->limites_validos) {
        // Emptied first because widening can never shrink a rectangle; what a removed polygon
        // covered would otherwise remain.
        rec_Vacia(zona->limites);
        const uint32_t n = arr_GetNumElementos(zona->poligonos);
        for (uint32_t i = 0; i < n; i++) {
            Plg2D *plg = (Plg2D *)arr_GetPuntero(zona->poligonos, i);
            if (plg != NULL)
                rec_AmpliaConRectangulo(zona->limites, Plg2D_GetLimites(plg));
        }
        zona->limites_validos = CIERTO;
    }
    return zona->limites;
}

// A null argument is reported and gives 0, which is also the number of the first slot.
uint32_t Zona2D_AnyadePoligono(Zona2D *zona, Plg2D *polig)
{
    ASERTO_PUNTERO(zona);
    ASERTO_PUNTERO(polig);
    if (zona == NULL || polig == NULL)
        return 0;
    // When the cache is stale, widening it is pointless: the next recomputation reads this polygon
    // from its slot.
    if (zona->limites_validos)
        rec_AmpliaConRectangulo(zona->limites, Plg2D_GetLimites(polig));
    const uint32_t n = arr_GetNumElementos(zona->poligonos);
    uint32_t i = 0;
    // With slots A, empty, C the search stops at 1 and the new polygon goes there; with no gap i
    // ends equal to n, the index of the appended slot.
    while (i < n && arr_GetPuntero(zona->poligonos, i) != NULL)
        i++;
    if (i < n)
        arr_SetPuntero(zona->poligonos, i, polig);
    else
        arr_AnyadirPuntero(zona->poligonos, polig);
    zona->num_plgs++;
    return i;
}

// Reports an index past the end and an empty slot alike, giving NULL for both. Loops that expect
// empty slots therefore read the array directly.
Plg2D *Zona2D_GetPoligono(const Zona2D *zona, uint32_t i)
{
    ASERTO_PUNTERO(zona);
    if (zona == NULL)
        return NULL;
    Plg2D *auxplg = i < arr_GetNumElementos(zona->poligonos)
                        ? (Plg2D *)arr_GetPuntero(zona->poligonos, i)
                        : NULL;
    ASERTO_PUNTERO(auxplg);
    return auxplg;
}

// The cache is cleared before the caller makes the change. If the limits are read in between, they
// become valid again, so a later change through the same pointer needs another call here.
Plg2D *Zona2D_ModificaPoligono(Zona2D *zona, uint32_t i)
{
    Plg2D *auxplg = Zona2D_GetPoligono(zona, i);
    if (zona != NULL)
        zona->limites_validos = FALSO;
    return auxplg;
}

void Zona2D_BorraPoligono(Zona2D *zona, uint32_t i)
{
    ASERTO_PUNTERO(zona);
    if (zona == NULL)
        return;
    ASERTO(zona->num_plgs > 0);
    Plg2D *auxplg = Zona2D_GetPoligono(zona, i);
    if (zona->num_plgs == 0 || auxplg == NULL)
        return;   // nothing there to remove
    zona->num_plgs--;
    Plg2D_Libera(auxplg);
    arr_SetPuntero(zona->poligonos, i, NULL);
    // The union cannot be narrowed by subtracting one rectangle, so it has to be rebuilt from the
    // remaining polygons.
    zona->limites_validos = FALSO;
}

// ---------------------------------------------------------------------------
// Drawing against the zone
// ---------------------------------------------------------------------------

// 0 inside some polygon, else 2 on the boundary of some polygon, else 1.
static int s_situacion_punto(const Zona2D *zona, double x, double y)
{
    const uint32_t n = arr_GetNumElementos(zona->poligonos);
    BOOL en_borde = FALSO;
    for (uint32_t i = 0; i < n; i++) {
        Plg2D *plg = (Plg2D *)arr_GetPuntero(zona->poligonos, i);
        if (plg == NULL)
            continue;
        const int s = Plg2D_SituacionPunto(plg, x, y);
        // Inside one polygon settles the matter, whereas a boundary is just remembered, since a
        // later slot may hold a polygon that contains the point.
        if (s == LC_PUNTO_DENTRO)
            return LC_PUNTO_DENTRO;
        if (s == LC_PUNTO_FRONTERA)
            en_borde = CIERTO;
        else if (s != PUNTO_EXTERIOR)
            return ZONA_SITUACION_MALA;
    }
    return en_borde ? LC_PUNTO_FRONTERA : PUNTO_EXTERIOR;
}

// Situation of a piece (xa, ya)-(xb, yb) whose two ends lie on boundaries:
// LC_PUNTO_DENTRO or PUNTO_EXTERIOR (or ZONA_SITUACION_MALA).
static int s_situacion_tramo_frontera(Zona2D *zona, double xa, double ya, double xb, double yb)
{
    // The piece comes from cuts at every crossing, so its midpoint stands for all of it unless it
    // runs along an edge.
    const double xm = (xa + xb) / 2., ym = (ya + yb) / 2.;
    const int sm = s_situacion_punto(zona, xm, ym);
    if (sm != LC_PUNTO_FRONTERA)
        return sm;

    // The polygons on whose boundary the midpoint lies.
    array_t *lista_ind_plgs = arr_Crear(0, elem_U_LONG, 0);
    const uint32_t num_huecos = arr_GetNumElementos(zona->poligonos);
    for (uint32_t i = 0; i < num_huecos; i++) {
        Plg2D *plg = (Plg2D *)arr_GetPuntero(zona->poligonos, i);
        if (plg != NULL && Plg2D_SituacionPunto(plg, xm, ym) == LC_PUNTO_FRONTERA)
            arr_AnyadirULong(lista_ind_plgs, i);
    }
    const uint32_t num = arr_GetNumElementos(lista_ind_plgs);
    ASERTO(arr_GetNumElementos(lista_ind_plgs) > 0);
    int resultado = PUNTO_EXTERIOR;   // one polygon: the piece runs along the zone's outer edge
    if (num >= 2) {
        // A ray to a far corner of the zone, not along the piece: the piece
        // separates two polygons when it leaves one of them an odd number of
        // times and another an even number.
        const struct limites_t *lim = Zona2D_GetLimites(zona);
        // A corner on the piece's own line would send the ray along the piece. For limits (0,
        // 0)-(4, 4) and a piece on y = 0, the distance is 0 and the ray goes to (4, 4) instead.
        double xr = lim->xmin, yr = lim->ymin;
        double n_dist;
        mt_posicion_punto_recta(xr, yr, xa, ya, xb, yb, NULL, &n_dist, NULL, NULL);
        if (ES_CERO(n_dist)) {
            xr = lim->xmax;
            yr = lim->ymax;
            mt_posicion_punto_recta(xr, yr, xa, ya, xb, yb, NULL, &n_dist, NULL, NULL);
            const double n = n_dist;
            ASERTO(!ES_CERO(n));
        }
        BOOL hay_par = FALSO, hay_impar = FALSO;
        for (uint32_t k = 0; k < num; k++) {
            Plg2D *plg = (Plg2D *)arr_GetPuntero(zona->poligonos, arr_GetULong(lista_ind_plgs, k));
            const uint32_t cortes = Plg2D_CortesSegmento(plg, xm, ym, xr, yr, NULL);
            if (ES_PAR(cortes))
                hay_par = CIERTO;
            else
                hay_impar = CIERTO;
        }
        // If all the counts share one parity, the piece stays exterior.
        if (hay_par && hay_impar)
            resultado = LC_PUNTO_DENTRO;
    }
    arr_Destruir(lista_ind_plgs);
    return resultado;
}

void Zona2D_DibujaSegmento(Zona2D *zona, double x1, double y1, double x2, double y2, BOOL fuera,
                           void *contexto, Plg2D_dibuja_linea_t fdiblin)
{
    ASERTO_PUNTERO(zona);
    ASERTO_PUNTERO(fdiblin);
    if (zona == NULL || fdiblin == NULL)
        return;
    // The whole segment passes whatever fuera says, in the direction given.
    if (zona->num_plgs == 0) {
        fdiblin(contexto, x1, y1, x2, y2);
        return;
    }

    // Both ends join the cuts, so that consecutive points of the sorted list cover the full
    // segment. For (0, 5)-(10, 5) and a square from (2, 2) to (6, 6), the x values are 0, 2, 6,
    // 10; the middle piece is inside and the other two outside.
    array_t *puntos = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(puntos, x1, y1);
    arr_AnyadirPunto2D(puntos, x2, y2);
    const uint32_t n = arr_GetNumElementos(zona->poligonos);
    for (uint32_t i = 0; i < n; i++) {
        Plg2D *plg = (Plg2D *)arr_GetPuntero(zona->poligonos, i);
        if (plg != NULL)
            Plg2D_CortesSegmento(plg, x1, y1, x2, y2, puntos);
    }
    arr_OrdenarPunto2D(puntos, Plg2D_ComparaPuntos);
    polin2d_elimina_repetidos(puntos, NULL);

    const uint32_t num = arr_GetNumElementos(puntos);
    for (uint32_t i = 1; i < num; i++) {
        double xa, ya, xb, yb;
        arr_GetPunto2D(puntos, i - 1, &xa, &ya);
        arr_GetPunto2D(puntos, i, &xb, &yb);
        if (Plg2D_ComparaPuntos(xa, ya, xb, yb) == 0)
            continue;
        // No boundary is crossed between neighbouring cuts, so one end off the boundaries decides
        // the whole piece.
        int s = s_situacion_punto(zona, xa, ya);
        if (s == LC_PUNTO_FRONTERA) {
            s = s_situacion_punto(zona, xb, yb);
            if (s == LC_PUNTO_FRONTERA)
                s = s_situacion_tramo_frontera(zona, xa, ya, xb, yb);
        }
        // A piece that cannot be classified is reported and dropped, and the remaining ones are
        // still drawn.
        if (s != LC_PUNTO_DENTRO && s != PUNTO_EXTERIOR) {
            ERROR_INTERNO();
            continue;
        }
        const BOOL tramo_fuera = s == PUNTO_EXTERIOR ? CIERTO : FALSO;
        // Reduces fuera to CIERTO or FALSO first, so that any non-zero value compares equal to
        // CIERTO.
        if (tramo_fuera == (fuera ? CIERTO : FALSO))
            fdiblin(contexto, xa, ya, xb, yb);
    }
    arr_Destruir(puntos);
}

void Zona2D_DibujaPoligono(Zona2D *zona, Plg2D *polig, BOOL fuera, void *contexto,
                           Plg2D_dibuja_linea_t fdiblin)
{
    ASERTO_PUNTERO(zona);
    ASERTO_PUNTERO(polig);
    if (zona == NULL || polig == NULL)
        return;
    const array_t *puntos = Plg2D_GetPuntos(polig);
    const uint32_t n = arr_GetNumElementos(puntos);
    if (n == 0)
        return;
    for (uint32_t i = 1; i <= n; i++) {
        double xa, ya, xb, yb;
        void *d;
        arr_GetPunto2DX(puntos, i - 1, &xa, &ya, &d);
        // The modulo closes the outline: with four vertices the pairs are 0-1, 1-2, 2-3 and 3-0.
        arr_GetPunto2DX(puntos, i % n, &xb, &yb, &d);
        Zona2D_DibujaSegmento(zona, xa, ya, xb, yb, fuera, contexto, fdiblin);
    }
}
