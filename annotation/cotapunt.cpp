// cotapunt.cpp - a point set of the dimension lines: its base points, the
// associations (one a group of the job) and the level array they divide.
//
// Association a covers levels PunAsoc[a].primerNivel to ultimoNivel; the
// first starts at level 0 and each next one one level after the previous
// one ends, so the associations always tile the level array.
#define MODULO_FUENTE "cotapunt.cpp (COTAS)"

#include <cstring>

#include "cotas.h"
#include "veassert.h"
#include "velkspy.h"

void cota_inicia_puntos(cota_puntos_t *puntos, int16_t, void *, int16_t, const cota_operaciones_t *operaciones,
                        void *captura, void *datos_app, void *propietario)
{
    memset(puntos, 0, sizeof *puntos);
    puntos->operaciones = operaciones;
    puntos->captura = captura;
    puntos->datos_app = datos_app;
    puntos->propietario = propietario;
}

void cota_vacia_puntos(cota_puntos_t *puntos, void *, void *)
{
    if (puntos->PunBase.lista != NULL) mem_free(puntos->PunBase.lista);
    if (puntos->PunAsoc != NULL) mem_free(puntos->PunAsoc);
    if (puntos->niveles != NULL) mem_free(puntos->niveles);
    puntos->PunBase.lista = NULL;
    puntos->PunBase.numero = 0;
    puntos->PunAsoc = NULL;
    puntos->numAsoc = 0;
    puntos->niveles = NULL;
    puntos->numNiveles = 0;
}

void cota_inserta_asoc(uint16_t asocs_abajo, uint16_t numNiveles, cota_puntos_t *puntos, int16_t)
{
    ASERTO(numNiveles > 0 && asocs_abajo <= puntos->numAsoc);
    ASERTO((uint32_t)puntos->numNiveles + numNiveles <= 0xFFFF && puntos->numAsoc < 0xFFFF);
    const uint16_t desde = asocs_abajo == 0 ? 0 : (uint16_t)(puntos->PunAsoc[asocs_abajo - 1].ultimoNivel + 1);

    // The new levels (at 0) go in at desde, the ones above move up.
    const uint16_t niveles = (uint16_t)(puntos->numNiveles + numNiveles);
    double *n = (double *)mem_calloc(niveles, sizeof(double));
    for (uint16_t i = 0; i < puntos->numNiveles; i++) n[i < desde ? i : i + numNiveles] = puntos->niveles[i];
    if (puntos->niveles != NULL) mem_free(puntos->niveles);
    puntos->niveles = n;
    puntos->numNiveles = niveles;

    cota_asoc_t *a = (cota_asoc_t *)mem_calloc(puntos->numAsoc + 1, sizeof(cota_asoc_t));
    for (uint16_t i = 0; i < puntos->numAsoc; i++) {
        cota_asoc_t x = puntos->PunAsoc[i];
        if (i >= asocs_abajo) {
            x.primerNivel = (uint16_t)(x.primerNivel + numNiveles);
            x.ultimoNivel = (uint16_t)(x.ultimoNivel + numNiveles);
        }
        a[i < asocs_abajo ? i : i + 1] = x;
    }
    a[asocs_abajo].primerNivel = desde;
    a[asocs_abajo].ultimoNivel = (uint16_t)(desde + numNiveles - 1);
    if (puntos->PunAsoc != NULL) mem_free(puntos->PunAsoc);
    puntos->PunAsoc = a;
    puntos->numAsoc++;
}
