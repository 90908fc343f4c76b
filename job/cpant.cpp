// cpant.cpp - the data hooks of shear-wall types, their floor and group
// ranges, and the release of a used wall's computed data.
#define MODULO_FUENTE "cpant (ENTPIL2)"

#include "cpant.h"

#include <cstring>

#include "muros.h"
#include "obra.h"
#include "obragrup.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkspy.h"
#include "velkstr.h"

// Creates, copies, reads, writes and frees a wall's floor range and the widths of its legs, with
// the dimension-line code calling in through two hook tables. The wall data says which groups and
// floors the wall spans, and each leg holds one left and one right width per floor of that span.
// Whatever changes the span therefore rebuilds the leg arrays in the same call and stores the new
// counts afterwards. The last part frees computed data of a used wall, and it relies on the wall's
// floor count to know how far its arrays reach.
const cota_ganchos_t cpant_ganchos_pantalla = {
    cpant_crea_pantalla, NULL, cpant_pon_pantalla, cpant_copia_pantalla, cpant_libera_pantalla,
    cpant_lee_pantalla, cpant_graba_pantalla, NULL, NULL,
};

// The creation slot is empty here: new widths come from cpant_crea_anchos, whose caller supplies
// the floor count.
const cota_ganchos_t cpant_ganchos_anchos = {
    NULL, NULL, cpant_pon_anchos, cpant_copia_anchos, cpant_libera_anchos, cpant_lee_anchos, cpant_graba_anchos,
    NULL, NULL,
};

// ---------------------------------------------------------------- wall data

BOOL cpant_crea_pantalla(void **destino, void *obra_v)
{
    ASERTO_PUNTERO(destino);
    if (destino == NULL) return FALSO;
    const obra_t *obra = (const obra_t *)obra_v;
    pantalla_t *p = (pantalla_t *)mem_calloc(1, sizeof(pantalla_t));
    p->nombre = cad_duplica("");
    if (obra != NULL) {
        // Walks down from the top group to the highest one with a single floor, the kind of group
        // a wall may end at. With floors 1, 3, 1, 2 per group, g stops at 3 and numPlantas becomes
        // 1 + 3 + 1 = 5. The base stays at group 0 and floor 0 from the zeroed allocation. Without
        // a job the whole range stays zero.
        uint16_t g = obra->numGrupos;
        while (g >= 1 && obra->grupo[g - 1].numPlantas != 1) g--;
        ASERTO(g >= 1);
        p->gpf = g;
        for (uint16_t i = 1; i <= g; i++) p->numPlantas += obra->grupo[i - 1].numPlantas;
    }
    *destino = p;
    return CIERTO;
}

// Stores the pointer itself, so the slot takes over the data. It must be empty before, because an
// old value would not be freed.
void cpant_pon_pantalla(void **hueco, void *datos)
{
    ASERTO(*hueco == NULL);
    *hueco = datos;
}

void cpant_copia_pantalla(void **destino, const void *origen)
{
    ASERTO_PUNTERO(destino);
    const pantalla_t *o = (const pantalla_t *)origen;
    pantalla_t *p = (pantalla_t *)mem_calloc(1, sizeof(pantalla_t));
    *p = *o;
    // The structure copy above leaves both walls pointing at one name. The copy needs its own, or
    // freeing either wall would release the name of the other.
    p->nombre = o->nombre != NULL ? cad_duplica(o->nombre) : NULL;
    *destino = p;
}

void cpant_libera_pantalla(void *datos)
{
    ASERTO_PUNTERO(datos);
    if (datos == NULL) return;
    pantalla_t *p = (pantalla_t *)datos;
    if (p->nombre != NULL) cad_libera(p->nombre);
    mem_free(p);
}

