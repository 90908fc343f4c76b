// calmetal.cpp - calculations shared by the steel member checks (calmetal.h).
#define MODULO_FUENTE "calmetal (NORMAMET)"

#include "calmetal.h"

#include <cstdint>

#include <algorithm>
#include <cmath>

#include "veassert.h"

// The axial force and both moments keep their sign, since the normal stress formulas below need
// it; shears and torsion lose theirs. The arguments are overwritten, so a second call on the same
// values would scale them by 1000 or 100000 again.
void calmetal_convierte_esfuerzos(double *axil, double *flector_y, double *flector_z, double *cortante_y,
                                  double *cortante_z, double *torsor)
{
    ASERTO_PUNTERO(axil);
    ASERTO_PUNTERO(flector_y);
    ASERTO_PUNTERO(flector_z);
    ASERTO_PUNTERO(cortante_y);
    ASERTO_PUNTERO(cortante_z);
    ASERTO_PUNTERO(torsor);
    *axil *= 1000.0;
    *flector_y *= 100000.0;
    *flector_z *= 100000.0;
    *cortante_y = std::fabs(*cortante_y) * 1000.0;
    *cortante_z = std::fabs(*cortante_z) * 1000.0;
    *torsor = std::fabs(*torsor) * 100000.0;
    // The cut-offs act on the converted values: 0.000009 t becomes 0.009 kp and then 0, while
    // 0.00002 t stays as 0.02 kp. The order matters, as the same limits applied before scaling
    // would wipe out real forces.
    if (std::fabs(*axil) < 0.01) *axil = 0.0;
    if (std::fabs(*cortante_y) < 0.01) *cortante_y = 0.0;
    if (std::fabs(*cortante_z) < 0.01) *cortante_z = 0.0;
    if (std::fabs(*flector_y) < 0.1) *flector_y = 0.0;
    if (std::fabs(*flector_z) < 0.1) *flector_z = 0.0;
    if (std::fabs(*torsor) < 0.1) *torsor = 0.0;
}

// A positive Mz pulls the fibres at positive y and a positive My compresses those at positive z.
// With N = -1000, A = 10, My = 10000, z = 5, Iy = 500 and Mz = 0 the result is -100 - 100 = -200.
double calmetal_tension_normal(double area, double inercia_y, double inercia_z, double y, double z, double N, double My,
                               double Mz)
{
    ASERTO(area > 0.0 && inercia_y > 0.0 && inercia_z > 0.0);
    return N / area + Mz * y / inercia_z - My * z / inercia_y;
}

// Equal to the product of the two principal second moments, so it is positive for a real section.
// Iy = Iz = 100 with Iyz = 60 gives 10000 - 3600 = 6400, which is 160 by 40.
double calmetal_determinante_inercias(double inercia_y, double inercia_z, double producto)
{
    return inercia_y * inercia_z - producto * producto;
}

// D must come from the same three inertias passed here. With a zero product it is Iy Iz and the
// expression reduces to the plane formula; with flexion_plana 1 it is not read at all, so it may
// then be 0.
double calmetal_tension_normal_general(int16_t flexion_plana, double area, double inercia_y, double inercia_z,
                                       double producto, double y, double z, double N, double My, double Mz, double D)
{
    ASERTO(area > 0.0);
    if (flexion_plana == 1) return calmetal_tension_normal(area, inercia_y, inercia_z, y, z, N, My, Mz);
    ASERTO(std::fabs(D) > 0.0);
    return N / area + ((y * inercia_y - z * producto) * Mz - (z * inercia_z - y * producto) * My) / D;
}

// Each leg adds its thickness times its fixed offset times the integral of the other coordinate
// along it. For tv = th = 1, H = B = 10, yg = 7.125 and zg = 2.875, a is 2.375 and c is -2.375;
// each leg gives 53.6, together 107.2. With this orientation the result is positive, as the legs
// lie towards opposite quadrants of equal sign.
double calmetal_producto_inercia_angular(double tv, double th, double H, double B, double yg, double zg)
{
    ASERTO(tv > 0.0 && tv < B && th > 0.0 && th < H && yg > 0.0 && yg < B && zg > 0.0 && zg < H);
    // centre lines: the leg along z at y = B - tv/2 from z = th/2 up, the leg
    // along y at z = th/2 from its tip to that line
    const double a = B - tv / 2.0 - yg, c = th / 2.0 - zg;
    return tv * a * ((H - zg) * (H - zg) - c * c) / 2.0 + th * c * (a * a - yg * yg) / 2.0;
}

// The von Mises stress: sigma = 1000 with one shear of 500 gives sqrt(1000000 + 750000) = 1323.
// The sign of sigma is lost on both paths, so the result is to be compared with a positive limit.
double calmetal_tension_comparacion(double sigma, double tau_y, double tau_z)
{
    if (std::fabs(tau_y) < 0.0000001 && std::fabs(tau_z) < 0.0000001) return std::fabs(sigma);
    return std::sqrt(sigma * sigma + 3.0 * (tau_y * tau_y + tau_z * tau_z));
}

