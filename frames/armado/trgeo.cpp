// trgeo.cpp - the geometry of the working spans (trgeo.h).
#include "trgeo.h"

#include <algorithm>
#include <utility>
#include <initializer_list>
#include <cmath>

#include "defmath.h"
#include "hueco.h"
#include "rectng.h"
#include "velklim.h"
#include "portdef.h"
#include "tramo.h"
#include "veassert.h"

// Turns a working span into the bands and rectangles of its section, and uses them to cut bar
// positions, locate points, compare spans and build layers of holes. Across the section dt runs
// from the axis and dz upwards from it, so the web lies between dz -alto_alma and 0; rectangles
// keep dt in x and dz in y. The tr_rango functions give inset bands, and the rectangles, cuts and
// point tests are built on them. Positions named dl in the rectangle, solid end and cut functions
// start at the span's origin, while x is a frame coordinate, so xorg has to be subtracted between
// the two. The spans are only read and no state is kept between calls.
#define MODULO_FUENTE "trgeo.cpp (PORTICO)"

// The limits are written even when the assertion fails, so a caller can receive an inverted band
// when covers and fi exceed the section. rect_de turns such a band into an empty rectangle.
static void banda(double lo, double hi, double *min, double *max)
{
    ASERTO(ES_MENOR_IGUAL(lo, hi));
    *min = lo;
    *max = hi;
}

// Cover and fi are both taken off each side: a web of 0.30 with recLat 0.03 and fi 0.01 gives
// -0.11 to 0.11.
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
    // The heel top replaces the cover limit only where it is higher, and takes no cover of its
    // own. With a web of 0.50, recInf 0.03 and fi 0.01 the limit is -0.46; a heel 0.05 high raises
    // it to -0.45.
    if (t->tipo == vig_PRETENSADA && con_tacon) lo = std::max(lo, t->alto_tacon_pret - t->alto_alma);
    banda(lo, -recSup - fi, dz_min, dz_max);
}

// Covers the web and both flanges as one band, which is off centre when the flanges differ. A web
// of 0.30 with 0.20 on the left and nothing on the right runs from -0.35 to 0.15 before the
// insets.
void tr_rango_dt_alas(const struct tr_tramo_t *t, double recLat, double fi, double *dt_min, double *dt_max)
{
    ASERTO_PUNTERO(t);
    ASERTO(tr_tramo_con_alas(t));
    banda(-t->ancho_alma / 2 - t->ancho_ala_izqda + recLat + fi, t->ancho_alma / 2 + t->ancho_ala_dcha - recLat - fi,
          dt_min, dt_max);
}

// The offset moves the band down for an inverted T. Offset 0.35, depth 0.15, covers of 0.03 and fi
// 0 give -0.47 to -0.38.
void tr_rango_dz_alas(const struct tr_tramo_t *t, double recInf, double recSup, double fi, double *dz_min,
                      double *dz_max)
{
    ASERTO_PUNTERO(t);
    ASERTO(tr_tramo_con_alas(t));
    banda(-t->enrase_arriba_ala - t->alto_ala + recInf + fi, -t->enrase_arriba_ala - recSup - fi, dz_min, dz_max);
}

// The interval is compared with xorg and xext, so it is in frame coordinates. Spans that just
// touch it count: for spans 0 to 5 and 5 to 10, the interval 5 to 6 adds both indices. They are
// appended to whatever the list already holds.
void tr_tramos_en_intervalo(const array_t *tramos, double dl_min, double dl_max, array_t *indices)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(tramos); i++) {
        const struct tr_tramo_t *t = (const struct tr_tramo_t *)arr_GetPuntero(tramos, i);
        if (ES_MENOR(t->xext, dl_min) || ES_MAYOR(t->xorg, dl_max)) continue;
        arr_AnyadirULong(indices, i);
    }
}

/* ---------------------------------------------------------------- solid ends */

static BOOL con_alas(const struct tr_tramo_t *t) { return tr_tramo_con_alas(t); }

