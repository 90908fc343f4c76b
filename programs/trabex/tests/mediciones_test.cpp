// The floor quantities in TRABEX on the example job with stored frames:
// from the floor mode's listings box (menu 1 row 11) the floor measurement
// into the file of its dialog, and the quantities table, its options
// accepted as they come, printed from its listing box; the
// test options "/L:SUPVOL" (the floor measurement of every group into the
// job's ".MSV") and "/L:COMP_MEDIVIG" (the two computations of the beam
// steel compared) on the job calculated.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plat_entrada.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_porticos_obra.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

class TrabexMediciones : public SesionEjemplo {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        ASSERT_TRUE(prueba_porticos_calculados_obra(OBRA_EJEMPLO, {0, 2, 1}));   // stored frames: the rows are offered
    }
    std::string fichero(const char *f) { return UnidadPrueba::lee(unidad.en(std::string("usr/VELK/Q8W/DATOS/") + f)); }
    // The job's file of that extension, "" when none was written.
    std::string de_obra(const std::string &extension)
    {
        for (auto &e : std::filesystem::recursive_directory_iterator(unidad.en("usr/VELK/Q8W/DATOS"))) {
            std::string ext = e.path().extension().string();
            for (char &c : ext) c = (char)toupper((unsigned char)c);
            if (ext == extension) return UnidadPrueba::lee(e.path());
        }
        return "";
    }
    // TRABEX on the example job with the test option, to its end.
    ResultadoSesion ejecuta(const char *opcion)
    {
        GuionSesion g;
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", opcion}, {ERRORES, MENSAJES}, "headless");
    }
    void calcula()
    {
        ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));
        ASSERT_TRUE(prueba_calcula_ejemplo(OBRA_EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
            return prueba_conjunto_t{{5.0, 0.1, 0.1}};
        }));
    }
};

// The quantities table from the box (after the floor measurement): every
// group and their total, the job without results (its warning once),
// printed from the listing box on the file it offers.
TEST_F(TrabexMediciones, TablaDeMedicionesDesdeLaCajaDeListados)
{
    GuionSesion g;
    g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 6).clic_aceptar(4202);   // the row, its options as they come
    g.clic_aceptar(-1).clic_aceptar(-1);                                     // printed, the box closed
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::string t = fichero("EJEMPLO.TMP/EFSEGORD.TMP");
    EXPECT_EQ(t, UnidadPrueba::lee(std::filesystem::path(VELK_FUENTE) / "programs/trabex/tests/datos/tabla_mediciones.txt"));
}

// The quantities table of one group: in the options dialog the last group
// is set to group 1, then the first to group 2, which moves the last to it;
// only group 2's table is listed.  Headless and on X11.
TEST_F(TrabexMediciones, TablaDeMedicionesDeUnGrupo)
{
    for (const char *ventanas : {"headless", "x11"}) {
        VENTANAS_DE_SESION(ventanas);
        GuionSesion g;
        g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 6);   // the row
        g.elige_popup(4202, 5, 1).elige_popup(4202, 4, 2).clic_aceptar(4202);
        g.clic_aceptar(-1).clic_aceptar(-1);   // printed, the box closed
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = corre(g, ventanas);
        EXPECT_EQ(r.codigo, 0) << ventanas << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        const std::string t = fichero("EJEMPLO.TMP/EFSEGORD.TMP");
        EXPECT_NE(t.find("Plantas 2 y 3"), std::string::npos) << ventanas << t;
        EXPECT_EQ(t.find("Planta 1 - Superficie de la planta"), std::string::npos) << ventanas << t;
    }
}

// The floor measurement from the box (the row before the quantities table):
// every group and the summary chosen in its dialog, to a file, the
// confirmation accepted; the listing is written into the dialog's file
// and the box comes back (closed then).
TEST_F(TrabexMediciones, MedicionDeForjadosDesdeLaCajaDeListados)
{
    GuionSesion g;
    g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 5);
    g.clic_item(2410, 1).clic_item(2410, 4).clic_item(2410, 8).clic_aceptar(2410);   // every group, to a file, summary
    g.clic_aceptar(-1).clic_aceptar(-1);                                             // "Listar", the box closed
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::string t = UnidadPrueba::lee(unidad.en("EJEMPLO.MSV"));
    for (const char *texto : {"Medicion de forjados", "Planta 1", "Numero de plantas del grupo: 2", "TOTAL DE LA OBRA",
                              "Superficie de forjados"})
        EXPECT_NE(t.find(texto), std::string::npos) << texto << "\n" << t;
}

// "/L:SUPVOL": the floor measurement of every group with the job's total.
TEST_F(TrabexMediciones, SuperficiesYVolumenesDeLaObra)
{
    calcula();
    ResultadoSesion r = ejecuta("/L:SUPVOL");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ((r.ficheros[ERRORES] + r.ficheros[MENSAJES]).find("no disponibles"), std::string::npos);
    EXPECT_EQ(de_obra(".MSV"),
              UnidadPrueba::lee(std::filesystem::path(VELK_FUENTE) / "programs/trabex/tests/datos/medicion_forjados.MSV"));
}

// "/L:COMP_MEDIVIG" on the calculated job: the check runs to the end.
TEST_F(TrabexMediciones, ComparacionDeMedicionesDeVigas)
{
    calcula();
    ResultadoSesion r = ejecuta("/L:COMP_MEDIVIG");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ((r.ficheros[ERRORES] + r.ficheros[MENSAJES]).find("no disponibles"), std::string::npos);
}

}  // namespace
