// tablaray.cpp - the tables of a composition and their file.
#define MODULO_FUENTE "tablaray (COMPOSICION)"

#include "tablaray.h"

#include <unistd.h>
#include <vector>

#include "veassert.h"

// Keeps a composition's tables in width order while drawings go on naming them by number, with two
// index maps that are inverses of each other. Adding reads the new tables, numbers them after the
// existing ones and sorts; the sort moves the pointers, updates number to position at each
// exchange and rebuilds the inverse at the end. Saving writes the count, both maps and the tables
// to a temporary that then replaces the stored file. Loading checks everything in local vectors
// before it touches the array. The one piece of state outside the array is the hook below, which
// the save passes on.
static tablarray_gancho_t s_gancho = NULL;

// Adapter for arr_DestruirPunteros, which hands over a plain pointer while tabla2_libera takes the
// address of one; it is the local copy's address that is passed.
static void libera_tabla(void *p)
{
    tabla2_t *t = (tabla2_t *)p;
    tabla2_libera(&t);
}

static void vacia(tablarray_t *a)
{
    // The tables go with their pointer array, so a new empty one takes its place; the maps own
    // nothing and are just cut to length 0.
    arr_DestruirPunteros(a->tablas, libera_tabla);
    a->tablas = arr_Crear(0, elem_PUNTERO, 0);
    arr_Reducir(a->posicion_de_tabla, 0);
    arr_Reducir(a->tabla_en_posicion, 0);
}

// ---------------------------------------------------------------- records

tablarray_t *tablarray_crea(void)
{
    tablarray_t *a = new tablarray_t;
    a->tablas = arr_Crear(0, elem_PUNTERO, 0);
    a->posicion_de_tabla = arr_Crear(0, elem_U_LONG, 0);
    a->tabla_en_posicion = arr_Crear(0, elem_U_LONG, 0);
    return a;
}

void tablarray_libera(tablarray_t **tablas)
{
    ASERTO_TEXTO(tablas != NULL, "tablarray");
    if (tablas == NULL || *tablas == NULL) return;
    arr_DestruirPunteros((*tablas)->tablas, libera_tabla);
    arr_Destruir((*tablas)->posicion_de_tabla);
    arr_Destruir((*tablas)->tabla_en_posicion);
    delete *tablas;
    *tablas = NULL;
}

uint32_t tablarray_num_tablas(const tablarray_t *tablas) { return arr_GetNumElementos(tablas->tablas); }

tabla2_t *tablarray_en_posicion(const tablarray_t *tablas, uint32_t p)
{
    if (tablas == NULL || p >= arr_GetNumElementos(tablas->tablas)) return NULL;
    return (tabla2_t *)arr_GetPuntero(tablas->tablas, p);
}

// Two steps: number to position through the map, then position to table. With posicion_de_tabla =
// [2, 0, 1], number 0 gives the table at position 2.
tabla2_t *tablarray_tabla(const tablarray_t *tablas, uint32_t n)
{
    if (tablas == NULL || n >= arr_GetNumElementos(tablas->posicion_de_tabla)) return NULL;
    return tablarray_en_posicion(tablas, arr_GetULong(tablas->posicion_de_tabla, n));
}

// ---------------------------------------------------------------- adding and sorting

