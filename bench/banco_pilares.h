// banco_pilares.h - columns on a grid for the floor benchmarks: the job's
// column lines at ancho x alto points paso apart, then the floor's records
// of them with their outlines from their sections, as the floor program
// reads a group.
#pragma once

#include <vector>

#include "bigpilar.h"
#include "obra.h"
#include "obrapil.h"
#include "planta.h"
#include "prueba_obra.h"
#include "vikpilar.h"

// The floor's new column records, row by row from the origin.
inline std::vector<bigpilar_t *> banco_pilares_en_rejilla(obra_t *obra, planta_uni_t *pl, int ancho, int alto,
                                                         double paso)
{
    const int primera = obra->numPilares;
    for (int j = 0; j < alto; j++)
        for (int i = 0; i < ancho; i++) {
            const uint16_t punto = prueba_anyade_punto(obra->puntos, i * paso, j * paso);
            pilar_t c;
            obra_pilar_defecto(obra, &c);
            obra_inserta_pilar(obra, &c, punto);
            obra_libera_pilar(&c, NULL);
        }
    std::vector<bigpilar_t *> pilares;
    for (int k = 0; k < ancho * alto; k++) {
        bigpilar_t *bp = bp_crea(NULL, (uint16_t)(primera + k + 1), 1);
        double dx = 0.0, dy = 0.0;
        bp_dimensiones(bp, &dx, &dy);
        bp_asigna_poligono(vik_rectangulo_pantalla(bp, dx / 2, dx / 2, dy / 2, dy / 2, bp_angulo(bp)), bp);
        l_insertar_cola(bp, pl->pilares);
        pilares.push_back(bp);
    }
    return pilares;
}
