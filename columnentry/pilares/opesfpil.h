// opesfpil.h - the column or shear wall nearest to a point of the job's
// plan, for the column tools of the column-entry mode and the results
// search of the floor program.
//
// Built: the nearest element (opesfpil_elemento_cercano), the floor test of
// an element's group range, the distance to a shear wall, the span levels
// of a column, its displacement listing and its vertical-loads dialog.
// Its forces dialog runs from dgesfpil.cpp (dgesfpil.h).
//
// The displacement listing reads the job's DPP file (a 16-bit version 0,
// then per column, in job order, three doubles per level bottom-up, one
// level more than its spans) and lists the column's levels with the floor
// names, shown at once from LISTADO.TMP in the job's temporary folder and
// deleted.
//
// Faults mended:
//   - The listing asserted version 0 and read on, and a short file ended
//     the program: a file of another version, or shorter than the blocks
//     of the job's columns, is refused with a message naming it (#1886#)
//     and nothing is listed.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;

// The column (*esPilar 1; index 0-based) or used shear wall (*esPilar 0;
// the side nearest in *segmento) nearest to (x, y) at floor planta (-1:
// each element at its own first floor); the first one in job order wins at
// equal distances.  FALSO, *indice USHRT_MAX, distance and point 0, when
// none of the kinds allowed is there.  segmento, distancia, xPunto and
// yPunto may be NULL; (xPunto, yPunto) is the element's plan point.
BOOL opesfpil_elemento_cercano(struct obra_t *obra, int16_t planta, double x, double y, BOOL soloPilares,
                               BOOL soloPantallas, BOOL *esPilar, uint16_t *indice, uint16_t *segmento,
                               double *distancia, double *xPunto, double *yPunto);
// Whether floor planta (0 the foundation level) lies in groups gpi..gpf;
// *indPlanta the floor index of the storey measured there.
BOOL opesfpil_planta_en_grupos(const struct obra_t *obra, uint16_t planta, uint16_t gpi, uint16_t gpf,
                               uint16_t *indPlanta);
// Distance from (x, y) to the base outline of used shear wall pant;
// *segmento its nearest side.
double opesfpil_distancia_pantalla(const struct obra_t *obra, uint16_t pant, uint16_t indPlanta, double x, double y,
                                   uint16_t *segmento);

// The levels of the ends of column pil's spans, bottom-up: *cotas the
// spans + 1 levels, *cotas2 each span's top (both new, mem_free), *z0 the
// bottom; the number of spans.
uint16_t opesfpil_cotas_tramos(const struct obra_t *obra, uint16_t pil, double *z0, double **cotas, double **cotas2);
// The displacement listing of column pil written at ruta; FALSO when the
// job's displacement file was refused (after its message) or the listing
// could not be made.
BOOL opesfpil_escribe_desplazamientos(struct obra_t *obra, uint16_t pil, const char *ruta);
// The listing written, shown and deleted.
void opesfpil_listado_desplazamientos(struct obra_t *obra, uint16_t pil);
// The forces dialog of column pil (dgesfpil.h) on the job's result files.
void opesfpil_dialogo_esfuerzos(struct obra_t *obra, uint16_t pil);
// The loads dialog of column pil: its vertical loads per additional load
// case (horizontales FALSO) or its horizontal loads (dgcarpil.h); non-zero
// when accepted.
int16_t opesfpil_dialogo_cargas(struct obra_t *obra, uint16_t pil, BOOL horizontales);
