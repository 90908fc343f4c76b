// dlgimpr.h - the choice of a print output and the printer set-up dialog.
//
// Before anything is printed the user chooses where it goes: the current
// printer or a text file whose folder and name can be edited (dialog
// ENTORNO 1117), or the printer alone (ENTORNO 1118).  The choice hands back
// an open output (vimpr_salida_t) with its page data for a print job
// (impresio.h).  The printer set-up (ENTORNO 336) changes the current
// printer through the system's print-setup dialog, or its page-setup dialog
// when the setting PAGESETUP is set, and edits the margins kept for
// printers in imprwin.cfg.  The printer list, the current printer and
// imprwin.cfg belong to vimpr.h.
//
// Identifiers the code relies on:
//   1117: 2 set-up button, 3 printer radio, 4 file radio, 5 to 7 the file
//         part (label, folder, name), 8 hidden, 9 frame, 10 printer pop-up;
//   1118: 2 set-up button, 4 hidden, 5 frame, 6 printer pop-up;
//   336:  1 paper image, 2 to 5 left, right, top and bottom margins (mm),
//         8 and 9 label and name of the current printer, 12 system set-up.
// Text groups pushed while a dialog is open (ENTORNO): the choice 934, 935,
// 1043, 1044 (invalid name; overwrite question with name and folder;
// create-folder question; no printer); the set-up 1036, 1037, 1038, 1039,
// 1374 (index 3, 1039: margins too large for the named printer).
//
// Rules: a test run (VELKTEST) chooses the file at once; an existing file is
// overwritten only after the question; the folder and the file name hold
// fewer than DGI_MAX_RUTA characters each, and a longer text is refused
// (the name field is also limited to that); margins are whole millimetres
// and must leave room on the page.
// Preconditions are assertions with source "dlgimpr (DIALOGOS)".
#pragma once

#include "dialogos.h"
#include "vimpr.h"

#define DGI_MAX_RUTA VELK_MAX_PATH   // 259 characters and the terminator
#define DGI_DLG_SALIDA 1117
#define DGI_DLG_SOLO_IMPRESORA 1118
#define DGI_DLG_CONFIGURA 336

// The output choice: printer or file (soloImpresora FALSO, nomFichDef the
// default path, trailing blanks removed in place) or printer only
// (nomFichDef NULL).  NULL when cancelled or when no printer can be used.
vimpr_salida_t *im_SeleccionaSalida(vimpr_datos_t *datosImpr, BOOL soloImpresora, char *nomFichDef);
// The printer set-up dialog.
void dgi_ConfiguraImpresoras(void);

// Tests: an event function every dialog of this module calls first (NULL:
// none), as the boxes' observer does.
void dgi_PonObservador(dlg_func_t func);
