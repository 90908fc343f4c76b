// hueco.cpp - the layers of a span's section and their free gaps (hueco.h).
#include "hueco.h"

#include <algorithm>

#include "defmath.h"
#include "portdef.h"
#include "rectng.h"
#include "veassert.h"
#include "velknomb.h"
#include "velkspy.h"

#define MODULO_FUENTE "hueco.cpp (PORTICO)"

static uint32_t num(const array_t *a) { return a == NULL ? 0 : arr_GetNumElementos(a); }

struct hueco *h_crea_hueco(double xorg, double xext, double xorg_abs, double xext_abs, int32_t clase_org,
                           int32_t clase_ext, double dt_izq, double dt_der, const array_t *sep,
                           const array_t *dt_repetidos, int32_t posicion)
{
    ASERTO(ES_MENOR(xorg, xext));
    ASERTO(ES_MENOR_IGUAL(xorg_abs, xorg) && ES_MENOR_IGUAL(xext, xext_abs));
    ASERTO(ES_MENOR(dt_izq, dt_der));
    ASERTO_PUNTERO(sep);
    ASERTO(num(sep) == num(dt_repetidos) + 1);
    if (clase_org < 0 || clase_org > 3 || clase_ext < 0 || clase_ext > 3) ERROR_INTERNO();
    ASERTO(posicion >= h_POS_IZQDA && posicion <= h_POS_EXTREMOS);
    struct hueco *h = (struct hueco *)mem_calloc(1, sizeof *h);
    *h = {xorg, xext, xorg_abs, xext_abs, clase_org, clase_ext, dt_izq, dt_der, NULL, NULL, posicion};
    h->dt_repetidos = dt_repetidos != NULL ? arr_Copiar(dt_repetidos) : arr_Crear(0, elem_DOUBLE, 0);
    h->sep = sep != NULL ? arr_Copiar(sep) : arr_Crear(0, elem_PUNTO2D, 0);
    return h;
}

void h_libera_hueco(void *hueco)
{
    struct hueco *h = (struct hueco *)hueco;
    if (h == NULL) return;
    arr_Destruir(h->dt_repetidos);
    arr_Destruir(h->sep);
    mem_free(h);
}

struct hueco *h_copia_hueco(const struct hueco *h)
{
    ASERTO_PUNTERO(h);
    if (h == NULL) return NULL;
    struct hueco *c = (struct hueco *)mem_calloc(1, sizeof *c);
    *c = *h;
    c->dt_repetidos = arr_Copiar(h->dt_repetidos);
    c->sep = arr_Copiar(h->sep);
    return c;
}

uint16_t h_num_tramos_hueco(const struct hueco *h)
{
    ASERTO_PUNTERO(h);
    return h == NULL ? 0 : (uint16_t)(num(h->dt_repetidos) + 1);
}

int32_t h_posicion_hueco(const struct hueco *h)
{
    ASERTO_PUNTERO(h);
    return h == NULL ? h_POS_CENTRO : h->posicion;
}

const array_t *h_dt_repetidos(const struct hueco *h) { return h == NULL ? NULL : h->dt_repetidos; }
const array_t *h_separaciones(const struct hueco *h) { return h == NULL ? NULL : h->sep; }

void h_clases_hueco(const struct hueco *h, int32_t *clase_org, int32_t *clase_ext)
{
    ASERTO_PUNTERO(h);
    if (clase_org != NULL) *clase_org = h != NULL ? h->clase_org : 0;
    if (clase_ext != NULL) *clase_ext = h != NULL ? h->clase_ext : 0;
}

void h_extension_hueco(const struct hueco *h, double *xorg, double *xext, double *xorg_abs, double *xext_abs)
{
    ASERTO_PUNTERO(h);
    if (h == NULL) return;
    if (xorg != NULL) *xorg = h->xorg;
    if (xext != NULL) *xext = h->xext;
    if (xorg_abs != NULL) *xorg_abs = h->xorg_abs;
    if (xext_abs != NULL) *xext_abs = h->xext_abs;
}

BOOL h_pon_extension_hueco(struct hueco *h, double xorg, double xext)
{
    ASERTO_PUNTERO(h);
    if (h == NULL) return FALSO;
    const BOOL vale = ES_MENOR(xorg, xext) && ES_MENOR_IGUAL(h->xorg_abs, xorg) && ES_MENOR_IGUAL(xext, h->xext_abs);
    ASERTO(vale);
    if (!vale) return FALSO;
    h->xorg = xorg;
    h->xext = xext;
    return CIERTO;
}

