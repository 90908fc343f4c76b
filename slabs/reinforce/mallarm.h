// mallarm.h - the mesh reinforcement's bookkeeping: the lists of
// alignments queued for the bar layout, by direction and face, and the
// end quantities of a law piece.
//
// A list holds the alignments primeraAlin, primeraAlin + saltoAlins, ...
// of one direction (in a waffle mesh one rib every third alignment): each
// queued for the bottom face 'I', the top 'S' or both 'A'.  Every slot
// counts how often it was queued; the 102nd attempt is refused with a
// warning (text 9) and later ones silently, so that no layout re-queues an
// alignment forever.  Queuing also enters the alignment and its two
// neighbours in the unification list with the face.  The lists belong to
// the mesh; lista_libera requires them empty.
//
// Departure: a queued slot outside the list, a face removed that was not
// queued, lists not empty at the end and a piece whose ends are not 'I'
// and 'F' were assertions; each answers FALSO with the reason (ma_motivo).
//
// The window of source laws (leyes_t) holds the law of the current
// alignment and of numLeyesLlevar alignments on each side of it (4 in a
// solid mesh, 9 in a waffle mesh), so that a final point can see its
// neighbours; it slides, so that each source law is built once per
// direction however far the walk moves.
//
// Departure: a window that does not hold what its slots expect was an
// assertion; it is a refusal (code 4) that says it is the program's fault
// and names the mesh, the alignment and the slot.
//
// The final law of an alignment of a solid mesh (ley_final_losa) takes the
// window's own source law: its points share their quantities with the two
// neighbours on each side, the ends ask for a minimal top bar, the inner
// points get their minimums, and the bars' cut states are set.
//
// Departure: a source point of a limit or of a slab not calculated that
// carries a quantity, a piece not closed by a limit and a piece of two
// points were assertions; each is a refusal (code 4) naming the mesh and
// the alignment, as is a failed share or cut check of the program's own
// arithmetic (the message names the point).
//
// The run (armlosas) walks both directions of a solid mesh over the window,
// writes these laws to LS.ley, checks and raises the slabs' bases and
// records each calculated slab's base, raised or not, in the mesh's bar
// file, then queues every alignment with a law for both faces of the bar
// layout (lbmalla).
//
// The final law of a rib of a waffle mesh (ley_final_reticular) shares with
// the ribs three and six alignments away, over rib bases of the slabs'
// bars a rib (a drop panel's own half from the alignment beside the rib),
// and ends per rib.  The run walks the ribs 1, 4, 7, ... of each direction
// over a window of nine a side; a waffle direction whose alignments are
// not a multiple of three is refused (4) naming the mesh.
//
// Interpretations: a rib three alignments away takes the drop panels of
// the alignments on both of its sides (the rib six away likewise), and a
// waffle point keeps the slabs of the alignments one to three away in
// losaIzq and losaDer, where its minimums and its base look for drop
// panels; the sharing itself stores no slab in a waffle mesh.
//
// Departure, a fault mended: a rib's values were its alignment's a metre
// times one grid step across, a third of the band it carries (the ribs lie
// three steps apart, and the rib minimums already take the three steps), so
// its bars and the shear QUELLIN checks on it were a third of its band's;
// here they are times the rib spacing, three grid steps, and the rib bases
// are spread over the same width for the sharing.
//
// The laws of rectangular slabs are averaged by leyprom.h before they are
// written.
#pragma once

#include <cstdint>
#include <vector>

#include "armlosas.h"
#include "leyorg.h"
#include "losaley.h"
#include "reparto.h"

typedef struct alin_armar_t {
    uint16_t alin;
    char IoS;   // 'I', 'S' or 'A'
} alin_armar_t;

typedef struct lista_alins_t {
    std::vector<alin_armar_t> lista;          // queued, in order
    uint16_t primeraAlin = 0, saltoAlins = 1, numAlinsArmar = 0;
    std::vector<uint8_t> contador;            // numAlinsArmar: times each slot was queued
    std::vector<alin_armar_t> listaUnificar;  // for the unification of neighbours
    std::vector<int16_t> barrasAgrupUnificada;   // the direction's unified groups (MA<nnn>.AG)
} lista_alins_t;

