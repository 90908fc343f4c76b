// extalipa.cpp - extension of alignments across panels (extalipa.h).
#define MODULO_FUENTE "extalipa (LOSAS)"

#include "extalipa.h"

#include <cmath>
#include <algorithm>
#include <vector>
#include <unordered_map>
#include <unordered_set>

#include "bordes.h"
#include "bpl.h"
#include "defmath.h"
#include "linmens.h"
#include "panyo.h"
#include "planta.h"
#include "rpa.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"
#include "vigueta.h"

// Finds the panels over which a bar laid in one panel can run on, and the points where its
// extended line leaves that set. A search through neighbours gathers the panels whose level band
// holds the starting level. The line is then cut by each panel's outline into entry and exit
// pairs, the pairs are merged into one ordered union, and the pair holding s1 gives the edges. The
// file-wide s_memoria can keep outlines between calls; a caller switches it on before a batch of
// lines and off afterwards, with panels and lists unchanged in between.
#define SIN_BANDA 1e100

/* ---------------------------------------------------------------- levels */

void extalipa_banda(const panyo_t *pa, double recubrimiento_cm, double *sup, double *inf)
{
    // Both the cover and the level offset come in centimetres and leave as metres: a cover of 1.5
    // gives c = 0.015.
    const double c = recubrimiento_cm / 100.0, d = pa_desnivel(pa) / 100.0;
    switch (pa_tipo_panyo(pa)) {
    // With both bounds at 1e100 no real level reaches the lower one, so an opening stops the bar.
    case PANYO_HUECO:
        *sup = *inf = SIN_BANDA;
        return;
    case PANYO_UNIDIR:
    case PANYO_RETICULAR:
    case PANYO_ALVEOPLACA: {
        // With d = 0, a topping of 0.05 and c = 0.015 the band runs from -0.035 to -0.015. Without
        // a topping it shrinks to the single level d, so a bar must match it within tolerance.
        const double t = pa_capa_compresion(NULL, pa);
        if (t > 0.0)
            *sup = d - c, *inf = d - (t - c);
        else
            *sup = *inf = d;
        return;
    }
    // For a depth of 0.20, d = 0 and c = 0.015 the band runs from -0.185 to -0.015: cover is kept
    // at both faces.
    case PANYO_LOSA:
    case PANYO_ABACO:
    case PANYO_LOSA_CIMENTACION:
        *sup = d - c, *inf = d - pa_canto(NULL, pa) + c;
        return;
    default:
        ERROR_INTERNO();
        *sup = *inf = SIN_BANDA;
    }
}

static bool con_capa(const panyo_t *pa)
{
    const int32_t tipo = pa_tipo_panyo(pa);
    return (tipo == PANYO_UNIDIR || tipo == PANYO_RETICULAR || tipo == PANYO_ALVEOPLACA) &&
           pa_capa_compresion(NULL, pa) > 0.0;
}

// The level a bar laid in a starting panel runs at.
static double nivel(const panyo_t *pa, double recubrimiento_cm)
{
    const int32_t tipo = pa_tipo_panyo(pa);
    if (tipo != PANYO_UNIDIR && tipo != PANYO_RETICULAR && tipo != PANYO_ALVEOPLACA) ERROR_INTERNO();
    const double d = pa_desnivel(pa) / 100.0;
    // With a topping this is the top of the panel's own band, otherwise the band's single level.
    return con_capa(pa) ? d - recubrimiento_cm / 100.0 : d;
}

