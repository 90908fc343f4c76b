// Built-up members of two profiles (the ideal slenderness, the chords'
// share of the forces, the battens, the whole member checked chord by
// chord) and the haunched I.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "compmet2.h"
#include "compmet3.h"
#include "datmater.h"
#include "prueba_informes.h"
#include "prueba_acero.h"

namespace {

using namespace prueba_acero;

const double E = 2100000.0, G = 2100000.0 / 2.6, FY = 2600.0, PI = 3.14159265358979;

double omega(double lambda)
{
    const double k = PI * PI * E / (FY * lambda * lambda), kp = (k + 1.3) / 2.0;
    return std::max(1.0, 1.0 / (kp - std::sqrt(kp * kp - k)));
}

// A tied pair under N < 0 and Mz (t, t m), L and the tie spacing a in cm, A
// and Ich one chord's, m the axis to each chord's centroid (cm): the more
// compressed chord's force and its panel moment by EN 1993-1-1 6.4, e0 =
// L/500, Ieff the pair's 2 (Ich + A m^2), Sv = 2 pi^2 E Ich / a^2.
struct CordonConArco {
    double N, V, Mpanel;  // t, t, t m
};
CordonConArco cordon_con_arco(double N, double Mz, double L, double a, double A, double Ich, double m,
                              double Sv = 0.0)
{
    const double Ieff = 2 * (Ich + A * m * m), Ncr = PI * PI * E * Ieff / (L * L) / 1000;
    if (Sv == 0.0) Sv = 2 * PI * PI * E * Ich / (a * a) / 1000;
    const double Nc = -N;
    const double M = (Nc * L / 500 / 100 + std::fabs(Mz)) / (1 - Nc / Ncr - Nc / Sv);
    const double V = PI * M / (L / 100);
    return {0.5 * Nc + M * (2 * m / 100) * (A * 1e-4) / (2 * Ieff * 1e-8), V, V * a / 100 / 4};
}

class Compmet2 : public prueba_acero::ConNorma<1> {
};

TEST_F(Compmet2, EsbeltezIdealDeDosUpnConPresillas)
{
    // Two UPN 200 back to back 10 cm apart (A 32.2, Iz 148, cy 2.01), 6 m,
    // battens at 0.80 m: the pair about the free axis 2 (I + A m^2), m = 5 + cy.
    const double A = 32.2, I = 148.0, m = 5.0 + 2.01;
    const double l0 = 600.0 / std::sqrt(2 * (I + A * m * m) / (2 * A)), l1 = 80.0 / std::sqrt(I / A);
    EXPECT_NEAR(l0, 81.85, 0.01);
    EXPECT_NEAR(l1, 37.32, 0.01);
    EXPECT_NEAR(compmet2_esbeltez_ideal(l0, l1, 2), 89.95, 0.01);
    // omega goes from 1.551 to 1.734 (the axial term 12 % higher)
    EXPECT_NEAR(omega(compmet2_esbeltez_ideal(l0, l1, 2)) / omega(l0), 1.734 / 1.551, 0.003);
    // four chords count twice the chord's term
    EXPECT_NEAR(compmet2_esbeltez_ideal(1.0, 2.0, 4), 3.0, 1e-12);
}

TEST_F(Compmet2, CadaCordonTomaSuParteDeLosEsfuerzos)
{
    // The UPN pair above: d = 14.02 cm, I_pair 3460.6 cm4.  N -20, Vy 1, Vz 2,
    // T 0.4, My 3, Mz 1.5 (t, t m).
    const double A = 32.2, I = 148.0, d = 14.02, Ip = 2 * (I + A * 7.01 * 7.01);
    Fuerzas f{{{-20, 1, 2, 0.4, 3, 1.5}}};
    // 0.5 A d / I_pair in m: 0.5 * 32.2e-4 * 0.1402 / (Ip e-8)
    const double k = 0.5 * 32.2e-4 * 0.1402 / (Ip * 1e-8);
    EXPECT_NEAR(k, 6.5226, 0.001);
    for (int cordon = 1; cordon <= 2; ++cordon) {
        compmet2_datos_cordon_t r;
        const double cs = cordon == 1 ? -1.0 : 1.0;
        ASSERT_TRUE(compmet2_prepara_cordon(cordon, A, I, Ip, d, cs, &f, fuerzas, &r));
        double N, Vy, Vz, T, My, Mz;
        int16_t inc = -1;
        compmet2_fuerzas_cordon(&r, 0, &N, &Vy, &Vz, &T, &My, &Mz, &inc);
        SCOPED_TRACE(cordon);
        EXPECT_NEAR(N, -10 + (cordon == 1 ? -1 : 1) * k * 1.5, 1e-9);
        EXPECT_NEAR(T, 0.2, 1e-12);
        EXPECT_NEAR(Vy, cs * 0.5, 1e-12);
        EXPECT_NEAR(Vz, cs * 1.0, 1e-12);
        EXPECT_NEAR(My, cs * 1.5, 1e-12);
        EXPECT_NEAR(Mz, cs * 1.5 * I / Ip, 1e-12);
        EXPECT_EQ(inc, 0);
    }
    EXPECT_EQ(f.llamadas, 2);
}

TEST_F(Compmet2, ElArcoYLasPresillasCarganLosCordones)
{
    // The UPN pair above, 6 m, battens at 0.80 m: N -20, Vy 1, Mz 1.5 (t, t m).
    // EN 1993-1-1 6.4: e0 = 1.2 cm, Ncr = pi^2 E Ip / L^2, Sv = 2 pi^2 E I / a^2,
    // M = (N e0 + Mz) / (1 - N/Ncr - N/Sv), each chord 0.5 N -/+ M h0 A / (2 Ip),
    // half the shear pi M / L more and the panel moment V a / 4.
    const double A = 32.2, I = 148.0, d = 14.02, Ip = 2 * (I + A * 7.01 * 7.01);
    const double Ncr = PI * PI * E * Ip / (600.0 * 600.0) / 1000, Sv = 2 * PI * PI * E * I / (80.0 * 80.0) / 1000;
    const double M = (20 * 0.012 + 1.5) / (1 - 20 / Ncr - 20 / Sv), V = PI * M / 6.0;
    EXPECT_NEAR(M, 1.9802, 0.0005);
    const double k = 0.5 * 32.2e-4 * 0.1402 / (Ip * 1e-8);
    struct Caso {
        double N, M, V;  // the member's axial force; the moment and shear the chords split
    } casos[] = {{-20, M, V}, {20, 1.5, 0.0}};  // in tension neither bow nor panel moment
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.N);
        Fuerzas f{{{c.N, 1, 0, 0, 0, 1.5}}};
        for (int cordon = 1; cordon <= 2; ++cordon) {
            compmet2_datos_cordon_t r;
            const double cs = cordon == 1 ? -1.0 : 1.0;
            ASSERT_TRUE(compmet2_prepara_cordon(cordon, A, I, Ip, d, cs, &f, fuerzas, &r));
            ASSERT_TRUE(compmet2_imperfeccion_cordon(600.0, 80.0, Ip, I, E, &r));
            double N, Vy, Vz, T, My, Mz;
            compmet2_fuerzas_cordon(&r, 0, &N, &Vy, &Vz, &T, &My, &Mz, NULL);
            EXPECT_NEAR(N, 0.5 * c.N + (cordon == 1 ? -1 : 1) * k * c.M, 1e-9);
            EXPECT_NEAR(Vy, cs * (0.5 + 0.5 * c.V), 1e-9);
            EXPECT_NEAR(Mz, cs * (1.5 * I / Ip + c.V * 0.80 / 4), 1e-9);
            // the other sign of the panel moment
            r.signo_panel = -1.0;
            compmet2_fuerzas_cordon(&r, 0, &N, &Vy, &Vz, &T, &My, &Mz, NULL);
            EXPECT_NEAR(Mz, cs * (1.5 * I / Ip - c.V * 0.80 / 4), 1e-9);
        }
    }
    // a member at its critical load gives the chords a force none carries
    Fuerzas f{{{-(1 / (1 / Ncr + 1 / Sv)), 0, 0, 0, 0, 0}}};
    compmet2_datos_cordon_t r;
    ASSERT_TRUE(compmet2_prepara_cordon(1, A, I, Ip, d, -1.0, &f, fuerzas, &r));
    ASSERT_TRUE(compmet2_imperfeccion_cordon(600.0, 80.0, Ip, I, E, &r));
    double N, Vy, Vz, T, My, Mz;
    compmet2_fuerzas_cordon(&r, 0, &N, &Vy, &Vz, &T, &My, &Mz, NULL);
    EXPECT_LT(N, -1e4);
    EXPECT_TRUE(std::isfinite(N));
    // no member length or tie spacing: refused
    prueba_omite(2);
    EXPECT_FALSE(compmet2_imperfeccion_cordon(0.0, 80.0, Ip, I, E, &r));
    EXPECT_FALSE(compmet2_imperfeccion_cordon(600.0, 0.0, Ip, I, E, &r));
}

