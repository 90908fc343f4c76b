// Tests of a mesh block of the mesh list read against what LS.ali says of
// the mesh: the slab data and sections, the group and flexure lines, and
// every disagreement refused by name with its exit code.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "armlosas.h"
#include "armrech.h"
#include "prueba_armmall.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkio.h"

namespace {

class ListaMalla : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        norma_ = Internacional.norma;
        Internacional.norma = 3;   // a code that keeps rectangular slabs
        vs_limpia_rechazo();
        ali_.mallaabs = 2;
        ali_.Reti_o_Losa = 'L';
        ali_.ax = 1.0, ali_.ay = 0.0;
        ali_.anchoNervX = ali_.anchoNervY = 0.12;
        ali_.deltaX = ali_.deltaY = 0.25;
        ali_.rearmar = 0;
        ali_.numDeLosas = 2;
        ali_.datos_losa_rect = rect_;
    }
    void TearDown() override
    {
        lc_libera_malla_lista(&m_);
        Internacional.norma = norma_;
        PruebaCajas::TearDown();
    }
    // A solid mesh: a calculated slab and a one-way slab not calculated.
    static prueba_malla_lista_t losa()
    {
        prueba_malla_lista_t m;
        m.losas.resize(2);
        m.losas[1].es_de_la_malla = 0;
        m.losas[1].tipo = 'U';
        m.losas[1].capa = 0.05;
        return m;
    }
    // A waffle mesh: a waffle slab 0.30 m with a 0.05 m topping and its drop panel.
    static prueba_malla_lista_t reticular()
    {
        prueba_malla_lista_t m;
        m.tipo = 'R';
        m.losas.resize(2);
        m.losas[0].tipo = 'R', m.losas[0].canto = 0.30, m.losas[0].capa = 0.05;
        m.losas[1].tipo = 'A', m.losas[1].canto = 0.30;
        return m;
    }
    // Reads the block whole; the exit code.
    int lee(const std::string &texto)
    {
        UnidadPrueba::escribe(unidad.en("ARMMALL.TMP"), texto + "FIN\r\n");
        FILE *f = lc_fopen("\\ARMMALL.TMP", "rb", "prueba (VESTRIN)", __LINE__);
        lc_libera_malla_lista(&m_);
        vs_limpia_rechazo();
        int r = lc_lee_cabecera_malla_lista(f, &ali_, &m_);
        for (uint16_t i = 0; r == VS_BIEN && i < m_.numdelosas; i++) r = lc_lee_losa_lista(f, &ali_, &m_, i);
        if (r == VS_BIEN) r = lc_lee_agrupaciones_lista(f, &ali_, &m_);
        lc_fclose(f);
        return r;
    }

    int32_t norma_ = 0;
    lc_datos_losa_rect_t rect_[2]{};
    vs_malla_ali_t ali_{};
    vs_malla_t m_{};
};

