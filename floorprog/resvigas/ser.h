// ser.h - the beam series row of the floor mode: dialog 246 lists the
// job's normal-beam series (index, bottom, top and stirrup steels, pen,
// description), and its buttons act on the current floor:
//
//   item  state  action
//   2     1      the chosen series to every beam that takes one
//   3     2      the chosen series to beams picked (or typed by number)
//   4     3, 4   every beam in its series' pen (drawn: 4)
//   5     5, 6   the beams of the chosen series highlighted
//   6     7, 8   the beams whose series has another top-bar steel than series 0
//
// Beams of kinds 6, 7, 26, 27 and 28 take no series.  The displays are
// exclusive-or drawings: the end button removes one and the dialog comes
// back; leaving the row removes it and keeps its state, so the row shows it
// again at the next use.  After a full redraw of the floor the display
// shown (pens or highlights) is drawn again at the next event.  Foundation beams (kind 8) take their pen
// and steels from the job's single foundation-beam series.
//
// Departures, faults mended:
//   - a job with more than 51 normal-beam series (a damaged or foreign
//     results record) is reported and only 51 entries of the abbreviation
//     table are filled, where the table of the beam labels was overrun;
//   - a beam whose series index lies beyond its list (a foundation beam
//     beyond the single foundation series, any beam beyond the normal list)
//     is shown with the last series of its list; nothing reads past it;
//   - a display wiped by a full redraw of the floor and then left or ended
//     before the next event is not drawn by the removal, where the pens
//     were left on the plan (the highlights of items 5 and 6 as well as the
//     pens: only the pens' state was told of the redraw); removing the
//     chosen series' display ends its information message.
#pragma once

#include <cstdint>

#include <cstddef>

#include "obra.h"
#include "plat_base.h"

struct planta_uni_t;
struct viga_t;

#define SER_DIALOGO 246
#define SER_MAX_SERIES 51

int ser_opcion_series(char tecla, int numop, void *planta);
int16_t ser_dialogo_series(void);
// The floor drawing's call after a full redraw: the pens shown again at the
// next event.
void ser_redibujado(void);

BOOL ser_viga_con_serie(const struct viga_t *vi);
// The chosen series to every beam of the floor that takes one (state 1).
void ser_da_serie_a_todas(struct planta_uni_t *planta);
// The series record a beam is shown with (its kind's list, within it).
const serie_vigas_t *ser_serie_de_viga(const struct viga_t *vi);
// The cell of the dialog's list: series `fila`, column `columna`.
const char *ser_celda(int fila, int columna, char *buffer, size_t tam);

// The beam labels' abbreviation table: entry 0 NULL, 1..n-1 new empty
// texts (n the series, at most 51); freed by ser_libera_abreviaturas.
void ser_crea_abreviaturas(char **txtAbrev);
void ser_libera_abreviaturas(char **txtAbrev);

int16_t ser_estado(void);
uint8_t ser_serie_elegida(void);
void ser_pon_serie_elegida(uint8_t serie);
void ser_reinicia(void);   // module state back at its start (tests)
