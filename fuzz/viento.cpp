// viento.cpp - fuzz target of the wind record of the job file (fviento.h):
// the input's first byte chooses the job file's version the record is read
// with, the rest is the record.  A record read is used as the program uses
// it (the wind hypotheses of the calculation data, the pressures at two
// heights and the height the code reaches), written, read back with the
// current version and written again: both writes must be the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "datcalc.h"
#include "fviento.h"
#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "obcmb.h"
#include "obrafich.h"
#include "velkio.h"
#include "velkstr.h"
#include "vientop.h"

#define ENTRADA "/usr/VELK/FUZZ/FZ.VNT"
#define SALIDA "/usr/VELK/FUZZ/FZ.OUT"
#define SALIDA2 "/usr/VELK/FUZZ/FZ.OU2"

// The versions where the record changes, and the current one.
static const uint16_t s_versiones[] = {3, 4, 47, 48, 49, 50, 51, OBRA_VERSION_FICHERO};

static viento_t s_viento;
static bool s_leido;   // the read accepted: a stop after it is a fault

static void libera(viento_t *v)
{
    if (v->viento_GENERAL.nombre_curva_presiones != NULL) cad_libera(v->viento_GENERAL.nombre_curva_presiones);
    if (v->viento_GENERAL.puntos_curva_presiones != NULL) arr_Destruir(v->viento_GENERAL.puntos_curva_presiones);
    memset(v, 0, sizeof *v);
}

static void usa(const viento_t *v)
{
    datosCalc_t *d = datcalc_crea();
    obcmb_hipotesis_viento(v, d);
    datcalc_libera(d);
    if (v->viento == VNT_NINGUNO) return;
    double qx = 0, qy = 0;
    vnt_presiones(v, 3.0, 30.0, &qx, &qy);
    vnt_presiones(v, 30.0, 30.0, &qx, &qy);
    (void)vnt_altura_maxima(v);
}

// Reads the record from `de` with `version`, uses it and writes it into `a`;
// the bytes written.
static std::string vuelta(const char *de, uint16_t version, const char *a)
{
    FILE *f = lc_fopen(de, "rb", "fuzz", __LINE__);
    fvnt_lee_viento(f, version, &s_viento);
    s_leido = true;
    lc_fclose(f);
    usa(&s_viento);
    FILE *s = lc_fopen(a, "wb", "fuzz", __LINE__);
    fvnt_graba_viento(s, &s_viento);
    lc_fclose(s);
    libera(&s_viento);
    return fz_bytes(a + 1);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (tam < 1) return 0;
    static uint16_t version;
    version = s_versiones[datos[0] % (sizeof s_versiones / sizeof s_versiones[0])];
    if (!fz_escribe(ENTRADA + 1, datos + 1, tam - 1)) return 0;
    static std::string primera;
    s_leido = false;
    const bool leida = fz_lee([] { primera = vuelta(ENTRADA, version, SALIDA); }, [] { libera(&s_viento); });
    fz_exige(leida || !s_leido, "viento", "the record read stops its use or its writing");
    if (!leida) return 0;
    static std::string segunda;
    const bool releida = fz_lee([] { segunda = vuelta(SALIDA, OBRA_VERSION_FICHERO, SALIDA2); }, [] { libera(&s_viento); });
    fz_exige(releida, "viento", "the record written is refused");
    fz_exige(segunda == primera, "viento", "the record read back writes other bytes");
    return 0;
}
