// retal.cpp - fuzz target of the patch-node records of RETAL.TMP
// (lcretal.h): the input is the file, its sub-structure count and then
// every record up to the last end marker, read as the results step reads
// them.  Seeds: the test writer's files (testsupport/prueba_retal.h).
#include <cstdint>
#include <cstdlib>

#include "fz_gancho.h"
#include "lcrechazo.h"
#include "lcretal.h"
#include "velkio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/TEMPORAL/RETAL.TMP", datos, tam)) return 0;
    fz_lee([] {
        FILE *f = lc_fopen("\\usr\\VELK\\TEMPORAL\\RETAL.TMP", "rb", "retal (FUZZ)", __LINE__);
        uint8_t sub[2];
        lc_fread(sub, 1, 2, f, "retal (FUZZ)", __LINE__);
        fseeko(f, 0, SEEK_END);
        const int64_t fin = lc_ftell64(f);
        lc_fseek64(f, 2, SEEK_SET);
        while (lc_ftell64(f) < fin) {
            uint16_t x, y, nuevos;
            lc_nudosretal_t r;
            if (lc_lee_nudosretal(f, &x, &y, &nuevos, &r) == 1) lc_libera_nudosretal(&r);
        }
        lc_fclose(f);
    });
    return 0;
}
