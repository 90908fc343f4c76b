// lccargas.cpp - the loads of a calculated slab carried to its nodes.
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lccargas.h"

#include <cmath>

#include "lcnudos.h"
#include "lcrechazo.h"
#include "veassert.h"

namespace {

bool entre(double v, double a, double b) { return v >= std::fmin(a, b) && v <= std::fmax(a, b); }

// Along one alignment of the current slab, the nodes either side of c
// (the coordinate of the load along it), offered when they lie within
// [desde, hasta].  punto gives an element's grid point.
template <typename P>
void ofrece(const lc_alineacion_t *a, double c, double desde, double hasta, double x, double y, P &&punto,
            std::vector<lc_candidato_t> *lista)
{
    const uint16_t primero = lc_primero(a);
    if (primero >= a->numElems) return;
    const uint16_t ultimo = lc_ultimo(a);
    uint16_t b = primero, ant = primero;
    while (lc_coordenada_elemento(a, b) < c && b != ultimo) {
        ant = b;
        b = lc_siguiente(b, a);
    }
    uint16_t A = ant, B = b;
    if (!(lc_coordenada_elemento(a, B) > c)) A = B;
    if (lc_coordenada_elemento(a, A) == c) B = A;
    double xn, yn;
    // both within the cell: a walk that ran off the slab's last (or first)
    // element must not hand a load beyond it to that element
    const double ca = lc_coordenada_elemento(a, A), cb = lc_coordenada_elemento(a, B);
    if (ca >= desde && ca <= hasta) {
        punto(A, &xn, &yn);
        lc_anyade_candidato(xn, yn, (uint32_t)a->pElemAlin[A].indNudo, x, y, lista);
    }
    if (cb <= hasta && cb >= desde) {
        punto(B, &xn, &yn);
        lc_anyade_candidato(xn, yn, (uint32_t)a->pElemAlin[B].indNudo, x, y, lista);
    }
}

}   // namespace

void lc_anyade_candidato(double xn, double yn, uint32_t nudo, double x, double y, std::vector<lc_candidato_t> *lista)
{
    if (lista->size() == 1 && (*lista)[0].d == 0) return;
    const double d = std::sqrt((xn - x) * (xn - x) + (yn - y) * (yn - y));
    if (d == 0 && !lista->empty()) lista->clear();
    for (const lc_candidato_t &k : *lista)
        if (k.nudo == nudo) return;
    const lc_candidato_t nuevo{xn, yn, d, nudo};
    for (lc_candidato_t &k : *lista) {
        if ((xn == k.x && entre(yn, k.y, y)) || (yn == k.y && entre(xn, k.x, x))) {
            k = nuevo;   // nearer the load on the same line
            return;
        }
        if ((k.x == xn && entre(k.y, yn, y)) || (k.y == yn && entre(k.x, xn, x))) return;
    }
    lista->push_back(nuevo);
}

void lc_carga_puntual(double valor, uint16_t hipotesis, double x, double y)
{
    ASERTO(hipotesis < s_numHipotesisFrontEstaticas);
    if (hipotesis >= s_numHipotesisFrontEstaticas) error_salir(4);
    const uint16_t conjunto = s_GoC;
    s_GoC = 0;
    const double fx = std::floor(x), cx = std::ceil(x), fy = std::floor(y), cy = std::ceil(y);
    std::vector<lc_candidato_t> lista;
    for (double i = fx; i <= cx; i++) {
        if (i < 1 || i - 1 >= s_numAlinsVert[0]) continue;
        const uint16_t n = (uint16_t)(i - 1);
        const lc_alineacion_t *a = &s_pAlinVert[0][n];
        ofrece(a, y, fy, cy, x, y,
               [&](uint16_t e, double *px, double *py) { lc_punto_elemento_alineacion('V', a, n, e, px, py); },
               &lista);
    }
    for (double j = fy; j <= cy; j++) {
        if (j < 1 || j - 1 >= s_numAlinsHorz[0]) continue;
        const uint16_t n = (uint16_t)(j - 1);
        const lc_alineacion_t *a = &s_pAlinHorz[0][n];
        ofrece(a, x, fx, cx, x, y,
               [&](uint16_t e, double *px, double *py) { lc_punto_elemento_alineacion('H', a, n, e, px, py); },
               &lista);
    }
    if (lista.empty()) {
        double px = x, py = y;
        lc_malla_a_global_actual(&px, &py);
        s_GoC = conjunto;
        lc_rechaza(LC_RECHAZO_DATOS,
                   "La carga puntual %g de la hip\xA2tesis %u en (%.3f, %.3f) de la planta no cae sobre ning\xA3n "
                   "nudo de su losa (est\xA0 en un hueco o fuera de la losa)",
                   valor, (unsigned)(hipotesis + 1), px, py);
    }
    if (lista.size() == 1) {
        lista[0].d = 1;
    } else {
        double suma = 0;
        for (const lc_candidato_t &k : lista) suma += 1 / k.d;
        for (lc_candidato_t &k : lista) k.d = 1 / k.d / suma;
    }
    lc_nudo_t r;
    for (const lc_candidato_t &k : lista) {
        lc_lee_nudo(k.nudo, &r);
        r.carga[hipotesis] += valor * k.d;
        lc_graba_nudo(k.nudo, &r);
    }
    s_GoC = conjunto;
}
