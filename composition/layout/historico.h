// historico.h - the history of a sheet's free zones: one state for the
// empty sheet and one more per placed drawing, kept in a file of its own in
// the composition directory, so that the last placement can be taken back
// and a sheet can start from a prefix of another's history.
//
// Records: historico_crea / historico_libera; the record owns its file
// name and its positions, not the file (historico_borra_fichero deletes it).
//
// The history file "pla<n>.his" (a system path in the composition
// directory): the states written back to back, each a zone list in its text
// form (poliarray.h; at least one polygon); direcciones holds the byte
// position where each state starts.
//
// Text form inside a sheet's record (values each followed by a tab): the
// file name on a line, the number of states (above 0), then each position
// on a line.
//
// The counter of the composition names the next file ("pla<counter>.his")
// and goes up by one; it is 32-bit here, and above 65535 (all the names
// of the stored 16-bit form used) the first free name from pla0.his up is
// taken and the counter left as it is.
//
// Rules: a history copied with historico_copia refers to the same file.
// With the variable PATA set, every state written or read is checked: each
// polygon of positive area, unchanged by the removal of repeated and
// aligned points, and no two overlapping; a failed check is reported in the
// trace (stderr) and the operation answers FALSO, never a stop.
//
// Departures, each a fault mended:
//   - file names were kept in 150 characters and the counter had to stay at
//     or below 65535 (contract failures with a deep composition directory or
//     a long session of re-placings): names are heap strings, and the
//     counter goes on as above;
//   - a state with no polygon, a history file that is missing or short, and
//     a stored history of no states or of positions that do not grow are
//     read errors (FALSO, naming the file), never a stop: the sheet's
//     history is then rebuilt by its owner;
//   - the history file named in a composition file is deleted with its
//     sheet: a stored name that is not "pla<n>.his" (any other file of the
//     disk) is a read error, so a damaged or foreign composition file can
//     never have another file deleted;
//   - historico_quita_ultimo and historico_copia_prefijo write the new file
//     whole and flushed before the old one is deleted (the order kept), and
//     a failed write leaves the history as it was.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "array.h"
#include "comptxt.h"
#include "plat_base.h"

#define HISTORICO_MAX_CONTADOR 65535u   // the highest counter of the stored form

struct historico_t {
    char *nom_fich_esp_libre;   // owned path of the history file, or NULL
    array_t *direcciones;       // elem_LONG, one a state, or NULL
};

// --- records ---
historico_t *historico_crea(void);
void historico_libera(historico_t **h);
void historico_vacia(historico_t *h);   // no name, no positions (the file stays)
uint32_t historico_num_estados(const historico_t *h);
// Makes destino refer to the same file and positions.
void historico_copia(historico_t *destino, const historico_t *origen);
void historico_borra_fichero(const historico_t *h);   // deletes the file when named

// --- names ---
// The next file name in the directory (cad_libera), the counter moved on.
char *historico_nuevo_nombre(uint32_t *contador, const char *directorio);

// --- states ---
// Appends a state (polygons elem_PUNTERO of polygons, keys elem_CADENA);
// FALSO (nothing appended) when it cannot be written or fails the check.
BOOL historico_anyade(historico_t *h, const array_t *poligonos, const array_t *claves, uint32_t *contador,
                      const char *directorio);
// Reads state i into the empty lists (etiqueta NULL or pointing to NULL);
// FALSO with the lists empty and the fault in *error (may be NULL).
BOOL historico_lee_estado(const historico_t *h, uint32_t i, array_t *poligonos, array_t *claves, char **etiqueta,
                          std::string *error);
// A new file holding states 0..n of origen, for the empty history nuevo.
BOOL historico_copia_prefijo(historico_t *nuevo, const historico_t *origen, uint32_t n, uint32_t *contador,
                             const char *directorio);
// Drops the last state of a history of two or more: the others go to a new
// file and the old one is deleted.
BOOL historico_quita_ultimo(historico_t *h, uint32_t *contador, const char *directorio);

// --- text form ---
void historico_graba(const historico_t *h, FILE *fichero);
// Into an empty history; FALSO (error in t) with the history still empty.
BOOL historico_lee(historico_t *h, ctxt_t *t);
