// creaconf.cpp - midline polylines of cold-formed steel sections.
#define MODULO_FUENTE "creaconf (SECCION)"

#include "creaconf.h"

#include <cmath>

#include "geomnomb.h"
#include "veassert.h"
#include "velkmath.h"

static const double PI = 3.141592653589793;

// ---------------------------------------------------------------------------
// Points and bends
// ---------------------------------------------------------------------------

static array_t *nueva(void)
{
    // The array starts empty. A builder fills it in drawing order and returns it, so ownership
    // passes to the caller.
    return arr_Crear(0, elem_PUNTO2D, 0);
}

static void punto(array_t *p, double y, double z)
{
    arr_AnyadirPunto2D(p, y, z);
}

// Bend about (cy, cz) from P1 to P2, clockwise when horario is set: both
// ends and the chords between them.
static void curva(array_t *p, double cy, double cz, double y1, double z1, double y2, double z2,
                  BOOL horario)
{
    // Straight legs are not added anywhere: a leg is simply the segment from the last point of one
    // bend to the first point of the next. The ends passed here must therefore be the tangent
    // points on the midline, or the neighbouring legs come out skewed.
    double a1 = mt_angulo(cy, cz, y1, z1);
    double a2 = mt_angulo(cy, cz, y2, z2);
    double delta = horario ? a1 - a2 : a2 - a1;
    // The sweep is taken in the direction of travel, so a bend across the zero direction gives a
    // negative difference that one full turn corrects: ends at 350 and 80 degrees, anticlockwise,
    // give -270, which becomes 90.
    if (delta < 0.)
        delta += 2. * PI;
    // A bend of no angle would make the division below blow up. Rounding can leave its sweep on
    // either side of zero, and a tiny negative one has just been turned into almost a full circle,
    // hence the two tests. Both ends are still added.
    if (delta < 1e-9 || delta > 2. * PI - 1e-9) {
        punto(p, y1, z1);
        punto(p, y2, z2);
        return;
    }
    // A right angle gives 2*pi/(pi/8) = 16 points per circle. Without the small subtraction, a
    // rounded 16.0000001 would go up to 17 and the bend would get a fifth chord. For 50 degrees,
    // 28.8 goes up to 29, a step of 12.41 degrees, so four steps fall just short and a fifth is
    // needed.
    const int n = (int)std::ceil(2. * PI / (delta / 4.) - 0.00005);
    polin_anyade_arco(p, cy, cz, y1, z1, y2, z2, horario, n);
}

// ---------------------------------------------------------------------------
// Auxiliary geometry
// ---------------------------------------------------------------------------

double creaconf_PorTangente(double a, double x)
{
    const double coseno = std::cos(a);
    // A failed check only reports and the division still takes place. The calls in this module
    // pass half the web angle, so for angles up to 90 degrees the cosine stays above 0.7.
    ASERTO(fabs(coseno) > 1e-6);
    return x * std::sin(a) / coseno;
}

// The angle comes first and the length second, as in creaconf_PorTangente; both are doubles, so
// swapping them would compile without complaint.
double creaconf_PorCotangente(double a, double x)
{
    const double seno = std::sin(a);
    ASERTO(fabs(seno) > 1e-6);
    return x * std::cos(a) / seno;
}

// Horizontal run of an inclined web between its two theoretical corners. The upper corner lies on
// the outer face of the wall and the lower one on the opposite face, which is why the thickness
// term is subtracted. With h = 100, t = 2 and 45 degrees it is 98 - 0.83 = 97.17; at 90 degrees it
// is -t, because the corners are then one thickness apart the other way.
double creaconf_AvanceAlma(double h, double t, double angulo_grados)
{
    const double a = angulo_grados * PI / 180.;
    return creaconf_PorCotangente(a, h - t) - creaconf_PorTangente(a / 2., t);
}

