// Tests of the strip footing's longitudinal bars: the limits, the number
// brought into them with its warnings, the spacing, and the footings where
// the rule has no answer (one bar, minimum above maximum); then the
// reinforcement dialog driven by its items.
#include "dgzc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cajas_dialogo.h"
#include "convers.h"
#include "datmater.h"
#include "dlgextns.h"
#include "popupitm.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "velkmsg.h"
#include "vplan.h"
#include "vplrect.h"

namespace {

struct Aviso {
    uint16_t texto;
    int numero, limite;
    bool operator==(const Aviso &) const = default;
};
std::vector<Aviso> s_avisos;
void avisa(uint16_t texto, int numero, int limite) { s_avisos.push_back({texto, numero, limite}); }

dgzc_datos_t zapata(double b, double r, double phi, uint16_t n)
{
    dgzc_datos_t d{};
    d.anchoTotal = b;
    d.canto = 0.5;
    d.recubrimiento = r;
    d.vueloIzquierda = d.vueloDerecha = 0.3;
    d.diamLongMm = phi;
    d.nBarrasLong = n;
    return d;
}

TEST(ZapataCorrida, LimitesDelNumeroDeBarras)
{
    struct Caso {
        double b, r, phi;
        uint16_t min, max;
    } casos[] = {
        {1.0, 0.05, 12, 4, 15},    // ceil(1200/312), floor(950/62)
        {1.0, 0.05, 25, 4, 12},    // a thicker bar lowers the maximum
        {2.0, 0.05, 16, 7, 29},    // ceil(2200/316), floor(1950/66)
        {0.15, 0.05, 32, 2, 1},    // too narrow: no number fits
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.b);
        dgzc_datos_t d = zapata(c.b, c.r, c.phi, 5);
        uint16_t mn = 0, mx = 0;
        dgzc_limites_barras(&d, &mn, &mx);
        EXPECT_EQ(mn, c.min);
        EXPECT_EQ(mx, c.max);
    }
}

TEST(ZapataCorrida, AlAbrirElNumeroSeLlevaASusLimitesConAviso)
{
    struct Caso {
        uint16_t n, queda;
        std::vector<Aviso> avisos;
    } casos[] = {
        {2, 4, {{672, 2, 4}}},
        {20, 15, {{673, 20, 15}}},
        {5, 5, {}},
        {4, 4, {}},
        {15, 15, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.n);
        s_avisos.clear();
        dgzc_datos_t d = zapata(1.0, 0.05, 12, c.n);
        EXPECT_EQ(dgzc_ajusta_barras(&d, CIERTO, avisa), c.n != c.queda);
        EXPECT_EQ(d.nBarrasLong, c.queda);
        EXPECT_EQ(s_avisos, c.avisos);
    }
    // a thicker diameter lowers the number silently
    s_avisos.clear();
    dgzc_datos_t d = zapata(1.0, 0.05, 25, 15);
    EXPECT_TRUE(dgzc_ajusta_barras(&d, FALSO, avisa));
    EXPECT_EQ(d.nBarrasLong, 12);
    EXPECT_TRUE(s_avisos.empty());
}

TEST(ZapataCorrida, SeparacionDeLasBarras)
{
    double s = 0;
    dgzc_datos_t d = zapata(1.0, 0.05, 12, 5);
    ASSERT_TRUE(dgzc_separacion_cm(&d, &s));
    EXPECT_DOUBLE_EQ(s, 21.0);   // (100 - 10 - 6) / 4
    d.nBarrasLong = 15;
    ASSERT_TRUE(dgzc_separacion_cm(&d, &s));
    EXPECT_DOUBLE_EQ(s, 5.0);    // (90 - 18) / 14 = 5.14
    d.nBarrasLong = 1;
    s = -7;
    EXPECT_FALSE(dgzc_separacion_cm(&d, &s));
    EXPECT_EQ(s, -7);
}