TEST_F(ListaMalla, DatosYSeccionesDeLasLosas)
{
    // Solid slab 0.20 m: I = 0.2^3 / 12, yG = 0.10; its base lines read
    // "fi, cada" into {cada, indfi}, the copy equal.
    prueba_malla_lista_t m = losa();
    m.losas[0].base = {{{"2", "20"}, {"4", "15"}, {"3", "25"}, {"5", "10"}}};
    m.losas[0].balasto = 2000.0;
    ASSERT_EQ(lee(prueba_bloque_malla(m)), VS_BIEN) << vs_motivo();
    ASSERT_EQ(m_.numdelosas, 2);
    ASSERT_EQ(m_.numdelosas_de_calculo, 1);
    const vs_datos_losa_t &l = m_.DatosLosa[0];
    EXPECT_NEAR(l.InerciaX, 0.008 / 12.0, 1e-15);
    EXPECT_NEAR(l.InerciaY, 0.008 / 12.0, 1e-15);
    EXPECT_DOUBLE_EQ(l.yGX, 0.10);
    EXPECT_DOUBLE_EQ(l.yGY, 0.10);
    EXPECT_EQ(l.modulo_balasto, 2000.0);   // a foundation slab
    EXPECT_EQ(l.Reti_de_Abaco, VS_SIN_RETICULAR);
    const uint16_t esperado[4][2] = {{20, 2}, {15, 4}, {25, 3}, {10, 5}};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(m_.base[0][k].cada, esperado[k][0]) << k;
        EXPECT_EQ(m_.base[0][k].indfi, esperado[k][1]) << k;
        EXPECT_EQ(m_.baseCopia[0][k].cada, esperado[k][0]) << k;
    }
    EXPECT_EQ(m_.armar[0], 1);
    // The slab not calculated: its topping read, no section, no modulus.
    EXPECT_EQ(m_.DatosLosa[1].tipo, 'U');
    EXPECT_DOUBLE_EQ(m_.DatosLosa[1].capa_compresion, 0.05);
    EXPECT_EQ(m_.DatosLosa[1].InerciaX, 0.0);

    // Waffle 0.30 m, topping 0.05 m, ribs 0.12 m every three cells of
    // 0.25 m: a web of 0.12 / 0.75 = 0.16 m a metre, 0.25 m deep.  By hand:
    // flange 0.05 m2 at 0.275, web 0.04 m2 at 0.125: yG = (0.01375 +
    // 0.005) / 0.09 = 0.2083333; I = 0.16 x 0.25^3 / 12 + 0.04 x
    // 0.0833333^2 + 0.05^3 / 12 + 0.05 x 0.0666667^2 = 0.00071875.
    ali_.Reti_o_Losa = 'R';
    ASSERT_EQ(lee(prueba_bloque_malla(reticular())), VS_BIEN) << vs_motivo();
    EXPECT_NEAR(m_.DatosLosa[0].yGX, 0.0208333333 * 10, 1e-9);
    EXPECT_NEAR(m_.DatosLosa[0].InerciaX, 0.00071875, 1e-10);
    EXPECT_NEAR(m_.DatosLosa[0].InerciaY, 0.00071875, 1e-10);
    // The drop panel is solid and belongs to the waffle slab read last.
    EXPECT_EQ(m_.DatosLosa[1].Reti_de_Abaco, 0);
    EXPECT_NEAR(m_.DatosLosa[1].InerciaX, 0.027 / 12.0, 1e-15);
    EXPECT_DOUBLE_EQ(m_.DatosLosa[1].yGY, 0.15);
    // Ribs along Y twice as wide: only InerciaY changes (web 0.32 m).
    ali_.anchoNervY = 0.24;
    ASSERT_EQ(lee(prueba_bloque_malla(reticular())), VS_BIEN) << vs_motivo();
    const double yG = (0.32 * 0.25 * 0.125 + 0.05 * 0.275) / (0.32 * 0.25 + 0.05);
    EXPECT_NEAR(m_.DatosLosa[0].yGY, yG, 1e-12);
    EXPECT_NEAR(m_.DatosLosa[0].InerciaY,
                0.32 * 0.015625 / 12 + 0.08 * (yG - 0.125) * (yG - 0.125) + 0.000125 / 12 +
                    0.05 * (yG - 0.275) * (yG - 0.275),
                1e-12);
    EXPECT_NEAR(m_.DatosLosa[0].InerciaX, 0.00071875, 1e-10);
}

TEST_F(ListaMalla, LineasDeAgrupacionYDeFlexion)
{
    prueba_malla_lista_t m = losa();
    // bottom H: one across (kept), one along the bars (dropped), one drawn
    // backwards (its widths exchanged); bottom V: one along its bars.
    m.agrupaciones[0] = {{1, 0, 1, 4, 0.5, 0.7}, {0, 1, 5, 1, 0.5, 0.5}, {2, 4, 2, 0, 0.3, 0.9}};
    m.agrupaciones[1] = {{3, 0, 3, 4, 0.5, 0.5}};
    m.agrupaciones[3] = {{0, 2, 4, 2, 0.4, 0.6}};
    m.flexion = {{1, 1, 1, 1}, {0, 0, 3, 3}};
    ASSERT_EQ(lee(prueba_bloque_malla(m)), VS_BIEN) << vs_motivo();
    ASSERT_EQ(m_.agrupaciones[0].num, 2);
    EXPECT_EQ(m_.agrupaciones[0].lista[0].alcanceIzq, 0.5);
    EXPECT_EQ(m_.agrupaciones[0].lista[0].alcanceDer, 0.7);
    EXPECT_EQ(m_.agrupaciones[0].lista[1].x1, 2.0);   // its ends kept
    EXPECT_EQ(m_.agrupaciones[0].lista[1].alcanceIzq, 0.9);
    EXPECT_EQ(m_.agrupaciones[0].lista[1].alcanceDer, 0.3);
    EXPECT_EQ(m_.agrupaciones[1].num, 0);
    EXPECT_EQ(m_.agrupaciones[1].lista, nullptr);
    EXPECT_EQ(m_.agrupaciones[2].lista, nullptr);
    // top V: D = -(dy) ay - (dx) ax = -4 < 0, widths exchanged
    ASSERT_EQ(m_.agrupaciones[3].num, 1);
    EXPECT_EQ(m_.agrupaciones[3].lista[0].alcanceIzq, 0.6);
    // the flexure line of no length is dropped
    ASSERT_EQ(m_.lineasFlexion.numLineas, 1);
    EXPECT_EQ(m_.lineasFlexion.lista[0].x2, 3.0);
}

