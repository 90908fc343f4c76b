// montaje.cpp - a job's columns and a group's floor put together in memory
// (montaje.h).
#define MODULO_FUENTE "montaje"

#include "montaje.h"

#include <cmath>
#include <cstring>

#include "acciones.h"
#include "apoyo.h"
#include "bigpilar.h"
#include "velkstr.h"
#include "cotas.h"
#include "cpant.h"
#include "datsismo.h"
#include "geoobra.h"
#include "obracond.h"
#include "obragrup.h"
#include "encuentr.h"
#include "obra.h"
#include "obrapil.h"
#include "panyo.h"
#include "planta.h"
#include "sislocal.h"
#include "trozovig.h"
#include "velkspy.h"
#include "viga.h"
#include "vikpilar.h"

// Both coordinates are measured from the null point, which makes x and y absolute. The point gets
// a flag array with one entry for each association of the set; mon_pon_pilar writes into that
// array, so points meant for columns should be made here.
uint16_t mon_punto_absoluto(geo_t *p, double x, double y)
{
    const cota_ref_t nulo = cota_punto_nulo();
    return cota_anyade_coord(&nulo, x, &nulo, y, NULL, cota_crea_asoc(FALSO, p->numAsoc), &p->PunBase, p->numAsoc);
}

// The array grows by one and may move, so pointers to the job's columns taken earlier must not be
// used after this call. The caller keeps c and still has to free it.
void mon_pon_pilar(obra_t *obra, const pilar_t *c, uint16_t punto)
{
    obra->pilar = (pilar_t *)mem_realloc(obra->pilar, (obra->numPilares + 1) * sizeof(pilar_t));
    pilar_t *p = &obra->pilar[obra->numPilares++];
    obra_copia_pilar(obra, p, c);
    // Set after the copy, which would otherwise leave the point of c in place.
    p->punto = punto;
    BOOL *asoc = obra->puntos->PunBase.lista[punto].asoc;
    // Groups gpi to gpf are both included, but the loop stops at the number of associations, the
    // length of the flag array.
    for (uint16_t a = p->gpi; a <= p->gpf && a < obra->puntos->numAsoc; a++) asoc[a] = CIERTO;
}

uint16_t mon_pon_pantalla(obra_t *obra, const char *nombre, double x1, double y1, double x2, double y2, double espesor, uint16_t gpi,
                          uint16_t gpf)
{
    void *d = NULL;
    cpant_crea_pantalla(&d, obra);
    pantalla_t *pt = (pantalla_t *)d;
    pt->gpi = gpi;
    pt->gpf = gpf;
    cad_libera(pt->nombre);
    pt->nombre = cad_duplica(nombre);
    // The floor count must be known before the segment is made, since its widths are allocated one
    // pair a floor.
    obra_plantas_de_grupos(obra, gpi, gpf, &pt->primeraPlanta, &pt->numPlantas);
    geo_t g;
    cota_inic_geo(&g, TG_PANTALLA, NULL, NULL, &cpant_ganchos_anchos, NULL, NULL, NULL);
    g.pfunc = &cpant_ganchos_pantalla;   // the type holds the wall data made above
    g.pdatos = pt;
    const cota_ref_t nulo = cota_punto_nulo();
    const uint16_t a = cota_anyade_coord(&nulo, 0.0, &nulo, 0.0, NULL, NULL, &g.PunBase, 0);
    // The end is stored relative to the start: a wall from (6, 15) to (10.5, 15) gives (4.5, 0).
    // The absolute position comes from the base point of the used wall.
    const uint16_t b = cota_anyade_coord(&nulo, x2 - x1, &nulo, y2 - y1, NULL, NULL, &g.PunBase, 0);
    // 0.25 m gives 125 each side. Halves round up, so 0.125 m gives 63 each side, 126 mm in all.
    const uint16_t semi = (uint16_t)lround(espesor * 1000 / 2);   // mm each side of the leg's line
    cota_anyade_seg(cota_ref(a, CIERTO), cota_ref(b, CIERTO), cpant_crea_anchos(pt->numPlantas, semi, semi), CIERTO,
                    NULL, &g.SegBase);
    // Types count from 0, so the present count is the new type's index; it is kept for the used
    // wall below.
    const uint16_t tipo = obra->pantallas->numGeoTipo;
    geo_pon_tipo(obra->pantallas, tipo, &g, obra);
    geoUsada_t u;
    obra_pantusada_defecto(obra, &u);
    u.geoTipo = tipo;
    const uint16_t i = obra_inserta_pantusada(obra, &u, mon_punto_absoluto(obra->puntos, x1, y1));
    obra_libera_geousada(obra, &u);
    return i;
}

