// velkrest.h - bytes left in a file: the guard of every reader of a stored
// form against damaged counts and lengths (private to the basic library).
//
// A reader that takes a count or a length from a file checks it against
// what the file still holds before it allocates or reads anything: each
// element of a count takes at least some bytes, so a count beyond the bytes
// left is a damaged file, stopped with the read error that names it.  A
// stream that is no regular file (a pipe, a device) cannot tell what it
// holds; there the guard lets the reads themselves find the end.
#pragma once

#include <cstdint>
#include <cstdio>

// Bytes the stream still holds after its position; -1 when that cannot be
// known (not a regular file).
int64_t rest_bytes_restantes(FILE *fichero);
// Stops the program with the read error of the file (vio_error_lectura)
// when it holds fewer than n bytes after its position.
void rest_exige(FILE *fichero, uint64_t n);
