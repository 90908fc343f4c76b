// dgzc.h - the reinforcement dialog of a wall's strip footing (record 1
// of the floor mode's resources): the footing's section with its bars, the
// diameters of both bar sets, the number of longitudinal bars, the spacing
// of the transverse bars and the lengths of their hooks.
//
// The dialog edits a working copy (dgzc_datos_t, alive while it runs);
// the footing's record takes the number of longitudinal bars, both
// diameters, the transverse spacing and the two hooks back only when the
// user accepts; the two steels are never changed.
//
// Items of dialog 1:
//   0 accept   1 cancel   2 section scheme (drawn, disabled)   3..7 captions
//   8 total width   9, 10 left and right projection   11 depth   12 cover
//   13 caption   14 number of longitudinal bars   15 their diameters
//   16 their spacing   17 caption   18 transverse diameters   19 spacing
//   prefix   20 transverse spacing   21 its unit   22, 23 captions
//   24 left hook   25 its unit   26 right hook   27 its unit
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
//     only for two or more bars (item 16 shows none), and a scheme of one
//     bar draws it in the middle of its room;
//   - a footing too narrow for its bars (minBarras above maxBarras) had no
//     valid number and the limits were asserted; here the number is lowered
//     to maxBarras with the warning of text 673 and kept there.
#pragma once

#include <cstdint>
#include "dialogos.h"
#include "murobra.h"
#include "plat_base.h"

typedef struct dgzc_datos_t {
    double anchoTotal, canto, recubrimiento, vueloIzquierda, vueloDerecha;   // metres
    double diamLongMm;          // diameter of the longitudinal bars
    uint16_t nBarrasLong;
    // the working copy of the rest of the footing's reinforcement
    uint16_t aceroTrans, diamTrans;
    double sepTransversal, patillaIzquierda, patillaDerecha;   // metres
    uint16_t aceroLong, diamLong;
} dgzc_datos_t;

#define DGZC_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DGZC_DIALOGO 1


// Runs the dialog on the footing's record with the footing's geometry in
// metres; 1 when accepted (the record changed), 0 otherwise.
int16_t dgzc_edita_zapata_corrida(arm_zapata_corrida_t *zapataCorrida, double anchoTotal, double canto,
                                  double recubrimiento, double vueloIzquierda, double vueloDerecha);

// ---- the running dialog (the tests drive it by its items)
// The data record of the footing (the number of bars brought into its
// limits with the warnings of texts 672 and 673); FALSO when the geometry
// leaves no room for bars.
BOOL dgzc_prepara_datos(dgzc_datos_t *datos, const arm_zapata_corrida_t *zapataCorrida, double anchoTotal,
                        double canto, double recubrimiento, double vueloIzquierda, double vueloDerecha);
void dgzc_devuelve_datos(const dgzc_datos_t *datos, arm_zapata_corrida_t *zapataCorrida);
qdlog dgzc_prepara_dialogo(dgzc_datos_t *datos);
int16_t dgzc_item(qdlog dlg, qitem item, qevt evt);
void dgzc_termina_dialogo(void);
void dgzc_libera_dialogo(void);   // the kept dialog record (program end, tests)
// The section scheme on the current output channel; pixel is the length of
// one pixel in metres (0 into a limits channel).
void dgzc_dibuja_esquema(const dgzc_datos_t *datos, double pixel);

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
