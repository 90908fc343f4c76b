// lcbytes.h - the little-endian byte block the slab model's file writers
// fill field by field and write in one piece (private to slabs/model; the
// including module's MODULO_FUENTE names it in write failures).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "lcrechazo.h"
#include "veassert.h"
#include "velkio.h"

namespace {

struct Bytes {
    std::vector<uint8_t> b;
    void u8(uint8_t v) { b.push_back(v); }
    void u16(uint16_t v) { u8((uint8_t)v), u8((uint8_t)(v >> 8)); }
    void u32(uint32_t v)
    {
        for (int i = 0; i < 4; i++) u8((uint8_t)(v >> (8 * i)));
    }
    void f64(double v)
    {
        uint64_t u;
        memcpy(&u, &v, 8);
        for (int i = 0; i < 8; i++) u8((uint8_t)(u >> (8 * i)));
    }
    void i16(int32_t v)
    {
        ASERTO_TEXTO(v >= INT16_MIN && v <= INT16_MAX, "limite de la losa de 16 bits");
        if (v < INT16_MIN || v > INT16_MAX)
            lc_rechaza(LC_RECHAZO_FICHERO, "Error interno: un l\xA1mite de la losa en la rejilla (%d) no cabe en 16 bits",
                       (int)v);
        u16((uint16_t)(int16_t)v);
    }
    void graba(FILE *f)
    {
        if (!b.empty()) lc_fwrite(b.data(), 1, b.size(), f, MODULO_FUENTE, __LINE__);
        b.clear();
    }
};

}   // namespace
