// ausentes_portico.cpp - the answers for the options stream and the
// services of the second share of the frame detailing not built yet
// (ausentes_obra.h, vigdatos.h, vigpasos.h).
//
// The options reader says once that the service is not available and
// answers NULL, so that no options record is ever read; the caller goes on
// without it.  The writer writes nothing and answers FALSO.
#include <climits>

#include "ausentes_obra.h"
#include "vigdatos.h"
#include "vigpasos.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

BOOL vig_graba_datos_opciones(const struct opciones *opciones, struct idx_datos_t *datos)
{
    NO_DISPONIBLE_UNA_VEZ();
    return FALSO;
}

struct opciones *vig_lee_datos_opciones(struct idx_datos_t *datos)
{
    NO_DISPONIBLE_UNA_VEZ();
    return NULL;
}

void vig_libera_datos_opciones(struct opciones *opciones) {}

// The distribution of the second share: nothing placed.
uint16_t gr_distribuye(uint16_t num_objs, uint16_t num_posiciones, uint16_t *posiciones, uint16_t limite,
                       int estrategia)
{
    NO_DISPONIBLE_UNA_VEZ();
    return num_objs;
}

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