BOOL extalipa_continua(const panyo_t *P, const panyo_t *Q, double c)
{
    // This case must be refused before the level test, which could pass by chance. With P at
    // offset 0 and a topping, the bar runs at -0.015; a bare Q lowered by 1.5 cm has just that
    // level as its band.
    if (pa_tipo_panyo(Q) == PANYO_ALVEOPLACA && !con_capa(Q) && con_capa(P)) return FALSO;
    double sup, inf;
    extalipa_banda(Q, c, &sup, &inf);
    // A bar at -0.015 enters a solid panel raised 10 cm and 0.20 deep, whose band is -0.085 to
    // 0.085. It does not enter the same panel lowered 10 cm, whose band tops out at -0.115.
    const double v = nivel(P, c);
    return ES_MENOR_IGUAL(inf, v) && ES_MENOR_IGUAL(v, sup) ? CIERTO : FALSO;
}

// Breadth-first search from P, which enters the result untested and first. The caller destroys the
// returned list.
lista_t *extalipa_panyos_continuos(panyo_t *P, planta_uni_t *planta, double c)
{
    lista_t *r = l_crear();
    l_insertar_cola(P, r);
    lista_t *cola = l_crear();
    l_insertar_cola(P, cola);
    // encolados holds panels accepted and queued, procesados those expanded or refused. Testing
    // both keeps a panel from entering the result twice when several neighbours lead to it.
    std::unordered_set<const panyo_t *> procesados, encolados{P};
    while (!l_vacia(cola)) {
        panyo_t *act = (panyo_t *)l_extraer_cabeza(cola);
        ASERTO_TEXTO(procesados.count(act) == 0, "!l_buscar(l_condicion_igual, pa_act, panyos_procesados)");
        procesados.insert(act);
        lista_t *vecinos = pl_panyos_alrededor(act, planta);
        for (nodo_lista_t *n = l_primero(vecinos); n != NULL; n = l_siguiente(n, vecinos)) {
            panyo_t *v = (panyo_t *)l_dato(n);
            if (procesados.count(v) != 0 || encolados.count(v) != 0) continue;
            // The comparison is with P and not with act, because the bar keeps the level of its
            // starting panel however far it runs.
            if (extalipa_continua(P, v, c)) {
                l_insertar_cola(v, r);
                l_insertar_cola(v, cola);
                encolados.insert(v);
            } else {
                // The verdict depends on P alone, so a refusal is final and need not be repeated
                // from another neighbour. The search does not pass through a refused panel, though
                // it may reach the panels behind it another way round.
                procesados.insert(v);
            }
        }
        l_destruir(vecinos);
    }
    l_destruir(cola);
    return r;
}

/* ---------------------------------------------------------------- unions of pieces */

static double posicion(const vl_t *x, const vl_t *p, const vl_t *q)
{
    // The position is relative to the pair: below 0 is before p, 0 to 1 is between p and q, above
    // 1 is past q.
    return p_posicion_relativa_al_segmento(&x->punto, &p->punto, &q->punto);
}

