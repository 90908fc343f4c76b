// Planes of space: building, normal forms, view positions, relations and
// intersections.
#include "plano3d.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <initializer_list>
#include <cmath>
#include <string>

#include "array.h"
#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

// Every test has its own drive, so the error log holds only its reports.
// Tests that expect reports queue Ignore answers; an unexpected report gets
// Abort and ends the test program.
class Planos : public PruebaRegistro {
protected:
    Planos() : PruebaRegistro("plano3d (GEOM3D)") {}   // reports of this module only
};

void espera_plano(const plano3d_t &p, double a, double b, double c, double d)
{
    EXPECT_NEAR(p.a, a, 1e-12);
    EXPECT_NEAR(p.b, b, 1e-12);
    EXPECT_NEAR(p.c, c, 1e-12);
    EXPECT_NEAR(p.d, d, 1e-12);
}

double valor_en(const plano3d_t &p, double x, double y, double z)
{
    return p.a * x + p.b * y + p.c * z + p.d;
}

// The view position of a point of space, as each view kind shows it.
void vista(int proy, double x, double y, double z, double *u, double *v)
{
    switch (proy) {
    case 0: *u = x + y; *v = z + y / 2.; break;
    case 1: *u = x; *v = y; break;
    case 2: *u = x; *v = z; break;
    case 3: *u = y; *v = z; break;
    case 4: *u = -y; *v = z; break;
    default: *u = (y - x) * 0.8660254037844; *v = z - y / 2. - x / 2.; break;
    }
}

array_t *poligono(std::initializer_list<std::array<double, 3>> puntos)
{
    array_t *a = arr_Crear(0, elem_PUNTO3D, 0);
    for (const auto &p : puntos) arr_AnyadirPunto3D(a, p[0], p[1], p[2]);
    return a;
}

// ---------------------------------------------------------------------------
// Building planes and normal forms
// ---------------------------------------------------------------------------

TEST_F(Planos, PorTresPuntosLaNormalMideElDobleDelArea)
{
    plano3d_t p;
    plano3d_por_tres_puntos(0, 0, 0, 1, 0, 0, 0, 1, 0, &p);
    espera_plano(p, 0, 0, 1, 0);
    // Triangle of area 3 at height 1; clockwise order turns the normal down.
    plano3d_por_tres_puntos(1, 1, 1, 3, 1, 1, 1, 4, 1, &p);
    espera_plano(p, 0, 0, 6, -6);
    plano3d_por_tres_puntos(1, 1, 1, 1, 4, 1, 3, 1, 1, &p);
    espera_plano(p, 0, 0, -6, 6);
    // A tilted plane holds its three points.
    plano3d_por_tres_puntos(1, 2, 3, 4, -1, 2, 0, 5, -2, &p);
    EXPECT_NEAR(valor_en(p, 1, 2, 3), 0., 1e-12);
    EXPECT_NEAR(valor_en(p, 4, -1, 2), 0., 1e-12);
    EXPECT_NEAR(valor_en(p, 0, 5, -2), 0., 1e-12);
    EXPECT_EQ(registro(), "");
}

TEST_F(Planos, FormaNormalDejaLaDistanciaPositiva)
{
    struct Caso {
        plano3d_t p;
        double nx, ny, nz, dist;
    } casos[] = {
        {{0, 0, 1, 2}, 0, 0, -1, 2},     // z = -2: the normal turns
        {{0, 0, 1, -2}, 0, 0, 1, 2},     // z = 2: kept
        {{1, 2, 3, 0}, 1, 2, 3, 0},      // through the origin: kept
    };
    for (const Caso &c : casos) {
        double nx, ny, nz, dist;
        plano3d_forma_normal(&c.p, &nx, &ny, &nz, &dist);
        EXPECT_EQ(nx, c.nx);
        EXPECT_EQ(ny, c.ny);
        EXPECT_EQ(nz, c.nz);
        EXPECT_EQ(dist, c.dist);
    }
}

