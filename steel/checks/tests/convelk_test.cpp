// The thin-walled model of cold-formed sections: the element and point
// records and their mirrors, the bends' lumped areas, the area, centroid and
// moments with ineffective middle pieces, the element limits; the channels'
// discretisation and properties against the thin-walled formulas worked
// here; their flexural-torsional buckling worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "calconf.h"
#include "convelk.h"
#include "discret.h"
#include "veassert.h"

namespace {

const double PI = 3.14159265358979323846, E = 2100000.0, G = 2100000.0 / 2.6;

TEST(Discret, DefinirYReflejarElementosConSuAsociado)
{
    discret_elemento_t e[MAXRECTAN] = {};
    discret_define_elemento(e, 0, 1.0, 4.0, 2.0, 6.0, DISCRET_RIGIDIZADO, 0, 0.5, 0.2);
    EXPECT_DOUBLE_EQ(e[0].y2, 4.0);   // both y first, then both z
    EXPECT_DOUBLE_EQ(e[0].z1, 2.0);
    EXPECT_DOUBLE_EQ(e[0].longitud, 5.0);
    EXPECT_DOUBLE_EQ(e[0].longitud_efectiva, 5.0);
    EXPECT_DOUBLE_EQ(e[0].espesor_efectivo, 0.2);
    EXPECT_EQ(e[0].factor_cortante_y, 0.0);
    discret_define_elemento(e, 1, 0, 3, 0, 0, DISCRET_RIGIDIZADO_BORDE, 0, 0.5, 0.2);
    discret_define_elemento(e, 2, 0, 0, 0, 1, DISCRET_RIGIDIZADOR_BORDE, 1, 0.5, 0.2);
    discret_define_elemento(e, 3, 0, 0, 1, 2, DISCRET_SUBELEMENTO, -1, 0.5, 0.2);
    discret_define_elemento(e, 4, 0, 1, 2, 3, DISCRET_RIGIDIZADOR_INTERMEDIO, -1, 0.5, 0.2);
    // the lip pointing at element 1 mirrored from 0.. into 5.. points at 6;
    // the web's tag -1 with desplazamiento 1 becomes -2
    discret_simetrico_y(e, 10.0, 0, 5, 5, 1);
    EXPECT_DOUBLE_EQ(e[5].y1, 19.0);
    EXPECT_DOUBLE_EQ(e[5].y2, 16.0);
    EXPECT_DOUBLE_EQ(e[5].z2, 6.0);
    EXPECT_EQ(e[5].asoc, 0);
    EXPECT_EQ(e[7].asoc, 6);
    EXPECT_EQ(e[8].asoc, -2);
    EXPECT_EQ(e[9].asoc, -2);
    EXPECT_EQ(e[9].tipo, DISCRET_RIGIDIZADOR_INTERMEDIO);
    discret_simetrico_z(e, 5.0, 0, 1, 10, 0);
    EXPECT_DOUBLE_EQ(e[10].z1, 8.0);
    EXPECT_DOUBLE_EQ(e[10].z2, 4.0);
    EXPECT_DOUBLE_EQ(e[10].y1, 1.0);
    // the stiffener side takes the widest sub-element of its group (b/t,
    // the first on ties)
    discret_define_elemento(e, 11, 0, 0, 0, 3, DISCRET_SUBELEMENTO, -1, 0.5, 0.2);
    discret_define_elemento(e, 12, 0, 0, 0, 3, DISCRET_SUBELEMENTO, -1, 0.5, 0.2);
    discret_asocia_rigidizador_intermedio(e, 13, 4);
    EXPECT_EQ(e[4].asoc, 11);
    discret_asocia_rigidizador_intermedio(e, 13, 9);
    EXPECT_EQ(e[9].asoc, 8);
    // a lip 2 long square to a flange, measured along the flange's normal
    discret_define_elemento(e, 13, 0, 4, 0, 0, DISCRET_RIGIDIZADO_BORDE, 0, 0.5, 0.2);
    discret_define_elemento(e, 14, 0, 1, 0, 2, DISCRET_RIGIDIZADOR_BORDE, 13, 0.5, 0.2);
    EXPECT_NEAR(discret_proyeccion_normal(&e[13], &e[14]), 2.0, 1e-12);
    // shear stress: the two shear terms added square, the torque's on top
    e[0].factor_cortante_y = 0.3, e[0].factor_cortante_z = 0.4;
    EXPECT_NEAR(discret_tension_tangencial(&e[0], 10.0, 10.0, 2.0), 5.0 + 1.0, 1e-12);
}

TEST(Discret, ElIndiceFueraDeLaTablaNoSeEscribe)
{
    discret_elemento_t e[MAXRECTAN + 1] = {};
    EXPECT_EXIT(discret_define_elemento(e, MAXRECTAN, 0, 1, 0, 0, 1, 0, 0, 0.2), testing::ExitedWithCode(4), "");
    discret_punto_t p[MAXPUNTOS] = {};
    EXPECT_EXIT(discret_puntos_acuerdo(p, 0.2, 1, 0, 0, 0, MAXPUNTOS - 2, PI / 2), testing::ExitedWithCode(4), "");
}

TEST(Discret, PuntosDeUnAcuerdo)
{
    // start directly above the centre: the points at 90 + 15, 45, 75 degrees
    discret_punto_t p[MAXPUNTOS] = {};
    const double t = 0.2, R = 0.4, rm = R - t / 2;
    discret_puntos_acuerdo(p, t, 2.0, 1.0 + R, 2.0, 1.0, 3, PI / 2);
    const double area = PI / 2 * t * (rm + t * (0.5 - 0.2 * t / rm)) / 3;
    const double grados[3] = {105, 135, 165};
    for (int k = 0; k < 3; k++) {
        EXPECT_NEAR(p[3 + k].y, 2.0 + R * std::cos(grados[k] * PI / 180), 1e-8) << k;
        EXPECT_NEAR(p[3 + k].z, 1.0 + R * std::sin(grados[k] * PI / 180), 1e-8) << k;
        EXPECT_DOUBLE_EQ(p[3 + k].area, area);
    }
    discret_puntos_simetricos_z(p, 5.0, 3, 3, 6);
    EXPECT_NEAR(p[7].z, 10.0 - p[4].z, 1e-12);
    EXPECT_DOUBLE_EQ(p[7].y, p[4].y);
    discret_puntos_simetricos_y(p, 0.0, 3, 3, 9);
    EXPECT_NEAR(p[11].y, -p[5].y, 1e-12);
}

TEST(Discret, AreaYMomentosSinElTramoIneficaz)
{
    // a flange 10 x 1 at z = 5 and a web 10 x 1 along y = 0 from z = -5 to 5
    discret_elemento_t e[MAXRECTAN] = {};
    discret_define_elemento(e, 0, 0, 10, 5, 5, DISCRET_RIGIDIZADO_BORDE, 0, 0, 1.0);
    discret_define_elemento(e, 1, 0, 0, -5, 5, DISCRET_RIGIDIZADO, 0, 0, 1.0);
    double A, y, z, Iy, Iz, Iyz;
    discret_area_cdg(e, NULL, 2, 0, &A, &y, &z);
    EXPECT_DOUBLE_EQ(A, 20.0);
    EXPECT_DOUBLE_EQ(y, 2.5);
    EXPECT_DOUBLE_EQ(z, 2.5);
    discret_inercias(e, NULL, 2, 0, y, z, &Iy, &Iz, &Iyz);
    // flange: 10 * 2.5^2; web: 1000/12 + 10 * 2.5^2 (no own bending of the flange)
    EXPECT_NEAR(Iy, 62.5 + 1000.0 / 12 + 62.5, 1e-9);
    EXPECT_NEAR(Iz, 1000.0 / 12 + 62.5 + 62.5, 1e-9);
    // flange (2.5 * 2.5) * 10 + web (-2.5 * -2.5) * 10, above a thousandth
    EXPECT_NEAR(Iyz, 62.5 + 62.5, 1e-6);
    // the flange with 4 effective: its middle 6 (y 2..8) is out, the ends stay
    e[0].longitud_efectiva = 4.0;
    discret_area_cdg(e, NULL, 2, 0, &A, &y, &z);
    EXPECT_DOUBLE_EQ(A, 14.0);
    EXPECT_NEAR(y, (2 * 1 + 2 * 9) / 14.0, 1e-12);   // the ends at y 1 and 9 keep their moment
    EXPECT_NEAR(z, (4 * 5.0) / 14.0, 1e-12);
    discret_inercias(e, NULL, 2, 0, y, z, &Iy, &Iz, &Iyz);
    const double zf = 5 - z, zw1 = -5 - z, zw2 = 5 - z;
    EXPECT_NEAR(Iy, 4 * zf * zf + (zw2 * zw2 * zw2 - zw1 * zw1 * zw1) / 3, 1e-9);
    const double ya = -y, yb = 2 - y, yc = 8 - y, yd = 10 - y;
    EXPECT_NEAR(Iz, (yb * yb * yb - ya * ya * ya + yd * yd * yd - yc * yc * yc) / 3 + 10 * y * y, 1e-9);
    // with nothing effective the element leaves the moments too
    e[0].longitud_efectiva = 0.0;
    discret_area_cdg(e, NULL, 2, 0, &A, &y, &z);
    EXPECT_DOUBLE_EQ(A, 10.0);
    EXPECT_NEAR(y, 0.0, 1e-12);
    EXPECT_NEAR(z, 0.0, 1e-12);
    discret_inercias(e, NULL, 2, 0, y, z, &Iy, &Iz, &Iyz);
    EXPECT_NEAR(Iy, 1000.0 / 12, 1e-9);
    EXPECT_NEAR(Iz, 0.0, 1e-9);
    EXPECT_EQ(Iyz, 0.0);
}

TEST(Discret, LimitesDeEsbeltezPorClase)
{
    struct caso {
        uint16_t tipo;
        double b_t;
        int codigo;
    } casos[] = {
        {DISCRET_RIGIDIZADO, 150.0, 0},       {DISCRET_RIGIDIZADO, 150.0001, 4},
        {DISCRET_RIGIDIZADO_BORDE, 60.0, 0},  {DISCRET_RIGIDIZADO_BORDE, 60.0001, 3},
        {DISCRET_SUBELEMENTO, 150.0, 0},      {DISCRET_SUBELEMENTO, 150.0001, 3},
        {DISCRET_RIGIDIZADOR_BORDE, 60.0, 0}, {DISCRET_RIGIDIZADOR_BORDE, 60.0001, 5},
        {DISCRET_RIGIDIZADOR_INTERMEDIO, 60.0, 0}, {DISCRET_RIGIDIZADOR_INTERMEDIO, 60.0001, 3},
        {DISCRET_NO_RIGIDIZADO, 60.0, 0},     {DISCRET_NO_RIGIDIZADO, 60.0001, 5},
    };
    for (const caso &c : casos) EXPECT_EQ(discret_error_esbeltez(c.b_t, c.tipo), c.codigo) << c.tipo << " " << c.b_t;
    EXPECT_TRUE(discret_elemento_con_borde_libre(DISCRET_RIGIDIZADOR_BORDE));
    EXPECT_TRUE(discret_elemento_con_borde_libre(DISCRET_NO_RIGIDIZADO));
    EXPECT_FALSE(discret_elemento_con_borde_libre(DISCRET_SUBELEMENTO));
    EXPECT_EXIT(discret_error_esbeltez(10.0, 7), testing::ExitedWithCode(4), "");
}

// The discretisation of a lipped channel with the gross values a table
// would give (only their signs matter on entry).
struct Canal {
    double R[6];
    double t, r;
    discret_elemento_t e[MAXRECTAN] = {};
    discret_punto_t p[MAXPUNTOS] = {};
    int nr = 0, np = 0, codigo = 0;
    double A = 1, Iy = 1, Iz = 1, Iyz = 0, cy = 1, cz = 2, yg = 0, zg = 0, ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    Canal(int tipo, double h, double b, double c, double t_, double r_, double margen = 0.0) : R{h, b, c}, t(t_), r(r_)
    {
        codigo = convelk_discretiza_seccion(tipo, R, t, r, 0.0, 0.0, &A, &Iy, &Iz, 0.05, &cy, &cz, &yg, &zg, &Iyz, e, p,
                                            &nr, &np, &ymin, &ymax, &zmin, &zmax, margen, 2400.0, E);
    }
};

TEST(Convelk, CanalRigidizadaDiscretizada)
{
    // 20 x 6 x 2, t 0.2, r 0.3
    Canal c(CONVELK_CRIG, 20, 6, 2, 0.2, 0.3, 0.002);
    ASSERT_EQ(c.codigo, 0);
    ASSERT_EQ(c.nr, 5);
    ASSERT_EQ(c.np, 12);
    EXPECT_DOUBLE_EQ(c.e[0].y1, 5.9);
    EXPECT_DOUBLE_EQ(c.e[0].y2, 5.9);
    EXPECT_DOUBLE_EQ(c.e[0].z1, 0.5);
    EXPECT_DOUBLE_EQ(c.e[0].z2, 19.5);
    EXPECT_EQ(c.e[0].tipo, DISCRET_RIGIDIZADO);
    EXPECT_EQ(c.e[1].tipo, DISCRET_RIGIDIZADO_BORDE);
    EXPECT_EQ(c.e[3].tipo, DISCRET_RIGIDIZADOR_BORDE);
    EXPECT_EQ(c.e[3].asoc, 1);
    EXPECT_EQ(c.e[4].asoc, 2);
    EXPECT_DOUBLE_EQ(c.e[0].factor_torsion, 0.2 / 0.05);
    // shear factors: the web carries Vz, the flanges Vy, the lips nothing
    EXPECT_DOUBLE_EQ(c.e[0].factor_cortante_z, 1.0 / 2.0);
    EXPECT_DOUBLE_EQ(c.e[0].factor_cortante_y, 0.0);
    EXPECT_DOUBLE_EQ(c.e[1].factor_cortante_y, 1.0);
    EXPECT_EQ(c.e[3].factor_cortante_z, 0.0);
    // the bends: web-top flange centred at (5.5, 19.5), mid-line radius 0.4
    for (int k = 0; k < 12; k++) {
        const double cy = k < 3 || k >= 9 ? 5.5 : 0.5, cz = k < 6 ? 19.5 : 0.5;
        EXPECT_NEAR(std::hypot(c.p[k].y - cy, c.p[k].z - cz), 0.4, 1e-9) << k;
    }
    EXPECT_NEAR(c.p[1].y, 5.5 + 0.4 * std::cos(PI / 4), 1e-8);
    EXPECT_NEAR(c.p[1].z, 19.5 + 0.4 * std::sin(PI / 4), 1e-8);
    // area: the flats 19 + 2 * 5 + 2 * 1.5 long, four bends of
    // pi/2 t (r + t (0.5 - 0.2 t / r))
    const double esquina = PI / 2 * 0.2 * (0.3 + 0.2 * (0.5 - 0.2 * 0.2 / 0.3));
    const double A = 0.2 * (19 + 10 + 3) + 4 * esquina;
    EXPECT_NEAR(c.A, A, 1e-9);
    EXPECT_NEAR(c.zg, 10.0, 1e-9);
    EXPECT_EQ(c.Iyz, 0.0);   // symmetric about z = 10
    // the flats' moments about the centroid, the bends' by their points
    // (each point off the centroid)
    double Iz = 0.2 * 19 * std::pow(5.9 - c.yg, 2) + 2 * 0.2 * 1.5 * std::pow(0.1 - c.yg, 2);
    Iz += 2 * 0.2 * (std::pow(5.5 - c.yg, 3) - std::pow(0.5 - c.yg, 3)) / 3;
    double sy = 0.2 * 19 * 5.9 + 2 * 0.2 * 1.5 * 0.1 + 2 * 0.2 * 5 * 3.0;
    for (int k = 0; k < 12; k++) Iz += c.p[k].area * std::pow(c.p[k].y - c.yg, 2), sy += c.p[k].area * c.p[k].y;
    EXPECT_NEAR(c.yg, sy / A, 1e-9);
    EXPECT_NEAR(c.Iz, Iz, 1e-9);
    // extreme fibres: the outer faces, pulled in by the margin
    EXPECT_NEAR(c.ymin, 0.002, 1e-12);
    EXPECT_NEAR(c.ymax, 6.0 - 0.002, 1e-12);
    EXPECT_NEAR(c.zmin, 0.002, 1e-12);
    EXPECT_NEAR(c.zmax, 20.0 - 0.002, 1e-12);
}

TEST(Convelk, LimitesDeLosElementosDeLaCanal)
{
    // a flange 60 t wide passes, a hair wider fails with 3 (lipped flange);
    // a plain flange with 5; a web past 150 t with 4
    const double t = 0.1, r = 0.1, c = t + r;
    EXPECT_EQ(Canal(CONVELK_CRIG, 10, 6.0 + 2 * c, 1.5, t, r).codigo, 0);
    EXPECT_EQ(Canal(CONVELK_CRIG, 10, 6.01 + 2 * c, 1.5, t, r).codigo, 3);
    EXPECT_EQ(Canal(CONVELK_CSIMPLE, 10, 6.01 + c, 0, t, r).codigo, 5);
    EXPECT_EQ(Canal(CONVELK_CRIG, 15.01 + 2 * c, 4, 1.5, t, r).codigo, 4);
}

TEST(Convelk, DimensionesSinLongitudPlanaNoSeDiscretizan)
{
    // a flange narrower than two bends: an assertion, and after an Ignore no
    // element is laid out
    EXPECT_EXIT(Canal(CONVELK_CRIG, 20, 0.9, 2, 0.2, 0.3), testing::ExitedWithCode(4), "");
    // lips deeper than half the web
    EXPECT_EXIT(Canal(CONVELK_CRIG, 10, 6, 5.5, 0.2, 0.3), testing::ExitedWithCode(4), "");
}

// The thin-walled formulas of a lipped channel's mid-line: web a, flanges
// b, lips c (c = 0: a plain channel), thickness t.
struct LineaMedia {
    double A, xg, Iy, Iz, J, m, Cw_plana;
    LineaMedia(double a, double b, double c, double t)
    {
        A = t * (a + 2 * b + 2 * c);
        xg = t * (b * b + 2 * b * c) / A;   // centroid from the web
        Iy = t * a * a * a / 12 + 2 * b * t * a * a / 4 + 2 * (t * c * c * c / 12 + c * t * std::pow(a / 2 - c / 2, 2));
        Iz = a * t * xg * xg + 2 * (t * b * b * b / 12 + b * t * std::pow(b / 2 - xg, 2)) + 2 * c * t * std::pow(b - xg, 2);
        J = t * t * t * (a + 2 * b + 2 * c) / 3;
        m = b * t * (6 * c * a * a + 3 * b * a * a - 8 * c * c * c) / (12 * Iy);   // shear centre beyond the web
        Cw_plana = t * a * a * b * b * b * (3 * b + 2 * a) / (12 * (6 * b + a));
    }
};

TEST(Convelk, PropiedadesDeLaLineaMediaDeLasCanales)
{
    // C 150 x 60 x 20 x 2: web 14.8, flanges 5.8, lips 1.9 on the mid-line
    const double R[3] = {15, 6, 2};
    const LineaMedia h(14.8, 5.8, 1.9, 0.2);
    double A, Iy, Iz, J, yg, zg, ys, zs, Cw;
    ASSERT_TRUE(convelk_propiedades_linea_media(CONVELK_CRIG, R, 0.2, &A, &Iy, &Iz, &J, &yg, &zg, &ys, &zs, &Cw));
    EXPECT_NEAR(A, h.A, 1e-9);
    EXPECT_NEAR(A, 6.04, 1e-9);
    EXPECT_NEAR(Iy, h.Iy, 1e-6);
    EXPECT_NEAR(Iy, 212.9, 0.05);
    EXPECT_NEAR(Iz, h.Iz, 1e-6);
    EXPECT_NEAR(J, h.J, 1e-9);
    EXPECT_NEAR(yg, 5.9 - h.xg, 1e-9);
    EXPECT_NEAR(zg, 7.5, 1e-12);
    EXPECT_NEAR(ys - 5.9, h.m, 1e-6);
    EXPECT_NEAR(ys - yg, 4.683, 0.001);
    EXPECT_NEAR(Cw, 1498.6, 0.1);
    // a plain channel 150 x 60 x 2: flanges 5.9 from the web's mid-line to
    // the free edge
    const double P[2] = {15, 6};
    const LineaMedia s(14.8, 5.9, 0.0, 0.2);
    ASSERT_TRUE(convelk_propiedades_linea_media(CONVELK_CSIMPLE, P, 0.2, &A, &Iy, &Iz, &J, &yg, &zg, &ys, &zs, &Cw));
    EXPECT_NEAR(A, s.A, 1e-9);
    EXPECT_NEAR(Iy, s.Iy, 1e-6);
    EXPECT_NEAR(Iz, s.Iz, 1e-6);
    EXPECT_NEAR(J, s.J, 1e-9);
    EXPECT_NEAR(ys - 5.9, s.m, 1e-6);
    EXPECT_NEAR(Cw, s.Cw_plana, 1e-6);
}

TEST(Convelk, LaDiscretizadaCoincideConLaRutinaDeParedDelgada)
{
    // the same lipped channel with its bends, against the thin-walled
    // routine over the outline with the bends' chords
    struct caso {
        double h, b, c, t, r;
    } casos[] = {{15, 6, 2, 0.2, 0.3}, {10, 8, 2, 0.2, 0.3}, {25, 7.5, 2.5, 0.3, 0.45}};
    for (const caso &k : casos) {
        Canal d(CONVELK_CRIG, k.h, k.b, k.c, k.t, k.r);
        ASSERT_EQ(d.codigo, 0);
        double A, Iy, Iz, J, yg, Ys, Iw, Avy, Avz;
        calconf_CRC(k.h, k.b, k.c, k.t, k.r, &A, &Iy, &Iz, &J, &yg, &Ys, &Iw, &Avy, &Avz);
        EXPECT_NEAR(d.A, A, 0.01 * A) << k.h;
        EXPECT_NEAR(d.Iy, Iy, 0.01 * Iy) << k.h;
        EXPECT_NEAR(d.Iz, Iz, 0.01 * Iz) << k.h;
        EXPECT_EQ(d.Iyz, 0.0);
    }
}

// sigma_TFO of a singly symmetric section: the smaller root of
// beta s^2 - (se + st) s + se st = 0
double un_eje(double se, double st, double beta)
{
    return ((se + st) - std::sqrt((se + st) * (se + st) - 4 * beta * se * st)) / (2 * beta);
}

TEST(Convelk, PandeoFlexotorsionalDeLasCanales)
{
    // C 150 x 60 x 20 x 2 at 3 m both ways with the mid-line values: sigma_e
    // about the axis of symmetry, sigma_t with Cw 1498.6 and x0 4.683
    const double R[3] = {15, 6, 2};
    const LineaMedia h(14.8, 5.8, 1.9, 0.2);
    const double L = 300.0, x0 = h.xg + h.m;
    const double r02 = h.Iy / h.A + h.Iz / h.A + x0 * x0;
    const double se = PI * PI * E / std::pow(L / std::sqrt(h.Iy / h.A), 2);
    const double st = (G * h.J + PI * PI * E * 1498.6 / (L * L)) / (h.A * r02);
    const double s = convelk_tension_critica_flexotorsion(CONVELK_CRIG, R, L, L, h.A, h.Iy, h.Iz, h.J, 0.2, E, G, 0, 0,
                                                          24000.0);
    EXPECT_NEAR(s, un_eje(se, st, 1 - x0 * x0 / r02), 0.1);
    EXPECT_NEAR(s, 1036.0, 1.0);
    // the plain channel, every figure by hand
    const double P[2] = {15, 6};
    const LineaMedia c(14.8, 5.9, 0.0, 0.2);
    const double x1 = c.xg + c.m, r12 = c.Iy / c.A + c.Iz / c.A + x1 * x1;
    const double se1 = PI * PI * E / std::pow(L / std::sqrt(c.Iy / c.A), 2);
    const double st1 = (G * c.J + PI * PI * E * c.Cw_plana / (L * L)) / (c.A * r12);
    EXPECT_NEAR(convelk_tension_critica_flexotorsion(CONVELK_CSIMPLE, P, L, L, c.A, c.Iy, c.Iz, c.J, 0.2, E, G, 0, 0,
                                                     24000.0),
                un_eje(se1, st1, 1 - x1 * x1 / r12), 1e-6);
    // no buckling in the plane it couples with: ten times the default
    EXPECT_DOUBLE_EQ(convelk_tension_critica_flexotorsion(CONVELK_CRIG, R, L, 0.0, h.A, h.Iy, h.Iz, h.J, 0.2, E, G, 0,
                                                          0, 24000.0),
                     240000.0);
}

TEST(Convelk, ClasesQueAdmitenElPandeoFlexotorsional)
{
    for (int k : {1, 2, 3, 4, 5, 8, 9, 17, 18, 19}) EXPECT_TRUE(convelk_admite_comprobacion_pandeo_flexotorsional(k)) << k;
    for (int k : {12, 13, 14, 20}) EXPECT_FALSE(convelk_admite_comprobacion_pandeo_flexotorsional(k)) << k;
    EXPECT_TRUE(convelk_es_angular_simple(CONVELK_LSIMPLE));
    EXPECT_FALSE(convelk_es_angular_simple(CONVELK_LRIG));
    EXPECT_EXIT(convelk_es_angular_simple(7), testing::ExitedWithCode(4), "");
}

}   // namespace

