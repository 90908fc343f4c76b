// alzmur.h - the elevation contour of a job wall and its self-check.
//
// The contour of a wall between two of its floors is its closed outline in
// its own plane (abscissa along the wall in wall axes, ordinate the
// absolute level; bordemur.h): bottom along the border line of the lower
// floor, top along that of the upper floor, and two sides that step from
// floor to floor where the wall's ends meet columns and other walls.  It is
// a new lista_t of owned punto_t, closed from its last point back to its
// first, a region of the geometry library (free it with r_libera):
//
//   left side  ^   top (last floor's line, right to left)   | right side
//              |   bottom (first floor's line, left to right) v
//
// The full contour runs from the bottom faces of the first floor's beams to
// the top faces of the last floor's; a storey panel (two consecutive
// floors) from the top faces of its lower floor to the bottom faces of its
// upper one, and lists the panel's interior elements (interior_muro_t,
// columns first, then crossing walls; the caller destroys the list with
// its records, l_liberar).
//
// The self-check builds the contours of a wall and warns (aviso_interno)
// when one does not lie inside another; every contour and rectangle tested
// goes to the trace file of segmento.h first.  It runs only while the
// developer value MIMAQUINA is set: otherwise it returns at once and writes
// nothing.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"

struct obra_t;

// Contour of wall idMuro from floor nplI to nplF (nplF > nplI, both within
// the wall's floors).  With contornoDeUnaPlanta the range is one storey,
// trimming is on and interiores gets a new list; without it interiores must
// be NULL.
void contmur_contorno_muro(uint16_t idMuro, uint16_t nplI, uint16_t nplF, BOOL descontarExtremosEnPilarOMuro,
                           BOOL contornoDeUnaPlanta, lista_t **contorno, lista_t **interiores, struct obra_t *obra);
// Joins the lower line bordeInf to the upper bordeSup: appends the side
// points to bordeIzq and bordeDer and may move the ends of bordeSup;
// primero for the first pair of floors.
void contmur_une_bordes(lista_t *bordeInf, lista_t *bordeSup, uint16_t infSigueIzq, uint16_t supVieneIzq,
                        uint16_t infSigueDer, uint16_t supVieneDer, BOOL primero, lista_t *bordeIzq,
                        lista_t *bordeDer);
// The developer's self-check of wall idMuro (only with MIMAQUINA).
void contmur_comprueba_contornos(uint16_t idMuro, struct obra_t *obra);
