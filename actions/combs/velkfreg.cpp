// velkfreg.cpp - the ductility of the seismic participation (see velkfreg.h).
#define MODULO_FUENTE "velkfreg (ACCIONES)"

#include "velkfreg.h"

#include <cmath>

#include "veassert.h"

// Scans the participation table by hypothesis and then by mode, and stops at the first entry it
// cannot accept. The maximum is kept apart and stored only after a full scan, so a refusal never
// leaves a partial result.
BOOL freg_ductilidad(const coefParticipacion_t *coefParticipacion, uint16_t num_modos, uint16_t numHipRealDinam,
                     double *ductilidad)
{
    ASERTO_PUNTERO(ductilidad);
    if (ductilidad == NULL) return FALSO;
    *ductilidad = 1.;
    if (coefParticipacion == NULL || coefParticipacion->hip == NULL) {
        aviso_interno("La obra tiene hip\xa2tesis din\xa0micas y no tiene la tabla de participaci\xa2n de sus modos",
                      FALSO);
        return FALSO;
    }
    if (num_modos == 0 || numHipRealDinam == 0) {
        aviso_interno("Ductilidad sin modos (%u) o sin hip\xa2tesis din\xa0micas (%u)", FALSO, (unsigned)num_modos,
                      (unsigned)numHipRealDinam);
        return FALSO;
    }
    // Below every accepted value, so the first entry always replaces it: 1.5, 3 and 2 give 3.
    double mayor = 0.;
    for (uint16_t h = 0; h < numHipRealDinam; h++) {
        if (coefParticipacion->hip[h].modo == NULL) {
            aviso_interno("Hip\xa2tesis din\xa0mica %u sin participaci\xa2n de sus modos", FALSO, (unsigned)h + 1);
            return FALSO;
        }
        for (uint16_t m = 0; m < num_modos; m++) {
            const double r = coefParticipacion->hip[h].modo[m].redDuct;
            // Both limits are themselves refused. The lower one leaves a margin under 1: 0.9995
            // passes and, if it is the largest, is returned unrounded.
            if (!std::isfinite(r) || !(r > .999) || !(r < 1000.)) {
                aviso_interno("Hip\xa2tesis din\xa0mica %u, modo %u: ductilidad %g fuera de (0,999, 1000)", FALSO,
                              (unsigned)h + 1, (unsigned)m + 1, r);
                return FALSO;
            }
            if (r > mayor) mayor = r;
        }
    }
    *ductilidad = mayor;
    return CIERTO;
}