namespace {

TEST(Convelk, SeccionesZDiscretizadas)
{
    // lipped Z 20 x 7 x 6 (bottom) with lips 2 and 2.5, t 0.2, r 0.3
    const double R[5] = {20, 7, 6, 2, 2.5};
    discret_elemento_t e[MAXRECTAN] = {};
    discret_punto_t p[MAXPUNTOS] = {};
    int nr, np;
    double A = 1, Iy = 1, Iz = 1, Iyz, cy = 1, cz = 1, yg, zg, y0, y1, z0, z1;
    ASSERT_EQ(convelk_discretiza_seccion(CONVELK_ZRIG, R, 0.2, 0.3, 0, 0, &A, &Iy, &Iz, 0.05, &cy, &cz, &yg, &zg, &Iyz,
                                         e, p, &nr, &np, &y0, &y1, &z0, &z1, 0.0, 2400, E),
              0);
    ASSERT_EQ(nr, 5);
    ASSERT_EQ(np, 12);
    EXPECT_DOUBLE_EQ(e[0].y1, 5.9);   // the web's mid-line
    EXPECT_DOUBLE_EQ(e[2].y1, 6.3);   // the top flange starts past the bend
    EXPECT_DOUBLE_EQ(e[2].y2, 12.3);
    EXPECT_DOUBLE_EQ(e[4].y1, 12.7);  // the top lip hangs from the flange's end
    EXPECT_DOUBLE_EQ(e[4].z1, 18.0);
    EXPECT_DOUBLE_EQ(e[3].z2, 2.5);
    EXPECT_EQ(e[4].asoc, 2);
    // every bend point at the mid-line radius 0.4 about a centre 0.5 in from
    // both outer faces
    const double centros[4][2] = {{5.5, 0.5}, {6.3, 19.5}, {0.5, 0.5}, {12.3, 19.5}};
    for (int k = 0; k < 12; k++)
        EXPECT_NEAR(std::hypot(p[k].y - centros[k / 3][0], p[k].z - centros[k / 3][1]), 0.4, 1e-9) << k;
    EXPECT_NEAR(y0, 0.0, 1e-12);
    EXPECT_NEAR(y1, 12.8, 1e-12);
    EXPECT_NEAR(z1, 20.0, 1e-12);
    // against the thin-walled routine with the bends' chords
    double a, iy, iz, iyz, j, ygc, zgc, ys, zs, iw, avy, avz;
    calconf_ZRC(20, 7, 6, 2, 2.5, 0.2, 0.3, &a, &iy, &iz, &iyz, &j, &ygc, &zgc, &ys, &zs, &iw, &avy, &avz);
    EXPECT_NEAR(A, a, 0.01 * a);
    EXPECT_NEAR(Iy, iy, 0.01 * iy);
    EXPECT_NEAR(Iz, iz, 0.01 * iz);
    EXPECT_NEAR(std::fabs(Iyz), std::fabs(iyz), 0.01 * std::fabs(iyz));
    EXPECT_GT(Iyz, 0.0);   // the flanges lie in the first and third quadrants
    // a plain Z: 3 elements, 6 points, free-edge flanges
    const double S[3] = {20, 7, 7};
    A = Iy = Iz = 1;
    ASSERT_EQ(convelk_discretiza_seccion(CONVELK_ZSIMPLE, S, 0.2, 0.3, 0, 0, &A, &Iy, &Iz, 0.05, &cy, &cz, &yg, &zg,
                                         &Iyz, e, p, &nr, &np, &y0, &y1, &z0, &z1, 0.0, 2400, E),
              0);
    EXPECT_EQ(nr, 3);
    EXPECT_EQ(np, 6);
    EXPECT_EQ(e[1].tipo, DISCRET_NO_RIGIDIZADO);
    EXPECT_NEAR(yg, 6.9, 1e-9);   // point-symmetric about the web's middle
    EXPECT_NEAR(zg, 10.0, 1e-9);
}

TEST(Convelk, LaZTieneSuPropioAlabeoYPandeaPorTorsion)
{
    // Z 200 x 70 x 2 on the mid-line: web h 19.8, flanges b 6.9
    const double R[3] = {20, 7, 7}, t = 0.2, h = 19.8, b = 6.9;
    double A, Iy, Iz, J, yg, zg, ys, zs, Cw;
    ASSERT_TRUE(convelk_propiedades_linea_media(CONVELK_ZSIMPLE, R, t, &A, &Iy, &Iz, &J, &yg, &zg, &ys, &zs, &Cw));
    EXPECT_NEAR(A, t * (h + 2 * b), 1e-9);
    EXPECT_NEAR(Iy, t * h * h * h / 12 + 2 * b * t * h * h / 4, 1e-6);
    EXPECT_NEAR(Iz, 2 * (t * b * b * b / 12 + b * t * b * b / 4), 1e-6);
    EXPECT_NEAR(J, t * t * t * (h + 2 * b) / 3, 1e-9);
    EXPECT_NEAR(ys, yg, 1e-6);   // the shear centre on the centroid
    EXPECT_NEAR(zs, zg, 1e-6);
    // t b^3 h^2 (2h + b) / (12 (h + 2b)), well below the I's Iz (h - t)^2 / 4
    const double Cw_z = t * b * b * b * h * h * (2 * h + b) / (12 * (h + 2 * b));
    EXPECT_NEAR(Cw, Cw_z, 1e-6 * Cw_z);
    EXPECT_LT(Cw, 0.75 * Iz * h * h / 4);
    // at 3 m the critical stress is the torsional one alone
    const double L = 300, r02 = (Iy + Iz) / A;
    const double st = (G * J + PI * PI * E * Cw_z / (L * L)) / (A * r02);
    EXPECT_NEAR(convelk_tension_critica_flexotorsion(CONVELK_ZSIMPLE, R, L, L, A, Iy, Iz, J, t, E, G, 0, 0, 24000), st,
                1e-6 * st);
}

}   // namespace

