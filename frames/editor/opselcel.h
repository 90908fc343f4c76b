// opselcel.h - the frame editor's lattice options: delete a reinforcing
// lattice piece (option 18), change a piece's count and, for a reinforcing
// piece, its length (option 19, the lattice dialog 3338); option 17 (add,
// which the dialog also chooses for join, divide and equalise on lattice
// pieces) has nothing to add: it shows its prompt and its clicks do nothing.
//
// Record: opselcel_datos_t, tagged "struct opselcel_datos_t *"; the lattice
// labels object and the frame's lattice pieces are the dialog's.  A piece
// is named by its index in the frame's lattice list (ind_cel, UINT32_MAX for
// none), which is also the index of its label.
//
// A longer or shorter reinforcing piece moves its end away from the nearer
// support: its far end when it lies nearer the span's origin, its origin-side
// end otherwise (a piece at the middle too).  A change marks the frame for
// saving and recalculation; a dialog confirmed without a change marks
// nothing.
//
// Departure, for an open case: option 17 had no prompt and its start and
// clicks fell on an internal error; it shows text OPSELCEL_TXT_ANYADIR.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "vplan.h"

struct rcpOpc;
struct dib_portico_t;
struct celosias_t;
struct dlg_portico_t;

#define OPSELCEL_TIPO "struct opselcel_datos_t *"
#define OPSELCEL_TXT_BORRAR 121
#define OPSELCEL_TXT_BASE 122
#define OPSELCEL_TXT_MODIFICAR 123
#define OPSELCEL_TXT_ANYADIR 287   // lattice pieces are not added in the editor

typedef struct opselcel_datos_t {
    struct dib_portico_t *portico;
    struct celosias_t *celosias;   // while the cursor is inside its limits
    uint32_t ind_cel;              // the piece selected, UINT32_MAX for none
    struct dlg_portico_t *dialogo;
} opselcel_datos_t;

// The receiver of option 17, 18 or 19.
struct rcpOpc *opselcel_Crear(int16_t identificador, struct dlg_portico_t *dlgp);

struct punto_t *opselcel_Captura(opselcel_datos_t *datos, const struct punto_t *punto);
// CIERTO when the frame changed.
BOOL opselcel_BorraCelosia(struct dlg_portico_t *dlgp, opselcel_datos_t *datos, vplan_salida_t *salida);
BOOL opselcel_ModificaCelosia(struct dlg_portico_t *dlgp, opselcel_datos_t *datos, vplan_salida_t *salida);
