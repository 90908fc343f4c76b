// dgcfampl.h - the amplification coefficients dialog (4176 of the ENTPIL2
// resources): after a calculation with global stability, the concrete
// combinations that the amplification changes, one at a time, each
// hypothesis (static ones, then each dynamic one by mode) with its
// coefficient, the amplification factor and the amplified coefficient.
//
// Columns: S real static hypotheses, then S + M d + m for dynamic
// hypothesis d and mode m.  Two tables of the same rows, without and with
// the amplification, one row per amplified combination, in order.
#pragma once

#include <cstdint>

#include "datcalc.h"
#include "datsismo.h"
#include "obcmbtab.h"

#define DGCFAMPL_DIALOGO 4176

// The two tables of the amplified concrete combinations of the job (the
// combination module open on its set); the number of rows (0: both
// empty; an unstable combination, theta >= 1, shows the warning "#908#"
// and also gives 0).  Free both with obcmb_libera_coefs_comb.
uint16_t dgcfampl_calcula(const datosCalc_t *datosCalc, const datsismo_t *sismo, CoefsComb *sinAmpli,
                          CoefsComb *conAmpli);
// The text of a value: "%6.3fx%6.4f=%7.3f" (p, a / p, a) when p is not 0
// and a differs from p, "%6.3f" (p) otherwise.
void dgcfampl_texto_valor(double p, double a, char *texto, size_t tam);
// Checks, computes and shows the dialog or a message; nothing changes.
void dgcfampl_dialogo(const datosCalc_t *datosCalc, const datsismo_t *sismo, const char *path_listado_a_fichero);
