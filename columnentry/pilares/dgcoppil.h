// dgcoppil.h - the copy-columns dialog (4180 of the mode's resource set):
// which data of a source column a copy takes.
//
// Items: 2 the angle, 3 the group range and start, 4 the pieces and base
// plate, 5 the fixity and 6 the buckling coefficients (check boxes; 4 to 6
// shown only while 3 is marked, and cleared with it), 7 a frame, 8 a
// button that ends the dialog with 2, 9 the source's reference.
#pragma once

#include "plat_base.h"

#define DGCOPPIL_DIALOGO 4180

// 1 accepted, 2 item 8, 0 cancelled; on 1 and 2 the five selections are
// written back.
int dgcoppil_dialogo(const char *ref, BOOL *s1, BOOL *m_sel_gpi, BOOL *sel_dimension, BOOL *sel_empotramiento,
                     BOOL *sel_pandeo);
