// leyemp.h - earth pressures from the job's definitions (empujter.h): the
// pressure of a situation at a level, the law of a definition between two
// levels with the increase of its second situation over the first, the
// total law of a wall over both faces, and the load cases they act in.
//
// Pressures are unit weight x metres in the internal unit in which water
// weighs 1.  On a wall's total law positive values push from the left face
// towards the right face.
//
// A law is an array_t of pointers to owned punto_empuje_t, in strictly
// increasing z, linear between points; a law built between z1 < z2 starts
// at z1 and ends at z2.  Free it with leyemp_libera_ley.  A situation's law
// is an elem_PUNTO2D array (x the level, y the pressure), freed with
// arr_Destruir.
//
// After an ignored assertion nothing indexes out of range: z1 >= z2 gives
// an empty law, a wall with neither face assigned an empty law (and zero
// pressures in leyemp_empujes_muro_en_cota), an index past the list counts
// as no definition.
#pragma once

#include <cstdint>

#include "array.h"
#include "empmu.h"
#include "empujter.h"
#include "plat_base.h"

typedef struct punto_empuje_t {
    double z;            // m
    double empuje;       // pressure of situation 1
    double incremento;   // situation 2 minus situation 1; 0 with one situation
} punto_empuje_t;

#define LEYEMP_SALTO 0.00001   // half the jump at the rock top and the surcharged fill top

double leyemp_empuje_en_cota(const situacion_t *situacion, double z);
double leyemp_empuje_relleno(const situacion_t *situacion, double espesorRellenoSumergido,
                             double espesorRellenoSinSumergir, double espesorAgua);
double leyemp_densidad_sin_sumergir(double densidadAparente, double densidadSumergida,
                                    double porcentajeEvacuacionDrenaje);
array_t *leyemp_ley_situacion(const situacion_t *situacion, double z1, double z2);
// correcta (may be NULL) is set to 1 and cleared at the first negative
// increment, after one warning; without it a negative increment is an
// assertion.  cambiaSigno negates every value.
array_t *leyemp_ley_empuje(const empuje_terreno_t *empuje, double z1, double z2, int *correcta, BOOL cambiaSigno);
int leyemp_comprueba_incremento(const empuje_terreno_t *empuje, double z1, double z2);
void leyemp_libera_ley(array_t *ley);
// The left definition's law plus the negated law of the right one.
array_t *leyemp_ley_muro(const empujes_muro *empujes, const array_t *empujes_terreno, double z1, double z2);
void leyemp_empujes_muro_en_cota(const empujes_muro *empujes, const array_t *empujes_terreno, double z,
                                 double *empujeIzq, double *incrementoIzq, double *empujeDer, double *incrementoDer);
BOOL leyemp_comprueba_indices_CCE_empuje_muro(const empujes_muro *empujes, const array_t *empujes_terreno);
// Load cases of situation 1 and 2 (left face first); all bits set for none.
void leyemp_CCE_muro(const empujes_muro *empujes, const array_t *empujes_terreno, uint16_t *indCCE1,
                     uint16_t *indCCE2);
// Drawing units per unit of pressure of the loads view: 0.25.
double leyemp_escala_dibujo(const array_t *empujes_terreno);
