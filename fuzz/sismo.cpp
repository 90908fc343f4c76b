// sismo.cpp - fuzz target of the seismic section of the job file
// (datsismo.h): the input's first byte chooses what is read from the rest,
// as the job reader reads it: the record with its own version word, the
// record of a job file older than 46 (the second byte its version), or a
// group record and a floor record.  Every record read is written again.
#include <cstdint>
#include <cstdio>

#include "datsismo.h"
#include "fz_gancho.h"
#include "velkio.h"

#define RUTA "/usr/VELK/FUZZ/FZ.SIS"

static const char TABLA_NCSE[] = "0\n2\n1 Almeria\n0.14 1.0 Adra\n2 Granada\n0.23 1.0 Baza\n0.24 1.1 Guadix\n";

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool preparada = false;
    if (!preparada) {
        fz_inicia();
        fz_escribe("usr/VELK/CONFIG/NCSE94.LCS", (const uint8_t *)TABLA_NCSE, sizeof TABLA_NCSE - 1);
        preparada = true;
    }
    if (tam < 2) return 0;
    const uint8_t modo = datos[0] % 3;
    static uint16_t version;
    version = (uint16_t)(datos[1] % 46);
    if (!fz_escribe("usr/VELK/FUZZ/FZ.SIS", datos + 2, tam - 2)) return 0;
    static FILE *f;
    f = NULL;
    fz_lee(
        [modo] {
            f = lc_fopen(RUTA, "rb", "fuzz", __LINE__);
            FILE *salida = lc_fopen("/usr/VELK/FUZZ/FZ.OUT", "wb", "fuzz", __LINE__);
            if (modo == 2) {
                datsismo_grupo_t *g = datsismo_lee_grupo(NULL, f);
                datsismo_planta_t *p = datsismo_lee_planta(NULL, f);
                datsismo_graba_grupo(g, salida);
                datsismo_graba_planta(p, salida);
                datsismo_libera_grupo(&g);
                datsismo_libera_planta(&p);
            } else {
                datsismo_t *s = datsismo_lee(modo == 1 ? &version : NULL, f);
                datsismo_graba(s, salida);
                datsismo_libera(&s);
            }
            lc_fclose(salida);
            lc_fclose(f);
            f = NULL;
        });
    return 0;
}
