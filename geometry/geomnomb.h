// geomnomb.h - geometry services under the names the materials, sections
// and job code calls them by.
//
// Thin forms of services of velkmath.h, polin2d.h and cont2d.h, and the two
// offset-corner helpers of wall and shear-wall outlines:
//   mt_esquina_lados  the corner where the line P-A offset wA to its left
//                     meets the line P-B offset wB to its right;
//   mt_extremo_lado   the four offset ends of the side P-M.
// Pseudo-angles run from 0 at +x counter-clockwise to 8.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct array_t;
struct Cnt2D_t;
typedef struct Cnt2D_t Cnt2D;

double mt_pseudoangulo(double x1, double y1, double x2, double y2);
double polin_area_con_signo(const array_t *pln);
void polin_anyade_arco(array_t *pln, double xc, double yc, double x1, double y1, double x2, double y2,
                       BOOL horario, int numPtosCirculo);
void Cnt2D_AnyadePoligonoCirculo(Cnt2D *cnt, double xc, double yc, double radio, BOOL horario,
                                 int numPtosCirculo, uint32_t *indice);
Cnt2D *Cnt2D_Simetrico(const Cnt2D *cnt);   // new contour mirrored about the y axis
// Outputs from xc2 on may be NULL (as a pair).
void mt_esquina_lados(double xP, double yP, double xA, double yA, double wA, double xB, double yB, double wB,
                      double *xc1, double *yc1, double *xc2, double *yc2, double *xa, double *ya, double *xb,
                      double *yb);
void mt_extremo_lado(double xP, double yP, double xM, double yM, double wR, double wL, double *xmr, double *ymr,
                     double *xpr, double *ypr, double *xpl, double *ypl, double *xml, double *yml);
