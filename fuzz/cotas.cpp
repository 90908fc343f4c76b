// cotas.cpp - fuzz target of the block of a dimension geometry (cotas.h),
// read as the job reads its setting-out points and shear-wall types: a
// geometry with a segment data table, the block read, then every point of
// every set evaluated and the block written, read back, evaluated and
// written again: both writes must be the same bytes.
#include <cstdint>
#include <cstdio>
#include <string>

#include "cotas.h"
#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

#define RUTA "usr/VELK/FUZZ/FZ.COT"
#define SALIDA "usr/VELK/FUZZ/FZ.CO2"
#define SALIDA2 "usr/VELK/FUZZ/FZ.CO3"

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

// Reads the block of the file of the suite's path `de` into g; true when
// the read was accepted (a refused one closes the tracked stream).
bool lee_geo(const char *de, geo_t *g)
{
    static FILE *f;
    static geo_t *s_g;
    s_g = g;
    f = fopen((fz_unidad_c() + "/" + de).c_str(), "rb");
    if (f == NULL) return false;
    vio_registra_fichero((fz_unidad_c() + "/" + de).c_str(), f);
    const bool leida = fz_lee([] {
        cota_inic_geo(s_g, 0, NULL, NULL, &SEGMENTOS, NULL, NULL, NULL);
        cota_lee_geo(s_g, f, 60);
    });
    if (!leida) return false;
    vio_desregistra_fichero(f);
    fclose(f);
    return true;
}

// Evaluates every point of g and writes the block into `a`; the bytes
// written, or false when that stopped.
bool usa_y_graba(geo_t *g, const char *a, std::string *bytes)
{
    static geo_t *s_g;
    static const char *s_a;
    s_g = g;
    s_a = a;
    const bool bien = fz_lee([] {
        evalua(&s_g->PunBase);
        for (uint16_t i = 0; i < s_g->numAsoc; i++) evalua(&s_g->PunAsoc[i]);
        FILE *s = fopen((fz_unidad_c() + "/" + s_a).c_str(), "wb");
        if (s == NULL) return;
        cota_graba_geo(s_g, s);
        fclose(s);
    });
    *bytes = fz_bytes(a);
    return bien;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (!fz_escribe(RUTA, datos, tam)) return 0;
    static geo_t g, g2;
    if (!lee_geo(RUTA, &g)) return 0;   // the tracked stream was closed with the refusal
    std::string primera, segunda;
    fz_exige(usa_y_graba(&g, SALIDA, &primera), "cotas", "the geometry read stops its evaluation or its writing");
    cota_libera_geo(&g, NULL, NULL);
    fz_exige(lee_geo(SALIDA, &g2), "cotas", "the geometry written is refused");
    fz_exige(usa_y_graba(&g2, SALIDA2, &segunda), "cotas", "the geometry read back stops");
    cota_libera_geo(&g2, NULL, NULL);
    fz_exige(segunda == primera, "cotas", "the geometry read back writes other bytes");
    return 0;
}

