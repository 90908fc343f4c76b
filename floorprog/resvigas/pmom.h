// pmom.h - the moment labels of one-way joist panels: the labels of the
// panel's moment zones, drawn in exclusive-or (a second call takes them
// off), and the moment units shown to the user (pmom.cpp).  The labels
// themselves are not drawn yet: the floor program draws none.
//
// Departure, a fault mended: a converted moment beyond the stored 16-bit
// range is held at +-32767 (the out-of-range value, shown as ">>>>"), where
// the integer of a double beyond the int range was undefined.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_base.h"

struct panyo_t;
struct planta_uni_t;

#define PMOM_FUERA_DE_RANGO 32767   // stored value of a moment out of range

// The stored moment value (internal units) to the user's units with
// aUsuario (in the second unit system the integer of the converted value
// divided by 10 and rounded again), else back; the nearest integer, halves
// away from zero, within +-32767.
int pmom_convierte_momento(double valor, BOOL aUsuario);
// The moment label of a stored value for a joist with `extra` additional
// joists ("MF = %d", "MF = %dX%d" with the joists and the share of each);
// empty for 0, "MF = >>>>" for the out-of-range value.  At most tam bytes.
void pmom_texto_momento(int valor, int extra, char *texto, size_t tam);
// The shear label, the same way ("V=%d", "V=%dX%d", "V=>>>>").
void pmom_texto_cortante(int valor, int extra, char *texto, size_t tam);
// Drops every moment group of a one-way panel when one ends beyond the
// panel's last joist.
void pmom_valida_grupos(struct panyo_t *pa);
// The labels of zones primera..ultima (0-based) of a one-way panel; -1, -1
// every zone of the panel.
void pm_dibuja_etiquetas_zonas(struct panyo_t *pa, int16_t primera, int16_t ultima, struct planta_uni_t *planta);
