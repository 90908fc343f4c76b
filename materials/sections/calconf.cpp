// calconf.cpp - properties of thin-walled sections of constant thickness.
//
// The per-segment values are never stored: each stage walks the polyline
// once and keeps running sums; the sectorial coordinate of a stage is
// accumulated as the walk goes, so the warping stage walks twice (its mean,
// then the sum of squares about it).
#define MODULO_FUENTE "calconf (SECCION)"

#include "calconf.h"

#include <cmath>

#include "creaconf.h"
#include "geomnomb.h"
#include "veassert.h"

namespace {

// A view of the polyline for the walks below; it does not own puntos. numSegmentos equals
// numPuntos for a closed section and is one less for an open one.
struct seccion_t {
    const array_t *puntos;
    uint32_t numPuntos;
    uint32_t numSegmentos;
    double t;
};

// End points of segment i.
void segmento(const seccion_t &s, uint32_t i, double *y1, double *z1, double *y2, double *z2)
{
    arr_GetPunto2D(s.puntos, i, y1, z1);
    // The segment after the last point returns to point 0, which only a closed section reaches.
    // With 4 points, segment 3 joins points 3 and 0.
    arr_GetPunto2D(s.puntos, i + 1 < s.numPuntos ? i + 1 : 0, y2, z2);
}

// Sum of the sectorial products about the pole (py, pz) against the
// coordinates relative to (cy, cz); correccion is 2W/L for a closed cell.
void sectoriales(const seccion_t &s, double py, double pz, double cy, double cz, double correccion,
                 double *Iwy, double *Iwz)
{
    // The sectorial coordinate starts at zero on the first point. That arbitrary origin drops out
    // when (cy, cz) is the centroid, since a constant times a centroidal coordinate sums to zero
    // over the area.
    double w1 = 0., sy = 0., sz = 0.;
    for (uint32_t i = 0; i < s.numSegmentos; i++) {
        double y1, z1, y2, z2;
        segmento(s, i, &y1, &z1, &y2, &z2);
        const double L = std::hypot(y2 - y1, z2 - z1);
        // The cross product is twice the area swept from the pole along the segment. For a closed
        // cell the swept total is 2W, and taking off L * 2W / longitudTotal per segment brings the
        // coordinate back to zero at the starting point.
        const double w2 = w1 + ((y1 - py) * (z2 - pz) - (z1 - pz) * (y2 - py)) - L * correccion;
        const double A = s.t * L;
        const double a1 = y1 - cy, a2 = y2 - cy, b1 = z1 - cz, b2 = z2 - cz;
        // Exact integral of the product of two quantities that vary linearly along the segment. If
        // both run from 0 to 1 the bracket is 0 / 6 + 1 / 3 = 1/3, as for the integral of x^2.
        sy += A * ((w2 * a1 + w1 * a2) / 6. + (w1 * a1 + w2 * a2) / 3.);
        sz += A * ((w2 * b1 + w1 * b2) / 6. + (w1 * b1 + w2 * b2) / 3.);
        w1 = w2;
    }
    *Iwy = sy;
    *Iwz = sz;
}

// Warping constant: the integral of the squared sectorial coordinate about its mean. The mean is
// known only after a full walk, hence the second one. Both walks must use the same increments as
// sectoriales.
double alabeo(const seccion_t &s, double py, double pz, double correccion, double area)
{
    double w1 = 0., S = 0.;
    for (uint32_t i = 0; i < s.numSegmentos; i++) {
        double y1, z1, y2, z2;
        segmento(s, i, &y1, &z1, &y2, &z2);
        const double L = std::hypot(y2 - y1, z2 - z1);
        const double w2 = w1 + ((y1 - py) * (z2 - pz) - (z1 - pz) * (y2 - py)) - L * correccion;
        // The segment mean is (w1 + w2) / 2; the factor 2 is left for the division below.
        S += s.t * L * (w1 + w2);
        w1 = w2;
    }
    const double media = area > 0. ? S / (2. * area) : 0.;
    double Iw = 0.;
    // The second walk must restart from the same origin as the first, or the mean would not belong
    // to its coordinates.
    w1 = 0.;
    for (uint32_t i = 0; i < s.numSegmentos; i++) {
        double y1, z1, y2, z2;
        segmento(s, i, &y1, &z1, &y2, &z2);
        const double L = std::hypot(y2 - y1, z2 - z1);
        const double w2 = w1 + ((y1 - py) * (z2 - pz) - (z1 - pz) * (y2 - py)) - L * correccion;
        const double n1 = media - w1, n2 = media - w2;
        // Integral of the square of a linear function. A single segment going from 0 to 6 has mean
        // 3, so n1 = 3 and n2 = -3, and the factor is (9 - 9 + 9) / 3 = 3 times its area.
        Iw += s.t * L * (n1 * n1 + n1 * n2 + n2 * n2) / 3.;
        w1 = w2;
    }
    return Iw;
}

}   // namespace

