// plgruesa.cpp - thick-plate 6-node triangle.
#define MODULO_FUENTE "plgruesa (ELEMENTS)"

#include "plgruesa.h"

#include <cmath>

#include "elemaser.h"
#include "elemef.h"

// The checks report and go on, so a caller still computes with a rejected value. Both limits on nu
// are strict and the lower one is above zero: nu = 0 is reported, although the formulas below
// could evaluate it.
static void comprueba_material(double E, double nu, double espesor)
{
    ELEM_ASERTO(E > nu);
    ELEM_ASERTO(nu > .01);
    ELEM_ASERTO(nu < .5);
    ELEM_ASERTO(espesor > 0.);
}

vmatr_msim_t *plgruesa_matriz_flexion(double E, double nu, double espesor)
{
    comprueba_material(E, nu, espesor);
    // f leaves E out, so the terms below multiply it back in. With E = 2500000, nu = 0.2, espesor
    // = 0.3: f = 0.027 / (12 x 0.96) = 0.00234375, which gives 5859.375 on the diagonal and
    // 1171.875 for the coupling.
    const double f = espesor * espesor * espesor / (12. * (1. - nu * nu)), G = E / (2. * (1. + nu));
    vmatr_msim_t *D = vmatr_crea_msim(3);
    vmatr_set_coef_msim(D, 0, 0, E * f);
    vmatr_set_coef_msim(D, 1, 1, E * f);
    vmatr_set_coef_msim(D, 0, 1, E * nu * f);
    // The factor (1 - nu^2) cancels the one inside f and leaves the twisting stiffness G.t^3/12,
    // 2343.75 for the numbers above. It pairs with kxy = -(bx,y + by,x), the full sum and not half
    // of it.
    vmatr_set_coef_msim(D, 2, 2, (1. - nu * nu) * f * G);
    return D;
}

vmatr_msim_t *plgruesa_matriz_cortante(double E, double nu, double espesor)
{
    comprueba_material(E, nu, espesor);
    const double G = E / (2. * (1. + nu));
    vmatr_msim_t *D = vmatr_crea_msim(2);
    // 5/6 is the usual shear correction of a rectangular section, whose shear stress is not
    // uniform through the thickness. The two directions are uncoupled;
    // plgruesa_coeficientes_cortante relies on this when it reads the diagonal alone.
    vmatr_set_coef_msim(D, 0, 0, espesor * 5. * G / 6.);
    vmatr_set_coef_msim(D, 1, 1, espesor * 5. * G / 6.);
    return D;
}

// Joins both blocks in the order Mx, My, Mxy, Qx, Qy, with bending from row 0 and shear from row
// 3; no term couples them. Each block checks the material itself, so a bad value is reported
// twice. The caller frees the result.
vmatr_msim_t *plgruesa_matriz_elastica(double E, double nu, double espesor)
{
    vmatr_msim_t *D = vmatr_crea_msim(5), *f = plgruesa_matriz_flexion(E, nu, espesor),
                 *c = plgruesa_matriz_cortante(E, nu, espesor);
    vmatr_suma_submsim(D, f, 0);
    vmatr_suma_submsim(D, c, 3);
    vmatr_libera_msim(f);
    vmatr_libera_msim(c);
    return D;
}

// Turns the Cartesian derivatives d (row 0 by x, row 1 by y, one column per node) into the rows
// kx, ky, kxy. Column 3i, the deflection w, is left unwritten because bending depends on the
// slopes alone.
static vmatr_matriz_t *matriz_b_flexion(const vmatr_matriz_t *d)
{
    const uint16_t n = vmatr_num_columnas_matriz(d);
    vmatr_matriz_t *B = vmatr_crea_matriz(3, (uint16_t)(3 * n));
    for (uint16_t i = 0; i < n; i++) {
        const double dx = vmatr_get_coef_matriz(d, 0, i), dy = vmatr_get_coef_matriz(d, 1, i);
        vmatr_set_coef_matriz(B, 0, (uint16_t)(3 * i + 1), -dx);
        vmatr_set_coef_matriz(B, 1, (uint16_t)(3 * i + 2), -dy);
        vmatr_set_coef_matriz(B, 2, (uint16_t)(3 * i + 1), -dy);
        vmatr_set_coef_matriz(B, 2, (uint16_t)(3 * i + 2), -dx);
    }
    return B;
}