namespace {

TEST(Convelk, AngularSimplePandeaPorFlexotorsionEnEjesPrincipales)
{
    // L 60 x 60 x 2, r 0.3, both buckling lengths 1.5 m
    const double R[2] = {6, 6}, t = 0.2;
    discret_elemento_t e[MAXRECTAN] = {};
    discret_punto_t p[MAXPUNTOS] = {};
    int nr, np;
    double A = 1, Iy = 1, Iz = 1, Iyz, cy = 1, cz = 1, yg, zg, y0, y1, z0, z1;
    ASSERT_EQ(convelk_discretiza_seccion(CONVELK_LSIMPLE, R, t, 0.3, 0, 0, &A, &Iy, &Iz, 0.031, &cy, &cz, &yg, &zg,
                                         &Iyz, e, p, &nr, &np, &y0, &y1, &z0, &z1, 0.0, 2400, E),
              0);
    EXPECT_EQ(nr, 2);
    EXPECT_EQ(np, 3);
    // two flats 5.5 long and one bend
    EXPECT_NEAR(A, 2 * 5.5 * t + PI / 2 * t * (0.3 + t * (0.5 - 0.2 * t / 0.3)), 1e-9);
    EXPECT_NEAR(A, 2.317, 0.0005);
    EXPECT_NEAR(Iy, 8.460, 0.001);
    EXPECT_NEAR(Iz, Iy, 1e-9);
    EXPECT_NEAR(Iyz, 5.230, 0.001);   // the legs to the left of and above the corner
    // by hand: the symmetry axis is the major one, I1 = Iy + Iyz; the shear
    // centre at the legs' intersection (5.9, 0.1), on that axis
    const double I1 = Iy + Iyz, I2 = Iy - Iyz, x0 = std::hypot(5.9 - yg, 0.1 - zg), J = 0.031, L = 150;
    EXPECT_NEAR(x0, 2.125, 0.001);
    const double r02 = (I1 + I2) / A + x0 * x0;
    const double st = G * J / (A * r02);
    const double se = PI * PI * E / std::pow(L / std::sqrt(I1 / A), 2);
    EXPECT_NEAR(st, 914.6, 0.5);
    EXPECT_NEAR(se, 5442, 1);
    const double s = convelk_tension_critica_flexotorsion(CONVELK_LSIMPLE, R, L, L, A, Iy, Iz, J, t, E, G, yg, zg,
                                                          24000, Iyz);
    EXPECT_NEAR(s, un_eje(se, st, 1 - x0 * x0 / r02), 0.05);
    EXPECT_NEAR(s, 853.9, 0.5);
    EXPECT_TRUE(convelk_admite_comprobacion_pandeo_flexotorsional(CONVELK_LSIMPLE));
    // unequal legs L 80 x 40 x 2: the cubic in principal axes, not above
    // the torsional stress nor the minor-axis Euler stress
    const double U[2] = {8, 4};
    A = Iy = Iz = 1;
    ASSERT_EQ(convelk_discretiza_seccion(CONVELK_LSIMPLE, U, t, 0.3, 0, 0, &A, &Iy, &Iz, 0.031, &cy, &cz, &yg, &zg,
                                         &Iyz, e, p, &nr, &np, &y0, &y1, &z0, &z1, 0.0, 2400, E),
              0);
    const double m = (Iy + Iz) / 2, d = std::sqrt((Iy - Iz) * (Iy - Iz) / 4 + Iyz * Iyz);
    const double a2 = std::hypot(7.9 - yg, 0.1 - zg);
    const double st2 = G * J / (A * ((2 * m) / A + a2 * a2));
    const double sU = convelk_tension_critica_flexotorsion(CONVELK_LSIMPLE, U, L, L, A, Iy, Iz, J, t, E, G, yg, zg,
                                                           24000, Iyz);
    EXPECT_GT(sU, 0.0);
    EXPECT_LT(sU, st2);
    EXPECT_LT(sU, PI * PI * E / std::pow(L / std::sqrt((m - d) / A), 2));
}

}   // namespace

