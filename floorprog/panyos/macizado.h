// macizado.h - the solid-zone lines of a one-way panel: short lines between
// neighbouring joists where the solid zone measured from each joist end
// (its solid length plus the panel's bearing) stops.
//
// A line starts on the joist at a = end + L (c, s) and runs one joist
// spacing (ox, oy) across towards the neighbour, cut where the panel's
// outline comes first.  The first joist's lines run away from the second,
// the last joist's away from the one before; between two joists the line of
// the one that reaches the other is drawn.  Layout digit 2: every joist
// takes the largest solid lengths of the panel; 1: a joist keeps its own
// lengths to decide whether it has a zone, a zone that exists is drawn
// with the largest length.
//
// Departures, faults mended:
//   - a solid length longer than half a joist is cut to half the joist less
//     1 cm; on a joist shorter than 2 cm that would run backwards, so no
//     line is made there.
#pragma once

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct vigueta_t;

// The lines of one panel: with dibujar each is drawn on the floor plan;
// otherwise copies of its two points go to the tail of puntos.
void macizado_lineas(const lista_t *viguetas, double coseno, double seno, double ox, double oy,
                     const lista_t *contorno, double entrega, int disposicion, BOOL dibujar, lista_t *puntos);
// One line from the joist end p a distance longitud along (coseno, seno),
// then across by -(ox, oy) to b, cut by the outline unless b lies on the
// segment q1-q2.  FALSO when no line can be made (a joist too short).
BOOL macizado_linea(const punto_t *p, double longitud, double seno, double coseno, double ox, double oy,
                    punto_t *a, punto_t *b, const lista_t *contorno, double semilongitud2, const punto_t *q1,
                    const punto_t *q2);
// Half the squared length of a joist.
double vt_semilongitud2(const struct vigueta_t *vt);
