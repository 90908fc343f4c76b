// idxdatos.cpp - data buffers of indexed-file records.
//
// Every access goes through idx_lee_bytes or idx_graba_bytes, which hold all
// the cursor and direction checks; the typed functions only put values
// together byte by byte in little-endian order, so the stored form does not
// depend on the machine.
#define MODULO_FUENTE "idxdatos (BASICOS)"

#include "idxdatos.h"

#include <cstring>

#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// ---------------------------------------------------------------- checks

// The cursor lies inside the data; FALSO (after the report) when it does not.
static BOOL cursor_valido(const idx_datos_t *datos)
{
    ASERTO_TEXTO(datos->offset >= 0, "datos->offset >= 0");
    ASERTO_TEXTO(datos->offset < 0 || static_cast<uint32_t>(datos->offset) <= datos->ocupado,
                 "datos->offset <= datos->ocupado");
    return datos->offset >= 0 && static_cast<uint32_t>(datos->offset) <= datos->ocupado &&
           datos->ocupado <= datos->tamanyo && datos->datos != NULL;
}

// ---------------------------------------------------------------- creation and release

idx_datos_t *idx_crea_datos(uint32_t tamanyo)
{
    ASERTO(tamanyo > 0);
    if (tamanyo == 0) tamanyo = 1;   // after Ignore: still a valid record
    idx_datos_t *datos = static_cast<idx_datos_t *>(mem_malloc(sizeof(idx_datos_t)));
    if (datos == NULL) return NULL;
    datos->datos = static_cast<BYTE *>(mem_calloc(tamanyo, 1));
    if (datos->datos == NULL) {
        mem_free(datos);
        return NULL;
    }
    datos->tamanyo = tamanyo;
    datos->ocupado = 0;
    datos->offset = 0;
    datos->tipo_acceso = IDX_ACC_AMBOS;
    return datos;
}

void idx_libera_datos(idx_datos_t *datos)
{
    ASERTO_PUNTERO(datos);
    if (datos == NULL) return;
    ASERTO(datos->tamanyo > 0);
    ASERTO(datos->ocupado <= datos->tamanyo);
    ASERTO(datos->offset >= 0);
    ASERTO(static_cast<uint32_t>(datos->offset) <= datos->ocupado);
    ASERTO_PUNTERO(datos->datos);
    if (datos->datos != NULL) mem_free(datos->datos);
    mem_free(datos);
}

void idx_amplia_datos(idx_datos_t *datos, uint32_t tamanyo)
{
    ASERTO_PUNTERO(datos);
    if (datos == NULL) return;
    ASERTO(tamanyo > 0);
    ASERTO(tamanyo >= datos->ocupado);
    if (tamanyo == 0 || tamanyo < datos->ocupado || tamanyo == datos->tamanyo) return;
    BYTE *nuevos = static_cast<BYTE *>(mem_realloc(datos->datos, tamanyo));
    if (nuevos == NULL) return;
    if (tamanyo > datos->tamanyo) memset(nuevos + datos->tamanyo, 0, tamanyo - datos->tamanyo);
    datos->datos = nuevos;
    datos->tamanyo = tamanyo;
}

// ---------------------------------------------------------------- raw bytes

void idx_lee_bytes(void *destino, size_t tamanyo, size_t num, idx_datos_t *datos)
{
    ASERTO_PUNTERO(datos);
    ASERTO_PUNTERO(destino);
    if (datos == NULL || destino == NULL) return;
    if (!cursor_valido(datos)) return;
    ASERTO(datos->tipo_acceso == IDX_ACC_LECT || datos->tipo_acceso == IDX_ACC_AMBOS);
    if (datos->tipo_acceso != IDX_ACC_LECT && datos->tipo_acceso != IDX_ACC_AMBOS) return;
    datos->tipo_acceso = IDX_ACC_LECT;
    ASERTO_TEXTO(tamanyo > 0, "size > 0");
    if (tamanyo == 0 || num == 0) return;

    // tamanyo x num must fit in what is left; checked by division so that a
    // huge product cannot wrap round.
    size_t quedan = datos->ocupado - static_cast<uint32_t>(datos->offset);
    BOOL cabe = num <= quedan / tamanyo;
    ASERTO_TEXTO(cabe, "(unsigned long)(datos->offset + tam) <= datos->ocupado");
    if (!cabe) return;
    size_t n = tamanyo * num;
    memcpy(destino, datos->datos + datos->offset, n);
    datos->offset += static_cast<int32_t>(n);
}

