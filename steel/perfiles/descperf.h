// descperf.h - profile descriptions: which profile a member or a generic
// column piece uses.
//
// Two forms: a reference into the job's series (DESCPERF_DE_SERIES: series
// position, profile position and a copy of the profile's name kept to verify
// the reference) or a profile that carries its own real data
// (DESCPERF_INDEPENDIENTE; series and profile positions USHRT_MAX).  Only a
// type none of whose data admits a default may be independent.  The record
// is owned by one member or piece and freed with descperf_libera; it never
// owns a series.  A series-form description stays valid while the job's
// series keep their order and the profile at its position; descperf_comprueba
// asserts that after every construction and read.
//
// File form (binary data file):
//     byte 1 | u16 tipo_perfil | u16 tipo_datos_perfil
//     series:      u16 indice_serie | u16 indice_perfil | name (u16 length, characters)
//     independent: u32 count | count doubles
// A version-0 description has no type: the caller supplies the one it read.
// An independent profile passes the type's dimension check.
//
// Where this module departs on purpose from the suite's description:
//   - a description read with another version or form, a type out of the
//     table, data of another length or failing the dimension check, or a
//     reference to a profile the series do not hold was an assertion and
//     then read on; here it is the file's read error, which names the file.
#pragma once

#include <cstdint>
#include <cstdio>
#include "array.h"
#include "plat_base.h"

#define DESCPERF_DE_SERIES 0
#define DESCPERF_INDEPENDIENTE 1
#define DESCPERF_VERSION_FICHERO 1

typedef struct descr_perfil_t {
    uint16_t tipo_perfil;
    int32_t tipo_datos_perfil;     // DESCPERF_DE_SERIES or DESCPERF_INDEPENDIENTE
    uint16_t indice_serie;         // USHRT_MAX when independent
    uint16_t indice_perfil;        // USHRT_MAX when independent
    char *nombre_perfil_debug;     // series form only
    array_t *datos_perfil;         // independent form only (elem_DOUBLE)
} descr_perfil_t;

/* ---------------------------------------------------------------- life */

// The name and the data are copied when given; the result is checked.
descr_perfil_t *descperf_crea(uint16_t tipo_perfil, int32_t tipo_datos_perfil, uint16_t indice_serie, uint16_t indice_perfil,
                        const char *nombre, const array_t *datos, const array_t *series_perfiles);
descr_perfil_t *descperf_crea_de_serie(uint16_t indice_serie, uint16_t indice_perfil, const array_t *series_perfiles);
descr_perfil_t *descperf_copia(const descr_perfil_t *perfil, const array_t *series_perfiles);
void descperf_libera(descr_perfil_t **perfil);
BOOL descperf_tipo_perfil_admite_independiente(uint16_t tipo_perfil);
BOOL descperf_comprueba(const descr_perfil_t *perfil, const array_t *series_perfiles);

/* ---------------------------------------------------------------- queries */

BOOL descperf_iguales(const descr_perfil_t *perfil1, const descr_perfil_t *perfil2);
BOOL descperf_tipo_perfil_igual(const descr_perfil_t *perfil1, const descr_perfil_t *perfil2);
// Value of datum indice_dato (series form: the series' value).
double descperf_valor_dato(const descr_perfil_t *perfil, const array_t *series_perfiles, uint16_t indice_dato);
char *descperf_nombre(const descr_perfil_t *perfil, const array_t *series_perfiles);   // new string
// A new double array with the profile's data (the series' or its own).
array_t *descperf_datos(const descr_perfil_t *perfil, const array_t *series_perfiles);
const char *descperf_texto_tipo_datos(int32_t tipo_datos_perfil);   // PERFIL2 text 90 or 91
// Another profile of the same series; the same index leaves the name as it is.
void descperf_cambia_indice_perfil(descr_perfil_t *perfil, const array_t *series_perfiles, uint16_t indice_perfil);

/* ---------------------------------------------------------------- files */

void descperf_graba(const descr_perfil_t *perfil, FILE *fichero, const array_t *series_perfiles);
// tipo_perfil_version_antigua: the type of a version-0 description (NULL otherwise).
descr_perfil_t *descperf_lee(FILE *fichero, const array_t *series_perfiles, const uint16_t *tipo_perfil_version_antigua);
