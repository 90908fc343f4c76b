// dxfarray.h - layer arrays: the 256 layers of a channel, or the list of
// every layer name of a DXF file.
//
// In a channel's array slot i is layer number i; the current attributes of
// the channel are a separate defined layer record (capadxf.h) whose
// `numero` is the current layer.  In the list of names of a DXF file the
// slots fill from 0 in order of first definition (dxfarray_anyade_capa).
//
// Records: dxfarray_crea gives an array of 256 undefined records that it
// owns; dxfarray_destruye frees them with their names.
//
// Rules: the value 254 (VPLAN_PORCAPA) takes the layer's value only while
// hay_capas_definidas is set (set by every definition or addition, cleared
// when the array is emptied); 255 (VPLAN_NOCAMBIAR) keeps the current
// value.  A pen is 1..4 (or one of the two reserved values).  A layer is
// defined once; a failed check changes nothing.
//
//     registros[0..255] --> capadxf_t (defined or not)
//     actuales (the caller's) : numero = current layer, its attributes
#pragma once

#include <cstdint>
#include "capadxf.h"
#include "plat_base.h"

#define NUM_MAXIMO_CAPAS 256

typedef struct dxfarray_t {
    capadxf_t *registros[NUM_MAXIMO_CAPAS];   // owned
    int32_t num_de_capas;                     // slots filled by dxfarray_anyade_capa
    BOOL hay_capas_definidas;
} dxfarray_t;

// --- creation and release ---
dxfarray_t *dxfarray_crea(void);
void dxfarray_destruye(dxfarray_t *array);

// --- slots ---
// The record of a slot; NULL (after the report) for an index beyond 255.
capadxf_t *dxfarray_capa(const dxfarray_t *array, int32_t indice);
int32_t dxfarray_num_capas_definidas(const dxfarray_t *array);
void dxfarray_vacia(dxfarray_t *array);   // every record undefined, count 0, flag clear

// --- layers and current attributes ---
// Defines layer numero with its attributes (255: the current value).  The
// current layer number becomes numero; the current name stays.
void dxfarray_define_capa(dxfarray_t *array, BYTE numero, const char *nombre, BYTE pluma,
                          BYTE color, BYTE tipo_linea, BYTE extra, capadxf_t *actuales);
// Sets the current attributes: 255 keeps, 254 takes the layer's value.  The
// layer (after 255 is resolved) must be defined.
void dxfarray_pon_atributos(dxfarray_t *array, BYTE capa, BYTE pluma, BYTE color,
                            BYTE tipo_linea, BYTE extra, capadxf_t *actuales);
// Adds a layer to a list of names unless one of that name is there already
// (a different colour then warns "#1085#" and the first one is kept).
void dxfarray_anyade_capa(dxfarray_t *array, const capadxf_t *nueva_capa);
