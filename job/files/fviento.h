// fviento.h - the wind record and the frame label displacements in the
// main job file.
//
// Wind record, in field order (32-bit values as u16):
//   u16 viento; bool viento_x; 2 f64 coef_mas_x, coef_menos_x;
//   bool viento_y; 2 f64 coef_mas_y, coef_menos_y; 2 f64 ancho_x, ancho_y;
//   bool con_factor_desplazamientos, f64 factor_desplazamientos (from 4)
//   NTE u16 zona, situacion; RSA u16 zona, rugosidad;
//   CIRSOC 3 f64 velocidad, coef_velocidad, rugosidad; ITALIA u16 zona;
//   code block viento_BRASIL; URUGUAY 2 f64 velocidad,
//   factor_velocidad_1, u16 categoria, 2 f64 factor_velocidad_2, cota_base;
//   code block viento_PARAGUAY;
//   pressure curve                                                (from 48)
//   MEXICO f64 presion, u16 tipo_terreno, f64 coef_presion       (from 51)
// Code block: f64 velocidad_basica, u16 categoria, u16 clase, 5 f64
// factor_estadistico and the four topographic factors.  Pressure curve: bool present, then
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
