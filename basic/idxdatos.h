// idxdatos.h - data buffers: the in-memory form of one record of an indexed file.
//
// A caller builds a record with the typed writes below and hands the buffer
// to idx_graba_datos, or gets one from idx_lee_datos and takes it apart with
// the typed reads, so that record layouts never touch the data file itself.
//
// Values are stored raw, little-endian, without type letters: unsigned short
// 2 bytes, unsigned long 4, byte 1, double 8, BOOL 1 (1 or 0), string a
// 16-bit length L and then its L characters, no terminator.
//
// Record: idx_datos_t owns its bytes.  It belongs to its creator (or to the
// caller of idx_lee_datos) until idx_libera_datos, or until idx_graba_datos,
// which consumes it.  Strings read are new heap strings freed with cad_libera.
//
// Rules that hold: 0 < tamanyo, ocupado <= tamanyo, 0 <= offset <= ocupado.
// A new buffer may be read or written; the first read makes it a read
// buffer and the first write a write buffer, after which the other direction
// is a failed check.  Writing past the capacity grows it by 10 % beyond the
// need; writing in the middle overwrites, writing at the end appends.  After
// a failed check answered with Ignore a read gives zeros (an empty string)
// and moves nothing, and a write stores nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include "plat_base.h"

#define IDX_ACC_LECT 1    // being read
#define IDX_ACC_ESCR 2    // being written
#define IDX_ACC_AMBOS 3   // new: either direction

typedef struct idx_datos_t {
    uint32_t tamanyo;      // capacity in bytes, > 0
    uint32_t ocupado;      // bytes holding data, <= tamanyo
    int32_t offset;        // cursor, 0 <= offset <= ocupado
    int16_t tipo_acceso;   // IDX_ACC_LECT, IDX_ACC_ESCR or IDX_ACC_AMBOS
    BYTE *datos;           // the bytes, owned
} idx_datos_t;

// ---- creation and release
// A zeroed buffer of capacity tamanyo (> 0), empty, cursor 0, IDX_ACC_AMBOS.
idx_datos_t *idx_crea_datos(uint32_t tamanyo);
// Checks the record's rules and frees it with its bytes.
void idx_libera_datos(idx_datos_t *datos);
// New capacity, positive and not below ocupado; the same capacity does nothing.
void idx_amplia_datos(idx_datos_t *datos, uint32_t tamanyo);

// ---- raw bytes: tamanyo x num bytes at the cursor, which moves past them
void idx_lee_bytes(void *destino, size_t tamanyo, size_t num, idx_datos_t *datos);
void idx_graba_bytes(const void *origen, size_t tamanyo, size_t num, idx_datos_t *datos);

// ---- typed writes
void idx_graba_ushort(uint16_t valor, idx_datos_t *datos);
void idx_graba_ulong(uint32_t valor, idx_datos_t *datos);
void idx_graba_byte(BYTE valor, idx_datos_t *datos);
void idx_graba_double(double valor, idx_datos_t *datos);
void idx_graba_bool(BOOL valor, idx_datos_t *datos);            // CIERTO or FALSO only
void idx_graba_cadena(const char *cadena, idx_datos_t *datos);  // at most 65535 characters

// ---- typed reads
uint16_t idx_lee_ushort(idx_datos_t *datos);
uint32_t idx_lee_ulong(idx_datos_t *datos);
BYTE idx_lee_byte(idx_datos_t *datos);
double idx_lee_double(idx_datos_t *datos);
BOOL idx_lee_bool(idx_datos_t *datos);         // a byte other than 0 or 1 is a failed check
char *idx_lee_cadena(idx_datos_t *datos);      // new string; never NULL
