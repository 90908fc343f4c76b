// p_nudos.h - the column and trimmer node objects of a frame elevation, as
// the set of frame objects reaches them: a table of slots that their own
// module fills at start-up.  Header only.
//
// An empty slot means the node objects are not there: no column or trimmer
// object is built, none is drawn, and the support queries see no support
// (they answer the unbounded interval).  The objects belong to the set of
// frame objects, which frees them through the Libera slots.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"
#include "velklim.h"

struct portico;
struct nudpil_t;   // a column node object
struct nudbro_t;   // a trimmer node object

typedef struct fncNudos_t {
    // Column node ind_nudo of the frame between the beams' top and bottom.
    struct nudpil_t *(*nudpil_Crea)(const struct portico *portico, uint16_t ind_nudo, const array_t *vertices,
                                    int32_t div_escala, double y_sup, double y_inf);
    void (*nudpil_Libera)(struct nudpil_t *pilar);
    const struct limites_t *(*nudpil_GetLimites)(const struct nudpil_t *pilar);
    uint16_t (*nudpil_GetIndNudo)(const struct nudpil_t *pilar);
    BOOL (*nudpil_EsApeado)(const struct nudpil_t *pilar);   // stands on a beam
    struct nudbro_t *(*nudbro_Crea)(const struct portico *portico, uint16_t ind_nudo, const array_t *vertices,
                                    int32_t div_escala);
    void (*nudbro_Libera)(struct nudbro_t *brochal);
    const struct limites_t *(*nudbro_GetLimites)(const struct nudbro_t *brochal);
    uint16_t (*nudbro_GetIndNudo)(const struct nudbro_t *brochal);
    BOOL (*nudbro_EsFantasma)(const struct nudbro_t *brochal);   // it has an axis
    double (*nudbro_XFantasma)(const struct nudbro_t *brochal);  // the axis abscissa
} fncNudos_t;

// The table (one for the program).
inline fncNudos_t *fncnud_tabla(void)
{
    static fncNudos_t s_tabla = {};
    return &s_tabla;
}
