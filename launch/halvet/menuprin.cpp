// menuprin.cpp - the main menu.
#define MODULO_FUENTE "menuprin (HALVET)"
#include "menuprin.h"

#include "halvet.h"

// Describes the main menu as a constant table for dlgm_ejecuta; bucle_menu switches on the
// results, so both must change together.
static const dlgm_boton_t s_botones[] = {
    {0, HALVET_BTOSALIR, 0, 0, 2, FALSO, -1},  {2, HALVET_BTOPRINC, 1, 1, 3, FALSO, -1},
    {3, HALVET_BTOPRINC, 0, 2, 4, CIERTO, -1}, {4, HALVET_BTOPRINC, 4, 3, 5, CIERTO, -1},
    {5, HALVET_BTOPRINC, 9, 4, 27, CIERTO, -1}, {6, HALVET_BTOPRINC, 13, 5, 35, CIERTO, -1},
};

// Item 1 is the cover, hence its absence from the buttons.
static const dlgm_menu_t s_menu = {MENUPRIN_DIALOGO, NULL, s_botones, 6, 1, HALVET_INGPORT, -1, NULL, NULL, 0};

const dlgm_menu_t *menuprin_menu(void) { return &s_menu; }

int16_t menuprin_dialogo(void) { return dlgm_ejecuta(&s_menu); }
