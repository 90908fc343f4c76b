// The slab reinforcement view options (first menu, row 28) on the example
// job, driven by recorded sessions: the dialog opens, a family switched on
// is in the configuration file the program leaves; cancel changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

const char *const NO_DISPONIBLE = "Opci\xA2n no disponible en esta versi\xA2n";
const int16_t VISTAS = 267;

class TrabexVistasArmado : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    std::string configuracion() { return UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/confgce.cfg")); }
};

TEST_P(TrabexVistasArmado, FamiliaQuedaEnLaConfiguracion)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(0)).menu(28, 24);
    g.clic_item(VISTAS, 5);              // transverse bars on
    g.clic_aceptar(VISTAS);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    const std::string c = configuracion();
    EXPECT_NE(c.find("CIERTO\r\n; Activa opcion ver transversales"), std::string::npos) << c;
    // the colour table sized to the job's diameters before the dialog, with their default colours
    const size_t n = c.find("; Numero de diametros");
    ASSERT_NE(n, std::string::npos) << c;
    EXPECT_EQ(c.rfind("\n0\t; Numero de diametros"), std::string::npos) << c;
}

TEST_P(TrabexVistasArmado, CancelarNoCambiaNada)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(0)).menu(28, 24);
    g.clic_item(VISTAS, 5);
    g.clic_item(VISTAS, 1);
    g.clic_cancelar(VISTAS);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::string c = configuracion();
    EXPECT_NE(c.find("FALSO\r\n; Activa opcion ver transversales"), std::string::npos) << c;
    EXPECT_NE(c.find("CIERTO\r\n; Ver Armaduras Base"), std::string::npos) << c;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexVistasArmado, ::testing::Values("headless", "x11"));

}  // namespace
