// intercambio.cpp - fuzz target of the job's interchange text (imp_exp.h,
// over intercam.h): the input is the text, imported into a new empty job
// as the mode's import row does, then the job freed.
#include "obra_comun.h"
#include "imp_exp.h"
#include "velkstr.h"

#define FZ_FICHERO_INTERCAMBIO "usr/VELK/FUZZ/ENTRA.TXT"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_obra_inicia();
    if (!fz_escribe(FZ_FICHERO_INTERCAMBIO, datos, tam)) return 0;
    static obra_t o;
    obra_crea(&o, CIERTO, CIERTO);
    o.nombre = cad_duplica("\\usr\\VELK\\Q8W\\DATOS\\NUEVA.Q8E");
    o.titulo_1 = cad_duplica("Nueva");
    fz_lee([] { (void)imp_exp_importa(&o, "/" FZ_FICHERO_INTERCAMBIO); });
    obra_libera(&o);
    return 0;
}
