// eligefic.h - the suite's own file selection dialog and the directory
// list item.
//
// dlg_EligeFichero runs a modal dialog laid out by a DIALOGO record of the
// ENTORNO set (all callers use 98) to choose a file: a drive pop-up, the
// current directory, a directory list with "..", a file list filtered by
// extension, a name field holding the filter and optional "new" and
// "delete" buttons.  Items of the layout by identifier:
//
//     1 name field (edit)        4 drive pop-up       5 current directory
//     6 file list                7 directory list     8 logo picture
//     11 accept                  12 new               15 delete (optional)
//
// tipo (0..7) chooses the buttons: new hidden for 0, 4 and 7; accept hidden
// for 2, 6 and 7; delete shown for 4 and above (for 4 in the new button's
// place).  flags bit 0: the name field is shown disabled (clear: the field
// and its label, the item before it, are hidden); bit 2: the process's
// directory is not restored at the end.
//
// State kept between calls: the current directory s_dirActual and the
// previous filter, so the same filter reopens in the last directory.  The
// dialog's own state lives for one call.  ruta, the caller's result buffer,
// holds VELK_MAX_PATH bytes: a chosen path that does not fit is refused by
// the path check and never written there.
//
// The directory list item (itd_) fills any list item of the environment
// with the subdirectories of a directory, kept in one module list.
//
// Preconditions are assertions with source "eligefic (DIALOGOS)".
#pragma once

#include "dialogos.h"

#define ELIGE_DIALOGO 98
enum { ELIGE_CANCELADO = 0, ELIGE_FICHERO = 1, ELIGE_NUEVO = 2 };
enum { ELIGE_NOMBRE_DESHABILITADO = 0x01, ELIGE_SIN_RESTAURAR = 0x04 };

typedef int16_t (*elige_func_nuevo_t)(char *ruta);   // 0 keeps the dialog open

// 0 cancelled, 1 a file chosen (ruta: directory, '\', name), 2 new (ruta:
// the directory, or what funcNuevo made of it).  A NULL filtro returns 0.
int16_t dlg_EligeFichero(const char *filtro, char *ruta, int16_t tipo, int16_t flags, int16_t idDialogo,
                         elige_func_nuevo_t funcNuevo, int16_t idioma);
// 0 when the path is invalid or names a drive the machine lacks (#1390#).
int16_t dlg_RutaConUnidad(const char *ruta);

/* ---------------------------------------------------------------- directory list item */

void itd_ListaDirectorios(qitem qitem, const char *extra, const char *dir);
void itd_LiberaDirectorios(void);
void itd_RellenaDirectorios(qdlog qdlog, qitem qitem, const char *extra, const char *dir);
void itd_EligeDirectorio(qdlog qdlog, qitem qitem, int16_t fila);
void itd_DirectorioActual(char *buffer);   // room for VELK_MAX_PATH characters

/* ---------------------------------------------------------------- tests */

const char *elige_DirectorioActual(void);   // s_dirActual
void elige_Reinicia(void);