namespace {

TEST(Convelk, SombreroConSuCentroDeCortante)
{
    // hat 100 high, top 80, bottom flanges 30, t 2, r 3
    const double R[3] = {10, 8, 3}, t = 0.2;
    discret_elemento_t e[MAXRECTAN] = {};
    discret_punto_t p[MAXPUNTOS] = {};
    int nr, np;
    double A = 1, Iy = 1, Iz = 1, Iyz, cy = 1, cz = 1, yg, zg, y0, y1, z0, z1;
    ASSERT_EQ(convelk_discretiza_seccion(CONVELK_OMEGA, R, t, 0.3, 0, 0, &A, &Iy, &Iz, 0.05, &cy, &cz, &yg, &zg, &Iyz,
                                         e, p, &nr, &np, &y0, &y1, &z0, &z1, 0.0, 2400, E),
              0);
    ASSERT_EQ(nr, 5);
    ASSERT_EQ(np, 12);
    // total width 8 + 2 * 3 - 2 t = 13.6, symmetric about 6.8
    EXPECT_NEAR(y0, 0.0, 1e-12);
    EXPECT_NEAR(y1, 13.6, 1e-12);
    EXPECT_NEAR(yg, 6.8, 1e-9);
    EXPECT_EQ(Iyz, 0.0);
    EXPECT_EQ(e[3].asoc, 0);
    EXPECT_EQ(e[4].asoc, 1);
    // the bends: centres 0.5 in from both outer faces
    const double centros[4][2] = {{3.3, 9.5}, {10.3, 9.5}, {2.5, 0.5}, {11.1, 0.5}};
    for (int k = 0; k < 12; k++)
        EXPECT_NEAR(std::hypot(p[k].y - centros[k / 3][0], p[k].z - centros[k / 3][1]), 0.4, 1e-9) << k;
    // flats 2 * 9 + 7 + 2 * 2.5 and four bends
    EXPECT_NEAR(A, t * (18 + 7 + 5) + 4 * PI / 2 * t * (0.3 + t * (0.5 - 0.2 * t / 0.3)), 1e-9);
    // the mid-line: sides 9.8, top 7.8, flanges 2.9; A and the centroid by
    // hand, Cw and the shear centre of the hat (not a channel's)
    double Am, Iym, Izm, J, ygm, zgm, ys, zs, Cw;
    ASSERT_TRUE(convelk_propiedades_linea_media(CONVELK_OMEGA, R, t, &Am, &Iym, &Izm, &J, &ygm, &zgm, &ys, &zs, &Cw));
    EXPECT_NEAR(Am, t * (2 * 9.8 + 7.8 + 2 * 2.9), 1e-9);
    EXPECT_NEAR(zgm, (2 * 9.8 * 4.9 + 7.8 * 9.8) * t / Am + 0.1, 1e-9);
    EXPECT_NEAR(ygm, 6.8, 1e-12);
    EXPECT_NEAR(ys, 6.8, 1e-12);
    double a, iy, iz, jj, zgc, zsc, avy, avz;
    calconf_OSC(10, 8, 3, t, 0.3, &a, &iy, &iz, &jj, &zgc, &zsc, NULL, &avy, &avz);
    EXPECT_NEAR(zs - zgm, zsc - zgc, 0.02 * std::fabs(zsc - zgc));
    EXPECT_NEAR(Cw, 808.0, 1.0);   // a plain channel's value would be about 577
    // the offset along the axis of symmetry couples with flexure about it
    const double L = 300, x0 = zs - zgm, r02 = (Iym + Izm) / Am + x0 * x0;
    const double st = (G * J + PI * PI * E * Cw / (L * L)) / (Am * r02);
    const double se = PI * PI * E / std::pow(L / std::sqrt(Izm / Am), 2);
    EXPECT_NEAR(convelk_tension_critica_flexotorsion(CONVELK_OMEGA, R, L, L, Am, Iym, Izm, J, t, E, G, 0, 0, 24000),
                un_eje(se, st, 1 - x0 * x0 / r02), 1e-6 * st);
}

}   // namespace

