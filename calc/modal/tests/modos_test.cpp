// The modes against closed forms: the periods of small structures worked
// by hand, the condensation onto the floors and the expansion to every
// freedom, the Lanczos path against the dense one on a 20-storey building,
// the participating masses and the faults named.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "modal.h"
#include "modcoef.h"
#include "prueba_modal.h"

namespace {

// Checks the modes on small models whose answers can be worked by hand, and the Lanczos path
// against the dense one. The helpers assemble a stiffness matrix and mass blocks into a
// PruebaModelo, whose problema() feeds modal_calcula or modal_calcula_denso; modal_participacion
// then works on the result. Each test builds its own models, so none depends on another or on
// their order. The last one can also write models and results as JSON for an outside check.
const double E = 2.1e6;   // t/m2

// Beam element of flexural stiffness EI and length L on freedoms (w1, r1,
// w2, r2); w < 0 for a fixed end.
void viga(PruebaModelo &p, int w1, int r1, int w2, int r2, double EI, double L)
{
    // Exact stiffness of a prismatic beam without shear deformation, still to be scaled by EI /
    // L^3: the entry 4 L^2 becomes the familiar 4 EI / L.
    const double k[4][4] = {{12, 6 * L, -12, 6 * L},
                            {6 * L, 4 * L * L, -6 * L, 2 * L * L},
                            {-12, -6 * L, 12, -6 * L},
                            {6 * L, 2 * L * L, -6 * L, 4 * L * L}};
    const int g[4] = {w1, r1, w2, r2};
    // A negative index drops its row and column, which is what fixes that end. The terms are
    // added, so elements sharing a node join there.
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            if (g[i] >= 0 && g[j] >= 0) p.K(g[i], g[j]) += EI / (L * L * L) * k[i][j];
}

// A cantilever column of length L in `tramos` elements with a tip mass m:
// bending EIx for ux, EIy for uy, torsion GJ; freedoms per node j (1..n):
// ux 4(j-1), rot 4(j-1)+1, uy 4(j-1)+2, rot 4(j-1)+3; the tip turn last.
PruebaModelo mensula(double L, int tramos, double m, double J, double EIx, double EIy, double GJ)
{
    // Four freedoms a node and one turn for the whole column: 4 elements give 17 freedoms, with
    // the turn at 16.
    PruebaModelo p(4 * tramos + 1);
    const double l = L / tramos;
    // Element e runs from node e to node e + 1, node 0 being the clamp. That is why e = 0 passes
    // -1 for its lower end, while e = 1 joins freedoms 0..3 to 4..7.
    for (int e = 0; e < tramos; e++) {
        const int a = 4 * (e - 1), b = 4 * e;
        viga(p, e == 0 ? -1 : a, e == 0 ? -1 : a + 1, b, b + 1, EIx, l);
        viga(p, e == 0 ? -1 : a + 2, e == 0 ? -1 : a + 3, b + 2, b + 3, EIy, l);
    }
    const int giro = 4 * tramos;
    p.muelle(giro, -1, GJ / L);
    // Only the tip carries mass; with 4 elements its freedoms are 12, 14 and 16. The other nodes
    // reach the modes through the solves alone.
    p.parte(4 * (tramos - 1), 4 * (tramos - 1) + 2, giro, m, J);
    return p;
}

std::vector<double> periodos(const modal_resultado_t &r)
{
    std::vector<double> T;
    for (double w2 : r.omega2) T.push_back(2 * M_PI / std::sqrt(w2));
    return T;
}

}  // namespace

