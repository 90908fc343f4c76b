// cadena.h - the regions the slab model makes from a closed chain of beam
// pieces, which the beam editors use to test and to outline a new panel.
#pragma once

#include "listas.h"
#include "plat_base.h"

typedef struct panyo_t panyo_t;
struct planta_uni_t;

// A new region (a list of new points) through the support points of the
// ordered closed chain cadena (at least 2 pieces); NULL when it cannot be
// made.
lista_t *pa_poligono_de_cadena(const lista_t *cadena);
// The contour of the closed chain cadena as the panel's outline (a new
// region), built for panel pa of the floor; recExterior must be FALSO.
// NULL when it cannot be made.
lista_t *pa_recinto_de_trozos(const lista_t *cadena, BOOL recExterior, panyo_t *pa, struct planta_uni_t *planta);
