// critarm.cpp - the detailing rules of a wall piece (see critarm.h).
#define MODULO_FUENTE "critarm (ARMADO2D)"
#include "critarm.h"

#include "datmater.h"
#include "veassert.h"

// Computes the limits that the steel, diameters and spacings of a wall piece are held to, from its
// dimensions, its bars and the design code in the global DatMater. The code is read anew whenever
// a rule asks for it, so DatMater must be filled before a rule runs, and changing it changes the
// next answer. Small helpers bring the material values to the units of the formulas and answer 0
// for a null series. critarm_Es_Pilar splits pieces into column-like and wall, and
// critarm_Obligatorio_Armado_Transversal decides whether the tied spacings apply; several limits
// branch on these two.
static int norma(void) { return (int)DatMater.normaHorm; }
static bool norma_valida(void) { return norma() >= 1 && norma() <= 7; }
static bool norma_aci(void) { return norma() == NORMA_ACI || norma() == NORMA_ACI_CHILE; }

// Strengths in kp/cm2 (the materials answer t/m2).
static double fy(uint16_t indAcero) { return dmater_fyd(indAcero) / 10.; }
static double fyk(uint16_t indAcero) { return dmater_fyk(indAcero) / 10.; }
static double fcd(uint16_t indHorm) { return dmater_fcd_pilares(indHorm) / 10.; }

static double mm(const serie_diametros_t *s, uint16_t i) { return s != NULL ? dmater_diam_mm_diametro(s, i) : 0.; }
static double m2(const serie_diametros_t *s, uint16_t i) { return s != NULL ? dmater_area_m2_diametro(s, i) : 0.; }
static double por_metro(double area, double sep) { return sep > 0. ? area / sep : 0.; }

static bool hay_ancho(double ancho_m) { return ancho_m > 0.; }

double critarm_Minimo(double a, double b) { return b < a ? b : a; }
double critarm_Maximo(double a, double b) { return b > a ? b : a; }

double critarm_Lado_Minimo_x_Espesor_Para_Ser_Pantalla(void) { return 5.0; }

// The bound is inclusive: with t = 0.25 a width of 1.25 m is still column-like and 1.26 m is a
// wall.
BOOL critarm_Es_Pilar(double t, double ancho_m)
{
    return hay_ancho(ancho_m) && t * critarm_Lado_Minimo_x_Espesor_Para_Ser_Pantalla() >= ancho_m ? CIERTO : FALSO;
}

double critarm_Esbeltez_Maxima(void)
{
    switch (norma()) {
    case 2: return 120.;
    case 3: return 70.;
    case 5: return 80.;
    case 1: case 4: case 6: case 7: return 100.;
    default: ERROR_INTERNO(); return 0.;
    }
}

// The 0.5 turns the ratio of the whole section into steel per face. With t = 0.30, c = 0.06, fc =
// 200 and f = 4000, fc / f is 0.05, so c governs and the answer is 0.30 x 0.5 x 0.06 = 0.009 m2/m.
double critarm_Cuantia_Maxima_Vertical(double t, uint16_t indHorm, uint16_t indAcero)
{
    double c = 0.06;
    if (!norma_valida()) ERROR_INTERNO();
    else if (norma() == 2) c = 0.04;
    else if (norma_aci()) c = 0.08;
    const double fc = fcd(indHorm), f = fy(indAcero);
    ASERTO(fc > 0.01 && f > fc);
    return t * 0.5 * critarm_Maximo(c, f > 0. ? fc / f : 0.);
}

// The base ratio is 0.06 whatever the code. The steel index comes before the concrete index here,
// the reverse of critarm_Cuantia_Maxima_Vertical; both are uint16_t, so swapped arguments would
// compile.
double critarm_Cuantia_Maxima_Horizontal(double t, uint16_t indAcero, uint16_t indHorm)
{
    const double fc = fcd(indHorm), f = fy(indAcero);
    ASERTO(fc > 0.001 && f > fc);
    return t * 0.5 * critarm_Maximo(0.06, f > 0. ? fc / f : 0.);
}

