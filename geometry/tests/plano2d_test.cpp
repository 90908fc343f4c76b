// Planes fixed by three points, with plane coordinates on them.
#include "plano2d.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkspy.h"

namespace {

using Punto = std::array<double, 3>;

// Holds the plane under test and gives short access to its state. A plane passes through two
// stages: while it is orientable, offered points may still change its three known points and its
// axes; the first conversion to plane coordinates, or an orientation by an outline, freezes them.
// Most tests build a plane with plano_de, take it to one of these stages and then look at the
// fields directly.
class Planos2d : public PruebaRegistro {
protected:
    Planos2d() : PruebaRegistro("plano2d (GEOM3D)") {}   // reports of this module only
    void TearDown() override
    {
        if (pl != nullptr) mem_free(pl);
        PruebaRegistro::TearDown();
    }

    // A new plane fed with these points.
    void plano_de(std::initializer_list<Punto> puntos)
    {
        // Tests call this once per case in a loop, so the plane of the previous case is released
        // here and the last one in TearDown.
        if (pl != nullptr) mem_free(pl);
        pl = plano2d_crea();
        // The order of the list matters: the first two distinct points become known points 0 and
        // 1, and a later one completes the triangle.
        for (const Punto &p : puntos) plano2d_anyade_punto(pl, p[0], p[1], p[2]);
    }
    // The columns of transf are the origin (0), the first axis (1) and the second axis (2); the
    // rows are x, y and z.
    Punto eje(int e) const { return {pl->transf[0][e], pl->transf[1][e], pl->transf[2][e]}; }
    Punto conocido(int i) const
    {
        return {pl->ptosConocidos[i].x, pl->ptosConocidos[i].y, pl->ptosConocidos[i].z};
    }