namespace {

TEST(Convelk, TuboRectangularConSuCelula)
{
    // 10 x 6, t 0.3, r 0.45: four walls and four corners; the cell's
    // torsion factor 1 / (2 t (B - t)(H - t)) on every wall
    const double R[2] = {10, 6}, t = 0.3;
    discret_elemento_t e[MAXRECTAN] = {};
    discret_punto_t p[MAXPUNTOS] = {};
    int nr, np;
    double A = 1, Iy = 1, Iz = 1, Iyz, cy = 1, cz = 1, yg, zg, y0, y1, z0, z1;
    ASSERT_EQ(convelk_discretiza_seccion(CONVELK_TUBORECT, R, t, 0.45, 0, 0, &A, &Iy, &Iz, 50, &cy, &cz, &yg, &zg, &Iyz,
                                         e, p, &nr, &np, &y0, &y1, &z0, &z1, 0.0, 2400, E),
              0);
    ASSERT_EQ(nr, 4);
    ASSERT_EQ(np, 12);
    for (int k = 0; k < 4; k++) EXPECT_DOUBLE_EQ(e[k].factor_torsion, 1.0 / (2 * t * 9.7 * 5.7)) << k;
    const double centros[4][2] = {{9.25, 0.75}, {9.25, 5.25}, {0.75, 5.25}, {0.75, 0.75}};
    for (int k = 0; k < 12; k++)
        EXPECT_NEAR(std::hypot(p[k].y - centros[k / 3][0], p[k].z - centros[k / 3][1]), 0.6, 1e-9) << k;
    EXPECT_NEAR(yg, 5.0, 1e-9);
    EXPECT_NEAR(zg, 3.0, 1e-9);
    EXPECT_EQ(Iyz, 0.0);
    // walls 2 * 8.5 + 2 * 4.5 long and four bends
    EXPECT_NEAR(A, t * 26 + 4 * PI / 2 * t * (0.45 + t * (0.5 - 0.2 * t / 0.45)), 1e-9);
    double a, iy, iz, j, iw, avy, avz;
    // the routine with the bends' chords: within 1.5 % (the lumped bends'
    // area correction takes a little off at the corners)
    calconf_CC(6, 10, t, 0.45, &a, &iy, &iz, &j, &iw, &avy, &avz);
    EXPECT_NEAR(Iy, iy, 0.015 * iy);
    EXPECT_NEAR(Iz, iz, 0.015 * iz);
    EXPECT_FALSE(convelk_propiedades_linea_media(CONVELK_TUBORECT, R, t, &a, &iy, &iz, &j, &yg, &zg, &yg, &zg, &iw));
}

}   // namespace

