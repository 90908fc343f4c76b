// Programs started and waited for: a second process (the system's shell)
// started with a command line split as the suite splits it, in a folder of
// the drive, its exit code read back; the waits with a time limit, a
// process ended by a signal, a program that cannot be started, and the
// texts that must be given.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "prueba_unidad.h"
#include "sincro.h"

namespace {

std::string directorio_actual()
{
    char d[4096];
    return ::getcwd(d, sizeof d) != nullptr ? d : "";
}

TEST(Sincro, EjecutaCodigoDevuelveElCodigoDeSalida)
{
    UnidadPrueba unidad;
    plat_caja_reinicia();
    std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
    const std::string antes = directorio_actual();
    struct {
        const char *linea;
        int resultado, codigo;
    } casos[] = {
        {"sh -c \"exit 0\"", 1, 0},
        {"sh -c \"exit 3\"", 0, 3},
        {"sh -c \"exit 255\"", 0, 255},
        {"sh -c \"kill -9 $$\"", 0, 128 + SIGKILL},
    };
    for (const auto &c : casos) {
        int codigo = -7;
        EXPECT_EQ(sincro_ejecuta_codigo("/bin/sh", c.linea, "\\usr\\VELK\\TEMPORAL", &codigo), c.resultado) << c.linea;
        EXPECT_EQ(codigo, c.codigo) << c.linea;
    }
    // the words reach the program as its arguments, never through a shell
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/args.sh"), "for a in \"$@\"; do printf '%s|' \"$a\"; done > args.txt\n");
    int c = -7;
    EXPECT_EQ(sincro_ejecuta_codigo("/bin/sh", "sh args.sh \"a b\" ;x $(touch HECHO) `touch HECHO2`", "\\usr\\VELK\\TEMPORAL", &c), 1);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/args.txt")), "a b|;x|$(touch|HECHO)|`touch|HECHO2`|");
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/HECHO")));
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/HECHO2")));
    // the child works in the folder given; the caller stays where it was
    int codigo = -7;
    EXPECT_EQ(sincro_ejecuta_codigo("/bin/sh", "sh -c \"pwd > aqui.txt\"", "\\usr\\VELK\\TEMPORAL", &codigo), 1);
    EXPECT_EQ(codigo, 0);
    const std::string aqui = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/aqui.txt"));
    EXPECT_EQ(std::filesystem::path(aqui.substr(0, aqui.find('\n'))), std::filesystem::canonical(unidad.en("usr/VELK/TEMPORAL")));
    EXPECT_EQ(directorio_actual(), antes);
    // nothing to start: no code
    codigo = -7;
    EXPECT_EQ(sincro_ejecuta_codigo("\\usr\\VELK\\win32\\noexiste.exe", "noexiste /d", "\\usr\\VELK\\TEMPORAL", &codigo), 0);
    EXPECT_EQ(codigo, -1);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST(Sincro, EjecutaCodigoExigeSusTextos)
{
    UnidadPrueba unidad;
    plat_caja_reinicia();
    struct {
        const char *ejecutable, *linea, *carpeta, *aserto;
    } casos[] = {
        {NULL, "sh -c \"exit 0\"", "\\", "(ejecutable) != NULL"},
        {"/bin/sh", NULL, "\\", "(lineas_comandos) != NULL"},
        {"/bin/sh", "sh -c \"exit 0\"", NULL, "(path_inicio) != NULL"},
    };
    for (const auto &c : casos) {
        plat_caja_reinicia();
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);
        int codigo = -7;
        EXPECT_EQ(sincro_ejecuta_codigo(c.ejecutable, c.linea, c.carpeta, &codigo), 0) << c.aserto;
        EXPECT_EQ(codigo, -1);
        ASSERT_EQ(plat_caja_num_mostradas(), 1) << c.aserto;
        EXPECT_NE(prueba_caja(0).find(c.aserto), std::string::npos) << prueba_caja(0);
    }
}

// A wait with a limit ends at the limit while the process runs, and the
// process can be waited for again; its end by a signal is 128 + the signal.
TEST(Sincro, EsperaConLimiteYProcesoTerminadoPorUnaSenyal)
{
    UnidadPrueba unidad;
    plat_caja_reinicia();
    sincro_proceso_t p;
    ASSERT_EQ(sincro_inicia("/bin/sh", "sh -c \"sleep 30\"", NULL, &p), 1);
    ASSERT_GT(p.pid, 0);
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(sincro_espera_proceso(&p, 100), 0);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_GE(ms, 90);
    EXPECT_LT(ms, 5000);
    EXPECT_EQ(p.terminado, 0);
    ASSERT_EQ(::kill(p.pid, SIGTERM), 0);
    EXPECT_EQ(sincro_espera_proceso(&p, 5000), 1);
    EXPECT_EQ(p.terminado, 1);
    EXPECT_EQ(p.codigo, 128 + SIGTERM);
    // an ended process answers at once, and again
    EXPECT_EQ(sincro_espera_proceso(&p, 0), 1);

    // a process that ends within the limit: its exit code; with no limit
    sincro_proceso_t q;
    ASSERT_EQ(sincro_inicia(NULL, "/bin/sh -c \"sleep 0.2; exit 7\"", NULL, &q), 1);
    EXPECT_EQ(sincro_espera_proceso(&q, 10000), 1);
    EXPECT_EQ(q.codigo, 7);
    sincro_proceso_t r;
    ASSERT_EQ(sincro_inicia(NULL, "/bin/sh -c \"exit 5\"", NULL, &r), 1);
    EXPECT_EQ(sincro_espera_proceso(&r, SINCRO_SIN_LIMITE), 1);
    EXPECT_EQ(r.codigo, 5);
    // nothing started: nothing to wait for
    sincro_proceso_t nada;
    EXPECT_EQ(sincro_inicia(NULL, "\\usr\\VELK\\win32\\noexiste.exe", NULL, &nada), 0);
    EXPECT_EQ(sincro_espera_proceso(&nada, 10), 0);
}

// The launcher's start: the program runs in the folder given, which becomes
// the launcher's own; whatever its exit code, 1 when it ran to its end.
TEST(Sincro, EjecutaEsperaNoLeeElCodigo)
{
    UnidadPrueba unidad;
    plat_caja_reinicia();
    std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"));
    const std::string antes = directorio_actual();
    EXPECT_EQ(sincro_ejecuta_espera("\\usr\\VELK\\BRALDEN", "/bin/sh -c \"pwd > aqui.txt; exit 4\""), 1);
    EXPECT_EQ(directorio_actual(), std::filesystem::canonical(unidad.en("usr/VELK/BRALDEN")).string());
    EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/aqui.txt")));
    EXPECT_EQ(sincro_ejecuta_espera(NULL, "\\usr\\VELK\\win32\\noexiste.exe 2"), 0);
    EXPECT_EQ(::chdir(antes.c_str()), 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

}  // namespace
