// lamvelk.cpp - section values of the rolled-steel codes (lamvelk.h).
#define MODULO_FUENTE "lamvelk (NORMAMET)"

#include "lamvelk.h"

#include <algorithm>
#include <cmath>

#include "veassert.h"

namespace {

const double PI = 3.141592654;

// A closed circular section of outer radius r and wall e: the shear area
// (half the ring) over twice the mid-line area times the wall.
double factor_tubo(double r, double e)
{
    const double Av = 1.570796327 * ((r + e / 2.0) * (r + e / 2.0) - (r - e / 2.0) * (r - e / 2.0));
    const double rm = r - e / 2.0;
    ASERTO(rm > 0.0 && e > 0.0);
    if (!(rm > 0.0 && e > 0.0)) return 0.0;
    return Av / (2.0 * PI * rm * rm * e);
}

double factor(int tipo, const seccion_laminada_t *s, double It, bool en_z)
{
    ASERTO_PUNTERO(s);
    ASERTO(It > 0.0);
    if (s == NULL) return 0.0;
    double f = 0.0;
    switch (tipo) {
    case SECLAM_CAJON: {
        const double B = 2.0 * s->cajon.medio_ancho, th = s->cajon.ealah, hw = s->cajon.calma, tv = s->cajon.ealav;
        const double H = hw + 2.0 * th, Am = (H - th) * (B - tv);
        f = en_z ? 2.0 * tv * (H - 2.0 * th) / (2.0 * Am * tv) : 2.0 * th * (B - 2.0 * tv) / (2.0 * Am * th);
        break;
    }
    case SECLAM_DOBLE_TE:
    case SECLAM_CANAL: {
        // the I's and the channel's records share their plates' fields
        const double b = s->doble_te.cala, tw = s->doble_te.ealma, tf = s->doble_te.eala, hw = s->doble_te.calma;
        f = en_z ? hw * tw * tw / It : 0.75 * 2.0 * b * tf * tf / It;
        break;
    }
    case SECLAM_ANGULAR: {
        const double ty = s->angular.ealah, tz = s->angular.ealav;
        f = en_z ? (s->angular.ala_z - ty) * tz * tz / It : (s->angular.ala_y - tz) * ty * ty / It;
        break;
    }
    case SECLAM_TE:
        f = en_z ? s->te.alma * s->te.ealma * s->te.ealma / It
                 : 0.75 * s->te.ealah * (s->te.ala - s->te.ealma) * s->te.ealah / It;
        break;
    case SECLAM_DOBLE_TE_ASIMETRICA: {
        const auto &d = s->doble_te_asimetrica;
        f = en_z ? d.calma * d.ealma * d.ealma / It
                 : 0.75 * (d.ealai * d.alai + d.alas * d.ealas) * std::max(d.ealas, d.ealai) / It;
        break;
    }
    case SECLAM_TUBO: f = factor_tubo(s->tubo.r_ext, s->tubo.esp); break;
    case SECLAM_RECTANGULO: f = It > 0.0 ? 0.9 * s->rectangulo.alto * s->rectangulo.espesor * s->rectangulo.espesor / It : 0.0; break;
    case SECLAM_REDONDO: f = factor_tubo(s->redondo.diametro / 2.0, s->redondo.diametro / 2.0); break;
    default: ERROR_INTERNO(); return 0.0;
    }
    ASERTO(f > 0.0);
    return f;
}

}  // namespace

double lamvelk_factor_cortante_torsion_y(int tipo, const seccion_laminada_t *s, double It) { return factor(tipo, s, It, false); }

double lamvelk_factor_cortante_torsion_z(int tipo, const seccion_laminada_t *s, double It) { return factor(tipo, s, It, true); }

double lamvelk_modulo_alabeo(int tipo, const seccion_laminada_t *s, double A, double Iy, double Iz)
{
    ASERTO_PUNTERO(s);
    ASERTO(A > 0.0 && Iy > 0.0 && Iz > 0.0);
    if (s == NULL || tipo != SECLAM_DOBLE_TE_ASIMETRICA) {
        ERROR_INTERNO();
        return 0.0;
    }
    const auto &d = s->doble_te_asimetrica;
    const double hs = d.calma + (d.ealas + d.ealai) / 2.0;
    const double Is = d.ealas * d.alas * d.alas * d.alas / 12.0, Ii = d.ealai * d.alai * d.alai * d.alai / 12.0;
    const double Iw = hs * hs * Is * Ii / (Is + Ii);
    ASERTO(Iw > 0.0);
    return Iw;
}

double lamvelk_coord_z_centro_cortante(int tipo, const seccion_laminada_t *s)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return 0.0;
    switch (tipo) {
    case SECLAM_CANAL:
    case SECLAM_CAJON: return 0.0;
    case SECLAM_DOBLE_TE_ASIMETRICA: {
        const auto &d = s->doble_te_asimetrica;
        if (std::fabs(d.alai * d.ealai - d.alas * d.ealas) < 0.00000001) return 0.0;
        const double Is = d.ealas * d.alas * d.alas * d.alas / 12.0, Ii = d.ealai * d.alai * d.alai * d.alai / 12.0;
        return ((d.ealai + d.calma + d.ealas / 2.0 - d.zg) * Is - (d.zg - d.ealai / 2.0) * Ii) / (Is + Ii);
    }
    default: ERROR_INTERNO(); return 0.0;
    }
}
