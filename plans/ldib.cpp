// ldib.cpp - the slab results reader and its queries (see ldib.h).
#include "ldib.h"

#define MODULO_FUENTE "ldib (VELK)"

lc_fichero_ls_t *ldib_abre_fichero(const char *obra, const char *extension, const char *modo)
{
    return lc_abre_fichero_ls(obra, extension, modo);
}
