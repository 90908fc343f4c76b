// Tests of the beam-plan errors file: nothing without a path, a run that
// wrote nothing leaves no file nor copy, a written file stays with its copies.
#include "p_errores.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "prueba_informes.h"
#include "velkdir.h"

namespace {

std::filesystem::path sistema(const char *ruta)
{
    char s[4096];
    vdir_ruta_sistema(ruta, s, sizeof s);
    return s;
}

void escribe(const char *ruta, const std::string &texto, bool anyadir = false)
{
    std::filesystem::create_directories(sistema(ruta).parent_path());
    std::ofstream(sistema(ruta), anyadir ? std::ios::binary | std::ios::app : std::ios::binary) << texto;
}

bool existe(const char *ruta) { return std::filesystem::exists(sistema(ruta)); }

class ErroresPortico : public PruebaCajas {
protected:
    void TearDown() override
    {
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
    port_abre_errores("\\OBRAS\\EDIF", "\\LOTE\\ERRORES.TXT");
    ASSERT_TRUE(port_errores_abiertos());
    EXPECT_TRUE(existe("\\LOTE\\ERRORES.EPV"));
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

}  // namespace
