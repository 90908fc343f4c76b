// cotas.cpp - fuzz target of the block of a dimension geometry (cotas.h),
// read as the job reads its setting-out points and shear-wall types: a
// geometry with a segment data table, the block read, then every point of
// every set evaluated and the block written again.
#include <cstdint>
#include <cstdio>
#include <string>

#include "cotas.h"
#include "fz_gancho.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

#define RUTA "usr/VELK/FUZZ/FZ.COT"

namespace {

// Segment data: a u16.
void libera(void *d) { mem_free(d); }
void lee(void **d, FILE *f, uint16_t)
{
    uint16_t *v = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
    *v = bin_lee_ushort(f);
    *d = v;
}
int32_t graba(const void *d, FILE *f)
{
    bin_graba_ushort(*(const uint16_t *)d, f);
    return 1;
}
const cota_ganchos_t SEGMENTOS = {NULL, NULL, NULL, NULL, libera, lee, graba, NULL, NULL};

void evalua(const cota_puntos_t *s)
{
    for (uint16_t i = 0; i < s->numero; i++) {
        double x = 0, y = 0;
        const cota_punto_t &q = s->lista[i];
        if (q.tipo == COTA_HORVER && q.horver.HoV == 'H') cota_xy_punto(i, s, NULL, &y);
        else if (q.tipo == COTA_HORVER) cota_xy_punto(i, s, &x, NULL);
        else cota_xy_punto(i, s, &x, &y);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (!fz_escribe(RUTA, datos, tam)) return 0;
    static std::string ruta;
    if (ruta.empty()) ruta = fz_unidad_c() + "/" RUTA;
    static FILE *f;
    static geo_t g;
    f = fopen(ruta.c_str(), "rb");
    if (f == NULL) return 0;
    vio_registra_fichero(ruta.c_str(), f);
    const bool leida = fz_lee([] {
        cota_inic_geo(&g, 0, NULL, NULL, &SEGMENTOS, NULL, NULL, NULL);
        cota_lee_geo(&g, f, 60);
    });
    if (!leida) return 0;   // the tracked stream was closed with the refusal
    vio_desregistra_fichero(f);
    fclose(f);
    fz_lee([] {
        evalua(&g.PunBase);
        for (uint16_t a = 0; a < g.numAsoc; a++) evalua(&g.PunAsoc[a]);
        FILE *s = tmpfile();
        cota_graba_geo(&g, s);
        fclose(s);
    });
    cota_libera_geo(&g, NULL, NULL);
    return 0;
}
