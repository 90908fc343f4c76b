// lrfd86.cpp - the LRFD 86 and NBR 8800 member check (lrfd86.h).
#define MODULO_FUENTE "lrfd86 (NORMAMET)"

#include "lrfd86.h"

#include <algorithm>
#include <cmath>

#include "calmetal.h"
#include "compmet.h"
#include "datmater.h"
#include "errnmet.h"
#include "lamvelk.h"
#include "paramsec.h"
#include "pzmetten.h"
#include "veassert.h"

namespace {

// Checks a steel member against the LRFD 86 or NBR 8800 rules and returns its worst ratio of
// demand to strength. The strengths that do not depend on the load combination are worked out
// once, by a function for the section's kind, into a results record. The combination loop then
// picks strengths by the signs of the forces, lowers them on local copies where slender plates
// buckle, and keeps the worst ratio. Positive codes are reasons the member cannot be checked, and
// a negative one means no verdict. The norm is read from the global DatMater, so it must not
// change during a check.
const int NORMA_LRFD = 2, NORMA_NBR = 4;
// KSI turns kp/cm2 into ksi, the unit of many limits and constants below: 2530 kp/cm2 is about 36
// ksi.
const double KSI = 0.01422, PI = 3.141592653589793;
// NBR 8800's buckling curves a to d
const double CURVA_A = 0.158, CURVA_B = 0.281, CURVA_C = 0.384, CURVA_D = 0.572;

bool nbr(void) { return DatMater.normaAceroLam == NORMA_NBR; }

// Slenderness limits are divided by this root. For fy = 2530 it is about 6, so a limit of 970 /
// root is about 162.
double raiz_Fy(double fy) { return std::sqrt(fy * KSI); }

// The same residual stresses as the 10 and 16.5 ksi subtracted from Fy elsewhere, in kp/cm2;
// change both forms together.
double tension_residual(BOOL laminado) { return laminado ? 703.234 : 1160.33; }

// The effective widths of the code (stress in kp/cm2, in ksi for the rule):
// webs and other stiffened plates, and the plates of a box.
double ancho_alma(double b, double t, double sigma)
{
    return calmetal_ancho_eficaz(b, t, b / t, sigma * 0.01422, 326.0, 57.2);
}
// Differs from the web's rule only in its last constant. Both must keep the signature of
// lamvelk_ancho_eficaz_t, since they are passed as callbacks to lamvelk_seccion_efectiva.
double ancho_placa_cajon(double b, double t, double sigma)
{
    return calmetal_ancho_eficaz(b, t, b / t, sigma * 0.01422, 326.0, 64.9);
}

// the shear buckling coefficient in k / 0.01422 (sqrt(k / fy) with fy in
// kp/cm2 is then sqrt(k / Fy) with Fy in ksi)
double factor_k(double esbeltez, double h, BOOL rigidizada, double a)
{
    // Stiffeners count only up to a limit spacing: at slenderness 200 it is 1.69 h, and from about
    // 150 down it is 3 h. At a = h the coefficient is 10, returned as 10 / KSI.
    if (rigidizada && a > 0.0 && a <= h * std::min((260.0 / esbeltez) * (260.0 / esbeltez), 3.0))
        return (5.0 + 5.0 / ((a / h) * (a / h))) / KSI;
    // This is 5 / KSI, the value without useful stiffeners.
    return 351.61744;
}

// Mp = fy Z, never above 1.5 fy S
double momento_plastico(double Z, double S, double fy) { return std::min(Z * fy, 1.5 * fy * S); }

// The plates of an I or a channel record (their leading fields agree).
struct Chapas {
    BOOL laminado;
    double h, b, tw, tf, d, esbeltez;
};
// Also used for channels, so the leading fields of both records must stay in the same order. A
// laminado field other than 1 counts as welded.
Chapas chapas(const seccion_laminada_t &s)
{
    const auto &p = s.doble_te;
    const BOOL laminado = p.laminado == 1 ? CIERTO : FALSO;
    return {laminado, p.calma, p.cala, p.ealma, p.eala, p.calma + 2.0 * p.eala, p.calma / p.ealma};
}

// A slender web reduced per combination: the tension-field shear, the two
// compression flanges' radii (bs by ts with a sixth of the web at es
// across it, and bi by ti at ei), the flexure-shear check beyond 260; the
// web's per-combination local buckling is the plate girder's.
void viga_armada(double lam, double h, double dist_rig, double fy, double Avz, double bs, double ts, double tw,
                 double es, double bi, double ti, double ei, lrfd86_resistencias_t *r)
{
    const BOOL rigidizada = dist_rig >= 0.0001 ? CIERTO : FALSO;
    // Makes the combination loop compute an effective section and lower the strengths; the shear
    // strength set before this call is replaced here.
    r->iterar_para_seccion_eficaz = CIERTO;
    r->Vnz = lrfd86_cortante_viga_armada(lam, h, rigidizada, dist_rig, fy, Avz);
    // Index 0 is the top flange's radius and index 1 the bottom's; lrfd86_reduce_resistencias
    // picks between them by the sign of My. A box puts plastic moments in the same two places.
    r->extra[0] = calmetal_radio_giro_zona_comprimida(bs, ts, h / 6.0, tw, es);
    r->extra[1] = calmetal_radio_giro_zona_comprimida(bi, ti, h / 6.0, tw, ei);
    if (lam > 260.0) {
        // Holds because lrfd86_comprueba_alma has already refused an unstiffened web beyond 260
        // with code 23.
        ASERTO_TEXTO(rigidizada, "hay_rigidizadores_alma");
        r->interaccion_flexion_cortante = CIERTO;
    }
    // A zero S_y switches off the web's local buckling in the combination loop, so this function
    // must be called after the section function has set S_y.
    r->S_y = 0.0;
}

int resistencias_doble_t(const seccion_laminada_t &s, double A, double Iy, double Iz, double It, double lsup,
                         double linf, double cbsup, double cbinf, double dist_rig, double fy, double E, double G,
                         double Avy, double Avz, lrfd86_resistencias_t *r)
{
    const Chapas c = chapas(s);
    const double lam = s.doble_te.delgadez_alma, zg = s.doble_te.zg;
    // The web is checked before the results are filled; a code from here goes unchanged up to
    // lrfd86_comprueba_barra.
    const int e = lrfd86_comprueba_alma(lam, Iy, Iz, c.h, c.tw, dist_rig, c.laminado, fy);
    if (e != 0) return e;
    // a plate girder: reduced per combination for its effective section
    const bool iterar = lam > 970.0 / raiz_Fy(fy);
    // Each half of the flange is an outstand, hence b / 2; a channel passes its whole flange.
    r->Qs = lrfd86_factor_Qs_ala(c.b / 2.0, c.tf, fy);
    const double St = Iy / (c.d - zg), Sb = Iy / zg, Smin = std::min(St, Sb), Sz = 2.0 * Iz / c.b;
    const double Mpy = momento_plastico(paramsec_modulo_plastico_y_doble_te(c.d, c.tw, c.b, c.tf), Smin, fy);
    const double Mpz = momento_plastico(paramsec_modulo_plastico_z_doble_te(c.d, c.tw, c.b, c.tf), Sz, fy);
    const double Cw = calmetal_modulo_alabeo_doble_te(c.d, c.tf, Iz);
    const double ala = lrfd86_pandeo_local_ala(Mpy, (c.b / 2.0) / c.tf, fy, Smin, c.laminado);
    // For a plate girder Mpy is a neutral entry in the minimum: its web is dealt with per
    // combination instead.
    const double alma = iterar ? Mpy : lrfd86_pandeo_local_alma(lam, Mpy, fy, Smin, 0.0);
    // Positive My compresses the top, so it takes the top's unbraced length, Cb and modulus. The
    // negative case swaps them, St and Sb included.
    r->MnYPos = std::min({lrfd86_pandeo_lateral(lsup, fy, E, G, A, It, St, Sb, Cw, Iz, cbsup, Mpy, c.laminado), ala,
                          alma});
    r->MnYNeg = std::min({lrfd86_pandeo_lateral(linf, fy, E, G, A, It, Sb, St, Cw, Iz, cbinf, Mpy, c.laminado), ala,
                          alma});
    r->MnZPos = r->MnZNeg = lrfd86_pandeo_local_ala(Mpz, (c.b / 2.0) / c.tf, fy, Sz, c.laminado);
    r->Vny = 0.6 * fy * Avy;
    r->Vnz = lrfd86_cortante_alma(lam, c.h, dist_rig >= 0.0001 ? CIERTO : FALSO, dist_rig, fy, Avz);
    r->esbeltez_alma = lam;
    r->Mp_y = Mpy;
    r->S_y = Smin;
    r->alma_laminada = c.laminado;
    if (iterar) viga_armada(lam, c.h, dist_rig, fy, Avz, c.b, c.tf, c.tw, c.b / 2.0, c.b, c.tf, c.b / 2.0, r);
    if (c.laminado) {
        if (c.tf > 4.0) r->alfa_y = r->alfa_z = CURVA_D;
        else if (c.d > 1.2 * c.b) r->alfa_y = CURVA_A, r->alfa_z = CURVA_B;
        else r->alfa_y = CURVA_B, r->alfa_z = CURVA_C;
    } else if (c.tf > 4.0) {
        r->alfa_y = CURVA_C, r->alfa_z = CURVA_D;
    } else {
        r->alfa_y = CURVA_B, r->alfa_z = CURVA_C;
    }
    return 0;
}

int resistencias_u(const seccion_laminada_t &s, double A, double Iy, double Iz, double It, double lsup, double linf,
                   double cbsup, double cbinf, double dist_rig, double fy, double E, double G, double Avy, double Avz,
                   lrfd86_resistencias_t *r)
{
    const Chapas c = chapas(s);
    const double yg = s.canal.yg;
    const int e = lrfd86_comprueba_alma(c.esbeltez, Iy, Iz, c.h, c.tw, dist_rig, c.laminado, fy);
    if (e != 0) return e;
    // a slender web: reduced per combination for its effective section
    const bool iterar = c.esbeltez > 253.0 / raiz_Fy(fy);
    r->Qs = lrfd86_factor_Qs_ala(c.b, c.tf, fy);
    // The proportions are limited only for a section with slender plates. With d = 20 a rolled
    // channel may have flanges up to 10 wide, a welded one up to 5; beyond that the answer is code
    // 20.
    if (r->Qs < 1.0 || iterar) {
        if (c.b > (c.laminado ? 0.5 : 0.25) * c.d) return 20;
        if (c.tf > (c.laminado ? 2.0 : 3.0) * c.tw) return 24;
    }
    // yg runs from the flange tips, so yg > b / 2 makes the tips the farthest fibre and Iz / yg
    // the smaller modulus.
    ASERTO(c.b > yg && yg > c.b / 2.0);
    const double Sy = 2.0 * Iy / c.d, Sz = Iz / yg;
    const double Mpy = momento_plastico(paramsec_modulo_plastico_y_u(c.d, c.tw, c.b, c.tf), Sy, fy);
    const double Mpz = momento_plastico(paramsec_modulo_plastico_z_u(c.d, c.tw, c.b, c.tf), Sz, fy);
    const double Cw = paramsec_modulo_alabeo_u(c.d, c.tw, c.b, c.tf);
    const double local = std::min(lrfd86_pandeo_local_ala(Mpy, c.b / c.tf, fy, Sy, c.laminado),
                                  lrfd86_pandeo_local_alma(c.esbeltez, Mpy, fy, Sy, 0.0));
    r->MnYPos = std::min(local, lrfd86_pandeo_lateral(lsup, fy, E, G, A, It, Sy, Sy, Cw, Iz, cbsup, Mpy, c.laminado));
    r->MnYNeg = std::min(local, lrfd86_pandeo_lateral(linf, fy, E, G, A, It, Sy, Sy, Cw, Iz, cbinf, Mpy, c.laminado));
    r->MnZPos = r->MnZNeg = lrfd86_pandeo_local_ala(Mpz, c.b / c.tf, fy, Sz, c.laminado);
    r->Vny = 0.6 * fy * Avy;
    r->Vnz = lrfd86_cortante_alma(c.esbeltez, c.h, dist_rig >= 0.0001 ? CIERTO : FALSO, dist_rig, fy, Avz);
    r->esbeltez_alma = c.esbeltez;
    r->Mp_y = Mpy;
    r->S_y = Sy;
    r->alma_laminada = c.laminado;
    if (iterar) {
        r->iterar_para_seccion_eficaz = CIERTO;
        // Two levels of slenderness: past 253 / root only the effective section is iterated and
        // S_y stays set; past 970 / root the plate girder rules come on top and clear it.
        if (c.esbeltez > 970.0 / raiz_Fy(fy))
            viga_armada(c.esbeltez, c.h, dist_rig, fy, Avz, c.b, c.tf, c.tw, c.b - c.tw / 2.0, c.b, c.tf,
                        c.b - c.tw / 2.0, r);
    }
    r->alfa_y = r->alfa_z = CURVA_C;
    return 0;
}

// The angle (kind 3): each bending strength brings the most stressed of
// its three points to fy, a compressed one to Q fy of its leg.
int resistencias_angular(int16_t ejes_principales, const seccion_laminada_t &s, double A, double Iy, double Iz,
                         double fy, double Avy, double Avz, lrfd86_resistencias_t *r)
{
    const auto &g = s.angular;
    const double b = g.ala_y, h = g.ala_z, yg = g.yg, zg = g.zg;
    // Q1 belongs to the leg along y and Q2 to the leg along z, each with its own thickness.
    const double Q1 = lrfd86_factor_Qs_angular(b, g.ealah, fy), Q2 = lrfd86_factor_Qs_angular(h, g.ealav, fy);
    r->Qs = std::min(Q1, Q2);
    const double Iyz = calmetal_producto_inercia_angular(g.ealav, g.ealah, h, b, yg, zg);
    const double D = calmetal_determinante_inercias(Iy, Iz, Iyz);
    // The points are the tip of the y leg, the corner and the tip of the z leg, measured from the
    // centroid. The corner takes Q2.
    const double y[3] = {-yg, b - yg, b - yg}, z[3] = {-zg, -zg, h - zg}, Q[3] = {Q1, Q2, Q2};
    // Stress is linear in the moment, so a unit moment is enough. If the worst points give 0.002
    // in tension and 0.0015 in compression with Q = 0.7, the second counts as 0.00214 and governs:
    // Mn = fy / 0.00214.
    auto Mn = [&](double My, double Mz) {
        double mayor = 0.0;
        for (int k = 0; k < 3; k++) {
            const double sg = calmetal_tension_normal_general(ejes_principales, A, Iy, Iz, Iyz, y[k], z[k], 0.0, My,
                                                              Mz, D);
            mayor = std::max(mayor, sg < 0.0 ? -sg / Q[k] : sg);
        }
        ASERTO(mayor > 0.0);
        return fy / mayor;
    };
    // Both signs are evaluated because reversing the moment changes which points are compressed
    // and so divided by their Q.
    r->MnYPos = Mn(1.0, 0.0);
    r->MnYNeg = Mn(-1.0, 0.0);
    r->MnZPos = Mn(0.0, 1.0);
    r->MnZNeg = Mn(0.0, -1.0);
    r->Vny = 0.6 * fy * Avy;
    r->Vnz = 0.6 * fy * Avz;
    r->alfa_y = r->alfa_z = CURVA_C;
    return 0;
}

// The tee (kind 5), flange at the bottom (z from its outer face), stem up:
// My >= 0 compresses the stem's tip.
int resistencias_te(const seccion_laminada_t &s, double Iy, double Iz, double It, double lsup, double linf,
                    double cbsup, double cbinf, double fy, double E, double G, double Avy, double Avz,
                    lrfd86_resistencias_t *r)
{
    const auto &t = s.te;
    const double b = t.ala, tf = t.ealah, ds = t.alma, tw = t.ealma, d = tf + ds, zg = t.zg;
    const double Qf = lrfd86_factor_Qs_ala(b / 2.0, tf, fy), Qe = lrfd86_factor_Qs_alma_te(ds, tw, fy);
    r->Qs = std::min(Qf, Qe);
    // The proportions are refused only when a plate is slender; the margin under 1 keeps rounding
    // from triggering it.
    if (r->Qs < 0.99999) {
        if (b < (tf + ds) / 2.0) return 26;
        if (tf < 1.1 * tw) return 27;
    }
    // Only the compressed side carries its Q: the stem for positive My, the flange for negative.
    // With zg = 3, d = 15 and Qe = 0.9 the stem gives 0.9 / 12 = 0.075 against 1 / 3 and governs.
    r->MnYPos = fy * Iy * std::min(1.0 / zg, Qe / (d - zg));
    r->MnYNeg = fy * Iy * std::min(Qf / zg, 1.0 / (d - zg));
    r->MnZPos = r->MnZNeg = Qf * fy * 2.0 * Iz / b;
    // Lateral buckling is taken only for bending about the stiffer axis; a tee with Iy below Iz
    // keeps the strengths above.
    if (Iy >= Iz) {
        r->MnYPos = std::min(r->MnYPos, lrfd86_pandeo_lateral_te(lsup, d, Iz, It, E, G, cbsup, CIERTO));
        r->MnYNeg = std::min(r->MnYNeg, lrfd86_pandeo_lateral_te(linf, d, Iz, It, E, G, cbinf, FALSO));
    }
    r->Vny = 0.6 * fy * Avy;
    r->Vnz = 0.6 * fy * Avz;
    r->alfa_y = r->alfa_z = CURVA_C;
    return 0;
}

// The plastic modulus about y of an I with unequal flanges, about its
// equal-area axis (not its centroid, which overstates it).
double modulo_plastico_asimetrica(double bs, double ts, double bi, double ti, double hw, double tw)
{
    // The axis leaves half the area on each side. Bottom 20 x 1, web 40 x 1 and top 10 x 1 give
    // half = 35, so the axis lies 15 up the web, at zp = 16.
    const double Ai = bi * ti, Aw = hw * tw, As = bs * ts, mitad = (Ai + Aw + As) / 2.0;
    // the height of the axis over the bottom face
    double zp = 0.0;
    if (Ai >= mitad) zp = mitad / bi;
    else if (Ai + Aw >= mitad) zp = ti + (mitad - Ai) / tw;
    else zp = ti + hw + (mitad - Ai - Aw) / bs;
    // first moments of the parts about it: each plate split where it crosses
    auto franja = [&](double z0, double z1, double ancho) {
        // The three cases are axis below, above and inside the strip. Inside, both sides are
        // added, since a plastic section yields in tension on one side and compression on the
        // other.
        if (zp <= z0) return ancho * ((z1 - zp) * (z1 - zp) - (z0 - zp) * (z0 - zp)) / 2.0;
        if (zp >= z1) return ancho * ((zp - z0) * (zp - z0) - (zp - z1) * (zp - z1)) / 2.0;
        return ancho * ((zp - z0) * (zp - z0) + (z1 - zp) * (z1 - zp)) / 2.0;
    };
    // For the section with zp = 16 this is 310 + 425 + 255 = 990 cm3.
    return franja(0.0, ti, bi) + franja(ti, ti + hw, tw) + franja(ti + hw, ti + hw + ts, bs);
}

// The I with unequal flanges (kind 10), always welded.
int resistencias_asimetrica(const seccion_laminada_t &s, double A, double Iy, double Iz, double It, double lsup,
                            double linf, double cbsup, double cbinf, double dist_rig, double fy, double Avy,
                            double Avz, lrfd86_resistencias_t *r)
{
    const auto &g = s.doble_te_asimetrica;
    const double bs = g.alas, bi = g.alai, ts = g.ealas, ti = g.ealai, hw = g.calma, tw = g.ealma, zg = g.zg;
    const double lam = hw / tw;
    const int e = lrfd86_comprueba_alma(lam, Iy, Iz, hw, tw, dist_rig, FALSO, fy);
    if (e != 0) return e;
    // a plate girder: reduced per combination for its effective section
    const bool iterar = lam > 970.0 / raiz_Fy(fy);
    // The record has a single Qs, so the more slender flange sets it for the whole section.
    r->Qs = std::min(lrfd86_factor_Qs_ala(bs / 2.0, ts, fy), lrfd86_factor_Qs_ala(bi / 2.0, ti, fy));
    const double St = Iy / (hw + ts + ti - zg), Sb = Iy / zg, Smin = std::min(St, Sb);
    const double Mpy = momento_plastico(modulo_plastico_asimetrica(bs, ts, bi, ti, hw, tw), Smin, fy);
    const double Szs = 2.0 * Iz / bs, Szi = 2.0 * Iz / bi;
    const double Mpz = momento_plastico(ts * bs * bs / 4.0 + ti * bi * bi / 4.0 + hw * tw * tw / 4.0,
                                        std::min(Szs, Szi), fy);
    // Each sign uses the flange it compresses, with that flange's own modulus, width and
    // thickness, unlike the equal-flange I, which takes the smaller modulus for local buckling.
    r->MnYPos = std::min({lrfd86_pandeo_lateral_asimetrica(lsup, fy, A, It, St, Sb, Iz, cbsup, Mpy, bs, ts, hw),
                          lrfd86_pandeo_local_ala(Mpy, bs / (2.0 * ts), fy, St, FALSO),
                          iterar ? Mpy : lrfd86_pandeo_local_alma(lam, Mpy, fy, St, 0.0)});
    r->MnYNeg = std::min({lrfd86_pandeo_lateral_asimetrica(linf, fy, A, It, Sb, St, Iz, cbinf, Mpy, bi, ti, hw),
                          lrfd86_pandeo_local_ala(Mpy, bi / (2.0 * ti), fy, Sb, FALSO),
                          iterar ? Mpy : lrfd86_pandeo_local_alma(lam, Mpy, fy, Sb, 0.0)});
    // About z both flanges have a compressed half under either sign, so the weaker one governs
    // both strengths.
    r->MnZPos = r->MnZNeg = std::min(lrfd86_pandeo_local_ala(Mpz, bs / (2.0 * ts), fy, Szs, FALSO),
                                     lrfd86_pandeo_local_ala(Mpz, bi / (2.0 * ti), fy, Szi, FALSO));
    r->Vny = 0.6 * fy * Avy;
    r->Vnz = lrfd86_cortante_alma(lam, hw, dist_rig >= 0.0001 ? CIERTO : FALSO, dist_rig, fy, Avz);
    r->esbeltez_alma = lam;
    r->Mp_y = Mpy;
    r->S_y = Smin;
    r->alma_laminada = FALSO;
    // The top flange goes first, matching the indices of extra. This follows the line that sets
    // S_y, which the call clears.
    if (iterar) viga_armada(lam, hw, dist_rig, fy, Avz, bs, ts, tw, bs / 2.0, bi, ti, bi / 2.0, r);
    if (std::max(ts, ti) > 4.0) r->alfa_y = CURVA_C, r->alfa_z = CURVA_D;
    else r->alfa_y = CURVA_B, r->alfa_z = CURVA_C;
    return 0;
}

// The welded box (kind 6): webs tw by hw, flanges tf, outer B by H.
int resistencias_cajon(const seccion_laminada_t &s, double A, double Iy, double Iz, double It, double lsup,
                       double linf, double cbsup, double cbinf, double dist_rig, double fy, double Avy, double Avz,
                       lrfd86_resistencias_t *r)
{
    const double B = 2.0 * s.cajon.medio_ancho, tf = s.cajon.ealah, hw = s.cajon.calma, tw = s.cajon.ealav;
    const double H = hw + 2.0 * tf, bi = B - 2.0 * tw, rF = raiz_Fy(fy), Fy = fy * KSI;
    // the walls (the box's own orientation rule stands for the web's axis rule)
    if ((Iy > Iz && B > 1.001 * H) || (Iy < Iz && B < 0.9999 * H)) return 37;
    if (hw / tw > 970.0 / rF) return 19;
    // Inertias of 1 and 0 are passed so that the Iy < Iz test cannot answer 17; the box's
    // orientation is tested above by its outer sizes.
    int e = lrfd86_comprueba_alma(hw / tw, 1.0, 0.0, hw, tw, dist_rig, FALSO, fy);
    if (e != 0) return e;
    if (B / tf > 970.0 / rF || bi / tf > 970.0 / rF) return 19;
    // The flange is checked as a web too, because under bending about z and shear along y it acts
    // as one.
    e = lrfd86_comprueba_alma(bi / tf, 1.0, 0.0, bi, tf, dist_rig, FALSO, fy);
    if (e != 0) return e;
    // Needs Fy above 16.5 ksi. At 36 ksi the limit is about 53.9.
    const double lr_pared = 238.0 / std::sqrt(Fy - 16.5);
    // slender walls: reduced per combination for the effective section
    const bool iterar = hw / tw > lr_pared || B / tf > lr_pared;
    const double Sy = 2.0 * Iy / H, Sz = Iz / (B / 2.0);
    // Outer rectangle less the hole: a box 20 wide and 30 high with walls of 1 gives (20 x 900 -
    // 18 x 784) / 4 = 972 cm3.
    const double Mpy = momento_plastico((B * H * H - bi * hw * hw) / 4.0, Sy, fy);
    const double Mpz = momento_plastico((H * B * B - hw * bi * bi) / 4.0, Sz, fy);
    const double y = std::min(lrfd86_pandeo_local_cajon(Mpy, bi, tf, fy, Sy, Sy),
                              lrfd86_pandeo_local_alma(hw / tw, Mpy, fy, Sy, 0.0));
    // Plates change roles for Mz: the webs are the compressed flanges and the flanges bend as
    // webs.
    const double z = std::min(lrfd86_pandeo_local_cajon(Mpz, hw, tw, fy, Sz, Sz),
                              lrfd86_pandeo_local_alma(bi / tf, Mpz, fy, Sz, 0.0));
    r->MnYPos = r->MnYNeg = y;
    r->MnZPos = r->MnZNeg = z;
    // Only the stiffer axis is exposed to lateral buckling, so the unbraced lengths go to My or to
    // Mz, never to both.
    if (Iy >= Iz) {
        r->MnYPos = std::min(y, lrfd86_pandeo_lateral_cajon(lsup, fy, A, It, Sy, Iz, cbsup, Mpy));
        r->MnYNeg = std::min(y, lrfd86_pandeo_lateral_cajon(linf, fy, A, It, Sy, Iz, cbinf, Mpy));
    } else {
        r->MnZPos = std::min(z, lrfd86_pandeo_lateral_cajon(lsup, fy, A, It, Sz, Iy, cbsup, Mpz));
        r->MnZNeg = std::min(z, lrfd86_pandeo_lateral_cajon(linf, fy, A, It, Sz, Iy, cbinf, Mpz));
    }
    const BOOL rigidizada = dist_rig >= 0.0001 ? CIERTO : FALSO;
    r->Vny = lrfd86_cortante_alma(bi / tf, bi, rigidizada, dist_rig, fy, Avy);
    r->Vnz = lrfd86_cortante_alma(hw / tw, hw, rigidizada, dist_rig, fy, Avz);
    r->esbeltez_alma = hw / tw;
    r->Mp_y = Mpy;
    r->S_y = Sy;
    r->iterar_para_seccion_eficaz = iterar ? CIERTO : FALSO;
    // Kept for lrfd86_reduce_resistencias, which limits the box's reduced strengths with these
    // plastic moments.
    r->extra[0] = Mpy;
    r->extra[1] = Mpz;
    r->alma_laminada = FALSO;
    r->alfa_y = H < 30.0 * tf ? CURVA_C : CURVA_B;
    r->alfa_z = H < 30.0 * tw ? CURVA_C : CURVA_B;
    return 0;
}

// The circular tube (kind 8): error 33 beyond D/t = 13000/Fy.
int resistencias_tubo(const seccion_laminada_t &s, double Iy, double Iz, double fy, double Avy, double Avz,
                      lrfd86_resistencias_t *r)
{
    ASERTO(std::fabs(Iy - Iz) < 0.00001 && s.tubo.esp > 0.0 && s.tubo.esp < s.tubo.r_ext);
    const double re = s.tubo.r_ext, e = s.tubo.esp, D = 2.0 * re, lam = D / e, Fy = fy * KSI;
    if (lam > 13000.0 / Fy) return 33;
    // Qs stays at the 1 set by the caller for stockier tubes. With Fy = 36 and D / t = 150, past
    // the limit of 91.7, it is 1100 / 5400 + 0.66666 = 0.870.
    if (lam > 3300.0 / Fy) r->Qs = std::min(1.0, 1100.0 / (Fy * lam) + 0.66666);
    const double S = Iy / re;
    // The bracket equals re cubed less the inner radius cubed: re = 10 and e = 1 give 270 + 1 =
    // 271 = 1000 - 729, so Z is about 361.
    const double Mp = momento_plastico(1.3333 * (3.0 * re * e * (re - e) + e * e * e), S, fy);
    r->MnYPos = r->MnYNeg = r->MnZPos = r->MnZNeg = lrfd86_flexion_tubo(Mp, D, e, fy, S);
    r->Vny = 0.6 * fy * Avy;
    r->Vnz = 0.6 * fy * Avz;
    r->alfa_y = r->alfa_z = CURVA_A;
    return 0;
}

// The solid rectangle (kind 11), alto along z at least espesor.
int resistencias_rectangulo(const seccion_laminada_t &s, double A, double Iy, double Iz, double It, double lsup,
                            double linf, double cbsup, double cbinf, double fy, double E, double G, double Avy,
                            double Avz, lrfd86_resistencias_t *r)
{
    const double h = s.rectangulo.alto, b = s.rectangulo.espesor;
    // The record must have its longer side along z; the lateral buckling below is taken for
    // bending about y only.
    ASERTO(h + 0.0001 > b);
    r->Qs = lrfd86_factor_Qs_ala(h, b, fy);
    const double Sy = 2.0 * Iy / h, Sz = 2.0 * Iz / b;
    const double Mpy = momento_plastico(b * h * h / 4.0, Sy, fy), Mpz = momento_plastico(h * b * b / 4.0, Sz, fy);
    const double Cw = h * h * h * b * b * b / 36.0;
    // each sign with the length of the fibre it compresses
    r->MnYPos = lrfd86_pandeo_lateral(lsup, fy, E, G, A, It, Sy, Sy, Cw, Iz, cbsup, Mpy, CIERTO);
    r->MnYNeg = lrfd86_pandeo_lateral(linf, fy, E, G, A, It, Sy, Sy, Cw, Iz, cbinf, Mpy, CIERTO);
    // Bending about the weaker axis has no lateral buckling, so the plastic moment stands.
    r->MnZPos = r->MnZNeg = Mpz;
    r->Vny = 0.6 * fy * Avy;
    r->Vnz = 0.6 * fy * Avz;
    r->alfa_y = r->alfa_z = CURVA_C;   // solid sections: curve c (ECCS, EN 1993-1-1)
    return 0;
}

// The solid round (kind 12).
int resistencias_redondo(const seccion_laminada_t &s, double Iy, double Iz, double fy, double Avy, double Avz,
                         lrfd86_resistencias_t *r)
{
    ASERTO(std::fabs(Iy - Iz) < 0.00001);
    const double D = s.redondo.diametro;
    // The 1.5 fy S cap governs a solid round: D = 10 gives Z = 166.7, but 1.5 S = 147.3.
    r->MnYPos = r->MnYNeg = r->MnZPos = r->MnZNeg = momento_plastico(D * D * D / 6.0, Iy / (D / 2.0), fy);
    r->Vny = 0.6 * fy * Avy;
    r->Vnz = 0.6 * fy * Avz;
    r->alfa_y = r->alfa_z = CURVA_C;
    return 0;
}

// The three results are optional, and each exit of the member check writes them through here.
void escribe(double *razon, int *error, int *pesima, double r, int e, int p)
{
    if (razon != NULL) *razon = r;
    if (error != NULL) *error = e;
    if (pesima != NULL) *pesima = p;
}

}  // namespace

