// replanteo.cpp - fuzz target of the setting-out file the plans environment
// leaves for the column-entry mode's floor-plan hook (REPLANT.TMP of the
// temporary folder, ep2planos.h): both contour sets read, then freed.
#include <cstdint>
#include <cstdio>

#include "ep2planos.h"
#include "fz_gancho.h"
#include "recurgen.h"
#include "velkio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool listo = false;
    if (!listo) {
        fz_inicia();
        fz_copia_de_la_unidad("usr/VELK/Q8W");
        res_InicRecursos("/usr/VELK/Q8W/ENTPIL2", 1);   // the mode's texts for its message
        listo = true;
    }
    if (!fz_escribe("usr/VELK/TEMPORAL/REPLANT.TMP", datos, tam)) return 0;
    fz_lee([] {
        FILE *f = lc_fopen_si_existe(EP_FICHERO_REPLANTEO, "r");
        if (f == NULL) return;
        ep_contornos_t a{}, b{};
        (void)ep_lee_replanteo(f, EP_FICHERO_REPLANTEO, &a, &b);
        fclose(f);
        ep_libera_contornos(&a);
        ep_libera_contornos(&b);
    });
    return 0;
}
