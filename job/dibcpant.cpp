// dibcpant.cpp - bars and ties of a shear wall in plan: vertical bars on a
// common grid of both faces of every leg, face runs turning round leg ends
// and into junctions, ties on the right faces.
#define MODULO_FUENTE "dibcpant (ENTPIL2)"

#include "dibcpant.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "armado2d.h"
#include "datmater.h"
#include "defmath.h"
#include "geoobra.h"
#include "geomnomb.h"
#include "obramat.h"
#include "opccalc.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkspy.h"

#define TOL_REJILLA 0.00001
#define TOL_PAREJA 0.001       // a bar and its partner on the other face
#define PROLONGACION 0.15      // of a face run past a corner
#define GANCHO_MAXIMO 0.07

typedef struct {
    const contPant_t *cp;
    array_t *armados;          // the floor's records, one a leg
    const geo_t *tipo;
    uint16_t planta;
    uint16_t aceroV, aceroH;
    double r;
    posBarras_t *pb;
    std::vector<int> entrada;  // contour -> its entry in pb, -1 before its first bar
} contexto_t;

// A diameter not set yet (USHRT_MAX, a leg not designed) draws as none.
static double diam_v(const contexto_t *cx, uint16_t ind)
{
    if (ind == USHRT_MAX) return 0.0;
    const diametro_t *d = dmater_diametro_acero(cx->aceroV, ind);
    return d != NULL ? d->diametro_mm / 1000.0 : 0.0;
}

static double diam_h(const contexto_t *cx, uint16_t ind)
{
    if (ind == USHRT_MAX) return 0.0;
    const diametro_t *d = dmater_diametro_acero(cx->aceroH, ind);
    return d != NULL ? d->diametro_mm / 1000.0 : 0.0;
}

static const vertice_pant_cont_t *vert(const contexto_t *cx, uint16_t k, int i)
{
    const contorno_pant_t *c = &cx->cp->contorno[k];
    int n = c->numero;
    return &c->vertice[((i % n) + n) % n];
}

static const armado2d_t *armado_lado(const contexto_t *cx, uint16_t lado)
{
    return (const armado2d_t *)arr_GetPuntero(cx->armados, lado);
}

static const cara2d_t *cara(const armado2d_t *a, int32_t tipo)
{
    return tipo == INTPANT_IZQ ? &a->caraIzq : &a->caraDer;
}

// Diameter indices of the corner bar at vertex i: those of its face, or the
// larger of the two faces' where two faces meet.
static void indices_esquina(const contexto_t *cx, uint16_t k, int i, uint16_t *iv, uint16_t *ih)
{
    const vertice_pant_cont_t *caras[2] = {vert(cx, k, i), vert(cx, k, i - 1)};
    *iv = *ih = 0;
    BOOL alguna = FALSO;
    for (const vertice_pant_cont_t *v : caras) {
        if (v->tipo == INTPANT_BORDE || v->lado >= cx->tipo->SegBase.numero) continue;
        const cara2d_t *f = cara(armado_lado(cx, v->lado), v->tipo);
        if (!alguna || f->indDiamV > *iv) *iv = f->indDiamV;
        if (!alguna || f->indDiamH > *ih) *ih = f->indDiamH;
        alguna = CIERTO;
    }
}

// Where the two contour edges at vertex i meet once both are moved inside by d.
static void esquina(const contexto_t *cx, uint16_t k, int i, double d, double *x, double *y)
{
    const vertice_pant_cont_t *P = vert(cx, k, i), *A = vert(cx, k, i + 1), *B = vert(cx, k, i - 1);
    mt_esquina_lados(P->x, P->y, A->x, A->y, d, B->x, B->y, d, x, y, NULL, NULL, NULL, NULL, NULL, NULL);
}

// --------------------------------------------------------------- runs

typedef struct {
    estribo_pant_t e;
    double fx, fy;   // end of the last segment
    double dc, ds;   // its direction
} recorrido_t;

static void inicia_recorrido(recorrido_t *rc, uint16_t indDiam, double separacion, uint16_t numRamas, uint16_t lado,
                             int32_t tipo)
{
    memset(rc, 0, sizeof *rc);
    rc->e.indDiam = indDiam;
    rc->e.separacion = separacion;
    rc->e.numRamas = numRamas;
    rc->e.lado = lado;
    rc->e.tipo = tipo;
    rc->dc = 1.0;
}

