// zona2d.h - zones: sets of polygons in numbered slots (Zona2D_).
//
// A zone gathers Plg2D polygons (polig2d.h) that together mark a part of a
// sheet, for instance the rectangles already taken by texts.  Its main use
// is hiding: a segment or a polygon outline is drawn only where it lies
// outside the zone, or only where it lies inside.  Slots keep their numbers:
// removing a polygon empties its slot, and the next polygon added fills the
// first empty slot.
//
// Records: Zona2D_Crea gives a zone that belongs to the caller, who frees it
// with Zona2D_Libera.  The zone owns the polygons handed to it, its slot
// array and its limits rectangle.
//
// Rules:
//   - num_plgs plus the number of empty (NULL) slots is the number of slots;
//   - the limits are cached: adding widens them, changing or removing a
//     polygon clears limites_validos and Zona2D_GetLimites recomputes;
//   - the pieces drawn against a zone run in increasing x, then y, whatever
//     the direction of the segment given.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"
#include "polig2d.h"
#include "velklim.h"

typedef struct Zona2D_t {
    struct limites_t *limites;  // union of the limits of the polygons present
    array_t *poligonos;         // elem_PUNTERO slots: an owned Plg2D or NULL
    uint32_t num_plgs;          // slots that hold a polygon
    BOOL limites_validos;       // limites matches the polygons
} Zona2D;

// --- life cycle ---
Zona2D *Zona2D_Crea(uint32_t num_huecos);   // num_huecos empty slots
void Zona2D_Libera(Zona2D *zona);

// --- polygons ---
uint32_t Zona2D_GetNumPoligonos(const Zona2D *zona);   // num_plgs
const struct limites_t *Zona2D_GetLimites(Zona2D *zona);
// The zone owns polig from now on; it goes into the first empty slot (or a
// new one at the end).  Returns the slot.  The polygon must have vertices.
uint32_t Zona2D_AnyadePoligono(Zona2D *zona, Plg2D *polig);
Plg2D *Zona2D_GetPoligono(const Zona2D *zona, uint32_t i);
// The polygon of slot i, for the caller to change: the zone's limits are
// cleared.
Plg2D *Zona2D_ModificaPoligono(Zona2D *zona, uint32_t i);
void Zona2D_BorraPoligono(Zona2D *zona, uint32_t i);   // slot i emptied, others kept

// --- drawing against the zone ---
// The pieces of the segment outside the zone (fuera CIERTO) or inside it
// (fuera FALSO); an empty zone passes the whole segment.
void Zona2D_DibujaSegmento(Zona2D *zona, double x1, double y1, double x2, double y2, BOOL fuera,
                           void *contexto, Plg2D_dibuja_linea_t fdiblin);
// Zona2D_DibujaSegmento on every edge of polig, the closing edge last.  Both
// caches of polig are stale afterwards.
void Zona2D_DibujaPoligono(Zona2D *zona, Plg2D *polig, BOOL fuera, void *contexto,
                           Plg2D_dibuja_linea_t fdiblin);
