// Points, polygons and faces of space, the view rotation and the screen
// zones.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "array.h"
#include "poliar3d.h"
#include "poligon3.h"
#include "polig_c.h"
#include "prueba_informes.h"
#include "recta3d.h"
#include "vista_3d.h"
#include "zonav3d.h"

namespace {

class Geometria3D : public PruebaRegistro {};

Poligono3D poligono(const std::vector<Punto3D> &pts)
{
    Punto3D *b = new Punto3D[pts.size()];
    for (size_t i = 0; i < pts.size(); i++) b[i] = pts[i];
    return Poligono3D(b, (uint32_t)pts.size());
}

Poligono3D en_plano_xy(const std::vector<std::pair<double, double>> &pts, double k = 1.0)
{
    std::vector<Punto3D> p;
    for (auto &q : pts) p.emplace_back(q.first * k, q.second * k, 0.0);
    return poligono(p);
}

double area_proyectada(const Poligono3D &p, int16_t tipo)
{
    array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
    Vista3D v;
    p.proyecta(a, v, NULL, tipo);
    double r = polig_calcula_area(a);
    arr_Destruir(a);
    return r;
}

TEST_F(Geometria3D, RedondeoAlMilimetroLejosDelCero)
{
    struct { double v, r; } casos[] = {{0.0625, 0.063}, {-0.0625, -0.063}, {0.12345, 0.123}, {-0.12345, -0.123},
                                       {1.0004, 1.0}, {2.0, 2.0}};
    for (auto &c : casos) {
        Punto3D p(c.v, c.v, c.v);
        p.redondea_mm();
        EXPECT_DOUBLE_EQ(p.X(), c.r) << c.v;
        EXPECT_DOUBLE_EQ(p.Z(), c.r) << c.v;
    }
}

TEST_F(Geometria3D, PuntoEntreDosPuntosAunEnSusExtremos)
{
    Punto3D a(0, 0, 0), b(2, 2, 2);
    EXPECT_TRUE(Punto3D(1, 1, 1).esta_entre(a, b));
    EXPECT_FALSE(Punto3D(1, 1, 1.2).esta_entre(a, b));
    EXPECT_FALSE(Punto3D(3, 3, 3).esta_entre(a, b));   // on the line, past b
    // An end lies on its segment: no division by zero, no report.
    EXPECT_TRUE(a.esta_entre(a, b));
    EXPECT_TRUE(b.esta_entre(a, b));
    EXPECT_EQ(registro(), "");
}

// The plane's normal of an outline that runs counter-clockwise seen from +z
// points up, whatever the size of the polygon and wherever its fan starts.
TEST_F(Geometria3D, PlanoDeUnPoligonoConcavoOConTriangulosNulos)
{
    struct { const char *caso; std::vector<std::pair<double, double>> pts; double k; } casos[] = {
        {"cuadrado", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0},
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 1.0},
        // the first fan triangle (p0, p1, p2) turns clockwise
        {"flecha", {{0, 0}, {2, 1}, {4, 0}, {2, 3}}, 1.0},
        // the same 4 cm wide: its normals are shorter than 0.0013 unnormalised
        {"flecha pequeña", {{0, 0}, {2, 1}, {4, 0}, {2, 3}}, 0.01},
        {"primer triángulo alineado", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, 1.0},
    };
    for (auto &c : casos) {
        Poligono3D p = en_plano_xy(c.pts, c.k);
        plano3d_t pl;
        ASSERT_TRUE(p.plano(&pl)) << c.caso;
        EXPECT_GT(pl.c, 0.0) << c.caso;
        EXPECT_NEAR(pl.a, 0.0, 1e-15) << c.caso;
        EXPECT_NEAR(pl.d, 0.0, 1e-15) << c.caso;   // through z = 0
        p.invierte();
        ASSERT_TRUE(p.plano(&pl)) << c.caso;
        EXPECT_LT(pl.c, 0.0) << c.caso;
    }
    EXPECT_EQ(registro(), "");
}

