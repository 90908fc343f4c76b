// kirport.h - the job's frames of a calculated job: one frame a beam line,
// built through the frame creation and detailing driver and written into
// the job's frame file, and the job's deflection file FLJ (kir_).
//
// A beam line (kirpost.h) becomes frame p (from 1) of its group: vertex i
// the node at the start of span i, the last vertex the node at the end of
// the last span, each span with its width and depth and its name; the
// required areas of the design as the span's areas: bottom at mid-span,
// top at each end (cm2, at check sections), stirrups over each third of
// the span (cm2/m).  A node whose bars reach it through offsets gets a
// column from face to face of the offsets (at the frame's ends the inner
// offset on both sides), as wide across as the beam, down to the beam's
// soffit; a node without offsets is a point support (no column).  The
// bars are those the design chose, span by span (vigreq.h): each span's
// bottom bars, and over each support the top bars of the side that gives
// the larger area; where the design chose none (a span it cannot make
// sound), the bars of the span's required areas in the frame's kind, the
// largest bottom and top diameters the design chose over the frame, at
// least KIR_MIN_BARRAS bars a face.  The diameters by their index in the
// series of the line's steel, each with its anchorage by bond position;
// the top bars reach KIR_FRACCION_NEGATIVOS of the span past the faces,
// hooks of at least KIR_PATA_DIAMETROS diameters, no assembly bars.  The detailing's
// error records are the driver's (the frame keeps its bars' flags).
// The stirrups the design chose for a span (diameter, legs, spacing) are
// one stirrup interval from face to face of its supports (hoops of two
// legs, a single leg for an odd count, the job's bar steel), which the
// driver's stirrup pass shapes: the frames, their measurement and the
// listings carry them.
// The frames of group 0 are foundation frames.  The frame file gets
// "NUMGRPOS" (the job's groups), the detailing options the frames were made
// with ("OPCVIGAS": covers 3 cm, bars up to 12 m, the job's concretes;
// vig_opciones_defecto), each frame under its key and the frame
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
// Mended: every span of a frame had bars of one diameter a kind from its
// areas, whatever the design chose for it; the spans carry their own.
// Mended: the design's stirrups never reached the frames (no interval was
// handed to the driver, so every span measured 0.0 kg of stirrups), and the
// frame file had no "OPCVIGAS", so the frame editor and the measurement
// reported the missing key once a beam; both are written now.
//
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kirenv.h"
#include "plat_base.h"

struct obra_t;

#define KIR_MIN_BARRAS 2             // bars of a face that needs steel
#define KIR_FRACCION_NEGATIVOS 0.25  // reach of the top bars past a support, over the span
#define KIR_PATA_DIAMETROS 10.       // the shortest hook, in diameters
#define KIR_REC_EXTREMOS 0.03        // cover at the bars' ends, m
#define KIR_APOYO_MIN 1e-4           // m: narrower offsets make no column
#define KIR_RECUBRIMIENTO 0.03       // m: the frames' covers, side, top and bottom

typedef struct kir_tramo_linea_t {
    double org[3], ext[3];          // the span's ends (m)
    double b, h;                    // width and depth (m)
    char nombre[31];
    double areaInf, areaSupIzq, areaSupDer, areaEst;   // required: cm2 (mid-span, the ends), cm2/m
    double diamInf, diamSup;        // the design's bottom and top bar diameters (m, 0: none chosen)
    int16_t numInf, numSupIzq, numSupDer;   // the design's bars: bottom, top at the start, at the end (0: none)
    double diamSupIzq, diamSupDer;  // the top bars' diameters at each end (m)
    double lbInf, lbSup;            // their anchorage lengths (m): bond positions I and II
    uint16_t acero;                 // the steel of its bars (an index of the materials record)
    double fyd;                     // its design strength (t/m2)
    double diamEst, sepEst;         // the design's stirrups: diameter and spacing (m, 0: none chosen)
    int16_t ramasEst;               // and their legs across
    double apoyoOrg, apoyoExt;      // from the node to the support's face at the start, the end (m)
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
// The job's beam results file (LAJ, laj.h) at ruta, written by
// kir_graba_laj in version 7: the version, then line after line (in the
// order given) a frame header (u16 its span count, 4 bytes 0) and a
// 568-byte record a span (little-endian):
//   @0 long_cm, node to node; @2, @4, @6, @8 the width, 0, the depth, 0
//   (cm); @56 kind 0 (rectangular);
//   seven points (0, L/6 ... L), each from the envelope's 15 sections
//   linearly: momento1, momento2 the largest and smallest moments (kp cm,
//   hogging positive: the listing shows them sagging positive, as it shows
//   the extremes below, which are sagging positive), cortante1, cortante2
//   the largest and smallest
//   shears (kp), torsion the bar's largest torsion in size (kp cm) at all
//   seven;
//   required reinforcement as the capacity it gives (area x fyd, kp): the
//   top steel at the ends in fila_a1[0] and [6] and grupo_a[0] and [2],
//   the bottom steel at mid-span in fila_b1[3] and grupo_c[1] (the
//   design's three check sections), the positions 0, L/2, L; the rest 0;
//   extremes with their positions (m from the span's start): m_neg_org and
//   m_neg_ext the smallest moment of each half, m_vano the largest,
//   m_pos_org and m_pos_ext the largest at each end when sagging (else 0),
//   v_org and v_ext the shear of larger size at each end; t_max1 and
//   t_max2 the torsion at each end, t_3 the span's;
//   fydB and fydA the bars' design strength (kp/cm2).
// The frames' positions (their headers' offsets) go to *posiciones, in
// the order of lineas.  FALSO (reported) when it cannot be written.
BOOL kir_graba_laj(const char *ruta, const std::vector<kir_linea_portico_t> &lineas, std::vector<int32_t> *posiciones);
// Builds every line's frame and writes the job's frame file anew (the
// earlier one deleted first).  numGrupos: groups 0..numGrupos-1.  FALSO
// (reported) when the file cannot be opened or a frame is not written.  A
// line with a span shorter than its two side covers (KIR_RECUBRIMIENTO)
// gets no frame: it is reported by group, frame and span name (into
// *rechazos, or as a warning without it), the other
// lines' frames are written and the group's frame count leaves it out when
// it is the group's last.
BOOL kir_graba_porticos(struct obra_t *obra, uint16_t numGrupos, const std::vector<kir_linea_portico_t> &lineas,
                        std::vector<std::string> *rechazos = NULL);
