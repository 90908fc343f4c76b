// Tests of the load symbols, read back from a plot file: a surface load of
// three corners (three edges, three leaders, the value), a corner inside the
// label box (no leader), the leader's ends by hand, a vertical line load
// whose value reads bottom to top, a point load beside its mark, the values
// in both unit systems (system 2 x 9.81) and the loads refused.
#include "dibcarga.h"

#include "capadxf.h"
#include "listas.h"
#include "punto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../../../output/tests/prueba_salidas.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "vplan.h"
#include "vplan_atributos.h"

namespace {

class SimbolosDeCargas : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        escribe_fuentes_simples(unidad);
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/OBRA"));
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
    }
    void TearDown() override
    {
        Internacional.sistema_unidades = sistema_;
        PruebaCajas::TearDown();
    }
    template <class F> prueba_fpl_t dibuja(F &&f)
    {
        vplan_salida_t *s = vplan_crea_salida_fpl(RUTA);
        f(s);
        vplan_cierra_salida(s);
        return prueba_lee_fpl(RUTA);
    }
    static constexpr const char *RUTA = "/usr/VELK/PLANOS/OBRA/CARGAS.FPL";
    int32_t sistema_ = 1;
};

// Plot files keep positions to 1e-5.
bool hay_linea(const prueba_fpl_t &f, double x1, double y1, double x2, double y2)
{
    for (const auto &l : f.lineas)
        if ((std::fabs(l[0] - x1) < 2e-5 && std::fabs(l[1] - y1) < 2e-5 && std::fabs(l[2] - x2) < 2e-5 &&
             std::fabs(l[3] - y2) < 2e-5) ||
            (std::fabs(l[0] - x2) < 2e-5 && std::fabs(l[1] - y2) < 2e-5 && std::fabs(l[2] - x1) < 2e-5 &&
             std::fabs(l[3] - y1) < 2e-5))
            return true;
    return false;
}

// Corners (0, 0), (100, 0), (0, 100) m at 1:100 are (0, 0), (1, 0), (0, 1);
// the label at (30, 30) is (0.3, 0.3).  Three edges and
// three leaders; the leader to (1, 0) leaves the box through its right
// side and stops 5 % short of the corner.
TEST_F(SimbolosDeCargas, SuperficialConTresEsquinas)
{
    const dibcarga_punto_t p[3] = {{0, 0}, {100, 0}, {0, 100}};
    const prueba_fpl_t f = dibuja([&](vplan_salida_t *s) {
        dibcarga_carga_superficial(s, 0.5, 100, p, 3, 30, 30, 0.02, 3, 4, 2);
    });
    ASSERT_TRUE(f.completo);
    ASSERT_EQ(f.textos.size(), 1u);
    EXPECT_EQ(f.textos[0].texto, "0.50");
    EXPECT_EQ(f.lineas.size(), 6u);
    EXPECT_TRUE(hay_linea(f, 0, 0, 1, 0));
    EXPECT_TRUE(hay_linea(f, 1, 0, 0, 1));
    EXPECT_TRUE(hay_linea(f, 0, 1, 0, 0));
    // the leader to (1, 0): from the centre (0.3, 0.3) along (0.7, -0.3)/L.
    // The label "0.50" is 4 characters of half the height, 0.04 wide, so the
    // box is 0.02 x 0.01 in half-sizes; 0.02 / c x |s| = 0.0086 <= 0.01: it
    // leaves through the right side at d = 0.02 / c, and ends at 0.95 L
    const double L = std::hypot(0.7, 0.3), c = 0.7 / L, sn = -0.3 / L, d = 0.02 / c;
    EXPECT_TRUE(hay_linea(f, 0.3 + d * c, 0.3 + d * sn, 0.3 + 0.95 * L * c, 0.3 + 0.95 * L * sn));
    // system 2: the value x 9.81
    Internacional.sistema_unidades = 2;
    const prueba_fpl_t g = dibuja([&](vplan_salida_t *s) {
        dibcarga_carga_superficial(s, 0.5, 100, p, 3, 30, 30, 0.02, 3, 4, 2);
    });
    ASSERT_EQ(g.textos.size(), 1u);
    EXPECT_EQ(g.textos[0].texto, "4.91");   // 4.905
}

// A corner inside the label box gets its edges but no leader.
TEST_F(SimbolosDeCargas, EsquinaDentroDeLaEtiqueta)
{
    const dibcarga_punto_t p[3] = {{30, 30}, {100, 0}, {0, 100}};
    const prueba_fpl_t f = dibuja([&](vplan_salida_t *s) {
        dibcarga_carga_superficial(s, 1.25, 100, p, 3, 30, 30, 0.02, 3, 4, 2);
    });
    EXPECT_EQ(f.lineas.size(), 5u);
    EXPECT_EQ(f.textos[0].texto, "1.25");
}

