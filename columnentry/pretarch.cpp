// pretarch.cpp - the prestressed options of the old options archive.
//
// The old options archive (\USR\VELK\ARCHIVO\ARCHIVO.DAT) was written by
// installations before this one; a new installation has none, and then the
// job keeps its own prestressed options.  This version does not read the
// options record of such an archive: where one is found it says so once and
// answers as for an absent record, so the job's options stay as they are
// (never half read).
#define MODULO_FUENTE "pretarch (PILARES)"

#include "pretarch.h"

#include "veassert.h"
#include "velkdir.h"

#define PRET_ARCHIVO "\\USR\\VELK\\ARCHIVO\\ARCHIVO.DAT"

BOOL pret_lee_archivo_antiguo(struct pretensadas_t *pretensadas)
{
    ASERTO_PUNTERO(pretensadas);
    if (pretensadas == NULL || !vdir_existe_fichero(PRET_ARCHIVO)) return FALSO;
    static BOOL s_dicho = FALSO;
    if (!s_dicho) {
        s_dicho = CIERTO;
        aviso_interno("Opciones de pretensadas del archivo antiguo no disponibles en esta versi\xA2n", FALSO);
    }
    return FALSO;
}
