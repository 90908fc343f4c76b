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
// Not built: the building-model bars that reach a patch (their connection
// to its beam nodes and their copies into ELEMENTO.SST and ELEMENTO.PRV);
// the patch loop that calls these, with issue 173.
#pragma once

#include <cstdint>
#include <cstdio>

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
