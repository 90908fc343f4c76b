// csmmenu.h - the annotation menu: one submenu a kind (dimensions, lines,
// texts, details, arcs), each with the kind's five operations (new, move,
// edit, assign, erase).
//
// The environment builds the menu once (csm_crea_menu) and runs it as an
// interactive command on the floor group's record ("struct cosmetica_t *").
// The menu's question goes to the environment's defaults entry (the
// annotation dialog), which answers the kind to open; the kind's submenu
// then starts the operation of the default style at once, and when that
// operation ends the submenu ends and the dialog comes back; cancelling
// the dialog ends the menu.  The receiver identifiers inside a kind
// submenu are 0 new, 1 move, 2 edit, 3 assign, 4 erase.
#pragma once

#include "anotac.h"
#include "rcpopc.h"

// A kind submenu around its new operation.
rcpOpc *csm_submenu_tipo(rcpOpc *opcion_nueva, double tam, csm_dlg_pluma_t edita_arco, csm_dlg_cota_t edita_cota,
                         csm_dlg_detalle_t edita_detalle, csm_dlg_pluma_t edita_linea, csm_dlg_texto_t edita_texto);
