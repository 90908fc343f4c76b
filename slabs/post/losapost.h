// losapost.h - the slab results step (MARNEK): after the solver, the
// displacements of every slab node, the shears and moments of the bars, the
// envelopes and the beam nodes' displacements, mesh after mesh, from the
// slab model's work files and the solver's sub-structure displacements.
//
// Reads: LS.ali and LS.idx of the job (the job slab header and each mesh's
// record), PARAMETR.PRV and PARAMETR.SST, the job's DSS, RETAL.TMP (a u16:
// the sub-structures before the slabs; then each mesh's patches, closed by
// the end mark), BARRAS.<mesh> of each mesh, SUELTAS.LOS and LS.nod (the
// nodes' points and loads; needed by the loose bars).
// Writes: LS.des, LS.esf, LS.env, an empty LS.cua, BARRLOSA.RES and the
// bar-node counts of the floor groups (below), each under the name the
// caller gives (the step's temporaries, renamed together when the run ends
// well); then deletes the slab model's work files.
//
// The bar-node counts (NUDBARRA.DAT in the suite's temporary folder) keep,
// past RETAL.TMP, what the beam post-processing needs to find a beam
// piece's bar nodes in BARRLOSA.RES (kirlosa.h reads it), little-endian:
//   0  4 bytes "NBGR"
//   4  u16 version 1
//   6  u16 G, the floor groups of the slab header
//   8  G x { u32 NB, the group's bar nodes a storey (its patches'),
//            u16 the group's storeys,
//            u32 the step of the building's node numbers from a storey
//                of the group to the next (the slab header's) }
// 8 + 10 G bytes, no more.  Group g's bar nodes are numbered after the
// earlier groups' on all their storeys; a group without patches has NB 0.
// The patches of one group that disagree on NB are refused (exit 4).
//
// Settings: CACHELOSAS, the bytes a mesh's node sets may hold in memory
// (256 MB when not set; a value that is no whole number of bytes above 0
// is refused, exit 4).  The step's last progress line gives the cache of
// the largest mesh and the share of the nodes asked for that it served
// without reading their sets back from the files:
// "Caché de nudos: <slots> de los <nodes> nudos de la mayor malla
// (<MB> MB), <hits> % de aciertos".
//
// DSS holds per sub-structure of PARAMETR.SST, per use, per hypothesis, its
// NumVar doubles: the earlier sub-structures (shear-wall panels), then the
// patches in RETAL.TMP's order.  Its size is checked against that sum before
// anything is read.
//
// Departures:
// - The step opened the result files in place and deleted the work files of
//   each slab as it went, so a cancel left half the results and lost the
//   work files of the slabs done; here every result file is a temporary and
//   the work files are deleted only after a complete run.
// - The skip over the earlier sub-structures counted A C (B + m) from
//   PARAMETR.SST and the seismic record, while the patches were read with
//   the slab header's hypothesis count; here DSS's size is checked against
//   the sum over every sub-structure and the two counts must agree
//   (refused naming the file, both sizes and both counts, exit 4).
// - The solver files of another job are refused naming both (exit 4).
// - The groups' bar-node counts, which the beam post-processing needs and
//   which only RETAL.TMP held, are kept in NUDBARRA.DAT (drawn above), since
//   RETAL.TMP is deleted here before the beams are post-processed.
//
// - A mesh's AGRUPACI file missing while MALLAVAR asks for coarse cells is
//   refused naming it (exit 4); without MALLAVAR a missing one is a mesh
//   without them, as an empty one is.
//
// Not built yet: of the output levels of the slab programs only the bars
// kept for debugging (lpos_guarda_depuracion).
#pragma once

#include <cstdint>

#include "losacal2.h"
#include "plat_base.h"

typedef struct lpos_entrada_t {
    const char *obra;              // the job (its LS.ali, LS.idx)
    const char *dss;               // the sub-structures' displacements
    const char *retal;             // RETAL.TMP
    const char *sueltas;           // SUELTAS.LOS (may be missing)
    const lpos_subestructura_t *subs;
    uint16_t numSubs;              // PARAMETR.SST's records
    uint16_t NH;                   // the solver's hypotheses (static + modes)
    int32_t S;                     // BARRLOSA.RES's values a hypothesis
    const datosCalc_t *datosCalc;  // the job's, for the combinations
    const datsismo_t *sismo;
    const CoefsComb *coefs;        // the concrete combinations
    BOOL torsion;                  // considerar_torsion of the slab options
    uint64_t bytesCache;           // the memory of a mesh's sets (0: LPOS_BYTES_CACHE_DEFECTO)
    // outputs
    const char *des, *esf, *env, *cua, *barrlosa;
    const char *nudbarra;          // the groups' bar-node counts (NULL: not written)
    // progress: a line, and whether the user asked to stop (NULL: never)
    void (*mensaje)(void *datos, const char *texto);
    BOOL (*cancelado)(void *datos);
    void *datos;
} lpos_entrada_t;

// The path of mesh m's work file (BARRAS or AGRUPACI) in the suite's
// temporary folder: new string, freed with cad_libera.
char *lpos_fichero_malla(const char *nombre, uint16_t malla);
// The whole run over every mesh; every refusal ends the program (exit 4),
// a stop asked for too.  The work files are left for the caller to delete
// (lpos_borra_trabajo) once the outputs are in place.
// Answers the number of meshes of the job.
uint16_t lpos_calcula_obra(const lpos_entrada_t *entrada);
// Closes what a stopped run left open (a program that stops ends anyway).
void lpos_cierra_ficheros(void);
// Deletes RETAL.TMP, SUELTAS.LOS and every mesh's BARRAS and AGRUPACI.
void lpos_borra_trabajo(const lpos_entrada_t *entrada, uint16_t numMallas);
// From the output level 1 (SALIDA=n in the environment), the slab
// model's bars of every mesh (BARRAS.<mesh>) are kept in the job's debug
// folder \cad\debug\<job>\ before they are deleted, so that a node's
// forces can be worked again from them and LS.des.
void lpos_guarda_depuracion(const char *obra, uint16_t numMallas);
// CACHELOSAS's bytes for the node cache, LPOS_BYTES_CACHE_DEFECTO when it
// is not set or empty; 0 when it is not a whole number of bytes above 0.
uint64_t lpos_bytes_cache(void);
// The step program (MARNEK): the last job, its solver files checked to be
// its own (refused naming both, exit 4), PARAMETR.PRV's hypotheses, S and
// sub-structures, the concrete combinations and the slab options, the run
// into the step's output set, committed whole, then the work files
// deleted.  RETAL, when set, is reported as the patch size.
int lpos_principal(int argc, char **argv);
