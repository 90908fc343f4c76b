// apnudos.cpp - alignment node records in files (see apnudos.h).
#include "apnudos.h"

#include <sys/stat.h>
#include <cstring>

#include "veassert.h"
#include "velkio.h"

#define MODULO_FUENTE "apnudos"

// Returns the bytes left from the current position, or -1 when the stream is not a regular file or
// cannot be measured. At position 90 of a 100-byte file the answer is 10.
static int64_t restantes(FILE *f)
{
    struct stat st;
    long pos = ftell(f);
    if (pos < 0 || fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return (int64_t)st.st_size - pos;
}

BOOL apn_lee(apnudo_t *apnudo, FILE *fichero, BOOL dobles)
{
    ASERTO(apnudo != NULL && fichero != NULL);
    if (apnudo == NULL || fichero == NULL)
        return FALSO;
    memset(apnudo, 0, sizeof *apnudo);
    size_t tam = dobles ? 18 : 10;
    int64_t quedan = restantes(fichero);
    // An unknown length (-1) skips this check, and reading goes ahead.
    if (quedan >= 0 && quedan < (int64_t)tam) {
        aviso_interno("Fichero %s defectuoso: nudo de alineacion incompleto (%ld de %u bytes)", FALSO,
                      vio_nombre_fichero(fichero, NULL), (long)quedan, (unsigned)tam);
        return FALSO;
    }
    uint8_t b[2];
    lc_fread(b, 1, 2, fichero, MODULO_FUENTE, __LINE__);
    // Built from single bytes, so the host's byte order does not matter: FE FF gives 0xFFFE,
    // stored as -2.
    apnudo->indice = (int16_t)(uint16_t)(b[0] | (b[1] << 8));
    if (dobles) {
        p_lee(&apnudo->punto, fichero);
    } else {
        uint8_t f[8];
        lc_fread(f, 1, 8, fichero, MODULO_FUENTE, __LINE__);
        float v[2];
        for (int i = 0; i < 2; i++) {
            uint32_t u = (uint32_t)f[4 * i] | ((uint32_t)f[4 * i + 1] << 8) | ((uint32_t)f[4 * i + 2] << 16) |
                         ((uint32_t)f[4 * i + 3] << 24);
            // Copies the bit pattern instead of converting the number: 0x3F800000 becomes 1.0, not
            // 1065353216.
            memcpy(&v[i], &u, sizeof(float));
        }
        apnudo->punto.x = v[0];
        apnudo->punto.y = v[1];
    }
    return CIERTO;
}

void apn_graba(const apnudo_t *apnudo, FILE *fichero)
{
    ASERTO(apnudo != NULL && fichero != NULL);
    if (apnudo == NULL || fichero == NULL)
        return;
    // Going through uint16_t keeps the shift free of sign extension; -2 is written as FE FF, which
    // apn_lee turns back into -2.
    uint8_t b[2] = {(uint8_t)((uint16_t)apnudo->indice & 0xFF), (uint8_t)((uint16_t)apnudo->indice >> 8)};
    lc_fwrite(b, 1, 2, fichero, MODULO_FUENTE, __LINE__);
    p_graba(&apnudo->punto, fichero);
}
