// dlgerrlo.h - the errors of a slab panel in a dialog, reached from the
// beam results' error walk of the floor mode.
//
// The slab calculation marks the panels whose slab reported errors
// (pa_error_losa > 0) and leaves each slab's errors in the job's index
// ERRLOSAS under "L%05hu" (errlosa_*, inrearfo.h): a count and that many
// errors of 12 bytes, a 32-bit kind (0 to 3) and a 64-bit value in metres.
// The dialog (293 of the floor mode's resources) lists them with catalog
// texts 315 to 318, shows a solid or foundation slab's depth in cm (typed
// values held within 7..200) beside the depth the slab needs, and steps to
// the previous or next panel with errors.  Stepping past the first or last
// such panel (or, round the list, back to the starting one) ends the
// dialog with the direction, so that the error walk goes on with the beams.
//
// Departure, a fault mended: the depth a slab needs was proposed as
// floor(value x 100 + 0.05) cm, 25 cm for an error of 0.2549 m, a depth
// below the one the calculation asked for; it is rounded up here,
// ceil(value x 100 - 0.0005): 26 cm for 0.2549 m, 25 cm for 0.25 m.
//
// Module state while the dialog runs: the panel's error record, the
// navigation asked for (0 none, 1 next, -1 previous).
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

struct panyo_t;
struct planta_uni_t;
struct nodo_lista_t;
struct lista_t;
struct erl_t;

#define DEL_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DEL_DIALOGO 293
#define DEL_CANTO_MINIMO 7     // cm
#define DEL_CANTO_MAXIMO 200   // cm
#define DEL_MSG_ERROR 315      // texts 315 + kind, a printf format of the value

// ---- the dialog
// Shows pa's errors and steps through the floor's panels with errors: 0
// when the user closed the dialog, 1 or -1 when the step had no panel left
// in that direction.  pa must be a panel of the floor.
int8_t del_dialogo_errores_losas(struct panyo_t *pa, struct planta_uni_t *planta, BOOL circular);
// The next panel with errors from *nodo in the direction of sentido (< 0
// backwards), round the list with circular (stopping when it comes back to
// *nodo); NULL when there is none, else *nodo becomes its node.
struct panyo_t *del_siguiente_panyo_con_error(int16_t sentido, struct nodo_lista_t **nodo, struct lista_t *panyos,
                                              BOOL circular);

// ---- values shown
// The depth (cm) the panel's slab needs: the largest of the errors' values
// rounded up to a whole cm; without errors the panel's depth.
int del_canto_necesario(const struct erl_t *errores, const struct panyo_t *pa);
// A typed depth held within 7..200 cm (text not a number: 7).
int del_limita_canto(const char *texto);
// The text of error i of the record (catalog 315 + kind with its value).
void del_texto_error(const struct erl_t *errores, int i, char *buf, size_t tam);
// The depth field's callback (the typed value held within 7..200) and the
// required depth's button (its value copied into the field).
int16_t del_item_canto(qdlog d, qitem it, qevt evt);
int16_t del_item_necesario(qdlog d, qitem it, qevt evt);
// The dialog's step asked for by the last run (0, 1, -1).
int8_t del_navegacion(void);