// Appends the segment (x1, y1)-(x2, y2), which must start where the run ends.
static void dibcpant_anyade_segmento(recorrido_t *rc, double x1, double y1, double x2, double y2)
{
    if (rc->e.numLados == 0 && rc->e.segmentos == NULL) {
        rc->e.x = rc->fx = x1;
        rc->e.y = rc->fy = y1;
    }
    ASERTO(fabs(x1 - rc->fx) <= TOL_REJILLA && fabs(y1 - rc->fy) <= TOL_REJILLA);
    double L = hypot(x2 - x1, y2 - y1);
    rc->fx = x2;
    rc->fy = y2;
    if (L < 1e-9) return;   // nothing to draw, and no direction
    double c = (x2 - x1) / L, s = (y2 - y1) / L;
    rc->e.segmentos =
        (segmento_estribo_t *)mem_realloc(rc->e.segmentos, (size_t)(rc->e.numLados + 1) * sizeof(segmento_estribo_t));
    rc->e.segmentos[rc->e.numLados++] = segmento_estribo_t{L, c * rc->dc + s * rc->ds, s * rc->dc - c * rc->ds};
    rc->dc = c;
    rc->ds = s;
}

static void guarda_recorrido(posBarras_t *pb, recorrido_t *rc)
{
    if (rc->e.numLados == 0) {   // a run of no length is not kept
        if (rc->e.segmentos != NULL) mem_free(rc->e.segmentos);
        return;
    }
    pb->estribo = (estribo_pant_t *)mem_realloc(pb->estribo, (size_t)(pb->numEstribos + 1) * sizeof(estribo_pant_t));
    pb->estribo[pb->numEstribos++] = rc->e;
}

// The end of a prolongation of length L from the corner (cx0, cy0) along
// (ux, uy): reached r further, cut at the wall's outline, then r back.
static void prolonga(const contexto_t *cx, double cx0, double cy0, double ux, double uy, double L, double *x,
                     double *y)
{
    double T = L + cx->r;
    for (uint16_t k = 0; k < cx->cp->numero; k++) {
        const contorno_pant_t *c = &cx->cp->contorno[k];
        for (uint16_t i = 0; i < c->numero; i++) {
            const vertice_pant_cont_t &p = c->vertice[i], &q = c->vertice[(i + 1) % c->numero];
            double ex = q.x - p.x, ey = q.y - p.y;
            double den = ux * ey - uy * ex;
            if (fabs(den) < 1e-12) continue;
            double wx = p.x - cx0, wy = p.y - cy0;
            double t = (wx * ey - wy * ex) / den, s = (wx * uy - wy * ux) / den;
            if (t > 1e-9 && t < T && s >= 0.0 && s <= 1.0) T = t;
        }
    }
    double d = T - cx->r;
    if (d < 0.0) d = 0.0;
    *x = cx0 + d * ux;
    *y = cy0 + d * uy;
}

static void unitario(double x1, double y1, double x2, double y2, double *ux, double *uy)
{
    double L = hypot(x2 - x1, y2 - y1);
    *ux = L > 0.0 ? (x2 - x1) / L : 1.0;
    *uy = L > 0.0 ? (y2 - y1) / L : 0.0;
}

// W of the corner at vertex i: >= 0 where the face meets an adjoining leg.
static double giro_esquina(const contexto_t *cx, uint16_t k, int i)
{
    const vertice_pant_cont_t *a = vert(cx, k, i - 1), *b = vert(cx, k, i), *c = vert(cx, k, i + 1);
    return (c->x - b->x) * (b->y - a->y) - (c->y - b->y) * (b->x - a->x);
}

static void exige_escuadra(const contexto_t *cx, uint16_t k, int i)
{
    const vertice_pant_cont_t *a = vert(cx, k, i - 1), *b = vert(cx, k, i), *c = vert(cx, k, i + 1);
    double p = (a->x - b->x) * (c->x - b->x) + (a->y - b->y) * (c->y - b->y);
    ASERTO(fabs(p) <= TOL_REJILLA);
}

