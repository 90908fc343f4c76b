// datos_losas_prueba.h - the slab header a calculated job's slab model
// leaves (LS.ali and LS.idx), read back for DORVALE's tests.  Header only.
#pragma once

#include "losals.h"

// The slab header of the job named obra read into *d (freed by the caller
// with lc_libera_datos_losas); false when either file does not open or
// the header does not read.
inline bool prueba_lee_datos_losas(const char *obra, lc_datos_losas_t *d)
{
    lc_fichero_ls_t *ali = lc_abre_fichero_ls(obra, "ali", "rb"), *idx = lc_abre_fichero_ls(obra, "idx", "rb");
    const bool leida = ali != NULL && idx != NULL && lc_lee_datos_losas(ali, idx, d);
    lc_cierra_fichero_ls(ali);
    lc_cierra_fichero_ls(idx);
    return leida;
}
