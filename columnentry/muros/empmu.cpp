// empmu.cpp - the earth-pressure assignment of a wall (see empmu.h).
//
// Mended fault: a stored index at or past the job's list was asserted and
// kept, and later indexed outside the list; given the list, the reader
// refuses it with the read error that names the file.
#define MODULO_FUENTE "empmu (MUROS)"
#include "empmu.h"

#include <initializer_list>

#include "empujter.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"

// Holds which earth-pressure definition acts on each face of a wall, as two indices, and answers
// questions about them by looking them up in the job's list. The list comes in as an argument and
// is not kept in the record, so an index means something only against the list as it stands now.
// After a definition leaves the list, empmu_borra_indice has to run on each wall's record before
// the next lookup. Most functions assert on a NULL record and then go on as if no pressure were
// assigned.
#define CATALOGO_EMPUJES "/usr/VELK/BRALDEN/EMPUJES"

empujes_muro *empmu_crea(void)
{
    empujes_muro *e = (empujes_muro *)mem_calloc(1, sizeof *e);
    e->indEmpujeIzq = e->indEmpujeDer = EMPMU_NINGUNO;
    return e;
}

empujes_muro *empmu_copia(const empujes_muro *e)
{
    ASERTO_PUNTERO(e);
    empujes_muro *c = empmu_crea();
    if (e != NULL) *c = *e;
    return c;
}

void empmu_libera(empujes_muro *e)
{
    if (e != NULL) mem_free(e);
}

static uint32_t num(const array_t *l) { return l != NULL ? arr_GetNumElementos(l) : 0; }
// With an empty or NULL list n is 0, so only EMPMU_NINGUNO passes.
static bool vale(uint32_t ind, uint32_t n) { return ind == EMPMU_NINGUNO || ind < n; }

BOOL empmu_comprueba(const empujes_muro *e, const array_t *empujes_terreno)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return FALSO;
    const uint32_t n = num(empujes_terreno);
    ASERTO(vale(e->indEmpujeIzq, n));
    ASERTO(vale(e->indEmpujeDer, n));
    return vale(e->indEmpujeIzq, n) && vale(e->indEmpujeDer, n) ? CIERTO : FALSO;
}

void empmu_graba(const empujes_muro *e, FILE *fichero)
{
    ASERTO_PUNTERO(e);
    bin_graba_ushort(VERSION_ACTUAL_EMPUJES, fichero);
    // A NULL record is still written in full, as none on both faces, so that the reader finds the
    // fields it expects.
    bin_graba_ulong(e != NULL ? e->indEmpujeIzq : EMPMU_NINGUNO, fichero);
    bin_graba_ulong(e != NULL ? e->indEmpujeDer : EMPMU_NINGUNO, fichero);
}

empujes_muro *empmu_lee(FILE *fichero, const array_t *empujes_terreno)
{
    const uint16_t version = bin_lee_ushort(fichero);
    if (version > VERSION_ACTUAL_EMPUJES) vio_error_lectura(fichero);
    empujes_muro *e = empmu_crea();
    if (version == 0) return e;
    e->indEmpujeIzq = bin_lee_ulong(fichero);
    e->indEmpujeDer = bin_lee_ulong(fichero);
    if (empujes_terreno != NULL) {
        const uint32_t n = num(empujes_terreno);
        if (!vale(e->indEmpujeIzq, n) || !vale(e->indEmpujeDer, n)) {
            // The record is freed first because vio_error_lectura is relied on not to come back:
            // the return below would otherwise hand out freed memory.
            empmu_libera(e);
            vio_error_lectura(fichero);
        }
    }
    return e;
}

void empmu_intercambia(empujes_muro *e)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return;
    const uint32_t t = e->indEmpujeIzq;
    e->indEmpujeIzq = e->indEmpujeDer;
    e->indEmpujeDer = t;
}

