// Tests of the hand-over between programs: the parameter file written by one
// process and consumed by another, its damaged forms, the refusal of a
// hand-over that does not fit (nothing written), the launcher test on the
// command line and the launcher state file with its keys and "?".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "cwincmd.h"
#include "param.h"
#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkfile.h"
#include "velkprof.h"

namespace {

namespace fs = std::filesystem;
using V = std::vector<std::string>;

const char *const RETORNO = "\\usr\\velk\\win32\\trabex.exe";

class Traspaso : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat_caja_reinicia();
        previo_ = fs::current_path();
        fs::create_directories(u_.en("usr/VELK/OBRAS"));
        fs::current_path(u_.en("usr/VELK/OBRAS"));   // where the file is moved to
        par_lanzado_por_spawner(0, nullptr, nullptr);   // not launched
    }
    void TearDown() override
    {
        fs::current_path(previo_);
        fich_pon_gancho_sustitucion(nullptr);
        plat_caja_reinicia();
    }

    fs::path cfg() const { return u_.en("usr/VELK/BRALDEN/programa.cfg"); }
    fs::path bk() const { return u_.en("usr/VELK/OBRAS/programa.bk"); }
    // Written as \usr\velk\bralden\spawner.ini: found without regard to case.
    fs::path ini() const { return u_.en("usr/VELK/BRALDEN/spawner.ini"); }
    static V leidos()
    {
        V r;
        char **p = par_parametros();
        for (int i = 0; i < par_num_parametros(); i++) r.push_back(p[i]);
        return r;
    }
    // Files of the folder of the parameter file, but the log of the reports.
    V bralden() const
    {
        V r;
        for (auto &e : fs::directory_iterator(u_.en("usr/VELK/BRALDEN")))
            if (e.is_regular_file() && e.path().filename() != "ERRORES.LST")
                r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
    static bool informado(const char *expresion) { return prueba_informado(expresion); }
    static void lanzado(const char *numero)
    {
        char *argv[] = {const_cast<char *>("prog"), const_cast<char *>(PAR_PALABRA_DEFECTO),
                        const_cast<char *>(numero), nullptr};
        ASSERT_TRUE(par_lanzado_por_spawner_defecto(3, argv));
    }
    static std::string valor(const char *clave)
    {
        char b[128];
        prof_lee_cadena(PAR_SECCION_SPAWNER, clave, "<falta>", b, sizeof b, PAR_SPAWNER_INI);
        return b;
    }

    UnidadPrueba u_;
    fs::path previo_;
};

