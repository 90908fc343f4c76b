// prolviga.h - lengthening a beam of the plan from one of its ends along its
// own line: the menu row "Prolongar" (a move command of the environment:
// pick a beam, then the point to reach) and the builder behind it.
//
// The target is snapped to a column, a beam or nothing; what the new stretch
// crosses is handled as for a new beam (anavigas.h).  The stretch either
// lengthens the beam itself (a new piece after its last or before its first)
// or becomes new beams, by the option:
//   1 (the start value)  the beam's own section: a free end grows the beam;
//   0                    the current beam: a stretch of another section is
//                        always a new beam.
//
// Module state, one command at a time:
//   s_posible_viga_a_prolongar  the beam highlighted under the pointer
//                               (colour 12) while nothing is picked
//   s_viga_seleccionada         the picked beam (colour 14)
//   s_ap_org                    its end nearer to the pointer, where the
//                               stretch starts
//   s_ext                       the target while previewing (owned)
//   s_ultimoCursor              the last pointer position the preview saw
//                               (owned), or none
// At most one of s_posible_viga_a_prolongar and s_viga_seleccionada is set.
//
// A prolongation is one undo step of the floor ("#6#").
//
// Departures:
//   - a refusal after the target beam was divided or the beam's end changed
//     put back only the target support; here the floor goes back to the
//     state its open undo step holds, so a refusal leaves nothing half done;
//   - the option is kept for the run and not in the variable-parameters
//     file, which has no line for it;
//   - the new trimmer supports are numbered from the later of the running
//     base and the floor's next reference (rb_base_planta), as beam entry
//     numbers its own, so no reference is given twice.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct apoyo_t;
struct planta_uni_t;
struct viga_t;

#define PV_DIALOGO_OPCIONES 335
#define PV_DISTANCIA_MINIMA 0.25   // m: a shorter stretch into nothing is ignored

/* ---------------------------------------------------------------- the menu row */

// Row 9 of the floor menu ("#6#").
int pv_opcion_prolongar(char tecla, int opcion, void *planta);
// The options dialog; CIERTO when accepted.
BOOL pv_dialogo_opciones(void);
// Highlights and preview drawn again (the floor plan's redraw).
void pv_redibuja(struct planta_uni_t *planta);

/* ---------------------------------------------------------------- the steps of the command */

// A pick: CIERTO when a beam is now selected.
BOOL pv_selecciona(const punto_t *punto, struct planta_uni_t *planta);
// A click with a beam selected: 1 done (built or refused, the selection
// gone), 0 nothing happened (the selection stays).  *planta is replaced
// when a refusal puts the floor back.
int16_t pv_prolonga_en(const punto_t *punto, struct planta_uni_t **planta);
struct viga_t *pv_viga_seleccionada(void);

int16_t pv_prolongar_misma_viga(void);
void pv_pon_prolongar_misma_viga(int16_t valor);
void pv_reinicia(void);   // tests: no selection, option 1

/* ---------------------------------------------------------------- the builder */

// The stretch of vi from its end support apExt to *apDestino.  The result:
// a new list of new beams (not yet in the floor); a list whose only element
// is NULL when vi itself was lengthened; an empty list when refused with a
// message; NULL when refused without one.  cambiados receives the supports
// whose kind changed; *ampliacion is set when panels had their contours
// rebuilt on the way.
lista_t *av_prolonga_viga(struct viga_t *vi, struct apoyo_t *apExt, struct apoyo_t **apDestino, lista_t *cambiados,
                          int32_t *ampliacion, struct planta_uni_t *planta);
