// dgcritdi.h - splitting and joining of the column pieces of a job.
//
// Dialog 4027 of the column-entry resources: radio 11 or 12 (12 marked when
// the reinforcement is split at every floor), item 4 the longest length of
// joined pieces (6 to 12 m) and item 7 the length up to which pieces with a
// connection are joined (1 to 12 m), both "%5.2f".  A refused entry shows
// the last value again; the longest length never ends below the joining
// length (each entry drags the other along).  On OK with a changed longest
// length the job's calculation is dropped after the question of the
// calculated state (refused: the dialog stays open), and every column's
// pieces with it, to be made again with the new length.  The values go
// back only on acceptance.  Item 13 a sketch: two columns crossing two
// floors, a beam framing into the right one, the left one's faces between
// the floors drawn double (colour 12).
//
// Dialog 4026, the ties of columns: check box 2 ties through the floor slab,
// 3 and 4 extra ties at the head and at the foot, each with its spacing (5
// to 10 cm, "%2d") and zone length (25 to 100 cm, "%3d"), items 11, 12 and
// 17, 18, shown only while its box is marked (items 7 to 12, 13 to 18; 19
// and 20 while either is); item 21 a sketch of a column between two slabs
// with its ties.  The lengths are whole centimetres from entry (0.074 m is
// 7 cm and goes back as 0.07 m); a refused entry shows the last value again.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define DGCRITDI_UNION 4027
#define DGCRITDI_MAXIMA_MIN 6.0
#define DGCRITDI_MAXIMA_MAX 12.0
#define DGCRITDI_CONEXION_MIN 1.0
#define DGCRITDI_CONEXION_MAX 12.0

#define DGCRITDI_ESTRIBOS 4026

struct obra_t;

// 1 when accepted: the three switches and the four lengths (metres) written back.
int16_t dgcritdi_refuerzo_estribos(BOOL *colocar_estribos_en_forjado, BOOL *colocar_refuerzo_de_estribos_en_cabeza,
                                   double *longitud_refuerzo_cabeza, double *separacion_refuerzo_cabeza,
                                   BOOL *colocar_refuerzo_de_estribos_en_pie, double *longitud_refuerzo_pie,
                                   double *separacion_refuerzo_pie);

// 1 when accepted, 0 cancelled or when the dialog cannot be loaded.
int16_t dgcritdi_union_tramos(struct obra_t *obra, BOOL *dividir_armado_a_nivel_de_plantas,
                              double *longitud_maxima_para_unir, double *longitud_para_unir_tramos_con_conexion);
