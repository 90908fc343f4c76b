// The calculation of the post-processing tests: one static hypothesis,
// permanent, and one concrete combination of the given factor over it.
#pragma once

#include "datcalc.h"
#include "kirpost.h"
#include "obcmb.h"
#include "velkspy.h"

// Fills c with the calculation (forces file ehp, concrete of 25 MPa and
// steel of 500 MPa); *d and *coefs are the caller's to free
// (datcalc_libera, obcmb_libera_coefs_comb).
inline void prueba_calculo_una_hipotesis(kir_calculo_t *c, datosCalc_t **d, CoefsComb *coefs, double factor,
                                         const char *ehp)
{
    *d = datcalc_crea();
    datcalc_anyade_hipotesis(*d, 0, 1., 0., FALSO, 0.);
    coefs->numero = 1;
    coefs->numHipTotal = 1;
    coefs->coef = (double *)mem_calloc(1, sizeof(double));
    coefs->coef[0] = factor;
    coefs->numHipTipo[0] = 1;   // the one hypothesis is permanent
    c->datosCalc = *d;
    c->coefs = coefs;
    c->numHip = 1;
    c->ehp = ehp;
    c->material = {2500., 1.5, 50000., 1.15, 1, 0., 0., 0., 0., 0.85};
}

inline void prueba_libera_calculo(datosCalc_t **d, CoefsComb *coefs)
{
    obcmb_libera_coefs_comb(coefs);
    datcalc_libera(*d);
    *d = nullptr;
}

// The output files at the drive's root, the error file named eav.
inline kir_rutas_t prueba_rutas_salida(const char *eav)
{
    return kir_rutas_t{{"\\barra.pes", "\\entrebar.pes", NULL, "\\atrancim.pes"},
                       "\\esfbar.dat", "\\esfbar.ind", "\\ARMVIGAS.DAT", eav};
}
