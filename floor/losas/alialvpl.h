// alialvpl.h - hollow-core alignments: the lines across the supports of one
// or more hollow-core panels along which their negative bars are laid.
//
// The floor owns its array of alignments (pl_alineaciones_alveoplacas,
// never NULL while the floor exists, 0-based; a bar's indAvt is a position
// in it) and frees each with alialvpl_libera.  An alignment owns its floor
// alignment (aliforj.h, kind BARRA_ALV_PANYO, its first member, so that the
// reinforcement mode reaches it through the same array) and its row of bar
// groups, not the groups: those are their panels', and each group the
// alignment names points back to it.
//
//   alineacion_alveoplaca_t
//     ali_forjado          owned ali_forj_t (geometry, bars)
//     grupos_barras  --->  [grupo *, grupo *, ...]  not owned, or NULL
//                              \--- alineacion ---> back to the alignment
//
// Stored form of the floor's array inside the floor-group file (binary
// value layer, little-endian):
//   uint32 count
//   count x { uint16 version (3)
//             v3: floor alignment with its version (aliforj.h)
//             v2: floor alignment without version (read only)
//             v1: four points and two doubles, read only: origen,
//                 extremo, borde_origen, borde_extremo, valor1_m, valor2_m
//             bool con_grupos; [uint32 n; n x { uint16 panel (1-based in
//             the floor's panel list); uint32 group (0-based in it) }] }
// The panels, with their groups, are read before the alignments.
//
// Departures, each a fault mended:
//   - a record of a version newer than 3, a count beyond what the file
//     still holds, a group naming a panel that is not hollow-core or a
//     group past its panel's groups refuses the file (FALSO), where the
//     reader went on after an assertion;
//   - the writer leaves out, and reports, a group it cannot find in the
//     floor's panels, so that the file stays readable (it wrote a place
//     that no reader could resolve);
//   - alialvpl_num_barras with a spacing of 0 gives 0 bars after a report.
// alialvpl_mas_cercana gives the alignment itself, not the address of its
// slot in the array: a slot moves when the array's rows are split.
#pragma once

#include <cstdint>
#include <cstdio>

#include "aliforj.h"
#include "alivigas.h"
#include "array.h"
#include "listas.h"
#include "plat_base.h"
#include "punto.h"

#define VERSION_ALINEACIONES_ALVEOPLACAS 3

struct alineacion_alveoplaca_t {
    ali_forj_t ali_forjado;   // first member
    array_t *grupos_barras;   // grupo_barras_alveoplaca_t *, not owned, or NULL
};

/* ---------------------------------------------------------------- the record */

alineacion_alveoplaca_t *alialvpl_crea(void);
ali_forj_t *alialvpl_ali_forjado(alineacion_alveoplaca_t *alineacion);

/* ---------------------------------------------------------------- searches */

// The alignment nearest to the point (squared distance to its segment; the
// earlier one on a tie), NULL for an empty array; *distancia (may be NULL)
// that squared distance, DBL_MAX when none.
alineacion_alveoplaca_t *alialvpl_mas_cercana(const punto_t *punto, array_t *alineaciones, double *distancia);
