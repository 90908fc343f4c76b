// asd89.cpp - the allowable-stress member check of AISC ASD 1989 (asd89.h).
#define MODULO_FUENTE "asd89 (NORMAMET)"

#include "asd89.h"

#include <algorithm>
#include <cmath>

#include "calmetal.h"
#include "compmet.h"
#include "errnmet.h"
#include "lamvelk.h"
#include "pzmetten.h"
#include "veassert.h"

namespace {

// The effective widths of ASD 89 (stress in kp/cm2, in ksi for the rule):
// webs and other stiffened plates, and the plates of a box.
double ancho_alma(double b, double t, double sigma)
{
    // Only the stress is converted to ksi; b and t stay in cm, because b / t has no unit.
    // lamvelk_seccion_efectiva receives this function and ancho_placa_cajon as callbacks.
    return calmetal_ancho_eficaz(b, t, b / t, sigma * 0.01422, 253.0, 44.3);
}
double ancho_placa_cajon(double b, double t, double sigma)
{
    return calmetal_ancho_eficaz(b, t, b / t, sigma * 0.01422, 253.0, 50.3);
}

const double KSI = 0.01422, PI = 3.141592654;
// preparation answer of a member this check cannot take yet
const int NO_CONSTRUIDO = -1;

double ksi(double kp) { return kp * KSI; }

// d/tw above which a welded web, stiffened or not, is too slender (G1).
double limite_alma_sin_rigidizar(double fy)
{
    // With fy = 2400, Fy (Fy + 16.5) is about 1728 and the limit is 336.8.
    const double Fy = ksi(fy);
    return 14000.0 / std::sqrt(Fy * (Fy + 16.5));
}

// The web checks: 0 or 18, 19, 21, 22, 23.
int comprueba_alma(bool laminado, double delgadez, double hw, double a, double Fb, double fy)
{
    // The stiffener spacing a is in cm, with 0 for a web without intermediate stiffeners. The
    // first rule broken gives the number, so the order of the tests decides which error is
    // reported.
    const double Fy = ksi(fy);
    // Fb matters for rolled webs alone. At Fb = 1440 kp/cm2 (20.48 ksi) the limit is about 168,
    // and a more slender rolled web is refused instead of being treated as a plate girder.
    if (laminado) return delgadez > 760.0 / std::sqrt(ksi(Fb)) ? 18 : 0;
    if (std::fabs(a) >= 0.00000001) {
        if (a < hw / 4.0) return 22;
        if (a > asd89_separacion_maxima(delgadez, hw)) return 21;
        // Stiffeners closer than 1.5 hw allow a slightly more slender web: 342 against 337 for fy
        // = 2400.
        const double lim = a <= 1.5 * hw ? 2000.0 / std::sqrt(Fy) : limite_alma_sin_rigidizar(fy);
        return delgadez > lim ? 19 : 0;
    }
    // The cap of 260 comes first. The next limit can therefore govern only for steels above about
    // 46 ksi (3250 kp/cm2), where it drops below 260.
    if (delgadez > 260.0) return 23;
    return delgadez > limite_alma_sin_rigidizar(fy) ? 19 : 0;
}

// Box rule of lateral buckling (F3-1 with Lb from Cb's end-moment ratio).
double lateral_cajon(double Cb, double L, double b, double basica, double It, double I, double W, double fy,
                     double E)
{
    const double Fy = ksi(fy);
    // Solves Cb = 1.75 + 1.05 r + 0.3 r^2 for the end-moment ratio r. Cb = 1.75 gives r = 0, and
    // Cb = 1 gives (0.45 - 1.05) / 0.6 = -1. The max keeps the root real for a small Cb.
    double r = (std::sqrt(std::max(0.0, 1.1025 - 1.2 * (1.75 - Cb))) - 1.05) / 0.6;
    r = std::clamp(r, -1.0, 1.0);
    // The second term is a floor that governs for r below -0.625: with r = -1 the first one would
    // give 750 b / Fy, and 1200 b / Fy is taken.
    const double Lb = std::max(b * (1950.0 + 1200.0 * r) / Fy, 1200.0 * b / Fy);
    if (L < Lb) return basica;
    // Lateral buckling is turned into an equivalent column slenderness and put through the column
    // formula with Q = 1; the result may lower the basic allowable but not raise it.
    const double le = std::sqrt(5.1 * L * W / std::sqrt(It * I));
    return std::min({basica, 0.6 * fy, asd89_tension_admisible_compresion(1.0, fy, le, E)});
}

int prepara_doble_te(double fy, double Iy, double Iz, double lat_sup, double lat_inf, const seccion_laminada_t &s,
                     double cbsup, double cbinf, double a, asd89_datos_seccion_t *d)
{
    // The flange and web formulas below take y as the major axis, so a section with its inertias
    // the other way round is refused.
    if (Iy < Iz) return 17;
    const bool laminado = s.doble_te.laminado == 1;
    ASERTO(s.doble_te.laminado == 0 || s.doble_te.laminado == 1);
    const double hw = s.doble_te.calma, b = s.doble_te.cala, tw = s.doble_te.ealma, tf = s.doble_te.eala;
    const double H = hw + 2.0 * tf, dw = s.doble_te.delgadez_alma;
    const double kc = laminado ? 1.0 : asd89_kc(dw), lf = b / (2.0 * tf);
    const double mayor = asd89_flexion_mayor(lf, fy, kc), menor = asd89_flexion_menor(lf, fy, kc);
    const double Af = b * tf, rT = asd89_radio_giro_ala(b, tf, hw, tw);
    // each flange's own length and Cb
    d->Fbypos = asd89_flexion_lateral(mayor, cbsup, lat_sup, b, H, Af, rT, fy);
    d->Fbyneg = asd89_flexion_lateral(mayor, cbinf, lat_inf, b, H, Af, rT, fy);
    d->Fbzpos = d->Fbzneg = menor;
    // An allowable above 0.6 fy also presumes a compact web, which depends on the axial stress.
    // The ratio is stored here for asd89_flexion_combinacion to test per combination; left at 0 it
    // stays under that limit, which is positive, and changes nothing.
    if (mayor > 0.6 * fy + 0.001) d->alma_compacta_y = H / tw;
    // The larger allowable gives the smaller limit 760 / sqrt(Fb), so it is the stricter one for
    // the web.
    double Fb = std::max(d->Fbypos, d->Fbyneg);
    int e = comprueba_alma(laminado, dw, hw, a, Fb, fy);
    if (e != 0) return e;
    d->Qs = asd89_factor_ala(lf, fy, kc);
    if (dw <= 760.0 / std::sqrt(ksi(Fb))) {
        d->Fvz = asd89_cortante_admisible(dw, hw, a, fy);
    } else {
        // Only welded sections get this far, since a rolled web over the same limit has already
        // returned 18. One factor, from the larger Fb, reduces both flanges.
        const double rpg = asd89_reduccion_viga_armada(hw, tw, Af, Fb, fy);
        d->Fbypos *= rpg;
        d->Fbyneg *= rpg;
        d->calcular_Qa = d->campo_traccion = 1;
        d->Fvz = asd89_cortante_campo_traccion(dw, hw, a, fy);
        Fb = std::max(d->Fbypos, d->Fbyneg);
        e = comprueba_alma(laminado, dw, hw, a, Fb, fy);
        if (e != 0) return e;
    }
    // Stress points are relative to the centroid, with z upwards and zg measured from the bottom
    // face: two bottom corners at -zg, two top ones at H - zg.
    const double zg = s.doble_te.zg;
    const double y[4] = {-b / 2, b / 2, b / 2, -b / 2}, z[4] = {-zg, -zg, H - zg, H - zg};
    for (int i = 0; i < 4; i++) d->y[i] = y[i], d->z[i] = z[i];
    d->npuntos = 4;
    return 0;
}

// F1-6 and F1-7 alone (warping): a compressed flange smaller than the
// tension flange gets no F1-8 (F1.3).
double lateral_alabeo(double basica, double Cb, double L, double bf, double d, double Af, double rT, double fy)
{
    const double Fy = ksi(fy);
    // A length under 0.001 means no lateral buckling to check. Otherwise the smaller of the two
    // limits is the unbraced length up to which the basic allowable holds.
    if (L < 0.001 || L <= std::min(76.0 * bf / std::sqrt(Fy), 20000.0 * Af / (d * Fy))) return basica;
    const double lT = L / rT;
    double alabeo;
    // The three ranges meet at their ends: the middle one gives 0.6 fy at the lower limit and fy /
    // 3 at the upper one, as the elastic formula does there. For Fy = 34.13 and Cb = 1 the limits
    // are L / rT = 54.7 and 122.2; at 100 the middle range gives 0.444 fy.
    if (lT <= std::sqrt(102000.0 * Cb / Fy)) alabeo = 0.6 * fy;
    else if (lT > std::sqrt(510000.0 * Cb / Fy)) alabeo = 170000.0 * Cb / (lT * lT) / KSI;
    else alabeo = fy * (0.6666666 - Fy * lT * lT / (1530000.0 * Cb));
    return std::min({alabeo, 0.6 * fy, basica});
}

// A welded I with unequal flanges: each flange's own allowable and lateral
// buckling, the minor axis by the more slender flange.
int prepara_asimetrica(double fy, double Iy, double Iz, double lat_sup, double lat_inf, const seccion_laminada_t &s,
                       double cbsup, double cbinf, double a, asd89_datos_seccion_t *d)
{
    if (Iy < Iz) return 17;
    const auto &g = s.doble_te_asimetrica;
    const double bs = g.alas, bi = g.alai, ts = g.ealas, ti = g.ealai, hw = g.calma, tw = g.ealma, zg = g.zg;
    ASERTO(ts > 0.0 && ti > 0.0);
    const double H = ti + hw + ts, dw = hw / tw, kc = asd89_kc(dw), ls = bs / (2.0 * ts), li = bi / (2.0 * ti);
    const double mayor_s = asd89_flexion_mayor(ls, fy, kc), mayor_i = asd89_flexion_mayor(li, fy, kc);
    const double As = bs * ts, Ai = bi * ti;
    // Takes one flange as the compressed one and otra as the area of the opposite flange.
    auto lateral = [&](double basica, double Cb, double L, double b, double t, double Af, double otra) {
        if (!(L > 0.00001)) return basica;
        const double rT = asd89_radio_giro_ala(b, t, hw, tw);
        // The margin of 0.1 cm2 keeps flanges that are equal but for rounding on the full rule,
        // torsion term included.
        return Af < otra - 0.1 ? lateral_alabeo(basica, Cb, L, b, H, Af, rT, fy)
                               : asd89_flexion_lateral(basica, Cb, L, b, H, Af, rT, fy);
    };
    d->Fbypos = lateral(mayor_s, cbsup, lat_sup, bs, ts, As, Ai);   // My >= 0 compresses the top flange
    d->Fbyneg = lateral(mayor_i, cbinf, lat_inf, bi, ti, Ai, As);
    d->Fbzpos = d->Fbzneg = asd89_flexion_menor(std::max(ls, li), fy, kc);
    if (std::max(mayor_s, mayor_i) > 0.6 * fy + 0.001) d->alma_compacta_y = H / tw;
    const double Fb = std::max(d->Fbypos, d->Fbyneg);
    const int e = comprueba_alma(false, dw, hw, a, Fb, fy);
    if (e != 0) return e;
    // A single Qs serves the whole section in compression, so the weaker flange sets it.
    d->Qs = std::min(asd89_factor_ala(ls, fy, kc), asd89_factor_ala(li, fy, kc));
    if (dw <= 760.0 / std::sqrt(ksi(Fb))) {
        d->Fvz = asd89_cortante_admisible(dw, hw, a, fy);
    } else {
        // a plate girder: each flange's reduction with its own area and
        // allowable, the tension-field shear
        // (a flange whose allowable keeps its web within 760/sqrt(Fb) is
        // not reduced)
        if (dw > 760.0 / std::sqrt(ksi(d->Fbypos)))
            d->Fbypos *= asd89_reduccion_viga_armada(hw, tw, As, d->Fbypos, fy);
        if (dw > 760.0 / std::sqrt(ksi(d->Fbyneg)))
            d->Fbyneg *= asd89_reduccion_viga_armada(hw, tw, Ai, d->Fbyneg, fy);
        d->calcular_Qa = d->campo_traccion = 1;
        d->Fvz = asd89_cortante_campo_traccion(dw, hw, a, fy);
    }
    // The bottom corners use the bottom flange's width bi and the top corners bs; swapping them
    // would put the stress points off the section.
    const double y[4] = {-bi / 2, bi / 2, bs / 2, -bs / 2}, z[4] = {-zg, -zg, H - zg, H - zg};
    for (int i = 0; i < 4; i++) d->y[i] = y[i], d->z[i] = z[i];
    d->npuntos = 4;
    return 0;
}

// A channel: 0.60 fy about both axes (F1.3 and F2.2: 0.66 fy belongs to
// sections symmetric about the minor axis, 0.75 fy to doubly symmetric I
// and solid bars), the flange's whole width its unstiffened element (B5),
// lateral buckling by F1-8 alone.
int prepara_canal(double fy, double Iy, double Iz, double lat_sup, double lat_inf, const seccion_laminada_t &s,
                  double cbsup, double cbinf, double a, asd89_datos_seccion_t *d)
{
    if (Iy < Iz) return 17;
    const bool laminado = s.canal.laminado == 1;
    ASERTO(s.canal.laminado == 0 || s.canal.laminado == 1);
    const double hw = s.canal.calma, b = s.canal.cala, tw = s.canal.ealma, tf = s.canal.eala;
    const double H = hw + 2.0 * tf, dw = hw / tw, Fy = ksi(fy);
    const double kc = laminado ? 1.0 : asd89_kc(dw);
    d->Qs = asd89_factor_ala(b / tf, fy, kc);
    // A slender flange lowers the basic bending allowable by the same Qs that enters the column
    // formula.
    const double basica = d->Qs < 1.0 ? d->Qs * 0.6 * fy : 0.6 * fy, Af = b * tf;
    const double Lc = std::min(76.0 * b / std::sqrt(Fy), 20000.0 * Af / (H * Fy));
    // Beyond Lc the torsion formula applies, in ksi and then back to kp/cm2. With Af = 10, H = 30,
    // L = 300 and Cb = 1 it gives 13.33 ksi, about 938 kp/cm2. For Cb = 1 it equals 0.6 Fy at L =
    // 20000 Af / (H Fy), so there is no jump at that limit.
    auto torsion = [&](double Cb, double L) {
        return L < 0.001 || L <= Lc ? basica : std::min(basica, 12000.0 * Cb * Af / (H * L) / KSI);
    };
    d->Fbypos = torsion(cbsup, lat_sup);
    d->Fbyneg = torsion(cbinf, lat_inf);
    d->Fbzpos = d->Fbzneg = basica;
    // A web above this ratio (43.3 for fy = 2400) may not be fully effective in compression, so
    // the effective section is worked out for each combination.
    if (dw > 253.0 / std::sqrt(Fy)) d->calcular_Qa = 1;
    const double Fb = std::max(d->Fbypos, d->Fbyneg);
    if (dw <= 760.0 / std::sqrt(ksi(Fb))) {
        d->Fvz = asd89_cortante_admisible(dw, hw, a, fy);
    } else {
        const double rpg = asd89_reduccion_viga_armada(hw, tw, Af, Fb, fy);
        d->Fbypos *= rpg;
        d->Fbyneg *= rpg;
        d->calcular_Qa = d->campo_traccion = 1;
        d->Fvz = asd89_cortante_campo_traccion(dw, hw, a, fy);
    }
    // yg runs from the back of the web to the centroid, so the web's back lies at -yg and the
    // flange tips at b - yg. About the other axis the channel is symmetric.
    const double yg = s.canal.yg;
    const double y[4] = {-yg, b - yg, b - yg, -yg}, z[4] = {-H / 2, -H / 2, H / 2, H / 2};
    for (int i = 0; i < 4; i++) d->y[i] = y[i], d->z[i] = z[i];
    d->npuntos = 4;
    const int e = comprueba_alma(laminado, dw, hw, a, std::max(d->Fbypos, d->Fbyneg), fy);
    if (e != 0) return e;
    // The proportion limits apply only to a channel that is not fully effective or works as a
    // plate girder. With H = 20 cm the flange may then be 10 cm wide if rolled and 5 cm if welded.
    if (d->calcular_Qa || d->campo_traccion || d->Qs < 1.0) {
        if (b > (laminado ? H / 2.0 : H / 4.0)) return 20;
        if (tf > (laminado ? 2.0 : 3.0) * tw) return 24;
    }
    return 0;
}

int prepara_cajon(double fy, double E, double Iy, double Iz, double It, double lat_sup, double lat_inf,
                  const seccion_laminada_t &s, double cbsup, double cbinf, double a, asd89_datos_seccion_t *d)
{
    const double Fy = ksi(fy);
    // B is the outer width and bp the clear width between webs, as hw is the clear height between
    // flanges. dw and dp are the slendernesses of the two pairs of plates.
    const double B = 2.0 * s.cajon.medio_ancho, tf = s.cajon.ealah, hw = s.cajon.calma, tw = s.cajon.ealav;
    const double H = hw + 2.0 * tf, bp = B - 2.0 * tw, dw = hw / tw, dp = bp / tf;
    // The larger inertia must belong to the larger outer dimension, with a small tolerance for
    // nearly square boxes. Otherwise the axes and dimensions contradict each other.
    if ((Iy > Iz && 1.001 * H < B) || (Iy < Iz && B < 0.9999 * H)) return 37;
    // Compact needs three things: plate thicknesses within a factor of 2, both slendernesses up to
    // 190 / sqrt(Fy) (32.5 for fy = 2400), and clear sides within a factor of 6.
    const bool compacto = 2.0 * std::min(tf, tw) >= std::max(tf, tw) &&
                          std::max(dw, dp) <= 190.0 / std::sqrt(Fy) && std::max(hw, bp) <= 6.0 * std::min(hw, bp);
    const double basica = compacto ? 0.66 * fy : 0.6 * fy;
    d->Fbypos = d->Fbyneg = d->Fbzpos = d->Fbzneg = basica;
    if (compacto) {
        d->alma_compacta_y = H / tw;
        d->alma_compacta_z = B / tf;
    }
    // Lateral buckling is examined only for boxes more than six times as deep as wide. Those are
    // not compact, so the basic value here is 0.6 fy. The lengths and Cb go to the moment about
    // the stronger axis.
    if (std::max(hw, bp) > 6.0 * std::min(hw, bp)) {
        if (Iy >= Iz) {
            d->Fbypos = lateral_cajon(cbsup, lat_sup, bp, basica, It, Iz, Iy / (hw / 2.0), fy, E);
            d->Fbyneg = lateral_cajon(cbinf, lat_inf, bp, basica, It, Iz, Iy / (hw / 2.0), fy, E);
        } else {
            d->Fbzpos = lateral_cajon(cbsup, lat_sup, hw, basica, It, Iy, Iz / (B / 2.0), fy, E);
            d->Fbzneg = lateral_cajon(cbinf, lat_inf, hw, basica, It, Iy, Iz / (B / 2.0), fy, E);
        }
    }
    // The flanges carry the shear along y and the webs the shear along z, each pair with its own
    // slenderness and clear depth.
    d->Fvy = asd89_cortante_admisible(dp, bp, a, fy);
    d->Fvz = asd89_cortante_admisible(dw, hw, a, fy);
    if (std::max(dw, dp) > 238.0 / std::sqrt(Fy)) d->calcular_Qa = 1;
    const double y[4] = {-B / 2, B / 2, B / 2, -B / 2}, z[4] = {-H / 2, -H / 2, H / 2, H / 2};
    for (int i = 0; i < 4; i++) d->y[i] = y[i], d->z[i] = z[i];
    d->npuntos = 4;
    const double Fby = std::max(d->Fbypos, d->Fbyneg), Fbz = std::max(d->Fbzpos, d->Fbzneg);
    // A box gets no plate-girder reduction and no tension field, so plates beyond this limit are
    // refused. The flanges get the same two tests below, as they are the webs for Mz.
    if (dw > 760.0 / std::sqrt(ksi(Fby))) return 19;
    int e = comprueba_alma(false, dw, hw, a, Fby, fy);
    if (e != 0) return e;
    if (dp > 760.0 / std::sqrt(ksi(Fbz))) return 19;
    return comprueba_alma(false, dp, bp, a, Fbz, fy);
}

void puntos_circulo(double r, asd89_datos_seccion_t *d)
{
    // The four points at 45 degrees catch bending about both axes: with My = Mz the stress there
    // is 1.414 times that at the points on the axes.
    const double c = 0.7071067812 * r;
    const double y[8] = {r, 0, -r, 0, c, -c, -c, c}, z[8] = {0, r, 0, -r, c, c, -c, -c};
    for (int i = 0; i < 8; i++) d->y[i] = y[i], d->z[i] = z[i];
    d->npuntos = 8;
}

// The caller returns 0 together with these values, so a ratio of 0 does not read as a pass. Each
// output pointer may be null.
void sin_veredicto(double *razon, int *error, int *pesima)
{
    if (razon != NULL) *razon = 0.0;
    if (error != NULL) *error = 0;
    if (pesima != NULL) *pesima = 0;
}

}  // namespace