TEST_F(Compmet2, DosDobleTeConPresillasUsanLaEsbeltezIdeal)
{
    // Two IPE 200 (h 20, b 10, tw 0.56, tf 0.85; A 28.5, Iy 1943, Iz 142,
    // It 6.98, Iw 12990) 10 cm apart, 8 m in xy, 3 m in xz, battens at 1 m,
    // N = -30 t only: each chord -15 t, sigma = omega(lambda_i) 15000 / A.
    const double A = 28.5, Iz = 142.0, m = 5.0 + 5.0;
    const double l0 = 800.0 / std::sqrt(2 * (Iz + A * m * m) / (2 * A)), l1 = 100.0 / std::sqrt(Iz / A);
    const double li = std::sqrt(l0 * l0 + l1 * l1);
    EXPECT_NEAR(li, 90.0, 0.1);
    Fuerzas f{{{-30, 0, 0, 0, 0, 0}}};
    compmet_contexto_t c{FY, E, G, 200.0, 800.0, 300.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 1, &f, fuerzas};
    double razon = -1;
    int error = -1, pesima = -1;
    int16_t r = compmet2_comprueba_doble_te(10.0, 100.0, 20, 10, 0.56, 0.85, A, 1943, Iz, 6.98, 12990, &c, &razon,
                                           &error, &pesima);
    // The bow and the battens' shear add to the more compressed chord's
    // force and bend it over its panel: at its flange tip (y = b/2, no shear)
    // sigma = omega N_ch / A + M_panel (b/2) / Iz.
    const CordonConArco k = cordon_con_arco(-30, 0, 800, 100, A, Iz, m);
    EXPECT_GT(k.N, 15.0 * 1.05);
    // (the tip's small share of the battens' shear aside)
    EXPECT_NEAR(razon, (omega(li) * k.N * 1000 / A + k.Mpanel * 1e5 * 5.0 / Iz) / FY, 1e-4);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(pesima, 0);
    // Without ties the pair is one section: lambda 0 alone.
    r = compmet2_comprueba_doble_te(10.0, 0.0, 20, 10, 0.56, 0.85, A, 1943, Iz, 6.98, 12990, &c, &razon, &error,
                                    &pesima);
    EXPECT_NEAR(razon, omega(l0) * 15000.0 / A / FY, 1e-6);
    // Ties at 1.20 m: l1 = 120 / iz = 53.7 > 50, the chords act alone over
    // the member's length, here 4 m, whatever the code: MV-103 gives
    // omega(400 / iz) 15000 / A; under ASD 89 fa = 526 kp/cm2 is above
    // F'e = 12 pi^2 E / (23 ls^2) = 336 (error 43), where the pair's own
    // slenderness (ties at 1 m) passes.
    EXPECT_GT(120.0 / std::sqrt(Iz / A), 50.0);
    compmet_contexto_t c4 = c;
    c4.longitud_pandeo_xy = 400.0;
    const double ls = 400.0 / std::sqrt(Iz / A);
    compmet2_comprueba_doble_te(10.0, 120.0, 20, 10, 0.56, 0.85, A, 1943, Iz, 6.98, 12990, &c4, &razon, &error,
                                &pesima);
    EXPECT_EQ(error, 0);
    EXPECT_NEAR(razon, omega(ls) * 15000.0 / A / FY, 1e-6);
    DatMater.normaAceroLam = 3;
    EXPECT_GT(15000.0 / A, 12 * PI * PI * E / (23 * ls * ls));
    r = compmet2_comprueba_doble_te(10.0, 120.0, 20, 10, 0.56, 0.85, A, 1943, Iz, 6.98, 12990, &c4, &razon, &error,
                                    &pesima);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(error, 43);
    // ties at 0.80 m (l1 35.8) keep the chords within the member's
    // slenderness, 400 / i_pair = 39.0 (E4), and pass
    r = compmet2_comprueba_doble_te(10.0, 80.0, 20, 10, 0.56, 0.85, A, 1943, Iz, 6.98, 12990, &c4, &razon, &error,
                                    &pesima);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(error, 0);
    DatMater.normaAceroLam = 1;
}

