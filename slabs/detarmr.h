// detarmr.h - section design of slab reinforcement by concrete code (dar_).
//
// The slab reinforcement step asks this module, for every cut of a moment
// law, for the tension and compression steel forces of a rectangular
// section under a bending moment, and for the anchorage lengths of the bars
// it places; the punching step takes the concrete shear strength it leaves.
// The module is a small state machine over the materials record DatMater:
//     dar_inicia (code, concrete) -> dar_aceros (steels) -> dar_armado_seccion ...
// A new dar_inicia forgets the steels, so the next dar_aceros recomputes.
//
// Codes are numbered 1 to 7 as DatMater.normaHorm; the state keeps the code
// minus 1 (darNorma 0..6), DAR_N_ACI (5) and DAR_N_ACI_CHILE (6) being the
// two ACI codes.  Rules:
//   - Inside, stresses are kp/cm2, lengths cm, moments kp cm and forces kp.
//     The materials accessors give t/m2; the one conversion is s_kp_cm2 in
//     the .cpp.  dimhorm_tension_bloque keeps the accessors' t/m2.
//   - Every dar_ call answers CIERTO or FALSO.  On FALSO nothing is formed
//     from the broken input: the results are 0 and dar_motivo() holds one
//     line naming the cover, bar, steel or code at fault.  No call reports
//     an internal error; the caller names the slab and refuses it.
//   - Working-stress design (code 4) uses the modular ratio of the
//     materials record; every other code the rectangular stress block.
//
// Departures:
//   - Under ACI (codes 6, 7) the limit depth ratios are eu / (eu + 0.005),
//     0.375 for eu = 0.003, not eu / (eu + ey): M / 0.9 is the phi of a
//     tension-controlled section (net tensile strain >= 0.005, ACI 318-14
//     21.2.2), so a deeper neutral axis takes compression steel instead.
//   - A cover at or beyond the effective depth, steels not set, a cubic
//     with no real root or a negative depth, a zero anchorage byte: each
//     answers FALSO with zero results, where the old module reported and
//     went on with the values it had (negative areas, 0 cm anchorages).
//   - Code 2 with a concrete index of 9 or more, or a code above 7: FALSO
//     and darFcv 0, not the previous mesh's shear strength left over.
//   - dar_inicia refuses a code other than the one of the materials record,
//     so that no code's block is used with another code's method.
//   - dar_longitudes_anclaje with no provided area and a need answers
//     FALSO; the ratio r is clamped to [0, 1] (above only, before).  The
//     lengths come back through pointers and the call answers CIERTO.
//   - dar_coef_cortante_aci outside ACI answers 0 and leaves a reason.
//   - dimhorm_tension_bloque and dimhorm_factor_profundidad live here, not
//     beside the strain limits of materials/acero: that module is not ours
//     to change this round.  They answer 0 for a code or concrete they
//     cannot serve, with no report.
#pragma once

#include <cstdint>

#include "plat_base.h"

#define DAR_NEGATIVO 0   // tipo_arm: negative moment, tension on the top face
#define DAR_POSITIVO 1   // positive moment, tension on the bottom face
#define DAR_N_ACI 5      // darNorma of the two ACI codes
#define DAR_N_ACI_CHILE 6

// The module's state, read-only to callers (the punching step reads darFcv).
struct dar_estado_t {
    uint16_t darNorma;                       // design code minus 1
    int16_t darIndHorm;                      // concrete; -1 before dar_inicia
    int16_t darUltAceN, darUltAceP, darUltAceE;   // last steels; -1 after dar_inicia
    double darFcdRect;                       // block stress, kp/cm2
    double darFactProf;                      // block depth factor (lambda)
    double darFactFcd;                       // darFactProf x darFcdRect
    double darDefLimAcero;                   // limit steel strain, negative
    double darDefUltHorm;                    // ultimate concrete strain
    double darCoefEquiv;                     // modular ratio (code 4)
    double darFcv;                           // concrete shear strength, kp/cm2
    double darFydN, darFydP, darFydE;        // design yields, kp/cm2
    double darXiN, darXiP, darXiE;           // limit depth / effective depth
};

const dar_estado_t *dar_estado(void);
// Why the last call answered FALSO ("" after a success).
const char *dar_motivo(void);

// --- state ---
// Sets the code (norma0 = code - 1) and the concrete of a mesh.
BOOL dar_inicia(int norma0, int indHorm);
// Steels of the negative and positive reinforcement and an extra one (-1: none).
BOOL dar_aceros(int indAceN, int indAceP, int indAceE);

// --- design ---
// Section b x h (cm) under the moment M (kp cm, > 0) with covers recS, recI
// (cm): the tension force Us and the compression force U's (kp).
BOOL dar_armado_seccion(double b, double h, double M, double recS, double recI, int tipo_arm,
                        float *Us, float *U_s);
// Anchorage lengths of a bar: needed quantity cm of the provided cmRed,
// both above cmRedAnt; armado 0 bottom bars, 1 or 2 top bars.  L1 in m,
// L2 and L3 in cm.
BOOL dar_longitudes_anclaje(double cm, double cmRedAnt, double cmRed, int acero, int horm, int indDiam,
                            BOOL acc_din, int armado, double *L1_m, double *L2_cm, double *L3_cm,
                            BOOL minimos);
// Shear strength factor of the ACI codes, 0.85.
double dar_coef_cortante_aci(void);

// --- rectangular stress block by code (normaHorm 1..7 = DatMater.normaHorm) ---
double dimhorm_tension_bloque(int32_t normaHorm, int indHorm);      // t/m2
double dimhorm_factor_profundidad(int32_t normaHorm, int indHorm);  // lambda
