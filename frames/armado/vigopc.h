// vigopc.h - the job's detailing options record and its stream, stored once
// per job under the key "OPCVIGAS" of DIBVIGAS.
//
// One allocated record, made by vig_lee_datos_opciones (or by the caller)
// and freed by vig_libera_datos_opciones.  Lengths in metres.  The 32-bit
// fields are kept 32-bit in memory and stored as u16.
//
// Stream, version 6 (no marker; u16 and doubles little-endian, BOOL a byte):
//
//   u16 version (6)
//   u16 ajuste[0], u16 ajuste[1]
//   doubles DiamMaxVib, recLat, recSup, recInf, recLat_cim, recSup_cim,
//     recInf_cim, recMecSup, recMecInf, recMecSup_cim, recMecInf_cim,
//     sepHorMin, sepVerMin, LongMaxBarras
//   BOOL acciones_dinamicas
//   u16 indHormigon, doubles fck, Ec
//   u16 indHormigon_cim, doubles fck_cim, Ec_cim
//   u16 crit_numeracion_vigas
//   doubles dist_grampos, dist_grampos_cim
//   doubles CoefFluePP, CoefFlueSCU, secEqCelosia, constructor[0],
//     constructor[1]
//   u16 modo_union_barras
//   doubles ultimos[0], ultimos[1]
//
// What older records lack, and what the reader puts in its place:
//
//   fields                                      from   older records
//   recMec* (four)                              4      0.0
//   fck, Ec, fck_cim, Ec_cim                    4      those of the concrete
//                                                      indHormigon (_cim)
//   crit_numeracion_vigas                       2      0
//   dist_grampos, dist_grampos_cim              3      recSup + recInf and
//                                                      recSup_cim + recInf_cim
//   CoefFluePP, CoefFlueSCU                     4      VIG_COEF_FLUE_PP/SCU
//   secEqCelosia, constructor[2]                4      0.0
//   modo_union_barras                           5      0
//   ultimos[2]                                  6      0.05 and 0.2
//
// A record below version 4 shows warning 102.  A record of a later version
// is read as version 6.
//
// Departures from the written rules, each for a fault:
// - records before version 4 read fck, Ec and the creep multipliers 0, so
//   that the deflections divided by Ec / 10 and multiplied the moments by 0:
//   fck and Ec come from the concrete of the record (materials, kp/cm2) and
//   the creep multipliers are VIG_COEF_FLUE_PP and VIG_COEF_FLUE_SCU; a
//   concrete index the materials do not hold refuses the record;
// - the ranges were assertions after which the value read stayed: a record
//   out of range (covers and spacings in [0, 10), LongMaxBarras in (0, 100),
//   creep multipliers in [0, 5)), or short of bytes, is refused: NULL, with
//   one report, and the job keeps its defaults;
// - the 32-bit fields were written as u16, wrapping silently: a value above
//   65535 or negative refuses the write (one report, nothing appended).
#pragma once

#include <cstdint>

#include "plat_base.h"

struct idx_datos_t;

#define VIG_VERSION_OPCIONES 6
// Creep multipliers of records that carry none: permanent-load moments
// three times (long-term creep), live-load moments once.
#define VIG_COEF_FLUE_PP 3.0
#define VIG_COEF_FLUE_SCU 1.0
#define VIG_RECUBRIMIENTO_DEFECTO 0.03   // m, the beam design's covers

struct opciones {
    int32_t ajuste[2];               // kept and written back
    double DiamMaxVib;
    double recLat, recSup, recInf;
    double recLat_cim, recSup_cim, recInf_cim;
    double recMecSup, recMecInf;
    double recMecSup_cim, recMecInf_cim;
    double sepHorMin, sepVerMin;
    double LongMaxBarras;
    BOOL acciones_dinamicas;
    uint16_t indHormigon;
    double fck, Ec;                  // kp/cm2
    uint16_t indHormigon_cim;
    double fck_cim, Ec_cim;
    int32_t crit_numeracion_vigas;
    double dist_grampos, dist_grampos_cim;
    double CoefFluePP, CoefFlueSCU;
    double secEqCelosia;
    double constructor[2];           // handed to the frame builder
    int32_t modo_union_barras;       // 1 to 7
    double ultimos[2];
};

// Appends the record's stream, version 6; FALSO (one report, nothing
// appended) for a 32-bit field that u16 cannot hold.
BOOL vig_graba_datos_opciones(const struct opciones *opciones, struct idx_datos_t *datos);
// A new record read from datos, or NULL (one report) when refused.
struct opciones *vig_lee_datos_opciones(struct idx_datos_t *datos);
void vig_libera_datos_opciones(struct opciones *opciones);
// The options of a job whose frame file holds none (a job calculated
// before the beam design wrote them): covers of VIG_RECUBRIMIENTO_DEFECTO,
// 2 cm bar spacings, bars up to 12 m, the creep multipliers above, and
// fck and Ec of the concretes given (0 when the materials lack one).
struct opciones *vig_opciones_defecto(uint16_t indHormigon, uint16_t indHormigon_cim);
