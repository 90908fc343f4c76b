// vigreq.h - the required bars of a frame from the required steel of its
// spans (vig_): what the bar placement lays when a frame is detailed from
// its design instead of from a stored frame.
//
// The design leaves its required areas (cm2) in the working spans
// (tramo.h): area_inf the bottom steel, area_sup the top steel, each at the
// span's origin [0], middle [1] and end [2].  From them, with one diameter
// a kind, this module makes the bar lists that the frame driver takes
// (vigcrea.h: positivos, montaje, negativos), in barra_t records owned by
// the lists (bar_libera).  The span bars (BARRA_POS) take the largest area
// of their face over the span, the support bars (BARRA_NEG) the end areas
// of theirs: the bottom and the top face in an ordinary frame, the other
// way round in a foundation frame, where positive bars lie on top (the
// faces the span calculation checks the bars against, vigtramo.h).
//
//   count      n = ceil(A / (pi d^2 / 4)), at least min_barras; a face
//              without required steel gets no bars of its kind
//   span       one bar a span, from the left face of the run of supports at
//              its origin to the right face of the run at its end, each end
//              `rec` inside that face (a support's far side: the span bars
//              of two spans overlap inside the support between them); a
//              vertex without support: the vertex itself, `rec` inside the
//              span at the frame's two ends
//   support    one bar a vertex with steel on either side (the larger of the
//              two areas), reaching past the faces of its run of
//              supports by max(fraccion_negativos L, anchorage) into each
//              span of length L (never beyond that span), and at the frame's
//              two ends to the outer face, `rec` inside it
//   assembly   num_montaje bars a span, over the span bars' extent
//   hooks      only at the frame's two ends and only into a support: the
//              anchorage length less the straight length the bar has inside
//              the support (from its inner face to the bar's end), at least
//              long_min_seg_pata; the bar builder (infbarra.h) bends it
//              where the support or the section does not give its leg room
//              and records the shortfall; assembly bars take none
//
// With the bars the design chose span by span (vanos, one a span), the
// span bars of a span are its chosen bottom bars (count and kind), and a
// support bar takes, of the two spans beside it, the side whose bars give
// the larger area: the chosen top bars at that end of the span, or, where
// the design chose none there, the bars of the end's area in the frame's
// kind (negativos); a span without chosen bottom bars gets those of its
// area in the frame's kind (positivos), as without vanos.
//
// Each list's records are numbered (orden) after those it already holds;
// the span of a support bar is the side with the larger area (the earlier span
// on a tie); nothing else of the lists is read or changed.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

// One kind of bar of the design.
struct vig_diseno_tipo_t {
    double diametro;            // m
    int16_t ind_diam, ind_acero;
    double anclaje;             // anchorage length, m
    double long_min_seg_pata;   // shortest hook segment, m (> 0)
};

// The bars the design chose for one span (a count 0: none chosen there).
struct vig_diseno_vano_t {
    struct vig_diseno_tipo_t positivos, negIzq, negDer;   // bottom, top at the origin, top at the end
    uint16_t numPos, numNegIzq, numNegDer;
};

struct vig_diseno_barras_t {
    struct vig_diseno_tipo_t positivos, negativos, montaje;
    uint16_t min_barras;         // bars of a face that needs steel (>= 1)
    uint16_t num_montaje;        // assembly bars a span, 0: none
    double fraccion_negativos;   // reach of the support bars past the faces, over the span
    double rec;                  // cover at the bars' ends, m
    BOOL cimentacion;            // a foundation frame
    const struct vig_diseno_vano_t *vanos;   // the design's bars, one a span; NULL: by the areas
};

// Bars of diameter d (m) for area cm2, at least minimo; 0 without area.
uint16_t vig_num_barras_area(double area_cm2, double diametro, uint16_t minimo);

// Appends the required bars of the frame of working spans tramos (with its
// columns and trimmers, pointer lists in increasing abscissa) to the three
// lists.
void vig_barras_requeridas(const array_t *tramos, const array_t *pilares, const array_t *brochales,
                           const struct vig_diseno_barras_t *diseno, array_t *positivos, array_t *montaje,
                           array_t *negativos);
