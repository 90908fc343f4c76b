// vtextolinea.cpp - a text written beside a line.
#include "vtextolinea.h"

#include "vobjdib.h"
#include "vplan_primitivas.h"

// Makes the direction readable first, then moves the point along the left normal (-s, c) of that
// corrected direction: with c = 1, s = 0 and separation 0.2, y grows by 0.2.
void vplan_texto_sobre_linea(vplan_salida_t *salida, const char *texto, double x, double y, double separacion,
                             BOOL centrado, double alto, double ancho, double coseno, double seno, int16_t letra)
{
    double c = coseno, s = seno;
    vplan_orientacion_correcta_para_texto(coseno, seno, &c, &s);
    vplan_texto(salida, texto, x - s * separacion, y + c * separacion, centrado ? 11 : 2, alto, ancho, c, s, letra);
}
