// Tests of the contours with holes: area and limits from solids and holes
// and which operations keep them, centring and placing on a drawing, the
// mirror that keeps every polygon's kind, the drawing that takes every
// shared edge once (checked on the segments handed to the callback), and
// the faces of a contour swept along a member: their number and order, the
// caps facing outward and every point where the member frame puts it.
#include "cont2d.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "plat_caja.h"
#include "prueba_geometria.h"
#include "prueba_informes.h"
#include "veassert.h"
#include "velkmath.h"

namespace {

// Vertices as (x, y) pairs in stored order. Comparing two of these with EXPECT_EQ is exact and
// depends on the order, so a polygon that starts at another vertex or runs the other way does not
// match.
typedef std::vector<std::pair<double, double>> Puntos;

typedef prueba_tramo_t Tramo;

// A constexpr reference gives the shared test helper a short local name without a wrapper; it is
// the callback that the drawing calls receive further down.
constexpr auto &recoge_tramo = prueba_recoge_tramo;

// Appends one polygon to the contour. The library writes the new polygon's index to i, and the
// points go in through that index. The order of p matters: counter-clockwise points make a solid,
// clockwise ones a hole.
void anyade(Cnt2D *cnt, const Puntos &p)
{
    uint32_t i;
    Cnt2D_AnyadePoligono(cnt, &i);
    for (const auto &q : p)
        Cnt2D_Plg2D_AnyadePunto(cnt, i, q.first, q.second);
}

constexpr auto &vertices = prueba_vertices;

// Counter-clockwise, area 16. HUECO below has area 4, so the two together measure 16 - 4 = 12, the
// figure several tests rely on.
const Puntos CUADRADO = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};   // solid
const Puntos HUECO = {{1, 1}, {1, 3}, {3, 3}, {3, 1}};      // clockwise, inside it

// Gives each test its own unidad and a message box double with nothing queued or counted. A test
// that expects a failed check must queue an answer before the call that reports it, then look the
// check up by its expression text with informado.
class Contornos : public ::testing::Test {
protected:
    void SetUp() override { plat_caja_reinicia(); }
    void TearDown() override
    {
        // Answers left in the queue and boxes already counted would otherwise carry over into
        // whatever runs next in the same process.
        plat_caja_reinicia();
        error_desmarca_en_curso();
    }
    bool informado(const std::string &expresion) const { return prueba_registrado(unidad, expresion); }
    UnidadPrueba unidad;
};

