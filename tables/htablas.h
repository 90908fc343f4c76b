// htablas.h - what every kind of reinforcement table shares: the names of
// the installed files, their titles, the search for the first table that
// exists, and the copy and release of a table's diameter list.
//
// Names: "/usr/VELK/CONFIG/<prefix><serie+1><numTabla>.N<norma>", two
// digits each (norma above 0, numTabla below 100); new strings, freed with
// cad_libera.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "tabrec.h"

char *htablas_nombre_fichero(const char *prefijo, uint16_t numTabla, int32_t norma, uint16_t serie);
// The prefix (at most three letters) followed by 'I' or 'S', or by 'H' or 'V'.
char *htablas_nombre_fichero_IoS(const char *prefijo, char IoS, uint16_t numTabla, int32_t norma, uint16_t serie);
char *htablas_nombre_fichero_HoV(const char *prefijo, char HoV, uint16_t numTabla, int32_t norma, uint16_t serie);
// CIERTO and the first number 0..99 whose wall or stair file exists; FALSO
// and 100 when none does.
BOOL htablas_primera_tabla_HoV(const char *prefijo, int32_t norma, uint16_t serie, char HoV, uint16_t *numTabla);
// The title (first line) of the file, a new text; NULL when the file does
// not exist.  The name passed in is freed.
char *htablas_nombre_tabla(char *fichero);
// Deep copy of a diameter list (a new index array when it has any; the
// destination's former array is not freed) and its release.
void htablas_copia_diametros(tab_diametros_t *destino, const tab_diametros_t *origen);
void htablas_libera_diametros(tab_diametros_t *diametros);
