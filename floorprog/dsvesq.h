// dsvesq.h - the cross-section scheme of the beam type dialog (item 17 of
// dialog 4201): the section of the record being edited drawn with its
// slab reference lines, the symbol of the kinds without depth and its
// dimension lines, one of which a click picks for editing.
//
// Coordinates (metres): x to the right from the outer edge of the left
// flange, y up from the bottom of the web.
//
//          L        W        R
//     +--------+--------+--------+  D      flanges at the top (entry's
//     |        |        |        |         alasArriba); at the bottom the
//     +--------+        +--------+  D-F    band runs from 0 to F
//              |        |
//              +--------+           0
//     0        L       L+W       T = L+W+R
//
// A zero value of the record is drawn with a substitute size (dsv_esquema),
// so that every kind shows a section.  Dimensions are numbered 1 width,
// 2 depth, 3 flange depth, 4 left and 5 right flange width, 6 drop, the
// numbers dsv_valor_cota takes.
#pragma once

#include <cstdint>

#include "dsv.h"
#include "plat_base.h"

struct obra_t;
struct vplan_salida_t;

// What the scheme draws of one record and entry.
typedef struct dsv_esquema_t {
    int tipo;                   // the record's kind code
    double L, W, R, D, F;       // drawn flange, web and depth sizes (L, R 0: no flange)
    double g;                   // the drop, or a prestressed family's downstand
    BOOL arriba;                // the flanges lie at the top
    int16_t relleno;            // fill pattern 0..4
    int16_t referencia;         // slab reference kind 0..6 (2 without flanges counts as 4)
    double y1, y2;              // the reference lines' levels (referencia > 0)
    double alma, tacon, sep;    // the family's web width, heel depth, block spacing (m)
    BOOL desnivel;              // the drop dimension is drawn (a drop that is not 0)
    double cantoRegistro;       // the record's own depth (0: none)
    cotas_dibujo_t cotas;       // the entry's dimension flags
} dsv_esquema_t;

// The scheme of sec as entry entrada draws it; obra gives the lowered
// block and the families (NULL: none).
void dsv_esquema(const datosSeccionViga *sec, int16_t entrada, const struct obra_t *obra, dsv_esquema_t *e);
// The fill pattern and the slab reference kind of an entry.
void dsv_dibujo_entrada(int16_t entrada, int16_t *relleno, int16_t *referencia);

// Dimension n (1..6) of the scheme: its segment and text side (1 above the
// section or on its left, 0 below or on its right); FALSO when it is not
// drawn.
BOOL dsv_cota_esquema(const dsv_esquema_t *e, int n, double *x1, double *y1, double *x2, double *y2, int16_t *lado);
// The drawn dimension whose segment lies nearest to (x, y), the lower
// number on a tie; 0 when none is drawn.
int dsv_cota_cercana(const dsv_esquema_t *e, double x, double y);
// The view window: x 0..T, y over the section (at least 0.3 high) and the
// reference lines, enlarged by 0.1 on every side.
void dsv_limites_esquema(const dsv_esquema_t *e, double *xmin, double *ymin, double *xmax, double *ymax);

// The scheme drawn through salida; cotaEditada (0: none) in colour 4, the
// other dimensions in colour 1.
void dsv_dibuja_esquema(struct vplan_salida_t *salida, const dsv_esquema_t *e, int cotaEditada);
