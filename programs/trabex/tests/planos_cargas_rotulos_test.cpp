// The foundation-load sheets' label offsets as the plan list changes, from
// the column-entry mode's plans row on the example job: a foundation-load
// plan added and accepted gives every column and used shear wall of the
// saved job one record of offsets with the defaults (label up right, table
// down left, reinforcement up left); a second run deleting the plan leaves
// none; the plans dialog's label button moves one label of the sheet into
// the job.  Headless and on X11.
#include <gtest/gtest.h>

#include <string>

#include "dgcarcim_dlg.h"
#include "dlgselpl.h"
#include "geoobra.h"
#include "obra.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "velkconf.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

const int16_t S = DLGSELPL_DIALOGO;

class TrabexRotulosCargasCimentacion : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        prueba_instala_perifericos(unidad);
        std::filesystem::remove(dat / "LPL.LPL");
    }
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        SesionEjemplo::TearDown();
    }
    // Column-entry row 26: a plan added (or the first deleted), the
    // selection accepted, the mode left.
    static GuionSesion sesion(bool anyade)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(26, 746);
        if (anyade) {
            g.clic_item(S, DLGSELPL_MAS);
            g.clic_celdas(S, DLGSELPL_LISTA, 1, 3, 100, 100);   // switched off: nothing is produced
            for (int i = 0; i < 2; i++) g.clic_celdas(S, DLGSELPL_LISTA, 30, 3, 100, 100);   // the kind cell
            g.elige_popup(S, DLGSELPL_POPUP_CELDA, 5);   // foundation loads
        } else {
            g.clic_item(S, DLGSELPL_MENOS);
        }
        g.clic_aceptar(S);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    void lee_obra()
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica("\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E");
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    }
};

TEST_P(TrabexRotulosCargasCimentacion, UnRegistroPorPlanoDeCargasACimentacion)
{
    VENTANAS_DE_SESION(GetParam());
    lee_obra();
    ASSERT_NE(vdefObra.datosPlanosEstr, nullptr);
    ASSERT_EQ(vdefObra.datosPlanosEstr->numPlanosCargasCim, 0);
    ResultadoSesion r = corre(sesion(true), GetParam(), SESION_MENUS_DE_PRUEBA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    lee_obra();
    ASSERT_EQ(vdefObra.datosPlanosEstr->numPlanosCargasCim, 1);
    const double defecto[6] = {1.01, 1.01, -1.01, -1.01, -1.01, 1.01};
    ASSERT_GT(vdefObra.numPilares, 0);
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        ASSERT_NE(vdefObra.pilar[i].desplRotulos, nullptr) << i;
        for (int c = 0; c < 6; c++) EXPECT_EQ(vdefObra.pilar[i].desplRotulos[0][c], defecto[c]) << i << " " << c;
    }
    const geoObra_t *go = vdefObra.pantallas;
    ASSERT_TRUE(go != NULL && go->numGeoUsadas > 0);
    for (uint16_t i = 0; i < go->numGeoUsadas; i++) {
        const pantUsada_t &u = go->geoUsada[i].pantUsada;
        ASSERT_EQ(u.numDesplRotulos, 1);
        for (int c = 0; c < 6; c++) EXPECT_EQ(u.desplRotulos[0][c], defecto[c]);
    }

    r = corre(sesion(false), GetParam(), SESION_MENUS_DE_PRUEBA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    lee_obra();
    EXPECT_EQ(vdefObra.datosPlanosEstr->numPlanosCargasCim, 0);
    EXPECT_EQ(vdefObra.pilar[0].desplRotulos, nullptr);
    EXPECT_EQ(vdefObra.pantallas->geoUsada[0].pantUsada.numDesplRotulos, 0);
}

// The label dialog from the plans dialog's button 124 on the plan just
// added: a click in the view's upper right corner picks the label whose
// box corner lies nearest, a click further out drops it there; the dialog
// and the selection accepted, the saved job holds that element's moved
// offsets on the sheet and every other element's defaults.
TEST_P(TrabexRotulosCargasCimentacion, ElBotonDeRotulosMueveUnRotuloEnLaObra)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(26, 746);
    g.clic_item(S, DLGSELPL_MAS);
    g.clic_celdas(S, DLGSELPL_LISTA, 1, 3, 100, 100);
    for (int i = 0; i < 2; i++) g.clic_celdas(S, DLGSELPL_LISTA, 30, 3, 100, 100);
    g.elige_popup(S, DLGSELPL_POPUP_CELDA, 5);   // foundation loads
    g.clic_item(S, DLGSELPL_CIM_ROTULOS);
    g.clic_en_item(DGCARCIM_DIALOGO, 2, 900, 100, 1000, 1000);   // picks the nearest label
    g.clic_en_item(DGCARCIM_DIALOGO, 2, 960, 40, 1000, 1000);    // and drops it further out
    g.clic_aceptar(DGCARCIM_DIALOGO);
    g.clic_aceptar(S);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_MENUS_DE_PRUEBA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    lee_obra();
    ASSERT_EQ(vdefObra.datosPlanosEstr->numPlanosCargasCim, 1);
    const double defecto[6] = {1.01, 1.01, -1.01, -1.01, -1.01, 1.01};
    int movidos = 0, pares = 0;
    auto cuenta = [&](const double d[6]) {
        bool movido = false;
        for (int c = 0; c < 6; c += 2)
            if (d[c] != defecto[c] || d[c + 1] != defecto[c + 1]) {
                movido = true;
                pares++;
            }
        if (movido) movidos++;
    };
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) cuenta(vdefObra.pilar[i].desplRotulos[0]);
    const geoObra_t *go = vdefObra.pantallas;
    for (uint16_t i = 0; go != NULL && i < go->numGeoUsadas; i++) cuenta(go->geoUsada[i].pantUsada.desplRotulos[0]);
    EXPECT_EQ(movidos, 1);   // one element
    EXPECT_EQ(pares, 1);     // one of its labels
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexRotulosCargasCimentacion, ::testing::Values("headless", "x11"));

}   // namespace
