// velkmath.h - the plane and space geometry toolkit.
//
// Plain functions over doubles on which the rest of the geometry stands:
// segment parameters, distances and positions of points against segments
// and lines, line and segment intersections, the segment record with its
// cut points, projections between space and a plane view, angles and the
// octant pseudo-angle, arcs, circles and ellipses, offset corners, plane
// transformations, 3D vectors and local axes, and the roundings of values
// that go into listings or solver files.
//
// Rules that hold throughout:
//   - lengths are in the caller's unit, angles in radians counter-clockwise
//     from +x; a direction is a unit pair (cosine, sine), its left normal
//     (-sine, cosine) and its right normal (sine, -cosine);
//   - axis-parallel segments get exact lengths and exactly 0 and +-1 as
//     direction components: the exact comparisons elsewhere rely on it;
//   - a cut recorded on a segmento_t lies strictly inside it, two cuts are
//     ordered from (x1, y1) towards (x2, y2);
//   - nothing here allocates memory or owns records; output pointers are
//     written only when given (where a NULL is allowed);
//   - failed checks report and let the call go on with the values it has;
//     no result is then read outside a table.
// The only state is the REDONDEAR switch, read once on the first rounding.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define PARALELOS 0   // mt_centro_arco_3ptos: the three points are aligned

// The segment record of the intersections: the caller fills the ends, the
// intersection fills the cuts.  etiqueta belongs to the caller.
typedef struct segmento_t {
    double x1, y1;       // start point
    double x2, y2;       // end point
    int16_t etiqueta;    // never read or changed here
    int32_t numcortes;   // 0, 1 or 2
    double x3, y3;       // first cut (numcortes >= 1)
    double x4, y4;       // second cut (numcortes == 2)
} segmento_t;

// --- segment parameters and distances ---
// Length and unit direction of (x1, y1)->(x2, y2); each output may be NULL.
// A zero-length segment is an internal error reported under the caller's
// module text and line (pass MODULO_FUENTE, __LINE__).
void mt_parametros_segmento(double x1, double y1, double x2, double y2, double *dbl_long,
                            double *coseno, double *seno, const char *modulo, int linea);
void mt_longitud_segmento(double x1, double y1, double x2, double y2, double *l);
double mt_distancia(double x1, double y1, double x2, double y2);
double mt_distancia_cuadrado(double x1, double y1, double x2, double y2);
// Distance to the segment; (x3, y3) the nearest point (both required).
double mt_distancia_punto_segmento(double x, double y, double x1, double y1, double x2, double y2,
                                   double *x3, double *y3);
// Distance to the infinite line; (x3, y3) the foot of the perpendicular.
double mt_distancia_punto_recta(double x, double y, double x1, double y1, double x2, double y2,
                                double *x3, double *y3);
// t: 0 at the start, 1 at the end; n: signed normal distance, positive on the
// left; (x3, y3): the foot.  Any of them may be NULL (x3 and y3 together).
void mt_posicion_punto_recta(double x, double y, double x1, double y1, double x2, double y2,
                             double *t, double *n, double *x3, double *y3);
// Meeting point of the lines (x1,y1)-(x2,y2) and (x3,y3)-(x4,y4).
void mt_corte_rectas(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4, double *x, double *y);

// Where (x, y) lies against the triangle 1-2-3: 0 inside, 1 outside, 2 on
// its outline.  Inside is the left of every side taken 1->2, 2->3, 3->1 (a
// counter-clockwise triangle); a point within 1e-6 of a side's line counts
// as on it when its foot falls on the side, or beyond an end but within
// 1.4142e-6 of that end.
int lc_punto_en_triangulo(double x, double y, double x1, double y1, double x2, double y2, double x3,
                          double y3);

// --- 3D points and segments ---
// Foot of the perpendicular from (x, y, z) on the line through P1 and P2.
void mt_proyeccion_punto_recta_3D(double x, double y, double z, double x1, double y1, double z1,
                                  double x2, double y2, double z2, double *xp, double *yp,
                                  double *zp);
// CIERTO and the point of the segment whose coordinate eje (0 x, 1 y, 2 z)
// is valor; FALSO (outputs untouched) when there is none.  The segment is
// given in increasing order of that coordinate.
BOOL mt_punto_segmento_coordenada_3D(double x1, double y1, double z1, double x2, double y2,
                                     double z2, int16_t eje, double valor, double *xc, double *yc,
                                     double *zc);

// --- segment records ---
// Records on each segment the points where the other one cuts it.
void mt_corta_segmentos(segmento_t *seg1, segmento_t *seg2);
// mt_corta_segmentos, then the cuts equal to a segment's own ends are dropped.
void mt_corta_segmentos_sin_extremos(segmento_t *seg1, segmento_t *seg2);
void mt_quita_cortes_extremos(segmento_t *seg);
void mt_quita_primer_corte(segmento_t *seg);
void mt_quita_segundo_corte(segmento_t *seg);
// Pieces (0, 1 or 2) of segment a left outside the collinear segment b, each
// running in a's direction: the piece at b's start first, at b's end second.
int mt_resta_segmentos_colineales(double tolerancia, double ax1, double ay1, double ax2,
                                  double ay2, double bx1, double by1, double bx2, double by2,
                                  double *a1x, double *a1y, double *a2x, double *a2y,
                                  double *b1x, double *b1y, double *b2x, double *b2y);

