// banco_obra.h - the large job several benchmarks share, built on the
// stand-ins of the job tests (testsupport/prueba_obra.h): groups of one
// floor each, column lines on a 5 m grid through every group, and the floor
// of a group with beams of two pieces from column to column.
#pragma once

#include <cstdint>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "cargas.h"
#include "fichplan.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapil.h"
#include "planta.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "trozovig.h"
#include "vdefobra.h"
#include "velkspy.h"
#include "velkstr.h"
#include "viga.h"

// A new job in o of grupos groups of one floor, with its name and title.
inline void banco_obra_de_grupos(obra_t *o, int grupos, const char *nombre, const char *titulo)
{
    obra_crea(o, CIERTO, FALSO);
    for (int g = 0; g < grupos; g++) prueba_grupo_de_plantas(o, 1);
    o->nombre = cad_duplica(nombre);
    o->titulo_1 = cad_duplica(titulo);
}

// pilares rectangular column lines of o, 20 to a row of the 5 m grid, from
// the foundation to the last of its grupos groups.
inline void banco_obra_pilares(obra_t *o, int pilares, int grupos)
{
    o->pilar = (pilar_t *)mem_calloc((size_t)pilares, sizeof(pilar_t));
    for (int i = 0; i < pilares; i++) {
        pilar_t *p = &o->pilar[i];
        p->ref = cad_formato("P%d", i + 1);
        p->cimentacion_o_apeo = 'C';
        p->gpi = 0;
        p->gpf = (uint16_t)grupos;
        obra_plantas_de_grupos(o, 0, (uint16_t)grupos, &p->primeraPlanta, &p->numPlantas);
        p->planta = (planta_pilar_t *)mem_calloc(p->numPlantas, sizeof(planta_pilar_t));
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            p->planta[k].pieza = descpiez_crea_hormigon_rectangular(0.3, 0.5);
            p->planta[k].tramos.numTramos = 1;
            p->planta[k].tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
        }
        p->punto = prueba_anyade_punto(o->puntos, (i % 20) * 5.0, (i / 20) * 5.0);
        o->numPilares++;
    }
}

// The floor of group g of vdefObra: its column records, vigas beams of two
// pieces from column to column through an inner support shared by two
// beams, and cargas loads, point and line loads in turn.
inline planta_uni_t *banco_planta_de_grupo(uint16_t g, int vigas, int cargas)
{
    lista_t *pilares = fpl_crea_pilares_grupo(g);
    std::vector<bigpilar_t *> cols;
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares))
        cols.push_back((bigpilar_t *)l_dato(n));
    planta_uni_t *pl = pl_crea(pilares, NULL, NULL, "G", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), g, &vdefObra);
    std::vector<apoyo_t *> interiores((size_t)vigas / 2);
    for (size_t k = 0; k < interiores.size(); k++)
        interiores[k] = ap_crea(APO_VIGA, p_crea(2.5 + 0.01 * (double)k, 2.5), NULL);
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = VT_CANTOF;
    s.ancho = 0.3;
    s.canto = 0.5;
    for (int b = 0; b < vigas; b++) {
        viga_t *vi = vi_crea(0.0, NULL, 0, &s);
        trozo_viga_t **t = (trozo_viga_t **)mem_malloc(2 * sizeof(trozo_viga_t *));
        bigpilar_t *c0 = cols[(size_t)(2 * b) % cols.size()], *c1 = cols[(size_t)(2 * b + 1) % cols.size()];
        apoyo_t *ext[3] = {ap_crea(APO_PILAR, p_crea(c0->centro.x, c0->centro.y), c0), interiores[(size_t)b / 2],
                           ap_crea(APO_PILAR, p_crea(c1->centro.x, c1->centro.y), c1)};
        for (int k = 0; k < 2; k++) {
            t[k] = trv_crea(ext[k], ext[k + 1], NULL, 0, NULL, 0, vi);
            ap_anade_trozo(t[k], t[k]->apOrg);
            ap_anade_trozo(t[k], t[k]->apExt);
            l_insertar_cola(t[k], pl->sinPanyo);
        }
        vi_asigna_trozos_viga(t, 2, vi);
        l_insertar_cola(vi, pl->vigas);
    }
    for (int i = 0; i < cargas; i++) {
        if (i % 2 == 0) l_insertar_cola(car_crea(p_crea(i * 0.01, 1.0), 2.0, 1), pl->cargasp);
        else l_insertar_cola(carl_crea(p_crea(i * 0.01, 1.0), p_crea(i * 0.01, 2.0), 2.0, 1), pl->cargasl);
    }
    return pl;
}
