// obragrup.cpp - groups and floors of the job.
#define MODULO_FUENTE "obragrup (ENTPIL2)"

#include "obragrup.h"

#include <cstring>
#include <vector>

#include "cpant.h"
#include "obracond.h"
#include "murgrup.h"
#include "obranom.h"
#include "obrapil.h"
#include "piezas.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// ---------------------------------------------------------------- conversions

uint16_t obra_primera_planta_grupo(const obra_t *obra, uint16_t grupo)
{
    // Groups and floors count from 1, while 0 stands for the base of the job, which has no entry
    // in either list. Hence the grupo[g - 1] throughout.
    ASERTO(grupo >= 1 && grupo <= obra->numGrupos);
    // With groups of 1, 1 and 3 floors, group 3 starts at floor 1 + 1 + 1 = 3.
    uint16_t p = 1;
    for (uint16_t g = 1; g < grupo && g <= obra->numGrupos; g++) p += obra->grupo[g - 1].numPlantas;
    return p;
}

uint16_t obra_grupo_de_planta(const obra_t *obra, uint16_t planta)
{
    ASERTO(planta <= obra->numPlantas);
    if (planta == 0) return 0;
    unsigned suma = 0;
    for (uint16_t g = 1; g <= obra->numGrupos; g++) {
        suma += obra->grupo[g - 1].numPlantas;
        // Returns the first group whose running total reaches the floor. With groups of 1, 3 and 1
        // floors, floor 4 gives totals 1 and 4, hence group 2. A group left without floors is
        // passed over, as it does not raise the total.
        if (suma >= planta) return g;
    }
    ASERTO(suma == obra->numPlantas);
    return obra->numGrupos;
}

uint16_t obra_numplantas_grupo(const obra_t *obra, uint16_t grupo)
{
    ASERTO(grupo <= obra->numGrupos);
    // The base counts as a group of one floor, so an element that starts at group 0 passes the
    // single-floor test asked of range ends.
    if (grupo == 0 || grupo > obra->numGrupos) return 1;
    return obra->grupo[grupo - 1].numPlantas;
}

// primeraPlanta is the floor the element stands on and numPlantas its storeys above it; storey k
// reaches from floor primeraPlanta + k to the next. With groups of 1, 3 and 1 floors, the range 1
// to 3 gives primeraPlanta 1 and four storeys, ending at floor 5.
void obra_plantas_de_grupos(const obra_t *obra, uint16_t gpi, uint16_t gpf, uint16_t *primeraPlanta,
                            uint16_t *numPlantas)
{
    ASERTO(gpi < obra->numGrupos && gpi < gpf && gpf <= obra->numGrupos);
    // Ends must be groups of one floor: in a group of several, the group number alone would not
    // tell at which floor the element starts or stops.
    ASERTO((gpi == 0 || obra->grupo[gpi - 1].numPlantas == 1) &&
           (gpf == 0 || gpf > obra->numGrupos || obra->grupo[gpf - 1].numPlantas == 1));
    unsigned pr = 0, n = 0;
    for (uint16_t g = 1; g <= gpi && g <= obra->numGrupos; g++) pr += obra->grupo[g - 1].numPlantas;
    for (uint16_t g = gpi + 1; g <= gpf && g <= obra->numGrupos; g++) n += obra->grupo[g - 1].numPlantas;
    *primeraPlanta = (uint16_t)pr;
    *numPlantas = (uint16_t)n;
}

double obra_cota_grupo(const obra_t *obra, uint16_t grupo)
{
    if (grupo == 0) return obra_cota_planta(obra, 0);
    ASERTO(grupo <= obra->numGrupos && obra->grupo[grupo - 1].numPlantas == 1);
    // A group past the last one is given the level of the top floor.
    if (grupo > obra->numGrupos) return obra_cota_planta(obra, obra->numPlantas);
    return obra_cota_planta(obra, obra_primera_planta_grupo(obra, grupo));
}

// Levels again once the groups account for every floor (inserting a floor
// and adding it to its group are two steps).
static void actualiza_si_coherente(obra_t *obra)
{
    unsigned suma = 0;
    for (uint16_t g = 0; g < obra->numGrupos; g++) suma += obra->grupo[g].numPlantas;
    // There is one more level than floors because floor 0 has its own. Between the two steps the
    // totals differ and nothing is done, so the steps may come in either order.
    if (suma == obra->numPlantas && obra->puntos->numNiveles == obra->numPlantas + 1) obra_actualiza_niveles(obra);
}

// New storeys carry no calculation data: a calculated job drops it first.
static void descalcula(obra_t *obra)
{
    if (obra->con_resultados) obra_libera_resultados(obra);
    if (obra->calculada) obra_libera_calculo(obra);
}

