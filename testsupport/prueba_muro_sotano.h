// prueba_muro_sotano.h - a basement wall and its earth pressures put into a
// job for the tests of the calculation model.  Header only.
//
// prueba_muro_sotano puts a reinforced-concrete wall from org to ext, on the
// foundation up to group gpf, with the given widths left and right of its
// axis on every storey, into the job's walls; prueba_empuje_relleno appends
// a definition of one situation (a drained fill of unit weight gamma and
// internal friction phi up to cotaRelleno, its at-rest pressure
// (1 - sin phi) gamma depth, and water up to cotaFreatico when given) in
// load case cce (0-based) and answers its index.
#pragma once

#include <cmath>

#include "empmu.h"
#include "empujter.h"
#include "murobra.h"
#include "obra.h"

inline muro_t *prueba_muro_sotano(obra_t *o, punto_t org, punto_t ext, uint16_t gpf, double izq = 0.15,
                                  double der = 0.15)
{
    muro_t *m = mur_crea_defecto(0, gpf, o);
    m->id = mur_id_libre(o->muros);
    mur_puntos_orientados(org, ext, m);
    for (uint16_t k = 0; k < m->numPlantas; k++) {
        m->datosPlantas[k].anchoIzq = izq;
        m->datosPlantas[k].anchoDer = der;
    }
    arr_AnyadirPuntero(o->muros, m);
    return m;
}

inline void prueba_relleno(situacion_t *s, uint16_t cce, double cotaRelleno, double gamma, double phi,
                           double cotaFreatico = NAN, double sumergida = 1.0)
{
    s->indCCE = cce;
    s->conRelleno = CIERTO;
    s->cotaRelleno = cotaRelleno;
    s->porcentajeEvacuacionDrenaje = 100.0;
    s->densidadAparente = gamma;
    s->densidadSumergida = sumergida;
    s->anguloRozamientoInternoGrados = phi;
    if (!std::isnan(cotaFreatico)) {
        s->conFreatico = CIERTO;
        s->cotaFreatico = cotaFreatico;
    }
}

inline uint32_t prueba_empuje_relleno(obra_t *o, uint16_t cce, double cotaRelleno, double gamma, double phi,
                                      double cotaFreatico = NAN)
{
    empuje_terreno_t *e = empter_crea((uint16_t)o->asigCCE->numCCE);
    prueba_relleno(e->situacion1, cce, cotaRelleno, gamma, phi, cotaFreatico);
    arr_AnyadirPuntero(o->empujes_terreno, e);
    return arr_GetNumElementos(o->empujes_terreno) - 1u;
}
