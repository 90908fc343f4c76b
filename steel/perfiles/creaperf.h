// creaperf.h - building a profile's real-data vector and its default flags
// from dimension values, one builder per type.
//
// A builder takes the dimensions in its own order (I, channel and T: depth,
// web thickness, flange width, flange thickness), lands each value at the
// index of its kind, and stores the optional properties whose pointers are
// given as entered; a property left NULL stays flagged as computed with
// the value 0 until creaperf_completa_valores_por_defecto fills it.  The
// two arrays are new and the caller's.  A slot set twice is an assertion.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

// Both arrays of the type's length, every value 0 and every flag CIERTO.
void creaperf_inicia_datos(uint16_t tipo_perfil, array_t **datos, array_t **def_defecto);
// An entered value at the index of its kind, its flag cleared.
void creaperf_pon_dato(array_t *datos, array_t *def_defecto, uint16_t tipo_perfil, int tipo_dato, double valor);
// Both checks must pass (assertion); every flagged datum gets its computed value.
void creaperf_completa_valores_por_defecto(uint16_t tipo_perfil, array_t *datos, array_t *def_defecto);

/* ---------------------------------------------------------------- builders (values in metres) */
void creaperf_crea_doblete_laminada(double h, double e, double b, double e1, const double *A, const double *Iyy, const double *Izz, const double *It, const double *Ia, const double *Zyy, const double *Zzz, array_t **datos, array_t **def_defecto);
void creaperf_crea_canal_simple_conformado(double h, double b, double e, double r, array_t **datos, array_t **def_defecto);
void creaperf_crea_canal_rigidizado_conformado(double h, double b, double a, double e, double r, array_t **datos, array_t **def_defecto);
void creaperf_crea_zeta_simple_conformado(double h, double b1, double b2, double e, double r, array_t **datos, array_t **def_defecto);
void creaperf_crea_zeta_rigidizada_conformado(double h, double b1, double b2, double a1, double a2, double e, double r, array_t **datos, array_t **def_defecto);
void creaperf_crea_omega_simple_conformado(double h, double b, double a, double e, double r, array_t **datos, array_t **def_defecto);
void creaperf_crea_tubo_rectangular_conformado(double bv, double bh, double e, double r, array_t **datos, array_t **def_defecto);
void creaperf_crea_canal_laminada(double h, double e, double b, double e1, const double *A, const double *Iyy, const double *Izz, const double *It, const double *Ia, const double *Zyy, const double *Zzz, const double *cy, const double *m, array_t **datos, array_t **def_defecto);
void creaperf_crea_angular_simetrico_laminado(double h, double e, const double *A, const double *Iyy, const double *It, const double *Ia, const double *Zyy, const double *Imax, const double *Imin, const double *cy, array_t **datos, array_t **def_defecto);
void creaperf_crea_pletina_laminada(double h, double e, array_t **datos, array_t **def_defecto);
void creaperf_crea_doblete_armada(double h, double e, double b, double e1, array_t **datos, array_t **def_defecto);
void creaperf_crea_te_laminada(double h, double e, double b, double e1, const double *A, const double *Iyy, const double *Izz, const double *It, const double *Ia, const double *Zyy, const double *Zzz, const double *cz, array_t **datos, array_t **def_defecto);
void creaperf_crea_angular_laminado(double bv, double bh, double e, const double *A, const double *Iyy, const double *Izz, const double *It, const double *Ia, const double *Zyy, const double *Zzz, const double *Imax, const double *Imin, const double *cy, const double *cz, array_t **datos, array_t **def_defecto);
void creaperf_crea_cajon_armado(double bv, double bh, double ev, double eh, array_t **datos, array_t **def_defecto);
void creaperf_crea_tubo_circular_armado(double D, double e, array_t **datos, array_t **def_defecto);
void creaperf_crea_tubo_circular_conformado(double D, double e, array_t **datos, array_t **def_defecto);
void creaperf_crea_redondo_macizo_laminado(double D, array_t **datos, array_t **def_defecto);
void creaperf_crea_redondo_macizo_generico(double D, array_t **datos, array_t **def_defecto);
void creaperf_crea_cuadrado_macizo_laminado(double h, array_t **datos, array_t **def_defecto);
void creaperf_crea_rectangulo_macizo_generico(double bh, double bv, array_t **datos, array_t **def_defecto);
void creaperf_crea_tubo_cuadrado_conformado(double h, double e, double r, array_t **datos, array_t **def_defecto);
void creaperf_crea_angular_simetrico_conformado(double h, double e, double r, array_t **datos, array_t **def_defecto);
void creaperf_crea_angular_conformado(double bv, double bh, double e, double r, array_t **datos, array_t **def_defecto);
void creaperf_crea_omega_inclinada_simple_conformado(double h, double b, double a, double e, double r, double ah, array_t **datos, array_t **def_defecto);
void creaperf_crea_omega_inclinada_rigidizada_conformado(double h, double b1, double b2, double a, double e, double r, double ah, array_t **datos, array_t **def_defecto);
void creaperf_crea_canal_tecnosteel_conformado(double h, double b, double a, double e, double r, double ai, double bi, double hp, array_t **datos, array_t **def_defecto);
void creaperf_crea_doblete_canto_interior_variable(double e, double b, double e1, array_t **datos, array_t **def_defecto);
void creaperf_crea_angular_simetrico_rigidizado_conformado(double h, double a, double e, double r, array_t **datos, array_t **def_defecto);
void creaperf_crea_angular_rigidizado_conformado(double bv, double bh, double rv, double rh, double e, double r, array_t **datos, array_t **def_defecto);
void creaperf_crea_te_armada(double h, double e, double b, double e1, array_t **datos, array_t **def_defecto);
void creaperf_crea_doblete_asimetrica_armada(double h, double e, double b1, double bs, double b2, double bi, array_t **datos, array_t **def_defecto);
void creaperf_crea_canal_armada(double h, double e, double b, double e1, array_t **datos, array_t **def_defecto);
void creaperf_crea_perfil_generico(double A, double Iyy, double Izz, double It, array_t **datos, array_t **def_defecto);
void creaperf_crea_omega_ancho_total_conformado(double h, double b, double a, double bh, double e, double r, array_t **datos, array_t **def_defecto);
