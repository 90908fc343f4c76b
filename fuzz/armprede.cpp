// armprede.cpp - fuzz target of the predefined reinforcement list
// ARMPREDE.TMP (slabs/reinforce/armprede.h): opened for three groups and
// read group by group against a small materials record, then each group's
// runs selected for both directions of a turned grid.
#include <cstdint>
#include <cstdio>

#include "armlosas.h"
#include "armprede.h"
#include "datmater.h"
#include "fz_gancho.h"
#include "velkio.h"

// Points the global DatMater at function-static tables, which outlive the call, so the later reads
// can still use them; calling it for each input sets the same pointers again.
static void materiales(void)
{
    static diametro_t diam[3] = {{nullptr, 8., 0.503e-4, 0, 1, 1, nullptr},
                                 {nullptr, 10., 0.785e-4, 1, 1, 1, nullptr},
                                 {nullptr, 12., 1.131e-4, 2, 1, 1, nullptr}};
    // Both series share one bar array; the second counts 2, so it ends at diameter 10 and leaves
    // out 12.
    static serie_diametros_t series[2] = {{3, diam}, {2, diam}};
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
    if (!fz_escribe("usr/VELK/FUZZ/ARMPREDE.TMP", datos, tam)) return 0;
    static FILE *f = nullptr;
    // Static, like f, so that the captureless lambdas share it and the second can release what the
    // first left held.
    static lc_predet_t *p = nullptr;
    fz_lee(
        [] {
            f = lc_abre_armado_predeterminado(3, "/usr/VELK/FUZZ/ARMPREDE.TMP");
            if (f == nullptr) return;
            lc_geometria_t malla{};
            malla.deltaX = 0.8, malla.deltaY = 0.75;
            // The axes (0.8, 0.6) and (-0.6, 0.8) are perpendicular unit vectors, so Det = 0.8 x
            // 0.8 + 0.6 x 0.6 = 1.
            malla.cos_alfa = 0.8, malla.sen_alfa = 0.6, malla.cos_beta = -0.6, malla.sen_beta = 0.8, malla.Det = 1.0;
            for (uint16_t g = 0; g < 3; g++) {
                p = lc_lee_armado_predeterminado(f, g);
                if (p == nullptr) break;
                for (char HoV : {'H', 'V'}) lc_libera_armado_predeterminado(lc_predeterminado_direccion(p, HoV, &malla));
                lc_libera_armado_predeterminado(p);
                // Cleared once freed, so that a stop while reading the next group does not release
                // it twice.
                p = nullptr;
            }
            lc_fclose(f);
            f = nullptr;
        },
        [] {
            lc_libera_armado_predeterminado(p);
            p = nullptr;
            if (f != nullptr) lc_fclose(f);
            f = nullptr;
        });
    return 0;
}
