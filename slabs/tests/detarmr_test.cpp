// Tests of the section design of slab reinforcement: a 1 m strip 25 cm
// deep with 3 cm covers (d = 22 cm) in a concrete of fck 250 kp/cm2
// (gamma_c 1.5) and a steel of fyk 5100 kp/cm2 (gamma_s 1.15, Es 2.1e6),
// under each of the seven codes.  Units: kp/cm2, cm, kp cm, kp.
#include "detarmr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "datmater.h"
#include "prueba_informes.h"

namespace {

const double B = 100., H = 25., REC = 3., D = 22.;
const double FCD = 250. / 1.5;            // 166.667
const double FYD = 5100. / 1.15;          // 4434.78
const double EY = FYD / 2.1e6;            // 0.0021118
const double FYD_DEBIL = 4200. / 1.15;    // 3652.17, ey 0.0017391
const double EY_DEBIL = FYD_DEBIL / 2.1e6;

// Concretes 0..9 (fck kp/cm2); 1 to 3 are the ACI depth factor's.
const double FCK[10] = {250, 280, 350, 700, 300, 300, 300, 300, 300, 300};

// Materials record of the tests: steel 0 the strong one, steel 1 the weak
// one, both of series 0 (two bars) and compatible with every concrete.
// Anchorage kinds 1..5 (bottom) 40, 15, 30, 10, 12 cm; kinds 6..10 (top)
// 56, 21, 42, 14, 17 cm; bar 1 has a zero kind 3.
class Detarmr : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        guardado_ = DatMater;
        for (int i = 0; i < 10; i++) horm_[i] = hormigon_t{nullptr, nullptr, FCK[i], 1.5, 280000.};
        acero_[0] = acero_t{nullptr, 5100., 1.15, 2.1e6, DN, 0, nullptr};
        acero_[1] = acero_t{nullptr, 4200., 1.15, 2.1e6, DN, 0, nullptr};
        diam_[0] = diametro_t{nullptr, 12., 1.131e-4, 0, 0, 0, nullptr};
        diam_[1] = diametro_t{nullptr, 16., 2.011e-4, 1, 0, 0, nullptr};
        serie_ = serie_diametros_t{2, diam_};
        const uint16_t fila[11] = {50, 40, 15, 30, 10, 12, 56, 21, 42, 14, 17};
        for (int di = 0; di < 2; di++)
            for (int m = 0; m < 2; m++)
                for (int k = 0; k < 11; k++) anclaje_[di][m * 11 + k] = fila[k];
        anclaje_[1][3] = 0;
        for (int a = 0; a < 2; a++) {
            for (int h = 0; h < 10; h++) pares_[a][h] = mat_acero_horm_t{1, cuanmin_, anclaje_};
            mat_[a].hormigon = pares_[a];
        }
        DatMater.numHorms = 10;
        DatMater.hormigon = horm_;
        DatMater.numAceros = 2;
        DatMater.acero = acero_;
        DatMater.numSeries = 1;
        DatMater.serie = &serie_;
        DatMater.mat_acero = mat_;
        DatMater.coefCompatibilizacion_TA = 15.;
        pon_norma(1);
    }
    void TearDown() override
    {
        DatMater = guardado_;
        PruebaCajas::TearDown();
    }
    void pon_norma(int norma)
    {
        DatMater.normaHorm = norma;
        ASSERT_TRUE(dar_inicia(norma - 1, 0)) << dar_motivo();
        ASSERT_TRUE(dar_aceros(0, 0, -1)) << dar_motivo();
    }

    datmater_t guardado_{};
    hormigon_t horm_[10]{};
    acero_t acero_[2]{};
    diametro_t diam_[2]{};
    serie_diametros_t serie_{};
    long_anclaje_t anclaje_[2]{};
    double cuanmin_[DATMATER_NUM_CUANMIN]{};
    mat_acero_horm_t pares_[2][10]{};
    mat_acero_t mat_[2]{};
};

