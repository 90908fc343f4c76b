// pzmetold.h - steel members from references into the old profile tables
// of jobs written before the profile series.  The conversion state of the
// old tables (antperf) resolves the reference to a converted series, which
// is copied into the job's series the first time one of its profiles is
// used; the old section code gives the pair of profile and member type.
//
// Origin 1 (the tables of a job file): the old series number is the job's
// series index.  Origins 0 and 2 look the reference up in the converted
// series; a reference not found gives NULL when the conversion admits
// undefined members, else profile 0 of a series "_ERROR_" added once.
//
// Where this module departs on purpose from the suite's description:
//   - a reference of a job file's tables beyond its series, or a series of
//     the conversion whose reference lists no profiles, was an assertion
//     after which the member named a profile that does not exist; here the
//     first gives NULL (the job reader refuses the file) and the second
//     takes the profile index as it is, with the pair of the series' type;
//   - an old code and attributes that give no allowed pair give NULL, not a
//     member that breaks its invariant.
#pragma once

#include <cstdint>
#include "antperf.h"
#include "array.h"
#include "plat_base.h"
#include "pzmetstr.h"

// A member from old series indice_serie_antiguo, old profile
// indice_perfil_antiguo (names and material may be NULL); NULL when the
// reference is not found and the conversion admits undefined members.
miembro_metalico_t *pzmetold_crea_de_tabla_antigua(array_t **series_perfiles, uint16_t indice_serie_antiguo,
                                                   uint16_t indice_perfil_antiguo, antperf_datos_t *datos_antperf,
                                                   const char *nombre_serie, const char *nombre_perfil,
                                                   const char *material);
// The same with the attributes the old reference brings (each may be NULL).
miembro_metalico_t *pzmetold_crea(array_t **series_perfiles, uint16_t indice_serie_antiguo,
                                  uint16_t indice_perfil_antiguo, antperf_datos_t *datos_antperf,
                                  const char *nombre_serie, const char *nombre_perfil, const char *material,
                                  alma_variable_t *canto, separacion_t *separacion, platabanda_t *platabanda,
                                  presilla_t *presillas, uniongen_t *union_generica);
// The pair of an old section code, given which attributes the caller
// brings; FALSO (an internal error) for a code the old tables never had.
BOOL pzmetold_tipos_de_tipo_antiguo(int32_t codigo_antiguo, BOOL con_presillas, BOOL con_separacion,
                                    BOOL con_platabanda, uint16_t *tipo_perfil, uint16_t *tipo_pieza);