// Code 5's width rule: column-like up to 5 t, wall from 6 t, linear between.
static double rho_norma5(double t, double ancho_m, double pilar, double muro, double a, double b)
{
    if (!hay_ancho(ancho_m) || ancho_m >= 6. * t) return muro;
    if (ancho_m <= 5. * t) return pilar;
    // a and b must make the line meet both ends. For the vertical steel 0.028 - 0.004 x 5 = 0.008
    // and 0.028 - 0.004 x 6 = 0.004; for the horizontal steel 0.014 - 0.002 x 5 = 0.004 and 0.014
    // - 0.002 x 6 = 0.002.
    return a - b * ancho_m / t;
}

// sep and area belong to the bars of the other direction, the ones that feed the one-fifth term of
// both minima.
static void precondiciones_minimo(double t, double sep, double area)
{
    ASERTO(t > 0.01 && t < 2.);
    ASERTO(sep > 0.001 && sep < 10.);
    ASERTO(area > 0.);
}

// ACI 318-19 11.6.1 (NCh 430 / ACI 318-05 14.3.2, 14.3.3): the lower wall
// minima hold for deformed bars up to No. 5 (16 mm) of fy 420 MPa or more.
static bool aci_barra_fina_fuerte(double f, double diam_mm) { return f >= 4200. && diam_mm <= 16. + 0.05; }

// Takes the larger of the code's ratio, halved for one face, and one fifth of the horizontal steel
// per metre. Under code 1, a wall with t = 0.25 and horizontal bars of 0.0000785 m2 every 0.20 m
// gives 0.00025 against 0.0000785, so 0.00025 m2/m governs.
double critarm_Cuantia_Minima_Vertical(double t, double ancho_m, uint16_t indAcero, double diam_mm, double areaH,
                                       double sepH)
{
    precondiciones_minimo(t, sepH, areaH);
    const bool pilar = critarm_Es_Pilar(t, ancho_m);
    const double f = fy(indAcero);
    double rho = 0.;
    switch (norma()) {
    case 1: case 3: case 4: rho = pilar ? 0.004 : 0.002; break;
    case 2: rho = pilar ? (f >= 3000. ? 0.006 : 0.008) : (f >= 3000. ? 0.003 : 0.004); break;
    case 5: rho = rho_norma5(t, ancho_m, 0.008, 0.004, 0.028, 0.004); break;
    case 6: case 7: rho = pilar ? 0.01 : (aci_barra_fina_fuerte(f, diam_mm) ? 0.0012 : 0.0015); break;
    default: ERROR_INTERNO(); break;
    }
    return critarm_Maximo(rho * t * 0.5, 0.2 * por_metro(areaH, sepH));
}

// Mirrors the vertical minimum with the vertical bars feeding the one-fifth term, so heavy
// vertical steel raises the horizontal minimum. diam_mm matters only for walls under codes 6 and
// 7, and hayEmpujes only for walls under code 1.
double critarm_Cuantia_Minima_Horizontal(double areaV, double sepV, double t, double ancho_m, uint16_t indAcero,
                                         double diam_mm, BOOL hayEmpujes)
{
    precondiciones_minimo(t, sepV, areaV);
    const bool pilar = critarm_Es_Pilar(t, ancho_m);
    const double f = fy(indAcero);
    double rho = 0.;
    switch (norma()) {
    case 1: rho = pilar ? 0.002 : hayEmpujes ? (fyk(indAcero) >= 4500. ? 0.0016 : 0.002) : 0.001; break;
    case 2: rho = pilar ? (f >= 3000. ? 0.003 : 0.004) : (f >= 3000. ? 0.002 : 0.0025); break;   // REBAP art. 141
    case 3: case 4: rho = pilar ? 0.002 : 0.001; break;
    case 5: rho = rho_norma5(t, ancho_m, 0.004, 0.002, 0.014, 0.002); break;
    // Capping f at 4200 keeps stronger steel from lowering the column-like ratio below 3.5 / 4200,
    // about 0.00083.
    case 6: case 7: rho = pilar ? 3.5 / critarm_Minimo(f, 4200.) : (aci_barra_fina_fuerte(f, diam_mm) ? 0.002 : 0.0025); break;
    default: ERROR_INTERNO(); break;
    }
    return critarm_Maximo(rho * t * 0.5, 0.2 * por_metro(areaV, sepV));
}

