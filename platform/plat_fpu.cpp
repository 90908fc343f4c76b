// plat_fpu.cpp - the floating-point unit's state (see plat_fpu.h).
#include "plat_fpu.h"

#include <cfenv>

BOOL plat_fpu_reinicia(void)
{
    bool bien = std::fesetenv(FE_DFL_ENV) == 0;   // control words and flags of a fresh start
#if defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT);               // no trap, whatever the default held
    bien = bien && fegetexcept() == 0;
#endif
    std::feclearexcept(FE_ALL_EXCEPT);
    if (std::fegetround() != FE_TONEAREST) bien = std::fesetround(FE_TONEAREST) == 0 && bien;
    bien = bien && std::fetestexcept(FE_ALL_EXCEPT) == 0;
    return bien ? CIERTO : FALSO;
}
