// lin_elem.cpp - line elements of the 3D view.
#include "lin_elem.h"

#include <cmath>

#include "defmath.h"
#include "poligon3.h"
#include "veassert.h"
#include "vista_3d.h"
#include "vplan_primitivas.h"
#include "zonav3d.h"

// Holds a set of 3D segments as two parallel point arrays, where entry i of pto_origen and entry i
// of pto_final are the ends of segment i. Every addition goes through anyade_linea, which keeps
// both arrays the same length and drops segments without length. The shape builders (prism, cross,
// face edges) only work out end points and call it. The stored segments are then read one by one,
// projected to 2D arrays by proyecta, or sent to the screen or a DXF output by dibuja.
#define MODULO_FUENTE "lin_elem (VISTA3D)"

LinElem::LinElem() : pto_origen(arr_Crear(0, elem_PUNTO3D, 0)), pto_final(arr_Crear(0, elem_PUNTO3D, 0)) {}

LinElem::~LinElem()
{
    arr_Destruir(pto_origen);
    arr_Destruir(pto_final);
}

LinElem::LinElem(const LinElem &o) : pto_origen(arr_Copiar(o.pto_origen)), pto_final(arr_Copiar(o.pto_final)) {}

// Both copies are made before the old arrays are destroyed and the pointers replaced; each object
// destroys its own pair, so two must not share one.
LinElem &LinElem::operator=(const LinElem &o)
{
    if (this == &o) return *this;
    array_t *a = arr_Copiar(o.pto_origen), *b = arr_Copiar(o.pto_final);
    arr_Destruir(pto_origen);
    arr_Destruir(pto_final);
    pto_origen = a;
    pto_final = b;
    return *this;
}

// Replaces the arrays with new empty ones, so both pointers stay usable for the next anyade_linea.
void LinElem::vacia()
{
    arr_Destruir(pto_origen);
    arr_Destruir(pto_final);
    pto_origen = arr_Crear(0, elem_PUNTO3D, 0);
    pto_final = arr_Crear(0, elem_PUNTO3D, 0);
}

void LinElem::anyade_linea(double x1, double y1, double z1, double x2, double y2, double z2)
{
    // Segments whose ends coincide are skipped, so num_lineas can be smaller than the number of
    // calls. Builders rely on this to discard degenerate edges.
    if (SON_IGUALES(x1, x2) && SON_IGUALES(y1, y2) && SON_IGUALES(z1, z2)) return;
    arr_AnyadirPunto3D(pto_origen, x1, y1, z1);
    arr_AnyadirPunto3D(pto_final, x2, y2, z2);
}

void LinElem::origen(uint32_t i, double *x, double *y, double *z) const
{
    ASERTO_TEXTO(x != NULL && y != NULL && z != NULL, "(origen_i_x) != NULL");
    if (x == NULL || y == NULL || z == NULL) return;
    arr_GetPunto3D(pto_origen, i, x, y, z);
}

void LinElem::final(uint32_t i, double *x, double *y, double *z) const
{
    ASERTO_TEXTO(x != NULL && y != NULL && z != NULL, "(final_i_x) != NULL");
    if (x == NULL || y == NULL || z == NULL) return;
    arr_GetPunto3D(pto_final, i, x, y, z);
}

void LinElem::proyecta(array_t **o2, array_t **f2, const Vista3D &vista) const
{
    ASERTO_TEXTO((o2 != NULL) && (f2 != NULL), "(origen2D != NULL) && (final2D != NULL)");
    if (o2 == NULL || f2 == NULL) return;
    ASERTO_TEXTO((*o2 == NULL) && (*f2 == NULL), "(*origen2D == NULL) && (*final2D == NULL)");
    // Both outputs must arrive as NULL, so that an array the caller still holds is not overwritten
    // and leaked. The caller owns the two new arrays, which match index by index.
    if (*o2 != NULL || *f2 != NULL) return;
    const uint32_t n = arr_GetNumElementos(pto_origen);
    *o2 = arr_Crear(0, elem_PUNTO2D, 0);
    *f2 = arr_Crear(0, elem_PUNTO2D, 0);
    for (uint32_t i = 0; i < n; i++) {
        double x, y, z, u, v;
        arr_GetPunto3D(pto_origen, i, &x, &y, &z);
        vista.transforma(x, y, z, &u, &v, NULL, NULL, NULL, 0);
        arr_AnyadirPunto2D(*o2, u, v);
        arr_GetPunto3D(pto_final, i, &x, &y, &z);
        vista.transforma(x, y, z, &u, &v, NULL, NULL, NULL, 0);
        arr_AnyadirPunto2D(*f2, u, v);
    }
}

