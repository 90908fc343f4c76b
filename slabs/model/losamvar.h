// losamvar.h - the variable alignments of a mesh: every three alignments
// 3k, 3k + 1, 3k + 2 of a direction merged into variable alignment k, whose
// elements hold, at one coordinate, the node of the centre line (3k + 1)
// and those of the lines beside it (lcalinvar.h says which side is which);
// a line without a node at that coordinate gives 0 and mark 0.
//
// The elements are taken in coordinate order over the three lines, within
// the mesh's slabs 1 .. numLosas; a tie takes every line at that
// coordinate.  A whole coordinate below 1024 is stored as CoordLoc itself,
// another goes to the variable alignment's own table.
//
// Departures:
// - A variable alignment past 65,535 elements (three lines of up to 65,535
//   each) is refused naming it (exit 4), not wrapped; so are the other
//   failed checks (alignment counts that are not multiples of 3, a
//   coordinate that disagrees between the lines).
// - The elements grow by doubling, not one at a time.
// - lc_junta_anterior's and lc_nudos_anteriores' failed checks are refusals
//   (exit 4) naming the check, after warning 840 for a gap of 0 or less.
//
// Coarse blocks (lc_bloques_alineaciones_var): along each pair of
// horizontal variable alignments k, k + 1, a run of four plain elements
// (all three nodes present, every mark 0) starting at a whole coordinate
// x1 = 2 mod 3, whose crossing vertical alignments x1 div 3 and the next
// have plain runs too, is one block of 3 x 3 cells: its elements get
// agrupadoIzq / agrupadoDer, and its sixteen nodes go to the mesh's
// AGRUPACI file as i32 each less the mesh's first slab node, corners
// first, then the outer rows', the outer columns' and the inner nodes.
// A run must start at least separacionMinBorde (1000; 4 with MALLAVAR set)
// elements before each alignment's end, and never first on the horizontal
// ones; the next block starts three elements on.
// Departures, faults mended:
// - a block near the end of the second horizontal alignment (its run not
//   separacionMinBorde before the end) stopped the run on an assertion;
//   it is passed over like every other block that cannot be formed; so is
//   a run whose fourth element does not lie at x1 + 3 mod 3;
// - the blocks are formed by a function of their own, after the merge, so
//   the merge writes no file; the other failed checks are refusals naming
//   the alignments and the element (exit 4).
#pragma once

#include <cstdint>
#include <cstdio>

#include "lcalinvar.h"
#include "lcbarras.h"
#include "losals.h"

// Element posVar of pAlinVar takes (coord_calculada 0) or checks (1) the
// coordinate of element pos of pAlin.
void lc_coord_elem_alin_var(lc_alin_var_t *pAlinVar, uint16_t posVar, const lc_alineacion_t *pAlin, uint16_t pos,
                            int *coord_calculada);
// Both directions of the current mesh (set 0) merged into new tables
// (lc_libera_alineaciones_var); the mesh's alignments are freed.
void lc_alineaciones_variables(uint16_t numLosas, uint16_t *numAlinsVarHorz, uint16_t *numAlinsVarVert,
                               lc_alin_var_t **pAlinVarHorz, lc_alin_var_t **pAlinVarVert);

// ---- the elements of a variable alignment by kind: 'C' the centre line,
// 'I' the left, 'D' the right (another letter is refused, exit 4)
int32_t lc_nudo_elem(const lc_elem_alin_var_t *elemento, char tipo);
uint8_t lc_icf_elem(const lc_elem_alin_var_t *elemento, char tipo);
// The first element with a node of that kind; numElems when none.
uint16_t lc_primer_elem_con_nudo(const lc_alin_var_t *alineacion, char tipo);
// The last one; 0 when none or the alignment is empty.
uint16_t lc_ultimo_elem_con_nudo(const lc_alin_var_t *alineacion, char tipo);
// The next after i; numElems when none (0 for an empty alignment).
uint16_t lc_siguiente_elem_con_nudo(uint16_t i, const lc_alin_var_t *alineacion, char tipo);
// The previous before i; -1 when none; an empty alignment is refused.
int32_t lc_elem_anterior_con_nudo(uint16_t i, const lc_alin_var_t *alineacion, char tipo);

// ---- joints between slabs along a variable alignment b of direction HoV
// ('H' or 'V'), kind tipo

// 1 when element c starts a stretch that follows, across a gap of at most
// 0.02 in plan, the end of a stretch of another slab: then des is that
// stretch's last element, ant the one before it, dist_ant the plan length
// from ant to des and dist_des the plan gap from des to c.  The four
// outputs are all given or all NULL.  A gap or a length of 0 or less gives
// warning 840 at c's plan point and is refused (exit 4).
int lc_junta_anterior(char HoV, const lc_alin_var_t *alineacion, uint16_t b, uint16_t c, char tipo, uint16_t *ant,
                      uint16_t *des, double *dist_ant, double *dist_des);
// The joint data of a bar that starts at element v: none (junta->num 0)
// unless the element before v starts a stretch after a joint; then the
// element's node and its grid distance to v, and the near joint; num 2
// when the near joint's ant starts another joint, the far one then first
// (grupo[0]) and the near one second, as the BARRAS record lays them.
void lc_nudos_anteriores(char HoV, const lc_alin_var_t *alineacion, uint16_t b, uint16_t v, char tipo,
                         lc_junta_barra_t *junta);

// The coarse blocks of the current mesh's variable alignments, written to
// agrupaci (the mesh's AGRUPACI file); answers the blocks formed.
uint32_t lc_bloques_alineaciones_var(uint16_t numAlinsVarHorz, lc_alin_var_t *pAlinVarHorz, uint16_t numAlinsVarVert,
                                     lc_alin_var_t *pAlinVarVert, FILE *agrupaci);
// One node of a block: i32, the node less the mesh's first slab node.
void lc_graba_nudo_agrupacion(int32_t nudo, FILE *fichero);
