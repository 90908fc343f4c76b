// sismocal.cpp - the queries on the seismic record (see sismocal.h).
#define MODULO_FUENTE "sismocal (SISMO)"
#include "sismocal.h"

#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

static BOOL codigo_valido(const datsismo_t *sismo)
{
    if (sismo->sismo < SIS_NINGUNO || sismo->sismo > SIS_MAXIMO) {
        ERROR_INTERNO();
        return FALSO;
    }
    return CIERTO;
}

BOOL sismocal_hay_sismo_automatico(const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL || sismo->sismo == SIS_NINGUNO) return FALSO;
    ASERTO(sismo->sismo_x || sismo->sismo_y);
    return CIERTO;
}

BOOL sismocal_hay_sismo_dinamico(const datsismo_t *sismo)
{
    if (sismo == NULL || !codigo_valido(sismo)) return FALSO;
    return sismo->sismo >= SIS_DINAMICO ? CIERTO : FALSO;
}

BOOL sismocal_hay_sismo_estatico(const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL || !codigo_valido(sismo)) return FALSO;
    return sismo->sismo >= SIS_NTE && sismo->sismo <= SIS_ITALIA ? CIERTO : FALSO;
}

uint16_t sismocal_num_direcciones_dinamicas(const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return 0;
    ASERTO(sismocal_hay_sismo_dinamico(sismo));
    ASERTO(sismo->sismo_x || sismo->sismo_y);
    return (uint16_t)((sismo->sismo_x ? 1 : 0) + (sismo->sismo_y ? 1 : 0));
}

uint16_t sismocal_num_hip_direccion(const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return 0;
    ASERTO(sismocal_hay_sismo_dinamico(sismo));
    return sismo->sismo == SIS_DINAM_RSA ? 2 : 1;
}

static uint16_t num_hip(const datsismo_t *sismo, BOOL activa, BOOL dos)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL || !codigo_valido(sismo)) return 0;
    if (sismocal_hay_sismo_dinamico(sismo)) return activa ? sismocal_num_hip_direccion(sismo) : 0;
    ASERTO(sismocal_hay_sismo_estatico(sismo));
    if (!activa || sismo->sismo == SIS_NINGUNO) return 0;
    if (sismo->sismo == SIS_COEF_PL) return dos ? 2 : 1;
    return 1;
}

uint16_t sismocal_num_hip_x(const datsismo_t *sismo)
{
    return sismo != NULL ? num_hip(sismo, sismo->sismo_x, sismo->sismo_coef.dos_hipotesis_x) : num_hip(NULL, 0, 0);
}

uint16_t sismocal_num_hip_y(const datsismo_t *sismo)
{
    return sismo != NULL ? num_hip(sismo, sismo->sismo_y, sismo->sismo_coef.dos_hipotesis_y) : num_hip(NULL, 0, 0);
}

uint16_t sismocal_num_hipotesis_sismo(const datsismo_t *sismo)
{
    return (uint16_t)(sismocal_num_hip_x(sismo) + sismocal_num_hip_y(sismo));
}

uint16_t sismocal_NumHipRealDinam(const datsismo_t *sismo)
{
    if (sismo == NULL || !sismocal_hay_sismo_dinamico(sismo)) return 0;
    return sismocal_num_hipotesis_sismo(sismo);
}

uint16_t sismocal_direccion_hip_dinamica(const datsismo_t *sismo, uint16_t hipotesis_dinamica)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return 0;
    ASERTO(sismocal_hay_sismo_dinamico(sismo));
    ASERTO(hipotesis_dinamica < sismocal_NumHipRealDinam(sismo));
    const uint16_t por_direccion = sismocal_num_hip_direccion(sismo);
    if (hipotesis_dinamica < por_direccion) return sismo->sismo_x ? 0 : 1;
    if (por_direccion == 1) ASERTO(hipotesis_dinamica == 1);
    else ASERTO(hipotesis_dinamica == 3 || hipotesis_dinamica == 2);
    ASERTO(sismo->sismo_x == CIERTO);
    return 1;
}

// The numModos of the dynamic code in force; NULL (after the internal
// error) for any other code.
static uint16_t *campo_modos(datsismo_t *sismo)
{
    switch (sismo->sismo) {
    case SIS_DINAMICO: return &sismo->sismo_dinamico.numModos;
    case SIS_NCSE94: return &sismo->sismo_NCSE.numModos;
    case SIS_DINAM_RSA: return &sismo->sismo_RSA.numModos;
    case SIS_CIRSOC: return &sismo->sismo_CIRSOC.numModos;
    case SIS_NCH433: return &sismo->sismo_NCH.numModos;
    case SIS_CFE: return &sismo->sismo_CFE.numModos;
    case SIS_NSR: return &sismo->sismo_NSR.numModos;
    default: ERROR_INTERNO(); return NULL;
    }
}

uint16_t sismocal_num_modos(const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return 0;
    const uint16_t *n = campo_modos(const_cast<datsismo_t *>(sismo));
    return n != NULL ? *n : 0;
}

void sismocal_asigna_num_modos(datsismo_t *sismo, uint16_t n)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return;
    uint16_t *campo = campo_modos(sismo);
    if (campo != NULL) *campo = n;
}

void sismocal_anula_sismo(datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return;
    ASERTO(sismo->sismo != SIS_NINGUNO);
    sismo->sismo = SIS_NINGUNO;
}

BOOL sismocal_factor_desplazamientos(const datsismo_t *sismo, double *factor)
{
    ASERTO(sismocal_hay_sismo_automatico(sismo));
    if (sismo == NULL) return FALSO;
    if (factor != NULL) *factor = sismo->factor_desplazamientos;
    return sismo->con_factor_desplazamientos;
}
