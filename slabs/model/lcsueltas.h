// lcsueltas.h - the loose bars of a mesh and the check that every slab
// hangs from something.
//
// A loose bar is a strip of slab along a grid line between two holes (or a
// hole and a hole of another slab) that holds no grid node: its two end
// nodes ('H', one an icf_INI, the other the icf_FIN after it) are joined
// to nothing else along the line.  Each end gets the nearest node of a
// calculated slab as its receiving node, Manhattan distance in grid units,
// searched on the lines beside the bar (the same direction's alignments
// a - 1 and a + 1, the crossing ones through grid lines hi and hi + 1;
// then a - 2, a + 2, hi - 1 and hi + 2 when an end is 2 or more away); the
// first one found wins a tie.  An end 4 or more away stops the run.
//
// SUELTAS.LOS: the 24-byte loose bars of every mesh, mesh after mesh, no
// header (lcretal.h); mesh m holds records s_numSueltasMalla[m] to
// s_numSueltasMalla[m + 1] - 1:
//    0 u32 nudo1   4 u32 nudoReceptor1   8 u32 nudo2   12 u32 nudoReceptor2
//   16 double canto of the slab holding both ends
//
// The loose-node set of the current mesh: bit k (byte k / 8, LSB first)
// stands for set-0 node s_numNudosCont[0][1] + k, set when the node is
// held (matched with the building, on the ground, or reached from such a
// node along a grid line or a loose bar).  Its count is a multiple of 8.
//
// Departures:
// - The check is one flood from the held nodes over the grid-line pairs
//   and the loose bars, not passes over the whole mesh until nothing
//   changes (a long slab held at one end took a pass a grid line); the
//   verdict and the node reported are the same: the first pair, in the
//   passes' order, whose ends both stay unreached.
// - The group index is an argument; message 22 also names the slab (and,
//   for a loose bar, its two ends).
// - The cumulative loose-bar count (16-bit) is refused before it wraps.
// - The consistency checks (element codes out of order, a node outside the
//   set, two ends that disagree on being nodes of calculation) are
//   internal errors through the slab model's ending (exit 4).
#pragma once

#include <cstdint>

#include "lctablas.h"

// ---- the loose-node set
// Grows the set to numNudos bits (a multiple of 8 once rounded), the new
// bits clear; an empty set is NULL with count 0.
void lc_amplia_nudos_sueltos(uint32_t *numNudosAntes, uint32_t numNudos, uint8_t **nudosSueltos);
// Sets bit nudo, which must be below the count and clear.
void lc_marca_nudo_suelto(uint32_t nudo, uint32_t numNudosSueltos, uint8_t *nudosSueltos);
// 1 when bit nudo (below the count) is set.
int lc_nudo_marcado(uint32_t nudo, uint32_t numNudosSueltos, const uint8_t *nudosSueltos);
// One step over the pair of set-0 nodes (absolute numbers): nodes of a slab
// not calculated are set; of two nodes of calculation one set sets the
// other (*cambios = 1), both clear give *quedan = 1 and *nudoSuelto = the
// first's bit.
void lc_propaga_tramo(uint32_t nudoI, uint32_t nudoF, int *cambios, int *quedan, uint32_t *nudoSuelto,
                      uint32_t numNudosSueltos, uint8_t *nudosSueltos);
// The check of the current mesh (set 0, its nodes in grid coordinates):
// the set grown to the calculated slabs' nodes, the slabs on the ground
// (s_DatosLosa's modulo_balasto > 0) held whole, the marks spread; a node
// of calculation left unreached ends the run with message 22 (exit 1).
void lc_comprueba_nudos_sueltos(uint32_t *numNudosSueltos, uint8_t **nudosSueltos, uint16_t numdelosas_de_calculo,
                                int16_t grupo);
// Empties a list of pairs without freeing it (the driver's start of a mesh).
void lc_vacia_lista(lc_cond_a_no_cond_t *lista);

// ---- loose bars
// Finds the loose bars of the current mesh into s_tablaBarrasSueltas and
// counts them into s_numSueltasMalla[s_numMallaAbsoluta + 1].
void lc_barras_sueltas(uint16_t numdelosas_de_calculo, int16_t grupo);
// Compares the candidate node (its number and grid point) with the best
// receivers so far of the bar's ends at nodo1 and nodo2 (grid points); a
// strictly closer one replaces.
void lc_receptor_mas_cercano(const double nodo1[2], const double nodo2[2], const double candidato[2],
                             uint32_t numero, double *dist1, double *dist2, uint32_t *receptor1,
                             uint32_t *receptor2);
// Searches the calculated slabs' elements of alignment alin of direction
// HoV of set 0 for better receivers.
void lc_busca_receptores(char HoV, uint16_t alin, uint16_t numdelosas_de_calculo, const double nodo1[2],
                         const double nodo2[2], double *dist1, double *dist2, uint32_t *receptor1,
                         uint32_t *receptor2);
// Message 22 at set-0 node nudo (group, plan point), its slab and the text
// mas when given; exit 1.
[[noreturn]] void lc_avisa_receptor_lejano(int16_t grupo, uint32_t nudo, const char *mas);
// Writes the current mesh's loose bars at their place of s_fileSueltas and
// frees the table; a mesh without any writes nothing.
void lc_graba_barras_sueltas(void);
