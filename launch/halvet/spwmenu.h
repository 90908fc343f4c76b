// spwmenu.h - the menu's hand-over to the launcher.
//
// The menu never starts a program: it names the chosen program (with its
// options) as P of the launcher's hand-over file, itself as R and the launch
// token as F, and ends; the launcher runs the program and then the menu
// again.  At its start the menu writes the default hand-over (P and R "?",
// F the second launch word), so that leaving the menu ends the launcher.
// The hand-over is written only when the launcher started the menu (the
// launch token as the first argument).
//
// The program list (index, program with its options, folder made current):
//     0 HALVET  1 TRABEX (BRALDEN)  2 GRUNDEL (BRALDEN)  3 KRAVEN  4 BOLTRA
//     5 STELMO  6 FARSEL  7 \RONDAK.BAT  8 DELVIN  9 LOMBEX (WIN/VORLIN)
//     10 TRANDEL (WIN/TRANDEL)  11 ZEMBRA (WIN/ZEMBRA)  12 MELDRA /G,
//     13 /E, 14 /A, 16 /S (MELDRA)  15 TORVIK
//
// Departures:
//   - a program "that does not exist" was a test of the file as named, and
//     the suite's names end in ".EXE" where this system's programs have no
//     extension; here the test is the launcher's own lookup, so that the menu
//     offers exactly what the launcher can start;
//   - the hand-over was written before the program's folder was made
//     current, which then had to succeed; here the folder comes first, and a
//     folder that cannot be made current shows "#1109#" with its name and
//     writes nothing;
//   - started without the launch token a choice wrote nothing and ended the
//     menu, losing the user's choice without a word; here it shows the
//     warning again and the submenu stays;
//   - MENU.INI was written before the program was looked up; here it is
//     written once the hand-over is sure, so a refused choice leaves none.
#pragma once

#include "plat_base.h"

#define SPWM_NUM_PROGRAMAS 17
#define SPWM_MENU "\\usr\\VELK\\WIN32\\HALVET.EXE"
#define SPWM_AVISO "ATENCION EL HALVET NO SE ESTA UTILIZANDO CON BRALDEN"

typedef struct {
    const char *programa;   // suite path with its options
    const char *carpeta;    // made current before the hand-over, NULL none
} spwm_programa_t;

const spwm_programa_t *spwm_programa(int16_t indice);   // NULL past the list

// The start-up hand-over: programa.cfg read (not renamed); with the launch
// token the default hand-over, without it the warning.
void halvet_inicio_spawner(int argc, char **argv);
BOOL spwm_lanzado(void);   // the launcher started the menu

// Hands program `indice` over with menu_activo, the submenu the menu will
// reopen, written to MENU.INI first: CIERTO when the menu must end now;
// FALSO (the submenu stays) when the program is not on the drive, its folder
// cannot be made current, or the launcher did not start the menu.
BOOL halvet_lanza(int16_t indice, uint16_t menu_activo);
