// buffers.h - the memory buffer through which solver files are read and
// written (fr_, buf_).
//
// The element files of the solved model are read one record at a time: the
// owner loads a record's bytes into the read block and the readers decode it
// field by field, in file order, with the fr_lee_ family.  Readers that walk
// a longer stream (the section outlines of the geometry library) use the
// buf_lee_ family instead, which refills the block from the open source
// file when it runs short.  The write side gathers bytes in a write block
// with a running additive checksum, checked before every flush, and flushes
// them to an output file that is opened on the first flush and kept in the
// registry of open solver files (fichabie.h).
//
// Records: fr_buffer_t belongs to its owner (usually one static record);
// fr_buffer_inicia clears it, fr_buffer_crea allocates its blocks and
// fr_buffer_libera frees them and closes its files.  The record owns both
// blocks, the output file and the output file's name and mode (both heap
// strings, set by the owner before the first flush and freed when the file
// is opened).  The source file of the read side, when the owner sets one,
// is a file of the registry; fr_buffer_libera closes it.
//
// Rules:
//   - 0 <= posicion_lect <= bytes_leidos <= tam_buf_lect;
//   - checksum_escr is the sum of the pending bytes, each 0..255, with
//     32-bit wrap-around;
//   - values are little-endian and unaligned: 1-byte signed and unsigned,
//     16-bit unsigned, 32-bit signed and unsigned integers, 8-byte doubles;
//   - no read ever goes past the bytes held: a short block is the internal
//     error "bytes_quedan >= n" and the read hands back zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include "plat_base.h"

#define FR_TAM_BUFFER_DEFECTO 512000   // the size a request of 0 bytes stands for

typedef struct fr_buffer_t {
    // read side
    int32_t tam_buf_lect;           // capacity of buf_lect in bytes
    int32_t bytes_leidos;           // bytes of the current record held
    int32_t posicion_lect;          // offset of the next byte to hand out
    unsigned char *buf_lect;        // the read block, or NULL
    FILE *fichero_lect;             // source the buf_lee_ family refills from, or NULL
    // write side
    int32_t tam_buf_escr;           // capacity of buf_escr
    int32_t bytes_escr;             // bytes pending in buf_escr
    unsigned char *buf_escr;        // the write block, or NULL
    FILE *fichero_escr;             // output file, opened on the first flush
    int32_t bytes_escritos_disco;   // bytes written to the output file
    double bytes_quedan_escribir;   // set by the owner, lowered by every flush
    uint32_t checksum_escr;         // running additive checksum of the pending bytes
    char *nom_fich_escr;            // output file's name until it is opened
    char *modo_escr;                // and its open mode
} fr_buffer_t;

// --- the record ---
void fr_buffer_inicia(fr_buffer_t *buf);   // no blocks, capacity 0, nothing held
// LoE 'L' read block, 'E' write block, 'A' both; tam_buffer 0 stands for
// FR_TAM_BUFFER_DEFECTO.  When memory is short the size halves until an
// allocation succeeds; the size granted is the block's capacity.
void fr_buffer_crea(fr_buffer_t *buf, int32_t tam_buffer, char LoE);
void fr_buffer_libera(fr_buffer_t *buf);

// --- reading the loaded record ---
// Address of the next n bytes; the position moves on by n.
const unsigned char *fr_lee_bytes(int32_t n, fr_buffer_t *buf);
signed char fr_lee_char(fr_buffer_t *buf);
unsigned char fr_lee_uchar(fr_buffer_t *buf);
uint16_t fr_lee_ushort(fr_buffer_t *buf);
int32_t fr_lee_long(fr_buffer_t *buf);
uint32_t fr_lee_ulong(fr_buffer_t *buf);
double fr_lee_double(fr_buffer_t *buf);
// Skips n doubles in pieces of at most tam_buf_lect - 10 bytes.
void fr_salta_doubles(int32_t n, fr_buffer_t *buf);

// --- reading a stream, refilling from fichero_lect ---
int32_t buf_lee_long(fr_buffer_t *buf);
double buf_lee_double(fr_buffer_t *buf);
// CIERTO when the block and the rest of the source file still hold n bytes;
// otherwise the internal error "bytes_quedan >= n" and FALSO.  Readers check
// a count with it before they read or allocate what it counts.
BOOL buf_quedan_bytes(fr_buffer_t *buf, int64_t n);

// --- writing ---
void fr_escribe_bytes(int32_t n, const void *datos, fr_buffer_t *buf);
void fr_escribe_ushort(uint16_t valor, fr_buffer_t *buf);
void fr_escribe_double(double valor, fr_buffer_t *buf);
// Writes the pending bytes to the output file (opened on the first flush).
void fr_buffer_vacia(fr_buffer_t *buf);
uint32_t fr_calcula_checksum_escr(const fr_buffer_t *buf);   // byte sum of the pending bytes

// --- how a read past the held bytes is reported ---
// The element files' layer registers its strict-mode report here, so that a
// record cut short ends a calculation step naming the element; NULL (the
// default) is the basic library's internal error.
typedef int (*buf_informe_t)(const char *expresion, const char *modulo, int linea);
void buf_registra_informe(buf_informe_t informe);

// --- for tests: the plain allocator of the blocks (NULL puts malloc back) ---
typedef void *(*fr_reserva_t)(size_t tamanyo);
void fr_buffer_pon_reserva(fr_reserva_t reserva);
