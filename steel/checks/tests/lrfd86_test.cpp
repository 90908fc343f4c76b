// The LRFD 86 and NBR 8800 check of I sections and channels against the
// codes' formulas worked in the tests: the column curves, lateral-torsional
// buckling, the plastic moment's 1.5 My cap, the web's limits under axial
// force, the interaction with B1 and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "compmet.h"
#include "datmater.h"
#include "lrfd86.h"
#include "prueba_informes.h"
#include "prueba_acero.h"

namespace {

using namespace prueba_acero;

const double E = 2100000.0, G = 2100000.0 / 2.6, FY = 2530.0, PI = 3.14159265358979, KSI = 0.01422;

class Lrfd86 : public prueba_acero::ConNorma<2> {
protected:
    // buckling and lateral lengths L (cm), Cm 0.85, Cb 1
    static compmet_contexto_t contexto(const Fuerzas &f, double L, double Llat, double fy = FY)
    {
        return compmet_contexto_t{fy,  E,    G,    200.0, L, L, 0.85, 0.85, Llat, Llat, 1.0, 1.0, (uint16_t)f.c.size(),
                                  &f, fuerzas};
    }
};

// HEB 300 (A 149.1, Iy 25170, Iz 8563, It 185; h = b = 30, tw 1.1, tf 1.9)
struct Heb300 {
    double A = 149.1, Iy = 25170, Iz = 8563, It = 185, d = 30, b = 30, tw = 1.1, tf = 1.9;
    int16_t comprueba(const compmet_contexto_t &c, Resultado &x) const
    {
        return compmet_comprueba_doble_te_laminada(d, b, tw, tf, A, Iy, Iz, It, 1688000, &c, &x.razon, &x.error,
                                                   &x.pesima);
    }
};

TEST_F(Lrfd86, Heb300BajoLrfdYNbr8800)
{
    const Heb300 p;
    const double L = 400, hw = p.d - 2 * p.tf;
    // compression: lambda = 400 / sqrt(Iz / A), lc = (lambda / pi) sqrt(fy / E)
    const double lam = L / std::sqrt(p.Iz / p.A), lc = lam / PI * std::sqrt(FY / E);
    EXPECT_NEAR(lam, 52.78, 0.01);
    EXPECT_NEAR(lc, 0.5832, 0.0001);
    const double Fcr = std::pow(0.658, lc * lc) * FY, Pn = Fcr * p.A;
    EXPECT_NEAR(Fcr, 2194.3, 0.1);
    EXPECT_NEAR(0.85 * Pn / 1000, 278.1, 0.1);
    // Mp,y with the plates' Z = b tf (d - tf) + tw hw^2 / 4 = 1790.5 cm3
    const double Zy = p.b * p.tf * (p.d - p.tf) + p.tw * hw * hw / 4, Mpy = Zy * FY, S = p.Iy / 15;
    EXPECT_NEAR(Zy, 1790.5, 0.05);
    // F1: ry, X1, X2 with Cw = Iz (d - tf)^2 / 4, FL = fy - 10 ksi, lp = 300/sqrt(Fy)
    const double ry = std::sqrt(p.Iz / p.A), Cw = p.Iz * (p.d - p.tf) * (p.d - p.tf) / 4, FL = FY - 10 / KSI;
    const double X1 = PI / S * std::sqrt(E * G * p.It * p.A / 2), X2 = 4 * Cw / p.Iz * std::pow(S / (G * p.It), 2);
    const double lp = 300 / std::sqrt(FY * KSI), lr = X1 / FL * std::sqrt(1 + std::sqrt(1 + X2 * FL * FL));
    const double Mr = FL * S, Mny = Mpy - (Mpy - Mr) * (L / ry - lp) / (lr - lp);
    EXPECT_NEAR(lp, 50.02, 0.01);
    EXPECT_NEAR(lr, 230.07, 0.05);
    EXPECT_NEAR(Mr / 1e5, 30.65, 0.01);
    EXPECT_NEAR(Mny / 1e5, 45.07, 0.01);
    // about z the plastic moment 21.83 t m is capped at 1.5 fy (2 Iz / b) = 21.66
    const double Zz = p.tf * p.b * p.b / 2 + p.tw * p.tw * hw / 4, Mnz = std::min(Zz * FY, 1.5 * FY * 2 * p.Iz / p.b);
    EXPECT_NEAR(Zz * FY / 1e5, 21.83, 0.01);
    EXPECT_NEAR(Mnz / 1e5, 21.66, 0.01);
    // B1 = Cm / (1 - (N / 0.877) / Pe) stays below 1 in both planes for
    // N = -100 t: H1-1a with p = N / (0.85 Pn) = 0.3596
    auto ratio = [&](double N, double My, double Mz, double phic, double Pn_, double k) {
        const double lcy = L / std::sqrt(p.Iy / p.A) / PI * std::sqrt(FY / E);
        const double B1y = std::max(1.0, 0.85 / (1 - N / k / (p.A * FY / (lcy * lcy))));
        const double B1z = std::max(1.0, 0.85 / (1 - N / k / (p.A * FY / (lc * lc))));
        const double pp = N / (phic * Pn_);
        return pp + 0.8888888 * (B1y * My / (0.9 * Mny) + B1z * Mz / (0.9 * Mnz));
    };
    EXPECT_NEAR(100000 / (0.85 * Pn), 0.3596, 0.0001);
    struct Caso {
        int norma;
        double N, My, Mz, esperado;
        int16_t pasa;
    } casos[] = {{2, 100, 15, 3, 0.825, 1}, {2, 150, 20, 5, 1.207, 0}, {4, 100, 15, 3, 0.844, 1}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.N);
        DatMater.normaAceroLam = k.norma;
        double Pn_ = Pn, phic = 0.85, keu = 0.877;
        if (k.norma == 4) {
            // rolled, tf <= 4 cm, depth / width 1: curves b (strong) and c
            // (weak), the lower: rho = beta - sqrt(beta^2 - 1 / lc^2)
            auto rho = [&](double alfa) {
                const double beta = (1 + alfa * std::sqrt(lc * lc - 0.04) + lc * lc) / (2 * lc * lc);
                return beta - std::sqrt(beta * beta - 1 / (lc * lc));
            };
            EXPECT_NEAR(rho(0.281), 0.8238, 0.0001);
            EXPECT_NEAR(rho(0.384), 0.7776, 0.0001);
            Pn_ = rho(0.384) * FY * p.A;
            EXPECT_NEAR(Pn_ / 1000, 293.3, 0.1);
            phic = 0.90;
            keu = 0.73;
        }
        Fuerzas f{{{-k.N, 0, 0, 0, k.My, k.Mz}}};
        const compmet_contexto_t c = contexto(f, L, L);
        Resultado x;
        x.r = p.comprueba(c, x);
        const double esperado = ratio(k.N * 1000, k.My * 1e5, k.Mz * 1e5, phic, Pn_, keu);
        EXPECT_NEAR(esperado, k.esperado, 0.0006);
        EXPECT_NEAR(x.razon, esperado, 1e-6);
        EXPECT_EQ(x.r, k.pasa);
        EXPECT_EQ(x.error, 0);
    }
}

