// Tests of the screen layer: zones of the main window, attribute stacks,
// drawing primitives and clipping, saved backgrounds, screen scales and the
// e0 scale, lines across the visible window, cursors and the pointer.
#include <cmath>

#include "atrib.h"
#include "cursores.h"
#include "dlgrect.h"
#include "escalas.h"
#include "linmens.h"
#include "textofmt.h"
#include "velkstr.h"
#include "primitiv.h"
#include "punto.h"
#include "raton.h"
#include "tableta.h"
#include "zonas.h"
#include "prueba_dialogo.h"

namespace {

// Fixture for the tests below. A test that draws calls activa, works on the context that
// bucle_GetHDC returns, and ends with desactiva. Tests that just compute zones or scales do
// without the pair.
class Capa : public PruebaDialogo {
protected:
    // h_ and dc_ are filled by bucle_ActivaVentana and handed back to bucle_RestauraVentana. There
    // is one pair per test, so a second activa before desactiva would overwrite the values the
    // first one needs for its restore.
    plat_hwnd_t h_ = nullptr;
    plat_dc_t *dc_ = nullptr;
    void activa()
    {
        bucle_ActivaVentana(principal, nullptr, &h_, &dc_);
        ginicializa();
        tinicializa();
        // The white ground is what lets the tests prove that nothing was drawn: an untouched pixel
        // reads back as 0xFFFFFF.
        plat_brocha_t blanco = plat_brocha_solida(0xFFFFFF);
        plat_rect_t r = {0, 0, d_XSIZE(), d_YSIZE()};
        plat_dc_rellena_rect(bucle_GetHDC(), &r, &blanco);
    }
    void desactiva() { bucle_RestauraVentana(principal, nullptr, h_, dc_); }
    // reads through no clip: the clip of the test stays stored in d_GetClip
    plat_color_t px(int x, int y)
    {
        // The null rectangle takes the clip off the context and px does not put it back, so a test
        // draws its clipped shapes first and reads pixels afterwards.
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        return plat_dc_lee_pixel(bucle_GetHDC(), x, y);
    }
};

// Status-line callback for d_DefineZonas. The corners are inclusive, so 0 to 399 and 0 to 19 make
// a zone of 400 x 20 pixels.
static void barra_estado(int16_t *ox, int16_t *oy, int16_t *ex, int16_t *ey)
{
    *ox = 0;
    *oy = 0;
    *ex = 399;
    *ey = 19;
}

TEST_F(Capa, ClasesDeTamanyo)
{
    // The limits are strict and both sides have to pass: 1001 x 701 is class 2, but 1000 x 701
    // drops to 1. One large side does not help, as 700 x 800 and 1200 x 500 both stay in class 0.
    struct { int16_t x, y, clase; } casos[] = {{1001, 701, 2}, {1000, 701, 1}, {701, 501, 1}, {700, 800, 0}, {1200, 500, 0}};
    for (auto c : casos) {
        d_DefineTamanyo(c.x, c.y);
        EXPECT_EQ(d_TAMPANT(), c.clase) << c.x << "x" << c.y;
    }
}

TEST_F(Capa, ZonasDeLaVentanaPrincipal)
{
    d_DefineTamanyo(1024, 768);
    d_DefineZonas(0, nullptr);
    // The menu column is twelve characters wide plus 8 pixels. The font size is read after
    // d_DefineZonas, so the expectations follow whatever cell size the layout worked with.
    int16_t w = static_cast<int16_t>(12 * d_FONTX() + 4 + 4), h = d_FONTY();
    EXPECT_EQ(d_MENUXSIZE(), w);
    EXPECT_EQ(d_MENUX(), 1024 - w);
    // no status-line callback: a 1 x 1 zone at the top-left
    EXPECT_EQ(d_ESTXSIZE(), 1);
    EXPECT_EQ(d_ESTYSIZE(), 1);
    EXPECT_EQ(d_ESTX(), 0);
    // Zone positions count rows upwards from the bottom of the window: a one-row zone at the top
    // starts at 768 - 1 = 767, while the key zone at the bottom starts at 0.
    EXPECT_EQ(d_ESTY(), 767);
    EXPECT_EQ(d_PANTY(), h + 2);
    EXPECT_EQ(d_PANTXSIZE(), 1024 - (w + 2));
    // From the 768 rows go the status row, a gap of 2, the text row of height h and another gap of
    // 2.
    EXPECT_EQ(d_PANTYSIZE(), 768 - 1 - 2 - h - 2);
    // The map is as wide as the menu column, and its height keeps the width-to-height ratio of the
    // drawing zone, with the fraction cut off.
    EXPECT_EQ(d_MAPAYSIZE(), static_cast<int16_t>(double(d_PANTYSIZE()) * w / d_PANTXSIZE()));
    EXPECT_EQ(d_MAPAY(), 768 - d_MAPAYSIZE());
    EXPECT_EQ(d_TECLY(), 0);
    EXPECT_EQ(d_TECLYSIZE(), h);
    EXPECT_EQ(d_MENUY(), h + 2);
    // The menu gets the rows left between the key zone and the map, less a gap of 2 on either
    // side.
    EXPECT_EQ(d_MENUYSIZE(), 768 - d_MAPAYSIZE() - 2 - h - 2);
    EXPECT_EQ(atr_Pendientes(), 0);   // the measuring is bracketed

    d_DefineZonas(0, barra_estado);
    EXPECT_EQ(d_ESTXSIZE(), 400);
    EXPECT_EQ(d_ESTYSIZE(), 20);
    EXPECT_EQ(d_ESTY(), 748);
    EXPECT_EQ(d_ESTYPULSACION(), 748 + d_FONTY() / 2 + 4);

    // the full-window layout keeps the menu column but nothing else
    d_DefineZonas(1, barra_estado);
    EXPECT_EQ(d_PANTY(), 0);
    EXPECT_EQ(d_PANTXSIZE(), 1024);
    EXPECT_EQ(d_PANTYSIZE(), 768);
    EXPECT_EQ(d_MAPAXSIZE(), 0);
    EXPECT_EQ(d_MAPAYSIZE(), 0);
    EXPECT_EQ(d_TECLXSIZE(), 0);
    EXPECT_EQ(d_MENUYSIZE(), 0);
    EXPECT_EQ(d_MENUXSIZE(), w);
    EXPECT_EQ(d_MENUX(), 1024 - w);
}

TEST_F(Capa, MapaConLasProporcionesDelDibujo)
{
    // a 600 x 400 drawing zone beside a 110-pixel menu column gives a 110 x 73 map
    int16_t w = static_cast<int16_t>(12 * 8 + 4 + 2);   // 8-pixel cells before the fonts exist: 102
    // The sizes below are built on 8-pixel cells, so the test stops here if fonts were already
    // created and could give other measures.
    ASSERT_FALSE(fnt_Creadas());
    // The window is worked out backwards from the wanted zone: 600 + 102 + 2 = 704 columns, and
    // 400 + 1 + 2 + 16 + 2 = 421 rows.
    int16_t xs = static_cast<int16_t>(600 + w + 2), ys = static_cast<int16_t>(400 + 1 + 2 + 16 + 2);
    d_DefineTamanyo(xs, ys);
    d_DefineZonas(0, nullptr);
    ASSERT_EQ(d_PANTXSIZE(), 600);
    ASSERT_EQ(d_PANTYSIZE(), 400);
    EXPECT_EQ(d_MAPAXSIZE(), w);
    // 400 * 102 / 600 gives a map 68 rows high.
    EXPECT_EQ(d_MAPAYSIZE(), static_cast<int16_t>(400.0 * w / 600));
    // The cast cuts instead of rounding: 73.33 becomes 73.
    EXPECT_EQ(static_cast<int16_t>(400.0 * 110 / 600), 73);
    // a client area narrower than the menu column
    auto cajas = prueba_informes([] {
        // Once the menu column and its gap are taken from 50 pixels, the width of the drawing zone
        // is negative, which has to be reported.
        d_DefineTamanyo(50, 400);
        d_DefineZonas(0, nullptr);
    });
    ASSERT_FALSE(cajas.empty());
    EXPECT_THAT(cajas[0], Informe("PANTXSIZE > 0"));
}

TEST_F(Capa, ColorTraducidoEnPantallasDePaleta)
{
    // deeper than 8 bits: the argument in every mode
    activa();
    d_InicializaPantalla();
    gmodo_xor();
    for (int16_t c = 0; c < 16; c++) EXPECT_EQ(d_IndiceColor(c, 0), c);
    desactiva();
    // an 8-bit profile: an exclusive-or pen gets tabla[tabla[fondo] ^ tabla[c]]
    plat_pantalla_configura(1024, 768, 8);
    pal_ReiniciaModulo();   // the pens of the deeper display go
    pal_CreaCache();
    plat_dc_t *dc = plat_dc_crea(plat_imagen_crea(8, 8, 8));
    plat_hwnd_t h;
    plat_dc_t *dv;
    bucle_ActivaVentana(principal, dc, &h, &dv);
    d_InicializaPantalla();
    EXPECT_EQ(d_BitsPixel(), 8);
    ginicializa();
    gfondo(0);
    gmodo_xor();
    int16_t c = 12;
    // On a palette display exclusive or combines palette indices, not colours. The background
    // index and the index of colour 12 are combined, and the result goes through the table once
    // more; & 15 keeps it within the sixteen entries.
    int16_t esperado = d_IndicePaleta(static_cast<int16_t>((d_IndicePaleta(0) ^ d_IndicePaleta(c)) & 15));
    EXPECT_EQ(d_IndiceColor(c, 0), esperado);
    gcolor(c);
    EXPECT_EQ(plat_dc_pluma(dc).color, pal_Color(esperado));   // the translated pen, not colour 12
    EXPECT_EQ(d_IndiceColor(c, 1), c);   // text in normal mode is not translated
    gmodo_normal();
    EXPECT_EQ(d_IndiceColor(c, 0), c);
    EXPECT_EQ(plat_dc_rop2(dc), PLAT_R2_COPYPEN);
    bucle_RestauraVentana(principal, dc, h, dv);
    // The image is reached through the context, so it is fetched before the context is freed and
    // then released on its own.
    plat_imagen_t *img = plat_dc_imagen(dc);
    plat_dc_libera(dc);
    plat_imagen_libera(img);
    // 16 is the first index past the table. The unsigned cast in the reported condition turns a
    // negative index into a large number, so one comparison covers both ends.
    auto cajas = prueba_informes([] { d_IndiceColor(16, 0); });
    ASSERT_FALSE(cajas.empty());
    EXPECT_THAT(cajas[0], Informe("(unsigned short)idColor<16"));
}

TEST_F(Capa, PilasDeAtributos)
{
    activa();
    ginicializa();
    tinicializa();
    gcolor(1);
    // 25 is the full depth of either stack. The save comes before the colour change, so the bottom
    // entry holds colour 1 for graphics and the colour left by tinicializa, 7, for text. Those are
    // the values expected after 25 restores.
    for (int16_t i = 0; i < 25; i++) {
        gguardar();
        tguardar();
        gcolor(static_cast<int16_t>(2 + i % 10));
        tcolor(static_cast<int16_t>(2 + i % 10));
    }
    for (int i = 0; i < 25; i++) {
        greponer();
        treponer();
    }
    EXPECT_EQ(gcolor_actual(), 1);
    EXPECT_EQ(tcolor_actual(), 7);
    EXPECT_EQ(plat_dc_pluma(bucle_GetHDC()).color, pal_Color(1));   // applied to the context
    EXPECT_EQ(atr_Pendientes(), 0);

    EntornoPrueba e("ENPRUEBA", "1");
    // In each run of 26 calls just the last one is reported. The 26th save finds the stack full
    // and is not stored, so 25 restores empty the stack and the 26th has nothing to take. That
    // makes four reports in a fixed order, with both stacks level again.
    auto cajas = prueba_informes([] {
        for (int i = 0; i < 26; i++) gguardar();
        for (int i = 0; i < 26; i++) greponer();
        for (int i = 0; i < 26; i++) tguardar();
        for (int i = 0; i < 26; i++) treponer();
    });
    ASSERT_EQ(cajas.size(), 4u) << prueba_cajas();
    EXPECT_NE(cajas[0].find("Se ha llamado a gguardar mas de 25 veces"), std::string::npos);
    EXPECT_NE(cajas[1].find("Se ha llamado a greponer sin haber llamado a gguardar"), std::string::npos);
    EXPECT_NE(cajas[2].find("Se ha llamado a tguardar mas de 25 veces"), std::string::npos);
    EXPECT_NE(cajas[3].find("Se ha llamado a treponer sin haber llamado a tguardar"), std::string::npos);
    // an unmatched restore changes nothing
    gcolor(4);
    prueba_informes([] { greponer(); });
    EXPECT_EQ(gcolor_actual(), 4);
    // One save is left open on purpose, so that gcomprueba has a single missing restore to count.
    gguardar();
    cajas = prueba_informes([] { gcomprueba(); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("Faltan 1 llamadas a greponer"), std::string::npos);
    greponer();
    desactiva();
}

TEST_F(Capa, PlumaPunteadaYFuentes)
{
    activa();
    ginicializa();
    // The line pattern chooses both pen and background mode: 0xFFFF gives a solid pen on an opaque
    // ground, 0xEEEE a dotted one on a transparent ground, so the picture shows through the gaps.
    glinea(0xFFFF);
    EXPECT_EQ(plat_dc_pluma(bucle_GetHDC()).estilo, PLAT_PS_SOLID);
    EXPECT_EQ(plat_dc_modo_fondo(bucle_GetHDC()), PLAT_OPAQUE);
    glinea(0xEEEE);
    EXPECT_EQ(plat_dc_pluma(bucle_GetHDC()).estilo, PLAT_PS_DOT);
    EXPECT_EQ(plat_dc_modo_fondo(bucle_GetHDC()), PLAT_TRANSPARENT);
    gmodo(3);
    EXPECT_EQ(plat_dc_rop2(bucle_GetHDC()), PLAT_R2_XORPEN);
    // Mode 3 is exclusive or; 4 is outside the accepted modes and gives one report.
    auto cajas = prueba_informes([] { gmodo(4); });
    EXPECT_EQ(cajas.size(), 1u);
    tinicializa();
    EXPECT_EQ(tfuente_actual(), 2);
    // The font has to be chosen before highlighting is asked for: the request made under font 0 is
    // dropped, and the same request under font 1 is kept.
    tfuente0();
    tresaltado(1);
    EXPECT_EQ(t_actuales()->resaltado, 0);   // only font 1 is highlighted
    tfuente1();
    tresaltado(1);
    EXPECT_EQ(t_actuales()->resaltado, 1);
    desactiva();
}

TEST_F(Capa, RecorteGruesoDeLineas)
{
    // Each row holds the end to be cut, the other end, the result and the end expected afterwards.
    // Coordinates are brought to 10000 at most in size: -20000 on a horizontal line becomes -10000
    // and its y stays at 10. When the cut is refused the point keeps its old values.
    struct { int32_t x, y, xo, yo; BOOL ok; int32_t rx, ry; } casos[] = {
        {-20000, 10, 100, 10, CIERTO, -10000, 10},
        {100, 30000, 100, 0, CIERTO, 100, 10000},
        {5, 5, 0, 0, CIERTO, 5, 5},
        {-20000, -20000, -20000, -20000, FALSO, -20000, -20000},   // the other end is out too: nothing moves
        {-20000, 30000, 20000, 15000, FALSO, -20000, 30000},   // the other end is beyond 10000 too
    };
    for (auto c : casos) {
        // d_RecortaExtremo moves the point in place, so it works on copies and the table row stays
        // usable for the messages.
        int32_t x = c.x, y = c.y;
        EXPECT_EQ(d_RecortaExtremo(&x, &y, c.xo, c.yo), c.ok) << c.x << "," << c.y;
        EXPECT_EQ(x, c.rx) << c.x << "," << c.y;
        EXPECT_EQ(y, c.ry) << c.x << "," << c.y;
    }
    activa();
    gcolor(12);
    d_linea_clip(0, 5, 0, 50);   // on column 0: not drawn
    EXPECT_EQ(px(0, 20), 0xFFFFFFu);
    // The fractional end 100.4 counts as column 100. As the end pixel is left out, column 99 is
    // the last one painted.
    d_linea_clip(-20000, 10, 100.4, 10);
    EXPECT_EQ(px(0, 10), pal_Color(12));
    EXPECT_EQ(px(99, 10), pal_Color(12));
    EXPECT_EQ(px(100, 10), 0xFFFFFFu);   // the last pixel is not drawn
    d_linea_clip(-30000, 20, -30000, 300);   // both x <= 0
    EXPECT_EQ(px(0, 100), 0xFFFFFFu);
    desactiva();
}

TEST_F(Capa, DireccionDeAngulos)
{
    // Angles are in tenths of a degree, and dy is negative upwards because window rows grow
    // downwards. 300 is 30 degrees: 1000 * cos = 866 and -1000 * sin = -500. The multiples of 45
    // degrees from 450 to 3150 give steps of 100 instead, so callers may rely on the direction but
    // not on the length.
    struct { int32_t a, dx, dy; } casos[] = {{0, 1000, 0},      {450, 100, -100},  {900, 0, -100},  {1350, -100, -100},
                                              {1800, -100, 0},   {2250, -100, 100}, {2700, 0, 100},  {3150, 100, 100},
                                              {3600, 1000, 0},   {300, 866, -500},  {3300, 866, 500}};
    for (auto c : casos) {
        int32_t dx, dy;
        d_DireccionAngulo(c.a, &dx, &dy);
        EXPECT_EQ(dx, c.dx) << c.a;
        EXPECT_EQ(dy, c.dy) << c.a;
    }
}

TEST_F(Capa, ClipDeZonasYRectangulos)
{
    d_DefineZonas(0, nullptr);
    activa();
    d_Clip(CLIP_OUT, 50, 60, 10, 20);   // corners ordered
    int16_t cmd, x1, y1, x2, y2;
    d_GetClip(&cmd, &x1, &y1, &x2, &y2);
    EXPECT_EQ(cmd, CLIP_OUT);
    EXPECT_EQ(x1, 10);
    EXPECT_EQ(y2, 60);
    // The fill is larger than the clip on every side, so the edge of the painted area is the edge
    // of the clip itself.
    d_RellenaRectangulo(12, 0, 0, 100, 100);
    EXPECT_EQ(px(10, 20), pal_Color(12));
    EXPECT_EQ(px(50, 60), pal_Color(12));   // both corners included
    EXPECT_EQ(px(51, 60), 0xFFFFFFu);
    EXPECT_EQ(px(9, 20), 0xFFFFFFu);
    d_Clip(CLIP_NO, 0, 0, 0, 0);
    d_GetClip(&cmd, &x1, &y1, &x2, &y2);
    // Removing the clip stores the whole window as the rectangle, with inclusive corners, hence
    // the - 1.
    EXPECT_EQ(x2, d_XSIZE() - 1);
    EXPECT_EQ(y2, d_YSIZE() - 1);
    // the drawing zone in window rows; the message line below it stays
    col_LeeColores(CIERTO);
    d_BorraPantalla();
    // d_PANTY counts from the bottom while px takes rows from the top, so the last row of the
    // drawing zone is d_YSIZE() - d_PANTY() - 1 and the next row already belongs to the message
    // line.
    EXPECT_EQ(px(5, d_YSIZE() - d_PANTY() - 1), pal_Color(col_Colores.bgpant));
    EXPECT_EQ(px(5, d_YSIZE() - d_PANTY()), 0xFFFFFFu);
    EXPECT_EQ(px(d_PANTXSIZE(), 300), 0xFFFFFFu);
    d_Clip(CLIP_NO, 0, 0, 0, 0);
    // outline by four lines; exclusive or twice gives the picture back
    gcolor(1);
    d_Rectangulo(200, 200, 220, 210);
    EXPECT_EQ(px(200, 205), pal_Color(1));
    EXPECT_EQ(px(220, 205), pal_Color(1));
    operacion_raster_t inv = {0x87, 30, 30, 0, 0, 195, 195, 0, 0};
    plat_color_t antes = px(200, 205);
    d_OperaRectangulo(&inv);
    // This check is needed for the one that follows: an operation that drew nothing would also
    // leave the pixel equal after two calls.
    EXPECT_NE(px(200, 205), antes);
    d_OperaRectangulo(&inv);
    EXPECT_EQ(px(200, 205), antes);
    gmodo_xor();
    gcolor(12);
    plat_color_t fondo = px(310, 300);
    d_linea(300, 300, 340, 300);
    EXPECT_NE(px(310, 300), fondo);
    d_linea(300, 300, 340, 300);
    EXPECT_EQ(px(310, 300), fondo);
    gmodo_normal();
    // Command 7 is not one of the clip commands, so the call ends in a report.
    auto cajas = prueba_informes([] { d_AplicaClip(7, 0, 0, 1, 1); });
    ASSERT_FALSE(cajas.empty());
    EXPECT_THAT(cajas[0], Informe("cmd == CLIP_OUT"));
    desactiva();
}

TEST_F(Capa, FondosGuardados)
{
    activa();
    d_RellenaRectangulo(12, 10, 10, 20, 20);
    int16_t f = d_GuardaFondo(10, 10, 20, 20);
    // Handles count from 1, which leaves 0 free to mean that the save failed.
    ASSERT_EQ(f, 1);
    d_RellenaRectangulo(1, 0, 0, 50, 50);
    // Restoring also gives the slot back. The loop below fills sixteen slots and gets 16 as its
    // last handle, which could not happen if this first one were still held.
    d_RestauraFondo(f);
    EXPECT_EQ(px(15, 15), pal_Color(12));
    EXPECT_EQ(px(5, 5), pal_Color(1));
    // sixteen slots, the 17th save gives 0
    int16_t h[16];
    for (int i = 0; i < 16; i++) h[i] = d_GuardaFondo(static_cast<int16_t>(i * 10), 0, 5, 5);
    EXPECT_EQ(h[15], 16);
    EXPECT_EQ(d_GuardaFondo(0, 0, 5, 5), 0);
    d_LiberaFondo(h[3]);
    // h[3] is handle 4, since handles are the slot index plus 1; a new save takes the freed slot.
    EXPECT_EQ(d_GuardaFondo(0, 0, 5, 5), 4);   // the freed slot again
    d_LiberaFondos();
    d_RestauraFondo(20);   // beyond the slots: nothing
    desactiva();
    // a rectangle that stuck out below the screen: the part not saved is repainted
    plat_pintado_t ps;
    // The window is validated first, so that the update area read at the end comes from the
    // restore alone.
    plat_ventana_valida_rect(principal, nullptr);
    activa();
    plat_punto_t o = {0, 0};
    plat_ventana_cliente_a_pantalla(principal, &o);
    // The screen height less the screen row of the client origin gives the client row where the
    // screen ends. The assertion after it makes sure that the window really reaches below the
    // screen.
    int16_t abajo = static_cast<int16_t>(plat_pantalla_alto() - o.y);   // first client row off the screen
    ASSERT_LT(abajo, d_YSIZE());
    // The rectangle starts ten rows above the screen edge and is 20 high, so half of it can be
    // saved and the other half cannot.
    int16_t g = d_GuardaFondo(10, static_cast<int16_t>(abajo - 10), 30, 20);
    ASSERT_GT(g, 0);
    d_RestauraFondo(g);
    desactiva();
    // Starting a paint is how the pending update area is read: ps.rect has to begin at the first
    // row that could not be saved.
    plat_dc_t *dc = plat_ventana_comienza_pintado(principal, &ps);
    ASSERT_NE(dc, nullptr);
    plat_ventana_termina_pintado(principal, &ps);
    EXPECT_EQ(ps.rect.izq, 10);
    EXPECT_EQ(ps.rect.arr, abajo);   // the saved rows were validated again
    EXPECT_GT(ps.rect.abj, abajo);
}

TEST_F(Capa, OemAAnsiPorTablaDirecta)
{
    // The literal is split after \x05 because a hexadecimal escape takes in the hexadecimal digits
    // that follow it, and the letter a is one of them.
    char t[] = "\x03\x05" "a\x01\x02\x06\xED\x8E\xA4";
    d_OemAAnsi(t);
    EXPECT_EQ(static_cast<unsigned char>(t[0]), 0x03);   // the colour escape stays
    EXPECT_EQ(static_cast<unsigned char>(t[1]), 0x05);
    EXPECT_EQ(t[2], 'a');
    EXPECT_EQ(static_cast<unsigned char>(t[3]), 0x01);
    EXPECT_EQ(static_cast<unsigned char>(t[5]), 0x06);
    // The casts keep the comparison right where plain char is signed, since bytes from 0x80 up
    // would otherwise compare as negative numbers.
    EXPECT_EQ(static_cast<unsigned char>(t[6]), 0xD8);
    EXPECT_EQ(static_cast<unsigned char>(t[7]), 0xC3);
    EXPECT_EQ(static_cast<unsigned char>(t[8]), 0xF1);   // n with tilde through the code page
    // The conversion writes into the text it is given, so even the empty case needs an array of
    // its own rather than a literal.
    char vacio[] = "";
    d_OemAAnsi(vacio);
    EXPECT_EQ(vacio[0], '\0');
    activa();
    int16_t x1 = -1, x2 = -1;
    d_TextoAlineado(40, 40, -1, "abc", &x1, &x2);
    EXPECT_EQ(x1, 40);
    EXPECT_EQ(x2, x1);
    d_TextoAlineado(40, 40, 1, "abc", &x1, &x2);
    EXPECT_EQ(x2, 40);
    desactiva();
}

TEST_F(Capa, EscalasDePantallaYMapa)
{
    d_DefineZonas(0, nullptr);
    esc_Inicializa();
    double ppm;
    punto_t o;
    esc_DatosPantalla(&o, nullptr, nullptr, &ppm);
    EXPECT_DOUBLE_EQ(ppm, 1.0);   // one metre per pixel at start
    // A window of a tenth of the zone's pixels, in metres, makes the scale 10 pixels per metre in
    // both directions.
    punto_t a = {0, 0}, b = {d_PANTXSIZE() / 10.0, d_PANTYSIZE() / 10.0};
    esc_CambiaVentanaPantalla(&a, &b);
    esc_DatosPantalla(nullptr, nullptr, nullptr, &ppm);
    EXPECT_NEAR(ppm, 10.0, 1e-9);
    // On the screen the sign of a length is kept; for a user item, further down, the same call
    // gives 10.
    EXPECT_EQ(esc_MetrosAPixels(-1.0), -10);
    EXPECT_NEAR(esc_PixelsAMetros(2.5), 0.3, 1e-12);   // 2.5 rounds to 3
    double x = 1.0, y = 2.0;
    esc_PuntoAPixels(&x, &y);
    // Points, unlike lengths, also get the origin of the drawing zone added: 1 m becomes d_PANTX()
    // + 10.
    EXPECT_EQ(x, d_PANTX() + 10);
    EXPECT_EQ(y, d_PANTY() + 20);
    esc_PixelsAPunto(&x, &y);
    EXPECT_NEAR(x, 1.0, 1e-9);
    EXPECT_NEAR(y, 2.0, 1e-9);
    // a user item: absolute lengths, rotation ignored
    e0_VentanaPixels(0, 99, 199, 0, 3);
    e0_VentanaMetros(0, 0, 20, 10, 0);
    e0_SetSalida(nullptr, e0_USERITEM);
    EXPECT_EQ(esc_MetrosAPixels(-1.0), 10);
    esc_SetGiro(1, 0, 1);
    x = 3;
    y = 4;
    esc_Gira(&x, &y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    e0_SetSalida(nullptr, e0_PANTALLA);
    // The rotation set for the user item is taken off once the output is the screen again, because
    // the line ends below are expected without it.
    esc_SetGiro(0, 1, 0);
    // no rotation: the horizontal line ends at the window's left and right pixel edges
    double x1, x2;
    ASSERT_EQ(esc2_ExtremosHorizontal(5.0, &x1, &x2), 1);
    double l = d_PANTX(), r = d_PANTX() + d_PANTXSIZE() - 1, yy = d_PANTY();
    esc_PixelsAPunto(&l, &yy);
    // esc_PixelsAPunto overwrites both arguments with metres, so yy must be set back to pixels
    // before the second call.
    yy = d_PANTY();
    esc_PixelsAPunto(&r, &yy);
    EXPECT_NEAR(x1, l, 1e-9);
    EXPECT_NEAR(x2, r, 1e-9);
    esc_Libera();
}

TEST_F(Capa, EscalaE0)
{
    // 200 x 100 pixels, window rows 0..100 from the top
    e0_VentanaPixels(0, 100, 200, 0, 0);
    e0_VentanaMetros(0, 0, 10, 10, 1);
    double xmin, ymin, xmax, ymax;
    e0_GetVentanaMetros(&xmin, &ymin, &xmax, &ymax);
    // The height of 10 m gets a margin of 1 m at either end, giving -1 to 11. The zone is twice as
    // wide as high, so the width grows to 24 m around the same centre: 5 - 12 = -7 and 5 + 12 =
    // 17.
    EXPECT_NEAR(xmin, -7, 1e-9);
    EXPECT_NEAR(xmax, 17, 1e-9);
    EXPECT_NEAR(ymin, -1, 1e-9);
    EXPECT_NEAR(ymax, 11, 1e-9);
    EXPECT_NEAR(e0_Escala(), 200.0 / 24, 1e-12);
    EXPECT_NEAR(e0_Aspecto(), 2.0, 1e-12);
    e0_VentanaPixels(0, 100, 100, 0, 0);   // square: the window stays as asked
    e0_VentanaMetrosAmplia(0, 0, 10, 10);
    e0_GetVentanaMetros(&xmin, &ymin, &xmax, &ymax);
    // The widened window is 22 m a side and still centred on 5, 5.
    EXPECT_NEAR(xmin, -6, 1e-9);
    EXPECT_NEAR(xmax, 16, 1e-9);
    EXPECT_NEAR(ymin, -6, 1e-9);
    EXPECT_NEAR(ymax, 16, 1e-9);
    e0_VentanaMetros(0, 0, 4, 4, 0);
    // One previous window is remembered and exchanged with the current one: the first call brings
    // back -6 to 16, the second returns to 0 to 4.
    e0_VentanaAnterior();
    e0_GetVentanaMetros(&xmin, nullptr, &xmax, nullptr);
    EXPECT_NEAR(xmin, -6, 1e-9);
    e0_VentanaAnterior();
    e0_GetVentanaMetros(&xmin, nullptr, &xmax, nullptr);
    EXPECT_NEAR(xmin, 0, 1e-9);
    EXPECT_NEAR(xmax, 4, 1e-9);
    double x = 2, y = 2;
    e0_PuntoAPixels(&x, &y);
    // 100 pixels for 4 m are 25 per metre, so 2 m fall on pixel 50. In y the count starts from the
    // lower edge of the zone, d_YSIZE() - 1 - 100.
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, d_YSIZE() - 100 - 1 + 50);
    // the state travels in window rows and comes back as it went
    rect_metros_t m;
    rect_pixels_t p;
    e0_GetEstado(&m, &p, nullptr, nullptr, nullptr);
    EXPECT_EQ(p.bottom, 100);
    EXPECT_EQ(p.top, 0);
    // The zone is changed between reading and setting the state, so the checks below cannot pass
    // unless e0_SetEstado really puts it back.
    e0_VentanaPixels(0, 50, 10, 0, 0);
    e0_SetEstado(&m, &p, nullptr, nullptr, nullptr);
    int16_t inf, sup;
    e0_GetVentanaPixels(nullptr, nullptr, &inf, &sup, nullptr);
    // Inside, the rows count from the bottom: window rows 100 and 0 become d_YSIZE() - 101 and
    // d_YSIZE() - 1.
    EXPECT_EQ(inf, d_YSIZE() - 101);
    EXPECT_EQ(sup, d_YSIZE() - 1);
    // Left and right are equal here: a window without width is refused, not just one with its
    // sides crossed.
    auto cajas = prueba_informes([] { e0_VentanaMetros(5, 0, 5, 1, 0); });
    ASSERT_FALSE(cajas.empty());
    EXPECT_THAT(cajas[0], Informe("rPantMetros.right > rPantMetros.left"));
}

TEST_F(Capa, CursoresYSusPilas)
{
    EXPECT_EQ(cur_Actual(), CUR_CRUZ);
    plat_cursor_pon_posicion(100, 100);
    cur_Lupa();
    EXPECT_EQ(cur_Actual(), CUR_LUPA);
    EXPECT_EQ(cur_Mostrado(), CUR_LUPA);
    cur_LimpiaCambio();
    cur_Lupa();   // already current: no request
    EXPECT_FALSE(cur_HaCambiado());
    // The wait cursor replaces what is shown but not the current type, and that is how
    // cur_Restaura knows what to show again.
    cur_Espera();
    EXPECT_STREQ(plat_cursor_nombre(plat_cursor_actual()), "espera");
    EXPECT_EQ(cur_Actual(), CUR_LUPA);
    cur_Restaura();
    EXPECT_EQ(cur_Mostrado(), CUR_LUPA);
    cur_Aplica();
    EXPECT_STREQ(plat_cursor_nombre(plat_cursor_actual()), "\\usr\\VELK\\lupa.cur");
    for (int16_t t = 0; t < CUR_NUM_TIPOS; t++) EXPECT_NE(cur_Handle(t), nullptr) << t;
    // The stack holds the magnifier, then the scissors, and they come back in reverse order.
    // cur_Repone makes the restored cursor the current one and lowers the level by one.
    cur_Guarda();
    cur_Tijeras();
    cur_Guarda();
    EXPECT_EQ(cur_NivelCursores(), 2);
    cur_Repone();
    EXPECT_EQ(cur_Actual(), CUR_TIJERAS);
    cur_Repone();
    EXPECT_EQ(cur_Actual(), CUR_LUPA);
    EXPECT_EQ(cur_NivelCursores(), 0);
    cur_Guarda();   // the stacks are made again
    cur_Repone();
    // Going back to level 0 releases the stacks, so a restore without a save meets a null pointer
    // and is reported.
    auto cajas = prueba_informes([] { cur_Repone(); });
    ASSERT_FALSE(cajas.empty());
    EXPECT_THAT(cajas[0], Informe("(pilaCursoresMostrar) != NULL"));
    cajas = prueba_informes([] { cur_Handle(23); });
    EXPECT_EQ(cajas.size(), 1u);
}

TEST_F(Capa, BotonSostenidoSeCuentaUnaVez)
{
    td_modo_raton();
    // The position is packed as in a window message: x = 20 in the low 16 bits, y = 30 in the high
    // ones.
    rat_Mensaje(PLAT_WM_MOUSEMOVE, 0, static_cast<plat_lparam_t>((30 << 16) | 20));
    rat_Mensaje(PLAT_WM_LBUTTONDOWN, 0, static_cast<plat_lparam_t>((30 << 16) | 20));
    // Three reads with the button held down and no message between them: the press is delivered
    // once and the reads after it give '0'.
    const char esperado[] = {'1', '0', '0'};
    for (char e : esperado) {
        cur_LeePuntero();
        EXPECT_EQ(cur_BotonPuntero(), e);
    }
    double x, y;
    cur_PosicionPuntero(&x, &y);
    EXPECT_EQ(x, 20);
    // The message counts rows from the top and the pointer from the bottom, so row 30 becomes
    // d_YSIZE() - 1 - 30.
    EXPECT_EQ(y, d_YSIZE() - 1 - 30);
    rat_Mensaje(PLAT_WM_LBUTTONUP, 0, static_cast<plat_lparam_t>((30 << 16) | 20));
    cur_LeePuntero();
    EXPECT_EQ(cur_BotonPuntero(), '0');
    rat_Mensaje(PLAT_WM_LBUTTONDOWN, 0, static_cast<plat_lparam_t>((30 << 16) | 20));
    cur_LeePuntero();
    EXPECT_EQ(cur_BotonPuntero(), '1');   // a new press counts again
}

TEST_F(Capa, ControlTPierdeLaTeclaSiguiente)
{
    // Static variables can be reached by lambdas without a capture. Their initialiser runs once
    // per process, so the assignment below sets them to zero again if the test is repeated.
    static int pausas = 0, grabadas = 0;
    pausas = grabadas = 0;
    cur_sesion_t s = {};
    s.PausaEnLaGrabacion = [] { pausas++; };
    s.GrabaTeclaSesion = [](int) { grabadas++; };
    cur_PonSesion(&s);
    bk_GuardaCaracter(20, 0);
    bk_GuardaCaracter('a', 0);
    bk_GuardaCaracter('b', 0);
    // Code 20 is Control-T. This one read uses it up together with the 'a' behind it, calls the
    // pause and returns 0. Neither key is recorded: the count is 1 after 'b' has been read.
    EXPECT_EQ(cur_LeeTecla(), 0);
    EXPECT_EQ(pausas, 1);
    EXPECT_EQ(cur_LeeTecla(), 'b');
    EXPECT_EQ(grabadas, 1);
    cur_PonSesion(nullptr);
}

// Returns the kept message as a string. lm_GetMensaje hands over a text that the caller must free,
// so it is copied first and then released; the colours are dropped.
static std::string mensaje()
{
    char *m = nullptr;
    int16_t f, b;
    lm_GetMensaje(&m, &f, &b);
    std::string r = m != nullptr ? m : "";
    if (m != nullptr) cad_libera(m);
    return r;
}

TEST_F(Capa, LineaDeMensajes)
{
    ASSERT_FALSE(fnt_Creadas());   // 8-pixel cells
    d_DefineTamanyo(640, 480);
    d_DefineZonas(1, nullptr);
    // The full-window layout gives 640 pixels, and 640 / 8 = 80 characters.
    ASSERT_EQ(lm_Ancho(), 80);
    // a line never written: the empty text in the first colours, no report
    lm_Libera();
    {
        const int cajas = plat_caja_num_mostradas();
        char *t = nullptr;
        int16_t f = -1, b = -1;
        lm_GetMensaje(&t, &f, &b);
        ASSERT_NE(t, nullptr);
        EXPECT_STREQ(t, "");
        EXPECT_EQ(f, 7);
        EXPECT_EQ(b, 0);
        cad_libera(t);
        EXPECT_EQ(plat_caja_num_mostradas(), cajas);
    }
    lm_Mensaje2("123456789", "abcdefg", CIERTO);
    std::string m = mensaje();
    ASSERT_EQ(m.size(), 80u);
    // The right-hand text ends in the last column: 80 - 7 = 73 is its first index.
    EXPECT_EQ(m.substr(73), "abcdefg");   // columns 74 to 80
    // a narrower window moves the right-hand part to the new end
    d_DefineTamanyo(400, 480);
    d_DefineZonas(1, nullptr);
    // The kept line is laid out again by this call. The new width is 400 / 8 = 50 characters, so
    // the right-hand part starts at 50 - 7 = 43.
    lm_Redibuja();
    m = mensaje();
    ASSERT_EQ(m.size(), 50u);
    EXPECT_EQ(m.substr(0, 9), "123456789");
    EXPECT_EQ(m.substr(43), "abcdefg");
    // colours of the kept message, not of the next one
    lm_MensajeColor("hola", 12, 1);
    lm_ColorTexto(4);
    char *t = nullptr;
    int16_t f, b;
    lm_GetMensaje(&t, &f, &b);
    EXPECT_STREQ(t, "hola");
    EXPECT_EQ(f, 12);
    EXPECT_EQ(b, 1);
    cad_libera(t);
    // a formatted text is kept cut at 160 characters
    lm_Mensaje("%s", std::string(300, 'a').c_str());
    EXPECT_EQ(mensaje(), std::string(160, 'a'));
    // A null format leaves an empty text, yet lm_HayMensaje still says that there is a message.
    lm_Mensaje(nullptr);
    EXPECT_EQ(mensaje(), "");
    EXPECT_TRUE(lm_HayMensaje());
    // a window wide enough for 250 characters is painted without a longer buffer
    d_DefineTamanyo(2000, 480);
    d_DefineZonas(1, nullptr);
    lm_MensajeColor("ancho", 7, 12);
    lm_Libera();
}

TEST_F(Capa, TextoFormateadoConLimites)
{
    plat_hwnd_t h;
    plat_dc_t *dv;
    bucle_ActivaVentana(principal, nullptr, &h, &dv);
    d_MueveA(0, 0);
    // The * takes the field width from the arguments, so "abc" is padded to 10 characters and the
    // padding is part of the returned count.
    EXPECT_EQ(d_TextoFormato("%-*s", 10, "abc"), 10);
    // A text of 500 characters is cut to the buffer size less one, which leaves room for the
    // terminator.
    EXPECT_EQ(d_TextoFormato2("%s", std::string(500, 'x').c_str()), TXF_TAM_BUFFER - 1);
    bucle_RestauraVentana(principal, nullptr, h, dv);
}

TEST_F(Capa, RectangulosDeDialogos)
{
    rect16_t r = {10, 20, 5, 8};
    int16_t h, v, dh, dv;
    // The corners arrive in reverse order. The smaller ones become the origin, 5 and 8, and the
    // sizes count both edges: 10 - 5 + 1 = 6 and 20 - 8 + 1 = 13.
    dlg_NormalizaRect(&r, &h, &v, &dh, &dv);
    EXPECT_EQ(h, 5);
    EXPECT_EQ(v, 8);
    EXPECT_EQ(dh, 6);
    EXPECT_EQ(dv, 13);
    rect16_t c = {0, 0, 10, 10};
    // The border itself counts as outside: in a rectangle from 0 to 10 the coordinates 0 and 10
    // are rejected.
    struct { int16_t x, y; BOOL dentro; } puntos[] = {{5, 5, CIERTO}, {0, 5, FALSO}, {10, 5, FALSO}, {5, 0, FALSO}, {5, 10, FALSO}};
    for (auto p : puntos) EXPECT_EQ(dlg_PuntoEnRect(punto16_t{p.x, p.y}, &c), p.dentro) << p.x << "," << p.y;
    EXPECT_EQ(dlg_AnchoCaracter('\0'), 0);
    // the wait moves a virtual clock on instead of spinning on it
    ASSERT_TRUE(plat_reloj_es_virtual());
    uint64_t antes = plat_reloj_ms();
    dlg_Espera(160);
    EXPECT_GE(plat_reloj_ms() - antes, 160u);
    activa();
    rect16_t b = {20, 20, 40, 40};
    dlg_BorraRect(nullptr, &b);   // no dialog runs: colour 0
    EXPECT_EQ(px(30, 30), pal_Color(0));
    plat_color_t antesPx = px(30, 30);
    // The flash has to leave the picture as it found it, so the pixel is compared with its value
    // from before the call.
    dlg_Parpadea(&b);
    EXPECT_EQ(px(30, 30), antesPx);
    desactiva();
}

}   // namespace