// Four points give 4 segments when closed and 3 when open. A null polyline or fewer than two
// points is reported and gives 0, on which calconf_Propiedades stops.
uint32_t calconf_GetNumSegmentos(const array_t *puntos, int seccionCerrada)
{
    const uint32_t numPuntos = puntos != NULL ? arr_GetNumElementos(puntos) : 0;
    ASERTO(numPuntos >= 2);
    if (numPuntos < 2)
        return 0;
    return seccionCerrada ? numPuntos : numPuntos - 1;
}

// Works in stages, from lengths to centroid, inertias, shear centre and warping, and returns as
// soon as nothing asked for remains. A null polyline or one without segments leaves all the
// outputs untouched.
void calconf_Propiedades(const array_t *puntos, int seccionCerrada, double espesor, double *area,
                         double *Iy, double *Iz, double *Iyz, double *J, double *yg, double *zg,
                         double *Ys, double *Zs, double *Iw, double *Avy, double *Avz)
{
    ASERTO_PUNTERO(puntos);
    if (puntos == NULL)
        return;
    seccion_t s;
    s.puntos = puntos;
    s.numPuntos = arr_GetNumElementos(puntos);
    s.numSegmentos = calconf_GetNumSegmentos(puntos, seccionCerrada);
    s.t = espesor;
    ASERTO(espesor > 1e-4);
    if (s.numSegmentos == 0)
        return;

    // Lengths (always), with the shear sums when they are asked.
    const BOOL cortante = Avy != NULL || Avz != NULL;
    double longitudTotal = 0., sy = 0., sz = 0.;
    for (uint32_t i = 0; i < s.numSegmentos; i++) {
        double y1, z1, y2, z2;
        segmento(s, i, &y1, &z1, &y2, &z2);
        const double longitud = std::hypot(y2 - y1, z2 - z1);
        ASERTO(longitud > 1e-4);
        longitudTotal += longitud;
        // The projected lengths give the shear sums directly: the area of a segment times its
        // cosine is espesor * |dy|, with no division by the length.
        if (cortante && longitud > 0.) {
            sy += espesor * std::fabs(y2 - y1);   // A_i |cos|
            sz += espesor * std::fabs(z2 - z1);   // A_i |sin|
        }
    }
    ASERTO(longitudTotal > 1e-4);
    const double areaSeccion = espesor * longitudTotal;
    // The sign follows the direction in which the points run. It has to be kept for the sectorial
    // correction, whose cross products change sign with it, while J uses W squared.
    double W = 0.;   // signed area of the cell
    if (seccionCerrada && s.numPuntos >= 3)
        W = polin_area_con_signo(puntos);

    // An open wall gives L t^3 / 3, a closed one Bredt's 4 W^2 t / L. For a square centreline of
    // side 0.1 with t = 0.005 the cell gives 4 * 0.0001 * 0.005 / 0.4 = 5e-6; the same length left
    // open gives about 1.7e-8.
    if (J != NULL) {
        if (!seccionCerrada)
            *J = longitudTotal * espesor * espesor * espesor / 3.;
        else
            *J = longitudTotal > 0. ? 4. * W * W * espesor / longitudTotal : 0.;
    }
    // The shear centre needs the centroid and all three second moments, so asking for it, or for
    // Iw, turns on the inertia stage even when the caller wants none of those values.
    const BOOL centro = Ys != NULL || Zs != NULL || Iw != NULL;
    const BOOL inercias = centro || yg != NULL || zg != NULL || Iy != NULL || Iz != NULL ||
                          Iyz != NULL;
    // Reached when J was the only output asked for; it has already been written.
    if (area == NULL && !inercias && !cortante)
        return;
    if (area != NULL)
        *area = areaSeccion;
    if (cortante) {
        // A section whose segments all run along one axis has no projection on the other and is
        // reported here, for example a flat strip along z when either shear area is asked for.
        ASERTO_TEXTO(sy > .000001, "Avy > .000001");
        ASERTO_TEXTO(sz > .000001, "Avz > .000001");
        // The factor is 5/6 rounded, applied to the projected wall areas.
        const double p_area_corte_y = 0.83333 * sy, p_area_corte_z = 0.83333 * sz;
        if (Avy != NULL) {
            ASERTO_TEXTO(p_area_corte_y < areaSeccion, "*p_area_corte_y < area");
            *Avy = p_area_corte_y;
        }
        if (Avz != NULL) {
            ASERTO_TEXTO(p_area_corte_z < areaSeccion, "*p_area_corte_z < area");
            *Avz = p_area_corte_z;
        }
    }
    if (!inercias)
        return;

    // Centroid, then second moments about it.
    ASERTO(areaSeccion > 1e-6);
    // Qy collects the z coordinates and Qz the y coordinates, so they cross over below: cy comes
    // from Qz and cz from Qy.
    double Qy = 0., Qz = 0.;
    for (uint32_t i = 0; i < s.numSegmentos; i++) {
        double y1, z1, y2, z2;
        segmento(s, i, &y1, &z1, &y2, &z2);
        const double A = espesor * std::hypot(y2 - y1, z2 - z1);
        Qy += A * (z1 + z2) / 2.;
        Qz += A * (y1 + y2) / 2.;
    }
    // With a vanishing area the origin stands in for the centroid, which avoids a division by zero
    // after the failed check.
    const double cy = areaSeccion > 1e-6 ? Qz / areaSeccion : 0.;
    const double cz = areaSeccion > 1e-6 ? Qy / areaSeccion : 0.;
    double iy = 0., iz = 0., iyz = 0.;
    for (uint32_t i = 0; i < s.numSegmentos; i++) {
        double y1, z1, y2, z2;
        segmento(s, i, &y1, &z1, &y2, &z2);
        const double A = espesor * std::hypot(y2 - y1, z2 - z1);
        // From here the end points are relative to the centroid, so the integrals need no
        // transport term afterwards.
        y1 -= cy;
        y2 -= cy;
        z1 -= cz;
        z2 -= cz;
        // Exact integral of z^2 along the centreline. The wall's inertia about its own centreline
        // is left out, so a flat segment lying on the axis contributes nothing.
        iy += A * (z1 * z1 + z1 * z2 + z2 * z2) / 3.;
        iz += A * (y1 * y1 + y1 * y2 + y2 * y2) / 3.;
        iyz += A * ((y2 * z1 + y1 * z2) / 6. + (y1 * z1 + y2 * z2) / 3.);
    }
    if (yg != NULL)
        *yg = cy;
    if (zg != NULL)
        *zg = cz;
    if (Iy != NULL)
        *Iy = iy;
    if (Iz != NULL)
        *Iz = iz;
    if (Iyz != NULL)
        *Iyz = iyz;
    if (!centro)
        return;

    // Shear centre from the sectorial products about the centroid.
    const double correccion = seccionCerrada && longitudTotal > 0. ? 2. * W / longitudTotal : 0.;
    double Iwy, Iwz;
    // The centroid serves both as provisional pole and as origin of the coordinates; the results
    // measure how far the pole is from the shear centre.
    sectoriales(s, cy, cz, cy, cz, correccion, &Iwy, &Iwz);
    // Minus the determinant of the inertia tensor. It vanishes when all the points lie on one
    // line, and then the centroid is kept as shear centre.
    const double denominador = iyz * iyz - iy * iz;
    ASERTO(fabs(denominador) > 1e-40);
    double ys = cy, zs = cz;
    if (fabs(denominador) > 1e-40) {
        // Without a product of inertia these reduce to ys = cy + Iwz / iy and zs = cz - Iwy / iz,
        // so a section symmetric about the y axis, with Iwy = 0, keeps zs = cz.
        ys = cy + (iyz * Iwy - iz * Iwz) / denominador;
        zs = cz - (iyz * Iwz - iy * Iwy) / denominador;
    }
    if (Ys != NULL)
        *Ys = ys;
    if (Zs != NULL)
        *Zs = zs;
    // Warping is taken about the shear centre just found. The same correccion still holds, because
    // the area swept around a closed cell does not depend on the pole.
    if (Iw != NULL)
        *Iw = alabeo(s, ys, zs, correccion, areaSeccion);
}