// Rows are gxz = w,x - bx and gyz = w,y - by, so this one needs the shape functions as well as
// their derivatives. N is read as a column, one row per node, while d has one column per node.
static vmatr_matriz_t *matriz_b_cortante(const vmatr_matriz_t *N, const vmatr_matriz_t *d)
{
    ELEM_ASERTO(vmatr_num_filas_matriz(d) == 2);
    const uint16_t n = vmatr_num_columnas_matriz(d);
    vmatr_matriz_t *B = vmatr_crea_matriz(2, (uint16_t)(3 * n));
    for (uint16_t i = 0; i < n; i++) {
        const double Ni = vmatr_get_coef_matriz(N, i, 0);
        vmatr_set_coef_matriz(B, 0, (uint16_t)(3 * i), vmatr_get_coef_matriz(d, 0, i));
        vmatr_set_coef_matriz(B, 0, (uint16_t)(3 * i + 1), -Ni);
        vmatr_set_coef_matriz(B, 1, (uint16_t)(3 * i), vmatr_get_coef_matriz(d, 1, i));
        vmatr_set_coef_matriz(B, 1, (uint16_t)(3 * i + 2), -Ni);
    }
    return B;
}

// The bending part, common to both stiffnesses. On a straight-sided triangle the slopes'
// derivatives are linear in a and b, so the products are of degree two, which the 3-point rule
// integrates exactly.
static void flexion(const vmatr_matriz_t *coordenadas, double E, double nu, double espesor,
                    const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global)
{
    vmatr_msim_t *D = plgruesa_matriz_flexion(E, nu, espesor);
    array_t *p = elemef_puntos_gauss_triangulo(3);
    elemef_suma_rigidez(p, coordenadas, D, elemef_derivadas_naturales_t6, matriz_b_flexion, indices_gdl, global);
    elemef_libera_puntos(p);
    vmatr_libera_msim(D);
}

// Takes the shear strains straight from the displacements at the Gauss points, with no tying. Its
// forces must be recovered with supuesto FALSO, or they belong to another stiffness.
void plgruesa_rigidez_t6_desplazamientos(const vmatr_matriz_t *coordenadas, double E, double nu, double espesor,
                                         const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global)
{
    flexion(coordenadas, E, nu, espesor, indices_gdl, global);
    vmatr_msim_t *D = plgruesa_matriz_cortante(E, nu, espesor);
    array_t *p = elemef_puntos_gauss_triangulo(3);
    elemef_suma_rigidez_forma(p, coordenadas, D, elemef_funciones_forma_t6, elemef_derivadas_naturales_t6,
                              matriz_b_cortante, indices_gdl, global);
    elemef_libera_puntos(p);
    vmatr_libera_msim(D);
}

// ---- assumed shear

static const double R1 = 0.2113248655, R2 = 0.7886751345, RAIZ = 0.707106781;

// C (12 x 18): the covariant shear strains (along a, along b) at the six tying points.
static vmatr_matriz_t *cortantes_covariantes(const vmatr_matriz_t *coordenadas)
{
    // Two points per side at the two-point Gauss positions of a unit length, going round the
    // triangle: b = 0, then a + b = 1, then a = 0. matriz_proyeccion_cortante and
    // matriz_coeficientes_cortante assume this same order, so a change here must be made in all
    // three.
    const double atadura[6][2] = {{R1, 0}, {R2, 0}, {R2, R1}, {R1, R2}, {0, R2}, {0, R1}};
    vmatr_matriz_t *C = vmatr_crea_matriz(12, 18);
    for (int k = 0; k < 6; k++) {
        punto_gauss p = {atadura[k][0], atadura[k][1], 1000., 0., 2};
        vmatr_matriz_t *N = elemef_funciones_forma_t6(&p), *dn = elemef_derivadas_naturales_t6(&p);
        // The rows of J are the derivatives of (x, y) by a and by b. Multiplying the Cartesian
        // strains by it gives ga = x,a gxz + y,a gyz, and gb likewise: components along the
        // natural directions, which can be tied side by side whatever the element's shape.
        vmatr_matriz_t *J = vmatr_producto_matrices(dn, coordenadas);
        vmatr_matriz_t *dc = elemef_derivadas_cartesianas(coordenadas, dn, NULL);
        vmatr_matriz_t *Gm = matriz_b_cortante(N, dc);
        vmatr_matriz_t *cov = vmatr_producto_matrices(J, Gm);
        // Point k fills rows 2k (along a) and 2k + 1 (along b): k = 4 goes to rows 8 and 9, and
        // the projection picks column 9 from there.
        for (uint16_t f = 0; f < 2; f++)
            for (uint16_t c = 0; c < 18; c++)
                vmatr_set_coef_matriz(C, (uint16_t)(2 * k + f), c, vmatr_get_coef_matriz(cov, f, c));
        vmatr_libera_matriz(cov);
        vmatr_libera_matriz(Gm);
        vmatr_libera_matriz(dc);
        vmatr_libera_matriz(J);
        vmatr_libera_matriz(dn);
        vmatr_libera_matriz(N);
    }
    return C;
}

