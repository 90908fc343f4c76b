// liga.h - the equalization-line record of slab reinforcement that the
// floor record keeps in its array array_lineas_igualacion.  The slab model
// owns its other operations; the floor model makes new ones.
#pragma once

#include <cstdint>
#include "punto.h"

// Reinforcement layers (posicion).
#define PAB_SUPERIOR_LONGITUDINAL 0
#define PAB_SUPERIOR_TRANSVERSAL 1
#define PAB_INFERIOR_LONGITUDINAL 2
#define PAB_INFERIOR_TRANSVERSAL 3

typedef struct linea_igualacion {
    int32_t posicion;    // PAB_*
    punto_t origen;
    punto_t extremo;
    uint16_t long_org;   // millimetres
    uint16_t long_ext;
} linea_igualacion;

// New line with copies of the two points' coordinates and both lengths 0.
linea_igualacion *liga_crea(int32_t posicion, const punto_t *p1, const punto_t *p2);
