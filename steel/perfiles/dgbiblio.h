// dgbiblio.h - the library list dialog and the library header dialog.
//
// The library list (dialog 3 of the PERFIL2 resource set) manages the
// series libraries as files of \usr\velk\config\: item 7 lists them, one
// row a library file ("X" for a read-only one, the base name, the
// library's name), in the order of bibperf_nombres_bibliotecas; 0 opens
// the series of the selected library in the series manager (also a double
// click on a row); 1 converts the old profile tables into a new library
// (shown only while the three tables of the current steel codes exist);
// 3, 5, 4 and 6 are plus (new library), minus (delete), copy and edit (the
// header); 10 shows the current library (text 127 for none) and 11 opens
// its choice (dialog 6: a pop-up of every library and, last, none).
//
// The header dialog (dialog 4) asks for a base name (7), a name (9) and a
// description (10).  Modes: 0 edit an existing library, 1 a new library,
// 2 view only (nothing editable, no cancel).  Accepting refuses an invalid
// base name (text 123), a base name another library file has, compared
// without regard to case (text 124; in mode 0 the library's own base name
// in other letters is accepted), and an empty name or description (125).
//
// Where this module departs on purpose from the suite's description:
//   - deleting or renaming the current library left biblio.def naming a
//     missing file: both go through bibperf, which rewrites biblio.def
//     (none after a delete, the new base name after a rename);
//   - a rename was accepted onto a base name that another library has in
//     other letters; every other library's base name is refused ignoring
//     case, only the library's own in other letters is accepted;
//   - the name and the description were shown cut to 30 and 60 characters
//     and read back cut: a field left as shown keeps the whole text.
// The dialog draws in colour 4 a connector with an arrow head from item 8
// to the list.
#pragma once

#include <cstdint>
#include "dialogos.h"
#include "plat_base.h"

#define DGLSBIB_DIALOGO 3
#define DGEDBIB_DIALOGO 4
#define DGLSBIB_DIALOGO_ACTUAL 6
enum { DGEDBIB_EDITAR = 0, DGEDBIB_NUEVA = 1, DGEDBIB_VER = 2 };
enum { IT_DGLSBIB_SERIES = 0, IT_DGLSBIB_CONVERTIR = 1, IT_DGLSBIB_MAS = 3, IT_DGLSBIB_COPIAR = 4,
       IT_DGLSBIB_MENOS = 5, IT_DGLSBIB_EDITAR = 6, IT_DGLSBIB_LISTA = 7, IT_DGLSBIB_ACTUAL = 10,
       IT_DGLSBIB_ELEGIR_ACTUAL = 11 };
enum { IT_DGEDBIB_FICHERO = 7, IT_DGEDBIB_NOMBRE = 9, IT_DGEDBIB_DESCRIPCION = 10 };
enum { IT_DGACTBIB_BIBLIOTECAS = 4 };

// The library list, run until closed.
void dglsbib_lista_bibliotecas(void);
// The header dialog on the three strings (the caller's, replaced by new
// ones when accepted).
void dgedbib_edita_biblioteca(char **nombreBaseFichero, char **nombreBiblioteca, char **descripcion, int16_t modo,
                              BOOL *aceptado);

// The list dialog's item function and what it shows, for the steps of the tests.
int16_t dglsbib_item(qdlog dlg, qitem it, qevt evt);
int16_t dglsbib_num_filas(void);
const char *dglsbib_texto_celda(int16_t fila, int16_t columna);
