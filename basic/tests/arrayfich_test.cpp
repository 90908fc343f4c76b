// Tests of the file forms of typed arrays: golden bytes of the binary, text
// and indexed-record forms, in ordinary and debug-mode files; reading back (appending to
// what the array holds, a count of 0 leaving it as it was, rows of any
// layout giving the same form); pointer arrays through the caller's element
// forms; strings that a text line cannot carry, refused before any byte;
// the refusal of types without a form; and damaged counts, which stop the
// program naming the file before anything is allocated.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "array.h"
#include "arrayfich.h"
#include "arrayprv.h"
#include "plat_caja.h"
#include "prueba_datos.h"
#include "prueba_informes.h"
#include "velkbin.h"
#include "velkidx.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"
#include "velktxt.h"

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;

namespace {

// The library opens this DOS-style path, while the tests reach the same file from outside as
// unidad.en("usr/VELK/ARRAY.DAT"). The two spellings must change together, or the tests would read
// and write different files.
const char *const FICHERO = "\\usr\\VELK\\ARRAY.DAT";

constexpr auto &B = prueba_bytes;

// Gives the 8 bytes of the double as they lie in memory, so the expected doubles follow the byte
// order of the machine, while the counts and integers in the golden bytes are spelled out by hand,
// low byte first.
std::string Doble(double d)
{
    // The string must have its 8 bytes before memcpy, which writes into it and does not make it
    // grow.
    std::string s(8, '\0');
    memcpy(s.data(), &d, 8);
    return s;
}

// Graba and Lee share one file, and a call to either replaces what the last one left there. A test
// that needs the bytes later has to keep the string Graba returns.
class FormasArray : public PruebaVersion {
protected:
    // The bytes graba leaves in a plain stream (no header, so no letters).
    std::string Graba(const std::function<void(FILE *)> &graba) const
    {
        // "wb" empties the file on opening, so nothing of an earlier, longer form can stay behind
        // the new bytes.
        FILE *f = lc_fopen(FICHERO, "wb", "prueba", __LINE__);
        graba(f);
        // The close comes before the reading because stdio may still hold the last bytes in its
        // buffer.
        lc_fclose(f);
        return UnidadPrueba::lee(unidad.en("usr/VELK/ARRAY.DAT"));
    }
    // Runs lee over a stream holding bytes.
    void Lee(const std::string &bytes, const std::function<void(FILE *)> &lee) const
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/ARRAY.DAT"), bytes);
        FILE *f = lc_fopen(FICHERO, "rb", "prueba", __LINE__);
        // Bytes that lee leaves unread go unnoticed here. A test that cares where a reader stops
        // has to read something more inside lee, as the text test does with its FIN line.
        lee(f);
        lc_fclose(f);
    }
};

// An absent string becomes "<NULL>", which keeps it apart from an empty one; building a
// std::string from a null pointer would be undefined.
std::vector<std::string> Cadenas(const array_t *a)
{
    std::vector<std::string> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
        const char *s = arr_GetCADENA(a, i);
        v.push_back(s != nullptr ? s : "<NULL>");
    }
    return v;
}

// Reads by index and so gives the values in element order, whatever rows they lie in.
std::vector<double> Dobles(const array_t *a)
{
    std::vector<double> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++)
        v.push_back(arr_GetDouble(a, i));
    return v;
}

/* ---------------------------------------------------------------- binary form */

struct CasoBinario {
    const char *nombre;
    uint32_t tipo;
    // Receives an array with no elements and puts in the values that the golden bytes describe.
    std::function<void(array_t *)> llena;
    // The whole file expected: the 4-byte count and then the values, with nothing after them.
    std::string bytes;
};

std::vector<CasoBinario> CasosBinarios()
{
    // Integers go low byte first: 515 is 2 * 256 + 3 and gives 3, 2. Ten bits take two bytes: bit
    // 0 makes the first byte 1, and bit 9 is bit 1 of the second byte, which makes it 2. A BOOL
    // takes two bytes in this form, and the long -2 is FE FF FF FF.
    return {
        { "ushort", elem_U_SHORT, [](array_t *a) { for (uint16_t v : {1, 2, 515}) arr_AnyadirUShort(a, v); },
          B({3, 0, 0, 0, 1, 0, 2, 0, 3, 2}) },
        { "bits: the count in bits, the bytes packed", elem_BIT,
          [](array_t *a) { arr_Ampliar(a, 10); arr_SetBIT(a, 0, CIERTO); arr_SetBIT(a, 9, CIERTO); },
          B({10, 0, 0, 0, 1, 2}) },
        { "BOOL", elem_BOOL, [](array_t *a) { arr_AnyadirBOOL(a, CIERTO); arr_AnyadirBOOL(a, FALSO); },
          B({2, 0, 0, 0, 1, 0, 0, 0}) },
        { "long", elem_LONG, [](array_t *a) { arr_AnyadirLong(a, -2); }, B({1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}) },
        { "double", elem_DOUBLE, [](array_t *a) { arr_AnyadirDouble(a, 1.5); }, B({1, 0, 0, 0}) + Doble(1.5) },
        { "2D points", elem_PUNTO2D, [](array_t *a) { arr_AnyadirPunto2D(a, 1.0, 2.0); },
          B({1, 0, 0, 0}) + Doble(1.0) + Doble(2.0) },
        { "3D points", elem_PUNTO3D, [](array_t *a) { arr_AnyadirPunto3D(a, 1.0, 2.0, -3.0); },
          B({1, 0, 0, 0}) + Doble(1.0) + Doble(2.0) + Doble(-3.0) },
        { "empty", elem_CHAR, [](array_t *) {}, B({0, 0, 0, 0}) },
    };
}

TEST_F(FormasArray, BinaryFormOfEachTypeIsItsCountAndItsValues)
{
    for (const CasoBinario &c : CasosBinarios()) {
        SCOPED_TRACE(c.nombre);
        array_t *a = arr_Crear(0, c.tipo, 0);
        c.llena(a);
        std::string escrito = Graba([&](FILE *f) { arr_GrabarBinTipo(a, f, c.tipo); });
        EXPECT_EQ(escrito, c.bytes);

        // Read back into a new array and written again: the same bytes.
        array_t *b = arr_Crear(0, c.tipo, 0);
        // The target is a new array because bits are refused by an array that already has
        // elements, and one loop serves the bit case and the others.
        Lee(escrito, [&](FILE *f) { arr_LeerBinTipo(b, f, c.tipo); });
        EXPECT_EQ(arr_GetNumElementos(b), arr_GetNumElementos(a));
        // Comparing the bytes written from b checks its values without a different getter for each
        // type.
        EXPECT_EQ(Graba([&](FILE *f) { arr_GrabarBinTipo(b, f, c.tipo); }), c.bytes);
        arr_Destruir(a);
        arr_Destruir(b);
    }
}

