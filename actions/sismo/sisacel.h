// sisacel.h - the spectral acceleration of the job's seismic record at a
// period: the design spectrum of the dynamic code in force times the
// code's own factors, as a fraction of g, and the damping the modal
// combination takes with it.
//
// The shapes are the pure functions the dialogs' curves are sampled from
// (sismocal.h), so the acceleration at every point of a code's curve is its
// ordinate times the factor below; between the points it follows the
// code's formula (the user spectrum, which is only its points, is
// interpolated linearly and held at its end ordinates):
//   SIS_DINAMICO  aceleracion x the user spectrum
//   SIS_NCSE94    ab x (vida_util / 50)^0.37 x alpha(T), the curve starting at 1
//   SIS_CIRSOC    Sa(T) of the locality's zone, soil and damping
//   SIS_NCH433    A0 of the locality's zone x alpha(T)
//   SIS_CFE       a(T) of the zone and soil
//   SIS_NSR       Aa x I x the normalised ordinate (T_mas_masa decides the
//                 rising branch)
// The codes' importance factors that the record keeps but no table here
// gives (the NCh433 category, the CIRSOC and CFE groups) are not applied.
// SIS_DINAM_RSA has no spectrum in the suite: its acceleration is "not
// available" (FALSO), as is a user spectrum with no points or with periods
// that go back, and an NCh433 locality missing from the installed table.
#pragma once

#include "datsismo.h"

// The acceleration (fraction of g) at T seconds into *a; FALSO, *a left
// 0, when the code in force has none (static codes included).
BOOL sisacel_aceleracion(const datsismo_t *sismo, double T, double T_mas_masa, double *a);
// Damping in per cent of critical of the dynamic code in force: the
// record's for NCSE-94 and CIRSOC, 2, 5 or 10 for RSA, 5 for the others.
double sisacel_amortiguamiento(const datsismo_t *sismo);