// Total width is two lower flanges, two web runs and the top flange. At 90 degrees it becomes 2c +
// b - 2t, the width that creaconf_omega draws. creaconf_AnguloOmega does the inverse calculation.
double creaconf_AnchoOmega(double h, double angulo_grados, double t, double c, double b)
{
    return 2. * (c + creaconf_AvanceAlma(h, t, angulo_grados)) + b;
}

// Finds the angle from lengths. With T the tangent of half the angle, C the depth between midlines
// and d the run of one inclined part, d = C cot - t T becomes (2t + C) T^2 + 2 d T - C = 0, and
// the positive root is taken. For espesor = 1, canto_rig_int = 7 and d = 1: C = 6, q = 8, T = (7 -
// 1)/8 = 0.75, giving cosine 0.28 and sine 0.96.
void creaconf_AnguloRigidizador(double canto_ext, double canto_plano, double canto_rig_int,
                                double ancho_rig_int, double radio_acuerdo, double espesor,
                                double *desplazamiento, double *seno, double *coseno)
{
    ASERTO(espesor > 1e-6);
    if (desplazamiento != NULL)
        ASERTO(radio_acuerdo > 1e-6);
    ASERTO(ancho_rig_int > 1e-6);
    ASERTO(canto_plano > 1e-6);
    // This is the condition d >= -t within tolerance. At d = -t the inclined parts are
    // perpendicular to the flat ones; a smaller d would need an angle beyond 90 degrees.
    ASERTO(canto_ext - (2. * canto_plano + ancho_rig_int - 2. * espesor) > -1e-6);
    ASERTO(canto_rig_int - espesor > 1e-6);

    // What the two flat parts and the stiffener's own flat leave of the total, shared equally by
    // the two inclined parts. It may be negative, down to -t.
    const double d = (canto_ext - ancho_rig_int - 2. * canto_plano) / 2.;
    double C = canto_rig_int - espesor;
    if (fabs(C) < 1e-6)
        C = 0.;
    else
        ASERTO(C > 0.);
    const double q = 2. * espesor + C;
    double discr = q * C + d * d;
    if (fabs(discr) < 1e-6)
        discr = 0.;
    else
        ASERTO(discr > 0.);
    double tan_alfa_medios = q != 0. ? (std::sqrt(discr > 0. ? discr : 0.) - d) / q : 1.;
    ASERTO(tan_alfa_medios > 1e-6);
    // Snapping to exactly 1 lets the equality test below pick the perpendicular case, where the
    // double-angle formula would divide by 1 - T^2 = 0.
    if (fabs(tan_alfa_medios - 1.) < 1e-6)
        tan_alfa_medios = 1.;
    else
        ASERTO(tan_alfa_medios < 1.);

    double e, s, c;
    if (tan_alfa_medios == 1.) {
        e = espesor + radio_acuerdo;
        s = 1.;
        c = 0.;
    } else {
        const double T = tan_alfa_medios;
        // Distance from the theoretical corner of the outer faces to the tangent point of the
        // bend, R times the tangent of half the angle. With R = 4 and T = 0.75 it is 3.
        e = (espesor + radio_acuerdo) * T;
        const double daux = 1. - T * T;
        ASERTO(daux > 1e-6);
        const double tan_alfa = daux != 0. ? 2. * T / daux : 1e12;
        // The positive root is right because T below 1 keeps the angle under 90 degrees, where the
        // cosine is positive.
        c = std::sqrt(1. / (tan_alfa * tan_alfa + 1.));
        s = tan_alfa * c;
    }
    ASERTO(fabs(s * s + c * c - 1.) < 1e-6);
    if (desplazamiento != NULL)
        *desplazamiento = e;
    if (seno != NULL)
        *seno = s;
    if (coseno != NULL)
        *coseno = c;
}

