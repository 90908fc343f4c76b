// Tests of the dimension lines and their groups: the boxes a line leaves in
// its zone for each kind of line, slots reused, limits after moves, the
// overlap tests, the extension lines that stop at the texts of the zone,
// and the null arguments.
#include "lincota.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "prueba_dispositivo.h"
#include "prueba_informes.h"
#include "prueba_salidas.h"
#include "rectng.h"
#include "vfont.h"

namespace {

const double ALTO = 0.2, ANCHO = 0.16, SEP = 0.1, RADIO = 0.05;

array_t *marcas(const std::vector<double> &v)
{
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    for (double x : v) arr_AnyadirDouble(a, x);
    return a;
}

// The centre of a zone polygon's limits.
void centro(Zona2D *z, uint32_t i, double *x, double *y)
{
    const limites_t *l = Plg2D_GetLimites(Zona2D_GetPoligono(z, i));
    *x = (l->xmin + l->xmax) / 2, *y = (l->ymin + l->ymax) / 2;
}

class LineasCota : public PruebaSalidas {
protected:
    Zona2D *zona = nullptr;
    grupo_lineas_cota_t *g = nullptr;
    opcCapa_t lineas = {}, textos = {};
    void SetUp() override
    {
        PruebaSalidas::SetUp();
        zona = Zona2D_Crea(0);
        g = lcota_CreaGrupo(zona, SEP, RADIO, 1, 0, ALTO, ANCHO, 1, &lineas, &textos);
        ASSERT_NE(g, nullptr);
    }
    void TearDown() override
    {
        if (g != nullptr) lcota_LiberaGrupo(g);
        if (zona != nullptr) {
            EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 0u);   // the group took its polygons out
            Zona2D_Libera(zona);
        }
        PruebaSalidas::TearDown();
    }
    uint32_t anyade(BOOL lado, int32_t orienta, double pos, const std::vector<double> &v, double ext,
                    grupo_lineas_cota_t *grupo = nullptr)
    {
        array_t *a = marcas(v);
        const uint32_t i = lcota_AnyadeLinea(grupo != nullptr ? grupo : g, lado, orienta, pos, a, ext);
        arr_Destruir(a);
        return i;
    }
};

