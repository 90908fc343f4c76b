// vtextolinea.h - a text written beside a line: its direction made readable
// (vplan_orientacion_correcta_para_texto) and the text moved off the line by
// the separation to its upper side, centred on the point (justification
// 11) or with its baseline's centre there (justification 2).
#pragma once
#include "plat_base.h"

struct vplan_salida_t;

void vplan_texto_sobre_linea(struct vplan_salida_t *salida, const char *texto, double x, double y, double separacion,
                             BOOL centrado, double alto, double ancho, double coseno, double seno, int16_t letra);
