// geoobra.cpp - the job's shear-wall record made empty and freed.
#define MODULO_FUENTE "geoobra (ENTPIL2)"

#include "geoobra.h"

#include "veassert.h"
#include "velkspy.h"

void geo_inicializa(geoObra_t *geo)
{
    geo->numGeo = 0;
    geo->geo = NULL;
    geo->numPantallas = 0;
    geo->pantalla = NULL;
}

void geo_libera(geoObra_t *geo)
{
    // Types and used walls come with their own operations; none exist yet.
    ASERTO(geo->numGeo == 0 && geo->numPantallas == 0);
    if (geo->geo != NULL) mem_free(geo->geo);
    if (geo->pantalla != NULL) mem_free(geo->pantalla);
    geo_inicializa(geo);
}
