// dxftablas.h - the line-type and layer tables of a DXF drawing: line types
// reduced to the eight standard types of the output channel, layers whose
// positions become the plot file's layer numbers, and the lookups by name.
//
// Names are kept to 39 characters and compared so cut, exactly (case
// counts), in the tables and in every lookup.  A line type's dash mask (16
// bits, the most significant first) is built from its elements over its
// total length and replaced by the nearest standard type (the fewest
// differing bits over the 16 rotations, the first type on a tie, an exact
// match at once): FFFF, E4E4, CCCC, 8888, EEEE, F29F, F6F6, 0101.
//
// Departures on purpose:
// - A table with more entries than it declares wrote past its array (after
//   an assertion), and a layer table declaring 0 entries was an assertion:
//   the tables grow with the entries read, the declared count a hint; a
//   drawing without layers gets layer "0".
// - More than 254 layers (the plot file holds 254) was an assertion: the
//   drawing is refused with a message naming the file (error 6).
// - A group the table entries do not know was an internal error: it is
//   skipped.
// - A layer looked up in the drawing pass that the first pass did not add
//   (an assertion) is layer 0.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

#define DXFFPL_MAX_NOMBRE 39
#define DXFFPL_MAX_CAPAS 254

typedef struct dxffpl_tipo_linea_t {
    char nombre[DXFFPL_MAX_NOMBRE + 1];
    uint16_t patron;   // the standard type's mask
    BYTE tipo;         // 0..7
} dxffpl_tipo_linea_t;

typedef struct dxffpl_capa_t {
    char nombre[DXFFPL_MAX_NOMBRE + 1];
    BYTE tipoLinea;
    int16_t color;   // normalised and registered
} dxffpl_capa_t;

// The form of the file (set by a CLASSES section) and the pass.
void dxffpl_pon_r13(BOOL r13);
BOOL dxffpl_es_r13(void);
void dxffpl_pon_primera_vuelta(BOOL primera);

// The dash mask of a line type's elements (lengths, negative ones gaps) over
// its total length, and the standard type nearest to a mask.
uint16_t dxffpl_mascara(const double *trazos, int32_t numTrazos, double longitud);
BYTE dxffpl_tipo_estandar(uint16_t mascara);

// The tables, read from the table's header (after its name) to ENDTAB.
void dxffpl_lee_tipos_linea(FILE *fichero);
void dxffpl_lee_capas(FILE *fichero);
// Line type "0" and layer "0" when the tables gave none.
void dxffpl_tablas_por_defecto(void);
// The position of the layer of that name (added with line type 0 and colour
// 1 in the first pass when missing); -1 past 254 layers (error 6).
int32_t dxffpl_indice_capa(const char *nombre);
// The standard type of the line type of that name, 0 when none.
BYTE dxffpl_tipo_linea(const char *nombre);

const dxffpl_tipo_linea_t *dxffpl_tipos_linea(uint32_t *numero);
const dxffpl_capa_t *dxffpl_capas(uint32_t *numero);
void dxffpl_libera_tablas(void);