// Needs fy and E in the same unit. A slenderness of 100 with fy = 2500 and E = 2100000 gives
// 1.098.
double lrfd86_esbeltez_reducida(double esbeltez, double E, double fy)
{
    ASERTO(100.0 < fy && fy < E && E < 10000000.0);
    return esbeltez / PI * std::sqrt(fy / E);
}

// Read from the global norm at each call; the member check and the column strength must see the
// same norm.
double lrfd86_phi_compresion(void) { return nbr() ? 0.90 : 0.85; }

double lrfd86_factor_Qs_angular(double b, double t, double fy)
{
    ASERTO(b > 0.01 && b < 1000.0 && t > 0.001 && t < 100.0);
    const double r = b / t, rF = raiz_Fy(fy), Fy = fy * KSI;
    double Q = 1.0;
    // Full strength, then a straight line, then a hyperbola in the square of r. With Fy = 36, r =
    // 20 gives 1.34 - 0.00447 x 120 = 0.804.
    if (r <= 76.0 / rF) Q = 1.0;
    else if (r <= 155.0 / rF) Q = 1.34 - 0.00447 * r * rF;
    else Q = 15000.0 / (Fy * r * r);
    // Needed at the start of the line, where r x root = 76 would give 1.0003.
    Q = std::min(Q, 1.0);
    ASERTO(Q > 0.0);
    return Q;
}