// Takes over a and b: each ends up in u or is freed, so the caller must not touch them afterwards.
// The pairs are walked in order and the first one not wholly before a decides. Merging 1-4 into
// 0-2, 3-5 first joins 0-2 to make 0-4, then merges that again with 3-5 and leaves 0-5.
void extalipa_une_intervalo(lista_t *u, vl_t *a, vl_t *b)
{
    for (nodo_lista_t *np = l_primero(u); np != NULL;) {
        nodo_lista_t *nq = l_siguiente(np, u);
        ASERTO(nq != NULL);
        if (nq == NULL) break;
        vl_t *p = (vl_t *)l_dato(np), *q = (vl_t *)l_dato(nq);
        const double pa = posicion(a, p, q), pb = posicion(b, p, q);
        // The pieces and the pairs must all run the same way along the line; a reversed piece
        // would make the cases below meaningless.
        ASERTO_TEXTO(ES_MENOR_IGUAL(pa, pb), "ES_MENOR_IGUAL(pr1, pr2)");
        // The bounds are tolerant, so a piece that starts just where the pair ends is joined to
        // it. This is how panels that touch give one unbroken run.
        if (ES_MAYOR_IGUAL(pa, 0.0) && ES_MENOR_IGUAL(pa, 1.0)) {
            if (ES_MENOR_IGUAL(pb, 1.0)) {   // contained
                mem_free(a);
                mem_free(b);
                return;
            }
            l_extraer(np, u);
            l_extraer(nq, u);
            mem_free(q);
            mem_free(a);
            // The longer piece may now reach later pairs, so it is merged afresh. Its old pair has
            // left the list, so the walk cannot continue from np and returns.
            extalipa_une_intervalo(u, p, b);
            return;
        }
        if (pa < 0.0) {
            if (pb < 0.0 && !ES_MAYOR_IGUAL(pb, 0.0)) {
                // Inserting both before np, a first, leaves the order a, b, p, with the new pair
                // ahead of the old one.
                l_insertar_antes(a, np, u);
                l_insertar_antes(b, np, u);
            } else if (!ES_MENOR_IGUAL(pb, 1.0)) {
                // The new piece covers the whole pair, which is dropped. The piece may cover or
                // touch later pairs too, hence the second merge.
                l_extraer(np, u);
                l_extraer(nq, u);
                mem_free(p);
                mem_free(q);
                extalipa_une_intervalo(u, a, b);
            } else {   // b inside: a replaces p
                // Replacing the datum in p's node keeps the order, since the pairs already passed
                // end before a.
                l_sustituir(a, np, u);
                mem_free(p);
                mem_free(b);
            }
            ASERTO_TEXTO(l_longitud(u) % 2 == 0, "l_longitud(l_base) % 2 == 0");
            return;
        }
        np = l_siguiente(nq, u);
    }
    l_insertar_cola(a, u);
    l_insertar_cola(b, u);
    ASERTO_TEXTO(l_longitud(u) % 2 == 0, "l_longitud(l_base) % 2 == 0");
}

// Consumes piezas: its records pass to the union or are freed, and the list itself is destroyed. A
// NULL list leaves the union as it was.
void extalipa_une_tramos(lista_t *u, lista_t *piezas, const punto_t *s1, const punto_t *s2)
{
    if (piezas == NULL) return;
    while (l_longitud(piezas) >= 2) {
        vl_t *a = (vl_t *)l_extraer_cabeza(piezas), *b = (vl_t *)l_extraer_cabeza(piezas);
        extalipa_une_intervalo(u, a, b);
    }
    // A record left without a partner bounds no piece and is freed, which keeps the union's length
    // even.
    if (!l_vacia(piezas)) mem_free(l_extraer_cabeza(piezas));
    l_destruir(piezas);
    // The union stays ordered along the line.
    double ant = -1e10;
    for (nodo_lista_t *n = l_primero(u); n != NULL; n = l_siguiente(n, u)) {
        // Order is checked on s1 - s2, one scale shared by all records, whereas the merge measures
        // along each pair in turn.
        const double rel = p_posicion_relativa_al_segmento(&((vl_t *)l_dato(n))->punto, s1, s2);
        ASERTO_TEXTO(ES_MAYOR_IGUAL(rel, ant), "ES_MAYOR_IGUAL(rel, relAnt)");
        ant = rel;
    }
}

double extalipa_canto_elemento(const vl_t *r, const panyo_t *pa)
{
    switch (r->vlTipo) {
    case VL_VIGA:
    case VL_HUECO:
        // An edge with no element attached counts as depth 0.
        return r->vlElemento != NULL ? vi_canto((const viga_t *)r->vlElemento) : 0.0;
    case VL_PILAR:
    case VL_PILAR_VERTICE:
        // A column takes the depth of the panel passed in, which in extalipa_extiende is the
        // starting panel even if the edge lies in another one.
        return pa_canto(NULL, pa);
    default:
        ERROR_INTERNO();
        return 0.0;
    }
}

