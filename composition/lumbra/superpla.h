// superpla.h - the composition in memory: one array of sheets for each
// distribution of the composition list, and the counter that names the
// sheets' history files; building the sheets of a fresh composition from
// the families read out of the list, refreshing a kept composition from a
// new reading, and the composition file LUMBRA.EDI.
//
// Record (SuperPlano, owned by one run of the composition entry):
//     dibujos_repartidos  drawings distributed so far (progress texts only)
//     cont_de_planos      the next history file's number (at most 65535)
//     planoarrays         one array of sheets a distribution that yielded
//                         families, in list order (see below)
//
// Slots: the distributions that yielded nothing (NULL in the superfamily)
// get no slot, so that array k of the record, array k of LUMBRA.EDI and
// false-size array k of FORMATFA.LSO are always the same distribution: the
// k-th that yielded families.  Each array's base_numeracion is the running
// number of its first family (the families of the arrays before it).
//
// LUMBRA.EDI (text, values each followed by a tab, bare newlines):
//     65535                marker of the current form
//     1                    version
//     cont_de_planos
//     number of arrays     above 0
//     number of tables     > 0: the tables are in TABLAS beside it
//     each array (planarray.h)
// The older form 0 has neither marker nor version: its first line is the
// counter.
//
// Departures, each a fault mended:
//   - "dim > 0" and the older form told by a first value of exactly 65535
//     were all the reader checked: a count of 0 arrays, a count beyond the
//     file and a version above 1 are read errors naming LUMBRA.EDI and the
//     line, never read as another layout; the caller composes afresh;
//   - LUMBRA.EDI was written "wt" in place: it is written to LUMBRA.TMP in
//     the same directory, flushed, and renamed over the old file;
//   - a distribution's sheets are kept with its false sizes by compacting
//     both: an array that moved up a slot past an empty distribution would
//     otherwise be bound to another distribution's false sizes;
//   - the refresh of a kept composition ended on an assertion when a placed
//     drawing's family or drawing was missing from the new reading: it
//     answers FALSO and the caller composes afresh.  It also answers FALSO
//     when a drawing's table data changed (the tables' rows are not
//     rebuilt on a kept sheet): the composition is made afresh then.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "array.h"
#include "planarray.h"
#include "plat_base.h"
#include "progreso.h"
#include "superfam.h"
#include "tablaray.h"
#include "velkidx.h"

#define SUPERPLA_MARCA 65535u
#define SUPERPLA_VERSION 1u
#define SUPERPLA_FICHERO "LUMBRA.EDI"

struct SuperPlano {
    uint32_t dibujos_repartidos;
    uint32_t cont_de_planos;
    std::vector<planarray_t *> planoarrays;
};

SuperPlano *superpla_crea(void);
void superpla_destruye(SuperPlano **s);
void superpla_libera_planoarrays(SuperPlano *s);

// What the distribution, the refresh and the file need of the run.
struct superpla_entorno_t {
    const superfam_perifericos_t *perifericos;   // each peripheral's real sizes
    array_t **falsos;                            // the false-size arrays (superfor), one an array
    tablarray_t *tablas;                         // the composition's tables, may be NULL
    const char *directorio;                      // system path of the composition directory
    progreso_t *progreso;                        // may be NULL
    const BOOL *cancelado;                       // may be NULL
    std::string *aviso;                          // incidents appended, may be NULL
};

// The sheets of every distribution of the superfamily (the drawings placed
// leave its families); spread when opcion is not 0.  CIERTO when the
// caller's cancel flag stopped it.
BOOL superpla_reparte(SuperPlano *s, superfamilia_t *sf, idx_fichero_t *contornos, uint16_t opcion,
                      const superpla_entorno_t &e);
// A kept composition's drawings take the new reading's labels and offsets;
// FALSO when a drawing is not in the reading as it was placed.
BOOL superpla_actualiza_dibujos(SuperPlano *s, const superfamilia_t *sf, std::string *aviso);
// Every sheet one of whose drawings now overlaps another or leaves its
// border is laid out again (drawings that no longer fit move on); the
// false-size sheets that fit a real size move to it.
void superpla_comprueba_contornos(SuperPlano *s, idx_fichero_t *contornos, const superpla_entorno_t &e);

// Writes directorio/LUMBRA.EDI (and TABLAS when there are tables)
// crash-safe; FALSO with the old files as they were.
BOOL superpla_graba(SuperPlano *s, const superpla_entorno_t &e);
// For tests: called with LUMBRA.EDI's temporary once it is complete, before
// the rename; FALSO stops the write there, as a stop of the program would.
typedef BOOL (*superpla_gancho_t)(const char *temporal);
void superpla_pon_gancho(superpla_gancho_t gancho);
// Reads LUMBRA.EDI from the open stream into an empty record (its tables
// into *e.tablas, which must be empty or NULL; the false sizes already
// read into *e.falsos).  *usa_falso (may be NULL) when a sheet has a false
// size.  FALSO with *error naming the file and the line, the record left
// empty.
BOOL superpla_lee(SuperPlano *s, FILE *fichero, tablarray_t **tablas, const superpla_entorno_t &e, BOOL *usa_falso,
                  std::string *error);
// The real and false sizes of array k; FALSO when its peripheral has none.
BOOL superpla_formatos(const SuperPlano *s, uint32_t k, const superpla_entorno_t &e, const formarray_t **formatos,
                       formarray_t **falsos);
