// Tests of the concrete integration over rectangles and circles against
// numerical integrations written here, and of the section equilibrium:
// planes chosen by hand and their forces, round trips, symmetries,
// capacities, code scalings and the circle's independence of the moment's
// direction; a graded circle under an alpha other than 0.85.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "acero.h"
#include "materiales_prueba.h"
#include "sechorm.h"
#include "velkspy.h"
#include <algorithm>

namespace {

const double PI = 3.14159265358979323846;

class Secciones : public PruebaMateriales {
protected:
    void SetUp() override
    {
        PruebaMateriales::SetUp();
        lee_texto(1, prueba_datmater(1, 2));
        ASSERT_EQ(DatMater.normaHorm, 1);
        const hormigon_t &h = DatMater.hormigon[0];
        fcdp = 0.85 * h.fck / h.gamma_c * 0.9;   // alpha fcd' of a column, kp/cm2
        Ec = h.Ec;
    }
    double fcdp = 0, Ec = 0;

    // sigma (kp/cm2) of the parabola-rectangle law or the linear one.
    double sigma(double e, bool lineal = false) const
    {
        if (e <= 0) return 0;
        if (lineal) return Ec * e;
        if (e >= 0.002) return fcdp;
        return fcdp * 1000 * (e - 250 * e * e);
    }
    // Integral over [y1, y2] of sigma(a + b y) y^k, split at the kinks and
    // by three-point Gauss (exact for the pieces).
    void linea(double a, double b, double y1, double y2, bool lineal, double &i0, double &i1) const
    {
        std::vector<double> c = {y1, y2};
        if (b != 0)
            for (double e : {0., 0.002}) {
                double y = (e - a) / b;
                if (y > y1 && y < y2) c.push_back(y);
            }
        std::sort(c.begin(), c.end());
        i0 = i1 = 0;
        const double g[3] = {-std::sqrt(0.6), 0, std::sqrt(0.6)}, w[3] = {5. / 9, 8. / 9, 5. / 9};
        for (size_t k = 0; k + 1 < c.size(); k++) {
            double m = (c[k] + c[k + 1]) / 2, h = (c[k + 1] - c[k]) / 2;
            for (int q = 0; q < 3; q++) {
                double y = m + h * g[q];
                double s = sigma(a + b * y, lineal) * w[q] * h;
                i0 += s;
                i1 += s * y;
            }
        }
    }
    // Rectangle X x Y (cm) with strain d0 + gx x + gy y: kp, kp.cm.
    void rect_numerico(double X, double Y, double d0, double gx, double gy, bool lineal, double &N, double &Mx,
                       double &My) const
    {
        const int n = 4000;
        N = Mx = My = 0;
        for (int i = 0; i < n; i++) {
            double x = -X / 2 + (i + 0.5) * X / n;
            double i0, i1;
            linea(d0 + gx * x, gy, -Y / 2, Y / 2, lineal, i0, i1);
            N += i0 * X / n;
            Mx += i0 * x * X / n;
            My += i1 * X / n;
        }
    }
    // Disc of radius R (cm), strain d0 + d1 y / R: chords across x.
    void disco_numerico(double R, double d0, double d1, bool lineal, double &N, double &M) const
    {
        const int n = 20000;
        N = M = 0;
        for (int i = 0; i < n; i++) {
            // y = -R cos t spreads the points towards the ends of the chords
            double t0 = PI * i / n, t1 = PI * (i + 1) / n, tm = (t0 + t1) / 2;
            double y = -R * std::cos(tm), dy = R * std::sin(tm) * (t1 - t0);
            double c = 2 * std::sqrt(R * R - y * y);
            double s = sigma(d0 + d1 * y / R, lineal);
            N += s * c * dy;
            M += s * c * y * dy;
        }
    }
};

TEST_F(Secciones, RectanguloUniforme)
{
    const double X = 0.3, Y = 0.5;
    const struct {
        double e, parte;
    } casos[] = {{-0.001, 0}, {0.001, 0.75}, {0.003, 1}};
    for (const auto &c : casos) {
        double d[4] = {c.e, c.e, c.e, c.e}, N, Mx, My;
        sechorm_integra_rectangulo(d, X, Y, 0, 1, 1.0, 0, &N, &Mx, &My);
        EXPECT_NEAR(N, X * Y * 10000 * fcdp * c.parte / 1000, 1e-9) << c.e;
        EXPECT_DOUBLE_EQ(Mx, 0);
        EXPECT_DOUBLE_EQ(My, 0);
    }
    EXPECT_NEAR(sechorm_tension_hormigon(0, 1, 1.0, 0.002, 0), fcdp * 10, 1e-9);
    EXPECT_DOUBLE_EQ(sechorm_tension_hormigon(0, 1, 1.0, -0.002, 0), 0.);
}

TEST_F(Secciones, RectanguloContraIntegracionNumerica)
{
    const double X = 0.4, Y = 0.6;
    const struct {
        double d0, d1, d2;
        bool lineal;
    } casos[] = {
        {0.001, 0.002, 0.0005, false}, {0.0005, 0.0002, 0.003, false}, {0.0015, 0.0015, 0.0015, false},
        {0.0025, 0.001, 0.0, false},   {0.0, 0.0, 0.002, false},       {-0.001, 0.0012, 0.0001, false},
        {0.0012, 0.0003, 0.0007, true}, {0.0001, 0.002, 0.001, true},
    };
    for (const auto &c : casos) {
        double d[4] = {c.d0 - c.d1 + c.d2, c.d0 + c.d1 - c.d2, c.d0 + c.d1 + c.d2, c.d0 - c.d1 - c.d2};
        double N, Mx, My, n, mx, my;
        sechorm_integra_rectangulo(d, X, Y, 0, 1, 1.0, c.lineal ? TIPO_TA : 0, &N, &Mx, &My);
        rect_numerico(X * 100, Y * 100, c.d0, 2 * c.d2 / (X * 100), 2 * c.d1 / (Y * 100), c.lineal, n, mx, my);
        double escala = std::fabs(n / 1000) + 1e-12;
        EXPECT_NEAR(N, n / 1000, 1e-6 * escala) << c.d0 << " " << c.d1 << " " << c.d2;
        EXPECT_NEAR(Mx, mx / 100000, 1e-6 * escala * X) << c.d0 << " " << c.d1 << " " << c.d2;
        EXPECT_NEAR(My, my / 100000, 1e-6 * escala * Y) << c.d0 << " " << c.d1 << " " << c.d2;
        // Mirror in x: corners 0 <-> 3 and 1 <-> 2 exchange roles, Mx changes sign.
        double m[4] = {c.d0 - c.d1 - c.d2, c.d0 + c.d1 + c.d2, c.d0 + c.d1 - c.d2, c.d0 - c.d1 + c.d2};
        double N2, Mx2, My2;
        sechorm_integra_rectangulo(m, X, Y, 0, 1, 1.0, c.lineal ? TIPO_TA : 0, &N2, &Mx2, &My2);
        EXPECT_NEAR(N2, N, 1e-9 * escala);
        EXPECT_NEAR(Mx2, -Mx, 1e-9 * escala);
        EXPECT_NEAR(My2, My, 1e-9 * escala);
    }
    // One corner barely compressed: a small positive force at that corner.
    double d[4] = {-0.0005, -0.0005, 1e-6, -0.001001}, N, Mx, My;
    sechorm_integra_rectangulo(d, X, Y, 0, 1, 1.0, 0, &N, &Mx, &My);
    EXPECT_GT(N, 0);
    EXPECT_LT(N, 1e-6);
    EXPECT_NEAR(Mx / N, X / 2, 0.01);
    EXPECT_NEAR(My / N, Y / 2, 0.01);
}

TEST_F(Secciones, FranjasContraIntegracionNumerica)
{
    const double L = 0.5, b1 = 0.1, b2 = 0.3, off = -0.05;
    const struct {
        double e1, e2;
        bool lineal;
    } casos[] = {{-0.001, 0.003, false}, {0.0005, 0.0015, false}, {0.001, 0.001, false}, {0.0025, 0.0025, false},
                 {-0.002, -0.001, false}, {0.0, 0.0, false}, {0.0, 0.003, false}, {-0.0005, 0.001, true},
                 {0.0, 0.0, true}};
    for (const auto &c : casos) {
        double N, Sw, Ss;
        sechorm_integra_franja(c.e1, c.e2, L, b1, b2, off, 0, 1, 1.0, c.lineal ? TIPO_TA : 0, &N, &Sw, &Ss);
        // Fine midpoint sums in cm and kp.
        const int n = 200000;
        double Lc = L * 100, n0 = 0, sw = 0, ss = 0;
        for (int i = 0; i < n; i++) {
            double sp = (i + 0.5) * Lc / n, e = c.e1 + (c.e2 - c.e1) * sp / Lc;
            double b = (b1 + (b2 - b1) * sp / Lc) * 100;
            double f = sigma(e, c.lineal) * b * Lc / n;
            n0 += f;
            ss += f * sp;
            sw += f * (off * 100 * sp / Lc + b / 2);
        }
        double escala = std::fabs(n0 / 1000) + 1e-12;
        EXPECT_NEAR(N, n0 / 1000, 1e-6 * escala) << c.e1 << " " << c.e2;
        EXPECT_NEAR(Ss, ss / 100000, 1e-6 * escala * L) << c.e1 << " " << c.e2;
        EXPECT_NEAR(Sw, sw / 100000, 1e-6 * escala * L) << c.e1 << " " << c.e2;
        EXPECT_TRUE(std::isfinite(N) && std::isfinite(Sw) && std::isfinite(Ss));
    }
    double N = -1, Sw = -1, Ss = -1;   // no length: nothing, and no division by it
    sechorm_integra_franja(0.001, 0.002, 0, b1, b2, off, 0, 1, 1.0, 0, &N, &Sw, &Ss);
    EXPECT_EQ(N, 0.);
    EXPECT_EQ(Sw, 0.);
    EXPECT_EQ(Ss, 0.);
}

TEST_F(Secciones, CirculoContraIntegracionNumerica)
{
    const double D = 0.5, R = 25;
    const struct {
        double d0, d1;
        bool lineal;
    } casos[] = {{0.001, 0.002, false}, {0.0025, 0.0005, false}, {-0.0005, 0.002, false}, {0.0019, 1e-7, false},
                 {0.0008, 0.0004, true}, {-0.0002, 0.0008, true}};
    for (const auto &c : casos) {
        double N, M, n, m;
        sechorm_integra_circulo(c.d0, c.d1, D, 0, 1, 1.0, c.lineal ? TIPO_TA : 0, &N, &M);
        disco_numerico(R, c.d0, c.d1, c.lineal, n, m);
        EXPECT_NEAR(N, n / 1000, 1e-6 * std::fabs(n / 1000)) << c.d0 << " " << c.d1;
        EXPECT_NEAR(M, m / 100000, 1e-6 * std::fabs(n / 1000) * D) << c.d0 << " " << c.d1;
        double N2, M2;   // mirrored plane
        sechorm_integra_circulo(c.d0, -c.d1, D, 0, 1, 1.0, c.lineal ? TIPO_TA : 0, &N2, &M2);
        EXPECT_NEAR(N2, N, 1e-12 * N);
        EXPECT_NEAR(M2, -M, 1e-12 * N);
    }
    // Uniform and nearly uniform at the plateau give the same force: one factor throughout.
    double N0, M0, N1, M1;
    sechorm_integra_circulo(0.003, 0, D, 0, 1, 1.0, 0, &N0, &M0);
    sechorm_integra_circulo(0.003, 1e-9, D, 0, 1, 1.0, 0, &N1, &M1);
    EXPECT_NEAR(N0, PI * R * R * fcdp / 1000, 1e-9);
    EXPECT_NEAR(N1, N0, 1e-9 * N0);
    // Linear, all compressed: the area and the second moment.
    sechorm_integra_circulo(0.001, 0.0004, D, 0, 1, 1.0, TIPO_TA, &N0, &M0);
    EXPECT_NEAR(N0, PI * R * R * Ec * 0.001 / 1000, 1e-9 * N0);
    EXPECT_NEAR(M0, PI * R * R * R * R / 4 * Ec * 0.0004 / R / 100000, 1e-9 * N0);
    // Wholly in tension.
    sechorm_integra_circulo(-0.002, 0.001, D, 0, 1, 1.0, 0, &N0, &M0);
    EXPECT_EQ(N0, 0.);
    EXPECT_EQ(M0, 0.);
}

// A graded circle takes the configured alpha, as the uniform circle does:
// with alpha = 1.0 (not 0.85) the plateau stress is fcd' = fcdp / 0.85, a
// nearly uniform circle at 0.003 gives pi R^2 fcd', continuous with the
// uniform one, and a graded plane matches the numerical integral of the
// law with alpha = 1.0.
TEST_F(Secciones, CirculoConGradienteTomaElAlfaDeLosMateriales)
{
    const double alfa = DatMater.coefMultFcd_parabola_rect;
    ASSERT_EQ(alfa, 0.85);
    DatMater.coefMultFcd_parabola_rect = 1.0;
    const double fcdp085 = fcdp;
    fcdp = fcdp085 / 0.85;   // the law of the helpers, now with alpha 1
    const double D = 0.5, R = 25;
    double N0, M0, N1, M1;
    sechorm_integra_circulo(0.003, 0, D, 0, 1, 1.0, 0, &N0, &M0);
    sechorm_integra_circulo(0.003, 1e-9, D, 0, 1, 1.0, 0, &N1, &M1);
    EXPECT_NEAR(N0, PI * R * R * fcdp / 1000, 1e-9 * N0);
    EXPECT_NEAR(N1, N0, 1e-9 * N0);   // 0.85 / 1.0 below it with the fixed factor
    for (const auto &c : {std::pair<double, double>{0.001, 0.002}, {0.0025, 0.0005}}) {
        double N, M, n, m;
        sechorm_integra_circulo(c.first, c.second, D, 0, 1, 1.0, 0, &N, &M);
        disco_numerico(R, c.first, c.second, false, n, m);
        EXPECT_NEAR(N, n / 1000, 1e-6 * n / 1000) << c.first << " " << c.second;
        EXPECT_NEAR(M, m / 100000, 1e-6 * n / 1000 * D) << c.first << " " << c.second;
    }
    DatMater.coefMultFcd_parabola_rect = alfa;
    fcdp = fcdp085;
}

/* ---------------------------------------------------------------- equilibrium */

struct Seccion {
    std::vector<barra_sec_t> barras;
    pos_barras_t pos() { return {(uint16_t)barras.size(), barras.data()}; }
};

// Two layers of bars at +-c along y, n each.
Seccion dos_capas(double X, double c, int n, double area)
{
    Seccion s;
    for (int i = 0; i < n; i++) {
        double x = -X / 2 + 0.05 + i * (X - 0.1) / (n - 1);
        s.barras.push_back({x, c, 0.02, area});
        s.barras.push_back({x, -c, 0.02, area});
    }
    return s;
}

// Forces of a rectangular plane from the public pieces: bars by the steel
// law, the concrete by the integration.
void fuerzas(const Seccion &s, double X, double Y, double d0, double d1, double d2, double &N, double &Mx, double &My)
{
    double d[4] = {d0 - d1 + d2, d0 + d1 - d2, d0 + d1 + d2, d0 - d1 - d2};
    sechorm_integra_rectangulo(d, X, Y, 0, 1, 1.0, 0, &N, &Mx, &My);
    for (const auto &b : s.barras) {
        double e = d0 + 2 * d2 / X * b.x + 2 * d1 / Y * b.y;
        double F = dmater_tension_barra(BARR_BARRAS, 0, 0, e, 0, nullptr) * b.area;
        N += F;
        Mx += F * b.x;
        My += F * b.y;
    }
}

TEST_F(Secciones, PlanoElegidoAMano)
{
    // 0.3 x 0.5, bars of 0.0003 m2 at y = +-0.2; plane with the neutral axis
    // inside: 0.0035 at the top, -0.006 at the bottom.
    const double X = 0.3, Y = 0.5, As = 0.0003;
    Seccion s = dos_capas(X, 0.2, 3, As);
    double d0 = (0.0035 - 0.006) / 2, d1 = (0.0035 + 0.006) / 2;
    // The stress block along the depth, written out: width X, strain d0 + 2 d1 y / Y.
    double i0, i1;
    linea(d0, 2 * d1 / (Y * 100), -Y * 50, Y * 50, false, i0, i1);
    double N = i0 * X * 100 / 1000, My = i1 * X * 100 / 100000;
    for (const auto &b : s.barras) {
        double e = d0 + 2 * d1 / Y * b.y;
        double fyd = 400 * 10.19367991845056 / 1.15, Es = 200000 * 10.19367991845056;
        double sg = Es * e > fyd ? fyd + e : Es * e < -fyd ? -fyd + e : Es * e;
        N += sg * 10 * b.area;
        My += sg * 10 * b.area * b.y;
    }
    pos_barras_t p = s.pos();
    double gy, gx, emin, emax, rc, rt, ap;
    int r = sechorm_equilibrio_rectangular(N, 0, My, 0, 1, 1.0, BARR_BARRAS, 0, 0, X, Y, &p, &gy, &gx, &emin, &emax,
                                           &rc, &rt, &ap);
    EXPECT_EQ(r, 1);
    EXPECT_NEAR(emax, 0.0035, 1e-6);
    EXPECT_NEAR(emin, -0.006, 1e-6);
    // Utilisation on strains: the top fibre is at its limit; the lowest bar at
    // d0 - 2 d1 0.2 / 0.5 against -0.01.
    EXPECT_NEAR(ap, 1.0, 1e-3);
    EXPECT_NEAR(gy, 1, 1e-6);
    EXPECT_NEAR(rc, 1.0, 1e-9);
    EXPECT_NEAR(rt, 1.0, 1e-9);
}

TEST_F(Secciones, PlanosAleatoriosIdaYVuelta)
{
    const double X = 0.4, Y = 0.4;
    Seccion s;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            if (i == 0 || i == 3 || j == 0 || j == 3) s.barras.push_back({-0.15 + 0.1 * i, -0.15 + 0.1 * j, 0.016, 0.0002});
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(0, 1);
    int probados = 0;
    for (int k = 0; k < 40 && probados < 12; k++) {
        double d0 = -0.001 + 0.0025 * u(gen), d1 = 0.0025 * u(gen), d2 = 0.0025 * u(gen);
        if (d0 + d1 + d2 > 0.0034 || d0 - 0.15 / 0.2 * (d1 + d2) < -0.0099 || d0 > 0.0019) continue;
        if (d0 - d1 - d2 > 0) {   // wholly compressed: inside the three-sevenths limit too
            double e37 = (4 * (d0 + d1 + d2) + 3 * (d0 - d1 - d2)) / 7;
            if (e37 > 0.0019) continue;
        }
        probados++;
        double N, Mx, My;
        fuerzas(s, X, Y, d0, d1, d2, N, Mx, My);
        pos_barras_t p = s.pos();
        double emin, emax;
        int r = sechorm_equilibrio_rectangular(N, Mx, My, 0, 1, 1.0, BARR_BARRAS, 0, 0, X, Y, &p, nullptr, nullptr,
                                               &emin, &emax, nullptr, nullptr, nullptr);
        ASSERT_EQ(r, 1) << d0 << " " << d1 << " " << d2;
        EXPECT_NEAR(emax, d0 + d1 + d2, 1e-5);
        EXPECT_NEAR(emin, d0 - d1 - d2, 1e-5);
    }
    EXPECT_GE(probados, 8);
    EXPECT_TRUE(registro().empty());
}

TEST_F(Secciones, SimetriaYMomentosIntercambiados)
{
    const double X = 0.4, Y = 0.4;
    Seccion s;
    for (double x : {-0.15, 0.15})
        for (double y : {-0.15, 0., 0.15}) {
            s.barras.push_back({x, y, 0.016, 0.0002});
            if (y != 0. && x < 0.) s.barras.push_back({0., y, 0.016, 0.0002});
        }
    pos_barras_t p = s.pos();
    double gy, gx;
    ASSERT_EQ(sechorm_equilibrio_rectangular(100, 6, 6, 0, 1, 1.0, BARR_BARRAS, 0, 0, X, Y, &p, &gy, &gx, nullptr,
                                             nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_NEAR(gy, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(gx, std::sqrt(0.5), 1e-6);
    double gy1, gx1, gy2, gx2, a1, a2;
    ASSERT_EQ(sechorm_equilibrio_rectangular(100, 4, 12, 0, 1, 1.0, BARR_BARRAS, 0, 0, X, Y, &p, &gy1, &gx1, nullptr,
                                             nullptr, nullptr, nullptr, &a1), 1);
    ASSERT_EQ(sechorm_equilibrio_rectangular(100, 12, 4, 0, 1, 1.0, BARR_BARRAS, 0, 0, X, Y, &p, &gy2, &gx2, nullptr,
                                             nullptr, nullptr, nullptr, &a2), 1);
    EXPECT_NEAR(gy1, gx2, 1e-6);
    EXPECT_NEAR(gx1, gy2, 1e-6);
    EXPECT_NEAR(a1, a2, 1e-6);
    // Zero forces: a plane of nearly no strain.
    double ap;
    EXPECT_EQ(sechorm_equilibrio_rectangular(0, 0, 0, 0, 1, 1.0, BARR_BARRAS, 0, 0, X, Y, &p, nullptr, nullptr,
                                             nullptr, nullptr, nullptr, nullptr, &ap), 1);
    EXPECT_LT(ap, 1e-3);
}

// The largest moment that passes at a given axial force, by bisection.
double momento_max(Seccion &s, double X, double Y, double N)
{
    double a = 0, b = 200;
    pos_barras_t p = s.pos();
    for (int i = 0; i < 30; i++) {
        double m = (a + b) / 2;
        if (sechorm_equilibrio_rectangular(N, 0, m, 0, 1, 1.0, BARR_BARRAS, 0, 0, X, Y, &p, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr))
            a = m;
        else
            b = m;
    }
    return a;
}

TEST_F(Secciones, CapacidadCreceConElArmadoYAxilDeAgotamiento)
{
    const double X = 0.3, Y = 0.3;
    Seccion poca = dos_capas(X, 0.1, 2, 0.0001), mucha = dos_capas(X, 0.1, 2, 0.0004);
    double m1 = momento_max(poca, X, Y, 50), m2 = momento_max(mucha, X, Y, 50);
    EXPECT_GT(m1, 1.);
    EXPECT_GT(m2, m1 * 1.5);
    // Squash load: the whole rectangle at alpha fcd' and the bars at 0.002.
    double fyd = 400 * 10.19367991845056 / 1.15;
    double sg = std::min(200000 * 10.19367991845056 * 0.002, fyd + 0.002);
    double N0 = X * Y * 10000 * fcdp / 1000 + sg * 10 * 0.0004 * 4;
    pos_barras_t p = mucha.pos();
    double ap;
    EXPECT_EQ(sechorm_equilibrio_rectangular(0.99 * N0, 0, 0, 0, 1, 1.0, BARR_BARRAS, 0, 0, X, Y, &p, nullptr,
                                             nullptr, nullptr, nullptr, nullptr, nullptr, &ap), 1);
    EXPECT_LE(ap, 1.);
    EXPECT_EQ(sechorm_equilibrio_rectangular(1.01 * N0, 0, 0, 0, 1, 1.0, BARR_BARRAS, 0, 0, X, Y, &p, nullptr,
                                             nullptr, nullptr, nullptr, nullptr, nullptr, &ap), 0);
    EXPECT_DOUBLE_EQ(ap, 1.);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);   // silently
    EXPECT_TRUE(registro().empty());
}

// Near capacity a Newton step may overshoot the strain limits: the step is
// brought back, so the largest moment that passes is the largest one any
// admissible plane gives at that axial force.
TEST_F(Secciones, CapacidadHastaElLimiteDeLosPlanos)
{
    const double X = 0.4, Y = 0.4;
    Seccion s;
    for (double x : {-0.15, 0.15})
        for (double y : {-0.15, 0., 0.15}) {
            s.barras.push_back({x, y, 0.016, 0.0002});
            if (y != 0. && x < 0.) s.barras.push_back({0., y, 0.016, 0.0002});
        }
    double mejor = 0;
    for (double d0 = -0.003; d0 < 0.002; d0 += 0.00002)
        for (double d1 = 0; d1 < 0.004; d1 += 0.00002) {
            double emax = d0 + 2 * d1, eb = d0 - 2 * d1 * 0.75;
            if (emax > 0.0035 || eb < -0.01) continue;
            if (d0 - 2 * d1 > 0 && (4 * emax + 3 * (d0 - 2 * d1)) / 7 > 0.002) continue;
            double N, Mx, My;
            fuerzas(s, X, Y, d0, d1, d1, N, Mx, My);
            if (std::fabs(N - 100) < 0.5 && Mx > mejor) mejor = Mx;
        }
    pos_barras_t p = s.pos();
    double a = 0, b = 30;
    for (int i = 0; i < 30; i++) {
        double m = (a + b) / 2;
        if (sechorm_equilibrio_rectangular(100, m, m, 0, 1, 1.0, BARR_BARRAS, 0, 0, X, Y, &p, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, nullptr))
            a = m;
        else
            b = m;
    }
    EXPECT_GT(mejor, 5.);
    EXPECT_NEAR(a, mejor, 0.01 * mejor);
}

TEST_F(Secciones, EscaladoPorNormaYTensionesAdmisibles)
{
    const double X = 0.3, Y = 0.4;
    Seccion s = dos_capas(X, 0.15, 2, 0.0002);
    double N, Mx, My;
    // Every bar compressed at 0.0015 (uniform): code 3 divides by 1.925.
    fuerzas(s, X, Y, 0.0015, 0, 0, N, Mx, My);
    DatMater.normaHorm = 3;
    pos_barras_t p = s.pos();
    double emax;
    ASSERT_EQ(sechorm_equilibrio_rectangular(N / 1.925, 0, 0, 0, 1, 1.0, BARR_BARRAS, 0, 0, X, Y, &p, nullptr,
                                             nullptr, nullptr, &emax, nullptr, nullptr, nullptr), 1);
    EXPECT_NEAR(emax, 0.0015, 1e-6);
    // Codes 6 and 7: 0.7 of the integrated forces.
    double emin;
    for (int norma : {6, 7}) {
        DatMater.normaHorm = 1;
        fuerzas(s, X, Y, 0.0005, 0.0012, 0.0003, N, Mx, My);
        DatMater.normaHorm = norma;
        ASSERT_EQ(sechorm_equilibrio_rectangular(0.7 * N, 0.7 * Mx, 0.7 * My, 0, 1, 1.0, BARR_BARRAS, 0, 0, X, Y, &p,
                                                 nullptr, nullptr, &emin, &emax, nullptr, nullptr, nullptr), 1);
        EXPECT_NEAR(emax, 0.002, 1e-6) << norma;
        EXPECT_NEAR(emin, 0.0005 - 0.0015, 1e-6) << norma;
    }
    DatMater.normaHorm = 1;
    // Allowable stresses: a uniform 0.0025 is accepted (no centre limit).
    double d[4] = {0.0025, 0.0025, 0.0025, 0.0025};
    sechorm_integra_rectangulo(d, X, Y, 0, 1, 1.0, TIPO_TA, &N, &Mx, &My);
    for (const auto &b : s.barras) N += dmater_tension_barra(BARR_BARRAS, 0, 0, 0.0025, TIPO_TA, nullptr) * b.area;
    double ap;
    ASSERT_EQ(sechorm_equilibrio_rectangular(N, 0, 0, 0, 1, 1.0, BARR_BARRAS, 0, TIPO_TA, X, Y, &p, nullptr, nullptr,
                                             nullptr, &emax, nullptr, nullptr, &ap), 1);
    EXPECT_NEAR(emax, 0.0025, 1e-6);
    EXPECT_NEAR(ap, 0.0025 / 0.0035, 1e-4);
}

Seccion circulo_seis(double r)
{
    Seccion s;
    for (int i = 0; i < 6; i++)
        s.barras.push_back({r * std::cos(0.3 + i * PI / 3), r * std::sin(0.3 + i * PI / 3), 0.02, 0.000314});
    return s;
}

TEST_F(Secciones, CirculoPlanoElegidoYDireccionDelMomento)
{
    const double D = 0.5;
    Seccion s = circulo_seis(0.19);
    pos_barras_t p = s.pos();
    // A plane chosen by hand along y: forces from the pieces; the bars in place.
    double d0 = 0.0005, d1 = 0.0015;
    double N, M;
    sechorm_integra_circulo(d0, d1, D, 0, 1, 1.0, 0, &N, &M);
    for (const auto &b : s.barras) {
        double F = dmater_tension_barra(BARR_BARRAS, 0, 0, d0 + 2 * d1 / D * b.y, 0, nullptr) * b.area;
        N += F;
        M += F * b.y;
    }
    double E1, E2, ap;
    ASSERT_EQ(sechorm_equilibrio_circular(N, 0, M, 0, 1, 1.0, BARR_BARRAS, 0, 0, D, &p, &E1, &E2, nullptr, nullptr, &ap), 1);
    EXPECT_NEAR(E1, d0 - d1, 1e-6);
    EXPECT_NEAR(E2, d0 + d1, 1e-6);
    EXPECT_NEAR(ap, std::max((d0 + d1) / 0.0035, (d0 - 2 * d1 / D * 0.19) / -0.01), 1e-3);
    // mx = 3, my = 4 equals 5 about one axis; so does any direction.
    double a1, a2, a3;
    ASSERT_EQ(sechorm_equilibrio_circular(80, 3, 4, 0, 1, 1.0, BARR_BARRAS, 0, 0, D, &p, nullptr, nullptr, nullptr, nullptr, &a1), 1);
    ASSERT_EQ(sechorm_equilibrio_circular(80, 5, 0, 0, 1, 1.0, BARR_BARRAS, 0, 0, D, &p, nullptr, nullptr, nullptr, nullptr, &a2), 1);
    ASSERT_EQ(sechorm_equilibrio_circular(80, 0, 5, 0, 1, 1.0, BARR_BARRAS, 0, 0, D, &p, nullptr, nullptr, nullptr, nullptr, &a3), 1);
    // The six bars are turned with the moment: a layout turned by 60 degrees
    // is the same layout, so the three differ only by where the moment meets it.
    EXPECT_GT(a1, 0);
    Seccion g = circulo_seis(0.19);
    double c = 0.6, sn = 0.8;   // turn the layout with the moment (3, 4) onto x
    for (auto &b : g.barras) {
        double x = b.x * c + b.y * sn, y = -b.x * sn + b.y * c;
        b.x = x;
        b.y = y;
    }
    pos_barras_t pg = g.pos();
    double a4;
    ASSERT_EQ(sechorm_equilibrio_circular(80, 5, 0, 0, 1, 1.0, BARR_BARRAS, 0, 0, D, &pg, nullptr, nullptr, nullptr, nullptr, &a4), 1);
    EXPECT_NEAR(a1, a4, 1e-6);
    (void)a2;
    (void)a3;
    // A bar outside the concrete is refused.
    Seccion fuera = circulo_seis(0.26);
    pos_barras_t pf = fuera.pos();
    ignora_informes(8);
    sechorm_equilibrio_circular(10, 0, 0, 0, 1, 1.0, BARR_BARRAS, 0, 0, D, &pf, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_GE(informes("b->x * b->x + b->y * b->y < R * R"), 1);
}

// Pure compression above the squash load, whatever the code's scaling: the
// planes reach the limit of fully compressed sections and stay there, so
// the section fails at once, silently, with utilisation 1; just below the
// squash load it resists.
TEST_F(Secciones, CompresionSobreElAxilDeAgotamientoSeParaEnElLimite)
{
    struct Forma {
        bool circular;
        double X, Y;   // the diameter in X for a circle
        Seccion s;
    } formas[] = {{false, 0.3, 0.3, dos_capas(0.3, 0.1, 2, 0.0004)},
                  {false, 0.3, 0.4, dos_capas(0.3, 0.15, 2, 0.0002)},
                  {false, 0.25, 0.6, dos_capas(0.25, 0.25, 3, 0.000314)},
                  {true, 0.4, 0.4, circulo_seis(0.15)}};
    // The squash load of a code from the public pieces: every fibre at the
    // limit strain of fully compressed sections, then the code's scaling.
    auto agotamiento = [&](int norma, const Forma &f) {
        double ec2 = norma >= 6 ? 0.003 : 0.002, N = 0, Mx, My;
        if (f.circular) sechorm_integra_circulo(ec2, 0, f.X, 0, 1, 1.0, 0, &N, &Mx);
        else {
            double d[4] = {ec2, ec2, ec2, ec2};
            sechorm_integra_rectangulo(d, f.X, f.Y, 0, 1, 1.0, 0, &N, &Mx, &My);
        }
        for (const auto &b : f.s.barras) N += dmater_tension_barra(BARR_BARRAS, 0, 0, ec2, 0, nullptr) * b.area;
        if (norma == 3) N /= 2.1 - 0.35 * ec2 / 0.003;
        if (norma >= 6) N *= 0.7;
        return N;
    };
    struct {
        int norma, forma;
        double veces;
        int resiste;
    } casos[] = {{3, 0, 1.03, 0}, {3, 1, 1.03, 0}, {3, 2, 1.03, 0}, {3, 3, 1.03, 0}, {3, 0, 1.01, 0},
                 {3, 1, 1.5, 0},  {1, 0, 1.03, 0}, {1, 3, 1.03, 0}, {6, 1, 1.03, 0}, {7, 3, 1.2, 0},
                 {3, 1, 0.97, 1}, {3, 3, 0.97, 1}, {1, 2, 0.99, 1}};
    int pasos = 0, fallos = 0;
    for (auto c : casos) {
        Forma &f = formas[c.forma];
        SCOPED_TRACE(testing::Message() << "norma " << c.norma << " forma " << c.forma << " x " << c.veces);
        double n = c.veces * agotamiento(c.norma, f);
        DatMater.normaHorm = c.norma;
        pos_barras_t p = f.s.pos();
        double ap = 0;
        int r = f.circular ? sechorm_equilibrio_circular(n, 0, 0, 0, 1, 1.0, BARR_BARRAS, 0, 0, f.X, &p, nullptr,
                                                         nullptr, nullptr, nullptr, &ap)
                           : sechorm_equilibrio_rectangular(n, 0, 0, 0, 1, 1.0, BARR_BARRAS, 0, 0, f.X, f.Y, &p, nullptr,
                                                            nullptr, nullptr, nullptr, nullptr, nullptr, &ap);
        DatMater.normaHorm = 1;
        EXPECT_EQ(r, c.resiste);
        if (c.resiste) {
            EXPECT_LE(ap, 1.);
            continue;
        }
        EXPECT_DOUBLE_EQ(ap, 1.);
        pasos += sechorm_pasos_ultimo_equilibrio();
        fallos++;
    }
    EXPECT_LT(pasos, 10 * fallos) << "mean steps " << (double)pasos / fallos;
    EXPECT_EQ(plat_caja_num_mostradas(), 0);   // silently
    EXPECT_TRUE(registro().empty()) << registro();
}

TEST_F(Secciones, PlanoNoFinitoYTraza)
{
    Seccion s = dos_capas(0.3, 0.1, 2, 0.0002);
    pos_barras_t p = s.pos();
    double ap = 0;
    EXPECT_EQ(sechorm_equilibrio_rectangular(NAN, 0, 0, 0, 1, 1.0, BARR_BARRAS, 0, 0, 0.3, 0.3, &p, nullptr, nullptr,
                                             nullptr, nullptr, nullptr, nullptr, &ap), 0);
    EXPECT_DOUBLE_EQ(ap, 1.);
    EXPECT_EQ(sechorm_equilibrio_circular(10, INFINITY, 0, 0, 1, 1.0, BARR_BARRAS, 0, 0, 0.3, &p, nullptr, nullptr,
                                          nullptr, nullptr, &ap), 0);
    // The trace of a call when PILRECT is set, in the current folder.
    std::filesystem::path antes = std::filesystem::current_path();
    std::filesystem::current_path(unidad.actual());
    EntornoPrueba e("PILRECT", "1");
    ASSERT_EQ(sechorm_equilibrio_rectangular(20, 0, 2, 0, 1, 1.0, BARR_BARRAS, 0, 0, 0.3, 0.3, &p, nullptr, nullptr,
                                             nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    std::string t = UnidadPrueba::lee(unidad.actual() / "pilrect.lst");
    std::filesystem::current_path(antes);
    EXPECT_EQ(t.rfind("dimX = 0.300000, dimY = 0.300000\nn = 20.0000000000, mx = 0.0000000000, my = 2.0000000000\n"
                      "numBarras = 4\n", 0), 0u) << t.substr(0, 200);
    EXPECT_NE(t.find("D2 = |"), std::string::npos);
    EXPECT_NE(t.find(">>>> 1\n"), std::string::npos);
}

TEST_F(Secciones, LiberaPosBarras)
{
    pos_barras_t p = {2, (barra_sec_t *)mem_calloc(2, sizeof(barra_sec_t))};
    sechorm_libera_pos_barras(&p);
    EXPECT_EQ(p.numero, 0);
    EXPECT_EQ(p.barra, nullptr);
}


// Under code 3 a section well beyond its capacity may run the whole step
// cap: that warns, unless the caller turned the warning off (the column
// design, which only asks whether it resists); the answer is the same.
TEST_F(Secciones, SinEquilibrioAvisaSalvoQueSeApague)
{
    const double X = 0.3, Y = 0.4;
    Seccion s = dos_capas(X, 0.15, 2, 0.0002);
    pos_barras_t p = s.pos();
    DatMater.normaHorm = 3;
    for (const BOOL avisar : {CIERTO, FALSO}) {
        SCOPED_TRACE(avisar);
        const BOOL previo = sechorm_avisa_sin_equilibrio(avisar);
        EXPECT_EQ(previo, CIERTO);
        const int antes = plat_caja_num_mostradas();
        double ap = 0;
        EXPECT_EQ(sechorm_equilibrio_rectangular(273.9, 1.7, 3.1, 0, 1, 1.0, BARR_BARRAS, 0, 0, X, Y, &p, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr, &ap),
                  0);
        EXPECT_GT(sechorm_pasos_ultimo_equilibrio(), 500);
        EXPECT_DOUBLE_EQ(ap, 1.);
        ASSERT_EQ(plat_caja_num_mostradas() - antes, avisar ? 1 : 0);
        if (avisar) {
            const std::string texto = plat_caja_mostrada(antes)->texto;
            EXPECT_NE(texto.find("No se consigue el equilibrio en el pilar rectangular"), std::string::npos) << texto;
        }
        EXPECT_EQ(sechorm_avisa_sin_equilibrio(previo), avisar);
    }
    DatMater.normaHorm = 1;
}

}  // namespace
