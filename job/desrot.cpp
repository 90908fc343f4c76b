// desrot.cpp - label displacements of frames: creation, copy and freeing.
#define MODULO_FUENTE "desrot (ENTPIL2)"

#include "desrot.h"

#include <cstring>

#include "veassert.h"
#include "velkspy.h"

// Keeps label displacements for the foundation and each group of a job, as a tree of frames, spans
// and one x, y pair per setting-out plan. The pair arrays carry no length: it is the job's
// numPlanosReplanteo, so whatever changes that count must resize the arrays of the whole job along
// with it. Editing calls reach a group's record through one checked lookup and replace or shift
// parts of it in place. Whole records change hands through desrot_asigna_grupo, which frees the
// old one. Labels are addressed from outside by a text key built from group, frame, span and plan.
desrot_t *desrot_crea(void)
{
    return (desrot_t *)mem_calloc(1, sizeof(desrot_t));
}

// Makes a deep copy that the caller owns. A NULL or empty source gives an empty record, not NULL.
// The plan count must be the real length of the source arrays, since that many pairs are read from
// each.
desrot_t *desrot_copia(const desrot_t *origen, uint16_t numPlanosReplanteo)
{
    ASERTO_PUNTERO(origen);
    desrot_t *d = desrot_crea();
    if (origen == NULL || origen->numPorticos == 0) return d;
    d->numPorticos = origen->numPorticos;
    d->portico = (desrot_portico_t *)mem_calloc(d->numPorticos, sizeof(desrot_portico_t));
    for (uint16_t p = 0; p < d->numPorticos; p++) {
        const desrot_portico_t *o = &origen->portico[p];
        desrot_portico_t *c = &d->portico[p];
        c->numTramos = o->numTramos;
        if (c->numTramos == 0) continue;
        c->tramo = (desrot_tramo_t *)mem_calloc(c->numTramos, sizeof(desrot_tramo_t));
        for (uint16_t t = 0; t < c->numTramos && numPlanosReplanteo > 0; t++) {
            if (o->tramo[t].planoRepl == NULL) continue;
            c->tramo[t].planoRepl = (double (*)[2])mem_calloc(numPlanosReplanteo, sizeof(double[2]));
            memcpy(c->tramo[t].planoRepl, o->tramo[t].planoRepl, numPlanosReplanteo * sizeof(double[2]));
        }
    }
    return d;
}

// Accepts NULL, so an unset slot can be passed as it is. Pair arrays go before the span array that
// points to them, and spans before frames.
void desrot_libera(desrot_t *desrot)
{
    if (desrot == NULL) return;
    for (uint16_t p = 0; p < desrot->numPorticos; p++) {
        desrot_portico_t *c = &desrot->portico[p];
        for (uint16_t t = 0; t < c->numTramos; t++)
            if (c->tramo[t].planoRepl != NULL) mem_free(c->tramo[t].planoRepl);
        if (c->tramo != NULL) mem_free(c->tramo);
    }
    if (desrot->portico != NULL) mem_free(desrot->portico);
    mem_free(desrot);
}

// ---------------------------------------------------------------- the records of a job

#include <cstdio>
#include "obra.h"
#include "velkstr.h"

// A job without plan data counts as having 0 plans, and its spans must then have a NULL pair
// array.
static uint16_t num_planos(const obra_t *obra)
{
    return obra->datosPlanosEstr != NULL ? obra->datosPlanosEstr->numPlanosReplanteo : 0;
}

// Group 0 is the foundation and groups from 1 up are stored at g - 1. The job keeps ownership of
// the record returned.
desrot_t *desrot_de_grupo(obra_t *obra, uint16_t g)
{
    ASERTO(g <= obra->numGrupos);
    if (g > obra->numGrupos) return NULL;
    return g == 0 ? obra->desplRotulosCim : obra->grupo[g - 1].desplRotulos;
}