typedef struct alins_a_armar_t {
    lista_alins_t alinsHorz, alinsVert;
} alins_a_armar_t;

const char *ma_motivo(void);

void lista_inicia(alins_a_armar_t *l, uint16_t primeraAlin, uint16_t saltoAlins, uint16_t numAlinsHorz,
                  uint16_t numAlinsVert);
BOOL lista_anyade_alin(char IoS, uint16_t alin, lista_alins_t *lista);
BOOL lista_quita_alin(char IoS, uint16_t alin, lista_alins_t *lista);
BOOL lista_anyade(char HoV, char IoS, uint16_t alin, alins_a_armar_t *l);
// FALSO when a list still holds an alignment; both are emptied anyway.
BOOL lista_libera(alins_a_armar_t *l);
// CIERTO while the slot has been queued at most 100 times.
BOOL lista_admite_reintento(uint8_t *contador);
// Enters an alignment in the unification list with the face (another
// face there becomes 'A').
void lc_anyade_alin_unificar(char IoS, uint16_t alin, lista_alins_t *lista);

// A minimal top bar asked at the first and the last node of a piece of a
// calculated slab (cuanNeg 0.0001 where it is not above it, the node is no
// hinge and no predefined top bar is there).
BOOL ley_ajusta_extremos(lc_trozo_t *trozo, const vs_datos_losa_t *losas, uint16_t numdelosas);

/* ------------------------------------------------------------ the window of source laws */
typedef struct leyes_t {
    int numLeyesLlevar = 0;
    int32_t alin = -1;                 // the window's alignment, -1 before the first slide
    std::vector<ley_org_t> leyes;      // 2 numLeyesLlevar + 1: slot j is alin - numLeyesLlevar + j
    uint32_t construidas = 0;          // source laws built since leyes_inicia
} leyes_t;

// An empty window of 2 numLeyesLlevar + 1 slots.
void leyes_inicia(leyes_t *w, int numLeyesLlevar);
// Slides the window to alignment alin of the direction: the laws that stay
// in the window move to their new slots, the ones that enter are built,
// the ones that leave are freed; slots outside the direction stay empty.
// Code of armrech.h (a refused law's, or 4 for a window out of order).
int leyes_desplaza(leyes_t *w, uint16_t alin, const lo_malla_t *malla);
// The law at side position k of the current one (k < 0 left, 0 own).
const ley_org_t *leyes_en(const leyes_t *w, int k);
// Frees every law; the window stays for another direction.
void leyes_vacia(leyes_t *w);
// Source laws built by every window since the program started (for the
// benchmarks: the window slides, so each law is built once a direction).
unsigned long leyes_construidas_total(void);

/* ------------------------------------------------------------ the final law of a solid mesh */
// The final law of the window's alignment (the window slid to it) in a
// solid mesh of the malla's direction: base[slab] holds the slab's bottom
// and top base quantities of the direction (cm2/m; NULL: none), pasoTransversal
// the grid step across (m).  The law is the caller's (lc_libera_ley); it
// is empty when the source law is.  Code of armrech.h.
int ley_final_losa(const leyes_t *w, const lo_malla_t *malla, const rp_minimos_t *minimos, const double (*base)[2],
                   double pasoTransversal, lc_ley_t *ley);

/* ------------------------------------------------------------ the final law of a waffle mesh */
// The final law of the window's rib alignment in a waffle mesh: the ribs
// three and six alignments away on each side share with it; a rib's base
// is baseNervio of the slab at its alignment (bars a rib x bar area, cm2;
// a drop panel's is its waffle slab's) and half the own base of a drop
// panel at the alignment on either side (baseAbaco, cm2), over the grid
// step across s (m).  The quantities end per rib (times s); the own
// shares are 1.  Code of armrech.h.
int ley_final_reticular(const leyes_t *w, const lo_malla_t *malla, const rp_minimos_t *minimos,
                        const double (*baseNervio)[2], const double (*baseAbaco)[2], double s, lc_ley_t *ley);

/* ------------------------------------------------------------ the law listing (IMPRLEYES) */
// Lists the law through the slab library's lc_imprime_ley while *quedan
// (the laws still to list) is above 0, counting it down.
void lc_imprime_ley_malla(FILE *f, const lc_ley_t *ley, int *quedan);
