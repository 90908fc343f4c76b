// prueba_perfil_libera.cpp - the free of the fake profile references
// (prueba_piezas.cpp).  The column library calls it and comes late in a
// link, so it stands apart, needing nothing but the allocator.
#include "prueba_pilar.h"

#include "velkspy.h"

void perfil_libera_ref(perfil_t *p, array_t *)
{
    if (p == NULL) return;
    prueba_pilar_cuenta(-1);
    mem_free(p);
}
