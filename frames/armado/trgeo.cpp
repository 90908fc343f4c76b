// trgeo.cpp - the geometry of the working spans (trgeo.h).
#include "trgeo.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "defmath.h"
#include "hueco.h"
#include "portdef.h"
#include "rectng.h"
#include "tramo.h"
#include "veassert.h"

#define MODULO_FUENTE "trgeo.cpp (PORTICO)"

static void banda(double lo, double hi, double *min, double *max)
{
    ASERTO(ES_MENOR_IGUAL(lo, hi));
    *min = lo;
    *max = hi;
}

void tr_rango_dt_alma(const struct tr_tramo_t *t, double recLat, double fi, double *dt_min, double *dt_max)
{
    ASERTO_PUNTERO(t);
    banda(-t->ancho_alma / 2 + recLat + fi, t->ancho_alma / 2 - recLat - fi, dt_min, dt_max);
}

void tr_rango_dz_alma(const struct tr_tramo_t *t, BOOL con_tacon, double recInf, double recSup, double fi,
                      double *dz_min, double *dz_max)
{
    ASERTO_PUNTERO(t);
    double lo = -t->alto_alma + recInf + fi;
    if (t->tipo == vig_PRETENSADA && con_tacon) lo = std::max(lo, t->alto_tacon_pret - t->alto_alma);
    banda(lo, -recSup - fi, dz_min, dz_max);
}

void tr_rango_dt_alas(const struct tr_tramo_t *t, double recLat, double fi, double *dt_min, double *dt_max)
{
    ASERTO_PUNTERO(t);
    ASERTO(tr_tramo_con_alas(t));
    banda(-t->ancho_alma / 2 - t->ancho_ala_izqda + recLat + fi, t->ancho_alma / 2 + t->ancho_ala_dcha - recLat - fi,
          dt_min, dt_max);
}

void tr_rango_dz_alas(const struct tr_tramo_t *t, double recInf, double recSup, double fi, double *dz_min,
                      double *dz_max)
{
    ASERTO_PUNTERO(t);
    ASERTO(tr_tramo_con_alas(t));
    banda(-t->enrase_arriba_ala - t->alto_ala + recInf + fi, -t->enrase_arriba_ala - recSup - fi, dz_min, dz_max);
}

void tr_tramos_en_intervalo(const array_t *tramos, double dl_min, double dl_max, array_t *indices)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(tramos); i++) {
        const struct tr_tramo_t *t = (const struct tr_tramo_t *)arr_GetPuntero(tramos, i);
        if (ES_MENOR(t->xext, dl_min) || ES_MAYOR(t->xorg, dl_max)) continue;
        arr_AnyadirULong(indices, i);
    }
}

// --- solid ends ---------------------------------------------------------------------

BOOL tr_en_macizado(const struct tr_tramo_t *t, double dl_org, double dl_ext, double margen)
{
    ASERTO_PUNTERO(t);
    if (t == NULL) return FALSO;
    ASERTO(dl_org <= dl_ext);
    const double L = t->xext - t->xorg;
    if (!ES_MAYOR(L, t->macizado_org + t->macizado_ext)) return CIERTO;
    if (t->macizado_org > margen && ES_MENOR_IGUAL(dl_ext, t->macizado_org - margen)) return CIERTO;
    if (margen < t->macizado_ext && ES_MAYOR_IGUAL(dl_org, margen + L - t->macizado_ext)) return CIERTO;
    return FALSO;
}

void tr_rango_dt_macizado(const struct tr_tramo_t *t, BOOL lado_izquierdo, double recLat, double fi, double *dt_min,
                          double *dt_max)
{
    ASERTO_PUNTERO(t);
    ASERTO(t->seccion == sec_T);
    ASERTO(lado_izquierdo ? t->ancho_ala_izqda > PORT_TOL : t->ancho_ala_dcha > PORT_TOL);
    if (lado_izquierdo)
        banda(-t->ancho_alma / 2 - t->ancho_ala_izqda + recLat + fi, -t->ancho_alma / 2 + recLat + fi, dt_min,
              dt_max);
    else
        banda(t->ancho_alma / 2 - recLat - fi, t->ancho_alma / 2 + t->ancho_ala_dcha - recLat - fi, dt_min, dt_max);
}

