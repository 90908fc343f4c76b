// prueba_bytes_losas.h - the bytes of a file of the suite's drive, read and
// written whole, for the tests of the slab files.  Header only.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "velkio.h"

// Every byte of the file; none when it cannot be opened.
inline std::vector<uint8_t> lee_bytes(const char *ruta)
{
    std::vector<uint8_t> b;
    FILE *f = lc_fopen_sin_control(ruta, "rb");
    if (f == nullptr) return b;
    int c;
    while ((c = fgetc(f)) != EOF) b.push_back((uint8_t)c);
    fclose(f);
    return b;
}

// The file made to hold exactly these bytes.
inline void graba_bytes(const char *ruta, const std::vector<uint8_t> &b)
{
    FILE *f = lc_fopen_sin_control(ruta, "wb");
    ASSERT_NE(f, nullptr);
    if (!b.empty()) fwrite(b.data(), 1, b.size(), f);
    fclose(f);
}
