// matdis.h - the materials of a design step in one record (matdis_).
//
// Every design step (the beam design of KIRVO first) takes the job's
// concrete and steels from here, once, in one unit: stresses and moduli in
// t/m2 (1 kp/cm2 = 10 t/m2; files in MPa were turned to kp/cm2 as DatMater
// read them), the partial factors as the materials file gives them, and
// the concrete code of the file (DatMater.normaHorm), which picks the
// rules the step applies.  No step converts a strength on its own.
//
// The record is plain data owned by the caller; it is built from the
// materials record DatMater (datmater.h) loaded for the job's code and
// from the indices of the job's choices (the concrete of the floors, the
// steels of a beam series).  Field order (the first four are the ones a
// hand-made record of a test names):
//     fck, gamma_c      concrete: characteristic strength, partial factor
//     fyk, gamma_s      longitudinal bars: yield strength, partial factor
//     norma             concrete code 1..7 (0: a hand-made record without one)
//     fykEstr, gammaEstr  stirrups (fykEstr 0: the longitudinal bars' steel)
//     Es, Ec            moduli of the steel and of the concrete
//     alfaCc            the factor of fcd in the rectangular stress block
// A record is only built whole: matdis_materiales answers FALSO, and leaves
// the record zero, for an index outside DatMater or no code loaded.
#pragma once

#include <cstdint>

#include "plat_base.h"

typedef struct matdis_t {
    double fck, gamma_c;          // t/m2
    double fyk, gamma_s;          // t/m2
    int32_t norma;                // concrete code 1..7
    double fykEstr, gammaEstr;    // t/m2; 0: fyk, gamma_s
    double Es, Ec;                // t/m2
    double alfaCc;
} matdis_t;

// The record of concrete indHorm with the longitudinal steel indAcero and
// the stirrup steel indAceroEstr (indices of DatMater's lists).
BOOL matdis_materiales(uint16_t indHorm, uint16_t indAcero, uint16_t indAceroEstr, matdis_t *m);

/* ---------------------------------------------------------------- derived values (t/m2) */

inline double matdis_fcd(const matdis_t *m) { return m->gamma_c > 0. ? m->fck / m->gamma_c : m->fck; }
inline double matdis_fyd(const matdis_t *m) { return m->gamma_s > 0. ? m->fyk / m->gamma_s : m->fyk; }
// The stirrups' steel: their own where the record has one, else the bars'.
inline double matdis_fyk_estr(const matdis_t *m) { return m->fykEstr > 0. ? m->fykEstr : m->fyk; }
inline double matdis_fyd_estr(const matdis_t *m)
{
    if (!(m->fykEstr > 0.)) return matdis_fyd(m);
    return m->gammaEstr > 0. ? m->fykEstr / m->gammaEstr : m->fykEstr;
}

// t/m2 in one MPa (1 MPa = 1 / 0.0981 kp/cm2, as the materials files are read).
#define MATDIS_T_M2_POR_MPA 101.9367991845056
