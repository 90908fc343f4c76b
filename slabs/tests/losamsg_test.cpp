// Tests of the slab steps' text group and output level.
#include "losamsg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkmsg.h"

namespace {

// Each test starts with language 1 and the slab text group open, and the teardown undoes both,
// because the language is a program-wide setting that the next test would otherwise inherit.
class Losamsg : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        Internacional.idioma = 1;   // as the settings give it at a program's start
        lc_abre_mensajes_losas();
    }
    void TearDown() override
    {
        msg_fin_textos();
        Internacional.idioma = idioma_;
        PruebaCajas::TearDown();
    }
    // Runs one program start: the environment first, then the options, then the level they leave.
    // A null salida removes the variable, which is not the same as an empty one: with no arguments
    // the first gives level 0 and the second gives 1.
    int32_t nivel(const char *salida, std::vector<const char *> argumentos)
    {
        if (salida != nullptr) unidad.pon("SALIDA", salida);
        else unidad.quita("SALIDA");
        // The program's name takes index 0, as in a real argument list, so the options under test
        // start at index 1.
        argumentos.insert(argumentos.begin(), "vestrin");
        lc_lee_opciones((int)argumentos.size(), const_cast<char **>(argumentos.data()));
        return lc_nivel_salida();
    }
    // Initialised when the fixture is built, before SetUp changes the language, so it holds the
    // value to put back.
    int32_t idioma_ = Internacional.idioma;
};

TEST_F(Losamsg, NivelDeSalidaPorEntornoYOpciones)
{
    struct caso {
        const char *salida;
        std::vector<const char *> argumentos;
        int32_t nivel;
    } casos[] = {
        {nullptr, {}, 0},
        {nullptr, {"-s"}, 1},
        {nullptr, {"/S"}, 1},
        {nullptr, {"prulos.tmp"}, 0},   // not an option
        {"3", {}, 3},
        {"3", {"prulos.tmp", "/S"}, 1},
        {"3", {"/S", "x"}, 1},
        {"0", {}, 1},     // the scripts' SALIDA=0 switches the debug files on
        {"", {}, 1},
        {"mucho", {}, 1},
        {"-2", {}, -2},
    };
    // The calls share one process, so each must replace the level left by the one before:
    // "prulos.tmp" expects 0 right after "/S" gave 1.
    for (const caso &c : casos) EXPECT_EQ(nivel(c.salida, c.argumentos), c.nivel) << (c.salida ? c.salida : "-");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Losamsg, OpcionDesconocidaAvisaYNoCambiaNada)
{
    EXPECT_EQ(nivel("3", {"/x"}), 3);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_STREQ(plat_caja_mostrada(0)->texto, "Opci\xF3n desconocida: [/x]\n");
    // An unknown option does not end the reading: the "/s" after "-q" still sets level 1. The
    // boxes add up within a test, so this one has index 1.
    EXPECT_EQ(nivel(nullptr, {"-q", "/s"}), 1);
    ASSERT_EQ(plat_caja_num_mostradas(), 2);
    EXPECT_STREQ(plat_caja_mostrada(1)->texto, "Opci\xF3n desconocida: [-q]\n");
}

// Entries 32 and 35 are the library's texts (catalog numbers 32 and 52);
// entry 43 has none and gives "".
TEST_F(Losamsg, GrupoDeTextosDeLasLosas)
{
    // The catalog text holds the accented o as byte A2, its DOS code page form, while the warning
    // box above shows it as F3, the Windows form.
    EXPECT_STREQ(msg_texto_grupo(32, __FILE__, __LINE__), "Opci\xA2n desconocida");
    EXPECT_EQ(std::string(msg_texto_grupo(35, __FILE__, __LINE__)).rfind("La cabecera de las losas", 0), 0u);
    EXPECT_STREQ(msg_texto_grupo(43, __FILE__, __LINE__), "");
    EXPECT_STREQ(msg_texto_grupo(0, __FILE__, __LINE__), "");
    EXPECT_STREQ(msg_texto_grupo(46, __FILE__, __LINE__), "");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

}  // namespace
