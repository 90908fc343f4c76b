// lamvelk.cpp - section values of the rolled-steel codes (lamvelk.h).
#define MODULO_FUENTE "lamvelk (NORMAMET)"

#include "lamvelk.h"

#include <algorithm>
#include <cmath>

#include "calmetal.h"
#include "veassert.h"

namespace {

// Derives from a steel section's record the values a member check needs beyond its area and second
// moments. One shared switch gives the shear per unit of torsion along y or z, two small functions
// give the warping constant and shear centre, and the last function shrinks compressed plates pass
// by pass until the area settles. That iteration sends each stress through the caller's width
// rule, since a smaller section is stressed more and loses more width. Nothing is kept between
// calls; the kind decides which record is read, so kind and record must agree.
const double PI = 3.141592654;

// A closed circular section of outer radius r and wall e: the shear area
// (half the ring) over twice the mid-line area times the wall.
double factor_tubo(double r, double e)
{
    const double Av = 1.570796327 * ((r + e / 2.0) * (r + e / 2.0) - (r - e / 2.0) * (r - e / 2.0));
    const double rm = r - e / 2.0;
    ASERTO(rm > 0.0 && e > 0.0);
    // The solid round arrives with e = r, which still leaves rm = r / 2: diameter 10 gives r = 5,
    // rm = 2.5 and a factor of 0.4. A wall of 2 r or more would make rm zero or negative, hence
    // the return before the division.
    if (!(rm > 0.0 && e > 0.0)) return 0.0;
    return Av / (2.0 * PI * rm * rm * e);
}

// T t / It is the shear stress torsion puts in an open part of thickness t; times the area of the
// parts lying in the asked direction it is an equivalent force, to be added to Vy or Vz.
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
        // The wall cancels out: a 20 by 20 box with walls of 1 has Am = 19 x 19 = 361 and along z
        // f = 2 x 18 / (2 x 361) = 0.0499.
        f = en_z ? 2.0 * tv * (H - 2.0 * th) / (2.0 * Am * tv) : 2.0 * th * (B - 2.0 * tv) / (2.0 * Am * th);
        break;
    }
    case SECLAM_DOBLE_TE:
    case SECLAM_CANAL: {
        // the I's and the channel's records share their plates' fields
        const double b = s->doble_te.cala, tw = s->doble_te.ealma, tf = s->doble_te.eala, hw = s->doble_te.calma;
        // The web carries z and both flanges carry y: b = 20 and tf = 1.5 give 0.75 x 2 x 20 x
        // 2.25 = 67.5 over It.
        f = en_z ? hw * tw * tw / It : 0.75 * 2.0 * b * tf * tf / It;
        break;
    }
    case SECLAM_ANGULAR: {
        const double ty = s->angular.ealah, tz = s->angular.ealav;
        // Each leg is counted clear of the other's thickness, so the shared corner enters neither
        // direction.
        f = en_z ? (s->angular.ala_z - ty) * tz * tz / It : (s->angular.ala_y - tz) * ty * ty / It;
        break;
    }
    case SECLAM_TE:
        f = en_z ? s->te.alma * s->te.ealma * s->te.ealma / It
                 : 0.75 * s->te.ealah * (s->te.ala - s->te.ealma) * s->te.ealah / It;
        break;
    case SECLAM_DOBLE_TE_ASIMETRICA: {
        const auto &d = s->doble_te_asimetrica;
        // Along y the area of both flanges goes with the larger thickness, because torsional shear
        // stress grows with the thickness of the part.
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

// A, Iy and Iz are only checked for sign. Flanges of 10 x 1 and 20 x 1 on a web of 40 give hs =
// 41, Is = 83.3, Ii = 666.7 and so Iw = 1681 x 74.07, about 124500 cm6.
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
    // Both kinds are symmetric about their y axis, so the shear centre is level with the centroid.
    case SECLAM_CAJON: return 0.0;
    case SECLAM_DOBLE_TE_ASIMETRICA: {
        const auto &d = s->doble_te_asimetrica;
        if (std::fabs(d.alai * d.ealai - d.alas * d.ealas) < 0.00000001) return 0.0;
        const double Is = d.ealas * d.alas * d.alas * d.alas / 12.0, Ii = d.ealai * d.alai * d.alai * d.alai / 12.0;
        // The flanges' mid-plane heights over the centroid, weighted by their stiffness about z. A
        // negative result lies below the centroid, towards a stiffer bottom flange.
        return ((d.ealai + d.calma + d.ealas / 2.0 - d.zg) * Is - (d.zg - d.ealai / 2.0) * Ii) / (Is + Ii);
    }
    default: ERROR_INTERNO(); return 0.0;
    }
}

