// opsalveo.h - the hollow-core view options: which parts of hollow-core
// panels are drawn, on which layer and at which text heights.  The record
// (vistas_alveoplacas_t) and its section of the floor program's
// configuration file belong to confgce.h; this module makes, copies and
// frees records and keeps the screen record's text heights in step with the
// heights of the floor drawing.
#pragma once

#include "confgce.h"

vistas_alveoplacas_t *opsalveo_crea(void);          // new record with the defaults
void opsalveo_libera(vistas_alveoplacas_t *vistas);
void opsalveo_copia(vistas_alveoplacas_t *destino, const vistas_alveoplacas_t *origen);
// The screen heights of text sizes 4 (largest) to 0: data texts and bar
// diameters take h2; bevelled lengths, distribution, end lengths and hooks h1.
void opsalveo_tamanyos_pantalla(double h4, double h3, double h2, double h1, double h0,
                                vistas_alveoplacas_t *vistas);