// Treats the whole hat as a web stiffener lying on its side: W takes the place of the web height,
// c of each flat part, h of the stiffener depth and b of its width. The radius does not affect the
// angle, so 0 is passed, and the NULL setback keeps it from being checked.
double creaconf_AnguloOmega(double h, double W, double b, double c, double t)
{
    double s;
    creaconf_AnguloRigidizador(W, c, h, b, 0., t, NULL, &s, NULL);
    // Rounding can push the sine just past 1, and asin would then return NaN.
    if (s > 1.)
        s = 1.;
    if (s < -1.)
        s = -1.;
    return std::asin(s) * 180. / PI;
}

// ---------------------------------------------------------------------------
// Angles
// ---------------------------------------------------------------------------

array_t *creaconf_angulo(double canto_vertical, double canto_horizontal, double espesor,
                         double radio_acuerdo_interior)
{
    const double a = canto_vertical, b = canto_horizontal, t = espesor;
    const double radioExt = radio_acuerdo_interior + t;
    const double rho = radio_acuerdo_interior + t / 2.;
    ASERTO(espesor > 1e-4);
    ASERTO(canto_vertical - radioExt > 1e-4);
    ASERTO(canto_horizontal - radioExt > 1e-4);
    // Leg midlines lie half a thickness inside the outer box, while the free ends reach its edge.
    // With a = 100, b = 50, t = 2 and r = 3, the line starts at (-24, 50), bends about (-20, -45)
    // and ends at (25, -49).
    const double yL = (t - b) / 2., zB = (t - a) / 2.;
    array_t *p = nueva();
    punto(p, yL, a / 2.);
    curva(p, yL + rho, zB + rho, yL, zB + rho, yL + rho, zB, FALSO);
    punto(p, b / 2., zB);
    return p;
}

// Each stiffener is named after the leg it ends, not after its own direction: rigidizador_vertical
// runs horizontally from the top of the vertical leg, and rigidizador_horizontal rises from the
// end of the horizontal one. Both lengths are measured from the outer face.
array_t *creaconf_angulo_rigidizado(double canto_vertical, double canto_horizontal,
                                    double rigidizador_vertical, double rigidizador_horizontal,
                                    double espesor, double radio_acuerdo_interior)
{
    const double a = canto_vertical, b = canto_horizontal, c = rigidizador_vertical,
                 d = rigidizador_horizontal, t = espesor;
    const double radioExt = radio_acuerdo_interior + t;
    const double rho = radio_acuerdo_interior + t / 2.;
    ASERTO(rigidizador_vertical > 1e-4);
    ASERTO(rigidizador_horizontal > 1e-4);
    ASERTO(espesor > 1e-4);
    ASERTO(canto_vertical - 2. * radioExt > 1e-4);
    ASERTO(canto_horizontal - 2. * radioExt > 1e-4);
    ASERTO(rigidizador_vertical - radioExt > 1e-4);
    ASERTO(rigidizador_horizontal - radioExt > 1e-4);
    // The tip of the rising lip must stay below the underside of the top lip, and the next check
    // likewise keeps the top lip's tip clear of the rising lip's inner face.
    ASERTO(canto_vertical - rigidizador_horizontal - espesor > 1e-4);
    ASERTO(canto_horizontal - rigidizador_vertical - espesor > 1e-4);
    const double yL = (t - b) / 2., yR = -yL, zT = (a - t) / 2., zB = -zT;
    array_t *p = nueva();
    punto(p, c - b / 2., zT);
    curva(p, yL + rho, zT - rho, yL + rho, zT, yL, zT - rho, FALSO);
    curva(p, yL + rho, zB + rho, yL, zB + rho, yL + rho, zB, FALSO);
    curva(p, yR - rho, zB + rho, yR - rho, zB, yR, zB + rho, FALSO);
    punto(p, yR, d - a / 2.);
    return p;
}

// ---------------------------------------------------------------------------
// Channels
// ---------------------------------------------------------------------------

