// flecha.cpp - the deflection of a span (flecha.h).
#include "flecha.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "array.h"
#include "datmater.h"
#include "defmath.h"
#include "portdef.h"
#include "portico.h"
#include "veassert.h"
#include "velkio.h"
#include "vigbarra.h"
#include "vigcel.h"

#define MODULO_FUENTE "flecha.cpp (PORTICO)"

static int s_fallo = FLE_SIN_FALLO;

int fle_fallo(void) { return s_fallo; }

// The curvature diagram of the last deflection computed, from the left
// axis to the right one, and that computation's axes and scale factor.
struct curvatura_t {
    double x, kt, ks;
};
static std::vector<struct curvatura_t> s_curvatura;
static double s_x_ini = 0, s_x_fin = 0, s_escala = 0;

namespace {   // the records below are this file's own

// --- the section ------------------------------------------------------------------

// The gross quantities of the two-block section (cm, cm4).
struct seccion_t {
    double yt, yb;           // gross centroid to the top and bottom faces
    double Ib;               // gross inertia
    double Ic_pos, Ic_neg;   // compression-side inertias, sagging and hogging
    double ds2, di2;         // squared distances to the top and bottom steel
};

static BOOL calcula_seccion(double b, double bw, double h1, double h2, double recMecSup, double recMecInf,
                            struct seccion_t *s)
{
    const double Af = b * h1, Aw = bw * h2;
    if (!(Af + Aw > 0)) return FALSO;
    const double y1 = ((h1 + h2) * Aw / 2) / (Aw + Af);
    const double y2 = (h1 + h2) / 2 - y1;
    s->yt = y1 + h1 / 2;
    s->yb = y2 + h2 / 2;
    s->Ib = Aw * y2 * y2 + Af * y1 * y1 + Aw * h2 * h2 / 12 + Af * h1 * h1 / 12;
    if (y1 > h1 / 2) {
        s->Ic_pos = Af * y1 * y1 + Af * h1 * h1 / 12 + bw * std::pow(y1 - h1 / 2, 3) / 3;
        s->Ic_neg = bw * std::pow(s->yb, 3) / 3;
    } else {
        s->Ic_pos = b * std::pow(s->yt, 3) / 3;
        s->Ic_neg = Aw * h2 * h2 / 12 + Aw * y2 * y2 + b * std::pow(h1 / 2 - y1, 3) / 3;
    }
    s->ds2 = (s->yt - recMecSup) * (s->yt - recMecSup);
    s->di2 = (s->yb - recMecInf) * (s->yb - recMecInf);
    return CIERTO;
}

// First moment about depth x of a compression zone of two stacked blocks
// (w1 x t1 at the compressed face, then w2 below it), and its inertia about x.
static void zona_comprimida(double w1, double t1, double w2, double x, double *S, double *I)
{
    if (x <= t1) {
        *S = w1 * x * x / 2;
        *I = w1 * x * x * x / 3;
        return;
    }
    const double r = x - t1;
    *S = w1 * t1 * (x - t1 / 2) + w2 * r * r / 2;
    *I = w1 * t1 * t1 * t1 / 12 + w1 * t1 * (x - t1 / 2) * (x - t1 / 2) + w2 * r * r * r / 3;
}

// The inertia (cm4) of the cracked transformed section about its own
// neutral axis: the compressed concrete, n As of the tension steel at depth
// d and (n - 1) As' of the compression steel at depth d', both from the
// compressed face; the blocks w1 x t1 and w2 x t2 from that face.  The
// neutral axis x solves  S(x) + (n - 1) As' (x - d') = n As (d - x).
static double inercia_fisurada(double w1, double t1, double w2, double t2, double nAs, double d, double nAs_c,
                               double d_c, double n)
{
    const double Ac = n > 1 ? nAs_c * (n - 1) / n : 0;   // (n - 1) As'
    auto f = [&](double x) {
        double S = 0, I = 0;
        zona_comprimida(w1, t1, w2, x, &S, &I);
        return S + Ac * (x - d_c) - nAs * (d - x);
    };
    double lo = 0, hi = t1 + t2;
    for (int i = 0; i < 200 && hi - lo > 1e-9; i++) {
        const double m = (lo + hi) / 2;
        (f(m) > 0 ? hi : lo) = m;
    }
    const double x = (lo + hi) / 2;
    double S = 0, I = 0;
    zona_comprimida(w1, t1, w2, x, &S, &I);
    return I + Ac * (x - d_c) * (x - d_c) + nAs * (d - x) * (d - x);
}

// --- the steel at an abscissa -------------------------------------------------------

// One bar of the frame that may reach the span: the extents of its copies,
// its faces and its area (cm2, copies included).
struct barra_indice_t {
    double xmin;                     // the least start of its copies
    std::vector<double> extremos;    // (start, end) per copy
    BOOL superior, inferior;
    double area;
};

// Where the steel comes from: the frame, or the callbacks.
struct origen_acero_t {
    const struct portico *portico;
    array_t *lista;          // scratch, empty between queries
    double x_eje_ini, x_eje_fin;
    double v1, v2, sec_celosia;
    fle_seccion_en_x_t sup, inf;
    fle_seccion_celosias_t celosias;
    std::vector<struct barra_indice_t> indice;   // by xmin
};

// Whether the bar's list of one keeps it for the face.
static BOOL de_la_cara(array_t *lista, struct barra *b, BOOL superior)
{
    arr_AnyadirPuntero(lista, b);
    vig_filtra_barras_cara(lista, superior, CIERTO);
    const BOOL si = arr_GetNumElementos(lista) == 1;
    arr_ReducirPunteros(lista, 0, NULL);
    return si;
}

// The index of the frame's bars that reach [x0, x1]: each bar is read once
// per span instead of at every point and face (the same bars and areas as
// vig_barras_en_x, vig_filtra_barras_cara and vig_area_barras give).
static void indexa_barras(struct origen_acero_t *a, double x0, double x1)
{
    const struct portico *p = a->portico;
    for (uint32_t i = 0; p != NULL && p->barras != NULL && i < arr_GetNumElementos(p->barras); i++) {
        struct barra *b = (struct barra *)arr_GetPuntero(p->barras, i);
        if (b == NULL) continue;
        struct barra_indice_t e;
        double xo = 0, xe = 0;
        vig_x_barra(p, b, &xo, &xe);
        e.extremos = {xo, xe};
        e.xmin = xo;
        double xmax = xe;
        const struct desplaz *d = b->desplBarrasIguales;
        for (uint16_t k = 0; d != NULL && k < d->numDespl; k++) {
            xo += d->despl[k].dl;
            xe += d->despl[k].dl;
            e.extremos.push_back(xo);
            e.extremos.push_back(xe);
            if (xo < e.xmin) e.xmin = xo;
            if (xe > xmax) xmax = xe;
        }
        if (xmax < x0 - PORT_TOL || e.xmin > x1 + PORT_TOL) continue;
        e.superior = de_la_cara(a->lista, b, CIERTO);
        e.inferior = de_la_cara(a->lista, b, FALSO);
        if (!e.superior && !e.inferior) continue;
        arr_AnyadirPuntero(a->lista, b);
        e.area = vig_area_barras(a->lista);
        arr_ReducirPunteros(a->lista, 0, NULL);
        a->indice.push_back(e);
    }
    std::stable_sort(a->indice.begin(), a->indice.end(),
                     [](const struct barra_indice_t &u, const struct barra_indice_t &v) { return u.xmin < v.xmin; });
}

static double area_cara(const struct origen_acero_t *a, double x, BOOL superior)
{
    double cm2 = 0;
    for (const struct barra_indice_t &e : a->indice) {
        if (e.xmin > x + PORT_TOL) break;
        if (superior ? !e.superior : !e.inferior) continue;
        for (size_t k = 0; k + 1 < e.extremos.size(); k += 2)
            if (e.extremos[k] <= x + PORT_TOL && e.extremos[k + 1] >= x - PORT_TOL) {
                cm2 += e.area;
                break;
            }
    }
    return cm2 * 100;
}

static double fle_area_sup_en_x(const struct origen_acero_t *a, double x)
{
    if (a->portico == NULL) return a->sup != NULL ? a->sup(x, a->x_eje_ini, a->x_eje_fin) : 0;
    ASERTO(a->sup == NULL);
    return area_cara(a, x, CIERTO);
}

static double fle_area_inf_en_x(const struct origen_acero_t *a, double x)
{
    if (a->portico == NULL) return a->inf != NULL ? a->inf(x, a->x_eje_ini, a->x_eje_fin) : 0;
    ASERTO(a->inf == NULL);
    return area_cara(a, x, FALSO);
}

static double fle_seccion_celosias_en_x(const struct origen_acero_t *a, double x)
{
    if (a->portico == NULL) return a->celosias != NULL ? a->celosias(a->v1, a->v2, x, a->sec_celosia) : 0;
    ASERTO(a->celosias == NULL);
    ASERTO(arr_GetNumElementos(a->lista) == 0);
    vig_celosias_en_x(a->portico, x, a->lista);
    const double s = vig_suma_celosias(a->lista, a->sec_celosia);
    arr_ReducirPunteros(a->lista, 0, NULL);
    return s;
}

// --- the integration --------------------------------------------------------------

// One node of the curvature diagram.
struct nodo_t {
    double x, kt, ks;
};

// Moments about xr of the linear diagram over [a, b]: a rectangle of
// height k1 and a triangle of height k0 - k1.
static double momento(double a, double b, double k0, double k1, double xr)
{
    const double d = b - a;
    return k1 * d * (xr - (a + b) / 2) + (k0 - k1) / 2 * d * (xr - (2 * a + b) / 3);
}

// The modular ratio Es / Ec of the frame's steel (its first longitudinal
// bar), both in t/m2; 10 without a frame or materials to read it from.
static double equivalencia(const struct portico *p, double Ec)
{
    for (uint32_t i = 0; p != NULL && p->barras != NULL && i < arr_GetNumElementos(p->barras); i++) {
        const struct barra *b = (const struct barra *)arr_GetPuntero(p->barras, i);
        if (b == NULL || b->tipo == BARRA_ESTR) continue;
        const uint16_t a = b->barra.indAcero;
        if (DatMater.normaHorm == 0 || a >= DatMater.numAceros || DatMater.acero == NULL || !(Ec > 0)) break;
        const double n = dmater_Es(a) / Ec;
        return n > 1 ? n : 10;
    }
    return 10;
}

static double sin_flecha(int fallo, const char *motivo, double *flechaSCU)
{
    s_fallo = fallo;
    aviso_interno("Flecha del tramo: %s; el tramo queda sin flecha", FALSO, motivo);
    if (flechaSCU != NULL) *flechaSCU = 0;
    return 0;
}

}   // namespace

