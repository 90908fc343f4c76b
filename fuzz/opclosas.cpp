// opclosas.cpp - fuzz target of the slab reinforcement options file
// (/usr/VELK/BRALDEN/OPCLOSAS.N01, tabarmlo_lee_opciones, tabarmlo.h): the
// input is the file; the record read is rounded once by its own step.
#include <cstdint>

#include "fz_gancho.h"
#include "tabarmlo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (!fz_escribe("usr/VELK/BRALDEN/OPCLOSAS.N01", datos, tam)) return 0;
    fz_lee([] {
        tablaArm_t t;
        tabarmlo_inicializa(&t, 1);
        double l = t.longitud_maxima / 2;
        tabarmlo_redondea_longitud(&l, &t);
        tabarmlo_libera_tablas(&t);
    });
    return 0;
}
