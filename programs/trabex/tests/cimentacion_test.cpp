// TRABEX's foundations row on the calculated example job whose columns
// were never designed, started by the launcher: the export of the column
// starts is refused with the box that names a column before the exchange
// writer (not in this program: "not available") is reached, nothing is
// written and the program does not hand over to the foundation program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fobra.h"
#include "menutext.h"
#include "obra.h"
#include "obrafich.h"
#include "obrapath.h"
#include "param.h"
#include "pilares.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

class TrabexCimentacion : public UnidadEjemplo {
protected:
    // The example job made a calculated one (calculation records and the
    // result files), its columns left without design results.
    void calcula_sin_dimensionar()
    {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(EJEMPLO);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
        ASSERT_GT(vdefObra.numPilares, 0);
        primera_ref = vdefObra.pilar[0].ref != NULL ? vdefObra.pilar[0].ref : "";
        vdefObra.calculada = CIERTO;
        vdefObra.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
        for (uint16_t i = 0; i < vdefObra.numGrupos; i++)
            vdefObra.grupo[i].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
        for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
            pilar_t &p = vdefObra.pilar[i];
            if (p.result != NULL) pires_libera(p.result, p.dat_placa_anclaje, NULL);
            p.result = NULL;
            p.calc = pilcalc_crea(p.tramos_gpi.numTramos);
            for (uint16_t k = 0; k < p.numPlantas; k++) p.planta[k].calc = pilcalc_crea(p.planta[k].tramos.numTramos);
        }
        prueba_calculo_de_pantallas(&vdefObra);
        obra_graba(&vdefObra);
        for (const char *ext : {".EHP", ".EPP", ".DEP", ".EPG"}) {
            char *ruta = opath_fichero_obra_tmp(vdefObra.nombre, ext);
            char sis[VELK_MAX_PATH];
            vdir_ruta_sistema(ruta, sis, sizeof sis);
            std::filesystem::create_directories(std::filesystem::path(sis).parent_path());
            UnidadPrueba::escribe(sis, "x");
            cad_libera(ruta);
        }
        obra_libera(&vdefObra);
        obra_graba_ultima_obra(EJEMPLO, CIERTO, FALSO);
    }
    std::string primera_ref;
};

bool hay_exportacion(const std::filesystem::path &datos)
{
    for (auto &e : std::filesystem::directory_iterator(datos.parent_path()))
        if (e.path().extension() == ".exp" || e.path().extension() == ".EXP") return true;
    return false;
}

TEST_F(TrabexCimentacion, UnaObraSinDimensionarNoSeExportaNiSeEntrega)
{
    calcula_sin_dimensionar();
    UnidadPrueba::escribe(unidad.en("usr/VELK/win32/grundel.exe"), "");
    UnidadPrueba::escribe(dat / "EJEMPLO.CIM", "");
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    // the row and its question answered yes (the refusal goes to the messages)
    g.registro(en_menu(1)).menu(19, 49).clic_aceptar(-1);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    EntornoPrueba entorno("VELKTEST", "1");
    ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {PAR_FIRMA_LANZADOR, "3"},
                                                {ERRORES, MENSAJES, PAR_PROGRAMA_CFG}, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("El pilar " + primera_ref + " no esta dimensionado"), std::string::npos)
        << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_FALSE(hay_exportacion(dat));
    EXPECT_FALSE(std::filesystem::exists(prueba_ruta_en_unidad(unidad, PAR_PROGRAMA_CFG)));
}

// The column-entry mode's foundations row on the example job as installed,
// not calculated: the missing-results message and nothing else (the export
// itself needs a calculated job), nothing exported.  (That the job's files
// stay as leaving the mode writes them is the menu walk's check.)
TEST_F(TrabexCimentacion, LaFilaDelModoSinCalculoDiceQueFaltanResultados)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(27, MENU_TEXTO_FIJO);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    EntornoPrueba filas("MENUPRUEBA", "1");
    ResultadoSesion r = ejecuta(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_NE(r.ficheros[MENSAJES].find("Faltan ficheros de resultados de la obra"), std::string::npos)
        << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_FALSE(hay_exportacion(dat));
}

}   // namespace