// The band runs from the outer edge of the flange to the limit of the web band, so the two meet
// without a gap. With a web of 0.30, a left flange of 0.20, recLat 0.03 and fi 0.01, the left band
// is -0.31 to -0.11, and -0.11 is where tr_rango_dt_alma starts.
void tr_rango_dt_macizado(const struct tr_tramo_t *t, BOOL izq, double recLat, double fi, double *dt_min,
                          double *dt_max)
{
    ASERTO_PUNTERO(t);
    ASERTO(tr_seccion_tramo(t) == sec_T && tr_tramo_con_macizado(t));
    // Asking for a side without a flange is a caller's error; tr_rectangulos_tramo tests the width
    // before each call.
    ASERTO(izq ? t->ancho_ala_izqda > PORT_TOL : t->ancho_ala_dcha > PORT_TOL);
    if (izq)
        banda(-t->ancho_alma / 2 - t->ancho_ala_izqda + recLat + fi, -t->ancho_alma / 2 + recLat + fi, dt_min, dt_max);
    else
        banda(t->ancho_alma / 2 - recLat - fi, t->ancho_alma / 2 + t->ancho_ala_dcha - recLat - fi, dt_min, dt_max);
}

void tr_rango_dz_macizado(const struct tr_tramo_t *t, double recInf, double fi, double *dz_min, double *dz_max)
{
    ASERTO_PUNTERO(t);
    ASERTO(tr_seccion_tramo(t) == sec_T && con_alas(t) && tr_tramo_con_macizado(t));
    double lo;
    switch (t->tipo) {
    case vig_TRAMO_2:
    case vig_CELOSIA: lo = -t->alto_alma + recInf + fi; break;
    case vig_PRETENSADA: lo = -t->alto_alma + t->desc_tacon_pret + recInf + fi; break;
    default: ERROR_INTERNO(); lo = -t->alto_alma + recInf + fi; break;
    }
    banda(lo, -t->alto_ala + recInf + fi, dz_min, dz_max);
}

// The whole interval must lie in one solid end, shortened by margen on its inner side. With L 5,
// ends of 1 and 0.8 and margen 0.03, it has to finish by 0.97 or start from 4.23. An interval that
// straddles the hollow part gives FALSO.
BOOL tr_en_macizado(const struct tr_tramo_t *t, double dl_org, double dl_ext, double margen)
{
    ASERTO_PUNTERO(t);
    ASERTO(dl_org <= dl_ext);
    const double L = t->xext - t->xorg;
    // Ends that fill the span make every position solid. A span of no length without solid ends
    // would pass here too, so the callers in this module ask tr_tramo_con_macizado first.
    if (!ES_MAYOR(L, t->macizado_org + t->macizado_ext)) return CIERTO;
    // The strict test on macizado_org keeps an end of length 0 from matching a cut at dl 0 with
    // margin 0.
    if (t->macizado_org > margen && ES_MENOR_IGUAL(dl_ext, t->macizado_org - margen)) return CIERTO;
    if (margen < t->macizado_ext && ES_MAYOR_IGUAL(dl_org, margen + L - t->macizado_ext)) return CIERTO;
    return FALSO;
}

/* ---------------------------------------------------------------- rectangles and cuts */

static void rect_de(struct limites_t *r, double tmin, double tmax, double zmin, double zmax)
{
    // An inverted band leaves no room for bars and becomes an empty rectangle; equal limits still
    // give a rectangle, a flat one.
    if (tmin > tmax || zmin > zmax)
        rec_Vacia(r);
    else
        rec_Asigna(r, tmin, zmin, tmax, zmax);
}

