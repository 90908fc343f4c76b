// pantalla_prueba.h - a straight foundation shear wall for the column
// tests: one type 4 m long and 0.30 thick (150 mm a side), on groups 0 to 1,
// used once at a new point (x, y) of the job, founded ('C'); the type's
// outline is 0..4 x -0.15..0.15 in its own axes.  The record of walls and
// the plans record are the caller's (freed with geo_libera, the job's
// pointers cleared by the caller).
#pragma once

#include "cotas.h"
#include "cpant.h"
#include "geoobra.h"
#include "obra.h"
#include "obragrup.h"
#include "velkspy.h"
#include "velkstr.h"

inline void prueba_pantalla_recta_en(obra_t *o, geoObra_t *pantallas, datosPlanosEstr_t *planos, double x, double y)
{
    geo_inicializa(pantallas);
    o->pantallas = pantallas;
    o->datosPlanosEstr = planos;
    void *d = NULL;
    cpant_crea_pantalla(&d, o);
    pantalla_t *pt = (pantalla_t *)d;
    pt->gpi = 0;
    pt->gpf = 1;
    obra_plantas_de_grupos(o, 0, 1, &pt->primeraPlanta, &pt->numPlantas);
    geo_t g;
    cota_inic_geo(&g, TG_PANTALLA, NULL, NULL, &cpant_ganchos_anchos, NULL, NULL, NULL);
    g.pfunc = &cpant_ganchos_pantalla;
    g.pdatos = pt;
    const cota_ref_t nulo = cota_punto_nulo();
    cota_anyade_coord(&nulo, 0.0, &nulo, 0.0, NULL, NULL, &g.PunBase, 0);
    cota_anyade_coord(&nulo, 4.0, &nulo, 0.0, NULL, NULL, &g.PunBase, 0);
    cota_anyade_seg(cota_ref(0, CIERTO), cota_ref(1, CIERTO), cpant_crea_anchos(pt->numPlantas, 150, 150), CIERTO,
                    NULL, &g.SegBase);
    geo_pon_tipo(pantallas, 0, &g, o);
    pantallas->geoUsada = (geoUsada_t *)mem_calloc(1, sizeof(geoUsada_t));
    pantallas->numGeoUsadas = 1;
    pantUsada_t &u = pantallas->geoUsada[0].pantUsada;
    u.ref = cad_duplica("PA1");
    u.cimentacion_o_apeo = 'C';
    u.punto = cota_anyade_coord(&nulo, x, &nulo, y, NULL, NULL, &o->puntos->PunBase, 0);
}