void tr_rango_dz_macizado(const struct tr_tramo_t *t, double recInf, double fi, double *dz_min, double *dz_max)
{
    ASERTO_PUNTERO(t);
    ASERTO(t->seccion == sec_T);
    double lo = -t->alto_alma + recInf + fi;
    switch (t->tipo) {
    case vig_TRAMO_2:
    case vig_CELOSIA: break;
    case vig_PRETENSADA: lo += t->desc_tacon_pret; break;
    default: ERROR_INTERNO(); break;
    }
    banda(lo, -t->alto_ala + recInf + fi, dz_min, dz_max);
}

// --- the span at an abscissa and a point -----------------------------------------------

void tr_punto_eje(const struct tr_tramo_t *t, double x, double *y, double *z, BOOL ajustar)
{
    ASERTO_PUNTERO(t);
    if (t == NULL) return;
    double s = 0;
    const double L = t->xext - t->xorg;
    if (ajustar) {
        if (SON_IGUALES(x, t->xorg)) x = t->xorg;
        if (SON_IGUALES(x, t->xext)) x = t->xext;
        ASERTO_TEXTO(x >= t->xorg && x <= t->xext, "interpola");
    }
    if (L > 0 && x > t->xorg) s = x >= t->xext ? 1 : (x - t->xorg) / L;
    if (y != NULL) *y = t->yorg + s * (t->yext - t->yorg);
    if (z != NULL) *z = t->zorg + s * (t->zext - t->zorg);
}

BOOL tr_dl_en_tramo(const struct tr_tramo_t *t, double x, double margen_org, double margen_ext)
{
    ASERTO_PUNTERO(t);
    return t != NULL && ES_MENOR_IGUAL(t->xorg + margen_org, x) && ES_MENOR_IGUAL(x, t->xext - margen_ext);
}

BOOL tr_busca_tramo_x_desde(const array_t *tramos, uint32_t desde, double x, double margen_org, double margen_ext,
                            uint32_t *pos)
{
    const uint32_t n = arr_GetNumElementos(tramos);
    ASERTO_TEXTO(desde <= n, "ind_tramo == num_tramos");
    for (uint32_t i = desde; i < n; i++)
        if (tr_dl_en_tramo((const struct tr_tramo_t *)arr_GetPuntero(tramos, i), x, margen_org, margen_ext)) {
            if (pos != NULL) *pos = i;
            return CIERTO;
        }
    return FALSO;
}

BOOL tr_busca_tramo_x(const array_t *tramos, double x, double margen_org, double margen_ext, uint32_t *pos)
{
    return tr_busca_tramo_x_desde(tramos, 0, x, margen_org, margen_ext, pos);
}

double tr_longitud_en_intervalo(const struct tr_tramo_t *t, double a, double b)
{
    ASERTO_PUNTERO(t);
    if (t == NULL) return 0;
    return std::max(std::min(b, t->xext) - std::max(a, t->xorg), 0.0);
}

namespace {

struct caja_t {
    double t0, t1, z0, z1;
    bool vale;
    bool contiene(double dt, double dz) const
    {
        return vale && ES_MENOR_IGUAL(t0, dt) && ES_MENOR_IGUAL(dt, t1) && ES_MENOR_IGUAL(z0, dz) &&
               ES_MENOR_IGUAL(dz, z1);
    }
};

}  // namespace

