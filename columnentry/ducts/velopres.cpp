// velopres.cpp - the value axis of the duct path graphs (velopres.h).
#include "velopres.h"

#include <cmath>

void velopres_inic_registro(double r[4], double a, double b, double c, double d)
{
    r[0] = a;
    r[1] = d;
    r[2] = b;
    r[3] = c;
}

void velopres_escala(double maximo, double minimo, int n, int *decimales, double *paso)
{
    const double rango = maximo - minimo;
    double m = 10.0;
    *decimales = 1;
    if (rango <= 1.0) m = 100.0, *decimales = 2;
    if (rango <= 0.1) m = 1000.0, *decimales = 3;
    if (rango <= 0.01) m = 10000.0, *decimales = 4;
    if (n < 1) n = 1;
    *paso = (std::trunc(rango / n * m) + 1.0) / m;
}