// ---------------------------------------------------------------------------
// Shape entries
// ---------------------------------------------------------------------------

namespace {

// Every output of calconf_Propiedades, as one shape entry hands them over.
struct salidas_t {
    // The order matters: the shape entries fill this struct by position in braces. A null pointer
    // means the value was not asked for.
    double *area, *Iy, *Iz, *Iyz, *J, *yg, *zg, *Ys, *Zs, *Iw, *Avy, *Avz;
};

// The symmetry a shape entry checks on its computed values.
enum { SIM_NINGUNA, SIM_Z_NULA, SIM_Y_NULA, SIM_AMBAS };

// Computes the asked outputs of the polyline and checks the symmetry the
// shape must have (on values that were computed anyway), then frees it.
void entrada(array_t *p, int cerrada, double t, salidas_t o, int simetria, double tol_cdg,
             double tol_cc)
{
    // Local copies let the symmetry be checked on values the caller did not ask for, such as the
    // zg of a channel.
    double iyz, yg, zg, ys, zs;
    // Repeats the conditions under which calconf_Propiedades reaches its inertia and shear centre
    // stages, so requests for area, J or shear areas alone stay short and get no symmetry check.
    const BOOL inercias = o.Iy || o.Iz || o.Iyz || o.yg || o.zg || o.Ys || o.Zs || o.Iw;
    const BOOL centro = o.Ys || o.Zs || o.Iw;
    calconf_Propiedades(p, cerrada, t, o.area, o.Iy, o.Iz, inercias ? &iyz : NULL, o.J,
                        inercias ? &yg : NULL, inercias ? &zg : NULL, centro ? &ys : NULL,
                        centro ? &zs : NULL, o.Iw, o.Avy, o.Avz);
    // entrada takes over the polyline built by the shape entry; it is not used after this point.
    arr_Destruir(p);
    if (inercias) {
        if (o.Iyz) *o.Iyz = iyz;
        if (o.yg) *o.yg = yg;
        if (o.zg) *o.zg = zg;
        // An axis of symmetry is a principal axis, so the product of inertia must vanish whichever
        // coordinate is the null one.
        if (simetria != SIM_NINGUNA)
            ASERTO(fabs(iyz) < 1e-6);
        // Symmetry about the y axis puts the centroid at z = 0, provided the polyline was laid out
        // around that axis; the check covers both the shape and its placing.
        if (simetria == SIM_Z_NULA || simetria == SIM_AMBAS)
            ASERTO_TEXTO(fabs(zg) < tol_cdg, "fabs(zg) < tolerancia");
        if (simetria == SIM_Y_NULA || simetria == SIM_AMBAS)
            ASERTO_TEXTO(fabs(yg) < tol_cdg, "fabs(yg) < tolerancia");
    }
    // The shear centre lies on any axis of symmetry too. It has its own tolerance and is tested
    // only when it was computed.
    if (centro) {
        if (o.Ys) *o.Ys = ys;
        if (o.Zs) *o.Zs = zs;
        if (simetria == SIM_Z_NULA || simetria == SIM_AMBAS)
            ASERTO_TEXTO(fabs(zs) < tol_cc, "fabs(zc) < tolerancia");
        if (simetria == SIM_Y_NULA || simetria == SIM_AMBAS)
            ASERTO_TEXTO(fabs(ys) < tol_cc, "fabs(yc) < tolerancia");
    }
}

// Channels are symmetric about y: Iyz, zg and Zs are not handed over, and entrada checks them
// against zero instead.
salidas_t canal(double *area, double *Iy, double *Iz, double *J, double *yg, double *Ys,
                double *Iw, double *Avy, double *Avz)
{
    return {area, Iy, Iz, NULL, J, yg, NULL, Ys, NULL, Iw, Avy, Avz};
}

// The omega counterpart, symmetric about z: here yg and Ys are the coordinates checked against
// zero and not returned.
salidas_t omega(double *area, double *Iy, double *Iz, double *J, double *zg, double *Zs,
                double *Iw, double *Avy, double *Avz)
{
    return {area, Iy, Iz, NULL, J, NULL, zg, NULL, Zs, Iw, Avy, Avz};
}

}   // namespace

