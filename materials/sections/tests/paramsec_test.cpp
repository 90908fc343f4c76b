// Tests of the closed-form profile properties.  Expected values come from
// the plate integrator of integrador.h (Green's theorem over the plates,
// fibre sums about the equal-area axis) or from numbers worked by hand,
// never from the routines under test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "integrador.h"
#include "paramsec.h"
#include "prueba_informes.h"

namespace {

const double PI_ = 3.141592653589793;

// The expected value goes first. The tolerance is relative above 1 and absolute below it, so an
// expected zero still works; for very small values the comparison is therefore looser in relative
// terms.
void cerca(double esperado, double valor, double rel = 1e-9)
{
    EXPECT_NEAR(valor, esperado, rel * std::max(1.0, std::fabs(esperado)));
}

// The field order is the argument order of the paramsec calls for I, channel and T, so the fields
// can be passed straight through.
struct Dims { double h, tw, b, tf; };

// Each depth exceeds twice the flange thickness; otherwise the web plate would turn inside out and
// integrate to a negative area.
const Dims PERFILES[] = {
    {200, 5.6, 100, 8.5}, {300, 7.1, 150, 10.7}, {100, 6, 55, 8.5}, {500, 12, 200, 20}};

std::vector<Poligono> doble_te(const Dims &d)
{
    // The web runs only between the inner flange faces, so that no material is counted twice. The
    // outline is centred on the origin.
    return {placa(-d.b / 2, -d.h / 2, d.b / 2, -d.h / 2 + d.tf),
            placa(-d.tw / 2, -d.h / 2 + d.tf, d.tw / 2, d.h / 2 - d.tf),
            placa(-d.b / 2, d.h / 2 - d.tf, d.b / 2, d.h / 2)};
}

// Web on the negative side of y.
std::vector<Poligono> canal(const Dims &d)
{
    // The bounding box, not the centroid, is centred on the origin; that makes the integrated yg
    // directly comparable with the routine's centroid coordinate.
    return {placa(-d.b / 2, -d.h / 2, d.b / 2, -d.h / 2 + d.tf),
            placa(-d.b / 2, -d.h / 2 + d.tf, -d.b / 2 + d.tw, d.h / 2 - d.tf),
            placa(-d.b / 2, d.h / 2 - d.tf, d.b / 2, d.h / 2)};
}

// Flange on the negative side of z.
std::vector<Poligono> te(const Dims &d)
{
    // Again the box is centred, so zg comes out negative when the flange pulls the centroid down.
    // The web reaches the top edge because there is no second flange.
    return {placa(-d.b / 2, -d.h / 2, d.b / 2, -d.h / 2 + d.tf),
            placa(-d.tw / 2, -d.h / 2 + d.tf, d.tw / 2, d.h / 2)};
}

struct Angulo { double H, tv, B, th; };
// The set holds an equal angle, one with the longer leg vertical, one with it horizontal, and a
// 2:1 angle whose thicknesses are also 2:1, so exchanged legs or thicknesses cannot go unnoticed.
const Angulo ANGULOS[] = {{100, 10, 100, 10}, {150, 12, 90, 8}, {60, 5, 120, 9}, {80, 8, 40, 4}};

// Vertical leg on the positive side of y, horizontal leg on the negative
// side of z.
std::vector<Poligono> angulo(const Angulo &a)
{
    // The corner square belongs to the vertical leg and the horizontal leg stops short of it. With
    // the corner at positive y and negative z, the product of inertia is positive.
    return {placa(a.B / 2 - a.tv, -a.H / 2, a.B / 2, a.H / 2),
            placa(-a.B / 2, -a.H / 2, a.B / 2 - a.tv, -a.H / 2 + a.th)};
}

}   // namespace

class Paramsec : public PruebaCajas {};

// ---------------------------------------------------------------------------
// Area, centroid and second moments against the plate integrator

