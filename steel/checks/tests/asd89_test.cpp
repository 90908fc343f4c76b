// The allowable-stress check of AISC ASD 1989 against the code's formulas
// worked by hand in each test (ksi formulas, Fy = 0.01422 fy): Fa, the
// flange and lateral-buckling allowables, shear, the web checks, the
// interaction H1-1 / H1-2 / H1-3 with the one-third increase, and the
// refusals; the same member under codes 3 and 6.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "asd89.h"
#include "compmet.h"
#include "datmater.h"
#include "modmetal.h"
#include "prueba_informes.h"
#include "prueba_acero.h"
#include "veassert.h"

namespace {

using namespace prueba_acero;

const double E = 2100000.0, G = 2100000.0 / 2.6, FY = 2530.0, PI = 3.14159265358979;
const double FYK = FY * 0.01422;   // ksi

// E2-1 by hand
double fa_mano(double lambda, double Q = 1.0)
{
    const double Cc = std::sqrt(2 * PI * PI * E / (Q * FY));
    if (lambda > Cc) return 12 * PI * PI * E / (23 * lambda * lambda);
    const double c = lambda / Cc;
    return Q * FY * (1 - c * c / 2) / (5.0 / 3 + 3 * c / 8 - c * c * c / 8);
}
double euler_mano(double lambda) { return 12 * PI * PI * E / (23 * lambda * lambda); }

class Asd89 : public PruebaArranque {
protected:
    int32_t norma = DatMater.normaAceroLam;
    void SetUp() override
    {
        PruebaArranque::SetUp();
        DatMater.normaAceroLam = 3;
    }
    void TearDown() override
    {
        DatMater.normaAceroLam = norma;
        PruebaCajas::TearDown();
    }
    // fy 2530, buckling lengths L (cm), lateral lengths Llat, Cm, Cb
    static compmet_contexto_t contexto(const Fuerzas &f, double L, double Llat, double Cm = 0.85, double Cb = 1.0)
    {
        return compmet_contexto_t{FY, E, G, 200.0, L, L, Cm, Cm, Llat, Llat, Cb, Cb, (uint16_t)f.c.size(), &f,
                                  fuerzas};
    }
    // HEB 300 rolled
    static Resultado heb300(const Fuerzas &f, double Cm = 0.85, double Cb = 1.0)
    {
        const compmet_contexto_t c = contexto(f, 400, 400, Cm, Cb);
        Resultado x;
        x.r = compmet_comprueba_doble_te_laminada(30, 30, 1.1, 1.9, 149.1, 25170, 8563, 185, 1688000, &c, &x.razon,
                                                  &x.error, &x.pesima);
        return x;
    }
    static seccion_laminada_t doble_te(int laminado, double h, double b, double tw, double tf)
    {
        seccion_laminada_t s{};
        s.doble_te.laminado = laminado;
        s.doble_te.calma = h - 2 * tf;
        s.doble_te.cala = b;
        s.doble_te.ealma = tw;
        s.doble_te.eala = tf;
        s.doble_te.delgadez_alma = (h - 2 * tf) / tw;
        s.doble_te.zg = h / 2;
        return s;
    }
};

TEST_F(Asd89, HebLaminadoConAxilYFlexionEsviada)
{
    const double A = 149.1, Iy = 25170, Iz = 8563;
    const double lz = 400 / std::sqrt(Iz / A), ly = 400 / std::sqrt(Iy / A);
    const double Fa = fa_mano(lz);
    // L 400 > Lc = 76 bf / sqrt(Fy) = 380.1: F1-8 and F1-6 both give 0.60 fy
    EXPECT_NEAR(76 * 30 / std::sqrt(FYK), 380.1, 0.05);
    const double Fby = 0.6 * FY, Fbz = 0.75 * FY, Fey = euler_mano(ly), Fez = euler_mano(lz);
    EXPECT_NEAR(lz, 52.78, 0.005);
    EXPECT_NEAR(Fa, 1277.2, 0.1);
    EXPECT_NEAR(Fey, 11409, 1.0);
    EXPECT_NEAR(Fez, 3881.5, 0.5);

    seccion_laminada_t s = doble_te(1, 30, 30, 1.1, 1.9);
    asd89_datos_seccion_t d;
    ASSERT_EQ(asd89_prepara_seccion(FY, E, lz, SECLAM_DOBLE_TE, A, Iy, Iz, 185, 400, 400, &s, 0.85, 0.85, 1, 1, NULL,
                                    1.5 * 30 * 1.9, 26.2 * 1.1, &d),
              0);
    EXPECT_NEAR(d.Fa, Fa, 1e-3);   // the code's rounded constants
    EXPECT_NEAR(d.Fbypos, Fby, 1e-6);
    EXPECT_NEAR(d.Fbyneg, Fby, 1e-6);
    EXPECT_NEAR(d.Fbzpos, Fbz, 1e-6);
    EXPECT_NEAR(d.Fvz, 0.4 * FY, 1e-6);

    // N = -80 t, My = 10 t m, Mz = 2 t m: the worst flange tip carries both
    // bending stresses in compression
    const double fa = 80000 / A, fby = 1e6 * 15 / Iy, fbz = 2e5 * 15 / Iz;
    EXPECT_NEAR(fby, 595.9, 0.05);
    EXPECT_NEAR(fbz, 350.3, 0.05);
    const double h11 = fa / Fa + 0.85 * fby / ((1 - fa / Fey) * Fby) + 0.85 * fbz / ((1 - fa / Fez) * Fbz);
    const double h12 = fa / (0.6 * FY) + fby / Fby + fbz / Fbz;
    EXPECT_NEAR(h12, 0.931, 0.0005);
    EXPECT_NEAR(h11, 0.952, 0.0005);
    Fuerzas f{{{-80, 0, 0, 0, 10, 2}}};
    Resultado x = heb300(f);
    EXPECT_NEAR(x.razon, std::max(h11, h12), 1e-7);
    EXPECT_EQ(x.r, 1);
    EXPECT_EQ(x.error, 0);

    // a wind combination: F'e one third higher, the ratio times 0.75
    const double h11i = 0.75 * (fa / Fa + 0.85 * fby / ((1 - fa / (1.33333 * Fey)) * Fby) +
                                0.85 * fbz / ((1 - fa / (1.33333 * Fez)) * Fbz));
    EXPECT_NEAR(h11i, 0.706, 0.0005);
    Fuerzas g{{{-80, 0, 0, 0, 10, 2, 1}}};
    x = heb300(g);
    EXPECT_NEAR(x.razon, std::max(h11i, 0.75 * h12), 1e-7);

    // N = -100 t, My = 15, Mz = 3: fails, with no error
    const double fa2 = 100000 / A, fby2 = 1.5e6 * 15 / Iy, fbz2 = 3e5 * 15 / Iz;
    const double h11b = fa2 / Fa + 0.85 * fby2 / ((1 - fa2 / Fey) * Fby) + 0.85 * fbz2 / ((1 - fa2 / Fez) * Fbz);
    EXPECT_NEAR(h11b, 1.342, 0.0005);
    Fuerzas h{{{-80, 0, 0, 0, 10, 2}, {-100, 0, 0, 0, 15, 3}}};
    x = heb300(h);
    EXPECT_NEAR(x.razon, h11b, 1e-7);
    EXPECT_EQ(x.pesima, 1);
    EXPECT_EQ(x.r, 0);
    EXPECT_EQ(x.error, 0);

    // codes 3 and 6 give the same answer
    DatMater.normaAceroLam = 6;
    Resultado y = heb300(h);
    EXPECT_EQ(y.razon, x.razon);
    EXPECT_EQ(y.pesima, x.pesima);
    EXPECT_EQ(y.r, x.r);
}

TEST_F(Asd89, VuelcoLateralConElRadioGeometricoDelAlaComprimida)
{
    // IPE 300, bottom flange braced at 6 m, top at 12 m, Cb 1
    const double h = 30, b = 15, tw = 0.71, tf = 1.07, hw = h - 2 * tf, Af = b * tf;
    // rT of the flange with a sixth of the web
    const double rT = std::sqrt((tf * b * b * b / 12 + hw / 6 * tw * tw * tw / 12) / (Af + hw / 6 * tw));
    EXPECT_NEAR(rT, 3.945, 0.0005);
    EXPECT_NEAR(asd89_radio_giro_ala(b, tf, hw, tw), rT, 1e-12);
    // F1-8 governs over F1-7 at both lengths
    auto f18 = [&](double L) { return 12000 * Af / (h * L) / 0.01422; };
    auto f17 = [&](double L) { return 170000 / ((L / rT) * (L / rT)) / 0.01422; };
    EXPECT_NEAR(f18(600), 752.5, 0.05);
    EXPECT_NEAR(f17(600), 516.8, 0.05);
    seccion_laminada_t s = doble_te(1, h, b, tw, tf);
    asd89_datos_seccion_t d;
    ASSERT_EQ(asd89_prepara_seccion(FY, E, 50, SECLAM_DOBLE_TE, 53.8, 8356, 603.8, 20.1, 1200, 600, &s, 1, 1, 1, 1,
                                    NULL, 1.5 * b * tf, hw * tw, &d),
              0);
    // My < 0 compresses the bottom flange: its own 6 m, not rT' nor the top's
    EXPECT_NEAR(d.Fbyneg, std::max(f18(600), f17(600)), 1e-6);
    EXPECT_NEAR(d.Fbypos, std::max(f18(1200), f17(1200)), 1e-6);
    EXPECT_NEAR(d.Fbypos, 376.2, 0.05);
}

TEST_F(Asd89, AlmaNoCompactaBajoCompresionPierdeEl066)
{
    // welded I 600 x 300 x 8 x 20: d/tw 75; fa/Fy 0.2 asks 257/sqrt(Fy) = 42.8
    EXPECT_NEAR(asd89_limite_alma_compacta(0.2 * FY, FY), 257 / std::sqrt(FYK), 1e-9);
    EXPECT_NEAR(asd89_limite_alma_compacta(0.0, FY), 640 / std::sqrt(FYK), 1e-9);
    EXPECT_NEAR(asd89_limite_alma_compacta(0.16 * FY, FY), 640 / std::sqrt(FYK) * (1 - 3.74 * 0.16), 1e-9);
    const double h = 60, b = 30, tw = 0.8, tf = 2, hw = h - 2 * tf;
    const double A = 2 * b * tf + hw * tw, Iy = (b * h * h * h - (b - tw) * hw * hw * hw) / 12;
    const double Iz = 2 * tf * b * b * b / 12 + hw * tw * tw * tw / 12;
    const double My = 4e6, fb = My * (h / 2) / Iy;
    // bending alone: a compact web, 0.66 fy
    Fuerzas f{{{0, 0, 0, 0, 40, 0}}};
    compmet_contexto_t c = contexto(f, 100, 0);
    Resultado x;
    x.r = compmet_comprueba_doble_te_armada(h, b, tw, tf, NULL, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, fb / (0.66 * FY), 1e-9);
    // fa = 0.2 fy: 0.60 fy in H1-1 and H1-2
    const double fa = 0.2 * FY, N = -fa * A / 1000;
    const double lz = 100 / std::sqrt(Iz / A), ly = 100 / std::sqrt(Iy / A);
    auto ratio = [&](double Fb) {
        const double h11 = fa / fa_mano(lz) + 0.85 * fb / ((1 - fa / euler_mano(ly)) * Fb);
        return std::max(h11, fa / (0.6 * FY) + fb / Fb);
    };
    Fuerzas g{{{N, 0, 0, 0, 40, 0}}};
    c = contexto(g, 100, 0);
    x.r = compmet_comprueba_doble_te_armada(h, b, tw, tf, NULL, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, ratio(0.6 * FY), 1e-9);
    EXPECT_GT(x.razon, ratio(0.66 * FY) + 0.02);
    EXPECT_EQ(x.error, 0);
}

TEST_F(Asd89, CanalA060FyEnAmbosEjesYSuAlaEntera)
{
    // UPN 200 rolled: 0.60 fy about both axes, 1518 kp/cm2 (not 0.66 and
    // 0.75 fy); the flange b/tf 6.5 is fully effective
    seccion_laminada_t s{};
    s.canal.laminado = 1;
    s.canal.calma = 20 - 2 * 1.15;
    s.canal.cala = 7.5;
    s.canal.ealma = 0.85;
    s.canal.eala = 1.15;
    s.canal.yg = 7.5 - 2.01;
    asd89_datos_seccion_t d;
    ASSERT_EQ(asd89_prepara_seccion(FY, E, 50, SECLAM_CANAL, 32.2, 1910, 148, 11.9, 0, 0, &s, 1, 1, 1, 1, NULL,
                                    1.5 * 7.5 * 1.15, 17.7 * 0.85, &d),
              0);
    for (double Fb : {d.Fbypos, d.Fbyneg, d.Fbzpos, d.Fbzneg}) EXPECT_NEAR(Fb, 1518.0, 1e-9);
    EXPECT_EQ(d.Qs, 1.0);
    // welded CS 300 x 150 x 8 x 8: Qs of b/tf = 18.75, 0.9455 (b/(2 tf) 9.4
    // would give 1); so slender a flange on a welded channel wider than a
    // quarter of the depth is refused with 20
    s.canal.laminado = 0;
    s.canal.calma = 28.4;
    s.canal.cala = 15;
    s.canal.ealma = 0.8;
    s.canal.eala = 0.8;
    s.canal.yg = 10;
    EXPECT_EQ(asd89_prepara_seccion(FY, E, 50, SECLAM_CANAL, 46.7, 6800, 1000, 1, 0, 0, &s, 1, 1, 1, 1, NULL, 18,
                                    22.7, &d),
              20);
    EXPECT_NEAR(d.Qs, 1.293 - 0.00309 * 18.75 * std::sqrt(FYK), 1e-12);
    EXPECT_NEAR(d.Qs, 0.9455, 0.00005);

    // the catalogue's UPN 200 under N = -10 t, My = 2 t m, 3 m: E2-2 (lambda
    // above Cc) and H1-1 with 0.60 fy
    const double A = 32.2, Iy = 1910, Iz = 148;
    const double lz = 300 / std::sqrt(Iz / A), ly = 300 / std::sqrt(Iy / A), fa = 10000 / A, fb = 2e5 * 10 / Iy;
    const double h11 = fa / fa_mano(lz) + 0.85 * fb / ((1 - fa / euler_mano(ly)) * 0.6 * FY);
    const double h12 = fa / (0.6 * FY) + fb / (0.6 * FY);
    Fuerzas f{{{-10, 0, 0, 0, 2, 0}}};
    const compmet_contexto_t c = contexto(f, 300, 0);
    Resultado x;
    x.r = compmet_comprueba_canal_laminada(20, 7.5, 0.85, 1.15, A, Iy, Iz, 11.9, 9070, 2.01, &c, &x.razon, &x.error,
                                           &x.pesima);
    EXPECT_NEAR(x.razon, std::max(h11, h12), 1e-6);
    EXPECT_EQ(x.error, 0);
}

TEST_F(Asd89, CampoDeTraccionLimitaLaTraccionEnElPlanoDelAlma)
{
    asd89_datos_seccion_t d{};
    d.campo_traccion = 1;
    d.Fbypos = d.Fbyneg = 0.58 * FY;
    d.Fbzpos = d.Fbzneg = 0.75 * FY;
    d.Fvz = 700;
    d.Fvy = 1000;
    const double Avz = 100, Avy = 80;
    double yc, yt, zc, zt;
    // fv = Fv: (0.825 - 0.375) fy = 0.45 fy on My's tension, Mz's untouched
    asd89_flexion_combinacion(&d, FY, 2e5, 1e4, 0, 1e6, 1e5, 0, 700 * Avz, Avy, Avz, &yc, &yt, &zc, &zt);
    EXPECT_NEAR(yt, 0.45 * FY, 1e-9);
    EXPECT_NEAR(yc, 0.58 * FY, 1e-9);
    EXPECT_NEAR(zt, 0.75 * FY, 1e-9);
    // no shear: capped at 0.60 fy
    asd89_flexion_combinacion(&d, FY, 2e5, 1e4, 0, 1e6, 1e5, 0, 0, Avy, Avz, &yc, &yt, &zc, &zt);
    EXPECT_NEAR(yt, 0.6 * FY, 1e-9);
    // 0.8 of the shear allowable: (0.825 - 0.3) fy
    asd89_flexion_combinacion(&d, FY, 2e5, 1e4, 0, 1e6, 1e5, 0, 0.8 * 700 * Avz, Avy, Avz, &yc, &yt, &zc, &zt);
    EXPECT_NEAR(yt, (0.825 - 0.375 * 0.8) * FY, 1e-9);
    // a web lying along y (Iy < Iz): the z allowable against Vy
    asd89_flexion_combinacion(&d, FY, 1e4, 2e5, 0, 1e6, 1e5, 1000 * Avy, 0, Avy, Avz, &yc, &yt, &zc, &zt);
    EXPECT_NEAR(zt, 0.45 * FY, 1e-9);
    EXPECT_NEAR(yt, 0.6 * FY, 1e-9);
}

TEST_F(Asd89, FactoresDeReduccionYAdmisiblesEnSusLimites)
{
    const double r = std::sqrt(FYK);
    struct Caso {
        double (*f)(double, double);
        double bajo, alto;
        double (*mano)(double, double);   // (b/t, sqrt(Fy))
    };
    const Caso casos[] = {
        {[](double l, double fy) { return asd89_factor_ala(l, fy, 1.0); }, 95, 195,
         [](double l, double s) { return l > 195 / s ? 26200 / (l * l * s * s) : 1.293 - 0.00309 * l * s; }},
        {asd89_factor_angular, 76, 155,
         [](double l, double s) { return l > 155 / s ? 15500 / (s * s * l * l) : 1.34 - 0.00447 * l * s; }},
        {asd89_factor_alma_te, 127, 176,
         [](double l, double s) { return l > 176 / s ? 20000 / (s * s * l * l) : 1.908 - 0.00715 * l * s; }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.bajo);
        EXPECT_EQ(c.f(c.bajo / r, FY), 1.0);
        for (double l : {c.bajo / r + 0.01, (c.bajo + c.alto) / 2 / r, c.alto / r, c.alto / r + 0.01, 2 * c.alto / r})
            EXPECT_NEAR(c.f(l, FY), c.mano(l, r), 1e-12) << l;
    }
    // welded flanges: kc = 4.05 / (h/tw)^0.46 above 70
    EXPECT_EQ(asd89_kc(70), 1.0);
    const double kc = 4.05 / std::pow(100.0, 0.46);
    EXPECT_NEAR(asd89_kc(100), kc, 1e-12);
    const double l = 15;
    EXPECT_NEAR(asd89_factor_ala(l, FY, kc), 1.293 - 0.00309 * l * std::sqrt(FYK / kc), 1e-12);
    // b/(2 tf) 10.8 compact at 2530 (65/sqrt(Fy) = 10.84)
    EXPECT_EQ(asd89_flexion_mayor(10.8, FY, 1), 0.66 * FY);
    EXPECT_EQ(asd89_flexion_menor(10.8, FY, 1), 0.75 * FY);
    EXPECT_NEAR(asd89_flexion_mayor(12, FY, 1), FY * (0.79 - 0.002 * 12 * r), 1e-9);
    EXPECT_NEAR(asd89_flexion_menor(12, FY, 1), FY * (1.075 - 0.005 * 12 * r), 1e-9);
    // shear: 0.4 fy up to 380/sqrt(Fy); past it Cv = 190/lambda sqrt(kv/Fy)
    EXPECT_EQ(asd89_cortante_admisible(380 / r, 50, 0, FY), 0.4 * FY);
    const double Cv70 = 190 / 70.0 * std::sqrt(5.34 / FYK), Cv100 = 45000 * 5.34 / (FYK * 100 * 100);
    ASSERT_GT(45000 * 5.34 / (FYK * 70 * 70), 0.8);
    ASSERT_LT(Cv100, 0.8);
    EXPECT_NEAR(asd89_cortante_admisible(70, 50, 0, FY), FY * Cv70 / 2.89, 1e-9);
    EXPECT_NEAR(asd89_cortante_admisible(100, 50, 0, FY), FY * Cv100 / 2.89, 1e-9);
    // stiffeners at a = h/2: kv = 5.34/0.25 + 4; tension field G3-1
    const double kv = 5.34 / 0.25 + 4, lw2 = 200, Cv2 = 45000 * kv / (FYK * lw2 * lw2);
    EXPECT_NEAR(asd89_cortante_admisible(lw2, 100, 50, FY), FY * Cv2 / 2.89, 1e-9);
    EXPECT_NEAR(asd89_cortante_campo_traccion(lw2, 100, 50, FY),
                std::min(0.4 * FY, FY / 2.89 * (Cv2 + (1 - Cv2) / (1.15 * std::sqrt(1.25)))), 1e-9);
    EXPECT_EQ(asd89_separacion_maxima(130, 100), 300.0);
    EXPECT_NEAR(asd89_separacion_maxima(200, 100), 100 * 1.69, 1e-9);
    // plate girder: 1 - 0.0005 Aw/Af (h/tw - 760/sqrt(Fb)), kept in [0.0001, 1]
    const double Fb = 0.6 * FY;
    EXPECT_NEAR(asd89_reduccion_viga_armada(200, 1, 60, Fb, FY),
                1 - 0.0005 * 200 / 60.0 * (200 - 760 / std::sqrt(Fb * 0.01422)), 1e-12);
    EXPECT_EQ(asd89_reduccion_viga_armada(20000, 0.01, 0.1, Fb, FY), 0.0001);
}

TEST_F(Asd89, InteraccionEnElPunto)
{
    const double Fa = 1200, Fb = 1500;
    // |fa/Fa| exactly 0.15: H1-3, no amplification
    EXPECT_NEAR(asd89_interaccion_punto(-180, Fa, -300, 0, Fb, Fb, Fb, Fb, 1, FY, 1, 1, 2000, 2000),
                0.15 + 300 / Fb, 1e-12);
    // just above: H1-1 with Cm/(1 - fa/F'e)
    const double fa = 0.16 * Fa;
    EXPECT_NEAR(asd89_interaccion_punto(-fa, Fa, -300, 0, Fb, Fb, Fb, Fb, 1, FY, 1, 1, 2000, 2000),
                0.16 + 300 / Fb / (1 - fa / 2000), 1e-12);
    // a point in bending tension keeps its stress unamplified
    EXPECT_NEAR(asd89_interaccion_punto(-fa, Fa, 300, 0, Fb, Fb, Fb, Fb, 1, FY, 1, 1, 2000, 2000),
                std::max(300 / Fb, std::fabs(-0.16 + 300 / Fb)), 1e-12);
    // tension: H1-3 with the given allowable
    EXPECT_NEAR(asd89_interaccion_punto(600, 0.6 * FY, 300, 0, Fb, Fb, Fb, Fb, 1, FY, 1, 1, 0, 0),
                600 / (0.6 * FY) + 300 / Fb, 1e-12);
}

TEST_F(Asd89, MiembrosMacizosYTubos)
{
    // solid round D 10: Fb 0.75 fy; My alone at 1.2 of it, in a wind
    // combination 0.9 and passes; in tension 0.6 fy
    const double D = 10, A = PI * D * D / 4, I = PI * D * D * D * D / 64;
    const double My = 1.2 * 0.75 * FY * I / (D / 2);
    Fuerzas f{{{0, 0, 0, 0, My / 1e5, 0, 1}, {0.5 * 0.6 * FY * A / 1000, 0, 0, 0, 0, 0}}};
    compmet_contexto_t c = contexto(f, 100, 0);
    Resultado x;
    x.r = compmet_comprueba_redondo(D, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, 0.9, 1e-9);
    EXPECT_EQ(x.r, 1);
    EXPECT_EQ(x.pesima, 0);
    // no combinations: passes with ratio 0
    Fuerzas g{};
    c = contexto(g, 100, 0);
    x.r = compmet_comprueba_redondo(D, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.r, 1);
    EXPECT_EQ(x.razon, 0.0);
    // tube D/t exactly 3300/Fy is compact; a thinner one gets 0.60 fy and
    // Fa below 46554.15/(D/t) + 0.4 fy
    seccion_laminada_t s{};
    const double Dt = 3300 / FYK;
    s.tubo.r_ext = Dt / 2;
    s.tubo.esp = 1;
    asd89_datos_seccion_t d;
    ASSERT_EQ(asd89_prepara_seccion(FY, E, 10, SECLAM_TUBO, 100, 1e5, 1e5, 2e5, 0, 0, &s, 1, 1, 1, 1, NULL, 50, 50, &d),
              0);
    EXPECT_EQ(d.Fbypos, 0.66 * FY);
    s.tubo.r_ext = Dt * 0.75;
    ASSERT_EQ(asd89_prepara_seccion(FY, E, 10, SECLAM_TUBO, 100, 1e5, 1e5, 2e5, 0, 0, &s, 1, 1, 1, 1, NULL, 50, 50, &d),
              0);
    EXPECT_EQ(d.Fbypos, 0.6 * FY);
    EXPECT_NEAR(d.Fa, std::min(fa_mano(10), 46554.15 / (Dt * 1.5) + 0.4 * FY), 1e-9);
}

TEST_F(Asd89, CajonCompactoHastaSeisVecesMasAlto)
{
    // webs hw = 6 b' exactly, walls 2 cm (hw/tw 30 below 190/sqrt(Fy)):
    // 0.66 fy, no lateral reduction
    seccion_laminada_t s{};
    s.cajon.medio_ancho = (10 + 4) / 2.0;
    s.cajon.ealah = 2;
    s.cajon.calma = 60;
    s.cajon.ealav = 2;
    asd89_datos_seccion_t d;
    ASSERT_EQ(asd89_prepara_seccion(FY, E, 10, SECLAM_CAJON, 140, 5e4, 3e3, 1e4, 1000, 1000, &s, 1, 1, 1, 1, NULL,
                                    20, 120, &d),
              0);
    EXPECT_EQ(d.Fbypos, 0.66 * FY);
    EXPECT_EQ(d.Fbzneg, 0.66 * FY);
    EXPECT_EQ(d.alma_compacta_y, 32.0);
    // one more cm: 0.60 fy and the box rule of lateral buckling
    s.cajon.calma = 61;
    ASSERT_EQ(asd89_prepara_seccion(FY, E, 10, SECLAM_CAJON, 140, 5e4, 3e3, 1e4, 0, 0, &s, 1, 1, 1, 1, NULL, 20, 120,
                                    &d),
              0);
    EXPECT_EQ(d.Fbypos, 0.6 * FY);
    // wrong orientation: 37
    EXPECT_EQ(asd89_prepara_seccion(FY, E, 10, SECLAM_CAJON, 140, 3e3, 5e4, 1e4, 0, 0, &s, 1, 1, 1, 1, NULL, 20, 120,
                                    &d),
              37);
}

TEST_F(Asd89, RechazosDeUnMiembroCadaUno)
{
    struct Caso {
        const char *que;
        int laminado;
        double h, tw, rig_m;   // depth (cm) and web of a 30 x 2 flanged I; spacing in m (0: none)
        double Iy, Iz, cm, cb;
        int error;
    };
    // hw = h - 4
    const Caso casos[] = {
        {"Iy < Iz", 1, 30, 1, 0, 100, 200, 1, 1, 17},
        {"rolled web above 760/sqrt(Fb)", 1, 204, 1, 0, 5e5, 9e3, 1, 1, 18},
        {"stiffened web above 2000/sqrt(Fy)", 0, 344, 1, 1.6, 5e5, 9e3, 1, 1, 19},
        {"spacing above amax", 0, 204, 1, 4.1, 5e5, 9e3, 1, 1, 21},
        {"spacing below hw/4", 0, 204, 1, 0.4999, 5e5, 9e3, 1, 1, 22},
        {"spacing exactly hw/4", 0, 204, 1, 0.5, 5e5, 9e3, 1, 1, 0},
        {"unstiffened web 260.01", 0, 264.01, 1, 0, 5e5, 9e3, 1, 1, 23},
        {"unstiffened web 260", 0, 264, 1, 0, 5e5, 9e3, 1, 1, 0},
        {"Cm y 0.39", 1, 30, 1, 0, 5e4, 9e3, 0.39, 1, 30},
        {"Cb 2.31", 1, 30, 1, 0, 5e4, 9e3, 1, 2.31, 32},
        {"Cm 0.4 and Cb 2.3", 1, 30, 1, 0, 5e4, 9e3, 0.4, 2.3, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        seccion_laminada_t s = doble_te(c.laminado, c.h, 30, c.tw, 2);
        asd89_datos_seccion_t d;
        const double rig = c.rig_m;
        const int e = asd89_prepara_seccion(FY, E, 10, SECLAM_DOBLE_TE, 200, c.Iy, c.Iz, 100, 0, 0, &s, c.cm, 1, c.cb,
                                            c.cb, rig > 0 ? &rig : NULL, 90, (c.h - 4) * c.tw, &d);
        // (the plate girders are checked on their effective sections)
        EXPECT_EQ(e, c.error);
    }
    // Cm of Mz: 31
    seccion_laminada_t s = doble_te(1, 30, 30, 1, 2);
    asd89_datos_seccion_t d;
    EXPECT_EQ(asd89_prepara_seccion(FY, E, 10, SECLAM_DOBLE_TE, 200, 5e4, 9e3, 100, 0, 0, &s, 1, 1.01, 1, 1, NULL, 90,
                                    26, &d),
              31);

    // through the check: preparation errors give 100 and 0 without the
    // callback; 40 and 43 name their combination; NaN gives 45
    Fuerzas f{{{-1, 0, 0, 0, 0, 0}, {-1, 0, 0, 0, 0, 0}}};
    compmet_contexto_t c = contexto(f, 400, 0, 0.39);
    Resultado x;
    x.r = compmet_comprueba_doble_te_laminada(30, 30, 1.1, 1.9, 149.1, 25170, 8563, 185, 1688000, &c, &x.razon,
                                              &x.error, &x.pesima);
    EXPECT_EQ(x.error, 30);
    EXPECT_EQ(x.razon, 100.0);
    EXPECT_EQ(f.llamadas, 0);
    // round D 4 at L 1.2 m: lambda 120, F'e = 12 pi^2 E / (23 120^2) = 751;
    // 12 t give 955
    Fuerzas g{{{1, 0, 0, 0, 0, 0}, {-12, 0, 0, 0, 0, 0}}};
    c = contexto(g, 120, 0);
    x.r = compmet_comprueba_redondo(4, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 43);
    EXPECT_EQ(x.pesima, 1);
    EXPECT_EQ(x.r, 0);
    c = contexto(g, 201, 0);
    x.r = compmet_comprueba_redondo(1, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 40);
    EXPECT_EQ(x.pesima, 1);
    Fuerzas n{{{0, 0, 0, 0, std::nan(""), 0}}};
    c = contexto(n, 100, 0);
    x.r = compmet_comprueba_redondo(10, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 45);
    EXPECT_EQ(x.razon, 100.0);
    EXPECT_EQ(x.r, 0);
}

// A welded plate girder 204 deep, flanges 30 x 2, web 200 x 1 (h/tw 200,
// unstiffened), 4 m, under 100 t: its web's effective depth at N / Aef by
// the rule 253 t / sqrt(f) (1 - 44.3 / ((b/t) sqrt(f))) (f in ksi), Qa =
// Aef / A on E2-1, fa on the gross area; in tension 0.60 fy, unreduced.
// The same web in an I with unequal flanges (30 x 2 over 20 x 2) carries
// its shear on the unstiffened web's allowable, fy Cv / 2.89 with Cv =
// 45000 kv / (Fy (h/t)^2), kv 5.34 (the first form left it unset).
TEST_F(Asd89, VigaArmadaConSuSeccionEficaz)
{
    const double hw = 200, tw = 1, b = 30, tf = 2, A = 2 * b * tf + hw * tw;
    const double Iz = 2 * tf * b * b * b / 12 + hw * tw * tw * tw / 12, lambda = 400 / std::sqrt(Iz / A);
    const double N = 100000;
    double Aef = A;
    for (int i = 0; i < 200; i++) {
        const double f = N / Aef * 0.01422, x = hw / tw * std::sqrt(f);
        const double be = x <= 195.7 ? hw : std::min(hw, 253 * tw / std::sqrt(f) * (1 - 44.3 / x));
        Aef = A - (hw - be) * tw;
    }
    ASSERT_LT(Aef, A - 50);
    Fuerzas f{{{-N / 1000, 0, 0, 0, 0, 0}}};
    compmet_contexto_t c = contexto(f, 400, 0);
    Resultado x;
    x.r = compmet_comprueba_doble_te_armada(hw + 2 * tf, b, tw, tf, NULL, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 0);
    EXPECT_NEAR(x.razon, N / A / fa_mano(lambda, Aef / A), 1e-3 * x.razon);
    Fuerzas g{{{N / 1000, 0, 0, 0, 0, 0}}};
    c = contexto(g, 400, 0);
    x.r = compmet_comprueba_doble_te_armada(hw + 2 * tf, b, tw, tf, NULL, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 0);
    EXPECT_NEAR(x.razon, N / A / (0.6 * FY), 1e-9);
    // the unequal I under shear along its web
    const double V = 20000, Cv = 45000 * 5.34 / (FYK * 200 * 200);
    Fuerzas v{{{0, 0, V / 1000, 0, 0, 0}}};
    c = contexto(v, 400, 0);
    x.r = compmet_comprueba_doble_te_asimetrica(hw + 2 * tf, tw, b, tf, 20, tf, NULL, &c, &x.razon, &x.error,
                                                &x.pesima);
    EXPECT_EQ(x.error, 0);
    EXPECT_TRUE(std::isfinite(x.razon));
    EXPECT_NEAR(x.razon, V / (hw * tw) / (FY * Cv / 2.89), 1e-9 * x.razon);
    // its bottom flange braced every 20 m: an allowable so low that the web
    // stays within 760 / sqrt(Fb) for it, which is not reduced (nor asserted)
    seccion_laminada_t s{};
    const double zg = (b * tf * (hw + 2 * tf - tf / 2) + 20 * tf * tf / 2 + hw * tw * (tf + hw / 2)) / (60 + 40 + 200.0);
    s.doble_te_asimetrica = {b, 20, tf, tf, hw, tw, zg};
    asd89_datos_seccion_t d;
    ASSERT_EQ(asd89_prepara_seccion(FY, E, 10, SECLAM_DOBLE_TE_ASIMETRICA, 300, 2.0e6, 6000, 150, 0, 2000, &s, 1, 1, 1,
                                    1, NULL, 80, hw * tw, &d),
              0);
    EXPECT_LT(200, 760 / std::sqrt(d.Fbyneg * 0.01422));
    EXPECT_GT(d.Fbyneg, 0.0);
    EXPECT_GT(d.Fvz, 0.0);
    EXPECT_EQ(d.campo_traccion, 1);
}

TEST_F(Asd89, AngularYTeConSusFactoresDeReduccion)
{
    // L 100.10 (A 19.2, Iy = Iz 177, Imin 73.0, It 6.4, c 2.82): legs of
    // b/t 10 below 76 / sqrt(Fy), Q = 1, 0.60 fy; My = 0.1 t m bends it
    // about its principal axes (p = (y + z)/sqrt2, Ip = I + Iyz, Iq = I - Iyz,
    // Iyz 107.1 by the legs' centre lines): the most stressed of its three
    // points against 0.60 fy
    const double a = 10, t = 1, I = 177, c0 = 2.82, yg = a - c0, zg = c0;
    const double dy = a - t / 2 - yg, dz = t / 2 - zg;
    const double Iyz = t * dy * ((a - zg) * (a - zg) - dz * dz) / 2 + t * dz * (dy * dy - yg * yg) / 2;
    double mayor = 0;
    for (auto [y, z] : {std::pair{-yg, -zg}, {a - yg, -zg}, {a - yg, a - zg}}) {
        const double p = (y + z) / std::sqrt(2.0), q = (z - y) / std::sqrt(2.0);
        mayor = std::max(mayor, std::fabs(-0.1e5 / std::sqrt(2.0) * (p / (I + Iyz) + q / (I - Iyz))));
    }
    Fuerzas f{{{0, 0, 0, 0, 0.1, 0}}};
    const compmet_contexto_t c = contexto(f, 150, 0);
    Resultado x;
    x.r = compmet_comprueba_angular_laminado(a, a, t, c0, c0, 19.2, I, I, 73.0, 6.4, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_NEAR(x.razon, mayor / (0.6 * FY), 1e-9);
    EXPECT_EQ(x.error, 0);

    // Welded T, flange 40 x 1.0, stem 20 x 0.7 (s/t2 28.6 above 127 /
    // sqrt(Fy)): Qstem = 1.908 - 0.00715 (s/t2) sqrt(Fy), Qflange = 1.293 -
    // 0.00309 (b/2)/t1 sqrt(Fy) (kc 1, s/t2 below 70); My >= 0 compresses
    // the stem's tip against Qstem 0.6 fy, My < 0 the flange against Qs 0.6 fy,
    // the other fibre in tension against 0.6 fy
    const double b = 40, tf = 1.0, tw = 0.7, s_ = 20, h = tf + s_, rF = std::sqrt(FYK);
    const double Qe = 1.908 - 0.00715 * s_ / tw * rF, Qf = 1.293 - 0.00309 * (b / 2) / tf * rF, Qs = std::min(Qe, Qf);
    const double A = b * tf + s_ * tw, zt = (b * tf * tf / 2 + s_ * tw * (tf + s_ / 2)) / A;
    const double Iy = b * tf * tf * tf / 12 + b * tf * (zt - tf / 2) * (zt - tf / 2) + tw * s_ * s_ * s_ / 12 +
                      s_ * tw * (tf + s_ / 2 - zt) * (tf + s_ / 2 - zt);
    for (double My : {0.5, -0.5}) {
        Fuerzas g{{{0, 0, 0, 0, My, 0}}};
        const compmet_contexto_t cg = contexto(g, 150, 0);
        x.r = compmet_comprueba_te_armada(h, b, tw, tf, &cg, &x.razon, &x.error, &x.pesima);
        const double punta = std::fabs(My) * 1e5 * (h - zt) / Iy, ala = std::fabs(My) * 1e5 * zt / Iy;
        const double esperado = My > 0 ? std::max(punta / (Qe * 0.6 * FY), ala / (0.6 * FY))
                                       : std::max(ala / (Qs * 0.6 * FY), punta / (0.6 * FY));
        EXPECT_NEAR(x.razon, esperado, 1e-9) << My;
        EXPECT_EQ(x.error, 0);
    }
    // a slender tee whose flange is thinner than 1.25 its stem (welded): 27
    x.r = compmet_comprueba_te_armada(20.8, b, tw, 0.8, &c, &x.razon, &x.error, &x.pesima);
    EXPECT_EQ(x.error, 27);
    EXPECT_EQ(x.razon, 100.0);
}

TEST_F(Asd89, DobleTeAsimetricaConSuAlaMenorComprimida)
{
    // Welded I: top flange 30 x 2, bottom 15 x 1.5, web 56 x 1.0 (zg 37.39
    // over the bottom, Iy 75 089), laterally free over 8 m, Cb 1, My = -2 t
    // m compresses the smaller flange: F1.3 admits no F1-8 for it, so F1-7
    // alone with its geometric rT (flange and a sixth of the web): lT =
    // 800 / rT = 219.5 > sqrt(510000 / Fy), Fb = 170000 / lT^2 ksi = 248 kp/cm2
    // (F1-8 would give 12000 Af / (d L) = 399).
    const double bs = 30, ts = 2, bi = 15, ti = 1.5, hw = 56, tw = 1.0, H = ti + hw + ts, L = 800;
    const double A = bs * ts + bi * ti + hw * tw;
    const double zg = (bi * ti * ti / 2 + hw * tw * (ti + hw / 2) + bs * ts * (ti + hw + ts / 2)) / A;
    const double Iy = bi * ti * ti * ti / 12 + bi * ti * (zg - ti / 2) * (zg - ti / 2) + tw * hw * hw * hw / 12 +
                      hw * tw * (ti + hw / 2 - zg) * (ti + hw / 2 - zg) + bs * ts * ts * ts / 12 +
                      bs * ts * (ti + hw + ts / 2 - zg) * (ti + hw + ts / 2 - zg);
    const double h6 = hw / 6, rT = std::sqrt((ti * bi * bi * bi / 12 + h6 * tw * tw * tw / 12) / (bi * ti + h6 * tw));
    const double lT = L / rT, Fb = 170000 / (lT * lT) / 0.01422;
    EXPECT_NEAR(lT, 219.5, 0.1);
    EXPECT_GT(lT, std::sqrt(510000 / FYK));
    EXPECT_NEAR(Fb, 248.1, 0.1);
    EXPECT_NEAR(12000 * bi * ti / (H * L) / 0.01422, 398.9, 0.1);
    Fuerzas f{{{0, 0, 0, 0, -2, 0}}};
    const compmet_contexto_t c = contexto(f, 300, L, 0.85, 1.0);
    Resultado x;
    x.r = compmet_comprueba_doble_te_asimetrica(H, tw, bs, ts, bi, ti, NULL, &c, &x.razon, &x.error, &x.pesima);
    // the bottom fibre's compression against Fb, the top's tension against 0.60 fy
    EXPECT_NEAR(x.razon, std::max(2e5 * zg / Iy / Fb, 2e5 * (H - zg) / Iy / (0.6 * FY)), 1e-9);
    EXPECT_EQ(x.error, 0);
}

}  // namespace