double asd89_tension_admisible_compresion(double Q, double fy, double esbeltez, double E)
{
    ASERTO(100.0 < fy && fy < E && E < 10000000.0);
    // 19.7392 is 2 pi^2. Cc is the slenderness where elastic buckling takes over, 131.4 for Q = 1,
    // fy = 2400 and E = 2100000. A smaller Q raises it.
    const double Cc = std::sqrt(19.7392 * E / (Q * fy));
    ASERTO(Cc > 0.0000001);
    // A result of 0 for the gross section makes asd89_prepara_seccion answer that there is no
    // verdict.
    if (!(Cc > 0.0000001)) return 0.0;
    // 5.149358818 is 12 pi^2 / 23, elastic buckling over a safety factor of 23/12. At Cc both
    // branches give 0.261 Q fy, so they join.
    if (esbeltez > Cc) return 5.149358818 * E / (esbeltez * esbeltez);
    // The safety factor grows from 5/3 at slenderness 0 to 23/12 at Cc. For slenderness 100 and
    // the steel above, c = 0.761, FS = 1.897 and the allowable is about 899 kp/cm2.
    const double c = esbeltez / Cc, FS = 1.66666666 + 0.375 * c - 0.125 * c * c * c;
    return Q * fy * (1.0 - c * c / 2.0) / FS;
}

