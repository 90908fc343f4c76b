// The user's drive of the README's commands, kept between runs: the drive
// is laid from the build's with the scripts' own code (tools/ejemplo/
// unidad.sh), TRABEX edits and saves a job on it, the suite's files are
// refreshed as the next run of the scripts does, and the next run opens
// the job as it was left, edits it again and saves it.  A suite file the
// new build changed is refreshed; one the user changed is kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "unidad_trabex.h"

namespace fs = std::filesystem;

namespace {

class TrabexUnidadUsuario : public UnidadEjemplo {
protected:
    fs::path construida;   // the drive of "a build": a copy the test may change

    void SetUp() override
    {
        UnidadEjemplo::SetUp();
        construida = unidad.raiz().parent_path() / (unidad.raiz().filename().string() + "-construida");
        std::error_code ec;
        fs::remove_all(construida, ec);
        fs::copy(fs::path(VELK_UNIDAD_CONSTRUIDA), construida, fs::copy_options::recursive, ec);
        ASSERT_FALSE(ec) << ec.message();
        // the user's drive starts empty: the scripts lay it
        fs::remove_all(unidad.actual());
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(construida, ec);
        UnidadEjemplo::TearDown();
    }

    // What tools/ejemplo/trabex.sh does before it starts the program.
    int prepara(const char *entorno = "")
    {
        const std::string orden = std::string("cd '") + VELK_FUENTE + "' && " + entorno + " sh -c '. tools/ejemplo/unidad.sh && unidad_prepara \"" +
                                  construida.string() + "\" \"" + unidad.raiz().string() + "\"' >/dev/null";
        return std::system(orden.c_str());
    }

    // A beam entered across the repeated group's one-way panel at x, the
    // group saved from the second menu, the program left.
    static GuionSesion viga_y_graba(double x)
    {
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
        g.registro(en_menu(0)).menu(4, 2).clic_en_planta(x, 0.0).clic_en_planta(x, 5.0);
        g.registro(en_menu(1)).menu(3, 34);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
};

TEST_F(TrabexUnidadUsuario, LoQueUnaSesionGrabaSigueEnLaSiguienteYLosFicherosDeLaSuiteSeRenuevan)
{
    ASSERT_EQ(prepara(), 0);
    ASSERT_TRUE(fs::exists(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.Q8E")));
    const std::map<std::string, std::string> instalada = ficheros();

    ResultadoSesion r = ejecuta(viga_y_graba(2.75));
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::map<std::string, std::string> editada = ficheros();
    ASSERT_NE(editada.at("GR002.PLN"), instalada.at("GR002.PLN"));
    const std::string obra = UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.Q8E"));

    // A new build: a catalog and the example job changed; meanwhile the user
    // changed the colour settings of the installed drive.
    const std::string catalogo = "C/usr/VELK/BRALDEN/DEMO.t01";
    UnidadPrueba::escribe(construida / catalogo, UnidadPrueba::lee(construida / catalogo) + "\r\n");
    const fs::path ejemplo_nuevo = construida / "C/usr/VELK/Q8W/DATOS/EJEMPLO.DAT/GR001.PLN";
    UnidadPrueba::escribe(ejemplo_nuevo, UnidadPrueba::lee(ejemplo_nuevo) + "x");
    const fs::path colores = unidad.en("usr/VELK/BRALDEN/COLORES.INI");
    const std::string colores_usuario = UnidadPrueba::lee(colores) + "; del usuario\r\n";
    UnidadPrueba::escribe(colores, colores_usuario);

    ASSERT_EQ(prepara(), 0);
    EXPECT_TRUE(ficheros() == editada);   // the edited job, whole
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.Q8E")), obra);
    EXPECT_EQ(UnidadPrueba::lee(unidad.raiz() / catalogo), UnidadPrueba::lee(construida / catalogo));
    EXPECT_EQ(UnidadPrueba::lee(colores), colores_usuario);

    // The next run opens the job as it was saved, edits and saves it again.
    r = ejecuta(viga_y_graba(3.75));
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_NE(ficheros().at("GR002.PLN"), editada.at("GR002.PLN"));
    // and a run after a refresh with nothing new changes nothing
    const std::map<std::string, std::string> segunda = ficheros();
    ASSERT_EQ(prepara(), 0);
    EXPECT_TRUE(ficheros() == segunda);
}

// Asked for a fresh example job, the changed one is moved whole aside,
// never deleted; an untouched example job is refreshed from the build.
TEST_F(TrabexUnidadUsuario, UnEjemploNuevoPedidoApartaElCambiadoYElIntactoSeRenueva)
{
    ASSERT_EQ(prepara(), 0);
    const fs::path gr001 = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.DAT/GR001.PLN");
    const fs::path gr001_nuevo = construida / "C/usr/VELK/Q8W/DATOS/EJEMPLO.DAT/GR001.PLN";

    // untouched: a new build's example job replaces it
    UnidadPrueba::escribe(gr001_nuevo, UnidadPrueba::lee(gr001_nuevo) + "1");
    ASSERT_EQ(prepara(), 0);
    EXPECT_EQ(UnidadPrueba::lee(gr001), UnidadPrueba::lee(gr001_nuevo));

    // changed by the user, then a fresh one asked for
    const std::string del_usuario = UnidadPrueba::lee(gr001) + "del usuario";
    UnidadPrueba::escribe(gr001, del_usuario);
    ASSERT_EQ(prepara(), 0);
    EXPECT_EQ(UnidadPrueba::lee(gr001), del_usuario);   // not asked: kept
    ASSERT_EQ(prepara("VELK_EJEMPLO_NUEVO=1"), 0);
    EXPECT_EQ(UnidadPrueba::lee(gr001), UnidadPrueba::lee(gr001_nuevo));
    int apartados = 0;
    for (const auto &e : fs::directory_iterator(unidad.en("usr/VELK/Q8W/DATOS"))) {
        if (e.path().filename().string().rfind("ANTERIOR-", 0) != 0) continue;
        apartados++;
        EXPECT_EQ(UnidadPrueba::lee(e.path() / "EJEMPLO.DAT" / "GR001.PLN"), del_usuario);
        EXPECT_TRUE(fs::exists(e.path() / "EJEMPLO.Q8E"));
    }
    EXPECT_EQ(apartados, 1);
}

}  // namespace
