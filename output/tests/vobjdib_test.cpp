// Drawing objects on the recording device: arrowheads, readable directions,
// break lines, ticks and hatching with their steps, level series, the
// concrete pattern, references wrapped into lines.
#include "vobjdib.h"

#include <gtest/gtest.h>

#include "prueba_dispositivo.h"
#include "prueba_salidas.h"
#include "convers.h"
#include "vplan_primitivas.h"

namespace {

class Objetos : public PruebaSalidas {
protected:
    DispositivoPrueba d;
    vplan_salida_t *s = nullptr;
    void SetUp() override
    {
        PruebaSalidas::SetUp();
        s = d.abre(SALIDA_PANTALLA);
        d.olvida();
    }
    void TearDown() override
    {
        vplan_cierra_salida(s);
        PruebaSalidas::TearDown();
    }
    // The recorded calls that start with `que`.
    std::vector<std::string> llamadas(const std::string &que) const
    {
        std::vector<std::string> r;
        for (const auto &l : d.llamadas)
            if (l.rfind(que, 0) == 0) r.push_back(l);
        return r;
    }
};

TEST_F(Objetos, PuntasDeFlecha)
{
    double x = 9, y = 9;
    vplan_punta_flecha(s, 0, 0, 1, 0, 2, 1, VPLAN_FLECHA_PUNTA, VPLAN_FLECHA_ABIERTA, &x, &y);
    EXPECT_EQ(d.llamadas, (std::vector<std::string>{"linea -2 0.5 0 0", "linea -2 -0.5 0 0"}));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    d.olvida();
    vplan_punta_flecha(s, 0, 0, 1, 0, 2, 1, VPLAN_FLECHA_PUNTA, VPLAN_FLECHA_RELLENA, &x, &y);
    EXPECT_EQ(x, -2);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(llamadas("poligono 1").size(), 1u);
    // From the middle of the base: the tip lies L further on.
    vplan_punta_flecha(s, 0, 0, 0, 1, 2, 1, VPLAN_FLECHA_BASE, VPLAN_FLECHA_ABIERTA, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 2);
    d.olvida();
    vplan_linea_con_flechas(s, 0, 0, 10, 0, 2, 2, 1, VPLAN_FLECHA_PUNTA, VPLAN_FLECHA_HUECA);
    EXPECT_EQ(d.llamadas.back(), "linea 2 0 8 0");   // the shaft between the two bases
}

TEST_F(Objetos, DireccionLegible)
{
    const struct {
        double c, s;
        int16_t r;
        double c2, s2;
    } casos[] = {{0, 1, 1, 0, 1}, {1, 0, 1, 1, 0}, {0, -1, 0, 0, 1}, {-1, 0, 0, 1, 0}};
    for (const auto &k : casos) {
        double c2, s2;
        EXPECT_EQ(vplan_orientacion_correcta_para_texto(k.c, k.s, &c2, &s2), k.r) << k.c << " " << k.s;
        EXPECT_EQ(c2, k.c2);
        EXPECT_EQ(s2, k.s2);
    }
}

TEST_F(Objetos, LineaDeRotura)
{
    vplan_linea_de_rotura(s, 0, 0, 10, 0, 1, 0.5, 2, 4);
    EXPECT_EQ(d.llamadas, (std::vector<std::string>{"linea -1 0 3 0", "linea 3 0 4 1", "linea 4 1 6 -1",
                                                    "linea 6 -1 7 0", "linea 7 0 11 0"}));
    d.olvida();
    EXPECT_EQ(prueba_informes([&] { vplan_linea_de_rotura(s, 0, 0, 10, 0, 1, 1.0, 2, 4); }).size(), 1u);
    EXPECT_TRUE(d.llamadas.empty());
}

TEST_F(Objetos, PasosNoPositivosSeRechazan)
{
    EXPECT_EQ(prueba_informes([&] {
                  vplan_linea_con_trazos(s, 0, 0, 1, 0, 0, 0.1);
                  vplan_linea_con_trazos(s, 0, 0, 1, 0, -1, 0.1);
                  vplan_rayado_rectangulo(s, 0, 1, 0, 1, 0);
                  vplan_relleno_hormigon(s, 0, 0, 1, 1, 0);
              }).size(),
              4u);
    EXPECT_TRUE(d.llamadas.empty());
    vplan_linea_con_trazos(s, 0, 0, 1, 0, 0.5, 0.1);
    EXPECT_EQ(llamadas("linea").size(), 4u);   // ticks at 0.5 and 1, the end tick, the line
}

TEST_F(Objetos, RayadoDeUnRectangulo)
{
    vplan_rayado_rectangulo(s, 0, 2, 0, 1, 0.7071);   // step 1
    EXPECT_EQ(d.llamadas, (std::vector<std::string>{"linea 0 0 1 1", "linea 0 0 1 1", "linea 1 0 2 1"}));
}

TEST_F(Objetos, SerieDeCotasDeNivel)
{
    array_t *cotas = arr_Crear(0, elem_DOUBLE, 0);
    arr_AnyadirDouble(cotas, 0);
    arr_AnyadirDouble(cotas, 0.01);
    vplan_cotas_nivel(s, cotas, 1, 3, 0, 0, 0.02, 0.016, 0.1, 0.2, 0.5, 1);
    auto hay = [&](const std::string &l) { return std::find(d.llamadas.begin(), d.llamadas.end(), l) != d.llamadas.end(); };
    EXPECT_TRUE(hay("linea 0 0 -0.1 0.2"));          // the first triangle, tip on its point
    EXPECT_TRUE(hay("linea 0 0 0 0.5"));
    EXPECT_TRUE(hay("linea 0 0.5 -0.05 0.5"));       // text on the left, 5 characters of 0.01
    EXPECT_TRUE(hay("linea 0.2 0.01 0.1 0.21"));     // the second moved by 2g
    EXPECT_TRUE(hay("linea 0.2 0.01 0.2 0.54"));     // and its line 0.5 + 0.01 + 0.02 long
    EXPECT_EQ(llamadas("linea").size(), 10u);
    const auto textos = llamadas("texto");
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_NE(textos[1].find("'+0.01'"), std::string::npos);
    EXPECT_EQ(llamadas("color").back(), "color 3");
    arr_AnyadirDouble(cotas, 0.01);
    EXPECT_EQ(prueba_informes([&] { vplan_cotas_nivel(s, cotas, 0, 3, 0, 0, 0.02, 0.016, 0.1, 0.2, 0.5, 1); }).size(), 1u);
    arr_Destruir(cotas);
}

TEST_F(Objetos, HormigonEnUnRectanguloPequenyo)
{
    // Cells 0..8 of side 1 in x and y: 8 x 8 cells, fewer than 4 blocks of
    // 10: every cell of the type table's first 8 rows and columns.
    vplan_relleno_hormigon(s, 10, 0, 0, 10, 1);
    int esperado_tri = 0, esperado_cir = 0;
    const int tipos[8][8] = {{0, 0, 0, 6, 0, 2, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 3, 0, 0, 6, 0, 4},
                             {0, 6, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 6, 0}, {0, 0, 0, 0, 0, 0, 0, 0},
                             {0, 2, 0, 0, 0, 0, 3, 0}, {0, 0, 0, 4, 0, 0, 0, 0}};
    for (const auto &f : tipos)
        for (int t : f) {
            if (t >= 1 && t <= 4) esperado_tri++;
            if (t >= 5) esperado_cir++;
        }
    EXPECT_EQ((int)llamadas("linea").size(), 3 * esperado_tri);
    EXPECT_EQ((int)llamadas("circulo").size(), esperado_cir);
    // Cell (3, 0) holds type 6: a circle of radius e/4 in its middle.
    EXPECT_NE(std::find(d.llamadas.begin(), d.llamadas.end(), "circulo 3.5 0.5 0.25 0"), d.llamadas.end());
    // Cell (0, 1): type 1, the triangle (x, y), (xm, ye), (xe, y).
    EXPECT_NE(std::find(d.llamadas.begin(), d.llamadas.end(), "linea 0 1 0.5 2"), d.llamadas.end());
}

TEST_F(Objetos, ReferenciasEnLineas)
{
    array_t *r = arr_Crear(0, elem_CADENA, 0);
    for (int i = 1; i <= 9; i++) arr_AnyadirCADENA(r, ("P" + std::to_string(i)).c_str());
    double ancho = 0;
    array_t *l = vplan_lineas_referencias(r, ",", &ancho, 1, 0.8, 0);
    ASSERT_GE(arr_GetNumElementos(l), 1u);
    EXPECT_STREQ(arr_GetCADENA(l, 0), "P1,P2");   // ceil(9 / 5) = 2 is below floor(sqrt(9)) = 3
    EXPECT_DOUBLE_EQ(ancho, 2.5);                   // 5 characters of 0.5
    EXPECT_EQ(arr_GetNumElementos(l), 5u);
    arr_Destruir(l);
    arr_Destruir(r);
}

TEST_F(Objetos, MarcaDeCentroYBloqueDeTextos)
{
    vplan_marca_centro(s, 1, 1, 2);
    EXPECT_EQ(d.llamadas, (std::vector<std::string>{"circulo 1 1 1 0", "linea -0.5 1 2.5 1", "linea 1 -0.5 1 2.5"}));
    d.olvida();
    array_t *t = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(t, "AB");
    arr_AnyadirCADENA(t, "ABCD");
    vplan_bloque_textos(s, t, 0, 0, 1, 0.8, 1, 0, 1, 0, CIERTO);
    const auto textos = llamadas("texto");
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[0].substr(0, 16), "texto 'AB' 1 0 8");
    EXPECT_EQ(textos[1].substr(0, 19), "texto 'ABCD' 1 -1 8");
    EXPECT_EQ(llamadas("linea").front(), "linea -0.2 0.2 2.2 0.2");   // the box
    arr_Destruir(t);
}

