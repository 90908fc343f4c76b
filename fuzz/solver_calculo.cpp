// solver_calculo.cpp - fuzz target of the solver's text files read into
// the calculation data (estab.h, datcalc.h): the input's first byte
// chooses ESTABGLB.DAT (bounded by 6 static cases and 4 modes) or
// COEFPART.DAT (3 modes, 2 dynamic hypotheses); the rest is the file.  A
// refused file must leave nothing behind.
//
// ESTABGLB.DAT as GALEND hands it to the job: the record asked whether it
// amplifies, kept in the job's calculation-data block (written, read back
// with the current version and written again: both writes the same bytes,
// fz_vuelta.h).  COEFPART.DAT is read into the record the job keeps and
// freed; the job keeps it inside its whole calculation-data block, which
// this target does not build.
#include <cstdint>
#include <cstdio>

#include "acciones.h"
#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "velkio.h"

#define SALIDA "/usr/VELK/FRONT/ESTAB.OUT"
#define SALIDA2 "/usr/VELK/FRONT/ESTAB.OU2"

static estab_global_t *s_estab;
static bool s_leido;   // ESTABGLB.DAT accepted: a stop after it is a fault

static void libera(void)
{
    if (s_estab != NULL) estab_libera(s_estab);
    s_estab = NULL;
}

// The record in the job's block at `a`; the bytes written.
static std::string graba(const char *a)
{
    (void)estab_hay_ampliacion(s_estab);
    FILE *f = lc_fopen(a, "wb", "fuzz", __LINE__);
    estab_graba(s_estab, f);
    lc_fclose(f);
    libera();
    return fz_bytes(a + 1);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (tam < 1) return 0;
    const bool estab = datos[0] % 2 == 0;
    const char *ruta = estab ? "usr/VELK/FRONT/ESTABGLB.DAT" : "usr/VELK/FRONT/COEFPART.DAT";
    if (!fz_escribe(ruta, datos + 1, tam - 1)) return 0;
    if (!estab) {
        fz_lee([] {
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
        });
        return 0;
    }
    s_estab = NULL;
    s_leido = false;
    static std::string primera, segunda;
    const bool leido = fz_lee(
        [] {
            s_estab = estab_lee_fichero(6, 4);
            if (s_estab == NULL) return;
            s_leido = true;
            primera = graba(SALIDA);
        },
        [] { libera(); });
    fz_exige(leido || !s_leido, "ESTABGLB.DAT", "the record read stops its writing");
    if (!leido || !s_leido) return 0;
    const bool releido = fz_lee(
        [] {
            FILE *f = lc_fopen(SALIDA, "rb", "fuzz", __LINE__);
            s_estab = estab_lee(4, f, NULL);
            lc_fclose(f);
            segunda = graba(SALIDA2);
        },
        [] { libera(); });
    fz_exige(releido, "ESTABGLB.DAT", "the record written is refused");
    fz_exige(segunda == primera, "ESTABGLB.DAT", "the record read back writes other bytes");
    return 0;
}
