// The program table: a program's working directory and kind from its path,
// and the refusal of a program in no row.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "prueba_unidad.h"
#include "tipoprog.h"

TEST(Tipoprog, DirectorioYTipoDeCadaPrograma)
{
    UnidadPrueba unidad;
    struct {
        const char *programa, *directorio;
        int tipo;
    } casos[] = {
        {"\\usr\\velk\\win32\\vestrin.exe", "\\usr\\velk\\q8w", 2},
        {"\\USR\\VELK\\WIN32\\TRABEX.EXE", "\\usr\\velk\\bralden", 1},
        {"\\usr\\VELK\\WIN32\\MELDRA.EXE /G", "\\usr\\velk\\meldra", 2},   // the option is no part of the name
        {"\\RONDAK.BAT", "\\", 2},
        {"\\usr\\velk\\win32\\halvet.exe", "\\usr\\velk", 2},
        {"\\usr\\velk\\win32\\drumel.exe", "\\usr\\velk\\bralden", 2},
        {"\\usr\\velk\\win32\\kondra.exe", "\\usr\\velk\\q8w", 2},
        {"\\usr\\velk\\win32\\pelno.exe", "\\usr\\velk\\modem", 2},        // the last row
        {"trabex /U", "\\usr\\velk\\bralden", 1},
    };
    for (const auto &c : casos) {
        char dir[TIPOPROG_MAX_DIRECTORIO] = "sin tocar";
        int tipo = 0;
        EXPECT_TRUE(tipoprog_datos_programa(c.programa, dir, &tipo)) << c.programa;
        EXPECT_STREQ(dir, c.directorio) << c.programa;
        EXPECT_EQ(tipo, c.tipo) << c.programa;
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// A name in no row, or a path that cannot be split: the failed check, and
// after Ignore the lookup answers FALSO with the directory it held, so
// that the launcher never runs it there.
TEST(Tipoprog, ProgramaDesconocidoRehusado)
{
    UnidadPrueba unidad;
    struct {
        const char *programa, *aserto;
    } casos[] = {
        {"\\usr\\velk\\win32\\otro.exe", "i < NUM_PROGS"},
        {"\\usr\\velk\\win32\\trabexx.exe", "i < NUM_PROGS"},
        {"\\usr\\velk\\win32\\trabex.exe.exe", "resp"},
        {"\\usr\\velk\\win32\\nombremuylargo.exe", "resp"},
        {"", "i < NUM_PROGS"},
    };
    for (const auto &c : casos) {
        plat_caja_reinicia();
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);
        char dir[TIPOPROG_MAX_DIRECTORIO] = "\\usr\\velk\\bralden";
        int tipo = 0;
        EXPECT_FALSE(tipoprog_datos_programa(c.programa, dir, &tipo)) << c.programa;
        EXPECT_STREQ(dir, "\\usr\\velk\\bralden") << c.programa;
        ASSERT_EQ(plat_caja_num_mostradas(), 1) << c.programa;
        EXPECT_NE(prueba_caja(0).find(c.aserto), std::string::npos) << prueba_caja(0);
    }
}
