// dimenpil.h - the design of columns: the result tree of a column.
//
// A designed column carries a result tree (pilares.h): the column result
// (the start record arranque, valor_resultado, one span record per span
// below its first floor, the base-plate result of a steel start) and one
// floor result per floor with one span record per span of the floor.  The
// tree belongs to the column record; the job frees and stores it.
//
//   pilar->result ── arranque, valor_resultado
//                 ├─ tramo[tramos_gpi.numTramos]   (NULL when 0)
//                 └─ res_placa_anclaje             (NULL)
//   pilar->planta[i].result ── tramo[planta[i].tramos.numTramos]
//
// Laps and transition of a span (levels and lengths in metres, covers in
// cm, diameters by their index in the series of the materials record):
//   - transition: when a corner bar cannot pass into the rectangular piece
//     above, the face bars that cannot pass become additional bars of the
//     piece above, and each face pair keeps no more additional bars than
//     its room at 5 cm a bar in the upper piece;
//   - lap of a diameter: the table's lap (times the stress ratio when the
//     column options reduce it), never below 10 diameters nor 0.15 m; at
//     the top span the rise above the top floor's upper face, -0.025 when
//     the bars stop 2.5 cm below it.
// Span geometry: the buckling lengths and height come from the span walk of
// the job (obtramo.h).  A start-group span whose support zone stands above
// its own top (a support left unassigned, read as 0, under spans below the
// start floor's level) came out with a negative height, and the section
// check stopped the program on it; such a span has height and buckling
// lengths 0, so it gets no second-order moment.
// The room rule as first drawn takes the room of a narrow upper face as an unsigned byte, so a
// negative room kept additional bars that cannot fit; here a negative room
// is 0.
//
// Continuity: a span's bars run on into the span above without a lap when
// both spans have equal pieces and bars, the run of joined spans stays
// within the column options' lengths ("longitud para unir tramos con
// conexion" across a floor, "longitud maxima para unir" with the last lap)
// and bars are not split at every floor level.
//
// The design of every column (dimenpil_dimensiona_pilares) walks each
// column's spans from the top down (obtramo2.h), so that the record of the
// span above is final when a span is designed, and then its start.  For a
// concrete span the candidates are the job column table's entries in their
// order (rectangular entries crosswise for x < y, both ways for a square
// in the order of the piece above or of the dominant moment), then
// automatic ones (one diameter for all bars, the less filled face pair
// growing by 2; circles from 6 bars).  A candidate must meet the minima
// that continuity with the span above asks, the minimum and maximum
// reinforcement, and resist every worst-case vertex at both ends; with the
// symmetric preference a passing unequal candidate is kept while a
// symmetric one within the percentage may still replace it.  A span no
// candidate satisfies, or too slender, is insuficiente (no message).
//
// Ties: the first tie-table entry that matches the bar counts and widths
// (directly, or crosswise renumbered around the perimeter), else one tie
// through the four corners; diameter and spacing from the table's diameter
// list, else from the materials (rectangles and circles alike), within the
// side and core limits.
//
// Mended on purpose:
//   - the mechanical minima of the Spanish code (code 1, EHE; the only
//     one: code 5 is Brazilian) take the compressed steel's stress as
//     min(fyd, 400 MPa), where fyd alone gave a minimum 8 % low for
//     B 500 S; the other codes take fyd;
//   - a candidate above the maximum reinforcement is not accepted (the
//     maximum served only the warnings, so an automatic candidate could be
//     listed as designed past the code's limits);
//   - the maximum is mechanical and geometric: As fyd > c1 Ac fcd (fcd of
//     columns) or As > c2 Ac.  c1 is the field the materials record reads
//     as cuantiaMecMinPilares and describes as a minimum; the design's
//     formula holds over that description, so the installed materials
//     files hold the code's mechanical maximum there (EHE 42.3.3: 1, As
//     fyd <= fcd Ac; 10, never governing, for the codes without one), and
//     the warning of a maximum exceeded shows these same two limits;
//   - without a tie-table entry, a face bar more than 0.15 m clear from a
//     restrained bar gets a straight two-bar tie to its opposite face bar
//     (one corner tie left bars far from a corner unrestrained); a table
//     entry still wins;
//   - a circular bar diameter missing from the table's diameter list takes
//     the materials' tie diameter and spacing, as rectangles do, where the
//     tie was left undefined;
//   - the upper end of a candidate is checked in the piece above only when
//     that piece is of the candidate's kind: a rectangular cage laid out
//     in a circle (or the reverse) is no section, so a change of kind at
//     a floor checks the lower end alone;
//   - candidates are checked in a record of their own, so that the record
//     of the span keeps a whole stored candidate (bars, ties, transition,
//     laps) when the symmetric preference ends without a better one.
//
// The columns over the cores: each column's design reads only the job's
// data, its own records and its sets, so dimenpil_dimensiona_pilares
// shares the columns among worker threads (as many as the machine has
// cores, or the number set by dimenpil_pon_num_hilos; 1 keeps the whole
// run on the calling thread).  Each worker reads the EPP and EHP files
// through handles of its own and keeps its own span-run record, candidate
// check state and second-order memo; the run's combination tables are
// shared, filled under a lock.  A worker's failed checks and warnings are
// held (veassert.h) and shown by the calling thread with each column's
// progress line, in column order, as the run on one thread shows them, so
// the results and the reports do not depend on the number of threads.  A
// job with a steel span, or with the base-plate services there, is
// designed on one thread: those services share the job's profile series.
//
// Steel spans (dimpilmt.h): the lightest profile of the member's series
// that passes the span's combined forces (from the smallest or from the
// member's own), or the independent member itself; with
// perfil_necesario_como_calculo the member found becomes the storey's own.
// The span record keeps a reference to the profile found (rm.perfil, the
// job file's form), not a copy of the member.  A steel span without
// combined forces (no tables set for the walk, the steel services not
// there) is insuficiente.  After a column's spans the design of all columns
// dimensions its start's base plate through the base-plate services; while
// they are not there no column gets a base-plate result.
#pragma once