namespace {

// The box rebuilt from the areas taken from its top plate K, web 1 L (at
// +y), bottom plate K2 and web 2 M: r and t from the centre to the webs'
// and the plates' mid-planes.
void cajon_reconstruido(double A, double Iy, double Iz, double r, double t, double tv, double th, const double q[4],
                        double *Aef, double *Iyef, double *Izef, double *yc, double *zc)
{
    // This order, top, web 1, bottom, web 2, is the one the caller fills. Each call starts from
    // the gross values, so passes do not add up. The cubes are the lost strips' own second
    // moments: L = 4 from a web of 0.5 is a strip of 8, and 0.5 x 512 / 12 = 64 / (12 x 0.25) =
    // 21.3.
    const double K = q[0], L = q[1], K2 = q[2], M = q[3];
    *Aef = A - (K + L + K2 + M);
    if (std::fabs(*Aef - A) <= 0.0000001) {
        *Aef = A;
        *Iyef = Iy;
        *Izef = Iz;
        *yc = *zc = 0.0;
        return;
    }
    // the centroid moves away from the part taken
    *yc = (M - L) * r / *Aef;
    *zc = (K2 - K) * t / *Aef;
    *Iyef = Iy - t * t * (K + K2) - (L * L * L + M * M * M) / (12.0 * tv * tv) - *zc * *zc * *Aef;
    *Izef = Iz - r * r * (L + M) - (K * K * K + K2 * K2 * K2) / (12.0 * th * th) - *yc * *yc * *Aef;
}

}  // namespace