void tablarray_ordena(tablarray_t *a)
{
    const uint32_t n = arr_GetNumElementos(a->tablas);
    // Written i + 1 < n because n is unsigned: n - 1 would wrap round for an empty array.
    for (uint32_t i = 0; i + 1 < n; i++)
        for (uint32_t j = i + 1; j < n; j++) {
            tabla2_t *ti = (tabla2_t *)arr_GetPuntero(a->tablas, i), *tj = (tabla2_t *)arr_GetPuntero(a->tablas, j);
            if (!(ti->anchura < tj->anchura)) continue;
            arr_SetPuntero(a->tablas, i, tj);
            arr_SetPuntero(a->tablas, j, ti);
            // the numbers at positions i and j change positions too
            uint32_t k1 = UINT32_MAX, k2 = UINT32_MAX;
            // The map is indexed by number, so the owners of positions i and j have to be searched
            // for. Widths 10, 30, 20 numbered 0, 1, 2 end as 30, 20, 10 with posicion_de_tabla =
            // [2, 0, 1].
            for (uint32_t k = 0; k < n; k++) {
                const uint32_t p = arr_GetULong(a->posicion_de_tabla, k);
                if (p == i) k1 = k;
                if (p == j) k2 = k;
            }
            ASERTO_TEXTO(k1 != UINT32_MAX && k2 != UINT32_MAX, "p1!=USHRT_MAX && p2!= USHRT_MAX");
            if (k1 == UINT32_MAX || k2 == UINT32_MAX) continue;
            arr_SetULong(a->posicion_de_tabla, k1, j);
            arr_SetULong(a->posicion_de_tabla, k2, i);
        }
    // The inverse is rebuilt whole, at full length first because the entries are written out of
    // order. [2, 0, 1] gives [1, 2, 0]. No entry is left unset as long as posicion_de_tabla holds
    // each position once.
    arr_Reducir(a->tabla_en_posicion, 0);
    arr_Ampliar(a->tabla_en_posicion, n);
    for (uint32_t k = 0; k < n; k++) arr_SetULong(a->tabla_en_posicion, arr_GetULong(a->posicion_de_tabla, k), k);
}

BOOL tablarray_anyade(tablarray_t *a, uint32_t n, ctxt_t *t)
{
    // New tables wait here until all n are read, so a failure has only these to free and the array
    // is still untouched.
    std::vector<tabla2_t *> nuevas;
    for (uint32_t i = 0; i < n; i++) {
        tabla2_t *tb = tabla2_crea();
        if (!tabla2_lee(tb, t)) {
            tabla2_libera(&tb);
            for (tabla2_t *x : nuevas) tabla2_libera(&x);
            return FALSO;
        }
        nuevas.push_back(tb);
    }
    for (tabla2_t *x : nuevas) {
        // The position is the table count before the append, so this line must come before the
        // next one. The entry's own index in the map becomes the table's number.
        arr_AnyadirULong(a->posicion_de_tabla, arr_GetNumElementos(a->tablas));
        arr_AnyadirPuntero(a->tablas, x);
    }
    if (n > 0) tablarray_ordena(a);
    return CIERTO;
}

BOOL tablarray_iguales(const tablarray_t *tablas1, const tablarray_t *tablas2)
{
    const uint32_t n1 = arr_GetNumElementos(tablas1->tablas), n2 = arr_GetNumElementos(tablas2->tablas);
    if (n1 == 0) return CIERTO;
    if (n1 != n2) return FALSO;
    // Tables are compared by position; the maps are not looked at, so two arrays that differ only
    // in their numbering count as equal.
    for (uint32_t p = 0; p < n1; p++)
        if (!tabla2_iguales(tablarray_en_posicion(tablas1, p), tablarray_en_posicion(tablas2, p))) return FALSO;
    return CIERTO;
}

// ---------------------------------------------------------------- the file

static std::string ruta(const char *directorio, const char *nombre)
{
    std::string r = directorio != NULL ? directorio : ".";
    if (!r.empty() && r.back() != '/' && r.back() != '\\') r += '/';
    return r + nombre;
}

static void graba_mapa(const array_t *m, FILE *f)
{
    ctxt_graba_ulong(f, arr_GetNumElementos(m));
    ctxt_fin_linea(f);
    for (uint32_t i = 0; i < arr_GetNumElementos(m); i++) {
        ctxt_graba_ulong(f, arr_GetULong(m, i));
        ctxt_fin_linea(f);
    }
}

void tablarray_pon_gancho(tablarray_gancho_t gancho) { s_gancho = gancho; }