// Gives one enclosing rectangle, the full width with flanges by the depth of the web, so on a T it
// also covers the empty corners beside the web. tr_rectangulos_tramo gives the parts apart.
void tr_rectangulo_util(const struct tr_tramo_t *t, double fi, double recLat, double recSup, double recInf,
                        struct limites_t *rect)
{
    ASERTO(t != NULL && rect != NULL);
    if (t == NULL || rect == NULL) return;
    double tmin, tmax, zmin, zmax;
    if (con_alas(t))
        tr_rango_dt_alas(t, recLat, fi, &tmin, &tmax);
    else
        tr_rango_dt_alma(t, recLat, fi, &tmin, &tmax);
    tr_rango_dz_alma(t, CIERTO, recInf, recSup, fi, &zmin, &zmax);
    // The web band of a prestressed span starts at the heel top, which may lie above the underside
    // of the flange. The lower of the two is kept so that the flange is not cut off.
    if (t->tipo == vig_PRETENSADA && con_alas(t)) {
        ASERTO(tr_seccion_tramo(t) == sec_T);
        double amin, amax;
        tr_rango_dz_alas(t, recInf, recSup, fi, &amin, &amax);
        zmin = std::min(zmin, amin);
    }
    rect_de(rect, tmin, tmax, zmin, zmax);
}

// Each output is optional, but the two solid ends go together. Requested parts that the span lacks
// come back empty. dl matters only to the solid ends, which exist at some positions along the
// span.
void tr_rectangulos_tramo(const struct tr_tramo_t *t, double dl, double fi, double recLat, double recSup,
                          double recInf, struct limites_t *alma, struct limites_t *alas, struct limites_t *mizq,
                          struct limites_t *mder, struct limites_t *tacon)
{
    ASERTO_PUNTERO(t);
    ASERTO((mizq == NULL) == (mder == NULL));
    if (t == NULL) return;
    double tmin, tmax, zmin, zmax;
    if (alma != NULL) {
        tr_rango_dt_alma(t, recLat, fi, &tmin, &tmax);
        tr_rango_dz_alma(t, CIERTO, recInf, recSup, fi, &zmin, &zmax);
        rect_de(alma, tmin, tmax, zmin, zmax);
    }
    if (alas != NULL) {
        rec_Vacia(alas);
        if (con_alas(t)) {
            tr_rango_dt_alas(t, recLat, fi, &tmin, &tmax);
            tr_rango_dz_alas(t, recInf, recSup, fi, &zmin, &zmax);
            rect_de(alas, tmin, tmax, zmin, zmax);
        }
    }
    if (mizq != NULL && mder != NULL) {
        rec_Vacia(mizq);
        rec_Vacia(mder);
        if (con_alas(t) && tr_tramo_con_macizado(t) && tr_en_macizado(t, dl, dl, 0)) {
            tr_rango_dz_macizado(t, recInf, fi, &zmin, &zmax);
            if (t->ancho_ala_izqda > PORT_TOL) {
                tr_rango_dt_macizado(t, CIERTO, recLat, fi, &tmin, &tmax);
                rect_de(mizq, tmin, tmax, zmin, zmax);
            }
            if (t->ancho_ala_dcha > PORT_TOL) {
                tr_rango_dt_macizado(t, FALSO, recLat, fi, &tmin, &tmax);
                rect_de(mder, tmin, tmax, zmin, zmax);
            }
        }
    }
    // The heel is given bare, without covers or fi: 0.12 wide and 0.05 high in a web of 0.25 gives
    // dt -0.06 to 0.06 and dz -0.25 to -0.20.
    if (tacon != NULL) {
        rec_Vacia(tacon);
        if (t->tipo == vig_PRETENSADA)
            rect_de(tacon, -t->ancho_tacon_pret / 2, t->ancho_tacon_pret / 2, -t->alto_alma,
                    -t->alto_alma + t->alto_tacon_pret);
    }
}

// Lower limit above upper limit marks an empty band, which a maximum and minimum with another band
// leaves empty.
static void vacia_banda(double *lo, double *hi)
{
    *lo = PORT_INFINITO;
    *hi = -PORT_INFINITO;
}