void calconf_CSC(double h, double b, double t, double r, double *area, double *Iy, double *Iz,
                 double *J, double *yg, double *Ys, double *Iw, double *Avy, double *Avz)
{
    entrada(creaconf_c(h, b, t, r), 0, t, canal(area, Iy, Iz, J, yg, Ys, Iw, Avy, Avz),
            SIM_Z_NULA, 1e-5, 1e-5);
}

void calconf_CRC(double h, double b, double c, double t, double r, double *area, double *Iy,
                 double *Iz, double *J, double *yg, double *Ys, double *Iw, double *Avy,
                 double *Avz)
{
    entrada(creaconf_c_rigidizada(h, b, c, t, r), 0, t,
            canal(area, Iy, Iz, J, yg, Ys, Iw, Avy, Avz), SIM_Z_NULA, 1e-5, 1e-5);
}

// Also used by the cold-formed box in calcomp, which passes NULL for Ys and Iw. The symmetry
// tolerance is 1e-6, tighter than the 1e-5 of the two channels above.
void calconf_CRRC(double h, double b, double c, double t, double r, double s, double w, double p,
                  double *area, double *Iy, double *Iz, double *J, double *yg, double *Ys,
                  double *Iw, double *Avy, double *Avz)
{
    entrada(creaconf_c_rigidizada_alma(h, b, c, t, r, s, w, p), 0, t,
            canal(area, Iy, Iz, J, yg, Ys, Iw, Avy, Avz), SIM_Z_NULA, 1e-6, 1e-6);
}

