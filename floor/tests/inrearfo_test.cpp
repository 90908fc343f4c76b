// Tests of the files the slab calculation leaves for the floor program:
// the corrected zone bars and the slab error index.
#include "inrearfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "idxdatos.h"
#include "obrapath.h"
#include "plat_unidad.h"
#include "prueba_errlosas.h"
#include "prueba_informes.h"
#include "velkidx.h"
#include "velkstr.h"

namespace {

// Job path in the program's own backslash form. The tests pass it as it is to the functions under
// test; escribe needs plat_ruta_sistema to turn the derived name into one the system can open.
#define OBRA "\\OBRAS\\CASA.Q8E"

// Fixture that builds both input files by hand, byte by byte for the corrected bars and through a
// helper for the slab error index, so that damaged and foreign versions can be tried as well as
// good ones.
class Inrearfo : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        std::error_code ec;
        // The folder has to exist before escribe runs, since an ofstream creates a file but not
        // its directory.
        std::filesystem::create_directories(unidad.en("OBRAS"), ec);
    }
    // Low byte first, the order of the 16-bit numbers in these files: 5 becomes the bytes 05 00.
    static std::string u16(uint16_t v) { return std::string{(char)(v & 0xFF), (char)(v >> 8)}; }
    static std::string dbl(double d)
    {
        std::string b(8, '\0');
        memcpy(&b[0], &d, 8);
        return b;
    }
    void escribe(const std::string &bytes)
    {
        char *n = inrearfo_nombre(OBRA);
        char sistema[1024];
        ASSERT_EQ(plat_ruta_sistema(n, sistema, sizeof sistema), 0);
        cad_libera(n);
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before the test opens it.
        std::ofstream(sistema, std::ios::binary) << bytes;
    }
    // An index of key length 8 with the version record and the given slabs.
    void indice(uint16_t version, std::initializer_list<std::pair<uint16_t, std::string>> losas)
    {
        prueba_graba_errlosas(OBRA, version, losas);
    }
};

TEST_F(Inrearfo, RegistrosDeBarrasCorregidas)
{
    // Version 0 and a count of 2, then one whole record of 41 bytes: three 16-bit numbers, four
    // doubles and three single bytes. The second record stops after 4 bytes.
    escribe(u16(0) + u16(2) + u16(3) + u16(1) + u16(2) + dbl(1.5) + dbl(2.0) + dbl(4.25) + dbl(-1.0) +
            std::string("\x01\x02\x07", 3) + u16(0) + u16(5));
    // The result is the count in the header, so it says 2 although the second record is
    // incomplete; the loss shows up when that record is read.
    ASSERT_EQ(inrearfo_abre(OBRA), 2);
    uint16_t g, r, b;
    double x1, y1, x2, y2;
    uint8_t pi, pd, d;
    ASSERT_TRUE(inrearfo_lee(&g, &r, &b, &x1, &y1, &x2, &y2, &pi, &pd, &d));
    EXPECT_EQ(g, 3);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(x1, 1.5);
    EXPECT_EQ(y1, 2.0);
    EXPECT_EQ(x2, 4.25);
    EXPECT_EQ(y2, -1.0);
    EXPECT_EQ(pi, 1);
    EXPECT_EQ(pd, 2);
    EXPECT_EQ(d, 7);
    // The second record is cut short: nothing is set.
    EXPECT_FALSE(inrearfo_lee(&g, &r, &b, &x1, &y1, &x2, &y2, &pi, &pd, &d));
    // The cut record begins with a 0, so a reader that stored fields as they came would have
    // changed g to 0 before finding the end.
    EXPECT_EQ(g, 3);
    inrearfo_cierra();
    struct caso {
        std::string bytes;
        int32_t cuenta;
    } casos[] = {{u16(0) + u16(0), 0}, {u16(1) + u16(0), -1}, {std::string(1, '\0'), -1}};
    // A count of 0 is a valid empty file, told apart from -1, which stands for a version other
    // than 0 or a header too short to read.
    for (const caso &c : casos) {
        escribe(c.bytes);
        EXPECT_EQ(inrearfo_abre(OBRA), c.cuenta) << c.bytes.size();
        inrearfo_cierra();
    }
}

TEST_F(Inrearfo, IndiceDeErroresDeLosas)
{
    EXPECT_FALSE(errlosa_existe(OBRA));
    const std::string doce(12, '\x5A');
    // An entry is a 16-bit count followed by 12 bytes per error. Slab 7 is right with 2 errors in
    // 24 bytes, slab 9 claims 3 but holds 12 bytes where 36 are needed, and slab 11 claims none.
    indice(1, {{7, u16(2) + doce + std::string(12, '\x01')}, {9, u16(3) + doce}, {11, u16(0)}});
    ASSERT_TRUE(errlosa_existe(OBRA));
    ASSERT_TRUE(errlosa_abre(OBRA));
    erl_t *e = errlosa_lee(7);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->num, 2);
    EXPECT_EQ(e->errores[0], 0x5A);
    // The errors lie one after another in a flat byte array, so byte 23 is the last of the second
    // error.
    EXPECT_EQ(e->errores[23], 0x01);
    errlosa_libera(e);
    EXPECT_EQ(errlosa_lee(8), nullptr);   // no errors: not an error
    // A count running past its data, and a count of 0, are refused.
    for (uint16_t id : {9, 11}) {
        erl_t *m = NULL;
        EXPECT_EQ(prueba_informes([&] { m = errlosa_lee(id); }).size(), 1u) << id;
        EXPECT_EQ(m, nullptr);
    }
    errlosa_cierra();
    EXPECT_FALSE(errlosa_abierto());
}

TEST_F(Inrearfo, IndiceDeOtraVersionNoSeAbre)
{
    indice(2, {{7, u16(1) + std::string(12, '\0')}});
    BOOL abierto = CIERTO;
    // A foreign version gives one report and leaves the index closed, so no lookup can read its
    // entries under the wrong layout.
    EXPECT_EQ(prueba_informes([&] { abierto = errlosa_abre(OBRA); }).size(), 1u);
    EXPECT_FALSE(abierto);
    EXPECT_FALSE(errlosa_abierto());
}

TEST_F(Inrearfo, ToleranciaEnPixels)
{
    EXPECT_EQ(tolerancia_pixels(2), 16);
    EXPECT_EQ(tolerancia_pixels(1), 8);
    // The tolerance is 8 pixels per unit of the argument, and 0 gives the same as 1, so it does
    // not fall to nothing.
    EXPECT_EQ(tolerancia_pixels(0), 8);
}

}  // namespace
