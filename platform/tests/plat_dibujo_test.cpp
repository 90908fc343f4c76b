// Device contexts on memory images: lines, shapes, fills, clipping, raster
// operations and block transfers, checked pixel by pixel.
#include "plat_dibujo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The background of the test images. tinta() counts everything else as drawn, so white drawn on
// white is invisible to it.
const plat_color_t BLANCO = PLAT_RGB(255, 255, 255);
const plat_color_t NEGRO = PLAT_RGB(0, 0, 0);
const plat_color_t GRIS = PLAT_RGB(128, 128, 128);
const plat_color_t ROJO = PLAT_RGB(255, 0, 0);
const plat_color_t AZUL = PLAT_RGB(0, 0, 255);

// A set keeps neither the drawing order nor repeats, so comparing two of them says where ink is,
// not how often a pixel was painted. Tests that care about repeats draw with exclusive or.
typedef std::set<std::pair<int, int>> pixeles_t;

// A white image with a context on it.
class PlatLienzo : public ::testing::Test {
protected:
    void SetUp() override { crea(40, 30, 32); }
    void TearDown() override
    {
        // The context goes before the image it draws on.
        plat_dc_libera(dc);
        plat_imagen_libera(img);
    }
    // Can be called again within a test to change size or depth. The new context starts with
    // default pen, brush, raster operation, origin and clip, so whatever a test had set before is
    // gone.
    void crea(int ancho, int alto, int bits)
    {
        if (dc) plat_dc_libera(dc);
        if (img) plat_imagen_libera(img);
        img = plat_imagen_crea(ancho, alto, bits);
        ASSERT_NE(img, nullptr);
        plat_imagen_rellena(img, BLANCO);
        dc = plat_dc_crea(img);
    }
    // Reads the image directly, so x and y are image coordinates whatever origin or clip the
    // context has.
    plat_color_t px(int x, int y) const { return plat_imagen_color(img, x, y); }
    // Pixels that are not white.
    pixeles_t tinta() const
    {
        pixeles_t r;
        for (int y = 0; y < img->alto; y++)
            for (int x = 0; x < img->ancho; x++)
                if (px(x, y) != BLANCO) r.insert({x, y});
        return r;
    }
    std::vector<uint32_t> copia() const
    {
        // Takes the stored values, one for each pixel and row after row without gaps, so pixel (x,
        // y) is at y * ancho + x.
        return std::vector<uint32_t>(img->pixeles, img->pixeles + img->ancho * img->alto);
    }
    // The picture as text, for failure messages.
    std::string dibujo() const
    {
        std::string s = "\n";
        for (int y = 0; y < img->alto; y++) {
            for (int x = 0; x < img->ancho; x++) {
                plat_color_t c = px(x, y);
                s += c == BLANCO ? '.' : c == NEGRO ? '#' : 'o';
            }
            s += '\n';
        }
        return s;
    }
    void pluma(int estilo, int ancho, plat_color_t c)
    {
        plat_pluma_t p = plat_pluma(estilo, ancho, c);
        plat_dc_pon_pluma(dc, &p);
    }
    void brocha(plat_color_t c)
    {
        plat_brocha_t b = plat_brocha_solida(c);
        plat_dc_pon_brocha(dc, &b);
    }
    void sin_brocha()
    {
        plat_brocha_t b = plat_brocha_hueca();
        plat_dc_pon_brocha(dc, &b);
    }
    void linea(int x0, int y0, int x1, int y1)
    {
        // The move also restarts the pattern of a styled pen, so each call is independent of the
        // line before it.
        plat_dc_mueve_a(dc, x0, y0, nullptr);
        plat_dc_linea_a(dc, x1, y1);
    }
    // Some content that is not uniform, so that a lost inversion shows.
    void rayado()
    {
        // On the 40 x 30 image the first two components stay within a byte, at most 39 * 6 = 234
        // and 29 * 8 = 232. The product reaches 39 * 29 = 1131 and needs the mask.
        for (int y = 0; y < img->alto; y++)
            for (int x = 0; x < img->ancho; x++)
                plat_imagen_pon_color(img, x, y, PLAT_RGB(x * 6, y * 8, (x * y) & 0xFF));
    }

    plat_imagen_t *img = nullptr;
    plat_dc_t *dc = nullptr;
};

pixeles_t puntos(std::initializer_list<std::pair<int, int>> l)
{
    return pixeles_t(l.begin(), l.end());
}

// ---- lines ----

TEST_F(PlatLienzo, LinesAreExactAndLeaveOutTheirLastPixel)
{
    // Ties go towards the starting row, so a line and its reverse may cover different pixels. In
    // "shallow", column 1 is on row 0; in "shallow backwards", which starts on row 2, it is on row
    // 1. In "slope 1/3" the offsets i * 2 / 6 for i = 1..5 are 0.33, 0.67, 1, 1.33 and 1.67, hence
    // rows 0, 1, 1, 1, 2.
    struct {
        const char *caso;
        int x0, y0, x1, y1;
        pixeles_t esperados;
    } casos[] = {
        {"horizontal", 2, 3, 6, 3, puntos({{2, 3}, {3, 3}, {4, 3}, {5, 3}})},
        {"leftwards", 6, 3, 2, 3, puntos({{6, 3}, {5, 3}, {4, 3}, {3, 3}})},
        {"vertical", 4, 1, 4, 4, puntos({{4, 1}, {4, 2}, {4, 3}})},
        {"upwards", 4, 4, 4, 1, puntos({{4, 4}, {4, 3}, {4, 2}})},
        {"diagonal", 1, 1, 5, 5, puntos({{1, 1}, {2, 2}, {3, 3}, {4, 4}})},
        {"anti-diagonal", 5, 1, 1, 5, puntos({{5, 1}, {4, 2}, {3, 3}, {2, 4}})},
        // i * 2 / 4 ties at i = 1 and goes to the starting row
        {"shallow", 0, 0, 4, 2, puntos({{0, 0}, {1, 0}, {2, 1}, {3, 1}})},
        {"steep", 0, 0, 2, 4, puntos({{0, 0}, {0, 1}, {1, 2}, {1, 3}})},
        {"shallow backwards", 4, 2, 0, 0, puntos({{4, 2}, {3, 2}, {2, 1}, {1, 1}})},
        {"slope 1/3", 0, 0, 6, 2, puntos({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}})},
        {"one step", 7, 7, 8, 7, puntos({{7, 7}})},
        {"no length", 7, 7, 7, 7, pixeles_t()},
    };
    for (const auto &c : casos) {
        plat_imagen_rellena(img, BLANCO);
        linea(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(tinta(), c.esperados) << c.caso << dibujo();
        // The position moves to the end point even though that pixel is not painted; the next
        // line-to then paints it as its first.
        EXPECT_EQ(plat_dc_posicion(dc).x, c.x1) << c.caso;
        EXPECT_EQ(plat_dc_posicion(dc).y, c.y1) << c.caso;
    }
}

