// The error estimate of the triangle meshes and the general nodal loads:
// energies from the compliance of the elastic matrices worked by hand, the
// refinement factors from their two formulas, and the reported misuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elemaser.h"
#include "elemef.h"
#include "plgruesa.h"
#include "tsplana.h"

namespace {

std::vector<std::string> s_informes;

int anota(const char *expresion, const char *, int)
{
    s_informes.push_back(expresion);
    return 0;
}

struct Informes {
    Informes() { s_informes.clear(); elem_registra_informe(anota); }
    ~Informes() { elem_registra_informe(NULL); }
};

const double E = 2500000., NU = 0.2, T = 0.3;

// A membrane element of one Gauss point (weight 0.5) with Nx = s only:
// D^-1 of the membrane is 1/(E t) [1 -nu 0; -nu 1 0; 0 0 2(1 + nu)], so
// the energy is sqrt(0.5 s^2 / (E t)).
std::vector<double> nx(double s) { return {s, 0., 0.}; }
double energia_nx(double s) { return fabs(s) * sqrt(0.5 / (E * T)); }

TEST(EstimacionError, AgreeingStressesGiveNoRefinement)
{
    Informes inf;
    const std::vector<std::vector<double>> prom = {nx(3.), nx(-2.)};
    const std::vector<double> f = tsplana_estimacion_error(E, NU, T, 1, prom, prom, {1., 2.}, 0.05, 2, 2, 0);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0], 0.);
    EXPECT_EQ(f[1], 0.);
    EXPECT_TRUE(s_informes.empty());
}

TEST(EstimacionError, FactorsFollowBothMethods)
{
    // Two membrane elements, smoothed Nx = a on both, their own Nx = a - d1
    // and a - d2: e_i = energia_nx(d_i), u_i = energia_nx(a).
    struct Caso {
        double a, d1, d2, t1, t2;
        int metodo;
    };
    const double a1 = 10. * sqrt(2.);   // e_adm = 0.05 |u| = d when d1 = d2 = 1
    const Caso casos[] = {
        {a1, 1., 1., 1., 1., 0},   // mean error = admissible error: xi = 1
        {a1, 1., 1., 1., 1., 1},   // equal sizes: sqrt(S/t) = sqrt(2)
        {40., 3., 1., 0.5, 1.5, 0},
        {40., 3., 1., 0.5, 1.5, 1},
    };
    for (const Caso &c : casos) {
        Informes inf;
        const std::vector<std::vector<double>> prom = {nx(c.a), nx(c.a)};
        const std::vector<std::vector<double>> propios = {nx(c.a - c.d1), nx(c.a - c.d2)};
        const std::vector<double> f =
            tsplana_estimacion_error(E, NU, T, 1, prom, propios, {c.t1, c.t2}, 0.05, 2, 2, c.metodo);
        ASSERT_EQ(f.size(), 2u);
        const double e[2] = {energia_nx(c.d1), energia_nx(c.d2)}, t[2] = {c.t1, c.t2};
        const double normaE = sqrt(e[0] * e[0] + e[1] * e[1]);
        const double normaU = sqrt(2.) * energia_nx(c.a);
        const double eAdm = 0.05 * normaU, eMedio = normaE / sqrt(2.), S = c.t1 + c.t2;
        for (int i = 0; i < 2; i++) {
            const double B = e[i] / eAdm, C = e[i] / eMedio;
            const double xi = c.metodo == 0 ? pow(C, 2. / 6.) * pow(B, 0.5) : pow(sqrt(S / t[i]) * C * B, 0.5);
            EXPECT_NEAR(f[i], xi, 1e-9 * xi) << "caso a=" << c.a << " metodo " << c.metodo << " elemento " << i;
        }
        if (c.a == a1 && c.metodo == 0) {
            EXPECT_NEAR(f[0], 1., 1e-9);
            EXPECT_NEAR(f[1], 1., 1e-9);
        }
        if (c.a == a1 && c.metodo == 1) {
            EXPECT_NEAR(f[0], pow(2., 0.25), 1e-9);
        }
        EXPECT_TRUE(s_informes.empty());
    }
}

