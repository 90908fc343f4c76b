// calconf.h - properties of thin-walled sections of constant thickness
// (SECCION).
//
// The wall is given by its midline, a polyline of (y, z) points (an
// elem_PUNTO2D array, y horizontal, z vertical), open (a chain of
// segments) or closed (one cell: the last point joins the first).  Every
// property is a sum over the straight segments; bends enter as the chords
// that creaconf puts on them.
//
// Outputs (each a pointer that may be NULL; only what is asked is
// computed):
//   area, Iy (about the horizontal centroidal axis), Iz (about the vertical
//   one), Iyz, J (torsion constant), yg, zg (centroid), Ys, Zs (shear
//   centre), Iw (warping constant), Avy, Avz (shear areas along y and z).
// Work done: segment lengths always; J alone needs nothing more; the
// centroid and second moments for any of the centroid, inertia,
// shear-centre or warping outputs; the sectorial coordinates only for the
// shear centre or Iw.
//
// Rules: thickness > 1e-4, segments longer than 1e-4, at least 2 points;
// open J = L t^3/3, closed J = 4 W^2 t / L with W the signed area enclosed;
// shear areas 0.83333 * sum A_i |cos| and |sin|.  Failed checks are
// reported naming "calconf (SECCION)" and the computation goes on.  The
// module keeps no state; the shape entries free the polylines they build.
#pragma once

#include <cstdint>
#include "array.h"

uint32_t calconf_GetNumSegmentos(const array_t *puntos, int seccionCerrada);
void calconf_Propiedades(const array_t *puntos, int seccionCerrada, double espesor, double *area,
                         double *Iy, double *Iz, double *Iyz, double *J, double *yg, double *zg,
                         double *Ys, double *Zs, double *Iw, double *Avy, double *Avz);

// --- shape entries: dimensions as the creaconf builders, then the outputs ---
// Channels and Z shapes.
void calconf_CSC(double h, double b, double t, double r, double *area, double *Iy, double *Iz,
                 double *J, double *yg, double *Ys, double *Iw, double *Avy, double *Avz);
void calconf_CRC(double h, double b, double c, double t, double r, double *area, double *Iy,
                 double *Iz, double *J, double *yg, double *Ys, double *Iw, double *Avy,
                 double *Avz);
void calconf_CRRC(double h, double b, double c, double t, double r, double s, double w, double p,
                  double *area, double *Iy, double *Iz, double *J, double *yg, double *Ys,
                  double *Iw, double *Avy, double *Avz);
void calconf_ZSC(double h, double bs, double bi, double t, double r, double *area, double *Iy,
                 double *Iz, double *Iyz, double *J, double *yg, double *zg, double *Ys,
                 double *Zs, double *Iw, double *Avy, double *Avz);
void calconf_ZRC(double h, double bs, double bi, double cs, double ci, double t, double r,
                 double *area, double *Iy, double *Iz, double *Iyz, double *J, double *yg,
                 double *zg, double *Ys, double *Zs, double *Iw, double *Avy, double *Avz);
// Hats and omegas (symmetric about z).
void calconf_OSC(double h, double b, double c, double t, double r, double *area, double *Iy,
                 double *Iz, double *J, double *zg, double *Zs, double *Iw, double *Avy,
                 double *Avz);
void calconf_OMSC(double h, double b, double c, double t, double r, double angulo, double *area,
                  double *Iy, double *Iz, double *J, double *zg, double *Zs, double *Iw,
                  double *Avy, double *Avz);
void calconf_OMSCC(double h, double b, double c, double W, double t, double r, double *area,
                   double *Iy, double *Iz, double *J, double *zg, double *Zs, double *Iw,
                   double *Avy, double *Avz);
void calconf_OMRC(double h, double bs, double bi, double t, double r, double angulo, double c,
                  double *area, double *Iy, double *Iz, double *J, double *zg, double *Zs,
                  double *Iw, double *Avy, double *Avz);
// Hollow sections (closed).
void calconf_CC(double a, double b, double t, double r, double *area, double *Iy, double *Iz,
                double *J, double *Iw, double *Avy, double *Avz);
void calconf_CDC(double a, double t, double r, double *area, double *Iy, double *Iz, double *J,
                 double *Iw, double *Avy, double *Avz);
// Angles.
void calconf_LC(double a, double b, double t, double r, double *area, double *Iy, double *Iz,
                double *Iyz, double *J, double *yg, double *zg, double *Ys, double *Zs,
                double *Iw, double *Avy, double *Avz);
void calconf_LSC(double a, double t, double r, double *area, double *inercia, double *Iyz,
                 double *J, double *yg, double *zg, double *Ys, double *Zs, double *Iw,
                 double *area_corte);
void calconf_LRC(double a, double b, double c, double d, double t, double r, double *area,
                 double *Iy, double *Iz, double *Iyz, double *J, double *yg, double *zg,
                 double *Ys, double *Zs, double *Iw, double *Avy, double *Avz);
void calconf_LSRC(double a, double c, double t, double r, double *area, double *inercia,
                  double *Iyz, double *J, double *yg, double *zg, double *Ys, double *Zs,
                  double *Iw, double *area_corte);