// Two UPN 200 back to back 10 cm apart (A 32.2, Iz 148, cy 2.01), 6 m in
// xy, 3 m in xz, battens at 0.80 m: h0 = 14.02 cm.
struct ParUpn {
    double A = 32.2, Iy = 1910, Iz = 148.0, cy = 2.01, m = 5.0 + 2.01, h0 = 14.02, a = 80.0;
    int16_t comprueba(const compmet_contexto_t &c, double a_, const compmet2_presillas_t *p, double *razon,
                      int *error, int *pesima) const
    {
        return compmet2_comprueba_doble_canal(0, 10.0, a_, 20, 7.5, 0.85, 1.15, A, Iy, Iz, 11.9, 9070, cy, &c, razon,
                                              error, pesima, p);
    }
};

TEST_F(Compmet2, LasPresillasDeChapaRigidizanYSeComprueban)
{
    const ParUpn u;
    // Battens 10 cm deep, 0.8 cm thick: Ib = 0.8 10^3 / 12, and EN 1993-1-1
    // (6.73) with two planes, Sv = 24 E Ich / (a^2 (1 + 2 Ich h0 / (2 Ib a)))
    // = 839.1 t, below the stiff bound 958.6 t.
    const double Ib = 0.8 * 1000 / 12;
    const double Sv = 24 * E * u.Iz / (u.a * u.a * (1 + 2 * u.Iz * u.h0 / (2 * Ib * u.a))) / 1000;
    EXPECT_NEAR(Sv, 839.1, 0.1);
    EXPECT_NEAR(compmet2_rigidez_cortante_presillas(E, u.Iz, u.a, u.h0, Ib), Sv, 1e-6 * Sv);
    // rigid battens stop at the bound
    EXPECT_NEAR(compmet2_rigidez_cortante_presillas(E, u.Iz, u.a, u.h0, 1e9), 958.6, 0.1);
    EXPECT_NEAR(compmet2_rigidez_cortante_presillas(E, u.Iz, u.a, u.h0, 0.0), 958.6, 0.1);

    // Two combinations, N = -10 t and -20 t: the chords by hand with that Sv
    // (the flange tips b - cy from the chord's axis), the battens under the
    // second's V, in each plane T = V a / (2 h0) and M = V a / 4 on 10 x 0.8.
    Fuerzas f{{{-10, 0, 0, 0, 0, 0}, {-20, 0, 0, 0, 0, 0}}};
    compmet_contexto_t c{FY, E, G, 200.0, 600.0, 300.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 2, &f, fuerzas};
    const double l0 = 600.0 / std::sqrt(2 * (u.Iz + u.A * u.m * u.m) / (2 * u.A)), l1 = u.a / std::sqrt(u.Iz / u.A);
    const double li = std::sqrt(l0 * l0 + l1 * l1);
    auto razon_presillas = [&](double V, double c_, double t) {
        const double T = 1000 * V * u.a / (2 * u.h0), M = 1000 * V * u.a / 4;
        const double s = 6 * M / (t * c_ * c_), tau = 1.5 * T / (t * c_);
        return std::sqrt(s * s + 3 * tau * tau) / FY;
    };
    const compmet2_presillas_t chapa{10.0, 0.8, FY};
    double razon = -1;
    int error = -1, pesima = -1;
    int16_t r = u.comprueba(c, u.a, &chapa, &razon, &error, &pesima);
    const CordonConArco k = cordon_con_arco(-20, 0, 600, u.a, u.A, u.Iz, u.m, Sv);
    EXPECT_NEAR(razon, (omega(li) * k.N * 1000 / u.A + k.Mpanel * 1e5 * (7.5 - u.cy) / u.Iz) / FY, 1e-4);
    EXPECT_NEAR(k.V, 0.14349, 1e-5);
    EXPECT_NEAR(razon_presillas(k.V, 10, 0.8), 0.0973, 1e-4);
    EXPECT_NEAR(compmet2_razon_presillas(k.V, u.a, u.h0, 10, 0.8, FY), razon_presillas(k.V, 10, 0.8), 1e-9);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(pesima, 1);

    // Battens 4 x 0.4 cm: Sv 88.58 t, the bow grows and the battens
    // (sigma 3497, tau 499 kp/cm2) fail the member with their ratio 1.385,
    // in the combination of the largest shear.
    const double Ib4 = 0.4 * 64 / 12;
    const double Sv4 = 24 * E * u.Iz / (u.a * u.a * (1 + 2 * u.Iz * u.h0 / (2 * Ib4 * u.a))) / 1000;
    EXPECT_NEAR(Sv4, 88.58, 0.01);
    const compmet2_presillas_t delgada{4.0, 0.4, FY};
    r = u.comprueba(c, u.a, &delgada, &razon, &error, &pesima);
    const CordonConArco k4 = cordon_con_arco(-20, 0, 600, u.a, u.A, u.Iz, u.m, Sv4);
    EXPECT_NEAR(razon, razon_presillas(k4.V, 4, 0.4), 1e-6);
    EXPECT_NEAR(razon, 1.385, 0.001);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(pesima, 1);

    // without the plate's size the battens are not checked: the stiff bound
    r = u.comprueba(c, u.a, NULL, &razon, &error, &pesima);
    const CordonConArco k0 = cordon_con_arco(-20, 0, 600, u.a, u.A, u.Iz, u.m);
    EXPECT_NEAR(razon, (omega(li) * k0.N * 1000 / u.A + k0.Mpanel * 1e5 * (7.5 - u.cy) / u.Iz) / FY, 1e-4);
    EXPECT_EQ(r, 1);
    // a plate without size has no strength
    EXPECT_EQ(compmet2_razon_presillas(1.0, u.a, u.h0, 0.0, 0.8, FY), 100.0);

    // in tension no bow, no shear in the ties, nothing on the battens
    Fuerzas t{{{20, 0, 0, 0, 0, 0}}};
    compmet_contexto_t ct = c;
    ct.datos = &t;
    ct.num_combs = 1;
    r = u.comprueba(ct, u.a, &delgada, &razon, &error, &pesima);
    EXPECT_NEAR(razon, 10000.0 / u.A / FY, 1e-9);
    EXPECT_EQ(r, 1);
}

