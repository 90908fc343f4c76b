// dalpunz.h - the punching reinforcement of a floor on screen and in
// drawing sheets: the job's punching file read slab by slab and every item
// of a slab handed to the item drawing (dibpunz.h) with the slab's depth
// and its sum of covers.
//
// On screen it runs when the view option of the punching reinforcement is
// on; in a sheet the item drawing decides by its layer's pen.  While the
// floor's bar mark list exists the covers come from the slab options
// (bottom + top, of ordinary slabs or of slabs on the ground) and every
// bar run gets its bar mark.  A slab without punching data draws nothing;
// an item that cannot be read is reported once a job ("#1499#") and the
// slab's other items are drawn.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct vplan_salida_t;
struct planta_uni_t;
struct lista_t;

// nLosa 0: every slab of the floor's meshes (visible ones only on screen);
// else slab nLosa alone, sobre_terreno choosing its covers.  capas NULL on
// screen.
void dap_dibuja_punzonamiento(struct vplan_salida_t *salida, struct lista_t *panyos, const BYTE *capas, int nLosa,
                              BOOL sobre_terreno, int32_t divEscala, struct planta_uni_t *planta);
// One slab of the open punching file, its depth and sum of covers in m.
void dap_dibuja_punzonamiento_losa(struct vplan_salida_t *salida, int nLosa, const BYTE *capas, double canto,
                                   double recubrimiento, BOOL sobre_terreno, int32_t divEscala);
// Forgets the job already warned of an unreadable item.
void dap_olvida_aviso_obra(void);