// One process leaves the hand-over and ends; the next one takes it once.
TEST_F(Traspaso, OtroProcesoTomaElTraspasoUnaVez)
{
    UnidadPrueba::escribe(bk(), "viejo");
    const V antes = bralden();
    pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        const char *p[] = {"/U", "\"C:\\MIS OBRAS\\X.Q8E\"", "/G:2"};
        par_graba_programa_cfg(RETORNO, 3, p);
        _exit(plat_caja_num_mostradas() == 0 ? 0 : 1);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado));
    ASSERT_EQ(WEXITSTATUS(estado), 0);

    const std::string esperado =
        "\\usr\\velk\\win32\\trabex.exe\r\n3\t\r\n/U\r\n\"C:\\MIS OBRAS\\X.Q8E\"\r\n/G:2\r\n";
    EXPECT_EQ(UnidadPrueba::lee(cfg()), esperado);
    V con_cfg = antes;
    con_cfg.push_back("programa.cfg");
    std::sort(con_cfg.begin(), con_cfg.end());
    EXPECT_EQ(bralden(), con_cfg);   // no temporary left behind

    u_.pon("ARGS", "");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(par_lee_programa_cfg(CIERTO));
    std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_EQ(par_num_parametros(), 3);
    EXPECT_EQ(leidos(), (V{"/U", "C:\\MIS OBRAS\\X.Q8E", "/G:2"}));   // quotes off, blanks kept
    EXPECT_EQ(salida, "retorno = \"\\usr\\velk\\win32\\trabex.exe\"\n"
                      "paramv[0] = \"/U\"\n"
                      "paramv[1] = \"C:\\MIS OBRAS\\X.Q8E\"\n"
                      "paramv[2] = \"/G:2\"\n");
    EXPECT_FALSE(fs::exists(cfg()));
    EXPECT_EQ(UnidadPrueba::lee(bk()), esperado);   // the old copy replaced

    EXPECT_FALSE(par_lee_programa_cfg(CIERTO));
    EXPECT_EQ(leidos(), (V{"/U", "C:\\MIS OBRAS\\X.Q8E", "/G:2"}));   // the last read stays
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Traspaso, LeerSinRenombrarDejaElFichero)
{
    UnidadPrueba::escribe(cfg(), "\\usr\\velk\\win32\\halvet.exe\n0\t\n");   // LF ends read too
    for (int vez = 0; vez < 2; vez++) {
        EXPECT_TRUE(par_lee_programa_cfg(FALSO));
        EXPECT_EQ(par_num_parametros(), 0);
        for (int i = 0; i < NPARAMS; i++) EXPECT_EQ(par_parametros()[i], nullptr);
    }
    EXPECT_TRUE(fs::exists(cfg()));
    EXPECT_FALSE(fs::exists(bk()));

    const char *cinco[] = {"1", "2", "3", "4", "5"};
    par_graba_programa_cfg(std::string(VELK_MAX_PATH - 1, 'x').c_str(), NPARAMS, cinco);   // the limits
    EXPECT_TRUE(par_lee_programa_cfg(FALSO));
    EXPECT_EQ(leidos(), (V{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Traspaso, FicheroDeParametrosDanyado)
{
    // More parameters than the hand-over holds: a failed check, the first five kept.
    UnidadPrueba::escribe(cfg(), "R\r\n6\t\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\n");
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_TRUE(par_lee_programa_cfg(FALSO));
    EXPECT_TRUE(informado("paramc <= NPARAMS"));
    EXPECT_EQ(leidos(), (V{"a", "b", "c", "d", "e"}));

    // A quoted parameter without its closing quote.
    plat_caja_reinicia();
    UnidadPrueba::escribe(cfg(), "R\r\n2\t\r\n\"abierto\r\n\"\r\n");
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_TRUE(par_lee_programa_cfg(FALSO));
    EXPECT_EQ(plat_caja_num_mostradas(), 2);
    EXPECT_EQ(leidos(), (V{"abierto", ""}));

    // A return program that does not fit its buffer, fewer lines than the
    // count: the read stops the program.
    UnidadPrueba::escribe(cfg(), std::string(VELK_MAX_PATH, 'x') + "\r\n0\t\r\n");
    EXPECT_EXIT(par_lee_programa_cfg(FALSO), testing::ExitedWithCode(4), "programa.cfg");
    UnidadPrueba::escribe(cfg(), "R\r\n3\t\r\na\r\n");
    EXPECT_EXIT(par_lee_programa_cfg(FALSO), testing::ExitedWithCode(4), "programa.cfg");
}

TEST_F(Traspaso, SinLecturaNoHayParametros)
{
    const std::string estilo = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");   // a fresh process: nothing read yet
    EXPECT_EXIT(par_num_parametros(), testing::ExitedWithCode(4), "paramc >= 0");
    GTEST_FLAG_SET(death_test_style, estilo);
}

// A hand-over that does not fit is refused whole: the file of before stays.
TEST_F(Traspaso, TraspasoQueNoCabeSeRechaza)
{
    const std::string largo(VELK_MAX_PATH, 'x');
    const std::string linea_larga(2048, 'p');
    const char *seis[] = {"1", "2", "3", "4", "5", "6"};
    const char *con_salto[] = {"/U", "dos\r\nlineas"};
    const char *nulo[] = {"/U", nullptr};
    const char *muy_largo[] = {linea_larga.c_str()};
    const struct {
        const char *desde;
        int num;
        const char *const *parametros;
        const char *informe;
    } casos[] = {
        {largo.c_str(), 0, nullptr, "strlen(desde) < _MAX_PATH"},
        {RETORNO, 6, seis, "num <= NPARAMS"},
        {RETORNO, -1, nullptr, "num >= 0"},
        {RETORNO, 2, con_salto, "sin_saltos_de_linea(p)"},
        {"a\nb", 0, nullptr, "sin_saltos_de_linea(desde)"},
        {RETORNO, 2, nulo, "(p) != NULL"},
        {RETORNO, 1, muy_largo, "strlen(p) < TAM_BUFFER"},
    };
    const std::string antes = "antes\r\n0\t\r\n";
    UnidadPrueba::escribe(cfg(), antes);
    const V ficheros = bralden();
    for (const auto &c : casos) {
        UnidadPrueba::escribe(cfg(), antes);
        plat_caja_reinicia();
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);
        par_graba_programa_cfg(c.desde, c.num, c.parametros);
        EXPECT_TRUE(informado(c.informe)) << c.informe;
        EXPECT_EQ(UnidadPrueba::lee(cfg()), antes) << c.informe;
        EXPECT_EQ(bralden(), ficheros) << c.informe;   // no temporary either
    }
    EXPECT_EXIT(par_graba_programa_cfg(RETORNO, 6, seis), testing::ExitedWithCode(4), "");   // Abort
}

// A writer stopped before the new file takes its name leaves the old one whole.
TEST_F(Traspaso, EscrituraInterrumpidaDejaElAnterior)
{
    const std::string antes = "antes\r\n1\t\r\n/U\r\n";
    UnidadPrueba::escribe(cfg(), antes);
    pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        fich_pon_gancho_sustitucion([](const char *, const char *) { _exit(9); });
        const char *p[] = {"/G:3"};
        par_graba_programa_cfg(RETORNO, 1, p);
        _exit(0);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 9);
    EXPECT_EQ(UnidadPrueba::lee(cfg()), antes);
    EXPECT_TRUE(par_lee_programa_cfg(FALSO));
    EXPECT_EQ(leidos(), (V{"/U"}));
}

TEST_F(Traspaso, LanzadoPorElLanzador)
{
    const struct {
        V argumentos;
        const char *palabra;
        BOOL lanzado;
        bool escribe;
    } casos[] = {
        {{"prog", PAR_PALABRA_DEFECTO, "2"}, nullptr, CIERTO, true},
        {{"prog", PAR_PALABRA_DEFECTO, "2", "obra"}, nullptr, CIERTO, true},
        {{"prog", PAR_PALABRA_DEFECTO, "x"}, nullptr, CIERTO, false},   // number 0
        {{"prog", PAR_PALABRA_DEFECTO}, nullptr, FALSO, false},        // two arguments
        {{"prog", "VLANZA", "2"}, nullptr, FALSO, false},               // byte for byte
        {{"prog", PAR_FIRMA_LANZADOR, "4"}, PAR_FIRMA_LANZADOR, CIERTO, true},
        {{"prog", PAR_PALABRA_DEFECTO, "4"}, PAR_FIRMA_LANZADOR, FALSO, false},
    };
    for (const auto &c : casos) {
        fs::remove(ini());
        std::vector<char *> argv;
        for (auto &a : c.argumentos) argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        int argc = static_cast<int>(c.argumentos.size());
        EXPECT_EQ(par_lanzado_por_spawner(argc, argv.data(), c.palabra), c.lanzado) << c.argumentos[1];
        EXPECT_EQ(par_spawner_P("\\usr\\velk\\win32\\takra.exe"), c.escribe ? CIERTO : FALSO);
        EXPECT_EQ(fs::exists(ini()), c.escribe) << c.argumentos[1];
    }
    // An earlier launch is forgotten by the next test.
    lanzado("3");
    char *dos[] = {const_cast<char *>("prog"), const_cast<char *>(PAR_PALABRA_DEFECTO), nullptr};
    EXPECT_FALSE(par_lanzado_por_spawner_defecto(2, dos));
    EXPECT_FALSE(par_spawner_R("?"));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// The launcher's arguments through a Linux main are recognised.
TEST_F(Traspaso, LanzadoDesdeLaLineaDeOrdenes)
{
    char *sistema[] = {const_cast<char *>("/opt/velk/trabex"), const_cast<char *>(PAR_PALABRA_DEFECTO),
                       const_cast<char *>("12"), nullptr};
    int argc;
    char **argv;
    cmd_inicia_argv(nullptr, 3, sistema, &argc, &argv);
    EXPECT_TRUE(par_lanzado_por_spawner_defecto(argc, argv));
    EXPECT_TRUE(par_spawner_R("?"));
    EXPECT_EQ(valor("R"), "?");
    cmd_libera_argv();
}

TEST_F(Traspaso, EstadoDelLanzador)
{
    lanzado("2");
    EXPECT_TRUE(par_spawner_P("\\usr\\velk\\win32\\drumel.exe"));
    EXPECT_TRUE(par_spawner_R(""));
    EXPECT_TRUE(par_spawner_F(PAR_FIRMA_LANZADOR));
    EXPECT_TRUE(par_spawner_P("\\usr\\velk\\win32\\takra.exe"));   // replaces the first
    EXPECT_EQ(valor("P"), "\\usr\\velk\\win32\\takra.exe");
    EXPECT_EQ(valor("R"), "?");                                   // none
    EXPECT_EQ(valor("F"), PAR_FIRMA_LANZADOR);
    std::string texto = UnidadPrueba::lee(ini());
    EXPECT_NE(texto.find("[spawner]\r\n"), std::string::npos);
    EXPECT_NE(texto.find("\r\nR=?\r\n"), std::string::npos);
    EXPECT_EQ(texto.find("drumel"), std::string::npos);

    // 63 characters fit the launcher's buffer; 64 and a line break are refused.
    const std::string cabe(PAR_MAXBUFF - 1, 'c'), no_cabe(PAR_MAXBUFF, 'n');
    EXPECT_TRUE(par_spawner_R(cabe.c_str()));
    EXPECT_EQ(valor("R"), cabe);
    const struct {
        std::string texto;
        const char *informe;
    } rechazos[] = {{no_cabe, "strlen(texto) < MAXBUFF"},
                    {"a.exe\r\nP=b.exe", "sin_saltos_de_linea(texto)"}};
    for (const auto &r : rechazos) {
        plat_caja_reinicia();
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);
        EXPECT_FALSE(par_spawner_P(r.texto.c_str()));
        EXPECT_TRUE(informado(r.informe));
        EXPECT_EQ(valor("P"), "\\usr\\velk\\win32\\takra.exe");   // untouched
    }
}

}  // namespace
