// velkfrnt.h - readers of the solver's result files: the values of one
// point of an element by hypothesis.
//
// A forces file of the solver (the job's EHP and EPG files among them) is a
// flat run of 8-byte little-endian doubles without header, grouped in point
// blocks: for each point, the n values of hypothesis 0, then those of
// hypothesis 1, and so on.  `pos` counts values of one hypothesis, so the
// first point of an element starts at double pos x numhiptotal:
//
//   double  numhiptotal x (pos + n x punto) + n x hip + k   value k of (punto, hip)
//           |<- n values hip 0 ->|<- n values hip 1 ->| ...  one point block
//
// The files are another program's.  Before it seeks, each reader checks that
// the whole block it reads lies inside the file (a negative position or a
// block past the file's end is refused): a refusal warns once per call with
// the file's name, hands back zeros and FALSO, and the caller leaves what it
// was reading unresolved and goes on.  Read plainly, such a file
// would let the tracked-file layer end the program and lose the edit in
// hand, hence the answer.
//
// Not built yet: the parameter records (fr_lee_front, fr_libera_front,
// fr_path_esfuerzos_prv, the PARAMETR.SST records) and the displacement
// readers fr_lee_desplazamiento(s).
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

// ---- values of one point
// The n values of point `punto` and hypothesis `hip` into valores[0..n-1];
// byte 8 x (numhiptotal x (b + c x a + pos + n x punto) + hip x n).  Every
// caller passes a, b and c as 0.  hip < numhiptotal and punto < num_puntos
// are checked (failed: zeros, FALSO).
BOOL fr_lee_valores_hip_punto(uint16_t hip, uint16_t numhiptotal, uint16_t punto, uint16_t n,
                              uint16_t num_puntos, int32_t pos, double *valores, FILE *fichero,
                              int32_t a, int32_t b, uint16_t c);
// The n values of point `punto` for every hypothesis, hypothesis-major
// (numhip x n doubles) into valores; byte 8 x numhip x (pos + punto x n).
BOOL fr_lee_valores_punto(uint16_t numhip, uint16_t punto, uint16_t n, uint16_t num_puntos, int32_t pos,
                          double *valores, FILE *fichero);
