// Other programs started and waited for, found by a suite path with or
// without ".exe", and the current folder of each drive letter.
#include "plat_proceso.h"
#include "plat_unidad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "prueba_unidad.h"

namespace fs = std::filesystem;

namespace {

// A stand-in program: writes its arguments to a file and ends with `codigo`.
static void programa(const fs::path &p, const fs::path &salida, int codigo)
{
    UnidadPrueba::escribe(p, "#!/bin/sh\necho \"$@\" > '" + salida.string() + "'\nexit " + std::to_string(codigo) + "\n");
    ::chmod(p.c_str(), 0755);
}

TEST(Proceso, ConYSinExtensionYSuCodigoDeSalida)
{
    UnidadPrueba u;
    const fs::path salida = u.en("salida.txt");
    programa(u.en("usr/VELK/WIN32/PELNO"), salida, 7);
    const char *args[] = {"uno", "dos tres", nullptr};
    EXPECT_EQ(plat_proceso_ejecuta("\\usr\\velk\\win32\\pelno.exe", args), 7);   // named with its extension
    EXPECT_EQ(UnidadPrueba::lee(salida), "uno dos tres\n");
    EXPECT_EQ(plat_proceso_ejecuta("\\usr\\velk\\win32\\pelno", nullptr), 7);
    EXPECT_EQ(UnidadPrueba::lee(salida), "\n");
    programa(u.en("usr/VELK/WIN32/OTRO.EXE"), salida, 0);
    EXPECT_EQ(plat_proceso_ejecuta("/usr/velk/win32/otro", nullptr), 0);            // found with it
    char ruta[4096];
    ASSERT_EQ(plat_proceso_busca("\\usr\\velk\\win32\\otro", ruta, sizeof ruta), 0);
    EXPECT_EQ(fs::path(ruta), u.en("usr/VELK/WIN32/OTRO.EXE"));
    EXPECT_EQ(plat_proceso_ejecuta(u.en("usr/VELK/WIN32/OTRO.EXE").c_str(), nullptr), 0);   // a Linux path
}

TEST(Proceso, ProgramaQueNoEstaONoSeEjecuta)
{
    UnidadPrueba u;
    EXPECT_EQ(plat_proceso_ejecuta("\\usr\\velk\\win32\\nohay.exe", nullptr), -1);
    UnidadPrueba::escribe(u.en("usr/VELK/WIN32/DATOS.EXE"), "no es un programa");   // not executable
    EXPECT_EQ(plat_proceso_ejecuta("\\usr\\velk\\win32\\datos.exe", nullptr), -1);
    char ruta[8];
    EXPECT_EQ(plat_proceso_busca("\\usr\\velk\\win32\\datos.exe", ruta, sizeof ruta), -1);
    EXPECT_STREQ(ruta, "");
}

// Started without waiting: the same lookup, the arguments as given (a
// shell's characters among them reach the program as they are), 0 at once;
// -1 for a program that is not there.
TEST(Proceso, LanzaSinEsperar)
{
    UnidadPrueba u;
    const fs::path salida = u.en("salida.txt");
    programa(u.en("usr/VELK/WIN32/PELNO"), salida, 3);
    const char *args[] = {"uno", "$(touch HECHO);", nullptr};
    EXPECT_EQ(plat_proceso_lanza("\\usr\\velk\\win32\\pelno.exe", args), 0);
    for (int k = 0; k < 500 && UnidadPrueba::lee(salida).empty(); k++) usleep(10000);
    EXPECT_EQ(UnidadPrueba::lee(salida), "uno $(touch HECHO);\n");
    EXPECT_FALSE(fs::exists("HECHO"));   // no shell ran the text
    EXPECT_EQ(plat_proceso_lanza("\\usr\\velk\\win32\\nohay.exe", nullptr), -1);
}

TEST(Proceso, ProgramaTerminadoPorUnaSenyal)
{
    UnidadPrueba u;
    UnidadPrueba::escribe(u.en("MATA"), "#!/bin/sh\nkill -9 $$\n");
    ::chmod(u.en("MATA").c_str(), 0755);
    EXPECT_EQ(plat_proceso_ejecuta("\\MATA", nullptr), 128 + 9);
}

TEST(CarpetaActual, UnaPorUnidadYLasRutasSinSeparador)
{
    UnidadPrueba u;
    plat_reinicia_carpetas_actuales();
    fs::create_directories(u.en("OBRAS/CASA"));
    fs::create_directories(u.raiz() / "D" / "TRABAJO");
    char c[256];
    ASSERT_EQ(plat_carpeta_actual('C', c, sizeof c), 0);
    EXPECT_STREQ(c, "\\");
    struct Caso {
        char unidad;
        const char *carpeta;
        int resultado;
        const char *queda;
    } casos[] = {
        {'C', "\\obras", 0, "\\OBRAS"},    // the names as on disk
        {'C', "casa", 0, "\\OBRAS\\CASA"},       // relative to the present one
        {'C', "..", 0, "\\OBRAS"},
        {'C', "NOHAY", -1, "\\OBRAS"},           // missing: nothing changes
        {'C', "D:\\TRABAJO", -1, "\\OBRAS"},     // another drive
        {'C', "..\\..\\..", 0, "\\"},            // ".." at the root stays there
        {'d', "TRABAJO", 0, "\\TRABAJO"},
    };
    for (const Caso &k : casos) {
        EXPECT_EQ(plat_pon_carpeta_actual(k.unidad, k.carpeta), k.resultado) << k.carpeta;
        ASSERT_EQ(plat_carpeta_actual(k.unidad, c, sizeof c), 0);
        EXPECT_STREQ(c, k.queda) << k.carpeta;
    }
    ASSERT_EQ(plat_pon_carpeta_actual('C', "\\OBRAS"), 0);
    char r[4096];
    ASSERT_EQ(plat_ruta_sistema("C:CASA", r, sizeof r), 0);   // from the drive's current folder
    EXPECT_EQ(fs::path(r), u.en("OBRAS/CASA"));
    ASSERT_EQ(plat_ruta_sistema("C:\\CASA", r, sizeof r), 0);  // a separator: from the root
    EXPECT_EQ(fs::path(r), u.en("CASA"));
    ASSERT_EQ(plat_ruta_sistema("D:X.TXT", r, sizeof r), 0);
    EXPECT_EQ(fs::path(r), u.raiz() / "D" / "TRABAJO" / "X.TXT");
    plat_reinicia_carpetas_actuales();
}

}  // namespace