TEST_F(Paramsec, DobleTeYUCoincidenConElIntegrador)
{
    for (const Dims &d : PERFILES) {
        SCOPED_TRACE(d.h);
        const Propiedades i = integra(doble_te(d));
        cerca(i.area, paramsec_area_doble_te(d.h, d.tw, d.b, d.tf));
        cerca(i.Iy, paramsec_inercia_y_doble_te(d.h, d.tw, d.b, d.tf));
        cerca(i.Iz, paramsec_inercia_z_doble_te(d.h, d.tw, d.b, d.tf));

        const Propiedades u = integra(canal(d));
        cerca(u.area, paramsec_area_u(d.h, d.tw, d.b, d.tf));
        cerca(u.yg, paramsec_coord_y_cdg_u(d.h, d.tw, d.b, d.tf));
        cerca(u.Iy, paramsec_inercia_y_u(d.h, d.tw, d.b, d.tf));
        cerca(u.Iz, paramsec_inercia_z_u(d.h, d.tw, d.b, d.tf));
        // The channel shares the I's area, Iy, J and plastic modulus about y.
        EXPECT_EQ(paramsec_inercia_torsion_u(d.h, d.tw, d.b, d.tf),
                  paramsec_inercia_torsion_doble_te(d.h, d.tw, d.b, d.tf));
        // Sliding the web along y does not alter how material is spread over z, so bitwise
        // equality is required rather than a tolerance.
        EXPECT_EQ(paramsec_modulo_plastico_y_u(d.h, d.tw, d.b, d.tf),
                  paramsec_modulo_plastico_y_doble_te(d.h, d.tw, d.b, d.tf));
    }
}

TEST_F(Paramsec, TeCoincideConElIntegrador)
{
    for (const Dims &d : PERFILES) {
        SCOPED_TRACE(d.h);
        const Propiedades t = integra(te(d));
        cerca(t.area, paramsec_area_te(d.h, d.tw, d.b, d.tf));
        cerca(t.zg, paramsec_coord_z_cdg_te(d.h, d.tw, d.b, d.tf));
        cerca(t.Iy, paramsec_inercia_y_te(d.h, d.tw, d.b, d.tf));
        cerca(t.Iz, paramsec_inercia_z_te(d.h, d.tw, d.b, d.tf));
    }
}

TEST_F(Paramsec, AnguloCoincideConElIntegradorYSuProductoEsExacto)
{
    for (const Angulo &a : ANGULOS) {
        // Depth and width are packed into one number to identify the failing angle: 150 x 90 shows
        // as 150090.
        SCOPED_TRACE(a.H * 1000 + a.B);
        const Propiedades p = integra(angulo(a));
        cerca(p.area, paramsec_area_angulo(a.H, a.tv, a.B, a.th));
        cerca(p.yg, paramsec_coord_y_cdg_angulo(a.H, a.tv, a.B, a.th));
        cerca(p.zg, paramsec_coord_z_cdg_angulo(a.H, a.tv, a.B, a.th));
        cerca(p.Iy, paramsec_inercia_y_angulo(a.H, a.tv, a.B, a.th));
        cerca(p.Iz, paramsec_inercia_z_angulo(a.H, a.tv, a.B, a.th));
        cerca(p.Iyz, paramsec_producto_inercia_angulo(a.H, a.tv, a.B, a.th));
        // Principal moments of the one consistent tensor.
        const double s = p.Iy + p.Iz, r = std::sqrt((p.Iy - p.Iz) * (p.Iy - p.Iz) + 4 * p.Iyz * p.Iyz);
        // These are the eigenvalues of the 2x2 tensor, half the trace plus and minus half of r.
        // Leaving out the product term would just return Iy and Iz.
        cerca((s + r) / 2, paramsec_inercia_principal_max_angulo(a.H, a.tv, a.B, a.th));
        cerca((s - r) / 2, paramsec_inercia_principal_min_angulo(a.H, a.tv, a.B, a.th));
    }
    // Equal angle 100 x 10: the exact product of its two rectangles.
    EXPECT_NEAR(paramsec_producto_inercia_angulo(100, 10, 100, 10), 1.0658e6, 1e2);
}

