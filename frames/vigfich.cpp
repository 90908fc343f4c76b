// vigfich.cpp - the frame file of a job (vigfich.h).
#include "vigfich.h"

#include <cstdio>

#include "obra.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkidx.h"
#include "velkstr.h"

// Locates, probes and deletes the stored frames of a job. The test and the deletion both take the
// path from the same builder, so they address the same file. Path and key strings are freed here
// with cad_libera on each way out.
#define MODULO_FUENTE "vigfich.cpp (VIGAS)"

char *vig_nombre_fichero_porticos(const char *nombre_obra)
{
    return opath_fichero_res(nombre_obra, VIG_FICHERO_PORTICOS);
}

static BOOL existe_clave(const idx_fichero_t *f, const char *texto)
{
    char *clave = idx_clave_rellena(f, texto);
    const BOOL existe = idx_existe_clave(f, clave);
    cad_libera(clave);
    return existe;
}

BOOL vig_hay_porticos_obra(const obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || obra->nombre == NULL) return FALSO;
    char *nombre = vig_nombre_fichero_porticos(obra->nombre);
    // A job without the file simply has no frames, so this is settled before idx_abre is tried.
    if (!idx_existe_fichero(nombre)) {
        cad_libera(nombre);
        return FALSO;
    }
    idx_fichero_t *f = idx_abre(nombre, IDX_FICH_LECTURA, FALSO);
    cad_libera(nombre);
    if (f == NULL) return FALSO;
    BOOL hay = existe_clave(f, "NUMGRPOS");
    // Group 0 counts too: with numGrupos 2 the keys tried are GRUPO000, GRUPO001 and GRUPO002.
    // Stopping at 999 keeps the number to three digits and the key to eight characters.
    for (unsigned g = 0; !hay && g <= obra->numGrupos && g < 1000; g++) {
        char texto[16];
        snprintf(texto, sizeof texto, "GRUPO%03u", g);
        hay = existe_clave(f, texto);
    }
    idx_cierra_abierto(f);
    return hay;
}

void vig_borra_porticos_obra(const char *nombre_obra)
{
    ASERTO_PUNTERO(nombre_obra);
    if (nombre_obra == NULL) return;
    char *nombre = vig_nombre_fichero_porticos(nombre_obra);
    if (idx_existe_fichero(nombre)) idx_borra(nombre);
    cad_libera(nombre);
    // the results folder goes only when nothing is left in it
    char *carpeta = opath_ruta_fichero(nombre_obra, "RES", NULL, FALSO);
    if (carpeta != NULL && vdir_existe_fichero(carpeta)) vdir_rmdir(carpeta);
    cad_libera(carpeta);
}
