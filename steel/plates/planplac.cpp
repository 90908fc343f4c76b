// planplac.cpp - the views of a base plate's sheet (see planplac.h).
#include "planplac.h"

#define MODULO_FUENTE "planplac (PLACANCL)"

#include <algorithm>
#include <cmath>

uint16_t planplac_divisor_escala(double ancho_x, double ancho_y)
{
    for (double a : {ancho_x, ancho_y})
        if (!(a > 0.01 && a < 10)) return 0;
    const double w = std::min(ancho_x, ancho_y);
    return w < 0.15 ? 5 : w < 0.5 ? 10 : 20;
}

BOOL planplac_anchos_perfil(const Cnt2D *contorno, double *ancho_x_perfil, double *ancho_y_perfil)
{
    *ancho_x_perfil = *ancho_y_perfil = 0.0;
    if (contorno == NULL || Cnt2D_GetNumPoligonos(contorno) == 0) return FALSO;
    double xmin, ymin, xmax, ymax;
    Cnt2D_GetLimites(const_cast<Cnt2D *>(contorno), &xmin, &ymin, &xmax, &ymax);
    if (!(std::fabs(xmin + xmax) < 0.00001 && std::fabs(ymin + ymax) < 0.00001)) return FALSO;
    const double ax = xmax - xmin, ay = ymax - ymin;
    if (!(ax > 0.0001 && ax < 100 && ay > 0.0001 && ay < 100)) return FALSO;
    *ancho_x_perfil = ax;
    *ancho_y_perfil = ay;
    return CIERTO;
}

std::vector<double> planplac_puntos_cadena(std::vector<double> posiciones)
{
    posiciones.erase(std::remove_if(posiciones.begin(), posiciones.end(), [](double x) { return !std::isfinite(x); }),
                     posiciones.end());
    std::sort(posiciones.begin(), posiciones.end());
    std::vector<double> r;
    for (double x : posiciones)
        if (r.empty() || x - r.back() >= 0.001) r.push_back(x);
    return r;
}
