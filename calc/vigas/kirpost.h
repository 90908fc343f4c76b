// kirpost.h - the post-processing of the beams of a calculated job: the
// envelopes of every beam bar, the bar files, the beam lines, the design
// (or the check of the stored reinforcement) of every span and the files
// the floor program reads (kir_).
//
// The bars handed in may include joists (vigueta set, kirmod.h): their
// envelopes go into the bar files and esfbar with the beams', under their
// own numbers, and they belong to no beam line.
//
// Beam lines (ours): the bars of a group's floors (a bar belongs to the
// floor whose level is within 1 mm of its axis, and to that floor's group)
// that lie on one straight line in plan form one line; its bars in order
// along it make its spans between supports: one span runs on across every
// joint where the beam goes on into the next bar (kirmod.h: a joist node, a
// beam bearing on it), and ends at a support (a column, a wall, a crossing
// beam) or at the line's end; a span from one node of a shear wall to
// another runs along the wall, which carries it, and is no beam span (its
// bars' envelopes are in the bar files).  The
// floors of a group are split at the
// supports of any of them (their bars need not end at the same places: the
// joists may bear elsewhere on each), each floor's bars going to the span
// that holds their mid-points.  The envelope of a span is taken at its own
// 15 sections from the forces of the bars inside it, each at its true
// abscissa along the span, and the widest over the group's floors.  A
// line runs along +x, or +y for a line across x, unless the floor walks it
// the other way: the first of the caller's walks (sentidos: the floor's
// beam alignments of the group, each from the start of its walk towards
// its end, kiralv.h) whose two points lie on the line decides, so that an
// alignment and its frame have their spans in one order; a bar drawn
// against its line is reversed along it (its frame's moments mirrored).  The bar files hold
// every bar as it runs: the floor program mirrors the bars of a beam that
// runs against its alignment when it reads them (kiralv.h), so a bar
// mirrored here would read back the wrong way round.  Span kinds: a line
// of one span is simply supported, its first and last spans are end spans,
// the others interior.  The span's name "V<group>.<line>.<span>".
//
// Redesign (kir_postprocesa with comprobar FALSO): every span designed
// anew.  Check (comprobar): the bars of each span stored in the previous
// ARMVIGAS.DAT (armvigasPrevio; its whole millimetres read back as the
// bar of the span's tables within half a millimetre) are kept and checked
// against the new envelopes; a span the stored file does not hold (another count of lines
// or spans) is designed anew and counted in `nuevos`.  Either way every
// failing span is written with its failure bits and listed in the group's
// errors, never left out; a bar whose forces the forces file does not
// hold is named (its element number in `sinEsfuerzos`) and gets no span,
// as does a bar on no floor's level (`sinPlanta`).
//
// The materials of a span are those of its bar's beam series (materiales,
// foundation beams in group 0), or `material` for a series past the list.
//
// Bars and stirrups of a span come from the job's beam tables for its
// section (kirtab.h: the series of its bar, foundation beams in group 0;
// the top tables by the job's montage criterion, hooked at the line's
// first and last supports), or from the caller's `tablas` where that
// series lacks one of the tables.
//
// The lines also come back as the job's frames (kirport.h): each span
// with its ends, its section, its required areas and the moments of the
// permanent hypotheses (the first static ones, numHipTipo[0] of the
// table) and of the live ones (the next numHipTipo[1]) at its sections.
//
// Every output goes to the path the caller gives (the step program hands
// its output set's temporaries, so a killed run leaves the old set whole).
//
// A beam moved into a mesh slab runs with the others: its caller hands its
// section forces (seccLosa, from BARRLOSA.RES by kirlosa.h) in place of
// the forces file's points, and it gets its envelope, its bar files and its
// span like any beam bar (the step program hands one a storey for each
// piece of BARRLOSA.DAT between two bar nodes, kirlosa.h).  The joist alignments' files are kirvta.h's, the
// calculated data of the floor's beam alignments and the support pieces
// between their beams (written into entrebar.pes after this run, which
// leaves the file with its format word only) kiralv.h's.
//
// Threads (c->hilos, 0: one a core): the envelopes of the bars and the
// designs of the spans run on several, each result in its own slot; what
// reads or writes shared state (the reports of bars the forces file does
// not hold, the stored reinforcement, the counts, the errors and every
// file) stays on the calling thread in the bars' and lines' order, so the
// files are byte for byte those of one thread.  The bars go 4,096 at a
// time: a block's envelopes on the threads, then, in the bars' order, the
// checks and each bar's combinations into esfbar, let go at once (the
// maxima and minima kept for the bar files).
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "array.h"
#include "kirarm.h"
#include "kirdim.h"
#include "kirenv.h"
#include "kirmod.h"
#include "kirport.h"
#include "kirtab.h"

