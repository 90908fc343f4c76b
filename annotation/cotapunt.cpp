// cotapunt.cpp - a dimension geometry: its lifecycle (made, freed, copied,
// moved into another record), its associated sets and levels, the
// coordinates of its points (also as if one point stood for another), and
// the points entered at a place (records in cotas.h).
//
// Every list is allocated to its exact size and is NULL when empty; the
// associated sets always tile the level array; a point's coordinates are
// evaluated afresh through its references, except between
// cota_recuerda_xy(CIERTO) and cota_recuerda_xy(FALSO), while a drawing
// reads every point of an unchanging set: there each coordinate, once
// evaluated, is remembered (the same value the evaluation gives), so that
// long chains are walked once rather than once a point.
#define MODULO_FUENTE "cotapunt.cpp (COTAS)"

#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cotas.h"
#include "veassert.h"
#include "velkspy.h"

/* ---------------------------------------------------------------- data hooks */

static void libera_datos(const cota_ganchos_t *g, void *datos) { cfunc_libera_datos(g, datos); }

/* ---------------------------------------------------------------- sets */

static void inicia_lista(cota_puntos_t *l, cota_puntos_t *base)
{
    // The hook table is not touched here: whoever makes a set must give it pfunc, and a set
    // emptied by cota_libera_puntos keeps the one it had.
    l->numero = 0;
    l->lista = NULL;
    l->PunBase = base;
    // USHRT_MAX in both means that the set has no levels, as in the base set; associated sets get
    // their range right after this call.
    l->primerNivel = l->ultimoNivel = USHRT_MAX;
}

// Releases what the points own (data through the hook, flags directly) and then the list. Count
// and pointer are reset, so a second call finds nothing to free; hooks, base link and level range
// stay as they were.
static void libera_lista(cota_puntos_t *l)
{
    for (uint16_t i = 0; i < l->numero; i++) {
        libera_datos(l->pfunc, l->lista[i].datos);
        if (l->lista[i].asoc != NULL) mem_free(l->lista[i].asoc);
    }
    if (l->lista != NULL) mem_free(l->lista);
    l->lista = NULL;
    l->numero = 0;
}

static void libera_segs(cota_segs_t *s)
{
    for (uint16_t i = 0; i < s->numero; i++) {
        libera_datos(s->pfunc, s->lista[i].datos);
        if (s->lista[i].asoc != NULL) mem_free(s->lista[i].asoc);
    }
    if (s->lista != NULL) mem_free(s->lista);
    s->lista = NULL;
    s->numero = 0;
}

// Makes an empty geometry over whatever the record held, releasing nothing, so a record in use
// must go through cota_libera_geo first. The geometry's own data come from its hook, which gets
// argumento.
void cota_inic_geo(geo_t *p, int32_t tipo, const cota_ganchos_t *ganchos_geo,
                        const cota_ganchos_t *ganchos_puntos, const cota_ganchos_t *ganchos_segmentos, void *captura,
                        void *datos_app, void *argumento)
{
    memset(p, 0, sizeof *p);
    p->tipo = tipo;
    p->pfunc = ganchos_geo;
    p->pdatos = NULL;
    cfunc_inic_datos(ganchos_geo, &p->pdatos, argumento);
    inicia_lista(&p->PunBase, NULL);
    p->PunBase.pfunc = ganchos_puntos;
    p->SegBase.pfunc = ganchos_segmentos;
    // This points inside the record itself, so a geometry copied or moved as plain bytes needs
    // cota_reenlaza_geo before it is used.
    p->SegBase.puntos = &p->PunBase;
    // With no levels there is nothing left to calculate; inserting or removing levels clears this.
    p->nivelesCalculados = CIERTO;
    p->captura = captura;
    p->datos_app = datos_app;
}

void cota_libera_geo(geo_t *p, void *captura, void *datos_app)
{
    // These two pointers belong to the caller: they are compared with the ones held, not released.
    ASERTO(captura == p->captura && datos_app == p->datos_app);
    libera_datos(p->pfunc, p->pdatos);
    p->pdatos = NULL;
    for (uint16_t a = 0; a < p->numAsoc; a++) {
        libera_segs(&p->SegAsoc[a]);
        libera_lista(&p->PunAsoc[a]);
    }
    if (p->PunAsoc != NULL) mem_free(p->PunAsoc);
    if (p->SegAsoc != NULL) mem_free(p->SegAsoc);
    if (p->z != NULL) mem_free(p->z);
    p->PunAsoc = NULL;
    p->SegAsoc = NULL;
    p->z = NULL;
    p->numNiveles = 0;
    p->nivelesCalculados = CIERTO;
    // The base set must still look as inicia_lista left it, with no base of its own and no levels;
    // a base set that had been given a level range would stop here.
    ASERTO(p->PunBase.PunBase == NULL && p->PunBase.primerNivel == USHRT_MAX && p->PunBase.ultimoNivel == USHRT_MAX);
    libera_segs(&p->SegBase);
    libera_lista(&p->PunBase);
    p->numAsoc = 0;
}

// Rebuilds the pointers that lead from one part of the record to another. It is needed whenever
// the record changes address or the arrays of associated sets are reallocated; points need no
// care, since they refer to each other by index.
void cota_reenlaza_geo(geo_t *g)
{
    g->PunBase.PunBase = NULL;
    g->SegBase.puntos = &g->PunBase;
    // A set cut short by a damaged file may hold a count without its arrays.
    for (uint16_t a = 0; a < g->numAsoc; a++) {
        if (g->PunAsoc != NULL) g->PunAsoc[a].PunBase = &g->PunBase;
        if (g->SegAsoc != NULL) g->SegAsoc[a].puntos = g->PunAsoc != NULL ? &g->PunAsoc[a] : NULL;
    }
}

/* ---------------------------------------------------------------- associated sets and levels */

// Levels [desde, desde + n) made room for (n > 0) or removed (n < 0).
static void mueve_niveles(geo_t *g, uint16_t desde, int n)
{
    // Works on the z array alone; the callers shift the level ranges of the sets. With {0, 3, 6,
    // 9}, desde = 1 and n = 2, the 3 lands at position 3 and positions 1 and 2 are the new ones;
    // with n = -2 the result is {0, 9}.
    const uint16_t total = (uint16_t)(g->numNiveles + n);
    double *z = total > 0 ? (double *)mem_calloc(total, sizeof(double)) : NULL;
    for (uint16_t i = 0, j = 0; i < g->numNiveles; i++) {
        if (n < 0 && i >= desde && i < desde - n) continue;
        // Jumps over the gap once. When the new levels go at the very end, i never reaches desde
        // and the gap is simply the tail of the array.
        if (n > 0 && i == desde) j = (uint16_t)(j + n);
        z[j++] = g->z[i];
    }
    if (g->z != NULL) mem_free(g->z);
    g->z = z;
    g->numNiveles = total;
    // Levels that were added are not filled in here, so the heights count as pending.
    g->nivelesCalculados = FALSO;
}

