// paramsec.cpp - closed-form properties of steel profile sections.
#define MODULO_FUENTE "paramsec (SECCION)"

#include "paramsec.h"

#include <algorithm>
#include <cmath>

#include "veassert.h"

static const double PI = 3.141592653589793;

// The text is a hand-written copy of the condition with long descriptive names in place of the
// short parameters, so the two have to be edited together.
#define CHEQUEA(c, texto) ASERTO_TEXTO(c, texto)

// ---------------------------------------------------------------------------
// Argument checks of each shape
// ---------------------------------------------------------------------------

static void chk_rectangulo(double c, double a)
{
    // The conditions state what must hold, so a NaN fails them just as zero or a negative size
    // does. The limits are absolute lengths, so what they allow depends on the unit in use.
    CHEQUEA(c > 0.00001, "canto > 0.00001");
    CHEQUEA(a > 0.00001, "ancho > 0.00001");
}

// h is the full outer depth, flanges included, so the clear web is h - 2 tf. With h = 200 and tf =
// 10 it is 180, and that has to exceed tw.
static void chk_doble_te(double h, double tw, double b, double tf)
{
    CHEQUEA(tf > 0.00001, "espesor_ala > 0.00001");
    CHEQUEA(tw > 0.00001, "espesor_alma > 0.00001");
    CHEQUEA(h > 2. * tf, "canto_exterior_alma > 2. * espesor_ala");
    CHEQUEA(h - 2. * tf > tw, "canto_exterior_alma - 2. * espesor_ala > espesor_alma");
    CHEQUEA(b > tf, "canto_ala > espesor_ala");
    CHEQUEA(b > tw, "canto_ala > espesor_alma");
}

// A T has one flange, so a single tf comes off the outer depth h, where the double-T check takes
// two.
static void chk_te(double h, double tw, double b, double tf)
{
    CHEQUEA(tf > 0.00001, "espesor_ala > 0.00001");
    CHEQUEA(tw > 0.00001, "espesor_alma > 0.00001");
    CHEQUEA(h > tf, "canto_exterior_alma > espesor_ala");
    CHEQUEA(h - tf > tw, "canto_exterior_alma - espesor_ala > espesor_alma");
    CHEQUEA(b > tf, "canto_ala > espesor_ala");
    CHEQUEA(b > tw, "canto_ala > espesor_alma");
}

// Both legs are measured to the outer corner and share the corner square, hence each has to be
// longer than either thickness.
static void chk_angulo(double H, double tv, double B, double th)
{
    CHEQUEA(th > 0.00001, "espesor_ala_horizontal > 0.00001");
    CHEQUEA(tv > 0.00001, "espesor_ala_vertical > 0.00001");
    CHEQUEA(B > th, "canto_exterior_ala_horizontal > espesor_ala_horizontal");
    CHEQUEA(B > tv, "canto_exterior_ala_horizontal > espesor_ala_vertical");
    CHEQUEA(H > th, "canto_exterior_ala_vertical > espesor_ala_horizontal");
    CHEQUEA(H > tv, "canto_exterior_ala_vertical > espesor_ala_vertical");
}

// Opposite walls come in pairs, so each outer dimension must leave a clear gap after two
// thicknesses: H over two th, B over two tv.
static void chk_cajon(double H, double tv, double B, double th)
{
    CHEQUEA(th > 0.00001, "espesor_horizontal > 0.00001");
    CHEQUEA(tv > 0.00001, "espesor_vertical > 0.00001");
    CHEQUEA(H > 2. * th, "canto_exterior_vertical > 2. * espesor_horizontal");
    CHEQUEA(H > tv, "canto_exterior_vertical > espesor_vertical");
    CHEQUEA(B > th, "canto_exterior_horizontal > espesor_horizontal");
    CHEQUEA(B > 2. * tv, "canto_exterior_horizontal > 2. * espesor_vertical");
}

static void chk_asimetrica(double h, double tw, double bs, double ts, double bi, double ti)
{
    CHEQUEA(tw > 0.00001, "espesor_alma > 0.00001");
    CHEQUEA(ts > 0.00001, "espesor_ala_sup > 0.00001");
    CHEQUEA(ti > 0.00001, "espesor_ala_inf > 0.00001");
    CHEQUEA(h > ts + ti + tw, "canto_exterior_alma > espesor_ala_sup + espesor_ala_inf + espesor_alma");
    CHEQUEA(bs > ts, "canto_ala_sup > espesor_ala_sup");
    CHEQUEA(bs > tw, "canto_ala_sup > espesor_alma");
    CHEQUEA(bi > ti, "canto_ala_inf > espesor_ala_inf");
    CHEQUEA(bi > tw, "canto_ala_inf > espesor_alma");
}

// Hands v back unchanged, which lets a result be checked inside the return expression. A NaN fails
// the comparison as well as zero and negatives.
static double positivo(double v, const char *texto)
{
    CHEQUEA(v > 0., texto);
    return v;
}

// ---------------------------------------------------------------------------
// Area
// ---------------------------------------------------------------------------

double paramsec_area_rectangulo(double canto, double ancho)
{
    chk_rectangulo(canto, ancho);
    return positivo(canto * ancho, "area > 0.");
}

double paramsec_area_circulo(double diametro)
{
    CHEQUEA(diametro > 0.0000001, "diametro > 0.0000001");
    return PI * diametro * diametro / 4.;
}