// The run of horizontal bars along the face edge v -> v+1.
static void recorrido_cara(contexto_t *cx, uint16_t k, int v, const cara2d_t *f, uint16_t lado, int32_t tipo)
{
    double dH = cx->r + diam_h(cx, f->indDiamH) / 2.0;
    std::vector<std::array<double, 2>> pts;
    auto C = [&](int i) {
        std::array<double, 2> p;
        esquina(cx, k, i, dH, &p[0], &p[1]);
        return p;
    };
    const vertice_pant_cont_t *Pm = vert(cx, k, v - 1), *P0 = vert(cx, k, v), *P1 = vert(cx, k, v + 1),
                              *P2 = vert(cx, k, v + 2);
    double ux, uy;
    std::array<double, 2> c0 = C(v), c1 = C(v + 1), e;
    if (Pm->tipo == INTPANT_BORDE) {   // round the leg end
        exige_escuadra(cx, k, v);
        pts.push_back(C(v - 1));
        pts.push_back(c0);
    } else if (giro_esquina(cx, k, v) >= 0.0) {   // into a junction: start short of it
        unitario(P1->x, P1->y, P0->x, P0->y, &ux, &uy);
        prolonga(cx, c0[0], c0[1], ux, uy, PROLONGACION, &e[0], &e[1]);
        pts.push_back(e);
    } else {                                      // round an outer corner
        unitario(P0->x, P0->y, Pm->x, Pm->y, &ux, &uy);
        prolonga(cx, c0[0], c0[1], ux, uy, PROLONGACION, &e[0], &e[1]);
        pts.push_back(e);
        pts.push_back(c0);
    }
    if (P1->tipo == INTPANT_BORDE) {
        exige_escuadra(cx, k, v + 1);
        pts.push_back(c1);
        pts.push_back(C(v + 2));
    } else if (giro_esquina(cx, k, v + 1) >= 0.0) {
        unitario(P0->x, P0->y, P1->x, P1->y, &ux, &uy);
        prolonga(cx, c1[0], c1[1], ux, uy, PROLONGACION, &e[0], &e[1]);
        pts.push_back(e);
    } else {
        unitario(P1->x, P1->y, P2->x, P2->y, &ux, &uy);
        pts.push_back(c1);
        prolonga(cx, c1[0], c1[1], ux, uy, PROLONGACION, &e[0], &e[1]);
        pts.push_back(e);
    }
    recorrido_t rc;
    inicia_recorrido(&rc, f->indDiamH, f->separacionH, 1, lado,
                     tipo == INTPANT_IZQ ? ESTRIBO_CARA_IZQ : ESTRIBO_CARA_DER);
    for (size_t i = 0; i + 1 < pts.size(); i++) dibcpant_anyade_segmento(&rc, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]);
    guarda_recorrido(cx->pb, &rc);
}

// --------------------------------------------------------------- bars

typedef struct {
    double a0, a1;     // corner abscissae of the face
    double r0, r1;     // radii of the corner bars
    double rPropio;    // radius of the face's own vertical bars
} rango_cara_t;

// Abscissae of the bars of both faces on their common grid.
static void abscisas(double S1, double S2, const rango_cara_t &op, const rango_cara_t &es, double longitud,
                     std::vector<double> &lista_op, std::vector<double> &lista_es)
{
    std::vector<double> ninguna;
    if (!(S1 > 0.0 && S2 > 0.0)) {   // a face without a spacing has no inner bars; the other keeps its own
        if (S1 > 0.0) abscisas(S1, S1, op, op, longitud, lista_op, ninguna);
        if (S2 > 0.0) abscisas(S2, S2, es, es, longitud, ninguna, lista_es);
        return;
    }
    double D = S1 < S2 ? S1 : S2, M = S1 < S2 ? S2 : S1;
    double relacion = M / D;
    if (!(fabs(floor(relacion + 0.00001) - relacion) < 0.00001)) {
        // spacings that are not multiples of each other share no grid: each
        // face on a grid of its own spacing over its own corners
        abscisas(S1, S1, op, op, longitud, lista_op, ninguna);
        abscisas(S2, S2, es, es, longitud, ninguna, lista_es);
        return;
    }
    int cadaIzq = (int)floor(S1 / D + 0.00001), cadaDer = (int)floor(S2 / D + 0.00001);
    ASERTO(cadaIzq >= 1 && cadaDer >= 1);
    ASERTO(cadaIzq == 1 || cadaDer == 1);
    if (cadaIzq < 1 || cadaDer < 1 || (cadaIzq != 1 && cadaDer != 1)) return;
    double ini = op.a0 < es.a0 ? op.a0 : es.a0, fin = op.a1 > es.a1 ? op.a1 : es.a1;
    if (!(fin - ini > 0.0) || (fin - ini) / D > 100000.0) return;
    int K = redondea_arriba_int((fin - ini) / D);
    BOOL iguales_ini = fabs(op.a0 - es.a0) <= TOL_REJILLA, iguales_fin = fabs(op.a1 - es.a1) <= TOL_REJILLA;
    double g;
    if (iguales_ini && !iguales_fin) g = op.a0;
    else if (!iguales_ini && iguales_fin) g = op.a1 - D * K;
    else if (iguales_ini && iguales_fin) g = (op.a0 + op.a1) / 2.0 - D * K / 2.0;
    else g = (ini + fin) / 2.0 - D * K / 2.0;
    for (int i = 1; i < K; i++) {
        double t = g + D * i;
        if ((K - i) % cadaIzq == 0 && t > op.a0 + op.r0 + op.rPropio && t < op.a1 - op.r1 - op.rPropio)
            lista_op.push_back(t);
        if (i % cadaDer == 0 && t > 0.0 && t < longitud && t > es.a0 + es.r0 + es.rPropio &&
            t < es.a1 - es.r1 - es.rPropio)
            lista_es.push_back(t);
    }
}