array_t *creaconf_c(double canto_exterior_alma, double canto_ala, double espesor,
                    double radio_acuerdo_interior)
{
    const double h = canto_exterior_alma, b = canto_ala, t = espesor;
    const double radioExt = radio_acuerdo_interior + t;
    const double rho = radio_acuerdo_interior + t / 2.;
    ASERTO(espesor > 1e-4);
    ASERTO(canto_exterior_alma - 2. * radioExt > 1e-4);
    ASERTO(canto_ala - radioExt > 1e-4);
    // The web is on the left and the flanges point right. The line runs from the top flange tip,
    // down the web and back out along the bottom, so both bends turn anticlockwise.
    const double yW = (t - b) / 2., zT = (h - t) / 2., zB = -zT;
    array_t *p = nueva();
    punto(p, b / 2., zT);
    curva(p, yW + rho, zT - rho, yW + rho, zT, yW, zT - rho, FALSO);
    curva(p, yW + rho, zB + rho, yW, zB + rho, yW + rho, zB, FALSO);
    punto(p, b / 2., zB);
    return p;
}

array_t *creaconf_c_rigidizada(double canto_exterior_alma, double canto_ala,
                               double canto_rigidizador, double espesor,
                               double radio_acuerdo_interior)
{
    const double h = canto_exterior_alma, b = canto_ala, c = canto_rigidizador, t = espesor;
    const double radioExt = radio_acuerdo_interior + t;
    const double rho = radio_acuerdo_interior + t / 2.;
    ASERTO(espesor > 1e-4);
    ASERTO(canto_exterior_alma - 2. * radioExt > 1e-4);
    ASERTO(canto_ala - 2. * radioExt > 1e-4);
    ASERTO(canto_rigidizador - radioExt > 1e-4);
    // Both lips point towards mid-height, so together they must be shorter than the web or their
    // tips would meet.
    ASERTO(canto_exterior_alma - 2. * canto_rigidizador > 1e-4);
    const double yW = (t - b) / 2., yL = -yW, zT = (h - t) / 2., zB = -zT;
    array_t *p = nueva();
    // Lip lengths count from the outer face of the flange: with h = 200 and c = 20 the tips are at
    // z = 80 and -80.
    punto(p, yL, h / 2. - c);
    curva(p, yL - rho, zT - rho, yL, zT - rho, yL - rho, zT, FALSO);
    curva(p, yW + rho, zT - rho, yW + rho, zT, yW, zT - rho, FALSO);
    curva(p, yW + rho, zB + rho, yW, zB + rho, yW + rho, zB, FALSO);
    curva(p, yL - rho, zB + rho, yL - rho, zB, yL, zB + rho, FALSO);
    punto(p, yL, c - h / 2.);
    return p;
}

