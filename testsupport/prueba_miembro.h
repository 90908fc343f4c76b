// prueba_miembro.h - real steel members for the tests of the column
// pieces and the column design: one flat bar of its own data, 2 x marca /
// 100 m by 5 mm (marca 1 to 500), whose mark tells a test's members apart.
// The caller owns the member (a column piece takes it over).
#pragma once

#include "pzmetstr.h"

miembro_metalico_t *prueba_miembro_crea(uint16_t marca);
uint16_t prueba_miembro_marca(const miembro_metalico_t *miembro);
