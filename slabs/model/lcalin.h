// lcalin.h - the alignments of a mesh built from the crossings of its
// contours with the grid: every crossing becomes a node of the current set
// and enters the horizontal alignment, the vertical one or both, in
// coordinate order, marked where the line enters a region (INI), passes a
// contour point (CONT) or leaves it (FIN).
//
// lc_corte_alineaciones is the crossing callback of lc_inter (lcinter.h),
// given once per contour.  Set 0 takes the mesh's limits (s_numLosa 0) and
// each slab's contours (s_numLosa from 1); set 1 the contours of one load.
// The tables grow three lines at a time, to the first multiple of three
// past the line a crossing needs.
//
// Coincidences: a crossing within 0.000005 of an INI or FIN element (a CONT
// only at the same coordinate) coincides with it.  In set 0 an INI meeting
// another slab's FIN goes after it, a FIN meeting another slab's INI before
// it, so touching slabs read ... FIN(first) INI(second) ...; against a limit
// node an INI goes after the limit's INI and a FIN before the limit's FIN,
// so limit stretches bracket slab stretches.  Any other meeting means slabs
// that overlap, or a slab across its mesh's limits.
//
// Departures:
// - An INI meeting a limit node's INI asked which slab owns the limit node,
//   which none does (an internal error on a slab whose edge lies on the
//   mesh's limit): it goes after the limit element.
// - Any other meeting in set 0 (an INI on an element that is not a FIN, an
//   interior node on another slab's node) was the point warning and an
//   internal error; it is slab geometry the user can correct and is refused
//   (exit code 1) naming the contour, the alignment and the plan point.
// - An alignment past 511 stored coordinates was an internal error; it is
//   refused as a grid too fine for the mesh (exit code 1), naming the
//   alignment, the group and mesh being named by the driver's place.
// - A load contour whose crossing meets an earlier one of the same load
//   (a contour that touches itself) ended with a warning; it is refused with
//   the contour and the plan point named (exit code 1), the load being named
//   by the caller's place.
#pragma once

#include <cstdint>

#include "lcnudos.h"

// Interior nodes get no role on either line.
#define LC_ICF_NINGUNO 0

// The crossing callback (lcinter.h's lc_funcion_cruce_t).
void lc_corte_alineaciones(char tipo, uint16_t indice, char tipoPunto, uint16_t numEHP, double x, double y, char ex,
                           char ey, int16_t grupo, double CoefEmp);
// Makes sure that vertical alignment floor(x) - 1 and horizontal alignment
// floor(y) - 1 exist.
void lc_crece_alineaciones(double x, double y);
// 'I' 1, 'C' 2, 'F' 3, 'N' 0; another letter is an internal error.
int lc_codigo_icf(char letra);

// The node made from a crossing (or an interior point), appended to the
// current set and entered in the horizontal alignment y - 1, the vertical
// alignment x - 1, or both.  crecer 'S' grows the element arrays; another
// value finds the room reserved by the caller.
void lc_anyade_horz(char tipo, uint16_t indice, char tipoPunto, uint16_t numEHP, double x, double y, int cx,
                    double CoefEmp);
void lc_anyade_vert(char tipo, uint16_t indice, char tipoPunto, uint16_t numEHP, double x, double y, int cy,
                    double CoefEmp);
void lc_anyade_horz_vert(char tipo, uint16_t indice, char tipoPunto, uint16_t numEHP, double x, double y, int cx,
                         int cy, char crecer, double CoefEmp);

// The index where a new element of the given code at (x, y) goes in
// alignment numAlin of direction HoV; the element array is opened there
// (count + 1, the later elements moved up).
uint16_t lc_posicion_en_alineacion(char HoV, double x, double y, int codigo, uint16_t numAlin, char crecer,
                                   uint16_t contorno);
// Stores the coordinate of element pos (a pointer element, marked when the
// coefficient is 0).
void lc_anyade_coordenada(double valor, double CoefEmp, lc_alineacion_t *alineacion, uint16_t pos);
// Warning "#840#" with the contour and the plan point of element pos.
void lc_avisa_punto_alineacion(char HoV, uint16_t numAlin, uint16_t pos, uint16_t contorno);

// ---- the slab's completion
// Adds the interior nodes of the current slab (set 0, slab s_numLosa), where
// a horizontal and a vertical grid line meet strictly inside one of its
// stretches, spreads its own load q (per cell, one a hypothesis) over its
// nodes and gives its grid bounds: the cells from colMin to colMax and from
// filaMin to filaMax hold it.
void lc_completa_nudos_losa(int32_t *colMin, int32_t *filaMin, int32_t *colMax, int32_t *filaMax, int16_t grupo,
                            const double *q);
