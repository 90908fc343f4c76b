// velklim.cpp - running limits of a set of plane points.
#define MODULO_FUENTE "velklim (BASICOS)"

#include "velklim.h"

#include <cfloat>
#include <cstddef>

#include "veassert.h"
#include "velkspy.h"

// ---------------------------------------------------------------------------
// The limits record
// ---------------------------------------------------------------------------

struct limites_t *lim_crea(void)
{
    struct limites_t *lim = (struct limites_t *)mem_malloc(sizeof(struct limites_t));
    if (lim == NULL)
        return NULL;
    lim->xmin = DBL_MAX;
    lim->ymin = DBL_MAX;
    lim->xmax = -DBL_MAX;
    lim->ymax = -DBL_MAX;
    lim->calculados = 0;
    return lim;
}

void lim_anyade_punto(double x, double y, struct limites_t *lim)
{
    ASERTO_PUNTERO(lim);
    if (lim == NULL)
        return;
    if (x < lim->xmin)
        lim->xmin = x;
    if (y < lim->ymin)
        lim->ymin = y;
    if (x > lim->xmax)
        lim->xmax = x;
    if (y > lim->ymax)
        lim->ymax = y;
    // A point on the markers themselves would leave the record looking empty.
    ASERTO(lim->xmin != DBL_MAX);
    ASERTO(lim->ymin != DBL_MAX);
    ASERTO(lim->xmax != DBL_MAX);
    ASERTO(lim->ymax != DBL_MAX);
    lim->calculados = 1;
}

void lim_libera(struct limites_t *lim)
{
    ASERTO_PUNTERO(lim);
    if (lim != NULL)
        mem_free(lim);
}
