// Tests of the hatch patterns of filled beams: the cross lines centred
// along the strip (their counts and margins as a table), the diagonals laid
// along the longer side, and counts that stay bounded when the step has no
// component along the face.
#include "rellviga.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "escalas.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"

namespace {

std::vector<std::pair<punto_t, punto_t>> s_segmentos;
void recoge(const punto_t *p, const punto_t *q) { s_segmentos.push_back({*p, *q}); }

class Relleno : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        rlm_reinicia();
        rlm_asigna_linea(recoge);
        s_segmentos.clear();
    }
    void TearDown() override
    {
        rlm_reinicia();
        PruebaRegistro::TearDown();
    }
};

// A strip along x of length L and width 0.3: A (0, 0), B (L, 0), C (L, 0.3), D (0, 0.3).
TEST_F(Relleno, LineasTransversalesCentradas)
{
    struct {
        double largo;
        size_t lineas;
        double margen;
    } casos[] = {{1.05, 5, 0.125}, {0.90, 4, 0.15}, {0.10, 1, 0.05}, {0.0, 1, 0.0}, {0.2, 1, 0.1}};
    for (auto &k : casos) {
        s_segmentos.clear();
        punto_t a = {0, 0}, b = {k.largo, 0}, c = {k.largo, 0.3}, d = {0, 0.3};
        rlm_asigna_angulo(0.0);
        rlm_rayado_transversal(&a, &b, &c, &d);
        ASSERT_EQ(s_segmentos.size(), k.lineas) << k.largo;
        EXPECT_NEAR(s_segmentos.front().first.x, k.margen, 1e-9) << k.largo;
        EXPECT_NEAR(k.largo - s_segmentos.back().first.x, k.margen, 1e-9) << k.largo;
        for (size_t i = 0; i < s_segmentos.size(); i++) {
            EXPECT_NEAR(s_segmentos[i].first.y, 0.0, 1e-12);
            EXPECT_NEAR(s_segmentos[i].second.y, 0.3, 1e-12);   // from face to face
            EXPECT_NEAR(s_segmentos[i].first.x, s_segmentos[i].second.x, 1e-12);
            if (i > 0) {
                EXPECT_NEAR(s_segmentos[i].first.x - s_segmentos[i - 1].first.x, 0.2, 1e-9);
            }
        }
    }
}

// A face along y with the hatch direction along x: the step has no
// component along the face's larger coordinate; the count stays bounded.
TEST_F(Relleno, PasoSinComponenteNoDivide)
{
    punto_t a = {0, 0}, b = {0, 1.0}, c = {0.3, 1.0}, d = {0.3, 0};
    rlm_asigna_angulo(0.0);
    rlm_rayado_transversal(&a, &b, &c, &d);
    EXPECT_EQ(s_segmentos.size(), 1u);   // no step along the face: one line, no division by 0
    s_segmentos.clear();
    rlm_asigna_angulo(M_PI / 2);
    rlm_rayado_transversal(&a, &b, &c, &d);
    EXPECT_EQ(s_segmentos.size(), 5u);   // the strip's own direction
}

// Diagonals: every segment of the pattern beyond the plain hatch is at 45
// degrees; a short thick strip lays them along its long side A-D.
TEST_F(Relleno, DiagonalesA45Grados)
{
    for (auto [largo, ancho] : {std::pair<double, double>{2.0, 0.4}, {0.4, 2.0}}) {
        s_segmentos.clear();
        punto_t a = {0, 0}, b = {largo, 0}, c = {largo, ancho}, d = {0, ancho};
        rlm_asigna_angulo(0.0);
        rlm_rayado_cruzado(&a, &b, &c, &d);
        size_t diagonales = 0;
        for (auto &[p, q] : s_segmentos) {
            const double dx = q.x - p.x, dy = q.y - p.y;
            if (std::fabs(dx) < 1e-9 || std::fabs(dy) < 1e-9) continue;   // the plain hatch
            EXPECT_NEAR(std::fabs(dx), std::fabs(dy), 1e-9) << largo;
            diagonales++;
        }
        EXPECT_GT(diagonales, 3u) << largo;
        // the plain hatch runs along the long side
        size_t largas = 0;
        for (auto &[p, q] : s_segmentos)
            if (std::fabs(std::hypot(q.x - p.x, q.y - p.y) - std::max(largo, ancho)) < 1e-6) largas++;
        EXPECT_GT(largas, 0u) << largo;
    }
}

// The spacing on a screen 1024 pixels wide: the 2-pixel minimum at every
// zoom, and a spacing that is zero, negative, not a number or far below a
// pixel never gives a runaway hatch.
class RellenoEnPantalla : public Relleno {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        Relleno::SetUp();
        pantalla_planta_abre(&pantalla_);
    }
    void TearDown() override
    {
        pantalla_planta_cierra(&pantalla_);
        Relleno::TearDown();
    }
    static void ventana(double ancho)
    {
        punto_t o = {0, 0}, e = {ancho, ancho};
        esc_CambiaVentanaPantalla(&o, &e);
    }
};

TEST_F(RellenoEnPantalla, SeparacionNuncaMenorQueDosPixelsNiNula)
{
    struct {
        double ventana, pedida;
        BOOL minimo;
        double esperada;   // < 0: two pixels at that window
    } casos[] = {
        {10.0, 0.0, CIERTO, 0.2},         {10.0, -0.5, CIERTO, 0.5},        {10.0, NAN, CIERTO, 0.2},
        {1000.0, 0.0, CIERTO, -1.0},      {1000.0, 1e-12, CIERTO, -1.0},    {1000.0, -1e-12, CIERTO, -1.0},
        {1000.0, 0.5, CIERTO, -1.0},      {10.0, 0.0, FALSO, 0.2},          {10.0, -0.05, FALSO, 0.05},
    };
    for (auto &k : casos) {
        SCOPED_TRACE(testing::Message() << k.ventana << " " << k.pedida << " " << k.minimo);
        ventana(k.ventana);
        rlm_asigna_separacion(k.pedida, k.minimo);
        const double s = rlm_separacion();
        ASSERT_TRUE(std::isfinite(s));
        EXPECT_GT(s, 0.0);
        if (k.esperada < 0) {
            EXPECT_NEAR(s, esc_PixelsAMetros(2.0), 1e-9);
            EXPECT_GE(esc_MetrosAPixels(s), 2 - 1);   // two pixels, truncated once at most
        } else
            EXPECT_DOUBLE_EQ(s, k.esperada);
    }
}

TEST_F(RellenoEnPantalla, SeparacionDiminutaSinMinimoAcotaLasLineas)
{
    ventana(10.0);
    rlm_asigna_separacion(1e-300, FALSO);
    punto_t a = {0, 0}, b = {5, 0}, c = {5, 0.3}, d = {0, 0.3};
    rlm_asigna_angulo(0.0);
    rlm_rayado_cuadrilatero(&a, &b, &c, &d, recoge);
    EXPECT_GT(s_segmentos.size(), 0u);
    EXPECT_LE(s_segmentos.size(), 100001u);
    s_segmentos.clear();
    rlm_rayado_transversal(&a, &b, &c, &d);
    EXPECT_LE(s_segmentos.size(), 100001u);
}

}  // namespace
