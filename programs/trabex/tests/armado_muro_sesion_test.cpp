// The wall reinforcement dialog reached from TRABEX as a user reaches it:
// the example job's ground floor given a basement wall from P5 to P9 by a
// recorded session, the wall designed on every floor (bars of the wall
// tables' first diameters at 0.20 on both faces, complying in full) and
// the job made calculated, with the wall model the calculation leaves (one
// piece a floor, two triangles a piece, forces 0 appended to the forces
// file).  Then, in the build of TRABEX that pictures the dialog
// (prueba_sesion_captura.h), the floor menu's beam reinforcement row, a
// click on the wall's beam: the wall's dialog opens on the ground floor's
// piece, titled with the wall's reference, its left vertical spacing 20 cm
// and the piece complying in full, the pieces drawn in its plan, its labels
// whole and apart; the spacing typed as 15 cm and accepted; the group
// saved, the program left.  The job read back holds the new spacing on
// that floor and the old one elsewhere.  Headless and on X11.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "armado2d.h"
#include "dgarmur.h"
#include "murobra.h"
#include "obcmb.h"
#include "obra.h"
#include "obrapath.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_fotos_dialogo.h"
#include "prueba_murofrnt.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "plat_entrada.h"
#include "sesion_muros.h"
#include "unidad_trabex.h"
#include "velkdir.h"
#include "ventanas_sesion.h"

namespace {

using namespace fotos_dialogo;

constexpr int16_t SEP_VERTICAL_IZQ = 17, SEP_HORIZONTAL_IZQ = 22, CUMPLE = 55, PLANO = 6, TITULO = -1;

class TrabexArmadoMuro : public SesionMuros, public ::testing::WithParamInterface<const char *> {
protected:
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        SesionMuros::TearDown();
    }
    void lee_obra()
    {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(OBRA_EJEMPLO);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    }
    // The job's one wall designed and the job calculated, the wall's model
    // beside the results; its reference, floors and first floor.
    void disena_y_calcula()
    {
        ASSERT_NO_FATAL_FAILURE(lee_obra());
        ASSERT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 1u);
        muro_t *m = mur_muro(obra_muros(&vdefObra), 0);
        ASSERT_EQ(mur_tipo_muro(m), MURO_HA_SOTANO);
        ASSERT_NE(m->referencia, nullptr);
        referencia_ = m->referencia;
        primera_ = m->primeraPlanta;
        plantas_ = m->numPlantas;
        const tabla_armado_t *tv = vdefObra.datosRes.tablaPantV, *th = vdefObra.datosRes.tablaPantH;
        ASSERT_TRUE(tv != nullptr && th != nullptr && tv->diametros.numDiams > 0 && th->diametros.numDiams > 0);
        for (uint16_t k = 0; k < m->numPlantas; k++) {
            armado2d_t *a = armado2d_Crea();
            a->caraIzq = a->caraDer = cara2d_t{th->diametros.indDiam[0], 0.20, tv->diametros.indDiam[0], 0.20};
            a->errores_criterios = arr_Crear(0, elem_U_SHORT, 0);
            a->factor_cumplimiento = 1.0;
            ASSERT_TRUE(mur_pon_armado(m, k, a));
        }
        punto_t org, ext;
        mur_puntos(&org, &ext, m);
        const double L = std::hypot(ext.x - org.x, ext.y - org.y);
        const uint16_t id = m->id, H = obcmb_numHipFrontTotal(vdefObra.datosCalc);
        ASSERT_GT(H, 0);
        prueba_calcula_obra_abierta([](uint16_t, uint16_t, uint16_t) { return prueba_conjunto_t{{5.0, 0.1, 0.1}}; });

        // the model: the wall's pieces one above the other, their forces 0
        // in a block appended to the columns' forces
        const std::filesystem::path ehp = ruta_tmp(".EHP");
        std::string fuerzas = UnidadPrueba::lee(ehp);
        ASSERT_EQ(fuerzas.size() % (8u * H), 0u);
        const int32_t pos = (int32_t)(fuerzas.size() / (8u * H));
        fuerzas += prueba_mur::doubles(std::vector<double>(24u * H, 0.0));
        UnidadPrueba::escribe(ehp, fuerzas);
        prueba_mur::modelo mo;
        mo.contenedores.push_back(prueba_mur::contenedor_por_plantas(id, referencia_, L, primera_, plantas_, pos));
        UnidadPrueba::escribe(ruta_tmp(".MUR"), prueba_mur::mur(mo));
        obra_libera(&vdefObra);
    }
    std::filesystem::path ruta_tmp(const char *ext) const
    {
        char *r = opath_fichero_obra_tmp(OBRA_EJEMPLO, ext);
        char sis[VELK_MAX_PATH];
        vdir_ruta_sistema(r, sis, sizeof sis);
        cad_libera(r);
        return sis;
    }
    std::string referencia_;
    uint16_t primera_ = 0, plantas_ = 0;
};

