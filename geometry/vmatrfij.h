// vmatrfij.h - the fixed-size matrix services under the names the
// materials and section code calls them by (vmatr_).
//
// Thin forms of the 2x2 and 3x3 routines of velkmatr.h on caller-owned
// arrays: an inverse in place (a zero determinant is reported, "d != 0.",
// and the matrix is left as it was) and the product of a matrix and a vector.
#pragma once

void vmatr_invierte_3x3(double m[3][3]);
void vmatr_producto_3x3(const double m[3][3], const double v[3], double r[3]);   // r = m.v
void vmatr_invierte_2x2(double m[2][2]);
void vmatr_producto_2x2(const double m[2][2], const double v[2], double r[2]);   // r = m.v
