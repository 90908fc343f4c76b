// The title blocks of the devices as a user meets them, on the example
// job's floor mode: the drawings row opens the plan selection dialog, a
// floor plan is added and the title blocks button opens dialog 308.  A
// title block is made from a DXF drawing (named and sized in dialog 351,
// the file chosen, the pens of its colours given) and chosen for the
// plan's device; accepted, the folder holds its size file and drawing and
// the job's plan list gives the device that title block.  Headless and on
// X11.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "dlgcomp.h"
#include "dlgcaj.h"
#include "dlgplum.h"
#include "dlgselpl.h"
#include "eligefic.h"
#include "plat_entrada.h"
#include "planos.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "tplcaj.h"
#include "ventanas_sesion.h"

namespace {

const int16_t S = DLGSELPL_DIALOGO, C = DLGCAJ_DIALOGO, N = DIMCAJ_DIALOGO;

class TrabexPlanosCajetines : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        prueba_instala_perifericos(unidad);
        std::filesystem::remove(dat / "LPL.LPL");
        // the file dialog of a test run opens on the sessions' data folder
        std::filesystem::create_directories(unidad.en("SESIONES/DATOS"));
        std::filesystem::copy_file(std::string(VELK_FUENTE) + "/testsupport/dxf/ezdxf_r12.dxf",
                                   unidad.en("SESIONES/DATOS/CAJETIN.DXF"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    static void borra_y_teclea(GuionSesion &g, int16_t d, int16_t item, const char *texto)
    {
        g.clic_item(d, item).tecla_item(d, item, PLAT_VK_END);
        for (int i = 0; i < 10; i++) g.tecla_item(d, item, PLAT_VK_BACK);
        g.teclas_item(d, item, texto);
    }
};

TEST_P(TrabexPlanosCajetines, CajetinDesdeDxfParaElPerifericoDelPlano)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(1)).menu(22, 53);
    g.clic_item(S, DLGSELPL_MAS).clic_item(S, DLGSELPL_CAJETINES);
    g.clic_item(C, DLGCAJ_NUEVO);
    borra_y_teclea(g, N, DIMCAJ_NOMBRE, "cj1");
    borra_y_teclea(g, N, DIMCAJ_ANCHO, "420");
    borra_y_teclea(g, N, DIMCAJ_ALTO, "297");
    g.clic_aceptar(N).clic_aceptar(ELIGE_DIALOGO).clic_aceptar(DLGPLUM_DIALOGO);
    g.clic_celdas(C, DLGCAJ_CAJETINES, 50, 21, 100, 100);   // its line, the third
    g.clic_aceptar(C).clic_aceptar(S).clic_cancelar(DLGCOMP_DIALOGO);   // the composition, closed
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("Cajetines de los perif"), std::string::npos) << r.ficheros[MENSAJES];

    const std::filesystem::path carpeta = unidad.en("usr/VELK/PLANOS/CAJET001");
    ASSERT_TRUE(std::filesystem::exists(carpeta / "CJ1.FPL")) << r.ficheros[MENSAJES];
    const std::string caj = UnidadPrueba::lee(carpeta / "CJ1.CAJ");
    ASSERT_EQ(caj.size(), 8u);
    int32_t ancho = 0, alto = 0;
    for (int k = 3; k >= 0; k--) {
        ancho = ancho * 256 + (unsigned char)caj[(size_t)k];
        alto = alto * 256 + (unsigned char)caj[(size_t)k + 4];
    }
    EXPECT_GT(ancho, 0);   // the drawing fitted into 0.42 x 0.297 m
    EXPECT_LE(ancho, 4200);
    EXPECT_GT(alto, 0);
    EXPECT_LE(alto, 2970);
    EXPECT_TRUE(ancho == 4200 || alto == 2970) << ancho << " x " << alto;

    // the list as written: one plan on device 0, whose title block is CJ1
    const std::string lista = UnidadPrueba::lee(dat / "LPL.LPL");
    EXPECT_NE(lista.find("1, 0\t; Tipo de plano y Periferico\r\n"), std::string::npos) << lista;
    EXPECT_NE(lista.find("1\t; Numero de Cajetines\r\n0\t; Periferico\r\nF\t; Cajetin en fichero:\r\nCJ1\r\n"),
              std::string::npos)
        << lista;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPlanosCajetines, ::testing::Values("headless", "x11"));

}   // namespace
