// solver_calculo.cpp - fuzz target of the solver's text files read into
// the calculation data (estab.h, datcalc.h): the input's first byte
// chooses ESTABGLB.DAT (bounded by 6 static cases and 4 modes) or
// COEFPART.DAT (3 modes, 2 dynamic hypotheses); the rest is the file.  A
// refused file must leave nothing behind.
#include <cstdint>
#include <cstdio>

#include "acciones.h"
#include "fz_gancho.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (tam < 1) return 0;
    const bool estab = datos[0] % 2 == 0;
    const char *ruta = estab ? "usr/VELK/FRONT/ESTABGLB.DAT" : "usr/VELK/FRONT/COEFPART.DAT";
    if (!fz_escribe(ruta, datos + 1, tam - 1)) return 0;
    fz_lee([estab] {
        if (estab) {
            estab_global_t *e = estab_lee_fichero(6, 4);
            if (e != NULL) estab_libera(e);
        } else {
            BOOL calculados = FALSO;
            coefParticipacion_t *c = NULL;
            if (coefpart_lee_fichero(3, 2, &calculados, &c)) {
                datosCalc_t d{};
                d.numModos = 3;
                d.numDireccionesDinamicas = 2;
                d.numHipotesisDinamDireccion = 1;
                d.coefParticipacion_calculados = calculados;
                d.coefParticipacion = c;
                obcmb_libera_coef_participacion(&d);
            }
        }
    });
    return 0;
}