// The locals start as the gross section, the kind's branch lowers them and the common tail writes
// them out. A call that reduces nothing therefore still fills the outputs.
void lamvelk_seccion_efectiva(int tipo, const seccion_laminada_t *s, double A, double Iy, double Iz, double N,
                              double My, double Mz, double *Aef_out, double *Iyef_out, double *Izef_out,
                              double *yc_out, double *zc_out, lamvelk_ancho_eficaz_t ancho_eficaz,
                              lamvelk_ancho_eficaz_t ancho_eficaz_cajon)
{
    ASERTO_PUNTERO(s);
    double Aef = A, Iyef = Iy, Izef = Iz, yc = 0.0, zc = 0.0;
    const int MAX = CALMETAL_MAX_ITERACIONES_SECCION_EFECTIVA;
    if (s == NULL || ancho_eficaz == NULL || ancho_eficaz_cajon == NULL) {
        ASERTO(ancho_eficaz != NULL && ancho_eficaz_cajon != NULL);
    } else if (tipo == SECLAM_DOBLE_TE) {
        const auto &p = s->doble_te;
        zc = p.zg;
        if (N < 0.0) {
            // The web height is the stored slenderness times the thickness; calma is not read
            // here.
            const double hw = p.delgadez_alma * p.ealma, tw = p.ealma;
            double h_ef = hw;
            int i = 0;
            for (; i < MAX; i++) {
                // With A = 100, a web of 80 by 0.5 cut to 60 leaves 90, so the next stress is N /
                // 90 instead of N / 100 and the width may shrink again.
                h_ef = ancho_eficaz(hw, tw, N / Aef);
                const double nuevo = A - (hw - h_ef) * tw;
                // Compared before Aef is overwritten; afterwards the difference would be zero and
                // the first pass would end the loop.
                const bool fin = std::fabs(nuevo - Aef) <= 0.005;
                Aef = nuevo;
                if (fin) break;
            }
            ASERTO(i < MAX);
            // the lost strip taken from mid-depth
            if (std::fabs(h_ef - hw) > 0.00000001) {
                const double f = hw - h_ef;
                Iyef -= f * f * f * tw / 12.0;
                Izef -= f * tw * tw * tw / 12.0;
            }
        }
    } else if (tipo == SECLAM_CANAL) {
        const auto &p = s->canal;
        yc = p.yg;
        // Only axial compression or a negative Mz can compress the web, since the web lies beyond
        // the centroid as measured from the flange tips.
        if (N < 0.0 || Mz < 0.0) {
            // the web's mid-plane from the flange tips
            const double e = p.cala - p.ealma / 2.0, hw = p.calma, tw = p.ealma;
            double h_ef = hw;
            bool reducido = false;
            int i = 0;
            for (; i < MAX; i++) {
                const double sigma = N / Aef + Mz * (e - yc) / Izef;
                // On the first pass this leaves the gross section; on a later one it keeps the
                // values of the pass before.
                if (sigma >= 0.0) break;
                h_ef = ancho_eficaz(hw, tw, sigma);
                const double m = (hw - h_ef) * tw;
                const double nuevo = A - m;
                // Removing web area pulls the centroid towards the tips: A = 50, yg = 6, e = 8 and
                // m = 5 give (300 - 40) / 45 = 5.78.
                yc = (A * p.yg - e * m) / (A - m);
                Izef = Iz - m * (e - p.yg) * (e - p.yg) - (yc - p.yg) * (yc - p.yg) * nuevo;
                const bool fin = std::fabs(nuevo - Aef) <= 0.005;
                Aef = nuevo;
                reducido = true;
                if (fin) break;
            }
            ASERTO(i < MAX);
            ASERTO(yc <= p.yg + 1e-12);
            // Iy plays no part in the web's stress here, so it is lowered once, with the last
            // strip.
            if (reducido) Iyef -= (hw - h_ef) * (hw - h_ef) * (hw - h_ef) * tw / 12.0;
        }
    } else if (tipo == SECLAM_DOBLE_TE_ASIMETRICA) {
        const auto &p = s->doble_te_asimetrica;
        zc = p.zg;
        const double hw = p.calma, tw = p.ealma, e = hw / 2.0 + p.ealai;
        double f = 0.0;
        int i = 0;
        for (; i < MAX; i++) {
            // The stress at the web's mid-depth, e above the bottom face. A positive My compresses
            // what lies above the centroid.
            const double sigma = N / Aef - (e - zc) * My / Iyef;
            // Tension or an unreduced web ends the work only on the first pass, while the values
            // are still gross.
            if (i == 0 && sigma >= 0.0) break;
            const double h_ef = ancho_eficaz(hw, tw, sigma);
            if (i == 0 && std::fabs(h_ef - hw) < 0.00000001) break;
            f = hw - h_ef;
            const double m = f * tw, nuevo = A - m;
            zc = (A * p.zg - e * m) / (A - m);
            Iyef = Iy - f * f * f * tw / 12.0 - m * (e - p.zg) * (e - p.zg) - (zc - p.zg) * (zc - p.zg) * nuevo;
            const bool fin = std::fabs(nuevo - Aef) <= 0.005;
            Aef = nuevo;
            if (fin) break;
        }
        ASERTO(i < MAX);
        Izef -= f * tw * tw * tw / 12.0;
    } else if (tipo == SECLAM_CAJON) {
        const auto &p = s->cajon;
        const double B = 2.0 * p.medio_ancho, th = p.ealah, tv = p.ealav, H = p.calma + 2.0 * th;
        // dy reaches the webs' inner faces, where stress is read; r reaches their mid-planes,
        // where lost area is taken.
        const double dy = B / 2.0 - tv, dz = (H - th) / 2.0, r = B / 2.0 - tv / 2.0, t = (H - th) / 2.0;
        double media[4] = {0.0, 0.0, 0.0, 0.0};
        int i = 0;
        for (; i < MAX; i++) {
            ASERTO(zc < dz && yc < dy);
            // web 1, top plate, web 2, bottom plate
            const double s1 = calmetal_tension_normal(Aef, Iyef, Izef, dy - yc, -zc, N, My, Mz);
            const double st = calmetal_tension_normal(Aef, Iyef, Izef, -yc, dz - zc, N, My, Mz);
            const double s2 = calmetal_tension_normal(Aef, Iyef, Izef, -dy - yc, -zc, N, My, Mz);
            const double sb = calmetal_tension_normal(Aef, Iyef, Izef, -yc, -dz - zc, N, My, Mz);
            if (s1 >= 0.0 && st >= 0.0 && s2 >= 0.0 && sb >= 0.0) break;
            const double hp = H - 2.0 * th;
            const double q[4] = {(B - ancho_eficaz_cajon(B, th, st)) * th, (hp - ancho_eficaz_cajon(hp, tv, s1)) * tv,
                                 (B - ancho_eficaz_cajon(B, th, sb)) * th, (hp - ancho_eficaz_cajon(hp, tv, s2)) * tv};
            cajon_reconstruido(A, Iy, Iz, r, t, tv, th, q, &Aef, &Iyef, &Izef, &yc, &zc);
            bool quieto = true;
            for (int k = 0; k < 4; k++) quieto = quieto && std::fabs(q[k] - media[k]) < 0.0001;
            // Leaves with the section rebuilt from q, not from the damped areas. A steady q of 4
            // cm2 brings the mean to 2, 3, 3.5 and so on, within 0.0001 after 16 halvings.
            if (quieto) break;
            // damped: half way towards the new areas
            for (int k = 0; k < 4; k++) media[k] = (media[k] + q[k]) / 2.0;
            cajon_reconstruido(A, Iy, Iz, r, t, tv, th, media, &Aef, &Iyef, &Izef, &yc, &zc);
        }
        ASERTO(i < MAX);
    } else {
        ERROR_INTERNO();
    }
    // The result is never larger than the gross section; the small margins only absorb rounding.
    ASERTO(Aef > 0.0 && Aef <= A + 1e-9 && Iyef > 0.0 && Iyef <= Iy + 1e-9 && Izef > 0.0 && Izef <= Iz + 1e-9);
    if (Aef_out != NULL) *Aef_out = Aef;
    if (Iyef_out != NULL) *Iyef_out = Iyef;
    if (Izef_out != NULL) *Izef_out = Izef;
    if (yc_out != NULL) *yc_out = yc;
    if (zc_out != NULL) *zc_out = zc;
}
