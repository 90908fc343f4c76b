// Tests of what dialogs paint with: the palette and its caches, the colour
// set of COLORES.INI, the screen fonts and their size classes, icons, a
// dialog of the ENTORNO set painted and written as PNG, and the graphic
// error handler of a test run.
#include <filesystem>

#include "iconos.h"
#include "plat_png.h"
#include "veassert.h"
#include "prueba_dialogo.h"

namespace {

// Checks what dialogs paint with by calling the palette, colour, font and icon functions directly
// and comparing object fields, pixels and files on the test drive. The cases start from the
// fixture's state, with a 1024 x 768 main window and a palette cache already made, and reset a
// module themselves when they need an earlier state. Expected assertions run inside
// prueba_informes, which hands back the text of the boxes shown, and cases that end the process
// run in a death test. One case runs a whole modal dialog, saves its window from the dialog
// function and then reads the picture back.
class Pantalla : public PruebaDialogo {};

TEST_F(Pantalla, PaletaYCaches)
{
    // Index 0 is light grey and index 7 is black, so a zeroed colour field does not paint black.
    struct { int16_t i; plat_color_t c; } paleta[] = {{0, 0xC0C0C0}, {1, 0x000080}, {7, 0}, {8, 0x808080},
                                                     {12, 0xFF0000}, {15, 0xFFFFFF}};
    for (auto p : paleta) EXPECT_EQ(pal_Color(p.i), p.c) << p.i;
    // The fixture has already made a cache, so the module is reset to reach the state in which
    // stock objects are handed out.
    pal_ReiniciaModulo();
    EXPECT_EQ(pal_Brocha(nullptr, 3)->estilo, PLAT_BS_HOLLOW);   // no cache yet: the stock objects
    EXPECT_EQ(pal_Pluma(nullptr, 0, 3)->color, 0u);
    pal_CreaCache();
    const plat_brocha_t *b = pal_Brocha(nullptr, 3);
    EXPECT_EQ(b->estilo, PLAT_BS_SOLID);
    EXPECT_EQ(b->color, 0x008080u);
    EXPECT_EQ(pal_Brocha(nullptr, 3), b);   // made once, then reused
    // The style is masked with 7 before use: 1 stays dotted, while 8 & 7 is 0 and gives a solid
    // pen.
    EXPECT_EQ(pal_Pluma(nullptr, 1, 4)->estilo, PLAT_PS_DOT);
    EXPECT_EQ(pal_Pluma(nullptr, 8, 4)->estilo, PLAT_PS_SOLID);   // only the three low bits count
    // 16 is the first index past the palette. The check compares as unsigned, so a negative index
    // turns into a huge value and fails as well.
    auto cajas = prueba_informes([] { pal_Brocha(nullptr, 16); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("(unsigned int)indColor<PC_NUMCOLORES"));

    // exclusive or over background 0 shows the colour asked for
    plat_imagen_t *img = plat_imagen_crea(4, 4, 32);
    plat_dc_t *dc = plat_dc_crea(img);
    // The brush holds the wanted colour already combined with the background. Over index 0,
    // 0xFF0000 ^ 0xC0C0C0 gives 0x3FC0C0, and drawing that on the background by exclusive or
    // yields 0xFF0000.
    pal_ModoDibujo(32, 0, CIERTO);
    plat_color_t x = pal_Brocha(dc, 12)->color;
    EXPECT_EQ(x ^ pal_Color(0), pal_Color(12));
    EXPECT_TRUE(pal_HayCacheXor());
    pal_ModoDibujo(32, 0, CIERTO);
    EXPECT_TRUE(pal_HayCacheXor());    // same background: kept
    // The cached colours depend on the background, so they are dropped here and the next
    // pal_Brocha makes them again: over index 3, red becomes 0xFF0000 ^ 0x008080 = 0xFF8080.
    pal_ModoDibujo(32, 3, CIERTO);
    EXPECT_FALSE(pal_HayCacheXor());   // another background: rebuilt on need
    EXPECT_EQ(pal_Brocha(dc, 12)->color ^ pal_Color(3), pal_Color(12));
    pal_ModoDibujo(32, 5, FALSO);
    EXPECT_TRUE(pal_HayCacheXor());    // normal mode keeps it
    pal_LiberaCaches(dc);
    EXPECT_FALSE(pal_HayCache());
    // The context draws on img, so it is released before the image.
    plat_dc_libera(dc);
    plat_imagen_libera(img);
}

TEST_F(Pantalla, JuegoDeColores)
{
    col_LeeColores(CIERTO);
    EXPECT_EQ(col_Colores.bgpant, 7);
    EXPECT_EQ(col_Colores.fgmenu[4], 14);
    EXPECT_EQ(col_Colores.fgseparador, 15);
    col_LeeColores(FALSO);   // two-colour display: the mono section
    EXPECT_EQ(col_Colores.bglinstat, 15);
    EXPECT_EQ(col_Colores.fgmenu[4], 7);
    EXPECT_EQ(plat_caja_num_mostradas(), 0) << prueba_cajas();

    pal_ReiniciaModulo();
    // The file has neither of the two sections that are read, so each field must come out as 0
    // instead of keeping a value from the reads above.
    UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/COLORES.INI"), "[Otra]\r\nbgpant=3\r\n");
    col_LeeColores(CIERTO);
    // The structure is walked as an array of int16_t. This needs its first 23 fields to be int16_t
    // and contiguous, so a change of field type or count must be matched here.
    const int16_t *v = reinterpret_cast<const int16_t *>(&col_Colores);
    for (int i = 0; i < 23; i++) EXPECT_EQ(v[i], 0) << i;

    UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/COLORES.INI"),
                          "[Entorno Color]\r\nbgpant=3\r\nbgmapa=16\r\nfgmenu[2]=-1\r\nbgteclado=15\r\n");
    // A 9 differs from both the 0 left by the previous read and the rejected 16, so finding it
    // later proves that the field was left alone. For fgmenu[2] the kept value is that earlier 0.
    col_Colores.bgmapa = 9;
    auto cajas = prueba_informes([] { col_LeeColores(CIERTO); });
    EXPECT_EQ(col_Colores.bgpant, 3);
    EXPECT_EQ(col_Colores.bgmapa, 9);      // out of range: the previous value stays
    EXPECT_EQ(col_Colores.fgmenu[2], 0);
    EXPECT_EQ(col_Colores.bgteclado, 15);
    ASSERT_EQ(cajas.size(), 1u);           // one warning naming the keys and the file
    EXPECT_NE(cajas[0].find("bgmapa, fgmenu[2]"), std::string::npos) << cajas[0];
    EXPECT_NE(cajas[0].find("COLORES.INI"), std::string::npos) << cajas[0];
}

TEST_F(Pantalla, ClasesDeTamanyoYRecreacion)
{
    // Both dimensions must reach a limit: 1024 x 768 for class 2 and 800 x 600 for class 1. One
    // pixel less in either drops a class, and larger windows stay in class 2.
    struct { int16_t x, y, clase; } casos[] = {{1024, 768, 2}, {1023, 768, 1}, {1024, 767, 1}, {800, 600, 1},
                                              {799, 600, 0}, {800, 599, 0}, {1600, 1200, 2}};
    for (auto c : casos) EXPECT_EQ(fnt_ClaseTamanyo(c.x, c.y), c.clase) << c.x << "x" << c.y;

    // The family must be absent at first, because fnt_FamiliaAnyadida is true only when this
    // module installed it, and that decides whether the release at the end removes it.
    EXPECT_EQ(plat_fuente_enumera(FNT_FAMILIA, nullptr, 0), 0);
    fnt_CreaFuentesVentana(principal);
    ASSERT_TRUE(fnt_Creadas());
    EXPECT_TRUE(fnt_FamiliaAnyadida());
    EXPECT_EQ(plat_fuente_enumera(FNT_FAMILIA, nullptr, 0), 3);
    EXPECT_EQ(fnt_IndiceActual(), 2);
    EXPECT_EQ(std::vector<int>({fnt_MiembroSlot(0), fnt_MiembroSlot(1), fnt_MiembroSlot(2)}), std::vector<int>({1, 2, 2}));
    EXPECT_EQ(d_FONTX(), 8);   // the dialog font at 1024 x 768
    EXPECT_EQ(d_FONTY(), 16);
    const plat_fuente_t *antes = fnt_FuenteActual();

    // The class follows the size declared here; the window itself is not resized. A width of 799
    // is enough for class 0 although the height is above 600. The fonts change only when they are
    // created again.
    d_DefineTamanyo(799, 700);   // the window shrinks: class 0
    fnt_CreaFuentesVentana(principal);
    EXPECT_EQ(std::vector<int>({fnt_MiembroSlot(0), fnt_MiembroSlot(1), fnt_MiembroSlot(2)}), std::vector<int>({0, 0, 1}));
    EXPECT_EQ(d_FONTX(), 7);
    EXPECT_EQ(d_FONTY(), 14);
    EXPECT_NE(fnt_FuenteActual(), antes);

    // a new rotation changes that slot only
    fnt_PonFuente(nullptr, 1, 1);
    plat_fuente_logica_t lf;
    plat_fuente_descripcion(fnt_FuenteActual(), &lf);
    // The escapement is in tenths of a degree, so rotation 1 is a quarter turn.
    EXPECT_EQ(lf.escape, 900);
    fnt_PonFuente(nullptr, 0, 0);
    plat_fuente_descripcion(fnt_FuenteActual(), &lf);
    EXPECT_EQ(lf.escape, 0);
    EXPECT_EQ(fnt_Rotacion(1), 1);
    // Slot 3 and rotation 4 are the first values out of range. The boxes are answered with Ignore,
    // so both calls return and each leaves its own report.
    auto cajas = prueba_informes([] {
        fnt_PonFuente(nullptr, 3, 0);
        fnt_PonFuente(nullptr, 0, 4);
    });
    ASSERT_EQ(cajas.size(), 2u);
    EXPECT_THAT(cajas[0], Informe("indFont<3"));
    EXPECT_THAT(cajas[1], Informe("rotacion<=3"));

    // the family this module added goes at the end
    fnt_LiberaFuentes(nullptr, CIERTO);
    EXPECT_EQ(plat_fuente_enumera(FNT_FAMILIA, nullptr, 0), 0);
}

TEST_F(Pantalla, FamiliaYaInstaladaNoSeQuita)
{
    std::string ruta = (unidad.en("usr/VELK/BRALDEN/RORO.FON")).string();
    // Installing the family before the engine does makes it somebody else's: the engine uses it,
    // but its release must leave the three fonts in place, and the test removes them itself.
    ASSERT_EQ(fnt_AnyadeRecurso(ruta.c_str()), 3);
    fnt_CreaFuentesVentana(principal);
    EXPECT_FALSE(fnt_FamiliaAnyadida());
    fnt_LiberaFuentes(nullptr, CIERTO);
    EXPECT_EQ(plat_fuente_enumera(FNT_FAMILIA, nullptr, 0), 3);
    fnt_QuitaRecurso(ruta.c_str());
    // a font file cut short installs nothing
    std::string f = UnidadPrueba::lee(ruta);
    UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/CORTO.FON"), f.substr(0, f.size() - 10));
    EXPECT_EQ(fnt_AnyadeRecurso(unidad.en("usr/VELK/BRALDEN/CORTO.FON").string().c_str()), 0);
}

TEST_F(Pantalla, SinFamiliaTerminaConUno)
{
    std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/RORO.FON"));
    // The exit(0) is reached only if font creation returns, and then the expected code 1 is not
    // met.
    EXPECT_EXIT(
        {
            prueba_omite(5);
            fnt_CreaFuentesVentana(principal);
            exit(0);
        },
        ::testing::ExitedWithCode(1), "");
}

TEST_F(Pantalla, IconosYSusFilas)
{
    // Icon rows are padded to an even number of bytes: 8 pixels need 1 byte and take 2, and 24
    // need 3 and take 4.
    struct { int16_t npix; int fila; } casos[] = {{32, 4}, {24, 4}, {8, 2}, {16, 2}};
    for (auto c : casos) {
        std::vector<uint8_t> datos(static_cast<size_t>(c.npix * c.npix / 8), 0xFF);
        qicon i = ico_Crea(5, c.npix, datos.data());
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(img_Ancho(i->imagen), c.npix);
        EXPECT_EQ(img_Alto(i->imagen), c.npix);
        const uint8_t *b = img_Bits(i->imagen);
        int datos_fila = c.npix / 8;
        // Looking at the last row catches a wrong row length. For 24 pixels it starts at byte 4 x
        // 23 = 92, where three bytes come from the data and the fourth is zero padding.
        for (int k = 0; k < c.fila; k++)
            EXPECT_EQ(b[c.fila * (c.npix - 1) + k], k < datos_fila ? 0xFF : 0) << c.npix << " byte " << k;
        ico_Libera(i);
    }
    auto cajas = prueba_informes([] { EXPECT_EQ(ico_Crea(1, 12, nullptr), nullptr); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("npix % 8 == 0"));
    // Both corners are included, so 0 to 31 is 32 pixels: 32 rows of 128 bytes plus 4 make 4100.
    EXPECT_EQ(d_TamanyoImagen(0, 0, 31, 31), 32 * (4 * 32) + 4);
}

TEST_F(Pantalla, IconoAusenteDibujaUnCuadroCruzado)
{
    plat_hwnd_t h;
    plat_dc_t *dcv;
    // The previous target is kept in h and dcv and has to be put back at the end of the case.
    bucle_ActivaVentana(principal, nullptr, &h, &dcv);
    plat_brocha_t blanco = plat_brocha_solida(0xFFFFFF);
    plat_rect_t r = {0, 0, 60, 60};
    plat_dc_rellena_rect(bucle_GetHDC(), &r, &blanco);
    gcolor(12);
    // A null icon gives a crossed square in the current ink, 12, and not in the 7 passed. The
    // sides are at columns 10 and 34, so the diagonals meet at column 22, and (22, 15) stays
    // white.
    ico_Dibuja(nullptr, punto16_t{10, 10}, 7, 0);
    EXPECT_EQ(plat_dc_lee_pixel(bucle_GetHDC(), 10, 20), pal_Color(12));   // left side
    EXPECT_EQ(plat_dc_lee_pixel(bucle_GetHDC(), 34, 20), pal_Color(12));   // right side
    EXPECT_EQ(plat_dc_lee_pixel(bucle_GetHDC(), 22, 22), pal_Color(12));   // the diagonal
    EXPECT_EQ(plat_dc_lee_pixel(bucle_GetHDC(), 22, 15), 0xFFFFFFu);
    bucle_RestauraVentana(principal, nullptr, h, dcv);
}

static int16_t al_pintar(qdlog q, qevt)
{
    static int vueltas = 0;
    // Five calls go by to give the dialog time to paint, and the sixth saves the picture and ends
    // it with result 1. The counter is static, so it is cleared for a later run.
    if (++vueltas > 5) {
        vueltas = 0;
        plat_ventana_guarda_png(q->hdlg, "/usr/VELK/DIALOGO.PNG");
        dlg_TerminaDlog(1);
    }
    return 1;
}

// Draws nothing, so any ink on the user item's edge comes from the engine's focus rectangle.
static void marco(qdlog, qitem) {}

TEST_F(Pantalla, DialogoDelEntornoEnPng)
{
    fnt_CreaFuentesVentana(principal);
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, "Entorno", 7, 14);
    int16_t ref = 5001;
    qitem ico = dlg_NuevoItem(d, "/usr/VELK/BRALDEN/ENTORNO", 0, 8, 8, 0, 0, 1, nullptr, 10, _Icono, &ref, nullptr);
    qitem ok = dlg_NuevoItem(d, nullptr, 1, 8, 60, 0, 0, 1, "[8]Aceptar", 7, _BotonOK, nullptr, nullptr);
    qitem usr = dlg_NuevoItem(d, nullptr, 2, 120, 8, 200, 40, 1, "", 7, _UserItem,
                              reinterpret_cast<void *>(marco), nullptr);
    ASSERT_NE(ico->datos, nullptr);
    EXPECT_EQ(ico->ritem.right - ico->ritem.left, 32);
    dlg_SetFuncDlog(d, al_pintar);
    // Without the focus on this item there would be no dotted rectangle to count below.
    d->itemFoco = usr;
    EXPECT_EQ(dlg_EjecutaDlog(d), 1);
    std::filesystem::path png = unidad.en("usr/VELK/DIALOGO.PNG");
    ASSERT_TRUE(std::filesystem::exists(png));
    if (getenv("VELK_GUARDA_PNG") != nullptr)
        std::filesystem::copy_file(png, getenv("VELK_GUARDA_PNG"), std::filesystem::copy_options::overwrite_existing);
    int32_t w, h;
    plat_imagen_t *img = plat_png_lee("/usr/VELK/DIALOGO.PNG");
    ASSERT_NE(img, nullptr);
    w = img->ancho;
    h = img->alto;
    // client origin inside the window image
    plat_rect_t vr;
    // The picture covers the whole window with its frame and caption, so client coordinates need
    // the offset ox, oy. The window is still needed here, which is why the dialog is freed last.
    plat_ventana_rect(d->hdlg, &vr);
    plat_punto_t o = {0, 0};
    plat_ventana_cliente_a_pantalla(d->hdlg, &o);
    int32_t ox = o.x - vr.izq, oy = o.y - vr.arr;
    EXPECT_EQ(plat_imagen_color(img, ox + 60, oy + 30), pal_Color(14));   // the background
    // the icon: row 1, column 11 is drawn in the item colour, row 0 column 0 is background
    EXPECT_EQ(plat_imagen_color(img, ox + 8 + 11, oy + 8 + 1), pal_Color(10));
    EXPECT_EQ(plat_imagen_color(img, ox + 8 + 0, oy + 8 + 0), pal_Color(14));
    // the button frame differs from the face in the middle of its top edge
    plat_rect_t br;
    plat_ventana_rect(ok->hWControl, &br);
    int32_t bx = br.izq - vr.izq + (br.der - br.izq) / 2, by = br.arr - vr.arr;
    EXPECT_NE(plat_imagen_color(img, bx, by), plat_imagen_color(img, bx, by + 3));
    // the focus rectangle of the user item: dotted along its top edge
    int puntos = 0;
    // The scan covers 79 pixels of the item's top edge at row 8. A dotted line inks about half of
    // them, while a solid line would give 79 and a missing one 0, both outside the limits.
    for (int x = 121; x < 200; x++)
        if (plat_imagen_color(img, ox + x, oy + 8) != pal_Color(14)) puntos++;
    EXPECT_GT(puntos, 20);
    EXPECT_LT(puntos, 70);
    (void)w;
    (void)h;
    plat_imagen_libera(img);
    dlg_LiberaDlog(d);
}

TEST_F(Pantalla, EnPruebaUnaAsercionEscribeElRegistroYSaleConCuatro)
{
    // The variable is set inside the death test's child process, so later tests do not inherit it.
    // The log is written to the drive, where the parent can read it afterwards.
    EXPECT_EXIT(
        {
            setenv("VELKTEST", "1", 1);
            dlg_InstalaFuncionesError();
            error_aserto("1 == 2", "pantalla (DIALOGOS)", 7);
            exit(0);
        },
        ::testing::ExitedWithCode(4), "");
    std::string log = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
    EXPECT_NE(log.find("\"1 == 2\""), std::string::npos) << log;
}

}   // namespace
