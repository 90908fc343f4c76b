// mv103.cpp - the MV-103 and REAE member check (mv103.h).
#define MODULO_FUENTE "mv103 (NORMAMET)"

#include "mv103.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calmetal.h"
#include "compmet.h"
#include "lamvelk.h"
#include "datmater.h"
#include "errnmet.h"
#include "veassert.h"

namespace {

const double PI2 = 9.869604401;
const int NORMA_MV103 = 1, NORMA_REAE = 5;

bool reae(void) { return DatMater.normaAceroLam == NORMA_REAE; }

// The amplification of REAE of one plane; false when the compression is too
// close to the Euler load.
bool amplificacion_reae(double beta, double E, double esbeltez, double A, double N, double *k)
{
    *k = 1.0;
    // The Euler stress varies with the inverse square of the slenderness, so a value near zero has
    // no useful quotient; the factor stays at 1.
    if (esbeltez < 0.001) return true;
    ASERTO(beta > 0.39 && beta < 1.00001);
    // With N = -100 and an Euler load of 900, d is 1 - 180 / 900 = 0.8. A beta of 1 then gives
    // 1.25, while a beta of 0.6 gives 0.75, which is raised to 1 so that moments are not reduced.
    const double d = 1.0 - 1.8 * std::fabs(N) / (A * calmetal_tension_euler(esbeltez, E));
    // At d = 0 the quotient would be infinite and beyond it negative. The negated comparison also
    // refuses a NaN.
    if (!(d >= 0.0000001)) return false;
    *k = std::max(1.0, beta / d);
    return true;
}

// A stress point. The two shear members are inverses of shear areas, so shear force times factor
// is a stress; a factor of 0 means that the point takes no stress from that shear.
struct Punto {
    double y, z, fy_corte, fz_corte;
};

}  // namespace

// Web slenderness beyond which buckling is checked in every combination and stiffeners are
// required: about 74.3 for fy = 2400 and 71.4 for 2600.
double mv103_esbeltez_limite_alma(double fy)
{
    ASERTO(fy > 100.0 && fy < 10000.0);
    return 3642.156 / std::sqrt(fy);
}

// An absolute ceiling that does not depend on fy, apart from the limits that call for stiffeners.
BOOL mv103_delgadez_alma_admisible(double delgadez)
{
    ASERTO(delgadez > 0.0);
    // The presence of the variable is what counts, whatever its value. It is read at each call and
    // lifts the ceiling for both routes.
    if (std::getenv("NOLIMITEABOLLADURA") != NULL) return CIERTO;
    return delgadez <= 166.66 ? CIERTO : FALSO;
}

// The two terms meet at a slenderness of 75. For fy = 2400, a member of slenderness 50 may have
// walls up to 15 and one of 100 up to 20; a higher fy lowers both.
double mv103_esbeltez_limite_compresion(double esbeltez, double fy)
{
    ASERTO(esbeltez >= 0.0 && fy > 100.0 && fy < 100000.0);
    return std::sqrt(2400.0 / fy) * std::max(15.0, 0.2 * esbeltez);
}

// Equals the compression limit of a member whose slenderness is 75 or less.
double mv103_esbeltez_limite_flexion(double fy)
{
    ASERTO(fy > 100.0 && fy < 100000.0);
    return 15.0 * std::sqrt(2400.0 / fy);
}

// Gives 42 for fy = 2400. It varies with fy as the slender web limit does, so it stays below that
// one, and the range between them is the one checked in compressed combinations.
double mv103_esbeltez_limite_pared_comprimida(double fy)
{
    ASERTO(fy > 100.0 && fy < 100000.0);
    return 42.0 * std::sqrt(2400.0 / fy);
}

// Multiplier for an elastic critical stress above 0.8 fy, where the elastic value is too high. For
// fy = 2400 the threshold is 1920; sc = 3840 gives (1920 + 480 x 1920 / 3840) / 3840 = 0.5625, a
// reduced stress of 2160. At the threshold itself the formula gives 1, so there is no jump.
double mv103_factor_tension_critica(double fy, double sc)
{
    ASERTO(sc > 0.0 && fy > 100.0 && fy < 10000.0);
    const double sp = 0.8 * fy;
    if (sc <= sp) return 1.0;
    const double phi = (sp + 0.2 * fy * (sc - sp) / sc) / sc;
    // Keeps the factor above zero when sc is very large.
    return std::max(phi, 0.00001 * fy);
}

// Elastic lateral buckling moment, then reduced for stresses near fy. U and R enter through v
// alone, which is 0 for a doubly symmetric section. The sign of v matters: with t = 4, v = 3 gives
// sqrt(25) - 3 = 2 and v = -3 gives 8, so the sign must match the flange in compression.
double mv103_momento_critico(double C, double E, double Iz, double L, double U, double R, double Iw, double It,
                             double W, double fy, double G)
{
    ASERTO(W > 0.0 && L > 0.0001 && Iw > 0.0 && It > 0.0 && Iz > 0.0 && G > 10000.0 && G < E && E < 10000000.0);
    const double Ncr = PI2 * E * Iz / (L * L);
    ASERTO(Ncr > 0.0);
    // A length that joins the warping and the torsion stiffness; the torsion term grows with the
    // square of L and governs long members.
    const double t = std::sqrt((Iw + L * L * G * It / (PI2 * E)) / Iz);
    const double v = U / 2.0 - R;
    const double Mcr = C * Ncr * (std::sqrt(v * v + t * t) - v);
    ASERTO(Mcr > 0.0);
    // The factor works on stresses, so the moment is divided by W, the modulus of the compressed
    // side, to look it up.
    return Mcr * mv103_factor_tension_critica(fy, Mcr / W);
}

