// borraba.h - deletion of the drop panels (abacos) of waffle slabs: the
// contour beams of type 28 that part a drop panel from its waffle are
// deleted piece by piece, the panels on their sides merge into the waffle,
// the beam outlines at the supports involved are computed again and the
// drop-panel records that listed the panel go.
//
// The module keeps no state.  The drop-panel records belong to the floor
// (abacos.h); a record may hold several panels and a panel may be listed by
// several records.  BORRABA_OTROAP (read at each deletion): when set, the
// far ends of contour beams that meet out of line at a support are left as
// they were.
//
// Departures, faults mended:
//   - bab_borra_abacos_ids with identifiers that name no record, or repeat
//     one (a damaged floor file), deletes each existing record once and
//     reports the rest once, where it read outside the records;
//   - a drop panel is taken out of its records before its pieces go (the
//     piece deletion frees the panel it merges away), and stays in the
//     floor's panel list until then for the same reason;
//   - a contour piece with a free side deletes its beam piece by piece
//     through the beam editor's piece deletion (there is no deletion of a
//     whole beam by its position).
//
// The beam alignments name their beams by position in the floor's beam
// list: each drop panel's deletion (alone, with its associates, by the
// reader's records or in a regeneration) renumbers them from a snapshot
// taken before its contour beams go (alvi_fotografia, alvi_renumera).
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

typedef struct panyo_t panyo_t;
struct planta_uni_t;
struct trozo_viga_t;

// The floor reader's callback: deletes the drop panels of the records
// whose identifiers (pointer-sized integers) are in ids, then the records.
void bab_borra_abacos_ids(array_t *ids, struct planta_uni_t *planta);
// Deletes a drop panel with every drop panel that shares a record with it,
// directly or through other records, and those records.
void bab_borra_abaco_y_asociados(panyo_t *abaco, BOOL redibujar, panyo_t *reticular, struct planta_uni_t *planta);
// Deletes every drop panel of the connected waffle set of reticular; 1
// when at least one was deleted.
int16_t bab_borra_abacos_de_reticular(panyo_t *reticular, BOOL sin_dibujo, struct planta_uni_t *planta);
// Deletes one drop panel (no record handling): its area goes to reticular
// when that touches it, else to its own waffle; redibujar rebuilds that
// waffle's contours and ribs and draws it.  Nothing for another kind.
void bab_borra_abaco(panyo_t *abaco, BOOL redibujar, panyo_t *reticular, struct planta_uni_t *planta);
// Deletes one piece of a contour beam, merging the panels on its sides
// into panyo.  1 when the piece had a panel on one side only and its whole
// beam went instead, else 0.
int16_t bab_borra_trozo_contorno(struct trozo_viga_t *trozo, panyo_t *panyo, BOOL dibujar, BOOL sin_vecinos,
                                 BOOL no_primero, struct planta_uni_t *planta);
