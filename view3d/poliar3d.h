// poliar3d.h - a plane face of space (PoliArray3D): polygon 0 is the outer
// contour and the others are its holes, all in one plane.
//
// The face owns its polygons.  The plane of a face is the plane of its
// contour.  orienta makes the contour run counter-clockwise and the holes
// clockwise in the projection of a view kind.
//
// Departure: on a DXF 3D channel each polygon is written as the closed run
// of its 3D lines (vplan_linea_3D), since the output layer has no 3D
// polyline; other channels draw the projected outline.
#pragma once

#include <cstdint>
#include "array.h"
#include "plano3d.h"
#include "plat_base.h"
#include "poligon3.h"
#include "vplan.h"

class PoliArray3D {
public:
    PoliArray3D();
    explicit PoliArray3D(const Poligono3D &poli);
    // A pointer array of elem_PUNTO3D arrays, one polygon each.
    explicit PoliArray3D(const array_t *arrays3D);
    PoliArray3D(const PoliArray3D &otra);
    ~PoliArray3D();
    PoliArray3D &operator=(const PoliArray3D &otra);

    uint32_t num_poligonos() const { return num_de_poligonos; }
    const Poligono3D *poligono(int indice) const;
    void anyade(const Poligono3D &poli);
    double max_z() const;
    double min_y() const;
    BOOL plano(plano3d_t *plano) const;
    BOOL es_finita() const;
    // Appends one new elem_PUNTO2D array per polygon to an empty pointer array.
    void proyecta(array_t *poli2D_array, const class Vista3D &vista, int16_t tipo_vista) const;
    void dibuja(vplan_salida_t *salida, const class Vista3D &vista, int16_t tipo_vista) const;
    void orienta(int16_t tipo_vista);

private:
    Poligono3D **poligonos;
    uint32_t num_de_poligonos;
    void libera();
};
