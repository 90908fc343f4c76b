// csmnue.h - the creation of annotations: the check of a dimension's typed
// value and of a text that would cover its pointed point.
//
// A dimension value is a number above 0 with at most 3 decimals in metres,
// 1 in centimetres and none in millimetres ("#1670#" with that maximum);
// more decimals than the dimension's own are accepted only when the user
// says yes to "#1671#".  csm_valida_valor_cota and csm_decimales_cadena
// are declared in anotac.h.
//
// Not built: the five creation options (new line, arc, detail, text and
// dimension) and the entry of a dimension's value (csm_opcion_nueva_linea,
// csm_opcion_nuevo_arco, csm_opcion_nuevo_detalle, csm_opcion_nuevo_texto,
// csm_opcion_nueva_cota, csm_edita_valor_cota).
#pragma once

#include "cosmetic.h"

// CIERTO when a text at p2 would cover its pointed point p1 (the text of
// the default size of the record).
BOOL csm_texto_tapa_punto(const cosmetica_t *cosmetica, csm_punto_t p1, csm_punto_t p2, const char *texto);
