// prueba_miembro.h - steel members for the tests of the column pieces: a
// real member (one flat bar of its own data, 2 x marca / 100 m by 5 mm),
// and stand-ins of the member operations that are not built yet (its
// extents: marca / 100 on every side; the code updates: counted).
#pragma once

#include "pzmetstr.h"

miembro_metalico_t *prueba_miembro_crea(uint16_t marca);
uint16_t prueba_miembro_marca(const miembro_metalico_t *miembro);
int prueba_miembros_actualizados(void);   // calls of the two code updates