// The rectangular block of each code, worked by hand for this concrete:
// block stress fr, depth factor lam, strains eu and elim, the limit depth
// ratio xi and the factor from M to the design moment.
struct bloque {
    int norma;
    double fr, lam, eu, elim, xi, factor;
};
const bloque BLOQUES[] = {
    {1, 0.85 * FCD, 0.8, 0.0035, -0.01, 0.0035 / (0.0035 + EY), 1.},
    {2, 0.85 * FCD, 0.8, 0.0035, -0.01, 0.0035 / (0.0035 + EY), 1.},
    {3, 0.95 * FCD, 0.8, 0.0035, -0.005, 0.0035 / (0.0035 + 0.003), 1.75},   // capped: 0.538 < 0.624
    {5, 0.85 * FCD, 0.8, 0.0035, -0.01, 0.0035 / (0.0035 + EY), 1.},
    {6, 0.85 * 250., 0.85, 0.003, -0.01, 0.375, 1. / 0.9},   // tension-controlled depth
    {7, 0.85 * 250., 0.85, 0.003, -0.01, 0.375, 1. / 0.9},
};

TEST_F(Detarmr, DisenoPorBloqueRectangularEnCadaNorma)
{
    for (const bloque &c : BLOQUES) {
        SCOPED_TRACE(c.norma);
        pon_norma(c.norma);
        const double C = c.lam * c.fr * B;                       // block force per cm of depth
        const double x1 = D * c.eu / (c.eu - c.elim);            // steel at its limit strain
        const double z1 = D - 0.5 * c.lam * x1;
        const double xlim = c.xi * D;
        const double Mlim = (D - 0.5 * c.lam * xlim) * C * xlim;
        float Us, U_s;

        // A small moment: the fixed lever arm z1.
        double M = 300000.;
        ASSERT_TRUE(dar_armado_seccion(B, H, M, REC, REC, DAR_POSITIVO, &Us, &U_s)) << dar_motivo();
        EXPECT_NEAR(Us, M * c.factor / z1, 0.5);
        EXPECT_EQ(U_s, 0.f);

        // Past z1 C x1: the block's own depth, found from equilibrium
        // C x (d - lam x / 2) = Md.
        M = 1.1 * z1 * C * x1 / c.factor;
        ASSERT_TRUE(dar_armado_seccion(B, H, M, REC, REC, DAR_NEGATIVO, &Us, &U_s)) << dar_motivo();
        double x = Us / C;
        EXPECT_NEAR(C * x * (D - 0.5 * c.lam * x), M * c.factor, 1e-5 * M * c.factor);
        EXPECT_EQ(U_s, 0.f);

        // Exactly M_lim: no compression steel yet.
        ASSERT_TRUE(dar_armado_seccion(B, H, Mlim / c.factor, REC, REC, DAR_POSITIVO, &Us, &U_s));
        EXPECT_NEAR(U_s, 0., 0.5);
        EXPECT_NEAR(Us, C * xlim, 1.);

        // Just above: U's = (Md - M_lim) / (d - rc), Us = C xlim + U's.
        M = 1.01 * Mlim / c.factor;
        ASSERT_TRUE(dar_armado_seccion(B, H, M, REC, REC, DAR_POSITIVO, &Us, &U_s));
        double Up = (M * c.factor - Mlim) / (D - REC);
        EXPECT_GT(U_s, 0.f);
        EXPECT_NEAR(U_s, Up, 1e-4 * Up);
        EXPECT_NEAR(Us, C * xlim + Up, 1e-5 * (C * xlim + Up));
    }
    // Code 1 in figures: fr 141.67, C 11333.3 kp/cm, x1 5.7037, z1 19.7185;
    // 3 t m need 300000 / 19.7185 = 15214 kp; xlim 13.721, M_lim 25.68 t m.
    pon_norma(1);
    float Us, U_s;
    ASSERT_TRUE(dar_armado_seccion(B, H, 300000., REC, REC, DAR_POSITIVO, &Us, &U_s));
    EXPECT_NEAR(Us, 15214.1, 0.2);
    ASSERT_TRUE(dar_armado_seccion(B, H, 2593317.8, REC, REC, DAR_POSITIVO, &Us, &U_s));
    EXPECT_NEAR(U_s, 1351.4, 0.2);
    EXPECT_NEAR(Us, 156857.0, 1.);
}

