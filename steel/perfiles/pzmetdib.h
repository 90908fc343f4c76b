// pzmetdib.h - the outline of the cross-section of a steel member at a
// position along it: the profile, or the two profiles of a double member in
// their arrangement, with the flange plates, haunches or slab it carries.
//
// The outline is a Cnt2D the caller frees (Cnt2D_Libera): one polygon each
// profile, plate, haunch or slab (welded parts touch or overlap), x across
// the width (the y axis of pzmetcal), y along the depth, in metres,
// centred on its bounding box.  num_puntos_arco: the points a whole circle
// of the rounded parts (callers pass 28); orientacion_directa FALSO gives
// the mirror image across the vertical axis.  A member without a given
// length is taken 10 m long and drawn at its start (pzmetcal_longitud).
// Placing (the _situado forms): scaled by factor_escala, moved by
// (factor_escala x, factor_escala y) and, when |angulo| > 0.0001, turned by
// angulo about (factor_escala cx, factor_escala cy).  The
// _en_centro_de_gravedad forms put the section's centroid at (x, y).
#pragma once

#include <cstdint>
#include "array.h"
#include "cont2d.h"
#include "plat_base.h"
#include "polig2d.h"
#include "pzmetstr.h"

#define PZMETDIB_PUNTOS_ARCO 28

/* ---------------------------------------------------------------- outlines */

Cnt2D *pzmetdib_contorno(const miembro_metalico_t *pieza, const array_t *series_perfiles, BOOL traspuesta,
                         const double *longitud_pieza, double posicion, int num_puntos_arco,
                         BOOL orientacion_directa);
Cnt2D *pzmetdib_contorno_situado(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                 const double *longitud_pieza, double posicion, double factor_escala, double angulo,
                                 BOOL traspuesta, double x, double y, double cx, double cy, int num_puntos_arco,
                                 BOOL orientacion_directa);
Cnt2D *pzmetdib_contorno_en_centro_de_gravedad(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                               const double *longitud_pieza, double posicion, double factor_escala,
                                               double angulo, BOOL traspuesta, double x, double y,
                                               int num_puntos_arco);

/* ---------------------------------------------------------------- extents */

// Of the placed outline turned about (x, y), 28 points an arc.
void pzmetdib_extension(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                        const double *longitud_pieza, double posicion, double factor_escala, double angulo,
                        BOOL traspuesta, double x, double y, double *xmin, double *xmax, double *ymin, double *ymax);
void pzmetdib_extension_en_centro_de_gravedad(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                              const double *longitud_pieza, double posicion, double factor_escala,
                                              double angulo, BOOL traspuesta, double x, double y, double *xmin,
                                              double *xmax, double *ymin, double *ymax);

/* ---------------------------------------------------------------- drawing */

// Through fdiblin (salida, x1, y1, x2, y2).  unir: the polygons as one
// figure, the segments two of them share (within 0.00001) left out.
void pzmetdib_dibuja(void *salida, const miembro_metalico_t *pieza, const array_t *series_perfiles,
                     const double *longitud_pieza, double posicion, double factor_escala, double angulo,
                     BOOL traspuesta, double x, double y, Plg2D_dibuja_linea_t fdiblin, BOOL unir);
void pzmetdib_dibuja_en_centro_de_gravedad(void *salida, const miembro_metalico_t *pieza,
                                           const array_t *series_perfiles, const double *longitud_pieza,
                                           double posicion, double factor_escala, double angulo, BOOL traspuesta,
                                           double x, double y, Plg2D_dibuja_linea_t fdiblin, BOOL unir);
