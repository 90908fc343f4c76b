// dibcond.h - the sketches of the elbow and branch dialogs: their
// geometry, bounds and drawing into a dialog's user item, and the small
// world window the duct dialogs' sketches share.
//
// Elbow (w the duct's width, r the radius, L = 1.5 w, c = |cos|, s = |sin|
// of the turn): the bend starts at x0 = 1.5 w (cos >= 0) or -1.5 w on the
// axis y0 = w/2; centre C = (x0, y0 + w/2 + r), inner radius r, outer
// r + w; incoming edges of length L before x0, the bend ends at
// (x0 + r s, C.y - r c) and (x0 + (r + w) s, C.y - (r + w) c), outgoing
// edges of length L along (c, s); a negative sine mirrors every y.
//
// Branch (the parent along the x axis; halves hw, hh of the parent, se, sf
// of the secondary, pw, ph of the principal; r the radius, L = 1.5 r): the
// secondary bends about C = (0, hh + r), inner radius r, outer
// R = r + se + sf; the parent's lower edge -hw runs to the branch point xm
// and narrows to -ph over |(hw - ph) / valor2|; the principal's upper edge
// pw ends where the secondary's outer edge meets it; stubs of length L.
//
// Faults mended here:
// - An elbow whose turn has a zero sine stopped the sketch on an
//   assertion: the straight duct is drawn (the bend has no length, its
//   arcs are left out), since a straight run is what such a fitting is.
// - A branch with valor2 0 has no finite narrowing: the narrowing is drawn
//   as a step (length 0).  A branch whose secondary turns with a zero sine
//   (its axis never meets the principal's) also stopped on an assertion:
//   the parent and the principal are drawn, straight, without it.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

typedef struct {
    double x, y;
} dibcond_punto_t;

typedef struct {
    dibcond_punto_t a, b;
} dibcond_recta_t;

#define DIBCOND_MAX_RECTAS 12

// An arc about centro from ini to fin (radio > 0), turning counter-
// clockwise when antihorario.
typedef struct {
    dibcond_punto_t centro, ini, fin;
    double radio;
    BOOL antihorario;
} dibcond_arco_t;

typedef struct {
    dibcond_punto_t centro;                // the bend's centre
    dibcond_punto_t fin_interior, fin_exterior;   // the bend ends
    int16_t numRectas;
    dibcond_recta_t recta[DIBCOND_MAX_RECTAS];
    int16_t numArcos;
    dibcond_arco_t arco[2];
} dibcond_dibujo_t;

void dibcond_geometria_codo(double ancho, double coseno, double seno, double radio, dibcond_dibujo_t *g);
void dibcond_geometria_derivacion(double hw, double hh, double se, double sf, double pw, double ph, double coseno,
                                  double seno, double radio, double valor2, dibcond_dibujo_t *g);
// The smallest and largest x and y of the sketch's edge points.
void dibcond_limites_codo(const dibcond_dibujo_t *g, double *xmin, double *ymin, double *xmax, double *ymax);
void dibcond_limites_derivacion(const dibcond_dibujo_t *g, double *xmin, double *ymin, double *xmax, double *ymax);

/* ---------------------------------------------------------------- the world window of a sketch */

// World (metres) to window pixels of a user item: the item less 2 pixels
// a side, the world box fitted with a 10 % margin and centred.
typedef struct {
    double ox, oy;       // world point of the pixel (bx, by)
    double bx, by;       // by: window row of y = oy
    double escala;       // pixels a metre
    rect16_t pixeles;    // the item less 2 pixels a side
} dibcond_ventana_t;

void dibcond_pon_ventana(const rect16_t *item, double xmin, double ymin, double xmax, double ymax,
                         dibcond_ventana_t *v);
void dibcond_a_pixel(const dibcond_ventana_t *v, double x, double y, int16_t *px, int16_t *py);
// Metres that n pixels span at the window's scale.
double dibcond_metros(const dibcond_ventana_t *v, double n);
void dibcond_linea(const dibcond_ventana_t *v, double x1, double y1, double x2, double y2);
void dibcond_arco(const dibcond_ventana_t *v, const dibcond_arco_t *a);
void dibcond_circulo(const dibcond_ventana_t *v, double cx, double cy, double radio, double mas_pixeles);
// Frames the item (3D style tipo, width 2), clears the pixel window to
// colour 0 and leaves the pen in colour 7.
void dibcond_prepara_item(qdlog d, qitem it, int16_t tipo, const dibcond_ventana_t *v);

// The sketches into their user items; the last window used (tests).
void dibcond_dibuja_codo(qdlog d, qitem it, double ancho, double coseno, double seno, double radio);
void dibcond_dibuja_derivacion(qdlog d, qitem it, double hw, double hh, double se, double sf, double pw, double ph,
                               double coseno, double seno, double radio, double valor2);
const dibcond_ventana_t *dibcond_ultima_ventana(void);

// A value typed into an edit item of a sketch dialog: within [min, max] it
// is stored and the sketch item drawn again; the item always shows the
// stored value with 2 decimals.
void dibcond_lee_valor(qdlog d, qitem it, double min, double max, double *valor, int16_t croquis);
