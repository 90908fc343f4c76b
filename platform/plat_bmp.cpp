// plat_bmp.cpp - Windows BMP files decoded from memory.
#include "plat_bmp.h"

// Decodes in one pass: the header fields are read byte by byte as little-endian, every size is
// checked, and only then is each pixel written as 0x00RRGGBB, top row first whatever the order in
// the file.
static uint32_t u32(const uint8_t *p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
static uint16_t u16(const uint8_t *p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

plat_imagen_t *plat_bmp_decodifica(const uint8_t *d, size_t n)
{
    // 54 is 14 + 40, so every fixed field read below lies inside the block and n - 14 cannot wrap.
    if (d == NULL || n < 54 || d[0] != 'B' || d[1] != 'M') return NULL;
    uint32_t off = u32(d + 10), cab = u32(d + 14);
    if (cab < 40 || cab > n - 14) return NULL;
    int32_t ancho = static_cast<int32_t>(u32(d + 18)), alto = static_cast<int32_t>(u32(d + 22));
    uint16_t bits = u16(d + 28);
    if (u32(d + 30) != 0) return NULL;   // compressed
    BOOL descendente = alto < 0;
    if (alto == INT32_MIN) return NULL;   // no height to turn over
    if (descendente) alto = -alto;
    if (ancho <= 0 || alto <= 0 || ancho > 32767 || alto > 32767) return NULL;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return NULL;
    uint32_t ncolores = 0;
    if (bits <= 8) {
        ncolores = u32(d + 46);
        // Zero means a full palette; a count too large for the depth is cut to it, 16 for 4 bits.
        if (ncolores == 0 || ncolores > (1u << bits)) ncolores = 1u << bits;
        if (14 + static_cast<size_t>(cab) + 4 * static_cast<size_t>(ncolores) > n) return NULL;
    }
    // Rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, giving 12 bytes.
    size_t fila = ((static_cast<size_t>(ancho) * bits + 31) / 32) * 4;
    // Testing off first keeps n - off from wrapping.
    if (off > n || fila * static_cast<size_t>(alto) > n - off) return NULL;
    const uint8_t *paleta = d + 14 + cab;
    plat_imagen_t *img = plat_imagen_crea(ancho, alto, 32);
    if (img == NULL) return NULL;
    for (int32_t y = 0; y < alto; y++) {
        const uint8_t *r = d + off + fila * static_cast<size_t>(descendente ? y : alto - 1 - y);
        for (int32_t x = 0; x < ancho; x++) {
            uint32_t b, g, rr;
            if (bits == 24) {
                b = r[3 * x];
                g = r[3 * x + 1];
                rr = r[3 * x + 2];
            } else {
                uint32_t i;
                if (bits == 8) i = r[x];
                else if (bits == 4) i = (r[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F;
                else i = (r[x / 8] >> (7 - x % 8)) & 1;
                // An index past a short palette takes colour 0 instead of reading beyond the
                // table.
                if (i >= ncolores) i = 0;
                b = paleta[4 * i];
                g = paleta[4 * i + 1];
                rr = paleta[4 * i + 2];
            }
            img->pixeles[static_cast<size_t>(y) * static_cast<size_t>(ancho) + static_cast<size_t>(x)] = (rr << 16) | (g << 8) | b;
        }
    }
    return img;
}