double paramsec_area_tubo(double D, double t)
{
    // Outer disc minus bore. The bore D - 2t goes through the circle's own diameter check, so a
    // solid bar cannot be given as a tube with t = D / 2. For D = 100 and t = 5 the bore is 90 and
    // the area about 1492.3.
    return positivo(paramsec_area_circulo(D) - paramsec_area_circulo(D - 2. * t), "area > 0.");
}

double paramsec_area_doble_te(double h, double tw, double b, double tf)
{
    chk_doble_te(h, tw, b, tf);
    // The web counts just between the flanges, so no area is taken twice: h = 200, tw = 10, b =
    // 100, tf = 10 gives 1800 + 2000 = 3800.
    return positivo(tw * (h - 2. * tf) + 2. * b * tf, "area > 0.");
}

// Sliding the web to the flange edge leaves the area unchanged, so the double-T sum serves. It
// follows that b is the full flange width, web thickness included.
double paramsec_area_u(double h, double tw, double b, double tf)
{
    return paramsec_area_doble_te(h, tw, b, tf);
}

double paramsec_area_angulo(double H, double tv, double B, double th)
{
    chk_angulo(H, tv, B, th);
    // The corner square belongs to the vertical leg, which leaves B - tv for the horizontal one.
    // Legs of 100 by 10 give 900 + 1000 = 1900.
    return positivo(th * (B - tv) + H * tv, "area > 0.");
}

double paramsec_area_te(double h, double tw, double b, double tf)
{
    chk_te(h, tw, b, tf);
    return positivo(tw * (h - tf) + b * tf, "area > 0.");
}

double paramsec_area_cajon(double H, double tv, double B, double th)
{
    chk_cajon(H, tv, B, th);
    // The vertical walls run the full height H and own the four corners; the horizontal walls fill
    // the B - 2 tv between them.
    return positivo(2. * th * (B - 2. * tv) + 2. * H * tv, "area > 0.");
}

double paramsec_area_doble_te_asimetrica(double h, double tw, double bs, double ts, double bi,
                                         double ti)
{
    chk_asimetrica(h, tw, bs, ts, bi, ti);
    return positivo(tw * (h - ts - ti) + bs * ts + bi * ti, "area > 0.");
}

// ---------------------------------------------------------------------------
// Centroid
// ---------------------------------------------------------------------------

// Distance of the channel's centroid from the outer face of its web.
static double e_u(double h, double tw, double b, double tf)
{
    const double A = paramsec_area_u(h, tw, b, tf);
    // Two flanges of area b tf with their centres at b / 2 contribute tf b², and the clear web
    // sits at tw / 2. For h = 200, b = 100 and both thicknesses 10 this is 109000 / 3800, about
    // 28.68.
    return (tf * b * b + tw * tw * (h - 2. * tf) / 2.) / A;
}

double paramsec_coord_y_cdg_u(double h, double tw, double b, double tf)
{
    const double y = e_u(h, tw, b, tf) - b / 2.;
    CHEQUEA(y < 0., "coord_y_cdg < 0.");
    CHEQUEA(y > -b / 2., "coord_y_cdg > -canto_ala / 2.");
    return y;
}

// Height of the angle's centroid above the outer face of its horizontal leg.
static double z_angulo(double H, double tv, double B, double th)
{
    const double A = paramsec_area_angulo(H, tv, B, th);
    // Same split as the area: the horizontal leg without the corner at th / 2, the full vertical
    // leg at H / 2. Equal legs of 100 by 10 give 54500 / 1900, about 28.68.
    return (th * th * (B - tv) / 2. + tv * H * H / 2.) / A;
}

double paramsec_coord_z_cdg_angulo(double H, double tv, double B, double th)
{
    // Both bounds follow from the centroid lying between the centres of the two pieces, th / 2 and
    // H / 2. The result, taken from mid-height, is therefore negative.
    const double e = z_angulo(H, tv, B, th);
    CHEQUEA(e > th / 2., "distancia > espesor_ala_horizontal / 2.");
    CHEQUEA(e < H / 2., "distancia < canto_exterior_ala_vertical / 2.");
    return e - H / 2.;
}

double paramsec_coord_y_cdg_angulo(double H, double tv, double B, double th)
{
    // The same distance with the legs' roles exchanged.
    const double e = z_angulo(B, th, H, tv);
    CHEQUEA(e > tv / 2., "distancia > espesor_ala_vertical / 2.");
    CHEQUEA(e < B / 2., "distancia < canto_exterior_ala_horizontal / 2.");
    // The subtraction is the reverse of the one for z, because y points towards the vertical leg.
    // The value is positive, 21.32 for equal legs of 100 by 10.
    return B / 2. - e;
}

// Distance of the T's centroid from the outer face of its flange.
static double e_te(double h, double tw, double b, double tf)
{
    const double A = paramsec_area_te(h, tw, b, tf);
    // The stem occupies tf to h, so its centre is at tf + (h - tf) / 2. With h = b = 100 and both
    // thicknesses 10 the sum is 49500 + 5000 over 1900, about 28.68.
    return (tw * (h - tf) * (tf + (h - tf) / 2.) + b * tf * tf / 2.) / A;
}

double paramsec_coord_z_cdg_te(double h, double tw, double b, double tf)
{
    const double z = e_te(h, tw, b, tf) - h / 2.;
    // Moments about mid-depth reduce to tf (h - tf) (tw - b) / 2, so the sign rests on b > tw,
    // which chk_te asks for. Relaxing that check would let this one fail.
    CHEQUEA(z < 0., "coord_z_cdg < 0.");
    return z;
}

