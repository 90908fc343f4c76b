// obranom.h - names of the job, its groups, floors and foundation.
//
// Floors, groups and the foundation carry an own name only when it differs
// (exactly, case-sensitive) from their default name, so that default names
// follow the numbering when floors and groups are inserted or deleted.
// Default texts come from the column-entry catalog (obramsg.h):
//
//   text                        structure job   duct-only job   arguments
//   foundation                  #504#           #564#           none
//   one floor n                 #566#           #567#           n
//   floors a, a+1               #568#           #569#           a, a+1
//   floors a to b (b > a+1)     #570#           #571#           a, b
//
// A floor text is a printf format of exactly that many integer conversions
// (%d, %i, %u with flags and width); any other text is used as it stands.
// Names are at most OBRANOM_MAX_NOMBRE characters.
//
// Every getter returns a new string that the caller frees with cad_libera,
// except obra_nombre and the titles, which are the record's own.
#pragma once

#include <cstdint>
#include "obra.h"

#define OBRANOM_MAX_NOMBRE 80

// --- the job's path and titles ---
const char *obra_nombre(const obra_t *obra);
const char *obra_titulo_1(const obra_t *obra);
const char *obra_titulo_2(const obra_t *obra);
const char *obra_pon_titulo_1(obra_t *obra, const char *texto);   // the stored copy

// --- foundation ---
char *obra_nombre_cimentacion_defecto(const obra_t *obra);
char *obra_nombre_cimentacion(const obra_t *obra);
void obra_pon_nombre_cimentacion(obra_t *obra, const char *nombre);

// --- floors and groups ---
char *obra_nombre_rango_plantas(const obra_t *obra, uint16_t planta_inic, uint16_t planta_fin);
char *obra_nombre_planta(const obra_t *obra, uint16_t planta);   // 1..numPlantas
void obra_pon_nombre_planta(obra_t *obra, uint16_t planta, const char *nombre);
char *obra_nombre_grupo(const obra_t *obra, uint16_t grupo);     // 1..numGrupos
void obra_pon_nombre_grupo(obra_t *obra, uint16_t grupo, const char *nombre);
// The group's name for a group of several floors, else its floor's name.
void obra_pon_nombre_grupo_o_planta(obra_t *obra, uint16_t grupo, const char *nombre);
char *obra_nombre_grupo_o_cimentacion(const obra_t *obra, uint16_t grupo);

// --- the format of floor texts ---
// Formats texto with the integers a (and b when numArgs is 2) into at most
// OBRANOM_MAX_NOMBRE characters when it holds exactly numArgs integer
// conversions and no other; otherwise copies texto as it stands (cut).
char *obranom_formatea(const char *texto, int numArgs, int a, int b);

// --- hypotheses ---
char *obra_nombre_hipotesis(const obra_t *obra, uint16_t n);   // structure job only
