// Fonts and text: face choice, metrics, placement, layout in a rectangle,
// bitmap fonts.
#include "plat_fuente.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "prueba_unidad.h"

namespace {

const plat_color_t BLANCO = PLAT_RGB(255, 255, 255);
const plat_color_t NEGRO = PLAT_RGB(0, 0, 0);
const plat_color_t ROJO = PLAT_RGB(255, 0, 0);

// Builds a font request. Clearing the structure leaves unnamed fields at 0 and, with the copy
// stopping one byte short, the name terminated. A weight of 0 means none was asked for, which
// differs from PLAT_PESO_NORMAL: "System" is bold with 0 and regular with the normal weight.
plat_fuente_logica_t logica(const char *cara, int alto, int peso = 0, bool cursiva = false)
{
    plat_fuente_logica_t lf;
    memset(&lf, 0, sizeof lf);
    strncpy(lf.cara, cara, sizeof lf.cara - 1);
    lf.alto = alto;
    lf.peso = static_cast<int16_t>(peso);
    lf.cursiva = cursiva ? CIERTO : FALSO;
    return lf;
}

// Returns what follows the last slash, or the whole text when there is none, so tests do not
// depend on the fonts folder.
std::string base(const char *ruta)
{
    const char *b = strrchr(ruta, '/');
    return b ? b + 1 : ruta;
}

// Bounding box and count of the inked pixels. The edges start inverted so that the first pixel
// found sets all four; with no ink they stay that way, and n tells whether they mean anything.
struct caja_tinta_t {
    int izq = INT_MAX, arr = INT_MAX, der = INT_MIN, abj = INT_MIN;   // right and bottom excluded
    int n = 0;
};

// Provides a white 200 x 80 image with a context drawing on it. The background mode is
// transparent, so outside the opaque test a pixel that is not white comes from a glyph. The
// context starts without a font chosen by the test, and some tests draw with that default.
class PlatTexto : public ::testing::Test {
protected:
    void SetUp() override
    {
        img = plat_imagen_crea(200, 80, 32);
        ASSERT_NE(img, nullptr);
        plat_imagen_rellena(img, BLANCO);
        dc = plat_dc_crea(img);
        plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    }
    void TearDown() override
    {
        // The context goes first because it still refers to the image and to the font last
        // selected into it.
        plat_dc_libera(dc);
        for (plat_fuente_t *f : fuentes) plat_fuente_libera(f);
        plat_imagen_libera(img);
    }
    // Creates a font and keeps it for release in TearDown, so tests do not free it themselves. A
    // failure is recorded but null is still returned, so requests meant to fail call
    // plat_fuente_crea directly.
    plat_fuente_t *fuente(const plat_fuente_logica_t &lf)
    {
        plat_fuente_t *f = plat_fuente_crea(&lf);
        EXPECT_NE(f, nullptr) << lf.cara;
        if (f) fuentes.push_back(f);
        return f;
    }
    // Scans the whole image for pixels that differ from fondo. The right and bottom edges are one
    // past the last such pixel, which lets them be compared directly with x + width and y +
    // height.
    caja_tinta_t tinta(plat_color_t fondo = BLANCO) const
    {
        caja_tinta_t c;
        for (int y = 0; y < img->alto; y++)
            for (int x = 0; x < img->ancho; x++)
                if (plat_imagen_color(img, x, y) != fondo) {
                    c.izq = std::min(c.izq, x);
                    c.arr = std::min(c.arr, y);
                    c.der = std::max(c.der, x + 1);
                    c.abj = std::max(c.abj, y + 1);
                    c.n++;
                }
        return c;
    }
    // Measures up to the terminator, which is what a length of -1 asks for, in the font the
    // context has selected. If the call fails without filling the width, -1 comes back and cannot
    // pass for an empty text.
    int32_t ancho(const char *t)
    {
        int32_t w = -1, h = -1;
        EXPECT_TRUE(plat_dc_tamanyo_texto(dc, t, -1, &w, &h));
        return w;
    }

