// piezas_losa.cpp - fuzz target of the beam post-processor's readers of the
// beam pieces in mesh slabs (kirlosa.h): the input's first byte splits it;
// the bytes up to that count are the groups' bar-node counts (NUDBARRA.DAT),
// the rest the pieces (BARRLOSA.DAT), walked with the groups read, or with
// two fixed groups when the counts are refused.  Seeds: the test's files.
#include <cstdint>
#include <vector>

#include "fz_gancho.h"
#include "kirlosa.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (tam < 1) return 0;
    const size_t n = datos[0] < tam - 1 ? datos[0] : tam - 1;
    if (!fz_escribe("usr/VELK/TEMPORAL/NUDBARRA.DAT", datos + 1, n)) return 0;
    if (!fz_escribe("usr/VELK/TEMPORAL/BARRLOSA.DAT", datos + 1 + n, tam - 1 - n)) return 0;
    fz_lee([] {
        std::vector<kir_grupo_losa_t> g;
        if (!kir_lee_nudbarra("\\usr\\VELK\\TEMPORAL\\NUDBARRA.DAT", &g)) g = {{4, 3, 0, 10}, {2, 2, 12, 10}};
        fr_opciones_lectura_t op{};
        op.version = 109, op.numVarFront = 100, op.numhip = 2;
        std::vector<kir_pieza_losa_t> p;
        (void)kir_lee_piezas_losa("\\usr\\VELK\\TEMPORAL\\BARRLOSA.DAT", &op, g, &p);
    }, [] {});
    return 0;
}