TEST_F(Contornos, AreaDeSolidosMenosHuecos)
{
    Cnt2D *cnt = Cnt2D_Crea();
    // A new contour already counts as calculated, although its limits are still empty. That is why
    // the request for limits below is reported through the rectangle's own calculados and not
    // through this flag.
    EXPECT_TRUE(cnt->calculado);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    Cnt2D_GetLimites(cnt, NULL, NULL, NULL, NULL);   // nothing to measure yet
    EXPECT_TRUE(informado("rec->calculados"));

    anyade(cnt, CUADRADO);
    EXPECT_FALSE(cnt->calculado);
    double xmin, ymin, xmax, ymax;
    // The area field is only brought up to date by asking for the limits, so this call has to come
    // before area is read directly.
    Cnt2D_GetLimites(cnt, &xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(cnt->area, 16.);
    EXPECT_EQ(xmax, 4.);

    anyade(cnt, HUECO);
    EXPECT_EQ(Cnt2D_Plg2D_EsHuecoOPilar(cnt, 0), Plg2D_PILAR);
    EXPECT_EQ(Cnt2D_Plg2D_EsHuecoOPilar(cnt, 1), Plg2D_HUECO);
    // All four outputs may be NULL; the call is then made only to refresh the stored area and
    // limits.
    Cnt2D_GetLimites(cnt, NULL, NULL, NULL, NULL);
    EXPECT_EQ(cnt->area, 12.);
    Cnt2D_Libera(cnt);
}

TEST_F(Contornos, MoverConservaLosLimitesEscalarLosBorra)
{
    Cnt2D *cnt = Cnt2D_Crea();
    anyade(cnt, CUADRADO);
    anyade(cnt, HUECO);
    Cnt2D_GetLimites(cnt, NULL, NULL, NULL, NULL);
    // A move shifts the stored limits instead of dropping them: xmin 0 + 1 = 1 and ymax 4 - 2 = 2.
    // The hole's first vertex (1, 1) lands on (2, -1).
    Cnt2D_Traslada(cnt, 1., -2.);
    EXPECT_TRUE(cnt->calculado);
    double xmin, ymin, xmax, ymax;
    Cnt2D_GetLimites(cnt, &xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(xmin, 1.);
    EXPECT_EQ(ymax, 2.);
    EXPECT_EQ(vertices(cnt, 1)[0], std::make_pair(2., -1.));

    // Scaling is about the origin, not the centre: x ran from 1 to 5, so xmax becomes 2.5, where
    // scaling about the centre would give 4. The area goes with the square of the factor, 12 *
    // 0.25 = 3.
    Cnt2D_Escala(cnt, 0.5);
    EXPECT_FALSE(cnt->calculado);
    Cnt2D_GetLimites(cnt, &xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(xmax, 2.5);
    EXPECT_EQ(cnt->area, 3.);

    // Moving one polygon alone can change the envelope of the whole, so unlike the move of the
    // whole contour it drops the stored limits.
    Cnt2D_Plg2D_Traslada(cnt, 1, 0.25, 0.);
    EXPECT_FALSE(cnt->calculado);
    // Sets calculado again, so that finding it false after the turn shows that the turn cleared it
    // and not the polygon move before.
    Cnt2D_GetLimites(cnt, NULL, NULL, NULL, NULL);
    Cnt2D_Gira(cnt, 0., 0., 0.5);
    EXPECT_FALSE(cnt->calculado);
    Cnt2D_Libera(cnt);
}

TEST_F(Contornos, CentraSobreElOrigen)
{
    Cnt2D *cnt = Cnt2D_Crea();
    anyade(cnt, {{2, 1}, {6, 1}, {6, 3}, {2, 3}});
    // The limits 2..6 by 1..3 have their centre at (4, 2), which is subtracted from every vertex;
    // the values are exact in binary, so the comparison needs no tolerance.
    Cnt2D_Centra(cnt);
    EXPECT_EQ(vertices(cnt, 0), (Puntos{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}));
    Cnt2D_Libera(cnt);
}

TEST_F(Contornos, CopiasDePoligonos)
{
    Cnt2D *a = Cnt2D_Crea();
    anyade(a, CUADRADO);
    // 99 is an index no polygon here can have, so the check below proves that the call wrote its
    // output.
    uint32_t i = 99;
    Cnt2D_AnyadeCirculo(a, 2., 2., 1., CIERTO, 8, &i);
    EXPECT_EQ(i, 1u);
    EXPECT_EQ(Cnt2D_Plg2D_EsHuecoOPilar(a, 1), Plg2D_HUECO);
    Cnt2D_DuplicaPoligono(a, 0, &i);
    EXPECT_EQ(i, 2u);
    EXPECT_EQ(vertices(a, 2), CUADRADO);

    Cnt2D *b = Cnt2D_Crea();
    Cnt2D_CopiaPoligonoDe(b, a, 1, &i);
    EXPECT_EQ(i, 0u);
    // Copies are appended after what b already holds: the circle stays at 0, and the square,
    // circle and duplicate square of a become 1, 2 and 3.
    Cnt2D_AnyadeCopias(b, a);
    EXPECT_EQ(Cnt2D_GetNumPoligonos(b), 4u);
    EXPECT_EQ(vertices(b, 0), vertices(a, 1));
    EXPECT_EQ(vertices(b, 3), CUADRADO);

    // The limits are worked out before copying so that the copy can be seen to carry the flag and
    // the area along.
    Cnt2D_GetLimites(a, NULL, NULL, NULL, NULL);
    Cnt2D *c = Cnt2D_Copia(a);
    EXPECT_TRUE(c->calculado);
    EXPECT_EQ(c->area, a->area);
    Cnt2D_Plg2D_AnyadePunto(a, 0, -1., 2.);   // the copy is its own
    EXPECT_EQ(Cnt2D_Plg2D_GetNumPuntos(c, 0), 4u);
    EXPECT_NE(Cnt2D_GetPlg2D(c, 0), Cnt2D_GetPlg2D(a, 0));

    // The contour takes over the polygon itself, not a copy, so the test must not release suelto:
    // Cnt2D_Libera(c) does. A NULL polygon is reported and leaves the count at 4.
    Plg2D *suelto = Plg2D_Crea();
    Cnt2D_AnyadePlg2D(c, suelto);
    EXPECT_EQ(Cnt2D_GetPlg2D(c, 3), suelto);   // owned by c from now on
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    Cnt2D_AnyadePlg2D(c, NULL);
    EXPECT_TRUE(informado("nuevo"));
    EXPECT_EQ(Cnt2D_GetNumPoligonos(c), 4u);
    Cnt2D_Libera(a);
    Cnt2D_Libera(b);
    Cnt2D_Libera(c);
}

TEST_F(Contornos, SimetricoConservaLaClaseDeCadaPoligono)
{
    Cnt2D *cnt = Cnt2D_Crea();
    anyade(cnt, {{1, 0}, {5, 0}, {5, 2}, {1, 2}});
    anyade(cnt, {{2, 0.5}, {2, 1.5}, {3, 1.5}, {3, 0.5}});
    // Negating x alone would turn a counter-clockwise outline clockwise and so swap solids and
    // holes. The mirror therefore also stores the vertices in reverse: (1, 2), last in the
    // original, comes first as (-1, 2). The area stays 4 * 2 - 1 * 1 = 7.
    Cnt2D *sim = Cnt2D_CreaSimetrico(cnt);
    ASSERT_EQ(Cnt2D_GetNumPoligonos(sim), 2u);
    EXPECT_EQ(vertices(sim, 0), (Puntos{{-1, 2}, {-5, 2}, {-5, 0}, {-1, 0}}));
    EXPECT_EQ(Cnt2D_Plg2D_EsHuecoOPilar(sim, 0), Plg2D_PILAR);
    EXPECT_EQ(Cnt2D_Plg2D_EsHuecoOPilar(sim, 1), Plg2D_HUECO);
    double xmin, xmax;
    Cnt2D_GetLimites(sim, &xmin, NULL, &xmax, NULL);
    EXPECT_EQ(xmin, -5.);
    EXPECT_EQ(xmax, -1.);
    EXPECT_EQ(sim->area, 7.);

    // Negating both coordinates is a half turn, which keeps the orientation, so here the vertex
    // order stays: vertex 1, (5, 0), is still vertex 1 at (-5, -0). The sign of that zero is not
    // really tested, since -0. equals 0.
    Cnt2D *op = Cnt2D_CreaOpuesto(cnt);
    EXPECT_EQ(vertices(op, 0)[1], std::make_pair(-5., -0.));
    EXPECT_EQ(Cnt2D_Plg2D_EsHuecoOPilar(op, 0), Plg2D_PILAR);
    EXPECT_EQ(Cnt2D_Plg2D_EsHuecoOPilar(op, 1), Plg2D_HUECO);
    EXPECT_EQ(vertices(cnt, 0)[1], std::make_pair(5., 0.));   // the original is untouched
    Cnt2D_Libera(cnt);
    Cnt2D_Libera(sim);
    Cnt2D_Libera(op);
}

// Placing is scale, move and turn; a placement other than 1 mirrors the
// move and the turn about the y axis.
TEST_F(Contornos, Coloca)
{
    // The move and the turning centre are given at the unscaled size and grow with the factor: in
    // the third row (1, 0.5) with factor 2 moves by (2, 1). In the last row the centre (1, 1)
    // becomes (-2, 2) and the angle changes sign, because the placement is not 1.
    const struct {
        int16_t colocacion;
        double factor, angulo, dx, dy, xc, yc;
        double mx, my, gx, gy, ga;   // the move, then the turn about (gx, gy)
    } casos[] = {
        {1, 1., 0.5, 1., 0., 0.3, 0.2, 1., 0., 0.3, 0.2, 0.5},
        {0, 1., 0.5, 1., 0., 0.3, 0.2, -1., 0., -0.3, 0.2, -0.5},
        {1, 2., 0., 1., 0.5, 0., 0., 2., 1., 0., 0., 0.},
        {3, 2., 0.25, 0., 0., 1., 1., 0., 0., -2., 2., -0.25},
    };
    for (const auto &c : casos) {
        Cnt2D *cnt = Cnt2D_Crea();
        anyade(cnt, {{-1, -0.5}, {1, -0.5}, {1, 0.5}, {-1, 0.5}});
        // The expected contour is built with the separate operations in the order scale, move,
        // turn; another order gives other points. The turning centre is not carried along by the
        // move.
        Cnt2D *esperado = Cnt2D_Copia(cnt);
        Cnt2D_Escala(esperado, c.factor);
        Cnt2D_Traslada(esperado, c.mx, c.my);
        Cnt2D_Gira(esperado, c.gx, c.gy, c.ga);

        Cnt2D_Coloca(cnt, c.factor, c.angulo, c.dx, c.dy, c.xc, c.yc, c.colocacion);
        const Puntos p = vertices(cnt, 0), q = vertices(esperado, 0);
        // Vertices are compared index by index. The rectangle is symmetric about the y axis, so
        // only this shows that a mirrored placement leaves the contour itself unmirrored.
        for (size_t j = 0; j < p.size(); j++) {
            EXPECT_NEAR(p[j].first, q[j].first, 1e-12) << c.colocacion;
            EXPECT_NEAR(p[j].second, q[j].second, 1e-12) << c.colocacion;
        }
        Cnt2D_Libera(cnt);
        Cnt2D_Libera(esperado);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Contornos, ColocaExigeContornoCentradoYFactorPositivo)
{
    Cnt2D *cnt = Cnt2D_Crea();
    anyade(cnt, CUADRADO);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    Cnt2D_Coloca(cnt, -1., 0., 0., 0., 0., 0., 1);
    EXPECT_TRUE(informado("factor_escala > 0"));

    unidad.pon("ENPRUEBA", "1");   // the test drive puts it back afterwards
    // One answer for each axis: the square runs from 0 to 4, so xmin + xmax and ymin + ymax are
    // both 4 and both checks fail.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    Cnt2D_Coloca(cnt, 1., 0., 0., 0., 0., 0., 1);
    EXPECT_TRUE(informado("fabs(xmin + xmax) < .0000001"));
    EXPECT_TRUE(informado("fabs(ymin + ymax) < .0000001"));
    Cnt2D_Libera(cnt);
}

constexpr auto &longitud = prueba_longitud;

TEST_F(Contornos, DibujaSinRepetirCadaAristaUnaVez)
{
    // Expected counts and lengths follow from the shared edges. Two unit squares side by side have
    // 8 edges and share one, leaving 7. In the stacked cases the perimeters 6 and 10 share a
    // length of 2, giving 14 in either order, but the number of pieces depends on which polygon
    // comes first.
    const struct {
        std::vector<Puntos> poligonos;
        size_t segmentos;
        double longitud;
        const char *caso;
    } casos[] = {
        {{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 0}, {2, 0}, {2, 1}, {1, 1}}}, 7, 7., "side by side"},
        {{CUADRADO, CUADRADO}, 4, 16., "the same square twice"},
        // A square on the middle of a wider one: taken first, its bottom
        // edge is cut out of the wider one's top edge, which leaves two
        // pieces; taken second, its bottom edge is covered.
        {{{{1, 1}, {3, 1}, {3, 2}, {1, 2}}, {{0, 0}, {4, 0}, {4, 1}, {0, 1}}}, 9, 14., "on top, first"},
        {{{{0, 0}, {4, 0}, {4, 1}, {0, 1}}, {{1, 1}, {3, 1}, {3, 2}, {1, 2}}}, 7, 14., "on top, second"},
        {{CUADRADO, HUECO}, 8, 24., "a solid with its hole"},
    };
    for (const auto &c : casos) {
        Cnt2D *cnt = Cnt2D_Crea();
        for (const auto &p : c.poligonos)
            anyade(cnt, p);
        std::vector<Tramo> t;
        // The address of the vector travels as the drawing's opaque first argument and comes back
        // to the callback, which collects the segments there.
        Cnt2D_DibujaSinRepetir(&t, cnt, 0.0001, recoge_tramo);
        EXPECT_EQ(t.size(), c.segmentos) << c.caso;
        EXPECT_NEAR(longitud(t), c.longitud, 1e-9) << c.caso;
        // No two segments handed out overlap: drawn once means once.
        for (size_t a = 0; a < t.size(); a++)
            for (size_t b = a + 1; b < t.size(); b++) {
                double a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y;
                // Takes segment b away from segment a. One remaining piece with a's own end points
                // means that b covered none of it. Overlap is mutual, so testing each pair in one
                // order is enough.
                const int r = mt_resta_segmentos_colineales(
                    0.0001, t[a].x1, t[a].y1, t[a].x2, t[a].y2, t[b].x1, t[b].y1, t[b].x2,
                    t[b].y2, &a1x, &a1y, &a2x, &a2y, &b1x, &b1y, &b2x, &b2y);
                const bool intacto = r == 1 && std::fabs(a1x - t[a].x1) < 1e-9 &&
                                     std::fabs(a1y - t[a].y1) < 1e-9 &&
                                     std::fabs(a2x - t[a].x2) < 1e-9 &&
                                     std::fabs(a2y - t[a].y2) < 1e-9;
                EXPECT_TRUE(intacto) << c.caso << ": segments " << a << " and " << b;
            }
        std::vector<Tramo> todos;
        // The plain drawing serves as contrast: it hands over every edge, shared or not, so its
        // count is the sum of the vertices, 8 for the two squares side by side.
        Cnt2D_Dibuja(&todos, cnt, recoge_tramo);
        size_t aristas = 0;
        for (const auto &p : c.poligonos)
            aristas += p.size();
        EXPECT_EQ(todos.size(), aristas) << c.caso;
        Cnt2D_Libera(cnt);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// --- the sweep -------------------------------------------------------------

typedef std::array<double, 3> P3;

std::vector<P3> puntos3d(const array_t *a)
{
    std::vector<P3> p(arr_GetNumElementos(a));
    for (uint32_t i = 0; i < p.size(); i++)
        arr_GetPunto3D(a, i, &p[i][0], &p[i][1], &p[i][2]);
    return p;
}

// Newell's normal of a closed outline (not normalised).
P3 normal(const std::vector<P3> &p)
{
    // The vector's length is twice the enclosed area and its direction follows the right-hand
    // rule: a counter-clockwise unit square in the xy plane gives (0, 0, 2). The callers use only
    // the sign of its product with the member axis, so it needs no normalising.
    P3 n = {0, 0, 0};
    for (size_t i = 0; i < p.size(); i++) {
        // The modulo pairs the last point with the first, which supplies the closing edge that the
        // arrays do not store.
        const P3 &a = p[i], &b = p[(i + 1) % p.size()];
        n[0] += (a[1] - b[1]) * (a[2] + b[2]);
        n[1] += (a[2] - b[2]) * (a[0] + b[0]);
        n[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    return n;
}

double escalar(const P3 &a, const P3 &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The faces are three levels deep: an array of faces, each an array of outlines, each an array of
// points. Release goes from the inside out, because the inner arrays can be reached only through
// the outer ones.
void libera_caras(array_t *caras)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(caras); i++) {
        array_t *cara = static_cast<array_t *>(arr_GetPuntero(caras, i));
        for (uint32_t j = 0; j < arr_GetNumElementos(cara); j++)
            arr_Destruir(static_cast<array_t *>(arr_GetPuntero(cara, j)));
        arr_DestruirPunteros(cara, NULL);
    }
    arr_DestruirPunteros(caras, NULL);
}

TEST_F(Contornos, SistemaDeLaBarra)
{
    double longitud = 0.;
    // The member runs along z from z = 3 to z = 8, hence length 5 and a first axis pointing up.
    Cnt2D_sistema_t *sc = Cnt2D_CreaSistemaBarra(1, 2, 3, 1, 2, 8, 0.3, CIERTO, &longitud);
    EXPECT_DOUBLE_EQ(longitud, 5.);
    EXPECT_NEAR(sc->eje1[2], 1., 1e-12);   // along the member
    EXPECT_EQ(sc->origen[2], 3.);
    double x, y, z;
    // The local coordinates are the distance along the member followed by the section's x and y,
    // which go along eje2 and eje3.
    Cnt2D_TransformaPunto(sc, 2., 0.5, -1., &x, &y, &z);
    for (int k = 0; k < 3; k++) {
        const double esperado =
            sc->origen[k] + 2. * sc->eje1[k] + 0.5 * sc->eje2[k] - 1. * sc->eje3[k];
        EXPECT_DOUBLE_EQ((k == 0 ? x : k == 1 ? y : z), esperado);
    }
    Cnt2D_LiberaSistema(&sc);
    EXPECT_EQ(sc, nullptr);

    // FALSO puts the origin at the second point and reverses the first axis. The length output may
    // be NULL.
    sc = Cnt2D_CreaSistemaBarra(1, 2, 3, 1, 2, 8, 0.3, FALSO, NULL);   // from the other end
    EXPECT_NEAR(sc->eje1[2], -1., 1e-12);
    EXPECT_EQ(sc->origen[2], 8.);
    Cnt2D_LiberaSistema(&sc);

    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    // The release above has already set sc to NULL, so this second one is reported instead of
    // being accepted silently.
    Cnt2D_LiberaSistema(&sc);
    EXPECT_TRUE(informado("(*sc) != NULL"));
}

TEST_F(Contornos, CarasDeUnaSeccionConHueco)
{
    Cnt2D *ini = Cnt2D_Crea();
    anyade(ini, CUADRADO);
    anyade(ini, HUECO);
    Cnt2D *fin = Cnt2D_Copia(ini);
    Cnt2D_Escala(fin, 0.5);   // a tapering member
    array_t *caras = arr_Crear(0, elem_PUNTERO, 0);
    Cnt2D_ExtruyeBarra(caras, ini, fin, 0, 0, 0, 6, 0, 0, 0.2, CIERTO);
    ASSERT_EQ(arr_GetNumElementos(caras), 10u);   // 2 caps, 4 sides of the solid, 4 of the hole

    double longitud;
    // The same end points, angle and direction as in the sweep, so this frame yields the points
    // the faces should hold.
    Cnt2D_sistema_t *sc = Cnt2D_CreaSistemaBarra(0, 0, 0, 6, 0, 0, 0.2, CIERTO, &longitud);
    const P3 eje1 = {sc->eje1[0], sc->eje1[1], sc->eje1[2]};
    // Where vertex j of polygon i lies in space when its section stands at distance s along the
    // member.
    auto en = [&](const Cnt2D *cnt, uint32_t i, uint32_t j, double s) {
        double x, y;
        P3 p;
        Cnt2D_Plg2D_GetPunto(cnt, i, j, &x, &y);
        Cnt2D_TransformaPunto(sc, s, x, y, &p[0], &p[1], &p[2]);
        return p;
    };
    auto iguales = [](const P3 &a, const P3 &b) {
        return std::fabs(a[0] - b[0]) < 1e-12 && std::fabs(a[1] - b[1]) < 1e-12 &&
               std::fabs(a[2] - b[2]) < 1e-12;
    };

    // The two caps come first, start then end, each with the outline at 0 and its hole at 1; the
    // sides follow from index 2.
    const array_t *tapa_ini = static_cast<const array_t *>(arr_GetPuntero(caras, 0));
    const array_t *tapa_fin = static_cast<const array_t *>(arr_GetPuntero(caras, 1));
    ASSERT_EQ(arr_GetNumElementos(tapa_ini), 2u);   // the outline and its hole
    ASSERT_EQ(arr_GetNumElementos(tapa_fin), 2u);
    for (uint32_t k = 0; k < 2; k++) {
        const std::vector<P3> a = puntos3d(static_cast<const array_t *>(arr_GetPuntero(tapa_ini, k)));
        const std::vector<P3> b = puntos3d(static_cast<const array_t *>(arr_GetPuntero(tapa_fin, k)));
        ASSERT_EQ(a.size(), 4u);
        ASSERT_EQ(b.size(), 4u);
        for (uint32_t j = 0; j < 4; j++) {
            EXPECT_TRUE(iguales(a[j], en(ini, k, 3 - j, 0.)));   // backwards at the start
            EXPECT_TRUE(iguales(b[j], en(fin, k, j, longitud)));
        }
        // Outlines face outward, holes the other way round.
        const double signo = k == 0 ? 1. : -1.;
        EXPECT_LT(signo * escalar(normal(a), eje1), 0.);
        EXPECT_GT(signo * escalar(normal(b), eje1), 0.);
    }

    // The sides: from the closing edge on, start p, start j, end j, end p.
    for (uint32_t k = 0; k < 2; k++)
        for (uint32_t j = 0; j < 4; j++) {
            // The solid's sides are faces 2 to 5 and the hole's 6 to 9; for example k = 1, j = 2
            // is face 8.
            const array_t *cara = static_cast<const array_t *>(arr_GetPuntero(caras, 2 + 4 * k + j));
            ASSERT_EQ(arr_GetNumElementos(cara), 1u);
            const std::vector<P3> q = puntos3d(static_cast<const array_t *>(arr_GetPuntero(cara, 0)));
            ASSERT_EQ(q.size(), 4u);
            // The vertex before j, going round: j = 0 gives 3, the closing edge, and j = 1 gives
            // 0.
            const uint32_t p = (j + 3) % 4;
            EXPECT_TRUE(iguales(q[0], en(ini, k, p, 0.)));
            EXPECT_TRUE(iguales(q[1], en(ini, k, j, 0.)));
            EXPECT_TRUE(iguales(q[2], en(fin, k, j, longitud)));
            EXPECT_TRUE(iguales(q[3], en(fin, k, p, longitud)));
        }
    Cnt2D_LiberaSistema(&sc);
    libera_caras(caras);
    Cnt2D_Libera(ini);
    Cnt2D_Libera(fin);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Contornos, CarasConDosSolidosYTresPuntos)
{
    Cnt2D *sec = Cnt2D_Crea();
    anyade(sec, CUADRADO);
    anyade(sec, HUECO);
    anyade(sec, {{10, 0}, {12, 0}, {11, 2}});
    array_t *caras = arr_Crear(0, elem_PUNTERO, 0);
    // The same section serves at both ends. The hole, stored second, joins the solid before it,
    // and the triangle starts a new group whose start cap is face 2 + 4 + 4 = 10.
    Cnt2D_ExtruyeTresPuntos(caras, sec, sec, 0, 0, 0, 0, 5, 0, 1, 0, 0, CIERTO);
    // First solid: 2 caps and 4 + 4 sides; second: 2 caps and 3 sides.
    ASSERT_EQ(arr_GetNumElementos(caras), 15u);
    const array_t *tapa = static_cast<const array_t *>(arr_GetPuntero(caras, 10));
    EXPECT_EQ(arr_GetNumElementos(tapa), 1u);   // the triangle has no hole
    const std::vector<P3> t = puntos3d(static_cast<const array_t *>(arr_GetPuntero(tapa, 0)));
    ASSERT_EQ(t.size(), 3u);
    for (const P3 &p : t)
        EXPECT_NEAR(p[1], 0., 1e-12);   // the start cap lies at P1
    libera_caras(caras);
    Cnt2D_Libera(sec);
}

TEST_F(Contornos, CarasDeSeccionesQueNoCasan)
{
    Cnt2D *a = Cnt2D_Crea();
    anyade(a, CUADRADO);
    Cnt2D *b = Cnt2D_Crea();
    anyade(b, {{0, 0}, {1, 0}, {0, 1}});
    array_t *caras = arr_Crear(0, elem_PUNTERO, 0);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    // Four points against three cannot be joined by sides. The mismatch is reported and the array
    // stays empty, which the count of 4 after the next sweep depends on, since the same array is
    // used again.
    Cnt2D_ExtruyeBarra(caras, a, b, 0, 0, 0, 1, 0, 0, 0., CIERTO);
    EXPECT_TRUE(informado("numPuntos == Cnt2D_Plg2D_GetNumPuntos(cntEx, ipoli)"));
    EXPECT_EQ(arr_GetNumElementos(caras), 0u);

    Cnt2D *hueco = Cnt2D_Crea();
    anyade(hueco, HUECO);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    Cnt2D_ExtruyeBarra(caras, hueco, hueco, 0, 0, 0, 1, 0, 0, 0., CIERTO);
    // The adjacent literals join into one string, which has to match the text of the failed
    // condition as it was recorded, spaces included.
    EXPECT_TRUE(informado("Cnt2D_Plg2D_EsHuecoOPilar(cntOr, 0) == Plg2D_PILAR && "
                          "Cnt2D_Plg2D_EsHuecoOPilar(cntEx, 0) == Plg2D_PILAR"));
    EXPECT_EQ(arr_GetNumElementos(caras), 4u);   // the sides, with no cap to join
    libera_caras(caras);
    Cnt2D_Libera(a);
    Cnt2D_Libera(b);
    Cnt2D_Libera(hueco);
}

}  // namespace
