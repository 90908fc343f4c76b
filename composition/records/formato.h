// formato.h - sheet formats, false formats and the file of false formats.
//
// formato_comp_t is one sheet size as the format list stores it (millimetres);
// formarray_t a named set of sizes with common margins (centimetres) and a
// default size.  The composition keeps one format array per entry of the
// format list and, per sheet array, one array of false formats: sizes made
// to measure for drawings that fit no real sheet.  The false-format arrays
// of a composition are kept in FORMATFA.LSO of its directory.
//
// Records: formato_crea* / formato_destruye, formarray_crea_falso /
// formarray_destruye (frees its sizes), superfor_* over a pointer array of
// formarray_t (superfor_destruye frees them all).
//
// Geometry of a size W x H (centimetres, stored value / 10), margins l, r,
// t, b and a title block w x h at the lower right inside the frame:
//
//      (l, H-t) +--------------------------+ (W-r, H-t)
//               |          frame           |
//               |               +----------+ (W-r, b+h)
//               |               | title    |
//        (l, b) +---------------+----------+ (W-r, b)
//                          (W-r-w, b)
//
// The usable area is the frame less the title block, cleaned of repeated
// and aligned points: without a title block it is the frame's rectangle.
//
// FORMATFA.LSO (text, values each followed by a tab):
//     number of false-format arrays
//     per array: name; number of sizes; when not 0: the four margins (left,
//     right, top, bottom) a line each, ancho_max and alto_max on one line,
//     and per size its name, then ancho and alto (ints) on one line.
//
// Departures, each a fault mended:
//   - FORMATFA.LSO was written "w" in place, so that a stop while writing
//     lost every false format: it is written to FORMATFA.TMP in the same
//     directory, flushed, and renamed over the old file;
//   - names were read into 20 / 10 characters: they are read whole, and one
//     longer than its field (19 / 9) is a read error naming the line; a
//     false size of width or height not above 0 is refused;
//   - the contract checks on indices and output polygons answer FALSO with
//     nothing changed.
//
// Drawing a format: on a plot file or a DXF the border goes to layer 1
// (the limits layer) and the frame to layer 2 (the frame layer), or both
// to layer 1 when the two share one name; names and colours come from the
// user's layer table: the common table of legends and tables (components
// 796 frame and 798 limits), read at each drawing; a component the table
// does not hold leaves both on the channel's current layer.
//
// The format arrays of the installation are built from the format list
// FORMATOS.CFG as the plans environment's reader reads it (formato_lista.h):
// margins in millimetres / 10, the default size and a copy of each size.
// An entry with no sizes, or one named "FORMATOS FALSOS" (the name of the
// false formats), was a contract violation; it is left out with one
// warning naming it, and a device whose entry went composes on false
// formats only.
//
// Departure: formato_copia_de and formarray_crea take the list and the
// entry's (and size's) place in it rather than the list's own records
// (formato_comp_t of the plans devices): the list is read behind formato_lista,
// so callers of this header never need the devices' header.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "array.h"
#include "caj.h"
#include "comptxt.h"
#include "plat_base.h"
#include "vplan.h"

#define FORMATO_FALSO "FALSO"
#define FORMARRAY_FALSOS "FORMATOS FALSOS"
#define FORMATO_MAX_NOMBRE 9      // characters of a size's name
#define FORMARRAY_MAX_NOMBRE 19   // characters of an array's name
#define FORMATFA_LSO "FORMATFA.LSO"

struct formato_comp_t {
    char nombre[FORMATO_MAX_NOMBRE + 1];
    int32_t ancho, alto;   // millimetres
};

struct formarray_t {
    char nombre[FORMARRAY_MAX_NOMBRE + 1];
    double margenIzq, margenDer, margenSup, margenInf;   // centimetres
    array_t *formatos;                                   // elem_PUNTERO of formato_comp_t, or NULL
    uint16_t numDefecto;
    double ancho_max, alto_max;                          // false formats: 1.1 x the largest
};

// --- sizes ---
formato_comp_t *formato_crea_falso(void);
formato_comp_t *formato_crea(const char *nombre, int32_t ancho, int32_t alto);   // NULL for a long name
void formato_destruye(formato_comp_t **f);
double formato_ancho(const formato_comp_t *f);   // centimetres
double formato_alto(const formato_comp_t *f);
void formato_graba(const formato_comp_t *f, FILE *fichero);
BOOL formato_lee(formato_comp_t *f, ctxt_t *t);