TEST_F(Paramsec, AnguloIgualEsSimetrico)
{
    const double Iy = paramsec_inercia_y_angulo(100, 10, 100, 10);
    const double Iyz = paramsec_producto_inercia_angulo(100, 10, 100, 10);
    EXPECT_DOUBLE_EQ(Iy, paramsec_inercia_z_angulo(100, 10, 100, 10));
    // The symmetry line runs through the corner at (+y, -z), so it exchanges y with -z. The
    // centroid is at 40500/1900 = 21.32 in y and at -21.32 in z.
    EXPECT_DOUBLE_EQ(paramsec_coord_y_cdg_angulo(100, 10, 100, 10),
                     -paramsec_coord_z_cdg_angulo(100, 10, 100, 10));
    // With Iy = Iz the root reduces to 2*|Iyz|, so the principal moments are 1800044 +- 1065789,
    // that is 2865833 and 734254.
    cerca(Iy + Iyz, paramsec_inercia_principal_max_angulo(100, 10, 100, 10));
    cerca(Iy - Iyz, paramsec_inercia_principal_min_angulo(100, 10, 100, 10));
}

TEST_F(Paramsec, CajonYDobleTeAsimetricaCoincidenConElIntegrador)
{
    const double cajones[][4] = {{200, 10, 100, 8}, {150, 6, 150, 6}, {100, 4, 300, 12}};
    for (const auto &c : cajones) {
        const double H = c[0], tv = c[1], B = c[2], th = c[3];
        Poligono hueco = placa(-B / 2 + tv, -H / 2 + th, B / 2 - tv, H / 2 - th);
        // placa returns a counter-clockwise rectangle; reversing it makes its signed contributions
        // subtract. For the first box this gives 20000 - 80*184 = 5280.
        std::reverse(hueco.begin(), hueco.end());
        const Propiedades p = integra({placa(-B / 2, -H / 2, B / 2, H / 2), hueco});
        cerca(p.area, paramsec_area_cajon(H, tv, B, th));
        cerca(p.Iy, paramsec_inercia_y_cajon(H, tv, B, th));
        cerca(p.Iz, paramsec_inercia_z_cajon(H, tv, B, th));
    }
    // Each row holds depth, web, top width and thickness, then bottom width and thickness. The
    // first section is heavier below (5000 against 1800) and the second above (2000 against 960),
    // so the centroid falls on both sides of mid-depth.
    const double asim[][6] = {{400, 8, 150, 12, 250, 20}, {300, 6, 200, 10, 120, 8}};
    for (const auto &a : asim) {
        const double h = a[0], tw = a[1], bs = a[2], ts = a[3], bi = a[4], ti = a[5];
        const Propiedades p = integra({placa(-bi / 2, -h / 2, bi / 2, -h / 2 + ti),
                                       placa(-tw / 2, -h / 2 + ti, tw / 2, h / 2 - ts),
                                       placa(-bs / 2, h / 2 - ts, bs / 2, h / 2)});
        cerca(p.area, paramsec_area_doble_te_asimetrica(h, tw, bs, ts, bi, ti));
        cerca(p.zg, paramsec_coord_z_cdg_doble_te_asimetrica(h, tw, bs, ts, bi, ti));
        cerca(p.Iy, paramsec_inercia_y_doble_te_asimetrica(h, tw, bs, ts, bi, ti));
        cerca(p.Iz, paramsec_inercia_z_doble_te_asimetrica(h, tw, bs, ts, bi, ti));
    }
}

