// soldlong.h - the longitudinal weld of a double steel member: whether the
// two profiles are welded continuously along it (then the member's torsion
// constant is the joined section's).  No range to check; the member frees
// the record with mem_free.
//
// Block (binary data file): bool present | byte soldlong_VERSION | bool continua
// Departure: a block of another version or with values out of the record's
// rules was an assertion, then read on; here it is the file's read error.
#pragma once

#include <cstdio>
#include "plat_base.h"

#define soldlong_VERSION 0

typedef struct soldadura_t {
    BOOL continua;
} soldadura_t;

soldadura_t *soldlong_crea(BOOL continua);
BOOL soldlong_iguales(const soldadura_t *soldadura1, const soldadura_t *soldadura2);
soldadura_t *soldlong_copia(const soldadura_t *soldadura);
void soldlong_graba(const soldadura_t *soldadura, FILE *fichero);
soldadura_t *soldlong_lee(FILE *fichero);
