// errperf.h - the checks a profile's real data pass before they are
// accepted: the dimension rules of its type and the entered properties
// against the ones computed from the dimensions.
//
// Both checks return an error code, ERRPERF_NO_HAY_ERROR when the data
// pass; the first failing rule decides the code, and errperf_texto_error
// gives its PERFIL2 text.  Rule sets run in a fixed order per type; x <=~ y
// is x - y <= 0.00005 (and >=~, <~ alike), "floor" means > 0.00005 (code 1),
// "thickness" >= 0.0001 (code 2), "bend" r >= 0.0001 (code 17).
//
// Where this module departs on purpose from the suite's description:
//   - an entered property was accepted when its ratio to the computed one,
//     inverted above 1, passed the minimal ratio of its kind: Zyy up to
//     1.43 times, Zzz 1.54, Izz 1.30, Iyy 1.14 the computed value passed,
//     so a plastic modulus typed as Zyy went through.  Above the computed
//     value A, Iyy, Izz, Zyy and Zzz may exceed it by the rolled
//     catalogues' fillet allowance only (ERRPERF_MAXIMO_SOBRE_CALCULADO,
//     1.10, or the kind's own bound where it is tighter); the lower side
//     and It, Ia, cy, cz, m, Imax, Imin keep their ratios.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

#define ERRPERF_NO_HAY_ERROR 0
#define ERRPERF_COTA_NULA 1
#define ERRPERF_ESPESOR_PEQUENO 2
#define ERRPERF_COTA_PEQUENA 3
#define ERRPERF_SIN_ESPACIO 4
#define ERRPERF_COTA_GRANDE 5
#define ERRPERF_AREA_NO_POSITIVA 6
#define ERRPERF_INERCIA_NO_POSITIVA 7
#define ERRPERF_ALABEO_NO_POSITIVO 8
#define ERRPERF_MODULO_NO_POSITIVO 9
#define ERRPERF_DIFIERE_AREA 10          // 10 to 16: A, Iyy, Izz, It, Ia, Zyy, Zzz
#define ERRPERF_RADIO_PEQUENO 17
#define ERRPERF_CDG_Y 18
#define ERRPERF_DIFIERE_CDG_Y 19
#define ERRPERF_CDG_Z 20
#define ERRPERF_DIFIERE_CDG_Z 21
#define ERRPERF_M_MENOR_CDG 22
#define ERRPERF_DIFIERE_M 23
#define ERRPERF_IMAX 24
#define ERRPERF_DIFIERE_IMAX 25
#define ERRPERF_IMIN 26
#define ERRPERF_DIFIERE_IMIN 27
#define ERRPERF_IMIN_MAYOR_IMAX 28
#define ERRPERF_DIAMETRO_PEQUENO 29
#define ERRPERF_LADO_PEQUENO 30
#define ERRPERF_INCLINACION 31

#define ERRPERF_MAXIMO_SOBRE_CALCULADO 1.10

// The dimension rules of the type over datos (its length).
int errperf_cod_error_revision_cotas(uint16_t tipo_perfil, const array_t *datos);
// Each entered datum that admits a default against its computed value, in
// index order; the dimensions must pass (assertion).
int errperf_cod_error_datos_reales_admiten_por_defecto(uint16_t tipo_perfil, const array_t *datos,
                                                       const array_t *def_defecto);
// Assertions only: lengths, both checks, every flag on a datum that admits a
// default and its value the computed one within 0.000001.
void errperf_verifica_valores_por_defecto(uint16_t tipo_perfil, const array_t *datos, const array_t *def_defecto);
const char *errperf_texto_error(int codigo);   // codes 1 to 31; the catalog's text
