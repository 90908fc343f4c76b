// The menu driven as a user drives it: recorded sessions on a test drive
// that holds the build's files, the launcher, the menu and the floor
// program, and the test tree's stand-in under the names of the programs the
// menu offers that are not built.  Every button of the three dialogs, each
// reached from the program, with its effect on the hand-over file and on
// MENU.INI, or the "not installed" box for a program the drive lacks; the
// road from the launcher through the menu to the floor program and back;
// the menu's own files and their damaged forms.  Headless and on a private
// X server.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "obrafich.h"
#include "param.h"
#include "prueba_informes.h"
#include "prueba_sesion.h"
#include "servidor_x_prueba.h"
#include "verswin.h"

namespace fs = std::filesystem;

namespace {

const char *const SPAWNER = "\\usr\\VELK\\BRALDEN\\spawner.ini";
const char *const MENU_INI = "\\usr\\VELK\\MENU.INI";
const char *const WIN_NT = "\\usr\\VELK\\WIN_NT.CFG";
const char *const PRESENTA = "\\usr\\VELK\\PRESENTA.CFG";
const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";
const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
const char *const PASOS = "\\usr\\VELK\\TEMPORAL\\PASOS.LOG";
const char *const AUSENTES[] = {"grundel", "kraven", "boltra", "stelmo", "farsel", "delvin",
                                "lombex",  "zembra", "meldra", "torvik"};

std::string sin_cr(std::string s)
{
    std::string r;
    for (char c : s)
        if (c != '\r') r += c;
    return r;
}

// The value of key k of the hand-over text, "" when it has none.
std::string clave(const std::string &spawner, char k)
{
    std::istringstream in(sin_cr(spawner));
    std::string l;
    while (std::getline(in, l))
        if (l.size() > 2 && l[0] == k && l[1] == '=') return l.substr(2);
    return "";
}

class Menu : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::error_code ec = unidad.copia_unidad_entera(VELK_UNIDAD_CONSTRUIDA);
        ASSERT_FALSE(ec) << ec.message();
        const fs::path w = unidad.en("usr/VELK/win32");
        fs::remove_all(w);
        fs::create_directories(w);
        fs::create_symlink(HALVET_PROGRAMA, w / "halvet");
        fs::create_symlink(OSTRUM_PROGRAMA, w / "ostrum");
        fs::create_symlink(TRABEX_PROGRAMA, w / "trabex");
        for (const char *p : AUSENTES) fs::create_symlink(PASO_SIMULADO, w / p);
        fs::create_directories(unidad.en("usr/VELK/WIN/TRANDEL"));
        fs::create_symlink(PASO_SIMULADO, unidad.en("usr/VELK/WIN/TRANDEL/trandel"));
        for (const char *c : {"usr/VELK/WIN/VORLIN", "usr/VELK/WIN/ZEMBRA", "usr/VELK/MELDRA", "usr/VELK/TEMPORAL"})
            fs::create_directories(unidad.en(c));
    }

    // The menu started as the launcher starts it (or with the arguments
    // given), the session g replayed; the files it leaves.
    ResultadoSesion menu(const GuionSesion &g, const char *ventanas,
                         std::vector<std::string> args = {PAR_FIRMA_LANZADOR, "2"})
    {
        fs::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        fs::remove(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
        fs::remove(unidad.en("usr/VELK/BRALDEN/spawner.ini"));
        EntornoPrueba entorno("VELKTEST", "1");
        UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
        return prueba_ejecuta_programa(unidad, unidad.en("usr/VELK/win32/halvet").string(), args,
                                       {SPAWNER, MENU_INI, WIN_NT, PRESENTA, MENSAJES, ERRORES}, ventanas);
    }

    void visto_el_aviso() { UnidadPrueba::escribe(unidad.en("usr/VELK/PRESENTA.CFG"), "1\t;Mensaje de presentacion leido\r\n"); }

    void botones(const char *ventanas);
};

// One button reached from the program: the buttons pressed on the way (as
// dialog and item), the submenu MENU.INI held before, and what the hand-over
// and MENU.INI hold after.
struct Boton {
    const char *caso;
    int menu_ini;                                  // -1: no MENU.INI
    std::vector<std::pair<int, int>> pulsados;
    const char *programa;                          // P of the hand-over
    const char *menu_despues;                      // MENU.INI's value
};

