// Tests of the plot fonts (proportion tables built from TIPOFONT.TXT and
// font files made to measure, damaged font files refused by name) and of
// pens and text sizes by grade.
#include "vfont.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "plumytam.h"
#include "prueba_salidas.h"
#include "velkio.h"

namespace {

// Builds small font sets on a scratch unit and checks the width tables and text measures computed
// from them, along with pens, text heights and grade words. A test first writes TIPOFONT.TXT and
// the .gft files it lists, then asks for the table, whose entries are glyph width divided by font
// size. Errors are observed by running the call inside prueba_informes and counting the reports it
// returns. Drive 0 is the test's own unit, so the files have to be in place before the table is
// read.
class FuentesPlanos : public PruebaCajas {
protected:
    // Replaces the whole list, so a single font line is in force after each call; the title
    // occupies the line before it.
    void tipofont(const std::string &linea)
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/TIPOFONT.TXT"), "Titulo\r\n" + linea + "\r\n");
    }
    void fuente(const std::string &nombre, const std::string &bytes)
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/" + nombre), bytes);
    }
    // Widths of codes 32..126: 4 everywhere, `a` for 'A'.
    static std::vector<int> anchos(int a)
    {
        // 95 entries cover codes 32 to 126, so 'A' (65) sits at index 33.
        std::vector<int> w(95, 4);
        w['A' - 32] = a;
        return w;
    }
};

TEST_F(FuentesPlanos, LaProporcionEsLaMayorEntreFuentes)
{
    tipofont("hlv,2,10,20");
    fuente("hlv10.gft", fuente_gft(10, 32, 126, 7, anchos(6)));
    fuente("hlv20.gft", fuente_gft(20, 32, 126, 30, anchos(10)));
    // 'A' is 6/10 = 0.6 in the first font and 10/20 = 0.5 in the second, so 0.6 wins; 'B' is 4/10
    // against 4/20.
    const double *t = vfont_tabla_proporciones(0);
    EXPECT_DOUBLE_EQ(t['A'], 0.6);
    EXPECT_DOUBLE_EQ(t['B'], 0.4);
    // The second font would give 30/20 = 1.5 here, so the maximum rule does not apply to codes
    // without a glyph.
    EXPECT_DOUBLE_EQ(t[10], 0.7);    // outside the range: the first font's widest / its size
    EXPECT_DOUBLE_EQ(t[200], 0.7);
    double l = 0;
    vfont_longitud_texto("", 1, 1, 0, &l);
    EXPECT_EQ(l, 0);
    // (0.6 + 0.4) x height 2 = 2.0; the limit of 99 characters stops at the end of the string.
    vfont_longitud_texto("AB", 2, 99, 0, &l);
    EXPECT_DOUBLE_EQ(l, 2.0);
    vfont_longitud_texto("\xC8", 1, 1, 0, &l);   // 200 as an unsigned code
    EXPECT_DOUBLE_EQ(l, 0.7);
    vfont_longitud_subtexto("XAB", 1, 2, 1, 1, 0, &l);
    EXPECT_DOUBLE_EQ(l, 1.0);
    double e, d;
    // The split falls before the point: "AB" gives 1.0 on the left, ".B" gives 0.4 + 0.4 = 0.8 on
    // the right.
    vfont_longitud_numero("AB.B", 1, 1, 0, &e, &d);
    EXPECT_DOUBLE_EQ(e, 1.0);
    EXPECT_DOUBLE_EQ(d, 0.8);
    vfont_longitud_digitos(3, 1, 0, &l);
    EXPECT_DOUBLE_EQ(l, 1.2);
    double alto;
    // A single letter gets a square frame, while the longer text, 3.0 wide, gets its own width
    // plus the frame height of 1.2.
    vfont_dimensiones_enmarcado("A", 1, 1, 0, &l, &alto);
    EXPECT_DOUBLE_EQ(l, alto);
    vfont_dimensiones_enmarcado("ABABAB", 1, 1, 0, &l, &alto);
    EXPECT_DOUBLE_EQ(l, 3.0 + 1.2);
    EXPECT_DOUBLE_EQ(alto, 1.2);
}