double fle_flecha_tramo(int primero, int ultimo, double x_eje_ini, double x_eje_fin, double b, double bw, double h1,
                        double h2, double v1, double v2, BOOL pretensado, double secc_arm_activa_pretensada_mm2,
                        double luz, BOOL cimentacion, void *resultados, double CoefFluePP, double CoefFlueSCU,
                        double sec_celosia, double fck, double Ec, double recMecSup, double recMecInf,
                        BOOL escribir_tabla, fle_resultado_t resultado, fle_seccion_en_x_t seccion_sup_mm2,
                        fle_seccion_en_x_t seccion_inf_mm2, fle_seccion_celosias_t seccion_celosias,
                        const struct portico *portico, double *flechaSCU)
{
    s_fallo = FLE_SIN_FALLO;
    s_curvatura.clear();   // no slope nor cantilever from an earlier span
    s_escala = 0;
    ASERTO_PUNTERO(flechaSCU);
    ASERTO_PUNTERO(resultado);
    ASERTO(CoefFluePP < 5. && CoefFluePP >= 0. && CoefFlueSCU < 5. && CoefFlueSCU >= 0.);
    if (resultado == NULL || ultimo <= primero) return sin_flecha(FLE_POCOS_PUNTOS, "menos de dos puntos", flechaSCU);
    if (!(Ec > 0)) return sin_flecha(FLE_SIN_RIGIDEZ, "m\xa2" "dulo de elasticidad nulo", flechaSCU);
    const double L = redondea_int((x_eje_fin - x_eje_ini) * 100) / 100.0;
    ASERTO(L > 0.);
    if (!(L > 0)) return sin_flecha(FLE_SIN_LUZ, "luz entre ejes nula", flechaSCU);
    struct seccion_t s;
    if (!calcula_seccion(b, bw, h1, h2, recMecSup, recMecInf, &s))
        return sin_flecha(FLE_SIN_RIGIDEZ, "secci\xa2n nula", flechaSCU);
    luz = redondea_int(luz * 100) / 100.0;
    const double fct = 0.8 * std::pow(fck, 2.0 / 3.0);

    FILE *tabla = NULL;
    if (escribir_tabla) {
        tabla = lc_fopen_sin_control(FLE_FICHERO_TABLA, "wb");
        if (tabla == NULL)
            aviso_interno("No se puede abrir %s; la flecha se calcula sin la tabla", FALSO, FLE_FICHERO_TABLA);
        else
            fprintf(tabla, "    X   PesoP     SCU  SecSu  SecIn     Ih     Ifis  MomFis      I3       GIRO\r\n"
                           "------------------------------------------------------------------------------\r\n");
    }

    const double n = equivalencia(portico, Ec);
    struct origen_acero_t acero = {portico, arr_Crear(0, elem_PUNTERO, 0), x_eje_ini, x_eje_fin, v1, v2, sec_celosia,
                            seccion_sup_mm2, seccion_inf_mm2, seccion_celosias, {}};
    ASERTO(portico == NULL || (seccion_sup_mm2 == NULL && seccion_inf_mm2 == NULL && seccion_celosias == NULL));
    if (portico != NULL) {
        double x0 = 1e50, x1 = -1e50;
        for (int i = primero; i <= ultimo; i++) {
            const double x = resultado(resultados, FLE_ABSCISA, i);
            if (x < x0) x0 = x;
            if (x > x1) x1 = x;
        }
        indexa_barras(&acero, x0, x1);
    }
    std::vector<struct nodo_t> nodos;
    nodos.reserve((size_t)(ultimo - primero) + 3);
    BOOL rigido = CIERTO;
    for (int i = primero; i <= ultimo && rigido; i++) {
        const double x = resultado(resultados, FLE_ABSCISA, i);
        const double Mp = resultado(resultados, FLE_PESO_PROPIO, i);
        const double Ms = resultado(resultados, FLE_SCU, i);
        const double M = Mp + Ms;
        const double Ic = M > 0 ? s.Ic_pos : s.Ic_neg;
        double sup = fle_area_sup_en_x(&acero, x) / 100 * n;
        double inf = (secc_arm_activa_pretensada_mm2 + (pretensado ? 0 : fle_area_inf_en_x(&acero, x))) / 100 * n;
        const double secEq = fle_seccion_celosias_en_x(&acero, x);
        if (cimentacion) {
            ASERTO(secEq == 0. && secc_arm_activa_pretensada_mm2 == 0.);
            const double t = sup;
            sup = inf;
            inf = t;
        }
        inf += secEq;
        const double Ih = s.Ib + sup * s.ds2 + inf * s.di2;
        // cracked: the transformed section about its own neutral axis; a
        // face without tension steel keeps the compression zone's inertia
        const double canto = h1 + h2;
        double Ifis = Ic + sup * s.ds2 + inf * s.di2;
        if (M > 0 && inf > 0)
            Ifis = inercia_fisurada(b, h1, bw, h2, inf, canto - recMecInf, sup, recMecSup, n);
        else if (M <= 0 && sup > 0)
            Ifis = inercia_fisurada(bw, h2, b, h1, sup, canto - recMecSup, inf, recMecInf, n);
        const double MomFis = fct * Ih / (M < 0 ? s.yt : s.yb);
        double f = 1;
        if (!pretensado && std::fabs(M) > 0.00005) {
            const double r = std::fabs(MomFis / 100000 / M);
            f = r * r * r > 1 ? 1 : r * r * r;
        }
        const double Ie = f * Ih + (1 - f) * Ifis;
        if (!(Ie > 0)) {
            rigido = FALSO;
            break;
        }
        const double kt = (CoefFluePP * Mp + CoefFlueSCU * Ms) * 100000 / (Ec / 10 * Ie);
        const double ks = Ms * 100000 / (Ec / 10 * Ie);
        nodos.push_back({x, kt, ks});
        if (tabla != NULL)
            fprintf(tabla, "%5.2f %7.2f %7.2f %6.1f %6.1f %7.0f %7.0f %7.0f  %5.4f %10.7f\r\n", x - x_eje_ini, Mp, Ms,
                    sup, inf, Ih, Ifis, MomFis, f, kt);
    }
    if (tabla != NULL) fclose(tabla);
    arr_Destruir(acero.lista);
    if (!rigido) return sin_flecha(FLE_SIN_RIGIDEZ, "inercia nula", flechaSCU);

    // The result point nearest mid-span, the first of nearly equidistant ones.
    const double xm = (x_eje_ini + x_eje_fin) / 2;
    size_t m = 0;
    double dist = L;
    for (size_t i = 0; i < nodos.size(); i++)
        if (ES_MENOR_PREC(std::fabs(nodos[i].x - xm), dist, 0.00005)) {
            dist = std::fabs(nodos[i].x - xm);
            m = i;
        }
    const double xmid = nodos[m].x;

    // The conjugate beam on the two axes: the curvature runs from the left
    // axis to the right one, held at the first and last point's over the gaps.
    std::vector<struct nodo_t> d;
    d.reserve(nodos.size() + 2);
    if (x_eje_ini < nodos.front().x) d.push_back({x_eje_ini, nodos.front().kt, nodos.front().ks});
    const size_t desplazamiento = d.size();
    d.insert(d.end(), nodos.begin(), nodos.end());
    if (x_eje_fin > nodos.back().x) d.push_back({x_eje_fin, nodos.back().kt, nodos.back().ks});
    double St = 0, Ss = 0, Tt = 0, Ts = 0;
    for (size_t i = 1; i < d.size(); i++) {
        St += momento(d[i - 1].x, d[i].x, d[i - 1].kt, d[i].kt, x_eje_fin);
        Ss += momento(d[i - 1].x, d[i].x, d[i - 1].ks, d[i].ks, x_eje_fin);
        if (i <= m + desplazamiento) {
            Tt += momento(d[i - 1].x, d[i].x, d[i - 1].kt, d[i].kt, xmid);
            Ts += momento(d[i - 1].x, d[i].x, d[i - 1].ks, d[i].ks, xmid);
        }
    }
    const double brazo = (xmid - x_eje_ini) / L;
    double ft = 10000 * (St * brazo - Tt);
    double fs = 10000 * (Ss * brazo - Ts);
    s_escala = luz != 0 ? luz / L : 0;
    ft *= s_escala * s_escala;
    fs *= s_escala * s_escala;
    for (const struct nodo_t &k : d) s_curvatura.push_back({k.x, k.kt, k.ks});
    s_x_ini = x_eje_ini;
    s_x_fin = x_eje_fin;
    if (flechaSCU != NULL) *flechaSCU = fs;
    return ft;
}