// P (6 x 12): the strains along the sides at the tying points.
static vmatr_matriz_t *matriz_proyeccion_cortante(void)
{
    // Each row keeps only the component tangent to its point's side: ga on b = 0 (columns 0 and
    // 2), gb on a = 0 (columns 9 and 11). The inclined side has the natural direction (-1,
    // 1)/sqrt(2), hence RAIZ (gb - ga).
    vmatr_matriz_t *P = vmatr_crea_matriz(6, 12);
    vmatr_set_coef_matriz(P, 0, 0, 1.);
    vmatr_set_coef_matriz(P, 1, 2, 1.);
    vmatr_set_coef_matriz(P, 2, 4, -RAIZ);
    vmatr_set_coef_matriz(P, 2, 5, RAIZ);
    vmatr_set_coef_matriz(P, 3, 6, -RAIZ);
    vmatr_set_coef_matriz(P, 3, 7, RAIZ);
    vmatr_set_coef_matriz(P, 4, 9, 1.);
    vmatr_set_coef_matriz(P, 5, 11, 1.);
    return P;
}

// A (6 x 6): the coefficients c0..c5 of ga = c0 + c1.a + c2.b, gb = c3 + c4.a
// + c5.b from the six side strains: the inverse of the map that gives the
// side strains of a field (its entries round to the figures 1.36603,
// -0.366025, -1.73205, 0.517638, -1.93185, ...).
static vmatr_matriz_t *matriz_coeficientes_cortante(void)
{
    const double atadura[6][2] = {{R1, 0}, {R2, 0}, {R2, R1}, {R1, R2}, {0, R2}, {0, R1}};
    vmatr_matriz_t *T = vmatr_crea_matriz(6, 6);
    // Row k of T is the side strain at point k written in c0..c5, with the same three side cases
    // and signs as the projection. If the two disagreed, the field would no longer match the
    // strains it is tied to.
    for (uint16_t k = 0; k < 6; k++) {
        const double a = atadura[k][0], b = atadura[k][1];
        const double fa[3] = {1., a, b};
        for (uint16_t j = 0; j < 3; j++) {
            if (k < 2) {
                vmatr_set_coef_matriz(T, k, j, fa[j]);
            } else if (k < 4) {
                vmatr_set_coef_matriz(T, k, j, -RAIZ * fa[j]);
                vmatr_set_coef_matriz(T, k, (uint16_t)(3 + j), RAIZ * fa[j]);
            } else {
                vmatr_set_coef_matriz(T, k, (uint16_t)(3 + j), fa[j]);
            }
        }
    }
    // Rows 0 and 1 show the effect: s0 = c0 + R1 c1 and s1 = c0 + R2 c1 give c1 = 1.73205 (s1 -
    // s0) and c0 = 1.36603 s0 - 0.36603 s1. T uses natural coordinates only, so A is the same for
    // any element.
    vmatr_matriz_t *A = vmatr_inversa_matriz(T);
    vmatr_libera_matriz(T);
    return A;
}

// Chains M = A P C, sizes (6 x 6)(6 x 12)(12 x 18): node values to covariant strains, to side
// strains, to field coefficients. Only C depends on the geometry. The caller frees M.
vmatr_matriz_t *plgruesa_matriz_cortante_supuesto(const vmatr_matriz_t *coordenadas)
{
    vmatr_matriz_t *C = cortantes_covariantes(coordenadas), *P = matriz_proyeccion_cortante(),
                   *A = matriz_coeficientes_cortante();
    vmatr_matriz_t *PC = vmatr_producto_matrices(P, C);
    vmatr_matriz_t *M = vmatr_producto_matrices(A, PC);
    vmatr_libera_matriz(PC);
    vmatr_libera_matriz(A);
    vmatr_libera_matriz(P);
    vmatr_libera_matriz(C);
    return M;
}

