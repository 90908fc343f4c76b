// vplmetr.cpp - the text metrics of an output channel.
#include "vplmetr.h"

#include "escal.h"
#include "plumytam.h"
#include "vpldxf.h"
#include "vplgen.h"

#define GRADO_NORMAL 2        // the "normal" text size grade
#define ESCALA_TAMANYO_REAL 50   // a divisor whose height factor is 1

static double alto_papel(void)
{
    double alto = 0.;
    plumytam_altura_texto(ESCALA_TAMANYO_REAL, GRADO_NORMAL, &alto);
    return alto;
}

static double alto_generico(const vplgen_t *g)
{
    if (g == NULL) return 0.;
    // The device's own measure comes first, and a result of 0 or less falls through to the scale.
    // At 4000 pixels per metre the scale gives 12 / 4000 = 0.003. The final 0 sends the caller to
    // alto_papel.
    if (g->alto_texto != NULL) {
        const double a = g->alto_texto(g->datosDispositivo);
        if (a > 0.) return a;
    }
    if (g->escala != NULL && g->escala->pixelsPorMetro > 0.) return VPLAN_ALTO_TEXTO_PIXELS / g->escala->pixelsPorMetro;
    return 0.;
}

BOOL vplan_metricas_texto(const vplan_salida_t *salida, double *alto, double *ancho)
{
    double a = 0.;
    if (salida != NULL) {
        switch (salida->m_salida) {
        case SALIDA_DXF_2D:
        case SALIDA_DXF_3D:
            // A missing or non-positive divisor counts as 1. With a paper height of 0.003 and a
            // divisor of 100 the text is 0.3 high and 0.24 wide.
            a = alto_papel() * (salida->dxf != NULL && salida->dxf->divEscalaDxf > 0. ? salida->dxf->divEscalaDxf : 1.);
            break;
        case SALIDA_PANTALLA:
        case SALIDA_LIMITES:
        case SALIDA_HDC:
        case SALIDA_PANEL:
            a = alto_generico(salida->generico);
            break;
        default:
            break;
        }
        // Written as a negated comparison so that a NaN also falls back to the paper height.
        if (!(a > 0.)) a = alto_papel();
    }
    if (alto != NULL) *alto = a;
    if (ancho != NULL) *ancho = 0.8 * a;
    return salida != NULL ? CIERTO : FALSO;
}
