// lcfijos.h - the fixed degrees of freedom that the slab meshes add to the
// general model: the mesh's list listaGradosFijos, filled while its
// general nodes are numbered, then appended to the solver's NODFIJOS.PRV
// and COACC.PRV once per floor of the mesh's group, and emptied.
//
// NODFIJOS.PRV (appended, no header): one i32 little-endian a fixed DOF,
//   counted from 1: DOF k (1 the vertical displacement, 2 and 3 the
//   rotations) of general node N is 3 (N - 1) + k.
// COACC.PRV (appended, no header): one f64 0.0 a fixed DOF and static
//   hypothesis (s_numHipotesisFrontEstaticas values a DOF): the slabs'
//   restraints impose no displacement.
//
// Departures:
// - lc_graba_nodfijos(c) adds 3 x c to each listed DOF, c being the node
//   offset of the floor (f x the nodes the mesh adds a floor), not c
//   itself: the copy of node N on floor f is node N + f c, whose DOFs are
//   the listed ones plus 3 f c.  Adding f c put the restraints of every
//   floor but the first on other nodes or other freedoms of the same ones.
// - The run's fixed-DOF count (16-bit in PARAMETR.PRV) and the mesh's list
//   (16-bit count) are refused before they would pass 65,535 (exit 4),
//   never wrapped, and so is a DOF number past the i32 of the file.
// - A restraint letter other than 'A', 'G', 'Z' and 'N' is refused naming
//   the node (exit 4) instead of an assertion.
#pragma once

#include <cstdint>

#define LC_MAX_GRADOS_FIJOS 65535u   // a mesh's list, and the run's count

// Appends a DOF number to the mesh's list.
void lc_anyade_grado_fijo(uint32_t grado);
// The DOFs that the restraint letter fixes on general node N (from 1):
// 'A' the three, 'G' the two rotations, 'Z' the vertical, 'N' none.
void lc_anyade_grados_coaccion(int32_t nudoGeneral, char coaccion);
uint16_t lc_num_grados_fijos(void);
uint32_t lc_grado_fijo(uint16_t i);

// Appends every listed DOF plus 3 x desplazamiento to NODFIJOS.PRV (ruta).
// The list is kept.
void lc_graba_nodfijos(const char *ruta, uint32_t desplazamiento);
// Appends H x n x numPlantas zeros to COACC.PRV (ruta), n the list's
// entries, adds n x numPlantas to *numGdlFijos and empties the list.
void lc_graba_coacc(const char *ruta, uint16_t numPlantas, uint16_t *numGdlFijos);
// Empties the list without writing (the end of a run that stops).
void lc_vacia_grados_fijos(void);
