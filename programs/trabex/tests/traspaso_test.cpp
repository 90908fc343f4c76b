// TRABEX asked to calculate when it was not started by the suite: the
// calculation is refused with its message, nothing is left for a launcher,
// and the program goes on until the user leaves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "nexttmp.h"
#include "param.h"
#include "plat_proceso.h"
#include "prueba_sesion.h"
#include "unidad_trabex.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E";
const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";

class TrabexTraspaso : public UnidadTrabex {
protected:
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        const char *args[] = {OBRA, nullptr};   // the test job, written by its tool
        ASSERT_EQ(plat_proceso_ejecuta(TRABEX_OBRA_PRUEBA, args), 0);
    }
};

// Started by hand on the test job, the user picks the calculation row and
// its first option; the next event runs the panel check, which passes, and
// the hand-over is refused: the quoted message, no parameter file, no
// launcher keys, no pass-over record; the exit question then ends the run
// with code 0.
TEST_F(TrabexTraspaso, CalcularSinLaSuiteSeNiegaYElProgramaSigue)
{
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55);
    g.clic_item(-1, 0);
    g.clic_punto(1.5, 1.25);
    g.cierra().clic_aceptar(-1);
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    EntornoPrueba entorno("VELKTEST", "1");
    ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"PRUEBA"},
                                                {ERRORES, MENSAJES, PAR_PROGRAMA_CFG, NT_FICHERO}, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("Para calcular es necesario entrar desde Q8W"), std::string::npos)
        << r.ficheros[MENSAJES];
    EXPECT_FALSE(std::filesystem::exists(prueba_ruta_en_unidad(unidad, PAR_PROGRAMA_CFG)));
    EXPECT_FALSE(std::filesystem::exists(prueba_ruta_en_unidad(unidad, PAR_SPAWNER_INI)));
    EXPECT_FALSE(std::filesystem::exists(prueba_ruta_en_unidad(unidad, NT_FICHERO)));
}

}  // namespace
