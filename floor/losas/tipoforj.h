// tipoforj.h - one-way floor types (.TFO files): the type's values, its table
// of joist types, the conversion of the oldest files, and the default type.
// The job's list of the types each group uses is ltf.h, included here for
// the floor writer.
//
// A floor type is a small text file "<name>.TFO".  The library copy is the
// bare file name (the program's working directory); with a job open the job
// uses its own copy in its data folder, made from the library copy the
// first time the type is read.  Lengths are stored in cm and handed out in m.
//
// Module state: the open .TFO file and its path (reopening the same path
// rewinds it), the loaded joist table (count -1 when none) with the tipo,
// ancho and entre (cm) of its type, and the default dead weight.
//
// File (.TFO), one value a line:
//
//   line                   versions   content
//   version                1..3       "@" (1), "@2", "@3"; any other first line: version 0,
//                                     and the line is already the title
//   title                  all        at most 80 characters
//   volume                 3          real, m3/m2
//   tipo                   all        integer: how the table's moments are read
//   ancho, entre           all        cm, integers
//   mins x3                all        cm (rib width, single/double/triple joist), read as reals
//   pps x3                 1..3       t/m2, reals
//   alto                   all        cm
//   capa                   all        cm
//   valor_v2               2..3       integer
//   joist count            all        integer (may be absent)
//   per joist type         all        name line, then three integers: the capacity
//                                     singly, doubled and tripled
//
// Writers: the conversion of a version-0 file writes version 1, the default
// type version 2, both crash-safe and in CRLF lines.
//
// Departures from the design, each a fault mended:
//   - lines longer than their buffer were read in pieces, the rest taken for
//     the next value; here a line is read whole and cut;
//   - a joist count beyond the lines present allocated the count and read
//     garbage; here what is there is read and the load answers FALSO;
//   - capacities beyond 16 bits wrapped when narrowed; here they saturate at
//     32767 (-32768);
//   - a name of 13 characters or more was an assertion read on past the
//     module's 12-character name; here it answers FALSO;
//   - the files are replaced crash-safe; a file that cannot be created is
//     reported and answers failure (the default type's name is NULL);
//   - the default type's last two lines ended in a bare line feed and in
//     nothing; every line is written with CR LF here, as text files are;
//   - a file of a version above 3 is reported and answers FALSO;
//   - the default type was titled with its path ("<path>: TIPO NO
//     DEFINIDO"), which dialogs then showed as a caption; it is titled with
//     its name, and a title read that begins with a path is handed out
//     without the path's folders;
//   - numbers beyond what an int holds were cast out of range when a
//     version-0 file was rewritten; here they saturate (NaN gives 0).
#pragma once

#include <cstdint>

#include "listas.h"
#include "ltf.h"
#include "plat_base.h"

#define TFO_TAM_TITULO 81   // title buffer: 80 characters and the terminator
#define TFO_MAX_NOMBRE 12   // characters of a floor-type name

/* ---------------------------------------------------------------- the floor type */

// Reads the floor type named (outputs in m; mins and pps three each; titulo a
// buffer of TFO_TAM_TITULO or NULL; valor_v2 and volumen may be NULL).  With
// crear, a missing type is made with the default values from *ancho, *entre
// and *alto as given (m).  biblioteca forces the library copy.  CIERTO when
// the whole record was read or made.
BOOL tfo_lee_forjado(const char *nombre, double *ancho, double *entre, double *alto, float *mins, float *pps,
                     int *capa, int *valor_v2, char *titulo, double *volumen, BOOL crear, BOOL biblioteca);
// The floor reader's lookups of the types of its one-way panels: between
// tfo_empieza_lecturas and tfo_termina_lecturas (nested: the outermost
// pair counts) a type read before answers with the values it gave then, as
// long as this module wrote or copied no type file meanwhile; each reading
// pass starts afresh, so a type file or a job changed between two readings
// is read again.  Otherwise, and outside a pass, tfo_lee_forjado without
// creating and from the job's copy.
void tfo_empieza_lecturas(void);
void tfo_termina_lecturas(void);
BOOL tfo_lee_forjado_leido(const char *nombre, double *ancho, double *entre, double *alto, float *mins, float *pps,
                           int *capa);
// Writes the default type for joist width, spacing and depth in cm (named
// "%02d%03d%03d" of them when nombre is NULL).  New string: the type's name;
// NULL, reported, when the file cannot be written.
char *tfo_crea_defecto(const char *nombre, double ancho, double entre, double alto);
// The topping (m) of the floor type named; FALSO when it cannot be read.
BOOL tfo_capa_compresion(const char *nombre, double *capa);
// Concrete volume per unit area, at least the minimum of the ribbed floor,
// rounded up to thousandths; 0 when the type cannot be read.
double tfo_volumen(const char *nombre);
BOOL tfo_nombres_iguales(const char *tf1, const char *tf2);
// Dead weight given to the types made or converted (0: their depth).
void tfo_asigna_peso_defecto(float peso);
float tfo_peso_defecto(void);

/* ---------------------------------------------------------------- the joist table */

BOOL tfo_lee_tabla_viguetas(const char *nombre);
// First joist type whose capacity for n + 1 joists reaches the table value
// of momento; the count when none does.
int tfo_indice_vigueta(double momento, int n);
// n >= 0: the name of that joist type; n < 0: the name of type number
// momento; "???" when there is none; "" for momento < 0.
const char *tfo_nombre_vigueta(double momento, int n);
// The table value of a design moment, by the loaded type's tipo.
int tfo_momento_tabla(double momento, int n);
int tfo_num_viguetas(void);   // -1 when no table is loaded
int16_t tfo_capacidad_vigueta(int i, int n);
void tfo_libera_viguetas(void);
void tfo_cierra(void);
