// frtipos.cpp - the table of element kinds (see frtipos.h).
#define MODULO_FUENTE "frtipos (FRONTLIB)"

#include "frtipos.h"

#include <cstring>

// Kind k at index k - 1.  NULL: the kind's module is not built yet.
static const fr_tipo_elem_t *const s_tipos[FR_NUM_TIPOS] = {
    NULL,   // FR_BAHORZINC: frbahinc, not built yet
    NULL,   // FR_PILAR: frpilar, not built yet
    NULL,   // FR_TRIANG6: frtrian6, not built yet
    &frparte_tipo,
    NULL,   // FR_BARRA3D: frbarr3d, not built yet
    &frtubo_tipo,
    &frbomba_tipo,
    &frcable_tipo,
    &frcongas_tipo,
    &frnudo3d_tipo,
};

BOOL fr_es_codigo_tipo(uint16_t codigo) { return codigo >= 0xFE01 && codigo <= 0xFE0A; }

const fr_tipo_elem_t *fr_tipo_de_codigo(uint16_t codigo)
{
    if (!fr_es_codigo_tipo(codigo)) return NULL;
    return s_tipos[codigo - 0xFE01];
}

// ---- little-endian writes
void fr_escribe_uchar(unsigned char valor, fr_buffer_t *buf) { fr_escribe_bytes(1, &valor, buf); }
void fr_escribe_char(signed char valor, fr_buffer_t *buf) { fr_escribe_bytes(1, &valor, buf); }

void fr_escribe_ulong(uint32_t valor, fr_buffer_t *buf)
{
    const unsigned char b[4] = {(unsigned char)valor, (unsigned char)(valor >> 8), (unsigned char)(valor >> 16),
                                (unsigned char)(valor >> 24)};
    fr_escribe_bytes(4, b, buf);
}

void fr_escribe_long(int32_t valor, fr_buffer_t *buf) { fr_escribe_ulong((uint32_t)valor, buf); }

void fr_escribe_punto(const double p[3], fr_buffer_t *buf)
{
    for (int i = 0; i < 3; i++) fr_escribe_double(p[i], buf);
}

void fr_lee_punto(double p[3], fr_buffer_t *buf)
{
    for (int i = 0; i < 3; i++) p[i] = fr_lee_double(buf);
}
