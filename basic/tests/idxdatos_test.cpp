// Tests of the data buffers: the stored bytes of every typed value, the
// growth of the capacity, overwriting in the middle, and the misuses that
// are failed checks (each answered with Ignore, after which the buffer must
// be unchanged).
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "idxdatos.h"
#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkstr.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The texts of the reports shown while f runs, each answered with Ignore.
std::vector<std::string> informes(const std::function<void()> &f)
{
    // Both resets matter: the first drops boxes and answers of earlier code, the last the answers
    // that f did not use. The texts are copied before the last one.
    plat_caja_reinicia();
    for (int i = 0; i < 16; i++) plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    f();
    std::vector<std::string> textos;
    for (int i = 0; i < plat_caja_num_mostradas(); i++) textos.push_back(plat_caja_mostrada(i)->texto);
    plat_caja_reinicia();
    return textos;
}


std::string bytes(const idx_datos_t *d)
{
    // Takes the length from ocupado, because the stored data has zero bytes inside.
    return std::string(reinterpret_cast<const char *>(d->datos), d->ocupado);
}

class Datos : public ::testing::Test {
protected:
    void SetUp() override { plat_caja_reinicia(); }
    void TearDown() override { plat_caja_reinicia(); }
    UnidadPrueba u_;
};

TEST_F(Datos, ValoresTipadosEnLittleEndianSinLetras)
{
    // Room for 4 bytes only, while the values below take 23, so the buffer also has to grow
    // between typed writes.
    idx_datos_t *d = idx_crea_datos(4);
    ASSERT_NE(d, nullptr);
    // A new buffer may be read or written. The first write turns it into a write buffer, as the
    // check below shows, and the first read into a read buffer.
    EXPECT_EQ(d->tipo_acceso, IDX_ACC_AMBOS);
    idx_graba_ushort(0x1234, d);
    idx_graba_ulong(0xA1B2C3D4u, d);
    idx_graba_byte(0x7F, d);
    idx_graba_double(1.5, d);
    idx_graba_bool(CIERTO, d);
    idx_graba_bool(FALSO, d);
    idx_graba_cadena("AB", d);
    idx_graba_cadena("", d);
    EXPECT_EQ(d->tipo_acceso, IDX_ACC_ESCR);
    // A string is stored as a two-byte length and its characters, with no final zero, so the empty
    // one is just two zero bytes. The length is given to the constructor because the literal
    // contains zeros, and "AB" stands apart because A and B are hexadecimal digits.
    const std::string esperado("\x34\x12" "\xD4\xC3\xB2\xA1" "\x7F" "\x00\x00\x00\x00\x00\x00\xF8\x3F"
                               "\x01" "\x00" "\x02\x00" "AB" "\x00\x00",
                               2 + 4 + 1 + 8 + 1 + 1 + 2 + 2 + 2);
    EXPECT_EQ(bytes(d), esperado);
    EXPECT_EQ(d->offset, static_cast<int32_t>(esperado.size()));

    // Both lines are needed to read back: the cursor is at the end after writing, and a buffer
    // left as IDX_ACC_ESCR refuses reads.
    d->offset = 0;
    d->tipo_acceso = IDX_ACC_AMBOS;   // as a buffer handed back by a read
    EXPECT_EQ(idx_lee_ushort(d), 0x1234);
    EXPECT_EQ(idx_lee_ulong(d), 0xA1B2C3D4u);
    EXPECT_EQ(idx_lee_byte(d), 0x7F);
    EXPECT_EQ(idx_lee_double(d), 1.5);
    EXPECT_EQ(idx_lee_bool(d), CIERTO);
    EXPECT_EQ(idx_lee_bool(d), FALSO);
    // The string read is a new one that the caller releases, also when it is empty: that one comes
    // back as "" and not as null.
    char *s = idx_lee_cadena(d);
    EXPECT_STREQ(s, "AB");
    cad_libera(s);
    char *vacia = idx_lee_cadena(d);
    ASSERT_NE(vacia, nullptr);
    EXPECT_STREQ(vacia, "");
    cad_libera(vacia);
    EXPECT_EQ(d->tipo_acceso, IDX_ACC_LECT);
    EXPECT_EQ(d->offset, static_cast<int32_t>(d->ocupado));
    idx_libera_datos(d);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Datos, CrecimientoConHolguraYSobrescrituraEnMedio)
{
    idx_datos_t *d = idx_crea_datos(1);
    idx_graba_bytes("ab", 1, 2, d);
    // Two bytes do not fit in one, so the buffer grows to the size needed plus a tenth: 2.2 gives
    // 2, and below 13.2 gives 13.
    EXPECT_EQ(d->tamanyo, 2u);            // 2 x 1.1, truncated
    idx_graba_bytes("0123456789", 1, 10, d);
    EXPECT_EQ(d->tamanyo, 13u);           // 12 x 1.1
    EXPECT_EQ(d->ocupado, 12u);
    d->offset = 1;
    // One element of two bytes, where the calls above write elements of one byte. The cursor goes
    // from 1 to 3, and ocupado does not change.
    idx_graba_bytes("XY", 2, 1, d);       // in the middle: overwrites
    EXPECT_EQ(bytes(d), "aXY123456789");
    EXPECT_EQ(d->ocupado, 12u);
    EXPECT_EQ(d->offset, 3);
    d->offset = 11;
    // The 'p' replaces the '9' at position 11 and the 'q' is added at 12, so 13 bytes are in use.
    idx_graba_bytes("pq", 1, 2, d);       // across the end: appends the rest
    EXPECT_EQ(bytes(d), "aXY12345678pq");
    EXPECT_EQ(d->tamanyo, 13u);           // 13 bytes still fit
    idx_amplia_datos(d, 40);
    // An explicit enlargement gives exactly the size asked for, without the extra tenth.
    EXPECT_EQ(d->tamanyo, 40u);
    EXPECT_EQ(bytes(d), "aXY12345678pq");
    idx_libera_datos(d);
}

