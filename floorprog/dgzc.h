// dgzc.h - the reinforcement of a wall's strip footing: the admissible
// numbers of longitudinal bars, their spacing and the tops of the hooks
// that the footing's reinforcement dialog works with.
//
// With B the total width and r the cover in metres and phi the longitudinal
// diameter in millimetres, the bars lie between a largest spacing of 300 mm
// and a smallest of 50 mm:
//   minBarras = ceil((1000 B + 300 - 2000 r) / (phi + 300))
//   maxBarras = floor((1000 B + 50 - 2000 r) / (phi + 50))
// and the spacing of n bars is (100 B - 200 r - n 0.1 phi) / (n - 1) cm,
// taken to the nearest whole centimetre.
//
// Departures, each a fault mended:
//   - the spacing of a single bar divided by zero; here there is a spacing
//     only for two or more bars;
//   - a footing too narrow for its bars (minBarras above maxBarras) had no
//     valid number and the limits were asserted; here the number is lowered
//     to maxBarras with the warning of text 673 and kept there.
#pragma once

#include <cstdint>
#include "plat_base.h"

typedef struct dgzc_datos_t {
    double anchoTotal, canto, recubrimiento, vueloIzquierda, vueloDerecha;   // metres
    double diamLongMm;          // diameter of the longitudinal bars
    uint16_t nBarrasLong;
} dgzc_datos_t;

// The admissible numbers of bars (each within 1 .. 65534).
void dgzc_limites_barras(const dgzc_datos_t *datos, uint16_t *minBarras, uint16_t *maxBarras);

// Brings the number of bars into its limits: raised to minBarras after the
// warning of text 672 (the number), then lowered to maxBarras after that of
// text 673 (the number and maxBarras); avisar FALSO does it silently (a
// change of diameter).  CIERTO when it changed.
typedef void (*dgzc_aviso_t)(uint16_t texto, int numero, int maximo);
BOOL dgzc_ajusta_barras(dgzc_datos_t *datos, BOOL avisar, dgzc_aviso_t aviso);

// The spacing of the longitudinal bars in whole centimetres; FALSO (no
// spacing) for fewer than two bars.
BOOL dgzc_separacion_cm(const dgzc_datos_t *datos, double *separacion);

// The top of a hook on a side with projection vuelo: the depth less both
// covers under a projection, 5.0 m without one.
double dgzc_tope_patilla(const dgzc_datos_t *datos, double vuelo);
