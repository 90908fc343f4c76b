// dalcotas.h - position dimensions of the bar lines of a slab alignment.
//
// With position dimensions on (screen view option acotar_posicion, or the
// EL_COTASLOSAS_HI layers of a sheet) the alignment drawing asks, bar by
// bar, for the dimension lines that fix where a bar starts and ends:
//   - the first bar of a bundle against the reference point of its
//     alignment (ldib_punto_referencia_alineacion, the slab results): a bar
//     over the point from the point to its nearer end; a bar after it from
//     the point to its start, a bar before it from its end to the point;
//     a neighbouring bundle on the same side of the point is measured
//     against instead (the overlap, or the gap, between the two bars);
//   - a further bar of a bundle against the bar before it: between the two
//     farther ends.
// Lengths include the rounding increments of the bars' ends
// (dal_longitud_barra), so a dimension measures the bar as it is cut.
// Bars with an ordinary hook, or a further bar that shares an end with the
// one before, are not dimensioned.  A bar whose alignment has no reference
// point gets none against it.
//
// The dimensions lie on the bar's lane (the lane offset handed in), a bar
// over the point half a letter height aside; each one reports the lanes it
// took (2 when its value had to be set off the line) so that the following
// bars of the bundle are pushed out.  A dimension below 0.005 m is left
// out; one below 0.05 m is drawn to its ends, others 0.02 m short of them.
//
// The pending second dimension of a staggered run over the reference point
// is not used: each bundle's first bar gets its own dimension by the rules
// above, so no bar is left without one.
#pragma once

#include <cstdint>

#include "fal.h"
#include "plat_base.h"
#include "punto.h"

struct vplan_salida_t;

#define DAL_ALTURA_COTA 0.1      // letter height of text size 1 of the floor drawing (m)
#define DAL_COTA_MINIMA 0.005    // shorter dimensions are not drawn
#define DAL_COTA_SIN_ACORTAR 0.05
#define DAL_ACORTAR_COTA 0.02

enum { DAL_COTA_NINGUNA = 0, DAL_COTA_UN_LADO = 1, DAL_COTA_A_TRAVES = 2 };

// One request of the alignment drawing.
typedef struct dal_cota_peticion_t {
    struct vplan_salida_t *salida;
    const fal_t *barra;          // the bar
    const fal_t *primera;        // the first record of the alignment's chain
    char HoV, IoS;
    int nMalla, nAlin;           // mesh from 1
    int direccion;               // axis of the alignment: +-1 x, +-2 y
    punto_t origen;              // the bar's lane offset
    double seno, coseno;         // reading direction (the bars' lengths along it)
    punto_t eje;                 // the alignment's direction in the slab results (its
                                 // laws run along it); (0, 0): the bars run along it
    const BYTE *capas;           // a sheet's pens by layer; NULL on screen
    BOOL dibujar;                // FALSO: laid out only
    int carril;
    BOOL predeterminada;
    int divEscala;
} dal_cota_peticion_t;

typedef struct dal_cota_resultado_t {
    int16_t pendiente;           // a second dimension left pending (never set here)
    int tipo;                    // DAL_COTA_*
    punto_t a, b;                // the dimensioned points (on the bars' axis)
    double valor;                // its value (m)
    punto_t linea[2];            // the dimension line as drawn (lane, shortening)
    int carriles;                // lanes it used: 1, or 2 when its value was set aside
    int lado;                    // +1 after the bar's end, -1 before its start
    int dibujadas;               // dimension lines drawn
} dal_cota_resultado_t;

// 1 when the bar's end lies beyond the point along the axis, + 2 when its
// start lies before it: 3 spans, 1 after, 2 before, 0 neither.
int dal_situacion_respecto_punto(int direccion, punto_t punto, const fal_t *barra);

// Of the two bars' starts and ends, the pair farther apart: ends (a's end,
// b's end) or starts (b's start, a's start), as x1, y1 - x2, y2; diferencia
// (may be NULL) the difference of the rounding increments there, cm.
// preferencia 0: a side's distance counts 0 when a bar has a hook on the
// other side only; -1 (1) takes the ends (starts) unless they coincide.
// CIERTO when the ends are the pair.
BOOL dal_extremos_mas_alejados(const fal_t *a, const fal_t *b, double *x1, double *y1, double *x2, double *y2,
                               int preferencia, double seno, double coseno, int *diferencia);

// One dimension line from A to B on the lane origen; its value is |AB| +
// extra_cm / 100.  en_hueco sets it half a letter height aside; acortarA,
// acortarB bring its ends in.  estilo 1 or 2 sends a value that does not
// fit past the start or the end, 0 decides from its room.  1 when the value
// had to be set off the line (a second lane), else 0; r may be NULL.
int dal_cota(const dal_cota_peticion_t *q, punto_t A, punto_t B, BOOL en_hueco, BOOL acortarA, BOOL acortarB,
             int estilo, int extra_cm, dal_cota_resultado_t *r);

// A floor drawing whose alignments' reference points cannot be loaded
// (the slab results) draws no position dimensions while it runs.
void dal_suspende_cotas(BOOL suspendidas);
BOOL dal_cotas_suspendidas(void);

// The dimensions of one bar; the lanes to reserve for the bundle's
// following bars (0 none; -1 a dimension drawn but no lane reserved).
int dal_acota_posicion(const dal_cota_peticion_t *q, dal_cota_resultado_t *r);
