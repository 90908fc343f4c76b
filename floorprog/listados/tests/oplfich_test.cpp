// Tests of the listing file settings: defaults without a file, "." and
// missing directories, refused extensions, overlong and LF-only lines, a
// short file, the file written back whole, and the listing file's name
// built with bounds.
#include "oplfich.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include "prueba_informes.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

class Ajustes : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        antes_ = std::filesystem::current_path();
        carpeta_ = unidad.en("trabajo");
        std::filesystem::create_directories(carpeta_ / "SALIDA");
        std::filesystem::current_path(carpeta_);
        char *a = vdir_directorio_actual();
        actual_ = a != nullptr ? a : "";
        if (a != nullptr) cad_libera(a);
    }
    void TearDown() override
    {
        std::filesystem::current_path(antes_);
        PruebaCatalogo::TearDown();
    }
    void fichero(const std::string &t) { UnidadPrueba::escribe(carpeta_ / "UNILST.DEF", t); }
    static opl_ficheros_listados_t lee()
    {
        opl_ficheros_listados_t r;
        memset(&r, 0x55, sizeof r);
        opl_lee_ficheros_listados(&r);
        return r;
    }

    std::filesystem::path antes_, carpeta_;
    std::string actual_;
};

TEST_F(Ajustes, SinFicheroLosValoresPorDefecto)
{
    const opl_ficheros_listados_t r = lee();
    const char *ext[] = {"LJA", "LVT", "LAF", "LIV", "LAL", "LCG", "MSV", "LPP"};
    const std::string dir = actual_.size() <= OPL_MAX_DIRECTORIO ? actual_ : ".";
    for (int i = 0; i < OPL_NUM_TIPOS; i++) {
        EXPECT_STREQ(r.extension[i], ext[i]) << i;
        EXPECT_EQ(std::string(r.directorio[i]), dir) << i;
    }
}

TEST_F(Ajustes, LineasDelFichero)
{
    const std::string dir = actual_.size() <= OPL_MAX_DIRECTORIO ? actual_ : ".";
    // kind 0 LF only, kind 1 ".", kind 2 a missing folder, kind 3 a space in
    // the extension, kind 4 an overlong directory and a long extension,
    // kind 5 a dot in the extension, kind 6 a one-character line; kind 7 is
    // cut short
    fichero("SALIDA\nABC\n"
            ".\r\nX1\r\n"
            "NOEXISTE\r\nZZZ\r\n"
            "SALIDA\r\nA B\r\n" +
            std::string(300, 'D') + "\r\nLARGA\r\n"
            "SALIDA\r\n.X\r\n"
            "SALIDA\r\nQ\r\n"
            "SALIDA");
    const opl_ficheros_listados_t r = lee();
    struct Caso { const char *dir; const char *ext; };
    const Caso casos[] = {{"SALIDA", "ABC"}, {nullptr, "X1"}, {nullptr, "ZZZ"}, {"SALIDA", "LIV"},
                          {nullptr, "LAR"}, {"SALIDA", "LCG"}, {"SALIDA", "Q"}, {"SALIDA", "LPP"}};
    for (int i = 0; i < OPL_NUM_TIPOS; i++) {
        EXPECT_EQ(std::string(r.directorio[i]), casos[i].dir != nullptr ? casos[i].dir : dir) << i;
        EXPECT_STREQ(r.extension[i], casos[i].ext) << i;
    }
}

TEST_F(Ajustes, GrabarEscribeLosOchoTipos)
{
    fichero("SALIDA\r\nAAA\r\nSALIDA\r\nBBB\r\nSALIDA\r\nCCC\r\nSALIDA\r\nDDD\r\n"
            "SALIDA\r\nEEE\r\nSALIDA\r\nFFF\r\nSALIDA\r\nGGG\r\nSALIDA\r\nHHH\r\n");
    opl_ficheros_listados_t r = lee();
    snprintf(r.extension[0], sizeof r.extension[0], "NEW");
    ASSERT_TRUE(opl_graba_ficheros_listados(&r));
    EXPECT_EQ(UnidadPrueba::lee(carpeta_ / "UNILST.DEF"),
              "SALIDA\r\nNEW\r\nSALIDA\r\nBBB\r\nSALIDA\r\nCCC\r\nSALIDA\r\nDDD\r\n"
              "SALIDA\r\nEEE\r\nSALIDA\r\nFFF\r\nSALIDA\r\nGGG\r\nSALIDA\r\nHHH\r\n");   // kind 5 kept
    EXPECT_FALSE(std::filesystem::exists(carpeta_ / "UNILST.$$$"));
}

TEST_F(Ajustes, NombreDelFicheroDeListado)
{
    fichero("SALIDA\r\nLJA\r\n");
    const opl_ficheros_listados_t r = lee();
    char t[64];
    ASSERT_TRUE(opl_nombre_fichero_listado(&r, 0, "OBRA1", t, sizeof t));
    EXPECT_STREQ(t, "SALIDA\\OBRA1.LJA");
    char corto[8];
    EXPECT_FALSE(opl_nombre_fichero_listado(&r, 0, "OBRA1", corto, sizeof corto));
    EXPECT_STREQ(corto, "");
    EXPECT_FALSE(opl_nombre_fichero_listado(&r, 8, "OBRA1", t, sizeof t));
}

}   // namespace
