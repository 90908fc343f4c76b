// grafunc.h - the function-graph dialog, the graph item and point entry.
//
// Some data are named piecewise-linear functions y = f(x) given by points
// sorted by x.  The caller hands them in as two typed arrays of equal
// length: the names (elem_CADENA) and the values (elem_PUNTERO, each an
// elem_PUNTO2D array the caller owns through the values array).  The dialog
// (ENTORNO DIALOGO 700) edits copies; on acceptance the caller's arrays are
// freed and replaced by the copies, on cancel the copies go.
//
//     2, 3, 4  add, remove and copy a function    5  the names
//     6, 7, 8  add, remove and copy a point       9  the points (x, y)
//     10       the graph of the selected function (items 6..10 only while
//              there is a function)
//
// The graph item keeps its record (titles and the data callback) in the
// item's text field, freed with the item.  The function past its last
// point keeps the last value.  Graph limits for points p0..pn:
//
//     xfin = 2 * x(pn) (the item's width in pixels when 0), margen = xfin / 4,
//     yfin = max(ymax, f(xfin)) (margen when 0); world window
//     (0, 0)-(xfin + margen, yfin) on the item less 25 pixels at the top and
//     15 at the bottom.
//
// The point dialog (ENTORNO DIALOGO 10201) asks two real coordinates.
//
// Preconditions are assertions with source "grafunc (DIALOGOS)".
#pragma once

#include "array.h"
#include "dialogos.h"

#define GR_DIALOGO 700
#define GR_DIALOGO_PUNTO 10201

typedef int16_t (*gr_func_chequeo_t)(array_t *nombres, array_t *valores);   // 0 keeps the dialog open
// The points to draw, the point to mark (-1 none); non-zero: free the points after.
typedef int16_t (*gr_func_datos_t)(qdlog qdlog, qitem qitem, array_t **puntos, int16_t *selec);

int16_t dlg_GraficoFunciones(array_t **arrNombresDeFunciones, array_t **arrValoresDeLaFuncion,
                             gr_func_chequeo_t funcion_chequeo, uint16_t *actual, const char *tit_dlg,
                             const char *nombre_listado_nombs_funcs, const char *tit_coordenada_x,
                             const char *tit_coordenada_y);
void gr_DefineGrafico(qdlog qdlog, qitem qitem, const char *tit_x, const char *tit_y, gr_func_datos_t funcDatos);
int16_t dlg_IntroducePunto(double *x, double *y);

/* ---------------------------------------------------------------- the graph's numbers */

// f(x) by linear interpolation, the last value held past the last point.
double gr_ValorEn(const array_t *puntos, double x);
void gr_Limites(const array_t *puntos, int16_t anchoItem, double *xfin, double *yfin, double *margen);
void gr_DibujaGrafico(qdlog qdlog, qitem qitem);   // the graph item's draw function
// Every point array of a values array freed, then the array.
void gr_LiberaValores(array_t *valores);