// Gives the width open to bars in a slab between two levels and two positions along the span. It
// starts from the web and adds the flanges if the slab fits in their depth or lies in a solid end.
// On FALSO the outputs hold the inverted band.
BOOL tr_corte_dt(const struct tr_tramo_t *t, double dl_org, double dl_ext, double dz_arriba, double dz_abajo,
                 double fi, double recLat, double recSup, double recInf, BOOL recortar, double *dt_izq,
                 double *dt_der)
{
    ASERTO(t != NULL && dt_izq != NULL && dt_der != NULL);
    if (t == NULL || dt_izq == NULL || dt_der == NULL) return FALSO;
    const double L = t->xext - t->xorg;
    if (recortar) {
        dl_org = std::max(dl_org, 0.0);
        dl_ext = std::min(dl_ext, L);
    }
    double zmin, zmax;
    tr_rango_dz_alma(t, CIERTO, recInf, recSup, fi, &zmin, &zmax);
    const double arriba = std::min(dz_arriba, zmax), abajo = std::max(dz_abajo, zmin);
    // A cut without length or without depth after clipping is refused, since both comparisons are
    // strict.
    if (!(ES_MENOR(dl_org, dl_ext) && ES_MENOR(abajo, arriba))) {
        vacia_banda(dt_izq, dt_der);
        return FALSO;
    }
    tr_rango_dt_alma(t, recLat, fi, dt_izq, dt_der);
    if (con_alas(t)) {
        double amin, amax;
        tr_rango_dz_alas(t, recInf, recSup, 0, &amin, &amax);
        // The levels as asked, not the clipped ones, have to fit between the flange covers. With a
        // flange of 0.15 at the top and covers of 0.03 the band is -0.12 to -0.03: a slab from
        // -0.10 to -0.05 widens, one from -0.30 to -0.05 does not.
        BOOL ensancha = ES_MAYOR_IGUAL(dz_abajo, amin) && ES_MENOR_IGUAL(dz_arriba, amax);
        if (!ensancha && tr_tramo_con_macizado(t) && tr_seccion_tramo(t) == sec_T &&
            tr_en_macizado(t, dl_org, dl_ext, recLat)) {
            double mmin, mmax;
            tr_rango_dz_macizado(t, recInf, 0, &mmin, &mmax);
            // Only the lower level is tested, because above a solid end the concrete goes on
            // through the flange of the T.
            ensancha = ES_MAYOR_IGUAL(abajo, mmin);
        }
        // The insets are already in the web band, so the flange widths are added whole: -0.11 to
        // 0.11 with a left flange of 0.20 becomes -0.31 to 0.11.
        if (ensancha) {
            *dt_izq -= t->ancho_ala_izqda;
            *dt_der += t->ancho_ala_dcha;
        }
    }
    ASERTO(ES_MENOR_IGUAL(*dt_izq, *dt_der));
    return CIERTO;
}

