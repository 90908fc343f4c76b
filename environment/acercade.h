// acercade.h - the about box, the pointer help and the crack-width limit.
//
// About box: the program's text, text 1724 of the environment catalog and
// the short version in colour; with an action, an option button that runs
// it and shows the box again.  In a test run (VELKTEST set) no box is shown:
// the action runs once.
//
// Pointer help: a hint that opens when the pointer has rested TIEMPO seconds
// (hlp_Retardo: at least 1, and 1 when it is not a number) on the same menu
// entry or status-line element, once; F1 (key code 59) asks for it at once,
// Escape closes it.  A help element is a menu entry (by its message number,
// text from the current catalog) or a status-line element (text from the
// environment catalog, table in acercade.cpp); the undo and redo elements
// add the name of the step concerned.
//
// Crack-width limit: dialog 608 of the environment's resources edits the
// switch and the limit (0.01 to 0.6); an invalid limit keeps the previous.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define AYU_NINGUNO 0xFFFF
#define AYU_TECLA_F1 59
#define AYU_TECLA_ESCAPE 27
#define DLG_FISURA 608

typedef void (*inf_accion_t)(void);

void inf_AcercaDe(const char *programa, inf_accion_t accion);

void ayu_AyudaPuntero(int tecla);
// The element under the pointer (AYU_NINGUNO none): a menu entry's message
// number (*en_menu CIERTO) or a status-line element; *extra the text of the
// step of undo or redo (NULL otherwise), *linea the menu line (-1 none).
uint16_t ayu_ElementoBajoPuntero(const char **extra, int *linea, BOOL *en_menu);
uint16_t ayu_texto_elemento(uint16_t elemento);   // the catalog number, 0 when none
void ayu_reinicia(void);

int16_t dgfisura_LimiteFisuracion(int16_t *haceFisura, double *limFisuracion);
// The event function the crack-width dialog runs with (tests; NULL none).
void dgfisura_pon_observador(int16_t (*func)(struct dialogo_t *, struct evento_t *));