// A zeta gets no symmetry check, so the zero tolerances are never read and Iyz and both
// coordinates of each centre are handed over.
void calconf_ZSC(double h, double bs, double bi, double t, double r, double *area, double *Iy,
                 double *Iz, double *Iyz, double *J, double *yg, double *zg, double *Ys,
                 double *Zs, double *Iw, double *Avy, double *Avz)
{
    entrada(creaconf_zeta(h, bs, bi, t, r), 0, t,
            {area, Iy, Iz, Iyz, J, yg, zg, Ys, Zs, Iw, Avy, Avz}, SIM_NINGUNA, 0., 0.);
}

void calconf_ZRC(double h, double bs, double bi, double cs, double ci, double t, double r,
                 double *area, double *Iy, double *Iz, double *Iyz, double *J, double *yg,
                 double *zg, double *Ys, double *Zs, double *Iw, double *Avy, double *Avz)
{
    entrada(creaconf_zeta_rigidizada(h, bs, bi, cs, ci, t, r), 0, t,
            {area, Iy, Iz, Iyz, J, yg, zg, Ys, Zs, Iw, Avy, Avz}, SIM_NINGUNA, 0., 0.);
}

// The omegas go through SIM_Y_NULA, so the y coordinates of centroid and shear centre must come
// out within tolerance of zero.
void calconf_OSC(double h, double b, double c, double t, double r, double *area, double *Iy,
                 double *Iz, double *J, double *zg, double *Zs, double *Iw, double *Avy,
                 double *Avz)
{
    entrada(creaconf_omega(h, b, c, t, r), 0, t, omega(area, Iy, Iz, J, zg, Zs, Iw, Avy, Avz),
            SIM_Y_NULA, 1e-5, 1e-5);
}

void calconf_OMSC(double h, double b, double c, double t, double r, double angulo, double *area,
                  double *Iy, double *Iz, double *J, double *zg, double *Zs, double *Iw,
                  double *Avy, double *Avz)
{
    entrada(creaconf_omega_inclinada(h, b, c, t, r, angulo), 0, t,
            omega(area, Iy, Iz, J, zg, Zs, Iw, Avy, Avz), SIM_Y_NULA, 1e-6, 1e-6);
}

void calconf_OMSCC(double h, double b, double c, double W, double t, double r, double *area,
                   double *Iy, double *Iz, double *J, double *zg, double *Zs, double *Iw,
                   double *Avy, double *Avz)
{
    entrada(creaconf_omega_inclinada_ancho(h, b, c, W, t, r), 0, t,
            omega(area, Iy, Iz, J, zg, Zs, Iw, Avy, Avz), SIM_Y_NULA, 1e-6, 1e-6);
}

void calconf_OMRC(double h, double bs, double bi, double t, double r, double angulo, double c,
                  double *area, double *Iy, double *Iz, double *J, double *zg, double *Zs,
                  double *Iw, double *Avy, double *Avz)
{
    entrada(creaconf_omega_inclinada_rigidizada(h, bs, bi, t, r, angulo, c), 0, t,
            omega(area, Iy, Iz, J, zg, Zs, Iw, Avy, Avz), SIM_Y_NULA, 1e-6, 1e-6);
}

