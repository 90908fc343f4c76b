// sesnomb.h - the session name dialog and the check of session names.
//
// Before a recording starts from the keyboard the user names the session
// file (a path without extension, at most eight characters a component)
// and chooses whether delays are recorded.  Dialog 306 of the ENTORNO
// resource set, in the current language: item 2 a user item drawn as a 3D
// frame, item 4 the name, item 5 the delay check box.  The dialog is freed
// before the call returns.  Messages are catalog texts of ENTORNO shown in
// the dialog engine's error box.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

#define SES_DIALOGO_NOMBRE 306
#define SES_TAM_NOMBRE 260        // the name buffer, terminator included

// Runs the dialog with the proposed name in `nombre` (SES_TAM_NOMBRE bytes).
// 1 accepted: nombre holds the name with ".log" appended and *con_delay the
// check box; 0 cancelled: both unchanged.
int16_t ses_PideNombreSesion(char *nombre, BOOL *con_delay);
// 0 for an acceptable name, else the error kind after its message: 1 a
// character or drive out of place ("#885#"), 2 an empty component
// ("#886#"), 3 a component too long ("#1006#").
int16_t ses_NombreValido(const char *nombre);
// What the dialog's closing check decides for a name: 1 the dialog may
// close, 0 it stays open (after its message).  The question before an
// existing file is replaced: yes deletes it, no keeps it, cancel stays.
int16_t ses_CompruebaNombre(const char *nombre);
// The dialog's event function for a test run (NULL: none), which answers it.
void ses_PonFuncionDialogoNombre(dlg_func_t func);
