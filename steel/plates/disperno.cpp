// disperno.cpp - the distances that place the anchor bolts (see disperno.h).
//
// Rounding up to whole centimetres takes a product that floating point
// leaves a hair above a whole number (0.01 + 0.04 gives 5.000000000000001
// hundredths) as that number, so that 0.05 stays 0.05.
#define MODULO_FUENTE "disperno (PLACANCL)"
#include "disperno.h"

#include <cfloat>
#include <cmath>

#include "acerolam.h"
#include "anclaje.h"
#include "array.h"
#include "veassert.h"
#include "velkmsg.h"

namespace {

double diametro_m(uint16_t acero, uint32_t diametro)
{
    return acerolam_diametro_nominal_perno_anclaje_mm(acero, diametro) * 0.001;
}

double redondeo_cm(double v)
{
    double r = std::ceil(v * 100. - 1e-9) / 100.;
    if (r < v - 1e-12) r += 0.01;
    return r;
}

}  // namespace

const char *disperno_texto_criterio(int criterio)
{
    if (criterio < CRITERIO_EQUILIBRADO || criterio > CRITERIO_PARALELOS_Y) {
        ERROR_INTERNO();
        return "---";
    }
    const char *t = msg_texto(ANCLAJE_CATALOGO, (uint16_t)(112 + criterio));
    return t != NULL ? t : "---";
}

double disperno_vuelo_placa(const array_t *puntos, double ancho_x_placa, double ancho_y_placa, BOOL *vuelos_iguales)
{
    const uint32_t n = puntos != NULL ? arr_GetNumElementos(puntos) : 0;
    ASERTO(n > 0);
    double xmin = DBL_MAX, xmax = -DBL_MAX, ymin = DBL_MAX, ymax = -DBL_MAX;
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(puntos, i, &x, &y);
        xmin = std::fmin(xmin, x);
        xmax = std::fmax(xmax, x);
        ymin = std::fmin(ymin, y);
        ymax = std::fmax(ymax, y);
    }
    if (n == 0) xmin = xmax = ymin = ymax = 0.;
    ASERTO(std::fabs(xmax + xmin) < 0.0001 && std::fabs(ymax + ymin) < 0.0001);
    const double distanciaX = ancho_x_placa / 2. - xmax;
    const double distanciaY = ancho_y_placa / 2. - ymax;
    ASERTO(distanciaX > 0.001);
    ASERTO(distanciaY > 0.001);
    if (vuelos_iguales != NULL) *vuelos_iguales = std::fabs(distanciaX - distanciaY) <= 0.001 ? CIERTO : FALSO;
    return std::fmin(distanciaX, distanciaY);
}

double disperno_holgura_perno(uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos)
{
    return acerolam_factor_distancia_rigidizador() * diametro_m(indice_acero_pernos, indice_diametro_pernos);
}

double disperno_separacion_minima(uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos)
{
    return acerolam_factor_separacion_pernos() * diametro_m(indice_acero_pernos, indice_diametro_pernos);
}

double disperno_distancia_minima_borde(uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                                       double espesor_rig_borde)
{
    ASERTO(espesor_rig_borde >= 0.);
    const double d = diametro_m(indice_acero_pernos, indice_diametro_pernos);
    double distancia = redondeo_cm(acerolam_factor_distancia_borde() * d);
    if (espesor_rig_borde > 0.00001) {
        const double con_rigidizador =
            std::ceil((espesor_rig_borde + disperno_holgura_perno(indice_acero_pernos, indice_diametro_pernos)) * 100. -
                      1e-9) /
            100.;
        distancia = std::fmax(distancia, con_rigidizador);
    }
    return distancia;
}

double disperno_vuelo_minimo(uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                             double distancia_pernos_borde)
{
    ASERTO(distancia_pernos_borde > 0.00001);
    return redondeo_cm(distancia_pernos_borde + disperno_holgura_perno(indice_acero_pernos, indice_diametro_pernos));
}