TEST_F(FormasArray, TheFormDoesNotDependOnTheRows)
{
    // Three full rows of 256 doubles cut down to 100 each, against the same
    // 300 values in compact rows of 256 and 44.
    array_t *partido = arr_Crear(0, elem_DOUBLE, 0);
    // 768 values are 3 * 256, which fills three rows exactly.
    for (int i = 0; i < 768; i++)
        arr_AnyadirDouble(partido, i);
    // The index stays the same within a pass because the later elements move down after each
    // deletion. The first pass takes out values 100 to 255, the tail of row 0; row 1 then starts
    // at index 100, so the second pass, at index 200, cuts its tail, and the third does the same
    // at 300. Values 0 to 99, 256 to 355 and 512 to 611 remain.
    for (uint32_t fila = 0; fila < 3; fila++)
        for (int i = 0; i < 156; i++)
            arr_BorrarDouble(partido, 100 * (fila + 1));
    // The comparison below proves something only while the rows are short. If deleting ever joined
    // rows, these two checks would stop the test instead of letting it pass for nothing.
    ASSERT_EQ(partido->num_filas, 3u);
    ASSERT_THAT(std::vector<uint32_t>(partido->long_filas, partido->long_filas + 3), ElementsAre(100u, 100u, 100u));
    array_t *compacto = arr_Crear(0, elem_DOUBLE, 0);
    // Copying by index gives compacto the same sequence of values, now in full rows.
    for (uint32_t i = 0; i < 300; i++)
        arr_AnyadirDouble(compacto, arr_GetDouble(partido, i));
    std::string esperado = Graba([&](FILE *f) { arr_GrabarDouble(compacto, f); });
    EXPECT_EQ(Graba([&](FILE *f) { arr_GrabarDouble(partido, f); }), esperado);
    // 4 bytes of count and 300 values of 8 bytes make 2404: no row lengths or padding get into the
    // file.
    ASSERT_EQ(esperado.size(), 4u + 300u * 8u);

    // Read into the array of short rows: the values go on from its last
    // element in index order.
    Lee(esperado, [&](FILE *f) { arr_LeerDouble(partido, f); });
    // 300 elements held and 300 read. The check must stop the test on failure, as the loop after
    // it reads up to index 599.
    ASSERT_EQ(arr_GetNumElementos(partido), 600u);
    for (uint32_t i = 0; i < 300; i++)
        EXPECT_EQ(arr_GetDouble(partido, 300 + i), arr_GetDouble(compacto, i));
    arr_Destruir(compacto);
    arr_Destruir(partido);
}

TEST_F(FormasArray, ReadingAppendsAndACountOfZeroLeavesTheArray)
{
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    arr_AnyadirDouble(a, 1.0);
    arr_AnyadirDouble(a, 2.0);
    // The stored 3 is the number of values to add, not the final size: with the two already held
    // the array ends with five.
    Lee(B({3, 0, 0, 0}) + Doble(3.0) + Doble(4.0) + Doble(5.0), [&](FILE *f) { arr_LeerDouble(a, f); });
    EXPECT_THAT(Dobles(a), ElementsAre(1.0, 2.0, 3.0, 4.0, 5.0));

    array_t *t = arr_Crear(0, elem_DOUBLE, 0);
    arr_AnyadirDouble(t, 1.0);
    arr_AnyadirDouble(t, 2.0);
    // The text reader takes both ways of writing a double, with six decimals as in 1.500000 and
    // short as in 0.25.
    Lee("3\t\r\n1.500000\t\r\n0.25\t\r\n-3.000000\t\r\n", [&](FILE *f) { arr_LeerTxtTipo(t, f, elem_DOUBLE); });
    EXPECT_THAT(Dobles(t), ElementsAre(1.0, 2.0, 1.5, 0.25, -3.0));

    array_t *vacio = arr_Crear(0, elem_DOUBLE, 0);
    // Reading a count of 0 into an array that has no rows yet must not allocate any; the same
    // count is then tried on arrays with five elements.
    Lee(B({0, 0, 0, 0}), [&](FILE *f) { arr_LeerDouble(vacio, f); });
    EXPECT_EQ(vacio->num_filas, 0u);         // not even an empty row
    EXPECT_EQ(vacio->buffer, nullptr);
    Lee(B({0, 0, 0, 0}), [&](FILE *f) { arr_LeerDouble(a, f); });
    Lee("0\t\r\n", [&](FILE *f) { arr_LeerTxtTipo(t, f, elem_DOUBLE); });
    EXPECT_EQ(arr_GetNumElementos(a), 5u);
    EXPECT_EQ(arr_GetNumElementos(t), 5u);
    arr_Destruir(vacio);
    arr_Destruir(a);
    arr_Destruir(t);
}

TEST_F(FormasArray, StringArraysKeepAbsentStrings)
{
    array_t *a = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(a, "AB");
    // The 2 is the new total, not a number to add: the array holds one string and grows by one
    // element, as the count of 2 in the bytes below shows.
    arr_Ampliar(a, 2);                       // a NULL element
    std::string escrito = Graba([&](FILE *f) { arr_GrabarCADENA(a, f); });
    // After the count, "AB" is a presence byte of 1, its length in two bytes (2, 0) and its
    // characters with no terminator. The absent string is a presence byte of 0 alone, so it stays
    // distinct from an empty one.
    EXPECT_EQ(escrito, B({2, 0, 0, 0, 1, 2, 0, 'A', 'B', 0}));

    array_t *b = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(b, "antes");
    Lee(escrito, [&](FILE *f) { arr_LeerCADENA(b, f); });
    // "antes" was there before the read and stays first, and the absent string comes back as NULL
    // rather than as "".
    EXPECT_THAT(Cadenas(b), ElementsAre("antes", "AB", "<NULL>"));
    arr_Destruir(a);
    arr_Destruir(b);
}

/* ---------------------------------------------------------------- debug-mode files */

