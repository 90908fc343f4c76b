// Tests of dialog sketches: cells to pixels, lines and their thickness,
// dimension arrows, circles, colours, the fixed origin, texts from the
// table, and a program whose last command has no argument.
#include "dibudlog.h"
#include "prueba_dialogo.h"

namespace {

class Dibujos : public PruebaDialogo {
protected:
    plat_dc_t *dc = nullptr;
    plat_hwnd_t hv = nullptr;
    plat_dc_t *hdcv = nullptr;
    qdlog d = nullptr;
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        dd_Reinicia();
        dc = plat_ventana_dc(principal);
        bucle_ActivaVentana(principal, dc, &hv, &hdcv);
        plat_rect_t r = {0, 0, 1024, 768};
        plat_dc_rellena_rect(dc, &r, pal_Brocha(dc, 0));
        d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 3, 2);
        gcolor(15);
    }
    void TearDown() override
    {
        dlg_LiberaDlog(d);
        bucle_RestauraVentana(principal, dc, hv, hdcv);
        plat_ventana_libera_dc(principal, dc);
        dd_Reinicia();
        PruebaDialogo::TearDown();
    }
    // Runs a program of command and argument pairs.
    void corre(const std::vector<std::string> &prog)
    {
        std::string f = "STRING 5\n";
        for (const auto &s : prog) f += "  \"" + s + "\"\n";
        f += "FIN\n";
        recursos("DIB.r00", f);
        catalogo("DIB", 1, {});
        dd_DibujaCadenasDlog(d, "/usr/VELK/DIB", 5);
    }
    plat_color_t en(int x, int y) { return plat_dc_lee_pixel(dc, x, y); }
    bool tinta(int x, int y) { return en(x, y) == pal_Color(15); }
    bool normal() const { return d_FONTX() == 8 && d_FONTY() == 16 && plat_metrica_sistema(PLAT_SM_CYSCREEN) >= 500; }
};

TEST_F(Dibujos, CeldasAPixelesYLineas)
{
    ASSERT_TRUE(normal()) << "the test screen is not the 8x16 cell of 500 lines or more";
    corre({"D_SETCP", "1.00,2.00"});
    int32_t x, y;
    dd_PuntoActual(&x, &y);
    EXPECT_EQ(x, 16);
    EXPECT_EQ(y, 64);
    corre({"D_SETCP", "1.00,2.00", "D_LINEATO", "3.50,2.00"});
    dd_PuntoActual(&x, &y);
    EXPECT_EQ(x, 36);
    EXPECT_EQ(y, 64);
    EXPECT_TRUE(tinta(20, 64));
    EXPECT_FALSE(tinta(20, 63));
    corre({"D_SETCP", "2.5,0.00"});   // 2.05 cells
    dd_PuntoActual(&x, &y);
    EXPECT_EQ(x, 205 * 8 / 100 + 8);
}

TEST_F(Dibujos, GrosorDuplicaLasLineas)
{
    ASSERT_TRUE(normal()) << "the test screen is not the 8x16 cell of 500 lines or more";
    corre({"D_GROSOR", "1", "D_LINEA", "0.00,0.00,0.00,2.00"});
    EXPECT_TRUE(tinta(8, 30));
    EXPECT_TRUE(tinta(9, 30));    // the second line, one pixel to the right
    EXPECT_FALSE(tinta(7, 30));
    corre({"D_LINEA", "0.00,5.00,0.00,6.00"});   // the thickness ends with the program
    EXPECT_FALSE(tinta(9, 5 * 28 + 8 + 10));
}

TEST_F(Dibujos, CotaConFlechas)
{
    ASSERT_TRUE(normal()) << "the test screen is not the 8x16 cell of 500 lines or more";
    corre({"D_COTAH", "0.00,1.00,1.00"});   // d = 8, arrows 3 long, 1 half-wide
    int Y = 28 + 8;
    EXPECT_TRUE(tinta(8, Y - 4));     // tick
    EXPECT_TRUE(tinta(16, Y + 4));
    EXPECT_TRUE(tinta(11, Y - 1));    // arrowhead end at (X1 + 3, Y - 1)
    EXPECT_FALSE(tinta(12, Y - 2));
}

TEST_F(Dibujos, CirculoColoresYOrigen)
{
    ASSERT_TRUE(normal()) << "the test screen is not the 8x16 cell of 500 lines or more";
    corre({"D_CIRCULO", "4.00,4.00,1.00"});   // radius 8
    int cx = 4 * 8 + 8, cy = 4 * 28 + 8;
    EXPECT_TRUE(tinta(cx + 8, cy));
    EXPECT_TRUE(tinta(cx - 8, cy));
    EXPECT_FALSE(tinta(cx, cy));
    corre({"D_COLOR", "0", "D_LINEA", "10.00,1.00,12.00,1.00"});
    EXPECT_EQ(en(10 * 8 + 8 + 4, 36), pal_Color(7));   // 0 and 7 exchanged
    EXPECT_EQ(gcolor_actual(), 15);                    // the ink is restored
    dd_FijaOrigen(1, 2.5, 1.0);
    corre({"D_ORIGEN", "5.00,5.00", "D_SETCP", "0.00,0.00"});
    int32_t x, y;
    dd_PuntoActual(&x, &y);
    EXPECT_EQ(x, 250 * 8 / 100 + 8);
    EXPECT_EQ(y, 100 * 28 / 100 + 8);
    dd_FijaOrigen(0, 0, 0);
    corre({"D_DEFCOL", "1", "D_BORRAR", "1.00,1.00,2.00,2.00"});
    EXPECT_EQ(en(16, 36), pal_Color(2));   // the dialog's background
}

TEST_F(Dibujos, TextosYUltimaOrdenSinArgumento)
{
    const char *textos[] = {"A", "Centro"};
    dd_PonTextos(textos, 2);
    corre({"D_TEXTOC", "1,6.00,1.00"});
    int32_t x, y;
    dd_PuntoActual(&x, &y);
    EXPECT_EQ(x, (600 - 300) * d_FONTX() / 100 + 8);
    auto cajas = prueba_informes([&] { corre({"D_SETCP", "1.00,1.00", "D_LINEATO"}); });
    EXPECT_EQ(cajas.size(), 1u);   // one report; the command is skipped
    auto mal = prueba_informes([&] { corre({"D_NADA", "1", "D_SETCP", "2.00,0.00"}); });
    EXPECT_EQ(mal.size(), 1u);
    dd_PuntoActual(&x, &y);
    EXPECT_EQ(x, 2 * d_FONTX() + 8);   // the pair after the unknown one runs
    dd_PonTextos(nullptr, 0);
}

}   // namespace