// Opens a zero-filled record at k of a list of n records of tam bytes for
// an insertion from plantilla, after checking both (texto_k is the report
// of a k past the list) and dropping the calculation; the grown list, or
// NULL when the insertion is refused (the list is then untouched).
static void *abre_hueco(obra_t *obra, void *lista, uint16_t n, uint16_t k, size_t tam, const void *plantilla,
                        const char *texto_k)
{
    ASERTO_TEXTO(k <= n, texto_k);
    ASERTO_PUNTERO(plantilla);
    if (k > n || plantilla == NULL) return NULL;
    // Reached once the checks have passed, so a refused insertion keeps the calculation.
    descalcula(obra);
    // The old pointer may be dead after this, so the caller must store the result and raise the
    // count itself. plantilla must not point into the list, because callers read it after the
    // move.
    char *l = (char *)mem_realloc(lista, (size_t)(n + 1) * tam);
    // With n = 3 and k = 1, records 1 and 2 move to 2 and 3. With k = n nothing moves and the
    // record is appended.
    memmove(l + (size_t)(k + 1) * tam, l + (size_t)k * tam, (size_t)(n - k) * tam);
    memset(l + (size_t)k * tam, 0, tam);
    return l;
}

// The wall data of shear-wall type t.
static pantalla_t *tipo_pantalla(obra_t *obra, uint16_t t) { return geo_pantalla(&obra->pantallas->geoTipo[t]); }

// ---------------------------------------------------------------- floors

static void copia_material(material_t *d, const material_t *o)
{
    *d = *o;
    // The name gets its own copy because libera_planta frees it with the floor; a shared pointer
    // would be freed twice.
    d->nombre = o->nombre != NULL ? cad_duplica(o->nombre) : NULL;
}

// Frees what the floor owns but not the record, which is an element of the floor array.
static void libera_planta(planta_t *p)
{
    if (p->nombrePlanta != NULL) cad_libera(p->nombrePlanta);
    if (p->horm_pilares_y_pantallas.nombre != NULL) cad_libera(p->horm_pilares_y_pantallas.nombre);
    if (p->horm_adicional.nombre != NULL) cad_libera(p->horm_adicional.nombre);
    datsismo_libera_planta(&p->sismo);
}

static void tramo_sin_asignar(tramos_pilar_t *t)
{
    // Overwrites the count and pointer without freeing, so it is meant for a new storey or one
    // whose spans now belong to another record. At least one span is kept because the deletion
    // code asserts it.
    t->numTramos = 1;
    t->tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
    t->tramo[0].cota_inferior = t->tramo[0].cota_superior = TRAMO_COTA_SIN_ASIGNAR;
    t->tramo[0].tipo_tramo = TRAMO_PILAR_SIN_ASIGNAR;
}

// k is an index from 0, so the new floor has number k + 1. The storeys of columns, ducts and wall
// types follow here; group counts and point levels do not, and obra_suma_plantas_grupo adjusts
// those for an existing group.
void obra_inserta_planta(obra_t *obra, uint16_t k, const planta_t *plantilla)
{
    void *l = abre_hueco(obra, obra->planta, obra->numPlantas, k, sizeof(planta_t), plantilla, "k <= obra->numPlantas");
    if (l == NULL) return;
    obra->planta = (planta_t *)l;

    planta_t *n = &obra->planta[k];
    n->altura = plantilla->altura;
    copia_material(&n->horm_pilares_y_pantallas, &plantilla->horm_pilares_y_pantallas);
    copia_material(&n->horm_adicional, &plantilla->horm_adicional);
    obra_copia_coeficientes(n->coefPilaresHorm, plantilla->coefPilaresHorm);
    obra_copia_coeficientes(n->coefPilaresAcero, plantilla->coefPilaresAcero);
    n->anchoVientoX = plantilla->anchoVientoX;
    n->anchoVientoY = plantilla->anchoVientoY;
    n->sismo = datsismo_duplica_planta(plantilla->sismo);
    // Raised before naming, so that floor k + 1 already lies within the count when
    // obra_pon_nombre_planta receives it.
    obra->numPlantas++;
    obra_pon_nombre_planta(obra, (uint16_t)(k + 1), plantilla->nombrePlanta);

    for (uint16_t c = 0; c < obra->numPilares; c++) {
        pilar_t *p = &obra->pilar[c];
        // A column standing on floor 1 with three storeys reaches floor 4. k = 0 lifts it whole, k
        // = 1 to 3 adds a storey inside it, and k = 4 puts the floor above its top and leaves it
        // alone.
        if (k < p->primeraPlanta) {
            p->primeraPlanta++;
        } else if (k < p->primeraPlanta + p->numPlantas) {
            uint16_t i = (uint16_t)(k - p->primeraPlanta);
            p->planta = (planta_pilar_t *)mem_realloc(p->planta, (p->numPlantas + 1) * sizeof(planta_pilar_t));
            memmove(&p->planta[i + 1], &p->planta[i], (p->numPlantas - i) * sizeof(planta_pilar_t));
            p->numPlantas++;
            // After the memmove slot i still holds the bytes of the storey that moved up,
            // including its pointers. The piece and the spans are replaced by new ones and the
            // calculation pointers cleared, or two storeys would own the same memory.
            planta_pilar_t *s = &p->planta[i];
            // The storey above lends its piece. It exists in every case, since i was below the old
            // storey count.
            const planta_pilar_t *sig = &p->planta[i + 1];
            s->pieza = descpiez_copia(sig->pieza, obra->datosRes.series_perfiles);
            s->coef[0] = s->coef[1] = s->coef[2] = s->coef[3] = 1.0;
            s->calc = NULL;
            s->result = NULL;
            tramo_sin_asignar(&s->tramos);
        }
    }
    for (uint16_t c = 0; c < obra->numConductosVert; c++) {
        conductoVert_t *d = &obra->conductoVert[c];
        if (k < d->primeraPlanta) {
            d->primeraPlanta++;
        } else if (k < d->primeraPlanta + d->numPlantas) {
            uint16_t i = (uint16_t)(k - d->primeraPlanta);
            // Slot i keeps the values of the section that moved up, so the new storey of the duct
            // has the same section as the one above it.
            d->planta = (planta_conducto_t *)mem_realloc(d->planta, (d->numPlantas + 1) * sizeof(planta_conducto_t));
            memmove(&d->planta[i + 1], &d->planta[i], (d->numPlantas - i) * sizeof(planta_conducto_t));
            d->numPlantas++;
        }
    }
    for (uint16_t t = 0; t < obra->pantallas->numGeoTipo; t++)
        cpant_inserta_planta(tipo_pantalla(obra, t), &obra->pantallas->geoTipo[t].SegBase, k);
}

