// Pairs of cold-formed profiles checked chord by chord: the member's
// slenderness from the pair's second moment (back to back, toe to toe
// across a gap), the ideal slenderness of a tied pair under MV-110 and the
// pair's own under AISI, ties too far apart for the chords to act
// together, a chord's ratio by hand; two angles in a box or a cross about
// the pair's minor principal axis; bad attributes; the forces of a
// mirrored chord; the hat given by its overall width.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "calconf.h"
#include "compconf.h"
#include "compmet2.h"
#include "convelk.h"
#include "datmater.h"
#include "discret.h"
#include "prueba_acero.h"
#include "prueba_informes.h"

namespace {

using namespace prueba_acero;

class ParejasConformadas : public PruebaArranque {
protected:
    datmater_t antes = DatMater;
    void TearDown() override
    {
        DatMater = antes;
        PruebaArranque::TearDown();
    }
    // fy 2700, E 2 000 000, slenderness limit 150; buckling length Lxy in
    // the plane across the gap, 50 cm in the other; no lateral buckling
    compmet_contexto_t contexto(double Lxy, const Fuerzas *f) const
    {
        return compmet_contexto_t{2700.0, 2000000.0, 800000.0, 150.0, Lxy, 50.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0,
                                  (uint16_t)f->c.size(), f, fuerzas};
    }
};

// A plain channel C 100 x 50 x 2, r 2 mm, in pairs under a small
// compression: the member is refused for slenderness (error 10) just past
// the length where the pair's slenderness reaches 150, and not just
// before it.  The pair's second moment about the axis across the gap is
// 2 (Iz + A m^2) with m the gap's half plus the centroid's distance from
// the back of the web (back to back) or from the flange tips (toe to
// toe); MV-110 adds the chord's slenderness between ties,
// sqrt(l0^2 + l1^2) for two chords; AISI keeps l0; ties more than 50
// radii apart leave each chord on its own over the whole length.
TEST_F(ParejasConformadas, EsbeltezDeLaParejaEnSuLimite)
{
    const double h = 10, b = 5, e = 0.2, r = 0.2;
    double A, Iy, Iz, It, yg, Ys, Iw, Avy, Avz;
    calconf_CSC(h, b, e, r, &A, &Iy, &Iz, &It, &yg, &Ys, &Iw, &Avy, &Avz);
    const double cy = b / 2 + yg, iz = std::sqrt(Iz / A);
    ASSERT_GT(cy, 0.0);
    ASSERT_LT(cy, b / 2);
    // the member's radius of gyration across the gap, m from its axis to a chord
    auto i_pareja = [&](double m) { return std::sqrt(2 * (Iz + A * m * m) / (2 * A)); };
    struct Caso {
        const char *nombre;
        int norma;
        int16_t enfrentadas;
        double separacion, espaciado, L;   // L: the length where the slenderness is 150
    };
    const double a = 20, l1 = a / iz;
    ASSERT_LT(l1, 50.0);
    // AISI's ties within L rcy / (2 r1) of the 50 cm plane
    const double a_aisi = 5;
    ASSERT_LT(a_aisi, 50 * iz / (2 * std::sqrt(Iy / A)));
    const Caso casos[] = {
        {"AISI de espaldas", 2, 0, 0, 0, 150 * i_pareja(cy)},
        {"AISI enfrentadas a 4 cm", 3, 1, 4, 0, 150 * i_pareja(2 + b - cy)},
        {"AISI atadas", 2, 0, 2, a_aisi, 150 * i_pareja(1 + cy)},
        {"MV-110 atadas: esbeltez ideal", 1, 0, 2, a, std::sqrt(150 * 150 - l1 * l1) * i_pareja(1 + cy)},
        {"MV-110 sin atar: la pareja de su momento", 4, 1, 4, 0, 150 * i_pareja(2 + b - cy)},
        {"MV-110 ataduras a 60 radios: cada perfil solo", 1, 0, 2, 60 * iz, 150 * iz},
    };
    for (const Caso &c : casos) {
        DatMater.normaAceroConf = c.norma;
        for (double k : {0.998, 1.002}) {
            Fuerzas f{{{-0.5, 0, 0, 0, 0, 0}}};
            const compmet_contexto_t ctx = contexto(k * c.L, &f);
            double razon = -1;
            int error = -1, pesima = -1;
            const int16_t v = compmet2_comprueba_doble_canal_conformada(c.enfrentadas, c.separacion, c.espaciado, h, b,
                                                                        e, r, &ctx, &razon, &error, &pesima);
            const std::string caso = std::string(c.nombre) + " x" + std::to_string(k);
            if (k < 1) {
                EXPECT_EQ(error, 0) << caso;
                EXPECT_EQ(v, 1) << caso;
                EXPECT_GT(razon, 0.0) << caso;
            } else {
                EXPECT_EQ(error, 10) << caso;
                EXPECT_EQ(v, 0) << caso;
            }
        }
    }
    // the single channel at the first case's length is far beyond it
    EXPECT_GT(casos[0].L / iz, 1.25 * 150);
}

// Two L 60 x 60 x 3 (r 3 mm) heel to heel in a cross and at opposite
// corners of a box, 1 cm apart, tied every 30 cm, 2 t of compression over
// 2 m under MV-110: both chords' centroids lie on the diagonal through the
// pair's centre (its minor principal axis), so the bow acts about the major
// axis (equal legs: the other diagonal), I1 = (Iy + Iz)/2 + sqrt(((Iy -
// Iz)/2)^2 + Iyz^2) of the pair, each chord d = (my + mz)/sqrt(2) from it.
// By hand M = N e0 / (1 - N/Ncr - N/Sv), e0 = L/500, Ncr = pi^2 E I1 / L^2,
// Sv = 2 pi^2 E Ich / a^2 with Ich one angle's about that diagonal; the
// chords carry N/2 + M d A / I1 and N/2 - M d A / I1, and the panel moment
// V a / 4 (V = pi M / L) turns with its sign.
TEST_F(ParejasConformadas, CruzYCajonAtadosLlevanElArcoAlrededorDelEjeLibre)
{
    const double a = 6, b = 6, e = 0.3, r = 0.3, sep = 1.0, esp = 30.0, L = 200.0, E = 2000000.0, N = 2.0;
    double A, Iy, Iz, Iyz, It, yg, zg, Ys, Zs, Iw, Avy, Avz;
    calconf_LC(a, b, e, r, &A, &Iy, &Iz, &Iyz, &It, &yg, &zg, &Ys, &Zs, &Iw, &Avy, &Avz);
    ASSERT_NEAR(Iy, Iz, 1e-9 * Iy);
    const double cy = b / 2 + yg, cz = a / 2 + zg;
    for (int16_t en_cajon : {0, 1}) {
        SCOPED_TRACE(en_cajon ? "cajon" : "cruz");
        const double my = en_cajon == 1 ? (b + e + sep) / 2 - cy : sep / 2 + cy;
        const double mz = en_cajon == 1 ? (a + e + sep) / 2 - cz : sep / 2 + cz;
        const double Iy_p = 2 * (Iy + A * mz * mz), Iz_p = 2 * (Iz + A * my * my), Iyz_p = 2 * (Iyz + A * my * mz);
        ASSERT_GT(Iyz_p, 0.0);   // the minor axis the diagonal (1, 1): the chords' own
        const double I1 = (Iy_p + Iz_p) / 2 + std::sqrt((Iy_p - Iz_p) * (Iy_p - Iz_p) / 4 + Iyz_p * Iyz_p);
        const double Ich = (Iy + Iz) / 2 + Iyz;   // about the diagonal (1, -1)
        const double d = (my + mz) / std::sqrt(2.0);
        const double pi2 = M_PI * M_PI, Nc = N * 1000, Ncr = pi2 * E * I1 / (L * L), Sv = 2 * pi2 * E * Ich / (esp * esp);
        const double M = Nc * L / 500 / (1 - Nc / Ncr - Nc / Sv);   // kp cm
        const double dN = M * d * A / I1 / 1000;                    // t
        const double V = M_PI * M / L / 1000, panel = V * esp / 4 / 100;   // t, t m
        Fuerzas f{{{-N, 0, 0, 0, 0, 0}}};
        std::vector<double> axiles;
        for (int k = 1; k <= 2; k++) {
            compmet2_cordon_en_cajon_t rec{};
            ASSERT_TRUE(compmet2_prepara_cordon_en_cajon(k, en_cajon, A, Iy, Iz, Iyz, my, mz, &f, fuerzas, &rec.cordon));
            ASSERT_TRUE(compmet2_prepara_arco_en_cajon(L, esp, A, Iy, Iz, Iyz, my, mz, E, &rec));
            double ax[2], Vy, Vz, T, My[2], Mz[2];
            int16_t inc;
            for (int vez = 0; vez < 2; vez++) {
                rec.signo_panel = vez == 0 ? 1.0 : -1.0;
                compmet2_fuerzas_cordon_en_cajon(&rec, 0, &ax[vez], &Vy, &Vz, &T, &My[vez], &Mz[vez], &inc);
            }
            EXPECT_NEAR(ax[0], ax[1], 1e-12);
            axiles.push_back(ax[0]);
            EXPECT_NEAR(std::hypot(My[0] - My[1], Mz[0] - Mz[1]), 2 * panel, 1e-9) << k;
        }
        std::sort(axiles.begin(), axiles.end());
        // compression negative: the more compressed chord first
        EXPECT_NEAR(axiles[0], -N / 2 - dN, 1e-9);
        EXPECT_NEAR(axiles[1], -N / 2 + dN, 1e-9);
        EXPECT_GT(dN, 0.01 * N);
        // the member's check takes it: each chord checked with the panel
        // moment of both signs asks for the forces twice as often as the
        // untied pair's
        DatMater.normaAceroConf = 1;
        int llamadas[2] = {0, 0};
        for (int atada = 0; atada < 2; atada++) {
            Fuerzas g{{{-N, 0, 0, 0, 0, 0}}};
            compmet_contexto_t ctx = contexto(L, &g);
            ctx.longitud_pandeo_xz = L;
            double razon = -1;
            int error = -1, pesima = -1;
            compmet2_comprueba_angulares_en_cajon(en_cajon, sep, atada ? esp : 0.0, a, b, e, r, &ctx, &razon, &error,
                                                  &pesima);
            EXPECT_EQ(error, 0);
            llamadas[atada] = g.llamadas;
        }
        EXPECT_GT(llamadas[0], 0);
        EXPECT_EQ(llamadas[1], 2 * llamadas[0]);
    }
}

// AISI 1986 D1.1: two channels tied no further apart than
// smax = L rcy / (2 r1), r1 = sqrt(Iy / A) of the pair about the axis
// perpendicular to the webs (each channel's strong axis), rcy = sqrt(Iz /
// A) of one channel, L the 50 cm buckling length in that plane.  Just past
// smax the pair is refused with error 40 (ratio 100, no forces asked), back
// to back and toe to toe; just before, it is checked; MV-110 has no such
// rule; automatic ties three times smax apart are brought within it and
// checked.
TEST_F(ParejasConformadas, UnionesDeDosCanalesAisiNoMasSeparadasQueLRcyEntreDosR1)
{
    const double h = 10, b = 5, e = 0.2, r = 0.2;
    double A, Iy, Iz, It, yg, Ys, Iw, Avy, Avz;
    calconf_CSC(h, b, e, r, &A, &Iy, &Iz, &It, &yg, &Ys, &Iw, &Avy, &Avz);
    const double smax = 50.0 * std::sqrt(Iz / A) / (2.0 * std::sqrt(Iy / A));
    ASSERT_GT(smax, 5.0);
    ASSERT_LT(smax, 20.0);
    struct Caso {
        int norma;
        int16_t enfrentadas;
        double k;
        int error;
        BOOL automatico = FALSO;   // the program's own spacing: brought within smax
    };
    const Caso casos[] = {{2, 0, 0.998, 0},         {2, 0, 1.002, 40}, {3, 1, 0.998, 0}, {3, 1, 1.002, 40},
                          {1, 0, 1.002, 0},         {4, 1, 1.002, 0},  {2, 0, 3.0, 0, CIERTO},
                          {3, 1, 3.0, 0, CIERTO}};
    for (const Caso &c : casos) {
        DatMater.normaAceroConf = c.norma;
        Fuerzas f{{{-0.5, 0, 0, 0, 0, 0}}};
        const compmet_contexto_t ctx = contexto(100.0, &f);
        double razon = -1;
        int error = -1, pesima = -1;
        const int16_t v = compmet2_comprueba_doble_canal_conformada(c.enfrentadas, 2.0, c.k * smax, h, b, e, r, &ctx,
                                                                    &razon, &error, &pesima, NULL, c.automatico);
        const std::string caso = "norma " + std::to_string(c.norma) + " x" + std::to_string(c.k) +
                                 (c.automatico ? " automatica" : "");
        EXPECT_EQ(error, c.error) << caso;
        if (c.error == 40) {
            EXPECT_EQ(v, 0) << caso;
            EXPECT_EQ(razon, 100.0) << caso;
            EXPECT_EQ(f.llamadas, 0) << caso;
        } else {
            EXPECT_EQ(v, 1) << caso;
            EXPECT_GT(razon, 0.0) << caso;
            EXPECT_LT(razon, 1.0) << caso;
        }
    }
}

// The same channels back to back, no gap, under MV-110 at 3 m in
// compression: each chord takes half the force with the member's
// slenderness l0 = L / sqrt((Iz + A cy^2) / A); the flanges' free edges
// (w / t = 23 above 25920 / fy) give psi = 1 + (r - r0)^2 (0.01 fy + 9) /
// 18000, and the ratio is psi omega(l0 / sqrt(psi)) (N / 2) / A / fy on the
// discretised area, omega by MV-103's formula.
TEST_F(ParejasConformadas, CadaCordonConLaMitadDelAxilYLaEsbeltezDeLaPareja)
{
    const double h = 10, b = 5, e = 0.2, r = 0.2, fy = 2700, E = 2000000;
    double A, Iy, Iz, It, yg, Ys, Iw, Avy, Avz;
    calconf_CSC(h, b, e, r, &A, &Iy, &Iz, &It, &yg, &Ys, &Iw, &Avy, &Avz);
    const double cy = b / 2 + yg, l0 = 300 / std::sqrt((Iz + A * cy * cy) / A);
    const double R[2] = {h, b};
    discret_elemento_t el[MAXRECTAN];
    discret_punto_t pt[MAXPUNTOS];
    int nr, np;
    double Ad = A, Iyd = Iy, Izd = Iz, Iyzd, ygd, zgd, y0, y1, z0, z1, cyd = 1, czd = 1;
    ASSERT_EQ(convelk_discretiza_seccion(CONVELK_CSIMPLE, R, e, r, 0, 0, &Ad, &Iyd, &Izd, It, &cyd, &czd, &ygd, &zgd,
                                         &Iyzd, el, pt, &nr, &np, &y0, &y1, &z0, &z1, 0.002, fy, E),
              0);
    const double w = (b - e - r) / e, r0 = 25920 / fy, psi = 1 + (w - r0) * (w - r0) * (0.01 * fy + 9) / 18000;
    DatMater.normaAceroConf = 1;
    Fuerzas f{{{-1.0, 0, 0, 0, 0, 0}}};
    const compmet_contexto_t ctx = contexto(300, &f);
    double razon = -1;
    int error = -1, pesima = -1;
    EXPECT_EQ(compmet2_comprueba_doble_canal_conformada(0, 0, 0, h, b, e, r, &ctx, &razon, &error, &pesima), 1);
    EXPECT_EQ(error, 0);
    EXPECT_NEAR(razon, psi * prueba_omega_mv103(l0 / std::sqrt(psi), E, fy) * 500 / Ad / fy, 1e-9);
    EXPECT_EQ(f.llamadas, 2);
}

// Two angles L 60 x 60 x 3, r 3 mm, at opposite corners of a box (legs
// facing, no gap) or heel to heel in a cross 1 cm apart: the pair is
// symmetric about its centre only; its product of inertia
// 2 (Iyz + A my mz) is not 0 and the member buckles about its minor
// principal axis, I2 = (Iy + Iz) / 2 - sqrt(((Iy - Iz) / 2)^2 + Iyz^2) of
// the pair.  Refused for slenderness (error 10) just past the length where
// that slenderness reaches 150, where about y and z it is still below it.
TEST_F(ParejasConformadas, AngularesEnCajonPandeanSegunElEjePrincipalMenorDeLaPareja)
{
    const double a = 6, e = 0.3, r = 0.3;
    double A, Iy, Iz, Iyz, J, yg, zg, Ys, Zs, Iw, Avy, Avz;
    calconf_LC(a, a, e, r, &A, &Iy, &Iz, &Iyz, &J, &yg, &zg, &Ys, &Zs, &Iw, &Avy, &Avz);
    const double cy = a / 2 + yg, cz = a / 2 + zg;   // from the backs of the legs
    ASSERT_NEAR(cy, cz, 1e-9);
    ASSERT_LT(Iyz, 0.0);
    for (int16_t en_cajon : {1, 0}) {
        const double s = en_cajon ? 0.0 : 1.0;
        const double m = en_cajon ? (a + e) / 2 - cy : s / 2 + cy;   // each centroid from the centre, along y and z
        const double Ip = 2 * (Iy + A * m * m), Iyzp = 2 * (Iyz + A * m * m), I2 = Ip - std::fabs(Iyzp);
        EXPECT_GT(Ip / I2, en_cajon ? 1.01 : 1.2) << en_cajon;
        const double L = 150 * std::sqrt(I2 / (2 * A));
        EXPECT_LT(1.002 * L / std::sqrt(Ip / (2 * A)), 150.0) << en_cajon;
        for (int norma : {2, 1}) {
            DatMater.normaAceroConf = norma;
            for (double k : {0.998, 1.002}) {
                Fuerzas f{{{-0.5, 0, 0, 0, 0, 0}}};
                compmet_contexto_t ctx = contexto(k * L, &f);
                ctx.longitud_pandeo_xz = k * L;
                double razon = -1;
                int error = -1, pesima = -1;
                const int16_t v =
                    compmet2_comprueba_angulares_en_cajon(en_cajon, s, 0.0, a, a, e, r, &ctx, &razon, &error, &pesima);
                const std::string caso = std::to_string(en_cajon) + " " + std::to_string(norma) + " x" + std::to_string(k);
                EXPECT_EQ(error, k < 1 ? 0 : 10) << caso;
                EXPECT_EQ(v, k < 1 ? 1 : 0) << caso;
                EXPECT_EQ(f.llamadas, 2) << caso;
            }
        }
    }
}

// Two angles in a box, each A 4, Iy = Iz 10, Iyz -6 cm4 about its centroid,
// the centroids 2 cm from the pair's centre along y and z: the pair's Iy =
// Iz = 2 (10 + 4 x 4) = 52, Iyz = 2 (-6 + 16) = 20, D = 52^2 - 20^2.  At
// any point of either chord, the chord's stress by the plane formula of its
// own values (N'/A + Mz' y'/Iz - My' z'/Iy, y' and z' from its centroid in
// its own axes) equals the pair's by the general formula, N/(2A) + (Mz (Y
// Iy - Z Iyz) - My (Z Iz - Y Iyz)) / D; chord 2 is chord 1 turned half a
// revolution.  In the cross chord 1 lies on the other side.
TEST_F(ParejasConformadas, CadaAngularDelCajonTomaLaTensionDeLaPareja)
{
    const double A = 4, I = 10, Iyz = -6, m = 2;
    const double Ip = 2 * (I + A * m * m), Iyzp = 2 * (Iyz + A * m * m), D = Ip * Ip - Iyzp * Iyzp;
    ASSERT_EQ(Ip, 52.0);
    ASSERT_EQ(Iyzp, 20.0);
    const double N = -3, My = 0.4, Mz = -0.25;   // t, t m
    Fuerzas f{{{N, 0, 0, 0, My, Mz}}};
    for (int16_t en_cajon : {1, 0}) {
        for (int k = 1; k <= 2; k++) {
            compmet2_datos_cordon_t r;
            ASSERT_TRUE(compmet2_prepara_cordon_en_cajon(k, en_cajon, A, I, I, Iyz, m, m, &f, fuerzas, &r));
            double n, vy, vz, t, my, mz;
            int16_t inc;
            compmet2_fuerzas_cordon(&r, 0, &n, &vy, &vz, &t, &my, &mz, &inc);
            // the chord's centroid and its axes' turn in the member's frame
            const double s = (k == 1) == (en_cajon == 1) ? -1 : 1, giro = k == 1 ? 1 : -1;
            for (auto [yl, zl] : {std::pair{1.5, -0.5}, {-0.7, 2.1}, {0.0, 0.0}}) {
                // kp/cm2 from t and t m
                const double local = (n * 1000 / A + mz * 1e5 * yl / I - my * 1e5 * zl / I);
                const double Y = s * m + giro * yl, Z = s * m + giro * zl;
                const double par = N * 1000 / (2 * A) + (Mz * 1e5 * (Y * Ip - Z * Iyzp) - My * 1e5 * (Z * Ip - Y * Iyzp)) / D;
                EXPECT_NEAR(local, par, 1e-9 * std::fabs(par) + 1e-9) << en_cajon << " " << k << " " << yl << " " << zl;
            }
        }
    }
}

// Bad attributes from a job file (a separation beyond 10 m, a negative
// tie spacing) are reported and answer no verdict, never a pass, the
// forces never asked for.
TEST_F(ParejasConformadas, AtributosMalosNoDanVeredicto)
{
    DatMater.normaAceroConf = 1;
    Fuerzas f{{{-1.0, 0, 0, 0, 0, 0}}};
    const compmet_contexto_t ctx = contexto(300, &f);
    prueba_omite(3);
    for (auto [s, a, angulos] : {std::tuple{1200.0, 20.0, false}, {2.0, -1.0, false}, {1200.0, 20.0, true}}) {
        double razon = -1;
        int error = -1, pesima = -1;
        const int16_t v =
            angulos ? compmet2_comprueba_angulares_en_cajon(0, s, a, 6, 6, 0.3, 0.3, &ctx, &razon, &error, &pesima)
                    : compmet2_comprueba_doble_canal_conformada(1, s, a, 10, 5, 0.2, 0.2, &ctx, &razon, &error, &pesima);
        EXPECT_EQ(v, 0);
        EXPECT_EQ(razon, 0.0);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(pesima, 0);
    }
    EXPECT_EQ(f.llamadas, 0);
}

// The forces of a chord: half the axial force and the share A d / 2 of Mz
// over the pair's second moment, half of each shear, the torsion and My,
// and the elastic share I / I_pair of Mz.  A chord that is the other's
// mirror image across the gap turns Vy and Mz only; turned half a
// revolution it turns the four.
TEST_F(ParejasConformadas, FuerzasDelCordonReflejado)
{
    const double A = 4.0, I = 10.0, Id = 60.0, d = 6.0;   // cm2, cm4, cm
    Fuerzas f{{{-10, 1, 2, 3, 4, 5}}};
    for (int espejo : {1, 0}) {
        compmet2_datos_cordon_t c;
        ASSERT_TRUE(compmet2_prepara_cordon(1, A, I, Id, d, -1.0, &f, fuerzas, &c));
        c.espejo = espejo;
        double N, Vy, Vz, T, My, Mz;
        int16_t inc = -1;
        compmet2_fuerzas_cordon(&c, 0, &N, &Vy, &Vz, &T, &My, &Mz, &inc);
        // (t and t m: A d / I in m)
        EXPECT_NEAR(N, -5 - 0.5 * (A * 1e-4) * (d * 0.01) / (Id * 1e-8) * 5, 1e-9) << espejo;
        EXPECT_DOUBLE_EQ(Vy, -0.5) << espejo;
        EXPECT_DOUBLE_EQ(Vz, espejo ? 1.0 : -1.0) << espejo;
        EXPECT_DOUBLE_EQ(T, 1.5) << espejo;
        EXPECT_DOUBLE_EQ(My, espejo ? 2.0 : -2.0) << espejo;
        EXPECT_NEAR(Mz, -5 * I / Id, 1e-12) << espejo;
        EXPECT_EQ(inc, 0);
    }
}

// A hat 100 high, top 50, bottom flanges 30, 2 mm, r 2 mm, given by its
// overall width W = 2 (a + p) + b, p = (h - t) / tan(ang) - t / tan((180 -
// ang) / 2): with the width of sides at 60 degrees it is that hat, with
// the width of upright sides (p = -t) the hat of upright sides.
TEST_F(ParejasConformadas, SombreroDadoPorSuAnchoTotal)
{
    const double h = 10, b = 5, a = 3, t = 0.2, r = 0.2, PI = 3.14159265358979;
    auto ancho = [&](double ang) {
        const double g = ang * PI / 180, g2 = (180 - ang) / 2 * PI / 180;
        return 2 * (a + (h - t) * std::cos(g) / std::sin(g) - t * std::cos(g2) / std::sin(g2)) + b;
    };
    EXPECT_NEAR(ancho(60), 2 * (3 + 9.6 / std::sqrt(3.0)) + 5, 1e-12);
    for (int norma : {2, 1}) {
        DatMater.normaAceroConf = norma;
        for (double ang : {60.0, 75.0}) {
            Fuerzas f{{{-1.0, 0, 0, 0, 0.1, 0}}};
            const compmet_contexto_t ctx = contexto(150, &f);
            double r1 = -1, r2 = -2;
            int e1 = -1, e2 = -2, p1, p2;
            compmet_comprueba_omega_curvada_conformada(h, b, a, ancho(ang), t, r, &ctx, &r1, &e1, &p1);
            compmet_comprueba_omega_inclinada_conformada(h, b, a, ang, t, r, &ctx, &r2, &e2, &p2);
            EXPECT_EQ(e1, e2) << norma << " " << ang;
            EXPECT_GT(r1, 0.0) << norma << " " << ang;
            // (the inclination is solved from the width to a few parts in a
            // million)
            EXPECT_NEAR(r1, r2, 1e-5 * r2) << norma << " " << ang;
        }
    }
}

}  // namespace