TEST_P(TrabexArmadoMuro, LaFilaDeArmadoAbreElMuroYUnaSeparacionAceptadaQuedaEnLaObra)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_NO_FATAL_FAILURE(pon_muro());
    ASSERT_NO_FATAL_FAILURE(disena_y_calcula());
    ASSERT_GE(plantas_, 1);

    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(1)).menu(7, 1517).clic_en_planta(8.25, 7.5);
    g.clic_item(DGARMUR_DIALOGO, SEP_VERTICAL_IZQ).tecla_item(DGARMUR_DIALOGO, SEP_VERTICAL_IZQ, PLAT_VK_END);
    for (int i = 0; i < 8; i++) g.tecla_item(DGARMUR_DIALOGO, SEP_VERTICAL_IZQ, PLAT_VK_BACK);
    g.teclas_item(DGARMUR_DIALOGO, SEP_VERTICAL_IZQ, "15").clic_item(DGARMUR_DIALOGO, SEP_HORIZONTAL_IZQ);
    g.clic_aceptar(DGARMUR_DIALOGO);
    g.registro(en_menu(1)).menu(3, 34);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre_en_planta_baja(g, GetParam(), TRABEX_CAPTURAS, {PRUEBA_CAPTURA_ARMADO_MURO});
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];

    // what the dialog showed: as it opened, then with the spacing typed
    const std::vector<Foto> fotos = lee_fotos(r.ficheros[PRUEBA_CAPTURA_ARMADO_MURO]);
    ASSERT_GE(fotos.size(), 2u) << r.ficheros[PRUEBA_CAPTURA_ARMADO_MURO];
    for (size_t k = 0; k < fotos.size(); k++) {
        SCOPED_TRACE("picture " + std::to_string(k));
        etiquetas_legibles(fotos[k]);
        ASSERT_TRUE(fotos[k].textos.count(TITULO) && fotos[k].textos.count(SEP_VERTICAL_IZQ) &&
                    fotos[k].textos.count(CUMPLE));
        EXPECT_NE(fotos[k].textos.at(TITULO).second.find(referencia_), std::string::npos)
            << fotos[k].textos.at(TITULO).second;
    }
    const Foto &abierto = fotos.front(), &final = fotos.back();
    EXPECT_EQ(abierto.textos.at(SEP_VERTICAL_IZQ).second, "20");
    EXPECT_EQ(final.textos.at(SEP_VERTICAL_IZQ).second, "15");
    EXPECT_NE(abierto.textos.at(CUMPLE).second.find("100"), std::string::npos) << abierto.textos.at(CUMPLE).second;
    // the pieces drawn in the plan
    ASSERT_TRUE(abierto.dibujos.count(PLANO));
    size_t tinta = 0;
    for (const std::string &fila : abierto.dibujos.at(PLANO).filas)
        for (char c : fila) tinta += c != '.';
    EXPECT_GT(tinta, 100u) << muestra(abierto.dibujos.at(PLANO));

    // the walls file read back: the new spacing on the ground floor's piece
    ASSERT_NO_FATAL_FAILURE(lee_obra());
    muro_t *m = mur_muro(obra_muros(&vdefObra), 0);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->armados, nullptr);
    const uint16_t baja = (uint16_t)std::max(0, 1 - (int)m->primeraPlanta - 1);
    for (uint16_t k = 0; k < m->numPlantas; k++) {
        SCOPED_TRACE(k);
        ASSERT_NE(m->armados[k], nullptr);
        EXPECT_NEAR(m->armados[k]->caraIzq.separacionV, k == baja ? 0.15 : 0.20, 1e-9);
        EXPECT_NEAR(m->armados[k]->caraDer.separacionV, 0.20, 1e-9);
    }
    EXPECT_TRUE(vdefObra.calculada);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexArmadoMuro, ::testing::Values("headless", "x11"));

}  // namespace
