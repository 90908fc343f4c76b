// The dimensioned drawing of a profile: the items each type gets, where
// the stacked lines go, the texts written, the nearest item to a click, the
// drawing on a recording device and, through a description, on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "convers.h"
#include "velkconf.h"
#include "defperf.h"
#include "descperf.h"
#include "dibperf.h"
#include "edi_piez.h"
#include "genusfon.h"
#include "prueba_dispositivo.h"
#include "prueba_fuentes.h"
#include "prueba_informes.h"
#include "prueba_miembros.h"
#include "prueba_pantalla_planta.h"
#include "punto.h"
#include "vplan_atributos.h"

namespace {

class DibujoPerfil : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        prueba_instala_fuentes(unidad.actual());   // texts are measured in them
        conf_lee_internacional(NULL);
        conv_carga_textos();   // the unit names
    }
    void TearDown() override
    {
        for (array_t *a : datos_) arr_Destruir(a);
        conv_libera_textos();
        PruebaRegistro::TearDown();
    }
    // The default profile of a type, kept until the test ends.
    array_t *datos(uint16_t tipo)
    {
        datos_.push_back(datos_por_defecto(tipo));
        return datos_.back();
    }
    static void pon(uint16_t tipo, array_t *d, int tipo_dato, double v)
    {
        arr_SetDouble(d, defperf_indice_tipo_dato_real(tipo, tipo_dato), v);
    }
    static const cota_t *item(const array_t *cotas, uint16_t tipo, int tipo_dato)
    {
        return static_cast<const cota_t *>(arr_GetPuntero(cotas, defperf_indice_tipo_dato_real(tipo, tipo_dato)));
    }
    std::vector<array_t *> datos_;
};

struct Cotas {
    array_t *a;
    explicit Cotas(array_t *cotas) : a(cotas) {}
    ~Cotas() { arr_DestruirPunteros(a, dibperf_libera_cota); }
};

// Per type: the dimension lines and text lines its default profile gets;
// every item sits at its datum's index and none is missing.
TEST_F(DibujoPerfil, CadaTipoTieneSusLineasYSusTextos)
{
    struct Caso {
        uint16_t tipo;
        int lineas, textos;
    };
    const Caso casos[] = {{0, 4, 0},  {1, 2, 2},  {2, 3, 2},  {3, 3, 2},  {4, 5, 2},  {5, 3, 2},  {6, 2, 2},
                          {7, 4, 0},  {8, 1, 1},  {9, 2, 0},  {10, 4, 0}, {11, 4, 0}, {12, 2, 1}, {13, 4, 0},
                          {14, 1, 1}, {15, 1, 1}, {16, 1, 0}, {17, 1, 0}, {18, 1, 0}, {19, 2, 0}, {20, 1, 2},
                          {21, 1, 2}, {22, 2, 2}, {23, 3, 3}, {24, 4, 3}, {25, 5, 3}, {26, 3, 0}, {27, 2, 2},
                          {28, 4, 2}, {29, 4, 0}, {30, 5, 1}, {31, 4, 0}, {32, 0, 4}, {33, 4, 2}};
    ASSERT_EQ(sizeof casos / sizeof casos[0], (size_t)DEFPERF_NUM_TIPOS_PERFIL);
    for (const Caso &c : casos) {
        Cotas k(dibperf_cotas_perfil(c.tipo, datos(c.tipo)));
        ASSERT_EQ((int)arr_GetNumElementos(k.a), c.lineas + c.textos) << c.tipo;
        int lineas = 0, textos = 0;
        for (uint32_t i = 0; i < arr_GetNumElementos(k.a); i++) {
            const cota_t *ct = static_cast<const cota_t *>(arr_GetPuntero(k.a, i));
            ASSERT_NE(ct, nullptr) << c.tipo << " " << i;
            (ct->es_texto ? textos : lineas)++;
        }
        EXPECT_EQ(lineas, c.lineas) << c.tipo;
        EXPECT_EQ(textos, c.textos) << c.tipo;
    }
    EXPECT_TRUE(registro().empty());
}

