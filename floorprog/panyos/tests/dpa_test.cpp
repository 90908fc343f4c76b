// Tests of the panel data dialogs: the values their items clamp, what an
// accepted dialog gives the panel, and the dialogs' resources.
#include "dpa.h"

#include "bucledlg.h"
#include "dialogos.h"
#include "pafich.h"
#include "prueba_panyos_obra.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"

namespace {

class DatosPanyo : public PanyosObra {};

TEST_F(DatosPanyo, LosValoresSeAcotan)
{
    const int32_t minimo = dpa_canto_minimo_losa(FALSO);
    ASSERT_GT(minimo, 0);
    struct {
        int32_t canto, canto_esperado, desnivel, desnivel_esperado;
        double coef, coef_esperado;
    } casos[] = {
        {600, 500, -1500, -999, 1.5, 1.0},
        {1, minimo, 1500, 999, -0.2, 0.0},
        {30, 30, -20, -20, 0.35, 0.35},
        {500, 500, 999, 999, 1.0, 1.0},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(dpa_acota_canto(c.canto, minimo), c.canto_esperado) << c.canto;
        EXPECT_EQ(dpa_acota_desnivel(c.desnivel), c.desnivel_esperado) << c.desnivel;
        EXPECT_DOUBLE_EQ(dpa_acota_coeficiente(c.coef), c.coef_esperado) << c.coef;
    }
}

TEST_F(DatosPanyo, UnaLosaAceptadaTomaLosValoresAcotados)
{
    const dpa_losa_t v = {600, -1500, 1.5, 0, 0, FALSO};
    dpa_acepta_losa(abajo, &v, pl_);
    EXPECT_EQ(abajo->alto, 500);
    EXPECT_EQ(abajo->desnivel, -999);
    EXPECT_EQ(abajo->coefEmpotramiento, 100);
    int calcular = 0, armar = 0;
    pa_lo_estado(&calcular, &armar, abajo);
    EXPECT_TRUE(calcular && armar);
    EXPECT_TRUE(pl_hayCambios(pl_));
}

// Soil values outside their ranges leave the old ones.
TEST_F(DatosPanyo, ElTerrenoFueraDeRangoNoSeGuarda)
{
    abajo->tipo_panyo = PANYO_LOSA_CIMENTACION;
    pa_asigna_terreno(5000, 20, abajo);
    const dpa_losa_t fuera = {30, 0, 0.5, 300, 5e6, CIERTO};
    dpa_acepta_losa(abajo, &fuera, pl_);
    double tension = 0;
    EXPECT_DOUBLE_EQ(pa_balasto(abajo, &tension), 5000);
    EXPECT_DOUBLE_EQ(tension, 20);
    const dpa_losa_t dentro = {30, 0, 0.5, 15, 8000, CIERTO};
    dpa_acepta_losa(abajo, &dentro, pl_);
    EXPECT_DOUBLE_EQ(pa_balasto(abajo, &tension), 8000);
    EXPECT_DOUBLE_EQ(tension, 15);
}

TEST_F(DatosPanyo, ReticularTomaDesnivelYCoeficiente)
{
    arriba->tipo_panyo = PANYO_RETICULAR;
    const dpa_reticular_t v = {-1500, 0.4, 0};
    dpa_acepta_reticular(arriba, &v, pl_);
    EXPECT_EQ(arriba->desnivel, -999);
    EXPECT_EQ(arriba->coefEmpotramiento, 40);
    EXPECT_TRUE(pl_hayCambios(pl_));
}

// Every item the dialogs fill or read is in the resource.
TEST_F(DatosPanyo, LosDialogosTienenSusElementos)
{
    const struct {
        int16_t numero, ultimo;
    } dialogos[] = {{270, 27}, {273, 26}, {10, 43}};
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    res_InicRecursos(UNI_RECURSOS_UNIDIR, 1);
    for (const auto &d : dialogos) {
        qdlog dlg = res_LeeDialogo(UNI_RECURSOS_UNIDIR, d.numero, -2);
        ASSERT_NE(dlg, nullptr) << d.numero;
        for (int16_t i = 0; i <= d.ultimo; i++) EXPECT_NE(dlg_GetItem(dlg, i), nullptr) << d.numero << " " << i;
        dlg_LiberaDlog(dlg);
    }
    res_CierraRecursos();
    pantalla_planta_cierra(&pantalla);
}

}   // namespace