double h_ancho_total_hueco(const struct hueco *h)
{
    ASERTO_PUNTERO(h);
    if (h == NULL) return 0;
    const double a = (h->dt_der - h->dt_izq) * h_num_tramos_hueco(h);
    ASERTO(a > 0);
    return std::max(a, 0.0);
}

void h_limites_tramo_hueco(const struct hueco *h, uint16_t i, double *dt_izq, double *dt_der)
{
    ASERTO_PUNTERO(h);
    double d = 0;
    if (h != NULL) {
        ASERTO(i < h_num_tramos_hueco(h));
        for (uint32_t k = 0; k < i && k < num(h->dt_repetidos); k++) d += arr_GetDouble(h->dt_repetidos, k);
    }
    if (dt_izq != NULL) *dt_izq = h != NULL ? h->dt_izq + d : 0;
    if (dt_der != NULL) *dt_der = h != NULL ? h->dt_der + d : 0;
}

void h_limites_hueco(const struct hueco *h, double *dt_izq, double *dt_der)
{
    ASERTO_PUNTERO(h);
    double d = 0;
    for (uint32_t k = 0; h != NULL && k < num(h->dt_repetidos); k++) d += arr_GetDouble(h->dt_repetidos, k);
    if (dt_izq != NULL) *dt_izq = h != NULL ? h->dt_izq : 0;
    if (dt_der != NULL) *dt_der = h != NULL ? h->dt_der + d : 0;
}

void h_separaciones_tramo(const struct hueco *h, uint16_t i, double *s_izq, double *s_der)
{
    ASERTO_PUNTERO(h);
    double a = PORT_INFINITO, b = PORT_INFINITO;
    if (h != NULL) {
        ASERTO(i < num(h->sep));
        if (i < num(h->sep)) arr_GetPunto2D(h->sep, i, &a, &b);
        ASERTO(a > 0 && b >= 0);
    }
    if (s_izq != NULL) *s_izq = a;
    if (s_der != NULL) *s_der = b;
}

void h_limites_utiles(const struct hueco *h, uint16_t i, double fi, double *dt_izq, double *dt_der)
{
    ASERTO(fi > 0);
    double izq = 0, der = 0, si = 0, sd = 0;
    h_limites_tramo_hueco(h, i, &izq, &der);
    h_separaciones_tramo(h, i, &si, &sd);
    ASERTO(si >= 0 && sd >= 0);
    if (fi > si) izq += fi - si;
    if (fi > sd) der -= fi - sd;
    if (izq > der) izq = der;
    *dt_izq = izq;
    *dt_der = der;
}

BOOL h_admite_barra(const struct hueco *h, double x1, double x2, BOOL con_clases, int32_t codigo)
{
    ASERTO_PUNTERO(h);
    ASERTO(x1 <= x2);
    if (h == NULL) return FALSO;
    if (!ES_MENOR_IGUAL(h->xorg_abs, x1) || !ES_MENOR_IGUAL(x2, h->xext_abs)) return FALSO;
    if (con_clases) {
        if (ES_MENOR(x1, h->xorg) && h->clase_org != 0 && h->clase_org != codigo) return FALSO;
        if (ES_MAYOR(x2, h->xext) && h->clase_ext != 0 && h->clase_ext != codigo) return FALSO;
        return CIERTO;
    }
    return ES_MENOR_IGUAL(h->xorg, x1 + 0.3) && ES_MENOR_IGUAL(x2 - 0.3, h->xext);
}

static BOOL solapa(double izq, double der, double a, double b) { return !ES_MAYOR(izq, b) && !ES_MENOR(der, a); }

BOOL h_tramos_solapados(const struct hueco *h, double a, double b, uint16_t *primero, uint16_t *ultimo)
{
    ASERTO_PUNTERO(h);
    if (h == NULL) return FALSO;
    double izq = 0, der = 0;
    h_limites_hueco(h, &izq, &der);
    if (!solapa(izq, der, a, b)) return FALSO;
    BOOL hallado = FALSO;
    const uint16_t n = h_num_tramos_hueco(h);
    for (uint16_t i = 0; i < n; i++) {
        h_limites_tramo_hueco(h, i, &izq, &der);
        if (solapa(izq, der, a, b)) {
            if (!hallado && primero != NULL) *primero = i;
            if (ultimo != NULL) *ultimo = i;
            hallado = CIERTO;
        } else if (hallado)
            break;
    }
    return hallado;
}

