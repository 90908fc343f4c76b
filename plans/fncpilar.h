// fncpilar.h - the column services of the main program that the plans
// environment reaches through its table fncPilares: the foundation-load
// plan and the foundation-load label dialog.  The table belongs to the
// plans environment; the main program fills it at start-up from the column
// library, which needs only this header.  An empty slot means the service is
// not there: the plans environment says "Opción no disponible en esta
// versión" and goes on.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "plat_base.h"

struct obra_t;

// One foundation-load plan (the plan's number 1..99, the open composition
// list, the plan entry's value, the plan's options, the sheet's title block
// and details, the setting-out lines, a reserved value, batch, the paths
// of the plot files made); CIERTO when the plan holds a drawing.
typedef BOOL (*pil_cargcim_cargas_a_cimentacion_t)(struct obra_t *obra, uint16_t numPlanoCargCim, FILE *lista,
                                                   int32_t valor, const void *pl, const void *cajetin,
                                                   const void *detalles, const void *lineas, int32_t reservado,
                                                   BOOL en_lote, array_t *ficheros);
// The label dialog over copies of the plan's displacement pairs; CIERTO
// when accepted (the copies then hold the edited pairs).
typedef BOOL (*pil_cargcim_edita_despl_rotulos_t)(struct obra_t *obra, const void *pl, double (*despl_pil)[6],
                                                  double (*despl_pant)[6]);

typedef struct fncPilares_t {
    pil_cargcim_cargas_a_cimentacion_t pil_cargcim_cargas_a_cimentacion;
    pil_cargcim_edita_despl_rotulos_t pil_cargcim_edita_despl_rotulos;
} fncPilares_t;

// The table (one for the program).
inline fncPilares_t *fncpil_tabla(void)
{
    static fncPilares_t s_tabla = {};
    return &s_tabla;
}
