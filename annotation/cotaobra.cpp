// cotaobra.cpp - the job's dimension geometry after the job record moved.
//
// The job makes its geometry without a geometry table and without
// application data, so nothing in it points at the job record: only the
// links inside the geometry are restored.  A module of its own so that a
// test can stand in for it alone.
#define MODULO_FUENTE "cotaobra.cpp (COTAS)"

#include "cotas.h"

void cota_reenlaza_geo_app(geo_t *puntos, void *)
{
    cota_reenlaza_geo(puntos);
}
