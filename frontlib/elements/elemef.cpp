// elemef.cpp - Gauss rules, shape functions and integration loops of the
// triangles.
#define MODULO_FUENTE "elemef (ELEMENTS)"

#include "elemef.h"

#include <cmath>
#include <cstdlib>

#include "elemaser.h"

static punto_gauss *crea_punto(double a, double b, double peso)
{
    ELEM_ASERTO(peso > -.00000001);
    punto_gauss *p = (punto_gauss *)malloc(sizeof(punto_gauss));
    p->a = a;
    p->b = b;
    p->c = 1000.;
    p->peso_gauss = peso;
    p->dimension = 2;
    return p;
}

array_t *elemef_puntos_gauss_triangulo(uint16_t num_puntos)
{
    array_t *puntos = arr_Crear(0, elem_PUNTERO, 0);
    if (num_puntos == 1) {
        arr_AnyadirPuntero(puntos, crea_punto(0.333333333, 0.333333333, 0.5));
    } else if (num_puntos == 3) {
        arr_AnyadirPuntero(puntos, crea_punto(0.5, 0., 0.16666666666666));
        arr_AnyadirPuntero(puntos, crea_punto(0.5, 0.5, 0.16666666666666));
        arr_AnyadirPuntero(puntos, crea_punto(0., 0.5, 0.16666666666666));
    } else {
        ELEM_ERROR_INTERNO("numero de puntos de Gauss");
    }
    return puntos;
}

void elemef_libera_punto_gauss(punto_gauss *punto) { free(punto); }

static void libera_cb(void *p) { elemef_libera_punto_gauss((punto_gauss *)p); }

void elemef_libera_puntos(array_t *puntos)
{
    if (puntos != NULL) arr_DestruirPunteros(puntos, libera_cb);
}

static const punto_gauss *punto_de(const array_t *puntos, uint32_t i) { return (const punto_gauss *)arr_GetPuntero(puntos, i); }

static void comprueba_punto(const punto_gauss *p)
{
    ELEM_ASERTO(p->dimension == 2);
    ELEM_ASERTO_TEXTO(p->a > -.0000000001, "a > -.0000000001");
    ELEM_ASERTO_TEXTO(p->a < 1.0000000001, "a < 1.0000000001");
    ELEM_ASERTO_TEXTO(p->b > -.0000000001, "b > -.0000000001");
    ELEM_ASERTO_TEXTO(p->b < 1.0000000001, "b < 1.0000000001");
}

static vmatr_matriz_t *columna(const double *v, uint16_t n)
{
    vmatr_matriz_t *m = vmatr_crea_matriz(n, 1);
    for (uint16_t i = 0; i < n; i++) vmatr_set_coef_matriz(m, i, 0, v[i]);
    return m;
}

static vmatr_matriz_t *dos_filas(const double *da, const double *db, uint16_t n)
{
    vmatr_matriz_t *m = vmatr_crea_matriz(2, n);
    for (uint16_t i = 0; i < n; i++) {
        vmatr_set_coef_matriz(m, 0, i, da[i]);
        vmatr_set_coef_matriz(m, 1, i, db[i]);
    }
    return m;
}

vmatr_matriz_t *elemef_funciones_forma_t3(const punto_gauss *p)
{
    comprueba_punto(p);
    const double N[3] = {1. - p->a - p->b, p->a, p->b};
    return columna(N, 3);
}

vmatr_matriz_t *elemef_derivadas_naturales_t3(const punto_gauss *p)
{
    comprueba_punto(p);
    const double da[3] = {-1., 1., 0.}, db[3] = {-1., 0., 1.};
    return dos_filas(da, db, 3);
}

vmatr_matriz_t *elemef_funciones_forma_t6(const punto_gauss *p)
{
    comprueba_punto(p);
    const double a = p->a, b = p->b;
    const double N[6] = {1. - 3. * (a + b) + 2. * (a * a + b * b + 2. * a * b), a * (2. * a - 1.), b * (2. * b - 1.),
                         4. * a * (1. - a - b), 4. * a * b, 4. * b * (1. - a - b)};
    return columna(N, 6);
}

vmatr_matriz_t *elemef_derivadas_naturales_t6(const punto_gauss *p)
{
    comprueba_punto(p);
    const double a = p->a, b = p->b;
    const double da[6] = {4. * (a + b) - 3., 4. * a - 1., 0., 4. * (1. - 2. * a - b), 4. * b, -4. * b};
    const double db[6] = {4. * (a + b) - 3., 0., 4. * b - 1., -4. * a, 4. * a, 4. * (1. - a - 2. * b)};
    return dos_filas(da, db, 6);
}

