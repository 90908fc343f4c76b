// dlgcapa.h - the layer dialog: the layers of one plan kind renamed and
// recoloured on a working copy of the kind's table (velkcapa.h).
//
// Dialog 130 of ENTORNO: item 1 the groups, item 2 the components of the
// current group (component, layer name edited, colour 1..250 edited),
// item 3 the table's description, item 4 the kind's defaults ("#1726#").
// A new name that another component of the group already has takes the
// colour of the last of them; a new colour goes to every component of the
// group with the same layer name.  Accepting checks every name (trailing
// blanks removed in place): empty "#836#", a character outside letters,
// digits, '$', '-', '_', the blank and the OEM Spanish letters "#837#";
// the dialog stays open on the first.
//
// Departures on purpose:
// - A layer name may hold only letters, digits, '$', '-' and '_': the
//   installation's default layer names ("Pilares circulares", "Títulos")
//   hold blanks and accented letters, so a fresh installation's dialog
//   could never be accepted; blanks and the OEM Spanish letters are taken
//   too, and the DXF writer turns what a DXF layer name cannot hold into '_'.
// - A second layer dialog while one runs was an assertion after which the
//   module's dialog was replaced: it is refused (0, the first dialog and
//   the caller's table untouched), no second dialog is built.
// - A table without groups, or a missing dialog record, was an assertion:
//   the dialog is not run and 0 is returned.
#pragma once

#include <cstdint>

#include "velkcapa.h"

enum {
    DLGCAPA_DIALOGO = 130,
    DLGCAPA_GRUPOS = 1,
    DLGCAPA_COMPONENTES = 2,
    DLGCAPA_DESCRIPCION = 3,
    DLGCAPA_DEFECTO = 4,
};

// 1 accepted (capas holds the edited table), 0 otherwise (capas untouched).
int16_t dlgcapa_dialogo_capas(int16_t tipo, capas_t *capas);

// A cell typed in item 2 at line lin of the current group (col 1 the name,
// col 2 the colour as text); what the list's change callback does.
void dlgcapa_cambia_celda(int16_t lin, int16_t col, const char *texto);
// The running dialog's working copy and current group (NULL / -1 when none).
const capas_t *dlgcapa_capas_trabajo(void);
int32_t dlgcapa_grupo_actual(void);
