// sismocal.h - the questions the load combinations, the job and its checks
// ask the seismic record: whether there is a seismic action, static or
// dynamic, how many hypotheses it makes in each direction, in which
// direction each dynamic hypothesis acts, how many modes, and the
// displacement factor.  They never read a code's own fields but numModos.
//
// Hypotheses per direction: 1 for NTE, static RSA and the Italian code;
// 1 or 2 (dos_hipotesis_*) for coefficients per floor; for the dynamic
// codes 2 under dynamic RSA and 1 otherwise.  Dynamic hypotheses are
// numbered those of X first (when X is active), then those of Y.
// Preconditions are checks (ASERTO); a code above SIS_NSR is an internal
// error.
//
// Mended fault: the job check of the static hypotheses expected two a
// direction for static RSA and the Italian code, and one for coefficients
// per floor with two hypotheses asked, while the counts below (from which
// the calculation data is built) give one and two: every check of such a
// job failed.  The check compares with sismocal_num_hipotesis_sismo.
//
// Mended fault: under NSR the rising branch 1 + 5T below 0.3 s was taken
// only for the mode of the largest mass, and the plateau for every other
// mode; the code allows the reduced branch for the other modes and keeps
// the plateau for the fundamental one, so a stiff building's fundamental
// mode got 1.5 instead of 2.5 at 0.1 s, on the unsafe side.  sismocal_sa_nsr
// takes the rising branch only for the modes other than the one of the
// largest mass; the drawn curve keeps its rising start (it is the curve of
// the other modes).
#pragma once

#include <cstdint>

#include "datsismo.h"

BOOL sismocal_hay_sismo_estatico(const datsismo_t *sismo);
uint16_t sismocal_num_direcciones_dinamicas(const datsismo_t *sismo);
uint16_t sismocal_num_hip_direccion(const datsismo_t *sismo);
uint16_t sismocal_num_hip_x(const datsismo_t *sismo);
uint16_t sismocal_num_hip_y(const datsismo_t *sismo);
uint16_t sismocal_num_hipotesis_sismo(const datsismo_t *sismo);
uint16_t sismocal_NumHipRealDinam(const datsismo_t *sismo);
uint16_t sismocal_direccion_hip_dinamica(const datsismo_t *sismo, uint16_t hipotesis_dinamica);   // 0 X, 1 Y
uint16_t sismocal_num_modos(const datsismo_t *sismo);
void sismocal_asigna_num_modos(datsismo_t *sismo, uint16_t n);
void sismocal_anula_sismo(datsismo_t *sismo);
// con_factor_desplazamientos, and the factor in *factor when given.
BOOL sismocal_factor_desplazamientos(const datsismo_t *sismo, double *factor);

// --- spectra and reduction factors ---
// Pure functions of the code parameters; every generator returns a new
// array of 2D points (period, ordinate) owned by the caller: 23 points for
// NCSE-94, CIRSOC and CFE, 43 for NCh433 and 25 for NSR.  Ranges are
// checks (ASERTO) and nothing is clamped; a table index out of range is an
// internal error.
double sismocal_coef_riesgo(double vida_util);   // any positive service life
void sismocal_parametros_ncse(double C, double K, uint16_t amortiguamiento, double *nu, double *alfa_T0, double *T0,
                              double *T1);
double sismocal_alfa_ncse(double nu, double alfa_T0, double T0, double T1, double ordenada_inicial,
                          BOOL empieza_en_uno, double T);
array_t *sismocal_espectro_ncse(double C, double K, uint16_t amortiguamiento, double ordenada_inicial,
                                BOOL empieza_en_uno);
void sismocal_parametros_cirsoc(uint16_t zona, int32_t terreno, double *as, double *b, double *T1, double *T2);
double sismocal_sa_cirsoc(double as, double b, double T1, double T2, double T, double amortiguamiento);
array_t *sismocal_espectro_cirsoc(uint16_t zona, int32_t terreno, double amortiguamiento);
void sismocal_parametros_nch(int32_t terreno, double *T0, double *p);
double sismocal_alfa_nch(double T, double T0, double p);
array_t *sismocal_espectro_nch(int32_t terreno);
double sismocal_a0_nch(uint16_t zona);           // zones 1..3
void sismocal_parametros_cfe(int32_t zona, int32_t terreno, double *ao, double *c, double *Ta, double *Tb, double *r);
double sismocal_a_cfe(double ao, double c, double Ta, double Tb, double r, double T);
array_t *sismocal_espectro_cfe(int32_t zona, int32_t terreno);
double sismocal_aa_nsr(uint16_t zona);           // zones 1..10
double sismocal_i_nsr(int32_t grupo);
double sismocal_s_nsr(int32_t terreno);
void sismocal_parametros_nsr(int32_t terreno, double *Tc, double *Tl, double *S);
// Ordinate divided by Aa times the importance coefficient; T_mas_masa is
// the period of the mode with the largest mass.
double sismocal_sa_nsr(double Tc, double Tl, double S, BOOL tramo_inicial, double T_mas_masa, double T);
array_t *sismocal_espectro_nsr(int32_t terreno, BOOL tramo_inicial);
double sismocal_reduccion_cirsoc(uint16_t zona, int32_t terreno, double ductilidad, double T);
double sismocal_reduccion_nch(int32_t terreno, double R0, double T_mas_masa);
double sismocal_reduccion_cfe(int32_t zona, int32_t terreno, double Q, double T);
// Reduction of the forces and of the displacements of a mode of period
// T_segundos under the dynamic code in force (T_mas_masa above 1e-9 when
// the code is NCh433).
double sismocal_reduccion_ductilidad(const datsismo_t *sismo, double T_segundos, double T_mas_masa);
double sismocal_reduccion_desplazamientos(const datsismo_t *sismo, double T_segundos, double T_mas_masa);

// --- the job check ---
// Whether the calculation data holds as many static seismic hypotheses
// (numTipos[3]) as the record gives (an assertion when not); asked with no
// code or a static code in force.
BOOL sismocal_comprueba_hipotesis_estaticas(const datsismo_t *sismo, const datosCalc_t *datosCalc);
// Whether the seismic hypotheses of the calculation data are laid out as
// the record gives them, so that a mirrored comparison can tell those in x
// from those in y: no code, none at all; a static code, its count
// (sismocal_comprueba_hipotesis_estaticas) and no dynamic direction; a
// dynamic code, no static seismic hypothesis and its directions,
// hypotheses a direction and modes.  Each mismatch is an assertion naming
// it.
BOOL sismocal_comprueba_simetria(const datsismo_t *sismo, const datosCalc_t *datosCalc);