double asd89_kc(double delgadez_alma)
{
    // The value steps down at 70, from 1 to about 0.57, and then falls slowly: 0.49 at 100.
    return delgadez_alma > 70.0 ? 4.05 / std::pow(delgadez_alma, 0.46) : 1.0;
}

double asd89_factor_ala(double l, double fy, double kc)
{
    // Half-flange slenderness, three ranges: full, linear, elastic. With fy = 2400 and kc = 1 the
    // limits are 16.3 and 33.4, and l = 20 gives 1.293 - 0.361 = 0.932. A smaller kc narrows both
    // limits.
    const double Fy = ksi(fy), r = std::sqrt(Fy / kc);
    if (l <= 95.0 / r) return 1.0;
    if (l > 195.0 / r) return 26200.0 * kc / (l * l * Fy);
    return 1.293 - 0.00309 * l * r;
}

double asd89_factor_angular(double l, double fy)
{
    // The same scheme for the legs of single angles, with tighter limits: 13.0 and 26.5 for fy =
    // 2400, and 0.818 at l = 20.
    const double Fy = ksi(fy), r = std::sqrt(Fy);
    if (l <= 76.0 / r) return 1.0;
    if (l > 155.0 / r) return 15500.0 / (Fy * l * l);
    return 1.34 - 0.00447 * l * r;
}

