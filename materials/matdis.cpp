// matdis.cpp - the materials record of a design step (matdis.h).
#include "matdis.h"

#include "datmater.h"

// Zeroes the record first, so each refusal leaves it empty, and checks the three indices before
// touching DatMater's lists. An fck of 250 kp/cm2 comes out as 2500 t/m2.
BOOL matdis_materiales(uint16_t indHorm, uint16_t indAcero, uint16_t indAceroEstr, matdis_t *m)
{
    *m = matdis_t{};
    if (DatMater.normaHorm < 1 || DatMater.normaHorm > 7) return FALSO;
    if (indHorm >= DatMater.numHorms || indAcero >= DatMater.numAceros || indAceroEstr >= DatMater.numAceros)
        return FALSO;
    const hormigon_t &h = DatMater.hormigon[indHorm];
    const acero_t &a = DatMater.acero[indAcero], &e = DatMater.acero[indAceroEstr];
    // the record holds kp/cm2: ten t/m2 each
    m->fck = h.fck * 10.;
    m->gamma_c = h.gamma_c;
    m->fyk = a.fyk * 10.;
    m->gamma_s = a.gamma_s;
    m->norma = DatMater.normaHorm;
    m->fykEstr = e.fyk * 10.;
    m->gammaEstr = e.gamma_s;
    m->Es = a.Es * 10.;
    m->Ec = h.Ec * 10.;
    // Factor of the rectangular block; the parabola-rectangle stress in sechorm.cpp reads another
    // field, coefMultFcd_parabola_rect.
    m->alfaCc = DatMater.coefMultFcd_diagrama_rect;
    return CIERTO;
}