namespace {

TEST(Convelk, ParDeCanalesBocaABoca)
{
    // two C 150 x 60 x 20 x 2, r 0.3, the lips 1 cm apart: each channel the
    // single one mirrored, so Iy doubles and Iz follows the parallel axes
    const double R[3] = {15, 6, 2}, t = 0.2, s = 1.0;
    Canal uno(CONVELK_CRIG, 15, 6, 2, t, 0.3);
    ASSERT_EQ(uno.codigo, 0);
    discret_elemento_t e[MAXRECTAN] = {};
    discret_punto_t p[MAXPUNTOS] = {};
    int nr, np;
    double A = 1, Iy = 1, Iz = 1, Iyz, cy = 1, cz = 1, yg, zg, y0, y1, z0, z1;
    ASSERT_EQ(convelk_discretiza_seccion(CONVELK_DCRIG, R, t, 0.3, s, 0, &A, &Iy, &Iz, 0.1, &cy, &cz, &yg, &zg, &Iyz, e,
                                         p, &nr, &np, &y0, &y1, &z0, &z1, 0.0, 2400, E),
              0);
    ASSERT_EQ(nr, 10);
    ASSERT_EQ(np, 24);
    EXPECT_EQ(e[8].asoc, 6);
    EXPECT_EQ(e[9].asoc, 7);
    EXPECT_DOUBLE_EQ(e[5].y1, 12.9);
    EXPECT_DOUBLE_EQ(e[8].y1, 7.1);
    EXPECT_NEAR(y1, 13.0, 1e-12);
    EXPECT_NEAR(A, 2 * uno.A, 1e-9);
    EXPECT_NEAR(yg, 6.5, 1e-9);
    EXPECT_NEAR(Iy, 2 * uno.Iy, 1e-9);
    const double d = s / 2 + uno.yg;   // the single one's centroid is yg from its lips' side
    EXPECT_NEAR(Iz, 2 * (uno.Iz + uno.A * d * d), 1e-8);
    EXPECT_EQ(Iyz, 0.0);
    // the second channel's bends mirror the first's about y = 6.5
    for (int k = 0; k < 12; k++) EXPECT_NEAR(p[12 + k].y, 13.0 - p[k].y, 1e-12) << k;
}

}   // namespace

namespace {

TEST(Convelk, PlatabandasFueraDeRango)
{
    // cover plates thinner than t / 100 or thicker than 100 t: error 16
    // before anything is laid out; on a kind without cover plates, an
    // assertion
    const double R[6] = {20, 6, 4, 6, 2, 1};
    discret_elemento_t e[MAXRECTAN] = {};
    discret_punto_t p[MAXPUNTOS] = {};
    int nr = 7, np = 7;
    double A = 1, Iy = 1, Iz = 1, Iyz, cy = 1, cz = 1, yg, zg, y0, y1, z0, z1;
    for (double tp : {0.005, 60.1}) {
        EXPECT_EQ(convelk_discretiza_seccion(CONVELK_DCZRIG, R, 0.6, 0.9, 0, tp, &A, &Iy, &Iz, 1, &cy, &cz, &yg, &zg,
                                             &Iyz, e, p, &nr, &np, &y0, &y1, &z0, &z1, 0.0, 2400, E),
                  16)
            << tp;
        EXPECT_EQ(nr, 0);
        EXPECT_EQ(np, 0);
    }
    EXPECT_EXIT(convelk_discretiza_seccion(CONVELK_CRIG, R, 0.6, 0.9, 0, 0.6, &A, &Iy, &Iz, 1, &cy, &cz, &yg, &zg, &Iyz,
                                           e, p, &nr, &np, &y0, &y1, &z0, &z1, 0.0, 2400, E),
                testing::ExitedWithCode(4), "");
    // after an Ignore, no layout and no verdict
    error_retenidos_t *retenidos = error_retenidos_crea();
    error_retiene_en_hilo(retenidos);
    nr = np = 7;
    EXPECT_EQ(convelk_discretiza_seccion(CONVELK_CRIG, R, 0.6, 0.9, 0, 0.6, &A, &Iy, &Iz, 1, &cy, &cz, &yg, &zg, &Iyz, e,
                                         p, &nr, &np, &y0, &y1, &z0, &z1, 0.0, 2400, E),
              CONVELK_NO_DISPONIBLE);
    EXPECT_EQ(nr, 0);
    error_retiene_en_hilo(NULL);
    error_retenidos_libera(retenidos);
}

}   // namespace

namespace {

TEST(Convelk, AngularRigidizadoEnEjesPrincipales)
{
    // L 60 x 60 with 15 lips, t 2, r 3: four elements, nine points; equal
    // legs and lips keep it symmetric about the diagonal, so Iy = Iz and the
    // shear centre lies on that axis, beyond the corner
    const double R[4] = {6, 6, 1.5, 1.5}, t = 0.2;
    discret_elemento_t e[MAXRECTAN] = {};
    discret_punto_t p[MAXPUNTOS] = {};
    int nr, np;
    double A = 1, Iy = 1, Iz = 1, Iyz, cy = 1, cz = 1, yg, zg, y0, y1, z0, z1;
    ASSERT_EQ(convelk_discretiza_seccion(CONVELK_LRIG, R, t, 0.3, 0, 0, &A, &Iy, &Iz, 0.04, &cy, &cz, &yg, &zg, &Iyz,
                                         e, p, &nr, &np, &y0, &y1, &z0, &z1, 0.0, 2400, E),
              0);
    ASSERT_EQ(nr, 4);
    ASSERT_EQ(np, 9);
    EXPECT_EQ(e[2].asoc, 0);
    EXPECT_EQ(e[3].asoc, 1);
    EXPECT_DOUBLE_EQ(e[3].y1, 4.5);
    EXPECT_DOUBLE_EQ(e[3].z1, 5.9);
    EXPECT_NEAR(A, t * (2 * 5 + 2 * 1) + 3 * PI / 2 * t * (0.3 + t * (0.5 - 0.2 * t / 0.3)), 1e-9);
    EXPECT_NEAR(Iy, Iz, 1e-9);
    EXPECT_NEAR(yg + zg, 6.0, 1e-9);   // on the diagonal through (6, 0) and (0, 6)
    double Am, Iym, Izm, J, ygm, zgm, ys, zs, Cw;
    ASSERT_TRUE(convelk_propiedades_linea_media(CONVELK_LRIG, R, t, &Am, &Iym, &Izm, &J, &ygm, &zgm, &ys, &zs, &Cw));
    EXPECT_NEAR(ys + zs, 6.0, 1e-6);
    EXPECT_GT(ys, 5.9);   // the lips put it outside the corner, away from the centroid
    EXPECT_NEAR(J, t * t * t * (2 * 5.8 + 2 * 1.4) / 3, 1e-9);   // legs 5.8 and lips 1.4 on the mid-line
    // by hand: the one-axis root about the axis of symmetry (the major axis)
    const double L = 150, I1 = Iy + std::fabs(Iyz), I2 = Iy - std::fabs(Iyz), x0 = std::hypot(ys - yg, zs - zg);
    const double r02 = (I1 + I2) / A + x0 * x0;
    const double st = (G * J + PI * PI * E * Cw / (L * L)) / (A * r02);
    const double se = PI * PI * E / std::pow(L / std::sqrt(I1 / A), 2);
    EXPECT_NEAR(convelk_tension_critica_flexotorsion(CONVELK_LRIG, R, L, L, A, Iy, Iz, J, t, E, G, yg, zg, 24000, Iyz),
                un_eje(se, st, 1 - x0 * x0 / r02), 1e-6 * st);
}

}   // namespace

