// Tests of the beam-plan errors file: nothing without a path, a run that
// wrote nothing leaves no file nor copy, a written file stays with its copies.
#include "p_errores.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "array.h"
#include "obrapath.h"
#include "prueba_informes.h"
#include "velkstr.h"
#include "vigfich.h"
#include "velkdir.h"

namespace {

// Drives port_abre_errores, port_informa_errores and port_cierra_errores through virtual paths and
// checks the outcome on disk, with sistema turning each path into a real one. Opening takes the
// path of a text file, but the messages go to a .EPV file of the same base name, beside copies of
// the job's files. The open file is state shared by the three calls, so a test opens, reports and
// closes in that order. Reports with messages end the process, so InformeErrores runs them in
// children and the parent reads the files afterwards.
std::filesystem::path sistema(const char *ruta)
{
    char s[4096];
    vdir_ruta_sistema(ruta, s, sizeof s);
    return s;
}

void escribe(const char *ruta, const std::string &texto, bool anyadir = false)
{
    // An ofstream does not create directories, and a failed open would go unnoticed here.
    std::filesystem::create_directories(sistema(ruta).parent_path());
    std::ofstream(sistema(ruta), anyadir ? std::ios::binary | std::ios::app : std::ios::binary) << texto;
}

bool existe(const char *ruta) { return std::filesystem::exists(sistema(ruta)); }

class ErroresPortico : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        prueba_escribe_catalogo_entorno(unidad);
        // the frames' catalog with its placeholder texts: "msg" + n
        std::string c;
        const uint32_t n = 200;
        // The count goes first as four bytes, lowest first: 200 gives C8 00 00 00. Each entry is
        // then a zero byte, a length byte, a zero byte and the text; the longest, "msg199", has 6
        // characters, so one length byte is enough.
        for (int i = 0; i < 4; i++) c += char((n >> (8 * i)) & 0xFF);
        for (uint32_t i = 0; i < n; i++) {
            const std::string t = "msg" + std::to_string(i);
            c += '\0';
            c += char(t.size());
            c += '\0';
            c += t;
        }
        UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/PORTICO.t00"), c);
    }
    void TearDown() override
    {
        // Closes what a test left open, also after a failed ASSERT, so the next test starts with
        // no errors file. Most tests have closed already, so a second close must do no harm.
        port_cierra_errores();
        PruebaCajas::TearDown();
    }
};

