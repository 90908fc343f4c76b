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
#include "velkio.h"
#include "velkstr.h"
#include "veassert.h"

#define MODULO_FUENTE "mes"

// Copies origen over destino through a temporary file of its folder;
// FALSO when any step failed (destino then unchanged).
static BOOL copia_fichero(const char *origen, const char *destino)
{
    FILE *o = lc_fopen_sin_control(origen, "rb");
    if (o == NULL) return FALSO;
    const std::string tmp = std::string(destino) + "$";
    FILE *d = lc_fopen_sin_control(tmp.c_str(), "wb");
    if (d == NULL) {
        fclose(o);
        return FALSO;
    }
    char buf[4096];
    size_t n;
    BOOL bien = CIERTO;
    while ((n = fread(buf, 1, sizeof buf, o)) > 0)
        if (fwrite(buf, 1, n, d) != n) bien = FALSO;
    if (ferror(o)) bien = FALSO;
    fclose(o);
    if (fflush(d) != 0) bien = FALSO;
    if (fclose(d) != 0) bien = FALSO;
    if (bien && vdir_rename(tmp.c_str(), destino) != 0) bien = FALSO;
    if (!bien && vdir_existe_fichero(tmp.c_str())) vdir_remove(tmp.c_str());
    return bien;
}

BOOL mes_muestra_errores_calculo(uint16_t nGrupos, BOOL lote, const char *copia)
{
    if (!moe_activo()) return FALSO;
    BOOL hay = FALSO;
    FILE *f = NULL;
    char *moserr = moe_nombre_fichero();
    vdir_crea_directorios_de_fichero(MES_TEMPORAL);
    if (moserr != NULL && vdir_existe_fichero(moserr) && vdir_longitud_fichero(moserr) > 0 &&
        copia_fichero(moserr, MES_TEMPORAL)) {
        hay = CIERTO;
        f = lc_fopen(MES_TEMPORAL, "r+b", MODULO_FUENTE, __LINE__);
    } else {
        f = lc_fopen(MES_TEMPORAL, "wb", MODULO_FUENTE, __LINE__);
    }
    cad_libera(moserr);
    fseek(f, 0, SEEK_END);
    moe_asigna_fichero(f);
    for (uint16_t g = 0; g <= nGrupos; g++) {
        array_t *errores = NULL;
        feav_lee_errores_grupo(g, &errores);
        if (errores == NULL) continue;
        if (eav_lista_errores(g, errores, f, lote)) hay = CIERTO;
        feav_libera_errores(errores);
    }
    moe_cierra();

    if (hay) {
        ASERTO_TEXTO(vdir_existe_fichero(MES_TEMPORAL), "vdir_existe_fichero(NOMBRE_FICH_ERR)");
        if (getenv("EJEC_TEST_42") == NULL)
            di_DlogEditScrollFich(MES_TITULO, NULL, MES_TEMPORAL, MES_FICHERO_OFRECIDO);
        if (copia != NULL && !copia_fichero(MES_TEMPORAL, copia))
            di_DlogError("No se ha podido escribir la copia de los errores en %s", 0, copia);
    } else if (copia != NULL && vdir_existe_fichero(copia)) {
        vdir_borra_fichero(copia);
    }
    if (vdir_existe_fichero(MES_TEMPORAL)) vdir_borra_fichero(MES_TEMPORAL);
    return hay;
}
