// buf2d.cpp - plane contours read from the buffer of a solver file.
#define MODULO_FUENTE "buf2d (GEOM2D)"

#include "buf2d.h"

#include <cstddef>

#include "veassert.h"

Cnt2D *buf2d_lee_contorno(fr_buffer_t *buf)
{
    ASERTO_PUNTERO(buf);
    Cnt2D *cnt = Cnt2D_Crea();
    if (buf == NULL)
        return cnt;
    const int32_t numPolis = buf_lee_long(buf);
    ASERTO(numPolis > 0);
    // Every polygon takes at least its 4-byte count: a larger count than the
    // stream can hold is a damaged stream, read no further.
    if (numPolis > 0 && !buf_quedan_bytes(buf, (int64_t)numPolis * 4))
        return cnt;
    for (int32_t i = 0; i < numPolis; i++)
        Cnt2D_AnyadePlg2D(cnt, buf2d_lee_poligono(buf));
    return cnt;
}

Plg2D *buf2d_lee_poligono(fr_buffer_t *buf)
{
    ASERTO_PUNTERO(buf);
    Plg2D *plg = Plg2D_Crea();
    if (buf == NULL)
        return plg;
    const int32_t numPuntos = buf_lee_long(buf);
    ASERTO(numPuntos >= 3);
    if (numPuntos > 0 && !buf_quedan_bytes(buf, (int64_t)numPuntos * 16))
        return plg;   // the vertices are not all there
    for (int32_t i = 0; i < numPuntos; i++) {
        const double x = buf_lee_double(buf);
        const double y = buf_lee_double(buf);
        Plg2D_AnyadePunto(plg, x, y);
    }
    return plg;
}