// Distance of the centroid from the outer face of the lower flange. The upper flange is centred at
// h - ts / 2 and the web at ti + hw / 2.
static double e_asimetrica(double h, double tw, double bs, double ts, double bi, double ti)
{
    const double A = paramsec_area_doble_te_asimetrica(h, tw, bs, ts, bi, ti);
    const double hw = h - ts - ti;
    return (bs * ts * (h - ts / 2.) + tw * hw * (ti + hw / 2.) + bi * ti * ti / 2.) / A;
}

double paramsec_coord_z_cdg_doble_te_asimetrica(double h, double tw, double bs, double ts,
                                                double bi, double ti)
{
    // No sign is checked here, since either flange may be the heavier. The value is zero for equal
    // flanges and positive when the upper one pulls the centroid above mid-depth.
    return e_asimetrica(h, tw, bs, ts, bi, ti) - h / 2.;
}

// ---------------------------------------------------------------------------
// Second moments
// ---------------------------------------------------------------------------

double paramsec_inercia_y_rectangulo(double canto, double ancho)
{
    chk_rectangulo(canto, ancho);
    // The dimension across the bending axis is the one cubed: canto for y, ancho for z. Swapping
    // the two arguments turns one function into the other.
    return positivo(ancho * canto * canto * canto / 12., "inercia > 0.");
}

double paramsec_inercia_z_rectangulo(double canto, double ancho)
{
    chk_rectangulo(canto, ancho);
    return positivo(canto * ancho * ancho * ancho / 12., "inercia > 0.");
}

double paramsec_inercia_circulo(double diametro)
{
    CHEQUEA(diametro > 0.00001, "diametro > 0.00001");
    return PI * std::pow(diametro, 4) / 64.;
}

double paramsec_inercia_tubo(double D, double t)
{
    // The bore has to pass the limit of 0.00001 in the circle's inertia, which is stricter than
    // the 0.0000001 used for areas. A tube with a tiny bore can thus have an area and still fail
    // here.
    return positivo(paramsec_inercia_circulo(D) - paramsec_inercia_circulo(D - 2. * t),
                    "inercia > 0.");
}

double paramsec_inercia_y_doble_te(double h, double tw, double b, double tf)
{
    chk_doble_te(h, tw, b, tf);
    // Arm from mid-depth to the centre of a flange. For h = 200, b = 100 and both thicknesses 10
    // it is 95, and the flange transport term 2 b tf d² is 18050000 of a total near 22926667.
    const double d = (h - tf) / 2.;
    CHEQUEA(d > 0., "distancia > 0.");
    return positivo(2. * b * tf * d * d + 2. * b * tf * tf * tf / 12. +
                        tw * std::pow(h - 2. * tf, 3) / 12.,
                    "inercia > 0.");
}

double paramsec_inercia_z_doble_te(double h, double tw, double b, double tf)
{
    chk_doble_te(h, tw, b, tf);
    // Flanges and web are all centred on the z axis, so their own inertias add up with no
    // transport terms.
    return positivo(2. * tf * b * b * b / 12. + (h - 2. * tf) * tw * tw * tw / 12.,
                    "inercia > 0.");
}

// Moving the web parallel to y does not change any distance from the y axis, so the double-T
// result holds for the channel.
double paramsec_inercia_y_u(double h, double tw, double b, double tf)
{
    return paramsec_inercia_y_doble_te(h, tw, b, tf);
}

double paramsec_inercia_z_u(double h, double tw, double b, double tf)
{
    const double e = e_u(h, tw, b, tf);
    // Unlike the double T, the web and flange centres lie on opposite sides of the centroid, at
    // arms e - tw / 2 and b / 2 - e. The last term, tf b³ / 6, is the own inertia of both flanges
    // together.
    return positivo(tw * (h - 2. * tf) * (e - tw / 2.) * (e - tw / 2.) +
                        2. * b * tf * (b / 2. - e) * (b / 2. - e) +
                        (h - 2. * tf) * tw * tw * tw / 12. + tf * b * b * b / 6.,
                    "inercia > 0.");
}

double paramsec_inercia_y_angulo(double H, double tv, double B, double th)
{
    const double e = z_angulo(H, tv, B, th);
    // Transport terms first, then the own inertias. The pieces must be split as in z_angulo,
    // corner with the vertical leg, or e would not be their common centroid.
    return positivo(H * tv * (H / 2. - e) * (H / 2. - e) +
                        th * (B - tv) * (e - th / 2.) * (e - th / 2.) +
                        (B - tv) * th * th * th / 12. + tv * H * H * H / 12.,
                    "inercia > 0.");
}

// Exchanging the legs turns the z axis into the y axis of the mirrored angle. The corner then goes
// to the other leg, which leaves the total unchanged.
double paramsec_inercia_z_angulo(double H, double tv, double B, double th)
{
    return paramsec_inercia_y_angulo(B, th, H, tv);
}

