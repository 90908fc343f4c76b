// cbv.h - giving beams already on the plan another section: the row
// "Cambiar" gives a clicked beam the current beam's section, one face kept
// in place; the row "Cambiar sec." (the beam type dialog on a clicked beam)
// shares the menu handler.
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
//   - the row "Cambiar sec." and the edit of a job wall need the beam type
//     and wall dialogs on a clicked beam, which this version lacks: the row
//     says it is not available and changes nothing;
//   - the option is kept for the run and not in the variable-parameters
//     file, which has no line for it.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

struct datosSeccionViga;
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
// Rows 10 ("#76#") and 11 ("#1425#") of the floor menu.
int cbv_cambiar_vigas(char tecla, int opcion, void *planta);

int16_t cbv_conservar_lados(void);
void cbv_pon_conservar_lados(int16_t valor);
void cbv_reinicia(void);   // tests: option 1
