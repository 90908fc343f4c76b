// lsbytes.h - little-endian fields and the checked sequential reader of the
// job slab files, shared by the modules that read them.
#pragma once

#include <cstdint>
#include <cstring>

#include "losals.h"

namespace lsbytes {

inline uint16_t u16(const uint8_t *b) { return (uint16_t)(b[0] | (b[1] << 8)); }
inline uint32_t u32(const uint8_t *b)
{
    return (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
}
inline double f64(const uint8_t *b)
{
    uint64_t v = 0;
    for (int i = 7; i >= 0; i--) v = (v << 8) | b[i];
    double d;
    memcpy(&d, &v, 8);
    return d;
}
inline float f32(const uint8_t *b)
{
    const uint32_t v = u32(b);
    float f;
    memcpy(&f, &v, 4);
    return f;
}

// Sequential reader over a file: every read checked; the first failure
// sticks, so a caller tests once at the end of a run of reads.
typedef struct cursor_t {
    const lc_fichero_ls_t *f;
    uint32_t pos;
    BOOL ok;
} cursor_t;

inline BOOL cur_bytes(cursor_t *c, void *b, uint32_t n)
{
    if (!c->ok) return FALSO;
    if (!lc_lee_en(c->f, c->pos, b, n)) return c->ok = FALSO;
    c->pos += n;
    return CIERTO;
}
inline uint16_t cur_u16(cursor_t *c)
{
    uint8_t b[2] = {0, 0};
    return cur_bytes(c, b, 2) ? u16(b) : 0;
}
inline uint32_t cur_u32(cursor_t *c)
{
    uint8_t b[4] = {0, 0, 0, 0};
    return cur_bytes(c, b, 4) ? u32(b) : 0;
}
inline double cur_f64(cursor_t *c)
{
    uint8_t b[8] = {0};
    return cur_bytes(c, b, 8) ? f64(b) : 0.0;
}
// Whether n records of w bytes still fit in the file from the cursor.
inline BOOL cur_cabe(cursor_t *c, uint64_t n, uint32_t w, const char *que)
{
    if (!c->ok) return FALSO;
    if (c->pos + n * w > c->f->longitud) {
        lc_fichero_danyado(c->f, que, c->pos);
        return c->ok = FALSO;
    }
    return CIERTO;
}
inline void cur_danyado(cursor_t *c, const char *que)
{
    if (c->ok) lc_fichero_danyado(c->f, que, c->pos);
    c->ok = FALSO;
}

}  // namespace lsbytes
