// kirenv.h - envelopes of the beam bars over the concrete combinations
// (kir_).
//
// A bar of the model carries force points along its axis, each with five
// values a front hypothesis in the forces file (shear, bending moment,
// torsion, deflection, bending rotation).  This module turns them into the
// forces at 15 equally spaced sections (section i at i/14 of the bar), for
// every front hypothesis, combines them with every concrete combination
// (one entry a combination; a combination with dynamic hypotheses gives one
// entry a pessimum: shear, moment, torsion) and keeps, per section, the
// largest and smallest shear and moment, and over the bar the largest and
// smallest torsion.
//
// Between force points the shear and the torsion are interpolated linearly,
// the moment by the parabola through the three nearest points (exact for a
// uniform load, which is what a beam span carries between its points); a
// bar of two points is linear in all three.
//
// Records: kir_barra_t is the caller's (its pos_rel too); kir_envolvente_t
// owns its combination block `comb`, freed with kir_libera_envolvente.
// The envelope layout in the bar files (fpe.h):
//   values 0..14 shear, 15..29 moment at the 15 sections, 30 torsion
//   (maxima and minima); kind 2 (46 values) keeps 31..45 at 0, the model's
//   horizontal bars carry no axial force; kind 3 (30 maxima) holds the
//   largest magnitudes of shear (0..14) and moment (15..29).
#pragma once

#include <cstdint>

#include "obcmbtab.h"
#include "plat_base.h"

#define KIR_SECCIONES 15
#define KIR_VALORES_PUNTO 5     // values of a force point a hypothesis
#define KIR_ESF_SECCION 3       // shear, moment, torsion
#define KIR_MAX_PUNTOS 64

typedef struct kir_barra_t {
    int32_t numero;          // bar number in its envelope file, from 1
    int tipo;                // FPE_BARRAS .. FPE_TRANS_CIMENTACION
    uint16_t numPuntos;      // force points, at least 2
    const double *pos_rel;   // their relative positions 0..1, or NULL: equally spaced
    int32_t posEsfuerzos;    // first value of the bar in the forces file (values of one hypothesis)
    BOOL invertida;          // runs against its alignment: stations mirrored
} kir_barra_t;

typedef struct kir_envolvente_t {
    double vmax[KIR_SECCIONES], vmin[KIR_SECCIONES];
    double mmax[KIR_SECCIONES], mmin[KIR_SECCIONES];
    double tmax, tmin;
    uint16_t numEntradas;    // combination entries
    double *comb;            // numEntradas x 15 x 3: entry e, section i, value c at (e*15 + i)*3 + c
} kir_envolvente_t;

/* ---------------------------------------------------------------- sections */

// Forces at the 15 sections for each of numHip front hypotheses from the
// point values `puntos` (point p, hypothesis h, value k at
// (p*numHip + h)*5 + k): secc[(h*15 + i)*3 + c].  FALSO for fewer than 2
// points or more than KIR_MAX_PUNTOS, or positions that do not rise from 0
// to 1.
BOOL kir_secciones(const kir_barra_t *barra, uint16_t numHip, const double *puntos, double *secc);
// The same at numSec relative positions u (0..1 along the bar, clamped):
// secc[(h*numSec + i)*3 + c].
BOOL kir_secciones_en(const kir_barra_t *barra, uint16_t numHip, const double *puntos, int numSec, const double *u,
                      double *secc);

/* ---------------------------------------------------------------- envelopes */

// The envelope of one bar over the concrete table `coefs` (a real table)
// from its section forces; FALSO ("no combination", or numHip not the
// calculation's front hypothesis count, reported) leaves env empty.
BOOL kir_envolvente(const datosCalc_t *datosCalc, const datsismo_t *sismo,
                    const CoefsComb *coefs, uint16_t numHip, const double *secc,
                    kir_envolvente_t *env);
void kir_libera_envolvente(kir_envolvente_t *env);

// The values of the bar file of `tipo` (fpe.h layout above) into maximos
// and minimos (minimos ignored for kind 3); the number of values.
int kir_valores_fichero(const kir_envolvente_t *env, int tipo, double *maximos, double *minimos);
