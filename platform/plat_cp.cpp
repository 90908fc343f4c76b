// plat_cp.cpp - OEM (850), ANSI (1252) and UTF-8 texts.
//
// Both single-byte code pages are ASCII below 0x80; above it each byte has a
// table entry with its Unicode code point, 0 where the page leaves the byte
// undefined.  Conversions go through the code point: single byte -> code point
// -> UTF-8, and UTF-8 -> code point -> the byte whose table entry holds it
// (a reverse search of 128 entries; texts here are short).  Whatever has no
// place in the target becomes PLAT_CP_SUSTITUTO.
//
// OEM to ANSI, the one step every screen text takes: 850's line and block
// characters, its dotless i and its double low line have no byte in 1252,
// and a title such as "Obra \xB3 C:\\..." would show a '?'.  They go to the
// nearest character 1252 has (best_fit): vertical lines '|', horizontal
// ones the dash the drawing primitives use for them, corners and joints
// '+', shades and blocks '#'.  Only that direction is approximated: the way
// back to OEM and the UTF-8 conversions stay exact.
#include "plat_cp.h"

#include <cstring>

// Code points of bytes 0x80..0xFF of code page 850.
static const uint16_t s_cp850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// Code points of bytes 0x80..0xFF of code page 1252; 0 = undefined byte.
static const uint16_t s_cp1252[128] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,  // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,  // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,  // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,  // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,  // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,  // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,  // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,  // F8
};

// Code point of byte c of a page; 0 when the page leaves it undefined.
static uint32_t cp_a_unicode(const uint16_t *tabla, unsigned char c)
{
    return c < 0x80 ? c : tabla[c - 0x80];
}

// Byte of a page for code point u; -1 when the page lacks it.
static int unicode_a_cp(const uint16_t *tabla, uint32_t u)
{
    if (u < 0x80) return static_cast<int>(u);
    for (int i = 0; i < 128; i++)
        if (tabla[i] == u) return 0x80 + i;
    return -1;
}

// Reads one UTF-8 character at s (not at the terminator); advances *n past
// the bytes it used.  Returns the code point, or -1 for an invalid sequence
// (then exactly one byte is consumed, so the next byte gets its own chance).
static int32_t lee_utf8(const unsigned char *s, size_t *n)
{
    unsigned char c = s[0];
    *n = 1;
    if (c < 0x80) return c;
    int largo;
    uint32_t u, minimo;
    if ((c & 0xE0) == 0xC0) { largo = 2; u = c & 0x1F; minimo = 0x80; }
    else if ((c & 0xF0) == 0xE0) { largo = 3; u = c & 0x0F; minimo = 0x800; }
    else if ((c & 0xF8) == 0xF0) { largo = 4; u = c & 0x07; minimo = 0x10000; }
    else return -1;
    for (int i = 1; i < largo; i++) {
        if ((s[i] & 0xC0) != 0x80) return -1;  // also stops at the terminator
        u = (u << 6) | (s[i] & 0x3F);
    }
    if (u < minimo || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return -1;
    *n = static_cast<size_t>(largo);
    return static_cast<int32_t>(u);
}

// UTF-8 bytes of code point u into b; returns their number.
static size_t escribe_utf8(uint32_t u, char *b)
{
    if (u < 0x80) { b[0] = static_cast<char>(u); return 1; }
    if (u < 0x800) {
        b[0] = static_cast<char>(0xC0 | (u >> 6));
        b[1] = static_cast<char>(0x80 | (u & 0x3F));
        return 2;
    }
    b[0] = static_cast<char>(0xE0 | (u >> 12));     // the tables hold only BMP points
    b[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    b[2] = static_cast<char>(0x80 | (u & 0x3F));
    return 3;
}

static size_t pagina_a_utf8(const uint16_t *tabla, const char *texto, char *dest, size_t tam)
{
    if (dest == nullptr || tam == 0) return 0;
    size_t n = 0;
    if (texto != nullptr) {
        for (const unsigned char *p = reinterpret_cast<const unsigned char *>(texto); *p; p++) {
            uint32_t u = cp_a_unicode(tabla, *p);
            char b[4] = {PLAT_CP_SUSTITUTO};
            size_t k = u ? escribe_utf8(u, b) : 1;
            if (n + k >= tam) break;                    // a whole character or none
            memcpy(dest + n, b, k);
            n += k;
        }
    }
    dest[n] = '\0';
    return n;
}

static size_t utf8_a_pagina(const uint16_t *tabla, const char *utf8, char *dest, size_t tam)
{
    if (dest == nullptr || tam == 0) return 0;
    size_t n = 0;
    if (utf8 != nullptr) {
        const unsigned char *p = reinterpret_cast<const unsigned char *>(utf8);
        while (*p && n + 1 < tam) {
            size_t usados;
            int32_t u = lee_utf8(p, &usados);
            int c = u < 0 ? -1 : unicode_a_cp(tabla, static_cast<uint32_t>(u));
            dest[n++] = c < 0 ? PLAT_CP_SUSTITUTO : static_cast<char>(c);
            p += usados;
        }
    }
    dest[n] = '\0';
    return n;
}

// --- texts ---

size_t plat_oem_a_utf8(const char *oem, char *dest, size_t tam)
{
    return pagina_a_utf8(s_cp850, oem, dest, tam);
}

size_t plat_utf8_a_oem(const char *utf8, char *dest, size_t tam)
{
    return utf8_a_pagina(s_cp850, utf8, dest, tam);
}

size_t plat_ansi_a_utf8(const char *ansi, char *dest, size_t tam)
{
    return pagina_a_utf8(s_cp1252, ansi, dest, tam);
}

size_t plat_utf8_a_ansi(const char *utf8, char *dest, size_t tam)
{
    return utf8_a_pagina(s_cp1252, utf8, dest, tam);
}

// --- single bytes ---

// The 1252 byte nearest to an 850 character that 1252 lacks; -1 for none.
static int best_fit(uint32_t u)
{
    switch (u) {
    case 0x2502: case 0x2551: return '|';                   // vertical lines
    case 0x2500: case 0x2550: return 0x97;                  // horizontal lines: the em dash
    case 0x2524: case 0x2563: case 0x2557: case 0x255D: case 0x2510: case 0x2514: case 0x2534: case 0x252C:
    case 0x251C: case 0x253C: case 0x255A: case 0x2554: case 0x2569: case 0x2566: case 0x2560: case 0x256C:
    case 0x2518: case 0x250C: return '+';                   // corners and joints
    case 0x2591: case 0x2592: case 0x2593: case 0x2588: case 0x2584: case 0x2580: case 0x25A0: return '#';
    case 0x0131: return 'i';
    case 0x2017: return '_';
    default: return -1;
    }
}

unsigned char plat_oem_a_ansi(unsigned char c)
{
    const uint32_t u = cp_a_unicode(s_cp850, c);
    int r = unicode_a_cp(s_cp1252, u);
    if (r < 0) r = best_fit(u);
    return r < 0 ? static_cast<unsigned char>(PLAT_CP_SUSTITUTO) : static_cast<unsigned char>(r);
}

unsigned char plat_ansi_a_oem(unsigned char c)
{
    uint32_t u = cp_a_unicode(s_cp1252, c);
    int r = u ? unicode_a_cp(s_cp850, u) : -1;
    return r < 0 ? static_cast<unsigned char>(PLAT_CP_SUSTITUTO) : static_cast<unsigned char>(r);
}
