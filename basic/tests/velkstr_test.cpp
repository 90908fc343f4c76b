// Tests of the string toolkit: layout, line arrays, fields, whole words,
// in-place editing, comparisons and the code-page tables.  Failed checks are
// answered with Ignore from the box queue, so that the tests also see what
// the call does afterwards (a clamped result, never an overrun: the suite
// runs them under AddressSanitizer).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

// Most functions under test hand back heap strings, which the two helpers below copy and free in
// one step. A test that ends by finding no boxes shows that none of its calls failed a check.
class Cadenas : public PruebaArranque {
protected:
    // The heap string's text; the string is freed.
    static std::string toma(char *s)
    {
        // An EXPECT and not an ASSERT, because ASSERT returns without a value and cannot be used
        // in a function that returns a string.
        EXPECT_NE(s, nullptr);
        return prueba_toma(s);
    }
    // Lines of an array (NULL entries shown as "<NULL>"), array freed.
    static std::vector<std::string> lineas(char **lista, int32_t n, int32_t a_liberar)
    {
        std::vector<std::string> r;
        for (int32_t i = 0; i < n; i++)
            r.push_back(lista[i] != nullptr ? lista[i] : "<NULL>");
        cad_libera_lineas(a_liberar, lista);
        return r;
    }
};

using V = std::vector<std::string>;

// ---------------------------------------------------------------------------
// Layout for listings