TEST_F(Planos, NormalizaDejaLaNormalUnitariaYRechazaLaNula)
{
    plano3d_t p = {0, 3, 4, 10};
    plano3d_normaliza(&p);
    espera_plano(p, 0, 0.6, 0.8, 2);
    double nx, ny, nz;
    plano3d_normal(&p, &nx, &ny, &nz);
    EXPECT_EQ(nx, 0.);
    EXPECT_EQ(ny, p.b);
    EXPECT_EQ(nz, p.c);

    // No plane has a zero normal: reported, and the values are kept rather
    // than turned into NaN.
    ignora_informes();
    plano3d_t nulo = {0, 0, 0, 5};
    plano3d_normaliza(&nulo);
    EXPECT_EQ(informes("modulo > 0."), 1);
    espera_plano(nulo, 0, 0, 0, 5);
}

TEST_F(Planos, PlanoDePoligonoNoConvexoTomaElTrianguloQueApuntaComoElConjunto)
{
    // Counter-clockwise outline at height 1 with a notch at point 1: the
    // first fan triangle (0, 1, 2) turns clockwise, the second does not.
    array_t *a = poligono({{0, 0, 1}, {2, 1, 1}, {4, 0, 1}, {4, 4, 1}, {0, 4, 1}});
    plano3d_t p = {9, 9, 9, 9};
    plano3d_de_poligono(a, &p);
    espera_plano(p, 0, 0, 16, -16);   // the triangle (0, 2, 3)
    arr_Destruir(a);

    // A convex outline gets its first fan triangle.
    a = poligono({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}});
    plano3d_de_poligono(a, &p);
    espera_plano(p, 0, -1, 1, 0);
    arr_Destruir(a);
    EXPECT_EQ(registro(), "");
}

TEST_F(Planos, PlanoDePoligonoSinTrianguloValidoNoCambiaElResultado)
{
    ignora_informes();
    // A bow tie: its two fan triangles cancel each other.
    array_t *a = poligono({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}});
    plano3d_t p = {9, 9, 9, 9};
    plano3d_de_poligono(a, &p);
    EXPECT_EQ(informes("encontrado"), 1);
    espera_plano(p, 9, 9, 9, 9);
    arr_Destruir(a);

    a = poligono({{0, 0, 0}, {1, 0, 0}});
    plano3d_de_poligono(a, &p);
    plano3d_de_poligono(nullptr, &p);
    EXPECT_EQ(informes("num_de_puntos >= 3"), 2);
    espera_plano(p, 9, 9, 9, 9);
    arr_Destruir(a);
}

// ---------------------------------------------------------------------------
// View positions
// ---------------------------------------------------------------------------

TEST_F(Planos, PuntoDeProyeccionEstaEnElPlanoYEnLaPosicionVista)
{
    const plano3d_t planos[] = {{1, 2, 3, -6}, {-0.5, 0.3, 2, 1}, {2, -1, 0.25, 4}};
    for (const plano3d_t &p : planos) {
        for (int proy = 0; proy <= 5; proy++) {
            double x, y, z, u, v;
            plano3d_punto_de_proyeccion(&p, 1.5, -2.25, &x, &y, &z, proy);
            EXPECT_NEAR(valor_en(p, x, y, z), 0., 1e-9) << "vista " << proy;
            vista(proy, x, y, z, &u, &v);
            EXPECT_NEAR(u, 1.5, 1e-9) << "vista " << proy;
            EXPECT_NEAR(v, -2.25, 1e-9) << "vista " << proy;
        }
    }
    double x, y, z;
    plano3d_t suelo = {0, 0, 1, 0};
    plano3d_punto_de_proyeccion(&suelo, 3, 1, &x, &y, &z, 0);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 2, 1e-12);
    EXPECT_NEAR(z, 0, 1e-12);
    plano3d_t pared = {1, 0, 0, -2};   // x = 2
    plano3d_punto_de_proyeccion(&pared, 5, 7, &x, &y, &z, PLANO_YN_Z);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, -5);
    EXPECT_EQ(z, 7);
}

