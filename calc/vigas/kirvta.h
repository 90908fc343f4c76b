// kirvta.h - the joist alignments of a calculated group and the two files
// the joist-floor reinforcement mode reads them from: the group's
// reinforcement file GR%03d.ARU and its node file GR%03d.CAR (kir_).
//
// Alignments (ours).  The joist bars of the group's first level (kirmod.h)
// that lie on one straight line in plan and follow one another through a
// common node of the model (a joist that goes on across a beam bears on
// the same node as the one before it) form one joist alignment, its
// elements the joists in order, its supports the n + 1 nodes.  It runs so
// that its direction reads left to right (cos 0.9961947 + sin 0.08715574
// >= 0, as every floor alignment must); the alignments of the group are
// ordered by direction, then by their line's offset, then along it.
//
// The records handed to the floor's writer (escrarm.h), per alignment:
//   supports     node i its number in the group's node file, its point the
//                model node's (on the beam's axis);
//   ali_forj     kind VIGUETA_PANYO, origen and extremo the first and last
//                supports' points, the slab edges at both (a negative bar
//                over an end support ends in a hook) and the two lengths
//                0.5 and 0.5; element i: indices_elementos_calculo its
//                element among the general ones (from 0), ..._globales its
//                envelope's record (below), sentido_correcto whether the
//                joist is drawn along the
//                alignment, its length between its ends; node zone i: from
//                the end of element i - 1 (origen for i = 0) to the start
//                of element i (extremo for i = n), its axis the abscissa of
//                the support's node; no negative bars;
//   envelopes    element i names its joist's record in barra.pes
//                (..._globales, kirmod.h kir_barras_viguetas), and node
//                zone i is record indice_primer_nudo + i of entrebar.pes:
//                the alignment's n + 1 zones are appended to the caller's
//                support pieces (kiralv.h), zone i from the joist before to
//                the joist after, the first and the last holding the forces
//                of their joist's end there; an alignment one of whose
//                joists has no envelope names none (0 and 0, which the
//                floor program's envelope view shows as no results);
//   panels       the one-way panel under each joist's mid-point, from the
//                caller (1-based in the floor's panel list);
//   the rest     span entries 0 and 0, the 16-byte block and the 16-bit
//                value 0, bordes both ends;
//   trailer      no separation marks (s = 0), no equalization table.
// An alignment one of whose joists lies in no panel is left out of the file
// and its first element named in `sinPanyo`: the file holds no element
// without its panel.
//
// GR%03d.CAR, version 17 (little-endian, packed; the layout of fichcnud.h):
//   "FORM\0", u16 17, u16 count; per node: i8 17 (a beam node), i16 0,
//   point (2 doubles), double 0, u16 0 element references, u16 0 (stands
//   for none), u16 0 (no related node).
// Both files are written to the caller's paths (the step's temporaries).
#pragma once

#include <cstdint>
#include <vector>

#include "kiralv.h"
#include "kirmod.h"
#include "plat_base.h"

#define KIR_CAR_VERSION 17
#define KIR_NUDO_VIGA 17   // the node kind of a beam node

// The panel (1-based) under point (x, y) of the group, 0 when none.
typedef int16_t (*kir_panyo_en_punto_t)(void *ctx, double x, double y);

// One joist alignment as built: its joists (indices into the list given),
// each along it or not, and its n + 1 model nodes.
typedef struct kir_alivta_t {
    std::vector<size_t> viguetas;
    std::vector<BOOL> directa;
    std::vector<uint32_t> nudos;
    double cose, seno;
} kir_alivta_t;

// The alignments of the given joists (all of one level).
std::vector<kir_alivta_t> kir_alineaciones_viguetas(const std::vector<kir_vigueta_t> &viguetas);

// Writes GR%03d.ARU at `aru` and GR%03d.CAR at `car` from the joists of
// one group's first level, the node zones of their alignments appended to
// *piezas (piece k record k + 1 of entrebar.pes).  FALSO (reported) when a
// file cannot be written or the group holds more nodes or elements than
// the files' 16-bit counts.
BOOL kir_graba_viguetas_grupo(const char *aru, const char *car, const std::vector<kir_vigueta_t> &viguetas,
                              kir_panyo_en_punto_t panyo, void *ctx, std::vector<kir_entrebarra_t> *piezas,
                              std::vector<uint32_t> *sinPanyo);