// Evaluates the linear field at a point: row 0 gives ga from c0..c2, row 1 gives gb from c3..c5.
// The column order 1, a, b must stay that of fa in matriz_coeficientes_cortante. At (R1, 0), row 0
// equals the first row of T, so the tied strain comes back unchanged.
static vmatr_matriz_t *interpolacion_cortante(const punto_gauss *p)
{
    ELEM_ASERTO_TEXTO(p->dimension == 2, "punto_gauss->dimension == 2");
    vmatr_matriz_t *Pi = vmatr_crea_matriz(2, 6);
    vmatr_set_coef_matriz(Pi, 0, 0, 1.);
    vmatr_set_coef_matriz(Pi, 0, 1, p->a);
    vmatr_set_coef_matriz(Pi, 0, 2, p->b);
    vmatr_set_coef_matriz(Pi, 1, 3, 1.);
    vmatr_set_coef_matriz(Pi, 1, 4, p->a);
    vmatr_set_coef_matriz(Pi, 1, 5, p->b);
    return Pi;
}

void plgruesa_rigidez_t6(const vmatr_matriz_t *coordenadas, double E, double nu, double espesor,
                         const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global)
{
    // Bending and shear go into the same global matrix, so the element's stiffness is their sum.
    flexion(coordenadas, E, nu, espesor, indices_gdl, global);
    // M holds for the whole element, so it is formed once, outside the integration; only the
    // interpolation changes from one Gauss point to the next.
    vmatr_matriz_t *M = plgruesa_matriz_cortante_supuesto(coordenadas);
    vmatr_msim_t *D = plgruesa_matriz_cortante(E, nu, espesor);
    array_t *p = elemef_puntos_gauss_triangulo(3);
    elemef_suma_rigidez_campo_supuesto(p, coordenadas, D, M, elemef_derivadas_naturales_t6, interpolacion_cortante,
                                       indices_gdl, global);
    elemef_libera_puntos(p);
    vmatr_libera_msim(D);
    vmatr_libera_matriz(M);
}

// Bq depends on the coordinates, the point and supuesto; Dq on the material and thickness. Both
// branches leave a 2 x 18 matrix in Cartesian strains, so what follows does not need to know which
// field was used.
void plgruesa_coeficientes_cortante(const vmatr_matriz_t *coordenadas, double E, double nu, double espesor, double a,
                                    double b, BOOL supuesto, double Bq[2][18], double Dq[2])
{
    punto_gauss p = {a, b, 1000., 0., 2};
    vmatr_matriz_t *dn = elemef_derivadas_naturales_t6(&p);
    vmatr_matriz_t *B = NULL;
    if (supuesto) {
        // gamma = J^-1 Pi(a, b) M u: the covariant field turned to the element's axes
        vmatr_matriz_t *M = plgruesa_matriz_cortante_supuesto(coordenadas);
        vmatr_matriz_t *J = vmatr_producto_matrices(dn, coordenadas);
        // The inverse undoes the product with J made at the tying points. Here J is taken at (a,
        // b) itself, as the directions of a and b can vary inside an element with curved sides.
        vmatr_matriz_t *Ji = vmatr_inversa_matriz(J);
        vmatr_matriz_t *Pi = interpolacion_cortante(&p);
        vmatr_matriz_t *PM = vmatr_producto_matrices(Pi, M);
        B = vmatr_producto_matrices(Ji, PM);
        vmatr_libera_matriz(PM);
        vmatr_libera_matriz(Pi);
        vmatr_libera_matriz(Ji);
        vmatr_libera_matriz(J);
        vmatr_libera_matriz(M);
    } else {
        vmatr_matriz_t *N = elemef_funciones_forma_t6(&p);
        vmatr_matriz_t *dc = elemef_derivadas_cartesianas(coordenadas, dn, NULL);
        B = matriz_b_cortante(N, dc);
        vmatr_libera_matriz(dc);
        vmatr_libera_matriz(N);
    }
    vmatr_msim_t *D = plgruesa_matriz_cortante(E, nu, espesor);
    for (uint16_t f = 0; f < 2; f++) {
        for (uint16_t c = 0; c < 18; c++) Bq[f][c] = vmatr_get_coef_matriz(B, f, c);
        Dq[f] = vmatr_get_coef_msim(D, f, f);
    }
    vmatr_libera_msim(D);
    vmatr_libera_matriz(B);
    vmatr_libera_matriz(dn);
}