BOOL tr_pto3D_en_tramo(const struct tr_tramo_t *t, double x, double y, double z, double fi, double recLat,
                       double recSup, double recInf)
{
    ASERTO_PUNTERO(t);
    if (t == NULL) return FALSO;
    if (ES_MENOR(x, t->xorg) || ES_MAYOR(x, t->xext)) return FALSO;
    const double dl = x - t->xorg;
    double ye = 0, ze = 0;
    tr_punto_eje(t, x, &ye, &ze, CIERTO);
    const double dt = y - ye, dz = z - ze;
    if (t->tipo == vig_PRETENSADA) {
        const caja_t tacon = {-t->ancho_tacon_pret / 2, t->ancho_tacon_pret / 2, -t->alto_alma,
                              -t->alto_alma + t->alto_tacon_pret, true};
        if (tacon.contiene(dt, dz)) return FALSO;
    }
    caja_t alma = {0, 0, 0, 0, true};
    tr_rango_dt_alma(t, recLat, fi, &alma.t0, &alma.t1);
    tr_rango_dz_alma(t, CIERTO, recInf, recSup, fi, &alma.z0, &alma.z1);
    if (alma.contiene(dt, dz)) return CIERTO;
    if (!tr_tramo_con_alas(t)) return FALSO;
    caja_t alas = {0, 0, 0, 0, true};
    tr_rango_dt_alas(t, recLat, fi, &alas.t0, &alas.t1);
    tr_rango_dz_alas(t, recInf, recSup, fi, &alas.z0, &alas.z1);
    if (alas.contiene(dt, dz)) return CIERTO;
    if (!tr_tramo_con_macizado(t) || t->seccion != sec_T || !tr_en_macizado(t, dl, dl, 0)) return FALSO;
    for (BOOL izq : {CIERTO, FALSO}) {
        if ((izq ? t->ancho_ala_izqda : t->ancho_ala_dcha) <= PORT_TOL) continue;
        caja_t m = {0, 0, 0, 0, true};
        tr_rango_dt_macizado(t, izq, recLat, fi, &m.t0, &m.t1);
        tr_rango_dz_macizado(t, recInf, fi, &m.z0, &m.z1);
        if (m.contiene(dt, dz)) return CIERTO;
    }
    return FALSO;
}

BOOL tr_busca_tramo_pto3D_desde(const array_t *tramos, uint32_t desde, double x, double y, double z, uint32_t *pos)
{
    const uint32_t n = arr_GetNumElementos(tramos);
    ASERTO_TEXTO(desde <= n, "ind_tramo == num_tramos");
    for (uint32_t i = desde; i < n; i++)
        if (tr_pto3D_en_tramo((const struct tr_tramo_t *)arr_GetPuntero(tramos, i), x, y, z, 0, 0, 0, 0)) {
            if (pos != NULL) *pos = i;
            return CIERTO;
        }
    return FALSO;
}

BOOL tr_busca_tramo_pto3D(const array_t *tramos, double x, double y, double z, uint32_t *pos)
{
    return tr_busca_tramo_pto3D_desde(tramos, 0, x, y, z, pos);
}

void tr_salida_tramo(const struct tr_tramo_t *t, double xint, double yint, double zint, double xext, double yext,
                     double zext, double fi, double recLat, double recSup, double recInf, double *xc, double *yc,
                     double *zc)
{
    ASERTO_PUNTERO(t);
    *xc = xext;
    *yc = yext;
    *zc = zext;
    if (t == NULL) return;
    ASERTO(xint <= xext);
    const BOOL interpola = xext - xint > PORT_TOL && ES_MENOR_IGUAL(xint, t->xext) && ES_MENOR_IGUAL(t->xext, xext);
    ASERTO_TEXTO(interpola, "interpola");
    if (!interpola) return;
    const double s = std::min(std::max((t->xext - xint) / (xext - xint), 0.0), 1.0);
    *xc = t->xext;
    *yc = yint + s * (yext - yint);
    *zc = zint + s * (zext - zint);
    ASERTO(SON_IGUALES(t->yorg, t->yext) && SON_IGUALES(t->zorg, t->zext));
    ASERTO_TEXTO(tr_pto3D_en_tramo(t, *xc, *yc, *zc, fi, recLat, recSup, recInf), "dentro");
}