// Checks the rules the editing calls rely on: the frame array is NULL exactly when there are no
// frames, each frame has at least one span, and each span has a pair array exactly when n is above
// 0. The search stops at the first breach.
BOOL desrot_comprueba(const desrot_t *d, uint16_t n)
{
    BOOL ok = d != NULL && (d->portico == NULL) == (d->numPorticos == 0);
    for (uint16_t p = 0; ok && p < d->numPorticos; p++) {
        const desrot_portico_t *c = &d->portico[p];
        ok = c->numTramos > 0 && c->tramo != NULL;
        for (uint16_t t = 0; ok && t < c->numTramos; t++) ok = (c->tramo[t].planoRepl != NULL) == (n > 0);
    }
    ASERTO(ok);
    return ok;
}

// Entry point for the editing calls: a missing record and one that fails the check both come back
// as NULL.
static desrot_t *de(obra_t *obra, uint16_t g)
{
    desrot_t *d = desrot_de_grupo(obra, g);
    if (d == NULL || !desrot_comprueba(d, num_planos(obra))) return NULL;
    return d;
}

// The frame index starts at 0. The pointer leads into the frame array, so it must not be kept
// across an insertion or removal of frames.
static desrot_portico_t *portico(obra_t *obra, uint16_t g, uint16_t p)
{
    desrot_t *d = de(obra, g);
    ASERTO(d != NULL && p < d->numPorticos);
    return d != NULL && p < d->numPorticos ? &d->portico[p] : NULL;
}

uint16_t desrot_num_porticos(obra_t *obra, uint16_t g)
{
    desrot_t *d = de(obra, g);
    return d != NULL ? d->numPorticos : 0;
}

uint16_t desrot_num_tramos_total(obra_t *obra, uint16_t g)
{
    desrot_t *d = de(obra, g);
    // The sum is wider than the result so that a total above USHRT_MAX can be noticed before it is
    // cut to 16 bits.
    unsigned n = 0;
    for (uint16_t p = 0; d != NULL && p < d->numPorticos; p++) n += d->portico[p].numTramos;
    ASERTO(n <= USHRT_MAX);
    return (uint16_t)n;
}

// Overwrites the span pointer without freeing it, so the frame must be new or already emptied by
// libera_tramos. The displacements start at zero.
static void crea_tramos(desrot_portico_t *c, uint16_t numTramos, uint16_t n)
{
    c->numTramos = numTramos;
    c->tramo = (desrot_tramo_t *)mem_calloc(numTramos, sizeof(desrot_tramo_t));
    for (uint16_t t = 0; t < numTramos && n > 0; t++) c->tramo[t].planoRepl = (double (*)[2])mem_calloc(n, sizeof(double[2]));
}

// Leaves the frame with 0 spans, a state desrot_comprueba rejects. The caller must refill the
// frame or take it out of the array before the next lookup.
static void libera_tramos(desrot_portico_t *c)
{
    for (uint16_t t = 0; t < c->numTramos; t++)
        if (c->tramo[t].planoRepl != NULL) mem_free(c->tramo[t].planoRepl);
    if (c->tramo != NULL) mem_free(c->tramo);
    c->tramo = NULL;
    c->numTramos = 0;
}

// An index equal to numPorticos appends; a larger one is refused.
void desrot_inserta_portico(obra_t *obra, uint16_t g, uint16_t p, uint16_t numTramos)
{
    desrot_t *d = de(obra, g);
    ASERTO(d != NULL && p <= d->numPorticos && numTramos > 0);
    if (d == NULL || p > d->numPorticos || numTramos == 0) return;
    d->portico = (desrot_portico_t *)mem_realloc(d->portico, (d->numPorticos + 1) * sizeof(desrot_portico_t));
    // Moves the frames from p on up by one, with their span arrays still attached. With 3 frames
    // and p = 1, two are moved. Slot p then still holds a stale pointer to spans that now belong
    // to p + 1, so it is filled by crea_tramos and must not be freed.
    memmove(&d->portico[p + 1], &d->portico[p], (d->numPorticos - p) * sizeof(desrot_portico_t));
    d->numPorticos++;
    crea_tramos(&d->portico[p], numTramos, num_planos(obra));
}