double asd89_factor_alma_te(double l, double fy)
{
    // The same scheme for the stem of a tee: limits 21.7 and 30.1 for fy = 2400, and 0.864 at l =
    // 25.
    const double Fy = ksi(fy), r = std::sqrt(Fy);
    if (l <= 127.0 / r) return 1.0;
    if (l > 176.0 / r) return 20000.0 / (Fy * l * l);
    return 1.908 - 0.00715 * l * r;
}

double asd89_flexion_mayor(double l, double fy, double kc)
{
    const double Fy = ksi(fy);
    if (l <= 65.0 / std::sqrt(Fy)) return 0.66 * fy;
    const double Qs = asd89_factor_ala(l, fy, kc);
    // A Qs other than 1 means the flange is beyond the non-compact range, and the allowable then
    // falls from 0.6 fy.
    if (std::fabs(Qs - 1.0) >= 0.0000001) return Qs * 0.6 * fy;
    // Between the limits the line joins 0.66 fy to 0.6 fy when kc = 1: 0.79 - 0.13 at l sqrt(Fy) =
    // 65 and 0.79 - 0.19 at 95. The min matters when rounding would exceed the compact value.
    return std::min(0.66 * fy, fy * (0.79 - 0.002 * l * std::sqrt(Fy / kc)));
}

double asd89_flexion_menor(double l, double fy, double kc)
{
    const double Fy = ksi(fy);
    if (l <= 65.0 / std::sqrt(Fy)) return 0.75 * fy;
    const double Qs = asd89_factor_ala(l, fy, kc);
    if (std::fabs(Qs - 1.0) >= 0.0000001) return Qs * 0.6 * fy;
    // Runs from 0.75 fy at l sqrt(Fy) = 65 to 0.6 fy at 95. kc has no part in this line; it acts
    // through Qs above.
    return std::min(0.75 * fy, fy * (1.075 - 0.005 * l * std::sqrt(Fy)));
}