    // Owned by the fixture; null until a test calls plano_de.
    plano2d_t *pl = nullptr;
};

// Compares component by component, so a tolerance of 0 asks for identical values.
void espera_punto(const Punto &obtenido, const Punto &esperado, double tol = 1e-12)
{
    for (int i = 0; i < 3; i++) EXPECT_NEAR(obtenido[i], esperado[i], tol) << "componente " << i;
}

double escalar(const Punto &a, const Punto &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// A point of a tilted plane that no world axis lies in.
Punto inclinado(double u, double v)
{
    // The origin is (1, -2, 0.5) and the directions are (1, 2, 3) and (-2, 1, 0.5). They are
    // neither unit nor perpendicular, so u and v are not the coordinates that plano2d_a_plano
    // returns; they only pick points known to lie on one plane. For example, (1, 0) gives (2, 0,
    // 3.5).
    return {1 + u * 1 - v * 2, -2 + u * 2 + v * 1, 0.5 + u * 3 + v * 0.5};
}

// Outlines are elem_PUNTO3D arrays; dato counts the vertices read.
void acceso_puntos(const array_t *puntos, uint32_t i, void *dato, double *x, double *y, double *z)
{
    arr_GetPunto3D(puntos, i, x, y, z);
    // dato must point to an int, which the caller sets to 0 before the outline is read.
    ++*static_cast<int *>(dato);
}

// The caller owns the array and must release it with arr_Destruir.
array_t *contorno(std::initializer_list<Punto> puntos)
{
    array_t *a = arr_Crear(0, elem_PUNTO3D, 0);
    for (const Punto &p : puntos) arr_AnyadirPunto3D(a, p[0], p[1], p[2]);
    return a;
}

// ---------------------------------------------------------------------------
// Points offered
// ---------------------------------------------------------------------------

TEST_F(Planos2d, UnPlanoNuevoNoTienePuntosYEsOrientable)
{
    plano_de({});
    EXPECT_EQ(pl->numPuntosConocidos, 0);
    EXPECT_EQ(pl->orientable, CIERTO);
    EXPECT_EQ(pl->orientado, FALSO);
}

TEST_F(Planos2d, DuplicadosYAlineadosSeIgnoran)
{
    // The two cases at the bound lie off the x axis by 0.0005 and 0.002. Seen from the second
    // point (1, 0, 0), one unit away, the squared sines are about 2.5e-7 and 4e-6, on either side
    // of 1e-6.
    struct Caso {
        const char *que;
        Punto tercero;
        int conocidos;
    } casos[] = {
        {"repetido", {1, 0, 0}, 2},
        {"casi repetido", {1 + 1e-10, 0, 0}, 2},
        {"alineado", {2, 0, 0}, 2},
        {"seno al cuadrado bajo 1e-6", {2, 0.0005, 0}, 2},
        {"seno al cuadrado sobre 1e-6", {2, 0.002, 0}, 3},
        {"fuera de la recta", {0, 1, 0}, 3},
    };
    for (const Caso &c : casos) {
        // The first point is offered twice in every case, so the repeat must also be ignored while
        // only one point is known.
        plano_de({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, c.tercero});
        EXPECT_EQ(pl->numPuntosConocidos, c.conocidos) << c.que;
        // An ignored point must not move the two already known.
        espera_punto(conocido(0), {0, 0, 0});
        espera_punto(conocido(1), {1, 0, 0});
    }
    EXPECT_EQ(registro(), "");
}

// ---------------------------------------------------------------------------
// Axes
// ---------------------------------------------------------------------------

TEST_F(Planos2d, EjesOrtonormalesAjustadosAlMundo)
{
    // Component of a unit vector along the diagonal of two axes.
    const double r2 = std::sqrt(0.5);
    // Planes square to a world axis take the point of that axis as origin, such as (0, 0, 5) for z
    // = 5, not the first point offered. A vertical plane keeps x and y of the first point but puts
    // its origin at height 0, so (2, 0, 3) becomes (2, 0, 0). The shifted plane that contains y
    // starts at its first point, (2, 0, 3).
    struct Caso {
        const char *que;
        Punto p0, p1, p2;
        Punto origen, primero, segundo;
    } casos[] = {
        {"perpendicular a x", {3, 0, 0}, {3, 1, 2}, {3, -1, 5}, {3, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"perpendicular a y", {1, 2, 1}, {3, 2, 0}, {0, 2, 4}, {0, 2, 0}, {1, 0, 0}, {0, 0, 1}},
        {"horizontal", {1, 1, 5}, {2, 3, 5}, {0, 4, 5}, {0, 0, 5}, {1, 0, 0}, {0, 1, 0}},
        {"contiene x", {0, 0, 0}, {1, 1, 1}, {0, 1, 1}, {0, 0, 0}, {1, 0, 0}, {0, r2, r2}},
        {"contiene y", {0, 0, 0}, {1, 1, 1}, {1, 0, 1}, {0, 0, 0}, {0, 1, 0}, {r2, 0, r2}},
        {"vertical", {0, 0, 0}, {1, 1, 0}, {0, 0, 1}, {0, 0, 0}, {r2, r2, 0}, {0, 0, 1}},
        {"vertical desplazado", {2, 0, 3}, {3, 1, 3}, {2, 0, 7}, {2, 0, 0}, {r2, r2, 0}, {0, 0, 1}},
        {"contiene y desplazado", {2, 0, 3}, {2, 1, 3}, {1, 1, 7}, {2, 0, 3}, {0, 1, 0},
         {-1 / std::sqrt(17.), 0, 4 / std::sqrt(17.)}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        plano_de({c.p0, c.p1, c.p2});
        // The axes are compared only once three points are known, since two do not fix a plane.
        ASSERT_EQ(pl->numPuntosConocidos, 3);
        espera_punto(eje(0), c.origen);
        espera_punto(eje(1), c.primero);
        espera_punto(eje(2), c.segundo);
    }
    EXPECT_EQ(registro(), "");
}

TEST_F(Planos2d, LosPuntosVanYVuelvenEntreEspacioYPlano)
{
    struct Caso {
        const char *que;
        Punto p0, p1, p2;
    } casos[] = {
        {"inclinado", inclinado(0, 0), inclinado(1, 0.5), inclinado(-2, 3)},
        {"general", {1, 2, 3}, {4, -1, 2}, {0, 5, -2}},
        {"contiene x", {0, 0, 0}, {1, 1, 1}, {0, 1, 1}},
        {"contiene y", {0, 0, 0}, {1, 1, 1}, {1, 0, 1}},
        {"vertical", {5, 1, 2}, {7, 0, 2}, {6, 3, 9}},
        {"horizontal", {1, 1, 5}, {2, 3, 5}, {0, 4, 5}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        plano_de({c.p0, c.p1, c.p2});
        ASSERT_EQ(pl->numPuntosConocidos, 3);
        const Punto f = eje(1), s = eje(2);
        // Unit length and a right angle between the axes are what make the round trip and the
        // distance check below hold.
        EXPECT_NEAR(escalar(f, f), 1, 1e-12);
        EXPECT_NEAR(escalar(s, s), 1, 1e-12);
        EXPECT_NEAR(escalar(f, s), 0, 1e-12);
        double uv[3][2];
        const Punto pts[3] = {c.p0, c.p1, c.p2};
        for (int i = 0; i < 3; i++) {
            // This must come before plano2d_a_espacio: the first conversion to the plane freezes
            // the axes, and the way back reports a plane that is still orientable.
            plano2d_a_plano(pl, pts[i][0], pts[i][1], pts[i][2], &uv[i][0], &uv[i][1]);
            Punto vuelta;
            plano2d_a_espacio(pl, uv[i][0], uv[i][1], &vuelta[0], &vuelta[1], &vuelta[2]);
            espera_punto(vuelta, pts[i], 1e-10);
        }
        // Plane coordinates keep distances.
        const double du = uv[1][0] - uv[2][0], dv = uv[1][1] - uv[2][1];
        const Punto d = {pts[1][0] - pts[2][0], pts[1][1] - pts[2][1], pts[1][2] - pts[2][2]};
        // The squared distance between points 1 and 2 is the same in the plane as in space.
        EXPECT_NEAR(du * du + dv * dv, escalar(d, d), 1e-10);
        EXPECT_EQ(pl->orientable, FALSO);
        // Converting freezes the axes but does not count as an orientation; only plano2d_orienta
        // sets this flag.
        EXPECT_EQ(pl->orientado, FALSO);
    }
    EXPECT_EQ(registro(), "");
}

TEST_F(Planos2d, EnPlanosAjustadosLasCoordenadasSonLasDelMundo)
{
    plano_de({{0, 0, 5}, {1, 0, 5}, {2, 0, 5}, {0, 1, 5}});   // the third is in line
    EXPECT_EQ(pl->numPuntosConocidos, 3);
    double u, v;
    plano2d_a_plano(pl, 3, 4, 5, &u, &v);
    EXPECT_NEAR(u, 3, 1e-12);
    EXPECT_NEAR(v, 4, 1e-12);

    plano_de({{0, 0, 0}, {1, 1, 0}, {0, 0, 1}});   // vertical: v is the height
    plano2d_a_plano(pl, 2, 2, 7, &u, &v);
    // The first axis is (r, r, 0) with r = sqrt(0.5), so (2, 2, 7) lies 2r + 2r = 2 sqrt(2) along
    // it.
    EXPECT_NEAR(u, 2 * std::sqrt(2.), 1e-12);
    EXPECT_NEAR(v, 7, 1e-12);
    // Heights below the origin keep their sign.
    plano2d_a_plano(pl, -3, -3, -1.5, &u, &v);
    EXPECT_NEAR(v, -1.5, 1e-12);
    EXPECT_EQ(registro(), "");
}

TEST_F(Planos2d, UnPuntoMasLejanoAmpliaElTrianguloMientrasEsOrientable)
{
    plano_de({inclinado(0, 0), inclinado(1, 0), inclinado(0, 1)});
    // This point lies beyond known point 2 on the same ray from point 0, at 5 instead of 1, and
    // replaces it; the other two stay.
    plano2d_anyade_punto(pl, inclinado(0, 5)[0], inclinado(0, 5)[1], inclinado(0, 5)[2]);
    espera_punto(conocido(0), inclinado(0, 0));
    espera_punto(conocido(1), inclinado(1, 0));
    espera_punto(conocido(2), inclinado(0, 5));
    // Beyond the origin: takes the place of P0, and the axes are rebuilt on it.
    plano2d_anyade_punto(pl, inclinado(-3, 0)[0], inclinado(-3, 0)[1], inclinado(-3, 0)[2]);
    espera_punto(conocido(0), inclinado(-3, 0));
    espera_punto(conocido(1), inclinado(1, 0));
    espera_punto(conocido(2), inclinado(0, 5));
    // A tilted plane has its origin at known point 0, so the origin moves along with that point.
    espera_punto(eje(0), inclinado(-3, 0));
    // A point inside the triangle changes nothing.
    plano2d_anyade_punto(pl, inclinado(0.1, 0.1)[0], inclinado(0.1, 0.1)[1], inclinado(0.1, 0.1)[2]);
    espera_punto(conocido(0), inclinado(-3, 0));
    espera_punto(conocido(2), inclinado(0, 5));
    EXPECT_EQ(registro(), "");
}

TEST_F(Planos2d, ConEjesFijadosUnPuntoLejanoNoCambiaNada)
{
    const Punto lejos = inclinado(50, 80);
    // Either of the two ways of freezing the axes must be enough, so the same far point is offered
    // after each.
    for (int por_orientacion = 0; por_orientacion < 2; por_orientacion++) {
        SCOPED_TRACE(por_orientacion ? "orientado" : "convertido");
        plano_de({inclinado(0, 0), inclinado(1, 0), inclinado(0, 1)});
        if (por_orientacion) {
            array_t *c = contorno({inclinado(0, 0), inclinado(1, 0), inclinado(0, 1)});
            int leidos = 0;
            plano2d_orienta(pl, c, acceso_puntos, &leidos);
            arr_Destruir(c);
        } else {
            double u, v;
            const Punto p = inclinado(0, 0);
            // Called only to freeze the axes; the coordinates are not used.
            plano2d_a_plano(pl, p[0], p[1], p[2], &u, &v);
        }
        // Taken after the freezing call and before the far point is offered, so a difference below
        // can come only from that point.
        const plano2d_t antes = *pl;
        plano2d_anyade_punto(pl, lejos[0], lejos[1], lejos[2]);
        // Tolerance 0: the known points must be identical, not just close.
        for (int i = 0; i < 3; i++) espera_punto(conocido(i), {antes.ptosConocidos[i].x, antes.ptosConocidos[i].y,
                                                                antes.ptosConocidos[i].z}, 0);
        for (int r = 0; r < 3; r++)
            for (int e = 0; e < 3; e++) EXPECT_EQ(pl->transf[r][e], antes.transf[r][e]);
    }
}

TEST_F(Planos2d, UnPuntoFueraDelPlanoSeInforma)
{
    ignora_informes();
    plano_de({{0, 0, 5}, {1, 0, 5}, {0, 1, 5}});
    double u, v;
    // The point is 0.00001 off the plane z = 5, below the bound of 0.0001; the next one, 0.001
    // off, is beyond it.
    plano2d_a_plano(pl, 0.5, 0.5, 5.00001, &u, &v);   // within the bound
    EXPECT_EQ(registro(), "");
    plano2d_a_plano(pl, 0.5, 0.5, 5.001, &u, &v);
    EXPECT_EQ(informes("fabs(dif) < 0.0001"), 1);
    // The report does not stop the conversion: the coordinates are those of the foot of the
    // perpendicular on the plane.
    EXPECT_NEAR(u, 0.5, 1e-12);
    EXPECT_NEAR(v, 0.5, 1e-12);
    // The axes are already frozen by the conversions above, yet an offered point is still checked
    // against the plane.
    plano2d_anyade_punto(pl, 0.5, 0.5, 6);   // offered far off the plane
    EXPECT_EQ(informes("fabs(cx) + fabs(cy) + fabs(cz) < 0.001"), 1);
}

// ---------------------------------------------------------------------------
// Orientation
// ---------------------------------------------------------------------------

TEST_F(Planos2d, OrientaDejaElContornoAntihorario)
{
    struct Caso {
        const char *que;
        bool horario;
    } casos[] = {{"horario", true}, {"antihorario", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        plano_de({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        // Both outlines are the same square of side 2, walked in opposite senses as seen from +z.
        // The plane starts with the world x and y as its axes, so only the clockwise one needs a
        // change.
        array_t *cont = c.horario ? contorno({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}})
                                  : contorno({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
        int leidos = 0;
        plano2d_orienta(pl, cont, acceso_puntos, &leidos);
        EXPECT_EQ(leidos, 8);   // the outline is read once before and once after
        EXPECT_EQ(pl->orientable, FALSO);
        EXPECT_EQ(pl->orientado, CIERTO);
        espera_punto(eje(1), {1, 0, 0});
        // The sense is turned by reversing the second axis alone; the first axis stays as it was.
        espera_punto(eje(2), {0, c.horario ? -1. : 1., 0});
        // The outline's area in plane coordinates is now positive.
        double area = 0;
        for (uint32_t i = 0; i < 4; i++) {
            double x, y, z, xs, ys, zs, ui, vi, uj, vj;
            arr_GetPunto3D(cont, i, &x, &y, &z);
            // The remainder joins the last vertex to the first; without that side the sum would
            // not be the area of a closed outline.
            arr_GetPunto3D(cont, (i + 1) % 4, &xs, &ys, &zs);
            plano2d_a_plano(pl, x, y, z, &ui, &vi);
            plano2d_a_plano(pl, xs, ys, zs, &uj, &vj);
            // Signed trapezoid under each side, positive for a counter-clockwise outline. For the
            // square only the side from (2, 2) to (0, 2) counts: (2 - 0) * (2 + 2) / 2 = 4. The
            // clockwise square gives 4 as well, because its v values are now negative.
            area += (ui - uj) * (vi + vj) / 2;
        }
        EXPECT_NEAR(area, 4, 1e-12);
        double x, y, z;
        // With the second axis reversed, the plane position (1, 1) is the point (1, -1, 0) of
        // space.
        plano2d_a_espacio(pl, 1, 1, &x, &y, &z);
        espera_punto({x, y, z}, {1, c.horario ? -1. : 1., 0});
        arr_Destruir(cont);
    }
    EXPECT_EQ(registro(), "");
}

TEST_F(Planos2d, ContornoSinAreaSeInforma)
{
    ignora_informes();
    plano_de({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Three points on the line y = x enclose nothing, and reversing an axis cannot make a zero
    // area positive, so both checks report.
    array_t *cont = contorno({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}});
    int leidos = 0;
    plano2d_orienta(pl, cont, acceso_puntos, &leidos);
    EXPECT_EQ(informes("fabs(area) > 0.000001"), 1);
    EXPECT_EQ(informes("area > 0."), 1);
    // The plane still ends up marked as oriented.
    EXPECT_EQ(pl->orientado, CIERTO);
    arr_Destruir(cont);
}

// ---------------------------------------------------------------------------
// Conversions out of turn
// ---------------------------------------------------------------------------

TEST_F(Planos2d, ConversionesFueraDeTiempoSeInforman)
{
    ignora_informes();
    plano_de({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    double x, y, z;
    plano2d_a_espacio(pl, 2, 3, &x, &y, &z);   // axes not frozen yet
    EXPECT_EQ(informes("pl->orientable == FALSO"), 1);
    // The early conversion is reported but still carried out with the current axes.
    espera_punto({x, y, z}, {2, 3, 0});

    plano_de({{0, 0, 0}, {1, 0, 0}});   // never reached three points
    // Values other than 0, so that the zeros expected below are known to have been written by the
    // call.
    double u = -1, v = -1;
    plano2d_a_plano(pl, 1, 1, 1, &u, &v);
    EXPECT_EQ(informes("pl->numPuntosConocidos == 3"), 1);
    EXPECT_EQ(u, 0.);
    EXPECT_EQ(v, 0.);
}

}  // namespace