double lrfd86_factor_Qs_alma_te(double b, double t, double fy)
{
    ASERTO(b > 0.01 && b < 1000.0 && t > 0.001 && t < 100.0);
    const double r = b / t, rF = raiz_Fy(fy), Fy = fy * KSI;
    double Q = 1.0;
    // Same three ranges as for an angle's leg, with a stem's constants: Fy = 36 and r = 25 give
    // 1.908 - 0.00715 x 150 = 0.836.
    if (r <= 127.0 / rF) Q = 1.0;
    else if (r <= 176.0 / rF) Q = 1.908 - 0.00715 * r * rF;
    else Q = 20000.0 / (Fy * r * r);
    Q = std::min(Q, 1.0);
    ASERTO(Q > 0.0);
    return Q;
}

double lrfd86_pandeo_lateral_te(double Lb, double d, double Iz, double It, double E, double G, double Cb,
                                BOOL alma_comprimida)
{
    ASERTO(d > 0.01 && d < 1000.0 && Cb > 0.0 && Iz > 0.0 && It > 0.0 && G > 1000.0 && G < E);
    // The caller takes a minimum, so a huge value leaves its other limits in force and avoids
    // dividing by Lb.
    if (Lb < 0.001) return 1e300;   // braced: no limit
    // The sign of B is the whole difference between the two cases: the final bracket is 0.414 for
    // B = -1, stem compressed, and 2.414 for B = 1.
    const double B = (alma_comprimida ? -2.3 : 2.3) * (d / Lb) * std::sqrt(Iz / It);
    return Cb * PI / Lb * std::sqrt(E * Iz * G * It) * (B + std::sqrt(1.0 + B * B));
}

