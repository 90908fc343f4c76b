// bv.h - deleting beam pieces and merging the slab panels on their sides,
// and deleting a whole job wall in every group of its range.
//
// A piece separates up to two panels (panyo1, panyo2; either may be
// missing, both may be the same).  Deleting it changes the slabs: the two
// panels become one (the surviving panel K takes every piece of the removed
// one R), a panel left with an open border dissolves (its other pieces join
// the floor's sinPanyo list), or a panel with the piece inside it only
// loses the piece.  The piece's beam loses it: a one-piece beam disappears,
// an end piece is dropped, a middle piece splits the beam in two.  Its
// supports drop it (a support left with two pieces of one beam joins them
// and disappears; one left empty is freed) and the outlines of the beams
// left there are computed again.
//
// A set of pieces (a window, a wall) is deleted with the floor model's
// registry of deleted pieces open, so that a piece freed on the way is
// known when its turn comes.  Its panel choice is automatic: pieces with a
// free side go first, repeatedly; then for two different panels the one
// that goes is, looking at side 2 before side 1 each time, an opening, a
// solid slab, a one-way joist floor, a hollow-core slab; otherwise side 1
// stays.
//
// The menu row (bv_borrar_vigas, opciones.h) picks by a point or a window
// (cap.h), or takes a typed beam number (its first piece): a click deletes
// the piece it selects (between two different panels it waits for a click
// on the one to keep, "#1316#", unless their data are equal: side 1 stays;
// on a wall beam it offers to delete the
// whole wall or the span), a window deletes the pieces inside it or
// crossing it (wall, shear-wall and drop-panel outline beams left out);
// each is one undo step "#5#", after the results guard of a calculated job
// (opc_deja_calculo).  VERVIAB (read once) lets a click take drop-panel
// outline beams too.
//
// A piece beside a drop panel first deletes the drop panel with the drop
// panels it shares a record with and those records (not a piece inside one
// drop panel or between two of one record, unless it ends at a support
// others are displaced to), and is found again by its midpoint; in a set
// (a window, a wall) a piece between two waffles of different data takes
// their drop panels too, all before the set's deletion starts (each drop
// panel's deletion keeps its own registry of deleted pieces), the set then
// taken again by its pieces' midpoints.  A piece between two waffles in a
// set keeps side 1.  A waffle that a click's choice merges into a panel of
// another kind loses its drop panels first (a drop panel left on a one-way
// floor would have no waffle).
//
// During the choice a click on a drop panel of one of the two waffles
// stands for that waffle.  A panel lying inside a drop panel (the piece
// between them with both ends inside the drop panel's outer contour, which
// holds the other panel's) is taken out at once into the drop panel, which
// stays.
//
// Highlights (exclusive-or, drawn again they go): outside the choice the
// piece the pointer would select is drawn in pen 12 while the hover is on
// (a click switches it off, a window, the second button and the end on);
// during the choice both panels' joists are highlighted and the panel under
// the pointer, when it is one of the two (not a drop panel on side 1), has
// its contours highlighted.  The full floor drawing calls the two redraw
// hooks below at its end.  A piece or panel held for a highlight is drawn
// only while the floor still holds it, so that an undo or a group change
// that freed it never has it drawn.
//
// Two waffles joined: the drop panels of the one that goes are attached to
// the one that stays, and their drop-panel groups that stand for one column
// become one (bv_une_grupos_abacos; the keys are read on bv_planta_actual,
// the floor being edited).  A group's outline is taken as its corners.
//
// Not built yet: the slab meshes (their services are not in this
// version).
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct obra_t;
struct planta_uni_t;
struct trozo_viga_t;
struct viga_t;
typedef struct panyo_t panyo_t;

/* ---------------------------------------------------------------- highlights */