void mon_contornos(planta_uni_t *pl)
{
    for (nodo_lista_t *n = l_primero(pl->pilares); n != NULL; n = l_siguiente(n, pl->pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        // A column that already has an outline keeps it, so the function can run again after beams
        // are added. Sections that are not rectangular are left as they are.
        if (bp->poligono != NULL || !bp_es_rectangular(bp)) continue;
        double dx = 0.0, dy = 0.0;
        bp_dimensiones(bp, &dx, &dy);
        bp_asigna_poligono(vik_rectangulo_pantalla(bp, dx / 2, dx / 2, dy / 2, dy / 2, bp_angulo(bp)), bp);
    }
    lista_t *apoyos = l_crear();
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        for (uint16_t k = 0; k < vi->num_trozos_viga; k++) {
            // A support shared by several beams enters the list once, so its encounter is worked
            // out once.
            l_insertar_unico(vi->trozos_viga[k]->apOrg, apoyos);
            l_insertar_unico(vi->trozos_viga[k]->apExt, apoyos);
        }
    }
    // The index over the beams serves the whole loop and must be closed after it.
    enc_abre_indice(pl->vigas);
    for (nodo_lista_t *n = l_primero(apoyos); n != NULL; n = l_siguiente(n, apoyos))
        enc_calcula_encuentro((apoyo_t *)l_dato(n), NULL, 2, pl->vigas, 0, pl);
    enc_cierra_indice();
    l_destruir(apoyos);
}

// Slot and side go together: lados[0] belongs to panyo1 and lados[1] to panyo2. A piece takes two
// panels at most, as a third call would replace the second.
void mon_enlaza_panyo(panyo_t *pa, trozo_viga_t *t, uint8_t lado, planta_uni_t *pl)
{
    if (t->panyo1 == NULL) {
        t->panyo1 = pa;
        t->lados[0] = lado;
    } else {
        t->panyo2 = pa;
        t->lados[1] = lado;
    }
    // A piece with one panel, such as an edge beam's, stays in the list.
    if (t->panyo1 != NULL && t->panyo2 != NULL) {
        nodo_lista_t *m = l_buscar(l_condicion_igual, t, pl->sinPanyo);
        if (m != NULL) l_extraer(m, pl->sinPanyo);
    }
}

void mon_pon_sismo_ncse(datsismo_t *s, uint16_t numModos)
{
    s->sismo = SIS_NCSE94;
    s->sismo_x = s->sismo_y = CIERTO;
    s->coef_permanencia_sobrecarga = 0.6;
    sismo_NCSE_t *n = &s->sismo_NCSE;
    n->datos_por_localidad = CIERTO;
    n->provincia_ncse = 0;
    n->termino = 0;
    // Reads the table by the province and locality set just above, so those come first.
    sislocal_ab_K(n->provincia_ncse, n->termino, &n->ab, &n->K);
    n->vida_util = 50;
    n->amortiguamiento = 5;
    n->C = 1.8;
    n->ductilidad = 2.0;
    n->numModos = numModos;
}

// The floors' band widths are not touched here; the caller sets them.
void mon_pon_viento_nte(viento_t *v)
{
    v->viento = VNT_NTE;
    v->viento_x = v->viento_y = CIERTO;
    v->viento_NTE.zona = 2;
    v->viento_NTE.situacion = SIT_NTE_EXPUESTA;
}