BOOL empmu_hay_empujes(const empujes_muro *e)
{
    ASERTO_PUNTERO(e);
    return e != NULL && (e->indEmpujeIzq != EMPMU_NINGUNO || e->indEmpujeDer != EMPMU_NINGUNO) ? CIERTO : FALSO;
}

// Gives the list's own element, not a copy: the caller must not free it, and it dies with the
// definition.
static empuje_terreno_t *definicion(uint32_t ind, const array_t *lista)
{
    if (ind == EMPMU_NINGUNO) return NULL;
    ASERTO(ind < num(lista));
    if (ind >= num(lista)) return NULL;
    return (empuje_terreno_t *)arr_GetPuntero(lista, ind);
}

empuje_terreno_t *empmu_empuje_izquierdo(const empujes_muro *e, const array_t *lista)
{
    ASERTO_PUNTERO(e);
    return e != NULL ? definicion(e->indEmpujeIzq, lista) : NULL;
}

empuje_terreno_t *empmu_empuje_derecho(const empujes_muro *e, const array_t *lista)
{
    ASERTO_PUNTERO(e);
    return e != NULL ? definicion(e->indEmpujeDer, lista) : NULL;
}

void empmu_indices(const empujes_muro *e, uint32_t *izq, uint32_t *der)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return;
    if (izq != NULL) *izq = e->indEmpujeIzq;
    if (der != NULL) *der = e->indEmpujeDer;
}

// Stores the indices unchecked; empmu_comprueba is what compares them with a list.
void empmu_pon_indices(empujes_muro *e, uint32_t izq, uint32_t der)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return;
    e->indEmpujeIzq = izq;
    e->indEmpujeDer = der;
}

void empmu_quita_empujes(empujes_muro *e) { empmu_pon_indices(e, EMPMU_NINGUNO, EMPMU_NINGUNO); }

static void borra(uint32_t *i, uint32_t ind)
{
    // None is the largest 32-bit value, so without this test it would count as above ind and drop
    // to 0xFFFFFFFE, an index outside the list. With ind 3, a stored 5 becomes 4, a 3 becomes none
    // and a 2 stays.
    if (*i == EMPMU_NINGUNO) return;
    if (*i == ind) *i = EMPMU_NINGUNO;
    else if (*i > ind) (*i)--;
}

void empmu_borra_indice(empujes_muro *e, uint32_t ind)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return;
    borra(&e->indEmpujeIzq, ind);
    borra(&e->indEmpujeDer, ind);
}

const char *empmu_texto_estado(const empujes_muro *e)
{
    ASERTO_PUNTERO(e);
    const bool izq = e != NULL && e->indEmpujeIzq != EMPMU_NINGUNO;
    const bool der = e != NULL && e->indEmpujeDer != EMPMU_NINGUNO;
    return msg_texto(CATALOGO_EMPUJES, izq && der ? 47 : izq ? 44 : der ? 45 : 46);
}

void empmu_nombres(const empujes_muro *e, const array_t *lista, char **izq, char **der)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return;
    if (izq != NULL) {
        // The output is overwritten without being freed, so an earlier name left in it would leak.
        ASERTO(*izq == NULL);
        *izq = empter_nombre(lista, e->indEmpujeIzq);
    }
    if (der != NULL) {
        ASERTO(*der == NULL);
        *der = empter_nombre(lista, e->indEmpujeDer);
    }
}

BOOL empmu_entre_cotas(const empujes_muro *e, const array_t *lista, double cotaAbajo, double cotaArriba)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return FALSO;
    for (uint32_t ind : {e->indEmpujeIzq, e->indEmpujeDer}) {
        // None has to be skipped before the lookup, since definicion gives NULL both for none and
        // for an index past the list, and the latter must fail. A wall with no pressures therefore
        // fits between any levels.
        if (ind == EMPMU_NINGUNO) continue;
        const empuje_terreno_t *d = definicion(ind, lista);
        if (d == NULL || !empter_entre_cotas(d, cotaAbajo, cotaArriba)) return FALSO;
    }
    return CIERTO;
}
