// Pairs of cold-formed profiles checked chord by chord: the member's
// slenderness from the pair's second moment (back to back, toe to toe
// across a gap), the ideal slenderness of a tied pair under MV-110 and the
// pair's own under AISI, ties too far apart for the chords to act
// together; the forces of a mirrored chord; the hat given by its overall
// width.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calconf.h"
#include "compconf.h"
#include "compmet2.h"
#include "datmater.h"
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
    const Caso casos[] = {
        {"AISI de espaldas", 2, 0, 0, 0, 150 * i_pareja(cy)},
        {"AISI enfrentadas a 4 cm", 3, 1, 4, 0, 150 * i_pareja(2 + b - cy)},
        {"AISI atadas", 2, 0, 2, a, 150 * i_pareja(1 + cy)},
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
