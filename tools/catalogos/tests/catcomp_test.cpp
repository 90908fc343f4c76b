// Tests of the catalog compiler: the exact bytes of a compiled catalog, the
// source errors with their lines, the files it leaves (or does not leave)
// behind, and a compiled catalog read back by the catalog module.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catcomp.h"
#include "prueba_unidad.h"
#include "velkconf.h"
#include "velkmsg.h"

namespace {

static std::string compila(const std::string &fuente, std::string *error = nullptr)
{
    std::vector<uint8_t> bytes;
    std::string e;
    if (!catc_compila(fuente, "F.txt", &bytes, &e)) {
        if (error != nullptr) *error = e;
        return "(error)";
    }
    return std::string(bytes.begin(), bytes.end());
}

TEST(CompiladorDeCatalogos, BytesDeUnCatalogo)
{
    const std::string fuente =
        "\xEF\xBB\xBF"                      // byte-order mark
        "// comentario\r\n"
        "\r\n"
        "3\tcami\xC3\xB3n \xC2\xBF\xC3\xB1?\r\n"   // camión ¿ñ?
        "   \t \n"
        "0\tuno\\ndos\\t\\\\\n"
        "5\t\\x03\\x0Fx\\xff\n"
        "1\t\n"
        "4\ttab\tdentro";                    // no line end at the end
    const std::string esperado = std::string(
        "\x06\x00\x00\x00"
        "\x00\x09\x00" "uno\ndos\t\\"
        "\x00\x00\x00"
        "\x00\x00\x00"
        "\x00\x0A\x00" "cami\xA2n \xA8\xA4?"
        "\x00\x0A\x00" "tab\tdentro"
        "\x00\x04\x00" "\x03\x0Fx\xFF",
        4 + 12 + 3 + 3 + 13 + 13 + 7);
    EXPECT_EQ(compila(fuente), esperado);

    // Nothing but comments: an empty catalog; a final Ctrl-Z is dropped.
    EXPECT_EQ(compila("// nada\n\n"), std::string("\0\0\0\0", 4));
    EXPECT_EQ(compila("0\ta\r\n\x1A"), std::string("\x01\0\0\0\0\x01\0a", 8));
}

TEST(CompiladorDeCatalogos, ErroresNombranFicheroYLinea)
{
    struct Caso {
        const char *fuente;
        const char *error;
    } casos[] = {
        {"1\tuno\nsin numero\n", "F.txt:2: se esperaba un numero"},
        {"12 texto\n", "F.txt:1: se esperaba un tabulador"},
        {"12\n", "F.txt:1: se esperaba un tabulador"},
        {"\n\n7\ta\n7\tb\n", "F.txt:4: el numero 7 ya tiene texto en la linea 3"},
        {"65535\tx\n", "F.txt:1: el numero pasa de 65534"},
        {"99999999999\tx\n", "F.txt:1: el numero pasa de 65534"},
        {"1\ta\\qb\n", "F.txt:1: secuencia de escape desconocida \\q"},
        {"1\tab\\\n", "F.txt:1: barra invertida al final"},
        {"1\t\\x4\n", "F.txt:1: \\x debe ir seguido"},
        {"1\t\\xG0\n", "F.txt:1: \\x debe ir seguido"},
        {"1\tok\n2\t10 \xE2\x82\xAC\n", "F.txt:2: el caracter '\xE2\x82\xAC' no existe"},   // euro
        {"1\t\xC3(\n", "F.txt:1: UTF-8 no valido en la columna 1"},
        {"1\t\xE2\x82\n", "F.txt:1: UTF-8 no valido"},
    };
    for (const Caso &c : casos) {
        std::string e;
        EXPECT_EQ(compila(c.fuente, &e), "(error)") << c.fuente;
        EXPECT_EQ(e.rfind(c.error, 0), 0u) << c.fuente << " -> " << e;
    }

    std::string largo = "1\t" + std::string(65536, 'a') + "\n";
    std::string e;
    EXPECT_EQ(compila(largo, &e), "(error)");
    EXPECT_EQ(e, "F.txt:1: el texto pasa de 65535 caracteres");
}

TEST(CompiladorDeCatalogos, FicheroDeSalidaSoloCuandoCompila)
{
    UnidadPrueba u;
    const std::filesystem::path dir = u.raiz();
    const std::string fuente = (dir / "X.01.txt").string();
    const std::string salida = (dir / "X.t01").string();

    UnidadPrueba::escribe(fuente, "2\tdos\n");
    std::string e;
    ASSERT_TRUE(catc_compila_fichero(fuente.c_str(), salida.c_str(), &e)) << e;
    EXPECT_EQ(UnidadPrueba::lee(salida), std::string("\x03\0\0\0" "\0\0\0" "\0\0\0" "\0\x03\0dos", 16));
    EXPECT_EQ(std::filesystem::status(salida).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::others_read);

    // A source error leaves no catalog, not even the earlier one, and no
    // temporary file.
    UnidadPrueba::escribe(fuente, "2\tdos\n2\totra vez\n");
    EXPECT_FALSE(catc_compila_fichero(fuente.c_str(), salida.c_str(), &e));
    EXPECT_NE(e.find("X.01.txt:2:"), std::string::npos) << e;
    EXPECT_FALSE(std::filesystem::exists(salida));

    EXPECT_FALSE(catc_compila_fichero((dir / "NOESTA.txt").string().c_str(), salida.c_str(), &e));
    EXPECT_NE(e.find("NOESTA.txt: no se puede abrir"), std::string::npos) << e;

    EXPECT_FALSE(catc_compila_fichero(fuente.c_str(), (dir / "no/hay/carpeta.t01").string().c_str(), &e));

    std::vector<std::string> quedan;
    for (auto &f : std::filesystem::directory_iterator(dir))
        if (f.is_regular_file()) quedan.push_back(f.path().filename().string());
    EXPECT_EQ(quedan, std::vector<std::string>{"X.01.txt"});
}

TEST(CompiladorDeCatalogos, ElModuloDeCatalogosLeeLoCompilado)
{
    UnidadPrueba u;
    int32_t idioma = Internacional.idioma;
    Internacional.idioma = 1;
    std::vector<uint8_t> bytes;
    std::string e;
    ASSERT_TRUE(catc_compila("10\tA\xC3\xB1o #11,>4#\n11\tab\n", "F.txt", &bytes, &e)) << e;
    UnidadPrueba::escribe(u.en("usr/VELK/BRALDEN/LEIDO.t01"), std::string(bytes.begin(), bytes.end()));
    EXPECT_STREQ(msg_texto("/usr/VELK/BRALDEN/LEIDO", 10), "A\xA4o #11,>4#");
    char *x = msg_expande_catalogo("/usr/VELK/BRALDEN/LEIDO", "[#10#]");
    EXPECT_STREQ(x, "[A\xA4o #11,>4#]");   // one level only
    msg_libera(x);
    x = msg_expande_catalogo("/usr/VELK/BRALDEN/LEIDO", "[#11,>4#]");
    EXPECT_STREQ(x, "[  ab]");
    msg_libera(x);
    msg_selecciona_catalogo("/usr/VELK/BRALDEN/LEIDO", -1);
    Internacional.idioma = idioma;
}

}  // namespace
