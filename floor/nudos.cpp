// nudos.cpp - the node table of the current floor group (see nudos.h).
#include "nudos.h"

#include <cstring>

#include "veassert.h"
#include "velkspy.h"

#define MODULO_FUENTE "nudos"

#define CAPACIDAD_INICIAL 8000
#define PASO_CAPACIDAD 1000

static nudo_t **s_nudos = NULL;
static uint16_t s_capacidad = 0;
static uint16_t s_numNudo = 0;
static uint16_t s_num18 = 0;
static uint16_t s_numNudosFichero = 0;

/* ---------------------------------------------------------------- the table */

void nu_reserva(uint16_t n)
{
    if (s_nudos == NULL) {
        s_nudos = (nudo_t **)mem_calloc(CAPACIDAD_INICIAL, sizeof(nudo_t *));
        s_capacidad = s_nudos != NULL ? CAPACIDAD_INICIAL : 0;
    }
    if (s_nudos == NULL || n < s_capacidad || s_capacidad > NU_MAX_NUDOS)
        return;
    // The last step stops one entry past NU_MAX_NUDOS: entry 0 holds no node.
    uint32_t nueva = (uint32_t)s_capacidad + PASO_CAPACIDAD;
    if (nueva > NU_MAX_NUDOS + 1)
        nueva = NU_MAX_NUDOS + 1;
    nudo_t **t = (nudo_t **)mem_realloc(s_nudos, nueva * sizeof(nudo_t *));
    if (t == NULL)
        return;
    memset(t + s_capacidad, 0, (nueva - s_capacidad) * sizeof(nudo_t *));
    s_nudos = t;
    s_capacidad = (uint16_t)nueva;
}

void nu_inicia(void)
{
    nu_reserva(0);
    ASERTO_PUNTERO(s_nudos);
}

void nu_libera(uint16_t desde, uint16_t hasta)
{
    if (hasta != 0)
        ASERTO_TEXTO(s_nudos != NULL, "nudos");
    if (s_nudos == NULL)
        return;
    if (desde == 0)
        desde = 1;
    for (uint32_t n = desde; n <= hasta && n < s_capacidad; n++) {
        if (s_nudos[n] == NULL)
            continue;
        if (s_nudos[n]->elems != NULL)
            mem_free(s_nudos[n]->elems);
        mem_free(s_nudos[n]);
        s_nudos[n] = NULL;
    }
}

void nu_libera_nudos(void)
{
    nu_libera(1, s_numNudo);
    s_numNudo = 0;
    s_num18 = 0;
    s_numNudosFichero = 0;
}

uint16_t nu_num_nudos(void) { return s_numNudo; }
uint16_t nu_num_nudos_18(void) { return s_num18; }
uint16_t nu_capacidad(void) { return s_capacidad; }
uint16_t nu_num_nudos_fichero(void) { return s_numNudosFichero; }
void nu_asigna_num_nudos_fichero(uint16_t n) { s_numNudosFichero = n; }

/* ---------------------------------------------------------------- nodes */

uint16_t nu_crea(int8_t tipo, int16_t codigo, const punto_t *punto, const uint32_t datos[2], int32_t *elems,
                 int16_t num_elems, int16_t nudo_destino)
{
    ASERTO_TEXTO(s_numNudo < NU_MAX_NUDOS, "numNudo < NU_MAX_NUDOS");
    ASERTO(num_elems >= 0 && (num_elems == 0 || elems != NULL));
    if (s_numNudo >= NU_MAX_NUDOS || num_elems < 0 || (num_elems > 0 && elems == NULL)) {
        if (elems != NULL)
            mem_free(elems);
        return 0;
    }
    uint16_t n = (uint16_t)(s_numNudo + 1);
    nu_reserva(n);
    ASERTO_TEXTO(s_nudos != NULL && n < s_capacidad, "nudos");
    if (s_nudos == NULL || n >= s_capacidad) {
        if (elems != NULL)
            mem_free(elems);
        return 0;
    }
    nudo_t *nu = (nudo_t *)mem_calloc(1, sizeof(nudo_t));
    if (nu == NULL) {
        if (elems != NULL)
            mem_free(elems);
        return 0;
    }
    nu->tipo = tipo;
    nu->codigo = codigo;
    if (punto != NULL)
        nu->punto = *punto;
    if (datos != NULL) {
        nu->datos[0] = datos[0];
        nu->datos[1] = datos[1];
    }
    nu->num_elems = num_elems;
    nu->elems = elems;
    nu->nudo_destino = nudo_destino;
    s_nudos[n] = nu;
    s_numNudo = n;
    if (tipo == 18)
        s_num18++;
    return n;
}

