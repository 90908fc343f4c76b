// p_refere.cpp - rows of framed labels (see p_refere.h).
#include "p_refere.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "defmath.h"
#include "polig2d.h"
#include "rectng.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan_primitivas.h"

// Lays out rows of framed labels so that neighbours do not overlap. Each request becomes an item
// with its stacked words, whose outlines live in one shared zone that serves for measuring, moving
// and drawing. Placement sorts the items by x, centres the words on them, raises clashing words to
// higher levels and then lowers those that fit into gaps, shifted sideways if needed. Sorting must
// come first, because the neighbour scans stop early on x order. Text changes and deletions do not
// place the row again.
#define MODULO_FUENTE "p_refere (PORTICO)"

#define REF_SIN_HUECO 1e20   // no word on that side

namespace {

// One word of an item. Within an item the levels rise strictly from first to last: raising lifts a
// word with all those after it, and lowering never tries a level at or below the previous word.
// The last word is therefore the highest.
struct hermana_t {
    palabra_t *palabra;   // owned
    double long_texto;    // length of the plain text
    uint16_t nivel;       // 1 the lowest
};

// The abscissa asked for and the words stacked on it. x stays the reference point of the item: a
// word's own x can differ after ref_BajaNiveles shifts it sideways. The owner pointer is compared
// and handed back, never followed or freed here.
struct ref_item {
    std::vector<hermana_t> hermanas;
    double x;
    int16_t estado_a, estado_b;
    void *dueno;
};

// The nearest word of a side at one level, and its distance.
struct hueco_t {
    double dist = REF_SIN_HUECO;
    uint32_t item = UINT32_MAX;
    uint16_t herm = 0;
};

}   // namespace

struct referencias_t {
    const dib_bandas_t *portico;
    uint16_t num_niveles;
    double y;
    double alto_texto, ancho_texto;
    double alto_nivel;
    double separa_ref;
    // Owned pointers, in ascending x after ref_Coloca; an index is a position in this order, not
    // in the order of the requests.
    std::vector<ref_item *> items;
    Zona2D *zona;
    struct limites_t *vacio;   // answered for a row without words
    BOOL avisado;              // the level bound was reported once
    double alcance;            // no word reaches farther than this from its item's x
};

/* ---------------------------------------------------------------- requests */

conjunto_referencias *ref_CreaPeticion(double x, void *dueno, uint16_t numRefs, const char *const *refs,
                                       int16_t estado_a, int16_t estado_b)
{
    conjunto_referencias *p = new conjunto_referencias{};
    p->x = x;
    p->dueno = dueno;
    p->estado_a = estado_a;
    p->estado_b = estado_b;
    uint16_t aux_numRefs = 0;
    for (uint16_t i = 0; refs != NULL && i < numRefs; i++)
        if (refs[i] != NULL) aux_numRefs++;
    ASERTO(numRefs == aux_numRefs);
    // Null texts are left out, and the array is sized by the first count: "a", null, "b" gives two
    // entries. With no text at all refs stays null, which delete[] accepts.
    if (aux_numRefs > 0) {
        p->refs = new char *[aux_numRefs];
        for (uint16_t i = 0; i < numRefs; i++)
            if (refs[i] != NULL) p->refs[p->numRefs++] = cad_duplica(refs[i]);
    }
    return p;
}

void ref_DestruirPeticion(conjunto_referencias *peticion)
{
    ASERTO_PUNTERO(peticion);
    if (peticion == NULL) return;
    for (uint16_t i = 0; i < peticion->numRefs; i++) cad_libera(peticion->refs[i]);
    delete[] peticion->refs;
    delete peticion;
}

/* ---------------------------------------------------------------- helpers */

static Plg2D *poligono(const referencias_t *r, const palabra_t *pal)
{
    return pal->indice != PAL_SIN_INDICE ? Zona2D_GetPoligono(r->zona, pal->indice) : NULL;
}

static void extremos(const referencias_t *r, const palabra_t *pal, double *izq, double *der)
{
    Plg2D *plg = poligono(r, pal);
    if (plg == NULL) {
        *izq = *der = pal->x;
        return;
    }
    const struct limites_t *lim = Plg2D_GetLimites(plg);
    *izq = lim->xmin;
    *der = lim->xmax;
}

