// dalrefue.h - a floor reinforcement drawn as predefined bars: its parallel
// bar lines turned into a made-up grouping of bar records (kind
// ARM_PREDETERMINADA) and drawn by the grouping drawing, on screen or on
// the predefined layers of its face and direction in a drawing.
//
// The direction family comes from the first bar line ('V' when it runs
// more along y than along x), the face from the zone (top for
// ARM_SUPERIOR).  On screen nothing is drawn unless the predefined
// reinforcement view is on, and only the faces shown.
#pragma once

#include <cstdint>

#include "dalagrup.h"
#include "fal.h"
#include "plat_base.h"
#include "raf.h"

struct planta_uni_t;
struct vplan_salida_t;

// A new chain of n made-up records, one per bar line: the bars a line
// (cada), diameter, hooks in m, the line itself as its grouping line,
// steel in dat_aux1 and spacing (cm) in dat_aux2.  Freed with
// fal_libera_barras.  NULL for n 0.
fal_t *dap_barras_refuerzo(int n, const barra_ref_t *barras, int cada, int indDiam, int acero, int separacion);

// Draws one floor reinforcement; capas NULL on screen (salida the screen's
// channel).  r (may be NULL) tells what the grouping drawing did; FALSO
// when nothing was drawn.
BOOL dap_dibuja_refuerzo(struct vplan_salida_t *salida, const refuerzo_arm_forjado_t *refuerzo, const BYTE *capas,
                         int32_t divEscala, struct planta_uni_t *planta, dal_agrupacion_resultado_t *r = NULL);
