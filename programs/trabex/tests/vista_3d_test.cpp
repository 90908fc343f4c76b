// The 3D view of the calculated model from the column-entry mode's row, on
// the example job's one-way variant calculated on the real steps: the row
// opens the view of the job's own model (no refusal said), its first pass
// runs over every element and, in a test run, the dialog closes itself;
// TRABEX goes on and the job stays as it was.  On a job whose calculation
// is not the last one (another job calculated after it), the row says so
// and nothing opens.  Headless and on a private X server.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "camino_trabex.h"
#include "errores_armado_vigas.h"
#include "obra.h"
#include "prueba_ejemplo_unidir.h"
#include "prueba_sesion.h"
#include "servidor_x_prueba.h"
#include "vdefobra.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";
const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
// the catalog's texts of the mode's box and of the view's refusals
const char *const AVISO_VISTA = "La vista 3D del modelo de c";
const char *const OTRA_OBRA = "no tiene modelo calculado";
const char *const SIN_FICHERO = "del modelo calculado";
const char *const SIN_ELEMENTOS = "no tiene ning";

class Vista3DCalculada : public CaminoTrabex, public ::testing::WithParamInterface<const char *> {
protected:
    // The column-entry mode, its 3D view row (its box and the view's own,
    // which a test run closes), out of the mode, the window closed; without
    // the row, the same session as the baseline of the job's files.
    static GuionSesion abre_vista(bool con_vista = true)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        if (con_vista) g.registro(en_menu(0)).menu(28, 1596);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    ResultadoSesion corre(const GuionSesion &g) { return corre_lanzador(g, GetParam(), true); }
    void calcula()
    {
        ASSERT_TRUE(prueba_unidir_sin_pantalla(OBRA, PRUEBA_UNIDIR_SIN_SISMO));
        GuionSesion g = guion_calcula();
        g.cierra().clic_aceptar(-1);
        ResultadoSesion r = corre(g);
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        ASSERT_EQ(registro(), "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/");
        ASSERT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/FRONT/ELEMENTO.DAT")));
    }
};

TEST_P(Vista3DCalculada, LaFilaAbreElModeloDeLaObraYLaObraQuedaComoEra)
{
    ServidorX x;
    std::unique_ptr<EntornoPrueba> pantalla;
    if (std::string(GetParam()) == "x11") {
        if (!x.arranca()) FAIL() << x.error();
        pantalla = std::make_unique<EntornoPrueba>("DISPLAY", x.pantalla().c_str());
    }
    calcula();
    if (HasFatalFailure()) return;
    ASSERT_EQ(corre(abre_vista(false)).codigo, 0);
    const std::map<std::string, std::string> antes = ficheros_obra();
    ResultadoSesion r = corre(abre_vista());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::string m = prueba_sin_errores_de_armado(r.ficheros[MENSAJES]);
    EXPECT_NE(m.find(AVISO_VISTA), std::string::npos) << m;
    EXPECT_EQ(m.find(OTRA_OBRA), std::string::npos) << m;
    EXPECT_EQ(m.find(SIN_FICHERO), std::string::npos) << m;
    EXPECT_EQ(m.find(SIN_ELEMENTOS), std::string::npos) << m;
    // the whole session played: the mode left and the window closed
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    EXPECT_TRUE(ficheros_obra() == antes) << "the job's files changed";
}

// The model in FRONT/ belongs to another job when its forces path names
// another file: the row says so, nothing opens, TRABEX goes on.
TEST_P(Vista3DCalculada, ElModeloDeOtraObraSeRechazaYTrabexSigue)
{
    ServidorX x;
    std::unique_ptr<EntornoPrueba> pantalla;
    if (std::string(GetParam()) == "x11") {
        if (!x.arranca()) FAIL() << x.error();
        pantalla = std::make_unique<EntornoPrueba>("DISPLAY", x.pantalla().c_str());
    }
    calcula();
    if (HasFatalFailure()) return;
    // the example's temporary folder moved away: its forces file is no
    // longer the one the calculation names
    const std::filesystem::path prv = unidad.en("usr/VELK/FRONT/PARAMETR.PRV");
    ASSERT_TRUE(std::filesystem::exists(prv));
    std::string datos = UnidadPrueba::lee(prv);
    const size_t p = datos.find("EJEMPLO.TMP");
    ASSERT_NE(p, std::string::npos);
    datos.replace(p, 11, "OTRAOBR.TMP");
    UnidadPrueba::escribe(prv, datos);
    ASSERT_EQ(corre(abre_vista(false)).codigo, 0);
    const std::map<std::string, std::string> antes = ficheros_obra();
    ResultadoSesion r = corre(abre_vista());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::string m = prueba_sin_errores_de_armado(r.ficheros[MENSAJES]);
    EXPECT_NE(m.find(OTRA_OBRA), std::string::npos) << m;
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    EXPECT_TRUE(ficheros_obra() == antes) << "the job's files changed";
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Vista3DCalculada, ::testing::Values("headless", "x11"));

}   // namespace
