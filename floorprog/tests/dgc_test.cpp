// Tests of the load dialogs by their items: typed values in both unit
// systems, out-of-range values refused or clamped, the kind switch hiding
// the operations, the CCE cycle of the single-load dialog, the refusal of
// an operation in a job without CCE and the result of each end.
#include "dgc.h"

#include <gtest/gtest.h>

#include <string>

#include "acciones.h"
#include "bucledlg.h"
#include "cajas_dialogo.h"
#include "cargas.h"
#include "convers.h"
#include "mc.h"
#include "obra.h"
#include "popupitm.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkmsg.h"

namespace {

class Dialogos : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        Internacional.sistema_unidades = 1;
        vdefObra.asigCCE->numCCE = 3;
        for (int i = 0; i < 3; i++) vdefObra.asigCCE->tipoCCE[i] = (signed char)(i + 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        conv_carga_textos();
    }
    void TearDown() override
    {
        mc_libera_dialogo_carga();
        conv_libera_textos();
        Internacional.sistema_unidades = 1;
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        PruebaPlanta::TearDown();
    }
    static void teclea(qdlog d, int16_t id, const char *texto, dlg_func_item_t f)
    {
        qitem it = dlg_GetItem(d, id);
        dlg_SetTextoItem(d, it, texto);
        f(d, it, nullptr);
    }
    static std::string texto(qdlog d, int16_t id) { return dlg_GetTextoItem(dlg_GetItem(d, id)); }
};

// Unit system 2: 98.1 typed for a line load is 10 t/m; 3200 (326.2 t/m)
// is refused in the load dialog and clamped to 320 t/m (3139 shown) in the
// single-load dialog; 0.005 is refused in both.
TEST_F(Dialogos, ValoresTecleadosEnElSistema2)
{
    Internacional.sistema_unidades = 2;
    dgc_datos_t d = {EDCARG_LINEAL, 1.0, 1.0, 1.0, 1, &vdefObra, 1, 1, 1};
    qdlog dlg = dgc_crea_dialogo(&d, 1);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(texto(dlg, 10), "9.81");
    EXPECT_EQ(texto(dlg, 11), conv_texto_unidad(2));
    teclea(dlg, 10, "98.1", dgc_item);
    EXPECT_NEAR(d.valorLineal, 10.0, 1e-9);
    teclea(dlg, 10, "3200", dgc_item);
    EXPECT_NEAR(d.valorLineal, 10.0, 1e-9);
    EXPECT_EQ(texto(dlg, 10), "98.1");
    teclea(dlg, 10, "0.005", dgc_item);
    EXPECT_NEAR(d.valorLineal, 10.0, 1e-9);
    dlg_LiberaDlog(dlg);

    carga_lineal_t *c = carl_crea(p_crea(0, 0), p_crea(1, 0), 1.0, 1);
    qdlog una = mc_prepara_dialogo_carga(EDCARG_LINEAL, c);
    ASSERT_NE(una, nullptr);
    EXPECT_EQ(texto(una, DLG_VERCAR_IT_VALOR), " 9.81");
    EXPECT_EQ(texto(una, 6), "KN/m");
    EXPECT_FALSE(dlg_ItemVisible(dlg_GetItem(una, 5)));
    teclea(una, DLG_VERCAR_IT_VALOR, "3200", mc_valida_valor);
    EXPECT_EQ(texto(una, DLG_VERCAR_IT_VALOR), " 3139");
    teclea(una, DLG_VERCAR_IT_VALOR, "0.005", mc_valida_valor);
    EXPECT_EQ(texto(una, DLG_VERCAR_IT_VALOR), " 9.81");
    teclea(una, DLG_VERCAR_IT_VALOR, "98.1", mc_valida_valor);
    EXPECT_EQ(mc_acepta_dialogo_carga(una, EDCARG_LINEAL, c), 2);
    EXPECT_NEAR(c->valor, 10.0, 1e-9);
    carl_libera(c);
}

// The kind switch shows the other kind's value and hides operations 2 to 5
// when the floor has no load of that kind; the CCE number takes effect.
TEST_F(Dialogos, CambioDeTipoYDeHipotesis)
{
    dgc_datos_t d = {EDCARG_PUNTUAL, 2.0, 3.0, 4.0, 1, &vdefObra, 1, 0, 1};
    qdlog dlg = dgc_crea_dialogo(&d, 1);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg_ItemVisible(dlg_GetItem(dlg, 2)));
    pop_SetSeleccion(dlg, 9, EDCARG_LINEAL);
    dgc_item(dlg, dlg_GetItem(dlg, 9), nullptr);
    EXPECT_EQ(d.tipo, EDCARG_LINEAL);
    EXPECT_EQ(texto(dlg, 10), "3");
    for (int16_t id = 2; id <= 5; id++) EXPECT_FALSE(dlg_ItemVisible(dlg_GetItem(dlg, id))) << id;
    teclea(dlg, 13, "3", dgc_item);
    EXPECT_EQ(d.cce, 3);
    EXPECT_NE(texto(dlg, 14).find("\x03\x05"), std::string::npos);
    teclea(dlg, 13, "4", dgc_item);   // above numCCE: kept
    EXPECT_EQ(d.cce, 3);
    dlg_LiberaDlog(dlg);
}

// In a job with 3 CCE a click on the type name of CCE 3 shows CCE 1; an
// out-of-range number beeps and restores the previous one.
TEST_F(Dialogos, CicloDeHipotesisDeUnaCarga)
{
    carga_puntual_t *c = car_crea(p_crea(0, 0), 1.0, 3);
    qdlog una = mc_prepara_dialogo_carga(EDCARG_PUNTUAL, c);
    ASSERT_NE(una, nullptr);
    EXPECT_EQ(texto(una, DLG_VERCAR_IT_GRUPO), "3");
    mc_cambia_cce(una, dlg_GetItem(una, DLG_VERCAR_IT_NOMGR), nullptr);
    EXPECT_EQ(texto(una, DLG_VERCAR_IT_GRUPO), "1");
    mc_cambia_cce(una, dlg_GetItem(una, DLG_VERCAR_IT_NOMGR), nullptr);
    EXPECT_EQ(texto(una, DLG_VERCAR_IT_GRUPO), "2");
    teclea(una, DLG_VERCAR_IT_GRUPO, "7", mc_valida_cce);
    EXPECT_EQ(texto(una, DLG_VERCAR_IT_GRUPO), "3");
    mc_acepta_dialogo_carga(una, EDCARG_PUNTUAL, c);
    EXPECT_EQ(c->hipotesis, 3);
    carp_libera(c);
}

// A job without CCE: the CCE items are hidden and any operation is
// refused with "#1290#"; leaving is allowed.
TEST_F(Dialogos, FinesDelDialogo)
{
    vdefObra.asigCCE->numCCE = 0;
    dgc_datos_t d = {EDCARG_PUNTUAL, 2.0, 3.0, 4.0, 0, &vdefObra, 1, 1, 1};
    qdlog dlg = dgc_crea_dialogo(&d, 1);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg_ItemVisible(dlg_GetItem(dlg, 13)));
    EXPECT_EQ(dgc_fin(dlg, 1), 0);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find("CCE"), std::string::npos) << cajas_mostradas[0];
    EXPECT_EQ(dgc_fin(dlg, 0), 1);
    dlg_LiberaDlog(dlg);

}

}  // namespace