TEST_F(Lrfd86, VuelcoLateralDelIpe300)
{
    // IPE 300 (A 53.8, Iy 8356, Iz 603.8, It 20.1; h 30, b 15, tw 0.71, tf
    // 1.07), Cb 1, fy 2530: Mp = Z fy with the plates' Z 602.1 cm3 = 15.23
    // t m; S = Iy / 15, Cw = Iz (h - tf)^2 / 4
    const double A = 53.8, Iy = 8356, Iz = 603.8, It = 20.1, h = 30, b = 15, tw = 0.71, tf = 1.07;
    const double Z = b * tf * (h - tf) + tw * (h - 2 * tf) * (h - 2 * tf) / 4, S = Iy / 15;
    const double Cw = Iz * (h - tf) * (h - tf) / 4, Mp = Z * FY;
    EXPECT_NEAR(Mp / 1e5, 15.23, 0.01);
    // Mr = (fy - 10 ksi) S = 10.18 t m; at 4 m lambda 119.4 lies between lp
    // and lr 163.8: Mn 12.15 t m; at 6 and 8 m the elastic Fcr S
    EXPECT_NEAR((FY - 10 / KSI) * S / 1e5, 10.18, 0.01);
    EXPECT_NEAR(400 / std::sqrt(Iz / A), 119.4, 0.1);
    for (auto [L, Mn] : {std::pair{400.0, 12.15}, {600.0, 9.04}, {800.0, 6.30}})
        EXPECT_NEAR(lrfd86_pandeo_lateral(L, FY, E, G, A, It, S, S, Cw, Iz, 1.0, Mp, CIERTO) / 1e5, Mn, 0.01) << L;
    // unbraced length 0: Mp
    EXPECT_EQ(lrfd86_pandeo_lateral(0.0, FY, E, G, A, It, S, S, Cw, Iz, 1.0, Mp, CIERTO), Mp);
}

