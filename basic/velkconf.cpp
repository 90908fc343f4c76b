// velkconf.cpp - international settings and run switches.
//
// The settings file is read and written through the profile-file layer, which
// the suite does not have yet: until it does, reading gives the defaults (as
// a missing file does) and writing only updates the record in memory.
#define MODULO_FUENTE "velkconf (BASICOS)"
#include "velkconf.h"

#include "plat_proceso.h"
#include "veassert.h"

internacional_t Internacional;   // zero until the settings are read

#define NORMA_DEFECTO 1
#define IDIOMA_DEFECTO 1
#define SISTEMA_UNIDADES_DEFECTO 1

// --- settings file ---

void conf_lee_internacional(internacional_t *destino)
{
    Internacional.norma = NORMA_DEFECTO;
    Internacional.normaAceroConf = 1;
    Internacional.normaAceroLam = 1;
    conf_normas_acero_defecto(Internacional.norma, &Internacional.normaAceroConf,
                              &Internacional.normaAceroLam);
    Internacional.idioma = IDIOMA_DEFECTO;
    Internacional.sistema_unidades = SISTEMA_UNIDADES_DEFECTO;
    if (destino != NULL && destino != &Internacional) *destino = Internacional;
}

void conf_graba_internacional(const internacional_t *datos)
{
    ASERTO_PUNTERO(datos);
    if (datos == NULL) return;
    if (datos != &Internacional) Internacional = *datos;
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