BOOL extalipa_tramo_de_s1(const punto_t *s1, const punto_t *s2, const lista_t *u, const panyo_t *pa, punto_t *po,
                          double *co, punto_t *pe, double *ce, BOOL *dentro)
{
    // Records come in pairs, so the walk advances two nodes at a time.
    for (nodo_lista_t *n = u != NULL ? l_primero(u) : NULL; n != NULL; n = l_siguiente(l_siguiente(n, u), u)) {
        nodo_lista_t *m = l_siguiente(n, u);
        if (m == NULL) break;
        const vl_t *p = (const vl_t *)l_dato(n), *q = (const vl_t *)l_dato(m);
        const double t = p_posicion_relativa_al_segmento(s1, &p->punto, &q->punto);
        // Tolerant bounds let s1 lie on an edge of the piece.
        if (!ES_MAYOR_IGUAL(t, 0.0) || !ES_MENOR_IGUAL(t, 1.0)) continue;
        if (po != NULL) *po = p->punto;
        if (pe != NULL) *pe = q->punto;
        if (co != NULL) *co = extalipa_canto_elemento(p, pa);
        if (ce != NULL) *ce = extalipa_canto_elemento(q, pa);
        const double t2 = p_posicion_relativa_al_segmento(s2, &p->punto, &q->punto);
        // s2 beyond the piece clears the flag but still answers CIERTO. With a piece 0-4, s1 at 1
        // and s2 at 5, t is 0.25 and t2 is 1.25: the edges 0 and 4 are given. The flag is not set
        // here when s2 is inside, so the caller sets it beforehand.
        if (!ES_MAYOR_IGUAL(t2, 0.0) || !ES_MENOR_IGUAL(t2, 1.0)) {
            ASERTO_TEXTO(dentro != NULL, "s1_s2_dentro_de_exteriores != NULL");
            if (dentro != NULL) *dentro = FALSO;
        }
        return CIERTO;
    }
    if (dentro != NULL) *dentro = FALSO;
    return FALSO;
}

/* ---------------------------------------------------------------- extension of a segment */