double paramsec_producto_inercia_angulo(double H, double tv, double B, double th)
{
    // x from the outer face of the vertical leg, z above the outer face of
    // the horizontal leg; the section's y runs the other way from x, hence
    // the sign.  Vertical leg: tv by H at the corner; horizontal leg: the
    // rest of the width, B - tv by th.
    const double yc = paramsec_coord_y_cdg_angulo(H, tv, B, th);
    CHEQUEA(yc > 0. && yc < B / 2., "coord_y_cdg > 0. && coord_y_cdg < canto_exterior_ala_horizontal / 2.");
    const double x = B / 2. - yc;
    const double z = paramsec_coord_z_cdg_angulo(H, tv, B, th) + H / 2.;
    // Each rectangle is parallel to the axes, so its own product of inertia is zero and the
    // transport terms suffice. For equal legs of 100 by 10 the two are about -504848 and -560942,
    // and the result is +1065789.
    const double vertical = tv * H * (tv / 2. - x) * (H / 2. - z);
    const double horizontal = (B - tv) * th * ((B + tv) / 2. - x) * (th / 2. - z);
    return -(vertical + horizontal);
}

// Solves the 2 by 2 inertia tensor for its principal values from its trace s and determinant.
// Equal legs of 100 by 10 have Iy = Iz = 1800044 and Iyz = 1065789, giving about 2865833 and
// 734254.
static void principales_angulo(double H, double tv, double B, double th, double *max, double *min)
{
    const double Iy = paramsec_inercia_y_angulo(H, tv, B, th);
    const double Iz = paramsec_inercia_z_angulo(H, tv, B, th);
    const double Iyz = paramsec_producto_inercia_angulo(H, tv, B, th);
    const double s = Iy + Iz;
    // Equal to (Iy - Iz)² + 4 Iyz², so it cannot be negative apart from rounding. The conditional
    // below keeps the square root away from such a case.
    const double delta = s * s - 4. * (Iy * Iz - Iyz * Iyz);
    CHEQUEA(delta > 0., "delta > 0.");
    const double r = delta > 0. ? std::sqrt(delta) : 0.;
    // r below s is the same as a positive determinant, and it is what makes the smaller principal
    // value positive.
    CHEQUEA(r < s, "sqrt(delta) < suma");
    *max = (s + r) / 2.;
    *min = (s - r) / 2.;
}

double paramsec_inercia_principal_max_angulo(double H, double tv, double B, double th)
{
    double max, min;
    principales_angulo(H, tv, B, th, &max, &min);
    return max;
}

double paramsec_inercia_principal_min_angulo(double H, double tv, double B, double th)
{
    double max, min;
    principales_angulo(H, tv, B, th, &max, &min);
    return min;
}

double paramsec_inercia_y_te(double h, double tw, double b, double tf)
{
    const double e = e_te(h, tw, b, tf);
    // Arms from the centroid to the stem centre and the flange centre, which lie on opposite sides
    // of it.
    const double dw = tf + (h - tf) / 2. - e;
    const double df = e - tf / 2.;
    return positivo(tw * (h - tf) * dw * dw + b * tf * df * df + b * tf * tf * tf / 12. +
                        tw * std::pow(h - tf, 3) / 12.,
                    "inercia > 0.");
}

double paramsec_inercia_z_te(double h, double tw, double b, double tf)
{
    chk_te(h, tw, b, tf);
    return positivo((h - tf) * tw * tw * tw / 12. + tf * b * b * b / 12., "inercia > 0.");
}

double paramsec_inercia_y_cajon(double H, double tv, double B, double th)
{
    chk_cajon(H, tv, B, th);
    const double d = (H - th) / 2.;
    CHEQUEA(d > 0., "distancia > 0.");
    // The vertical walls are centred on the axis over their full height H, so they need no
    // transport term; the two horizontal walls sit at distance d.
    return positivo(2. * th * (B - 2. * tv) * d * d + 2. * (B - 2. * tv) * th * th * th / 12. +
                        2. * tv * H * H * H / 12.,
                    "inercia > 0.");
}

// The swapped call hands the corners to the other pair of walls, which does not alter the section
// as a whole.
double paramsec_inercia_z_cajon(double H, double tv, double B, double th)
{
    return paramsec_inercia_y_cajon(B, th, H, tv);
}

double paramsec_inercia_y_doble_te_asimetrica(double h, double tw, double bs, double ts,
                                              double bi, double ti)
{
    const double e = e_asimetrica(h, tw, bs, ts, bi, ti);
    const double hw = h - ts - ti;
    // All heights are from the lower outer face, as e is. The order of each subtraction does not
    // matter because the arms are squared.
    const double ds = h - ts / 2. - e, dw = ti + hw / 2. - e, di = e - ti / 2.;
    return positivo(bs * ts * ds * ds + tw * hw * dw * dw + bi * ti * di * di +
                        paramsec_inercia_y_rectangulo(ts, bs) +
                        paramsec_inercia_y_rectangulo(ti, bi) +
                        paramsec_inercia_y_rectangulo(hw, tw),
                    "inercia > 0.");
}

double paramsec_inercia_z_doble_te_asimetrica(double h, double tw, double bs, double ts,
                                              double bi, double ti)
{
    // The rectangle checks further down do not compare the pieces with one another, so the
    // proportions are tested here first.
    chk_asimetrica(h, tw, bs, ts, bi, ti);
    const double hw = h - ts - ti;
    return paramsec_inercia_z_rectangulo(hw, tw) + paramsec_inercia_z_rectangulo(ti, bi) +
           paramsec_inercia_z_rectangulo(ts, bs);
}

// ---------------------------------------------------------------------------
// Torsion constant
// ---------------------------------------------------------------------------

