// porticos.cpp - fuzz target of the frame stream (vigdatos.h): the input is
// one frame record of DIBVIGAS.  A frame read is written again, and that
// stream must read back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fz_gancho.h"
#include "idxdatos.h"
#include "portico.h"
#include "velkspy.h"
#include "vigdatos.h"

static idx_datos_t *datos_de(const uint8_t *bytes, size_t tam)
{
    idx_datos_t *d = idx_crea_datos(tam > 0 ? (uint32_t)tam : 1);
    if (tam > 0) std::memcpy(d->datos, bytes, tam);
    d->ocupado = (uint32_t)tam;
    return d;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (tam > (1u << 24)) return 0;
    fz_inicia();
    fz_lee([&] {
        idx_datos_t *d = datos_de(datos, tam);
        struct portico *p = (struct portico *)mem_calloc(1, sizeof *p);
        const BOOL leido = vig_lee_datos_portico(p, d);
        idx_libera_datos(d);
        if (!leido) {
            mem_free(p);
            return;
        }
        idx_datos_t *g = idx_crea_datos(64);
        if (vig_graba_datos_portico(p, g)) {
            idx_datos_t *r = datos_de(g->datos, g->ocupado);
            struct portico *q = (struct portico *)mem_calloc(1, sizeof *q);
            if (!vig_lee_datos_portico(q, r)) abort();   // what it wrote, it reads
            idx_datos_t *g2 = idx_crea_datos(64);
            if (!vig_graba_datos_portico(q, g2) || g2->ocupado != g->ocupado ||
                std::memcmp(g2->datos, g->datos, g->ocupado) != 0)
                abort();
            idx_libera_datos(g2);
            idx_libera_datos(r);
            vig_libera_portico(q);
        }
        idx_libera_datos(g);
        vig_libera_portico(p);
    });
    return 0;
}
