// entraba.h - entry of the drop panels (abacos) of waffle slabs: the
// rectangle of a drop panel fitted to the ribs of its waffle, and the module
// state that the drop-panel entry shares with the panel modules.
//
// A drop panel is a solid rectangle of a waffle slab (PANYO_RETICULAR)
// around a column, a panel of kind PANYO_ABACO tied to its waffle and to the
// floor's drop-panel records (abacos.h).  Its outline runs along the ribs.
//
// Rectangle: an array of four points, corner 0 to 3 around it.  In the
// waffle's own axes, u along the waffle angle and v at +90 degrees:
//
//        3 (-u,+v) +-----------+ 2 (+u,+v)          v
//                  |           |                    ^
//                  |           |                    |
//        0 (-u,-v) +-----------+ 1 (+u,-v)          +--> u
//
// Corners 0 and 2 are the first diagonal, 1 and 3 the second.  Rib grid of
// the waffle: spacings and rib widths along x act along u, those along y
// along v; the grid origin is the waffle's reference point (pa_punto).
//
// m_punto_referencia_abacos: the centre of the box of all column centres of
// the current floor group, NULL until the first automatic drop panel of the
// group computes it; eab_libera_punto_guardado (called by the floor-group
// loading) frees it.  The quadrant of a column against it decides which
// diagonal is fitted first.
//
// Sources: entraba_ajuste.cpp (fitting), entraba_contorno.cpp (contour
// beams), entraba.cpp (one drop panel), entraba_auto.cpp (around columns
// and walls), entraba_regenera.cpp (after a waffle change).
//
// The beam alignments name their beams by position in the floor's beam
// list: where joined drop panels or a regeneration delete contour beams,
// the alignments are renumbered from a snapshot (alvi_fotografia,
// alvi_renumera; the regeneration through the drop-panel deletion).
//
// Departures:
//   - the local rebuild (a rectangle that rests on fewer than two columns
//     and crosses the waffle's contours fewer than three times) narrows
//     the floor's panel list to the waffle and the panels beside its
//     pieces while the contour beams are related, and the panels born go
//     to the end of the floor's list; the floor's pieces without panel are
//     not swapped for the waffle's pieces, since the contour beams never
//     reach beyond the waffle;
//   - the contour beams are placed without rebuilding contours while they
//     float inside the waffle (its walk would report them), and a ring of
//     them closed inside one panel then cuts it: the piece-panel relation
//     only cuts a panel along pieces that meet its contours;
//   - the beam entry's search of supports leaves contour beams of type 28
//     out; the ends of a stretch find them here (axis within 0.00005, or
//     0.005 for a new one in line);
//   - a rectangle whose corners lie beyond 32.767 m of its centre, or a
//     depth below the waffle beyond 65535 cm or negative, is refused with a
//     report before anything changes, where the record's 16-bit millimetres
//     wrapped (a fault); a merged depth is kept at 65535 at most;
//   - a creation that converts no panel makes no new record (it would name
//     no drop panel, and the floor reader drops such a record, so the
//     records after it would change number at the next save); a given
//     record is still filled;
//   - where a corner of the rectangle lies inside a beam's band, between
//     its face and its axis, the two sides that meet there end beside the
//     beam on one support at the foot of the corner, where carried on to
//     the axis they crossed and closed no panel (a fault);
//   - the end rectangles of an oblique wall's chain take the short end
//     length on the side facing the wall by the sign of the wall's
//     component on the chain's axis in the waffle's axes; the sign of its
//     plan component chose the wrong side for a turned waffle (a fault).
#pragma once

#include <cstdint>

#include "array.h"
#include "listas.h"
#include "plat_base.h"
#include "punto.h"

typedef struct panyo_t panyo_t;
struct arm_base_t;
struct bigpilar_t;
struct planta_uni_t;
struct viga_t;

/* ---------------------------------------------------------------- shared state */

extern punto_t *m_punto_referencia_abacos;
extern uint8_t m_regenerando_abacos;     // many drop panels in a row: no ribs for waffles
extern array_t *s_ids_abacos_nuevos;     // new records of the running all-columns command, else NULL
extern panyo_t *m_reticular_en_abaco;    // the waffle being cut, NULL outside a creation
extern uint8_t m_rehacer_local_abaco;    // the local rebuild of a creation is running
// The panel rebuild mode shared with the piece-panel relation is its
// m_etapa (ptv.h): a creation sets 0 when it starts, 2 once it made beams.

// The floor-group loading's callback: frees m_punto_referencia_abacos.
void eab_libera_punto_guardado(void);
// Whether drop panels are being generated in a row (the joist generation
// makes no ribs for waffle panels then).
BOOL eab_rehaciendo_reticulares(void);

/* ---------------------------------------------------------------- rectangle fitted to the ribs */

