// dibelpla.h - the drawing elements of the beam-envelope and beam-label
// sheets: for each element its layer, pen, colour and text height, built
// from the sheet's options and the user's layer names, and a text, a line
// or a circle drawn with the attributes of one element.
//
// Records: elemento_plano_t, each allocated on its own (mem_malloc); the
// table of a sheet is an array of element pointers (elem_PUNTERO) in the
// order below, owned by the caller, freed with arr_DestruirPunteros and
// mem_free for each element.
//
//   envelope sheet (kind 18): 9 elements on layers 1..8, layer 1 carries a
//     text element (first) and a line element (second);
//   label sheet (kind 19): 12 elements, one a layer 1..12.
//
// A text element's altura is the sheet's scale denominator times the height
// ratio of its text size; a line element's is DBL_MAX.  Pen 255 leaves pen
// and colour as the layer gives them.
//
// The options come from the plans environment (servplan.h); without it
// every size and thickness is the normal grade (2).  Layer names come from
// the plan kind's layer table; without one the name is "CAPA_<layer>" and
// the colour the layer's number.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct vplan_salida_t;
typedef struct capas_t capas_t;

typedef struct elemento_plano_t {
    BYTE color;
    BYTE pluma;      // 1..4; 255 pen and colour as they are
    BYTE capa;       // > 0
    double altura;   // text height on the model; DBL_MAX for a line element
} elemento_plano_t;

// The element table of plan kind tipo (18 or 19); the sheet's layers are
// defined on salida.  Any other kind is an internal error: an empty table.
array_t *dibelpla_crea_elementos(struct vplan_salida_t *salida, int16_t tipo, const capas_t *capas,
                                 int32_t escala);
int dibelpla_texto(struct vplan_salida_t *salida, double x, double y, double altura, double angulo, const char *texto,
                   BYTE justificacion, const elemento_plano_t *elemento, int divEscala);
int dibelpla_linea(struct vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                   const elemento_plano_t *elemento, int divEscala);
int dibelpla_circulo(struct vplan_salida_t *salida, double x, double y, double radio, const elemento_plano_t *elemento,
                     int divEscala);
