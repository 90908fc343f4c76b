// ligu.h - equalization lines of slab bars: segments drawn across two-way
// panels along which one layer of the slab reinforcement is made equal.
//
// The floor owns its lines in its pointer array array_lineas_igualacion;
// each line is a plain record the caller frees with ligu_libera.  Lengths
// are whole millimetres (0..65535) in the record and metres through the
// accessors.
//
// Stored form inside the floor-group file (typed values carry their type
// letter in debug mode):
//   posicion   typed uint16   layer (LIGU_* below)
//   origen     2 doubles      x, y
//   extremo    2 doubles      x, y
//   long_org   typed uint16   mm
//   long_ext   typed uint16   mm
//
// Older floor files kept the lines as joists of two-way panels, of kind
// codes '0', '1', '5' and '6' (layers 0 to 3); ligu_de_viguetas turns them
// into lines.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;
struct vigueta_t;

#define PAB_SUPERIOR_LONGITUDINAL 0
#define PAB_SUPERIOR_TRANSVERSAL 1
#define PAB_INFERIOR_LONGITUDINAL 2
#define PAB_INFERIOR_TRANSVERSAL 3

typedef struct linea_igualacion_t {
    int32_t posicion;
    punto_t origen;
    punto_t extremo;
    uint16_t long_org;   // mm
    uint16_t long_ext;   // mm
} linea_igualacion_t;

/* ---------------------------------------------------------------- life */

linea_igualacion_t *ligu_crea(int32_t posicion, const punto_t *origen, const punto_t *extremo);   // lengths 0
linea_igualacion_t *ligu_copia(const linea_igualacion_t *linea);
void ligu_libera(void *linea);

/* ---------------------------------------------------------------- stored form */

void ligu_binario(linea_igualacion_t *linea, FILE *fichero, BOOL grabar);
linea_igualacion_t *ligu_lee(FILE *fichero);   // a new line
void ligu_graba(FILE *fichero, const linea_igualacion_t *linea);

/* ---------------------------------------------------------------- fields */

int32_t ligu_posicion(const linea_igualacion_t *linea);
punto_t *ligu_origen(linea_igualacion_t *linea);
punto_t *ligu_extremo(linea_igualacion_t *linea);
void ligu_asigna_origen(const punto_t *origen, linea_igualacion_t *linea);
void ligu_asigna_extremo(const punto_t *extremo, linea_igualacion_t *linea);
double ligu_long_org_m(const linea_igualacion_t *linea);
double ligu_long_ext_m(const linea_igualacion_t *linea);
// Rounded to mm; a length outside 0..65.535 m is reported and saturated.
void ligu_asigna_long_org_m(double longitud, linea_igualacion_t *linea);
void ligu_asigna_long_ext_m(double longitud, linea_igualacion_t *linea);

/* ---------------------------------------------------------------- old floors */

linea_igualacion_t *ligu_de_vigueta(const struct vigueta_t *vt);
// Every carrier joist of the two-way panels becomes a line of the array
// (which must be empty), leaving its panel's joist list; gives the array.
array_t *ligu_de_viguetas(const lista_t *panyos, array_t *array_lineas_igualacion_planta);

/* ---------------------------------------------------------------- panels along a line */

// Every panel the line crosses, those at its ends included, gets its
// calculate mark.
void ligu_marca_panyos(const linea_igualacion_t *linea, struct planta_uni_t *planta);
// Whether some panel the segment crosses is two-way.
BOOL ligu_cruza_bidireccional(const punto_t *origen, const punto_t *extremo, struct planta_uni_t *planta);
