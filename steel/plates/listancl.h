// listancl.h - the base plates in the column listings: the table of
// dimensioned plates, the table of anchorages without plate, and the
// weights of one plate and of its bolts that the tables and the floor
// measurement add up.
//
// Weights are in t (the tables write them in kg), lengths in m.  Texts
// that enter a cell are cut to the cell's width; a weight or length that is
// not finite (a damaged result) is written as DESCPIEZ message 36, never as
// "nan".  The reference lists are elem_PUNTERO arrays of elem_CADENA
// arrays, one a plate or anchorage.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct array_t;
struct descpiez_t;
struct miembro_metalico_t;
struct listado_t;
typedef struct datancl_t datancl_t;
typedef struct resancl_t resancl_t;
typedef struct resplaca_t resplaca_t;

#define LISTANCL_CATALOGO "/usr/VELK/BRALDEN/PLACANCL"
#define LISTANCL_CATALOGO_PIEZAS "/usr/VELK/BRALDEN/DESCPIEZ"

// --- weights ---
// The plate with its stiffeners and edge stiffener (t).
double listancl_peso_placa(const struct miembro_metalico_t *pieza, const struct array_t *series_perfiles,
                           BOOL seccion_inicial, const datancl_t *datos, const resplaca_t *resplaca);
double listancl_longitud_pernos(const datancl_t *datos, const resplaca_t *resplaca);   // m, all bolts
double listancl_peso_pernos(const datancl_t *datos, const resplaca_t *resplaca);       // t, all bolts
// One column's plate and bolts (t); 0 unless the data ask for a plate and
// the results hold it.
double listancl_peso_placa_pilar(const struct descpiez_t *pieza, BOOL seccion_inicial,
                                 const struct array_t *series_perfiles, const datancl_t *datos,
                                 const resancl_t *resultados);
double listancl_peso_pernos_pilar(const datancl_t *datos, const resancl_t *resultados);

// --- tables ---
// nombres (elem_CADENA) may be NULL; datos and resultados elem_PUNTERO.
void listancl_tabla_placas(const struct array_t *nombres, const struct array_t *referencias,
                           const struct array_t *datos, const struct array_t *resultados, struct listado_t *listado);
// anchos_x, anchos_y: elem_DOUBLE (m).
void listancl_tabla_anclajes(const struct array_t *referencias, const struct array_t *anchos_x,
                             const struct array_t *anchos_y, struct listado_t *listado);
