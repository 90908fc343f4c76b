// pildib.h - the drawing groups of columns and shear walls: the designed
// columns and walls of a floor range cut into pieces (runs of spans whose
// bars go on without a lap) and gathered into groups of elements that draw
// exactly the same.  The column schedule, the column detail sheets and the
// column measurement listing draw or measure each group once.
//
// Records (an array of numDib pil_dib_t with its count, both the caller's
// after pildib_crea and freed with pildib_libera):
//
//   pil_dib_t[numDib] ── tramo[numTramos] ── z1[n], z2[n]   n = ultimo - primer + 1
//                    └─ pil_o_pant_Obra[numpil_o_pant]      first: the element drawn
//
// A column piece counts its spans from 0 over the whole column (start group
// first, then storey by storey); a wall piece is one wall floor counted from
// the wall's base.  Levels are absolute job levels (m).  Inside a column
// piece every span but the last carries `continua`.
//
// No module state: the groups being built live in a pildib_datos_t of the
// caller of pildib_anyade (pildib_crea's own), hashed by element kind, piece
// count, floors and bars so that joining an element does not scan every
// group.
//
// Departures, each for a plain fault:
//   - groups ignored the ties ("ties are not compared for columns"): two
//     columns equal in bars but not in ties drew as one, with the first one's
//     ties; here pieces are equal only when their tie groups (diameter,
//     count, spacing), their tie arrangements and the clear heights that set
//     their tie zones are equal too;
//   - a column without a design result was an assertion: it is left out
//     with warning #873# (its reference, its first floor) and the others
//     are drawn;
//   - the checks of a running piece (same kind, same section, same bars, no
//     lap) and a piece kind other than the three were assertions on the
//     job's data: a span that breaks them ends its piece, a span result that
//     is not drawable (counts against the section's rules, a kind outside
//     the three, a non-finite or negative lap or spacing) leaves the piece
//     out with warning #873#, and the rest is drawn;
//   - in whole-element mode the pieces gathered before an insufficient last
//     span are handed over, never lost.
#pragma once

#include <cstdint>

#include "obra.h"
#include "pilares.h"

#define DESPPIL_SOLO_PILARES 0
#define DESPPIL_SOLO_PANTALLAS 1
#define DESPPIL_AMBOS 2

typedef struct {
    uint16_t primer_tramo, ultimo_tramo;   // walls: the wall floor, both
    uint16_t ultima_planta;                // job floor of the last span
    double z_abajo;                        // where the piece's bars start
    double *z1;                            // per span: top of the structure below
    double *z2;                            // per span: bottom of the structure above
    double z_arriba;                       // top of the structure above the last span
} tramo_dib_t;

typedef struct {
    uint16_t numTramos;                    // > 0
    tramo_dib_t *tramo;                    // bottom up
    int16_t es_pilar;
    uint32_t numpil_o_pant;                // >= 1
    uint16_t *pil_o_pant_Obra;             // column or used-wall indices, in job order
} pil_dib_t;

// --- building and release ---
// The groups of floors plinic..plfin (job floor numbers).  pilar_completo:
// one group an element (all its pieces in the range) or one a piece.
// dibujar DESPPIL_*; modo_batch BATCH_*; es_plano only picks the warnings'
// texts.  *numDib and *pil_dib are cleared first.
void pildib_crea(uint16_t *numDib, pil_dib_t **pil_dib, const obra_t *obra, uint16_t plinic, uint16_t plfin,
                 BOOL pilar_completo, int dibujar, int modo_batch, BOOL es_plano, BOOL dibujarLongitudBarras,
                 BOOL dibujarLongitudEstribos, BOOL dibujarSeparacionEstribos);
void pildib_libera(uint16_t numDib, pil_dib_t *pil_dib);   // 0 with NULL is fine

// --- the steps, open for the tests ---
typedef struct pildib_indice_t pildib_indice_t;
typedef struct {
    const obra_t *obra;
    uint16_t numDib;
    pil_dib_t *pil_dib;
    pildib_indice_t *indice;               // the groups hashed; owned, freed by pildib_crea
    BOOL dibujarLongitudBarras, dibujarLongitudEstribos, dibujarSeparacionEstribos;
} pildib_datos_t;
// Joins element indice (its n pieces, taken over) to the first equal group
// or starts a new one.
void pildib_anyade(pildib_datos_t *datos, BOOL es_pilar, uint16_t indice, uint16_t n, tramo_dib_t *piezas);
// Two column pieces, given by their columns and last spans, draw equal.
BOOL pildib_tramos_pilar_iguales(const obra_t *obra, uint16_t j1, uint16_t t1, uint16_t j2, uint16_t t2,
                                 BOOL dibujarLongitudBarras);
// Two wall floors draw equal (same type, same per-side reinforcement).
BOOL pildib_tramos_pantalla_iguales(const obra_t *obra, uint16_t w1, uint16_t o1, uint16_t w2, uint16_t o2);
// Some side of used wall w at wall floor o has its reinforcement marked
// insufficient (or no result at all, or a stored floor result of another
// number of legs than the wall has).
BOOL pildib_pantalla_insuficiente(const obra_t *obra, uint16_t w, uint16_t o);
// The tie groups, arrangements and tie zones of two span results are equal.
BOOL pildib_estribos_iguales(const tramo_result_t *r1, const tramo_result_t *r2);
// A span result whose reinforcement can be drawn and measured: a kind of
// the three, counts by the section's rules, finite non-negative laps and
// spacings, diameter indices within the job's column series (when the job
// has them).  Not for an insufficient result (which holds none).
BOOL pildib_resultado_dibujable(const obra_t *obra, const tramo_result_t *r);
