// armmall_tablas.cpp - fuzz target of the mesh list ARMMALL.TMP as the slab
// steps read its head (slabs/losatab.h, losarect.h, losamsg.h): the input
// is the list after its job name and code; the eight reinforcement tables
// are read against a small materials record, then rectangular marks of
// solid slabs until one is refused or the list ends, then the end marker.
#include <cstdint>
#include <cstdio>

#include "datmater.h"
#include "fz_gancho.h"
#include "lclista.h"
#include "losamsg.h"
#include "losarect.h"
#include "losatab.h"
#include "velkconf.h"
#include "velkio.h"

// Two steels over two series of three bars each.
static void materiales(void)
{
    static char nombres[3][4] = {"8", "10", "12"};
    static diametro_t diam[3] = {{nombres[0], 8., 0.503e-4, 0, 1, 1, nullptr},
                                 {nombres[1], 10., 0.785e-4, 1, 1, 1, nullptr},
                                 {nombres[2], 12., 1.131e-4, 2, 1, 1, nullptr}};
    static serie_diametros_t series[2] = {{3, diam}, {3, diam}};
    static acero_t aceros[2] = {{nullptr, 5100., 1.15, 2.1e6, 0, 0, nullptr}, {nullptr, 4200., 1.15, 2.1e6, 0, 1, nullptr}};
    DatMater.numAceros = 2;
    DatMater.acero = aceros;
    DatMater.numSeries = 2;
    DatMater.serie = series;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    materiales();
    Internacional.norma = 3;
    if (!fz_escribe("usr/VELK/FUZZ/ARMMALL.TMP", datos, tam)) return 0;
    static tablaArm_t tablas;
    static FILE *f = nullptr;
    fz_lee(
        [] {
            f = lc_fopen("/usr/VELK/FUZZ/ARMMALL.TMP", "rb", "fuzz (LOSAS)", __LINE__);
            if (lc_lee_tablas_armado(f, &tablas)) {
                uint16_t rect = 0;
                double luz = 0.;
                for (uint16_t losa = 0; losa < 64; losa++) {
                    const long antes = ftell(f);
                    if (!lc_lee_losa_rectangular(f, 'L', CIERTO, losa, &rect, &luz)) break;
                    if (ftell(f) == antes) break;
                }
                lc_lee_fin(f);
                tabarmlo_libera_tablas(&tablas);
            }
            lc_fclose(f);
            f = nullptr;
        },
        [] {
            tabarmlo_libera_tablas(&tablas);
            if (f != nullptr) lc_fclose(f);
            f = nullptr;
        });
    return 0;
}
