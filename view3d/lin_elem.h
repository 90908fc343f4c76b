// lin_elem.h - line elements (LinElem): the 3D segments that draw elements
// of the analysis model in the line modes of the 3D view (element axes,
// node markers, the edges of element volumes), their projection through
// the view, and their drawing on the screen or to DXF.
//
// A LinElem owns two elem_PUNTO3D arrays of equal length: segment i runs
// from origin i to end i.  A segment whose ends are equal (each coordinate
// within 0.00005) is not added.
//
// Departures: segment indices are 32-bit (they were 16-bit, so a list past
// 65,535 segments could not be read); a degenerate triangle gives no prism
// edges and anyade_prisma_triangular answers FALSO (the normal was divided
// by zero); the prism's normal is the one Volumen::prisma_triangular takes,
// so both draw the same solid.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"
#include "vista_3d.h"
#include "vplan.h"

class Punto3D;
class Vista3D;
class ZonasV3D;

class LinElem {
public:
    LinElem();
    ~LinElem();
    LinElem(const LinElem &otra);
    LinElem &operator=(const LinElem &otra);

    uint32_t num_lineas() const { return arr_GetNumElementos(pto_origen); }
    void vacia();
    void anyade_linea(double x1, double y1, double z1, double x2, double y2, double z2);
    void origen(uint32_t i, double *x, double *y, double *z) const;
    void final(uint32_t i, double *x, double *y, double *z) const;
    // Two new elem_PUNTO2D arrays (*origen2D and *final2D must be NULL):
    // the ends through the view, oblique kind.  The caller frees them.
    void proyecta(array_t **origen2D, array_t **final2D, const Vista3D &vista) const;
    // The same ends handed to f(u1, v1, u2, v2) segment by segment, with
    // nothing allocated: what a redraw of the main view does for each
    // element.
    template <class F> void por_segmento_proyectado(const Vista3D &vista, F &&f) const;
    // On the screen, with the zones touched into *bits (when given); on a
    // DXF channel as 3D lines of the untransformed ends (dxf_en_3D) or as
    // the projected lines.
    void dibuja(vplan_salida_t *salida, const Vista3D &vista, const ZonasV3D &zonas, uint16_t *bits,
                BOOL dxf_en_3D) const;
    // The nine edges of the prism around p1 p2 p3 with a thickness at each
    // corner: T1-T2, T2-T3, T3-T1, B3-B2, B2-B1, B1-B3, T1-B1, T2-B2, T3-B3.
    BOOL anyade_prisma_triangular(const Punto3D &p1, const Punto3D &p2, const Punto3D &p3, double e1, double e2,
                                  double e3);
    // A star of half size d in the horizontal plane through the point.
    void anyade_cruz(double x, double y, double z, double d);
    // The edges of the side faces (faces 2 on) of a face array: of each
    // four-point polygon p0-p1, p1-p2, p2-p3.  The list must be empty.
    void anyade_aristas_de_caras(const array_t *caras);

private:
    array_t *pto_origen;
    array_t *pto_final;
};

template <class F> void LinElem::por_segmento_proyectado(const Vista3D &vista, F &&f) const
{
    const uint32_t n = arr_GetNumElementos(pto_origen);
    for (uint32_t i = 0; i < n; i++) {
        double x, y, z, u1, v1, u2, v2;
        arr_GetPunto3D(pto_origen, i, &x, &y, &z);
        vista.transforma(x, y, z, &u1, &v1, NULL, NULL, NULL, 0);
        arr_GetPunto3D(pto_final, i, &x, &y, &z);
        vista.transforma(x, y, z, &u2, &v2, NULL, NULL, NULL, 0);
        f(u1, v1, u2, v2);
    }
}
