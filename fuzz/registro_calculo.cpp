// registro_calculo.cpp - fuzz target of the calculation driver's run record
// as TRABEX reads it on its return (floorprog/opecalc.h): whatever the
// bytes, a record is refused or read whole, its steps within the record's
// bounds, and the failed step one of them.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fz_gancho.h"
#include "opecalc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    ope_registro_calculo_t r;
    bool leido = false;
    fz_lee([&] { leido = ope_lee_registro_calculo(reinterpret_cast<const char *>(datos), tam, &r) != 0; });
    if (!leido) return 0;
    if (r.num_pasos < 0 || r.num_pasos > OPE_MAX_PASOS_REGISTRO) std::abort();
    for (int i = 0; i < r.num_pasos; i++) {
        const size_t n = strnlen(r.pasos[i].nombre, sizeof r.pasos[i].nombre);
        if (n == 0 || n == sizeof r.pasos[i].nombre) std::abort();
        if (strnlen(r.pasos[i].motivo, sizeof r.pasos[i].motivo) == sizeof r.pasos[i].motivo) std::abort();
    }
    const int f = ope_paso_fallido(&r);
    if (f < -1 || f >= r.num_pasos) std::abort();
    return 0;
}
