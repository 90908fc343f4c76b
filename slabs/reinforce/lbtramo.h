// lbtramo.h - the bars of one face of one stretch of an alignment's law,
// laid around its maxima.
//
// A pass takes the point of largest uncovered need, chooses a package for
// it from the table (lbelige), gives each bar its ends by calculation
// (lbcalc), the drop panel, slab edge and negative-moment rules (lbextrem),
// subtracts what the bar provides, and checks the bar's laps against the
// bars already laid.  Two bars that should be one raise the minimum
// between them and the stretch is laid again; a bar longer than the
// longest bar L gets a cut in its run and the stretch is laid again.  Then
// the bars the groups ask for are added and, on the bottom face, the
// outer bars are carried to the limits, consecutive bars are joined by
// their lap, constructive bars fill the zones left bare and the package's
// further bars get their least length.
//
// Departures, for faults:
//   - the lap check of the bottom face took the fixed half overlap
//     (0.15 m, 0.05 m under codes 5 to 7) whatever the bar; it takes half
//     the lap length of the larger bar from the materials
//     (lb_solape_inferior), the fixed half overlap staying the least;
//   - a bar longer than L where no cut can be inserted laid the stretch
//     again unchanged, for ever; it is capped at L, centred on its
//     maximum within its cut limits, and the next bars of the pass cover
//     what it leaves;
//   - every re-lay must change the law (a cut inserted or a minimum
//     raised); a merge that would raise nothing ends the layout with
//     code 4 naming the stretch;
//   - the package checks were assertions; they hold in the release build
//     and stop the layout with code 4 naming the mesh, the alignment, the
//     face, the stretch and the bar.
//
// Each bar laid is fitted to the groups that cross its package
// (lc_ajusta_barra_agrupaciones); a package that takes a group's set is
// laid again from the bar whose kind changed, three times at most.  A bar
// not settled with its groups is named in the progress report.  The
// packages the bottom face's last steps move or add (carried to the edge,
// joined, constructive, lengthened) are fitted to their groups again.
#pragma once

#include <vector>

#include "lbarras.h"
#include "lbelige.h"
#include "losals.h"
#include "mallarm.h"
#include "losaley.h"

typedef struct lb_contexto_trozo_t {
    const lb_malla_t *m;
    char HoV, IoS;
    uint16_t alin;                         // counted from 0
    int trozo;                             // the stretch, from 0
    vs_agrupaciones_t *grupos;             // the mesh's four tables, fitted to the bars; NULL none
    lista_alins_t *lista;                  // the direction's list, where changed groups queue; NULL none
    const lc_geometria_t *geometria;       // the mesh's grid; NULL none
    const lc_datos_malla_t *datos_malla;   // the directions, for the group cuts; NULL none
    void *datos;
    void (*aviso)(void *datos, const char *texto);   // warnings, once each
} lb_contexto_trozo_t;

// What a layout did, for the progress and the benchmark.
typedef struct lb_cuenta_trozo_t {
    unsigned pasadas, cortes, fusiones, limitadas;
} lb_cuenta_trozo_t;

// The lap check of bar k against the earlier bar p of Barras on face IoS
// of the stretch: the rule that fires (1 to 12; the pair is then merged),
// 0 none, -1 when an exception of its rule holds.  On the bottom face the
// half overlap is half the larger bar's lap, at least the code's fixed one.
int lb_condicion_solape(const std::vector<barra_losa_t> &Barras, int k, int p, char IoS, const lc_trozo_t *Ley,
                        const lc_maximos_trozo_t *Maximos, const lb_malla_t *m);

// The bars of face c->IoS of the stretch Ley (its maxima Maximos) into
// *Barras, in the order they were made.  The law keeps the cuts and the
// raised minima of the passes.  Code of armrech.h.
int lb_arma_trozo(lc_trozo_t *Ley, const lc_maximos_trozo_t *Maximos, const lb_contexto_trozo_t *c,
                  std::vector<barra_losa_t> *Barras, lb_cuenta_trozo_t *cuenta = nullptr);
// The stretches laid since the program started and their passes (for the
// benchmarks: the passes a stretch must not grow with the job).
void lb_total_trozos(unsigned long *tramos, unsigned long *pasadas);
