// contornos_idx.cpp - fuzz target of the contour records of the indexed
// contour files: the input is the data block of one key.
#include <cstdint>

#include "array.h"
#include "fz_gancho.h"
#include "polig.h"
#include "velkstr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    array_t *p = NULL;
    char *nombre = NULL;
    if (polig_lee_contorno(datos, tam, &p, &nombre)) {
        arr_Destruir(p);
        cad_libera(nombre);
    }
    return 0;
}