// The farthest a word of an item reaches from the item's x: the scans of
// the neighbours stop at items that lie farther than that beyond the best.
static void calcula_alcance(referencias_t *r)
{
    r->alcance = 0.0;
    for (const ref_item *item : r->items)
        for (const hermana_t &h : item->hermanas) {
            double izq, der;
            extremos(r, h.palabra, &izq, &der);
            r->alcance = std::max(r->alcance, std::max(item->x - izq, der - item->x));
        }
}

// Height from one level to the next, equal to the step by which ref_Crear stacks the words: height
// 2 and gap 0.5 give 2.5. It supposes words of one height, as alto_nivel keeps that of the last
// one made.
static double paso(const referencias_t *r) { return r->alto_nivel + r->separa_ref; }

static void libera_item(referencias_t *r, ref_item *item)
{
    for (hermana_t &h : item->hermanas) pal_Destruir(h.palabra, r->zona);
    delete item;
}

static void recalcula_niveles(referencias_t *r)
{
    // Counted afresh, since lowering or deleting can leave the top levels empty; a row without
    // words gets 0.
    uint16_t n = 0;
    for (const ref_item *item : r->items)
        for (const hermana_t &h : item->hermanas) n = std::max(n, h.nivel);
    r->num_niveles = n;
}

static uint32_t num_palabras(const referencias_t *r)
{
    uint32_t n = 0;
    for (const ref_item *item : r->items) n += (uint32_t)item->hermanas.size();
    return n;
}

static ref_item *item_de(const referencias_t *r, uint32_t ind)
{
    ASERTO(ind < r->items.size());
    return ind < r->items.size() ? r->items[ind] : NULL;
}

/* ---------------------------------------------------------------- free distances */

// The nearest word of level n right of x, among the items after `desde` in
// x order whose x is beyond x.
static hueco_t ref_HuecoDerecha(const referencias_t *r, uint32_t desde, double x, uint16_t nivel)
{
    hueco_t h;
    for (uint32_t j = desde + 1; j < r->items.size(); j++) {
        const ref_item *item = r->items[j];
        // The items are in ascending x, and none reaches farther left than alcance from its x.
        // With x 10, a best of 4 and a reach of 3, the scan ends past item x 17.
        if (item->x - r->alcance - x > h.dist) break;   // no later word comes nearer
        if (ES_MENOR_IGUAL(item->x, x)) continue;
        for (uint16_t k = 0; k < item->hermanas.size(); k++) {
            if (item->hermanas[k].nivel != nivel) continue;
            double izq, der;
            extremos(r, item->hermanas[k].palabra, &izq, &der);
            // Negative when the word already extends over x.
            const double d = izq - x;
            // The tolerance keeps the first word found when two are equally near.
            if (d < h.dist - DEFMATH_TOLERANCIA) h = {d, j, k};
        }
    }
    return h;
}

// The mirror image of ref_HuecoDerecha: it walks down from the item before desde and measures from
// x back to each right edge. Testing j before decreasing it lets the unsigned index stop at 0.
// With x 10, a best of 4 and a reach of 3, it ends at the first item left of 3.
static hueco_t ref_HuecoIzquierda(const referencias_t *r, uint32_t desde, double x, uint16_t nivel)
{
    hueco_t h;
    for (uint32_t j = desde; j-- > 0;) {
        const ref_item *item = r->items[j];
        if (x - (item->x + r->alcance) > h.dist) break;   // no earlier word comes nearer
        if (!ES_MENOR(item->x, x)) continue;
        for (uint16_t k = 0; k < item->hermanas.size(); k++) {
            if (item->hermanas[k].nivel != nivel) continue;
            double izq, der;
            extremos(r, item->hermanas[k].palabra, &izq, &der);
            const double d = x - der;
            if (d < h.dist - DEFMATH_TOLERANCIA) h = {d, j, k};
        }
    }
    return h;
}

/* ---------------------------------------------------------------- raising and lowering */

static void ref_AlineaPalabras(referencias_t *r)
{
    // Undoes the sideways shifts of an earlier placement, so each word is centred on its item
    // again; the half-length tests of ref_SubeNiveles depend on that.
    for (ref_item *item : r->items)
        for (hermana_t &h : item->hermanas) pal_Desplaza(h.palabra, r->zona, item->x - h.palabra->x, 0.0);
}

