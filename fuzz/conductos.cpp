// conductos.cpp - fuzz target of the horizontal duct record of a segment
// of the job's points (cotacond.h): the first two bytes are the job file's
// version, the rest one record, read, copied, written again and freed.
#include <cstdint>
#include <cstdio>
#include <string>

#include "cotacond.h"
#include "fz_gancho.h"
#include "velkbin.h"
#include "velkio.h"

#define RUTA "usr/VELK/FUZZ/FZ.CON"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (!fz_escribe(RUTA, datos, tam)) return 0;
    static std::string ruta;
    if (ruta.empty()) ruta = fz_unidad_c() + "/" RUTA;
    static FILE *f;
    static cond_seccion_horz_t *s;
    f = fopen(ruta.c_str(), "rb");
    if (f == NULL) return 0;
    vio_registra_fichero(ruta.c_str(), f);
    s = NULL;
    const bool leida = fz_lee([] {
        const uint16_t version = bin_lee_ushort(f);
        s = cotacond_lee(f, version);
    });
    if (!leida) return 0;   // the tracked stream was closed with the refusal
    vio_desregistra_fichero(f);
    fclose(f);
    cond_seccion_horz_t *c = cotacond_copia(s);
    fz_lee([] {
        FILE *t = tmpfile();
        cotacond_graba(s, t);
        fclose(t);
    });
    cotacond_libera(c);
    cotacond_libera(s);
    return 0;
}