TEST(Modos, PeriodosConocidos)
{
    const double I = 0.3 * 0.3 * 0.3 * 0.3 / 12, h = 3.;
    // I = 6.75e-4 m4 gives k = 630 t/m a column.
    const double k = 12 * E * I / (h * h * h);   // a fixed-fixed column
    const double m = 20.;
    // two storeys: m1, m2, k1, k2 in x, the other directions far stiffer
    const double m1 = 30., m2 = 20., k1 = 3000., k2 = 2000.;
    // Coefficients of det(K - omega^2 M) = 0 as a quadratic in omega^2: 600, 160000 and 6e6. The
    // roots w1 = 45.14 and w2 = 221.5 are therefore already squared frequencies, and the cases
    // below take their square root once more.
    const double a2 = m1 * m2, b2 = m1 * k2 + m2 * (k1 + k2), c2 = k1 * k2;
    const double w1 = (b2 - std::sqrt(b2 * b2 - 4 * a2 * c2)) / (2 * a2);
    const double w2 = (b2 + std::sqrt(b2 * b2 - 4 * a2 * c2)) / (2 * a2);
    // a cantilever 6 m long with a tip mass
    const double L = 6., Ic = 0.4 * 0.3 * 0.3 * 0.3 / 12, mc = 8.;
    // modo is the index, from 0, of the mode compared with T. In the square plan both translations
    // tie, so the turn is mode 2: its inertia is m (5^2 + 5^2) / 12 = 83.33 and its stiffness 4 k
    // 12.5 = 31500, each corner being sqrt(12.5) from the centre, which gives 0.323 s. The
    // cantilever is four times stiffer in y, so its first mode is the one in x.
    struct Caso {
        const char *que;
        PruebaModelo modelo;
        int modos, modo;
        double T;
    } casos[] = {
        {"una planta sobre cuatro pilares empotrados, traslacion",
         prueba_planta_cuatro_pilares(6., 4., m, k, 1.5 * k), 3, 0, 2 * M_PI * std::sqrt(m / (48 * E * I / (h * h * h)))},
        {"planta cuadrada sobre cuatro pilares en las esquinas, torsion",
         prueba_planta_cuatro_pilares(5., 5., m, k, k), 3, 2,
         2 * M_PI * std::sqrt((m * 50. / 12.) / (4 * k * 12.5))},
        {"edificio de cortante de dos plantas, primer modo", prueba_edificio({m1, m2}, {300., 200.}, {k1, k2}, 10., 100.),
         2, 0, 2 * M_PI / std::sqrt(w1)},
        {"edificio de cortante de dos plantas, segundo modo", prueba_edificio({m1, m2}, {300., 200.}, {k1, k2}, 10., 100.),
         2, 1, 2 * M_PI / std::sqrt(w2)},
        {"mensula con masa en la punta", mensula(L, 4, mc, 5., E * Ic, 4 * E * Ic, 1e5), 1, 0,
         2 * M_PI * std::sqrt(mc * L * L * L / (3 * E * Ic))},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        // The single-floor cases ask for all 3 modes, so modal_calcula takes the dense path there
        // too; the buildings (2 of 6) and the cantilever (1 of 3) do exercise Lanczos.
        for (auto calcula : {modal_calcula, modal_calcula_denso}) {
            modal_resultado_t r;
            ASSERT_TRUE(calcula(c.modelo.problema(), c.modos, &r)) << r.mensaje;
            ASSERT_EQ(r.numModos, c.modos);
            EXPECT_NEAR(periodos(r)[(size_t)c.modo], c.T, 1e-9 * c.T);
        }
    }
}

TEST(Modos, LaMensulaSeExpandeConLaDeformadaDeUnaCargaEnLaPunta)
{
    const double L = 6., EI = E * 0.4 * 0.027 / 12, m = 8.;
    const PruebaModelo p = mensula(L, 6, m, 5., EI, 4 * EI, 1e5);
    modal_resultado_t r;
    ASSERT_TRUE(modal_calcula(p.problema(), 1, &r)) << r.mensaje;
    // mass-normalised: the tip moves 1 / sqrt(m)
    EXPECT_NEAR(r.phi[0][0], 1 / std::sqrt(m), 1e-12);
    EXPECT_NEAR(r.phi[0][1], 0., 1e-12);
    // Freedom 20 is ux of node 6, the tip. The expansion comes from a separate solve, so its
    // agreement with phi is a check in itself.
    const double punta = r.u[0][4 * 5];
    EXPECT_NEAR(punta, 1 / std::sqrt(m), 1e-12);
    for (int j = 1; j <= 6; j++) {
        const double x = L * j / 6;
        // With the mass at the tip only, the inertia force is a tip load and the nodes follow its
        // cubic: 1 at x = L, and 9 x 15 / 432 = 0.3125 at mid-height. The beam elements are exact
        // at the nodes for such a load, so the tolerance need not allow for the mesh.
        EXPECT_NEAR(r.u[0][(size_t)(4 * (j - 1))], punta * x * x * (3 * L - x) / (2 * L * L * L), 1e-12) << "nudo " << j;
        EXPECT_NEAR(r.u[0][(size_t)(4 * (j - 1) + 2)], 0., 1e-12);
    }
}