TEST_F(Datos, MalUsoEsUnaComprobacionFallidaQueNoMueveNada)
{
    struct Caso {
        const char *nombre;
        std::function<void(idx_datos_t *)> uso;
        std::string expresion;
        // Where the cursor must be afterwards: still where the case put it, or at 4, the end of
        // "abcd", if it did not move it.
        int32_t offset_despues;
    };
    const Caso casos[] = {
        {"leer tras escribir", [](idx_datos_t *d) { idx_lee_byte(d); },
         "datos->tipo_acceso == IDX_ACC_LECT || datos->tipo_acceso == IDX_ACC_AMBOS", 4},
        {"escribir tras leer",
         [](idx_datos_t *d) {
             // Set by hand, as a read would leave it, so that the write meets the wrong kind of
             // access.
             d->tipo_acceso = IDX_ACC_LECT;
             idx_graba_byte(1, d);
         },
         "datos->tipo_acceso == IDX_ACC_ESCR || datos->tipo_acceso == IDX_ACC_AMBOS", 4},
        {"leer de mas",
         [](idx_datos_t *d) {
             d->tipo_acceso = IDX_ACC_LECT;
             // Two bytes from position 3 would end at 5, past the 4 in use, though still within
             // the capacity of 8.
             d->offset = 3;
             idx_lee_ushort(d);
         },
         "(unsigned long)(datos->offset + tam) <= datos->ocupado", 3},
        {"elemento de tamano cero",
         [](idx_datos_t *d) {
             char c;
             // Reading is allowed here, so that the zero size is the only check that fails.
             d->tipo_acceso = IDX_ACC_AMBOS;
             idx_lee_bytes(&c, 0, 1, d);
         },
         "size > 0", 4},
        {"cadena nula", [](idx_datos_t *d) { idx_graba_cadena(nullptr, d); }, "valor", 4},
        {"BOOL fuera de rango", [](idx_datos_t *d) { idx_graba_bool(2, d); }, "valor == CIERTO || valor == FALSO", 4},
        {"cursor pasado el final",
         [](idx_datos_t *d) {
             // 9 is past the 4 bytes in use; the write is refused, and the cursor is not brought
             // back.
             d->offset = 9;
             idx_graba_byte(1, d);
         },
         "datos->offset <= datos->ocupado", 9},
    };
    for (const Caso &c : casos) {
        idx_datos_t *d = idx_crea_datos(8);
        idx_graba_bytes("abcd", 1, 4, d);
        std::vector<std::string> t = informes([&] { c.uso(d); });
        // Exactly one report: after Ignore the call stops there and does not go on to fail further
        // checks.
        EXPECT_THAT(t, ElementsAre(Informe(c.expresion))) << c.nombre;
        EXPECT_EQ(bytes(d), "abcd") << c.nombre;
        EXPECT_EQ(d->offset, c.offset_despues) << c.nombre;
        d->offset = 0;
        idx_libera_datos(d);
    }
}

TEST_F(Datos, LecturasDeDatosMalFormados)
{
    // A stored BOOL other than 0 or 1, and a string with a zero byte inside.
    struct Caso {
        std::string guardado;
        std::string expresion;
        std::function<void(idx_datos_t *)> lee;
    };
    // After Ignore, each bad value still gives a usable result: the 2 reads as FALSO, the string
    // with length 3 ends at its inner zero as "a", and the length 9 with two bytes left gives an
    // empty string to release.
    const Caso casos[] = {
        {std::string("\x02", 1), "b == CIERTO || b == FALSO", [](idx_datos_t *d) { EXPECT_EQ(idx_lee_bool(d), FALSO); }},
        {std::string("\x03\x00" "a\x00" "b", 5), "strlen(str)==l",
         [](idx_datos_t *d) {
             char *s = idx_lee_cadena(d);
             EXPECT_STREQ(s, "a");
             cad_libera(s);
         }},
        {std::string("\x09\x00" "ab", 4), "(unsigned long)(datos->offset + tam) <= datos->ocupado",
         [](idx_datos_t *d) {
             char *s = idx_lee_cadena(d);   // a length past the end: nothing read beyond it
             EXPECT_STREQ(s, "");
             cad_libera(s);
         }},
    };
    for (const Caso &c : casos) {
        idx_datos_t *d = idx_crea_datos(8);
        // Stored as raw bytes, because idx_graba_bool refuses a 2 and idx_graba_cadena writes the
        // length itself.
        idx_graba_bytes(c.guardado.data(), 1, c.guardado.size(), d);
        d->offset = 0;
        d->tipo_acceso = IDX_ACC_AMBOS;
        std::vector<std::string> t = informes([&] { c.lee(d); });
        EXPECT_THAT(t, ElementsAre(Informe(c.expresion))) << c.expresion;
        idx_libera_datos(d);
    }
    std::vector<std::string> t = informes([] {
        // Size zero is reported once, but a buffer is still returned, and it grows to take the
        // byte written next.
        idx_datos_t *d = idx_crea_datos(0);   // still a usable buffer afterwards
        ASSERT_NE(d, nullptr);
        idx_graba_byte(5, d);
        EXPECT_EQ(d->ocupado, 1u);
        idx_libera_datos(d);
    });
    EXPECT_THAT(t, ElementsAre(Informe("tamanyo > 0")));
}

}   // namespace