TEST_F(Lrfd86, MomentoPlasticoDeLaUpnLimitadoA15My)
{
    // UPN 200 about its minor axis (b 7.5, tf 1.15, cy 2.01, Iz 148): S =
    // Iz / (b - cy) = 26.96 cm3; its plastic modulus (58 cm3 about the
    // neutral axis) is above 1.5 S = 40.44 cm3, so Mn,z = 40.44 fy (LRFD 86
    // F1.1): Mz = 0.5 t m gives 0.5e5 / (0.9 40.44 fy), either sign.
    for (double Mz : {0.5, -0.5}) {
        Fuerzas f{{{0, 0, 0, 0, 0, Mz}}};
        const compmet_contexto_t c = contexto(f, 300, 300);
        Resultado x;
        x.r = compmet_comprueba_canal_laminada(20, 7.5, 0.85, 1.15, 32.2, 1910, 148, 11.9, 9070, 2.01, &c, &x.razon,
                                               &x.error, &x.pesima);
        EXPECT_NEAR(1.5 * 148 / (7.5 - 2.01), 40.44, 0.005);
        EXPECT_NEAR(x.razon, 0.5e5 / (0.9 * 1.5 * FY * 148 / (7.5 - 2.01)), 1e-9) << Mz;
        EXPECT_EQ(x.error, 0);
    }
}

TEST_F(Lrfd86, AlmaConAxilTomaSusLimitesReducidos)
{
    // Welded I 74 deep, flanges 30 x 2, web 70 x 0.8 (h/tw = 87.5), Fy 36
    // ksi, 10 cm long and laterally braced.  Under Pu / (phi_b Py) = 0.3
    // (Table B5.1) lp = 191 / sqrt(Fy) (2.33 - 0.3) = 64.6 and lr = 970 /
    // sqrt(Fy) (1 - 0.74 0.3) = 125.8: Mn = Mp - 0.374 (Mp - fy S) = 0.966
    // Mp, where the web alone would be compact (640 / sqrt(Fy) = 106.7).
    const double fy = 36 / KSI, d = 74, b = 30, tf = 2, tw = 0.8, hw = 70;
    const double A = 2 * b * tf + hw * tw;
    const double Iy = b * d * d * d / 12 - (b - tw) * hw * hw * hw / 12, S = Iy / (d / 2);
    const double Mp = (b * tf * (d - tf) + tw * hw * hw / 4) * fy;
    double lp = 0, lr = 0;
    lrfd86_limites_alma(fy, 0.3, &lp, &lr);
    EXPECT_NEAR(lp, 64.6, 0.05);
    EXPECT_NEAR(lr, 125.8, 0.05);
    EXPECT_NEAR((87.5 - lp) / (lr - lp), 0.374, 0.001);
    const double Mn = Mp - (Mp - fy * S) * (87.5 - lp) / (lr - lp);
    EXPECT_NEAR(Mn / Mp, 0.966, 0.001);
    const double N = 0.3 * 0.9 * A * fy, My = 0.3 * Mp;
    Fuerzas f{{{-N / 1000, 0, 0, 0, My / 1e5, 0}}};
    const compmet_contexto_t c = contexto(f, 10, 0, fy);
    Resultado x;
    x.r = compmet_comprueba_doble_te_armada(d, b, tw, tf, NULL, &c, &x.razon, &x.error, &x.pesima);
    const double lc = 10 / std::sqrt((2 * tf * b * b * b / 12 + hw * tw * tw * tw / 12) / A) / PI * std::sqrt(fy / E);
    const double Pn = A * fy * std::pow(0.658, lc * lc);
    EXPECT_NEAR(x.razon, N / (0.85 * Pn) + 0.8888888 * My / (0.9 * Mn), 1e-6);
    EXPECT_EQ(x.error, 0);
    // in bending alone the web is compact: Mp
    Fuerzas g{{{0, 0, 0, 0, My / 1e5, 0}}};
    const compmet_contexto_t cg = contexto(g, 10, 0, fy);
    compmet_comprueba_doble_te_armada(d, b, tw, tf, NULL, &cg, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, My / (0.9 * Mp), 1e-9);
}

