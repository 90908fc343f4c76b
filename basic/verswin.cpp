// verswin.cpp - the kind of Windows the program runs on.
//
// The kind follows from the platform's version record: the family, the
// major version and, in the 9x family, the build number in its low 16 bits.
#define MODULO_FUENTE "verswin (BASICOS)"
#include "verswin.h"

#include "plat_discos.h"
#include "veassert.h"

#define BUILD_9X_TEMPRANO 1000   // 9x builds up to this lack the large-disk call

// --- Windows kind ---

int sis_version_windows(void)
{
    plat_version_t version;
    int leida = plat_version_sistema(&version);
    ASERTO(leida == 0);
    if (leida != 0) return SIS_WIN95;
    switch (version.plataforma) {
    case PLAT_SO_9X:
        return (version.compilacion & 0xFFFFu) <= BUILD_9X_TEMPRANO ? SIS_WIN95 : SIS_WIN95_OSR2;
    case PLAT_SO_NT:
        return version.mayor <= 3 ? SIS_WINNT3 : SIS_WINNT4;
    default:                     // Win32s, or a platform of no known family
        ERROR_INTERNO();
        return SIS_WIN95;
    }
}
