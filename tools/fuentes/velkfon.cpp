// velkfon - makes the suite's raster font file RORO.FON from DejaVu Sans Mono.
//
//     velkfon DejaVuSansMono.ttf OUT.FON
//
// The file holds the three members of the family "RORO", cells 6 x 12,
// 7 x 14 and 8 x 16 pixels, each with the glyphs of the ANSI code page
// (1252) from 32 to 255, rendered one bit a pixel.  Below 32 it holds the
// OEM screen symbols of codes 1 to 31 (smileys, card suits, arrows and
// triangles): the toolbars label buttons with some of them, 0x12 the
// up-down arrow of the zoom window, 0x1D the left-right arrow, 0x09 the
// ring, 0x0B the male sign, 0x10 and 0x11 the triangles.  The arrows and
// triangles are drawn here in one-pixel strokes (the face's own arrows
// rendered at the text's size are blots); line feed and carriage return
// stay blank, so a line end that reaches the screen draws nothing.  The layout (all values
// little-endian) is the one the dialog engine's font module reads:
//
//     offset 0   8 bytes  "VELKFON1"
//     offset 8   uint16   number of members (3)
//     then per member:
//       char[16]  face name, NUL-padded ("RORO")
//       uint16    cell width, cell height, ascent (rows above the baseline)
//       uint8     first code, last code
//       uint16    bytes a glyph row
//       bits      (last - first + 1) glyphs of `height` rows, most
//                 significant bit leftmost, 1 inked
//
// A code the face lacks gets the face's missing-glyph box.  The output is
// written under a temporary name and renamed when complete.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <unistd.h>

#include <ft2build.h>
#include FT_FREETYPE_H

static const uint16_t s_cp1252_altos[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D,
    0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
    0x0153, 0x009D, 0x017E, 0x0178};

static const uint16_t s_oem_bajos[32] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x0000, 0x2642, 0x2640, 0x0000,
    0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190,
    0x221F, 0x2194, 0x25B2, 0x25BC};

// The character drawn for a code, 0 for a code left blank.
static uint32_t unicode_de(int c)
{
    if (c < 0x20) return s_oem_bajos[c];
    if (c >= 0x80 && c < 0xA0) return s_cp1252_altos[c - 0x80];
    return static_cast<uint32_t>(c);
}

