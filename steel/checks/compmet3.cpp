// compmet3.cpp - the haunched rolled I (compmet3.h).
#define MODULO_FUENTE "compmet3 (NORMAMET)"

#include "compmet3.h"

#include <cmath>

#include "calcomp.h"
#include "paramsec.h"
#include "veassert.h"

int16_t compmet3_comprueba_doble_te_cartelas(double h, double b, double tw, double tf, double cs, double ci, double A,
                                             double Iy, double Iz, double It, double Iw, const compmet_contexto_t *c,
                                             double *razon, int *error, int *pesima)
{
    ASERTO_PUNTERO(c);
    // a haunch counts above 0.0001 cm, and then goes deeper than the flange
    if (!(cs > 0.0001)) cs = 0.0;
    if (!(ci > 0.0001)) ci = 0.0;
    const bool bien = c != NULL && tw > 0.000001 && h > 2.0 * tf && (cs == 0.0 || cs > tf - 0.0001) &&
                      (ci == 0.0 || ci > tf - 0.0001);
    ASERTO(bien);
    if (!bien) {
        if (razon != NULL) *razon = 0.0;
        if (error != NULL) *error = 0;
        if (pesima != NULL) *pesima = 0;
        return 0;
    }
    if (cs == 0.0 && ci == 0.0)
        return compmet_comprueba_doble_te_laminada(h, b, tw, tf, A, Iy, Iz, It, Iw, c, razon, error, pesima);
    const double Ht = h + cs + ci;
    const double Ah = calcomp_area_cartelas(h, tw, b, tf, ci, cs, A);
    const double d = calcomp_coord_cdg_cartelas(h, tw, b, tf, ci, cs, A);
    const double Iyh = calcomp_inercia_y_cartelas(h, tw, b, tf, ci, cs, A, Iy);
    const double Izh = calcomp_inercia_z_cartelas(h, tw, b, tf, ci, cs, Iz);
    const double Ith = calcomp_inercia_torsion_cartelas(tw, b, tf, ci, cs, It);
    // the warping of an I of the total depth, from its plates
    const double Iwh = paramsec_modulo_alabeo_doble_te(Ht, tw, b, tf);
    // Buckling in the xy plane bends the section about z, hence Izh here and Iyh for the xz plane.
    const double esb_xy = c->longitud_pandeo_xy / std::sqrt(Izh / Ah);
    const double esb_xz = c->longitud_pandeo_xz / std::sqrt(Iyh / Ah);
    // The web slenderness stays that of the catalogue web: h = 30, tf = 1 and tw = 0.7 give 40,
    // whatever the haunches.
    return compmet_comprueba_seccion_doble_te(CIERTO, Ht, b, tw, tf, Ah, Iyh, Izh, Ith, Iwh, d, (h - 2.0 * tf) / tw,
                                              NULL, esb_xy, esb_xz, c, razon, error, pesima);
}
