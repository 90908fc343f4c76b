// Tests of the value axis of the duct path graphs and of their dialog,
// the graphs read back by pixels.
#include "velopres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dialogos_conductos.h"
#include "prueba_conductos.h"
#include "zonas.h"

namespace {

TEST(VeloPres, EjeDeValores)
{
    struct {
        double maximo, minimo;
        int n;
        int decimales;
        double paso;
    } casos[] = {
        {0.05, 0.0, 5, 3, 0.011},   // 0.01 a division, rounded up at 0.001
        {12.0, 2.0, 4, 1, 2.6},
        {0.9, 0.0, 3, 2, 0.31},
        {0.005, 0.0, 2, 4, 0.0026},
    };
    for (const auto &c : casos) {
        int d = 0;
        double p = 0;
        velopres_escala(c.maximo, c.minimo, c.n, &d, &p);
        EXPECT_EQ(d, c.decimales) << c.maximo;
        EXPECT_NEAR(p, c.paso, 1e-12) << c.maximo;
    }
}

TEST(VeloPres, RegistroEnSuOrden)
{
    double r[4];
    velopres_inic_registro(r, 1, 2, 3, 4);
    EXPECT_EQ(r[0], 1);
    EXPECT_EQ(r[1], 4);
    EXPECT_EQ(r[2], 2);
    EXPECT_EQ(r[3], 3);
}

class GraficasCamino : public ArbObra {
protected:
    void SetUp() override
    {
        ArbObra::SetUp();
        acciones().clear();
        velopres_pon_observador(responde);
    }
    void TearDown() override
    {
        velopres_pon_observador(nullptr);
        ArbObra::TearDown();
    }
};

bool color_cerca(qdlog d, int16_t x, int16_t y, int16_t color)
{
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            if (pixel(d, x + dx, y + dy) == pal_Color(color)) return true;
    return false;
}

// A path of three sections (2, 0.2 and 3 m): the velocity graph flat at
// each section's velocity in colour 1, its grid in colour 4; the loss
// graph (range 0.05: three decimals) rising from perdidas_origen to
// perdidas_tramo along each section with the step to perdidas_extremo at
// its end.  Accepted gives 1, the end button 0.
TEST_F(GraficasCamino, VelocidadesYPerdidas)
{
    const std::vector<double> l = {2.0, 0.2, 3.0}, v = {3.93, 2.0, 1.0};
    const std::vector<double> po = {0.0, 0.02, 0.03}, pt = {0.01, 0.025, 0.05}, pe = {0.015, 0.028, 0.05};
    std::vector<std::string> fallos;
    velopres_ejes_t vel{}, per{};
    acciones().push_back([&](qdlog d) {
        auto es = [&](const char *que, int16_t x, int16_t y, int16_t color, bool visto) {
            if (color_cerca(d, x, y, color) != visto) fallos.push_back(que);
        };
        dlg_RedibujaItem(d, dlg_GetItem(d, 1));
        vel = *velopres_ultimos_ejes();
        auto x = [&](double m) { return (int16_t)std::lround(vel.x0 + m * vel.px_metro); };
        auto y = [&](double val) { return (int16_t)std::lround(vel.y0 - (val - vel.minimo) * vel.px_valor); };
        es("velocidad del primer tramo", x(1.0), y(3.93), 1, true);
        es("velocidad del ultimo tramo", x(3.7), y(1.0), 1, true);
        es("salto entre tramos", x(2.2), y(1.5), 1, true);
        es("sin serie encima", x(3.7), y(3.0), 1, false);
        es("rejilla", x(1.0), (int16_t)(vel.y0 - 2 * d_FONTY()), 4, true);
        dlg_RedibujaItem(d, dlg_GetItem(d, 2));
        per = *velopres_ultimos_ejes();
        auto xp = [&](double m) { return (int16_t)std::lround(per.x0 + m * per.px_metro); };
        auto yp = [&](double val) { return (int16_t)std::lround(per.y0 - (val - per.minimo) * per.px_valor); };
        es("perdida en mitad del primer tramo", xp(1.0), yp(0.005), 1, true);
        es("escalon al final del primero", xp(2.0), yp(0.0125), 1, true);
        es("perdida en mitad del ultimo tramo", xp(3.7), yp(0.04), 1, true);
        dlg_TerminaDlog(1);
    });
    EXPECT_EQ(velopres_dialogo(3, l.data(), v.data(), po.data(), pt.data(), pe.data()), 1);
    EXPECT_EQ(fallos, std::vector<std::string>{});
    EXPECT_EQ(vel.decimales, 1);   // a range of 2.93
    EXPECT_DOUBLE_EQ(vel.minimo, 1.0);
    EXPECT_EQ(per.decimales, 3);
    EXPECT_DOUBLE_EQ(per.minimo, 0.0);
    EXPECT_GE(per.divisiones * per.paso, 0.05);
    acciones().push_back([](qdlog) { dlg_TerminaDlog(0); });
    EXPECT_EQ(velopres_dialogo(3, l.data(), v.data(), po.data(), pt.data(), pe.data()), 0);
}

}  // namespace