// t is in m and the answer in mm, so 150 t is 15 % of the thickness: 0.20 m allows 30 mm.
double critarm_Diametro_Maximo_Vertical(double t) { return 150. * t; }

double critarm_Diametro_Maximo_Horizontal(double t)
{
    ASERTO(t > 0.01 && t < 10.);
    return 150. * t;
}

// The answer is measured between bar axes: the bar itself plus a clear gap of two diameters, at
// least 25 mm. A 10 mm bar gives 0.010 + 0.025 = 0.035 m and a 20 mm bar 0.020 + 0.040 = 0.060 m;
// the gap starts to grow above 12.5 mm.
static double separacion_minima(double diam_mm)
{
    ASERTO(diam_mm > 0.1 && diam_mm < 100.);
    const double d = diam_mm / 1000.;
    return d + critarm_Maximo(2. * d, 0.025);
}

double critarm_Separacion_Minima_Vertical(double diam_mm) { return separacion_minima(diam_mm); }
double critarm_Separacion_Minima_Horizontal(double diam_mm) { return separacion_minima(diam_mm); }

static double k_espesor(void)
{
    if (!norma_valida()) ERROR_INTERNO();
    return norma_aci() ? 3. : 2.;
}

// The smallest of three limits. With d = 8 mm, t = 0.20 and k = 2 they are 0.30, 0.40 and 0.24 m,
// so the bar diameter governs with 0.24.
double critarm_Separacion_Maxima_Vertical(double diam_mm, double t)
{
    return critarm_Minimo(critarm_Minimo(0.30, k_espesor() * t), 30. * diam_mm / 1000.);
}

double critarm_Separacion_Maxima_Horizontal(uint16_t dVd, uint16_t dVi, double sVd, double sVi, uint16_t dHd,
                                            uint16_t dHi, double t, double ancho_m, uint16_t indAceroV,
                                            const serie_diametros_t *serie_V, const serie_diametros_t *serie_H)
{
    // Column-like pieces belong to critarm_Separacion_Maxima_Horizontal_Pilar. The 0.0001 m lets a
    // width equal to 5 t through despite rounding.
    ASERTO(!hay_ancho(ancho_m) || ancho_m >= 5. * t - 0.0001);
    const double v = critarm_Minimo(0.30, k_espesor() * t);
    if (!critarm_Obligatorio_Armado_Transversal(dVd, dVi, sVd, sVi, t, ancho_m, serie_V)) return v;
    return critarm_Minimo(v, critarm_Separacion_Maxima_Horizontal_Atada(dVd, dVi, dHd, dHi, t, indAceroV, serie_V,
                                                                        serie_H));
}

