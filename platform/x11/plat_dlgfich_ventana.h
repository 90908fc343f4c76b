// plat_dlgfich_ventana.h - the open, save and folder dialogs as windows of
// the window system.
//
// What a visible system seam puts in its `dlgfichero` entry
// (plat_sistema.h): a dialog window centred on the screen and owned by the
// active window, task-modal like a message box, with
//
//     Carpeta: <the folder shown>
//     a list of the folder's entries: "[..]" for the folder above, then
//         "[name]" for each folder, then the files whose names match one of
//         the patterns (case ignored), each group in name order; a folder
//         dialog lists folders only
//     Nombre: an edit holding the name (the initial name at the start)
//     Aceptar (the default button) and Cancelar
//
// Choosing a file in the list puts its name in the edit; a double click on
// a folder (or Aceptar with a folder's name typed) opens it, on a file
// accepts it.  Aceptar accepts the name typed (inside the folder shown
// unless it is a whole path); in a folder dialog an empty name accepts the
// folder shown.  Escape, Cancelar and the close box cancel.  Paths are
// suite paths in the ANSI code page, as plat_dlgcomun hands them over.
// Built on the window system only, so any visible seam can use it.
#pragma once

#include <cstddef>

#include "plat_base.h"

BOOL plat_dlgfich_en_ventana(int tipo, const char *titulo, const char *carpeta, const char *nombre,
                             const char *patrones, char *ruta, size_t tam);
