// desrelac.cpp - degree-of-freedom relations (see desrelac.h).
#define MODULO_FUENTE "desrelac (FRONTLIB)"

#include "desrelac.h"

#include "array.h"
#include "frestric.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

#define FIRMA "DesRelac"
#define VERSION 0

// ---- the table
desrelac_t *desrelac_crea(uint32_t gdl, uint32_t numRelaciones)
{
    FR_ASERTO(numRelaciones > 0);
    FR_ASERTO(gdl > 0);
    desrelac_t *rel = (desrelac_t *)mem_calloc(1, sizeof(desrelac_t));
    rel->gdl = gdl;
    rel->numRelaciones = numRelaciones;
    // The zeroed block leaves gdl 0 in each term, the mark of an unfilled slot that desrelac_lee
    // checks before it writes one. The caller fills the terms before handing the relation to
    // desrelac_anyade, which compares them.
    rel->relacion = (desrelac_termino_t *)mem_calloc(numRelaciones > 0 ? numRelaciones : 1, sizeof(desrelac_termino_t));
    return rel;
}

void desrelac_libera(desrelac_t *rel)
{
    FR_ASERTO_PUNTERO(rel);
    if (rel == NULL) return;
    FR_ASERTO(rel->numRelaciones > 0);
    FR_ASERTO_PUNTERO(rel->relacion);
    if (rel->relacion != NULL) mem_free(rel->relacion);
    mem_free(rel);
}

static void libera_puntero(void *rel) { desrelac_libera((desrelac_t *)rel); }

void desrelac_libera_todas(array_t *relaciones)
{
    if (relaciones != NULL) arr_DestruirPunteros(relaciones, libera_puntero);
}

// Orders relations by dependent number for both the sorted insertion and the search. It compares
// instead of subtracting because the numbers are unsigned: 1 - 2 would wrap to 4294967295 and look
// greater.
static int compara_gdl(void *a, void *b)
{
    const uint32_t ga = ((desrelac_t *)a)->gdl, gb = ((desrelac_t *)b)->gdl;
    FR_ASERTO_TEXTO(ga > 0, "rel->gdl > 0");
    FR_ASERTO_TEXTO(gb > 0, "locel_i > 0");
    return ga < gb ? -1 : ga > gb ? 1 : 0;
}

BOOL desrelac_anyade(array_t **relaciones, desrelac_t *rel)
{
    if (rel == NULL || relaciones == NULL) return FALSO;
    if (*relaciones == NULL) *relaciones = arr_Crear(0, elem_PUNTERO, 0);
    BOOL bien = rel->numRelaciones > 0 && rel->gdl > 0;
    FR_ASERTO(rel->numRelaciones > 0);
    const uint32_t n = arr_GetNumElementos(*relaciones);
    // With 5 = f(7, 9) in the table, a new relation for 5 fails the first test, one for 7 fails
    // the second because 7 is already a master, and 8 = f(5) fails the third. 8 = f(7) passes,
    // since relations may share masters. The loops run on after a failure so that each conflict is
    // reported.
    for (uint32_t k = 0; k < n; k++) {
        const desrelac_t *rel_i = (const desrelac_t *)arr_GetPuntero(*relaciones, k);
        FR_ASERTO(rel_i->gdl != rel->gdl);
        bien = bien && rel_i->gdl != rel->gdl;
        for (uint32_t i = 0; i < rel_i->numRelaciones; i++) {
            FR_ASERTO(rel_i->relacion[i].gdl != rel->gdl);
            bien = bien && rel_i->relacion[i].gdl != rel->gdl;
        }
        for (uint32_t i = 0; i < rel->numRelaciones; i++) {
            FR_ASERTO(rel->relacion[i].gdl != rel_i->gdl);
            bien = bien && rel->relacion[i].gdl != rel_i->gdl;
        }
    }
    for (uint32_t i = 0; i < rel->numRelaciones; i++)
        for (uint32_t j = i + 1; j < rel->numRelaciones; j++) {
            FR_ASERTO(rel->relacion[i].gdl != rel->relacion[j].gdl);
            bien = bien && rel->relacion[i].gdl != rel->relacion[j].gdl;
        }
    // A relation that breaks the table's invariants would make the solver's
    // elimination loop or drop a master: it stays out.
    if (!bien) {
        desrelac_libera(rel);
        return FALSO;
    }
    // Insertion by compara_gdl keeps the ascending order that fr_busca_relacion relies on;
    // appending instead could make its searches miss relations.
    arr_InsertarOrdenadoPuntero(*relaciones, compara_gdl, rel);
    return CIERTO;
}

