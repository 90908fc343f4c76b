// cplano.h - a sheet of the composition: its size (a real one of the
// device's format set or a false one made to measure), a copy of its
// family's title block, the drawings placed on it, the table their rows
// build, and the history of its free zones.  Lengths in centimetres from
// the sheet's lower-left corner; (origen_x, origen_y) places it in the
// composition view and is added only when it is drawn or picked.
//
// Record (cplano_t), owning its drawings, title block, table and history
// record (not the history file: cplano_borra_historico deletes it):
//     dibujos              elem_PUNTERO of dibujos_t, or NULL with none
//     num_poligonos        the pieces of its drawings (dibujos_devuelve_num_poligs)
//     num_plano            its place in its array of sheets; -1 until set
//     origen_x, origen_y
//     formato_de_plano     >= 0 a size of the format set; v < 0 the false
//                          size -v - 1; CPLANO_SIN_FORMATO before reading
//     marcado, caj_simplificado, tabla_simplificada, tabla_fija   flags
//     cajetin, tabla (tablapl2.h, NULL without rows), historico
//
// Text form in the composition file (values each followed by a tab):
//     n                    the drawings
//     origen_x  origen_y
//     formato_de_plano     a signed 16-bit value
//     num_poligonos
//     the title block (caj.h), the table (a count line and the columns,
//     tablapl2.h), the history (historico.h), the n drawings (dibujos.h)
// Not stored: num_plano, marcado (0 when read), caj_simplificado (1) and
// the table flags (1).
//
// Departures, each a fault mended:
//   - a missing or malformed value stopped the run: cplano_lee answers a
//     read error naming the composition file and the line, frees what it
//     read and leaves the sheet as it was, so that the caller can keep the
//     user's file and compose afresh;
//   - formato_de_plano is 32-bit and was stored as a 16-bit value without
//     a check: cplano_graba refuses (FALSO, nothing written) a value
//     outside -32768 .. 32767, and cplano_lee refuses a false size past the
//     false sizes it is given (or a real one past the set), never cutting
//     it silently to another size;
//   - the drawing count was followed unchecked: a count beyond the lines
//     left is a read error before anything is read;
//   - num_poligonos is derived: the reader counts the drawings' pieces and
//     reports a stored count that disagrees once in *aviso;
//   - cplano_crea of a size that is not there, or whose history file
//     cannot be written, answers NULL (was a contract failure).
//
// Not built: placing, moving and taking off drawings, the size change and
// the table setter, the spreading of a finished sheet, and the drawing and
// picking of a sheet; they come with the rest of the sheet layout.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "array.h"
#include "caj.h"
#include "comptxt.h"
#include "dibujos.h"
#include "formato.h"
#include "historico.h"
#include "plat_base.h"
#include "tablaray.h"

#define CPLANO_SIN_FORMATO 2147483647

struct cplano_t {
    array_t *dibujos;
    int32_t num_poligonos;
    int32_t num_plano;
    double origen_x, origen_y;
    int32_t formato_de_plano;
    uint16_t marcado;
    caj_t *cajetin;
    uint16_t caj_simplificado;
    uint16_t tabla_simplificada;
    uint16_t tabla_fija;
    array_t *tabla;
    historico_t *historico;
};

cplano_t *cplano_crea_vacio(void);
// A sheet of that size and number with a copy of the title block and its
// history begun: the usable area as its only free zone ("SIN_NOMBRE"),
// state 0 of a new history file named by *contador in directorio.  NULL
// when the size is not there or the history cannot be written.
cplano_t *cplano_crea(int32_t formato, int32_t num_plano, const caj_t *cajetin, const formarray_t *formatos,
                      const formarray_t *falsos, uint32_t *contador, const char *directorio);
void cplano_destruye(cplano_t **p);
// destino becomes a copy of origen but for its num_plano, marcado and
// caj_simplificado; the history record names the same file.
void cplano_copia(cplano_t *destino, const cplano_t *origen);
BOOL cplano_esta_vacio(const cplano_t *p);
uint32_t cplano_num_dibujos(const cplano_t *p);
// Whether its drawings are not all of the family of the first.
BOOL cplano_mezcla_familias(const cplano_t *p);
// Takes the drawing; its index.
uint32_t cplano_anyade_dibujo(cplano_t *p, dibujos_t *d);
dibujos_t *cplano_dibujo(const cplano_t *p, uint32_t i);
// The format array and the index in it of the sheet's size; NULL when the
// array it needs was not given.
const formarray_t *cplano_formato(const cplano_t *p, const formarray_t *formatos, const formarray_t *falsos,
                                  uint32_t *indice);
// Its size in centimetres; 0 when the size is not there.
double cplano_ancho_formato(const cplano_t *p, const formarray_t *formatos, const formarray_t *falsos);
double cplano_alto_formato(const cplano_t *p, const formarray_t *formatos, const formarray_t *falsos);
void cplano_borra_historico(const cplano_t *p);
BOOL cplano_quita_ultimo_estado(cplano_t *p, uint32_t *contador, const char *directorio);
void cplano_marca(cplano_t *p, uint16_t valor);
void cplano_pon_tabla_simplificada(cplano_t *p, uint16_t valor);

// FALSO, nothing written, when a value could not be read back (a size
// outside 16 bits, a drawing that refuses).
BOOL cplano_graba(const cplano_t *p, FILE *fichero);
// Into a sheet made by cplano_crea_vacio.  formatos and falsos (either may
// be NULL: not checked) bound the size index; *usa_falso (may be NULL) when
// it is a false size.  FALSO (t->error names the line) with the sheet as
// it was.
BOOL cplano_lee(cplano_t *p, ctxt_t *t, uint16_t version, const tablarray_t *tablas, const formarray_t *formatos,
                const formarray_t *falsos, BOOL *usa_falso, std::string *aviso = nullptr);
