// prueba_ejemplo_unidir.h - the example job on a program test's drive made
// a job whose slabs are all one-way joist floors, for the calculation road:
// the solid panel of group 2 and the waffle panel of group 3 laid as
// one-way panels of the job's floor type T30 (joists 0.12 at 0.70, 0.30
// deep, spanning in Y as the job's other one-way panels do), the drop
// panel at P5 removed with the waffle; everything else kept (the shear
// wall, the stair opening, the loads, the wind, the seismic action, the
// combination groups).  The variants of the seismic action:
//
//   PRUEBA_UNIDIR_DINAMICO   the job's own NCSE-94 modal action, as shipped
//   PRUEBA_UNIDIR_ESTATICO   code 3, coefficients a floor: on every floor
//                            PRUEBA_UNIDIR_COEF in X and in Y, each
//                            direction with two hypotheses at eccentricities
//                            +-PRUEBA_UNIDIR_EXCENT (m)
//   PRUEBA_UNIDIR_SIN_SISMO  no seismic action
//
// The hypotheses are made again from the actions and every use's
// combination group is the first of the installed library for them, as
// the example job's builder chooses them.  prueba_unidir_ejemplo with
// sin_pantalla also removes the shear wall (prueba_quita_pantallas_ejemplo).
// Each group is read as the program's group choice reads it and saved as
// changed, its shear walls made again as the program makes them (a group
// whose walls the reading does not give is a failure).  Header only; the
// caller links what the floor program links.
#pragma once

#include <cmath>
#include <vector>

#include "acciones.h"
#include "borraba.h"
#include "cadena.h"
#include "datcalc.h"
#include "confgce.h"
#include "datsismo.h"
#include "fichplan.h"
#include "geoobra.h"
#include "leeplant.h"
#include "obcmb.h"
#include "obra.h"
#include "panyo.h"
#include "planta.h"
#include "progvar.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_cambia_grupos.h"
#include "pvt.h"
#include "trozovig.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkstr.h"

enum prueba_sismo_unidir_t { PRUEBA_UNIDIR_DINAMICO, PRUEBA_UNIDIR_ESTATICO, PRUEBA_UNIDIR_SIN_SISMO };

constexpr double PRUEBA_UNIDIR_COEF = 0.08;
constexpr double PRUEBA_UNIDIR_EXCENT = 0.50;

// Panel pa of floor pl replaced by a one-way panel of T30 on the same
// pieces, sides and point, keeping its identifier; its outline and joists
// made again.  The new panel.
inline panyo_t *prueba_panyo_a_unidir(panyo_t *pa, planta_uni_t *pl)
{
    lista_t *trozos = l_copiar(pa_lista_trozos_viga(pa));
    panyo_t *nuevo = pa_crea(PANYO_UNIDIR, 0.70, 0.12, 0.30, p_crea(pa->punto.x, pa->punto.y), M_PI / 2, trozos, "T30",
                             0, 0, pl);
    nuevo->id_panyo = pa->id_panyo;
    for (nodo_lista_t *n = l_primero(trozos); n != NULL; n = l_siguiente(n, trozos)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
        if (t->panyo1 == pa) t->panyo1 = nuevo;
        if (t->panyo2 == pa) t->panyo2 = nuevo;
    }
    l_destruir(trozos);
    nodo_lista_t *m = l_buscar(l_condicion_igual, pa, pl->panyos);
    if (m != NULL) l_sustituir(nuevo, m, pl->panyos);
    else l_insertar_cola(nuevo, pl->panyos);
    pa_libera(pa);
    pa_rehace_recs(nuevo, pl);
    pa_borra_viguetas(nuevo);
    (void)pvt_obten_viguetas(nuevo, pl);
    return nuevo;
}

// Every solid or waffle panel of pl made one-way (the waffles' drop panels
// removed first); how many were changed.
inline int prueba_planta_a_unidir(planta_uni_t *pl)
{
    std::vector<panyo_t *> cambiar;
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (pa_tipo_panyo(pa) == PANYO_LOSA || pa_tipo_panyo(pa) == PANYO_RETICULAR) cambiar.push_back(pa);
    }
    for (panyo_t *pa : cambiar)
        if (pa_tipo_panyo(pa) == PANYO_RETICULAR) bab_borra_abacos_de_reticular(pa, CIERTO, pl);
    // drop panels of no waffle left (none in the example job) go too
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL;) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        n = l_siguiente(n, pl->panyos);
        if (pa_abaco(pa)) bab_borra_abaco_y_asociados(pa, FALSO, NULL, pl);
    }
    int cambiados = 0;
    for (panyo_t *pa : cambiar) {
        if (l_buscar(l_condicion_igual, pa, pl->panyos) == NULL) continue;
        prueba_panyo_a_unidir(pa, pl);
        cambiados++;
    }
    return cambiados;
}