// Raises word k of item i and every later word of the item one level, unless
// the last would pass the bound; FALSO when nothing moved.
static BOOL ref_SubePalabras(referencias_t *r, uint32_t i, uint16_t k, uint32_t max_niveles)
{
    ref_item *item = r->items[i];
    // The last word is the highest, so testing it covers them all. With levels 1, 2, 3 and k 1 the
    // result would be 1, 3, 4; a bound of 3 refuses it before anything has moved.
    if ((uint32_t)item->hermanas.back().nivel + 1 > max_niveles) {
        if (!r->avisado && getenv(CONF_ENPRUEBA) != NULL)
            aviso_interno("Etiqueta sin sitio en la fila: %s", FALSO, item->hermanas[k].palabra->texto);
        r->avisado = CIERTO;
        return FALSO;
    }
    for (uint16_t m = k; m < item->hermanas.size(); m++) {
        hermana_t &h = item->hermanas[m];
        h.nivel++;
        pal_Desplaza(h.palabra, r->zona, 0.0, paso(r));
    }
    // Lets the outer loop of ref_SubeNiveles reach a level that did not exist before.
    r->num_niveles = std::max(r->num_niveles, item->hermanas.back().nivel);
    return CIERTO;
}

static void ref_SubeNiveles(referencias_t *r)
{
    ASERTO(ES_MAYOR_CERO(r->separa_ref));
    calcula_alcance(r);
    // One level a word is the most that can be needed. Levels only go up here and stop at this
    // bound, so the loops end.
    const uint32_t max_niveles = num_palabras(r);
    for (uint32_t n = 1; n <= r->num_niveles && n <= max_niveles; n++) {
        for (uint32_t i = 0; i < r->items.size(); i++) {
            ref_item *item = r->items[i];
            for (uint16_t k = 0; k < item->hermanas.size(); k++) {
                // A word is looked at again after a neighbour went up in its
                // place, until it fits or goes up itself.
                while (item->hermanas[k].nivel == n) {
                    const double largo = item->hermanas[k].palabra->longitud;
                    const hueco_t R = ref_HuecoDerecha(r, i, item->x, (uint16_t)n);
                    const hueco_t L = ref_HuecoIzquierda(r, i, item->x, (uint16_t)n);
                    // The word is centred on x, so each side needs half its length: a word of 6
                    // needs 3 free on both.
                    const BOOL cabe_dcha = ES_MAYOR_IGUAL(R.dist, largo / 2.);
                    const BOOL cabe_izqda = ES_MAYOR_IGUAL(L.dist, largo / 2.);
                    if (cabe_dcha && cabe_izqda) break;
                    const double largo_izq =
                        L.item != UINT32_MAX ? r->items[L.item]->hermanas[L.herm].palabra->longitud : 0.0;
                    const double largo_der =
                        R.item != UINT32_MAX ? r->items[R.item]->hermanas[R.herm].palabra->longitud : 0.0;
                    BOOL subio_otra;
                    if (cabe_dcha) {
                        // When two words clash the shorter one goes up, and a tie raises the
                        // current word. A word of 4 beside one of 6 rises; a word of 6 beside one
                        // of 4 stays, the neighbour rises and the test is repeated.
                        if (ES_MENOR_IGUAL(largo, largo_izq)) {
                            ref_SubePalabras(r, i, k, max_niveles);
                            break;
                        }
                        subio_otra = ref_SubePalabras(r, L.item, L.herm, max_niveles);
                    } else if (cabe_izqda) {
                        if (ES_MENOR_IGUAL(largo, largo_der)) {
                            ref_SubePalabras(r, i, k, max_niveles);
                            break;
                        }
                        subio_otra = ref_SubePalabras(r, R.item, R.herm, max_niveles);
                    } else {
                        // Squeezed from both sides, the word is weighed against both neighbours
                        // together: with 4 and 5 beside it, a word of 8 rises, while a word of 10
                        // stays and both of them rise.
                        if (ES_MENOR_IGUAL(largo, largo_izq + largo_der)) {
                            ref_SubePalabras(r, i, k, max_niveles);
                            break;
                        }
                        subio_otra = ref_SubePalabras(r, R.item, R.herm, max_niveles);
                        // The call stands before the ||, so the left neighbour is tried even when
                        // the right one has already moved.
                        subio_otra = ref_SubePalabras(r, L.item, L.herm, max_niveles) || subio_otra;
                    }
                    // Without this exit the while would repeat forever, as nothing has changed.
                    if (!subio_otra) break;   // at the bound: it stays
                }
            }
        }
    }
}