// An IL: h on the left, b below, e above the web, e1 right of the top flange.
TEST_F(DibujoPerfil, LaDobleTeLaminadaSeAcotaPorSusCuatroLados)
{
    const uint16_t t = DEFPERF_DOBLETE_LAMINADA;
    array_t *d = datos(t);
    const double h = defperf_valor_dato_real(t, d, DATPERF_CANTO), b = defperf_valor_dato_real(t, d, DATPERF_ANCHO_ALA);
    const double e = defperf_valor_dato_real(t, d, DATPERF_ESPESOR_ALMA);
    const double e1 = defperf_valor_dato_real(t, d, DATPERF_ESPESOR_ALA);
    Cotas k(dibperf_cotas_perfil(t, d));
    double x1, y1, x2, y2;
    dibperf_segmento_referencia(item(k.a, t, DATPERF_CANTO), &x1, &y1, &x2, &y2);
    EXPECT_LT(x1, 0.);
    EXPECT_DOUBLE_EQ(x1, x2);
    EXPECT_NEAR(y2 - y1, h, 1e-12);
    dibperf_segmento_referencia(item(k.a, t, DATPERF_ANCHO_ALA), &x1, &y1, &x2, &y2);
    EXPECT_LT(y1, 0.);
    EXPECT_NEAR(x2 - x1, b, 1e-12);
    dibperf_segmento_referencia(item(k.a, t, DATPERF_ESPESOR_ALMA), &x1, &y1, &x2, &y2);
    EXPECT_GT(y1, h);
    EXPECT_NEAR(std::fabs(x2 - x1), e, 1e-12);
    EXPECT_NEAR((x1 + x2) / 2., b / 2., 1e-12);   // over the web
    dibperf_segmento_referencia(item(k.a, t, DATPERF_ESPESOR_ALA), &x1, &y1, &x2, &y2);
    EXPECT_GT(x1, b);
    EXPECT_NEAR(std::fabs(y2 - y1), e1, 1e-12);
    EXPECT_GT(std::fmin(y1, y2), h / 2.);   // the top flange
}

// A ZRC's h goes outside the a2 line on the right, which is outside the box.
TEST_F(DibujoPerfil, LaZetaRigidizadaApilaElCantoFueraDelRigidizador)
{
    const uint16_t t = DEFPERF_ZETA_RIGIDIZADA_CONFORMADO;
    array_t *d = datos(t);
    double ox, oy, ex, ey;
    dibperf_limites_perfil(t, d, &ox, &oy, &ex, &ey);
    Cotas k(dibperf_cotas_perfil(t, d));
    const cota_t *a2 = item(k.a, t, DATPERF_RIGIDIZADOR_2), *h = item(k.a, t, DATPERF_CANTO);
    EXPECT_DOUBLE_EQ(a2->x_ini, ex);
    EXPECT_GT(h->x_ini, a2->x_ini + 0.025);   // beyond a2's line and its text
    EXPECT_DOUBLE_EQ(h->y_ini, 0.);
    EXPECT_DOUBLE_EQ(h->y_fin, ey);
}

// A CRRC whose two hp and bi exceed h puts hp at the drawing's left edge.
TEST_F(DibujoPerfil, LaCanalConRigidizadoresMueveHpAlBordeIzquierdo)
{
    const uint16_t t = DEFPERF_CANAL_TECNOSTEEL_CONFORMADO;
    for (bool excede : {false, true}) {
        array_t *d = datos(t);
        const double h = defperf_valor_dato_real(t, d, DATPERF_CANTO);
        const double bi = defperf_valor_dato_real(t, d, DATPERF_COTA_BI);
        if (excede) pon(t, d, DATPERF_COTA_HP, (h - bi) / 2. + 0.001);
        struct limites_t lim = {DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, 0};
        Cotas k(dibperf_cotas(t, d, &lim));
        const cota_t *hp = item(k.a, t, DATPERF_COTA_HP), *cbi = item(k.a, t, DATPERF_COTA_BI);
        if (excede) {
            EXPECT_LT(hp->x_ini, cbi->x_ini - 0.025) << "left of the bi line";
            EXPECT_GE(hp->x_ini, lim.xmin);
        } else {
            EXPECT_DOUBLE_EQ(hp->x_ini, 0.);
        }
    }
}