// One table over the kinds of line: which intervals keep a text box, on
// which side of the line the boxes lie, and how far the limits reach.
TEST_F(LineasCota, EachKindOfLineLeavesItsBoxesInTheZone)
{
    struct caso {
        const char *nombre;
        int32_t orienta;
        BOOL lado;
        std::vector<double> v;
        double ext;
        std::vector<bool> con_caja;   // per interval
        int lado_texto;               // +1 above/left of the line, -1 below/right
        double fin_ext;               // where the limits end across, for extension lines (else 0)
    };
    const double pos = 3.0;
    const caso casos[] = {
        {"horizontal above", LCOTA_HORIZONTAL, CIERTO, {0, 2, 5}, 0.0, {true, true}, +1, 0},
        {"horizontal below", LCOTA_HORIZONTAL, FALSO, {0, 5}, 0.0, {true}, -1, 0},
        {"vertical listed from the top", LCOTA_VERTICAL, FALSO, {5, 2, 0}, 0.0, {true, true}, -1, 0},
        {"vertical, texts on the left", LCOTA_VERTICAL, CIERTO, {0, 2, 5}, 0.0, {true, true}, +1, 0},
        {"extension lines down from a line with texts above", LCOTA_HORIZONTAL, CIERTO, {0, 5}, 1.5, {true}, +1,
         pos - 1.5},
        {"a negative length reverses them", LCOTA_HORIZONTAL, CIERTO, {0, 5}, -1.5, {true}, +1, pos + 1.5},
        {"extension lines of a vertical line", LCOTA_VERTICAL, FALSO, {0, 5}, 2.0, {true}, -1, pos + 2.0},
        {"marks closer than the smallest unit", LCOTA_HORIZONTAL, CIERTO, {0, 0.001, 3, 3.002, 5}, 0.0,
         {false, true, false, true}, +1, 0},
        {"two marks that are one", LCOTA_HORIZONTAL, CIERTO, {1, 1.001}, 0.0, {false}, 0, 0},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const uint32_t i = anyade(c.lado, c.orienta, pos, c.v, c.ext);
        const linea_cota_t *l = lcota_GetLinea(g, i);
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->poligonos.size(), c.v.size() - 1);
        uint32_t cajas = 0;
        for (size_t k = 0; k < c.con_caja.size(); k++) {
            EXPECT_EQ(l->poligonos[k] != LCOTA_SIN_CAJA, c.con_caja[k]) << "interval " << k;
            if (l->poligonos[k] == LCOTA_SIN_CAJA) continue;
            cajas++;
            double x, y;
            centro(zona, l->poligonos[k], &x, &y);
            // The box of interval k lies between its own two marks.
            const double a = std::min(c.v[k], c.v[k + 1]), b = std::max(c.v[k], c.v[k + 1]);
            const double along = c.orienta == LCOTA_HORIZONTAL ? x : y;
            const double across = c.orienta == LCOTA_HORIZONTAL ? y - pos : pos - x;   // + above / left
            EXPECT_GT(along, a - 1e-9);
            EXPECT_LT(along, b + 1e-9);
            EXPECT_EQ(across > 0 ? 1 : -1, c.lado_texto);
        }
        EXPECT_EQ(Zona2D_GetNumPoligonos(zona), cajas + 1);   // and the line's box
        // The limits hold the line's box, the texts and the extension lines.
        const limites_t *lim = lcota_GetLimitesLinea(g, i);
        const BOOL h = c.orienta == LCOTA_HORIZONTAL;
        const double lo = h ? lim->ymin : lim->xmin, hi = h ? lim->ymax : lim->xmax;
        const double a0 = h ? lim->xmin : lim->ymin, a1 = h ? lim->xmax : lim->ymax;
        EXPECT_NEAR(a0, *std::min_element(c.v.begin(), c.v.end()) - RADIO, 1e-9);
        EXPECT_NEAR(a1, *std::max_element(c.v.begin(), c.v.end()) + RADIO, 1e-9);
        const int sube = h ? c.lado_texto : -c.lado_texto;   // texts towards greater coordinates
        if (c.fin_ext != 0 && c.fin_ext < pos) {
            EXPECT_NEAR(lo, c.fin_ext, 1e-9);
        } else if (sube < 0) {
            EXPECT_LT(lo, pos - RADIO - ALTO / 2);
        } else {
            EXPECT_NEAR(lo, pos - RADIO, 1e-9);
        }
        if (c.fin_ext > pos) {
            EXPECT_NEAR(hi, c.fin_ext, 1e-9);
        } else if (sube > 0) {
            EXPECT_GT(hi, pos + RADIO + ALTO / 2);
        } else {
            EXPECT_NEAR(hi, pos + RADIO, 1e-9);
        }
        lcota_BorraLinea(g, i);
        EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 0u);
    }
}

TEST_F(LineasCota, ARemovedLinesSlotIsTakenByTheNextAndTheLimitsShrink)
{
    EXPECT_EQ(anyade(CIERTO, LCOTA_HORIZONTAL, 0.0, {0, 2}, 0.0), 0u);
    EXPECT_EQ(anyade(CIERTO, LCOTA_HORIZONTAL, 10.0, {0, 20}, 0.0), 1u);
    EXPECT_EQ(anyade(CIERTO, LCOTA_HORIZONTAL, 5.0, {0, 3}, 0.0), 2u);
    EXPECT_NEAR(lcota_GetLimitesGrupo(g)->xmax, 20 + RADIO, 1e-9);
    lcota_BorraLinea(g, 1);
    EXPECT_EQ(g->num_lineas, 2);
    EXPECT_NEAR(lcota_GetLimitesGrupo(g)->xmax, 3 + RADIO, 1e-9);
    EXPECT_NEAR(lcota_GetLimitesGrupo(g)->ymin, -RADIO, 1e-9);
    EXPECT_EQ(anyade(CIERTO, LCOTA_VERTICAL, 1.0, {0, 2}, 0.0), 1u);
    EXPECT_EQ(anyade(CIERTO, LCOTA_VERTICAL, 1.0, {0, 2}, 0.0), 3u);
    EXPECT_EQ(lcota_GetLinea(g, 2)->pos, 5.0);   // the others kept their slots
}

