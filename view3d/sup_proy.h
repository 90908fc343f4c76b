// sup_proy.h - one projected surface (SupProy): the visible projection of
// one face of a volume, with the plane of the face in turned coordinates.
//
// The surface owns `poligonos`, a pointer array of elem_PUNTO2D arrays:
// polygon 0 the contour, counter-clockwise (area above AREA_MINIMA), the
// others holes, clockwise (area below -AREA_MINIMA).  The hiding keeps the
// same polygons as rings, and a surface it rebuilt makes its arrays only
// when they are asked for.  The plane is the
// plane of the face's contour, taken before the holes, so a hole never
// reverses it.
//
// Departures: the plane is the contour's (it was the last polygon's, a
// reversed hole or an undefined plane for a hole that projects to a line);
// a face with non-finite points or without a plane is not seen.
#pragma once

#include <cstdint>
#include <vector>

#include "array.h"
#include "calcpoli.h"
#include "plano3d.h"
#include "plat_base.h"

class PoliArray3D;
class Vista3D;

class SupProy {
public:
    SupProy();
    SupProy(const array_t *poligonos2D, const plano3d_t &plano);   // deep copy of both
    SupProy(const SupProy &otra);
    ~SupProy();
    SupProy &operator=(const SupProy &otra);

    // 0 when the face is seen (the surface is filled), 1 when it is seen
    // from behind, edge on, has no plane or is not a sound face.
    int proyecta(const PoliArray3D &cara, const Vista3D &vista, int16_t tipo_vista);
    void vacia();
    // The surface takes poligonos2D (a pointer array of 2D polygons, contour
    // first) in place of its own; the plane stays.
    void pon_poligonos(array_t *poligonos2D);
    const array_t *poligonos_de() const;
    uint32_t num_poligonos() const
    {
        return anillos_vistos ? (uint32_t)anillos_.size() : arr_GetNumElementos(poligonos);
    }
    const plano3d_t &plano_de() const { return plano; }
    // The plane normalised (plano3d_normaliza of a copy), kept for the plane
    // it was made from: the hiding compares planes many times over.
    const plano3d_t &plano_normalizado() const;
    // 15, 8 or 7, from the plane's normal.
    int color() const;
    // The extents of the contour (DBL_MAX least, -DBL_MAX greatest when there
    // is none), kept until the polygons change.
    void limites_contorno(double *x0, double *y0, double *x1, double *y1) const
    {
        if (!caja_vista) calcula_caja();
        *x0 = caja[0], *y0 = caja[1], *x1 = caja[2], *y1 = caja[3];
    }
    // The polygons as rings (contour first), read once and kept until the
    // polygons change: the hiding reads every surface many times.
    const std::vector<cpl_anillo_t> &anillos() const;
    // The surface takes the polygon with holes in place of its own (the
    // second form takes the rings themselves, without copying them).
    void pon_region(const cpl_region_t &region);
    void pon_region(cpl_region_t &&region);
    // 1 when the surface is one convex ring (cpl_es_convexo), else 0; kept
    // until the polygons change.
    int es_convexa() const;
    // 1 when the rings are a sound side for the hiding (cpl_anillos_aptos),
    // else 0; kept until the polygons change.
    int es_apta() const;

private:
    // The polygons are kept as arrays, as rings, or both: the hiding works
    // on rings and replaces them many times over, so the arrays of a
    // surface that the hiding rebuilt are made only when someone asks for
    // them.  NULL when they are not made yet; then the rings are read.
    mutable array_t *poligonos;
    plano3d_t plano;
    mutable double caja[4] = {0.0, 0.0, 0.0, 0.0};
    mutable bool caja_vista = false;
    mutable std::vector<cpl_anillo_t> anillos_;
    mutable bool anillos_vistos = false;
    mutable signed char convexa_ = -1, apta_ = -1;
    mutable plano3d_t de_plano_ = {0.0, 0.0, 0.0, 0.0}, plano_n_ = {0.0, 0.0, 0.0, 0.0};
    mutable bool plano_n_visto = false;
    void cambiados() { caja_vista = false, anillos_vistos = false, anillos_.clear(), convexa_ = -1, apta_ = -1; }
    void suelta_poligonos();
    void calcula_caja() const;
};
