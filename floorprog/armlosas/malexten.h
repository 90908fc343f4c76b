// malexten.h - extending or shortening a bar grouping of a slab mesh across
// its alignments.
//
// The picked bundle (modpaq, malpaq.h) and its grouping span the alignments
// desdeAlin..hastaAlin; a new range moves one of its ends.  Alignments added
// get a bundle of the picked one's composition between the grouping's two
// boundary lines (through the grouping-line starts and through the ends),
// its overhangs beyond them kept, its ends clamped to 2 cm inside each
// alignment's stretch with the hooks of the slab edges; bars already there
// that it overlaps are removed.  Alignments left out lose the grouping's
// bundles.  A bundle not yet grouped becomes a grouping first (the next free
// group number, grouping count + 1).  Alignments are stepped by 1 on solid
// slabs and by 3 on waffle slabs, whose bars lie on every third alignment.
//
// mal_extension_solapes: 1 removes every bar the new bundle overlaps, 0 only
// the bars it contains; it is kept with the job's default parameters
// (defectos.h, line 174 of the defaults file) and set in dialog 294.
//
// Departures, faults mended:
// - an alignment that already holds the grouping is reported and skipped
//   (nothing written for it), never given a second bundle of it;
// - records made on added alignments carry con_texto 0: the grouping keeps
//   its one labelled alignment;
// - a grouping that loses bars to the overlap removal is read back after the
//   change: when its labelled record went, the label goes to the alignment
//   the drawing would choose, so its chain keeps a label on an alignment it
//   still has.
#pragma once

#include <cstdint>
#include <vector>

#include "defectos.h"
#include "fal.h"
#include "malpaq.h"
#include "plat_base.h"

#define MAL_SIN_ALINEACION 0x7FFF
#define MAL_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define MAL_DIALOGO_EXTENSION 294

// Dialog 294: the overlap option; its two notes show "#400#" and "#401#".
// CIERTO when accepted (the option taken, the job's defaults marked changed).
BOOL mal_dialogo_extension(void);

struct planta_uni_t;

// Handler of sub-command 4; -1 ended, 0 the chooser again, 1 go on.
int mal_extiende_agrupacion(int tecla, int evento, struct planta_uni_t *planta);
// The slot 4 registered with the modification.
void malexten_registra_subcomandos(void);
// The band of the grouping up to alignment nAlin in XOR (the one drawn
// before erased; MAL_SIN_ALINEACION erases only).
void mal_dibuja_banda(int nAlin);
void mal_dibuja_cuadrilatero(void);

// Step between the alignments of a grouping of the mesh kind.
int mal_paso_alineaciones(int tipoMalla);
// Extent, corners and boundary lines of the grouping of modpaq's bundle
// (primera, in alignment nAlin): desdeAlin, hastaAlin, esquinas,
// lineasLimite; porDesde from the picked alignment (for a grouping of one
// alignment: lado < 0, the click below it).
BOOL mal_prepara_extension(const fal_t *primera, int nAlin, int lado, double seno, double coseno,
                           const mal_entorno_t *e);
// Changes the grouping's range to desde..hasta.  lista (the picked
// alignment's, holding primera) is freed.  FALSO when a write failed.
BOOL mal_aplica_extension(fal_t *primera, fal_t *lista, double seno, double coseno, int desde, int hasta,
                          uint8_t solapes, const mal_entorno_t *e);
// Removes from lista the bars the new bundle overlaps (contains, when
// solapes is 0); the groupings they belonged to are added to agrupaciones
// (once each).  borrada is set when a bar outside groupings went.  The new
// head.
// With a screen, what goes is erased first (the alignment's bars outside
// groupings once, each grouping once).
fal_t *mal_quita_solapadas(const fal_t *nuevo, fal_t *lista, double seno, double coseno, int nAlin,
                           std::vector<int> *agrupaciones, BOOL *borrada, uint8_t solapes, const mal_entorno_t *e);
// After bars of grouping nAgru were removed: its label put back on an
// alignment it still has when its labelled record went.
BOOL mal_repara_agrupacion(int nAgru, const mal_entorno_t *e);
