// replant.h - dimension chains (replant_): a polyline whose every segment
// gets a small circle mark at its ends, one continuous dimension line and
// its length as a text, with texts that do not fit between their marks
// pushed to a side.
//
// Units: the chain's vertices are model metres; they are divided by the
// integer escala to give drawing units, in which the text offset, the mark
// radius and the text sizes are given.  Texts are the lengths in the unit
// (0 metres, 1 centimetres, 2 millimetres) with the decimals given.
//
// Records: the chain (Plg2D) belongs to the caller and is changed: vertices
// that lie closer than half a step of the last digit shown are removed.
// The positions record (replant_posiciones_t) belongs to the caller.
//
// Departures:
//   - removed vertices used to shift the text positions onto the wrong
//     intervals, so the caller, which expects one position per interval,
//     read past the positions returned; here every interval of the chain as
//     given has its entry, and the entry of a dropped interval is marked
//     not kept (kept FALSO) so that the caller's indices stay tied to their
//     intervals.
//
// Setting-out chains: polCotasH (the horizontal lines' chain) and polCotasV
// (the vertical lines') split the chain where those lines cross its
// horizontal and vertical segments strictly inside them, each crossing once
// and in order along the segment, so that the dimension runs from line to
// line.  A chain that gives text positions is not split (the positions are
// one an interval of the chain as given).
#pragma once

#include <cstdint>
#include <vector>

#include "dcpcapa.h"
#include "plat_base.h"
#include "polig2d.h"
#include "vplan.h"

// Where the text of one interval of a chain goes.
typedef struct replant_posicion_t {
    double x, y;         // text point, drawing units
    BYTE justi;          // 10 start, 11 centre, 12 end (baseline)
    double coseno, seno; // reading direction
    BOOL guardada;       // FALSO: the interval was dropped (too short)
} replant_posicion_t;

typedef struct replant_posiciones_t {
    std::vector<replant_posicion_t> pos;   // one an interval of the chain as given
} replant_posiciones_t;

// Half a step of the last digit shown, in metres: 0.5, 0.005 or 0.0005
// for unit 0, 1, 2, divided by ten a decimal; 0 for an unknown unit.
double replant_tolerancia(int16_t unidad, int16_t decimales);

// The dimension chain of pol, split at the setting-out chains (either may be
// NULL; both must be with polPosiciones).  With
// polPosiciones given nothing is drawn and it receives one entry an
// interval of pol as given; otherwise the chain is drawn on salida, marks
// and line with capaLineas, texts with capaTextos (either may be NULL: the
// current layer).
void replant_acota_poligono(vplan_salida_t *salida, Plg2D *pol, const Plg2D *polCotasH, const Plg2D *polCotasV,
                            int32_t escala, double sepTexto, double radio, double alto, double ancho,
                            int16_t unidadCota, int16_t decimalesCota, opcCapa_t *capaLineas,
                            opcCapa_t *capaTextos, replant_posiciones_t *polPosiciones);