/* ---------------------------------------------------------------- support slopes and cantilevers */

// Integrals over the last curvature diagram between its axes: K = the
// curvature, M = its moment about xr (trapezoids, m/cm and m2/cm).
static void integrales(double xr, BOOL total, double *K, double *M)
{
    *K = *M = 0;
    for (size_t i = 1; i < s_curvatura.size(); i++) {
        const struct curvatura_t &a = s_curvatura[i - 1], &b = s_curvatura[i];
        const double k0 = total ? a.kt : a.ks, k1 = total ? b.kt : b.ks;
        *K += (k0 + k1) / 2 * (b.x - a.x);
        *M += momento(a.x, b.x, k0, k1, xr);
    }
}

double fle_giro_apoyo(BOOL en_origen, double *giroSCU)
{
    const double L = s_x_fin - s_x_ini;
    double giro[2] = {0, 0};
    for (int k = 0; k < 2 && s_curvatura.size() > 1 && L > 0; k++) {
        double K = 0, S = 0;
        integrales(s_x_fin, k == 0, &K, &S);
        // downward slope along x, the span simply supported on its axes
        giro[k] = 100 * (en_origen ? S / L : S / L - K) * s_escala;
    }
    if (giroSCU != NULL) *giroSCU = giro[1];
    return giro[0];
}

double fle_flecha_vuelo(BOOL libre_en_origen, double giro_t, double giro_s, double *flechaSCU)
{
    const double L = s_x_fin - s_x_ini;
    double f[2] = {0, 0};
    for (int k = 0; k < 2 && s_curvatura.size() > 1 && L > 0; k++) {
        double K = 0, M = 0;
        const double giro = k == 0 ? giro_t : giro_s;
        if (libre_en_origen) {   // fixed on the right axis, the tip at the left one
            integrales(s_x_ini, k == 0, &K, &M);
            f[k] = 10000 * M * s_escala * s_escala - giro / 100 * L * s_escala * 10000;
        } else {                 // fixed on the left axis, the tip at the right one
            integrales(s_x_fin, k == 0, &K, &M);
            f[k] = -10000 * M * s_escala * s_escala + giro / 100 * L * s_escala * 10000;
        }
    }
    if (flechaSCU != NULL) *flechaSCU = f[1];
    return f[0];
}
