// integrador.h - an independent integrator of plane sections for the tests
// of the section library.
//
// A section is a list of polygons (vertices (y, z)), counter-clockwise for
// material, clockwise for holes.  Green's theorem over their edges gives
// the area, centroid, second moments about the centroidal axes and the
// product; plates are rectangles given by two corners.  The plastic modulus
// about a horizontal or vertical axis is a sum over thin fibres of plates
// about the equal-area axis found by bisection.  Header only.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "cont2d.h"

struct Vertice { double y, z; };
typedef std::vector<Vertice> Poligono;

struct Propiedades {
    double area = 0, yg = 0, zg = 0, Iy = 0, Iz = 0, Iyz = 0;
};

// Counter-clockwise rectangle between (y0, z0) and (y1, z1).
inline Poligono placa(double y0, double z0, double y1, double z1)
{
    return {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}};
}

inline Propiedades integra(const std::vector<Poligono> &pols)
{
    double A = 0, Sy = 0, Sz = 0, Syy = 0, Szz = 0, Syz = 0;   // about the origin
    for (const Poligono &p : pols) {
        for (size_t i = 0; i < p.size(); i++) {
            const Vertice a = p[i], b = p[(i + 1) % p.size()];
            const double c = a.y * b.z - b.y * a.z;
            A += c / 2;
            Sy += (a.y + b.y) * c / 6;   // integral of y
            Sz += (a.z + b.z) * c / 6;   // integral of z
            Syy += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
            Szz += (a.z * a.z + a.z * b.z + b.z * b.z) * c / 12;
            Syz += (a.y * b.z + 2 * a.y * a.z + 2 * b.y * b.z + b.y * a.z) * c / 24;
        }
    }
    Propiedades r;
    r.area = A;
    r.yg = Sy / A;
    r.zg = Sz / A;
    r.Iy = Szz - A * r.zg * r.zg;   // about the horizontal axis
    r.Iz = Syy - A * r.yg * r.yg;
    r.Iyz = Syz - A * r.yg * r.zg;
    return r;
}

// The polygons of a contour.
inline std::vector<Poligono> poligonos_de(const Cnt2D *c)
{
    std::vector<Poligono> r;
    for (uint32_t i = 0; i < Cnt2D_GetNumPoligonos(c); i++) {
        Poligono p;
        for (uint32_t j = 0; j < Cnt2D_Plg2D_GetNumPuntos(c, i); j++) {
            Vertice v;
            Cnt2D_Plg2D_GetPunto(c, i, j, &v.y, &v.z);
            p.push_back(v);
        }
        r.push_back(p);
    }
    return r;
}

// Plate as bounds: [a0, a1] along the coordinate the axis cuts, width w.
struct Franja { double a0, a1, w; };

// Plastic modulus of non-overlapping plates about the equal-area axis
// normal to the coordinate a: bisection for the axis, then the sum of the
// absolute first moments of 4000 fibres a plate.
inline double modulo_plastico(const std::vector<Franja> &f)
{
    double lo = 1e300, hi = -1e300, A = 0;
    for (const Franja &x : f) {
        lo = std::min(lo, x.a0);
        hi = std::max(hi, x.a1);
        A += (x.a1 - x.a0) * x.w;
    }
    auto debajo = [&](double p) {
        double s = 0;
        for (const Franja &x : f)
            s += x.w * std::max(0.0, std::min(p, x.a1) - x.a0);
        return s;
    };
    for (int i = 0; i < 200; i++) {
        const double m = (lo + hi) / 2;
        (debajo(m) < A / 2 ? lo : hi) = m;
    }
    const double p = (lo + hi) / 2;
    double W = 0;
    const int n = 4000;
    for (const Franja &x : f) {
        const double d = (x.a1 - x.a0) / n;
        for (int k = 0; k < n; k++)
            W += std::fabs(x.a0 + (k + 0.5) * d - p) * d * x.w;
    }
    return W;
}
