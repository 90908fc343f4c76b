// Tests of the negative bars of joist and hollow-core floors: lengths,
// overlaps, node ranges and the stored form.
#include "bararmfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "prueba_planta.h"

namespace {

// Only the extent and the two hook lengths vary between cases; the bar runs from xo to xe in
// metres, while hooks and measured lengths are in centimetres.
barra_arm_t *barra(double xo, double xe, uint16_t pi = 0, uint16_t pd = 0)
{
    return bararmfo_crea(3, 2, 40, 50, pi, pd, 1, 0, 0, 2, xo, xe, 4, 0, FALSO, FALSO, FALSO);
}

TEST(Bararmfo, LongitudesConPatillasYRedondeo)
{
    // The straight length leaves hooks out, the total adds both, and rounding goes up to a
    // multiple of 5: 2.10 m with a hook of 12 gives 210, then 222, then 225, where the nearest
    // multiple would be 220.
    struct {
        double xe;
        uint16_t pi, pd;
        uint16_t recta, total, redondeada;
    } casos[] = {
        {2.10, 0, 0, 210, 210, 210}, {2.10, 15, 0, 210, 225, 225}, {2.10, 12, 0, 210, 222, 225},
        {2.10, 12, 13, 210, 235, 235},   // both ends hooked: never rounded
        {0.004, 0, 0, 0, 0, 0},          {655.35, 0, 0, 65535, 65535, 65535},
    };
    for (auto &c : casos) {
        barra_arm_t *b = barra(0.0, c.xe, c.pi, c.pd);
        EXPECT_EQ(bararmfo_longitud_cm(b), c.recta) << c.xe;
        EXPECT_EQ(bararmfo_longitud_total_cm(b, FALSO), c.total) << c.xe << " " << c.pi;
        EXPECT_EQ(bararmfo_longitud_total_cm(b, CIERTO), c.redondeada) << c.xe << " " << c.pi;
        bararmfo_libera(b);
    }
    // Outside 0..65535: reported and saturated.
    barra_arm_t *larga = barra(0.0, 700.0), *vuelta = barra(2.0, 1.0);
    // 700 m is 70000 cm, over what 16 bits hold, so the top value comes back; the bar from 2 to 1
    // measures -100 cm and gives 0 instead of wrapping.
    EXPECT_EQ(bararmfo_longitud_cm(larga), 65535);
    EXPECT_EQ(bararmfo_longitud_cm(vuelta), 0);
    bararmfo_libera(larga);
    bararmfo_libera(vuelta);
}

TEST(Bararmfo, SolapesNudosYTipos)
{
    // Class 1 is bars that meet end to end, 2 one inside the other whichever is passed first, 3 a
    // partial overlap and 0 a gap between them.
    struct {
        double a0, a1, b0, b1;
        int clase;
    } casos[] = {{0, 2, 2, 4, 1}, {0, 4, 1, 1.5, 2}, {0, 2, 0.5, 2.5, 3}, {0, 1, 1.5, 2, 0}, {1, 1.5, 0, 4, 2}};
    for (auto &c : casos) {
        barra_arm_t *a = barra(c.a0, c.a1), *b = barra(c.b0, c.b1);
        EXPECT_EQ(bararmfo_compara_solape(a, b), c.clase) << c.a0 << c.a1 << c.b0 << c.b1;
        bararmfo_libera(a);
        bararmfo_libera(b);
    }
    // The 9s show that both outputs get written. The range starts one below the first node and
    // ends at the last, held within 0..3: nodes 2 to 3 give 1 to 3, nodes 0 to 4 give 0 to 3.
    uint16_t d = 9, h = 9;
    bararmfo_grupos_de_nudos(&d, &h, 0, 4, 4);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(h, 3);
    bararmfo_grupos_de_nudos(&d, &h, 2, 3, 4);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(h, 3);
    barra_arm_t *b = barra(0, 1);
    bararmfo_asigna_num_barras(200, b);
    EXPECT_EQ(bararmfo_num_barras_tipo(b, BARRA_ALV_PANYO), 1);   // a spacing, one bar
    EXPECT_EQ(bararmfo_num_barras_tipo(b, VIGUETA_PANYO), 200);
    bararmfo_libera(b);
}

std::string graba(barra_arm_t *b)
{
    FILE *f = tmpfile();
    bararmfo_graba(f, b);
    // Writing began at offset 0, so the position is the stored size; the rewind is also what
    // allows reading after writing on the same stream.
    const long n = ftell(f);
    std::string s((size_t)n, '\0');
    rewind(f);
    EXPECT_EQ(fread(s.data(), 1, (size_t)n, f), (size_t)n);
    fclose(f);
    return s;
}

TEST(Bararmfo, FormaGuardada)
{
    barra_arm_t *b = bararmfo_crea(3, 2, 40, 50, 15, 0, 1, 2, 1, 3, 0.5, 4.25, 7, 12, CIERTO, FALSO, CIERTO);
    std::string e;
    auto u16 = [&](uint16_t v) { e.append((const char *)&v, 2); };
    auto f64 = [&](double v) { e.append((const char *)&v, 8); };
    // The version comes first, then the fields in the order of the creation arguments, with no
    // padding between them: 43 bytes.
    u16(1), u16(3), u16(2), u16(40), u16(50), u16(15), u16(0);
    e += '\x01', e += '\x02';
    u16(1), u16(3), f64(0.5), f64(4.25), u16(7), u16(12);
    e += '\x01', e += '\x00', e += '\x01';
    const std::string s = graba(b);
    EXPECT_EQ(s, e);
    FILE *f = tmpfile();
    fwrite(s.data(), 1, s.size(), f);
    rewind(f);
    barra_arm_t *r = (barra_arm_t *)bararmfo_lee(f);
    fclose(f);
    EXPECT_EQ(graba(r), s);
    // This compares padding bytes too, so it holds only while creating and reading both start from
    // memory filled alike.
    EXPECT_EQ(memcmp(r, b, sizeof *b), 0);
    bararmfo_libera(r);
    bararmfo_libera(b);
}

TEST(BararmfoMuerte, VersionNuevaTermina)
{
    barra_arm_t *b = barra(0, 1);
    std::string s = graba(b);
    bararmfo_libera(b);
    // The low byte of the leading version, which turns 1 into 2.
    s[0] = 2;
    FILE *f = tmpfile();
    fwrite(s.data(), 1, s.size(), f);
    rewind(f);
    // The exit happens in a child process, so the parent still has the file to close.
    EXPECT_EXIT(bararmfo_lee(f), ::testing::ExitedWithCode(4), "");
    fclose(f);
}

}  // namespace