// Removes storey i of a column, freeing its piece and spans.
static void quita_planta_pilar(pilar_t *p, uint16_t i, array_t *series)
{
    planta_pilar_t *s = &p->planta[i];
    // Pieces and spans are released before the memmove, which overwrites the record that points to
    // them.
    ASERTO(s->tramos.numTramos >= 1);
    if (s->tramos.tramo != NULL) mem_free(s->tramos.tramo);
    if (s->pieza != NULL) descpiez_libera(s->pieza, series);
    memmove(&p->planta[i], &p->planta[i + 1], (p->numPlantas - i - 1) * sizeof(planta_pilar_t));
    p->numPlantas--;
    if (p->numPlantas == 0) {
        mem_free(p->planta);
        p->planta = NULL;
    }
}

// Here planta is a floor number from 1, unlike the index k of obra_inserta_planta. The floor goes
// from the list and from the elements, but the group counts and point levels stay as they were;
// the caller settles them.
void obra_borra_planta(obra_t *obra, uint16_t planta)
{
    ASERTO(planta >= 1 && planta <= obra->numPlantas);
    if (planta < 1 || planta > obra->numPlantas) return;
    array_t *series = obra->datosRes.series_perfiles;
    for (uint16_t c = 0; c < obra->numPilares; c++) {
        pilar_t *p = &obra->pilar[c];
        uint16_t f = p->primeraPlanta;
        // Remembers the kind of the lowest piece, with -1 for none, to find out below whether the
        // deletion has put a different kind at the foot of the column.
        int antes = p->numPlantas > 0 && p->planta[0].pieza != NULL ? descpiez_tipo(p->planta[0].pieza) : -1;
        if (planta < f) {
            p->primeraPlanta--;
        } else if (planta == f && p->numPlantas > 0) {
            // The column stood on the deleted floor: its first storey's
            // spans become its support span and its spans at gpi.
            if (p->tramos_gpi.tramo != NULL) mem_free(p->tramos_gpi.tramo);
            // Cleared at once, so that a storey with a single span leaves an empty list and not a
            // freed pointer.
            p->tramos_gpi.tramo = NULL;
            p->tramos_gpi.numTramos = 0;
            // primeraPlanta does not change in this case. A column on floor 2 loses the storey
            // from 2 to 3, and the former floor 3, now number 2, becomes its foot.
            planta_pilar_t *s = &p->planta[0];
            ASERTO(s->tramos.numTramos >= 1);
            if (s->tramos.numTramos >= 1) {
                p->cota_inf_apoyo_gpi = s->tramos.tramo[0].cota_inferior;
                p->cota_sup_apoyo_gpi = s->tramos.tramo[0].cota_superior;
                p->tipo_tramo_apoyo_gpi = s->tramos.tramo[0].tipo_tramo;
                // Span 0 went to the support fields above and the others go to the list. A storey
                // with three spans leaves two in tramos_gpi.
                uint16_t resto = (uint16_t)(s->tramos.numTramos - 1);
                if (resto > 0) {
                    p->tramos_gpi.numTramos = resto;
                    p->tramos_gpi.tramo = (tramo_pilar_t *)mem_calloc(resto, sizeof(tramo_pilar_t));
                    memcpy(p->tramos_gpi.tramo, &s->tramos.tramo[1], resto * sizeof(tramo_pilar_t));
                }
            }
            // Has to follow the copies above, because it frees the spans they read.
            quita_planta_pilar(p, 0, series);
        } else if (planta > f && planta <= f + p->numPlantas) {
            // A floor above the foot takes the storey that ends at it: with the foot at floor 2,
            // floor 4 removes index 4 - 2 - 1 = 1. Floors above the top of the column match no
            // branch.
            quita_planta_pilar(p, (uint16_t)(planta - f - 1), series);
        }
        int despues = p->numPlantas > 0 && p->planta[0].pieza != NULL ? descpiez_tipo(p->planta[0].pieza) : -1;
        // The anchor plate data depends on the piece at the foot. It is revised when that piece
        // changes kind, and left alone when the column has no storeys remaining.
        if (despues != antes && despues != -1) {
            if (despues == DESCPIEZ_HORMIGON_RECTANGULAR || despues == DESCPIEZ_HORMIGON_CIRCULAR) {
                if (p->dat_placa_anclaje != NULL) datancl_libera(p->dat_placa_anclaje);
                p->dat_placa_anclaje = NULL;
            } else if (despues == DESCPIEZ_METALICA) {
                // An existing plate is kept; a default one is made from the new lowest piece when
                // there is none.
                if (p->dat_placa_anclaje == NULL) p->dat_placa_anclaje = datancl_crea_por_defecto(p->planta[0].pieza);
            } else {
                ERROR_INTERNO();
            }
        }
    }
    for (uint16_t c = 0; c < obra->numConductosVert; c++) {
        conductoVert_t *d = &obra->conductoVert[c];
        uint16_t f = d->primeraPlanta;
        if (planta < f) {
            d->primeraPlanta--;
        } else if (planta >= f && planta <= f + d->numPlantas && d->numPlantas > 0) {
            // Same rule as for columns: the foot floor takes the lowest storey, a higher floor the
            // storey that ends at it. Sections need no freeing one by one, as they hang from the
            // duct's single array.
            uint16_t i = planta == f ? 0 : (uint16_t)(planta - f - 1);
            memmove(&d->planta[i], &d->planta[i + 1], (d->numPlantas - i - 1) * sizeof(planta_conducto_t));
            d->numPlantas--;
            if (d->numPlantas == 0) {
                mem_free(d->planta);
                d->planta = NULL;
            }
        }
    }
    for (uint16_t t = 0; t < obra->pantallas->numGeoTipo; t++)
        cpant_borra_planta(tipo_pantalla(obra, t), &obra->pantallas->geoTipo[t].SegBase, planta);
    // The floor's own data is freed last, once columns, ducts and wall types have been adjusted,
    // and before the memmove covers it.
    libera_planta(&obra->planta[planta - 1]);
    memmove(&obra->planta[planta - 1], &obra->planta[planta], (obra->numPlantas - planta) * sizeof(planta_t));
    obra->numPlantas--;
    if (obra->numPlantas == 0) {
        mem_free(obra->planta);
        obra->planta = NULL;
    }
}