static void anyade_barra(contexto_t *cx, uint16_t k, double x, double y, uint16_t indDiam, uint16_t vertice)
{
    posBarras_t *pb = cx->pb;
    if (cx->entrada[k] < 0) {
        pb->contorno =
            (contorno_barras_t *)mem_realloc(pb->contorno, (size_t)(pb->numero + 1) * sizeof(contorno_barras_t));
        pb->contorno[pb->numero] = contorno_barras_t{0, NULL};
        cx->entrada[k] = pb->numero++;
    }
    contorno_barras_t *c = &pb->contorno[cx->entrada[k]];
    c->barra = (barra_pant_t *)mem_realloc(c->barra, (size_t)(c->numBarras + 1) * sizeof(barra_pant_t));
    c->barra[c->numBarras++] = barra_pant_t{x, y, indDiam, vertice};
}

// Ties of the right face edge from (px, py) along (c, s) at the face's bar
// abscissae that have a partner on the other face.
static void estribos(contexto_t *cx, const armado2d_t *a, uint16_t lado, double px, double py, double c, double s,
                     double longitud, const std::vector<double> &lista_es, const std::vector<double> &opuestas,
                     const cara2d_t *es, const cara2d_t *op)
{
    if (!(es->separacionV > 0.0) || !(a->sepHTrans > 0.0)) return;   // no inner bars, or no ties stored
    // a tie every n bars; a tie spacing that is not a multiple of the bar
    // spacing takes the multiple below it (never sparser than stored), one
    // below the bar spacing ties every bar
    double relSep = a->sepHTrans / es->separacionV;
    int n = relSep < 1.0e6 ? (int)floor(relSep + 0.00001) : 1000000;
    if (n < 1) n = 1;
    const anchos_t *an = (const anchos_t *)cx->tipo->SegBase.lista[lado].datos;
    double e = 0.0;
    if (an != NULL && cx->planta < an->numPlantas) e = (an->anchoIzq[cx->planta] + an->anchoDer[cx->planta]) / 1000.0;
    double rT = diam_h(cx, a->indDiamTrans) / 2.0;
    double d1 = cx->r + diam_h(cx, es->indDiamH) + diam_v(cx, es->indDiamV) / 2.0;
    double d2 = cx->r + diam_h(cx, op->indDiamH) + diam_v(cx, op->indDiamV) / 2.0;
    double j1 = rT + diam_v(cx, es->indDiamV) / 2.0, j2 = rT + diam_v(cx, op->indDiamV) / 2.0;
    double h = 0.9 * (e - d1 - d2 - j1 - j2);
    if (h > GANCHO_MAXIMO) h = GANCHO_MAXIMO;
    int cuenta = n - 1;
    for (double t : lista_es) {
        BOOL pareja = FALSO;
        for (double o : opuestas) pareja = pareja || fabs(o - t) <= TOL_PAREJA;
        if (!pareja) {
            if (cuenta < n - 1) cuenta++;
            continue;
        }
        if (cuenta != n - 1) {
            cuenta++;
            continue;
        }
        cuenta = 0;
        ASERTO(t > 0.0 && t < longitud);
        const double B1[2] = {t, d1}, B2[2] = {t, e - d2};
        const double q[8][2] = {{B1[0] - j1, B1[1] + j1 + h}, {B1[0] - j1, B1[1] - j1}, {B1[0] + j1, B1[1] - j1},
                                {B1[0] + j1, B1[1] + j1},     {B2[0] - j2, B2[1] - j2}, {B2[0] - j2, B2[1] + j2},
                                {B2[0] + j2, B2[1] + j2},     {B2[0] + j2, B2[1] - j2 - h}};
        recorrido_t rc;
        inicia_recorrido(&rc, a->indDiamTrans, a->sepVTrans, a->numRamas, lado, ESTRIBO_TRANSVERSAL);
        for (int i = 0; i + 1 < 8; i++) {
            double x1 = px + q[i][0] * c - q[i][1] * s, y1 = py + q[i][0] * s + q[i][1] * c;
            double x2 = px + q[i + 1][0] * c - q[i + 1][1] * s, y2 = py + q[i + 1][0] * s + q[i + 1][1] * c;
            dibcpant_anyade_segmento(&rc, x1, y1, x2, y2);
        }
        guarda_recorrido(cx->pb, &rc);
    }
}