TEST(EstimacionError, PlateEnergiesComeFromBendingAndShearCompliance)
{
    // One plate element, 3 points of weight 1/6 each (to the rule's
    // digits).  Mx alone: bending compliance 12 (1 - nu^2) / (E t^3 (1 -
    // nu^2)) = 12 / (E t^3); Qx alone: 6 / (5 G t).  Two elements, the first
    // with a moment error, the second with a shear error of the same energy:
    // equal factors, and with e_i equal to the mean error B alone decides.
    const double G = E / (2. * (1. + NU));
    const double M = 2., Q = M * sqrt((12. / (E * T * T * T)) / (6. / (5. * G * T)));
    const std::vector<double> cero(15, 0.);
    std::vector<double> conM(15, 0.), conQ(15, 0.), suave(15, 0.);
    for (int g = 0; g < 3; g++) {
        conM[5 * g + 0] = M;
        conQ[5 * g + 3] = Q;
        suave[5 * g + 1] = 50.;   // My of the smoothed field
    }
    std::vector<double> menosM(15), menosQ(15);
    for (int k = 0; k < 15; k++) menosM[k] = suave[k] - conM[k], menosQ[k] = suave[k] - conQ[k];
    Informes inf;
    const std::vector<double> f =
        plgruesa_estimacion_error(E, NU, T, 3, {suave, suave}, {menosM, menosQ}, {1., 1.}, 0.05, 2, 2, 0);
    ASSERT_EQ(f.size(), 2u);
    const double peso = 3. * 0.16666666666666;
    const double e = sqrt(peso * M * M * 12. / (E * T * T * T));
    const double u = sqrt(peso * 50. * 50. * 12. / (E * T * T * T));
    const double B = e / (0.05 * sqrt(2.) * u);   // C = 1
    EXPECT_NEAR(f[0], sqrt(B), 1e-9);
    EXPECT_NEAR(f[1], sqrt(B), 1e-9);
    EXPECT_TRUE(s_informes.empty());
}

TEST(EstimacionError, MisusesAreReported)
{
    struct Caso {
        const char *que;
        std::vector<std::vector<double>> prom, propios;
        std::vector<double> tamanyos;
        int grado, metodo;
        const char *informe;
    };
    const Caso casos[] = {
        {"unknown method", {nx(10.)}, {nx(9.)}, {1.}, 2, 7, "metodo de estimacion de error"},
        {"degree 4", {nx(10.)}, {nx(9.)}, {1.}, 4, 0, "grado_funciones_forma < 4"},
        {"lengths differ", {nx(10.)}, {{9., 0.}}, {1.}, 2, 0, "numEsfuerzos == arr_GetNumElementos(sinPromElem)"},
        {"no size", {nx(10.)}, {nx(9.)}, {0.}, 2, 0, "tamanyo_total > .000001"},
        {"error without energy", {nx(0.)}, {nx(1.)}, {1.}, 2, 0, "fabs(error_total) < 1e-12"},
        {"size 0 with method 1", {nx(10.), nx(10.)}, {nx(9.), nx(8.)}, {1., 0.}, 2, 1, "tamanyo_elemento > .000000000001"},
    };
    for (const Caso &c : casos) {
        Informes inf;
        const std::vector<double> f =
            tsplana_estimacion_error(E, NU, T, 1, c.prom, c.propios, c.tamanyos, 0.05, c.grado, 2, c.metodo);
        EXPECT_EQ(f.size(), c.prom.size()) << c.que;
        bool visto = false;
        for (const std::string &s : s_informes) visto = visto || s == c.informe;
        EXPECT_TRUE(visto) << c.que << ": " << (s_informes.empty() ? "no report" : s_informes[0]);
        for (double x : f) EXPECT_TRUE(std::isfinite(x)) << c.que;
    }
}

double valor_a(const void *, const punto_gauss *p) { return p->a; }

TEST(CargasNodales, ValueFunctionOrConstant)
{
    // Reference triangle (area 0.5), 3-point rule exact for degree 2:
    // q = a gives int a N1 = int a c = 1/24, int a^2 = 1/12, int a b = 1/24.
    vmatr_matriz_t *c = vmatr_crea_matriz(3, 2);
    vmatr_set_coef_matriz(c, 1, 0, 1.);
    vmatr_set_coef_matriz(c, 2, 1, 1.);
    array_t *tres = elemef_puntos_gauss_triangulo(3), *uno = elemef_puntos_gauss_triangulo(1);
    std::vector<double> f =
        elemef_cargas_nodales(c, tres, NULL, valor_a, elemef_funciones_forma_t3, elemef_derivadas_naturales_t3);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_NEAR(f[0], 1. / 24., 1e-12);
    EXPECT_NEAR(f[1], 1. / 12., 1e-12);
    EXPECT_NEAR(f[2], 1. / 24., 1e-12);
    // a constant 2.5 at the centroid: a third of 2.5 x 0.5 to each vertex
    const double q = 2.5;
    f = elemef_cargas_nodales(c, uno, &q, NULL, elemef_funciones_forma_t3, elemef_derivadas_naturales_t3);
    for (double v : f) EXPECT_NEAR(v, 2.5 * 0.5 / 3., 1e-9);
    elemef_libera_puntos(tres);
    elemef_libera_puntos(uno);
    vmatr_libera_matriz(c);
}

}   // namespace