// The storey of column p that is first once the marked floors are gone, or
// NULL when none is left (the column goes with its groups).  As
// obra_borra_planta takes them: a floor above the column's start takes the
// storey below it, the floor it starts on the lowest storey left.
static const descpiez_t *primera_pieza_tras_borrar(const pilar_t *p, const BOOL *marcas, uint16_t numPlantas)
{
    const uint16_t f = p->primeraPlanta;
    std::vector<bool> quitada(p->numPlantas, false);
    for (uint16_t k = 0; k < p->numPlantas; k++) {
        // Storey k ends at floor f + k + 1, the same pairing obra_borra_planta uses.
        const uint32_t planta = (uint32_t)f + k + 1;
        if (planta <= numPlantas && marcas[planta - 1]) quitada[k] = true;
    }
    // A column on floor 1 with storeys to floors 2, 3 and 4 and marks on 1 and 2 loses storey 0 to
    // floor 2 and then storey 1 to its foot, so storey 2 becomes the first. The foot is handled
    // last because it takes the lowest storey still left.
    if (f >= 1 && f <= numPlantas && marcas[f - 1]) {
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            if (quitada[k]) continue;
            quitada[k] = true;
            break;
        }
    }
    for (uint16_t k = 0; k < p->numPlantas; k++)
        if (!quitada[k]) return p->planta[k].pieza;
    return NULL;
}

// Asks, without changing the job, whether the columns accept the piece that would become their
// lowest once the marked floors are gone. marcas holds one entry per floor, floor 1 at index 0.
BOOL obra_admite_borrado_plantas(const obra_t *obra, const BOOL *marcas)
{
    ASERTO_PUNTERO(marcas);
    if (marcas == NULL) return FALSO;
    for (uint16_t c = 0; c < obra->numPilares; c++) {
        const pilar_t *p = &obra->pilar[c];
        if (p->numPlantas == 0 || p->planta == NULL) continue;
        const descpiez_t *primera = primera_pieza_tras_borrar(p, marcas, obra->numPlantas);
        // Comparing pointers is enough, since the question is whether the same storey stays first
        // and not whether two pieces are alike.
        if (primera == p->planta[0].pieza) continue;   // its first storey stays
        if (!obra_admite_primera_pieza(p, primera, "#9603#")) return FALSO;
    }
    return CIERTO;
}

void obra_suma_plantas_grupo(obra_t *obra, uint16_t grupo, uint16_t n)
{
    ASERTO(grupo >= 1 && grupo <= obra->numGrupos);
    if (grupo < 1 || grupo > obra->numGrupos) return;
    obra->grupo[grupo - 1].numPlantas += n;
    // The points keep their own levels per group, which have to grow with the group. The general
    // update waits until floors, groups and levels agree.
    cota_inserta_niveles(obra->puntos, grupo, n);
    actualiza_si_coherente(obra);
}