// Fits the four corners of rect (in place) to the ribs of the waffle
// panel reticular.  hacia_fuera 1: fitted corners only move outward (drop
// panels around columns and walls); 0: to the nearest admissible point.
// cuadrante 0..4, 0 read as 1.
void eab_ajusta_abaco_a_nervios(punto_t *rect[4], panyo_t *reticular, double seno, double coseno, int hacia_fuera,
                                int cuadrante);
// The other two corners (p2, p4) of the rectangle along the waffle axes of
// which p1 and p3 are opposite corners: p2 takes the u of p3 and the v of
// p1, p4 the u of p1 and the v of p3.
void eab_completa_rectangulo(const punto_t *p1, const punto_t *p3, double coseno, double seno, punto_t *p2,
                             punto_t *p4);
// Moves (x, y) by du along u and dv along v.
void eab_desplaza_punto_girado(double *x, double *y, double du, double dv, double seno, double coseno);
// 1 when no corner coincides with the next one (3 with 0 included), else 0.
int eab_rectangulo_valido(punto_t *const rect[4]);
// Quadrant 1..4 of p against m_punto_referencia_abacos (tolerance 0.00005;
// a point on the reference lines counts right and top); 0 without it.
int eab_cuadrante(const punto_t *p);

/* ---------------------------------------------------------------- contour beams */

// A cut point of a side: kind 0 an end of the side, 1 a crossing of the
// waffle's outer contour, 2 of one of its holes.  Owns its point.
typedef struct corte_abaco_t {
    punto_t *punto;
    uint8_t tipo;
} corte_abaco_t;

// The part of one side inside the waffle: the side's ends and the cut
// points of its stretches in pairs, ordered along the side.
typedef struct tramo_abaco_t {
    punto_t org, ext;
    lista_t *cortes;   // of corte_abaco_t
} tramo_abaco_t;

corte_abaco_t *eab_crea_corte(punto_t *p, uint8_t tipo);   // takes p
void eab_libera_corte(corte_abaco_t *c);
void eab_libera_tramo(tramo_abaco_t *t);
// b lies above a by 0.00005 or more, or level with it and to its right.
BOOL eab_punto_anterior(const punto_t *a, const punto_t *b);
BOOL eab_compara_cortes(const corte_abaco_t *a, const corte_abaco_t *b);
// Appends to tramos at most one tramo_abaco_t for the side org-ext inside
// reticular; adds to *ncortes the contour crossings kept and sets
// *corteEnHueco when one crosses a hole.  A side crossing the contours more
// than once sets the panel rebuild mode (m_etapa) to 2.  Result 0.
int eab_tramos_lado_en_panyo(const punto_t *org, const punto_t *ext, panyo_t *reticular, lista_t *tramos,
                             int *ncortes, int *corteEnHueco);
// Consumes tramos: one type-28 beam (or more) per stretch, entered in the
// floor's beam list and appended to vigas_nuevas; apoyos (may be NULL)
// gets the column supports and the supports on existing beams.  1 when a
// stretch end had to go on the side of a contour beam of the waffle.
int eab_entra_vigas_contorno(lista_t *tramos, lista_t *vigas_nuevas, panyo_t *reticular, lista_t *apoyos,
                             struct planta_uni_t *planta);
// While set, the support searches of the contour beams look only at the
// columns and beams of the floor that can answer at a point within the
// rectangle's box (same answers, in the floor's order); without it, at the
// whole floor.  eab_genera_abaco sets it around its contour entry.
void eab_busqueda_en_rectangulo(punto_t *const rect[4], struct planta_uni_t *planta);
void eab_busqueda_en_planta(void);

/* ---------------------------------------------------------------- one drop panel */

// Makes one drop panel from the fitted rectangle rect inside the waffle
// panel reticular: contour beams of type 28, the split of the waffle, the
// panels inside the rectangle turned into drop panels, the record (new
// when id is 0, its identifier appended to ids_nuevos when given; else
// record id) and the merge with the drop panels they touch.  pilar may be
// NULL; centro is the drop panel's centre; desc the depth below the waffle
// (cm, 0 for automatic ones); panyos_del_pilar (may be NULL) the waffles
// the caller works through, left alone.  *panyo_entero (may be NULL) is 1
// when the whole waffle became the drop panel of its neighbour.
// Result: the waffle left outside, reticular when nothing was made, the
// neighbour for a whole panel, or NULL.
// A rectangle whose corners lie beyond 32.767 m of its centre, or a depth
// beyond 65535 cm, is refused with a report before anything changes.
panyo_t *eab_genera_abaco(punto_t *rect[4], panyo_t *reticular, lista_t *panyos_del_pilar, struct bigpilar_t *pilar,
                          const punto_t *centro, int id, double seno, double coseno, const struct arm_base_t *arm_base,
                          int32_t desc, array_t *ids_nuevos, struct planta_uni_t *planta, int16_t *panyo_entero);