// Draws the arrows and triangles among codes 16 to 31 into glyph g (rows of
// bytes_fila bytes); false for the other codes.  The symbol takes the
// cell's odd width less the spacing column and its rows but a fifth above and below.
static bool dibuja_flecha(int code, int ancho, int alto, int bytes_fila, std::vector<uint8_t> &g)
{
    auto pon = [&](int x, int y) {
        if (x >= 0 && x < ancho && y >= 0 && y < alto)
            g[static_cast<size_t>(y * bytes_fila + x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
    };
    int w = ancho - 1;
    if (w % 2 == 0) w--;
    const int cx = w / 2, arriba = alto / 5, abajo = alto - alto / 5 - 2, cy = (arriba + abajo) / 2;
    const int k = cx < 2 ? cx : 2;   // half width of an arrow head
    bool sube = false, baja = false, izq = false, der = false;
    switch (code) {
    case 0x18: sube = true; break;
    case 0x19: baja = true; break;
    case 0x12: sube = baja = true; break;
    case 0x1A: der = true; break;
    case 0x1B: izq = true; break;
    case 0x1D: izq = der = true; break;
    case 0x10: case 0x11: case 0x1E: case 0x1F: {
        // filled triangles pointing right, left, up and down
        int t = (abajo - arriba) / 2;
        if (t > cx) t = cx;
        for (int i = 0; i <= t; i++)
            for (int j = -(t - i); j <= t - i; j++) {
                if (code == 0x10) pon(cx - t / 2 + i, cy + j);
                if (code == 0x11) pon(cx + t / 2 - i, cy + j);
                if (code == 0x1E) pon(cx + j, cy - t / 2 + i);
                if (code == 0x1F) pon(cx + j, cy + t / 2 - i);
            }
        return true;
    }
    default: return false;
    }
    if (sube || baja) {
        for (int y = arriba; y <= abajo; y++) pon(cx, y);
        for (int i = 1; i <= k; i++) {
            if (sube) pon(cx - i, arriba + i), pon(cx + i, arriba + i);
            if (baja) pon(cx - i, abajo - i), pon(cx + i, abajo - i);
        }
    } else {
        for (int x = 0; x < w; x++) pon(x, cy);
        for (int i = 1; i <= k; i++) {
            if (izq) pon(i, cy - i), pon(i, cy + i);
            if (der) pon(w - 1 - i, cy - i), pon(w - 1 - i, cy + i);
        }
    }
    return true;
}

static void pon16(std::vector<uint8_t> &v, int x)
{
    v.push_back(static_cast<uint8_t>(x & 0xFF));
    v.push_back(static_cast<uint8_t>((x >> 8) & 0xFF));
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "uso: velkfon DejaVuSansMono.ttf SALIDA.FON\n");
        return 1;
    }
    FT_Library lib;
    FT_Face cara;
    if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, argv[1], 0, &cara) != 0) {
        fprintf(stderr, "velkfon: no se puede leer la fuente %s\n", argv[1]);
        return 1;
    }
    const int celdas[3][2] = {{6, 12}, {7, 14}, {8, 16}};
    const int primero = 1, ultimo = 255;
    std::vector<uint8_t> out;
    const char magia[8] = {'V', 'E', 'L', 'K', 'F', 'O', 'N', '1'};
    out.insert(out.end(), magia, magia + 8);
    pon16(out, 3);
    for (const auto &c : celdas) {
        int ancho = c[0], alto = c[1];
        // The em size that makes the face's cell height fit the cell.
        int em = alto;
        for (; em > 4; em--) {
            FT_Set_Pixel_Sizes(cara, 0, static_cast<FT_UInt>(em));
            int asc = static_cast<int>(cara->size->metrics.ascender >> 6);
            int desc = static_cast<int>(-(cara->size->metrics.descender >> 6));
            int adv = static_cast<int>(cara->size->metrics.max_advance >> 6);
            if (asc + desc <= alto && adv <= ancho) break;
        }
        int ascenso = static_cast<int>(cara->size->metrics.ascender >> 6);
        int desc = static_cast<int>(-(cara->size->metrics.descender >> 6));
        int arriba = (alto - ascenso - desc) / 2;   // spare rows split above and below
        if (arriba < 0) arriba = 0;
        ascenso += arriba;
        char nombre[16] = "RORO";
        out.insert(out.end(), nombre, nombre + 16);
        pon16(out, ancho);
        pon16(out, alto);
        pon16(out, ascenso);
        out.push_back(static_cast<uint8_t>(primero));
        out.push_back(static_cast<uint8_t>(ultimo));
        int bytes_fila = (ancho + 7) / 8;
        pon16(out, bytes_fila);
        for (int code = primero; code <= ultimo; code++) {
            std::vector<uint8_t> g(static_cast<size_t>(alto * bytes_fila), 0);
            uint32_t u = unicode_de(code);
            FT_UInt gi = FT_Get_Char_Index(cara, u);
            if (u == 0 || dibuja_flecha(code, ancho, alto, bytes_fila, g)) {
                // blank, or drawn above
            } else if (FT_Load_Glyph(cara, gi, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
                FT_GlyphSlot s = cara->glyph;
                const FT_Bitmap &b = s->bitmap;
                int x0 = s->bitmap_left, y0 = ascenso - s->bitmap_top;
                for (unsigned r = 0; r < b.rows; r++)
                    for (unsigned k = 0; k < b.width; k++) {
                        const uint8_t *fila = b.buffer + static_cast<long>(r) * b.pitch;
                        bool on = b.pixel_mode == FT_PIXEL_MODE_MONO ? (fila[k / 8] & (0x80 >> (k % 8))) != 0
                                                                     : fila[k] >= 128;
                        int x = x0 + static_cast<int>(k), y = y0 + static_cast<int>(r);
                        if (on && x >= 0 && x < ancho && y >= 0 && y < alto)
                            g[static_cast<size_t>(y * bytes_fila + x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
                    }
            }
            out.insert(out.end(), g.begin(), g.end());
        }
    }
    FT_Done_Face(cara);
    FT_Done_FreeType(lib);
    std::string tmp = std::string(argv[2]) + ".tmp";
    FILE *f = fopen(tmp.c_str(), "wb");
    bool bien = f != nullptr && fwrite(out.data(), 1, out.size(), f) == out.size();
    if (f != nullptr && fclose(f) != 0) bien = false;
    if (bien && rename(tmp.c_str(), argv[2]) != 0) bien = false;
    if (!bien) {
        unlink(tmp.c_str());
        fprintf(stderr, "velkfon: no se puede escribir %s\n", argv[2]);
        return 1;
    }
    return 0;
}
