// listados_definicion.cpp - fuzz target of the listing definition files
// (fdl.h): the bytes as UNISP.LIS, opened with every entry taking an int, a
// double and a text, then every entry printed to a file.
#include <cstdint>
#include <vector>

#include "fdl.h"
#include "fz_gancho.h"
#include "impresio.h"
#include "vimpr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool dentro = false;
    if (!dentro) {
        if (!fz_entra_carpeta_fuzz()) return 0;
        dentro = true;
    }
    if (!fz_escribe("usr/VELK/BRALDEN/UNISP.LIS", datos, tam)) return 0;
    fz_lee([tam] {
        const int16_t n = 70;
        std::vector<const char *> tipos((size_t)n, "ids");
        vimpr_datos_t d;
        vimpr_salida_t *s = vimpr_abre_salida("\\usr\\VELK\\FUZZ\\LISTADO.TXT", &d);
        fdl_asigna_datos_impresion(&d);
        if (fdl_abre(s, (tam & 1) != 0, "UNI", "LIS", n, tipos.data()) != 1) {
            vimpr_cierra_salida(s);
            fdl_asigna_datos_impresion(nullptr);
            return;
        }
        char t[FDL_MAX_LINEA + 2];
        for (int16_t e = 0; e < n; e++) {
            (void)fdl_lee_linea(e, t);
            (void)fdl_imprime_entrada(e, 7, 2.5, "texto");
        }
        fdl_cierra();
    }, [] {
        if (fdl_abierto()) fdl_cierra();
    });
    return 0;
}
