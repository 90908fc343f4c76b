// grupos_cmb.cpp - fuzz target of the combination group files (mcabase.h,
// combinac.h): the input is a group file of the set 1 1 1 0 0; it is read
// by the module (every use, every simple combination and hypothesis) and
// opened for update and closed (a refused file must stay as it was).
#include <cstdint>
#include <cstdio>

#include "combinac.h"
#include "fz_gancho.h"
#include "mcabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (!fz_escribe("usr/VELK/BRALDEN/COMBS/11100000.CMB", datos, tam)) return 0;
    fz_lee(
        [] {
            signed char usos[MCA_TAMTIPOSUSO] = {0};
            for (int u = 1; u <= 8; u++) usos[u] = 1;
            cmb_Abre(NULL, NULL, usos, 0, 0, 0);
            const int16_t tipos[5] = {1, 1, 1, 0, 0};
            cmb_Lee(tipos, NULL);
            for (int u = 1; u <= 8; u++) {
                if (!cmb_HayCombsCom(u)) continue;
                const int32_t n = cmb_GetNCombs(u);
                for (int32_t k = 1; k <= n && k <= 4096; k++)
                    for (int32_t h = 1; h <= 3; h++) {
                        double v;
                        cmb_GetCoef(u, h, k, &v);
                    }
            }
            cmb_Cierra();
            const signed char clave[8] = {1, 1, 1, 0, 0, 0, 0, 0};
            fichGrups *f = mca_Crea();
            mca_LeeFichero(f, clave);
            mca_Libera(f);
        },
        [] { cmb_Cierra(); });
    return 0;
}