// Minimum above maximum: the number keeps the maximum after text 673, and
// one bar has no spacing.
TEST(ZapataCorrida, UnaZapataDondeNoCabeNingunNumeroQuedaEnElMaximo)
{
    s_avisos.clear();
    dgzc_datos_t d = zapata(0.15, 0.05, 32, 3);
    dgzc_ajusta_barras(&d, CIERTO, avisa);
    EXPECT_EQ(d.nBarrasLong, 1);
    EXPECT_EQ(s_avisos, (std::vector<Aviso>{{673, 3, 1}}));
    double s;
    EXPECT_FALSE(dgzc_separacion_cm(&d, &s));
    s_avisos.clear();
    d.nBarrasLong = 0;   // raised to the minimum, then back to the maximum
    dgzc_ajusta_barras(&d, CIERTO, avisa);
    EXPECT_EQ(d.nBarrasLong, 1);
    EXPECT_EQ(s_avisos, (std::vector<Aviso>{{672, 0, 2}, {673, 2, 1}}));
}

TEST(ZapataCorrida, TopeDeLasPatillas)
{
    dgzc_datos_t d = zapata(1.0, 0.05, 12, 5);
    EXPECT_DOUBLE_EQ(dgzc_tope_patilla(&d, 0.0), 5.0);
    EXPECT_DOUBLE_EQ(dgzc_tope_patilla(&d, 0.3), 0.4);
}

// The dialog running: fields typed by the test's list, then the end.
std::vector<std::pair<int16_t, std::string>> s_pulsar;
int16_t s_fin = 1;
int16_t responde(qdlog d, qevt)
{
    if (!s_pulsar.empty()) {
        const auto [id, t] = s_pulsar.front();
        s_pulsar.erase(s_pulsar.begin());
        dlg_SetTextoItem(d, dlg_GetItem(d, id), t.c_str());
        dgzc_item(d, dlg_GetItem(d, id), nullptr);
    } else {
        dlg_TerminaDlog(s_fin);
    }
    return 1;
}

class DialogoZapata : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    dgzc_datos_t datos_{};
    arm_zapata_corrida_t arm_{};
    uint16_t d12 = 0, d25 = 0;   // indices of 12 and 25 mm in the steel's series
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        Internacional.sistema_unidades = 1;
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        conv_carga_textos();
        const serie_diametros_t *serie = dmater_serie_diametros_acero(0);
        ASSERT_NE(serie, nullptr);
        bool hay12 = false, hay25 = false;
        for (uint16_t i = 0; i < serie->numDiams; i++) {
            const double mm = dmater_diam_mm_diametro(serie, i);
            if (mm == 12.0) d12 = i, hay12 = true;
            if (mm == 25.0) d25 = i, hay25 = true;
        }
        ASSERT_TRUE(hay12 && hay25);
        arm_ = arm_zapata_corrida_t{0, d12, 0.2, 0.1, 0.1, 0, d12, 5};
        s_pulsar.clear();
        s_fin = 1;
    }
    void TearDown() override
    {
        dgzc_termina_dialogo();
        dgzc_libera_dialogo();
        conv_libera_textos();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        PruebaPlanta::TearDown();
    }
    // B 1.0 m, depth 0.5 m, cover 0.05 m, the left projection given.
    qdlog abre(uint16_t barras, double vueloIzq = 0.3)
    {
        arm_.nBarrasLong = barras;
        if (!dgzc_prepara_datos(&datos_, &arm_, 1.0, 0.5, 0.05, vueloIzq, 0.3)) return nullptr;
        return dgzc_prepara_dialogo(&datos_);
    }
    static void teclea(qdlog d, int16_t id, const char *t)
    {
        dlg_SetTextoItem(d, dlg_GetItem(d, id), t);
        dgzc_item(d, dlg_GetItem(d, id), nullptr);
    }
    static std::string texto(qdlog d, int16_t id) { return dlg_GetTextoItem(dlg_GetItem(d, id)); }
};

// The section scheme spans the footing and the wall above it up to the
// break line.
TEST_F(DialogoZapata, ElEsquemaCubreLaZapataYElArranqueDelMuro)
{
    ASSERT_NE(abre(5), nullptr);
    const dgzc_datos_t d = datos_;
    vplan_salida_t *l = vplan_crea_salida_limites();
    dgzc_dibuja_esquema(&d, 0.0);
    double x0, y0, x1, y1;
    vplan_limites_salida(l, &x0, &y0, &x1, &y1);
    vplan_destruye_salida(l);
    EXPECT_DOUBLE_EQ(x0, -0.5);
    EXPECT_DOUBLE_EQ(x1, 0.5);
    EXPECT_DOUBLE_EQ(y0, 0.0);
    EXPECT_GE(y1, 1.7 * 0.5);
}

