// dalmalla.h - the slab reinforcement of a floor on screen and in drawing
// sheets: every slab mesh of the floor, in ascending mesh order, its
// reinforcement file MA<nnn>.ALO opened, each alignment's bars drawn by
// direction H then V and face I then S.
//
// The floor drawing reaches it through its slots (dap_registra): the
// screen layer armado_losas of dp_capas_t and the sheet service
// dibuja_armados of sp_servicios_t.  A mesh whose file is missing is left
// out silently; a damaged one is reported by the file's reader and left
// out, and the other meshes are drawn.  While the sheet's measured-bar list
// exists every drawn bar is handed to it.
//
// After the bars, the punching reinforcement of the floor's slabs
// (dalpunz.h), on its own view switch.
//
// Each slab's base reinforcement labels (dalbase.h), on the base view
// switch or the base labels' layers.
//
// Not built yet: the groupings of a mesh, position dimensions.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct vplan_salida_t;
struct planta_uni_t;
struct defplano_planta_t;

// The floor's slab reinforcement; capas (a sheet's pens by layer) NULL on screen.
void dap_dibuja_armado_losas(struct vplan_salida_t *salida, struct planta_uni_t *planta, const BYTE *capas,
                             int32_t divEscala);
// One mesh; FALSO when its file could not be read.
BOOL dap_dibuja_malla(struct vplan_salida_t *salida, int nMalla, double angulo, double seno, double coseno,
                      const BYTE *capas, int tipoMalla, int32_t divEscala, struct planta_uni_t *planta);
// Bars read from the reinforcement files since the last reset (a check that
// switched-off views read nothing).
long dap_barras_leidas(void);
void dap_reinicia_barras_leidas(void);
// Fills the floor drawing's slots.
void dap_registra(void);