// Plate buckling coefficient for edge stress ratio psi and panel length over depth alpha. For
// alpha of 1 or more it goes from 4 at uniform compression (psi = 1) through 7.64 at psi = 0 to
// 23.9 at psi = -1 and below.
double mv103_coeficiente_abolladura(double psi, double alpha)
{
    ASERTO(psi <= 1.0 + 1e-12 && alpha > 0.0);
    // The value at psi = 0, which the middle branch needs to join the first one. With alpha = 1
    // and psi = -0.5 that branch gives 3.82 + 11.95 - 2.5 = 13.27.
    const double k0 = alpha >= 1.0 ? 8.4 / 1.1 : 2.1 * (alpha + 1.0 / alpha) * (alpha + 1.0 / alpha) / 1.1;
    double k;
    if (psi >= 0.0)
        k = alpha >= 1.0 ? 8.4 / (psi + 1.1) : 2.1 * (alpha + 1.0 / alpha) * (alpha + 1.0 / alpha) / (psi + 1.1);
    else if (psi > -1.0)
        k = (1.0 + psi) * k0 - 23.9 * psi + 10.0 * psi * (1.0 + psi);
    else
        k = alpha >= 0.6666666 ? 23.9 : 8.6 * alpha * alpha + 15.87 + 1.87 / (alpha * alpha);
    ASERTO(k > 0.0);
    return k;
}

// The two formulas meet at alpha = 1 with 9.34; a very long panel tends to 5.34.
double mv103_coeficiente_abolladura_cortante(double alpha)
{
    ASERTO(alpha > 0.0);
    return alpha >= 1.0 ? 5.34 + 4.0 / (alpha * alpha) : 4.0 + 5.34 / (alpha * alpha);
}

// Compares the panel's stress with the critical stress under normal stress and shear acting
// together. Compression is negative; a is the panel's length and canto its depth, both in the same
// unit.
BOOL mv103_comprueba_abolladura(double delgadez, double canto, double a, double ss, double si, double tau, double fy)
{
    ASERTO(fy > 100.0 && fy < 10000.0 && a > 0.0 && canto > 0.0 && delgadez > 0.0);
    // Must come before the ratio below: with both edges at 0 it would be 0 / 0, and from here on
    // the smaller stress is known to be negative.
    if (ss >= 0.0 && si >= 0.0) return CIERTO;
    const double s1 = std::fabs(std::min(ss, si));
    // The more compressed edge is the divisor, so psi cannot exceed 1. Edges of 500 and -1000 give
    // -0.5; edges of -500 and -1000 give 0.5.
    const double psi = std::max(ss, si) / std::min(ss, si);
    const double alpha = a / canto;
    // Reference stress of the plate, to be multiplied by each coefficient: a slenderness of 100
    // gives 189.8.
    const double sE = 1898000.0 / (delgadez * delgadez);
    const double scr = mv103_coeficiente_abolladura(psi, alpha) * sE;
    const double tcr = mv103_coeficiente_abolladura_cortante(alpha) * sE;
    ASERTO(scr > 0.0 && tcr > 0.0);
    const double sco = calmetal_tension_comparacion(s1, tau, 0.0);
    const double q = (3.0 - psi) * s1 / (4.0 * scr);
    // Without shear the two terms add up to s1 / scr: psi = 0.5, s1 = 1000 and scr = 2000 give
    // 0.1875 + 0.3125 = 0.5. Without normal stress what remains is tau / tcr.
    const double den = (1.0 + psi) * s1 / (4.0 * scr) + std::sqrt(q * q + (tau / tcr) * (tau / tcr));
    ASERTO(den > 0.0);
    const double scocr = sco / den;
    // scocr is elastic, so it takes the same reduction near fy as the lateral buckling moment.
    return sco <= mv103_factor_tension_critica(fy, scocr) * scocr ? CIERTO : FALSO;
}

// Reduction of the compressive strength, in three bands of steel that include their upper bounds
// of 2400 and 2900. Each band is straight up to its own slenderness and falls with the inverse
// square after it. For fy = 2400, a slenderness of 100 gives 0.4688 and one of 200 gives 0.12.
double reae_coeficiente_encorvadura(double l, double fy)
{
    ASERTO(fy > 1000.0 && fy < 10000.0 && l >= 0.0);
    double chi;
    if (l <= 20.0)
        chi = 1.0;
    else if (fy <= 2400.0)
        chi = l <= 105.0 ? 1.1328 - 0.00664 * l : 4802.0 / (l * l);
    else if (fy <= 2900.0)
        chi = l <= 96.0 ? 1.146 - 0.0073 * l : 4103.0 / (l * l);
    else
        chi = l <= 85.0 ? 1.1723 - 0.00862 * l : 3179.0 / (l * l);
    ASERTO(chi > 0.0);
    return chi;
}

// Factor by which axial force is raised, the inverse of the REAE reduction: 0.4688 becomes 2.13.
// The slenderness must already be within the limit, so both callers test it first and use 100000
// when it is not.
double mv103_coeficiente_omega(double esbeltez, double fy, double E, double esbeltez_limite)
{
    ASERTO(esbeltez >= 0.0 && esbeltez <= esbeltez_limite);
    if (reae()) return 1.0 / reae_coeficiente_encorvadura(esbeltez, fy);
    return calmetal_coeficiente_omega(esbeltez, fy, E);
}