// Flags arrays of n + 1 elements with a new one at position a.
static BOOL *inserta_flag(BOOL *asoc, uint16_t n, uint16_t a)
{
    ASERTO(n == 0 ? asoc == NULL : asoc != NULL);
    BOOL *v = (BOOL *)mem_calloc((size_t)n + 1, sizeof(BOOL));
    for (uint16_t i = 0; i < n && asoc != NULL; i++) v[i < a ? i : i + 1] = asoc[i];
    // The new set takes the point when its neighbours below and above both have it: {1, 1} with a
    // = 1 gives {1, 1, 1}, while {1, 0} gives {1, 0, 0}. At either end it starts as FALSO. The old
    // flags must already be in place, since both neighbours are read from v.
    v[a] = a > 0 && a < n && v[a - 1] && v[a + 1] ? CIERTO : FALSO;
    if (asoc != NULL) mem_free(asoc);
    return v;
}

static BOOL *quita_flag(BOOL *asoc, uint16_t n, uint16_t a)
{
    ASERTO(asoc != NULL);
    if (asoc == NULL) return NULL;
    // Keeps the rule that anyade checks: a base point has a flags array exactly when there are
    // associated sets.
    if (n <= 1) {
        mem_free(asoc);
        return NULL;   // no associated set left: no flags
    }
    BOOL *v = (BOOL *)mem_calloc((size_t)n - 1, sizeof(BOOL));
    for (uint16_t i = 0, j = 0; i < n; i++)
        if (i != a) v[j++] = asoc[i];
    mem_free(asoc);
    return v;
}

// asocs_abajo is the number of sets below the new one and so its index. With sets at levels 0-2
// and 3-4, inserting 2 levels at index 1 gives the new set 3-4 and moves the old one to 5-6.
void cota_inserta_asoc(uint16_t asocs_abajo, uint16_t numNiveles, geo_t *g, int16_t modo)
{
    ASERTO(asocs_abajo <= g->numAsoc);
    ASERTO(numNiveles > 0);
    ASERTO((uint32_t)g->numNiveles + numNiveles <= 0xFFFF && g->numAsoc < 0xFFFF);
    if (asocs_abajo > g->numAsoc || numNiveles == 0) return;
    const uint16_t desde = asocs_abajo == 0 ? 0 : (uint16_t)(g->PunAsoc[asocs_abajo - 1].ultimoNivel + 1);
    mueve_niveles(g, desde, numNiveles);

    const uint16_t n = g->numAsoc;
    cota_puntos_t *pa = (cota_puntos_t *)mem_calloc((size_t)n + 1, sizeof(cota_puntos_t));
    cota_segs_t *sa = (cota_segs_t *)mem_calloc((size_t)n + 1, sizeof(cota_segs_t));
    for (uint16_t i = 0; i < n; i++) {
        const uint16_t k = i < asocs_abajo ? i : (uint16_t)(i + 1);
        // The structure copy hands the point and segment lists over to the new arrays, so further
        // down the old arrays are freed but not the lists in them.
        pa[k] = g->PunAsoc[i];
        sa[k] = g->SegAsoc[i];
        if (i >= asocs_abajo) {
            pa[k].primerNivel = (uint16_t)(pa[k].primerNivel + numNiveles);
            pa[k].ultimoNivel = (uint16_t)(pa[k].ultimoNivel + numNiveles);
        }
    }
    inicia_lista(&pa[asocs_abajo], &g->PunBase);
    pa[asocs_abajo].primerNivel = desde;
    pa[asocs_abajo].ultimoNivel = (uint16_t)(desde + numNiveles - 1);
    pa[asocs_abajo].pfunc = g->PunBase.pfunc;
    sa[asocs_abajo].pfunc = g->SegBase.pfunc;
    if (g->PunAsoc != NULL) mem_free(g->PunAsoc);
    if (g->SegAsoc != NULL) mem_free(g->SegAsoc);
    g->PunAsoc = pa;
    g->SegAsoc = sa;
    // The count must be raised before relinking, which walks numAsoc sets; n keeps the old count
    // for the flag arrays below.
    g->numAsoc = (uint16_t)(n + 1);
    cota_reenlaza_geo(g);

    if (!modo) return;   // the caller gives the flags (the reader)
    for (uint16_t i = 0; i < g->PunBase.numero; i++)
        g->PunBase.lista[i].asoc = inserta_flag(g->PunBase.lista[i].asoc, n, asocs_abajo);
    for (uint16_t i = 0; i < g->SegBase.numero; i++)
        g->SegBase.lista[i].asoc = inserta_flag(g->SegBase.lista[i].asoc, n, asocs_abajo);
}

void cota_elimina_asoc(uint16_t asoc, geo_t *g)
{
    ASERTO(asoc < g->numAsoc);
    if (asoc >= g->numAsoc) return;
    const cota_puntos_t *x = &g->PunAsoc[asoc];
    // Taken before anything moves: x points into the array whose slots are shifted further down,
    // so after that it would describe another set.
    const int n = x->ultimoNivel - x->primerNivel + 1;
    mueve_niveles(g, x->primerNivel, -n);
    libera_segs(&g->SegAsoc[asoc]);
    libera_lista(&g->PunAsoc[asoc]);
    // The slot being overwritten was released just above. The last slot is left as a double of the
    // one before it and goes with the shrinking of the arrays. Removing 3-4 from 0-2, 3-4, 5-6
    // brings the last set down to 3-4.
    for (uint16_t i = asoc; i + 1 < g->numAsoc; i++) {
        g->PunAsoc[i] = g->PunAsoc[i + 1];
        g->SegAsoc[i] = g->SegAsoc[i + 1];
        g->PunAsoc[i].primerNivel = (uint16_t)(g->PunAsoc[i].primerNivel - n);
        g->PunAsoc[i].ultimoNivel = (uint16_t)(g->PunAsoc[i].ultimoNivel - n);
    }
    // quita_flag needs the count with the removed set still in it, which is why numAsoc goes down
    // after both loops.
    for (uint16_t i = 0; i < g->PunBase.numero; i++)
        g->PunBase.lista[i].asoc = quita_flag(g->PunBase.lista[i].asoc, g->numAsoc, asoc);
    for (uint16_t i = 0; i < g->SegBase.numero; i++)
        g->SegBase.lista[i].asoc = quita_flag(g->SegBase.lista[i].asoc, g->numAsoc, asoc);
    g->numAsoc--;
    if (g->numAsoc == 0) {
        mem_free(g->PunAsoc);
        mem_free(g->SegAsoc);
        g->PunAsoc = NULL;
        g->SegAsoc = NULL;
    } else {
        g->PunAsoc = (cota_puntos_t *)mem_realloc(g->PunAsoc, g->numAsoc * sizeof(cota_puntos_t));
        g->SegAsoc = (cota_segs_t *)mem_realloc(g->SegAsoc, g->numAsoc * sizeof(cota_segs_t));
    }
    // The sets have changed slot and the arrays may have changed address, so each segment set must
    // be pointed at its points again.
    cota_reenlaza_geo(g);
}

