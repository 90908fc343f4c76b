// dimenpil.h - the design of concrete columns: the result tree of a column.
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
// Not built yet: the design driver itself (the candidates, the checks per
// span) and the finishing of a span record (dimenpil_completa_tramo,
// dimenpil_arma_con_primera_entrada), which need the span materials of the
// driver.
#pragma once

#include "datmater.h"
#include "obra.h"
#include "pilares.h"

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