// Coefficient beta of a solid rectangle of side ratio r = L/S >= 1.  Up to
// 10 the interpolation table; above it a law continuous at 10 that tends to
// one third, of the 1/r form of thin-rectangle theory.
double paramsec_coef_torsion_rectangulo(double r)
{
    // There is no lower guard: below 1 this line would extrapolate, so callers divide the longer
    // side by the shorter. Each segment ends on the value where the next begins, and r = 2.5, for
    // instance, gives 0.229 + 0.5 * 0.034 = 0.246.
    if (r <= 1.25)
        return 0.14 + (r - 1.) * 0.031 / 0.25;
    if (r <= 1.5)
        return 0.171 + (r - 1.25) * (0.196 - 0.171) / 0.25;
    if (r <= 2.)
        return 0.196 + (r - 1.5) * 0.033 / 0.5;
    if (r <= 3.)
        return 0.229 + (r - 2.) * 0.034;
    if (r <= 4.)
        return 0.263 + (r - 3.) * (0.281 - 0.263);
    if (r <= 6.)
        return 0.281 + (r - 4.) * (0.299 - 0.281) / 2.;
    if (r <= 10.)
        return 0.299 + (r - 6.) * (0.313 - 0.299) / 4.;
    // At r = 10 this gives 0.313, the end of the table, and the gap to one third then shrinks as
    // 1/r: r = 20 gives about 0.3232.
    return 1. / 3. - (1. / 3. - 0.313) * 10. / r;
}

double paramsec_inercia_torsion_rectangulo(double canto, double ancho)
{
    chk_rectangulo(canto, ancho);
    // Sorting the sides makes the result independent of argument order and keeps the ratio at 1 or
    // more. A 100 by 10 plate has ratio 10 and constant 0.313 * 100 * 1000 = 31300.
    const double L = canto > ancho ? canto : ancho;
    const double S = canto > ancho ? ancho : canto;
    if (S <= 0.)
        return 0.;
    const double beta = paramsec_coef_torsion_rectangulo(L / S);
    return positivo(beta * L * S * S * S, "inercia_torsion > 0.");
}

double paramsec_torsion_rectangulo(double canto, double ancho)
{
    chk_rectangulo(canto, ancho);
    const double L = canto > ancho ? canto : ancho;
    const double S = canto > ancho ? ancho : canto;
    if (S <= 0.)
        return 0.;
    const double r = L / S;
    // Agrees with paramsec_inercia_torsion_rectangulo up to a ratio of 10 and uses a flat 0.333
    // beyond it. At ratio 20 the other function has about 0.3232, so the two are not
    // interchangeable for thin plates.
    const double k = r <= 10. ? paramsec_coef_torsion_rectangulo(r) : 0.333;
    return k * L * S * S * S;
}

double paramsec_inercia_torsion_circulo(double diametro)
{
    // For a circle the torsion constant is the polar moment, the sum of two equal second moments.
    return 2. * paramsec_inercia_circulo(diametro);
}

double paramsec_inercia_torsion_tubo(double D, double t)
{
    CHEQUEA(t > 0.00001, "espesor > 0.00001");
    CHEQUEA(D > 2. * t, "diametro_exterior > 2. * espesor");
    // Radius of the wall's mid-line, on which the thin-walled closed-section formula works. The
    // expression comes down to 2 pi r³ t: D = 100 and t = 5 give r = 47.5 and about 3366904.
    const double r = (D - t) / 2.;
    const double Am = PI * r * r;
    if (r <= 0.)
        return 0.;
    return positivo(4. * Am * Am * t / (2. * PI * r), "inercia_torsion > 0.");
}

double paramsec_inercia_torsion_doble_te(double h, double tw, double b, double tf)
{
    chk_doble_te(h, tw, b, tf);
    // Open thin-walled sections add length times thickness cubed over three for each plate. With h
    // = 200, b = 100 and both thicknesses 10 that is 380000 / 3, about 126667.
    return positivo((2. * b * tf * tf * tf + tw * tw * tw * (h - 2. * tf)) / 3.,
                    "inercia_torsion > 0.");
}

double paramsec_inercia_torsion_u(double h, double tw, double b, double tf)
{
    return paramsec_inercia_torsion_doble_te(h, tw, b, tf);
}

double paramsec_inercia_torsion_angulo(double H, double tv, double B, double th)
{
    chk_angulo(H, tv, B, th);
    // Leg lengths are taken to the mid-line of the other leg, so each loses half a thickness. This
    // differs from the split used for the area.
    return positivo((th * th * th * (B - tv / 2.) + tv * tv * tv * (H - th / 2.)) / 3.,
                    "inercia_torsion > 0.");
}

double paramsec_inercia_torsion_te(double h, double tw, double b, double tf)
{
    chk_te(h, tw, b, tf);
    return positivo((b * tf * tf * tf + tw * tw * tw * (h - tf)) / 3., "inercia_torsion > 0.");
}

double paramsec_inercia_torsion_cajon(double H, double tv, double B, double th)
{
    chk_cajon(H, tv, B, th);
    const double Am = (H - th) * (B - tv);
    // Mid-line length over thickness, summed round the closed wall. H = 200, B = 100 and walls of
    // 10 give 18 + 38 = 56, with Am = 17100 and a constant of about 20886429.
    const double I = 2. * (B - tv) / th + 2. * (H - th) / tv;
    // Written as a negation so that a NaN also takes this exit, which a plain I <= 0 would let
    // through.
    if (!(I > 0.))
        return 0.;
    return positivo(4. * Am * Am / I, "inercia_torsion > 0.");
}

