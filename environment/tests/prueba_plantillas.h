// prueba_plantillas.h - template sets made record by record for the tests
// of the overlay, the snaps, the transformation and the options.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "dxcfich.h"
#include "dxfentf.h"

// Builds template records in memory and writes a one-layer drawing byte by byte at the end of the
// open set, then adds its directory entry, raises the count and reopens the set so that the reader
// meets the new drawing.
#define PRUEBA_JUEGO "/usr/VELK/CAPTURAS.DXC"

inline dxfe_registro_t L(double x1, double y1, double x2, double y2)
{
    dxfe_registro_t r;
    dxfe_inicia(&r);
    r.tag = 'L';
    r.v[0] = x1; r.v[1] = y1; r.v[2] = x2; r.v[3] = y2;
    return r;
}
inline dxfe_registro_t arco(char tag, double x, double y, double rx, double ry, double a1, double a2)
{
    dxfe_registro_t r;
    dxfe_inicia(&r);
    r.tag = tag;
    r.v[0] = x; r.v[1] = y; r.v[2] = rx; r.v[3] = ry; r.v[4] = a1; r.v[5] = a2;
    return r;
}

// Puts the file position back after measuring, so a call between two reads or writes does not
// disturb them.
inline long largo(FILE *f)
{
    fflush(f);
    long a = ftell(f);
    fseek(f, 0, SEEK_END);
    long n = ftell(f);
    fseek(f, a, SEEK_SET);
    return n;
}

// Appends a drawing of one layer holding the records, and reopens the set.
inline void anyade_dibujo(const std::vector<dxfe_registro_t> &regs, double x0, double y0, double x1, double y1)
{
    FILE *f = dxc_juego();
    ASSERT_NE(f, nullptr);
    fseek(f, 0, SEEK_END);
    const long inicio = ftell(f);
    unsigned char b[36 + 102];
    memset(b, 0, sizeof b);
    dxfe_pon_doble(b, x0); dxfe_pon_doble(b + 8, y0); dxfe_pon_doble(b + 16, x1); dxfe_pon_doble(b + 24, y1);
    dxfe_pon16(b + 32, 1);
    dxfe_pon16(b + 34, 1);
    // The records start right after this 138-byte block, so their offset is known before they are
    // written.
    dxfe_pon32(b + 36, (int32_t)(inicio + sizeof b));
    strcpy((char *)b + 40, "0");
    dxfe_pon16(b + 130, -1);
    dxfe_pon16(b + 132, 7);
    dxfe_pon16(b + 134, 1);
    dxfe_pon16(b + 136, 1);
    fwrite(b, 1, sizeof b, f);
    for (const auto &r : regs) ASSERT_TRUE(dxfe_graba(f, &r, FALSO));
    fputc('f', f);
    fputc('F', f);
    const int16_t n = dxc_num_ficheros();
    unsigned char e[14];
    dxfe_pon32(e, (int32_t)inicio);
    memcpy(e + 4, "DIBUJO  ", 8);
    dxfe_pon16(e + 12, 1);
    // The directory follows the 2-byte count in slots of 14 bytes: with n = 2 the new entry goes
    // at byte 30. The slot must already exist ahead of the drawings, since it is overwritten in
    // place.
    fseek(f, 2 + 14L * n, SEEK_SET);
    fwrite(e, 1, 14, f);
    unsigned char c[2];
    dxfe_pon16(c, (int16_t)(n + 1));
    fseek(f, 0, SEEK_SET);
    fwrite(c, 1, 2, f);
    fflush(f);
    ASSERT_TRUE(dxc_abre_juego(PRUEBA_JUEGO));
    ASSERT_EQ(dxc_num_ficheros(), n + 1);
}