// With k the Euler stress over the yield stress, 1 / omega is the smaller root of x^2 - (k + 1.3)
// x + k = 0. At k = 1, kp is 1.15, the root is 0.582 and omega is 1.718.
double calmetal_coeficiente_omega(double esbeltez, double limite_elastico, double modulo_elasticidad)
{
    ASERTO(esbeltez >= 0.0 && limite_elastico > 0.0 && limite_elastico < modulo_elasticidad);
    // A slenderness of 0 would divide by zero in k, and a tiny one makes k so large that the
    // difference of nearly equal numbers in d loses its digits.
    if (esbeltez < 0.0001) return 1.0;
    const double k = 9.869604401 * modulo_elasticidad / (limite_elastico * esbeltez * esbeltez);
    const double kp = (k + 1.3) / 2.0;
    ASERTO(kp * kp > k);
    const double d = kp - std::sqrt(kp * kp - k);
    ASERTO(std::fabs(d) > 0.0000001);
    const double omega = 1.0 / d;
    // The smaller root lies just under 1 for a stocky bar, so rounding can carry omega slightly
    // below 1; the floor keeps it from raising the allowable force.
    return omega < 1.0 ? 1.0 : omega;
}

// A slenderness of 100 with E = 2100000 gives 2073 kp/cm2. Zero slenderness has no finite answer,
// so callers must sort out a plane that does not buckle first.
double calmetal_tension_euler(double esbeltez, double modulo_elasticidad)
{
    ASERTO(esbeltez > 0.0 && modulo_elasticidad > 0.0);
    return 9.869604403666764725 * modulo_elasticidad / (esbeltez * esbeltez);
}

// Each flange holds half of Iz at half the distance between flange centre lines, which gives 2 (Iz
// / 2) ((h - tf) / 2)^2. Iz is the second moment about the axis in the plane of the web.
double calmetal_modulo_alabeo_doble_te(double canto_total, double espesor_alas, double Iz)
{
    ASERTO(canto_total > 2.0 * espesor_alas && espesor_alas > 0.0 && Iz > 0.0);
    return Iz * (canto_total - espesor_alas) * (canto_total - espesor_alas) / 4.0;
}

// The St Venant term does not depend on the length, while the warping term falls with its square.
// The bounds on G and E also catch wrong units: steel's G of about 81000 in MPa fails the lower
// one.
double calmetal_tension_critica_torsion(double A, double It, double E, double G, double Iw, double L, double r0)
{
    ASERTO(G > 100000.0 && G < E && E < 10000000.0 && A > 0.0 && It > 0.0 && Iw > 0.0 && L > 0.0 && r0 > 0.0);
    return (G * It + 9.869604403666764725 * E * Iw / (L * L)) / (A * r0 * r0);
}

double calmetal_radio_giro_polar(double a, double b, double c, double d) { return std::sqrt(a * a + b * b + c * c + d * d); }

// The smaller root of beta s^2 - (se + st) s + se st = 0, below both se and st. With se = st =
// 1000 and x0 / r0 = 0.5, beta is 0.75 and s is (2000 - 1000) / 1.5 = 667. r0 must include the
// shear centre offset, or beta could reach 0.
double calmetal_tension_flexotorsional_un_eje(double r0, double x0, double st, double esbeltez, double E)
{
    ASERTO(r0 > 0.0 && std::fabs(x0) > 0.0);
    const double se = calmetal_tension_euler(esbeltez, E);
    const double beta = 1.0 - (x0 / r0) * (x0 / r0);
    ASERTO(beta > 0.0);
    const double rad = (se + st) * (se + st) - 4.0 * beta * se * st;
    ASERTO(rad >= 0.0);
    const double s = ((se + st) - std::sqrt(std::max(rad, 0.0))) / (2.0 * beta);
    ASERTO(s > 0.0);
    return s;
}

