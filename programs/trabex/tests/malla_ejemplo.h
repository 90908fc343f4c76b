// malla_ejemplo.h - the example job's solid slab panel of group 2 given
// mesh 1, and that mesh's reinforcement file one bottom bar line, as the
// slab step leaves them, for the sessions on the slab reinforcement.
// Header only.
#pragma once

#include <functional>
#include <utility>

#include "fal.h"
#include "panyo.h"
#include "prueba_cambia_grupos.h"
#include "sesion_ejemplo.h"

// The example job opened with its solid panel of group 2 given mesh 1;
// escribe (the panel, its point) writes what the test needs of its files
// with the job open.  False when the job has no such panel or escribe
// fails.
inline bool panyo_ejemplo(const std::function<bool(panyo_t *pa, const punto_t *c)> &escribe)
{
    bool hay = false;
    const bool bien = prueba_cambia_grupos_obra(
        OBRA_EJEMPLO, [](obra_t *) { return false; },
        [&](uint16_t g, planta_uni_t *pl) {
            if (g != 2) return PRUEBA_GRUPO_IGUAL;
            for (nodo_lista_t *n = l_primero(pl_panyos(pl)); n != NULL; n = l_siguiente(n, pl_panyos(pl))) {
                panyo_t *pa = static_cast<panyo_t *>(l_dato(n));
                if (pa_tipo_panyo(pa) != PANYO_LOSA) continue;
                pa_asigna_lo_malla(1, pa);
                if (!escribe(pa, pa_punto(pa))) return PRUEBA_GRUPO_FALLA;
                hay = true;
                return PRUEBA_GRUPO_CAMBIADO;
            }
            return PRUEBA_GRUPO_IGUAL;
        });
    return bien && hay;
}

// MA001.ALO with nh 'H' and nv 'V' alignments and one bottom bar line on
// 'H' alignment 0: diameter index 2, spacing 150 mm, 4 m long, centred
// on the panel's point and `dy` above it.  *centro the panel's point;
// ademas (may be empty) runs with the job open for what a test adds to
// it, with the bar's height.  False when the job has no such panel.
inline bool malla_ejemplo(double dy, int nh, int nv, std::pair<double, double> *centro,
                          const std::function<bool(double x, double y)> &ademas = {})
{
    return panyo_ejemplo([&](panyo_t *, const punto_t *c) {
        const double y = c->y + dy;
        *centro = {c->x, c->y};
        int nl = 1;
        if (!fal_abre_fichero(vdefObra.nombre, 1, 'E', &nl, &nh, &nv, nullptr)) return false;
        const BOOL barra = fal_anyade_barra(0, 'H', 'I', 2, 150, 0, 0, c->x - 2.0, y, c->x + 2.0, y, -1, -1, 1, 'L', 0, 0,
                                           0, 0, 1, 0, -1, -1, 0, 0, 1);
        fal_cierra_fichero();
        return barra && (!ademas || ademas(c->x, y));
    });
}