// The bars, the run and the ties of the face edge v -> v+1 of contour k.
static void cara_contorno(contexto_t *cx, uint16_t k, int v)
{
    const vertice_pant_cont_t *V = vert(cx, k, v), *V1 = vert(cx, k, v + 1);
    uint16_t lado = V->lado;
    ASERTO(lado < cx->tipo->SegBase.numero);
    if (lado >= cx->tipo->SegBase.numero) return;
    // The opposite face: the only other vertex of the leg with the other face.
    int kw = -1, w = -1, encontrados = 0;
    for (uint16_t kk = 0; kk < cx->cp->numero; kk++)
        for (uint16_t i = 0; i < cx->cp->contorno[kk].numero; i++) {
            const vertice_pant_cont_t &q = cx->cp->contorno[kk].vertice[i];
            if ((kk == k && i == v) || q.lado != lado || q.tipo == INTPANT_BORDE || q.tipo == V->tipo) continue;
            kw = kk;
            w = i;
            encontrados++;
        }
    ASERTO(encontrados == 1);
    if (encontrados < 1) return;
    const armado2d_t *a = armado_lado(cx, lado);
    const cara2d_t *es = cara(a, V->tipo), *op = cara(a, V->tipo == INTPANT_IZQ ? INTPANT_DER : INTPANT_IZQ);

    double longitud = hypot(V1->x - V->x, V1->y - V->y);
    if (longitud <= 0.0) return;
    double c = (V1->x - V->x) / longitud, s = (V1->y - V->y) / longitud;
    auto abscisa = [&](double x, double y) {
        double t;
        mt_posicion_punto_recta(x, y, V->x, V->y, V1->x, V1->y, &t, NULL, NULL, NULL);
        return t * longitud;
    };
    // Corner bars at both ends of both faces.
    struct {
        uint16_t iv, ih;
        double d, x, y;
    } esq[4];
    const int ks[4] = {k, k, kw, kw}, is[4] = {v, v + 1, w + 1, w};
    for (int j = 0; j < 4; j++) {
        indices_esquina(cx, (uint16_t)ks[j], is[j], &esq[j].iv, &esq[j].ih);
        esq[j].d = cx->r + diam_h(cx, esq[j].ih) + diam_v(cx, esq[j].iv) / 2.0;
        esquina(cx, (uint16_t)ks[j], is[j], esq[j].d, &esq[j].x, &esq[j].y);
    }
    rango_cara_t re{abscisa(esq[0].x, esq[0].y), abscisa(esq[1].x, esq[1].y), diam_v(cx, esq[0].iv) / 2.0,
                    diam_v(cx, esq[1].iv) / 2.0, diam_v(cx, es->indDiamV) / 2.0};
    rango_cara_t ro{abscisa(esq[2].x, esq[2].y), abscisa(esq[3].x, esq[3].y), diam_v(cx, esq[2].iv) / 2.0,
                    diam_v(cx, esq[3].iv) / 2.0, diam_v(cx, op->indDiamV) / 2.0};
    std::vector<double> lista_op, lista_es;
    abscisas(op->separacionV, es->separacionV, ro, re, longitud, lista_op, lista_es);

    auto situa = [&](double t, double d, double *x, double *y) {
        *x = V->x + t * c - d * s;
        *y = V->y + t * s + d * c;
    };
    double x, y;
    if (vert(cx, k, v - 1)->tipo == INTPANT_BORDE) {
        situa(re.a0, esq[0].d, &x, &y);
        anyade_barra(cx, k, x, y, esq[0].iv, (uint16_t)v);
    }
    double dV = cx->r + diam_h(cx, es->indDiamH) + diam_v(cx, es->indDiamV) / 2.0;
    for (double t : lista_es) {
        situa(t, dV, &x, &y);
        anyade_barra(cx, k, x, y, es->indDiamV, (uint16_t)v);
    }
    situa(re.a1, esq[1].d, &x, &y);
    anyade_barra(cx, k, x, y, esq[1].iv, (uint16_t)v);

    recorrido_cara(cx, k, v, es, lado, V->tipo);

    if (a->numRamas > 0 && V->tipo == INTPANT_DER) {
        std::vector<double> opuestas = lista_op;
        opuestas.push_back(ro.a0);
        opuestas.push_back(ro.a1);
        estribos(cx, a, lado, V->x, V->y, c, s, longitud, lista_es, opuestas, es, op);
    }
}

