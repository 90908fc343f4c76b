// obra.cpp - fuzz target of the main job file (fobra.h, every version the
// reader takes): the input is EJEMPLO.Q8E, opened as the floor program
// opens a job.
#include "obra_comun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_obra_inicia();
    if (!fz_escribe(FZ_FICHERO_OBRA, datos, tam)) return 0;
    fz_lee([] { fz_obra_cierra(fz_obra_abre()); });
    return 0;
}
