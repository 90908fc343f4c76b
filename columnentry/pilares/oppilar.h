// oppilar.h - the column operations of the column-entry mode: the menu of
// operations on the job's columns and shear walls run on the plan, and the
// marking of repeated and blank references the job checks before a
// calculation.
//
// The menu (oppilar_operacion, the mode's column row) asks for one of its
// eighteen operations with a list box ("#290#"; a job with no column and no
// shear wall offers only the new column and the new shear wall, one without
// columns no fixed point, copy, coefficients or loads, and the
// reinforcement needs a calculated job with results) and runs it on every
// later event until it ends (the choice is then asked again) or is
// cancelled (the row ends).  The operations that change the structure (new,
// edit, move, delete) first ask leave to drop a calculation
// (dgcalc_confirma_y_borra); refused, the choice is forgotten.
//
//   new column   the defaults dialog on the job's default column, then each
//                click at a free place enters a copy there (its fixed point
//                from the click) and the template's reference moves on to
//                the next free one; a click on a column sets its fixed
//                point; a place that cannot take one beeps; the second
//                button opens the defaults again (cancelled: the end);
//                points are taken with the placing cursor, the cross
//                again at the end
//   new shear wall the same with the job's default shear wall and the
//                walls' own dialog (pantalla_edita on a wall not yet in
//                the job: no geometry and none made, #282#; the dialog
//                not in the program, "not available"; either is the
//                end); a place that cannot take a wall beeps
//   edit         the column edit dialog on the picked column, the shear
//                wall's edit (pantalla_edita, pilares2.h) on a picked wall
//   move         the first pick selects, the next click moves the selected
//                element there (or, on itself, sets its fixed point); the
//                second button drops the selection
//   delete       the picked element deleted; the operation ends with the
//                last element of the job
//   coefficients (fixity 14, buckling 15) the columns whose coefficients
//                differ from 1 at some floor flagged; the picked column's
//                in the coefficients dialog
//   angle (11)   the angle box (angpilar.h), then each pick assigns its
//                angle or, in query mode, opens the box on it; the second
//                button opens the box again
//   start (13)   the same with the foundation-or-transfer box (pilcimen.h)
//   search (9)   the search dialog (buscapil.h), then a pick marks the
//                picked element's reference and the dialog comes again at
//                the next event (after the second button too)
//   group range (12) the same with the first/last group dialog
//                (opgpigpf.h)
//   copy (8)     a column's data copied onto picked columns (copiapil.h)
//                The angle, start, search, group-range and copy operations
//                run their own events (angpilar_opcion, pilcimen_opcion,
//                buscapil_opcion, opgpigpf_opcion, copiapil_opcion), their
//                picks through angpilar_elige.
//   displacements (6) the elements displaced from their point flagged;
//                the picked one's offsets in dialog 805 (dgdespil.h), its
//                flag recomputed after; an offset stored beyond the
//                dialog's +-2 m opens at that limit instead of failing its
//                check
//   references (10) a note (#1623#) first; a pick with no reference in
//                hand opens the reference dialog (dgmodref.h) on the
//                picked element's; a pick with one gives it to the
//                element, the repeated references flagged again, and the
//                next reference is in hand when the dialog asked for
//                consecutive ones (none when it cannot be advanced within
//                5 characters); the second button with one in hand opens
//                the dialog again; leaving with repeated references warns
//                (#1245#) and the second button then stays
//   fixed point (7) the offset dialog 806 first (with or without a
//                displacement, and its distance; cancelled: the end); then,
//                with the adjusting cursor (the cross again at the end),
//                each picked column takes its position code from the click
//                and, with a displacement, its section that distance
//                from the fixed point on each side the code names
//                (obra_desplazamiento_fijacion with the distance as all
//                four extents); without one its displacements stay
//   loads (16 horizontal, 17 vertical) the job needs an additional load
//                case (the load-case editor runs when it has none; still
//                none: #1162# and the end); the columns with loads of the
//                kind flagged; the picked column's in the horizontal-loads
//                (dgcarpil.h) or vertical-loads dialog
//
// The forces of a column (the mode's column results row, on a calculated
// job): the job's result files checked first (missing: their message, the
// calculation dropped, the row ended); each picked column marked while its
// forces dialog is open.
//
// Position code of a click relative to a column's point: the vector from
// the column's point to the click in the column's axes, each coordinate
// against 5 pixels: 0 near the point, 1 to 4 the corners (-,-), (+,-),
// (-,+), (+,+), 5 to 8 the sides below, right, above and left.
//
// Marking states (0 normal, 1 selected, 2 flagged) are kept here, one per
// column and shear wall of the job, by index.
//
// Departures:
//   - The position code's text takes the vector from the click to the
//     column's point, while its table and its own example (a click far to
//     the column's +x and +y gives 4) need the vector from the point to the
//     click: the table and example are built.
//   - Repeated references are indexed by their text (one pass) instead of
//     comparing every pair; the same elements are flagged with the same
//     states.
//
// The reinforcement (18), on a calculated job whose result files are there
// (else their message and the row ends): the picked column marked while the
// column reinforcement dialog runs on it, through the slot the program
// fills (oppilar_registra_armado; empty: "not available"); columns it kept
// redraw the plan.  The dialog writes the job itself, so the operation
// does not ask to calculate again.  A picked shear wall: the side picked
// goes to the walls' reinforcement dialog through its own slot
// (oppilar_registra_armado_pantalla; empty: "not available").
//
// Cursor kinds: the placing cursor while new columns or shear walls are
// entered, the adjusting cursor while fixed points are set, the cross
// otherwise; the other operations leave the cursor as it is.
//
// Every mark set here goes to the element's record as well (pilar_marca,
// pantalla_marca), which is what the plan draws: the flags of the
// repeated and blank references checks show on the plan while the job's
// check warns of them.
//
// Not built yet: the shear walls' forces view that the shear-wall results
// row hands its picks to belongs to the walls' subsystem (a later piece);
// until it registers its slot the row says "not available" and goes on.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;

