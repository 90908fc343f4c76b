// dxf.cpp - fuzz target of the DXF reader (dxfl.h): the input converted
// into the block of a template set on a temporary file.
#include <cstdint>
#include <cstdio>

#include "dxfl.h"
#include "fz_gancho.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/FUZZ/FZ.DXF", datos, tam)) return 0;
    FILE *juego = std::tmpfile();
    if (juego == NULL) return 0;
    fz_lee([juego] { (void)dxf_a_plantilla(NULL, "/usr/VELK/FUZZ/FZ.DXF", juego); });
    std::fclose(juego);
    return 0;
}
