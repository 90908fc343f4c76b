// plat_ayuda.h - the system's help viewer, headless.
//
// A program asks the viewer to open a help file (a suite path) at a context
// number.  There is no viewer on Linux: the request is recorded for tests
// and the answer is success when the file exists, failure otherwise.
#pragma once

#include "plat_base.h"
#include "plat_ventana.h"

typedef struct {
    char fichero[VELK_MAX_PATH];   // the path as asked
    int32_t contexto;
    plat_hwnd_t propietario;
} plat_ayuda_peticion_t;

// Records the request; CIERTO when the help file exists.
BOOL plat_ayuda_abre(plat_hwnd_t propietario, const char *fichero, int32_t contexto);
int plat_ayuda_num_peticiones(void);
const plat_ayuda_peticion_t *plat_ayuda_peticion(int i);   // NULL outside
void plat_ayuda_reinicia(void);
