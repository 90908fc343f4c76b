// Tests of binary data files: the exact bytes of a header and of every typed
// value in normal and debug mode, reading them back, the refusal of foreign
// and newer files, the TM$ / '$' replacement, the debug mode kept per
// stream, the title check and the last-file record.  Each test reads the
// international settings as a program's start-up does, so warnings show the
// environment catalog's texts.
//
// Writing in debug mode leaves the process writing every later header in
// debug mode too, so each test that sets GRABARCONDEBUG writes in a child
// process (EnHijo) and the parent looks at the files it left.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "plat_caja.h"
#include "prueba_datos.h"
#include "prueba_informes.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// Backslash path as the program under test takes it; the tests reach the same file on disk as
// unidad.en("usr/VELK/OBRA.Q8E"). The extension matters too: writing goes through OBRA.TM$ and the
// previous version ends up in OBRA.Q8$.
const char *const OBRA = "\\usr\\VELK\\OBRA.Q8E";
// Five characters, stored as the length 5, 0 and then the letters. The literal "FIRMA" is repeated
// in the expected bytes, so a change here must be made there as well.
const char *const FIRMA = "FIRMA";

// The helpers take paths relative to the test unit, with forward slashes, and look at the disk
// directly, so a result never depends on the reading functions being tested.
class FicheroBinario : public PruebaArranque {
protected:
    std::string lee(const std::string &relativa) const { return UnidadPrueba::lee(unidad.en(relativa)); }
    bool existe(const std::string &relativa) const { return std::filesystem::exists(unidad.en(relativa)); }
    std::string log_errores() const { return prueba_registro(unidad); }
};

