// geomnomb.cpp - geometry services by their callers' names.
#include "geomnomb.h"

#include <cmath>

#include "array.h"
#include "cont2d.h"
#include "polin2d.h"
#include "veassert.h"
#include "velkmath.h"

// Checks the arguments of polyline, contour and angle requests and hands the work to the
// underlying services, while the corners and ends of offset sides are computed here from unit
// direction vectors. The functions keep no state between calls. Outputs are written only once the
// lengths they divide by are known to be positive.
#define MODULO_FUENTE "geomnomb (GEOM2D)"

double mt_pseudoangulo(double x1, double y1, double x2, double y2)
{
    double d = mt_lpdist(x1, y1, x2, y2) - 3.;   // 3 is east in the octant pseudo-angle
    // Moving the zero to east can leave a negative value, which is brought round by one turn of 8:
    // a raw 1 becomes -2, then 6.
    if (d < 0.) d += 8.;
    if (d >= 8.) d -= 8.;
    return d;
}

double polin_area_con_signo(const array_t *pln)
{
    uint32_t numPtos = pln != NULL ? arr_GetNumElementos(pln) : 0;
    ASERTO(numPtos >= 3);
    // A null polyline counts as zero points, so it also yields area 0 here.
    if (numPtos < 3) return 0.;
    return polin2d_area(pln);
}

void polin_anyade_arco(array_t *pln, double xc, double yc, double x1, double y1, double x2, double y2,
                       BOOL horario, int numPtosCirculo)
{
    ASERTO(numPtosCirculo >= 3);
    if (numPtosCirculo < 3) return;
    polin2d_arco(pln, xc, yc, x1, y1, x2, y2, horario, numPtosCirculo);
}

void Cnt2D_AnyadePoligonoCirculo(Cnt2D *cnt, double xc, double yc, double radio, BOOL horario,
                                 int numPtosCirculo, uint32_t *indice)
{
    ASERTO(numPtosCirculo >= 3);
    if (numPtosCirculo < 3) return;
    Cnt2D_AnyadeCirculo(cnt, xc, yc, radio, horario, numPtosCirculo, indice);
}

Cnt2D *Cnt2D_Simetrico(const Cnt2D *cnt)
{
    return Cnt2D_CreaSimetrico(cnt);
}

void mt_esquina_lados(double xP, double yP, double xA, double yA, double wA, double xB, double yB, double wB,
                      double *xc1, double *yc1, double *xc2, double *yc2, double *xa, double *ya, double *xb,
                      double *yb)
{
    ASERTO(xc1 != NULL && yc1 != NULL);
    if (xc1 == NULL || yc1 == NULL) return;
    double la = mt_distancia(xP, yP, xA, yA), lb = mt_distancia(xP, yP, xB, yB);
    ASERTO(la > 0. && lb > 0.);
    if (!(la > 0. && lb > 0.)) return;
    double c1 = (xA - xP) / la, s1 = (yA - yP) / la, c2 = (xB - xP) / lb, s2 = (yB - yP) / lb;
    // These offset ends depend on one side each, so they are filled in before the parallel test
    // and are valid in both cases.
    if (xa != NULL && ya != NULL) {
        *xa = xA - wA * s1;
        *ya = yA + wA * c1;
    }
    if (xb != NULL && yb != NULL) {
        *xb = xB + wB * s2;
        *yb = yB - wB * c2;
    }
    // The sine of the angle between the sides, up to sign, since both directions are unit vectors;
    // near zero the offset lines have no single crossing.
    double det = s1 * c2 - c1 * s2;
    if (std::fabs(det) >= 1e-12) {
        // P + wA n1 + t (c1, s1) = P + wB n2 + u (c2, s2), n1 = (-s1, c1), n2 = (s2, -c2).
        double rx = wB * s2 + wA * s1, ry = -wB * c2 - wA * c1;
        double t = (rx * (-s2) - ry * (-c2)) / (c1 * (-s2) - s1 * (-c2));
        // With P (0, 0), A (10, 0), wA 1, B (0, 10) and wB 2, t is 2 and the corner is (2, 1). A
        // second corner, if asked for, receives the same point.
        double x = xP - wA * s1 + t * c1, y = yP + wA * c1 + t * s1;
        *xc1 = x;
        *yc1 = y;
        if (xc2 != NULL && yc2 != NULL) {
            *xc2 = x;
            *yc2 = y;
        }
        return;
    }
    // Parallel sides with room for two corners: P is offset separately for each side, and the
    // caller joins the two points.
    if (xc2 != NULL && yc2 != NULL) {
        *xc1 = xP - wA * s1;
        *yc1 = yP + wA * c1;
        *xc2 = xP + wB * s2;
        *yc2 = yP - wB * c2;
        return;
    }
    ASERTO(wA * wB >= 0.);
    double w = std::fabs(wA) > std::fabs(wB) ? std::fabs(wA) : std::fabs(wB);
    *xc1 = xP - w * s1;
    *yc1 = yP + w * c1;
}

void mt_extremo_lado(double xP, double yP, double xM, double yM, double wR, double wL, double *xmr, double *ymr,
                     double *xpr, double *ypr, double *xpl, double *ypl, double *xml, double *yml)
{
    double l = mt_distancia(xP, yP, xM, yM);
    ASERTO(l > 0.);
    if (!(l > 0.)) return;
    // For the direction (c, s), right is (s, -c) and left is (-s, c): P (0, 0), M (10, 0), wR 1
    // and wL 2 put the right end at M on (10, -1) and the left end at P on (0, 2).
    double c = (xM - xP) / l, s = (yM - yP) / l;
    if (xmr && ymr) { *xmr = xM + wR * s; *ymr = yM - wR * c; }
    if (xpr && ypr) { *xpr = xP + wR * s; *ypr = yP - wR * c; }
    if (xpl && ypl) { *xpl = xP - wL * s; *ypl = yP + wL * c; }
    if (xml && yml) { *xml = xM - wL * s; *yml = yM + wL * c; }
}
