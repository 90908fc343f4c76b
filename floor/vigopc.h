// vigopc.h - what the user and the calculation attach to a beam: its label
// (text and position), the fixity coefficients of its ends, the
// deflections found, the minimum moments to design it for and a connection
// option per end; and the two equality tests of beams and sections.
//
// Stored encodings (fields of viga_t, viga.h):
//   coefEmpotramiento[2]   coefficient x 10000, rounded (10000 = 1.0)
//   flecha                 float: integer part 1000 x total deflection,
//                          fractional part x 10000 the reference length
//   flechaSCU              1000 x live-load deflection, clamped to +-32 first
//   momMinNeg, momMinPos   1..99 percentages; 0 and 0 the job's general
//                          values; 100 and 100 no minimum moments
//   conexionOrg, conexionExt   0 or 1
// The job's general minimum-moment values are those of the job data file
// DATOS.OBR (fvi_divisor_min of datosobr.h).
//
// vi_secciones_iguales compares sections tolerantly (0.00005) and wall
// data field by field; vi_vigas_iguales decides whether two beams of a
// floor are the same beam type in place, a few of its tests exact.
//
// Departure: two VCAB_COLABORANTE beams compare their depths exactly, as
// downstand beams do; the design compares the downstand their type defines,
// which that type has none of (an internal error on every comparison).
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "viga.h"

struct planta_uni_t;

/* ---------------------------------------------------------------- label */

void vi_posicion_rotulo(const viga_t *vi, double *posDx, double *posDy, uint8_t *posAuto, uint8_t *lado);
void vi_asigna_posicion_rotulo(uint8_t posAuto, double posDx, double posDy, double lado, viga_t *vi);
void vi_asigna_rotulo_automatico(uint8_t posAuto, viga_t *vi);
const char *vi_texto_rotulo(const viga_t *vi);        // NULL when none
void vi_asigna_texto_rotulo(const char *texto, viga_t *vi);   // "" leaves none

/* ---------------------------------------------------------------- fixity, deflections */

void vi_asigna_coef_empotramiento(viga_t *vi, int extremo, double coef);   // 0 origin, 1 end
void vi_coefs_empotramiento(const viga_t *vi, double *org, double *ext);
void vi_asigna_flechas(double flecha, double flechaSCU, viga_t *vi);
// The stored flecha; total and relacion required, the live-load pair may be NULL.
float vi_flechas(const viga_t *vi, double *total, double *relacion, double *totalSCU, double *relacionSCU);

/* ---------------------------------------------------------------- minimum moments */

// 0 none, 1 the job's general values, 2 the beam's own.
int vi_momentos_minimos(int8_t *neg, int8_t *pos, const viga_t *vi, BOOL *seAplica, uint16_t ngr);
// modo 0 none, 1 general, 2 given; CIERTO unless the beam carries a column starting on it.
BOOL vi_asigna_momentos_minimos(int modo, int8_t neg, int8_t pos, viga_t *vi, uint16_t ngr);
BOOL vi_soporta_pilar_apeado(const viga_t *vi, uint16_t ngr);

/* ---------------------------------------------------------------- end connections */

BOOL vi_conexion_aplicable(const viga_t *vi, BOOL enOrigen, const struct planta_uni_t *pl);
uint8_t vi_conexion_origen(const viga_t *vi, const struct planta_uni_t *pl);
uint8_t vi_conexion_extremo(const viga_t *vi, const struct planta_uni_t *pl);
void vi_cambia_conexion(BOOL enOrigen, viga_t *vi);

/* ---------------------------------------------------------------- equality */

BOOL vi_secciones_iguales(const datosSeccionViga *sec1, const datosSeccionViga *sec2);
BOOL vi_vigas_iguales(struct planta_uni_t *pl, viga_t *vi1, viga_t *vi2, BOOL conRotulo);
