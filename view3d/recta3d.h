// recta3d.h - a line of space (Recta3D): an origin and a unit direction.
// A zero direction is refused: the line keeps its old values.
#pragma once

#include "plat_base.h"
#include "poligon3.h"

class Recta3D {
public:
    Punto3D origen, direccion;

    Recta3D() {}
    BOOL pon(const Punto3D &o, const Punto3D &d);
    void punto_a(double t, Punto3D *p) const;
};