#include "obcmbtab.h"
#include "piezas.h"

#include <cstdio>

#include "datmater.h"
#include "obra.h"
#include "obtramo2.h"
#include "pilares.h"
#include "progreso.h"
#include "tabrec.h"

// A bar group of a candidate: the table's {numBarras, indDiam}.
typedef tab_barras_t grupo_arm_t;

// The governing point of a check (section check's forces) and that
// vertex's own forces.
typedef struct {
    double Axil_Pesimo, Mx_Pesimo, My_Pesimo;
    double Axil_Referencia, Mx_Referencia, My_Referencia;
} dimenpil_pesimo_t;

// Creates the empty tree of one column: every span record zero-filled
// (rectangular kind 0, no bars, no ties, insuficiente and continua FALSO).
// The column must have no result yet, nor any of its floors, and every
// floor at least one span.
void dimenpil_crea_resultado_pilar(pilar_t *pilar);

// ---- transition
// Transition data of rectangular record piRes of floor pil, the piece above
// being that of floor sup (both rectangular): the corner and face bars are
// tested with the tolerance canto_viga x rel_max_delta_h.
void dimenpil_armadura_transicion(tramo_result_t *piRes, const planta_pilar_t *pil, const planta_pilar_t *sup,
                                  int32_t posicion_fija, double canto_viga, double rel_max_delta_h,
                                  const serie_diametros_t *diamsBarras, const serie_diametros_t *diamsEstr,
                                  double recub);
// Keeps the additional bars of two opposite faces within the room of the
// upper piece's width ancho.
void dimenpil_ajusta_transicion_caras(transicion_cara_t *transA, transicion_cara_t *transB, double ancho,
                                      BYTE indDiamBarra, BYTE indDiamEstr, const serie_diametros_t *diamsBarras,
                                      const serie_diametros_t *diamsEstr, double recub);

