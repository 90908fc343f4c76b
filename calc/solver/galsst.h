// galsst.h - the solver's sub-structures inside the library: the
// condensation of one sub-structure, a use made an element, the recovery
// of every use's interior DOFs (see galend.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "galend.h"

// Condenses s (its elements read): its interior block factorised and
// eliminated; FALSO with the fault named (sst: its 0-based number).
BOOL gal_sst_condensa(gal_subestructura_t *s, uint16_t sst, uint16_t F, BOOL masas, std::string *error);
// Reads the elements of sub-structure k (0-based) into its record: FALSO
// with the reason.
typedef std::function<BOOL(size_t k, std::string *error)> gal_lee_sst_t;
// Sub-structures 0 .. hasta - 1 condensed (their fixed DOFs marked), on the
// run's threads with the BLAS on one, each one's X and Y written to
// s->apartadoXY once condensed and let go; FALSO with the first failure in
// their order.  The BLAS left on s->hilos threads.  With lee, the
// condensing threads read each sub-structure's elements first, every
// sub-structure in order (those from hasta on read and let go), so that
// only the few at work are held whole: a failed reading comes before any
// condensation's failure, the first in order (*leidoMal its number; N when
// every one was read).  Memory running out in a reading or a condensation
// is that one's failure ("Sin memoria para leer / condensar la subestructura
// N"), on whichever thread it ran.
BOOL gal_sst_condensa_todas(gal_solucion_t *s, size_t hasta, BOOL masas, std::string *error,
                            const gal_lee_sst_t &lee = gal_lee_sst_t(), size_t *leidoMal = NULL);
// The explicit-matrix element of use u of the condensed sub-structure s, on
// the use's location vector, at record number u.ielem.
void gal_sst_elemento_uso(const gal_subestructura_t *s, const gal_uso_t *u, uint16_t F, gal_elemento_t *e);
// The descriptions of the externals of s on its own numbers.
void gal_sst_descripciones(const gal_subestructura_t *s, std::vector<fr_desc_gdl_t> *desc);
// Every use's interior DOFs from the solved displacements (hypotheses
// 0 .. numHipTotal - 1; the modes without loads) and, with elementos, the
// elements of every use on the building's numbers (s->elementosSST, each
// sub-structure's own trimmed after its last use); without, the
// sub-structures keep their elements whole and the result files make each
// use's as they are written (s->usosAlGrabar).  FALSO when the condensed
// matrices written out cannot be read back.
BOOL gal_sst_recupera(gal_solucion_t *s, std::string *error, BOOL elementos = CIERTO);
// The elements of use iu (its index in s->usos) on the building's numbers,
// appended to *v, as gal_sst_recupera puts them in s->elementosSST.
void gal_sst_elementos_uso(const gal_solucion_t *s, size_t iu, std::vector<gal_elemento_t> *v);
// A sub-structure's own elements once every use's have been made: what
// the files written after the results read of them kept, the rest let go.
void gal_sst_recorta(gal_subestructura_t *b);
// The summary of s's elements the result files' checks read (s->resumen).
void gal_sst_resume(const gal_subestructura_t *s, gal_resumen_sst_t *r);
// s's elements read again are those it was condensed from, as far as the
// result files read them: the same summary, every DOF inside s.
BOOL gal_sst_releidos_iguales(const gal_subestructura_t *s);
