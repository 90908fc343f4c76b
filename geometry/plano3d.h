// plano3d.h - planes of space as equations (plano3d_).
//
// plano3d_t is the plane a.x + b.y + c.z + d = 0; (a, b, c) is its normal,
// of any length unless plano3d_normaliza made it unit.  The record is plain
// data of fixed size and owns nothing: callers hold it by value or allocate
// it themselves, and plano3d_copia copies the four values.
//
// Relations between planes use the absolute bound 0.00005 for small normal
// components and SON_IGUALES for ratios; the constant terms of two planes
// are compared with the wider bound 0.0003.  Results that cannot be formed
// are FALSO (relations, intersection) or DBL_MAX in every output (a view
// position of a plane seen edge-on).  Preconditions are checks that report
// and let the call go on; after one, no output is written through NULL.
#pragma once

#include "array.h"
#include "plat_base.h"

// View kinds of plano3d_punto_de_proyeccion: 0 oblique (u = x + y,
// v = z + y/2), 1 plan (x, y), 2 elevation (x, z), 3 elevation (y, z),
// 4 elevation (-y, z), 5 isometric.
#define PLANO_YN_Z 4

struct plano3d_t {
    double a, b, c, d;   // a.x + b.y + c.z + d = 0
};

// --- building planes ---
// Normal (P2 - P1) x (P3 - P1), twice the triangle's area long.
void plano3d_por_tres_puntos(double x1, double y1, double z1, double x2, double y2, double z2,
                             double x3, double y3, double z3, plano3d_t *plano);
// The plane of a space polygon (elem_PUNTO3D array of at least 3 points): the
// first fan triangle from point 0 whose normal points like the sum of all of
// them.  Left unchanged when no triangle qualifies.
void plano3d_de_poligono(const array_t *puntos, plano3d_t *plano);
void plano3d_copia(plano3d_t *destino, const plano3d_t *origen);

// --- normal and normal form ---
void plano3d_normaliza(plano3d_t *un_plano);   // |(a, b, c)| = 1; a zero normal is refused
void plano3d_normal(const plano3d_t *un_plano, double *normal_x, double *normal_y, double *normal_z);
// The plane as vectDir.X = dist with dist >= 0.
void plano3d_forma_normal(const plano3d_t *un_plano, double *vectDir_x, double *vectDir_y,
                          double *vectDir_z, double *dist);

// --- views ---
// The point of the plane that the view of kind proy shows at (u, v).
void plano3d_punto_de_proyeccion(const plano3d_t *un_plano, double u, double v, double *x_en_plano,
                                 double *y_en_plano, double *z_en_plano, int proy);

// --- relations and intersection ---
// Normals proportional; razon (may be NULL) gets normal 1 / normal 2, or 1e300
// when every component of both normals is negligible.
BOOL plano3d_paralelos(const plano3d_t *un_plano, const plano3d_t *otro, double *razon);
BOOL plano3d_coincidentes(const plano3d_t *un_plano, const plano3d_t *otro);
// CIERTO with the point of the common line nearest the origin and its
// direction (normal 1 x normal 2 of the normal forms, not unit); FALSO with
// the outputs untouched for parallel planes.
BOOL plano3d_interseccion(const plano3d_t *un_plano, const plano3d_t *otro, double *p_recta_x,
                          double *p_recta_y, double *p_recta_z, double *vectDir_recta_x,
                          double *vectDir_recta_y, double *vectDir_recta_z);
