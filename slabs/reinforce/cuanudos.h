// cuanudos.h - the reinforcement quantities of a slab's contour nodes,
// recomputed from the moment envelopes with the options of the day.
//
// Per node, LS.env gives M1x, M1y (the largest moments, designed with the
// positive case) and M2x, M2y (the smallest, designed with the negative
// case), t m/m; LS.cua gets bottom X, bottom Y, top X, top Y in cm2/m:
// bottom quantities >= 0, top quantities <= 0, 0 where none is needed.
// A section is 1 m wide and the slab's depth deep; covers are cm.  Then
// the direction ratios of the options raise each direction against the
// other: rD ("porcentaje_otra_direccion") where both need steel, rN
// ("porcentaje_sin_necesidad", 0 for none) where one needs none.
//
// Departures:
//   - the negative case was run on M2 whatever its sign, so a node whose
//     smallest moment still sags got a tension quantity > 0 as its top
//     quantity (and a hogging largest moment a bottom quantity < 0); here
//     the negative case of a sagging moment and the positive case of a
//     hogging one give 0, so that top <= 0 <= bottom always holds;
//   - covers out of range, nodes of another slab, a subgrade modulus below
//     0 and a section design that fails were assertions; here each is a
//     refusal (armrech.h) naming the slab, and the node where it helps:
//     covers and design with code 1, node ownership with code 4.
#pragma once

#include <cstdint>

#include "losals.h"
#include "tabarmlo.h"

#define CN_CASO_POSITIVO 0
#define CN_CASO_NEGATIVO 1

struct vs_datos_losa_t;

// One 1 m section of depth canto (m) under M (t m/m) for caso: the tension
// quantity and the other face's (cm2/m, signed as the file's), both 0 when
// |M| < 1e-6 or the case does not match the moment's sign.  The section
// design (detarmr) must be set for the mesh's concrete and steels.  FALSO
// with the reason (cn_motivo) when the covers are out of range or the
// design fails.
BOOL cuantia_seccion(double M, double canto, int caso, double recub_sup, double recub_inf, double *traccion,
                     double *otra);
const char *cn_motivo(void);
// The four quantities of a node from its four moments, with the ratios.
BOOL cuantias_nudo(const double momentos[4], double canto, double recub_sup, double recub_inf, double rD,
                   double rN, double cuantias[4]);

// What the run hands over for a slab's nodes.
typedef struct cn_malla_t {
    const lc_fichero_ls_t *env, *cua;       // LS.env, LS.cua (open for update)
    const lc_datos_losas_t *datos;           // the job slab header
    uint16_t grupo, mallaEnGrupo;
    char Reti_o_Losa;                        // 'R' waffle, 'L' solid
    uint16_t numDeLosas;
    const uint32_t *numNudosCont;            // numDeLosas + 2 entries
    const struct vs_datos_losa_t *DatosLosa; // numDeLosas entries
} cn_malla_t;

// Recomputes and writes the quantities of every contour node of slab losa
// (within the mesh).  The code of armrech.h.
int cuantias_nudos_losa(uint16_t losa, const tablaArm_t *tablaArm, const cn_malla_t *malla);
