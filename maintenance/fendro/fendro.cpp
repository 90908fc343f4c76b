// fendro.cpp - FENDRO, the patch client's starter.
#define MODULO_FUENTE "fendro (MANTENIMIENTO)"
#include "fendro.h"

#include <sys/stat.h>

#include <cstdio>

#include "plat_proceso.h"
#include "plat_unidad.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"

void fendro_ficheros(int k, char *origen, size_t tam_origen, char *destino, size_t tam_destino)
{
    if (k == 0) {
        // the program as named, else as this system names its programs
        snprintf(origen, tam_origen, "\\usr\\VELK\\win32\\BRENIC.exe");
        char sistema[4096];
        struct stat st;
        // A path that cannot be translated counts as absent too; the name without .exe is not
        // checked here, so if both are missing the copy fails naming that one.
        if (plat_ruta_sistema(origen, sistema, sizeof sistema) != 0 || stat(sistema, &st) != 0)
            snprintf(origen, tam_origen, "\\usr\\VELK\\win32\\BRENIC");
        snprintf(destino, tam_destino, "%s", FENDRO_CLIENTE);
        return;
    }
    snprintf(origen, tam_origen, "\\usr\\VELK\\modem\\BRENIC.t%02d", k);
    snprintf(destino, tam_destino, "%s\\BRENIC.t%02d", FENDRO_TEMPORAL, k);
}

// Stops at the first failure, leaving that pair of names in the caller's buffers for
// fendro_principal's error message.
BOOL fendro_copia(char *origen, size_t tam_origen, char *destino, size_t tam_destino)
{
    if (!vdir_existe_fichero(FENDRO_TEMPORAL)) vdir_crea_directorio(FENDRO_TEMPORAL);
    for (int k = 0; k < FENDRO_NUM_FICHEROS; k++) {
        fendro_ficheros(k, origen, tam_origen, destino, tam_destino);
        if (!fich_copia_sustituyendo(origen, destino)) return FALSO;
        if (k == 0) {   // the program's copy runs
            char sistema[4096];
            // Sets the execute permission whatever mode the copy came with; without it the launch
            // would fail.
            if (plat_ruta_sistema(destino, sistema, sizeof sistema) != 0 || chmod(sistema, 0755) != 0) return FALSO;
        }
    }
    return CIERTO;
}

int fendro_principal(int, char **)
{
    char origen[300], destino[300];
    if (!fendro_copia(origen, sizeof origen, destino, sizeof destino))
        aviso_interno_y_salir(-1, "Error al copiar el fichero '%s' a '%s'.", FALSO, origen, destino);
    // Launched only once every file is copied, since the client needs its catalog beside it.
    if (plat_proceso_lanza(FENDRO_CLIENTE, NULL) != 0) aviso_interno("No se ha podido ejecutar 'BRENIC.exe'", FALSO);
    return 0;
}
