// elemef.cpp - Gauss rules, shape functions and integration loops of the
// triangles.
#define MODULO_FUENTE "elemef (ELEMENTS)"

#include "elemef.h"

#include <cmath>
#include <cstdlib>

#include "elemaser.h"

// Integrates the stiffness and loads of 3- and 6-node triangles point by point, and turns stress
// differences into refinement factors. A rule is an array of separately allocated points; the
// loops pass each one to the caller's functions for shape values, derivatives or B, get det J from
// the node coordinates, and add the result scaled by weight and det J. Stiffness goes through the
// index list into the caller's packed matrix, loads into a new vector. Nothing is kept between
// calls, and a pass frees its own matrices. The error estimate must be given the same rule, in the
// same point order, as the stresses it reads.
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
        // The points are the middles of sides 1-2, 2-3 and 3-1, in the order of nodes 4, 5 and 6.
        // Second-degree polynomials come out exact: for a squared, (0.25 + 0.25 + 0) / 6 = 1/12,
        // while the single centroid point would give 0.5 / 9.
        arr_AnyadirPuntero(puntos, crea_punto(0.5, 0., 0.16666666666666));
        arr_AnyadirPuntero(puntos, crea_punto(0.5, 0.5, 0.16666666666666));
        arr_AnyadirPuntero(puntos, crea_punto(0., 0.5, 0.16666666666666));
    } else {
        // Any other count still returns an array, but an empty one, so the loops that receive it
        // add nothing.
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
    // The bounds on a and b are 1e-10 wider than 0 to 1, so that points lying on a side or at a
    // vertex pass in spite of rounding.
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
    // The three values add up to 1 at any point; at (0.5, 0) they are 0.5, 0.5 and 0.
    const double N[3] = {1. - p->a - p->b, p->a, p->b};
    return columna(N, 3);
}

vmatr_matriz_t *elemef_derivadas_naturales_t3(const punto_gauss *p)
{
    comprueba_punto(p);
    // The functions are linear, so the derivatives are the same all over the triangle and the
    // point is only checked, not used.
    const double da[3] = {-1., 1., 0.}, db[3] = {-1., 0., 1.};
    return dos_filas(da, db, 3);
}

vmatr_matriz_t *elemef_funciones_forma_t6(const punto_gauss *p)
{
    comprueba_punto(p);
    const double a = p->a, b = p->b;
    // With s = a + b the first term is (1 - s)(1 - 2s) multiplied out. Each function is 1 at its
    // own node and 0 at the other five: at node 4, (0.5, 0), the first is 1 - 1.5 + 0.5 = 0 and
    // the fourth is 4 x 0.5 x 0.5 = 1.
    const double N[6] = {1. - 3. * (a + b) + 2. * (a * a + b * b + 2. * a * b), a * (2. * a - 1.), b * (2. * b - 1.),
                         4. * a * (1. - a - b), 4. * a * b, 4. * b * (1. - a - b)};
    return columna(N, 6);
}

vmatr_matriz_t *elemef_derivadas_naturales_t6(const punto_gauss *p)
{
    comprueba_punto(p);
    const double a = p->a, b = p->b;
    // Each row adds up to 0 because the functions add up to 1, which is a quick test after any
    // change. At (0.5, 0), da is -1, 1, 0, 0, 0, 0 and db is -1, 0, -1, -2, 2, 2.
    const double da[6] = {4. * (a + b) - 3., 4. * a - 1., 0., 4. * (1. - 2. * a - b), 4. * b, -4. * b};
    const double db[6] = {4. * (a + b) - 3., 0., 4. * b - 1., -4. * a, 4. * a, 4. * (1. - a - 2. * b)};
    return dos_filas(da, db, 6);
}

