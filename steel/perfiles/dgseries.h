// dgseries.h - the series manager: an array of series as a tree of
// families, series and profiles, where series and profiles are added,
// deleted, copied and edited, imported from a library, exported to a new
// library and listed.
//
// It serves a library (writable, or read-only for viewing) and the job's
// own array.  It always works on a deep copy of the caller's array; only a
// dialog accepted in a mode that allows changes hands the copy back.
//
// Modes (tipoBiblioteca):
//     0 DGSERIES_SERIES_BIBLIOTECA               a writable library: everything
//     1 DGSERIES_SERIES_BIBLIOTECA_SOLO_LECTURA  a read-only library: view, list, export
//     2 DGSERIES_SERIES_OBRA_SOLO_ACERO          the job, steel families only
//     3 DGSERIES_SERIES_OBRA                     the job, all four families
// In the job modes series and profiles may be added; only what was added
// since the dialog opened may be edited or deleted, since the job's
// profile descriptions point at the positions of the others.
//
// Tree (item 2): the root (text 36), the families (3 in mode 2, else 4),
// the series of each family in array order, their profiles.  A node is
// its path: family, position among the family's series, profile.
//
// Dialog 0 of the PERFIL2 resource set.  Items: 3 list, 4 export, 5
// import, 9 edit (image buttons), 6 plus, 7 minus, 8 copy, 11, 13, 15 the
// name, description and type of the selected series, 16 the preview, 17
// and 18 the owner's label and name.
//
// Where this module departs on purpose from the suite's description:
//   - the help texts of plus and minus on a family are texts 246 and 247
//     of the catalog (the numbers given are taken by other texts there).
#pragma once

#include <cstdint>
#include "array.h"
#include "dialogos.h"
#include "plat_base.h"

#define DGSERIES_DIALOGO 0
#define DGSERIES_LISTADO "/usr/VELK/TEMPORAL/LSTMETAL.LST"
enum { dgseries_SERIES_BIBLIOTECA = 0, dgseries_SERIES_BIBLIOTECA_SOLO_LECTURA = 1,
       dgseries_SERIES_OBRA_SOLO_ACERO = 2, dgseries_SERIES_OBRA = 3 };
enum { IT_DGSERIES_ARBOL = 2, IT_DGSERIES_LISTAR = 3, IT_DGSERIES_EXPORTAR = 4, IT_DGSERIES_IMPORTAR = 5,
       IT_DGSERIES_MAS = 6, IT_DGSERIES_MENOS = 7, IT_DGSERIES_COPIAR = 8, IT_DGSERIES_EDITAR = 9,
       IT_DGSERIES_NOMBRE = 11, IT_DGSERIES_DESCRIPCION = 13, IT_DGSERIES_TIPO = 15, IT_DGSERIES_VISTA = 16,
       IT_DGSERIES_ROTULO = 17, IT_DGSERIES_PROPIETARIO = 18 };

// nombreFichero: a library's base name (modes 0, 1) or the job file's path
// (modes 2, 3).  *series may be NULL (none yet; not in mode 1).  When the
// dialog is accepted in a mode other than 1, *series is freed and replaced
// by the edited array.  *modificado (optional) is the accept result, always
// FALSO in mode 1; the same is returned.
BOOL dgseries_edita_series(const char *nombreFichero, int16_t tipoBiblioteca, array_t **series, BOOL *modificado);

/* ---------------------------------------------------------------- the open dialog, for the steps of the tests */

int16_t dgseries_item(qdlog dlg, qitem it, qevt evt);
// Selects the node at a path (root first: [0], [0, f], [0, f, s], [0, f, s, p]).
void dgseries_selecciona(const array_t *camino);
// Whether the node at the path may be deleted or edited.
BOOL dgseries_SePuedeEditar(const void *datos, const array_t *path);
const array_t *dgseries_series(void);   // the working array of the open dialog
