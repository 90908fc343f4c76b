// dibsec_corte.cpp - the cut of a floor along a section line: columns,
// beams and walls crossed, in order along the line, with the slab panels in
// the gaps between them.
#include "dibsec.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "listas.h"
#include "murobra.h"
#include "obra.h"
#include "panyo.h"
#include "pantuni.h"
#include "planta.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"
#include "vigcota.h"
#include "vigmuro.h"

#define MODULO_FUENTE "dibsec"

namespace {

// A piece of the cut while it is being built.
struct pieza_sec_t {
    punto_t a, b;
    double sup, inf;
    int16_t tipo;           // 0 beam, 2 column or shear wall, 6 wall
    viga_t *viga;
    bigpilar_t *pilar;
    int8_t estado;          // 2 both ends real; 0 only a; 1 only b
    int8_t enOrgExt;        // partial beam piece: 1 the beam's origin, 2 its end
    int16_t longitudinal;
};

// Coordinate on the line's dominant axis.
struct eje_t {
    bool enX;
    double de(const punto_t &p) const { return enX ? p.x : p.y; }
};

eje_t eje_de(const linsec_t *ls)
{
    return eje_t{std::fabs(ls->ext.x - ls->org.x) > std::fabs(ls->ext.y - ls->org.y)};
}

bool corte(const punto_t &p1, const punto_t &q1, int16_t r1, const punto_t &p2, const punto_t &q2, int16_t r2,
           punto_t *c)
{
    punto_t *x = p_corte(&p1, &q1, r1, &p2, &q2, r2);
    if (x == NULL) return false;
    *c = *x;
    p_libera(x);
    return true;
}

double dist(const punto_t &a, const punto_t &b) { return std::hypot(b.x - a.x, b.y - a.y); }

bool es_muro(int t) { return t == 7 || t == 26 || t == 27 || t == VMURO_OBRA; }

struct corte_t {
    planta_uni_t *pl;
    linsec_t *ls;
    eje_t eje;
    std::vector<pieza_sec_t> piezas;
    double *maxSup, *minInf;

    void sube(double s, double i)
    {
        if (maxSup != NULL && s > *maxSup) *maxSup = s;
        if (minInf != NULL && i < *minInf) *minInf = i;
    }

    // The reference point of a piece for its place in the list.
    punto_t referencia(const pieza_sec_t &p) const { return p.estado == 1 ? p.b : p.a; }

    void anyade(punto_t pa, punto_t pb, int8_t estado, viga_t *vi, bigpilar_t *bp, int8_t enOrgExt, BOOL esAla,
                int16_t longitudinal)
    {
        pieza_sec_t p = {};
        if (eje.de(pa) > eje.de(pb)) {
            std::swap(pa, pb);
            if (estado == 0 || estado == 1) estado = (int8_t)(1 - estado);
        }
        p.a = pa, p.b = pb, p.estado = estado, p.viga = vi, p.pilar = bp, p.enOrgExt = enOrgExt;
        p.longitudinal = longitudinal;
        const int tipoVi = vi != NULL ? vi_tipo(vi) : -1;
        if (vi == NULL || tipoVi == VPIL_PANTALLA) {
            if (vi != NULL) {
                pantalla_uni_t *pu = paun_pantalla_de_viga(vi, pl->pantallas, NULL);
                p.pilar = pu != NULL ? paun_primer_pilar(pu) : NULL;
            }
            p.tipo = 2;
            if (p.pilar != NULL) {
                uint16_t gi = 0, gf = 0;
                bp_grupos(p.pilar, &gi, &gf);
                if (gi < pl->nGrupo) {
                    p.inf = 1.0;
                    if (minInf != NULL && *minInf > -0.5) *minInf = -0.5;
                }
                if (gf > pl->nGrupo) {
                    p.sup = 1.0;
                    if (maxSup != NULL && *maxSup < 0.5) *maxSup = 0.5;
                }
            }
        } else {
            double s = 0, i = 0, d = 0, c = 0;
            vi_cotas_bas(pl, vi, &s, &i, &d, &c);
            p.sup = s, p.inf = i;
            p.tipo = es_muro(tipoVi) ? 6 : 0;
            if (esAla) {
                double desc = 0;
                const double dd = vi_descuelgue(pl, vi, &desc);
                if (tipoVi != 8 && tipoVi != 30 && !vi_es_viga_cimentacion(vi, pl->obra)) p.inf += dd;
                else p.sup -= dd, p.tipo = 0;
            }
            sube(p.sup, p.inf);
        }
        // Insertion: a beam or wall piece over the same ends as one already
        // there is dropped; else before the first piece that lies beyond it.
        if (p.tipo != 2)
            for (const pieza_sec_t &q : piezas)
                if ((p_igual(&q.a, &p.a) && p_igual(&q.b, &p.b)) || (p_igual(&q.a, &p.b) && p_igual(&q.b, &p.a)))
                    return;
        const double r = eje.de(referencia(p));
        size_t k = 0;
        while (k < piezas.size() && !(eje.de(referencia(piezas[k])) > r)) k++;
        piezas.insert(piezas.begin() + (long)k, p);
    }

