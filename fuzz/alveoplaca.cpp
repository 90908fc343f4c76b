// alveoplaca.cpp - fuzz target of the hollow-core library's type files
// (alveopla_lee, alvfab.h): the input is FZ.alv of a library folder.
#include <cstdint>

#include "alveopla.h"
#include "alvfab.h"
#include "fz_gancho.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/FUZZ/FZ.alv", datos, tam)) return 0;
    static alveoplaca_t a;
    alveopla_inicializa(&a);
    fz_lee([] { (void)alveopla_lee(&a, "FZ", NULL, "\\usr\\VELK\\FUZZ", 1); });
    alveopla_libera_datos(&a);
    return 0;
}
