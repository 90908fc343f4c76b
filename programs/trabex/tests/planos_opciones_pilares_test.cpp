// The column details' options as a user meets them, from the column-entry
// mode's plans row on the example job: the plan selection dialog offers the
// main program's kinds; a column details plan is added and switched off,
// its options button opens the column options (188), a size chosen and
// accepted; its base plates' check is marked and its button opens the
// base-plate options (701), the divisor typed and accepted; the selection
// accepted.  DESPPIL.PLT holds the size and the job's plan list the plan's
// plates with their divisor.  Headless and on X11.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "defplano_opc.h"
#include "dgopcion.h"
#include "dlgselpl.h"
#include "plat_entrada.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "ventanas_sesion.h"

namespace {

const int16_t S = DLGSELPL_DIALOGO;

class TrabexPlanosOpcionesPilares : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        prueba_instala_perifericos(unidad);
        std::filesystem::remove(dat / "LPL.LPL");
        std::filesystem::remove(unidad.en("usr/VELK/PLANOS/DESPPIL.PLT"));
    }
};

TEST_P(TrabexPlanosOpcionesPilares, TamanyoDelDespieceYEscalaDeLasPlacas)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(26, 746);
    g.clic_item(S, DLGSELPL_MAS);                             // the first kind offered: column details
    g.clic_celdas(S, DLGSELPL_LISTA, 1, 3, 100, 100);          // switched off: nothing is produced
    g.clic_item(S, DLGSELPL_OPCIONES).elige_popup(DGCFPIL_DIALOGO, 31, 4).clic_aceptar(DGCFPIL_DIALOGO);
    g.clic_item(S, DLGSELPL_PLACAS).clic_item(S, DLGSELPL_BOTON_PLACAS);
    g.clic_item(DGESCPLC_DIALOGO, DGESCPLC_ESCALA).tecla_item(DGESCPLC_DIALOGO, DGESCPLC_ESCALA, PLAT_VK_END);
    for (int i = 0; i < 5; i++) g.tecla_item(DGESCPLC_DIALOGO, DGESCPLC_ESCALA, PLAT_VK_BACK);
    g.teclas_item(DGESCPLC_DIALOGO, DGESCPLC_ESCALA, "75").clic_aceptar(DGESCPLC_DIALOGO);
    g.clic_aceptar(S);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_MENUS_DE_PRUEBA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible en esta"), std::string::npos) << r.ficheros[MENSAJES];

    const std::string d = UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/DESPPIL.PLT"));
    defplano_desppil_t o = {};
    ASSERT_TRUE(defplano_lee_desppil_texto(d.data(), d.size(), "DESPPIL.PLT", &o, nullptr)) << d;
    EXPECT_EQ(o.tam_6, 4);
    // the plan's plates: on, at 1:75
    const std::string lista = UnidadPrueba::lee(dat / "LPL.LPL");
    EXPECT_NE(lista.find("con_placas_anclaje"), std::string::npos) << lista;
    EXPECT_NE(lista.find("\r\n75\t; Divisor de la escala de placas de anclaje\r\n"), std::string::npos) << lista;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPlanosOpcionesPilares, ::testing::Values("headless", "x11"));

}   // namespace
