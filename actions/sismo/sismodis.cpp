// sismodis.cpp - the seismic detailing rules of columns (see sismodis.h).
#define MODULO_FUENTE "sismodis (SISMO)"
#include "sismodis.h"

#include <algorithm>

#include "sismocal.h"
#include "veassert.h"

// Picks the sub-record of the seismic code in force through the sismo field and derives the column
// detailing from it. The ductility level alone decides whether there are confined zones and which
// formulas size them, while the NCSE-94 acceleration separately decides the factor on the minimum
// ratio. If ASERTO_PUNTERO lets a null record through, the result is level 0, no confined zone and
// a factor of 1.0.
int32_t sismodis_nivel_ductilidad(const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return 0;
    switch (sismo->sismo) {
    case SIS_DINAMICO: return sismo->sismo_dinamico.nivel_ductilidad;
    case SIS_NCSE94: return sismo->sismo_NCSE.nivel_ductilidad;
    case SIS_DINAM_RSA: return sismo->sismo_RSA.nivel_ductilidad;
    case SIS_CIRSOC: return sismo->sismo_CIRSOC.nivel_ductilidad;
    case SIS_NCH433: return sismo->sismo_NCH.nivel_ductilidad;
    case SIS_CFE: return sismo->sismo_CFE.nivel_ductilidad;
    case SIS_NSR: return sismo->sismo_NSR.nivel_ductilidad;
    default:
        if (sismo->sismo < SIS_NINGUNO || sismo->sismo > SIS_MAXIMO) ERROR_INTERNO();
        return 0;
    }
}

BOOL sismodis_aceleracion_alta(const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL || sismo->sismo != SIS_NCSE94) return FALSO;
    const double ab = sismot_aceleracion_basica(&sismo->sismo_NCSE);
    // The limit sits a hair under 0.16 so that a product rounded to just below 0.16 still counts
    // as high.
    return sismocal_coef_riesgo(sismo->sismo_NCSE.vida_util) * ab >= 0.15999 ? CIERTO : FALSO;
}

double sismodis_factor_cuantia_minima(const datsismo_t *sismo) { return sismodis_aceleracion_alta(sismo) ? 1.25 : 1.0; }

int sismodis_zona_confinada(const datsismo_t *sismo, double H, double a, double b, double *longitud_reforzar,
                            double *separacion)
{
    const double s = std::min(a, b), l = std::max(a, b);
    double longitud, paso;
    switch (sismodis_nivel_ductilidad(sismo)) {
    case 0: return 0;
    case 1:
        // With H = 3 and sides 0.30 and 0.40 this is max(0.50, 0.60, 0.45, 0.40) = 0.60, with
        // stirrups at min(0.10, 0.15) = 0.10.
        longitud = std::max({H / 6., 2. * s, 0.45, l});
        paso = std::min(s / 3., 0.15);
        break;
    case 2:
        longitud = std::max({H / 5., 2. * s, 0.60, l});
        paso = std::min(s / 4., 0.10);
        break;
    default: ERROR_INTERNO(); return 0;
    }
    if (longitud_reforzar != NULL) *longitud_reforzar = longitud;
    if (separacion != NULL) *separacion = paso;
    return 1;
}
