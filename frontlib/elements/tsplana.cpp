// tsplana.cpp - plane-stress triangles.
#define MODULO_FUENTE "tsplana (ELEMENTS)"

#include "tsplana.h"

#include <cmath>

#include "elemaser.h"
#include "elemef.h"

// Turns elastic constants and node coordinates into the stiffness, nodal loads and refinement
// factors of plane-stress triangles. The 3-node and 6-node entry points differ only in the number
// of Gauss points and the shape and derivative functions they hand to the shared static routines.
// Those build what the elemef_ integration needs, call it and free it again, so no state survives
// a call. Results reach the caller's global data through indices_gdl, which holds two entries per
// node, u then v.
static void comprueba_material(double E, double nu, double espesor)
{
    ELEM_ASERTO(E > nu);
    ELEM_ASERTO(nu > .01);
    ELEM_ASERTO(nu < .5);
    ELEM_ASERTO(espesor > 0.);
}

// The caller owns the result and frees it with vmatr_libera_msim. Thickness is already multiplied
// in, so strains give forces per unit width, not stresses. With E = 96, nu = .2 and espesor = 1
// the diagonal is 100, 100, 40 and the coupling term 20.
vmatr_msim_t *tsplana_matriz_elastica(double E, double nu, double espesor)
{
    comprueba_material(E, nu, espesor);
    const double factor = 1. - nu * nu;
    ELEM_ASERTO(factor > 0.);
    const double g = espesor / factor, G = E / (2. * (1. + nu));
    vmatr_msim_t *D = vmatr_crea_msim(3);
    vmatr_set_coef_msim(D, 0, 0, E * g);
    vmatr_set_coef_msim(D, 1, 1, E * g);
    vmatr_set_coef_msim(D, 0, 1, E * nu * g);
    vmatr_set_coef_msim(D, 2, 2, espesor * G);
    return D;
}

static vmatr_matriz_t *matriz_b(const vmatr_matriz_t *d)
{
    const uint16_t n = vmatr_num_columnas_matriz(d);
    vmatr_matriz_t *B = vmatr_crea_matriz(3, (uint16_t)(2 * n));
    for (uint16_t i = 0; i < n; i++) {
        const double dx = vmatr_get_coef_matriz(d, 0, i), dy = vmatr_get_coef_matriz(d, 1, i);
        vmatr_set_coef_matriz(B, 0, (uint16_t)(2 * i), dx);
        vmatr_set_coef_matriz(B, 1, (uint16_t)(2 * i + 1), dy);
        // The shear row takes the derivatives crossed, dy on u and dx on v, to give u,y + v,x.
        // Node 1 fills columns 2 and 3.
        vmatr_set_coef_matriz(B, 2, (uint16_t)(2 * i), dy);
        vmatr_set_coef_matriz(B, 2, (uint16_t)(2 * i + 1), dx);
    }
    return B;
}

static void rigidez(uint16_t puntos, elemef_funcion_punto_t derivadas, const vmatr_matriz_t *coordenadas, double E,
                    double nu, double espesor, const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global)
{
    vmatr_msim_t *D = tsplana_matriz_elastica(E, nu, espesor);
    array_t *p = elemef_puntos_gauss_triangulo(puntos);
    // matriz_b travels as a callback, so the integration stays independent of the strain
    // definition used here.
    elemef_suma_rigidez(p, coordenadas, D, derivadas, matriz_b, indices_gdl, global);
    elemef_libera_puntos(p);
    vmatr_libera_msim(D);
}

void tsplana_rigidez_t3(const vmatr_matriz_t *coordenadas, double E, double nu, double espesor,
                        const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global)
{
    // Shape derivatives are constant over a 3-node triangle, so one point integrates the stiffness
    // exactly.
    rigidez(1, elemef_derivadas_naturales_t3, coordenadas, E, nu, espesor, indices_gdl, global);
}

void tsplana_rigidez_t6(const vmatr_matriz_t *coordenadas, double E, double nu, double espesor,
                        const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global)
{
    rigidez(3, elemef_derivadas_naturales_t6, coordenadas, E, nu, espesor, indices_gdl, global);
}

static void cargas(uint16_t puntos, elemef_funcion_punto_t forma, elemef_funcion_punto_t derivadas, double qx,
                   double qy, const vmatr_matriz_t *coordenadas, const std::vector<uint16_t> &indices_gdl,
                   double *eload)
{
    ELEM_ASERTO_PUNTERO(eload);
    if (eload == NULL) return;
    array_t *p = elemef_puntos_gauss_triangulo(puntos);
    // One factor per node comes back, to be scaled by each load component.
    std::vector<double> f = elemef_cargas_uniformes(coordenadas, p, forma, derivadas);
    elemef_libera_puntos(p);
    // Stops at the shorter of the two lists: six indices admit nodes 0 to 2, and further factors
    // are ignored.
    for (size_t i = 0; i < f.size() && 2 * i + 1 < indices_gdl.size(); i++) {
        // Adds to eload, so successive loads on the same variables accumulate. The threshold looks
        // at magnitude, so negative loads count too.
        if (fabs(qx) > 1e-6) eload[indices_gdl[2 * i]] += qx * f[i];
        if (fabs(qy) > 1e-6) eload[indices_gdl[2 * i + 1]] += qy * f[i];
    }
}

void tsplana_cargas_t3(double qx, double qy, const vmatr_matriz_t *coordenadas,
                       const std::vector<uint16_t> &indices_gdl, double *eload)
{
    cargas(1, elemef_funciones_forma_t3, elemef_derivadas_naturales_t3, qx, qy, coordenadas, indices_gdl, eload);
}

void tsplana_cargas_t6(double qx, double qy, const vmatr_matriz_t *coordenadas,
                       const std::vector<uint16_t> &indices_gdl, double *eload)
{
    cargas(3, elemef_funciones_forma_t6, elemef_derivadas_naturales_t6, qx, qy, coordenadas, indices_gdl, eload);
}

// ---- error estimate

std::vector<double> tsplana_estimacion_error(double E, double nu, double espesor, uint16_t num_puntos_gauss,
                                          const std::vector<std::vector<double>> &esf_promediados,
                                          const std::vector<std::vector<double>> &esf_sin_promediar,
                                          const std::vector<double> &tamanyo_elementos, double error_admisible,
                                          int grado_funciones_forma, int dimension_problema, int metodo)
{
    // The thickness inside D matches the averaged and raw inputs, which are resultants and not
    // stresses.
    vmatr_msim_t *D = tsplana_matriz_elastica(E, nu, espesor);
    array_t *puntos = elemef_puntos_gauss_triangulo(num_puntos_gauss);
    std::vector<double> factores =
        elemef_estimacion_error(D, puntos, esf_promediados, esf_sin_promediar, tamanyo_elementos, error_admisible,
                                grado_funciones_forma, dimension_problema, metodo);
    elemef_libera_puntos(puntos);
    vmatr_libera_msim(D);
    return factores;
}