double paramsec_inercia_torsion_doble_te_asimetrica(double h, double tw, double bs, double ts,
                                                    double bi, double ti)
{
    chk_asimetrica(h, tw, bs, ts, bi, ti);
    const double hw = h - ts - ti;
    // Uses the rectangle coefficient for each plate instead of one third, so with equal flanges
    // the result is not identical to that of the symmetric double T.
    return paramsec_inercia_torsion_rectangulo(hw, tw) + paramsec_inercia_torsion_rectangulo(bs, ts) +
           paramsec_inercia_torsion_rectangulo(bi, ti);
}

// ---------------------------------------------------------------------------
// Shear centre and warping constant
// ---------------------------------------------------------------------------

double paramsec_coord_y_centro_cortante_u(double h, double tw, double b, double tf)
{
    const double yc = paramsec_coord_y_cdg_u(h, tw, b, tf);
    const double e = yc + b / 2.;
    const double A = paramsec_area_u(h, tw, b, tf);
    const double Iy = paramsec_inercia_y_u(h, tw, b, tf);
    // e - tw / 2 is the distance from centroid to web mid-line, and the factor above 1 carries the
    // point past it to the outer side. For h = 200, b = 100 and thicknesses 10 the result is about
    // -80.4, beyond the web face at -50.
    return yc - (e - tw / 2.) * (1. + (h - tf) * (h - tf) * A / (4. * Iy));
}

double paramsec_modulo_alabeo_rectangulo(double canto, double ancho)
{
    chk_rectangulo(canto, ancho);
    return positivo(std::pow(canto, 3) * std::pow(ancho, 3) / 36., "modulo_alabeo > 0.");
}

double paramsec_modulo_alabeo_doble_te(double h, double tw, double b, double tf)
{
    const double Iz = paramsec_inercia_z_doble_te(h, tw, b, tf);
    // h - tf is the distance between flange mid-planes. The section proportions are checked inside
    // the call that supplies Iz.
    return positivo(Iz * (h - tf) * (h - tf) / 4., "modulo_alabeo > 0.");
}

double paramsec_modulo_alabeo_u(double h, double tw, double b, double tf)
{
    const double e = paramsec_coord_y_cdg_u(h, tw, b, tf) + b / 2.;
    const double A = paramsec_area_u(h, tw, b, tf);
    const double Iy = paramsec_inercia_y_u(h, tw, b, tf);
    const double Iz = paramsec_inercia_z_u(h, tw, b, tf);
    const double k = (h - tf) * (h - tf);
    // k A / (4 Iy) is the same ratio as in the shear centre. It can exceed 1 (about 1.496 for h =
    // 200, b = 100, thicknesses 10), which makes the first term negative, so the result stays
    // positive through Iz.
    return positivo((k / 4.) * ((e - tw / 2.) * (e - tw / 2.) * A * (1. - k * A / (4. * Iy)) + Iz),
                    "modulo_alabeo > 0.");
}

double paramsec_modulo_alabeo_angulo(double H, double tv, double B, double th)
{
    chk_angulo(H, tv, B, th);
    return positivo((std::pow(tv, 3) * std::pow(H - th / 2., 3) +
                     std::pow(th, 3) * std::pow(B - tv / 2., 3)) / 36.,
                    "modulo_alabeo > 0.");
}

double paramsec_modulo_alabeo_te(double h, double tw, double b, double tf)
{
    chk_te(h, tw, b, tf);
    // The flange counts as two outstands of b / 2: 2 (b / 2)³ / 36 gives the divisor 144. The stem
    // is one outstand measured from the flange mid-plane.
    return positivo(std::pow(tf, 3) * std::pow(b, 3) / 144. +
                        std::pow(tw, 3) * std::pow(h - tf / 2., 3) / 36.,
                    "modulo_alabeo > 0.");
}

// ---------------------------------------------------------------------------
// Plastic moduli
// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// Elastic section moduli: the second moment over the distance from the
// centroidal axis to the extreme fibre
// ---------------------------------------------------------------------------

double paramsec_modulo_resistente_y_doble_te(double h, double tw, double b, double tf)
{
    // The section is symmetric about y, so both extreme fibres are h / 2 away and one modulus
    // covers them.
    return positivo(paramsec_inercia_y_doble_te(h, tw, b, tf) / (h / 2.), "modulo_resistente > 0.");
}

double paramsec_modulo_resistente_z_doble_te(double h, double tw, double b, double tf)
{
    return positivo(paramsec_inercia_z_doble_te(h, tw, b, tf) / (b / 2.), "modulo_resistente > 0.");
}

double paramsec_modulo_resistente_y_canal(double h, double tw, double b, double tf)
{
    return positivo(paramsec_inercia_y_u(h, tw, b, tf) / (h / 2.), "modulo_resistente > 0.");
}

// About the weak axis the far fibre is the toes of the flanges: b - cy from
// the centroid, cy measured from the back of the web.
double paramsec_modulo_resistente_z_canal(double h, double tw, double b, double tf)
{
    const double cy = paramsec_coord_y_cdg_u(h, tw, b, tf) + b / 2.;
    return positivo(paramsec_inercia_z_u(h, tw, b, tf) / (b - cy), "modulo_resistente > 0.");
}

