// listchor.h - the wind forces per floor: a table of the floors from the
// top one down with the force of the wind in x and in y on each (in the
// user's force unit, three decimals), written into a listing or shown on
// its own in the scrolling text box with its print button.  The wind
// dialogs' preview button runs the listing on their working copies of the
// wind record and the floors (registered at start-up).
//
// A direction the record does not activate lists 0.  A code whose pressure
// is not worked out yet (cargvnt.h) lists "Opción no disponible en esta
// versión" in place of the table; on its own that is the box, no listing.
#pragma once

#include "obra.h"
#include "velklist.h"

// The table into an open listing (its page header and footer first);
// FALSO when the code is not available.
BOOL listchor_tabla_viento(const obra_t *obra, const viento_t *viento, const planta_t *datos, listado_t *listado);
// The listing on its own: LISTADO.TMP in the job's temporary folder, shown
// and deleted.
void listchor_listado_viento(const obra_t *obra, const viento_t *viento, const planta_t *datos);
