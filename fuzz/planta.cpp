// planta.cpp - fuzz target of the floor-group file (leeplant.h, formats 4
// to 74): the input is group 1's GR001.PLN of the example job, read as the
// floor program reads a group of the job it opened.
#include "fichplan.h"
#include "leeplant.h"
#include "obra_comun.h"
#include "planta.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_obra_inicia();
    static obra_uni_t *ob = NULL;
    if (ob == NULL && !fz_lee([] { ob = fz_obra_abre(); }, fz_obra_limpia)) {
        std::fprintf(stderr, "planta: la obra de ejemplo no se abre\n");
        std::abort();
    }
    if (!fz_escribe(FZ_CARPETA_OBRA "GR001.PLN", datos, tam)) return 0;
    fz_lee([] {
        planta_uni_t *pl = fpl_lee_grupo(1, 0);
        if (pl != NULL) pl_borra(pl);
    }, [] {
        // A floor whose repairs end the program outside the floor entry
        // ends there with the reader's change flag set.
        lpl_olvida_lectura();
        fz_obra_limpia();
    });
    return 0;
}