// The I (canal false; d the centroid above mid-depth) and the channel
// (canal true; d the centroid from the middle of the flange width, towards
// the web) given by their plates.
static int comprueba_por_chapas(bool canal, BOOL laminado, double fy, double E, double G, double esbeltez_limite,
                                double esb_xy, double esb_xz, double h, double tw, double b, double tf,
                                double delgadez_alma, double d, double A, double Iy, double Iz, double It, double Iw,
                                double Avy, double Avz, const double *dist_rig, double lat_sup, double lat_inf,
                                double cbsup, double cbinf, const double *coef_momentos, uint16_t num_combs,
                                const void *datos, mv103_fuerzas_t fuerzas, double *tension_maxima,
                                int *combinacion_pesima)
{
    // These two pointers are written without a null test, unlike the outputs of
    // mv103_comprueba_pieza. They are zeroed before the data are examined, so an error found
    // before the loop returns with stress 0 and combination 0.
    ASERTO_PUNTERO(tension_maxima);
    ASERTO_PUNTERO(combinacion_pesima);
    ASERTO(DatMater.normaAceroLam == NORMA_MV103 || DatMater.normaAceroLam == NORMA_REAE);
    ASERTO(h > 2.0 * tf && tf > 0.00001 && tw > 0.00001 && b > tw && A > 0.0 && Iy > 0.0 && Iz > 0.0 && It > 0.0);
    ASERTO(Avy > 0.0 && Avz > 0.0 && cbsup > 0.0 && cbinf > 0.0);
    // The spacing of stiffeners belongs to welded members; a rolled one must come without it.
    ASERTO_TEXTO(!laminado || dist_rig == NULL, "distancia_rigidizadores == NULL");
    *tension_maxima = 0.0;
    *combinacion_pesima = 0;
    const bool es_reae = reae();
    if (es_reae) {
        // REAE alone needs the coefficients, in the range 0.4 to 1.0 that the amplification relies
        // on. A missing array reports the same code as a bad first value, and the negated tests
        // also refuse a NaN.
        ASERTO_PUNTERO(coef_momentos);
        if (coef_momentos == NULL) return 30;
        if (!(coef_momentos[0] >= 0.4 && coef_momentos[0] <= 1.0)) return 30;
        if (!(coef_momentos[1] >= 0.4 && coef_momentos[1] <= 1.0)) return 31;
    }
    // Metres to centimetres: 1.5 becomes 150. A value of 0 stands for no stiffeners.
    const double a_rig = dist_rig != NULL ? *dist_rig * 100.0 : 0.0;
    // The ceiling is tested first, so a web beyond it reports 19 whether rolled or welded,
    // stiffened or not.
    if (!mv103_delgadez_alma_admisible(delgadez_alma)) return 19;
    const double hw = h - 2.0 * tf;
    // the web's panel: a slender web always, a web past the compressed-wall
    // limit in the compressed combinations
    bool panel = false, panel_compresion = false;
    // For fy = 2400, a web of slenderness 60 is checked in compressed combinations, one of 90 in
    // every combination and one of 40 in none. A rolled web past the upper limit is refused, a
    // welded one needs its stiffener spacing.
    if (delgadez_alma > mv103_esbeltez_limite_alma(fy)) {
        if (laminado) return 18;
        if (!(a_rig > 0.000001)) return 23;
        panel = true;
    } else if (delgadez_alma > mv103_esbeltez_limite_pared_comprimida(fy))
        panel_compresion = true;
    // The length is then 1e6 times the depth, which brings the shear coefficient down to 5.34.
    const double a_panel = a_rig > 0.001 ? a_rig : 1.0e6 * hw;   // no stiffeners: a long panel

    const double esb_axil = std::max(esb_xy, esb_xz);
    const double ala = canal ? (b - tw) / tf : b / (2.0 * tf);
    // Not an error yet. A slender member or flange rules out compression, and the loop raises 40
    // when a combination brings it, so a member in tension can still pass.
    const bool compresion = esb_axil <= esbeltez_limite && ala <= mv103_esbeltez_limite_compresion(esb_axil, fy);
    const double omega = compresion ? mv103_coeficiente_omega(esb_axil, fy, E, esbeltez_limite) : 100000.0;
    // Kept as a flag for the same reason: it matters in combinations that bend the member.
    const bool flexion = ala <= mv103_esbeltez_limite_flexion(fy);

    // stress points from the centroid: flange tips with the y shear, web
    // ends with the z shear
    // (the channel: its web's outer face at y = -(b/2 + d), its tips at
    // b/2 - d, symmetric about y)
    const double zb = canal ? -h / 2.0 : -(h / 2.0 + d), zt = canal ? h / 2.0 : h / 2.0 - d;
    const double yi = canal ? -(b / 2 + d) : -b / 2, yd = canal ? b / 2 - d : b / 2, yw = canal ? yi : 0.0;
    const Punto puntos[6] = {{yi, zb, 1.0 / Avy, 0.0},     {yd, zb, 1.0 / Avy, 0.0},
                             {yi, zt, 1.0 / Avy, 0.0},     {yd, zt, 1.0 / Avy, 0.0},
                             {yw, tf + zb, 0.0, 1.0 / Avz}, {yw, zt - tf, 0.0, 1.0 / Avz}};
    // Buckling stresses are read at the web's mid-thickness: a face at -3 with tw = 0.6 gives
    // -2.7.
    const double y_panel = canal ? yi + tw / 2.0 : 0.0;

    // limit moments for My >= 0 (top flange) and My < 0 (bottom flange)
    const double Ws = Iy / zt, Wi = Iy / -zb;
    // Without a lateral length, or when y is not the stronger axis, the limit is ten times fy Ws,
    // far beyond the moment that the stress comparison admits. The zeros are U and R: no
    // monosymmetry is considered on this route.
    const double lim_pos = lat_sup > 0.0001 && Iy > Iz ? mv103_momento_critico(cbsup, E, Iz, lat_sup, 0, 0, Iw, It, Ws, fy, G)
                                                       : 10.0 * fy * Ws;
    // The same for the bottom flange, with its own length, Cb and modulus.
    const double lim_neg = lat_inf > 0.0001 && Iy > Iz ? mv103_momento_critico(cbinf, E, Iz, lat_inf, 0, 0, Iw, It, Wi, fy, G)
                                                       : 10.0 * fy * Wi;
    // Torsion is carried as an extra shear force. Multiplied by the area here and divided by it at
    // the stress point, it leaves T tf / It: T = 40, tf = 1 and It = 20 give a stress of 2.
    const double Tvy = tf * Avy / It, Tvz = tw * Avz / It;
    // Euler loads of the two planes; 0 means that the plane is not tested, either because the code
    // is MV-103 or because its slenderness is 0.
    const double NExy = es_reae && esb_xy > 0.0 ? A * calmetal_tension_euler(esb_xy, E) : 0.0;
    const double NExz = es_reae && esb_xz > 0.0 ? A * calmetal_tension_euler(esb_xz, E) : 0.0;

    double maxima = 0.0;
    for (int i = 0; i < num_combs; i++) {
        double N = 0, Vy = 0, Vz = 0, T = 0, My = 0, Mz = 0;
        int16_t inc = 0;
        fuerzas(datos, i, &N, &Vy, &Vz, &T, &My, &Mz, &inc);
        // A NaN makes every later comparison false and would pass as a member without stress, so
        // it is stopped here. The stress of 100 fy gives the caller a ratio of 100.
        if (!std::isfinite(N) || !std::isfinite(Vy) || !std::isfinite(Vz) || !std::isfinite(T) || !std::isfinite(My) ||
            !std::isfinite(Mz)) {
            *tension_maxima = 100.0 * fy;
            *combinacion_pesima = i;
            return ERRNMET_ESFUERZOS_NO_VALIDOS;
        }
        // The tolerances and limits that follow apply to the converted forces, in which a negative
        // N is compression.
        calmetal_convierte_esfuerzos(&N, &My, &Mz, &Vy, &Vz, &T);
        int error = 0;
        // Axial forces down to -0.01 count as rounding and do not make the combination compressed
        // for these limits.
        if (N < -0.01) {
            if (!compresion) error = 40;
            else if (es_reae && ((NExy > 0.0 && 1.8 * std::fabs(N) > NExy) || (NExz > 0.0 && 1.8 * std::fabs(N) > NExz)))
                error = 43;
        }
        // (a channel's Mz >= 0 compresses the web side: always admitted)
        if (error == 0 && !flexion && (std::fabs(My) > 0.000001 || (canal ? Mz < -0.000001 : std::fabs(Mz) > 0.000001)))
            error = 42;
        // Each sign of My has its own limit, that of the flange it compresses. The code 42 is
        // shared with the slender flange above.
        if (error == 0 && ((My >= 0.0 && My > lim_pos) || (My < 0.0 && -My > lim_neg))) error = 42;
        // Reports the combination that failed, while the stress remains the largest of the
        // combinations before it.
        if (error != 0) {
            *combinacion_pesima = i;
            return error;
        }
        // Added before the web panel is checked, so its shear stress includes torsion.
        Vy += T * Tvy;
        Vz += T * Tvz;
        // Copies, because the panel check and the first stress of each point need the forces as
        // they came.
        double Na = N, Mya = My, Mza = Mz;
        if (N < -0.00001) {
            Na = N * omega;
            if (es_reae) {
                double ky = 1.0, kz = 1.0;
                // The pairing is crossed on purpose: bending about y takes place in the xz plane,
                // so the first coefficient goes with esb_xz and the second with esb_xy.
                if (!amplificacion_reae(coef_momentos[0], E, esb_xz, A, N, &ky) ||
                    !amplificacion_reae(coef_momentos[1], E, esb_xy, A, N, &kz)) {
                    *combinacion_pesima = i;
                    return 43;
                }
                Mya = My * ky;
                Mza = Mz * kz;
            }
        }
        if (panel || (panel_compresion && N < -0.01)) {
            // Stresses at the top and bottom ends of the clear web, with the forces not amplified.
            const double ss = calmetal_tension_normal(A, Iy, Iz, y_panel, zt - tf, N, My, Mz);
            const double si = calmetal_tension_normal(A, Iy, Iz, y_panel, tf + zb, N, My, Mz);
            if (!mv103_comprueba_abolladura(delgadez_alma, hw, panel ? a_rig : a_panel, ss, si, Vz / Avz, fy)) {
                *combinacion_pesima = i;
                return 41;
            }
        }
        for (const Punto &p : puntos) {
            double s = std::fabs(calmetal_tension_normal(A, Iy, Iz, p.y, p.z, N, My, Mz));
            // Both states count, since a larger compression can relieve a point in tension. With
            // -100 from axial force and 1000 from bending the stress is 900; an omega of 2 brings
            // it to 800, and 900 is kept.
            if (N < -0.0000001) s = std::max(s, std::fabs(calmetal_tension_normal(A, Iy, Iz, p.y, p.z, Na, Mya, Mza)));
            const double c = calmetal_tension_comparacion(s, Vy * p.fy_corte, Vz * p.fz_corte);
            // The strict comparison keeps the first of several combinations with the same stress.
            if (c > maxima) {
                maxima = c;
                *tension_maxima = c;
                *combinacion_pesima = i;
            }
        }
    }
    return 0;
}

