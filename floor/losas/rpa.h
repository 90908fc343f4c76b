// rpa.h - what the floor model uses of the slab model's outline recognition.
//
// The slab model defines these operations (tests: testsupport/prueba_planta.h).
#pragma once

#include "listas.h"
#include "plat_base.h"

// Cleans a closed outline given either as vertex records (vls) or as points
// (exactly one of the two); 1 when the outline degenerates, else 0.
int rpa_quita_picos(lista_t *vls, lista_t *puntos, BOOL quitar_repetidos);

struct apoyo_t;
struct trozo_viga_t;
// The node, in restantes, of the piece that follows anterior clockwise
// around support ap (the walk leaves a support by its leftmost turn); NULL
// when no piece of restantes ends at ap.
nodo_lista_t *pa_siguiente_trozo(struct apoyo_t *ap, lista_t *restantes, struct trozo_viga_t *anterior,
                                 struct trozo_viga_t *inicial, BOOL con_interiores);
