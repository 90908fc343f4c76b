// pzmetopr.h - queries and small changes of a steel member: its material
// family, one datum of its profile, whether its section is constant or
// the plain profile's at a position, the code updates of its batten plates
// and composite concrete, another profile of its series, and the profiles
// of its series in order of weight.
//
// Nothing here changes a member except the two updates; the members and
// arrays returned are the caller's (pzmetstr_libera, arr_Destruir).
// Preconditions are assertions (module pzmetopr, library PIEZAMET).
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"
#include "pzmetstr.h"

/* ---------------------------------------------------------------- queries */

// DATMATER_LAMINADO, DATMATER_ARMADO or DATMATER_CONFORMADO: the family of
// the profile type (a member never has a generic profile).
int pzmetopr_tipo_material(const miembro_metalico_t *pieza);
// The value of datum kind tipo_dato of the member's profile.
double pzmetopr_dato_real(const miembro_metalico_t *pieza, const array_t *series_perfiles, int tipo_dato);
// FALSO with haunches, or a variable depth or separation that is not
// constant (within 0.0001).
BOOL pzmetopr_seccion_constante(const miembro_metalico_t *pieza);
// Whether the section at posicion (m from the start) is the plain profile
// section: outside every haunch by more than 0.00001.
BOOL pzmetopr_seccion_de_perfil_en_posicion(const miembro_metalico_t *pieza, double longitud_pieza, double posicion);

/* ---------------------------------------------------------------- code updates (declared in pzmetstr.h) */
// pzmetopr_actualiza_norma_acero, pzmetopr_actualiza_norma_hormigon

/* ---------------------------------------------------------------- other profiles of the series */

// A copy of the member on profile indice_perfil of its series, or NULL
// when its attributes do not fit that profile.
miembro_metalico_t *pzmetopr_pieza_con_perfil(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                              uint16_t indice_perfil);
// The indices (elem_U_SHORT) of the profiles of the member's series that
// its attributes fit, by increasing weight (composite concrete counted),
// equal weights in index order; desde_el_menor FALSO starts the list at
// the member's own profile.  Never empty.
array_t *pzmetopr_perfiles_por_peso(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                    BOOL desde_el_menor);
