// paneles.cpp - fuzz target of the shear-wall panel file skeleton as the
// column design step completes it (columnprog/kondra/esfpant.h): the input
// is the kept skeleton, completed in memory against small solver files of
// two hypotheses (three sub-structures of one cell, 12 variables and 48
// forces each).  A refused skeleton is answered FALSO; nothing is read or
// written outside the input's bytes and the two files.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "esfpant.h"
#include "fz_gancho.h"

static FILE *fichero(size_t valores)
{
    FILE *f = tmpfile();
    if (f == NULL) std::abort();
    for (size_t i = 0; i < valores; i++) {
        const double d = 0.5 + (double)i;
        fwrite(&d, 8, 1, f);
    }
    fflush(f);
    return f;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static const esfpant_sst_t sst[3] = {{12, 48, 1}, {12, 48, 2}, {12, 48, 1}};
    static FILE *ehp = NULL, *dss = NULL;
    if (ehp == NULL) {
        fz_inicia();
        ehp = fichero(10 * 2 + 48 * 2 * 4);
        dss = fichero(12 * 2 * 4);
    }
    std::vector<uint8_t> b(datos, datos + tam);
    fz_lee([&] { (void)esfpant_completa(b.data(), b.size(), 2, sst, 3, 10 * 2, ehp, dss, "FZ.DEQ"); });
    return 0;
}
