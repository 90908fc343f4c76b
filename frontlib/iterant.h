// iterant.h - the previous-iteration store of the network kinds (iterant_):
// the values of an element's two end variables at the last iterations of
// the network solver, from which the water pipe, the pump and the gas pipe
// take their secant conductance.
//
// The store (iter_ant_t) is its caller's: the caller sets tipo_calculo,
// iteracion_actual, numIterGuardar, offset_despl and the iteration files
// for one assembly, and calls iterant_libera_elemento after each element.
// Slot i holds the element's values at iteration iteracion_actual -
// numIterGuardar + i, NULL when that iteration does not exist; the last
// slot is one iteration back.  An iteration file holds one double a
// location number, that of n at offset_despl + 8 (n - 1).  Values kept in
// memory (iter_valores_t) take the place of the files for their variable:
// valores holds the kept iterations oldest first, the last at index
// min(iteracion_actual, numIterGuardar) - 1.
//
//   desplIterElem -> [ slot 0 | slot 1 ]      numIterGuardar 2, iteration 1:
//                      NULL    [h0, h1]       slot 1 = iteration 0
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

typedef struct iter_ant_t {
    int32_t tipo_calculo;        // 2 and 4 keep previous iterations; 0, 1 and 3 none
    uint16_t iteracion_actual;   // 0 for the first; below 10000
    uint16_t numIterGuardar;     // previous iterations kept
    int32_t offset_despl;        // byte of location number 1 in each file
    FILE **fileDesplIter;        // numIterGuardar files (NULL where none), the caller's
    double **desplIterElem;      // numIterGuardar slots, or NULL
    uint16_t nevab;              // variables of the current element
} iter_ant_t;

typedef struct iter_valores_t {
    int32_t gdl;                 // location number
    const double *valores;       // its kept iterations, oldest first
} iter_valores_t;

// Fills the slots with the element's previous values (the store empty).
void iterant_carga_elemento(iter_ant_t *iterAnt, uint32_t numVar, uint16_t nevab, const int32_t *locel,
                            uint32_t num_valores, const iter_valores_t *valores_en_memoria);
// Empties the slots for the next element.
void iterant_libera_elemento(iter_ant_t *iterAnt);
// The value of variable ievab num_iter_atras iterations back (1: the last),
// or NULL when that iteration does not exist.
const double *iterant_valor(const iter_ant_t *iterAnt, uint16_t num_iter_atras, uint16_t ievab);
uint16_t iterant_iteracion_actual(const iter_ant_t *iterAnt);
