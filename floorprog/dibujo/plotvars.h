// plotvars.h - the element layers of a floor drawing and the plot variables.
//
// When a floor is written into a drawing every family of elements (columns,
// beams, joists, hatches, each kind of text) goes to a layer of its own.
// plvElementos holds one row a family, 104 rows; the row index is also the
// layer number on the output channel and the index of the sheet's pen and
// colour arrays.  spMsgCapas says, for each row, which message names its
// layer (0: the row never has one) and on which kind of floor drawing the
// layer exists.
//
// Records (this module's, one instance each):
//   plvElementos   created by plv_inicia_elementos, freed (texts and table)
//                  by plv_libera_elementos; lives for the drawing of a sheet.
//                  A row whose capa is NULL is a family the sheet does not
//                  draw.  While a sheet is prepared capa holds the layer's
//                  name; once the layers are defined it holds the row number
//                  in decimal, which the drawing code turns back into a number.
//   the plot variables and their texts live for the run.
//
// The plot variables file, 92 bytes, little-endian:
//
//   offset  width  field
//    0      2      record count, written 1, not checked when read
//    2      2      ancho_hoja
//    4      2      alto_hoja
//    6..24  2 each valor3 .. valor12
//   26      8      real1   (IEEE double)
//   34      8      real2   (IEEE double)
//   42      2      valor13
//   44     35      directory text, zero-terminated within its width
//   79      4      text, likewise
//   83      9      font name, likewise
//
// A valor3 of 0 in the file marks its contents as unusable: the defaults of
// the mode are applied over them (the plan mode keeps valor9 .. real2).
//
// Departures, faults mended:
//   - a file shorter or longer than 92 bytes is refused with a warning that
//     names it, and the defaults are applied (it used to be read as far as it
//     went, or its tail ignored);
//   - each text read is cut within its width and terminated (an unterminated
//     text ran into the next one);
//   - a file name beyond 70 characters is cut, never copied past its buffer;
//   - the file is written to a temporary name in its folder and renamed over
//     the old one, so a failed write never leaves half a file.
#pragma once

#include <cstdint>

#include "plat_base.h"

#define PLV_NUM_ELEMENTOS 104
#define PLV_MAX_NOMBRE 70          // characters of a file name used
#define PLV_TAM_FICHERO 92         // bytes of the plot variables file
#define EL_VTAS 22                 // the joists' row

// Kinds of floor drawing a layer exists on.
#define SP_SOLO_PLANTA 1
#define SP_SOLO_REPLANTEO 2
#define SP_PLANTA_Y_REPLANTEO 3

typedef struct plvElemento_t {
    char *descripcion;   // owned; only from the built-in defaults
    char *capa;          // owned; layer name, then the row number "%d"
    BYTE pluma1, pluma2; // pens 1..4 of the built-in defaults
    BYTE color;          // colour of the built-in defaults
} plvElemento_t;

typedef struct spMsgCapa_t {
    uint16_t mensaje;    // message that names the layer; 0 none
    uint16_t tipo;       // SP_SOLO_PLANTA, SP_SOLO_REPLANTEO, SP_PLANTA_Y_REPLANTEO
} spMsgCapa_t;

typedef struct plv_variables_t {
    int16_t ancho_hoja, alto_hoja;
    int16_t valor3, valor4, valor5, valor6, valor7, valor8, valor9, valor10, valor11, valor12;
    double real1, real2;
    int16_t valor13;
} plv_variables_t;

typedef struct plv_textos_t {
    char directorio[35];
    char texto[4];
    char fuente[9];
} plv_textos_t;

extern plvElemento_t *plvElementos;
extern const spMsgCapa_t spMsgCapas[PLV_NUM_ELEMENTOS];

/* ---------------------------------------------------------------- the layer table */

// nombre and etiq are both given or neither.  Without a name only the empty
// table is made; with one, rows 0..9 take the built-in defaults and the file
// is read (the defaults of etiq when it is missing, unusable or refused).
void plv_inicia_elementos(const char *nombre, int16_t etiq);
// Frees the table; with a name the plot variables file is written.
void plv_libera_elementos(const char *nombre);
void plv_elementos_por_defecto(void);   // rows 0..9 of the built-in defaults
// The layer number of a row: its capa text read as a decimal number, -1
// when the row has no layer.
int16_t plv_capa(int16_t fila);

/* ---------------------------------------------------------------- plot variables */

// The defaults of the record and of the texts (etiq: the label sheet's).
void plv_valores_por_defecto(plv_variables_t *variables, int16_t etiq);
plv_variables_t *plv_variables(void);
plv_textos_t *plv_textos(void);
void plv_reinicia(void);   // record and texts back to zero (tests)
