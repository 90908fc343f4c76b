// banco_reservas.h - the allocations a benchmark makes while it counts:
// the process's malloc, calloc and realloc over the C library's own
// allocator, each call counted in s_reservas while s_contando is set.
// Included by one source of a benchmark program only (it defines the
// allocator's entry points).
#pragma once

#include <cstddef>

extern "C" void *__libc_malloc(size_t);
extern "C" void *__libc_calloc(size_t, size_t);
extern "C" void *__libc_realloc(void *, size_t);
static bool s_contando = false;
static size_t s_reservas = 0;
extern "C" void *malloc(size_t n)
{
    if (s_contando) s_reservas++;
    return __libc_malloc(n);
}
extern "C" void *calloc(size_t n, size_t t)
{
    if (s_contando) s_reservas++;
    return __libc_calloc(n, t);
}
extern "C" void *realloc(void *p, size_t n)
{
    if (s_contando) s_reservas++;
    return __libc_realloc(p, n);
}
