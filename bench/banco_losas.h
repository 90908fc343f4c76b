// banco_losas.h - the two-way panels of the slab benchmarks: a panel
// between given beam pieces, linked to them.  Header only.
#pragma once

#include <utility>
#include <vector>

#include "listas.h"
#include "montaje.h"
#include "panyo.h"
#include "planta.h"
#include "trozovig.h"

namespace banco_rejilla {

// A panel of kind tipo, canto m deep, between the given pieces (each with
// the side that faces it), appended to the floor's panels.
inline panyo_t *panyo_entre(planta_uni_t *pl, int32_t tipo, double canto,
                            const std::vector<std::pair<trozo_viga_t *, int32_t>> &lados)
{
    lista_t *l = l_crear();
    for (auto &[t, lado] : lados) l_insertar_unico(t, l);
    panyo_t *pa = pa_crea(tipo, 0.0, 0.0, canto, p_crea(0, 0), 0.0, l, NULL, 0, 0, pl);
    l_destruir(l);
    for (auto &[t, lado] : lados) mon_enlaza_panyo(pa, t, (uint8_t)lado, pl);
    l_insertar_cola(pa, pl->panyos);
    return pa;
}

}  // namespace banco_rejilla