// --- projections between space and a plane view (kinds 0 to 5) ---
// 0 oblique, 1 plan, 2 elevation (x, z), 3 elevation (y, z), 4 elevation
// (-y, z), 5 isometric.
void mt_proyeccion_3D_a_2D(int16_t tipo, double x, double y, double z, double *u, double *v);
// Plan position from a view position and the coordinate w the view hides.
void mt_proyeccion_2D_a_3D(int16_t tipo, double u, double v, double w, double *p, double *q);

// --- angles and the octant pseudo-angle ---
// Pseudo-angle in [0, 8) of the direction (x1, y1)->(x2, y2): 0 south-west,
// 1 south, 3 east, 5 north, 7 west; grows with the true angle.
double mt_lpdist(double x1, double y1, double x2, double y2);
void mt_normaliza_lpdist(double *d);          // one turn of 8 added when negative
double mt_lpdist_a_angulo(double lpdist);     // radians in [0, 2pi)
double mt_angulo(double x1, double y1, double x2, double y2);   // [0, 2pi)
void mt_normaliza_angulo(double *d);          // 2pi added once when negative; 2pi gives 0
void mt_normaliza_angulo_positivo(double *d); // 2pi added once when <= 0; 0 gives 2pi
// -1, 0 or 1: order of p0->p2 and p0->p3 counted counter-clockwise from p0->p1.
int mt_compara_angulos(double x0, double y0, double x1, double y1, double x2, double y2,
                       double x3, double y3);
// Cosine and sine of the sum of two angles given by theirs.
void mt_suma_angulos(double c1, double s1, double c2, double s2, double *c_suma, double *s_suma);
// Unit direction of the bisector of two unit directions.
void mt_bisectriz(double c1, double s1, double c2, double s2, double *coseno, double *seno);
// CIERTO when ang lies in the counter-clockwise range ang_ini..ang_fin (ends
// included).
BOOL mt_angulo_en_arco(double ang_ini, double ang_fin, double ang);

// --- arcs, circles, ellipses ---
// Centre and sense of the arc p1 (start), p3 (intermediate), p2 (end).
// PARALELOS for aligned points (centre at the largest double), 1, or 2 for a
// nearly straight arc.
int mt_centro_arco_3ptos(double x1, double y1, double x2, double y2, double x3, double y3,
                         double *xc, double *yc, int16_t *sentido_antihorario);
// Position t in [0, 1] along the arc of its point nearest to (x, y); the
// distance (may be NULL) and that point (may be NULL as a pair; the largest
// double when the nearest point is an end outside the arc's range).
double mt_distancia_punto_arco(double x, double y, double xo, double yo, double xf, double yf,
                               double xc, double yc, int16_t sentido_antihorario,
                               double *distancia, double *x3, double *y3);
// Real roots of a*t^2 + b*t + c = 0; returns how many were found: 2 (r1 the
// root with +sqrt, r2 with -sqrt, equal for a double root), 1 for a linear
// equation (a = 0; both outputs get the root), 0 when there is none (a = b =
// 0, or a negative discriminant after its report; outputs then get -b/2a or 0).
int mt_raices_ecuacion_2grado(double a, double b, double c, double *r1, double *r2);
// Arc of radius radio_izq (left turn) or radio_der (right turn) tangent to
// the lines (x1, y1, c1, s1) and (x2, y2, c2, s2): centre, tangent points on
// each line and sense (1 counter-clockwise).  Every output pair may be NULL.
void mt_arco_tangente_rectas(double x1, double y1, double c1, double s1, double x2, double y2,
                             double c2, double s2, double radio_izq, double radio_der, double *xc,
                             double *yc, double *xp1, double *yp1, double *xp2, double *yp2,
                             int16_t *sentido);
// Point of the ellipse (semi-axes rx, ry, scale factors kx, ky, turned by
// giro about its centre) in the direction of the polar angle angulo.
void mt_punto_elipse(double angulo, double xc, double yc, double rx, double ry, double kx,
                     double ky, double giro, double *x, double *y);

// --- offsets ---
// Corner where the line sep1 to the left of the first ray from P0 meets the
// line sep2 to the right of the second ray; optional second corner (parallel
// rays) and far ends of the two offset lines.
void mt_esquina_paralelas(double x0, double y0, double l1, double c1, double s1, double sep1,
                          double l2, double c2, double s2, double sep2, double *xce1,
                          double *yce1, double *xce2, double *yce2, double *x1e, double *y1e,
                          double *x2e, double *y2e);