// Takes the web's slenderness from the caller, while the channel entry works it out from its
// plates.
int mv103_comprueba_doble_t(BOOL laminado, double fy, double E, double G, double esbeltez_limite, double esb_xy,
                            double esb_xz, double h, double tw, double b, double tf, double delgadez_alma, double d,
                            double A, double Iy, double Iz, double It, double Iw, double Avy, double Avz,
                            const double *dist_rig, double lat_sup, double lat_inf, double cbsup, double cbinf,
                            const double *coef_momentos, uint16_t num_combs, const void *datos, mv103_fuerzas_t fuerzas,
                            double *tension_maxima, int *combinacion_pesima)
{
    return comprueba_por_chapas(false, laminado, fy, E, G, esbeltez_limite, esb_xy, esb_xz, h, tw, b, tf,
                                delgadez_alma, d, A, Iy, Iz, It, Iw, Avy, Avz, dist_rig, lat_sup, lat_inf, cbsup,
                                cbinf, coef_momentos, num_combs, datos, fuerzas, tension_maxima, combinacion_pesima);
}

int mv103_comprueba_u(BOOL laminado, double fy, double E, double G, double esbeltez_limite, double esb_xy,
                      double esb_xz, double h, double tw, double b, double tf, double d, double A, double Iy,
                      double Iz, double It, double Iw, double Avy, double Avz, const double *dist_rig, double lat_sup,
                      double lat_inf, double cbsup, double cbinf, const double *coef_momentos, uint16_t num_combs,
                      const void *datos, mv103_fuerzas_t fuerzas, double *tension_maxima, int *combinacion_pesima)
{
    ASERTO(b > tf && tf > 0.00001 && h > 2.0 * tf && tw > 0.00001);
    // Repeats the assertion as a plain test, for a build or a handler that goes on after it: tw is
    // a divisor in the call below. The outputs are set here because the common routine has not run
    // yet.
    if (!(b > tf && tf > 0.00001 && h > 2.0 * tf && tw > 0.00001)) {
        *tension_maxima = 0.0;
        *combinacion_pesima = 0;
        return 19;
    }
    return comprueba_por_chapas(true, laminado, fy, E, G, esbeltez_limite, esb_xy, esb_xz, h, tw, b, tf,
                                (h - 2.0 * tf) / tw, d, A, Iy, Iz, It, Iw, Avy, Avz, dist_rig, lat_sup, lat_inf,
                                cbsup, cbinf, coef_momentos, num_combs, datos, fuerzas, tension_maxima,
                                combinacion_pesima);
}

