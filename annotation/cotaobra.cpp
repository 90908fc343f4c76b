// cotaobra.cpp - the job's dimension geometry after the job record moved.
//
// The job makes its geometry without a geometry table; its application
// data, when it has them, are the job record itself (the data of its own
// snap), so they follow the record to where it moved; then the links
// inside the geometry are restored.  A module of its own so that a test can
// stand in for it alone.
#define MODULO_FUENTE "cotaobra.cpp (COTAS)"

#include "cotas.h"

void cota_reenlaza_geo_app(geo_t *puntos, void *obra)
{
    if (puntos->datos_app != NULL) puntos->datos_app = obra;
    cota_reenlaza_geo(puntos);
}
