// cambnud.cpp - fuzz target of the node-change blocks of CAMBNUD.TMP
// (lccambnud.h): the input is the file, its blocks read group after group
// as the slab model step reads them, until the file ends or a block is
// refused.  Seeds: blocks written as TAKRA writes them, a few groups each.
#include <cstdint>
#include <cstdlib>

#include "fz_gancho.h"
#include "lccambnud.h"
#include "lcrechazo.h"
#include "velkio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/TEMPORAL/CAMBNUD.TMP", datos, tam)) return 0;
    fz_lee([] {
        FILE *f = lc_fopen("\\usr\\VELK\\TEMPORAL\\CAMBNUD.TMP", "rt", "cambnud (FUZZ)", __LINE__);
        int64_t menor = 0;
        for (uint16_t g = 0; g < 16; g++) {
            const int c = fgetc(f);
            if (c == EOF) break;
            ungetc(c, f);
            uint16_t nuevos = 0;
            lc_lee_cambios_nudos(f, "CAMBNUD.TMP", g, &menor, &nuevos);
            for (uint32_t i = 0; i < s_numNudosCambiar; i++)
                if (s_NudosCambiar[i].nuevo < menor) abort();   // the lowest is the block's lowest
        }
        lc_libera_nudos_cambiar();
        lc_fclose(f);
    }, [] { lc_libera_nudos_cambiar(); });
    return 0;
}