#define OPPILAR_NUM_OPCIONES 18
enum {
    OPPILAR_NUEVO_PILAR = 1, OPPILAR_NUEVA_PANTALLA, OPPILAR_EDITA, OPPILAR_MUEVE, OPPILAR_BORRA,
    OPPILAR_DESPLAZAMIENTOS, OPPILAR_PUNTO_FIJO, OPPILAR_COPIA, OPPILAR_BUSCA, OPPILAR_REFERENCIAS,
    OPPILAR_ANGULO, OPPILAR_GRUPOS, OPPILAR_ARRANQUE, OPPILAR_EMPOTRAMIENTO, OPPILAR_PANDEO, OPPILAR_CARGAS,
    OPPILAR_CARGAS_VERTICALES, OPPILAR_ARMADO
};

// The column menu operation with the mode's option protocol: tecla the key
// of the pass, (char)255 when the row is left; 0 goes on, -1 ended.
int oppilar_operacion(char tecla, struct obra_t *obra);
// Which options the menu offers (visibles[k] for option k + 1).
void oppilar_opciones_visibles(const struct obra_t *obra, int16_t visibles[OPPILAR_NUM_OPCIONES]);
// The option running (0 none) and the operations forgotten (tests).
int oppilar_opcion_actual(void);
void oppilar_reinicia(void);

void oppilar_desmarca_elementos(struct obra_t *obra);
void oppilar_desmarca_pilares(struct obra_t *obra);
void oppilar_desmarca_pantallas(struct obra_t *obra);
// Both leave the flagged elements in state 2 and all others in 0; CIERTO
// when any is flagged.
BOOL oppilar_marca_referencias_repetidas(struct obra_t *obra);
BOOL oppilar_marca_referencias_vacias(struct obra_t *obra);
// A state set while the operation or an unmarking call runs goes to the
// element's record too (pilar_marca, pantalla_marca: the plan shows it).
int oppilar_marca_pilar(uint16_t pilar);       // its state (0 when never set)
void oppilar_pon_marca_pilar(uint16_t pilar, int estado);
void oppilar_pon_marca_pantalla(uint16_t pantalla, int estado);
int oppilar_marca_pantalla(uint16_t pantalla);

// The position code of a click at (x, y) relative to base point punto of a
// column turned by angulo (radians), with a tolerance of 5 pixels.
int oppilar_posicion_punto(const struct obra_t *obra, double x, double y, uint16_t punto, double angulo);
// The same with the tolerance in metres.
int oppilar_posicion_punto_tol(const struct obra_t *obra, double x, double y, uint16_t punto, double angulo,
                               double tolerancia);

// The column's position code from a click at (x, y) and, with a
// displacement, its section's displacement for that code at that distance
// on every side; the plan drawn again.
void oppilar_posiciona_pilar(struct obra_t *obra, uint16_t pilar, double x, double y, BOOL con_desplazamiento,
                             double desplazamiento);

// The forces of a column (the mode's column results row of a calculated
// job), with the option protocol: on the first pass the job's result files
// must be there (else their message and -1); then each picked column is
// marked while the column forces dialog shows it.  Cancelled or left: -1.
int oppilar_esfuerzos_pilar(char tecla, struct obra_t *obra);
// The forces of a shear wall (the mode's shear-wall results row), with the
// option protocol: each picked shear wall (only walls are picked) and the
// side picked go to the walls' forces view, through the slot the walls'
// subsystem fills (empty: "not available", and the row goes on).
// Cancelled or left: -1.
int oppilar_esfuerzos_pantalla(char tecla, struct obra_t *obra);
typedef void (*oppilar_esfuerzos_pantalla_t)(struct obra_t *obra, uint16_t pantalla, uint16_t lado);
void oppilar_registra_esfuerzos_pantalla(oppilar_esfuerzos_pantalla_t esfuerzos);   // NULL empties it

// The column reinforcement dialog of option 18 (dgedarm_edita_armado_pilar's
// form: job, column, the kept columns handed out); NULL empties the slot.
typedef int16_t (*oppilar_armado_t)(struct obra_t *obra, uint16_t pilar, uint16_t **modificados);
void oppilar_registra_armado(oppilar_armado_t armado);
// The reinforcement of side lado of a picked shear wall (empty: "not
// available"): non-zero accepted, *modificada 1 when a thickness changed.
typedef int16_t (*oppilar_armado_pantalla_t)(struct obra_t *obra, uint16_t pantalla, uint16_t lado,
                                             int16_t *modificada);
void oppilar_registra_armado_pantalla(oppilar_armado_pantalla_t armado);

// Puts the column option and the column results in the mode's table and the reference marks in
// the job's (the tables registered before are kept otherwise).
void oppilar_registra_servicios(void);
