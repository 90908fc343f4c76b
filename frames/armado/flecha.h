// flecha.h - the deflection of a span from the moments at a row of result
// points, its two-block concrete section and the longitudinal steel laid
// out along it.
//
// Units: section lengths cm, areas cm2, inertias cm4; abscissas m; the
// deflections returned cm.  The moments and the modulus Ec share one force
// unit, so that M x 100000 / (Ec / 10 x I) is a curvature in 1/cm.  The
// section is a block b x h1 over a block bw x h2; the steel (mm2) counts
// with the modular ratio 10, a lattice piece with the equivalent section of
// the options.  At every point the effective inertia mixes the gross
// homogenised inertia Ih and the cracked one by Branson's cube; the
// curvatures are integrated as a conjugate beam on the two support axes and
// the deflection is taken at the result point nearest mid-span.  The steel
// comes from the frame's bars and lattice pieces (portico given, the three
// section callbacks NULL) or from the callbacks (portico NULL); the
// frame's bars that reach the span are indexed once per call, with the
// same bars and areas a scan at every point would find.
//
// _FLECHA.TXT (on request, in the current folder, CR LF lines):
//     "    X   PesoP     SCU  SecSu  SecIn     Ih     Ifis  MomFis      I3       GIRO"
//     78 dashes
//     per point "%5.2f %7.2f %7.2f %6.1f %6.1f %7.0f %7.0f %7.0f  %5.4f %10.7f":
//     x - x_eje_ini, PesoP, SCU, top and bottom equivalent steel, Ih,
//     Ifis, cracking moment, Branson factor, total curvature
//
// Departures from the written rules, each for a fault:
// - the deflection was 10000 (S/2 - T), right only when the point taken
//   lies half-way between the axes and the integration starts on the left
//   axis: it is 10000 (S (x_mid - x_eje_ini) / L - T), integrated from the
//   left axis to the right one, the first and last point's curvatures held
//   over the gaps to the axes (result points start at the support faces);
// - fewer than two result points, Ec <= 0, a span of no length between the
//   axes or a section of no size gave infinite or undefined deflections:
//   both deflections are 0 and the reason is kept (fle_fallo) and reported;
// - a _FLECHA.TXT that could not be opened stopped the program: it is
//   reported and the deflection is computed without the table.
#pragma once

#include "plat_base.h"

struct portico;

typedef double (*fle_resultado_t)(void *resultados, int tipo, int indice);
typedef double (*fle_seccion_en_x_t)(double x, double x_eje_ini, double x_eje_fin);
typedef double (*fle_seccion_celosias_t)(double v1, double v2, double x, double sec_celosia);

// Kinds of the result accessor.
#define FLE_ABSCISA 1
#define FLE_PESO_PROPIO 12
#define FLE_SCU 13

// Why the last deflection was not computed.
#define FLE_SIN_FALLO 0
#define FLE_POCOS_PUNTOS 1     // fewer than two result points
#define FLE_SIN_RIGIDEZ 2      // Ec <= 0 or an effective inertia <= 0
#define FLE_SIN_LUZ 3          // the axes are not apart

#define FLE_FICHERO_TABLA "_FLECHA.TXT"

// The total deflection (cm) of the span over result points primero..ultimo;
// the live-load one in flechaSCU.  v1, v2 go to seccion_celosias only.
double fle_flecha_tramo(int primero, int ultimo, double x_eje_ini, double x_eje_fin, double b, double bw, double h1,
                        double h2, double v1, double v2, BOOL pretensado, double secc_arm_activa_pretensada_mm2,
                        double luz, BOOL cimentacion, void *resultados, double CoefFluePP, double CoefFlueSCU,
                        double sec_celosia, double fck, double Ec, double recMecSup, double recMecInf,
                        BOOL escribir_tabla, fle_resultado_t resultado, fle_seccion_en_x_t seccion_sup_mm2,
                        fle_seccion_en_x_t seccion_inf_mm2, fle_seccion_celosias_t seccion_celosias,
                        const struct portico *portico, double *flechaSCU);
// FLE_* of the last call of fle_flecha_tramo.
int fle_fallo(void);