void desrot_borra_portico(obra_t *obra, uint16_t g, uint16_t p)
{
    desrot_t *d = de(obra, g);
    if (portico(obra, g, p) == NULL) return;
    libera_tramos(&d->portico[p]);
    // The spans of p were freed first, as this move overwrites the only pointer to them. With 4
    // frames and p = 1, two frames move down.
    memmove(&d->portico[p], &d->portico[p + 1], (d->numPorticos - p - 1) * sizeof(desrot_portico_t));
    // An empty record must have a NULL frame array to pass desrot_comprueba.
    if (--d->numPorticos == 0) {
        mem_free(d->portico);
        d->portico = NULL;
    }
}

void desrot_intercambia_porticos(obra_t *obra, uint16_t g, uint16_t p1, uint16_t p2)
{
    ASERTO(p1 != p2);
    desrot_portico_t *a = portico(obra, g, p1), *b = portico(obra, g, p2);
    if (a == NULL || b == NULL || p1 == p2) return;
    // Swapping the structures carries the span arrays along, so nothing is allocated and the
    // displacements follow their frame.
    desrot_portico_t t = *a;
    *a = *b;
    *b = t;
}

// A different span count discards all displacements of the frame and starts again from zero.
// Asking for the present count keeps them.
void desrot_asigna_num_tramos(obra_t *obra, uint16_t g, uint16_t p, uint16_t numTramos)
{
    desrot_portico_t *c = portico(obra, g, p);
    ASERTO(numTramos > 0);
    if (c == NULL || numTramos == 0 || numTramos == c->numTramos) return;
    libera_tramos(c);
    crea_tramos(c, numTramos, num_planos(obra));
}

void desrot_anula_portico(obra_t *obra, uint16_t g, uint16_t p)
{
    desrot_portico_t *c = portico(obra, g, p);
    if (c == NULL) return;
    libera_tramos(c);
    // One zeroed span is kept, because a frame without spans would make the record invalid.
    crea_tramos(c, 1, num_planos(obra));
}

void desrot_vacia_grupo(obra_t *obra, uint16_t g) { desrot_asigna_grupo(obra, g, desrot_crea()); }

// The caller owns the result, which is an empty record when the group has none that is valid.
desrot_t *desrot_copia_de_grupo(obra_t *obra, uint16_t g)
{
    desrot_t *d = de(obra, g);
    return d != NULL ? desrot_copia(d, num_planos(obra)) : desrot_crea();
}

// Takes ownership of d in each case: it is stored, or freed when the group does not exist. It must
// not be the record already in the slot, which is freed just before d is stored. The check only
// reports; its result does not stop the assignment.
void desrot_asigna_grupo(obra_t *obra, uint16_t g, desrot_t *d)
{
    desrot_comprueba(d, num_planos(obra));
    ASERTO(g <= obra->numGrupos);
    if (g > obra->numGrupos) {
        desrot_libera(d);
        return;
    }
    desrot_t **hueco = g == 0 ? &obra->desplRotulosCim : &obra->grupo[g - 1].desplRotulos;
    desrot_libera(*hueco);
    *hueco = d;
}

void desrot_copia_grupo(obra_t *obra, uint16_t origen, uint16_t destino)
{
    // The copy is complete before the destination's record is freed, so giving the same group
    // twice does no harm.
    desrot_asigna_grupo(obra, destino, desrot_copia_de_grupo(obra, origen));
}

// The caller owns the returned string. desrot_asigna_por_nombre parses it with the same format, so
// keys survive the round trip.
char *desrot_nombre(uint16_t g, uint16_t p, uint16_t t, uint16_t r)
{
    char buf[64];
    snprintf(buf, sizeof buf, DESROT_FORMATO_NOMBRE, g, p, t, r);
    return cad_duplica(buf);
}

