// pzmetcal.h - section properties of a steel member at a position along
// it: one profile, two profiles in the arrangement of the member type, a
// haunched I, a variable-depth I, a half I used as a T, or an I with a
// concrete slab.
//
// Axes: y across the width of the section, z along its depth (for an I, y
// along the flanges).  Units of the profile data: m, m2, m4.  The set:
//     ay, az    overall width and depth
//     yg, zg    offset of the centroid from the middle of width and depth
//     A         area (of a composite member: homogenised to steel)
//     Iy, Iz    second moments about the centroidal axes along y and z
//     Imax, Imin principal second moments
//     It        torsion constant
//     Avy, Avz  shear areas along y and z
// A turned member (traspuesta) gives every result in axes turned by a
// quarter turn: Iy and Iz, ay and az, Avy and Avz exchange and (yg, zg)
// becomes (-zg, yg).  A member without a given length is taken 10 m long
// and examined at its start (pzmetcal_longitud).  Every output may be
// NULL except those of pzmetcal_centro_geometrico.  Nothing is cached and
// nothing is owned by the caller.
//
// Iz of battened and linked members (types 5, 6, 8, 9) is the gross
// section's: the shear flexibility of battens and links belongs to the
// steel checks.
//
// Where this module departs on purpose from the suite's description:
//   - the angle box (types 3 and 6 on profile types 21, 22) and the angle
//     cross (type 13 on 21, 22, 27, 28) set Imax and Imin to the larger and
//     smaller of Iy and Iz, but both arrangements are symmetric about a
//     point only: the pair's product of inertia is 2 (Iyz + A dy dz), and
//     two 100x100x10 angles in a cross have Imin 573 cm4, not 673 (17 %
//     high, unsafe in a buckling check on Imin).  Imax and Imin come from
//     calsec_inercias_principales with the pair's product; Iy, Iz stay;
//   - the haunched I set zg to (cb - ct)/2, the offset of the rolled I's
//     middle, while its Iy is taken about the true centroid; zg is the
//     section's centroid (calcomp_coord_cdg_cartelas), which the outline
//     and the placing by centroid need.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"
#include "pzmetstr.h"

#define PZMETCAL_DENSIDAD_ACERO 7.85       // t/m3
#define PZMETCAL_DENSIDAD_HORMIGON 2.51

/* ---------------------------------------------------------------- the whole set */

void pzmetcal_propiedades(const miembro_metalico_t *pieza, const array_t *series_perfiles, BOOL traspuesta,
                          const double *longitud_pieza, double posicion, double *ay, double *az, double *yg,
                          double *zg, double *A, double *Iy, double *Iz, double *Imax, double *Imin, double *It,
                          double *Avy, double *Avz);

/* ---------------------------------------------------------------- partial forms */

void pzmetcal_propiedades_en_posicion(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                      BOOL traspuesta, const double *longitud_pieza, double posicion, double *yg,
                                      double *zg, double *ay, double *az);
void pzmetcal_propiedades_mecanicas_en_posicion(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                                BOOL traspuesta, const double *longitud_pieza, double posicion,
                                                double *A, double *Iy, double *Iz, double *It, double *Avy,
                                                double *Avz);
// From the centroid to the edges: d1 = ay/2 + yg, d2 = ay/2 - yg,
// d3 = az/2 + zg, d4 = az/2 - zg.
void pzmetcal_distancias_bordes(const miembro_metalico_t *pieza, const array_t *series_perfiles, BOOL traspuesta,
                                const double *longitud_pieza, double posicion, double *d1, double *d2, double *d3,
                                double *d4);
// The middle of the section's width and depth for the centroid at (y, z).
void pzmetcal_centro_geometrico(const miembro_metalico_t *pieza, const array_t *series_perfiles, BOOL traspuesta,
                                const double *longitud_pieza, double posicion, double y, double z,
                                double *coord_y_cgeom, double *coord_z_cgeom);
// Steel and concrete areas: a composite member's profile and slab, every
// other member its section's area and 0.
void pzmetcal_areas(const miembro_metalico_t *pieza, const array_t *series_perfiles, const double *longitud_pieza,
                    double posicion, double *area_acero, double *area_hormigon);
// Weight per metre (t/m), the slab's concrete counted unless sin_hormigon.
double pzmetcal_peso(const miembro_metalico_t *pieza, const array_t *series_perfiles, const double *longitud_pieza,
                     double posicion, BOOL sin_hormigon);

/* ---------------------------------------------------------------- the single profile */

void pzmetcal_propiedades_perfil_geometria(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                           double *A, double *yg, double *zg, double *ay, double *az);
void pzmetcal_propiedades_perfil_inercias(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                          double *Iy, double *Iz, double *Imax, double *Imin, double *It,
                                          double *Avy, double *Avz);
// The length the computations take: the given one (posicion must lie on
// it), or 10 with posicion 0.
double pzmetcal_longitud(const double *longitud_pieza, double posicion);
