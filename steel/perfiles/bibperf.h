// bibperf.h - libraries of profile series kept outside the jobs, the
// current library, and the series a job receives from it.
//
// A library is a file <base>.prf of the configuration folder
// (\usr\velk\config\); biblio.def there names the current one.  A job has
// no series until it first needs one; it then gets copies of every series
// of the current library (bibperf_series_obra) and keeps its own from then
// on.  A library record is its reader's or creator's (bibperf_libera);
// its series are a valid array of serperf (each with profiles, names
// unique).  Base names are compared without regard to case.
//
// Library file (no header, little-endian, no type letters):
//     u16  version 1
//     byte header form: 1 texts in the file, 0 catalogue texts (read only)
//     form 1: byte solo_lectura (0/1) | name (u16 length, chars) | description
//     form 0: u16 number of the name's BIBLIO text | u16 the description's
//     u32  number of series, then each series in serperf's form
//     form 0: u32 count (= series) | count x u16 BIBLIO text of each
//             series' description (stored blank)
// biblio.def: u16 version 0 | byte present | present: name (u16 length, chars).
//
// Where this module departs on purpose from the suite's description:
//   - a library of another version or with damaged bytes stopped on an
//     assertion (and a short file ended the program); here the whole file
//     is checked before anything is read and a damaged library is left out
//     with a notice naming it, the others usable: an unreadable library
//     never ends the program;
//   - libraries and biblio.def were written over the old file in place, so
//     a crash mid-write lost the library: each is written to a temporary
//     file of the same folder and renamed over the old one;
//   - deleting or renaming the current library left biblio.def naming a
//     missing file, which the next job's series stopped on: the delete
//     writes a biblio.def naming none, the rename the new base name, and a
//     biblio.def naming a missing library reads as none with one notice;
//   - with no biblio.def (or SESIONES set) and no file for the current
//     library, the job stays without series and the user is told once that
//     no profile library is available, instead of a failed check;
//   - the names of the libraries are listed sorted without regard to case,
//     not in the order of the directory, which differs between file systems.
// The conversion of the installed old tables into the library "_ant_" is
// the old tables' own (antperf_conversion_biblioteca) unless another is
// registered through bibperf_registra_conversion.
// While a job's series load, a progress window (4 rows of 30 columns, no
// log) says so with PERFIL2 text 218 and the library's name; it offers no
// cancel: the load is one read.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

#define BIBPERF_VERSION_DATOS_BIBLIOTECA 1
#define BIBPERF_DIRECTORIO "\\usr\\velk\\config\\"
#define BIBPERF_BIBLIO_DEF "\\usr\\velk\\config\\biblio.def"
#define BIBLIO_CATALOGO "/usr/VELK/BRALDEN/BIBLIO"

typedef struct biblioteca_t {
    BOOL solo_lectura;
    char *nombre;
    char *descripcion;
    array_t *series;   // pointer array of serie_t, the library's
} biblioteca_t;

/* ---------------------------------------------------------------- records */

biblioteca_t *bibperf_crea(const char *nombre, const char *descripcion, const array_t *series);
biblioteca_t *bibperf_crea_con_acceso(const char *nombre, const char *descripcion, const array_t *series,
                                      BOOL solo_lectura);
biblioteca_t *bibperf_crea_vacia(const char *nombre, const char *descripcion);
biblioteca_t *bibperf_crea_vacia_con_acceso(const char *nombre, const char *descripcion, BOOL solo_lectura);
void bibperf_libera(biblioteca_t *biblioteca);

/* ---------------------------------------------------------------- files */

char *bibperf_ruta(const char *nombre_base);   // new string; the base name must be valid
// CIERTO when written (temporary file, then renamed over the old one).
BOOL bibperf_graba_fichero(const biblioteca_t *biblioteca, const char *ruta);
BOOL bibperf_graba(const biblioteca_t *biblioteca, const char *nombre_base);
// NULL, with a notice naming the file, when it is missing or damaged.
biblioteca_t *bibperf_lee_fichero(const char *ruta);
biblioteca_t *bibperf_lee(const char *nombre_base);
// The header only; FALSO when the file cannot be read (outputs optional).
BOOL bibperf_lee_datos(const char *nombre_base, BOOL *solo_lectura, char **nombre, char **descripcion);
array_t *bibperf_nombres_bibliotecas(void);   // elem_CADENA, sorted ignoring case
// Deletes the file; when it was the current library biblio.def then names none.
void bibperf_borra(const char *nombre_base);
// Renames the file; when it was the current library biblio.def follows it.
BOOL bibperf_renombra(const char *viejo, const char *nuevo);
// Tests: the notices said once are said again.
void bibperf_reinicia_avisos(void);

/* ---------------------------------------------------------------- the current library */

char *bibperf_lee_biblio_def(void);                              // the name stored, or NULL
void bibperf_graba_biblioteca_actual(const char *nombre_base);   // NULL: none
BOOL bibperf_existe_biblio_def(void);
// biblio.def's name, else the default of the rolled-steel code; NULL when
// its file does not exist.  A new string.
char *bibperf_biblioteca_actual(void);

/* ---------------------------------------------------------------- a job's series */

// The conversion of the installed old tables into series (the old tables'
// module's by default); NULL when there are none to convert.
typedef array_t *(*bibperf_conversion_t)(void (*func_di_DlogEditScrollFich)(void));
void bibperf_registra_conversion(bibperf_conversion_t conversion);   // NULL empties it
// A job without series gets copies of the current library's; a job with
// series is left as it is.
void bibperf_series_obra(array_t **series_perfiles_obra, void *ventana, void *instancia,
                         void (*func_di_DlogEditScrollFich)(void));