TEST_F(LineasCota, MovesCarryLimitsMarksAndBoxes)
{
    lcota_DesplazaGrupo(g, 1.0, 1.0);   // no line: nothing moves
    EXPECT_FALSE(rec_Inicializado(lcota_GetLimitesGrupo(g)));
    anyade(CIERTO, LCOTA_HORIZONTAL, 0.0, {0, 4}, 0.0);
    anyade(FALSO, LCOTA_VERTICAL, 6.0, {0, 3}, 0.0);
    const limites_t antes = *lcota_GetLimitesGrupo(g);
    double x0, y0;
    centro(zona, lcota_GetLinea(g, 0)->poligonos[0], &x0, &y0);
    lcota_DesplazaGrupo(g, 2.0, -1.0);
    const limites_t *l = lcota_GetLimitesGrupo(g);
    EXPECT_NEAR(l->xmin, antes.xmin + 2, 1e-9);
    EXPECT_NEAR(l->ymax, antes.ymax - 1, 1e-9);
    EXPECT_DOUBLE_EQ(lcota_GetLinea(g, 0)->pos, -1.0);
    EXPECT_DOUBLE_EQ(lcota_GetLinea(g, 0)->cotas[1], 6.0);
    EXPECT_DOUBLE_EQ(lcota_GetLinea(g, 1)->pos, 8.0);
    EXPECT_DOUBLE_EQ(lcota_GetLinea(g, 1)->cotas[1], 2.0);
    double x1, y1;
    centro(zona, lcota_GetLinea(g, 0)->poligonos[0], &x1, &y1);
    EXPECT_NEAR(x1 - x0, 2.0, 1e-9);
    EXPECT_NEAR(y1 - y0, -1.0, 1e-9);
    // One line moved far: the group limits follow it.
    lcota_DesplazaLineaGrupo(g, 1, 10.0, 0.0);
    EXPECT_NEAR(lcota_GetLimitesGrupo(g)->xmax, 18.0 + RADIO + SEP + ALTO, 0.5);
    EXPECT_GT(lcota_GetLimitesGrupo(g)->xmax, 18.0);
}

TEST_F(LineasCota, OverlapIsOnTheTextsNotOnTheLimitsOrTheLine)
{
    anyade(CIERTO, LCOTA_HORIZONTAL, 0.0, {0, 10}, 0.0);
    double xt, yt;
    centro(zona, lcota_GetLinea(g, 0)->poligonos[0], &xt, &yt);
    struct caso {
        const char *nombre;
        double x1, y1, x2, y2;
        bool solapa;
    } casos[] = {
        {"over the text", xt - 0.05, yt - 0.05, xt + 0.05, yt + 0.05, true},
        {"over the line only, away from the text", 1.0, -0.02, 1.5, 0.02, false},
        {"far away", 50, 50, 51, 51, false},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Plg2D *p = Plg2D_Crea();
        Plg2D_AnyadePunto(p, c.x1, c.y1);
        Plg2D_AnyadePunto(p, c.x2, c.y1);
        Plg2D_AnyadePunto(p, c.x2, c.y2);
        Plg2D_AnyadePunto(p, c.x1, c.y2);
        EXPECT_EQ(lcota_GrupoSolapaPoligono(g, p) != FALSO, c.solapa);
        Plg2D_Libera(p);
    }
    // A second group on the same zone: its limits overlap ours in both cases,
    // its texts meet ours only in the first.
    grupo_lineas_cota_t *g2 = lcota_CreaGrupo(zona, SEP, RADIO, 1, 0, ALTO, ANCHO, 1, &lineas, &textos);
    anyade(CIERTO, LCOTA_HORIZONTAL, 0.05, {0, 10}, 0.0, g2);
    EXPECT_TRUE(lcota_GruposSeSolapan(g, g2));
    lcota_DesplazaGrupo(g2, 0.0, -(SEP + ALTO + 0.02));   // its text now under our line
    EXPECT_TRUE(rec_SeSolapan(lcota_GetLimitesGrupo(g), lcota_GetLimitesGrupo(g2)));
    EXPECT_FALSE(lcota_GruposSeSolapan(g, g2));
    lcota_LiberaGrupo(g2);
}

