// lparma.h - the check and the bars of every punching surface of a slab,
// from the slab results: the hook the surface loop calls on each
// surface's perimeter copy (lp_etapas_t.comprueba_y_arma), and the slab's
// node list it stands on.
//
// The nodes of a slab are those of LS.pnz's range [primerNudo, finNudos)
// of its mesh; their grid points come from the mesh's alignments in LS.ali
// (each node once, found on a horizontal or a vertical alignment), and the
// node grid covers LS.pnz's cells colMin..colMax, filaMin..filaMax.
//
// On each surface, contour by contour of the perimeter copy (plan points):
//
//   plan -> grid -> lp_comprueba_contornos (cuts, shear, utilisation) ->
//   plan -> [the parts off the slab's nodes dropped, lp_trozos_en_la_losa]
//   -> [surface 0, a closed contour whole, or cut by one free edge or by
//   the two of a corner: the support's face, EHE-08 46.5 / ACI 318-19
//   22.6.6.2, with Fsd the shear through the contour] -> the design by the
//   code with the contour's lowest tension ratio -> lp_arma_contornos ->
//   the items into the current slab of the open punching file
//
// A contour whose support face fails, and a stretch no reinforcement can
// carry, are written as a line of index 255 and said through the aviso
// hook (surface, plan point), counted in sinArmar.  The face check comes
// before the design of the first surface, so a face that fails is never
// given bars.
//
// Records: lp_arma_losa_t is the caller's; the hook keeps nothing between
// calls but the counts it advances (numero, sinArmar).
//
// Departures:
//   - a contour that left the slab's nodes (beyond a free edge, over an
//     opening) had sides without cuts or cuts too far apart, each an
//     assertion read on: the free edge is no perimeter (EHE-08 46.2,
//     ACI 318-19 22.6.4), so the parts on the slab go on as open pieces;
//   - one tension ratio per surface was taken for the bars' concrete share:
//     the lowest interpolated ratio of the contour's cuts, so that no
//     stretch is given more concrete than its weakest cut has;
//   - the support face was never checked: it is, on surface 0, from the
//     contour's own shear and the support's sides (the contour's box less
//     the band distance each side);
//   - a stretch that cannot be reinforced went unsaid: each is said with
//     its surface and point and counted;
//   - the node shears were checked as they came, beta 1 at every support,
//     so a contour whose mean shear lay within 1.5 times the resistance of
//     its own passed where EHE-08 46.3 wants beta Fsd / (u1 d): under codes
//     1, 2, 4 and 5 every cut's shear is at least beta times the contour's
//     mean (beta 1.15, 1.40 and 1.50 at an interior, an edge and a corner
//     support), in the check, the face's and the bars'.  A cut above that
//     keeps its own shear: its peak is the eccentricity beta stands for,
//     and is not counted twice.  Codes 6 and 7 keep the node shears: ACI
//     318-19 (8.4.4.2) adds the unbalanced moment's share gamma_v Msc,
//     which the slab results read here do not give apart; the node shears
//     carry it in their spread.  Code 3 keeps them too: its table gives no
//     factor.
// Edge and corner supports: a surface that crosses a free side of the
// slab's outer outline (handed over with the slab; without it, the box of
// the slab's nodes in plan) crosses a free edge there, a free side of
// another direction too a corner.  The support's sides are the surface's
// box in the frame of the first edge it reaches, cut at the edges, less
// the band on each side that is not a free edge;
// the face check takes EHE-08's u0 (edge c1 + 3d <= c1 + 2 c2, c1 along
// the edge; corner 3d <= c1 + c2) or ACI's sections at d/2, with the shear
// through the pieces on the slab, and the design takes the place (ACI's
// alpha_s 30 and 20).  A column standing on the slab's edge comes in the
// edge itself, as support sides: its surface is an open piece with both
// ends on the slab's outline, and the free sides it reaches are its free
// edges, the same way: an edge of an L-shaped slab's re-entrant part, or
// of a mesh turned in plan, is a free edge like a side of the box.
// A piece that ends on a free edge is carried from its last cut on to the
// edge with that cut's values.
// Not built: the perimeter outside a
// drop panel, in the slab round it, is not checked (the surfaces stop at
// the panel's nodes);
// ACI's bo is the length of each contour or piece.
#pragma once

