// Tests of image files: BMP levels of 1, 8 and 24 bits bottom-up and
// top-down, the level chosen by size, the image record, and damaged files
// that are refused with a report and no bitmap.
#include <climits>

#include "atrib.h"
#include "bmpmmn.h"
#include "dibicon.h"
#include "dlginfo.h"
#include "escalas.h"
#include "plat_bmp.h"
#include "prueba_dialogo.h"
#include "utilbmp.h"
#include "zonas.h"

namespace {

static void pon32(std::string &s, size_t o, uint32_t v)
{
    for (int k = 0; k < 4; k++) s[o + static_cast<size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xFF);
}

// A BMP of w x h: 24 bits (pixel (x, y) = colour x * 16 | y), or 1 and 8 bits with a palette.
static std::string bmp(int w, int h, int bits, bool descendente = false)
{
    int ncol = bits <= 8 ? (1 << bits) : 0;
    size_t fila = (static_cast<size_t>(w) * static_cast<size_t>(bits) + 31) / 32 * 4;
    size_t off = 54 + 4 * static_cast<size_t>(ncol);
    std::string s(off + fila * static_cast<size_t>(h), '\0');
    s[0] = 'B';
    s[1] = 'M';
    pon32(s, 2, static_cast<uint32_t>(s.size()));
    pon32(s, 10, static_cast<uint32_t>(off));
    pon32(s, 14, 40);
    pon32(s, 18, static_cast<uint32_t>(w));
    pon32(s, 22, static_cast<uint32_t>(descendente ? -h : h));
    s[26] = 1;
    s[28] = static_cast<char>(bits);
    for (int i = 0; i < ncol; i++) {
        s[54 + 4 * static_cast<size_t>(i)] = static_cast<char>(i);          // blue
        s[54 + 4 * static_cast<size_t>(i) + 2] = static_cast<char>(255 - i);  // red
    }
    for (int y = 0; y < h; y++) {
        size_t r = off + fila * static_cast<size_t>(descendente ? y : h - 1 - y);
        for (int x = 0; x < w; x++) {
            if (bits == 24) {
                s[r + 3 * static_cast<size_t>(x)] = static_cast<char>(x * 16 | y);
            } else if (bits == 8) {
                s[r + static_cast<size_t>(x)] = static_cast<char>(x + y);
            } else if ((x + y) % 2 == 1) {
                s[r + static_cast<size_t>(x) / 8] = static_cast<char>(s[r + static_cast<size_t>(x) / 8] | (0x80 >> (x % 8)));
            }
        }
    }
    return s;
}

static std::string mmn(const std::vector<std::string> &niveles)
{
    std::string s(2 + 4 * niveles.size(), '\0');
    s[0] = static_cast<char>(niveles.size());
    for (size_t k = 0; k < niveles.size(); k++) pon32(s, 2 + 4 * k, static_cast<uint32_t>(niveles[k].size()));
    for (const auto &n : niveles) s += n;
    return s;
}

class Imagenes : public PruebaDialogo {
protected:
    qdlog d = nullptr;
    void TearDown() override
    {
        dlg_LiberaDlog(d);
        PruebaDialogo::TearDown();
    }
    qitem usuario(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
    {
        if (d == nullptr) d = dlg_CreaDlogSinVentana(0, 0, 300, 200, "T", 7, 0);
        return dlg_NuevoItemSinVentana(d, nullptr, 0, x1, y1, x2, y2, 1, nullptr, 7, _UserItem, nullptr, nullptr);
    }
};

static int s_clics = 0;
static int16_t clic(qdlog, qitem, qevt)
{
    s_clics++;
    return 7;
}

TEST_F(Imagenes, ProfundidadesYSentidos)
{
    for (bool desc : {false, true}) {
        std::string b = bmp(5, 3, 24, desc);
        plat_imagen_t *img = plat_bmp_decodifica(reinterpret_cast<const uint8_t *>(b.data()), b.size());
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->ancho, 5);
        EXPECT_EQ(img->alto, 3);
        EXPECT_EQ(plat_imagen_color(img, 2, 1), static_cast<plat_color_t>(2 * 16 | 1)) << desc;
        plat_imagen_libera(img);
    }
    std::string b8 = bmp(4, 2, 8);
    plat_imagen_t *img = plat_bmp_decodifica(reinterpret_cast<const uint8_t *>(b8.data()), b8.size());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(plat_imagen_color(img, 3, 1), PLAT_RGB(255 - 4, 0, 4));
    plat_imagen_libera(img);
    std::string b1 = bmp(9, 2, 1);   // two-colour, a row of two bytes
    img = plat_bmp_decodifica(reinterpret_cast<const uint8_t *>(b1.data()), b1.size());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(plat_imagen_color(img, 8, 0), PLAT_RGB(255, 0, 0));   // index 0
    EXPECT_EQ(plat_imagen_color(img, 8, 1), PLAT_RGB(254, 0, 1));   // index 1
    plat_imagen_libera(img);
}

TEST_F(Imagenes, NivelesYNivelMaximo)
{
    bytes("BTO.MMN", mmn({bmp(10, 6, 24), bmp(31, 21, 24), bmp(40, 30, 8)}));
    EXPECT_EQ(bmc_NumNiveles("/usr/VELK/BTO.MMN"), 3);
    plat_imagen_t *img = bmc_LeeNivel("/usr/VELK/BTO.MMN", 2);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->ancho, 40);
    plat_imagen_libera(img);
    rect16_t r = {0, 0, 30, 20};   // 31 x 21 fits exactly
    EXPECT_EQ(bmc_NivelMaximo("/usr/VELK/BTO.MMN", &r), 1);
    r = {0, 0, 29, 20};
    EXPECT_EQ(bmc_NivelMaximo("/usr/VELK/BTO.MMN", &r), 0);
    mmn_t *m = nullptr;
    ASSERT_TRUE(bmc_CreaMMN("/usr/VELK/BTO.MMN", &m));
    EXPECT_EQ(m->dimx, 10);
    bmc_CambiaNivel(m, 1);
    EXPECT_EQ(m->nivel, 1);
    EXPECT_EQ(m->dimy, 21);
    bmc_LiberaMMN(m);
}