// Both slendernesses must be above 0, as each goes through the Euler stress; the dispatcher below
// sends a plane that does not buckle to the one-axis form instead.
double calmetal_tension_flexotorsional_general(double r0, double y0, double z0, double st, double esb_xy, double esb_xz,
                                               double E)
{
    ASERTO(r0 > 0.0 && st > 0.0);
    const double sxy = calmetal_tension_euler(esb_xy, E), sxz = calmetal_tension_euler(esb_xz, E);
    const double cy = (y0 / r0) * (y0 / r0), cz = (z0 / r0) * (z0 / r0);
    // f(s) / r0^2: negative at 0, not negative at the smallest of the three
    // stresses (the coupling terms are then at least 0): bisection between
    auto f = [&](double s) { return (s - sxz) * (s - sxy) * (s - st) - s * s * (s - sxz) * cz - s * s * (s - sxy) * cy; };
    double a = 0.0, b = std::min({sxy, sxz, st});
    // The small negative margin is for rounding: when a coupling term vanishes, f(b) is 0 in
    // theory and may come out a hair below.
    ASERTO(b > 0.0 && f(b) >= -1e-9 * b * b * b);
    // a stays on the negative side of f and b on the other, so the root remains between them. A
    // root near the first b takes about 40 halvings to reach the 1e-12 width; 200 bounds the loop
    // in any case.
    for (int i = 0; i < 200 && b - a > 1e-12 * b; i++) {
        const double m = 0.5 * (a + b);
        if (f(m) < 0.0) a = m;
        else b = m;
    }
    const double s = 0.5 * (a + b);
    ASERTO(s > 0.0);
    return s;
}

// The shear centre offsets choose the formula: none gives pure torsional buckling, one gives the
// quadratic and two give the cubic. y0 goes with the xz slenderness and z0 with the xy one;
// crossing them would couple torsion with the wrong plane.
double calmetal_tension_critica_flexotorsional(double r0, double y0, double z0, double A, double It, double esb_xy,
                                               double esb_xz, double Lxy, double Lxz, double E, double G, double Iw,
                                               double valor_sin_pandeo)
{
    ASERTO(G > 100000.0 && G < E && E < 10000000.0);
    ASERTO(esb_xy > 0.000001 || esb_xz > 0.0000001);
    ASERTO(esb_xy <= 0.000001 || Lxy > 0.0);
    ASERTO(esb_xz <= 0.0000001 || Lxz > 0.0);
    // The longer length gives the lower warping term, so it serves the cases where torsion is not
    // tied to a single plane; the single-offset cases below compute st again with their own
    // length.
    double st = calmetal_tension_critica_torsion(A, It, E, G, Iw, std::max(Lxy, Lxz), r0);
    const bool hay_y = std::fabs(y0) >= 0.0000001, hay_z = std::fabs(z0) >= 0.0000001;
    if (!hay_y && !hay_z) return st;
    if (hay_y && hay_z) {
        // With both offsets but one plane held, the Euler stress of the held plane would divide by
        // zero, so the quadratic is used with the offset that couples with the other plane.
        if (esb_xy < 0.000001) return calmetal_tension_flexotorsional_un_eje(r0, y0, st, esb_xz, E);
        if (esb_xz < 0.000001) return calmetal_tension_flexotorsional_un_eje(r0, z0, st, esb_xy, E);
        return calmetal_tension_flexotorsional_general(r0, y0, z0, st, esb_xy, esb_xz, E);
    }
    // Just one offset is significant at this point, so comparing their sizes picks it out.
    if (std::fabs(z0) >= std::fabs(y0)) {
        if (esb_xy < 0.000001) return valor_sin_pandeo;
        st = calmetal_tension_critica_torsion(A, It, E, G, Iw, Lxy, r0);
        return calmetal_tension_flexotorsional_un_eje(r0, z0, st, esb_xy, E);
    }
    if (esb_xz < 0.000001) return valor_sin_pandeo;
    st = calmetal_tension_critica_torsion(A, It, E, G, Iw, Lxz, r0);
    return calmetal_tension_flexotorsional_un_eje(r0, y0, st, esb_xz, E);
}

// Both sides of the formula hang on x = (b/t) sqrt(f). With k1 = 253, k2 = 44.3, b/t = 50 and f =
// 25, x is 250, the factor is 0.823 and the width is 253 t 0.823 / 5 = 41.6 t out of 50 t.
double calmetal_ancho_eficaz(double b, double t, double esbeltez, double tension, double k1, double k2)
{
    ASERTO(b > t && t > 0.0001 && esbeltez > 0.0 && k1 > 0.0 && k2 > 0.0);
    // A plate in tension or without stress does not buckle, and this also keeps sqrt(f) from being
    // 0 in the divisions below.
    if (tension >= 0.0) return b;
    const double f = -tension;
    // (b/t) sqrt(f) up to which the plate is fully effective: the larger
    // root of x^2 - k1 x + k1 k2 (the formula gives b there, coming down),
    // or the formula's maximum 2 k2 where it never reaches b
    const double d = k1 * k1 - 4.0 * k1 * k2;
    const double limite = d >= 0.0 ? (k1 + std::sqrt(d)) / 2.0 : 2.0 * k2;
    const double x = esbeltez * std::sqrt(f);
    if (x <= limite) return b;
    const double factor = 1.0 - k2 / x;
    if (factor <= 0.0) return b;
    return std::min(b, k1 * t * factor / std::sqrt(f));
}

