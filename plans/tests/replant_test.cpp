// Tests of the dimension chain split at the setting-out lines: a horizontal
// chain crossed by vertical lines given out of order (one on its end and one
// beyond it that do not split it), the same chain run backwards, a vertical
// chain crossed by horizontal lines, and a chain with text positions that is
// not split.  The texts are read back from the plot file in their order.
#include "replant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../../output/tests/prueba_salidas.h"
#include "polig2d.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "vplan.h"

namespace {

class CadenaReplanteo : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        escribe_fuentes_simples(unidad);
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
    }
    static Plg2D *cadena(const std::vector<std::pair<double, double>> &puntos)
    {
        Plg2D *p = Plg2D_Crea();
        for (const auto &[x, y] : puntos) Plg2D_AnyadePunto(p, x, y);
        return p;
    }
    // The chain drawn at 1:50 in whole centimetres: its texts along it
    // (sorted by x, or by y for a vertical chain) and its vertices after it.
    std::vector<std::string> dibuja(Plg2D *pol, const Plg2D *h, const Plg2D *v, bool porY = false)
    {
        vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PLANOS/CADENA.FPL");
        replant_acota_poligono(s, pol, h, v, 50, 0.0005, 0.0005, 0.003, 0.0024, 1, 0, NULL, NULL, NULL);
        vplan_cierra_salida(s);
        std::vector<prueba_texto_fpl_t> t = prueba_lee_fpl("/usr/VELK/PLANOS/CADENA.FPL").textos;
        std::sort(t.begin(), t.end(), [&](const prueba_texto_fpl_t &a, const prueba_texto_fpl_t &b) {
            return porY ? a.y < b.y : a.x < b.x;
        });
        std::vector<std::string> r;
        for (const auto &x : t) r.push_back(x.texto);
        return r;
    }
};

TEST_F(CadenaReplanteo, UnaCadenaHorizontalSeParteEnLasLineasVerticales)
{
    Plg2D *v = cadena({{7, 20}, {2, 20}, {5, 20}, {10, 20}, {12, 20}});   // 10 is the chain's end, 12 beyond it
    Plg2D *pol = cadena({{0, 0}, {10, 0}});
    EXPECT_EQ(dibuja(pol, NULL, v), (std::vector<std::string>{"200", "300", "200", "300"}));
    EXPECT_EQ(Plg2D_GetNumPuntos(pol), 5u);
    double x, y;
    const double xs[5] = {0, 2, 5, 7, 10};
    for (uint32_t i = 0; i < 5; i++) {
        Plg2D_GetPunto(pol, i, &x, &y);
        EXPECT_EQ(x, xs[i]) << i;
        EXPECT_EQ(y, 0.0);
    }
    Plg2D_Libera(pol);
    // backwards: the crossings in order from 10 to 0
    pol = cadena({{10, 0}, {0, 0}});
    EXPECT_EQ(dibuja(pol, NULL, v), (std::vector<std::string>{"200", "300", "200", "300"}));
    Plg2D_GetPunto(pol, 1, &x, &y);
    EXPECT_EQ(x, 7.0);
    Plg2D_Libera(pol);
    // the horizontal lines do not cross a horizontal chain
    pol = cadena({{0, 0}, {10, 0}});
    EXPECT_EQ(dibuja(pol, v, NULL), std::vector<std::string>{"1000"});
    Plg2D_Libera(pol);
    Plg2D_Libera(v);
}

TEST_F(CadenaReplanteo, UnaCadenaVerticalSeParteEnLasLineasHorizontales)
{
    Plg2D *h = cadena({{-5, 4.5}, {-5, 1}});
    Plg2D *pol = cadena({{0, 0}, {0, 6}, {3, 6}});   // the horizontal segment is not split by them
    EXPECT_EQ(dibuja(pol, h, NULL, true), (std::vector<std::string>{"100", "350", "150", "300"}));
    EXPECT_EQ(Plg2D_GetNumPuntos(pol), 5u);
    Plg2D_Libera(pol);
    Plg2D_Libera(h);
}

// With text positions asked for, the chain is not split (said): one position an interval as given.
TEST_F(CadenaReplanteo, LasPosicionesNoSeParten)
{
    Plg2D *v = cadena({{5, 0}});
    Plg2D *pol = cadena({{0, 0}, {10, 0}});
    replant_posiciones_t pos;
    std::vector<std::string> cajas = prueba_informes([&] {
        replant_acota_poligono(NULL, pol, NULL, v, 50, 0.0005, 0.0005, 0.003, 0.0024, 1, 0, NULL, NULL, &pos);
    });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(pos.pos.size(), 1u);
    EXPECT_TRUE(pos.pos[0].guardada);
    EXPECT_EQ(Plg2D_GetNumPuntos(pol), 2u);
    Plg2D_Libera(pol);
    Plg2D_Libera(v);
}

}   // namespace