vmatr_matriz_t *elemef_derivadas_cartesianas(const vmatr_matriz_t *coordenadas,
                                             const vmatr_matriz_t *derivadas_naturales, double *det)
{
    vmatr_matriz_t *J = vmatr_producto_matrices(derivadas_naturales, coordenadas);
    if (det != NULL) *det = vmatr_determinante_matriz(J);
    vmatr_matriz_t *Ji = vmatr_inversa_matriz(J);
    vmatr_matriz_t *d = vmatr_producto_matrices(Ji, derivadas_naturales);
    vmatr_libera_matriz(J);
    vmatr_libera_matriz(Ji);
    return d;
}

void elemef_ensambla_msim(const vmatr_msim_t *local, vmatr_msim_t *global, double factor,
                          const std::vector<uint16_t> &indices_gdl)
{
    const uint16_t n = vmatr_num_filas_msim(local);
    ELEM_ASERTO_TEXTO(n == indices_gdl.size(), "num_filas == arr_GetNumElementos(indices_gdl)");
    if (n != indices_gdl.size()) return;
    for (uint16_t i = 0; i < n; i++)
        for (uint16_t j = i; j < n; j++)
            vmatr_suma_coef_msim(global, indices_gdl[i], indices_gdl[j], factor * vmatr_get_coef_msim(local, i, j));
}

// weight . det . Bt D B into global.
static void suma_btdb(const vmatr_msim_t *D, const vmatr_matriz_t *B, double factor,
                      const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global)
{
    vmatr_msim_t *Dc = vmatr_copia_msim(D);
    vmatr_msim_t *k = vmatr_producto_congruente_msim(Dc, B, CIERTO);
    if (k != NULL) elemef_ensambla_msim(k, global, factor, indices_gdl);
    vmatr_libera_msim(k);
    vmatr_libera_msim(Dc);
}

void elemef_suma_rigidez(const array_t *puntos, const vmatr_matriz_t *coordenadas, const vmatr_msim_t *D,
                         elemef_funcion_punto_t derivadas_naturales, elemef_matriz_b_t matriz_b,
                         const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global)
{
    for (uint32_t g = 0; g < arr_GetNumElementos(puntos); g++) {
        const punto_gauss *p = punto_de(puntos, g);
        ELEM_ASERTO_TEXTO(p->peso_gauss > .00000001, "punto_gauss->peso_gauss > .00000001");
        vmatr_matriz_t *dn = derivadas_naturales(p);
        double det = 0.;
        vmatr_matriz_t *dc = elemef_derivadas_cartesianas(coordenadas, dn, &det);
        vmatr_matriz_t *B = matriz_b(dc);
        suma_btdb(D, B, p->peso_gauss * det, indices_gdl, global);
        vmatr_libera_matriz(B);
        vmatr_libera_matriz(dc);
        vmatr_libera_matriz(dn);
    }
}

void elemef_suma_rigidez_forma(const array_t *puntos, const vmatr_matriz_t *coordenadas, const vmatr_msim_t *D,
                               elemef_funcion_punto_t funciones_forma, elemef_funcion_punto_t derivadas_naturales,
                               elemef_matriz_b_forma_t matriz_b, const std::vector<uint16_t> &indices_gdl,
                               vmatr_msim_t *global)
{
    for (uint32_t g = 0; g < arr_GetNumElementos(puntos); g++) {
        const punto_gauss *p = punto_de(puntos, g);
        ELEM_ASERTO_TEXTO(p->peso_gauss > .00000001, "punto_gauss->peso_gauss > .00000001");
        vmatr_matriz_t *N = funciones_forma(p), *dn = derivadas_naturales(p);
        double det = 0.;
        vmatr_matriz_t *dc = elemef_derivadas_cartesianas(coordenadas, dn, &det);
        vmatr_matriz_t *B = matriz_b(N, dc);
        suma_btdb(D, B, p->peso_gauss * det, indices_gdl, global);
        vmatr_libera_matriz(B);
        vmatr_libera_matriz(dc);
        vmatr_libera_matriz(dn);
        vmatr_libera_matriz(N);
    }
}

