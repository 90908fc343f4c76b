// tpl_porticos.cpp - fuzz target of the equal-frame file reader
// (plans/drawings/porigual.h): the first byte gives the groups (1 to 4),
// the next one a byte each their frame counts (a count of 255 stands for
// 300, past one byte's reach), the rest is the file.  A file is either
// refused (every frame distinct) or taken with entries that keep the rules,
// and the counts of the distinct frames of a group add up to its frames.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fz_gancho.h"
#include "porigual.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (tam < 2) return 0;
    const int32_t numGrupos = 1 + datos[0] % 4;
    if (tam < (size_t)(1 + numGrupos)) return 0;
    int32_t porticos[4];
    for (int32_t g = 0; g < numGrupos; g++) porticos[g] = datos[1 + g] == 255 ? 300 : datos[1 + g];
    fz_inicia();
    const size_t cabecera = (size_t)(1 + numGrupos);
    if (!fz_escribe("OBRA/TPL01", datos + cabecera, tam - cabecera)) return 0;
    fz_lee([&] {
        std::vector<std::vector<int32_t>> v;
        const BOOL tomado = porigual_lee("/OBRA/TPL01", numGrupos, porticos, &v);
        if ((int32_t)v.size() != numGrupos) abort();
        for (int32_t g = 0; g < numGrupos; g++) {
            const std::vector<int32_t> &e = v[(size_t)g];
            if ((int32_t)e.size() != porticos[g]) abort();
            if (!porigual_validos(e.data(), (int32_t)e.size())) abort();
            int32_t suma = 0;
            for (int32_t p = 1; p <= (int32_t)e.size(); p++) {
                if (!tomado && e[(size_t)p - 1] != p) abort();   // refused: every frame distinct
                suma += porigual_cuenta(e.data(), (int32_t)e.size(), p);
            }
            if (suma != (int32_t)e.size()) abort();
        }
    });
    return 0;
}
