// dlgcopia.h - the copy dialog: where a job is copied to (or where a new
// job goes), run while the job file dialog is open.
//
// Dialog 1112 of the ENTORNO set:
//     item 1 edit     name of the new job (the origin's name for a copy)
//          3 edit     title (enabled only when the title may be edited)
//          7 pop-up   the drives of the job file dialog's drive table
//          8 list     the sub-folders of the destination folder (double
//                     click enters one, ".." goes up)
//          9 text     the destination folder
// Accepting checks the destination with dfich_ValidaNombreDestinoCopia
// (which may ask to replace an existing job; the copy replaces it once every
// file is copied); the dialog closes only when that gives 1.
#pragma once

#include <cstdint>

#include "dialogos.h"

#define DFICH_DIALOGO_COPIA 1112

// ruta holds the origin job's full path (flag 0) or the folder to start in
// and receives the destination's full path with the job extension; titulo
// (tam bytes) holds and receives the title; unidad holds and receives the
// 0-based destination drive.  flag 0: a copy ("#866#"), else a new job
// ("#865#", empty name).  Non-zero when accepted.
int16_t dfich_DialogoCopia(char *ruta, int16_t tam, char *titulo, int16_t *unidad, int16_t flag, int16_t editTitulo);

// The dialog's event function for a test run (NULL: none).
void dfich_PonFuncionDialogoCopia(dlg_func_t func);
// The folder the copy dialog shows (tests).
const char *dfich_CarpetaCopia(void);
// Enters folder line i of the copy dialog's folder list (its double click).
void dfich_EntraCarpetaCopia(int16_t i);