TEST_F(FormasArray, DebugModeFilesHaveALetterBeforeTheCountAndNoneBeforeTheValues)
{
    // EXPECT_EXIT runs the block in a process of its own, so the FILE and the arrays end with it;
    // the file on disk is what the checks below look at. The block must end with exit(0), as a
    // block that simply returned would count as a failure.
    EXPECT_EXIT(
        {
            unidad.pon("GRABARCONDEBUG", "1");
            FILE *f = bin_abre_escritura(FICHERO, 1, "A", "", NULL);
            array_t *u = arr_Crear(0, elem_U_SHORT, 0);
            for (uint16_t v : {1, 2, 515})
                arr_AnyadirUShort(u, v);
            array_t *c = arr_Crear(0, elem_CADENA, 0);
            arr_AnyadirCADENA(c, "AB");
            arr_Ampliar(c, 2);
            arr_GrabarUShort(u, f);
            arr_GrabarCADENA(c, f);
            bin_cierra_escritura(f, FICHERO, NULL);
            arr_Destruir(u);
            arr_Destruir(c);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    std::string b = UnidadPrueba::lee(unidad.en("usr/VELK/ARRAY.DAT"));
    ASSERT_EQ(b[0], 1);
    // EndsWith leaves the header out of the comparison. The ushort array has one 'u' before its
    // count and none before 1, 2 and 515. In the string array the count has a 'u' and each
    // presence byte a 'b', while the length and the characters of "AB" follow with no letter.
    EXPECT_THAT(b, EndsWith(B({'u', 3, 0, 0, 0, 1, 0, 2, 0, 3, 2,
                               'u', 2, 0, 0, 0, 'b', 1, 2, 0, 'A', 'B', 'b', 0})));

    uint16_t version;
    char *titulo;
    // The reading calls are the ones used for plain files and carry no argument for the mode. They
    // go in the order of writing, first the ushorts and then the strings, since the stream is read
    // straight through.
    FILE *f = bin_abre_lectura(FICHERO, 1, "A", NULL, &version, &titulo);
    array_t *u = arr_Crear(0, elem_U_SHORT, 0);
    array_t *c = arr_Crear(0, elem_CADENA, 0);
    arr_LeerUShort(u, f);
    arr_LeerCADENA(c, f);
    bin_cierra_lectura(f, FICHERO, NULL);
    // bin_abre_lectura hands the title over through its last argument, and it is the caller who
    // releases it.
    cad_libera(titulo);
    ASSERT_EQ(arr_GetNumElementos(u), 3u);
    EXPECT_EQ(arr_GetUShort(u, 2), 515);
    EXPECT_THAT(Cadenas(c), ElementsAre("AB", "<NULL>"));
    arr_Destruir(u);
    arr_Destruir(c);
}

TEST_F(FormasArray, ADebugLetterThatDoesNotMatchStops)
{
    // A debug-mode file whose count has the letter of a double.
    EXPECT_EXIT(
        {
            unidad.pon("GRABARCONDEBUG", "1");
            FILE *f = bin_abre_escritura(FICHERO, 1, "A", "", NULL);
            bin_graba_double(1.0, f);
            bin_cierra_escritura(f, FICHERO, NULL);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // This block reads the file left by the one above, so their order matters. It has no exit of
    // its own: if the read accepted the wrong letter the block would return and the test would
    // fail. The ".*" in the pattern takes in the directory part of the name.
    EXPECT_EXIT(
        {
            uint16_t version;
            char *titulo;
            FILE *f = bin_abre_lectura(FICHERO, 1, "A", NULL, &version, &titulo);
            arr_LeerUShort(arr_Crear(0, elem_U_SHORT, 0), f);
        },
        ::testing::ExitedWithCode(4), "Error leyendo fichero .*ARRAY.DAT");
}

/* ---------------------------------------------------------------- pointer arrays */

struct Registro {
    // Two bytes in the file for each record, which gives the sizes expected below. The records are
    // made with new and released by Borra.
    uint16_t valor;
};
// Shared by LeeRegistro and LeeRegistroIdx, so a test sets it to 0 just before the read it wants
// to count. LeeRegistroTxt does not add to it.
int s_llamadas = 0;
void GrabaRegistro(FILE *f, void *e) { bin_graba_ushort(((Registro *)e)->valor, f); }
// The array stores the returned pointer as its element; the record lives until
// arr_DestruirPunteros passes it to Borra.
void *LeeRegistro(FILE *f)
{
    s_llamadas++;
    return new Registro{ bin_lee_ushort(f) };
}
// The form with _ln gives each record a line of its own, which is why the text of the array reads
// "513", "1", "2" on successive lines.
void GrabaRegistroTxt(FILE *f, void *e) { txt_graba_ushort_ln(((Registro *)e)->valor, f); }
void *LeeRegistroTxt(FILE *f) { return new Registro{ txt_lee_ushort_ln(f) }; }
// The cast is needed, since deleting through a void pointer is undefined.
void Borra(void *e) { delete (Registro *)e; }

TEST_F(FormasArray, PointerArraysGoThroughTheCallersElementForms)
{
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    // 513 is 2 * 256 + 1: two full rows of pointers and one pointer over, so both the writer and
    // the reader have to cross row ends.
    for (uint16_t i = 1; i <= 513; i++)
        arr_AnyadirPuntero(a, new Registro{ i });
    std::string escrito = Graba([&](FILE *f) { arr_GrabarPunteros(a, f, GrabaRegistro); });
    ASSERT_EQ(escrito.size(), 4u + 513u * 2u);
    // 513 is 0x0201, so the count is 01 02 00 00; the first record, with the value 1, follows as
    // 1, 0.
    EXPECT_EQ(escrito.substr(0, 6), B({0x01, 0x02, 0, 0, 1, 0}));

    array_t *b = arr_Crear(0, elem_PUNTERO, 0);
    s_llamadas = 0;
    Lee(escrito, [&](FILE *f) { arr_LeerPunteros(b, f, LeeRegistro); });
    EXPECT_EQ(s_llamadas, 513);
    ASSERT_EQ(arr_GetNumElementos(b), 513u);
    // The values start at 1 and the indexes at 0, so the last element, 512, holds 513.
    EXPECT_EQ(((Registro *)arr_GetPuntero(b, 512))->valor, 513);
    // 256 pointers a row: the last one starts a row of its own.
    ASSERT_EQ(b->num_filas, 3u);
    EXPECT_EQ(b->long_filas[2], 1u);
    // Two rows of 256 come before the third, so the elements accumulated ahead of it are 512.
    EXPECT_EQ(b->acumulado_filas[2], 512u);

    std::string texto = Graba([&](FILE *f) { arr_GrabarTxtPunteros(a, f, GrabaRegistroTxt); });
    EXPECT_THAT(texto, ::testing::StartsWith("513\t\r\n1\t\r\n2\t\r\n"));
    array_t *c = arr_Crear(0, elem_PUNTERO, 0);
    Lee(texto, [&](FILE *f) { arr_LeerTxtPunteros(c, f, LeeRegistroTxt); });
    ASSERT_EQ(arr_GetNumElementos(c), 513u);
    EXPECT_EQ(((Registro *)arr_GetPuntero(c, 100))->valor, 101);

    // The stream is null as well as the function. Exactly one report is expected, about the
    // function, so the call has to give up before it makes use of the stream.
    EXPECT_THAT(prueba_informes([&] { arr_GrabarPunteros(a, nullptr, nullptr); }),
                ElementsAre(Informe("(graba_datos) != NULL")));
    // The records belong to the test and are released through Borra; arr_Destruir takes no
    // function with which to delete them.
    arr_DestruirPunteros(a, Borra);
    arr_DestruirPunteros(b, Borra);
    arr_DestruirPunteros(c, Borra);
}

/* ---------------------------------------------------------------- text form */

TEST_F(FormasArray, TextFormOfEachType)
{
    // The count ends in a tab and CR LF, and so do numbers, points, bytes and chars. Bits, BOOLs
    // and strings end in CR LF with no tab. The two shapes need their own readers, and the FIN
    // line below shows whether the right one was used.
    struct Caso {
        const char *nombre;
        uint32_t tipo;
        std::function<void(array_t *)> llena;
        // The char case gives its strings explicit lengths because it holds a NUL. Its eight
        // elements make 33 + 4 bytes: 4 for the count, 4 for most elements, and 5 for the line
        // feed, which goes out as CR LF before its tab and line end.
        std::string texto;
    } casos[] = {
        { "bits as word lines", elem_BIT,
          [](array_t *a) { arr_Ampliar(a, 3); arr_SetBIT(a, 0, CIERTO); arr_SetBIT(a, 2, CIERTO); },
          "3\t\r\n1\r\n0\r\n1\r\n" },
        { "BOOL", elem_BOOL, [](array_t *a) { arr_AnyadirBOOL(a, CIERTO); arr_AnyadirBOOL(a, FALSO); },
          "2\t\r\nCIERTO\r\nFALSO\r\n" },
        { "ushort", elem_U_SHORT, [](array_t *a) { arr_AnyadirUShort(a, 1); arr_AnyadirUShort(a, 65535); },
          "2\t\r\n1\t\r\n65535\t\r\n" },
        { "short", elem_SHORT, [](array_t *a) { arr_Ampliar(a, 1); arr_SetShort(a, 0, -7); }, "1\t\r\n-7\t\r\n" },
        { "ulong", elem_U_LONG, [](array_t *a) { arr_AnyadirULong(a, 4000000000u); }, "1\t\r\n4000000000\t\r\n" },
        { "long", elem_LONG, [](array_t *a) { arr_AnyadirLong(a, -2); }, "1\t\r\n-2\t\r\n" },
        { "double", elem_DOUBLE, [](array_t *a) { arr_AnyadirDouble(a, 2.0); arr_AnyadirDouble(a, 0.25); },
          "2\t\r\n2.000000\t\r\n0.25\t\r\n" },
        { "2D points on one line", elem_PUNTO2D, [](array_t *a) { arr_AnyadirPunto2D(a, 1.0, 0.5); },
          "1\t\r\n1.000000\t0.5\t\r\n" },
        { "3D points on one line", elem_PUNTO3D, [](array_t *a) { arr_AnyadirPunto3D(a, 1.0, 2.0, -3.0); },
          "1\t\r\n1.000000\t2.000000\t-3.000000\t\r\n" },
        { "bytes", elem_BYTE, [](array_t *a) { arr_Ampliar(a, 1); arr_SetByte(a, 0, 'A'); }, "1\t\r\nA\t\r\n" },
        // The char reader would skip a blank, a tab, a comma or a semicolon
        // as a separator: char elements are taken from their lines as they stand.
        { "chars that are separators", elem_CHAR,
          [](array_t *a) { for (char ch : std::string(" \t,;\n\rx", 7)) arr_AnyadirChar(a, ch); arr_AnyadirChar(a, '\0'); },
          std::string("8\t\r\n \t\r\n\t\t\r\n,\t\r\n;\t\r\n\r\n\t\r\n\r\t\r\nx\t\r\n", 33) + std::string("\0\t\r\n", 4) },
        { "strings as lines", elem_CADENA,
          [](array_t *a) { arr_AnyadirCADENA(a, "uno dos"); arr_AnyadirCADENA(a, ""); arr_AnyadirCADENA(a, "\"; x"); },
          "3\t\r\nuno dos\r\n\r\n\"; x\r\n" },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        array_t *a = arr_Crear(0, c.tipo, 0);
        c.llena(a);
        std::string escrito = Graba([&](FILE *f) { arr_GrabarTxtTipo(a, f, c.tipo); });
        EXPECT_EQ(escrito, c.texto);

        array_t *b = arr_Crear(0, c.tipo, 0);
        // The added line shows a reader that goes too far, as FIN would be gone, and one that
        // stops short, as the rest of the array would be read in its place.
        Lee(escrito + "FIN\r\n", [&](FILE *f) {
            arr_LeerTxtTipo(b, f, c.tipo);
            char resto[16];
            txt_lee_linea_buffer(f, resto, sizeof resto);   // the reader stopped where the form ends
            EXPECT_STREQ(resto, "FIN");
        });
        EXPECT_EQ(arr_GetNumElementos(b), arr_GetNumElementos(a));
        // The text must come out the same on the second writing too, so a value changed by the
        // reader shows up here whatever its type.
        EXPECT_EQ(Graba([&](FILE *f) { arr_GrabarTxtTipo(b, f, c.tipo); }), c.texto);
        arr_Destruir(a);
        arr_Destruir(b);
    }
}

TEST_F(FormasArray, TypedTextMembers)
{
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(p, 1.0, 2.0);
    std::string escrito = Graba([&](FILE *f) { arr_GrabarTxtPunto2D(p, f); });
    EXPECT_EQ(escrito, "1\t\r\n1.000000\t2.000000\t\r\n");
    // Reads into the array that was written, so the point from the file is appended at index 1,
    // where the next call looks for it.
    Lee(escrito, [&](FILE *f) { arr_LeerTxtPunto2D(p, f); });
    double x, y;
    arr_GetPunto2D(p, 1, &x, &y);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 2.0);

    array_t *u = arr_Crear(0, elem_U_SHORT, 0);
    arr_AnyadirUShort(u, 65535);
    arr_AnyadirUShort(u, 7);
    escrito = Graba([&](FILE *f) { arr_GrabarTxtUShort(u, f); });
    EXPECT_EQ(escrito, "2\t\r\n65535\t\r\n7\t\r\n");
    Lee(escrito, [&](FILE *f) { arr_LeerTxtUShort(u, f); });   // appended
    ASSERT_EQ(arr_GetNumElementos(u), 4u);
    EXPECT_EQ(arr_GetUShort(u, 2), 65535);
    EXPECT_EQ(arr_GetUShort(u, 3), 7);
    arr_Destruir(u);

    array_t *b = arr_Crear(0, elem_BOOL, 0);
    // The second word is in small letters, though the writer uses capitals: the reader has to take
    // it as CIERTO all the same.
    Lee("2\t\r\nFALSO\r\ncierto\r\n", [&](FILE *f) { arr_LeerTxtBOOL(b, f); });
    ASSERT_EQ(arr_GetNumElementos(b), 2u);
    EXPECT_EQ(arr_GetBOOL(b, 1), CIERTO);
    arr_Destruir(p);
    arr_Destruir(b);
}

/* ---------------------------------------------------------------- strings a line cannot carry */

TEST_F(FormasArray, StringsUpToTheLongestLineReadBackAsWritten)
{
    // 2047 is the greatest length that passes the check strlen(str) < TAM_BUFFER; the next test
    // shows 2048 refused.
    std::vector<std::string> casos = {
        std::string(300, 'a'),                   // longer than the old reader took
        std::string(2047, 'b'),                  // the longest whole line
        "con un CR solo\r",                      // a lone CR is no line end
        "",
    };
    array_t *a = arr_Crear(0, elem_CADENA, 0);
    for (const std::string &s : casos)
        arr_AnyadirCADENA(a, s.c_str());
    array_t *b = arr_Crear(0, elem_CADENA, 0);
    std::string escrito = Graba([&](FILE *f) { arr_GrabarTxtCADENA(a, f); });
    // The third string ends in its own CR, so the file has CR CR LF there and the reader must give
    // the first CR back. The last CR LF is the line of the empty string.
    EXPECT_EQ(escrito, "4\t\r\n" + casos[0] + "\r\n" + casos[1] + "\r\n" + casos[2] + "\r\n\r\n");
    Lee(escrito, [&](FILE *f) { arr_LeerTxtCADENA(b, f); });
    EXPECT_EQ(Cadenas(b), casos);
    arr_Destruir(a);
    arr_Destruir(b);
}

TEST_F(FormasArray, AStringNoLineCanCarryIsRefusedBeforeAnyByte)
{
    struct Caso {
        const char *nombre;
        std::string cadena;
        // The text of the failed check expected in the report; it has to follow the wording of the
        // condition in the library.
        const char *informe;
    } casos[] = {
        { "a line feed", "uno\ndos", "strchr(str, '\\n') == NULL" },
        { "CR LF inside", "uno\r\ndos", "strchr(str, '\\n') == NULL" },
        { "2048 characters", std::string(2048, 'c'), "strlen(str) < TAM_BUFFER" },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        array_t *a = arr_Crear(0, elem_CADENA, 0);
        // The bad string goes between two good ones. A writer that checked strings as it wrote
        // them would already have put out the count and "antes" when it reached it.
        arr_AnyadirCADENA(a, "antes");
        arr_AnyadirCADENA(a, c.cadena.c_str());
        arr_AnyadirCADENA(a, "despues");
        // Starts with a value that no result can match, so the empty string checked below must
        // come from a Graba that ran to its end.
        std::string escrito = "?";
        EXPECT_THAT(prueba_informes([&] { escrito = Graba([&](FILE *f) { arr_GrabarTxtCADENA(a, f); }); }),
                    ElementsAre(Informe(c.informe)));
        EXPECT_EQ(escrito, "");
        arr_Destruir(a);
    }
}

TEST_F(FormasArray, ARefusedStringArrayLeavesTheOldFileWhole)
{
    // The caller writes the new version beside the old one and renames it
    // over it at the end; the refusal, answered with Abort, ends the program
    // before that and the old file stands as it was.
    const std::string viejo = "1\t\r\nla version anterior\r\n";
    UnidadPrueba::escribe(unidad.en("usr/VELK/LISTA.TXT"), viejo);
    // Opening LISTA.TXT itself with "wb" would empty it before the strings were looked at, hence
    // the second name. If the refusal let the program go on, the block would rename the new file
    // and leave with code 0, not the 4 expected.
    EXPECT_EXIT(
        {
            array_t *a = arr_Crear(0, elem_CADENA, 0);
            arr_AnyadirCADENA(a, "primera");
            arr_AnyadirCADENA(a, "dos\nlineas");
            FILE *f = lc_fopen("\\usr\\VELK\\LISTA.TM$", "wb", "prueba", __LINE__);
            arr_GrabarTxtCADENA(a, f);
            lc_fclose(f);
            vdir_renombra("\\usr\\VELK\\LISTA.TM$", "\\usr\\VELK\\LISTA.TXT");
            exit(0);
        },
        ::testing::ExitedWithCode(4), "");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/LISTA.TXT")), viejo);
}

TEST_F(FormasArray, OldTextFilesOfStringsStillRead)
{
    array_t *a = arr_Crear(0, elem_CADENA, 0);
    // A line starting with a semicolon is a string like the others and not a comment to skip, an
    // empty line is an empty string, and the last string counts although the file ends without a
    // line end.
    Lee("3\t\r\n; not a note\r\n\r\nultima", [&](FILE *f) { arr_LeerTxtCADENA(a, f); });
    EXPECT_THAT(Cadenas(a), ElementsAre("; not a note", "", "ultima"));
    array_t *b = arr_Crear(0, elem_CADENA, 0);
    // Whatever follows the tab on the count line is passed over, and the strings start on the next
    // line.
    Lee("2\tcomentario\nuno\ndos\n", [&](FILE *f) { arr_LeerTxtCADENA(b, f); });   // LF line ends
    EXPECT_THAT(Cadenas(b), ElementsAre("uno", "dos"));
    arr_Destruir(a);
    arr_Destruir(b);
}

TEST_F(FormasArray, AnAbsentStringIsReportedAndWrittenEmpty)
{
    array_t *a = arr_Crear(0, elem_CADENA, 0);
    arr_Ampliar(a, 1);
    arr_AnyadirCADENA(a, "uno");
    std::string escrito;
    EXPECT_THAT(prueba_informes([&] { escrito = Graba([&](FILE *f) { arr_GrabarTxtCADENA(a, f); }); }),
                ElementsAre(Informe("(cadena) != NULL")));
    // A text line has no mark for an absent string, unlike the presence byte of the binary form,
    // so it goes out as an empty line. Leaving it out would put a count of 2 before a single line,
    // and a reader would run short.
    EXPECT_EQ(escrito, "2\t\r\n\r\nuno\r\n");   // the count and the lines stay in step
    arr_Destruir(a);
}

/* ---------------------------------------------------------------- indexed-record form */

std::string Bytes(const idx_datos_t *d)
{
    // ocupado is the number of bytes in use. The explicit length matters because the data has zero
    // bytes, at which a plain C string would end.
    return std::string(reinterpret_cast<const char *>(d->datos), d->ocupado);
}

// A buffer holding bytes, to be read from its start.
idx_datos_t *BufferDe(const std::string &bytes)
{
    // The buffer is asked for with at least one byte, so an empty string does not lead to a
    // request for size 0.
    idx_datos_t *d = idx_crea_datos(bytes.empty() ? 1 : (uint32_t)bytes.size());
    memcpy(d->datos, bytes.data(), bytes.size());
    // memcpy goes behind the back of the buffer's own writers, so the length in use must be set by
    // hand. The reads check offset + tam against ocupado and would refuse the bytes otherwise.
    d->ocupado = (uint32_t)bytes.size();
    return d;
}

std::string GrabaIdx(const std::function<void(idx_datos_t *)> &graba)
{
    // Starts with room for a single byte, less than the 4 of a count, so writing any form here
    // also makes the buffer grow.
    idx_datos_t *d = idx_crea_datos(1);
    graba(d);
    // The bytes are copied out before the buffer that holds them is released.
    std::string b = Bytes(d);
    idx_libera_datos(d);
    return b;
}

TEST_F(FormasArray, IndexedRecordFormGoldenBytesAndReadBack)
{
    // These forms are not those of the stream. Ten bits take ten bytes here against two there, a
    // BOOL one byte against two, and a string has its length and characters with no presence byte,
    // so "AB" is 2, 0, 0x41, 0x42 and an empty string 0, 0.
    struct Caso {
        const char *nombre;
        uint32_t tipo;
        std::function<void(array_t *)> llena;
        std::string bytes;
    } casos[] = {
        { "ushort", elem_U_SHORT, [](array_t *a) { for (uint16_t v : {1, 2, 515}) arr_AnyadirUShort(a, v); },
          B({3, 0, 0, 0, 1, 0, 2, 0, 3, 2}) },
        { "bits: one BOOL byte a bit", elem_BIT,
          [](array_t *a) { arr_Ampliar(a, 10); arr_SetBIT(a, 0, CIERTO); arr_SetBIT(a, 9, CIERTO); },
          B({10, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}) },
        { "BOOL: one byte each", elem_BOOL, [](array_t *a) { arr_AnyadirBOOL(a, CIERTO); arr_AnyadirBOOL(a, FALSO); },
          B({2, 0, 0, 0, 1, 0}) },
        { "char", elem_CHAR, [](array_t *a) { arr_AnyadirChar(a, 'A'); arr_AnyadirChar(a, -1); },
          B({2, 0, 0, 0, 0x41, 0xFF}) },
        { "short", elem_SHORT, [](array_t *a) { arr_Ampliar(a, 1); arr_SetShort(a, 0, -3); }, B({1, 0, 0, 0, 0xFD, 0xFF}) },
        { "ulong", elem_U_LONG, [](array_t *a) { arr_AnyadirULong(a, 0x01020304); }, B({1, 0, 0, 0, 4, 3, 2, 1}) },
        { "long", elem_LONG, [](array_t *a) { arr_AnyadirLong(a, -2); }, B({1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}) },
        { "double", elem_DOUBLE, [](array_t *a) { arr_AnyadirDouble(a, 1.5); }, B({1, 0, 0, 0}) + Doble(1.5) },
        { "strings: length and characters", elem_CADENA,
          [](array_t *a) { arr_AnyadirCADENA(a, "AB"); arr_AnyadirCADENA(a, ""); },
          B({2, 0, 0, 0, 2, 0, 0x41, 0x42, 0, 0}) },
        { "2D points", elem_PUNTO2D, [](array_t *a) { arr_AnyadirPunto2D(a, 1.0, 2.0); },
          B({1, 0, 0, 0}) + Doble(1.0) + Doble(2.0) },
        { "3D points", elem_PUNTO3D, [](array_t *a) { arr_AnyadirPunto3D(a, 1.0, 2.0, -3.0); },
          B({1, 0, 0, 0}) + Doble(1.0) + Doble(2.0) + Doble(-3.0) },
        { "empty", elem_DOUBLE, [](array_t *) {}, B({0, 0, 0, 0}) },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        array_t *a = arr_Crear(0, c.tipo, 0);
        c.llena(a);
        EXPECT_EQ(GrabaIdx([&](idx_datos_t *d) { arr_GrabarIdxTipo(a, d, c.tipo); }), c.bytes);
        // Read back into a fresh array (bits must go to an empty one) and
        // written again: the same bytes, the buffer read to its end.
        array_t *b = arr_Crear(0, c.tipo, 0);
        // Reads from the golden bytes and not from what was just written, so a fault in the writer
        // does not carry over to the reader.
        idx_datos_t *d = BufferDe(c.bytes);
        arr_LeerIdxTipo(b, d, c.tipo);
        EXPECT_EQ((uint32_t)d->offset, d->ocupado);
        idx_libera_datos(d);
        EXPECT_EQ(arr_GetNumElementos(b), arr_GetNumElementos(a));
        EXPECT_EQ(GrabaIdx([&](idx_datos_t *e) { arr_GrabarIdxTipo(b, e, c.tipo); }), c.bytes);
        arr_Destruir(a);
        arr_Destruir(b);
    }
    // Right bytes are not enough: the cases must also have gone through without a message box
    // being shown.
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(FormasArray, IndexedRecordsAppendAndACountOfZeroLeavesTheArray)
{
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    arr_AnyadirDouble(a, 10.0);
    arr_AnyadirDouble(a, 20.0);
    // One buffer holds two forms in a row: 4 + 24 bytes for the three doubles and, at offset 28, a
    // count of 0. The second read works only if the first leaves the offset exactly there; the two
    // together end at 32.
    idx_datos_t *d = BufferDe(B({3, 0, 0, 0}) + Doble(1.0) + Doble(2.0) + Doble(3.0) + B({0, 0, 0, 0}));
    arr_LeerIdxTipo(a, d, elem_DOUBLE);
    EXPECT_THAT(Dobles(a), ElementsAre(10.0, 20.0, 1.0, 2.0, 3.0));
    array_t *vacio = arr_Crear(0, elem_DOUBLE, 0);
    arr_LeerIdxTipo(vacio, d, elem_DOUBLE);   // the stored count of 0
    EXPECT_EQ(vacio->num_filas, 0u);
    EXPECT_EQ((uint32_t)d->offset, d->ocupado);
    idx_libera_datos(d);
    arr_Destruir(a);
    arr_Destruir(vacio);

    // The typed members of 2D points; a string read is the array's own copy.
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(p, -1.0, 4.0);
    std::string escrito = GrabaIdx([&](idx_datos_t *e) { arr_GrabarIdxPunto2D(p, e); });
    EXPECT_EQ(escrito, B({1, 0, 0, 0}) + Doble(-1.0) + Doble(4.0));
    d = BufferDe(escrito);
    // p already has its one point, so the point read becomes element 1.
    arr_LeerIdxPunto2D(p, d);
    idx_libera_datos(d);
    double x, y;
    arr_GetPunto2D(p, 1, &x, &y);
    EXPECT_EQ(x, -1.0);
    EXPECT_EQ(y, 4.0);
    arr_Destruir(p);
}

void GrabaRegistroIdx(idx_datos_t *d, void *e) { idx_graba_ushort(((Registro *)e)->valor, d); }
void *LeeRegistroIdx(idx_datos_t *d)
{
    // Uses the same counter as the stream reader, so the test that counts sets it back to 0 first.
    s_llamadas++;
    return new Registro{ idx_lee_ushort(d) };
}

TEST_F(FormasArray, IndexedRecordsOfPointersGoThroughTheCallersForm)
{
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    // 0x0102 has two different bytes and shows their order in the form: 2, 1.
    for (uint16_t v : {7, 0x0102})
        arr_AnyadirPuntero(a, new Registro{ v });
    std::string escrito = GrabaIdx([&](idx_datos_t *d) { arr_GrabarIdxPunteros(a, d, GrabaRegistroIdx); });
    EXPECT_EQ(escrito, B({2, 0, 0, 0, 7, 0, 2, 1}));

    // 513 records: the last one lands first in a new row.
    std::string muchos = B({0x01, 0x02, 0, 0});
    // Builds the records by hand, low byte first: 512 gives 0, 2. Here the values start at 0, so
    // index and value agree in the checks below.
    for (int i = 0; i < 513; i++)
        muchos += B({i & 0xFF, i >> 8});
    array_t *b = arr_Crear(0, elem_PUNTERO, 0);
    s_llamadas = 0;
    idx_datos_t *d = BufferDe(muchos);
    arr_LeerIdxPunteros(b, d, LeeRegistroIdx);
    idx_libera_datos(d);
    EXPECT_EQ(s_llamadas, 513);
    ASSERT_EQ(arr_GetNumElementos(b), 513u);
    EXPECT_EQ(((Registro *)arr_GetPuntero(b, 512))->valor, 512);
    // 513 less two rows of 256 leaves a single pointer in the last row.
    EXPECT_EQ(b->long_filas[b->num_filas - 1], 1u);
    EXPECT_THAT(prueba_informes([&] { GrabaIdx([&](idx_datos_t *e) { arr_GrabarIdxPunteros(b, e, NULL); }); }),
                ElementsAre(Informe("(graba_datos) != NULL")));
    arr_DestruirPunteros(a, Borra);
    arr_DestruirPunteros(b, Borra);
}

TEST_F(FormasArray, IndexedRecordRefusalsAndDamagedCounts)
{
    // A count the buffer cannot hold is its check of a read past the data:
    // nothing is read, nothing is allocated, the array is as it was.
    const char *pasado = "(unsigned long)(datos->offset + tam) <= datos->ocupado";
    struct Caso {
        const char *nombre;
        uint32_t tipo;
        // 0, 0x28, 0x6B, 0xEE is 0xEE6B2800, that is 4000000000. FF FF FF 7F is 2147483647, and FF
        // FF 0 0 is 65535 bits with one byte behind them.
        std::string bytes;
    } casos[] = {
        { "three doubles in the room of two", elem_DOUBLE, B({3, 0, 0, 0}) + Doble(1.0) + Doble(2.0) },
        { "4e9 bytes", elem_BYTE, B({0, 0x28, 0x6B, 0xEE, 1, 2}) },
        { "strings", elem_CADENA, B({0xFF, 0xFF, 0xFF, 0x7F, 0, 0}) },
        { "bits", elem_BIT, B({0xFF, 0xFF, 0, 0, 1}) },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        array_t *a = arr_Crear(0, c.tipo, 0);
        idx_datos_t *d = BufferDe(c.bytes);
        // Exactly one report is expected. A reader that went on element by element after the count
        // would give one for each read that failed.
        EXPECT_THAT(prueba_informes([&] { arr_LeerIdxTipo(a, d, c.tipo); }), ElementsAre(Informe(pasado)));
        EXPECT_EQ(arr_GetNumElementos(a), 0u);
        idx_libera_datos(d);
        arr_Destruir(a);
    }
    array_t *p = arr_Crear(0, elem_PUNTERO, 0);
    idx_datos_t *d = BufferDe(B({0xFF, 0xFF, 0xFF, 0x7F, 0}));
    EXPECT_THAT(prueba_informes([&] { arr_LeerIdxPunteros(p, d, LeeRegistroIdx); }), ElementsAre(Informe(pasado)));
    EXPECT_EQ(arr_GetNumElementos(p), 0u);
    idx_libera_datos(d);
    arr_Destruir(p);

    // Types without the form are an internal error and write nothing; an
    // absent string is a failed check and goes empty, keeping the count.
    for (uint32_t tipo : {elem_PUNTERO, elem_PUNTO2DX, elem_PUNTO3DX}) {
        SCOPED_TRACE(tipo);
        // The array has one element, so there would be something to write if the type were let
        // through.
        array_t *a = arr_Crear(1, tipo, 0);
        std::string escrito = "?";
        EXPECT_EQ(prueba_informes([&] { escrito = GrabaIdx([&](idx_datos_t *e) { arr_GrabarIdxTipo(a, e, tipo); }); }).size(), 1u);
        EXPECT_EQ(escrito, "");
        arr_Destruir(a);
    }
    // Created with one element, which is a NULL string, so "x" becomes the second.
    array_t *c = arr_Crear(1, elem_CADENA, 0);
    arr_AnyadirCADENA(c, "x");
    std::string escrito;
    EXPECT_THAT(prueba_informes([&] { escrito = GrabaIdx([&](idx_datos_t *e) { arr_GrabarIdxTipo(c, e, elem_CADENA); }); }),
                ElementsAre(Informe("(cadena) != NULL")));
    // The count of 2 is followed by a length of 0 for the absent string, then by the length 1, 0
    // and the character 0x78. In this form an absent string and an empty one look the same.
    EXPECT_EQ(escrito, B({2, 0, 0, 0, 0, 0, 1, 0, 0x78}));
    arr_Destruir(c);
}

TEST_F(FormasArray, AnArrayKeptInAnIndexedFileReadsBackAfterTheSave)
{
    const char *n = "\\usr\\VELK\\ARRAYS";
    idx_crea_fichero(n, 4);
    idx_fichero_t *f = idx_abre_exigiendo(n, IDX_FICH_ESCRITURA, FALSO);
    ASSERT_NE(f, nullptr);
    array_t *a = arr_Crear(0, elem_CADENA, 0);
    for (const char *t : {"uno", "dos", "tres"})
        arr_AnyadirCADENA(a, t);
    // The form needs 4 + 5 + 5 + 6 = 20 bytes, for the count and the three strings with their
    // 2-byte lengths, so a buffer of 16 has to grow while it is written.
    idx_datos_t *d = idx_crea_datos(16);
    arr_GrabarIdxTipo(a, d, elem_CADENA);
    idx_graba_datos(f, "LIST", d);
    // The file is closed and opened again before reading, so the record comes from what was saved
    // and not from the state of the first opening.
    ASSERT_TRUE(idx_cierra_abierto(f));

    f = idx_abre_exigiendo(n, IDX_FICH_ESCRITURA, FALSO);
    ASSERT_NE(f, nullptr);
    d = idx_lee_datos(f, "LIST");
    ASSERT_NE(d, nullptr);
    array_t *b = arr_Crear(0, elem_CADENA, 0);
    arr_LeerIdxTipo(b, d, elem_CADENA);
    // The strings are compared after the record is released, so b must have copies of its own and
    // not pointers into the buffer.
    idx_libera_datos(d);
    EXPECT_EQ(Cadenas(b), Cadenas(a));
    idx_cierra_abierto(f);
    arr_Destruir(a);
    arr_Destruir(b);
}

/* ---------------------------------------------------------------- refusals */

TEST_F(FormasArray, TypesWithoutAFormAreRefusedBeforeAnyByte)
{
    // The whole condition as the report shows it, with its spaces; a change to the check in the
    // library has to be repeated here.
    const char *sin_punteros =
        "array->tipo_elem != elem_PUNTERO && array->tipo_elem != elem_CADENA && "
        "array->tipo_elem != elem_PUNTO2DX && array->tipo_elem != elem_PUNTO3DX";
    struct Caso {
        const char *nombre;
        uint32_t tipo;
        // Receives the array and the stream, so a case can call a form of another type, or ignore
        // the array and pass a null one.
        std::function<void(array_t *, FILE *)> llamada;
        std::string informe;
    } casos[] = {
        { "binary strings", elem_CADENA, [](array_t *a, FILE *f) { arr_GrabarBinTipo(a, f, elem_CADENA); }, sin_punteros },
        { "binary pointers", elem_PUNTERO, [](array_t *a, FILE *f) { arr_GrabarBinTipo(a, f, elem_PUNTERO); }, sin_punteros },
        { "binary points with data", elem_PUNTO2DX, [](array_t *a, FILE *f) { arr_GrabarBinTipo(a, f, elem_PUNTO2DX); }, sin_punteros },
        { "another type", elem_DOUBLE, [](array_t *a, FILE *f) { arr_GrabarUShort(a, f); }, "array->tipo_elem == tipo" },
        { "string form of a double array", elem_DOUBLE, [](array_t *a, FILE *f) { arr_GrabarCADENA(a, f); }, "array->tipo_elem == elem_CADENA" },
        { "pointer form of a double array", elem_DOUBLE, [](array_t *a, FILE *f) { arr_GrabarPunteros(a, f, GrabaRegistro); }, "array->tipo_elem == elem_PUNTERO" },
        { "text pointers", elem_PUNTERO, [](array_t *a, FILE *f) { arr_GrabarTxtTipo(a, f, elem_PUNTERO); }, "" },
        { "NULL array", elem_DOUBLE, [](array_t *, FILE *f) { arr_GrabarDouble(nullptr, f); }, "(array) != NULL" },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // One element is enough to tell a refusal from an empty array, and the file must still
        // lack even the count.
        array_t *a = arr_Crear(1, c.tipo, 0);
        std::string escrito;
        std::vector<std::string> t = prueba_informes([&] { escrito = Graba([&](FILE *f) { c.llamada(a, f); }); });
        // Must stop the test if there is no report, since t[0] is read next.
        ASSERT_EQ(t.size(), 1u);
        if (!arr_ModoPrueba()) {   // in check mode the full check makes the report
            EXPECT_THAT(t[0], Informe(c.informe));
        }
        EXPECT_EQ(escrito, "");
        arr_Destruir(a);
    }
}

TEST_F(FormasArray, BitsAreOnlyReadIntoAnEmptyArray)
{
    // Three bits already held, with bit 1 set, so the checks at the end can show that the refused
    // read changed neither the number nor the value.
    array_t *a = arr_Crear(3, elem_BIT, 0);
    arr_SetBIT(a, 1, CIERTO);
    uint16_t siguiente = 0;
    std::vector<std::string> t = prueba_informes([&] {
        // Ten bits round up to two bytes, FF FF. The reader has to step over them for the next
        // ushort to be 34 12, that is 0x1234; stopping at the refusal would give 0xFFFF.
        Lee(B({10, 0, 0, 0, 0xFF, 0xFF, 0x34, 0x12}), [&](FILE *f) {
            arr_LeerBinTipo(a, f, elem_BIT);
            siguiente = bin_lee_ushort(f);   // the bits were read past all the same
        });
    });
    // Both conditions are reported, in this order, and the call still goes on to pass over the
    // bits.
    EXPECT_THAT(t, ElementsAre(Informe("array->num_elems == 0"), Informe("array->num_bits == 0")));
    EXPECT_EQ(siguiente, 0x1234);
    EXPECT_EQ(arr_GetNumElementos(a), 3u);
    EXPECT_EQ(arr_GetBIT(a, 1), CIERTO);
    arr_Destruir(a);
}

/* ---------------------------------------------------------------- damaged counts */

TEST_F(FormasArray, ADamagedCountStopsNamingTheFileBeforeAnythingIsAllocated)
{
    struct Caso {
        const char *nombre;
        std::string bytes;
        // Runs inside the child process, so the arrays made in these calls are not destroyed: the
        // program is expected to stop during the read.
        std::function<void(FILE *)> lee;
    } casos[] = {
        { "more doubles than the file holds", B({3, 0, 0, 0}) + Doble(1.0) + Doble(2.0),
          [](FILE *f) { arr_LeerDouble(arr_Crear(0, elem_DOUBLE, 0), f); } },
        { "a count of 4e9 doubles", B({0, 0x28, 0x6B, 0xEE}) + Doble(1.0),
          [](FILE *f) { arr_LeerDouble(arr_Crear(0, elem_DOUBLE, 0), f); } },
        { "a count that takes the array past 2^32", B({0xFF, 0xFF, 0xFF, 0xFF}) + std::string(64, '\0'),
          [](FILE *f) { arr_LeerBinTipo(arr_Crear(2, elem_BYTE, 0), f, elem_BYTE); } },
        { "bits", B({0xFF, 0xFF, 0xFF, 0xFF, 1}),
          [](FILE *f) { arr_LeerBinTipo(arr_Crear(0, elem_BIT, 0), f, elem_BIT); } },
        { "strings", B({0xFF, 0xFF, 0xFF, 0x7F, 0}),
          [](FILE *f) { arr_LeerCADENA(arr_Crear(0, elem_CADENA, 0), f); } },
        { "pointers", B({0xFF, 0xFF, 0xFF, 0x7F, 0}),
          [](FILE *f) { arr_LeerPunteros(arr_Crear(0, elem_PUNTERO, 0), f, LeeRegistro); } },
        { "a text count", "4000000000\t\r\n1\t\r\n",
          [](FILE *f) { arr_LeerTxtTipo(arr_Crear(0, elem_DOUBLE, 0), f, elem_DOUBLE); } },
        { "a text count of strings", "4000000000\t\r\nuno\r\n",
          [](FILE *f) { arr_LeerTxtCADENA(arr_Crear(0, elem_CADENA, 0), f); } },
        { "a string line too long", "1\t\r\n" + std::string(2048, 'a') + "\r\n",
          [](FILE *f) { arr_LeerTxtCADENA(arr_Crear(0, elem_CADENA, 0), f); } },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The bytes are written here rather than through Lee, because the opening and the read
        // both have to happen in the child process that is expected to stop.
        UnidadPrueba::escribe(unidad.en("usr/VELK/ARRAY.DAT"), c.bytes);
        // The block has no exit of its own, so a reader that accepted the count and returned would
        // fail the test. The message is looked for in what the child writes to stderr.
        EXPECT_EXIT(
            {
                FILE *f = lc_fopen(FICHERO, "rb", "prueba", __LINE__);
                c.lee(f);
            },
            ::testing::ExitedWithCode(4), "Error leyendo fichero .*ARRAY.DAT");
    }
}

}  // namespace
