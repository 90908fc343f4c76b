// liga.cpp - new equalization-line records (see liga.h).
#include "liga.h"

#include "veassert.h"
#include "velkspy.h"

// Builds a zeroed line record and copies in whichever end points are given; a NULL point that gets
// past the assertions leaves that end at (0, 0).
#define MODULO_FUENTE "liga (ceGEN)"

linea_igualacion *liga_crea(int32_t posicion, const punto_t *p1, const punto_t *p2)
{
    ASERTO_PUNTERO(p1);
    ASERTO_PUNTERO(p2);
    linea_igualacion *l = (linea_igualacion *)mem_calloc(1, sizeof(linea_igualacion));
    if (l == NULL)
        return NULL;
    l->posicion = posicion;
    if (p1 != NULL) l->origen = *p1;
    if (p2 != NULL) l->extremo = *p2;
    l->long_org = 0;
    l->long_ext = 0;
    return l;
}