double lrfd86_pandeo_lateral_asimetrica(double Lb, double fy, double A, double J, double Sc, double St, double Iw,
                                        double Cb, double Mp, double bc, double tc, double hw)
{
    ASERTO(Lb >= 0.0 && J > 0.0 && Sc > 0.0 && St > 0.0 && Iw > 0.0 && Cb > 0.0 && Mp > 0.0);
    ASERTO(bc > 0.01 && bc < 1000.0 && tc > 0.001 && tc < 100.0 && hw > 0.01 && hw < 10000.0);
    const double ry = std::sqrt(Iw / A);
    // A short unbraced length keeps the full plastic moment; this return also keeps Lb = 0 away
    // from the divisions below.
    if (300.0 / raiz_Fy(fy) * ry >= Lb) return Mp;
    const double Iyc = tc * bc * bc * bc / 12.0;
    // The term vanishes when the compressed flange holds half of Iw and turns negative when it
    // holds less, which lowers the critical moment.
    const double B1 = 2.25 * (2.0 * Iyc / Iw - 1.0) * (hw / Lb) * std::sqrt(Iw / J);
    const double B2 = 25.0 * (1.0 - Iyc / Iw) * (Iyc / J) * (hw / Lb) * (hw / Lb);
    const double Mcr = std::min(57000.0 * Cb / (Lb * KSI) * std::sqrt(Iw * J) * (B1 + std::sqrt(1.0 + B2 + B1 * B1)),
                                fy * St);
    const double Mr = (fy - 1160.33) * Sc;
    ASERTO(Mr > 0.0);
    // Past the plastic length the result is at most Mr; there is no sloping stretch between Mp and
    // Mr as in lrfd86_momento_nominal.
    return std::min(Mr, Mcr);
}

