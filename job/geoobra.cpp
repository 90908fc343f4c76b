// geoobra.cpp - the job's shear walls: accessors, types and used walls at
// the level of the geometries record, and the validity check of a type.
#define MODULO_FUENTE "geoobra (ENTPIL2)"

#include "geoobra.h"

#include <cmath>
#include <cstring>

#include "cotpant.h"
#include "muros.h"
#include "obra.h"
#include "obramsg.h"
#include "obranom.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// ---------------------------------------------------------------- accessors

uint16_t obra_num_pantallas(const obra_t *obra) { return obra->pantallas->numGeoUsadas; }

// With gpi 1 and gpf 4, group 0 or 5 gives PANT_NO_EXISTE, 1 PANT_PRIMER_GRUPO, 2 and 3
// PANT_INTERMEDIA and 4 PANT_ULTIMO_GRUPO. A wall number out of range also gives PANT_NO_EXISTE,
// after a failed check.
int ip_num_pantalla_esta_en_grupo(const obra_t *obra, uint16_t npant, uint16_t ngrupo)
{
    ASERTO(npant < obra->pantallas->numGeoUsadas && ngrupo <= obra->numGrupos);
    if (npant >= obra->pantallas->numGeoUsadas) return PANT_NO_EXISTE;
    const pantalla_t *p = geo_pantalla_usada(obra->pantallas, npant);
    if (p == NULL || ngrupo < p->gpi || ngrupo > p->gpf) return PANT_NO_EXISTE;
    if (ngrupo == p->gpi) return PANT_PRIMER_GRUPO;
    if (ngrupo == p->gpf) return PANT_ULTIMO_GRUPO;
    return PANT_INTERMEDIA;
}

pantalla_t *geo_pantalla(const geo_t *geo)
{
    ASERTO(geo->tipo == TG_PANTALLA);
    ASERTO_PUNTERO(geo->pdatos);
    return (pantalla_t *)geo->pdatos;
}

pantalla_t *geo_pantalla_tipo(const geoObra_t *g, uint16_t n)
{
    ASERTO(n < g->numGeoTipo);
    if (n >= g->numGeoTipo) return NULL;
    return geo_pantalla(&g->geoTipo[n]);
}

// Goes from the used wall to its type number and from there to the type's data. The record
// returned belongs to the type, so a change made through it affects every used wall of that type.
// NULL when either number is out of range.
pantalla_t *geo_pantalla_usada(const geoObra_t *g, uint16_t n)
{
    ASERTO(n < g->numGeoUsadas);
    if (n >= g->numGeoUsadas) return NULL;
    return geo_pantalla_tipo(g, g->geoUsada[n].geoTipo);
}

// ---------------------------------------------------------------- the record

void geo_inicializa(geoObra_t *geo)
{
    geo->numGeoTipo = 0;
    geo->numGeoUsadas = 0;
    geo->geoTipo = NULL;
    geo->geoUsada = NULL;
}

void geo_libera(geoObra_t *g)
{
    if (g->numGeoTipo == 0) {
        // A used wall must name a type, so without types there can be no used walls either.
        ASERTO(g->numGeoUsadas == 0 && g->geoTipo == NULL && g->geoUsada == NULL);
    }
    // Used walls go first, because releasing one needs its type record to be still there.
    for (uint16_t i = 0; i < g->numGeoUsadas; i++) {
        geoUsada_t *u = &g->geoUsada[i];
        const geo_t *t = u->geoTipo < g->numGeoTipo ? &g->geoTipo[u->geoTipo] : NULL;
        geo_libera_pantusada(t, &u->pantUsada);
    }
    if (g->geoUsada != NULL) mem_free(g->geoUsada);
    for (uint16_t i = 0; i < g->numGeoTipo; i++) cotpant_libera_cotas(&g->geoTipo[i]);
    if (g->geoTipo != NULL) mem_free(g->geoTipo);
    // Leaves counts at zero and pointers NULL, so the record can be filled again or released a
    // second time.
    geo_inicializa(g);
}

