// lpnervios.h - the shear of a waffle slab's ribs along an alignment: the
// runs of a law stretch where the shear exceeds the rib's concrete, their
// ends where the excess crosses zero, the stirrups a run needs and where
// its bars go.
//
// A law point carries its abscissa along the alignment (m), the shear to
// cover V, the rib's concrete shear Vcu and its maximum Vu1 there (kN).  A
// run starts at the first point with V > Vcu and ends at the last one
// before V falls to Vcu again (or at the stretch's end); its ends are the
// stretch's own points when it starts or ends there, otherwise the points
// between where V - Vcu crosses zero, by linear interpolation.  A run with
// a point above Vu1 cannot be reinforced.
//
// Stirrups of the rib (vertical legs, theta 45 degrees):
//   EHE-08 44.2.3.2.2: Vsu = 0.9 d (A / s) fya,d, fya,d <= 400 N/mm2;
//   ACI 318-19 22.5.8.5.3: Vs = Av fyt d / s, Vu <= phi (Vc + Vs),
//                          fyt <= 420 MPa;
// the spacing the code's (EHE-08 44.2.3.4.1, ACI 318-19 9.7.6.2.2), in
// whole centimetres, lowered a centimetre at a time down to 0.03 m while no
// diameter of the table carries A / s x s.  The bars of a run: n =
// floor(L / s + 0.99) >= 1, centred on the run at s apart, kept within the
// stretch, the pitch spread over what is left.
//
// Departures, each a fault mended:
//   - the ACI rib's concrete term grew with the acting shear (176 V / (fy
//     0.9 b d)): Vc = 0.17 sqrt(f'c) bw d, the steel from the bars laid;
//   - code 1's rib shear doubled: Vcu undoubled;
//   - stirrups at floor(0.85 d): the code's spacing;
//   - fyd capped at 4200 or 4437 kg/cm2: 400 N/mm2 and 420 MPa;
//   - the crossing's signs asserted and read on: a run whose crossing is
//     not bracketed answers FALSO with the point, for the caller to refuse
//     the alignment.
#pragma once

#include <vector>

#include "lptramos.h"

typedef struct lp_punto_ley_t {
    double abscisa;   // m
    double V, Vcu, Vu1; // kN
} lp_punto_ley_t;

typedef struct lp_tramo_nervio_t {
    int primero, ultimo;   // the run's points
    double inicio, fin;    // its ends, m along the alignment
    BOOL armable;          // no point above Vu1
} lp_tramo_nervio_t;

// The runs of the stretch's points; FALSO (with *malo the point) when a
// crossing is not bracketed or abscissas go back.
BOOL lp_tramos_nervio(const std::vector<lp_punto_ley_t> &p, std::vector<lp_tramo_nervio_t> *tramos, int *malo);

// The area of stirrups per metre of rib a shear V needs beyond the
// concrete's Vcu (kN), m2/m: EHE-08 (LP_FAMILIA_EHE) or ACI 318-19
// (LP_FAMILIA_ACI, V factored, phi applied).
double lp_area_nervio(int familia, double V, double Vcu, double d, double fy, double phi);

// The first diameter of the table, at the spacing s (m, lowered a
// centimetre at a time down to 0.03 m), whose area carries areaPorMetro x
// s: its index in the table and the spacing, or -1.
int lp_elige_barra(double areaPorMetro, double s, const lp_diametro_t *diametros, int num, double *separacion);

// Which concrete shear a waffle slab's ribs take: 0 the code's own without
// the law's reinforcement, 1 the one from the law's reinforcement (codes 6
// and 7 always; code 5 when 3 x the grid step less the rib width is at most
// 0.5 m both ways).  -1 for a mesh or slab that is not a waffle one ('R')
// or a code outside 1 to 7 (the caller refuses the slab).
int lp_flag_reticular(int norma, char retiOLosaMalla, char tipoLosa, double deltaX, double deltaY, double anchoX,
                      double anchoY);

// The abscissas of the run's bars at the spacing s, kept within [minimo, maximo].
std::vector<double> lp_barras_nervio(double inicio, double fin, double s, double minimo, double maximo);
