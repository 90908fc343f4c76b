// poliarray.h - free zones of a sheet and the placing of drawing polygons.
//
// The free area of a sheet is a zone list: a pointer array (elem_PUNTERO) of
// counter-clockwise polygons (elem_PUNTO2D, polig.h) owned by the list, and
// a parallel string array (elem_CADENA) of their keys: "SIN_NOMBRE",
// "ZONA_DIBUJO", and "NO_USAR" for a zone that never receives a drawing.
// Placing a drawing means finding a zone that holds it with the set of
// translations that keep it inside (its admissible region, a list of
// polygons), choosing a position there, and cutting the placed polygon out
// of the zone.  The cut leaves a zone that touches itself at the contact
// point; poliarray_separa then splits it into the free pieces.
//
//        zone before            after the cut (one polygon)
//     +--------------+       +----+---------+
//     |              |       |    |  hole   |   the hole runs clockwise
//     |              |  ->   |    +---------+   from the contact point and
//     |              |       |              |   back to it
//     +--------------+       +--------------+
//
// The search of a zone works out, for each edge of the drawing, the moves
// that keep that edge inside the zone, and intersects them edge after edge.
// Three things keep it quick on a sheet cut into many zones, none changing
// the region found: the regions of the four longest edges are intersected
// first, and a zone where they have nothing in common is refused at once
// (most zones tried are refused, and in a drawing's outline the long edges
// come first and last); an edge equal to one already worked takes that
// region moved, not worked again (the steps of a staircase outline); and
// pieces, or an edge and a zone side, whose boxes lie apart are not cut.
//
// Rules: two points are the same within 0.00005 (SON_IGUALES); a piece
// counts only above the signed area AREA_MINIMA (0.00015); near points are
// snapped within 0.01 in x and in y.  Every polygon appended to a list is a
// new one the list owns.
//
// Text form (comptxt.h): the number of zones (1 .. 65535) on a line, the
// label on a line ("SIN NOMBRE" when none), then every zone in the polygon
// form of polig.h with its key as the name.
//
// With PATA_DEPURAR set in the environment the search and the placing write
// their trace to depurar.txt in the directory poliarray_pon_directorio names
// (the composition directory); never elsewhere, and nothing without it.
//
// Departures:
//   - poliarray_lee asserted its count and empty lists: a count of 0 or one
//     beyond the file, or lists not empty, is a read error naming the file
//     and line;
//   - poliarray_coloca asserted the result of the second classification and
//     that a snap point exists, and poliarray_quita_poligono that some zone
//     held the polygon: each such case leaves the zone list (and the
//     polygon) as it was and answers FALSO, reported once in the trace,
//     since rounding on a real sheet can break these invariants and a
//     wrong cut makes drawings overlap;
//   - the cut splices the zone's classified point list (its own points with
//     the contact points inserted) on both sides of the contact, not its
//     own points, so that an inserted point can never shift the splice;
//   - poliarray_trocea splits at repeated points with poliar_anyade_lazos
//     (loops above AREA_MINIMA, clockwise ones dropped);
//   - the trace was opened "w" on the fixed path "\basura\depurar": it goes
//     to the composition directory, opened only when asked for.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "comptxt.h"
#include "plat_base.h"
#include "vplan.h"

#define POLIARRAY_NO_USAR "NO_USAR"
#define POLIARRAY_SIN_NOMBRE "SIN_NOMBRE"
#define POLIARRAY_ZONA_DIBUJO "ZONA_DIBUJO"
#define POLIARRAY_TOLERANCIA_AJUSTE 0.01

// --- placing ---
// Index of the first zone that admits poli (its first vertex at the origin),
// its admissible region appended to zona (emptied first); -1 when none does.
int32_t poliarray_busca_zona(array_t *zona, const array_t *poli, const array_t *plano,
                             const array_t *claves_plano);
// Chooses a position in the region zona, moves poli_a_meter there, cuts it
// out of the zone that holds it and gives the translation.  With a table
// flag, sets it instead (nothing else changed) when the placed polygon would
// touch an inner corner of the table outline.  FALSO, nothing changed, when
// the polygon does not fit after all.
BOOL poliarray_coloca(array_t *poliarray, array_t *poli_a_meter, const array_t *zona,
                      double *pto_x, double *pto_y, BOOL *toca_tabla, const array_t *tabla);
// Cuts a polygon at its own position out of the zone that holds it; FALSO,
// nothing changed, when no zone holds it touching its boundary.
BOOL poliarray_quita_poligono(array_t *poliarray, const array_t *poli_a_meter);

// --- splitting ---
// Appends the zone cut at its repeated points into pieces, each with a copy
// of the key; loops of area up to AREA_MINIMA stay in their zone.
void poliarray_separa(array_t *zonas, array_t *claves, const array_t *zona, const char *clave);
// Appends the simple pieces of a self-touching polygon.
void poliarray_trocea(array_t *lista, const array_t *poli);

// --- whole lists ---
void poliarray_ordena_por_area(array_t *poliarray, array_t *claves);   // increasing signed area
BOOL poliarray_toca_esquina_tabla(const array_t *poli, const array_t *tabla);
double poliarray_suma_areas(const array_t *lista);
void poliarray_traslada(array_t *lista, double dx, double dy);
void poliarray_normaliza(array_t *lista);
void poliarray_limpia(array_t *lista);
void poliarray_dibuja(const array_t *lista, vplan_salida_t *salida);
void poliarray_destruye(array_t **lista);   // frees the polygons and the list

// --- text form ---
void poliarray_graba(const array_t *poliarray, const array_t *claves, const char *etiqueta,
                     FILE *fichero);
// Appends to the empty lists; *etiqueta (NULL on entry) created when asked
// for.  The number of zones, or 0 on a read error (t->error names it), with
// the lists left empty.
uint32_t poliarray_lee(array_t *poliarray, array_t *claves, char **etiqueta, ctxt_t *t);
void poliarray_graba_depuracion(const array_t *lista, FILE *fichero, const char *titulo);

// --- trace ---
// The directory of depurar.txt; NULL: no trace.
void poliarray_pon_directorio(const char *directorio);