    void columnas()
    {
        lista_t *pilares = pl_pilares(pl);
        for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
            bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(n));
            std::vector<punto_t> c = cruces(bp, 0);
            if (c.size() == 1) c = cruces(bp, 1);
            if (c.size() == 2) anyade(c[0], c[1], 2, NULL, bp, 0, FALSO, 0);
        }
    }

    // The distinct crossings of the outline, the two outermost when more.
    std::vector<punto_t> cruces(bigpilar_t *bp, int16_t recta)
    {
        std::vector<punto_t> r;
        if (bp->poligono == NULL && !bp_es_circ(bp)) return r;
        lista_t *l = bp_contorno(&ls->org, &ls->ext, recta, bp);
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
            const punto_t *p = static_cast<const punto_t *>(l_dato(n));
            bool repetido = false;
            for (const punto_t &q : r) repetido = repetido || p_igual(&q, p);
            if (!repetido) r.push_back(*p);
        }
        l_destruir_con_datos((l_destructor_t)p_libera, l);
        if (r.size() > 2) {
            size_t mn = 0, mx = 0;
            for (size_t i = 1; i < r.size(); i++) {
                if (eje.de(r[i]) < eje.de(r[mn])) mn = i;
                if (eje.de(r[i]) > eje.de(r[mx])) mx = i;
            }
            r = {r[mn], r[mx]};
        }
        return r;
    }

    void vigas()
    {
        lista_t *lv = pl_vigas(pl);
        for (nodo_lista_t *n = l_primero(lv); n != NULL; n = l_siguiente(n, lv)) viga(static_cast<viga_t *>(l_dato(n)));
    }

    void viga(viga_t *vi)
    {
        punto_t *o[4], *e[4];
        vi_extremos_lados(vi, o, e);
        if (o[0] == NULL || o[1] == NULL || e[0] == NULL || e[1] == NULL) return;
        const punto_t s1a = *o[0], s1b = *e[0], s2a = *o[1], s2b = *e[1];
        punto_t c1, c2;
        bool h1 = corte(ls->org, ls->ext, 0, s1a, s1b, 0, &c1);
        bool h2 = corte(ls->org, ls->ext, 0, s2a, s2b, 0, &c2);
        apoyo_t *apO = vi_apoyo_origen(vi), *apE = vi_apoyo_extremo(vi);
        if (h1 && ap_tipo(apO) == APO_PILAR && (p_igual(&c1, &s1a) || p_igual(&c1, &s1b))) h1 = false;
        if (h2 && ap_tipo(apE) == APO_PILAR && (p_igual(&c2, &s2a) || p_igual(&c2, &s2b))) h2 = false;
        bool libre = false;
        const double ancho = vi_ancho(vi);
        if (!h1 && !h2 && ancho > 0) {
            if (ap_tipo(apO) == APO_NADA && corte(ls->org, ls->ext, 0, s1a, s2a, 0, &c1)) h1 = libre = true;
            if (ap_tipo(apE) == APO_NADA && corte(ls->org, ls->ext, 0, s1b, s2b, 0, &c2)) h2 = libre = true;
        }
        if (!h1 && !h2) return;
        int8_t estado = 2, enOrgExt = 0;
        if (libre) {
            if (!h1) c1 = c2;
            if (!h2) c2 = c1;
        } else {
            if (!h1) h1 = corte(ls->org, ls->ext, 1, s1a, s1b, 0, &c1);
            if (!h2) h2 = corte(ls->org, ls->ext, 1, s2a, s2b, 0, &c2);
            if (!h1 || !h2) {
                const bool falta1 = !h1;
                if (falta1) h1 = corte(ls->org, ls->ext, 1, s1a, s1b, 1, &c1);
                else h2 = corte(ls->org, ls->ext, 1, s2a, s2b, 1, &c2);
                if (!h1 || !h2) return;   // parallel
                estado = falta1 ? 1 : 0;
                // The side whose crossing was missing: is c1 nearer its end?
                const punto_t &sa = falta1 ? s1a : s2a, &sb = falta1 ? s1b : s2b;
                enOrgExt = dist(c1, sb) <= dist(c1, sa) ? 2 : 1;
            }
            if (ancho == 0.0) {
                c1 = c2 = punto_t{(c1.x + c2.x) / 2, (c1.y + c2.y) / 2};
                estado = 2;
            }
        }
        anyade(c1, c2, estado, vi, NULL, enOrgExt, FALSO, 0);
    }

    bool sobre(const punto_t &p, const pieza_sec_t &q) const
    {
        return eje.de(p) >= eje.de(q.a) - p_EPS && eje.de(p) <= eje.de(q.b) + p_EPS;
    }

    // Partial pieces completed against the columns beside them, columns
    // standing inside a beam piece split it, what is left made complete.
    void repara()
    {
        for (size_t k = 1; k < piezas.size(); k++) {
            pieza_sec_t &p = piezas[k - 1], &c = piezas[k];
            if (p.estado == 0 && c.tipo == 2 && sobre(c.a, p)) p.b = c.a, p.estado = 2;
            if (c.estado == 1 && p.tipo == 2 && sobre(p.b, c)) c.a = p.b, c.estado = 2;
            if (c.tipo == 2 && p.tipo == 0 && p.estado == 2 && sobre(c.a, p) && sobre(c.b, p) &&
                eje.de(c.b) < eje.de(p.b) - p_EPS) {
                pieza_sec_t resto = p;
                resto.a = c.b, resto.enOrgExt = 0;
                p.b = c.a;
                piezas.insert(piezas.begin() + (long)k + 1, resto);
            }
        }
        for (pieza_sec_t &p : piezas) p.estado = 2;
    }

    void a_puntos(lista_t *lista)
    {
        lista_t *l = l_crear();
        auto pon = [&](const punto_t &p, int16_t marca) {
            punto_cota_t *e = static_cast<punto_cota_t *>(mem_calloc(1, sizeof(punto_cota_t)));
            e->punto = p, e->marca = marca;
            l_insertar_cola(e, l);
        };
        for (const pieza_sec_t &p : piezas) {
            if (p.estado == 2 || p.estado == 0) pon(p.a, p.tipo == 0 && p.estado == 2 ? 1 : 0);
            if (p.estado == 2 || p.estado == 1) pon(p.b, 0);
        }
        if (l_longitud(l) >= 2) l_insertar_cola(l, lista);
        else l_destruir_con_datos(l_liberar_elemento, l);
    }

    void flags_muro(tramo_sec_t *t, const pieza_sec_t &p)
    {
        const int tipoVi = vi_tipo(p.viga);
        if (tipoVi == 7 || tipoVi == 26 || tipoVi == 27) {
            t->sigueAbajo = 1;
            return;
        }
        ASERTO_TEXTO(tipoVi == VMURO_OBRA, "tipoVi == VMURO_OBRA");
        obra_t *obra = pl->obra;
        if (obra != NULL && vi_es_viga_base_de_muro(p.viga, obra)) {
            t->cimentacion = 1, t->sigueArriba = 1;
            return;
        }
        const muro_t *m = obra != NULL ? mur_busca_muro(vi_id_muro(p.viga), obra_muros(obra)) : NULL;
        if (m == NULL) return;
        uint16_t gpi = 0, gpf = 0, pp = 0, np = 0;
        mur_grupos_y_plantas(m, obra, &gpi, &gpf, &pp, &np);
        if (gpi < pl->nGrupo) t->sigueAbajo = 1;
        if (gpf > pl->nGrupo) t->sigueArriba = 1;
    }

    datos_seccion_t *tramos()
    {
        std::vector<tramo_sec_t> t;
        punto_t ini = ls->org, fin = ls->ext;
        if (eje.de(ini) > eje.de(fin)) std::swap(ini, fin);
        lista_t *panyos = pl_panyos(pl);
        tramo_sec_t b = {};
        if (ds_panyo_en_punto(&ini, panyos, &b, -1.0, pl) != NULL) b.tipo = TS_BORDE, t.push_back(b);
        for (size_t k = 0; k < piezas.size(); k++) {
            const pieza_sec_t &p = piezas[k];
            if (k > 0 && !p_igual(&piezas[k - 1].b, &p.a)) {
                const punto_t &q = piezas[k - 1].b;
                const punto_t m = {(q.x + p.a.x) / 2, (q.y + p.a.y) / 2};
                tramo_sec_t h = {};
                panyo_t *pa = ds_panyo_en_punto(&m, panyos, &h, dist(q, p.a), pl);
                if (pa != NULL && ls->conViguetas) h.nervios = ds_perfil_nervios(&q, &p.a, pa, pl);
                t.push_back(h);
            }
            tramo_sec_t s = {};
            s.longitud = dist(p.a, p.b);
            s.sup = p.sup, s.inf = p.inf, s.tipo = p.tipo, s.longitudinal = p.longitudinal;
            if (p.tipo == TS_MURO) flags_muro(&s, p);
            t.push_back(s);
        }
        tramo_sec_t e = {};
        if (ds_panyo_en_punto(&fin, panyos, &e, 1.0, pl) != NULL) e.tipo = TS_BORDE, t.push_back(e);
        datos_seccion_t *ds = static_cast<datos_seccion_t *>(mem_calloc(1, sizeof(datos_seccion_t)));
        ds->ini = piezas.front().a;
        ds->fin = piezas.back().b;
        ds->angulo = p_igual(&ds->ini, &ds->fin) ? p_angulo(&ini, &fin) : p_angulo(&ds->ini, &ds->fin);
        ds->seno = std::sin(ds->angulo), ds->coseno = std::cos(ds->angulo);
        ds->numTramos = (int16_t)t.size();
        ds->tramos = static_cast<tramo_sec_t *>(mem_calloc(t.size(), sizeof(tramo_sec_t)));
        memcpy(ds->tramos, t.data(), t.size() * sizeof(tramo_sec_t));
        return ds;
    }
};

}   // namespace

