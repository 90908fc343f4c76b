// muros.cpp - fuzz target of the job's walls file MUROS.DAT (fmuros.h),
// read into the example job as it opens.
#include "fmuros.h"
#include "murobra.h"
#include "obra_comun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_obra_inicia();
    static obra_uni_t *ob = NULL;
    if (ob == NULL && !fz_lee([] { ob = fz_obra_abre(); }, fz_obra_limpia)) {
        std::fprintf(stderr, "muros: la obra de ejemplo no se abre\n");
        std::abort();
    }
    if (!fz_escribe(FZ_CARPETA_OBRA FMUR_FICHERO, datos, tam)) return 0;
    fz_lee([] {
        mur_libera_muros_obra(&vdefObra);
        mur_lee_graba_fichero(&vdefObra, FALSO);
    }, fz_obra_limpia);
    return 0;
}
