// halvet.h - HALVET, the suite's menu: start, the menu loop and its files.
//
// Three dialogs of image buttons (menuprin, menucad, menuele) from which
// the user picks one of the suite's programs; the choice is handed over to
// the launcher (spwmenu), which runs it and then the menu again.  The menu
// remembers across runs, in its own files on the drive:
//     /usr/VELK/MENU.INI      "%hu\t": the submenu to reopen (0 the main
//                             menu, 1 the main programs, 2 the elements, 3
//                             the documents); written before each hand-over,
//                             deleted when the user leaves the main menu
//     /usr/VELK/WIN_NT.CFG    "%hu\t": 1 on the NT systems, written at start
//     \usr\VELK\PRESENTA.CFG  "1\t;Mensaje de presentacion leido": the
//                             start-up notice has been shown
// Each is written through a temporary file of its folder renamed over it; a
// missing or empty file reads as its default.
//
// Departures:
//   - a MENU.INI value of 4 or more failed a check; here a value outside 0
//     to 3, or one that is no number, opens the main menu and leaves one
//     line in the error list naming the file and its value;
//   - the files were written in place, so a stop in the middle left a
//     truncated file; here each is replaced whole.
#pragma once

#include <cstdint>
#include <ctime>

#include "plat_base.h"
#include "velkconf.h"

#define HALVET_CATALOGO "/usr/VELK/HALVET"
#define HALVET_RECURSOS "/usr/VELK/HALVET"
#define HALVET_MENU_INI "/usr/VELK/MENU.INI"
#define HALVET_WIN_NT "/usr/VELK/WIN_NT.CFG"
#define HALVET_PRESENTA "\\usr\\VELK\\PRESENTA.CFG"
#define HALVET_PRESENTA_TXT "\\usr\\velk\\temporal\\presenta.txt"
#define HALVET_BTOPRINC "/usr/VELK/BTOPRINC.MMN"
#define HALVET_BTOSALIR "/usr/VELK/BTOSALIR.MMN"
#define HALVET_INGENI "/usr/VELK/INGENI.MMN"
#define HALVET_INGPORT "/usr/VELK/INGPORT.MMN"
#define HALVET_BTOELEME "/usr/VELK/BTOELEME.MMN"

/* ---------------------------------------------------------------- the program */

// The main function, from the environment's program entry; always 0.
int halvet_principal(int argc, char **argv);
// The international settings' check: accepts them (1).
int16_t halvet_comprueba_internac(internacional_t *internac);

/* ---------------------------------------------------------------- files */

// MENU.INI's submenu: 0 when the file is missing or empty; a value outside
// 0 to 3, or no number, gives 0 and a line in the error list.
uint16_t halvet_lee_menu_ini(void);
void halvet_graba_menu_ini(uint16_t menu_activo);
void halvet_graba_win_nt(void);
// The start-up notice, once: shown and PRESENTA.CFG written when it is missing.
void halvet_presentacion(void);

/* ---------------------------------------------------------------- the clock */

// The calendar clock the menu reads at the start of its loop (the C
// library's time); a test may put one that fails (NULL: the library's).
typedef time_t (*halvet_reloj_t)(time_t *t);
void halvet_pon_reloj(halvet_reloj_t reloj);
