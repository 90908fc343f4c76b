// bpl.cpp - slab edge records and the cutting of lines by slab edges and
// by element outlines.
#define MODULO_FUENTE "bpl (LOSAS)"

#include "bpl.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bordes.h"
#include "panyo.h"
#include "planta.h"
#include "recintos.h"
#include "rpa.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"

/* ---------------------------------------------------------------- records */

static void libera_rec(void *r) { r_libera((lista_t *)r); }

// Releases an opening with all it owns: its region, the islands in noHuecos and the record itself.
// Each member is tested on its own, so a half-filled record is released as far as it was filled.
void bpl_libera_borde_hueco(borde_hueco_t *bh)
{
    ASERTO_TEXTO(bh && bh->hueco && bh->noHuecos, "borde_hueco && borde_hueco->hueco && borde_hueco->noHuecos");
    if (bh == NULL) return;
    if (bh->hueco != NULL) r_libera(bh->hueco);
    if (bh->noHuecos != NULL) arr_DestruirPunteros(bh->noHuecos, libera_rec);
    mem_free(bh);
}
// Adapts the type for arr_DestruirPunteros. Through it and libera_borde, releasing an array of
// borde_pl_t reaches every outline, opening and island.
static void libera_hueco(void *h) { bpl_libera_borde_hueco((borde_hueco_t *)h); }

void bpl_libera_borde_pl(borde_pl_t *b)
{
    ASERTO_TEXTO(b && b->exterior && b->huecos, "borde_pl && borde_pl->exterior && borde_pl->huecos");
    if (b == NULL) return;
    if (b->exterior != NULL) r_libera(b->exterior);
    if (b->huecos != NULL) arr_DestruirPunteros(b->huecos, libera_hueco);
    mem_free(b);
}
static void libera_borde(void *b) { bpl_libera_borde_pl((borde_pl_t *)b); }
void bpl_libera_bordes(array_t *bordes)
{
    if (bordes != NULL) arr_DestruirPunteros(bordes, libera_borde);
}
static void libera_punto(void *p) { p_libera((punto_t *)p); }
void bpl_libera_puntos(array_t *puntos)
{
    if (puntos != NULL) arr_DestruirPunteros(puntos, libera_punto);
}

// Pairs each slab outline with the openings inside it. The result belongs to the caller
// (bpl_libera_bordes); a null floor gives an empty array, not NULL.
array_t *bpl_bordes_planta(planta_uni_t *pl, int opcion)
{
    (void)opcion;
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    if (pl == NULL) return r;
    lista_t *bordes = pa_bordes_forjado(pl_sinPanyo(pl), FALSO, NULL, pl, NULL);
    std::vector<panyo_t *> usados;
    lista_t *panyos = pl_panyos(pl);
    for (nodo_lista_t *n = bordes != NULL ? l_primero(bordes) : NULL; n != NULL; n = l_siguiente(n, bordes)) {
        borde_pl_t *b = (borde_pl_t *)mem_calloc(1, sizeof(borde_pl_t));
        b->exterior = r_copia((const lista_t *)l_dato(n));
        b->huecos = arr_Crear(0, elem_PUNTERO, 0);
        for (nodo_lista_t *m = l_primero(panyos); m != NULL; m = l_siguiente(m, panyos)) {
            panyo_t *pa = (panyo_t *)l_dato(m);
            const lista_t *ext = pa_contorno_exterior(pa);
            // An opening goes to the first outline that contains it; usados keeps a later outline
            // from counting it again.
            if (!pa_hueco(pa) || ext == NULL || std::find(usados.begin(), usados.end(), pa) != usados.end()) continue;
            if (!r_contiene_rec(b->exterior, ext, FALSO)) continue;
            usados.push_back(pa);
            borde_hueco_t *h = (borde_hueco_t *)mem_calloc(1, sizeof(borde_hueco_t));
            h->hueco = r_copia(ext);
            h->noHuecos = arr_Crear(0, elem_PUNTERO, 0);
            // Contour 0 is the outer one, already copied as hueco. Those from 1 on are holes in
            // the opening, so slab again.
            for (uint16_t i = 1; i < pa->num_recs; i++)
                if (pa->rec_panyo[i] != NULL) arr_AnyadirPuntero(h->noHuecos, r_copia(pa->rec_panyo[i]));
            arr_AnyadirPuntero(b->huecos, h);
        }
        arr_AnyadirPuntero(r, b);
    }
    // The records hold copies of the outlines, so the source list can go.
    pa_libera_bordes(bordes, FALSO);
    return r;
}

