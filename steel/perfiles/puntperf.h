// puntperf.h - the outline of a profile as a contour, from its type and
// real data.
//
// A dispatch on the type that hands the dimensions, in the section
// library's order, to its outline builder (contperf): polygon 0 the outer
// boundary counter-clockwise, polygon 1 the hole of a hollow shape; the
// section lies in the first quadrant touching both axes, y along the
// flanges and z along the webs.  num_puntos_arco is the builders' points
// per whole circle for bends, tubes and rounds (the drawing passes 28);
// orientacion FALSO mirrors the shapes that are not symmetric about the
// vertical axis.  Types 26 (variable-depth I) and 32 (generic profile)
// have no outline: an internal error.  The contour is the caller's
// (Cnt2D_Libera).
//
// The builders of the section library under their own names: the I,
// channel, T, angle, box, tube, round, square, rectangle and flat bar are
// contperf_doble_te, _u_laminada, _te, _angulo_laminado,
// _angulo_igual_laminado, _cajon, _tubo, _circulo, _cuadrado_macizo,
// _rectangulo, _pletina; the cold-formed ones contperf_c_conformada,
// _c_rigidizada_conformada, _c_rigidizada_alma_conformada (type 25),
// _zeta_conformada, _zeta_rigidizada_conformada, _omega_conformada,
// _omega_inclinada_conformada, _omega_inclinada_rigidizada_conformada,
// _omega_inclinada_angulo_calculado (type 33), _rectangular_hueco_conformado,
// _cuadrado_hueco_conformado, _angulo_conformado, _angulo_igual_conformado,
// _angulo_rigidizado_conformado, _angulo_igual_rigidizado_conformado.
#pragma once

#include <cstdint>
#include "array.h"
#include "cont2d.h"
#include "plat_base.h"

Cnt2D *puntperf_contorno_perfil(uint16_t tipo_perfil, const array_t *datos, int num_puntos_arco, BOOL orientacion);
