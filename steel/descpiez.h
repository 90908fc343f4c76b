// descpiez.h - the column piece record: the cross-section a column has on
// one storey.  piezas.h holds what the job and the floor model use; this
// header adds the rest of the record's own operations.
//
// A piece is one of four kinds, each with one sub-record, the three others
// NULL:
//     DESCPIEZ_HORMIGON_RECTANGULAR  ancho_x, ancho_y (m), each 0.001 < v < 100
//     DESCPIEZ_HORMIGON_CIRCULAR     diametro (m), 0.001 < d < 100
//     DESCPIEZ_METALICA              the steel member (owned) and traspuesta (turned 90 degrees)
//     DESCPIEZ_GENERICA              a profile description (owned) of type 17, 19 or 32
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
// Mended: a piece record of a higher version or an unknown kind stopped
// the reading on an assertion; it is the file's read error (the job is
// refused with the file named).
#pragma once

#include "descperf.h"
#include "piezas.h"
#include "cont2d.h"
#include "polig2d.h"
#include "pzmetstr.h"

#define DESCPIEZ_VERSION_FICHERO 1

BOOL descpiez_integridad(const descpiez_t *pieza, const array_t *series_perfiles);
// A generic piece holding a new description built from these fields.
descpiez_t *descpiez_crea_generica(uint16_t tipo_perfil, int32_t tipo_datos_perfil, uint16_t indice_serie,
                                   uint16_t indice_perfil, const char *nombre, const array_t *datos,
                                   const array_t *series_perfiles);
// Generic solids of their own data (no series, no name): a rectangle of
// canto along y and ancho along x, a round of the diameter.
descpiez_t *descpiez_crea_rectangulo_macizo(double canto, double ancho, const array_t *series_perfiles);
descpiez_t *descpiez_crea_redondo_macizo(double diametro, const array_t *series_perfiles);
// A steel piece on the default member of the job's series, which the job
// gets from the current library when it has none (func_di_DlogEditScrollFich
// shows a conversion report; it must be given).  Not turned.
descpiez_t *descpiez_crea_metalica_por_defecto(array_t **series_perfiles, void (*func_di_DlogEditScrollFich)(void));
const descr_perfil_t *descpiez_perfil_generico(const descpiez_t *pieza);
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
// Area, inertias about x and y, torsion constant, centroid offsets (from
// the middle of the widths) and widths of the piece at posicion along a
// member of length *longitud_pieza (NULL: the start); every output may be
// NULL.  A steel piece answers its member's, turned or not.
void descpiez_propiedades(const descpiez_t *pieza, const array_t *series_perfiles, const double *longitud_pieza,
                          double posicion, double *area, double *ix, double *iy, double *it, double *xg, double *yg,
                          double *bx, double *by);
// A new outline of the piece at the position, centred on the middle of its
// extents (circles and arcs with num_puntos points a circle).
Cnt2D *descpiez_contorno(const descpiez_t *pieza, const array_t *series_perfiles, const double *longitud_pieza,
                         double posicion, int num_puntos, BOOL orientacion_directa);
// Draws the outline scaled by factor_escala with the piece's centroid on
// (x, y) and turned by angulo about it, through fdiblin; unir draws
// several polygons as one figure, the edges they share once.
void descpiez_dibuja(void *salida, const descpiez_t *pieza, const array_t *series_perfiles,
                     const double *longitud_pieza, double posicion, double factor_escala, double angulo, double x,
                     double y, Plg2D_dibuja_linea_t fdiblin, BOOL unir);
// Replaces *pieza by an equivalent piece of kind tipo (the old one freed):
// sizes rounded to multiples of redondeo, a new steel piece the default
// one (descpiez_crea_metalica_por_defecto).  The same kind leaves it alone.
void descpiez_cambia_tipo(descpiez_t **pieza, int tipo, array_t **series_perfiles, double redondeo,
                          void (*func_di_DlogEditScrollFich)(void));