    plat_imagen_t *img = nullptr;
    plat_dc_t *dc = nullptr;
    std::vector<plat_fuente_t *> fuentes;
};

TEST_F(PlatTexto, FaceNamesMapToInstalledFaces)
{
    // Names match without regard to case, and an unknown one falls back to the plain sans face.
    // Slanted styles have different file names by family: Oblique for the mono face, Italic for
    // the serif one.
    struct {
        plat_fuente_logica_t lf;
        const char *fichero;
    } casos[] = {
        {logica("Arial", -12), "DejaVuSans.ttf"},
        {logica("arial", -12, PLAT_PESO_NEGRITA), "DejaVuSans-Bold.ttf"},
        {logica("MS Sans Serif", 16), "DejaVuSans.ttf"},
        {logica("System", 16), "DejaVuSans-Bold.ttf"},
        {logica("System", 16, PLAT_PESO_NORMAL), "DejaVuSans.ttf"},
        {logica("Courier New", -12), "DejaVuSansMono.ttf"},
        {logica("Terminal", -12, 0, true), "DejaVuSansMono-Oblique.ttf"},
        {logica("Times New Roman", -12, 0, true), "DejaVuSerif-Italic.ttf"},
        {logica("Small Fonts", 8), "DejaVuSans.ttf"},
        {logica("Arial Narrow", 12), "DejaVuSansCondensed.ttf"},
        {logica("No Existe", 12), "DejaVuSans.ttf"},
    };
    for (auto &c : casos) {
        plat_fuente_t *f = fuente(c.lf);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(base(plat_fuente_fichero(f)), c.fichero) << c.lf.cara;
    }
    // Pitch and family decide for names that say nothing.
    plat_fuente_logica_t fija = logica("Arial", 12);
    // A fixed pitch wins even over a known name: "Arial" alone gives DejaVuSans.ttf, but with this
    // field it gives the mono face.
    fija.paso = PLAT_PASO_FIJO;
    EXPECT_EQ(base(plat_fuente_fichero(fuente(fija))), "DejaVuSansMono.ttf");
    plat_fuente_logica_t roman = logica("", 12);
    roman.familia = PLAT_FAMILIA_ROMAN;
    EXPECT_EQ(base(plat_fuente_fichero(fuente(roman))), "DejaVuSerif.ttf");
}

// A face file the fonts folder lacks is named once, with the package that
// installs it; with no face to fall back on no font is made.
TEST_F(PlatTexto, AMissingFaceFileIsNamedWithItsPackage)
{
    UnidadPrueba u;
    const std::string carpeta = (u.raiz() / "fuentes").string();
    std::filesystem::create_directories(carpeta);
    // Points the font search at an empty folder, so no face file can be found there, not even the
    // last fallback.
    u.pon("VELK_FUENTES", carpeta);

    // Bold and italic on a narrow face make the search go through three files, each of which must
    // be reported: the exact style, then the plain condensed face, then the plain sans face.
    plat_fuente_logica_t estrecha = logica("Arial Narrow", -12, 700, true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(plat_fuente_crea(&estrecha), nullptr);
    const std::string aviso = testing::internal::GetCapturedStderr();
    EXPECT_THAT(aviso, testing::HasSubstr(carpeta + "/DejaVuSansCondensed-BoldOblique.ttf; lo instala el paquete "
                                                    "fonts-dejavu-extra"));
    EXPECT_THAT(aviso, testing::HasSubstr(carpeta + "/DejaVuSansCondensed.ttf; lo instala el paquete "
                                                    "fonts-dejavu-extra"));
    EXPECT_THAT(aviso, testing::HasSubstr(carpeta + "/DejaVuSans.ttf; lo instala el paquete fonts-dejavu-core"));

    testing::internal::CaptureStderr();
    // The second request still fails; only the warning is left out.
    EXPECT_EQ(plat_fuente_crea(&estrecha), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");   // said once

    // Back on the installed faces nothing is said.
    u.quita("VELK_FUENTES");
    testing::internal::CaptureStderr();
    // The folder setting takes effect at the next creation, so the failures above must not stop
    // later fonts from being made.
    plat_fuente_t *f = fuente(logica("Arial", -12));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(f, nullptr);
}

TEST_F(PlatTexto, MetricsAreConsistentAndFollowTheHeightRule)
{
    for (const char *cara : {"Arial", "Courier New", "Times New Roman", "System"})
        for (int alto : {-8, -13, -24, 8, 13, 16, 30, 0}) {
            plat_fuente_t *f = fuente(logica(cara, alto));
            ASSERT_NE(f, nullptr);
            plat_metricas_t m;
            plat_fuente_metricas(f, &m);
            EXPECT_EQ(m.ascenso + m.descenso, m.alto) << cara << " " << alto;
            EXPECT_GT(m.ascenso, 0);
            EXPECT_GE(m.interlineado_interno, 0) << cara << " " << alto;
            EXPECT_GT(m.ancho_medio, 0);
            EXPECT_GE(m.ancho_maximo, m.ancho_medio);
            // A positive height is the cell's, a negative one the character's.
            int32_t medido = alto < 0 ? m.alto - m.interlineado_interno : m.alto;
            // For -13 the cell less its internal leading must be 13; for 13 the whole cell must be
            // 13; for 0 the default cell of 16 is used.
            EXPECT_EQ(medido, alto < 0 ? -alto : alto > 0 ? alto : 16) << cara << " " << alto;
        }
    plat_metricas_t m;
    plat_fuente_metricas(fuente(logica("Courier New", -12)), &m);
    EXPECT_TRUE(m.paso_fijo);
    EXPECT_EQ(plat_fuente_crea(nullptr), nullptr);
    plat_fuente_logica_t enorme = logica("Arial", -100000);
    // An absurd height is refused, just like a null description.
    EXPECT_EQ(plat_fuente_crea(&enorme), nullptr);
}

TEST_F(PlatTexto, ExtentGrowsWithTheText)
{
    plat_dc_pon_fuente(dc, fuente(logica("Arial", -14)));
    EXPECT_EQ(ancho(""), 0);
    EXPECT_LT(ancho("A"), ancho("AB"));
    EXPECT_LT(ancho("AB"), ancho("ABC"));
    // Holds because each character adds a whole advance, with no adjustment for the pair B and C.
    EXPECT_EQ(ancho("AB") + ancho("C"), ancho("ABC"));   // advances add up
    EXPECT_LT(ancho("iii"), ancho("MMM"));
    int32_t w, h;
    plat_dc_tamanyo_texto(dc, "ABCDEF", 2, &w, &h);   // a length counts bytes
    // The text goes on after the second byte, so equal widths show that the given length was
    // obeyed and not the terminator.
    EXPECT_EQ(w, ancho("AB"));
    plat_metricas_t m;
    plat_dc_metricas(dc, &m);
    EXPECT_EQ(h, m.alto);

    plat_dc_pon_fuente(dc, fuente(logica("Courier New", -14)));
    // In a fixed-pitch face the narrowest and widest letters take the same room, the opposite of
    // the check on Arial above.
    EXPECT_EQ(ancho("iii"), ancho("MMM"));
    EXPECT_EQ(ancho("0123456789"), 10 * ancho("0"));
}

TEST_F(PlatTexto, GlyphsStayInsideTheirExtentBox)
{
    plat_dc_pon_fuente(dc, fuente(logica("Times New Roman", -20)));
    int32_t w, h;
    plat_dc_tamanyo_texto(dc, "Hgjy", -1, &w, &h);
    // The default alignment puts the top left corner of the extent box at the given point, so the
    // ink must lie between (10, 10) and (10 + w, 10 + h). The descenders of g, j and y test the
    // bottom edge.
    plat_dc_texto(dc, 10, 10, "Hgjy", -1);
    caja_tinta_t c = tinta();
    ASSERT_GT(c.n, 0);
    EXPECT_GE(c.izq, 10);
    EXPECT_GE(c.arr, 10);
    EXPECT_LE(c.der, 10 + w);
    EXPECT_LE(c.abj, 10 + h);
    // 1-bit drawing: every pixel is the text colour or untouched.
    for (int i = 0; i < img->ancho * img->alto; i++)
        ASSERT_TRUE(img->pixeles[i] == 0xFFFFFF || img->pixeles[i] == 0) << std::hex << img->pixeles[i];
}

TEST_F(PlatTexto, AlignmentPlacesTheReferencePoint)
{
    plat_dc_pon_fuente(dc, fuente(logica("Arial", -20)));
    plat_metricas_t m;
    plat_dc_metricas(dc, &m);
    int32_t w = ancho("Hallo");
    plat_dc_texto(dc, 20, 10, "Hallo", -1);
    // The drawing at (20, 10) with the default alignment is the reference that the other
    // alignments have to reproduce.
    caja_tinta_t base_caja = tinta();
    // Each point is moved by as much as its alignment pulls the text back. Aligning right ends the
    // text at x, so x is 20 + w; aligning on the baseline puts y one ascent below the top.
    struct {
        unsigned alineacion;
        int x, y;   // reference point that puts the text where the first one is
    } casos[] = {
        {PLAT_TA_RIGHT | PLAT_TA_TOP, 20 + w, 10},
        {PLAT_TA_CENTER | PLAT_TA_TOP, 20 + w / 2, 10},
        {PLAT_TA_LEFT | PLAT_TA_BASELINE, 20, 10 + m.ascenso},
        {PLAT_TA_LEFT | PLAT_TA_BOTTOM, 20, 10 + m.alto},
    };
    for (const auto &c : casos) {
        plat_imagen_rellena(img, BLANCO);
        plat_dc_pon_alineacion(dc, c.alineacion);
        plat_dc_texto(dc, c.x, c.y, "Hallo", -1);
        caja_tinta_t k = tinta();
        EXPECT_EQ(k.izq, base_caja.izq) << c.alineacion;
        EXPECT_EQ(k.arr, base_caja.arr) << c.alineacion;
        // An equal pixel count along with the same left and top edges shows that the text was
        // moved and not cut.
        EXPECT_EQ(k.n, base_caja.n) << c.alineacion;
    }
    // With the current position the text starts there and the position moves past it.
    plat_imagen_rellena(img, BLANCO);
    plat_dc_pon_alineacion(dc, PLAT_TA_UPDATECP);
    plat_dc_mueve_a(dc, 20, 10, nullptr);
    // The coordinates 999, 999 lie outside the image, so ink can appear only if they are ignored
    // in favour of the current position.
    plat_dc_texto(dc, 999, 999, "Hal", -1);
    plat_dc_texto(dc, 999, 999, "lo", -1);
    // Two calls must advance exactly as far as one call with "Hallo", with no gap or rounding lost
    // where the text was split.
    EXPECT_EQ(plat_dc_posicion(dc).x, 20 + w);
    EXPECT_EQ(tinta().n, base_caja.n);
}

TEST_F(PlatTexto, OpaqueModeFillsTheCellFirst)
{
    plat_dc_pon_fuente(dc, fuente(logica("Arial", 18)));
    plat_dc_pon_modo_fondo(dc, PLAT_OPAQUE);
    plat_dc_pon_color_fondo(dc, ROJO);
    int32_t w = ancho("Mi");
    plat_dc_texto(dc, 5, 7, "Mi", -1);
    // The red fill counts as ink because it is not white, so the box found is the cell and not
    // just the letters.
    caja_tinta_t c = tinta();
    EXPECT_EQ(c.izq, 5);
    EXPECT_EQ(c.arr, 7);
    EXPECT_EQ(c.der, 5 + w);
    // A positive height asks for a cell of 18 rows, so the fill starts at row 7 and ends before
    // row 25.
    EXPECT_EQ(c.abj, 7 + 18);
    EXPECT_EQ(plat_imagen_color(img, 5, 7), ROJO);
}

TEST_F(PlatTexto, TextIsClippedAndSafeAnywhere)
{
    plat_rect_t clip = plat_rect(0, 0, 14, 80);
    plat_dc_clip_rect(dc, &clip);
    plat_dc_texto(dc, 2, 2, "WWWWWWWW", -1);
    caja_tinta_t c = tinta();
    ASSERT_GT(c.n, 0);
    EXPECT_LE(c.der, 14);
    plat_dc_clip_rect(dc, nullptr);
    // At these extremes adding an advance or an ascent to the position could overflow a 32-bit
    // integer. The text must simply fall outside the image, without wrapping round to a visible
    // place.
    for (int x : {INT_MIN, -5000, INT_MAX - 3})
        for (int y : {INT_MIN, -30, INT_MAX})
            plat_dc_texto(dc, x, y, "Texto fuera", -1);
    // The clip has been removed by now, so an unchanged count means none of the far-off texts left
    // a pixel.
    EXPECT_EQ(tinta().n, c.n);
}

// The test hook sees each text drawn with a box that holds all its ink,
// cut to the clip; a text wholly outside what the context may draw on is
// not reported, nor one measured only.
struct TextoVisto {
    std::string texto;
    plat_rect_t caja;
};
// The hook below is a lambda without captures, so it needs a place outside the test to leave what
// it sees.
std::vector<TextoVisto> s_vistos;

TEST_F(PlatTexto, TheTestHookGetsEachTextWithTheBoxItInked)
{
    s_vistos.clear();
    // A negative length means the text ends at its terminator. Otherwise exactly n bytes belong to
    // it, and reading further could take in characters that were not drawn.
    plat_gancho_texto_t antes = plat_dc_pon_gancho_texto([](plat_dc_t *, const char *t, int n, const plat_rect_t *c) {
        s_vistos.push_back({n < 0 ? std::string(t) : std::string(t, (size_t)n), *c});
    });
    // Installing a hook returns the one it replaces; null shows that none was in place.
    EXPECT_EQ(antes, nullptr);
    plat_dc_texto(dc, 10, 10, "Hg", -1);
    ASSERT_EQ(s_vistos.size(), 1u);
    EXPECT_EQ(s_vistos[0].texto, "Hg");
    const caja_tinta_t c = tinta();
    ASSERT_GT(c.n, 0);
    const plat_rect_t &k = s_vistos[0].caja;
    // The box may be larger than the ink but not smaller, hence inequalities on all four sides.
    EXPECT_LE(k.izq, c.izq);
    EXPECT_LE(k.arr, c.arr);
    EXPECT_GE(k.der, c.der);
    EXPECT_GE(k.abj, c.abj);
    // cut to the clip; outside it, nothing
    plat_rect_t clip = plat_rect(0, 0, 14, 80);
    plat_dc_clip_rect(dc, &clip);
    plat_dc_texto(dc, 2, 40, "WWWWWWWW", 3);
    ASSERT_EQ(s_vistos.size(), 2u);
    // The hook receives the three characters asked for and not the full string behind the pointer.
    EXPECT_EQ(s_vistos[1].texto, "WWW");
    EXPECT_LE(s_vistos[1].caja.der, 14);
    // Starts at x = 100, well past the clip's right edge at 14, so nothing is added to the list.
    plat_dc_texto(dc, 100, 40, "fuera", -1);
    EXPECT_EQ(s_vistos.size(), 2u);
    plat_dc_clip_rect(dc, nullptr);
    plat_rect_t r = plat_rect(20, 50, 180, 70);
    // Text laid out in a rectangle reaches the hook too, with the box where it was finally placed.
    plat_dc_texto_rect(dc, "centrado", -1, &r, PLAT_DT_CENTER);
    ASSERT_EQ(s_vistos.size(), 3u);
    EXPECT_GE(s_vistos[2].caja.izq, 20);
    EXPECT_LE(s_vistos[2].caja.der, 180);
    plat_dc_texto_rect(dc, "medido", -1, &r, PLAT_DT_CALCRECT);
    EXPECT_EQ(s_vistos.size(), 3u);
    // The hook is set without naming a context, so it would go on seeing the texts of later tests
    // if left in place.
    plat_dc_pon_gancho_texto(nullptr);
    plat_dc_texto(dc, 10, 10, "Hg", -1);
    EXPECT_EQ(s_vistos.size(), 3u);
}

TEST_F(PlatTexto, AnsiBytesAreDrawnAsTheirCharacters)
{
    plat_dc_pon_fuente(dc, fuente(logica("Arial", -20)));
    // Draws one text on a cleared image and returns a copy of the pixels, so drawings made one
    // after another can be compared. The 200 * 80 must match the image size set in SetUp.
    auto dibujo = [&](const char *t) {
        plat_imagen_rellena(img, BLANCO);
        plat_dc_texto(dc, 4, 4, t, -1);
        return std::vector<uint32_t>(img->pixeles, img->pixeles + 200 * 80);
    };
    std::vector<uint32_t> e_aguda = dibujo("\xE9"), e = dibujo("e"), interrogacion = dibujo("?");
    // Differing from both drawings shows that the byte E9 got its own glyph: the accent was not
    // dropped and no substitute was drawn.
    EXPECT_NE(e_aguda, e);
    EXPECT_NE(e_aguda, interrogacion);
    EXPECT_EQ(dibujo("\x81"), interrogacion);   // a byte the page leaves undefined
}

TEST_F(PlatTexto, RectangleLayoutPlacesAndShortensOneLine)
{
    plat_dc_pon_fuente(dc, fuente(logica("Arial", 16)));
    int32_t w = ancho("Hola");
    plat_rect_t r = plat_rect(10, 10, 110, 50);
    // The rectangle is 100 wide and 40 high and the line is 16 high. Centred vertically it starts
    // at 10 + (40 - 16) / 2 = 22, and aligned to the bottom at 50 - 16 = 34.
    struct { unsigned formato; int x, y; } casos[] = {
        {PLAT_DT_LEFT | PLAT_DT_TOP, 10, 10},
        {PLAT_DT_RIGHT | PLAT_DT_TOP, 110 - w, 10},
        {PLAT_DT_CENTER | PLAT_DT_VCENTER | PLAT_DT_SINGLELINE, 10 + (100 - w) / 2, 10 + (40 - 16) / 2},
        {PLAT_DT_LEFT | PLAT_DT_BOTTOM | PLAT_DT_NOPREFIX, 10, 50 - 16},
    };
    plat_dc_texto(dc, 10, 10, "Hola", -1);
    caja_tinta_t ref = tinta();
    for (const auto &c : casos) {
        plat_imagen_rellena(img, BLANCO);
        // The return value is the height of the text, 16, wherever in the rectangle it ends up.
        EXPECT_EQ(plat_dc_texto_rect(dc, "Hola", -1, &r, c.formato), 16);
        caja_tinta_t k = tinta();
        // Glyph ink does not start exactly at the cell's edge. Comparing with the reference
        // drawing cancels that offset and leaves the pure displacement.
        EXPECT_EQ(k.izq - ref.izq, c.x - 10) << c.formato;
        EXPECT_EQ(k.arr - ref.arr, c.y - 10) << c.formato;
    }
    // Measuring only.
    plat_rect_t m = plat_rect(3, 4, 0, 0);
    plat_imagen_rellena(img, BLANCO);
    EXPECT_EQ(plat_dc_texto_rect(dc, "Hola", -1, &m, PLAT_DT_CALCRECT), 16);
    EXPECT_EQ(m.der, 3 + w);
    EXPECT_EQ(m.abj, 4 + 16);
    EXPECT_EQ(tinta().n, 0);
}

TEST_F(PlatTexto, EndEllipsisFitsTheRectangle)
{
    plat_dc_pon_fuente(dc, fuente(logica("Arial", 16)));
    const char *largo = "Un texto demasiado largo para la caja";
    int32_t puntos = ancho("...");
    for (int anchura : {20, 50, 90, 150}) {
        plat_imagen_rellena(img, BLANCO);
        plat_rect_t r = plat_rect(10, 10, 10 + anchura, 30);
        // Clipping is turned off so that a text shortened too little would show up beyond the edge
        // and not be hidden.
        plat_dc_texto_rect(dc, largo, -1, &r, PLAT_DT_END_ELLIPSIS | PLAT_DT_NOCLIP);
        caja_tinta_t c = tinta();
        ASSERT_GT(c.n, 0);
        EXPECT_LE(c.der, 10 + anchura) << anchura;   // fits although not clipped
        EXPECT_GE(c.izq, 10);
        // The three points are there: the last inked columns are those of "...".
        EXPECT_GT(c.der, 10 + anchura - puntos - ancho("W")) << anchura;
    }
    // Without the ellipsis the text is cut by the rectangle, unless told not to.
    plat_imagen_rellena(img, BLANCO);
    plat_rect_t r = plat_rect(10, 10, 60, 30);
    plat_dc_texto_rect(dc, largo, -1, &r, PLAT_DT_LEFT);
    EXPECT_LE(tinta().der, 60);
    // Drawn over the clipped text without clearing the image first. Ink past column 60 can only
    // come from this call.
    plat_dc_texto_rect(dc, largo, -1, &r, PLAT_DT_NOCLIP);
    EXPECT_GT(tinta().der, 60);
}

TEST_F(PlatTexto, RotatedTextTurnsAboutItsReferencePoint)
{
    plat_fuente_logica_t lf = logica("Arial", -14);
    // The angle is in tenths of a degree, so 900 is a quarter turn and the text reads from bottom
    // to top.
    lf.escape = 900;
    plat_dc_pon_fuente(dc, fuente(lf));
    plat_imagen_rellena(img, BLANCO);
    int32_t w = ancho("Vertical");
    plat_dc_pon_alineacion(dc, PLAT_TA_BASELINE);
    plat_dc_texto(dc, 100, 75, "Vertical", -1);
    caja_tinta_t c = tinta();
    ASSERT_GT(c.n, 0);
    EXPECT_GT(c.abj - c.arr, 3 * (c.der - c.izq));   // runs upwards
    // The baseline starts at row 75 and these letters run upwards from it, so 75 is the last row
    // allowed; the edge is one past it.
    EXPECT_LE(c.abj, 76);
    // The unrotated width becomes the height. One extra pixel is allowed for rounding.
    EXPECT_GE(c.arr, 75 - w - 1);
    EXPECT_LT(c.izq, 100);   // the ascent lies left of the baseline
}

TEST_F(PlatTexto, AntiAliasingOnlyWhenAskedFor)
{
    plat_fuente_logica_t lf = logica("Arial", -20);
    lf.suavizado = CIERTO;
    plat_dc_pon_fuente(dc, fuente(lf));
    plat_dc_texto(dc, 4, 4, "Suave", -1);
    int grises = 0;
    // Counts pixels that are neither black nor white. GlyphsStayInsideTheirExtentBox requires that
    // there be none when smoothing is not requested.
    for (int i = 0; i < 200 * 80; i++) grises += img->pixeles[i] != 0 && img->pixeles[i] != 0xFFFFFF;
    EXPECT_GT(grises, 0);
}

// A font of 4 x 5 glyphs for 'A' and 'B', 'A' being the default.
class PlatFuenteMapa : public PlatTexto {
protected:
    // Returns a valid table description by value, so a test can spoil one field without affecting
    // the others. Its bits pointer refers to the fixture's own array and is good only as long as
    // the fixture.
    plat_fuente_mapa_t mapa()
    {
        plat_fuente_mapa_t m;
        memset(&m, 0, sizeof m);
        m.alto = 5;
        // Four of the five rows stand on or above the baseline; the last one is the descent.
        m.ascenso = 4;
        m.ancho = 4;
        m.bytes_fila = 1;
        m.bits = bits;
        m.primero = 'A';
        m.ultimo = 'B';
        m.defecto = 'A';
        strcpy(m.cara, "RORO");
        return m;
    }
    // Glyphs follow one another, one byte for each row from the top, so row r of glyph g is byte g
    // * 5 + r.
    const uint8_t bits[10] = {
        0x60, 0x90, 0xF0, 0x90, 0x00,   // A
        0xE0, 0x90, 0xE0, 0xF0, 0x80,   // B, one row below the baseline
    };
};

TEST_F(PlatFuenteMapa, DrawsExactlyTheGlyphBits)
{
    plat_fuente_mapa_t m = mapa();
    plat_fuente_t *f = plat_fuente_crea_mapa(&m);
    ASSERT_NE(f, nullptr);
    fuentes.push_back(f);
    plat_dc_pon_fuente(dc, f);
    plat_dc_texto(dc, 10, 20, "AB", -1);
    for (int g = 0; g < 2; g++)
        for (int r = 0; r < 5; r++)
            for (int c = 0; c < 4; c++) {
                // The leftmost column is the top bit. For g = 1, r = 2, c = 3 this reads bit 4 of
                // byte 7, and the pixel is expected at x = 10 + 4 + 3 = 17, y = 22.
                bool esperado = (bits[g * 5 + r] >> (7 - c)) & 1;
                EXPECT_EQ(plat_imagen_color(img, 10 + 4 * g + c, 20 + r) == NEGRO, esperado) << g << " " << r << " " << c;
            }
    // The loop looks only inside the two cells. The total over the whole image shows that nothing
    // was drawn outside them.
    EXPECT_EQ(tinta().n, 10 + 13);
    // Codes outside the table draw the default glyph.
    plat_imagen_rellena(img, BLANCO);
    plat_dc_texto(dc, 10, 20, "z", -1);
    // The same ten pixels as the A in the sum above, because A is the table's default.
    EXPECT_EQ(tinta().n, 10);
    plat_metricas_t met;
    plat_dc_metricas(dc, &met);
    EXPECT_EQ(met.alto, 5);
    EXPECT_EQ(met.ascenso, 4);
    EXPECT_TRUE(met.de_mapa);
    EXPECT_TRUE(met.paso_fijo);
    EXPECT_EQ(ancho("ABA"), 12);
    plat_fuente_logica_t lf;
    // A bitmap font can be described like an outline one, with its face name and its cell height.
    plat_fuente_descripcion(f, &lf);
    EXPECT_STREQ(lf.cara, "RORO");
    EXPECT_EQ(lf.alto, 5);
}

TEST_F(PlatFuenteMapa, QuarterTurnsRotateThePixelsExactly)
{
    plat_fuente_mapa_t m = mapa();
    m.escape = 900;
    plat_fuente_t *f = plat_fuente_crea_mapa(&m);
    ASSERT_NE(f, nullptr);
    fuentes.push_back(f);
    plat_dc_pon_fuente(dc, f);
    plat_dc_pon_alineacion(dc, PLAT_TA_BASELINE);
    // With baseline alignment the point (50, 50) is on the baseline, so the four rows of the
    // ascent fall to its left.
    plat_dc_texto(dc, 50, 50, "A", -1);
    // Glyph pixel (c, r) lies c along the text (upwards) and r - 4 down (rightwards).
    for (int r = 0; r < 5; r++)
        for (int c = 0; c < 4; c++) {
            bool esperado = (bits[r] >> (7 - c)) & 1;
            // Glyph column 1 of row 0 must land at (46, 49): four pixels left for the row and one
            // up for the column.
            EXPECT_EQ(plat_imagen_color(img, 50 + (r - 4), 50 - c) == NEGRO, esperado) << r << " " << c;
        }
    plat_fuente_logica_t lf;
    plat_fuente_descripcion(f, &lf);
    EXPECT_EQ(lf.escape, 900);
}

TEST_F(PlatFuenteMapa, InconsistentTablesAreRefused)
{
    plat_fuente_mapa_t m = mapa();
    // One byte holds eight pixels, so nine columns do not fit with bytes_fila at 1.
    m.ancho = 9;   // wider than a row of bytes
    EXPECT_EQ(plat_fuente_crea_mapa(&m), nullptr);
    // Each case starts again from the good table, so a refusal is due to the one field changed
    // after it.
    m = mapa();
    // The default has to be one of the glyphs present, from primero to ultimo.
    m.defecto = 'C';
    EXPECT_EQ(plat_fuente_crea_mapa(&m), nullptr);
    m = mapa();
    // More rows above the baseline than the five the cell has.
    m.ascenso = 6;
    EXPECT_EQ(plat_fuente_crea_mapa(&m), nullptr);
    m = mapa();
    m.bits = nullptr;
    EXPECT_EQ(plat_fuente_crea_mapa(&m), nullptr);
    EXPECT_EQ(plat_fuente_crea_mapa(nullptr), nullptr);
}

TEST_F(PlatFuenteMapa, InstalledFamilyAnswersItsFaceName)
{
    // three members of cells 5, 9 and 13 rows: the same glyphs, taller cells
    std::vector<std::vector<uint8_t>> tablas;
    plat_fuente_mapa_t miembros[3];
    for (int i = 0; i < 3; i++) {
        int32_t alto = 5 + 4 * i;
        // Two glyphs of alto rows, all blank. Only the first five rows of each are filled below,
        // so the taller members draw the same ink over empty rows.
        tablas.emplace_back((size_t)(2 * alto), 0);
        // The distance between glyphs is the member's height, not 5: in the 9-row member B starts
        // at byte 9.
        for (int g = 0; g < 2; g++)
            for (int r = 0; r < 5; r++) tablas.back()[(size_t)(g * alto + r)] = bits[g * 5 + r];
        miembros[i] = mapa();
        miembros[i].alto = alto;
        miembros[i].ascenso = 4;
        // The pointer survives later growth of tablas: moving a vector keeps its buffer, so only
        // the outer elements change place.
        miembros[i].bits = tablas.back().data();
    }
    ASSERT_EQ(plat_fuente_instala_familia("C:\\usr\\VELK\\BRALDEN\\RORO.FON", "RORO", miembros, 3), 3);
    // The file path identifies the family and is compared without regard to case. A second install
    // adds nothing and returns 0.
    EXPECT_EQ(plat_fuente_instala_familia("c:\\USR\\velk\\bralden\\roro.fon", "RORO", miembros, 3), 0);   // already in
    for (auto &t : tablas) std::fill(t.begin(), t.end(), 0);   // the tables were copied
    plat_fuente_logica_t lf[4];
    // The face name is also matched without regard to case, and the members come back in the order
    // of their heights.
    ASSERT_EQ(plat_fuente_enumera("roro", lf, 4), 3);
    EXPECT_EQ(lf[0].alto, 5);
    EXPECT_EQ(lf[2].alto, 13);
    EXPECT_STREQ(lf[1].cara, "RORO");
    // Without an exact member the next smaller one is used: 11 gives 9 and 7 gives 5. A request
    // above the tallest gives 13, and 0 gives the smallest. The sign makes no difference for -13.
    struct { int32_t pedido; int32_t alto; } casos[] = {{9, 9}, {-13, 13}, {11, 9}, {7, 5}, {40, 13}, {0, 5}};
    for (const auto &c : casos) {
        plat_fuente_logica_t d{};
        d.alto = c.pedido;
        strcpy(d.cara, "Roro");
        plat_fuente_t *f = plat_fuente_crea(&d);
        ASSERT_NE(f, nullptr);
        fuentes.push_back(f);
        plat_metricas_t met;
        plat_fuente_metricas(f, &met);
        EXPECT_TRUE(met.de_mapa) << c.pedido;
        EXPECT_EQ(met.alto, c.alto) << c.pedido;
    }
    // an enumerated description rotated a quarter turn draws the member turned
    lf[1].escape = 900;
    plat_fuente_t *girada = plat_fuente_crea(&lf[1]);
    ASSERT_NE(girada, nullptr);
    fuentes.push_back(girada);
    plat_fuente_logica_t desc;
    plat_fuente_descripcion(girada, &desc);
    EXPECT_EQ(desc.escape, 900);
    plat_dc_pon_fuente(dc, girada);
    plat_dc_texto(dc, 50, 50, "A", -1);
    // The turned glyph has the same ten pixels as the upright A, so none was lost or drawn twice.
    EXPECT_EQ(tinta().n, 10);
    // removed: the name is an outline face again, the fonts made stay good
    EXPECT_TRUE(plat_fuente_quita_familia("C:\\USR\\VELK\\BRALDEN\\RORO.FON"));
    // Removing reports whether the family was there, so the second call is false.
    EXPECT_FALSE(plat_fuente_quita_familia("C:\\USR\\VELK\\BRALDEN\\RORO.FON"));
    // With no array and a capacity of 0 the call only counts the members.
    EXPECT_EQ(plat_fuente_enumera("RORO", nullptr, 0), 0);
    plat_fuente_logica_t d{};
    d.alto = 9;
    strcpy(d.cara, "RORO");
    plat_fuente_t *f = plat_fuente_crea(&d);
    ASSERT_NE(f, nullptr);
    fuentes.push_back(f);
    plat_metricas_t met;
    plat_fuente_metricas(f, &met);
    // The same name that gave a bitmap font before now goes through the ordinary face choice.
    EXPECT_FALSE(met.de_mapa);
    plat_imagen_rellena(img, BLANCO);
    plat_dc_pon_fuente(dc, girada);
    plat_dc_texto(dc, 50, 50, "B", -1);
    // B was not drawn with this font before the removal. Its thirteen pixels show that the font
    // still has the whole glyph table, not just what it had already drawn.
    EXPECT_EQ(tinta().n, 13);
    // refused installs
    plat_fuente_mapa_t malo = mapa();
    // One member with a default outside its own range is enough to make the install add nothing.
    malo.defecto = 'Z';
    EXPECT_EQ(plat_fuente_instala_familia("X.FON", "RORO", &malo, 1), 0);
    EXPECT_EQ(plat_fuente_instala_familia("X.FON", "", miembros, 1), 0);
    // This name is 32 characters long and is refused, not cut to fit.
    EXPECT_EQ(plat_fuente_instala_familia("X.FON", "UNA FAMILIA DE NOMBRE MUY LARGOS", miembros, 1), 0);
    EXPECT_EQ(plat_fuente_instala_familia("X.FON", "RORO", miembros, 0), 0);
    // None of the refused installs left a member behind under the valid name.
    EXPECT_EQ(plat_fuente_enumera("RORO", nullptr, 0), 0);
}

}  // namespace
