// frcable.h - the electric cable of the element files (frcable_, kind
// FR_CABLE, code 0xFE08): a two-node element of an electric network with
// the voltage as the variable of each end.
//
// Record, after the force-point header (frelems.h), 123 bytes:
//   origin x, y, z | extremity x, y, z | resistividad | longitud_manual |
//   seccion | resistencia | valor_cable | reactancia | cos_phi  (doubles)
//   | u8 fase ('M', 'm' single-phase; 'T', 't' three-phase) |
//   u16 num_conductores | intensidad_admisible | incremento_longitud
// Derived while reading: longitud_resistente (longitud_manual when above 0,
// else the distance of the ends, which must exceed 1e-7, times 1 +
// incremento / 100); resistencia = resistividad / seccion and reactancia 0
// when resistencia is 0; then both divided by num_conductores.  The values
// as stored are kept beside them for the writer.
// Loads: u16 0x0802 (origin) or 0x0803 (extremity), double consumo.
//
// Stiffness (linear): k = 1 / (2 L Z) single-phase, 1 / (sqrt(3) L Z)
// three-phase, Z = R cos(phi) + X sin(phi); packed [k, -k, k].
//
// Departures, on purpose:
//   - A record of 0 conductors is said to be divided by them: it is
//     reported ("num_conductores > 0") and taken as one conductor, and a
//     resistance to compute from a section not above 0 is reported and left
//     0, where an infinite resistance would reach the solver.
#pragma once

#include "frtipos.h"

typedef struct frcable_t {
    double origen[3], extremo[3];
    double resistividad;
    double longitud_manual;       // 0: the geometric length
    double seccion;
    double resistencia;           // per conductor once read
    double valor_cable;           // stored as read
    double reactancia;            // per conductor once read
    double cos_phi;
    char fase;
    uint16_t num_conductores;
    double intensidad_admisible;
    double incremento_longitud;   // percent
    double longitud_resistente;   // derived
    double resistencia_leida;     // as stored
    double reactancia_leida;      // as stored
} frcable_t;

BOOL frcable_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx);
BOOL frcable_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx);
void frcable_imprime(const fr_contexto_elem_t *ctx, const frcable_t *cable);
double frcable_rigidez(double resistencia, double reactancia, double longitud, double cos_phi, char fase,
                       uint16_t num_conductores);
void frcable_estif(double resistencia, double reactancia, double longitud_resistente, double cos_phi, char fase,
                   uint16_t num_conductores, double *estif);
