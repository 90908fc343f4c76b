// prueba_miembro.cpp - real steel members for the tests (prueba_miembro.h).
#include "prueba_miembro.h"

#include <cmath>

#include "defperf.h"
#include "piezas.h"

miembro_metalico_t *prueba_miembro_crea(uint16_t marca)
{
    array_t *datos = arr_Crear(0, elem_DOUBLE, 0);
    // The depth must go in first, because prueba_miembro_marca reads the mark back from element 0;
    // marca 15 gives 0.30 m.
    arr_AnyadirDouble(datos, 2.0 * marca / 100.0);
    arr_AnyadirDouble(datos, 0.005);
    miembro_metalico_t *m = pzmetstr_crea_independiente(DEFPERF_PLETINA_LAMINADA, PIEZAMET_SIMPLE, datos, NULL, NULL,
                                                        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    arr_Destruir(datos);
    return m;
}

uint16_t prueba_miembro_marca(const miembro_metalico_t *m)
{
    // Undoes the 2 / 100 scaling, so 0.30 m gives 15; rounding instead of truncating keeps a
    // product just under the whole number from losing one.
    return (uint16_t)lround(arr_GetDouble(m->perfil->datos_perfil, 0) * 50.0);
}
