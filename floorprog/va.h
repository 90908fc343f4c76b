// va.h - the current beam option of the floor mode's first menu (row 6):
// the beam type dialog on the section that the beam entry gives new beams,
// or that section copied from a beam picked on the plan; then back to the
// beam option the user was using.  Also the return row that the beam
// options leave here, and the line builder of the beam information panel.
//
// State: s_ultima_opcion_viga, the row (menu 0) of the last beam option the
// user ran, -1 at start; the pick flag, on from a dialog ended through its
// "from the plan" button until the next accept or cancel key or the end of
// the option.
//
// Departures: the floor model's minimum beam dimensions are read where they
// are used, so nothing is recomputed after the dialog; the beams whose
// flanges follow the job's lowered-block width are not rebuilt here when
// that width changes (the job's beam options are not edited here yet).
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_base.h"

#define NUM_LINEAS_INFO_MAX 15
#define TAM_MAX_LINEA_INFO 40

// Menu handler of row 6: -1 the option ends, 1 another row took over, 0
// while it waits for a pick.
int va_opcion_viga_actual(char tecla, int opcion, void *planta);
// The beam type dialog on the current beam (with "from the plan"); its result.
int16_t va_edita_viga_actual(void);
void va_ultima_opcion_viga(int16_t fila);
int16_t va_fila_ultima_opcion_viga(void);
BOOL va_eligiendo_viga(void);
void va_reinicia(void);
// One panel line of width w into buf (TAM_MAX_LINEA_INFO bytes): the left
// text, the right one aligned to the width, and a blank; a line that would
// not fit is cut.
void va_linea_info(const char *izq, const char *der, char *buf, int w);