// The generic profile: the fixed symbol, four property texts with their
// units, and no legend.
TEST_F(DibujoPerfil, ElPerfilGenericoEsUnSimboloConCuatroTextos)
{
    const uint16_t t = DEFPERF_PERFIL_GENERICO;
    array_t *d = datos(t);
    DispositivoPrueba disp;
    vplan_salida_t *s = disp.abre();
    dibperf_dibuja_perfil(s, t, d, 0);
    dibperf_dibuja_cotas(s, t, d, nullptr, 0);
    vplan_destruye_salida(s);
    const std::string todo = disp.todas();
    EXPECT_NE(todo.find("linea 0 0.07 0.14 0.07"), std::string::npos) << todo;
    EXPECT_NE(todo.find("texto 'Y' 0.14 0.063 9"), std::string::npos);
    EXPECT_NE(todo.find("texto 'Z' 0.077 0.14 7"), std::string::npos);
    std::vector<std::string> textos;
    for (const std::string &l : disp.llamadas)
        if (l.rfind("texto '", 0) == 0 && l.find("' ", 7) > 8) textos.push_back(l.substr(7, l.find("' ", 7) - 7));
    ASSERT_EQ(textos.size(), 4u) << todo;
    const char *simbolos[] = {"A (", "Iyy (", "Izz (", "It ("};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(textos[i].rfind(simbolos[i], 0), 0u) << textos[i];
        EXPECT_NE(textos[i].find(") = "), std::string::npos) << textos[i];
    }
    EXPECT_EQ(todo.find("Cotas en"), std::string::npos);
}

// Dimension lines write their length in mm with one decimal; the legend
// closes the drawing.
TEST_F(DibujoPerfil, LasCotasSeEscribenEnMilimetrosConUnDecimal)
{
    const uint16_t t = DEFPERF_DOBLETE_ARMADA;
    array_t *d = datos(t);
    pon(t, d, DATPERF_CANTO, 0.15236);
    pon(t, d, DATPERF_ANCHO_ALA, 0.1);
    pon(t, d, DATPERF_ESPESOR_ALA, 0.0083);
    Cotas k(dibperf_cotas_perfil(t, d));
    struct Caso {
        int tipo_dato;
        const char *texto;
    };
    const Caso casos[] = {{DATPERF_CANTO, "152.4"}, {DATPERF_ANCHO_ALA, "100"}, {DATPERF_ESPESOR_ALA, "8.3"}};
    DispositivoPrueba disp;
    vplan_salida_t *s = disp.abre();
    dibperf_dibuja_cotas(s, t, d, nullptr, 0);
    vplan_destruye_salida(s);
    for (const Caso &c : casos) {
        char texto[32];
        dibperf_texto_cota(item(k.a, t, c.tipo_dato), texto, sizeof texto);
        EXPECT_STREQ(texto, c.texto);
        EXPECT_NE(disp.todas().find(std::string("texto '") + c.texto + "'"), std::string::npos) << c.texto;
    }
    EXPECT_NE(disp.todas().find("texto 'Cotas en mm'"), std::string::npos) << disp.todas();
}

// A click on a text's reference line picks the text, though the dimension
// line of b lies close above it.
TEST_F(DibujoPerfil, LaCotaMasProximaAUnaPulsacion)
{
    const uint16_t t = DEFPERF_CANAL_SIMPLE_CONFORMADO;
    array_t *d = datos(t);
    Cotas k(dibperf_cotas_perfil(t, d));
    const uint16_t ie = defperf_indice_tipo_dato_real(t, DATPERF_ESPESOR);
    double x1, y1, x2, y2;
    dibperf_segmento_referencia(item(k.a, t, DATPERF_ESPESOR), &x1, &y1, &x2, &y2);
    EXPECT_EQ(dibperf_cota_mas_proxima(k.a, (x1 + x2) / 2., y1), ie);
    double bx1, by1, bx2, by2;
    dibperf_segmento_referencia(item(k.a, t, DATPERF_ANCHO_ALA), &bx1, &by1, &bx2, &by2);
    EXPECT_LT(by1 - y1, 0.06);   // the b line is near
    EXPECT_EQ(dibperf_cota_mas_proxima(k.a, (bx1 + bx2) / 2., by1),
              defperf_indice_tipo_dato_real(t, DATPERF_ANCHO_ALA));
    // A click left of the drawing's middle height picks h.
    EXPECT_EQ(dibperf_cota_mas_proxima(k.a, -0.05, 0.05), defperf_indice_tipo_dato_real(t, DATPERF_CANTO));
}

