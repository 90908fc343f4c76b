// secmixta.cpp - composite section of a steel beam under a concrete slab.
#define MODULO_FUENTE "secmixta (SECCION)"

#include "secmixta.h"

#include <cmath>

#include "paramsec.h"
#include "veassert.h"

// Works out stiffness and plastic strength of a steel profile with a slab on top. The elastic path
// divides the slab by the modular ratio to make it equivalent steel, finds the common centroid and
// adds both parts' second moments about it; the cracked routine first iterates on the slab depth,
// then hands the reduced slab to the same effective routine. The plastic path fixes the slab
// compression, locates the resultant of the yielded steel by trying upper flange, web and lower
// flange in turn, and multiplies force by lever arm. Inputs must share one consistent set of
// units.
double secmixta_coef_equivalencia(double Ec, double Es, double coef_fluencia)
{
    ASERTO(Ec > 100.);
    ASERTO(Es > Ec);
    ASERTO(Es < 1e9);
    ASERTO(coef_fluencia > -0.00001 && coef_fluencia < 6.);
    // Creep raises the ratio, so a long-loaded slab counts as less steel: Es 200000, Ec 25000 and
    // a coefficient of 2 give 24 instead of 8.
    return Ec != 0. ? Es * (1. + coef_fluencia) / Ec : 0.;
}

double secmixta_area_homogeneizada(double area_perfil, double espesor_losa,
                                   double ancho_efectivo_losa, double coef_equivalencia)
{
    ASERTO(area_perfil > 0.);
    ASERTO(espesor_losa > 0.);
    ASERTO(coef_equivalencia > 1.);
    // The negated test also catches NaN; without a usable ratio the slab adds nothing.
    if (!(coef_equivalencia > 0.))
        return area_perfil;
    return area_perfil + espesor_losa * ancho_efectivo_losa / coef_equivalencia;
}

double secmixta_coord_cdg(double area_perfil, double h, double zs, double espesor_losa,
                          double distancia_al_perfil, double ancho_efectivo_losa,
                          double coef_equivalencia)
{
    ASERTO(distancia_al_perfil > -0.00001);
    const double e = espesor_losa, n = coef_equivalencia;
    const double H = h + distancia_al_perfil + e;
    const double At = secmixta_area_homogeneizada(area_perfil, e, ancho_efectivo_losa, n);
    const double Ac = n > 0. ? e * ancho_efectivo_losa / n : 0.;
    // Area-weighted mean of the two centre heights. A 5000 profile 300 deep with zs 0, under a
    // touching slab 100 by 1500 at n = 10, has Ac = 15000 and zG = (15000*350 + 5000*150)/20000 =
    // 300, so 100 is returned.
    const double zG = (Ac * (H - e / 2.) + area_perfil * (h / 2. + zs)) / At;
    return zG - H / 2.;
}

double secmixta_inercia_parcial(double I_simple, double I_compuesta,
                                double fraccion_accion_compuesta)
{
    ASERTO(I_simple > 0.);
    ASERTO(I_compuesta > I_simple);
    ASERTO(fraccion_accion_compuesta > 0.2499999 && fraccion_accion_compuesta < 1.000001);
    // A negative fraction, already reported, becomes 0 so that the square root stays real; 0.25
    // gives half of the composite gain.
    const double f = fraccion_accion_compuesta > 0. ? fraccion_accion_compuesta : 0.;
    return I_simple + std::sqrt(f) * (I_compuesta - I_simple);
}

double secmixta_inercia_efectiva(double area_perfil, double h, double zs, double I_simple,
                                 double espesor_losa, double distancia_al_perfil,
                                 double ancho_efectivo_losa, double coef_equivalencia,
                                 double fraccion_accion_compuesta)
{
    const double e = espesor_losa, b = ancho_efectivo_losa, n = coef_equivalencia;
    const double H = h + distancia_al_perfil + e;
    // The centroid comes back relative to H/2, so H/2 is added to return to heights above the
    // profile's underside.
    const double zG = secmixta_coord_cdg(area_perfil, h, zs, e, distancia_al_perfil, b, n) + H / 2.;
    const double ds = zG - h / 2. - zs;
    const double dc = H - e / 2. - zG;
    // The distances are squared below, which would hide a centroid lying outside the span between
    // the steel and slab centres; these checks report it.
    ASERTO_TEXTO(ds > 0., "distancia_acero > 0.");
    ASERTO_TEXTO(dc > 0., "distancia_losa > 0.");
    // Parallel-axis sum in steel units: the slab's own second moment and its transfer term are
    // both divided by n, as its area was for the centroid.
    const double Ic = I_simple + area_perfil * ds * ds +
                      paramsec_inercia_y_rectangulo(e, b) / n + (e * b / n) * dc * dc;
    return secmixta_inercia_parcial(I_simple, Ic, fraccion_accion_compuesta);
}

