// punto.h - the plane point of the suite and the operations on points,
// segments and lines.
//
// A punto_t is two doubles, always made on the heap by p_crea (or by an
// operation that returns a point) and freed by p_libera; every operation that
// returns a point returns a new one that the caller owns, NULL meaning that
// there is no such point.  Coordinates are finite: the setters check that
// each lies within MINDOUB..MAXDOUB (the markers +-DBL_MAX pass).
//
// Tolerance: every tolerant test uses p_EPS, 0.00005 at start.  A caller
// that needs another one for a computation sets it with p_cambia_EPS and puts
// back the value returned before giving control back.  p_lado_direccion and
// a few fixed thresholds do not follow p_EPS.
//
// The point-on-segment and point-on-line tests have two methods: the
// distance method by default, the scaled cross-product method when
// PCONTENIDO is set; with COMP_PCONTENIDO set both run and a disagreement is
// warned about.  The switches are looked up at every call.
//
// Binary form: 16 bytes, the double x then the double y, little-endian; the
// older form read by p_lee_float is two 4-byte floats.
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"

typedef struct punto_t {
    double x;
    double y;
} punto_t;

// The point tolerance; read it freely, change it only with p_cambia_EPS.
extern const double &p_EPS;

// --- creation, access and release ---
punto_t *p_crea(double x, double y);
punto_t *p_copia(const punto_t *p);
punto_t *p_crea_lee(FILE *fichero);   // read with p_lee
void p_libera(punto_t *p);
double p_x(const punto_t *p);
double p_y(const punto_t *p);
void p_asigna_x(double i, punto_t *p);
void p_asigna_y(double i, punto_t *p);
void p_asigna(double i, double j, punto_t *p);
void p_asigna_punto(punto_t *p, const punto_t *q);   // p gets q's coordinates
double p_cambia_EPS(double nuevo);                    // returns the previous p_EPS
void p_redondea(punto_t *p, uint8_t decimales);       // in place

// --- arithmetic and distances ---
punto_t *p_suma(const punto_t *p, const punto_t *q);
punto_t *p_resta(const punto_t *p, const punto_t *q);
punto_t *p_divide(double d, const punto_t *p);        // p / d
double p_producto_escalar(const punto_t *p, const punto_t *q);
double p_modulo2(const punto_t *p, const punto_t *q); // distance p-q
double p_dist2(const punto_t *p, const punto_t *q);   // squared distance
punto_t *p_interpola(const punto_t *p, const punto_t *q, double t);     // p + t (q - p)
punto_t *p_punto_fraccion(const punto_t *p, const punto_t *q, double t); // p + t (q - p), new
punto_t *p_intermedio(const punto_t *p, const punto_t *q, double por);  // 0 <= por <= 1
punto_t *p_medio(const punto_t *p, const punto_t *q);

// --- angles ---
double p_angulo(const punto_t *p, const punto_t *q);         // direction p->q in [0, 2pi)
double p_angulo_recta(const punto_t *p, const punto_t *q);   // line p-q in [0, pi)
double p_normaliza_angulo(double a);                         // into [0, 2pi)
// b after a and not after c in the counter-clockwise sweep from a.
BOOL p_angulo_en_sector(double a, double b, double c);

// --- points, segments and lines ---
BOOL p_igual(const punto_t *p, const punto_t *q);
BOOL p_contenido(const punto_t *p, const punto_t *s1, const punto_t *s2);        // on the segment
BOOL p_contenido_recta(const punto_t *p, const punto_t *s1, const punto_t *s2);  // on the line
// On the line and beyond s1 towards s2.
BOOL p_contenido_semirrecta(const punto_t *p, const punto_t *s1, const punto_t *s2);
// On the line through o and e, at a position from o (0) towards e (1) of at
// least 1e-8: ahead of o towards e.
BOOL p_en_semirrecta(const punto_t *p, const punto_t *o, const punto_t *e);
// Parameter of the projection of p: 0 at s1, 1 at s2.
double p_posicion_relativa_al_segmento(const punto_t *p, const punto_t *s1, const punto_t *s2);
// t(p) <= t(q) along s1-s2 (exact comparison).
BOOL p_anterior_en_segmento(const punto_t *p, const punto_t *q, const punto_t *s1,
                            const punto_t *s2);