double asd89_flexion_lateral(double basica, double Cb, double L, double bf, double d, double Af, double rT, double fy)
{
    ASERTO(Af > 0.0 && bf > 0.01 && d > 0.01 && Cb > 0.0 && rT > 0.0);
    if (L < 0.001 || !(Af > 0.0 && d > 0.01 && rT > 0.0)) return basica;
    const double Fy = ksi(fy);
    const double Lc = std::min(76.0 * bf / std::sqrt(Fy), 20000.0 * Af / (d * Fy));
    if (L <= Lc) return basica;
    // Past Lc both terms are capped at 0.6 fy, so a compact section loses its 0.66 fy as soon as
    // the unbraced length exceeds Lc.
    const double torsion = std::min({basica, 0.6 * fy, 12000.0 * Cb * Af / (d * L) / KSI});
    const double lT = L / rT;
    double alabeo;
    if (lT <= std::sqrt(102000.0 * Cb / Fy)) alabeo = 0.6 * fy;
    else if (lT > std::sqrt(510000.0 * Cb / Fy)) alabeo = 170000.0 * Cb / (lT * lT) / KSI;
    else alabeo = fy * (0.6666666 - Fy * lT * lT / (1530000.0 * Cb));
    alabeo = std::min({alabeo, 0.6 * fy, basica});
    // Torsion and warping are alternative resistances, so the larger governs, not the smaller.
    return std::max(torsion, alabeo);
}

double asd89_radio_giro_ala(double bf, double tf, double hw, double tw)
{
    // The compressed flange works with a third of the compressed half of the web, hw / 6. For a 20
    // x 1 flange and a 30 x 1 web: I = 667.1, A = 25, radius 5.17 cm.
    const double h6 = hw / 6.0;
    const double I = tf * bf * bf * bf / 12.0 + h6 * tw * tw * tw / 12.0, A = bf * tf + h6 * tw;
    return A > 0.0 ? std::sqrt(I / A) : 0.0;
}

double asd89_cortante_admisible(double l, double h, double a, double fy)
{
    const double Fy = ksi(fy);
    // Stocky webs, up to 65 for fy = 2400, leave here, so the divisions by l below are not reached
    // with l = 0.
    if (l <= 380.0 / std::sqrt(Fy)) return 0.4 * fy;
    double kv = 5.34;
    if (a >= 0.00001) {
        const double r = a / h;
        // The shorter side of the panel carries the larger coefficient; both forms give 9.34 for a
        // square panel.
        kv = r > 1.0 ? 4.0 / (r * r) + 5.34 : 5.34 / (r * r) + 4.0;
    }
    double Cv = 45000.0 * kv / (Fy * l * l);
    // Above 0.8 the elastic value no longer holds and the inelastic one replaces it. For l = 100
    // without stiffeners and fy = 2400, Cv = 0.704 stays elastic and gives 0.244 fy.
    if (Cv > 0.8) Cv = 190.0 / l * std::sqrt(kv / Fy);
    return std::min(0.4 * fy, fy * Cv / 2.89);
}

double asd89_cortante_campo_traccion(double l, double h, double a, double fy)
{
    if (!(a > 0.0)) return asd89_cortante_admisible(l, h, a, fy);
    const double Fy = ksi(fy), r = a / h;
    const double kv = r > 1.0 ? 4.0 / (r * r) + 5.34 : 5.34 / (r * r) + 4.0;
    double Cv = 45000.0 * kv / (Fy * l * l);
    if (Cv > 0.8) Cv = 190.0 / l * std::sqrt(kv / Fy);
    // With Cv of 1 or more the web does not buckle first, so there is no post-buckling strength to
    // add.
    if (Cv >= 1.0) return asd89_cortante_admisible(l, h, a, fy);
    // The second term is the strength of the tension field between stiffeners. For l = 200, a = h
    // and fy = 2400, Cv = 0.308 and the term adds 0.426, giving 0.254 fy instead of 0.107 fy.
    return std::min(0.4 * fy, fy / 2.89 * (Cv + (1.0 - Cv) / (1.15 * std::sqrt(1.0 + r * r))));
}

double asd89_separacion_maxima(double l, double h)
{
    // Up to a slenderness of about 150 the limit is 3 h; at 200 it is 1.69 h.
    return h * std::min(3.0, (260.0 / l) * (260.0 / l));
}

double asd89_reduccion_viga_armada(double hw, double tw, double Af, double Fb, double fy)
{
    (void)fy;
    // Callers must have found the web over 760 / sqrt(Fb) already. With web area twice the flange
    // area and an excess of 30, the factor is 1 - 0.0005 x 2 x 30 = 0.97.
    const double l = hw / tw, exceso = l - 760.0 / std::sqrt(ksi(Fb));
    ASERTO(exceso > 0.0 && Af > 0.0);
    if (!(Af > 0.0)) return 0.0001;
    // The floor of 0.0001 keeps the allowable positive, since it is later a divisor; such a member
    // shows a huge ratio instead of a division by zero.
    return std::clamp(1.0 - 0.0005 * (hw * tw / Af) * exceso, 0.0001, 1.0);
}

double asd89_limite_alma_compacta(double fa, double fy)
{
    // fa is positive in compression here, opposite to the stresses elsewhere, and tension counts
    // as 0. For fy = 2400 the limit falls from 109.6 to 44 at fa = 0.16 fy, where the constant
    // branch takes over.
    const double Fy = ksi(fy), r = std::max(0.0, fa) / fy;
    return r <= 0.16 ? 640.0 / std::sqrt(Fy) * (1.0 - 3.74 * r) : 257.0 / std::sqrt(Fy);
}