TEST_F(Lrfd86, FormulasDeLasNormasEnSusLimites)
{
    const double rF = std::sqrt(FY * KSI);
    // Qs of a flange: 1 up to 95 / sqrt(Fy), then 1.415 - 0.00437 (b/t)
    // sqrt(Fy), beyond 176 / sqrt(Fy) 20000 / (Fy (b/t)^2), continuous (0.646)
    EXPECT_EQ(lrfd86_factor_Qs_ala(95 / rF * 1.0, 1.0, FY), 1.0);
    EXPECT_NEAR(lrfd86_factor_Qs_ala(120 / rF, 1.0, FY), 1.415 - 0.00437 * 120, 1e-12);
    EXPECT_NEAR(lrfd86_factor_Qs_ala(176 / rF * 1.000001, 1.0, FY), 0.646, 0.001);
    EXPECT_NEAR(lrfd86_factor_Qs_ala(176 / rF * 0.999999, 1.0, FY), 0.646, 0.001);
    // LRFD's curve on both sides of lc sqrt(Q) = 1.5
    const double lam15 = 1.5 * PI / std::sqrt(FY / E);
    EXPECT_NEAR(lrfd86_tension_critica(1, 1, 0.2, 0.2, FY, E, lam15), std::pow(0.658, 2.25) * FY, 1e-9);
    EXPECT_NEAR(lrfd86_tension_critica(1, 1, 0.2, 0.2, FY, E, lam15 * 1.001), 0.877 * FY / std::pow(1.5 * 1.001, 2),
                1e-6);
    EXPECT_EQ(lrfd86_tension_critica(1, 0.8, 0.2, 0.2, FY, E, 0.0), 0.8 * FY);
    // NBR at lc 0.2: Q fy
    DatMater.normaAceroLam = 4;
    EXPECT_NEAR(lrfd86_tension_critica(1, 1, 0.281, 0.384, FY, E, 0.2 * PI / std::sqrt(FY / E)), FY, 1e-9);
    DatMater.normaAceroLam = 2;
    // B1 with Cm 0.6 and F = Pe / 2: 1.2; at Pe: failure (0)
    const double A = 100, lc = 1.0, Pe = A * FY / (lc * lc);
    EXPECT_NEAR(lrfd86_factor_B1(0.6, Pe / 2, lc, A, FY), 1.2, 1e-12);
    EXPECT_EQ(lrfd86_factor_B1(0.6, Pe, lc, A, FY), 0.0);
    EXPECT_EQ(lrfd86_factor_B1(0.6, Pe / 10, 0.0, A, FY), 1.0);
    // p = 0.2 exactly takes H1-1a
    EXPECT_NEAR(lrfd86_formula_interaccion(0.2 * 0.85 * 1000, 1000, 0.85, 0.9, 0.9, 0.9 * 50, 0, 100, 100),
                0.2 + 0.8888888 * 0.5, 1e-12);
    EXPECT_NEAR(lrfd86_formula_interaccion(0.19 * 0.85 * 1000, 1000, 0.85, 0.9, 0.9, 0.9 * 50, 0, 100, 100),
                0.095 + 0.5, 1e-12);
    // shear of a web without stiffeners: k = 5, 0.6 fy up to 187 sqrt(k / Fy)
    const double r = std::sqrt(5 / (FY * KSI));
    EXPECT_NEAR(lrfd86_cortante_alma(180 * r, 100, FALSO, 0, FY, 10), 0.6 * FY * 10, 1e-6);
    EXPECT_NEAR(lrfd86_cortante_alma(200 * r, 100, FALSO, 0, FY, 10), 0.6 * FY * 187 / 200 * 10, 1e-3);
    // beyond 234 sqrt(k / Fy) the elastic 26400 k / (h/tw)^2 (ksi)
    EXPECT_NEAR(lrfd86_cortante_alma(250 * r, 100, FALSO, 0, FY, 10), 26400 * 5 / std::pow(250 * r, 2) / KSI * 10,
                1e-3);
}

