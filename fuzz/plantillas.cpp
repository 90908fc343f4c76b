// plantillas.cpp - fuzz target of the template sets (.dxc, dxcfich.h): the
// set opened and checked, every drawing's directory entry and layer table
// looked up.
#include <cstdint>

#include "dxcfich.h"
#include "fz_gancho.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool iniciado = false;
    if (!iniciado) {
        fz_inicia();
        dxc_inicia(CIERTO);
        iniciado = true;
    }
    if (!fz_escribe("usr/VELK/FUZZ/FZ.DXC", datos, tam)) return 0;
    fz_lee([] {
        if (!dxc_abre_juego("/usr/VELK/FUZZ/FZ.DXC")) return;
        for (int16_t i = 0; i < dxc_num_ficheros(); i++) {
            dxc_fichero_t *f = dxc_fichero(i, FALSO);
            if (f == NULL) continue;
            for (int16_t k = 0; k < f->ncapas && k < 8; k++) {
                dxc_capa_t *c = dxc_capa(f, k, k > 0);
                if (c != NULL) dxc_suelta(c);
            }
            dxc_suelta(f);
        }
        dxc_cierra_juego();
    }, [] { dxc_cierra_juego(); });
    return 0;
}
