// parehpa.cpp - panels that follow their beams: see parehpa.h.
//
// Departures:
//   - giving joist data back to a hollow-core panel, or plate indices to a
//     panel of another kind, is reported and changes nothing;
//   - an opening without an outer contour gets no cross;
//   - the drop panels of a list are rebuilt alone (their contours), not
//     through their waffle: the drop-panel creation and removal inside a
//     waffle belong to the drop-panel editing, which is not there yet;
//   - the plate indices of hollow-core pieces are not carried over: the
//     pieces belong to the hollow-core layout, not there yet.
#include "parehpa.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "cadena.h"
#include "opciones.h"
#include "panyo.h"
#include "planta.h"
#include "pvt.h"
#include "recintos.h"
#include "veassert.h"
#include "vigueta.h"

#define MODULO_FUENTE "parehpa (PANYOS)"

static const double TOL = 0.00005;
static BOOL s_rehaciendo = FALSO;

/* ---------------------------------------------------------------- small geometry */

static vigueta_t *linea(double x1, double y1, double x2, double y2, char id)
{
    return vt_crea(p_crea(x1, y1), p_crea(x2, y2), id);
}

static double largo(const vigueta_t *vt) { return std::hypot(vt->ext.x - vt->org.x, vt->ext.y - vt->org.y); }

// Whether segments a-b and c-d meet.
static BOOL se_cortan(const punto_t &a, const punto_t &b, const punto_t &c, const punto_t &d)
{
    auto cruz = [](const punto_t &o, const punto_t &p, const punto_t &q) {
        return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
    };
    const double d1 = cruz(c, d, a), d2 = cruz(c, d, b), d3 = cruz(a, b, c), d4 = cruz(a, b, d);
    return ((d1 > TOL && d2 < -TOL) || (d1 < -TOL && d2 > TOL) || std::fabs(d1) <= TOL || std::fabs(d2) <= TOL) &&
           ((d3 > TOL && d4 < -TOL) || (d3 < -TOL && d4 > TOL) || std::fabs(d3) <= TOL || std::fabs(d4) <= TOL);
}

// The crossing point of the lines a-b and c-d (a when parallel).
static punto_t cruce(const punto_t &a, const punto_t &b, const punto_t &c, const punto_t &d)
{
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double den = rx * sy - ry * sx;
    if (std::fabs(den) < 1e-12) return a;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
    return {a.x + t * rx, a.y + t * ry};
}

// Centres the line on p when p lies between its ends, then keeps its middle half.
static void centra_y_reduce(vigueta_t *vt, const punto_t *p)
{
    punto_t o = vt->org, e = vt->ext;
    if (p != NULL) {
        const BOOL fueraX = (o.x > p->x && e.x > p->x) || (o.x < p->x && e.x < p->x);
        const BOOL fueraY = (o.y > p->y && e.y > p->y) || (o.y < p->y && e.y < p->y);
        if (!fueraX && !fueraY) {
            if (p_dist2(&o, p) < p_dist2(&e, p)) e = {2 * p->x - o.x, 2 * p->y - o.y};
            else o = {2 * p->x - e.x, 2 * p->y - e.y};
        }
    }
    vt->org = {o.x + 0.25 * (e.x - o.x), o.y + 0.25 * (e.y - o.y)};
    vt->ext = {o.x + 0.75 * (e.x - o.x), o.y + 0.75 * (e.y - o.y)};
}

/* ---------------------------------------------------------------- pieces inside a panel */

lista_t *parehpa_tramos_dentro(const punto_t *p, const punto_t *q, panyo_t *pa)
{
    if (p == NULL || q == NULL || pa == NULL) return NULL;
    std::vector<punto_t> cortes;
    lista_t **recs = pa_rec_panyo(pa);
    for (uint16_t j = 0; j < pa_num_recs(pa); j++) {
        if (recs[j] == NULL || l_longitud(recs[j]) < 3) continue;
        lista_t *c = r_cortes_recta(p, q, recs[j]);
        for (nodo_lista_t *n = l_primero(c); n != NULL; n = l_siguiente(n, c)) cortes.push_back(*(punto_t *)l_dato(n));
        if (c != NULL) r_libera(c);
    }
    if (cortes.empty()) return NULL;
    const double dx = q->x - p->x, dy = q->y - p->y;
    std::stable_sort(cortes.begin(), cortes.end(), [&](const punto_t &a, const punto_t &b) {
        return (a.x - p->x) * dx + (a.y - p->y) * dy < (b.x - p->x) * dx + (b.y - p->y) * dy;
    });
    lista_t *r = l_crear();
    for (size_t i = 0; i + 1 < cortes.size(); i++) {
        const punto_t &a = cortes[i], &b = cortes[i + 1];
        punto_t m = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        if (pa_punto_dentro(&m, pa) == 1) l_insertar_cola(linea(a.x, a.y, b.x, b.y, PAREHPA_TRAMO), r);
    }
    return r;
}