TEST_F(Lrfd86, TubosYBarrasMacizas)
{
    const double Fy = FY * KSI, Mp = 1000.0, S = 0.5;
    // a tube of D/t up to 2070 / Fy is compact; beyond, (Fy + 600 / (D/t)) S
    // never above Mp; beyond 8970 / Fy, 9570 / (D/t) (LRFD 86, not 9750),
    // never above fy S
    EXPECT_EQ(lrfd86_flexion_tubo(Mp, 2070 / Fy, 1.0, FY, S), Mp);
    EXPECT_NEAR(lrfd86_flexion_tubo(1e9, 4000 / Fy, 1.0, FY, S), (FY + 600 / (4000 / Fy * KSI)) * S, 1e-9);
    EXPECT_EQ(lrfd86_flexion_tubo(Mp, 2071 / Fy, 1.0, FY, 2000.0), Mp);
    EXPECT_NEAR(lrfd86_flexion_tubo(1e9, 1.2 * 8970 / Fy, 1.0, FY, S), 9570 / (1.2 * 8970 / Fy * KSI) * S, 1e-9);
    EXPECT_NEAR(lrfd86_flexion_tubo(1e9, 1.01 * 8970 / Fy, 1.0, FY, S), FY * S, 1e-9);
    // D/t above 13000 / Fy: error 33, ratio 100, no forces asked
    Fuerzas f{{{-1, 0, 0, 0, 0, 0}}};
    const compmet_contexto_t c = contexto(f, 100, 0);
    Resultado x;
    compmet_comprueba_tubo(100, 100 / (13000 / Fy) * 0.999, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 33);
    EXPECT_EQ(x.razon, 100.0);
    EXPECT_EQ(f.llamadas, 0);
    compmet_comprueba_tubo(100, 100 / (13000 / Fy) * 1.001, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 0);

    // A solid round D = 5 cm: its plastic modulus D^3 / 6 is above 1.5 S =
    // 1.5 pi D^3 / 32 (13 %), so Mn = 1.5 fy pi D^3 / 32: Mz = 0.2 t m
    const double D = 5;
    Fuerzas g{{{0, 0, 0, 0, 0, 0.2}}};
    const compmet_contexto_t cg = contexto(g, 100, 0);
    compmet_comprueba_redondo(D, &cg, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, 0.2e5 / (0.9 * 1.5 * FY * PI * D * D * D / 32), 1e-9);
    EXPECT_GT(D * D * D / 6, 1.5 * PI * D * D * D / 32 * 1.13);
    // Under NBR 8800 at lc = 1.0 (L = pi sqrt(E / fy) D / 4): curve c, rho =
    // 0.547, not curve a's 0.676; N = -5 t gives N / (0.9 rho A fy)
    DatMater.normaAceroLam = 4;
    auto rho = [](double alfa, double lc) {
        const double beta = (1 + alfa * std::sqrt(lc * lc - 0.04) + lc * lc) / (2 * lc * lc);
        return beta - std::sqrt(beta * beta - 1 / (lc * lc));
    };
    EXPECT_NEAR(rho(0.384, 1.0), 0.547, 0.001);
    EXPECT_NEAR(rho(0.158, 1.0), 0.676, 0.001);
    Fuerzas n{{{-5, 0, 0, 0, 0, 0}}};
    const compmet_contexto_t cn = contexto(n, PI * std::sqrt(E / FY) * D / 4, 0);
    compmet_comprueba_redondo(D, &cn, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, 5000 / (0.9 * rho(0.384, 1.0) * PI * D * D / 4 * FY), 1e-6);
    EXPECT_EQ(x.error, 0);
    DatMater.normaAceroLam = 2;
}

