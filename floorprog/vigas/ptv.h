// ptv.h - beam pieces against the slab panels: new beams enter a floor only
// through ptv_inserta_vigas, which recomputes the end outlines at their
// supports and places every piece of every new beam against the panels.
//
// A piece whose two panels are the same lies inside that panel; a piece
// with two different panels bounds both; a piece with a missing side is in
// the floor's sinPanyo list.
//
// Module state: m_etapa (0 no contour rebuild while placing, 1 complete the
// touched panel now, 2 rebuild contours now and defer joists and drawing to
// s_panyoPendiente), m_panyoModelo and m_copiarModelo (set by drop-panel
// entry around its own calls).
//
// Test points: a piece is tested against the panels by its end points
// moved 0.0005 off a displaced beam support, onto the middle line of a
// flanged main beam, and into the outline of a column that does not hold
// the support point (half-widths 0.0005 for a zero-width beam).
//
// A piece that runs through a panel touching it at both ends divides it:
// the part the closed-outline search cuts off becomes a new panel with the
// same kind and data (a new identifier), and both get their contours and
// joists again.  A piece where there is no panel goes to sinPanyo and the
// closed outline it may close becomes a new panel.
//
// The panel services used here are the slab model's: pa_rehace_recs (the
// contours of a panel from its pieces) and pvt_obten_viguetas (its joists);
// each answers FALSO when it could not do its work, and the placement then
// fails: the caller puts the floor back as it was before the edit.
//
// A divided drop panel: the side that no drop-panel outline line bounds
// any more is waffle slab again, with the data of the waffle the drop
// panel belonged to (its identifier, pieces and contours kept), and leaves
// the drop-panel records (when it is the divided panel, the part cut off
// takes its place there); when both sides keep outline lines the part cut
// off joins the divided panel's records and each side is linked again to
// a waffle that borders it (the first one both touch, else the first
// touching each).
//
// After a division of a waffle or of a drop panel the drop panels whose
// waffle may have changed are linked again, and a drop-panel record whose
// panels come to lie in waffles no longer joined through drop panels is
// split: the panels of its first panel's waffle keep it (its outline taken
// again in that waffle's axes), the others form a new record with the same
// column, point and outline; the drop-panel layer is told the old and new
// record numbers (eab_registra_id_nuevo), so that a record the all-columns
// command has just made stays new in both its parts.
//
// Departures:
//   - a record whose panels differ in waffle while its first panel has
//     none is left whole (an assertion "reticular" there would end the
//     program with the user's edits);
//   - where the joining pass cuts a drop-panel line at the support a new
//     beam crosses it, the outlines of the line's two parts are computed
//     there (the joining pass computes only the joined beam's ends, so the
//     line's parts had none and could not be drawn).
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;
struct trozo_viga_t;
typedef struct panyo_t panyo_t;

extern int8_t m_etapa;
extern panyo_t *m_panyoModelo;
extern uint8_t m_copiarModelo;

// modo 0 beam entry and shear-wall screens, 1 prolongation, 2 drop-panel
// outline lines (with m_etapa 0 no contour is rebuilt while they are
// placed: the caller completes the panels they touch).  vigas is consumed.  FALSO when a piece could not be
// placed (the message already shown); the beams are in the floor either way.
BOOL ptv_inserta_vigas(lista_t *vigas, BOOL mensaje, int modo, BOOL colocarYa, BOOL trasPantallas,
                       struct planta_uni_t *planta);
// New list with the panel the piece went into and the one born (either may
// be missing); NULL when the piece could not be placed.
lista_t *ptv_coloca_trozo(struct trozo_viga_t *trv, lista_t *panyos, struct planta_uni_t *planta);
void ptv_trozo_dentro_de_panyo(struct trozo_viga_t *trv, panyo_t *pa);
// The panel that the dividing piece trv cut off pa (in no list yet), or NULL.
panyo_t *ptv_divide_panyo(struct trozo_viga_t *trv, panyo_t *pa, struct planta_uni_t *planta);
BOOL ptv_completa_panyo_pendiente(struct planta_uni_t *planta);
// A marker at p (colour 12) on the floor plan.
void ptv_dibuja_marca(const punto_t *p, struct planta_uni_t *planta);

// ---- services of the slab model
BOOL pa_rehace_recs(panyo_t *pa, struct planta_uni_t *planta);
BOOL pvt_obten_viguetas(panyo_t *pa, struct planta_uni_t *planta);