TEST_F(Objetos, GuiasFlechaVerticalYCotaExterior)
{
    vplan_texto_con_guia(s, 0, 0, 1, 1, "AB", 0.2, 0.16, 0, CIERTO);   // text 0.2 long
    EXPECT_EQ(d.llamadas[0], "linea 0 0 1 1");
    EXPECT_EQ(d.llamadas[1], "linea 1 1 1.2 1");
    EXPECT_EQ(d.llamadas[2].substr(0, 20), "texto 'AB' 1.1 1 2 0");
    d.olvida();
    vplan_flecha_vertical(s, 0, 1, 0, 0.2, 0.3);   // pointing down to y = 0
    EXPECT_EQ(d.llamadas, (std::vector<std::string>{"linea 0 1 0 0", "linea 0 0 -0.1 0.3", "linea 0 0 0.1 0.3"}));
    d.olvida();
    // 0.01 + 0.01 at 1:1 with no unit: the text "0.02" (0.2 long) beyond the end.
    vplan_cota_exterior(s, 0, 0, 0.01, 0.01, 1, 0.001, 1, 0, 0.1, 0.08, 0, CNV_NO_CONVERSION);
    const auto t = llamadas("texto");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].substr(0, 25), "texto '0.02' 0.211 0 3 0.");
    EXPECT_NE(std::find(d.llamadas.begin(), d.llamadas.end(), "linea -0.01 0 0.01 0"), d.llamadas.end());
}

}   // namespace
