// Tests of the command line: the splitter over a table of texts (quotes,
// blanks and tabs, backslashes before quotes, empty arguments), the vector
// with the module path in front and its release, and the entry from a Linux
// main, which must give the vector the text entry gives for the same
// arguments.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cwincmd.h"
#include "plat_caja.h"
#include "plat_proceso.h"
#include "plat_unidad.h"
#include "prueba_informes.h"
#include "velkstr.h"

namespace {

using V = std::vector<std::string>;

class LineaOrdenes : public ::testing::Test {
protected:
    void SetUp() override { plat_caja_reinicia(); }
    void TearDown() override { plat_caja_reinicia(); }

    // Splits texto with both passes; the counting pass must leave it intact.
    static V divide(const std::string &texto)
    {
        std::vector<char> b(texto.begin(), texto.end());
        b.push_back('\0');
        int n = cmd_divide_linea(b.data(), nullptr);
        EXPECT_EQ(std::string(b.data(), texto.size()), texto) << "the count wrote into the text";
        std::vector<char *> v(static_cast<size_t>(n) + 1, nullptr);
        EXPECT_EQ(cmd_divide_linea(b.data(), v.data()), n);
        V r;
        for (int i = 0; i < n; i++) r.push_back(v[static_cast<size_t>(i)]);
        return r;
    }
    // Arguments 1 and on of a vector.
    static V argumentos(int argc, char **argv)
    {
        V r;
        for (int i = 1; i < argc; i++) r.push_back(argv[i]);
        return r;
    }
    // The module path as argument 0 must show it.
    static std::string modulo()
    {
        char sistema[4096], suite[VELK_MAX_PATH];
        if (plat_ruta_modulo(sistema, sizeof sistema) != 0) return "<sin ruta>";
        if (plat_ruta_suite(sistema, suite, sizeof suite) != 0) return "<no cabe>";
        return suite;
    }
    static bool informado(const char *expresion) { return prueba_informado(expresion); }