// Outlines kept while extalipa_memoriza_contornos is on: the element
// records of each panel met and the box of its outer outline; for each
// direction of line met, the floor's panels in strips across it; for each
// panel list met, the place of each panel in it.
namespace {
// Owns contornos, released when the memory is switched off. A box with xmin > xmax marks a panel
// without an outer outline.
struct contorno_memorizado_t {
    lista_t *contornos;
    double xmin, ymin, xmax, ymax;
};
#define ANCHO_FRANJA 1.0   // m
// Strip k covers offsets from k to k + 1 metres along the normal. A panel is listed under each
// strip its box touches.
struct franjas_t {
    double nx, ny;   // the unit normal of the direction
    std::unordered_map<long, std::vector<panyo_t *>> franjas;
};
struct memoria_t {
    std::unordered_map<const panyo_t *, contorno_memorizado_t> contornos;
    std::vector<franjas_t> direcciones;
    std::unordered_map<const lista_t *, std::unordered_map<const panyo_t *, size_t>> posiciones;
};
// NULL means that nothing is kept. The helpers below use it untested, so their callers check it
// first.
memoria_t *s_memoria = NULL;

const contorno_memorizado_t &memorizado(panyo_t *pa, planta_uni_t *planta)
{
    auto it = s_memoria->contornos.find(pa);
    if (it != s_memoria->contornos.end()) return it->second;
    // The box starts inside out, so the first point sets all four bounds and an empty outline
    // leaves it recognisably empty.
    contorno_memorizado_t m{pa_vertices_de_recinto(pa, 2, NULL, NULL, planta), 1e300, 1e300, -1e300, -1e300};
    // The box needs just the first outline, the outer one; the others do not widen it.
    const lista_t *ext = m.contornos != NULL ? (const lista_t *)l_cabeza(m.contornos) : NULL;
    for (nodo_lista_t *n = ext != NULL ? l_primero(ext) : NULL; n != NULL; n = l_siguiente(n, ext)) {
        const punto_t &p = ((const vl_t *)l_dato(n))->punto;
        m.xmin = std::min(m.xmin, p.x), m.xmax = std::max(m.xmax, p.x);
        m.ymin = std::min(m.ymin, p.y), m.ymax = std::max(m.ymax, p.y);
    }
    return s_memoria->contornos.emplace(pa, m).first->second;
}

// The extent of the box along the normal (nx, ny).
void extension_normal(const contorno_memorizado_t &m, double nx, double ny, double *a, double *b)
{
    *a = 1e300, *b = -1e300;
    // The extremes along a direction fall on corners of the box. A box of 4 by 3 at the origin
    // with normal (0.6, 0.8) extends from 0 to 4.8.
    for (double x : {m.xmin, m.xmax})
        for (double y : {m.ymin, m.ymax}) {
            const double d = x * nx + y * ny;
            *a = std::min(*a, d), *b = std::max(*b, d);
        }
}

// Whether the line through s1 and s2 meets the box (within 1 mm).
bool recta_corta_caja(const punto_t *s1, const punto_t *s2, const contorno_memorizado_t &m)
{
    if (m.xmin > m.xmax) return false;
    const double dx = s2->x - s1->x, dy = s2->y - s1->y, l = std::hypot(dx, dy);
    // c is the line's offset along its normal, the same at all its points, so one number compares
    // it with the box. s1 and s2 must differ, or l is zero.
    const double nx = -dy / l, ny = dx / l, c = s1->x * nx + s1->y * ny;
    double a, b;
    extension_normal(m, nx, ny, &a, &b);
    return a <= c + 0.001 && b >= c - 0.001;
}

// Rounds down and not towards zero: -0.3 falls in strip -1, where a plain cast would mix it with
// 0.3 in strip 0.
long franja(double d) { return (long)std::floor(d / ANCHO_FRANJA); }

// The floor's panels in strips across the direction of s1 - s2.
const franjas_t &franjas(const punto_t *s1, const punto_t *s2, planta_uni_t *planta)
{
    const double dx = s2->x - s1->x, dy = s2->y - s1->y, l = std::hypot(dx, dy);
    double nx = -dy / l, ny = dx / l;
    // Turns opposite normals to one side, so that s1 - s2 and s2 - s1 share their strips: both
    // senses along x give (0, 1).
    if (nx < 0 || (nx == 0 && ny < 0)) nx = -nx, ny = -ny;
    for (const franjas_t &f : s_memoria->direcciones)
        if (std::fabs(f.nx - nx) < 1e-9 && std::fabs(f.ny - ny) < 1e-9) return f;
    franjas_t f{nx, ny, {}};
    lista_t *pas = pl_panyos(planta);
    for (nodo_lista_t *n = l_primero(pas); n != NULL; n = l_siguiente(n, pas)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        const contorno_memorizado_t &m = memorizado(pa, planta);
        if (m.xmin > m.xmax) continue;
        double a, b;
        extension_normal(m, nx, ny, &a, &b);
        // The millimetre at each side catches lines running along a box edge. An extent of 0.5 to
        // 2.3 enters strips 0, 1 and 2.
        for (long k = franja(a - 0.001); k <= franja(b + 0.001); k++) f.franjas[k].push_back(pa);
    }
    s_memoria->direcciones.push_back(std::move(f));
    // The reference points into a vector that a new direction may reallocate, so it is to be used
    // before the next call.
    return s_memoria->direcciones.back();
}

const std::unordered_map<const panyo_t *, size_t> &posiciones(const lista_t *lista)
{
    auto it = s_memoria->posiciones.find(lista);
    if (it != s_memoria->posiciones.end()) return it->second;
    std::unordered_map<const panyo_t *, size_t> &r = s_memoria->posiciones[lista];
    size_t i = 0;
    // A panel repeated in the list keeps its first place, since emplace does not overwrite.
    for (nodo_lista_t *n = l_primero(lista); n != NULL; n = l_siguiente(n, lista)) r.emplace((const panyo_t *)l_dato(n), i++);
    return r;
}
}   // namespace

