// kondra.h - the column design step's envelope of one force point: the
// combined forces of every concrete combination at a point of a column
// stretch, turned into the points of its axial-bending and shear-torsion
// envelopes (pilpesim.h).
//
// The forces of a point are 6 doubles a solver hypothesis (components
// f1..f6 in the solver's order: N, Qy, -Qx, T, Mx, My).  A combination
// without dynamic hypotheses gives one combined record, and so one point to
// each set: (|f5|, |f6|, f1) to the axial-bending set and (|f2|, |f4|, |f3|)
// to the shear-torsion set.  A combination with dynamic hypotheses gives six,
// one per worst-force selector: selectors 1, 4 and 5 each give an
// axial-bending point, 2, 3 and 6 a shear-torsion point.  Each record is
// taken by its selector, not by where the combination routine put it.
//
// The sets are fed largest axial (or third) value first, then largest first
// and second; the axial-bending points with their moments multiplied by 10.
// kondra_envolvente_punto holds its sets in plain vectors (the suite's
// arrays share a reserve of row blocks across the process, unguarded, and
// it runs on worker threads): points equal in all three values but the sign
// of a zero axial value may come in another order than the arrays' sort
// gave; a set with a value that is not finite goes unsorted, and the
// envelope refuses that point.
//
// The displacements of a node pair (a column's base or a stretch at a
// floor): per solver hypothesis h, from the diaphragm's two translations and
// rotation p and the node's vertical translation and two rotations a,
//   ux = p1 - p3 Y,  uy = p2 + p3 X,  uz = a1 + (Y - y0) a2 - (X - x0) a3
// ((x0, y0) the column's plan point, (X, Y) its reference point at the
// floor), the modal hypotheses multiplied by the job's ductility; each of
// the three combined over the displacement combinations, and the extreme of
// larger magnitude kept (the positive one on a tie).
//
// The envelopes of a stretch are written to EPP (pilpesim.h): at its first
// force point, when the stretch starts the column, the axial-bending
// envelope of that point (the column's start set); at its last point the
// axial-bending envelope of all its points, then the shear-torsion one.  The
// forces of point e are read from EHP at the stretch's position.  Every
// failure (a point past EHP, fewer than 2 points, an envelope fault, an EPP
// past the 32-bit positions) is refused with a warning naming the column,
// the level, the stretch and the point: the caller fails the run, and the
// EPP it writes under a temporary name is never taken.
//
// A column's block in EPP: its stretches level by level (level 0 the base
// stretches of its calculation record, level j >= 1 those of floor level j),
// the start set at the first point of the first stretch of level 0, or of
// level 1 for a column without base stretches, and the u16 0 that closes
// the block.  The pass first sets every position of the job to -1, so that
// a second run over a job that kept its positions starts clean.
//
// The point sets are the caller's arrays of elem_PUNTO3D; the envelopes the
// caller's too.  Nothing here is kept between calls, so that workers may run
// it on different stretches at once: kondra_envolventes_pilares spreads the
// columns over the cores (threads, as the column design's own).
#pragma once

#include <cstdio>

#include "datcalc.h"
#include "obcmbtab.h"
#include "obra.h"
#include "pilares.h"
#include "plat_base.h"

struct array_t;
struct pesimos_t;

// ---- one force point
// Appends the points of every combination of coefs to the two sets.  FALSO,
// with a warning naming the combination, when the combination routine
// refuses one (the sets then hold the points before it).
BOOL kondra_puntos_combinados(const double *esfuerzos6, const datosCalc_t *datosCalc,
                              const struct datsismo_t *sismo, const struct coefs_comb_t *coefs,
                              struct array_t *axil, struct array_t *cortante);
// Orders the two sets and adds them to the envelopes.  FALSO when an
// envelope refuses a point (not finite, or a fault of its structure).
BOOL kondra_anyade_puntos(struct array_t *axil, struct array_t *cortante, struct pesimos_t *env_axil,
                          struct pesimos_t *env_cortante);
// Both steps over fresh sets.
BOOL kondra_envolvente_punto(const double *esfuerzos6, const datosCalc_t *datosCalc,
                             const struct datsismo_t *sismo, const struct coefs_comb_t *coefs,
                             struct pesimos_t *env_axil, struct pesimos_t *env_cortante);

// ---- the displacements of a node pair
// p and a: 3 values a solver hypothesis (numHip of them, the modes last);
// extremos: ux, uy, uz.  FALSO, after a warning, when the combination
// routine gives no value.
BOOL kondra_extremos_desplazamiento(const double *p, const double *a, double X, double Y, double x0, double y0,
                                    double ductilidad, const datosCalc_t *datosCalc, const struct datsismo_t *sismo,
                                    const CoefsComb *coefs, double extremos[3]);

// ---- the envelopes of a stretch
typedef struct {
    FILE *ehp;                     // the solver's forces
    FILE *epp;                     // the envelopes, written at the end
    uint16_t numHip;               // solver hypotheses
    const datosCalc_t *datosCalc;
    const struct datsismo_t *sismo;
    const CoefsComb *hormigon;     // the concrete combinations
    double *esfuerzos;             // work: 6 x numHip
} kondra_pasada_t;

// nombre_pilar, nivel and num_tramo name the stretch in messages; arranque
// (NULL: the stretch does not start the column) receives the start set's
// position; tramo->posEnvolventes its sets'.
BOOL kondra_envolventes_tramo(const kondra_pasada_t *pasada, const char *nombre_pilar, uint16_t nivel,
                              uint16_t num_tramo, calc_tramo_t *tramo, int32_t *arranque);

// ---- a column's block
// Every column's start and stretch positions set to -1.
void kondra_reinicia_posiciones(obra_t *obra);
// The column's envelopes and the block's end, named by its reference.
BOOL kondra_envolventes_pilar(const kondra_pasada_t *pasada, pilar_t *pilar);

// ---- every column of the job
// kondra_envolventes_pilar on every column in their order, the columns
// shared among hilos worker threads: each worker reads EHP through a
// handle of its own on ruta_ehp and builds a column's block in memory, its
// positions relative to it; this thread shows the column's held warnings
// (veassert.h), moves its positions to where the block lands in EPP and
// writes it, column after column, so that EPP, the positions and the
// warnings are those of the run on one thread, byte for byte.  One thread,
// one column, or a handle that cannot be opened: the run on this thread.
// FALSO, with *fallido (when given) the column that failed, after its
// warnings; the columns after it are not written.
BOOL kondra_envolventes_pilares(const kondra_pasada_t *pasada, const char *ruta_ehp, obra_t *obra, unsigned hilos,
                                uint16_t *fallido);

// ---- a node pair's displacements in DPP
// Reads the pair's values of every hypothesis from DES (numVar values a
// hypothesis; node and diaphragm 1-based, 3 values each) and appends the
// three extremes to DPP.  FALSO, nothing written, after a warning naming the
// column and level, on a number out of range or a DES too short for them.
BOOL kondra_desplazamientos_par(FILE *des, uint32_t numVar, uint32_t nudo, uint32_t parte, double X, double Y,
                                double x0, double y0, double ductilidad, const datosCalc_t *datosCalc,
                                const struct datsismo_t *sismo, const CoefsComb *desplazamientos, FILE *dpp,
                                const char *nombre_pilar, uint16_t nivel);
