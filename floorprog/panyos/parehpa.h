// parehpa.h - panels that follow their beams: the rebuild of a panel, or a
// list of panels, after the beams around them changed, and the symbol lines
// of solid slabs and openings.
//
// Panel outlines are never edited: after every beam edit (and when a floor
// is loaded or read) the panels touching the changed pieces get their
// contours again from the pieces (pa_rehace_recs) and new joists or symbol
// lines (pvt_obten_viguetas), while the data attached to the old joists
// (moment, solid lengths, shears; the plate index of hollow-core pieces)
// pass to the new ones in list order, on the first min(n, s) of them.
//
// Ownership: every list handed out is new and the caller's (joist records
// freed with vt_libera); the panels stay their floor's.
//
// Module state: s_rehaciendo, true only while parehpa_rehacer_panyos runs.
//
// Symbol lines live in the panel's joist list as joist records whose code
// tells what each line is:
//   1    a piece of a segment inside the panel (before its final code)
//   '2'  main line of a solid-slab symbol
//   '3'  cross line of a solid-slab symbol
//   '4'  end tick of a symbol line
//   5    line of the cross of an opening
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

typedef struct panyo_t panyo_t;
struct planta_uni_t;

#define PAREHPA_TRAMO 1
#define PAREHPA_LOSA_PRINCIPAL '2'
#define PAREHPA_LOSA_CRUZ '3'
#define PAREHPA_LOSA_FLECHA '4'
#define PAREHPA_HUECO 5

/* ---------------------------------------------------------------- rebuild */

// Rebuilds one panel: its contours from its pieces when rehacer_contornos,
// then its joists, keeping the joist data (openings keep none).  A drop
// panel comes back untouched.  Returns the panel.
panyo_t *parehpa_rehacer_panyo(panyo_t *pa, int16_t rehacer_contornos, struct planta_uni_t *pl);
// The floor reader's callback: the joists of a one-way panel whose floor
// type changed, with its contours kept.
void parehpa_rehacer_panyo(void *panyo);
// Rebuilds every panel of the list in place; dibujar passes each panel to
// the floor plan drawing before and after its change.  With rehacer_abacos
// a drop panel that belongs to drop-panel records is rebuilt through its
// waffle (the records' drop panels taken out and made again), and its
// waffle leaves the list; without, and for a drop panel of no record, it
// gets its contours alone.  The list then holds the panels left in it.
void parehpa_rehacer_panyos(lista_t *panyos, struct planta_uni_t *pl, int16_t rehacer_abacos, int16_t dibujar);
// Rebuilds the waffle ret with the drop panels of abacos: their records'
// drop panels are taken out, ret's contours rebuilt from its beams and the
// records' drop panels made again, keeping their depth, base
// reinforcement, slab identifiers and state.  With salida every drop
// panel made goes into it and nothing else is redrawn; without, only the
// drop panels of ret's connected waffles are handled and the waffles
// beside the new drop panels are rebuilt too.  The waffle left (the
// creation may replace ret).
panyo_t *parehpa_rehacer_reticular(panyo_t *ret, lista_t *abacos, int16_t obtener_viguetas, lista_t *salida,
                                   struct planta_uni_t *pl);
// New list: the drop panel pa first, then every drop panel reached from it
// across shared pieces whose waffle has the same data as pa's and that
// belongs to a record of a column one of the current panel's records
// names; breadth-first, each once.
lista_t *parehpa_abacos_unidos(panyo_t *pa, struct planta_uni_t *pl);
// Whether parehpa_rehacer_panyos is running.
BOOL parehpa_rehaciendo(void);
// Moves the joist-alignment offsets of a one-way panel that lie outside the
// panel across the joists into a new list (empty when none is outside);
// NULL when the panel has no alignment list.
lista_t *parehpa_quita_alineaciones_fuera(panyo_t *pa);

/* ---------------------------------------------------------------- joist data across a rebuild */

typedef struct parehpa_datos_t parehpa_datos_t;
// The data of the panel's joists (or the plate indices of its pieces).
parehpa_datos_t *parehpa_guarda_datos_viguetas(panyo_t *pa);
// Gives saved data back (distinto allows a different joist count) and
// frees them.
void parehpa_restaura_datos_viguetas(parehpa_datos_t *datos, panyo_t *pa, BOOL distinto);
void parehpa_libera_datos(parehpa_datos_t *datos);

/* ---------------------------------------------------------------- symbol lines */

lista_t *parehpa_viguetas_losa(panyo_t *pa, double seno, double coseno);
// The solid-slab symbol: main lines, the cross line (not para_plano) and
// the end ticks.
lista_t *parehpa_simbolo_losa(panyo_t *pa, double seno, double coseno, BOOL para_plano);
lista_t *parehpa_viguetas_hueco(panyo_t *pa);
// Pieces of the line through p and q inside the panel (code 1); NULL when
// the line cuts no outline edge, empty when it cuts them once.
lista_t *parehpa_tramos_dentro(const punto_t *p, const punto_t *q, panyo_t *pa);