typedef struct kir_rutas_t {
    const char *pes[4];          // the envelope files by kind (barrainc.pes NULL)
    const char *esfbarDat, *esfbarInd, *armvigas, *eav;
} kir_rutas_t;

#define KIR_TOL_SENTIDO 0.01   // m: a walk's points on a line

// A floor alignment's walk: the line of group `grupo` through both points
// runs from a towards b.
typedef struct kir_sentido_t {
    uint16_t grupo;
    double xa, ya, xb, yb;
} kir_sentido_t;

// The materials of a beam series: its bars' steel (the weaker of its bottom
// and top steels) and its stirrups' with the job's concrete, and the index
// of the steel of its bars (the frame's bars, kirport.h).
typedef struct kir_material_serie_t {
    kir_material_t material;
    uint16_t acero;
} kir_material_serie_t;

typedef struct kir_calculo_t {
    const datosCalc_t *datosCalc;
    const datsismo_t *sismo;
    const CoefsComb *coefs;      // the concrete table (real hypotheses)
    uint16_t numHip;             // front hypotheses of the forces file
    const char *ehp;             // the forces file
    kir_material_t material;     // a span whose series has none below
    uint16_t acero;              // the steel index of `material`'s bars
    const kir_material_serie_t *materiales[2];   // by beam series: normal beams, foundation beams (group 0)
    uint16_t numMateriales[2];
    const kir_tablas_t *tablas;  // the sets of a span the job's tables give none for
    const datosRes_t *datosRes;  // the job's beam tables (kirtab.h), or NULL: tablas
    double recubrimiento;        // face to bar centre
    uint16_t numGrupos;          // groups 0..numGrupos-1
    uint16_t numNiveles;         // floor levels
    const double *cotas;         // level of each floor
    const uint16_t *grupos;      // group of each floor
    BOOL comprobar;
    const char *armvigasPrevio;  // the stored reinforcement (check), or NULL
    uint8_t criterio;            // the job's beam numbering criterion
    BOOL montaje;                // the job's beams carry montage bars (else stirrup holders)
    uint16_t hilos;              // threads of the envelopes and the design (0: one a core)
    const kir_sentido_t *sentidos;   // the floors' walks of their lines (NULL: every line +x or +y)
    size_t numSentidos;
} kir_calculo_t;

typedef struct kir_resumen_t {
    int32_t vanos, insuficientes, nuevos;
    std::vector<uint32_t> sinEsfuerzos;   // elements of the bars without forces
    std::vector<uint32_t> sinPlanta;      // elements of the bars on no floor's level
    std::vector<array_t *> errores;       // per group (freed by kir_libera_resumen)
    std::vector<kir_linea_portico_t> porticos;   // the beam lines as the job's frames
} kir_resumen_t;

// FALSO after a report (the forces file missing, no combination, a file
// refused): no output is complete then.
BOOL kir_postprocesa(const kir_calculo_t *c, kir_barra_modelo_t *barras, int32_t num, const kir_rutas_t *rutas,
                     kir_resumen_t *res);
void kir_libera_resumen(kir_resumen_t *res);
