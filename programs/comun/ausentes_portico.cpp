// ausentes_portico.cpp - the answers for the services of the second share
// of the frame detailing not built yet (ausentes_obra.h, vigpasos.h): each
// says once that it is not available and the caller goes on.
#include <climits>

#include "ausentes_obra.h"
#include "vigpasos.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// The span geometry at a node.
void geo_ancho_tramos(const array_t *tramos, const array_t *indices, double *yizq, double *yder)
{
    NO_DISPONIBLE_UNA_VEZ();
    *yizq = *yder = 0;
}

void geo_niveles_tramos(const array_t *tramos, const array_t *indices, int32_t tipo, double *z_cambio_seccion,
                        double *zinf, double *zsup)
{
    NO_DISPONIBLE_UNA_VEZ();
    *z_cambio_seccion = *zinf = *zsup = 0;
}