// Set asoc grows (n > 0) or shrinks (n < 0) at its top; the sets above follow.
static void cambia_niveles(geo_t *g, uint16_t asoc, int n)
{
    // Adding starts just above the set's top, removing n levels below that: for a set at 3-6 and n
    // = -2, levels 5 and 6 go and the set becomes 3-4. The old ultimoNivel is needed here, so the
    // ranges are changed afterwards.
    mueve_niveles(g, (uint16_t)(g->PunAsoc[asoc].ultimoNivel + 1 + (n < 0 ? n : 0)), n);
    g->PunAsoc[asoc].ultimoNivel = (uint16_t)(g->PunAsoc[asoc].ultimoNivel + n);
    for (uint16_t i = (uint16_t)(asoc + 1); i < g->numAsoc; i++) {
        g->PunAsoc[i].primerNivel = (uint16_t)(g->PunAsoc[i].primerNivel + n);
        g->PunAsoc[i].ultimoNivel = (uint16_t)(g->PunAsoc[i].ultimoNivel + n);
    }
}

void cota_inserta_niveles(geo_t *g, uint16_t asoc, uint16_t n)
{
    ASERTO(asoc < g->numAsoc);
    ASERTO(n > 0);
    if (asoc >= g->numAsoc || n == 0) return;
    cambia_niveles(g, asoc, n);
}

void cota_elimina_niveles(geo_t *g, uint16_t asoc, uint16_t n)
{
    ASERTO(asoc < g->numAsoc);
    if (asoc >= g->numAsoc) return;
    ASERTO(n > 0);
    // At least one level must stay, because a set without levels could not be told by its range;
    // to remove a whole set there is cota_elimina_asoc.
    ASERTO(n < g->PunAsoc[asoc].ultimoNivel - g->PunAsoc[asoc].primerNivel + 1);
    if (n == 0 || n >= g->PunAsoc[asoc].ultimoNivel - g->PunAsoc[asoc].primerNivel + 1) return;
    cambia_niveles(g, asoc, -(int)n);
}

/* ---------------------------------------------------------------- coordinates */

// Coordinates are evaluated on an explicit stack of frames, one a point
// being evaluated, so that a long chain of references needs no deep call
// stack.  A path through the references visits each point once at most,
// so a stack deeper than the points the set can see is a cycle: it is
// reported and the outputs are left as they were.

namespace {

struct marco_t {
    const cota_puntos_t *s;
    uint16_t ind;
    bool qx, qy;        // what the caller asked for
    int fase;
    double x, y;        // the result being built
    double x1, y1;      // first end of an aligned point
    bool sust;          // the moved point still stands for its replacement below
};

}  // namespace

static const cota_puntos_t *set_de(cota_ref_t r, const cota_puntos_t *s)
{
    // A base reference read inside an associated set leads to its base set; in the base set
    // itself, which has no PunBase, it stays where it is.
    return r.base && s->PunBase != NULL ? s->PunBase : s;
}

namespace {
// The coordinates remembered for one set: value and whether it is known.
struct recordadas_t {
    std::vector<double> x, y;
    // Known separately for each axis, since a frame may ask for one coordinate alone and a line
    // carries just one.
    std::vector<uint8_t> hay_x, hay_y;
};
}  // namespace

static int s_recuerda = 0;   // nesting of cota_recuerda_xy
// Keyed by the address of the set, so entries hold good while the sets neither move nor change;
// they are dropped when the outermost cota_recuerda_xy ends.
static std::unordered_map<const cota_puntos_t *, recordadas_t> s_recordadas;

void cota_recuerda_xy(BOOL activo)
{
    if (activo) {
        s_recuerda++;
        return;
    }
    ASERTO(s_recuerda > 0);
    // Calls may nest: an inner drawing that ends leaves the values for the outer one, and the last
    // close clears them.
    if (s_recuerda > 0 && --s_recuerda == 0) s_recordadas.clear();
}

static recordadas_t *recordadas(const cota_puntos_t *s)
{
    recordadas_t &r = s_recordadas[s];
    // A new entry starts with no elements, so this also does the first sizing. A set whose count
    // has changed loses what was remembered of it.
    if (r.x.size() != s->numero) {
        r.x.assign(s->numero, 0.0);
        r.y.assign(s->numero, 0.0);
        r.hay_x.assign(s->numero, 0);
        r.hay_y.assign(s->numero, 0);
    }
    return &r;
}

