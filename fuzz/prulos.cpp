// prulos.cpp - fuzz target of the slab hand-over PRULOS.TMP (losacont.h):
// the input is the file, read whole as the slab model step reads it, under
// the settings of its seeds (language 1, code 1).  Seeds: the test
// writer's files (testsupport/prueba_graba_prulos.h) and the
// pre-processor's hand-over of the example job.
#include <cstdint>
#include <cstdlib>

#include "fz_gancho.h"
#include "lcrechazo.h"
#include "losacont.h"
#include "velkio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/BRALDEN/PRULOS.TMP", datos, tam)) return 0;
    fz_lee([] {
        lc_opciones_prulos_t o;
        lc_opciones_prulos(&o);
        o.idioma = 1;
        o.norma = 1;
        FILE *f = lc_fopen("\\usr\\VELK\\BRALDEN\\PRULOS.TMP", "rt", "prulos (FUZZ)", __LINE__);
        lc_prulos_t *p = new lc_prulos_t;
        lc_lee_prulos(f, "PRULOS.TMP", &o, p);
        delete p;
        lc_fclose(f);
    }, [] { lc_pon_fichero_rechazo(NULL, NULL); });
    return 0;
}
