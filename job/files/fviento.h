// fviento.h - the wind record and the frame label displacements in the
// main job file.
//
// Wind record, in field order (32-bit values as u16):
//   u16 viento; bool viento_x; 2 f64 coef_mas_x, coef_menos_x;
//   bool viento_y; 2 f64 coef_mas_y, coef_menos_y; 2 f64 dobles_1;
//   bool aplicar_estab_global, f64 factor_desplazamientos   (from 4)
//   4 u16 enteros_1; 3 f64 dobles_2; u16 entero_2;
//   code block viento_BRASIL; 2 f64 dobles_3; u16 entero_3; 2 f64 dobles_4;
//   code block viento_PARAGUAY;
//   pressure curve                                            (from 48)
//   f64 cierre_doble_1, u16 cierre_entero, f64 cierre_doble_2 (from 51)
// Code block: f64, u16, u16, 5 f64.  Pressure curve: bool present, then
// (when present) string name and 2D point array (u32 count, pairs of f64),
// then 4 f64 (files 48 store two: the first gives values 1 and 2, the
// second 3 and 4).
//
// Frame label record: u16 frames; per frame u16 spans (>= 1); per span the
// job's numPlanosReplanteo pairs of f64 (nothing when that count is 0).
#pragma once

#include <cstdint>
#include <cstdio>

#include "acciones.h"
#include "desrot.h"

void fvnt_graba_viento(FILE *fichero, const viento_t *viento);
// Overwrites the record in place (its curve freed first).
void fvnt_lee_viento(FILE *fichero, uint16_t version, viento_t *viento);

void fvnt_graba_desrot(FILE *fichero, const desrot_t *desrot, uint16_t numPlanosReplanteo);
desrot_t *fvnt_lee_desrot(FILE *fichero, uint16_t numPlanosReplanteo);   // a new record