TEST_F(PlatLienzo, PolylineJoinsWithoutGapsOrRepeats)
{
    // Each corner is drawn once, as the first pixel of the next segment.
    plat_punto_t p[] = {{2, 2}, {6, 2}, {6, 5}, {2, 5}};
    // With a white pen on black, exclusive or gives white after one touch and black again after
    // two. A corner drawn by both of its segments would therefore be missing from the count.
    plat_dc_pon_rop2(dc, PLAT_R2_XORPEN);
    pluma(PLAT_PS_SOLID, 1, BLANCO);
    plat_imagen_rellena(img, NEGRO);
    plat_dc_polilinea(dc, p, 4);
    int blancos = 0;
    for (int y = 0; y < img->alto; y++)
        for (int x = 0; x < img->ancho; x++) blancos += px(x, y) == BLANCO;
    EXPECT_EQ(blancos, 4 + 3 + 4);   // (6,5) drawn once, (2,5) the last pixel, left out
    EXPECT_EQ(px(6, 2), BLANCO);
    EXPECT_EQ(px(6, 5), BLANCO);
    EXPECT_EQ(px(2, 5), NEGRO);
}

TEST_F(PlatLienzo, StyledPenPaintsItsGapsOnlyWhenOpaque)
{
    // The dot pattern is three pixels on and three off. The background mode is not set before the
    // first line, so this also checks that a new context is opaque.
    pluma(PLAT_PS_DOT, 1, NEGRO);
    plat_dc_pon_color_fondo(dc, ROJO);
    linea(0, 0, 12, 0);
    std::string fila;
    for (int x = 0; x < 13; x++) fila += px(x, 0) == NEGRO ? '#' : px(x, 0) == ROJO ? 'r' : '.';
    EXPECT_EQ(fila, "###rrr###rrr.");
    // The pattern runs on through the next line-to, and starts again after a move.
    plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    plat_dc_mueve_a(dc, 0, 2, nullptr);
    // This line ends after one pixel of the gap. The next one starts at x = 4 with the two gap
    // pixels still due and inks 6..8; a restarted pattern would give "###.###..." instead.
    plat_dc_linea_a(dc, 4, 2);
    plat_dc_linea_a(dc, 9, 2);
    fila.clear();
    for (int x = 0; x < 10; x++) fila += px(x, 2) == NEGRO ? '#' : '.';
    EXPECT_EQ(fila, "###...###.");
}

TEST_F(PlatLienzo, WidePenCoversARoundedBand)
{
    pluma(PLAT_PS_SOLID, 5, NEGRO);
    // Width 5 covers two rows on each side of the axis, 13..17. Unlike a thin line, a wide one
    // also covers its end point.
    linea(10, 15, 30, 15);
    for (int y = 13; y <= 17; y++) EXPECT_EQ(px(20, y), NEGRO) << y << dibujo();
    EXPECT_EQ(px(20, 12), BLANCO);
    EXPECT_EQ(px(20, 18), BLANCO);
    // Round ends reach half the width beyond each end, on the axis only.
    EXPECT_EQ(px(8, 15), NEGRO);
    EXPECT_EQ(px(32, 15), NEGRO);
    EXPECT_EQ(px(7, 15), BLANCO);
    EXPECT_EQ(px(8, 13), BLANCO);
    pixeles_t t = tinta();
    // The middle of the line is (20, 15), so the half turn about it takes (x, y) to (40 - x, 30 -
    // y); for example (8, 15) goes to (32, 15).
    for (auto [x, y] : t) EXPECT_TRUE(t.count({40 - x, 30 - y})) << "not symmetric at " << x << "," << y;
}

