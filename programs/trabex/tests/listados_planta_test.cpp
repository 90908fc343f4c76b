// The floor mode's listings row (second menu, row 11) on the example job,
// driven by recorded sessions headless and on X11: its box shows the
// listings the job allows, the job data is chosen, its chapters accepted
// as they come, its listing box closed and then the listings box
// cancelled.  The listing was built in a work file of the run in the job's
// temporary folder, deleted once shown.  A session that names a dialog
// or a menu row that does not open ends the run with an error, so a run
// ending with 0 shows each step reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "prueba_porticos_obra.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

const char *const NO_DISPONIBLE = "no disponible";

class TrabexListadosPlanta : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    // The session run from the floor mode's first menu set, then the main
    // window closed; its exit code 0 and no error recorded.
    ResultadoSesion corre_listado(GuionSesion &g)
    {
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = corre(g, GetParam());
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        return r;
    }
    // No work file of a listing of that prefix is left in the job's
    // temporary folder.
    void sin_ficheros_de_trabajo(const char *prefijo)
    {
        const std::filesystem::path temporal = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.TMP");
        if (!std::filesystem::exists(temporal)) return;
        for (auto &e : std::filesystem::directory_iterator(temporal))
            EXPECT_NE(e.path().filename().string().rfind(prefijo, 0), 0u) << e.path();
    }
};

TEST_P(TrabexListadosPlanta, LosDatosDeObraSeListanDesdeLaCajaDeListados)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 0).clic_aceptar(1115).clic_aceptar(-1).clic_aceptar(-1);
    ResultadoSesion r = corre_listado(g);
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    // printed from the listing box on the file it offers, the job's ".tst"
    const std::string t = UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.tst"));
    for (const char *capitulo : {"1.Datos generales", "2.Grupos y plantas", "3.Pilares, pantallas y muros",
                                 "Acciones consideradas", " Viento", "Materiales utilizados"})
        EXPECT_NE(t.find(capitulo), std::string::npos) << capitulo << "\n" << t;
    sin_ficheros_de_trabajo("LD");   // no work file of the listing is left behind
}

// With stored frames the box offers the beam measurement third (after the
// beam reinforcement listing); chosen, it
// is written to the job's ".mvg" file and the box comes back.
TEST_P(TrabexListadosPlanta, LaMedicionDeVigasSeEscribeDesdeLaCajaDeListados)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_TRUE(prueba_porticos_calculados_obra(OBRA_EJEMPLO, {0, 2, 1}));
    GuionSesion g;
    g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 2).clic_aceptar(-1);
    corre_listado(g);
    const std::string t = UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.mvg"));
    for (const char *texto : {"MEDICI", "Total grupo  1", "Total obra", "Resumen de medici"})
        EXPECT_NE(t.find(texto), std::string::npos) << texto << "\n" << t;
}

// The joist listing is offered after the job data on a floor with panels;
// chosen, its layout dialog accepted as it comes (per floor type, groups 1
// on), shown in the listing box and printed from there on the file it
// offers, the job's ".lvt" of the catalog folder; its work file is gone.
TEST_P(TrabexListadosPlanta, ElListadoDeViguetasSeMuestraDesdeLaCajaDeListados)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 1).clic_aceptar(2018).clic_aceptar(-1).clic_aceptar(-1);
    corre_listado(g);
    const std::string t = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/EJEMPLO.lvt"));
    for (const char *texto : {"Listado de viguetas", "Grupo 1:", "Forjado T30", "Total del grupo"})
        EXPECT_NE(t.find(texto), std::string::npos) << texto << "\n" << t;
    sin_ficheros_de_trabajo("LF");
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexListadosPlanta, ::testing::Values("headless", "x11"));

}  // namespace
