// Tests of the resource compiler: the exact bytes of each record kind, the
// listing back to source, and the source errors with their lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "rescomp.h"

namespace {

// sizeof counts the NUL bytes inside the literal, so zero bytes of a record survive where a plain
// char pointer would stop at the first one; only the terminator that the language adds is dropped.
// It takes literals alone, since for a pointer sizeof gives the pointer's own size.
#define B(lit) std::string(lit, sizeof(lit) - 1)

// Gives the resource file as a string, so that it compares directly with cab() + B(). A failure
// gives the marker "(error)", which no good file can equal because a file begins with a record
// header; the reason is copied out only when the caller asks for it.
static std::string compila(const std::string &fuente, std::string *error = nullptr)
{
    std::vector<uint8_t> bytes;
    std::string e;
    if (!resc_compila(fuente, "F.txt", &bytes, &e)) {
        if (error != nullptr) *error = e;
        return "(error)";
    }
    return std::string(bytes.begin(), bytes.end());
}

// Builds the expected 8-byte header by hand, low byte first, so the compiler's own packing is not
// used to check itself. Negative numbers come out in two's complement: id -2 gives FE FF.
static std::string cab(int tipo, int id, int num, int lon)
{
    std::string r;
    for (int v : {tipo, id, num, lon}) {
        r += static_cast<char>(v & 0xFF);
        r += static_cast<char>((v >> 8) & 0xFF);
    }
    return r;
}

TEST(CompiladorDeRecursos, BytesDeCadaClase)
{
    // DIALOGO: title, colours, a button with a mnemonic, an icon by reference,
    // a list with one column.
    std::string d = compila(
        "DIALOGO 100\n"
        "  TITULO \"@Cami\xC3\xB3n\"\n"
        "  COLORES 0 15\n"
        "  ITEM 0 \"_Aceptar\" 2 3 1 0\n"
        "  ITEM 7 @5001 0 1 1 9\n"
        "  ITEM 10 \"L\" 1 1 5 -2\n"
        "    COLUMNA \"Nombre #12#\" 10 s 1 \"%s\"\n"
        "FIN\n");
    // The accented o is the two bytes C3 B3 in the source and the single byte A2 in page 850.
    // Reference 5001 is 0x1389, stored as 89 13, and the last position byte -2 is FE. The 01 after
    // it counts the columns, and "#12#" passes through as plain text.
    std::string cuerpo = B("@Cami\xA2n\0") + B("\x00\x0F") + B("\x00_Aceptar\0\x02\x03\x01\x00") +
                         B("\x07\x89\x13\x00\x01\x01\x09") +
                         B("\x0AL\0\x01\x01\x05\xFE\x01Nombre #12#\0\x0As\x01%s\0");
    EXPECT_EQ(d, cab(1, 100, 3, static_cast<int>(cuerpo.size())) + cuerpo);

    // The body is 4 + 1 + 6 = 11 bytes: the empty text still takes its NUL, and each escape in the
    // source becomes one byte.
    EXPECT_EQ(compila("STRING -2\n\"uno\"\n\"\"\n\"a\\\"b\\x03\\x0C\"\nFIN\n"),
              cab(2, -2, 3, 11) + B("uno\0\0a\"b\x03\x0C\0"));

    // The body is 4 colours + 6 for the text + 1 + 2 + 2 = 15 bytes, with 300 stored as 2C 01. The
    // literal is cut after \x04 because the A and b of "Abrir" are hex digits and would join the
    // escape. This source also ends at FIN without a line break.
    EXPECT_EQ(compila("MENU 7\nCOLORES 1 2 3 4\nENTRADA \"Abrir\" 1 -1 300\nFIN"),
              cab(0, 7, 1, 15) + B("\x01\x02\x03\x04" "Abrir\0\x01\xFF\xFF\x2C\x01"));

    std::string icono = "ICONO 3 8\n";
    // A side of 8 makes one byte a row: "#......#" is 1000 0001, 0x81, and the full last row is
    // 0xFF.
    for (int r = 0; r < 8; r++) icono += r == 0 ? "#......#\n" : r == 7 ? "########\n" : "........\n";
    icono += "FIN\n";
    EXPECT_EQ(compila(icono), cab(3, 3, 8, 8) + B("\x81\0\0\0\0\0\0\xFF"));
}

TEST(CompiladorDeRecursos, FuenteFicheroFuente)
{
    // The sample mixes a CRLF line, quotes and a byte escape inside texts, both reference kinds,
    // an item with two columns and a menu with no entries.
    const std::string fuente =
        "// comentario\r\n"
        "DIALOGO 1\n  TITULO \"Datos \\\"x\\\" \\xB0\"\n  COLORES 7 0\n"
        "  ITEM 6 \"[8]ab\" 1 2 1 0\n  ITEM 8 @40 3 0 1 0\n  ITEM 13 \"\" 0 20 5 1\n"
        "  ITEM 10 \"\" 4 0 3 30\n    COLUMNA \"A\" 5 i 0 \"%d\"\n    COLUMNA \"B\" 8 f 1 \"%.2f\"\nFIN\n"
        "STRING 2\n  \"\\t\\n\"\nFIN\nMENU 40\n  COLORES 0 0 0 0\nFIN\n";
    std::vector<uint8_t> a, b;
    std::string e, listado, listado2;
    ASSERT_TRUE(resc_compila(fuente, "F.txt", &a, &e)) << e;
    ASSERT_TRUE(resc_lista(a, "F.r00", &listado, &e)) << e;
    ASSERT_TRUE(resc_compila(listado, "L.txt", &b, &e)) << e << "\n" << listado;
    // The bytes are compared, not the sources, because the comment and the layout of the first
    // source are not in the file. Listing the second file again then shows that the listing is
    // stable.
    EXPECT_EQ(a, b);
    ASSERT_TRUE(resc_lista(b, "F.r00", &listado2, &e));
    EXPECT_EQ(listado, listado2);
    EXPECT_NE(listado.find("ITEM 8 @40 3 0 1 0"), std::string::npos) << listado;
}

TEST(CompiladorDeRecursos, TipoDeColumnaQueElListadoPuedeEscribir)
{
    // Every visible 7-bit letter but the quote and the at sign (which opens
    // a text and a reference) compiles and lists back to the same source;
    // any other byte is refused by the compiler, as the listing would
    // refuse the file.
    for (int c = 0x21; c < 0x7F; c++) {
        if (c == '"' || c == '@') continue;
        const std::string fuente = std::string("DIALOGO 1\n  TITULO \"\"\n  COLORES 0 0\n  ITEM 10 \"\" 4 0 3 30\n"
                                               "    COLUMNA \"A\" 5 ") + static_cast<char>(c) + " 0 \"\"\nFIN\n";
        std::vector<uint8_t> a, b;
        std::string e, listado;
        ASSERT_TRUE(resc_compila(fuente, "F.txt", &a, &e)) << c << ": " << e;
        ASSERT_TRUE(resc_lista(a, "F.r00", &listado, &e)) << c << ": " << e;
        ASSERT_TRUE(resc_compila(listado, "L.txt", &b, &e)) << c << ": " << e;
        EXPECT_EQ(a, b) << c;
    }
    for (const char *letra : {"\x01", "\x7F", "\x80", "\xFF"}) {
        // COLUMNA stands on the third line here, hence the "F.txt:3" expected below.
        const std::string fuente = std::string("DIALOGO 1\nITEM 10 \"\" 4 0 3 30\nCOLUMNA \"A\" 5 ") + letra + " 0 \"\"\nFIN\n";
        std::string e;
        EXPECT_EQ(compila(fuente, &e), "(error)") << static_cast<int>(static_cast<unsigned char>(letra[0]));
        EXPECT_EQ(e, "F.txt:3: el tipo de columna es un caracter visible de 7 bits");
    }
    std::vector<uint8_t> a;
    std::string listado, error;
    ASSERT_TRUE(resc_compila("DIALOGO 1\nITEM 10 \"\" 4 0 3 30\nCOLUMNA \"A\" 5 x 0 \"\"\nFIN\n", "F.txt", &a, &error));
    for (uint8_t malo : {uint8_t('@'), uint8_t('"'), uint8_t(0x80)}) {   // a file the source could not have made
        // Each round spoils a fresh copy. The search starts past the 8-byte header and meets the
        // column's type letter, the one 'x' in this body.
        std::vector<uint8_t> b = a;
        *std::find(b.begin() + 8, b.end(), uint8_t('x')) = malo;
        EXPECT_FALSE(resc_lista(b, "X.r00", &listado, &error)) << int(malo);
    }
    // The fuzzing find that had the compiler write what its listing refused.
    std::ifstream f(std::filesystem::path(prueba_rutas::fuentes()) / "tools/recursos/tests/datos" / "columna_tipo_no_visible.txt",
                    std::ios::binary);
    const std::string fuzz((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // A file that could not be opened also gives an empty string, so the test stops here with the
    // real cause.
    ASSERT_FALSE(fuzz.empty());
    std::string e;
    EXPECT_EQ(compila(fuzz, &e), "(error)");
    EXPECT_EQ(e, "F.txt:5: el tipo de columna es un caracter visible de 7 bits");
}

TEST(CompiladorDeRecursos, ErroresConSuLinea)
{
    struct {
        const char *fuente;
        const char *error;
    } casos[] = {
        {"DIALOGO 1\nITEM 17 \"x\" 0 0 1 0\nFIN\n", "F.txt:2: tipo de elemento fuera de 0..16"},
        {"DIALOGO 1\nITEM -1 \"x\" 0 0 1 0\nFIN\n", "F.txt:2: tipo de elemento fuera de 0..16"},
        {"STRING 4\n\"a\"\nFIN\n\nSTRING 4\nFIN\n", "F.txt:5: STRING 4 repetido"},
        {"STRING 1\n\"a\"\n", "F.txt:1: STRING 1 sin FIN"},
        {"ICONO 1 12\nFIN\n", "F.txt:1: el lado del icono debe ser un multiplo de 8"},
        {"ICONO 1 8\n########\nFIN\n", "F.txt:3: el icono tiene 1 filas y debe tener 8"},
        {"DIALOGO 1\nITEM 7 \"x\" 0 0 1 0\nFIN\n", "F.txt:2: los elementos de tipo 7 y 8 llevan @numero"},
        {"DIALOGO 1\nCOLUMNA \"a\" 1 s 0 \"\"\nFIN\n", "F.txt:2: COLUMNA va detras de un ITEM de tipo 10"},
        {"STRING 1\n\"\xE2\x82\xAC\"\nFIN\n", "F.txt:2: el caracter '\xE2\x82\xAC' no existe en la pagina de codigos 850"},
        {"STRING 1\n\"abc\nFIN\n", "F.txt:2: texto sin comillas de cierre"},
        {"DIALOGO 1\nITEM 0 \"a\" 300 0 1 0\nFIN\n", "F.txt:2: la fila debe ser un numero de -128 a 255"},
    };
    for (const auto &c : casos) {
        std::string e;
        EXPECT_EQ(compila(c.fuente, &e), "(error)") << c.fuente;
        // Only the beginning is compared, so a message may carry more detail after the expected
        // text.
        EXPECT_EQ(e.substr(0, strlen(c.error)), c.error) << c.fuente;
    }
    // A body over 65535 bytes: 70 strings of 1000 characters.
    std::string largo = "STRING 9\n";
    for (int i = 0; i < 70; i++) largo += "\"" + std::string(1000, 'x') + "\"\n";
    largo += "FIN\n";
    std::string e;
    EXPECT_EQ(compila(largo, &e), "(error)");
    EXPECT_EQ(e, "F.txt:72: el cuerpo de STRING 9 ocupa 70070 bytes (maximo 65535)");
}

TEST(CompiladorDeRecursos, ListadoDeFicherosDanyados)
{
    std::vector<uint8_t> f;
    std::string e, l;
    // The body is "ab" and "c" with their NULs, 5 bytes, and the whole file is 13.
    ASSERT_TRUE(resc_compila("STRING 5\n\"ab\"\n\"c\"\nFIN\n", "F.txt", &f, &e));
    std::vector<uint8_t> corto(f.begin(), f.end() - 1);   // body past the end of the file
    EXPECT_FALSE(resc_lista(corto, "X.r00", &l, &e));
    EXPECT_EQ(e, "X.r00: el cuerpo de STRING 5 pasa del final del fichero");
    std::vector<uint8_t> cuenta = f;
    // Byte 4 is the low byte of num. The length still says 5, so the lister must notice that the
    // third text would start where the body ends.
    cuenta[4] = 3;                                           // three strings in a body of two
    EXPECT_FALSE(resc_lista(cuenta, "X.r00", &l, &e));
    EXPECT_EQ(e, "X.r00: STRING 5 danyado (su cuerpo no cuadra con sus cuentas)");
}

}   // namespace
