// tipoprog.cpp - fuzz target of the launcher's program table
// (launch/ostrum/tipoprog.h) on the program values a hand-over file can
// give (at most 63 characters): a program is found in a row, with one of
// the table's directories, or refused with the directory untouched.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fz_gancho.h"
#include "tipoprog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (tam > 63) tam = 63;
    std::string programa(reinterpret_cast<const char *>(datos), tam);
    programa = programa.substr(0, strnlen(programa.c_str(), programa.size()));
    char dir[TIPOPROG_MAX_DIRECTORIO] = "sin tocar";
    int tipo = 0;
    BOOL bien = FALSO;
    const bool acabo = fz_lee([&] { bien = tipoprog_datos_programa(programa.c_str(), dir, &tipo); });
    if (!acabo) return 0;
    if (tipo != TIPOPROG_TRABEX && tipo != TIPOPROG_OTRO) std::abort();
    if (!bien && strcmp(dir, "sin tocar") != 0) std::abort();
    if (bien && (dir[0] != '\\' || strncmp(dir, "\\usr\\velk", 9) != 0) && strcmp(dir, "\\") != 0) std::abort();
    return 0;
}
