// circulo.cpp - circle geometry of circular columns (see circulo.h).
#include "circulo.h"

#include <cmath>

#include "veassert.h"

#define MODULO_FUENTE "circulo (ceGEN)"

#define CIR_TOL 0.00001

// Compares squared distances, so no square root is needed. A point exactly on the circle is not
// inside.
BOOL cir_punto_interior(const punto_t *p, const punto_t *centro, double radio)
{
    return p_dist2(p, centro) < radio * radio ? CIERTO : FALSO;
}

BOOL cir_punto_en_circunferencia(const punto_t *p, const punto_t *centro, double radio)
{
    // The tolerance applies to squares, so the band around the circle narrows as the radius grows:
    // with radius 0.25 it is about 0.00002 to each side.
    return fabs(p_dist2(p, centro) - radio * radio) < CIR_TOL ? CIERTO : FALSO;
}

lista_t *cir_corte_recta(const punto_t *p1, const punto_t *p2, int16_t modo, const punto_t *centro, double radio)
{
    lista_t *cortes = l_crear();
    if (modo != CIR_SEGMENTO && modo != CIR_RECTA)
        return cortes;
    const BOOL segmento = modo == CIR_SEGMENTO;
    // For a line both flags stay FALSO, so neither cut is dropped below.
    const BOOL dentro1 = segmento && cir_punto_interior(p1, centro, radio);
    const BOOL dentro2 = segmento && cir_punto_interior(p2, centro, radio);
    if (dentro1 && dentro2)
        return cortes;
    punto_t *pie = p_pie_normal(centro, p1, p2);
    if (pie == NULL)
        return cortes;
    // A tangent line has its foot on the circle, not inside, and gives no cut.
    if (cir_punto_interior(pie, centro, radio) &&
        (!segmento || dentro1 || dentro2 || p_contenido(pie, p1, p2))) {
        const double dx = pie->x - centro->x, dy = pie->y - centro->y;
        // Half the chord: radius 0.5 and a foot 0.3 from the centre give 0.4.
        const double h = (fabs(dx) < CIR_TOL && fabs(dy) < CIR_TOL) ? radio
                                                                       : sqrt(radio * radio - dx * dx - dy * dy);
        const double a = p_angulo(p1, p2);
        punto_t *v = p_crea(h * cos(a), h * sin(a));
        punto_t *cero = p_crea(0., 0.);
        if (!dentro1)
            l_insertar_cola(p_resta(pie, v), cortes);
        // An end inside the circle has no cut on its side.
        if (!dentro2 && (dentro1 || !p_igual(v, cero)))
            l_insertar_cola(p_suma(pie, v), cortes);
        p_libera(cero);
        p_libera(v);
    }
    p_libera(pie);
    return cortes;
}