void extalipa_memoriza_contornos(BOOL activo)
{
    // Whatever was kept is dropped even when switching on, so a second call with CIERTO starts
    // afresh. The outlines are freed one by one because the map holds plain pointers to them.
    if (s_memoria != NULL) {
        for (auto &[pa, m] : s_memoria->contornos) rpa_libera_vert_losa(m.contornos);
        delete s_memoria;
        s_memoria = NULL;
    }
    if (activo) s_memoria = new memoria_t();
}

// The pieces of the line s1 - s2 inside the panel's outline.
static lista_t *piezas_panyo(const punto_t *s1, const punto_t *s2, panyo_t *pa, planta_uni_t *planta)
{
    // The caller receives a list of its own in either case. Kept outlines stay in the memory;
    // those built for this call are freed below.
    if (s_memoria != NULL) {
        const contorno_memorizado_t &m = memorizado(pa, planta);
        if (!recta_corta_caja(s1, s2, m)) return l_crear();
        return vl_tramos_dentro(s1, s2, m.contornos, vl_elemento_menor);
    }
    lista_t *contornos = pa_vertices_de_recinto(pa, 2, NULL, NULL, planta);
    lista_t *r = vl_tramos_dentro(s1, s2, contornos, vl_elemento_menor);
    rpa_libera_vert_losa(contornos);
    return r;
}

// Gives the panel's own piece in oe and ee, and the union's in bo and be. With s1 at 1 in a panel
// spanning 0-4 and a continuing panel spanning 4-9, the first are 0 and 4 and the second 0 and 9.
BOOL extalipa_extiende(const punto_t *s1, const punto_t *s2, panyo_t *pa, planta_uni_t *planta, const lista_t *panyos,
                       double c, punto_t *oe, punto_t *ee, punto_t *bo, double *co, punto_t *be, double *ce,
                       BOOL *dentro)
{
    ASERTO_TEXTO(bo != NULL, "(borde_origen) != NULL");
    ASERTO_TEXTO(be != NULL, "(borde_extremo) != NULL");
    ASERTO_TEXTO(!p_igual(s1, s2), "!p_igual(s1, s2)");
    if (dentro != NULL) {
        ASERTO_TEXTO(oe != NULL, "(origen_exterior) != NULL");
        ASERTO_TEXTO(ee != NULL, "(extremo_exterior) != NULL");
        *dentro = CIERTO;
    }
    if (bo == NULL || be == NULL || p_igual(s1, s2)) {
        if (dentro != NULL) *dentro = FALSO;
        return FALSO;
    }
    // Without a list the continuation set is searched for on each call, so a caller with many
    // lines in one panel does better to pass it.
    lista_t *propia = panyos == NULL ? extalipa_panyos_continuos(pa, planta, c) : NULL;
    const lista_t *lista = panyos != NULL ? panyos : propia;
    BOOL bien = CIERTO;
    lista_t *u = l_crear();
    // With the outlines kept, only the panels of the list in the line's strip
    // are tried, in the list's order: the others hold no piece of it.
    std::vector<panyo_t *> candidatos;
    if (s_memoria != NULL) {
        const franjas_t &f = franjas(s1, s2, planta);
        const auto &pos = posiciones(lista);
        // The line keeps a constant offset along the normal, so it lies in a single strip and one
        // lookup finds its candidates.
        auto it = f.franjas.find(franja(s1->x * f.nx + s1->y * f.ny));
        std::vector<std::pair<size_t, panyo_t *>> en;
        if (it != f.franjas.end())
            for (panyo_t *q : it->second) {
                auto p = pos.find(q);
                if (p != pos.end()) en.push_back({p->second, q});
            }
        // Sorting by place in the list restores the list's order, which the strip does not follow.
        std::sort(en.begin(), en.end());
        for (auto &[i, q] : en) candidatos.push_back(q);
        if (pos.count(pa) == 0) candidatos.clear();   // not in its own list: tried as the list says
    }
    const bool por_franja = !candidatos.empty();
    size_t k = 0;
    // One loop serves two walks: over the candidates by index, or over the whole list by node when
    // there are none.
    for (nodo_lista_t *n = por_franja ? NULL : l_primero(lista); por_franja ? k < candidatos.size() : n != NULL;
         por_franja ? (void)k++ : (void)(n = l_siguiente(n, lista))) {
        panyo_t *q = por_franja ? candidatos[k] : (panyo_t *)l_dato(n);
        lista_t *piezas = piezas_panyo(s1, s2, q, planta);
        // The own piece must be read before the merge, which consumes piezas. The call stands to
        // the left of && so that it runs, and fills its outputs, even after an earlier failure.
        if (q == pa && oe != NULL && ee != NULL)
            bien = extalipa_tramo_de_s1(s1, s2, piezas, pa, oe, NULL, ee, NULL, dentro) && bien;
        extalipa_une_tramos(u, piezas, s1, s2);
    }
    bien = extalipa_tramo_de_s1(s1, s2, u, pa, bo, co, be, ce, dentro) && bien;
    rpa_libera_vls(u);
    if (propia != NULL) l_destruir(propia);
    return bien;
}