TEST_F(Paramsec, RectanguloCirculoYTubo)
{
    // The first argument is the depth, which is cubed: 20*30^3/12 = 45000. Exchanging the
    // arguments must give the moment about the other axis.
    EXPECT_DOUBLE_EQ(paramsec_inercia_y_rectangulo(30, 20), 20. * 27000 / 12);
    EXPECT_DOUBLE_EQ(paramsec_inercia_z_rectangulo(30, 20), paramsec_inercia_y_rectangulo(20, 30));
    cerca(PI_ * 50 * 50 / 4, paramsec_area_circulo(50));
    cerca(PI_ * std::pow(50, 4) / 32, paramsec_inercia_torsion_circulo(50));
    // The tube takes its outer diameter and wall thickness, so the bore is 100 - 2*5 = 90.
    cerca(PI_ * (100 * 100 - 90 * 90) / 4, paramsec_area_tubo(100, 5));
    cerca(PI_ * (std::pow(100, 4) - std::pow(90, 4)) / 64, paramsec_inercia_tubo(100, 5));
}

// ---------------------------------------------------------------------------
// Elastic moduli: the integrator's second moment over the farthest vertex

namespace {

// (Wy, Wz) of a plate section: I over the largest distance of a vertex from
// the centroidal axis.
std::pair<double, double> modulos_elasticos(const std::vector<Poligono> &pols)
{
    const Propiedades p = integra(pols);
    // Distances are measured from the centroid, not the box centre, so an unsymmetric section
    // takes its farther edge and therefore its smaller modulus. Vertices suffice because a
    // straight-sided plate reaches its extremes there.
    double dz = 0, dy = 0;
    for (const Poligono &q : pols)
        for (const Vertice &v : q) {
            dz = std::max(dz, std::fabs(v.z - p.zg));
            dy = std::max(dy, std::fabs(v.y - p.yg));
        }
    return {p.Iy / dz, p.Iz / dy};
}

}   // namespace

TEST_F(Paramsec, ModulosElasticosHastaLaFibraMasAlejada)
{
    for (const Dims &d : PERFILES) {
        SCOPED_TRACE(d.h);
        auto w = modulos_elasticos(doble_te(d));
        cerca(w.first, paramsec_modulo_resistente_y_doble_te(d.h, d.tw, d.b, d.tf));
        cerca(w.second, paramsec_modulo_resistente_z_doble_te(d.h, d.tw, d.b, d.tf));
        // About z the channel's centroid lies nearer the web, so the flange tips govern.
        w = modulos_elasticos(canal(d));
        cerca(w.first, paramsec_modulo_resistente_y_canal(d.h, d.tw, d.b, d.tf));
        cerca(w.second, paramsec_modulo_resistente_z_canal(d.h, d.tw, d.b, d.tf));
        w = modulos_elasticos(te(d));
        cerca(w.first, paramsec_modulo_resistente_y_te(d.h, d.tw, d.b, d.tf));
        cerca(w.second, paramsec_modulo_resistente_z_te(d.h, d.tw, d.b, d.tf));
    }
    for (const Angulo &a : ANGULOS) {
        SCOPED_TRACE(a.H);
        const auto w = modulos_elasticos(angulo(a));
        cerca(w.first, paramsec_modulo_resistente_y_angular(a.H, a.tv, a.B, a.th));
        cerca(w.second, paramsec_modulo_resistente_z_angular(a.H, a.tv, a.B, a.th));
    }
}

// An IPE 200 of nominal plates by hand: Iy = (100*200^3 - 94.4*183^3)/12 =
// 18 455 902 mm4, Wel = Iy/100; Wpl = 5.6*183^2/4 + 100*8.5*191.5.
TEST_F(Paramsec, ElModuloElasticoNoEsElPlastico)
{
    // The looser 1e-6 allows for the rounded hand values. The plastic modulus is about 14 percent
    // larger, so returning one for the other fails clearly.
    cerca(184559.02, paramsec_modulo_resistente_y_doble_te(200, 5.6, 100, 8.5), 1e-6);
    cerca(209659.6, paramsec_modulo_plastico_y_doble_te(200, 5.6, 100, 8.5), 1e-6);
}