TEST_F(PlatLienzo, HugeAndNegativeCoordinatesAreSafeAndExact)
{
    // The diagonal through the whole 32-bit plane crosses the image on (k, k).
    linea(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    pixeles_t diagonal;
    for (int k = 0; k < 30; k++) diagonal.insert({k, k});
    EXPECT_EQ(tinta(), diagonal) << dibujo();
    // A line one row high over 2^32 columns steps down exactly at x = 0.
    plat_imagen_rellena(img, BLANCO);
    // The line spans 2^32 - 1 columns, more than an int can hold. At x = 0 it has advanced 2^31 of
    // them, just over half, and rounds to row 1; at x = -1 it is just under half and is still on
    // row 0. The visible columns thus depend on exact arithmetic wider than 32 bits.
    linea(INT_MIN, 0, INT_MAX, 1);
    pixeles_t fila1;
    for (int x = 0; x < 40; x++) fila1.insert({x, 1});
    EXPECT_EQ(tinta(), fila1) << dibujo();

    // Nothing of these may write outside the image or overflow.
    plat_imagen_rellena(img, BLANCO);
    brocha(GRIS);
    plat_punto_t enorme[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN + 7}, {INT_MAX, INT_MAX}, {INT_MIN + 3, INT_MAX}};
    plat_dc_poligono(dc, enorme, 4);
    EXPECT_EQ(px(20, 15), GRIS);
    // From here on only the two copies at the end have a result to check; for the other calls the
    // test is that they return.
    plat_dc_elipse(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    plat_dc_rectangulo(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    plat_dc_arco(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, INT_MAX, INT_MIN);
    plat_dc_sector(dc, -5, -5, INT_MAX, INT_MAX, INT_MIN, 0, 0, INT_MIN);
    pluma(PLAT_PS_SOLID, 9, NEGRO);
    linea(INT_MIN, 3, INT_MAX, 3);
    plat_rect_t r = plat_rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    plat_dc_invierte_rect(dc, &r);
    plat_dc_rect_foco(dc, &r);
    // An origin at the limits makes the sum of origin and coordinate leave the 32-bit range, as
    // INT_MAX + INT_MAX does in x for the line below.
    plat_dc_pon_origen(dc, INT_MAX, INT_MIN);
    linea(INT_MIN, INT_MAX, INT_MAX, INT_MIN);
    plat_brocha_t bb = plat_brocha_solida(ROJO);
    plat_dc_rellena_rect(dc, &r, &bb);
    EXPECT_TRUE(plat_dc_copia(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, dc, INT_MAX, INT_MAX, PLAT_ROP_SRCCOPY));
    // Negative sizes mean mirroring, and INT_MIN has no positive counterpart in an int, so its
    // magnitude needs a wider type.
    EXPECT_TRUE(plat_dc_copia_escalada(dc, 0, 0, INT_MIN, INT_MAX, dc, INT_MIN, 0, INT_MAX, INT_MIN,
                                       PLAT_ROP_SRCINVERT));
}

// ---- raster operations ----

TEST_F(PlatLienzo, PenRasterOperationsFollowTheirTruthTables)
{
    // A 1-bit image: column x holds destination bit x; row 0 is drawn with
    // pen bit 0 (black), row 1 with pen bit 1 (white).
    crea(2, 2, 1);
    // The codes are consecutive, and code minus one is the truth table: bit p * 2 + d is the
    // result for pen bit p and destination bit d. Exclusive or is binary 0110, set for (0, 1) and
    // (1, 0), which makes it code 7.
    for (int rop = PLAT_R2_BLACK; rop <= PLAT_R2_WHITE; rop++) {
        for (int y = 0; y < 2; y++)
            for (int x = 0; x < 2; x++) plat_imagen_pon_color(img, x, y, x ? BLANCO : NEGRO);
        plat_dc_pon_rop2(dc, rop);
        pluma(PLAT_PS_SOLID, 1, NEGRO);
        // Ending at x = 2 covers both columns, since the last pixel is left out.
        linea(0, 0, 2, 0);
        pluma(PLAT_PS_SOLID, 1, BLANCO);
        linea(0, 1, 2, 1);
        for (int p = 0; p < 2; p++)
            for (int d = 0; d < 2; d++)
                EXPECT_EQ(plat_imagen_valor(img, d, p), static_cast<uint32_t>(((rop - 1) >> (p * 2 + d)) & 1))
                    << "rop2 " << rop << " pen " << p << " destination " << d;
    }
}

TEST_F(PlatLienzo, ExclusiveOrDrawingTwiceRestoresThePicture)
{
    // Exclusive or with the same colours cancels in pairs. A shape that painted over the picture
    // instead of combining with it, or that hit other pixels the second time, would leave a trace.
    rayado();
    std::vector<uint32_t> antes = copia();
    plat_dc_pon_rop2(dc, PLAT_R2_XORPEN);
    pluma(PLAT_PS_SOLID, 1, PLAT_RGB(0x12, 0x34, 0x56));
    brocha(PLAT_RGB(0xA0, 0x0F, 0x33));
    plat_rect_t clip = plat_rect(3, 3, 35, 25);
    plat_region_t *reg = plat_region_crea_rect(&clip);
    plat_rect_t otro = plat_rect(20, 0, 40, 10);   // overlaps the first
    plat_region_une_rect(reg, &otro);
    plat_dc_pon_clip(dc, reg);
    // The region is released while the clip stays in use for all the drawing below, so the context
    // cannot depend on the caller's region after setting it.
    plat_region_libera(reg);
    plat_punto_t estrella[] = {{20, 2}, {26, 27}, {5, 10}, {35, 10}, {14, 27}};
    for (int vez = 0; vez < 2; vez++) {
        linea(0, 0, 39, 29);
        linea(39, 0, 3, 27);
        plat_dc_poligono(dc, estrella, 5);
        plat_dc_elipse(dc, 4, 4, 33, 22);
        plat_dc_rectangulo(dc, 8, 6, 30, 20);
        plat_dc_sector(dc, 2, 2, 30, 28, 30, 15, 15, 2);
        plat_dc_cuerda(dc, 5, 5, 38, 28, 0, 28, 38, 0);
        plat_dc_arco(dc, 0, 0, 40, 30, 40, 15, 0, 20);
        plat_rect_t r = plat_rect(1, 1, 39, 29);
        plat_dc_rect_foco(dc, &r);
        plat_dc_invierte_rect(dc, &r);
        // Makes sure that the first round changed something; otherwise the final comparison would
        // also hold if nothing were drawn.
        if (vez == 0) {
            EXPECT_NE(copia(), antes);
        }
    }
    EXPECT_EQ(copia(), antes) << "a pixel was touched an odd number of times";
}

TEST_F(PlatLienzo, BlockOperationsFollowTheirTruthTablesForAll256Codes)
{
    // Source and destination 2 x 2 at 1 bit: pixel (x, y) has S = y, D = x.
    plat_imagen_t *simg = plat_imagen_crea(2, 2, 1);
    plat_dc_t *sdc = plat_dc_crea(simg);
    crea(2, 2, 1);
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 2; x++) plat_imagen_pon_color(simg, x, y, y ? BLANCO : NEGRO);
    // The code itself is the truth table: bit p * 4 + s * 2 + d is the result for brush p, source
    // s and destination d. Code 0xCC has bits 2, 3, 6 and 7, exactly those with s = 1, so it
    // copies the source whatever the brush and the destination are.
    for (int rop = 0; rop < 256; rop++)
        for (int p = 0; p < 2; p++) {
            // Each operation overwrites the destination, so its pattern is laid again before every
            // one.
            for (int y = 0; y < 2; y++)
                for (int x = 0; x < 2; x++) plat_imagen_pon_color(img, x, y, x ? BLANCO : NEGRO);
            brocha(p ? BLANCO : NEGRO);
            ASSERT_TRUE(plat_dc_copia(dc, 0, 0, 2, 2, sdc, 0, 0, rop));
            for (int s = 0; s < 2; s++)
                for (int d = 0; d < 2; d++)
                    ASSERT_EQ(plat_imagen_valor(img, d, s), static_cast<uint32_t>((rop >> (p * 4 + s * 2 + d)) & 1))
                        << "rop " << rop << " P " << p << " S " << s << " D " << d;
        }
    plat_dc_libera(sdc);
    plat_imagen_libera(simg);
}

TEST_F(PlatLienzo, BlockOperationsRefuseWhatTheyCannotRead)
{
    // An operation is refused when it needs something that is not there: a source here and in the
    // next call, and a brush in PATCOPY with a hollow one. DSTINVERT needs neither and works.
    EXPECT_FALSE(plat_dc_copia(dc, 0, 0, 5, 5, nullptr, 0, 0, PLAT_ROP_SRCCOPY));
    EXPECT_FALSE(plat_dc_patron(dc, 0, 0, 5, 5, PLAT_ROP_SRCINVERT));
    sin_brocha();
    EXPECT_FALSE(plat_dc_patron(dc, 0, 0, 5, 5, PLAT_ROP_PATCOPY));
    EXPECT_TRUE(plat_dc_patron(dc, 0, 0, 5, 5, PLAT_ROP_DSTINVERT));
    // Black is white inverted once, so the refused calls had left this pixel alone.
    EXPECT_EQ(px(4, 4), NEGRO);
    EXPECT_EQ(px(5, 5), BLANCO);
}

// ---- rectangles and fills ----

TEST_F(PlatLienzo, RectanglesLeaveOutTheRightColumnAndBottomRow)
{
    brocha(GRIS);
    // The corners are put in order first, giving columns 2..7 and rows 2..5. The outline lies on
    // the outermost of those pixels and the brush fills the rest.
    plat_dc_rectangulo(dc, 8, 6, 2, 2);   // corners in any order
    for (int x = 2; x <= 7; x++) {
        EXPECT_EQ(px(x, 2), NEGRO) << x;
        EXPECT_EQ(px(x, 5), NEGRO) << x;
        EXPECT_EQ(px(x, 6), BLANCO) << x;
    }
    for (int y = 2; y <= 5; y++) {
        EXPECT_EQ(px(2, y), NEGRO) << y;
        EXPECT_EQ(px(7, y), NEGRO) << y;
        EXPECT_EQ(px(8, y), BLANCO) << y;
    }
    EXPECT_EQ(px(3, 3), GRIS);
    EXPECT_EQ(px(6, 4), GRIS);
    // The total of 24 shows that there is no ink anywhere beyond the pixels checked one by one.
    EXPECT_EQ(tinta().size(), 6u * 4u) << dibujo();

    plat_imagen_rellena(img, BLANCO);
    plat_rect_t r = plat_rect(2, 2, 8, 6);
    plat_brocha_t b = plat_brocha_solida(ROJO);
    plat_dc_pon_rop2(dc, PLAT_R2_XORPEN);   // a fill of a given brush ignores it
    plat_dc_rellena_rect(dc, &r, &b);
    EXPECT_EQ(tinta().size(), 24u);
    // Red combined with white by exclusive or would have given cyan.
    EXPECT_EQ(px(7, 5), ROJO);
    plat_brocha_t negra = plat_brocha_solida(NEGRO);
    // The frame is one pixel thick and lies inside the rectangle: column 7 and column 2 turn
    // black, while (3, 3) keeps the red of the fill.
    plat_dc_marco_rect(dc, &r, &negra);
    EXPECT_EQ(px(7, 5), NEGRO);
    EXPECT_EQ(px(2, 3), NEGRO);
    EXPECT_EQ(px(3, 3), ROJO);
    EXPECT_EQ(px(8, 5), BLANCO);
}

TEST_F(PlatLienzo, WidePenRectangleIsCentredOnTheOutline)
{
    pluma(PLAT_PS_SOLID, 3, NEGRO);
    brocha(GRIS);
    // The outline runs along columns 10 and 19 and rows 10 and 17, and a pen of width 3 adds one
    // pixel on each side. Black covers columns 9..11 and 18..20 and rows 9..11 and 16..18, which
    // leaves columns 12..17 and rows 12..15 for the brush.
    plat_dc_rectangulo(dc, 10, 10, 20, 18);
    EXPECT_EQ(px(9, 9), NEGRO);     // one outside
    EXPECT_EQ(px(11, 11), NEGRO);   // one inside
    EXPECT_EQ(px(12, 12), GRIS);
    EXPECT_EQ(px(20, 18), NEGRO);   // right and bottom outlines at 19 and 17, plus one
    EXPECT_EQ(px(21, 14), BLANCO);
    EXPECT_EQ(px(17, 15), GRIS);
    EXPECT_EQ(px(18, 15), NEGRO);
}

TEST_F(PlatLienzo, FocusMarkInvertsEveryOtherFramePixelAndGoesAwayTwice)
{
    plat_rect_t r = plat_rect(3, 3, 9, 7);
    plat_dc_rect_foco(dc, &r);
    pixeles_t esperados;
    for (int y = 3; y < 7; y++)
        for (int x = 3; x < 9; x++) {
            // The frame is the outermost ring of columns 3..8 and rows 3..6. Pixels with an even
            // sum of coordinates are inverted: (3, 3) is, (4, 3) is not.
            bool borde = x == 3 || x == 8 || y == 3 || y == 6;
            if (borde && (x + y) % 2 == 0) esperados.insert({x, y});
        }
    EXPECT_EQ(tinta(), esperados) << dibujo();
    // Inverting the same pixels again restores them, so the mark can be removed without saving
    // what was under it.
    plat_dc_rect_foco(dc, &r);
    EXPECT_TRUE(tinta().empty());
}

TEST_F(PlatLienzo, PatternBrushIsFixedToTheImage)
{
    uint8_t trama[8] = {0x80, 0, 0, 0, 0, 0, 0, 0};   // one pixel in each 8 x 8 tile
    plat_brocha_t b = plat_brocha_trama(trama, NEGRO);
    // In transparent mode the clear bits of the pattern leave the image as it is, so only the set
    // pixel of each tile shows.
    plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    plat_rect_t r = plat_rect(3, 3, 20, 20);
    plat_dc_rellena_rect(dc, &r, &b);
    EXPECT_EQ(tinta(), puntos({{8, 8}, {16, 8}, {8, 16}, {16, 16}})) << dibujo();

    // The brush origin moves the tiles; the context's origin does not.
    plat_imagen_rellena(img, BLANCO);
    plat_dc_pon_origen_brocha(dc, 1, 2);
    plat_dc_pon_origen(dc, 5, 0);
    // The pattern pixel now falls on columns 8k + 1 and rows 8k + 2. Within the moved rectangle
    // these are columns 9 and 17 and rows 10 and 18; column 1 and row 2 lie before it, and column
    // 25 is the first one past its right edge.
    plat_dc_rellena_rect(dc, &r, &b);   // device 8..24 x 3..19
    EXPECT_EQ(tinta(), puntos({{9, 10}, {17, 10}, {9, 18}, {17, 18}})) << dibujo();

    // Clear bits take the background colour in opaque mode.
    plat_imagen_rellena(img, BLANCO);
    // Origins stay set in the context until changed, so both go back to zero before the opaque
    // case.
    plat_dc_pon_origen(dc, 0, 0);
    plat_dc_pon_origen_brocha(dc, 0, 0);
    plat_dc_pon_modo_fondo(dc, PLAT_OPAQUE);
    plat_dc_pon_color_fondo(dc, ROJO);
    plat_dc_rellena_rect(dc, &r, &b);
    EXPECT_EQ(px(8, 8), NEGRO);
    EXPECT_EQ(px(9, 8), ROJO);
    EXPECT_EQ(px(2, 8), BLANCO);
}

// ---- polygons ----

TEST_F(PlatLienzo, PolygonFillsPixelCentresInsideIt)
{
    // Without a pen only the fill is seen; an outline would add pixels along the right and bottom
    // edges.
    pluma(PLAT_PS_NULL, 1, NEGRO);
    brocha(NEGRO);
    // A square of corners fills exactly the pixels it covers.
    plat_punto_t cuadrado[] = {{2, 2}, {8, 2}, {8, 6}, {2, 6}};
    plat_dc_poligono(dc, cuadrado, 4);
    pixeles_t esperados;
    for (int y = 2; y < 6; y++)
        for (int x = 2; x < 8; x++) esperados.insert({x, y});
    EXPECT_EQ(tinta(), esperados) << dibujo();

    // A concave U: its notch stays empty.
    plat_imagen_rellena(img, BLANCO);
    plat_punto_t u[] = {{2, 2}, {8, 2}, {8, 20}, {28, 20}, {28, 2}, {34, 2}, {34, 26}, {2, 26}};
    plat_dc_poligono(dc, u, 8);
    // The arms cover columns 2..7 and 28..33, the base rows 20..25. The points sit on both sides
    // of those limits, for example 7 and 8 on row 19.
    struct { int x, y; bool dentro; } casos[] = {
        {2, 2, true}, {7, 19, true}, {8, 19, false}, {18, 10, false}, {27, 19, false}, {28, 19, true},
        {33, 25, true}, {34, 25, false}, {18, 20, true}, {18, 25, true}, {18, 26, false}, {1, 10, false},
    };
    for (const auto &c : casos) EXPECT_EQ(px(c.x, c.y) == NEGRO, c.dentro) << c.x << "," << c.y << dibujo();
}

TEST_F(PlatLienzo, FillModeDecidesTheCentreOfAStar)
{
    pluma(PLAT_PS_NULL, 1, NEGRO);
    brocha(NEGRO);
    // The points are joined by skipping one each time, so the edges cross and go twice round the
    // centre. Two is even, which the default mode leaves empty, but not zero, which PLAT_WINDING
    // fills.
    plat_punto_t estrella[] = {{20, 1}, {31, 28}, {3, 11}, {37, 11}, {9, 28}};
    plat_dc_poligono(dc, estrella, 5);
    EXPECT_EQ(px(20, 16), BLANCO) << dibujo();   // centre: crossed twice
    EXPECT_EQ(px(20, 5), NEGRO);                 // a point
    plat_dc_pon_modo_relleno(dc, PLAT_WINDING);
    // Drawn over the first star without clearing: the second mode can only add pixels, and the
    // check is on one that was white.
    plat_dc_poligono(dc, estrella, 5);
    EXPECT_EQ(px(20, 16), NEGRO) << dibujo();
    EXPECT_EQ(px(1, 1), BLANCO);
}

// ---- ellipses and arcs ----

TEST_F(PlatLienzo, EllipsesAreSymmetricAndTouchTheirBoxFromInside)
{
    // The boxes mix odd and even sizes, such as 11 x 7 and 12 x 8, with the extremes: one column
    // wide, 2 x 2 and the whole image.
    struct { int l, t, r, b; } cajas[] = {
        {2, 2, 13, 9}, {2, 2, 14, 10}, {5, 1, 35, 29}, {10, 10, 11, 20}, {3, 4, 5, 6}, {0, 0, 40, 30},
    };
    for (const auto &c : cajas) {
        plat_imagen_rellena(img, BLANCO);
        brocha(GRIS);
        plat_dc_elipse(dc, c.l, c.t, c.r, c.b);
        pixeles_t t = tinta();
        // The starting values lie outside the image, so an ellipse that drew nothing fails the
        // four box checks below.
        int minx = 99, maxx = -1, miny = 99, maxy = -1;
        for (auto [x, y] : t) {
            minx = std::min(minx, x); maxx = std::max(maxx, x);
            miny = std::min(miny, y); maxy = std::max(maxy, y);
            // The box leaves out its right and bottom edges, so the mirror of x is l + r - 1 - x.
            // For l = 2 and r = 13 column 2 pairs with column 12.
            EXPECT_TRUE(t.count({c.l + c.r - 1 - x, y})) << "left-right at " << x << "," << y << dibujo();
            EXPECT_TRUE(t.count({x, c.t + c.b - 1 - y})) << "top-bottom at " << x << "," << y << dibujo();
            EXPECT_EQ(px(x, y), px(c.l + c.r - 1 - x, c.t + c.b - 1 - y));
        }
        EXPECT_EQ(minx, c.l) << dibujo();
        EXPECT_EQ(maxx, c.r - 1);
        EXPECT_EQ(miny, c.t);
        EXPECT_EQ(maxy, c.b - 1);
        // The outline is closed: from outside the box, white cannot reach the grey inside.
        EXPECT_NE(px((c.l + c.r) / 2, (c.t + c.b) / 2), BLANCO);
    }
}

TEST_F(PlatLienzo, EllipseOutlineIsOnePixelThickAndClosed)
{
    plat_dc_elipse(dc, 2, 2, 37, 27);   // white brush on white: only the outline shows
    pixeles_t t = tinta();
    // Flood the outside from a corner over 4-neighbours: the centre must stay unreached.
    std::set<std::pair<int, int>> visto{{0, 0}};
    std::vector<std::pair<int, int>> pila{{0, 0}};
    while (!pila.empty()) {
        auto [x, y] = pila.back();
        pila.pop_back();
        const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (auto &k : d) {
            int nx = x + k[0], ny = y + k[1];
            // Ink stops the flood, and a pixel is marked when it is pushed, so none enters the
            // stack twice and the loop ends.
            if (nx < 0 || ny < 0 || nx >= 40 || ny >= 30 || t.count({nx, ny}) || visto.count({nx, ny})) continue;
            visto.insert({nx, ny});
            pila.push_back({nx, ny});
        }
    }
    EXPECT_FALSE(visto.count({20, 15})) << dibujo();
    // Thin: no outline pixel has inked neighbours on both its left and right and above and below.
    for (auto [x, y] : t)
        EXPECT_FALSE(t.count({x - 1, y}) && t.count({x + 1, y}) && t.count({x, y - 1}) && t.count({x, y + 1}))
            << x << "," << y << dibujo();
}

TEST_F(PlatLienzo, ArcsRunCounterClockwiseFromStartToEnd)
{
    // A quarter from the right (start) to the top (end) of a circle of box 0..21.
    plat_dc_arco(dc, 0, 0, 21, 21, 30, 10, 10, -30);
    pixeles_t t = tinta();
    ASSERT_FALSE(t.empty());
    for (auto [x, y] : t) {
        EXPECT_GE(x, 10) << dibujo();
        EXPECT_LE(y, 10) << dibujo();
    }
    EXPECT_TRUE(t.count({20, 10}));
    EXPECT_TRUE(t.count({10, 0}));
    // The other way round it is the remaining three quarters.
    plat_imagen_rellena(img, BLANCO);
    plat_dc_arco(dc, 0, 0, 21, 21, 10, -30, 30, 10);
    EXPECT_TRUE(tinta().count({0, 10}));
    EXPECT_TRUE(tinta().count({10, 20}));
    // This pixel lies on the top-right quarter, the one left out when start and end change places.
    EXPECT_FALSE(tinta().count({17, 3})) << dibujo();
    // Equal directions give the whole ellipse.
    plat_imagen_rellena(img, BLANCO);
    // The two points differ only in their distance to the centre, which does not count.
    plat_dc_arco(dc, 0, 0, 21, 21, 30, 10, 40, 10);
    pixeles_t todo = tinta();
    plat_imagen_rellena(img, BLANCO);
    plat_dc_elipse(dc, 0, 0, 21, 21);
    EXPECT_EQ(todo, tinta());
}

TEST_F(PlatLienzo, SectorsAndChordsFillTheirSideOnly)
{
    brocha(GRIS);
    plat_dc_sector(dc, 0, 0, 21, 21, 30, 10, 10, -30);   // top-right quarter
    EXPECT_EQ(px(15, 5), GRIS) << dibujo();
    EXPECT_EQ(px(5, 15), BLANCO);
    EXPECT_EQ(px(5, 5), BLANCO);
    EXPECT_EQ(px(10, 5), NEGRO);     // the vertical radius
    EXPECT_EQ(px(15, 10), NEGRO);    // the horizontal radius
    plat_imagen_rellena(img, BLANCO);
    // The chord joins (20, 10) and (10, 0), the pixels with x - y = 10. (15, 5) is on it; (17, 4)
    // has 13 and lies on the filled side towards the arc, and (13, 8) has 5 and stays empty.
    plat_dc_cuerda(dc, 0, 0, 21, 21, 30, 10, 10, -30);
    EXPECT_EQ(px(17, 4), GRIS) << dibujo();
    EXPECT_EQ(px(13, 8), BLANCO);    // the centre side of the chord
    EXPECT_EQ(px(15, 5), NEGRO);     // on the chord
}

// ---- clipping ----

TEST_F(PlatLienzo, ClipToARectangleCutsLinesAndFills)
{
    plat_rect_t clip = plat_rect(5, 5, 15, 15);
    plat_dc_clip_rect(dc, &clip);
    linea(0, 10, 39, 10);
    pixeles_t esperados;
    for (int x = 5; x < 15; x++) esperados.insert({x, 10});
    EXPECT_EQ(tinta(), esperados) << dibujo();
    plat_rect_t todo = plat_rect(0, 0, 40, 30);
    plat_brocha_t b = plat_brocha_solida(NEGRO);
    plat_dc_rellena_rect(dc, &todo, &b);
    // A fill of the whole image reaches only the 10 x 10 pixels of the clip.
    EXPECT_EQ(tinta().size(), 100u);
    EXPECT_EQ(px(14, 14), NEGRO);
    EXPECT_EQ(px(15, 14), BLANCO);
    plat_rect_t caja;
    EXPECT_TRUE(plat_dc_caja_clip(dc, &caja));
    EXPECT_EQ(caja.izq, 5);
    EXPECT_EQ(caja.abj, 15);
    // Single pixels outside the clip are neither read nor written: both calls return the invalid
    // colour, although the points are within the image.
    EXPECT_EQ(plat_dc_lee_pixel(dc, 4, 4), PLAT_COLOR_INVALIDO);
    EXPECT_EQ(plat_dc_pon_pixel(dc, 20, 20, ROJO), PLAT_COLOR_INVALIDO);
    EXPECT_EQ(px(20, 20), BLANCO);
}

TEST_F(PlatLienzo, PixelsOfAMaskAreThoseOfPixelByPixel)
{
    // a region with a hole, a moved origin and a mask running past the image
    plat_rect_t a = plat_rect(2, 2, 30, 20), hueco = plat_rect(10, 8, 16, 12);
    plat_region_t *r = plat_region_crea_rect(&a);
    plat_region_resta_rect(r, &hueco);
    // The step between rows is larger than the width, so code that took one for the other would
    // read shifted rows.
    const int ancho = 45, alto = 27, paso = 50;
    std::vector<uint8_t> m(size_t(paso) * alto, 0);
    for (int j = 0; j < alto; j++)
        for (int i = 0; i < ancho; i++)   // scattered bytes, and long runs set on every third row
            m[size_t(j) * paso + size_t(i)] = ((i * 7 + j * 3) % 5 < 2 || (j % 3 == 0 && i >= 9 && i < 40)) ? 1 : 0;
    // Clears the image and sets origin and clip again, so both ways of painting start from the
    // same state. With the origin at (3, -2) the mask begins at image position (-1, -5) and runs
    // to column 43, beyond the image on the left, top and right.
    auto pinta = [&](bool de_una_vez) {
        plat_imagen_rellena(img, BLANCO);
        plat_dc_pon_origen(dc, 3, -2);
        plat_dc_pon_clip(dc, r);
        if (de_una_vez) {
            plat_dc_pon_pixeles(dc, -4, -3, ancho, alto, m.data(), paso, ROJO);
        } else {
            for (int j = 0; j < alto; j++)
                for (int i = 0; i < ancho; i++)
                    if (m[size_t(j) * paso + size_t(i)]) plat_dc_pon_pixel(dc, -4 + i, -3 + j, ROJO);
        }
        return copia();
    };
    std::vector<uint32_t> uno = pinta(false);
    // The reference must hold plenty of ink, or the comparison below would prove little.
    EXPECT_GT(tinta().size(), 150u);
    EXPECT_EQ(pinta(true), uno) << dibujo();
    // The clip moves with the origin: window point (12, 10) is within the hole of columns 10..15
    // and rows 8..11.
    EXPECT_EQ(px(3 + 12, -2 + 10), BLANCO);   // the hole
    plat_region_libera(r);
}

TEST_F(PlatLienzo, ClipToARegionOfTwoRectangles)
{
    plat_rect_t a = plat_rect(2, 2, 6, 6), b = plat_rect(10, 2, 14, 6);
    plat_region_t *r = plat_region_crea_rect(&a);
    plat_region_une_rect(r, &b);
    plat_dc_pon_clip(dc, r);
    linea(0, 3, 20, 3);
    EXPECT_EQ(tinta(), puntos({{2, 3}, {3, 3}, {4, 3}, {5, 3}, {10, 3}, {11, 3}, {12, 3}, {13, 3}})) << dibujo();
    brocha(GRIS);
    // One shape is cut by both rectangles. Its inside shows at (12, 5), the last row of the second
    // one, but neither at (7, 3) between them nor at (12, 6) below.
    plat_dc_elipse(dc, 0, 0, 40, 30);
    plat_dc_pon_clip(dc, nullptr);
    EXPECT_EQ(px(7, 3), BLANCO);
    EXPECT_EQ(px(12, 5), GRIS);
    EXPECT_EQ(px(12, 6), BLANCO);
    // Excluding and intersecting refine the clip.
    plat_dc_pon_clip(dc, r);
    // Taking away columns 3..11 leaves column 2 of the first rectangle and columns 12 and 13 of
    // the second.
    plat_rect_t fuera = plat_rect(3, 0, 12, 30);
    plat_dc_excluye_clip(dc, &fuera);
    plat_imagen_rellena(img, BLANCO);
    linea(0, 4, 20, 4);
    EXPECT_EQ(tinta(), puntos({{2, 4}, {12, 4}, {13, 4}}));
    plat_region_t *leida = plat_region_crea();
    EXPECT_TRUE(plat_dc_lee_clip(dc, leida));
    EXPECT_TRUE(plat_region_contiene(leida, 2, 2));
    EXPECT_FALSE(plat_region_contiene(leida, 4, 2));
    plat_dc_pon_clip(dc, nullptr);
    // With no clip set the call returns false, which tells a context without a clip from one whose
    // clip is empty.
    EXPECT_FALSE(plat_dc_lee_clip(dc, leida));
    plat_region_libera(leida);
    plat_region_libera(r);
}

TEST_F(PlatLienzo, WindowOriginAndSystemRegionPlaceAChildWindow)
{
    // A child window at (10, 5) of the image, of which only 10..30 x 5..15 shows.
    plat_dc_pon_origen(dc, 10, 5);
    plat_rect_t vis = plat_rect(10, 5, 30, 15);
    plat_region_t *r = plat_region_crea_rect(&vis);
    // The system region is given in image coordinates and does not move with the origin, unlike
    // the program's clip further down.
    plat_dc_pon_region_sistema(dc, r);
    plat_region_libera(r);
    plat_dc_pon_pixel(dc, 0, 0, NEGRO);
    EXPECT_EQ(px(10, 5), NEGRO);
    // Window point (-1, 0) is image pixel (9, 5), which exists but lies outside the visible part.
    EXPECT_EQ(plat_dc_pon_pixel(dc, -1, 0, NEGRO), PLAT_COLOR_INVALIDO);
    // The program's clip is in window coordinates and moves with the window.
    plat_rect_t clip = plat_rect(2, 2, 50, 50);
    // Columns 2..49 of the window are 12..59 of the image. Together with the visible part, 10..29,
    // that leaves 12..29, and window row 3 is image row 8.
    plat_dc_clip_rect(dc, &clip);
    plat_imagen_rellena(img, BLANCO);
    linea(0, 3, 40, 3);
    pixeles_t esperados;
    for (int x = 12; x < 30; x++) esperados.insert({x, 8});
    EXPECT_EQ(tinta(), esperados) << dibujo();
    plat_rect_t caja;
    plat_dc_caja_clip(dc, &caja);
    // The box comes back in window coordinates: 12 - 10 = 2, 30 - 10 = 20 and 15 - 5 = 10.
    EXPECT_EQ(caja.izq, 2);
    EXPECT_EQ(caja.der, 20);
    EXPECT_EQ(caja.abj, 10);
}

// ---- block transfers ----

TEST_F(PlatLienzo, MonochromeSourcesTakeTheDestinationColours)
{
    const uint8_t bits[2] = {0xA0, 0x40};   // row 0: 1 0 1, row 1: 0 1 0
    plat_imagen_t *mono = plat_imagen_crea_mono(3, 2, bits, 1);
    ASSERT_NE(mono, nullptr);
    plat_dc_t *mdc = plat_dc_crea(mono);
    plat_dc_pon_color_texto(dc, ROJO);     // for 0 bits
    plat_dc_pon_color_fondo(dc, AZUL);     // for 1 bits
    ASSERT_TRUE(plat_dc_copia(dc, 4, 4, 3, 2, mdc, 0, 0, PLAT_ROP_SRCCOPY));
    EXPECT_EQ(px(4, 4), AZUL);
    EXPECT_EQ(px(5, 4), ROJO);
    EXPECT_EQ(px(6, 4), AZUL);
    EXPECT_EQ(px(4, 5), ROJO);
    EXPECT_EQ(px(5, 5), AZUL);

    // Colour to 1 bit: the source's background colour gives 1, the rest 0.
    plat_dc_pon_color_fondo(dc, ROJO);
    ASSERT_TRUE(plat_dc_copia(mdc, 0, 0, 3, 2, dc, 4, 4, PLAT_ROP_SRCCOPY));
    EXPECT_EQ(plat_imagen_valor(mono, 0, 0), 0u);
    EXPECT_EQ(plat_imagen_valor(mono, 1, 0), 1u);
    EXPECT_EQ(plat_imagen_valor(mono, 0, 1), 1u);
    EXPECT_EQ(plat_imagen_valor(mono, 1, 1), 0u);
    plat_dc_libera(mdc);
    plat_imagen_libera(mono);
    // Nine pixels of one bit need two bytes, and the row has one.
    EXPECT_EQ(plat_imagen_crea_mono(9, 1, bits, 1), nullptr);   // rows too short
}

TEST_F(PlatLienzo, StretchedCopiesScaleAndMirror)
{
    plat_imagen_t *s = plat_imagen_crea(2, 2, 32);
    plat_dc_t *sdc = plat_dc_crea(s);
    const plat_color_t c[4] = {ROJO, AZUL, NEGRO, GRIS};
    for (int i = 0; i < 4; i++) plat_imagen_pon_color(s, i % 2, i / 2, c[i]);
    // Each source pixel becomes a 2 x 2 block, so destination (x, y) comes from source (x / 2, y /
    // 2); (3, 1) takes c[1].
    ASSERT_TRUE(plat_dc_copia_escalada(dc, 0, 0, 4, 4, sdc, 0, 0, 2, 2, PLAT_ROP_SRCCOPY));
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++) EXPECT_EQ(px(x, y), c[(y / 2) * 2 + x / 2]) << x << "," << y;
    // A negative width mirrors: the block covers 10..13, read right to left.
    ASSERT_TRUE(plat_dc_copia_escalada(dc, 13, 0, -4, 2, sdc, 0, 0, 2, 1, PLAT_ROP_SRCCOPY));
    // Columns 13 and 12 read source column 0, and 11 and 10 read column 1.
    EXPECT_EQ(px(10, 0), AZUL);
    EXPECT_EQ(px(13, 1), ROJO);
    EXPECT_EQ(px(14, 0), BLANCO);
    // Source pixels outside the source leave the destination alone.
    ASSERT_TRUE(plat_dc_copia(dc, 20, 0, 4, 4, sdc, -1, -1, PLAT_ROP_SRCCOPY));
    // Source (-1, -1) falls on (20, 0), so the source's own (0, 0) lands on (21, 1). (23, 3) would
    // need source (2, 2), which does not exist either.
    EXPECT_EQ(px(20, 0), BLANCO);
    EXPECT_EQ(px(21, 1), ROJO);
    EXPECT_EQ(px(23, 3), BLANCO);
    plat_dc_libera(sdc);
    plat_imagen_libera(s);
}