// The counterpart of tr_corte_dt: from a band across the section it gets the depth open to bars. A
// band that leaves the web, even in part, gets the flange depth or that of a solid end, the depth
// shared by its whole width.
BOOL tr_corte_dz(const struct tr_tramo_t *t, double dl_org, double dl_ext, double dt_izq, double dt_der, double fi,
                 double recLat, double recSup, double recInf, BOOL recortar, double *dz_arriba, double *dz_abajo)
{
    ASERTO(t != NULL && dz_arriba != NULL && dz_abajo != NULL);
    if (t == NULL || dz_arriba == NULL || dz_abajo == NULL) return FALSO;
    const double L = t->xext - t->xorg;
    if (recortar) {
        dl_org = std::max(dl_org, 0.0);
        dl_ext = std::min(dl_ext, L);
    }
    double tmin, tmax;
    if (con_alas(t))
        tr_rango_dt_alas(t, recLat, fi, &tmin, &tmax);
    else
        tr_rango_dt_alma(t, recLat, fi, &tmin, &tmax);
    const double izq = std::max(dt_izq, tmin), der = std::min(dt_der, tmax);
    if (!(ES_MENOR(dl_org, dl_ext) && ES_MENOR(izq, der))) {
        *dz_arriba = -PORT_INFINITO;
        *dz_abajo = PORT_INFINITO;
        return FALSO;
    }
    // Compared with the bare web faces, without cover. In a web of 0.30, -0.10 to 0.10 gets the
    // web depth, while -0.20 to 0.10 does not.
    if (ES_MAYOR_IGUAL(izq, -t->ancho_alma / 2) && ES_MENOR_IGUAL(der, t->ancho_alma / 2)) {
        tr_rango_dz_alma(t, CIERTO, recInf, recSup, fi, dz_abajo, dz_arriba);
    } else {
        ASERTO(con_alas(t));
        if (tr_tramo_con_macizado(t) && tr_seccion_tramo(t) == sec_T && tr_en_macizado(t, dl_org, dl_ext, recLat)) {
            double mmax;
            // The upper limit of the solid band is dropped because the flange continues above it;
            // the top cover sets the limit instead.
            tr_rango_dz_macizado(t, recInf, fi, dz_abajo, &mmax);
            *dz_arriba = -recSup - fi;
        } else {
            tr_rango_dz_alas(t, recInf, recSup, fi, dz_abajo, dz_arriba);
        }
    }
    ASERTO(*dz_arriba >= *dz_abajo);
    return CIERTO;
}

/* ---------------------------------------------------------------- points */

void tr_punto_eje(const struct tr_tramo_t *t, double x, double *y, double *z, BOOL ajustar)
{
    ASERTO(t != NULL && y != NULL && z != NULL);
    if (t == NULL || y == NULL || z == NULL) return;
    // Snaps an x that equals an end within tolerance, so that rounding does not trip the range
    // check after it. Without ajustar an x outside the span takes the nearest end.
    if (ajustar) {
        if (SON_IGUALES(x, t->xorg)) x = t->xorg;
        if (SON_IGUALES(x, t->xext)) x = t->xext;
        ASERTO_TEXTO(x >= t->xorg && x <= t->xext, "interpola");
    }
    // Also catches a span without length, which would divide by zero in the interpolation.
    if (x <= t->xorg || t->xext <= t->xorg) {
        *y = t->yorg;
        *z = t->zorg;
    } else if (x >= t->xext) {
        *y = t->yext;
        *z = t->zext;
    } else {
        const double f = (x - t->xorg) / (t->xext - t->xorg);
        *y = t->yorg + f * (t->yext - t->yorg);
        *z = t->zorg + f * (t->zext - t->zorg);
    }
}

// Positive margins shorten the span at each end and negative ones lengthen it. Both ends are
// included, so x = 5 belongs to a span 0 to 5 and also to one 5 to 10.
BOOL tr_dl_en_tramo(const struct tr_tramo_t *t, double x, double margen_org, double margen_ext)
{
    ASERTO_PUNTERO(t);
    return t != NULL && ES_MAYOR_IGUAL(x, t->xorg + margen_org) && ES_MENOR_IGUAL(x, t->xext - margen_ext);
}

static const struct tr_tramo_t *tr_de(const array_t *l, uint32_t i)
{
    return (const struct tr_tramo_t *)arr_GetPuntero(l, i);
}

// The first match from desde on wins. With the two spans above, x = 5 gives 0 from desde 0 and 1
// from desde 1, so a search goes on from the last position plus one. desde may equal the number of
// spans, which finds nothing, and pos is left untouched on failure.
BOOL tr_busca_tramo_x_desde(const array_t *tramos, uint32_t desde, double x, double margen_org, double margen_ext,
                            uint32_t *pos)
{
    const uint32_t n = arr_GetNumElementos(tramos);
    ASERTO_TEXTO(desde <= n, "ind_tramo == num_tramos");
    for (uint32_t i = desde; i < n; i++)
        if (tr_dl_en_tramo(tr_de(tramos, i), x, margen_org, margen_ext)) {
            if (pos != NULL) *pos = i;
            return CIERTO;
        }
    return FALSO;
}

