// losfich.cpp - crash-safe replacement of the slab model's files.
#define MODULO_FUENTE "losfich (LOSAS)"

#include "losfich.h"

#include <unistd.h>

#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkstr.h"

static unsigned s_contador = 0;   // makes the temporary names of one process unique

static void avisa_no_creado(const char *destino)
{
    aviso_interno("No se puede crear el fichero %s", FALSO, destino != NULL ? destino : "");
}

FILE *losfich_abre(const char *destino, char **temporal)
{
    ASERTO_PUNTERO(destino);
    ASERTO_PUNTERO(temporal);
    if (destino == NULL || temporal == NULL) return NULL;
    *temporal = NULL;
    char *nombre = NULL;
    for (int i = 0; i < 64 && nombre == NULL; i++) {
        nombre = cad_formato("%s.%05X$", destino, (unsigned)(((unsigned)getpid() << 6) ^ s_contador++) & 0xFFFFF);
        if (vdir_existe_fichero(nombre)) {
            cad_libera(nombre);
            nombre = NULL;
        }
    }
    // Tried untracked first: a folder that does not exist or cannot be
    // written is a failure to report, not a reason to end.
    FILE *prueba = nombre != NULL ? lc_fopen_sin_control(nombre, "wb") : NULL;
    if (prueba == NULL) {
        if (nombre != NULL) cad_libera(nombre);
        avisa_no_creado(destino);
        return NULL;
    }
    fclose(prueba);
    *temporal = nombre;
    return lc_fopen(nombre, "wb", MODULO_FUENTE, __LINE__);
}

BOOL losfich_cierra(FILE *fichero, char **temporal, const char *destino)
{
    ASERTO_PUNTERO(fichero);
    ASERTO_PUNTERO(temporal);
    if (fichero == NULL || temporal == NULL || *temporal == NULL) return FALSO;
    if (fflush(fichero) != 0 || ferror(fichero)) {
        losfich_abandona(fichero, temporal);
        avisa_no_creado(destino);
        return FALSO;
    }
    fich_cierra_sustituyendo(fichero, *temporal, destino);
    cad_libera(*temporal);
    *temporal = NULL;
    return CIERTO;
}

void losfich_abandona(FILE *fichero, char **temporal)
{
    if (fichero != NULL) lc_fclose(fichero);
    if (temporal != NULL && *temporal != NULL) {
        vdir_remove(*temporal);
        cad_libera(*temporal);
        *temporal = NULL;
    }
}