static int rango_posicion(int32_t posicion)
{
    switch (posicion) {
    case h_POS_EXTREMOS: return 0;
    case h_POS_IZQDA:
    case h_POS_DCHA: return 1;
    case h_POS_CENTRO: return 2;
    default: ERROR_INTERNO(); return 3;
    }
}

int h_compara_huecos(const struct hueco *h1, const struct hueco *h2)
{
    ASERTO(h1 != NULL && h2 != NULL);
    if (h1 == NULL || h2 == NULL) return 0;
    const uint16_t n1 = h_num_tramos_hueco(h1), n2 = h_num_tramos_hueco(h2);
    if (n1 != n2) return n1 > n2 ? -1 : 1;
    const int r1 = rango_posicion(h1->posicion), r2 = rango_posicion(h2->posicion);
    if (r1 != r2) return r1 < r2 ? -1 : 1;
    const double l1 = h1->xext - h1->xorg, l2 = h2->xext - h2->xorg;
    if (ES_MENOR(l1, l2)) return -1;
    if (ES_MAYOR(l1, l2)) return 1;
    const double a1 = h1->dt_der - h1->dt_izq, a2 = h2->dt_der - h2->dt_izq;
    if (a1 > a2) return -1;
    if (a1 < a2) return 1;
    return 0;
}

// --- layers ----------------------------------------------------------------------

struct capa *h_crea_capa(uint16_t numero, double dz_abajo, double dz_arriba)
{
    ASERTO(ES_MENOR(dz_abajo, dz_arriba));
    struct capa *c = (struct capa *)mem_calloc(1, sizeof *c);
    c->numero = numero;
    c->huecos = arr_CrearPunteros();
    c->dz_abajo = dz_abajo;
    c->dz_arriba = dz_arriba;
    return c;
}

void h_libera_capa(void *capa)
{
    struct capa *c = (struct capa *)capa;
    if (c == NULL) return;
    arr_DestruirPunteros(c->huecos, h_libera_hueco);
    mem_free(c);
}

struct capa *h_copia_capa(const struct capa *c)
{
    ASERTO_PUNTERO(c);
    if (c == NULL) return NULL;
    struct capa *d = (struct capa *)mem_calloc(1, sizeof *d);
    *d = *c;
    d->huecos = arr_CrearPunteros();
    for (uint32_t i = 0; i < num(c->huecos); i++)
        arr_AnyadirPuntero(d->huecos, h_copia_hueco((const struct hueco *)arr_GetPuntero(c->huecos, i)));
    return d;
}

uint16_t h_numero_capa(const struct capa *c)
{
    ASERTO_PUNTERO(c);
    return c == NULL ? 0 : c->numero;
}

void h_banda_capa(const struct capa *c, double *dz_abajo, double *dz_arriba)
{
    ASERTO_PUNTERO(c);
    if (dz_abajo != NULL) *dz_abajo = c != NULL ? c->dz_abajo : 0;
    if (dz_arriba != NULL) *dz_arriba = c != NULL ? c->dz_arriba : 0;
}

uint32_t h_num_huecos_capa(const struct capa *c)
{
    ASERTO_PUNTERO(c);
    return c == NULL ? 0 : num(c->huecos);
}

array_t *h_huecos_capa(const struct capa *c)
{
    ASERTO_PUNTERO(c);
    return c == NULL ? NULL : c->huecos;
}

BOOL h_limites_capas(const array_t *capas, struct limites_t *rect)
{
    ASERTO_PUNTERO(rect);
    if (rect == NULL) return FALSO;
    rec_Vacia(rect);
    BOOL hay = FALSO;
    for (uint32_t i = 0; i < num(capas); i++) {
        const struct capa *c = (const struct capa *)arr_GetPuntero(capas, i);
        for (uint32_t k = 0; c != NULL && k < num(c->huecos); k++) {
            double izq = 0, der = 0;
            h_limites_hueco((const struct hueco *)arr_GetPuntero(c->huecos, k), &izq, &der);
            rec_AmpliaConPunto(rect, izq, c->dz_abajo);
            rec_AmpliaConPunto(rect, der, c->dz_arriba);
            hay = CIERTO;
        }
    }
    return hay;
}

double h_ancho_libre_capa(const struct capa *c, double x1, double x2, BOOL con_clases, int32_t codigo)
{
    ASERTO_PUNTERO(c);
    double a = 0;
    for (uint32_t k = 0; c != NULL && k < num(c->huecos); k++) {
        const struct hueco *h = (const struct hueco *)arr_GetPuntero(c->huecos, k);
        if (h_admite_barra(h, x1, x2, con_clases, codigo)) a += h_ancho_total_hueco(h);
    }
    return a;
}
