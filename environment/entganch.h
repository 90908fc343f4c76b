// entganch.h - the hooks through which the receivers, the calculator and the
// undo stack reach the environment's screen.
//
// The status line, its keyboard-entry display and the undo settings dialog
// belong to the environment's screen, built above this layer.  The modules
// here call them only through this table, which the shell fills once at
// start-up (entg_registra; entpant.h fills the display and dialog slots).  An empty slot does the least that still
// works: nothing is drawn, the drawing limits are left as they are, and the
// settings dialog counts as cancelled.
//
// Record: entg_ganchos_t, a table of plain function pointers copied into
// module state; the caller keeps nothing.  entg_reinicia empties it.
#pragma once

#include <cstdint>
#include "plat_base.h"

typedef struct entg_ganchos_t {
    // Redraws the undo and redo buttons of the status line.
    void (*actualiza_undo_redo)(void);
    // Draws the calculator's display of the status line: the pending
    // operator, the number's text and the mark ('E', 'M' or a blank).
    void (*dibuja_display)(char operador, const char *numero, char marca);
    // Limits drawing to the keyboard-entry zone of the status line.
    void (*limita_a_display)(void);
    // Switches the drawing limits of the display layer off (FALSO) or back
    // on (CIERTO); returns the state they had.
    BOOL (*pon_limites_dibujo)(BOOL activos);
    // Runs the undo settings dialog on the two values; CIERTO when accepted.
    BOOL (*dialogo_undo)(BOOL *activado, uint16_t *num_acciones);
} entg_ganchos_t;

// --- the table ---
void entg_registra(const entg_ganchos_t *ganchos);   // copies the table
void entg_reinicia(void);                            // every slot empty
const entg_ganchos_t *entg_ganchos(void);            // never NULL
