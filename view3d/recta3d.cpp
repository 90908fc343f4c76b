// recta3d.cpp - lines of space.
#include "recta3d.h"

#include <cmath>

#include "veassert.h"
#include "velkmath.h"

// Sets a line from a direction of any length, made unit, so that t in punto_a is a distance.
#define MODULO_FUENTE "recta3d (VISTA3D)"

BOOL Recta3D::pon(const Punto3D &o, const Punto3D &d)
{
    double l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Checked before the fields change; l is also infinite when finite components overflow, such
    // as 1e200 squared.
    if (!(l > 1e-16) || !std::isfinite(l)) {
        ASERTO_TEXTO(FALSO, "modulo != 0.");
        return FALSO;
    }
    origen = o;
    direccion = d;
    mt_normaliza_vector_3D(&direccion.x, &direccion.y, &direccion.z);
    return CIERTO;
}

void Recta3D::punto_a(double t, Punto3D *p) const
{
    p->x = origen.x + t * direccion.x;
    p->y = origen.y + t * direccion.y;
    p->z = origen.z + t * direccion.z;
}
