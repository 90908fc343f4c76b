// opcvigas.cpp - fuzz target of the beam drawing options text file
// (opdvigas.h): the input is OPCVIGAS.DAT; its lines are read and the
// switches taken from them.
#include <cstdint>
#include <cstdio>

#include "array.h"
#include "fz_gancho.h"
#include "opdvigas.h"
#include "velkftxt.h"
#include "velkio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/PLANOS/OPCVIGAS.DAT", datos, tam)) return 0;
    fz_lee([] {
        FILE *f = lc_fopen_si_existe(OPD_FICHERO, "rb");
        if (f == NULL) return;
        array_t *lineas = ftxt_lee_lineas_fichero(f, OPD_FICHERO, CIERTO);
        lc_fclose(f);
        opciones_dibujo_vigas o;
        opd_valores_defecto(&o);
        opd_lee_lineas(&o, lineas, OPD_FICHERO);
        arr_Destruir(lineas);
    });
    return 0;
}