TEST_F(Geometria3D, PoligonoSinPlanoSeRechaza)
{
    plano3d_t pl = {1, 2, 3, 4};
    EXPECT_FALSE(en_plano_xy({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).plano(&pl));   // a line
    EXPECT_EQ(pl.a, 0.0);
    EXPECT_EQ(pl.c, 0.0);
    EXPECT_FALSE(en_plano_xy({{1, 1}, {1, 1}, {1, 1}}).plano(&pl));           // a point
}

TEST_F(Geometria3D, OrientacionDeLaCaraPorAreaProyectada)
{
    // Contour clockwise, a clockwise hole, a counter-clockwise hole and a
    // hole of area 0.0001 (below AREA_MINIMA) that is left as it comes.
    PoliArray3D cara(en_plano_xy({{0, 0}, {0, 4}, {4, 4}, {4, 0}}));
    cara.anyade(en_plano_xy({{1, 1}, {1, 2}, {2, 2}, {2, 1}}));
    cara.anyade(en_plano_xy({{3, 3}, {3.5, 3}, {3.5, 3.5}, {3, 3.5}}));
    cara.anyade(en_plano_xy({{0.1, 0.1}, {0.11, 0.1}, {0.11, 0.11}, {0.1, 0.11}}));
    cara.orienta(1);
    EXPECT_DOUBLE_EQ(area_proyectada(*cara.poligono(0), 1), 16.0);
    EXPECT_DOUBLE_EQ(area_proyectada(*cara.poligono(1), 1), -1.0);
    EXPECT_DOUBLE_EQ(area_proyectada(*cara.poligono(2), 1), -0.25);
    EXPECT_NEAR(area_proyectada(*cara.poligono(3), 1), 0.0001, 1e-12);
}

TEST_F(Geometria3D, MasDeSesentaYCincoMilPuntosNoSePierden)
{
    array_t *a = arr_Crear(0, elem_PUNTO3D, 0);
    const uint32_t n = 70000;
    for (uint32_t i = 0; i < n; i++) {
        double t = 2.0 * M_PI * i / n;
        arr_AnyadirPunto3D(a, std::cos(t), std::sin(t), 0.0);
    }
    Poligono3D p(a);
    arr_Destruir(a);
    EXPECT_EQ(p.num_puntos(), n);
    EXPECT_NEAR(p.punto(n - 1).Y(), std::sin(2.0 * M_PI * (n - 1) / n), 1e-15);
}

TEST_F(Geometria3D, GiroSobreXLuegoSobreZ)
{
    Vista3D v;
    v.centro_x = 10;
    v.centro_y = 20;
    v.centro_z = 30;
    double x, y, z;
    v.gira(11, 22, 33, &x, &y, &z);   // identity
    EXPECT_DOUBLE_EQ(x, 11);
    EXPECT_DOUBLE_EQ(z, 33);
    // 90 degrees about x: (0, 1, 0) from the centre goes to (0, 0, 1).
    EXPECT_EQ(v.pon_giro_x(1.0, 0.0), 1);
    EXPECT_EQ(v.pon_giro_x(1.0, 0.0), 0);
    EXPECT_EQ(v.pon_giro_x(1.0 + 0.00004, 0.0), 0);   // within 0.00005
    v.pon_giro_x(1.0, 0.0);
    v.gira(10, 21, 30, &x, &y, &z);
    EXPECT_NEAR(x, 10, 1e-12);
    EXPECT_NEAR(y, 20, 1e-12);
    EXPECT_NEAR(z, 31, 1e-12);
    // then 90 degrees about z: (1, 0, 0) goes to (0, 1, 0).
    EXPECT_EQ(v.pon_giro_z(1.0, 0.0), 1);
    v.gira(11, 20, 30, &x, &y, &z);
    EXPECT_NEAR(x, 10, 1e-12);
    EXPECT_NEAR(y, 21, 1e-12);
    EXPECT_NEAR(z, 30, 1e-12);
    // transforma projects the turned point; suspended, the point itself.
    double u, w, xg, yg, zg;
    v.transforma(10, 21, 30, &u, &w, &xg, &yg, &zg, 1);
    EXPECT_NEAR(u, 10, 1e-12);   // (0,1,0) -> (0,0,1) about x, kept about z: plan (10, 20)
    EXPECT_NEAR(w, 20, 1e-12);
    int16_t antes = 0;
    v.activa_giro(0, &antes);
    EXPECT_EQ(antes, 1);
    v.transforma(10, 21, 30, &u, &w, NULL, NULL, NULL, 1);
    EXPECT_DOUBLE_EQ(u, 10);
    EXPECT_DOUBLE_EQ(w, 21);
    v.activa_giro(1, NULL);
    v.quita_giro();
    v.gira(11, 22, 33, &x, &y, &z);
    EXPECT_DOUBLE_EQ(x, 11);
    EXPECT_DOUBLE_EQ(y, 22);
    EXPECT_DOUBLE_EQ(z, 33);
}

TEST_F(Geometria3D, RectaConDireccionUnitariaYDireccionNulaRechazada)
{
    Recta3D r;
    ASSERT_TRUE(r.pon(Punto3D(1, 2, 3), Punto3D(0, 3, 4)));
    Punto3D p;
    r.punto_a(5, &p);
    EXPECT_NEAR(p.X(), 1, 1e-12);
    EXPECT_NEAR(p.Y(), 5, 1e-12);
    EXPECT_NEAR(p.Z(), 7, 1e-12);
    ignora_informes(1);
    EXPECT_FALSE(r.pon(Punto3D(9, 9, 9), Punto3D(0, 0, 0)));
    EXPECT_EQ(informes("modulo != 0."), 1);
    EXPECT_DOUBLE_EQ(r.origen.X(), 1);   // the line is kept
}

TEST_F(Geometria3D, ZonasEnColumnasDeSeisPixeles)
{
    ZonasV3D z;
    z.pon_rectangulo(0, 100, 0, 50);
    z.divide(0, 10, 0, 5);   // wider than tall: columns
    EXPECT_TRUE(z.en_columnas());
    EXPECT_EQ(z.ancho(), 6u);
    EXPECT_EQ(z.inicio(3), 18u);
    EXPECT_EQ(z.inicio(15), 90u);
    EXPECT_EQ(z.fin(15), 100u);
    struct { int64_t v; int zona; } casos[] = {{-1, -1}, {-50, -1}, {0, 0}, {5, 0}, {6, 1}, {89, 14}, {90, 15},
                                               {99, 15}, {100, 16}, {INT64_MIN, -1}, {INT64_MAX, 16}};
    for (auto &c : casos) EXPECT_EQ(z.zona_de(c.v), c.zona) << c.v;
    // A segment from pixel -50 to zone 3 touches zones 0 to 3, not 3 to 15.
    EXPECT_EQ(z.bits_segmento(-50, 20, 0, 0), 0x000Fu);
    EXPECT_EQ(z.bits_segmento(20, -50, 0, 0), 0x000Fu);
    EXPECT_EQ(z.bits_segmento(-1, 200, 0, 0), 0xFFFFu);
    EXPECT_EQ(z.bits_segmento(95, 300, 0, 0), 0x8000u);
    EXPECT_EQ(z.bits_punto(7, 1000), 0x0002u);   // columns: only x counts
    // Pixels beyond the integer range, and NaN, give no undefined value.
    EXPECT_EQ(z.bits_segmento_pixels(-1e30, 20.7, 0, 0), 0x000Fu);
    EXPECT_EQ(z.bits_segmento_pixels(1e300, 91, 0, 0), 0x8000u);
    EXPECT_EQ(z.bits_segmento_pixels(NAN, 20, 0, 0), 0u);
    EXPECT_EQ(ZonasV3D::bit_de_zona(-1), 0u);
    EXPECT_EQ(ZonasV3D::bit_de_zona(16), 0u);
    EXPECT_EQ(ZonasV3D::bit_de_zona(4), 0x10u);
}

TEST_F(Geometria3D, ZonasEnFilasCuandoElDibujoEsMasAlto)
{
    ZonasV3D z;
    z.pon_rectangulo(0, 100, 20, 180);
    z.divide(0, 5, 0, 10);
    EXPECT_FALSE(z.en_columnas());
    EXPECT_EQ(z.ancho(), 10u);
    EXPECT_EQ(z.inicio(0), 20u);
    EXPECT_EQ(z.fin(15), 180u);
    EXPECT_EQ(z.bits_segmento(0, 0, 10, 45), 0x0007u);   // rows: y counts, 10 is before zone 0
}

}   // namespace