namespace {

struct Seccion {
    int tipo;
    double R[6];
    double t = 0.2, r = 0.3;
    discret_elemento_t e[MAXRECTAN] = {};
    discret_punto_t p[MAXPUNTOS] = {};
    int nr = 0, np = 0, codigo = 0;
    double A = 1, Iy = 1, Iz = 1, Iyz = 0, cy = 1, cz = 1, yg = 0, zg = 0, y0 = 0, y1 = 0, z0 = 0, z1 = 0;
    Seccion(int k, std::initializer_list<double> dims) : tipo(k), R{}
    {
        int i = 0;
        for (double d : dims) R[i++] = d;
        codigo = convelk_discretiza_seccion(tipo, R, t, r, 0, 0, &A, &Iy, &Iz, 0.05, &cy, &cz, &yg, &zg, &Iyz, e, p, &nr,
                                            &np, &y0, &y1, &z0, &z1, 0.0, 2400, E);
    }
};

// A hat with inclined sides (the angles to eight figures, as the
// bends' sweeps): at 90 degrees the hat with vertical sides;
// at 60 degrees each side runs k = (h - 2c) / tan 60 across, the width
// W = 2 b + top - 2t + 2k, the section symmetric about W / 2.
TEST(Convelk, SombreroDeLadosInclinados)
{
    Seccion recto(CONVELK_OMEGAINC, {10, 8, 3, 90}), sombrero(CONVELK_OMEGA, {10, 8, 3});
    ASSERT_EQ(recto.codigo, 0);
    ASSERT_EQ(recto.nr, 5);
    ASSERT_EQ(recto.np, 12);
    EXPECT_NEAR(recto.A, sombrero.A, 1e-7);
    EXPECT_NEAR(recto.Iy, sombrero.Iy, 1e-6);
    EXPECT_NEAR(recto.Iz, sombrero.Iz, 1e-6);
    EXPECT_NEAR(recto.yg, sombrero.yg, 1e-7);
    EXPECT_NEAR(recto.zg, sombrero.zg, 1e-7);

    const double t = 0.2, c = 0.5, h = 0.1, phi = 60 * PI / 180, k = (10 - 2 * c) / std::tan(phi);
    const double W = 2 * 3 + 8 - 2 * t + 2 * k;
    Seccion s(CONVELK_OMEGAINC, {10, 8, 3, 60});
    ASSERT_EQ(s.codigo, 0);
    ASSERT_EQ(s.nr, 5);
    ASSERT_EQ(s.np, 12);
    EXPECT_NEAR(s.e[0].y1, 3 - h, 1e-7);
    EXPECT_NEAR(s.e[0].y2, 3 - h + k, 1e-6);
    EXPECT_NEAR(s.e[1].y1, W - 3 + h, 1e-6);
    EXPECT_NEAR(s.e[3].y2, W, 1e-6);
    EXPECT_NEAR(s.y1, W, 1e-6);
    EXPECT_EQ(s.e[2].asoc, 0);
    EXPECT_EQ(s.e[3].asoc, 1);
    EXPECT_EQ(s.e[4].tipo, DISCRET_RIGIDIZADO);
    EXPECT_NEAR(s.yg, W / 2, 1e-6);
    EXPECT_NEAR(s.Iyz, 0.0, 1e-9);
    // flats: two sides of sqrt(k^2 + 9^2), the top 8 - 2c, the flanges 3 - c;
    // four bends of sweep phi
    const double lado = std::hypot(k, 10 - 2 * c), rm = 0.3;   // the inner radius
    EXPECT_NEAR(s.A, t * (2 * lado + 8 - 2 * c + 2 * (3 - c)) + 4 * phi * t * (rm + t * (0.5 - 0.2 * t / rm)), 1e-6);
    // the points mirrored about W / 2
    for (int j = 0; j < 6; j++) {
        EXPECT_NEAR(s.p[j].y + s.p[j + 6].y, W, 1e-6) << j;
        EXPECT_NEAR(s.p[j].z, s.p[j + 6].z, 1e-7) << j;
    }
    // the mid-line is symmetric too: its shear centre on the axis, below
    // the top; the buckling stress couples with flexure about z
    double Am, Iym, Izm, J, ygm, zgm, ys, zs, Cw;
    ASSERT_TRUE(convelk_propiedades_linea_media(CONVELK_OMEGAINC, s.R, t, &Am, &Iym, &Izm, &J, &ygm, &zgm, &ys, &zs, &Cw));
    EXPECT_NEAR(ys, ygm, 1e-6);
    EXPECT_GT(Cw, 0.0);
    double Ar, Iyr, Izr, Jr, ygr, zgr, ysr, zsr, Cwr;
    ASSERT_TRUE(convelk_propiedades_linea_media(CONVELK_OMEGAINC, recto.R, t, &Ar, &Iyr, &Izr, &Jr, &ygr, &zgr, &ysr,
                                                &zsr, &Cwr));
    double Ao, Iyo, Izo, Jo, ygo, zgo, yso, zso, Cwo;
    ASSERT_TRUE(convelk_propiedades_linea_media(CONVELK_OMEGA, sombrero.R, t, &Ao, &Iyo, &Izo, &Jo, &ygo, &zgo, &yso,
                                                &zso, &Cwo));
    EXPECT_NEAR(Cwr, Cwo, 1e-6 * Cwo);
    EXPECT_NEAR(zsr - zgr, zso - zgo, 1e-6);
    EXPECT_NEAR(ygr, ygo, 1e-6);

    // sides whose angle has a sine below 1e-6: the report, then no layout
    error_retenidos_t *retenidos = error_retenidos_crea();
    error_retiene_en_hilo(retenidos);
    Seccion plano(CONVELK_OMEGAINC, {10, 8, 3, 0.00001});
    EXPECT_EQ(plano.codigo, CONVELK_NO_DISPONIBLE);
    EXPECT_EQ(plano.nr, 0);
    error_retiene_en_hilo(NULL);
    error_retenidos_libera(retenidos);
}

// A hat with inclined webs and lipped bottom flanges: seven elements (the
// left half mirrored), eighteen points.
TEST(Convelk, SombreroRigidizadoDeAlmasInclinadas)
{
    const double t = 0.2, c = 0.5, phi = 75 * PI / 180, k = (12 - 2 * c) / std::tan(phi);
    const double W = 2 * 3 + 6 - 2 * t + 2 * k;
    Seccion s(CONVELK_OMEGARIG, {12, 3, 6, 1.5, 75});
    ASSERT_EQ(s.codigo, 0);
    ASSERT_EQ(s.nr, 7);
    ASSERT_EQ(s.np, 18);
    EXPECT_EQ(s.e[1].tipo, DISCRET_RIGIDIZADOR_BORDE);
    EXPECT_EQ(s.e[1].asoc, 0);
    EXPECT_EQ(s.e[5].asoc, 4);   // the mirrored lip stiffens the mirrored flange
    EXPECT_NEAR(s.e[2].y2 - s.e[2].y1, k, 1e-6);
    EXPECT_NEAR(s.e[6].y1 + s.e[2].y1, W, 1e-6);
    EXPECT_NEAR(s.e[3].y1 + s.e[3].y2, W, 1e-6);   // the top centred
    EXPECT_NEAR(s.yg, W / 2, 1e-6);
    EXPECT_NEAR(s.Iyz, 0.0, 1e-9);
    const double web = std::hypot(k, 12 - 2 * c), rm = 0.3, bend = t * (rm + t * (0.5 - 0.2 * t / rm));
    const double flats = 2 * (3 - 2 * c) + 2 * (1.5 - c) + 2 * web + (6 - 2 * c);
    EXPECT_NEAR(s.A, t * flats + 2 * (PI / 2) * bend + 4 * phi * bend, 1e-6);
    // the lips are checked against their flanges: a flange at 60 t is admitted
    EXPECT_TRUE(convelk_admite_comprobacion_pandeo_flexotorsional(CONVELK_OMEGARIG));
    double Am, Iym, Izm, J, ygm, zgm, ys, zs, Cw;
    ASSERT_TRUE(convelk_propiedades_linea_media(CONVELK_OMEGARIG, s.R, t, &Am, &Iym, &Izm, &J, &ygm, &zgm, &ys, &zs, &Cw));
    EXPECT_NEAR(ys, ygm, 1e-6);
    // the sharp mid-line: two lips 1.5 - t/2 long and the flats between the
    // corners
    EXPECT_NEAR(J, Am * t * t / 3, 1e-7);
}

}  // namespace