array_t *creaconf_c_rigidizada_alma(double canto_exterior_alma, double canto_ala,
                                    double canto_rigidizador, double espesor,
                                    double radio_acuerdo_interior,
                                    double canto_rigidizador_intermedio, double ancho_rig_int,
                                    double canto_plano)
{
    const double h = canto_exterior_alma, b = canto_ala, c = canto_rigidizador, t = espesor;
    const double s = canto_rigidizador_intermedio, w = ancho_rig_int, pl = canto_plano;
    const double radioExt = radio_acuerdo_interior + t;
    const double rho = radio_acuerdo_interior + t / 2.;
    double e, seno, coseno;
    // Must come before the coordinates, since e, seno and coseno place the four stiffener bends.
    creaconf_AnguloRigidizador(h, pl, s, w, radio_acuerdo_interior, t, &e, &seno, &coseno);
    ASERTO(canto_ala > 2. * radioExt - 1e-6);
    // The stiffener projects towards the lips, and its far face must not reach their inner face.
    ASERTO(canto_rigidizador_intermedio < canto_ala - espesor);
    // Scales the setback from the outer radius to the midline radius; the angle is the same, so
    // the ratio is rho / radioExt. With e = 3, radioExt = 4 and rho = 3.5 it is 2.625.
    const double delta = e * rho / radioExt;
    double proyRig = (h - 2. * pl - w) / 2.;
    if (fabs(proyRig + t) < 1e-6)
        proyRig = -t;
    else
        ASERTO(proyRig > -espesor);

    // yS is the centre height's counterpart across the section: one outer radius back from the
    // stiffener's far face, which lies s from the outer face of the web. The stiffener midline is
    // then at yS + rho.
    const double yW = t / 2. - b / 2., yL = b / 2. - t / 2., yS = s - b / 2. - radioExt;
    const double zT = (h - t) / 2., zB = -zT;
    // zA is one setback above the corner where the flat part of length pl ends. In zS, subtracting
    // the run of the inclined part leaves w / 2 - e, so w is measured between corners on the
    // stiffener's far face.
    const double zA = h / 2. - pl + e, zS = h / 2. - pl - proyRig - e;
    // Offsets between the two tangent points of a bend: along the straight part first, then along
    // the inclined one. With delta = 2.625, sine 0.96 and cosine 0.28, ds = 2.52 and dz = 3.36.
    const double ds = delta * seno, dz = delta + delta * coseno;
    array_t *p = nueva();
    punto(p, yL, h / 2. - c);
    curva(p, yL - rho, zT - rho, yL, zT - rho, yL - rho, zT, FALSO);
    curva(p, yW + rho, zT - rho, yW + rho, zT, yW, zT - rho, FALSO);
    curva(p, yW + rho, zA, yW, zA, yW + ds, zA - dz, FALSO);
    // The bends onto and off the stiffener flat curve the opposite way from the rest, so their
    // centres are on the web side and they run clockwise.
    curva(p, yS, zS, yS + rho - ds, zS + dz, yS + rho, zS, CIERTO);
    // The lower half mirrors the upper one in z, but the path still goes downwards, so the two
    // ends of each bend swap places.
    curva(p, yS, -zS, yS + rho, -zS, yS + rho - ds, -zS - dz, CIERTO);
    curva(p, yW + rho, -zA, yW + ds, -zA + dz, yW, -zA, FALSO);
    curva(p, yW + rho, zB + rho, yW, zB + rho, yW + rho, zB, FALSO);
    curva(p, yL - rho, zB + rho, yL - rho, zB, yL, zB + rho, FALSO);
    punto(p, yL, c - h / 2.);
    return p;
}

// ---------------------------------------------------------------------------
// Z shapes
// ---------------------------------------------------------------------------

array_t *creaconf_zeta(double canto_exterior_alma, double canto_ala_superior,
                       double canto_ala_inferior, double espesor, double radio_acuerdo_interior)
{
    const double h = canto_exterior_alma, bs = canto_ala_superior, bi = canto_ala_inferior;
    const double t = espesor;
    const double radioExt = radio_acuerdo_interior + t;
    const double rho = radio_acuerdo_interior + t / 2.;
    ASERTO(espesor > 1e-4);
    ASERTO(canto_exterior_alma - 2. * radioExt > 1e-4);
    ASERTO(canto_ala_superior - radioExt > 1e-4);
    ASERTO(canto_ala_inferior - radioExt > 1e-4);
    const double zT = (h - t) / 2., zB = -zT;
    array_t *p = nueva();
    // Flange lengths include the web thickness: the top flange runs left from the web's right face
    // and the bottom flange runs right from its left face. Hence the tips at t/2 - bs and bi -
    // t/2.
    punto(p, t / 2. - bs, zT);
    // The top flange arrives from the left and turns down clockwise; the bottom bend turns the
    // other way. Swapping either flag would draw the remaining 270 degrees of the circle.
    curva(p, -rho, zT - rho, -rho, zT, 0., zT - rho, CIERTO);
    curva(p, rho, zB + rho, 0., zB + rho, rho, zB, FALSO);
    punto(p, bi - t / 2., zB);
    return p;
}

