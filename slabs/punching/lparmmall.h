// lparmmall.h - the mesh list ARMMALL.TMP as the punching step reads it:
// the head (job, design code, the eight reinforcement tables, the
// re-reinforcement flag), then, as LS.pnz names each mesh and slab, the
// mesh's line and its slabs' lines, the slabs not of calculation and the
// trailing blocks skipped, and "FIN".
//
//   job name / code (%hu) / 8 x (steel, table) / rearmar (%d: 0 or 1)
//   per mesh: 0 (not reinforced)  or  1 / kind (%c, 'R' waffle) / slabs
//     (%hd) / slabs of calculation (%hd) / per slab of calculation:
//       1 / depth / level offset / kind (%c) / ['L' of a solid mesh:
//       ground modulus] / ['R', 'U': topping] / 4 base-reinforcement
//       lines / se_arma (%d) / [rearmar 0: the rectangular mark]
//     per other slab: 0 / depth / level offset / kind / ['R', 'U': topping]
//     then 4 blocks and 1 block, each a count (%u) and that many lines
//   FIN
//
// Every read is checked (lclista.h): a value out of its range, a kind that
// does not fit the mesh, a mesh half foundation and half not, and a list
// cut short answer FALSO with the reason in lc_motivo_lista, naming the
// file, the line and the item.  The caller refuses the run there.
// Departure: each of those was an assertion after which the read went on,
// out of step with the list; here each is a refusal.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"
#include "tabarmlo.h"

typedef struct lp_armmall_t {
    FILE *f;
    uint16_t norma;
    int rearmar;                // 0 or 1
    // The current mesh (after lp_armmall_malla):
    int armar_malla;            // -1 before the first mesh, then 0 or 1
    char tipoMalla;             // 'R' a waffle mesh
    int numdelosas, numdelosas_de_calculo;
    int losas_en_contpunz;      // slabs of calculation read so far
    BOOL cimentacion;           // a foundation mesh (from its first slab)
} lp_armmall_t;

typedef struct lp_armmall_losa_t {
    int es_de_la_malla;
    double canto;               // m
    char tipo;                  // 'R', 'A', 'L', 'U'
    double modulo_balasto;      // solid slabs of calculation
    int se_arma;                // reinforced (0 when not of calculation)
} lp_armmall_losa_t;

// Job line and design code (1..7).
BOOL lp_armmall_inicio(FILE *f, lp_armmall_t *a);
// The eight tables (the materials of the code read first) and rearmar.
BOOL lp_armmall_tablas(lp_armmall_t *a, tablaArm_t *tablas);
// A mesh's lines: its flag, and when reinforced its kind and counts.
BOOL lp_armmall_malla(lp_armmall_t *a);
// A slab's lines (only in a reinforced mesh).
BOOL lp_armmall_losa(lp_armmall_t *a, lp_armmall_losa_t *l);
// The n slabs not of calculation and the mesh's trailing blocks.
BOOL lp_salta_losas_armmall(lp_armmall_t *a, int n);