// ---------------------------------------------------------------- sections by their record

namespace {

const double PI = 3.141592654;

// A wall checked for buckling: its end points, slenderness, depth and the
// direction of its shear; siempre when it is slender (every combination),
// otherwise only in compressed combinations.
struct Pared {
    // Indices into Miembro::p, not coordinates. The loop reads si at a and ss at b.
    int a, b;
    double delgadez, canto;
    bool corte_z, siempre;
};

// The values of a member computed once: stress points (own frame) with
// their shear factors and the centroid, the limit moments (My >= 0, My < 0,
// Mz >= 0, Mz < 0; 0 none, 1 bending of that sign not admitted), the
// torsion factors, whether compression is admitted, omega and the walls.
struct Miembro {
    // The origin suits each section: a corner for the box, the centroid for round and rectangular
    // bars. Subtracting yg and zg gives centroidal coordinates, so both stay 0 where the origin
    // already is the centroid.
    Punto p[MV103_MAX_PUNTOS_TENSION];
    int n = 0;
    double yg = 0, zg = 0;
    // The 1 works as a very small limit moment and not as a flag: a moment whose size exceeds 1 is
    // refused, a residue below it is let through.
    double lim[4] = {0, 0, 0, 0};
    double Tvy = 0, Tvz = 0;
    bool compresion = true;
    double omega = 1.0;
    Pared pared[4];
    int paredes = 0;
    double a_rig = 0;
    double Iyz = 0;   // product of inertia (angles)
};

// The monosymmetry integral of a strip of thickness t over Iy: along y from
// y1 to y2 at height z, or along z from z1 to z2 at y (coordinates from the
// centroid).
double integral_franja_horizontal(double t, double y1, double y2, double z, double Iy)
{
    ASERTO(t > 0.0 && y1 <= y2 && Iy > 0.0);
    // The primitive of y^2 + z^2 along y. With t = 1, z = 2 and y from -3 to 3, the difference is
    // 42, times t z is 84; an Iy of 42 gives 2.
    auto f = [&](double y) { return y * y * y / 3.0 + z * z * y; };
    return t * z * (f(y2) - f(y1)) / Iy;
}

// Integrates z (y^2 + z^2) along z. For y = 0 and z from -2 to 4, with t = 1, it gives (256 - 16)
// / 4 = 60 before dividing by Iy; a strip centred on the centroid gives 0.
double integral_franja_vertical(double t, double y, double z1, double z2, double Iy)
{
    ASERTO(t > 0.0 && z1 <= z2 && Iy > 0.0);
    auto f = [&](double z) { return y * y * z * z / 2.0 + z * z * z * z / 4.0; };
    return t * (f(z2) - f(z1)) / Iy;
}

// The reduced critical moment of a closed or solid section.
double momento_critico_cerrado(double C, double L, double It, double I, double G, double E, double W, double fy)
{
    ASERTO(C > 0.0 && G > 10000.0 && G < E && E < 10000000.0 && W > 0.0 && L > 0.0 && It > 0.0 && I > 0.0);
    // Torsion stiffness alone resists here, with no warping term, so the moment falls with L and
    // not with its square.
    const double Mcr = C * PI / L * std::sqrt(It * I * G * E);
    ASERTO(Mcr > 0.0);
    return Mcr * mv103_factor_tension_critica(fy, Mcr / W);
}

// The section's preparation: 0 or an error code.
int prepara(Miembro &m, double fy, double E, double G, double esb_lim, double esb_axil, int tipo, double A, double Iy,
            double Iz, double It, double lat_sup, double lat_inf, const seccion_laminada_t &s, double cbsup,
            double cbinf, double Avy, double Avz)
{
    // A wall past lim_p is listed for the buckling check; one past lim_w is also marked siempre
    // and needs stiffeners.
    const double lim_w = mv103_esbeltez_limite_alma(fy), lim_p = mv103_esbeltez_limite_pared_comprimida(fy);
    switch (tipo) {
    case SECLAM_CAJON: {
        const double B = 2.0 * s.cajon.medio_ancho, tf = s.cajon.ealah, hw = s.cajon.calma, tw = s.cajon.ealav;
        const double H = hw + 2.0 * tf;
        // Catches inertias that contradict the dimensions, such as Iy > Iz in a box 20 deep and 30
        // wide. The moduli below combine both, so exchanged axes would give wrong limits; the
        // small factors leave room for rounding in a square box.
        if ((Iy > Iz && 1.001 * H < B) || (Iy < Iz && B < 0.9999 * H)) return 37;
        const double dw = hw / tw, dp = (B - 2.0 * tw) / tf;
        if (!mv103_delgadez_alma_admisible(dw) || !mv103_delgadez_alma_admisible(dp)) return 19;
        // Corners in order from the bottom left: right, up, left. The walls below refer to them by
        // index, so a change of order must be made in both places.
        const Punto p[4] = {{0, 0, 1 / Avy, 1 / Avz}, {B, 0, 1 / Avy, 1 / Avz}, {B, H, 1 / Avy, 1 / Avz}, {0, H, 1 / Avy, 1 / Avz}};
        for (int i = 0; i < 4; i++) m.p[i] = p[i];
        m.n = 4;
        m.yg = B / 2.0;
        m.zg = hw / 2.0 + tf;
        // the webs (right, then left), then the plates (bottom, then top)
        if (dw > lim_p) {
            // Each web runs from its bottom corner to its top one, and takes the z shear.
            m.pared[m.paredes++] = {1, 2, dw, hw, true, dw > lim_w};
            m.pared[m.paredes++] = {0, 3, dw, hw, true, dw > lim_w};
        }
        if (dp > lim_p) {
            m.pared[m.paredes++] = {0, 1, dp, B - 2.0 * tw, false, dp > lim_w};
            m.pared[m.paredes++] = {3, 2, dp, B - 2.0 * tw, false, dp > lim_w};
        }
        // One spacing serves webs and plates, so either being slender demands it.
        if ((dw > lim_w || dp > lim_w) && !(m.a_rig > 0.00001)) return 23;
        if (Iy > Iz) {
            const double W = Iy / (H / 2.0);
            if (lat_sup > 0.0) m.lim[0] = momento_critico_cerrado(cbsup, lat_sup, It, Iz, G, E, W, fy);
            if (lat_inf > 0.0) m.lim[1] = momento_critico_cerrado(cbinf, lat_inf, It, Iz, G, E, W, fy);
        } else {
            const double W = Iz / (B / 2.0);
            if (lat_sup > 0.0) m.lim[2] = momento_critico_cerrado(cbsup, lat_sup, It, Iy, G, E, W, fy);
            if (lat_inf > 0.0) m.lim[3] = momento_critico_cerrado(cbinf, lat_inf, It, Iy, G, E, W, fy);
        }
        break;
    }
    case SECLAM_ANGULAR: {
        ASERTO(!(m.a_rig > 0.00001));
        const auto &g = s.angular;
        // The letters are exchanged with respect to modmetal_comprueba_angular: here a is the leg
        // along y and b the leg along z.
        const double a = g.ala_y, b = g.ala_z, ta = g.ealah, tb = g.ealav;
        // Tip of the y leg, heel, tip of the z leg. The heel belongs to both legs and takes both
        // shears.
        const Punto p[3] = {{0, 0, 1 / Avy, 0}, {a, 0, 1 / Avy, 1 / Avz}, {a, b, 0, 1 / Avz}};
        for (int i = 0; i < 3; i++) m.p[i] = p[i];
        m.n = 3;
        m.yg = g.yg;
        m.zg = g.zg;
        const double lim_c = mv103_esbeltez_limite_compresion(esb_axil, fy), lim_f = mv103_esbeltez_limite_flexion(fy);
        if (!(a / ta <= lim_c && b / tb <= lim_c)) m.compresion = false;
        // My < 0 compresses the face at z = 0, where the y leg lies, and Mz < 0 the side of the z
        // leg. A slender leg therefore blocks one sign of one moment, not bending as a whole.
        if (a / ta > lim_f) m.lim[1] = 1.0;
        if (b / tb > lim_f) m.lim[3] = 1.0;
        // Nonzero here, it makes the combination loop use the general stress formula.
        m.Iyz = calmetal_producto_inercia_angular(tb, ta, b, a, g.yg, g.zg);
        break;
    }
    case SECLAM_TE: {
        ASERTO(!(m.a_rig > 0.00001));
        const auto &t = s.te;
        const double d = t.ala, t1 = t.ealah, st = t.alma, t2 = t.ealma;
        // Flange tips, middle of the flange and tip of the stem, with z = 0 at the flange's outer
        // face. The middle point joins flange and stem and takes both shears.
        const Punto p[4] = {{0, 0, 1 / Avy, 0}, {d / 2, 0, 1 / Avy, 1 / Avz}, {d, 0, 1 / Avy, 0}, {d / 2, t1 + st, 0, 1 / Avz}};
        for (int i = 0; i < 4; i++) m.p[i] = p[i];
        m.n = 4;
        m.yg = d / 2.0;
        m.zg = t.zg;
        const double lim_c = mv103_esbeltez_limite_compresion(esb_axil, fy), lim_f = mv103_esbeltez_limite_flexion(fy);
        // Half the flange and the whole stem are measured against the compression limit: a flange
        // of 10 by 1 counts as 5.
        if (!((d / 2.0) / t1 <= lim_c && st / t2 <= lim_c)) m.compresion = false;
        // My < 0 is the sign that compresses the flange.
        if ((d / 2.0) / t1 > lim_f) m.lim[1] = 1.0;
        break;
    }
    case SECLAM_DOBLE_TE_ASIMETRICA: {
        const auto &d = s.doble_te_asimetrica;
        const double bs = d.alas, bi = d.alai, ts = d.ealas, ti = d.ealai, hw = d.calma, tw = d.ealma;
        const double H = ti + hw + ts, dw = hw / tw;
        // The lateral limits below assume bending about the stronger axis, so a section with Iy <
        // Iz is refused.
        if (Iy < Iz) return 17;
        // Tested before the ceiling, so an unstiffened web beyond both reports 23; the box tests
        // them the other way round.
        if (dw > lim_w && !(m.a_rig > 0.000001)) return 23;
        if (!mv103_delgadez_alma_admisible(dw)) return 19;
        // Here y starts at the web's axis, so yg keeps its 0, and z at the bottom face. Points 4
        // and 5, the web's ends, are the wall listed below.
        const Punto p[6] = {{-bi / 2, 0, 1 / Avy, 0}, {bi / 2, 0, 1 / Avy, 0}, {-bs / 2, H, 1 / Avy, 0},
                            {bs / 2, H, 1 / Avy, 0},  {0, ti, 0, 1 / Avz},    {0, ti + hw, 0, 1 / Avz}};
        for (int i = 0; i < 6; i++) m.p[i] = p[i];
        m.n = 6;
        m.zg = d.zg;
        // Both distances are divisors in the moduli of the limit moments.
        ASERTO(d.zg > 0.0 && H - d.zg > 0.0);
        if (dw > lim_p) m.pared[m.paredes++] = {4, 5, dw, hw, true, dw > lim_w};
        const double lim_c = mv103_esbeltez_limite_compresion(esb_axil, fy), lim_f = mv103_esbeltez_limite_flexion(fy);
        if (!((bi / 2.0) / ti <= lim_c && (bs / 2.0) / ts <= lim_c)) m.compresion = false;
        // monosymmetry: U = sum of z (y^2 + z^2) dA / Iy over the plates
        const double zg = d.zg;
        const double U = integral_franja_horizontal(ti, -bi / 2, bi / 2, ti / 2 - zg, Iy) +
                         integral_franja_horizontal(ts, -bs / 2, bs / 2, ti + hw + ts / 2 - zg, Iy) +
                         integral_franja_vertical(tw, 0.0, ti - zg, ti + hw - zg, Iy);
        const double R = lamvelk_coord_z_centro_cortante(tipo, &s);
        const double Iw = lamvelk_modulo_alabeo(tipo, &s, A, Iy, Iz);
        // For My >= 0 the top flange is compressed, hence the modulus Iy / (H - zg).
        if (lat_sup > 0.0) m.lim[0] = mv103_momento_critico(cbsup, E, Iz, lat_sup, U, R, Iw, It, Iy / (H - zg), fy, G);
        // The opposite moment sees the section upside down, which reverses the signs of U and R.
        if (lat_inf > 0.0) m.lim[1] = mv103_momento_critico(cbinf, E, Iz, lat_inf, -U, -R, Iw, It, Iy / zg, fy, G);
        // Must follow the lateral limits, which it overwrites. A slender bottom flange excludes My
        // < 0 and both signs of Mz, since bending about z compresses one of its tips in either
        // sense.
        if ((bi / 2.0) / ti > lim_f) m.lim[1] = m.lim[2] = m.lim[3] = 1.0;
        if ((bs / 2.0) / ts > lim_f) m.lim[0] = m.lim[2] = m.lim[3] = 1.0;
        break;
    }
    case SECLAM_TUBO:
    case SECLAM_REDONDO: {
        ASERTO(!(m.a_rig > 0.00001));
        // Eight points at every 45 degrees: the axes at r and the diagonals at 0.7071 r.
        const double r = tipo == SECLAM_TUBO ? s.tubo.r_ext : s.redondo.diametro / 2.0, c = 0.7071067812 * r;
        const double y[8] = {r, 0, -r, 0, c, -c, -c, c}, z[8] = {0, r, 0, -r, c, c, -c, -c};
        for (int i = 0; i < 8; i++) m.p[i] = {y[i], z[i], 1 / Avy, 1 / Avz};
        m.n = 8;
        break;
    }
    case SECLAM_RECTANGULO: {
        ASERTO(!(m.a_rig > 0.00001));
        const double h = s.rectangulo.alto, t = s.rectangulo.espesor;
        const Punto p[4] = {{t / 2, -h / 2, 1 / Avy, 1 / Avz}, {t / 2, h / 2, 1 / Avy, 1 / Avz},
                            {-t / 2, h / 2, 1 / Avy, 1 / Avz}, {-t / 2, -h / 2, 1 / Avy, 1 / Avz}};
        for (int i = 0; i < 4; i++) m.p[i] = p[i];
        m.n = 4;
        // Lateral buckling concerns bending about the stronger axis, so the limits go to My or to
        // Mz accordingly; with equal inertias there are none.
        if (Iy > Iz) {
            const double W = Iy / (h / 2.0);
            if (lat_sup > 0.0) m.lim[0] = momento_critico_cerrado(cbsup, lat_sup, It, Iz, G, E, W, fy);
            if (lat_inf > 0.0) m.lim[1] = momento_critico_cerrado(cbinf, lat_inf, It, Iz, G, E, W, fy);
        } else if (Iy < Iz) {
            const double W = Iz / (t / 2.0);
            if (lat_sup > 0.0) m.lim[2] = momento_critico_cerrado(cbsup, lat_sup, It, Iy, G, E, W, fy);
            if (lat_inf > 0.0) m.lim[3] = momento_critico_cerrado(cbinf, lat_inf, It, Iy, G, E, W, fy);
        }
        break;
    }
    default:
        // The channel ends here too, since it is checked by mv103_comprueba_u. The negative code
        // means no verdict, whereas positive ones are failures of the member.
        ERROR_INTERNO();
        return -1;
    }
    // Torsion factors with the role of those in the check by plates: times T they give a shear
    // force that is added to Vy and Vz.
    m.Tvy = lamvelk_factor_cortante_torsion_y(tipo, &s, It);
    m.Tvz = lamvelk_factor_cortante_torsion_z(tipo, &s, It);
    ASERTO(m.n >= 1 && m.n <= MV103_MAX_PUNTOS_TENSION);
    m.n = std::clamp(m.n, 1, MV103_MAX_PUNTOS_TENSION);
    // Compression is excluded without calling mv103_coeficiente_omega, which asserts that the
    // slenderness is within the limit.
    if (esb_axil > esb_lim) {
        m.compresion = false;
        m.omega = 100000.0;
    } else {
        m.omega = mv103_coeficiente_omega(esb_axil, fy, E, esb_lim);
    }
    ASERTO(m.omega > 0.99999999);
    return 0;
}

}  // namespace