double critarm_Separacion_Maxima_Horizontal_Atada(uint16_t dVd, uint16_t dVi, uint16_t dHd, uint16_t dHi, double t,
                                                  uint16_t indAceroV, const serie_diametros_t *serie_V,
                                                  const serie_diametros_t *serie_H)
{
    const double fVd = mm(serie_V, dVd) / 1000., fVi = mm(serie_V, dVi) / 1000.;
    const double fHd = mm(serie_H, dHd) / 1000., fHi = mm(serie_H, dHi) / 1000.;
    const double fV = critarm_Minimo(fVd, fVi);
    switch (norma()) {
    case 1: case 3: case 4: return critarm_Minimo(0.30, 15. * fV);
    case 2: return critarm_Minimo(critarm_Minimo(0.30, 2. * t), 16. * fV);
    // Code 5 also ties the spacing to the section of the horizontal bar over the diameter of the
    // vertical bar on the same face. With steel of 3500 or more, 6 mm horizontal and 25 mm
    // vertical bars give 190 x 0.006 x 0.006 / 0.025 = 0.274 m, below 12 x 0.025 = 0.30. The tests
    // on fVd and fVi avoid a division by zero; a bar of 0 mm has by then already brought s to 0
    // through fV.
    case 5: {
        const bool blando = fy(indAceroV) < 3500.;
        const double a = blando ? 21. : 12., b = blando ? 340. : 190.;
        double s = critarm_Minimo(0.30, a * fV);
        if (fVd > 0.) s = critarm_Minimo(s, b * fHd * fHd / fVd);
        if (fVi > 0.) s = critarm_Minimo(s, b * fHi * fHi / fVi);
        return s;
    }
    case 6: case 7:
        return critarm_Minimo(critarm_Minimo(critarm_Minimo(0.30, t), 16. * fV), 48. * critarm_Minimo(fHd, fHi));
    default: ERROR_INTERNO(); return 0.;
    }
}

// Starts from the tie spacing of the materials for columns, in cm, and tightens it by the smaller
// side and by the core where their factors are above 0.0001; a smaller factor means that limit
// does not apply.
double critarm_Separacion_Maxima_Horizontal_Pilar(uint16_t indAceroV, const serie_diametros_t *serie_V,
                                                  const serie_diametros_t *serie_H, double recub_cm, uint16_t indDiamV,
                                                  uint16_t indDiamH, double t, double ancho_m)
{
    const double bmin = hay_ancho(ancho_m) ? critarm_Minimo(t, ancho_m) : t;
    ASERTO(bmin > 0.01 && bmin < 10.);
    double s = dmater_estr_pilares_sep_max_cm(indAceroV, indDiamV) / 100.;
    ASERTO(s > 0.01 && s < 10.);
    const double lado = dmater_estr_pilares_factor_lado(indAceroV, indDiamV);
    if (lado > 0.0001) s = critarm_Minimo(s, lado * bmin);
    const double fnucleo = dmater_estr_pilares_factor_nucleo(indAceroV, indDiamV);
    if (fnucleo > 0.0001) {
        // Distance between the axes of the vertical bars of both faces: t less two covers (cm),
        // two horizontal bars and twice half a vertical bar (mm). With t = 0.30, cover 3, bars of
        // 8 and 16 it is 0.30 - 0.06 - 0.016 - 0.016 = 0.208 m.
        const double nucleo = t - 0.02 * recub_cm - 0.002 * mm(serie_H, indDiamH) - 0.001 * mm(serie_V, indDiamV);
        ASERTO(nucleo > 0.001);
        ASERTO(recub_cm > 0.1 && recub_cm < 100. * t);
        s = critarm_Minimo(s, fnucleo * nucleo);
    }
    ASERTO(s > 0.00001 && s < 2.);
    return s;
}

// A wall answers 0, so the minimum diameter never governs there.
double critarm_Diametro_Minimo_Horizontal(BOOL es_pilar, const serie_diametros_t *serie_H, uint16_t indAceroV,
                                          uint16_t indAceroEstr, uint16_t indDiamV)
{
    if (!es_pilar) return 0.;
    return mm(serie_H, dmater_ind_diam_estr_min(indAceroV, indAceroEstr, indDiamV));
}