// With a moved point M (M.ind != USHRT_MAX) every reference to it reads its
// replacement N instead; below N, M is itself again.
static BOOL evalua(uint16_t ind, const cota_puntos_t *s, double *px, double *py, cota_ref_t M, cota_ref_t N)
{
    ASERTO(px != NULL || py != NULL);
    ASERTO_PUNTERO(s);
    if (s == NULL || (px == NULL && py == NULL)) return FALSO;
    const bool con_m = M.ind != USHRT_MAX;
    if (con_m) {
        ASERTO(N.ind != USHRT_MAX);
        // Base points refer to base points, so a base point can be replaced by another base point
        // but not by one of an associated set.
        if (M.base) ASERTO(N.base);
    } else {
        ASERTO(N.ind == USHRT_MAX);
    }
    // Enough for the longest chain that has no cycle: with 3 base points the limit is 5, while
    // such a chain takes 3 frames and one more for the origin.
    const size_t limite = (size_t)s->numero + (s->PunBase != NULL ? s->PunBase->numero : 0) + 2;
    std::vector<marco_t> pila;
    pila.push_back({s, ind, px != NULL, py != NULL, 0, 0.0, 0.0, 0.0, 0.0, con_m});
    double rx = 0.0, ry = 0.0;   // the result of the frame just finished
    // Pushing may move the whole stack, which leaves the reference m in the loop dangling. So each
    // step writes m.fase before it calls this and does not touch m again in that turn.
    auto hijo = [&](cota_ref_t r, const cota_puntos_t *en, bool qx, bool qy, bool sust) {
        pila.push_back({set_de(r, en), r.ind, qx, qy, 0, 0.0, 0.0, 0.0, 0.0, sust});
    };
    // With a replacement in force the values are not the points' real ones, so they are neither
    // read from the memory nor put there.
    const bool recuerda = s_recuerda > 0 && !con_m;
    const cota_puntos_t *ultimo_set = NULL;   // the last set looked up, and its record
    recordadas_t *ultimas = NULL;
    // Saves a map lookup while the chain stays in one set. Keeping the pointer is sound because an
    // unordered_map does not move its elements when others are added.
    auto de = [&](const cota_puntos_t *set) {
        if (set != ultimo_set) {
            ultimo_set = set;
            ultimas = recordadas(set);
        }
        return ultimas;
    };
    // Each turn advances the top frame by one step: it either pushes the reference it needs or
    // finishes, leaves its result in rx, ry and is popped, so that the frame below finds it there
    // on its next turn.
    while (!pila.empty()) {
        if (pila.size() > limite) {
            ASERTO_TEXTO(FALSO, "referencias de puntos en ciclo");
            return FALSO;
        }
        marco_t &m = pila.back();
        // The index alone is not enough, as both sets count from 0: the frame must also be in the
        // kind of set M names. Clearing sust lets N be defined from M: if N is M plus (1, 0),
        // reading M gives N, whose own reference then reads the real M instead of looping.
        if (m.fase == 0 && m.sust && m.ind == M.ind && (M.base ? m.s->PunBase == NULL : m.s->PunBase != NULL)) {
            m.ind = N.ind;
            m.s = set_de(N, m.s);
            m.sust = false;
        }
        bool fin = false;
        if (recuerda && m.fase == 0 && m.ind != USHRT_MAX && m.ind < m.s->numero) {
            const recordadas_t *r = de(m.s);
            // A hit needs each coordinate asked for; one that was not asked may be copied unset,
            // but the frame above does not use it.
            if ((!m.qx || r->hay_x[m.ind]) && (!m.qy || r->hay_y[m.ind])) {
                m.x = r->x[m.ind];
                m.y = r->y[m.ind];
                fin = true;
            }
        }
        if (fin) {
        } else if (m.ind == USHRT_MAX) {
            // The null reference stands for the origin, (0, 0), and is expected to carry the base
            // flag, which brings the frame to the base set.
            ASERTO(m.s->PunBase == NULL);
            m.x = m.y = 0.0;
            fin = true;
        } else if (m.ind >= m.s->numero) {
            ASERTO(m.ind < m.s->numero);
            return FALSO;
        } else {
            const cota_punto_t *p = &m.s->lista[m.ind];
            const cota_puntos_t *en = m.s;
            switch (p->tipo) {
            case COTA_COORD:
                // One reference serves both axes, so its chain is walked once for the pair instead
                // of once for x and again for y.
                if (m.qx && m.qy && cota_mismo_punto(p->coord.puntox, p->coord.puntoy)) {
                    if (m.fase == 0) {
                        m.fase = 3;
                        hijo(p->coord.puntox, en, true, true, m.sust);
                    } else {
                        m.x = rx + p->coord.incrx;
                        m.y = ry + p->coord.incry;
                        fin = true;
                    }
                } else if (m.fase == 0) {
                    // The phase moves on even when x is not wanted: no child is pushed and the
                    // next turn goes straight to y. With x read from a point at x = 2 plus 3, and
                    // y from one at y = 4 plus 1, the result is (5, 5).
                    m.fase = 1;
                    if (m.qx) hijo(p->coord.puntox, en, true, false, m.sust);
                    else rx = 0.0;
                } else if (m.fase == 1) {
                    m.x = rx + p->coord.incrx;
                    m.fase = 2;
                    if (m.qy) hijo(p->coord.puntoy, en, false, true, m.sust);
                    else ry = 0.0;
                } else {
                    m.y = ry + p->coord.incry;
                    fin = true;
                }
                break;
            case COTA_ALIN:
                if (m.fase == 0) {
                    // Both ends are asked for whole, even when the caller wants one coordinate,
                    // since the length between them depends on both.
                    ASERTO(!cota_mismo_punto(p->alin.punto1, p->alin.punto2));
                    m.fase = 1;
                    hijo(p->alin.punto1, en, true, true, m.sust);
                } else if (m.fase == 1) {
                    // Set aside because the second end will come back in the same rx, ry.
                    m.x1 = rx;
                    m.y1 = ry;
                    m.fase = 2;
                    hijo(p->alin.punto2, en, true, true, m.sust);
                } else {
                    const double L = std::hypot(rx - m.x1, ry - m.y1);
                    // incr is a distance from the first end towards the second: from (0, 0) to (4,
                    // 3) the length is 5, so 2.5 gives t = 0.5 and the point (2, 1.5). A value
                    // above the length goes past the second end; coinciding ends give the first
                    // one.
                    const double t = L > 0.0 ? p->alin.incr / L : 0.0;
                    m.x = m.x1 + (rx - m.x1) * t;
                    m.y = m.y1 + (ry - m.y1) * t;
                    fin = true;
                }
                break;
            case COTA_HORVER: {
                const bool h = p->horver.HoV == 'H';
                ASERTO(h || p->horver.HoV == 'V');
                if (h) ASERTO(!m.qx);
                else ASERTO(!m.qy);
                if (m.fase == 0) {
                    m.fase = 1;
                    // An 'H' line carries y and a 'V' line x, so just that coordinate is asked of
                    // the reference, which may then be a line of the same kind.
                    if (h ? m.qy : m.qx) hijo(p->horver.punto, en, !h, h, m.sust);
                    else rx = ry = 0.0;
                } else {
                    if (h) m.y = ry + p->horver.incr;
                    else m.x = rx + p->horver.incr;
                    fin = true;
                }
                break;
            }
            default: ERROR_INTERNO(); return FALSO;
            }
        }
        if (fin) {
            if (recuerda && m.ind != USHRT_MAX && m.ind < m.s->numero) {
                recordadas_t *r = de(m.s);
                // Just what was asked is recorded; marking the other axis as known would hand out
                // an unfinished value later.
                if (m.qx) {
                    r->x[m.ind] = m.x;
                    r->hay_x[m.ind] = 1;
                }
                if (m.qy) {
                    r->y[m.ind] = m.y;
                    r->hay_y[m.ind] = 1;
                }
            }
            rx = m.x;
            ry = m.y;
            // Copied before the pop, which destroys the frame m refers to.
            const bool qx = m.qx, qy = m.qy;
            pila.pop_back();
            if (pila.empty()) {
                // The outputs are written here, when the first frame ends, so a cycle or an index
                // out of range leaves them untouched.
                if (px != NULL && qx) *px = rx;
                if (py != NULL && qy) *py = ry;
            }
        }
    }
    return CIERTO;
}

void cota_xy_punto(uint16_t ind, const cota_puntos_t *puntos, double *x, double *y)
{
    // Two null references mean that no point is replaced.
    cota_xy_punto_sust(ind, puntos, x, y, cota_punto_nulo(), cota_punto_nulo());
}

