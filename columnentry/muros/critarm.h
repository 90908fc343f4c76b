// critarm.h - the detailing rules of a wall piece reinforced with two
// meshes and optional ties, per concrete design code (DatMater.normaHorm, 1
// to 7: 1 EH, 2 REBAP, 4 Italy, 6 ACI, 7 ACI Chile).  Pure functions of the
// piece's dimensions and its materials; nothing is kept between calls.
//
// Units: thickness t, width, spacings in m; diameters in mm; bar areas in
// m2; steel per face in m2 per m; covers in cm.  fy and fyk are the steel's
// design and characteristic yield strengths in kp/cm2, fcd the concrete's
// design strength for columns and walls in kp/cm2.
//
// The width is optional: CRITARM_SIN_ANCHO (any value <= 0) means none, and
// a piece without width is a wall.  A piece is column-like when its width is
// given and 5 t >= width.
//
// A code outside 1..7 is an internal error; the rules then answer:
// slenderness 0, largest vertical steel with c = 0.06, least vertical and
// horizontal steel their one-fifth term alone, least tie ratio 0, ties not
// mandatory, largest vertical spacing min(0.30, 2 t, 30 d), largest
// horizontal spacing min(0.30, 2 t), largest tied vertical spacing 10000,
// largest tied horizontal spacing 0, force factor 1.
// Wall minima by code (pieces that are not column-like), per total section:
//   1, 3, 4  vertical 0.002, horizontal 0.001 (EHE: 0.002 or 0.0016 with earth pressures)
//   2        vertical 0.004 / 0.003, horizontal 0.0025 / 0.0020 for A235 / A400 and
//            A500 (REBAP art. 141)
//   6, 7     vertical 0.0012, horizontal 0.0020 for bars up to 16 mm of fy 4200
//            kp/cm2 or more, else 0.0015 and 0.0025 (ACI 318-19 11.6.1)
// Departures from the written rules, each for a fault:
// - ACI's lower minima were given to every bar of fy >= 4200 kp/cm2, 20 mm
//   bars included, where ACI 318-19 11.6.1 asks 0.0015 and 0.0025 above 16 mm:
//   the rule takes the bar's diameter;
// - code 2's horizontal wall minimum was 0.005 for the stronger steel and
//   0.001 for the weaker, the wrong way round and five times apart: REBAP's
//   0.0020 and 0.0025 are taken.
// After an ignored assertion a rule answers what it computed; a diameter
// past its series counts 0 mm and a spacing of 0 adds no steel.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct serie_diametros_t;

#define CRITARM_SIN_ANCHO (-1.0)

#define NORMA_EH 1
#define NORMA_REBAP 2
#define NORMA_ITALIA 4
#ifndef NORMA_ACI
#define NORMA_ACI 6
#endif
#ifndef NORMA_ACI_CHILE
#define NORMA_ACI_CHILE 7
#endif

double critarm_Minimo(double a, double b);
double critarm_Maximo(double a, double b);

double critarm_Lado_Minimo_x_Espesor_Para_Ser_Pantalla(void);   // 5
BOOL critarm_Es_Pilar(double espesor_m, double ancho_m);        // width given and 5 t >= width
double critarm_Esbeltez_Maxima(void);

// Steel per face.  The least steel of a direction takes the diameter (mm) of
// that direction's bars, which the ACI minima depend on.
double critarm_Cuantia_Maxima_Vertical(double espesor_m, uint16_t indHorm, uint16_t indAcero);
double critarm_Cuantia_Maxima_Horizontal(double espesor_m, uint16_t indAcero, uint16_t indHorm);
double critarm_Cuantia_Minima_Vertical(double espesor_m, double ancho_m, uint16_t indAcero, double diam_vertical_mm,
                                       double area_barras_horizontales_m2, double separacion_barras_horizontales_m);
double critarm_Cuantia_Minima_Horizontal(double area_barras_verticales_m2, double separacion_barras_verticales_m,
                                         double espesor_m, double ancho_m, uint16_t indAcero,
                                         double diam_horizontal_mm, BOOL hayEmpujes);

// Diameters (mm) and spacings (m).
double critarm_Diametro_Maximo_Vertical(double espesor_m);
double critarm_Diametro_Maximo_Horizontal(double espesor_m);
double critarm_Separacion_Minima_Vertical(double diam_mm);
double critarm_Separacion_Minima_Horizontal(double diam_mm);
double critarm_Separacion_Maxima_Vertical(double diam_mm, double espesor_m);
double critarm_Separacion_Maxima_Horizontal(uint16_t indDiamV_der, uint16_t indDiamV_izq, double separacionV_der,
                                            double separacionV_izq, uint16_t indDiamH_der, uint16_t indDiamH_izq,
                                            double espesor_m, double ancho_m, uint16_t indAceroV,
                                            const struct serie_diametros_t *serie_V,
                                            const struct serie_diametros_t *serie_H);
double critarm_Separacion_Maxima_Horizontal_Atada(uint16_t indDiamV_der, uint16_t indDiamV_izq, uint16_t indDiamH_der,
                                                  uint16_t indDiamH_izq, double espesor_m, uint16_t indAceroV,
                                                  const struct serie_diametros_t *serie_V,
                                                  const struct serie_diametros_t *serie_H);
double critarm_Separacion_Maxima_Horizontal_Pilar(uint16_t indAceroV, const struct serie_diametros_t *serie_V,
                                                  const struct serie_diametros_t *serie_H,
                                                  double recubrimiento_geometrico_estribos_cm, uint16_t indDiamV,
                                                  uint16_t indDiamH, double espesor_m, double ancho_m);
double critarm_Diametro_Minimo_Horizontal(BOOL es_pilar, const struct serie_diametros_t *serie_H, uint16_t indAceroV,
                                          uint16_t indAceroEstr, uint16_t indDiamV);

// Ties.
BOOL critarm_Obligatorio_Armado_Transversal(uint16_t indDiamV_der, uint16_t indDiamV_izq, double separacionV_der,
                                            double separacionV_izq, double espesor_m, double ancho_m,
                                            const struct serie_diametros_t *serie_V);
double critarm_Separacion_Maxima_Vertical_Atada(uint16_t indDiamV_der, uint16_t indDiamV_izq, double separacionV_der,
                                                double separacionV_izq, double espesor_m, double ancho_m,
                                                const struct serie_diametros_t *serie_V);
double critarm_Cuantia_Minima_Transversal(uint16_t indAceroEstr, uint16_t indHorm);
double critarm_Diametro_Minimo_Transversal(const struct serie_diametros_t *serie_V,
                                           const struct serie_diametros_t *serie_T, uint16_t indAceroV,
                                           uint16_t indAceroEstr, uint16_t indDiamV_der, uint16_t indDiamV_izq,
                                           uint16_t indDiamH_der, uint16_t indDiamH_izq, double espesor_m,
                                           double ancho_m);

// Force factor of the checks at the nodes.
double critarm_Factor_Esfuerzos(double espesor_m);
