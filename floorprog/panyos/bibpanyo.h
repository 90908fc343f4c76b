// bibpanyo.h - the floor-type libraries of the panel kind and floor-type
// dialog (gp.h): new, modified, copied and deleted one-way types and domes,
// hollow-core types shown and deleted, imports from the installation
// libraries and the manufacturers' library into the job and exports back,
// and the library dialog (4001) that picks a library type.
//
// Where the types live: the job's copy in its data folder
// (opath_fichero_dat, "<name>.tfo", ".cas", ".alv"); the libraries
// "\USR\VELK\BRALDEN\" (one-way), "\USR\VELK\RETICULA\DATOS\" (domes) and the
// manufacturers' library of the job's concrete code (hollow-core).  Every
// operation works on the record of the open panel-kind dialog and redefines
// the list it changed.
//
// Departures, each a fault mended:
//   - after a deletion the selection stays within the list: the entry that
//     took the deleted one's place, the new last one, or none;
//   - a one-way type or a dome that a panel of any group uses is not deleted
//     (box #1761#, as for hollow-core types): a later read of the missing
//     file would end the program and lose unsaved work;
//   - a library entry whose file has gone is reported and taken off the
//     list; the library dialog never calls the reader that ends the program;
//   - copies into the job and exports into a library are written to a
//     temporary name and renamed, so a failed copy leaves the old file whole
//     and is reported;
//   - a dome to modify or copy that is in neither the job nor the library
//     is reported and nothing is written (the dome reader would end the
//     program).
// Dialog 4001 draws the section of the type highlighted (detforj), read
// from the installation's library (a dialog over another folder draws none).
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

#define BIB_DIALOGO 4001
#define BIB_DIR_FORJADOS "\\USR\\VELK\\BRALDEN\\"
#define BIB_DIR_CASETONES "\\USR\\VELK\\RETICULA\\DATOS\\"
#define BIB_TIPO_FORJADO 1
#define BIB_TIPO_CASETON 3

/* ---------------------------------------------------------------- the panel-kind dialog's buttons */

void gp_gestiona_biblioteca(qdlog dlg, int16_t boton);   // 25 to 28 on the current list
void gp_biblioteca_general(qdlog dlg, int16_t boton);    // 23, 24 on the current list
// A list chosen while empty: its library's import, or for hollow-core types
// the import from a manufacturer (the maintenance when no manufacturer has
// types).
void gp_importa_sin_tipos(qdlog dlg);
// Whether some manufacturer of hollow-core slabs of concrete code norma has types.
BOOL gp_hay_alveoplacas_fabricantes(uint16_t norma);
// 0 when nombre can name a new type of list li in the job; else the text
// that refuses it: 1673 not a valid base name, 1672 already in the job.
uint16_t gp_nombre_nuevo_valido(int16_t li, const char *nombre);

/* ---------------------------------------------------------------- the library dialog */

// The chosen library name (new string, cad_libera) or NULL; tipo 1 one-way
// types, 3 domes, of the folder directorio (ending in a separator).
char *bib_elige_de_biblioteca(int32_t tipo, const char *directorio);
// Its parts, for the run above and for the tests.
qdlog bib_prepara(int32_t tipo, const char *directorio);
int16_t bib_item(qdlog dlg, qitem it, qevt evt);
const char *bib_nombre(int16_t lin);   // of the dialog open; "" past the list
int16_t bib_numero(void);
int16_t bib_seleccion(void);
void bib_selecciona(int16_t lin);
// Frees the dialog: the chosen name when aceptado and a row is selected.
char *bib_termina(qdlog dlg, BOOL aceptado);

// The dome library dialog in selection mode (BCAS_SELECCION, the only mode),
// opened on the row of caseton's name when the library has it: the chosen
// dome read from the library (a new record, cas_libera), or NULL when
// cancelled or when the chosen file has gone (reported).
#define BCAS_SELECCION 0
struct caseton_t *bcas_dialogo_biblioteca(const struct caseton_t *caseton, int modo);