// The one shape treated as closed: J comes from the enclosed cell and the sectorial coordinate is
// corrected. Both centres must fall on the origin, so they are checked and not returned.
void calconf_CC(double a, double b, double t, double r, double *area, double *Iy, double *Iz,
                double *J, double *Iw, double *Avy, double *Avz)
{
    entrada(creaconf_rectangular_hueco(a, b, t, r), 1, t,
            {area, Iy, Iz, NULL, J, NULL, NULL, NULL, NULL, Iw, Avy, Avz}, SIM_AMBAS, 1e-6, 1e-6);
}

void calconf_CDC(double a, double t, double r, double *area, double *Iy, double *Iz, double *J,
                 double *Iw, double *Avy, double *Avz)
{
    calconf_CC(a, a, t, r, area, Iy, Iz, J, Iw, Avy, Avz);
}

void calconf_LC(double a, double b, double t, double r, double *area, double *Iy, double *Iz,
                double *Iyz, double *J, double *yg, double *zg, double *Ys, double *Zs,
                double *Iw, double *Avy, double *Avz)
{
    entrada(creaconf_angulo(a, b, t, r), 0, t, {area, Iy, Iz, Iyz, J, yg, zg, Ys, Zs, Iw, Avy, Avz},
            SIM_NINGUNA, 0., 0.);
}

// The equal-leg angles hand over one inertia and one shear area and check
// that the other axis gives the same.
static void angulo_igual(array_t *p, double t, double *area, double *inercia, double *Iyz,
                         double *J, double *yg, double *zg, double *Ys, double *Zs, double *Iw,
                         double *area_corte, double tol_corte)
{
    // Both axes are requested from entrada even though one value is returned, because the
    // comparison below needs the pair.
    double iy, iz, avy, avz;
    const BOOL inercias = inercia != NULL;
    const BOOL corte = area_corte != NULL;
    entrada(p, 0, t,
            {area, inercias ? &iy : NULL, inercias ? &iz : NULL, Iyz, J, yg, zg, Ys, Zs, Iw,
             corte ? &avy : NULL, corte ? &avz : NULL},
            SIM_NINGUNA, 0., 0.);
    // Equal legs make the two inertias agree; the value about y is handed over, and a difference
    // of 1e-6 or more is reported without changing it.
    if (inercias) {
        ASERTO_TEXTO(fabs(iz - iy) < 1e-6, "fabs(Iz - inercia) < 1e-6");
        *inercia = iy;
    }
    // The shear areas are compared with the caller's tolerance: 1e-5 for the plain angle, 1e-6 for
    // the one with lips.
    if (corte) {
        ASERTO_TEXTO(fabs(avy - avz) < tol_corte, "fabs(area_corte - Avz) < tolerancia");
        *area_corte = avy;
    }
}

void calconf_LSC(double a, double t, double r, double *area, double *inercia, double *Iyz,
                 double *J, double *yg, double *zg, double *Ys, double *Zs, double *Iw,
                 double *area_corte)
{
    angulo_igual(creaconf_angulo(a, a, t, r), t, area, inercia, Iyz, J, yg, zg, Ys, Zs, Iw,
                 area_corte, 1e-5);
}

void calconf_LRC(double a, double b, double c, double d, double t, double r, double *area,
                 double *Iy, double *Iz, double *Iyz, double *J, double *yg, double *zg,
                 double *Ys, double *Zs, double *Iw, double *Avy, double *Avz)
{
    entrada(creaconf_angulo_rigidizado(a, b, c, d, t, r), 0, t,
            {area, Iy, Iz, Iyz, J, yg, zg, Ys, Zs, Iw, Avy, Avz}, SIM_NINGUNA, 0., 0.);
    // Read back through the caller's pointers, so the sign of each centroid coordinate is checked
    // only when that coordinate was asked for.
    if (yg != NULL)
        ASERTO_TEXTO(*yg < 0., "coord_y_cdg < 0.");
    if (zg != NULL)
        ASERTO_TEXTO(*zg < 0., "coord_z_cdg < 0.");
}

void calconf_LSRC(double a, double c, double t, double r, double *area, double *inercia,
                  double *Iyz, double *J, double *yg, double *zg, double *Ys, double *Zs,
                  double *Iw, double *area_corte)
{
    // Equal legs and equal lips make the angle symmetric about its bisector, which is what
    // angulo_igual relies on when it returns a single inertia and shear area.
    angulo_igual(creaconf_angulo_rigidizado(a, a, c, c, t, r), t, area, inercia, Iyz, J, yg, zg,
                 Ys, Zs, Iw, area_corte, 1e-6);
}
