// fncalzmu.h - the services of the construction drawings that the wall and
// frame drawing code below the plans library reaches: the wall elevation
// sheets of a plan (the floor sub-table's slot 7, fncplano.h), the slab
// levels beside a wall that the program's floor model answers, and the plot
// name of a beam frame's drawing.  Three slots; the construction drawings
// fill them at the program's start (almuros.h), the slab-level slot with the
// routine the program's main hands over.  An empty slot means the service
// is not there: the caller goes on without it.  Header only.
#pragma once

#include <cstdint>

#include "fncplano.h"

struct obra_t;

// The slab levels beside wall idMuro at plan point (x, y) of floor npl:
// the side code (0 none, 1 slab on the right, 2 on the left, 3 both) and
// the top and bottom level of each side, absolute (m).
typedef void (*cg_obtener_cotas_forjados_junto_a_muros_t)(struct obra_t *obra, uint16_t idMuro, uint16_t npl,
                                                          double x, double y, int32_t *tipo, double *supIzq,
                                                          double *supDer, double *infIzq, double *infDer);
// The plot name "N<plan><group><frame>" of a beam frame's drawing, in a
// buffer of the module's; "" when a number does not fit its field.
typedef const char *(*cg_nombre_plano_t)(int16_t numPlano, int16_t portico, int16_t grupo);

typedef struct fncAlzadoMuros_t {
    cg_nombre_plano_t cg_nombre_plano;                                                   // 0
    pln_plano_alzado_muros_t pln_plano_alzado_muros;                                     // 1
    cg_obtener_cotas_forjados_junto_a_muros_t cg_obtener_cotas_forjados_junto_a_muros;   // 2
} fncAlzadoMuros_t;

// The table (one for the program).
inline fncAlzadoMuros_t *fncalzmu_tabla(void)
{
    static fncAlzadoMuros_t s_tabla = {};
    return &s_tabla;
}
