// murlee.h - the guard of the walls readers: a count read from a file is
// checked against the bytes the file still holds before anything is
// allocated, so that a damaged count stops with the read error of the
// file, as a short file does.
#pragma once

#include <cstdint>
#include <cstdio>
#include <sys/stat.h>

#include "velkio.h"

// Bytes left after the stream's position; -1 when it cannot be told.
inline int64_t murlee_restantes(FILE *fichero)
{
    struct stat st;
    long pos = ftell(fichero);
    if (pos < 0 || fstat(fileno(fichero), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return (int64_t)st.st_size - (int64_t)pos;
}

// Stops with the read error when fewer than n bytes are left.
inline void murlee_exige(FILE *fichero, uint64_t n)
{
    int64_t r = murlee_restantes(fichero);
    if (r >= 0 && (uint64_t)r < n) vio_error_lectura(fichero);
}
