// chkpilar.h - the checks of the job's column lines before a calculation:
// the span heights (chkpilar_tramos_correctos, columnentry/pilares.h) and
// the continuity of every column line through the floors it crosses.
//
// A column line is continuous when its group range is one the job's
// groups allow (gpi < gpf <= numGrupos, its end groups of one floor each)
// and its storeys are the floors of that range (primeraPlanta and
// numPlantas as the groups give them): the calculation reads the line
// storey by storey from those numbers.  The lines are checked in the job's
// order; the first that is not is named in an error box with one button,
// ENTPIL2 #9880# with its two groups (the program goes on), and the check
// answers CIERTO.
//
// The calculation's own checks name this check and say no more of it than
// that it runs after the floors' column check; it is built as the least
// that holds a column line together, from the job's own data.  Not looked
// at here: the storeys' sections (the overlap step of the checks before
// calculation, which runs first, requires them), and whether a line that
// ends in a group and another that starts there at the same point should
// be one line.
#pragma once

#include "plat_base.h"

struct obra_t;

// CIERTO after its box when a column line is broken.
BOOL obra_comprueba_continuidad_pilares(const struct obra_t *obra);
