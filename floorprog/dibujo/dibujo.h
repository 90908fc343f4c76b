// dibujo.h - the floor plan drawing as the shell of the floor program uses
// it: the plan-window hooks, the beam drawers, the drawing switches and the
// plans environment's queries.  Defined by the floor plan drawing.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct planta_uni_t;
struct vplan_salida_t;
struct lista_t;
struct viga_t;

// ---- plan-window hooks (registered with the environment)
void dv_dibuja_planta_actual(struct vplan_salida_t *salida);
void dv_dibuja_planta_actual_2(struct vplan_salida_t *salida);
int16_t dv_limites_planta_actual(double *xmin, double *ymin, double *xmax, double *ymax, int16_t margen);

// ---- beams
void dv_dibuja_vigas(struct lista_t *vigas, int16_t modo, int16_t filtro, struct planta_uni_t *planta);
void dv_dibuja_viga(struct viga_t *vi, int16_t color, int16_t eje, struct planta_uni_t *planta);

// ---- switches of the drawing
void dv_borra_marca_referencias_pilares(void);     // the column-reference change mark
void dv_pon_rotulos_vigas(BOOL si);                // the beam-label switch
void dv_pon_viguetas_con_ancho(BOOL si);           // "/B": joists as their two edge lines
void dv_pon_ancho_viguetas_unidir(BOOL si);        // "/D": joist width in the one-way layout

// ---- the plans environment
BOOL pln_dibujando_plantas(void);                  // its drawing switch
// Batch plans pending (called with 0, the batch plans mode and the floor).
BOOL pln_hay_planos_pendientes(int16_t primero, int16_t modo, struct planta_uni_t *planta);
// The batch plans of "/COMPONER" (modo 1: composed) or "/IMPRIMIR" (2:
// printed); FALSO when none could be.
BOOL pln_compone_planos(int16_t modo, struct planta_uni_t *planta);