// The T's far fibre about y is the tip of the stem.
double paramsec_modulo_resistente_y_te(double h, double tw, double b, double tf)
{
    const double e = e_te(h, tw, b, tf);
    // chk_te keeps b above tw, which puts e below h / 2, so the maximum resolves to h - e.
    return positivo(paramsec_inercia_y_te(h, tw, b, tf) / std::max(e, h - e), "modulo_resistente > 0.");
}

double paramsec_modulo_resistente_z_te(double h, double tw, double b, double tf)
{
    return positivo(paramsec_inercia_z_te(h, tw, b, tf) / (b / 2.), "modulo_resistente > 0.");
}

// Angles: about each geometric axis the far fibre is the tip of the leg
// across it (the heel is always the nearer side).
double paramsec_modulo_resistente_y_angular(double H, double tv, double B, double th)
{
    const double e = z_angulo(H, tv, B, th);
    return positivo(paramsec_inercia_y_angulo(H, tv, B, th) / std::max(e, H - e), "modulo_resistente > 0.");
}

double paramsec_modulo_resistente_z_angular(double H, double tv, double B, double th)
{
    // Swapped arguments give the centroid's distance from the outer face of the vertical leg. The
    // inertia below keeps the normal order because that function does its own swap.
    const double e = z_angulo(B, th, H, tv);
    return positivo(paramsec_inercia_z_angulo(H, tv, B, th) / std::max(e, B - e), "modulo_resistente > 0.");
}

double paramsec_modulo_plastico_y_doble_te(double h, double tw, double b, double tf)
{
    chk_doble_te(h, tw, b, tf);
    // Each half of the web has its centre at a quarter of the clear depth, and the flanges are h -
    // tf apart. For h = 200, b = 100 and thicknesses 10 this is 81000 + 190000 = 271000.
    return positivo(tw * (h - 2. * tf) * (h - 2. * tf) / 4. + b * tf * (h - tf),
                    "modulo_plastico > 0.");
}

double paramsec_modulo_plastico_z_doble_te(double h, double tw, double b, double tf)
{
    chk_doble_te(h, tw, b, tf);
    return positivo(tw * tw * (h - 2. * tf) / 4. + tf * b * b / 2., "modulo_plastico > 0.");
}

double paramsec_modulo_plastico_y_u(double h, double tw, double b, double tf)
{
    return paramsec_modulo_plastico_y_doble_te(h, tw, b, tf);
}

// Channel about z.  p, the equal-area axis, measured from the outer face of
// the web: within the web every column of width dp has the full depth h;
// beyond it only the two flanges.
double paramsec_modulo_plastico_z_u(double h, double tw, double b, double tf)
{
    const double e = paramsec_coord_y_cdg_u(h, tw, b, tf) + b / 2.;
    CHEQUEA(e > tw / 2. && e < (b + tw) / 2.,
            "distancia > espesor_alma / 2. && distancia < (canto_ala + espesor_alma) / 2.");
    const double A = paramsec_area_u(h, tw, b, tf);
    // First guess, assuming the axis falls inside the web. For h = 200, b = 100 and thicknesses 10
    // it is 3800 / 400 = 9.5, below tw, and stands.
    double p = A / (2. * h);
    // Otherwise the area still missing after the web strip is spread over two flanges. With tw = 6
    // the guess is 7.7, so p = 6 + (1540 - 1200) / 20 = 23.
    if (p >= tw)
        p = tw + (A / 2. - tw * h) / (2. * tf);
    double W;
    // Sums area times distance from p on both sides; the two forms meet at p = tw. For p = 9.5 the
    // second gives 9025 + 25 + 81900 = 90950.
    if (p >= tw)
        W = tf * p * p + tf * (b - p) * (b - p) + tw * (h - 2. * tf) * (p - tw / 2.);
    else
        W = h * p * p / 2. + h * (tw - p) * (tw - p) / 2. +
            2. * tf * (b - tw) * ((b + tw) / 2. - p);
    return positivo(W, "modulo_plastico > 0.");
}

// Angle about y.  p, the equal-area axis, above the outer face of the
// horizontal leg: below th every row has the whole width B, above it only
// the vertical leg.
double paramsec_modulo_plastico_y_angulo(double H, double tv, double B, double th)
{
    const double A = paramsec_area_angulo(H, tv, B, th);
    double p = A / (2. * B);
    // H = 200, B = 100 and thicknesses 10 give a guess of 14.5, above th, so p becomes 10 + (1450
    // - 1000) / 10 = 55. The 145 of leg above it then holds exactly half of the 2900.
    if (p >= th)
        p = th + (A / 2. - th * B) / tv;
    // The vertical leg runs the full height, so p cuts it in both cases and this term is common.
    // The horizontal leg is added whole or split, depending on where p lies.
    double W = tv * (p * p + (H - p) * (H - p)) / 2.;
    if (p >= th)
        W += th * (B - tv) * (p - th / 2.);
    else
        W += (B - tv) * (p * p + (th - p) * (th - p)) / 2.;
    return positivo(W, "modulo_plastico > 0.");
}

double paramsec_modulo_plastico_z_angulo(double H, double tv, double B, double th)
{
    return paramsec_modulo_plastico_y_angulo(B, th, H, tv);
}