// S is the modulus of the full walls and Seff that of the reduced ones. Passing fy Seff / S as the
// critical stress makes the slender branch give fy Seff, since it is multiplied by S again. With
// nothing lost, S and Seff are equal.
double lrfd86_pandeo_local_cajon(double Mp, double b, double t, double fy, double S, double Seff)
{
    ASERTO(Mp > fy * S && S >= Seff && Seff > 0.0 && b > 0.001 && b < 1000.0 && t > 0.001 && t < 100.0);
    const double Fy = fy * KSI;
    return lrfd86_momento_nominal(Mp, fy * Seff, fy * Seff / S, S, b / t, 190.0 / std::sqrt(Fy),
                                  238.0 / std::sqrt(Fy - 16.5), 1.0);
}

double lrfd86_pandeo_lateral_cajon(double Lb, double fy, double A, double J, double S, double Iw, double Cb,
                                   double Mp)
{
    ASERTO(Lb >= 0.0);
    // A braced box returns here, before the division by a zero slenderness.
    if (Lb < 0.0001) return Mp;
    const double ry = std::sqrt(Iw / A), FL = fy - 1160.33;
    ASERTO(FL > 0.0);
    const double Mr = FL * S, lam = Lb / ry, JA = std::sqrt(J * A);
    const double lp = 3750.0 * JA / (Mp * KSI), lr = 57000.0 * JA / (Mr * KSI);
    const double Fcr = 57000.0 * Cb * JA / (S * lam) / KSI;
    // Fcr already contains Cb, and the nominal moment applies its own Cb only on the sloping
    // stretch, so it never counts twice.
    return lrfd86_momento_nominal(Mp, Mr, Fcr, S, lam, lp, lr, Cb);
}

double lrfd86_flexion_tubo(double Mp, double D, double t, double fy, double S)
{
    const double lam = D / t, Fy = fy * KSI;
    // At Fy = 36 the limits are D / t = 57.5 and 249. Between them, D / t = 100 gives a stress of
    // fy + 422 kp/cm2, still capped by Mp.
    if (lam <= 2070.0 / Fy) return Mp;
    // non-compact, never above Mp; slender, never above fy S
    if (lam <= 8970.0 / Fy) return std::min(Mp, (fy + 600.0 / (lam * KSI)) * S);
    return std::min(9570.0 / (lam * KSI), fy) * S;
}

// Qa is the effective share of the area and Qs the outstands' factor; their product lowers the
// yield stress. The alfas are read only under NBR 8800, so a section function has to set both,
// each between 0 and 1.
double lrfd86_tension_critica(double Qa, double Qs, double alfa_y, double alfa_z, double fy, double E,
                              double esbeltez)
{
    ASERTO(Qs > 0.0 && Qs <= 1.0 && Qa > 0.0 && Qa <= 1.0);
    const double Q = Qa * Qs, lc = lrfd86_esbeltez_reducida(esbeltez, E, fy);
    double Fcr = 0.0;
    if (!nbr()) {
        // For Q = 1 a reduced slenderness of 1 gives 0.658 fy, and one of 2 gives 0.877 / 4 =
        // 0.219 fy.
        Fcr = lc * std::sqrt(Q) <= 1.5 ? Q * fy * std::pow(0.658, Q * lc * lc) : 0.877 * fy / (lc * lc);
    } else {
        Fcr = Q * fy;
        // Up to 0.2 there is no reduction, and below it the root of lc squared less 0.04 would be
        // imaginary.
        if (lc > 0.2) {
            // Both axes' curves are tried at the one slenderness given and the lower stress is
            // kept. Curve c at lc = 1 gives beta = 1.188 and 0.547 fy.
            for (double alfa : {alfa_y, alfa_z}) {
                ASERTO(alfa > 0.0 && alfa < 1.0);
                const double beta = (1.0 + alfa * std::sqrt(lc * lc - 0.04) + lc * lc) / (2.0 * lc * lc);
                Fcr = std::min(Fcr, Q * fy * (beta - std::sqrt(beta * beta - 1.0 / (lc * lc))));
            }
        }
    }
    ASERTO(Fcr > 0.0 && Fcr < fy + 0.000001);
    return Fcr;
}

double lrfd86_factor_Qs_ala(double b, double t, double fy)
{
    ASERTO(b > 0.01 && b < 1000.0 && t > 0.001 && t < 100.0);
    const double r = b / t, rF = raiz_Fy(fy), Fy = fy * KSI;
    double Q = 1.0;
    // b is the outstand's width, not the plate's: callers halve an I's flange and pass a channel's
    // whole. Fy = 36 and r = 20 give 1.415 - 0.00437 x 120 = 0.891.
    if (r <= 95.0 / rF) Q = 1.0;
    else if (r <= 176.0 / rF) Q = 1.415 - 0.00437 * r * rF;
    else Q = 20000.0 / (Fy * r * r);
    Q = std::min(Q, 1.0);
    ASERTO(Q > 0.0);
    return Q;
}

double lrfd86_cortante_alma(double esbeltez, double h, BOOL rigidizada, double a, double fy, double Aw)
{
    const double k = factor_k(esbeltez, h, rigidizada, a), r = std::sqrt(k / fy);
    double tau = 0.0;
    // Yield, inelastic and elastic buckling in turn. For fy = 2530 without stiffeners r = 0.373,
    // so the limits are 69.7 and 87.2, and a slenderness of 80 gives 0.523 fy. No resistance
    // factor is in it yet.
    if (esbeltez <= 187.0 * r) tau = 0.6 * fy;
    else if (esbeltez <= 234.0 * r) tau = 112.2 * fy * r / esbeltez;
    else tau = 26400.0 * k / (esbeltez * esbeltez);
    ASERTO(tau < fy);
    return tau * Aw;
}

double lrfd86_cortante_viga_armada(double esbeltez, double h, BOOL rigidizada, double a, double fy, double Aw)
{
    const double k = factor_k(esbeltez, h, rigidizada, a), r = std::sqrt(k / fy);
    if (esbeltez <= 187.0 * r) return 0.6 * fy * Aw;
    // Cv is the share of the yield shear left when the web buckles: slenderness 200 with fy = 2530
    // and no stiffeners gives 0.153.
    const double Cv = esbeltez <= 234.0 * r ? 187.0 * r / esbeltez : 44000.0 * k / (esbeltez * esbeltez * fy);
    ASERTO(Cv > 0.0 && Cv <= 1.0);
    // the tension field of stiffeners within their limit spacing
    const bool campo = rigidizada && a > 0.0 && a <= h * std::min((260.0 / esbeltez) * (260.0 / esbeltez), 3.0);
    if (!campo) return 0.6 * fy * Aw * Cv;
    // The lost share 1 - Cv is partly won back by the tension field: a = h and Cv = 0.4 give 0.4 +
    // 0.6 / 1.626 = 0.769.
    return 0.6 * fy * Aw * (Cv + (1.0 - Cv) / (1.15 * std::sqrt(1.0 + (a / h) * (a / h))));
}

// Used for lateral and for flange buckling, with different limits. CPG is in kp/cm2 and includes
// any Cb already, so only the middle range multiplies by Cb.
double lrfd86_tension_critica_viga_armada(double esbeltez, double lp, double lr, double Cb, double CPG, double fy)
{
    if (esbeltez <= lp) return fy;
    if (esbeltez > lr) return CPG / (esbeltez * esbeltez);
    // Runs from 0 to 0.5, so without Cb the stress falls from fy to half of it at lr.
    const double r = 0.5 * (esbeltez - lp) / (lr - lp);
    ASERTO(r > 0.0 && r < 1.0);
    return std::min(fy, Cb * fy * (1.0 - r));
}

double lrfd86_flexion_viga_armada(double esbeltez_alma, double h, double tw, double Af, double esbeltez_ala,
                                  double Lb, double rT, double fy, double Sxc, double Sxt, double Cb)
{
    ASERTO(h > 0.01 && h < 10000.0 && tw > 0.001 && tw < 100.0 && Af > 0.0 && esbeltez_ala > 0.0 && Lb >= 0.0 &&
           rT > 0.0 && Sxc > 0.0 && Sxt > 0.0 && Cb > 0.0);
    const double rF = raiz_Fy(fy);
    double Fcr = fy;
    if (Lb > 1e-8) {
        ASERTO(rT > 0.0000001);
        const double lateral = lrfd86_tension_critica_viga_armada(Lb / rT, 300.0 / rF, 756.0 / rF, Cb,
                                                                  20112517.58 * Cb, fy);
        const double ala = lrfd86_tension_critica_viga_armada(esbeltez_ala, 65.0 / rF, 150.0 / rF, 1.0, 787623.0661, fy);
        ASERTO(lateral > 0.0 && ala > 0.0);
        Fcr = std::min(lateral, ala);
        ASERTO(Fcr > 0.0 && Fcr <= fy);
    }
    // A slender web sheds load to the flange. With h = 200, tw = 1, Af = 50 and Fy = 36 the factor
    // is 1 - 0.0005 x 4 x (200 - 161.7) = 0.923.
    const double Rpg =
        esbeltez_alma < 970.0 / rF ? 1.0 : 1.0 - 0.0005 * (h * tw / Af) * (esbeltez_alma - 970.0 / rF);
    ASERTO(Rpg < 1.00001);
    // a web so much heavier than its flange that Rpg comes to 0: no
    // strength (the member is refused), never a negative one
    if (!(Rpg > 0.0)) return 0.0;
    // The tension side may reach fy, the compressed one only Fcr; a section with unequal moduli
    // can be governed by either.
    return std::min(Rpg * fy * Sxt, Rpg * Fcr * Sxc);
}

