// miraestr.h - where the bars of a column section lie and how its ties run:
// bar positions, the geometry of a tie's segments, the ties that can still
// be added to a tie entry, and the sketches of a section (mest_).
//
// A tie entry of the column table (tab_estr_pil_r_t, tab_estr_pil_c_t of
// tabrec.h) names its bars by number; this module places them on a nominal
// sketch drawn at the entry's maximum size.  With m the smaller of dimXMax
// and dimYMax (rectangular) or diametroMax (circular): cover m/20, bar
// circles of radius m/40, and the line of a tie at m/40 + m/60 = m/24 from
// the centres of the bars it passes, on the right of its direction.
//
// Rectangular numbering, hx = numBarrasX/2, hy = numBarrasY/2 (bars of one
// face, corners apart), counter-clockwise from the bottom-left corner:
//
//      2hx+hy+4 ---- top face, right to left ---- hx+hy+3
//          |                                         |
//      left face, downwards                  right face, upwards
//      2hx+hy+5 .. N                         hx+3 .. hx+hy+2
//          |                                         |
//          1 ------ bottom face 2 .. hx+1 -------- hx+2
//
// Circular numbering: bar k at the angle (k-1)*2*pi/N from the X axis, on
// the circle of radius 0.425*diametroMax.
//
// A cerco lists bar numbers; one whose last number repeats the first is
// closed (a hoop, 5 numbers), else it is a straight tie (2 numbers, the
// smaller first).  Segment i of a cerco joins the bars at positions i and
// i+1 of its list.
//
// Candidates: three lists of cercos (hoops, straight ties, rotated hoops)
// that the caller owns and frees (mest_LiberaPosibles), empty on entry.  A
// candidate is left out when one of its segments has the same end points
// (either order, 0.0001 m a coordinate) as a segment of a cerco already in
// the entry; hoops compare the drawn lines, straight ties the lines between
// bar centres.  The entry's segments are kept in a table keyed by their end
// points rounded to a 0.0002 m grid, so each candidate segment looks up only
// the segments that can match it instead of walking them all.
//
// Departure: a segment of zero length (an entry of zero size read from a
// file, or a tie naming one bar twice in a row) was an internal error after
// which its direction came from a division by zero; here it is reported
// (once a candidate build, once a segment drawn) and then skipped in the
// drawings and in the comparisons, so no point of no direction is drawn or
// matched.
//
// Drawings go through an output channel in world metres; those that change
// colours read the ink colour of the graphic attributes first and set the
// channel back to it at the end.  Nothing here is stored.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "tabrec.h"

struct vplan_salida_t;

// ------------------------------------------------------------ bar positions
// Centre of bar b (1..N) of the section centred at (xc, yc).
void mest_PosBarraR(const tab_estr_pil_r_t *e, double xc, double yc, unsigned b, double *x, double *y);
void mest_PosBarraC(const tab_estr_pil_c_t *e, double xc, double yc, unsigned b, double *x, double *y);
unsigned mest_NumBarrasR(const tab_estr_pil_r_t *e);   // N
// CIERTO for the four corner bars of a rectangular arrangement.
BOOL mest_EsEsquinaR(const tab_estr_pil_r_t *e, unsigned b);

// ------------------------------------------------------------ segments of a cerco
// Segment i of the cerco: start and end of its drawn line, the bend point
// before the start and after the end, and its direction; every output may
// be NULL.  FALSO (after the report) for a segment of zero length, whose
// outputs are then left alone.
BOOL mest_TramoCercoR(const tab_estr_pil_r_t *e, double xc, double yc, const tab_cerco_t *cerco, unsigned i,
                      double *xIni, double *yIni, double *xFin, double *yFin, double *xAntes, double *yAntes,
                      double *xDespues, double *yDespues, double *coseno, double *seno);
BOOL mest_TramoCercoC(const tab_estr_pil_c_t *e, double xc, double yc, const tab_cerco_t *cerco, unsigned i,
                      double *xIni, double *yIni, double *xFin, double *yFin, double *xAntes, double *yAntes,
                      double *xDespues, double *yDespues, double *coseno, double *seno);

// ------------------------------------------------------------ candidates
void mest_PosiblesCercosR(const tab_estr_pil_r_t *e, tab_cerco_t **aros, uint16_t *nAros, tab_cerco_t **rectos,
                          uint16_t *nRectos, tab_cerco_t **girados, uint16_t *nGirados);
void mest_PosiblesCercosC(const tab_estr_pil_c_t *e, tab_cerco_t **aros, uint16_t *nAros, tab_cerco_t **rectos,
                          uint16_t *nRectos, tab_cerco_t **girados, uint16_t *nGirados);
// Frees a candidate list (each bar array and the list); it becomes empty.
void mest_LiberaPosibles(tab_cerco_t **lista, uint16_t *n);

// ------------------------------------------------------------ drawing
// Colour of bar b: 1 at a corner, 2 elsewhere.
void mest_ColorBarra(vplan_salida_t *salida, const tab_estr_pil_r_t *e, unsigned b);
// One cerco with its bends and end hooks, in the current colour.
void mest_DibujaCercoR(vplan_salida_t *salida, const tab_estr_pil_r_t *e, double xc, double yc,
                       const tab_cerco_t *cerco);
void mest_DibujaCercoC(vplan_salida_t *salida, const tab_estr_pil_c_t *e, double xc, double yc,
                       const tab_cerco_t *cerco);
// Outline, bars and ties of a tie entry (circular: and the whole-section
// hoop, in the caller's colour).
void mest_DibujaEstriboR(vplan_salida_t *salida, const tab_estr_pil_r_t *e, double xc, double yc);
void mest_DibujaEstriboC(vplan_salida_t *salida, const tab_estr_pil_c_t *e, double xc, double yc);
// Outline and bars only, coloured by diameter: the bar groups of a column
// entry, placed on an entry-shaped record of its counts and sizes.
void mest_DibujaBarrasR(vplan_salida_t *salida, const tab_estr_pil_r_t *e, double xc, double yc,
                        tab_barras_t esq, tab_barras_t caraX, tab_barras_t caraY);
void mest_DibujaBarrasC(vplan_salida_t *salida, const tab_estr_pil_c_t *e, double xc, double yc);