// Frees what the used wall owns, the reference text and the label offsets, and not the type.
// Calculation data and results are not freed here: they must be gone before the call.
void geo_libera_pantusada(const geo_t *tipo, pantUsada_t *p)
{
    if (tipo == NULL || tipo->tipo != TG_PANTALLA) {
        ERROR_INTERNO();
        return;
    }
    if (p->ref != NULL) cad_libera(p->ref);
    p->ref = NULL;
    ASERTO(p->calc == NULL && p->result == NULL);
    if (p->numDesplRotulos != 0) {
        ASERTO_PUNTERO(p->desplRotulos);
        if (p->desplRotulos != NULL) mem_free(p->desplRotulos);
    } else {
        ASERTO(p->desplRotulos == NULL);
    }
    p->numDesplRotulos = 0;
    p->desplRotulos = NULL;
}

// Takes d as raw memory: its old pointers are overwritten, not freed, so d must own nothing on
// entry. The reference and the label offsets become copies of its own, and the two records can
// then be released separately.
void geo_copia_pantusada(const geo_t *tipo, pantUsada_t *d, const pantUsada_t *o)
{
    if (tipo == NULL || tipo->tipo != TG_PANTALLA) {
        ERROR_INTERNO();
        return;
    }
    ASERTO(o->calc == NULL && o->result == NULL);
    *d = *o;
    // The plain assignment above copied o's pointers too. Each owned one is replaced below, or
    // both records would free the same block.
    d->calc = NULL;
    d->result = NULL;
    d->ref = o->ref != NULL ? cad_duplica(o->ref) : NULL;
    d->desplRotulos = NULL;
    if (o->numDesplRotulos > 0 && o->desplRotulos != NULL) {
        d->desplRotulos = (double (*)[6])mem_calloc(o->numDesplRotulos, sizeof(double[6]));
        memcpy(d->desplRotulos, o->desplRotulos, o->numDesplRotulos * sizeof(double[6]));
    } else {
        // Keeps the count and the pointer in step, as geo_libera_pantusada checks that a zero
        // count goes with a NULL pointer and the reverse.
        d->numDesplRotulos = 0;
    }
}

static void reenlaza_todos(geoObra_t *g)
{
    for (uint16_t i = 0; i < g->numGeoTipo; i++) cota_reenlaza_geo(&g->geoTipo[i]);
}

// When the new range starts at group 1 or higher and the old one started at 0, every used wall of
// the type is set to 'A'. A change from gpi 2 to 1, or from 1 to 0, leaves the walls as they are.
void geo_actualiza_apeo(geoObra_t *g, uint16_t numGeo, const geo_t *geo)
{
    const pantalla_t *nueva = geo_pantalla(geo);
    const pantalla_t *vieja = geo_pantalla_tipo(g, numGeo);
    if (nueva == NULL || vieja == NULL) return;
    if (!(nueva->gpi >= 1 && vieja->gpi == 0)) return;
    for (uint16_t i = 0; i < g->numGeoUsadas; i++)
        if (g->geoUsada[i].geoTipo == numGeo) g->geoUsada[i].pantUsada.cimentacion_o_apeo = 'A';
}

void geo_pon_tipo(geoObra_t *g, uint16_t numGeo, geo_t *geo, obra_t *)
{
    ASERTO(numGeo != USHRT_MAX && geo->tipo == TG_PANTALLA);
    if (numGeo == USHRT_MAX) return;
    if (numGeo < g->numGeoTipo) {
        // Has to run while the old type is still in its slot, because it compares the old gpi with
        // the new one.
        geo_actualiza_apeo(g, numGeo, geo);
        cotpant_libera_cotas(&g->geoTipo[numGeo]);
    } else {
        // Appending is allowed only at the end: with 3 types, slot 3 is accepted and slot 4 is
        // refused, so the array never gets a gap.
        ASERTO(numGeo == g->numGeoTipo);
        if (numGeo != g->numGeoTipo) return;
        g->geoTipo = (geo_t *)mem_realloc(g->geoTipo, (g->numGeoTipo + 1) * sizeof(geo_t));
        reenlaza_todos(g);   // the earlier records moved with the array
        // Raised after the re-link, which runs over the counted records and must not touch the new
        // slot while it holds no geometry.
        g->numGeoTipo++;
    }
    cotpant_mueve_cotas(&g->geoTipo[numGeo], geo);
}