void obra_resta_plantas_grupo(obra_t *obra, uint16_t grupo, uint16_t numPlantasEliminar)
{
    ASERTO(grupo >= 1 && grupo <= obra->numGrupos);
    if (grupo < 1 || grupo > obra->numGrupos) return;
    ASERTO(obra->grupo[grupo - 1].numPlantas > numPlantasEliminar);
    // At least one floor must remain. A group of 3 can lose 2 but not 3; taking a group away whole
    // is the work of obra_borra_grupo.
    if (obra->grupo[grupo - 1].numPlantas <= numPlantasEliminar) return;
    grupo_t *g = &obra->grupo[grupo - 1];
    g->numPlantas -= numPlantasEliminar;
    // The group's own name is dropped when a single floor remains.
    if (g->numPlantas == 1 && g->nombreGrupo != NULL) {
        cad_libera(g->nombreGrupo);
        g->nombreGrupo = NULL;
    }
    cota_elimina_niveles(obra->puntos, grupo, numPlantasEliminar);
    actualiza_si_coherente(obra);
}

// ---------------------------------------------------------------- groups

void obra_inserta_grupo(obra_t *obra, uint16_t k, const grupo_t *plantilla)
{
    void *l = abre_hueco(obra, obra->grupo, obra->numGrupos, k, sizeof(grupo_t), plantilla, "k <= obra->numGrupos");
    if (l == NULL) return;
    obra->grupo = (grupo_t *)l;
    grupo_t *g = &obra->grupo[k];
    g->numPlantas = plantilla->numPlantas;
    g->valor_1 = plantilla->valor_1;
    g->cargasMuertas = plantilla->cargasMuertas;
    g->sobrecargaUso = plantilla->sobrecargaUso;
    g->sismo = datsismo_duplica_grupo(plantilla->sismo);
    uint16_t planos = obra->datosPlanosEstr != NULL ? obra->datosPlanosEstr->numPlanosReplanteo : 0;
    // The label displacements are copied for the current number of layout plans, or created afresh
    // when the template has none, so the group owns its data in both cases.
    g->desplRotulos = plantilla->desplRotulos != NULL ? desrot_copia(plantilla->desplRotulos, planos) : desrot_crea();
    obra->numGrupos++;
    cota_inserta_asoc((uint16_t)(k + 1), g->numPlantas, obra->puntos, 1);
    obra_pon_nombre_grupo(obra, (uint16_t)(k + 1), plantilla->nombreGrupo);
    actualiza_si_coherente(obra);
}

// Changes nothing: it derives the floors again from the groups and asserts that they equal the
// stored pair. It catches a step left out when floors, groups and ranges are changed separately.
static void comprueba_rango(const obra_t *obra, uint16_t gpi, uint16_t gpf, uint16_t primera, uint16_t num)
{
    uint16_t p = 0, n = 0;
    obra_plantas_de_grupos(obra, gpi, gpf, &p, &n);
    ASERTO(p == primera && n == num);
}

static void amplia_visibles(BOOL **v, uint16_t viejos, uint16_t nuevos, uint16_t b)
{
    // viejos: entries before (old numGrupos + 1).
    BOOL *n = (BOOL *)mem_calloc(viejos + nuevos, sizeof(BOOL));
    const BOOL *o = *v;
    // Entries are indexed by group number, base included. With 4 old entries, 2 new groups and b =
    // 1, entries 0 and 1 stay and 2 and 3 move to 4 and 5. A missing array reads as visible
    // throughout.
    for (uint16_t i = 0; i < viejos; i++) n[i <= b ? i : i + nuevos] = o != NULL ? o[i] : CIERTO;
    BOOL vis = (o == NULL || o[b]) || (b + 1 < viejos - 1 && (o == NULL || o[b + 1]));
    for (uint16_t i = 0; i < nuevos; i++) n[b + 1 + i] = vis ? CIERTO : FALSO;
    if (*v != NULL) mem_free(*v);
    *v = n;
}

