// unifica.h - the unification of neighbouring alignments: after a
// direction's bars are laid, the packages of neighbouring alignments that
// are alike are made the same (diameter, spacing, ends, hooks) and put in a
// unified group, so that a band of alignments carries one set of bars.
// Every alignment that changes queues its two neighbours again, until
// nothing changes.  NOUNIFICAR in the environment switches it off: the
// entries are only taken off the list and no bar file is rewritten.
//
// Unified groups are numbered down from 32767: slot i of the direction's
// counters (lista_alins_t::barrasAgrupUnificada, how many packages belong
// to it, 0 a free slot) is group 32767 - i.  Ordinary groups are the
// mesh's group tables' 0 .. num - 1.
//
// Departures, for faults:
//   - a package whose ends cross (every end at or before every origin) was
//     reported and unified all the same, giving bars of negative length;
//     it is left as it is and reported once, naming the alignment;
//   - a new unified group whose number would reach the ordinary groups of
//     its table was never checked; it is refused (code 4) naming the mesh
//     and the direction, never merged into an ordinary group's number;
//   - the other broken invariants (an entry off the step, groups that
//     differ along a package, a counter at 0 read or lowered, no law piece
//     around a package) stop the unification with code 4 naming the
//     alignment; nothing of the alignment is written.
#pragma once

#include <cstdint>
#include <cstdio>

#include "lbelige.h"
#include "losaley.h"
#include "mallarm.h"

// What the unification of one direction works with.
typedef struct lc_unifica_t {
    const lb_malla_t *malla;
    char HoV;
    double cos_dir, sen_dir;            // the direction's unit vector
    uint16_t numAlinsHorz;              // a 'V' law is entry alin + numAlinsHorz of posLeyes
    const lc_fichero_ls_t *ley;
    const uint32_t *posLeyes;
    const vs_agrupaciones_t *grupos;    // the mesh's four tables (their counts)
    void *datos;
    void (*mensaje)(void *datos, BOOL temporal, const char *texto);
} lc_unifica_t;

// Unified-group counters of a direction.  lc_nueva_agrup_unificada gives
// the first free slot (or a new one) the count 1 and answers its number;
// -1 when that number would reach tope (the ordinary groups of the table).
int lc_nueva_agrup_unificada(lista_alins_t *l, int tope);
BOOL lc_anyade_barras_agrup_unificada(int grupo, lista_alins_t *l);
BOOL lc_quita_barras_agrup_unificada(int grupo, lista_alins_t *l);
// The packages of a unified group; -1 for no such group or a free slot.
int lc_barras_agrup_unificada(int grupo, const lista_alins_t *l);
// Takes alin's entry off the unification list; FALSO when it is not listed.
BOOL lc_quita_alin_unificar(uint16_t alin, lista_alins_t *l);

// Alignment visits of the unification since the program started (for the
// progress and the benchmark).
unsigned long lc_visitas_unificacion(void);

// The whole unification of a direction over its list, which ends empty;
// the mesh's reinforcement file (fal.h) is open.  Code of armrech.h.
int lc_unifica_alineaciones(const lc_unifica_t *u, lista_alins_t *l);
