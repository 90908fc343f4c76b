// copiapil.h - the copy of a column's data onto other columns, run by the
// copy operation of the column menu (oppilar.h) on picked columns.
//
// The first column picked opens the copy dialog (dgcoppil.h) on its
// reference: accepted, it becomes the source (its reference, angle, group
// range, start, each floor's piece and four coefficients and its base
// plate are kept as they are then) and every column is marked 1 when it
// already has the source's selected data, 2 otherwise; item 8 leaves
// without a source.  Each column picked while a source is held takes the
// selected data: the angle first; for the rest the job's calculation must
// be given up (dgcalc_confirma_y_borra), else the copy stops there; the
// range and start, then per floor the pieces (with the base plate: a
// concrete source leaves none), the fixity and the buckling coefficients.
// The second button opens the dialog again on the source (accepted: the
// marks again; item 8: the source dropped); without a source it ends.
//
// Pieces are compared with descpiez_iguales; base plates by whether the
// columns have one (the plate record has no comparison of its own yet).
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;

// A picked column: 2 an action was done, 1 the dialog cancelled (back to
// the option box), 0 nothing.
int copiapil_elegido(struct obra_t *obra, uint16_t pilar);
// The second button: 0 goes on, 1 ends.
int copiapil_boton_fin(struct obra_t *obra);
// The end: marks cleared, the source dropped.
void copiapil_termina(struct obra_t *obra);
// Whether a source is held (tests).
BOOL copiapil_hay_origen(void);
// One event of the copy operation, the column option's protocol (-1 the
// option ends, 0 go on, 1 back to the option box, 2 a column changed): a
// pick of a column (the first event only starts it), the end button to
// copiapil_boton_fin.
int copiapil_opcion(char tecla, struct obra_t *obra);
