// sismo.cpp - fuzz target of the seismic section of the job file
// (datsismo.h): the input's first byte chooses what is read from the rest,
// as the job reader reads it: the record with its own version word, the
// record of a job file older than 46 (the second byte its version), or a
// group record and a floor record.  Every record read is asked the
// calculation's queries, written, read back and written again: both writes
// must be the same bytes.
#include <cstdint>
#include <cstdio>

#include "datsismo.h"
#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "sismocal.h"
#include "velkio.h"

#define RUTA "/usr/VELK/FUZZ/FZ.SIS"

static bool s_leido;   // the read accepted: a stop after it is a fault

static const char TABLA_NCSE[] = "0\n2\n1 Almeria\n0.14 1.0 Adra\n2 Granada\n0.23 1.0 Baza\n0.24 1.1 Guadix\n";

// The queries the calculation runs on the record.
static void usa(const datsismo_t *s)
{
    if (!sismocal_hay_sismo_automatico(s)) return;   // the calculation asks no more of a record without a code
    (void)sismocal_hay_sismo_estatico(s);
    (void)sismocal_num_hipotesis_sismo(s);
    double factor = 0.;
    (void)sismocal_factor_desplazamientos(s, &factor);
    if (sismocal_hay_sismo_dinamico(s)) {
        (void)sismocal_num_modos(s);
        (void)sismocal_num_direcciones_dinamicas(s);
    }
    if (s->sismo == SIS_NCSE94) {
        double nu, alfa, T0, T1;
        sismocal_parametros_ncse(s->sismo_NCSE.C, s->sismo_NCSE.K, s->sismo_NCSE.amortiguamiento, &nu, &alfa, &T0, &T1);
    }
}

// Writes what `graba` writes into `ruta` and answers its bytes.
template <typename G> static std::string escrito(const char *ruta, G graba)
{
    FILE *salida = lc_fopen(ruta, "wb", "fuzz", __LINE__);
    graba(salida);
    lc_fclose(salida);
    return fz_bytes(ruta + 1);
}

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
    static std::string primera;
    f = NULL;
    s_leido = false;
    const bool leida = fz_lee([modo] {
        f = lc_fopen(RUTA, "rb", "fuzz", __LINE__);
        if (modo == 2) {
            datsismo_grupo_t *g = datsismo_lee_grupo(NULL, f);
            datsismo_planta_t *p = datsismo_lee_planta(NULL, f);
            s_leido = true;
            primera = escrito("/usr/VELK/FUZZ/FZ.OUT", [&](FILE *s) {
                datsismo_graba_grupo(g, s);
                datsismo_graba_planta(p, s);
            });
            datsismo_libera_grupo(&g);
            datsismo_libera_planta(&p);
        } else {
            datsismo_t *s = datsismo_lee(modo == 1 ? &version : NULL, f);
            s_leido = true;
            usa(s);
            primera = escrito("/usr/VELK/FUZZ/FZ.OUT", [&](FILE *o) { datsismo_graba(s, o); });
            datsismo_libera(&s);
        }
        lc_fclose(f);
        f = NULL;
    });
    fz_exige(leida || !s_leido, "sismo", "the record read stops its use or its writing");
    if (!leida) return 0;
    // what the program wrote reads back and writes the same bytes
    const bool releida = fz_lee([modo] {
        FILE *e = lc_fopen("/usr/VELK/FUZZ/FZ.OUT", "rb", "fuzz", __LINE__);
        std::string segunda;
        if (modo == 2) {
            datsismo_grupo_t *g = datsismo_lee_grupo(NULL, e);
            datsismo_planta_t *p = datsismo_lee_planta(NULL, e);
            segunda = escrito("/usr/VELK/FUZZ/FZ.OU2", [&](FILE *s) {
                datsismo_graba_grupo(g, s);
                datsismo_graba_planta(p, s);
            });
            datsismo_libera_grupo(&g);
            datsismo_libera_planta(&p);
        } else {
            datsismo_t *s = datsismo_lee(NULL, e);
            usa(s);
            segunda = escrito("/usr/VELK/FUZZ/FZ.OU2", [&](FILE *o) { datsismo_graba(s, o); });
            datsismo_libera(&s);
        }
        lc_fclose(e);
        fz_exige(segunda == primera, "sismo", "the record read back writes other bytes");
    });
    fz_exige(releida, "sismo", "the record written is refused");
    return 0;
}
