// dgtrelo.cpp - the number of a new installed table (dgtrelo.h).
#define MODULO_FUENTE "dgtrelo (TABLAARM)"

#include "dgtrelo.h"

#include <climits>
#include <cstring>

#include "dgt.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"

// Lets through kinds 2 to 12 and the four diameter-only kinds and leaves the search to
// dgt_numero_libre; another kind is an internal error and gets USHRT_MAX, the same answer as when
// no number can be given.
uint16_t dgtrelo_numero_libre(uint16_t serie, int32_t norma, int16_t tipo, const char *nombre)
{
    const BOOL diametros = tipo == TABLA_ARM_PUNZONAMIENTO_NORMALES || tipo == TABLA_ARM_PUNZONAMIENTO_CIMENTACION ||
                           tipo == TABLA_ARM_PIEL_NORMALES || tipo == TABLA_ARM_PIEL_CIMENTACION;
    if ((tipo < 2 || tipo > 12) && !diametros) {
        ERROR_INTERNO();
        return USHRT_MAX;
    }
    return dgt_numero_libre(tipo, FALSO, norma, serie, nombre);
}