const std::vector<Boton> &tabla()
{
    static const std::vector<Boton> t = {
        {"pilares", -1, {{1, 2}, {3, 1}}, "\\usr\\VELK\\WIN32\\KRAVEN.EXE", "2"},
        {"cerchas", -1, {{1, 2}, {3, 2}}, "\\usr\\VELK\\WIN32\\STELMO.EXE", "2"},
        {"losas", -1, {{1, 2}, {3, 3}}, "\\usr\\VELK\\WIN32\\DELVIN.EXE", "2"},
        {"vigas", -1, {{1, 2}, {3, 4}}, "\\usr\\VELK\\WIN32\\BOLTRA.EXE", "2"},
        {"depositos", -1, {{1, 2}, {3, 5}}, "\\usr\\VELK\\WIN32\\FARSEL.EXE", "2"},
        {"escaleras aisladas", -1, {{1, 2}, {3, 6}}, "\\usr\\VELK\\WIN32\\TORVIK.EXE", "2"},
        {"trabex", -1, {{1, 3}, {2, 1}}, "\\usr\\VELK\\WIN32\\TRABEX.EXE", "1"},
        {"grundel", -1, {{1, 3}, {2, 2}}, "\\usr\\VELK\\WIN32\\GRUNDEL.EXE", "1"},
        {"lombex", -1, {{1, 3}, {2, 3}}, "\\usr\\VELK\\WIN32\\LOMBEX.EXE", "1"},
        {"trandel", -1, {{1, 3}, {2, 4}}, "\\usr\\VELK\\WIN\\TRANDEL\\TRANDEL.EXE", "1"},
        {"meldra /A", -1, {{1, 4}, {2, 1}}, "\\usr\\VELK\\WIN32\\MELDRA.EXE /A", "3"},
        {"meldra /G", -1, {{1, 4}, {2, 2}}, "\\usr\\VELK\\WIN32\\MELDRA.EXE /G", "3"},
        {"meldra /E", -1, {{1, 4}, {2, 3}}, "\\usr\\VELK\\WIN32\\MELDRA.EXE /E", "3"},
        {"meldra /S", -1, {{1, 4}, {2, 4}}, "\\usr\\VELK\\WIN32\\MELDRA.EXE /S", "3"},
        {"zembra", -1, {{1, 5}}, "\\usr\\VELK\\WIN32\\ZEMBRA.EXE", "0"},
        // MENU.INI reopens its submenu directly
        {"reabre principales", 1, {{2, 2}}, "\\usr\\VELK\\WIN32\\GRUNDEL.EXE", "1"},
        {"reabre elementos", 2, {{3, 4}}, "\\usr\\VELK\\WIN32\\BOLTRA.EXE", "2"},
        {"reabre documentos", 3, {{2, 4}}, "\\usr\\VELK\\WIN32\\MELDRA.EXE /S", "3"},
        // back from a submenu to the main menu, then another choice
        {"vuelta de elementos", 2, {{3, 0}, {1, 3}, {2, 1}}, "\\usr\\VELK\\WIN32\\TRABEX.EXE", "1"},
        {"vuelta de principales", 1, {{2, 0}, {1, 5}}, "\\usr\\VELK\\WIN32\\ZEMBRA.EXE", "0"},
        {"vuelta de documentos", 3, {{2, 0}, {1, 2}, {3, 6}}, "\\usr\\VELK\\WIN32\\TORVIK.EXE", "2"},
    };
    return t;
}

void Menu::botones(const char *ventanas)
{
    visto_el_aviso();
    for (const Boton &b : tabla()) {
        SCOPED_TRACE(b.caso);
        fs::remove(unidad.en("usr/VELK/MENU.INI"));
        if (b.menu_ini >= 0) UnidadPrueba::escribe(unidad.en("usr/VELK/MENU.INI"), std::to_string(b.menu_ini) + "\t\r\n");
        GuionSesion g;
        for (auto [d, i] : b.pulsados) g.clic_item(static_cast<int16_t>(d), static_cast<int16_t>(i));
        ResultadoSesion r = menu(g, ventanas);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(clave(r.ficheros[SPAWNER], 'P'), b.programa) << r.ficheros[SPAWNER] << r.ficheros[MENSAJES];
        EXPECT_EQ(clave(r.ficheros[SPAWNER], 'R'), "\\usr\\VELK\\WIN32\\HALVET.EXE");
        EXPECT_EQ(clave(r.ficheros[SPAWNER], 'F'), PAR_FIRMA_LANZADOR);
        EXPECT_EQ(sin_cr(r.ficheros[MENU_INI]), std::string(b.menu_despues) + "\t\n");
        EXPECT_EQ(r.ficheros[MENSAJES].find("No esta instalado"), std::string::npos) << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
    }
}

