// pretarch_falso.cpp - the old options archive of the job tests: absent,
// unless a test hands over the prestressed record it holds.
#include "falsos.h"

#include "opccalc.h"

const pretensadas_t *prueba_pretensadas_archivo = nullptr;

BOOL pret_lee_archivo_antiguo(struct pretensadas_t *pretensadas)
{
    if (prueba_pretensadas_archivo == nullptr)
        return FALSO;
    *pretensadas = *prueba_pretensadas_archivo;   // no families: nothing shared
    return CIERTO;
}