posBarras_t *dibcpant_posiciones(const obra_t *obra, uint16_t pantalla, uint16_t planta)
{
    const geoObra_t *go = obra->pantallas;
    ASERTO(pantalla < go->numGeoUsadas);
    if (pantalla >= go->numGeoUsadas) return NULL;
    const geoUsada_t *u = &go->geoUsada[pantalla];
    const pantUsada_t *pu = &u->pantUsada;
    ASERTO(pu->result != NULL);
    const geo_t *tipo = &go->geoTipo[u->geoTipo];
    ASERTO(planta < geo_pantalla(tipo)->numPlantas);
    if (pu->result == NULL || planta >= geo_pantalla(tipo)->numPlantas) return NULL;

    contPant_t cp;
    ip_contornos(&tipo->SegBase, planta, 0.0, 0.0, cos(pu->giro), sin(pu->giro), &cp, FALSO);
    contexto_t cx;
    cx.cp = &cp;
    cx.armados = pu->result->planta[planta];
    cx.tipo = tipo;
    cx.planta = planta;
    cx.aceroV = obra_indice_acero_barras_pilares(obra);
    cx.aceroH = obra_indice_acero_estr_pilares(obra);
    cx.r = obra->datosRes.opcPil != NULL ? obra->datosRes.opcPil->recubrimiento_geometrico_estribos / 100.0 : 0.0;
    cx.pb = (posBarras_t *)mem_calloc(1, sizeof(posBarras_t));
    cx.entrada.assign(cp.numero, -1);
    // a stored floor result that does not hold one record a leg draws nothing
    if (cx.armados == NULL || arr_GetNumElementos(cx.armados) != tipo->SegBase.numero) {
        ip_libera_contPant(&cp);
        mem_free(cx.pb);
        return NULL;
    }
    for (uint16_t k = 0; k < cp.numero; k++)
        for (int v = 0; v < cp.contorno[k].numero; v++)
            if (cp.contorno[k].vertice[v].tipo != INTPANT_BORDE) cara_contorno(&cx, k, v);
    ip_libera_contPant(&cp);
    return cx.pb;
}

void dibcpant_libera(posBarras_t *pb)
{
    if (pb == NULL) return;   // a layout without bars or runs is freed as any other
    for (uint16_t i = 0; i < pb->numero; i++)
        if (pb->contorno[i].barra != NULL) mem_free(pb->contorno[i].barra);
    if (pb->contorno != NULL) mem_free(pb->contorno);
    for (uint16_t i = 0; i < pb->numEstribos; i++) {
        ASERTO(pb->estribo[i].numLados > 0);
        if (pb->estribo[i].segmentos != NULL) mem_free(pb->estribo[i].segmentos);
    }
    if (pb->estribo != NULL) mem_free(pb->estribo);
    mem_free(pb);
}

void dibcpant_extension(const contPant_t *cp, double *xmin, double *ymin, double *xmax, double *ymax)
{
    ASERTO(cp->numero > 0);
    BOOL primero = CIERTO;
    *xmin = *ymin = *xmax = *ymax = 0.0;
    for (uint16_t k = 0; k < cp->numero; k++) {
        ASERTO(cp->contorno[k].numero > 0);
        for (uint16_t i = 0; i < cp->contorno[k].numero; i++) {
            const vertice_pant_cont_t &v = cp->contorno[k].vertice[i];
            if (primero || v.x < *xmin) *xmin = v.x;
            if (primero || v.y < *ymin) *ymin = v.y;
            if (primero || v.x > *xmax) *xmax = v.x;
            if (primero || v.y > *ymax) *ymax = v.y;
            primero = FALSO;
        }
    }
}
