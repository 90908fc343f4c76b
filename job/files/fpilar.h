// fpilar.h - the column records of the main job file.
//
// Run inside obra_graba and obra_lee on the file fobra holds open, with
// that file's version: one record a column, in the order of pilar[].  The
// writer always writes the current version; the reader takes every version
// and branches on it.  Values go through velkbin (little-endian, type
// letters in a debug file); "(from v)" marks an item older files lack.
//
//   C1  ref                         string
//   C2  punto                       u16   (a point of the job's point set)
//   C3  cimentacion_o_apeo          char
//   C4  giro, desplazamiento_x, _y  3 f64
//   C5  fijacion                    u16
//   C6  gpi, gpf                    2 u16 (version 0: the point is marked on
//                                          groups gpi..gpf)
//   C7  primeraPlanta, numPlantas   2 u16 (must match the job's groups)
//   C8  cota_inf/sup_apoyo_gpi      2 f64
//   C9  tipo_tramo_apoyo_gpi        u16   (from 45; else 0)
//   C10 tramos_gpi                  span list
//   C11 numPlantas storeys:  4 f64 coef, piece, span list, [calc entries],
//                            [span results]
//   C12 obsolete plate block        (only in 41) bool, then the old block
//   C13 dat_placa_anclaje           steel first piece only (from 42; older:
//                                   the default plate)
//   C14 calc      (calculada)       u32, u32, i32, f64 (from 33; else -1),
//                                   one calc entry a span of tramos_gpi
//   C15 result    (con_resultados)  start result (concrete first piece
//                                   only), f64, span results of tramos_gpi,
//                                   [41: u16, 0 then an old plate result],
//                                   [steel, from 42: plate result]
//   C16 desplRotulos                numPlanosCargasCim x 6 f64
//   C17 u16 count, cargaHorz[]      (from 11) u16 direccion, u16 forma,
//                                   u16 cce, f64 valor, f64 cota1
//                                   [, f64 cota2 for a uniform load]
//   C18 u16 count, cargaVert[]      (from 47) u16 tipo, u16 cce, f64 valor
//
//   span list:    u16 n, then n x {f64 cota_inferior, f64 cota_superior,
//                 u16 tipo_tramo (from 45; else 0)}
//   calc entry:   u32, u32, u16, i32, i32
//   piece:        the piece library's form (from 44); before, u16 kind:
//                 1 circle f64, 2 rectangle 2 f64, 3 steel: a profile
//                 reference (from 40; before, u16 old series, u16 profile
//                 of the old tables), then u16 transposed
//   span result:  u16 kind (0 rectangle, 1 circle, 2 steel; before 44:
//                 1 circle, 2 rectangle, 3 steel), bool insuficiente (then
//                 nothing more), bool indicador, then by kind:
//                 rectangle: corner, x-face, y-face bar groups, bool
//                 transition (from 28) and 4 x {byte, byte} when set, tie
//                 group, tie arrangement; circle: bar group, tie group,
//                 byte, tie arrangement; steel: a profile reference (before
//                 40: u16 profile of the storey's old series)
//   bar group:    byte n; when n is not 0, byte diameter, f64
//   tie group:    byte n (at least 1), byte diameter, f64 spacing
//
// Reading refuses, with the read error of the file, a record that breaks
// what the job read so far gives (a point outside the point set, groups or
// floors that are not the job's, a storey without spans) or what a section
// holds (4 corner bars, even faces, at least 6 bars in a circle, at least
// one tie, the start result of the first piece's kind); an unknown kind
// (piece, span result, load) is an internal error and then the read error,
// since the rest of the file cannot be read in step.  Writing checks the
// same rules and the job flags against the calc and result records.
#pragma once

#include <cstdint>
#include <cstdio>

struct obra_t;
struct antperf_datos_t;

// Writes one column record (current version).
void fpil_graba_pilar(FILE *fichero, const struct obra_t *obra, uint16_t indice);
// Reads the record of column indice into obra->pilar[indice], already
// allocated and zero-filled.  antiguas holds the old profile tables read
// from a file older than the profile series (NULL otherwise).
void fpil_lee_pilar(FILE *fichero, uint16_t version, struct obra_t *obra, uint16_t indice,
                    struct antperf_datos_t *antiguas);
