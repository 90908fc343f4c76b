// opmover.h - moving a drawing, or one piece of it, within its sheet or to
// another sheet of the composition dialog's group.
//
// A pick on a piece takes it (the title block, the table and a sheet without
// visible pieces take nothing).  A copy of its sheet is kept for the cancel.
// A piece with a twin on its sheet moves alone and only on its sheet;
// otherwise the whole drawing may go to another sheet: the sheet is marked,
// and so is every sheet that is empty or holds a drawing of a family that
// goes with the drawing's.  While the piece is dragged its outline follows
// the pointer, its vertices' mean on it.
//
// A drop on the piece's own sheet puts the piece (and its hidden twins) at
// the point; outside the sheet's drawing zone it is refused and the drag
// goes on.  The pieces it lands on are hidden and handed back to the user,
// the last found first, each dragged and dropped on that sheet in turn; the
// move is over when none is left, and the sheet's free-zone history is
// rebuilt for the new places.
//
// A drop on another sheet (a sheet not marked asks "#682#" first, once: a
// destination chosen, other unmarked sheets refuse drops) puts the whole
// drawing there: at the point when it is a drawing of one piece that fits
// there as it is, else by composing the destination again with it, at the
// destination's size and then (a real size) each larger one, never a
// smaller; a made-to-measure destination keeps its size.  Then the drawing
// leaves its sheet, which shrinks to the smallest real size that still holds
// its drawings (an empty one to the smallest that holds its title block).
// A drawing that fits neither way is refused, and the drag goes on.
//
// Cancel (the second button, or the operation ending) while a piece is
// held puts the sheet back as it was at the pick: nothing of the
// composition is changed (its file is written byte for byte as before).
//
// Not built: placing a drawing piece by piece on another sheet after the
// whole drawing was refused (its twins linked on the destination, the pieces
// left queued from the origin), and a table whose rows go with the drawing
// when it is placed at the point (such a drawing is placed by composing the
// destination again, which takes its rows); the labels and colours toggled
// on the screen while pieces are held.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "plat_base.h"

struct DlgLumbra_t;
struct cplano_t;

#define OPMOVER_NINGUNO 65535u

typedef struct OpMover_t {
    uint32_t indice_plano_origen;     // the sheet of the piece held
    uint32_t indice_plano_destino;    // the other sheet chosen, or none
    uint32_t indice_dibujo, indice_poligono;   // the piece held
    double desfase_x, desfase_y;      // its outline's vertex mean less its place
    double x_raton, y_raton;          // the pointer's last place while dragging
    BOOL solo_poligono;               // it has a twin on its sheet: it moves alone
    BOOL recolocando;                 // the pieces a drop landed on are being placed
    int32_t quedan_por_meter;         // pieces left to place; -1 none held
    std::vector<std::pair<uint32_t, uint32_t>> cola;   // pieces landed on, the last first
    struct cplano_t *copia_origen;    // the sheet as it was at the pick
} OpMover_t;

OpMover_t *opmover_nuevo(void);
void opmover_libera_registro(OpMover_t **m);
void opmover_reinicia(OpMover_t *m);
// The pick at (x, y) of the composition view; CIERTO when a piece is held.
BOOL opmover_elige(struct DlgLumbra_t *d, OpMover_t *m, double x, double y);
// The drop at (x, y): 0 refused (the piece still held), 1 the move is over,
// 2 accepted and another piece to place is held.
int opmover_suelta(struct DlgLumbra_t *d, OpMover_t *m, double x, double y);
// The sheet put back as it was at the pick; nothing held afterwards.
void opmover_cancela(struct DlgLumbra_t *d, OpMover_t *m);
// The held piece's outline (composition view) with its vertex mean at
// (x, y), into the empty poli; FALSO when none is held.
BOOL opmover_silueta(const struct DlgLumbra_t *d, const OpMover_t *m, double x, double y, struct array_t *poli);
// The held piece's outline drawn at (x, y) on salida in exclusive-or, ink
// colour 3 (the attributes put back after), and (x, y) kept as the
// pointer's last place: drawn twice at one place it is gone.
void opmover_dibuja_arrastre(const struct DlgLumbra_t *d, OpMover_t *m, struct vplan_salida_t *salida, double x,
                             double y);