// The pieces of the line from a to b inside the panel, or the line itself
// when fijo; each given the code.
static lista_t *tramos(const punto_t &a, const punto_t &b, BOOL fijo, char id, panyo_t *pa)
{
    lista_t *l;
    if (fijo) {
        l = l_crear();
        l_insertar_cola(linea(a.x, a.y, b.x, b.y, id), l);
        return l;
    }
    l = parehpa_tramos_dentro(&a, &b, pa);
    if (l == NULL) return l_crear();
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) vt_asigna_id(id, (vigueta_t *)l_dato(n));
    return l;
}

static void flechas(lista_t *r, const vigueta_t *vt, double u, double a, double b)
{
    l_insertar_cabeza(linea(vt->org.x, vt->org.y, vt->org.x + u * a, vt->org.y + u * b, PAREHPA_LOSA_FLECHA), r);
    l_insertar_cabeza(linea(vt->ext.x, vt->ext.y, vt->ext.x - u * a, vt->ext.y - u * b, PAREHPA_LOSA_FLECHA), r);
}

/* ---------------------------------------------------------------- solid-slab symbol */

lista_t *parehpa_viguetas_losa(panyo_t *pa, double seno, double coseno)
{
    return parehpa_simbolo_losa(pa, seno, coseno, FALSO);
}

lista_t *parehpa_simbolo_losa(panyo_t *pa, double seno, double coseno, BOOL para_plano)
{
    lista_t *r = l_crear();
    const lista_t *ext = pa != NULL ? pa_contorno_exterior(pa) : NULL;
    if (ext == NULL || l_longitud(ext) < 3) return r;
    punto_t base;
    r_area(ext, &base);
    punto_t centrado;
    BOOL hayCentrado = FALSO;
    const uint32_t guardado = pa_losa(pa) ? (uint32_t)(uintptr_t)pa->momentos : 0;
    if (!para_plano && guardado != 0) {
        punto_t p;
        pa_punto_losa(pa, &p);
        if (r_punto_dentro(&p, ext) != 0) {
            base = p;
            centrado = p;
            hayCentrado = CIERTO;
        }
    }
    double L = 1000.0, s = seno, c = coseno;
    BOOL fijo = FALSO;
    if (para_plano) {
        if (s < 0) {
            s = -s;
            c = -c;
        }
    } else {
        float mins[3] = {0, 0, 0};
        pa_mins(pa, mins);
        if (mins[0] != 0 || mins[1] != 0) {
            L = 256.0 * mins[0] + mins[1];
            fijo = CIERTO;
        }
    }
    const punto_t a0 = {base.x - L * c, base.y - L * s}, a1 = {base.x + L * c, base.y + L * s};
    lista_t *principales = tramos(a0, a1, fijo, PAREHPA_LOSA_PRINCIPAL, pa);
    if (l_longitud(principales) >= 2) hayCentrado = FALSO;
    const double ta = 0.7071 * (c - s), tb = 0.7071 * (c + s);
    while (!l_vacia(principales)) {
        vigueta_t *vp = (vigueta_t *)l_extraer_cabeza(principales);
        if (!fijo) centra_y_reduce(vp, hayCentrado ? &centrado : NULL);
        double u = largo(vp) / 12;
        l_insertar_cola(vp, r);
        vigueta_t *cruzada = NULL;
        if (!para_plano) {
            const punto_t m = {(vp->org.x + vp->ext.x) / 2, (vp->org.y + vp->ext.y) / 2};
            const punto_t b0 = {m.x + L * s, m.y - L * c}, b1 = {m.x - L * s, m.y + L * c};
            lista_t *cruces = tramos(b0, b1, fijo, PAREHPA_LOSA_CRUZ, pa);
            while (!l_vacia(cruces)) {
                vigueta_t *vc = (vigueta_t *)l_extraer_cabeza(cruces);
                if (cruzada == NULL && se_cortan(vc->org, vc->ext, vp->org, vp->ext)) {
                    if (!fijo) {
                        const punto_t x = cruce(vc->org, vc->ext, vp->org, vp->ext);
                        centra_y_reduce(vc, &x);
                        u = std::min(u, largo(vc) / 12);
                    }
                    cruzada = vc;
                } else {
                    vt_libera(vc);
                }
            }
            l_destruir(cruces);
        }
        flechas(r, vp, u, ta, tb);
        if (cruzada != NULL) {
            l_insertar_cola(cruzada, r);
            double C = ta, D = tb;
            if (c < TOL && s > 0) {
                C = -C;
                D = -D;
            }
            flechas(r, cruzada, u, -D, C);
        }
    }
    l_destruir(principales);
    return r;
}

