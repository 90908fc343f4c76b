// Tests of the closed plane polygons: the cached area, kind and limits and
// which operations spoil them, the transformations, the point and segment
// queries (the closing edge and touches at vertices included), the overlap
// of two polygons, and the drawing of edges and hatching through the
// segment callback.  The hatching is checked by the pieces it hands to the
// callback: their total length on a square, and on a U-shaped polygon whose
// corners the hatch lines pass through, that no piece runs outside.
// Reports a case expects are answered with Ignore and found in the error
// log; any other report would end the test program.
#include "polig2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "defmath.h"
#include "plat_caja.h"
#include "prueba_geometria.h"
#include "prueba_informes.h"
#include "rectng.h"
#include "veassert.h"
#include "velkcont.h"

namespace {

typedef std::vector<std::pair<double, double>> Puntos;

typedef prueba_tramo_t Tramo;

constexpr auto &recoge_tramo = prueba_recoge_tramo;

class Poligonos : public ::testing::Test {
protected:
    void SetUp() override { plat_caja_reinicia(); }
    void TearDown() override
    {
        for (Plg2D *p : creados_)
            Plg2D_Libera(p);
        plat_caja_reinicia();
        error_desmarca_en_curso();
    }
    // A polygon freed at the end of the test.
    Plg2D *poligono(const Puntos &p)
    {
        Plg2D *plg = Plg2D_Crea();
        for (const auto &q : p)
            Plg2D_AnyadePunto(plg, q.first, q.second);
        creados_.push_back(plg);
        return plg;
    }
    Plg2D *guarda(Plg2D *plg)
    {
        creados_.push_back(plg);
        return plg;
    }
    static Puntos vertices(const Plg2D *plg)
    {
        Puntos p(Plg2D_GetNumPuntos(plg));
        for (uint32_t i = 0; i < p.size(); i++)
            Plg2D_GetPunto(plg, i, &p[i].first, &p[i].second);
        return p;
    }
    bool informado(const std::string &expresion) const { return prueba_registrado(unidad, expresion); }
    UnidadPrueba unidad;

private:
    std::vector<Plg2D *> creados_;
};

const Puntos CUADRADO = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};           // counter-clockwise
const Puntos CUADRADO_HORARIO = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};   // clockwise
// A U: material on three sides of a notch from (3, 3) up to the top.
const Puntos U = {{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}};

