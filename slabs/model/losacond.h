// losacond.h - the uses of a patch's sub-structure in the building model:
// one element of type 0xFFFD per storey of the group that repeats the slab,
// appended to the model's element file (ELEMENTO.PRV), whose degrees of
// freedom are the patch's external nodes on that storey.
//
// Storey p (from 0) of the group shifts a node number: a node added for the
// slabs (above nudosFront) moves by p x nudosAnyadidosMalla of the mesh,
// any other by p x nudosPorPlantaGrupo of the group.
//
// A use element (little-endian):
//   DOF block (fr_graba_vars: u16 nevab = 3 (nudosconex + 1), the three DOFs
//     of each connected node shifted to storey p, then of the floor part
//     `parte`; u16 0 or the list with every related DOF replaced by its
//     masters) | u16 0xFFFD | u16 sub-structure number (from 1) |
//   i32 NumVar of the sub-structure 3 num_nudos | u16 p | u16 1 |
//   NumHip x double 1.0 | double 0.0, 0.0 | double elevation of storey p
//
// The pre-processor's bars that reach the slabs (BarrasExternas, read
// from BARRLOSA.DAT group by group, lccambnud.h): an end > 0 is a node of
// the building model, an end -k the slab beam node whose nudoviga is k.
//   - lc_conecta_barras_externas: a bar from a building node to a beam node
//     of the patch makes the building node external to the patch, and the
//     patch's slab nodes standing for it join its contour and beam nodes;
//   - lc_copia_barras_externas_sst: a bar whose ends both belong to the
//     patch moves into its sub-structure: a header of its local nodes
//     (lcsst.h) and its body unchanged, force points included;
//   - lc_copia_barras_externas_prv: a bar between two building nodes is
//     copied into the model once a storey, its nodes shifted to the storey
//     and its body moved up to the storey's elevation (the heights add up:
//     storey j stands at its elevation above the height the file stores).
// A bar placed is cleared (0, 0, 0) and no later patch takes it.
//
// Departures:
//   - BARRLOSA.DAT is an argument, not module state;
//   - a sub-structure past the 65,535 the model counts (16-bit) is refused
//     naming the count and the limit and saying to raise RETAL (exit 1),
//     never wrapped;
//   - a copied bar whose stored height is not within (-1000, 1000), or one
//     of whose shifted nodes falls outside the model's nodes, is refused
//     naming the bar, the group and the storey (exit 4), before anything
//     of it is written; the other checks of the three are refusals naming
//     the bar (exit 4), not assertions.
#pragma once

#include <cstdint>
#include <cstdio>

#include "lcretal.h"
#include "lctablas.h"

struct front_t;

typedef struct lc_plantas_grupo_t {
    uint16_t numPlantas;          // storeys of the group
    const double *cotaDePlanta;   // numPlantas elevations, strictly increasing
    uint32_t nudosFront;          // nodes of the building model before the slabs
    uint32_t nudosPorPlantaGrupo; // the shift of a building node per storey
    uint32_t nudosAnyadidosMalla; // the shift of a slab-added node per storey
} lc_plantas_grupo_t;

#define LC_TIPO_USO_SUBESTRUCTURA 0xFFFD

// Node nudo shifted to storey p of the group.
int64_t lc_nudo_en_planta(int32_t nudo, uint16_t p, const lc_plantas_grupo_t *grupo);

// Starts a sub-structure (s_SubEstructurasAdicionales + 1) and writes one use
// per storey: nudosconectados holds the nudosconex external nodes, parte the
// storey's floor part, num_nudos nudosconex + nudosdesconex + 1.  Each use
// counts one element in *numElementos and raises *maxNevab; front gives only
// its relations (its own counts are left as they are).  numSubInicial:
// the model's sub-structures before the slabs.
void lc_graba_usos_subestructura(uint16_t nudosconex, const int32_t *nudosconectados, int32_t parte,
                                 uint32_t num_nudos, const lc_plantas_grupo_t *grupo, uint16_t NumHip,
                                 uint16_t numSubInicial, FILE *elemento_prv, const struct front_t *front,
                                 uint32_t *numElementos, uint16_t *maxNevab);

// Extends the patch's external nodes by the building ends of the bars that
// land on its beam nodes; tabla: the mesh's pairs of slab nodes given a
// general number, (retal_x, retal_y) the patch.
void lc_conecta_barras_externas(uint32_t numBarrasExternas, lc_barra_externa_t **BarrasExternas,
                                lc_nudosretal_t *nudosretal, const lc_cond_a_no_cond_t *tabla, int32_t retal_x,
                                int32_t retal_y);
// Moves the bars whose two ends belong to the patch into its sub-structure
// (the open ELEMENTO.SST, lcsst.h); barrlosa: BARRLOSA.DAT.  Answers the
// bars moved.
uint32_t lc_copia_barras_externas_sst(uint32_t numBarrasExternas, lc_barra_externa_t **BarrasExternas,
                                      const lc_nudosretal_t *nudosretal, FILE *barrlosa);
// Copies the bars between two building nodes into ELEMENTO.PRV, once a
// storey of the group (grupo g of the run, for reasons); numNudosModelo:
// the nodes of the model with the slabs'.  Each copy counts one element in
// *numElementos and raises *maxNevab.
void lc_copia_barras_externas_prv(uint32_t numBarrasExternas, lc_barra_externa_t **BarrasExternas,
                                  const lc_plantas_grupo_t *grupo, uint16_t g, uint32_t numNudosModelo,
                                  FILE *barrlosa, FILE *elemento_prv, uint32_t *numElementos, uint16_t *maxNevab);