// Ties become mandatory when one face alone carries more than 1 % of the section, whatever the
// valid code or the shape. With t = 0.20 the limit is 0.002 m2/m, which 16 mm bars every 0.10 m
// just pass with 0.00201. The later tests concern the bar diameter alone, so their order after the
// steel test matters.
BOOL critarm_Obligatorio_Armado_Transversal(uint16_t dVd, uint16_t dVi, double sVd, double sVi, double t,
                                            double ancho_m, const serie_diametros_t *serie_V)
{
    ASERTO(sVd >= 0.01 && sVd <= 1.);
    ASERTO(sVi >= 0.01 && sVi <= 1.);
    if (!norma_valida()) {
        ERROR_INTERNO();
        return FALSO;
    }
    const double limite = 0.01 * t;
    if (por_metro(m2(serie_V, dVd), sVd) > limite || por_metro(m2(serie_V, dVi), sVi) > limite) return CIERTO;
    if (norma() == 2 || norma_aci()) return FALSO;
    if (critarm_Es_Pilar(t, ancho_m)) return FALSO;
    // 12.5 falls between the usual 12 and 14 mm bars, so a rounding in the series cannot move a 12
    // mm bar over the limit.
    return mm(serie_V, dVd) > 12.5 || mm(serie_V, dVi) > 12.5 ? CIERTO : FALSO;
}

// 10000 m stands for no limit, which lets a caller compare spacings without a special case.
double critarm_Separacion_Maxima_Vertical_Atada(uint16_t dVd, uint16_t dVi, double sVd, double sVi, double t,
                                                double ancho_m, const serie_diametros_t *serie_V)
{
    if (!norma_valida()) {
        ERROR_INTERNO();
        return 10000.;
    }
    if (critarm_Es_Pilar(t, ancho_m) || !critarm_Obligatorio_Armado_Transversal(dVd, dVi, sVd, sVi, t, ancho_m, serie_V))
        return 10000.;
    return 0.15;
}

// Outside the ACI codes the ratio follows the strengths: fc = 170 and f = 4000 give 0.02 x 170 /
// 4000 = 0.00085.
double critarm_Cuantia_Minima_Transversal(uint16_t indAceroEstr, uint16_t indHorm)
{
    const double fc = fcd(indHorm), f = fy(indAceroEstr);
    ASERTO(10. < fc && fc < f && f < 20000.);
    if (norma_aci()) return 3.5 / critarm_Minimo(f, 4200.);
    if (!norma_valida()) {
        ERROR_INTERNO();
        return 0.;
    }
    return f > 0. ? 0.02 * fc / f : 0.;
}

// A quarter of the thickest bar of either face and direction: a 20 mm bar asks for ties of 5 mm.
// Narrow pieces also take the column tie minimum for the vertical bars of both faces. The width
// test is strict, so a width of exactly 5 t keeps the quarter alone.
double critarm_Diametro_Minimo_Transversal(const serie_diametros_t *serie_V, const serie_diametros_t *serie_T,
                                           uint16_t indAceroV, uint16_t indAceroEstr, uint16_t dVd, uint16_t dVi,
                                           uint16_t dHd, uint16_t dHi, double t, double ancho_m)
{
    const double mayor = critarm_Maximo(critarm_Maximo(mm(serie_V, dVd), mm(serie_V, dVi)),
                                        critarm_Maximo(mm(serie_T, dHd), mm(serie_T, dHi)));
    ASERTO(mayor >= 1. && mayor <= 50.);
    double d = mayor / 4.;
    if (hay_ancho(ancho_m) && ancho_m < 5. * t) {
        d = critarm_Maximo(d, mm(serie_T, dmater_ind_diam_estr_min(indAceroV, indAceroEstr, dVd)));
        d = critarm_Maximo(d, mm(serie_T, dmater_ind_diam_estr_min(indAceroV, indAceroEstr, dVi)));
    }
    ASERTO(d > 0. && d < 50.);
    return d;
}

// The factor departs from 1 only under code 5 and strictly below 0.20 m.
double critarm_Factor_Esfuerzos(double t)
{
    ASERTO(t > 0.01 && t < 2.);
    if (!norma_valida()) {
        ERROR_INTERNO();
        return 1.0;
    }
    return norma() == 5 && t < 0.2 ? 1.28572 : 1.0;
}