double secmixta_inercia_fisurada(double area_perfil, double h, double zs, double I_simple,
                                 double espesor_losa, double distancia_al_perfil,
                                 double ancho_efectivo_losa, double coef_equivalencia,
                                 double fraccion_accion_compuesta, double *coord_cdg,
                                 double *profundidad)
{
    const double e = espesor_losa, d = distancia_al_perfil, b = ancho_efectivo_losa;
    const double n = coef_equivalencia;
    const double H = h + d + e;
    double cdg = secmixta_coord_cdg(area_perfil, h, zs, e, d, b, n);
    // Depth of the centroid below the slab's top. If it reaches the slab's underside the whole
    // slab acts and no iteration is needed.
    double x = H / 2. - cdg;
    if (x >= e) {
        x = e;
    } else {
        // The reduced slab keeps its top at H: its clear distance grows by
        // what its depth loses, so every pass measures the same section.
        int pasadas = 0;
        for (;;) {
            const double p = x;
            cdg = secmixta_coord_cdg(area_perfil, h, zs, x, d + (e - x), b, n);
            const double xn = H / 2. - cdg;
            // A depth beyond the real slab is rejected in favour of the previous one, which makes
            // the change zero and ends the loop.
            x = xn > e ? p : xn;
            pasadas++;
            ASERTO_TEXTO(pasadas < 1000, "numPasadas < 1000");
            // With the 5000 profile 300 deep, a touching slab 200 by 1500 and n = 10, x starts at
            // 135.7, becomes 123.5 and settles near 123.0. The cap ends a run that does not
            // settle, keeping the last depth.
            if (fabs(x - p) <= 0.0001 || pasadas >= 1000)
                break;
        }
    }
    if (coord_cdg != NULL)
        *coord_cdg = cdg;
    if (profundidad != NULL)
        *profundidad = x;
    // The lost depth is added to the clear distance here too, so H matches the one used in the
    // iteration.
    return secmixta_inercia_efectiva(area_perfil, h, zs, I_simple, x, d + (e - x), b, n,
                                     fraccion_accion_compuesta);
}

// ---------------------------------------------------------------------------
// Plastic moment
// ---------------------------------------------------------------------------

double secmixta_compresion_hormigon(double fc)
{
    ASERTO(fc > 0.1 && fc < 100000.);
    return 0.85 * fc;
}

double secmixta_profundidad_bloque(double C, double fc, double b)
{
    ASERTO(b > 0.0001);
    // Force carried per unit of block depth; a zero value yields depth 0 instead of a division by
    // zero.
    const double q = secmixta_compresion_hormigon(fc) * b;
    return q != 0. ? C / q : 0.;
}

// With all the steel yielded, turning a force P from tension to compression lowers the net tension
// by 2P, so P = (Us - F)/2. Dividing by the flange's force per unit depth gives the compressed
// depth, valid only while it stays within the flange.
double secmixta_profundidad_ala_sup(double Us, double F, double canto_ala_sup, double Fy)
{
    ASERTO(canto_ala_sup > 0.0001);
    const double q = canto_ala_sup * Fy;
    return q != 0. ? ((Us - F) / 2.) / q : 0.;
}

// The same compressed force, less the upper flange already wholly in compression; the result is
// measured from the top of the web.
double secmixta_profundidad_alma(double Us, double F, double Fts, double espesor_alma, double Fy)
{
    ASERTO(espesor_alma > 0.0001);
    const double q = espesor_alma * Fy;
    return q != 0. ? ((Us - F) / 2. - Fts) / q : 0.;
}

// Upper flange and web are both wholly compressed here, and the depth is measured from the top of
// the lower flange.
double secmixta_profundidad_ala_inf(double Us, double F, double Fts, double Fw,
                                    double canto_ala_inf, double Fy)
{
    ASERTO(canto_ala_inf > 0.0001);
    const double q = canto_ala_inf * Fy;
    return q != 0. ? ((Us - F) / 2. - Fts - Fw) / q : 0.;
}

