// plumytam.h - pens and text sizes by named grade.
//
// Users choose line thicknesses and text sizes in five grades instead of
// pens and heights.  A thickness grade gives a pen (1..4); a text size grade
// gives a height at a drawing scale and the pen to write it with.  The
// grades are kept in the suite's text data files as keywords, one a line:
//
//     grade  thickness       pen   |  size           base height  pen
//     0      "muy_fina"      1     |  "muy_pequenyo" 0.0015       1
//     1      "fina"          1     |  "pequenyo"     0.002        1
//     2      "normal"        2     |  "normal"       0.003        2
//     3      "gruesa"        3     |  "grande"       0.004        3
//     4      "muy_gruesa"    4     |  "muy_grande"   0.005        4
//
// The height is the base height times the scale factor of the scale
// denominator: 75 for 1, 1 for 2..50, 0.85 for 51..75, 0.75 for 76..100,
// 0.5 above.  Keywords are read without regard to case; a line that is no
// keyword is an internal error and reads as grade 2.  A grade outside 0..4
// is an internal error (writers then write nothing).
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"

double plumytam_factor_escala(int32_t divEscala);
BYTE plumytam_pluma_grosor(int32_t no_usado, int16_t grosor);
// The height of a size grade at the scale; returns its pen.
BYTE plumytam_altura_texto(int32_t divEscala, int16_t tamanyo, double *alto);

void plumytam_graba_grosor(int16_t grosor, FILE *fichero);
int16_t plumytam_lee_grosor(FILE *fichero);
void plumytam_grosor_fichero(int16_t *grosor, FILE *fichero, BOOL grabar);
void plumytam_graba_tamanyo(int16_t tamanyo, FILE *fichero);
int16_t plumytam_lee_tamanyo(FILE *fichero);
void plumytam_tamanyo_fichero(int16_t *tamanyo, FILE *fichero, BOOL grabar);
