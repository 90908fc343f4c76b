// prueba_pilar_libera.cpp - the frees of the fake profile references, plate
// results.  The column library calls them and comes
// late in a link, so they stand apart, needing nothing but the allocator.
#include "prueba_pilar.h"

#include "velkspy.h"

static int s_vivos = 0;

int prueba_pilar_vivos(void) { return s_vivos; }
void prueba_pilar_cuenta(int cambio) { s_vivos += cambio; }

template <typename T> static void libera(T *p)
{
    if (p == NULL) return;
    s_vivos--;
    mem_free(p);
}

void perfil_libera_ref(perfil_t *p, array_t *) { libera(p); }
void resancl_libera(const datancl_t *, resancl_t *r) { libera(r); }