BOOL nu_comprueba(uint16_t nNudo)
{
    if (!(nNudo > 0 && nNudo <= s_numNudo)) {
        ASERTO_TEXTO(FALSO, "nNudo > 0 && nNudo <= numNudo");
        return FALSO;
    }
    if (s_nudos == NULL || nNudo >= s_capacidad || s_nudos[nNudo] == NULL) {
        ASERTO_TEXTO(FALSO, "nudos != NULL && nudos[nNudo] != NULL");
        return FALSO;
    }
    return CIERTO;
}

uint16_t nu_nudo_real(uint16_t nNudo)
{
    if (!nu_comprueba(nNudo))
        return 0;
    if (s_nudos[nNudo]->tipo != 16)
        return nNudo;
    uint16_t destino = (uint16_t)s_nudos[nNudo]->nudo_destino;
    if (destino == nNudo) {
        ASERTO_TEXTO(FALSO, "nudo_destino != nNudo");
        return 0;
    }
    if (!nu_comprueba(destino))
        return 0;
    if (s_nudos[destino]->tipo == 16) {
        ASERTO_TEXTO(FALSO, "nudos[nudo_destino]->tipo != 16");
        return 0;
    }
    return destino;
}

static const nudo_t *real(uint16_t nNudo)
{
    uint16_t n = nu_nudo_real(nNudo);
    return n != 0 ? s_nudos[n] : NULL;
}

int8_t nu_tipo(uint16_t nNudo)
{
    const nudo_t *nu = real(nNudo);
    if (nu == NULL)
        return 0;
    return nu->tipo == 5 ? 1 : nu->tipo;
}

int8_t nu_super_tipo(uint16_t nNudo)
{
    const nudo_t *nu = real(nNudo);
    if (nu == NULL)
        return 0;
    return nu->tipo == 17 || nu->tipo == 18 || nu->tipo == 23 ? N_VIGA : nu->tipo;
}

const punto_t *nu_punto(uint16_t nNudo)
{
    const nudo_t *nu = real(nNudo);
    return nu != NULL ? &nu->punto : NULL;
}

int16_t nu_num_elems(uint16_t nNudo)
{
    const nudo_t *nu = real(nNudo);
    return nu != NULL ? nu->num_elems : 0;
}

static BOOL elem_valido(int16_t i, const nudo_t *nu)
{
    if (i >= 0 && i < nu->num_elems && nu->elems != NULL)
        return CIERTO;
    ASERTO_TEXTO(FALSO, "i >= 0 && i < nudos[nNudo]->num_elems");
    return FALSO;
}

int32_t nu_elem(int16_t i, uint16_t nNudo)
{
    const nudo_t *nu = real(nNudo);
    if (nu == NULL || !elem_valido(i, nu))
        return 0;
    return nu->elems[i];
}

int8_t nu_elem_tipo(int32_t elem) { return (int8_t)(uint8_t)((uint32_t)elem & 0xFFu); }
int16_t nu_elem_numero(int32_t elem) { return (int16_t)(uint16_t)((uint32_t)elem >> 16); }

uint16_t nu_condensado(uint16_t nNudo, uint16_t *relacionado)
{
    if (relacionado != NULL)
        *relacionado = 0;
    const nudo_t *nu = real(nNudo);
    if (nu == NULL || nu->tipo != 18 || !elem_valido(0, nu))
        return 0;
    if (nu_elem_tipo(nu->elems[0]) != 17)
        return 0;
    if (relacionado != NULL)
        *relacionado = (uint16_t)nu_elem_numero(nu->elems[0]);
    for (int16_t i = 1; i < nu->num_elems; i++)
        if (nu_elem_tipo(nu->elems[i]) == 18)
            return (uint16_t)nu_elem_numero(nu->elems[i]);
    return 0;
}

void nu_asigna_relacionado(uint16_t nNudo, uint16_t relacionado)
{
    if (!nu_comprueba(nNudo))
        return;
    ASERTO(nu_super_tipo(nNudo) == N_VIGA);
    ASERTO(!nu_condensado(relacionado, NULL) && !nu_condensado(nNudo, NULL));
    nudo_t *nu = s_nudos[nNudo];
    ASERTO_TEXTO(nu->nudo_relacionado == 0 || (uint16_t)nu->nudo_relacionado == relacionado,
                 "nudos[nNudo]->nudo_relacionado == 0 || nudos[nNudo]->nudo_relacionado == relacionado");
    nu->nudo_relacionado = (int16_t)relacionado;
}