void cota_xy_punto_sust(uint16_t ind, const cota_puntos_t *puntos, double *x, double *y, cota_ref_t movido,
                        cota_ref_t nuevo)
{
    // An 'H' line has no x and a 'V' line no y: only what it carries is given.
    if (puntos != NULL && ind < puntos->numero && puntos->lista[ind].tipo == COTA_HORVER) {
        if (puntos->lista[ind].horver.HoV == 'H') {
            ASERTO(x == NULL);
            x = NULL;
        } else {
            ASERTO(y == NULL);
            y = NULL;
        }
        // The caller asked for nothing that the line has; evalua requires at least one output.
        if (x == NULL && y == NULL) return;
    }
    evalua(ind, puntos, x, y, movido, nuevo);
}

void cota_xy_ref(cota_ref_t r, const cota_puntos_t *puntos, double *x, double *y)
{
    if (puntos == NULL) return;
    // The set is chosen from the reference's flag, so a point's stored reference can be passed
    // with the set the point belongs to. A null one gives the origin.
    cota_xy_punto(r.ind, set_de(r, puntos), x, y);
}

// CIERTO when no reference of the set, followed within the set, comes back
// to a point it started from (the base set is checked apart: references
// from an associated set into it cannot come back).
BOOL cota_refs_sin_ciclo(const cota_puntos_t *s)
{
    const BOOL propia = s->PunBase == NULL ? CIERTO : FALSO;   // the flag of a reference within the set
    std::vector<uint8_t> color(s->numero, 0);                  // 0 unseen, 1 on the path, 2 done
    auto refs = [&](uint16_t i, cota_ref_t out[2]) -> int {
        const cota_punto_t *p = &s->lista[i];
        int n = 0;
        auto pon = [&](cota_ref_t r) {
            // Drops references that cannot close a loop here: the origin, indexes outside the list
            // and, in an associated set, references into the base set.
            if (r.ind != USHRT_MAX && r.base == propia && r.ind < s->numero) out[n++] = r;
        };
        switch (p->tipo) {
        case COTA_COORD: pon(p->coord.puntox); pon(p->coord.puntoy); break;
        case COTA_ALIN: pon(p->alin.punto1); pon(p->alin.punto2); break;
        case COTA_HORVER: pon(p->horver.punto); break;
        default: break;
        }
        return n;
    };
    std::vector<std::pair<uint16_t, int>> pila;
    for (uint16_t i0 = 0; i0 < s->numero; i0++) {
        if (color[i0] != 0) continue;
        color[i0] = 1;
        pila.push_back({i0, 0});
        while (!pila.empty()) {
            // k is the next reference to follow and lives in the stack entry, so it survives while
            // a child is explored. The push below may move the entries, hence i and k are not used
            // after it.
            auto &[i, k] = pila.back();
            cota_ref_t r[2];
            const int n = refs(i, r);
            if (k < n) {
                const uint16_t j = r[k++].ind;
                // Meeting a point still on the path closes a loop: with 0 referring to 1 and 1 to
                // 0, both are on the path when 0 turns up again. A point already done (2) is fine,
                // as when x and y share a reference.
                if (color[j] == 1) return FALSO;
                if (color[j] == 0) {
                    color[j] = 1;
                    pila.push_back({j, 0});
                }
            } else {
                color[i] = 2;
                pila.pop_back();
            }
        }
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- segments */

cota_segs_t *cota_segs_geo(BOOL de_base, uint16_t asoc, geo_t *g)
{
    if (de_base) return &g->SegBase;
    ASERTO(asoc < g->numAsoc);
    // The result points into the array of sets, so inserting or removing a set makes it stale.
    return asoc < g->numAsoc ? &g->SegAsoc[asoc] : NULL;
}

void cota_quita_seg(uint16_t seg, BOOL, uint16_t, cota_segs_t *s)
{
    ASERTO(seg < s->numero);
    if (seg >= s->numero) return;
    libera_datos(s->pfunc, s->lista[seg].datos);
    if (s->lista[seg].asoc != NULL) mem_free(s->lista[seg].asoc);
    // Order is not kept: removing 1 out of four segments turns number 3 into number 1. Kept
    // indexes must allow for it, and a loop that removes segments has to look at the same index
    // again.
    s->lista[seg] = s->lista[s->numero - 1];   // the last one takes its place
    if (--s->numero == 0) {
        mem_free(s->lista);
        s->lista = NULL;
    } else {
        s->lista = (cota_seg_t *)mem_realloc(s->lista, s->numero * sizeof(cota_seg_t));
    }
}


/* ---------------------------------------------------------------- adding points */

BOOL *cota_crea_asoc(BOOL valor, uint16_t numAsoc)
{
    // NULL rather than an empty array: a base point of a geometry without associated sets must
    // have no flags.
    if (numAsoc == 0) return NULL;
    BOOL *v = (BOOL *)mem_calloc(numAsoc, sizeof(BOOL));
    for (uint16_t i = 0; i < numAsoc; i++) v[i] = valor;
    return v;
}

// A reference given to an adder names a point the set sees.
static void comprueba_ref_nueva(cota_ref_t r, const cota_puntos_t *s)
{
    if (s->PunBase == NULL) {
        // In the base set a reference carries the base flag, the origin's included. The index must
        // be that of a point already in the list, so a point being added cannot refer to itself or
        // to a later one, and adding alone makes no cycle.
        ASERTO(r.base);
        ASERTO(r.ind == USHRT_MAX || r.ind < s->numero);
    } else if (r.ind != USHRT_MAX) {
        ASERTO(r.ind < (r.base ? s->PunBase->numero : s->numero));
    }
}

// A full set is refused: the caller keeps its data and array.
static uint16_t anyade(const cota_punto_t &q, cota_puntos_t *s, uint16_t numAsoc)
{
    // USHRT_MAX is the null index, so the last usable one is 65534 and it is also the answer for a
    // full set.
    ASERTO(s->numero < USHRT_MAX);
    if (s->numero >= USHRT_MAX) return USHRT_MAX;
    // Base points have flags when there are associated sets; points of an associated set have
    // none.
    if (s->PunBase == NULL) ASERTO((numAsoc > 0) == (q.asoc != NULL));
    else ASERTO(q.asoc == NULL);
    // The list may move, so pointers to points taken before an addition must not be used after it;
    // indexes stay good.
    s->lista = (cota_punto_t *)mem_realloc(s->lista, ((size_t)s->numero + 1) * sizeof(cota_punto_t));
    // A shallow copy: from here on the set owns the data and the flags array, and releases them
    // with the point.
    s->lista[s->numero] = q;
    return s->numero++;
}

uint16_t cota_anyade_horver(cota_ref_t punto, double incr, char HoV, void *datos, BOOL *asoc,
                            cota_puntos_t *puntos, uint16_t numAsoc)
{
    comprueba_ref_nueva(punto, puntos);
    if (HoV != 'H') {
        ASERTO(HoV == 'V');
        HoV = 'V';
    }
    cota_punto_t q;
    memset(&q, 0, sizeof q);
    q.tipo = COTA_HORVER;
    q.horver.punto = punto;
    q.horver.incr = incr;
    q.horver.HoV = HoV;
    q.asoc = asoc;
    q.datos = datos;
    return anyade(q, puntos, numAsoc);
}

uint16_t cota_anyade_coord(const cota_ref_t *puntox, double incrx, const cota_ref_t *puntoy, double incry, void *datos,
                           BOOL *asoc, cota_puntos_t *puntos, uint16_t numAsoc)
{
    // A point with one coordinate is a line, and the kinds cross over: no x reference means that
    // just y is fixed, an 'H' line; no y reference gives a 'V' line.
    if (puntox == NULL) {
        ASERTO_PUNTERO(puntoy);
        if (puntoy == NULL) return USHRT_MAX;
        return cota_anyade_horver(*puntoy, incry, 'H', datos, asoc, puntos, numAsoc);
    }
    if (puntoy == NULL) return cota_anyade_horver(*puntox, incrx, 'V', datos, asoc, puntos, numAsoc);
    comprueba_ref_nueva(*puntox, puntos);
    comprueba_ref_nueva(*puntoy, puntos);
    cota_punto_t q;
    memset(&q, 0, sizeof q);
    q.tipo = COTA_COORD;
    q.coord.puntox = *puntox;
    q.coord.puntoy = *puntoy;
    q.coord.incrx = incrx;
    q.coord.incry = incry;
    q.asoc = asoc;
    q.datos = datos;
    return anyade(q, puntos, numAsoc);
}

uint16_t cota_anyade_alin(cota_ref_t punto1, cota_ref_t punto2, double incr, void *datos, BOOL *asoc,
                          cota_puntos_t *puntos, uint16_t numAsoc)
{
    // The ends give the direction along which incr is measured, so they must be two real and
    // different points; the origin cannot serve as one.
    ASERTO(punto1.ind != USHRT_MAX && punto2.ind != USHRT_MAX);
    ASERTO(!cota_mismo_punto(punto1, punto2));
    comprueba_ref_nueva(punto1, puntos);
    comprueba_ref_nueva(punto2, puntos);
    cota_punto_t q;
    memset(&q, 0, sizeof q);
    q.tipo = COTA_ALIN;
    q.alin.punto1 = punto1;
    q.alin.punto2 = punto2;
    q.alin.incr = incr;
    q.asoc = asoc;
    q.datos = datos;
    return anyade(q, puntos, numAsoc);
}

/* ---------------------------------------------------------------- search and creation */

// Calls f(point, its reference) for the candidates a set sees: its own
// points, then (an associated set) the base points of set asoc.
template <typename F> static void candidatos(const cota_puntos_t *s, uint16_t asoc, F f)
{
    // Own points come first, and the searches replace a candidate only by a strictly better one,
    // so on a full tie the set's own point beats a base point.
    const BOOL base = s->PunBase == NULL ? CIERTO : FALSO;
    for (uint16_t i = 0; i < s->numero; i++) f(s->lista[i], cota_ref(i, base));
    if (base) return;
    const cota_puntos_t *b = s->PunBase;
    for (uint16_t i = 0; i < b->numero; i++) {
        const cota_punto_t &q = b->lista[i];
        // Base points that are not part of set asoc are invisible to it; USHRT_MAX lets all of
        // them through.
        if (asoc != USHRT_MAX && (q.asoc == NULL || !q.asoc[asoc])) continue;
        f(q, cota_ref(i, CIERTO));
    }
}

BOOL cota_punto_cercano(double x, double y, double tol, char tipo, uint16_t asoc, const cota_puntos_t *s,
                        cota_ref_t *res)
{
    double mejor = 1.7976931348623157e308;
    BOOL hay = FALSO;
    candidatos(s, asoc, [&](const cota_punto_t &q, cota_ref_t r) {
        // Starting from the place itself makes a coordinate that is not read count as no distance,
        // so an 'H' line is judged by y alone and a 'V' line by x alone.
        double px = x, py = y;
        const cota_puntos_t *en = set_de(r, s);
        if (tipo == ' ') {
            if (q.tipo == COTA_HORVER) return;
            cota_xy_punto(r.ind, en, &px, &py);
        } else {
            if (q.tipo != COTA_HORVER || q.horver.HoV != tipo) return;
            if (tipo == 'H') cota_xy_punto(r.ind, en, NULL, &py);
            else cota_xy_punto(r.ind, en, &px, NULL);
        }
        // The tolerance is a square, not a circle: with tol = 0.1 an offset of (0.09, 0.09) is
        // accepted though it is about 0.127 away. The true distance then picks among those
        // accepted.
        if (std::fabs(px - x) > tol || std::fabs(py - y) > tol) return;
        const double d = std::hypot(px - x, py - y);
        if (d < mejor) {
            mejor = d;
            *res = r;
            hay = CIERTO;
        }
    });
    return hay;
}

// Picks for each axis the candidate with the smallest offset and makes the point relative to it,
// so the new dimensions are short. With x or y NULL the result is a line instead of a point.
cota_ref_t cota_crea_punto_xy(const double *x, const double *y, double tol, void *datos, uint16_t numAsoc,
                              uint16_t asoc, BOOL *asocArray, cota_puntos_t *s)
{
    ASERTO(x != NULL || y != NULL);
    struct eleccion_t {
        BOOL hay = FALSO;
        cota_ref_t r;
        double d = 0, otro = 0;   // the offset on its axis, the other one when offered
        BOOL con_otro = FALSO;
        int tipo = COTA_COORD;
    } ex, ey;
    candidatos(s, asoc, [&](const cota_punto_t &q, cota_ref_t r) {
        const cota_puntos_t *en = set_de(r, s);
        // A candidate helps an axis if that axis is wanted and it has such a coordinate: an 'H'
        // line offers no x, a 'V' line no y.
        const bool da_x = x != NULL && !(q.tipo == COTA_HORVER && q.horver.HoV == 'H');
        const bool da_y = y != NULL && !(q.tipo == COTA_HORVER && q.horver.HoV != 'H');
        double px = 0, py = 0;
        if (da_x && da_y) cota_xy_punto(r.ind, en, &px, &py);
        else if (da_x) cota_xy_punto(r.ind, en, &px, NULL);
        else if (da_y) cota_xy_punto(r.ind, en, NULL, &py);
        // Wanted minus candidate, so the offset can be used directly as the increment of the new
        // point.
        const double dx = da_x ? *x - px : 0, dy = da_y ? *y - py : 0;
        auto elige = [&](eleccion_t &e, bool da, double d, bool da_otro, double o) {
            if (!da) return;
            bool mejor = !e.hay || std::fabs(d) < std::fabs(e.d);
            // On equal offsets the candidate that is also nearer on the other axis wins: for (5,
            // 2), points (5, 9) and (5, 3) both have x offset 0, and the second is taken since 1
            // is less than 7.
            if (e.hay && std::fabs(d) == std::fabs(e.d) && da_otro && (!e.con_otro || std::fabs(o) < std::fabs(e.otro)))
                mejor = true;
            if (!mejor) return;
            e.hay = CIERTO;
            e.r = r;
            e.d = d;
            e.otro = o;
            e.con_otro = da_otro ? CIERTO : FALSO;
            e.tipo = q.tipo;
        };
        elige(ex, da_x, dx, da_y, dy);
        elige(ey, da_y, dy, da_x, dx);
    });
    cota_ref_t rx = cota_punto_nulo(), ry = cota_punto_nulo();
    // Without a candidate the reference stays null, the origin, and the increment is the
    // coordinate itself.
    double ix = x != NULL ? *x : 0, iy = y != NULL ? *y : 0;
    if (x != NULL && ex.hay) {
        rx = ex.r;
        // Within the tolerance the increment becomes exactly 0: with tol = 0.01 an offset of 0.004
        // puts the point on the reference's x, not on the x asked for.
        ix = std::fabs(ex.d) <= tol ? 0.0 : ex.d;
    }
    if (y != NULL && ey.hay) {
        ry = ey.r;
        iy = std::fabs(ey.d) <= tol ? 0.0 : ey.d;
    }
    if (x != NULL && y != NULL && ex.hay && ey.hay) {
        if (ix == 0.0 && iy == 0.0) {
            // Offsets of 0 from one and the same point would mean that a point already stands
            // here; cota_entra_punto looks for that before it creates one.
            ASERTO(!cota_mismo_punto(rx, ry));
        } else if (ix == 0.0 && ex.tipo != COTA_HORVER && ex.con_otro) {
            ry = rx;   // on that point's vertical: its y too
            iy = std::fabs(ex.otro) <= tol ? 0.0 : ex.otro;
        } else if (iy == 0.0 && ey.tipo != COTA_HORVER && ey.con_otro) {
            rx = ry;
            ix = std::fabs(ey.otro) <= tol ? 0.0 : ey.otro;
        }
    }
    const BOOL base = s->PunBase == NULL ? CIERTO : FALSO;
    const uint16_t i = cota_anyade_coord(x != NULL ? &rx : NULL, ix, y != NULL ? &ry : NULL, iy, datos, asocArray, s,
                                         numAsoc);
    // When the set was full, the index in the result is USHRT_MAX, and the caller still owns the
    // data and flags.
    return cota_ref(i, base);
}

/* ---------------------------------------------------------------- copies */

BOOL *cota_copia_asoc(const BOOL *asoc, BOOL de_base, uint16_t numAsoc)
{
    // Just base points carry flags, so a point of an associated set, or a geometry without such
    // sets, copies to NULL.
    if (!de_base || numAsoc == 0) {
        ASERTO(asoc == NULL);
        return NULL;
    }
    ASERTO_PUNTERO(asoc);
    BOOL *v = (BOOL *)mem_calloc(numAsoc, sizeof(BOOL));
    if (asoc != NULL) memcpy(v, asoc, (size_t)numAsoc * sizeof(BOOL));
    return v;
}

static void *copia_datos(const cota_ganchos_t *t, const void *datos)
{
    // Without data no hook is called, so a table without a copy slot serves elements that hold
    // none.
    if (datos == NULL) return NULL;
    void *d = NULL;
    cfunc_copia_datos(t, &d, datos);
    return d;
}

static void copia_lista(cota_puntos_t *n, const cota_puntos_t *o, BOOL de_base, uint16_t numAsoc,
                        cota_puntos_t *base)
{
    *n = *o;
    // The structure copy has brought the count, level range and hooks; the base and list pointers
    // must be replaced or both sets would share them. References between points are indexes and
    // hold in the copy unchanged.
    n->PunBase = base;
    n->lista = o->numero > 0 ? (cota_punto_t *)mem_calloc(o->numero, sizeof(cota_punto_t)) : NULL;
    for (uint16_t i = 0; i < o->numero; i++) {
        n->lista[i] = o->lista[i];
        n->lista[i].asoc = cota_copia_asoc(o->lista[i].asoc, de_base, numAsoc);
        n->lista[i].datos = copia_datos(o->pfunc, o->lista[i].datos);
    }
}

static void copia_segs(cota_segs_t *n, const cota_segs_t *o, BOOL de_base, uint16_t numAsoc)
{
    *n = *o;
    // The new set's puntos still leads to the original's points after this function:
    // cota_copia_geo relinks it, and a caller of cota_copia_segs has to set it.
    n->lista = o->numero > 0 ? (cota_seg_t *)mem_calloc(o->numero, sizeof(cota_seg_t)) : NULL;
    for (uint16_t i = 0; i < o->numero; i++) {
        n->lista[i] = o->lista[i];
        n->lista[i].asoc = cota_copia_asoc(o->lista[i].asoc, de_base, numAsoc);
        n->lista[i].datos = copia_datos(o->pfunc, o->lista[i].datos);
    }
}

void cota_copia_geo(geo_t *n, const geo_t *o)
{
    // The destination is overwritten without being released, so it must hold nothing of its own.
    // captura and datos_app are copied as pointers and end up shared by both geometries.
    ASERTO(n != o);
    *n = *o;
    n->pdatos = copia_datos(o->pfunc, o->pdatos);
    copia_lista(&n->PunBase, &o->PunBase, CIERTO, o->numAsoc, NULL);
    copia_segs(&n->SegBase, &o->SegBase, CIERTO, o->numAsoc);
    n->PunAsoc = o->numAsoc > 0 ? (cota_puntos_t *)mem_calloc(o->numAsoc, sizeof(cota_puntos_t)) : NULL;
    n->SegAsoc = o->numAsoc > 0 ? (cota_segs_t *)mem_calloc(o->numAsoc, sizeof(cota_segs_t)) : NULL;
    for (uint16_t a = 0; a < o->numAsoc; a++) {
        // numAsoc is passed but makes no flags here, because the set is not the base one.
        copia_lista(&n->PunAsoc[a], &o->PunAsoc[a], FALSO, o->numAsoc, &n->PunBase);
        copia_segs(&n->SegAsoc[a], &o->SegAsoc[a], FALSO, o->numAsoc);
    }
    n->z = o->numNiveles > 0 ? (double *)mem_calloc(o->numNiveles, sizeof(double)) : NULL;
    if (n->z != NULL && o->z != NULL) memcpy(n->z, o->z, (size_t)o->numNiveles * sizeof(double));
    // Until this point the copied segment sets still lead to the points of the original.
    cota_reenlaza_geo(n);
}

/* ---------------------------------------------------------------- move */

void cota_mueve_geo(geo_t *n, geo_t *o, void *captura, void *datos_app, void *argumento)
{
    ASERTO(n != o);
    if (n == o) return;
    *n = *o;   // the lists change owner
    n->pdatos = NULL;
    // The geometry's own data change hands through the assign hook, not with the structure copy;
    // the points' data go along with their lists.
    if (o->pdatos != NULL) cfunc_asigna_datos(o->pfunc, &n->pdatos, o->pdatos);
    n->captura = captura;
    n->datos_app = datos_app;
    cota_reenlaza_geo(n);
    // Emptied without releasing anything, since the lists now belong to n. The source keeps its
    // hooks, captura and datos_app, gets fresh data from its hook and can be used again as an
    // empty geometry.
    cota_inic_geo(o, n->tipo, n->pfunc, n->PunBase.pfunc, n->SegBase.pfunc, o->captura, o->datos_app,
                       argumento);
}

/* ---------------------------------------------------------------- entry at a place */

BOOL cota_entra_punto(double x, double y, double tol, void *datos, uint16_t numAsoc, uint16_t asoc, BOOL *asocArray,
                      cota_puntos_t *puntos, cota_ref_t *resultado)
{
    // FALSO means that a point was already there: resultado names it, and the new data and flags
    // were not taken, so they remain the caller's to release.
    if (cota_punto_cercano(x, y, tol, ' ', asoc, puntos, resultado)) return FALSO;
    *resultado = cota_crea_punto_xy(&x, &y, tol, datos, numAsoc, asoc, asocArray, puntos);
    return CIERTO;
}

BOOL cota_entra_horver(double x, double y, double tol, char HoV, void *datos, uint16_t numAsoc, uint16_t asoc,
                       BOOL *asocArray, cota_puntos_t *puntos, cota_ref_t *resultado)
{
    if (HoV != 'H') {
        ASERTO(HoV == 'V');
        HoV = 'V';
    }
    // Finds a line of the same kind within the tolerance on its own axis; the other coordinate of
    // the place plays no part. As with points, FALSO leaves data and flags with the caller.
    if (cota_punto_cercano(x, y, tol, HoV, asoc, puntos, resultado)) return FALSO;
    *resultado = HoV == 'H' ? cota_crea_punto_xy(NULL, &y, tol, datos, numAsoc, asoc, asocArray, puntos)
                            : cota_crea_punto_xy(&x, NULL, tol, datos, numAsoc, asoc, asocArray, puntos);
    return CIERTO;
}

uint16_t cota_num_base_en_asoc(const cota_puntos_t *puntos, uint16_t asoc)
{
    // Meant for an associated set, as it counts the points of its base set that are flagged in set
    // asoc; a base set gives 0.
    ASERTO_PUNTERO(puntos->PunBase);
    if (puntos->PunBase == NULL) return 0;
    const cota_puntos_t *b = puntos->PunBase;
    uint16_t n = 0;
    for (uint16_t i = 0; i < b->numero; i++) {
        ASERTO_PUNTERO(b->lista[i].asoc);
        if (b->lista[i].asoc != NULL && b->lista[i].asoc[asoc]) n++;
    }
    return n;
}

uint16_t cota_asoc_nivel(uint16_t nivel, const geo_t *geo)
{
    uint16_t i = 0;
    while (i < geo->numAsoc && !(geo->PunAsoc[i].primerNivel <= nivel && nivel <= geo->PunAsoc[i].ultimoNivel)) i++;
    // The sets tile the levels, so a valid level falls in exactly one: with 0-2 and 3-4, level 3
    // gives 1. A level outside them is reported and answered with 0.
    ASERTO(i < geo->numAsoc);
    return i < geo->numAsoc ? i : 0;
}

/* ---------------------------------------------------------------- set operations and accessors */

cota_puntos_t *cota_puntos_geo(BOOL de_base, uint16_t asoc, geo_t *geo)
{
    if (de_base) return &geo->PunBase;
    ASERTO(asoc < geo->numAsoc);
    // As with cota_segs_geo, the pointer holds until a set is inserted or removed.
    return asoc < geo->numAsoc ? &geo->PunAsoc[asoc] : NULL;
}

void cota_comprueba_ref(cota_ref_t r, const cota_puntos_t *puntos)
{
    const cota_puntos_t *s = r.base && puntos->PunBase != NULL ? puntos->PunBase : puntos;
    // Stricter than the check made when adding: the null reference fails here, its index being
    // above any count.
    ASERTO(r.ind < s->numero);
}

void cota_inic_puntos(cota_puntos_t *puntos, cota_puntos_t *base) { inicia_lista(puntos, base); }

void cota_libera_puntos(cota_puntos_t *puntos, BOOL de_base, uint16_t numAsoc)
{
    for (uint16_t i = 0; i < puntos->numero; i++) {
        cfunc_libera_datos(puntos->pfunc, puntos->lista[i].datos);
        // Data and flags are cleared once freed, because libera_lista walks the same points
        // afterwards and would free them a second time.
        puntos->lista[i].datos = NULL;
        cota_libera_asoc(&puntos->lista[i].asoc, de_base, numAsoc);
    }
    libera_lista(puntos);
    inicia_lista(puntos, puntos->PunBase);
}

void cota_copia_puntos(cota_puntos_t *nuevo, const cota_puntos_t *puntos, BOOL de_base, uint16_t numAsoc,
                       cota_puntos_t *base)
{
    copia_lista(nuevo, puntos, de_base, numAsoc, base);
}

void cota_libera_asoc(BOOL **asoc, BOOL de_base, uint16_t numAsoc)
{
    // The counterpart of cota_crea_asoc: flags are expected on a base point when there are
    // associated sets, and nowhere else.
    if (de_base && numAsoc > 0) {
        ASERTO_PUNTERO(*asoc);
    } else {
        ASERTO(*asoc == NULL);
    }
    if (*asoc != NULL) mem_free(*asoc);
    *asoc = NULL;
}

uint16_t cota_anyade_h(cota_ref_t punto, double incr, void *datos, BOOL *asoc, cota_puntos_t *puntos,
                       uint16_t numAsoc)
{
    return cota_anyade_horver(punto, incr, 'H', datos, asoc, puntos, numAsoc);
}

uint16_t cota_anyade_v(cota_ref_t punto, double incr, void *datos, BOOL *asoc, cota_puntos_t *puntos,
                       uint16_t numAsoc)
{
    return cota_anyade_horver(punto, incr, 'V', datos, asoc, puntos, numAsoc);
}

void cota_inic_segs(cota_segs_t *segmentos, cota_puntos_t *puntos)
{
    // The hook table is left as it is; it must be set before data are released or copied through
    // this set.
    segmentos->numero = 0;
    segmentos->lista = NULL;
    segmentos->puntos = puntos;
}

void cota_libera_segs(cota_segs_t *segmentos, BOOL, uint16_t) { libera_segs(segmentos); }

void cota_copia_segs(cota_segs_t *nuevo, const cota_segs_t *segmentos, BOOL de_base, uint16_t numAsoc)
{
    copia_segs(nuevo, segmentos, de_base, numAsoc);
}