// The seismic action of the job held by vdefObra set as the variant says,
// its hypotheses and combination groups made again.
inline void prueba_sismo_unidir(prueba_sismo_unidir_t sismo)
{
    if (sismo == PRUEBA_UNIDIR_DINAMICO) return;
    datsismo_t *s = vdefObra.sismo;
    if (sismo == PRUEBA_UNIDIR_SIN_SISMO) {
        s->sismo = SIS_NINGUNO;
    } else {
        s->sismo = SIS_COEF_PL;
        s->sismo_x = s->sismo_y = CIERTO;
        s->sismo_coef.dos_hipotesis_x = s->sismo_coef.dos_hipotesis_y = CIERTO;
        for (uint16_t k = 0; k < vdefObra.numPlantas; k++) {
            datsismo_planta_t *p = vdefObra.planta[k].sismo;
            p->coef_x = p->coef_y = PRUEBA_UNIDIR_COEF;
            p->excent1_x = p->excent1_y = PRUEBA_UNIDIR_EXCENT;
            p->excent2_x = p->excent2_y = -PRUEBA_UNIDIR_EXCENT;
        }
    }
    obcmb_rehace_hipotesis(&vdefObra);
    obcmb_abre_grupos(&vdefObra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    datosCalc_t *dc = vdefObra.datosCalc;
    for (auto [tipo, grupo] : {std::pair{CMB_DESPLAZAM, &dc->grupoCmbDesplazam}, {CMB_HORMIGON, &dc->grupoCmbHormigon},
                               {CMB_ACERO_CON, &dc->grupoCmbAceroCon}, {CMB_ACERO_LAM, &dc->grupoCmbAceroLam},
                               {CMB_CIMENTACT, &dc->grupoCmbCimentacT}})
        *grupo = grupocmb_num_grupos(tipo) > 0 ? 1 : 0;
    obcmb_cierra_grupos();
}

// The example job named nombre (a suite path) made the one-way variant
// with the seismic action given, without its shear wall when sin_pantalla.
// false when the job or a group cannot be read or written, or a group's
// panels are not as the example job lays them (one mesh panel in groups 2
// and 3, none elsewhere).
inline bool prueba_unidir_ejemplo(const char *nombre, prueba_sismo_unidir_t sismo, bool sin_pantalla = false)
{
    if (sin_pantalla && !prueba_quita_pantallas_ejemplo(nombre)) return false;
    return prueba_cambia_grupos_obra(
        nombre,
        [sismo](obra_t *) {
            prueba_sismo_unidir(sismo);
            return true;
        },
        [](uint16_t g, planta_uni_t *pl) {
            // every shear wall of the group read as one
            int pantallas = 0;
            for (uint16_t i = 0; vdefObra.pantallas != NULL && i < obra_num_pantallas(&vdefObra); i++)
                if (ip_num_pantalla_esta_en_grupo(&vdefObra, i, g) != PANT_NO_EXISTE) pantallas++;
            if (l_longitud(pl->pantallas) != pantallas) return PRUEBA_GRUPO_FALLA;
            const int cambiados = prueba_planta_a_unidir(pl);
            if (cambiados != (g == 2 || g == 3 ? 1 : 0)) return PRUEBA_GRUPO_FALLA;
            return cambiados > 0 ? PRUEBA_GRUPO_CAMBIADO : PRUEBA_GRUPO_IGUAL;
        });
}

// The four variants of the road.
inline bool prueba_unidir_dinamico(const char *nombre) { return prueba_unidir_ejemplo(nombre, PRUEBA_UNIDIR_DINAMICO); }
inline bool prueba_unidir_estatico(const char *nombre) { return prueba_unidir_ejemplo(nombre, PRUEBA_UNIDIR_ESTATICO); }
inline bool prueba_unidir_sin_sismo(const char *nombre) { return prueba_unidir_ejemplo(nombre, PRUEBA_UNIDIR_SIN_SISMO); }
// The one-way variant without its shear wall (its walls cannot be solved
// by the static solver yet), with the seismic action given.
inline bool prueba_unidir_sin_pantalla(const char *nombre, prueba_sismo_unidir_t sismo)
{
    return prueba_unidir_ejemplo(nombre, sismo, true);
}
