// calmetal.cpp - calculations shared by the steel member checks (calmetal.h).
#define MODULO_FUENTE "calmetal (NORMAMET)"

#include "calmetal.h"

#include <cmath>

#include "veassert.h"

void calmetal_convierte_esfuerzos(double *axil, double *flector_y, double *flector_z, double *cortante_y,
                                  double *cortante_z, double *torsor)
{
    ASERTO_PUNTERO(axil);
    ASERTO_PUNTERO(flector_y);
    ASERTO_PUNTERO(flector_z);
    ASERTO_PUNTERO(cortante_y);
    ASERTO_PUNTERO(cortante_z);
    ASERTO_PUNTERO(torsor);
    *axil *= 1000.0;
    *flector_y *= 100000.0;
    *flector_z *= 100000.0;
    *cortante_y = std::fabs(*cortante_y) * 1000.0;
    *cortante_z = std::fabs(*cortante_z) * 1000.0;
    *torsor = std::fabs(*torsor) * 100000.0;
    if (std::fabs(*axil) < 0.01) *axil = 0.0;
    if (std::fabs(*cortante_y) < 0.01) *cortante_y = 0.0;
    if (std::fabs(*cortante_z) < 0.01) *cortante_z = 0.0;
    if (std::fabs(*flector_y) < 0.1) *flector_y = 0.0;
    if (std::fabs(*flector_z) < 0.1) *flector_z = 0.0;
    if (std::fabs(*torsor) < 0.1) *torsor = 0.0;
}

double calmetal_tension_normal(double area, double inercia_y, double inercia_z, double y, double z, double N, double My,
                               double Mz)
{
    ASERTO(area > 0.0 && inercia_y > 0.0 && inercia_z > 0.0);
    return N / area + Mz * y / inercia_z - My * z / inercia_y;
}

double calmetal_tension_comparacion(double sigma, double tau_y, double tau_z)
{
    if (std::fabs(tau_y) < 0.0000001 && std::fabs(tau_z) < 0.0000001) return std::fabs(sigma);
    return std::sqrt(sigma * sigma + 3.0 * (tau_y * tau_y + tau_z * tau_z));
}

double calmetal_coeficiente_omega(double esbeltez, double limite_elastico, double modulo_elasticidad)
{
    ASERTO(esbeltez >= 0.0 && limite_elastico > 0.0 && limite_elastico < modulo_elasticidad);
    if (esbeltez < 0.0001) return 1.0;
    const double k = 9.869604401 * modulo_elasticidad / (limite_elastico * esbeltez * esbeltez);
    const double kp = (k + 1.3) / 2.0;
    ASERTO(kp * kp > k);
    const double d = kp - std::sqrt(kp * kp - k);
    ASERTO(std::fabs(d) > 0.0000001);
    const double omega = 1.0 / d;
    return omega < 1.0 ? 1.0 : omega;
}

double calmetal_tension_euler(double esbeltez, double modulo_elasticidad)
{
    ASERTO(esbeltez > 0.0 && modulo_elasticidad > 0.0);
    return 9.869604403666764725 * modulo_elasticidad / (esbeltez * esbeltez);
}

double calmetal_modulo_alabeo_doble_te(double canto_total, double espesor_alas, double Iz)
{
    ASERTO(canto_total > 2.0 * espesor_alas && espesor_alas > 0.0 && Iz > 0.0);
    return Iz * (canto_total - espesor_alas) * (canto_total - espesor_alas) / 4.0;
}
