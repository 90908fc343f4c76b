// prueba_muros_planta.h - the whole-wall deletion of the beam editors in the
// tests of the floor model's wall checks.
//
// prueba_borra_muro_completo has the form of the deletion slot (intm.h): it
// takes every wall beam of the wall out of every floor the floor-group
// selector holds, through the floor model (its pieces leave their supports,
// a support left empty is freed), then removes the job wall, and logs the
// identifier in prueba_muros_borrados.
#pragma once

#include <vector>

#include "murobra.h"
#include "planta.h"
#include "plantesp.h"
#include "trozovig.h"
#include "viga.h"
#include "vigmuro.h"

inline std::vector<uint16_t> prueba_muros_borrados;

inline void prueba_borra_vigas_muro(uint16_t id, planta_uni_t *pl)
{
    nodo_lista_t *n = l_primero(pl->vigas);
    while (n != NULL) {
        nodo_lista_t *sig = l_siguiente(n, pl->vigas);
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi->secViga.tipoViga == VMURO_OBRA && vi->secViga.datos != NULL && vi->secViga.datos->idMuro == id) {
            for (uint16_t k = 0; k < vi->num_trozos_viga; k++) {
                trozo_viga_t *t = vi->trozos_viga[k];
                nodo_lista_t *m = l_buscar(l_condicion_igual, t, pl->sinPanyo);
                if (m != NULL) l_extraer(m, pl->sinPanyo);
                trv_quita_de_apoyo(t, &t->apOrg, NULL, NULL, NULL, FALSO, pl);
                trv_quita_de_apoyo(t, &t->apExt, NULL, NULL, NULL, FALSO, pl);
            }
            l_extraer(n, pl->vigas);
            vi_libera(vi);
        }
        n = sig;
    }
}

inline void prueba_borra_muro_completo(uint16_t id, obra_t *obra, void *, int16_t)
{
    prueba_muros_borrados.push_back(id);
    for (uint16_t g = 0; g <= obra->numGrupos; g++) {
        planta_uni_t *pl = ple_grupo_numero_bas(g);
        if (pl != NULL) prueba_borra_vigas_muro(id, pl);
    }
    if (mur_busca_muro(id, obra_muros(obra)) != NULL) mur_borra_muro(id, obra_muros(obra), obra);
}