double lrfd86_interaccion_flexion_cortante(double Iy, double Iz, double Vny, double Vnz, double Mny, double Mnz,
                                           double Vy, double Vz, double My, double Mz)
{
    // The moment about the stiffer axis is paired with the shear its web carries: My with Vz, or
    // Mz with Vy.
    const bool fuerte_z = Iy < Iz;
    const double Mu = fuerte_z ? std::fabs(Mz) : std::fabs(My), Mn = fuerte_z ? Mnz : Mny;
    const double Vu = fuerte_z ? Vy : Vz, Vn = fuerte_z ? Vny : Vnz;
    if (Mu < 1e-9 || Vu < 1e-9) return 0.0;
    ASERTO(Mn > 0.0 && Vn > 0.0);
    if (!(Mn > 0.0 && Vn > 0.0)) return 0.0;
    // Outside this band of shear to moment the separate flexure and shear ratios are left to
    // govern, and 0 does not alter the caller's maximum.
    if (Vu / Mu < 0.6 * Vn / Mn || Vu / Mu > Vn / (0.75 * Mn)) return 0.0;
    // Mu / Mn = 0.7 with Vu / Vn = 0.7 lies in the band and gives 1.1375 / 1.2375 = 0.919.
    return (Mu / Mn + 0.625 * Vu / Vn) / (0.9 * 1.375);
}

// Pn, Mny and Mnz come in holding the member's strengths and are only lowered, each through a
// minimum. The effective values must come from lamvelk_seccion_efectiva for the same forces,
// because each kind measures its centroid differently. A web or section that is not reduced leaves
// them as they are.
int lrfd86_reduce_resistencias(int tipo, double A, double Iy, double Iz, double lsup, double linf,
                               const seccion_laminada_t *s, double cbsup, double cbinf, double Qs, double *Pn,
                               double *Mny, double *Mnz, double Aef, double Iyef, double Izef, double yg_ef,
                               double zg_ef, const double extra[2], double alfa_y, double alfa_z, double N, double My,
                               double Mz, double fy, double E, double esb_axil)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return -1;
    // The strength is on the gross area, with the loss inside the factor Qa = Aef / A. Tension is
    // never reduced.
    if (N < 0.0 && Aef < A)
        *Pn = std::min(*Pn, A * lrfd86_tension_critica(Aef / A, Qs, alfa_y, alfa_z, fy, E, esb_axil));
    const double rF = raiz_Fy(fy);
    switch (tipo) {
    case SECLAM_DOBLE_TE: {
        const auto &p = s->doble_te;
        const double h = p.calma, tw = p.ealma, b = p.cala, tf = p.eala, d = h + 2.0 * tf;
        if (std::fabs(My) < 1e-9 || h / tw <= 970.0 / rF) return 0;
        // My >= 0 compresses the top flange
        const bool arriba = My >= 0.0;
        // zg_ef is measured from the bottom fibre, so the top modulus needs d - zg_ef. The
        // compressed side's modulus is Sxc, whichever flange that is.
        const double Sxc = arriba ? Iyef / (d - zg_ef) : Iyef / zg_ef, Sxt = arriba ? Iyef / zg_ef : Iyef / (d - zg_ef);
        *Mny = std::min(*Mny, lrfd86_flexion_viga_armada(h / tw, h, tw, b * tf, (b / 2.0) / tf, arriba ? lsup : linf,
                                                         extra[0], fy, Sxc, Sxt, arriba ? cbsup : cbinf));
        return 0;
    }
    case SECLAM_CANAL: {
        const auto &p = s->canal;
        const double h = p.calma, tw = p.ealma, b = p.cala, tf = p.eala, d = h + 2.0 * tf;
        if (std::fabs(My) > 0.000001) {
            // One modulus serves both flanges, since a strip lost at mid-depth leaves the section
            // symmetric about y.
            const double Syef = 2.0 * Iyef / d;
            if (h <= (970.0 / rF) * tw) {
                // A web short of the plate girder limit only lowers the yield moment, by the
                // effective modulus and the flange's Qs.
                if (Aef < A) *Mny = std::min(*Mny, Syef * fy * Qs);
            } else {
                const bool arriba = My >= 0.0;
                *Mny = std::min(*Mny, lrfd86_flexion_viga_armada(h / tw, h, tw, b * tf, b / tf, arriba ? lsup : linf,
                                                                 extra[0], fy, Syef, Syef, arriba ? cbsup : cbinf));
            }
        }
        if (std::fabs(Mz) >= 0.000001 && std::fabs(Aef - A) >= 0.0000001) {
            // the flange tips' modulus and the web's back's, the compressed
            // one times Qs
            double St = Izef / yg_ef, Sw = Izef / (b - yg_ef);
            // Positive Mz compresses the flange tips and negative Mz the web's back, the same sign
            // rule the effective section uses.
            if (Mz > 0.0) St *= Qs;
            else Sw *= Qs;
            *Mnz = std::min(*Mnz, fy * std::min(St, Sw));
        }
        return 0;
    }
    case SECLAM_CAJON: {
        if (std::fabs(A - Aef) < 0.00001) return 0;
        const auto &p = s->cajon;
        const double B = 2.0 * p.medio_ancho, tf = p.ealah, hw = p.calma, tw = p.ealav;
        if (std::fabs(My) > 0.0000001) {
            // The farthest fibre once the centroid has shifted either way: a shift of 0.5 with hw
            // = 28 and tf = 1 gives 15.5. The same distance divides Iy and Iyef, so S never falls
            // below Seff.
            const double c = std::fabs(zg_ef) + hw / 2.0 + tf;
            *Mny = std::min(*Mny, lrfd86_pandeo_local_cajon(extra[0], B, tf, fy, Iy / c, Iyef / c));
        }
        if (std::fabs(Mz) > 0.0000001) {
            const double c = std::fabs(yg_ef) + B / 2.0;
            *Mnz = std::min(*Mnz, lrfd86_pandeo_local_cajon(extra[1], hw, tw, fy, Iz / c, Izef / c));
        }
        return 0;
    }
    case SECLAM_DOBLE_TE_ASIMETRICA: {
        const auto &p = s->doble_te_asimetrica;
        const double hw = p.calma, tw = p.ealma, d = hw + p.ealas + p.ealai;
        if (std::fabs(My) < 0.000001 || hw <= (970.0 / rF) * tw) return 0;
        const bool arriba = My >= 0.0;
        const double Sxc = arriba ? Iyef / (d - zg_ef) : Iyef / zg_ef, Sxt = arriba ? Iyef / zg_ef : Iyef / (d - zg_ef);
        // Area, outstand, radius, length and Cb must all be those of the compressed flange; the
        // radius is extra[0] for the top and extra[1] for the bottom.
        const double Af = arriba ? p.alas * p.ealas : p.alai * p.ealai;
        const double lf = arriba ? (p.alas / 2.0) / p.ealas : (p.alai / 2.0) / p.ealai;
        *Mny = std::min(*Mny, lrfd86_flexion_viga_armada(hw / tw, hw, tw, Af, lf, arriba ? lsup : linf,
                                                         arriba ? extra[0] : extra[1], fy, Sxc, Sxt,
                                                         arriba ? cbsup : cbinf));
        return 0;
    }
    default: ERROR_INTERNO(); return -1;
    }
}

double lrfd86_momento_nominal(double Mp, double Mr, double Fcr, double S, double esbeltez, double lp, double lr,
                              double Cb)
{
    ASERTO(lp > 0.0 && lp < lr && Mr > 0.0 && esbeltez >= 0.0 && Cb > 0.0 && S > 0.0);
    // Mr is held to Mp so that the sloping stretch never rises with slenderness.
    const double Mr1 = Mr > Mp ? Mp : Mr;
    if (esbeltez <= lp) return Mp;
    if (esbeltez > lr) return std::min(Mr1, Fcr * S);
    // Mp = 100, Mr = 60, lp = 50 and lr = 150 give 80 at slenderness 100. Cb = 1.2 raises it to
    // 96, and Cb = 1.5 stops at Mp.
    const double Mn1 = Mp - (Mp - Mr1) * (esbeltez - lp) / (lr - lp);
    return std::min(Mp, Cb * Mn1);
}

double lrfd86_pandeo_lateral(double Lb, double fy, double E, double G, double A, double It, double Sc, double St,
                             double Cw, double Iw, double Cb, double Mp, BOOL laminado)
{
    ASERTO(Lb >= 0.0);
    // Returns before the slenderness, which is later a divisor, can be zero.
    if (Lb < 0.0001) return Mp;
    const double ry = std::sqrt(Iw / A), FL = fy - tension_residual(laminado);
    ASERTO(FL > 0.0 && Sc > 0.0);
    const double X1 = PI / Sc * std::sqrt(E * G * It * A / 2.0);
    const double X2 = 4.0 * (Cw / Iw) * (Sc / (G * It)) * (Sc / (G * It));
    const double lam = Lb / ry, lp = 300.0 / raiz_Fy(fy);
    // The slenderness at which, for Cb = 1, the elastic stress equals FL, so the sloping and
    // elastic branches meet at Mr.
    const double lr = X1 / FL * std::sqrt(1.0 + std::sqrt(1.0 + X2 * FL * FL));
    // Cb is already in this stress; the nominal moment uses its own Cb argument only between lp
    // and lr.
    const double Fcr = Cb * X1 * std::sqrt(2.0) / lam * std::sqrt(1.0 + X1 * X1 * X2 / (2.0 * lam * lam));
    ASERTO(Fcr > 0.0);
    double Mr = FL * Sc;
    if (Mr > Mp) Mr = std::min(Mr, fy * St);
    return lrfd86_momento_nominal(Mp, Mr, Fcr, Sc, lam, lp, lr, Cb);
}

