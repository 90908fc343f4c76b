// LRFD 86 for slender sections: the plate girder's bending strength
// (Appendix G: Rpg and the compression flange's critical stresses), the
// tension-field shear, the flexure-shear interaction, and through the
// member check a welded plate girder and a box of slender walls reduced
// per combination for their effective sections, all by the code's formulas
// (Fy 36 ksi).
#include <gtest/gtest.h>

#include <cmath>

#include "calmetal.h"
#include "compmet.h"
#include "lrfd86.h"
#include "prueba_acero.h"

namespace {

using namespace prueba_acero;

const double KSI = 0.01422, FY = 36 / KSI, E = 2100000.0, G = E / 2.6, PI = 3.14159265358979;
const double RF = 6.0;   // sqrt(Fy)

class Lrfd86Esbeltas : public ConNorma<2> {
protected:
    static compmet_contexto_t contexto(const Fuerzas &f, double L, double Llat)
    {
        return compmet_contexto_t{FY, E, G, 200.0, L, L, 0.85, 0.85, Llat, Llat, 1.0, 1.0, (uint16_t)f.c.size(), &f,
                                  fuerzas};
    }
};

// The effective width of the rule 326 t / sqrt(f) (1 - k2 / ((b/t) sqrt(f))),
// f in ksi, full up to where it first gives b.
double ancho(double b, double t, double sigma, double k2)
{
    if (sigma >= 0) return b;
    const double f = -sigma * KSI, x = b / t * std::sqrt(f), k1 = 326;
    if (x <= (k1 + std::sqrt(k1 * k1 - 4 * k1 * k2)) / 2) return b;
    return std::min(b, k1 * t / std::sqrt(f) * (1 - k2 / x));
}

// LRFD's column formula with Q.
double fcr(double Q, double lc) { return Q * std::pow(0.658, Q * lc * lc) * FY; }

// A web h 150 x tw 0.8 (h/tw 187.5 above 970/sqrt(Fy) = 161.7) with a
// compression flange of 80 cm2: Rpg = 1 - 0.0005 (h tw / Af) (h/tw - 161.7)
// = 0.98063; Fcr from the lateral buckling (lp 300, lr 756 over sqrt(Fy),
// 286000 Cb / l^2 ksi beyond) and the flange (65, 150 over sqrt(Fy), 11200 /
// l^2 ksi), the smaller; Lb 0 gives fy without either.
TEST_F(Lrfd86Esbeltas, VigaArmadaEnSusFormulas)
{
    const double h = 150, tw = 0.8, Af = 80, S = 1000;
    const double Rpg = 1 - 0.0005 * (h * tw / Af) * (h / tw - 970 / RF);
    EXPECT_NEAR(Rpg, 0.98063, 0.00001);
    struct Caso {
        double lf, Lb, rT, Cb, Fcr;
    };
    const double lp = 300 / RF, lr = 756 / RF, lpf = 65 / RF, lrf = 150 / RF;
    const Caso casos[] = {
        {10, 0, 10, 1, FY},                                                       // Lb 0
        {10, 400, 10, 1, FY},                                                     // l 40 below lp
        {10, 880, 10, 1, FY * (1 - 0.5 * (88 - lp) / (lr - lp))},                 // inelastic
        {10, 880, 10, 1.2, std::min(FY, 1.2 * FY * (1 - 0.5 * (88 - lp) / (lr - lp)))},
        {10, 1500, 10, 1, 286000 / KSI / (150.0 * 150.0)},                        // elastic
        {20, 0, 10, 1, FY},                                                       // flange not asked without Lb
        {20, 400, 10, 1, FY * (1 - 0.5 * (20 - lpf) / (lrf - lpf))},              // the flange governs
        {30, 400, 10, 1, 11200 / KSI / 900.0},
    };
    for (const Caso &c : casos) {
        EXPECT_NEAR(lrfd86_flexion_viga_armada(h / tw, h, tw, Af, c.lf, c.Lb, c.rT, FY, S, 1.2 * S, c.Cb),
                    Rpg * std::min(FY * 1.2 * S, c.Fcr * S), 1e-6 * FY * S)
            << c.lf << " " << c.Lb << " " << c.Cb;
    }
    // the tensioned fibre's modulus governs where it is the smaller
    EXPECT_NEAR(lrfd86_flexion_viga_armada(h / tw, h, tw, Af, 10, 0, 10, FY, S, 0.9 * S, 1), Rpg * FY * 0.9 * S,
                1e-6 * FY * S);
    // a web of 970/sqrt(Fy) exactly: Rpg 1
    EXPECT_NEAR(lrfd86_flexion_viga_armada(970 / RF, 970 / RF * tw, tw, Af, 10, 0, 10, FY, S, S, 1), FY * S,
                1e-6 * FY * S);
    // a web far heavier than its flange: Rpg below 0, no strength
    EXPECT_EQ(lrfd86_flexion_viga_armada(330, 264, 0.8, 15, 3.3, 0, 3, FY, S, S, 1), 0.0);
}

// The shear of a slender web h/tw 200, h 150, Aw 120: k = 5 + 5 / (a/h)^2
// with stiffeners at a = h (within (260 / (h/tw))^2 and 3), 5 without;
// beyond 234 sqrt(k / Fy) Cv = 44000 k / ((h/tw)^2 Fy); with the stiffeners
// the tension field 0.6 fy Aw (Cv + (1 - Cv) / (1.15 sqrt(1 + (a/h)^2))).
// The flexure-shear interaction (Mu/Mn + 0.625 Vu/Vn) / (0.9 1.375) between
// Vu/Mu = 0.6 Vn/Mn and Vn/(0.75 Mn), 0 outside.
TEST_F(Lrfd86Esbeltas, CortanteDeVigaArmadaYSuInteraccionConLaFlexion)
{
    const double lam = 200, h = 150, Aw = 120;
    const double Cv10 = 44000 * 10 / (lam * lam * 36), Cv5 = 44000 * 5 / (lam * lam * 36);
    EXPECT_NEAR(lrfd86_cortante_viga_armada(lam, h, CIERTO, 150, FY, Aw),
                0.6 * FY * Aw * (Cv10 + (1 - Cv10) / (1.15 * std::sqrt(2.0))), 1e-6 * FY * Aw);
    EXPECT_NEAR(lrfd86_cortante_viga_armada(lam, h, FALSO, 0, FY, Aw), 0.6 * FY * Aw * Cv5, 1e-6 * FY * Aw);
    // a stout web: the full 0.6 fy Aw
    EXPECT_NEAR(lrfd86_cortante_viga_armada(60, h, FALSO, 0, FY, Aw), 0.6 * FY * Aw, 1e-9);
    const double Vn = 1000, Mn = 10000, Mu = 5000;
    const double Vu = 0.6 * Vn / Mn * Mu;
    EXPECT_NEAR(lrfd86_interaccion_flexion_cortante(2, 1, 0, Vn, Mn, 0, 0, Vu, Mu, 0),
                (Mu / Mn + 0.625 * Vu / Vn) / (0.9 * 1.375), 1e-12);
    EXPECT_EQ(lrfd86_interaccion_flexion_cortante(2, 1, 0, Vn, Mn, 0, 0, 0.999 * Vu, Mu, 0), 0.0);
    EXPECT_EQ(lrfd86_interaccion_flexion_cortante(2, 1, 0, Vn, Mn, 0, 0, 1.01 * Vn / (0.75 * Mn) * Mu, Mu, 0), 0.0);
    // a member stronger about z takes Mz with Vy
    EXPECT_NEAR(lrfd86_interaccion_flexion_cortante(1, 2, Vn, 0, 0, Mn, Vu, 0, 0, -Mu),
                (Mu / Mn + 0.625 * Vu / Vn) / (0.9 * 1.375), 1e-12);
}

// A welded I 154 deep, flanges 40 x 2, web 150 x 0.8 (h/tw 187.5), 10 cm
// long and braced: in bending the plate girder's Rpg fy S (Lb 0: Fcr = fy)
// below Mp; in compression Pn = A Fcr(Qa), Qa = Aef / A of the web's
// effective depth at N / Aef; a combination in tension after it keeps the
// gross strengths; and a later bending combination keeps the gross
// section (a reduction never carries over).
TEST_F(Lrfd86Esbeltas, VigaArmadaReducidaEnCadaCombinacion)
{
    const double d = 154, b = 40, tf = 2, tw = 0.8, h = 150;
    const double A = 2 * b * tf + h * tw, Iy = b * d * d * d / 12 - (b - tw) * h * h * h / 12, S = Iy / (d / 2);
    const double Iz = 2 * tf * b * b * b / 12 + h * tw * tw * tw / 12;
    const double Rpg = 1 - 0.0005 * (h * tw / (b * tf)) * (h / tw - 970 / RF), Mn = Rpg * FY * S;
    ASSERT_LT(Mn, (b * tf * (d - tf) + tw * h * h / 4) * FY);
    // the web's effective depth under N, by hand
    const double N = 300000;
    double Aef = A;
    for (int i = 0; i < 200; i++) Aef = A - (h - ancho(h, tw, -N / Aef, 57.2)) * tw;
    ASSERT_LT(Aef, A - 5);
    const double lc = 10 / std::sqrt(Iz / A) / PI * std::sqrt(FY / E), Pn = A * fcr(Aef / A, lc);
    const double My = 0.6 * 0.9 * Mn;
    Fuerzas f{{{-N / 1000, 0, 0, 0, 0, 0}, {N / 1000, 0, 0, 0, 0, 0}, {0, 0, 0, 0, My / 1e5, 0}}};
    const compmet_contexto_t c = contexto(f, 10, 0);
    Resultado x;
    x.r = compmet_comprueba_doble_te_armada(d, b, tw, tf, NULL, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 0);
    EXPECT_NEAR(x.razon, N / (0.85 * Pn), 2e-4);
    EXPECT_EQ(x.pesima, 0);
    // each combination alone
    for (size_t k = 1; k < 3; k++) {
        Fuerzas g{{f.c[k]}};
        const compmet_contexto_t cg = contexto(g, 10, 0);
        compmet_comprueba_doble_te_armada(d, b, tw, tf, NULL, &cg, &x.razon, &x.error, &x.pesima);
        EXPECT_NEAR(x.razon, k == 1 ? N / (0.9 * A * FY) : 0.6, 1e-9) << k;
    }
    // the bending combination after the compressed one, larger: its own
    Fuerzas h2{{f.c[0], {0, 0, 0, 0, 1.6 * My / 1e5, 0}}};
    const compmet_contexto_t c2 = contexto(h2, 10, 0);
    compmet_comprueba_doble_te_armada(d, b, tw, tf, NULL, &c2, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, 0.96, 1e-9);
    EXPECT_EQ(x.pesima, 1);
}

// A plate girder whose web (264 x 0.8, h/tw 330, stiffeners at 1.5 m) is
// far heavier than its compression flange (10 x 1.5): Rpg comes below 0,
// the bending strength to 0: refused with error 34, never a pass.
TEST_F(Lrfd86Esbeltas, AlmaMuchoMasPesadaQueElAlaSeRechaza)
{
    const double d = 267, b = 10, tf = 1.5, tw = 0.8, rig = 1.5;
    EXPECT_LT(1 - 0.0005 * (264 * tw / (b * tf)) * (330 - 970 / RF), 0.0);
    Fuerzas f{{{0, 0, 0, 0, 1.0, 0}}};
    const compmet_contexto_t c = contexto(f, 10, 0);
    Resultado x;
    x.r = compmet_comprueba_doble_te_armada(d, b, tw, tf, &rig, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.r, 0);
    EXPECT_EQ(x.error, 34);
}

// A welded box 60 x 60 of walls 0.6 (b/t 100 and 98 above 238 /
// sqrt(Fy - 16.5) = 53.9) under N: each wall to its effective width at N /
// Aef (webs H - 2 th deep, plates the whole width B, the rule with 64.9),
// Pn = A Fcr(Qa) with Qa = Aef / A; it gets a verdict, no "not available".
TEST_F(Lrfd86Esbeltas, CajonDeParedesEsbeltasPorSuAreaEficaz)
{
    const double H = 60, B = 60, t = 0.6, hp = H - 2 * t;
    const double A = 2 * B * t + 2 * hp * t;
    const double Iy = B * H * H * H / 12 - (B - 2 * t) * hp * hp * hp / 12;
    const double N = 200000;
    double Aef = A;
    for (int i = 0; i < 400; i++) {
        const double s = -N / Aef;
        Aef = A - 2 * (B - ancho(B, t, s, 64.9)) * t - 2 * (hp - ancho(hp, t, s, 64.9)) * t;
    }
    ASSERT_LT(Aef, 0.9 * A);
    const double lc = 300 / std::sqrt(Iy / A) / PI * std::sqrt(FY / E), Pn = A * fcr(Aef / A, lc);
    Fuerzas f{{{-N / 1000, 0, 0, 0, 0, 0}}};
    const compmet_contexto_t c = contexto(f, 300, 0);
    Resultado x;
    x.r = compmet_comprueba_cajon(H, t, B, t, NULL, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 0);
    EXPECT_NEAR(x.razon, N / (0.85 * Pn), 2e-3 * N / (0.85 * Pn));
}

}  // namespace
