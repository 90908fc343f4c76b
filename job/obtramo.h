// obtramo.h - the spans of a column: their numbering along the column, the
// levels of their support zones, their buckling lengths, and the longest
// column bar a floor can take once the lap is taken off.
//
// A column's spans are numbered from 0: first those of its start group
// (tramos_gpi, at floor primeraPlanta), then storey by storey.  A span is
// also named by the pair (indPlanta, tramo): indPlanta -1 for the start
// group, else the storey index, tramo its index in that list.
//
//   tramos_gpi: [0][1]   storey 0: [2]   storey 1: [3][4][5]   storey 2: [6]
//
// Each span record holds the support zone at its top, relative to the level
// of the floor its list belongs to; the zone below a span is the record
// before it (the last span of the list below for a first span, and the base
// zone cota_inf_apoyo_gpi..cota_sup_apoyo_gpi for span 0).  A level of
// TRAMO_COTA_SIN_ASIGNAR (-1000.01, compared exactly) reads as 0.  A zone
// thinner than 0.01 m does not brace the column.
//
// Departure: a span without results asserted in obtramo_resultado, which
// stopped the program on "Dimensionar"; it answers NULL as its line says.
#pragma once

#include <cstdint>

#include "obra.h"
#include "pilares.h"

double obi1_cota_definida(double cota);   // TRAMO_COTA_SIN_ASIGNAR reads as 0

// --- numbering ---
uint16_t obtramo_num_tramos(const pilar_t *pilar);
void obtramo_planta_y_tramo(const pilar_t *pilar, uint16_t t, int *indPlanta, uint16_t *tramo);
uint16_t obtramo_indice(const pilar_t *pilar, int indPlanta, uint16_t tramo);
// Storey and index of span t and of the span after it; the start group is
// reported as storey 0.
void obtramo_siguiente(const pilar_t *pilar, uint16_t t, int *indPlanta, uint16_t *tramo, int *indPlantaSig,
                       uint16_t *tramoSig);
// The storey record that holds span t (storey 0's for the start group).
planta_pilar_t *obtramo_planta_pilar(const pilar_t *pilar, uint16_t t);
// The calculation entry and the result of span t: those of the column's own
// calc and result for a start-group span, else of its storey's, by the
// span's index in its list; NULL when the job holds none.  A missing result
// is no internal error (a job read without its results, a span added since
// the calculation): the callers say so and go on.
calc_tramo_t *obtramo_calculo(const pilar_t *pilar, uint16_t t);
tramo_result_t *obtramo_resultado(const pilar_t *pilar, uint16_t t);

// --- levels ---
uint16_t obi1_tramos_de_pilar_en_planta(const obra_t *obra, const pilar_t *pilar, uint16_t planta);
// The lower zone [cota_inferior, cota_abajo] and the upper zone
// [cota_arriba, cota_superior] of span tramo of job floor planta, relative
// to their floors; each output may be NULL.
void obi1_cotas_relativas(const obra_t *obra, const pilar_t *pilar, uint16_t planta, uint16_t tramo,
                          double *cota_inferior, double *cota_abajo, double *cota_arriba, double *cota_superior);
// The same, absolute.
void obi1_cotas_tramo(const obra_t *obra, const pilar_t *pilar, uint16_t planta, uint16_t tramo,
                      double *cota_inferior, double *cota_abajo, double *cota_arriba, double *cota_superior);
void obtramo_cotas(const obra_t *obra, const pilar_t *pilar, uint16_t t, double *cota_inferior, double *cota_abajo,
                   double *cota_arriba, double *cota_superior);
void obtramo_cota_superior_pilar(const obra_t *obra, const pilar_t *pilar, double *z);
void obtramo_cota_inferior_pilar(const obra_t *obra, const pilar_t *pilar, double *z);
// Level of the start group of a used shear wall's type.
void obtramo_cota_base_pantalla(const obra_t *obra, const geoUsada_t *geoUsada, double *z);

// --- buckling and bar length ---
void obtramo_longitudes_pandeo(const obra_t *obra, const pilar_t *pilar, uint16_t t, double *Lx, double *Ly,
                               double *L);

// Whether the column bar steel and a concrete may be used together (warning
// the user when not): the job's compatibility test (obra_acero_compatible),
// or the check a test registers in its place (NULL gives the job's back).
typedef BOOL (*obtramo_compatible_t)(obra_t *obra, uint16_t acero, uint16_t hormigon);
void obtramo_registra_compatibilidad(obtramo_compatible_t compatible);
// The longest column bar usable at job floor planta: the maximum length of
// the column options less the longest lap of the column bar diameters in the
// floor's concretes and those above (at least 1.5 with an incompatible pair).
double calculo_longitud_util_barra(obra_t *obra, uint16_t planta, BOOL *compatibles);
// The limit length of the column pieces of job floor planta (1 to
// numPlantas): a piece longer than the longest usable bar is divided.
double calculo_longitud_limite_pieza(obra_t *obra, uint16_t planta);

// --- analysis elements ---
// The analysis element of piece `pieza` of job floor planta of a column of
// the job vdefObra, and its end points (x, y, z, absolute): the nodes lie
// at the tops of the support zones, so the piece runs from the top of the
// zone below span `pieza` to the top of that span's own zone, on the
// column's geometric centre at that floor.  planta runs from the column's
// start floor (its start-group spans) to its last storey.  The element is
// the piece's calculation entry; NULL while the column has none.
calc_tramo_t *obtramo_elemento_pieza(const pilar_t *pilar, uint16_t planta, uint16_t pieza, double p1[3],
                                     double p2[3]);