double lrfd86_pandeo_local_ala(double Mp, double esbeltez, double fy, double S, BOOL laminado)
{
    const double Fy = fy * KSI, lp = 65.0 / std::sqrt(Fy);
    const double resta = laminado ? 10.0 : 16.5;
    // Below this yield stress the root in lr would have no real value.
    ASERTO(Fy > resta);
    // At Fy = 36 a rolled flange is compact up to 10.8 and slender past 27.7, a welded one past
    // 24.0.
    const double lr = (laminado ? 141.0 : 106.0) / std::sqrt(Fy - resta);
    // The test only avoids dividing by zero; such a flange returns Mp anyway.
    const double Fcr = esbeltez > 0.0 ? (laminado ? 20000.0 : 11200.0) / (esbeltez * esbeltez * KSI) : fy;
    const double Mr = (fy - tension_residual(laminado)) * S;
    return lrfd86_momento_nominal(Mp, Mr, Fcr, S, esbeltez, lp, lr, 1.0);
}

// r is the axial compression over 0.9 A fy, and 0 means none. Compression narrows both limits: at
// Fy = 36, r = 0.1 gives 77.3 and 149.7 where r = 0 gives 106.7 and 161.7.
void lrfd86_limites_alma(double fy, double r, double *lp, double *lr)
{
    const double rF = raiz_Fy(fy);
    if (r <= 0.0) {
        *lp = 640.0 / rF;
        *lr = 970.0 / rF;
        return;
    }
    *lp = r <= 0.125 ? 640.0 / rF * (1.0 - 2.75 * r) : std::max(191.0 / rF * (2.33 - r), 253.0 / rF);
    *lr = 970.0 / rF * (1.0 - 0.74 * r);
}

double lrfd86_pandeo_local_alma(double esbeltez, double Mp, double fy, double S, double r)
{
    double lp = 0, lr = 0;
    lrfd86_limites_alma(fy, r, &lp, &lr);
    // beyond lr (still below 970/sqrt(Fy)) Appendix G's Rpg is 1: fy S
    if (esbeltez > lr || !(lp < lr)) return std::min(Mp, fy * S);
    // Mr is fy S here, with no residual stress taken off, so the web's strength runs from Mp down
    // to the yield moment.
    return lrfd86_momento_nominal(Mp, fy * S, fy, S, esbeltez, lp, lr, 1.0);
}

// Answers 0 or an error code. The tests run in order and the first that fails decides, so
// orientation comes before slenderness.
int lrfd86_comprueba_alma(double esbeltez, double Iy, double Iz, double h, double tw, double dist_rig, BOOL laminado,
                          double fy)
{
    ASERTO(h > 0.01 && h < 10000.0 && tw > 0.001 && tw < 1000.0 && fy > 100.0 && fy < 10000.0);
    if (Iy < Iz) return 17;
    const double Fy = fy * KSI, rF = std::sqrt(Fy);
    // At Fy = 36 this is about 322. For welded webs, close stiffeners replace it further down by
    // 2000 / root, about 333.
    double limite = 14000.0 / std::sqrt(Fy * (Fy + 16.5));
    // A rolled web ignores the stiffener spacing altogether and must stay within all three limits.
    if (laminado) {
        if (esbeltez > 970.0 / rF) return 18;
        if (esbeltez > limite) return 19;
        if (esbeltez > 260.0) return 23;
        return 0;
    }
    if (std::fabs(dist_rig) >= 1e-8) {
        const double a = dist_rig;
        ASERTO(a > 0.0);
        if (a < 0.25 * h) return 22;
        // The second limit is h (260 tw / h) squared, the same spacing rule as in factor_k: h =
        // 200 and tw = 1 allow 338 cm, less than 3 h = 600.
        if (a > 3.0 * h || a > 67600.0 * tw * tw / h) return 23;
        if (a <= 1.5 * h) limite = 2000.0 / rF;
    } else if (esbeltez > 260.0) {
        return 23;
    }
    return esbeltez > limite ? 19 : 0;
}

double lrfd86_factor_B1(double Cm, double F, double lc, double A, double fy)
{
    // A member with no slenderness has no amplification, and lc squared could not be a divisor.
    if (lc < 0.000001) return std::max(Cm, 1.0);
    const double Pe = A * fy / (lc * lc);
    // 0 marks instability, as a valid factor is never below 1; the combination loop turns it into
    // code 43.
    if (F >= Pe) return 0.0;
    // Cm = 0.85 with F at half of Pe gives 1.7; at a tenth of Pe it gives 0.94, raised to 1.
    return std::max(1.0, Cm / (1.0 - F / Pe));
}

double lrfd86_formula_interaccion(double Nu, double Pn, double phi, double phi_by, double phi_bz, double Muy,
                                  double Muz, double Mny, double Mnz)
{
    ASERTO(phi > 0.5 && phi <= 1.0);
    // p = 0.5 and m = 0.4 give 0.5 + 0.356 = 0.856, while p = 0.1 and m = 0.6 give 0.05 + 0.6 =
    // 0.65.
    const double p = Nu / (phi * Pn), m = Muy / (phi_by * Mny) + Muz / (phi_bz * Mnz);
    return p >= 0.2 ? p + 0.8888888 * m : p / 2.0 + m;
}

// Returns 0 with the record filled, a positive code for a member that cannot be checked, or -1 for
// a null pointer or a kind not covered. After any nonzero answer the record must not be used.
int lrfd86_calcula_resistencias(int16_t ejes_principales, int tipo, double A, double Iy, double Iz, double It,
                                double lsup, double linf,
                                const seccion_laminada_t *s, double cm_y, double cm_z, double cbsup, double cbinf,
                                double dist_rig, double fy, double E, double G, double esb_axil, double Avy,
                                double Avz, lrfd86_resistencias_t *r)
{
    ASERTO_PUNTERO(s);
    ASERTO_PUNTERO(r);
    if (s == NULL || r == NULL) return -1;
    // Written as a negated range so that a value that is not a number is refused too.
    if (!(cm_y >= 0.4 && cm_y <= 1.0)) return 30;
    if (!(cm_z >= 0.4 && cm_z <= 1.0)) return 31;
    if (!(cbsup >= 1.0 && cbsup <= 2.3) || !(cbinf >= 1.0 && cbinf <= 2.3)) return 32;
    *r = lrfd86_resistencias_t{};
    // The record has just been cleared, so its flags are off and S_y is 0; kinds that never set
    // Qs, such as the solid round, rely on this 1.
    r->Qs = 1.0;
    int e = -1;
    switch (tipo) {
    case SECLAM_DOBLE_TE:
        e = resistencias_doble_t(*s, A, Iy, Iz, It, lsup, linf, cbsup, cbinf, dist_rig, fy, E, G, Avy, Avz, r);
        break;
    case SECLAM_CANAL:
        e = resistencias_u(*s, A, Iy, Iz, It, lsup, linf, cbsup, cbinf, dist_rig, fy, E, G, Avy, Avz, r);
        break;
    case SECLAM_ANGULAR:
        e = resistencias_angular(ejes_principales, *s, A, Iy, Iz, fy, Avy, Avz, r);
        break;
    case SECLAM_TE:
        e = resistencias_te(*s, Iy, Iz, It, lsup, linf, cbsup, cbinf, fy, E, G, Avy, Avz, r);
        break;
    case SECLAM_CAJON:
        e = resistencias_cajon(*s, A, Iy, Iz, It, lsup, linf, cbsup, cbinf, dist_rig, fy, Avy, Avz, r);
        break;
    case SECLAM_DOBLE_TE_ASIMETRICA:
        e = resistencias_asimetrica(*s, A, Iy, Iz, It, lsup, linf, cbsup, cbinf, dist_rig, fy, Avy, Avz, r);
        break;
    case SECLAM_TUBO:
        // These kinds take no stiffeners, and their functions have no parameter for the spacing.
        ASERTO(!(std::fabs(dist_rig) >= 0.0001));
        e = resistencias_tubo(*s, Iy, Iz, fy, Avy, Avz, r);
        break;
    case SECLAM_RECTANGULO:
        ASERTO(!(std::fabs(dist_rig) >= 0.0001));
        e = resistencias_rectangulo(*s, A, Iy, Iz, It, lsup, linf, cbsup, cbinf, fy, E, G, Avy, Avz, r);
        break;
    case SECLAM_REDONDO:
        ASERTO(!(std::fabs(dist_rig) >= 0.0001));
        e = resistencias_redondo(*s, Iy, Iz, fy, Avy, Avz, r);
        break;
    default: return -1;   // the other kinds are not built
    }
    if (e != 0) return e;
    r->TVy = lamvelk_factor_cortante_torsion_y(tipo, s, It);
    r->TVz = lamvelk_factor_cortante_torsion_z(tipo, s, It);
    r->traccionMax = A * fy;
    // Comes after the section functions because it needs their Qs and curves. Qa is 1 here; a
    // combination's effective area can lower the result later.
    r->compresionMax = A * lrfd86_tension_critica(1.0, r->Qs, r->alfa_y, r->alfa_z, fy, E, esb_axil);
    ASERTO(r->MnYPos > 0.0 && r->MnYNeg > 0.0 && r->MnZPos > 0.0 && r->MnZNeg > 0.0 && r->compresionMax > 0.0 &&
           r->Vny > 0.0 && r->Vnz > 0.0 && r->TVy > 0.0 && r->TVz > 0.0);
    return 0;
}