TEST_F(Imagenes, NivelMaximoParaLaPantalla)
{
    bytes("PANT.MMN", mmn({bmp(320, 240, 1), bmp(640, 480, 1), bmp(1024, 768, 1)}));
    rect16_t r = {0, 0, 799, 599};   // a screen of 800 x 600
    EXPECT_EQ(bmc_NivelMaximo("/usr/VELK/PANT.MMN", &r), 1);
    // a later level as wide as a smaller fitting one breaks the rule of growing levels
    bytes("IGUAL.MMN", mmn({bmp(100, 50, 1), bmp(100, 40, 1)}));
    auto cajas = prueba_informes([&] { bmc_NivelMaximo("/usr/VELK/IGUAL.MMN", &r); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("tamxMaximo > dimx"), std::string::npos) << cajas[0];
}

TEST_F(Imagenes, NivelMaximoDeLosBotonesInstalados)
{
    // Their levels are states of one size (20 x 20, 24 x 24): any rectangle
    // they fit gives the first without a report, one they do not fit gives 0
    // with the report of no level found.
    struct { const char *fichero; int16_t lado; } casos[] = {{"/usr/VELK/BRALDEN/BTO.MMN", 20}, {"/usr/VELK/BRALDEN/COSMETI.MMN", 24}};
    for (const auto &c : casos) {
        ASSERT_GT(bmc_NumNiveles(c.fichero), 1) << c.fichero;
        for (int16_t lado : {c.lado, static_cast<int16_t>(c.lado + 1), static_cast<int16_t>(799)}) {
            rect16_t r = {0, 0, static_cast<int16_t>(lado - 1), static_cast<int16_t>(lado - 1)};
            uint16_t nivel = 99;
            auto cajas = prueba_informes([&] { nivel = bmc_NivelMaximo(c.fichero, &r); });
            EXPECT_TRUE(cajas.empty()) << c.fichero << " " << lado << ": " << (cajas.empty() ? "" : cajas[0]);
            EXPECT_EQ(nivel, 0) << c.fichero << " " << lado;
        }
        rect16_t r = {0, 0, static_cast<int16_t>(c.lado - 2), static_cast<int16_t>(c.lado - 2)};
        auto cajas = prueba_informes([&] { EXPECT_EQ(bmc_NivelMaximo(c.fichero, &r), 0); });
        ASSERT_EQ(cajas.size(), 1u) << c.fichero;
        EXPECT_NE(cajas[0].find("nivelMaximo != USHRT_MAX"), std::string::npos) << cajas[0];
    }
}

TEST_F(Imagenes, FicherosDanyados)
{
    std::string bueno = bmp(4, 4, 24);
    std::string cuenta = mmn({bueno});
    cuenta[0] = 9;   // nine levels: the table passes the end
    std::string tam = mmn({bueno});
    pon32(tam, 2, static_cast<uint32_t>(bueno.size() + 1));
    std::string corto = mmn({bueno});
    corto.resize(corto.size() - 10);   // the level's size passes the end
    std::string nobmp = mmn({std::string(80, 'x')});
    std::string vacio = "";
    struct { const char *nombre; std::string contenido; } casos[] = {
        {"CUENTA.MMN", cuenta}, {"TAM.MMN", tam}, {"CORTO.MMN", corto}, {"NOBMP.MMN", nobmp}, {"VACIO.MMN", vacio},
    };
    for (const auto &c : casos) {
        bytes(c.nombre, c.contenido);
        std::string ruta = std::string("/usr/VELK/") + c.nombre;
        std::vector<std::string> cajas = prueba_informes([&] { EXPECT_EQ(bmc_LeeNivel(ruta.c_str(), 0), nullptr); });
        ASSERT_EQ(cajas.size(), 1u) << c.nombre;
        EXPECT_NE(cajas[0].find(c.nombre), std::string::npos) << cajas[0];
        mmn_t *m = reinterpret_cast<mmn_t *>(1);
        prueba_informes([&] { EXPECT_FALSE(bmc_CreaMMN(ruta.c_str(), &m)); });
        EXPECT_EQ(m, nullptr);
    }
}

TEST(ImagenesFormato, DesplazamientoDeNivel)
{
    // three levels of 100, 200 and 300 bytes: level 2 starts at 2 + 12 + 300
    std::string f = mmn({std::string(100, 'a'), std::string(200, 'b'), std::string(300, 'c')});
    EXPECT_EQ(f.find('c'), 314u);
}

TEST_F(Imagenes, ItemAjustadoALaImagenYSuCentro)
{
    bytes("IMG.MMN", mmn({bmp(31, 21, 24), bmp(5, 5, 24)}));
    qitem it = usuario(100, 100, 111, 111);
    h_BotonImagen(d, it, "/usr/VELK/IMG.MMN", nullptr, 1);
    EXPECT_EQ(it->ritem.left, 90);    // 100 - (32 - 11) / 2
    EXPECT_EQ(it->ritem.right, 122);
    EXPECT_EQ(it->ritem.top, 95);     // 100 - (22 - 11) / 2
    EXPECT_EQ(it->ritem.bottom, 117);
    ASSERT_NE(bmc_ImagenDeItem(it), nullptr);
    EXPECT_EQ(it->funcLiberaDatos_text, bmc_LiberaImagenItem);
    EXPECT_EQ(it->func, h_ClicImagen);
    EXPECT_EQ(reinterpret_cast<dlg_func_usr_t>(it->datos), h_DibujaImagenMarco);
    // near the dialog's edge the item is kept at the grid margin
    qitem borde = usuario(2, 3, 4, 5);
    h_BotonImagen(d, borde, "/usr/VELK/IMG.MMN", nullptr, 0);
    EXPECT_EQ(borde->ritem.left, 8);
    EXPECT_EQ(borde->ritem.top, 8);
    EXPECT_EQ(borde->ritem.right, 40);
    EXPECT_EQ(reinterpret_cast<dlg_func_usr_t>(borde->datos), h_DibujaImagenSinMarco);
    // another level: the item fits it on the same centre
    bmc_ImagenItem(d, it, 1);
    EXPECT_EQ(bmc_ImagenDeItem(it)->nivel, 1);
    EXPECT_EQ(it->ritem.right - it->ritem.left, 6);
    // a text set on an image item frees the image first (ASan would see a leak)
    dlg_SetTextoItem(d, borde, "texto");
    EXPECT_EQ(bmc_ImagenDeItem(borde), nullptr);
    EXPECT_STREQ(borde->text, "texto");
}

TEST_F(Imagenes, ClicPasaAlaFuncionDelBoton)
{
    bytes("IMG.MMN", mmn({bmp(4, 4, 24)}));
    qitem it = usuario(20, 20, 30, 30);
    bmc_BotonImagen3D(d, it, "/usr/VELK/IMG.MMN", clic);
    EXPECT_EQ(reinterpret_cast<dlg_func_usr_t>(it->datos), bmc_DibujaImagenBoton);
    s_clics = 0;
    evento_t e = {};
    e.tipo = _EVT_KEYB;
    EXPECT_EQ(h_ClicImagen(d, it, &e), 7);
    e.tipo = 5;   // neither mouse nor keyboard
    EXPECT_EQ(h_ClicImagen(d, it, &e), 1);
    EXPECT_EQ(s_clics, 1);
    // a damaged file leaves the item without an image, reported
    bytes("MAL.MMN", "xx");
    qitem mal = usuario(40, 40, 50, 50);
    auto cajas = prueba_informes([&] { h_BotonImagen(d, mal, "/usr/VELK/MAL.MMN", clic, 1); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(bmc_ImagenDeItem(mal), nullptr);
    e.tipo = _EVT_MOUSE;
    EXPECT_EQ(h_ClicImagen(d, mal, &e), 1);
}

TEST_F(Imagenes, LogoYBotonesDeLaSuite)
{
    // the images the build packs: the logo's one-bit level on a two-colour screen
    qitem logo = usuario(20, 20, 30, 30);
    h_ImagenLogo(d, logo);
    ASSERT_NE(bmc_ImagenDeItem(logo), nullptr);
    EXPECT_EQ(bmc_ImagenDeItem(logo)->nivel, 0);
    EXPECT_FALSE(dlg_ItemHabilitado(logo));
    plat_pantalla_configura(1024, 768, 1);
    ASSERT_EQ(d_NCOLORES(), 2);
    qitem mono = usuario(20, 60, 30, 70);
    h_ImagenLogo(d, mono);
    ASSERT_NE(bmc_ImagenDeItem(mono), nullptr);
    EXPECT_EQ(bmc_ImagenDeItem(mono)->nivel, 1);
    // plus, minus and copy: images 3, 4, 5 on two colours
    const char *f[3] = {"/usr/VELK/BRALDEN/BTO.MMN", "/usr/VELK/BRALDEN/BTO.MMN", "/usr/VELK/BRALDEN/BTO.MMN"};
    qitem menos = usuario(100, 100, 110, 110);
    EXPECT_EQ(h_BotonImagenResolucion(d, menos, f, clic, 1, 3, 0, 1), 0);
    EXPECT_EQ(bmc_ImagenDeItem(menos)->nivel, 4);
    plat_pantalla_configura(1024, 768, 32);
    h_ImagenResolucion(d, menos, 3, 2);
    EXPECT_EQ(bmc_ImagenDeItem(menos)->nivel, 2);
    for (const char *n : {"VELKLOGO", "TIPAPEL1", "TIPAPEL2", "TIPAPEL3", "bot_ant", "bot_antD", "bot_sig", "bot_sigD"}) {
        std::string r = std::string("/usr/VELK/BRALDEN/") + n + ".MMN";
        EXPECT_GE(bmc_NumNiveles(r.c_str()), 1) << n;
    }
    EXPECT_EQ(bmc_NumNiveles("/usr/VELK/BRALDEN/BTO.MMN"), 6);
    EXPECT_EQ(bmc_NumNiveles("/usr/VELK/BRALDEN/TIPAPEL2.MMN"), 3);
}

static int s_nivelVisto = -1, s_vueltas = 0;
static int16_t escape(qdlog q, qevt)
{
    if (++s_vueltas > 20000) dlg_TerminaDlog(99);   // a box nobody closes
    if (s_nivelVisto < 0) {
        mmn_t *m = bmc_ImagenDeItem(q->primerItem);
        s_nivelVisto = m != nullptr ? m->nivel : 99;
        EXPECT_FALSE(dlg_ItemHabilitado(q->primerItem));
        plat_entrada_tecla(PLAT_VK_ESCAPE);
    }
    return 1;
}

TEST_F(Imagenes, CajaDeImagenSeCierraConEscape)
{
    bytes("IMG.MMN", mmn({bmp(12, 8, 24), bmp(40, 30, 24)}));
    s_nivelVisto = -1;
    s_vueltas = 0;
    di_PonObservador(escape, nullptr);
    plat_ventana_pon_gancho_bloqueo([]() -> BOOL { return FALSO; });
    EXPECT_EQ(di_DlogImagen("Imagen", "/usr/VELK/IMG.MMN", 1), 0);
    di_PonObservador(nullptr, nullptr);
    EXPECT_EQ(s_nivelVisto, 1);
    EXPECT_LT(s_vueltas, 20000);
}

TEST_F(Imagenes, ImagenAmpliableMuestraElNivelDeLaPantalla)
{
    // levels 0 (small, shown in the item) and 1, which fits the full screen
    bytes("AMP.MMN", mmn({bmp(12, 8, 24), bmp(200, 150, 24), bmp(5000, 5000, 1)}));
    qitem it = usuario(40, 40, 50, 50);
    bmc_ImagenAmpliable(d, it, "/usr/VELK/AMP.MMN");
    EXPECT_EQ(reinterpret_cast<dlg_func_usr_t>(it->datos), bmc_DibujaImagenBoton);
    s_nivelVisto = -1;
    s_vueltas = 0;
    di_PonObservador(escape, nullptr);
    plat_ventana_pon_gancho_bloqueo([]() -> BOOL { return FALSO; });
    evento_t e = {};
    e.tipo = _EVT_MOUSE;
    e.boton = '2';   // not the select button: nothing
    EXPECT_EQ(h_ClicImagen(d, it, &e), 1);
    EXPECT_EQ(s_nivelVisto, -1);
    e.boton = '1';
    h_ClicImagen(d, it, &e);
    di_PonObservador(nullptr, nullptr);
    EXPECT_EQ(s_nivelVisto, 1);   // the image box showed level 1
    EXPECT_EQ(bmc_ImagenDeItem(it)->nivel, 0);
}

class Iconos : public PruebaDialogo {
protected:
    plat_hwnd_t h_ = nullptr;
    plat_dc_t *dc_ = nullptr;
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        esc_Inicializa();
        bucle_ActivaVentana(principal, nullptr, &h_, &dc_);
        plat_brocha_t blanco = plat_brocha_solida(0xFFFFFF);
        plat_rect_t r = {0, 0, d_XSIZE(), d_YSIZE()};
        plat_dc_rellena_rect(bucle_GetHDC(), &r, &blanco);
    }
    void TearDown() override
    {
        bucle_RestauraVentana(principal, nullptr, h_, dc_);
        esc_Libera();
        PruebaDialogo::TearDown();
    }
    plat_color_t px(int x, int y) { return plat_dc_lee_pixel(bucle_GetHDC(), x, y); }
};

TEST_F(Iconos, DibujadoYBorradoDevuelveElFondo)
{
    bytes("ICO.MMN", mmn({bmp(10, 10, 24)}));
    icono_mmn_t *ic = dic_CreaIcono("/usr/VELK/ICO.MMN");
    ASSERT_NE(ic, nullptr);
    EXPECT_EQ(ic->handle_icono, INT_MAX);
    double x, y;
    ASSERT_EQ(dic_PosicionIcono(&x, &y, 100, 100, 10, 10), 1);
    EXPECT_EQ(x, 95);
    EXPECT_EQ(y, d_YSIZE() - (d_PANTY() + 100) - 5);
    int xi = static_cast<int>(x), yi = static_cast<int>(y);
    EXPECT_EQ(dic_DibujaIcono(100, 100, 10, 10, ic), 1);
    EXPECT_GT(ic->handle_icono, 0);
    EXPECT_EQ(px(xi + 2, yi + 1), static_cast<plat_color_t>(2 * 16 | 1));
    dic_BorraIcono(ic);
    EXPECT_EQ(ic->handle_icono, INT_MAX);
    EXPECT_EQ(px(xi + 2, yi + 1), 0xFFFFFFu);
    for (int k = 0; k < 20; k++) dic_DibujaIcono(100, 100, 10, 10, ic);   // each drops the slot before
    dic_BorraIcono(ic);
    // off the screen: nothing drawn, nothing restored, and a second erase is refused
    EXPECT_EQ(dic_DibujaIcono(-50, 100, 10, 10, ic), 0);
    EXPECT_EQ(ic->handle_icono, 0);
    dic_BorraIcono(ic);
    EXPECT_EQ(ic->handle_icono, INT_MAX);
    auto cajas = prueba_informes([&] { dic_BorraIcono(ic); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("handle_icono != INT_MAX"), std::string::npos) << cajas[0];
    // the sixteen slots are all free again
    int16_t h[16];
    for (int k = 0; k < 16; k++) h[k] = d_GuardaFondo(0, 0, 2, 2);
    EXPECT_GT(h[15], 0);
    for (int k = 0; k < 16; k++) d_LiberaFondo(h[k]);
    dic_LiberaIcono(ic);
}

// In exclusive-or a picture inverts the target under its colours and
// leaves it under its black; the same drawing again gives the target back.
TEST_F(Iconos, DibujadoEnXorSeQuitaAlRepetirlo)
{
    bytes("ICO.MMN", mmn({bmp(10, 10, 24)}));
    mmn_t *m = nullptr;
    ASSERT_TRUE(bmc_CreaMMN("/usr/VELK/ICO.MMN", &m));
    bmc_DibujaXor(m, 40, 30);
    EXPECT_EQ(px(40, 30), 0xFFFFFFu);                                          // black (pixel 0, 0)
    EXPECT_EQ(px(42, 31), 0xFFFFFFu ^ static_cast<plat_color_t>(2 * 16 | 1));   // blue 0x21 inverted
    EXPECT_EQ(px(50, 30), 0xFFFFFFu);                                          // past the picture
    bmc_DibujaXor(m, 40, 30);
    EXPECT_EQ(px(42, 31), 0xFFFFFFu);
    bmc_LiberaMMN(m);
}

}   // namespace