TEST_F(Lrfd86, TeConElAlmaComprimidaYAngular)
{
    // Welded T 250 x 120 x 12 x 10 mm (d 25, b 12, tw 1.2, tf 1.0), Lb 6 m,
    // Cb 1: with the stem's tip compressed (My >= 0) F1.2c takes B =
    // -2.3 (d / Lb) sqrt(Iz / It): with It = sum b t^3 / 3 Mcr = 2.66 t m,
    // below My = fy Iy / (d - zg) = 4.37 t m.
    const double d = 25, b = 12, tw = 1.2, tf = 1.0, ds = d - tf, L = 600;
    const double A = b * tf + ds * tw, zg = (b * tf * tf / 2 + ds * tw * (tf + ds / 2)) / A;
    const double Iy = b * tf * tf * tf / 12 + b * tf * (zg - tf / 2) * (zg - tf / 2) + tw * ds * ds * ds / 12 +
                      ds * tw * (tf + ds / 2 - zg) * (tf + ds / 2 - zg);
    const double Iz = tf * b * b * b / 12 + ds * tw * tw * tw / 12;
    auto Mcr = [&](double It, double signo) {
        const double B = signo * 2.3 * (d / L) * std::sqrt(Iz / It);
        return PI / L * std::sqrt(E * Iz * G * It) * (B + std::sqrt(1 + B * B));
    };
    EXPECT_NEAR(Mcr((b * tf * tf * tf + ds * tw * tw * tw) / 3, -1) / 1e5, 2.66, 0.01);
    EXPECT_NEAR(FY * Iy / (d - zg) / 1e5, 4.37, 0.01);
    const double It = (b * tf * tf * tf + ds * tw * tw * tw) / 3;
    for (double My : {1.0, -1.0}) {
        Fuerzas f{{{0, 0, 0, 0, My, 0}}};
        const compmet_contexto_t c = contexto(f, 300, L);
        Resultado x;
        x.r = compmet_comprueba_te_armada(d, b, tw, tf, &c, &x.razon, &x.error, &x.pesima);
        // flange compressed: +B, and the stem's tip in tension yields first
        const double Mn = My > 0 ? Mcr(It, -1) : std::min(FY * Iy / (d - zg), Mcr(It, 1));
        EXPECT_NEAR(x.razon, 1e5 / (0.9 * Mn), 1e-9) << My;
        EXPECT_EQ(x.error, 0);
    }

    // L 100.10 (A 19.2, Iy = Iz 177, Imin 73.0, It 6.4, c 2.82) under My:
    // Mn brings the most stressed point to fy, by its principal axes (p =
    // (y + z)/sqrt2, Ip = I + Iyz, Iq = I - Iyz, Iyz 107.1 by the legs'
    // centre lines); legs of b/t 10 are below 76 / sqrt(Fy): Q = 1
    const double a = 10, t = 1, I = 177, c0 = 2.82, yg = a - c0, zgl = c0;
    const double dy = a - t / 2 - yg, dz = t / 2 - zgl;
    const double Iyz = t * dy * ((a - zgl) * (a - zgl) - dz * dz) / 2 + t * dz * (dy * dy - yg * yg) / 2;
    double mayor = 0;
    for (auto [y, z] : {std::pair{-yg, -zgl}, {a - yg, -zgl}, {a - yg, a - zgl}}) {
        const double p = (y + z) / std::sqrt(2.0), q = (z - y) / std::sqrt(2.0);
        mayor = std::max(mayor, std::fabs(-1 / std::sqrt(2.0) * (p / (I + Iyz) + q / (I - Iyz))));
    }
    Fuerzas g{{{0, 0, 0, 0, 0.1, 0}}};
    const compmet_contexto_t cg = contexto(g, 150, 0);
    Resultado x;
    x.r = compmet_comprueba_angular_laminado(a, a, t, c0, c0, 19.2, I, I, 73.0, 6.4, &cg, &x.razon, &x.error,
                                             &x.pesima);
    EXPECT_NEAR(x.razon, 0.1e5 / (0.9 * FY / mayor), 1e-9);
    EXPECT_EQ(x.error, 0);
    // Qs of legs: 1.34 - 0.00447 (b/t) sqrt(Fy) between 76 and 155 / sqrt(Fy)
    const double rF = std::sqrt(FY * KSI);
    EXPECT_NEAR(lrfd86_factor_Qs_angular(16.67, 1.0, FY), 1.34 - 0.00447 * 16.67 * rF, 1e-12);
    EXPECT_NEAR(lrfd86_factor_Qs_angular(160 / rF, 1.0, FY), 15000 / (FY * KSI * std::pow(160 / rF, 2)), 1e-12);
}

