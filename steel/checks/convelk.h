// convelk.h - cold-formed sections for the cold-formed checks: the plate
// elements and corner points of each section kind, the properties of the
// discretised section with its extreme fibres and element limits, and the
// critical stress of flexural-torsional buckling.
//
// Lengths in cm, stresses and moduli in kp/cm2.  The section lies in the
// y-z plane with its bounding box's lower left corner at the origin.
//
// Departures (on purpose):
// - The inclined-side hats (kinds 17, 18) take their warping constant and
//   shear centre from the sharp mid-line of their outer dimensions (the
//   sides' run over the depth less the flanges), as the other kinds do; a
//   channel with a web stiffener (kind 19) from its own indented mid-line,
//   not from a plain lipped channel's.
// - Warping constant and shear centre: the thin-walled routine (calconf) on
//   the kind's sharp mid-line, not per-kind closed forms: the I's
//   Iz (h - t)^2 / 4 is 45 % high for a Z, and a hat took a channel's shear
//   centre.
// - Angles, plain and lipped, are checked for flexural-torsional buckling
//   in principal axes (the longer buckling length, the section's Iyz as a
//   trailing argument), not left to flexure alone, which is 18 % unsafe for
//   an equal-leg angle.
// - Dimensions that leave an element no flat length, and cover plates on a
//   kind without them: besides the assertion, no element is laid out
//   (CONVELK_NO_DISPONIBLE), so nothing is written past the arrays and the
//   member gets no verdict.
//
// Not built yet:
// - a Z of unequal flanges takes its shear-centre offsets in geometric,
//   not principal, axes in the coupled buckling.
// With INFOMETAL set the flexural-torsional computation leaves its inputs
// and results in CONVELK.TXT of the current folder, replaced whole.
#pragma once

#include "discret.h"

// Section kinds (tipoSec).
#define CONVELK_CRIG 1
#define CONVELK_OMEGA 2
#define CONVELK_CSIMPLE 3
#define CONVELK_ZRIG 4
#define CONVELK_ZSIMPLE 5
#define CONVELK_LRIG 8
#define CONVELK_LSIMPLE 9
#define CONVELK_DCRIG 12
#define CONVELK_TUBORECT 13
#define CONVELK_TUBO 14
#define CONVELK_OMEGARIG 17
#define CONVELK_OMEGAINC 18
#define CONVELK_CZRIG 19
#define CONVELK_DCZRIG 20

// Answer of the discretisation for a kind whose layout is not built yet.
#define CONVELK_NO_DISPONIBLE (-1)

double convelk_maximo(double a, double b);
double convelk_minimo(double a, double b);

// Elements of a kind into elem (count returned, 0 for a kind not built or
// unknown); valores points at fy and E.
int convelk_rectangulos(int tipoSec, double espesor, double inerciat, double radio_acuerdo,
                        double separacion_perfiles, double espesor_platabanda, const double *dimensiones,
                        discret_elemento_t *elem, const double *valores);
// Corner points of a kind (count returned, as above).
int convelk_puntos(int tipoSec, double espesor, double radio_acuerdo, double separacion_perfiles,
                   double espesor_platabanda, const double *dimensiones, discret_punto_t *puntos, const double *fy,
                   const double *E);

// Discretises the section and gives its properties: on entry area, Iy, Iz
// hold the gross values of the tables and cortey, cortez the shear areas
// (all > 0); on return area, Iy, Iz, Iyz and the centroid are those of the
// discretised section and the extremes the extreme fibres pulled in by
// margen.  0, or the error code (16 for cover plates out of range, 3, 4, 5
// for the first element past its width-to-thickness limit), or
// CONVELK_NO_DISPONIBLE.
int convelk_discretiza_seccion(int tipoSec, const double *dimensiones, double espesor, double radio_acuerdo,
                               double separacion_perfiles, double espesor_platabanda, double *area, double *Iy,
                               double *Iz, double inerciat, double *cortey, double *cortez, double *y_cdg,
                               double *z_cdg, double *Iyz, discret_elemento_t *elem, discret_punto_t *puntos,
                               int *num_rectangulos, int *num_puntos, double *y_min, double *y_max, double *z_min,
                               double *z_max, double margen, double fy, double E);

// The thin-walled values of the kind's mid-line (sharp corners): area,
// second moments, torsion constant sum(l t^3 / 3), centroid, shear centre
// and warping constant, in the axes of the discretisation.  false for a
// kind not built, for the closed tube and for the pair (nothing written).
bool convelk_propiedades_linea_media(int tipoSec, const double *dimensiones, double espesor, double *area,
                                     double *Iy, double *Iz, double *J, double *y_cdg, double *z_cdg,
                                     double *y_cc, double *z_cc, double *Cw);

// Critical stress of flexural-torsional buckling; 10 * tension_por_defecto
// when the plane it couples with does not buckle, tension_por_defecto for
// a kind not built.  Iyz, the discretised section's product of inertia,
// is read for plain angles only (they buckle in their principal axes).
double convelk_tension_critica_flexotorsion(int tipo_seccion, const double *dimensiones, double longitud_pandeo_xy,
                                            double longitud_pandeo_xz, double A, double Iy, double Iz, double It,
                                            double espesor, double E, double G, double y_cdg, double z_cdg,
                                            double tension_por_defecto, double Iyz = 0.0);

bool convelk_admite_comprobacion_pandeo_flexotorsional(int tipo_seccion);
bool convelk_es_angular_simple(int tipoSec);
