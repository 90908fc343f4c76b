// tpantstr.h - how the wall design walks the job's two wall tables: the
// table of vertical bars and the table of horizontal bars.
//
// A position in a wall table is a pair kept by the design and changed here
// in place through pointers:
//
//   indTabla    index of the current entry; numEntradas: table exhausted
//   invertido   0 or 1: the entry is used with its two faces swapped
//
//   invertido | right face takes | left face takes
//   ----------+------------------+----------------
//       0     |      cara1       |      cara2
//       1     |      cara2       |      cara1
//
// A wall entry (tab_ent_losas_t of a TABLA_PANTALLA table) keeps cara1 in
// `base` and cara2 in `ref`: a spacing `cada` in whole millimetres and a
// diameter index into the series of the wall bars.  An entry is symmetric
// when both faces have the same spacing and diameter; it is never used
// inverted.  The ratio of a face is its bar area (m2) over its spacing (m).
//
// Rules: positions only move forward and never beyond numEntradas; a walk
// that exhausts a table leaves invertido 0.  Nothing is allocated, nothing
// is cached: every ratio is worked out from the series handed in.  Broken
// preconditions are failed checks of this module; the searches never talk
// to the user.  The module owns nothing.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "tabrec.h"

struct serie_diametros_t;

// ---------------------------------------------------------------- walking
// 1 when both faces of the entry carry the same bars.
int tpantstr_entrada_simetrica(const tab_ent_losas_t *entrada);
// The next symmetric entry after the current one, or numEntradas.
void tpantstr_siguiente_simetrica(const tabla_armado_t *tabla, uint16_t *indTabla);
// One step of a walk that tries every entry that is not symmetric both ways:
// (i, 0) -> (i, 1) -> (i + 1, 0); a symmetric entry goes straight to the next.
void tpantstr_siguiente_con_inversion(const tabla_armado_t *tabla, uint16_t *indTabla, uint16_t *invertido);
// siguiente_simetrica when only symmetric entries are wanted and no
// inversion is forced, else siguiente_con_inversion.
void tpantstr_avanza(const tabla_armado_t *tabla, uint16_t *indTabla, uint16_t *invertido, int solo_simetricas,
                     int forzar_inversion);

// ---------------------------------------------------------------- one entry
// 1 when the wall thickness lies within the entry's range, both ends
// included.
int tpantstr_entrada_vale_canto(const tabla_armado_t *tabla, uint16_t indice, double espesor_m);
// The bars of the right (left) face of entry indice used as invertido says:
// the diameter index and the spacing in metres.
void tpantstr_cara_derecha(const tabla_armado_t *tabla, uint16_t indice, uint16_t invertido, uint16_t *indDiam,
                           double *separacion_m);
void tpantstr_cara_izquierda(const tabla_armado_t *tabla, uint16_t indice, uint16_t invertido, uint16_t *indDiam,
                             double *separacion_m);

// ---------------------------------------------------------------- raising the bars
// Moves the vertical and the horizontal position to later entries that give
// each face and direction whose factor exceeds 1 that factor times its
// present ratio, without lowering the other face.  Factors in the order
// vertical right, horizontal right, vertical left, horizontal left; at least
// one must exceed 1.
void tpantstr_aumenta_armado(const tabla_armado_t *tablaPantV, const tabla_armado_t *tablaPantH,
                             const serie_diametros_t *diametrosV, const serie_diametros_t *diametrosH,
                             uint16_t *indVertical, uint16_t *armInvertidoVer, uint16_t *indHorizontal,
                             uint16_t *armInvertidoHor, double cf_vert_der, double cf_horz_der, double cf_vert_izq,
                             double cf_horz_izq);
// The searches behind it.  The first later position whose right (left)
// ratio reaches tension times the starting one while the other face keeps
// at least its starting ratio; or both faces reach their factors.
// horizontal only picks the wording of the index check (the horizontal
// table's position rather than the vertical one's).
void tpantstr_aumenta_derecha(const tabla_armado_t *tabla, const serie_diametros_t *diametros, double tension,
                              uint16_t *indTabla, uint16_t *invertido, BOOL horizontal = FALSO);
void tpantstr_aumenta_izquierda(const tabla_armado_t *tabla, const serie_diametros_t *diametros, double tension,
                                uint16_t *indTabla, uint16_t *invertido, BOOL horizontal = FALSO);
void tpantstr_aumenta_ambas(const tabla_armado_t *tabla, const serie_diametros_t *diametros, uint16_t *indTabla,
                            uint16_t *invertido, double cf_derecha, double cf_izquierda, BOOL horizontal = FALSO);
