// pantmef_falso.cpp - what the job's tests put in place of the walls
// subsystem: a recording design of a side (registered in the column-entry
// mode's slot by the test) that fills every reinforcement record it is
// given (a fixed layout, the leg's x2 as its first horizontal spacing); the
// view hands its arguments to the test; nodes and triangles are counted
// while alive.
#include "pantmef_falso.h"

#include <cstdio>

#include "armado2d.h"
#include "entpil.h"
#include "velkspy.h"

std::vector<std::string> prueba_armp_llamadas;
std::function<void(const char *, array_t *, array_t *, array_t *, array_t *, double, double)> prueba_vista_mef;
int prueba_mef_vivos = 0;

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

void dgmef2d_muestra(const char *titulo, array_t *triangulos, array_t *nudos, array_t *espesores, const datosCalc_t *,
                     const datsismo_t *, array_t *nombres, double coseno, double seno, int32_t)
{
    if (prueba_vista_mef) prueba_vista_mef(titulo, triangulos, nudos, espesores, nombres, coseno, seno);
}

triangulo_mef_t *esftrian_crea_triangulo(uint16_t planta, const double esquinas[3][2], const double medios[3][2],
                                         const uint32_t nudos[3], void *)
{
    triangulo_mef_t *t = (triangulo_mef_t *)mem_calloc(1, sizeof(triangulo_mef_t));
    t->planta = planta;
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 2; j++) {
            t->esquinas[i][j] = esquinas[i][j];
            t->medios[i][j] = medios[i][j];
        }
        t->nudos[i] = nudos[i];
    }
    prueba_mef_vivos++;
    return t;
}

void esftrian_libera_triangulo(void *p)
{
    mem_free(p);
    prueba_mef_vivos--;
}
