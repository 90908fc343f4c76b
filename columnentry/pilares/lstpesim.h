// lstpesim.h - the worst-case combinations chapter of the column listing:
// the columns' table, for every span of every column (floors from the top
// down, spans from the top down) each entry of its worst-case list
// (concrete) or combination list (steel) with the design forces the span's
// check derives from it, and the head of a concrete span from the set of
// the span above (first row marked with ENTPIL2 text 1555).
//
// Columns of the table: 0 the column, 1 the floor, 2 the span's levels,
// 3-5 the design N, Mx, My (text 1117) when the entry complies, 6-8 the
// entry's own N, Mx, My (text 1121); a complying entry whose two design
// axials differ takes a second row with the second triple.  A steel span
// shows its entry's own values in both groups.  Forces in the user's units
// (kinds 6 and 7), six characters wide.
//
// Departure from the routine as first drawn, for a plain fault:
//   - a calculated job whose columns were not designed stopped the program
//     in the span walk (no result records); here such a column lists its
//     reference on a row of its own with no entries, and the table goes on.
#pragma once

#include <cstdint>

#include "obra.h"
#include "velklist.h"

// The chapter's number for the table's heading "%d.%d".
void lstpesim_pon_capitulo(uint16_t capitulo);
void lstarm_pesimos_pilares(listado_t *listado, obra_t *obra, uint16_t subcapitulo);
