// prueba_tinta.h - the ink of a drawn text, to hold what a screen shows
// against the same text drawn by the platform from its window code page.
//
// A Tinta is the set of pixels of a region that differ from its background,
// cut to their bounding box, so that two drawings of one text compare equal
// wherever each was placed.  tinta_texto draws an ANSI text with a font on a
// memory image of its own and takes its ink; the texts of the tests are
// written once in UTF-8 and turned into the OEM code page (what the suite
// hands its screens) and into ANSI (the reference) with the platform's own
// conversions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plat_cp.h"
#include "plat_dibujo.h"
#include "plat_fuente.h"

struct Tinta {
    int32_t ancho = 0, alto = 0;
    std::vector<bool> p;   // row by row
    bool operator==(const Tinta &o) const { return ancho == o.ancho && alto == o.alto && p == o.p; }
};

// Pixels of (x0, y0)-(x1, y1), right and bottom excluded, that differ from fondo.
inline Tinta tinta_de(const std::function<uint32_t(int32_t, int32_t)> &pixel, int32_t x0, int32_t y0, int32_t x1,
                      int32_t y1, uint32_t fondo)
{
    int32_t ix = x1, iy = y1, ax = x0 - 1, ay = y0 - 1;
    for (int32_t y = y0; y < y1; y++)
        for (int32_t x = x0; x < x1; x++)
            if (pixel(x, y) != fondo) {
                ix = x < ix ? x : ix;
                iy = y < iy ? y : iy;
                ax = x > ax ? x : ax;
                ay = y > ay ? y : ay;
            }
    Tinta t;
    if (ax < ix) return t;
    t.ancho = ax - ix + 1;
    t.alto = ay - iy + 1;
    for (int32_t y = iy; y <= ay; y++)
        for (int32_t x = ix; x <= ax; x++) t.p.push_back(pixel(x, y) != fondo);
    return t;
}

inline Tinta tinta_texto(const plat_fuente_t *f, const std::string &ansi)
{
    int32_t w = 0, h = 0;
    plat_imagen_t *img = plat_imagen_crea(16, 16, 32);
    plat_dc_t *dc = plat_dc_crea(img);
    plat_dc_pon_fuente(dc, f);
    plat_dc_tamanyo_texto(dc, ansi.c_str(), (int)ansi.size(), &w, &h);
    plat_dc_libera(dc);
    plat_imagen_libera(img);
    img = plat_imagen_crea(w + 8, h + 8, 32);
    dc = plat_dc_crea(img);
    plat_dc_pon_fuente(dc, f);
    plat_rect_t r = {0, 0, w + 8, h + 8};
    plat_brocha_t blanca = plat_brocha_solida(0xFFFFFF);
    plat_dc_rellena_rect(dc, &r, &blanca);
    plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    plat_dc_pon_color_texto(dc, 0);
    plat_dc_texto(dc, 4, 4, ansi.c_str(), (int)ansi.size());
    Tinta t = tinta_de([&](int32_t x, int32_t y) { return plat_imagen_color(img, x, y); }, 0, 0, w + 8, h + 8,
                       plat_imagen_color(img, 0, 0));
    plat_dc_libera(dc);
    plat_imagen_libera(img);
    return t;
}

inline std::string texto_oem(const char *utf8)
{
    char b[1024];
    size_t n = plat_utf8_a_oem(utf8, b, sizeof b);
    return std::string(b, n);
}
inline std::string texto_ansi(const char *utf8)
{
    char b[1024];
    size_t n = plat_utf8_a_ansi(utf8, b, sizeof b);
    return std::string(b, n);
}

// The ink drawn as rows of '#' and '.', for failure messages.
inline std::string dibuja_tinta(const Tinta &t)
{
    std::string s;
    for (int32_t y = 0; y < t.alto; y++) {
        for (int32_t x = 0; x < t.ancho; x++) s += t.p[(size_t)y * (size_t)t.ancho + (size_t)x] ? '#' : '.';
        s += '\n';
    }
    return s;
}
