// fisurac.cpp - fuzz target of the crack-width check option file
// (/usr/VELK/BRALDEN/FISURAC.N05, fisurac_lee, fisurac.h): the input is the
// file, read afresh each time as the first read of a run.
#include <cstdint>

#include "fisurac.h"
#include "fz_gancho.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (!fz_escribe("usr/VELK/BRALDEN/FISURAC.N05", datos, tam)) return 0;
    fz_lee([] {
        BOOL comprobar;
        double apertura;
        fisurac_reinicia();
        fisurac_lee(&comprobar, &apertura);
        if (!(apertura > 0 && apertura <= FISURAC_APERTURA_MAXIMA)) __builtin_trap();
    });
    return 0;
}
