// galsst.h - the solver's sub-structures inside the library: the
// condensation of one sub-structure, a use made an element, the recovery
// of every use's interior DOFs (see galend.h).
#pragma once

#include <string>
#include <vector>

#include "galend.h"

// Condenses s (its elements read): its interior block factorised and
// eliminated; FALSO with the fault named (sst: its 0-based number).
BOOL gal_sst_condensa(gal_subestructura_t *s, uint16_t sst, uint16_t F, BOOL masas, std::string *error);
// Sub-structures 0 .. hasta - 1 condensed (their fixed DOFs marked), on the
// run's threads with the BLAS on one, each one's X and Y written to
// s->apartadoXY once condensed and let go; FALSO with the first failure in
// their order.  The BLAS left on s->hilos threads.
BOOL gal_sst_condensa_todas(gal_solucion_t *s, size_t hasta, BOOL masas, std::string *error);
// The explicit-matrix element of use u of the condensed sub-structure s, on
// the use's location vector, at record number u.ielem.
void gal_sst_elemento_uso(const gal_subestructura_t *s, const gal_uso_t *u, uint16_t F, gal_elemento_t *e);
// The descriptions of the externals of s on its own numbers.
void gal_sst_descripciones(const gal_subestructura_t *s, std::vector<fr_desc_gdl_t> *desc);
// Every use's interior DOFs from the solved displacements (hypotheses
// 0 .. numHipTotal - 1; the modes without loads) and the elements of
// every use on the building's numbers; FALSO when the condensed
// matrices written out cannot be read back.
BOOL gal_sst_recupera(gal_solucion_t *s, std::string *error);