/* ---------------------------------------------------------------- a segment by the slab edges */

static void anade_cortes(const punto_t *p, const punto_t *q, const lista_t *rec, std::vector<punto_t> *v)
{
    lista_t *c = r_cortes_segmento(p, q, rec);
    for (nodo_lista_t *n = c != NULL ? l_primero(c) : NULL; n != NULL; n = l_siguiente(n, c)) v->push_back(*(punto_t *)l_dato(n));
    if (c != NULL) r_libera(c);
}

// True when m is in an opening and on none of its islands. A nonzero answer of r_punto_dentro
// counts as inside for both.
static bool en_hueco(const punto_t *m, const borde_pl_t *b)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(b->huecos); i++) {
        const borde_hueco_t *h = (const borde_hueco_t *)arr_GetPuntero(b->huecos, i);
        if (r_punto_dentro(m, h->hueco) == 0) continue;
        bool isla = false;
        for (uint32_t k = 0; k < arr_GetNumElementos(h->noHuecos) && !isla; k++)
            isla = r_punto_dentro(m, (const lista_t *)arr_GetPuntero(h->noHuecos, k)) != 0;
        // A point on an island of this opening may still be in another opening, so the search goes
        // on.
        if (!isla) return true;
    }
    return false;
}

// Appends pairs of points, one pair a piece, for one slab outline. Example: p = (1, 0), q = (12,
// 0), slab from x = 0 to 10, opening from 4 to 6. The exterior cut is 10 and p is added as an
// inside end; the opening adds 4 and 6. Sorted, 1, 4, 6, 10 give the pairs 1-4 and 6-10, since 5
// is in the opening. *primero is set and *ultimo is not.
static void tramos_dentro_borde(const punto_t *p, const punto_t *q, const borde_pl_t *b, array_t *r, BOOL *primero,
                                BOOL *ultimo)
{
    ASERTO_TEXTO(b && b->exterior, "borde_pl && borde_pl->exterior");
    if (b == NULL || b->exterior == NULL) return;
    // 1. Cuts with the exterior, with p and q when they lie on slab.
    std::vector<punto_t> v;
    anade_cortes(p, q, b->exterior, &v);
    bool pEnBorde = false, qEnBorde = false;
    // An end that lies on the exterior is already among the cuts; adding it again would double it.
    for (const punto_t &c : v) pEnBorde = pEnBorde || p_igual(&c, p), qEnBorde = qEnBorde || p_igual(&c, q);
    if (!pEnBorde && r_punto_dentro(p, b->exterior) != 0) v.insert(v.begin(), *p);
    if (!qEnBorde && r_punto_dentro(q, b->exterior) != 0) v.push_back(*q);
    // With fewer than two points the segment misses the slab or touches it at a single point, so
    // there is no piece.
    if (v.size() < 2) return;
    // 3. Cuts with the openings and their islands.
    for (uint32_t i = 0; b->huecos != NULL && i < arr_GetNumElementos(b->huecos); i++) {
        const borde_hueco_t *h = (const borde_hueco_t *)arr_GetPuntero(b->huecos, i);
        anade_cortes(p, q, h->hueco, &v);
        for (uint32_t k = 0; k < arr_GetNumElementos(h->noHuecos); k++) anade_cortes(p, q, (const lista_t *)arr_GetPuntero(h->noHuecos, k), &v);
    }
    // 4. Ordered from p; equal distances keep their order.
    std::stable_sort(v.begin(), v.end(), [&](const punto_t &a, const punto_t &c) { return p_dist2(p, &a) < p_dist2(p, &c); });
    for (size_t i = 0; i + 1 < v.size(); i++) {
        const punto_t &a = v[i], &c = v[i + 1];
        // Between neighbouring cuts no opening edge is crossed, so the midpoint answers for the
        // whole piece.
        const punto_t m{(a.x + c.x) / 2, (a.y + c.y) / 2};
        // Cuts that coincide, as where an opening touches the exterior, give a piece of no length.
        if (p_igual(&m, &a)) continue;
        if (en_hueco(&m, b)) continue;
        // An end on the exterior does not set its flag, and neither does one inside an opening,
        // whose piece was skipped above. The assertion holds that at most one outline claims p.
        if (i == 0 && p_igual(&a, p) && !pEnBorde) {
            ASERTO(!*primero);
            *primero = CIERTO;
        }
        if (i + 2 == v.size() && p_igual(&c, q) && !qEnBorde) {
            ASERTO(!*ultimo);
            *ultimo = CIERTO;
        }
        arr_AnyadirPuntero(r, p_copia(&a));
        arr_AnyadirPuntero(r, p_copia(&c));
    }
}

