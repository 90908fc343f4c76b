// entraba.h - entry of the drop panels (abacos) of waffle slabs: the
// rectangle of a drop panel fitted to the ribs of its waffle, and the module
// state that the drop-panel entry shares with the panel modules.
//
// A drop panel is a solid rectangle of a waffle slab (PANYO_RETICULAR)
// around a column, a panel of kind PANYO_ABACO tied to its waffle and to the
// floor's drop-panel records (abacos.h).  Its outline runs along the ribs.
//
// Rectangle: an array of four points, corner 0 to 3 around it.  In the
// waffle's own axes, u along the waffle angle and v at +90 degrees:
//
//        3 (-u,+v) +-----------+ 2 (+u,+v)          v
//                  |           |                    ^
//                  |           |                    |
//        0 (-u,-v) +-----------+ 1 (+u,-v)          +--> u
//
// Corners 0 and 2 are the first diagonal, 1 and 3 the second.  Rib grid of
// the waffle: spacings and rib widths along x act along u, those along y
// along v; the grid origin is the waffle's reference point (pa_punto).
//
// m_punto_referencia_abacos: the centre of the box of all column centres of
// the current floor group, NULL until the first automatic drop panel of the
// group computes it; eab_libera_punto_guardado (called by the floor-group
// loading) frees it.  The quadrant of a column against it decides which
// diagonal is fitted first.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

typedef struct panyo_t panyo_t;

/* ---------------------------------------------------------------- shared state */

extern punto_t *m_punto_referencia_abacos;
extern uint8_t m_regenerando_abacos;   // many drop panels in a row: no ribs for waffles

// The floor-group loading's callback: frees m_punto_referencia_abacos.
void eab_libera_punto_guardado(void);
// Whether drop panels are being generated in a row (the joist generation
// makes no ribs for waffle panels then).
BOOL eab_rehaciendo_reticulares(void);

/* ---------------------------------------------------------------- rectangle fitted to the ribs */

// Fits the four corners of rect (in place) to the ribs of the waffle
// panel reticular.  hacia_fuera 1: fitted corners only move outward (drop
// panels around columns and walls); 0: to the nearest admissible point.
// cuadrante 0..4, 0 read as 1.
void eab_ajusta_abaco_a_nervios(punto_t *rect[4], panyo_t *reticular, double seno, double coseno, int hacia_fuera,
                                int cuadrante);
// The other two corners (p2, p4) of the rectangle along the waffle axes of
// which p1 and p3 are opposite corners: p2 takes the u of p3 and the v of
// p1, p4 the u of p1 and the v of p3.
void eab_completa_rectangulo(const punto_t *p1, const punto_t *p3, double coseno, double seno, punto_t *p2,
                             punto_t *p4);
// Moves (x, y) by du along u and dv along v.
void eab_desplaza_punto_girado(double *x, double *y, double du, double dv, double seno, double coseno);
// 1 when no corner coincides with the next one (3 with 0 included), else 0.
int eab_rectangulo_valido(punto_t *const rect[4]);
// Quadrant 1..4 of p against m_punto_referencia_abacos (tolerance 0.00005;
// a point on the reference lines counts right and top); 0 without it.
int eab_cuadrante(const punto_t *p);