TEST_F(Lrfd86, DobleTeAsimetricaConSuEjePlasticoYSuVuelco)
{
    // Welded I: top flange 30 x 2, bottom 15 x 1.5, web 56 x 1.0 cm (A
    // 138.5, zg 37.39 over the bottom).  Its plastic modulus about the
    // equal-area axis, 48.25 over the bottom, is 2819.3 cm3 (about the
    // centroid 2937.2, 4 % high): braced, My = 10 t m gives 10e5 / (0.9
    // 2819.3 fy) (flanges and web compact).
    const double bs = 30, ts = 2, bi = 15, ti = 1.5, hw = 56, tw = 1.0, H = ti + hw + ts;
    const double A = bs * ts + bi * ti + hw * tw, zp = ti + (A / 2 - bi * ti) / tw;
    EXPECT_NEAR(zp, 48.25, 1e-9);
    const double Z = bi * ti * (zp - ti / 2) + tw * (zp - ti) * (zp - ti) / 2 + tw * (ti + hw - zp) * (ti + hw - zp) / 2 +
                     bs * ts * (ti + hw + ts / 2 - zp);
    EXPECT_NEAR(Z, 2819.3, 0.05);
    for (double My : {10.0, -10.0}) {
        Fuerzas f{{{0, 0, 0, 0, My, 0}}};
        const compmet_contexto_t c = contexto(f, 100, 0);
        Resultado x;
        x.r = compmet_comprueba_doble_te_asimetrica(H, tw, bs, ts, bi, ti, NULL, &c, &x.razon, &x.error, &x.pesima);
        EXPECT_NEAR(x.razon, 10e5 / (0.9 * Z * FY), 1e-9) << My;
        EXPECT_EQ(x.error, 0);
    }
    // Laterally free over 8 m with the smaller flange compressed (My < 0):
    // Iyc = ti bi^3 / 12, B1 = 2.25 (2 Iyc / Iz - 1) (hw / Lb) sqrt(Iz / J),
    // B2 = 25 (1 - Iyc / Iz) (Iyc / J) (hw / Lb)^2, Mcr = 57000 Cb / Lb
    // sqrt(Iz J) (B1 + sqrt(1 + B2 + B1^2)) (ksi), never above fy St, and
    // Mn the smaller of it and (fy - 16.5 ksi) Sb; J the plates' beta L S^3
    const double zg = (bi * ti * ti / 2 + hw * tw * (ti + hw / 2) + bs * ts * (ti + hw + ts / 2)) / A;
    const double Iy = bi * ti * ti * ti / 12 + bi * ti * (zg - ti / 2) * (zg - ti / 2) + tw * hw * hw * hw / 12 +
                      hw * tw * (ti + hw / 2 - zg) * (ti + hw / 2 - zg) + bs * ts * ts * ts / 12 +
                      bs * ts * (ti + hw + ts / 2 - zg) * (ti + hw + ts / 2 - zg);
    const double Iz = ti * bi * bi * bi / 12 + hw * tw * tw * tw / 12 + ts * bs * bs * bs / 12;
    auto beta = [](double r) { return 1.0 / 3.0 - (1.0 / 3.0 - 0.313) * 10.0 / r; };
    const double J = beta(bs / ts) * bs * ts * ts * ts + beta(bi / ti) * bi * ti * ti * ti + beta(hw / tw) * hw * tw * tw * tw;
    const double L = 800, Iyc = ti * bi * bi * bi / 12;
    const double B1 = 2.25 * (2 * Iyc / Iz - 1) * (hw / L) * std::sqrt(Iz / J);
    const double B2 = 25 * (1 - Iyc / Iz) * (Iyc / J) * (hw / L) * (hw / L);
    const double St = Iy / (H - zg), Sb = Iy / zg;
    const double Mcr = std::min(57000 / (L * KSI) * std::sqrt(Iz * J) * (B1 + std::sqrt(1 + B2 + B1 * B1)), FY * St);
    const double Mn = std::min((FY - 16.5 / KSI) * Sb, Mcr);
    Fuerzas f{{{0, 0, 0, 0, -5, 0}}};
    const compmet_contexto_t c = contexto(f, 100, L);
    Resultado x;
    x.r = compmet_comprueba_doble_te_asimetrica(H, tw, bs, ts, bi, ti, NULL, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, 5e5 / (0.9 * Mn), 1e-6);
    EXPECT_LT(Mn, Z * FY);
}

