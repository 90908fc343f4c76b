// planfpx.h - the plot file of a floor-plan sheet: its channel, the colour
// and pen of each of its layers, and the drawing lists written on a layer.
//
// The floor-plan builders keep what they collect in lists by kind:
//   'L'  segments: points (punto_t *) in pairs, first end then second end;
//   'C'  circles: points in pairs, the centre, then a point whose x is the
//        radius (its y is not used);
//   'T'  texts: point-text records (ptx_t: point, altura, angle, text).
// A list is drawn on a layer with a pen; every coordinate, radius and text
// height is divided by the sheet's scale divisor on the way (1 on the
// screen, the sheet's reduction on paper).  An unpaired last point of an
// 'L' or 'C' list is left out.
//
// State (this module's, one plan at a time): the colour and the pen of each
// layer of the open plan, arrays of PLV_NUM_ELEMENTOS bytes borrowed from
// whoever opened it and kept until it is closed (NULL while no plan is
// open).  The pens serve only to check that a pen handed in for a layer is
// the layer's own.  A layer is a row of plvElementos whose capa text is the
// row number in decimal (set by the sheet).
//
// The sheet's output is either a plot file made here (fpx_abre_plano,
// fpx_abre_fichero) or a channel someone else made (fpx_usa_salida, a DXF
// channel of a drawing written straight to DXF); fpx_cierra_plano closes
// what it opened, fpx_suelta_salida only lets the channel go.
//
// Failed checks are assertion reports; after Ignore the drawing goes on with
// the values given, but no array is ever indexed outside its rows.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"

struct vplan_salida_t;
struct ptx_t;

#define FPX_SIN_PLUMA 255   // pen and colour taken from the layer

/* ---------------------------------------------------------------- the plan */

// The plot file of the plan named nombre ("FPL") in the job's temporary
// folder (the path comes from the construction drawings' service; NULL when
// it is not there).  colores must be given.
struct vplan_salida_t *fpx_abre_plano(const char *nombre, BYTE *colores, int8_t *debug_plumas);
// The plot file at ruta, a full path.
struct vplan_salida_t *fpx_abre_fichero(const char *ruta, BYTE *colores, int8_t *debug_plumas);
// Draws the plan on a channel made by the caller.
void fpx_usa_salida(struct vplan_salida_t *salida, BYTE *colores, int8_t *debug_plumas);
void fpx_suelta_salida(void);
// Requires an open plan.  FALSO when the plot file it opened could not be
// written whole (said naming the file; the old file kept).
BOOL fpx_cierra_plano(struct vplan_salida_t *salida);
BOOL fpx_plano_abierto(void);

/* ---------------------------------------------------------------- attributes */

// Makes the layer of row indCapa current with pen plumas[indPluma] and the
// layer's colour.
void fpx_activa_elemento(struct vplan_salida_t *salida, int16_t indPluma, int16_t indCapa, const BYTE *plumas);

/* ---------------------------------------------------------------- lists */

// tipo 'L', 'C' or 'T'; returns 1.
int fpx_dibuja_lista(struct vplan_salida_t *salida, lista_t *lista, char tipo, BYTE pluma, int16_t ncapa,
                     uint16_t divEscala);
void fpx_dibuja_segmentos(struct vplan_salida_t *salida, lista_t *lista, BYTE pluma, int16_t ncapa,
                          uint16_t divEscala);
void fpx_dibuja_circulos(struct vplan_salida_t *salida, lista_t *lista, BYTE pluma, int16_t ncapa,
                         uint16_t divEscala);
void fpx_dibuja_textos(struct vplan_salida_t *salida, lista_t *lista, BYTE pluma, int16_t ncapa,
                       uint16_t divEscala);
// One text, centred in the box of its length and height whose lower-left
// corner is its point; returns 1.
int fpx_dibuja_texto(struct vplan_salida_t *salida, const struct ptx_t *ptx, BYTE pluma, int16_t ncapa,
                     uint16_t divEscala);
