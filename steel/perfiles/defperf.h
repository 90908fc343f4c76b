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
// internal error.  Texts are numbers of the PERFIL2 catalog (PERFIL2_CATALOGO).  Tables are static: nothing here is owned by the caller.
#pragma once

#include <cstdint>
#include "array.h"
#include "convers.h"
#include "plat_base.h"

typedef struct listado_t listado_t;

#define PERFIL2_CATALOGO "/usr/VELK/BRALDEN/PERFIL2"

#define DEFPERF_NUM_TIPOS_PERFIL 34
#define DEFPERF_NUM_TIPOS_DATO 40

#define DEFPERF_FAMILIA_LAMINADO 0
#define DEFPERF_FAMILIA_ARMADO 1
#define DEFPERF_FAMILIA_CONFORMADO 2
#define DEFPERF_FAMILIA_GENERICO 3

#define DEFPERF_DOBLETE_LAMINADA 0
#define DEFPERF_CANAL_SIMPLE_CONFORMADO 1
#define DEFPERF_CANAL_RIGIDIZADO_CONFORMADO 2
#define DEFPERF_ZETA_SIMPLE_CONFORMADO 3
#define DEFPERF_ZETA_RIGIDIZADA_CONFORMADO 4
#define DEFPERF_OMEGA_SIMPLE_CONFORMADO 5
#define DEFPERF_TUBO_RECTANGULAR_CONFORMADO 6
#define DEFPERF_CANAL_LAMINADA 7
#define DEFPERF_ANGULAR_SIMETRICO_LAMINADO 8
#define DEFPERF_PLETINA_LAMINADA 9
#define DEFPERF_DOBLETE_ARMADA 10
#define DEFPERF_TE_LAMINADA 11
#define DEFPERF_ANGULAR_LAMINADO 12
#define DEFPERF_CAJON_ARMADO 13
#define DEFPERF_TUBO_CIRCULAR_ARMADO 14
#define DEFPERF_TUBO_CIRCULAR_CONFORMADO 15
#define DEFPERF_REDONDO_MACIZO_LAMINADO 16
#define DEFPERF_REDONDO_MACIZO_GENERICO 17
#define DEFPERF_CUADRADO_MACIZO_LAMINADO 18
#define DEFPERF_RECTANGULO_MACIZO_GENERICO 19
#define DEFPERF_TUBO_CUADRADO_CONFORMADO 20
#define DEFPERF_ANGULAR_SIMETRICO_CONFORMADO 21
#define DEFPERF_ANGULAR_CONFORMADO 22
#define DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO 23
#define DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO 24
#define DEFPERF_CANAL_TECNOSTEEL_CONFORMADO 25
#define DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE 26
#define DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO 27
#define DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO 28
#define DEFPERF_TE_ARMADA 29
#define DEFPERF_DOBLETE_ASIMETRICA_ARMADA 30
#define DEFPERF_CANAL_ARMADA 31
#define DEFPERF_PERFIL_GENERICO 32
#define DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO 33

