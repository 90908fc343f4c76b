// calcomp.cpp - properties of built-up steel sections.
#define MODULO_FUENTE "calcomp (SECCION)"

#include "calcomp.h"

#include <cmath>
#include <initializer_list>

#include "calconf.h"
#include "paramsec.h"
#include "veassert.h"

// ---------------------------------------------------------------------------
// Haunched I
// ---------------------------------------------------------------------------

static void chk_cartelas(double h, double tw, double b, double tf, double ci, double cs,
                         double limite)
{
    // The I conditions of the plain profile.
    (void)paramsec_area_doble_te(h, tw, b, tf);
    // A T cut from the same profile keeps only one flange, so its depth cannot exceed h - tf. With
    // h = 0.300 and tf = 0.010, a haunch of 0.280 passes and one of 0.295 is reported.
    ASERTO(ci <= h - tf);
    ASERTO(cs <= h - tf);
    // A depth up to 0.000001 counts as no haunch. A real one must reach the flange thickness, or
    // the web height ci - tf used by the callers turns negative. With tf = 0.010 and limite =
    // 0.0001, any depth above 0.0099 passes.
    if (ci > 0.000001)
        ASERTO_TEXTO(ci > tf - limite, "canto_cartela_inferior > espesor_ala - limite");
    if (cs > 0.000001)
        ASERTO_TEXTO(cs > tf - limite, "canto_cartela_superior > espesor_ala - limite");
    // This bound ignores limite: a depth 0.00005 short of tf passes the check above when limite is
    // 0.0001 and is still reported here.
    ASERTO(ci <= 0.000001 || ci - tf > -0.00001);
    ASERTO(cs <= 0.000001 || cs - tf > -0.00001);
}

// Adds one T per haunch to the profile area A. With b = 0.2, tf = 0.01, tw = 0.006 and ci = 0.2,
// the lower T adds 0.002 + 0.006 * 0.19 = 0.00314.
double calcomp_area_cartelas(double h, double tw, double b, double tf, double ci, double cs,
                             double A)
{
    chk_cartelas(h, tw, b, tf, ci, cs, 0.0001);
    ASERTO(A > 0.);
    double At = A;
    if (ci > 0.000001)
        At += b * tf + tw * (ci - tf);
    if (cs > 0.000001)
        At += b * tf + tw * (cs - tf);
    return At;
}

// Height of the centroid above the lowest face.
static double zg_cartelas(double h, double tw, double b, double tf, double ci, double cs, double A)
{
    const double Ht = h + ci + cs;
    const double At = calcomp_area_cartelas(h, tw, b, tf, ci, cs, A);
    // First moment of area about the lowest face; the plain profile starts at height ci, so its
    // centroid lies at ci + h / 2.
    double S = A * (ci + h / 2.);
    // The lower flange is centred at tf / 2. The web runs from tf to ci, so its centre is at (ci +
    // tf) / 2.
    if (ci > 0.00001)
        S += b * tf * tf / 2. + tw * (ci - tf) * (ci + tf) / 2.;
    // The upper T is inverted: its web starts at ci + h and its flange ends at Ht.
    if (cs > 0.00001)
        S += tw * (cs - tf) * (ci + h + (cs - tf) / 2.) + b * tf * (Ht - tf / 2.);
    // A failed check does not stop the computation, so the division needs its own guard.
    return At > 0. ? S / At : 0.;
}

// Shifts the centroid height to the mid-height of the whole section, so a lower haunch alone
// normally gives a negative value. With h = 0.3, ci = 0.2, cs = 0, A = 0.005 and the T area
// 0.00314, zG is about 0.231 and the result about -0.019.
double calcomp_coord_cdg_cartelas(double h, double tw, double b, double tf, double ci, double cs,
                                  double A)
{
    chk_cartelas(h, tw, b, tf, ci, cs, 0.00001);
    return zg_cartelas(h, tw, b, tf, ci, cs, A) - (h + ci + cs) / 2.;
}

// Sums the own inertia of each rectangle plus its area times the squared distance to the common
// centroid zG. The geometry checks and the check on A are reached through zg_cartelas.
double calcomp_inercia_y_cartelas(double h, double tw, double b, double tf, double ci, double cs,
                                  double A, double Iy)
{
    ASERTO(Iy > 0.);
    const double Ht = h + ci + cs;
    const double zG = zg_cartelas(h, tw, b, tf, ci, cs, A);
    double I = Iy + A * (ci + h / 2. - zG) * (ci + h / 2. - zG);
    if (ci > 0.00001) {
        I += b * tf * tf * tf / 12. + b * tf * (zG - tf / 2.) * (zG - tf / 2.);
        const double w = ci - tf;
        // When the haunch is little more than a flange there is no web to add; the test also keeps
        // a slightly negative w out of the sum.
        if (w > 0.00001)
            I += tw * w * w * w / 12. + tw * w * (zG - tf - w / 2.) * (zG - tf - w / 2.);
    }
    if (cs > 0.00001) {
        I += b * tf * tf * tf / 12. + b * tf * (Ht - tf / 2. - zG) * (Ht - tf / 2. - zG);
        const double w = cs - tf;
        if (w > 0.00001)
            I += tw * w * w * w / 12. + tw * w * (Ht - tf - w / 2. - zG) * (Ht - tf - w / 2. - zG);
    }
    return I;
}