// Repeats the whole preparation on each call, with supuesto including the inverses of J and of the
// 6 x 6 matrix T; for several sets of node values at one point the two-step form avoids that.
void plgruesa_cortantes(const vmatr_matriz_t *coordenadas, double E, double nu, double espesor, double a, double b,
                        const double valores[18], BOOL supuesto, double Q[2])
{
    double B[2][18], D[2];
    plgruesa_coeficientes_cortante(coordenadas, E, nu, espesor, a, b, supuesto, B, D);
    plgruesa_aplica_cortante(B, D, valores, Q);
}

void plgruesa_aplica_cortante(const double B[2][18], const double D[2], const double valores[18], double Q[2])
{
    // As a check of signs: in the plain field, bx = 1 at the six nodes and zeros elsewhere give
    // gxz = -1, because the shape functions add up to 1, and so Q[0] = -D[0] and Q[1] = 0.
    for (uint16_t f = 0; f < 2; f++) {
        double g = 0.;
        for (uint16_t c = 0; c < 18; c++) g += B[f][c] * valores[c];
        Q[f] = D[f] * g;
    }
}

void plgruesa_rigidez_balasto(double balasto, const vmatr_matriz_t *coordenadas,
                              const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global)
{
    // Zero, negligible and negative moduli add nothing.
    if (balasto <= 1e-10) return;
    std::vector<uint16_t> w;
    // The foundation acts on the deflection alone, so the w rows (entries 0, 3, ..., 15) are
    // picked out as a list of one row per node. A list shorter than 18 yields fewer rows instead
    // of being read past its end.
    for (size_t i = 0; i < 6 && 3 * i < indices_gdl.size(); i++) w.push_back(indices_gdl[3 * i]);
    array_t *p = elemef_puntos_gauss_triangulo(3);
    elemef_suma_rigidez_balasto(balasto, p, coordenadas, elemef_funciones_forma_t6, elemef_derivadas_naturales_t6, w,
                                global);
    elemef_libera_puntos(p);
}

void plgruesa_cargas(double q1, double q2, double q3, const vmatr_matriz_t *coordenadas,
                     const std::vector<uint16_t> &indices_gdl, double *eload)
{
    ELEM_ASERTO_PUNTERO(eload);
    // The check above only reports, so this return is what keeps a null vector from being written.
    if (eload == NULL) return;
    // The load is skipped only if the three values are negligible together; 0, 0, 5 is still
    // integrated.
    if (fabs(q1) <= 1e-6 && fabs(q2) <= 1e-6 && fabs(q3) <= 1e-6) return;
    array_t *p = elemef_puntos_gauss_triangulo(3);
    std::vector<double> f =
        elemef_cargas_lineales(q1, q2, q3, coordenadas, p, elemef_funciones_forma_t6, elemef_derivadas_naturales_t6);
    elemef_libera_puntos(p);
    // f holds one value per node and goes to the w rows only, with no nodal moments. Adding rather
    // than assigning lets neighbouring elements and successive loads build up in eload.
    for (size_t i = 0; i < f.size() && 3 * i < indices_gdl.size(); i++) eload[indices_gdl[3 * i]] += f[i];
}

// ---- error estimate

std::vector<double> plgruesa_estimacion_error(double E, double nu, double espesor, uint16_t num_puntos_gauss,
                                          const std::vector<std::vector<double>> &esf_promediados,
                                          const std::vector<std::vector<double>> &esf_sin_promediar,
                                          const std::vector<double> &tamanyo_elementos, double error_admisible,
                                          int grado_funciones_forma, int dimension_problema, int metodo)
{
    // The 5 x 5 matrix fixes the layout of the stress lists: five resultants per point in its row
    // order, point after point. With 3 points an element has 15 values, and Qx of the second point
    // is at 5 x 1 + 3 = 8.
    vmatr_msim_t *D = plgruesa_matriz_elastica(E, nu, espesor);
    // num_puntos_gauss must be the number of points the stresses were sampled at, as the values
    // are paired with this rule's points.
    array_t *puntos = elemef_puntos_gauss_triangulo(num_puntos_gauss);
    std::vector<double> factores =
        elemef_estimacion_error(D, puntos, esf_promediados, esf_sin_promediar, tamanyo_elementos, error_admisible,
                                grado_funciones_forma, dimension_problema, metodo);
    elemef_libera_puntos(puntos);
    vmatr_libera_msim(D);
    return factores;
}
