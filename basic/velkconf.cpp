// velkconf.cpp - international settings and run switches.
//
// The settings file is read and written through the current profile file of
// velkprof.  A new settings file is built complete under a temporary name
// beside the old one and then takes its name, so that a crash while writing
// never leaves the settings lost or cut: the old file stays until the new
// one is whole.
#define MODULO_FUENTE "velkconf (BASICOS)"
#include "velkconf.h"

#include "plat_proceso.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkprof.h"
#include "velkstr.h"

internacional_t Internacional;   // zero until the settings are read

#define NORMA_DEFECTO 1
#define IDIOMA_DEFECTO 1
#define SISTEMA_UNIDADES_DEFECTO 1

#define CLAVE_NORMA "Norma"
#define CLAVE_ACERO_CONF "NormaAceroConf"
#define CLAVE_ACERO_LAM "NormaAceroLam"
#define CLAVE_IDIOMA "Idioma"
#define CLAVE_UNIDADES "Sistema de Unidades"

// --- settings file ---

void conf_lee_internacional(internacional_t *destino)
{
    prof_pon_fichero(CONF_FICHERO_INTERNACIONAL);
    prof_pon_seccion(CONF_SECCION_INTERNACIONAL);
    Internacional.norma = prof_lee_int_actual(CLAVE_NORMA, NORMA_DEFECTO);
    int32_t conf = 1, lam = 1;
    conf_normas_acero_defecto(Internacional.norma, &conf, &lam);
    Internacional.normaAceroConf = prof_lee_int_actual(CLAVE_ACERO_CONF, conf);
    Internacional.normaAceroLam = prof_lee_int_actual(CLAVE_ACERO_LAM, lam);
    Internacional.idioma = prof_lee_int_actual(CLAVE_IDIOMA, IDIOMA_DEFECTO);
    Internacional.sistema_unidades = prof_lee_int_actual(CLAVE_UNIDADES, SISTEMA_UNIDADES_DEFECTO);
    if (destino != NULL && destino != &Internacional) *destino = Internacional;
}

void conf_graba_internacional(const internacional_t *datos)
{
    ASERTO_PUNTERO(datos);
    if (datos == NULL) return;
    const internacional_t nuevo = *datos;
    int32_t conf = 1, lam = 1;
    conf_normas_acero_defecto(nuevo.norma, &conf, &lam);
    const struct {
        const char *clave;
        int32_t valor, defecto;
    } campos[] = {
        {CLAVE_NORMA, nuevo.norma, NORMA_DEFECTO},
        {CLAVE_ACERO_CONF, nuevo.normaAceroConf, conf},
        {CLAVE_ACERO_LAM, nuevo.normaAceroLam, lam},
        {CLAVE_IDIOMA, nuevo.idioma, IDIOMA_DEFECTO},
        {CLAVE_UNIDADES, nuevo.sistema_unidades, SISTEMA_UNIDADES_DEFECTO},
    };

    // The keys go into a fresh file under a temporary name, which then
    // replaces the settings file; with no key to write there is no file.
    char *temporal = NULL;
    for (const auto &c : campos) {
        if (c.valor == c.defecto) continue;
        if (temporal == NULL) {
            lc_fclose(fich_abre_temporal(CONF_FICHERO_INTERNACIONAL, "w", &temporal));
            prof_pon_fichero(temporal);
            prof_pon_seccion(CONF_SECCION_INTERNACIONAL);
        }
        prof_graba_int_actual(c.clave, c.valor);
    }
    if (temporal != NULL) {
        fich_sustituye(temporal, CONF_FICHERO_INTERNACIONAL);
        cad_libera(temporal);
    } else {
        vdir_borra_fichero(CONF_FICHERO_INTERNACIONAL);
    }
    prof_pon_fichero(CONF_FICHERO_INTERNACIONAL);
    prof_pon_seccion(CONF_SECCION_INTERNACIONAL);

    if (datos != &Internacional) Internacional = nuevo;
}

void conf_normas_acero_defecto(int32_t norma, int32_t *normaAceroConf, int32_t *normaAceroLam)
{
    int32_t conf, lam;
    switch (norma) {
    case 1: conf = 1; lam = 1; break;
    case 2: conf = 4; lam = 5; break;
    case 3:
    case 4:
    case 6: conf = 2; lam = 2; break;
    case 5: conf = 2; lam = 4; break;
    case 7: conf = 3; lam = 6; break;
    default:
        ERROR_INTERNO();
        return;
    }
    if (normaAceroConf != NULL) *normaAceroConf = conf;
    if (normaAceroLam != NULL) *normaAceroLam = lam;
}

// --- run switches ---

BOOL conf_modo_normal(void)
{
    return plat_entorno_definido(CONF_VELKTEST) ? FALSO : CIERTO;
}
