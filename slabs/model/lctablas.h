// lctablas.h - the tables that the patch routines of a slab mesh share:
// the patch of a grid point, the pairs of slab nodes given a general
// number (nudos_cond_a_no_cond), the patch node record's lists
// (lc_nudosretal_t, lcretal.h), the mark of a node's load given to a bar
// (lc_NudosMetidos) and the loose bars of the current mesh.
//
// Patches are s_retalX by s_retalY mesh cells; their borders along an axis
// lie at grid coordinate 3 n R - 1 (n = 0, 1, ...), exactly.
//
// Departures:
// - Patch indices are 32-bit (int32_t, -1 on a border), not 8-bit with
//   0xFF for none: a mesh of 255 or more patches along an axis read patch
//   255 as none and wrapped 256 to 0, so nodes of two patches looked alike.
// - The pair list is one array grown by doubling, not blocks of 250 (the
//   order of the pairs is kept); the per-mesh load marks are one array.
// - A patch list that would pass its 16-bit count is refused (exit 4), not
//   wrapped.
// - The other failed preconditions are internal errors (exit 4) through
//   the slab model's ending, naming the node.
#pragma once

#include <cstdint>

#include "lcretal.h"

extern uint16_t s_retalX, s_retalY;   // patch size in cells along X and Y (the driver's)

// The patch (from 0) of a point in grid coordinates; (-1, -1) on a border.
void lc_retal_de_punto(double x, double y, int32_t *retal_x, int32_t *retal_y);

typedef struct lc_par_cond_t {
    uint32_t nudo;      // slab node
    uint32_t general;   // its general number
} lc_par_cond_t;
typedef struct lc_cond_a_no_cond_t {
    lc_par_cond_t *lista;   // NULL while empty
    uint32_t num, capacidad;
} lc_cond_a_no_cond_t;
void lc_anyade_cond_a_no_cond(lc_cond_a_no_cond_t *t, uint32_t general, uint32_t nudo);
void lc_libera_cond_a_no_cond(lc_cond_a_no_cond_t *t);
// The slab nodes of the pairs of number general lying in the patch or on
// a border, in list order, in a new array (*nudos, caller frees; NULL and
// 0 when none).  Reads the nodes (plan coordinates) of the current set.
uint32_t lc_nudos_cond_de_general(const lc_cond_a_no_cond_t *t, uint32_t general, uint32_t **nudos, int32_t retal_x,
                                  int32_t retal_y);

// Puts valor in the distinct list when new (0 always is) and appends the
// entry (nudo, its position from 0, dx, dy); answers the position + 1.
uint16_t lc_anyade_grado_retal(int32_t valor, uint32_t nudo, double dx, double dy, uint16_t *numDistintos,
                               uint16_t *numEntradas, int32_t **distintos, lc_nudo_retal_t **entradas);
// Puts valor in the distinct list when new; answers its position + 1.
uint16_t lc_anyade_distinto_retal(int32_t valor, uint16_t *numDistintos, int32_t **distintos);
// Appends (nudo, coaccion, -nudoGrabar, dx, dy) unless that beam node is listed.
void lc_anyade_nudo_viga(uint32_t nudo, int32_t nudoGrabar, double dx, double dy, char coaccion, uint16_t *nudosvig,
                         lc_nudo_viga_retal_t **nudosvigas);
// Puts a slab node of the current set into the patch: a connected node
// (nudoGeneral > 0) under its general number, an interior one in the
// group of its provisional number (a plain node in a group of its own),
// its numeroGrado written back.  A node already in is left.
void lc_anyade_nudo_retal(uint32_t nudo, lc_nudosretal_t *nudosretal);
// Restraint of interior group grupo (from 0): that of its first node found
// among the beam nodes, else 'N'.
char lc_coaccion_grado(uint16_t grupo, const lc_nudosretal_t *nudosretal);

// Load marks of the current mesh's numNudos nodes, all 'N' when made:
// 'M' half the node's load given to a bar, 'S' all of it (or an end of a
// loose bar).  nudo is absolute: its mark is nudo - s_numNudosCont[0][1].
void lc_crea_nudos_metidos(uint32_t numNudos);
void lc_libera_nudos_metidos(void);
char lc_NudosMetidos(uint32_t nudo);
void lc_marca_nudo_metido(uint32_t nudo, char valor);

// 0 when (nudo1, nudo2), absolute nodes, is a loose bar of the current mesh
// in that order (both then marked 'S'), else 1.
int lc_es_barra_suelta(uint32_t nudo1, uint32_t nudo2);
