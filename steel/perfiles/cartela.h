// cartela.h - haunches of a steel member: four ends (start and end, top
// and bottom), each a kind and a value.
//
// Kinds: cartela_SIN_CARTELA (value 0), cartela_LONGITUD (the haunch length,
// m), cartela_PORCENTAJE (per cent of the member length) and
// cartela_PORCENTAJE_MAYOR_QUE_LONGITUD (above 100: one haunch over the
// whole member; only where the caller allows it, never stored).  Per side
// the two haunches add up to less than the member length + 0.001 when the
// length is known; a kind-3 end needs the other end of its side bare.
// Values compare within 0.00001.  The record is owned by its member.
//
// Block (binary data file): bool present | byte CARTELA_VERSION |
//     4 x (u16 kind, double value) in the order ini_sup, ini_inf, fin_sup, fin_inf
// Departure: a block of another version or with values out of the record's
// rules was an assertion, then read on; here it is the file's read error.
#pragma once

#include <cstdint>
#include <cstdio>
#include "array.h"
#include "plat_base.h"

#define CARTELA_VERSION 0

#define cartela_SIN_CARTELA 0
#define cartela_LONGITUD 1
#define cartela_PORCENTAJE 2
#define cartela_PORCENTAJE_MAYOR_QUE_LONGITUD 3

typedef struct miembro_metalico_t miembro_metalico_t;

typedef struct cartelas_t {
    uint16_t tipo_ini_sup;   // start of the member, top
    double dato_ini_sup;
    uint16_t tipo_ini_inf;   // start, bottom
    double dato_ini_inf;
    uint16_t tipo_fin_sup;   // end, top
    double dato_fin_sup;
    uint16_t tipo_fin_inf;   // end, bottom
    double dato_fin_inf;
} cartelas_t;

/* ---------------------------------------------------------------- life */

// longitud_pieza: the member length (m) or NULL when not known.
cartelas_t *cartela_crea(uint16_t tipo_ini_sup, double dato_ini_sup, uint16_t tipo_ini_inf, double dato_ini_inf,
                         uint16_t tipo_fin_sup, double dato_fin_sup, uint16_t tipo_fin_inf, double dato_fin_inf,
                         const double *longitud_pieza);
BOOL cartela_verifica_dato(uint16_t tipo, double dato, const double *longitud_pieza,
                           BOOL permitir_cartela_mayor_que_pieza);
BOOL cartela_integridad(const cartelas_t *cartelas, const double *longitud_pieza,
                        BOOL permitir_cartela_mayor_que_pieza);
void cartela_libera(cartelas_t *cartelas, const double *longitud_pieza);   // NULL allowed
BOOL cartela_iguales(const cartelas_t *cartelas1, const cartelas_t *cartelas2);
cartelas_t *cartela_copia(const cartelas_t *cartelas);                      // NULL gives NULL

/* ---------------------------------------------------------------- files */

void cartela_graba(const cartelas_t *cartelas, FILE *fichero, const double *longitud_pieza);
cartelas_t *cartela_lee(FILE *fichero, const double *longitud_pieza);

/* ---------------------------------------------------------------- geometry */

// Length (m) of one haunch on a member of length longitud_pieza.
double cartela_longitud(uint16_t tipo, double dato, double longitud_pieza);
// Depth of the haunch of one side at x: h - tf at a haunched end, tf at its tip.
double cartela_canto_en_punto(uint16_t tipo_ini, double dato_ini, uint16_t tipo_fin, double dato_fin,
                              double longitud_pieza, double x, double h, double tf);
// For a haunched rolled I: the top and bottom haunch depths at punto_barra
// and the offset of the section's centroid from the middle of its total
// depth.  Every output may be NULL.
void cartela_cantos_en_punto(const miembro_metalico_t *pieza, const array_t *series_perfiles, double longitud_pieza,
                             double punto_barra, double *canto_cartela_superior, double *canto_cartela_inferior,
                             double *desplazamiento);
