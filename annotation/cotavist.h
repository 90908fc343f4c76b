// cotavist.h - the view in which the job's dimension geometry is shown, the
// dimension lines' display flag, the drawing coordinates and visibility of
// a point in that view, and the extents of a point set in it.
//
// One view for the whole program: the general view (every point), the
// group view (an associated set's points and the base points that belong
// to it) and the 3D view (an oblique projection between the levels' z).
// The view group is an associated-set index (0 the foundation, g group g).
//
// Extents run as xmin, ymin, xmax, ymax, empty at DBL_MAX .. -DBL_MAX; a
// coordinate of COTA_COORD_NULA (the x of an 'H' line, the y of a 'V'
// line) is no coordinate and never enters them.  A window is x0, y0 (lower
// left), x1, y1 (upper right); the default one is -5..5.
#pragma once

#include "cotas.h"

#define VISTA_GENERAL 0
#define VISTA_GRUPO 1
#define VISTA_3D 2

/* ---------------------------------------------------------------- views */

int32_t cvis_vista(void);
// The view group in the group and 3D views, else USHRT_MAX.
uint16_t cvis_grupo(void);
// Setters: CIERTO when the view changed (the group as well for the group
// and 3D views; grupo <= numGrupos, USHRT_MAX taken as 0 by the 3D view).
BOOL cvis_pon_general(void);
BOOL cvis_pon_grupo(uint16_t grupo, uint16_t numGrupos);
BOOL cvis_pon_3d(uint16_t grupo, uint16_t numGrupos);
// The setters, zooming the main view to the drawing's extents when the view changed.
void cvis_muestra_general(void);
void cvis_muestra_grupo(uint16_t grupo, uint16_t numGrupos, BOOL zoom);
void cvis_muestra_3d(uint16_t grupo, uint16_t numGrupos);
// Whether dimension lines are shown; flipping answers the new value.
BOOL cvis_visibles(void);
BOOL cvis_alterna_visibles(void);
// The menu row: flips the flag, redraws and ends at once (-1).
int cvis_alterna_cotas(void);
// Whether the editing option changed the geometry.
BOOL cvis_cambiado(void);
void cvis_pon_cambiado(BOOL cambiado);

/* ---------------------------------------------------------------- points in the view */

// Drawing coordinates: an 'H' line has x COTA_COORD_NULA, a 'V' line y.
void egeo_xy_dibujo(uint16_t punto, const cota_puntos_t *puntos, double *x, double *y);
void egeo_xy_dibujo_ref(cota_ref_t punto, const cota_puntos_t *puntos, double *x, double *y);
// Whether the point is shown in the current view.
BOOL egeo_existe_punto_en_vista_actual(cota_ref_t punto, const cota_puntos_t *puntos);

/* ---------------------------------------------------------------- extents */

void egeo_inicia_limites(double *xmin, double *ymin, double *xmax, double *ymax, double *x0, double *y0, double *x1,
                         double *y1);
void egeo_amplia_limites(double x, double y, double *xmin, double *ymin, double *xmax, double *ymax);
// A point as the current view shows it (asoc: its membership flags or NULL).
void egeo_limites_punto(double x, double y, BOOL de_base, uint16_t asoc, const BOOL *asocArray, const geo_t *geo,
                        double *xmin, double *ymin, double *xmax, double *ymax);
// 1 and the window (with a margin of a tenth, at least 1, when margen is
// set; an empty axis -1..1), or 0 when the extents are empty.
int16_t egeo_ventana_limites(double xmin, double ymin, double xmax, double ymax, double *x0, double *y0, double *x1,
                             double *y1, BOOL margen);
// The window of a point set in the current view, its points turned by
// (coseno, seno) and moved by (dx, dy) when all four are given; with
// origen the origin takes part in the general and group views.  0 for an
// empty set (the default window).
int16_t egeo_limites(BOOL de_base, uint16_t asoc, const geo_t *geo, const double *coseno, const double *seno,
                     const double *dx, const double *dy, double *x0, double *y0, double *x1, double *y1, BOOL margen,
                     BOOL origen);