TEST_F(Compmet2, Asd89NoAdmiteCordonesMasEsbeltosQueLaPieza)
{
    // E4: a chord between connectors no more slender than the member's
    // governing slenderness (ASD 89), than three quarters of it (LRFD 86).  The UPN pair 1.50 m long in xy and 1 m in xz:
    // 150 / i_pair = 20.46 governs over 100 / iy = 12.98; with iz 2.144 cm
    // the ties may be at most 43.87 cm apart.
    const ParUpn u;
    DatMater.normaAceroLam = 3;
    Fuerzas f{{{-20, 0, 0, 0, 0, 0}}};
    compmet_contexto_t c{FY, E, G, 200.0, 150.0, 100.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 1, &f, fuerzas};
    const double l0 = 150.0 / std::sqrt(2 * (u.Iz + u.A * u.m * u.m) / (2 * u.A));
    EXPECT_NEAR(l0, 20.46, 0.01);
    EXPECT_GT(l0, 100.0 / std::sqrt(u.Iy / u.A));
    const double a_max = l0 * std::sqrt(u.Iz / u.A);
    EXPECT_NEAR(a_max, 43.87, 0.01);
    struct Caso {
        int norma;
        double a;
        int16_t resultado;
        int error;
    } casos[] = {{3, 0.999 * a_max, 1, 0}, {3, 1.001 * a_max, 0, 40}, {6, 1.001 * a_max, 0, 40},
                 {3, 80.0, 0, 40}, {1, 80.0, 1, 0},
                 // LRFD 86 E4: three quarters of the member's (NBR 8800 alike)
                 {2, 0.749 * a_max, 1, 0}, {2, 0.751 * a_max, 0, 40}, {4, 0.751 * a_max, 0, 40}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.a);
        DatMater.normaAceroLam = k.norma;
        f.llamadas = 0;
        double razon = -1;
        int error = -1, pesima = -1;
        EXPECT_EQ(u.comprueba(c, k.a, NULL, &razon, &error, &pesima), k.resultado);
        EXPECT_EQ(error, k.error);
        if (k.error == 40) {
            // refused before any force is asked
            EXPECT_EQ(razon, 100.0);
            EXPECT_EQ(pesima, 0);
            EXPECT_EQ(f.llamadas, 0);
        } else if (k.norma == 3) {
            // fa / Fa by E2-1 with the pair's slenderness
            const double Cc = std::sqrt(2 * PI * PI * E / FY);
            const double Fa = (1 - l0 * l0 / (2 * Cc * Cc)) * FY /
                              (5.0 / 3 + 3 * l0 / (8 * Cc) - l0 * l0 * l0 / (8 * Cc * Cc * Cc));
            EXPECT_NEAR(razon, 10000.0 / u.A / Fa, 1e-6);
        }
    }
    DatMater.normaAceroLam = 1;
}