// mt_esquina_paralelas for the segments P0->P1 and P0->P2.
void mt_esquina_segmentos(double x0, double y0, double x1, double y1, double sep1, double x2,
                          double y2, double sep2, double *xce1, double *yce1, double *xce2,
                          double *yce2, double *x1e, double *y1e, double *x2e, double *y2e);
// Corners of the segment widened by sep_der on its right and sep_izq on its
// left: P2 right, P1 right, P1 left, P2 left (clockwise for positive offsets).
void mt_rectangulo_segmento(double x1, double y1, double x2, double y2, double sep_der,
                            double sep_izq, double *x1e, double *y1e, double *x2e, double *y2e,
                            double *x3e, double *y3e, double *x4e, double *y4e);

// --- plane transformations (in place) ---
void mt_gira_traslada(double *x, double *y, double dx, double dy, double c, double s);
// Coordinates in the axes of origin (x0, y0) and first axis (c, s).
void mt_global_a_local(double *x, double *y, double x0, double y0, double c, double s);
void mt_local_a_global(double x0, double y0, double c, double s, double u, double v, double *x,
                       double *y);
// The reflection of (x, y) across the line through (xc, yc) with unit
// direction (ux, uy).
void mt_punto_simetrico(double x, double y, double xc, double yc, double ux, double uy, double *xs,
                        double *ys);
// mt_gira_traslada, then each coordinate scaled by 1/divEscala about (dx, dy).
void mt_gira_traslada_escala(double *x, double *y, double dx, double dy, double c, double s,
                             double divEscala);
// Turns the point about (xc, yc) by the angle of cosine c and sine s.
void mt_gira_punto_centro(double *x, double *y, double xc, double yc, double c, double s);

// --- 3D vectors ---
void mt_producto_vectorial_3D(double a1, double a2, double a3, double b1, double b2, double b3,
                              double *c1, double *c2, double *c3);
// (p2 - p1) x (p3 - p2), not normalised.
void mt_normal_3ptos_3D(double x1, double y1, double z1, double x2, double y2, double z2,
                        double x3, double y3, double z3, double *c1, double *c2, double *c3);
double mt_producto_escalar_3D(double a1, double a2, double a3, double b1, double b2, double b3);
double mt_modulo_vector_3D(double u, double v, double w);
double mt_distancia_3D(double x1, double y1, double z1, double x2, double y2, double z2);
// The projection of p on the line through a and b (3 coordinates each): its
// parameter t (0 at a, 1 at b), the distance d of p from the line and, when
// xr, yr, zr are given, the projected point.  A line of zero length projects
// on a: t 0, d the distance to a.
void mt_proyecta_pto_recta_3D(const double *a, const double *b, const double *p, double *t, double *d, double *xr,
                              double *yr, double *zr);
void mt_normaliza_vector_3D(double *x, double *y, double *z);   // length > 1e-16
void mt_vector_unitario_3D(double *x, double *y, double *z);    // length != 0

// --- local axes (each axis through three required pointers) ---
// Right-handed axes of a bar of unit direction u; flag 0: axis 1 = u, else
// axis 3 = +z and axis 1 the bar's horizontal direction.
void mt_ejes_locales_vector_3D(double ux, double uy, double uz, double *x1, double *y1,
                               double *z1, double *x2, double *y2, double *z2, double *x3,
                               double *y3, double *z3, int16_t flag);
// Axes of the bar P1->P2 turned by angulo about its own axis.
void mt_ejes_locales_barra_3D(double px1, double py1, double pz1, double px2, double py2,
                              double pz2, double angulo, double *x1, double *y1, double *z1,
                              double *x2, double *y2, double *z2, double *x3, double *y3,
                              double *z3);
// Axis 1 along P1->P2, axis 3 normal to the plane of the points, axis 2 = 3 x 1.
void mt_ejes_locales_3ptos_3D(double px1, double py1, double pz1, double px2, double py2,
                              double pz2, double px3, double py3, double pz3, double *x1,
                              double *y1, double *z1, double *x2, double *y2, double *z2,
                              double *x3, double *y3, double *z3);
// Turns the pair of axes A, B by the angle of sine s and cosine c.
void mt_gira_ejes_3D(double s, double c, double *x1, double *y1, double *z1, double *x2,
                     double *y2, double *z2);
// Axis 2 (upward perpendicular of v crossed with v) and axis 3 (that
// perpendicular), both unit.
void mt_ejes_principales_3D(double vx, double vy, double vz, double *x2, double *y2, double *z2,
                            double *x3, double *y3, double *z3);

// --- rounding ---
// With REDONDEAR set (read once), the binary mantissa rounded to 12 decimals.
void mt_redondea_mantisa(double *x);
double mt_centimetros(double dist_en_m);   // whole centimetres, 0 <= d < 200
// Each distance (metres) replaced by whole centimetres without adding up the
// rounding errors; distancias is NULL exactly when n is 0.
void mt_reparte_centimetros(uint16_t n, double *distancias);