// Runs the segment through each slab outline in turn and gathers the pairs in one array. The flags
// are cleared once and then shared by all outlines. With a null argument the array is empty and
// the flags are left as they were.
array_t *bpl_tramos_dentro(const punto_t *p, const punto_t *q, const array_t *bordes_pl, BOOL *primerPuntoDentro,
                           BOOL *ultimoPuntoDentro)
{
    ASERTO_TEXTO(primerPuntoDentro && ultimoPuntoDentro && bordes_pl, "primerPuntoDentro && ultimoPuntoDentro && bordes_pl");
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    if (primerPuntoDentro == NULL || ultimoPuntoDentro == NULL || bordes_pl == NULL || p == NULL || q == NULL) return r;
    *primerPuntoDentro = *ultimoPuntoDentro = FALSO;
    // Pieces are ordered from p within one outline only; between outlines they follow the order of
    // bordes_pl.
    for (uint32_t i = 0; i < arr_GetNumElementos(bordes_pl); i++)
        tramos_dentro_borde(p, q, (const borde_pl_t *)arr_GetPuntero(bordes_pl, i), r, primerPuntoDentro, ultimoPuntoDentro);
    return r;
}

/* ---------------------------------------------------------------- element outlines */

static double profundidad(const vl_t *v)
{
    // Depth used to compare elements. The large value for columns makes a beam of ordinary depth
    // win over them, and a beam record without an element counts as depth 0.
    switch (v->vlTipo) {
    case VL_VIGA:
    case VL_HUECO:
        return v->vlElemento != NULL ? vi_canto((const viga_t *)v->vlElemento) : 0.;
    case VL_PILAR:
    case VL_PILAR_VERTICE:
        return 100000.;
    default:
        ERROR_INTERNO();
        return 0.;
    }
}

// Returns one of its two arguments, not a copy. Equal depths keep a, so the order of the arguments
// matters.
vl_t *vl_elemento_menor(vl_t *a, vl_t *b)
{
    ASERTO_TEXTO(a != NULL && b != NULL, "vl != NULL");
    if (a == NULL) return b;
    if (b == NULL) return a;
    return profundidad(b) < profundidad(a) ? b : a;
}

// Without copiar the nodes point into the records, which must outlive the list; free it with
// l_destruir, as r_libera is for regions that own their points.
lista_t *vl_puntos(const lista_t *vls, BOOL copiar)
{
    lista_t *l = l_crear();
    for (nodo_lista_t *n = vls != NULL ? l_primero(vls) : NULL; n != NULL; n = l_siguiente(n, vls)) {
        vl_t *v = (vl_t *)l_dato(n);
        l_insertar_cola(copiar ? p_copia(&v->punto) : &v->punto, l);
    }
    return l;
}

// Returns 0 outside the first outline or within a later one, else the answer for the first. With
// en_borde 0 the edge of a hole counts as hole; otherwise only an answer of 1 excludes the point.
int vl_punto_dentro(const punto_t *p, const lista_t *contornos_vl, int en_borde)
{
    int i = 0, resultado = 0;
    for (nodo_lista_t *n = contornos_vl != NULL ? l_primero(contornos_vl) : NULL; n != NULL; n = l_siguiente(n, contornos_vl), i++) {
        lista_t *pts = vl_puntos((const lista_t *)l_dato(n), FALSO);
        // Fewer than three points enclose nothing: as a hole such an outline is ignored, as the
        // outer one it puts every point outside.
        const int d = l_longitud(pts) >= 3 ? r_punto_dentro(p, pts) : 0;
        l_destruir(pts);
        if (i == 0) {
            if (d == 0) return 0;
            resultado = d;
        } else if (en_borde == 0 ? d != 0 : d == 1) {
            return 0;
        }
    }
    return resultado;
}