// Size k of entry i of the format list; NULL past the list.
struct lista_formatos_t;
formato_comp_t *formato_copia_de(const lista_formatos_t *lista, int32_t i, int16_t k);

// --- format arrays ---
formarray_t *formarray_crea_falso(void);
// Entry i of the format list; NULL (one warning naming it) for an entry with
// no sizes or named "FORMATOS FALSOS".
formarray_t *formarray_crea(const lista_formatos_t *lista, int32_t i);
void formarray_destruye(formarray_t **a);
void formarray_copia_margenes(formarray_t *destino, const formarray_t *normal);
// Appends the size (the array owns it) and recomputes the maxima; its index.
uint32_t formarray_anyade_formato(formarray_t *a, formato_comp_t *f);
uint32_t formarray_num_formatos(const formarray_t *a);
const formato_comp_t *formarray_formato(const formarray_t *a, uint32_t i);   // NULL out of range
// The polygons of size i (each out must be empty); FALSO for a bad index.
BOOL formarray_poligono_util(const formarray_t *a, uint32_t i, const caj_t *cajetin, array_t *poli);
BOOL formarray_borde(const formarray_t *a, uint32_t i, array_t *poli);
BOOL formarray_marco(const formarray_t *a, uint32_t i, array_t *poli);
BOOL formarray_origen_cajetin(const formarray_t *a, uint32_t i, const caj_t *cajetin, double *x, double *y);
// --- drawing ---
#define FORMARRAY_CAPA_MARCO 796     // component codes of the layer table
#define FORMARRAY_CAPA_LIMITES 798
// Gives the layer name (a new string, cad_libera) and colour of a component
// of the user's layer table; FALSO when it has none.
typedef BOOL (*formarray_capas_t)(int16_t componente, char **nombre, BYTE *color);
// The common layer table (defaults, then the user's COMUN.CAP): by default
// the frame "Marcos de leyendas" colour 1, the limits "Textos de leyendas"
// colour 2.
BOOL formarray_capas_usuario(int16_t componente, char **nombre, BYTE *color);
// Another table for the drawing of formats; NULL: the common table again.
void formarray_pon_capas(formarray_capas_t proveedor);
// Draws size i moved by (dx, dy): the border when asked (always on the
// screen), the frame and the title block's left and top edges when asked
// (always on the screen), and on the screen the label "(n+1) name".
// Screen colours: the border 0 with color0, else 14 when resaltado, else 3
// for false formats and 4 for real ones; the frame the same but for the
// highlight.  FALSO for a bad index or no channel.
BOOL formarray_dibuja(const formarray_t *a, vplan_salida_t *salida, uint32_t i, BOOL resaltado, uint32_t num_plano,
                      const caj_t *cajetin, BOOL color0, double dx, double dy, BOOL dibuja_borde,
                      BOOL dibuja_marco);

void formarray_graba(const formarray_t *a, FILE *fichero);
// Into an array without sizes; FALSO on a read error with the array as it was.
BOOL formarray_lee(formarray_t *a, ctxt_t *t);

// --- the false formats of a composition ---
void superfor_destruye(array_t **s);
// When *s is still empty (NULL or no arrays), builds one format array per
// entry of the installation's format list that can be used; CIERTO when
// it holds one at least.
BOOL superfor_crea(array_t **s);
// n new false-format arrays into the empty *s.
void superfor_crea_falsos(array_t **s, uint32_t n);
// Reads directorio/FORMATFA.LSO into the empty *s; FALSO with *s still
// empty and *error (when given) naming the file and line.
BOOL superfor_lee_falsos(array_t **s, const char *directorio, std::string *error);
// Writes directorio/FORMATFA.LSO crash-safe; FALSO (the old file kept) when
// the set is empty or the file cannot be written.
BOOL superfor_graba_falsos(const array_t *s, const char *directorio);
// For tests: called with the temporary's path once it is complete, before
// the rename; FALSO stops the write there, as a crash would.
typedef BOOL (*superfor_gancho_t)(const char *temporal);
void superfor_pon_gancho(superfor_gancho_t gancho);
