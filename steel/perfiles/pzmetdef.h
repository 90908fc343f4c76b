// pzmetdef.h - member types of a steel member and which of them each
// profile type admits, with the attributes each pair carries.
//
// A steel member is one profile, or two of the same kind in a fixed
// arrangement (the member type, 0 to PIEZAMET_NUM_TIPOS - 1).  A pair of
// profile type and member type either is allowed, and then carries exactly
// a fixed set of the ten attribute records, or is not.  The answers come
// from one static table; nothing here is owned by the caller.  Profile
// types 19 and 32 (generic shapes) and any type above 33, and a member type
// above 14, are internal errors rather than incompatible pairs.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define PIEZAMET_CATALOGO "/usr/VELK/BRALDEN/PIEZAMET"

// Member types: value, arrangement.
#define PIEZAMET_SIMPLE 0                              // one profile
#define PIEZAMET_SIMPLE_CON_CARTELAS 1                 // rolled I with haunches
#define PIEZAMET_SIMPLE_CON_LOSA_HORMIGON 2            // I with a concrete slab on it
#define PIEZAMET_DOBLE_EN_CAJON_SOLDADO 3              // two facing profiles, welded box
#define PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA 4       // two channels closed by flange plates
#define PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS 5        // box, separated, batten plates
#define PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA 6   // box, separated, generic link
#define PIEZAMET_DOBLE_EN_I_SOLDADO 7                  // channels back to back, welded
#define PIEZAMET_DOBLE_EN_I_CON_PRESILLAS 8            // back to back, separated, battens
#define PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA 9       // back to back, separated, generic link
#define PIEZAMET_DOBLE_EN_T_SOLDADO 10                 // two angles in a T, welded
#define PIEZAMET_DOBLE_EN_T_CON_UNION_GENERICA 11      // T, separated, generic link
#define PIEZAMET_DOBLE_EN_U_CON_UNION_GENERICA 12      // two angles in a U, generic link
#define PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA 13   // two angles in a cross, generic link
#define PIEZAMET_MEDIO_PERFIL_EN_T 14                  // half a rolled I used as a T
#define PIEZAMET_NUM_TIPOS 15

/* ---------------------------------------------------------------- compatibility */

BOOL pzmetdef_tipo_perfil_y_pieza_compatibles(uint16_t tipo_perfil, uint16_t tipo_pieza);
// Every output may be NULL; an attribute flag is FALSO unless the pair
// carries it (all FALSO for a pair that is not allowed).  con_indice_hormigon
// stands for the concrete record of a composite member.
void pzmetdef_atributos(uint16_t tipo_perfil, uint16_t tipo_pieza, BOOL *compatible, BOOL *con_cartelas,
                        BOOL *con_canto_variable, BOOL *con_sep_variable, BOOL *con_rigid_alma,
                        BOOL *con_sold_longit, BOOL *con_platabanda, BOOL *con_union_generica,
                        BOOL *con_presillas, BOOL *con_losa_hormigon, BOOL *con_indice_hormigon);
// The same for a pair that must be allowed (assertion).
void pzmetdef_atributos_compatibles(uint16_t tipo_perfil, uint16_t tipo_pieza, BOOL *con_cartelas,
                                    BOOL *con_canto_variable, BOOL *con_sep_variable, BOOL *con_rigid_alma,
                                    BOOL *con_sold_longit, BOOL *con_platabanda, BOOL *con_union_generica,
                                    BOOL *con_presillas, BOOL *con_losa_hormigon, BOOL *con_indice_hormigon);