TEST_F(ListaMalla, ListasQueNoCasanConLaMallaSeRechazan)
{
    struct caso {
        const char *que;
        char malla;
        std::function<void(prueba_malla_lista_t &)> estropea;
        int codigo;
        const char *motivo;
    };
    const caso casos[] = {
        {"tipo R en una malla L", 'L', [](prueba_malla_lista_t &m) { m.tipo = 'R'; }, VS_FICHEROS,
         "tipo de malla 'R'; en LS.ali es 'L'"},
        {"una losa de mas", 'L', [](prueba_malla_lista_t &m) { m.losas.push_back(m.losas[1]); }, VS_FICHEROS,
         "3 losas; en LS.ali tiene 2"},
        {"de la malla 2", 'L', [](prueba_malla_lista_t &m) { m.losas[1].es_de_la_malla = 2; }, VS_FICHEROS,
         "de la malla 2 no es 0 ni 1"},
        {"calculo 0", 'L', [](prueba_malla_lista_t &m) { m.calculo = 0; }, VS_FICHEROS, "0 losas de c\xA0lculo"},
        {"abaco antes del reticular", 'R',
         [](prueba_malla_lista_t &m) { std::swap(m.losas[0], m.losas[1]); }, VS_FICHEROS, "baco sin reticular"},
        {"linea de armado a, 12", 'L', [](prueba_malla_lista_t &m) { m.losas[0].base[1] = {"a", "12"}; },
         VS_FICHEROS, "'a' is not a whole number"},
        {"armar 3", 'L', [](prueba_malla_lista_t &m) { m.losas[0].armar = 3; }, VS_FICHEROS,
         "marca de armado 3"},
        {"luz rectangular 0.01 m distinta", 'L',
         [](prueba_malla_lista_t &m) { m.losas[0].rect = 'R', m.losas[0].luz = 4.01; }, VS_FICHEROS,
         "losa rectangular 1 de luz 4.01 m; en LS.ali 1 de luz 4 m"},
        {"capa de 0.30 en 0.30", 'R', [](prueba_malla_lista_t &m) { m.losas[0].capa = 0.30; }, VS_USUARIO,
         "capa de compresi\xA2n 0.3 m en un canto de 0.3 m"},
        {"canto 0", 'L', [](prueba_malla_lista_t &m) { m.losas[0].canto = 0.0; }, VS_USUARIO, "canto 0 m"},
        {"losa en reticular", 'R', [](prueba_malla_lista_t &m) { m.losas[1].tipo = 'L'; }, VS_FICHEROS,
         "tipo 'L' en una malla 'R'"},
        {"linea de agrupacion sin longitud", 'L',
         [](prueba_malla_lista_t &m) { m.agrupaciones[2] = {{1, 1, 1, 1, 0.5, 0.5}}; }, VS_FICHEROS,
         "agrupaciones sup. hor.: una l\xA1nea de agrupaci\xA2n sin longitud"},
    };
    for (const caso &c : casos) {
        prueba_malla_lista_t m = c.malla == 'R' ? reticular() : losa();
        ali_.Reti_o_Losa = c.malla;
        rect_[0] = {(uint16_t)(c.malla == 'L'), c.malla == 'L' ? 4.0 : 0.0};
        m.losas[0].rect = 'R', m.losas[0].luz = 4.0;
        c.estropea(m);
        EXPECT_EQ(lee(prueba_bloque_malla(m)), c.codigo) << c.que << ": " << vs_motivo();
        EXPECT_NE(std::string(vs_motivo()).find(c.motivo), std::string::npos) << c.que << ": " << vs_motivo();
        if (c.codigo == VS_FICHEROS) {
            EXPECT_NE(std::string(vs_motivo()).find("ARMMALL.TMP, line"), std::string::npos) << vs_motivo();
        }
        EXPECT_NE(std::string(vs_motivo()).find("malla 3"), std::string::npos) << c.que << ": " << vs_motivo();
    }
    // The same span within 1e-4 m of LS.ali's passes.
    prueba_malla_lista_t m = losa();
    ali_.Reti_o_Losa = 'L';
    rect_[0] = {1, 4.00004};
    m.losas[0].rect = 'R', m.losas[0].luz = 4.0;
    EXPECT_EQ(lee(prueba_bloque_malla(m)), VS_BIEN) << vs_motivo();
    // A re-reinforcement takes LS.ali's marks and reads none.
    ali_.rearmar = 1;
    m.rearmar = true;
    EXPECT_EQ(lee(prueba_bloque_malla(m)), VS_BIEN) << vs_motivo();
    EXPECT_EQ(m_.DatosLosa[0].luz_menor, 4.00004);
}

TEST_F(ListaMalla, BloqueCortadoEnCadaLineaSeRechaza)
{
    prueba_malla_lista_t m = losa();
    m.agrupaciones[2] = {{1, 0, 1, 4, 0.5, 0.7}};
    m.flexion = {{0, 0, 3, 3}};
    const std::string t = prueba_bloque_malla(m);
    ASSERT_EQ(lee(t), VS_BIEN) << vs_motivo();
    int cortes = 0;
    for (size_t p = t.find("\r\n"); p != std::string::npos && p + 2 < t.size(); p = t.find("\r\n", p + 2)) {
        // "FIN" then stands where the item is due
        const int r = lee(t.substr(0, p + 2));
        EXPECT_EQ(r, VS_FICHEROS) << "cut after byte " << p << ": " << vs_motivo();
        EXPECT_NE(std::string(vs_motivo()).find("ARMMALL.TMP"), std::string::npos) << vs_motivo();
        cortes++;
    }
    EXPECT_GT(cortes, 20);
}

}  // namespace