TEST_F(PlatLienzo, OverlappingCopyWithinOneImageMovesThePicture)
{
    rayado();
    std::vector<uint32_t> antes = copia();
    // The target lies three columns right and two rows down within the same image. Copying forward
    // from the top left would read pixels already overwritten, so the result is compared with the
    // picture saved before.
    ASSERT_TRUE(plat_dc_copia(dc, 3, 2, 30, 20, dc, 0, 0, PLAT_ROP_SRCCOPY));
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 30; x++)
            ASSERT_EQ(img->pixeles[(y + 2) * 40 + x + 3], antes[y * 40 + x]) << x << "," << y;
}

// ---- depths ----

TEST_F(PlatLienzo, PaletteDepthsStoreIndicesAndCombineThem)
{
    crea(4, 4, 8);
    pluma(PLAT_PS_SOLID, 1, PLAT_RGB(128, 128, 128));
    linea(0, 0, 4, 0);
    EXPECT_EQ(plat_imagen_valor(img, 0, 0), 248u);
    plat_dc_pon_rop2(dc, PLAT_R2_XORPEN);
    // The operation works on the stored indices, not on the colours: 248 is binary 11111000 and 7
    // is 00000111, so exclusive or gives 255, the index of white.
    pluma(PLAT_PS_SOLID, 1, PLAT_RGB(192, 192, 192));   // index 7
    linea(0, 0, 4, 0);
    EXPECT_EQ(plat_imagen_valor(img, 0, 0), 255u);
    EXPECT_EQ(px(0, 0), BLANCO);
    // The returned colour is the one really stored, not the one asked for.
    EXPECT_EQ(plat_dc_pon_pixel(dc, 1, 1, PLAT_RGB(250, 5, 3)), ROJO);   // the nearest entry
    EXPECT_EQ(plat_dc_capacidad(dc, PLAT_CAP_SIZEPALETTE), 256);

    crea(4, 4, 4);
    plat_dc_pon_pixel(dc, 0, 0, PLAT_RGB(0, 0, 255));
    EXPECT_EQ(plat_imagen_valor(img, 0, 0), 12u);
    // Only the 8-bit depth reports a palette size; at 4 bits it is 0 although there are 16
    // colours.
    EXPECT_EQ(plat_dc_capacidad(dc, PLAT_CAP_SIZEPALETTE), 0);
    EXPECT_EQ(plat_dc_capacidad(dc, PLAT_CAP_NUMCOLORS), 16);

    crea(4, 4, 1);
    // One bit keeps only black or white: this light grey becomes white and the darker one below
    // becomes black.
    EXPECT_EQ(plat_dc_pon_pixel(dc, 0, 0, PLAT_RGB(200, 200, 200)), BLANCO);
    EXPECT_EQ(plat_dc_pon_pixel(dc, 1, 0, PLAT_RGB(100, 100, 100)), NEGRO);
    EXPECT_EQ(plat_dc_capacidad(dc, PLAT_CAP_NUMCOLORS), 2);
}