TEST_F(Compmet2, DosUpnConPresillasEnAmbasPosiciones)
{
    // Two UPN 200 (h 20, b 7.5, tw 0.85, tf 1.15; A 32.2, Iy 1910, Iz 148,
    // It 11.9, Iw 9070, cy 2.01) 10 cm apart, 6 m in xy, 3 m in xz, battens
    // at 0.80 m, N = -20 t: each chord -10 t.
    const double A = 32.2, Iz = 148.0, cy = 2.01;
    const double l1 = 80.0 / std::sqrt(Iz / A);
    auto l0 = [&](double m) { return 600.0 / std::sqrt(2 * (Iz + A * m * m) / (2 * A)); };
    Fuerzas f{{{-20, 0, 0, 0, 0, 0}}};
    compmet_contexto_t c{FY, E, G, 200.0, 600.0, 300.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 1, &f, fuerzas};
    struct Caso {
        int16_t enfrentadas;
        double m;   // gap / 2 plus the web's back (back to back) or the flange tips (toe to toe) to the centroid
    } casos[] = {{0, 5.0 + cy}, {1, 5.0 + 7.5 - cy}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.enfrentadas);
        const double li = std::sqrt(l0(k.m) * l0(k.m) + l1 * l1);
        double razon = -1;
        int error = -1, pesima = -1;
        DatMater.normaAceroLam = 1;
        int16_t r = compmet2_comprueba_doble_canal(k.enfrentadas, 10.0, 80.0, 20, 7.5, 0.85, 1.15, A, 1910, Iz, 11.9,
                                                   9070, cy, &c, &razon, &error, &pesima);
        // the more compressed chord with the bow and the battens' shear,
        // bent over its panel worst at the flange tips, b - cy from its axis
        const CordonConArco a = cordon_con_arco(-20, 0, 600, 80, A, Iz, k.m);
        EXPECT_NEAR(razon, (omega(li) * a.N * 1000 / A + a.Mpanel * 1e5 * (7.5 - cy) / Iz) / FY, 1e-4);
        EXPECT_EQ(r, 1);
        EXPECT_EQ(error, 0);
        // ASD 89 keeps the pair's own slenderness: fa / Fa by E2-1
        DatMater.normaAceroLam = 3;
        r = compmet2_comprueba_doble_canal(k.enfrentadas, 10.0, 80.0, 20, 7.5, 0.85, 1.15, A, 1910, Iz, 11.9, 9070,
                                           cy, &c, &razon, &error, &pesima);
        const double Cc = std::sqrt(2 * PI * PI * E / FY), lam = l0(k.m);
        const double Fa = (1 - lam * lam / (2 * Cc * Cc)) * FY /
                          (5.0 / 3 + 3 * lam / (8 * Cc) - lam * lam * lam / (8 * Cc * Cc * Cc));
        EXPECT_NEAR(razon, 10000.0 / A / Fa, 1e-6);
        EXPECT_EQ(r, 1);
        EXPECT_EQ(error, 0);
    }
    EXPECT_NEAR(l0(5.0 + cy), 81.85, 0.01);
}