vmatr_matriz_t *elemef_derivadas_cartesianas(const vmatr_matriz_t *coordenadas,
                                             const vmatr_matriz_t *derivadas_naturales, double *det)
{
    // J is 2 x 2, with rows d/da and d/db and columns x and y. For vertices (0,0), (4,0) and (0,3)
    // it is diagonal with 4 and 3, so det J = 12, twice the area; the weights' sum of 0.5 brings
    // that back to 6.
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
    // The report above returns, so this exit is what keeps the loops from reading past the end of
    // indices_gdl; the target matrix is left as it was.
    if (n != indices_gdl.size()) return;
    // Both matrices are symmetric and packed, so only the upper triangle of the local one is
    // visited and each off-diagonal pair is added once.
    for (uint16_t i = 0; i < n; i++)
        for (uint16_t j = i; j < n; j++)
            vmatr_suma_coef_msim(global, indices_gdl[i], indices_gdl[j], factor * vmatr_get_coef_msim(local, i, j));
}

// weight . det . Bt D B into global.
static void suma_btdb(const vmatr_msim_t *D, const vmatr_matriz_t *B, double factor,
                      const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global)
{
    // The product is given a private copy, since the caller's D is const and is needed again at
    // the next point.
    vmatr_msim_t *Dc = vmatr_copia_msim(D);
    vmatr_msim_t *k = vmatr_producto_congruente_msim(Dc, B, CIERTO);
    // When the product yields no matrix, this point contributes nothing and the integration
    // continues with the next.
    if (k != NULL) elemef_ensambla_msim(k, global, factor, indices_gdl);
    vmatr_libera_msim(k);
    vmatr_libera_msim(Dc);
}

// B must have as many rows as the order of D and one column per entry of indices_gdl. The result
// is added to what global already holds, so several contributions, such as bending and shear, can
// be summed into one matrix by successive calls.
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
        // The factor is the area this point stands for: with weight 1/6 and det J = 12 it is 2,
        // and the three points add up to the area, 6. A negative det J, from nodes numbered the
        // other way round, would subtract stiffness.
        suma_btdb(D, B, p->peso_gauss * det, indices_gdl, global);
        vmatr_libera_matriz(B);
        vmatr_libera_matriz(dc);
        vmatr_libera_matriz(dn);
    }
}

// This variant serves strains that depend on the values of the shape functions as well as on their
// derivatives, so matriz_b receives both, evaluated at the same point.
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

// Here B does not come from the derivatives of the shape functions. M turns the element's
// variables into the coefficients of the field, interpolacion evaluates that field at the point in
// natural directions, and J^-1 carries it to x, y. M is the same at all points, so the caller
// builds it once. B has two rows, so D must be of order 2.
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
        // J is formed here instead of through elemef_derivadas_cartesianas because its inverse is
        // needed by itself, to multiply the interpolated field.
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