// Packs the row downwards after the raising: each word moves to the lowest open level where it
// fits, off centre if necessary. One lowered word can make room for another, so passes repeat
// until none moves; every move lowers a level, which ends the loop.
static void ref_BajaNiveles(referencias_t *r)
{
    ASERTO(ES_MAYOR_CERO(r->separa_ref));
    calcula_alcance(r);
    BOOL movido = CIERTO;
    while (movido) {
        movido = FALSO;
        for (uint32_t i = 0; i < r->items.size(); i++) {
            ref_item *item = r->items[i];
            // Lowest level still open to the next word. It moves past each word handled, so the
            // words of an item keep their order: with levels 1 and 3, the second tries 2 and not
            // 1.
            uint16_t t = 1;
            for (hermana_t &w : item->hermanas) {
                while (t < w.nivel) {
                    const hueco_t R = ref_HuecoDerecha(r, i, item->x, t);
                    const hueco_t L = ref_HuecoIzquierda(r, i, item->x, t);
                    const double largo = w.palabra->longitud;
                    // Both gaps must be non-negative, so that x itself is free at that level, and
                    // together they must hold the word, centred or not.
                    if (ES_MAYOR_IGUAL_CERO(R.dist) && ES_MAYOR_IGUAL_CERO(L.dist) &&
                        ES_MENOR_IGUAL(largo, R.dist + L.dist)) {
                        pal_Desplaza(w.palabra, r->zona, 0.0, -(double)(w.nivel - t) * paso(r));
                        w.nivel = t;
                        const BOOL cabedcha = ES_MAYOR_IGUAL(R.dist, largo / 2.);
                        const BOOL cabeizqda = ES_MAYOR_IGUAL(L.dist, largo / 2.);
                        ASERTO(cabedcha || cabeizqda);
                        // The gap was measured from the item's abscissa, and a word
                        // lowered before may already stand off it.
                        double x = item->x;
                        // With length 6, 2 free on the right and 5 on the left, the word moves 1
                        // to the left: it then runs from x-4 to x+2 and just touches the right
                        // limit.
                        if (cabedcha && !cabeizqda)
                            x += largo / 2. - L.dist;
                        else if (cabeizqda && !cabedcha)
                            x -= largo / 2. - R.dist;
                        pal_Desplaza(w.palabra, r->zona, x - w.palabra->x, 0.0);
                        double izq, der;
                        extremos(r, w.palabra, &izq, &der);
                        // A shifted word may reach farther from its item than before; the early
                        // stops of later scans need the larger value.
                        r->alcance = std::max(r->alcance, std::max(item->x - izq, der - item->x));
                        movido = CIERTO;
                    }
                    t++;
                }
                if (t == w.nivel) t++;
            }
        }
    }
    recalcula_niveles(r);
}

/* ---------------------------------------------------------------- life cycle */

referencias_t *ref_Crear(const dib_bandas_t *portico, const array_t *peticiones, double y)
{
    ASERTO_PUNTERO(portico);
    referencias_t *r = new referencias_t{};
    r->portico = portico;
    r->y = y;
    r->zona = Zona2D_Crea(0);
    r->vacio = lim_crea();
    const opc_portico_t *opc = portico != NULL ? portico->opc : NULL;
    ASERTO_PUNTERO(opc);
    if (opc != NULL) {
        r->alto_texto = opc->texto_s2.alto;
        r->ancho_texto = opc->texto_s2.alto_08;
        r->separa_ref = opc->separa_ref;
    }
    const uint32_t n = peticiones != NULL ? arr_GetNumElementos(peticiones) : 0;
    for (uint32_t i = 0; i < n; i++) {
        const conjunto_referencias *p = (const conjunto_referencias *)arr_GetPuntero(peticiones, i);
        ASERTO_PUNTERO(p);
        if (p == NULL) continue;
        ref_item *item = new ref_item{};
        item->x = p->x;
        item->estado_a = p->estado_a;
        item->estado_b = p->estado_b;
        item->dueno = p->dueno;
        double s = 0.0;
        for (uint16_t j = 0; j < p->numRefs; j++) {
            if (r->alto_texto <= 0.0) break;   // no options: no words
            hermana_t h{};
            // Each word is stacked over the one before: with height 2 and gap 0.5 they start at y,
            // y+2.5 and y+5, on levels 1, 2 and 3.
            h.palabra = pal_Crear(p->refs[j], p->x, y + s, 11, r->alto_texto, r->ancho_texto, CIERTO, r->zona);
            vfont_longitud_texto(h.palabra->texto, r->alto_texto, r->ancho_texto, 0, &h.long_texto);
            h.nivel = (uint16_t)(j + 1);
            s += r->separa_ref + h.palabra->alto;
            r->alto_nivel = h.palabra->alto;
            item->hermanas.push_back(h);
        }
        r->items.push_back(item);
    }
    ref_Coloca(r);
    if (num_palabras(r) > 0) {
        const struct limites_t *lim = Zona2D_GetLimites(r->zona);
        // Brings the lowest edge of the row to y, wherever pal_Crear put the outline around the
        // text. Skipped without words, when there is no outline to measure.
        const double dy = y - lim->ymin;
        for (ref_item *item : r->items)
            for (hermana_t &h : item->hermanas) pal_Desplaza(h.palabra, r->zona, 0.0, dy);
    }
    return r;
}

