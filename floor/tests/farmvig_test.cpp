// Tests of the beam reinforcement file ARMVIGAS.DAT.
#include "farmvig.h"

#include <gtest/gtest.h>

#include "obra.h"
#include "prueba_informes.h"

namespace {

// Two groups: the first with one frame of 2 spans, the second with frames
// of 3 and 1 spans.  Worked by hand (4 * ngrupos + 1 = 9):
//   first group, frame 1:   0 + 1 + 9 + 0          = 10, spans 11 and 12
//   second group, frame 1:  1 + 1 + 9 + 2          = 13, spans 14 .. 16
//   second group, frame 2:  1 + 2 + 9 + 2 + 3      = 17, span 18
class Armvigas : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        // The code under test reads the numbering criterion through this pointer, so a test
        // changes it just by assigning to opc. TearDown sets it back to NULL because opc dies with
        // the fixture.
        vdefObra.datosRes.opcVigas = &opc;
    }
    void TearDown() override
    {
        // Runs after each test, including those that have already ended the reading or whose last
        // opening failed, so it has to accept being called with no file open.
        fav_terminar_lectura();
        vdefObra.datosRes.opcVigas = NULL;
        PruebaRegistro::TearDown();
    }
    static void pon16(std::string &s, int sector, int offset, int v)
    {
        // Sectors of 256 bytes and offsets within them both count from 1: sector 2, offset 3 is
        // byte (2 - 1) * 256 + 3 - 1 = 258 of the string.
        s[(sector - 1) * 256 + offset - 1] = (char)((v >> 8) & 0xFF);   // big-endian
        s[(sector - 1) * 256 + offset] = (char)(v & 0xFF);
    }
    static void pon8(std::string &s, int sector, int offset, int v) { s[(sector - 1) * 256 + offset - 1] = (char)v; }
    // Builds the whole file in memory. Sector 1 holds the version, the number of groups (2) and,
    // at offset 59, the numbering criterion (5). Each group then has a table of four sectors,
    // starting at 2 and 6, with its number of frames at offset 1 and one byte per frame from
    // offset 3 for its spans.
    std::string fichero(int version, int sectores = 18)
    {
        std::string s(256 * 18, '\0');
        pon16(s, 1, 1, version);
        pon16(s, 1, 3, 2);
        pon8(s, 1, 59, 5);
        const int primero = 2;   // the first group's table, in both numberings
        pon16(s, primero, 1, 1);
        pon8(s, primero, 3, 2);
        pon16(s, primero + 4, 1, 2);
        pon8(s, primero + 4, 3, 3);
        pon8(s, primero + 4, 4, 1);
        // A mark in every frame and span sector: its own number at offset 1.
        for (int k = 10; k <= 18; k++) pon16(s, k, 1, k);
        s.resize(256 * sectores);
        return s;
    }
    void escribe(const std::string &s) { UnidadPrueba::escribe(unidad.en("ARMVIGAS.DAT"), s); }
    std::string lee() { return UnidadPrueba::lee(unidad.en("ARMVIGAS.DAT")); }
    opcVigas_t opc{};
};

TEST_F(Armvigas, SectoresDeVersion10ConGrupoCero)
{
    escribe(fichero(10));
    ASSERT_TRUE(fav_iniciar_lectura("\\ARMVIGAS.DAT"));
    EXPECT_EQ(fav_version(), 10);
    EXPECT_TRUE(fav_hay_grupo_cero());
    EXPECT_EQ(fav_sector_grupo(0), 2);
    EXPECT_EQ(fav_sector_grupo(1), 6);
    EXPECT_EQ(fav_sector_portico(0, 1), 10);
    EXPECT_EQ(fav_sector_vano(0, 1, 2), 12);
    EXPECT_EQ(fav_sector_portico(1, 1), 13);
    EXPECT_EQ(fav_sector_vano(1, 1, 3), 16);
    EXPECT_EQ(fav_sector_portico(1, 2), 17);
    EXPECT_EQ(fav_sector_vano(1, 2, 1), 18);
    // The sector is 13 + 2 = 15, and the mark that fichero() left at its offset 1 is that same
    // number, so the read proves that the position is right and that integers are big-endian.
    fav_posiciona(fav_sector_vano(1, 1, 2), 1);
    EXPECT_EQ(fav_lee_entero(), 15);
    int32_t a = 0, b = 0;
    fav_posiciones_nudo(3, &a, &b);
    EXPECT_EQ(a, 49);
    EXPECT_EQ(b, 227);
}

TEST_F(Armvigas, SectoresDeVersion9SinGrupoCero)
{
    escribe(fichero(9));
    ASSERT_TRUE(fav_iniciar_lectura("\\ARMVIGAS.DAT"));
    EXPECT_FALSE(fav_hay_grupo_cero());
    // The bytes are those of the version 10 test, but groups now count from 1: sector 2 belongs to
    // group 1 and sector 6 to group 2.
    EXPECT_EQ(fav_sector_grupo(1), 2);
    EXPECT_EQ(fav_sector_grupo(2), 6);
    EXPECT_EQ(fav_sector_portico(1, 1), 10);
    EXPECT_EQ(fav_sector_vano(2, 1, 1), 14);
    EXPECT_EQ(fav_sector_vano(2, 2, 1), 18);
    // Group 0 does not exist in this version: each of the two calls returns 0 and leaves one
    // report, in the order of the calls, with the text of the condition that failed.
    auto inf = prueba_informes([] { EXPECT_EQ(fav_sector_grupo(0), 0); EXPECT_EQ(fav_sector_portico(0, 1), 0); });
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_NE(inf[0].find("ngrupo != 0"), std::string::npos);
    EXPECT_NE(inf[1].find("ngrupo >= desde && ngrupo <= ngrupos"), std::string::npos);
}

