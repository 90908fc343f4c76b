// TRABEX saving a group it cannot write.  The save is reported naming the
// file, the group's file and its earlier version stay as they were, and the
// floor stays as edited: leaving tries to save it again and, refused, asks
// whether to leave without it.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <map>
#include <string>

#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "unidad_trabex.h"

namespace {


class TrabexGrabacion : public UnidadEjemplo {};

// On the repeated group: a beam entered at x = 2.75 across the one-way
// panel between the beams y = 0 and y = 5, the group saved from the second
// menu and refused, the program left.  Two ways the file cannot be
// written: GR002.TMP, where the new file goes first, taken by a folder; the
// disk full (a file size limit below the group file's size, signals of it
// ignored, for the program the test starts).
TEST_F(TrabexGrabacion, UnaGrabacionQueNoPuedeEscribirDejaLosFicherosYLaPlanta)
{
    GuionSesion salida;
    salida.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ASSERT_EQ(ejecuta(salida).codigo, 0);   // what opening the job writes
    // an earlier version of the group beside it
    UnidadPrueba::escribe(dat / "GR002.PL$", UnidadPrueba::lee(dat / "GR001.PLN"));
    const std::map<std::string, std::string> antes = ficheros();
    ASSERT_GT(antes.at("GR002.PLN").size(), 8192u);
    const std::filesystem::path q8e = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.Q8E");
    const std::string obra = UnidadPrueba::lee(q8e);

    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
    g.registro(en_menu(0)).menu(4, 2).clic_en_planta(2.75, 0.0).clic_en_planta(2.75, 5.0);
    g.registro(en_menu(1)).menu(3, 34);
    // Leaving: the exit question (its save mark set, the floor having
    // changed) accepted, the save refused again, and "leave without saving
    // it?" answered no: the program goes on.  Then the same again, the
    // floor still changed, and yes.
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_cancelar(-1);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);

    for (bool lleno : {false, true}) {
        SCOPED_TRACE(lleno ? "disk full" : "folder taken");
        struct rlimit limite {};
        getrlimit(RLIMIT_FSIZE, &limite);
        if (lleno) {
            signal(SIGXFSZ, SIG_IGN);
            struct rlimit poco = limite;
            poco.rlim_cur = 8192;   // the logs fit, the group's file does not
            setrlimit(RLIMIT_FSIZE, &poco);
        } else {
            std::filesystem::create_directories(dat / "GR002.TMP" / "dentro");
        }
        ResultadoSesion r = ejecuta(g);
        setrlimit(RLIMIT_FSIZE, &limite);
        signal(SIGXFSZ, SIG_DFL);
        std::filesystem::remove_all(dat / "GR002.TMP");
        // With the disk full the job's own file cannot be written either
        // when the program ends: that is reported and ends it with code 4.
        EXPECT_EQ(r.codigo, lleno ? 4 : 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES].find("EJEMPLO.TM$") != std::string::npos, lleno) << r.ficheros[ERRORES];
        EXPECT_EQ(UnidadPrueba::lee(q8e), obra);
        std::filesystem::remove(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.TM$"));   // the job's unfinished new file
        int fallos = 0;
        const std::string fallo = "No se ha podido grabar el fichero \\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.DAT\\GR002.TMP";
        for (size_t p = r.ficheros[MENSAJES].find(fallo); p != std::string::npos; p = r.ficheros[MENSAJES].find(fallo, p + 1))
            fallos++;
        EXPECT_EQ(fallos, 3) << r.ficheros[MENSAJES];
        // GR002.PLN, GR002.PL$ and every other file as they were
        EXPECT_TRUE(ficheros() == antes);
    }
}

}  // namespace
