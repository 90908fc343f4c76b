// A recorded run of the shell's test program replays to the same end: menu
// picks, a line drawn with two clicked points, the status line's grid step
// and the exit question (no, then yes) are recorded live from a script on a
// window of one size, then the session alone drives the program on a
// window of another size.  Both runs end with the same exit code and in the
// same state (lines, undo, option, menu, step, orthogonal mode, answers).
#include <gtest/gtest.h>

#include "prueba_sesion.h"

namespace {

const std::string FINAL1 = "\\SESIONES\\DATOS\\FINAL1.TXT";
const std::string FINAL2 = "\\SESIONES\\DATOS\\FINAL2.TXT";
const std::string GRABADA = "\\SESIONES\\DATOS\\GRABADA.log";
const std::string TAMVENT = "\\usr\\VELK\\win32\\tamvent.cfg";

const char *const GUION = "menu 1 1\n"       // orthogonal on
                          "boton 8\n"        // the next grid step
                          "menu 1 3\n"       // a line: two points clicked in the drawing zone
                          "clic 200 200\n"
                          "clic 260 230\n"
                          "menu 0 0\n"       // an option that takes three passes
                          "pausa 100\n"
                          "responde no\n"    // the exit question refused once
                          "cierra\n"
                          "pausa 50\n";      // the script's end asks it again: yes

// The main window's size and place as the program keeps them between runs.
void pon_tamanyo(const UnidadPrueba &unidad, int ancho, int alto)
{
    UnidadPrueba::escribe(unidad.en("usr/VELK/win32/tamvent.cfg"),
                          "0\n0 0 " + std::to_string(ancho) + " " + std::to_string(alto) + "\n0\n");
}

TEST(VelkentSesion, UnaSesionGrabadaSeReproduceIgualEnUnaVentanaDeOtroTamanyo)
{
    UnidadPrueba unidad;
    std::filesystem::create_directories(unidad.en("SESIONES/DATOS"));
    const std::filesystem::path guion = unidad.en("guion.txt");
    UnidadPrueba::escribe(guion, GUION);

    // Recorded live, on 800 x 600.
    pon_tamanyo(unidad, 800, 600);
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "GS" + GRABADA);
    ResultadoSesion g = prueba_ejecuta_programa(unidad, VELKENT_PROGRAMA, {"-f", FINAL1, guion.string()},
                                                   {FINAL1, GRABADA, TAMVENT});
    ASSERT_EQ(g.codigo, 0);
    ASSERT_EQ(g.ficheros.count(FINAL1), 1u);
    EXPECT_NE(g.ficheros[TAMVENT].find("0\t0\t800\t600\t"), std::string::npos) << g.ficheros[TAMVENT];
    const std::string &fin = g.ficheros[FINAL1];
    // the run did what its script says: one line, undoable, orthogonal, the
    // exit question answered no and then yes
    EXPECT_NE(fin.find("ortogonal 1\n"), std::string::npos) << fin;
    EXPECT_NE(fin.find("salir: no si\n"), std::string::npos) << fin;
    EXPECT_NE(fin.find("deshacer 1, rehacer 0\nlinea "), std::string::npos) << fin;
    EXPECT_EQ(fin.find("linea ", fin.find("linea ") + 1), std::string::npos) << fin;
    const std::string &s = g.ficheros[GRABADA];
    ASSERT_GE(s.size(), 14u);
    EXPECT_EQ(s.substr(s.size() - 2), "F\n");
    for (const char *registro : {"\nM\t", "\nL\t", "\nV\t", "\nt\t", "\nC\tC\t\n"})
        EXPECT_NE(s.find(registro), std::string::npos) << registro;

    // Replayed, with no script, on 1000 x 700.
    pon_tamanyo(unidad, 1000, 700);
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS" + GRABADA);
    ResultadoSesion r = prueba_ejecuta_programa(unidad, VELKENT_PROGRAMA, {"-f", FINAL2}, {FINAL2, TAMVENT});
    EXPECT_EQ(r.codigo, g.codigo);
    EXPECT_EQ(r.ficheros[FINAL2], fin);
    EXPECT_NE(r.ficheros[TAMVENT].find("0\t0\t1000\t700\t"), std::string::npos) << r.ficheros[TAMVENT];
    // the replay ran to the session's end: the session is over
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/SESION.TXT")));
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/GRABADA.log")).substr(0, 12), "[0000000000]");
}

}  // namespace
