// Tests of image files: BMP levels of 1, 8 and 24 bits bottom-up and
// top-down, the level chosen by size, the image record, and damaged files
// that are refused with a report and no bitmap.
#include "bmpmmn.h"
#include "plat_bmp.h"
#include "prueba_dialogo.h"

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

class Imagenes : public PruebaDialogo {};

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

}   // namespace
