// rectng.h - the axis-parallel rectangle of the suite (rec_).
//
// The limits of polygons, zones and contours, the extents gathered while
// drawing, and arrays of rectangles that a caller lengthens and merges.  A
// rectangle may be empty (no limits yet) and grows point by point or
// rectangle by rectangle.  Besides construction, access and growth the
// module tests points and segments against a rectangle, tests two
// rectangles for overlap, containment and equality, intersects them, and
// works on arrays of rectangles: lengthening each one towards its
// neighbours, merging those that continue each other, their envelope, and
// moving them all.
//
// Records: the rectangle is struct limites_t of velklim.h, on the heap
// (checked memory) and owned by whoever created or copied it.  Arrays of
// rectangles are elem_PUNTERO arrays that do not own their records
// (rec_Condensa's new array and rectangles belong to its caller).
//
// Rules:
//   - an empty rectangle has xmin = ymin = DBL_MAX, xmax = ymax = -DBL_MAX
//     and calculados 0; the tests answer 0 for it, the growth operations
//     make it grow, the accessors and measures report it;
//   - a set rectangle keeps xmin <= xmax and ymin <= ymax;
//   - the tolerant tests use the fixed tolerance of defmath.h (0.00005);
//     growth, containment and the intersection's limits are exact;
//   - a rectangle is vertical when it is taller than wide; its long
//     direction is then y, otherwise x, and the lengthening and merging work
//     along it.
// The module has no state.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"
#include "velklim.h"

// --- construction, access and release ---
// New set rectangle from the lower-left (ox, oy) to the upper-right (ex, ey);
// width and height above 1e-9.
struct limites_t *rec_Crea(double ox, double oy, double ex, double ey);
struct limites_t *rec_CreaVertical(double ox, double oy, double ex, double ey);    // taller than wide
struct limites_t *rec_CreaHorizontal(double ox, double oy, double ex, double ey);  // wider than tall
struct limites_t *rec_Copia(const struct limites_t *rec);
void rec_Libera(struct limites_t *rec);
void rec_LiberaDato(void *rec);       // rec_Libera as a container callback
void *rec_CopiaDato(void *rec);       // rec_Copia as a container callback
void rec_Asigna(struct limites_t *rec, double ox, double oy, double ex, double ey);
void rec_Vacia(struct limites_t *rec);
int16_t rec_Inicializado(const struct limites_t *rec);   // calculados
// Each output may be NULL.
void rec_GetLimites(const struct limites_t *rec, double *ox, double *oy, double *ex, double *ey);
void rec_GetCentro(const struct limites_t *rec, double *cx, double *cy);
double rec_Ancho(const struct limites_t *rec);
double rec_Alto(const struct limites_t *rec);
double rec_Area(const struct limites_t *rec);
// Walk callback (arr_RecorrerPuntero): adds the area of the element's
// rectangle to the double at area.
void rec_SumaArea(void **elemento, void *area);

// --- growth and movement ---
void rec_AmpliaConPunto(struct limites_t *rec, double x, double y);   // an empty one becomes the point
void rec_AmpliaConY(struct limites_t *rec, double y);
void rec_AmpliaConRectangulo(struct limites_t *rec1, const struct limites_t *rec2);
// Walk callback: the element's rectangle joins the rectangle at acumulado.
void rec_UneDato(void **elemento, void *acumulado);
void rec_Amplia(struct limites_t *rec, double incremento_a_cada_lado);   // all four sides
// Walk callback: rec_Amplia by the double at ptr_incremento.
void rec_AmpliaDato(void **ptrRect, void *ptr_incremento);
// Longer along the long direction, at the lower or left end / the upper or
// right end.
void rec_AlargaOrigen(struct limites_t *rec, double incremento_longitud);
void rec_AlargaExtremo(struct limites_t *rec, double incremento_longitud);
void rec_Desplaza(struct limites_t *rec, double dx, double dy);
void rec_DesplazaArray(array_t *rectangulos, double dx, double dy);

// --- tests ---
int16_t rec_ClipX(const struct limites_t *rec, double x);            // xmin <= x <= xmax, tolerant
int16_t rec_ClipPunto(const struct limites_t *rec, double x, double y);
// Position code: 1 right of it, 2 left, 4 above, 8 below (tolerant); 15 for
// an empty rectangle.
int16_t rec_CodigoPunto(const struct limites_t *rec, double x, double y);
// The segment lies in or crosses the rectangle (its border included).
int16_t rec_ClipSegmento(const struct limites_t *rec, double x1, double y1, double x2, double y2);
int16_t rec_SeSolapan(const struct limites_t *rec1, const struct limites_t *rec2);
// 0 apart, 2 rec1 contains rec2 (tolerant), 1 they only overlap.
int rec_SeSolapanContiene(const struct limites_t *rec1, const struct limites_t *rec2);
int16_t rec_ContieneExacto(const struct limites_t *rec1, const struct limites_t *rec2);
int16_t rec_Iguales(const struct limites_t *rec1, const struct limites_t *rec2);
int16_t rec_RectanguloVertical(const struct limites_t *rec);   // taller than wide
int16_t rec_RectanguloCentradoOrigen(const struct limites_t *rec, double tolerancia);
// Same orientation, one lane across the long direction, and touching end to
// end within the tolerance.
int16_t rec_SonContiguos(const struct limites_t *principal, const struct limites_t *otro,
                         double tolerancia);

// --- two rectangles and arrays of rectangles ---
// rec1 becomes the intersection (empty when they do not overlap).
void rec_Interseccion(struct limites_t *rec1, const struct limites_t *rec2);
struct limites_t *rec_Envolvente(array_t *rectangulos);   // new, enclosing all
// Each rectangle in array order, in place, lengthened along its long
// direction by up to distancia at each end without passing its neighbours.
void rec_AlargaHastaVecinos(array_t *rectangulos, double distancia);
// New array of new rectangles in which those that continue each other are
// merged; a rectangle may stay beside a larger one that contains it.
array_t *rec_Condensa(array_t *rectangulos, double tolerancia);

// --- limits of a point array ---
// The extent of a non-empty array of elem_PUNTO2D or elem_PUNTO2DX points
// (their data ignored).
void arr_LimitesPuntos(const array_t *array, double *xmin, double *ymin, double *xmax,
                       double *ymax);
