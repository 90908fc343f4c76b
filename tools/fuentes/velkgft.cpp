// velkgft - draws the suite's bitmap fonts (.gft) and their list
// TIPOFONT.TXT from an outline font, through FreeType.
//
//     velkgft <outline font file> <output folder>
//
// Writes hlv9.gft ... hlv72.gft, one a size of the screen's bitmap texts,
// and TIPOFONT.TXT, which lists them for the plot fonts' proportion table.
// The layout of the files is drawn in LEEME.txt beside this source.  Each
// file is written to a temporary name and renamed into place.  Exit code 0
// on success, 1 (with a message) on failure.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "plat_cp.h"

namespace {

// File number (the nominal size t, which is also the bitmap's height in
// rows) and the rows left blank at the top of each size.
const int TAMANOS[10] = {9, 13, 16, 20, 24, 29, 37, 48, 60, 72};
const int OMITIDAS[10] = {1, 2, 3, 4, 5, 6, 6, 9, 12, 15};
const int PRIMERO = 32, ULTIMO = 255;
const int CABECERA = 88;

void pon16(std::string &b, size_t o, int v)
{
    b[o] = char(v & 0xFF);
    b[o + 1] = char((v >> 8) & 0xFF);
}

void pon32(std::string &b, size_t o, uint32_t v)
{
    for (int i = 0; i < 4; i++) b[o + size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

// The Unicode character an OEM byte stands for in the suite's texts.
uint32_t unicode(int c)
{
    if (c == 237) return 0x2300;   // the diameter sign of the drawings
    char oem[2] = {char(c), 0}, utf[8];
    size_t n = plat_oem_a_utf8(oem, utf, sizeof utf);
    const unsigned char *u = reinterpret_cast<const unsigned char *>(utf);
    if (n == 1) return u[0];
    if (n == 2) return ((u[0] & 0x1Fu) << 6) | (u[1] & 0x3Fu);
    if (n == 3) return ((u[0] & 0x0Fu) << 12) | ((u[1] & 0x3Fu) << 6) | (u[2] & 0x3Fu);
    return 0;
}

bool escribe(const std::filesystem::path &ruta, const std::string &bytes)
{
    std::filesystem::path temporal = ruta;
    temporal += ".tmp";
    {
        std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), std::streamsize(bytes.size()));
        f.flush();
        if (!f) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporal, ruta, ec);
    return !ec;
}

struct Glifo {
    int ancho = 0;                       // cell width in the strip
    std::vector<std::vector<bool>> px;   // [row][column] of the cell
};

// One size: t rows, the top `omitidas` left for accents, the character's
// rows below; capitals and digits fill 8/9 of the rows used, the rest lies
// under the baseline.
bool genera(FT_Face cara, int t, int omitidas, std::string *salida)
{
    const int H = t - omitidas;
    // Size the outline so that the capital H is 8/9 of the rows used.
    FT_Set_Pixel_Sizes(cara, 0, 100);
    if (FT_Load_Char(cara, 'H', FT_LOAD_DEFAULT) != 0) return false;
    double mayuscula = cara->glyph->metrics.height / 64.0;
    if (mayuscula <= 0) return false;
    FT_F26Dot6 tam = FT_F26Dot6(std::lround((H * 8.0 / 9.0) * 100.0 / mayuscula * 64.0));
    if (FT_Set_Char_Size(cara, 0, tam, 72, 72) != 0) return false;
    // The baseline lies so that the top of the rendered capital H is the
    // first row used (rows above the baseline, about 8/9 of H below the blanks).
    if (FT_Load_Char(cara, 'H', FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return false;
    const int base = omitidas + cara->glyph->bitmap_top;
    if (base <= omitidas || base > t) return false;

    std::vector<Glifo> glifos(ULTIMO - PRIMERO + 1);
    for (int c = PRIMERO; c <= ULTIMO; c++) {
        Glifo &g = glifos[size_t(c - PRIMERO)];
        FT_UInt i = FT_Get_Char_Index(cara, unicode(c));
        if (c == 237 && i == 0) i = FT_Get_Char_Index(cara, 0xD8);
        if (i == 0 || FT_Load_Glyph(cara, i, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
        FT_GlyphSlot s = cara->glyph;
        double avance = s->advance.x / 64.0;
        // The cell is the advance seen at the nominal height t: its width
        // over t is the advance over the rows used.
        g.ancho = std::max(1, int(std::lround(avance * t / H)));
        g.px.assign(size_t(t), std::vector<bool>(size_t(g.ancho), false));
        const FT_Bitmap &b = s->bitmap;
        for (unsigned r = 0; r < b.rows; r++) {
            int fila = base - s->bitmap_top + int(r);
            if (fila < 0 || fila >= t) continue;
            for (unsigned k = 0; k < b.width; k++) {
                int col = s->bitmap_left + int(k);
                if (col < 0 || col >= g.ancho) continue;
                const unsigned char *linea = b.buffer + r * unsigned(b.pitch < 0 ? -b.pitch : b.pitch);
                if (linea[k / 8] & (0x80 >> (k % 8))) g.px[size_t(fila)][size_t(col)] = true;
            }
        }
    }
    int columnas = 0, ancho_max = 0;
    for (const Glifo &g : glifos) {
        columnas += g.ancho;
        ancho_max = std::max(ancho_max, g.ancho);
    }
    if (columnas > 32767) return false;
    const int n = ULTIMO - PRIMERO + 1;
    const int bytes_fila = (columnas + 7) / 8;
    const uint32_t pos_tabla = CABECERA, pos_mapa = CABECERA + 2u * uint32_t(n + 1);

    std::string f(CABECERA, '\0');
    pon16(f, 0, t);                  // font id
    pon16(f, 2, t);                  // nominal size
    std::string nombre = std::string(cara->family_name ? cara->family_name : "fuente") + " " + std::to_string(t);
    f.replace(4, std::min<size_t>(nombre.size(), 31), nombre.substr(0, 31));
    pon16(f, 36, PRIMERO);
    pon16(f, 38, ULTIMO);
    pon16(f, 40, base);              // top line to baseline
    pon16(f, 42, base);              // rows above the baseline
    pon16(f, 44, base - int(std::lround(H * 4.0 / 9.0)));   // half line
    pon16(f, 46, t - base);          // rows below the baseline
    pon16(f, 48, t - base);
    pon16(f, 50, ancho_max);         // widest character, also the glyph stride
    pon16(f, 52, ancho_max);
    pon16(f, 66, 4);                 // words little-endian
    pon32(f, 72, pos_tabla);
    pon32(f, 76, pos_mapa);
    pon16(f, 80, bytes_fila);
    pon16(f, 82, t);                 // rows of the strip: the nominal size
    int col = 0;
    std::string tabla;
    for (int c = 0; c <= n; c++) {
        tabla += char(col & 0xFF);
        tabla += char((col >> 8) & 0xFF);
        if (c < n) col += glifos[size_t(c)].ancho;
    }
    std::string mapa(size_t(bytes_fila) * size_t(t), '\0');
    int x0 = 0;
    for (const Glifo &g : glifos) {
        for (int r = 0; r < t && g.ancho > 0; r++)
            for (int k = 0; k < g.ancho; k++)
                if (g.px[size_t(r)][size_t(k)]) {
                    int x = x0 + k;
                    mapa[size_t(r) * size_t(bytes_fila) + size_t(x / 8)] |= char(0x80 >> (x % 8));
                }
        x0 += g.ancho;
    }
    *salida = f + tabla + mapa;
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "uso: velkgft <fuente de contorno> <carpeta de salida>\n");
        return 1;
    }
    FT_Library ft;
    FT_Face cara;
    if (FT_Init_FreeType(&ft) != 0 || FT_New_Face(ft, argv[1], 0, &cara) != 0) {
        fprintf(stderr, "velkgft: no se puede leer la fuente %s\n", argv[1]);
        return 1;
    }
    std::filesystem::path carpeta = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(carpeta, ec);
    std::string lista = "Fuentes de planos (" + std::string(cara->family_name ? cara->family_name : "") + ")\r\nhlv,10";
    for (int k = 0; k < 10; k++) {
        std::string bytes;
        std::filesystem::path ruta = carpeta / ("hlv" + std::to_string(TAMANOS[k]) + ".gft");
        if (!genera(cara, TAMANOS[k], OMITIDAS[k], &bytes) || !escribe(ruta, bytes)) {
            fprintf(stderr, "velkgft: no se puede escribir %s\n", ruta.string().c_str());
            return 1;
        }
        lista += "," + std::to_string(TAMANOS[k]);
    }
    lista += "\r\n";
    if (!escribe(carpeta / "TIPOFONT.TXT", lista)) {
        fprintf(stderr, "velkgft: no se puede escribir TIPOFONT.TXT\n");
        return 1;
    }
    FT_Done_Face(cara);
    FT_Done_FreeType(ft);
    return 0;
}
