// composicion_rejilla.cpp - fuzz target of the grid of a sheet array as
// the composition file holds it (rejilla_lee); a damaged grid is a read
// error with the grid left as it was, and what is read is then asked for
// the sheet under a few points.
#include <cstdint>
#include <cstdio>

#include "comptxt.h"
#include "rejilla.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    FILE *f = tmpfile();
    if (f == NULL) return 0;
    fwrite(datos, 1, tam, f);
    rewind(f);
    ctxt_t t;
    if (ctxt_abre(&t, f, "COMPOSIC.CMP")) {
        rejilla_t *r = rejilla_crea();
        if (rejilla_lee(r, &t))
            for (double x : {0.0, 1.0, r->ancho_total, r->ancho_total / 2})
                (void)rejilla_plano_en(r, x, r->alto_total / 2);
        rejilla_destruye(&r);
    }
    ctxt_cierra(&t);
    fclose(f);
    return 0;
}