TEST_F(Compmet2, DatosMalosNoDanVeredicto)
{
    Fuerzas f{{{-30, 0, 0, 0, 0, 0}}};
    compmet_contexto_t c{FY, E, G, 200.0, 800.0, 300.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 1, &f, fuerzas};
    double razon = -1;
    int error = -1, pesima = -1;
    prueba_omite(4);
    // a separation beyond 10 m
    EXPECT_EQ(compmet2_comprueba_doble_te(2000.0, 100.0, 20, 10, 0.56, 0.85, 28.5, 1943, 142, 6.98, 12990, &c,
                                          &razon, &error, &pesima),
              0);
    EXPECT_EQ(razon, 0.0);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(f.llamadas, 0);
    // the pair's second moment not above the single one
    compmet2_datos_cordon_t r;
    EXPECT_FALSE(compmet2_prepara_cordon(1, 32.2, 148.0, 148.0, 14.02, -1.0, &f, fuerzas, &r));
}

}  // namespace

namespace {

TEST_F(Compmet2, DosAngularesEspaldaConEspaldaPorCordones)
{
    // Two L 100.10 (A 19.2, Iy = Iz 177, Imin 73.0, It 6.4, c 2.82) back to
    // back 1 cm apart, 3 m in xy, 1.5 m in xz, N = -10 t: each chord -5 t.
    const double A = 19.2, I = 177, Imin = 73.0, c0 = 2.82, m = 0.5 + c0;
    const double imin = std::sqrt(Imin / A), i_par = std::sqrt(2 * (I + A * m * m) / (2 * A));
    auto comprueba = [&](const compmet_contexto_t &c, double a, double *razon, int *error) {
        int pesima = -1;
        return compmet2_comprueba_doble_angular(1.0, a, 10, 10, 1, c0, c0, A, I, I, Imin, 6.4, &c, razon, error,
                                                &pesima);
    };
    Fuerzas f{{{-10, 0, 0, 0, 0, 0}}};
    const compmet_contexto_t c{FY, E, G, 200.0, 300.0, 150.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 1, &f, fuerzas};
    double razon = -1;
    int error = -1;
    // Ties every 1.20 m: 120 / i_min = 61.5 > 50, the angles act alone and
    // buckle about their minor axes over the whole 3 m (153.8), not about
    // the pair's axis (300 / i_par = 66.7)
    EXPECT_GT(120 / imin, 50.0);
    EXPECT_EQ(comprueba(c, 120.0, &razon, &error), 1);
    EXPECT_NEAR(razon, omega(300 / imin) * 5000 / A / FY, 1e-9);
    EXPECT_EQ(error, 0);
    // Ties every 0.50 m (25.6 about the minor axis): the ideal slenderness
    // sqrt(l0^2 + l1^2) of the pair, and the bow and the ties' shear of EN
    // 1993-1-1 6.4 (Sv with the chord's Iz), worst at the tip of the leg
    // along y, 10 - c0 from the chord's axis, with the ties' shear V/2 on
    // the leg's (10 - 1) x 1 cm2
    const double l0 = 300 / i_par, l1 = 50 / imin, li = std::sqrt(l0 * l0 + l1 * l1);
    const CordonConArco k = cordon_con_arco(-10, 0, 300, 50, A, I, m);
    const double s = omega(li) * k.N * 1000 / A + k.Mpanel * 1e5 * (10 - c0) / I, tau = 0.5 * k.V * 1000 / 9.0;
    EXPECT_EQ(comprueba(c, 50.0, &razon, &error), 1);
    EXPECT_NEAR(razon, std::sqrt(s * s + 3 * tau * tau) / FY, 1e-6);
    EXPECT_EQ(error, 0);
}

}  // namespace

