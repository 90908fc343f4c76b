// cbv.h - giving beams already on the plan another section, and editing the
// job walls their wall beams stand for: the row "Cambiar" gives a clicked
// beam the current beam's section, one face kept in place; the row
// "Cambiar sec." opens the beam type dialog on a clicked beam (the beam
// under the pointer highlighted) and gives the beam what was set there.
//
// A wall beam is not edited as a beam: its job wall is edited on a copy in
// the wall data dialog, the copy takes the wall's place and the wall beams
// are laid again in every group of the wall's range, one wall undo step
// ("#1461#"); a group that refuses leaves every group and the job's walls
// as they were.  Walls flagged for rebuilding when a job is opened are laid
// again the same way (a moved line moves the wall beams by their axis), with
// no undo step.
//
// Which face stays (s_conservarLados, 1 at start, kept for the run):
//   1  the beam's recorded reference sides (lado_org, lado_ext);
//   0  the face on the side of the click (a click on the beam keeps the axis).
//
// A change is one undo step of the floor ("#76#"); a beam that already has
// the current section changes nothing and records nothing.  A wall beam is
// not changed as a beam ("#1426#"): its job wall is edited.
//
// Departures:
//   - a refused change put back the section and state only; here the floor
//     also goes back to the open undo step, so that nothing moved stays;
//   - the wall dialog does not let the group range change here: laying the
//     wall beams again only follows the floors that already have them, so
//     a changed range would leave floors with stale or missing wall beams;
//   - the floor rows of a wall whose kind changed are made anew by the
//     dialog itself at the change, not again after it, so the widths typed
//     after the change are kept;
//   - a wall that cannot be rebuilt at start is reported with its reference
//     and no further reason (the displaced-wall messages give it);
//   - the option is kept for the run and not in the variable-parameters
//     file, which has no line for it.
//
// The wall reinforcement entry (modo 1) reads the wall model (MUR) and the
// forces (EHP) the calculation left in the job's temporary folder, builds
// the check points of the wall's pieces and runs the wall reinforcement
// dialog on a working copy, which takes the wall's place when accepted.  A
// job without those files, or a wall without the calculation's design, is
// reported and stays as it was.  The floors are named by the wall listing's
// floor labels ("Planta n").
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"
#include "punto.h"
#include "array.h"

struct datosSeccionViga;
struct muro_t;
struct obra_t;
struct planta_uni_t;
struct viga_t;

#define CBV_DIALOGO_OPCIONES 210

// vi takes section datos, one face kept as conservarLados says (punto: the
// click).  1 changed, 0 refused (vi as it was).
int16_t cbv_cambia_seccion_viga(const punto_t *punto, struct viga_t *vi, const struct datosSeccionViga *datos,
                                BOOL conservarLados, struct planta_uni_t *planta);
// A click of the "Cambiar" row: CIERTO when a beam changed.  *planta is
// replaced when a refusal puts the floor back.
BOOL cbv_pulsa_cambiar(const punto_t *punto, struct planta_uni_t **planta);
// The options dialog; always 1.
int16_t cbv_opciones_cambio(void *arg);
// Row 10 ("#76#") of the floor menu.
int cbv_cambiar_vigas(char tecla, int opcion, void *planta);

/* ---------------------------------------------------------------- job walls */

// The wall reinforcement dialog on copia (a working copy of a job wall) with
// the model file at rutaModelo and the forces file fEsfuerzos, the piece
// muroActual shown first, one name a floor, the wall's direction (c, s).  1
// accepted: copia holds the new reinforcement and thicknesses; 0 otherwise
// (copia may still hold records a design replaced; the caller frees it).
int16_t cbv_armado_muro(const char *rutaModelo, FILE *fEsfuerzos, struct muro_t *copia, struct obra_t *obra,
                        uint16_t muroActual, const array_t *nombres, double c, double s);

// Lays the wall beams of muro again in every group of its range (current
// group first; outside the range the first group becomes current).  With
// nuevo (already in muro's place in the job) only the groups whose floors
// the change reaches; without it muro must be flagged for rebuilding, and
// a flag of kind 2 (its line moved) moves the beams onto the wall's line.
// msgUndo and copiaMuros (a copy of the job's walls before the change,
// taken over) make the wall undo step; without msgUndo the undo stack is
// emptied.  1 done; 0 every group as it was.  *planta: the current floor.
int16_t cbv_rehace_muro_en_grupos(struct muro_t *muro, struct muro_t *nuevo, struct planta_uni_t **planta,
                                  struct obra_t *obra, const char *msgUndo, array_t *copiaMuros);
// nuevo in muro's place, its beams laid again ("#1461#"), the walls file
// written; on failure muro stays and nuevo is freed.  The one not kept is
// freed.
BOOL cbv_sustituye_muro(struct muro_t *muro, struct muro_t *nuevo, struct planta_uni_t **planta,
                        struct obra_t *obra);
// Job wall idMuro edited on a copy (modo 0 the wall data dialog); 1 when
// the edit was accepted and laid in every group.
int16_t cbv_editar_muro(uint16_t idMuro, struct planta_uni_t **planta, struct obra_t *obra, int16_t modo);
// Every wall flagged for rebuilding laid again (flag cleared, walls file
// written); one that fails is reported in a message box ("#1307#") and stays flagged.
void cbv_rehace_muros_pendientes(struct planta_uni_t **planta, struct obra_t *obra);

/* ---------------------------------------------------------------- the edit command */

// The pointer over the plan: the nearest beam becomes the one to edit,
// highlighted (NULL punto: none).
void cbv_senyala_viga(const punto_t *punto, struct planta_uni_t *planta);
struct viga_t *cbv_viga_a_editar(void);
// Redraw hook after a full redraw: the beam to edit highlighted again.
void cbv_redibuja_viga_a_editar(struct planta_uni_t *planta);
// A click of the "Cambiar sec." row: CIERTO when a beam or its wall changed.
BOOL cbv_pulsa_editar(const punto_t *punto, struct planta_uni_t **planta);
// Row 11 ("#1425#").
int cbv_editar_vigas(char tecla, int opcion, void *planta);

int16_t cbv_conservar_lados(void);
void cbv_pon_conservar_lados(int16_t valor);
void cbv_reinicia(void);   // tests: option 1
