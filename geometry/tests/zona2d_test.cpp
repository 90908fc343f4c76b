// Tests of the zones: numbered slots that keep their numbers when a polygon
// is removed, the cached limits, and drawing a segment or an outline only
// outside or only inside the zone, with pieces that run along the edges of
// the zone's polygons (a shared edge between two polygons is inside, an
// outer edge outside).
#include "zona2d.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plat_caja.h"
#include "prueba_geometria.h"
#include "prueba_informes.h"
#include "rectng.h"
#include "veassert.h"

namespace {

typedef std::vector<std::pair<double, double>> Puntos;

struct Tramo {
    double x1, y1, x2, y2;
    bool operator==(const Tramo &o) const
    {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2;
    }
};

std::ostream &operator<<(std::ostream &os, const Tramo &t)
{
    return os << "(" << t.x1 << "," << t.y1 << ")-(" << t.x2 << "," << t.y2 << ")";
}

constexpr auto &recoge_tramo = prueba_recoge_tramo;

Plg2D *poligono(const Puntos &p)
{
    Plg2D *plg = Plg2D_Crea();
    for (const auto &q : p)
        Plg2D_AnyadePunto(plg, q.first, q.second);
    return plg;
}

Plg2D *rectangulo(double x1, double y1, double x2, double y2)
{
    return poligono({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

class Zonas : public ::testing::Test {
protected:
    void SetUp() override { plat_caja_reinicia(); }
    void TearDown() override
    {
        plat_caja_reinicia();
        error_desmarca_en_curso();
    }
    bool informado(const std::string &expresion) const { return prueba_registrado(unidad, expresion); }
    std::vector<Tramo> dibuja(Zona2D *zona, double x1, double y1, double x2, double y2, BOOL fuera)
    {
        std::vector<Tramo> t;
        Zona2D_DibujaSegmento(zona, x1, y1, x2, y2, fuera, &t, recoge_tramo);
        return t;
    }
    UnidadPrueba unidad;
};

TEST_F(Zonas, HuecosNumeradosQueSeReutilizan)
{
    Zona2D *zona = Zona2D_Crea(3);
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 0u);
    Plg2D *a = rectangulo(0, 0, 1, 1);
    Plg2D *b = rectangulo(2, 0, 3, 1);
    EXPECT_EQ(Zona2D_AnyadePoligono(zona, a), 0u);
    EXPECT_EQ(Zona2D_AnyadePoligono(zona, b), 1u);
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 2u);

    Zona2D_BorraPoligono(zona, 0);
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 1u);
    EXPECT_EQ(Zona2D_GetPoligono(zona, 1), b);   // the others keep their slot
    Plg2D *c = rectangulo(4, 0, 5, 1);
    EXPECT_EQ(Zona2D_AnyadePoligono(zona, c), 0u);
    EXPECT_EQ(Zona2D_AnyadePoligono(zona, rectangulo(6, 0, 7, 1)), 2u);
    EXPECT_EQ(Zona2D_AnyadePoligono(zona, rectangulo(8, 0, 9, 1)), 3u);   // all full: appended
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 4u);
    Zona2D_Libera(zona);   // frees the four polygons (the sanitizer sees any left)
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Zonas, HuecoVacioYZonaVaciaSeInforman)
{
    Zona2D *zona = Zona2D_Crea(1);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(Zona2D_GetPoligono(zona, 0), nullptr);
    EXPECT_TRUE(informado("(auxplg) != NULL"));

    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    Zona2D_BorraPoligono(zona, 0);
    EXPECT_TRUE(informado("zona->num_plgs > 0"));
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 0u);

    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(Zona2D_GetPoligono(zona, 7), nullptr);   // beyond the slots
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(Zona2D_AnyadePoligono(zona, NULL), 0u);
    EXPECT_TRUE(informado("(polig) != NULL"));
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 0u);
    Zona2D_Libera(zona);
}

TEST_F(Zonas, LimitesDeLaZona)
{
    Zona2D *zona = Zona2D_Crea(0);
    EXPECT_FALSE(rec_Inicializado(Zona2D_GetLimites(zona)));
    Zona2D_AnyadePoligono(zona, rectangulo(0, 0, 1, 1));
    Zona2D_AnyadePoligono(zona, rectangulo(5, -2, 6, 3));
    const struct limites_t *lim = Zona2D_GetLimites(zona);
    EXPECT_EQ(lim->xmin, 0.);
    EXPECT_EQ(lim->ymin, -2.);
    EXPECT_EQ(lim->xmax, 6.);
    EXPECT_EQ(lim->ymax, 3.);
    EXPECT_TRUE(zona->limites_validos);

    Plg2D_Traslada(Zona2D_ModificaPoligono(zona, 0), -3., 0.);
    EXPECT_FALSE(zona->limites_validos);
    EXPECT_EQ(Zona2D_GetLimites(zona)->xmin, -3.);

    Zona2D_BorraPoligono(zona, 1);
    EXPECT_FALSE(zona->limites_validos);
    lim = Zona2D_GetLimites(zona);
    EXPECT_EQ(lim->xmax, -2.);
    EXPECT_EQ(lim->ymin, 0.);
    Zona2D_Libera(zona);
}

