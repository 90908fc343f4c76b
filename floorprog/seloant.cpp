// seloant.cpp - the old-job choice of the floor mode's old-job row (selo.h):
// the job's archive list and the name check of the job's restore.
#define MODULO_FUENTE "seloant (UNIDIR)"
#include "selo.h"

#include "dgobrasd.h"
#include "dlginfo.h"
#include "obrafich.h"
#include "velkdir.h"
#include "velkstr.h"

BOOL obra_elige_obra_antigua(char **nombre, char **unidad, BOOL *tipo2)
{
    const char *elegido = dgobrasd_dialogo();
    if (elegido == NULL) return FALSO;
    *nombre = cad_duplica(elegido);
    *unidad = cad_duplica(dgobrasd_unidad());
    *tipo2 = dgobrasd_es_disquete();
    return CIERTO;
}

// The job brought over takes the old name in the default folder: an
// existing job of that name is replaced only when the user says so.
BOOL obra_comprueba_nombre_antigua(const char *nombre)
{
    char ruta[VELK_MAX_PATH];
    if (nombre == NULL || !obra_nombre_fichero(NULL, nombre, CIERTO, FALSO, ruta, sizeof ruta)) return FALSO;
    return !vdir_existe_fichero(ruta) || di_DlogSiNoEntorno("#664#", ruta) ? CIERTO : FALSO;
}
