// pesimos.cpp - fuzz target of the worst-case sets of the job's EPP file
// (pilpesim.h) as the column walk reads them: the input is the file; its
// sets are read one after another from the start, each read alternately
// into a record and past it, until a read is refused or the file ends.
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "fz_gancho.h"
#include "pilpesim.h"
#include "velkio.h"

#define MODULO_FUENTE "fuzz pesimos"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool listo = false;
    if (!listo) {
        fz_inicia();
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        listo = true;
    }
    if (!fz_escribe("usr/VELK/FUZZ/FZ.EPP", datos, tam)) return 0;
    fz_lee([&] {
        FILE *f = lc_fopen("\\usr\\VELK\\FUZZ\\FZ.EPP", "rb", MODULO_FUENTE, __LINE__);
        for (int i = 0; lc_ftell(f) < (int32_t)tam; i++) {
            pesimos_t p;
            const BOOL leido = pilpesim_lee(i % 2 == 0 ? &p : NULL, f);
            if (i % 2 == 0 && leido) pilpesim_libera(&p);
            if (!leido) break;
        }
        lc_fclose(f);
    });
    return 0;
}
