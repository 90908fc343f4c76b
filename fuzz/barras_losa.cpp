// barras_losa.cpp - fuzz target of the slab bar records of BARRAS.<mesh>
// as the slab results step reads them (losacal2.h, lpos_lee_barra): the
// input's first byte is the count of static hypotheses (mod 8), the rest
// the file, read bar after bar to its end.  Seeds: bars laid from the
// record's layout, as the results step's tests lay them.
#include <cstdint>
#include <cstdio>

#include "fz_gancho.h"
#include "losacal2.h"
#include "velkio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (tam < 1 || !fz_escribe("usr/VELK/TEMPORAL/BARRAS.000", datos + 1, tam - 1)) return 0;
    const uint16_t NHS = datos[0] % 8;
    fz_lee([NHS] {
        FILE *f = lc_fopen("\\usr\\VELK\\TEMPORAL\\BARRAS.000", "rb", "barras_losa (FUZZ)", __LINE__);
        lpos_barra_t b;
        while (lpos_lee_barra(f, "BARRAS.000", NHS, &b)) lpos_libera_barra(&b);
        lc_fclose(f);
    });
    return 0;
}