// The rectangle moved outward by 0.005 on every side (a new region).
lista_t *eab_recinto_ampliado(punto_t *const rect[4]);
// Moves the candidates inside recinto to dentro; the first one left.
panyo_t *eab_panyos_dentro_recinto(const lista_t *recinto, lista_t *candidatos, lista_t *dentro);
// The contour's centroid and at least half its vertices lie in recinto.
BOOL eab_panyo_mayoritario_dentro(const lista_t *recinto, const lista_t *contorno);
// pa becomes a drop panel of reticular, of depth desc below it.
void eab_convierte_en_abaco(panyo_t *pa, const struct arm_base_t *arm_base, panyo_t *reticular, int32_t desc,
                            const struct bigpilar_t *pilar, struct planta_uni_t *planta);
// Merges abaco with the drop panels it touches across contour beams (they
// leave nuevos); the deeper depth is kept.
void eab_une_abacos_contiguos(panyo_t *abaco, lista_t *nuevos, struct planta_uni_t *planta);
// The whole waffle becomes a drop panel of its first connected waffle when
// the rectangle holds it; that neighbour, or NULL.
panyo_t *eab_abaco_panyo_entero(panyo_t *reticular, punto_t *const rect[4], const struct bigpilar_t *pilar,
                                const punto_t *centro, int id, double seno, double coseno,
                                const struct arm_base_t *arm_base, int32_t desc, array_t *ids_nuevos,
                                struct planta_uni_t *planta);

/* ---------------------------------------------------------------- automatic drop panels */

// The drop panels of one column (reticular NULL: every waffle around it);
// ids is the all-columns command's row of new record identifiers, or NULL.
// A shear-wall column gets them along its wall unless ABPANT is set.
void eab_abaco_pilar(struct bigpilar_t *pilar, panyo_t *reticular, array_t *ids, struct planta_uni_t *planta);
// Drop panels for every column of the floor, then the ribs of the waffles
// they touch.  The End key stops it after the current column.
void eab_abacos_planta(struct planta_uni_t *planta);
// The piece-panel relation split record id in two: id_nuevo is also new
// when id is a record of the running all-columns command.
void eab_registra_id_nuevo(int id, int id_nuevo);
// New list of the waffles around a column (con_otros: drop panels and
// solid slabs too; todos_los_trozos: every piece of its beams).
lista_t *eab_panyos_alrededor_pilar(struct bigpilar_t *pilar, lista_t *vigas, lista_t *panyos, const punto_t *p,
                                    BOOL con_otros, BOOL todos_los_trozos);
// The extents beyond the element's outline towards +u, +v, -u, -v (m):
// a sixth of the clear distance to the nearest neighbour in a +-20 degree
// cone, between 2.5 and 5 times the depth (2.5 without neighbour).
void eab_vuelos_abaco(struct bigpilar_t *pilar, struct viga_t *viga_pantalla, lista_t *pilares, lista_t *vigas,
                      double angulo, double seno, double coseno, double canto, double vuelos[4],
                      struct planta_uni_t *planta);
// Corners 0 (org) and 2 (ext) of the rectangle around a column, or around
// a shear-wall beam when pilar is NULL.
void eab_esquinas_abaco(struct bigpilar_t *pilar, struct viga_t *viga_pantalla, lista_t *pilares, lista_t *vigas,
                        double angulo, double seno, double coseno, double canto, punto_t *org, punto_t *ext,
                        struct planta_uni_t *planta);
// The drop panels along the shear wall of a column; FALSO (nothing made)
// when its wall has no beams or a wall beam does not end on columns.
BOOL eab_abacos_pantalla(struct bigpilar_t *pilar, panyo_t *reticular, array_t *ids, struct planta_uni_t *planta);

/* ---------------------------------------------------------------- regeneration after a waffle change */

// Makes the drop panels of the records ids again in reticular (direction
// seno, coseno), fitted to its ribs, each keeping its identifier.  With
// abaco the records are those listing it and its old panels are deleted
// first (their base reinforcement, depth, slab identifiers and state are
// kept); arm_base must then be NULL.  Otherwise arm_base (taken over and
// freed) and desc serve the new panels.  id_excluido is left alone.  The
// waffle left after the last cut.
panyo_t *eab_regenera_abacos(panyo_t *abaco, int id_excluido, panyo_t *reticular, double seno, double coseno,
                             array_t *ids, struct arm_base_t *arm_base, int32_t desc, struct planta_uni_t *planta);
// New row of the slab identifiers and state flags of the records' panels.
array_t *eab_guarda_ids_losa(const array_t *ids, struct planta_uni_t *planta);
// Puts the saved slab identifiers and states back (frees guardado).
void eab_restaura_ids_losa(const array_t *ids, array_t *guardado, int id_excluido, struct planta_uni_t *planta);
// 1 when another record of the same column (with the same corners, when
// id is given) already has a drop panel in the waffle panyo.
int16_t eab_abaco_repetido(int16_t pos_pilar, panyo_t *panyo, int id, struct planta_uni_t *planta);