// ACI: between the tension-controlled depth (0.375 d) and the balanced one
// (0.003 / (0.003 + 0.00211) = 0.587 d) the section now takes compression
// steel, and the concrete block never passes 0.375 d.
TEST_F(Detarmr, AciNoPasaDeLaProfundidadControladaPorTraccion)
{
    for (int norma : {6, 7}) {
        SCOPED_TRACE(norma);
        pon_norma(norma);
        EXPECT_DOUBLE_EQ(dar_estado()->darXiN, 0.375);
        EXPECT_DOUBLE_EQ(dar_estado()->darXiP, 0.375);
        const double C = 0.85 * 0.85 * 250. * B;
        const double x = 0.45 * D;                                 // a block at 0.45 d
        const double Md = C * x * (D - 0.5 * 0.85 * x);
        float Us, U_s;
        ASSERT_TRUE(dar_armado_seccion(B, H, 0.9 * Md, REC, REC, DAR_POSITIVO, &Us, &U_s));
        EXPECT_GT(U_s, 0.f);
        EXPECT_NEAR((Us - U_s) / C / D, 0.375, 1e-5);
        const double Mlim = C * 0.375 * D * (D - 0.5 * 0.85 * 0.375 * D);
        EXPECT_NEAR(U_s, (Md - Mlim) / (D - REC), 0.5);
    }
}

// Working stresses, code 4: s = fck = 250, n = 15, fyd = 4434.78.  Balanced
// depth xb = 22 x 250 / (250 + 4434.78 / 15) = 10.0797 cm, Mb = 23.486 t m.
TEST_F(Detarmr, TensionesAdmisiblesPorLasFormasCerradas)
{
    pon_norma(4);
    const double n = 15., s = 250.;
    const double xb = D * s / (s + FYD / n);
    const double Mb = B * s * xb / 2. * (D - xb / 3.);
    EXPECT_NEAR(xb, 10.0797, 1e-4);
    float Us, U_s;
    for (double M : {1000000., 2000000.}) {
        ASSERT_TRUE(dar_armado_seccion(B, H, M, REC, REC, DAR_POSITIVO, &Us, &U_s)) << dar_motivo();
        EXPECT_EQ(U_s, 0.f);
        // The cracked section: As = b x^2 / (2 n (d - x)) gives x, and the
        // steel at fyd balances M with the lever arm d - x / 3.
        double As = Us / FYD;
        double x = (-2. * n * As + std::sqrt(4. * n * n * As * As + 8. * B * n * As * D)) / (2. * B);
        EXPECT_NEAR(Us * (D - x / 3.), M, 1e-5 * M) << M;
    }
    // 1 t m: x 7.1552 cm, As 11.496 cm2.
    ASSERT_TRUE(dar_armado_seccion(B, H, 1000000., REC, REC, DAR_POSITIVO, &Us, &U_s));
    EXPECT_NEAR(Us / FYD, 11.4958, 1e-3);
    // 30 t m > Mb: compression steel at the stress n s (xb - c) / xb; the
    // forces and moments of the section balance.
    const double M = 3000000.;
    ASSERT_TRUE(dar_armado_seccion(B, H, M, REC, REC, DAR_POSITIVO, &Us, &U_s));
    double Ap = U_s / FYD, As = Us / FYD;
    EXPECT_NEAR(Ap, (M - Mb) / ((D - REC) * ((xb - REC) / xb) * n * s), 1e-4);
    EXPECT_NEAR(Ap, 13.0170, 1e-3);
    EXPECT_NEAR(As, 36.1419, 1e-3);
    double Cc = 0.5 * B * xb * s, Cs = Ap * n * s * (xb - REC) / xb;
    EXPECT_NEAR(Us, Cc + Cs, 1.);
    EXPECT_NEAR(Cc * (D - xb / 3.) + Cs * (D - REC), M, 10.);
}

TEST_F(Detarmr, ProfundidadLimiteSegunLosAceros)
{
    struct caso {
        int norma, N, P;
        double xiN, xiP;
    } casos[] = {
        {1, 0, 0, 0.0035 / (0.0035 + EY), 0.0035 / (0.0035 + EY)},
        {1, 1, 0, 0.0035 / (0.0035 + EY), 0.0035 / (0.0035 + EY)},             // weak top: P's strain
        {1, 0, 1, 0.0035 / (0.0035 + EY), 0.0035 / (0.0035 + EY_DEBIL)},       // 0.6237, 0.6681
        {3, 0, 1, 0.0035 / 0.0065, 0.0035 / 0.0065},                            // both capped at 0.538
    };
    for (const caso &c : casos) {
        DatMater.normaHorm = c.norma;
        ASSERT_TRUE(dar_inicia(c.norma - 1, 0));
        ASSERT_TRUE(dar_aceros(c.N, c.P, -1));
        EXPECT_NEAR(dar_estado()->darXiN, c.xiN, 1e-9) << c.norma << c.N << c.P;
        EXPECT_NEAR(dar_estado()->darXiP, c.xiP, 1e-9) << c.norma << c.N << c.P;
        EXPECT_EQ(dar_estado()->darXiE, 0.);
        EXPECT_EQ(dar_estado()->darFydE, 0.);
    }
    EXPECT_NEAR(dar_estado()->darFydN, FYD, 1e-9);
    EXPECT_NEAR(dar_estado()->darFydP, FYD_DEBIL, 1e-9);
}

