// tabfich.h - private to the tables' folder: the generic engine of the
// installed reinforcement tables: their file names under
// /usr/VELK/CONFIG, their text form, loading by number or the first that
// exists, writing, titles, and the checks made on every entry.
//
// Names: "/usr/VELK/CONFIG/<prefix><serie+1><numero>.N<norma>", two digits
// each; montage and stirrup-holder tables put the tie series after the bar
// series, column tables are "AP<serie+1><serieEstr+1><numero>.N<norma>".
//
// Text form (lines end CR LF when written; LF or CR LF read):
//   title line
//   "<n>; Numero de diametros", n lines "<indice>\t;(<nombre>)"
//       (montage and column tables: the tie list first, then the bar list
//       with its tie diameter and spacing in cm)
//   "<m>; Numero de entradas", m entry lines (none for skin and punching)
// Depths of slab, drop-panel and wall tables are whole mm (above 9.999 m
// read as 9.999 m, no upper limit); beams, stirrups, montage and columns
// whole cm.  Loaded records belong to the caller.
#pragma once

#include "tabgen.h"

// ------------------------------------------------------------ installed files
// New file name of table numero of this kind and code (free with
// cad_libera): the series are the bar series and, for columns and montage
// tables, the tie series.
char *tabf_nombre_fichero(int clase, char tipo, int opciones, uint16_t numero, int32_t norma, uint16_t serie,
                         uint16_t serie_estr);
// The warning of a kind without any installed table.
const char *tabf_texto_sin_tablas(int clase, char tipo, int opciones);
// Reads / writes the text form of a table (the open file of nombre).
tabla_armado_t *tabf_lee_texto(FILE *f, int clase, char tipo, int opciones, const serie_diametros_t *barras,
                               uint16_t serie_estr, const serie_diametros_t *estribos, BOOL *corregida);
void tabf_graba_texto(FILE *f, const tabla_armado_t *t, const serie_diametros_t *barras,
                     const serie_diametros_t *estribos);
// Loads installed table numero; a column table that needed corrections is
// written back at once (when the folder cannot be written, a warning and
// the corrected table is kept in memory).  NULL after a warning naming the
// file when it is missing or cannot be read.
tabla_armado_t *tabf_carga(int clase, char tipo, int opciones, uint16_t numero, int32_t norma, uint16_t serie,
                          const serie_diametros_t *barras, uint16_t serie_estr, const serie_diametros_t *estribos);
// The first existing table 0..99, or NULL after the kind's warning (or
// after the read warning when that file cannot be read).
tabla_armado_t *tabf_carga_primera(int clase, char tipo, int opciones, int32_t norma, uint16_t serie,
                                  const serie_diametros_t *barras, uint16_t serie_estr,
                                  const serie_diametros_t *estribos);
// Writes t as installed table numero (the file replaced as a whole); FALSO,
// the old file as it was, when an entry breaks the rules of its kind or the
// file cannot be written.
BOOL tabf_guarda(const tabla_armado_t *t, uint16_t numero, int32_t norma, const serie_diametros_t *barras,
                const serie_diametros_t *estribos);
// The same under the name of the kind given (a table stored as another
// kind of the same record, as the dialogs do).
BOOL tabf_guarda_como(const tabla_armado_t *t, int clase, char tipo, int opciones, uint16_t numero, int32_t norma,
                      const serie_diametros_t *barras, const serie_diametros_t *estribos);
// Its title, or NULL when the file does not exist or cannot be read.
char *tabf_titulo(const char *fichero);
// ------------------------------------------------------------ checks
// Reports every diameter an entry uses that is not among the table's own
// (the kind's internal error; walls and stairs end the program).
void tabf_comprueba_entradas(const tabla_armado_t *t);
// CIERTO when every entry keeps the rules of its kind and names only the
// table's own diameters, and the table has diameters and entries: what a
// writer checks before its first byte.  Reports nothing.
BOOL tabf_entradas_validas(const tabla_armado_t *t);
// The corrections of a column table read from a file (diameters not for
// columns dropped, spacings and tie diameters brought to the materials,
// entries whose diameter left the table dropped, default ties); CIERTO when
// anything changed.  validando: the corrections of reading with
// validation, and a bar diameter beyond the series reported with text 818
// (819 without); informar_estribos: report a bar whose tie diameter is not
// among the table's as well.  fichero (may be NULL): the file read, refused
// with its read error when a list of entries empties.  estribos names the
// tie diameters in the warnings.
BOOL tabf_valida_pilares(tabla_armado_t *t, const serie_diametros_t *barras, const serie_diametros_t *estribos,
                         BOOL validando, BOOL informar_estribos, FILE *fichero);
// Internal error / warning texts of the kind (diameter outside the table).
const char *tabf_texto_diametro(int clase, char tipo, int opciones);
