// losasst.h - one grillage bar of a patch written into the sub-structure
// element file: a horizontal bar of the element library (code 0xFE01,
// section 'L', a strip of the slab) on three local nodes of the patch (its
// two ends and the storey's floor part), with its nodal loads, one origin
// and one end load a hypothesis.
//
// Element record (the header is lc_graba_gdl_sst's, the rest the element
// library's writer, frbahinc.h):
//   u16 9 | 9 x i32 local DOFs | u16 0 | u16 0xFE01 | u16 0 force points |
//   'L' | u8 0 | xorg yorg z dxorg dyorg 0 xext yext z dxext dyext 0 |
//   E 0.2 factRigidez factTor | def_a_cort | EmpOrg EmpExt | 'S' | b h |
//   modulo_balasto b/4 b/4 | u16 loads | per load: u16 hip, [u8 permanence
//   % when the job has modes], u16 0x106 (origin) or 0x107 (end), force,
//   moment x, moment y, 0.0, u16 0xFFFF, u16 0xFFFF
// A hypothesis whose three values at an end are all 0 writes no load there.
//
// The torsion factor is COEFMULTTOR (1.0 unset), the shear deformation 'N'
// when MINDLIN_NO is set (even empty) and 'S' otherwise; both are read once,
// by lc_lee_entorno_barras_sst at the run's start.
//
// Permanence (only with modes): a hypothesis of kind 1 carries 100, one of
// kind 2 the live-load share of the bar's own slab, kinds 3 to 5 0 (and no
// load on the bar).
//
// Departures, faults mended:
//   - the live-load share was the one current when the patch was written,
//     the mesh's last slab's: each bar takes its own slab's (permanencia),
//     so a mesh of slabs of different uses gets its seismic masses right;
//   - COEFMULTTOR out of (0, 1] or not a number failed an assertion while a
//     patch was written: it is read at the start and refused naming the
//     variable and its value (exit 1);
//   - a load on a hypothesis of kind 3 to 5, or one not among the job's
//     real static hypotheses, is refused naming it (exit 4).
#pragma once

#include <cstdint>

#include "velkgen.h"

extern double s_factTorBarras;    // COEFMULTTOR
extern char s_defACorteBarras;    // 'S', or 'N' with MINDLIN_NO

void lc_lee_entorno_barras_sst(void);

// fb: 9 values a static hypothesis (force and moments at the origin, at the
// end, 0 at the floor part); the four load arrays (a value a hypothesis)
// are only checked.  hipotesis: the job's kinds and modes; permanencia:
// the live-load share of the bar's slab.
void lc_graba_barra_sst(uint32_t n_origen, uint32_t n_extremo, uint32_t n_parte, double xorg, double yorg, double dxorg,
                        double dyorg, double xext, double yext, double dxext, double dyext, double z, double b, double h,
                        double modulo_balasto, double E, double factRigidez, double factEmpOrg, double factEmpExt,
                        const double *carga_origen, const double *carga_extremo, const double *carga_un_tercio,
                        const double *carga_dos_tercios, const double *fb, const DatosObra *hipotesis,
                        double permanencia);