// T about y.  p, the equal-area axis, from the outer face of the flange.
double paramsec_modulo_plastico_y_te(double h, double tw, double b, double tf)
{
    const double z = paramsec_coord_z_cdg_te(h, tw, b, tf) + h / 2.;
    CHEQUEA(z > tf / 2. && z < h / 2., "distancia > espesor_ala / 2. && distancia < canto_exterior_alma / 2.");
    const double A = paramsec_area_te(h, tw, b, tf);
    double p = A / (2. * b);
    // With h = b = 100, tf = 10 and tw = 20 the guess is 14, past the flange, so p becomes 10 +
    // (1400 - 1000) / 20 = 30.
    if (p >= tf)
        p = tf + (A / 2. - b * tf) / tw;
    double W;
    if (p >= tf)
        W = tw * ((h - p) * (h - p) + (p - tf) * (p - tf)) / 2. + b * tf * (p - tf / 2.);
    else
        W = b * (p * p + (tf - p) * (tf - p)) / 2. + tw * (h - tf) * (tf + (h - tf) / 2. - p);
    return positivo(W, "modulo_plastico > 0.");
}

double paramsec_modulo_plastico_z_te(double h, double tw, double b, double tf)
{
    chk_te(h, tw, b, tf);
    // Stem and flange are both symmetric about z, so each gives the rectangle's plastic modulus,
    // thickness times width squared over four.
    return positivo(tw * tw * (h - tf) / 4. + tf * b * b / 4., "modulo_plastico > 0.");
}

double paramsec_modulo_plastico_circulo(double diametro)
{
    // This minimum is larger than those for the circle's area and inertia, so a very thin bar can
    // pass there and be refused here.
    CHEQUEA(diametro > 0.001, "diametro > 0.001");
    return diametro * diametro * diametro / 6.;
}

// ---------------------------------------------------------------------------
// Shear areas
// ---------------------------------------------------------------------------

double paramsec_area_corte_rectangulo(double canto, double ancho)
{
    return 5. / 6. * paramsec_area_rectangulo(canto, ancho);
}

double paramsec_area_corte_circulo(double diametro)
{
    return 0.9 * paramsec_area_circulo(diametro);
}

// 2A/pi, the shear area of a circular hollow section in the steel codes;
// the suite's 0.9 A overstated it by 41 %.
double paramsec_area_corte_tubo(double D, double t)
{
    // The pi in the area cancels: D = 100 and t = 5 give exactly 950.
    return 2. * paramsec_area_tubo(D, t) / PI;
}

static void chk_ala(double b, double tf)
{
    CHEQUEA(b > 0.00001, "canto_ala > 0.00001");
    CHEQUEA(tf > 0.00001, "espesor_ala > 0.00001");
}

double paramsec_area_corte_alas_doble_te(double b, double tf)
{
    chk_ala(b, tf);
    // Covers both flanges at 0.75 b tf each, the factor that the T's single flange uses.
    return 1.5 * b * tf;
}

double paramsec_area_corte_alma_doble_te(double h, double tw, double tf)
{
    CHEQUEA(tw > 0.000001, "espesor_alma > 0.000001");
    CHEQUEA(tf > 0.000001, "espesor_ala > 0.000001");
    CHEQUEA(h > 2. * tf, "canto_exterior_alma > 2. * espesor_ala");
    return 0.9 * tw * (h - 2. * tf);
}

double paramsec_area_corte_ala_te(double b, double tf)
{
    chk_ala(b, tf);
    return 0.75 * b * tf;
}

double paramsec_area_corte_alma_te(double h, double tw, double tf)
{
    CHEQUEA(tw > 0.000001, "espesor_alma > 0.000001");
    CHEQUEA(tf > 0.000001, "espesor_ala > 0.000001");
    CHEQUEA(h > tf, "canto_exterior_alma > espesor_ala");
    return 0.9 * tw * (h - tf);
}

// The argument order is leg, its own thickness, then the other leg's thickness, unlike the H, tv,
// B, th order of the section functions. The vertical version relies on this when it passes H, tv,
// th.
double paramsec_area_corte_angulo(double B, double th, double tv)
{
    CHEQUEA(th > 0.00001, "espesor_ala_horizontal > 0.00001");
    CHEQUEA(tv > 0.00001, "espesor_ala_vertical > 0.00001");
    CHEQUEA(B > tv, "canto_exterior_ala_horizontal > espesor_ala_vertical");
    return th * (B - tv);
}

double paramsec_area_corte_angulo_vertical(double H, double tv, double th)
{
    return paramsec_area_corte_angulo(H, tv, th);
}

double paramsec_area_corte_cajon(double B, double th, double tv)
{
    CHEQUEA(B - 2. * tv > 0.0001, "canto_exterior_horizontal - 2. * espesor_vertical > 0.0001");
    CHEQUEA(th > 0.00001, "espesor_horizontal > 0.00001");
    return 2. * th * (B - 2. * tv);
}

double paramsec_area_corte_cajon_vertical(double H, double tv, double th)
{
    return paramsec_area_corte_cajon(H, tv, th);
}

double paramsec_area_corte_alas_doble_te_asimetrica(double bs, double ts, double bi, double ti)
{
    // Each call returns the value for two equal flanges, so halving the sum leaves one of each:
    // 0.75 (bs ts + bi ti).
    return (paramsec_area_corte_alas_doble_te(bs, ts) + paramsec_area_corte_alas_doble_te(bi, ti)) /
           2.;
}

double paramsec_area_corte_alma_doble_te_asimetrica(double h, double tw, double ts, double ti)
{
    // The callee subtracts twice the thickness it is given, so passing the mean removes exactly ts
    // + ti. Its thickness check therefore applies to the mean, not to each flange.
    return paramsec_area_corte_alma_doble_te(h, tw, (ts + ti) / 2.);
}