void geo_borra_tipo(uint16_t numGeo, geoObra_t *g, obra_t *)
{
    ASERTO(numGeo < g->numGeoTipo);
    if (numGeo >= g->numGeoTipo) return;
    for (uint16_t i = 0; i < g->numGeoUsadas; i++) {
        ASERTO(g->geoUsada[i].geoTipo != numGeo);
        // Follows the records as they close the gap: with type 1 of four deleted, used walls of
        // types 2 and 3 become walls of types 1 and 2.
        if (g->geoUsada[i].geoTipo > numGeo) g->geoUsada[i].geoTipo--;
    }
    cotpant_libera_cotas(&g->geoTipo[numGeo]);
    // Going upwards, each record moves into a slot already emptied, first by the release above and
    // then by the previous move.
    for (uint16_t i = numGeo; i + 1 < g->numGeoTipo; i++) cotpant_mueve_cotas(&g->geoTipo[i], &g->geoTipo[i + 1]);
    g->numGeoTipo--;
    if (g->numGeoTipo == 0) {
        mem_free(g->geoTipo);
        g->geoTipo = NULL;
    } else {
        // The last slot was left an empty geometry by the move: nothing to free.
        g->geoTipo = (geo_t *)mem_realloc(g->geoTipo, g->numGeoTipo * sizeof(geo_t));
    }
    // Needed after the moves and the reallocation alike; with no types left the loop does nothing.
    reenlaza_todos(g);
}

// ---------------------------------------------------------------- validity

static void avisa(BOOL mostrar, const char *texto)
{
    if (!mostrar) return;
    obramsg_activa_catalogo();
    aviso_interno(texto, FALSO);
    obramsg_restaura_catalogo();
}

static uint16_t indice_base(cota_ref_t ref) { return ref.ind; }

// Groups count from 1 while the array counts from 0, so group g is grupo[g - 1]. Group 0 and
// numbers above numGrupos are given one floor, without reading the array.
static uint16_t plantas_grupo(const obra_t *obra, uint16_t g)
{
    return g == 0 || g > obra->numGrupos ? 1 : obra->grupo[g - 1].numPlantas;
}

