// banco_pilares.h - columns on a grid for the floor benchmarks: the job's
// column lines at ancho x alto points paso apart, then the floor's records
// of them with their outlines from their sections, as the floor program
// reads a group; banco_quita_pilares takes the job's lines out again.
#pragma once

#include <vector>

#include "bigpilar.h"
#include "obra.h"
#include "obrapil.h"
#include "planta.h"
#include "prueba_obra.h"
#include "velkstr.h"
#include "vikpilar.h"

// The floor's new column records, row by row from the origin.  The job's
// lines are the default column, each named by the first free reference
// after the one before it (the default column's own search starts from the
// job's first column every time, which makes a large grid take minutes):
// on a job whose references run on without gaps, the names the default
// column would have given.
inline std::vector<bigpilar_t *> banco_pilares_en_rejilla(obra_t *obra, planta_uni_t *pl, int ancho, int alto,
                                                         double paso)
{
    const int primera = obra->numPilares;
    pilar_t defecto;
    obra_pilar_defecto(obra, &defecto);
    char *anterior = NULL;
    for (int j = 0; j < alto; j++)
        for (int i = 0; i < ancho; i++) {
            const uint16_t punto = prueba_anyade_punto(obra->puntos, i * paso, j * paso);
            pilar_t c;
            obra_copia_pilar(obra, &c, &defecto);
            if (anterior != NULL) {
                cad_libera(c.ref);
                c.ref = obra_referencia_defecto(obra, anterior, 5);
                cad_libera(anterior);
            }
            anterior = cad_duplica(c.ref);
            obra_inserta_pilar(obra, &c, punto);
            obra_libera_pilar(&c, NULL);
        }
    if (anterior != NULL) cad_libera(anterior);
    obra_libera_pilar(&defecto, NULL);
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

// The job's column lines from index primera on taken out, the last first,
// with the points nothing else stands on: the job as it was before the
// grid whose first line was primera (its floor freed first).
inline void banco_quita_pilares(obra_t *obra, int primera)
{
    while (obra->numPilares > primera) obra_borra_pilar(obra, (uint16_t)(obra->numPilares - 1));
}
