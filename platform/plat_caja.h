// plat_caja.h - message boxes, beeps and the cursor, headless.
//
// The programs of the suite ask the user through system message boxes.  On
// a visible screen (plat_sistema.h) a box with no test answer queued is a
// window there, answered by the person; headless a box is answered from a
// queue that tests fill; when the queue is empty the
// answer is the box's first button (OK, Yes, Abort), which is what a user
// pressing Enter on the original system got.  Every box shown is kept in a
// record (text, caption, buttons, icon, answer) that tests read, and written
// to standard error so that an unattended run leaves a trace.  Beeps and
// cursor steps are recorded, never sounded or shown.
#pragma once

#include "plat_base.h"

enum {                          // buttons
    PLAT_MB_OK = 0,
    PLAT_MB_SINO = 1,
    PLAT_MB_ANULAR_REINTENTAR_OMITIR = 2
};
enum {                          // icons
    PLAT_MB_SIN_ICONO = 0,
    PLAT_MB_ERROR = 1,
    PLAT_MB_PREGUNTA = 2,
    PLAT_MB_EXCLAMACION = 3,
    PLAT_MB_INFORMACION = 4
};
enum {                          // answers
    PLAT_ID_OK = 1,
    PLAT_ID_ANULAR = 3,
    PLAT_ID_REINTENTAR = 4,
    PLAT_ID_OMITIR = 5,
    PLAT_ID_SI = 6,
    PLAT_ID_NO = 7
};
enum {                          // beeps (the system sounds)
    PLAT_PITIDO_SIMPLE = 0,
    PLAT_PITIDO_ERROR = 1,
    PLAT_PITIDO_PREGUNTA = 2,
    PLAT_PITIDO_EXCLAMACION = 3,
    PLAT_PITIDO_INFORMACION = 4
};

// Shows a task-modal box (text and caption in the ANSI code page; caption NULL
// is the system's default caption) and returns the answer.
int plat_caja_mensaje(const char *texto, const char *titulo, int botones, int icono);

void plat_pitido(int tipo);
void plat_muestra_cursor(BOOL mostrar);

// --- for tests ---
typedef struct {
    char texto[4096];
    char titulo[256];
    int botones, icono, respuesta;
} plat_caja_registro_t;

void plat_caja_encola_respuesta(int respuesta);    // answers, first in first out
void plat_caja_vacia_cola(void);
int plat_caja_num_mostradas(void);                 // boxes shown since the last reset
const plat_caja_registro_t *plat_caja_mostrada(int i);
int plat_num_pitidos(void);
int plat_ultimo_pitido(void);                      // -1 when none
int plat_contador_cursor(void);                    // net show-cursor steps
void plat_caja_reinicia(void);                     // clears queue, record, beeps
