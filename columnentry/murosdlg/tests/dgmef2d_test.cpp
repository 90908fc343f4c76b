// Tests of the colour bands of the 2D results view: the scale limits, the
// band of a value, the cutting of polygons into single-band pieces, and
// the legends, drawn on a recording output device.
#include "dgmef2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "prueba_dispositivo.h"
#include "prueba_fuentes.h"
#include "prueba_informes.h"
#include "velkmsg.h"

namespace {

const double CUATRO_SEXTOS = 4. / 6. * 1.0001;

// One filled or outlined polygon of the recording, with its colour.
struct pieza {
    int color;
    bool relleno;
    std::vector<std::pair<double, double>> p;
    double area() const
    {
        double a = 0.;
        for (size_t i = 0; i < p.size(); i++) {
            const auto &u = p[i], &v = p[(i + 1) % p.size()];
            a += u.first * v.second - v.first * u.second;
        }
        return std::fabs(a) / 2.;
    }
};

struct dibujo {
    std::vector<pieza> piezas;
    std::vector<std::string> textos;   // "colour text x y justification"
};

class Bandas : public PruebaArranque {
protected:
    void SetUp() override
    {
        PruebaArranque::SetUp();
        prueba_instala_fuentes(unidad.actual());
        paleta = mef2d_crea_paleta();
    }
    void TearDown() override
    {
        arr_Destruir(paleta);
        PruebaArranque::TearDown();
    }
    template <typename F>
    dibujo dibuja(F f)
    {
        DispositivoPrueba d;
        vplan_salida_t *s = d.abre();
        d.olvida();
        f(s);
        vplan_destruye_salida(s);
        dibujo r;
        int color = -1;
        for (const std::string &l : d.llamadas) {
            if (l.rfind("color ", 0) == 0) color = std::stoi(l.substr(6));
            else if (l.rfind("poligono ", 0) == 0) {
                pieza q{color, l[9] == '1', {}};
                std::istringstream is(l.substr(l.find(':') + 1));
                std::string xy;
                while (is >> xy) {
                    double x, y;
                    if (sscanf(xy.c_str(), "%lf,%lf", &x, &y) == 2) q.p.push_back({x, y});
                }
                r.piezas.push_back(q);
            } else if (l.rfind("texto '", 0) == 0) {
                const size_t fin = l.find('\'', 7);
                double x, y;
                int j;
                sscanf(l.c_str() + fin + 1, "%lf %lf %d", &x, &y, &j);
                char b[256];
                snprintf(b, sizeof b, "%d %s %.6g %.6g %d", color, l.substr(7, fin - 7).c_str(), x, y, j);
                r.textos.push_back(b);
            }
        }
        return r;
    }
    // The bands of a polygon given by its corners and values, over lo..hi.
    dibujo bandas(const std::vector<std::array<double, 3>> &esquinas, double lo, double hi)
    {
        array_t *p = arr_Crear(0, elem_PUNTO2D, array_CIRCULAR);
        array_t *v = arr_Crear(0, elem_DOUBLE, array_CIRCULAR);
        for (const auto &e : esquinas) {
            arr_AnyadirPunto2D(p, e[0], e[1]);
            arr_AnyadirDouble(v, e[2]);
        }
        dibujo r = dibuja([&](vplan_salida_t *s) { mef2d_rellena_bandas(s, paleta, p, v, lo, hi); });
        arr_Destruir(p);
        arr_Destruir(v);
        return r;
    }
    int color(int banda) const { return arr_GetUShort(paleta, (uint32_t)banda); }
    static std::string texto(uint16_t n) { return msg_texto("/usr/VELK/BRALDEN/ARMADO2D", n); }
    array_t *paleta = nullptr;
};

// ---------------------------------------------------------------- scale limits

// One sign fills the upper (or lower) six of eleven bands; a range through
// zero is made symmetric.
TEST_F(Bandas, LimitesDeEscala)
{
    struct {
        double minimo, maximo, lo, hi, paso;
    } casos[] = {
        {1, 5, 1 - 5 * CUATRO_SEXTOS, 5, CUATRO_SEXTOS},
        {-5, -1, -5, -5 + 11 * CUATRO_SEXTOS, CUATRO_SEXTOS},
        {-3, 2, -3, 3, 6. / 11.},
        {-0.5, 4, -4, 4, 8. / 11.},
        {0, 1, -1, 1, 2. / 11.},   // zero is not positive
    };
    for (const auto &c : casos) {
        double lo, hi, paso;
        mef2d_limites_escala(c.minimo, c.maximo, 11, &lo, &hi, &paso);
        EXPECT_NEAR(lo, c.lo, 1e-12) << c.minimo << ".." << c.maximo;
        EXPECT_NEAR(hi, c.hi, 1e-12) << c.minimo << ".." << c.maximo;
        EXPECT_NEAR(paso, c.paso, 1e-12) << c.minimo << ".." << c.maximo;
    }
    double lo, hi;
    mef2d_limites_escala(1, 5, 11, &lo, &hi, nullptr);
    EXPECT_EQ(mef2d_banda_valor(1, lo, hi, 11), 5);   // the lower five stay empty
    EXPECT_EQ(mef2d_banda_valor(5, lo, hi, 11), 10);
}

// A value on a boundary takes the band below; one beyond the scale is
// reported and clamped into the palette.
TEST_F(Bandas, BandaDeUnValor)
{
    EXPECT_EQ(mef2d_banda_valor(3., 0., 11., 11), 2);
    EXPECT_EQ(mef2d_banda_valor(3.001, 0., 11., 11), 3);
    EXPECT_EQ(mef2d_banda_valor(0., 0., 11., 11), 0);
    EXPECT_EQ(mef2d_banda_valor(11., 0., 11., 11), 10);
    int b = -1;
    auto cajas = prueba_informes([&] { b = mef2d_banda_valor(15., 0., 11., 11); });
    EXPECT_EQ(b, 10);
    EXPECT_FALSE(cajas.empty());
    cajas = prueba_informes([&] { b = mef2d_banda_valor(-4., 0., 11., 11); });
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(cajas.empty());
}

// ---------------------------------------------------------------- band filling

TEST_F(Bandas, TrianguloEnUnaBandaSeRellenaEntero)
{
    const dibujo d = bandas({{{0, 0, 4.2}, {2, 0, 4.5}, {0, 2, 4.9}}}, 0., 11.);
    ASSERT_EQ(d.piezas.size(), 1u);
    EXPECT_EQ(d.piezas[0].color, color(4));
    EXPECT_TRUE(d.piezas[0].relleno);
    EXPECT_EQ(d.piezas[0].p.size(), 3u);   // no crossing point
    EXPECT_DOUBLE_EQ(d.piezas[0].area(), 2.);
}

// Corner bands 0, 0 and 3: four pieces of bands 0 to 3 whose areas add up
// to the triangle's; each boundary lies where the value reaches it.
TEST_F(Bandas, TrianguloCortadoEnCuatroBandas)
{
    const dibujo d = bandas({{{0, 0, 0.5}, {4, 0, 0.5}, {0, 4, 3.5}}}, 0., 11.);
    ASSERT_EQ(d.piezas.size(), 4u);
    double total = 0.;
    for (int b = 0; b < 4; b++) {
        EXPECT_EQ(d.piezas[b].color, color(b)) << b;
        total += d.piezas[b].area();
    }
    EXPECT_NEAR(total, 8., 1e-9);
    // The value grows from 0.5 at y = 0 to 3.5 at y = 4: boundary k at y = 4 (k - 0.5) / 3.
    EXPECT_NEAR(d.piezas[0].area(), 8. - 0.5 * std::pow(4. - 4. / 6., 2.) * 1., 1e-9);
    EXPECT_NEAR(d.piezas[3].area(), 0.5 * std::pow(4. - 4. * 2.5 / 3., 2.), 1e-9);
}

// A polygon whose bands rise and fall twice around it is filled whole, the
// turning of its ring bounded; no colour past the palette is read.
TEST_F(Bandas, PoligonoQueSubeYBajaDosVeces)
{
    dibujo d;
    const auto cajas = prueba_informes([&] {
        d = bandas({{{0, 0, 0.5}, {1, -1, 5.5}, {2, 0, 0.5}, {1, 1, 5.5}}}, 0., 11.);
    });
    EXPECT_LE(cajas.size(), 1u);
    double total = 0.;
    for (const pieza &q : d.piezas) {
        total += q.area();
        bool de_la_paleta = false;
        for (int b = 0; b < 11; b++) de_la_paleta |= q.color == color(b);
        EXPECT_TRUE(de_la_paleta) << q.color;
    }
    EXPECT_NEAR(total, 2., 1e-9);
}

// Unequal corner and value counts are reported and fill nothing.
TEST_F(Bandas, EntradasIncoherentesNoRellenan)
{
    array_t *p = arr_Crear(0, elem_PUNTO2D, array_CIRCULAR);
    array_t *v = arr_Crear(0, elem_DOUBLE, array_CIRCULAR);
    for (int i = 0; i < 3; i++) arr_AnyadirPunto2D(p, i, i * i);
    arr_AnyadirDouble(v, 1.);
    dibujo d;
    const auto cajas = prueba_informes([&] {
        d = dibuja([&](vplan_salida_t *s) { mef2d_rellena_bandas(s, paleta, p, v, 0., 11.); });
    });
    ASSERT_FALSE(cajas.empty());
    EXPECT_NE(cajas[0].find("num_nodos == arr_GetNumElementos(valores_nodos)"), std::string::npos) << cajas[0];
    EXPECT_TRUE(d.piezas.empty());
    arr_Destruir(p);
    arr_Destruir(v);
}

// ---------------------------------------------------------------- legends

TEST_F(Bandas, CuadroDeColor)
{
    const dibujo d = dibuja([](vplan_salida_t *s) { mef2d_cuadro_color(s, 1, 2, 2, 7, 9); });
    ASSERT_EQ(d.piezas.size(), 2u);
    EXPECT_EQ(d.piezas[0].color, 9);
    EXPECT_TRUE(d.piezas[0].relleno);
    EXPECT_EQ(d.piezas[1].color, 7);
    EXPECT_FALSE(d.piezas[1].relleno);
    EXPECT_DOUBLE_EQ(d.piezas[0].area(), 4.);
    EXPECT_EQ(d.piezas[0].p[0], std::make_pair(0., 1.));
}

// Values 1 to 5 without a unit, text height 1: the minimum and maximum
// lines, eleven boxes of the palette from y = 3 up, each with its lower
// bound, the marks of the minimum (band 5) and the maximum (band 10) at
// their values, and the top bound.
TEST_F(Bandas, EscalaDeUnRango)
{
    datos_mef2d_t datos{paleta, 1., 5., 67, 1.};
    const dibujo d = dibuja([&](vplan_salida_t *s) { mef2d_dibuja_escala(s, &datos); });
    const double lo = 1 - 5 * CUATRO_SEXTOS, paso = CUATRO_SEXTOS;
    char b[128];
    std::vector<std::string> esperado;
    esperado.push_back("7 " + texto(42) + ": 1 0 0 13");
    esperado.push_back("7 " + texto(43) + ": 5 0 1.2 13");
    for (int i = 0; i < 11; i++) {
        const double y = 3 + 1.2 * i, v = lo + i * paso;
        snprintf(b, sizeof b, "7 < %g 3.2 %.6g 13", v, y);
        esperado.push_back(b);
        if (i == 5) {
            snprintf(b, sizeof b, "7 %s > -0.8 %.6g 15", texto(40).c_str(), y + 1.2 * (1 - v) / paso);
            esperado.push_back(b);
        }
        if (i == 10) {
            snprintf(b, sizeof b, "7 %s > -0.8 %.6g 15", texto(41).c_str(), y + 1.2 * (5 - v) / paso);
            esperado.push_back(b);
        }
    }
    snprintf(b, sizeof b, "7 < %g 3.2 %.6g 13", lo + 11 * paso, 3 + 1.2 * 11);
    esperado.push_back(b);
    EXPECT_EQ(d.textos, esperado);
    // Two marking squares, then a filled and an outlined box a band.
    ASSERT_EQ(d.piezas.size(), 4u + 22u);
    EXPECT_EQ(d.piezas[0].color, color(5));
    EXPECT_EQ(d.piezas[2].color, color(10));
    for (int i = 0; i < 11; i++) {
        EXPECT_EQ(d.piezas[4 + 2 * i].color, color(i)) << i;
        EXPECT_TRUE(d.piezas[4 + 2 * i].relleno) << i;
        EXPECT_EQ(d.piezas[5 + 2 * i].color, 7) << i;
        EXPECT_NEAR(d.piezas[4 + 2 * i].p[0].second, 3 + 1.2 * i, 1e-9) << i;
    }
}

// One value: a square of colour 8, the value, and the heading above them.
TEST_F(Bandas, LeyendaDeUnSoloValor)
{
    datos_mef2d_t datos{paleta, 2.5, 2.5, 67, 1.};
    const dibujo d = dibuja([&](vplan_salida_t *s) { mef2d_dibuja_valor_unico(s, &datos); });
    ASSERT_EQ(d.piezas.size(), 2u);
    EXPECT_EQ(d.piezas[0].color, 8);
    EXPECT_DOUBLE_EQ(d.piezas[0].area(), 0.25);
    ASSERT_EQ(d.textos.size(), 2u);
    EXPECT_EQ(d.textos[0], "7 2.5  1 0 13");
    const std::string titulo = "7 " + texto(64) + " ";
    ASSERT_EQ(d.textos[1].rfind(titulo, 0), 0u) << d.textos[1];
    double x, y;
    int j;
    ASSERT_EQ(sscanf(d.textos[1].c_str() + titulo.size(), "%lf %lf %d", &x, &y, &j), 3);
    EXPECT_EQ(j, 2);
    EXPECT_GT(x, 0.);   // the middle of the square and the value
    EXPECT_GT(y, 0.5);  // above them
}

}  // namespace