TEST_F(FuentesPlanos, FuentesDanyadasSeRechazanPorSuNombre)
{
    // Each case breaks one thing in an otherwise valid file: less than a full header, a last code
    // (offset 38) of 300, a file cut inside the width table that starts at byte 88, and a table
    // offset (72) far past the end.
    struct { const char *que; std::string bytes; } casos[] = {
        {"cabecera corta", std::string(40, '\0')},
        {"rango fuera de 256", fuente_gft(10, 32, 126, 5, std::vector<int>(95, 5)).replace(38, 2, le16(300))},
        {"tabla fuera del fichero", fuente_gft(10, 32, 126, 5, std::vector<int>(95, 5)).substr(0, 120)},
        {"tabla mas alla", fuente_gft(10, 32, 126, 5, std::vector<int>(95, 5)).replace(72, 4, le32(0x7FFFFFF0))},
    };
    for (auto &c : casos) {
        tipofont("bad,1,10");
        fuente("bad10.gft", c.bytes);
        // Left uninitialised on purpose: the zero expected for 'A' must be written by the call
        // even when no font could be used.
        double t[256];
        auto cajas = prueba_informes([&] { vfont_lee_fuentes(0, t); });
        ASSERT_EQ(cajas.size(), 1u) << c.que;
        EXPECT_NE(cajas[0].find("bad10.gft"), std::string::npos) << c.que;
        EXPECT_EQ(t['A'], 0.0) << c.que;
    }
    // A decreasing table and a form height that differs from its listed size.
    tipofont("bad,1,10");
    std::string f = fuente_gft(10, 32, 126, 5, std::vector<int>(95, 5));
    // The table holds running column positions, so entry 40 should be 40 x 5 = 200; zero puts it
    // below entry 39, which is 195.
    f.replace(88 + 2 * 40, 2, le16(0));
    fuente("bad10.gft", f);
    double t[256];
    EXPECT_EQ(prueba_informes([&] { vfont_lee_fuentes(0, t); }).size(), 1u);
    fuente("bad10.gft", fuente_gft(12, 32, 126, 5, std::vector<int>(95, 5)));
    EXPECT_EQ(prueba_informes([&] { vfont_lee_fuentes(0, t); }).size(), 1u);
    tipofont("bad,15,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
    EXPECT_EQ(prueba_informes([&] { vfont_lee_fuentes(0, t); }).size(), 1u);
}

TEST_F(FuentesPlanos, LasFuentesDeLaInstalacion)
{
#ifdef VELK_UNIDAD_CONSTRUIDA
    // Compiled only when the build names an installed unit; otherwise the test has an empty body
    // and passes.
    std::filesystem::path planos = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "PLANOS";
    ASSERT_TRUE(std::filesystem::exists(planos / "TIPOFONT.TXT"));
    std::filesystem::copy(planos, unidad.en("usr/VELK/PLANOS"), std::filesystem::copy_options::recursive);
    // Read the files afresh: an earlier test of this program may have left
    // the table of a drive without fonts behind.
    double t[256];
    vfont_lee_fuentes(0, t);
    EXPECT_GT(t['W'], t['i']);
    EXPECT_GT(t['A'], 0.4);
    EXPECT_LT(t['A'], 1.0);
    EXPECT_GT(t[' '], 0.0);
    // Each size serves the screen's bitmap texts too: the rows used below the
    // blank top rows hold the capitals, the strip fits the file.
    const int tamanos[10] = {9, 13, 16, 20, 24, 29, 37, 48, 60, 72};
    const int omitidas[10] = {1, 2, 3, 4, 5, 6, 6, 9, 12, 15};
    // Values are little-endian; the cast to uint8_t keeps bytes above 127 from being sign-extended
    // where char is signed.
    auto u16 = [](const std::string &b, size_t o) { return int(uint8_t(b[o]) | (uint8_t(b[o + 1]) << 8)); };
    auto u32 = [&](const std::string &b, size_t o) { return uint32_t(u16(b, o)) | (uint32_t(u16(b, o + 2)) << 16); };
    for (int k = 0; k < 10; k++) {
        std::string f = UnidadPrueba::lee(planos / ("hlv" + std::to_string(tamanos[k]) + ".gft"));
        ASSERT_GE(f.size(), 88u) << tamanos[k];
        EXPECT_EQ(u16(f, 82), tamanos[k]);
        EXPECT_EQ(u16(f, 36), 32);
        EXPECT_EQ(u16(f, 38), 255);
        EXPECT_GT(u16(f, 42), omitidas[k]);
        // The bitmap is the last thing in the file: its offset plus bytes per row times rows must
        // give the exact size.
        EXPECT_EQ(f.size(), size_t(u32(f, 76)) + size_t(u16(f, 80)) * size_t(u16(f, 82)));
        uint32_t tabla = u32(f, 72);
        int ancho_max = u16(f, 50), columnas = 0;
        // Codes 32 to 255 are 224 glyphs, and each width is the next column start minus its own,
        // so the table is read up to entry 224.
        for (int c = 0; c < 224; c++) {
            int w = u16(f, tabla + 2 * size_t(c) + 2) - u16(f, tabla + 2 * size_t(c));
            EXPECT_GE(w, 0);
            EXPECT_LE(w, ancho_max);
            columnas += w;
        }
        // All glyphs lie side by side in one strip, so their widths together cannot exceed the 8
        // pixels held by each byte of a row.
        EXPECT_LE(columnas, 8 * u16(f, 80));
        // The top of the capital H is the first row used.
        int h = 'H' - 32, x0 = u16(f, tabla + 2 * size_t(h)), x1 = u16(f, tabla + 2 * size_t(h) + 2);
        int primera = -1;
        // Scans the columns of H from the top row down, leftmost pixel in the high bit, and stops
        // at the first ink. A blank H leaves -1, which fails the comparison.
        for (int r = 0; r < tamanos[k] && primera < 0; r++)
            for (int x = x0; x < x1; x++)
                if (uint8_t(f[u32(f, 76) + size_t(r) * size_t(u16(f, 80)) + size_t(x / 8)]) & (0x80 >> (x % 8))) {
                    primera = r;
                    break;
                }
        EXPECT_EQ(primera, omitidas[k]) << tamanos[k];
    }
#endif
}

/* ---------------------------------------------------------------- pens and text sizes */

TEST_F(FuentesPlanos, PlumasYTamanyosPorGrado)
{
    // Divisor 1 gives 0.225 and 100 a hundredth of it, but 50 and 200 give 0.003 and 0.0015, not
    // the 0.0045 and 0.001125 of a plain division. Grade 0 shares pen 1 with grade 1.
    struct { int32_t div; int16_t grado; double alto; BYTE pluma; } casos[] = {
        {50, 2, 0.003, 2}, {100, 2, 0.00225, 2}, {1, 2, 0.225, 2}, {200, 2, 0.0015, 2},
        {75, 0, 0.001275, 1}, {2, 4, 0.005, 4}, {51, 3, 0.0034, 3},
    };
    for (auto &c : casos) {
        double alto = 0;
        EXPECT_EQ(plumytam_altura_texto(c.div, c.grado, &alto), c.pluma) << c.div << " " << c.grado;
        EXPECT_DOUBLE_EQ(alto, c.alto) << c.div << " " << c.grado;
    }
    EXPECT_EQ(plumytam_pluma_grosor(0, 0), 1);
    EXPECT_EQ(plumytam_pluma_grosor(0, 1), 1);
    EXPECT_EQ(plumytam_pluma_grosor(0, 4), 4);
    // Grades run from 0 to 4; 5 is the first one reported.
    EXPECT_EQ(prueba_informes([&] { plumytam_pluma_grosor(0, 5); }).size(), 1u);
}

TEST_F(FuentesPlanos, GradosEnFicherosDeTexto)
{
    const char *ruta = "/usr/VELK/GRADOS.TXT";
    FILE *f = lc_fopen(ruta, "wb", "prueba", __LINE__);
    for (int16_t g = 0; g < 5; g++) plumytam_graba_grosor(g, f);
    // With CIERTO the size is written and with FALSO it is read, through the same pointer. The
    // reads below must follow the order of writing: five pens, then five sizes.
    for (int16_t g = 0; g < 5; g++) plumytam_tamanyo_fichero(&g, f, CIERTO);
    lc_fclose(f);
    f = lc_fopen(ruta, "rb", "prueba", __LINE__);
    for (int16_t g = 0; g < 5; g++) EXPECT_EQ(plumytam_lee_grosor(f), g);
    for (int16_t g = 0; g < 5; g++) {
        // Starts outside the grades, so a read that stores nothing is noticed.
        int16_t leido = -1;
        plumytam_tamanyo_fichero(&leido, f, FALSO);
        EXPECT_EQ(leido, g);
    }
    lc_fclose(f);
    UnidadPrueba::escribe(unidad.en("usr/VELK/GRADOS.TXT"), "MUY_GRUESA\r\nnada\r\n");
    f = lc_fopen(ruta, "rb", "prueba", __LINE__);
    EXPECT_EQ(plumytam_lee_grosor(f), 4);
    // Starts at 0 so that the 2 expected for an unknown word has to come from the call.
    int16_t g = 0;
    EXPECT_EQ(prueba_informes([&] { g = plumytam_lee_grosor(f); }).size(), 1u);
    EXPECT_EQ(g, 2);
    lc_fclose(f);
}

}  // namespace