// Fields must be read in the order cpant_graba_pantalla writes them. The slot is expected to hold
// wall data already, which is freed once the new data is complete.
void cpant_lee_pantalla(void **hueco, FILE *f, uint16_t)
{
    pantalla_t *p = (pantalla_t *)mem_calloc(1, sizeof(pantalla_t));
    p->gpi = bin_lee_ushort(f);
    p->gpf = bin_lee_ushort(f);
    p->numPlantas = bin_lee_ushort(f);
    p->primeraPlanta = bin_lee_ushort(f);
    p->nombre = bin_lee_cadena(f);
    ASERTO_PUNTERO(*hueco);
    if (*hueco != NULL) cpant_libera_pantalla(*hueco);
    *hueco = p;
}

int32_t cpant_graba_pantalla(const void *datos, FILE *f)
{
    const pantalla_t *p = (const pantalla_t *)datos;
    bin_graba_ushort(p->gpi, f);
    bin_graba_ushort(p->gpf, f);
    bin_graba_ushort(p->numPlantas, f);
    bin_graba_ushort(p->primeraPlanta, f);
    bin_graba_cadena(p->nombre != NULL ? p->nombre : "", f);
    // The error flag of a stream stays set until cleared, so this one test covers the writes
    // above. The result is 1 for success and 0 for failure.
    return ferror(f) ? 0 : 1;
}

// ---------------------------------------------------------------- leg widths

anchos_t *cpant_crea_anchos(uint16_t n, uint16_t izq, uint16_t der)
{
    anchos_t *a = (anchos_t *)mem_calloc(1, sizeof(anchos_t));
    a->numPlantas = n;
    // With n = 0 both arrays stay NULL, the empty form that the copy and release hooks accept.
    if (n > 0) {
        a->anchoIzq = (uint16_t *)mem_calloc(n, sizeof(uint16_t));
        a->anchoDer = (uint16_t *)mem_calloc(n, sizeof(uint16_t));
        for (uint16_t i = 0; i < n; i++) {
            a->anchoIzq[i] = izq;
            a->anchoDer[i] = der;
        }
    }
    return a;
}

void cpant_pon_anchos(void **hueco, void *anchos)
{
    ASERTO(*hueco == NULL);
    *hueco = anchos;
}

void cpant_copia_anchos(void **destino, const void *origen)
{
    const anchos_t *o = (const anchos_t *)origen;
    ASERTO(o != NULL && (o->numPlantas == 0 || (o->anchoIzq != NULL && o->anchoDer != NULL)));
    anchos_t *a = (anchos_t *)mem_calloc(1, sizeof(anchos_t));
    // A source that lacks either array gives an empty set with numPlantas 0, so the count in the
    // copy never exceeds what was allocated.
    if (o != NULL && o->numPlantas > 0 && o->anchoIzq != NULL && o->anchoDer != NULL) {
        a->numPlantas = o->numPlantas;
        a->anchoIzq = (uint16_t *)mem_calloc(a->numPlantas, sizeof(uint16_t));
        a->anchoDer = (uint16_t *)mem_calloc(a->numPlantas, sizeof(uint16_t));
        memcpy(a->anchoIzq, o->anchoIzq, a->numPlantas * sizeof(uint16_t));
        memcpy(a->anchoDer, o->anchoDer, a->numPlantas * sizeof(uint16_t));
    }
    *destino = a;
}

void cpant_libera_anchos(void *datos)
{
    anchos_t *a = (anchos_t *)datos;
    if (a == NULL) return;
    ASERTO(a->numPlantas == 0 || (a->anchoIzq != NULL && a->anchoDer != NULL));
    if (a->anchoIzq != NULL) mem_free(a->anchoIzq);
    if (a->anchoDer != NULL) mem_free(a->anchoDer);
    mem_free(a);
}

