// lpcara.cpp - the shear at a support's face.
#include "lpcara.h"

#include "lpaci.h"
#include "lpehe.h"

// Sets the shear stress at a support's face against the strength the concrete allows: the ACI
// family on the perimeter worked out here, every other family value on the EHE perimeter.
double aci_perimetro_critico(double c1, double c2, double d, int posicion)
{
    switch (posicion) {
    case LP_BORDE: return (c1 + d) + 2.0 * (c2 + d / 2.0);
    case LP_ESQUINA: return (c1 + d / 2.0) + (c2 + d / 2.0);
    default: return 2.0 * (c1 + c2) + 4.0 * d;
    }
}

double lp_utilizacion_cara(int familia, double Fsd, double c1, double c2, double d, int posicion, double fcd,
                           double fck, int tipo)
{
    if (familia == LP_FAMILIA_ACI) {
        const double bo = aci_perimetro_critico(c1, c2, d, posicion);
        // The 1000 turns kN/m2 into N/mm2, the unit of the strength.
        return Fsd / (bo * d * 1000.0) / (LP_ACI_PHI * aci_vn_maximo(fck, tipo));
    }
    return Fsd / (ehe_perimetro_soporte(c1, c2, d, posicion) * d * 1000.0) / ehe_tension_maxima(fcd);
}
