// vikpilar.h - the turned rectangles that outline columns and shear-wall
// parts at a floor (polygons of poligon.h, four vertices counter-clockwise
// from the corner bottom-left in the column's axes).
//
// Shear-wall parts get a minimum width: each half-width below m/2 becomes
// m/2, m being 0.005 with the environment variable PILPANT0 set and 0.001
// otherwise (read once).
#pragma once

#include <cstdint>
#include "obra.h"
#include "poligon.h"

struct bigpilar_t;

// Local points (-izq, -abajo), (der, -abajo), (der, arriba), (-izq, arriba)
// of axes at (x, y) turned by angulo.
poligono_t *vik_rectangulo(double x, double y, double izq, double der, double abajo, double arriba,
                           double angulo);
// Outline of a job column line at floor nPlanta; NULL for a circular piece.
poligono_t *vik_poligono_pilar(const pilar_t *pilar, uint16_t nPlanta, obra_t *obra);
// Outline of a column record around its centre.
poligono_t *vik_rectangulo_pantalla(const struct bigpilar_t *bp, double izq, double der, double abajo,
                                    double arriba, double angulo);
double vik_minimo_pantalla(void);   // m above
