// velkspy.h - checked memory.
//
// The four wrappers of the standard allocator through which all memory of the
// suite is taken and given back.  When memory runs out they warn in the
// user's language, name the failed request, flush every open stream and
// report an internal error (Abort ends with exit code 4; only an explicit
// Ignore hands NULL back).  With ENPRUEBA set they warn about 0-byte requests
// and about freeing NULL.  A block given out is exactly the library's block.
#pragma once

#include <cstddef>

void *mem_malloc(size_t tamanyo);
void *mem_calloc(size_t num, size_t tamanyo);
void *mem_realloc(void *puntero, size_t tamanyo);
void mem_free(void *puntero);
// Common exhaustion report; tipo 1 malloc, 2 calloc, 3 realloc.
void mem_error_sin_memoria(int tipo, size_t tamanyo, size_t num, void *puntero);
// mem_calloc(n, 1): the zeroed buffer of strings and byte buffers.
char *mem_crea_bytes(size_t n);
