// Every character of every catalog and resource text (the sources in data/)
// on its way to the screen: into the OEM code page as the catalog tools
// store it, to the window code page by the box and window conversion and by
// the drawing primitives' own, and back to Unicode as the screen's fonts
// take it.  Each must come out as itself (no '?', no other letter), and
// each screen font must have a glyph for it (no replacement box).
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "plat_cp.h"
#include "plat_fuente.h"
#include "primitiv.h"
#include "velkstr.h"

namespace {

// The characters of the UTF-8 sources, each with a file that uses it.
std::map<std::string, std::string> caracteres_de_los_catalogos()
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> r;
    for (const char *carpeta : {"data/catalogos", "data/recursos"}) {
        for (const auto &e : fs::recursive_directory_iterator(fs::path(VELK_FUENTE) / carpeta)) {
            if (!e.is_regular_file() || e.path().extension() != ".txt") continue;
            std::ifstream f(e.path(), std::ios::binary);
            const std::string t((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            for (size_t i = 0; i < t.size();) {
                const unsigned char c = static_cast<unsigned char>(t[i]);
                const size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
                const std::string uno = t.substr(i, n);
                if (c >= 0x20) r.emplace(uno, e.path().filename().string());
                i += n;
            }
        }
    }
    return r;
}

uint32_t punto_de_codigo(const std::string &u)
{
    const unsigned char *b = reinterpret_cast<const unsigned char *>(u.data());
    if (u.size() == 1) return b[0];
    if (u.size() == 2) return ((b[0] & 0x1Fu) << 6) | (b[1] & 0x3Fu);
    if (u.size() == 3) return ((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
    return ((b[0] & 0x07u) << 18) | ((b[1] & 0x3Fu) << 12) | ((b[2] & 0x3Fu) << 6) | (b[3] & 0x3Fu);
}

std::string ansi_a_utf8(unsigned char a)
{
    char de[2] = {static_cast<char>(a), 0}, u[8];
    plat_ansi_a_utf8(de, u, sizeof u);
    return u;
}

TEST(CaracteresDeLosCatalogos, LleganALaPantallaComoSonYConSuGlifo)
{
    const std::map<std::string, std::string> todos = caracteres_de_los_catalogos();
    ASSERT_GT(todos.size(), 60u);   // the letters, the digits and the Spanish ones at least
    ASSERT_TRUE(todos.count("\xC3\x81"));   // Á
    // the screen's faces: the default, the dialogs' and the fixed-pitch one
    std::set<std::string> caras;
    for (const char *nombre : {"System", "MS Sans Serif", "Courier New", "Arial"}) {
        plat_fuente_logica_t lf = {};
        lf.alto = 16;
        snprintf(lf.cara, sizeof lf.cara, "%s", nombre);
        plat_fuente_t *f = plat_fuente_crea(&lf);
        ASSERT_NE(f, nullptr) << nombre;
        caras.insert(plat_fuente_fichero(f));
        plat_fuente_libera(f);
    }
    FT_Library ft = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&ft), 0);
    std::map<std::string, FT_Face> abiertas;
    for (const std::string &c : caras) {
        FT_Face cara = nullptr;
        ASSERT_EQ(FT_New_Face(ft, c.c_str(), 0, &cara), 0) << c;
        abiertas[c] = cara;
    }
    for (const auto &[uno, fichero] : todos) {
        SCOPED_TRACE(uno + " (" + fichero + ")");
        char oem[8];
        ASSERT_EQ(plat_utf8_a_oem(uno.c_str(), oem, sizeof oem), 1u);
        const unsigned char b = static_cast<unsigned char>(oem[0]);
        ASSERT_TRUE(b != PLAT_CP_SUSTITUTO || uno == "?");
        EXPECT_EQ(ansi_a_utf8(cad_convierte_caracter(b, 1)), uno);   // boxes and windows
        EXPECT_EQ(ansi_a_utf8(d_CaracterOemAAnsi(b)), uno);          // the drawing primitives
        for (const auto &[c, cara] : abiertas)
            EXPECT_NE(FT_Get_Char_Index(cara, punto_de_codigo(uno)), 0u) << c;
    }
    for (auto &[c, cara] : abiertas) FT_Done_Face(cara);
    FT_Done_FreeType(ft);
}

}  // namespace