// The displacement a key names, or NULL when the job lacks it.
static double *casilla(obra_t *obra, uint16_t g, uint16_t p, uint16_t t, uint16_t r)
{
    // Tested before desrot_de_grupo, which asserts on a group out of range. A key may come from
    // outside the job, so here an unknown one just gives NULL.
    if (g > obra->numGrupos) return NULL;
    desrot_t *d = desrot_de_grupo(obra, g);
    if (d == NULL || p >= d->numPorticos) return NULL;
    desrot_portico_t *c = &d->portico[p];
    if (t >= c->numTramos || r >= num_planos(obra) || c->tramo[t].planoRepl == NULL) return NULL;
    return c->tramo[t].planoRepl[r];
}

void desrot_desplazamiento(obra_t *obra, uint16_t g, uint16_t p, uint16_t t, uint16_t r, char **nombre, double *dx,
                           double *dy)
{
    // A missing label gives a displacement of 0, 0. The name is built only on request, and the
    // caller then owns it.
    double *c = casilla(obra, g, p, t, r);
    ASERTO(c != NULL);
    *dx = c != NULL ? c[0] : 0.0;
    *dy = c != NULL ? c[1] : 0.0;
    if (nombre != NULL) *nombre = desrot_nombre(g, p, t, r);
}

BOOL desrot_asigna_por_nombre(obra_t *obra, const char *nombre, double dx, double dy)
{
    unsigned short g, p, t, r;
    int usados = 0;
    // The %n stores how many characters were read and is not counted in the result, hence 4. Text
    // left after the key makes nombre[usados] nonzero and is refused. If matching stops before %n,
    // usados stays 0 and the first character refuses the key.
    if (nombre == NULL || sscanf(nombre, DESROT_FORMATO_NOMBRE "%n", &g, &p, &t, &r, &usados) != 4 || nombre[usados] != '\0')
        return FALSO;
    double *c = casilla(obra, g, p, t, r);
    if (c == NULL) return FALSO;
    c[0] = dx;
    c[1] = dy;
    return CIERTO;
}

// Every record of the job: the foundation's, then each group's.
template <typename F> static void cada_tramo(obra_t *obra, F f)
{
    for (uint16_t g = 0; g <= obra->numGrupos; g++) {
        desrot_t *d = desrot_de_grupo(obra, g);
        for (uint16_t p = 0; d != NULL && p < d->numPorticos; p++)
            for (uint16_t t = 0; t < d->portico[p].numTramos; t++) f(&d->portico[p].tramo[t]);
    }
}

// Keeps the pairs of the plans that remain and zeroes the added ones: going from 2 to 3 plans
// keeps 0 and 1 and gives plan 2 a 0, 0. With n = 0 the arrays are freed and left NULL.
void desrot_cambia_num_planos(obra_t *obra, uint16_t n)
{
    ASERTO_PUNTERO(obra->datosPlanosEstr);
    if (obra->datosPlanosEstr == NULL) return;
    uint16_t N = num_planos(obra);
    if (n == N) return;
    cada_tramo(obra, [&](desrot_tramo_t *t) {
        double (*v)[2] = n > 0 ? (double (*)[2])mem_calloc(n, sizeof(double[2])) : NULL;
        if (t->planoRepl != NULL) {
            memcpy(v, t->planoRepl, (n < N ? n : N) * sizeof(double[2]));
            mem_free(t->planoRepl);
        }
        t->planoRepl = v;
    });
    obra->datosPlanosEstr->numPlanosReplanteo = n;
}

