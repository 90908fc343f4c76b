// iniu.h - the modes of the floor program and their menus.
//
// The program runs in one of three modes that replace each other in one
// process (progEje, progvar.h): PUNIDIR floor entry with menu set A,
// PARMADOS joist-floor reinforcement with menu set B, PPILARES column
// entry with the column-entry mode's own menus.  Each set is a constant
// table of two menus of MENU_NUMOPS rows; the environment's working copy
// (menus, menutext.h) is filled from one of them and its row texts come from
// the floor catalog.  The menu rules switch rows on and off as the job and
// the current floor change; a hidden row stays hidden.
//
// Departures, each a fault mended:
//   - the contours row's mark is written into the row's first character
//     whatever the row holds; here it is written only into a text the
//     menus own (a catalog copy) that is not empty;
//   - a column-entry switch of kind 0 without an old job name or drive is
//     asserted and then goes on with a NULL argument; here it is refused
//     after the assertion, nothing changed.
#pragma once

#include <cstdint>
#include "menutext.h"
#include "plat_base.h"

struct planta_uni_t;

#define NUMOPS MENU_NUMOPS
#define OP_ARM_FORJ 18     // set A, menu 1: joist-floor reinforcement mode
#define OP_UNIDIR 21       // set B, menu 0: back to floor entry
#define GRAB_PLAN 3        // set A, menu 1: save group
#define OP_CONTORNOS 22    // set A, menu 0: contours display
#define CAR_MARCA_CONTORNOS 175

// Both mode flags: 1 in floor entry, 0 in the reinforcement mode.
extern int16_t iniu_modoUnidir, iniu_modoEntrada;

// The constant tables of both sets (for tests and the rules).
const opcion_menu_t *iniu_menu_A(int m);
const opcion_menu_t *iniu_menu_B(int m);

void iniu_carga_menus_A(BOOL construir);
void iniu_carga_menus_B(BOOL construir);
void iniu_oculta_opciones(void);
void iniu_menus_obra_cargada(void);
void iniu_menus_sin_obra(void);
void iniu_menus_planta(struct planta_uni_t *planta);

// Floor-mode set-up; completo 1 at the program's start.
void iniu_inicia_unidir(BOOL completo);
void iniu_modo_unidir(BOOL solo_menus, uint16_t grupo);
// 0 when the reinforcement mode could not start (the floor mode stays).
int16_t iniu_modo_armados(uint16_t grupo);
// Kind 0 old job, 1 new job, 2 column entry of this job; 0 when refused.
int16_t iniu_pasa_a_pilares(int tipo, const char *nomObAntigua, const char *drive, BOOL tipoAntigua);
void iniu_vuelta_de_pilares(void);
// The entry of the column-entry mode iniu_pasa_a_pilares calls
// (ep_inicia_entpil2; tests put a recorder in its place, NULL puts it back).
typedef int (*iniu_entrada_pilares_t)(struct obra_t *obra, int argc, const char *const *argv, int (*finaliza)(int));
void iniu_pon_entrada_pilares(iniu_entrada_pilares_t entrada);

// Row operations of this module.
int iniu_op_armados_forjado(char tecla, int opcion, void *planta);
// The floor mode's row of the joist-floor reinforcement mode can be chosen.
BOOL iniu_armados_seleccionable(void);

// The automatic tests' way into and out of the reinforcement mode, as the
// user takes it: the floor mode's row OP_ARM_FORJ picked on planta, and set
// B's row OP_UNIDIR picked and its way back run.  A disabled row is an
// assertion and nothing is done; 1 when the mode was entered (left).
int16_t iniu_test_entra_armados(struct planta_uni_t *planta);
int16_t iniu_test_sale_armados(void);

// Tests: the first-load switch back to its start.
void iniu_reinicia(void);
