// armpilar.h - the bars of a designed column span laid out in its section,
// and the continuity of the bars of a rectangular column into the piece
// above.
//
// Bar list pos_barras_t (owned by the caller, which frees `barra` with
// mem_free; empty on entry):
//   numero        u16
//   barra[numero] {x, y, diametro, area}: x, y in metres from the section
//                 centre, the diameter in metres, the area of one bar (m2)
// Diameter tables are the series of the materials record (serie_diametros_t
// of datmater.h): the bar steel's for the bar groups, the tie steel's for
// the ties.  The cover recub (cm, 0.5 < recub < 10) is measured to the ties.
//
// Rectangular section of widths bx, by, corner bars d1, ties dt:
//
//   3 ─ caraX (face 1, upper) ─ 2      corners at +-(b/2 - a1), a1 = d1/2 + recub/100 + dt
//   │                           │      face bars evenly between the corner bars,
//  caraY (face 2)     (face 3) caraY   each pair on opposite faces
//   │                           │
//   0 ─ caraX (face 0, lower) ─ 1
//
// Circular section of diameter D: n bars on the circle of radius
// D/2 - (d/2 + recub/100 + dt), bar k at angle (k + 0.5) 2 pi / n from the
// lowest point going right, in symmetric portions of 4 or 2 bars.
//
// Continuity (rectangular sections; both floors share the column's fixed
// point, whose kind gives the offset of each section's centre): a corner
// continues when the corners of both outlines coincide within a x b.  A
// face bar continues when its laid-out position lies within a x b of the
// zone of the upper section where a bar of its diameter can stand (inside
// cover and ties).  (The rule as first drawn placed face bars evenly over the whole face
// width and tested them against the upper concrete outline, so a bar that
// would stand in the upper piece's cover was said to continue; the test
// therefore takes the span record, the diameter tables and the cover.)
// The corner rule as first drawn subtracts the corner's half change of width from
// the centre offset, which for an off-centre fixed point stops the corner
// standing on the fixed point and passes the opposite one; the module
// compares the two corners themselves (offset plus the half change).
//
// Not built yet: the section checks (slenderness, minimum eccentricity,
// second order per concrete code) and the candidate check.
#pragma once

#include <cstdint>

#include "datmater.h"
#include "obra.h"
#include "pilares.h"

typedef struct {
    double x, y, diametro, area;
} barra_pilar_t;

typedef struct {
    uint16_t numero;
    barra_pilar_t *barra;
} pos_barras_t;

// ---- layout
// Fills posBarras with the bars of span record piRes in the section of
// floor record planta; with usar_transicion the face counts of a record
// with transition data are its passing plus added bars.  Nothing for an
// insuficiente record.  The fifth argument is not used.
void armpilar_posicion_barras(const planta_pilar_t *planta, const tramo_result_t *piRes,
                              const serie_diametros_t *diamsBarras, const serie_diametros_t *diamsEstribos,
                              const void *no_usado, double recub, BOOL usar_transicion, pos_barras_t *posBarras);

// ---- continuity into the piece above
// 1 when corner `esquina` (0 to 3) of the lower section continues, else 0.
int armpilar_esquina_continua(const planta_pilar_t *planta, const planta_pilar_t *planta_sup, int32_t punto_fijo,
                              int esquina, double a, double b);
// 1 when face bar indBarra (0-based, of the numBarras bars of face `cara`,
// 0 to 3) of record piRes continues, else 0.
int armpilar_barra_cara_continua(const planta_pilar_t *planta, const planta_pilar_t *planta_sup, int32_t punto_fijo,
                                 int cara, int indBarra, int numBarras, double a, double b,
                                 const tramo_result_t *piRes, const serie_diametros_t *diamsBarras,
                                 const serie_diametros_t *diamsEstribos, double recub);