TEST_F(Poligonos, AreaYTipoSegunLaOrientacion)
{
    const struct {
        Puntos p;
        double area;
        int32_t tipo;
    } casos[] = {
        {CUADRADO, 16., Plg2D_PILAR},
        {CUADRADO_HORARIO, -16., Plg2D_HUECO},
        {{{0, 0}, {1, 1}, {2, 2}}, 0., Plg2D_PILAR},   // collinear: no area, still material
        {{{0, 0}, {3, 0}, {0, 2}}, 3., Plg2D_PILAR},
        {U, 100. - 28., Plg2D_PILAR},
    };
    for (const auto &c : casos) {
        Plg2D *plg = poligono(c.p);
        EXPECT_NEAR(Plg2D_GetArea(plg), c.area, 1e-12);
        EXPECT_EQ(Plg2D_EsHuecoOPilar(plg), c.tipo);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Poligonos, AreaDeMenosDeTresVerticesSeInforma)
{
    Plg2D *plg = poligono({{0, 0}, {1, 0}});
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(Plg2D_GetArea(plg), 0.);
    EXPECT_TRUE(informado("numPtos >= 3"));
}

TEST_F(Poligonos, NuevoVacioYCirculo)
{
    Plg2D *plg = guarda(Plg2D_Crea());
    EXPECT_EQ(Plg2D_GetNumPuntos(plg), 0u);
    EXPECT_TRUE(plg->limites_validos);
    EXPECT_FALSE(plg->area_valida);
    EXPECT_EQ(plg->tipo, 0);
    EXPECT_FALSE(rec_Inicializado(Plg2D_GetLimites(plg)));
    Plg2D_Traslada(plg, 1., 1.);   // an empty polygon keeps its empty rectangle
    EXPECT_FALSE(rec_Inicializado(Plg2D_GetLimites(plg)));

    Plg2D *ccw = guarda(Plg2D_CreaCirculo(1., 2., 3., FALSO, 4));
    Plg2D *cw = guarda(Plg2D_CreaCirculo(1., 2., 3., CIERTO, 4));
    EXPECT_FALSE(ccw->limites_validos);
    const Puntos p = vertices(ccw);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(p[0].first, 4., 1e-12);   // the first at angle 0
    EXPECT_NEAR(p[0].second, 2., 1e-12);
    EXPECT_NEAR(p[1].first, 1., 1e-12);
    EXPECT_NEAR(p[1].second, 5., 1e-12);
    EXPECT_EQ(Plg2D_EsHuecoOPilar(ccw), Plg2D_PILAR);
    EXPECT_EQ(Plg2D_EsHuecoOPilar(cw), Plg2D_HUECO);
    EXPECT_NEAR(Plg2D_GetArea(ccw), 18., 1e-12);
    const struct limites_t *lim = Plg2D_GetLimites(ccw);
    EXPECT_NEAR(lim->xmin, -2., 1e-12);
    EXPECT_NEAR(lim->ymax, 5., 1e-12);
}

// Which operations keep the two caches and which clear them.
TEST_F(Poligonos, CachesDeAreaYLimites)
{
    Plg2D *plg = poligono(CUADRADO);
    EXPECT_TRUE(plg->limites_validos);   // appending keeps the limits exact
    const struct limites_t *lim = Plg2D_GetLimites(plg);
    EXPECT_EQ(lim->xmax, 4.);
    EXPECT_EQ(Plg2D_GetArea(plg), 16.);

    Plg2D_Traslada(plg, 10., -1.);
    EXPECT_TRUE(plg->area_valida);
    EXPECT_TRUE(plg->limites_validos);
    EXPECT_EQ(lim->xmin, 10.);
    EXPECT_EQ(lim->ymin, -1.);
    EXPECT_EQ(vertices(plg)[2], std::make_pair(14., 3.));

    Plg2D_InsertaPunto(plg, 1, 12., -3.);   // below the bottom edge
    EXPECT_FALSE(plg->area_valida);
    EXPECT_TRUE(plg->limites_validos);
    EXPECT_EQ(lim->ymin, -3.);
    EXPECT_EQ(vertices(plg)[1], std::make_pair(12., -3.));
    EXPECT_EQ(Plg2D_GetArea(plg), 16. + 4.);

    Plg2D_Escala(plg, 2.);
    EXPECT_FALSE(plg->area_valida);
    EXPECT_FALSE(plg->limites_validos);
    EXPECT_EQ(Plg2D_GetArea(plg), 80.);
    EXPECT_EQ(Plg2D_GetLimites(plg)->xmax, 28.);

    Plg2D_Gira(plg, 0., 0., 0.3);
    EXPECT_FALSE(plg->area_valida);
    EXPECT_FALSE(plg->limites_validos);
    EXPECT_NEAR(Plg2D_GetArea(plg), 80., 1e-9);

    Plg2D_GetArea(plg);
    Plg2D_GetPuntos(plg);   // handed out for change: nothing can be trusted
    EXPECT_FALSE(plg->area_valida);
    EXPECT_FALSE(plg->limites_validos);

    Plg2D_Vacia(plg);
    EXPECT_EQ(Plg2D_GetNumPuntos(plg), 0u);
    EXPECT_TRUE(plg->limites_validos);
    EXPECT_FALSE(rec_Inicializado(Plg2D_GetLimites(plg)));
}

TEST_F(Poligonos, EscalaNegativaYGiroConservanOrdenYOrientacion)
{
    Plg2D *plg = poligono({{1, 1}, {3, 1}, {3, 2}});
    Plg2D_Escala(plg, -1.);
    EXPECT_EQ(vertices(plg), (Puntos{{-1, -1}, {-3, -1}, {-3, -2}}));
    EXPECT_EQ(Plg2D_EsHuecoOPilar(plg), Plg2D_PILAR);
    EXPECT_EQ(Plg2D_GetArea(plg), 1.);

    Plg2D_Gira(plg, -1., -1., 1.5707963267948966);
    const Puntos p = vertices(plg);
    EXPECT_NEAR(p[1].first, -1., 1e-12);
    EXPECT_NEAR(p[1].second, -3., 1e-12);
    EXPECT_EQ(Plg2D_EsHuecoOPilar(plg), Plg2D_PILAR);

    Plg2D_Gira(plg, 5., 5., 0.00001);   // too small a turn: nothing moves
    EXPECT_EQ(vertices(plg), p);
}

TEST_F(Poligonos, CopiaIndependienteYCentro)
{
    Plg2D *plg = poligono({{0, 0}, {6, 0}, {6, 2}, {0, 2}, {0, 1}});
    Plg2D_GetArea(plg);
    Plg2D *copia = guarda(Plg2D_Copia(plg));
    EXPECT_TRUE(copia->area_valida);
    EXPECT_EQ(copia->area, 12.);
    EXPECT_NE(copia->limites, plg->limites);
    Plg2D_Traslada(plg, 1., 1.);
    EXPECT_EQ(vertices(copia)[1], std::make_pair(6., 0.));
    EXPECT_EQ(Plg2D_GetLimites(copia)->xmin, 0.);

    double xc, yc;
    Plg2D_Centro(copia, &xc, &yc);   // the mean of the vertices, not the centroid
    EXPECT_DOUBLE_EQ(xc, 12. / 5.);
    EXPECT_DOUBLE_EQ(yc, 5. / 5.);
}

TEST_F(Poligonos, SituacionDePuntos)
{
    Plg2D *u = poligono(U);
    const struct {
        double x, y;
        int situacion;
        BOOL interior_con_borde, interior_sin_borde;
    } casos[] = {
        {1, 1, LC_PUNTO_DENTRO, CIERTO, CIERTO},
        {5, 5, PUNTO_EXTERIOR, FALSO, FALSO},         // in the notch, inside the limits
        {11, 5, PUNTO_EXTERIOR, FALSO, FALSO},        // beyond the limits
        {5, 3, LC_PUNTO_FRONTERA, CIERTO, FALSO},     // on the notch's floor
        {10, 10, LC_PUNTO_FRONTERA, CIERTO, FALSO},   // a vertex
    };
    for (const auto &c : casos) {
        EXPECT_EQ(Plg2D_SituacionPunto(u, c.x, c.y), c.situacion) << c.x << "," << c.y;
        EXPECT_EQ(Plg2D_PuntoInterior(u, c.x, c.y, CIERTO), c.interior_con_borde);
        EXPECT_EQ(Plg2D_PuntoInterior(u, c.x, c.y, FALSO), c.interior_sin_borde);
    }
    EXPECT_TRUE(Plg2D_EsVertice(u, 7.00004, 3.));
    EXPECT_FALSE(Plg2D_EsVertice(u, 7.0001, 3.));
}

TEST_F(Poligonos, ComparaPuntosConTolerancia)
{
    const struct {
        double x1, y1, x2, y2;
        int r;
    } casos[] = {
        {0, 5, 1, 0, -1},   {1, 0, 0, 5, 1},          {1, 1, 1, 2, -1}, {1, 2, 1, 1, 1},
        {1, 1, 1.00004, 0.99996, 0}, {1, 1, 1.00004, 2, -1},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Plg2D_ComparaPuntos(c.x1, c.y1, c.x2, c.y2), c.r);
}

TEST_F(Poligonos, SegmentoContraElBorde)
{
    Plg2D *cuadrado = poligono(CUADRADO);
    const struct {
        double x1, y1, x2, y2;
        BOOL corta;
        uint32_t cortes;
        const char *caso;
    } casos[] = {
        {-1, 2, 5, 2, CIERTO, 2, "across"},
        {1, 1, 3, 3, FALSO, 0, "wholly inside"},
        {5, 5, 6, 7, FALSO, 0, "far away"},
        {6, 0, 4, 4, CIERTO, 1, "end on a vertex"},
        {-2, 2, 2, -2, CIERTO, 1, "through a vertex"},
        {-1, 1, 1, 3, CIERTO, 1, "across the closing edge only"},
        {-1, 1, 0, 2, CIERTO, 1, "end resting inside an edge"},
        {-1, 4, 6, 4, CIERTO, 2, "along an edge"},
        {1, 0, 3, 0, CIERTO, 2, "within an edge"},
        {1, -1, 3, -1, FALSO, 0, "beside an edge"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(Plg2D_SegmentoCorta(cuadrado, c.x1, c.y1, c.x2, c.y2), c.corta) << c.caso;
        EXPECT_EQ(Plg2D_CortesSegmento(cuadrado, c.x1, c.y1, c.x2, c.y2, NULL), c.cortes) << c.caso;
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Poligonos, CortesOrdenadosSinRepetir)
{
    Plg2D *u = poligono(U);
    array_t *cortes = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(cortes, -9., -9.);   // what the caller had stays first
    // Right to left across both arms, through the vertices (3, 3) and (7, 3).
    EXPECT_EQ(Plg2D_CortesSegmento(u, 12., 3., -2., 3., cortes), 4u);
    Puntos p(arr_GetNumElementos(cortes));
    for (uint32_t i = 0; i < p.size(); i++)
        arr_GetPunto2D(cortes, i, &p[i].first, &p[i].second);
    EXPECT_EQ(p, (Puntos{{-9, -9}, {0, 3}, {3, 3}, {7, 3}, {10, 3}}));
    arr_Destruir(cortes);

    array_t *conx = arr_Crear(0, elem_PUNTO2DX, 0);   // points with data take them too
    EXPECT_EQ(Plg2D_CortesSegmento(u, 5., -1., 5., 11., conx), 2u);
    EXPECT_EQ(arr_GetNumElementos(conx), 2u);
    arr_DestruirPunto2DX(conx, NULL);
}

TEST_F(Poligonos, SeCortan)
{
    Plg2D *a = poligono(CUADRADO);
    const struct {
        Puntos b;
        BOOL cortan;
        const char *caso;
    } casos[] = {
        {{{2, 2}, {6, 2}, {6, 6}, {2, 6}}, CIERTO, "overlapping corners"},
        {{{5, 5}, {6, 5}, {6, 6}}, FALSO, "apart"},
        {{{4, 4}, {6, 4}, {6, 6}}, CIERTO, "touching at a vertex"},
        {{{1, 1}, {2, 1}, {2, 2}}, CIERTO, "inside"},
        {{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}, CIERTO, "around"},
        {{{-1, 1}, {5, 1}, {5, 2}, {-1, 2}}, CIERTO, "a bar across, no vertex inside"},
    };
    for (const auto &c : casos) {
        Plg2D *b = poligono(c.b);
        EXPECT_EQ(Plg2D_SeCortan(a, b), c.cortan) << c.caso;
        EXPECT_EQ(Plg2D_SeCortan(b, a), c.cortan) << c.caso;
    }
}

TEST_F(Poligonos, DibujaTodasLasAristasConLaDeCierreAlFinal)
{
    Plg2D *plg = poligono({{0, 0}, {2, 0}, {1, 1}});
    std::vector<Tramo> t;
    Plg2D_Dibuja(&t, plg, recoge_tramo);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].x2, 2.);
    EXPECT_EQ(t[1].x1, 2.);
    EXPECT_EQ(t[2].x1, 1.);   // last vertex back to the first
    EXPECT_EQ(t[2].x2, 0.);
}

constexpr auto &longitud = prueba_longitud;

TEST_F(Poligonos, RayadoDeUnCuadrado)
{
    Plg2D *plg = poligono(CUADRADO);
    std::vector<Tramo> t;
    Plg2D_Rayado(&t, plg, 1., recoge_tramo);
    // Lines y = x + c for c = 3 .. -3; the corner lines c = 4 and c = -4 only
    // touch a vertex and draw nothing.
    ASSERT_EQ(t.size(), 7u);
    EXPECT_NEAR(longitud(t), 16. * std::sqrt(2.), 1e-9);
    for (const auto &s : t)
        EXPECT_NEAR((s.y2 - s.y1) - (s.x2 - s.x1), 0., 1e-12);   // at 45 degrees

    t.clear();
    Plg2D_Rayado(&t, plg, 4., recoge_tramo);   // the spacing of the larger side
    EXPECT_TRUE(t.empty());
    Plg2D *dos = poligono({{0, 0}, {1, 0}});
    Plg2D_Rayado(&t, dos, 0.1, recoge_tramo);
    EXPECT_TRUE(t.empty());
}

// Hatch lines that pass through vertices: where they leave the material at a
// vertex (into the notch) nothing may be drawn until they come back, and a
// line that only grazes a vertex goes on as it was.
TEST_F(Poligonos, RayadoPorLosVerticesNoSaleDelPoligono)
{
    Plg2D *u = poligono(U);
    std::vector<Tramo> t;
    Plg2D_Rayado(&t, u, 1., recoge_tramo);
    ASSERT_FALSE(t.empty());
    for (const auto &s : t) {
        const double xm = (s.x1 + s.x2) / 2., ym = (s.y1 + s.y2) / 2.;
        EXPECT_TRUE(Plg2D_PuntoInterior(u, xm, ym, CIERTO))
            << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
    }
    // The diagonal y = x enters at (0, 0), leaves at (3, 3), comes back at
    // (7, 7) and leaves at (10, 10): two pieces of length 3*sqrt(2) each.
    double en_diagonal = 0.;
    for (const auto &s : t)
        if (std::fabs(s.y1 - s.x1) < 1e-9 && std::fabs(s.y2 - s.x2) < 1e-9)
            en_diagonal += std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    EXPECT_NEAR(en_diagonal, 6. * std::sqrt(2.), 1e-9);

    // All the material is hatched: with spacing 1 the hatched length is the
    // area times sqrt(2).
    EXPECT_NEAR(longitud(t), 72. * std::sqrt(2.), 1e-9);
}

TEST_F(Poligonos, RayadoConSeparacionNulaSeInforma)
{
    Plg2D *plg = poligono(CUADRADO);
    std::vector<Tramo> t;
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    Plg2D_Rayado(&t, plg, 0., recoge_tramo);   // would never end
    EXPECT_TRUE(t.empty());
    EXPECT_TRUE(informado("separacion > 0."));
}

}  // namespace
