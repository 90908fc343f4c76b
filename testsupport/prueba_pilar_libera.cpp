// prueba_pilar_libera.cpp - the count of the test column records alive,
// standing apart so that a link needs nothing else for it.
#include "prueba_pilar.h"

#include "velkspy.h"

static int s_vivos = 0;

int prueba_pilar_vivos(void) { return s_vivos; }
void prueba_pilar_cuenta(int cambio) { s_vivos += cambio; }
