// lcretales.h - the patches of one slab mesh turned into sub-structures of
// the solver, once its nodes are matched and numbered and its variable
// alignments built.
//
// Patches of RX x RY cells: numRetalX = (vertical alignments + RX) / RX
// columns and numRetalY = (horizontal alignments + RY) / RY rows; patch
// (L, M) lies between vertical alignments L RX - 1 and (L + 1) RX - 1 and
// horizontal ones M RY - 1 and (M + 1) RY - 1 (-1: no border).
//
// First phase, column by column: each patch's nodes collected from its
// bars (pass 0); a patch that reaches the building (connected or beam
// nodes) writes its bars to the mesh's BARRAS file, closed by 'S', and its
// record to RETALINI.TMP (pass 1) and is marked 'S'; any other must hold no
// interior node and is marked 'N'.  Second phase, the 'S' patches in the
// same order (pass 2): its record read back, the pre-processor's bars that
// land on its beam nodes connected, those inside it moved into it, its
// bars read back as elements, its record written to RETAL.TMP, its
// interior groups' restraints (last group first), one use a storey in
// ELEMENTO.PRV and its parameters.  The mesh's fixed DOFs then go to
// NODFIJOS.PRV and COACC.PRV once a storey, and the nodes of its further
// storeys are counted after its first storey's.
//
// Tributary widths: grid spacing in Y times sin(beta - alfa) for the bars
// along horizontal alignments, spacing in X times the same for vertical.
//
// Departures:
//   - every check (a record out of order, a patch without connections in
//     the second phase, a patch of interior nodes only) is a refusal
//     naming the mesh and the patch (exit 4), not an assertion;
//   - the final check that every node of a calculated slab gave its load
//     to a bar names the node, its slab and its plan position (exit 4); so
//     does a loose bar whose load reached no receiver;
//   - a patch whose record would pass the element buffer or the 16-bit
//     external count is refused when it is closed (lcsst.h).
// From output level 1 the nodes whose load did not go as it should (a
// node of a calculated slab not 'S', any other not 'N') are listed in
// metidos.out of the job's debug folder before that check, the last mesh's:
//   "--- NUDOS NO METIDOS ---", then "Nudo %5u : [%c] (de calculo)" or
//   "(no de calculo)" a node, its number in the mesh's node set.
// From output level 1 the mesh's bars are drawn as they become elements,
// in MALL<mesh, 4 digits>.DXF of the job's debug folder (lcdxfdep.h): each
// bar on layer BA<L><M> (the patch, 3 digits each), the lines from a
// building point to an offset end on DELTAS, and at each end, a quarter of
// the way in, "local(node)" on IN<L><M> for an interior end or
// "local(node)(general node)" on CO<L><M> for a connected one (node: the
// BARRAS file's number).
#pragma once

#include <cstdint>
#include <cstdio>

#include "lcalinvar.h"
#include "lcretal.h"
#include "lctablas.h"
#include "losacond.h"
#include "velkgen.h"

struct progreso_t;
struct front_t;

typedef struct lc_retales_malla_t {
    struct progreso_t **progreso;       // the run's window (NULL or *NULL: none)
    FILE *elemento_prv;                 // the model's elements, appended to
    uint16_t numAlinsHorz, numAlinsVert;
    lc_alin_var_t *horz, *vert;         // the variable alignments, freed here
    uint32_t numBarrasExternas;
    lc_barra_externa_t **BarrasExternas;
    FILE *barrlosa;                     // BARRLOSA.DAT, NULL without bars
    uint32_t numNuevos;                 // the group's provisional numbers a storey
    lc_cond_a_no_cond_t *pares;         // the mesh's pairs, freed here
    FILE *retal;                        // RETAL.TMP
    const char *retalini;               // the first phase's records (path)
    const char *nodfijos, *coacc;       // NODFIJOS.PRV and COACC.PRV (paths, appended to)
    uint16_t *numGdlFijos;              // the model's fixed DOFs, raised
    const lc_plantas_grupo_t *grupo;    // the group's storeys and node shifts
    const DatosObra *hipotesis;
    int32_t parte;                      // the storey's floor part
    uint16_t numCalculo;                // calculated slabs of the mesh (the first ones)
    uint16_t numSubInicial;             // the model's sub-structures before the slabs
    uint16_t NumHip;
    const struct front_t *front;        // its relations
    uint32_t *numElementos;             // elements appended to ELEMENTO.PRV
    uint16_t *maxNevab;
    const char *obra;                   // the job, for its debug folder (NULL: none)
    int32_t nivelSalida;                // the debug output level
} lc_retales_malla_t;

// The progress line "L + 1 de numRetalX, M + 1 de numRetalY   (pase)"; a
// closed window ends the run (exit 4, no reason).
void lc_progreso_retal(struct progreso_t **progreso, int32_t L, int32_t numRetalX, int32_t M, int32_t numRetalY,
                       int pase);
void lc_calcula_retales(lc_retales_malla_t *d);