namespace {

// A lipped channel 20 x 6 x 2, t 0.2, r 0.3, its web indented 6 long
// between flat parts 6 high: the elements' test asks 2 t x^(1/6) with
// x = 481.89 (25^2 - 281000 / 2400), 3.164; the points' test
// (12 t^3 sqrt(13.3956 (625 - 0.136 E / 2400)))^(1/3), 1.992.
TEST(Convelk, CanalConRigidizadorDeAlma)
{
    const double t = 0.2, c = 0.5, h = 0.1;
    const double x = 481.89 * (625 - 281000 / 2400.0), minimo = 2 * t * std::pow(x, 1 / 6.0);
    EXPECT_NEAR(minimo, 3.164, 0.001);
    const double y = 13.3956 * (625 - 0.136 * E / 2400), puntos = std::cbrt(12 * t * t * t * std::sqrt(y));
    EXPECT_NEAR(puntos, 1.992, 0.001);

    Seccion s(CONVELK_CZRIG, {20, 6, 6, 6, 2, 3.5});
    ASSERT_EQ(s.codigo, 0);
    ASSERT_EQ(s.nr, 9);
    ASSERT_EQ(s.np, 12);
    EXPECT_EQ(s.e[2].tipo, DISCRET_SUBELEMENTO);
    EXPECT_EQ(s.e[3].tipo, DISCRET_RIGIDIZADOR_INTERMEDIO);
    EXPECT_NEAR(s.e[4].y1, 6 - 3.5 - h, 1e-12);
    EXPECT_NEAR(s.e[4].z1, 7, 1e-12);
    EXPECT_NEAR(s.e[4].z2, 13, 1e-12);
    EXPECT_NEAR(s.e[5].z1, 20 - h, 1e-12);   // the top flange, the bottom's mirror
    // each stiffener side goes with the widest flat part of its web: the
    // indented one (6 long against 5.5)
    EXPECT_EQ(s.e[3].asoc, 4);
    EXPECT_EQ(s.e[8].asoc, 4);
    EXPECT_EQ(s.e[3].factor_cortante_z, 0.0);
    const double lado = std::hypot(3.5 - t, 7 - 6), esquina = PI / 2 * t * (0.3 + t * (0.5 - 0.2 * t / 0.3));
    EXPECT_NEAR(s.A, t * (2 * (6 - 2 * c) + 2 * (2 - c) + 2 * (6 - c) + 2 * lado + 6) + 4 * esquina, 1e-9);
    EXPECT_NEAR(s.zg, 10, 1e-9);
    EXPECT_TRUE(convelk_admite_comprobacion_pandeo_flexotorsional(CONVELK_CZRIG));
    double Am, Iym, Izm, J, ygm, zgm, ys, zs, Cw;
    ASSERT_TRUE(convelk_propiedades_linea_media(CONVELK_CZRIG, s.R, t, &Am, &Iym, &Izm, &J, &ygm, &zgm, &ys, &zs, &Cw));
    EXPECT_GT(ys, ygm);   // beyond the web, as a channel's
    EXPECT_NEAR(zs, 10, 1e-9);

    // an indentation 2.5 deep: laid out as the plain lipped channel, its
    // points still the indented shape's (the points' test passes it)
    Seccion poco(CONVELK_CZRIG, {20, 6, 6, 6, 2, 2.5});
    Seccion canal(CONVELK_CRIG, {20, 6, 2});
    ASSERT_EQ(poco.codigo, 0);
    ASSERT_EQ(poco.nr, 5);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(poco.e[i].tipo, canal.e[i].tipo) << i;
        EXPECT_NEAR(poco.e[i].z2, canal.e[i].z2, 1e-12) << i;
    }
    EXPECT_EQ(poco.np, 12);
    EXPECT_NEAR(poco.A, canal.A, 1e-9);
}

// Two of them toe to toe: touching (s = 0) they close a cell, whose
// torsion factor 1 / (2 t (2 b - t) (h - t)) every element but the lips
// takes; 0.5 apart every element t / It; cover plates tp thick close top
// and bottom.
TEST(Convelk, CajonDeCanalesConRigidizadorDeAlma)
{
    const double R[6] = {20, 6, 6, 6, 2, 3.5}, t = 0.2;
    auto discretiza = [&](double s, double tp, discret_elemento_t *e, int *nr) {
        discret_punto_t p[MAXPUNTOS];
        int np;
        double A = 1, Iy = 1, Iz = 1, Iyz, cy = 1, cz = 1, yg, zg, y0, y1, z0, z1;
        return convelk_discretiza_seccion(CONVELK_DCZRIG, R, t, 0.3, s, tp, &A, &Iy, &Iz, 0.05, &cy, &cz, &yg, &zg,
                                          &Iyz, e, p, nr, &np, &y0, &y1, &z0, &z1, 0.0, 2400, E);
    };
    discret_elemento_t e[MAXRECTAN];
    int nr = 0;
    ASSERT_EQ(discretiza(0.0, 0.0, e, &nr), 0);
    ASSERT_EQ(nr, 18);
    const double celda = 1 / (2 * t * (2 * 6 - t) * (20 - t));
    for (int i = 0; i < nr; i++)
        EXPECT_NEAR(e[i].factor_torsion, e[i].tipo == DISCRET_RIGIDIZADOR_BORDE ? 0.0 : celda, 1e-15) << i;
    EXPECT_EQ(e[11].asoc, -2);   // the second channel's web group
    EXPECT_EQ(e[12].asoc, 13);   // its stiffener side with its widest flat part
    ASSERT_EQ(discretiza(0.5, 0.0, e, &nr), 0);
    for (int i = 0; i < nr; i++) EXPECT_NEAR(e[i].factor_torsion, t / 0.05, 1e-12) << i;
    ASSERT_EQ(discretiza(0.5, 0.3, e, &nr), 0);
    ASSERT_EQ(nr, 20);
    EXPECT_EQ(e[18].tipo, DISCRET_NO_RIGIDIZADO);
    EXPECT_NEAR(e[18].espesor, 0.3, 1e-12);
    EXPECT_NEAR(e[19].z1, 20.15, 1e-12);
    EXPECT_NEAR(e[18].y2, 0.5 + 12 - 1, 1e-12);
    EXPECT_FALSE(convelk_admite_comprobacion_pandeo_flexotorsional(CONVELK_DCZRIG));
}

}  // namespace

namespace {

// With INFOMETAL set the buckling computation leaves its seventeen items in
// CONVELK.TXT of the current folder, the last one the stress it returns;
// unset, no file.
TEST(Convelk, TrazaDelPandeoFlexotorsionalConInfometal)
{
    const std::string carpeta = testing::TempDir() + "convelk_traza";
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    const std::filesystem::path antes = std::filesystem::current_path();
    std::filesystem::current_path(carpeta);
    const double R[3] = {15, 6, 2};
    unsetenv("INFOMETAL");
    convelk_tension_critica_flexotorsion(CONVELK_CRIG, R, 300, 300, 5.9, 210, 30, 0.08, 0.2, E, G, 4, 7.5, 24000);
    EXPECT_FALSE(std::filesystem::exists("CONVELK.TXT"));
    setenv("INFOMETAL", "", 1);
    const double s =
        convelk_tension_critica_flexotorsion(CONVELK_CRIG, R, 300, 300, 5.9, 210, 30, 0.08, 0.2, E, G, 4, 7.5, 24000);
    unsetenv("INFOMETAL");
    std::ifstream f("CONVELK.TXT");
    std::stringstream texto;
    texto << f.rdbuf();
    f.close();
    std::filesystem::current_path(antes);
    const std::string t = texto.str();
    EXPECT_EQ(t.rfind("*** Calculo de parametros para pandeo flexo-torsional:", 0), 0u) << t;
    int items = 0;
    for (size_t i = t.find("    - "); i != std::string::npos; i = t.find("    - ", i + 1)) items++;
    EXPECT_EQ(items + 1, 17);   // the heading and sixteen values
    EXPECT_NE(t.find("    - Tipo de seccion: 1"), std::string::npos) << t;
    EXPECT_NE(t.find("    - Tension pandeo flexion (por defecto): 24000"), std::string::npos) << t;
    const size_t u = t.find("TENSION CRITICA FLEXOTORSION: ");
    ASSERT_NE(u, std::string::npos);
    EXPECT_NEAR(std::stod(t.substr(u + 30)), s, 1e-5 * s);
    // no temporary file left beside it
    int ficheros = 0;
    for (const auto &e : std::filesystem::directory_iterator(carpeta)) ficheros += e.is_regular_file();
    EXPECT_EQ(ficheros, 1);
    std::filesystem::remove_all(carpeta);
}

}  // namespace
