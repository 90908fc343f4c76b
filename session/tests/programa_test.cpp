// Sessions replayed across processes with the session builder: a scripted
// run of a small program (keys, a click at a model point, a dialog with its
// check box, radio buttons and accept button, a menu choice, a snapshot,
// the closing of the main window), the same session on a window of another
// size, and a replay that goes on in the next program.
#include <gtest/gtest.h>

#include "prueba_sesion.h"

namespace {

const std::string SALIDA = "\\SESIONES\\DATOS\\SALIDA.TXT";

GuionSesion guion()
{
    GuionSesion g;
    g.ventana(0, 0, 8, 6, 100)
        .tecla('A')
        .clic_punto(2, 1)
        .tecla('D')
        .clic_item(1, 4)   // the check box: off
        .clic_item(1, 6)   // the second radio button
        .clic_aceptar(1)
        .menu(3, 0)
        .tecla('P')
        .cierra();
    return g;
}

const char *const TRANSCRIPCION = "tecla 65\n"
                                  "clic 2.00 1.00\n"
                                  "tecla 68\n"
                                  "dialogo 1\n"
                                  "texto 1 Edificio Norte\n"
                                  "texto 3 7\n"
                                  "marca 4 0\n"
                                  "marca 5 0\n"
                                  "marca 6 1\n"
                                  "menu 3 0\n"
                                  "tecla 80\n"
                                  "fin\n";

TEST(ProgramaConSesion, GuionCompletoYEnUnaVentanaDeOtroTamanyo)
{
    UnidadPrueba unidad;
    for (const char *tamanyo : {"800x600", "1000x700"}) {
        std::filesystem::remove_all(unidad.en("SESIONES"));
        ResultadoSesion r = prueba_ejecuta_sesion(unidad, guion(), VELKSES_PROGRAMA, {tamanyo},
                                                  {SALIDA, "\\SESIONES\\DATOS\\CAPTURA1.PNG"});
        EXPECT_EQ(r.codigo, 0) << tamanyo;
        EXPECT_EQ(r.ficheros[SALIDA], TRANSCRIPCION) << tamanyo;
        EXPECT_EQ(r.ficheros.count("\\SESIONES\\DATOS\\CAPTURA1.PNG"), 1u) << tamanyo;
    }
}

TEST(ProgramaConSesion, LaReproduccionSigueEnElSiguientePrograma)
{
    UnidadPrueba unidad;
    GuionSesion g;
    g.tecla('A').tecla('Q').tecla('B').cierra();   // Q ends the first program mid-session
    ResultadoSesion r = prueba_ejecuta_sesion(unidad, g, VELKSES_PROGRAMA, {}, {SALIDA});
    EXPECT_EQ(r.codigo, 5);
    EXPECT_EQ(r.ficheros[SALIDA], "tecla 65\ntecla 81\n");
    std::string s = UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log"));
    EXPECT_EQ(s.substr(0, 12), "[0000000024]");   // the record after the Q
    EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/SESION.TXT")));
    r = prueba_ejecuta_programa(unidad, VELKSES_PROGRAMA, {}, {SALIDA});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.ficheros[SALIDA], "tecla 65\ntecla 81\ntecla 66\nfin\n");
}

}  // namespace

namespace {

TEST(ProgramaConSesion, TeclasEnUnItemYCancelar)
{
    UnidadPrueba unidad;
    GuionSesion g;
    g.tecla('D').clic_item(1, 3).teclas_item(1, 3, "5").clic_aceptar(1)
     .tecla('D').clic_item(1, 4).clic_cancelar(1)
     .cierra();
    ResultadoSesion r = prueba_ejecuta_sesion(unidad, g, VELKSES_PROGRAMA, {}, {SALIDA});
    EXPECT_EQ(r.codigo, 0);
    const std::string &s = r.ficheros[SALIDA];
    // the click gave the number field the focus with its text selected: the
    // key typed replaced it
    EXPECT_NE(s.find("dialogo 1\ntexto 1 Edificio Norte\ntexto 3 5\n"), std::string::npos) << s;
    EXPECT_NE(s.find("tecla 68\ndialogo 0\n"), std::string::npos) << s;   // the second run cancelled
    EXPECT_EQ(s.substr(s.size() - 4), "fin\n");
}

}  // namespace
