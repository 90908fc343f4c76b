// kirlosa.h - the forces of a beam moved into a mesh slab, from the bar
// node displacements of BARRLOSA.RES and the bar's stiffness (kir_).
//
// BARRLOSA.RES (the slab post-processing writes it in the solver's
// folder): no header, little-endian doubles, NH blocks of S values, one
// block a hypothesis h; bar node b (from 1) on floor p holds w, the
// rotation about X and the rotation about Y at double
// h * S + (NB * p + b - 1) * 3, NB the bar nodes of a floor of the bar's
// group; b is the building's number, the pre-processor's, which counts each
// group's nodes after the earlier groups' on all their storeys.  The slab
// results step writes every block whole (zeros where no bar node lies), so
// a position never written reads as zero; a file of another length than
// NH x S doubles (cut short, or laid with another S than the calculation's)
// is refused naming it, never read as zeros.
//
// Forces from the end displacements (w up, rotations by the right-hand
// rule about X and Y) of a horizontal bar along (dx, dy), unit vector:
//   bending rotation  r = dy rx - dx ry (the slope dw/ds of a rigid turn),
//   twist             t = dx rx + dy ry,
//   end actions       F = K u on (w1, r1, w2, r2), K the bending stiffness
//                     of a bar with shear deformation,
//                     phi = 12 E I / (G As L^2) (As 0: none),
//                     K = E I / ((1 + phi) L^3) [12, 6L, -12, 6L;
//                         6L, (4 + phi) L^2, -6L, (2 - phi) L^2; ...],
//   sections          V(x) = F1 + q (L/2 - x), M(x) = -M1 + F1 x
//                     + q x (L - x) / 2 - q L^2 / 12 (sagging positive, q
//                     the hypothesis' uniform load on the bar, downwards:
//                     the bar's own fixed-end solution added),
//                     T = G J (t2 - t1) / L.
// Sections at i/14 of the bar, values in the order of kirenv.h (shear,
// moment, torsion): secc[(h*15 + i)*3 + c].
//
// The beam pieces themselves are the pre-processor's BARRLOSA.DAT in the
// suite's temporary folder: one element record after another, with no index
// and no group marks (the slab model's reader, lccambnud.h, draws it); a
// piece's ends are model nodes or bar nodes -b, and its heights are
// relative to its storey, the record standing for every storey of its
// group (its uses).  Which group a bar node belongs to, and so its place
// in BARRLOSA.RES, comes from the groups' bar-node counts the slab results
// step keeps in NUDBARRA.DAT (losapost.h draws it): group g's bar nodes are
// the PRIMERO + 1 .. PRIMERO + NB after the earlier groups' NB x storeys,
// and a piece's model node n on storey p of its group is n + p x PASO, its
// DOFs 3 PASO p after the stored ones; the values of a model node are the
// building's displacements (the job's DES: NumVar doubles a hypothesis,
// indexed by DOF from 1).
// The files come from other programs: NUDBARRA.DAT is refused naming it
// when it is not 8 + 10 G bytes, its mark or version is not ours or its
// counts pass 32 bits; BARRLOSA.DAT is walked within its bytes, a record
// whose bar node lies in no group or whose two ends lie in two groups
// refused naming the file and the byte the record starts at, its body
// checked by the element library (in strict mode a body it refuses ends
// the step naming the element); a DES of another length than its
// hypotheses x NumVar doubles, or a DOF outside it, is refused naming it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frbahinc.h"
#include "frelems.h"

#include "kirenv.h"
#include "plat_base.h"

typedef struct kir_barra_losa_t {
    double longitud;         // m
    double dx, dy;           // unit direction in plan
    double E, G;             // t/m2
    double I, J, As;         // m4, m4, m2 (As 0: no shear deformation)
    int32_t planta;          // floor of the bar's mesh, from 0
    int32_t nudoOrg, nudoExt;   // bar nodes, from 1
} kir_barra_losa_t;

// A floor group's bar nodes: NB a storey, numbered after `primero`.
typedef struct kir_grupo_losa_t {
    uint32_t NB;
    uint16_t plantas;          // the group's storeys
    int64_t primero;           // bar nodes of the groups before, on all their storeys
    uint32_t paso;             // building node numbers from one storey of the group to the next
} kir_grupo_losa_t;

// A beam piece of BARRLOSA.DAT: its two ends (model node n > 0, bar node
// -b), the group its bar nodes belong to (-1: none, both ends model
// nodes), its bar as the element library decodes it (heights relative to
// the storey) and, for each of the numHip hypotheses, the sum of its
// uniform loads along Z (upward positive, as the element takes them);
// otrasCargas counts the loads of any other kind.
typedef struct kir_pieza_losa_t {
    int64_t inicio;            // byte of its record
    int32_t org, ext;
    int32_t gdl[6];            // the DOFs of its two nodes as stored (w, rx, ry of each)
    int32_t grupo;
    uint16_t usos;             // storeys its record stands for
    bahorzinc_t barra;         // no contour ('G' section kept as I, J, Av only)
    std::vector<double> q;
    uint32_t otrasCargas;
} kir_pieza_losa_t;

// The groups' bar-node counts: FALSO (reported, naming the file) when the
// file is missing, short, long or not ours (nothing set).
BOOL kir_lee_nudbarra(const char *ruta, std::vector<kir_grupo_losa_t> *grupos);
// Every record of BARRLOSA.DAT with its group: FALSO (reported, naming the
// file and the record's byte) when a record cannot be placed; op: the
// model's decoding options (op->numhip hypotheses of loads).
BOOL kir_lee_piezas_losa(const char *ruta, const fr_opciones_lectura_t *op, const std::vector<kir_grupo_losa_t> &grupos,
                         std::vector<kir_pieza_losa_t> *piezas);

// The three values at DOFs gdl[0..2] (from 1) of the building for each of
// numHip hypotheses from the job's DES: valores[h*3 + k].  FALSO (reported,
// naming the file) when it is missing, not numHip x numVar doubles long,
// or a DOF lies outside 1..numVar.
BOOL kir_lee_desplazamientos_nudo(const char *ruta, uint16_t numHip, uint32_t numVar, const int32_t *gdl,
                                  double *valores);

// The three values of bar node `nudo` on floor `planta` for each of numHip
// hypotheses (all the calculation's): valores[h*3 + k].  FALSO (reported,
// naming the file) when the file is missing or not numHip x S doubles long,
// or a node number is out of range (nothing set).
BOOL kir_lee_barrlosa(const char *ruta, uint16_t numHip, int32_t S, int32_t NB, int32_t planta, int32_t nudo,
                      double *valores);
// The section forces of the bar for each hypothesis from its end values
// (as kir_lee_barrlosa gives them) and its uniform loads q[h] (NULL: none).
void kir_secciones_losa(const kir_barra_losa_t *b, uint16_t numHip, const double *org, const double *ext,
                        const double *q, double *secc);
// Both steps for one bar: FALSO (reported) when the file cannot give its
// nodes.
BOOL kir_esfuerzos_barra_losa(const char *ruta, uint16_t numHip, int32_t S, int32_t NB, const kir_barra_losa_t *b,
                              const double *q, double *secc);
