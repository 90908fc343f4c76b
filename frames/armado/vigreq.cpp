// vigreq.cpp - the required bars of a frame from its spans' required
// steel (vigreq.h).
#include "vigreq.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "barra.h"
#include "defmath.h"
#include "portdef.h"
#include "tramo.h"
#include "veassert.h"
#include "viggeo.h"
#include "velkspy.h"

#define MODULO_FUENTE "vigreq.cpp (PORTICO)"

static const struct tr_tramo_t *tramo_de(const array_t *tramos, uint32_t i)
{
    return (const struct tr_tramo_t *)arr_GetPuntero(tramos, i);
}

uint16_t vig_num_barras_area(double area_cm2, double diametro, uint16_t minimo)
{
    ASERTO(diametro > 0.0);
    if (!(diametro > 0.0) || !(area_cm2 > PORT_TOL)) return 0;
    const double a = M_PI * diametro * diametro / 4.0 * 1e4;   // cm2 of one bar
    const double n = std::ceil(area_cm2 / a - 1e-9);
    if (n >= 65534.0) return 65534;
    return std::max<uint16_t>((uint16_t)n, std::max<uint16_t>(minimo, 1));
}

// The largest required area of a group (0 top, 1 bottom) of a span, over
// the sections given.
static double area_nec(const struct tr_tramo_t *t, int grupo, int desde, int hasta)
{
    double a = 0.0;
    for (int k = desde; k <= hasta; k++) {
        struct area ar = {};
        tr_area_tramo(t, grupo, (uint16_t)k, &ar);
        a = std::max(a, ar.val_nec);
    }
    return a;
}

// The faces of the run of supports at vertex x; FALSO (both faces at x)
// when no support holds it.
static BOOL caras(const array_t *pilares, const array_t *brochales, double x, double *izq, double *der)
{
    vig_caras_apoyos_x(pilares, brochales, x, izq, der);
    return ES_MENOR(*izq, *der) ? CIERTO : FALSO;
}

// The hook an end inside a support needs: the anchorage less the straight
// length from the support's inner face to the bar's end.
static double pata(const struct vig_diseno_tipo_t *k, double recto)
{
    const double p = k->anclaje - recto;
    return p > PORT_TOL ? std::max(p, k->long_min_seg_pata) : 0.0;
}

static void anyade(array_t *lista, int32_t tipo, uint16_t barra, uint16_t org, uint16_t ext, uint16_t n, double xizq,
                   double xder, const struct vig_diseno_tipo_t *k, double pat_izq, double pat_der)
{
    if (n == 0 || !ES_MENOR(xizq, xder)) return;
    const int16_t orden = (int16_t)arr_GetNumElementos(lista);
    arr_AnyadirPuntero(lista, bar_crea(orden, tipo, barra, org, ext, n, xizq, xder, k->diametro, k->ind_diam,
                                       k->ind_acero, 1, PORT_INFINITO, pat_izq, pat_der, k->long_min_seg_pata, 0));
}