// Returns 1 only when no code was raised and the worst ratio is within 1. A return of 0 has three
// meanings, told apart by the outputs: no verdict, an error code, or a ratio above the limit.
int16_t lrfd86_comprueba_barra(int16_t ejes_principales, double fy, double E, double G, double esbeltez_limite,
                               double esb_axil, double esb_xy, double esb_xz, int tipo, double A, double Iy,
                               double Iz, double It, double lateral_sup, double lateral_inf,
                               const seccion_laminada_t *seccion, double cm_y, double cm_z, double cbsup,
                               double cbinf, const double *dist_rig, double Avy, double Avz, uint16_t num_combs,
                               const void *datos, mv103_fuerzas_t fuerzas, double *razon_maxima, int *codigo_error,
                               int *combinacion_pesima)
{
    const int norma = DatMater.normaAceroLam;
    ASERTO(norma == NORMA_LRFD || norma == NORMA_NBR);
    ASERTO(Avy <= A && Avz <= A);
    ASERTO_PUNTERO(fuerzas);
    // Times 100 to match the centimetres of the web height it is compared with; no pointer means
    // no stiffeners.
    const double a_rig = dist_rig != NULL ? *dist_rig * 100.0 : 0.0;
    lrfd86_resistencias_t r;
    const int e0 = fuerzas == NULL ? -1
                                   : lrfd86_calcula_resistencias(ejes_principales, tipo, A, Iy, Iz, It, lateral_sup,
                                                                 lateral_inf, seccion,
                                                                 cm_y, cm_z, cbsup, cbinf, a_rig, fy, E, G, esb_axil,
                                                                 Avy, Avz, &r);
    if (e0 < 0) {   // what is not built: no verdict
        pzmetten_aviso_no_disponible();
        escribe(razon_maxima, codigo_error, combinacion_pesima, 0.0, 0, 0);
        return 0;
    }
    if (e0 > 0) {
        // A member that cannot be checked gets ratio 100 along with its code, so it also reads as
        // failed to a caller that looks only at the ratio.
        escribe(razon_maxima, codigo_error, combinacion_pesima, 100.0, e0, 0);
        return 0;
    }
    ASERTO(r.Vny < Avy * fy && r.Vnz < Avz * fy);
    // The 0.9 is applied once here, so the loop divides by these shears directly, while moments
    // and axial force take their factors in each ratio.
    r.Vny *= 0.9;
    r.Vnz *= 0.9;
    const double phi_c = lrfd86_phi_compresion(), k_euler = norma == NORMA_NBR ? 0.73 : 0.877;
    // Bending about y happens in the xz plane and bending about z in xy, hence the crossed names.
    const double lc_y = lrfd86_esbeltez_reducida(esb_xz, E, fy), lc_z = lrfd86_esbeltez_reducida(esb_xy, E, fy);
    double razon = 0.0;
    int error = 0, pesima = 0;
    for (int i = 0; i < num_combs; i++) {
        double N = 0, Vy = 0, Vz = 0, T = 0, My = 0, Mz = 0;
        int16_t inc = 0;
        fuerzas(datos, i, &N, &Vy, &Vz, &T, &My, &Mz, &inc);
        // Tested before any comparison, since a value that is not a number makes most of them
        // false and could pass unnoticed.
        if (!std::isfinite(N) || !std::isfinite(Vy) || !std::isfinite(Vz) || !std::isfinite(T) || !std::isfinite(My) ||
            !std::isfinite(Mz)) {
            error = ERRNMET_ESFUERZOS_NO_VALIDOS;
            razon = 100.0;
            pesima = i;
            break;
        }
        calmetal_convierte_esfuerzos(&N, &My, &Mz, &Vy, &Vz, &T);
        // The slenderness limit applies only under real compression; the small margin lets
        // rounding around zero through. The ratio reached so far is kept.
        if (N < -0.01 && esb_axil > esbeltez_limite) {
            error = 40;
            pesima = i;
            break;
        }
        // Torsion enters as extra shear in both directions before any shear ratio is formed.
        Vz += T * r.TVz;
        Vy += T * r.TVy;
        // Local copies are chosen by sign, so what one combination lowers does not carry over to
        // the next.
        double Pn = N < 0.0 ? r.compresionMax : r.traccionMax;
        double Mny = My < 0.0 ? r.MnYNeg : r.MnYPos;
        double Mnz = Mz < 0.0 ? r.MnZNeg : r.MnZPos;
        // a slender section: this combination's effective section lowers
        // its strengths (for this combination alone)
        if (r.iterar_para_seccion_eficaz) {
            double Aef = A, Iyef = Iy, Izef = Iz, yef = 0.0, zef = 0.0;
            lamvelk_seccion_efectiva(tipo, seccion, A, Iy, Iz, N, My, Mz, &Aef, &Iyef, &Izef, &yef, &zef, ancho_alma,
                                     ancho_placa_cajon);
            ASERTO(A >= Aef);
            lrfd86_reduce_resistencias(tipo, A, Iy, Iz, lateral_sup, lateral_inf, seccion, cbsup, cbinf, r.Qs, &Pn,
                                       &Mny, &Mnz, Aef, Iyef, Izef, yef, zef, r.extra, r.alfa_y, r.alfa_z, N, My, Mz,
                                       fy, E, esb_axil);
            // Codes 34, 35 and 36 tell lost bending, shear and axial strength apart. Stopping here
            // keeps zeros out of the divisions below; a plate girder whose Rpg falls to 0 ends
            // with 34.
            const int e = !(Mny > 0.0 && Mnz > 0.0) ? 34 : !(r.Vny > 0.0 && r.Vnz > 0.0) ? 35 : !(Pn > 0.0) ? 36 : 0;
            if (e != 0) {
                error = e;
                pesima = i;
                break;
            }
        }
        // the web in flexure and compression under this combination's Pu
        // (the kinds with a web)
        if (N < 0.0 && r.S_y > 0.0) Mny = std::min(Mny, lrfd86_pandeo_local_alma(r.esbeltez_alma, r.Mp_y, fy, r.S_y,
                                                                   -N / (0.9 * A * fy)));
        // Each force on its own against its factored strength; the interaction further down can
        // only raise this.
        double ratio = std::max({N < 0.0 ? -N / (phi_c * Pn) : N / (0.9 * Pn), std::fabs(My) / (0.9 * Mny),
                                 std::fabs(Mz) / (0.9 * Mnz), Vy / r.Vny, Vz / r.Vnz});
        // axial force with bending
        const bool dos = !(std::fabs(My) < 1e-8 && std::fabs(Mz) < 1e-9) && !(std::fabs(My) < 1e-8 && std::fabs(N) < 1e-9) &&
                         !(std::fabs(Mz) < 1e-8 && std::fabs(N) < 1e-9);
        // True when at least two of N, My and Mz are present; a single one is already covered by
        // the ratios above.
        if (dos) {
            double inter = 0.0;
            if (N < 0.0) {
                // Dividing by k_euler is the same as lowering the elastic load in the
                // amplification factor by it.
                const double F = -N / k_euler;
                const double B1y = lrfd86_factor_B1(cm_y, F, lc_y, A, fy), B1z = lrfd86_factor_B1(cm_z, F, lc_z, A, fy);
                if (B1y < 0.00001 || B1z < 0.00001) {
                    error = 43;
                    pesima = i;
                    break;
                }
                inter = lrfd86_formula_interaccion(-N, Pn, phi_c, 0.9, 0.9, B1y * std::fabs(My), B1z * std::fabs(Mz),
                                                   Mny, Mnz);
            } else {
                // Tension has no second-order amplification, so the moments enter as they are, and
                // the axial factor is 0.9.
                inter = lrfd86_formula_interaccion(N, Pn, 0.9, 0.9, 0.9, std::fabs(My), std::fabs(Mz), Mny, Mnz);
            }
            ratio = std::max(ratio, inter);
        }
        // a plate girder's web beyond 260: flexure with shear
        if (r.interaccion_flexion_cortante)
            ratio = std::max(ratio, lrfd86_interaccion_flexion_cortante(Iy, Iz, r.Vny, r.Vnz, Mny, Mnz, Vy, Vz, My, Mz));
        // The strict comparison keeps the first of equal combinations. A ratio that is not a
        // number would fail it, so it is tested apart and counted as 100.
        if (ratio > razon || std::isnan(ratio)) {
            razon = std::isnan(ratio) ? 100.0 : ratio;
            pesima = i;
        }
    }
    escribe(razon_maxima, codigo_error, combinacion_pesima, razon, error, pesima);
    // An error refuses the member even when the ratio so far is low; the margin above 1 absorbs
    // rounding.
    return error == 0 && razon < 1.000001 ? 1 : 0;
}
