// va.h - the current beam option of the floor mode's first menu (row 6):
// the beam type dialog on the section that the beam entry gives new beams,
// or that section copied from a beam picked on the plan; then back to the
// beam option the user was using.  Also the return row that the beam
// options leave here, and the beam information option of row 13: a panel
// of at most 14 lines shorter than 40 characters beside a picked beam.
//
// State: s_ultima_opcion_viga, the row (menu 0) of the last beam option the
// user ran, -1 at start; the pick flag, on from a dialog ended through its
// "from the plan" button until the next accept or cancel key or the end of
// the option.
//
// Panel state: the beam shown and its number; the lines live in module
// buffers of TAM_MAX_LINEA_INFO characters and one shared empty line.
//
// Departures: catalog texts of the panel are labels, the
// values are formatted by the program, and a text used as a format
// (the prestressed family, the deflection line) is used so only when its
// conversions are the ones expected, else shown as it stands; the floor model's minimum beam dimensions are read where they
// are used, so nothing is recomputed after the dialog.
// When the beam type dialog's lattice options change the job's lowered-block
// width, the beams of every group whose flanges follow it are rebuilt
// (ope_rehace_vigas_con_alas, on the current floor; nothing when no group is
// current) and the option goes on with the floor current afterwards, not the
// one it was handed.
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

// ---- the beam information option (row 13)
struct planta_uni_t;
struct viga_t;
int va_opcion_informacion_viga(char tecla, int opcion, void *planta);
// Highlights the beam numbered numero (its place in the floor's beam list)
// and shows its panel beside it; a wall beam shows its wall read-only.
void va_info_viga(struct viga_t *vi, int numero, uint16_t grupo, struct planta_uni_t *planta);
// The panel lines of the beam (module buffers, ending in NULL); their count.
int va_lineas_info(struct viga_t *vi, int numero, struct planta_uni_t *planta, const char ***lineas);
struct viga_t *va_viga_informacion(void);   // the beam shown, NULL none
