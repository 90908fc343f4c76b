// spawner.cpp - fuzz target of the launcher's reading of the hand-over
// file spawner.ini (launch/ostrum/ostrum.h), on a drive of its own:
// whatever the file holds, the three values stay terminated within the
// launcher's buffers, and a file read through is deleted.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "fz_gancho.h"
#include "ostrum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (!fz_escribe("usr/velk/bralden/spawner.ini", datos, tam)) return 0;
    char p[OSTRUM_MAXBUFF] = "?", r[OSTRUM_MAXBUFF] = "?", f[OSTRUM_MAXBUFF] = "velklanza";
    int16_t otro = 0;   // set by a P naming a program, never cleared: the chain looks at P itself
    BOOL bien = FALSO;
    const bool acabo = fz_lee([&] { bien = spw_lee_spawner(p, r, f, &otro); });
    for (const char *v : {p, r, f})
        if (strnlen(v, OSTRUM_MAXBUFF) == OSTRUM_MAXBUFF) std::abort();
    std::error_code e;
    const bool queda = std::filesystem::exists(fz_unidad_c() + "/usr/velk/bralden/spawner.ini", e);
    if (acabo && !bien && !queda) std::abort();   // a refused file is left as it was
    std::filesystem::remove(fz_unidad_c() + "/usr/velk/bralden/spawner.ini", e);
    return 0;
}