TEST(Modos, LanczosIgualQueElCalculoDirectoEnVeintePlantas)
{
    std::vector<double> m, J, kx;
    for (int i = 0; i < 20; i++) {
        m.push_back(40. - 0.7 * i);
        J.push_back((40. - 0.7 * i) * (24. * 24. + 16. * 16.) / 12.);
        // The i % 3 term makes the stiffness fall unevenly: 9000, 8827, 8654, 8370 and so on.
        kx.push_back(9000. - 210. * i + 37. * (i % 3));
    }
    const PruebaModelo p = prueba_edificio(m, J, kx, 1.37, 61., 0.8, -0.45);
    modal_resultado_t a, b;
    // 20 floors have 60 dynamic freedoms, so asking for 12 modes keeps this call on the Lanczos
    // path.
    ASSERT_TRUE(modal_calcula(p.problema(), 12, &a)) << a.mensaje;
    ASSERT_TRUE(modal_calcula_denso(p.problema(), 12, &b)) << b.mensaje;
    ASSERT_EQ(a.numModos, 12);
    ASSERT_EQ(b.numModos, 12);
    for (size_t q = 0; q < 12; q++) {
        SCOPED_TRACE(testing::Message() << "modo " << q);
        const double Ta = 2 * M_PI / std::sqrt(a.omega2[q]), Tb = 2 * M_PI / std::sqrt(b.omega2[q]);
        EXPECT_NEAR(Ta, Tb, 1e-9 * Tb);
        if (q > 0) {
            // Strictly increasing: modes of equal omega^2 have no unique shapes, and the entry by
            // entry comparison below would mean nothing.
            EXPECT_GT(a.omega2[q], a.omega2[q - 1]);
        }
        // Signs can be compared because both paths make the largest entry positive. The tolerance
        // is wider than for the periods, as the error of an eigenvector is of first order where
        // that of its eigenvalue is of second.
        for (size_t i = 0; i < a.phi[q].size(); i++) EXPECT_NEAR(a.phi[q][i], b.phi[q][i], 1e-7);
        for (size_t i = 0; i < a.u[q].size(); i++) EXPECT_NEAR(a.u[q][i], b.u[q][i], 1e-7);
    }
}

TEST(Modos, TodosLosModosMuevenTodaLaMasa)
{
    const PruebaModelo p = prueba_edificio({30., 20., 25.}, {300., 200., 250.}, {3000., 2000., 1500.}, 1.4, 9., 0.5, 0.3);
    modal_resultado_t r;
    // Three floors have 9 dynamic freedoms; the fractions add up to 1 only over the complete set.
    ASSERT_TRUE(modal_calcula(p.problema(), 9, &r)) << r.mensaje;
    modal_participacion_t part;
    modal_participacion(p.problema(), r, &part);
    EXPECT_NEAR(part.masaX, 75., 1e-12);
    EXPECT_NEAR(part.sumaMx, 1., 1e-12);
    EXPECT_NEAR(part.sumaMy, 1., 1e-12);
    // and each shape is mass-normalised
    for (const std::vector<double> &phi : r.phi) {
        double s = 0.;
        for (size_t k = 0; k < p.masa.size(); k++)
            for (int i = 0; i < 3; i++)
                for (int j = 0; j < 3; j++) s += phi[3 * k + (size_t)i] * p.masa[k][(size_t)(3 * i + j)] * phi[3 * k + (size_t)j];
        EXPECT_NEAR(s, 1., 1e-12);
    }
}

TEST(Modos, CorrelacionCqc)
{
    // The table value has four decimals, hence its tolerance of 5e-5. Equal frequencies give 0.04
    // / 0.04 = 1, and the last case, with r = 0.5, gives 0.0106 / 0.57375 = 0.0185.
    struct Caso {
        double wa, wb, zeta, rho, tol;
    } casos[] = {
        {0.8, 1., 0.05, 0.1656, 5e-5},   // the usual table's value
        {1., 0.8, 0.05, 0.1656, 5e-5},   // either order
        {3., 3., 0.05, 1., 1e-15},
        {1., 2., 0., 0., 0.},             // no damping: SRSS
        {2., 4., 0.05, 8 * 0.0025 * 1.5 * std::pow(0.5, 1.5) / (0.75 * 0.75 + 4 * 0.0025 * 0.5 * 2.25), 1e-15},
    };
    for (const Caso &c : casos)
        EXPECT_NEAR(modal_correlacion_cqc(c.wa, c.wb, c.zeta), c.rho, c.tol) << c.wa << " " << c.wb << " " << c.zeta;
}