TEST_F(ErroresPortico, WithoutAPathNothingIsOpened)
{
    port_abre_errores("\\OBRAS\\EDIF", NULL);
    EXPECT_FALSE(port_errores_abiertos());
    port_cierra_errores();   // nothing to close
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(ErroresPortico, ARunWithoutMessagesLeavesNoFileNorCopies)
{
    // what an earlier run left behind
    escribe("\\LOTE\\ERRORES.EPV", "antiguo\r\n");
    escribe("\\LOTE\\ERRORES.FLJ", "x");
    escribe("\\LOTE\\EDIF.IDX", "i");
    escribe("\\LOTE\\EDIF.DAT", "d");
    // The base name of this path gives ERRORES.EPV and ERRORES.FLJ, while the .IDX and .DAT copies
    // take the job's name, EDIF.
    port_abre_errores("\\OBRAS\\EDIF", "\\LOTE\\ERRORES.TXT");
    ASSERT_TRUE(port_errores_abiertos());
    EXPECT_TRUE(existe("\\LOTE\\ERRORES.EPV"));
    // Size 0 shows that opening emptied the old text; the file is still empty at the close, which
    // therefore removes it.
    EXPECT_EQ(std::filesystem::file_size(sistema("\\LOTE\\ERRORES.EPV")), 0u);
    EXPECT_FALSE(existe("\\LOTE\\ERRORES.FLJ"));
    EXPECT_FALSE(existe("\\LOTE\\EDIF.IDX"));
    EXPECT_FALSE(existe("\\LOTE\\EDIF.DAT"));
    port_cierra_errores();
    EXPECT_FALSE(port_errores_abiertos());
    EXPECT_FALSE(existe("\\LOTE\\ERRORES.EPV"));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(ErroresPortico, AWrittenFileStaysWithItsCopiesAndAFileCanBeOpenedAgain)
{
    escribe("\\LOTE\\ERR.TXT", "");
    port_abre_errores("\\OBRAS\\EDIF", "\\LOTE\\ERR.TXT");
    ASSERT_TRUE(port_errores_abiertos());
    // the report's lines and copies, as a report of the run leaves them
    escribe("\\LOTE\\ERR.EPV", "mensaje\r\n", true);
    escribe("\\LOTE\\ERR.FLJ", "f");
    escribe("\\LOTE\\EDIF.IDX", "i");
    port_cierra_errores();
    EXPECT_TRUE(existe("\\LOTE\\ERR.EPV"));
    EXPECT_TRUE(existe("\\LOTE\\ERR.FLJ"));
    EXPECT_TRUE(existe("\\LOTE\\EDIF.IDX"));

    port_abre_errores("\\OBRAS\\EDIF", "\\LOTE\\ERR.TXT");   // a later run starts clean
    EXPECT_TRUE(port_errores_abiertos());
    EXPECT_FALSE(existe("\\LOTE\\ERR.FLJ"));
    EXPECT_FALSE(existe("\\LOTE\\EDIF.IDX"));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

std::string lee(const char *ruta)
{
    // A missing file reads as an empty string, so a later search for a message fails instead of
    // stopping the test.
    std::ifstream f(sistema(ruta), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

array_t *mensajes(std::initializer_list<const char *> textos)
{
    // The caller owns the array and releases it with arr_Destruir.
    array_t *a = arr_Crear(0, elem_CADENA, 0);
    for (const char *t : textos) arr_AnyadirCADENA(a, t);
    return a;
}

// Reports of a test run (VELKTEST): the warning that there were messages
// ends the run with code 4, after the errors file took them.  Each report
// runs in a child process, which shares the open errors file.
class InformeErrores : public ErroresPortico {
protected:
    void SetUp() override
    {
        ErroresPortico::SetUp();
        // The "threadsafe" style would run the test again from its start in each child, and the
        // repeated open would empty the errors file between two reports.
        GTEST_FLAG_SET(death_test_style, "fast");
    }
    void informa(const array_t *a, const char *lista)
    {
        // VELKTEST is set only in the child, so the parent carries on with its errors file open.
        // The empty pattern accepts whatever the child prints; the exit code decides, and a report
        // that returned would fail the check.
        EXPECT_EXIT(
            {
                unidad.pon("VELKTEST", "1");
                prueba_omite(8);
                port_informa_errores(a, lista);
            },
            ::testing::ExitedWithCode(4), "");
    }
};

TEST_F(InformeErrores, ReportsAppendToTheErrorsFileAndCopyTheJobsFiles)
{
    char *flj = opath_ruta_fichero_obra("\\OBRAS\\EDIF", opath_extension_tipo(OPATH_RES), ".FLJ", FALSO);
    escribe(flj, "flechas");
    char *dibvigas = vig_nombre_fichero_porticos("\\OBRAS\\EDIF");
    escribe((std::string(dibvigas) + ".IDX").c_str(), "i");
    escribe((std::string(dibvigas) + ".DAT").c_str(), "d");
    escribe("\\LOTE\\ERR.TXT", "");
    // Written beforehand so that its absence at the end proves a deletion.
    escribe("\\LOTE\\LISTA.TXT", "antigua\r\n");
    port_abre_errores("\\OBRAS\\EDIF", "\\LOTE\\ERR.TXT");
    // The "% s" inside the second text would be taken as a conversion if the message were used as
    // a printf format, so finding it intact shows it is written as plain text.
    array_t *a = mensajes({"Viga 1: sin ajustar", "Viga 2: 50% sin ajustar"});
    array_t *b = mensajes({"Viga 3: estribos"});
    informa(a, "\\LOTE\\LISTA.TXT");
    informa(b, "\\LOTE\\LISTA.TXT");
    EXPECT_FALSE(existe("\\LOTE\\LISTA.TXT"));   // a test run's list goes first
    port_cierra_errores();
    const std::string epv = lee("\\LOTE\\ERR.EPV");
    EXPECT_NE(epv.find("Viga 2: 50% sin ajustar"), std::string::npos) << epv;
    EXPECT_LT(epv.find("Viga 1"), epv.find("Viga 3"));   // the second report appended
    EXPECT_EQ(lee("\\LOTE\\ERR.FLJ"), "flechas");
    EXPECT_TRUE(existe("\\LOTE\\EDIF.IDX"));
    arr_Destruir(a);
    arr_Destruir(b);
    cad_libera(flj);
    cad_libera(dibvigas);
}

TEST_F(InformeErrores, AJobWithoutDeflectionFileReportsAndGoesOn)
{
    escribe("\\OBRAS\\NUEVA.DAT", "");   // the job is there, never calculated
    escribe("\\LOTE\\ERR.TXT", "");
    port_abre_errores("\\OBRAS\\NUEVA", "\\LOTE\\ERR.TXT");
    array_t *a = mensajes({"Viga 1: sin ajustar"});
    informa(a, NULL);
    port_cierra_errores();
    EXPECT_NE(lee("\\LOTE\\ERR.EPV").find("Viga 1"), std::string::npos);
    EXPECT_FALSE(existe("\\LOTE\\ERR.FLJ"));
    arr_Destruir(a);
}

TEST_F(ErroresPortico, AnEmptyListReportsNothing)
{
    escribe("\\LOTE\\OTRO.TXT", "");
    array_t *vacia = mensajes({});
    std::vector<std::string> cajas = prueba_informes([&] {
        port_informa_errores(vacia, "\\LOTE\\LISTA.TXT");
        // A null list counts as empty. Both calls run in the test's own process, so they must also
        // return.
        port_informa_errores(NULL, NULL);
    });
    EXPECT_TRUE(cajas.empty());
    EXPECT_FALSE(existe("\\LOTE\\LISTA.TXT"));
    arr_Destruir(vacia);
}

}  // namespace
