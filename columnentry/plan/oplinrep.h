// oplinrep.h - the setting-out lines option of the column-entry mode and
// the search of the line nearest to a point.
//
// A line (obra_t.lineaRepl[], job/obra.h) stands on a COTA_HORVER point of
// the job's point set: 'H' a horizontal line at its y, 'V' a vertical one
// at its x.  In a view of one group (the group view or the 3D view up to a
// group, odib.h) only the lines visible in that group are searched.  The
// first line at the smallest distance stays: a later one wins only when
// strictly nearer.
//
// The option (oplinrep_opcion, the environment's option protocol, 255 the
// cancel code) asks with the option box (title 429) for one of new
// horizontal line (424), new vertical line (425), edit (426), move (427)
// and delete (428), only the first two while the job has no line; the box
// cancelled ends the option.  A new line: a click gives its position (a
// line of that direction already within 5 pixels is refused with a warning
// beep), then its name (title 430, prompt 431, the default name padded to
// 25 characters; trailing blanks removed); cancelled, the new point goes
// again; accepted, the name with its trailing number incremented becomes
// the next default and the next click enters another line.  Edit, move and
// delete pick the line nearest to the click at any distance; edit runs the
// line's data dialog (807: item 2 the name, item 4 the groups it is seen
// in, items 3 and 4 hidden without groups; a click on item 4 opens the
// visible-groups dialog 4108 on a working copy of the line's flags, the
// foundation too, and shows the groups it took; the line takes the copy
// when 807 is accepted); move takes a new position of
// the line's direction; delete removes it and goes back to the box when no
// line is left.  The end button goes back to the box; the points no line
// uses any more are released by the job.
//
// Not built yet: the highlight of the line picked.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;

#define OPLINREP_DIALOGO 807

int oplinrep_opcion(char tecla, struct obra_t *obra);
// 1 accepted, 0 cancelled.
int oplinrep_dialogo(struct obra_t *obra, uint16_t linea);
// CIERTO with the nearest line (linea USHRT_MAX when none) and its distance
// (distancia may be NULL); lines beyond distancia_max are skipped unless it
// is 0.
BOOL oplinrep_linea_mas_proxima(const struct obra_t *obra, double x, double y, double distancia_max,
                                double *distancia, uint16_t *linea);
// The default name of the next line.
const char *oplinrep_nombre_defecto(void);
// Tests: a function the data dialog calls at each of its events (NULL
// none); the option back to its start.
void oplinrep_pon_observador(int16_t (*func)(struct dialogo_t *, struct evento_t *));
void oplinrep_reinicia(void);
