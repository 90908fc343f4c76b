// lcsst.h - the sub-structure files the slab model appends its patches to:
// every patch of a mesh becomes one sub-structure of the solver, after
// those the pre-processor wrote (its shear-wall panels).
//
// Local numbering of a patch: its connected nodes 1 .. c, the storey's
// floor part c + 1, its disconnected nodes c + 2 .. c + d + 1; node n owns
// DOFs 3n - 2 (deflection), 3n - 1 and 3n (rotations); the first 3 (c + 1)
// are the external ones.
//
// ELEMENTO.SST: element records, sub-structure after sub-structure:
//    u16 nevab (6 or 9) | nevab x i32 local DOFs | u16 0 | the body
// NODFIJOS.SST: i32 local fixed DOFs; COACC.SST: a double 0.0 a fixed DOF
// and static hypothesis; their counts travel in PARAMETR.SST's 28-byte
// records (velkfrnt.h), record s - 1 for sub-structure s.
//
// The files are given by name (the temporaries of the step's output set).
// With no sub-structure before, each is created; else each is appended to.
//
// Departures, faults mended:
// - 'G' (rotations fixed, deflection free), which the node matching builds
//   from TAKRA's letters, fixes 3n - 1 and 3n; before, it stopped the run.
//   Another letter is refused naming the node (exit 4).
// - Before appending, NODFIJOS.SST and COACC.SST must hold exactly what the
//   earlier records of PARAMETR.SST count (4 bytes a fixed DOF, 8 x its
//   hypotheses a fixed DOF): a file left by another calculation is refused
//   naming it (exit 4), never appended to after stale bytes.
// - SINVARLIGADAS set is refused at the opening, naming the variable,
//   before anything is written (exit 4).
// - A patch whose external DOFs pass the 16-bit count, whose use record
//   would pass the element readers' 15,360-byte buffer, or whose fixed DOFs
//   pass 65,535 is refused when it is closed, naming the mesh and the
//   patch and saying to lower RETAL (exit 1).
#pragma once

#include <cstddef>
#include <cstdint>

typedef struct lc_rutas_sst_t {
    const char *elemento, *nodfijos, *coacc, *parametr;
} lc_rutas_sst_t;

extern uint16_t s_SubEstructurasAdicionales;   // sub-structures this run has started (the use writer's)

// numSubInicial: PARAMETR.PRV's NumSubEstructuras; numHip: static hypotheses.
void lc_abre_ficheros_sst(const lc_rutas_sst_t *rutas, uint16_t numSubInicial, uint16_t numHip);
void lc_cierra_ficheros_sst(void);
// The header of an element of 2 or 3 local nodes; counts one element.
void lc_graba_gdl_sst(uint16_t num_nudos, uint32_t nudo1, uint32_t nudo2, uint32_t nudo3);
void lc_graba_bytes_sst(const void *buffer, size_t longitud);
// The fixed DOFs of local node nudo: 'N' none, 'Z' 3n - 2, 'G' 3n - 1 and
// 3n, 'A' the three.
void lc_graba_coaccion_sst(uint32_t nudo, char coaccion);
// Closes the current sub-structure with its record of PARAMETR.SST;
// retal_x, retal_y and malla name it in a refusal; relaciones: its use
// carries a modified location vector.
void lc_fin_subestructura(uint32_t NumVar, uint32_t externos, uint16_t numUsos, int32_t retal_x, int32_t retal_y,
                          uint16_t malla, int relaciones);
