// vplbarra.cpp - the symbol of a bar seen end-on (see vplbarra.h).
#include "vplbarra.h"

#include "vplan_primitivas.h"

void vplan_seccion_barra(vplan_salida_t *salida, double x, double y, double diametro)
{
    const double m = 0.75 * diametro;   // half of a stroke
    vplan_circulo(salida, x, y, diametro / 2.);
    vplan_linea(salida, x - m, y, x + m, y);
    vplan_linea(salida, x, y - m, x, y + m);
}
