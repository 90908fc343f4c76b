// menucad.cpp - the main-programs submenu.
#define MODULO_FUENTE "menucad (HALVET)"
#include "menucad.h"

#include "halvet.h"

// Both forms share one resource dialog: each has its own buttons and names, joined in s_menus, and
// menucad_dialogo runs the chosen one through dlgm_ejecuta.
static const dlgm_boton_t s_principales[] = {
    {0, HALVET_BTOSALIR, 0, 0, 9, FALSO, -1},  {1, HALVET_BTOPRINC, 5, 1, 10, FALSO, 0},
    {2, HALVET_BTOPRINC, 6, 2, 11, CIERTO, 1}, {3, HALVET_BTOPRINC, 7, 3, 25, CIERTO, 2},
    {4, HALVET_BTOPRINC, 8, 4, 26, CIERTO, 3},
};
// Results start at 5, apart from the other form's; submenu_documentos maps them, so button 1 gives
// 6 and then program 14.
static const dlgm_boton_t s_documentos[] = {
    {0, HALVET_BTOSALIR, 0, 0, 9, FALSO, -1},   {1, HALVET_BTOPRINC, 10, 6, 31, FALSO, 0},
    {2, HALVET_BTOPRINC, 12, 7, 30, CIERTO, 1}, {3, HALVET_BTOPRINC, 11, 5, 29, CIERTO, 2},
    {4, HALVET_BTOPRINC, 14, 8, 34, CIERTO, 3},
};
static const int16_t s_nombres_principales[][2] = {{6, 46}, {7, 47}, {8, 48}, {9, 49}};
static const int16_t s_nombres_documentos[][2] = {{6, 50}, {7, 51}, {8, 52}, {9, 53}};

// The order matters: menucad_menu takes entry 0 for FALSO and 1 otherwise.
static const dlgm_menu_t s_menus[2] = {
    {MENUCAD_DIALOGO, "#23#", s_principales, 5, -1, NULL, 5, HALVET_INGENI, s_nombres_principales, 4},
    {MENUCAD_DIALOGO, "#33#", s_documentos, 5, -1, NULL, 5, HALVET_INGENI, s_nombres_documentos, 4},
};

const dlgm_menu_t *menucad_menu(BOOL documentos) { return &s_menus[documentos ? 1 : 0]; }

int16_t menucad_dialogo(BOOL documentos) { return dlgm_ejecuta(menucad_menu(documentos)); }
