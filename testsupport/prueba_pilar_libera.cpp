// prueba_pilar_libera.cpp - the free of the fake plate results and the
// count of the fake column records.  The column library calls it and comes
// late in a link, so it stands apart, needing nothing but the allocator.
#include "prueba_pilar.h"

#include "velkspy.h"

static int s_vivos = 0;

int prueba_pilar_vivos(void) { return s_vivos; }
void prueba_pilar_cuenta(int cambio) { s_vivos += cambio; }

void resancl_libera(const datancl_t *, resancl_t *r)
{
    if (r == NULL) return;
    s_vivos--;
    mem_free(r);
}