// ---- laps
// The lap of bar diameter indDiam of steel indAcero in concrete indHorm.
void dimenpil_longitud_solape(uint16_t indDiam, uint16_t indHorm, uint16_t indAcero, BOOL ultima_planta,
                              double canto_viga, double rel_alarg, double rel_acort, const obra_t *obra,
                              double *solape);
// Sets the lap of every bar group of a rectangular or circular record.
void dimenpil_calcula_solapes(tramo_result_t *piRes, double rel_alarg, double rel_acort, uint16_t indHorSup,
                              uint16_t indAcero, BOOL ultima_planta, double canto_viga, const obra_t *obra);
// Same kind and bars (counts, and diameters of the groups with bars); steel
// records, the same profile.
BOOL dimenpil_mismo_armado(const tramo_result_t *pm1, const tramo_result_t *pm2);
// The largest lap of a record that does not continue (steel: 0).
void dimenpil_solape_maximo(const tramo_result_t *pm, BOOL ultima, double *long_max);
// Every lap of a continuing record to 0.
void dimenpil_anula_solapes(tramo_result_t *pm);
// Checks that every lap of a group with bars exceeds its minimum (0, or at
// the top span -max(canto_viga, 0.03)); a failure is reported.
void dimenpil_verifica_solapes(const tramo_result_t *pm, BOOL ultima_planta, double canto_viga);

// ---- continuity
// Whether span `tramo` of the column (record piRes) continues into the span
// above; FALSO for an insufficient record, the start and the top span.
BOOL dimenpil_es_continuo(const tramo_result_t *piRes, const obra_t *obra, const pilar_t *pilar, uint16_t tramo);
// The continuity of span `tramo` (stored in piRes); with actualizar_inferior
// the span below is decided again and, when its continuity changes, its laps
// are computed anew in concrete indHorm with steel indAcero, or set to 0.
BOOL dimenpil_actualiza_continuidad(tramo_result_t *piRes, const obra_t *obra, const pilar_t *pilar, uint16_t tramo,
                                    BOOL actualizar_inferior, uint16_t indHorm, uint16_t indAcero);

// ---- the span's data
// Buckling lengths and height (all or none), top-span flag and floor depth
// at its top (both or none); the start takes span 0 and is never the top.
void dimenpil_geometria_tramo(const obra_t *obra, const pilar_t *pilar, uint16_t tramo, double *altura_pandeo_x,
                              double *altura_pandeo_y, double *altura, BOOL *ultima_planta, double *canto_viga);
// Concrete of the span's floor, the column bar steel, the concrete of the
// next span's floor (the job's first concrete above the last floor).
void dimenpil_materiales_tramo(const obra_t *obra, const pilar_t *pilar, uint16_t tramo, uint16_t *indHorm,
                               uint16_t *indAcero, uint16_t *indHorSup);
double dimenpil_area_armado(const obra_t *obra, const grupo_arm_t *esq, const grupo_arm_t *caraX,
                            const grupo_arm_t *caraY);

// ---- rules of the driver
BOOL dimenpil_aplicar_continuidad(uint16_t tramo, uint16_t numTramos, int32_t opcion);
BOOL dimenpil_cumple_continuidad_caras(const grupo_arm_t *caraX, const grupo_arm_t *caraY, BYTE minNumX,
                                       uint16_t minDiamX, BYTE minNumY, uint16_t minDiamY);
BOOL dimenpil_predomina_mx(const pesimos_t *trpil, const pesimos_t *trsup);
BOOL dimenpil_orientacion_como_superior(const tab_ent_pil_r_t *entrada, const tramo_result_t *piResSup, int *orden);
// flag (optional): FALSO when a slenderness exceeds the creep limit.
BOOL dimenpil_esbeltez_pieza(int32_t normaHorm, const planta_pilar_t *pil, double Lx, double Ly, BOOL *flag);
BOOL dimenpil_esbeltez_admisible(int32_t normaHorm, const planta_pilar_t *pil, double Lx, double Ly,
                                 const planta_pilar_t *sup, double LxSup, double LySup);

