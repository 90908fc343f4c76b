// Tests of the colour bands of the 2D results view: the scale limits, the
// band of a value, the cutting of polygons into single-band pieces, and
// the legends, drawn on a recording output device.
#include "dgmef2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "convers.h"
#include "prueba_dispositivo.h"
#include "prueba_pantalla_planta.h"
#include "punto.h"
#include "prueba_fuentes.h"
#include "prueba_informes.h"
#include "velkmsg.h"
#include "vplmetr.h"
#include "vplpanta.h"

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
        conv_carga_textos();   // the unit names of the legends
        paleta = mef2d_crea_paleta();
    }
    void TearDown() override
    {
        arr_Destruir(paleta);
        conv_libera_textos();
        PruebaArranque::TearDown();
    }
    template <typename F>
    dibujo dibuja(F f)
    {
        DispositivoPrueba d;
        vplan_salida_t *s = d.abre();
        vplgen_pon_alto_texto(s->generico, texto_de_uno);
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
    // A device whose standard text is 1 high.
    static double texto_de_uno(void *) { return 1.; }
    // A legend of minimo..maximo without a unit.
    datos_mef2d_t leyenda(double minimo, double maximo) const
    {
        datos_mef2d_t d{};
        d.colores = paleta;
        d.minimo = minimo;
        d.maximo = maximo;
        d.tipoUnidad = 67;
        return d;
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

// Values 1 to 5 without a unit, on a channel whose text is 1 high: the minimum and maximum
// lines, eleven boxes of the palette from y = 3 up, each with its lower
// bound, the marks of the minimum (band 5) and the maximum (band 10) at
// their values, and the top bound.
TEST_F(Bandas, EscalaDeUnRango)
{
    const datos_mef2d_t datos = leyenda(1., 5.);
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
    const datos_mef2d_t datos = leyenda(2.5, 2.5);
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

// On the screen the legend's text is 12 pixels high at every zoom (and a
// scale divisor), and the legend is measured at that height.
TEST_F(Bandas, EnPantallaElTextoTieneDocePixeles)
{
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    vplan_salida_t *s = vplpanta_abre(2);
    const punto_t ventanas[2][2] = {{{0, 0}, {10, 7.5}}, {{0, 0}, {5, 3.75}}};
    double altos[2] = {};
    for (int k = 0; k < 2; k++) {
        esc_CambiaVentanaPantalla(&ventanas[k][0], &ventanas[k][1]);
        vplpanta_cambia_ventana_pant(s, ZONA_PANTALLA);
        punto_t o;
        double ppm = 0., ancho = 0.;
        esc_DatosPantalla(&o, NULL, NULL, &ppm);
        ASSERT_GT(ppm, 0.);
        ASSERT_TRUE(vplan_metricas_texto(s, &altos[k], &ancho));
        EXPECT_NEAR(altos[k] * 2. * ppm, 12., 1e-9) << k;
        EXPECT_NEAR(ancho, 0.8 * altos[k], 1e-12) << k;
    }
    EXPECT_NEAR(altos[1], altos[0] / 2., 1e-12);   // zoomed in twice, half the drawing units
    datos_mef2d_t datos = leyenda(1., 5.);
    datos.hayDibujo = CIERTO;
    datos.ajustes[MEF2D_AJ_TIPO] = MEF2D_ESFUERZOS;
    double l[4];
    mef2d_limites_escala_dibujo(&datos, &l[0], &l[1], &l[2], &l[3]);   // the screen is current
    vplan_cierra_salida(s);
    pantalla_planta_cierra(&pantalla);
    // the boxes are 1.2 texts high each: eleven of them and the lines above
    EXPECT_GT(l[3] - l[1], 11 * 1.2 * altos[1]);
    EXPECT_LT(l[3] - l[1], 20 * 1.2 * altos[1]);
}

// ---------------------------------------------------------------- the results view

// A square wall piece 2 m x 2 m (sector 0, 0.2 m thick) in two triangles,
// four nodes with two solver hypotheses of forces and displacements.
class VistaMef2d : public Bandas {
protected:
    void SetUp() override
    {
        Bandas::SetUp();
        mef2d_reinicia_ajustes();
        const double xy[4][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
        for (int i = 0; i < 4; i++) {
            nudo_muro *n = new nudo_muro{};
            n->x = xy[i][0], n->y = xy[i][1];
            n->esfuerzos = arr_Crear(0, elem_DOUBLE, 0);
            n->desplazamientos = arr_Crear(0, elem_DOUBLE, 0);
            for (int k = 0; k < 16; k++) arr_AnyadirDouble(n->esfuerzos, 0.);
            for (int k = 0; k < 12; k++) arr_AnyadirDouble(n->desplazamientos, 0.);
            nodos.push_back(n);
            arr_AnyadirPuntero(nudos, n);
        }
        arr_AnyadirDouble(espesores, 0.2);
        anyade_triangulo(0, 1, 2);
        anyade_triangulo(0, 2, 3);
        d.colores = paleta;
        d.triangulos = triangulos;
        d.nudos = nudos;
        d.espesores = espesores;
        d.datosCalc = this;
        d.factor = 1.;
        d.metrosPorPixel = 0.01;
    }
    void TearDown() override
    {
        arr_DestruirPunteros(triangulos, [](void *t) { mef2d_libera_triangulo((triangulo_mef2d *)t); });
        for (nudo_muro *n : nodos) {
            arr_Destruir(n->esfuerzos);
            arr_Destruir(n->desplazamientos);
            delete n;
        }
        arr_DestruirPunteros(nudos, [](void *) {});   // the nodes are the test's
        arr_Destruir(espesores);
        mef2d_reinicia_ajustes();
        Bandas::TearDown();
    }
    void anyade_triangulo(int a, int b, int c, uint32_t sector = 0, array_t *sinPromediar = nullptr)
    {
        const double m[3][2] = {{(nodos[a]->x + nodos[b]->x) / 2, (nodos[a]->y + nodos[b]->y) / 2},
                                {(nodos[b]->x + nodos[c]->x) / 2, (nodos[b]->y + nodos[c]->y) / 2},
                                {(nodos[a]->x + nodos[c]->x) / 2, (nodos[a]->y + nodos[c]->y) / 2}};
        arr_AnyadirPuntero(triangulos, mef2d_crea_triangulo(sector, nodos[a]->x, nodos[a]->y, nodos[b]->x, nodos[b]->y,
                                                            nodos[c]->x, nodos[c]->y, m, a, b, c, sinPromediar));
    }
    // Component c of hypothesis h of every node's forces.
    void esfuerzo(int c, double v, int h = 0)
    {
        for (nudo_muro *n : nodos) arr_SetDouble(n->esfuerzos, (uint32_t)(c + 8 * h), v);
    }
    const triangulo_mef2d *tri(uint32_t i) const { return (const triangulo_mef2d *)arr_GetPuntero(triangulos, i); }
    std::vector<nudo_muro *> nodos;
    array_t *nudos = arr_Crear(0, elem_PUNTERO, 0);
    array_t *triangulos = arr_Crear(0, elem_PUNTERO, 0);
    array_t *espesores = arr_Crear(0, elem_DOUBLE, 0);
    datos_mef2d_t d{};
};

// Plate theory: t = 0.2 m and Mx = 1 give sx = +-6 M / t^2 = +-150 at the
// faces, N / t in the middle plane; shear Qx / t; the factor scales them.
TEST_F(VistaMef2d, TensionesEnLasCaras)
{
    esfuerzo(0, 2.);   // Nx
    esfuerzo(3, 1.);   // Mx
    esfuerzo(6, 3.);   // Qx
    d.ajustes[MEF2D_AJ_TIPO] = MEF2D_TENSIONES;
    struct {
        int componente, cara;
        double factor, esperado;
    } casos[] = {
        {0, 0, 1, 10 + 150}, {0, 1, 1, 10}, {0, 2, 1, 10 - 150}, {3, 0, 1, 15}, {1, 0, 1, 0}, {0, 0, -2, -320},
    };
    for (const auto &c : casos) {
        d.ajustes[MEF2D_AJ_TENSION] = c.componente;
        d.ajustes[MEF2D_AJ_CARA_TENSION] = c.cara;
        d.factor = c.factor;
        double v[3] = {};
        ASSERT_TRUE(mef2d_valores_triangulo(&d, tri(0), v)) << c.componente << " " << c.cara;
        for (double x : v) EXPECT_NEAR(x, c.esperado, 1e-9) << c.componente << " " << c.cara;
    }
    EXPECT_EQ(mef2d_tipo_unidad(&d), 5);
}

// Component 6 is the length of the translation (components 0 to 2) of the
// chosen solver hypothesis, never of the rotations.
TEST_F(VistaMef2d, LongitudDelDesplazamiento)
{
    const double h1[6] = {3, 4, 12, 100, 100, 100};
    for (nudo_muro *n : nodos)
        for (int k = 0; k < 6; k++) arr_SetDouble(n->desplazamientos, (uint32_t)(6 + k), h1[k]);
    d.ajustes[MEF2D_AJ_TIPO] = MEF2D_DESPLAZAMIENTOS;
    d.ajustes[MEF2D_AJ_DESPLAZAMIENTO] = 6;
    d.hipFront = 1;
    d.factor = 2.;
    double v[3];
    ASSERT_TRUE(mef2d_valores_triangulo(&d, tri(1), v));
    EXPECT_NEAR(v[0], 26., 1e-12);
    EXPECT_EQ(mef2d_tipo_unidad(&d), 38);
    d.ajustes[MEF2D_AJ_DESPLAZAMIENTO] = 4;
    ASSERT_TRUE(mef2d_valores_triangulo(&d, tri(1), v));
    EXPECT_NEAR(v[2], 200., 1e-12);
    EXPECT_EQ(mef2d_tipo_unidad(&d), 22);
    // a setting out of range or a hypothesis past the stored ones: no values
    d.ajustes[MEF2D_AJ_DESPLAZAMIENTO] = 7;
    EXPECT_FALSE(mef2d_valores_triangulo(&d, tri(1), v));
    d.ajustes[MEF2D_AJ_DESPLAZAMIENTO] = 0;
    d.hipFront = 2;
    EXPECT_FALSE(mef2d_valores_triangulo(&d, tri(1), v));
}

// The kept settings: the same calculation keeps them; another starts the
// hypothesis and mode at 0; a test-mode kind falls back to 0 without
// unaveraged forces; a hypothesis or mode past the job's reads 0.
TEST_F(VistaMef2d, AjustesGuardados)
{
    d.ajustes[MEF2D_AJ_TIPO] = MEF2D_DIFERENCIAS;
    d.ajustes[MEF2D_AJ_ESFUERZO] = 4;
    d.hipotesis = 2;
    d.modoSel = 1;
    mef2d_guarda_ajustes(&d);
    const int otro = 0;
    struct {
        const void *calculo;
        BOOL sinPromediar;
        uint16_t numHip, numModos;
        int32_t tipo;
        uint16_t hipotesis, modo;
    } casos[] = {
        {this, CIERTO, 3, 2, MEF2D_DIFERENCIAS, 2, 1},
        {&otro, CIERTO, 3, 2, MEF2D_DIFERENCIAS, 0, 0},
        {this, FALSO, 3, 2, MEF2D_MALLA, 2, 1},
        {this, CIERTO, 2, 1, MEF2D_DIFERENCIAS, 0, 0},
    };
    for (const auto &c : casos) {
        datos_mef2d_t r{};
        r.datosCalc = c.calculo;
        r.hayEsfSinPromediar = c.sinPromediar;
        mef2d_restaura_ajustes(&r, c.numHip, c.numModos);
        EXPECT_EQ(r.ajustes[MEF2D_AJ_TIPO], c.tipo);
        EXPECT_EQ(r.ajustes[MEF2D_AJ_ESFUERZO], 4);
        EXPECT_EQ(r.hipotesis, c.hipotesis);
        EXPECT_EQ(r.modoSel, c.modo);
    }
}

// Inputs the view cannot show are reported and refused.
TEST_F(VistaMef2d, EntradasIncoherentes)
{
    EXPECT_TRUE(mef2d_comprueba_entrada(triangulos, nudos, FALSO));
    struct {
        const char *por, *informe;
        std::function<void()> estropea;
        BOOL sinPromediar;
    } casos[] = {
        {"node off its corner", "fabs(nudo1->x", [&] { nodos[2]->x = 2.1; }, FALSO},
        {"node of another sector", "nudo1->indice_sector == nudo2->indice_sector", [&] { nodos[1]->indice_sector = 1; },
         FALSO},
        {"node past the array", "(nudo1) != NULL", [&] { ((triangulo_mef2d *)tri(1))->nudo3 = 9; }, FALSO},
        {"unaveraged forces asked, none given", "(triangulo->esfSinPromediar) != NULL", [] {}, CIERTO},
    };
    for (const auto &c : casos) {
        const double x = nodos[2]->x;
        c.estropea();
        BOOL bien = CIERTO;
        const auto cajas = prueba_informes([&] { bien = mef2d_comprueba_entrada(triangulos, nudos, c.sinPromediar); });
        EXPECT_FALSE(bien) << c.por;
        ASSERT_EQ(cajas.size(), 1u) << c.por;
        EXPECT_NE(cajas[0].find(c.informe), std::string::npos) << c.por << ": " << cajas[0];
        nodos[2]->x = x;
        nodos[1]->indice_sector = 0;
        ((triangulo_mef2d *)tri(1))->nudo3 = 3;
    }
}

// Nothing visible: nothing drawn, no legend, the scale's extents 0..0.1.
TEST_F(VistaMef2d, SinTriangulosVisibles)
{
    d.ajustes[MEF2D_AJ_TIPO] = MEF2D_ESFUERZOS;
    const dibujo r = dibuja([&](vplan_salida_t *s) { mef2d_dibuja_planta(s, &d, 5, 5, 8, 8); });
    EXPECT_TRUE(r.piezas.empty());
    EXPECT_FALSE(d.hayDibujo);
    double l[4];
    mef2d_limites_escala_dibujo(&d, &l[0], &l[1], &l[2], &l[3]);
    EXPECT_EQ(std::vector<double>(l, l + 4), (std::vector<double>{0, 0, 0.1, 0.1}));
    // a rectangle inside one triangle sees it, though no corner lies inside
    dibuja([&](vplan_salida_t *s) { mef2d_dibuja_planta(s, &d, 1.5, 0.2, 1.6, 0.3); });
    EXPECT_TRUE(d.hayDibujo);
}

// Equal values: every triangle in colour 8, outlined, and the single-value legend.
TEST_F(VistaMef2d, TodosLosValoresIguales)
{
    esfuerzo(1, 4.);
    d.ajustes[MEF2D_AJ_TIPO] = MEF2D_ESFUERZOS;
    d.ajustes[MEF2D_AJ_ESFUERZO] = 1;
    const dibujo r = dibuja([&](vplan_salida_t *s) { mef2d_dibuja_planta(s, &d, -1, -1, 3, 3); });
    ASSERT_EQ(r.piezas.size(), 2u);
    for (const pieza &q : r.piezas) EXPECT_EQ(q.color, 8);
    EXPECT_TRUE(d.hayDibujo);
    EXPECT_DOUBLE_EQ(d.minimo, 4.);
    EXPECT_DOUBLE_EQ(d.maximo, 4.);
    // measured at the text of the current channel: twice the text, twice the legend
    double ancho[2];
    for (int k = 0; k < 2; k++) {
        DispositivoPrueba dev;
        vplan_salida_t *s = dev.abre();
        vplgen_pon_alto_texto(s->generico, k == 0 ? texto_de_uno : [](void *) { return 2.; });
        double l[4];
        mef2d_limites_escala_dibujo(&d, &l[0], &l[1], &l[2], &l[3]);
        vplan_destruye_salida(s);
        ancho[k] = l[2] - l[0];
    }
    EXPECT_GT(ancho[0], 1.);   // the square and the value, not the empty scale
    EXPECT_NEAR(ancho[1], 2. * ancho[0], 1e-9);
}

// Values over the mesh: bands of the palette on each triangle whose areas
// add up to the plan's, with the range and its unit kept for the legend.
TEST_F(VistaMef2d, BandasSobreLaMalla)
{
    const double mx[4] = {0, 1, 2, 1};
    for (int i = 0; i < 4; i++) arr_SetDouble(nodos[i]->esfuerzos, 3, mx[i]);
    d.ajustes[MEF2D_AJ_TIPO] = MEF2D_ESFUERZOS;
    d.ajustes[MEF2D_AJ_ESFUERZO] = 3;
    const dibujo r = dibuja([&](vplan_salida_t *s) { mef2d_dibuja_planta(s, &d, -1, -1, 3, 3); });
    EXPECT_DOUBLE_EQ(d.minimo, 0.);
    EXPECT_DOUBLE_EQ(d.maximo, 2.);
    EXPECT_EQ(d.tipoUnidad, 31);
    double area = 0.;
    int bandas = 0;
    for (const pieza &q : r.piezas)
        if (q.relleno) area += q.area(), bandas++;
    EXPECT_NEAR(area, 4., 1e-9);
    EXPECT_GT(bandas, 2);
}

// The mesh: nodes marked (six circles a triangle), elements shrunk a tenth
// towards their incentre, or coloured by sector from the palette's end.
TEST_F(VistaMef2d, Malla)
{
    DispositivoPrueba dev;
    vplan_salida_t *s = dev.abre();
    mef2d_dibuja_planta(s, &d, -1, -1, 3, 3);
    vplan_destruye_salida(s);
    int circulos = 0;
    for (const std::string &l : dev.llamadas) circulos += l.rfind("circulo ", 0) == 0;
    EXPECT_EQ(circulos, 12);
    d.ajustes[MEF2D_AJ_MALLA] = 1;
    dibujo r = dibuja([&](vplan_salida_t *c) { mef2d_dibuja_planta(c, &d, -1, -1, 3, 3); });
    ASSERT_FALSE(r.piezas.empty());
    EXPECT_EQ(r.piezas[0].color, 2);
    EXPECT_NEAR(r.piezas[0].area(), 0.81 * 2., 1e-9);
    d.ajustes[MEF2D_AJ_MALLA] = 2;
    ((triangulo_mef2d *)tri(0))->indiceSector = 13;   // 10 - 13 mod 11 = 8
    for (nudo_muro *n : nodos) n->indice_sector = 13;
    r = dibuja([&](vplan_salida_t *c) { mef2d_dibuja_planta(c, &d, -1, -1, 3, 3); });
    ASSERT_FALSE(r.piezas.empty());
    EXPECT_EQ(r.piezas[0].color, color(8));
}

// Principal stresses: an 8-pixel cross at the centroid of a triangle large
// enough for it (tension: both lines colour 12), none on a small one.
TEST_F(VistaMef2d, CruzDeTensionesPrincipales)
{
    esfuerzo(0, 2.);
    esfuerzo(1, 1.);
    d.ajustes[MEF2D_AJ_TIPO] = MEF2D_PRINCIPALES;
    auto lineas = [&]() {
        DispositivoPrueba dev;
        vplan_salida_t *s = dev.abre();
        mef2d_dibuja_planta(s, &d, -1, -1, 3, 3);
        vplan_destruye_salida(s);
        std::vector<std::string> r;
        std::string color;
        for (const std::string &l : dev.llamadas) {
            if (l.rfind("color ", 0) == 0) color = l.substr(6);
            if (l.rfind("linea ", 0) == 0) r.push_back(color + " " + l);
        }
        return r;
    };
    const auto grande = lineas();   // 0.01 m a pixel: the cross 0.08 m
    int cruces = 0;
    for (const std::string &l : grande) cruces += l.rfind("12 ", 0) == 0;
    EXPECT_EQ(cruces, 4) << grande.size();
    d.metrosPorPixel = 0.1;   // the centroids lie 0.47 m from the long edges, less than 0.8 m
    int pequenyas = 0;
    for (const std::string &l : lineas()) pequenyas += l.rfind("12 ", 0) == 0;
    EXPECT_EQ(pequenyas, 0);
}

}  // namespace
