// Tests of the label style picker: the dialog opens on the style and check
// box given, a click on a sample selects it, the answers are read back; the
// samples' extents are at least 2.7 m across.
#include "dgtr.h"

#include <gtest/gtest.h>

#include "cajas_dialogo.h"
#include "ctlcompu.h"
#include "opsalveo.h"
#include "uni.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "prueba_trabex.h"

namespace {

class EstiloRotulos : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        obra_libera(&vdefObra);
        prueba_trabex_crea_obra(&vdefObra, "/OBRAS/PRUEBA.Q8A");   // the bars' diameters
        prueba_instala_fuentes(unidad.actual());                   // the labels' texts
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
    }
    void TearDown() override
    {
        dgtr_libera();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        PruebaPlanta::TearDown();
    }
};

TEST_F(EstiloRotulos, EligeUnEstiloYLaMarca)
{
    qdlog dlg = dgtr_crea_dialogo(1, 7);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dgtr_seleccionado(), 7);
    qitem muestra = dlg_GetItem(dlg, 12);
    ASSERT_NE(muestra, nullptr);
    ASSERT_NE(muestra->func, nullptr);   // a click on the sample reaches the picker
    dgtr_selecciona(dlg, 12);
    dgtr_selecciona(dlg, 30);              // not a style: nothing
    dlg_MarcaItem(dlg_GetItem(dlg, 21), FALSO);
    int16_t marca = -1, tipo = -1;
    dgtr_lee(dlg, &marca, &tipo);
    EXPECT_EQ(tipo, 12);
    EXPECT_EQ(marca, 0);
    // The chosen sample and another one paint without a report.
    std::vector<std::string> cajas = prueba_informes([&] {
        ctl_DibujaUserItemEscala(dlg, dlg_GetItem(dlg, 12));
        ctl_DibujaUserItemEscala(dlg, dlg_GetItem(dlg, 13));
    });
    EXPECT_TRUE(cajas.empty()) << (cajas.empty() ? "" : cajas[0]);
    dlg_LiberaDlog(dlg);

    // A style outside 1..18 opens on style 1.
    dlg = dgtr_crea_dialogo(0, 40);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dgtr_seleccionado(), 1);
    EXPECT_FALSE(dlg_ItemMarcado(dlg_GetItem(dlg, 21)));
    dlg_LiberaDlog(dlg);
}

// The floor program registers the picker for the label pictures of the
// hollow-core view options; a sample paints as the dialog engine paints it,
// with the item's painter held aside while it runs (its style read from
// the data handed to it, not from the item).
TEST_F(EstiloRotulos, RegistradoYPintadoPorElMotorDeDialogos)
{
    uni_registra_funciones_planta();
    EXPECT_EQ(opsalveo_dialogo_rotulo(), &dgtr_dialogo_rotulo);
    qdlog dlg = dgtr_crea_dialogo(0, 3);
    ASSERT_NE(dlg, nullptr);
    std::vector<std::string> cajas = prueba_informes([&] {
        for (int16_t i : {3, 4}) {
            qitem it = dlg_GetItem(dlg, i);
            void *pintor = it->datos;
            it->datos = reinterpret_cast<void *>(i_FuncUsrItemVacio1);
            ctl_DibujaUserItemEscala(dlg, it);
            it->datos = pintor;
        }
    });
    EXPECT_TRUE(cajas.empty()) << (cajas.empty() ? "" : cajas[0]);
    dlg_LiberaDlog(dlg);
}

TEST_F(EstiloRotulos, LasMuestrasTienenAlMenos27Metros)
{
    double x0, y0, x1, y1;
    dgtr_limites_muestra(5, &x0, &y0, &x1, &y1);
    EXPECT_GE(y1 - y0, DGTR_ANCHO_MINIMO - 1e-9);
    EXPECT_NEAR(-0.3 - y0, y1 - 1.0, 1e-9);   // widened equally on both sides
    EXPECT_LT(x0, 0.0);
    EXPECT_GT(x1, 10.0);
}

}  // namespace
