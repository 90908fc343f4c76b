// Tests of the variable parameters dialog: the settings shown, whole
// numbers rewritten (a negative one as 0), acceptance writing every setting
// back and marking them changed, the 0/1 pair, a dialog left without
// acceptance changing nothing,
// and a text of more than 3 characters refused with the dialog kept open.
#include "opv.h"

#include <gtest/gtest.h>

#include <string>

#include "cajas_dialogo.h"
#include "defectos.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"

namespace {

class ParametrosVariables : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        def_inicializa();
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
    }
    void TearDown() override
    {
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        def_libera();
        PruebaPlanta::TearDown();
    }
    static std::string texto(qdlog dlg, int16_t id) { return dlg_GetTextoItem(dlg_GetItem(dlg, id)); }
    static bool marcado(qdlog dlg, int16_t id) { return dlg_ItemMarcado(dlg_GetItem(dlg, id)); }
    static void escribe(qdlog dlg, int16_t id, const char *t)
    {
        qitem it = dlg_GetItem(dlg, id);
        dlg_SetTextoItem(dlg, it, t);
        if (it->func != nullptr) it->func(dlg, it, nullptr);
    }
};

TEST_F(ParametrosVariables, MuestraLosAjustes)
{
    ASSERT_TRUE(def_asigna_entero_linea(4, 2));
    ASSERT_TRUE(def_asigna_entero_linea(50, 1));
    ASSERT_TRUE(def_asigna_texto_linea(32, "P1"));
    ASSERT_TRUE(def_asigna_real_linea(34, 34.6));
    qdlog dlg = opv_crea_dialogo();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(texto(dlg, 0), " 5");    // 0.05 in hundredths
    EXPECT_EQ(texto(dlg, 4), "20");    // 0.2
    EXPECT_EQ(texto(dlg, 5), " 5");
    EXPECT_EQ(texto(dlg, 6), "P1");
    EXPECT_EQ(texto(dlg, 7), "35");    // the nearest whole number
    EXPECT_FALSE(marcado(dlg, 1));
    EXPECT_TRUE(marcado(dlg, 3));
    for (auto [id, m] : {std::pair<int16_t, bool>{9, false}, {10, true}, {11, false}, {12, true}, {15, false}, {16, true}})
        EXPECT_EQ(marcado(dlg, id), m) << id;
    EXPECT_FALSE(dlg_GetItem(dlg, 8)->flags & ITEM_HABILITADO);
    dlg_LiberaDlog(dlg);
}

TEST_F(ParametrosVariables, AceptarEscribeLosAjustes)
{
    qdlog dlg = opv_crea_dialogo();
    ASSERT_NE(dlg, nullptr);
    escribe(dlg, 0, "-3");
    EXPECT_EQ(texto(dlg, 0), " 0");
    escribe(dlg, 4, "35");
    escribe(dlg, 5, "0");    // at least 1 once accepted
    escribe(dlg, 6, "ABC");
    escribe(dlg, 7, "12.5");
    dlg_MarcaRadio(dlg, dlg_GetItem(dlg, 2));
    dlg_MarcaRadio(dlg, dlg_GetItem(dlg, 9));    // line 49 was 1
    dlg_MarcaRadio(dlg, dlg_GetItem(dlg, 14));   // line 51 stays 1
    // the 0/1 pair: the clicked item marked, the other not
    qitem uno = dlg_GetItem(dlg, 16);
    dlg_MarcaItem(uno, CIERTO);
    uno->func(dlg, uno, nullptr);
    EXPECT_FALSE(marcado(dlg, 15));
    EXPECT_TRUE(marcado(dlg, 16));
    EXPECT_TRUE(opv_acepta(dlg));
    dlg_LiberaDlog(dlg);
    EXPECT_TRUE(def_cambiado());
    EXPECT_DOUBLE_EQ(def_real_linea(3), 0.0);
    EXPECT_EQ(def_entero_linea(4), 1);
    EXPECT_DOUBLE_EQ(def_real_linea(5), 0.35);
    EXPECT_EQ(def_entero_linea(40), 1);
    EXPECT_STREQ(def_texto_linea(32), "ABC");
    EXPECT_STREQ(vdefRefBase, "ABC");
    EXPECT_DOUBLE_EQ(def_real_linea(34), 12.5);
    for (auto [linea, v] : {std::pair{49, 0}, {50, 0}, {51, 1}, {80, 1}}) EXPECT_EQ(def_entero_linea(linea), v) << linea;
}

// Four characters: the close check shows the refusal and keeps the dialog
// open; acceptance writes nothing.
TEST_F(ParametrosVariables, TextoDeMasDeTresCaracteres)
{
    qdlog dlg = opv_crea_dialogo();
    ASSERT_NE(dlg, nullptr);
    escribe(dlg, 4, "40");
    escribe(dlg, 6, "ABCD");
    EXPECT_EQ(opv_fin(dlg, 1), 0);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find("El texto tiene como m"), std::string::npos) << cajas_mostradas[0];
    EXPECT_NE(cajas_mostradas[0].find("3 caracteres"), std::string::npos) << cajas_mostradas[0];
    EXPECT_EQ(opv_fin(dlg, 0), 1);   // cancelling is always allowed
    EXPECT_FALSE(opv_acepta(dlg));
    EXPECT_DOUBLE_EQ(def_real_linea(5), 0.2);
    EXPECT_STREQ(def_texto_linea(32), vdefRefBase);
    EXPECT_NE(std::string(vdefRefBase), "ABC");
    escribe(dlg, 6, "ABC");
    EXPECT_EQ(opv_fin(dlg, 1), 1);
    dlg_LiberaDlog(dlg);
}

// Cancelled (the dialog freed without acceptance): the fields and the 0/1
// pair changed in it leave the settings as they were.
TEST_F(ParametrosVariables, SinAceptarNadaCambia)
{
    qdlog dlg = opv_crea_dialogo();
    ASSERT_NE(dlg, nullptr);
    escribe(dlg, 0, "12");
    qitem cero = dlg_GetItem(dlg, 15);
    dlg_MarcaItem(cero, CIERTO);
    cero->func(dlg, cero, nullptr);
    EXPECT_FALSE(marcado(dlg, 16));
    dlg_LiberaDlog(dlg);
    EXPECT_FALSE(def_cambiado());
    EXPECT_DOUBLE_EQ(def_real_linea(3), 0.05);
    EXPECT_EQ(def_entero_linea(80), 1);
}

}  // namespace
