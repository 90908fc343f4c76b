// obtramo2.h - a column walked span by span for its design: the worst-case
// sets of a span and of the span above, handed with the span's records to
// the caller's callback.
//
// The EPP file (written by the column design program; sets as pilpesim.h
// draws them) holds per column:
//
//   posArranques (calc of the column)   the start's set
//   posEnvolventes (calc of a span)     the span's set, a second set (skipped),
//                                       then the set of the span above ...
//                                       ... after the last span an empty set
//
// A set read for the start or for the span above that comes out empty is
// given the default one-vertex set (weight 0.00001, N 1, no moments) after
// the warning ENTPIL2 #1530# (column reference, level).  An empty set of a
// span itself, or a vertex after the last span's sets, was a failed check
// (an internal error): here it is a damaged file, refused as below with a
// warning naming the file, since it is another program's data.
//
// Combined forces of a steel span (combs_pilar_t): numCombs entries of six
// values in the stored order N, Qy, -Qx, T, Mx, My, with a wind-or-seismic
// flag each; the walk hands them to the callback for steel spans.  The
// entries are grouped by force point, bottom to top, numCombs / numPuntos
// a point in the order of the combinations (numPuntos 0: not known).
//
// The callback gets, in this order: lower floor record, upper floor
// record, lower and upper worst-case sets, lower and upper cold-formed
// combinations, lower and upper rolled-steel combinations, lower and upper
// result records, the job, the column and the span number (USHRT_MAX for
// the start).  Whatever is not available is NULL.  The sets belong to the
// walk and are freed after the callback returns; the callback may write
// into the result records.  Callers walk a column from its top span down
// to span 0 with obtramo2_procesa_tramo and then call
// obtramo2_procesa_arranque, with the job's EHP and EPP files open.
//
// A set that runs past the file's end, or a stored position outside the
// file, is refused with a warning naming the file (pilpesim.h): the walk
// then calls no callback for that span and answers FALSO, and the caller
// leaves the column unresolved and goes on.
//
// The combined forces of a steel span come from the tables the design sets
// for its run (obtramo2_pon_coefs_acero): every force point of the span in
// the EHP file combined by obtramo2_combs_pilar; without tables, or while
// the member's material is not known, a steel span is walked with none.
// The file's size is taken from the file itself, not by seeking to its
// end, so that walking a column's sets one after the other stays within
// the stream's buffer.
#pragma once

#include <climits>
#include <cstdint>
#include <cstdio>

#include "obra.h"
#include "pilares.h"
#include "pilpesim.h"
#include "obcmbtab.h"

typedef struct combs_pilar_t {
    uint16_t numCombs;
    double (*comb)[6];               // numCombs entries, stored order
    uint16_t *hay_viento_o_sismo;    // numCombs flags
    uint16_t numPuntos;              // force points of the span, 0 when not known
} combs_pilar_t;

#define OBTRAMO2_ARRANQUE USHRT_MAX  // the span number of the column start

typedef void (*obtramo2_callback_t)(planta_pilar_t *planta_inf, planta_pilar_t *planta_sup, pesimos_t *pesimos_inf,
                                    pesimos_t *pesimos_sup, combs_pilar_t *conf_inf, combs_pilar_t *conf_sup,
                                    combs_pilar_t *lam_inf, combs_pilar_t *lam_sup, tramo_result_t *res_inf,
                                    tramo_result_t *res_sup, obra_t *obra, pilar_t *pilar, uint16_t tramo);

// ---- worst-case sets
// Reads one set at the current position; when it comes out empty it gets
// the default set (warning with the reference nombre and the level z).
BOOL obtramo2_lee_pesimos(BOOL es_hormigon, FILE *fichero, pesimos_t *pesimos, const char *nombre, double z);
// Creates the set of the start of a concrete column and reads it; NULL
// and FALSO when the file cannot give it.
BOOL obtramo2_lee_pesimos_arranque(obra_t *obra, pilar_t *pilar, FILE *fEnv, pesimos_t **pesimos);

// ---- the data of a span
// The sets of span `tramo` (whose piece is that of floor indPlanta) and of
// the span above, created when asked for (pesimos / pesimos_sup not NULL);
// the combination outputs are set to NULL.  FALSO, nothing left, when the
// file cannot give them.
BOOL obtramo2_datos_tramo(obra_t *obra, pilar_t *pilar, uint16_t tramo, uint16_t indPlanta, FILE *fEsf, FILE *fEnv,
                          pesimos_t **pesimos, pesimos_t **pesimos_sup, combs_pilar_t **combsConf,
                          combs_pilar_t **combsLam);
// Frees whichever is present: a set (lists and record), two combination lists.
void obtramo2_libera_datos_tramo(pesimos_t *pesimos, combs_pilar_t *combsA, combs_pilar_t *combsB);
void obtramo2_libera_combs_pilar(combs_pilar_t *combsPilar);

// ---- combined forces of a steel span
// The steel tables of a design (both or neither): while set, a steel span
// gets its combined forces from the "EHP" file, in the output of its
// member's material, the table filled when first needed.  The caller owns
// the tables and sets NULL, NULL when done.
void obtramo2_pon_coefs_acero(CoefsComb *coefsConf, CoefsComb *coefsLam);
// Fills an empty table for tipoComb (CMB_HORMIGON, CMB_ACERO_LAM or
// CMB_ACERO_CON); CIERTO when it has combinations.  The worker threads of
// one design run share the tables: one fills a table, the others wait.
BOOL obtramo2_asegura_coefs_comb(int tipoComb, CoefsComb *coefs);
// The combined forces of every force point of a span: c entries a point,
// in the order of the table's combinations, six for a combination with
// dynamic hypotheses (worst-case modes 1, 4, 5, 2, 3, 6), one for another.
// NULL when the file cannot give them.
combs_pilar_t *obtramo2_combs_pilar(const CoefsComb *coefs, FILE *fEsf, const datosCalc_t *datosCalc,
                                    const datsismo_t *datos, const calc_tramo_t *tramo);

// ---- the walk
// Gathers span `tramo` and the span above and calls the callback once.
BOOL obtramo2_procesa_tramo(obra_t *obra, pilar_t *pilar, uint16_t tramo, FILE *fEsf, FILE *fEnv,
                            obtramo2_callback_t callback);
// The same for the column start.  A steel start calls no callback: its
// record is marked insuficiente with no profile.
BOOL obtramo2_procesa_arranque(obra_t *obra, pilar_t *pilar, FILE *fEnv, obtramo2_callback_t callback);