// Bytes the rest of the open file holds.
static int64_t quedan(FILE *f)
{
    const int32_t actual = lc_ftell(f);
    lc_fseek(f, 0, SEEK_END);
    const int32_t fin = lc_ftell(f);
    lc_fseek(f, actual, SEEK_SET);
    return (int64_t)fin - actual;
}

array_t *desrelac_lee(void)
{
    uint16_t version = 0;
    char *titulo = NULL;
    FILE *f = bin_abre_lectura(FR_FICH_DESRELAC, VERSION, FIRMA, NULL, &version, &titulo);
    if (titulo != NULL) cad_libera(titulo);
    // Two values of 4 bytes open a relation and each term adds 8 + 4, so the smallest relation
    // takes 20 bytes, or 24 with its four type letters; a term alone takes 12, or 14.
    const int64_t tam_valor = bin_modo_debug(f) ? 1 : 0;   // the type letter of each value
    array_t *relaciones = arr_Crear(0, elem_PUNTERO, 0);
    const uint32_t numElementos = bin_lee_ulong(f);
    FR_ASERTO(numElementos > 0);
    for (uint32_t e = 0; e < numElementos; e++) {
        // each relation still to come holds at least 8 bytes and a term
        if (quedan(f) < (int64_t)(numElementos - e) * (20 + 4 * tam_valor)) {
            FR_ASERTO_TEXTO(FALSO, "numElementos <= relaciones del fichero");
            break;
        }
        const uint32_t gdl = bin_lee_ulong(f);
        const uint32_t num = bin_lee_ulong(f);
        // num is held against the bytes left before desrelac_crea sizes a block from it. Stopping
        // here keeps the relations already read, because the start of the next one can no longer
        // be found.
        if (num == 0 || quedan(f) < (int64_t)num * (12 + 2 * tam_valor)) {
            FR_ASERTO_TEXTO(num > 0, "numRelaciones > 0 && numRelaciones <= terminos del fichero");
            break;
        }
        desrelac_t *rel = desrelac_crea(gdl, num);
        for (uint32_t pos = 0; pos < num; pos++) {
            const double coef = bin_lee_double(f);
            const uint32_t g = bin_lee_ulong(f);
            FR_ASERTO(g > 0);
            FR_ASERTO(rel->relacion[pos].gdl == 0);
            rel->relacion[pos].coef = coef;
            rel->relacion[pos].gdl = g;
        }
        // A relation without a dependent number is dropped only after its terms have been read,
        // which leaves the file at the start of the next relation.
        if (gdl == 0) {
            desrelac_libera(rel);
            continue;
        }
        // The result can be ignored: a rejected relation has been freed by the call, and the table
        // may end up with fewer relations than the file counts.
        desrelac_anyade(&relaciones, rel);
    }
    bin_cierra_lectura(f, FR_FICH_DESRELAC, NULL);
    return relaciones;
}

// ---- look-up
BOOL fr_busca_relacion(array_t *relaciones, uint32_t gdl, uint32_t *pos)
{
    if (relaciones == NULL || gdl == 0) return FALSO;
    // A key on the stack is enough because compara_gdl looks only at gdl; the other two fields
    // just fill the record.
    desrelac_t clave = {gdl, 1, NULL};
    BOOL encontrado = FALSO;
    const uint32_t i = arr_BuscarOrdenadoPuntero(relaciones, compara_gdl, &clave, &encontrado);
    if (encontrado && pos != NULL) *pos = i;
    return encontrado;
}

