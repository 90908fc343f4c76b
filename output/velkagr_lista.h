// velkagr_lista.h - the table of a grouping of equal elements.
//
// agr_lista groups the elements of a caller's structure (velkagr.h) and
// writes one centred table to a listing: a header row written by the
// caller, then one row per group whose first column lists the references
// of all its members (or a single text when there is only one group), the
// other columns written by the caller from the group's representative.
//
// Records: the groups live only inside the call; the listing and the
// structure stay the caller's.  Rules between every row and every column.
#pragma once

#include <cstdint>
#include "plat_base.h"
#include "velkagr.h"
#include "velklist.h"

#define AGR_ANCHO_REFERENCIAS 20   // lines of references are shorter than this

// Writes the caller's columns of row `fila` (0 the header, called with
// elemento NULL; 1 to the number of groups, with the representative).
typedef void (*agr_escribe_fila_t)(listado_t *listado, uint16_t fila, void *estructura, void *elemento);

void agr_lista(listado_t *listado, void *estructura, uint32_t num, agr_get_elemento_t getElemento,
               agr_compara_t compara, agr_texto_elemento_t textoElemento, agr_escribe_fila_t escribeFila,
               uint16_t cols_cabecera, uint16_t cols_pie, const char *texto_unico);
