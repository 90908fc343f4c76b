// pmom.h - what the joist moment editing uses of the moment labels of
// one-way panels: the labels of the panel's moment zones, drawn in
// exclusive-or (a second call takes them off), and the moment units shown
// to the user (pmom.cpp).  The label module draws the labels; until it is
// there the floor program draws none.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct panyo_t;
struct planta_uni_t;

// The stored moment value (internal units) to the user's units with
// a_usuario, else back.
double pm_convierte_momento(double valor, BOOL a_usuario);
// The labels of zones primera..ultima (0-based) of a one-way panel; -1, -1
// every zone of the panel.
void pm_dibuja_etiquetas_zonas(struct panyo_t *pa, int16_t primera, int16_t ultima, struct planta_uni_t *planta);
