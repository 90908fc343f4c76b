// p_armado.h - the reinforcement object of a frame elevation
// (armado_portico_t), first share: the per-span geometry table, the
// placement mode, the schedule position of each longitudinal bar, and the
// matching of a span's bottom bars against the typified reinforcement
// entries that replace them by a label.
//
// Units: drawing units (model metres divided by the scale divisor).  The
// table (tablavigas_t, one entry a span in span order) belongs to whoever
// made it with arm_CreaTablaVigas and is freed with arm_LiberaTablaVigas.
// Bars handled here are the frame record's (struct barra); lists are
// pointer arrays that never own the bars.
//
// Schedule positions: 0 the bottom face, 1 the web, 2 the top face; in a
// foundation frame the top and bottom faces exchange their roles, and a
// foundation-beam bar goes by the side of its long segment against a line
// 15 cm (at most a third of the depth at the origin, at least a third at the
// end) below the top face.
//
// Departures:
//   - a span of zero length between two nodes at one point was to stop the
//     table with a zero-length face; here it takes the horizontal direction,
//     so that such a frame still draws.
//
// Not built yet: the object itself (arm_Crear, its three bar schedules, the
// labels, placement and drawing), which needs the elevation, the bar drawing
// object and the schedule drawing still to come in this folder.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct barra;
struct portico;
struct tramo;
struct posicion_tipificada;

// One span of the elevation: top face at origin and end, depths, directions.
typedef struct tablavigas_t {
    double x0, y0;            // top face at the span's origin
    double x1, y1;            // top face at the span's end
    double alto0, alto1;      // depths at origin and end
    double cos_sup, sin_sup;  // direction of the top face
    double cos_inf, sin_inf;  // direction of the bottom face
} tablavigas_t;

// Schedule positions.
#define ARM_POS_INFERIOR 0
#define ARM_POS_ALMA 1
#define ARM_POS_SUPERIOR 2

/* --- per-span table --- */
// The entry of one span from its two node points (drawing units).
void arm_EntradaTablaVigas(const struct tramo *tramo, double xa, double ya, double xb, double yb,
                           int32_t div_escala, tablavigas_t *entrada);
// One entry a span of the frame; vertices: the elevation's node points
// (elem_PUNTO2D, numVigas + 1).  NULL when the points are too few.
tablavigas_t *arm_CreaTablaVigas(const struct portico *portico, const array_t *vertices, int32_t div_escala);
void arm_LiberaTablaVigas(tablavigas_t *tabla);

/* --- placement mode --- */
// From the options' modo_despiece: 0 gives 1 (all above), 1 gives 0 (all
// below), 2 gives 2 (top-face schedule above, the rest below).
int16_t arm_ModoColocacion(int16_t modo_despiece);

/* --- schedule positions --- */
// Position of a bar of kind tipo that is not a foundation-beam bar.
int16_t arm_PosicionBarra(int32_t tipo, BOOL cimentacion);
// Position of a foundation-beam bar whose long segment runs from P to Q, in
// the span of table entry e.
int16_t arm_PosicionBarraCim(const tablavigas_t *e, int32_t div_escala, double px, double py, double qx,
                             double qy);

/* --- typified bottom bars --- */
// Same kind, unmodified, ends within 0.05, same diameter and steel, same anchorages.
BOOL arm_BarrasIguales(const struct barra *barra1, const struct barra *barra2);
// The first entry of entradas (struct posicion_tipificada *) of the span's
// kind whose three groups the span's bottom bars satisfy, or NULL.  Every
// bar that no matching group took is appended to a_dibujar, once.
const struct posicion_tipificada *arm_BuscaArmadoTipo(const array_t *entradas, int32_t tipoVigaEx,
                                                      const array_t *barras_tramo, array_t *a_dibujar);