#include <cstdint>
#include <vector>

#include "lcpnz.h"
#include "losals.h"
#include "lpcuadricula.h"
#include "lptramos.h"

// The slab's nodes with their grid points, from the alignments of absolute
// mesh mallaAbs in LS.ali (through LS.idx).  FALSO with *motivo (a static
// text) when the mesh record cannot be read or a node of the slab's range
// lies on no alignment.
BOOL lp_nudos_losa(const lc_fichero_ls_t *ali, const lc_fichero_ls_t *idx, uint16_t mallaAbs,
                   const lc_pnz_losa_t *losa, std::vector<lp_nudo_malla_t> *nudos, const char **motivo);

// A side of the slab's outer outline in plan, the slab on its left (the
// outline counter-clockwise); libre FALSO on a support's face written into
// the outline (a column standing on the edge), which is no free edge.
typedef struct lp_lado_borde_t {
    double x1, y1, x2, y2;
    BOOL libre;
} lp_lado_borde_t;

typedef struct lp_arma_losa_t {
    const lc_geometria_t *geometria;   // the slab's mesh
    lp_comprobacion_t comprobacion;    // the check's inputs; datos the slab's design data
    double separacion[2];              // bars along a line every d x this: first surface, later ones
    double distancia[2];               // band distance of the first surface, step between surfaces (m)
    double pasoMaximo;                 // no step between cuts reaches it (m)
    // The slab's box in plan (xmin, ymin, xmax, ymax; all 0: none): a
    // surface's box past one of its sides crosses a free edge there.
    double cajaLosa[4];
    // The slab's outer outline (NULL, 0: its box above stands for it): its
    // free sides are the free edges a surface may reach or cross.
    const lp_lado_borde_t *bordeLosa;
    int numBordeLosa;
    // Said for every line of index 255: the surface (from 0), its first
    // point in plan, CIERTO when the support's face fails.
    void (*aviso)(void *datos, int superficie, double x, double y, BOOL cara);
    void *datosAviso;
    int numero;                        // items written in the slab so far
    int sinArmar;                      // lines of index 255 written
} lp_arma_losa_t;

// The hook: datos is an lp_arma_losa_t.  The items written, or
// LP_ETAPA_RECHAZA after lp_rechaza_etapa (broken cuts, a refused design,
// a write the punching file refused).
int lp_comprueba_y_arma(void *datos, lp_contornos_t *copia, int superficie);

// The parts of a checked contour (plan points) that lie on the slab's
// nodes, as open pieces appended to trozos: a side without cuts, a side
// whose first cut is not at its start, and a step between cuts of at
// least pasoMaximo leave the slab (a free edge, an opening).  Each piece
// runs through its cut points, one cut at the start of each side and the
// last at the end of the last one; with caja (the slab's box, xmin, ymin,
// xmax, ymax; NULL: none) a piece whose contour leaves the box within a
// cell of an end cut is carried on to that point of the edge with the end
// cut's values.  0 when the contour is whole (nothing appended), the
// pieces appended, or -1 when none of it is on the slab.
int lp_trozos_en_la_losa(const lp_contorno_t *c, double pasoMaximo, const double *caja, lp_contornos_t *trozos);
// The same, the pieces carried on to the sides of the slab's outline
// (numLados of them; none: not carried).
int lp_trozos_en_el_borde(const lp_contorno_t *c, double pasoMaximo, const lp_lado_borde_t *lados, int numLados,
                          lp_contornos_t *trozos);

// The shear through a checked contour: the trapezoid integral of its cuts'
// shear along it (shear units x m).  FALSO on broken cuts.
BOOL lp_cortante_contorno(const lp_contorno_t *c, double pasoMaximo, double *total);