BOOL tr_busca_tramo_x(const array_t *tramos, double x, double margen_org, double margen_ext, uint32_t *pos)
{
    return tr_busca_tramo_x_desde(tramos, 0, x, margen_org, margen_ext, pos);
}

// calculados is tested first because an empty rectangle has no limits to compare with.
static BOOL dentro(const struct limites_t &r, double t, double z)
{
    return r.calculados && rec_CodigoPunto(&r, t, z) == 0;
}

// Moves the point into section coordinates by subtracting the axis point at x, then tries it
// against each part.
BOOL tr_pto3D_en_tramo(const struct tr_tramo_t *t, double x, double y, double z, double fi, double recLat,
                       double recSup, double recInf)
{
    ASERTO_PUNTERO(t);
    if (t == NULL || ES_MENOR(x, t->xorg) || ES_MAYOR(x, t->xext)) return FALSO;
    struct limites_t alma, alas, mizq, mder, tacon;
    // These three may not be requested below, so they have to be empty before dentro reads them.
    rec_Vacia(&alas);
    rec_Vacia(&mizq);
    rec_Vacia(&mder);
    ASERTO(!tr_tramo_con_macizado(t) || con_alas(t));
    const BOOL macizo = tr_tramo_con_macizado(t) && con_alas(t);
    tr_rectangulos_tramo(t, x - t->xorg, fi, recLat, recSup, recInf, &alma, con_alas(t) ? &alas : NULL,
                         macizo ? &mizq : NULL, macizo ? &mder : NULL, &tacon);
    double ye = 0, ze = 0;
    tr_punto_eje(t, x, &ye, &ze, CIERTO);
    const double dt = y - ye, dz = z - ze;
    // The heel is tested before the rest because its top edge is shared with the web rectangle; a
    // point on that edge counts as heel and so as outside.
    if (dentro(tacon, dt, dz)) return FALSO;
    return dentro(alma, dt, dz) || dentro(alas, dt, dz) || dentro(mizq, dt, dz) || dentro(mder, dt, dz);
}

