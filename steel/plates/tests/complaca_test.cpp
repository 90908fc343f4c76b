// Tests of the checks of a base-plate design: the forces at a point, the
// non-strength chain, the bolt steel and bearing, the cantilevers, the
// bending of the plate (by code, von Mises, the plate between the profile
// walls, bolts no panel holds), the panels round the bolts, the order of
// the combination results and forces that cannot be used.  Figures are
// worked here from the codes' formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "array.h"
#include "complaca.h"
#include "anclaje.h"
#include "dfplaca.h"
#include "placas_prueba.h"
#include "rectng.h"
#include "velklim.h"
#include "velkmatr.h"

namespace {

// Plate steels S275 (2750), S260 (2600) and S235 (2400 kp/cm2); the bolt
// steels of the other plate tests.
const char *const ACEROS_PLACA =
    "1\t2\n"
    "3\t1\n\"S275\"\t\"S275\"\t2750\t1\n\"S260\"\t\"S260\"\t2600\t1\n\"S235\"\t\"S235\"\t2400\t1\n"
    "1\n3\n8\t10\t12\n"
    "2\t2\n\"L\"\t\"barra lisa\"\t2800\t1.05\t1\n\"C\"\t\"barra corrugada\"\t4100\t1.15\t1\n"
    "1\n2\n20\t2.45\n24\t3.53\n";
const uint16_t S275 = 0, S260 = 1;
const int TIPO_I = 1;

struct Puntos {
    array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
    Puntos(std::initializer_list<std::pair<double, double>> p)
    {
        for (auto &q : p) arr_AnyadirPunto2D(a, q.first, q.second);
    }
    ~Puntos() { arr_Destruir(a); }
};

struct Rects {
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    Rects(std::initializer_list<std::array<double, 4>> r)
    {
        for (auto &q : r) arr_AnyadirPuntero(a, rec_Crea(q[0], q[1], q[2], q[3]));
    }
    ~Rects() { arr_DestruirPunteros(a, rec_LiberaDato); }
};

struct Dobles {
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    Dobles(std::initializer_list<double> v)
    {
        for (double x : v) arr_AnyadirDouble(a, x);
    }
    ~Dobles() { arr_Destruir(a); }
};

// An I section of depth h (along y), width b, flange tf and web tw, centred.
Rects perfil_i(double h, double b, double tf, double tw)
{
    return Rects{{-b / 2, h / 2 - tf, b / 2, h / 2}, {-b / 2, -h / 2, b / 2, -h / 2 + tf},
                 {-tw / 2, -h / 2 + tf, tw / 2, h / 2 - tf}};
}

// Combined forces, six values a combination (f[2] = N, f[3] = Mx, -f[1] = Qy ...).
struct Combs {
    std::vector<std::vector<double>> valores;
    std::vector<EsfCombEntrada> entradas;
    EsfComb esf{};
    Combs(std::initializer_list<std::vector<double>> v, uint16_t num_esf = 6) : valores(v)
    {
        for (auto &x : valores) entradas.push_back(EsfCombEntrada{FALSO, FALSO, x.data()});
        esf.numero = static_cast<uint16_t>(valores.size());
        esf.comb = entradas.empty() ? nullptr : entradas.data();
        esf.num_esf = num_esf;
    }
};
std::vector<double> comb(double N, double Mx, double Qy = 0., double My = 0.) { return {0., -Qy, N, Mx, -My, 0.}; }

class ChequeoPlaca : public MaterialesPlacas {
protected:
    void SetUp() override
    {
        MaterialesPlacas::SetUp();
        norma(2, ACEROS_PLACA);
    }
    // The HEB 200 plate: 0.40 x 0.40, four d 20 bolts at (+-0.15, +-0.15),
    // ribbed with a bent end anchored 2 m, centred, no stiffeners.
    int resistencia(const Rects &perfil, double ancho, double espesor, const Puntos &pernos, const Combs &hormigon,
                    const Combs &acero, uint16_t acero_placa = 0)
    {
        return complaca_comprueba_resistencia(perfil.a, 0, 0, ancho, ancho, espesor, pernos.a, acero_placa, CORRUGADO,
                                              D20, 0, 0., 0, 0., 0., 0., ANCLAJE_PATILLA_CORRUGADA, 2.0, TIPO_I, 0, 0.,
                                              0., FALSO, &hormigon.esf, &acero.esf);
    }
};

Puntos cuatro_pernos() { return Puntos{{0.15, 0.15}, {-0.15, 0.15}, {-0.15, -0.15}, {0.15, -0.15}}; }

TEST(EsfuerzosDePlaca, EnUnPuntoYConLaPiezaTraspuesta)
{
    struct Caso {
        double f[6], dx, dy;
        BOOL traspuesta;
        double N, Qx, Qy, Mx, My, T;
    };
    const Caso casos[] = {
        // only f[3]: Mx; turned, My = f[3]
        {{0, 0, 0, 5, 0, 0}, 0, 0, FALSO, 0, 0, 0, 5, 0, 0},
        {{0, 0, 0, 5, 0, 0}, 0, 0, CIERTO, 0, 0, 0, 0, 5, 0},
        // N off the plate centre makes both moments
        {{0, 0, 10, 0, 0, 0}, 0.05, -0.02, FALSO, 10, 0, 0, 0.2, -0.5, 0},
        // shears and the torsion they make off the centre
        {{2, -3, 0, 0, 0, 1}, 0.1, 0.2, FALSO, 0, -2, 3, 0, 0, -1 - 0.4 - 0.3},
        {{2, -3, 0, 0, 4, 0}, 0, 0, CIERTO, 0, 3, 2, 4, 0, 0},
    };
    for (const Caso &c : casos) {
        double N, Qx, Qy, Mx, My, T;
        complaca_esfuerzos_en_punto(c.f, c.dx, c.dy, c.traspuesta, &N, &Qx, &Qy, &Mx, &My, &T);
        const double obtenidos[6] = {N, Qx, Qy, Mx, My, T}, esperados[6] = {c.N, c.Qx, c.Qy, c.Mx, c.My, c.T};
        for (int i = 0; i < 6; i++) EXPECT_NEAR(obtenidos[i], esperados[i], 1e-12) << &c - casos << " " << i;
    }
    // outputs may be left out
    const double f[6] = {0, 0, 1, 2, 3, 4};
    double My = 0.;
    complaca_esfuerzos_en_punto(f, 0., 0., FALSO, nullptr, nullptr, nullptr, nullptr, &My, nullptr);
    EXPECT_EQ(My, -3.);
}

TEST_F(ChequeoPlaca, CadenaNoResistente)
{
    // HEB 200 envelope 0.20 x 0.20
    const Rects heb = perfil_i(0.2, 0.2, 0.015, 0.009);
    const double fondo_corto = 0.3, fondo = 5.;
    struct Caso {
        const char *que;
        double ax, ay;
        uint16_t nx;
        double ex;
        uint16_t ny;
        double ey, h0, h1, eb, hb;
        int tipo;
        const double *cimentacion;
        int codigo;
    };
    const Caso casos[] = {
        {"exactly the envelope", 0.2, 0.3, 0, 0, 0, 0, 0, 0, 0, 0, TIPO_I, nullptr, 1},
        {"exactly the envelope in y", 0.3, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, TIPO_I, nullptr, 2},
        {"0.04 m margin, not more", 0.24, 0.3, 0, 0, 0, 0, 0, 0, 0, 0, TIPO_I, nullptr, 3},
        {"0.04 m margin and a hair", 0.2401, 0.2401, 0, 0, 0, 0, 0, 0, 0, 0, TIPO_I, nullptr, 0},
        {"a stiffener in y asks 0.10 m", 0.25, 0.29, 0, 0, 1, 0.01, 0.2, 0.1, 0, 0, TIPO_I, nullptr, 4},
        {"a stiffener in y with 0.10 m", 0.25, 0.31, 0, 0, 1, 0.01, 0.2, 0.1, 0, 0, TIPO_I, nullptr, 0},
        {"one stiffener parallel to x", 0.31, 0.31, 1, 0.01, 0, 0, 0.2, 0.1, 0, 0, TIPO_I, nullptr, 5},
        {"no stiffener x on type 6", 0.31, 0.31, 2, 0.01, 0, 0, 0.2, 0.1, 0, 0, 6, nullptr, 5},
        {"odd y on type 3", 0.31, 0.31, 0, 0, 1, 0.01, 0.2, 0.1, 0, 0, 3, nullptr, 6},
        {"edge stiffener, stiffeners one way", 0.5, 0.5, 0, 0, 2, 0.01, 0.2, 0.1, 0.01, 0.05, TIPO_I, nullptr, 7},
        {"initial height below the edge", 0.4, 0.4, 2, 0.01, 2, 0.01, 0.04, 0.04, 0.01, 0.05, TIPO_I, nullptr, 8},
        {"final height below the edge", 0.4, 0.4, 2, 0.01, 2, 0.01, 0.2, 0.04, 0.01, 0.05, TIPO_I, nullptr, 9},
        {"stiffener half the profile thick", 0.6, 0.6, 2, 0.1, 0, 0, 0.2, 0.1, 0, 0, TIPO_I, nullptr, 24},
        {"anchorage deeper than the foundation", 0.3, 0.3, 0, 0, 0, 0, 0, 0, 0, 0, TIPO_I, &fondo_corto, 23},
        {"anchorage within the foundation", 0.3, 0.3, 0, 0, 0, 0, 0, 0, 0, 0, TIPO_I, &fondo, 0},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(complaca_error_no_resistente(heb.a, c.ax, c.ay, c.nx, c.ex, c.ny, c.ey, c.h0, c.h1, c.eb, c.hb,
                                               ANCLAJE_PATILLA_CORRUGADA, CORRUGADO, D20, 0.5, c.cimentacion, c.tipo),
                  c.codigo)
            << c.que;
    // every code has its text
    for (int codigo = 1; codigo <= 24; codigo++) EXPECT_STRNE(complaca_texto_error(codigo), "---") << codigo;
    EXPECT_STREQ(complaca_texto_error(16), complaca_texto_error(15));
}

// HEB 200 centred on 0.40 x 0.40 x 0.025 m, S275, four d 20 bolts at
// (+-0.15, +-0.15); N = 30 t, Mx = 9 t.m: the two bolts at y = -0.15 take
// 8.02 t each and no concrete lies beyond the profile's lower side.
// Cantilever of 0.10 m: My = 2 x 8.02 x 0.05 = 0.802 t.m, Vz = 16.04 t;
// sigma = 6 My / (t^2 B) = 1924.8 kp/cm2, tau = Vz / (0.9 t B) = 178.2,
// stress 1949.4 kp/cm2, ratio 0.709 on fy; deflection with I = B t^3/12,
// a = My/Vz = 0.05 m: 16.04 a^2 (3 L - a) / (6 E I) = 1.53e-4 m, 0.382 of L/250.
TEST_F(ChequeoPlaca, VoladizoConDosPernosTraccionados)
{
    Puntos pernos = cuatro_pernos();
    double s, c, E1, E2;
    ASSERT_EQ(anclaje_eje_neutro(0, 0.4, 0.4, CORRUGADO, D20, pernos.a, 30., 9., 0., 0, &s, &c, &E1, &E2), CIERTO);
    array_t *puntos = complaca_puntos_presion(0.4, 0.4, pernos.a, CORRUGADO, D20, s, c, E1, E2, 0, 0);
    ASSERT_EQ(arr_GetNumElementos(puntos), 104u);
    double x, y, F;
    arr_GetPunto3D(puntos, 0, &x, &y, &F);
    EXPECT_NEAR(x, -0.18, 1e-12);
    EXPECT_NEAR(y, -0.18, 1e-12);
    EXPECT_EQ(F, 0.);   // the tensioned corner
    arr_GetPunto3D(puntos, 102, &x, &y, &F);
    EXPECT_NEAR(F, -8.02, 0.04);
    // the concrete points carry the concrete's resultant
    double Nc = 0.;
    for (uint32_t i = 0; i < 100; i++) {
        arr_GetPunto3D(puntos, i, &x, &y, &F);
        Nc += F;
        if (y < -0.1) {
            EXPECT_EQ(F, 0.) << i;
        }
    }
    EXPECT_NEAR(Nc, 46.04, 0.03 * 46.04);

    limites_t *env = rec_Crea(-0.1, -0.1, 0.1, 0.1);
    Dobles cero{0., 0., 0., 0.};
    const double t = 0.025, B = 0.4, L = 0.1;
    const double My = 2. * 8.02 * 0.05, Vz = 16.04;
    const double sigma = 6. * My / (t * t * B), tau = Vz / (0.9 * t * B);
    const double tension = std::sqrt(sigma * sigma + 3. * tau * tau);
    EXPECT_NEAR(sigma / 10., 1924.8, 10.);
    EXPECT_NEAR(tension / 10., 1949.4, 10.);
    const double r = complaca_comprueba_vuelo(COMPLACA_VUELO_INFERIOR, S275, 0.4, 0.4, t, pernos.a, 0, 0, 0., 0., 0.,
                                              env, puntos, cero.a, cero.a);
    EXPECT_NEAR(r, 0.709, 0.005);
    const double I = B * t * t * t / 12.;
    EXPECT_NEAR(complaca_comprueba_flecha_vuelo(L, I, My, Vz), 0.382, 0.003);
    // a moment with almost no shear: the tip load |M|/L at the tip
    EXPECT_NEAR(complaca_comprueba_flecha_vuelo(L, I, 0.5, 0.001), 0.5 / L * L * L * 2. * L / (6. * 21e6 * I) * 250. / L,
                1e-12);
    EXPECT_EQ(complaca_comprueba_flecha_vuelo(L, I, 0.5, 0.00005), 0.);
    // a cantilever of 0.001 m passes at once
    limites_t *justo = rec_Crea(-0.1, -0.1, 0.1, 0.1);
    EXPECT_EQ(complaca_comprueba_vuelo(COMPLACA_VUELO_DERECHO, S275, 0.2005, 0.4, t, pernos.a, 0, 0, 0., 0., 0., justo,
                                       puntos, cero.a, cero.a),
              0.);
    rec_Libera(justo);
    // the upper cantilever carries the concrete: worse than the lower one
    const double ry = complaca_comprueba_vuelos_y(S275, 0.4, 0.4, t, pernos.a, 0, 0, 0., 0., 0., env, puntos, cero.a,
                                                  cero.a);
    EXPECT_GT(ry, r);
    // one stiffener 0.10 x 0.01 along the lower cantilever: the T section's
    // centroid yg = (e h (t + h/2) + B t^2/2) / (t B + h e), its inertia about
    // it, and the stiffener's top under My with the whole shear in its web
    const double h = 0.1, e = 0.01;
    const double yg = (e * h * (t + h / 2) + B * t * t / 2) / (t * B + h * e);
    const double d1 = yg - t / 2, d2 = t + h / 2 - yg;
    const double Ir = d2 * d2 * h * e + d1 * d1 * B * t + e * h * h * h / 12 + B * t * t * t / 12;
    const double sa = (t + h - yg) * My / Ir, ta = Vz / (h * e);
    const double Sa = std::sqrt(sa * sa + 3 * ta * ta);
    const double con_rig = complaca_comprueba_vuelo(COMPLACA_VUELO_INFERIOR, S275, 0.4, 0.4, t, pernos.a, 0, 1, 0., e, h,
                                                    env, puntos, cero.a, cero.a);
    EXPECT_NEAR(con_rig, Sa / 27500., 0.003);
    EXPECT_NEAR(con_rig, 1.193, 0.003);
    rec_Libera(env);
    arr_Destruir(puntos);
}

// The same forces with Qy = 2 t: 0.5 t a bolt.  Bearing (code 2): 0.5 /
// (2.25 x 27500 x 0.02 x 0.025) = 0.016.  Bolt steel: sigma = 8.02 / 2.45 cm2
// = 3273.5 kp/cm2, tau = 0.5 / (0.9 A) = 226.8, sigma_co = 3297.0; code 2
// raises both by 1.1: 3626.7 against fyd = 4100 / 1.15 = 3565.2, ratio 1.017;
// code 1 divides the tension stress by 0.8: 4091.9, ratio 1.148.
TEST_F(ChequeoPlaca, AceroDeLosPernosYAplastamiento)
{
    const double T = 2.1e6 * 1.559e-3 * 2.45 / 1000.;   // the strain plane's 8.02 t
    Dobles tracciones{0., 0., T, T}, cortantes{0.5, 0.5, 0.5, 0.5};
    EXPECT_NEAR(complaca_comprueba_aplastamiento(0.025, S275, CORRUGADO, D20, cortantes.a), 0.5 / (2.25 * 27500. * 0.02 * 0.025),
                1e-9);
    const double sigma = T / 2.45e-4, tau = 0.5 / (0.9 * 2.45e-4);
    const double sigma_co = std::sqrt(sigma * sigma + 3. * tau * tau);
    EXPECT_NEAR(sigma_co / 10., 3297.0, 2.);
    EXPECT_NEAR(complaca_comprueba_pernos_acero(CORRUGADO, D20, tracciones.a, cortantes.a), 1.1 * sigma_co / (41000. / 1.15),
                1e-9);
    EXPECT_NEAR(complaca_comprueba_pernos_acero(CORRUGADO, D20, tracciones.a, cortantes.a), 1.017, 0.004);

    // through the chain: the concrete holds (2 m of anchorage), the bolts fail
    const Rects heb = perfil_i(0.2, 0.2, 0.015, 0.009);
    Puntos pernos = cuatro_pernos();
    const Combs hormigon{comb(30., 9.)}, acero{comb(30., 9., 2.)};
    EXPECT_EQ(resistencia(heb, 0.4, 0.025, pernos, hormigon, acero), COMPLACA_PERNOS_ACERO);

    norma(1, ACEROS_PLACA);
    EXPECT_NEAR(complaca_comprueba_pernos_acero(CORRUGADO, D20, tracciones.a, cortantes.a),
                sigma / 0.8 / (41000. / 1.15), 1e-9);
    EXPECT_NEAR(complaca_comprueba_pernos_acero(CORRUGADO, D20, tracciones.a, cortantes.a), 1.148, 0.004);
    EXPECT_NEAR(complaca_comprueba_aplastamiento(0.025, S275, CORRUGADO, D20, cortantes.a), 0.5 / (2.0 * 27500. * 0.02 * 0.025),
                1e-9);
    // allowable stresses: strengths divided by 1.5
    norma(3, ACEROS_PLACA);
    EXPECT_NEAR(complaca_comprueba_aplastamiento(0.025, S275, CORRUGADO, D20, cortantes.a),
                0.5 / (1.5 * 27500. / 1.5 * 0.02 * 0.025), 1e-9);
    EXPECT_NEAR(complaca_comprueba_pernos_acero(CORRUGADO, D20, tracciones.a, cortantes.a),
                1.1 * sigma_co / (41000. / 1.15 / 1.5), 1e-9);
}

// The modulus and admissible stress by code, and von Mises with its cross
// term: mx = 1.0, my = -0.5 t.m/m, t = 25 mm gives 8466 t/m2 on t^2/4
// (7155 without the cross term) and 12 700 on t^2/6.
TEST_F(ChequeoPlaca, FlexionDeLaPlacaPorNorma)
{
    const double t = 0.025;
    struct Caso {
        int norma;
        double W, f;
    };
    const Caso casos[] = {
        {1, t * t / 6., 27500.},          // MV-103: elastic against fy
        {5, t * t / 6., 27500.},          // REAE
        {3, t * t / 6., 0.75 * 27500.},   // ASD 89 F2.1
        {6, t * t / 6., 0.75 * 27500.},
        {2, t * t / 4., 0.9 * 27500.},    // LRFD: phi_b Fy Z
        {4, t * t / 4., 0.9 * 27500.},    // NBR 8800
    };
    for (const Caso &c : casos) {
        norma(c.norma, ACEROS_PLACA);
        double W = 0., f = 0.;
        complaca_resistencia_flexion(t, S275, &W, &f);
        EXPECT_NEAR(W, c.W, 1e-15) << c.norma;
        EXPECT_NEAR(f, c.f, 1e-9) << c.norma;
    }
    EXPECT_NEAR(complaca_tension_equivalente(1.0, -0.5, 0., t * t / 4.), 8466., 1.);
    EXPECT_NEAR(complaca_tension_equivalente(1.0, -0.5, 0., t * t / 6.), 12700., 1.);
    EXPECT_NEAR(complaca_tension_equivalente(0., 0., 1.0, t * t / 4.), std::sqrt(3.) / (t * t / 4.), 1e-6);
    // moments of one sign: the cross term lowers the stress
    EXPECT_NEAR(complaca_tension_equivalente(1.0, 1.0, 0., t * t / 4.), 1.0 / (t * t / 4.), 1e-6);
}

// HEB 300 (0.30 x 0.30, tf 19, tw 11 mm) centred on a 0.34 x 0.34 m plate
// of S275 under N = 150 t: fp = 150 / 0.1156 = 1297.6 t/m2.  Between the
// flanges, n' = sqrt(d bf)/4 = 0.075 m and t >= n' sqrt(2 fp / (0.9 Fy)) =
// 0.0243 m (AISC Design Guide 1, lambda 1): 8 mm is refused, 25 mm passes.
TEST_F(ChequeoPlaca, PlacaEntreLasAlasDeUnHEB300)
{
    const Rects heb = perfil_i(0.3, 0.3, 0.019, 0.011);
    Puntos pernos{{0.08, 0.08}, {-0.08, 0.08}, {-0.08, -0.08}, {0.08, -0.08}};
    const Combs hormigon{comb(150., 0.)}, acero{comb(150., 0.)};
    const double fp = 150. / (0.34 * 0.34), l = 0.075;
    const double t_minimo = l * std::sqrt(2. * fp / (0.9 * 27500.));
    EXPECT_NEAR(t_minimo, 0.0243, 0.0001);
    EXPECT_EQ(resistencia(heb, 0.34, 0.008, pernos, hormigon, acero), COMPLACA_FLEXION_PLACA_DOBLE);
    EXPECT_EQ(resistencia(heb, 0.34, 0.025, pernos, hormigon, acero), COMPLACA_NO_HAY_ERROR);
    EXPECT_EQ(resistencia(heb, 0.34, 0.023, pernos, hormigon, acero), COMPLACA_FLEXION_PLACA);

    // the ratio itself: (t_min / t)^2 on the plastic modulus
    double s, c, E1, E2;
    ASSERT_EQ(anclaje_eje_neutro(0, 0.34, 0.34, CORRUGADO, D20, pernos.a, 150., 0., 0., 0, &s, &c, &E1, &E2), CIERTO);
    array_t *puntos = complaca_puntos_presion(0.34, 0.34, pernos.a, CORRUGADO, D20, s, c, E1, E2, 0, 0);
    limites_t *env = rec_Crea(-0.15, -0.15, 0.15, 0.15);
    EXPECT_NEAR(complaca_comprueba_apoyo_interior(0.34, 0.34, puntos, heb.a, env, 0.025, S275),
                (t_minimo / 0.025) * (t_minimo / 0.025), 0.01);
    // a solid section leaves no free plate inside its envelope
    const Rects macizo{{-0.15, -0.15, 0.15, 0.15}};
    EXPECT_EQ(complaca_comprueba_apoyo_interior(0.34, 0.34, puntos, macizo.a, env, 0.008, S275), 0.);
    rec_Libera(env);
    arr_Destruir(puntos);
}

TEST(SubplacasDePernos, Divisiones)
{
    struct Caso {
        double lx, ly;
        uint16_t nx, ny;
    };
    const Caso casos[] = {{0.1, 0.1, 6, 6}, {0.4, 0.1, 6, 3}, {0.1, 0.4, 3, 6}, {0.1, 0.15, 4, 6}, {0.3, 0.2, 6, 4}};
    for (const Caso &c : casos) {
        uint16_t nx = 0, ny = 0;
        complaca_divisiones_subplaca(c.lx, c.ly, &nx, &ny);
        EXPECT_EQ(nx, c.nx) << c.lx << " x " << c.ly;
        EXPECT_EQ(ny, c.ny) << c.lx << " x " << c.ly;
    }
}

class Subplacas : public ChequeoPlaca {};

TEST_F(Subplacas, RectangulosYLadosDeLosPaneles)
{
    auto rectangulos = [](array_t *r) {
        std::vector<std::array<double, 4>> v;
        for (uint32_t i = 0; i < arr_GetNumElementos(r); i++) {
            std::array<double, 4> q;
            rec_GetLimites(static_cast<const limites_t *>(arr_GetPuntero(r, i)), &q[0], &q[1], &q[2], &q[3]);
            v.push_back(q);
        }
        arr_DestruirPunteros(r, rec_LiberaDato);
        return v;
    };
    // a 0.60 x 0.60 plate with a square 0.20 block in the middle: the
    // increment 0.06 lengthens it along x (its long direction on a tie)
    // bolts beside it, one each side, and a pair above
    const Rects bloque{{-0.1, -0.1, 0.1, 0.1}};
    {
        Puntos pernos{{0.2, 0.0}, {-0.2, 0.0}};
        // both x sides of each bolt: block and plate edge, the y sides the plate edges: no panel
        EXPECT_TRUE(rectangulos(complaca_rectangulos_subplacas(bloque.a, pernos.a, 0.6, 0.6, CORRUGADO, D20, 0.)).empty());
    }
    {
        // bars across the plate at y 0 and 0.20, a wall at x 0.20 between
        // them: the two upper bolts share one panel, open to the left edge;
        // the lower ones, below the bars, reach both x edges and get none
        const Rects tres{{-0.3, -0.02, 0.3, 0.}, {-0.3, 0.2, 0.3, 0.22}, {0.2, 0., 0.22, 0.2}};
        Puntos pernos{{0.05, 0.1}, {-0.05, 0.1}, {0.05, -0.25}, {-0.05, -0.25}};
        const auto r = rectangulos(complaca_rectangulos_subplacas(tres.a, pernos.a, 0.6, 0.6, CORRUGADO, D20, 0.));
        ASSERT_EQ(r.size(), 1u);
        const std::array<double, 4> esperado{-0.3, 0., 0.2, 0.2};
        for (int k = 0; k < 4; k++) EXPECT_NEAR(r[0][k], esperado[k], 1e-9) << k;
        // its sides: clamped on the bars and the wall, free on the plate edge;
        // 0.50 x 0.20: 6 x 3 divisions
        array_t *sp = complaca_subplacas_locales(0.6, 0.6, 0.01, tres.a, pernos.a, CORRUGADO, D20, 0.);
        ASSERT_EQ(arr_GetNumElementos(sp), 1u);
        const subplaca_t *p = static_cast<const subplaca_t *>(arr_GetPuntero(sp, 0));
        const int lados[4] = {LADO_EMPOTRADO, LADO_EMPOTRADO, LADO_EMPOTRADO, LADO_LIBRE};
        for (int k = 0; k < 4; k++) EXPECT_EQ(p->lados[k], lados[k]) << k;
        EXPECT_EQ(p->num_divisiones_x, 6);
        EXPECT_EQ(p->num_divisiones_y, 3);
        // both tensions load it; a tension in one bolt only gives less
        Dobles ambas{2., 2., 0., 0.}, una{2., 0., 0., 0.};
        const double r2 = complaca_comprueba_flexion_placa(pernos.a, ambas.a, sp, 0.01, S275, nullptr, nullptr);
        const double r1 = complaca_comprueba_flexion_placa(pernos.a, una.a, sp, 0.01, S275, nullptr, nullptr);
        EXPECT_GT(r2, r1);
        EXPECT_GT(r1, 0.);
        // the panel is the finite-difference plate of its rectangle
        vmatr_matriz_t *k = dfplaca_matriz_coeficientes(0.5, 0.2, 6, 3, LADO_EMPOTRADO, LADO_EMPOTRADO, LADO_EMPOTRADO,
                                                        LADO_LIBRE, 21000000., 0.3, 0.01);
        ASSERT_EQ(vmatr_num_filas_matriz(k), vmatr_num_filas_matriz(p->modelo));
        vmatr_libera_matriz(k);
        complaca_libera_subplacas(sp);
        // with an edge stiffener the side on the plate edge is simply supported
        const Rects cinco{{-0.3, -0.02, 0.3, 0.}, {-0.3, 0.2, 0.3, 0.22}, {0.2, 0., 0.22, 0.2},
                          {-0.01, -0.2, 0.01, -0.18}, {0.1, -0.2, 0.12, -0.18}};
        sp = complaca_subplacas_locales(0.6, 0.6, 0.01, cinco.a, pernos.a, CORRUGADO, D20, 0.01);
        ASSERT_EQ(arr_GetNumElementos(sp), 1u);
        p = static_cast<const subplaca_t *>(arr_GetPuntero(sp, 0));
        EXPECT_EQ(p->lados[3], LADO_APOYADO);
        complaca_libera_subplacas(sp);
    }
}

// A bolt in tension inside the profile envelope that no panel holds is not
// ignored: code 18 even with a bending ratio of 0.
TEST_F(Subplacas, PernoTraccionadoSinPanel)
{
    Puntos pernos{{0.05, 0.05}, {-0.05, -0.05}};
    Dobles tracciones{1., 0.};
    array_t *ninguna = arr_Crear(0, elem_PUNTERO, 0);
    limites_t *env = rec_Crea(-0.1, -0.1, 0.1, 0.1);
    BOOL suelto = FALSO;
    EXPECT_EQ(complaca_comprueba_flexion_placa(pernos.a, tracciones.a, ninguna, 0.02, S275, env, &suelto), 0.);
    EXPECT_EQ(suelto, CIERTO);
    Dobles sin_traccion{0., 0.};
    EXPECT_EQ(complaca_comprueba_flexion_placa(pernos.a, sin_traccion.a, ninguna, 0.02, S275, env, &suelto), 0.);
    EXPECT_EQ(suelto, FALSO);
    rec_Libera(env);
    arr_Destruir(ninguna);
}

TEST_F(ChequeoPlaca, PrioridadesDeLasCombinaciones)
{
    const Rects heb = perfil_i(0.2, 0.2, 0.015, 0.009);
    Puntos pernos = cuatro_pernos();
    // concrete results of single combinations with 0.50 m anchorage
    // (anchor-bolt tests): (30, 9) ratio 3.33 -> 3; (0, 8) -> 2; (0, 40) -> 1;
    // (30, 6.5): a ratio between 1 and 2 -> 4
    auto hormigon = [&](const Combs &h) {
        const Combs acero{};
        Combs sin_acero{comb(1., 0.)};
        return complaca_comprueba_resistencia(heb.a, 0, 0, 0.4, 0.4, 0.025, pernos.a, S275, CORRUGADO, D20, 0, 0., 0,
                                              0., 0., 0., ANCLAJE_PATILLA_CORRUGADA, 0.5, TIPO_I, 0, 0., 0., FALSO, &h.esf,
                                              &sin_acero.esf);
    };
    ASSERT_EQ(anclaje_comprueba_pernos(0.4, 0.4, pernos.a, CORRUGADO, D20, 1, 0.5, 0, 30., 6.5, 0., 0., 0., 0.), 4);
    EXPECT_EQ(hormigon(Combs{comb(30., 6.5), comb(30., 9.)}), COMPLACA_ANCLAJE_PERNOS_DOBLE);
    EXPECT_EQ(hormigon(Combs{comb(30., 9.), comb(0., 8.)}), COMPLACA_HORMIGON_SIN_EQUILIBRIO);
    EXPECT_EQ(hormigon(Combs{comb(0., 8.), comb(30., 6.5)}), COMPLACA_HORMIGON_SIN_EQUILIBRIO);
    EXPECT_EQ(hormigon(Combs{comb(0., 8.), comb(0., 40.), comb(30., 9.)}), COMPLACA_HORMIGON_SIN_EQUILIBRIO_MITAD);
    EXPECT_EQ(hormigon(Combs{comb(30., 6.5)}), COMPLACA_ANCLAJE_PERNOS);

    // steel: a thin plate whose cantilevers fail under (30, 6), and the bolts
    // failing under (30, 9, Qy 2): the bolt steel comes first in either order
    const Combs h{comb(30., 9.)};
    const Combs vuelos{comb(30., 6.)};
    const int solo_vuelos = resistencia(heb, 0.4, 0.010, pernos, h, vuelos);
    EXPECT_GE(solo_vuelos, COMPLACA_VUELOS_X_DOBLE);
    EXPECT_LE(solo_vuelos, COMPLACA_VUELOS_Y);
    EXPECT_EQ(resistencia(heb, 0.4, 0.010, pernos, h, Combs{comb(30., 6.), comb(30., 9., 2.)}), COMPLACA_PERNOS_ACERO);
    EXPECT_EQ(resistencia(heb, 0.4, 0.010, pernos, h, Combs{comb(30., 9., 2.), comb(30., 6.)}), COMPLACA_PERNOS_ACERO);
    // no combinations at all: nothing to fail
    EXPECT_EQ(resistencia(heb, 0.4, 0.025, pernos, Combs{}, Combs{}), COMPLACA_NO_HAY_ERROR);
}

TEST_F(ChequeoPlaca, FuerzasQueNoSePuedenUsarNoPasan)
{
    const Rects heb = perfil_i(0.2, 0.2, 0.015, 0.009);
    Puntos pernos = cuatro_pernos();
    const Combs bien{comb(30., 1.)};
    ASSERT_EQ(resistencia(heb, 0.4, 0.025, pernos, bien, bien), COMPLACA_NO_HAY_ERROR);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(resistencia(heb, 0.4, 0.025, pernos, bien, Combs{comb(30., nan)}), COMPLACA_HORMIGON_SIN_EQUILIBRIO);
    EXPECT_EQ(resistencia(heb, 0.4, 0.025, pernos, Combs{comb(inf, 1.)}, bien), COMPLACA_HORMIGON_SIN_EQUILIBRIO);
    EXPECT_EQ(resistencia(heb, 0.4, 0.025, pernos, bien, Combs({comb(30., 1.)}, 5)), COMPLACA_HORMIGON_SIN_EQUILIBRIO);
    EXPECT_EQ(resistencia(heb, 0.4, 0.025, pernos, Combs{}, bien), COMPLACA_HORMIGON_SIN_EQUILIBRIO);
    EXPECT_EQ(resistencia(heb, 0.4, 0.025, pernos, bien, Combs{}), COMPLACA_HORMIGON_SIN_EQUILIBRIO);
}

// Stiffener outstands: MV-103 15 sqrt(2400/fy) = 14.41 at fy 2600, so a
// 300 x 10 mm stiffener (30) is refused and 300 x 21 (14.3) accepted; ASD
// and LRFD 95/sqrt(Fy): 15.62 at 36.97 ksi.
TEST_F(ChequeoPlaca, EsbeltezDeLosRigidizadores)
{
    norma(1, ACEROS_PLACA);
    EXPECT_NEAR(complaca_esbeltez_maxima_rigidizador(S260), 15. * std::sqrt(2400. / 2600.), 1e-9);
    EXPECT_EQ(complaca_rigidizador_admisible(S260, 0.300, 0.010), FALSO);
    EXPECT_EQ(complaca_rigidizador_admisible(S260, 0.300, 0.020), FALSO);   // 15 > 14.41
    EXPECT_EQ(complaca_rigidizador_admisible(S260, 0.300, 0.021), CIERTO);
    norma(3, ACEROS_PLACA);
    EXPECT_NEAR(complaca_esbeltez_maxima_rigidizador(S260), 95. / std::sqrt(2600. * 0.01422), 1e-9);
    EXPECT_EQ(complaca_rigidizador_admisible(S260, 0.300, 0.020), CIERTO);
}

}  // namespace