void ref_Destruir(referencias_t *referencias)
{
    ASERTO_PUNTERO(referencias);
    if (referencias == NULL) return;
    // The words go before the zone, as freeing them still uses it.
    for (ref_item *item : referencias->items) libera_item(referencias, item);
    Zona2D_Libera(referencias->zona);
    lim_libera(referencias->vacio);
    delete referencias;
}

/* ---------------------------------------------------------------- placement and moves */

void ref_Coloca(referencias_t *referencias)
{
    ASERTO_PUNTERO(referencias);
    if (referencias == NULL) return;
    // Equal abscissas keep their previous order. Indices held from before this call may point to
    // other items afterwards; ref_BuscaDueno finds an item again by its owner.
    std::stable_sort(referencias->items.begin(), referencias->items.end(),
                     [](const ref_item *a, const ref_item *b) { return a->x < b->x; });
    recalcula_niveles(referencias);
    ref_AlineaPalabras(referencias);
    if (referencias->separa_ref <= 0.0) {
        ASERTO(ES_MAYOR_CERO(referencias->separa_ref));
        return;
    }
    // Raising comes first because lowering only takes words down into free gaps, so it cannot
    // clear a clash on level 1. Both start from the present levels, which are not reset.
    ref_SubeNiveles(referencias);
    ref_BajaNiveles(referencias);
}

void ref_Desplaza(referencias_t *referencias, double dx, double dy)
{
    ASERTO_PUNTERO(referencias);
    if (referencias == NULL) return;
    referencias->y += dy;
    for (ref_item *item : referencias->items) {
        // Item and words shift together, so distances within the row stay the same and no new
        // placement is needed.
        item->x += dx;
        for (hermana_t &h : item->hermanas) pal_Desplaza(h.palabra, referencias->zona, dx, dy);
    }
}

void ref_PonY(referencias_t *referencias, double y)
{
    ASERTO_PUNTERO(referencias);
    if (referencias == NULL) return;
    ref_Desplaza(referencias, 0.0, y - referencias->y);
}

/* ---------------------------------------------------------------- access */

const struct limites_t *ref_GetLimites(referencias_t *referencias)
{
    ASERTO_PUNTERO(referencias);
    if (referencias == NULL) return NULL;
    // An empty row answers with its own limits object, which the caller must not free, and not
    // with null.
    if (num_palabras(referencias) == 0) return referencias->vacio;
    return Zona2D_GetLimites(referencias->zona);
}

Zona2D *ref_GetZona(const referencias_t *referencias)
{
    ASERTO_PUNTERO(referencias);
    return referencias != NULL ? referencias->zona : NULL;
}

double ref_GetY(const referencias_t *referencias)
{
    ASERTO_PUNTERO(referencias);
    return referencias != NULL ? referencias->y : 0.0;
}

uint32_t ref_GetNumItems(const referencias_t *referencias)
{
    ASERTO_PUNTERO(referencias);
    return referencias != NULL ? (uint32_t)referencias->items.size() : 0;
}

uint16_t ref_GetNumHermanas(const referencias_t *referencias, uint32_t ind_item)
{
    ASERTO_PUNTERO(referencias);
    const ref_item *item = referencias != NULL ? item_de(referencias, ind_item) : NULL;
    return item != NULL ? (uint16_t)item->hermanas.size() : 0;
}

