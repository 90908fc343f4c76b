// mes.cpp - the errors of a calculated job (see mes.h).
#include "mes.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "array.h"
#include "dlgscrol.h"
#include "dlginfo.h"
#include "eav.h"
#include "feav.h"
#include "moserr.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkstr.h"
#include "veassert.h"

// Gathers the text of an existing, non-empty error file and the errors read group by group into
// one temporary file. If there is anything to report, that file is shown and, on request, copied;
// it is deleted before returning.
#define MODULO_FUENTE "mes"

BOOL mes_muestra_errores_calculo(uint16_t nGrupos, BOOL lote, const char *copia)
{
    if (!moe_activo()) return FALSO;
    BOOL hay = FALSO;
    FILE *f = NULL;
    char *moserr = moe_nombre_fichero();
    vdir_crea_directorios_de_fichero(MES_TEMPORAL);
    if (moserr != NULL && vdir_existe_fichero(moserr) && vdir_longitud_fichero(moserr) > 0 &&
        fich_copia_sustituyendo(moserr, MES_TEMPORAL)) {
        hay = CIERTO;
        f = lc_fopen(MES_TEMPORAL, "r+b", MODULO_FUENTE, __LINE__);
    } else {
        f = lc_fopen(MES_TEMPORAL, "wb", MODULO_FUENTE, __LINE__);
    }
    cad_libera(moserr);
    // "r+b" starts at offset 0, so without this seek the group errors would overwrite the copied
    // text.
    fseek(f, 0, SEEK_END);
    moe_asigna_fichero(f);
    // The bound is inclusive: nGrupos = 2 reads groups 0, 1 and 2.
    for (uint16_t g = 0; g <= nGrupos; g++) {
        array_t *errores = NULL;
        feav_lee_errores_grupo(g, &errores);
        if (errores == NULL) continue;
        if (eav_lista_errores(g, errores, f, lote)) hay = CIERTO;
        feav_libera_errores(errores);
    }
    // Comes before the dialog and the copy, which open the temporary file by name.
    moe_cierra();

    if (hay) {
        ASERTO_TEXTO(vdir_existe_fichero(MES_TEMPORAL), "vdir_existe_fichero(NOMBRE_FICH_ERR)");
        if (getenv("EJEC_TEST_42") == NULL)
            di_DlogEditScrollFich(MES_TITULO, NULL, MES_TEMPORAL, MES_FICHERO_OFRECIDO);
        if (copia != NULL && !fich_copia_sustituyendo(MES_TEMPORAL, copia))
            di_DlogError("No se ha podido escribir la copia de los errores en %s", 0, copia);
    } else if (copia != NULL && vdir_existe_fichero(copia)) {
        // With no errors, a copy left by an earlier run is removed, so it can't pass for this
        // run's result.
        vdir_borra_fichero(copia);
    }
    if (vdir_existe_fichero(MES_TEMPORAL)) vdir_borra_fichero(MES_TEMPORAL);
    return hay;
}
