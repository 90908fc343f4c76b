// ligulos.h - the equalization-line operation of the floor mode (menu row
// 27 of the first menu): the lines shown in each state and how they are
// drawn, the menu handler with its states, the hand-over to slab
// reinforcement, the view of all lines and the deletion of the lines that
// lie outside two-way slabs.
//
// States (opc_lineas_igualacion_t.estado, liglodlg.h):
//   0   idle: the next event opens the options dialog
//   1-7 editing: enter, delete, move an end, band widths, shift inside the
//       band, translate, lengthen
//   8   lines through columns
//   9   hand-over to slab reinforcement
//   10  view all lines (until a pointer button in the drawing zone)
//   11  delete the lines that cross no two-way panel
//   12  back to the dialog at the next event
// Every line of this operation is drawn in exclusive-or: drawing a set
// twice erases it.  The set shown is the one of the current state: none in
// 0 and 12, every line in 10, the lines of the selected position
// otherwise (in 8 the upper ones when some column comes from a lower
// group, the lower ones when some column starts in this one); the floor
// drawing draws it again through ligulos_estado_dibujo and
// ligulos_dibuja_lineas.
//
// Module state: the line highlighted for deletion (it points into the
// floor's array) and the pending prompt, written into the message line at
// the next event of an editing state.
//
// Departures, each a fault mended:
//   - the hand-over followed the writing of the meshes whatever happened to
//     it; here it follows only when both files were written and put in
//     place and every group was saved on the way, and a group that cannot
//     be saved is named in the message (the meshes file is then not left
//     half written);
//   - a line whose position is outside 0..3 (a damaged floor file) is left
//     out of the drawing with one report for the run, not one assertion a
//     redraw;
//   - the record of the current group is taken again from the shell after
//     the groups were walked, instead of relying on the caller's.
//   - the whole calculation writes the same two files (no writer of them
//     stood on its road, so the slab steps after the solver found no mesh
//     list); since nothing else numbers the meshes, they are numbered as
//     the slab model forms them, on across the groups as the slab steps
//     name their bar files, for that writing only (the floors go to the
//     calculation as they were); once a calculation with its slabs is
//     back, the floors take those numbers for good, so that each panel
//     opens its own mesh's bars, with their calculation marks as they were.
// The editing states are ligulose.h's, the lines through columns
// dlgigual.h's.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct planta_uni_t;
struct panyo_t;
struct linea_igualacion_t;
struct punto_t;
struct opc_lineas_igualacion_t;

// The menu row handler: tecla the event's key character ('1' first
// button, '2' second), fila the row or -1 when abandoned; -1 ends.
int ligulos_operacion(char tecla, int fila, void *planta);

BOOL ligulos_linea_visible(int32_t posicion, int32_t tipo, uint32_t estado, struct planta_uni_t *planta);
// modo 0 in the current drawing mode, 1 in exclusive-or, 2 the highlight;
// p and q (both or neither) replace the line's ends.
void ligulos_dibuja_linea(const struct linea_igualacion_t *linea, const struct punto_t *p, const struct punto_t *q,
                          int modo);
void ligulos_ilumina_linea(const struct linea_igualacion_t *linea);
void ligulos_dibuja_lineas(int16_t tipo, int16_t estado, struct planta_uni_t *planta);
// The state and selected position for the floor drawing.
int16_t ligulos_estado_dibujo(int16_t *tipo);
// Toggles the set of lines of the options' current state.
void ligulos_muestra_lineas_estado(const struct opc_lineas_igualacion_t *opciones, struct planta_uni_t *planta);
// The prompt is written at the next event of an editing state.
void ligulos_pide_indicacion(void);
BOOL ligulos_indicacion_pendiente(void);
BOOL ligulos_toma_indicacion(void);   // whether it was pending; it is no more
// The lines of the current state drawn with the floor plan (the plan's
// drawing slots).
void ligulos_registra_capa(void);
// Common end of the editing states.
void ligulos_fin_operacion(struct panyo_t **panyo, struct opc_lineas_igualacion_t *opciones,
                           struct planta_uni_t *planta);

// State 9: both files for every group, then the hand-over; the greatest
// group result (0 nothing to reinforce, 1 meshes, 2 slabs), or -1 when a
// file could not be written or a group could not be saved.  *planta is the
// current floor before and after.
int ligulos_escribe_mallas(struct planta_uni_t **planta);
// The same files for a whole calculation, which the slab steps after the
// solver read: every mesh of every group to be reinforced and checked, its
// laws built anew (the re-reinforcement flag 0), the meshes numbered as the
// slab model forms them, from 1 on across the groups in group order (the
// number a mesh's bar file carries); the floors are left as they were.
int ligulos_escribe_mallas_calculo(struct planta_uni_t **planta);
// Back from a calculation with its slabs: every floor's meshes take the
// numbers the calculation's list gave them (the job's bar files' numbers)
// and its slabs the numbers the slab steps gave them over the job (mesh by
// mesh, each mesh's solid and waffle panels in floor order, then its drop
// panels: the slab's number in the punching file), each floor whose
// numbers changed saved at once, its panels' marks as they were.  FALSO when a group could not be saved or the job's meshes
// pass 255 (named in a box); *planta is the current floor before and after.
BOOL ligulos_numera_mallas_calculadas(struct planta_uni_t **planta);
// The line highlighted for deletion (NULL none).
const struct linea_igualacion_t *ligulos_linea_iluminada(void);
void ligulos_ilumina_para_borrar(struct linea_igualacion_t *linea);