TEST_F(Lrfd86, CajonConParedesNoCompactas)
{
    // Welded box 460 x 460 x 10 mm: walls of b/t = 44 between lp = 190 /
    // sqrt(Fy) = 31.68 and lr = 238 / sqrt(Fy - 16.5) = 53.92 (Table B5.1):
    // Mn = Mp - (Mp - fy S) (44 - lp) / (lr - lp), Mp = fy (B H^2 - bi hw^2)
    // / 4, S = 2 Iy / H; My = 20 t m
    const double B = 46, t = 1, bi = B - 2 * t, Fy = FY * KSI;
    const double lp = 190 / std::sqrt(Fy), lr = 238 / std::sqrt(Fy - 16.5);
    EXPECT_NEAR(lp, 31.68, 0.01);
    EXPECT_NEAR(lr, 53.92, 0.01);
    const double Mp = FY * (B * B * B - bi * bi * bi) / 4, Iy = (std::pow(B, 4) - std::pow(bi, 4)) / 12, S = 2 * Iy / B;
    const double Mn = Mp - (Mp - FY * S) * (bi / t - lp) / (lr - lp);
    Fuerzas f{{{0, 0, 0, 0, 20, 0}}};
    const compmet_contexto_t c = contexto(f, 300, 0);
    Resultado x;
    x.r = compmet_comprueba_cajon(B, t, B, t, NULL, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, 20e5 / (0.9 * Mn), 1e-9);
    EXPECT_EQ(x.error, 0);
    EXPECT_LT(Mn, 0.98 * Mp);
}

TEST_F(Lrfd86, RechazosAntesDeLasCombinaciones)
{
    // Cm and Cb out of their ranges: ratio 100, combination 0, no forces
    // asked; a welded web of 270 without stiffeners (23); compression above
    // the slenderness limit (40)
    const Heb300 p;
    struct Caso {
        double cm_y, cm_z, cb;
        int error;
    } casos[] = {{0.39, 0.85, 1.0, 30}, {0.85, 1.01, 1.0, 31}, {0.85, 0.85, 2.31, 32}, {0.85, 0.85, 0.99, 32},
                 {0.4, 1.0, 2.3, 0}};
    for (const Caso &k : casos) {
        Fuerzas f{{{-10, 0, 0, 0, 1, 0}}};
        compmet_contexto_t c = contexto(f, 400, 400);
        c.coef_momentos_y = k.cm_y;
        c.coef_momentos_z = k.cm_z;
        c.cbsup = c.cbinf = k.cb;
        Resultado x;
        x.r = p.comprueba(c, x);
        EXPECT_EQ(x.error, k.error) << k.cm_y << " " << k.cm_z << " " << k.cb;
        if (k.error != 0) {
            EXPECT_EQ(x.razon, 100.0);
            EXPECT_EQ(x.pesima, 0);
            EXPECT_EQ(f.llamadas, 0);
        }
    }
    Fuerzas f{{{-10, 0, 0, 0, 0, 0}}};
    const compmet_contexto_t c = contexto(f, 400, 0);
    Resultado x;
    compmet_comprueba_doble_te_armada(272, 30, 1.0, 2.0, NULL, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 23);
    // tension only passes above the slenderness limit; compression gives 40
    Fuerzas g{{{10, 0, 0, 0, 0, 0}, {-0.02, 0, 0, 0, 0, 0}}};
    const compmet_contexto_t cl = contexto(g, 4000, 0);
    x.r = p.comprueba(cl, x);
    EXPECT_EQ(x.error, 40);
    EXPECT_EQ(x.pesima, 1);
    EXPECT_NEAR(x.razon, 10000 / (0.9 * p.A * FY), 1e-9);
}

}  // namespace