// The perpendicular from p falls on the segment q-r.
BOOL p_normal_corta(const punto_t *p, const punto_t *q, const punto_t *r);
// Foot of the perpendicular from p on the line q-r; NULL when q and r coincide.
punto_t *p_pie_normal(const punto_t *p, const punto_t *q, const punto_t *r);
// The same foot, NULL also when it falls outside the segment.
punto_t *p_pie_normal_segmento(const punto_t *p, const punto_t *q, const punto_t *r);
// Foot on the line through (x0, y0) with unit direction (c, s); sine first.
punto_t *p_pie_normal_direccion(const punto_t *p, double x0, double y0, double s, double c);
// CIERTO when p lies on the right of o->e or on it, FALSO on its left.
BOOL p_lado_recta(const punto_t *p, const punto_t *o, const punto_t *e);
// 1 left, 2 right, 0 on the line through q with direction (c, s) (fixed 0.00005).
int16_t p_lado_direccion(const punto_t *p, const punto_t *q, double c, double s);
// Intersection of two elements, each a line when its flag is 1, a segment
// when it is 0; NULL when they do not meet.
punto_t *p_corte(const punto_t *p1, const punto_t *q1, int16_t recta1, const punto_t *p2,
                 const punto_t *q2, int16_t recta2);
punto_t *p_corte_segmentos(const punto_t *p1, const punto_t *q1, const punto_t *p2,
                           const punto_t *q2);
// The segments p1-p2 and q1-q2 lie on one line and overlap.
BOOL p_segmentos_solapados(const punto_t *p1, const punto_t *p2, const punto_t *q1,
                           const punto_t *q2);
// Length, cosine and sine of p1->p2; each output may be NULL.
void p_parametros_segmento(const punto_t *p1, const punto_t *p2, double *longitud,
                           double *coseno, double *seno);

// --- changes of axes, turns and justification ---
// Coordinates of the vector (x, y) in axes turned by the unit direction (c, s).
void p_cambio_ejes(double x, double y, double c, double s, double *xg, double *yg);
// Turns (x, y) about (cx, cy) by -a (clockwise), in place.
void p_gira_xy(double cx, double cy, double a, double *x, double *y);
// Turns q about p counter-clockwise by the angle of sine s and cosine c.
void p_gira(const punto_t *p, punto_t *q, double s, double c);
// Mirror image of (x, y) in the line through (x0, y0) with direction (c, s).
void p_simetrico(double x, double y, double x0, double y0, double c, double s, double *xs,
                 double *ys);
// Moves the reference point of a turned rectangle from one keypad position
// (1 to 9, 0 meaning 5) to another; resultado may be p itself.
void p_cambia_posicion(const punto_t *p, int16_t posicion, double ancho, double alto, double c,
                       double s, int16_t otra_posicion, punto_t *resultado);
void p_cambia_posicion_xy(double x, double y, int16_t posicion, double ancho, double alto,
                          double c, double s, int16_t otra_posicion, double *otra_pos_x,
                          double *otra_pos_y);

// --- boxes and rectangles ---
// Boxes given by lower-left o and upper-right e overlap (touching within p_EPS).
BOOL p_cajas_se_solapan(const punto_t *o1, const punto_t *e1, const punto_t *o2,
                        const punto_t *e2);
// The same for boxes given by two opposite corners each, in any order.
BOOL p_cajas_se_solapan_xy(double ax1, double ay1, double ax2, double ay2, double bx1,
                           double by1, double bx2, double by2);
// The segment p-q lies in the axis-parallel rectangle r1-r2 or, unless
// solo_dentro, crosses it; boundaries count as inside.
BOOL p_segmento_en_rectangulo(const punto_t *p, const punto_t *q, const punto_t *r1,
                              const punto_t *r2, BOOL solo_dentro);

// --- binary form ---
void p_graba(const punto_t *p, FILE *fichero);
void p_lee(punto_t *p, FILE *fichero);   // infinities become +-DBL_MAX
void p_lee_graba(punto_t *p, FILE *fichero, BOOL grabar);
void p_lee_float(punto_t *p, FILE *fichero);   // older 8-byte form
