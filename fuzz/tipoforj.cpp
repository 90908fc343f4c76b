// tipoforj.cpp - fuzz target of the one-way floor types (.TFO, tipoforj.h)
// as the floor model reads them: the type's values (a version-0 file is
// rewritten as version 1), its joist table and the lookups in it.  With no
// job open the library copy is read: the bare name in the working folder.
#include <cstdint>
#include <unistd.h>

#include "fz_gancho.h"
#include "tipoforj.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool dentro = false;
    if (!dentro) {
        if (!fz_entra_carpeta_fuzz()) return 0;
        dentro = true;
    }
    if (!fz_escribe("usr/VELK/FUZZ/FZ.TFO", datos, tam)) return 0;
    fz_lee([] {
        double ancho, entre, alto, volumen;
        float mins[3], pps[3];
        int capa, v2;
        char titulo[TFO_TAM_TITULO];
        (void)tfo_lee_forjado("FZ", &ancho, &entre, &alto, mins, pps, &capa, &v2, titulo, &volumen, FALSO, FALSO);
        if (tfo_lee_tabla_viguetas("FZ"))
            for (int i = 0; i < tfo_num_viguetas() && i < 8; i++) (void)tfo_capacidad_vigueta(i, i % 3);
        (void)tfo_nombre_vigueta(1500, 1);
        (void)tfo_volumen("FZ");
        tfo_cierra();
        tfo_libera_viguetas();
    }, [] {
        tfo_cierra();
        tfo_libera_viguetas();
    });
    return 0;
}
