// dgmatpl.h - the concretes of a job floor by floor.
//
// Dialog 4115 of the column-entry resources lists the floors from the top
// down beside the job's elevation (item 2), one concrete a row: items 7 to
// 20 the floor numbers, 21 to 34 the row buttons, 14 rows a page with the
// scroll bar 3 beyond 14 floors.  A row shows its concrete's name, or
// "Idem" when it is the row's above on the screen.  A click drops the
// concretes (pop-up 5) in the row's place; the choice replaces the row and
// the rows below that held the row's concrete, up to the first that did
// not.  The focused row's floor is drawn in colour 4 on the elevation, the
// others in 7.  pilares edits horm_pilares_y_pantallas, otherwise
// horm_adicional (the walls' concrete; title 1714).
//
// Module state: m_indices (one concrete a floor, the top floor first) and
// m_textos (the catalogue's names, not owned), from entry to return; the
// job changes only on acceptance.  Rows and pages follow the job's number
// of floors, with no fixed-size buffer.
#pragma once

#include <cstdint>
#include "dialogos.h"

struct obra_t;

#define DGMATPL_DIALOGO 4115
#define DGMATPL_FILAS 14

// 1 accepted (every floor's concrete written), 0 cancelled.
int16_t dgmatpl_materiales_plantas(struct obra_t *obra, BOOL pilares);

// --- tests ---
void dgmatpl_pon_observador(dlg_func_t func);
// The row texts as shown (floor number, concrete text) while the dialog runs.
int dgmatpl_num_filas_visibles(void);
const char *dgmatpl_texto_fila(int fila);
const char *dgmatpl_numero_fila(int fila);
