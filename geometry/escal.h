// escal.h - drawing scales: world metres onto a window of pixels and back.
//
// A scale maps world coordinates in metres onto a rectangular window of an
// output device counted in pixels, through a view (vistaesc.h): a world
// point goes into view coordinates, then is scaled by pixelsPorMetro from the
// window's origin corner.  The window's corners are found in view
// coordinates; xmOrigen, ymOrigen, anchom and altom are their images in the
// world, so under a rotated view anchom and altom are world differences and
// not the window's width and height.  The scale never flips an axis: pixel
// ordinates grow as the view's y does.
//
// Records: escal_t is plain data made by escal_crea and freed by
// escal_libera; its view is borrowed and never freed with it.  A scale whose
// pixel window is empty (anchop = altop = 0) is a null scale: its world
// window is the view's unit square from (0, 0) and pixelsPorMetro is 0, so it
// cannot turn pixels back into metres.
//
// Rules: view coordinates beyond -32768 .. 32767 are clamped before a window
// is fitted, not refused.  A fit or width that comes out empty is reported
// and leaves the scale as it was (a new scale then stays the null scale).
#pragma once

#include <cstdint>
#include "plat_base.h"
#include "vistaesc.h"

typedef struct escal_t {
    int32_t xpOrigen;        // pixel abscissa of the window's origin corner
    int32_t ypOrigen;        // pixel ordinate of the window's origin corner
    int32_t anchop;          // window width in pixels
    int32_t altop;           // window height in pixels
    double xmOrigen;         // world x shown at the origin corner
    double ymOrigen;         // world y shown at the origin corner
    double anchom;           // world x of the far corner minus xmOrigen
    double altom;            // world y of the far corner minus ymOrigen
    double pixelsPorMetro;
    vista_t *vista;          // borrowed
} escal_t;

// --- creation and release ---
// A scale of the pixel window (xp, yp, anchop, altop) under vista, fitted to
// show the world rectangle (x1, y1)-(x2, y2) whole.
escal_t *escal_crea(int32_t xp, int32_t yp, int32_t anchop, int32_t altop, double x1, double y1,
                    double x2, double y2, vista_t *vista);
void escal_libera(escal_t *escal);   // the scale only, not its view

// --- lengths ---
double escal_metros_a_pixels(const escal_t *escal, double longitud);
int32_t escal_metros_a_pixels_int(const escal_t *escal, double longitud);   // floor(v + 0.5)
double escal_pixels_a_metros(const escal_t *escal, int32_t pixels);

// --- points ---
void escal_punto_a_pixels(const escal_t *escal, double x, double y, double *xp, double *yp);
// Each coordinate rounded as floor(v + 0.5): halves go up, also below zero.
void escal_punto_a_pixels_int(const escal_t *escal, double x, double y, int32_t *xp,
                              int32_t *yp);
void escal_pixels_a_punto(const escal_t *escal, int32_t xp, int32_t yp, double *xm, double *ym);

// --- windows ---
// Shows the world rectangle whole, centred along the direction that has room
// to spare.
void escal_ajusta_ventana(escal_t *escal, double x1, double y1, double x2, double y2);
// The world window starts at (x1, y1) and the scale is fixed by the width in
// view coordinates alone; nothing is centred.
void escal_ventana_por_ancho(escal_t *escal, double x1, double y1, double x2, double y2);
// Proposes in (ox1, oy1)-(ox2, oy2) a world rectangle holding (x1, y1)-(x2, y2)
// with the window's proportions, shifted into the world window of limite
// when given; the scale is not changed.
void escal_ajusta_rectangulo(const escal_t *escal, double x1, double y1, double x2, double y2,
                             double *ox1, double *oy1, double *ox2, double *oy2,
                             const escal_t *limite);

// --- reading the fields (each output may be NULL) ---
void escal_ventana_metros(const escal_t *escal, double *xm, double *ym, double *anchom,
                          double *altom, double *pixelsPorMetro);
void escal_ventana_pixels(const escal_t *escal, int32_t *xp, int32_t *yp, int32_t *anchop,
                          int32_t *altop);
