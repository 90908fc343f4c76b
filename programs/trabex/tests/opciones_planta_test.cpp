// The floor mode's general data (first menu, row 2) and its switch to the
// column-entry mode (row 3) on the example job, driven by recorded sessions
// headless and on X11.  A session that names a dialog or a menu row that
// does not open ends the run with an error, so a run ending with 0 shows
// each step reached.
#include <gtest/gtest.h>

#include <string>

#include "dgdatgen.h"
#include "obra.h"
#include "plat_entrada.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

const char *const NO_DISPONIBLE = "Opci\xA2n no disponible en esta versi\xA2n";

class TrabexOpcionesPlanta : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    std::string titulo()
    {
        std::string t;
        con_obra_ejemplo([&](const obra_t &o) { t = o.titulo_1 != NULL ? o.titulo_1 : ""; });
        return t;
    }
};

// Row 2 opens the general data (dialog 4113); the first title typed anew
// is in the job file the program leaves.
TEST_P(TrabexOpcionesPlanta, DatosGeneralesCambianElTituloDeLaObra)
{
    VENTANAS_DE_SESION(GetParam());
    const std::string antes = titulo();
    ASSERT_NE(antes, "obra de prueba 2");
    GuionSesion g;
    g.registro(en_menu(0)).menu(2, 0);
    const int16_t D = DGDATGEN_DIALOGO;
    g.clic_item(D, 6).tecla_item(D, 6, PLAT_VK_END);
    for (int k = 0; k < 80; k++) g.tecla_item(D, 6, PLAT_VK_BACK);
    g.teclas_item(D, 6, "obra de prueba 2").clic_aceptar(D);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos);
    EXPECT_EQ(titulo(), "obra de prueba 2");
}

// Row 3 on the example job enters the column-entry mode: its own general
// data row (3, text 726) opens there.
TEST_P(TrabexOpcionesPlanta, PasoAEntradaDePilaresTrasLasComprobaciones)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(3, 726);
    g.clic_aceptar(DGDATGEN_DIALOGO);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexOpcionesPlanta, ::testing::Values("headless", "x11"));

}  // namespace