/* ---------------------------------------------------------------- opening cross */

lista_t *parehpa_viguetas_hueco(panyo_t *pa)
{
    lista_t *r = l_crear();
    const lista_t *ext = pa != NULL ? pa_contorno_exterior(pa) : NULL;
    if (ext == NULL || l_longitud(ext) < 3) return r;
    std::vector<punto_t> v;
    for (nodo_lista_t *n = l_primero(ext); n != NULL; n = l_siguiente(n, ext)) v.push_back(*(punto_t *)l_dato(n));
    if (pa_num_recs(pa) == 1 && v.size() == 4) {
        l_insertar_cola(linea(v[0].x, v[0].y, v[2].x, v[2].y, PAREHPA_HUECO), r);
        l_insertar_cola(linea(v[1].x, v[1].y, v[3].x, v[3].y, PAREHPA_HUECO), r);
        return r;
    }
    double x0, x1, y0, y1;
    r_limites(&x0, &x1, &y0, &y1, ext);
    const punto_t d[2][2] = {{{x0, y0}, {x1, y1}}, {{x0, y1}, {x1, y0}}};
    for (const auto &dg : d) {
        lista_t *t = tramos(dg[0], dg[1], FALSO, PAREHPA_HUECO, pa);
        l_concatenar(r, t);
    }
    if (l_longitud(r) == 1 && v.size() == 3) {
        const vigueta_t *vt = (const vigueta_t *)l_cabeza(r);
        for (const punto_t *extremo : {&vt->org, &vt->ext}) {
            size_t k = 0;
            while (k < 3 && !p_igual(&v[k], extremo)) k++;
            if (k == 3) continue;
            const punto_t &V = v[k], &A = v[(k + 2) % 3], &B = v[(k + 1) % 3];
            l_insertar_cola(linea((V.x + A.x) / 2, (V.y + A.y) / 2, (V.x + B.x) / 2, (V.y + B.y) / 2, PAREHPA_HUECO), r);
            break;
        }
    }
    return r;
}

/* ---------------------------------------------------------------- joist data across a rebuild */

struct parehpa_datos_t {
    BOOL alveoplaca;
    std::vector<int16_t> mom;
    std::vector<uint16_t> mac;      // origin, end (mm) for each joist
    std::vector<int16_t> cort;      // origin, end for each joist
    std::vector<int16_t> indices_placas;
};

static uint16_t a_mm(double m)
{
    const double r = std::floor(m * 1000.0 + 0.5);
    return r < 0 ? 0 : r > 65535 ? 65535 : (uint16_t)r;
}

parehpa_datos_t *parehpa_guarda_datos_viguetas(panyo_t *pa)
{
    parehpa_datos_t *d = new parehpa_datos_t();
    d->alveoplaca = pa_es_alveoplaca(pa);
    if (d->alveoplaca) return d;
    const lista_t *l = pa_viguetas(pa);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        const vigueta_t *vt = (const vigueta_t *)l_dato(n);
        double lo, le;
        int16_t co, ce;
        vt_longitudes(&lo, &le, vt);
        vt_cortantes(&co, &ce, vt);
        d->mom.push_back(vt_momento(vt));
        d->mac.push_back(a_mm(lo));
        d->mac.push_back(a_mm(le));
        d->cort.push_back(co);
        d->cort.push_back(ce);
    }
    return d;
}

void parehpa_libera_datos(parehpa_datos_t *datos) { delete datos; }

