// obcmbpre.h - a combination table prepared once and applied to the results
// of many points: the same entries, in the same order and bit for bit the
// same values, as obcmb_esfuerzos_combinados gives for each point, without
// setting up the combinations' factors again at every call.
//
// What a point does not change is worked out once: each combination's
// factors over the front hypotheses (the static hypotheses' coefficients
// times coefH, summed on their solver hypothesis; the modal factors of its
// dynamic hypotheses), its wind and seismic marks, and, for a combination
// without dynamic hypotheses, the global-stability amplification of its
// factors.  What a point changes is left to obcmb_aplica_combinados: the
// linear modal factors of the component each entry of a dynamic
// combination maximises (they follow the point's modal values), then the
// amplification of those factors, then the sums.  The linearisation is the
// service's own arithmetic, with the modes ordered by a stable insertion
// sort (the same order) instead of a selection at each step.
//
//     obcmb_preparada_t
//       entrada[0 .. numero-1]     one a combination, or num_esf for one
//         .factor --------------+  with dynamic hypotheses (entry p
//                               |  maximises component p)
//       factores: numero x (F + M) doubles, entry e's at e * (F + M)
//
// The prepared table keeps pointers to the calculation data and the
// seismic record it was prepared with: both must outlive it and stay
// unchanged.  obcmb_libera_preparada frees what it owns.
//
// Departure from the per-call service: a combination without dynamic
// hypotheses is amplified once, when the table is prepared, so a warning
// of its amplification is given once rather than at every point, and an
// unstable one ends the program (exit code 2) when the table is prepared
// rather than at the first point.
#pragma once

#include <cstdint>

#include "obcmbtab.h"

typedef struct {
    uint16_t comb;     // combination of the real table
    uint16_t pesimo;   // component maximised, DATO_PESIMO_NINGUNO for none
    BOOL hayViento;
    BOOL haySismo;
    BOOL porPunto;     // modal factors and amplification left to each point
    double *factor;    // F + M factors over the front hypotheses
} obcmb_entrada_preparada_t;

typedef struct {
    uint16_t numero;    // entries, as obcmb_esfuerzos_combinados numbers them
    uint16_t num_esf;   // values per front hypothesis and per entry
    uint16_t F, M;      // static front hypotheses and modes
    const datosCalc_t *datosCalc;
    const datsismo_t *sismo;
    obcmb_entrada_preparada_t *entrada;
    double *factores;
} obcmb_preparada_t;

// --- preparing and applying ---
// Prepares the table of coefs for data of num_esf values per front
// hypothesis; answers the number of entries, 0 (with the service's
// warnings) where obcmb_esfuerzos_combinados would give none.
uint16_t obcmb_prepara_combinados(const datosCalc_t *datosCalc, const datsismo_t *sismo, uint16_t num_esf,
                                  const CoefsComb *coefs, obcmb_preparada_t *tabla);
// The entries' values for one point's data (num_esf values per front
// hypothesis, F + M of them): entry e's at valores[e * num_esf]; answers
// the number of entries.
uint16_t obcmb_aplica_combinados(const obcmb_preparada_t *tabla, const double *datos, double *valores);
void obcmb_libera_preparada(obcmb_preparada_t *tabla);
