// prueba_modelo.h - small buildings for the tests of the calculation
// model, on the floor tests' builder (prueba_planta.h).  Header only.
//
// PruebaModelo starts from an empty job of its own: grupos(...) gives it
// its floor groups (numbers of floors, 3 m each), columna(...) a founded
// square column line of the job, columna_en_grupos(...) one started on a
// floor, en_planta(pl, i) the floor group's record of job column i, and
// hipotesis() the dead and live load cases (front 0 and 1) with the wind
// and seismic cases of the job's records, and the job's floor load cases 1
// (dead) and 2 (live) on them.
#pragma once

#include <vector>

#include "asigcce.h"
#include "datcalc.h"
#include "obcmb.h"
#include "prueba_pilares_obra.h"
#include "prueba_planta.h"

class PruebaModelo : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        obra_libera(&vdefObra);
        obra_crea(&vdefObra, CIERTO, CIERTO);
    }

public:   // the builder, for the tests' tables too
    obra_t *obra() { return &vdefObra; }
    void grupos(std::initializer_list<uint16_t> plantas)
    {
        for (uint16_t n : plantas) anyade_grupo(n);
    }
    // A founded column line from the foundation to group gpf, side lado.
    uint16_t columna(double x, double y, uint16_t gpf, double lado = 0.30)
    {
        prueba_linea_pilar(obra(), x, y, gpf, [lado] { return descpiez_crea_hormigon_rectangular(lado, lado); });
        return obra()->numPilares++;
    }
    uint16_t columna_en_grupos(const char *ref, uint16_t gpi, uint16_t gpf, double x, double y)
    {
        return prueba_pilar_en_grupos(obra(), ref, gpi, gpf, x, y);
    }
    // The floor group's record of job column i, at its plan point.
    bigpilar_t *en_planta(uint16_t i, double x, double y)
    {
        bigpilar_t *bp = (bigpilar_t *)mem_calloc(1, sizeof(bigpilar_t));
        bp->glpilar = (uint16_t)(i + 1);
        bp->nplanta = -1;
        bp->centro = punto_t{x, y};
        l_insertar_cola(bp, pl_->pilares);
        return bp;
    }
    // A floor group for group g.
    planta_uni_t *planta_de_grupo(uint16_t g)
    {
        planta_uni_t *p = planta();
        p->nGrupo = g;
        p->numplantas = g == 0 ? 1 : obra()->grupo[g - 1].numPlantas;
        return p;
    }
    // A solid slab of depth cm over the plan box (0, 0)-(x1, y1) of floor
    // group pl, under code 1.
    panyo_t *losa_maciza(planta_uni_t *pl, double x1, double y1, double canto = 25)
    {
        pl_ = pl;
        obra()->normaHorm = 1;
        panyo_t *pa = panyo_cuadrado(PANYO_LOSA, 0, 0, x1, y1);
        pa->alto = canto;
        return pa;
    }
    void hipotesis()
    {
        datosCalc_t *d = obra()->datosCalc;
        obcmb_vacia_datos_calc(d);
        datcalc_anyade_hipotesis(d, 0, 1.0, 0.0, FALSO, 0.0);
        datcalc_anyade_hipotesis(d, 1, 1.0, 0.0, FALSO, 0.0);
        obcmb_hipotesis_viento(&obra()->viento, d);
        datcalc_anyade_sismo(obra()->sismo, d);
        // the floors' load cases: 1 the dead load, 2 the live load
        asigCCE_t *a = obra()->asigCCE;
        a->numCCE = 2;
        a->tipoCCE[0] = -1;
        a->tipoCCE[1] = -2;
        obcmb_hipotesis_cce(d, a, obra()->sismo, &obra()->viento);
    }
};