void idx_graba_bytes(const void *origen, size_t tamanyo, size_t num, idx_datos_t *datos)
{
    ASERTO_PUNTERO(datos);
    ASERTO_PUNTERO(origen);
    if (datos == NULL || origen == NULL) return;
    if (!cursor_valido(datos)) return;
    ASERTO(datos->tipo_acceso == IDX_ACC_ESCR || datos->tipo_acceso == IDX_ACC_AMBOS);
    if (datos->tipo_acceso != IDX_ACC_ESCR && datos->tipo_acceso != IDX_ACC_AMBOS) return;
    datos->tipo_acceso = IDX_ACC_ESCR;
    ASERTO_TEXTO(tamanyo > 0, "size > 0");
    if (tamanyo == 0 || num == 0) return;

    // The record must stay within the 32-bit sizes of the index.
    uint64_t cursor = static_cast<uint32_t>(datos->offset);
    BOOL cabe = num <= (INT32_MAX - cursor) / tamanyo;
    ASERTO_TEXTO(cabe, "datos->offset + tam <= LONG_MAX");
    if (!cabe) return;
    uint64_t n = static_cast<uint64_t>(tamanyo) * num;
    uint64_t fin = cursor + n;
    if (fin > datos->tamanyo) {
        uint64_t nuevo = fin * 11 / 10;   // 10 % headroom, truncated
        if (nuevo > INT32_MAX) nuevo = INT32_MAX;
        idx_amplia_datos(datos, static_cast<uint32_t>(nuevo));
        if (fin > datos->tamanyo) return;   // the memory could not be had
    }
    memcpy(datos->datos + cursor, origen, static_cast<size_t>(n));
    if (fin > datos->ocupado) datos->ocupado = static_cast<uint32_t>(fin);
    datos->offset = static_cast<int32_t>(fin);
}

// ---------------------------------------------------------------- typed writes

// Little-endian bytes of an unsigned value of n bytes.
static void graba_entero(uint64_t valor, int n, idx_datos_t *datos)
{
    BYTE b[8];
    for (int i = 0; i < n; i++) b[i] = static_cast<BYTE>(valor >> (8 * i));
    idx_graba_bytes(b, 1, static_cast<size_t>(n), datos);
}

static uint64_t lee_entero(int n, idx_datos_t *datos)
{
    BYTE b[8] = {0};
    idx_lee_bytes(b, 1, static_cast<size_t>(n), datos);
    uint64_t v = 0;
    for (int i = 0; i < n; i++) v |= static_cast<uint64_t>(b[i]) << (8 * i);
    return v;
}

void idx_graba_ushort(uint16_t valor, idx_datos_t *datos)
{
    graba_entero(valor, 2, datos);
}

void idx_graba_ulong(uint32_t valor, idx_datos_t *datos)
{
    graba_entero(valor, 4, datos);
}

void idx_graba_byte(BYTE valor, idx_datos_t *datos)
{
    graba_entero(valor, 1, datos);
}

void idx_graba_double(double valor, idx_datos_t *datos)
{
    uint64_t bits;
    memcpy(&bits, &valor, sizeof bits);
    graba_entero(bits, 8, datos);
}

void idx_graba_bool(BOOL valor, idx_datos_t *datos)
{
    ASERTO(valor == CIERTO || valor == FALSO);
    if (valor != CIERTO && valor != FALSO) return;
    graba_entero(static_cast<uint64_t>(valor), 1, datos);
}

void idx_graba_cadena(const char *cadena, idx_datos_t *datos)
{
    ASERTO_TEXTO(cadena != NULL, "valor");
    if (cadena == NULL) return;
    size_t l = strlen(cadena);
    ASERTO(l <= UINT16_MAX);
    if (l > UINT16_MAX) return;
    idx_graba_ushort(static_cast<uint16_t>(l), datos);
    if (l != 0) idx_graba_bytes(cadena, 1, l, datos);
}

// ---------------------------------------------------------------- typed reads

uint16_t idx_lee_ushort(idx_datos_t *datos)
{
    return static_cast<uint16_t>(lee_entero(2, datos));
}

uint32_t idx_lee_ulong(idx_datos_t *datos)
{
    return static_cast<uint32_t>(lee_entero(4, datos));
}

BYTE idx_lee_byte(idx_datos_t *datos)
{
    return static_cast<BYTE>(lee_entero(1, datos));
}

double idx_lee_double(idx_datos_t *datos)
{
    uint64_t bits = lee_entero(8, datos);
    double valor;
    memcpy(&valor, &bits, sizeof valor);
    return valor;
}

BOOL idx_lee_bool(idx_datos_t *datos)
{
    BYTE b = idx_lee_byte(datos);
    ASERTO(b == CIERTO || b == FALSO);
    return b == CIERTO ? CIERTO : FALSO;
}

char *idx_lee_cadena(idx_datos_t *datos)
{
    uint16_t l = idx_lee_ushort(datos);
    if (l == 0) return cad_duplica("");
    // Only as many characters as the buffer still holds are taken, so that a
    // damaged length after Ignore neither overruns nor allocates wildly.
    uint32_t quedan = 0;
    if (datos != NULL && datos->offset >= 0 && static_cast<uint32_t>(datos->offset) <= datos->ocupado)
        quedan = datos->ocupado - static_cast<uint32_t>(datos->offset);
    if (l > quedan) {
        ASERTO_TEXTO(l <= quedan, "(unsigned long)(datos->offset + tam) <= datos->ocupado");
        return cad_duplica("");
    }
    char *str = mem_crea_bytes(static_cast<size_t>(l) + 1);
    if (str == NULL) return NULL;
    idx_lee_bytes(str, 1, l, datos);
    ASERTO_TEXTO(strlen(str) == l, "strlen(str)==l");
    return str;
}
