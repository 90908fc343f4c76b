// dgmef2d.h - the colour bands of the 2D finite-element results view of a
// wall: the scale's limits for an odd number of colours, the filling of one
// convex polygon with bands from the values at its corners, and the colour
// scale (legend) drawn beside the plan.
//
// Records: datos_mef2d_t is the view's record as far as the bands and the
// legend read it; the caller owns it and its palette.  The palette is an
// array of 16-bit colour numbers of the output channel, band 0 the lowest;
// the view's has the 11 colours of mef2d_crea_paleta.
//
// Rules: n colours over lo..hi give bands of inc = (hi - lo) / n; band k
// holds lo + k inc .. lo + (k + 1) inc, and a value on a boundary belongs to
// the band below it (values are moved down by 0.0001 inc before they are
// placed).  The scale limits keep zero inside the middle band: a range of
// one sign fills the upper (or lower) (n + 1) / 2 bands, a range through
// zero is made symmetric.  Legend texts are in the display unit of the
// record's unit kind.
//
// Departures, on purpose:
//   - The cutting of a ring into single-band pieces turns the ring by one
//     point until its test holds, with no bound; a polygon whose bands rise
//     and fall twice around it may never satisfy it.  Here the turning is
//     bounded to one full turn of the ring: the rest is then filled in the
//     band of its point 0 and the fact is reported once.
//   - A corner value beyond the scale limits is reported and its band is
//     clamped into 0..n-1, so no colour past the palette is ever read.
//   - After an ignored check of the inputs (unequal corner and value
//     counts, a palette outside 3..29 colours, hi <= lo) nothing is filled.
//
// Not built yet: the view itself (its dialog, mesh, hypotheses and display
// settings) and the channel's text metrics, so the legend takes its text
// height from the record.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"
#include "vplan.h"

typedef struct datos_mef2d_t {
    array_t *colores;        // elem_U_SHORT palette, not owned
    double minimo, maximo;   // of the values shown
    uint16_t tipoUnidad;     // unit kind of the scale (conv_), 67 for none
    double altoTexto;        // text height t of the legend, in the channel's units
} datos_mef2d_t;

// --- the palette and the scale limits ---
// New elem_U_SHORT array of the view's 11 colours, lowest band first.
array_t *mef2d_crea_paleta(void);
// Scale limits lo..hi and band width of minimo..maximo for an odd count of
// colours; each output may be NULL.
void mef2d_limites_escala(double minimo, double maximo, int numColores, double *lo, double *hi, double *paso);

// --- band filling ---
// Fills the polygon (circular elem_PUNTO2D corners, circular elem_DOUBLE
// values, one a corner) with bands of lo..hi on the channel; the caller
// draws its outline.  Band b takes colour colores[b].
void mef2d_rellena_bandas(vplan_salida_t *salida, const array_t *colores, const array_t *puntos,
                          const array_t *valores, double lo, double hi);
// Band (0..n-1) of a value over lo..hi with n colours, as the filling places a corner.
int mef2d_banda_valor(double valor, double lo, double hi, int numColores);

// --- the legend ---
// A square centred at (x, y): filled in colorRelleno, then outlined in colorBorde.
void mef2d_cuadro_color(vplan_salida_t *salida, double x, double y, double lado, BYTE colorBorde,
                        BYTE colorRelleno);
// The scale of the record's range: minimum and maximum marks, unit, one box a band.
void mef2d_dibuja_escala(vplan_salida_t *salida, const datos_mef2d_t *datos);
// The legend of a range whose minimum and maximum are equal (within 1e-12).
void mef2d_dibuja_valor_unico(vplan_salida_t *salida, const datos_mef2d_t *datos);
