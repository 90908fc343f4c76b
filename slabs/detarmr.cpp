// detarmr.cpp - section design of slab reinforcement by concrete code.
#define MODULO_FUENTE "detarmr (DATMATER)"

#include "detarmr.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "acero.h"
#include "datmater.h"

// The four -1 mark no concrete and no steels; dar_aceros and dar_armado_seccion test them before
// using the numbers.
static dar_estado_t s_dar = {0, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
static char s_motivo[256] = "";

// Concrete shear strength of code 2 by concrete index, times ten.
static const int16_t s_fcv_norma2[9] = {50, 60, 65, 75, 88, 90, 100, 110, 115};

// The one unit conversion: the materials accessors give t/m2.
static double s_kp_cm2(double t_m2) { return t_m2 / 10.0; }

// Gives back FALSO so that a check can store its reason and leave in one statement.
static BOOL falla(const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    vsnprintf(s_motivo, sizeof s_motivo, formato, ap);
    va_end(ap);
    return FALSO;
}

static BOOL norma_valida(int32_t normaHorm) { return normaHorm >= 1 && normaHorm <= 7; }

static BOOL horm_valido(int indHorm)
{
    return indHorm >= 0 && indHorm < DatMater.numHorms && DatMater.hormigon != NULL;
}

const dar_estado_t *dar_estado(void) { return &s_dar; }
const char *dar_motivo(void) { return s_motivo; }

/* ---------------------------------------------------------------- stress block */

double dimhorm_tension_bloque(int32_t normaHorm, int indHorm)
{
    // The concrete index belongs to the loaded materials, so a code other than theirs gets 0, not
    // a stress read from another code's concrete.
    if (!norma_valida(normaHorm) || normaHorm != DatMater.normaHorm || !horm_valido(indHorm)) return 0.;
    uint16_t h = (uint16_t)indHorm;
    switch (normaHorm) {
    case 3: return 0.95 * dmater_fcd(h);
    case 4: return dmater_fck(h);
    case 6:
    case 7: return 0.85 * dmater_fck(h);
    default: return 0.85 * dmater_fcd(h);   // codes 1, 2 and 5
    }
}

double dimhorm_factor_profundidad(int32_t normaHorm, int indHorm)
{
    if (!norma_valida(normaHorm) || normaHorm != DatMater.normaHorm || !horm_valido(indHorm)) return 0.;
    if (normaHorm <= 5) return 0.8;
    double f = s_kp_cm2(dmater_fck((uint16_t)indHorm));   // ACI 318 22.2.2.4.3, kp/cm2
    if (f <= 280.) return 0.85;
    // The factor loses 0.05 for 70 kp/cm2 above 280: 350 gives 0.80, and from 560 on the floor
    // 0.65 holds.
    return std::max(0.65, 0.85 - (f - 280.) / 70. * 0.05);
}

/* ---------------------------------------------------------------- state */

BOOL dar_inicia(int norma0, int indHorm)
{
    s_motivo[0] = '\0';
    // Cleared before the checks, so a refused code or concrete also leaves no steels set and
    // dar_armado_seccion refuses to design.
    s_dar.darUltAceN = s_dar.darUltAceP = s_dar.darUltAceE = -1;
    s_dar.darFcv = 0.;
    if (norma0 < 0 || norma0 > 6) {
        s_dar.darIndHorm = -1;
        return falla("design code %d is not one of codes 1 to 7", norma0 + 1);
    }
    if (DatMater.normaHorm != norma0 + 1) {
        s_dar.darIndHorm = -1;
        return falla("design code %d, but the materials are those of code %d", norma0 + 1,
                     (int)DatMater.normaHorm);
    }
    if (!horm_valido(indHorm)) {
        s_dar.darIndHorm = -1;
        return falla("concrete %d is not one of the %u concretes", indHorm, (unsigned)DatMater.numHorms);
    }
    // s_fcv_norma2 has nine values, so index 8 is the last one the lookup below can take.
    if (norma0 == 1 && indHorm >= 9) {
        s_dar.darIndHorm = -1;
        return falla("code 2 has no shear strength for concrete %d", indHorm);
    }
    int32_t nh = DatMater.normaHorm;
    uint16_t h = (uint16_t)indHorm;
    // The refusals above leave the earlier darNorma in place; darIndHorm at -1, not the code,
    // tells that the state cannot be used.
    s_dar.darNorma = (uint16_t)norma0;
    s_dar.darIndHorm = (int16_t)indHorm;
    s_dar.darFcdRect = s_kp_cm2(dimhorm_tension_bloque(nh, indHorm));
    s_dar.darFactProf = dimhorm_factor_profundidad(nh, indHorm);
    // Force per cm of width and per cm of neutral axis depth: a block of 100 kp/cm2 with factor
    // 0.8 gives 80.
    s_dar.darFactFcd = s_dar.darFactProf * s_dar.darFcdRect;
    s_dar.darDefLimAcero = dimhorm_deform_min_barras(nh);
    s_dar.darDefUltHorm = dimhorm_deform_max_hormigon(nh);
    s_dar.darCoefEquiv = DatMater.coefCompatibilizacion_TA;

    double fck = s_kp_cm2(dmater_fck(h));   // the record's own kp/cm2
    switch (norma0) {
    case 1: s_dar.darFcv = s_fcv_norma2[indHorm] / 10.0; break;
    // The root is taken of fck divided by the factor and then multiplied back, so darFcv comes out
    // in kp/cm2 as for the other codes.
    case 4: s_dar.darFcv = DATMATER_FACTOR_MPA * std::sqrt(fck / DATMATER_FACTOR_MPA); break;
    case DAR_N_ACI:
    case DAR_N_ACI_CHILE: s_dar.darFcv = 0.85 * 0.53 * std::sqrt(fck); break;
    default: s_dar.darFcv = 0.5 * std::sqrt(s_kp_cm2(dmater_fcd(h))); break;   // codes 1, 3, 4
    }
    // A zero block stress would later be a divisor in dar_armado_seccion, so the concrete is
    // refused here.
    if (s_dar.darFcdRect <= 0. || s_dar.darFactFcd <= 0.) {
        s_dar.darIndHorm = -1;
        s_dar.darFcv = 0.;
        return falla("concrete %d has no strength", indHorm);
    }
    return CIERTO;
}

// Design yield (kp/cm2) and yield strain of a steel; FALSO when unusable.
static BOOL fluencia(int acero, double *fyd, double *eps_y)
{
    const acero_t *a = &DatMater.acero[acero];
    // The negated tests also refuse a NaN, which would slip past a plain <= 0.
    if (!(a->gamma_s > 0.) || !(a->Es > 0.) || !(a->fyk > 0.)) return FALSO;
    *fyd = a->fyk / a->gamma_s;
    *eps_y = *fyd / a->Es;
    return CIERTO;
}

static BOOL par_con_cuantias(int acero, int horm)
{
    const mat_acero_t *m = DatMater.mat_acero;
    if (m == NULL || m[acero].hormigon == NULL) return FALSO;
    const mat_acero_horm_t *p = &m[acero].hormigon[horm];
    return p->compatibilidad && p->cuanmin != NULL;
}

BOOL dar_aceros(int indAceN, int indAceP, int indAceE)
{
    s_motivo[0] = '\0';
    if (s_dar.darIndHorm < 0) return falla("no concrete set before the steels");
    if (indAceN == s_dar.darUltAceN && indAceP == s_dar.darUltAceP && indAceE == s_dar.darUltAceE) return CIERTO;
    // Set again only after the last check, so a refused call leaves no steels and the next call
    // cannot take the early return with stale yields.
    s_dar.darUltAceN = s_dar.darUltAceP = s_dar.darUltAceE = -1;
    int n = DatMater.numAceros;
    if (DatMater.acero == NULL) n = 0;
    if (indAceN < 0 || indAceN >= n) return falla("negative steel %d is not one of the %d steels", indAceN, n);
    if (indAceP < 0 || indAceP >= n) return falla("positive steel %d is not one of the %d steels", indAceP, n);
    if (indAceE < -1 || indAceE >= n) return falla("extra steel %d is not one of the %d steels", indAceE, n);
    double fydN, eyN, fydP, eyP, fydE = 0., eyE = 0.;
    if (!fluencia(indAceN, &fydN, &eyN)) return falla("steel %d has no yield strength", indAceN);
    if (!fluencia(indAceP, &fydP, &eyP)) return falla("steel %d has no yield strength", indAceP);
    if (indAceE >= 0 && !fluencia(indAceE, &fydE, &eyE)) return falla("steel %d has no yield strength", indAceE);
    if (!par_con_cuantias(indAceN, s_dar.darIndHorm))
        return falla("steel %d is not compatible with concrete %d", indAceN, s_dar.darIndHorm);
    if (!par_con_cuantias(indAceP, s_dar.darIndHorm))
        return falla("steel %d is not compatible with concrete %d", indAceP, s_dar.darIndHorm);

    double eu = s_dar.darDefUltHorm;
    // Plane strain between concrete at eu and steel at its yield: with eu 0.0035 and yields 0.0020
    // and 0.0022 the larger one gives 0.0035 / 0.0057 = 0.614, the smaller depth ratio.
    double xiN = eu / (eu + std::max(eyN, eyP));   // the larger yield strain of the two faces
    double xiP = eu / (eu + eyP);
    double xiE = indAceE >= 0 ? eu / (eu + eyE) : 0.;
    if (s_dar.darNorma == 2) {   // code 3 caps the depth
        // With eu 0.0035 the cap is 0.0035 / 0.0065 = 0.538, so it acts on steels whose yield
        // strain is below 0.003. An absent extra steel keeps its 0.
        double tope = eu / (eu + 0.003);
        xiN = std::min(xiN, tope);
        xiP = std::min(xiP, tope);
        xiE = std::min(xiE, tope);
    } else if (s_dar.darNorma == DAR_N_ACI || s_dar.darNorma == DAR_N_ACI_CHILE) {
        double tope = eu / (eu + 0.005);   // tension-controlled: net tensile strain >= 0.005
        xiN = tope;
        xiP = tope;
        xiE = indAceE >= 0 ? tope : 0.;
    }
    s_dar.darFydN = fydN;
    s_dar.darFydP = fydP;
    s_dar.darFydE = fydE;
    s_dar.darXiN = xiN;
    s_dar.darXiP = xiP;
    s_dar.darXiE = xiE;
    s_dar.darUltAceN = (int16_t)indAceN;
    s_dar.darUltAceP = (int16_t)indAceP;
    s_dar.darUltAceE = (int16_t)indAceE;
    return CIERTO;
}

/* ---------------------------------------------------------------- design */

BOOL dar_armado_seccion(double b, double h, double M, double recS, double recI, int tipo_arm,
                        float *Us, float *U_s)
{
    s_motivo[0] = '\0';
    *Us = 0.f;
    *U_s = 0.f;
    // rt is the cover of the tension face and rc that of the compression face; the two kinds of
    // moment swap recS and recI.
    double fyd, xi, rt, rc;
    if (tipo_arm == DAR_NEGATIVO) {
        if (s_dar.darUltAceN < 0) return falla("no steels set before the design");
        fyd = s_dar.darFydN, xi = s_dar.darXiN, rt = recS, rc = recI;
    } else if (tipo_arm == DAR_POSITIVO) {
        if (s_dar.darUltAceP < 0) return falla("no steels set before the design");
        fyd = s_dar.darFydP, xi = s_dar.darXiP, rt = recI, rc = recS;
    } else {
        return falla("reinforcement kind %d is neither negative nor positive", tipo_arm);
    }
    if (!(b > 0.) || !(h > 0.)) return falla("section %g x %g cm has no area", b, h);
    if (!std::isfinite(M) || M < 0.) return falla("moment %g is not a design moment", M);
    if (!(recS > 0.) || !(recS < h)) return falla("top cover %g cm is not inside the depth %g cm", recS, h);
    if (!(recI > 0.) || !(recI < h)) return falla("bottom cover %g cm is not inside the depth %g cm", recI, h);
    double d = h - rt;
    // The compression steel must lie nearer the compressed face than the tension steel: d - rc is
    // the lever arm, and a divisor, further down.
    if (!(d > rc)) return falla("cover %g cm reaches the effective depth %g cm", rc, d);

    if (M == 0.) return CIERTO;   // no moment, no steel

    // Codes 3, 6 and 7 raise the moment here, 90000 becoming 100000 under M / 0.9; the other codes
    // take M as given.
    double Md = M;
    if (s_dar.darNorma == 2) Md = M * 1.75;
    else if (s_dar.darNorma == DAR_N_ACI || s_dar.darNorma == DAR_N_ACI_CHILE) Md = M / 0.9;

    double As_f, Acomp_f;
    if (s_dar.darNorma == 3) {   // working stresses
        double s = s_kp_cm2(dmater_fck((uint16_t)s_dar.darIndHorm));   // the record's fck
        double n = s_dar.darCoefEquiv;
        if (!(s > 0.) || !(n > 0.)) return falla("no allowable stresses for concrete %d", s_dar.darIndHorm);
        // Depth at which concrete and steel reach their stresses together. With d 20, s 100, fyd
        // 1500 and n 15, fyd / n is 100 and xb is 10; for b 100, Mb is then 833333 kp cm.
        double xb = d * s / (s + fyd / n);
        double Mb = b * s * xb / 2. * (d - xb / 3.);
        double As, A_s;
        if (Md <= Mb) {
            // Equilibrium of the cracked section is a cubic in x; putting x = d - u turns it into
            // u^3 - 3pu + 2q = 0, which the cosine below solves.
            double k = 2. * n * Md / (fyd * b);
            double p = d * d + k;
            double q = d * d * d;
            // Keeps the acos argument below 1, the case in which the cubic has three real roots.
            if (!(q * q < p * p * p)) return falla("moment %g gives no neutral axis", M);
            // Picks the root between 0 and d. In the example above, a moment equal to Mb gives k
            // 166.7, p 566.7 and x 10, the balanced depth again.
            double x = d - 2. * std::sqrt(p) * std::cos((std::acos(q / (p * std::sqrt(p))) + 3.141592653589793) / 3.);
            if (!(x >= 0.) || !(x < d)) return falla("moment %g gives a neutral axis outside the section", M);
            As = b * x * x / (2. * n * (d - x));
            A_s = 0.;
        } else {
            double c = rt;
            if (!(xb > c)) return falla("cover %g cm reaches the balanced depth %g cm", c, xb);
            A_s = (Md - Mb) / ((d - c) * ((xb - c) / xb) * n * s);
            As = ((xb - c) * n * A_s + 0.5 * b * xb * xb) / ((d - xb) * n);
        }
        // The cubic's branch works with areas in cm2; the results are forces in kp, as the
        // rectangular block gives them directly.
        As_f = As * fyd;
        Acomp_f = A_s * fyd;
    } else {   // rectangular stress block
        double lam = s_dar.darFactProf;
        double C = s_dar.darFactFcd * b;
        double eu = s_dar.darDefUltHorm;
        double x_lim = xi * d;
        double M_lim = (d - 0.5 * lam * x_lim) * C * x_lim;
        // From Md = C x (d - lam x / 2), solved for x. With d 20, lam 0.8, C 8000 and Md 1075200,
        // disc is 625 - 336 = 289 and x is 25 - 17 = 8, a force of 64000 kp.
        double disc = (d / lam) * (d / lam) - Md / (0.5 * lam * C);
        if (Md <= M_lim) {
            // darDefLimAcero is negative, so the divisor is the sum of the two strains. A smaller
            // moment, with a shallower axis, keeps the lever arm z1, slightly shorter than the
            // real one.
            double x1 = d * eu / (eu - s_dar.darDefLimAcero);   // depth where the steel reaches its limit strain
            double z1 = d - 0.5 * lam * x1;
            if (Md < z1 * C * x1) {
                As_f = Md / z1;
            } else {
                if (!(disc >= 0.)) return falla("moment %g gives no neutral axis", M);
                As_f = C * (d / lam - std::sqrt(disc));
            }
            Acomp_f = 0.;
        } else {
            // The moment above M_lim is carried by a couple of steel forces at arm d - rc: an
            // excess of 170000 at 17 cm adds 10000 kp to both faces, and the concrete stays at
            // x_lim.
            Acomp_f = (Md - M_lim) / (d - rc);
            As_f = C * x_lim + Acomp_f;
        }
    }
    // Us and U's are still 0 here, so a NaN, an infinity or a negative force does not reach the
    // caller.
    if (!std::isfinite(As_f) || !std::isfinite(Acomp_f) || As_f < 0. || Acomp_f < 0.)
        return falla("moment %g gives no steel", M);
    *Us = (float)As_f;
    *U_s = (float)Acomp_f;
    return CIERTO;
}

BOOL dar_longitudes_anclaje(double cm, double cmRedAnt, double cmRed, int acero, int horm, int indDiam,
                            BOOL acc_din, int armado, double *L1_m, double *L2_cm, double *L3_cm,
                            BOOL minimos)
{
    s_motivo[0] = '\0';
    *L1_m = *L2_cm = *L3_cm = 0.;
    if (armado != 0 && armado != 1 && armado != 2) return falla("bar position %d is neither bottom nor top", armado);
    if (acero < 0 || acero >= DatMater.numAceros || DatMater.acero == NULL)
        return falla("steel %d is not one of the %u steels", acero, (unsigned)DatMater.numAceros);
    if (!horm_valido(horm)) return falla("concrete %d is not one of the %u concretes", horm, (unsigned)DatMater.numHorms);
    if (DatMater.mat_acero == NULL || DatMater.mat_acero[acero].hormigon == NULL)
        return falla("steel %d has no anchorage table", acero);
    const mat_acero_horm_t *par = &DatMater.mat_acero[acero].hormigon[horm];
    if (!par->compatibilidad || par->diametro == NULL)
        return falla("steel %d has no anchorage table with concrete %d", acero, horm);
    uint16_t serie = DatMater.acero[acero].serie;
    if (serie >= DatMater.numSeries || DatMater.serie == NULL || indDiam < 0 || indDiam >= DatMater.serie[serie].numDiams)
        return falla("bar %d is not in the series of steel %d", indDiam, acero);
    // The flag chooses the half of the table row, so a value other than the two is refused, not
    // taken as true.
    if (acc_din != FALSO && acc_din != CIERTO) return falla("dynamic-action flag %d", (int)acc_din);
    double A[5];
    int primero = armado == 0 ? 0 : 5;   // kinds 0..4 bottom bars, 5..9 top bars
    for (int k = 0; k < 5; k++) {
        // Element 0 of a half is skipped: the third length of a top bar without dynamic action is
        // element 0 + 1 + 5 + 2 = 8.
        uint16_t v = par->diametro[indDiam][(acc_din ? DATMATER_BYTES_MITAD : 0) + 1 + primero + k];
        if (v == 0) return falla("anchorage %d of bar %d of steel %d is 0 cm", primero + k + 1, indDiam, acero);
        A[k] = v;
    }
    double r;
    if (cmRed - cmRedAnt == 0.) {
        if (cm - cmRedAnt != 0.) return falla("bar %d anchors %g with no provided area", indDiam, cm);
        r = 0.;
    } else {
        // Quantities are measured above cmRedAnt: a need of 6 out of 10 with cmRedAnt 2 gives 4 /
        // 8 = 0.5.
        r = (cm - cmRedAnt) / (cmRed - cmRedAnt);
    }
    // Tested before the clamp, which would let a NaN through.
    if (!std::isfinite(r)) return falla("bar %d anchors %g of %g", indDiam, cm, cmRed);
    r = std::clamp(r, 0., 1.);
    // Of the five lengths, 0 and 2 shrink with r, 1 and 3 are their minima and 4 is given whole.
    // With r 0.5, 30 cm and a minimum of 20, L1 is 15 raised to 20, or 0.20 m.
    double L1 = r * A[0], L2 = r * A[2];
    if (minimos) {
        L1 = std::max(L1, A[1]);
        L2 = std::max(L2, A[3]);
    }
    *L1_m = L1 / 100.;
    *L2_cm = L2;
    *L3_cm = A[4];
    return CIERTO;
}

double dar_coef_cortante_aci(void)
{
    if (s_dar.darNorma != DAR_N_ACI && s_dar.darNorma != DAR_N_ACI_CHILE) {
        // The result is a number, so the reason is written here and 0 stands for the refusal.
        snprintf(s_motivo, sizeof s_motivo, "design code %d is not an ACI code", s_dar.darNorma + 1);
        return 0.;
    }
    return 0.85;
}