// Returns 1 when every combination passes and 0 otherwise. The ratio, the code and the combination
// are gathered in local variables and written at the end, so each output pointer may be null.
int16_t mv103_comprueba_pieza(int16_t flexion_plana, double fy, double E, double G, double esb_lim, double esb_axil,
                              double esb_xy, double esb_xz, int tipo, double A, double Iy, double Iz, double It,
                              double lat_sup, double lat_inf, const seccion_laminada_t *seccion, double coef_y,
                              double coef_z, double cbsup, double cbinf, const double *dist_rig, double Avy,
                              double Avz, uint16_t num_combs, const void *datos, mv103_fuerzas_t fuerzas,
                              double *razon_maxima, int *codigo_error, int *combinacion_pesima)
{
    ASERTO(DatMater.normaAceroLam == NORMA_MV103 || DatMater.normaAceroLam == NORMA_REAE);
    ASERTO(A > 0.0 && Iy > 0.0 && Iz > 0.0 && It > 0.0 && cbsup > 0.0 && cbinf > 0.0 && Avy > 0.0 && Avz > 0.0);
    ASERTO_PUNTERO(seccion);
    ASERTO_PUNTERO(fuerzas);
    double razon = 0.0;
    int error = 0, pesima = 0;
    const bool es_reae = reae();
    Miembro m;
    m.a_rig = dist_rig != NULL ? *dist_rig * 100.0 : 0.0;
    // Repeats the assertions as conditions, so that bad data do not reach prepara even if an
    // assertion lets execution go on.
    if (seccion == NULL || fuerzas == NULL ||
        !(A > 0.0 && Iy > 0.0 && Iz > 0.0 && It > 0.0 && cbsup > 0.0 && cbinf > 0.0 && Avy > 0.0 && Avz > 0.0)) {
        error = -1;
    } else if (es_reae && !(coef_y >= 0.4 && coef_y <= 1.0)) {
        error = 30;
    } else if (es_reae && !(coef_z >= 0.4 && coef_z <= 1.0)) {
        error = 31;
    } else {
        error = prepara(m, fy, E, G, esb_lim, esb_axil, tipo, A, Iy, Iz, It, lat_sup, lat_inf, *seccion, cbsup, cbinf,
                        Avy, Avz);
    }
    if (error < 0) {   // reported: no verdict
        if (razon_maxima != NULL) *razon_maxima = 0.0;
        if (codigo_error != NULL) *codigo_error = 0;
        if (combinacion_pesima != NULL) *combinacion_pesima = 0;
        return 0;
    }
    // A section refused by prepara gets a ratio of 100 and combination 0; the loop's condition on
    // error then skips the forces.
    if (error != 0) razon = 100.0;
    for (int i = 0; error == 0 && i < num_combs; i++) {
        double N = 0, Vy = 0, Vz = 0, T = 0, My = 0, Mz = 0;
        int16_t inc = 0;
        fuerzas(datos, i, &N, &Vy, &Vz, &T, &My, &Mz, &inc);
        // The same barrier as in the check by plates, reported with a ratio of 100.
        if (!std::isfinite(N) || !std::isfinite(Vy) || !std::isfinite(Vz) || !std::isfinite(T) || !std::isfinite(My) ||
            !std::isfinite(Mz)) {
            error = ERRNMET_ESFUERZOS_NO_VALIDOS;
            razon = 100.0;
            pesima = i;
            break;
        }
        calmetal_convierte_esfuerzos(&N, &My, &Mz, &Vy, &Vz, &T);
        int e = 0;
        if (N < -0.01 && !m.compresion) e = 40;
        // Before the walls, so that their shear stress includes torsion.
        Vz += T * m.Tvz;
        Vy += T * m.Tvy;
        if (e == 0) {
            // The sign of each moment chooses its limit. A stored 0 means no limit, which is why
            // the comparison first asks for a positive value.
            const double ly = My >= 0.0 ? m.lim[0] : m.lim[1], lz = Mz >= 0.0 ? m.lim[2] : m.lim[3];
            if ((ly > 0.0 && std::fabs(My) > ly) || (lz > 0.0 && std::fabs(Mz) > lz)) e = 42;
        }
        for (int k = 0; e == 0 && k < m.paredes; k++) {
            const Pared &w = m.pared[k];
            // Walls that are not slender are skipped unless the combination is compressed.
            if (!w.siempre && !(N < -0.01)) continue;
            const double ss = calmetal_tension_normal(A, Iy, Iz, m.p[w.b].y - m.yg, m.p[w.b].z - m.zg, N, My, Mz);
            const double si = calmetal_tension_normal(A, Iy, Iz, m.p[w.a].y - m.yg, m.p[w.a].z - m.zg, N, My, Mz);
            const double tau = w.corte_z ? Vz * m.p[w.a].fz_corte : Vy * m.p[w.a].fy_corte;
            // Without stiffeners the length is tied to this wall's depth, so alpha is 1e6 for webs
            // and plates alike.
            const double a = m.a_rig > 0.001 ? m.a_rig : 1.0e6 * w.canto;   // no stiffeners: a long panel
            if (!mv103_comprueba_abolladura(w.delgadez, w.canto, a, ss, si, tau, fy)) e = 41;
        }
        double Na = N, Mya = My, Mza = Mz;
        if (e == 0 && N < 0.0) {
            // The large omega of an excluded member is accepted here because an axial force
            // between -0.01 and 0 is not stopped as compression above.
            ASERTO(m.omega > 0.9999999 && (m.omega < 1000.0 || !m.compresion));
            Na = N * m.omega;
            if (es_reae) {
                double ky = 1.0, kz = 1.0;
                // As in the check by plates, coef_y goes with esb_xz and coef_z with esb_xy.
                // Factors left half computed do no harm, since code 43 ends the loop before the
                // stresses.
                if (!amplificacion_reae(coef_y, E, esb_xz, A, N, &ky) || !amplificacion_reae(coef_z, E, esb_xy, A, N, &kz))
                    e = 43;
                Mya = My * ky;
                Mza = Mz * kz;
            }
        }
        // razon is left at the worst of the earlier combinations, so it can be below 1; the return
        // value depends on the code as well.
        if (e != 0) {
            error = e;
            pesima = i;
            break;
        }
        double mayor = 0.0;
        // True for angles whose product of inertia is not negligible; the other sections leave it
        // at 0 and use the formula for principal axes.
        const bool general = std::fabs(m.Iyz) > 0.00001;
        const double D = calmetal_determinante_inercias(Iy, Iz, m.Iyz);
        auto normal = [&](double y, double z, double n_, double my, double mz) {
            return general ? calmetal_tension_normal_general(flexion_plana, A, Iy, Iz, m.Iyz, y, z, n_, my, mz, D)
                           : calmetal_tension_normal(A, Iy, Iz, y, z, n_, my, mz);
        };
        for (int j = 0; j < m.n; j++) {
            const double y = m.p[j].y - m.yg, z = m.p[j].z - m.zg;
            double s = std::fabs(normal(y, z, N, My, Mz));
            // Takes the worse of the plain and the amplified state, since either can govern at a
            // given point.
            if (N < 0.0) s = std::max(s, std::fabs(normal(y, z, Na, Mya, Mza)));
            mayor = std::max(mayor, calmetal_tension_comparacion(s, Vy * m.p[j].fy_corte, Vz * m.p[j].fz_corte));
        }
        const double r = mayor / fy;
        // Starts from 0 with a strict comparison, so ties stay with the first combination, and a
        // member without stress reports combination 0.
        if (r > razon) {
            razon = r;
            pesima = i;
        }
    }
    if (razon_maxima != NULL) *razon_maxima = razon;
    if (codigo_error != NULL) *codigo_error = error;
    if (combinacion_pesima != NULL) *combinacion_pesima = pesima;
    // The margin is relative, one part in a million: 0.0026 for fy = 2600.
    return error == 0 && razon < 1.000001 ? 1 : 0;
}