BOOL ds_avanza(const punto_t *p1, const punto_t *p2, const punto_t *q1, const punto_t *q2)
{
    const bool enX = std::fabs(p2->x - p1->x) > std::fabs(p2->y - p1->y);
    return enX ? q2->x > q1->x : q2->y > q1->y;
}

BOOL ds_linea_nula(const linsec_t *ls) { return ls == NULL || p_igual(&ls->org, &ls->ext); }

panyo_t *ds_panyo_en_punto(const punto_t *punto, lista_t *panyos, tramo_sec_t *tramo, double longitud,
                           planta_uni_t *planta)
{
    *tramo = tramo_sec_t{};
    tramo->longitud = longitud;
    tramo->tipo = TS_VACIO;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = static_cast<panyo_t *>(l_dato(n));
        if (!pa_punto_dentro(punto, pa)) continue;
        if (pa_hueco(pa)) return NULL;
        double s = 0, i = 0;
        pa_cotas_caras(planta, pa, &s, &i);
        tramo->sup = s, tramo->inf = i, tramo->tipo = TS_FORJADO;
        return pa;
    }
    return NULL;
}

datos_seccion_t *ds_corta_planta(planta_uni_t *planta, linsec_t *ls, lista_t *listaPuntos, double *maxSup,
                                 double *minInf)
{
    ASERTO_TEXTO(ls != NULL, "ls");
    if (ls == NULL || planta == NULL || ds_linea_nula(ls)) return NULL;
    corte_t c{planta, ls, eje_de(ls), {}, maxSup, minInf};
    c.columnas();
    c.vigas();
    if (listaPuntos != NULL) {
        c.a_puntos(listaPuntos);
        return NULL;
    }
    if (c.piezas.empty()) return NULL;
    c.repara();
    return c.tramos();
}

