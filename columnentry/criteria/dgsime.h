// dgsime.h - the difference that allows non-symmetric column reinforcement.
//
// Dialog 4171 of the column-entry resources: item 4 the percentage, whole
// (0 to 300; a refused entry shows the last accepted value again, with no
// message), item 5 the explanation (#776#).  The value goes back only on
// acceptance.
#pragma once

#include <cstdint>

#define DGSIME_DIALOGO 4171
#define DGSIME_MAXIMO 300.0

int16_t dgsime_porcentaje(double *porcentaje_diferencia_armadura_no_simetrica);
