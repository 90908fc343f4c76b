// velkperi.h - the installation's sheet formats: the paper formats on which
// drawings are composed, kept in "/usr/VELK/PLANOS/formatos.cfg".  Each
// format has a name, the four margins of its sheet frame and one or more
// sheet sizes, one of them the default.  Output devices name a format by
// its place in the list.  The composition library reads the same file with
// the same reader, so the layout below binds both.
//
// Records: lista_formatos_t owns its array of formats; each format owns its
// sizes.  perif_libera_formatos frees both and leaves the list empty; every
// read is followed by a free of the same record.
//
// The file (text, CR-LF written, LF read; ";" comments and blanks, tabs and
// commas skipped before numbers):
//
//   0                          version, the only one
//   <n>                        number of formats, 0..PERIF_MAX_FORMATOS
//   then n times:
//     <nombre>                 whole line, at most 19 characters
//     <izq>, <der>, <sup>, <inf>   margins in mm, 0..127
//     <numPlanos>, <numDefecto>    1..PERIF_MAX_PLANOS, 0..numPlanos-1
//     then numPlanos times:
//       <dimx>, <dimy>, <nombre>   mm (0..32767), then the rest of the line
//                                  as the size name, at most 9 characters
//
// Rules that hold for a list read or written: every count within its range,
// every default within its sizes, every name within its field.  A sheet
// size whose margins do not fit inside it is reported and kept.
//
// Departures on purpose:
// - Counts and the default size were checked only as assertions that go
//   on reading; here a count outside its range, a count
//   the rest of the file cannot hold, or a default outside the sizes refuses
//   the whole file (message naming file and line): the run takes the five
//   default formats and the file is left untouched, never rewritten from a
//   refused read.  Reading on would allocate a negative count and index a
//   size outside its format.
// - A name longer than its field refuses the file rather than ending the
//   program (the text-file layer's stop); a margin above 127 mm, which the
//   signed 8-bit field cannot hold, refuses it as well rather than wrapping.
// - The writer refuses (FALSO, nothing written) a list that the reader
//   would refuse, so that no file is ever written that cannot be read back;
//   it writes through a temporary file renamed over the old one.
//
// Printer settings files "/usr/VELK/PLANOS/perifwin.dm<n>" (n one digit,
// the owning device's place in the devices file).  Writing the devices
// moves each file to its device's new place.  Departure, on purpose: the
// move was "delete the file of the new index, rename the old one to it",
// which, when two devices exchange places, deletes the settings of the
// second before it moves; here every file that changes index goes to a
// temporary name first and then to its new index, so no file is deleted
// while a device owns it.
//
// Not built yet: the devices file perifwin.cfg, the installed printers,
// the settings files' reader and writer and the printing half of the
// module (still to come with the devices).
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

struct tpl_error_t;

#define PERIF_FICHERO_FORMATOS "/usr/VELK/PLANOS/formatos.cfg"
#define PERIF_VERSION_FORMATOS 0
#define PERIF_MAX_FORMATOS 64
#define PERIF_MAX_PLANOS 64
#define PERIF_TAM_NOMBRE_FORMATO 20   // with the terminator
#define PERIF_TAM_NOMBRE_PLANO 10
#define PERIF_MAX_MARGEN 127

typedef struct dim_plano_t {
    char nombre[PERIF_TAM_NOMBRE_PLANO];   // "A1"
    int16_t dimx, dimy;                    // mm
} dim_plano_t;

typedef struct formato_t {
    char nombre[PERIF_TAM_NOMBRE_FORMATO];   // may hold message tokens "#n#"
    int8_t margenIzq, margenDer, margenSup, margenInf;   // mm
    int16_t numDefecto;   // index of the default size
    int16_t numPlanos;
    dim_plano_t *dimPlano;   // numPlanos sizes, owned
} formato_t;

typedef struct lista_formatos_t {
    int32_t numFormatos;
    formato_t *formato;   // NULL when numFormatos is 0
} lista_formatos_t;

/* ---------------------------------------------------------------- reading */

// Reads the formats file into lista (empty on entry), writing the defaults
// first when the file is missing.  CIERTO when read; FALSO when refused (one
// message naming the file and line): lista then holds the five default
// formats for the run and the file is untouched.  No file even after
// writing the defaults: an empty list, FALSO.
BOOL perif_lee_formatos(lista_formatos_t *lista);
// The same over a file's bytes; nombre names the file.  Refused: lista
// empty, FALSO (the caller chooses what to use instead).  With error NULL
// the refusal and the margins that do not fit are shown; otherwise the
// refusal is recorded in error and nothing is shown.
BOOL perif_lee_formatos_texto(const char *texto, size_t tam, const char *nombre, lista_formatos_t *lista,
                              struct tpl_error_t *error);
// Opens the formats file and reads its header (version, format count),
// writing the defaults first when it is missing; the file is returned
// positioned after the header, the caller closes it (lc_fclose).  No file,
// or a header refused: NULL, version -1, count 0.
FILE *perif_abre_formatos(int32_t *version, int32_t *numFormatos);

/* ---------------------------------------------------------------- writing */

// Checks the list and writes the whole file (through a temporary file).
// FALSO, with a report and nothing written, when a count, a default or a
// name breaks the rules above.
BOOL perif_graba_formatos(const lista_formatos_t *lista);
// The file's text of lista (CR-LF lines); the caller frees it (cad_libera).
char *perif_texto_formatos(const lista_formatos_t *lista);
// Builds DIN A0 to A4 into lista (empty on entry).
void perif_crea_formatos_defecto(lista_formatos_t *lista);
// Builds the five default formats, writes them and frees them.
BOOL perif_formatos_defecto(void);

void perif_libera_formatos(lista_formatos_t *lista);

/* ---------------------------------------------------------------- printer settings files */

#define PERIF_PATRON_DM "/usr/VELK/PLANOS/perifwin.dm?"
#define PERIF_MAX_DM 10   // one digit
#define PERIF_SIN_FICHERO_DM UINT16_MAX   // a device that owns no settings file

// The settings file name of index indice (below 10) into buffer; FALSO
// (buffer "") when the index or the buffer does not allow it.
BOOL perif_nombre_fichero_dm(uint16_t indice, char *buffer, size_t tamMax);
// indices[i] is the settings file index owned by device i (or
// PERIF_SIN_FICHERO_DM); afterwards the file of every owner i is at index i
// and indices[i] is i.  A file nobody owns at an index taken is replaced;
// an owner whose file is missing moves nothing.  FALSO, with nothing
// moved, when an index is 10 or above, appears twice, or n is above 10.
BOOL perif_renumera_ficheros_dm(uint16_t *indices, int32_t n);