void ds_une_tramos(datos_seccion_t *ds)
{
    if (ds == NULL) return;
    int16_t n = 0;
    for (int16_t i = 0; i < ds->numTramos; i++) {
        tramo_sec_t &t = ds->tramos[i];
        if (n > 0) {
            tramo_sec_t &p = ds->tramos[n - 1];
            if (p.tipo == TS_MURO && t.tipo == TS_MURO && std::fabs(p.sup - t.sup) < 0.00005 &&
                std::fabs(p.inf - t.inf) < 0.00005 && p.sigueAbajo == t.sigueAbajo &&
                p.sigueArriba == t.sigueArriba && p.cimentacion == t.cimentacion) {
                p.longitud += t.longitud;
                p.longitudinal = p.longitudinal || t.longitudinal;
                continue;
            }
        }
        ds->tramos[n++] = t;
    }
    ds->numTramos = n;
}

void ds_libera_corte(datos_seccion_t *ds)
{
    if (ds == NULL) return;
    for (int16_t i = 0; i < ds->numTramos; i++) ds_libera_perfil(ds->tramos[i].nervios);
    mem_free(ds->tramos);
    mem_free(ds);
}

void ds_libera_puntos(lista_t *listas)
{
    if (listas == NULL) return;
    for (nodo_lista_t *n = l_primero(listas); n != NULL; n = l_siguiente(n, listas))
        l_destruir_con_datos(l_liberar_elemento, static_cast<lista_t *>(l_dato(n)));
    l_destruir(listas);
}