// Returns 0 with d complete, a positive error number for a rule that is broken, or NO_CONSTRUIDO
// when no verdict is possible. All that does not depend on the forces is settled here once.
int asd89_prepara_seccion(double fy, double E, double esb_axil, int tipo, double A, double Iy, double Iz, double It,
                          double lat_sup, double lat_inf, const seccion_laminada_t *s, double cm_y, double cm_z,
                          double cbsup, double cbinf, const double *dist_rig, double Avy, double Avz,
                          asd89_datos_seccion_t *d)
{
    *d = asd89_datos_seccion_t{};
    if (cm_y < 0.4 || cm_y > 1.0) return 30;
    if (cm_z < 0.4 || cm_z > 1.0) return 31;
    if (cbsup < 1.0 || cbsup > 2.3 || cbinf < 1.0 || cbinf > 2.3) return 32;
    ASERTO(A > 0.0 && Iy > 0.0 && Iz > 0.0 && It > 0.0 && Avy > 0.0 && Avz > 0.0 && s != NULL);
    if (!(A > 0.0 && Iy > 0.0 && Iz > 0.0 && It > 0.0 && Avy > 0.0 && Avz > 0.0) || s == NULL)
        return NO_CONSTRUIDO;
    d->Qs = 1.0;
    // Starting values; the section types overwrite what they refine. A tube that is not compact,
    // for example, keeps 0.6 fy.
    d->Fbypos = d->Fbyneg = d->Fbzpos = d->Fbzneg = 0.6 * fy;
    d->Fvy = d->Fvz = 0.4 * fy;
    // The spacing arrives in metres and is used in cm. A null pointer, like 0, means no
    // stiffeners.
    const double a = dist_rig != NULL ? *dist_rig * 100.0 : 0.0;
    int e = 0;
    switch (tipo) {
    case SECLAM_DOBLE_TE:
        e = prepara_doble_te(fy, Iy, Iz, lat_sup, lat_inf, *s, cbsup, cbinf, a, d);
        // Turns torsion into an equivalent shear force: the stress T t / It times the shear area.
        // The check adds T times this factor to the shear of each combination.
        d->FacVy = s->doble_te.eala * Avy / It;
        d->FacVz = s->doble_te.ealma * Avz / It;
        break;
    case SECLAM_CANAL:
        e = prepara_canal(fy, Iy, Iz, lat_sup, lat_inf, *s, cbsup, cbinf, a, d);
        d->FacVy = s->canal.eala * Avy / It;
        d->FacVz = s->canal.ealma * Avz / It;
        break;
    case SECLAM_CAJON: e = prepara_cajon(fy, E, Iy, Iz, It, lat_sup, lat_inf, *s, cbsup, cbinf, a, d); break;
    case SECLAM_TUBO: {
        const double Fy = ksi(fy), Dt = 2.0 * s->tubo.r_ext / s->tubo.esp;
        ASERTO(0.001 < s->tubo.esp && s->tubo.esp < s->tubo.r_ext && Dt <= 13000.0 / Fy);
        if (!(0.001 < s->tubo.esp && s->tubo.esp < s->tubo.r_ext && Dt <= 13000.0 / Fy)) return NO_CONSTRUIDO;
        if (Dt <= 3300.0 / Fy) d->Fbypos = d->Fbyneg = d->Fbzpos = d->Fbzneg = 0.66 * fy;
        puntos_circulo(s->tubo.r_ext, d);
        break;
    }
    case SECLAM_RECTANGULO: {
        const double h = s->rectangulo.alto, t = s->rectangulo.espesor, Fy = ksi(fy);
        ASERTO(t > 0.001);
        if (!(t > 0.001)) return NO_CONSTRUIDO;
        const double basica = h / t <= 65.0 / std::sqrt(Fy) ? 0.66 * fy : asd89_factor_ala(h / t, fy, 1.0) * 0.6 * fy;
        // The plate stands for its own compression flange of width t, and t / 3.464 is the radius
        // of gyration of a rectangle t thick.
        d->Fbypos = asd89_flexion_lateral(basica, cbsup, lat_sup, t, h, t * t, t / 3.464, fy);
        d->Fbyneg = asd89_flexion_lateral(basica, cbinf, lat_inf, t, h, t * t, t / 3.464, fy);
        d->Fbzpos = d->Fbzneg = 0.75 * fy;
        const double y[4] = {-t / 2, t / 2, t / 2, -t / 2}, z[4] = {-h / 2, -h / 2, h / 2, h / 2};
        for (int i = 0; i < 4; i++) d->y[i] = y[i], d->z[i] = z[i];
        d->npuntos = 4;
        break;
    }
    case SECLAM_REDONDO:
        d->Fbypos = d->Fbyneg = d->Fbzpos = d->Fbzneg = 0.75 * fy;
        puntos_circulo(s->redondo.diametro / 2.0, d);
        break;
    case SECLAM_ANGULAR: {
        const auto &g = s->angular;
        ASERTO(a < 0.00001 && g.ealah > 0.0 && g.ealav > 0.0);
        if (!(g.ealah > 0.0 && g.ealav > 0.0)) return NO_CONSTRUIDO;
        d->Iyz = calmetal_producto_inercia_angular(g.ealav, g.ealah, g.ala_z, g.ala_y, g.yg, g.zg);
        // Qa belongs to the horizontal leg and Qb to the vertical one. A moment that compresses a
        // leg's free tip uses that leg's factor; the opposite sign uses the smaller of the two.
        const double Qa = asd89_factor_angular(g.ala_y / g.ealah, fy), Qb = asd89_factor_angular(g.ala_z / g.ealav, fy);
        d->Qs = std::min(Qa, Qb);
        d->Fbypos = Qb * 0.6 * fy;
        d->Fbyneg = d->Qs * 0.6 * fy;
        d->Fbzpos = Qa * 0.6 * fy;
        d->Fbzneg = d->Qs * 0.6 * fy;
        // The tip of the horizontal leg, the corner and the tip of the vertical leg, relative to
        // the centroid.
        const double y[3] = {-g.yg, g.ala_y - g.yg, g.ala_y - g.yg}, z[3] = {-g.zg, -g.zg, g.ala_z - g.zg};
        for (int i = 0; i < 3; i++) d->y[i] = y[i], d->z[i] = z[i];
        d->npuntos = 3;
        break;
    }
    case SECLAM_TE: {
        const auto &t = s->te;
        ASERTO(a < 0.00001 && t.ealma > 0.0 && t.ealah > 0.0);
        if (!(t.ealma > 0.0 && t.ealah > 0.0)) return NO_CONSTRUIDO;
        const double b = t.ala, t1 = t.ealah, st = t.alma, t2 = t.ealma, zg = t.zg;
        // kc for the flange comes from the stem's slenderness, and only when the tee is welded.
        const double Qe = asd89_factor_alma_te(st / t2, fy), kc = t.laminado == 1 ? 1.0 : asd89_kc(st / t2);
        const double Qf = asd89_factor_ala((b / 2.0) / t1, fy, kc);
        d->Qs = std::min(Qe, Qf);
        d->Fbypos = Qe * 0.6 * fy;   // My >= 0 compresses the stem's tip
        d->Fbyneg = d->Qs * 0.6 * fy;
        d->Fbzpos = d->Fbzneg = Qf * 0.6 * fy;
        // The flange lies at the bottom and the stem points up, so the last two points are the
        // stem's tip.
        const double y[4] = {-b / 2, b / 2, t2 / 2, -t2 / 2}, z[4] = {-zg, -zg, st + t1 - zg, st + t1 - zg};
        for (int i = 0; i < 4; i++) d->y[i] = y[i], d->z[i] = z[i];
        d->npuntos = 4;
        // These proportions are required only when a slender element has reduced Qs. With a welded
        // stem 1 cm thick, the flange must be at least 1.25 cm.
        if (d->Qs < 0.99999) {
            if ((t1 + st) / 2.0 > b) return 26;
            if (t1 < (t.laminado == 1 ? 1.1 : 1.25) * t2) return 27;
        }
        break;
    }
    case SECLAM_DOBLE_TE_ASIMETRICA: e = prepara_asimetrica(fy, Iy, Iz, lat_sup, lat_inf, *s, cbsup, cbinf, a, d); break;
    default: ERROR_INTERNO(); return NO_CONSTRUIDO;
    }
    if (e != 0) return e;
    if (tipo != SECLAM_DOBLE_TE && tipo != SECLAM_CANAL) {
        d->FacVy = lamvelk_factor_cortante_torsion_y(tipo, s, It);
        d->FacVz = lamvelk_factor_cortante_torsion_z(tipo, s, It);
    }
    ASERTO(d->npuntos >= 1 && d->npuntos <= ASD89_MAX_PUNTOS_TENSION && d->Qs > 0.0 && d->Qs <= 1.001);
    ASERTO(d->Fbypos > 0.0 && d->Fbyneg > 0.0 && d->Fbzpos > 0.0 && d->Fbzneg > 0.0);
    d->npuntos = std::clamp(d->npuntos, 0, ASD89_MAX_PUNTOS_TENSION);
    // This holds for the gross section. The check recomputes it for combinations where the
    // effective area is smaller.
    d->Fa = asd89_tension_admisible_compresion(d->Qs, fy, esb_axil, E);
    if (tipo == SECLAM_TUBO) {
        const double Dt = 2.0 * s->tubo.r_ext / s->tubo.esp;
        // 46554.15 is 662 ksi in kp/cm2. A tube with Dt = 120 and fy = 2400 is held to 388 + 960 =
        // 1348 kp/cm2.
        if (Dt > 3300.0 / ksi(fy)) d->Fa = std::min(d->Fa, 46554.15 / Dt + 0.4 * fy);
    }
    return d->npuntos >= 1 && d->Fa > 0.0 ? 0 : NO_CONSTRUIDO;
}