TEST(PlatImagenes, RefuseImpossibleSizes)
{
    EXPECT_EQ(plat_imagen_crea(0, 5, 32), nullptr);
    EXPECT_EQ(plat_imagen_crea(5, -1, 32), nullptr);
    EXPECT_EQ(plat_imagen_crea(32768, 1, 32), nullptr);
    // Each side is acceptable here, but 10000 * 10000 = 100000000 exceeds 2^26 = 67108864, so the
    // area has a limit of its own.
    EXPECT_EQ(plat_imagen_crea(10000, 10000, 32), nullptr);   // over 2^26 pixels
    EXPECT_EQ(plat_imagen_crea(5, 5, 24), nullptr);
    plat_imagen_t *i = plat_imagen_crea(1, 1, 1);
    ASSERT_NE(i, nullptr);
    // The only pixel is (0, 0), so x = 1 is already outside and reads as the invalid colour.
    EXPECT_EQ(plat_imagen_color(i, 1, 0), PLAT_COLOR_INVALIDO);
    plat_imagen_libera(i);
    // A context without an image only measures; drawing does nothing.
    plat_dc_t *dc = plat_dc_crea(nullptr);
    plat_dc_mueve_a(dc, 0, 0, nullptr);
    plat_dc_linea_a(dc, 10, 10);
    plat_dc_elipse(dc, 0, 0, 10, 10);
    EXPECT_EQ(plat_dc_lee_pixel(dc, 1, 1), PLAT_COLOR_INVALIDO);
    // No image means no drawable area, so the call returns false, and it accepts a null box.
    EXPECT_FALSE(plat_dc_caja_clip(dc, nullptr));
    plat_dc_libera(dc);
}

}  // namespace