// The circular tube's shear area is 2A/pi (0.64 A), not 0.9 A.
TEST_F(Paramsec, AreaDeCortanteDelTuboCircular)
{
    const double A = PI_ * (100 * 100 - 90 * 90) / 4;
    // A = 1492.26 and 2A/pi is exactly 950, whereas 0.9 A would be 1343.
    cerca(2 * A / PI_, paramsec_area_corte_tubo(100, 5));
}

// ---------------------------------------------------------------------------
// Plastic moduli: fibre sums about the equal-area axis

TEST_F(Paramsec, ModulosPlasticosSobreElEjeDeIgualArea)
{
    std::vector<Dims> dims(std::begin(PERFILES), std::end(PERFILES));
    // The four standard channels have their equal-area axis out in the flanges. Here the web holds
    // 6000 of 6100, which puts the axis at 3050/200 = 15.25, within its 30 of thickness, and
    // exercises the other case.
    dims.push_back({200, 30, 40, 5});    // channel centroid inside the web
    // The standard T sections have the axis in the web. Here the flange holds 4000 of 4150, so the
    // axis is 2075/200 = 10.375 from its outer face, inside the 20 of flange.
    dims.push_back({50, 5, 200, 20});    // T centroid inside the flange
    for (const Dims &d : dims) {
        // Depth alone would be ambiguous now that two entries are 200 deep.
        SCOPED_TRACE(d.h * 1000 + d.b);
        const double hw = d.h - 2 * d.tf;
        // I about y and z.
        cerca(modulo_plastico({{-d.h / 2, -d.h / 2 + d.tf, d.b}, {-hw / 2, hw / 2, d.tw},
                               {d.h / 2 - d.tf, d.h / 2, d.b}}),
              paramsec_modulo_plastico_y_doble_te(d.h, d.tw, d.b, d.tf), 1e-6);
        // Both flanges span the same y range, so they merge into one strip of width 2*tf. Strips
        // may share a range of the coordinate as long as the plates themselves do not overlap. The
        // midpoint sum is exact except in a fibre the axis crosses, where the error is at most a
        // quarter of its width times its thickness squared, well within 1e-6.
        cerca(modulo_plastico({{-d.b / 2, d.b / 2, 2 * d.tf}, {-d.tw / 2, d.tw / 2, hw}}),
              paramsec_modulo_plastico_z_doble_te(d.h, d.tw, d.b, d.tf), 1e-6);
        // Channel about z: web column of full depth, then the two flanges.
        cerca(modulo_plastico({{0, d.tw, d.h}, {d.tw, d.b, 2 * d.tf}}),
              paramsec_modulo_plastico_z_u(d.h, d.tw, d.b, d.tf), 1e-6);
        // T about y (from the flange's outer face) and about z.
        cerca(modulo_plastico({{0, d.tf, d.b}, {d.tf, d.h, d.tw}}),
              paramsec_modulo_plastico_y_te(d.h, d.tw, d.b, d.tf), 1e-6);
        cerca(modulo_plastico({{-d.b / 2, d.b / 2, d.tf}, {-d.tw / 2, d.tw / 2, d.h - d.tf}}),
              paramsec_modulo_plastico_z_te(d.h, d.tw, d.b, d.tf), 1e-6);
    }
    for (const Angulo &a : ANGULOS) {
        SCOPED_TRACE(a.H * 1000 + a.B);
        // Measuring from the outer face needs no centring, since the axis is found by bisection
        // and the modulus does not depend on the origin. The corner goes with the horizontal leg
        // here and with the vertical leg in the check about z; either split covers it once.
        cerca(modulo_plastico({{0, a.th, a.B}, {a.th, a.H, a.tv}}),
              paramsec_modulo_plastico_y_angulo(a.H, a.tv, a.B, a.th), 1e-6);
        cerca(modulo_plastico({{0, a.tv, a.H}, {a.tv, a.B, a.th}}),
              paramsec_modulo_plastico_z_angulo(a.H, a.tv, a.B, a.th), 1e-6);
    }
    // A solid circle has d^3/6 = 216000/6 = 36000.
    EXPECT_DOUBLE_EQ(paramsec_modulo_plastico_circulo(60), 36000.);
}

