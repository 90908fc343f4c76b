// opborarm.h - the frame editor's delete-bar option (option 1): a click on
// a bar of a schedule wipes it from the screen and takes its group of equal
// bars out of the schedule and out of the frame.
//
// Record: the bar options' common record (opcomarm.h), made by opbora_Crear
// and freed with its receiver; barra_ant stays empty.  The schedule is not
// laid out again: the deleted bar's place stays empty until the next layout
// of the elevation.  Every deletion marks the frame for saving and
// recalculation; the option stays on until another one is chosen.
#pragma once

#include <cstdint>

#include "opcomarm.h"
#include "vplan.h"

struct rcpOpc;
struct dlg_portico_t;

// The option's selection receiver over the frame dialog's record.
struct rcpOpc *opbora_Crear(int16_t identificador, struct dlg_portico_t *dialogo);
// Deletes the captured bar (nothing without one); CIERTO when deleted.
BOOL opbora_BorraBarra(opcoma_datos_t *d, vplan_salida_t *salida);
