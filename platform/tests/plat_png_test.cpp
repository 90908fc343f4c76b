// Images to PNG files and back.
#include "plat_png.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "prueba_unidad.h"

namespace {

// Writes images to PNG files on a temporary drive and reads them back, then checks that damaged
// input is refused and that a failed write spoils nothing. Each test gets its own drive through
// the fixture, so files from one test can't reach the next. Images are written by a drive path
// with backslashes, while the tests look at the same files through the drive's Linux paths.
// Counting the other files in the folder shows whether a write left a temporary one behind.
class PlatPng : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    // Files of the test folder other than those named.
    int otros_ficheros(const std::string &excepto)
    {
        int n = 0;
        for (const auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK")))
            if (e.path().filename() != excepto && e.is_regular_file()) n++;
        return n;
    }
};

TEST_F(PlatPng, WhatIsWrittenIsReadBack)
{
    // At 4 bits a row of 37 pixels fills 18.5 bytes and at 1 bit 4.625, so the odd width covers
    // rows that end inside a byte.
    for (int bits : {32, 8, 4, 1}) {
        plat_imagen_t *img = plat_imagen_crea(37, 23, bits);
        ASSERT_NE(img, nullptr);
        for (int y = 0; y < 23; y++)
            for (int x = 0; x < 37; x++) plat_imagen_pon_color(img, x, y, PLAT_RGB(x * 7, y * 11, (x ^ y) * 5));
        ASSERT_EQ(plat_png_escribe(img, "\\usr\\VELK\\IMAGEN.PNG"), 0) << plat_png_error();
        EXPECT_STREQ(plat_png_error(), "");
        EXPECT_EQ(otros_ficheros("IMAGEN.PNG"), 0) << "a temporary file was left";
        // The path differs in case from the one written, so reading also depends on the drive's
        // lookup ignoring case.
        plat_imagen_t *leida = plat_png_lee("\\USR\\velk\\imagen.png");
        ASSERT_NE(leida, nullptr) << plat_png_error();
        // Reading gives 32 bits whatever depth was written. The pixels are therefore compared with
        // the colours `img` reports after its own reduction, not with the colours first put in.
        EXPECT_EQ(leida->bits, 32);
        ASSERT_EQ(leida->ancho, 37);
        ASSERT_EQ(leida->alto, 23);
        for (int y = 0; y < 23; y++)
            for (int x = 0; x < 37; x++)
                ASSERT_EQ(plat_imagen_color(leida, x, y), plat_imagen_color(img, x, y)) << bits << ": " << x << "," << y;
        plat_imagen_libera(leida);
        plat_imagen_libera(img);
    }
}

TEST_F(PlatPng, ForeignAndDamagedFilesAreRefusedWithTheirName)
{
    plat_imagen_t *img = plat_imagen_crea(64, 64, 32);
    ASSERT_EQ(plat_png_escribe(img, "\\usr\\VELK\\BUENA.PNG"), 0);
    plat_imagen_libera(img);
    std::string buena = UnidadPrueba::lee(unidad.en("usr/VELK/BUENA.PNG"));
    // Keeps the cuts below inside the file. Twenty bytes hold the PNG signature, the header
    // chunk's length and type, and the width, but not the height.
    ASSERT_GT(buena.size(), 60u);
    struct { const char *nombre; std::string contenido; } casos[] = {
        {"TEXTO.PNG", "esto no es una imagen"},
        {"VACIA.PNG", ""},
        {"CORTADA.PNG", buena.substr(0, buena.size() / 2)},
        {"CABEZA.PNG", buena.substr(0, 20)},
    };
    for (const auto &c : casos) {
        UnidadPrueba::escribe(unidad.en(std::string("usr/VELK/") + c.nombre), c.contenido);
        std::string ruta = std::string("\\usr\\VELK\\") + c.nombre;
        EXPECT_EQ(plat_png_lee(ruta.c_str()), nullptr) << c.nombre;
        EXPECT_NE(std::string(plat_png_error()).find(ruta), std::string::npos) << plat_png_error();
    }
    // A damaged pixel stream (the image data flipped) is caught by its checks.
    std::string mala = buena;
    size_t idat = mala.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // The chunk's data starts 4 bytes after the found position, so +8 leaves its first 4 bytes,
    // with the zlib header, intact and inverts the next 12.
    for (size_t i = idat + 8; i < idat + 20 && i < mala.size(); i++) mala[i] = static_cast<char>(~mala[i]);
    UnidadPrueba::escribe(unidad.en("usr/VELK/MALA.PNG"), mala);
    EXPECT_EQ(plat_png_lee("\\usr\\VELK\\MALA.PNG"), nullptr);
    EXPECT_EQ(plat_png_lee("\\usr\\VELK\\NOESTA.PNG"), nullptr);
    EXPECT_NE(std::string(plat_png_error()).find("NOESTA.PNG"), std::string::npos);
}

TEST_F(PlatPng, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    plat_imagen_t *img = plat_imagen_crea(4, 4, 32);
    ASSERT_EQ(plat_png_escribe(img, "\\usr\\VELK\\X.PNG"), 0);
    std::string antes = UnidadPrueba::lee(unidad.en("usr/VELK/X.PNG"));
    EXPECT_EQ(plat_png_escribe(img, "\\usr\\VELK\\NOHAY\\X.PNG"), -1);
    EXPECT_NE(std::string(plat_png_error()).find("NOHAY"), std::string::npos);
    EXPECT_EQ(plat_png_escribe(nullptr, "\\usr\\VELK\\X.PNG"), -1);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/X.PNG")), antes);
    // Writing again replaces the file.
    plat_imagen_rellena(img, PLAT_RGB(255, 0, 0));
    ASSERT_EQ(plat_png_escribe(img, "\\usr\\VELK\\X.PNG"), 0);
    EXPECT_NE(UnidadPrueba::lee(unidad.en("usr/VELK/X.PNG")), antes);
    // This count has to come before Y.TXT is made, which would add one to it.
    EXPECT_EQ(otros_ficheros("X.PNG"), 0);
    // The file gets the modes of any file made by the program, not the temporary's.
    UnidadPrueba::escribe(unidad.en("usr/VELK/Y.TXT"), "y");
    // Comparing with a freshly made file avoids assuming any particular umask.
    EXPECT_EQ(std::filesystem::status(unidad.en("usr/VELK/X.PNG")).permissions(),
              std::filesystem::status(unidad.en("usr/VELK/Y.TXT")).permissions());
    std::filesystem::remove(unidad.en("usr/VELK/Y.TXT"));
    plat_imagen_libera(img);
}

}  // namespace
