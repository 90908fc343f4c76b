// murofrnt.cpp - fuzz target of the wall model file the calculation leaves
// for the solver (murofrnt.h), read from a file as TRABEX reads it.  Seeds:
// the test writer's files of versions 0, 5 and 6, plain and debug mode.
#include <cstdint>
#include <cstdlib>

#include "fz_gancho.h"
#include "murofrnt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (!fz_escribe("usr/VELK/FUZZ/FZ.MUR", datos, tam)) return 0;
    fz_lee([] {
        lista_murofrnt *l = murofrnt_lee("\\usr\\VELK\\FUZZ\\FZ.MUR");
        if (l != NULL) {
            if (murofrnt_num_contenedores(l) > 0) {
                array_t *ids = murofrnt_contenedores_en_plantas(l, 0, 0xFFFF);
                arr_Destruir(ids);
            }
            murofrnt_libera(l);
        }
    });
    return 0;
}