double ref_GetX(const referencias_t *referencias, uint32_t ind_item)
{
    ASERTO_PUNTERO(referencias);
    const ref_item *item = referencias != NULL ? item_de(referencias, ind_item) : NULL;
    return item != NULL ? item->x : 0.0;
}

void *ref_GetDueno(const referencias_t *referencias, uint32_t ind_item)
{
    ASERTO_PUNTERO(referencias);
    const ref_item *item = referencias != NULL ? item_de(referencias, ind_item) : NULL;
    return item != NULL ? item->dueno : NULL;
}

uint16_t ref_GetNumNiveles(const referencias_t *referencias)
{
    ASERTO_PUNTERO(referencias);
    return referencias != NULL ? referencias->num_niveles : 0;
}

static const hermana_t *hermana_de(const referencias_t *r, uint32_t ind_item, uint16_t ind_herm)
{
    const ref_item *item = r != NULL ? item_de(r, ind_item) : NULL;
    if (item == NULL) return NULL;
    ASERTO(ind_herm < item->hermanas.size());
    return ind_herm < item->hermanas.size() ? &item->hermanas[ind_herm] : NULL;
}

uint16_t ref_GetNivel(const referencias_t *referencias, uint32_t ind_item, uint16_t ind_herm)
{
    ASERTO_PUNTERO(referencias);
    const hermana_t *h = hermana_de(referencias, ind_item, ind_herm);
    return h != NULL ? h->nivel : 0;
}

const char *ref_GetTexto(const referencias_t *referencias, uint32_t ind_item, uint16_t ind_herm)
{
    ASERTO_PUNTERO(referencias);
    const hermana_t *h = hermana_de(referencias, ind_item, ind_herm);
    return h != NULL ? h->palabra->texto : NULL;
}

const struct limites_t *ref_GetLimitesPalabra(const referencias_t *referencias, uint32_t ind_item,
                                              uint16_t ind_herm)
{
    ASERTO_PUNTERO(referencias);
    const hermana_t *h = hermana_de(referencias, ind_item, ind_herm);
    if (h == NULL) return NULL;
    Plg2D *plg = poligono(referencias, h->palabra);
    return plg != NULL ? Plg2D_GetLimites(plg) : NULL;
}

uint32_t ref_BuscaDueno(const referencias_t *referencias, const void *dueno)
{
    ASERTO_PUNTERO(referencias);
    if (referencias == NULL) return UINT32_MAX;
    uint32_t encontrado = UINT32_MAX, n = 0;
    // The whole list is scanned to prove the owner unique: no match and two matches both give
    // UINT32_MAX.
    for (uint32_t i = 0; i < referencias->items.size(); i++)
        if (referencias->items[i]->dueno == dueno) {
            encontrado = i;
            n++;
        }
    const BOOL existe_unica = n == 1;
    ASERTO(existe_unica);
    return existe_unica ? encontrado : UINT32_MAX;
}

/* ---------------------------------------------------------------- edits */

static void dibuja_palabra(referencias_t *r, const ref_item *item, const palabra_t *pal, BOOL borrar,
                           int16_t estado_a, int16_t estado_b, const struct limites_t *clip,
                           vplan_salida_t *salida)
{
    opc_portico_t *opc = r->portico != NULL ? r->portico->opc : NULL;
    if (opc == NULL) return;
    (void)item;
    pal_Dibujar(pal, r->alto_texto, r->ancho_texto, opc->editando, borrar, estado_a, estado_b, r->zona,
                &opc->capas[2], clip, salida);
}