// The two shears combine as perpendicular vectors and the torsional stress is added in full, as
// somewhere round the tube it runs along their resultant. A ring of mean radius 5 and thickness
// 0.4 has sqrt(A It) = 62.8, equal to 2 Am t. T must not be negative, or it would relieve the
// shear.
double calmetal_tension_tangencial_simplificada(double area, double area_cortante, double inercia_torsion, double V1,
                                                double V2, double T)
{
    ASERTO(area > area_cortante && area_cortante > 0.0 && inercia_torsion > 0.0);
    if (!(area_cortante > 0.0) || !(inercia_torsion > 0.0)) return 0.0;
    const double a = V1 / area_cortante, b = V2 / area_cortante;
    return std::sqrt(a * a + b * b) + T / std::sqrt(area * inercia_torsion);
}

namespace {

// The corner belongs to the upright, so a flat part gives up one thickness; a part no longer than
// t counts as absent and not as a negative length.
double plano(double l, double t) { return l > t ? l - t : 0.0; }

// area, static moment about the bottom and second moment about zc
void rigidizador(double a, double b, double c, double d, double e, double t, double *area, double *zc, double *I)
{
    // Corners are taken off once here, and the area, static moment and second moment below all use
    // the same reduced lengths, so they must change together.
    const double a1 = plano(a, t), b1 = plano(b, t), c1 = plano(c, t);
    double A = t * (d + b1 + a1);
    // S leaves out the common factor t, which comes back in z = t S / A. The upright alone with d
    // = 10 and t = 0.5 gives A = 5, S = 50 and z = 5.
    double S = (d - t / 2.0) * b1 + d * d / 2.0 + (t / 2.0) * a1;
    // The second upright brings its own flat part b, lying on the first one: b1 therefore counts
    // twice, centred at d - t/2 and d + t/2. With e at 0 or below, c has no effect.
    if (e > 0.0) {
        A += t * (e + b1 + c1);
        S += (d + t / 2.0) * b1 + e * (d + e / 2.0) + (d + e - t / 2.0) * c1;
    }
    const double z = A > 0.0 ? t * S / A : 0.0;
    // The uprights have their own d^3 and e^3 terms; the flat parts enter by their distance to the
    // centroid alone, their t^3 / 12 being left out as small for a thin plate.
    double i = t * d * d * d / 12.0 + t * a1 * (z - t / 2.0) * (z - t / 2.0) + t * d * (z - d / 2.0) * (z - d / 2.0) +
               t * b1 * (z - d + t / 2.0) * (z - d + t / 2.0);
    if (e > 0.0)
        i += t * e * e * e / 12.0 + t * b1 * (z - d - t / 2.0) * (z - d - t / 2.0) +
             t * e * (z - d - e / 2.0) * (z - d - e / 2.0) + t * c1 * (z - d - e + t / 2.0) * (z - d - e + t / 2.0);
    *area = A;
    *zc = z;
    *I = i;
}

}  // namespace

double calmetal_area_rigidizador(double a, double b, double c, double d, double e, double t)
{
    ASERTO(t > 0.0 && d > 0.0);
    double A, z, I;
    rigidizador(a, b, c, d, e, t, &A, &z, &I);
    return A;
}

// Takes the same arguments as the area function and rebuilds the same assembly, so both must be
// called with equal lengths for a radius of gyration to make sense.
double calmetal_inercia_rigidizador(double a, double b, double c, double d, double e, double t)
{
    ASERTO(t > 0.0 && d > 0.0);
    double A, z, I;
    rigidizador(a, b, c, d, e, t, &A, &z, &I);
    return I;
}

// c is the common centroid measured from the flange's edge. With the web at e = b / 2 both
// transfer terms vanish; with a channel's web near one edge they do not. b = 10, tf = 1, hc = 5,
// tw = 0.6 and e = 5 give 83.4 cm4.
double calmetal_inercia_zona_comprimida(double b, double tf, double hc, double tw, double e)
{
    ASERTO(b > 0.0 && tf > 0.0 && tw > 0.0 && hc >= 0.0);
    const double Af = b * tf, Aw = hc * tw, c = (Af * b / 2.0 + Aw * e) / (Af + Aw);
    return (tf * b * b * b + hc * tw * tw * tw) / 12.0 + Af * (b / 2.0 - c) * (b / 2.0 - c) + Aw * (e - c) * (e - c);
}

// The values of the example above give an area of 13 and a radius of 2.53 cm. hc may be 0, which
// leaves the bare flange and b / sqrt(12).
double calmetal_radio_giro_zona_comprimida(double b, double tf, double hc, double tw, double e)
{
    const double A = b * tf + hc * tw;
    ASERTO(A > 0.0);
    if (!(A > 0.0)) return 0.0;
    return std::sqrt(calmetal_inercia_zona_comprimida(b, tf, hc, tw, e) / A);
}
