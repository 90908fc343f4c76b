// serperf.h - profile series: named families of steel profiles of one type.
//
// A series holds, for p profiles of type tipo_perfil with n real data each
// (defperf_num_datos_reales_perfil), p names and p*n values with p*n
// default flags; datum j of profile i sits at i*n+j.  The job keeps a
// pointer array of series (series_perfiles); a profile described by series
// names a position in that array and a position in the series.
//
// Ownership: every series is a heap record owned by its array or caller and
// freed with serperf_libera; strings and arrays belong to the series.
// Invariants (serperf_comprueba): name present and not blank, description
// present, both data arrays exactly p*n long, no name twice; a series holds
// fewer than 10000 profiles.  In a valid array of series every series has a
// profile and no two share a name (serperf_comprueba_series).
//
// Binary form of one series (little-endian, typed values of velkbin.h):
//     u16 1 | name (u16 length, characters) | description
//     u16 1 | u16 tipo_perfil | n x u16 the kind of datum j
//     u32 p | p x (byte 1, name)          names
//     u32 p*n | p*n doubles               real data
//     u32 p*n | p*n BOOLs of two bytes    default flags
// A version-0 name block holds two string arrays instead (element 0 of each
// is the name and the description); a version-0 type block numbers the
// types one less from 33 on (its 32 does not exist).  The kinds stored must
// be those of the type now: a foreign layout is refused.
// Array of series: byte 1, u32 count, each series; or byte 0 for none.
#pragma once

#include <cstdint>
#include <cstdio>
#include "array.h"
#include "plat_base.h"

#define SERPERF_MAX_PERFILES 10000

typedef struct serie_t {
    char *nombre;
    char *descripcion;
    uint16_t tipo_perfil;
    array_t *nombres_perfiles;        // elem_CADENA
    array_t *datos_reales;            // elem_DOUBLE
    array_t *definidos_por_defecto;   // elem_BOOL
} serie_t;

/* ---------------------------------------------------------------- life */

serie_t *serperf_crea(const char *nombre, const char *descripcion, uint16_t tipo_perfil);
// Copies of the strings and the three arrays; the result is checked.
serie_t *serperf_crea_con_datos(const char *nombre, const char *descripcion, uint16_t tipo_perfil,
                                const array_t *nombres_perfiles, const array_t *datos_reales,
                                const array_t *definidos_por_defecto);
serie_t *serperf_copia(const serie_t *serie);
void serperf_libera(void *serie);   // also the destructor of a pointer array
void *serperf_copia_puntero(void *serie);
void serperf_libera_series(array_t **series_perfiles);   // the array and every series

/* ---------------------------------------------------------------- queries */

uint16_t serperf_num_perfiles(const serie_t *serie);
const char *serperf_nombre_perfil(const serie_t *serie, uint16_t indice);   // still the series'
double serperf_dato_real(const serie_t *serie, uint16_t indice_perfil, uint16_t indice_dato);
// A new double array with the n data of the profile (NULL when not asked
// for), and with def_defecto a new BOOL array of its flags.
void serperf_perfil(const serie_t *serie, uint16_t indice, char **nombre, array_t **datos, array_t **def_defecto);
// Appends a profile (its name must be new in the series); values and flags as given.
void serperf_anyade_perfil(serie_t *serie, const char *nombre, const array_t *datos, const array_t *def_defecto);

/* ---------------------------------------------------------------- checks */

BOOL serperf_comprueba(const serie_t *serie);
BOOL serperf_comprueba_series(const array_t *series_perfiles);

/* ---------------------------------------------------------------- files */

void serperf_graba(const serie_t *serie, FILE *fichero);
serie_t *serperf_lee(FILE *fichero);
void serperf_graba_series(const array_t *series_perfiles, FILE *fichero);   // NULL: no array
array_t *serperf_lee_series(FILE *fichero);                                 // NULL: no array
