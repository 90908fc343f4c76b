// The triangles: shape functions and rules, null spaces, patch tests on a
// distorted 6-node mesh (membrane constant strain, plate constant
// curvature), the pressure resultant and a Winkler plate sinking by q/k.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elemef.h"
#include "matrices_prueba.h"
#include "plgruesa.h"
#include "tsplana.h"

namespace {

const double E = 3.0e6, NU = 0.2, T = 0.25;

// The patch: the square [0, 2]^2 around an interior vertex off its centre,
// four 6-node triangles (corner i, corner i + 1, interior vertex).
struct malla_t {
    // Numbered 0..3 corners, 4 the interior vertex, then the mid-sides: 13 nodes in all.
    std::vector<double> x, y;           // nodes
    // The three vertices first, then the mid-sides of sides 1-2, 2-3 and 3-1; the elements' rows
    // follow this order.
    std::vector<std::vector<int>> tri;  // 6 node numbers per triangle
    // True where no support or outside force acts, so K.u has to vanish there for a
    // constant-stress field.
    std::vector<bool> interior;
};

malla_t malla()
{
    malla_t m;
    // Corners run counterclockwise, which gives every triangle the same orientation. With (px, py)
    // off the centre the four triangles differ, so no symmetry can cancel an error.
    const double cx[4] = {0, 2, 2, 0}, cy[4] = {0, 0, 2, 2}, px = 1.1, py = 0.85;
    for (int i = 0; i < 4; i++) { m.x.push_back(cx[i]); m.y.push_back(cy[i]); m.interior.push_back(false); }
    m.x.push_back(px); m.y.push_back(py); m.interior.push_back(true);   // node 4
    for (int i = 0; i < 4; i++) {                                         // 5..8: boundary mid-sides
        int j = (i + 1) % 4;
        m.x.push_back((cx[i] + cx[j]) / 2); m.y.push_back((cy[i] + cy[j]) / 2); m.interior.push_back(false);
    }
    for (int i = 0; i < 4; i++) {                                         // 9..12: spokes
        m.x.push_back((cx[i] + px) / 2); m.y.push_back((cy[i] + py) / 2); m.interior.push_back(true);
    }
    for (int i = 0; i < 4; i++) {
        int j = (i + 1) % 4;
        // The spokes are shared by neighbours, which is what ties the patch together. For i = 3, j
        // wraps to 0 and the triangle is {3, 0, 4, 8, 9, 12}.
        m.tri.push_back({i, j, 4, 5 + i, 9 + j, 9 + i});
    }
    return m;
}

// Row i holds the x, y of node t[i], in the element's own order. The caller frees the matrix.
vmatr_matriz_t *coordenadas(const malla_t &m, const std::vector<int> &t)
{
    vmatr_matriz_t *c = vmatr_crea_matriz((uint16_t)t.size(), 2);
    for (uint16_t i = 0; i < t.size(); i++) {
        vmatr_set_coef_matriz(c, i, 0, m.x[t[i]]);
        vmatr_set_coef_matriz(c, i, 1, m.y[t[i]]);
    }
    return c;
}

// Global rows of an element's variables, grouped by node: node 4 with 3 variables gives 12, 13,
// 14.
std::vector<uint16_t> indices(const std::vector<int> &t, int por_nudo)
{
    std::vector<uint16_t> ind;
    for (int n : t)
        for (int k = 0; k < por_nudo; k++) ind.push_back((uint16_t)(por_nudo * n + k));
    return ind;
}

// One element's local matrix at rows 0..n-1.
std::vector<uint16_t> locales(int n)
{
    std::vector<uint16_t> v;
    for (int i = 0; i < n; i++) v.push_back((uint16_t)i);
    return v;
}

TEST(Triangulos, RulesIntegrateTheShapeFunctions)
{
    // reference triangle of area 0.5: the 3-point rule gives the T6 vertex
    // functions 0 and the mid-side ones 1/3 of the area; 1 point gives each
    // T3 function a third
    vmatr_matriz_t *c = vmatr_crea_matriz(6, 2);
    const double xs[6][2] = {{0, 0}, {1, 0}, {0, 1}, {0.5, 0}, {0.5, 0.5}, {0, 0.5}};
    for (uint16_t i = 0; i < 6; i++) {
        vmatr_set_coef_matriz(c, i, 0, xs[i][0]);
        vmatr_set_coef_matriz(c, i, 1, xs[i][1]);
    }
    array_t *p3 = elemef_puntos_gauss_triangulo(3);
    std::vector<double> f = elemef_cargas_uniformes(c, p3, elemef_funciones_forma_t6, elemef_derivadas_naturales_t6);
    for (int i = 0; i < 3; i++) EXPECT_NEAR(f[i], 0., 1e-12);
    for (int i = 3; i < 6; i++) EXPECT_NEAR(f[i], 0.5 / 3., 1e-12);
    elemef_libera_puntos(p3);
    vmatr_libera_matriz(c);
    vmatr_matriz_t *c3 = vmatr_crea_matriz(3, 2);
    // Only two coordinates are set; the test counts on the others being zero. The vertices (0, 0),
    // (2, 0), (0, 3) enclose an area of 3, hence 1 per node.
    vmatr_set_coef_matriz(c3, 1, 0, 2.);
    vmatr_set_coef_matriz(c3, 2, 1, 3.);
    array_t *p1 = elemef_puntos_gauss_triangulo(1);
    std::vector<double> g = elemef_cargas_uniformes(c3, p1, elemef_funciones_forma_t3, elemef_derivadas_naturales_t3);
    for (int i = 0; i < 3; i++) EXPECT_NEAR(g[i], 1., 1e-8);
    elemef_libera_puntos(p1);
    vmatr_libera_matriz(c3);
    // the shape functions accept a point just past the edge
    punto_gauss borde = {1.00000000005, 0., 1000., 0., 2};
    // The third area coordinate is -5e-11 here. The vertex function r(2r - 1) gives about 1 +
    // 1.5e-10, inside the tolerance.
    vmatr_matriz_t *N = elemef_funciones_forma_t6(&borde);
    EXPECT_NEAR(vmatr_get_coef_matriz(N, 1, 0), 1., 1e-9);
    vmatr_libera_matriz(N);
}

TEST(Triangulos, ElasticMatrices)
{
    vmatr_msim_t *c = plgruesa_matriz_cortante(E, 0.3, 0.2), *f = plgruesa_matriz_flexion(E, 0.3, 0.2);
    // G = E / (2 (1 + nu)) with nu = 0.3. Below, 0.91 is 1 - nu^2 and 0.008 is the thickness 0.2
    // cubed.
    const double G = E / 2.6;
    EXPECT_NEAR(vmatr_get_coef_msim(c, 0, 0), 5. / 6. * G * 0.2, 1e-6);
    EXPECT_NEAR(vmatr_get_coef_msim(f, 0, 0), E * 0.008 / (12. * 0.91), 1e-6);
    // The twisting term: the bending stiffness times (1 - nu) / 2 reduces to G t^3 / 12.
    EXPECT_NEAR(vmatr_get_coef_msim(f, 2, 2), G * 0.008 / 12., 1e-6);
    vmatr_libera_msim(c);
    vmatr_libera_msim(f);
}

TEST(Triangulos, FreeElementsHaveOnlyTheirRigidMotions)
{
    const malla_t m = malla();
    vmatr_matriz_t *c = coordenadas(m, m.tri[1]);
    vmatr_msim_t *tp = vmatr_crea_msim(12), *pl = vmatr_crea_msim(18), *pd = vmatr_crea_msim(18);
    tsplana_rigidez_t6(c, E, NU, T, locales(12), tp);
    plgruesa_rigidez_t6(c, E, NU, T, locales(18), pl);
    plgruesa_rigidez_t6_desplazamientos(c, E, NU, T, locales(18), pd);
    for (const vmatr_msim_t *k : {tp, pl, pd}) {
        std::vector<double> l = autovalores(k);
        // The membrane has two translations and a rotation in its plane, the plate a deflection
        // and two tilts. A fourth null value would be a mechanism without energy; fewer would mean
        // that a rigid motion strains the element.
        EXPECT_EQ(num_nulos(l), 3) << k->num_filas;
        // No negative eigenvalue beyond rounding: the stiffness is positive semidefinite.
        EXPECT_GT(l[0], -1e-9 * l.back());
    }
    vmatr_libera_msim(tp);
    vmatr_libera_msim(pl);
    vmatr_libera_msim(pd);
    vmatr_libera_matriz(c);
}

// K.u at the interior nodes of the patch for a field given per node.
template <class Campo>
double residuo_interior(int por_nudo, void (*rigidez)(const vmatr_matriz_t *, double, double, double,
                                                      const std::vector<uint16_t> &, vmatr_msim_t *),
                        Campo campo)
{
    const malla_t m = malla();
    const int n = (int)m.x.size() * por_nudo;
    vmatr_msim_t *K = vmatr_crea_msim((uint16_t)n);
    for (const auto &t : m.tri) {
        vmatr_matriz_t *c = coordenadas(m, t);
        // The triangles share nodes, so each call has to add to K and not overwrite it.
        rigidez(c, E, NU, T, indices(t, por_nudo), K);
        vmatr_libera_matriz(c);
    }
    std::vector<double> u(n);
    // campo writes por_nudo consecutive values, starting at the node's first variable.
    for (size_t i = 0; i < m.x.size(); i++) campo(m.x[i], m.y[i], &u[por_nudo * i]);
    std::vector<double> r = producto(K, u);
    double maximo = 0., escala = 0.;
    for (size_t i = 0; i < m.x.size(); i++)
        for (int k = 0; k < por_nudo; k++) {
            // The scale takes in the boundary nodes, whose K.u are the reactions that hold the
            // field; the interior residual is measured against them.
            escala = std::max(escala, fabs(r[por_nudo * i + k]));
            if (m.interior[i]) maximo = std::max(maximo, fabs(r[por_nudo * i + k]));
        }
    vmatr_libera_msim(K);
    // A zero stiffness would leave no reactions and pass for a perfect residual. It fails here,
    // and the 0/0 returned fails the caller's comparison as well.
    EXPECT_GT(escala, 0.);
    return maximo / escala;
}

TEST(Triangulos, MembranePatchPassesConstantStrain)
{
    auto lineal = [](double x, double y, double *u) {
        // Strains 0.002 in x, 0.004 in y and -0.003 + 0.001 = -0.002 in shear; the constants add a
        // rigid translation.
        u[0] = 0.001 + 0.002 * x - 0.003 * y;
        u[1] = -0.001 + 0.001 * x + 0.004 * y;
    };
    EXPECT_LT(residuo_interior(2, tsplana_rigidez_t6, lineal), 1e-10);
}

TEST(Triangulos, PlatePatchPassesConstantCurvature)
{
    // w quadratic, the slopes its gradient: constant curvature, no shear
    auto curvatura = [](double x, double y, double *u) {
        // Second derivatives 1 in x, -0.5 in y and 0.3 mixed: the moments are uniform, so the
        // interior nodes need no force.
        u[0] = x * x / 2. + 0.3 * x * y - y * y / 4. + 0.1 * x;
        u[1] = x + 0.3 * y + 0.1;
        u[2] = 0.3 * x - y / 2.;
    };
    EXPECT_LT(residuo_interior(3, plgruesa_rigidez_t6, curvatura), 1e-9);
    EXPECT_LT(residuo_interior(3, plgruesa_rigidez_t6_desplazamientos, curvatura), 1e-9);
    // the assumed shear of that field vanishes at the Gauss points
    const malla_t m = malla();
    vmatr_matriz_t *c = coordenadas(m, m.tri[2]);
    vmatr_matriz_t *M = plgruesa_matriz_cortante_supuesto(c);
    double u[18];
    // Node values go in the element's own order, three per node, to match the 18 columns of M.
    for (int i = 0; i < 6; i++) curvatura(m.x[m.tri[2][i]], m.y[m.tri[2][i]], &u[3 * i]);
    for (uint16_t f = 0; f < 6; f++) {
        double s = 0.;
        for (uint16_t k = 0; k < 18; k++) s += vmatr_get_coef_matriz(M, f, k) * u[k];
        EXPECT_NEAR(s, 0., 1e-9) << f;
    }
    vmatr_libera_matriz(M);
    vmatr_libera_matriz(c);
}

TEST(Triangulos, PressureAndMembraneLoadsAddUpToTheLoad)
{
    const malla_t m = malla();
    vmatr_matriz_t *c = coordenadas(m, m.tri[0]);
    const std::vector<int> &t = m.tri[0];
    // Half the cross product of two sides from the first vertex: here 0.5 * 2 * 0.85 = 0.85.
    const double A = 0.5 * fabs((m.x[t[1]] - m.x[t[0]]) * (m.y[t[2]] - m.y[t[0]]) -
                                (m.x[t[2]] - m.x[t[0]]) * (m.y[t[1]] - m.y[t[0]]));
    double f[18] = {0};
    plgruesa_cargas(-4., -4., -4., c, locales(18), f);
    // A uniform pressure puts nothing on the vertices and a third on each mid-side: -4 * 0.85 / 3
    // = -1.133.
    for (int i = 0; i < 3; i++) EXPECT_NEAR(f[3 * i], 0., 1e-12);
    for (int i = 3; i < 6; i++) EXPECT_NEAR(f[3 * i], -4. * A / 3., 1e-9);
    double g[18] = {0};
    // Pressure varying linearly between the vertex values 1, 2 and 6: its mean is 3, so the
    // resultant is 3 * 0.85 = 2.55.
    plgruesa_cargas(1., 2., 6., c, locales(18), g);
    double suma = 0.;
    for (int i = 0; i < 6; i++) suma += g[3 * i];
    EXPECT_NEAR(suma, A * 3., 1e-9);
    double h[18] = {0};
    plgruesa_cargas(1e-7, 0., -1e-7, c, locales(18), h);
    // Pressures this small are dropped and not integrated, hence the exact comparison with zero.
    for (double v : h) EXPECT_EQ(v, 0.);
    // the membrane load: only the components that count
    double p[12] = {0};
    // Each component is judged on its own: the x one is dropped while the y one still adds up to 5
    // * 0.85 = 4.25.
    tsplana_cargas_t6(1e-7, 5., c, locales(12), p);
    double sx = 0., sy = 0.;
    for (int i = 0; i < 6; i++) { sx += p[2 * i]; sy += p[2 * i + 1]; }
    EXPECT_EQ(sx, 0.);
    EXPECT_NEAR(sy, 5. * A, 1e-9);
    vmatr_libera_matriz(c);
}

TEST(Triangulos, WinklerPlateUnderUniformLoadSinksByQOverK)
{
    const malla_t m = malla();
    // The expected answer is a level sinking of -20 / 4000 = -0.005. It bends nothing, so the
    // ground alone carries the load.
    const double k = 4000., q = -20.;
    const uint16_t n = (uint16_t)(3 * m.x.size());
    vmatr_msim_t *K = vmatr_crea_msim(n);
    std::vector<double> f(n, 0.);
    for (const auto &t : m.tri) {
        vmatr_matriz_t *c = coordenadas(m, t);
        plgruesa_rigidez_t6(c, E, NU, T, indices(t, 3), K);
        // No node is held: this ground stiffness is what removes the plate's three rigid motions
        // and makes the system solvable.
        plgruesa_rigidez_balasto(k, c, indices(t, 3), K);
        // A ballast this small must leave K as it is.
        plgruesa_rigidez_balasto(1e-11, c, indices(t, 3), K);   // nothing
        plgruesa_cargas(q, q, q, c, indices(t, 3), f.data());
        vmatr_libera_matriz(c);
    }
    // The solver takes full matrices, so the packed K is expanded and f copied into a column.
    vmatr_matriz_t *A = vmatr_msim_a_matriz(K), *B = vmatr_crea_matriz(n, 1);
    for (uint16_t i = 0; i < n; i++) vmatr_set_coef_matriz(B, i, 0, f[i]);
    vmatr_matriz_t *u = vmatr_resuelve_sistema(A, B);
    for (uint16_t i = 0; i < m.x.size(); i++) {
        EXPECT_NEAR(vmatr_get_coef_matriz(u, (uint16_t)(3 * i), 0), q / k, 1e-10) << i;
        EXPECT_NEAR(vmatr_get_coef_matriz(u, (uint16_t)(3 * i + 1), 0), 0., 1e-10);
    }
    // The solution is a matrix of its own, freed along with A and B.
    vmatr_libera_matriz(u);
    vmatr_libera_matriz(A);
    vmatr_libera_matriz(B);
    vmatr_libera_msim(K);
}

}  // namespace
