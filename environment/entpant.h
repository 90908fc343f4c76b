// entpant.h - the environment's screen pieces that the calculator and the
// undo stack reach through the hook table (entganch.h).
//
// entp_registra_ganchos fills the slots these pieces provide, keeping the
// others (the status line's undo and redo buttons are the shell's):
//   dibuja_display      the calculator's display in the keyboard-entry zone
//                       of the status line: the pending operator, the
//                       number and the mark, in the colours "fgdispteclado"
//                       and "bgdispteclado" (reverse on two-colour displays)
//   limita_a_display    drawing limited to that zone
//   pon_limites_dibujo  the display layer's drawing limits off and back on
//   dialogo_undo        the undo settings dialog (dlgundo.h)
// The shell calls it once at start-up, after its own entg_registra.
#pragma once

#include "plat_base.h"

void entp_registra_ganchos(void);

void entp_dibuja_display(char operador, const char *numero, char marca);
void entp_limita_a_display(void);
BOOL entp_pon_limites_dibujo(BOOL activos);
