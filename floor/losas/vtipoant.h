// vtipoant.h - what the floor model uses of the legacy beam-type records
// of old floor-group files.
//
// An old file gave each beam a type record: an old code (signed 8 bits)
// and, optionally, a dimension record of three doubles d0, d1, d2 and, for
// prestressed beams, a heel depth (float) with two 8-bit values, family and
// type.  The slab model reads and owns these records and defines these
// operations (tests: testsupport/prueba_planta.h).
#pragma once

#include <cstdint>

#include "plat_base.h"

typedef struct vtipo_antiguo_t vtipo_antiguo_t;

// A record read from an old file: datos NULL for a code without dimensions.
vtipo_antiguo_t *vta_crea(int8_t codigo, const double *datos, float tacon, uint8_t familia, uint8_t tipo);
int8_t vta_codigo(const vtipo_antiguo_t *vta);
BOOL vta_con_datos(const vtipo_antiguo_t *vta);       // a dimension record is present
double vta_ala_izquierda(const vtipo_antiguo_t *vta); // max(d0, 0)
double vta_canto_negativo(const vtipo_antiguo_t *vta);// max(-d0, 0)
double vta_d1(const vtipo_antiguo_t *vta);
double vta_d2(const vtipo_antiguo_t *vta);
float vta_canto_tacon(const vtipo_antiguo_t *vta);
uint8_t vta_familia(const vtipo_antiguo_t *vta);
uint8_t vta_tipo_pretensada(const vtipo_antiguo_t *vta);
void vta_libera(vtipo_antiguo_t *vta);                // the record and its dimensions