BOOL tr_corte_dz(const struct tr_tramo_t *t, double dl_org, double dl_ext, double dt_izq, double dt_der, double fi,
                 double recLat, double recSup, double recInf, BOOL recortar, double *dz_arriba, double *dz_abajo)
{
    ASERTO_PUNTERO(t);
    *dz_arriba = -PORT_INFINITO;
    *dz_abajo = PORT_INFINITO;
    if (t == NULL) return FALSO;
    if (recortar) {
        dl_org = std::max(dl_org, 0.0);
        dl_ext = std::min(dl_ext, t->xext - t->xorg);
    }
    double b0 = 0, b1 = 0;
    if (tr_tramo_con_alas(t))
        tr_rango_dt_alas(t, recLat, fi, &b0, &b1);
    else
        tr_rango_dt_alma(t, recLat, fi, &b0, &b1);
    const double a = std::max(dt_izq, b0), b = std::min(dt_der, b1);
    if (dl_ext - dl_org <= PORT_TOL || b - a <= PORT_TOL) return FALSO;
    if (ES_MAYOR_IGUAL(a, -t->ancho_alma / 2) && ES_MENOR_IGUAL(b, t->ancho_alma / 2)) {
        tr_rango_dz_alma(t, CIERTO, recInf, recSup, fi, dz_abajo, dz_arriba);
    } else if (tr_en_macizado(t, dl_org, dl_ext, recLat) && t->seccion == sec_T && tr_tramo_con_macizado(t)) {
        double hi = 0;
        tr_rango_dz_macizado(t, recInf, fi, dz_abajo, &hi);
        *dz_arriba = -recSup - fi;
    } else {
        tr_rango_dz_alas(t, recInf, recSup, fi, dz_abajo, dz_arriba);
    }
    ASERTO(*dz_arriba >= *dz_abajo);
    return CIERTO;
}

// --- cuts, the usable rectangle and the layers ---------------------------------------

BOOL tr_corte_dt(const struct tr_tramo_t *t, double dl_org, double dl_ext, double dz_arriba, double dz_abajo,
                 double fi, double recLat, double recSup, double recInf, BOOL recortar, double *dt_izq,
                 double *dt_der)
{
    ASERTO_PUNTERO(t);
    *dt_izq = PORT_INFINITO;
    *dt_der = -PORT_INFINITO;
    if (t == NULL) return FALSO;
    if (recortar) {
        dl_org = std::max(dl_org, 0.0);
        dl_ext = std::min(dl_ext, t->xext - t->xorg);
    }
    double lo = 0, hi = 0;
    tr_rango_dz_alma(t, CIERTO, recInf, recSup, fi, &lo, &hi);
    const double arriba = std::min(dz_arriba, hi), abajo = std::max(dz_abajo, lo);
    if (dl_ext - dl_org <= PORT_TOL || arriba - abajo <= PORT_TOL) return FALSO;
    double izq = 0, der = 0;
    tr_rango_dt_alma(t, recLat, fi, &izq, &der);
    if (tr_tramo_con_alas(t)) {
        double a0 = 0, a1 = 0;
        tr_rango_dz_alas(t, recInf, recSup, 0, &a0, &a1);
        BOOL ensancha = ES_MAYOR_IGUAL(abajo, a0) && ES_MENOR_IGUAL(arriba, a1);
        if (!ensancha && t->seccion == sec_T && tr_tramo_con_macizado(t) && tr_en_macizado(t, dl_org, dl_ext, recLat)) {
            double m0 = 0, m1 = 0;
            tr_rango_dz_macizado(t, recInf, 0, &m0, &m1);
            ensancha = ES_MAYOR_IGUAL(abajo, m0);
        }
        if (ensancha) {
            izq -= t->ancho_ala_izqda;
            der += t->ancho_ala_dcha;
        }
    }
    ASERTO(izq <= der);
    *dt_izq = izq;
    *dt_der = der;
    return CIERTO;
}

void tr_rectangulo_util(const struct tr_tramo_t *t, double fi, double recLat, double recSup, double recInf,
                        struct limites_t *rect)
{
    ASERTO(t != NULL && rect != NULL);
    if (t == NULL || rect == NULL) return;
    double t0 = 0, t1 = 0, z0 = 0, z1 = 0;
    if (tr_tramo_con_alas(t))
        tr_rango_dt_alas(t, recLat, fi, &t0, &t1);
    else
        tr_rango_dt_alma(t, recLat, fi, &t0, &t1);
    tr_rango_dz_alma(t, CIERTO, recInf, recSup, fi, &z0, &z1);
    if (t->tipo == vig_PRETENSADA && tr_tramo_con_alas(t)) {
        ASERTO(t->seccion == sec_T);
        double a0 = 0, a1 = 0;
        tr_rango_dz_alas(t, recInf, recSup, fi, &a0, &a1);
        z0 = std::min(z0, a0);
    }
    rec_Asigna(rect, t0, z0, t1, z1);
}

