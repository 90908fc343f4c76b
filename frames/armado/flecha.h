// flecha.h - the deflection of a span from the moments at a row of result
// points, its two-block concrete section and the longitudinal steel laid
// out along it.
//
// Units: section lengths cm, areas cm2, inertias cm4; abscissas m; the
// deflections returned cm.  The moments and the modulus Ec share one force
// unit, so that M x 100000 / (Ec / 10 x I) is a curvature in 1/cm.  The
// section is a block b x h1 over a block bw x h2; the steel (mm2) counts
// with the modular ratio n = Es / Ec of the frame's steel (10 when the steel
// comes from the callbacks or the materials are not loaded), a lattice piece
// with the equivalent section of the options.  At every point the effective
// inertia mixes the gross homogenised inertia Ih and the cracked one by
// Branson's cube; the cracked inertia is that of the transformed cracked
// section about its own neutral axis (the compressed concrete, n As in
// tension, (n - 1) As' in compression); the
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
// A cantilever's tip deflection (fle_flecha_vuelo) is integrated from the
// same curvature diagram, from the support axis to the tip, plus the
// support's slope times the length: wL4/8EI under a uniform load, PL3/3EI
// under a tip load, where four times the chord deflection at mid-length
// gives 58 % and 75 % of them.  The slope at a support of the span it hangs
// from is that span's as simply supported on its axes (fle_giro_apoyo).
// Both read the curvature of the last fle_flecha_tramo; slopes are
// downward along the frame, in radians.
//
// Departures from the written rules, each for a fault:
// - the cracked inertia was the compression zone's about the gross centroid
//   plus the steel's (b 0.30, h 0.50, d 0.45, As 13.5 cm2, n 10: 210,250
//   cm4 where the cracked section has 154,500, x = 16.1 cm): the cracked
//   section's own, with n from Es / Ec;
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
// After fle_flecha_tramo: the downward slope (rad) at the left (en_origen)
// or right axis of the span simply supported on its axes, total; the live
// load's in giroSCU (may be NULL).  0 when the last call computed nothing.
double fle_giro_apoyo(BOOL en_origen, double *giroSCU);
// After fle_flecha_tramo on a cantilever: its tip deflection (cm), fixed on
// the right axis with the tip at the left one (libre_en_origen) or the other
// way round, the support turning by giro_t (total) and giro_s (live load);
// the live load's in flechaSCU (may be NULL).
double fle_flecha_vuelo(BOOL libre_en_origen, double giro_t, double giro_s, double *flechaSCU);
