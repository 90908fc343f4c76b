// poligon3.h - points and plane polygons of space (Punto3D, Poligono3D).
//
// Punto3D is a value: three doubles, copied freely.  Poligono3D owns a
// buffer of num_de_puntos points; the buffer is NULL exactly when the count
// is 0.  The count is 32-bit, so a 3D point array of any size is taken
// whole.
//
// The plane of a polygon is the plane of its first fan triangle (p0, pk,
// pk+1) whose unit normal agrees, component by component, with the unit
// sum of all fan normals; so a concave polygon gets the orientation of its
// outline, and a polygon that runs counter-clockwise seen from +z gets a
// normal with positive z.  When no triangle agrees, the summed (Newell's)
// normal is the plane; a sum shorter than 1e-12 of the polygon's size
// squared is a degenerate polygon: the plane is refused (FALSO, zeroed).
//
// Departures:
// - The count of points is 32-bit, not 16-bit: a larger array wrapped the
//   count and lost points.
// - Fan normals are compared as unit vectors (0.0013 on unit components):
//   unnormalised, every triangle of a face under 6.5 cm2 agreed and a reflex
//   first triangle reversed the plane.
// - No agreeing triangle gives Newell's normal, and a degenerate polygon no
//   plane (FALSO), where the old code went on with an undefined plane.
// - esta_entre answers true for a point equal to an end instead of dividing
//   by zero.
#pragma once

#include <cstdint>
#include "array.h"
#include "plano3d.h"
#include "plat_base.h"

class Vista3D;

class Punto3D {
public:
    double x, y, z;

    Punto3D() : x(0.0), y(0.0), z(0.0) {}
    Punto3D(double px, double py, double pz) : x(px), y(py), z(pz) {}

    double X() const { return x; }
    double Y() const { return y; }
    double Z() const { return z; }
    void pon_x(double v) { x = v; }
    void pon_y(double v) { y = v; }
    void pon_z(double v) { z = v; }

    void suma(const Punto3D &a, const Punto3D &b);
    void resta(const Punto3D &a, const Punto3D &b);
    void producto(const Punto3D &a, double k);
    void escala(double k);
    double distancia(const Punto3D &otro) const;
    double distancia2(const Punto3D &otro) const;
    void minimo_con(const Punto3D &otro);
    void maximo_con(const Punto3D &otro);
    void proyecta_2D(double *px, double *py, int16_t tipo_vista) const;
    void redondea_mm();   // three decimals, half away from zero
    // On the segment ab: the unit vectors towards the point from a and from
    // b cancel within 0.005; a point equal to an end lies on it.
    BOOL esta_entre(const Punto3D &a, const Punto3D &b) const;
};

class Poligono3D {
public:
    Poligono3D();
    Poligono3D(Punto3D *ptos, uint32_t num);   // adopts the buffer (new[])
    Poligono3D(const Poligono3D &otro);
    Poligono3D(const Punto3D &p1, const Punto3D &p2, const Punto3D &p3, const Punto3D &p4);
    explicit Poligono3D(const array_t *puntos3D);   // elem_PUNTO3D; anything else gives the empty polygon
    ~Poligono3D();
    Poligono3D &operator=(const Poligono3D &otro);

    uint32_t num_puntos() const { return num_de_puntos; }
    const Punto3D &punto(uint32_t i) const { return puntos[i]; }
    void invierte();
    double max_z() const;
    double min_y() const;
    BOOL es_finito() const;   // every coordinate finite
    // FALSO, plane zeroed, for fewer than three points or a degenerate outline.
    BOOL plano(plano3d_t *plano) const;
    // The projection through the view into poli2D (emptied first); the plane
    // of the turned polygon when asked for (FALSO when it has none).
    BOOL proyecta(array_t *poli2D, const Vista3D &vista, plano3d_t *plano, int16_t tipo_vista) const;

private:
    Punto3D *puntos;
    uint32_t num_de_puntos;
};
