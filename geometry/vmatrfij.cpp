// vmatrfij.cpp - fixed-size matrix services, by the names of their callers.
#include "vmatrfij.h"

#include "velkmatr.h"

void vmatr_invierte_3x3(double m[3][3]) { vmatr_inversa_3x3(m); }
void vmatr_producto_3x3(const double m[3][3], const double v[3], double r[3]) { vmatr_producto_3x3_vector(m, v, r); }
void vmatr_invierte_2x2(double m[2][2]) { vmatr_inversa_2x2(m); }
void vmatr_producto_2x2(const double m[2][2], const double v[2], double r[2]) { vmatr_producto_2x2_vector(m, v, r); }