// Tests run in order and the first failure ends them, so at most one warning is shown. Later tests
// lean on earlier ones: the connection search, for example, comes after at least one leg is known
// to exist.
BOOL geo_pantalla_valida(const geo_t *geo, uint16_t numGeo, const geoObra_t *g, const obra_t *obra, BOOL mostrar)
{
    ASERTO(geo->tipo == TG_PANTALLA);
    const pantalla_t *p = (const pantalla_t *)geo->pdatos;
    // 1-2. names
    if (p == NULL || p->nombre == NULL || p->nombre[0] == '\0') {
        avisa(mostrar, "#1217#");
        return FALSO;
    }
    for (uint16_t i = 0; i < g->numGeoTipo; i++) {
        // A type being replaced must not clash with its own stored name. With numGeo equal to
        // numGeoTipo, a type to be appended, no slot is skipped.
        if (i == numGeo) continue;
        const pantalla_t *o = (const pantalla_t *)g->geoTipo[i].pdatos;
        if (o != NULL && o->nombre != NULL && strcmp(o->nombre, p->nombre) == 0) {
            avisa(mostrar, "#1218#");
            return FALSO;
        }
    }
    // 3-4. legs and points
    ASERTO(geo->numAsoc == 0);
    const cota_segs_t *s = &geo->SegBase;
    if (s->numero < 1) {
        avisa(mostrar, "#1219#");
        return FALSO;
    }
    ASERTO(geo->PunBase.numero >= 2);
    uint16_t np = geo->PunBase.numero;
    // Every base point must be an end of at least one leg; the inner loop stops at the first leg
    // that uses it.
    for (uint16_t k = 0; k < np; k++) {
        BOOL en_tramo = FALSO;
        for (uint16_t j = 0; j < s->numero && !en_tramo; j++)
            en_tramo = indice_base(s->lista[j].origen) == k || indice_base(s->lista[j].extremo) == k;
        if (!en_tramo) {
            avisa(mostrar, "#1220#");
            return FALSO;
        }
    }
    // 5. group range, silently
    if (p->gpi > obra->numGrupos || p->gpf > obra->numGrupos || p->gpi >= p->gpf) return FALSO;
    if (p->gpi > 0 && plantas_grupo(obra, p->gpi) != 1) return FALSO;
    if (plantas_grupo(obra, p->gpf) != 1) return FALSO;
    // 6. connection: mark from point 0 until a pass marks nothing
    BOOL *marcado = (BOOL *)mem_calloc(np, sizeof(BOOL));
    marcado[0] = CIERTO;
    // A leg with just one end marked passes the mark to the other, and the scan restarts because
    // earlier legs may now connect. With legs 2-3, 1-2 and 0-1, the marks reach 1, 2 and 3 through
    // three restarts. Each restart marks one more point, so the loop ends after at most np - 1 of
    // them.
    for (uint16_t j = 0; j < s->numero;) {
        uint16_t a = indice_base(s->lista[j].origen), b = indice_base(s->lista[j].extremo);
        if (a < np && b < np && marcado[a] != marcado[b]) {
            marcado[a] = marcado[b] = CIERTO;
            j = 0;
            continue;
        }
        j++;
    }
    BOOL unidos = CIERTO;
    for (uint16_t k = 0; k < np; k++)
        if (!marcado[k]) unidos = FALSO;
    mem_free(marcado);
    if (!unidos) {
        avisa(mostrar, "#1221#");
        return FALSO;
    }
    // 7. length times floor height
    if (geo->nivelesCalculados) {
        for (uint16_t j = 0; j < s->numero; j++) {
            double x1, y1, x2, y2;
            cota_xy_ref(s->lista[j].origen, &geo->PunBase, &x1, &y1);
            cota_xy_ref(s->lista[j].extremo, &geo->PunBase, &x2, &y2);
            double L = std::hypot(x2 - x1, y2 - y1);
            for (uint16_t k = 0; k < p->numPlantas; k++) {
                uint16_t pl = (uint16_t)(p->primeraPlanta + k);
                if (pl >= obra->numPlantas) break;
                // The product is rounded down before comparing: a leg of 12.7 on a floor of height
                // 4 gives 50.8, floor 50, and passes, while 12.75 gives 51 and fails.
                double v = std::floor(L * obra->planta[pl].altura);
                if (v > PANT_LIMITE_ESBELTEZ) {
                    if (mostrar) {
                        // Fetched before the switch, while the caller's catalog is still current.
                        // The call takes the floor number counted from 1, hence pl + 1, and the
                        // string is freed here after the warning.
                        char *nombre = obra_nombre_planta(obra, (uint16_t)(pl + 1));
                        obramsg_activa_catalogo();
                        aviso_interno("#1602#", FALSO, PANT_LIMITE_ESBELTEZ, p->nombre, nombre, v);
                        obramsg_restaura_catalogo();
                        cad_libera(nombre);
                    }
                    return FALSO;
                }
            }
        }
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- the types' points */

void obra_normaliza_cotas_pantallas(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || obra->pantallas == NULL) return;
    for (uint16_t i = 0; i < obra->pantallas->numGeoTipo; i++) cota_simplifica_refs(&obra->pantallas->geoTipo[i]);
}