// ---- candidates
// Writes a candidate (circular: esq the group, caraX and caraY NULL) with
// its ties; former ties of the record are freed.
void dimenpil_asigna_armado(tramo_result_t *piRes, int32_t tipoPil, const grupo_arm_t *esq, const grupo_arm_t *caraX,
                            const grupo_arm_t *caraY, const planta_pilar_t *pil, const obra_t *obra);
void dimenpil_asigna_estribos(tramo_result_t *piRes, const planta_pilar_t *pil, const obra_t *obra);
// pil NULL: the start (sup and trsup).  Rectangular: esq, caraX, caraY;
// circular: barras.
BOOL dimenpil_cuantia_minima_insuficiente(const planta_pilar_t *pil, const pesimos_t *trpil, const planta_pilar_t *sup,
                                          const pesimos_t *trsup, uint16_t indHorm, uint16_t indAcero,
                                          const grupo_arm_t *esq, const grupo_arm_t *caraX, const grupo_arm_t *caraY,
                                          const grupo_arm_t *barras, const obra_t *obra);
BOOL dimenpil_cuantia_maxima_excedida(const planta_pilar_t *pil, const planta_pilar_t *sup, uint16_t indHorm,
                                      uint16_t indAcero, const tramo_result_t *piRes, const obra_t *obra);
// The two maxima the design applies and the warnings show, as area ratios:
// the mechanical one (c1 fcd / fyd) and the geometric one (c2).
void dimenpil_cuantias_maximas(uint16_t indHorm, uint16_t indAcero, double *mecanica, double *geometrica);
void dimenpil_guarda_pesimo(void *pesimo, double rel, double N, double Mx, double My, double Nr, double Mxr,
                            double Myr);
// CIERTO when the search may stop (this candidate, or a stored one, is the
// result, written into piRes with ties, transition and laps).  porcentaje
// below 0.01 disables the symmetric preference; informe (optional) gets
// the governing point, every vertex then being checked.
BOOL dimenpil_comprueba_armado(const planta_pilar_t *pil, const planta_pilar_t *sup, const pesimos_t *trpil,
                               const pesimos_t *trsup, tramo_result_t *piRes, const obra_t *obra, const pilar_t *pilar,
                               uint16_t indHorm, uint16_t indAcero, uint16_t indHorSup, BOOL ultima_planta,
                               double canto_viga, double Lx, double Ly, double altura, double LxSup, double LySup,
                               double alturaSup, const grupo_arm_t *esq, const grupo_arm_t *caraX,
                               const grupo_arm_t *caraY, double porcentaje, BOOL *armado_ha_cumplido,
                               double *areaArmadoValido, dimenpil_pesimo_t *informe);
// The check of a given reinforcement (circular: esq the group); the record
// is finished in either case.
BOOL dimenpil_comprueba_tramo(const planta_pilar_t *pil, const planta_pilar_t *sup, const pesimos_t *trpil,
                              const pesimos_t *trsup, tramo_result_t *piRes, const obra_t *obra, pilar_t *pilar,
                              uint16_t tramo, BOOL actualizar_inferior, const grupo_arm_t *esq,
                              const grupo_arm_t *caraX, const grupo_arm_t *caraY, dimenpil_pesimo_t *informe);

// ---- finishing
void dimenpil_completa_tramo(const planta_pilar_t *pil, tramo_result_t *piRes, const obra_t *obra, pilar_t *pilar,
                             uint16_t tramo, BOOL actualizar_inferior, BOOL solapes_calculados, BOOL ultima_planta,
                             double canto_viga);
void dimenpil_arma_con_primera_entrada(const planta_pilar_t *pil, tramo_result_t *piRes, const obra_t *obra,
                                       pilar_t *pilar, uint16_t tramo, BOOL actualizar_inferior);

