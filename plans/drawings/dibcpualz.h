// dibcpualz.h - the bar elevation of a column detail (dibcpu_alzado_barras)
// and its pieces: the level mark, the lap dimension of a bar, one stirrup
// zone with its labels, and the shortest zone and widest spacing label a
// zone entry's labels must fit.
//
// Drawn in drawing units: a real height times the vertical scale of the
// elevation (escala_vertical, drawing units per metre).  Layers (slots of
// opcDib_t.capa): DIBCPU_CAPA_ZONAS the zone lines and ticks, 5 the labels
// and the lap dimension (the detail's labels' slot), 3 and 4 (the
// dimensions' slots) the level marks and their texts.
//
// Departures, each for a plain fault:
//   - a lap of 0 or less (bars that run on, a stored design whose last span
//     continues) was an assertion: it gets no lap dimension;
//   - an entry whose zones all have length 0 was an assertion (no shortest
//     zone): dibcpu_max_texto_separacion says FALSO and the entry draws no
//     zones;
//   - the label lines lived in fixed buffers whose length was asserted: a
//     stirrup legend longer than the buffer stopped the program.  Lines are
//     heap strings (dibcpu_lineas_estribos_t), as long as they need.
//   - the elevation asserted a bar list that was not empty and a shortest
//     zone: a piece without bars draws its levels only, a piece without
//     ties no zones.
//
// A piece's tie zones are drawn run by run (dibcpumed_tandas, each run
// between its slabs), as the measurement counts them, a foot wider than
// the rest at its own spacing.
//
// Not built: the position numbers of the stirrup kinds in the zones' label
// lines (they carry the spacing only; the numbers go with the stirrup
// block).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dibcpu.h"
#include "dibsecc.h"
#include "lstmedpl.h"
#include "vplan.h"

#define DIBCPU_CAPA_ZONAS 1            // the section's ties' slot
#define DIBCPU_CAPA_ROTULOS 5
#define DIBCPU_TICK_ANCHO 0.0007       // half width of a zone's end tick
#define DIBCPU_TICK_ALTO 0.002         // its height along the zone
#define DIBCPU_DESPLAZ_TEXTO 0.0005    // labels off their line

// A level mark: the level "%+.2lf" m over a triangle whose tip is (x, y),
// base 0.003 up and 0.003 wide, a stem to 0.005 up and a line from there
// to the left under the text, in the dimension text size.  The left end of
// the mark (x less the text's length).
double dibcpu_cota_nivel(vplan_salida_t *s, const opcDib_t *opc, double nivel, double x, double y);

// The label lines of a zone entry, bottom line first in reading order.
typedef std::vector<std::string> dibcpu_lineas_estribos_t;

// The shortest zone of length above 0 (m) and the widest spacing label
// (drawing units, in the tie legend's size) of a zone entry's three zones;
// FALSO (and both 0) when no zone is longer than 0.
BOOL dibcpu_max_texto_separacion(const ind_diam_sep_t *zona, const opcDib_t *opc, double *len_min,
                                 double *len_sep_max);

// A lap dimension of solape m from (x, y) upwards: its line with a tick at
// each end and the lap in whole centimetres beside it, written vertically.
// Nothing for a lap of 0 or less.
void dibcpu_cota_solape(vplan_salida_t *s, const opcDib_t *opc, double escala_vertical, double x, double y,
                        double solape);

// One stirrup zone: its line from y0 up longitud (drawing units) at x with
// an end tick either side at both ends; the label lines to its left centred
// on the part of the zone not covered by the slab (oculto drawing units, 0
// when negative or longer than the zone), the spacing label after the last
// line; "<count> <diameter>" to its right.  Nothing for a zone of length 0.
void dibcpu_cota_estribos(vplan_salida_t *s, const opcDib_t *opc, double x, double y0, double longitud,
                          double oculto, double separacion, uint32_t cantidad, const dibcpu_lineas_estribos_t &lineas,
                          const char *diametro);

#define DIBCPU_PASO_BARRAS 0.008       // bars apart in the elevation
#define DIBCPU_HUECO_ZONAS 0.008       // bars to stirrup zones, zone to zone
#define DIBCPU_DESPLAZ_NIVEL 0.004     // level marks left of the first bar

// The bar elevation of stretch t of a column group: its foot's floor at
// the channel's origin, heights at the options' vertical scale.  The level
// marks of the foot, of every floor top that is not a slab soffit and of
// the head left of x = 0; every longitudinal entry of lista (the piece's
// own bars) as one line from x = 0 rightwards, DIBCPU_PASO_BARRAS apart:
// bars longer than the piece at the column's top and hooked bars bent
// left at the head, the hooks staggered 0.025 m down (the stagger starts
// again when a hook would be shorter than 0.9 of the bar spacing on
// paper), starter bars bent left at their foot with their lap from the
// floor, transition bars with their lap above the head; each labelled
// upright (count, diameter or position, length) at the middle of the
// longest clear stretch (transition and starter bars at the middle of
// their first leg); right of the bars the piece's tie zones, foot, rest
// and head bottom up, with their spacing and "<count> <diameter>"; the
// level lines across.  A steel piece shows its member as one line with
// its name and length.  *izquierda and *derecha: the extent left and right
// of x = 0; FALSO, nothing drawn, when the piece has no levels.
BOOL dibcpu_alzado_barras(vplan_salida_t *s, const obra_t *obra, const pildib_grupo_t *grupo, uint16_t t,
                          const opcDib_t *opc, const lista_barras_t *lista, double *izquierda, double *derecha);
