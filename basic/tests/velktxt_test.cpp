// Tests of text data files: the exact text the writers produce (CR LF line
// ends, "C" number forms), the readers' grammar on CR LF and LF input with a
// final Ctrl-Z (separators, comments, quoted strings, boolean words, whole
// lines), the read error on malformed values, and one record saved and
// loaded by the same routine through a text file and a binary data file.
// Each test reads the international settings as a program's start-up does,
// so warnings show the environment catalog's texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkstr.h"
#include "velktxt.h"

namespace {

// The same file as the "usr/VELK/DATOS.TXT" in contenido() and pon(); change one and the others
// must follow.
const char *const RUTA = "\\usr\\VELK\\DATOS.TXT";

// The helpers work on one file from two sides: graba() and abre() open it through the suite's own
// lc_fopen, while contenido() and pon() go straight to the file under the test unit. What the
// writers produce is therefore not checked with the readers under test.
class FicheroTexto : public PruebaArranque {
protected:
    std::string contenido() const { return UnidadPrueba::lee(unidad.en("usr/VELK/DATOS.TXT")); }
    void pon(const std::string &texto) const { UnidadPrueba::escribe(unidad.en("usr/VELK/DATOS.TXT"), texto); }
    // Writes through fn into a fresh file and returns what it holds.
    std::string graba(const std::function<void(FILE *)> &fn) const
    {
        // Binary mode keeps the C library from translating line ends, so each CR in the result was
        // put there by a writer. "wb" also empties the file, so one graba() never sees the text of
        // the one before.
        FILE *f = lc_fopen(RUTA, "wb", "prueba", __LINE__);
        fn(f);
        // Closing flushes the buffered text, so it must come before contenido() reads the file.
        lc_fclose(f);
        return contenido();
    }
    // The caller closes the file. Inside EXPECT_EXIT it is opened in the child process and goes
    // away with it.
    static FILE *abre() { return lc_fopen(RUTA, "rb", "prueba", __LINE__); }
};

// CR LF on every line, LF only: both must read alike.
std::string con_lf(std::string s)
{
    std::string r;
    // Only a CR directly before an LF is dropped: "1\r2\r\n" becomes "1\r2\n". A lone CR is data
    // to the readers and must survive.
    for (size_t i = 0; i < s.size(); i++)
        if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) r.push_back(s[i]);
    return r;
}

TEST_F(FicheroTexto, WritersGiveTheSuiteForms)
{
    // A number or character is followed by a tab, and the _ln forms add CR LF after that tab.
    // Boolean words, whole lines and comments end their line with no tab. A null comment still
    // writes "; " and its line end.
    EXPECT_EQ(graba([](FILE *f) {
                  txt_graba_int(12, f);
                  txt_graba_double(2.5, f);
                  txt_graba_comentario("luz", f);
                  txt_graba_ushort_ln(65535, f);
                  txt_graba_short(-7, f);
                  // The lowest 32-bit value is built by subtraction because 2147483648 on its own
                  // does not fit an int.
                  txt_graba_long(-2147483647 - 1, f);
                  txt_graba_ulong_ln(4294967295u, f);
                  txt_graba_char('a', f);
                  txt_graba_uchar_ln(0xA4, f);
                  txt_graba_bool(CIERTO, f);
                  txt_graba_palabra_bool(f, FALSO, "SI", "NO");
                  txt_graba_linea("una linea", f);
                  txt_graba_comentario(NULL, f);
                  txt_graba_int_ln(1, f);
              }),
              "12\t2.500000\t; luz\r\n65535\t\r\n-7\t-2147483648\t4294967295\t\r\na\t\xA4\t\r\n"
              "CIERTO\r\nNO\r\nuna linea\r\n; \r\n1\t\r\n");
}

