// lumbraedi.h - the composition file LUMBRA.EDI of a composition directory
// as a whole: its head, and its writing as one piece, so that a stop or a
// full disk in the middle never costs the user the composition saved last.
//
// Head (values each followed by a tab, one a line):
//     65535               marker of the current form
//     1                   version of the form
//     cont_de_planos      the counter that names the sheets' history files
//     num_arrays          sheet arrays that follow, at least 1
//     num_tablas          tables of the composition (kept in TABLAS)
// The older form (version 0) has neither marker nor version: its first line
// is the counter.  A first value of exactly 65535 is the marker.
// What follows the head (the sheet arrays, their sheets and drawings) is
// the caller's, written by its own writer.
//
// The file is written whole to LUMBRA.TMP in the same directory, flushed to
// the disk and only then renamed over LUMBRA.EDI.  A writer that refuses
// (a drawing that could not be read back, say), a write or flush that
// fails, or a rename that fails leaves the old LUMBRA.EDI as it was,
// removes the temporary and says why in *error.
//
// Departures, each a fault mended:
//   - the file was opened "wt" in place: a stop while writing lost the
//     whole composition; it is written through the temporary above;
//   - a head of 0 sheet arrays was an assertion on file data, and the
//     counter (at most 65535) and the version were taken as read: each is
//     a read error naming LUMBRA.EDI and its line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "comptxt.h"
#include "plat_base.h"

#define LUMBRAEDI_FICHERO "LUMBRA.EDI"
#define LUMBRAEDI_TEMPORAL "LUMBRA.TMP"
#define LUMBRAEDI_MARCA 65535u
#define LUMBRAEDI_VERSION 1u

struct lumbraedi_cabecera_t {
    uint16_t version;          // 0 the older form, 1 the current one
    uint32_t cont_de_planos;   // 0 .. 65535
    uint32_t num_arrays;       // 1 .. 65535
    uint32_t num_tablas;
};

// Writes the head of the current form (version 1 whatever the record says).
void lumbraedi_graba_cabecera(const lumbraedi_cabecera_t *c, FILE *fichero);
// Reads a head of either form; FALSO with t->error naming the line.
BOOL lumbraedi_lee_cabecera(lumbraedi_cabecera_t *c, ctxt_t *t);

// Writes what follows the head; FALSO when it cannot be written whole, with
// the reason in *error (may be left empty).
typedef BOOL (*lumbraedi_escritor_t)(FILE *fichero, void *datos, std::string *error);

// Writes directorio/LUMBRA.EDI: the head, then escritor's part.  FALSO when
// the file could not be written whole: the old file stays as it was and
// *error (may be NULL) says which file was not written and why.
BOOL lumbraedi_graba(const char *directorio, const lumbraedi_cabecera_t *cabecera, lumbraedi_escritor_t escritor,
                     void *datos, std::string *error);
// The path of LUMBRA.EDI in a directory.
std::string lumbraedi_ruta(const char *directorio);

// Test hook: called with the temporary's path once it is whole and on the
// disk, just before the rename; FALSO stops the write there (as a stop of
// the program would).
typedef BOOL (*lumbraedi_gancho_t)(const char *temporal);
void lumbraedi_pon_gancho(lumbraedi_gancho_t gancho);