TEST(Modos, FallosNombrados)
{
    // Returns a new building on each call, so what one case spoils does not reach the next.
    auto dos = [] { return prueba_edificio({30., 20.}, {300., 200.}, {3000., 2000.}, 10., 100.); };
    // parte is the index in gdl divided by 3: the repeated gdl[4] names part 1 and the outside
    // gdl[2] part 0. The storey of stiffness 1e-9 under a mass of 20 has omega^2 near 5e-11, a
    // period of some 9e5 s, far above MODAL_PERIODO_MAXIMO.
    struct Caso {
        const char *que;
        PruebaModelo modelo;
        int modos, fallo, parte, convergidos;
        const char *texto;
    } casos[] = {
        {"una parte sin masa", [&] { PruebaModelo p = dos(); p.masa[1] = {}; return p; }(), 2, MODAL_SIN_MASA, 1, 0,
         "parte de planta 1 no tiene masa"},
        {"una parte sin inercia de giro", [&] { PruebaModelo p = dos(); p.masa[0][8] = 0.; return p; }(), 2,
         MODAL_SIN_MASA, 0, 0, "parte de planta 0"},
        {"mas modos que grados dinamicos", dos(), 7, MODAL_POCOS_MODOS, -1, 6, "Solo se han obtenido 6 modos de los 7"},
        {"un giro que no se sostiene",
         [&] {
             // The spring takes away 2e3 more than the storeys give, so the turn is left with
             // negative stiffness and omega^2 below zero, while the system can still be solved.
             PruebaModelo p = dos();
             p.muelle(4 + 2, -1, -1.22e5);   // the top floor's turn: 1.2e5 through the storeys, less than that
             return p;
         }(),
         2, MODAL_MECANISMO, 1, 2, "Mecanismo en la parte de planta 1"},
        {"una planta sin rigidez lateral",
         [] { return prueba_edificio({30., 20.}, {300., 200.}, {3000., 1e-9}, 10., 100.); }(), 2, MODAL_SIN_RIGIDEZ,
         1, 1, "parte de planta 1 tiene masa y no tiene rigidez lateral"},
        {"un grado dinamico repetido", [&] { PruebaModelo p = dos(); p.gdl[4] = p.gdl[0]; return p; }(), 2,
         MODAL_DATOS, 1, 0, "fuera del sistema o repetido"},
        {"un grado dinamico fuera del sistema", [&] { PruebaModelo p = dos(); p.gdl[2] = 8; return p; }(), 2,
         MODAL_DATOS, 0, 0, "fuera del sistema o repetido"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        modal_resultado_t r;
        EXPECT_FALSE(modal_calcula(c.modelo.problema(), c.modos, &r));
        EXPECT_EQ(r.fallo, c.fallo);
        EXPECT_EQ(r.parte, c.parte);
        EXPECT_EQ(r.numModos, 0);
        EXPECT_TRUE(r.phi.empty() && r.u.empty());
        // Only here is the count compared; the figures the other cases carry for convergidos are
        // not checked.
        if (c.fallo == MODAL_POCOS_MODOS) {
            EXPECT_EQ(r.convergidos, c.convergidos);
        }
        EXPECT_NE(r.mensaje.find(c.texto), std::string::npos) << r.mensaje;
    }
}

namespace {

void numeros(std::string &s, const double *v, size_t n)
{
    s += '[';
    for (size_t i = 0; i < n; i++) {
        char t[40];
        // The shortest form that reads back to the same double, with a point whatever the locale,
        // as JSON requires. Values must be finite, since JSON has no inf or nan.
        const std::to_chars_result r = std::to_chars(t, t + sizeof t, v[i]);
        if (i > 0) s += ',';
        s.append(t, r.ptr);
    }
    s += ']';
}

// The model and what the modes gave, for the independent reference
// (tests/referencia_modal.py).
std::string como_json(const char *nombre, const PruebaModelo &p, int modos, const modal_resultado_t &r,
                      const modal_participacion_t &part, double zeta)
{
    // The name goes in unescaped, so it must hold no quotes or backslashes. zeta is written as an
    // array of one number.
    std::string s = std::string("{\"nombre\":\"") + nombre + "\",\"modos\":" + std::to_string(modos) +
                    ",\"zeta\":";
    numeros(s, &zeta, 1);
    s += ",\"K\":[";
    for (Eigen::Index i = 0; i < p.K.rows(); i++) {
        if (i > 0) s += ',';
        std::vector<double> fila;
        for (Eigen::Index j = 0; j < p.K.cols(); j++) fila.push_back(p.K(i, j));
        numeros(s, fila.data(), fila.size());
    }
    s += "],\"gdl\":[";
    for (size_t i = 0; i < p.gdl.size(); i++) s += (i > 0 ? "," : "") + std::to_string(p.gdl[i]);
    s += "],\"masa\":[";
    for (size_t k = 0; k < p.masa.size(); k++) {
        if (k > 0) s += ',';
        numeros(s, p.masa[k].data(), 9);
    }
    s += "],\"periodo\":";
    numeros(s, part.periodo.data(), part.periodo.size());
    // The first pair is spelled out so that the list's type can be deduced; bare braces alone
    // would not compile.
    for (auto [clave, v] : {std::pair{"Lx", &part.Lx}, {"Ly", &part.Ly}, {"Lgz", &part.Lgz}, {"Mx", &part.Mx}, {"My", &part.My}}) {
        s += std::string(",\"") + clave + "\":";
        numeros(s, v->data(), v->size());
    }
    s += ",\"phi\":[";
    for (size_t q = 0; q < r.phi.size(); q++) {
        if (q > 0) s += ',';
        numeros(s, r.phi[q].data(), r.phi[q].size());
    }
    s += "],\"rho\":[";
    // Lower triangle by rows, as in COEFPART.DAT, but here the diagonal comes from the formula
    // too. modos must not exceed the modes in r.
    for (int m = 0; m < modos; m++) {
        std::vector<double> fila;
        for (int k = 0; k <= m; k++)
            fila.push_back(modal_correlacion_cqc(std::sqrt(r.omega2[(size_t)k]), std::sqrt(r.omega2[(size_t)m]), zeta));
        if (m > 0) s += ',';
        numeros(s, fila.data(), fila.size());
    }
    return s + "]}";
}

}  // namespace

// With PRUEBA_REFERENCIA_MODAL naming a folder, each model goes there as
// JSON for the reference of scipy (tests/referencia_modal.py).
TEST(Modos, ModelosDeLaReferenciaExterna)
{
    // The same building as in the Lanczos comparison; a change to one should be made in both so
    // that the outside check covers that model.
    std::vector<double> m, J, kx;
    for (int i = 0; i < 20; i++) {
        m.push_back(40. - 0.7 * i);
        J.push_back((40. - 0.7 * i) * (24. * 24. + 16. * 16.) / 12.);
        kx.push_back(9000. - 210. * i + 37. * (i % 3));
    }
    struct Caso {
        const char *nombre;
        PruebaModelo p;
        int modos;
    } casos[] = {
        {"dos_plantas", prueba_edificio({30., 20.}, {300., 200.}, {3000., 2000.}, 1.3, 40., 0.6, -0.2), 6},
        {"veinte_plantas", prueba_edificio(m, J, kx, 1.37, 61., 0.8, -0.45), 12},
        {"planta", prueba_planta_cuatro_pilares(6., 4., 20., 630., 945.), 3},
    };
    // Without the variable the models are still solved and a fault still fails the test; only the
    // writing is skipped. The folder must already exist, as fopen does not create it.
    const char *carpeta = getenv("PRUEBA_REFERENCIA_MODAL");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        modal_resultado_t r;
        ASSERT_TRUE(modal_calcula(c.p.problema(), c.modos, &r)) << r.mensaje;
        modal_participacion_t part;
        modal_participacion(c.p.problema(), r, &part);
        if (carpeta == NULL) continue;
        const std::string ruta = std::string(carpeta) + "/" + c.nombre + ".json";
        FILE *f = fopen(ruta.c_str(), "wb");
        ASSERT_NE(f, nullptr) << ruta;
        const std::string s = como_json(c.nombre, c.p, c.modos, r, part, 0.05);
        EXPECT_EQ(fwrite(s.data(), 1, s.size(), f), s.size());
        fclose(f);
    }
}