TEST_F(Menu, CadaBotonEntregaSuProgramaSinPantalla) { botones("headless"); }

TEST_F(Menu, CadaBotonEntregaSuProgramaEnX11)
{
    ServidorX x;
    if (!x.arranca()) FAIL() << x.error();
    EntornoPrueba pantalla("DISPLAY", x.pantalla().c_str());
    botones("x11");
}

// Leaving the main menu: MENU.INI deleted, the default hand-over left, so
// that the launcher ends.
TEST_F(Menu, SalirDelMenuPrincipalDejaElTraspasoPorDefecto)
{
    visto_el_aviso();
    UnidadPrueba::escribe(unidad.en("usr/VELK/MENU.INI"), "1\t\r\n");
    ResultadoSesion r = menu(GuionSesion().clic_item(2, 0).clic_item(1, 0), "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES];
    EXPECT_EQ(r.ficheros.count(MENU_INI), 0u);
    EXPECT_EQ(clave(r.ficheros[SPAWNER], 'P'), "?") << r.ficheros[SPAWNER];
    EXPECT_EQ(clave(r.ficheros[SPAWNER], 'R'), "?");
    EXPECT_EQ(clave(r.ficheros[SPAWNER], 'F'), PAR_PALABRA_DEFECTO);
    // WIN_NT.CFG: 1 on the NT systems, as the system's version reads
    const int v = sis_version_windows();
    EXPECT_EQ(sin_cr(r.ficheros[WIN_NT]), v == 2 || v == 3 ? "1\t\n" : "0\t\n");
}

// A program the drive lacks: the box names it, nothing is handed over, the
// submenu stays (the next click is on it); a folder that cannot be made
// current likewise.
TEST_F(Menu, ProgramaOCarpetaAusentesDejanElSubmenu)
{
    visto_el_aviso();
    fs::remove(unidad.en("usr/VELK/win32/kraven"));
    ResultadoSesion r = menu(GuionSesion().clic_item(1, 2).clic_item(3, 1).clic_item(3, 4), "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES];
    EXPECT_NE(r.ficheros[MENSAJES].find("No esta instalado: \\usr\\VELK\\WIN32\\KRAVEN.EXE"), std::string::npos)
        << r.ficheros[MENSAJES];
    EXPECT_EQ(clave(r.ficheros[SPAWNER], 'P'), "\\usr\\VELK\\WIN32\\BOLTRA.EXE") << r.ficheros[SPAWNER];

    fs::remove_all(unidad.en("usr/VELK/MELDRA"));
    UnidadPrueba::escribe(unidad.en("usr/VELK/MELDRA"), "un fichero en lugar de la carpeta");
    fs::remove(unidad.en("usr/VELK/MENU.INI"));
    r = menu(GuionSesion().clic_item(1, 4).clic_item(2, 1).clic_item(2, 0).clic_item(1, 0), "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES];
    EXPECT_NE(r.ficheros[MENSAJES].find("No esta instalado: /usr/VELK/MELDRA"), std::string::npos)
        << r.ficheros[MENSAJES];
    EXPECT_EQ(clave(r.ficheros[SPAWNER], 'P'), "?") << r.ficheros[SPAWNER];
    EXPECT_EQ(r.ficheros.count(MENU_INI), 0u);
}

// Started without the launch token: the warning, a choice that keeps the
// submenu open and writes nothing, the end at leaving.
TEST_F(Menu, SinLaPalabraDelLanzadorNoSeEntregaNada)
{
    visto_el_aviso();
    ResultadoSesion r = menu(GuionSesion().clic_item(1, 3).clic_item(2, 1).clic_item(2, 0).clic_item(1, 0), "headless",
                             {"otra", "2"});
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES];
    EXPECT_EQ(r.ficheros.count(SPAWNER), 0u) << r.ficheros[SPAWNER];
    EXPECT_EQ(r.ficheros.count(MENU_INI), 0u);
    const std::string &m = r.ficheros[MENSAJES];
    const size_t primero = m.find("ATENCION EL HALVET NO SE ESTA UTILIZANDO CON BRALDEN");
    ASSERT_NE(primero, std::string::npos) << m;
    EXPECT_NE(m.find("ATENCION EL HALVET", primero + 1), std::string::npos) << m;
}

// MENU.INI damaged: the main menu opens, and a line names the file; an
// empty file is the main menu without a word.
TEST_F(Menu, MenuIniDanyadoAbreElMenuPrincipal)
{
    visto_el_aviso();
    for (const std::string &v : {std::string("7\t"), std::string("-1\t"), std::string("x"), std::string(300, '1'),
                                 std::string("")}) {
        SCOPED_TRACE(v.substr(0, 10));
        UnidadPrueba::escribe(unidad.en("usr/VELK/MENU.INI"), v + "\r\n");
        // the main menu's exit button ends the menu: had a submenu opened,
        // the click would be on no dialog and the session would run out
        ResultadoSesion r = menu(GuionSesion().clic_item(1, 0), "headless");
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES];
        EXPECT_EQ(r.ficheros.count(MENU_INI), 0u);
        if (v.empty()) {
            EXPECT_EQ(r.ficheros[ERRORES], "");
        } else {
            EXPECT_NE(r.ficheros[ERRORES].find("MENU.INI"), std::string::npos) << r.ficheros[ERRORES];
        }
    }
}

// The start-up notice: without presenta.txt the box has its catalog lines
// and no file text, and the menu goes on (PRESENTA.CFG written); a
// PRESENTA.CFG present but empty keeps it from showing again.
TEST_F(Menu, AvisoDeInicioSinFicheroYConPresentaVacio)
{
    fs::remove(unidad.en("usr/VELK/TEMPORAL/presenta.txt"));
    fs::remove(unidad.en("usr/VELK/PRESENTA.CFG"));
    ResultadoSesion r = menu(GuionSesion().clic_item(1, 0), "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES];
    EXPECT_NE(r.ficheros[MENSAJES].find("Novedades de la version\nFIN"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(sin_cr(r.ficheros[PRESENTA]), "1\t;Mensaje de presentacion leido\n");
    EXPECT_EQ(clave(r.ficheros[SPAWNER], 'P'), "?");
    UnidadPrueba::escribe(unidad.en("usr/VELK/PRESENTA.CFG"), "");
    r = menu(GuionSesion().clic_item(1, 0), "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("Novedades"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[PRESENTA], "");
}

// The international settings button opens the settings dialog (the unit
// system changed there is written); its check accepts, and the main menu
// comes back.
TEST_F(Menu, BotonInternacionalAbreLaConfiguracion)
{
    visto_el_aviso();
    ResultadoSesion r = menu(GuionSesion().clic_item(1, 6).clic_item(10207, 7).clic_aceptar(10207).clic_item(1, 0), "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(clave(r.ficheros[SPAWNER], 'P'), "?") << r.ficheros[SPAWNER];
    // the technical unit system chosen in the dialog is in the settings
    const std::string internac = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/internac.ini"));
    EXPECT_NE(internac.find("2"), std::string::npos) << internac << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
}

}  // namespace

namespace {

// The road: on a first start (no MENU.INI, no PRESENTA.CFG) the notice and
// the main menu; the main programs, then TRABEX, with the hand-over the
// menu leaves; TRABEX on the last job (the example job), closed; the menu
// again, straight in the main-programs submenu; leaving it and the main
// menu ends the launcher.  First step by step, then through the launcher
// started without arguments.
// The resume offset of the session file: where the next program goes on.
long reanudacion(UnidadPrueba &unidad)
{
    const std::string s = UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log"));
    return s.size() > 12 ? std::stol(s.substr(1, 10)) : -1;
}

GuionSesion guion_camino()
{
    GuionSesion g;
    g.clic_item(1, 3).clic_item(2, 1);          // the menu: main programs, TRABEX
    // TRABEX, on the last job: the pointer out of its menus, the window
    // closed and the exit question answered
    g.registro("V\t1\t0\t0\t0.0\t0.0\t0.0\t0.0\t9\t1\t\n").cierra().clic_aceptar(-1);
    g.clic_item(2, 0).clic_item(1, 0);          // the menu back in its submenu: out of both
    return g;
}

void primer_arranque(UnidadPrueba &unidad)
{
    fs::remove(unidad.en("usr/VELK/MENU.INI"));
    fs::remove(unidad.en("usr/VELK/PRESENTA.CFG"));
    fs::remove(unidad.en("usr/VELK/BRALDEN/spawner.ini"));
    fs::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
    fs::remove(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
    obra_graba_ultima_obra("\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E", CIERTO, FALSO);
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/presenta.txt"), "Novedades de la prueba.\r\n");
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), guion_camino().texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
}

void camino(UnidadPrueba &unidad, const char *ventanas)
{
    const std::vector<std::string> lanzado = {PAR_FIRMA_LANZADOR, "2"};
    const std::vector<std::string> ficheros = {SPAWNER, MENU_INI, PRESENTA, MENSAJES, ERRORES};
    EntornoPrueba entorno("VELKTEST", "1");
    // Step by step, each program started as the launcher starts it, the
    // files checked as each one leaves them.
    primer_arranque(unidad);
    // 1. the notice once, the main menu, the main programs, TRABEX
    auto antes = std::chrono::steady_clock::now();
    ResultadoSesion r = prueba_ejecuta_programa(unidad, unidad.en("usr/VELK/win32/halvet").string(), lanzado, ficheros, ventanas);
    const double primera = std::chrono::duration<double>(std::chrono::steady_clock::now() - antes).count();
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(sin_cr(r.ficheros[PRESENTA]), "1\t;Mensaje de presentacion leido\n");
    // the notice with its title and the file's text (a test run writes
    // what the box shows into the messages)
    EXPECT_NE(r.ficheros[MENSAJES].find("Novedades de la version\nNovedades de la prueba."), std::string::npos)
        << r.ficheros[MENSAJES];
    EXPECT_EQ(sin_cr(r.ficheros[MENU_INI]), "1\t\n");
    EXPECT_EQ(clave(r.ficheros[SPAWNER], 'P'), "\\usr\\VELK\\WIN32\\TRABEX.EXE") << r.ficheros[SPAWNER];
    EXPECT_EQ(clave(r.ficheros[SPAWNER], 'R'), "\\usr\\VELK\\WIN32\\HALVET.EXE");
    EXPECT_EQ(clave(r.ficheros[SPAWNER], 'F'), PAR_FIRMA_LANZADOR);
    const long tras_menu = reanudacion(unidad);
    EXPECT_GT(tras_menu, 0);
    // the whole first run, the notice and two dialogs with it, bounds the
    // menu's start to its first dialog (a test build with sanitizers)
    EXPECT_LT(primera, 2.0);
    // 2. TRABEX on the job, closed: the session goes on past its records
    fs::remove(unidad.en("usr/VELK/BRALDEN/spawner.ini"));
    r = prueba_ejecuta_programa(unidad, unidad.en("usr/VELK/win32/trabex").string(), lanzado, ficheros, ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_GT(reanudacion(unidad), tras_menu);
    // 3. the menu again: straight in the submenu, no notice; out of it and
    // of the main menu, the default hand-over left for the launcher
    fs::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
    r = prueba_ejecuta_programa(unidad, unidad.en("usr/VELK/win32/halvet").string(), lanzado, ficheros, ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros.count(MENU_INI), 0u);
    EXPECT_EQ(clave(r.ficheros[SPAWNER], 'P'), "?") << r.ficheros[SPAWNER];
    EXPECT_EQ(clave(r.ficheros[SPAWNER], 'R'), "?");
    EXPECT_EQ(clave(r.ficheros[SPAWNER], 'F'), PAR_PALABRA_DEFECTO);
    EXPECT_EQ(reanudacion(unidad), 0);   // played to its end
    EXPECT_EQ(r.ficheros[MENSAJES].find("Novedades"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no avanza"), std::string::npos) << r.ficheros[MENSAJES];

    // The same road through the launcher started without arguments.
    primer_arranque(unidad);
    r = prueba_ejecuta_programa(unidad, unidad.en("usr/VELK/win32/ostrum").string(), {}, ficheros, ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find("no avanza"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(sin_cr(r.ficheros[PRESENTA]), "1\t;Mensaje de presentacion leido\n");
    // the menu left: MENU.INI gone, the hand-over consumed by the launcher,
    // the whole session played
    EXPECT_EQ(r.ficheros.count(MENU_INI), 0u) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros.count(SPAWNER), 0u);
    EXPECT_EQ(reanudacion(unidad), 0);
}

TEST_F(Menu, DelLanzadorATrabexYVueltaAlSubmenuSinPantalla) { camino(unidad, "headless"); }

TEST_F(Menu, DelLanzadorATrabexYVueltaAlSubmenuEnX11)
{
    ServidorX x;
    if (!x.arranca()) FAIL() << x.error();
    EntornoPrueba pantalla("DISPLAY", x.pantalla().c_str());
    camino(unidad, "x11");
}

}  // namespace
