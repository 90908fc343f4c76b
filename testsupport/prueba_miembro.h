// prueba_miembro.h - a stand-in of the steel member record for the tests of
// the column pieces: a member is a mark, stored as one u16, whose extents
// are mark/100 on every side.
#pragma once

#include "pzmetstr.h"

miembro_metalico_t *prueba_miembro_crea(uint16_t marca);
uint16_t prueba_miembro_marca(const miembro_metalico_t *miembro);
int prueba_miembros_vivos(void);
int prueba_miembros_actualizados(void);   // calls of the two code updates