BOOL tablarray_graba(const tablarray_t *a, const char *directorio)
{
    if (a == NULL) return FALSO;
    // The temporary is in the same directory as the final file, so the replacement is a rename and
    // not a copy between file systems.
    const std::string final_ = ruta(directorio, TABLARRAY_FICHERO), temporal = ruta(directorio, "TABLAS.TMP");
    FILE *f = fopen(temporal.c_str(), "wb");
    if (f == NULL) return FALSO;
    ctxt_graba_ulong(f, arr_GetNumElementos(a->tablas));
    ctxt_fin_linea(f);
    graba_mapa(a->posicion_de_tabla, f);
    graba_mapa(a->tabla_en_posicion, f);
    for (uint32_t p = 0; p < arr_GetNumElementos(a->tablas); p++) tabla2_graba(tablarray_en_posicion(a, p), f);
    return ctxt_cierra_sustituyendo(f, temporal.c_str(), final_.c_str(), s_gancho);
}

// A map of n values, each a position below n taken once.
static BOOL lee_mapa(ctxt_t *t, uint32_t n, std::vector<uint32_t> *m)
{
    uint32_t cuenta;
    if (!ctxt_lee_ulong(t, &cuenta)) return FALSO;
    if (cuenta != n) return ctxt_falla(t, "el mapa no tiene una entrada por tabla");
    if (!ctxt_quedan_lineas(t, n)) return FALSO;
    // With exactly n values, each below n and none repeated, the map is a full permutation. The
    // caller relies on this to index one map with the values of the other.
    std::vector<bool> vista(n, false);
    m->resize(n);
    for (uint32_t i = 0; i < n; i++) {
        if (!ctxt_lee_ulong(t, &(*m)[i])) return FALSO;
        if ((*m)[i] >= n || vista[(*m)[i]]) return ctxt_falla(t, "posición de tabla fuera de la lista o repetida");
        vista[(*m)[i]] = true;
    }
    return CIERTO;
}

BOOL tablarray_lee(tablarray_t *a, const char *directorio, std::string *error)
{
    if (a == NULL) return FALSO;
    const std::string nombre = ruta(directorio, TABLARRAY_FICHERO);
    FILE *f = fopen(nombre.c_str(), "rb");
    if (f == NULL) {
        if (error != NULL) *error = nombre + ": no se puede abrir";
        return FALSO;
    }
    ctxt_t t;
    BOOL ok = ctxt_abre(&t, f, nombre.c_str());
    uint32_t n = 0;
    std::vector<uint32_t> posicion, en_posicion;
    std::vector<tabla2_t *> leidas;
    // a table takes three lines at least
    ok = ok && ctxt_lee_ulong(&t, &n) && ctxt_quedan_lineas(&t, 2 + 5 * (uint64_t)n);
    ok = ok && lee_mapa(&t, n, &posicion) && lee_mapa(&t, n, &en_posicion);
    for (uint32_t k = 0; ok && k < n; k++)
        if (en_posicion[posicion[k]] != k) ok = ctxt_falla(&t, "los dos mapas de tablas no se corresponden");
    for (uint32_t p = 0; ok && p < n; p++) {
        tabla2_t *tb = tabla2_crea();
        ok = tabla2_lee(tb, &t);
        // leidas holds only tables read whole; the one that fails is freed at once and ok ends the
        // loop.
        if (ok) leidas.push_back(tb);
        else tabla2_libera(&tb);
    }
    // The message is taken out of t before ctxt_cierra closes it.
    if (!ok && error != NULL) *error = t.error;
    ctxt_cierra(&t);
    fclose(f);
    if (!ok) {
        for (tabla2_t *x : leidas) tabla2_libera(&x);
        return FALSO;
    }
    // Nothing read from the file can fail past this point, so the old tables may go. leidas is in
    // position order, as the maps expect.
    vacia(a);
    for (tabla2_t *x : leidas) arr_AnyadirPuntero(a->tablas, x);
    for (uint32_t v : posicion) arr_AnyadirULong(a->posicion_de_tabla, v);
    for (uint32_t v : en_posicion) arr_AnyadirULong(a->tabla_en_posicion, v);
    return CIERTO;
}