double secmixta_posicion_resultante_acero(double Us, double h, double bs, double tfs, double bi,
                                          double tfi, double F, double Fy)
{
    // The web takes whatever force the flanges leave, so any profile area outside the three plates
    // is spread over the web through the equivalent tw below.
    const double Fts = bs * tfs * Fy, Fbi = bi * tfi * Fy, Fw = Us - Fts - Fbi;
    const double hw = h - tfs - tfi;
    ASERTO(Fw > 0.0001);
    ASERTO(F > 0.00001 && F < Us + 0.00001);
    const double tw = Fy * hw != 0. ? Fw / (Fy * hw) : 0.;
    double G;
    double a = secmixta_profundidad_ala_sup(Us, F, bs, Fy);
    ASERTO(a > -0.00000001);
    // G is the moment of the net steel tension about the profile's top, compression counting
    // negative. For flanges 100 by 10, a 200 by 5 web, Fy 250 and F 500000, Us is 750000 and a =
    // 125000/25000 = 5, inside the flange; G/F is then 163.75.
    if (tfs + 0.0001 > a) {
        G = Fbi * (h - tfi / 2.) + Fw * (tfs + hw / 2.) + (bs * Fy / 2.) * (tfs * tfs - 2. * a * a);
    } else {
        a = secmixta_profundidad_alma(Us, F, Fts, tw, Fy);
        ASERTO(a > -0.00000001);
        if (hw + 0.0001 > a) {
            // The upper flange and the top a of the web push, while the rest of the web and the
            // lower flange pull.
            G = Fbi * (h - tfi / 2.) - Fts * tfs / 2. - a * tw * Fy * (tfs + a / 2.) +
                (hw - a) * tw * Fy * (tfs + (hw + a) / 2.);
        } else {
            // Reached only when the lower flange's force exceeds half of Us + F, as in a profile
            // with a heavy lower flange.
            a = secmixta_profundidad_ala_inf(Us, F, Fts, Fw, bi, Fy);
            ASERTO(a > -0.00000001);
            ASERTO(a < tfi);
            G = -Fts * tfs / 2. - Fw * (tfs + hw / 2.) - a * bi * Fy * (tfs + hw + a / 2.) +
                (tfi - a) * bi * Fy * (tfs + hw + (tfi + a) / 2.);
        }
    }
    const double pos_resultante = G;
    ASERTO(pos_resultante > -0.00001);
    return F != 0. ? G / F : 0.;
}

double secmixta_momento_plastico(double Fy, double area_perfil, double h, double bs, double tfs,
                                 double bi, double tfi, double fc, double espesor_losa,
                                 double distancia_al_perfil, double ancho_efectivo_losa,
                                 double fraccion_accion_compuesta)
{
    const double e = espesor_losa, b = ancho_efectivo_losa, f = fraccion_accion_compuesta;
    ASERTO(Fy > fc);
    ASERTO(area_perfil > 0.);
    ASERTO(ancho_efectivo_losa > 0.0001);
    const double T = area_perfil * Fy;
    const double Cmax = secmixta_compresion_hormigon(fc) * b * e;
    double C, yc;
    // The weaker side governs: the steel yields before the full slab crushes, or the reverse. The
    // fraction f then scales that limit.
    if (T < Cmax) {
        C = f * T;
        yc = secmixta_profundidad_bloque(C, fc, b) / 2.;
    } else {
        C = f * Cmax;
        // When the slab governs, the compression is kept at mid-depth even for f below 1, which
        // gives a shorter arm than a shallower block would.
        yc = e / 2.;
    }
    const double ys = secmixta_posicion_resultante_acero(T, h, bs, tfs, bi, tfi, C, Fy);
    // Measured from block centre to steel resultant. Since ys already combines the steel's tension
    // and compression, C times this arm includes the bending carried by the profile itself.
    const double brazo = e + distancia_al_perfil + ys - yc;
    ASERTO(brazo > 0.00001);
    return brazo * C;
}

double secmixta_momento_plastico_simetrico(double Fy, double area_perfil, double h, double bf,
                                           double tf, double fc, double espesor_losa,
                                           double distancia_al_perfil,
                                           double ancho_efectivo_losa,
                                           double fraccion_accion_compuesta)
{
    return secmixta_momento_plastico(Fy, area_perfil, h, bf, tf, bf, tf, fc, espesor_losa,
                                     distancia_al_perfil, ancho_efectivo_losa,
                                     fraccion_accion_compuesta);
}

void secmixta_propiedades(double h, double ancho_perfil, double area_perfil, double I_simple,
                          double coef_equivalencia, double ancho_efectivo_losa,
                          double espesor_losa, double distancia_al_perfil,
                          double fraccion_accion_compuesta, double *area, double *inercia,
                          double *desplazamiento, double *ancho, double *canto)
{
    if (area != NULL)
        *area = secmixta_area_homogeneizada(area_perfil, espesor_losa, ancho_efectivo_losa,
                                            coef_equivalencia);
    // zs is passed as 0, so the profile's centroid is taken at its mid-depth.
    if (inercia != NULL)
        *inercia = secmixta_inercia_efectiva(area_perfil, h, 0., I_simple, espesor_losa,
                                             distancia_al_perfil, ancho_efectivo_losa,
                                             coef_equivalencia, fraccion_accion_compuesta);
    // This is h/2 - H/2: a touching slab 100 thick puts the profile's mid-depth 50 below the
    // composite one.
    if (desplazamiento != NULL)
        *desplazamiento = -(espesor_losa + distancia_al_perfil) / 2.;
    if (ancho != NULL)
        *ancho = ancho_perfil > ancho_efectivo_losa ? ancho_perfil : ancho_efectivo_losa;
    if (canto != NULL)
        *canto = h + espesor_losa + distancia_al_perfil;
}