array_t *creaconf_zeta_rigidizada(double canto_exterior_alma, double canto_ala_superior,
                                  double canto_ala_inferior, double canto_rigidizador_superior,
                                  double canto_rigidizador_inferior, double espesor,
                                  double radio_acuerdo_interior)
{
    const double h = canto_exterior_alma, bs = canto_ala_superior, bi = canto_ala_inferior;
    const double cs = canto_rigidizador_superior, ci = canto_rigidizador_inferior, t = espesor;
    const double radioExt = radio_acuerdo_interior + t;
    const double rho = radio_acuerdo_interior + t / 2.;
    ASERTO(espesor > 1e-4);
    ASERTO(canto_exterior_alma - 2. * radioExt > 1e-4);
    ASERTO(canto_ala_superior - 2. * radioExt > 1e-4);
    ASERTO(canto_ala_inferior - 2. * radioExt > 1e-4);
    ASERTO(canto_rigidizador_superior - radioExt > 1e-4);
    ASERTO(canto_rigidizador_inferior - radioExt > 1e-4);
    // Lip midlines, half a thickness inside the flange's outer end: bs = 60 and t = 2 put that end
    // at -59 and the lip at -58.
    const double yT = t - bs, yB = bi - t, zT = (h - t) / 2., zB = -zT;
    array_t *p = nueva();
    punto(p, yT, h / 2. - cs);
    curva(p, yT + rho, zT - rho, yT, zT - rho, yT + rho, zT, CIERTO);
    curva(p, -rho, zT - rho, -rho, zT, 0., zT - rho, CIERTO);
    curva(p, rho, zB + rho, 0., zB + rho, rho, zB, FALSO);
    curva(p, yB - rho, zB + rho, yB - rho, zB, yB, zB + rho, FALSO);
    punto(p, yB, ci - h / 2.);
    return p;
}

// ---------------------------------------------------------------------------
// Hollow sections (closed)
// ---------------------------------------------------------------------------

array_t *creaconf_rectangular_hueco(double canto_exterior_vertical,
                                    double canto_exterior_horizontal, double espesor,
                                    double radio_acuerdo_interior)
{
    const double a = canto_exterior_vertical, b = canto_exterior_horizontal, t = espesor;
    const double radioExt = radio_acuerdo_interior + t;
    const double rho = radio_acuerdo_interior + t / 2.;
    ASERTO(espesor > 1e-4);
    ASERTO(canto_exterior_vertical - 2. * radioExt > 1e-4);
    ASERTO(canto_exterior_horizontal - 2. * radioExt > 1e-4);
    const double yL = (t - b) / 2., yR = -yL, zT = (a - t) / 2., zB = -zT;
    array_t *p = nueva();
    // Starts at the left end of the top wall and goes round anticlockwise. The last bend stops at
    // the right end of that wall, and the first point is not repeated: the closing segment is the
    // top wall itself.
    curva(p, yL + rho, zT - rho, yL + rho, zT, yL, zT - rho, FALSO);
    curva(p, yL + rho, zB + rho, yL, zB + rho, yL + rho, zB, FALSO);
    curva(p, yR - rho, zB + rho, yR - rho, zB, yR, zB + rho, FALSO);
    curva(p, yR - rho, zT - rho, yR, zT - rho, yR - rho, zT, FALSO);
    return p;
}

// ---------------------------------------------------------------------------
// Hats and omegas
// ---------------------------------------------------------------------------