static void anyade_hueco(struct capa *c, double xorg, double xext, double izq, double der, int32_t pos,
                         std::initializer_list<std::pair<double, double>> sep, std::initializer_list<double> rep)
{
    array_t *s = arr_Crear(0, elem_PUNTO2D, 0), *r = arr_Crear(0, elem_DOUBLE, 0);
    for (const auto &p : sep) arr_AnyadirPunto2D(s, p.first, p.second);
    for (double d : rep) arr_AnyadirDouble(r, d);
    arr_AnyadirPuntero(h_huecos_capa(c), h_crea_hueco(xorg, xext, xorg, xext, 0, 0, izq, der, s, r, pos));
    arr_Destruir(s);
    arr_Destruir(r);
}

struct capa *tr_capa_huecos(const struct tr_tramo_t *t, uint16_t indice_capa, double dz_arriba, double dz_abajo,
                            double fi, double recLat, double recSup, double recInf, double valor_corte)
{
    ASERTO_PUNTERO(t);
    if (t == NULL) return NULL;
    struct capa *c = h_crea_capa(indice_capa, dz_abajo, dz_arriba);
    const double L = t->xext - t->xorg;
    double izq = 0, der = 0;
    const BOOL corte = tr_corte_dt(t, 0, L, dz_arriba, dz_abajo, fi, recLat, recSup, recInf, CIERTO, &izq, &der);
    ASERTO_TEXTO(corte, "corte");
    if (!corte) return c;
    BOOL cruza = FALSO, macizo = FALSO;
    if (tr_tramo_con_macizado(t)) {
        macizo = SON_IGUALES(t->macizado_org + t->macizado_ext, L);
        if (!macizo) ASERTO(ES_MENOR(t->macizado_org + t->macizado_ext, L));
        if (t->seccion == sec_T) {
            double m0 = 0, m1 = 0;
            tr_rango_dz_macizado(t, recInf, fi, &m0, &m1);
            cruza = ES_MAYOR_IGUAL(dz_abajo, m0) && ES_MENOR_IGUAL(dz_abajo, m1);
        }
    }
    anyade_hueco(c, -PORT_INFINITO, PORT_INFINITO, izq, der, h_POS_EXTREMOS, {{PORT_INFINITO, PORT_INFINITO}}, {});
    if (!cruza || macizo) return c;
    ASERTO(t->tipo != vig_CAB_COLABORANTE);
    const BOOL iguales = SON_IGUALES(t->ancho_ala_izqda, t->ancho_ala_dcha);
    for (BOOL en_org : {CIERTO, FALSO}) {
        const double largo = en_org ? t->macizado_org : t->macizado_ext;
        if (largo <= 0) continue;
        const double xo = en_org ? -PORT_INFINITO : t->xext - largo;
        const double xe = en_org ? t->xorg + largo : PORT_INFINITO;
        double i0 = 0, i1 = 0, d0 = 0, d1 = 0;
        if (iguales) {
            tr_rango_dt_macizado(t, CIERTO, recLat, 0, &i0, &i1);
            anyade_hueco(c, xo, xe, i0, i1, h_POS_EXTREMOS, {{PORT_INFINITO, valor_corte}, {valor_corte, PORT_INFINITO}},
                         {t->ancho_alma + t->ancho_ala_izqda - 2 * (recLat + fi)});
            continue;
        }
        if (t->ancho_ala_izqda > 0) {
            tr_rango_dt_macizado(t, CIERTO, recLat, 0, &i0, &i1);
            anyade_hueco(c, xo, xe, i0, i1, h_POS_IZQDA, {{PORT_INFINITO, valor_corte}}, {});
        }
        if (t->ancho_ala_dcha > 0) {
            tr_rango_dt_macizado(t, FALSO, recLat, 0, &d0, &d1);
            anyade_hueco(c, xo, xe, d0, d1, h_POS_DCHA, {{valor_corte, PORT_INFINITO}}, {});
        }
    }
    return c;
}