    UnidadPrueba unidad_;
};

TEST_F(LineaOrdenes, DivideLaLinea)
{
    const struct {
        const char *texto;
        V esperado;
    } casos[] = {
        {"", {}},
        {" \t  ", {}},
        {"a  \"b c\"  \td", {"a", "b c", "d"}},
        {"ab\"c d\"e", {"ab", "c d", "e"}},              // the quote ends ab; e starts anew
        {"x \"resto de  la\tlinea", {"x", "resto de  la\tlinea"}},   // unterminated quote
        {"\"\" x", {"", "x"}},
        {"a\"\"b", {"a", "", "b"}},
        {"\"", {""}},
        {"ab\"", {"ab", ""}},
        {"C:\\OBRAS\\\" /G:1", {"C:\\OBRAS\\", " /G:1"}},  // a backslash escapes nothing
        {"\"C:\\MIS OBRAS\\\" y", {"C:\\MIS OBRAS\\", "y"}},
        {"\\\\servidor\\obras\\a.q8e /F:x", {"\\\\servidor\\obras\\a.q8e", "/F:x"}},
        {"vlanza 2", {"vlanza", "2"}},
        {"  uno\tdos  ", {"uno", "dos"}},
    };
    for (const auto &c : casos) EXPECT_EQ(divide(c.texto), c.esperado) << "[" << c.texto << "]";
}

TEST_F(LineaOrdenes, VectorConLaRutaDelModulo)
{
    char texto[] = "a \"b c\" d";
    int argc = -1;
    char **argv = nullptr;
    cmd_inicia(reinterpret_cast<cmd_instancia_t>(0x1234), nullptr, texto, 1, &argc, &argv);
    ASSERT_EQ(argc, 4);
    ASSERT_NE(argv, nullptr);
    EXPECT_NE(modulo(), "<sin ruta>");
    EXPECT_EQ(std::string(argv[0]), modulo());
    EXPECT_EQ(argumentos(argc, argv), (V{"a", "b c", "d"}));
    EXPECT_EQ(argv[4], nullptr);
    EXPECT_EQ(argv[1], texto);          // the arguments are the text itself, split in place
    EXPECT_EQ(argv[2], texto + 3);
    EXPECT_EQ(cmd_instancia(), reinterpret_cast<cmd_instancia_t>(0x1234));
    EXPECT_EQ(cwin_instancia(), reinterpret_cast<cmd_instancia_t>(0x1234));

    char vacia[] = "";
    cmd_crea_argv(nullptr, vacia, &argc, &argv);   // built again: the first vector goes
    EXPECT_EQ(argc, 1);
    EXPECT_EQ(std::string(argv[0]), modulo());
    EXPECT_EQ(argv[1], nullptr);
    cmd_libera_argv();
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(LineaOrdenes, LiberarSinVectorEsUnFalloDeComprobacion)
{
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    cmd_libera_argv();
    EXPECT_TRUE(informado("s_argc > 0"));
    EXPECT_TRUE(informado("s_argv != NULL"));
    // a step program's instance, when no entry stored one
    char vacia[] = "";
    int argc = -1;
    char **argv = nullptr;
    cmd_inicia(nullptr, nullptr, vacia, 1, &argc, &argv);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(cwin_instancia(), nullptr);
    EXPECT_TRUE(informado("s_hInstance != 0"));
    cmd_libera_argv();
}

// The exit handler frees the vector, and stands aside when its owner freed it.
TEST_F(LineaOrdenes, ElFinDelProgramaLiberaElVector)
{
    EXPECT_EXIT(
        {
            char texto[] = "uno dos";
            int argc;
            char **argv;
            cmd_crea_argv(nullptr, texto, &argc, &argv);
            exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            char texto[] = "uno";
            int argc;
            char **argv;
            cmd_crea_argv(nullptr, texto, &argc, &argv);
            cmd_libera_argv();
            exit(0);
        },
        testing::ExitedWithCode(0), "");
}

// Arguments as a Linux main receives them give the same vector.
TEST_F(LineaOrdenes, EntradaDesdeMainDaLosMismosArgumentos)
{
    const V casos[] = {
        {},
        {"obra.q8e"},
        {"vlanza", "2"},
        {"C:\\MIS OBRAS\\X.Q8E", "/G:2"},
        {"", "x", ""},
        {"tab\tdentro", "dos  blancos"},
        {"C:\\OBRAS\\", "\\\\servidor\\x"},   // backslashes at the end stay
        {"/F:a b", "/U"},
    };
    for (const V &caso : casos) {
        std::vector<char *> sistema;
        sistema.push_back(const_cast<char *>("/opt/velk/trabex"));
        for (const auto &a : caso) sistema.push_back(const_cast<char *>(a.c_str()));
        sistema.push_back(nullptr);
        int argc = -1;
        char **argv = nullptr;
        cmd_inicia_argv(nullptr, static_cast<int>(caso.size()) + 1, sistema.data(), &argc, &argv);
        ASSERT_EQ(argc, static_cast<int>(caso.size()) + 1);
        EXPECT_EQ(std::string(argv[0]), modulo());   // never the system's argument 0
        EXPECT_EQ(argumentos(argc, argv), caso);
        EXPECT_EQ(argv[argc], nullptr);
    }
    cmd_libera_argv();
}

// For every text, the arguments it splits into, given to the Linux entry,
// give that split again; and an argument that holds quotes splits as the
// text the user would have typed.
TEST_F(LineaOrdenes, LineaYArgumentosSonLaMismaEntrada)
{
    const char *textos[] = {"a  \"b c\"  \td", "ab\"c d\"e", "\"\" x", "C:\\OBRAS\\\" /G:1",
                            "x \"resto de  la\tlinea", "vlanza 7 \"\""};
    for (const char *t : textos) {
        V partes = divide(t);
        std::vector<char *> sistema{const_cast<char *>("prog")};
        for (auto &p : partes) sistema.push_back(const_cast<char *>(p.c_str()));
        sistema.push_back(nullptr);
        int argc;
        char **argv;
        cmd_inicia_argv(nullptr, static_cast<int>(sistema.size()) - 1, sistema.data(), &argc, &argv);
        EXPECT_EQ(argumentos(argc, argv), partes) << t;
    }

    char *prog = const_cast<char *>("prog");
    char *con_comillas[] = {prog, const_cast<char *>("a\"b c"), const_cast<char *>("d"), nullptr};
    int argc;
    char **argv;
    cmd_inicia_argv(nullptr, 3, con_comillas, &argc, &argv);
    std::string texto = "a\"b c d";
    EXPECT_EQ(argumentos(argc, argv), divide(texto));
    EXPECT_EQ(argumentos(argc, argv), (V{"a", "b c d"}));
    cmd_libera_argv();
}

TEST_F(LineaOrdenes, LosArgumentosPasanAlJuegoOem)
{
    char *sistema[] = {const_cast<char *>("prog"), const_cast<char *>("OBRA\xC3\x91.Q8E"), nullptr};
    int argc;
    char **argv;
    cmd_inicia_argv(nullptr, 2, sistema, &argc, &argv);
    ASSERT_EQ(argc, 2);
    EXPECT_EQ(std::string(argv[1]), "OBRA\xA5.Q8E");   // N with tilde in code page 850
    cmd_libera_argv();
}

TEST_F(LineaOrdenes, ComponeLaLinea)
{
    const char *t[] = {"a", "b c", "", "d\te", "f\"g h", "\\x\\"};
    char *linea = cmd_compone_linea(6, t);
    EXPECT_EQ(std::string(linea), "a \"b c\" \"\" \"d\te\" f\"g h \\x\\");
    cad_libera(linea);
    linea = cmd_compone_linea(0, nullptr);
    EXPECT_EQ(std::string(linea), "");
    cad_libera(linea);
}

}  // namespace
