// obra.cpp - fuzz target of the main job file (fobra.h, every version the
// reader takes): the input is EJEMPLO.Q8E, read into a new job record as
// the job module reads it, then the record freed.
#include "obra_comun.h"
#include "velkstr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_obra_inicia();
    if (!fz_escribe(FZ_FICHERO_OBRA, datos, tam)) return 0;
    static obra_t o;
    if (fz_lee([] {
            obra_crea(&o, CIERTO, CIERTO);
            o.nombre = cad_duplica("\\usr\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E");
            (void)obra_lee(&o, NULL);
        }, fz_obra_limpia))
        obra_libera(&o);
    return 0;
}
