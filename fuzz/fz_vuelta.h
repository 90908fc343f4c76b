// fz_vuelta.h - the round trip of the fuzz targets: what a reader accepted
// is used, written, read back and written again, and the two writes must be
// the same bytes.  A difference, or a refusal of what the program wrote
// itself, is a fault: the target stops at once with the record named, so
// that libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fz_gancho.h"

// The bytes of the file of the suite's path `ruta` under drive C ("" when
// it cannot be read).
inline std::string fz_bytes(const char *ruta)
{
    std::string r;
    FILE *f = fopen((fz_unidad_c() + "/" + ruta).c_str(), "rb");
    if (f == NULL) return r;
    char b[4096];
    for (size_t n; (n = fread(b, 1, sizeof b, f)) > 0;) r.append(b, n);
    fclose(f);
    return r;
}

// Stops the target when `bien` is false.
inline void fz_exige(bool bien, const char *registro, const char *que)
{
    if (bien) return;
    fprintf(stderr, "fz_vuelta: %s: %s\n", registro, que);
    abort();
}