// Changes one word in place. When the result is true, nothing is redrawn here and the row is not
// placed again; both are left to the caller.
BOOL ref_CambiaTexto(referencias_t *referencias, uint32_t ind_item, uint16_t ind_herm, const char *texto,
                     int16_t estado_a, int16_t estado_b, BOOL redibujar, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(referencias);
    if (referencias == NULL) return FALSO;
    ref_item *item = item_de(referencias, ind_item);
    if (item == NULL) return FALSO;
    ASERTO(ind_herm < item->hermanas.size());
    if (ind_herm >= item->hermanas.size()) return FALSO;
    hermana_t &h = item->hermanas[ind_herm];
    palabra_t anterior = *h.palabra;
    // The copy gets its own text, because the word's is about to be changed; below it also drops
    // the outline index, so that it does not stand for the live word's outline.
    anterior.texto = cad_duplica(h.palabra->texto);
    anterior.indice = PAL_SIN_INDICE;
    const BOOL crece =
        pal_CambiaTexto(h.palabra, texto, referencias->alto_texto, referencias->ancho_texto, referencias->zona);
    vfont_longitud_texto(h.palabra->texto, referencias->alto_texto, referencias->ancho_texto, 0, &h.long_texto);
    if (!crece && redibujar) {
        // The old text is erased with the item's old states before the new one is drawn, hence the
        // states are stored only further down. They belong to the item and so apply to its other
        // words too.
        dibuja_palabra(referencias, item, &anterior, CIERTO, item->estado_a, item->estado_b, NULL, salida);
        dibuja_palabra(referencias, item, h.palabra, FALSO, estado_a, estado_b, NULL, salida);
    }
    cad_libera(anterior.texto);
    item->estado_a = estado_a;
    item->estado_b = estado_b;
    return crece;
}

void ref_BorraPalabra(referencias_t *referencias, uint32_t ind_item, uint16_t ind_herm)
{
    ASERTO_PUNTERO(referencias);
    if (referencias == NULL) return;
    ref_item *item = item_de(referencias, ind_item);
    if (item == NULL) return;
    const BOOL ind_hermana_valido = ind_herm < item->hermanas.size();
    ASERTO_TEXTO(ind_hermana_valido, "ind_hermana < ref_item->num_hermanas");
    if (!ind_hermana_valido) return;
    // An item does not outlive its last word; removing it moves every later item one index down.
    // Otherwise the remaining words keep their levels: deleting the middle of 1, 2, 3 leaves 1 and
    // 3 until ref_Coloca runs.
    if (item->hermanas.size() < 2) {
        libera_item(referencias, item);
        referencias->items.erase(referencias->items.begin() + ind_item);
    } else {
        pal_Destruir(item->hermanas[ind_herm].palabra, referencias->zona);
        item->hermanas.erase(item->hermanas.begin() + ind_herm);
    }
    recalcula_niveles(referencias);
}

/* ---------------------------------------------------------------- drawing */

static void contorno(vplan_salida_t *salida, Plg2D *plg)
{
    const uint32_t n = Plg2D_GetNumPuntos(plg);
    for (uint32_t i = 0; i < n; i++) {
        double x1, y1, x2, y2;
        Plg2D_GetPunto(plg, i, &x1, &y1);
        // The modulo closes the outline: with four points, the last line runs from 3 to 0.
        Plg2D_GetPunto(plg, (i + 1) % n, &x2, &y2);
        vplan_linea(salida, x1, y1, x2, y2);
    }
}

void ref_Dibujar(referencias_t *referencias, const struct limites_t *clip, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(referencias);
    if (referencias == NULL) return;
    const struct limites_t *lim = ref_GetLimites(referencias);
    // A row wholly outside the clip is skipped before looking at its words; limits not yet set
    // cannot be compared and do not stop the drawing.
    if (clip != NULL && rec_Inicializado(lim) && !rec_SeSolapan(lim, clip)) return;
    const BOOL limites = getenv("DIBUJAR_LIMITES") != NULL;
    if (limites && rec_Inicializado(lim)) vplan_rectangulo(salida, lim->xmin, lim->ymin, lim->xmax, lim->ymax);
    for (const ref_item *item : referencias->items)
        for (const hermana_t &h : item->hermanas) {
            dibuja_palabra(referencias, item, h.palabra, FALSO, item->estado_a, item->estado_b, clip, salida);
            Plg2D *plg = poligono(referencias, h.palabra);
            if (limites && plg != NULL && (clip == NULL || rec_SeSolapan(Plg2D_GetLimites(plg), clip)))
                contorno(salida, plg);
        }
}

void ref_DibujarPalabra(referencias_t *referencias, uint32_t ind_item, uint16_t ind_herm, BOOL borrar,
                        const struct limites_t *clip, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(referencias);
    if (referencias == NULL) return;
    // The item is needed for its states and the word for its text; either index out of range ends
    // the call.
    const ref_item *item = item_de(referencias, ind_item);
    const hermana_t *h = hermana_de(referencias, ind_item, ind_herm);
    if (item == NULL || h == NULL) return;
    dibuja_palabra(referencias, item, h->palabra, borrar, item->estado_a, item->estado_b, clip, salida);
}