// With covers and fi at zero a point anywhere in the section matches, except in a prestressed
// heel.
BOOL tr_busca_tramo_pto3D_desde(const array_t *tramos, uint32_t desde, double x, double y, double z, uint32_t *pos)
{
    const uint32_t n = arr_GetNumElementos(tramos);
    ASERTO_TEXTO(desde <= n, "ind_tramo == num_tramos");
    for (uint32_t i = desde; i < n; i++)
        if (tr_pto3D_en_tramo(tr_de(tramos, i), x, y, z, 0, 0, 0, 0)) {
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
    ASERTO(t != NULL && xc != NULL && yc != NULL && zc != NULL);
    if (t == NULL || xc == NULL || yc == NULL || zc == NULL) return;
    ASERTO(xint <= xext);
    ASERTO(tr_pto3D_en_tramo(t, xint, yint, zint, fi, recLat, recSup, recInf));
    ASERTO(!tr_pto3D_en_tramo(t, xext, yext, zext, fi, recLat, recSup, recInf));
    // The end plane has to lie between the two points, and their distance in x must exceed
    // PORT_TOL to divide by it. Otherwise f is 0 and the inner point's y and z are used.
    const BOOL interpola = xext - xint > PORT_TOL && t->xext >= xint - PORT_TOL && t->xext <= xext + PORT_TOL;
    ASERTO_TEXTO(interpola, "interpola");
    const double f = interpola ? (t->xext - xint) / (xext - xint) : 0;
    *xc = t->xext;
    *yc = yint + f * (yext - yint);
    *zc = zint + f * (zext - zint);
    // The axis must be level and straight along x here, because the offsets below are taken from
    // the origin point rather than from the axis at xc.
    ASERTO(SON_IGUALES(t->yorg, t->yext) && SON_IGUALES(t->zorg, t->zext));
    struct limites_t alma, alas, mizq, mder;
    rec_Vacia(&alas);
    rec_Vacia(&mizq);
    rec_Vacia(&mder);
    const BOOL macizo = tr_tramo_con_macizado(t) && con_alas(t);
    tr_rectangulos_tramo(t, *xc - t->xorg, fi, recLat, recSup, recInf, &alma, con_alas(t) ? &alas : NULL,
                         macizo ? &mizq : NULL, macizo ? &mder : NULL, NULL);
    const double dt = *yc - t->yorg, dz = *zc - t->zorg;
    // Confirms that the segment leaves by the end and not earlier through a side, top or bottom
    // face.
    ASERTO_TEXTO(dentro(alma, dt, dz) || dentro(alas, dt, dz) || dentro(mizq, dt, dz) || dentro(mder, dt, dz),
                 "dentro");
}

/* ---------------------------------------------------------------- spans together */

BOOL tr_caras_continuas(const struct tr_tramo_t *a, const struct tr_tramo_t *b, BOOL arriba, BOOL primero,
                        double margen)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return FALSO;
    const double u[3] = {a->xext - a->xorg, a->yext - a->yorg, a->zext - a->zorg};
    const double v[3] = {b->xext - b->xorg, b->yext - b->yorg, b->zext - b->zorg};
    // The cross product of the two axes is zero when they are parallel. It grows with both
    // lengths, so PORT_TOL is not a limit on the angle.
    const double c[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    for (double k : c)
        if (std::fabs(k) > PORT_TOL) return FALSO;
    struct limites_t r1, r2;
    tr_rectangulo_util(a, 0, 0, 0, 0, &r1);
    tr_rectangulo_util(b, 0, 0, 0, 0, &r2);
    if (!r1.calculados || !r2.calculados) return FALSO;
    // Moves each rectangle from its own axis to frame y and z, so that the two can be compared.
    rec_Asigna(&r1, r1.xmin + a->yorg, r1.ymin + a->zorg, r1.xmax + a->yorg, r1.ymax + a->zorg);
    rec_Asigna(&r2, r2.xmin + b->yorg, r2.ymin + b->zorg, r2.xmax + b->yorg, r2.ymax + b->zorg);
    if (!rec_SeSolapan(&r1, &r2)) return FALSO;
    const double oy1 = r1.ymin, ey1 = r1.ymax, oy2 = r2.ymin, ey2 = r2.ymax;
    if (arriba)
        return primero ? ES_MENOR_IGUAL(ey1, ey2) && ES_MAYOR_IGUAL(ey1, oy2 + margen)
                       : ES_MENOR_IGUAL(ey2, ey1) && ES_MAYOR_IGUAL(ey2, oy1 + margen);
    return primero ? ES_MAYOR_IGUAL(oy1, oy2) && ES_MENOR_IGUAL(oy1, ey2 - margen)
                   : ES_MAYOR_IGUAL(oy2, oy1) && ES_MENOR_IGUAL(oy2, ey1 - margen);
}

// Top faces compare by the axis level and bottom faces by the lowest usable level of the web,
// which is the heel top on a prestressed span. A web of 0.50 at level 0 and one of 0.40 at level
// -0.10 share the bottom -0.50 but not the top.
BOOL tr_mismo_nivel(const struct tr_tramo_t *a, const struct tr_tramo_t *b, BOOL arriba)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return FALSO;
    ASERTO(SON_IGUALES(a->zorg, a->zext) && SON_IGUALES(b->zorg, b->zext));
    if (arriba) return SON_IGUALES(a->zorg, b->zorg);
    double la, ha, lb, hb;
    tr_rango_dz_alma(a, CIERTO, 0, 0, 0, &la, &ha);
    tr_rango_dz_alma(b, CIERTO, 0, 0, 0, &lb, &hb);
    return SON_IGUALES(a->zorg + la, b->zorg + lb);
}

