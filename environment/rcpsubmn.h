// rcpsubmn.h - the submenu receiver: one of several sub-receivers at a time.
//
// A family of related commands (a line, an arc, a text of an annotation) is
// offered as one command with a second-level choice.  The submenu holds
// named sub-receivers of any kind; when it starts, and every time the
// running one ends, it asks OnMostrarMenu which to run next (the callback
// may show a menu or choose by itself).  Every later event goes to the
// running sub-receiver.  When OnMostrarMenu declines, the submenu ends.
//
// Record: struct ReceptorSubmenu_t, private, wrapped in the receiver's
// datosOpcion as a dgen_t of type "struct ReceptorSubmenu_t *", freed with
// the receiver.  It owns its title, the names and the sub-receivers (freed
// with rcpopc_Libera).  The command's datos is freed by OnLiberaDatos, given
// with it or not at all.
//
// Rules: idOpcionActiva is ULONG_MAX when none runs; the handler always
// returns 0, so the sub-receivers' point results are not passed up.
#pragma once

#include <climits>
#include "array.h"
#include "rcpselec.h"

#define RCPSUBMN_NINGUNA 0xFFFFFFFFu   // idOpcionActiva when no option runs (ULONG_MAX of the suite)

// Not 0 when an option was chosen (its index stored through idOpcionActiva).
typedef int16_t (*rcpsubmn_menu_t)(const char *titulo, array_t *nombres, void *datos, void *datosK,
                                   uint32_t *idOpcionActiva);

rcpOpc *rcpsubmn_Crear(int16_t identificador, const char *titulo, void *datos, const char *nombreOpcion,
                       rcpOpc *rcpOpcionSubmenu, rcpk_comenzar_t OnComenzar, rcpk_terminar_t OnTerminar,
                       rcpsubmn_menu_t OnMostrarMenu, rcpk_libera_t OnLiberaDatos);
// Appends an option; the submenu now owns the sub-receiver.
void rcpsubmn_AnyadeOpcion(rcpOpc *rcp, const char *nombreOpcion, rcpOpc *rcpOpcionSubmenu);