/* ---------------------------------------------------------------- test commands */

void extalipa_test_panyo(panyo_t *pa, planta_uni_t *planta, int n, extalipa_dibuja_t dibuja)
{
    const int32_t tipo = pa_tipo_panyo(pa);
    if (tipo != PANYO_UNIDIR && tipo != PANYO_RETICULAR) return;
    lista_t *continuos = extalipa_panyos_continuos(pa, planta, EXTALIPA_RECUBRIMIENTO_CM);
    lista_t *vts = pa_viguetas(pa);
    for (nodo_lista_t *k = vts != NULL ? l_primero(vts) : NULL; k != NULL; k = l_siguiente(k, vts)) {
        const vigueta_t *vt = (const vigueta_t *)l_dato(k);
        const char id = vt_id(vt);
        // Joists of zero length are skipped because extalipa_extiende requires two distinct
        // points.
        if ((id != 1 && id != '8' && id != '9') || p_igual(&vt->org, &vt->ext)) continue;
        punto_t bo, be;
        if (!extalipa_extiende(&vt->org, &vt->ext, pa, planta, continuos, EXTALIPA_RECUBRIMIENTO_CM, NULL, NULL, &bo,
                               NULL, &be, NULL, NULL))
            continue;
        if (dibuja != NULL) dibuja(n, bo.x, bo.y, be.x, be.y);
    }
    l_destruir(continuos);
}

void extalipa_test(planta_uni_t *planta, int n, extalipa_dibuja_t dibuja)
{
    lista_t *panyos = pl_panyos(planta);
    int i = 1;
    for (nodo_lista_t *k = l_primero(panyos); k != NULL; k = l_siguiente(k, panyos), i++) {
        lm_Mensaje("Test extremos de alineaciones: Exterior Pa\xA4o %d", i);
        // Builds and discards each outline, so this first pass exercises the outlines alone before
        // the second extends any line.
        rpa_libera_vert_losa(pa_vertices_de_recinto((panyo_t *)l_dato(k), 2, NULL, NULL, planta));
    }
    i = 1;
    for (nodo_lista_t *k = l_primero(panyos); k != NULL; k = l_siguiente(k, panyos), i++) {
        lm_Mensaje("Test extremos de alineaciones: Pa\xA4o %d", i);
        extalipa_test_panyo((panyo_t *)l_dato(k), planta, n, dibuja);
    }
}
