// lbinnece.h - the constructive bottom bars: every zone of the bottom face
// between two cut limits that the layout left without a bar, and every gap
// between the bars of such a zone, gets the weakest bar of the table that
// fits the depth (the choice for a need of 0.0001).  A bar longer than the
// longest bar L is split with an overlap of 2 medio_solape, at the zone's
// central maximum or at its middle.
//
// A zone's ends lie 0.05 m beyond its outer points that need a bar, or at
// a cut limit closer than that with the slab's hook; nothing is laid for
// less than 0.1 m.  With montage the zone is split where the slabs' base
// changes.  These bars need no calculation: their overlap is the fixed one
// (the laps of calculated bars are lbextrem's lb_solape_inferior).
//
// Departure: a choice that gives more sets than the slab kind holds was an
// internal error; it is a refusal (4) naming the stretch.
//
// The stretch layout fits each new bar to the groups that cross it
// (lbtramo.h).
#pragma once

#include <vector>

#include "lbarras.h"
#include "lbelige.h"
#include "losaley.h"

typedef struct lb_tramo_t {
    const lc_trozo_t *Ley;
    const lc_maximos_trozo_t *Maximos;
    const lb_malla_t *m;
    char HoV;
    BOOL montaje;
} lb_tramo_t;

// Both passes over the stretch's bottom face; the new bars are appended.
// Code of armrech.h.
int lb_barras_innecesarias(std::vector<barra_losa_t> *Barras, const lb_tramo_t *t);
// The bars for points org..ext within the cut limits limorg..limext.
int lb_barras_innecesarias_tramo(int org, int ext, int limorg, int limext, std::vector<barra_losa_t> *Barras,
                                 const lb_tramo_t *t);
// Lays sets from abscissa a to b (m) with the hooks given, splitting at L.
void lb_coloca_barras_innecesarias(double a, double b, double abscLimOrg, double abscLimExt, double patOrg,
                                   double patExt, const lb_armado_t *sets, std::vector<barra_losa_t> *Barras,
                                   const lb_tramo_t *t);
