// velkfrnt.cpp - readers of the solver's result files (see velkfrnt.h).
#define MODULO_FUENTE "velkfrnt (FRONTLIB)"

#include "velkfrnt.h"

#include <cstring>

#include "veassert.h"
#include "velkio.h"

// Length of an open file in bytes; the position is kept.
static int64_t tamanyo_fichero(FILE *fichero)
{
    const int32_t actual = lc_ftell(fichero);
    lc_fseek(fichero, 0, SEEK_END);
    const int32_t tam = lc_ftell(fichero);
    lc_fseek(fichero, actual, SEEK_SET);
    return tam;
}

// Reads num doubles from byte `byte` when they all lie inside the file;
// otherwise warns with the file's name and leaves zeros.
static BOOL lee_bloque(FILE *fichero, int64_t byte, size_t num, double *valores)
{
    memset(valores, 0, num * sizeof(double));
    const int64_t tam = tamanyo_fichero(fichero);
    const int64_t fin = byte + (int64_t)num * 8;
    if (byte < 0 || fin > tam || byte > INT32_MAX) {
        aviso_interno("El fichero de resultados %s no contiene los valores pedidos (bytes %lld a %lld de %lld)",
                      FALSO, vio_nombre_fichero(fichero, NULL), (long long)byte, (long long)fin,
                      (long long)tam);
        return FALSO;
    }
    lc_fseek(fichero, (int32_t)byte, SEEK_SET);
    lc_fread_doubles(num, valores, fichero);
    return CIERTO;
}

BOOL fr_lee_valores_hip_punto(uint16_t hip, uint16_t numhiptotal, uint16_t punto, uint16_t n,
                              uint16_t num_puntos, int32_t pos, double *valores, FILE *fichero,
                              int32_t a, int32_t b, uint16_t c)
{
    ASERTO_PUNTERO(valores);
    ASERTO_PUNTERO(fichero);
    if (valores == NULL || fichero == NULL) return FALSO;
    ASERTO(hip < numhiptotal);
    ASERTO(punto < num_puntos);
    if (hip >= numhiptotal || punto >= num_puntos) {
        memset(valores, 0, (size_t)n * sizeof(double));
        return FALSO;
    }
    const int64_t doble = (int64_t)numhiptotal * ((int64_t)b + (int64_t)c * a + pos + (int64_t)n * punto) +
                          (int64_t)hip * n;
    return lee_bloque(fichero, 8 * doble, n, valores);
}

BOOL fr_lee_valores_punto(uint16_t numhip, uint16_t punto, uint16_t n, uint16_t num_puntos, int32_t pos,
                          double *valores, FILE *fichero)
{
    ASERTO_PUNTERO(valores);
    ASERTO_PUNTERO(fichero);
    if (valores == NULL || fichero == NULL) return FALSO;
    ASERTO(punto < num_puntos);
    if (punto >= num_puntos) {
        memset(valores, 0, (size_t)numhip * n * sizeof(double));
        return FALSO;
    }
    const int64_t doble = (int64_t)numhip * ((int64_t)pos + (int64_t)n * punto);
    return lee_bloque(fichero, 8 * doble, (size_t)numhip * n, valores);
}