// Length shared with the interval a to b: the span 5 to 10 and the interval 3 to 7 give 2. Without
// overlap the difference is negative and 0 is returned.
double tr_longitud_en_intervalo(const struct tr_tramo_t *t, double a, double b)
{
    ASERTO_PUNTERO(t);
    if (t == NULL) return 0;
    return std::max(0.0, std::min(b, t->xext) - std::max(a, t->xorg));
}

// --- layers ------------------------------------------------------------------------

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

// Describes where bars of a layer may go: one hole for the whole span and, where the layer passes
// through solid ends, more holes beside the web at each end. The cut takes the full length, so
// partial solid ends do not widen the first hole.
struct capa *tr_capa_huecos(const struct tr_tramo_t *t, uint16_t indice_capa, double dz_arriba, double dz_abajo,
                            double fi, double recLat, double recSup, double recInf, double valor_corte)
{
    ASERTO_PUNTERO(t);
    if (t == NULL) return NULL;
    struct capa *c = h_crea_capa(indice_capa, dz_abajo, dz_arriba);
    const double L = t->xext - t->xorg;
    double izq = 0, der = 0;
    const BOOL corte = tr_corte_dt(t, 0, L, dz_arriba, dz_abajo, fi, recLat, recSup, recInf, CIERTO, &izq, &der);
    if (!corte) {
        // a span without length has no band open to bars; a span with one
        // always has, and missing it is the caller's fault
        ASERTO_TEXTO(!ES_MAYOR(L, 0), "corte");
        return c;
    }
    BOOL cruza = FALSO, macizo = FALSO;
    if (tr_tramo_con_macizado(t)) {
        macizo = SON_IGUALES(t->macizado_org + t->macizado_ext, L);
        if (!macizo) ASERTO(ES_MENOR(t->macizado_org + t->macizado_ext, L));
        if (t->seccion == sec_T) {
            double m0 = 0, m1 = 0;
            tr_rango_dz_macizado(t, recInf, fi, &m0, &m1);
            // Only the lower level of the layer decides. With the band -0.46 to -0.11, a layer
            // whose bottom is at -0.45 crosses the solid ends and one at -0.10 does not.
            cruza = ES_MAYOR_IGUAL(dz_abajo, m0) && ES_MENOR_IGUAL(dz_abajo, m1);
        }
    }
    anyade_hueco(c, -PORT_INFINITO, PORT_INFINITO, izq, der, h_POS_EXTREMOS, {{PORT_INFINITO, PORT_INFINITO}}, {});
    // When the solid ends fill the span the cut has already widened the first hole, so separate
    // ones would repeat it.
    if (!cruza || macizo) return c;
    ASERTO(t->tipo != vig_CAB_COLABORANTE);
    const BOOL iguales = SON_IGUALES(t->ancho_ala_izqda, t->ancho_ala_dcha);
    for (BOOL en_org : {CIERTO, FALSO}) {
        const double largo = en_org ? t->macizado_org : t->macizado_ext;
        if (largo <= 0) continue;
        // Each hole is open outwards, past the end of the span. For a span 5 to 10 with ends of 1
        // and 0.8, the holes run up to 6 and from 9.2 on.
        const double xo = en_org ? -PORT_INFINITO : t->xext - largo;
        const double xe = en_org ? t->xorg + largo : PORT_INFINITO;
        double i0 = 0, i1 = 0, d0 = 0, d1 = 0;
        // Equal flanges share one hole, with two gap pairs and a repeat distance; unequal ones get
        // a hole for each flange that exists.
        if (iguales) {
            tr_rango_dt_macizado(t, CIERTO, recLat, 0, &i0, &i1);
            anyade_hueco(c, xo, xe, i0, i1, h_POS_EXTREMOS, {{PORT_INFINITO, valor_corte}, {valor_corte, PORT_INFINITO}},
                         {t->ancho_alma + t->ancho_ala_izqda - 2 * (recLat + fi)});
            continue;
        }
        // valor_corte is the second value of the left hole's pair and the first of the right
        // hole's; PORT_INFINITO takes the other place.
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
