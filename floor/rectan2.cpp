// rectan2.cpp - rectangle records (see rectan2.h).
#include "rectan2.h"

#include "veassert.h"
#include "velkspy.h"

// Creates, reads, copies and frees records of two points and a width. rt_crea keeps the pointers
// it is given, so the points must not be shared with another owner: rt_libera frees them with the
// record.
#define MODULO_FUENTE "rectan2 (ceGEN)"

rectan_t *rt_crea(punto_t *p1, punto_t *p2, double ancho)
{
    rectan_t *rt = (rectan_t *)mem_calloc(1, sizeof(rectan_t));
    if (rt == NULL)
        return NULL;
    rt->p1 = p1;
    rt->p2 = p2;
    rt->ancho = ancho;
    return rt;
}

punto_t *rt_p1(const rectan_t *rt)
{
    ASERTO(rt != NULL);
    return rt != NULL ? rt->p1 : NULL;
}

punto_t *rt_p2(const rectan_t *rt)
{
    ASERTO(rt != NULL);
    return rt != NULL ? rt->p2 : NULL;
}

double rt_ancho(const rectan_t *rt)
{
    ASERTO(rt != NULL);
    return rt != NULL ? rt->ancho : 0.;
}

rectan_t *rt_copia(const rectan_t *rt)
{
    ASERTO(rt != NULL);
    if (rt == NULL)
        return NULL;
    // The points are duplicated, so the copy and the original can be freed independently; a NULL
    // point stays NULL.
    return rt_crea(rt->p1 != NULL ? p_copia(rt->p1) : NULL, rt->p2 != NULL ? p_copia(rt->p2) : NULL, rt->ancho);
}

void rt_libera(rectan_t *rt)
{
    ASERTO(rt != NULL);
    if (rt == NULL)
        return;
    if (rt->p1 != NULL)
        p_libera(rt->p1);
    if (rt->p2 != NULL)
        p_libera(rt->p2);
    mem_free(rt);
}
