// calculo.cpp - fuzz target of the calculation blocks of the job file
// (datcalc.h, estab.h, asigcce.h): the input's first byte chooses what is
// read from the rest, as the job reader reads it: the calculation data
// with its own version word, the calculation data of an older job file
// (the second byte its version), the stability block, or the special load
// cases.  A dynamic seismic record of two directions and three modes
// stands for the job's.  Every record read is written again.
#include <cstdint>
#include <cstdio>

#include "acciones.h"
#include "datsismo.h"
#include "fz_gancho.h"
#include "sismocal.h"
#include "velkio.h"

#define RUTA "/usr/VELK/FUZZ/FZ.CAL"

static const char TABLA_NCSE[] = "0\n2\n1 Almeria\n0.14 1.0 Adra\n2 Granada\n0.23 1.0 Baza\n0.24 1.1 Guadix\n";

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static datsismo_t *s_sismo = NULL;
    if (s_sismo == NULL) {
        fz_inicia();
        fz_escribe("usr/VELK/CONFIG/NCSE94.LCS", (const uint8_t *)TABLA_NCSE, sizeof TABLA_NCSE - 1);
        s_sismo = datsismo_crea();
        s_sismo->sismo = SIS_DINAMICO;
        s_sismo->sismo_x = s_sismo->sismo_y = CIERTO;
        sismocal_asigna_num_modos(s_sismo, 3);
    }
    if (tam < 2) return 0;
    const uint8_t modo = datos[0] % 4;
    static uint16_t version;
    version = (uint16_t)(datos[1] % 58);
    if (!fz_escribe("usr/VELK/FUZZ/FZ.CAL", datos + 2, tam - 2)) return 0;
    fz_lee([modo] {
        FILE *f = lc_fopen(RUTA, "rb", "fuzz", __LINE__);
        FILE *salida = lc_fopen("/usr/VELK/FUZZ/FZ.OUT", "wb", "fuzz", __LINE__);
        if (modo == 0 || modo == 1) {
            datosCalc_t *d = datcalc_lee(f, modo == 1 ? &version : NULL, s_sismo);
            datcalc_graba(d, salida);
            datcalc_libera(d);
        } else if (modo == 2) {
            estab_global_t *e = estab_lee(3, f, NULL);
            estab_graba(e, salida);
            estab_libera(e);
        } else {
            asigCCE_t *a = asigcce_lee(f);
            asigcce_graba(a, salida);
            asigcce_libera(a);
        }
        lc_fclose(salida);
        lc_fclose(f);
    });
    return 0;
}