void elemef_suma_rigidez_campo_supuesto(const array_t *puntos, const vmatr_matriz_t *coordenadas,
                                        const vmatr_msim_t *D, const vmatr_matriz_t *M,
                                        elemef_funcion_punto_t derivadas_naturales,
                                        elemef_funcion_punto_t interpolacion,
                                        const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global)
{
    for (uint32_t g = 0; g < arr_GetNumElementos(puntos); g++) {
        const punto_gauss *p = punto_de(puntos, g);
        ELEM_ASERTO_TEXTO(p->peso_gauss > .00000001, "punto_gauss->peso_gauss > .00000001");
        vmatr_matriz_t *dn = derivadas_naturales(p);
        vmatr_matriz_t *J = vmatr_producto_matrices(dn, coordenadas);
        const double det = vmatr_determinante_matriz(J);
        vmatr_matriz_t *Ji = vmatr_inversa_matriz(J);
        vmatr_matriz_t *Pi = interpolacion(p);
        vmatr_matriz_t *PM = vmatr_producto_matrices(Pi, M);
        vmatr_matriz_t *B = vmatr_producto_matrices(Ji, PM);
        suma_btdb(D, B, p->peso_gauss * det, indices_gdl, global);
        vmatr_libera_matriz(B);
        vmatr_libera_matriz(PM);
        vmatr_libera_matriz(Pi);
        vmatr_libera_matriz(Ji);
        vmatr_libera_matriz(J);
        vmatr_libera_matriz(dn);
    }
}

void elemef_suma_rigidez_balasto(double balasto, const array_t *puntos, const vmatr_matriz_t *coordenadas,
                                 elemef_funcion_punto_t funciones_forma, elemef_funcion_punto_t derivadas_naturales,
                                 const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global)
{
    ELEM_ASERTO(balasto > .00000000000001);
    for (uint32_t g = 0; g < arr_GetNumElementos(puntos); g++) {
        const punto_gauss *p = punto_de(puntos, g);
        ELEM_ASERTO_TEXTO(p->peso_gauss > .00000001, "punto_gauss->peso_gauss > .00000001");
        vmatr_matriz_t *N = funciones_forma(p), *dn = derivadas_naturales(p);
        vmatr_matriz_t *J = vmatr_producto_matrices(dn, coordenadas);
        const double det = vmatr_determinante_matriz(J);
        vmatr_msim_t *NN = vmatr_msim_producto_exterior(N);
        elemef_ensambla_msim(NN, global, balasto * p->peso_gauss * det, indices_gdl);
        vmatr_libera_msim(NN);
        vmatr_libera_matriz(J);
        vmatr_libera_matriz(dn);
        vmatr_libera_matriz(N);
    }
}

// f_j = sum over points of q(point) . det J . weight . N_j; q from the vertex values.
static std::vector<double> cargas(const double *qv, const vmatr_matriz_t *coordenadas, const array_t *puntos,
                                  elemef_funcion_punto_t funciones_forma, elemef_funcion_punto_t derivadas_naturales)
{
    const uint16_t n = vmatr_num_filas_matriz(coordenadas);
    std::vector<double> f(n, 0.);
    for (uint32_t g = 0; g < arr_GetNumElementos(puntos); g++) {
        const punto_gauss *p = punto_de(puntos, g);
        vmatr_matriz_t *N = funciones_forma(p), *dn = derivadas_naturales(p);
        vmatr_matriz_t *J = vmatr_producto_matrices(dn, coordenadas);
        const double det = vmatr_determinante_matriz(J);
        double q = 1.;
        if (qv != NULL) q = (1. - p->a - p->b) * qv[0] + p->a * qv[1] + p->b * qv[2];
        for (uint16_t j = 0; j < n && j < vmatr_num_filas_matriz(N); j++)
            f[j] += q * det * p->peso_gauss * vmatr_get_coef_matriz(N, j, 0);
        vmatr_libera_matriz(J);
        vmatr_libera_matriz(dn);
        vmatr_libera_matriz(N);
    }
    return f;
}

std::vector<double> elemef_cargas_uniformes(const vmatr_matriz_t *coordenadas, const array_t *puntos,
                                            elemef_funcion_punto_t funciones_forma,
                                            elemef_funcion_punto_t derivadas_naturales)
{
    return cargas(NULL, coordenadas, puntos, funciones_forma, derivadas_naturales);
}

std::vector<double> elemef_cargas_lineales(double q1, double q2, double q3, const vmatr_matriz_t *coordenadas,
                                           const array_t *puntos, elemef_funcion_punto_t funciones_forma,
                                           elemef_funcion_punto_t derivadas_naturales)
{
    const uint16_t n = vmatr_num_filas_matriz(coordenadas);
    ELEM_ASERTO_TEXTO(n == 3 || n == 6, "num_nodos == 3 || num_nodos == 6");
    const double qv[3] = {q1, q2, q3};
    return cargas(qv, coordenadas, puntos, funciones_forma, derivadas_naturales);
}
