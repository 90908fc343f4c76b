// vplelip.h - circles, ellipses, rotated ellipses and arcs of the screen output.
//
// The screen output draws its round shapes itself, so that rotated shapes
// and thick outlines look the same in the drawing zone, the map zone and
// plan previews inside dialogs.  Four operations stand behind the device
// slots circle (5), arc (6), ellipse (13) and elliptic arc (15).
//
// The operations draw on a target the caller describes in a velip_destino_t:
// the world window of the channel (for culling), divEscala, the zone, the
// pen thickness, the zone's conversions and the display primitives (rows
// counted from the top).  The record is the caller's; nothing here keeps it.
//
// Choice of method for an ellipse:
//   |rotation| < 0.0001        axis-parallel ellipse of the display (A)
//   |fx - fy|  < 0.0001        rotated walk joined as four polylines (B)
//   otherwise                  rotated walk with factors, single pixels (C)
//
// Rules:
// - The rotated walk is the integer midpoint walk in 64 bits: its terms grow
//   as the fourth power of the radius.  A ring far larger than the zone
//   (more than VELIP_RADIO_GRANDE pixels, or eight times the zone's extent)
//   is drawn only where it crosses the zone, point by point in floating
//   point, so the work stays bounded by the zone's size.
// - `grosor` rings are drawn: outlines of (A) with radius offsets 0, -1, +1,
//   -2 ...; the rotated walk with b growing by one a ring (b starts at ry -
//   grosor / 2); arcs with radius offsets 0, +1, -1, +2 ...
// - Rows are ysize - y - 1; far points are pulled into the 16-bit range:
//   x above 32767 becomes 32767 - 2 * xsize, below -32768 becomes
//   2 * xsize - 32768, y likewise with ysize.
// - A zone other than 1 and VELIP_ZONA_MAPA is the assertion
//   "zona == ZONA_MAPA"; degenerate sizes draw nothing or one pixel.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define VELIP_ZONA_MAPA 2
#define VELIP_RADIO_GRANDE 40000   // pixels; beyond it a ring is drawn where it crosses the zone

/* ---------------------------------------------------------------- the drawing target */

typedef struct velip_destino_t {
    double xmin, ymin, xmax, ymax;   // world window shown (culling only)
    int32_t divEscala;               // every coordinate and length is multiplied by it
    int32_t zona;                    // 1 drawing zone or user item, 2 map zone
    uint8_t grosor;                  // pen thickness in pixels
    int32_t xsize, ysize;            // client size (d_XSIZE, d_YSIZE)
    int32_t zx0, zy0, zx1, zy1;      // the zone in pixels, y from the bottom
    // Restricts drawing to the zone (d_ClipPantalla or the map zone); optional.
    void (*restringe)(void *datos, int32_t zona);
    // The view transformation of the plan window (esc_AVista); optional.
    void (*a_vista)(void *datos, double *x, double *y);
    // The zone's conversions: world point to pixels (y from the bottom), world length to pixels.
    void (*punto_a_pixels)(void *datos, int32_t zona, double x, double y, double *px, double *py);
    double (*metros_a_pixels)(void *datos, int32_t zona, double longitud);
    // Display primitives, rows from the top, current graphic attributes.
    void (*pixel)(void *datos, int x, int y);
    void (*linea)(void *datos, int x1, int y1, int x2, int y2);
    void (*elipse)(void *datos, int xc, int yc, int rx, int ry);            // d_elipse outline
    void (*elipse_rellena)(void *datos, int xc, int yc, int rx, int ry);
    // Elliptic arc from angle a1 to a2 (radians, counter-clockwise).
    void (*arco_eliptico)(void *datos, int xc, int yc, int rx, int ry, double a1, double a2);
    // Open circular arc from a1 to a2 in tenths of a degree.
    void (*arco)(void *datos, int xc, int yc, int r, int a1, int a2);
    void *datos;                     // handed to every callback
} velip_destino_t;

/* ---------------------------------------------------------------- the device operations */

// Slot 5: the ellipse (xc, yc, radio, radio, 0, 1.0, 1.0, relleno).
void velip_circulo(const velip_destino_t *d, double xc, double yc, double radio, BOOL relleno);
// Slot 13: rx lies along the rotation (radians, counter-clockwise from world x).
void velip_elipse(const velip_destino_t *d, double xc, double yc, double rx, double ry, double giro,
                  double fx, double fy, BOOL relleno);
// Slot 6: arc of centre (xc, yc) from the direction of (x1, y1) to that of (x2, y2); not culled.
void velip_arco(const velip_destino_t *d, double xc, double yc, double x1, double y1, double x2, double y2);
// Slot 15: elliptic arc from angle a1 to a2 (parameter angles of the ellipse, radians).
void velip_arco_eliptico(const velip_destino_t *d, double xc, double yc, double rx, double ry, double a1,
                         double a2, double giro, double fx, double fy);
