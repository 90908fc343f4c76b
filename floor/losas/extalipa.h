// extalipa.h - extension of alignments across panels: the panels over which
// a negative bar laid inside one panel may run on (those at a level where
// the bar still fits), and where the extended line of a segment leaves that
// set of panels and the panel itself.
//
// Levels are metres from the panel's level offset; the cover (always 1.5 cm
// in the callers) is given in centimetres.  The level band of a panel, with
// c the cover and d its level offset:
//   opening                    none (both bounds 1e100)
//   one-way, waffle, hollow    top = bottom = d; with a topping t,
//                              top = d - c, bottom = d - (t - c)
//   solid, drop, foundation    top = d - c, bottom = d - depth + c
// and the level of a starting panel (one-way, waffle or hollow-core) is d,
// minus c when it has a topping.
//
// Pieces: the part of a line inside a panel outline is a pair of element
// records (vl_t of rpa.h, entry then exit), each the point where the line
// crosses the outline and the element (beam face, opening edge, column)
// that bounds it there.  A union of pieces is a list of such pairs, ordered
// along the line and disjoint; it owns its records (rpa_libera_vls).
//
// Departure, a fault mended: extalipa_tramo_de_s1 and extalipa_extiende
// answer FALSO, and clear the inside flag when given, where no piece holds
// s1 (the walk went on from a null piece).
#pragma once

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

typedef struct panyo_t panyo_t;
struct planta_uni_t;
struct vl_t;

#define EXTALIPA_RECUBRIMIENTO_CM 1.5

/* ---------------------------------------------------------------- levels */

void extalipa_banda(const panyo_t *pa, double recubrimiento_cm, double *superior, double *inferior);
// Whether panel pa continues the starting panel de_partida.
BOOL extalipa_continua(const panyo_t *de_partida, const panyo_t *pa, double recubrimiento_cm);
// New list: the panel and every panel reachable from it through neighbours
// that continue it.
lista_t *extalipa_panyos_continuos(panyo_t *pa, struct planta_uni_t *planta, double recubrimiento_cm);

/* ---------------------------------------------------------------- extension of a segment */

// The edges of the continuation set (panyos, or the panel's own when NULL)
// on the line s1 - s2 and, when asked, where it leaves the panel itself and
// the depths of the elements at the edges.  Each output but the two edges
// may be NULL; *s1_s2_dentro_de_exteriores (which needs both exterior
// points) is cleared when s2 lies beyond the panel's own piece.  FALSO
// when no piece holds s1.
BOOL extalipa_extiende(const punto_t *s1, const punto_t *s2, panyo_t *pa, struct planta_uni_t *planta,
                       const lista_t *panyos, double recubrimiento_cm, punto_t *origen_exterior,
                       punto_t *extremo_exterior, punto_t *borde_origen, double *canto_origen, punto_t *borde_extremo,
                       double *canto_extremo, BOOL *s1_s2_dentro_de_exteriores);

// While on, the outline of every panel met is kept, with the floor's panels
// in strips across each direction of line met and the place of each panel
// in each list given, until it is switched off, which frees them: only the
// panels of a line's strip are tried.  For a caller extending many lines
// over a floor whose panels, and whose lists given, do not change
// meanwhile.  The answers are the same.
void extalipa_memoriza_contornos(BOOL activo);

/* ---------------------------------------------------------------- unions of pieces */

// Merges the pieces of one panel into the union and frees the piece list.
void extalipa_une_tramos(lista_t *union_tramos, lista_t *piezas, const punto_t *s1, const punto_t *s2);
// Merges the piece entrada - salida (records taken over) into the union.
void extalipa_une_intervalo(lista_t *union_tramos, struct vl_t *entrada, struct vl_t *salida);
// The first piece holding s1: its two points and, when asked, the depths of
// their elements (a column: the panel's own depth).  FALSO when none.
BOOL extalipa_tramo_de_s1(const punto_t *s1, const punto_t *s2, const lista_t *union_tramos, const panyo_t *pa,
                          punto_t *p_org, double *canto_org, punto_t *p_ext, double *canto_ext, BOOL *s1_s2_dentro);
double extalipa_canto_elemento(const struct vl_t *registro, const panyo_t *pa);

/* ---------------------------------------------------------------- test commands */

// Receives n and the two edges of an extended line.
typedef void (*extalipa_dibuja_t)(int n, double x_org, double y_org, double x_ext, double y_ext);
void extalipa_test_panyo(panyo_t *pa, struct planta_uni_t *planta, int n, extalipa_dibuja_t dibuja);
void extalipa_test(struct planta_uni_t *planta, int n, extalipa_dibuja_t dibuja);