// ---- the driver
// The span callback of the walk (obtramo2.h).
void dimenpil_dimensiona_tramo(planta_pilar_t *pil, planta_pilar_t *sup, pesimos_t *trpil, pesimos_t *trsup,
                               combs_pilar_t *combsAceroConfPil, combs_pilar_t *combsAceroConfSup,
                               combs_pilar_t *combsAceroLamPil, combs_pilar_t *combsAceroLamSup, tramo_result_t *piRes,
                               tramo_result_t *piResSup, obra_t *obra, pilar_t *pilar, uint16_t tramo);
// One column whose result tree exists, with the job's EPP and EHP open:
// its spans from the top down, its start, then its base plate.  The
// combination tables of its steel spans and plate are those of the run of
// dimenpil_dimensiona_pilares, or, for a column designed alone (the
// schedule's redesign), tables of its own freed at the end.
void dimenpil_dimensiona_pilar(obra_t *obra, pilar_t *pilar, FILE *ficheroPesimos, FILE *ficheroEsfuerzos,
                               progreso_t *progreso);
// Every column of the job (their result trees created here); progreso
// NULL: a progress report of its own.  The columns are shared among
// dimenpil_num_hilos() worker threads (see the head of this file).
void dimenpil_dimensiona_pilares(obra_t *obra, progreso_t *progreso);
// The number of threads of the design of every column: 0 (the default)
// one a core, 1 the design on the calling thread alone.
void dimenpil_pon_num_hilos(unsigned num_hilos);
unsigned dimenpil_num_hilos(void);
// Whether each column's work touches only the column, the job's read-only
// data and shared tables (no steel span, no base-plate services), so that
// the columns may be shared among threads.
BOOL dimenpil_columnas_independientes(const obra_t *obra);

// ---- another profile of a steel column's series
// The verdict of the member check for piezamet placed on span `tramo` of
// the column (combined forces of that span); piezamet must match the
// span's member (same material, both series profiles or both independent).
// The six report pointers are all given or all NULL.
BOOL dimenpil_comprueba_perfil(const miembro_metalico_t *piezamet, const planta_pilar_t *pil,
                               const combs_pilar_t *combsAceroConfPil, const combs_pilar_t *combsAceroLamPil,
                               const obra_t *obra, const pilar_t *pilar, uint16_t tramo, double *relacion,
                               double *Axil_Pesimo, double *Mx_Pesimo, double *My_Pesimo, double *Axil_Referencia,
                               double *Mx_Referencia, double *My_Referencia);

// ---- the base plate of the column start
// Span 0 must start in floor -1 or 0: the foundation under it (cota_abajo -
// cota_inferior) and its piece length (cota_arriba - cota_abajo).
void dimenpil_espesor_cimentacion(const obra_t *obra, const pilar_t *pilar, double *espesor_cimentacion,
                                  double *longitud_pieza);
// The combined forces at the column base with the concrete and the
// rolled-steel tables (each filled first when empty); FALSO, both empty,
// when the file cannot give them.
BOOL dimenpil_combinaciones_arranque(const obra_t *obra, const pilar_t *pilar, EsfComb *esfHorm, EsfComb *esfLam,
                                     CoefsComb *coefsHorm, CoefsComb *coefsLam, FILE *ficheroEsfuerzos);
// Dimensions the start's base plate into result->res_placa_anclaje (which
// must be empty); nothing while the base-plate services are not there.
// funcion is not used.
void dimenpil_dimensiona_placa(obra_t *obra, pilar_t *pilar, FILE *ficheroEsfuerzos, CoefsComb *coefsHorm,
                               CoefsComb *coefsLam, void *funcion, progreso_t *progreso);
// Checks the stored plate against the current base forces.
void dimenpil_comprueba_placa(obra_t *obra, pilar_t *pilar, FILE *ficheroEsfuerzos, CoefsComb *coefsHorm,
                              CoefsComb *coefsLam);