TEST_F(Detarmr, FactorDeProfundidadAci)
{
    struct caso {
        int horm;
        double f;
    } casos[] = {{1, 0.85}, {2, 0.80}, {3, 0.65}, {0, 0.85}};   // 280, 350, 700, 250 kp/cm2
    for (int norma : {6, 7}) {
        DatMater.normaHorm = norma;
        for (const caso &c : casos) EXPECT_NEAR(dimhorm_factor_profundidad(norma, c.horm), c.f, 1e-12) << c.horm;
    }
    DatMater.normaHorm = 1;
    EXPECT_EQ(dimhorm_factor_profundidad(1, 3), 0.8);
    EXPECT_EQ(dimhorm_factor_profundidad(2, 3), 0.);   // not the record's code
    EXPECT_EQ(dimhorm_tension_bloque(8, 0), 0.);
}

TEST_F(Detarmr, ResistenciaACortanteDelHormigon)
{
    struct caso {
        int norma, horm;
        double fcv;
    } casos[] = {
        {1, 0, 0.5 * std::sqrt(FCD)},                  // 6.455
        {3, 0, 0.5 * std::sqrt(FCD)},
        {4, 0, 0.5 * std::sqrt(FCD)},
        {2, 0, 5.0},
        {2, 8, 11.5},
        {5, 0, std::sqrt(10.19367991845056 * 250.)},   // 50.48
        {6, 0, 0.85 * 0.53 * std::sqrt(250.)},         // 7.123
        {7, 0, 0.85 * 0.53 * std::sqrt(250.)},
    };
    for (const caso &c : casos) {
        DatMater.normaHorm = c.norma;
        ASSERT_TRUE(dar_inicia(c.norma - 1, c.horm)) << dar_motivo();
        EXPECT_NEAR(dar_estado()->darFcv, c.fcv, 1e-9) << c.norma << " " << c.horm;
    }
    EXPECT_EQ(dar_coef_cortante_aci(), 0.85);
    DatMater.normaHorm = 1;
    ASSERT_TRUE(dar_inicia(0, 0));
    EXPECT_EQ(dar_coef_cortante_aci(), 0.);

    // No shear strength left over from the previous mesh.
    DatMater.normaHorm = 2;
    ASSERT_TRUE(dar_inicia(1, 8));
    EXPECT_FALSE(dar_inicia(1, 9));
    EXPECT_EQ(dar_estado()->darFcv, 0.);
    EXPECT_NE(std::string(dar_motivo()).find("concrete 9"), std::string::npos);
    ASSERT_TRUE(dar_inicia(1, 8));
    EXPECT_FALSE(dar_inicia(7, 0));
    EXPECT_EQ(dar_estado()->darFcv, 0.);
    EXPECT_NE(std::string(dar_motivo()).find("code 8"), std::string::npos);
}

TEST_F(Detarmr, LongitudesDeAnclaje)
{
    struct caso {
        double cm, cmRed;
        int armado;
        BOOL minimos;
        double L1_m, L2, L3;
    } casos[] = {
        {5., 5., 0, CIERTO, 0.40, 30., 12.},    // provided = needed: A1, A3
        {5., 10., 0, CIERTO, 0.20, 15., 12.},   // twice: half, above A2 = 15, A4 = 10
        {5., 20., 0, CIERTO, 0.15, 10., 12.},   // a quarter: raised to A2, A4
        {5., 20., 0, FALSO, 0.10, 7.5, 12.},
        {5., 5., 1, CIERTO, 0.56, 42., 17.},    // top bars: kinds 6 to 10
        {5., 10., 2, CIERTO, 0.28, 21., 17.},
        {0., 0., 0, CIERTO, 0.15, 10., 12.},    // nothing to anchor: the minimums
    };
    for (const caso &c : casos) {
        double L1, L2, L3;
        ASSERT_TRUE(dar_longitudes_anclaje(c.cm, 0., c.cmRed, 0, 0, 0, FALSO, c.armado, &L1, &L2, &L3, c.minimos))
            << dar_motivo();
        EXPECT_NEAR(L1, c.L1_m, 1e-12) << c.cm << " " << c.cmRed << " " << c.armado;
        EXPECT_NEAR(L2, c.L2, 1e-12);
        EXPECT_NEAR(L3, c.L3, 1e-12);
    }
}