TEST_F(Cadenas, MaquetacionDeColumnas)
{
    struct Caso {
        const char *nombre;
        char *(*hacer)(const char *, unsigned short, BOOL);
        const char *texto;
        unsigned short longitud;
        BOOL opcion;
        const char *esperado;
    };
    // The four functions take different arguments; these lambdas give them one signature, so that
    // a single table can hold them all.
    auto rellena = [](const char *t, unsigned short n, BOOL) { return cad_rellena_blancos(t, n); };
    auto derecha = [](const char *t, unsigned short n, BOOL) { return cad_alinea_derecha(t, n); };
    auto centra = [](const char *t, unsigned short n, BOOL c) { return cad_centra(t, n, c); };
    auto abrevia = [](const char *t, unsigned short n, BOOL r) { return cad_abrevia(t, n, r); };
    // Centering "ab" in 7 leaves 5 blanks: 2 go to the left and the odd one to the right, where
    // they are written only on request. Abbreviating 10 letters to 8 keeps 8 - 4 = 4 of them plus
    // three dots, 7 in all; the eighth place becomes a blank only on request. At width 4 no letter
    // is left.
    const Caso casos[] = {
        {"rellena", rellena, "ab", 5, FALSO, "ab   "},
        {"rellena justo", rellena, "abc", 3, FALSO, "abc"},
        {"rellena NULL", rellena, nullptr, 3, FALSO, "   "},
        {"derecha", derecha, "ab", 5, FALSO, "   ab"},
        {"derecha NULL", derecha, nullptr, 2, FALSO, "  "},
        {"centra sin completar", centra, "ab", 7, FALSO, "  ab"},
        {"centra completando", centra, "ab", 7, CIERTO, "  ab   "},
        {"centra impar", centra, "abc", 8, CIERTO, "  abc   "},
        {"centra NULL", centra, nullptr, 4, CIERTO, "    "},
        {"abrevia largo", abrevia, "abcdefghij", 8, FALSO, "abcd..."},
        {"abrevia largo relleno", abrevia, "abcdefghij", 8, CIERTO, "abcd... "},
        {"abrevia justo", abrevia, "abcdefgh", 8, FALSO, "abcdefgh"},
        {"abrevia corto relleno", abrevia, "abc", 6, CIERTO, "abc   "},
        {"abrevia minimo", abrevia, "abcde", 4, FALSO, "..."},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(toma(c.hacer(c.texto, c.longitud, c.opcion)), c.esperado) << c.nombre;
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Cadenas, TextoMasAnchoQueLaColumnaSeCorta)
{
    // One answer for each of the three calls; after Ignore each gives the first 3 characters,
    // without going past the column.
    prueba_omite(3);
    EXPECT_EQ(toma(cad_rellena_blancos("abcdef", 3)), "abc");
    EXPECT_EQ(toma(cad_alinea_derecha("abcdef", 3)), "abc");
    EXPECT_EQ(toma(cad_centra("abcdef", 3, FALSO)), "abc");
    EXPECT_EQ(plat_caja_num_mostradas(), 3);
    EXPECT_TRUE(prueba_informado("size >= len"));
}

TEST_F(Cadenas, Subrayado)
{
    // The line covers everything from the first to the last character that is not a blank. Blanks
    // at the ends stay, while the one between "a" and "b" in the next call is underlined.
    EXPECT_EQ(toma(cad_subrayado("  ab ")), "  \xC4\xC4 ");
    EXPECT_EQ(toma(cad_subrayado("a b")), "\xC4\xC4\xC4");
    EXPECT_EQ(toma(cad_subrayado("   ")), "   ");
    EXPECT_EQ(toma(cad_subrayado("")), "");
}

// ---------------------------------------------------------------------------
// Line arrays

TEST_F(Cadenas, DividePorCaracter)
{
    // The returned count includes the closing NULL: "a,,b," gives three pieces and a count of 4. A
    // separator at the start gives an empty first piece, but one at the end adds none, and the
    // empty text gives just the NULL.
    struct Caso {
        const char *texto;
        V esperado;   // including the closing NULL entry
    } casos[] = {
        {"a,,b,", {"a", "", "b", "<NULL>"}},
        {",a", {"", "a", "<NULL>"}},
        {"abc", {"abc", "<NULL>"}},
        {"", {"<NULL>"}},
    };
    for (const Caso &c : casos) {
        // The function takes a writable text, so each row works on its own copy, which also allows
        // the comparison afterwards.
        std::string texto(c.texto);
        char **lista = nullptr;
        const int32_t n = cad_divide_por_caracter(texto.data(), ',', &lista);
        ASSERT_EQ(n, (int32_t)c.esperado.size()) << c.texto;
        EXPECT_EQ(texto, c.texto);   // the text is left as it was
        EXPECT_EQ(lineas(lista, n, n - 1), c.esperado) << c.texto;
    }
    // Freeing with the count minus one is the rule, even for the empty text.
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Cadenas, DivideEnLineas)
{
    // Unlike the split by character, there is no closing NULL here, so the same count reads and
    // frees. Blanks at the end of the whole text are dropped; those around an inner line end stay.
    struct Caso {
        const char *texto;
        V esperado;
    } casos[] = {
        {"uno\ndos  ", {"uno", "dos"}},
        {"a b \n c", {"a b ", " c"}},
        {"sola", {"sola"}},
    };
    for (const Caso &c : casos) {
        char **lista = nullptr;
        const int32_t n = cad_divide_en_lineas(c.texto, '\n', &lista);
        EXPECT_EQ(lineas(lista, n, n), c.esperado) << c.texto;
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Cadenas, DivideEnLineasRechazaPiezasVacias)
{
    // A separator right at the start of a piece fails the check "i > 0"; a text that has nothing
    // left for its last piece fails "len > 0". After Ignore the empty piece is kept in its place,
    // so the count still matches the array.
    struct Caso {
        const char *texto;
        const char *expresion;
        V tras_omitir;
    } casos[] = {
        {"\nuno", "i > 0", {"", "uno"}},
        {"uno\n\ndos", "i > 0", {"uno", "", "dos"}},
        {"uno\n", "len > 0", {"uno", ""}},
        {"   ", "len > 0", {""}},
    };
    for (const Caso &c : casos) {
        // Clears the boxes of the row before, so that the count of 1 belongs to this text alone.
        plat_caja_reinicia();
        prueba_omite(1);
        char **lista = nullptr;
        const int32_t n = cad_divide_en_lineas(c.texto, '\n', &lista);
        EXPECT_EQ(plat_caja_num_mostradas(), 1) << c.texto;
        EXPECT_TRUE(prueba_informado(c.expresion)) << c.texto;
        EXPECT_EQ(lineas(lista, n, n), c.tras_omitir) << c.texto;
    }
}

TEST_F(Cadenas, DivideEnPalabras)
{
    char **lista = nullptr;
    // Runs of blanks separate words like a single one, and blanks at the ends give no empty words.
    int32_t n = cad_divide_en_palabras("  uno   dos tres  ", &lista);
    EXPECT_EQ(lineas(lista, n, n), (V{"uno", "dos", "tres"}));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    prueba_omite(1);
    // 1000 is the first length that the check refuses; after Ignore the word still comes back
    // whole.
    const std::string largo(1000, 'x');
    n = cad_divide_en_palabras(largo.c_str(), &lista);
    EXPECT_TRUE(prueba_informado("len < 1000"));
    EXPECT_EQ(lineas(lista, n, n), (V{largo}));
}

TEST_F(Cadenas, AnyadeLineasYLibera)
{
    // A list starts as NULL with a count of 0. Each call enlarges the array, updates the count and
    // returns it.
    char **lista = nullptr;
    int32_t n = 0;
    EXPECT_EQ(cad_anyade_linea(&lista, "uno", &n), 1);
    // A NULL line is stored as an entry of its own and counted, so positions in the list are kept.
    EXPECT_EQ(cad_anyade_linea(&lista, nullptr, &n), 2);
    EXPECT_EQ(cad_anyade_linea_msg(&lista, "tres", &n), 3);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(lineas(lista, n, n), (V{"uno", "<NULL>", "tres"}));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Cadenas, CuentaQueNoCasaConLaTablaNoSeUsa)
{
    // A NULL array with lines counted would be filled past its one entry.
    prueba_omite(1);
    char **lista = nullptr;
    int32_t n = 3;
    // The count of 3 is reported and taken as 0, so the new line becomes entry 0 and the count
    // goes to 1.
    EXPECT_EQ(cad_anyade_linea_msg(&lista, "uno", &n), 1);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_EQ(lineas(lista, n, n), (V{"uno"}));
}

TEST_F(Cadenas, ListaDeTextos)
{
    const char *txt[] = {"uno", "dos", "tres"};
    // With a count of 0 the table is not needed and the heading comes back alone.
    EXPECT_EQ(toma(cad_lista_textos("Faltan: ", nullptr, 0)), "Faltan: ");
    EXPECT_EQ(toma(cad_lista_textos("Falta: ", txt, 1)), "Falta: uno");

    // The word that joins the last two texts is taken from message 800, with a blank on each side,
    // so the expected result does not depend on the language. It is copied before the message is
    // freed.
    char *y = msg_expande_entorno(" #800# ");
    const std::string conjuncion(y);
    msg_libera(y);
    EXPECT_EQ(toma(cad_lista_textos("Faltan: ", txt, 3)), "Faltan: uno, dos" + conjuncion + "tres");
}

// ---------------------------------------------------------------------------
// Fields and words

TEST_F(Cadenas, CampoPorNumero)
{
    // Fields are numbered from 0 and empty ones count, so field 1 of "a,,b" is empty and "x," has
    // an empty field 1.
    struct Caso {
        const char *texto;
        unsigned short num;
        const char *esperado;
    } casos[] = {
        {"a,,b", 0, "a"}, {"a,,b", 1, ""}, {"a,,b", 2, "b"}, {"", 0, ""}, {"x,", 1, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(toma(cad_campo_n(c.texto, ',', c.num)), c.esperado) << c.texto << " " << c.num;
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    prueba_omite(1);
    // A number past the last field is reported; after Ignore the last field is given, here "b".
    EXPECT_EQ(toma(cad_campo_n("a,,b", ',', 5)), "b");
    EXPECT_TRUE(prueba_informado("num == 0"));
}

TEST_F(Cadenas, CampoPorSeparadores)
{
    // Here fields are numbered from 1 and a run of separators counts as one, so field 2 of "a,,b"
    // is "b". A missing field gives NULL without a report.
    struct Caso {
        const char *texto;
        const char *seps;
        unsigned short num;
        const char *esperado;   // nullptr: no such field
    } casos[] = {
        {"a,,b", ",", 1, "a"},   {"a,,b", ",", 2, "b"},    {"a,,b", ",", 3, nullptr},
        {",;x;,y", ",;", 1, "x"}, {",;x;,y", ",;", 2, "y"}, {"", ",", 1, nullptr},
        {",,,", ",", 1, nullptr},
    };
    for (const Caso &c : casos) {
        char *campo = cad_campo(c.num, c.texto, c.seps);
        // NULL is tested apart, because toma() would count it as a failure.
        if (c.esperado == nullptr)
            EXPECT_EQ(campo, nullptr) << c.texto << " " << c.num;
        else
            EXPECT_EQ(toma(campo), c.esperado) << c.texto << " " << c.num;
    }
}

TEST_F(Cadenas, CaracteresDePalabra)
{
    for (char c : std::string("AZaz09_"))
        EXPECT_TRUE(cad_es_caracter_de_palabra(c)) << c;
    // Besides blanks and signs, these are the direct neighbours of the accepted ranges: '@' and
    // '[' around the capitals, '`' and '{' around the small letters, '/' and ':' around the
    // digits. Bytes above 0x7F are not word characters either.
    for (char c : std::string(" -.@[`{/:\t\x80\xA0\xA4\xE1\xFF"))
        EXPECT_FALSE(cad_es_caracter_de_palabra(c)) << (int)(unsigned char)c;
}

TEST_F(Cadenas, BuscaPalabraCompleta)
{
    // A match joined to a word character is skipped and the search goes on: in "abab ab" the
    // matches at 0 and 2 touch other letters, so 5 is the result. Digits and the underscore join
    // words too. The literal with 0xA0 is split because "ab" would be read as more hexadecimal
    // digits.
    struct Caso {
        const char *texto;
        const char *palabra;
        int posicion;   // -1: not found
    } casos[] = {
        {"xab ab", "ab", 4},
        {"ab", "ab", 0},
        {"abab ab", "ab", 5},
        {"(ab)", "ab", 1},
        {"\xA0" "ab\xA4", "ab", 1},   // accented letters do not join words
        {"cab_ab", "ab", -1},
        {"ab1 ab_", "ab", -1},
        {"", "ab", -1},
    };
    for (const Caso &c : casos) {
        const char *p = cad_busca_palabra(c.texto, c.palabra);
        EXPECT_EQ(p == nullptr ? -1 : (int)(p - c.texto), c.posicion) << c.texto;
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // An empty word is refused instead of being found forever.
    prueba_omite(1);
    EXPECT_EQ(cad_busca_palabra("abc", ""), nullptr);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
}

TEST_F(Cadenas, PalabraCompletaNoMiraFueraDelTexto)
{
    const char texto[] = "xx ab";
    // The first argument is where the text starts and the second the place to test. When both are
    // the same, the character before it is not looked at.
    EXPECT_TRUE(cad_es_palabra_completa(texto + 3, texto + 3, "ab"));   // 'x' before is outside
    EXPECT_FALSE(cad_es_palabra_completa(texto, texto + 1, "x"));
    EXPECT_FALSE(cad_es_palabra_completa(texto, texto + 3, "abc"));    // word runs past the end
}

// ---------------------------------------------------------------------------
// Editing in place

TEST_F(Cadenas, ReemplazaDesdeUnaPosicion)
{
    // The text must be a heap string passed by its address, because a longer replacement can move
    // the block. The result points to the replaced piece in the new text.
    char *t = cad_duplica("uno dos uno");
    char *p = cad_reemplaza(&t, "uno", "tres", nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p, t);
    EXPECT_STREQ(t, "tres dos uno");

    // Continues after the inserted text, 4 characters on, and so finds the second "uno" at 9.
    // Going on from p itself could find the replacement again when it contains the word searched
    // for.
    p = cad_reemplaza(&t, "uno", "tres", p + strlen("tres"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p - t, 9);
    EXPECT_STREQ(t, "tres dos tres");

    // Not found gives NULL and leaves the text as it was.
    EXPECT_EQ(cad_reemplaza(&t, "uno", "x", nullptr), nullptr);
    // Starting at t + 1 passes over the "tres" at 0 and replaces the one at 9.
    p = cad_reemplaza(&t, "tres", "1", t + 1);
    EXPECT_EQ(p - t, 9);
    EXPECT_STREQ(t, "tres dos 1");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // A starting point outside the text is reported and the search starts over.
    prueba_omite(1);
    const char ajeno[] = "dos";
    p = cad_reemplaza(&t, "tres", "3", ajeno);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_EQ(p, t);
    EXPECT_STREQ(t, "3 dos 1");
    cad_libera(t);
}

TEST_F(Cadenas, SustituyeTramo)
{
    // Replaces num characters from comienzo on: 1 and 2 in "abcdef" take out "bc". An empty
    // replacement deletes, and a num of 0 at the end of the text appends.
    struct Caso {
        const char *texto;
        unsigned short comienzo, num;
        const char *sustituto;
        const char *esperado;
    } casos[] = {
        {"abcdef", 1, 2, "XYZ", "aXYZdef"},
        {"abcdef", 1, 3, "", "aef"},
        {"abcdef", 0, 6, "z", "z"},
        {"abcdef", 6, 0, "gh", "abcdefgh"},
        {"abcdef", 2, 2, "XY", "abXYef"},
    };
    for (const Caso &c : casos) {
        char *t = cad_duplica(c.texto);
        cad_sustituye_tramo(&t, c.comienzo, c.num, c.sustituto);
        EXPECT_EQ(toma(t), c.esperado) << c.texto << " " << c.comienzo << " " << c.num;
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // A piece of the text itself as the replacement, while the block grows.
    char *t = cad_duplica("abcdef");
    // The replacement "cdef" lies in the block being changed, so its characters must survive the
    // move and the growth: "cdef" takes the place of "a" in front of "bcdef".
    cad_sustituye_tramo(&t, 0, 1, t + 2);
    EXPECT_EQ(toma(t), "cdefbcdef");

    // A stretch past the end is reported and cut at the end.
    prueba_omite(2);
    t = cad_duplica("abcdef");
    // Only 2 characters remain from position 4, so 5 is cut to 2.
    cad_sustituye_tramo(&t, 4, 5, "Z");
    EXPECT_EQ(toma(t), "abcdZ");
    t = cad_duplica("abc");
    // A start of 9 in a text of 3 is taken back to its end, which turns the call into an append.
    cad_sustituye_tramo(&t, 9, 1, "Z");
    EXPECT_EQ(toma(t), "abcZ");
    EXPECT_EQ(plat_caja_num_mostradas(), 2);
}

TEST_F(Cadenas, QuitaExtremos)
{
    char *t = cad_duplica("[valor]");
    // Removes one piece at each end; the two calls after it remove one at the start and one at the
    // end, down to the empty text.
    cad_quita_subcadenas_extremas(&t, "[", "]");
    EXPECT_STREQ(t, "valor");
    cad_quita_subcadena_inicial(&t, "val");
    EXPECT_STREQ(t, "or");
    cad_quita_subcadena_final(&t, "or");
    EXPECT_STREQ(t, "");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // An end that is not there (even longer than the text) leaves it as is.
    prueba_omite(2);
    cad_libera(t);
    t = cad_duplica("ab");
    cad_quita_subcadena_inicial(&t, "abcdef");
    cad_quita_subcadena_final(&t, "xab");
    EXPECT_STREQ(t, "ab");
    EXPECT_TRUE(prueba_informado("cad_es_subcadena_inicial(*org, inicial)"));
    EXPECT_TRUE(prueba_informado("cad_es_subcadena_final(*org, final)"));
    cad_libera(t);
}

TEST_F(Cadenas, PrimerosYUltimos)
{
    EXPECT_EQ(toma(cad_primeros_caracteres("abcdef", 2)), "ab");
    EXPECT_EQ(toma(cad_primeros_caracteres("abcdef", 6)), "abcdef");
    EXPECT_EQ(toma(cad_ultimos_caracteres("abcdef", 2)), "ef");
    EXPECT_EQ(toma(cad_ultimos_caracteres("abcdef", 6)), "abcdef");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // One answer per call: two ask for more characters than the text has, one asks for the last 0,
    // and the fourth is refused for the length of its text, as 3 characters would fit.
    prueba_omite(4);
    EXPECT_EQ(toma(cad_primeros_caracteres("abc", 9)), "abc");
    EXPECT_EQ(toma(cad_ultimos_caracteres("abc", 9)), "abc");
    EXPECT_EQ(toma(cad_ultimos_caracteres("abc", 0)), "");
    const std::string largo(20000, 'x');
    EXPECT_EQ(toma(cad_primeros_caracteres(largo.c_str(), 3)), "xxx");
    EXPECT_EQ(plat_caja_num_mostradas(), 4);
}

TEST_F(Cadenas, BlancosYMayusculas)
{
    // These functions change the text in place, so the tests use arrays and not literals.
    char t[] = "   a b   ";
    cad_quita_blancos_finales(t);
    EXPECT_STREQ(t, "   a b");
    cad_quita_blancos_iniciales(t);
    EXPECT_STREQ(t, "a b");

    char tab[] = "\tx\t";   // tabs are not blanks
    cad_quita_blancos_iniciales(tab);
    cad_quita_blancos_finales(tab);
    EXPECT_STREQ(tab, "\tx\t");

    EXPECT_EQ(toma(cad_duplica_sin_blancos_finales("ab  ")), "ab");
    EXPECT_EQ(toma(cad_duplica_sin_blancos_finales("   ")), "");

    // Only a to z change; the accented OEM letters, the digit and the signs stay as they are.
    char m[] = "abz\xA4\xA0_1[";
    cad_a_mayusculas(m);
    EXPECT_STREQ(m, "ABZ\xA4\xA0_1[");
}

TEST_F(Cadenas, CreaFormateaYAnyade)
{
    EXPECT_EQ(toma(cad_crea_repetida(3, '-')), "---");
    EXPECT_EQ(toma(cad_crea_repetida(0, '-')), "");
    EXPECT_EQ(toma(cad_formato("%d-%s-%.1f", 7, "x", 2.5)), "7-x-2.5");

    char *t = nullptr;
    // A NULL string is a valid start: the first call creates it.
    cad_anyade(&t, "ab");
    cad_anyade(&t, "cd");
    EXPECT_STREQ(t, "abcd");
    // The source is the very block that grows, so its text must still be readable if the block
    // moves.
    cad_anyade(&t, t);   // appending the string to itself
    EXPECT_EQ(toma(t), "abcdabcd");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    prueba_omite(1);
    const std::string largo(7000, 'x');
    // The result stops at 5999 characters, and the text that did not fit is reported.
    EXPECT_EQ(toma(cad_formato("%s", largo.c_str())), std::string(5999, 'x'));
    EXPECT_TRUE(prueba_informado("result >= 0"));
}

// ---------------------------------------------------------------------------
// Tests and comparisons

TEST_F(Cadenas, CadenaEnBlanco)
{
    // Blanks and one line end at the very end make a blank text. A tab does not, nor does 0xA0,
    // which is a letter in the OEM code page.
    struct Caso {
        const char *texto;
        BOOL esperado;
    } casos[] = {
        {"", CIERTO}, {"  ", CIERTO}, {"  \n", CIERTO}, {"\n", CIERTO},
        {" a", FALSO}, {"\t", FALSO}, {"\xA0", FALSO},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(cad_es_cadena_en_blanco(c.texto), c.esperado) << c.texto;
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    prueba_omite(1);
    // The line end is not the last character here, which the check reports; after Ignore the text
    // still counts as blank.
    EXPECT_EQ(cad_es_cadena_en_blanco(" \n "), CIERTO);
    EXPECT_TRUE(prueba_informado("i + 1 == num_caracteres"));
}

TEST_F(Cadenas, ComparaIgnorandoMayusculasSoloAscii)
{
    struct Caso {
        const char *a, *b;
        int compara;
    } casos[] = {
        {"abc", "ABD", -1},
        {"abd", "ABC", 1},
        {"ABC", "abc", 0},
        {"a", "ab", -1},
        {"", "", 0},
        {"[", "a", -1},          // lower-cased: '[' 0x5B before 'a' 0x61
        {"_", "A", -1},
        {"\xA4", "\xA5", -1},    // OEM n tilde and N tilde are different letters
        {"z", "\xA0", -1},       // bytes above 0x7F compare as unsigned
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(cad_cadenas_compara(c.a, c.b), c.compara) << c.a << " " << c.b;
        // With the arguments exchanged the sign must turn round, so each row tests the order both
        // ways. The results are exactly -1, 0 or 1.
        EXPECT_EQ(cad_cadenas_compara(c.b, c.a), -c.compara) << c.b << " " << c.a;
        EXPECT_EQ(cad_cadenas_iguales_may_o_min(c.a, c.b), c.compara == 0 ? CIERTO : FALSO);
    }
    EXPECT_TRUE(cad_cadenas_iguales("Ab", "Ab"));
    EXPECT_FALSE(cad_cadenas_iguales("Ab", "ab"));
}

TEST_F(Cadenas, Subcadenas)
{
    EXPECT_TRUE(cad_es_subcadena("hola mundo", "a m"));
    // The empty text is contained in any other, without a report.
    EXPECT_TRUE(cad_es_subcadena("hola", ""));
    EXPECT_FALSE(cad_es_subcadena("hola", "Hola"));
    EXPECT_TRUE(cad_es_subcadena_may_o_min("Hola Mundo", "MUN"));
    EXPECT_FALSE(cad_es_subcadena_may_o_min("a\xA4o", "A\xA5O"));
    EXPECT_TRUE(cad_es_subcadena_inicial("abcdef", "abc"));
    // A piece longer than the text gives false instead of comparing past its end.
    EXPECT_FALSE(cad_es_subcadena_inicial("ab", "abc"));
    EXPECT_TRUE(cad_es_subcadena_final("abcdef", "def"));
    EXPECT_TRUE(cad_es_subcadena_final("abc", ""));
    EXPECT_FALSE(cad_es_subcadena_final("ef", "def"));
}

TEST_F(Cadenas, NuloComoTextoSeInformaSinRomper)
{
    // Each of the three calls reports its NULL once and then goes on: an empty copy, "not equal",
    // and nothing freed.
    prueba_omite(3);
    EXPECT_EQ(toma(cad_duplica(nullptr)), "");
    EXPECT_FALSE(cad_cadenas_iguales(nullptr, "a"));
    cad_libera(nullptr);
    EXPECT_EQ(plat_caja_num_mostradas(), 3);
    EXPECT_TRUE(prueba_informado("(org) != NULL"));
}

// ---------------------------------------------------------------------------
// Code pages

TEST_F(Cadenas, LetrasAcentuadasIdaYVuelta)
{
    // Each pair must hold in both directions, so these letters survive a round trip: OEM 160
    // becomes ANSI 225, and 225 becomes 160 again.
    struct Caso {
        unsigned char oem, ansi;
    } casos[] = {
        {160, 225}, {130, 233}, {161, 237}, {162, 243}, {163, 250},   // a e i o u acute
        {164, 241}, {165, 209}, {129, 252}, {128, 199}, {135, 231},   // n N tilde, u diaeresis, C c cedilla
        {133, 224}, {138, 232}, {149, 242}, {151, 249}, {136, 234},   // grave, circumflex
        {166, 170}, {167, 186}, {168, 191}, {173, 161},               // ordinals, inverted marks
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(cad_convierte_caracter(c.oem, 1), c.ansi) << (int)c.oem;
        EXPECT_EQ(cad_caracter_ansi_a_oem(c.ansi), c.oem) << (int)c.ansi;
        EXPECT_TRUE(cad_caracter_necesita_conversion(c.ansi)) << (int)c.ansi;
    }
    // The literal is split after 0xA8 because the C that follows is a hexadecimal digit and would
    // join the escape.
    char texto[] = "Cami\xA2n, a\xA4o, \xA8" "C\x80" "ceres?";
    cad_oem_a_ansi(texto, 1);
    EXPECT_STREQ(texto, "Cami\xF3n, a\xF1o, \xBF" "C\xC7" "ceres?");
    EXPECT_TRUE(cad_necesita_conversion_oem(texto));
    // Works on the output of the first conversion, so the original bytes must come back.
    cad_ansi_a_oem(texto);
    EXPECT_STREQ(texto, "Cami\xA2n, a\xA4o, \xA8" "C\x80" "ceres?");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Cadenas, TablasDeUnSoloSentido)
{
    // ANSI a diaeresis becomes OEM a tilde, which goes back as ANSI a tilde;
    // capital E acute comes back as a plain E.
    EXPECT_EQ(cad_caracter_ansi_a_oem(228), 132);
    EXPECT_EQ(cad_convierte_caracter(132, 1), 227);
    EXPECT_EQ(cad_convierte_caracter(144, 1), 201);
    EXPECT_EQ(cad_caracter_ansi_a_oem(201), 'E');
    // Characters that map to themselves or below 0x80 need no conversion.
    EXPECT_FALSE(cad_caracter_necesita_conversion(223));
    EXPECT_FALSE(cad_caracter_necesita_conversion('a'));
    EXPECT_FALSE(cad_necesita_conversion_oem("plain text"));
}

TEST_F(Cadenas, SinAcentosYSentidoNulo)
{
    char texto[] = "\x80\xA0\xA4\xA5\x90 \xAE" "x\xAF\xFD";
    // Direction 2 drops the accents: 0x80 becomes C, 0xA4 and 0xA5 become n and N, and signs take
    // a plain character, such as 0xFD a 2. Each byte gives exactly one, so the text can be changed
    // in place.
    cad_oem_a_ansi(texto, 2);
    EXPECT_STREQ(texto, "CanNE <x>2");
    char igual[] = "a\xA0";
    // Direction 0 is valid and changes nothing, unlike an unknown direction, which is reported.
    cad_oem_a_ansi(igual, 0);
    EXPECT_STREQ(igual, "a\xA0");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Cadenas, BytesAjenosALasTablasDanUnSustituto)
{
    // Texts from files and the system may hold any byte: no check, a '?'.
    EXPECT_EQ(cad_convierte_caracter(0xB0, 2), '?');
    EXPECT_EQ(cad_caracter_ansi_a_oem(0x80), '?');   // the euro sign
    char ansi[] = "x\x80\x9Fy";
    cad_ansi_a_oem(ansi);
    EXPECT_STREQ(ansi, "x??y");
    EXPECT_FALSE(cad_caracter_necesita_conversion(0x80));
    // This call gives a byte it does not know back unchanged, where cad_caracter_ansi_a_oem gives
    // a '?'.
    EXPECT_EQ(cad_convierte_caracter_ansi(0x80, FALSO), 0x80);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // Asking for the check explicitly still gets it.
    prueba_omite(1);
    EXPECT_EQ(cad_convierte_caracter_ansi(0x80, CIERTO), 0x80);
    EXPECT_TRUE(prueba_informado("caracter < 0x80"));
}

// OEM to ANSI: what the table lacks takes the code page's mapping, the
// nearest character for the line and block ones; the table's own rows stay.
TEST_F(Cadenas, OemAAnsiSinSustitutos)
{
    char oem[] = "\xB5ngulo \xD6 \xE9 t/m\xFC \xB3 \xC4\xDA \xB0 \x84";
    cad_oem_a_ansi(oem, 1);
    EXPECT_STREQ(oem, "\xC1ngulo \xCD \xDA t/m\xB3 | \x97+ # \xE3");
    // The counter is an int because an unsigned char could not go past 0xFF and the loop would not
    // end.
    for (int b = 0x80; b <= 0xFF; b++) EXPECT_NE(cad_convierte_caracter((unsigned char)b, 1), '?') << b;
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Cadenas, SentidoDesconocidoEsErrorInterno)
{
    prueba_omite(1);
    char texto[] = "a\xA0";
    cad_oem_a_ansi(texto, 7);
    EXPECT_STREQ(texto, "a\xA0");
    EXPECT_EQ(plat_caja_num_mostradas(), 1);   // reported once, not per character
}

TEST_F(Cadenas, ComprobacionFallidaDetieneLaPrueba)
{
    // With VELKTEST set a failed check ends the program with code 4, so no answer is queued. The
    // child process that runs the call inherits the setting.
    unidad.pon("VELKTEST", "1");
    EXPECT_EXIT(cad_sustituye_tramo(nullptr, 0, 0, "x"), testing::ExitedWithCode(4), "");
}

// Paragraph splitting: blanks only separate, leading ones and runs drop,
// no catalog lookup of the words.
TEST_F(Cadenas, DivideParrafosEnPalabras)
{
    // A text of nothing but blanks still gives one empty piece, while the empty text, tested after
    // the loop, gives none.
    struct Caso { const char *texto; V esperado; } casos[] = {
        {"uno dos", {"uno", "dos"}},
        {"   uno    dos  ", {"uno", "dos"}},
        {"#12# x", {"#12#", "x"}},
        {"sola", {"sola"}},
        {"    ", {""}},
    };
    for (const Caso &c : casos) {
        char **l = nullptr;
        const int32_t n = cad_divide_parrafos(c.texto, &l);
        V obtenido;
        for (int32_t i = 0; i < n; i++) obtenido.push_back(l[i]);
        EXPECT_EQ(obtenido, c.esperado) << c.texto;
        cad_libera_lineas(n, l);
    }
    // Starts from a pointer that is not NULL and is never followed, so that the last check proves
    // the call itself wrote NULL.
    char **l = reinterpret_cast<char **>(1);
    EXPECT_EQ(cad_divide_parrafos("", &l), 0);
    EXPECT_EQ(l, nullptr);
}

}  // namespace