TEST_F(FicheroTexto, DoubleFormsKeepTheirDigits)
{
    // Here 0 and values that stay below 1 in size keep a short form, such as 0.25 or 1.5e-07; the
    // others get six decimals. 0.9999995 rounds up to 1 and so takes the form 1.000000.
    const struct {
        double valor;
        const char *texto;
    } casos[] = {
        {0.0, "0\t"},           {0.25, "0.25\t"},           {3.0, "3.000000\t"},
        {1.5e-07, "1.5e-07\t"}, {-0.5, "-0.5\t"},           {-2.0, "-2.000000\t"},
        {0.9999995, "1.000000\t"}, {123456.789, "123456.789000\t"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(graba([&](FILE *f) { txt_graba_double(c.valor, f); }), c.texto);
        FILE *f = abre();
        // The tolerance allows for the rounding in the text: 0.9999995 is written as 1.000000 and
        // comes back 0.0000005 away.
        EXPECT_NEAR(txt_lee_double(f), c.valor, 1e-6);
        lc_fclose(f);
    }
}

// Each input is read once as written and once with LF line ends.
TEST_F(FicheroTexto, ReadersFollowTheGrammar)
{
    // Each lee runs on both forms of its texto, so its expectations must hold for CR LF and for LF
    // alike.
    const struct {
        const char *nombre;
        std::string texto;
        std::function<void(FILE *)> lee;
    } casos[] = {
        {"value and comment, then the next line", "12\t; c\r\nX",
         [](FILE *f) {
             EXPECT_EQ(txt_lee_int_ln(f), 12);
             // The _ln reader also takes the comment and the line end, which leaves X as the next
             // character.
             EXPECT_EQ(getc(f), 'X');
         }},
        {"a comment swallows its line", "  ,; 99 no\r\n7\t",
         [](FILE *f) { EXPECT_EQ(txt_lee_int(f), 7); }},
        {"numbers skip line ends", "1\t\r\n\r\n  -2\t3.5\t1e3\t",
         [](FILE *f) {
             EXPECT_EQ(txt_lee_short(f), 1);
             EXPECT_EQ(txt_lee_long(f), -2);
             EXPECT_EQ(txt_lee_double(f), 3.5);
             EXPECT_EQ(txt_lee_double(f), 1000.0);
         }},
        {"limits of each type", "65535\t-32768\t4294967295\t-2147483648\t",
         [](FILE *f) {
             EXPECT_EQ(txt_lee_ushort(f), 65535);
             EXPECT_EQ(txt_lee_short(f), -32768);
             EXPECT_EQ(txt_lee_ulong(f), 4294967295u);
             // The lowest long in a file is the 32-bit one, whatever the size of long on the
             // machine.
             EXPECT_EQ(txt_lee_long(f), INT32_MIN);
         }},
        {"chars, a line end read as a char", "a\tb\r\nc",
         [](FILE *f) {
             EXPECT_EQ(txt_lee_char(f), 'a');
             EXPECT_EQ(txt_lee_uchar(f), 'b');
             // The tab after 'a' went with that character, but the line end after 'b' is a value
             // of its own: CR LF comes back as the single character '\n'.
             EXPECT_EQ(txt_lee_char(f), '\n');
             EXPECT_EQ(txt_lee_char(f), 'c');
         }},
        {"quoted strings with doubled quotes", "\"A\"\"B\"\t, \"x y\"\t; c\r\n\"\"\"\"\t",
         [](FILE *f) {
             // Inside quotes a doubled quote stands for one, so "A""B" gives A"B and four quotes
             // in a row give a string of one quote. The caller frees each string.
             char *s = txt_lee_cadena(f);
             EXPECT_STREQ(s, "A\"B");
             cad_libera(s);
             s = txt_lee_cadena_ln(f);
             EXPECT_STREQ(s, "x y");
             cad_libera(s);
             s = txt_lee_cadena(f);
             EXPECT_STREQ(s, "\"");
             cad_libera(s);
         }},
        {"boolean words ignore case", "cierto\r\nFALSO\r\nno\r\n",
         [](FILE *f) {
             // Each call also takes the line end, so the next word starts at the beginning of its
             // line.
             EXPECT_EQ(txt_lee_bool(f), CIERTO);
             EXPECT_EQ(txt_lee_bool(f), FALSO);
             EXPECT_EQ(txt_lee_palabra_bool(f, "SI", "NO"), FALSO);
         }},
        {"whole lines, then the end", "primera\r\n\r\nultima",
         [](FILE *f) {
             char buf[16];
             EXPECT_TRUE(txt_lee_linea(f, buf, sizeof buf));
             EXPECT_STREQ(buf, "primera");
             EXPECT_TRUE(txt_lee_linea(f, buf, sizeof buf));
             // An empty line is a success with an empty buffer; only the end of the file returns
             // false.
             EXPECT_STREQ(buf, "");
             // The last line counts although no line end follows it.
             char *s = txt_lee_linea_copia(f);
             EXPECT_STREQ(s, "ultima");
             cad_libera(s);
             EXPECT_FALSE(txt_lee_linea(f, buf, sizeof buf));
         }},
        {"a lone CR is blank space for numbers", "1\r2\t\r\x1A" "3\t\x1A",
         [](FILE *f) {
             EXPECT_EQ(txt_lee_int(f), 1);
             EXPECT_EQ(txt_lee_int(f), 2);
             // A CR with no LF behind it is returned as it is. The Ctrl-Z after it is not the last
             // byte of the file, so it is returned too.
             EXPECT_EQ(txt_lee_char(f), '\r');
             EXPECT_EQ(txt_lee_char(f), '\x1A');
             EXPECT_EQ(txt_lee_int(f), 3);
         }},
        {"a final Ctrl-Z is the end", "5\t\r\n\x1A",
         [](FILE *f) {
             char buf[16];
             EXPECT_EQ(txt_lee_int_ln(f), 5);
             // Ctrl-Z as the last byte counts as the end, so no line holding just that character
             // is returned.
             EXPECT_FALSE(txt_lee_linea(f, buf, sizeof buf));
         }},
        {"an inner Ctrl-Z is a character", "a\x1A" "b\r\n",
         [](FILE *f) {
             char buf[16];
             EXPECT_TRUE(txt_lee_linea(f, buf, sizeof buf));
             // The literal is split because a hex escape takes in every hex digit that follows:
             // unsplit, the b would become part of the number.
             EXPECT_STREQ(buf, "a\x1A" "b");
         }},
        {"a line of longitud - 1 characters fits", "123456789\r\n",
         [](FILE *f) {
             char buf[10];
             // Nine characters and the terminating null fill the ten bytes exactly.
             txt_lee_linea_buffer(f, buf, sizeof buf);
             EXPECT_STREQ(buf, "123456789");
         }},
    };
    for (const auto &c : casos) {
        for (const std::string &texto : {c.texto, con_lf(c.texto)}) {
            // The label compares texts, so an input with no CR LF, such as the limits row, shows
            // "(as written)" on both runs.
            SCOPED_TRACE(std::string(c.nombre) + (texto == c.texto ? " (as written)" : " (LF)"));
            pon(texto);
            FILE *f = abre();
            c.lee(f);
            lc_fclose(f);
        }
    }
}

TEST_F(FicheroTexto, MalformedValuesStopWithTheReadError)
{
    // The range rows go one past the limit: 65536, -32769, 2147483648. A string needs some
    // character after its closing quote, as only that tells a closing quote from a doubled one.
    // Boolean words do not skip a leading tab, unlike numbers, which skip blanks.
    const struct {
        const char *nombre;
        const char *texto;
        std::function<void(FILE *)> lee;
    } casos[] = {
        {"letters for an int", "abc\t", [](FILE *f) { txt_lee_int(f); }},
        {"only a sign", "-\t", [](FILE *f) { txt_lee_int(f); }},
        {"ushort out of range", "65536\t", [](FILE *f) { txt_lee_ushort(f); }},
        {"short out of range", "-32769\t", [](FILE *f) { txt_lee_short(f); }},
        {"int out of range", "2147483648\t", [](FILE *f) { txt_lee_int(f); }},
        {"exponent without digits", "1e\t", [](FILE *f) { txt_lee_double(f); }},
        {"end of file for a double", "  \r\n", [](FILE *f) { txt_lee_double(f); }},
        {"end of file for a char", "", [](FILE *f) { txt_lee_char(f); }},
        {"unterminated string", "\"abc\r\n", [](FILE *f) { cad_libera(txt_lee_cadena(f)); }},
        {"string closed at the end of file", "\"abc\"", [](FILE *f) { cad_libera(txt_lee_cadena(f)); }},
        {"wrong boolean word", "SI\r\n", [](FILE *f) { txt_lee_bool(f); }},
        {"boolean word after a tab", "\tCIERTO\r\n", [](FILE *f) { txt_lee_bool(f); }},
        {"line of longitud characters", "1234567890\r\n",
         [](FILE *f) {
             // Ten characters and the null would need eleven bytes, so the reader stops instead of
             // cutting the line.
             char buf[10];
             txt_lee_linea(f, buf, sizeof buf);
         }},
        {"end of file for a required line", "", [](FILE *f) { cad_libera(txt_lee_linea_copia(f)); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        pon(c.texto);
        // abre() runs inside the statement, so every case opens the file in its own child process
        // and the parent holds nothing open.
        EXPECT_EXIT(c.lee(abre()), ::testing::ExitedWithCode(4), "Error leyendo fichero .*DATOS.TXT");
    }
}

TEST_F(FicheroTexto, OversizedStringOrLineStops)
{
    // 2047 characters is the longest string accepted; with its null it takes 2048 bytes.
    pon("\"" + std::string(2047, 'a') + "\"\t\r\n");
    FILE *f = abre();
    char *s = txt_lee_cadena(f);
    EXPECT_EQ(strlen(s), 2047u);
    cad_libera(s);
    lc_fclose(f);

    // One character more than the string above, and the reader stops.
    pon("\"" + std::string(2048, 'a') + "\"\t\r\n");
    EXPECT_EXIT(txt_lee_cadena(abre()), ::testing::ExitedWithCode(4), "Error leyendo fichero");

    // A line longer than the line buffer is never handed back in pieces.
    pon(std::string(3000, 'a') + "\r\n");
    // buf could hold the 3000 characters, so the stop comes from the reader's own limit and not
    // from the size passed in.
    EXPECT_EXIT(
        {
            char buf[4096];
            txt_lee_linea(abre(), buf, sizeof buf);
        },
        ::testing::ExitedWithCode(4), "Error leyendo fichero");
}

TEST_F(FicheroTexto, WrongWordShowsTheWordsBeforeStopping)
{
    pon("SI\r\n");
    EXPECT_EXIT(
        {
            plat_caja_encola_respuesta(PLAT_ID_OK);
            txt_lee_bool(abre());
        },
        ::testing::ExitedWithCode(4),
        "\"SI\" donde se esperaba \"CIERTO\" o \"FALSO\".*Error leyendo fichero .*DATOS.TXT");
}

TEST_F(FicheroTexto, FailedChecksOfValues)
{
    // Answered with Ignore, each call goes on safely.
    pon("256\t\"\"\t\r\n");
    FILE *f = abre();
    // 7 is a marker: 256 does not fit an unsigned char, and after Ignore the variable must still
    // hold 7.
    unsigned char c = 7;
    // Each failing check uses up one queued answer, so one is queued before every call that fails.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    txt_uchar(&c, f, FALSO);
    EXPECT_EQ(c, 7);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    // The empty string "" fails a check, yet after Ignore the call still returns a string that has
    // to be freed.
    char *s = txt_lee_cadena(f);
    EXPECT_STREQ(s, "");
    cad_libera(s);
    lc_fclose(f);
    // Boxes are numbered in the order shown and keep adding up through the test, which is why the
    // later checks look at 2 and 3.
    ASSERT_EQ(plat_caja_num_mostradas(), 2);
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("valor_ushrt <= UCHAR_MAX"), std::string::npos);
    EXPECT_NE(std::string(plat_caja_mostrada(1)->texto).find("i > 1"), std::string::npos);

    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    std::string largo(2048, 'x');
    // Only the box matters here; the text graba() returns is dropped.
    graba([&](FILE *f2) { txt_graba_linea(largo.c_str(), f2); });
    EXPECT_NE(std::string(plat_caja_mostrada(2)->texto).find("strlen(str) < TAM_BUFFER"), std::string::npos);

    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    // With no file to read, the call goes on after Ignore and returns 0.
    EXPECT_EQ(txt_lee_int(NULL), 0);
    EXPECT_NE(std::string(plat_caja_mostrada(3)->texto).find("El fichero es incorrecto"), std::string::npos);
}

// One record, saved and loaded by the same routine.
struct registro_t {
    uint16_t numero;
    unsigned char planta;
    double luz;
    BOOL activo;
    // When saving it may point to any text, here a local array; after loading it holds a string
    // that the caller frees with cad_libera.
    char *nombre;
};

// grabar picks the direction and binario the format. The order of the calls is the layout of the
// file, so saving and loading cannot drift apart, but reordering them makes existing files
// unreadable.
void registro(registro_t *r, FILE *f, BOOL grabar, BOOL binario)
{
    fich_ushort(&r->numero, f, grabar, binario);
    // In a binary file a comment takes no bytes.
    fich_comentario("numero", f, grabar, binario);
    fich_double(&r->luz, f, grabar, binario);
    fich_comentario("luz", f, grabar, binario);
    // As text this is the word SI or NO; in binary it is a single byte.
    fich_palabra_bool(f, &r->activo, "SI", "NO", grabar, binario);
    fich_cadena(&r->nombre, f, grabar, binario);
}

// Adds two fields that exist only in the text form: planta in front and activo again at the end.
// When loading, the second activo overwrites the one read by registro().
void registro_texto(registro_t *r, FILE *f, BOOL grabar)
{
    txt_uchar(&r->planta, f, grabar);
    txt_comentario("planta", f, grabar);
    registro(r, f, grabar, FALSO);
    txt_bool(&r->activo, f, grabar);
}

TEST_F(FicheroTexto, OneRoutineSavesAndLoadsText)
{
    char nombre[] = "PORTICO 1";
    registro_t r = {3, 200, 4.25, CIERTO, nombre};
    EXPECT_EQ(graba([&](FILE *f) { registro_texto(&r, f, CIERTO); }),
              "200\t; planta\r\n3\t; numero\r\n4.250000\t; luz\r\nSI\r\nPORTICO 1\r\nCIERTO\r\n");
    // Both texts are made before the loop starts, so the pon() of the first round does not change
    // the second.
    for (const std::string &texto : {contenido(), con_lf(contenido())}) {
        pon(texto);
        // Every field starts with a value different from the saved one, so a field that was not
        // loaded shows up.
        registro_t l = {0, 0, 0.0, FALSO, NULL};
        FILE *f = abre();
        registro_texto(&l, f, FALSO);
        lc_fclose(f);
        EXPECT_EQ(l.planta, 200);
        EXPECT_EQ(l.numero, 3);
        EXPECT_EQ(l.luz, 4.25);
        EXPECT_EQ(l.activo, CIERTO);
        EXPECT_STREQ(l.nombre, "PORTICO 1");
        cad_libera(l.nombre);
    }
}

TEST_F(FicheroTexto, OneRoutineSavesAndLoadsBinary)
{
    const char *ruta = "\\usr\\VELK\\DATOS.BIN";
    char nombre[] = "PORTICO 1";
    registro_t r = {3, 0, 4.25, CIERTO, nombre};
    FILE *f = bin_abre_escritura(ruta, 1, "REG", "", NULL);
    registro(&r, f, CIERTO, CIERTO);
    bin_cierra_escritura(f, ruta, NULL);
    // The length is given because the text holds zero bytes; without it the string would end at
    // the first one.
    const std::string cabecera = std::string("\0\1\0\3\0REG\0\0", 10);
    // Numbers go low byte first: 3 is 03 00, and 4.25 is the double 0x4011000000000000, which ends
    // in 11 40. Then come 1 for activo and 09 00, the length of PORTICO 1, before its letters: 2 +
    // 8 + 1 + 2 + 9 = 22 bytes.
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/DATOS.BIN")),
              cabecera + std::string("\3\0" "\0\0\0\0\0\0\x11\x40" "\1" "\x09\0PORTICO 1", 22));

    registro_t l = {0, 0, 0.0, FALSO, NULL};
    uint16_t version;
    char *titulo;
    f = bin_abre_lectura(ruta, 1, "REG", NULL, &version, &titulo);
    cad_libera(titulo);
    // planta is not part of the binary record, so it is neither loaded nor checked.
    registro(&l, f, FALSO, CIERTO);
    bin_cierra_lectura(f, ruta, NULL);
    EXPECT_EQ(l.numero, 3);
    EXPECT_EQ(l.luz, 4.25);
    EXPECT_EQ(l.activo, CIERTO);
    EXPECT_STREQ(l.nombre, "PORTICO 1");
    cad_libera(l.nombre);
}

}  // namespace
