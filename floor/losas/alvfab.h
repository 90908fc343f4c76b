// alvfab.h - the hollow-core library of a concrete code: the manufacturers
// file FABRICAN.FAB, the type files of each manufacturer, lookups and counts
// over the library, and the one-time maintenance passes.
//
// Place: one folder per concrete code, "\USR\VELK\ALVEOPLA.nNN" (NN the code
// in two digits); in it FABRICAN.FAB, one sub-folder per manufacturer
// (fabricante_t.directorio) with one "<clave>.alv" file per type, and the
// marker files of the maintenance passes.  The arrays of manufacturers are
// array_t of owned fabricante_t (freed with alveopla_libera_fabricante).
//
// FABRICAN.FAB, a text data file (velktxt.h):
//
//   line                        versions   content
//   version                     all        uint16 "; Version fabricantes alveoplacas", written 5
//   manufacturer count          all        "%lu\t"
//   per manufacturer:
//     nombre, linea_1           all        whole lines
//     linea_2, linea_3          4..5       whole lines (empty before)
//     linea_4..linea_7          all        whole lines
//     directorio                all        whole line
//     entries                   5          count; per entry: key line,
//                                          "Alveoplaca Completa"/"Alveoplaca Incompleta",
//                                          name line
//                               1..4       keys as a text array of strings; in 3 and 4
//                                          then a text array of CIERTO/FALSO (completa)
//   A NULL string is written as an empty line.
//
// Maintenance passes, run after every read of FABRICAN.FAB when their marker
// exists in the library folder (the marker is deleted first): REHACER.REA
// (repair the type files), CONVERS.CNV (convert the types of one
// manufacturer without topping), COMPROB.DAT (report to alveopla.err),
// ACTUALIZ.ACT (rebuild the entry lists from the type files, sorted, and
// write FABRICAN.FAB back).  Each rebuilds every manufacturer's entries from
// the type files found in its folder.
//
// Departures from the design, each a fault mended:
//   - a type listed by its manufacturer whose file is missing stopped the
//     program at the tracked open; here it is reported and skipped;
//   - alveopla_clave_numero past the count asserted and read on; here it
//     answers NULL;
//   - FABRICAN.FAB, the type files and alveopla.err are replaced crash-safe,
//     and a file that cannot be created is reported and answers FALSO;
//   - the check pass shows its report in the program's scrolling box when one
//     is registered (alveopla_registra_muestra_errores), since this layer sits
//     below the dialogs; with none, in a plain message box.
#pragma once

#include <cstdint>

#include "alveopla.h"
#include "array.h"
#include "plat_base.h"

// New string: the library folder of the code ("...\ALVEOPLA.n01").
char *alveopla_carpeta_biblioteca(uint16_t normaHorm);
// New string: path of a type file of the manufacturer ("*" the pattern of all).
char *alveopla_ruta(const fabricante_t *fabricante, const char *clave, uint16_t normaHorm);

// Reads the type file of clave from carpeta (fabricante NULL) or from the
// manufacturer's folder; FALSO when missing or refused (reported).
BOOL alveopla_lee(alveoplaca_t *alveoplaca, const char *clave, const fabricante_t *fabricante, const char *carpeta,
                  uint16_t normaHorm);
// Updates or appends the manufacturer's entry, then writes the type file;
// FALSO when the file cannot be written.
BOOL alveopla_graba(const alveoplaca_t *alveoplaca, fabricante_t *fabricante, const char *clave, const char *carpeta);
// Deletes the type file and removes its entry.
void alveopla_borra(fabricante_t *fabricante, const char *clave, const char *carpeta, uint16_t normaHorm);

// Reads (appending to the array, then running the maintenance passes) or
// writes FABRICAN.FAB of the code; FALSO when it cannot be read or written.
BOOL alveopla_fabricantes(array_t *array_fabricantes, BOOL grabar, uint16_t normaHorm);
BOOL alveopla_crea_fichero_fabricantes(uint16_t normaHorm);   // with no manufacturers
void alveopla_libera_fabricantes(array_t *array_fabricantes);
BOOL alveopla_existe_biblioteca(uint16_t normaHorm);
BOOL alveopla_hay_alveoplacas(uint16_t normaHorm);

BOOL alveopla_existe_clave_alveoplaca_en_un_fabricante(const array_t *alveoplacas, const char *nombre_alveoplaca,
                                                     uint32_t *pos);
// The manufacturer listing clave: a new copy read from the library of
// *normaHorm (array_fabricantes NULL), or the element of array_fabricantes
// (normaHorm NULL).  NULL when none lists it.
fabricante_t *alveopla_fabricante_de_alveoplaca(const char *clave, const uint16_t *normaHorm,
                                                array_t *array_fabricantes);
void alveopla_actualiza_nombre(fabricante_t *fabricante, const alveoplaca_t *alveoplaca, uint32_t i);
uint32_t alveopla_numero_alveoplacas_existentes_en_biblioteca(uint16_t normaHorm);
// New copy of the key of entry numero counted across the manufacturers, and
// in *dir_fabricante (NULL on entry) a copy of its folder; NULL past the count.
char *alveopla_clave_numero(uint32_t numero, uint16_t normaHorm, char **dir_fabricante);

// Shows the report of the check pass: the file, the box title and the print
// name.  The program registers its scrolling text box; with none the report
// goes to a plain message box.
typedef void (*alveopla_muestra_errores_t)(const char *fichero, const char *titulo, const char *nombre_impresion);
void alveopla_registra_muestra_errores(alveopla_muestra_errores_t muestra);
