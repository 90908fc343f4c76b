// The punching and shear resistances of EHE-08 and ACI 318-19 against hand
// figures worked from the codes' own expressions: a table of depths 0.20,
// 0.40 and 1.00 m, ratios 0.2 % to 3 % and fck 25 and 40 N/mm2 for EHE-08's
// tau_rd; square, elongated and long supports at interior, edge and corner
// places for ACI's vc; the perimeters, the face limit, the bars a
// perimeter needs and their round trip, the steel caps, ribs and spacings;
// the ribs of CIRSOC 201-1982 (code 3) and NBR 6118:1978 (code 5).
// No figure may come out above the code's, and each within 0.5 % of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "lpaci.h"
#include "lpcalc.h"
#include "lpcirsoc.h"
#include "lpehe.h"
#include "lpnbr.h"

namespace {

// Within 0.5 % of the code's figure and not above it (beyond the rounding
// of the 5 significant digits the hand figures keep).
void como_la_norma(double calculado, double norma)
{
    EXPECT_LE(calculado, norma * (1 + 1e-4)) << norma;
    EXPECT_NEAR(calculado, norma, 0.005 * norma);
}

TEST(NormasPunzonamiento, TauRdDeLaEhe)
{
    // tau_rd = max(0.12 xi (100 rho fck)^(1/3), 0.05 xi^1.5 fck^0.5), xi =
    // 1 + sqrt(200 / d) <= 2, rho <= 0.02.  For d 0.40, rho 2 %, fck 25:
    // xi = 1.7071, (50)^(1/3) = 3.6840, 0.12 x 1.7071 x 3.6840 = 0.7547.
    struct {
        double d, rho, fck, tau;
    } casos[] = {
        {0.2, 0.002, 25, 0.70711}, {0.2, 0.002, 40, 0.89443}, {0.2, 0.01, 25, 0.70711}, {0.2, 0.01, 40, 0.89443},
        {0.2, 0.02, 25, 0.88417},  {0.2, 0.02, 40, 1.0341},   {0.2, 0.03, 25, 0.88417}, {0.2, 0.03, 40, 1.0341},
        {0.4, 0.002, 25, 0.55761}, {0.4, 0.002, 40, 0.70533}, {0.4, 0.01, 25, 0.59899}, {0.4, 0.01, 40, 0.70533},
        {0.4, 0.02, 25, 0.75468},  {0.4, 0.02, 40, 0.88268},  {0.4, 0.03, 25, 0.75468}, {0.4, 0.03, 40, 0.88268},
        {1.0, 0.002, 25, 0.43525}, {1.0, 0.002, 40, 0.55055}, {1.0, 0.01, 25, 0.5078},  {1.0, 0.01, 40, 0.59393},
        {1.0, 0.02, 25, 0.63979},  {1.0, 0.02, 40, 0.7483},   {1.0, 0.03, 25, 0.63979}, {1.0, 0.03, 40, 0.7483},
    };
    for (auto &k : casos) {
        SCOPED_TRACE(std::to_string(k.d) + " " + std::to_string(k.rho) + " " + std::to_string(k.fck));
        como_la_norma(ehe_tau_rd(k.d, ehe_cuantia(k.rho, k.rho), k.fck), k.tau);
    }
    // The ratio of two directions is their geometric mean, capped at 2 %.
    EXPECT_DOUBLE_EQ(ehe_cuantia(0.01, 0.04), 0.02);
    EXPECT_DOUBLE_EQ(ehe_cuantia(0.004, 0.009), 0.006);
}

TEST(NormasPunzonamiento, PerimetrosYCaraDelSoporteDeLaEhe)
{
    // u1 at 2d: interior 2(c1 + c2) + 4 pi d; edge c1 + 2 c2 + 2 pi d; corner
    // c1 + c2 + pi d.  0.40 x 0.30, d = 0.20.
    como_la_norma(ehe_perimetro_critico(0.4, 0.3, 0.2, LP_INTERIOR), 1.4 + 2.51327);
    como_la_norma(ehe_perimetro_critico(0.4, 0.3, 0.2, LP_BORDE), 1.0 + 1.25664);
    como_la_norma(ehe_perimetro_critico(0.4, 0.3, 0.2, LP_ESQUINA), 0.7 + 0.62832);
    // u0: edge c1 + 3d <= c1 + 2 c2; corner 3d <= c1 + c2.
    EXPECT_DOUBLE_EQ(ehe_perimetro_soporte(0.4, 0.3, 0.1, LP_BORDE), 0.7);
    EXPECT_DOUBLE_EQ(ehe_perimetro_soporte(0.4, 0.3, 0.25, LP_BORDE), 1.0);
    EXPECT_DOUBLE_EQ(ehe_perimetro_soporte(0.4, 0.3, 0.2, LP_ESQUINA), 0.6);
    EXPECT_DOUBLE_EQ(ehe_perimetro_soporte(0.4, 0.3, 0.3, LP_ESQUINA), 0.7);
    EXPECT_DOUBLE_EQ(ehe_perimetro_soporte(0.4, 0.3, 0.3, LP_INTERIOR), 1.4);
    // 0.5 f1cd = 0.5 x 0.6 fcd: fck 25 / 1.5 gives 5 N/mm2.
    como_la_norma(ehe_tension_maxima(25 / 1.5), 5.0);
}

TEST(NormasPunzonamiento, ArmaduraDeLaEhe)
{
    // A 0.40 m square interior column, d = 0.40, rho 2 %, fck 25: tau_rd =
    // 0.75468, u1 = 1.6 + 4 pi 0.4 = 6.62655 m, V0 = tau u1 d = 2000.4 kN.
    const double tau = 0.75468, u1 = 6.62655, d = 0.4, V0 = 2000.4;
    como_la_norma(ehe_resistencia_sin_armadura(ehe_tau_rd(d, 0.02, 25), ehe_perimetro_critico(0.4, 0.4, d, LP_INTERIOR), d),
                  V0);
    // Fsd = 1.2 V0, sr = 0.30: Asw = (1.2 - 0.75) V0 sr / (1.5 d fyad) with
    // fyad = 400 (the code's cap, above B 500's 434.78).
    const double Asw = 0.45 * V0 * 0.3 / (1.5 * 0.4 * 400e3);
    const double area = ehe_area_armadura(1.2 * V0, tau, u1, d, 0.3, 500 / 1.15);
    como_la_norma(area, Asw);
    // The bars of that area carry the load by the code's own expression.
    EXPECT_NEAR(ehe_resistencia_con_armadura(tau, u1, d, 0.3, area, 500 / 1.15), 1.2 * V0, 1e-9 * V0);
    // Twice the concrete: (2 - 0.75) V0 sr / (1.5 d 400).
    como_la_norma(ehe_area_armadura(2.0 * V0, tau, u1, d, 0.3, 400), 1.25 * V0 * 0.3 / 240e3);
    EXPECT_EQ(ehe_area_armadura(0.7 * V0, tau, u1, d, 0.3, 400), 0.0);
    // The outer perimeter: 0.12 xi (100 rho fck)^(1/3) without the minimum.
    // d 0.20, rho 0.2 %, fck 25: 0.12 x 2 x 5^(1/3) = 0.41040 N/mm2 (the
    // minimum, 0.7071, would be above the code's figure here).
    como_la_norma(ehe_resistencia_perimetro_exterior(0.2, 0.002, 25, 5.0), 0.41040 * 5.0 * 0.2 * 1000);
    como_la_norma(ehe_separacion_punzonamiento(0.4), 0.3);
}

// The lines of punching bars lie a band distance apart in whole
// centimetres, worked from the effective depth and never past the code's
// limit: EHE-08 46.5, the first within 0.5 d of the face and the next
// 0.75 d apart; ACI 318-19 8.7.6.3 (stirrups), d/2 and d/2.  A 20 cm slab
// with d = 0.165 gets 0.75 d = 0.124: 0.12 (0.75 (h - 0.025) gave 0.13); an
// option below the limit is kept, one above it gives way.
TEST(NormasPunzonamiento, DistanciaEntreLineasDesdeElCantoUtil)
{
    struct Caso {
        const char *que;
        double d, factor, limite, banda;
    } casos[] = {
        {"EHE, d 0.165, 0.75", 0.165, 0.75, ehe_separacion_punzonamiento(0.165), 0.12},
        {"EHE, d 0.165, primera 0.5", 0.165, 0.5, ehe_distancia_primera_linea(0.165), 0.08},
        {"EHE, d 0.215, primera 0.5", 0.215, 0.5, ehe_distancia_primera_linea(0.215), 0.10},
        {"EHE, d 0.215, 0.75", 0.215, 0.75, ehe_separacion_punzonamiento(0.215), 0.16},
        {"EHE, opcion 0.6 por debajo", 0.215, 0.6, ehe_separacion_punzonamiento(0.215), 0.12},
        {"EHE, opcion 1.0 por encima", 0.215, 1.0, ehe_separacion_punzonamiento(0.215), 0.16},
        {"ACI, d 0.165, 0.75 de las opciones", 0.165, 0.75, aci_separacion_punzonamiento(0.165), 0.08},
        {"ACI, d 0.40, primera 0.5", 0.40, 0.5, aci_distancia_primera_linea(0.40), 0.20},
        {"d 0.04: ninguna", 0.04, 0.2, ehe_separacion_punzonamiento(0.04), 0.0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        const double b = lp_distancia_banda_util(k.d, k.factor, k.limite);
        EXPECT_NEAR(b, k.banda, 1e-12);
        EXPECT_LE(b, k.limite + 1e-12);
        EXPECT_LE(b, k.d * k.factor + 1e-12);
    }
}

TEST(NormasPunzonamiento, NerviosDeLaEhe)
{
    // b0 0.12, d 0.30, rho 1 %, fck 25: xi = 1.8165, 0.12 xi 25^(1/3) =
    // 0.63738 (> the minimum 0.6121): Vcu = 0.63738 x 0.12 x 0.30 = 22.946 kN,
    // not doubled.
    como_la_norma(ehe_cortante_nervio(0.3, 0.01, 25, 0.12), 22.946);
    // Vu1 = 0.3 fcd b0 d = 0.3 x 16.667 x 0.036 = 180.0 kN.
    const double Vu1 = ehe_cortante_maximo_nervio(25 / 1.5, 0.12, 0.3);
    como_la_norma(Vu1, 180.0);
    EXPECT_DOUBLE_EQ(ehe_separacion_nervio(0.3, 30, Vu1), 0.225);    // <= Vu1 / 5: 0.75 d
    EXPECT_DOUBLE_EQ(ehe_separacion_nervio(0.3, 100, Vu1), 0.18);    // <= 2/3 Vu1: 0.60 d
    EXPECT_DOUBLE_EQ(ehe_separacion_nervio(0.3, 150, Vu1), 0.09);    // above: 0.30 d
    EXPECT_DOUBLE_EQ(ehe_separacion_nervio(1.2, 30, Vu1), 0.60);     // capped at 600 mm
}

TEST(NormasPunzonamiento, VcDeAci)
{
    // vc = lambda_s min(0.33, 0.17 (1 + 2/beta), 0.083 (2 + alpha_s d/bo))
    // sqrt(f'c), lambda_s = sqrt(2 / (1 + 0.004 d)) <= 1.  bo at d/2 of a
    // c x beta c support (c = 0.40, or 0.30 when beta is 3).
    struct {
        double d, fc, beta;
        int pos;
        double bo, vc;
    } casos[] = {
        {0.2, 25, 1, LP_INTERIOR, 2.4, 1.65},     {0.2, 25, 3, LP_INTERIOR, 3.2, 1.4167},
        {0.2, 25, 1, LP_BORDE, 1.6, 1.65},        {0.2, 25, 1, LP_ESQUINA, 1, 1.65},
        {0.2, 40, 1, LP_INTERIOR, 2.4, 2.0871},   {0.2, 40, 3, LP_INTERIOR, 3.2, 1.792},
        {0.4, 25, 1, LP_INTERIOR, 3.2, 1.4471},   {0.4, 25, 3, LP_INTERIOR, 4, 1.2425},
        {0.4, 40, 1, LP_BORDE, 2, 1.8305},        {0.4, 40, 1, LP_ESQUINA, 1.2, 1.8305},
        {1.0, 25, 1, LP_INTERIOR, 5.6, 1.0436},   {1.0, 25, 3, LP_INTERIOR, 6.4, 0.89598},
        {1.0, 40, 1, LP_INTERIOR, 5.6, 1.32},     {1.0, 40, 3, LP_INTERIOR, 6.4, 1.1333},
        // A long perimeter: a 2.0 m square, bo = 8.8 > 20 d: 0.083 (2 + 40 x
        // 0.2 / 8.8) x 5 = 1.2073.
        {0.2, 25, 1, LP_INTERIOR, 8.8, 1.2073},
        // A 3.0 x 0.40 edge support (beta 7.5): 0.17 (1 + 2/7.5) x 5 = 1.0767.
        {0.2, 25, 7.5, LP_BORDE, 4.2, 1.0767},
    };
    for (auto &k : casos) {
        SCOPED_TRACE(std::to_string(k.d) + " " + std::to_string(k.fc) + " " + std::to_string(k.beta) + " " +
                     std::to_string(k.pos));
        como_la_norma(aci_vc(k.d, k.fc, k.beta, k.pos, k.bo), k.vc);
    }
}

TEST(NormasPunzonamiento, ArmaduraYNerviosDeAci)
{
    // With stirrups vc <= 0.17 lambda_s sqrt(f'c): d 0.40 gives lambda_s =
    // sqrt(2 / 2.6) = 0.87706, 0.17 x 0.87706 x 5 = 0.74550.
    como_la_norma(aci_vc_con_armadura(0.4, 25, 1, LP_INTERIOR, 3.2, LP_ESTRIBOS), 0.7455);
    // Headed studs: the least of 0.25 lambda_s sqrt(f'c) = 1.0963 and vc.
    como_la_norma(aci_vc_con_armadura(0.4, 25, 1, LP_INTERIOR, 3.2, LP_PERNOS), 1.0963);
    como_la_norma(aci_vc_exterior(0.2, 25), 0.85);
    // vn max: 0.5 sqrt(f'c) stirrups, 0.66 studs; phi applied by the caller.
    como_la_norma(aci_vn_maximo(25, LP_ESTRIBOS), 2.5);
    como_la_norma(aci_vn_maximo(25, LP_PERNOS), 3.3);
    como_la_norma(LP_ACI_PHI * aci_vn_maximo(25, LP_ESTRIBOS), 1.875);
    // vs = Av fyt / (bo s) with fyt capped at 420: 8 bars of 10 mm (6.2832e-4
    // m2), bo 3.2, s 0.15: 6.2832e-4 x 420 / 0.48 = 0.54978 MPa.
    como_la_norma(aci_vs(6.2832e-4, 500, 3.2, 0.15), 0.54978);
    // Back: the area for vn 1.3 over vc 0.7455 on that line.
    como_la_norma(aci_area_armadura(1.3, 0.7455, 3.2, 0.15, 420), (1.3 - 0.7455) * 3.2 * 0.15 / 420);
    // A rib 0.12 x 0.30, f'c 25: Vc = 0.17 x 5 x 0.036 = 30.6 kN.
    como_la_norma(aci_cortante_nervio(25, 0.12, 0.3), 30.6);
    como_la_norma(aci_cortante_maximo_acero_nervio(25, 0.12, 0.3), 118.8);
    // Spacing d/2, d/4 once Vs passes 0.33 sqrt(f'c) bw d = 59.4 kN.
    EXPECT_DOUBLE_EQ(aci_separacion_nervio(0.3, 50, 25, 0.12), 0.15);
    EXPECT_DOUBLE_EQ(aci_separacion_nervio(0.3, 70, 25, 0.12), 0.075);
    EXPECT_DOUBLE_EQ(aci_separacion_punzonamiento(0.3), 0.15);
}

// Code 3's ribs, CIRSOC 201-1982: b0 0.12, d 0.30 (z = 0.24), h 0.325,
// concrete index 0 (tau012 5, tau02 12, tau03 20 kg/cm2 = 0.49033, 1.1768,
// 1.9613 N/mm2) and 3 (10, 24, 40), beta_s 500 capped at 420 or 400 as it
// is.  tau0 = V / (b0 z): 10 kN 0.34722 (zone 1, tau 0.4 tau012), 25 kN
// 0.86806 (zone 2 at index 0: tau0^2 / tau02 = 0.64033 > 0.4 tau0; zone 1
// at index 3), 40 kN 1.3889 (zone 3); A/s = 1.75 tau b0 / beta_s; spacing
// 0.8 h, 0.6 h, 0.3 h (0.26, 0.195, 0.0975 m).
TEST(NormasPunzonamiento, NerviosDeCirsoc)
{
    double t012, t02, t03;
    ASSERT_TRUE(cirsoc_tensiones_nervio(0, &t012, &t02, &t03));
    como_la_norma(t03, 1.9613);
    como_la_norma(cirsoc_cortante_maximo_nervio(t03, 0.12, 0.30), 1.9613 * 0.12 * 0.24 * 1000);   // 56.486 kN
    EXPECT_FALSE(cirsoc_tensiones_nervio(6, &t012, &t02, &t03));
    struct {
        int indice;
        double V, betaS, tau, separacion;
    } casos[] = {
        {0, 10, 500, 0.4 * 0.49033, 0.26},   {0, 25, 500, 0.64033, 0.195}, {0, 40, 500, 1.3889, 0.0975},
        {3, 25, 500, 0.4 * 0.98067, 0.26},   {0, 40, 400, 1.3889, 0.0975},
    };
    for (auto &k : casos) {
        SCOPED_TRACE(std::to_string(k.indice) + " " + std::to_string(k.V) + " " + std::to_string(k.betaS));
        ASSERT_TRUE(cirsoc_tensiones_nervio(k.indice, &t012, &t02, &t03));
        como_la_norma(cirsoc_area_nervio(k.V, 0.12, 0.30, t012, t02, k.betaS), 1.75 * k.tau * 0.12 / std::min(k.betaS, 420.0));
        EXPECT_NEAR(cirsoc_separacion_nervio(0.325, cirsoc_tension_nervio(k.V, 0.12, 0.30), t012, t02), k.separacion, 1e-12);
    }
    EXPECT_EQ(cirsoc_area_nervio(0, 0.12, 0.30, t012, t02, 420), 0.0);
    EXPECT_NEAR(cirsoc_separacion_nervio(1.0, 0.1, t012, t02), 0.30, 1e-12);   // capped
}

// Code 5's ribs, NBR 6118:1978: b0 0.12, d 0.27, fck 25 (sqrt 5).  rho1 =
// A / (b0 d) of the bottom face, or the smaller of both: 1.8 cm2 0.0055556,
// psi4 = 0.07 + 0.0045556 x 5 = 0.092778, Vc = psi4 5 b0 d = 15.030 kN;
// 0.2 cm2 below 0.001 (psi4 0.07), 9.0 cm2 past 0.015 (0.14).  tau_wu =
// 0.25 fcd: fcd 17.857 gives 4.4643 (144.64 kN), fcd 21.429 the cap 4.5
// (145.8 kN); a slab 1.0 wide and 0.15 deep (d 0.12) half of it, 267.86
// kN.  Stirrups (1.15 x 40 - 15.03) / (0.9 x 0.27 x fywd): fywd 434.78
// 2.9314 cm2/m, 521.74 capped at 435 2.9299; spacing 0.5 h <= 0.30.
TEST(NormasPunzonamiento, NerviosDeNbr)
{
    struct {
        double Asup, Ainf, psi4;
    } casos[] = {{0, 1.8e-4, 0.092778}, {3.0e-4, 1.8e-4, 0.092778}, {1.8e-4, -1, 0.092778},
                 {0, 0.2e-4, 0.07},     {0, 9.0e-4, 0.14}};
    for (auto &k : casos) {
        SCOPED_TRACE(std::to_string(k.Asup) + " " + std::to_string(k.Ainf));
        como_la_norma(lp_cortante_nervio_codigo5(25, 0.12, 0.27, k.Asup, k.Ainf), k.psi4 * 5 * 0.12 * 0.27 * 1000);
    }
    como_la_norma(nbr_cortante_maximo_nervio(25 / 1.4, 0.12, 0.30, 0.27), 144.64);
    como_la_norma(nbr_cortante_maximo_nervio(30 / 1.4, 0.12, 0.30, 0.27), 145.8);
    como_la_norma(nbr_cortante_maximo_nervio(25 / 1.4, 1.0, 0.15, 0.12), 267.86);
    como_la_norma(nbr_area_nervio(40, 15.030, 0.27, 500 / 1.15), 2.9314e-4);
    como_la_norma(nbr_area_nervio(40, 15.030, 0.27, 600 / 1.15), 2.9299e-4);
    EXPECT_EQ(nbr_area_nervio(10, 15.030, 0.27, 435), 0.0);
    EXPECT_DOUBLE_EQ(nbr_separacion_nervio(0.30), 0.15);
    EXPECT_DOUBLE_EQ(nbr_separacion_nervio(0.80), 0.30);
}

}   // namespace