// After a full redraw: the candidate panel drawn again (forgotten with
// olvidar), and both panels of the pending choice marked again.
void bv_redibuja_panyo_marcado(BOOL olvidar, struct planta_uni_t *planta);
void bv_marca_panyos_a_elegir(struct planta_uni_t *planta);
BOOL bv_resaltado_activo(void);                 // the hover is on
struct trozo_viga_t *bv_trozo_resaltado(void);  // the piece under the pointer, NULL none
panyo_t *bv_panyo_candidato(void);              // the candidate panel of the choice, NULL none

/* ---------------------------------------------------------------- pieces */

// Deletes trv; paConservar the surviving panel (NULL when the piece has at
// most one panel or the same on both sides); elegido: the user chose it.
void bv_borra_trozo(struct planta_uni_t *planta, struct trozo_viga_t *trv, panyo_t *paConservar, BOOL elegido);
// Deletes every piece of trozos (an array of trozo_viga_t *, emptied here)
// with the automatic panel choice.
void bv_borra_trozos(array_t *trozos, struct planta_uni_t *planta);
// Takes trv out of its beam and its supports and frees it, after its panels
// were joined into paConservar; the new beam when the beam was split (not
// yet in the floor's list), else NULL.
struct viga_t *bv_quita_trozo_de_viga(struct trozo_viga_t *trv, panyo_t *paConservar, BOOL automatico,
                                      struct planta_uni_t *planta);
// The panels of trv become one (paConservar) or dissolve.
void bv_une_panyos(struct trozo_viga_t *trv, panyo_t *paConservar, BOOL automatico, struct planta_uni_t *planta);
// The drop-panel groups of the drop panels attached to the waffle that
// stand for the same column (key non-zero) become the first of them: it
// takes their panels and the extents, along the waffle's directions, of
// both groups' corner outlines; the others are deleted.
void bv_une_grupos_abacos(panyo_t *reticular, struct planta_uni_t *planta);
// The panel of a set deletion that goes of two different ones: 1 side 1, 2 side 2.
int bv_lado_a_quitar(const panyo_t *pa1, const panyo_t *pa2);

void bv_reinicia(void);   // tests: no choice pending, switches read again

/* ---------------------------------------------------------------- the command */

// The piece under the pointer (boton the select key, the last pointer event
// in the drawing zone) or the first piece of beam numViga (1-based in the
// floor's list, when not 0) deleted, the results guard asked first; while
// the panel choice is pending, the click that chooses.  2 done, 1 the
// choice cancelled by the second button, 0 nothing yet, -1 ended (boton
// -1).  *planta follows the group made current by a wall deletion.
int bv_borra_trozo_pulsado(char boton, struct planta_uni_t **planta, int32_t numViga);
// The options box of a wall beam of numTrozos pieces on this floor: the
// whole wall, or (with more than one piece) this span in every group; the
// span in this group only is never offered.  FALSO when cancelled.
BOOL bv_opciones_borrar_muro(int32_t numTrozos, BOOL *borrarTodo, BOOL *borrarTrozoEnTodosGrupos,
                             BOOL *borrarTrozoEnGrupoActual);

/* ---------------------------------------------------------------- walls */

// The whole-wall deletion of the floor model's slot: every wall beam of
// wall idMuro in every group of its range, then the wall itself (MUROS.DAT
// written).  planta is the address of the current floor (planta_uni_t **),
// which follows the group made current; conUndo records the wall undo step
// "#1457#", else the undo stack is emptied.
void bv_borra_muro(uint16_t idMuro, struct obra_t *obra, void *planta, int16_t conUndo);
// The span of wall piece trv deleted in every group of the wall's range:
// in each the wall's pieces between the supports at the span's two ends
// (made where missing), one wall undo step "#1458#" and MUROS.DAT written.
// The span must reach an end of the wall on every floor, and not cover the
// whole wall: otherwise "#1277#" and FALSO, every group as it was, even
// when the refusing group came after others had changed.  *planta: the
// floor of the starting group afterwards.
BOOL bv_borra_tramo_muro(struct trozo_viga_t *trv, struct planta_uni_t **planta);
