// opcpanyo.h - slab panel options of a design code.
//
// The coefficients with which joist floors are reinforced: the minimum top
// reinforcement ratios, two sets of twelve coefficients of the usual
// floors, and the job's minimum moments.  Each design code has its text
// file /usr/VELK/CONFIG/OPCPANYO.N<code, two digits>; a missing file gives
// the code's defaults.  The job file stores the same record in binary form.
//
// Record opcPanyos_t (opcpanyo_defecto / opcpanyo_lee give a new one, freed
// with opcpanyo_libera), stored in this order:
//   version                16-bit, 2
//   cuantias[5]            coefficients 1 and 2 of intermediate spans, 1 and
//                          2 of end spans, "Mf centro"
//   cuantia_alveoplacas    "Mf centro" of hollow-core floors (from version 2;
//                          older files: the fifth ratio)
//   forjados_usuales[0]    canto, longitud extremo, then three times the
//                          triple (interior de tramo exterior, tramo
//                          interior, vuelo) of index 0, 1, 2, then longitud
//                          tramo interior para separacion de extremos
//   forjados_usuales[1]    the same (from version 2; older files: a copy)
//   momentos_minimos_obra  the minimum-moment record (mominpa)
// Text files carry "; comment" after each value; binary files the values.
// Invariants of each set: second and third values of the first two arrays
// equal (SON_IGUALES), the cantilever's first value 1 and third 0.  A file
// version above 2 shows #1670# of UNIDIR and ends the program (code 4).
// Files are written under a temporary name and renamed over the old one.
#pragma once

#include <cstdio>
#include "mominpa.h"
#include "plat_base.h"

#define OPCPANYO_VERSION 2

typedef struct {
    double coef_Canto_de_TramoExterior;
    double coef_LongitudExtremo_de_TramoExterior;
    double coef_LongitudInterior_de_TramoExterior[3];
    double coef_Longitud_de_TramoInterior[3];
    double coef_LongitudTramoVuelo[3];
    double longitud_TramoInterior_SeparacionExtremos;
} coefs_armados_forjados_t;

typedef struct {
    double cuantias_minimas_negativos_forjado[5];
    double cuantias_minimas_negativos_forjado_alveoplacas;
    coefs_armados_forjados_t coefs_armados_en_forjados_usuales[2];
    momentos_minimos_t momentos_minimos_obra;
} opcPanyos_t;

opcPanyos_t *opcpanyo_defecto(int norma);
opcPanyos_t *opcpanyo_lee(int norma);
void opcpanyo_graba(int norma, opcPanyos_t *opcPanyos);
void opcpanyo_libera(opcPanyos_t *opcPanyos);
void opcpanyo_serializa(opcPanyos_t *opcPanyos, FILE *fichero, BOOL grabar, BOOL binario);
// The two parts of the record that beam option files of versions 12 and 13 hold.
void opcpanyo_serializa_cuantias(opcPanyos_t *opcPanyos, FILE *fichero, BOOL grabar, BOOL binario);
void opcpanyo_serializa_forjados_usuales(coefs_armados_forjados_t *coefs, FILE *fichero,
                                         BOOL grabar, BOOL binario);
void opcpanyo_copia_forjados_usuales(coefs_armados_forjados_t *destino,
                                     const coefs_armados_forjados_t *origen);
char *opcpanyo_nombre_fichero(int norma);   // new string, free with cad_libera
