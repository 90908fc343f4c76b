// defperf.h - the catalogue of steel profile types and of the kinds of real
// datum that describe a profile.
//
// Every steel section is one of DEFPERF_NUM_TIPOS_PERFIL fixed types (0 to
// 33).  A type has a code, a family, a name text of the PERFIL2 catalog and
// an ordered list of datum kinds: a profile's real-data vector holds one
// double per datum, in that order, in internal units (m, m2, m4, m6, m3;
// the web angle "ah" in degrees).  The order is not the order of the kind
// numbers, and one symbol may name several kinds: a kind is its number.
// Only the five rolled types with mechanical properties (0, 7, 8, 11, 12)
// let some of their data be computed from the dimensions ("by default").
//
// A type above 33, or a datum index or kind outside a type's table, is an
// internal error.  Tables are static: nothing here is owned by the caller.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

#define DEFPERF_NUM_TIPOS_PERFIL 34
#define DEFPERF_NUM_TIPOS_DATO 40

#define DEFPERF_FAMILIA_LAMINADO 0
#define DEFPERF_FAMILIA_ARMADO 1
#define DEFPERF_FAMILIA_CONFORMADO 2
#define DEFPERF_FAMILIA_GENERICO 3

#define DEFPERF_REDONDO_MACIZO_GENERICO 17
#define DEFPERF_RECTANGULO_MACIZO_GENERICO 19
#define DEFPERF_PERFIL_GENERICO 32

// Value kinds of the unit conversion a datum is shown with.
#define CNV_DIMENSION_MM 19
#define CNV_NO_CONVERSION 67

/* ---------------------------------------------------------------- profile types */

int defperf_familia_tipo_perfil(uint16_t tipo_perfil);
const char *defperf_codigo_tipo_perfil(uint16_t tipo_perfil);
uint16_t defperf_num_datos_reales_perfil(uint16_t tipo_perfil);
int defperf_tipo_dato_real_indice(uint16_t tipo_perfil, uint16_t i);   // kind of the i-th datum
// Index of the first datum of that kind; a kind the type lacks ends the program.
uint16_t defperf_indice_tipo_dato_real(uint16_t tipo_perfil, int tipo_dato);
BOOL defperf_admite_valor_real_por_defecto(uint16_t tipo_perfil, int tipo_dato);
BOOL defperf_admite_valor_real_por_defecto_indice(uint16_t tipo_perfil, uint16_t i);
BOOL defperf_tiene_datos_definibles_por_defecto(uint16_t tipo_perfil);
// The element of datos (the type's length) at the index of that kind.
double defperf_valor_dato_real(uint16_t tipo_perfil, const array_t *datos, int tipo_dato);

/* ---------------------------------------------------------------- datum kinds */

int datperf_conversion_dato_real(int tipo_dato);
const char *datperf_simbolo_dato_real(int tipo_dato);