// There is one variable per node, so indices_gdl has one entry per shape function. On a 3-node
// triangle of area 6 with balasto 100 and the three-point rule, each diagonal term gets 100 x 2 x
// (0.25 + 0.25) = 100 and each off-diagonal one 50; the full matrix adds up to 600, modulus times
// area.
void elemef_suma_rigidez_balasto(double balasto, const array_t *puntos, const vmatr_matriz_t *coordenadas,
                                 elemef_funcion_punto_t funciones_forma, elemef_funcion_punto_t derivadas_naturales,
                                 const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global)
{
    ELEM_ASERTO(balasto > .00000000000001);
    for (uint32_t g = 0; g < arr_GetNumElementos(puntos); g++) {
        const punto_gauss *p = punto_de(puntos, g);
        ELEM_ASERTO_TEXTO(p->peso_gauss > .00000001, "punto_gauss->peso_gauss > .00000001");
        vmatr_matriz_t *N = funciones_forma(p), *dn = derivadas_naturales(p);
        // Only the determinant is needed, as no derivative enters the product, so J is not
        // inverted.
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

// ---- loads

std::vector<double> elemef_cargas_nodales(const vmatr_matriz_t *coordenadas, const array_t *puntos,
                                          const void *datos_carga, elemef_valor_carga_t valor_carga,
                                          elemef_funcion_punto_t funciones_forma,
                                          elemef_funcion_punto_t derivadas_naturales)
{
    // Without a function, datos_carga must point to a double. If it is NULL too, the report is
    // followed by a load of 0 and the result is a vector of zeros.
    if (valor_carga == NULL) ELEM_ASERTO_PUNTERO(datos_carga);   // the constant load
    const uint16_t n = vmatr_num_filas_matriz(coordenadas);
    std::vector<double> f(n, 0.);
    for (uint32_t g = 0; g < arr_GetNumElementos(puntos); g++) {
        const punto_gauss *p = punto_de(puntos, g);
        vmatr_matriz_t *N = funciones_forma(p), *dn = derivadas_naturales(p);
        vmatr_matriz_t *J = vmatr_producto_matrices(dn, coordenadas);
        const double det = vmatr_determinante_matriz(J);
        double q = 0.;
        // The function takes precedence: when given, datos_carga is passed to it untouched and may
        // have any layout it expects.
        if (valor_carga != NULL) q = valor_carga(datos_carga, p);
        else if (datos_carga != NULL) q = *(const double *)datos_carga;
        for (uint16_t j = 0; j < n && j < vmatr_num_filas_matriz(N); j++)
            f[j] += q * det * p->peso_gauss * vmatr_get_coef_matriz(N, j, 0);
        vmatr_libera_matriz(J);
        vmatr_libera_matriz(dn);
        vmatr_libera_matriz(N);
    }
    return f;
}

// The result is for a load of 1 per unit area and can be scaled by the real load. With area 6 and
// the three-point rule, a 3-node triangle gets 2 per node; a 6-node one gets 0 at the vertices and
// 2 at each mid-side node, because the vertex functions vanish at those points.
std::vector<double> elemef_cargas_uniformes(const vmatr_matriz_t *coordenadas, const array_t *puntos,
                                            elemef_funcion_punto_t funciones_forma,
                                            elemef_funcion_punto_t derivadas_naturales)
{
    const double uno = 1.;
    return elemef_cargas_nodales(coordenadas, puntos, &uno, NULL, funciones_forma, derivadas_naturales);
}

// q at a point from the vertex values, through the 3-node functions.
static double valor_lineal(const void *datos, const punto_gauss *p)
{
    // The data are the three vertex values laid out by elemef_cargas_lineales.
    const double *qv = (const double *)datos;
    // The 3-node functions are used for 6-node elements as well, because the load is linear
    // between the vertices whatever the element's own functions are. With 10, 20 and 30 at the
    // vertices, the point (0.5, 0) gives 15.
    vmatr_matriz_t *N = elemef_funciones_forma_t3(p);
    double q = 0.;
    for (uint16_t i = 0; i < 3; i++) q += vmatr_get_coef_matriz(N, i, 0) * qv[i];
    vmatr_libera_matriz(N);
    return q;
}

std::vector<double> elemef_cargas_lineales(double q1, double q2, double q3, const vmatr_matriz_t *coordenadas,
                                           const array_t *puntos, elemef_funcion_punto_t funciones_forma,
                                           elemef_funcion_punto_t derivadas_naturales)
{
    const uint16_t n = vmatr_num_filas_matriz(coordenadas);
    ELEM_ASERTO_TEXTO(n == 3 || n == 6, "num_nodos == 3 || num_nodos == 6");
    // The array is local, which is enough because elemef_cargas_nodales reads it only during the
    // call. With 10, 20, 30, area 6 and the three-point rule, a 3-node triangle gets 35, 40 and
    // 45, which add up to 120, the mean load times the area.
    const double qv[3] = {q1, q2, q3};
    return elemef_cargas_nodales(coordenadas, puntos, qv, valor_lineal, funciones_forma, derivadas_naturales);
}

// ---- error estimate

double elemef_norma(const std::vector<double> &valores)
{
    double s = 0.;
    for (double v : valores) s += v * v;
    return sqrt(s);
}

// Per element sqrt(sum over points of weight . s^T D^-1 s); the Jacobian does
// not enter.  Dinv is the full inverse of D.
static std::vector<double> elemef_energia_elementos(const vmatr_matriz_t *Dinv, const array_t *puntos,
                                                    const std::vector<std::vector<double>> &esfuerzos)
{
    const uint16_t ne = vmatr_num_filas_matriz(Dinv);
    const uint32_t np = arr_GetNumElementos(puntos);
    std::vector<double> energia;
    energia.reserve(esfuerzos.size());
    for (const std::vector<double> &s : esfuerzos) {
        double total_elem = 0.;
        // The second condition stops at the last whole point: with ne = 3 and 7 values, two points
        // are read and the seventh value is ignored. An empty list gives energy 0.
        for (uint32_t g = 0; g < np && (size_t)ne * (g + 1) <= s.size(); g++) {
            const double *sg = s.data() + (size_t)ne * g;
            double e = 0.;
            for (uint16_t i = 0; i < ne; i++)
                for (uint16_t j = 0; j < ne; j++) e += sg[i] * vmatr_get_coef_matriz(Dinv, i, j) * sg[j];
            total_elem += punto_de(puntos, g)->peso_gauss * e;
        }
        ELEM_ASERTO_TEXTO(total_elem >= 0., "total_elem >= 0.");
        // The elastic matrix should make the sum positive; one that is zero or slightly negative
        // by rounding becomes 0, so that sqrt never yields a NaN that would spread to all the
        // totals.
        energia.push_back(total_elem > 0. ? sqrt(total_elem) : 0.);
    }
    return energia;
}

static std::vector<double> elemef_factores_refinamiento(const std::vector<double> &error,
                                                        const std::vector<double> &energia,
                                                        const std::vector<double> &tamanyo, double error_admisible,
                                                        int grado_funciones_forma, int dimension_problema,
                                                        int metodo)
{
    const size_t num_elementos = error.size();
    ELEM_ASERTO(grado_funciones_forma > 0);
    ELEM_ASERTO(grado_funciones_forma < 4);
    ELEM_ASERTO(dimension_problema > 0);
    ELEM_ASERTO(dimension_problema < 4);
    ELEM_ASERTO(num_elementos > 0);
    ELEM_ASERTO_TEXTO(energia.size() == num_elementos && tamanyo.size() == num_elementos,
                      "num_elementos == arr_GetNumElementos(tamanyo_elementos)");
    std::vector<double> factores(num_elementos, 0.);
    // The checks above only report, so the same conditions are tested again before anything is
    // divided or indexed. The caller gets one factor of 0 per element of error.
    if (num_elementos == 0 || energia.size() != num_elementos || tamanyo.size() != num_elementos ||
        grado_funciones_forma < 1 || grado_funciones_forma > 3 || dimension_problema < 1 || dimension_problema > 3)
        return factores;
    // Element values are already square roots, so the totals are the roots of the sums of their
    // squares: element errors of 3 and 4 make a total of 5, not 7.
    const double error_total = elemef_norma(error), energia_total = elemef_norma(energia);
    double tamanyo_total = 0.;
    for (double t : tamanyo) tamanyo_total += t;
    ELEM_ASERTO(tamanyo_total > .000001);
    if (energia_total < 1e-12) ELEM_ASERTO(fabs(error_total) < 1e-12);
    // With no error there is nothing to refine and the factors stay 0. Leaving here also keeps
    // error_medio, a divisor below, away from zero.
    if (error_total < 1e-12 || energia_total < 1e-12) return factores;
    const double p = grado_funciones_forma, d = dimension_problema;
    const double error_adm = error_admisible * energia_total;
    // Dividing by the square root of the count gives the error each element would have if all had
    // the same, so C is 1 for a mesh with evenly spread error.
    const double error_medio = error_total / sqrt((double)num_elementos);
    for (size_t i = 0; i < num_elementos; i++) {
        const double B = error_adm > 0. ? error[i] / error_adm : 0.;
        const double C = error[i] / error_medio;
        if (metodo == 0) {
            // With p = 1, d = 2, errors 3 and 4, energy 100 and an admissible error of 0.05,
            // error_adm is 5 and the mean 3.54. The second element has B = 0.8 and C = 1.13, so
            // its factor is the root of 1.13 times 0.8, about 0.85.
            factores[i] = pow(C, 2. / (2. * p + d)) * pow(B, 1. / p);
        } else if (metodo == 1) {
            const double tamanyo_elemento = tamanyo[i];
            ELEM_ASERTO(tamanyo_elemento > .000000000001);
            // The size brings in the element's share of the mesh. In the example of method 0, with
            // two equal elements, the second one's factor is sqrt(2) x 1.13 x 0.8 = 1.28. An
            // element too small to divide by keeps 0.
            if (tamanyo_elemento > .000000000001 && tamanyo_total > 0.)
                factores[i] = pow(sqrt(tamanyo_total / tamanyo_elemento) * C * B, 1. / p);
        } else {
            ELEM_ERROR_INTERNO("metodo de estimacion de error");
            // Leaving the loop reports an unknown method once instead of once per element, and
            // leaves the factors at 0.
            break;
        }
    }
    return factores;
}

std::vector<double> elemef_estimacion_error(const vmatr_msim_t *D, const array_t *puntos,
                                            const std::vector<std::vector<double>> &esf_promediados,
                                            const std::vector<std::vector<double>> &esf_sin_promediar,
                                            const std::vector<double> &tamanyo_elementos, double error_admisible,
                                            int grado_funciones_forma, int dimension_problema, int metodo)
{
    ELEM_ASERTO_PUNTERO(D);
    ELEM_ASERTO_PUNTERO(puntos);
    ELEM_ASERTO_TEXTO(esf_promediados.size() == esf_sin_promediar.size(),
                      "arr_GetNumElementos(esf_promediados) == arr_GetNumElementos(esf_sin_promediar)");
    if (D == NULL || puntos == NULL) return std::vector<double>(esf_promediados.size(), 0.);
    std::vector<std::vector<double>> diferencias;
    diferencias.reserve(esf_promediados.size());
    for (size_t i = 0; i < esf_promediados.size(); i++) {
        const std::vector<double> &prom = esf_promediados[i];
        const std::vector<double> vacio;
        // An element without a list of its own is given an empty one, which avoids indexing past
        // the end; a size mismatch is then reported below.
        const std::vector<double> &sinPromElem = i < esf_sin_promediar.size() ? esf_sin_promediar[i] : vacio;
        const size_t numEsfuerzos = prom.size();
        ELEM_ASERTO_TEXTO(numEsfuerzos == sinPromElem.size(), "numEsfuerzos == arr_GetNumElementos(sinPromElem)");
        std::vector<double> d(numEsfuerzos, 0.);
        // Values without a counterpart keep a difference of 0, so they add nothing to the
        // element's error. The sign of the difference does not matter, since the energy is
        // quadratic in it.
        for (size_t k = 0; k < numEsfuerzos && k < sinPromElem.size(); k++) d[k] = prom[k] - sinPromElem[k];
        diferencias.push_back(d);
    }
    vmatr_matriz_t *completa = vmatr_msim_a_matriz(D);
    vmatr_matriz_t *Dinv = vmatr_inversa_matriz(completa);
    vmatr_libera_matriz(completa);
    // If D cannot be inverted there is no energy norm, and each element gets a factor of 0.
    if (Dinv == NULL) return std::vector<double>(esf_promediados.size(), 0.);
    // Error and energy are measured with the same inverse and the same rule, so their ratio has no
    // units and can be compared with error_admisible. The weights are not multiplied by det J in
    // either, so that factor must not be added to only one of them.
    const std::vector<double> error = elemef_energia_elementos(Dinv, puntos, diferencias);
    const std::vector<double> energia = elemef_energia_elementos(Dinv, puntos, esf_promediados);
    vmatr_libera_matriz(Dinv);
    return elemef_factores_refinamiento(error, energia, tamanyo_elementos, error_admisible, grado_funciones_forma,
                                        dimension_problema, metodo);
}
