// p_dibuja.h - the door to the drawing of frames: one frame drawn on the
// current output channel, or every drawn frame of a floor group written to
// a plot file of its own.  The elevation itself is dibport.h.
//
// A group's frames that equal an earlier one (ind_porticos_agrupados, see
// p_grupo.h) are not drawn again: the frame that stands for them carries
// their names.  Plot names are "N" + the plan number (2 digits), the group
// (2 digits) and the frame number (3 digits).
//
// Departures:
//   - the plot-name callback filled a path buffer of a size it was not
//     told; here it returns a new string of any length.
#pragma once

#include <cstdint>

#include "array.h"
#include "p_portico.h"
#include "plat_base.h"
#include "vplan.h"

struct obra_t;
struct portico;

// The path of the plot file named nombre_plano of the job, a new string
// (cad_libera) of any length; NULL or empty: the frame is not written.
typedef char *(*port_ruta_plano_t)(const char *dir_base, const char *nombre_obra, const char *nombre_plano,
                                   const struct obra_t *obra);

// Draws the frame's elevation whole on the current output channel, its
// layers defined anew; appends the frame's warnings and the drawing's
// messages to errores (elem_CADENA, may be NULL).
void port_dibuja_portico(const struct obra_t *obra, struct portico *portico, opc_portico_t *opc, uint16_t grupo,
                         uint16_t num_portico, array_t *errores);

// Writes one plot file a drawn frame of the group, read from the open frame
// file.  Without ruta_plano the job must be NULL and the path is the
// suite's plot path of dir_base and nombre_obra.
void port_dibuja_porticos_grupo(const char *dir_base, const char *nombre_obra, const struct obra_t *obra,
                                uint16_t grupo, uint16_t num_plano, opc_portico_t *opc,
                                const array_t *ind_porticos_agrupados, array_t *errores,
                                port_ruta_plano_t ruta_plano);

// The plot name of a frame: "N%02d%02d%03d" of plan, group and frame.
void port_nombre_plano(uint16_t num_plano, uint16_t grupo, uint16_t num_portico, char *nombre, size_t tam);
