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

uint16_t dgtrelo_numero_libre(uint16_t serie, int32_t norma, int16_t tipo, const char *nombre)
{
    const BOOL diametros = tipo == TABLA_ARM_PUNZONAMIENTO_NORMALES || tipo == TABLA_ARM_PUNZONAMIENTO_CIMENTACION ||
                           tipo == TABLA_ARM_PIEL_NORMALES || tipo == TABLA_ARM_PIEL_CIMENTACION;
    if ((tipo < 2 || tipo > 12) && !diametros) {
        ERROR_INTERNO();
        return USHRT_MAX;
    }
    ASERTO_PUNTERO(nombre);
    if (nombre == NULL) return USHRT_MAX;
    uint16_t libre = USHRT_MAX;
    for (uint16_t i = 0; i < TAB_MAX_TABLAS; i++) {
        char *fichero = dgt_nombre_fichero(tipo, FALSO, i, norma, serie);
        if (fichero == NULL) return USHRT_MAX;
        if (vdir_existe_fichero(fichero)) {
            char *titulo = dgt_titulo_tabla(tipo, FALSO, i, norma, serie);
            const BOOL igual = titulo != NULL && strcmp(titulo, nombre) == 0;
            if (titulo != NULL) cad_libera(titulo);
            if (igual) {
                cad_libera(fichero);
                return USHRT_MAX;
            }
        } else if (libre == USHRT_MAX) {
            libre = i;
        }
        cad_libera(fichero);
    }
    return libre;
}