// Every part is centred on the web plane, so the inertias add without any transport term and the
// centroid height is not needed.
double calcomp_inercia_z_cartelas(double h, double tw, double b, double tf, double ci, double cs,
                                  double Iz)
{
    chk_cartelas(h, tw, b, tf, ci, cs, 0.00001);
    ASERTO(Iz > 0.);
    double I = Iz;
    for (double c : {ci, cs}) {
        if (c > 0.00001) {
            I += tf * b * b * b / 12.;
            if (c - tf > 0.00001)
                I += (c - tf) * tw * tw * tw / 12.;
        }
    }
    return I;
}

// Open-section torsion: each added rectangle contributes length * thickness^3 / 3 to J. Only J is
// checked here, not the haunch geometry.
double calcomp_inercia_torsion_cartelas(double tw, double b, double tf, double ci, double cs,
                                        double J)
{
    ASERTO(J > 0.);
    double I = J;
    for (double c : {ci, cs}) {
        if (c > 0.00001) {
            I += b * tf * tf * tf / 3.;
            if (c - tf > 0.00001)
                I += (c - tf) * tw * tw * tw / 3.;
        }
    }
    return I;
}

// ---------------------------------------------------------------------------
// Twin profiles
// ---------------------------------------------------------------------------

static double pareja(double A, double I, double m, double *distancia_cdgs)
{
    // The distance between the two centroids is optional; m is the offset of one of them from the
    // axis of the pair.
    if (distancia_cdgs != NULL)
        *distancia_cdgs = 2. * m;
    // Parallel axis theorem for two equal profiles. With A = 0.002, I = 1e-6 and m = 0.05 the pair
    // has 2 * (1e-6 + 5e-6) = 1.2e-5.
    return 2. * (I + A * m * m);
}

double calcomp_inercia_perfiles_gemelos(double A, double I, double ancho, double coord_y_cdg,
                                        double separacion, int tipo, double *distancia_cdgs)
{
    ASERTO(A > 0.);
    ASERTO(I > 0.);
    ASERTO(ancho > 0.);
    ASERTO(fabs(coord_y_cdg) < ancho / 2.);
    ASERTO(separacion > -0.000001);
    // A centroid shifted towards the facing side shortens m. With ancho = 0.1, coord_y_cdg = -0.02
    // and separacion = 0.01, tipo 1 gives 0.075 and the other case 0.035.
    const double m = tipo == 1 ? separacion / 2. + ancho / 2. - coord_y_cdg
                               : separacion / 2. + ancho / 2. + coord_y_cdg;
    return pareja(A, I, m, distancia_cdgs);
}

double calcomp_inercia_gemelos_cara_negativa(double canto, double coord_cdg, double A, double I,
                                             double separacion, double *distancia_cdgs)
{
    ASERTO(A > 0.);
    ASERTO(I > 0.);
    ASERTO(separacion >= 0.);
    ASERTO(coord_cdg > -canto / 2. && coord_cdg < 0.);
    // coord_cdg is negative here, so adding it brings the centroids closer together than the
    // mid-depths.
    return pareja(A, I, separacion / 2. + canto / 2. + coord_cdg, distancia_cdgs);
}

double calcomp_inercia_gemelos_cara_positiva(double canto, double a, double coord_cdg, double A,
                                             double I, double separacion,
                                             double *distancia_cdgs)
{
    ASERTO(A > 0.);
    ASERTO(I > 0.);
    ASERTO(separacion >= 0.);
    ASERTO(coord_cdg > -canto / 2. && coord_cdg < 0.);
    // Subtracting the negative coord_cdg moves the centroids apart. canto serves only to bound
    // coord_cdg; the offset is taken from a.
    return pareja(A, I, separacion / 2. + a / 2. - coord_cdg, distancia_cdgs);
}

// ---------------------------------------------------------------------------
// Boxes of two channels
// ---------------------------------------------------------------------------

static void guarda(double *p, double v)
{
    if (p != NULL)
        *p = v;
}