// Renumbers after groups have been added above group b. The group list and the storeys of the
// elements must already be up to date, since each range is checked against them here. Modes 2 to 4
// add no groups, so the pass just checks the ranges.
void obra_renumera_grupos(obra_t *obra, int modo, uint16_t n, uint16_t b)
{
    uint16_t nuevos;
    switch (modo) {
    case 0: nuevos = n; break;
    case 1: nuevos = 1; break;
    case 2: case 3: case 4: nuevos = 0; break;
    default: ERROR_INTERNO(); return;
    }
    for (uint16_t c = 0; c < obra->numPilares; c++) {
        pilar_t *p = &obra->pilar[c];
        // An element that starts above b moves up whole; one that has b inside its range, or as
        // its foot, stretches. With range 1 to 3 and one new group, b = 0 gives 2 to 4, b = 1
        // gives 1 to 4, and b = 3 changes nothing.
        if (b < p->gpi) {
            p->gpi += nuevos;
            p->gpf += nuevos;
        } else if (b < p->gpf) {
            p->gpf += nuevos;
        }
        comprueba_rango(obra, p->gpi, p->gpf, p->primeraPlanta, p->numPlantas);
    }
    for (uint16_t c = 0; c < obra->numConductosVert; c++) {
        conductoVert_t *d = &obra->conductoVert[c];
        if (b < d->gpi) {
            d->gpi += nuevos;
            d->gpf += nuevos;
        } else if (b < d->gpf) {
            d->gpf += nuevos;
        }
        comprueba_rango(obra, d->gpi, d->gpf, d->primeraPlanta, d->numPlantas);
    }
    // Ranges belong to the wall type, so its used walls follow without being visited.
    for (uint16_t t = 0; t < obra->pantallas->numGeoTipo; t++) {
        pantalla_t *p = tipo_pantalla(obra, t);
        if (b < p->gpi) {
            p->gpi += nuevos;
            p->gpf += nuevos;
        } else if (b < p->gpf) {
            p->gpf += nuevos;
        }
        comprueba_rango(obra, p->gpi, p->gpf, p->primeraPlanta, p->numPlantas);
    }
    // numGrupos already includes the new groups. Taking them off and adding the base gives the
    // length of the visibility arrays before the change.
    uint16_t viejos = (uint16_t)(obra->numGrupos + 1 - nuevos);
    if (nuevos == 0 || b >= viejos) return;
    for (uint16_t i = 0; i < obra->numContornos; i++) amplia_visibles(&obra->contorno[i].visible_en_grupos, viejos, nuevos, b);
    for (uint16_t i = 0; i < obra->numLineasRepl; i++)
        amplia_visibles(&obra->lineaRepl[i].visible_en_grupos, viejos, nuevos, b);
}

// Tells whether an element with this range can lose group g. If g is its foot, the group above
// becomes the foot; if g is its top, the group below becomes the top. The replacement must have
// one floor. With groups of 1, 3 and 1 floors, a range 0 to 3 cannot lose group 3.
static BOOL extremo_borrable(const obra_t *obra, uint16_t gpi, uint16_t gpf, uint16_t g)
{
    if (gpi == g && gpi + 1 < gpf && obra_numplantas_grupo(obra, (uint16_t)(g + 1)) != 1) return FALSO;
    if (gpf == g && gpi + 1 < gpf && (g <= 1 || obra->grupo[g - 2].numPlantas != 1)) return FALSO;
    return CIERTO;
}

BOOL obra_se_puede_borrar_grupo(const obra_t *obra, uint16_t g)
{
    for (uint16_t c = 0; c < obra->numPilares; c++)
        if (!extremo_borrable(obra, obra->pilar[c].gpi, obra->pilar[c].gpf, g)) return FALSO;
    for (uint16_t t = 0; t < obra->pantallas->numGeoTipo; t++) {
        const pantalla_t *p = geo_pantalla(&obra->pantallas->geoTipo[t]);
        if (!extremo_borrable(obra, p->gpi, p->gpf, g)) return FALSO;
    }
    return CIERTO;
}

// True for an element that joins two neighbouring groups, one of them g. Without g its ends would
// coincide, so obra_borra_grupo deletes it instead of renumbering it.
static BOOL solo_en_grupo(uint16_t gpi, uint16_t gpf, uint16_t g) { return gpi + 1 == gpf && (g == gpi || g == gpf); }

// New end groups after group g goes; the ends must stay apart.
static void renumera_borrado(const obra_t *obra, uint16_t g, uint16_t *gpi, uint16_t *gpf)
{
    // Expects g to be still in the group list, because the checks below read its neighbours under
    // their old numbers.
    if (g < *gpi) {
        (*gpi)--;
        (*gpf)--;
    } else if (g == *gpi) {
        // The foot keeps its number: the group above slides down into it. A range 2 to 5 that
        // loses group 2 becomes 2 to 4.
        ASERTO(obra_numplantas_grupo(obra, (uint16_t)(g + 1)) == 1 && *gpf > *gpi + 1);
        (*gpf)--;
    } else if (g < *gpf) {
        (*gpf)--;
    } else if (g == *gpf) {
        ASERTO(g >= 2 && obra->grupo[g - 2].numPlantas == 1 && *gpf > *gpi + 1);
        (*gpf)--;
    }
}

static void quita_visible(BOOL *v, uint16_t entradas, uint16_t g)
{
    if (v == NULL) return;
    // Entry 0 is the base, so group g sits at index g without subtracting 1. The array is not
    // shrunk; its last place just falls out of use.
    memmove(&v[g], &v[g + 1], (entradas - g - 1) * sizeof(BOOL));
}

