// menuele.cpp - the elements submenu.
#define MODULO_FUENTE "menuele (HALVET)"
#include "menuele.h"

#include "halvet.h"

// Describes the elements submenu as a constant table that dlgm_ejecuta runs; submenu_elementos
// uses the result as an index, so results must match its list.
static const dlgm_boton_t s_botones[] = {
    {0, HALVET_BTOSALIR, 0, 0, 9, FALSO, -1},  {1, HALVET_BTOELEME, 2, 1, 15, FALSO, -1},
    {2, HALVET_BTOELEME, 4, 2, 16, FALSO, -1}, {3, HALVET_BTOELEME, 3, 3, 17, FALSO, -1},
    {4, HALVET_BTOELEME, 1, 4, 18, FALSO, -1}, {5, HALVET_BTOELEME, 0, 5, 19, FALSO, -1},
    {6, HALVET_BTOELEME, 5, 6, 32, FALSO, -1},
};

// The count 7 must follow the button table.
static const dlgm_menu_t s_menu = {MENUELE_DIALOGO, NULL, s_botones, 7, -1, NULL, -1, NULL, NULL, 0};

const dlgm_menu_t *menuele_menu(void) { return &s_menu; }

int16_t menuele_dialogo(void) { return dlgm_ejecuta(&s_menu); }