// The limits hold the box, every item and the legend under the last text.
TEST_F(DibujoPerfil, LosLimitesContienenCajaCotasYLeyenda)
{
    const uint16_t t = DEFPERF_CANAL_SIMPLE_CONFORMADO;
    array_t *d = datos(t);
    double px0, py0, px1, py1, ox, oy, ex, ey;
    dibperf_limites_perfil(t, d, &px0, &py0, &px1, &py1);
    EXPECT_DOUBLE_EQ(px0, 0.);
    EXPECT_DOUBLE_EQ(py0, 0.);
    EXPECT_DOUBLE_EQ(px1, defperf_valor_dato_real(t, d, DATPERF_ANCHO_ALA));
    EXPECT_DOUBLE_EQ(py1, defperf_valor_dato_real(t, d, DATPERF_CANTO));
    dibperf_extension_con_cotas(t, d, &ox, &oy, &ex, &ey);
    EXPECT_LT(ox, -0.025);
    Cotas k(dibperf_cotas_perfil(t, d));
    const cota_t *r = item(k.a, t, DATPERF_RADIO), *e = item(k.a, t, DATPERF_ESPESOR);
    EXPECT_LT(r->y_ini, e->y_ini - 0.015);   // each text under the one before
    EXPECT_LT(oy, r->y_ini - 2 * 0.015);     // and the legend under the last
}

TEST_F(DibujoPerfil, LosErroresSeAvisan)
{
    const uint16_t t = DEFPERF_DOBLETE_LAMINADA;
    array_t *d = datos(t);
    DispositivoPrueba disp;
    vplan_salida_t *s = disp.abre();
    array_t *cotas = arr_Crear(0, elem_PUNTERO, 0);
    array_t *antes = cotas;
    ignora_informes(2);
    dibperf_dibuja_cotas(s, t, d, &cotas, 0);
    EXPECT_EQ(cotas, antes);
    EXPECT_EQ(informes("*cotasPerfil == NULL"), 1);
    Cotas k(dibperf_cotas_perfil(t, d));
    dibperf_dibuja_cota_color(s, k.a, 0, t, 0.1, 0, 17);
    EXPECT_EQ(informes("color <= 16"), 1);
    vplan_destruye_salida(s);
    arr_Destruir(cotas);
    EXPECT_EXIT(dibperf_cotas_perfil(34, d), testing::ExitedWithCode(4), "");
}

// A description drawn on the screen channel of the previews: the outline's
// layer in colour 1, the dimensions beside it, nothing inside the web gap.
class DibujoPerfilPantalla : public DibujoPerfil {
protected:
    void SetUp() override
    {
        DibujoPerfil::SetUp();
        pantalla_planta_abre(&p_);
    }
    void TearDown() override
    {
        pantalla_planta_cierra(&p_);
        gen_Termina();   // the glyph files are on this test's drive
        DibujoPerfil::TearDown();
    }
    pantalla_planta_t p_;
};

TEST_F(DibujoPerfilPantalla, LaDescripcionSeDibujaEnSusDosCapas)
{
    const uint16_t t = DEFPERF_DOBLETE_ARMADA;
    array_t *d = datos(t);
    descr_perfil_t *perfil = descperf_crea(t, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, nullptr, d, nullptr);
    double ox, oy, ex, ey;
    edi_piez_limites(perfil, nullptr, CIERTO, &ox, &oy, &ex, &ey);
    punto_t o = {ox, oy}, e = {ex, ey};
    esc_CambiaVentanaPantalla(&o, &e);
    pantalla_planta_blanco();
    BYTE capa_perfil = 0, capa_cotas = 0;
    vplan_salida_t *s = edi_piez_abre_dibujo(&capa_perfil, &capa_cotas);
    EXPECT_NE(capa_perfil, capa_cotas);
    edi_piez_dibuja(s, perfil, nullptr, capa_cotas, capa_perfil);
    vplan_cierra_salida(s);
    const double h = defperf_valor_dato_real(t, d, DATPERF_CANTO), b = defperf_valor_dato_real(t, d, DATPERF_ANCHO_ALA);
    const double e1 = defperf_valor_dato_real(t, d, DATPERF_ESPESOR_ALA);
    const double w = defperf_valor_dato_real(t, d, DATPERF_ESPESOR_ALMA);
    const double px = esc_PixelsAMetros(2.0);
    EXPECT_GT(pantalla_planta_tinta(0., -px, b, px), 0);              // the bottom edge
    EXPECT_GT(pantalla_planta_tinta(-px, 0., px, h), 0);              // the left edge
    EXPECT_EQ(pantalla_planta_tinta(px, e1 + px, (b - w) / 2. - px, h - e1 - px), 0);   // between flanges
    EXPECT_GT(pantalla_planta_tinta(-0.04, h / 4., -0.01, 3. * h / 4.), 0);   // h's line on the left
    descperf_libera(&perfil);
    EXPECT_TRUE(registro().empty());
}

}  // namespace