void obra_borra_grupo(obra_t *obra, uint16_t g)
{
    ASERTO(g >= 1 && g <= obra->numGrupos);
    if (g < 1 || g > obra->numGrupos) return;
    // The elements are expected to have been checked beforehand. A FALSO result trips the
    // assertion and does not return from here.
    ASERTO(obra_se_puede_borrar_grupo(obra, g));
    // 1. elements that stand only on the group
    for (uint16_t c = 0; c < obra->numPilares;) {
        pilar_t *p = &obra->pilar[c];
        // The index advances just when the column stays, because after a deletion the next one
        // occupies the same place. The two loops below work the same way.
        if (!solo_en_grupo(p->gpi, p->gpf, g)) {
            c++;
            continue;
        }
        if (obra->calculada) obra_libera_calculo(obra);
        if (obra->con_resultados) obra_libera_resultados(obra);
        obra_borra_pilar(obra, c);
    }
    for (uint16_t t = 0; t < obra->pantallas->numGeoTipo;) {
        const pantalla_t *p = tipo_pantalla(obra, t);
        if (!solo_en_grupo(p->gpi, p->gpf, g)) {
            t++;
            continue;
        }
        if (obra->calculada) obra_libera_calculo(obra);
        if (obra->con_resultados) obra_libera_resultados(obra);
        // Takes the used walls of the type with it and releases their points.
        obra_borra_tipo_pantalla(obra, t);
    }
    for (uint16_t c = 0; c < obra->numConductosVert;) {
        const conductoVert_t *d = &obra->conductoVert[c];
        if (!solo_en_grupo(d->gpi, d->gpf, g)) {
            c++;
            continue;
        }
        obra_borra_conducto(obra, c);
    }
    // 2. its floors
    uint16_t primera = obra_primera_planta_grupo(obra, g);
    // The same number is deleted repeatedly because the floors above slide down. For a group with
    // floors 3 to 5, floor 3 goes three times. The group's own count is not altered by this, so it
    // can start the loop.
    for (uint16_t i = obra->grupo[g - 1].numPlantas; i > 0; i--) obra_borra_planta(obra, primera);
    // 3. group numbers
    for (uint16_t c = 0; c < obra->numPilares; c++) renumera_borrado(obra, g, &obra->pilar[c].gpi, &obra->pilar[c].gpf);
    for (uint16_t c = 0; c < obra->numConductosVert; c++)
        renumera_borrado(obra, g, &obra->conductoVert[c].gpi, &obra->conductoVert[c].gpf);
    for (uint16_t t = 0; t < obra->pantallas->numGeoTipo; t++) {
        pantalla_t *p = tipo_pantalla(obra, t);
        renumera_borrado(obra, g, &p->gpi, &p->gpf);
    }
    // Number of visibility entries, base included, while g still counts among the groups. The
    // arrays must be closed up before numGrupos is lowered below.
    uint16_t entradas = (uint16_t)(obra->numGrupos + 1);
    for (uint16_t i = 0; i < obra->numContornos; i++) quita_visible(obra->contorno[i].visible_en_grupos, entradas, g);
    for (uint16_t i = 0; i < obra->numLineasRepl; i++) quita_visible(obra->lineaRepl[i].visible_en_grupos, entradas, g);
    // 4. the group itself
    cota_elimina_asoc(g, obra->puntos);
    grupo_t *gr = &obra->grupo[g - 1];
    // The calculation data of the group is not freed here, so it must be gone by now.
    ASERTO(gr->calc == NULL);
    if (gr->nombreGrupo != NULL) cad_libera(gr->nombreGrupo);
    datsismo_libera_grupo(&gr->sismo);
    desrot_libera(gr->desplRotulos);
    memmove(gr, gr + 1, (obra->numGrupos - g) * sizeof(grupo_t));
    if (--obra->numGrupos == 0) {
        mem_free(obra->grupo);
        obra->grupo = NULL;
    }
    // 5. every range again from the groups
    for (uint16_t c = 0; c < obra->numPilares; c++) {
        const pilar_t *p = &obra->pilar[c];
        comprueba_rango(obra, p->gpi, p->gpf, p->primeraPlanta, p->numPlantas);
    }
    for (uint16_t c = 0; c < obra->numConductosVert; c++) {
        const conductoVert_t *d = &obra->conductoVert[c];
        comprueba_rango(obra, d->gpi, d->gpf, d->primeraPlanta, d->numPlantas);
    }
    for (uint16_t t = 0; t < obra->pantallas->numGeoTipo; t++) {
        const pantalla_t *p = tipo_pantalla(obra, t);
        comprueba_rango(obra, p->gpi, p->gpf, p->primeraPlanta, p->numPlantas);
    }
    actualiza_si_coherente(obra);
}

// ---------------------------------------------------------------- deletion marks

BOOL obra_comprueba_datos_despues_de_borrar_plantas(uint16_t nuevo_gpi, uint16_t nuevo_gpf,
                                                    const uint16_t *plantas_de_grupo)
{
    ASERTO(nuevo_gpi != OBRA_NINGUNO && nuevo_gpf != OBRA_NINGUNO);
    if (nuevo_gpi == OBRA_NINGUNO || nuevo_gpf == OBRA_NINGUNO) return FALSO;
    // Ends that meet or cross mean that the element disappears with the marked floors, which is
    // acceptable. The test also comes before the array accesses, as a foot pushed past the last
    // group has no entry.
    if (nuevo_gpi >= nuevo_gpf) return CIERTO;
    return plantas_de_grupo[nuevo_gpi] == 1 && plantas_de_grupo[nuevo_gpf] == 1 ? CIERTO : FALSO;
}

typedef struct {
    // Three arrays indexed by the present group number, base included: the floors each group would
    // keep, and the group where a foot or a top standing on it would end up. Group numbers are not
    // compacted, so an emptied group stays as a 0.
    uint16_t *plantas_de_grupo, *gpi_de_gpi, *gpf_de_gpf;
} mapas_t;