BOOL fr_hay_gdl_relacionado(array_t *relaciones, uint16_t nevab, const int32_t *locel)
{
    BOOL hay = FALSO;
    for (uint16_t i = 0; i < nevab && !hay; i++)
        if (locel[i] > 0 && fr_busca_relacion(relaciones, (uint32_t)locel[i], NULL)) hay = CIERTO;
    // fr_locel_modificado hands unrelated entries on to fr_anyade_gdl_modificado, which expects
    // numbers above 0, so a list with a relation in it is checked whole here.
    if (hay)
        for (uint16_t i = 0; i < nevab; i++) FR_ASERTO(locel[i] > 0);
    return hay;
}

void fr_anyade_gdl_modificado(int32_t gdl, uint16_t *nevab_modificado, int32_t **locel_modificado)
{
    FR_ASERTO(gdl > 0);
    for (uint16_t i = 0; i < *nevab_modificado; i++)
        if ((*locel_modificado)[i] == gdl) {
            for (uint16_t j = i + 1; j < *nevab_modificado; j++) FR_ASERTO(gdl != (*locel_modificado)[j]);
            return;
        }
    *locel_modificado = (int32_t *)mem_realloc(*locel_modificado, ((size_t)*nevab_modificado + 1) * sizeof(int32_t));
    (*locel_modificado)[(*nevab_modificado)++] = gdl;
}

// With 5 = f(7, 9), the list {4, 5, 7} becomes {4, 7, 9}: 4 is kept, 5 gives 7 and 9, and the last
// 7 is already there. One replacement is enough, as the table admits no master that depends on
// another relation.
void fr_locel_modificado(array_t *relaciones, uint16_t nevab, const int32_t *locel, uint16_t *nevab_modificado,
                         int32_t **locel_modificado)
{
    *nevab_modificado = 0;
    *locel_modificado = NULL;
    for (uint16_t i = 0; i < nevab; i++) {
        uint32_t pos = 0;
        if (locel[i] > 0 && fr_busca_relacion(relaciones, (uint32_t)locel[i], &pos)) {
            const desrelac_t *rel = (const desrelac_t *)arr_GetPuntero(relaciones, pos);
            for (uint32_t k = 0; k < rel->numRelaciones; k++)
                fr_anyade_gdl_modificado((int32_t)rel->relacion[k].gdl, nevab_modificado, locel_modificado);
        } else {
            fr_anyade_gdl_modificado(locel[i], nevab_modificado, locel_modificado);
        }
    }
}

// ---- writing
void fr_graba_relacion(const desrelac_t *rel, FILE *fichero)
{
    bin_graba_ulong(rel->gdl, fichero);
    bin_graba_ulong(rel->numRelaciones, fichero);
    for (uint32_t i = 0; i < rel->numRelaciones; i++) {
        bin_graba_double(rel->relacion[i].coef, fichero);
        bin_graba_ulong(rel->relacion[i].gdl, fichero);
    }
}

int fr_graba_relaciones(array_t *relaciones)
{
    // the new file takes the old one's place only once it is whole: a
    // failure while it is written leaves the model's relations as they were
    const uint32_t n = relaciones != NULL ? arr_GetNumElementos(relaciones) : 0;
    // An empty table is stored as no file at all, since desrelac_lee expects a count above 0.
    if (n == 0) {
        vdir_borra_fichero(FR_FICH_DESRELAC);
        return 0;
    }
    FILE *f = bin_abre_escritura(FR_FICH_DESRELAC, VERSION, FIRMA, "Relaciones entre grados de libertad", NULL);
    bin_graba_ulong(n, f);
    for (uint32_t i = 0; i < n; i++) fr_graba_relacion((const desrelac_t *)arr_GetPuntero(relaciones, i), f);
    bin_cierra_escritura(f, FR_FICH_DESRELAC, NULL);
    return 1;
}