array_t *creaconf_omega(double canto_exterior_alma, double canto_ala, double canto_rigidizador,
                        double espesor, double radio_acuerdo_interior)
{
    const double h = canto_exterior_alma, b = canto_ala, c = canto_rigidizador, t = espesor;
    const double radioExt = radio_acuerdo_interior + t;
    const double rho = radio_acuerdo_interior + t / 2.;
    ASERTO(espesor > 1e-4);
    ASERTO(canto_exterior_alma > 2. * radioExt + 1e-4);
    ASERTO(canto_ala > 2. * radioExt + 1e-4);
    ASERTO(canto_rigidizador > radioExt + 1e-4);
    const double yW = (t - b) / 2., zB = (t - h) / 2., zT = -zB;
    array_t *p = nueva();
    // The flange length c is measured from the web face on the inside of the hat, so it overlaps
    // the web by t. With b = 60, c = 20 and t = 2 the tips are at -48 and 48.
    punto(p, t - b / 2. - c, zB);
    curva(p, yW - rho, zB + rho, yW - rho, zB, yW, zB + rho, FALSO);
    curva(p, yW + rho, zT - rho, yW, zT - rho, yW + rho, zT, CIERTO);
    curva(p, -yW - rho, zT - rho, -yW - rho, zT, -yW, zT - rho, CIERTO);
    curva(p, -yW + rho, zB + rho, -yW, zB + rho, -yW + rho, zB, FALSO);
    punto(p, b / 2. + c - t, zB);
    return p;
}

// Accepts 0 to 90 degrees with a small tolerance and only reports; the angle is used unchanged
// afterwards.
static void chk_angulo_omega(double angulo_con_horizontal_grados)
{
    ASERTO(angulo_con_horizontal_grados > -1e-6 && angulo_con_horizontal_grados < 90. + 1e-6);
}

// Here canto_rigidizador is the length of each lower flange, up to its theoretical corner with the
// web, and canto_ala is the top flange.
array_t *creaconf_omega_inclinada(double canto_exterior_alma, double canto_ala,
                                  double canto_rigidizador, double espesor,
                                  double radio_acuerdo_interior,
                                  double angulo_con_horizontal_grados)
{
    const double h = canto_exterior_alma, b = canto_ala, c = canto_rigidizador, t = espesor;
    const double radioExt = radio_acuerdo_interior + t;
    const double rho = radio_acuerdo_interior + t / 2.;
    chk_angulo_omega(angulo_con_horizontal_grados);
    const double th = angulo_con_horizontal_grados * PI / 180.;
    const double seno = std::sin(th), coseno = std::cos(th);
    // Two setbacks of the same bend: the outer one locates the tangent points from the nominal
    // lengths, and the midline one gives the distance to the far end of the bend.
    const double despExt = creaconf_PorTangente(th / 2., radioExt);
    const double delta = creaconf_PorTangente(th / 2., rho);
    const double k = creaconf_AvanceAlma(h, t, angulo_con_horizontal_grados);
    ASERTO(espesor > 1e-4);
    ASERTO(radio_acuerdo_interior > 1e-4);
    ASERTO(canto_exterior_alma > 2. * despExt * seno + 1e-4);
    ASERTO(canto_ala > 2. * despExt * coseno + 1e-4);
    ASERTO(canto_rigidizador > despExt * coseno + 1e-4);
    // Take h = 7, t = 1, r = 3, b = 40, c = 20 and about 73.74 degrees, so k = 1, despExt = 3 and
    // delta = 2.625. Then y1 = -41, y8 = -24 and y9 = -20.64, while y2 = -17 and y4 = -20.36. The
    // web rises 0.96 over the remaining 0.28, which is the slope asked for.
    const double y1 = -c - k - b / 2., y8 = y1 + c - despExt, y9 = y8 + delta + delta * coseno;
    const double y2 = -b / 2. + despExt, y4 = y2 - delta - delta * coseno;
    const double zB = (t - h) / 2., zT = -zB, zU = h / 2. - radioExt;
    array_t *p = nueva();
    punto(p, y1, zB);
    curva(p, y8, zB + rho, y8, zB, y9, zB + delta * seno, FALSO);
    curva(p, y2, zU, y4, zT - delta * seno, y2, zT, CIERTO);
    curva(p, -y2, zU, -y2, zT, -y4, zT - delta * seno, CIERTO);
    curva(p, -y8, zB + rho, -y9, zB + delta * seno, -y8, zB, FALSO);
    punto(p, -y1, zB);
    return p;
}