TEST_F(DialogoZapata, AlAbrirLasBarrasSeLlevanASusLimitesYSeMuestraLaSeparacion)
{
    struct Caso {
        uint16_t barras;
        const char *muestra;
        size_t avisos;
    } casos[] = {{2, "4", 1}, {20, "15", 1}, {5, "5", 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.barras);
        cajas_mostradas.clear();
        qdlog d = abre(c.barras);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(texto(d, 14), c.muestra);
        EXPECT_EQ(cajas_mostradas.size(), c.avisos);
        dgzc_termina_dialogo();
    }
    qdlog d = abre(5);
    ASSERT_NE(d, nullptr);
    EXPECT_NE(texto(d, 16).find(" 21 "), std::string::npos) << texto(d, 16);
    // a number outside 4..15 is refused with its message and the old one kept
    cajas_mostradas.clear();
    teclea(d, 14, "16");
    EXPECT_EQ(datos_.nBarrasLong, 5);
    EXPECT_EQ(cajas_mostradas.size(), 1u);
    teclea(d, 14, "6");
    EXPECT_EQ(datos_.nBarrasLong, 6);
    EXPECT_NE(texto(d, 16).find(" 17 "), std::string::npos) << texto(d, 16);   // (100 - 10 - 7.2) / 5
}

TEST_F(DialogoZapata, UnDiametroMasGruesoBajaLasBarrasSinAviso)
{
    qdlog d = abre(15);
    ASSERT_NE(d, nullptr);
    cajas_mostradas.clear();
    pop_SetSeleccion(d, 15, (int16_t)d25);
    dgzc_item(d, dlg_GetItem(d, 15), nullptr);
    EXPECT_EQ(datos_.diamLong, d25);
    EXPECT_EQ(datos_.nBarrasLong, 12);
    EXPECT_EQ(texto(d, 14), "12");
    EXPECT_TRUE(cajas_mostradas.empty());
}

// The hooks: up to 5 m without a projection, up to the depth less both
// covers (0.4 m) under one; the transverse spacing between 5 and 30 cm.
TEST_F(DialogoZapata, TopesDeLasPatillasYSeparacionTransversal)
{
    qdlog d = abre(5, 0.0);
    ASSERT_NE(d, nullptr);
    cajas_mostradas.clear();
    teclea(d, 24, "450");
    EXPECT_DOUBLE_EQ(datos_.patillaIzquierda, 4.5);
    teclea(d, 26, "45");
    EXPECT_DOUBLE_EQ(datos_.patillaDerecha, 0.1);
    EXPECT_EQ(cajas_mostradas.size(), 1u);
    teclea(d, 26, "40");
    EXPECT_DOUBLE_EQ(datos_.patillaDerecha, 0.4);
    teclea(d, 20, "35");
    EXPECT_DOUBLE_EQ(datos_.sepTransversal, 0.2);
    teclea(d, 20, "15");
    EXPECT_DOUBLE_EQ(datos_.sepTransversal, 0.15);
}

// Accepting writes the bars, diameters, spacing and hooks back (the steels
// never); cancelling leaves the record as it was.
TEST_F(DialogoZapata, SoloAlAceptarCambiaElArmado)
{
    qdlog d = abre(5);
    ASSERT_NE(d, nullptr);
    dgzc_termina_dialogo();
    dlg_SetFuncDlog(d, responde);
    arm_.aceroTrans = 0;
    const arm_zapata_corrida_t antes = arm_;
    s_pulsar = {{14, "7"}, {24, "20"}};
    s_fin = 0;
    EXPECT_EQ(dgzc_edita_zapata_corrida(&arm_, 1.0, 0.5, 0.05, 0.3, 0.3), 0);
    EXPECT_EQ(arm_.nBarrasLong, antes.nBarrasLong);
    EXPECT_DOUBLE_EQ(arm_.patillaIzquierda, antes.patillaIzquierda);
    s_pulsar = {{14, "7"}, {24, "20"}};
    s_fin = 1;
    EXPECT_EQ(dgzc_edita_zapata_corrida(&arm_, 1.0, 0.5, 0.05, 0.3, 0.3), 1);
    EXPECT_EQ(arm_.nBarrasLong, 7);
    EXPECT_DOUBLE_EQ(arm_.patillaIzquierda, 0.2);
    EXPECT_EQ(arm_.aceroLong, antes.aceroLong);
    EXPECT_EQ(arm_.aceroTrans, antes.aceroTrans);
}

}  // namespace