static void construye_mapas(const obra_t *obra, const BOOL *marcadas, mapas_t *m)
{
    uint16_t n = (uint16_t)(obra->numGrupos + 1);
    for (uint16_t g = 0; g < n; g++) {
        m->plantas_de_grupo[g] = obra_numplantas_grupo(obra, g);
        // A group of several floors cannot be the end of a range, so it maps to OBRA_NINGUNO.
        m->gpi_de_gpi[g] = m->gpf_de_gpf[g] = m->plantas_de_grupo[g] == 1 ? g : OBRA_NINGUNO;
    }
    for (uint16_t p = 1; p <= obra->numPlantas; p++) {
        if (!marcadas[p - 1]) continue;
        uint16_t G = obra_grupo_de_planta(obra, p);
        // The last floor left in the group is marked, so the group vanishes and the ends on it
        // must move: feet to the group above, tops to the nearest one below that still has floors.
        if (m->plantas_de_grupo[G] == 1) {
            for (uint16_t g = 0; g < n; g++) {
                // Floors are visited upwards, so a foot moved to G + 1 is moved again if that
                // group empties too. With groups of one floor and marks on floors 2 and 3, a foot
                // on group 2 goes to 3 and then to 4.
                if (m->gpi_de_gpi[g] == G) m->gpi_de_gpi[g]++;
                if (m->gpf_de_gpf[g] == G) {
                    // Lower groups may already be empty, so the search goes on below them. It ends
                    // at the base at the latest, whose count of 1 is not reduced because floor
                    // numbers start at 1.
                    int abajo = G - 1;
                    while (abajo >= 0 && m->plantas_de_grupo[abajo] == 0) abajo--;
                    ASERTO(abajo >= 0);
                    m->gpf_de_gpf[g] = (uint16_t)(abajo >= 0 ? abajo : 0);
                }
            }
        } else {
            ASERTO(m->plantas_de_grupo[G] > 1);
        }
        if (m->plantas_de_grupo[G] > 0) m->plantas_de_grupo[G]--;
    }
}

// Looks up the two ends of each column, duct and wall type in the maps and stops at the first one
// that would be left on a group of several floors.
static BOOL elementos_validos(const obra_t *obra, const mapas_t *m)
{
    for (uint16_t c = 0; c < obra->numPilares; c++) {
        const pilar_t *p = &obra->pilar[c];
        if (!obra_comprueba_datos_despues_de_borrar_plantas(m->gpi_de_gpi[p->gpi], m->gpf_de_gpf[p->gpf], m->plantas_de_grupo))
            return FALSO;
    }
    for (uint16_t c = 0; c < obra->numConductosVert; c++) {
        const conductoVert_t *d = &obra->conductoVert[c];
        if (!obra_comprueba_datos_despues_de_borrar_plantas(m->gpi_de_gpi[d->gpi], m->gpf_de_gpf[d->gpf], m->plantas_de_grupo))
            return FALSO;
    }
    for (uint16_t t = 0; t < obra->pantallas->numGeoTipo; t++) {
        const pantalla_t *p = geo_pantalla(&obra->pantallas->geoTipo[t]);
        if (!obra_comprueba_datos_despues_de_borrar_plantas(m->gpi_de_gpi[p->gpi], m->gpf_de_gpf[p->gpf], m->plantas_de_grupo))
            return FALSO;
    }
    // walls (murgrup.h)
    if (!obra_comprueba_datos_muros_despues_de_borrar_plantas(obra, m->gpi_de_gpi, m->gpf_de_gpf, m->plantas_de_grupo))
        return FALSO;
    return CIERTO;
}

// Answers whether the mark of a floor may be flipped, in either direction. Taking a mark off can
// be refused too: with groups of 1, 2 and 1 floors, a column from 1 to 3 and marks on floors 1 and
// 2, unmarking 2 would leave the foot on a group of two floors.
BOOL obra_se_puede_marcar_planta_para_borrar(const obra_t *obra, uint16_t planta, BOOL *marcadas)
{
    ASERTO(planta >= 1 && planta <= obra->numPlantas);
    if (planta < 1 || planta > obra->numPlantas) return FALSO;
    uint16_t n = (uint16_t)(obra->numGrupos + 1);
    mapas_t m;
    // One block holds the three arrays one after another, so the single mem_free below releases
    // them together.
    m.plantas_de_grupo = (uint16_t *)mem_calloc(3 * n, sizeof(uint16_t));
    m.gpi_de_gpi = m.plantas_de_grupo + n;
    m.gpf_de_gpf = m.gpi_de_gpi + n;
    construye_mapas(obra, marcadas, &m);
    // The marks received must already form an acceptable set; the function judges one change at a
    // time from there.
    ASERTO(elementos_validos(obra, &m));
    BOOL marca = marcadas[planta - 1];
    marcadas[planta - 1] = marca ? FALSO : CIERTO;
    // The maps are filled again from the start, since the reductions of the first pass cannot be
    // undone one by one.
    construye_mapas(obra, marcadas, &m);
    BOOL valido = elementos_validos(obra, &m);
    // The caller's marks are left as they came. Making the change after a CIERTO is up to the
    // caller.
    marcadas[planta - 1] = marca;
    mem_free(m.plantas_de_grupo);
    return valido;
}