// Left and right widths alternate floor by floor, as cpant_graba_anchos writes them. The slot must
// not own widths at the call, since its value is replaced without being freed.
void cpant_lee_anchos(void **hueco, FILE *f, uint16_t)
{
    anchos_t *a = (anchos_t *)mem_calloc(1, sizeof(anchos_t));
    a->numPlantas = bin_lee_ushort(f);
    if (a->numPlantas > 0) {
        a->anchoIzq = (uint16_t *)mem_calloc(a->numPlantas, sizeof(uint16_t));
        a->anchoDer = (uint16_t *)mem_calloc(a->numPlantas, sizeof(uint16_t));
        for (uint16_t i = 0; i < a->numPlantas; i++) {
            a->anchoIzq[i] = bin_lee_ushort(f);
            a->anchoDer[i] = bin_lee_ushort(f);
        }
    }
    *hueco = a;
}

int32_t cpant_graba_anchos(const void *datos, FILE *f)
{
    const anchos_t *a = (const anchos_t *)datos;
    ASERTO_PUNTERO(a);
    if (a == NULL) return 0;
    bin_graba_ushort(a->numPlantas, f);
    for (uint16_t i = 0; i < a->numPlantas; i++) {
        bin_graba_ushort(a->anchoIzq[i], f);
        bin_graba_ushort(a->anchoDer[i], f);
    }
    return ferror(f) ? 0 : 1;
}

// ---------------------------------------------------------------- floor ranges

// Resizes one leg's widths to n entries: entry j of the result is old entry
// origen(j), which must lie in the old arrays.
template <typename F> static void rehace_anchos(anchos_t *a, uint16_t n, F origen)
{
    // The new arrays are filled before the old ones are freed, because each entry is fetched from
    // the old ones.
    uint16_t *izq = n > 0 ? (uint16_t *)mem_calloc(n, sizeof(uint16_t)) : NULL;
    uint16_t *der = n > 0 ? (uint16_t *)mem_calloc(n, sizeof(uint16_t)) : NULL;
    for (uint16_t j = 0; j < n; j++) {
        // The index is a signed int so that a result of -1 is caught by the range test. An entry
        // with no old counterpart keeps width 0.
        int k = origen(j);
        if (k >= 0 && k < a->numPlantas) {
            izq[j] = a->anchoIzq[k];
            der[j] = a->anchoDer[k];
        }
    }
    if (a->anchoIzq != NULL) mem_free(a->anchoIzq);
    if (a->anchoDer != NULL) mem_free(a->anchoDer);
    a->anchoIzq = izq;
    a->anchoDer = der;
    a->numPlantas = n;
}

// Applies one index mapping to each leg of the type. N is the count the legs should have before
// the change; legs without widths are skipped.
template <typename F> static void rehace_tramos(cota_segs_t *s, uint16_t N, uint16_t n, F origen)
{
    for (uint16_t i = 0; i < s->numero; i++) {
        anchos_t *a = (anchos_t *)s->lista[i].datos;
        if (a == NULL) continue;
        ASERTO(a->numPlantas == N);
        rehace_anchos(a, n, origen);
    }
}

// The wall covers indices P to P + N - 1. An insertion below only moves its start up, and one at P
// + N or higher leaves it alone.
void cpant_inserta_planta(pantalla_t *p, cota_segs_t *s, uint16_t planta)
{
    uint16_t P = p->primeraPlanta, N = p->numPlantas;
    if (planta < P) {
        p->primeraPlanta++;
    } else if (planta < P + N) {
        int at = planta - P;
        // Entries after the insertion point come from one place earlier. With P = 2, N = 3 and
        // planta = 3, at is 1 and the new entries 0, 1, 2, 3 take old 0, 1, 1, 2.
        rehace_tramos(s, N, (uint16_t)(N + 1), [at](int j) { return j <= at ? j : j - 1; });
        p->numPlantas++;
    }
}

// Numbers here start at 1, so the wall's floors are P + 1 to P + N, unlike the indices of
// cpant_inserta_planta.
void cpant_borra_planta(pantalla_t *p, cota_segs_t *s, uint16_t planta)
{
    uint16_t P = p->primeraPlanta, N = p->numPlantas;
    if (planta < P) {
        p->primeraPlanta--;
    } else if (planta <= P + N && N > 0) {
        // Removing number P, the floor under the wall's first one, also costs the wall its lowest
        // entry: the next floor takes number P, and primeraPlanta stays right unchanged. With P =
        // 2 and N = 3, planta 2 keeps old entries 1 and 2, while planta 4 gives quita = 1 and
        // keeps 0 and 2.
        int quita = planta == P ? 0 : planta - P - 1;
        rehace_tramos(s, N, (uint16_t)(N - 1), [quita](int j) { return j < quita ? j : j + 1; });
        p->numPlantas--;
    }
}

