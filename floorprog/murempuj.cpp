// murempuj.cpp - the earth pressures of the walls of a floor for the loads
// view (opciones.h, mur_empujes_planta).
//
// Each wall of the floor's group that has earth pressures and wall beams on
// the floor is evaluated at one level: with the wall starting in this
// group, the level of the group's active floor plus the highest top offset
// of its beams; otherwise the mean of the levels of the last floor of this
// group and of the group below.  Every wall beam hands its left and its
// right edge line to the caller with the pressures of that face (situation
// 1 as the minimum, the increase of situation 2 as the increment), the
// walls' load cases and the drawing scale.
#define MODULO_FUENTE "murempuj (UNIDIR)"
#include <climits>

#include "empmu.h"
#include "leyemp.h"
#include "listas.h"
#include "murgrup.h"
#include "murobra.h"
#include "obra.h"
#include "opciones.h"
#include "planta.h"
#include "vdefobra.h"
#include "viga.h"
#include "vigmuro.h"

static double cota_empujes(const muro_t *m, uint16_t ngr, const lista_t *vigas)
{
    if (m->gpi == ngr) {
        double desnivel = 0.;
        bool primero = true;
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
            const double d = vi_desnivel((const viga_t *)l_dato(n));
            if (primero || d > desnivel) desnivel = d;
            primero = false;
        }
        return obra_cota_planta(&vdefObra, vdef_planta_activa_grupo(ngr)) + desnivel;
    }
    return 0.5 * (obra_cota_planta(&vdefObra, vdef_ultima_planta_grupo(ngr)) +
                  obra_cota_planta(&vdefObra, vdef_ultima_planta_grupo((uint16_t)(ngr - 1))));
}

static int indice(uint16_t cce) { return cce == USHRT_MAX ? -1 : (int)cce; }

int16_t mur_empujes_planta(struct planta_uni_t *pl, mur_cara_empuje_t cara)
{
    if (pl == NULL || cara == NULL) return -1;
    const uint16_t ngr = pl_nGrupo_planta(pl);
    array_t *ids = mur_muros_en_grupo(ngr, &vdefObra);
    if (ids == NULL) return 0;
    int16_t vistos = 0;
    const array_t *definiciones = vdefObra.empujes_terreno;
    for (uint32_t i = 0; i < arr_GetNumElementos(ids); i++) {
        const muro_t *m = mur_busca_muro(arr_GetUShort(ids, i), obra_muros(&vdefObra));
        if (m == NULL || m->empujes == NULL || !empmu_hay_empujes(m->empujes)) continue;
        lista_t *vigas = vi_vigas_de_muro(m->id, pl_vigas(pl));
        if (vigas == NULL) continue;
        vistos++;
        const double z = cota_empujes(m, ngr, vigas);
        double eIzq, iIzq, eDer, iDer;
        leyemp_empujes_muro_en_cota(m->empujes, definiciones, z, &eIzq, &iIzq, &eDer, &iDer);
        uint16_t cce1, cce2;
        leyemp_CCE_muro(m->empujes, definiciones, &cce1, &cce2);
        const double escala = leyemp_escala_dibujo(definiciones);
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
            punto_t *izq[2], *der[2];
            vi_bordes_muro((const viga_t *)l_dato(n), izq, der);
            if (izq[0] != NULL && izq[1] != NULL)
                cara(izq[0]->x, izq[0]->y, izq[1]->x, izq[1]->y, eIzq, iIzq, indice(cce1), indice(cce2), escala);
            if (der[0] != NULL && der[1] != NULL)
                cara(der[0]->x, der[0]->y, der[1]->x, der[1]->y, eDer, iDer, indice(cce1), indice(cce2), escala);
        }
        l_destruir(vigas);
    }
    arr_Destruir(ids);
    return vistos;
}
