// escalas_lst.cpp - fuzz target of the block library's scales list
// (plans/dxf/darivuvu.h): the input is /DARIVUVU/ESCALAS.LST, read into its
// directory descriptions and scales, each scale looked up, then freed.
#include <cstdint>
#include <cstdlib>

#include "darivuvu.h"
#include "fz_gancho.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (!fz_escribe("DARIVUVU/ESCALAS.LST", datos, tam)) return 0;
    fz_lee([] {
        bloc_escalas_t l;
        if (bloc_lee_escalas("/DARIVUVU/ESCALAS.LST", &l)) {
            for (int32_t i = 0; i < l.numEscalas; i++) {
                if (l.escDxf[i].escala <= 0 || l.escDxf[i].fichero == NULL) abort();
                (void)bloc_escala_lista(l.escDxf[i].fichero, l.numEscalas, l.escDxf);
            }
        } else if (l.numDirs != 0 || l.numEscalas != 0) {
            abort();   // a refused list is empty
        }
        bloc_libera_escalas(&l);
    });
    return 0;
}
