// The bar label preferences as a user meets them, on the example job's
// floor mode: the drawings row opens the plan selection dialog, a floor
// plan is added, its quantity table switched on, and the table's button
// opens dialog 607.  The position's prefix and suffix are typed and the
// position put first; accepted, OPCDIB.DAT holds them at version 5 and the
// plan list is cancelled (the preferences are the installation's, not the
// plan's).  Headless and on X11.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dlgpref.h"
#include "dlgselpl.h"
#include "plat_entrada.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "ventanas_sesion.h"

namespace {

const int16_t S = DLGSELPL_DIALOGO, R = DLGPREF_DIALOGO;

class TrabexPlanosRotulos : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        prueba_instala_perifericos(unidad);
        std::filesystem::remove(dat / "LPL.LPL");
        std::filesystem::remove(unidad.en("usr/VELK/PLANOS/OPCDIB.DAT"));
    }
    static void borra_y_teclea(GuionSesion &g, int16_t item, const char *texto)
    {
        g.clic_item(R, item).tecla_item(R, item, PLAT_VK_END);
        for (int i = 0; i < 6; i++) g.tecla_item(R, item, PLAT_VK_BACK);
        g.teclas_item(R, item, texto);
    }
};

TEST_P(TrabexPlanosRotulos, PrefijoYOrdenDeLosRotulosAceptados)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(1)).menu(22, 53);
    g.clic_item(S, DLGSELPL_MAS).clic_item(S, DLGSELPL_TABLA_MEDI).clic_item(S, DLGSELPL_ROTULOS);
    borra_y_teclea(g, DLGPREF_PREFIJO_POSICION, "n");
    borra_y_teclea(g, DLGPREF_SUFIJO_POSICION, "x");
    borra_y_teclea(g, DLGPREF_PREFIJO_LONGITUD, "longitud");   // its first four
    g.clic_item(R, DLGPREF_POSICION_PRIMERO).clic_aceptar(R);
    g.clic_cancelar(S).registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    const std::string f = UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/OPCDIB.DAT"));
    EXPECT_EQ(f.substr(0, 2), "5\t") << f;
    EXPECT_NE(f.find("\r\nn\r\nx\r\n1\t"), std::string::npos) << f;
    EXPECT_NE(f.find("\r\nlong\r\n"), std::string::npos) << f;
    EXPECT_FALSE(std::filesystem::exists(dat / "LPL.LPL"));
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPlanosRotulos, ::testing::Values("headless", "x11"));

}   // namespace
