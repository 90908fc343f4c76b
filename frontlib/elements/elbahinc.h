// elbahinc.h - a bar lying in a horizontal plane on an optional elastic
// support: its 6 x 6 stiffness and the end forces of its loads in global
// degrees of freedom (elbah_).
//
// Global variables: 0 w, 1 thx, 2 thy of the origin node; 3 w, 4 thx, 5 thy
// of the extremity node.  Local ones: 0 deflection, 1 twist, 2 bending
// rotation at the origin, 3..5 the same at the extremity.  local = T.D.global
// with c, s the bar's direction in plan and e the offset of the bearing
// strip's centre line from the axis (positive to the left):
//   deflection = w + e.(c.thx + s.thy)   twist = c.thx + s.thy
//   bending rotation = -s.thx + c.thy
// and D moves each end from its node: w_end = w + dy.thx - dx.thy.
// Bending is the beam on elastic foundation (bflexion.h) when the subgrade
// modulus exceeds 1e-6 (stiffness) or 1e-7 (loads), else the semi-rigid beam
// of sign 1 (vflexion.h); torsion the supported twist (btorsion.h) or G.J/L
// (vcelosia.h).
//
// Loads act on the bar's axis; their end forces are the local end actions
// Fizq, Mizq, Tizq, Fder, Mder, Tder turned to global values by the
// transpose of the change of basis (elbah_acumula_cargas).
//
// Departures, each for a plainly wrong result:
//   - a bar carried as simply supported ('isostatica') gets, as its end
//     torques, e.Fizq and e.Fder; since the change of basis adds e.F again,
//     the load row carried 2e.F about the bar's axis for a load on the axis,
//     whose moment about the axis is 0.  Here the end torques are -e.Fizq and
//     -e.Fder, so the row's moment about the axis is 0, as on the fixed path
//     (the torque -q.e of the load taken on the axis).
//
// Checks report through elem_aserto with "elbahinc (ELEMENTS)" and go on.
#pragma once

#include "plat_base.h"
#include "velkmatr.h"

// New packed 6 x 6 global stiffness (the caller frees it).
vmatr_msim_t *elbah_matriz_rigidez(double k1, double k2, double E, double I, double G, double Av, double J,
                                   double Kflexion, double Ktorsion, double b, double L, double excentricidad,
                                   double cos, double sen, double dxorg, double dyorg, double dxext, double dyext);

// End forces of a load: the six global values added to fila (optional), the
// vertical end forces in Fizq, Fder (each optional).
void elbah_carga_uniforme(BOOL isostatica, double q, double k1, double k2, double coef_redistribucion, double E,
                          double I, double G, double Av, double J, double Kflexion, double Ktorsion, double b,
                          double L, double excentricidad, double cos, double sen, double dxorg, double dyorg,
                          double dxext, double dyext, double *Fizq, double *Fder, double *fila);
void elbah_carga_trapecial(BOOL isostatica, double q1, double x1, double q2, double x2, double k1, double k2,
                           double coef_redistribucion, double E, double I, double G, double Av, double J,
                           double Kflexion, double Ktorsion, double b, double L, double excentricidad, double cos,
                           double sen, double dxorg, double dyorg, double dxext, double dyext, double *Fizq,
                           double *Fder, double *fila);
void elbah_carga_puntual(BOOL isostatica, double P, double x, double k1, double k2, double coef_redistribucion,
                         double E, double I, double G, double Av, double J, double Kflexion, double Ktorsion,
                         double b, double L, double excentricidad, double cos, double sen, double dxorg,
                         double dyorg, double dxext, double dyext, double *Fizq, double *Fder, double *fila);
void elbah_acumula_cargas(double *fila, double Fizq, double Mizq, double Tizq, double Fder, double Mder,
                          double Tder, double excentricidad, double cos, double sen, double dxorg, double dyorg,
                          double dxext, double dyext);
