// perdefec.h - the values of the properties a rolled profile may leave to
// be computed from its dimensions, and the default profile of each type.
//
// Only the five rolled types with mechanical properties (IL, CL, LSL, TL,
// LL) admit computed values; every formula is a closed form of the section
// library on the nominal plates (no fillets), the angle's with its leg and
// thickness passed for both legs when they are equal.  Zyy and Zzz are the
// elastic section moduli (I over the far fibre's distance), never the
// plastic ones.  Nothing is kept between calls.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

// The value of kind tipo_dato computed from the dimensions of datos; the
// pair must admit a default and the value comes out positive (assertions).
double perdefec_valor_por_defecto(uint16_t tipo_perfil, int tipo_dato, const array_t *datos);
// New arrays (the caller's) with the type's default profile, every property
// flagged as computed and filled in; it passes both checks of errperf.
void perdefec_perfil_por_defecto(uint16_t tipo_perfil, array_t **datos, array_t **def_defecto);