// Runs fn in a child process that must end normally; the files it writes stay.
template <typename F>
void EnHijo(F fn)
{
    // Only the exit code and the files come back to the parent. An EXPECT that fails inside fn
    // would not fail the test, so the checks belong after the call.
    EXPECT_EXIT(
        {
            fn();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A short name for building byte strings from number lists. Plain literals would not do, because
// most of these contents hold zero bytes and a literal converted to std::string ends at the first
// one.
constexpr auto &B = prueba_bytes;

// One value of every kind.
void graba_valores(FILE *f)
{
    // The order of the calls below is the contract with NORMAL, DEBUG and comprueba_obra: a value
    // added or moved here has to change in all three. The variable exists because an optional
    // double is passed by address, with NULL meaning absent.
    const double dos = 2.0;
    bin_graba_ushort(0x0102, f);
    bin_graba_ulong(0x01020304, f);
    bin_graba_short(-2, f);
    bin_graba_long(-3, f);
    bin_graba_byte(0xAB, f);
    bin_graba_char('x', f);
    bin_graba_double(1.5, f);
    bin_graba_bool(CIERTO, f);
    // A string is a 16-bit length and its characters, with no terminator: 2, 0, 'a', 'b'. The
    // empty one is just 0, 0.
    bin_graba_cadena("ab", f);
    bin_graba_cadena("", f);
    bin_graba_s_n('S', f);
    // An absent optional is the single byte 0; a present one is the byte 1 followed by the value,
    // so "z" takes 1, 1, 0, 'z'.
    bin_graba_cadena_opcional(NULL, f);
    bin_graba_cadena_opcional("z", f);
    bin_graba_double_opcional(&dos, f);
    bin_graba_double_opcional(NULL, f);
    bin_graba_punto2d(1.0, 2.0, f);
    // Raw bytes carry neither a length nor, in debug mode, a letter; the reader has to know the
    // count, here 3.
    bin_graba_bytes("\x01\x02\x03", 3, f);
}

// Doubles are stored low byte first: 1.5 is 0x3FF8000000000000, so F8 3F comes last. These three
// must stay above NORMAL and DEBUG, which copy them during initialization in order of definition.
const std::string UNO_Y_MEDIO = B({0, 0, 0, 0, 0, 0, 0xF8, 0x3F});
const std::string UNO = B({0, 0, 0, 0, 0, 0, 0xF0, 0x3F});
const std::string DOS = B({0, 0, 0, 0, 0, 0, 0, 0x40});

// The header is the mode byte 0, the 16-bit version 3, and signature and title, each with its
// length. The values follow without any marks, low byte first, negatives in two's complement: -2
// as a short is FE FF.
const std::string NORMAL = B({0x00, 0x03, 0x00}) + B({5, 0}) + "FIRMA" + B({6, 0}) + "Titulo" +
                           B({0x02, 0x01}) + B({0x04, 0x03, 0x02, 0x01}) + B({0xFE, 0xFF}) +
                           B({0xFD, 0xFF, 0xFF, 0xFF}) + B({0xAB}) + "x" + UNO_Y_MEDIO + B({1}) +
                           B({2, 0}) + "ab" + B({0, 0}) + "S" + B({0}) + B({1, 1, 0}) + "z" +
                           B({1}) + DOS + B({0}) + UNO + DOS + B({1, 2, 3});

// The same content with mode byte 1 and a type letter before each typed value, including the
// version in the header. Both unsigned widths share "u"; "b" serves bytes, bools and presence
// bytes; "c" also serves the S/N flag; a point has one "p" for its two doubles. The mode byte,
// strings with their lengths, and raw bytes have no letter.
const std::string DEBUG = B({0x01}) + "u" + B({0x03, 0x00}) + B({5, 0}) + "FIRMA" + B({6, 0}) +
                          "Titulo" + "u" + B({0x02, 0x01}) + "u" + B({0x04, 0x03, 0x02, 0x01}) +
                          "s" + B({0xFE, 0xFF}) + "l" + B({0xFD, 0xFF, 0xFF, 0xFF}) + "b" +
                          B({0xAB}) + "cx" + "d" + UNO_Y_MEDIO + "b" + B({1}) + B({2, 0}) + "ab" +
                          B({0, 0}) + "cS" + "b" + B({0}) + "b" + B({1, 1, 0}) + "z" + "b" +
                          B({1}) + "d" + DOS + "b" + B({0}) + "p" + UNO + DOS + B({1, 2, 3});

void escribe_obra()
{
    FILE *f = bin_abre_escritura(OBRA, 3, FIRMA, "Titulo", NULL);
    graba_valores(f);
    // The data reaches OBRA only here; until the close it sits in the TM$ file. The name must be
    // the one given on opening.
    bin_cierra_escritura(f, OBRA, NULL);
}

// Reads what graba_valores wrote, checking each value.
void comprueba_obra()
{
    uint16_t version = 0;
    char *titulo = NULL;
    // The 3 is the newest version the caller accepts, while the version found in the file comes
    // back through the pointer. The title is allocated for the caller, who frees it with
    // cad_libera.
    FILE *f = bin_abre_lectura(OBRA, 3, FIRMA, NULL, &version, &titulo);
    EXPECT_EQ(version, 3);
    EXPECT_STREQ(titulo, "Titulo");
    cad_libera(titulo);
    EXPECT_EQ(bin_lee_ushort(f), 0x0102);
    EXPECT_EQ(bin_lee_ulong(f), 0x01020304u);
    EXPECT_EQ(bin_lee_short(f), -2);
    EXPECT_EQ(bin_lee_long(f), -3);
    EXPECT_EQ(bin_lee_byte(f), 0xAB);
    EXPECT_EQ(bin_lee_char(f), 'x');
    EXPECT_EQ(bin_lee_double(f), 1.5);
    EXPECT_EQ(bin_lee_bool(f), CIERTO);
    // Each string read is a new block owned by the caller, hence a cad_libera before s is used
    // again.
    char *s = bin_lee_cadena(f);
    EXPECT_STREQ(s, "ab");
    cad_libera(s);
    s = bin_lee_cadena(f);
    ASSERT_NE(s, nullptr);   // an empty string is a string, not NULL
    EXPECT_STREQ(s, "");
    cad_libera(s);
    EXPECT_EQ(bin_lee_s_n(f), 'S');
    EXPECT_EQ(bin_lee_cadena_opcional(f), nullptr);
    s = bin_lee_cadena_opcional(f);
    EXPECT_STREQ(s, "z");
    cad_libera(s);
    // A present optional double comes back in its own block, released with mem_free; an absent one
    // is NULL and leaves nothing to free.
    double *d = bin_lee_double_opcional(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(*d, 2.0);
    mem_free(d);
    EXPECT_EQ(bin_lee_double_opcional(f), nullptr);
    double x = 0, y = 0;
    bin_lee_punto2d(&x, &y, f);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 2.0);
    char bytes[3] = {};
    bin_lee_bytes(bytes, 3, f);
    EXPECT_EQ(std::string(bytes, 3), B({1, 2, 3}));
    bin_cierra_lectura(f, OBRA, NULL);
}

TEST_F(FicheroBinario, NormalModeBytesAndReadBack)
{
    escribe_obra();
    EXPECT_EQ(lee("usr/VELK/OBRA.Q8E"), NORMAL);
    // Closing turned the temporary file into the final one, so none is left behind.
    EXPECT_FALSE(existe("usr/VELK/OBRA.TM$"));
    comprueba_obra();
}

TEST_F(FicheroBinario, DebugModeBytesAndReadBack)
{
    EnHijo([this] {
        // The setting has to be in place before the file is opened, because a stream takes its
        // mode when its header is written.
        unidad.pon("GRABARCONDEBUG", "1");
        escribe_obra();
    });
    EXPECT_EQ(lee("usr/VELK/OBRA.Q8E"), DEBUG);
    comprueba_obra();   // the reader follows the file's debug byte
}

TEST_F(FicheroBinario, DebugFileReadWithWrongFunctionStops)
{
    EnHijo([this] {
        unidad.pon("GRABARCONDEBUG", "1");
        FILE *f = bin_abre_escritura(OBRA, 1, FIRMA, "", NULL);
        bin_graba_long(7, f);
        bin_cierra_escritura(f, OBRA, NULL);
    });
    // Opens the file afresh and leaves the stream just past the header, at the letter of the first
    // value. Each check needs its own stream, since a read moves the position.
    auto abre = [] {
        uint16_t version;
        char *titulo;
        FILE *f = bin_abre_lectura(OBRA, 1, FIRMA, NULL, &version, &titulo);
        cad_libera(titulo);
        return f;
    };
    // The file holds "l" and 7, 0, 0, 0, and the short reader expects "s". Without letters the
    // first two bytes would have passed as the short 7.
    EXPECT_EXIT(bin_lee_short(abre()), ::testing::ExitedWithCode(4), "Error leyendo fichero");
    FILE *f = abre();
    EXPECT_EQ(bin_lee_long(f), 7);
    bin_cierra_lectura(f, OBRA, NULL);
}

// A stream keeps the mode of its own header, whatever other streams do; a
// stream without a header carries no letters.
TEST_F(FicheroBinario, DebugModeBelongsToEachStream)
{
    EnHijo([this] {
        // Opened before the setting changes, so this stream must stay in normal mode even though
        // most of its data is written afterwards.
        FILE *normal = bin_abre_escritura("\\usr\\VELK\\N.DAT", 1, FIRMA, "", NULL);
        unidad.pon("GRABARCONDEBUG", "1");
        FILE *debug = bin_abre_escritura("\\usr\\VELK\\D.DAT", 1, FIRMA, "", NULL);
        FILE *suelto = lc_fopen("\\usr\\VELK\\SUELTO.BIN", "wb", "prueba", __LINE__);
        bin_graba_ushort(5, normal);
        bin_graba_ushort(5, debug);
        bin_graba_ushort(5, suelto);
        bin_graba_double(1.0, debug);
        bin_graba_double(1.0, normal);
        lc_fclose(suelto);
        bin_cierra_escritura(debug, "\\usr\\VELK\\D.DAT", NULL);
        bin_cierra_escritura(normal, "\\usr\\VELK\\N.DAT", NULL);
    });
    // Signature and empty title only. Mode byte and version are added per file, because in debug
    // mode a "u" stands between them.
    const std::string cabecera = B({5, 0}) + "FIRMA" + B({0, 0});
    EXPECT_EQ(lee("usr/VELK/N.DAT"), B({0, 1, 0}) + cabecera + B({5, 0}) + UNO);
    EXPECT_EQ(lee("usr/VELK/D.DAT"), B({1}) + "u" + B({1, 0}) + cabecera + "u" + B({5, 0}) + "d" + UNO);
    // Two bare bytes: without a header there is no letter, although debug mode was on when this
    // file was opened.
    EXPECT_EQ(lee("usr/VELK/SUELTO.BIN"), B({5, 0}));

    // Both open for reading at once, reads interleaved.
    uint16_t version;
    char *t1, *t2;
    FILE *debug = bin_abre_lectura("\\usr\\VELK\\D.DAT", 1, FIRMA, NULL, &version, &t1);
    FILE *normal = bin_abre_lectura("\\usr\\VELK\\N.DAT", 1, FIRMA, NULL, &version, &t2);
    EXPECT_EQ(bin_lee_ushort(debug), 5);
    EXPECT_EQ(bin_lee_ushort(normal), 5);
    EXPECT_EQ(bin_lee_double(normal), 1.0);
    EXPECT_EQ(bin_lee_double(debug), 1.0);
    bin_cierra_lectura(normal, "\\usr\\VELK\\N.DAT", NULL);
    bin_cierra_lectura(debug, "\\usr\\VELK\\D.DAT", NULL);
    cad_libera(t1);
    cad_libera(t2);
}

// A foreign or newer file is refused, and the program ends even when the
// failed check is answered with Ignore.
TEST_F(FicheroBinario, ForeignOrNewerFileEndsTheProgram)
{
    escribe_obra();
    // expresion is the text of the failed check, looked for in the error log to prove that the
    // program ended for the intended reason and not with the same code for another.
    struct Caso {
        const char *nombre;
        uint16_t version_actual;
        const char *firma;
        const char *expresion;
    };
    // "OTRA" differs from the stored signature in length, "FIRMO" only in its last letter, so both
    // the length and the text are put to the test. In the last case the file has version 3 and the
    // reader accepts up to 2.
    const Caso casos[] = {
        {"another signature", 3, "OTRA", "cad_cadenas_iguales(buf, firma)"},
        {"same length, other text", 3, "FIRMO", "cad_cadenas_iguales(buf, firma)"},
        {"newer version", 2, FIRMA, "*version <= version_actual"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        for (int respuesta : {PLAT_ID_ANULAR, PLAT_ID_OMITIR}) {
            // Each run starts without a log; otherwise the expression left by the previous answer
            // would satisfy the search below. Removing a file that does not exist is no error.
            std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/ERRORES.LST"));
            // The exit(0) is reached only if opening returns, and then the code 0 instead of 4
            // fails the test.
            EXPECT_EXIT(
                {
                    plat_caja_encola_respuesta(respuesta);
                    uint16_t version;
                    char *titulo;
                    bin_abre_lectura(OBRA, c.version_actual, c.firma, NULL, &version, &titulo);
                    std::exit(0);
                },
                ::testing::ExitedWithCode(4), "");
            EXPECT_NE(log_errores().find(c.expresion), std::string::npos) << log_errores();
        }
    }
}

TEST_F(FicheroBinario, ReplacementKeepsThePreviousVersion)
{
    // One complete save whose content is told apart only by the final value.
    auto guarda = [](uint16_t valor) {
        FILE *f = bin_abre_escritura(OBRA, 1, FIRMA, "", NULL);
        bin_graba_ushort(valor, f);
        bin_cierra_escritura(f, OBRA, NULL);
    };
    const std::string cabecera = B({0, 1, 0, 5, 0}) + "FIRMA" + B({0, 0});
    guarda(1);
    EXPECT_EQ(lee("usr/VELK/OBRA.Q8E"), cabecera + B({1, 0}));
    // The first save has no earlier file to keep, so no backup appears. From the second on, the
    // backup holds exactly one generation: after saving 3 it contains 2, and 1 is gone.
    EXPECT_FALSE(existe("usr/VELK/OBRA.Q8$"));
    guarda(2);
    EXPECT_EQ(lee("usr/VELK/OBRA.Q8E"), cabecera + B({2, 0}));
    EXPECT_EQ(lee("usr/VELK/OBRA.Q8$"), cabecera + B({1, 0}));
    guarda(3);
    EXPECT_EQ(lee("usr/VELK/OBRA.Q8E"), cabecera + B({3, 0}));
    EXPECT_EQ(lee("usr/VELK/OBRA.Q8$"), cabecera + B({2, 0}));
    EXPECT_FALSE(existe("usr/VELK/OBRA.TM$"));

    // A write that never reaches bin_cierra_escritura leaves both files alone.
    FILE *f = bin_abre_escritura(OBRA, 1, FIRMA, "", NULL);
    bin_graba_ushort(4, f);
    // A plain close skips the replacement, as an interrupted save would. The value 4 stays in the
    // TM$ file.
    lc_fclose(f);
    EXPECT_EQ(lee("usr/VELK/OBRA.Q8E"), cabecera + B({3, 0}));
    EXPECT_EQ(lee("usr/VELK/OBRA.Q8$"), cabecera + B({2, 0}));
    EXPECT_TRUE(existe("usr/VELK/OBRA.TM$"));
}

TEST_F(FicheroBinario, BackupNameFollowsTheExtension)
{
    // The backup extension is at most the first two characters of the original one plus '$': Q8E
    // gives Q8$, C gives C$, and a name with no extension gets ".$".
    const struct {
        const char *nombre, *respaldo;
    } casos[] = {
        {"\\usr\\VELK\\A.C", "usr/VELK/A.C$"},
        {"\\usr\\VELK\\SIN", "usr/VELK/SIN.$"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Two saves, because only the second finds a file to turn into the backup.
        for (int i = 0; i < 2; i++) {
            FILE *f = bin_abre_escritura(c.nombre, 1, FIRMA, "", NULL);
            bin_cierra_escritura(f, c.nombre, NULL);
        }
        EXPECT_TRUE(existe(c.respaldo));
    }
}

// The length bytes 60 EA are 0xEA60, that is 60000, and just two characters follow.
TEST_F(FicheroBinario, DamagedLengthStopsBeforeReading)
{
    // The title claims 60000 characters that the file does not hold.
    UnidadPrueba::escribe(unidad.en("usr/VELK/OBRA.Q8E"), B({0, 1, 0, 5, 0}) + "FIRMA" + B({0x60, 0xEA}) + "ab");
    EXPECT_EXIT(
        {
            uint16_t version;
            char *titulo;
            bin_abre_lectura(OBRA, 1, FIRMA, NULL, &version, &titulo);
            std::exit(0);
        },
        ::testing::ExitedWithCode(4), "Error leyendo fichero .*OBRA.Q8E");
}

TEST_F(FicheroBinario, BadBoolOrFlagByteStops)
{
    // 2 is neither of the bool values 0 and 1, and 'T' is neither 'S' nor 'N'. The file has no
    // header, so no letters are expected before the values.
    UnidadPrueba::escribe(unidad.en("usr/VELK/X.BIN"), B({2, 'T'}));
    auto abre = [] { return lc_fopen("\\usr\\VELK\\X.BIN", "rb", "prueba", __LINE__); };
    EXPECT_EXIT(bin_lee_bool(abre()), ::testing::ExitedWithCode(4), "Error leyendo fichero");
    EXPECT_EXIT(
        {
            FILE *f = abre();
            bin_lee_byte(f);
            bin_lee_s_n(f);
        },
        ::testing::ExitedWithCode(4), "Error leyendo fichero");
    // the presence byte of an optional value is 0 or 1 as well
    EXPECT_EXIT(bin_lee_cadena_opcional(abre()), ::testing::ExitedWithCode(4), "Error leyendo fichero");
    EXPECT_EXIT(bin_lee_double_opcional(abre()), ::testing::ExitedWithCode(4), "Error leyendo fichero");
    // The same 2 is accepted as a plain byte: the value is refused only where its type limits it.
    FILE *f = abre();
    EXPECT_EQ(bin_lee_byte(f), 2);
    lc_fclose(f);
}

TEST_F(FicheroBinario, TitleCheck)
{
    escribe_obra();
    const std::string bueno = lee("usr/VELK/OBRA.Q8E");
    char titulo[16];

    // Filling with 'x' shows which bytes the call writes, the terminator among them.
    memset(titulo, 'x', sizeof titulo);
    EXPECT_TRUE(bin_lee_titulo(OBRA, 3, FIRMA, sizeof titulo, titulo));
    EXPECT_STREQ(titulo, "Titulo");
    memset(titulo, 'x', sizeof titulo);
    // With room for 3, "Tit" is copied and the fourth byte keeps its 'x'; a caller that passes a
    // short size has to terminate the text itself.
    EXPECT_TRUE(bin_lee_titulo(OBRA, 3, FIRMA, 3, titulo));   // cut, no terminator added
    EXPECT_EQ(std::string(titulo, 4), "Titx");
    EXPECT_FALSE(bin_lee_titulo(OBRA, 3, "OTRA", sizeof titulo, titulo));
    EXPECT_FALSE(bin_lee_titulo(OBRA, 3, "FIRMO", sizeof titulo, titulo));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // Truncated anywhere in the header: FALSO without a word.
    const size_t cabecera = 1 + 2 + 2 + 5 + 2 + 6;
    // The cuts fall at an empty file, in the middle of the title length (the signature ends at
    // byte 10), right after that length, and one character short of the whole title.
    for (size_t largo : {(size_t)0, (size_t)11, (size_t)12, cabecera - 1}) {
        SCOPED_TRACE(largo);
        UnidadPrueba::escribe(unidad.en("usr/VELK/OBRA.Q8E"), bueno.substr(0, largo));
        EXPECT_FALSE(bin_lee_titulo(OBRA, 3, FIRMA, sizeof titulo, titulo));
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    UnidadPrueba::escribe(unidad.en("usr/VELK/OBRA.Q8E"), bueno);
    // The file has version 3 and the caller knows 2. Unlike bin_abre_lectura, this check warns and
    // returns, and the program goes on.
    EXPECT_FALSE(bin_lee_titulo(OBRA, 2, FIRMA, sizeof titulo, titulo));   // newer: a warning
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_EQ(plat_caja_mostrada(0)->texto, prueba_aviso(1984, OBRA));
}

TEST_F(FicheroBinario, TitleCheckOfDebugFile)
{
    EnHijo([this] {
        unidad.pon("GRABARCONDEBUG", "1");
        escribe_obra();
    });
    char titulo[16] = {};
    EXPECT_TRUE(bin_lee_titulo(OBRA, 3, FIRMA, sizeof titulo, titulo));
    EXPECT_STREQ(titulo, "Titulo");
    const std::string bueno = lee("usr/VELK/OBRA.Q8E");
    // The debug header is 19 bytes, one more than the normal one for the "u" before the version,
    // so 18 bytes lack the last letter of the title.
    UnidadPrueba::escribe(unidad.en("usr/VELK/OBRA.Q8E"), bueno.substr(0, 1 + 1 + 2 + 2 + 5 + 2 + 5));
    EXPECT_FALSE(bin_lee_titulo(OBRA, 3, FIRMA, sizeof titulo, titulo));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(FicheroBinario, LastFileRecord)
{
    const char *ultimo = "\\usr\\VELK\\ULTIMO.TXT";
    EXPECT_EQ(bin_lee_fich_ultimo(ultimo), nullptr);

    FILE *f = bin_abre_escritura(OBRA, 3, FIRMA, "Titulo", ultimo);
    // The record is written on closing and not on opening, so it never names a file whose writing
    // has not finished.
    EXPECT_FALSE(existe("usr/VELK/ULTIMO.TXT"));
    bin_cierra_escritura(f, OBRA, ultimo);
    // The first line holds the record's own version, 0, and the second the path, with no line end
    // after it.
    EXPECT_EQ(lee("usr/VELK/ULTIMO.TXT"), std::string("0\t; version\r\n") + OBRA);
    char *ruta = bin_lee_fich_ultimo(ultimo);
    EXPECT_STREQ(ruta, OBRA);
    cad_libera(ruta);

    // Reading deletes the record while the file is open and writes it again
    // on closing.
    uint16_t version;
    char *titulo;
    f = bin_abre_lectura(OBRA, 3, FIRMA, ultimo, &version, &titulo);
    cad_libera(titulo);
    EXPECT_FALSE(existe("usr/VELK/ULTIMO.TXT"));
    bin_cierra_lectura(f, OBRA, ultimo);
    EXPECT_EQ(lee("usr/VELK/ULTIMO.TXT"), std::string("0\t; version\r\n") + OBRA);

    // An LF record written by hand reads the same.
    UnidadPrueba::escribe(unidad.en("usr/VELK/ULTIMO.TXT"), "0\t; version\n\\OBRAS\\B.Q8E\n");
    ruta = bin_lee_fich_ultimo(ultimo);
    EXPECT_STREQ(ruta, "\\OBRAS\\B.Q8E");
    cad_libera(ruta);

    // An empty record disappears; NULL deletes the record.
    UnidadPrueba::escribe(unidad.en("usr/VELK/ULTIMO.TXT"), "");
    EXPECT_EQ(bin_lee_fich_ultimo(ultimo), nullptr);
    EXPECT_FALSE(existe("usr/VELK/ULTIMO.TXT"));
    bin_graba_fich_ultimo(OBRA, ultimo);
    EXPECT_TRUE(existe("usr/VELK/ULTIMO.TXT"));
    bin_graba_fich_ultimo(NULL, ultimo);
    EXPECT_FALSE(existe("usr/VELK/ULTIMO.TXT"));
}

TEST_F(FicheroBinario, LastFileRecordDropsTheCurrentDrive)
{
    // The current directory belongs to the whole process, so it is put back before the results are
    // checked. Both records are read into strings first.
    const auto previa = std::filesystem::current_path();
    std::filesystem::current_path(unidad.en("usr"));
    const char *ultimo = "\\usr\\VELK\\ULTIMO.TXT";
    bin_graba_fich_ultimo("c:\\usr\\VELK\\OBRA.Q8E", ultimo);
    std::string en_c = lee("usr/VELK/ULTIMO.TXT");
    bin_graba_fich_ultimo("D:\\OBRAS\\OBRA.Q8E", ultimo);
    std::string en_d = lee("usr/VELK/ULTIMO.TXT");
    std::filesystem::current_path(previa);
    // The lower-case "c:" is recognised as the current drive and dropped, while "D:" stays because
    // the path would be lost without it.
    EXPECT_EQ(en_c, "0\t; version\r\n\\usr\\VELK\\OBRA.Q8E");
    EXPECT_EQ(en_d, "0\t; version\r\nD:\\OBRAS\\OBRA.Q8E");
}

TEST_F(FicheroBinario, NewerLastFileRecordIsAFailedCheck)
{
    UnidadPrueba::escribe(unidad.en("usr/VELK/ULTIMO.TXT"), "1\t; version\r\n\\A.Q8E");
    // Ignoring the failed check lets the reading go on, and the path of the version 1 record is
    // still returned and has to be freed.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    char *ruta = bin_lee_fich_ultimo("\\usr\\VELK\\ULTIMO.TXT");
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("version <= 0"), std::string::npos);
    EXPECT_STREQ(ruta, "\\A.Q8E");
    cad_libera(ruta);
}

}  // namespace