TEST_F(Armvigas, NombresDeVanoYCriterio)
{
    escribe(fichero(10));
    ASSERT_TRUE(fav_iniciar_lectura("\\ARMVIGAS.DAT"));
    // The name has 34 characters and its field 30, from offset 150 of the span's sector, here 13 +
    // 2 = 15. The last four are dropped and the byte after the field stays zero.
    fav_graba_nombre_vano("V-101 una viga de nombre muy largo", 1, 1, 2);
    fav_graba_nombre_vano("V2", 0, 1, 1);
    // A NULL name blanks the field with 30 spaces instead of leaving it as it was.
    fav_graba_nombre_vano(NULL, 1, 2, 1);
    opc.crit_numeracion_vigas = 5;
    EXPECT_FALSE(fav_hay_cambio_de_criterio_de_numeracion_de_vigas());
    // The file keeps the criterion in a single byte, so of 0x0103 only the 3 is stored. That is
    // why a criterion of 3 counts as unchanged after the recording.
    opc.crit_numeracion_vigas = 0x0103;
    EXPECT_TRUE(fav_hay_cambio_de_criterio_de_numeracion_de_vigas());
    fav_graba_criterio_de_numeracion_de_vigas();
    opc.crit_numeracion_vigas = 3;
    EXPECT_FALSE(fav_hay_cambio_de_criterio_de_numeracion_de_vigas());
    fav_terminar_lectura();
    std::string s = lee();
    ASSERT_EQ(s.size(), 18u * 256);
    EXPECT_EQ(s.substr(14 * 256 + 149, 30), std::string("V-101 una viga de nombre muy l"));
    EXPECT_EQ(s[14 * 256 + 179], '\0');
    EXPECT_EQ(s.substr(10 * 256 + 149, 30), "V2" + std::string(28, ' '));
    EXPECT_EQ(s.substr(17 * 256 + 149, 30), std::string(30, ' '));
    EXPECT_EQ((unsigned char)s[58], 3);
    // A file older than version 8 never reports a change.
    escribe(fichero(7));
    ASSERT_TRUE(fav_iniciar_lectura("\\ARMVIGAS.DAT"));
    opc.crit_numeracion_vigas = 9;
    EXPECT_FALSE(fav_hay_cambio_de_criterio_de_numeracion_de_vigas());
}

TEST_F(Armvigas, FicherosDefectuosos)
{
    EXPECT_FALSE(fav_iniciar_lectura("\\ARMVIGAS.DAT"));   // missing: no report
    // A version beyond the last one is refused.
    escribe(fichero(13));
    auto inf = prueba_informes([] { EXPECT_FALSE(fav_iniciar_lectura("\\ARMVIGAS.DAT")); });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("ARMVIGAS.DAT"), std::string::npos);
    EXPECT_EQ(fav_version(), -1);
    // One byte cannot hold even the two of the version, so the opening fails with a report, unlike
    // that of a missing file.
    escribe(std::string(1, '\0'));
    inf = prueba_informes([] { EXPECT_FALSE(fav_iniciar_lectura("\\ARMVIGAS.DAT")); });
    EXPECT_EQ(inf.size(), 1u);

    struct Caso {
        const char *que;
        std::function<void(std::string &)> dana;
        int grupo, portico, vano;
    };
    // The damaged counts lie on the way to the sector asked for: 0x80 is the span count of group
    // 0's frame, added to reach group 1, and 0xFF that of the frame before frame 2. Cutting to 16
    // sectors loses frame sector 17; cutting to 17 sectors and 100 bytes keeps it but leaves span
    // sector 18 incomplete.
    std::vector<Caso> casos = {
        {"negative span count before", [](std::string &s) { pon8(s, 2, 3, 0x80); }, 1, 1, 1},
        {"negative span count of the frame", [](std::string &s) { pon8(s, 6, 3, 0xFF); }, 1, 2, 1},
        {"frame beyond the table", [](std::string &) {}, 1, 3, 1},
        {"span beyond its frame", [](std::string &) {}, 0, 1, 3},
        {"group beyond the tables", [](std::string &) {}, 2, 1, 1},
        {"frame sector beyond the end", [](std::string &s) { s.resize(256 * 16); }, 1, 2, 1},
        {"span sector beyond the end", [](std::string &s) { s.resize(256 * 17 + 100); }, 1, 2, 1},
    };
    for (const Caso &c : casos) {
        std::string s = fichero(10);
        c.dana(s);
        escribe(s);
        // Opening accepts all these files; the damage shows only when a sector is worked out.
        ASSERT_TRUE(fav_iniciar_lectura("\\ARMVIGAS.DAT")) << c.que;
        // Both calls must fail by themselves, the lookup with 0 and the naming without writing,
        // which makes two reports per case.
        inf = prueba_informes([&] {
            EXPECT_EQ(fav_sector_vano(c.grupo, c.portico, c.vano), 0) << c.que;
            fav_graba_nombre_vano("NUEVO", c.grupo, c.portico, c.vano);
        });
        EXPECT_EQ(inf.size(), 2u) << c.que;
        if (!inf.empty()) {
            EXPECT_NE(inf[0].find("ARMVIGAS.DAT"), std::string::npos) << c.que;
        }
        fav_terminar_lectura();
        EXPECT_EQ(lee(), s) << c.que;   // nothing written, the file never grows
    }
}

}  // namespace
