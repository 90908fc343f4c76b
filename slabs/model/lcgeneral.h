// lcgeneral.h - general node numbers for the slab nodes that must become
// nodes of the building model: the provisional numbers (TAKRA's new slab
// nodes of CAMBNUD.TMP) whose slab nodes cannot all be condensed inside
// one patch.
//
// A new general number N = s_numNudosEdificio + s_numNudosAnyadidos + 1
// appends the fixed DOFs of its first node's restraint to the mesh's list
// (lcfijos.h) and counts one more node for the mesh
// (s_nudosAnyadidosMalla[s_numMallaAbsoluta]); each slab node that takes it
// keeps its old number in nudoGrabar, its provisional number's pair (node,
// N) goes to nudos_cond_a_no_cond, and every TAKRA bar end holding that
// provisional number takes N.
//
// After each mesh the change table keeps only the renumberings that led to
// general nodes (a provisional number met again in a later mesh goes
// straight to its general number); the others are removed.
//
// Departures:
// - The checks (a provisional number on a bar without its entry, an
//   arriving node that no longer carries its entry's number, a general
//   number past 2^31 - 1) are refusals (exit 4), not assertions.
// - The patches are 32-bit with LC_SIN_RETAL for none.
// The patch-border alignments (variable alignment tamRetal x i - 1 for
// i = 1 .. numRetales - 1 of the alignments crossing that direction) give
// a general number to every centre node that has none, or a provisional
// one, except the two ends of a loose bar, nodes of slabs not calculated
// ('U'), and the two inner elements of a joined stretch (the coarse-block
// flags agrupadoIzq and agrupadoDer, which must then be the same on the two
// elements that follow).
#pragma once

#include <cstdint>

#include "lcnudos.h"
#include "lcretal.h"
#include "lctablas.h"

extern uint32_t s_numNudosEdificio;     // general nodes of the building before the slabs
extern uint32_t s_numNudosAnyadidos;    // general nodes the slabs added so far
extern uint32_t *s_nudosAnyadidosMalla; // per absolute mesh, a floor's added nodes (the driver's)

// Slab node nudo (its record in r, read by the caller) takes general
// number *N: a new one, with its fixed DOFs, when *N is 0.  Written back.
void lc_da_numero_general(uint32_t nudo, lc_nudo_t *r, int32_t *N, uint32_t numBarrasExternas,
                          lc_barra_externa_t **BarrasExternas, lc_cond_a_no_cond_t *nudos_cond_a_no_cond);
// The provisional numbers of the current mesh decided, numbered and the
// change table reset for the next mesh (nodes of the current set).
void lc_resuelve_nudos_cambiar(uint32_t numBarrasExternas, lc_barra_externa_t **BarrasExternas,
                               lc_cond_a_no_cond_t *nudos_cond_a_no_cond);
struct lc_alin_var_t;
void lc_numera_bordes_retales(uint16_t numRetales, uint16_t tamRetal, uint16_t numAlineaciones,
                              const struct lc_alin_var_t *alineaciones, uint32_t numBarrasExternas,
                              lc_barra_externa_t **BarrasExternas, lc_cond_a_no_cond_t *nudos_cond_a_no_cond);