void calcomp_cajon_platabandas(double h, double tw, double b, double tf, double A, double Iy,
                               double Iz, double J, double coord_y_cdg,
                               double espesor_platabanda, double separacion_perfiles, int tipo,
                               double *area, double *inercia_y, double *inercia_z,
                               double *inercia_torsion, double *area_corte, double *ancho)
{
    const double tp = espesor_platabanda, s = separacion_perfiles;
    ASERTO(espesor_platabanda > 0.0001);
    ASERTO(espesor_platabanda < h / 2.);
    ASERTO(separacion_perfiles > -0.000001);
    double a = 2. * A, iy = 2. * Iy, jt = 2. * J;
    // The channels are always placed toe to toe, so the twin case 1 is passed whatever this
    // function's own tipo is.
    double iz = calcomp_inercia_perfiles_gemelos(A, Iz, b, coord_y_cdg, s, 1, NULL);
    double av = 2. * paramsec_area_corte_alas_doble_te(b, tf);
    // Plates are counted only when the gap is at least about as wide as they are thick; a narrower
    // gap leaves the two channels alone in these sums.
    if (s > tp - 0.00001) {
        a += 2. * tp * s;
        // Flush plates have their centre half a thickness inside the outer face. With h = 0.2 and
        // tp = 0.01 the arm is 0.095.
        iy += 2. * (tp * s) * ((h - tp) / 2.) * ((h - tp) / 2.) + 2. * s * tp * tp * tp / 12.;
        iz += 2. * tp * s * s * s / 12.;
        jt += 2. * paramsec_inercia_torsion_rectangulo(tp, s);
        av += 2. * (5. / 6.) * tp * s;
    }
    // A closed cell replaces the sum of open parts instead of adding to it. Its flange thickness
    // is the width-weighted mean of plate and channel flanges: with tp = 0.01, s = 0.1, b = 0.1
    // and tf = 0.012 it is 0.0034 / 0.3, about 0.0113.
    if (tipo == 1)
        jt = paramsec_inercia_torsion_cajon(h, tw, 2. * b + s,
                                            (tp * s + 2. * b * tf) / (2. * b + s));
    guarda(area, a);
    guarda(inercia_y, iy);
    guarda(inercia_z, iz);
    guarda(inercia_torsion, jt);
    guarda(area_corte, av);
    guarda(ancho, 2. * b + s);
}

void calcomp_cajon_conformado_platabandas(double h, double b, double c, double t, double r,
                                          double ci, double ai, double cp,
                                          double separacion_perfiles,
                                          double espesor_platabanda, int tipo, double *area,
                                          double *inercia_y, double *inercia_z,
                                          double *inercia_torsion, double *ancho, double *canto,
                                          double *area_corte_y, double *area_corte_z)
{
    const double s = separacion_perfiles, tp = espesor_platabanda;
    ASERTO(separacion_perfiles > -0.00001);
    ASERTO(espesor_platabanda > -0.00001);
    double A1, Iy1, Iz1, J1, y1, Avy1, Avz1;
    // Passing NULL for the shear centre and the warping constant makes calconf skip those stages.
    calconf_CRRC(h, b, c, t, r, ci, ai, cp, &A1, &Iy1, &Iz1, &J1, &y1, NULL, NULL, &Avy1, &Avz1);
    const double C = 2. * b + s;
    double a = 2. * A1, iy = 2. * Iy1, jt = 2. * J1, avy = 2. * Avy1, avz = 2. * Avz1;
    double iz = calcomp_inercia_perfiles_gemelos(A1, Iz1, b, y1, s, 1, NULL);
    // A plate thickness of zero is accepted and means no plates.
    if (tp > 0.000001) {
        a += 2. * tp * C;
        // These plates lie outside the flanges, so the arm is (h + tp) / 2: 0.105 for h = 0.2 and
        // tp = 0.01.
        iy += 2. * (tp * C) * ((h + tp) / 2.) * ((h + tp) / 2.) + 2. * C * tp * tp * tp / 12.;
        iz += 2. * tp * C * C * C / 12.;
        jt += 2. * paramsec_inercia_torsion_rectangulo(tp, C);
        // The plates add shear area along y only; avz stays that of the two channels.
        avy += 2. * (5. / 6.) * tp * C;
    }
    // The closed cell takes the thicker of channel wall and plate as its flange thickness, and
    // again replaces the open sum.
    if (tipo == 1)
        jt = paramsec_inercia_torsion_cajon(h, t, C, t > tp ? t : tp);
    guarda(area, a);
    guarda(inercia_y, iy);
    guarda(inercia_z, iz);
    guarda(inercia_torsion, jt);
    guarda(ancho, C);
    guarda(canto, h + 2. * tp);
    guarda(area_corte_y, avy);
    guarda(area_corte_z, avz);
}
