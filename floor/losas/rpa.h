// rpa.h - what the floor model uses of the slab model's outline recognition.
//
// The slab model defines these operations (tests: testsupport/prueba_planta.h).
#pragma once

#include "listas.h"
#include "plat_base.h"

// Cleans a closed outline given either as vertex records (vls) or as points
// (exactly one of the two); 1 when the outline degenerates, else 0.
int rpa_quita_picos(lista_t *vls, lista_t *puntos, BOOL quitar_repetidos);
