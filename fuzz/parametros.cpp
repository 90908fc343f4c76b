// parametros.cpp - fuzz target of the solver's parameter files
// (velkfrnt.h): the first byte of the input chooses the read (0 PARAMETR.PRV
// with the path check, 1 PARAMETR.FRT, 2 a PARAMETR.SST record, 3 the
// relations of DESRELAC.DAT), the rest is the file.
//
// A general record accepted is used as the calculation uses it, written
// back, read again and written again, and the two writes must be the same
// bytes (fz_vuelta.h).  PARAMETR.PRV: the path the check hands out must be
// the reader's.  PARAMETR.FRT: solved by GALEND over the small model of
// fz_modelo.h (CHOLMOD, 256 MB allowed) and its displacements and forces
// written; the solver may refuse the record, but once it has solved nothing
// may stop it.  The global forces file is not written: NumEsfGlobales
// sizes it with no bound but the readers' 2 GiB.  Seeds: the sound record
// of the model and the damaged ones each check refuses.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "array.h"
#include "desrelac.h"
#include "fz_gancho.h"
#include "fz_modelo.h"
#include "fz_vuelta.h"
#include "galend.h"
#include "velkdir.h"
#include "velkfrnt.h"
#include "velkstr.h"

#define SEGUNDA "/usr/VELK/FRONT/PARAMETR.FZ2"

static front_t s_front;
static gal_solucion_t s_solucion;
static bool s_leido, s_resuelto;

// PARAMETR.SST stays open when a read of its records is refused: closed as
// the program's end would close it.
static void cierra_sst(void)
{
    if (fr_param_sst_abierto()) fr_cierra_param_sst();
}

static void libera(void)
{
    fr_libera_front(&s_front, NULL);
    s_front = front_t{};
    gal_libera(&s_solucion);
}

// The record of the file read (de_prv: PARAMETR.PRV) written back under its
// own name; the bytes written.
static std::string graba(BOOL de_prv)
{
    fr_graba_param(&s_front, de_prv, NULL);
    libera();
    return fz_bytes((de_prv ? FR_FICH_PARAMETR_PRV : FR_FICH_PARAMETR_FRT) + 1);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool listo = false;
    if (!listo) {
        fz_inicia();
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        fz_escribe_modelo();
        fz_escribe("R/X.DES", (const uint8_t *)"", 0);
        listo = true;
    }
    if (tam < 1) return 0;
    const int lectura = datos[0] % 4;
    static const char *const ficheros[4] = {FR_FICH_PARAMETR_PRV, FR_FICH_PARAMETR_FRT, FR_FICH_PARAMETR_SST,
                                            "/usr/VELK/FRONT/DESRELAC.DAT"};
    // what an earlier input left of the other files goes
    for (int i = 2; i < 4; i++)
        if (i != lectura && vdir_existe_fichero(ficheros[i])) vdir_borra_fichero(ficheros[i]);
    if (!fz_escribe(ficheros[lectura] + 1, datos + 1, tam - 1)) return 0;
    if (lectura == 2) {
        fz_lee(
            [&] {
                front_t f{};
                fr_abre_param_sst(CIERTO);
                fr_lee_front_sst((uint16_t)(tam % 5), &f);
                fr_cierra_param_sst();
            },
            [] { cierra_sst(); });
        return 0;
    }
    if (lectura == 3) {
        fz_lee([] { desrelac_libera_todas(desrelac_lee()); });
        return 0;
    }
    static BOOL de_prv;
    de_prv = lectura == 0 ? CIERTO : FALSO;
    static std::string primera, segunda;
    s_leido = false;
    const bool leida = fz_lee(
        [] {
            // the path the check hands out is the reader's
            static char *ruta;
            ruta = de_prv ? fr_path_esfuerzos_prv(NULL, NULL) : NULL;
            s_front = front_t{};
            fr_lee_front(&s_front, de_prv, NULL);
            s_leido = true;
            if (ruta != NULL) {
                fz_exige(s_front.pathEsfuerzos != NULL && strcmp(s_front.pathEsfuerzos, ruta) == 0, "PARAMETR.PRV",
                         "the path check hands out another path than the reader's");
                cad_libera(ruta);
                ruta = NULL;
            }
            primera = graba(de_prv);
        },
        [] { libera(); });
    fz_exige(leida || !s_leido, "PARAMETR", "the record read stops its writing");
    if (!leida) return 0;

    if (!de_prv) {
        // solved as GALEND solves it: a refusal of the solver is the file's,
        // a stop after it has solved is a fault
        s_resuelto = false;
        const bool terminado = fz_lee(
            [] {
                gal_opciones_t op{};
                op.memoria = 0.5;
                op.memoria_disponible = 256u << 20;
                op.camino = GAL_CAMINO_CHOLMOD;
                s_solucion = gal_solucion_t{};
                std::string error;
                if (gal_calcula(&op, &s_solucion, &error)) {
                    s_resuelto = true;
                    gal_graba_resultados(&s_solucion, "\\R\\X.DES", "\\R\\X.EHP", NULL, &error);
                }
                gal_libera(&s_solucion);
            },
            [] {
                cierra_sst();
                gal_libera(&s_solucion);
            });
        fz_exige(terminado || !s_resuelto, "PARAMETR.FRT", "the solved model stops the solver");
    }

    const bool releida = fz_lee(
        [] {
            s_front = front_t{};
            fr_lee_front(&s_front, de_prv, NULL);
            fr_graba_param_en(&s_front, SEGUNDA, NULL);
            libera();
            segunda = fz_bytes(SEGUNDA + 1);
        },
        [] { libera(); });
    fz_exige(releida, "PARAMETR", "the record written is refused");
    fz_exige(segunda == primera, "PARAMETR", "the record read back writes other bytes");
    return 0;
}
