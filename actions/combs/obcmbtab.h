// obcmbtab.h - combination coefficient tables over the real and the solver
// (front) hypotheses, the global-stability amplification of a combination's
// factors (estabamp.cpp), the linear factors that stand for the quadratic
// combination of the modes (obcmbmod.cpp) and the combined efforts of every
// combination of a type (obcmbesf.cpp), with the limits of their fixed
// arrays.  NUM_MAX_MODOS (30) comes from datsismo.h.
//
// A factor vector of one combination runs over the front hypotheses: F
// static ones, then F + m for mode m.  A data matrix holds n values per
// front hypothesis (value c of hypothesis h at h * n + c).
//
// obcmb_esf6_hipotesis builds its one-row table with the calculation data's
// real hypothesis count, the count every combined table must have.
//
// The gamma-Z listing (gammaz_listado) is gammaz.h's.  The shear-wall
// design of the job calls the job's declared form of the front table
// (acciones.h).
#pragma once

#include <cstdint>

#include "datcalc.h"
#include "datsismo.h"
#include "plat_base.h"

#define NUM_MAX_HIP_FRONT_TOTAL 40
#define NUM_MAX_HIP_AMPLIAR 40

// Coefficient of hypothesis j in combination k at k * numHipTotal + j;
// coef is NULL exactly when numero is 0.  The job's callers name it
// coefs_comb_t (acciones.h).
typedef struct coefs_comb_t {
    uint16_t numero;
    double *coef;
    uint16_t numHipTotal;
    uint16_t numHipTipo[5];
} CoefsComb;

typedef struct {
    BOOL hayViento;
    BOOL haySismo;
    double *esf;   // num_esf values
} EsfCombEntrada;

typedef struct {
    uint16_t numero;
    EsfCombEntrada *comb;
    uint16_t num_esf;   // at most 6
} EsfComb;

// Component to maximise in a six-component table: 1..6 select components
// 0, 2, 1, 4, 5 and 3.
#define ESFP_NINGUNO 0
#define ESFP_TORSOR 6
#define DATO_PESIMO_NINGUNO 0xFFFF

// --- global stability (estabamp.cpp) ---
// Amplifies the factors of one combination in place (numHipotesis: F).
void estab_amplifica(const estab_global_t *estab_global, uint16_t numHipotesis, const datsismo_t *sismo,
                     const coefParticipacion_t *coefParticipacion, double *factor);
// The same for a dialog: an unstable combination (theta >= 1) shows the
// warning "#908#" and answers FALSO with the factors untouched, where
// estab_amplifica ends the program with exit code 2.
BOOL estab_amplifica_estable(const estab_global_t *estab_global, uint16_t numHipotesis, const datsismo_t *sismo,
                             const coefParticipacion_t *coefParticipacion, double *factor);
// The largest amplification of each horizontal then dynamic stability
// hypothesis over the concrete combinations; the number of entries filled
// (0: maximo untouched).
uint16_t obcmb_factores_ampl_maximos(const datosCalc_t *datosCalc, const datsismo_t *sismo,
                                     double maximo[NUM_MAX_HIP_AMPLIAR]);

// --- tables (obcmbtab.cpp) ---
// Both answer the number of combinations; 0 leaves an empty table.
uint16_t obcmb_crea_coefs_comb(int tipo, CoefsComb *coefs);
// CIERTO when a real table has combinations and one column a real
// hypothesis of the calculation data; otherwise FALSO, after a warning
// when the columns disagree.
BOOL obcmb_tabla_de_datos(const datosCalc_t *datosCalc, const CoefsComb *coefs);
uint16_t obcmb_crea_coefs_comb_front(int tipo, const datosCalc_t *datosCalc, const datsismo_t *sismo,
                                     CoefsComb *coefs);
void obcmb_libera_coefs_comb(CoefsComb *coefs);
BOOL obcmb_comb_con_dinamicas(const datosCalc_t *datosCalc, const CoefsComb *coefs, uint16_t comb);
// CIERTO when a dynamic real hypothesis enters combination comb of a real
// table with a coefficient over 1e-5 in size: the combination holds seismic
// action through the modes.
BOOL obcmb_comb_con_dinamica_significativa(const datosCalc_t *datosCalc, const CoefsComb *coefs, uint16_t comb);
BOOL obcmb_comb_front_con_modos(const datosCalc_t *datosCalc, const CoefsComb *coefs, uint16_t comb);

// --- modal linearisation (obcmbmod.cpp) ---
double obcmb_linealiza_modos(const double *valores, double *factores, uint16_t numModos,
                             const coefpart_datos_modo_t *datos_modo);
// The linearisation's factors once the modes are in order of decreasing
// contribution (orden, n entries): the combined value.
double obcmb_factores_en_orden(const double *valores, double *factores, const uint16_t *orden, uint16_t n,
                               const coefpart_datos_modo_t *dm);
// Sets the modal factors of combination comb of a real table into factor
// (modal entries F..F + numModos - 1); FALSO when the combination has none.
BOOL obcmb_factores_modales(const datosCalc_t *datosCalc, const datsismo_t *sismo, const CoefsComb *coefs,
                            uint16_t comb, double *factor);
// Linearises the modal part of factor for component datoPesimo of a data
// matrix of num_datos values per front hypothesis.
void obcmb_linealiza_modos_datos(uint16_t F, uint16_t numModos, const coefpart_datos_modo_t *datos_modo,
                                 const double *datos, uint16_t num_datos, uint16_t datoPesimo, double *factor);
void obcmb_linealiza_modos_esf6(uint16_t F, uint16_t numModos, const coefpart_datos_modo_t *datos_modo,
                                const double *esfuerzos6, int esfPesimo, double *factor);
// Component of a six-component table that esfPesimo 1..6 selects.
int obcmb_componente_pesimo(int esfPesimo);

// --- combined efforts (obcmbesf.cpp) ---
void obcmb_esfuerzos_combinados(const datosCalc_t *datosCalc, const datsismo_t *sismo, uint16_t num_esf,
                                const double *datos, const CoefsComb *coefs, EsfComb *esfComb);
void obcmb_libera_esf_comb(EsfComb *esfComb);
// FALSO ("no value", outputs untouched) when the table gives no entry.
BOOL obcmb_min_max_esfuerzo(const datosCalc_t *datosCalc, const datsismo_t *sismo, uint16_t num_esf,
                            const double *datos, const CoefsComb *coefs, uint16_t esfuerzo, double *esfMin,
                            double *esfMax);
void obcmb_esf_hip_estatica(const datosCalc_t *datosCalc, uint16_t n, const double *datos, uint16_t hipEstatica,
                            double *out);
void obcmb_esf_modo_hip_dinamica(const datosCalc_t *datosCalc, const datsismo_t *sismo, uint16_t n,
                                 const double *datos, uint16_t hipDinamica, uint16_t modo, double *out);
// Results (6 values each) of combination comb: 1 or 6, 0 when refused.
uint16_t obcmb_esf6_combinacion(double resultados[6][6], BOOL *marcas, const datosCalc_t *datosCalc,
                                const datsismo_t *sismo, const CoefsComb *coefs, uint16_t comb,
                                const double *esfuerzos6);
void obcmb_esf6_hipotesis(double resultado[6], uint16_t hipReal, const datosCalc_t *datosCalc,
                          const datsismo_t *sismo, const double *esfuerzos6, const double *maximo);
