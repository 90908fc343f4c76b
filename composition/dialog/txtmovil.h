// txtmovil.h - the movable texts of a drawing's plot file: the texts read
// with the place in the file of the pair that positions each, the text
// picked under a point, and the moves of texts written back into the plot
// file and reported to the program that launched the composition.
//
// Record (TxtMovil_t, one a text, owned by the list: elem_PUNTERO, freed
// with txtmovil_libera_lista):
//     texto               the text as drawn (variable texts resolved), owned
//     x0, y0              base: 0, 0 for a plain text, the text's position
//                         for a keyed text
//     justificacion, altura, anchura, coseno, seno, longitud
//     clave               a keyed text's key, owned; NULL for a plain text
//     desp_x, desp_y      a plain text's position, a keyed text's
//                         displacement; the text is drawn at x0 + desp_x,
//                         y0 + desp_y
//     posicion_fichero    the offset of that pair in the plot file, the one
//                         the reader found
//     color               the colour in force, 1..15 (0 becomes 7)
//
// An edit (txtmovil_edicion_t) keeps every text's displacement when it
// began, so that txtmovil_deshaz reports each moved text's first place
// again.  A move is written into the plot file first (vplfile_parchea, a
// whole rewrite through a temporary file) and the callback is told only
// when the file took it; a pair that changed its length (3 or 7 bytes a
// coordinate) moves the offsets of the texts after it.
//
// Departures, each a fault mended:
//   - "the file must exist" and "codes 0F to FC are an internal error"
//     were reported and reading went on, out of step with the records: a
//     missing file, an unknown code, a record cut short or a string
//     without its end (or longer than the format's 512 bytes) is refused
//     with a message naming the file and the offset, and no list is made;
//   - each drop rewrote the pair in place (a text moved past 83.886 units
//     damaged the record after it, a stop in the middle a broken file) and
//     the callback was told whatever happened: a failed rewrite puts the
//     text back, says so with the file's name, and tells the callback
//     nothing, so that the caller's model and the file agree.
// The edit dialog that runs these steps is dlgedit.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "array.h"
#include "plat_base.h"

struct texto_var_t;

typedef struct TxtMovil_t {
    char *texto;
    double x0, y0;
    uint8_t justificacion;
    double altura, anchura, coseno, seno, longitud;
    char *clave;
    double desp_x, desp_y;
    int32_t posicion_fichero;
    int16_t color;
} TxtMovil_t;

// The caller's movable-text callback: the key (NULL for a plain text) and
// the new displacement (a plain text's new position).
typedef void (*txtmovil_funcion_t)(const char *clave, double dx, double dy);

// The texts of the plot file; variable texts are resolved for the family
// a + c.  CIERTO with *lista NULL when the file holds no text; FALSO (said,
// *lista NULL) when it is missing or damaged.
BOOL txtmovil_lee(const char *nombre_fpl, int16_t a, int16_t b, int16_t c, const struct texto_var_t *textoVar,
                  array_t **lista);
void txtmovil_libera_lista(array_t **lista);
TxtMovil_t *txtmovil_texto(const array_t *lista, uint32_t i);   // NULL past the list

// The first text of the list whose box holds (x, y) strictly inside (a
// point on a box's border picks nothing); -1 none.
int32_t txtmovil_busca(const array_t *lista, double x, double y);

typedef struct txtmovil_edicion_t {
    std::string fichero;
    array_t *lista;                       // borrowed
    txtmovil_funcion_t funcion;
    std::vector<double> desp_x, desp_y;   // every text's displacement when the edit began
    std::vector<uint32_t> movidos;        // in order of the moves
} txtmovil_edicion_t;

void txtmovil_empieza(txtmovil_edicion_t *e, const char *fichero, array_t *lista, txtmovil_funcion_t funcion);
// Text i moved by (dx, dy): its new displacement is written into the plot
// file and then reported.  FALSO (said, the text as it was, nothing
// reported) when the file did not take it.
BOOL txtmovil_mueve(txtmovil_edicion_t *e, uint32_t i, double dx, double dy);
// Every moved text back to its displacement when the edit began, written
// and reported as a move; FALSO when one of them failed (the others done).
BOOL txtmovil_deshaz(txtmovil_edicion_t *e);
