// pantmef_falso.cpp - what the job's tests put in the upward slots of the
// shear walls: a recording design of a side (registered in the column-entry
// mode's slot by the test) that fills every reinforcement record it is
// given (a fixed layout, the leg's x2 as its first horizontal spacing), and
// a view that hands its arguments to the test.
#include "pantmef_falso.h"

#include <cstdio>

#include "armado2d.h"
#include "entpil.h"
#include "velkspy.h"

std::vector<std::string> prueba_armp_llamadas;
std::function<void(const char *, const array_t *, const array_t *, const array_t *, const array_t *, double, double)>
    prueba_vista_mef;

BOOL prueba_armp_rechaza = FALSO;

static BOOL dimensiona_lado(datosPant_t *d, obra_t *, const coefs_comb_t *coefs)
{
    if (prueba_armp_rechaza) {
        prueba_armp_llamadas.push_back("rechazado");
        return FALSO;
    }
    int armados = 0;
    for (uint16_t p = 0; p < d->numPlantas; p++) {
        armado2d_t *a = d->datosPlanta[p].armado;
        if (a == NULL) continue;
        armados++;
        a->caraIzq = cara2d_t{1, d->x2, 2, 0.20};
        a->caraDer = cara2d_t{1, 0.20, 2, 0.10};
        a->numRamas = 2;
        a->indDiamTrans = 0;
        a->sepHTrans = 0.20;
        a->sepVTrans = 0.30;
        a->error = 0;
        a->factor_cumplimiento = 1.0;
    }
    char buf[128];
    snprintf(buf, sizeof buf, "%g %u %s %s %d%s", d->x2, (unsigned)d->numPlantas,
             d->datosPlanta[0].desp != NULL ? "desp" : "-", d->datosPlanta[0].esf != NULL ? "esf" : "-", armados,
             coefs != NULL ? "" : " sin-coefs");
    prueba_armp_llamadas.push_back(buf);
    return CIERTO;
}

void prueba_registra_armp(BOOL con_diseno)
{
    entpil_servicios_t s = *entpil_servicios();
    s.ARMP_dimensiona_pantalla = con_diseno ? dimensiona_lado : NULL;
    entpil_registra_servicios(&s);
}

static int16_t vista(const char *titulo, const array_t *triangulos, const array_t *nudos, const array_t *espesores,
                     const datosCalc_t *, const datsismo_t *, const array_t *nombres, double coseno, double seno, BOOL)
{
    if (prueba_vista_mef) prueba_vista_mef(titulo, triangulos, nudos, espesores, nombres, coseno, seno);
    return 1;
}

void prueba_registra_vista_mef(BOOL con_vista)
{
    entpil_servicios_t s = *entpil_servicios();
    s.mef2d_ver_resultados = con_vista ? vista : NULL;
    entpil_registra_servicios(&s);
}