// ---------------------------------------------------------------------------
// Torsion

TEST_F(Paramsec, CoeficienteDeTorsionDelRectangulo)
{
    cerca(0.14 * std::pow(40, 4), paramsec_inercia_torsion_rectangulo(40, 40));
    // The coefficient multiplies the long side and the cube of the short one: 0.313*100*10^3 =
    // 31300, whichever order the sides are passed in.
    cerca(0.313 * 100 * 1000, paramsec_inercia_torsion_rectangulo(100, 10));
    EXPECT_EQ(paramsec_inercia_torsion_rectangulo(100, 10),
              paramsec_inercia_torsion_rectangulo(10, 100));
    // Continuous at 10, growing towards one third as a thin rectangle does.
    EXPECT_NEAR(paramsec_coef_torsion_rectangulo(10.0000001), 0.313, 1e-8);
    EXPECT_GT(paramsec_coef_torsion_rectangulo(20), paramsec_coef_torsion_rectangulo(12));
    EXPECT_NEAR(paramsec_coef_torsion_rectangulo(1e6), 1. / 3., 1e-6);
    // A long thin rectangle follows 1/3 - 0.21/ratio, here 0.3291; the tolerance of 5e-4 accepts a
    // fit near that curve.
    EXPECT_NEAR(paramsec_coef_torsion_rectangulo(50), 1. / 3. - 0.21 / 50, 5e-4);
    // Starting from the value at 1 makes the first difference zero. The sweep to 30 crosses the
    // change of rule at 10.
    double previo = paramsec_coef_torsion_rectangulo(1);
    for (double r = 1; r < 30; r += 0.01) {
        const double b = paramsec_coef_torsion_rectangulo(r);
        EXPECT_GE(b, previo - 1e-12) << r;
        // From 0.14 at a ratio of 1 to 0.196 at 1.5 the mean gain is about 0.0011 per step of
        // 0.01, so 0.002 leaves room for the slope but not for a step between table intervals.
        EXPECT_LT(b - previo, 0.002) << r;   // no jump anywhere
        previo = b;
    }
}

// The element files' rectangle: the same table to a side ratio of 10, then
// a flat 0.333 (where the general one grows towards one third).
TEST_F(Paramsec, TorsionDelRectanguloDeLosFicherosDeElementos)
{
    struct Caso {
        double canto, ancho, k;
    } casos[] = {{0.5, 0.3, 0.0},   // k filled below
                 {40, 40, 0.14},
                 {100, 10, 0.313},
                 {200, 10, 0.333},
                 {10, 1000, 0.333}};
    const double r = 0.5 / 0.3;   // 1.5 < r <= 2
    // Linear interpolation within the table: 0.196 + 0.16667*0.066 = 0.207 for a ratio of 1.6667.
    casos[0].k = 0.196 + (r - 1.5) * 0.033 / 0.5;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.canto / c.ancho);
        // The 10 x 1000 case has its width as the long side, so the sides must be sorted before
        // the short one is cubed.
        const double L = std::max(c.canto, c.ancho), S = std::min(c.canto, c.ancho);
        cerca(c.k * L * S * S * S, paramsec_torsion_rectangulo(c.canto, c.ancho));
    }
    EXPECT_EQ(paramsec_torsion_rectangulo(0.5, 0.3), paramsec_inercia_torsion_rectangulo(0.5, 0.3));
    // At a ratio of 20 the flat 0.333 is above the general coefficient, which is still climbing
    // towards one third; the two routines are not interchangeable beyond 10.
    EXPECT_GT(paramsec_torsion_rectangulo(200, 10), paramsec_inercia_torsion_rectangulo(200, 10));
}