void parehpa_restaura_datos_viguetas(parehpa_datos_t *d, panyo_t *pa, BOOL distinto)
{
    if (d == NULL || pa == NULL) {
        delete d;
        return;
    }
    if (pa_es_alveoplaca(pa) != d->alveoplaca) {
        ASERTO_TEXTO(FALSO, d->alveoplaca ? "indices_placas == NULL" : "!pa_es_alveoplaca(pa)");
        delete d;
        return;
    }
    if (d->alveoplaca) {
        delete d;
        return;
    }
    lista_t *l = pa_viguetas(pa);
    const size_t n = l != NULL ? (size_t)l_longitud(l) : 0, s = d->mom.size();
    if (n == s || distinto) {
        if (n != s && pa_unidir(pa) && pa_momentos(pa) != NULL) pa_libera_momentos(pa);
        size_t i = 0;
        for (nodo_lista_t *nd = l != NULL ? l_primero(l) : NULL; nd != NULL && i < s; nd = l_siguiente(nd, l), i++) {
            vigueta_t *vt = (vigueta_t *)l_dato(nd);
            vt_asigna_momento(d->mom[i], vt);
            vt_asigna_longitudes(d->mac[2 * i] / 1000.0, d->mac[2 * i + 1] / 1000.0, vt);
            vt_asigna_cortantes(d->cort[2 * i], d->cort[2 * i + 1], vt);
        }
    }
    delete d;
}

/* ---------------------------------------------------------------- rebuild */

BOOL parehpa_rehaciendo(void) { return s_rehaciendo; }

panyo_t *parehpa_rehacer_panyo(panyo_t *pa, int16_t rehacer_contornos, struct planta_uni_t *pl)
{
    if (pa == NULL || pa_abaco(pa)) return pa;
    if (rehacer_contornos) pa_rehace_recs(pa, pl);
    parehpa_datos_t *d = pa_hueco(pa) ? NULL : parehpa_guarda_datos_viguetas(pa);
    pa_borra_viguetas(pa);
    pvt_obten_viguetas(pa, pl);
    if (d != NULL) parehpa_restaura_datos_viguetas(d, pa, CIERTO);
    pa_lista_trozos_viga(NULL);
    return pa;
}

void parehpa_rehacer_panyo(void *panyo)
{
    panyo_t *pa = (panyo_t *)panyo;
    if (pa != NULL) parehpa_rehacer_panyo(pa, 0, pa_planta(pa));
}

void parehpa_rehacer_panyos(lista_t *panyos, struct planta_uni_t *pl, int16_t rehacer_abacos, int16_t dibujar)
{
    if (panyos == NULL) return;
    s_rehaciendo = CIERTO;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (pa == NULL) continue;
        if (dibujar) mpa_redibuja_panyo(pa, 0, pl);
        if (pa_abaco(pa)) {
            pa_rehace_recs(pa, pl);
            pa_lista_trozos_viga(NULL);
        } else {
            (void)rehacer_abacos;
            l_sustituir(parehpa_rehacer_panyo(pa, 1, pl), n, panyos);
        }
        if (dibujar) mpa_redibuja_panyo((panyo_t *)l_dato(n), 0, pl);
    }
    s_rehaciendo = FALSO;
}

/* ---------------------------------------------------------------- joist alignments outside a panel */

lista_t *parehpa_quita_alineaciones_fuera(panyo_t *pa)
{
    lista_t *al = pa != NULL ? pa_alineaciones_viguetas(pa) : NULL;
    if (al == NULL) return NULL;
    lista_t *r = l_crear();
    const lista_t *ext = pa_contorno_exterior(pa);
    if (ext == NULL || l_vacia(ext)) return r;
    double s = pa_seno(pa), c = pa_coseno(pa);
    if (s < 0 || (s == 0 && c < 0)) {
        s = -s;
        c = -c;
    }
    double vmin = DBL_MAX, vmax = -DBL_MAX;
    for (nodo_lista_t *n = l_primero(ext); n != NULL; n = l_siguiente(n, ext)) {
        const punto_t *p = (const punto_t *)l_dato(n);
        const double v = p->y * c - p->x * s;
        vmin = std::min(vmin, v);
        vmax = std::max(vmax, v);
    }
    for (nodo_lista_t *n = l_primero(al); n != NULL;) {
        nodo_lista_t *sig = l_siguiente(n, al);
        const double *v = (const double *)l_dato(n);
        if (v != NULL && (*v < vmin || *v > vmax)) l_insertar_cola(l_extraer(n, al), r);
        n = sig;
    }
    return r;
}