TEST_F(Planos, PlanoVistoDeCantoDaDBL_MAX)
{
    struct Caso {
        plano3d_t p;
        int proy;
    } casos[] = {
        {{1, 1, 0, 3}, 0},    // 2a - 2b + c = 0
        {{1, 0, 0, -2}, 1},   // vertical in plan
        {{1, 0, 3, 1}, 2},
        {{0, 1, 1, 1}, 3},
        {{0, 1, 1, 1}, PLANO_YN_Z},
        {{1, -1, 0, 2}, 5},   // a + b + c = 0
    };
    for (const Caso &c : casos) {
        double x = 0, y = 0, z = 0;
        plano3d_punto_de_proyeccion(&c.p, 5, 7, &x, &y, &z, c.proy);
        EXPECT_EQ(x, DBL_MAX) << "vista " << c.proy;
        EXPECT_EQ(y, DBL_MAX) << "vista " << c.proy;
        EXPECT_EQ(z, DBL_MAX) << "vista " << c.proy;
    }
    EXPECT_EQ(registro(), "");
}

TEST_F(Planos, VistaDesconocidaEsErrorInternoYNoTocaLaSalida)
{
    ignora_informes();
    plano3d_t p = {1, 2, 3, 4};
    double x = -1, y = -2, z = -3;
    plano3d_punto_de_proyeccion(&p, 1, 1, &x, &y, &z, 6);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(registro().find("(plano3d (GEOM3D), "), std::string::npos);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -2);
    EXPECT_EQ(z, -3);
    plano3d_punto_de_proyeccion(&p, 1, 1, &x, nullptr, &z, 1);
    EXPECT_EQ(informes("x_en_plano && y_en_plano && z_en_plano"), 1);
    EXPECT_EQ(x, -1);
}

// ---------------------------------------------------------------------------
// Relations and intersection
// ---------------------------------------------------------------------------

TEST_F(Planos, ParalelosYCoincidentes)
{
    struct Caso {
        plano3d_t p, q;
        BOOL paralelos;
        double razon;   // when parallel
        BOOL coincidentes;
    } casos[] = {
        {{1, 2, 3, 4}, {2, 4, 6, 8}, CIERTO, 0.5, CIERTO},
        {{1, 2, 3, 4}, {2, 4, 6, 9}, CIERTO, 0.5, FALSO},
        {{1, 2, 3, 4}, {2, 4, 6, 8.001}, CIERTO, 0.5, CIERTO},     // constant terms within 0.0003
        {{1, 2, 3, 4}, {2, 4, 6, 8.006}, CIERTO, 0.5, FALSO},      // and beyond it
        {{1, 2, 3, 4}, {-1, -2, -3, -4}, CIERTO, -1, CIERTO},      // the same plane, normal turned
        {{0, 0, 1, -1}, {0, 0, 2, 0}, CIERTO, 0.5, FALSO},         // ratio from c alone
        {{1, 0, 0, 0}, {2, 0, 0, 0}, CIERTO, 0.5, CIERTO},         // both through the origin
        {{1, 0, 0, 0.001}, {2, 0, 0, 0}, CIERTO, 0.5, FALSO},
        {{0, 0, 1, 0}, {1, 0, 0, 0}, FALSO, 0, FALSO},             // a of the second exactly 0
        {{1, 2, 3, 4}, {1, 2, 3.001, 4}, FALSO, 0, FALSO},         // ratios differ
        {{0, 0, 1, 1}, {0.00002, 0, 1, 1}, CIERTO, 1, CIERTO},     // negligible components skipped
        {{0, 0, 0, 1}, {0, 0, 0, 2}, CIERTO, 1e300, CIERTO},       // no component counts
    };
    for (const Caso &c : casos) {
        double razon = -7;
        EXPECT_EQ(plano3d_paralelos(&c.p, &c.q, &razon), c.paralelos)
            << c.p.a << " " << c.p.b << " " << c.p.c << " / " << c.q.a << " " << c.q.b << " " << c.q.c;
        if (c.paralelos) EXPECT_DOUBLE_EQ(razon, c.razon);
        else EXPECT_EQ(razon, -7);
        EXPECT_EQ(plano3d_paralelos(&c.p, &c.q, nullptr), c.paralelos);
        EXPECT_EQ(plano3d_coincidentes(&c.p, &c.q), c.coincidentes)
            << c.p.a << " " << c.p.b << " " << c.p.c << " " << c.p.d << " / " << c.q.d;
    }
    EXPECT_EQ(registro(), "");
}

