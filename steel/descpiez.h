// descpiez.h - the column piece record: the cross-section a column has on
// one storey.  piezas.h holds what the job and the floor model use; this
// header adds the rest of the record's own operations.
//
// A piece is one of four kinds, each with one sub-record, the three others
// NULL:
//     DESCPIEZ_RECTANGULO  ancho_x, ancho_y (m), each 0.001 < v < 100
//     DESCPIEZ_CIRCULO     diametro (m), 0.001 < d < 100
//     DESCPIEZ_METALICA    the steel member (owned) and traspuesta (turned 90 degrees)
//     DESCPIEZ_GENERICA    a profile description (owned) of type 17, 19 or 32
// descpiez_integridad asserts that at every entry taking a piece.  The piece
// is owned by the column storey that holds it; descpiez_libera frees it.
//
// File form (binary data file):
//     byte 1 | u16 kind
//     rectangle: double ancho_x | double ancho_y
//     circle:    double diametro
//     steel:     the member's record | BOOL byte traspuesta
//     generic:   the profile description's record
// A version-0 generic piece has a u16 profile type between the kind and the
// description, which is the description's old form.
//
// Mended: the setters of the widths and the diameter were to accept
// 0.0001 < v < 100 while the record asks 0.001 < v < 100, so a value such as
// 0.0005 was set and then stopped the next check; they take the record's
// bounds, and a value outside them is refused with the piece unchanged.
#pragma once

#include "descperf.h"
#include "piezas.h"
#include "pzmetstr.h"

#define DESCPIEZ_VERSION_FICHERO 1

BOOL descpiez_integridad(const descpiez_t *pieza, const array_t *series_perfiles);
// A steel piece taking over the member.
descpiez_t *descpiez_crea_metalica(miembro_metalico_t *pieza, BOOL traspuesta);
// A generic piece holding a new description built from these fields.
descpiez_t *descpiez_crea_generica(uint16_t tipo_perfil, int32_t tipo_datos_perfil, uint16_t indice_serie,
                                   uint16_t indice_perfil, const char *nombre, const array_t *datos,
                                   const array_t *series_perfiles);
const perfil_t *descpiez_perfil_generico(const descpiez_t *pieza);
// Setters of a rectangle's widths, a circle's diameter and a steel piece's
// turn: FALSO, the piece as it was, for a value outside 0.001 < v < 100 or
// a piece of another kind.
BOOL descpiez_asigna_hdim_x(descpiez_t *pieza, double valor);
BOOL descpiez_asigna_hdim_y(descpiez_t *pieza, double valor);
BOOL descpiez_asigna_hdiam(descpiez_t *pieza, double valor);
BOOL descpiez_asigna_traspuesta(descpiez_t *pieza, BOOL traspuesta);
// Whether one section describes the whole piece: a steel piece's member
// without haunches, variable depth or separation; every other kind.
BOOL descpiez_seccion_constante(const descpiez_t *pieza);
// Area, inertias about x and y, torsion constant, centroid offsets and
// widths of a concrete or generic piece; every output may be NULL.
void descpiez_propiedades(const descpiez_t *pieza, const array_t *series_perfiles, double *area, double *ix,
                          double *iy, double *it, double *xg, double *yg, double *bx, double *by);