// Floors in groups 1 to g, which is also the 0-based index of the first floor above group g. Group
// 0 gives 0, and a g beyond the last group counts them all.
static uint16_t plantas_hasta(const obra_t *obra, uint16_t g)
{
    unsigned n = 0;
    for (uint16_t i = 1; i <= g && i <= obra->numGrupos; i++) n += obra->grupo[i - 1].numPlantas;
    return (uint16_t)n;
}

void cpant_cambia_gpi(uint16_t g, pantalla_t *p, cota_segs_t *s, uint16_t numGeo, obra_t *obra)
{
    ASERTO(g < obra->numGrupos && g < p->gpf && (g == 0 || obra->grupo[g - 1].numPlantas == 1));
    if (!(g < obra->numGrupos && g < p->gpf) || g == p->gpi) return;
    // The top group stays, so the new floor count is what lies between the new base and the old
    // top.
    uint16_t P2 = plantas_hasta(obra, g), N2 = (uint16_t)(plantas_hasta(obra, p->gpf) - P2);
    int N = p->numPlantas;
    if (g < p->gpi) {
        ASERTO(P2 < p->primeraPlanta && N2 > N);
        int nuevas = N2 - N;
        // With N = 2 and N2 = 4, nuevas is 2 and the new entries take old 0, 0, 0, 1.
        rehace_tramos(s, (uint16_t)N, N2, [nuevas](int j) { return j < nuevas ? 0 : j - nuevas; });
    } else {
        ASERTO(P2 > p->primeraPlanta && N2 < N);
        int quitadas = N - N2;
        // Raising the base drops the lowest floors: with N = 4 and N2 = 3, new entry 0 is old
        // entry 1.
        rehace_tramos(s, (uint16_t)N, N2, [quitadas](int j) { return j + quitadas; });
    }
    geoObra_t *go = obra->pantallas;
    for (uint16_t i = 0; i < go->numGeoUsadas; i++) {
        geoUsada_t *u = &go->geoUsada[i];
        if (u->geoTipo != numGeo) continue;
        // The call needs the old range as well as the new one, so p->gpi must not change before
        // this loop ends. A punto of USHRT_MAX means there is no point to update.
        if (u->pantUsada.punto != USHRT_MAX) cota_cambia_rango(u->pantUsada.punto, p->gpi, p->gpf, g, p->gpf, obra->puntos);
        // A wall brought down to group 0 gets the mark 'C'. Moves between higher groups, or up
        // from group 0, leave the mark as it was.
        if (g == 0 && p->gpi >= 1) u->pantUsada.cimentacion_o_apeo = 'C';
    }
    p->gpi = g;
    p->primeraPlanta = P2;
    p->numPlantas = N2;
}