void asd89_flexion_combinacion(const asd89_datos_seccion_t *d, double fy, double Iy, double Iz, double fa, double My,
                               double Mz, double Vy, double Vz, double Avy, double Avz, double *Fbyc, double *Fbyt,
                               double *Fbzc, double *Fbzt)
{
    double yc = My >= 0.0 ? d->Fbypos : d->Fbyneg, zc = Mz >= 0.0 ? d->Fbzpos : d->Fbzneg;
    // The tension side does not buckle, so it recovers at least 0.6 fy: a compression allowable
    // cut to 1000 leaves 1440 in tension for fy = 2400.
    double yt = std::max(yc, 0.6 * fy), zt = std::max(zc, 0.6 * fy);
    // a web that is not compact under this combination's compression
    const double lim = asd89_limite_alma_compacta(-fa, fy);
    if (d->alma_compacta_y > lim) yc = std::min(yc, 0.6 * fy), yt = std::min(yt, 0.6 * fy);
    if (d->alma_compacta_z > lim) zc = std::min(zc, 0.6 * fy), zt = std::min(zt, 0.6 * fy);
    if (d->campo_traccion) {
        // tension in the plane of the web against the web's shear (G5)
        if (Iy >= Iz) yt = std::min({yt, 0.6 * fy, (0.825 - 0.375 * Vz / (Avz * d->Fvz)) * fy});
        else zt = std::min({zt, 0.6 * fy, (0.825 - 0.375 * Vy / (Avy * d->Fvy)) * fy});
    }
    *Fbyc = yc, *Fbyt = yt, *Fbzc = zc, *Fbzt = zt;
}

double asd89_interaccion_punto(double fa, double Fa, double fby, double fbz, double Fbyt, double Fbyc, double Fbzt,
                               double Fbzc, double Qs, double fy, double cm_y, double cm_z, double Fpey, double Fpez)
{
    // Without bending the axial ratio is left to the caller, which has already counted it.
    if (std::fabs(fby) < 0.000000001 && std::fabs(fbz) < 0.000000001) return 0.0;
    double ry = fby >= 0.0 ? fby / Fbyt : fby / Fbyc;
    double rz = fbz >= 0.0 ? fbz / Fbzt : fbz / Fbzc;
    if (std::fabs(rz) < 0.000000001 && std::fabs(fa) < 0.000000001) return std::fabs(ry);
    if (std::fabs(ry) < 0.00000001 && std::fabs(fa) < 0.000000001) return std::fabs(rz);
    // Each bending ratio alone is a lower bound, so an axial stress or second moment of opposite
    // sign cannot relieve the point below it.
    const double H = std::max(std::fabs(ry), std::fabs(rz));
    if (fa >= 0.0 || std::fabs(fa / Fa) <= 0.15) return std::max(H, std::fabs(fa / Fa + ry + rz));   // H1-3
    const double H2 = std::max(H, std::fabs(fa / (Qs * 0.6 * fy) + ry + rz));                       // H1-2
    // fa is negative here, so the divisor is 1 - |fa| / Fpe. With fa = -600, Fpey = 1200 and cm_y
    // = 0.85 the ratio grows by 0.85 / 0.5 = 1.7. Only compressive bending terms are modified; an
    // Fpe of 0 leaves just cm.
    if (fby < 0.0) ry = cm_y / (1.0 + (Fpey > 0.0 ? fa / Fpey : 0.0)) * ry;
    if (fbz < 0.0) rz = cm_z / (1.0 + (Fpez > 0.0 ? fa / Fpez : 0.0)) * rz;
    return std::max(H2, std::fabs(fa / Fa + ry + rz));   // H1-1
}

