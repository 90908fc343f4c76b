// pzmetlst.h - names of a steel member for listings, labels and the
// member editor's type list.  A member's name is the prefix of its member
// type ("2x", "1/2x"), the profile's name and the suffix of the type
// ("([])", "(][)", "(T)", ...).
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

typedef struct miembro_metalico_t miembro_metalico_t;

// A new string (the caller's); ancho not 0 shortens it to at most ancho
// characters, ending a cut name in "...".
char *pzmetlst_nombre(const miembro_metalico_t *pieza, const array_t *series_perfiles, uint16_t ancho);
const char *pzmetlst_nombre_tipo(uint16_t tipo_pieza);   // PIEZAMET catalog text of the member type
