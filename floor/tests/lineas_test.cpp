// Tests of the hatch names, the section and negative-reinforcement lines
// and the bit operations of a floor.
#include "lineas.h"
#include "tramada.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "prueba_informes.h"
#include "prueba_planta.h"
#include "velkio.h"

namespace {

// The path as the program writes it; the fixture reaches the same file on the test drive as
// usr/VELK/LINEAS.DAT.
const char *const FICHERO = "\\usr\\VELK\\LINEAS.DAT";

class Lineas : public PruebaPlanta {
protected:
    // Runs a writer on a newly truncated file and returns the bytes it left. The file is closed
    // before it is read back, because buffered bytes may not be on disk until then.
    std::string Graba(const std::function<void(FILE *)> &graba) const
    {
        FILE *f = lc_fopen(FICHERO, "wb", "prueba", __LINE__);
        graba(f);
        lc_fclose(f);
        return UnidadPrueba::lee(unidad.en("usr/VELK/LINEAS.DAT"));
    }
    // The reverse of Graba: stores the bytes, then hands the reader a file open at its start.
    // Nothing here checks that the reader consumed them all.
    void Lee(const std::string &bytes, const std::function<void(FILE *)> &lee) const
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/LINEAS.DAT"), bytes);
        FILE *f = lc_fopen(FICHERO, "rb", "prueba", __LINE__);
        lee(f);
        lc_fclose(f);
    }
};

std::vector<int> Numeros(const planta_uni_t *pl)
{
    std::vector<int> v;
    // Positions count from 1 up to and including the count; a floor without names gives an empty
    // vector.
    for (uint32_t i = 1; i <= tram_cuenta(pl); i++) v.push_back(tram_numero_i(i, pl));
    return v;
}

