// sismotab.cpp - the job access table of the seismic module (sismotab.h).
#include "sismotab.h"

#include "obra.h"
#include "obranom.h"
#include "veassert.h"

// Adapts a job record to the seismic module's table of callbacks. Each callback gets the table
// back as its argument, recovers the job from it and reads the current record, so later edits show
// through. The indexed callbacks go through dentro before they touch the job.
#define MODULO_FUENTE "sismotab.cpp (ENTPIL2)"

// The callbacks dereference this result directly, so they need a table whose job is set.
static const obra_t *obra_de(const obraGen *g) { return g != NULL ? (const obra_t *)g->obra : NULL; }

// Whether index i is below n; reported when not.
static BOOL dentro(uint32_t i, uint32_t n, const char *que)
{
    // The index is unsigned, so one comparison suffices; with n at 0 every index is refused.
    if (i < n) return CIERTO;
    aviso_interno("%s %u fuera de la obra (%u)", FALSO, que, (unsigned)i, (unsigned)n);
    return FALSO;
}

static uint32_t num_plantas(const obraGen *g) { return obra_de(g)->numPlantas; }
static uint32_t num_grupos(const obraGen *g) { return obra_de(g)->numGrupos; }
static datsismo_t *sismo(const obraGen *g) { return obra_de(g)->sismo; }

static datsismo_planta_t *sismo_planta(const obraGen *g, uint32_t i)
{
    const obra_t *o = obra_de(g);
    // The count is tested first, so a bad index is reported even when the array is missing.
    if (!dentro(i, o->numPlantas, "Planta") || o->planta == NULL) return NULL;
    return o->planta[i].sismo;
}

static datsismo_grupo_t *sismo_grupo(const obraGen *g, uint32_t i)
{
    const obra_t *o = obra_de(g);
    if (!dentro(i, o->numGrupos, "Grupo") || o->grupo == NULL) return NULL;
    return o->grupo[i].sismo;
}

static double cota_cimentacion(const obraGen *g) { return obra_de(g)->cotaCim; }

static double cota_planta(const obraGen *g, uint32_t i)
{
    const obra_t *o = obra_de(g);
    if (!dentro(i, o->numPlantas, "Planta")) return 0.0;
    // With 3 floors, index 65536 is refused above before the cast could wrap it to floor 1.
    return obra_cota_planta(o, (uint16_t)(i + 1));
}

static char *nombre_planta(const obraGen *g, uint32_t i)
{
    const obra_t *o = obra_de(g);
    if (!dentro(i, o->numPlantas, "Planta")) return NULL;
    return obra_nombre_planta(o, (uint16_t)(i + 1));
}

static char *nombre_grupo(const obraGen *g, uint32_t i)
{
    const obra_t *o = obra_de(g);
    if (!dentro(i, o->numGrupos, "Grupo")) return NULL;
    return obra_nombre_grupo(o, (uint16_t)(i + 1));
}

static int32_t norma_hormigon(const obraGen *g) { return obra_de(g)->normaHorm; }

obraGen *sismo_tabla_obra(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return NULL;
    // Order matters: the two counters share a signature, as do the two name functions, so a swap
    // would still compile.
    return obraGen_crea(obra, num_plantas, num_grupos, sismo, sismo_planta, sismo_grupo, cota_cimentacion, cota_planta,
                        nombre_planta, nombre_grupo, norma_hormigon);
}