namespace {

TEST_F(Compmet2, DobleTeConCartelaEnLaSeccion)
{
    // IPE 300 (A 53.8, Iy 8356, Iz 603.8, It 20.1, Iw 125 900; h 30, b 15,
    // tw 0.71, tf 1.07) with its full haunch under it at the section, h - tf
    // = 28.93 deep: a tee of its own flange 15 x 1.07 at the bottom and web
    // 0.71 x 27.86, 58.93 cm in all.  A = 53.8 + 16.05 + 19.78, the centroid
    // 29.775 over the bottom, Iz = 603.8 + 1.07 x 15^3 / 12 + 27.86 x 0.71^3 /
    // 12: N = -20 t over 4 m gives omega(400 / sqrt(Iz / A)) N / A under
    // MV-103.
    const double h = 30, b = 15, tw = 0.71, tf = 1.07, c = h - tf;
    const double Aa = b * tf, Aw = tw * (c - tf), A = 53.8 + Aa + Aw;
    const double zc = (Aa * tf / 2 + Aw * (tf + (c - tf) / 2) + 53.8 * (c + h / 2)) / A;
    EXPECT_NEAR(zc, 29.775, 0.001);
    const double Iz = 603.8 + tf * b * b * b / 12 + (c - tf) * tw * tw * tw / 12;
    const double Iy = 8356 + 53.8 * std::pow(c + h / 2 - zc, 2) + b * tf * tf * tf / 12 + Aa * std::pow(zc - tf / 2, 2) +
                      tw * std::pow(c - tf, 3) / 12 + Aw * std::pow(zc - tf - (c - tf) / 2, 2);
    Fuerzas f{{{-20, 0, 0, 0, 0, 0}}};
    const compmet_contexto_t ctx{FY, E, G, 200.0, 400.0, 400.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 1, &f, fuerzas};
    double razon = -1;
    int error = -1, pesima = -1;
    EXPECT_EQ(compmet3_comprueba_doble_te_cartelas(h, b, tw, tf, 0.0, c, 53.8, 8356, 603.8, 20.1, 125900, &ctx, &razon,
                                                   &error, &pesima),
              1);
    const double lam = std::max(400 / std::sqrt(Iz / A), 400 / std::sqrt(Iy / A));
    EXPECT_NEAR(razon, omega(lam) * 20000 / A / FY, 1e-6);
    EXPECT_EQ(error, 0);
    // a haunch of 0.00005 cm is none: the plain IPE
    compmet3_comprueba_doble_te_cartelas(h, b, tw, tf, 0.0, 0.00005, 53.8, 8356, 603.8, 20.1, 125900, &ctx, &razon,
                                         &error, &pesima);
    EXPECT_NEAR(razon, omega(400 / std::sqrt(603.8 / 53.8)) * 20000 / 53.8 / FY, 1e-9);
    // a counted haunch not deeper than the flange: no verdict
    prueba_omite(1);
    EXPECT_EQ(compmet3_comprueba_doble_te_cartelas(h, b, tw, tf, 0.5, 0.0, 53.8, 8356, 603.8, 20.1, 125900, &ctx,
                                                   &razon, &error, &pesima),
              0);
    EXPECT_EQ(razon, 0.0);
    EXPECT_EQ(error, 0);
}

}  // namespace
