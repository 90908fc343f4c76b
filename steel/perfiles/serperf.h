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
// fewer than 10000 profiles; a flagged datum admits a default and holds the
// value computed from the profile's dimensions (perdefec), which insertion
// stores whatever the caller passed.  In a valid array of series every series has a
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
//
// Where this module departs on purpose from the suite's description:
//   - a block version other than 0 and 1, type 32 in a version-0 block, a
//     foreign data layout, or arrays that disagree with the count of
//     names were reported and then read on (after an Ignore the arrays
//     were indexed out of range): here each is the file's read error,
//     which names the file and reads nothing further;
//   - a stored profile the hand-out's checks stop on (a flagged datum that
//     is not its computed value, a dimension or an entered property out of
//     its type's range) was accepted, and handing it out ended the program:
//     here serperf_lee refuses it with the file's read error naming the
//     series and the profile (a job file is then refused as for its other
//     damaged blocks), and serperf_forma_valida does not take it;
//   - inserting a profile under a name the series has ended the program
//     with exit code 0, a failure shown as success: here an internal error
//     (the callers check names first), and the series stays unchanged.
// Array of series: byte 1, u32 count, each series; or byte 0 for none.
#pragma once

#include <cstdint>
#include <cstdio>
#include "array.h"
#include "plat_base.h"

typedef struct listado_t listado_t;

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
// A deep copy under another name (it must differ from the series').
serie_t *serperf_copia_con_nombre(const serie_t *serie, const char *nuevo_nombre);
void serperf_libera_series(array_t **series_perfiles);   // the array and every series
// The same operations in the shapes of the pointer-array callbacks.
void *serperf_copia_puntero(void *serie);
void serperf_libera_puntero(void *serie);
void serperf_graba_puntero(FILE *fichero, void *serie);
void *serperf_lee_puntero(FILE *fichero);

/* ---------------------------------------------------------------- queries */

uint16_t serperf_num_perfiles(const serie_t *serie);
const char *serperf_nombre_perfil(const serie_t *serie, uint16_t indice);   // still the series'
double serperf_dato_real(const serie_t *serie, uint16_t indice_perfil, uint16_t indice_dato);
// A new double array with the n data of the profile (NULL when not asked
// for), and with def_defecto a new BOOL array of its flags; the data handed
// out are verified against the checks and the computed defaults.
void serperf_perfil(const serie_t *serie, uint16_t indice, char **nombre, array_t **datos, array_t **def_defecto);
// New elem_U_LONG array: the positions of the series of that family, in order.
array_t *serperf_indices_series_familia(const array_t *series, int familia);

/* ---------------------------------------------------------------- changes */

// Inserts a profile at posicion (0 to the count).  Its data pass both checks
// of errperf (assertions); a flagged datum stores its computed value.  A
// name the series already has is an internal error: FALSO, series unchanged.
BOOL serperf_inserta_perfil(serie_t *serie, const char *nombre, const array_t *datos, const array_t *def_defecto,
                            uint16_t posicion);
BOOL serperf_anyade_perfil(serie_t *serie, const char *nombre, const array_t *datos, const array_t *def_defecto);
// Appends with every datum that admits a default flagged (the type must have one).
BOOL serperf_anyade_perfil_por_defecto(serie_t *serie, const char *nombre, const array_t *datos);
void serperf_borra_perfil(serie_t *serie, uint16_t indice);
// Profile indice_origen's data and flags inserted again as `nombre` at posicion.
BOOL serperf_duplica_perfil(serie_t *serie, uint16_t indice_origen, uint16_t posicion, const char *nombre);

/* ---------------------------------------------------------------- checks */

BOOL serperf_comprueba(const serie_t *serie);
BOOL serperf_comprueba_series(const array_t *series_perfiles);

/* ---------------------------------------------------------------- files */

void serperf_graba(const serie_t *serie, FILE *fichero);
serie_t *serperf_lee(FILE *fichero);
void serperf_graba_series(const array_t *series_perfiles, FILE *fichero);   // NULL: no array
array_t *serperf_lee_series(FILE *fichero);                                 // NULL: no array

// Whether bytes[*posicion...] hold one whole series in the stored form (no
// type letters) that serperf_lee would accept; *posicion moves past it
// when they do.  Readers that must not stop the program check first.
BOOL serperf_forma_valida(const uint8_t *bytes, size_t num_bytes, size_t *posicion);

/* ---------------------------------------------------------------- listings */

// The name, description and type lines, then a table of one row a profile
// (values in the user's units, "*" after computed ones).
void serperf_lista_serie(listado_t *listado, const serie_t *serie);
// A legend of the kinds (con_leyenda not 0), each series, and with
// con_leyenda 1 the line explaining "*" when some type has computed data.
void serperf_lista_series(listado_t *listado, const array_t *series, int con_leyenda);