int16_t asd89_comprueba_pieza(int16_t flexion_plana, double fy, double E, double esbeltez_limite, double esb_axil,
                              double esb_xy, double esb_xz, int tipo, double A, double Iy, double Iz, double It,
                              double lat_sup, double lat_inf, const seccion_laminada_t *seccion, double cm_y,
                              double cm_z, double cbsup, double cbinf, const double *dist_rig, double Avy, double Avz,
                              uint16_t n, const void *datos, mv103_fuerzas_t fuerzas, double *razon, int *error,
                              int *pesima)
{
    ASERTO_PUNTERO(fuerzas);
    asd89_datos_seccion_t d;
    const int e = asd89_prepara_seccion(fy, E, esb_axil, tipo, A, Iy, Iz, It, lat_sup, lat_inf, seccion, cm_y, cm_z,
                                        cbsup, cbinf, dist_rig, Avy, Avz, &d);
    if (e == NO_CONSTRUIDO || fuerzas == NULL) {
        pzmetten_aviso_no_disponible();
        sin_veredicto(razon, error, pesima);
        return 0;
    }
    // A broken rule of the section gives a ratio of 100 and the error number, and no combination
    // is looked at.
    if (e != 0) {
        if (razon != NULL) *razon = 100.0;
        if (error != NULL) *error = e;
        if (pesima != NULL) *pesima = 0;
        return 0;
    }
    // Bending about y deflects the member in the xz plane, hence the crossed names. A slenderness
    // of practically zero stores 0, which means no amplification.
    const double euler_y = esb_xz >= 0.00001 ? 12.0 * PI * PI * E / (23.0 * esb_xz * esb_xz) : 0.0;
    const double euler_z = esb_xy >= 0.00001 ? 12.0 * PI * PI * E / (23.0 * esb_xy * esb_xy) : 0.0;
    double maxima = 0.0;
    int peor = 0, err = 0;
    // The first error ends the loop; the combination reported is then the one that caused it, not
    // the one with the highest ratio.
    for (int i = 0; i < n && err == 0; i++) {
        double N = 0, Vy = 0, Vz = 0, T = 0, My = 0, Mz = 0;
        int16_t inc = 0;
        fuerzas(datos, i, &N, &Vy, &Vz, &T, &My, &Mz, &inc);
        if (!std::isfinite(N) || !std::isfinite(Vy) || !std::isfinite(Vz) || !std::isfinite(T) || !std::isfinite(My) ||
            !std::isfinite(Mz)) {
            maxima = 100.0;
            peor = i;
            err = ERRNMET_ESFUERZOS_NO_VALIDOS;
            break;
        }
        calmetal_convierte_esfuerzos(&N, &My, &Mz, &Vy, &Vz, &T);
        if (N < -0.01 && esb_axil > esbeltez_limite) {
            peor = i;
            err = 40;
            break;
        }
        Vz += T * d.FacVz;
        Vy += T * d.FacVy;
        // slender stiffened plates: this combination's effective section
        // (for the forces without their one-third increase), its Qa on the
        // axial allowable and its values and centroid for the stresses
        double Aef = A, Iyef = Iy, Izef = Iz, dy = 0.0, dz = 0.0;
        if (d.calcular_Qa) {
            const double k = inc == 1 ? 0.75 : 1.0;
            double yc = 0.0, zc = 0.0;
            lamvelk_seccion_efectiva(tipo, seccion, A, Iy, Iz, k * N, k * My, k * Mz, &Aef, &Iyef, &Izef, &yc, &zc,
                                     ancho_alma, ancho_placa_cajon);
            ASERTO(Aef <= A && Aef > 0.0);
            // the centroid's shift from the gross one
            if (tipo == SECLAM_DOBLE_TE) dz = zc - seccion->doble_te.zg;
            else if (tipo == SECLAM_DOBLE_TE_ASIMETRICA) dz = zc - seccion->doble_te_asimetrica.zg;
            else if (tipo == SECLAM_CANAL) dy = yc - seccion->canal.yg;
            else dy = yc, dz = zc;
        }
        const double Qa = Aef / A;
        // The axial stress stays on the gross area, because the loss of area already enters the
        // allowable through Qa. Bending stresses use the effective inertias instead.
        const double fa = N / A;
        const double Fa = N >= 0.0                        ? 0.6 * fy
                          : std::fabs(Qa - 1.0) >= 1e-9 ? asd89_tension_admisible_compresion(d.Qs * Qa, fy, esb_axil, E)
                                                          : d.Fa;
        double Fbyc = 0, Fbyt = 0, Fbzc = 0, Fbzt = 0;
        asd89_flexion_combinacion(&d, fy, Iy, Iz, fa, My, Mz, Vy, Vz, Avy, Avz, &Fbyc, &Fbyt, &Fbzc, &Fbzt);
        double r = std::max({std::fabs(fa / Fa), Vy / (Avy * d.Fvy), Vz / (Avz * d.Fvz)});
        double Fpey = euler_y, Fpez = euler_z;
        // The final 0.75 scales the ratio, but the amplification is not linear in the force, so
        // the Euler stresses need the increase here.
        if (inc == 1) Fpey *= 1.33333, Fpez *= 1.33333;
        // Past the Euler stress the amplification divisor would turn negative and the interaction
        // would lose its meaning.
        if (N < 0.0 && ((Fpey > 0.00000001 && Fpey < std::fabs(fa)) || (Fpez > 0.00000001 && Fpez < std::fabs(fa)))) {
            peor = i;
            err = 43;
            break;
        }
        if (N >= 0.0) Fpey = Fpez = 0.0;
        // an angle bent about its principal axes: each moment alone by the
        // general formula
        const bool general = flexion_plana != 1 && std::fabs(d.Iyz) > 0.00001;
        const double D = calmetal_determinante_inercias(Iy, Iz, d.Iyz);
        for (int p = 0; p < d.npuntos; p++) {
            // Tension is positive: a positive My compresses the points above the centroid. The two
            // bending stresses stay apart because each has its own allowables.
            const double fby = general ? calmetal_tension_normal_general(0, A, Iy, Iz, d.Iyz, d.y[p], d.z[p], 0.0, My,
                                                                         0.0, D)
                                       : -My * (d.z[p] - dz) / Iyef;
            const double fbz = general ? calmetal_tension_normal_general(0, A, Iy, Iz, d.Iyz, d.y[p], d.z[p], 0.0, 0.0,
                                                                         Mz, D)
                                       : Mz * (d.y[p] - dy) / Izef;
            r = std::max(r, asd89_interaccion_punto(fa, Fa, fby, fbz, Fbyt, Fbyc, Fbzt, Fbzc, d.Qs * Qa, fy, cm_y,
                                                    cm_z, Fpey, Fpez));
        }
        // The one-third increase is applied to the ratio instead of to each allowable: 1.2 becomes
        // 0.9 and passes.
        if (inc == 1) r *= 0.75;
        if (!(r <= maxima)) {
            // also a ratio that is not a number: it governs and cannot pass
            maxima = std::isfinite(r) ? r : 100.0;
            peor = i;
        }
    }
    if (razon != NULL) *razon = maxima;
    if (error != NULL) *error = err;
    if (pesima != NULL) *pesima = peor;
    // The small margin lets a member pass that reaches exactly 1 but for rounding. Any error
    // fails, whatever the ratio.
    return err == 0 && maxima < 1.000001 ? 1 : 0;
}
