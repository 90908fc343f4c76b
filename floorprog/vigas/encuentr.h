// encuentr.h - beam end outlines and the encounter of the beams at a support.
//
// A beam is stored by its axis (the points of its origin and end supports)
// and its width; it is drawn, measured and bounded by slab panels through
// the outline of its two ends, which this module alone writes.  The
// encounter routine enc_calcula_encuentro takes every beam that starts,
// ends or passes at one support, orders the beam ends (entries, via_t)
// counter-clockwise around it, gives each entry its side lines, joins each
// pair of neighbours (uneenc.cpp) and writes the outlines back.
//
// The stored outline of one end, here the origin of a beam at a column
// (left and right as seen from the origin towards the end):
//
//                  closing point 2         point 0 (left side start)
//       column   +-------x---------------o====================> left side
//       outline  |                       |          ^ web line [0]-[1]
//                |          O support    |   axis ---------->
//                |                       |          v web line [2]-[3]
//                +-------x---------------o====================> right side
//                   closing point 3        point 1 (right side start)
//
//   num_puntos_org  2..4: [0] left start, [1] right start, then the closing
//                   points, the left side's first
//   segs_org        pairs of 8-bit indices (side point 0 or 1, closing point
//                   2 or 3); an end without closing points has none (closed
//                   by its neighbours) or the single segment (0, 1) (free end)
//   puntos_esp      none or four web-line points: [0] left at the origin,
//                   [1] left at the end, [2] right at the origin, [3] right
//                   at the end; an unset slot holds (-DBL_MAX, -DBL_MAX)
// The same at the end (num_puntos_ext, segs_ext), where point 0 is still on
// the beam's left side line.
//
// An entry (via_t) looks from the support along the beam: its left and
// right are those of that direction, the mirror of the beam's own at an
// entry of the beam's end.  puntos[0]-[1] is its left side line (start,
// far point), puntos[2]-[3] its right one.
//
// Faults mended here (each tested):
//   - a stored closing segment whose point index is not below its end's
//     point count, or a stored array absent with a non-zero count, is no
//     segment (a damaged group file would be read through);
//   - a crossing of parallel or nearly parallel lines, and the sides of a
//     beam of zero axis length, never give an infinite or NaN point: the
//     crossing counts as missing (such an outline would be saved);
//   - the foot of enc2_corte_pilar farther than 1e-4 from its crossing is
//     reported and still used; a missing entry of the edited beam, a beam
//     that neither starts nor ends at a column, or a list position outside
//     1..3 are reported and leave the encounter unchanged (never a null or
//     out-of-range read);
//   - a column piece whose beam does not belong to its column is reported
//     once per encounter and the encounter goes on;
//   - a kept side of a beam that has no stored outline at that end is
//     computed afresh instead of being read from nothing.
//
// Environment switches, each read once per run (enc_lee_entorno reads them
// again): DEPPANT (overlap rule on every pair at a column), EN_BORDE_PANT
// (sides stop at a shear wall's outline).
#pragma once

#include <cstdint>

#include "apoyo.h"
#include "listas.h"
#include "plat_base.h"
#include "punto.h"
#include "trozovig.h"
#include "viga.h"

struct planta_uni_t;
struct bigpilar_t;

typedef struct via_t {
    viga_t *viga;
    double angulo;            // [0, 2pi) from the support along the beam
    uint8_t extremo;          // 1 the beam starts here, 2 it ends here, 0 it passes
    int16_t es_muro;          // wall beam taken in the all-beams stage
    punto_t *puntos[4];       // left start, left far, right start, right far
    punto_t *puntos_cierre[2];
    punto_t *puntos_esp[4];   // web lines: [0]-[1] left, [2]-[3] right
    int16_t esp_fijo[2];
    trozo_viga_t *trozo;      // the piece touching the support
    punto_t punto_ref;
} via_t;

// When set, the entry lists take only this beam's pieces and support kinds
// are read without resolving displaced supports.
extern viga_t *m_viga_filtro_encuentro;

void enc_lee_entorno(void);
BOOL enc_deppant(void);
BOOL enc_en_borde_pant(void);

void enc_calcula_encuentro(apoyo_t *ap, viga_t *vi, int modo, lista_t *vigas, int16_t comprobar,
                           struct planta_uni_t *planta);
lista_t *enc_vias_de_apoyo(apoyo_t *ap, lista_t *vigas, int *n, struct planta_uni_t *planta, BOOL soloMuros);
void enc_asigna_contornos(lista_t *lista, apoyo_t *ap, int16_t comprobar, struct planta_uni_t *planta,
                          BOOL conMuros);
void enc_libera_vias(lista_t *lista);

// While open, column encounters take their beams from an index of vigas
// built once (the list must not change until it is closed).
void enc_abre_indice(lista_t *vigas);
void enc_cierra_indice(void);

// Side lines (sides and closing points of every entry).
void enc_calcula_lados(lista_t *lista, viga_t *vi, int modo, apoyo_t *ap, struct planta_uni_t *planta,
                       BOOL conMuros);
punto_t *enc_punto_trasero_pilar(double semiIzq, double semiDer, const punto_t *desde, const punto_t *hasta,
                                 struct bigpilar_t *bp, const punto_t *despIzq, const punto_t *despDer);
punto_t *enc2_corte_pilar(const punto_t *p, const punto_t *q, struct bigpilar_t *bp, BOOL masCercano);
punto_t *enc2_punto_cierre_guardado(const via_t *via, int lado);

// Joins (uneenc.cpp); a_via is the pair (A, B), B the next entry
// counter-clockwise after A.
void enc_une_vias(via_t **a_via, double tolerancia, apoyo_t *ap, int n, int *estado,
                  struct planta_uni_t *planta);
punto_t *enc_ajusta_a_viga_pasante(const punto_t *P, const punto_t *s0, const punto_t *s1, const punto_t *t0,
                                   const punto_t *t1, const via_t *via, struct planta_uni_t *planta);
punto_t *enc_lado_de_viga_vecina(const punto_t *pt, apoyo_t *ap, const viga_t *vi, struct planta_uni_t *planta);
BOOL enc_cruce_rasante(via_t **a_via, apoyo_t *ap);
BOOL enc_corte_cerca_de_apoyo(const punto_t *p, const viga_t *vi, apoyo_t *ap);
void enc_punto_bisectriz(const punto_t *a0, const punto_t *a1, const punto_t *b0, const punto_t *b1,
                         const punto_t *o, punto_t *q);
BOOL enc_punto_entre_lados(const punto_t *p, const via_t *via);
punto_t *enc2_corte_almas(via_t **a_via, BOOL forzar, punto_t **P2, int *cual);
BOOL enc2_no_solapa_pilar_lejano(apoyo_t *ap, const trozo_viga_t *t1, const trozo_viga_t *t2);
int enc_prolonga_hasta_muro(via_t **a_via, int ind);
void enc_recorta_contra_muro(via_t **a_via);
void enc_ajusta_viga_sin_ancho(apoyo_t *ap, via_t *via, lista_t *vigasQueSeCortan, BOOL comprobar);
// The overlap angle of a side (30, 45 or 90 degrees, any other stored value
// read as 90) and its nearest-point flag, from the job defaults.
double enc2_angulo_solape(int lado);
BOOL enc2_cercano_solape(int lado);

// Helpers shared by the two files.
punto_t *enc2_corte(const punto_t *p1, const punto_t *q1, int16_t r1, const punto_t *p2, const punto_t *q2,
                    int16_t r2);
void enc2_pon(punto_t **hueco, punto_t *p);
