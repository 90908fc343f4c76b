// prueba_grupos_obra.h - groups of floors appended to a job as the job's
// floors dialog leaves them, for the tests, fakes and benchmarks that build
// a job in memory.  Header only.
#pragma once

#include <cstdint>

#include "acciones.h"
#include "obra.h"
#include "obragrup.h"

// Appends a group of n floors; the k-th floor of the job gets the height
// altura + paso * k (k counted before it is appended).
inline void prueba_grupo_de_plantas(obra_t *o, uint16_t n, double altura = 3.0, double paso = 0.0)
{
    for (uint16_t i = 0; i < n; i++) {
        planta_t p{};
        p.altura = altura + paso * o->numPlantas;
        p.horm_pilares_y_pantallas = o->horm_pilares_y_pantallas;   // copied by the insertion
        p.horm_adicional = o->horm_adicional;
        p.coefPilaresHorm[0] = p.coefPilaresHorm[1] = 1.0;
        p.anchoVientoX = p.anchoVientoY = -1.0;
        p.sismo = datsismo_crea_planta(o->sismo);   // the insertion copies it
        obra_inserta_planta(o, o->numPlantas, &p);
        datsismo_libera_planta(&p.sismo);
    }
    grupo_t g{};
    g.numPlantas = n;
    g.sismo = datsismo_crea_grupo(o->sismo);
    obra_inserta_grupo(o, o->numGrupos, &g);
    datsismo_libera_grupo(&g.sismo);
}