TEST_F(Lineas, TramadasNumeradasEnOrden)
{
    planta_uni_t *pl = planta();
    EXPECT_EQ(tram_cuenta(pl), 0u);
    pl_asigna_tramadas(arr_CrearPunteros(), pl);
    tram_anyade("D", 4, pl->tramadas);
    tram_anyade("A", 1, pl->tramadas);
    tram_anyade("C", 2, pl->tramadas);
    // Added as 4, 1, 2 and listed as 1, 2, 4: the order is that of the numbers, not of the
    // additions.
    EXPECT_EQ(Numeros(pl), (std::vector<int>{1, 2, 4}));
    // A text not yet in the list takes the lowest free number. With 1, 2 and 4 in use, B gets 3
    // and is listed between C and D.
    EXPECT_EQ(tram_numero("B", pl->tramadas, CIERTO), 3);
    EXPECT_EQ(Numeros(pl), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(tram_numero("B", pl->tramadas, CIERTO), 3);
    // For a text already in the list the flag decides the answer: its number with CIERTO, 0 with
    // FALSO.
    EXPECT_EQ(tram_numero("B", pl->tramadas, FALSO), 0);
    EXPECT_EQ(tram_numero("E", pl->tramadas, FALSO), 5);   // a new text is numbered either way
    // Five characters are kept as three: the long text is no longer found.
    EXPECT_EQ(tram_numero("LARGO", pl->tramadas, CIERTO), 6);
    EXPECT_STREQ(tram_busca_numero(6, pl)->texto, "LAR");
    // The search compares the whole text given, so the long form misses the three characters
    // stored under 6.
    EXPECT_EQ(tram_numero_de_texto("LARGO", pl), 0);
    EXPECT_EQ(tram_numero_de_texto("LAR", pl), 6);
    // Neither 0 nor 9 is a number in the list, which by now runs from 1 to 6, and both give null
    // without a report.
    EXPECT_EQ(tram_busca_numero(0, pl), nullptr);
    EXPECT_EQ(tram_busca_numero(9, pl), nullptr);
    tramada_t *c = tram_copia(tram_busca_numero(2, pl));
    EXPECT_STREQ(c->texto, "C");
    EXPECT_EQ(c->numero, 2);
    mem_free(c);
    // A null list or name is reported with the condition that failed, and the call still returns 0
    // or null.
    auto inf = prueba_informes([] {
        EXPECT_EQ(tram_numero("A", NULL, CIERTO), 0);
        EXPECT_EQ(tram_copia(NULL), nullptr);
    });
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_THAT(inf[0], Informe("trms != NULL"));
    EXPECT_THAT(inf[1], Informe("tramada != NULL"));
    // The floor's free takes the hatch names with it (the fixture frees it).
}

TEST_F(Lineas, LineasDeNegativosIdaYVuelta)
{
    planta_uni_t *pl = planta();
    // A floor with no array of lines is written as a 32-bit count of zero.
    EXPECT_EQ(Graba([&](FILE *f) { lneg_graba(f, 74, pl); }), std::string(4, '\0'));
    punto_t p[3] = {{0., 1.}, {2., 3.}, {4., 5.}};
    pl_asigna_lineasNeg(arr_CrearPunteros(), pl);
    arr_AnyadirPuntero(pl->lineasNeg, lneg_crea(3, p));
    // A line without points is valid and keeps its place between the other two through the round
    // trip.
    arr_AnyadirPuntero(pl->lineasNeg, lneg_crea(0, NULL));
    arr_AnyadirPuntero(pl->lineasNeg, lneg_crea(1, &p[2]));
    std::string b = Graba([&](FILE *f) { lneg_graba(f, 74, pl); });
    // A four-byte count, then for each line one byte with its number of points and 16 bytes a
    // point: 4 + (1 + 48) + 1 + (1 + 16) = 71.
    EXPECT_EQ(b.size(), 4u + 1 + 48 + 1 + 1 + 16);
    EXPECT_EQ(b.substr(0, 5), std::string("\3\0\0\0\3", 5));
    lneg_libera(pl);
    EXPECT_EQ(pl->lineasNeg, nullptr);
    Lee(b, [&](FILE *f) { EXPECT_EQ(lneg_lee(f, 74, pl), 1); });
    ASSERT_NE(pl->lineasNeg, nullptr);
    ASSERT_EQ(arr_GetNumElementos(pl->lineasNeg), 3u);
    std::vector<int> cuentas;
    for (int i = 0; i < 3; i++) cuentas.push_back(((linea_neg_t *)arr_GetPuntero(pl->lineasNeg, i))->numPuntos);
    EXPECT_EQ(cuentas, (std::vector<int>{3, 0, 1}));
    linea_neg_t *c = lneg_copia((linea_neg_t *)arr_GetPuntero(pl->lineasNeg, 0));
    EXPECT_DOUBLE_EQ(c->puntos[2].y, 5.);
    // The copy has its own array of points, so freeing it leaves the floor's line whole.
    EXPECT_NE(c->puntos, ((linea_neg_t *)arr_GetPuntero(pl->lineasNeg, 0))->puntos);
    lneg_libera_linea(c);
    lneg_libera(pl);
    Lee(std::string(4, '\0'), [&](FILE *f) { lneg_lee(f, 74, pl); });
    // A stored count of zero leaves the pointer null instead of making an empty array.
    EXPECT_EQ(pl->lineasNeg, nullptr);
}

// The eight bytes of the number as they lie in memory, which is also how the lines are stored.
std::string Doble(double d) { return std::string((const char *)&d, 8); }

// The stored form of one section line, from the table, for a format.
std::string LineaSec(uint16_t formato, int8_t tipo, const char ref[4], uint8_t d87, int8_t estilo = -1,
                     uint8_t orientacion = 1)
{
    std::string b = Doble(1) + Doble(2) + Doble(3) + Doble(4);
    // The second position exists from format 28 and the last byte from format 42, so a line takes
    // 39 bytes in format 27, 55 in formats 28 to 41 and 56 from 42 on.
    if (formato > 27) b += Doble(5) + Doble(6);
    b += std::string(1, (char)tipo) + std::string(1, (char)estilo) + std::string(1, (char)orientacion) +
         std::string(ref, 4);
    if (formato > 41) b += std::string(1, (char)d87);
    return b;
}

TEST_F(Lineas, LineasDeSeccionPorFormato)
{
    planta_uni_t *pl = planta();
    struct Caso { uint16_t formato; double x3, y3; int d87; };
    // Formats on both sides of each change of layout, 27 and 28, 41 and 42, and then 74. Fields
    // that a format lacks are expected as zero.
    const Caso casos[] = {{27, 0., 0., 0}, {28, 5., 6., 0}, {41, 5., 6., 0}, {42, 5., 6., 0x87}, {74, 5., 6., 0x87}};
    for (const Caso &c : casos) {
        std::string linea = LineaSec(c.formato, -1, "AB\0\0", 0x87);
        // Section lines are preceded by a two-byte count, where negative lines have four bytes.
        Lee(std::string("\1\0", 2) + linea, [&](FILE *f) { lsec_lee(f, c.formato, pl); });
        ASSERT_NE(pl->lineasSec, nullptr);
        const linea_sec_t *l = (const linea_sec_t *)arr_GetPuntero(pl->lineasSec, 0);
        EXPECT_DOUBLE_EQ(l->ext.y, 4.);
        EXPECT_DOUBLE_EQ(l->iniCorte.x, 1.);
        EXPECT_DOUBLE_EQ(l->finCorte.y, 4.);
        EXPECT_DOUBLE_EQ(l->pos.x, c.x3) << c.formato;
        EXPECT_DOUBLE_EQ(l->pos.y, c.y3) << c.formato;
        EXPECT_EQ(l->tipo, -1);
        EXPECT_EQ(l->estilo, -1);
        EXPECT_EQ(l->orientacion, 1);
        EXPECT_STREQ(l->ref, "AB");
        // The byte 0x87 must come back as 135; read as a signed byte it would be -121.
        EXPECT_EQ(l->conViguetas, c.d87) << c.formato;
        // Writing in the format that was read gives back the same bytes, with the last byte left
        // out again up to format 41.
        EXPECT_EQ(Graba([&](FILE *f) { lsec_graba(f, c.formato, pl); }),
                  std::string("\1\0", 2) + LineaSec(c.formato, -1, "AB\0\0", (uint8_t)c.d87))
            << c.formato;
        linea_sec_t *copia = lsec_copia(l);
        EXPECT_EQ(memcmp(copia, l, sizeof *l), 0);
        mem_free(copia);
        lsec_libera(pl);
        EXPECT_EQ(pl->lineasSec, nullptr);
    }
    // A reference without terminator is cut to its three characters.
    Lee(std::string("\1\0", 2) + LineaSec(74, 0, "WXYZ", 0), [&](FILE *f) { lsec_lee(f, 74, pl); });
    EXPECT_STREQ(((const linea_sec_t *)arr_GetPuntero(pl->lineasSec, 0))->ref, "WXY");
    lsec_libera(pl);
    Lee(std::string("\0\0", 2), [&](FILE *f) { lsec_lee(f, 74, pl); });
    EXPECT_EQ(pl->lineasSec, nullptr);
    // A null array is written as a two-byte zero count, the same bytes that were just read into
    // it.
    EXPECT_EQ(Graba([&](FILE *f) { lsec_graba(f, 74, pl); }), std::string("\0\0", 2));
}

// Kinds outside their values are read as the nearest kind, with one report
// for the whole block; kinds inside them are read as they stand, silently.
TEST_F(Lineas, LineasDeSeccionConTiposFueraDeSusValores)
{
    planta_uni_t *pl = planta();
    struct Caso { int8_t tipo, estilo; uint8_t orientacion; int8_t tipoLeido, estiloLeido; uint8_t orientacionLeida; };
    // The first three values are stored and the last three expected. A kind is held to -1..1 (-7
    // gives -1, 5 gives 1) and an orientation to 0..2 (255 gives 2), but a style outside -1..2
    // becomes 0: 3, -2 and 127 all do.
    const Caso casos[] = {{-1, -1, 0, -1, -1, 0}, {1, 2, 2, 1, 2, 2},   {-7, 0, 0, -1, 0, 0},
                          {5, 1, 1, 1, 1, 1},     {0, 3, 1, 0, 0, 1},   {0, -2, 2, 0, 0, 2},
                          {1, 0, 3, 1, 0, 2},     {-128, 127, 255, -1, 0, 2}};
    for (const Caso &c : casos) {
        const bool fuera = c.tipo != c.tipoLeido || c.estilo != c.estiloLeido || c.orientacion != c.orientacionLeida;
        // Two equally damaged lines tell one report for the block from one for each line. Their
        // names differ because two placed sections with one name would bring a report of their
        // own.
        const std::string dos = LineaSec(74, c.tipo, "A\0\0\0", 0, c.estilo, c.orientacion) +
                                LineaSec(74, c.tipo, "B\0\0\0", 0, c.estilo, c.orientacion);
        auto cajas = prueba_informes(
            [&] { Lee(std::string("\2\0", 2) + dos, [&](FILE *f) { lsec_lee(f, 74, pl); }); });
        ASSERT_EQ(cajas.size(), fuera ? 1u : 0u) << (int)c.tipo << " " << (int)c.estilo << " " << (int)c.orientacion;
        for (uint32_t i = 0; i < 2; i++) {
            const linea_sec_t *l = (const linea_sec_t *)arr_GetPuntero(pl->lineasSec, i);
            EXPECT_EQ(l->tipo, c.tipoLeido);
            EXPECT_EQ(l->estilo, c.estiloLeido);
            EXPECT_EQ(l->orientacion, c.orientacionLeida);
        }
        lsec_libera(pl);
    }
}

// Placed sections stored under one name (the older program could place a
// second one so): the later ones take the next names no line has, or none
// when the names give out; one report a block.  Dimension lines and folded
// sections keep theirs.
TEST_F(Lineas, SeccionesConUnNombreYaUsadoSeRenombranAlLeer)
{
    planta_uni_t *pl = planta();
    struct Caso {
        std::vector<std::pair<int8_t, std::string>> leidas;   // kind and name
        std::vector<std::string> nombres;
        size_t avisos;
    };
    // In the first case the second A cannot take B, which a later line holds, so it becomes C: the
    // whole block counts, not just the lines before. In the third, kind 1 keeps A and both placed
    // sections move on to B and C. In the last, nothing follows ZZZ, so the name is left empty
    // although A is free.
    const Caso casos[] = {
        {{{0, "A"}, {0, "A"}, {0, "B"}}, {"A", "C", "B"}, 1},
        {{{0, "A"}, {0, "B"}, {-1, ""}}, {"A", "B", ""}, 0},
        {{{1, "A"}, {0, "A"}, {0, "A"}}, {"A", "B", "C"}, 1},
        {{{0, "ZZZ"}, {0, "ZZZ"}}, {"ZZZ", ""}, 1},
    };
    for (const Caso &c : casos) {
        std::string b = std::string(1, (char)c.leidas.size()) + std::string(1, '\0');
        // The four zeros appended make sure that LineaSec can take four bytes from a name of any
        // length here. Style and orientation are 0, within their values, so the only report can be
        // about names.
        for (auto &[tipo, ref] : c.leidas) b += LineaSec(74, tipo, (ref + std::string(4, '\0')).c_str(), 0, 0, 0);
        auto cajas = prueba_informes([&] { Lee(b, [&](FILE *f) { lsec_lee(f, 74, pl); }); });
        EXPECT_EQ(cajas.size(), c.avisos) << c.nombres[1];
        for (uint32_t i = 0; i < c.nombres.size(); i++)
            EXPECT_STREQ(((const linea_sec_t *)arr_GetPuntero(pl->lineasSec, i))->ref, c.nombres[i].c_str()) << i;
        lsec_libera(pl);
    }
}

TEST_F(Lineas, CuentasDanyadas)
{
    planta_uni_t *pl = planta();
    // Each count promises more than the bytes hold; the last wants 80 bytes of points and finds
    // 16.
    const std::string casos[] = {
        std::string("\2\0", 2) + LineaSec(74, 0, "A\0\0\0", 0),          // two section lines, one stored
        std::string("\xff\xff\xff\x7f", 4),                           // negative lines beyond the file
        std::string("\1\0\0\0\5", 5) + Doble(1) + Doble(2),           // five points, one stored
    };
    // A damaged count ends the program with code 4 and the file's name in the message. EXPECT_EXIT
    // runs the read in a child process, so the test itself goes on. The cast gives both arms of
    // the conditional the type void.
    for (size_t i = 0; i < 3; i++)
        EXPECT_EXIT(Lee(casos[i], [&](FILE *f) { i == 0 ? lsec_lee(f, 74, pl) : (void)lneg_lee(f, 74, pl); }),
                    ::testing::ExitedWithCode(4), "LINEAS.DAT");
}

TEST_F(Lineas, Bits)
{
    // Bits count from 0 at the least significant end, so bit 31 is the top one of 32 and 0xF7 is a
    // byte with just bit 3 clear.
    EXPECT_EQ(bits_bit32(31, 0x80000000u), 1);
    EXPECT_EQ(bits_bit32(0, 0xFFFFFFFEu), 0);
    EXPECT_TRUE(bits_bit8(7, 0x80));
    EXPECT_FALSE(bits_bit8(3, 0xF7));
    BYTE b = 0x10;
    // Only the bit named changes: 0x10 with bit 0 set is 0x11, and clearing bit 4 then leaves
    // 0x01.
    bits_asigna_bit8(CIERTO, 0, &b);
    EXPECT_EQ(b, 0x11);
    bits_asigna_bit8(FALSO, 4, &b);
    EXPECT_EQ(b, 0x01);
    // A position past the top bit is reported and reads as 0. Every bit of these values is set, so
    // the 0 cannot come from the value.
    auto inf = prueba_informes([] {
        EXPECT_EQ(bits_bit32(32, ~0u), 0);
        EXPECT_FALSE(bits_bit8(8, 0xFF));
    });
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_THAT(inf[0], Informe("pos < 32"));
    EXPECT_THAT(inf[1], Informe("pos < 8"));
}

}  // namespace