// The base is fixed here, so primeraPlanta keeps its value and the new count is measured from it.
// The new top must lie above the base group.
void cpant_cambia_gpf(uint16_t g, pantalla_t *p, cota_segs_t *s, uint16_t numGeo, obra_t *obra)
{
    ASERTO(g <= obra->numGrupos && g > p->gpi && g >= 1 && obra->grupo[g - 1].numPlantas == 1);
    if (!(g <= obra->numGrupos && g > p->gpi) || g == p->gpf) return;
    ASERTO(plantas_hasta(obra, p->gpi) == p->primeraPlanta);
    uint16_t N2 = (uint16_t)(plantas_hasta(obra, g) - p->primeraPlanta);
    int N = p->numPlantas;
    if (g > p->gpf) {
        ASERTO(N2 > N);
        // With N = 2 and N2 = 4 the new entries take old 0, 1, 1, 1. Lowering the top, below,
        // keeps the first N2 entries in place.
        rehace_tramos(s, (uint16_t)N, N2, [N](int j) { return j < N ? j : N - 1; });
    } else {
        ASERTO(N2 < N);
        rehace_tramos(s, (uint16_t)N, N2, [](int j) { return j; });
    }
    geoObra_t *go = obra->pantallas;
    for (uint16_t i = 0; i < go->numGeoUsadas; i++) {
        geoUsada_t *u = &go->geoUsada[i];
        if (u->geoTipo == numGeo && u->pantUsada.punto != USHRT_MAX)
            cota_cambia_rango(u->pantUsada.punto, p->gpi, p->gpf, p->gpi, g, obra->puntos);
    }
    // Stored after the loop, which still passes the old top group to cota_cambia_rango.
    p->gpf = g;
    p->numPlantas = N2;
}

// ---------------------------------------------------------------- computed data

void cpant_libera_calc(pantUsada_t *u, const pantalla_t *p)
{
    calc_pantalla_t *c = u->calc;
    ASERTO(c != NULL && c->numSegmentos > 0 && c->segmentoPant != NULL);
    if (c == NULL) return;
    for (uint16_t i = 0; c->segmentoPant != NULL && i < c->numSegmentos; i++) {
        ASERTO_PUNTERO(c->segmentoPant[i].nudoInter);
        if (c->segmentoPant[i].nudoInter != NULL) mem_free(c->segmentoPant[i].nudoInter);
    }
    if (c->segmentoPant != NULL) mem_free(c->segmentoPant);
    ASERTO(c->parteDePlanta != NULL && c->primerNudoDePlanta != NULL);
    if (c->parteDePlanta != NULL) mem_free(c->parteDePlanta);
    if (c->primerNudoDePlanta != NULL) mem_free(c->primerNudoDePlanta);
    for (uint16_t k = 0; c->aristasDePlanta != NULL && k < p->numPlantas; k++) {
        arista_pant_t *a = c->aristasDePlanta[k].arista;
        // A floor's edge array has one entry per vertex. Only edges of vertices marked 'S' own the
        // two inner arrays; for 'N' both must be NULL.
        for (uint16_t v = 0; a != NULL && v < c->numVertices; v++) {
            if (c->verticePant[v].comun == 'S') {
                if (a[v].nudoInter != NULL) mem_free(a[v].nudoInter);
                if (a[v].parteInter != NULL) mem_free(a[v].parteInter);
            } else {
                ASERTO(c->verticePant[v].comun == 'N' && a[v].nudoInter == NULL && a[v].parteInter == NULL);
            }
        }
        if (a != NULL) mem_free(a);
    }
    if (c->aristasDePlanta != NULL) mem_free(c->aristasDePlanta);
    ASERTO(c->numVertices > 0);
    // The vertices go after the edges, because the loop above reads their comun mark to decide
    // what to free.
    if (c->verticePant != NULL) mem_free(c->verticePant);
    mem_free(c);
    u->calc = NULL;
}

// Gives the release of one armado2d_t the void pointer signature that arr_DestruirPunteros takes.
static void libera_armado(void *a) { armado2d_Libera((armado2d_t *)a); }

// As with the computed data, the number of planta entries comes from p->numPlantas, so this must
// run before that count changes. A floor may have no array, and clearing u->result at the end
// marks the wall as having no results.
void cpant_libera_result(pantUsada_t *u, const pantalla_t *p)
{
    result_pantalla_t *r = u->result;
    ASERTO(r != NULL && p->numPlantas > 0 && r->planta != NULL);
    if (r == NULL) return;
    for (uint16_t k = 0; r->planta != NULL && k < p->numPlantas; k++)
        if (r->planta[k] != NULL) arr_DestruirPunteros(r->planta[k], libera_armado);
    if (r->planta != NULL) mem_free(r->planta);
    mem_free(r);
    u->result = NULL;
}
