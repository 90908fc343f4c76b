// prueba_armado.h - the reinforcement file of a group as a calculation
// leaves it, for the tests of the joist-floor reinforcement and of the
// sheets that draw it: one alignment of two spans along y = 2 (supports at
// x = 0.15, 4.45 and 8.75), with a bar of 2 from 3 to 6 over the middle
// support when asked.  Written through the program's own writer.
#pragma once

#include <cstdint>

#include "aliforj.h"
#include "bararmfo.h"
#include "escrarm.h"
#include "fila.h"
#include "velkspy.h"
#include "sepnegfo.h"

inline void prueba_escribe_aru(uint16_t grupo, bool con_barra)
{
    array_t *fila = arr_Crear(0, elem_PUNTERO, 0);
    alivta_t *avt = alivta_crea(CIERTO);
    avt->origen = {0.0, 2.0};
    avt->extremo = {8.9, 2.0};
    avt->apoyos = (apnudo_t *)mem_calloc(3, sizeof(apnudo_t));
    avt->panyos = (int16_t *)mem_calloc(2, sizeof(int16_t));
    ali_forj_t *a = avt->ali_forjado;
    aliforj_asigna(VIGUETA_PANYO, &avt->origen, &avt->extremo, &avt->origen, &avt->extremo, 0.5, 0.75, a);
    aliforj_crea_elementos(2, a);
    for (uint16_t i = 0; i < 2; i++) {
        arr_AnyadirPuntero(avt->tramos, (void *)(uintptr_t)0);
        a->longitud_elementos_m[i] = 4.0;
        a->indices_panyos[i] = avt->panyos[i] = (int16_t)(i + 1);
    }
    for (uint16_t i = 0; i <= 2; i++) {
        a->longitud_entrebarras_m[i] = 0.3;
        a->eje_entrebarras_m[i] = 0.15 + i * 4.3;
        avt->apoyos[i].punto = {0.15 + i * 4.3, 2.0};
        avt->apoyos[i].indice = (int16_t)(i + 1);
    }
    if (con_barra)
        aliforj_inserta_barra_ordenada(bararmfo_crea(2, 1, 145, 155, 0, 0, 1, 0, 1, 1, 3.0, 6.0, 1, 1, FALSO, FALSO, FALSO), a);
    fil_insertar(fila, 1, avt);
    escrarm_graba_aru(fila, grupo, snf_escr_sepneg);
    arr_DestruirPunteros(fila, alivta_libera_v);
}
