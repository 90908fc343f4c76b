// Tests of the two sheets of a basement wall: what the outline sheet writes
// into a plot file, and what the section sheet puts on a screen at known
// places, for a three-floor wall with an opening and a strip footing.
#include "dibalzmu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "convers.h"
#include "genusfon.h"
#include "muroplan.h"
#include "prueba_alzado_muros.h"
#include "prueba_fpl.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "punto.h"
#include "vplan.h"
#include "vplpanta.h"

namespace {

#define ESCALA 50.

class Alzado : public MaterialesAlzado {
protected:
    void SetUp() override
    {
        MaterialesAlzado::SetUp();
        prueba_instala_fuentes(unidad.actual());
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/OBRA"));
        conv_carga_textos();   // the unit names of the width marks
    }
    void TearDown() override
    {
        if (d != nullptr) muroplan_libera_datos(&d);
        if (lista != nullptr) murofrnt_libera(lista);
        gen_Termina();
        conv_libera_textos();
        MaterialesAlzado::TearDown();
    }
    void prepara(const PruebaOpcionesMuro &o = PruebaOpcionesMuro{})
    {
        if (d != nullptr) muroplan_libera_datos(&d);
        if (lista != nullptr) murofrnt_libera(lista);
        capas.reinicia();
        lista = prueba_muro_tres_plantas(0., {2, 3});
        ASSERT_NE(lista, nullptr);
        d = prueba_datos_muro(lista, capas, o);
        ASSERT_NE(d->secciones, nullptr);
    }
    // The outline sheet in a plot file, read back.
    prueba_fpl_t plano_contorno()
    {
        const char *nombre = "/usr/VELK/PLANOS/OBRA/MURO.FPL";
        vplan_salida_t *p = vplan_crea_salida_fpl(nombre);
        EXPECT_NE(p, nullptr);
        if (p == nullptr) return {};
        muroplan_dibuja_alzado_contorno(p, lista, 1, d, ESCALA);
        vplan_cierra_salida(p);
        return prueba_lee_fpl(nombre);
    }
    lista_murofrnt *lista = nullptr;
    datos_muros *d = nullptr;
    PruebaCapasMuro capas;
};

// One line a drawn element, layers by name.
std::string texto_plano(const prueba_fpl_t &f)
{
    std::string r;
    char b[256];
    auto capa = [&](double c) {
        auto i = f.capas.find((int)c);
        return i != f.capas.end() ? i->second : std::to_string((int)c);
    };
    for (const auto &l : f.lineas) {
        snprintf(b, sizeof b, "%s %.4f %.4f %.4f %.4f\n", capa(l[4]).c_str(), l[0], l[1], l[2], l[3]);
        r += b;
    }
    for (const auto &t : f.textos) {
        snprintf(b, sizeof b, "%s '%s' %.4f %.4f %.4f\n", capa(t.capa).c_str(), t.texto.c_str(), t.x, t.y, t.alto);
        r += b;
    }
    return r;
}

TEST_F(Alzado, TheOutlineSheetDrawsTheContainerThePiecesDashedAndTheTitle)
{
    prepara();
    const prueba_fpl_t f = plano_contorno();
    ASSERT_TRUE(f.completo);
    // 1:50; the container moved down to the footing (-0.5), the pieces on
    // 0..9 with the opening of floor 2 (x 2..3, y 4..5, clockwise); the title
    // 0.01 under the window (-0.5001) for a drawing from the base on a footing.
    EXPECT_EQ(texto_plano(f),
              "CONTENEDOR 0.0000 -0.0100 0.1200 -0.0100\n"
              "CONTENEDOR 0.1200 -0.0100 0.1200 0.1800\n"
              "CONTENEDOR 0.1200 0.1800 0.0000 0.1800\n"
              "CONTENEDOR 0.0000 0.1800 0.0000 -0.0100\n"
              "CONTORNO 0.0000 0.0000 0.1200 0.0000\n"
              "CONTORNO 0.1200 0.0000 0.1200 0.0600\n"
              "CONTORNO 0.1200 0.0600 0.0000 0.0600\n"
              "CONTORNO 0.0000 0.0600 0.0000 0.0000\n"
              "CONTORNO 0.0000 0.0600 0.1200 0.0600\n"
              "CONTORNO 0.1200 0.0600 0.1200 0.1200\n"
              "CONTORNO 0.1200 0.1200 0.0000 0.1200\n"
              "CONTORNO 0.0000 0.1200 0.0000 0.0600\n"
              "CONTORNO 0.0400 0.1000 0.0600 0.1000\n"
              "CONTORNO 0.0600 0.1000 0.0600 0.0800\n"
              "CONTORNO 0.0600 0.0800 0.0400 0.0800\n"
              "CONTORNO 0.0400 0.0800 0.0400 0.1000\n"
              "CONTORNO 0.0000 0.1200 0.1200 0.1200\n"
              "CONTORNO 0.1200 0.1200 0.1200 0.1800\n"
              "CONTORNO 0.1200 0.1800 0.0000 0.1800\n"
              "CONTORNO 0.0000 0.1800 0.0000 0.1200\n"
              "TEXTOS 'M1: Plantas 1 a 3' 0.0600 -0.0200 0.0040\n");
    // the pieces dashed: a line type 1 after the outline layer was made current
    bool discontinua = false;
    for (const auto &a : f.atributos) discontinua = discontinua || a[4] == 1;
    EXPECT_TRUE(discontinua);
    // the cut range filled with each floor's window width
    ASSERT_EQ(arr_GetNumElementos(d->longitudes), 3u);
    EXPECT_NEAR(arr_GetDouble(d->longitudes, 1), 6.0002, 1e-9);
}

TEST_F(Alzado, AOneFloorOutlineIsTitledWithItsFloorAndCutToItsWindow)
{
    PruebaOpcionesMuro o;
    o.planta_inicio = o.planta_fin = 2;
    prepara(o);
    const prueba_fpl_t f = plano_contorno();
    ASSERT_EQ(f.textos.size(), 1u);
    EXPECT_EQ(f.textos[0].texto, "M1: Planta 2");
    // the window reaches 1 m beyond floor 2's piece: nothing below y = 2
    for (const auto &l : f.lineas) {
        EXPECT_GE(std::min(l[1], l[3]), 2. / ESCALA - 1e-9);
        EXPECT_LE(std::max(l[1], l[3]), 7. / ESCALA + 1e-9);
    }
}

TEST_F(Alzado, TheOutlineCarriesTheBarsWhenAsked)
{
    PruebaOpcionesMuro o;
    prepara(o);
    d->mostrar_alzado_armados = 1;
    const prueba_fpl_t f = plano_contorno();
    int armado = -1, cotas = -1;
    for (const auto &[n, nombre] : f.capas) {
        if (nombre == "ARMADO") armado = n;
        if (nombre == "COTAS") cotas = n;
    }
    ASSERT_GE(armado, 0);
    ASSERT_GE(cotas, 0);
    // two face bars a floor at the cut abscissa (4.5 m: 0.09), with the
    // horizontal bars as lines over the window
    int verticales = 0;
    for (const auto &l : f.lineas)
        if ((int)l[4] == armado && std::fabs(l[0] - l[2]) < 1e-9 && std::fabs(l[0] - (4.5 - 0.15 + 0.03) / ESCALA) < 1e-6)
            verticales++;
    EXPECT_GE(verticales, 3);
    bool con_marca = false;
    for (const auto &t : f.textos)
        if (t.capa == cotas && t.texto.find("D12") != std::string::npos) con_marca = true;
    EXPECT_TRUE(con_marca);
}

TEST_F(Alzado, WithoutMarkNumbersNoLabelShowsOne)
{
    for (bool posiciones : {true, false}) {
        PruebaOpcionesMuro o;
        o.posiciones = posiciones;
        prepara(o);
        const char *nombre = "/usr/VELK/PLANOS/OBRA/SECCION.FPL";
        vplan_salida_t *p = vplan_crea_salida_fpl(nombre);
        ASSERT_NE(p, nullptr);
        muroplan_dibuja_alzado_secciones(p, lista, 1, d, ESCALA);
        vplan_cierra_salida(p);
        const prueba_fpl_t f = prueba_lee_fpl(nombre);
        int con_numero = 0, rotulos = 0;
        for (const auto &t : f.textos) {
            if (t.texto.find("D12") == std::string::npos && t.texto.find("D10") == std::string::npos) continue;
            rotulos++;
            // the vertical bars of floors 1 and 2 carry mark 6
            if (t.texto.find("P6") != std::string::npos) con_numero++;
        }
        EXPECT_GT(rotulos, 0);
        EXPECT_EQ(con_numero > 0, posiciones) << posiciones;
    }
}

TEST_F(Alzado, AFloorWithFewerThanThreeHorizontalBarsIsDrawnWithNineDots)
{
    PruebaOpcionesMuro o;
    o.plantas[0].sh = 2.0;   // two bars over floor 1's 3 m
    prepara(o);
    const char *nombre = "/usr/VELK/PLANOS/OBRA/SECCION.FPL";
    vplan_salida_t *p = vplan_crea_salida_fpl(nombre);
    ASSERT_NE(p, nullptr);
    muroplan_dibuja_alzado_secciones(p, lista, 1, d, ESCALA);
    vplan_cierra_salida(p);
    const prueba_fpl_t f = prueba_lee_fpl(nombre);
    // dots of radius 0.013 / 50 on each face, floors 1 and 2 (0.06 each)
    const double t = 0.013 / ESCALA;
    int planta1 = 0, planta2 = 0;
    for (const auto &c : f.circulos) {
        if (std::fabs(c[2] - t) > 1e-6 || std::fabs(std::fabs(c[0]) - (0.15 - 0.03) / ESCALA + t) > 1e-6) continue;
        if (c[1] > 0 && c[1] < 0.06) planta1++;
        if (c[1] > 0.06 && c[1] < 0.12) planta2++;
    }
    EXPECT_EQ(planta1, 2 * 9);
    EXPECT_EQ(planta2, 2 * 12);   // 12 bars of 0.25 over 3 m
}

TEST_F(Alzado, BarsLappedAtAJunctionStandInsideTheLowerOnes)
{
    struct {
        bool marca;
        double x;   // the bar lines of floor 2 (0.25 m a side), drawing units
    } casos[] = {
        {false, (0.25 - 0.03) / ESCALA},
        {true, (0.25 - 0.03) / ESCALA - 3. * 0.013 / ESCALA},
    };
    for (const auto &c : casos) {
        PruebaOpcionesMuro o;
        o.tolerancia = 0.2;   // the 0.1 width change at floor 2 is not continuous
        o.plantas[0].marca = c.marca;
        for (int f = 1; f < 3; f++) o.plantas[f].izq = o.plantas[f].der = 0.25;
        prepara(o);
        const char *nombre = "/usr/VELK/PLANOS/OBRA/SECCION.FPL";
        vplan_salida_t *p = vplan_crea_salida_fpl(nombre);
        ASSERT_NE(p, nullptr);
        muroplan_dibuja_alzado_secciones(p, lista, 1, d, ESCALA);
        vplan_cierra_salida(p);
        const prueba_fpl_t f = prueba_lee_fpl(nombre);
        int armado = -1;
        for (const auto &[n, nombre_capa] : f.capas)
            if (nombre_capa == "ARMADO") armado = n;
        int izq = 0, der = 0;
        for (const auto &l : f.lineas) {
            if ((int)l[4] != armado || std::fabs(l[0] - l[2]) > 1e-9) continue;
            const double y0 = std::min(l[1], l[3]);
            if (y0 < 0.06 - 1e-9 || y0 > 0.1) continue;   // starting on floor 2
            if (std::fabs(l[0] + c.x) < 1e-6) izq++;
            if (std::fabs(l[0] - c.x) < 1e-6) der++;
        }
        EXPECT_GT(izq, 0) << c.marca;
        EXPECT_GT(der, 0) << c.marca;
    }
}

// ---------------------------------------------------------------------------
// The section sheet on a screen
// ---------------------------------------------------------------------------

class AlzadoPantalla : public Alzado {
protected:
    void SetUp() override
    {
        Alzado::SetUp();
        pantalla_planta_abre(&pantalla_);
        salida_ = vplpanta_pantalla_entorno();
        punto_t a = {-0.12, -0.04}, b = {0.21, 0.2};   // the screen's proportions
        esc_CambiaVentanaPantalla(&a, &b);
        vplpanta_cambia_ventana_pant(salida_, ZONA_PANTALLA);
    }
    void TearDown() override
    {
        pantalla_planta_cierra(&pantalla_);
        Alzado::TearDown();
    }
    void dibuja()
    {
        capas.reinicia();
        pantalla_planta_blanco();
        muroplan_dibuja_alzado_secciones(salida_, lista, 1, d, ESCALA);
    }
    static int tinta(double x0, double y0, double x1, double y1) { return pantalla_planta_tinta(x0, y0, x1, y1); }
    pantalla_planta_t pantalla_;
    vplan_salida_t *salida_ = nullptr;
};

// Drawing units at 1:50: faces at +-0.003, floors 0.06 high, the footing
// 0.01 deep from -0.011 to 0.013, the crown at the window's top (0.18).
TEST_F(AlzadoPantalla, TheWholeWallShowsFacesJointKeysFootingAndCrown)
{
    prepara();
    dibuja();
    struct {
        const char *que;
        double x0, y0, x1, y1;
    } con_tinta[] = {
        {"left face", -0.0034, 0.02, -0.0026, 0.04},
        {"right face", 0.0026, 0.14, 0.0034, 0.16},
        {"joint key of floor 2", -0.0005, 0.0585, 0.0005, 0.0591},
        {"footing bottom", 0.004, -0.0104, 0.008, -0.0096},
        {"footing left side", -0.0114, -0.008, -0.0106, -0.002},
        {"crown", -0.001, 0.1796, 0.001, 0.1804},
    };
    for (const auto &c : con_tinta) EXPECT_GT(tinta(c.x0, c.y0, c.x1, c.y1), 0) << c.que;
    // the hatched slab stubs are not there without slabs
    EXPECT_EQ(tinta(0.005, 0.0563, 0.008, 0.0597), 0);
}

TEST_F(AlzadoPantalla, TheBarDotsLieBetweenTheFacesOnlyWithTheBarsShown)
{
    for (bool armados : {true, false}) {
        prepara();
        d->mostrar_armados = armados;
        dibuja();
        // inside the bar lines (at +-0.0024) of floor 1, below its width
        // mark (at 0.036): the horizontal bars' dots
        const int n = tinta(-0.0022, 0.005, 0.0022, 0.03);
        if (armados)
            EXPECT_GT(n, 0);
        else
            EXPECT_EQ(n, 0);
    }
}

TEST_F(AlzadoPantalla, MiddleFloorsShowBreakLinesAndNeitherFootingNorCrown)
{
    PruebaOpcionesMuro o;
    o.planta_inicio = o.planta_fin = 2;
    prepara(o);
    dibuja();
    // the window of floor 2 runs from y = 2 to 7 (0.04 to 0.14)
    EXPECT_GT(tinta(-0.003, 0.0385, 0.003, 0.0415), 0);   // break line at the bottom
    EXPECT_GT(tinta(-0.003, 0.1385, 0.003, 0.1415), 0);   // and at the top
    EXPECT_EQ(tinta(0.004, -0.0104, 0.008, -0.0096), 0);  // no footing
    EXPECT_EQ(tinta(-0.001, 0.1796, 0.001, 0.1804), 0);   // no crown
}

TEST_F(AlzadoPantalla, SlabsOnBothFacesShowTwoHatchedStubs)
{
    PruebaOpcionesMuro o;
    o.plantas[0].forjado = FORJADO_AMBOS;   // at the top of floor 1, 2.8 to 3.0
    o.plantas[0].forjado_inf = 2.8;
    o.plantas[0].forjado_sup = 3.0;
    prepara(o);
    dibuja();
    EXPECT_GT(tinta(0.005, 0.0563, 0.008, 0.0597), 0);     // right stub, 0.003 to 0.009
    EXPECT_GT(tinta(-0.008, 0.0563, -0.005, 0.0597), 0);   // left stub
}

}   // namespace