// The datum kinds (symbol in the listings, unit): a kind is its number.
typedef enum datperf_dato_real_t {
    DATPERF_CANTO = 0,                    // h, mm
    DATPERF_ANCHO_ALA = 1,                // b
    DATPERF_ESPESOR_ALMA = 2,             // e (I, channel, T)
    DATPERF_ESPESOR_ALA = 3,              // e1
    DATPERF_ANCHO_ALA_1 = 4,              // b1
    DATPERF_ANCHO_ALA_2 = 5,              // b2
    DATPERF_ESPESOR = 6,                  // e (constant wall)
    DATPERF_ANCHO_HORIZONTAL = 7,         // bh
    DATPERF_CANTO_VERTICAL = 8,           // bv
    DATPERF_RADIO = 9,                    // r
    DATPERF_RIGIDIZADOR = 10,             // a
    DATPERF_RIGIDIZADOR_1 = 11,           // a1
    DATPERF_RIGIDIZADOR_2 = 12,           // a2
    DATPERF_AREA = 13,                    // A, cm2
    DATPERF_INERCIA_Y = 14,               // Iyy, cm4
    DATPERF_INERCIA_Z = 15,               // Izz
    DATPERF_INERCIA_TORSION = 16,         // It
    DATPERF_MODULO_ALABEO = 17,           // Ia, cm6
    DATPERF_MODULO_RESISTENTE_Y = 18,     // Zyy, cm3 (elastic)
    DATPERF_MODULO_RESISTENTE_Z = 19,     // Zzz
    DATPERF_CDG_Y = 20,                   // cy, cm
    DATPERF_CDG_Z = 21,                   // cz
    DATPERF_CENTRO_CORTANTE = 22,         // m
    DATPERF_LADO_ANGULAR = 23,            // h (equal angle, square tube)
    DATPERF_INERCIA_MAX = 24,             // Imax
    DATPERF_INERCIA_MIN = 25,             // Imin
    DATPERF_LADO = 26,                    // h (flat bar, solid square)
    DATPERF_DIAMETRO_TUBO = 27,           // D
    DATPERF_ESPESOR_VERTICAL = 28,        // ev
    DATPERF_ESPESOR_HORIZONTAL = 29,      // eh
    DATPERF_DIAMETRO = 30,                // D (solid round)
    DATPERF_INCLINACION = 31,             // ah, degrees
    DATPERF_COTA_AI = 32,                 // ai
    DATPERF_COTA_BI = 33,                 // bi
    DATPERF_COTA_HP = 34,                 // hp
    DATPERF_RIGIDIZADOR_HORIZONTAL = 35,  // rh
    DATPERF_RIGIDIZADOR_VERTICAL = 36,    // rv
    DATPERF_ESPESOR_ALA_SUPERIOR = 37,    // bs
    DATPERF_ESPESOR_ALA_INFERIOR = 38,    // bi
    DATPERF_SIN_USO = 39                  // h, no type uses it
} datperf_dato_real_t;

/* ---------------------------------------------------------------- profile types */

int defperf_familia_tipo_perfil(uint16_t tipo_perfil);
const char *defperf_codigo_tipo_perfil(uint16_t tipo_perfil);
const char *defperf_nombre_tipo_perfil(uint16_t tipo_perfil);   // PERFIL2 text, the catalog's
uint16_t defperf_num_datos_reales_perfil(uint16_t tipo_perfil);
int defperf_tipo_dato_real_indice(uint16_t tipo_perfil, uint16_t i);   // kind of the i-th datum
// Index of the first datum of that kind; a kind the type lacks ends the program.
uint16_t defperf_indice_tipo_dato_real(uint16_t tipo_perfil, int tipo_dato);
BOOL defperf_admite_valor_real_por_defecto(uint16_t tipo_perfil, int tipo_dato);
BOOL defperf_admite_valor_real_por_defecto_indice(uint16_t tipo_perfil, uint16_t i);
BOOL defperf_tiene_datos_definibles_por_defecto(uint16_t tipo_perfil);
// The element of datos (the type's length) at the index of that kind.
double defperf_valor_dato_real(uint16_t tipo_perfil, const array_t *datos, int tipo_dato);
// The same for a dimension: the kind admits no default, is a length in mm
// or the angle, and its value lies in (0.00001, 1000); else an assertion.
double defperf_cota_dato_real(uint16_t tipo_perfil, const array_t *datos, int tipo_dato);

/* ---------------------------------------------------------------- datum kinds */

int datperf_conversion_dato_real(int tipo_dato);
const char *datperf_simbolo_dato_real(int tipo_dato);
const char *datperf_nombre_dato_real(int tipo_dato);   // PERFIL2 text, the catalog's
// One text cell (justification 2, span 0) of a listing table: the value in
// the user's units, "%.2f" for properties and "%.1f" for dimensions, with a
// "*" after a computed default.
void datperf_celda_valor_dato_real(listado_t *listado, uint16_t fila, uint16_t columna, int tipo_dato, double valor,
                                   BOOL por_defecto);