TEST_F(Detarmr, EntradasRotasSeRechazanConResultadosNulos)
{
    float Us = 1.f, U_s = 1.f;
    struct seccion {
        double h, recS, recI;
        int tipo;
        const char *motivo;
    } secciones[] = {
        {25., 12., 13., DAR_NEGATIVO, "cover 13"},   // d = 13 = rc
        {25., 0., 3., DAR_POSITIVO, "top cover 0"},
        {25., 3., 25., DAR_NEGATIVO, "bottom cover 25"},
        {25., 3., 3., 2, "kind 2"},
    };
    for (int norma : {1, 4, 6}) {
        pon_norma(norma);
        for (const seccion &s : secciones) {
            EXPECT_FALSE(dar_armado_seccion(B, s.h, 100000., s.recS, s.recI, s.tipo, &Us, &U_s)) << s.motivo;
            EXPECT_EQ(Us, 0.f);
            EXPECT_EQ(U_s, 0.f);
            EXPECT_NE(std::string(dar_motivo()).find(s.motivo), std::string::npos) << dar_motivo();
        }
    }
    // Working stresses: balanced depth below the cover.
    pon_norma(4);
    EXPECT_FALSE(dar_armado_seccion(B, 8., 3000000., 2., 3., DAR_POSITIVO, &Us, &U_s));
    EXPECT_EQ(Us, 0.f);

    // Steels not set after a new mesh.
    ASSERT_TRUE(dar_inicia(3, 0));
    EXPECT_FALSE(dar_armado_seccion(B, H, 100000., REC, REC, DAR_POSITIVO, &Us, &U_s));
    EXPECT_NE(std::string(dar_motivo()).find("no steels"), std::string::npos);
    EXPECT_FALSE(dar_aceros(0, 2, -1));
    EXPECT_FALSE(dar_aceros(0, 0, 2));
    EXPECT_FALSE(dar_armado_seccion(B, H, 100000., REC, REC, DAR_NEGATIVO, &Us, &U_s));
    pares_[1][0].cuanmin = nullptr;   // steel 1 without minimum ratios for concrete 0
    EXPECT_FALSE(dar_aceros(1, 0, -1));
    EXPECT_NE(std::string(dar_motivo()).find("compatible"), std::string::npos);

    // A code other than the materials' one.
    DatMater.normaHorm = 1;
    EXPECT_FALSE(dar_inicia(5, 0));
    EXPECT_FALSE(dar_aceros(0, 0, -1));

    // Anchorages: no provided area for a need, a zero byte, a bad position.
    double L1 = 1., L2 = 1., L3 = 1.;
    EXPECT_FALSE(dar_longitudes_anclaje(5., 0., 0., 0, 0, 0, FALSO, 0, &L1, &L2, &L3, CIERTO));
    EXPECT_EQ(L1 + L2 + L3, 0.);
    EXPECT_NE(std::string(dar_motivo()).find("no provided area"), std::string::npos);
    EXPECT_FALSE(dar_longitudes_anclaje(5., 0., 5., 0, 0, 1, FALSO, 0, &L1, &L2, &L3, CIERTO));
    EXPECT_NE(std::string(dar_motivo()).find("anchorage 3"), std::string::npos);
    EXPECT_TRUE(dar_longitudes_anclaje(5., 0., 5., 0, 0, 1, FALSO, 1, &L1, &L2, &L3, CIERTO));   // top kinds
    EXPECT_FALSE(dar_longitudes_anclaje(5., 0., 5., 0, 0, 2, FALSO, 0, &L1, &L2, &L3, CIERTO));
    EXPECT_FALSE(dar_longitudes_anclaje(5., 0., 5., 0, 0, 0, FALSO, 3, &L1, &L2, &L3, CIERTO));
    EXPECT_FALSE(dar_longitudes_anclaje(5., 0., 5., 2, 0, 0, FALSO, 0, &L1, &L2, &L3, CIERTO));
    EXPECT_EQ(L1 + L2 + L3, 0.);
}

}  // namespace