// Solves for the angle first, so that the tips end up ancho_total apart. A width of 82 with the
// lengths h = 7, b = 40, c = 20 and t = 1 gives back 73.74 degrees.
array_t *creaconf_omega_inclinada_ancho(double canto_exterior_alma, double canto_ala,
                                        double canto_rigidizador, double ancho_total,
                                        double espesor, double radio_acuerdo_interior)
{
    const double theta = creaconf_AnguloOmega(canto_exterior_alma, ancho_total, canto_ala,
                                              canto_rigidizador, espesor);
    return creaconf_omega_inclinada(canto_exterior_alma, canto_ala, canto_rigidizador, espesor,
                                    radio_acuerdo_interior, theta);
}

// Unlike creaconf_omega_inclinada, the lower flange is canto_ala_inferior and canto_rigidizador is
// the height of the lip at its end. The argument order differs too, with the lip last.
array_t *creaconf_omega_inclinada_rigidizada(double canto_exterior_alma,
                                             double canto_ala_superior,
                                             double canto_ala_inferior, double espesor,
                                             double radio_acuerdo_interior,
                                             double angulo_con_horizontal_grados,
                                             double canto_rigidizador)
{
    const double h = canto_exterior_alma, bs = canto_ala_superior, bi = canto_ala_inferior;
    const double c = canto_rigidizador, t = espesor;
    const double radioExt = radio_acuerdo_interior + t;
    const double rho = radio_acuerdo_interior + t / 2.;
    chk_angulo_omega(angulo_con_horizontal_grados);
    const double th = angulo_con_horizontal_grados * PI / 180.;
    const double seno = std::sin(th), coseno = std::cos(th);
    const double despExt = creaconf_PorTangente(th / 2., radioExt);
    const double delta = creaconf_PorTangente(th / 2., rho);
    const double k = creaconf_AvanceAlma(h, t, angulo_con_horizontal_grados);
    ASERTO(espesor > 1e-4);
    ASERTO(radio_acuerdo_interior > 1e-4);
    ASERTO(canto_exterior_alma > 2. * despExt * seno + 1e-4);
    ASERTO(canto_ala_superior > 2. * despExt * coseno + 1e-4);
    ASERTO(canto_ala_inferior > radioExt + despExt * coseno + 1e-4);
    ASERTO(canto_rigidizador > radioExt + 1e-4);
    // y1 is the outer face of the left lip, so its midline yL is half a thickness further in, and
    // yF is where the lower flange meets the web bend.
    const double y1 = -bi - k - bs / 2., yL = y1 + t / 2., yF = y1 + bi - despExt;
    const double y10 = yF + delta + delta * coseno;
    const double y2 = -bs / 2. + despExt, y4 = y2 - delta - delta * coseno;
    const double zB = (t - h) / 2., zT = -zB, zU = h / 2. - radioExt;
    array_t *p = nueva();
    // The lip height counts from the underside of the section, so the tip is at c - h/2. The path
    // goes down this lip, over the hat and up the opposite one, with the right half mirroring the
    // left.
    punto(p, yL, c - h / 2.);
    curva(p, yL + rho, zB + rho, yL, zB + rho, yL + rho, zB, FALSO);
    curva(p, yF, zB + rho, yF, zB, y10, zB + delta * seno, FALSO);
    curva(p, y2, zU, y4, zT - delta * seno, y2, zT, CIERTO);
    curva(p, -y2, zU, -y2, zT, -y4, zT - delta * seno, CIERTO);
    curva(p, -yF, zB + rho, -y10, zB + delta * seno, -yF, zB, FALSO);
    curva(p, -yL - rho, zB + rho, -yL - rho, zB, -yL, zB + rho, FALSO);
    punto(p, -yL, c - h / 2.);
    return p;
}