TEST_F(Zonas, ZonaVaciaPasaElSegmentoEntero)
{
    Zona2D *zona = Zona2D_Crea(2);
    for (BOOL fuera : {CIERTO, FALSO})
        EXPECT_EQ(dibuja(zona, 5, 5, -1, 2, fuera), (std::vector<Tramo>{{5, 5, -1, 2}}));
    Zona2D_Libera(zona);
}

TEST_F(Zonas, TramosFueraYDentro)
{
    Zona2D *zona = Zona2D_Crea(0);
    Zona2D_AnyadePoligono(zona, rectangulo(0, 0, 2, 2));
    Zona2D_AnyadePoligono(zona, rectangulo(4, 0, 6, 2));
    // Right to left across both: the pieces come out left to right.
    EXPECT_EQ(dibuja(zona, 8, 1, -1, 1, CIERTO),
              (std::vector<Tramo>{{-1, 1, 0, 1}, {2, 1, 4, 1}, {6, 1, 8, 1}}));
    EXPECT_EQ(dibuja(zona, 8, 1, -1, 1, FALSO),
              (std::vector<Tramo>{{0, 1, 2, 1}, {4, 1, 6, 1}}));
    // Starting inside the first, ending in the gap.
    EXPECT_EQ(dibuja(zona, 1, 1, 3, 1, CIERTO), (std::vector<Tramo>{{2, 1, 3, 1}}));
    EXPECT_EQ(dibuja(zona, 1, 1, 3, 1, FALSO), (std::vector<Tramo>{{1, 1, 2, 1}}));
    // Wholly outside, though within the zone's limits.
    EXPECT_EQ(dibuja(zona, 3, 0.5, 3, 1.5, CIERTO), (std::vector<Tramo>{{3, 0.5, 3, 1.5}}));
    EXPECT_TRUE(dibuja(zona, 3, 0.5, 3, 1.5, FALSO).empty());
    Zona2D_Libera(zona);
}

// Two squares side by side and a third one apart: a piece along the edge
// the first two share lies inside the zone, a piece along an outer edge
// outside.
TEST_F(Zonas, TramosSobreAristas)
{
    Zona2D *zona = Zona2D_Crea(0);
    Zona2D_AnyadePoligono(zona, rectangulo(0, 0, 1, 1));
    Zona2D_AnyadePoligono(zona, rectangulo(1, 0, 2, 1));
    Zona2D_AnyadePoligono(zona, rectangulo(5, 5, 6, 6));
    const struct {
        double x1, y1, x2, y2;
        bool dentro;
        const char *caso;
    } casos[] = {
        {1, 0, 1, 1, true, "the shared edge"},
        {1, 1, 1, 0, true, "the shared edge, the other way"},
        {0, 0, 0, 1, false, "the outer left edge"},
        {0.5, 1, 1.5, 1, false, "along the top, over the joint"},
        {5, 5, 6, 5, false, "the edge of the lone square"},
    };
    for (const auto &c : casos) {
        const std::vector<Tramo> fuera = dibuja(zona, c.x1, c.y1, c.x2, c.y2, CIERTO);
        const std::vector<Tramo> dentro = dibuja(zona, c.x1, c.y1, c.x2, c.y2, FALSO);
        EXPECT_EQ(fuera.empty(), c.dentro) << c.caso;
        EXPECT_EQ(dentro.empty(), !c.dentro) << c.caso;
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    Zona2D_Libera(zona);
}

TEST_F(Zonas, DibujaUnContornoFueraDeLaZona)
{
    Zona2D *zona = Zona2D_Crea(0);
    Zona2D_AnyadePoligono(zona, rectangulo(1, -1, 3, 1));   // covers the middle of the bottom edge
    Plg2D *marco = rectangulo(0, 0, 4, 2);
    Plg2D_GetArea(marco);
    std::vector<Tramo> t;
    Zona2D_DibujaPoligono(zona, marco, CIERTO, &t, recoge_tramo);
    EXPECT_EQ(t, (std::vector<Tramo>{{0, 0, 1, 0}, {3, 0, 4, 0}, {4, 0, 4, 2}, {0, 2, 4, 2},
                                     {0, 0, 0, 2}}));
    EXPECT_FALSE(marco->area_valida);   // its vertices were handed out
    EXPECT_FALSE(marco->limites_validos);

    t.clear();
    Zona2D_DibujaPoligono(zona, marco, FALSO, &t, recoge_tramo);
    EXPECT_EQ(t, (std::vector<Tramo>{{1, 0, 3, 0}}));
    Plg2D_Libera(marco);
    Zona2D_Libera(zona);
}

}  // namespace
