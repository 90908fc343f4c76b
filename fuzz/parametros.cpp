// parametros.cpp - fuzz target of the solver's parameter files
// (velkfrnt.h): the first byte of the input chooses the read (0 PARAMETR.PRV
// with the path check, 1 PARAMETR.FRT, 2 a PARAMETR.SST record, 3 the
// relations of DESRELAC.DAT), the rest is the file.
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "array.h"
#include "desrelac.h"
#include "fz_gancho.h"
#include "velkfrnt.h"
#include "velkstr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool listo = false;
    if (!listo) {
        fz_inicia();
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        listo = true;
    }
    if (tam < 1) return 0;
    const int lectura = datos[0] % 4;
    static const char *const ficheros[4] = {"usr/VELK/FRONT/PARAMETR.PRV", "usr/VELK/FRONT/PARAMETR.FRT",
                                            "usr/VELK/FRONT/PARAMETR.SST", "usr/VELK/FRONT/DESRELAC.DAT"};
    if (!fz_escribe(ficheros[lectura], datos + 1, tam - 1)) return 0;
    fz_lee([&] {
        if (lectura == 0) {
            char *r = fr_path_esfuerzos_prv(NULL, NULL);
            if (r != NULL) cad_libera(r);
        }
        if (lectura <= 1) {
            front_t f{};
            fr_lee_front(&f, lectura == 0, NULL);
            fr_libera_front(&f, NULL);
        } else if (lectura == 2) {
            front_t f{};
            fr_abre_param_sst(CIERTO);
            fr_lee_front_sst((uint16_t)(tam % 5), &f);
            fr_cierra_param_sst();
        } else {
            desrelac_libera_todas(desrelac_lee());
        }
    });
    return 0;
}
