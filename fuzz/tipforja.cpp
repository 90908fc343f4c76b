// tipforja.cpp - fuzz target of the floor types as the floor program's
// type dialog reads them (tipforja.h): the .TFO file into the dialog's
// record, then the record prepared for saving.
#include <cstdint>
#include <cstdio>

#include "fz_gancho.h"
#include "tipforja.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    FILE *f = fmemopen(const_cast<uint8_t *>(datos), tam, "rb");
    if (f == NULL) return 0;
    fz_lee([f] {
        tipforja_t t;
        tipforja_inicia(&t);
        tipforja_lee(f, &t);
        (void)tipforja_prepara_grabacion(&t);
    });
    std::fclose(f);
    return 0;
}