TEST_F(Paramsec, TorsionDeLasSeccionesCerradasPorLaFormulaDePared)
{
    // Box 200 x 100, walls 10 (vertical) and 8: midline 192 x 90.
    const double Am = 192. * 90., I = 2. * 90. / 8. + 2. * 192. / 10.;
    cerca(4 * Am * Am / I, paramsec_inercia_torsion_cajon(200, 10, 100, 8));
    // Tube 100 x 5: midline radius 47.5.
    const double r = 47.5;
    // This simplifies to 2*pi*r^3*t, about 3.367e6.
    cerca(4 * std::pow(PI_ * r * r, 2) * 5 / (2 * PI_ * r), paramsec_inercia_torsion_tubo(100, 5));
    // The bracket is the torsion constant of four separate open plates, 43200. The closed box
    // reaches 144^3*6, about 1.79e7, so a formula that treated it as open would fall far short of
    // the factor of 100.
    EXPECT_GT(paramsec_inercia_torsion_cajon(150, 6, 150, 6), 100 * (4 * 150 * 216 / 3.));
}

TEST_F(Paramsec, CentroDeCortanteDelCanalDetrasDelAlma)
{
    const Dims d = {200, 6, 75, 10};
    const double ys = paramsec_coord_y_centro_cortante_u(d.h, d.tw, d.b, d.tf);
    EXPECT_LT(ys, -d.b / 2);   // beyond the web
    EXPECT_GT(paramsec_modulo_alabeo_u(d.h, d.tw, d.b, d.tf), 0.);
    // Two equal flanges warp with a lever arm between their midplanes, 200 - 10 = 190, giving
    // Iz*190^2/4.
    cerca(paramsec_inercia_z_doble_te(d.h, d.tw, d.b, d.tf) * 190. * 190. / 4.,
          paramsec_modulo_alabeo_doble_te(d.h, d.tw, d.b, d.tf));
}

TEST_F(Paramsec, AreasDeCortante)
{
    // Both flanges count, reduced by 0.75: 0.75*2*100*10 = 1500. The unequal case below adds
    // 100*10 and 200*20 before applying the same factor.
    EXPECT_DOUBLE_EQ(paramsec_area_corte_alas_doble_te(100, 10), 1500.);
    // The web counts only between the flanges, 200 - 2*10 = 180, and carries a factor of 0.9,
    // giving 972.
    EXPECT_DOUBLE_EQ(paramsec_area_corte_alma_doble_te(200, 6, 10), 0.9 * 6 * 180);
    EXPECT_DOUBLE_EQ(paramsec_area_corte_alas_doble_te_asimetrica(100, 10, 200, 20), 0.75 * 5000);
    // Box walls and angle leg take no reduction factor, only the deducted plate thickness: two
    // walls of 200 - 2*8 = 184, and one leg of 100 - 8 = 92.
    EXPECT_DOUBLE_EQ(paramsec_area_corte_cajon_vertical(200, 10, 8), 2 * 10 * 184.);
    EXPECT_DOUBLE_EQ(paramsec_area_corte_angulo_vertical(100, 10, 8), 10 * 92.);
}

// ---------------------------------------------------------------------------
// Failed checks

TEST_F(Paramsec, DimensionesInvalidasSeInformanYDevuelvenUnNumero)
{
    double a = 0;
    const auto textos = prueba_informes([&] { a = paramsec_area_doble_te(200, 0, 100, 10); });
    ASSERT_FALSE(textos.empty());
    EXPECT_THAT(textos[0], Informe("espesor_alma > 0.00001"));
    EXPECT_THAT(textos[0], testing::HasSubstr("paramsec (SECCION)"));
    // A failed check reports and the calculation goes on: a web of zero thickness leaves the two
    // flanges, 2*100*10 = 2000.
    EXPECT_DOUBLE_EQ(a, 2000.);

    // Depth 20 equals twice the flange thickness, which checks that the comparison is strict and
    // that touching flanges are rejected too.
    const auto t2 = prueba_informes([&] { a = paramsec_area_doble_te(20, 5, 100, 10); });
    ASSERT_FALSE(t2.empty());
    EXPECT_THAT(t2[0], Informe("canto_exterior_alma > 2. * espesor_ala"));
}
