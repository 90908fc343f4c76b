// prueba_ma.h - a mesh's reinforcement file MA%03d.ALO holding only the
// base reinforcement of its slabs, as the slab reinforcement step leaves
// it for the punching step (the slab library's writer, slabs/fal.h).
#pragma once

#include "fal.h"

// Every slab of mesh nMalla (from 1) with bars of index fi every cada mm
// in both directions and faces; FALSO when the file cannot be written.
inline BOOL prueba_graba_ma(const char *obra, int nMalla, int nLosas, int fi = 2, int cada = 150)
{
    int n = nLosas, h = 0, v = 0;
    if (!fal_abre_fichero(obra, nMalla, 'E', &n, &h, &v, nullptr)) return FALSO;
    BOOL bien = CIERTO;
    for (int l = 1; l <= nLosas; l++)
        for (char HoV : {'H', 'V'})
            for (char IoS : {'I', 'S'})
                if (!fal_armadura_base('E', HoV, IoS, l, &fi, &cada, 'L')) bien = FALSO;
    fal_cierra_fichero();
    return bien;
}
