// prueba_pilares_obra.h - a column of a job over a given group range, for
// the tests that build a job in memory on the job tests' records
// (prueba_obra.h).  Header only.
#pragma once

#include <cstdint>

#include "obra.h"
#include "obragrup.h"
#include "obrapil.h"
#include "piezas.h"
#include "prueba_obra.h"
#include "velkspy.h"
#include "velkstr.h"

// Inserts column ref from group gpi to group gpf on a new point (x, y):
// its floors rectangles 0.30 wide and ancho_paso wider each floor up, one
// span each whose top level is its floor's index plus 1 (so that a kept
// span shows), founded from the foundation and on a transfer from a floor.
// Its index.
inline uint16_t prueba_pilar_en_grupos(obra_t *o, const char *ref, uint16_t gpi, uint16_t gpf, double x, double y,
                                       double ancho_paso = 0.0)
{
    pilar_t p;
    obra_pilar_defecto(o, &p);
    for (uint16_t k = 0; k < p.numPlantas; k++) {
        descpiez_libera(p.planta[k].pieza, NULL);
        mem_free(p.planta[k].tramos.tramo);
    }
    mem_free(p.planta);
    cad_libera(p.ref);
    p.ref = cad_duplica(ref);
    p.gpi = gpi;
    p.gpf = gpf;
    obra_plantas_de_grupos(o, gpi, gpf, &p.primeraPlanta, &p.numPlantas);
    p.planta = (planta_pilar_t *)mem_calloc(p.numPlantas, sizeof(planta_pilar_t));
    for (uint16_t k = 0; k < p.numPlantas; k++) {
        p.planta[k].pieza = descpiez_crea_hormigon_rectangular(0.30 + ancho_paso * k, 0.30);
        p.planta[k].coef[0] = p.planta[k].coef[1] = p.planta[k].coef[2] = p.planta[k].coef[3] = 1.0;
        p.planta[k].tramos.numTramos = 1;
        p.planta[k].tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
        p.planta[k].tramos.tramo[0].cota_superior = 1.0 + k;
    }
    if (gpi > 0) p.cimentacion_o_apeo = 'A';
    const uint16_t i = obra_inserta_pilar(o, &p, prueba_anyade_punto(o->puntos, x, y));
    obra_libera_pilar(&p, NULL);
    return i;
}