void LinElem::dibuja(vplan_salida_t *salida, const Vista3D &vista, const ZonasV3D &zonas, uint16_t *bits,
                     BOOL dxf_en_3D) const
{
    ASERTO_PUNTERO(salida);
    if (salida == NULL) return;
    const int32_t tipo = vplan_salida(salida);
    const BOOL pantalla = (BOOL)(tipo == SALIDA_PANTALLA);
    if (!pantalla) {
        ASERTO_TEXTO(tipo == SALIDA_DXF_2D || tipo == SALIDA_DXF_3D,
                     "(vplan_salida(salida) == SALIDA_DXF_2D) || (vplan_salida(salida) == SALIDA_DXF_3D)");
        if (tipo != SALIDA_DXF_2D && tipo != SALIDA_DXF_3D) return;
        // The 3D export writes model coordinates and ignores the view. Otherwise a DXF output gets
        // the same projected segments as the screen.
        if (dxf_en_3D) {
            for (uint32_t i = 0; i < num_lineas(); i++) {
                double x1, y1, z1, x2, y2, z2;
                arr_GetPunto3D(pto_origen, i, &x1, &y1, &z1);
                arr_GetPunto3D(pto_final, i, &x2, &y2, &z2);
                vplan_linea_3D(salida, x1, y1, z1, x2, y2, z2);
            }
            return;
        }
    }
    uint16_t b = 0;
    por_segmento_proyectado(vista, [&](double x1, double y1, double x2, double y2) {
        vplan_linea(salida, x1, y1, x2, y2);
        // Gathers the zones touched by any of the segments. The arguments go as both x values and
        // then both y values, unlike vplan_linea.
        if (pantalla) b |= zonas.bits_segmento_real(x1, x2, y1, y2);
    });
    // For a DXF output *bits is left untouched. On screen it is overwritten, not combined with its
    // earlier value.
    if (pantalla && bits != NULL) *bits = b;
}

BOOL LinElem::anyade_prisma_triangular(const Punto3D &p1, const Punto3D &p2, const Punto3D &p3, double e1, double e2,
                                       double e3)
{
    Poligono3D tri(new Punto3D[3]{p1, p2, p3}, 3);
    plano3d_t pl;
    // A triangle without a plane, such as one with its corners in line, has no normal to give
    // thickness along; nothing is added.
    if (!tri.es_finito() || !std::isfinite(e1) || !std::isfinite(e2) || !std::isfinite(e3) || !tri.plano(&pl))
        return FALSO;
    const double l = std::sqrt(pl.a * pl.a + pl.b * pl.b + pl.c * pl.c);
    const double n[3] = {pl.a / l, pl.b / l, pl.c / l};
    const Punto3D *p[3] = {&p1, &p2, &p3};
    const double e[3] = {e1, e2, e3};
    double T[3][3], B[3][3];
    for (int k = 0; k < 3; k++) {
        const double c[3] = {p[k]->X(), p[k]->Y(), p[k]->Z()};
        for (int j = 0; j < 3; j++) {
            // Each corner moves half its own thickness to either side along the unit normal: with
            // normal (0, 0, 1) and thickness 0.3, a corner at z = 0 gives 0.15 and -0.15.
            T[k][j] = c[j] + n[j] * e[k] / 2.0;
            B[k][j] = c[j] - n[j] * e[k] / 2.0;
        }
    }
    auto lado = [&](const double *a, const double *b) { anyade_linea(a[0], a[1], a[2], b[0], b[1], b[2]); };
    // Nine edges: three on each face and three joining them. Where a corner has zero thickness its
    // joining edge has no length and anyade_linea drops it.
    lado(T[0], T[1]);
    lado(T[1], T[2]);
    lado(T[2], T[0]);
    lado(B[2], B[1]);
    lado(B[1], B[0]);
    lado(B[0], B[2]);
    lado(T[0], B[0]);
    lado(T[1], B[1]);
    lado(T[2], B[2]);
    return CIERTO;
}

// Four strokes through the centre, all in the horizontal plane at z; d is the half-length along x
// and y, so d = 0.5 at x = 2 runs from 1.5 to 2.5.
void LinElem::anyade_cruz(double x, double y, double z, double d)
{
    anyade_linea(x - d, y, z, x + d, y, z);
    anyade_linea(x, y - d, z, x, y + d, z);
    anyade_linea(x - d, y - d, z, x + d, y + d, z);
    anyade_linea(x - d, y + d, z, x + d, y - d, z);
}

void LinElem::anyade_aristas_de_caras(const array_t *caras)
{
    ASERTO_PUNTERO(caras);
    if (caras == NULL || arr_GetTipoElemento(caras) != elem_PUNTERO) return;
    ASERTO_TEXTO(arr_GetNumElementos(pto_origen) == 0, "arr_GetNumElementos(pto_origen) == 0");
    const uint32_t num_caras = arr_GetNumElementos(caras);
    ASERTO_TEXTO((num_caras == 0) || (num_caras >= 5), "(num_caras==0) || (num_caras >= 5)");
    // Starts at 2 because faces 0 and 1 are taken as the two ends, whose outlines the side faces
    // already repeat.
    for (uint32_t c = 2; c < num_caras; c++) {
        const array_t *cara = (const array_t *)arr_GetPuntero(caras, c);
        if (cara == NULL || arr_GetTipoElemento(cara) != elem_PUNTERO) continue;
        ASERTO_TEXTO(arr_GetNumElementos(cara) == 1, "num_poligonos == 1");
        for (uint32_t k = 0; k < arr_GetNumElementos(cara); k++) {
            const array_t *p = (const array_t *)arr_GetPuntero(cara, k);
            // Only four-sided 3D polygons are side faces here; the fixed arrays below hold exactly
            // four points.
            if (p == NULL || arr_GetTipoElemento(p) != elem_PUNTO3D || arr_GetNumElementos(p) != 4) continue;
            double x[4], y[4], z[4];
            for (uint32_t m = 0; m < 4; m++) arr_GetPunto3D(p, m, &x[m], &y[m], &z[m]);
            // Three of the four sides are added; the closing one, from 3 to 0, is left to the
            // neighbouring face so that it is not drawn twice. A box has 4 side faces, giving 4 x
            // 3 = 12 edges.
            for (int m = 0; m < 3; m++) anyade_linea(x[m], y[m], z[m], x[m + 1], y[m + 1], z[m + 1]);
        }
    }
}
