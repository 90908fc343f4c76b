// oplistad.h - the listings row of the floor mode: a box of the listing
// kinds that make sense for the job as it stands, the chosen one run, and
// the box again until it is cancelled.
//
// The box is built anew on each turn from small availability tests of the
// job (oplistad_*), in a fixed order, each row a text of the floor
// catalog UNIDIR (U) or of ENTPIL2 (E) and the code of the listing:
//     U 289   8  the job data (always)
//     U 308  11  the beam measurement (mvg.h): the job has stored frames
//     E 462  10  the column listings: the job is calculated with results and
//                has columns, shear walls or walls
//     E 1250 14  the wind forces per floor: the job has wind data
// Module state: s_opl_estado, 0 while the next call shows the box (the only
// state of the kinds listed here, which all end at once).
//
// Not built yet (their writers belong to the floor
// quantities, the beam reinforcement run, the slab mesh and joist-floor
// listings and the frame selection of the sheets, still to come): codes 1
// to 7, 12, 13 and 15 to 22 are neither offered nor dispatched.
#pragma once

#include "obra.h"

#define OPL_MAX_FILAS 22

typedef struct {
    int16_t numFilas;
    int16_t codigo[OPL_MAX_FILAS];
    char texto[OPL_MAX_FILAS][100];
} opl_filas_t;

// The menu handler (event, menu row or -1 when the user leaves, floor):
// -1 when the option ends, 0 to be called again.
int opl_operacion_listados(char tecla, int fila, void *planta);
// The box for the job: the code of the chosen row, -1 when cancelled.
int opl_elige_listado(void *planta);
void opl_fin_operacion(void);

// The rows the box offers for a job, in order.
void opl_filas_listados(obra_t *obra, opl_filas_t *filas);
// Runs the listing of a code (then the box is offered again).
void opl_ejecuta_listado(int codigo, obra_t *obra);

// The availability tests.
BOOL oplistad_hay_listados_pilares(obra_t *obra);
BOOL oplistad_hay_viento(const obra_t *obra);
