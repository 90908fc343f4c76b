// dibplpil.h - steel columns on the floor drawings: the profile's outline
// at its place and turn on every floor, and at the column's start on the
// foundation its base plate as the plate engine draws it (outline, profile,
// stiffeners and bolts; the anchorage zone round the section when no plate
// is dimensioned), in place of the bare rectangle of the plate's extents.
// Fills the steel-column slots of the floor drawing (dp_capas_t) and of
// the floor plans (pu_etiquetas_t).
#pragma once

#include "plat_base.h"

struct bigpilar_t;

typedef void (*dibplpil_linea_t)(void *contexto, double x1, double y1, double x2, double y2);
typedef void (*dibplpil_circulo_t)(void *contexto, double x, double y, double r);

// The column's lines and circles in metres of the floor; con_placa FALSO:
// the profile alone, at the start too.  FALSO for what is no steel column.
BOOL dibplpil_trazos(struct bigpilar_t *bp, BOOL con_placa, void *contexto, dibplpil_linea_t linea,
                     dibplpil_circulo_t circulo);
void dibplpil_registra(void);
