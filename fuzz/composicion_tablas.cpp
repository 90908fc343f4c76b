// composicion_tablas.cpp - fuzz target of the readers of a composition's
// tables: the input's first byte picks the reader (even: the file TABLAS
// of a composition directory; odd: tables of a composition list read into
// an array that holds one already), the rest is the file it reads.  Every
// reader answers a damaged file with a read error and leaves the array as
// it was; what it accepts is freed here.
#include <cstdint>
#include <cstdio>
#include <string>

#include "comptxt.h"
#include "fz_gancho.h"
#include "tablaray.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (tam < 1) return 0;
    fz_inicia();
    if (datos[0] % 2 == 0) {
        if (!fz_escribe("COMPOSIC/TABLAS", datos + 1, tam - 1)) return 0;
        const std::string dir = fz_unidad_c() + "/COMPOSIC";
        tablarray_t *a = tablarray_crea();
        std::string error;
        tablarray_lee(a, dir.c_str(), &error);
        tablarray_libera(&a);
        return 0;
    }
    FILE *f = tmpfile();
    if (f == NULL) return 0;
    fwrite(datos + 1, 1, tam - 1, f);
    rewind(f);
    ctxt_t t;
    if (ctxt_abre(&t, f, "DIBUJOS.LST")) {
        tablarray_t *a = tablarray_crea();
        uint32_t n = 0;
        if (ctxt_lee_ulong(&t, &n) && n <= 64) tablarray_anyade(a, n, &t);
        tablarray_libera(&a);
    }
    ctxt_cierra(&t);
    fclose(f);
    return 0;
}