// A vertical line load drawn top to bottom writes its value at the middle
// reading bottom to top (direction (0, 1)); a point load writes its value
// at (x + d, y - d) beside its mark.
TEST_F(SimbolosDeCargas, LinealVerticalYPuntual)
{
    const prueba_fpl_t f = dibuja([&](vplan_salida_t *s) {
        dibcarga_carga_lineal(s, 2.5, 50, 100, 200, 100, 100, 0.02, 3, 2);
        dibcarga_carga_puntual(s, 10, 50, 50, 50, 0.02, 3, 0.01);
    });
    ASSERT_EQ(f.textos.size(), 2u);
    EXPECT_EQ(f.textos[0].texto, "2.50");
    EXPECT_NEAR(f.textos[0].x, 2.0, 1e-9);
    EXPECT_NEAR(f.textos[0].y, 3.0, 1e-9);
    EXPECT_NEAR(f.textos[0].coseno, 0.0, 1e-9);
    EXPECT_NEAR(f.textos[0].seno, 1.0, 1e-9);
    EXPECT_TRUE(hay_linea(f, 2, 4, 2, 2));
    EXPECT_EQ(f.textos[1].texto, "10.00");
    EXPECT_NEAR(f.textos[1].x, 1.01, 1e-9);
    EXPECT_NEAR(f.textos[1].y, 0.99, 1e-9);
}

// Loads that cannot be drawn: said once each, nothing drawn.
TEST_F(SimbolosDeCargas, CargasRechazadas)
{
    const dibcarga_punto_t p[2] = {{0, 0}, {1, 0}};
    std::vector<std::string> cajas;
    const prueba_fpl_t f = dibuja([&](vplan_salida_t *s) {
        cajas = prueba_informes([&] {
            dibcarga_carga_superficial(s, 1, 100, p, 2, 0, 0, 0.02, 3, 4, 2);
            dibcarga_carga_superficial(s, 1, 100, nullptr, 3, 0, 0, 0.02, 3, 4, 2);
            dibcarga_carga_lineal(s, 1, 0, 0, 0, 1, 1, 0.02, 3, 2);
            dibcarga_carga_lineal(s, 1, 50, 5, 5, 5, 5, 0.02, 3, 2);
            dibcarga_carga_puntual(s, NAN, 50, 0, 0, 0.02, 3, 0.01);
        });
    });
    EXPECT_EQ(cajas.size(), 5u);
    EXPECT_TRUE(f.lineas.empty());
    EXPECT_TRUE(f.textos.empty());
}

// The floor drawings' slots: the caller has made the load's layer current
// (91, 92) and hands its number where the drawers take a colour.  Every
// colour change takes the layer's colour (254), never colour 91 or 92; the
// surface's outline comes as a list of points; a line without an end point
// is refused.
TEST_F(SimbolosDeCargas, RanurasDeLaPlantaEnElColorDeLaCapa)
{
    punto_t a = {0, 0}, b = {100, 0}, c = {0, 100};
    lista_t *contorno = l_crear();
    l_insertar_cola(&a, contorno);
    l_insertar_cola(&b, contorno);
    l_insertar_cola(&c, contorno);
    std::vector<std::string> cajas;
    const prueba_fpl_t f = dibuja([&](vplan_salida_t *s) {
        vplan_define_capa(s, 91, "CARGAS LINEALES", 1, 5, 0, 0);
        vplan_define_capa(s, 92, "CARGAS SUPERFICIALES", 1, 6, 0, 0);
        vplan_pon_capa(s, 91);
        dibcarga_sp_lineal(s, 2.5, 50, &a, &b, 0.02, 91, 2);
        cajas = prueba_informes([&] { dibcarga_sp_lineal(s, 2.5, 50, &a, nullptr, 0.02, 91, 2); });
        vplan_pon_capa(s, 92);
        dibcarga_sp_superficial(s, 0.5, 100, contorno, 30, 30, 0.02, 92, 2);
        dibcarga_sp_puntual(s, 10, 50, 50, 50, 0.02, 90, 0.01);
    });
    l_destruir(contorno);
    EXPECT_EQ(cajas.size(), 1u);
    ASSERT_TRUE(f.completo);
    // the line (0, 0)-(2, 0) at 1:50 on layer 91; the surface's three edges
    // and three leaders on layer 92
    EXPECT_TRUE(hay_linea(f, 0, 0, 2, 0));
    EXPECT_EQ(f.lineas_de(91), 1);
    EXPECT_EQ(f.lineas_de(92), 6 + 2);   // and the point load's centre mark, two strokes
    EXPECT_TRUE(hay_linea(f, 1, 0, 0, 1));
    ASSERT_EQ(f.textos.size(), 3u);
    EXPECT_EQ(f.textos[0].texto, "2.50");
    EXPECT_EQ(f.textos[1].texto, "0.50");
    EXPECT_EQ(f.textos[2].texto, "10.00");
    int colores = 0;
    for (const auto &r : f.atributos) {
        if (r[3] == 255) continue;
        colores++;
        EXPECT_EQ(r[3], VPLAN_PORCAPA);
    }
    EXPECT_GT(colores, 0);
}

}   // namespace