TEST_F(Planos, InterseccionDeDosPlanos)
{
    struct Caso {
        plano3d_t p, q;
        double px, py, pz, wx, wy, wz;
    } casos[] = {
        {{0, 0, 1, 0}, {1, 0, 0, 0}, 0, 0, 0, 0, 1, 0},      // z = 0 and x = 0
        {{1, 0, 0, 0}, {0, 0, 1, 0}, 0, 0, 0, 0, -1, 0},     // swapped: direction turned
        {{0, 0, 1, -2}, {1, 0, 0, 3}, -3, 0, 2, 0, -1, 0},   // z = 2 and x = -3, normal form turns the second
        {{1, 1, 1, -3}, {1, -1, 0, 0}, 1, 1, 1, 1, 1, -2},   // tilted: the point nearest the origin
    };
    for (const Caso &c : casos) {
        double px, py, pz, wx, wy, wz;
        ASSERT_EQ(plano3d_interseccion(&c.p, &c.q, &px, &py, &pz, &wx, &wy, &wz), CIERTO);
        EXPECT_NEAR(px, c.px, 1e-9);
        EXPECT_NEAR(py, c.py, 1e-9);
        EXPECT_NEAR(pz, c.pz, 1e-9);
        EXPECT_NEAR(wx, c.wx, 1e-12);
        EXPECT_NEAR(wy, c.wy, 1e-12);
        EXPECT_NEAR(wz, c.wz, 1e-12);
        EXPECT_NEAR(valor_en(c.p, px, py, pz), 0, 1e-9);
        EXPECT_NEAR(valor_en(c.q, px, py, pz), 0, 1e-9);
    }
    EXPECT_EQ(registro(), "");
}

TEST_F(Planos, InterseccionSinRectaDejaLasSalidas)
{
    struct Caso {
        const char *que;
        plano3d_t p, q;
    } casos[] = {
        {"paralelos", {1, 2, 3, 4}, {2, 4, 6, 9}},
        {"coincidentes", {1, 2, 3, 4}, {2, 4, 6, 8}},
        {"casi paralelos", {0, 0, 1, 0}, {0.001, 0, 1, -1}},   // direction too short to solve on
    };
    for (const Caso &c : casos) {
        double px = 7, py = 7, pz = 7, wx = 7, wy = 7, wz = 7;
        EXPECT_EQ(plano3d_interseccion(&c.p, &c.q, &px, &py, &pz, &wx, &wy, &wz), FALSO) << c.que;
        for (double s : {px, py, pz, wx, wy, wz}) EXPECT_EQ(s, 7) << c.que;
    }
    EXPECT_EQ(registro(), "");
}

TEST_F(Planos, ArgumentosNulosSeInformanSinEscribir)
{
    ignora_informes();
    plano3d_t p = {1, 0, 0, 0}, q = {0, 1, 0, 0};
    double x = 7, y = 7, z = 7;
    EXPECT_EQ(plano3d_interseccion(&p, &q, &x, &y, nullptr, &x, &y, &z), FALSO);
    EXPECT_EQ(informes("p_recta_x && p_recta_y && p_recta_z"), 1);
    EXPECT_EQ(plano3d_paralelos(nullptr, &q, nullptr), FALSO);
    EXPECT_EQ(informes("(un_plano) != NULL"), 1);
    plano3d_copia(&q, nullptr);
    EXPECT_EQ(informes("origen"), 1);
    EXPECT_EQ(x, 7);
    espera_plano(q, 0, 1, 0, 0);
    double nx, ny, nz;
    plano3d_forma_normal(&p, &nx, &ny, &nz, nullptr);
    EXPECT_EQ(informes("dist"), 1);
    plano3d_por_tres_puntos(0, 0, 0, 1, 0, 0, 0, 1, 0, nullptr);
    EXPECT_EQ(informes("(plano) != NULL"), 1);
}

}  // namespace