// Cuts the line with every outline, merges cuts that coincide within one outline, orders them all
// along p -> q and keeps the pieces whose midpoint is on slab. A null elegir means
// vl_elemento_menor; equal p and q give an empty list.
lista_t *vl_tramos_dentro(const punto_t *p, const punto_t *q, const lista_t *contornos_vl, vl_elegir_t elegir)
{
    lista_t *r = l_crear();
    if (p == NULL || q == NULL || p_igual(p, q)) return r;
    if (elegir == NULL) elegir = vl_elemento_menor;
    std::vector<vl_t> todos;
    for (nodo_lista_t *n = contornos_vl != NULL ? l_primero(contornos_vl) : NULL; n != NULL; n = l_siguiente(n, contornos_vl)) {
        const lista_t *vls = (const lista_t *)l_dato(n);
        std::vector<vl_t> cortes;
        for (nodo_lista_t *m = l_primero(vls); m != NULL; m = l_siguiente(m, vls)) {
            const vl_t *a = (const vl_t *)l_dato(m);
            const vl_t *b = (const vl_t *)l_dato(l_siguiente_circular(m, vls));
            punto_t *x = p_corte(p, q, 1, &a->punto, &b->punto, 0);
            if (x == NULL) continue;
            // The side from a to b belongs to the element of record a, so the cut takes its type
            // and element from there.
            cortes.push_back(vl_t{a->vlTipo, a->vlElemento, *x});
            p_libera(x);
        }
        // Records of one outline at one point become one.
        bool cambio = true;
        // A line through a vertex cuts both sides that meet there. The neighbour is taken
        // circularly because the last side ends at the first vertex. Each merge drops one cut and
        // starts over, as erasing shifts the indices.
        while (cambio && cortes.size() > 1) {
            cambio = false;
            for (size_t i = 0; i < cortes.size() && cortes.size() > 1; i++) {
                const size_t j = (i + 1) % cortes.size();
                if (!p_igual(&cortes[i].punto, &cortes[j].punto)) continue;
                vl_t *queda = elegir(&cortes[i], &cortes[j]);
                // The chosen record lies inside cortes, so it is copied before the vector changes.
                const vl_t v = *queda;
                cortes[i] = v;
                cortes.erase(cortes.begin() + (long)j);
                cambio = true;
                break;
            }
        }
        todos.insert(todos.end(), cortes.begin(), cortes.end());
    }
    // Ordered along p -> q; a record goes before the first at or beyond it.
    std::vector<vl_t> orden;
    for (const vl_t &v : todos) {
        // At equal positions the later record goes in front: 0.2, 0.8 and again 0.2 leave the
        // third one first.
        const double t = p_posicion_relativa_al_segmento(&v.punto, p, q);
        size_t k = 0;
        while (k < orden.size() && p_posicion_relativa_al_segmento(&orden[k].punto, p, q) < t) k++;
        orden.insert(orden.begin() + (long)k, v);
    }
    for (size_t i = 0; i + 1 < orden.size(); i++) {
        const punto_t m{(orden[i].punto.x + orden[i + 1].punto.x) / 2, (orden[i].punto.y + orden[i + 1].punto.y) / 2};
        if (p_igual(&orden[i].punto, &orden[i + 1].punto)) continue;
        // With en_borde 0 a piece that runs along the edge of a hole is left out.
        if (vl_punto_dentro(&m, contornos_vl, 0) == 0) continue;
        l_insertar_cola(rpa_crea_vl(orden[i].vlTipo, orden[i].vlElemento, &orden[i].punto), r);
        l_insertar_cola(rpa_crea_vl(orden[i + 1].vlTipo, orden[i + 1].vlElemento, &orden[i + 1].punto), r);
    }
    return r;
}