static void quita_plano(obra_t *obra, desrot_plano_t *lista, uint16_t numPlanos, uint16_t k)
{
    uint16_t N = num_planos(obra);
    ASERTO(k < N);
    if (k >= N) return;
    // Entries pointing past the removed plan move down by one so that they still name the same
    // plan. Entries marked DESROT_PLANO_NUEVO have no index yet and are skipped.
    for (uint16_t i = 0; i < numPlanos; i++)
        if (lista[i].tipo == DESROT_PLANO_REPLANTEO && lista[i].indice != DESROT_PLANO_NUEVO && lista[i].indice > k) {
            ASERTO(lista[i].indice < N);
            lista[i].indice--;
        }
    cada_tramo(obra, [&](desrot_tramo_t *t) {
        memmove(&t->planoRepl[k], &t->planoRepl[k + 1], (N - k - 1) * sizeof(double[2]));
        // Removing the last plan must leave NULL, as a count of 0 requires. Otherwise the array
        // keeps its old size and only the count shrinks.
        if (N == 1) {
            mem_free(t->planoRepl);
            t->planoRepl = NULL;
        }
    });
    obra->datosPlanosEstr->numPlanosReplanteo--;
}

static void inserta_plano(obra_t *obra, desrot_plano_t *lista, uint16_t numPlanos, uint16_t k)
{
    uint16_t N = num_planos(obra);
    ASERTO(k <= N);
    // Unlike in a removal, an entry at k itself moves too, since its plan is pushed up by the new
    // one.
    for (uint16_t i = 0; i < numPlanos; i++)
        if (lista[i].tipo == DESROT_PLANO_REPLANTEO && lista[i].indice != DESROT_PLANO_NUEVO && lista[i].indice >= k) {
            ASERTO(lista[i].indice < N);
            lista[i].indice++;
        }
    cada_tramo(obra, [&](desrot_tramo_t *t) {
        double (*v)[2] = (double (*)[2])mem_calloc(N + 1, sizeof(double[2]));
        if (N > 0 && t->planoRepl != NULL) {
            // The new plan starts with the pairs of the plan it displaces, or of the last one when
            // added at the end. From plans A, B, k = 0 gives A, A, B and k = 2 gives A, B, B.
            // Without earlier plans it starts at zero.
            if (k == N) {
                memcpy(v, t->planoRepl, N * sizeof(double[2]));
                memcpy(v[N], t->planoRepl[N - 1], sizeof(double[2]));
            } else {
                memcpy(v, t->planoRepl, k * sizeof(double[2]));
                memcpy(&v[k + 1], &t->planoRepl[k], (N - k) * sizeof(double[2]));
                memcpy(v[k], t->planoRepl[k], sizeof(double[2]));
            }
        }
        if (t->planoRepl != NULL) mem_free(t->planoRepl);
        t->planoRepl = v;
    });
    obra->datosPlanosEstr->numPlanosReplanteo++;
}

void desrot_sincroniza_planos(obra_t *obra, desrot_plano_t *lista, uint16_t numPlanos)
{
    ASERTO_PUNTERO(obra->datosPlanosEstr);
    if (obra->datosPlanosEstr == NULL) return;
    uint16_t i = 0;
    // Position i is where the next setting-out plan of the list belongs; plans before it are
    // settled. With 3 stored plans and a list of index 2 then a new one, plan 0 is removed twice
    // until the index falls to 0, and the new plan is then inserted at 1 as a copy of it.
    for (uint16_t k = 0; k < numPlanos; k++) {
        desrot_plano_t *pl = &lista[k];
        if (pl->tipo != DESROT_PLANO_REPLANTEO) continue;
        if (pl->indice == DESROT_PLANO_NUEVO) {
            inserta_plano(obra, lista, numPlanos, i);
        } else {
            // Kept plans must appear in their stored order, as this can remove and insert but not
            // reorder. The loop below ends because quita_plano lowers pl->indice through the same
            // list.
            ASERTO(pl->indice < num_planos(obra) && pl->indice >= i);
            while (pl->indice > i && pl->indice != DESROT_PLANO_NUEVO) quita_plano(obra, lista, numPlanos, i);
        }
        // New entries get their real index here. Stored plans that the list no longer names are
        // left beyond i and removed at the end.
        pl->indice = i++;
    }
    while (i < num_planos(obra)) quita_plano(obra, lista, numPlanos, i);
}
