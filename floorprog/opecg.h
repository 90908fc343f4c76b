// opecg.h - the graphic check of the slab panels before a calculation or a
// pre-processing is handed over.
//
// Every panel that is not a hole is checked against its floor by the panel
// check (pa_comprueba_contornos, which gives the two segments of a failure).
// The first failure is shown on the plan: the program switches to that
// group, draws the two segments, labels the shorter one and waits for a
// click in the drawing zone; the click goes on with the next panel of the
// same floor.  The check is one step of the operation the environment calls
// once per event, so it keeps its state between calls:
//
//   s_datos (one record for the run, made on first use)
//     plantaEnPantalla   the floor shown when the check started
//     planta             the floor whose panels are checked
//     continuar          go on with the next group when one passes
//     estado             OPECG_TERMINADA 0, OPECG_ABANDONADA 1 (the user
//                        left the operation), OPECG_ESPERANDO 2 (running or
//                        waiting for a click)
//     cursor             the panel being looked at; NULL at a floor's start
//     problema           CIERTO once a failure was shown
//     a, b, c, d         the segments a-b and c-d of the last failure
//
// A check that showed any failure refuses the hand-over when it finishes,
// even after the user clicked through all of them.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct planta_uni_t;
struct panyo_t;

enum { OPECG_TERMINADA = 0, OPECG_ABANDONADA = 1, OPECG_ESPERANDO = 2 };

#define OPECG_TEXTO_GRUPO 1496     // "checking group %d" on the message line
#define OPECG_TEXTO_FALLO 1497     // a failure is shown: click to go on
#define OPECG_TEXTO_ROTULO 1498    // the label on the shorter segment

// Starts the check at group grupo with the floor shown (planta); when a
// failure is still waiting for its click nothing is restarted.
void ope_comp_graficas_inicia(uint16_t grupo, struct planta_uni_t *planta, BOOL continuar);
// One step of the check for the event (tecla, opcion; -1 the row is left).
void ope_comp_graficas(char tecla, int opcion, struct planta_uni_t *planta);
// Draws (drawn again: erases) the two segments of the last failure.
void ope_comp_graficas_marcas(void);
// The wait cursor and the group's text on the message line.
void ope_comp_graficas_mensaje(struct planta_uni_t *planta);

int ope_comp_graficas_estado(void);         // OPECG_*; OPECG_TERMINADA before any check
BOOL ope_comp_graficas_problema(void);      // a failure was shown in this check
struct planta_uni_t *ope_comp_graficas_planta_en_pantalla(void);

// Tests: the panel check replaced (NULL: pa_comprueba_contornos); the
// record dropped.
typedef int (*ope_comprueba_panyo_t)(struct panyo_t *pa, struct planta_uni_t *planta, void *segmentos);
void ope_comp_graficas_pon_comprobacion(ope_comprueba_panyo_t comprobacion);
void ope_comp_graficas_reinicia(void);