void vig_barras_requeridas(const array_t *tramos, const array_t *pilares, const array_t *brochales,
                           const struct vig_diseno_barras_t *d, array_t *positivos, array_t *montaje,
                           array_t *negativos)
{
    ASERTO(tramos != NULL && d != NULL && positivos != NULL && montaje != NULL && negativos != NULL);
    if (tramos == NULL || d == NULL || positivos == NULL || montaje == NULL || negativos == NULL) return;
    ASERTO(d->positivos.diametro > 0.0 && d->negativos.diametro > 0.0 && d->montaje.diametro > 0.0);
    ASERTO(d->positivos.long_min_seg_pata > 0.0 && d->negativos.long_min_seg_pata > 0.0 &&
           d->montaje.long_min_seg_pata > 0.0);
    if (!(d->positivos.diametro > 0.0 && d->negativos.diametro > 0.0 && d->montaje.diametro > 0.0)) return;
    if (!(d->positivos.long_min_seg_pata > 0.0 && d->negativos.long_min_seg_pata > 0.0 &&
          d->montaje.long_min_seg_pata > 0.0))
        return;
    const uint32_t n = arr_GetNumElementos(tramos);
    if (n == 0 || n >= USHRT_MAX) return;
    array_t *vacia = arr_Crear(0, elem_PUNTERO, 0);
    const array_t *pil = pilares != NULL ? pilares : vacia, *bro = brochales != NULL ? brochales : vacia;

    // The vertices: the run of supports at each and the bars' ends there.
    struct vertice_t {
        double x, izq, der;
        BOOL apoyo;
    };
    vertice_t *v = (vertice_t *)mem_calloc(n + 1, sizeof *v);
    for (uint32_t j = 0; j <= n; j++) {
        v[j].x = j < n ? tramo_de(tramos, j)->xorg : tramo_de(tramos, n - 1)->xext;
        v[j].apoyo = caras(pil, bro, v[j].x, &v[j].izq, &v[j].der);
    }
    // Where a bar of span i starts (at vertex i) and ends (at vertex i + 1).
    auto inicio = [&](uint32_t j) { return v[j].apoyo ? v[j].izq + d->rec : j == 0 ? v[j].x + d->rec : v[j].x; };
    auto fin = [&](uint32_t j) { return v[j].apoyo ? v[j].der - d->rec : j == n ? v[j].x - d->rec : v[j].x; };
    // The hooks at the frame's two ends, into a support only.
    auto pata_org = [&](const struct vig_diseno_tipo_t *k) { return v[0].apoyo ? pata(k, v[0].der - inicio(0)) : 0.0; };
    auto pata_ext = [&](const struct vig_diseno_tipo_t *k) { return v[n].apoyo ? pata(k, fin(n) - v[n].izq) : 0.0; };

    // The area groups (0 top, 1 bottom) of the span and the support bars.
    const int cara_pos = d->cimentacion ? 0 : 1, cara_neg = 1 - cara_pos;
    for (uint32_t i = 0; i < n; i++) {
        const struct tr_tramo_t *t = tramo_de(tramos, i);
        const uint16_t u = (uint16_t)i;
        const double a = inicio(i), b = fin(i + 1);
        const struct vig_diseno_vano_t *dv = d->vanos != NULL ? &d->vanos[i] : NULL;
        const struct vig_diseno_tipo_t *kp = dv != NULL && dv->numPos > 0 ? &dv->positivos : &d->positivos;
        const uint16_t np = dv != NULL && dv->numPos > 0
                                ? dv->numPos
                                : vig_num_barras_area(area_nec(t, cara_pos, 0, 2), d->positivos.diametro, d->min_barras);
        anyade(positivos, BARRA_POS, u, u, u, np, a, b, kp, i == 0 ? pata_org(kp) : 0.0, i + 1 == n ? pata_ext(kp) : 0.0);
        anyade(montaje, BARRA_MONTAJE, u, u, u, d->num_montaje, a, b, &d->montaje, 0.0, 0.0);
    }

    // The top bars of one side of a vertex: the span's chosen ones at that
    // end (with their area), else those of the end's area in the frame's
    // kind (with the area required, as the sides compare without vanos).
    struct lado_t {
        uint16_t n;
        const struct vig_diseno_tipo_t *k;
        double area;
    };
    auto lado = [&](uint32_t i, bool alFinal) -> lado_t {
        const double req = area_nec(tramo_de(tramos, i), cara_neg, alFinal ? 2 : 0, alFinal ? 2 : 0);
        if (d->vanos != NULL) {
            const struct vig_diseno_vano_t &dv = d->vanos[i];
            const uint16_t nd = alFinal ? dv.numNegDer : dv.numNegIzq;
            const struct vig_diseno_tipo_t *kd = alFinal ? &dv.negDer : &dv.negIzq;
            if (nd > 0) return {nd, kd, nd * M_PI * kd->diametro * kd->diametro / 4.0};
        }
        const uint16_t na = vig_num_barras_area(req, d->negativos.diametro, d->min_barras);
        return {na, &d->negativos, req * 1e-4};
    };
    for (uint32_t j = 0; j <= n; j++) {
        const lado_t izq = j > 0 ? lado(j - 1, true) : lado_t{0, &d->negativos, 0.0};
        const lado_t der = j < n ? lado(j, false) : lado_t{0, &d->negativos, 0.0};
        const double a_izq = izq.area, a_der = der.area;
        const lado_t &elegido = a_izq >= a_der ? izq : der;
        const struct vig_diseno_tipo_t *k = elegido.k;
        const uint16_t nn = elegido.n;
        if (nn == 0) continue;
        double xizq, xder;
        if (j == 0)
            xizq = inicio(0);
        else {
            const struct tr_tramo_t *t = tramo_de(tramos, j - 1);
            xizq = std::max(t->xorg, v[j].izq - std::max(d->fraccion_negativos * tr_longitud_tramo(t), k->anclaje));
        }
        if (j == n)
            xder = fin(n);
        else {
            const struct tr_tramo_t *t = tramo_de(tramos, j);
            xder = std::min(t->xext, v[j].der + std::max(d->fraccion_negativos * tr_longitud_tramo(t), k->anclaje));
        }
        const uint16_t org = (uint16_t)(j > 0 ? j - 1 : 0), ext = (uint16_t)(j < n ? j : n - 1);
        const uint16_t tramo = j == 0 ? 0 : j == n ? (uint16_t)(n - 1) : a_izq >= a_der ? org : ext;
        anyade(negativos, BARRA_NEG, tramo, org, ext, nn, xizq, xder, k, j == 0 ? pata_org(k) : 0.0,
               j == n ? pata_ext(k) : 0.0);
    }
    mem_free(v);
    arr_Destruir(vacia);
}