// The extension lines of a line drawn later stop at the text of a line
// already in the zone.
TEST_F(LineasCota, ExtensionLinesLeaveAGapOverTheTextsOfTheZone)
{
    anyade(CIERTO, LCOTA_HORIZONTAL, 0.0, {0, 10}, 0.0);
    double xt, yt;
    centro(zona, lcota_GetLinea(g, 0)->poligonos[0], &xt, &yt);
    // A vertical chain standing above, its marks' extension lines running
    // down through the first line's text.
    grupo_lineas_cota_t *g2 = lcota_CreaGrupo(zona, SEP, RADIO, 1, 0, ALTO, ANCHO, 1, &lineas, &textos);
    anyade(FALSO, LCOTA_HORIZONTAL, 2.0, {xt, xt + 3}, -3.0, g2);
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
    d.olvida();
    lcota_DibujaGrupo(g2, NULL, s);
    // Pieces drawn on the vertical x = xt below the second line's box.
    std::vector<std::pair<double, double>> piezas;
    for (const std::string &c : d.llamadas) {
        double x1, y1, x2, y2;
        if (sscanf(c.c_str(), "linea %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4 && fabs(x1 - xt) < 1e-9 &&
            fabs(x2 - xt) < 1e-9)
            piezas.push_back({std::min(y1, y2), std::max(y1, y2)});
    }
    // Below the second line's box: cut by the first line's box and, above
    // it, by its text.
    const limites_t *caja = Plg2D_GetLimites(Zona2D_GetPoligono(zona, lcota_GetLinea(g, 0)->poligonos[0]));
    std::sort(piezas.begin(), piezas.end());
    ASSERT_EQ(piezas.size(), 3u) << d.todas();
    EXPECT_NEAR(piezas[0].first, -1.0, 1e-9);
    EXPECT_NEAR(piezas[0].second, -RADIO, 1e-9);
    EXPECT_NEAR(piezas[1].second, caja->ymin, 1e-6);   // stops at the text
    EXPECT_NEAR(piezas[2].first, caja->ymax, 1e-6);    // and goes on above it
    EXPECT_NEAR(piezas[2].second, 2.0 - RADIO, 1e-9);
    // Culled by a window away from the group: nothing drawn.
    d.olvida();
    limites_t *lejos = rec_Crea(100, 100, 110, 110);
    lcota_DibujaGrupo(g2, lejos, s);
    EXPECT_EQ(d.llamadas.size(), 0u) << d.todas();
    rec_Libera(lejos);
    vplan_cierra_salida(s);
    lcota_LiberaGrupo(g2);
}

TEST_F(LineasCota, TheChainIsDrawnWithItsMarksAndTexts)
{
    anyade(CIERTO, LCOTA_HORIZONTAL, 1.0, {0, 2, 5}, 0.0);
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
    d.olvida();
    lcota_DibujaGrupo(g, NULL, s);
    const std::string t = d.todas();
    EXPECT_NE(t.find("texto '200' 1 1.1 11"), std::string::npos) << t;   // centred, at sep above
    EXPECT_NE(t.find("texto '300' 3.5 1.1 11"), std::string::npos) << t;
    EXPECT_NE(t.find("circulo 5 1 0.05"), std::string::npos) << t;
    EXPECT_NE(t.find("linea -0.15 1 2 1"), std::string::npos) << t;   // prolonged 3 radii before the first
    EXPECT_NE(t.find("linea 2 1 5.15 1"), std::string::npos) << t;
    vplan_cierra_salida(s);
}

TEST_F(LineasCota, NullArgumentsAreReportedAndGoNoFurther)
{
    grupo_lineas_cota_t *sin_zona = reinterpret_cast<grupo_lineas_cota_t *>(1);
    std::vector<std::string> r = prueba_informes([&] {
        sin_zona = lcota_CreaGrupo(NULL, SEP, RADIO, 1, 0, ALTO, ANCHO, 1, &lineas, &textos);
        EXPECT_FALSE(rec_Inicializado(lcota_GetLimitesGrupo(NULL)));
        EXPECT_EQ(lcota_AnyadeLinea(NULL, CIERTO, LCOTA_HORIZONTAL, 0, NULL, 0), LCOTA_SIN_LINEA);
        EXPECT_FALSE(lcota_GrupoSolapaPoligono(NULL, NULL));
        lcota_DibujaGrupo(NULL, NULL, NULL);
        lcota_DesplazaGrupo(NULL, 1, 1);
        EXPECT_EQ(lcota_CreaGrupo(zona, SEP, RADIO, 1, 0, ALTO, ANCHO, 0, &lineas, &textos), nullptr);
        array_t *una = marcas({1.0});
        EXPECT_EQ(lcota_AnyadeLinea(g, CIERTO, LCOTA_HORIZONTAL, 0, una, 0), LCOTA_SIN_LINEA);
        EXPECT_EQ(lcota_AnyadeLinea(g, CIERTO, 7, 0, una, 0), LCOTA_SIN_LINEA);
        arr_Destruir(una);
        lcota_BorraLinea(g, 4);
    });
    EXPECT_EQ(sin_zona, nullptr);
    ASSERT_GE(r.size(), 6u);
    EXPECT_THAT(r[0], Informe("(zona) != NULL"));
    EXPECT_THAT(r[1], Informe("(grupo) != NULL"));
    EXPECT_EQ(g->num_lineas, 0);
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 0u);
}

}   // namespace
