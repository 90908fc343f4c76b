// dlgwin95.h - the system's open and save file dialogs for the suite.
//
// A caller builds a list of filters (a description and a wildcard pattern
// each), picks one of six modes and gets back the full path of the chosen
// file, or nothing when the user cancels:
//
//   modo 0  open: the file must exist, a read-only one is refused     -> 1
//   modo 1  open: the file must exist                                 -> 1
//   modo 2  open or create: the folder must exist, a new name is
//           confirmed, a read-only file is refused   -> 1 exists, 2 new
//   modo 3  save: the folder must exist, replacing is confirmed, a
//           read-only file is refused                                 -> 2
//   modo 4  as modo 3                                                 -> 2
//   modo 5  choose a folder: the folder must exist, the name is not
//           validated; the folder of the chosen entry is returned     -> 1
//
// Records: dlgw_filtro_t, made by dlgw_crea_filtro and freed with
// dlgw_libera_filtro by its creator; the chosen path is a new string that
// the caller frees with cad_libera.
//
// Rules that hold: the program's texts are OEM and the dialogs work in ANSI:
// titles, filter descriptions and the initial folder are converted on the
// way in, the chosen path on the way out.  Both arrays of a filter list
// always have the same number of entries.  The dialog never changes the
// process's current directory and returns shortcuts as themselves.
#pragma once

#include "array.h"
#include "plat_base.h"
#include "plat_ventana.h"

#define DLGW_TAM_FILTRO 500     // bytes of the filter text handed to the dialog
#define DLGW_TAM_FICHERO 1000   // bytes of the chosen name

typedef struct {
    array_t *texto_filtro;     // strings: descriptions as shown, ANSI, "Texto (*.txt)"
    array_t *mascara_filtro;   // strings: the patterns, "*.txt"
} dlgw_filtro_t;

// ---- Filter lists ----
// A new list holding its first filter.
dlgw_filtro_t *dlgw_crea_filtro(const char *texto_filtro, const char *mascara_filtro);
// Appends a filter: the description (OEM, not empty) and its pattern.
void dlgw_anyade_filtro(dlgw_filtro_t *filtro, const char *texto_filtro, const char *mascara_filtro);
void dlgw_libera_filtro(dlgw_filtro_t **filtro);   // *filtro becomes NULL

// ---- The dialog ----
// Runs the dialog of `modo` (see above) with filter `indice_filtro` (0-based)
// shown first.  Returns 0 when cancelled (*nombreFicheroSeleccionado NULL),
// else 1 or 2 with the chosen path (the folder in modo 5) as a new string.
// fichero_inicial may be NULL.  solo_lectura NULL hides the read-only box;
// otherwise 1 shows it checked, and on return it holds how the user left it.
int dlgw_selecciona_fichero(plat_hwnd_t hwndPropietario, const char *directorio_inicial,
                            const char *fichero_inicial, char **nombreFicheroSeleccionado, const char *titulo,
                            const dlgw_filtro_t *filtro, uint32_t indice_filtro, BOOL nombres_largos, int modo,
                            BOOL *solo_lectura);
