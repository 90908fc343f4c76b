// memintento.h - trying allocation: memory that may be refused.
//
// The checked allocator of the library stops the program when memory runs
// out.  Code that has a slower way to go on without memory (tables that move
// to files of fixed-size records) asks here instead: these functions return
// NULL on failure and the caller takes its other way.
//
// A limit on the bytes held through this module can be set, so that tests
// reach the other way on purpose; -1 (the start) means no limit.  Every block
// carries its size in a small head before the bytes the caller sees, so that
// freeing gives the bytes back to the count.  Blocks from here are freed only
// here (mint_libera), never with free().
#pragma once

#include <cstddef>
#include <cstdint>

// --- allocation ---
void *mint_malloc(size_t bytes);              // NULL when refused
void *mint_calloc(size_t num, size_t bytes);  // zeroed; NULL when refused
void *mint_realloc(void *p, size_t bytes);    // NULL when refused, p kept
void mint_libera(void *p);                    // NULL is allowed

// --- the limit, for tests ---
void mint_pon_limite(int64_t bytes);   // -1: no limit
int64_t mint_en_uso(void);             // bytes held now
