// kirport.h - the job's frames of a calculated job: one frame a beam line,
// built through the frame creation and detailing driver and written into
// the job's frame file, and the job's deflection file FLJ (kir_).
//
// A beam line (kirpost.h) becomes frame p (from 1) of its group: vertex i
// the start of span i, the last vertex the end of the last span, each span
// with its own ends, width and depth and its name; no columns or trimmers
// (the model's bars carry none), the required areas of the design as the
// span's areas: bottom at mid-span, top at each end (cm2, at check
// sections), stirrups over each third of the span (cm2/m).
// The frames of group 0 are foundation frames.  The frame file gets
// "NUMGRPOS" (the job's groups), each frame under its key and the frame
// count of every group with frames ("GRUPO%03u", vig_graba_num_porticos_grupo),
// saved once when all are written.  The file is made anew: an earlier calculation's frames never
// survive beside this one's.
//
// FLJ, written by kir_graba_flj in version 1 (little-endian):
//   offset 0   i16 version 1
//   offset 2   i32 table: span k (from 1) of frame f at B_f + 4k - 2, B_f
//              four times the spans of the frames before f (in the order
//              given), holding the offset of the span's record
//   record     float iniVi, finVi (abscissae along the frame, from its
//              first vertex); i16 15 points; float x0 = iniVi; i16 1 run;
//              {i8 15, float dx = (finVi - iniVi) / 14}; double scale;
//              15 x {i16 a, i16 b}: the moments (t m) of the permanent and
//              of the live hypotheses at the 15 sections times the scale;
//              2 bytes 0
// The scale is 30000 over the largest moment of the span (1 for a span
// without moments), so every value fits its 16 bits.
//
// The bars of the spans come from the bar-placement passes of the frame
// detailing; until they land the frames hold their spans, stirrups and
// required areas only (the driver says the passes are not available).
#pragma once

#include <cstdint>
#include <vector>

#include "kirenv.h"
#include "plat_base.h"

struct obra_t;

typedef struct kir_tramo_linea_t {
    double org[3], ext[3];          // the span's ends (m)
    double b, h;                    // width and depth (m)
    char nombre[31];
    double areaInf, areaSupIzq, areaSupDer, areaEst;   // required: cm2 (mid-span, the ends), cm2/m
    double mPerm[KIR_SECCIONES], mSobre[KIR_SECCIONES];   // along the line
    kir_envolvente_t envolvente;    // at its sections along the line (no combinations kept)
} kir_tramo_linea_t;

typedef struct kir_linea_portico_t {
    uint16_t grupo, portico;        // portico from 1 within its group
    std::vector<kir_tramo_linea_t> tramos;
} kir_linea_portico_t;

// The table base of each frame in FLJ (the order of lineas).
std::vector<int32_t> kir_bases_flj(const std::vector<kir_linea_portico_t> &lineas);
// Writes FLJ at ruta; FALSO (reported) when it cannot be written.
BOOL kir_graba_flj(const char *ruta, const std::vector<kir_linea_portico_t> &lineas);
// Builds every line's frame and writes the job's frame file anew (the
// earlier one deleted first).  numGrupos: groups 0..numGrupos-1.  FALSO
// (reported) when the file cannot be opened or a frame is not written.
BOOL kir_graba_porticos(struct obra_t *obra, uint16_t numGrupos, const std::vector<kir_linea_portico_t> &lineas);
