// array.cpp - the public operations of the typed arrays: whole arrays, the
// typed members of each element type, searches, comparisons and the pointer
// arrays.  The typed members are thin calls of the generic operations of
// arrayprv; this file adds the per-type shapes of values, conditions and
// comparators, and the ownership of strings.
#define MODULO_FUENTE "array (BASICOS)"

#include "array.h"

#include <cmath>
#include <cstring>

#include "arrayprv.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

/* ------------------------------------------------------------------ */
/* Checks                                                              */
/* ------------------------------------------------------------------ */

// Entry checks of a changing operation on the array named a: the full check
// in check mode, else pointer, mark and no walk in course.  FALSO: stop.
static BOOL entrada_pub(const array_t *a, const char *t_ptr, const char *t_masc,
                        const char *t_bucle, int linea)
{
    // In check mode the verdict is wholly that of arr_Comprueba, and the report texts and line
    // number passed in go unused.
    if (arr_ModoPrueba())
        return arr_Comprueba(a);
    // The order of the three tests matters: the mark can be read only once the pointer is known
    // not to be NULL, and en_bucle means something only in a block that carries the mark.
    if (a == NULL) {
        error_aserto(t_ptr, MODULO_FUENTE, linea);
        return FALSO;
    }
    // arr_Crear and arr_Copiar write the mark, and the destroying functions clear it just before
    // the block is freed. A block without it is not a live array, so no other field is read.
    if (a->mascara_debug != MASCARA_DEBUG) {
        error_aserto(t_masc, MODULO_FUENTE, linea);
        return FALSO;
    }
    // A walk in course is reported but does not stop the operation: CIERTO follows either way.
    // Operations that cannot go on during a walk, such as destroying, add libre_de_bucle to this
    // check.
    if (a->en_bucle != FALSO)
        error_aserto(t_bucle, MODULO_FUENTE, linea);
    return CIERTO;
}

// Checks of a reader: pointer and mark.
static BOOL valido_pub(const array_t *a, const char *t_ptr, const char *t_masc, int linea)
{
    // Unlike entrada_pub, this ignores check mode and en_bucle, so a reader can be called from
    // inside a walk without causing a report here.
    if (a == NULL) {
        error_aserto(t_ptr, MODULO_FUENTE, linea);
        return FALSO;
    }
    if (a->mascara_debug != MASCARA_DEBUG) {
        error_aserto(t_masc, MODULO_FUENTE, linea);
        return FALSO;
    }
    return CIERTO;
}

// These are macros so that #a puts the caller's own argument into the report text and __LINE__
// gives the caller's line: ENTRADA(org) reports "(org) != NULL". The argument is evaluated once,
// since its other uses are only text.
#define ENTRADA(a) entrada_pub((a), "(" #a ") != NULL", #a "->mascara_debug == MASCARA_DEBUG", \
                               #a "->en_bucle == FALSO", __LINE__)
#define VALIDO(a) valido_pub((a), "(" #a ") != NULL", #a "->mascara_debug == MASCARA_DEBUG", __LINE__)

// Destroying an array while one of its walks runs would leave the walk on
// freed memory: after the (ignored) report the array is kept.
static BOOL libre_de_bucle(const array_t *array)
{
    // The pointer is not tested here. Callers write this after ENTRADA in the same condition, so
    // that a refused array stops the evaluation first.
    if (array->en_bucle == FALSO)
        return CIERTO;
    ASERTO(array->en_bucle == FALSO);
    return FALSO;
}

// Elements of these types carry a pointer that belongs to the caller. Generic operations such as
// arr_Destruir and arr_Reducir do not free it; they report it when it is not NULL, and the
// variants with a destructor are the ones that dispose of records.
static BOOL es_de_punteros(uint32_t tipo)
{
    return (tipo == elem_PUNTERO || tipo == elem_PUNTO2DX || tipo == elem_PUNTO3DX) ? CIERTO : FALSO;
}

// The caller's pointer held by an element of a pointer-bearing type.
static void *puntero_de(uint32_t tipo, const char *e)
{
    // An elem_PUNTERO element is itself the pointer, so e is the address of a pointer, while the
    // point types keep it in their datos field. Other types give NULL, which passes the ptr ==
    // NULL tests of the callers.
    switch (tipo) {
    case elem_PUNTERO: return *(void *const *)e;
    case elem_PUNTO2DX: return ((const arr_punto2dx_t *)e)->datos;
    case elem_PUNTO3DX: return ((const arr_punto3dx_t *)e)->datos;
    default: return NULL;
    }
}

// Visits every element in index order (tables read again at every step).
template <class Visita>
static void cada_elemento(const array_t *array, Visita visita)
{
    // Elements live in separate rows of varying length: long_filas[f] counts those in use in row
    // f, and element p of it starts at buffer[f] + p * size_elem. The cast to size_t makes the
    // product in pointer width, not in 32 bits.
    for (uint32_t f = 0; f < array->num_filas; f++)
        for (uint32_t p = 0; p < array->long_filas[f]; p++)
            visita(array->buffer[f] + (size_t)p * array->size_elem);
}

/* ------------------------------------------------------------------ */
/* Whole arrays                                                        */
/* ------------------------------------------------------------------ */

array_t *arr_Crear(uint32_t num_elems, uint32_t tipo_elem, uint32_t tipo_array)
{
    // Size 0 marks a type that cannot be stored. Leaving here also protects the division by s that
    // sets the row limit below.
    uint32_t s = arr_TamanyoElemento(tipo_elem);
    if (s == 0)
        return NULL;
    array_t *array = (array_t *)mem_malloc(sizeof(array_t));
    if (array == NULL)
        return NULL;
    // With all fields zero the tables are NULL and the counts 0, which is already the state of a
    // valid empty array; num_elems == 0 needs nothing more than the fields set below.
    memset(array, 0, sizeof(array_t));
    array->en_bucle = FALSO;
    array->mascara_debug = MASCARA_DEBUG;
    array->size_elem = s;
    // The row limit is fixed in bytes, so the number of elements per row depends on the type:
    // 8-byte elements get a quarter of what 2-byte ones get. A row therefore holds a whole number
    // of elements.
    array->long_max_fila_en_elem = LONG_MAX_FILA_EN_BYTES / s;
    array->tipo_elem = tipo_elem;
    array->tipo_array = tipo_array;
    uint32_t n = num_elems;
    // Bits are packed eight to a stored element: num_bits counts bits, while num_elems counts
    // bytes. For 10 bits, (10 + 7) / 8 gives 2 bytes. The sum is made in 64 bits because a count
    // near UINT32_MAX would wrap and round down to almost no bytes.
    if (tipo_elem == elem_BIT) {
        array->num_bits = num_elems;
        n = (uint32_t)(((uint64_t)num_elems + 7) / 8);
    }
    if (n > 0)
        arr_AnyadeFilas(array, n);
    return array;
}

// Strings are freed here because the array stores its own copies. Pointers are only reported when
// still set: their owner must free and clear them beforehand, or use arr_DestruirPunteros or
// arr_DestruirPunto2DX, which take a destructor.
void arr_Destruir(array_t *array)
{
    if (!ENTRADA(array) || !libre_de_bucle(array))
        return;
    if (array->tipo_elem == elem_CADENA) {
        cada_elemento(array, [](char *e) {
            char *cadena = *(char **)e;
            if (cadena != NULL)
                cad_libera(cadena);
        });
    } else if (es_de_punteros(array->tipo_elem)) {
        uint32_t tipo = array->tipo_elem;
        cada_elemento(array, [tipo](char *e) {
            void *ptr = puntero_de(tipo, e);
            ASERTO(ptr == NULL);
        });
    }
    // Elements were dealt with first because they live in these rows. The mark is cleared while
    // the block is still ours; after mem_free that write would touch freed memory.
    arr_LiberaFilas(array);
    array->mascara_debug = 0;
    mem_free(array);
}

// Copies row by row, keeping the row layout of the source instead of compacting it. Strings are
// duplicated, so both arrays can be destroyed independently; caller pointers are carried over as
// they are and reported when not NULL. For arrays that do hold pointers, use arr_CopiarPunteros.
array_t *arr_Copiar(const array_t *array)
{
    if (!VALIDO(array))
        return NULL;
    array_t *copia = (array_t *)mem_malloc(sizeof(array_t));
    if (copia == NULL)
        return NULL;
    *copia = *array;
    // The structure assignment above also copied the table pointers of the source. Until they are
    // cleared, releasing copia would free the source's rows. The walk flag is cleared because a
    // walk in course belongs to the source.
    copia->en_bucle = FALSO;
    copia->mascara_debug = MASCARA_DEBUG;
    copia->buffer = NULL;
    copia->max_long_filas = copia->long_filas = copia->acumulado_filas = NULL;
    copia->num_filas = 0;
    copia->num_elems = 0;
    copia->filas_llenas = 0;
    uint32_t n = array->num_filas;
    if (n == 0)
        return copia;
    size_t t = (size_t)n * sizeof(uint32_t);
    // The tables are allocated with cap entries, the capacity that goes with n rows, while t
    // covers just the n entries in use that are copied. buffer comes from calloc so that rows not
    // yet allocated read as NULL.
    size_t cap = arr_CapacidadTablas(n);
    copia->buffer = (char **)mem_calloc(cap, sizeof(char *));
    copia->max_long_filas = (uint32_t *)mem_malloc(cap * sizeof(uint32_t));
    copia->long_filas = (uint32_t *)mem_malloc(cap * sizeof(uint32_t));
    copia->acumulado_filas = (uint32_t *)mem_malloc(cap * sizeof(uint32_t));
    if (copia->buffer == NULL || copia->max_long_filas == NULL || copia->long_filas == NULL
        || copia->acumulado_filas == NULL) {
        arr_LiberaFilas(copia);
        return copia;   // an empty but sound array after a refused allocation
    }
    memcpy(copia->max_long_filas, array->max_long_filas, t);
    memcpy(copia->long_filas, array->long_filas, t);
    memcpy(copia->acumulado_filas, array->acumulado_filas, t);
    for (uint32_t f = 0; f < n; f++) {
        // The full capacity of the row is copied, not just its long_filas[f] used elements, so the
        // new row keeps the same room for growth as the old one.
        size_t bytes = (size_t)array->max_long_filas[f] * array->size_elem;
        copia->buffer[f] = arr_BloqueFila(copia, array->max_long_filas[f]);
        if (copia->buffer[f] == NULL) {
            copia->num_filas = f;   // keep what was copied, drop the rest
            copia->num_elems = f > 0 ? array->acumulado_filas[f] : 0;
            // The rows copied so far still hold the string pointers of the source, since
            // duplication comes after the last row. They are set to NULL so that nothing done
            // through copia can free strings the source owns.
            if (array->tipo_elem == elem_CADENA)
                for (uint32_t g = 0; g < f; g++)
                    for (uint32_t p = 0; p < copia->long_filas[g]; p++)
                        ((char **)copia->buffer[g])[p] = NULL;
            arr_LiberaFilas(copia);
            return copia;
        }
        memcpy(copia->buffer[f], array->buffer[f], bytes);
        // The row count advances only once the row is filled, so copia does not claim a row that
        // has no block.
        copia->num_filas = f + 1;
    }
    copia->num_elems = array->num_elems;
    arr_ExtiendeFilasLlenas(copia);
    // Up to this point both arrays point at the same strings. This pass gives copia its own
    // duplicates, and an absent string stays NULL.
    if (array->tipo_elem == elem_CADENA) {
        cada_elemento(copia, [](char *e) {
            char **cadena = (char **)e;
            if (*cadena != NULL)
                *cadena = cad_duplica(*cadena);
        });
    } else if (es_de_punteros(array->tipo_elem)) {
        uint32_t tipo = array->tipo_elem;
        cada_elemento(copia, [tipo](char *e) {
            void *ptr = puntero_de(tipo, e);
            ASERTO(ptr == NULL);
        });
    }
    return copia;
}

// Visitor for arr_RecorrerTipo: dato is the destination array. Going through arr_AnyadirCADENA
// stores a duplicate, so the two arrays do not share strings.
static void anyade_copia_cadena(char **elemento, void *dato)
{
    arr_AnyadirCADENA((array_t *)dato, *elemento);
}

// Appends the elements of org to dest and leaves org as it is. A different element type or bits
// are refused; pointers are reported, but if execution continues they are copied as they are and
// both arrays then refer to the same records.
void arr_Concatenar(array_t *dest, array_t *org)
{
    if (!ENTRADA(org) || !ENTRADA(dest))
        return;
    ASERTO(org->tipo_elem == dest->tipo_elem);
    // Packed bits cannot be joined byte by byte: after 10 bits the next one belongs in the middle
    // of the second byte, not at the start of a third.
    ASERTO(org->tipo_elem != elem_BIT);
    ASERTO(org->tipo_elem != elem_PUNTERO);
    if (org->tipo_elem != dest->tipo_elem || org->tipo_elem == elem_BIT)
        return;
    if (org->num_elems == 0)
        return;
    if (org->tipo_elem == elem_CADENA) {
        arr_RecorrerTipo(org, (arr_funcion_t)anyade_copia_cadena, dest, elem_CADENA);
        return;
    }
    // The count is taken once: concatenating an array with itself doubles it.
    uint32_t total = org->num_elems;
    // Counts elements across rows, and both loops test it. When dest is org with 3 elements, the
    // scan ends after 3 although the array holds 6 by then; without the limit it would chase its
    // own additions.
    uint32_t hechos = 0;
    // The element is copied out before being appended. When dest is org, its address lies in the
    // same storage that the append is changing.
    unsigned char valor[ARR_MAX_TAMANYO_ELEM];
    for (uint32_t f = 0; f < org->num_filas && hechos < total; f++) {
        for (uint32_t p = 0; p < org->long_filas[f] && hechos < total; p++, hechos++) {
            memcpy(valor, org->buffer[f] + (size_t)p * org->size_elem, org->size_elem);
            arr_AnyadirTipo(dest, valor, org->tipo_elem);
        }
    }
}

// nuevo_tamanyo is the wanted total, not an increment, and is given in bits for elem_BIT. A
// smaller total is refused, since shrinking has to release strings and is left to arr_Reducir.
void arr_Ampliar(array_t *array, uint32_t nuevo_tamanyo)
{
    if (!ENTRADA(array))
        return;
    uint32_t n = nuevo_tamanyo;
    if (array->tipo_elem == elem_BIT)
        n = (uint32_t)(((uint64_t)nuevo_tamanyo + 7) / 8);
    ASERTO_TEXTO(n >= array->num_elems, "nuevo_tamanyo >= array->num_elems");
    if (n < array->num_elems)
        return;
    // The bit count is set even when no byte is added: from 10 to 14 bits both sizes take 2 bytes
    // and only num_bits changes, while 20 bits need a third byte and reach arr_AmpliaInterno.
    if (array->tipo_elem == elem_BIT)
        array->num_bits = nuevo_tamanyo;
    if (n > array->num_elems)
        arr_AmpliaInterno(array, n);
}

// Keeps the first nuevo_tamanyo elements. Strings in the dropped tail are freed, while caller
// pointers there are reported when not NULL but not freed; arr_ReducirPunteros can hand those to a
// destructor.
void arr_Reducir(array_t *array, uint32_t nuevo_tamanyo)
{
    if (!ENTRADA(array))
        return;
    uint32_t n = nuevo_tamanyo;
    if (array->tipo_elem == elem_BIT)
        n = (uint32_t)(((uint64_t)nuevo_tamanyo + 7) / 8);
    ASERTO_TEXTO(n <= array->num_elems, "nuevo_tamanyo <= array->num_elems");
    if (n > array->num_elems)
        return;
    if (array->tipo_elem == elem_BIT)
        array->num_bits = nuevo_tamanyo;
    // Reached with bits when the byte count stays the same: from 20 to 17 bits num_bits has just
    // changed, but 3 bytes are still needed.
    if (n == array->num_elems)
        return;
    // The dropped elements are the tail: rows from the last one back.
    uint32_t quedan = array->num_elems - n;
    uint32_t tipo = array->tipo_elem;
    // Both loops test before decrementing, so the unsigned indices run down to 0 without wrapping.
    // With rows of 4 and 3 elements cut to 2, quedan is 5: row 1 gives its 3 elements and row 0
    // gives positions 3 and 2.
    for (uint32_t f = array->num_filas; f-- > 0 && quedan > 0;) {
        for (uint32_t p = array->long_filas[f]; p-- > 0 && quedan > 0; quedan--) {
            char *e = array->buffer[f] + (size_t)p * array->size_elem;
            if (tipo == elem_CADENA) {
                // The slot is cleared after the string is freed because the element still belongs
                // to the array until arr_ReduceInterno runs; no dangling pointer stays in the
                // rows.
                char **cadena = (char **)e;
                if (*cadena != NULL)
                    cad_libera(*cadena);
                *cadena = NULL;
            } else if (es_de_punteros(tipo)) {
                void *ptr = puntero_de(tipo, e);
                ASERTO(ptr == NULL);
            }
        }
    }
    arr_ReduceInterno(array, n);
}

// For elem_BIT the answer is in bits. Code that walks the stored elements must use num_elems,
// which counts bytes there.
uint32_t arr_GetNumElementos(const array_t *array)
{
    if (!VALIDO(array))
        return 0;
    return array->tipo_elem == elem_BIT ? array->num_bits : array->num_elems;
}

uint32_t arr_GetTipoArray(const array_t *array)
{
    if (!VALIDO(array))
        return 0;
    return array->tipo_array;
}

// tipo_array is a tag for the caller: it is stored, returned and passed on to copies, while the
// handling of elements goes by tipo_elem.
void arr_SetTipoArray(array_t *array, uint32_t tipo_array)
{
    if (!ENTRADA(array))
        return;
    array->tipo_array = tipo_array;
}

uint32_t arr_GetTipoElemento(const array_t *array)
{
    if (!VALIDO(array))
        return 0;
    return array->tipo_elem;
}

/* ------------------------------------------------------------------ */
/* Searches and comparisons                                            */
/* ------------------------------------------------------------------ */

// Whether element e matches the value at valor: condicion in the shape of
// the type, or equal bytes without one.
static BOOL coincide(uint32_t tipo, arr_funcion_t condicion, const char *e, const void *valor, size_t s)
{
    // Equal bytes mean equal values for integers and BOOL, the types that arr_BuscarTipo lets
    // through without a condition. They would not for doubles, where 0.0 and -0.0 differ in bytes,
    // nor for strings, where just the addresses would be compared.
    if (condicion == NULL)
        return memcmp(e, valor, s) == 0 ? CIERTO : FALSO;
    const char *v = (const char *)valor;
    BOOL r = FALSO;
    // The type decides both how the bytes are read and which signature the condition is called
    // with. A mismatch would be a call through the wrong function type, so callers check tipo_elem
    // against the array first. The element goes first and the sought value second, which matters
    // for conditions that are not symmetric.
    switch (tipo) {
    case elem_BYTE:
    case elem_U_CHAR:
        r = ((arr_cond_entero_t)condicion)(*(const unsigned char *)e, *(const unsigned char *)v);
        break;
    case elem_CHAR:
        // The read is explicitly signed, whatever plain char is on the platform: byte 0xFF reaches
        // the condition as -1 here and as 255 for elem_U_CHAR.
        r = ((arr_cond_entero_t)condicion)(*(const signed char *)e, *(const signed char *)v);
        break;
    case elem_U_SHORT:
        r = ((arr_cond_entero_t)condicion)(*(const uint16_t *)e, *(const uint16_t *)v);
        break;
    case elem_SHORT:
        r = ((arr_cond_entero_t)condicion)(*(const int16_t *)e, *(const int16_t *)v);
        break;
    case elem_U_LONG:
        r = ((arr_cond_ulong_t)condicion)(*(const uint32_t *)e, *(const uint32_t *)v);
        break;
    case elem_LONG:
        r = ((arr_cond_long_t)condicion)(*(const int32_t *)e, *(const int32_t *)v);
        break;
    case elem_DOUBLE:
        r = ((arr_cond_double_t)condicion)(*(const double *)e, *(const double *)v);
        break;
    case elem_PUNTERO:
        // valor is the address of the pointer, not the pointer itself, which is why the callers
        // pass &dato. Strings follow the same rule.
        r = ((arr_cond_puntero_t)condicion)(*(void *const *)e, *(void *const *)v);
        break;
    case elem_CADENA:
        r = ((arr_cond_cadena_t)condicion)(*(const char *const *)e, *(const char *const *)v);
        break;
    case elem_PUNTO2D: {
        const arr_punto2d_t *a = (const arr_punto2d_t *)e, *b = (const arr_punto2d_t *)v;
        r = ((arr_cond_punto2d_t)condicion)(a->x, a->y, b->x, b->y);
        break;
    }
    case elem_PUNTO2DX: {
        const arr_punto2dx_t *a = (const arr_punto2dx_t *)e, *b = (const arr_punto2dx_t *)v;
        r = ((arr_cond_punto2dx_t)condicion)(a->x, a->y, a->datos, b->x, b->y, b->datos);
        break;
    }
    case elem_PUNTO3D: {
        const arr_punto3d_t *a = (const arr_punto3d_t *)e, *b = (const arr_punto3d_t *)v;
        r = ((arr_cond_punto3d_t)condicion)(a->x, a->y, a->z, b->x, b->y, b->z);
        break;
    }
    case elem_PUNTO3DX: {
        const arr_punto3dx_t *a = (const arr_punto3dx_t *)e, *b = (const arr_punto3dx_t *)v;
        r = ((arr_cond_punto3dx_t)condicion)(a->x, a->y, a->z, a->datos, b->x, b->y, b->z, b->datos);
        break;
    }
    default:
        ERROR_INTERNO();
        break;
    }
    // A condition may answer with any nonzero value; it is brought to CIERTO so that callers can
    // rely on the two values.
    return r != 0 ? CIERTO : FALSO;
}

// Scans forward from index desde and leaves in *posicion the index of the match, counted from the
// start of the array, or -1. The -1 is written before the checks, so a refused call leaves a
// defined result too.
BOOL arr_BuscarTipo(array_t *array, uint32_t desde, const void *elemento,
                    arr_funcion_t condicion, BOOL unico, int32_t *posicion, uint32_t tipo_elem)
{
    if (posicion != NULL)
        *posicion = -1;
    if (!ENTRADA(array))
        return FALSO;
    ASERTO(elemento);
    if (elemento == NULL)
        return FALSO;
    // Integers may come without a condition and are then compared by bytes; BOOL accepts none;
    // doubles, pointers, strings and points need one. Packed bits are refused because a single bit
    // has no element address to compare.
    switch (tipo_elem) {
    case elem_BIT:
        ERROR_INTERNO();
        return FALSO;
    case elem_BOOL:
        ASERTO(condicion == NULL);
        condicion = NULL;   // BOOL elements compare by value only
        break;
    case elem_BYTE: case elem_U_CHAR: case elem_CHAR: case elem_U_SHORT:
    case elem_SHORT: case elem_U_LONG: case elem_LONG:
        break;
    default:
        ASERTO_PUNTERO(condicion);
        if (condicion == NULL)
            return FALSO;
        break;
    }
    ASERTO_PUNTERO(posicion);
    if (posicion == NULL)
        return FALSO;
    ASERTO(array->tipo_elem == tipo_elem);
    if (array->tipo_elem != tipo_elem)
        return FALSO;

    int32_t encontrada = -1;
    BOOL ya_encontrado = FALSO;
    // The old flag is saved instead of being cleared at the end. A search started inside another
    // walk must leave the flag set, or the outer walk would lose its protection.
    BOOL previo = array->en_bucle;
    array->en_bucle = CIERTO;
    uint32_t pos_inicial = desde;
    if (pos_inicial < array->num_elems) {
        posicion_array_t posi;
        if (arr_Posicion(array, pos_inicial, &posi)) {
            uint32_t total = array->num_elems - pos_inicial;
            uint32_t indice = pos_inicial;
            // Tables are read again at every step: a condition that changed
            // the array (after an ignored check) cannot make the scan overrun.
            for (uint32_t hechos = 0; hechos < total && posi.fila < array->num_filas;) {
                // End of a row: move to the next one, passing over empty rows too. hechos and
                // indice do not advance because no element was examined.
                if (posi.pos >= array->long_filas[posi.fila]) {
                    posi.fila++;
                    posi.pos = 0;
                    continue;
                }
                const char *e = array->buffer[posi.fila] + (size_t)posi.pos * array->size_elem;
                if (coincide(tipo_elem, condicion, e, elemento, array->size_elem)) {
                    // Without unico the first match ends the scan. With it the rest is scanned as
                    // well, to report a second match: looking for 5 in {5, 7, 5} reports index 2,
                    // but the result stays 0.
                    if (!unico) {
                        encontrada = (int32_t)indice;
                        break;
                    }
                    ASERTO(!ya_encontrado);
                    if (!ya_encontrado)
                        encontrada = (int32_t)indice;
                    ya_encontrado = CIERTO;
                }
                hechos++;
                indice++;
                posi.pos++;
            }
        }
    } else {
        // Starting exactly at the end is a valid empty search, so a loop that continues from the
        // last match + 1 ends without a report. Starting further on is reported; both find
        // nothing.
        ASERTO(pos_inicial == array->num_elems);
    }
    array->en_bucle = previo;
    *posicion = encontrada;
    return encontrada != -1 ? CIERTO : FALSO;
}

// Walks two arrays of equal count side by side while iguales(e1, e2) holds.
template <class Iguales>
static BOOL pares_iguales(const array_t *a1, const array_t *a2, Iguales iguales)
{
    // The arrays may split the same elements into different rows, so each one has its own row and
    // position. With rows of 4 and 3 against one row of 7, element 4 is at row 1, position 0 in
    // the first and at row 0, position 4 in the second. Two empty arrays are equal.
    if (a1->num_elems != a2->num_elems)
        return FALSO;
    uint32_t f1 = 0, p1 = 0, f2 = 0, p2 = 0;
    for (uint32_t i = 0; i < a1->num_elems; i++) {
        // A loop and not a single step, because several empty rows may follow one another.
        while (f1 < a1->num_filas && p1 >= a1->long_filas[f1]) { f1++; p1 = 0; }
        while (f2 < a2->num_filas && p2 >= a2->long_filas[f2]) { f2++; p2 = 0; }
        // Covers rows that hold fewer elements than num_elems says; the arrays then count as
        // different and nothing is read past the tables.
        if (f1 >= a1->num_filas || f2 >= a2->num_filas)
            return FALSO;
        if (!iguales(a1->buffer[f1] + (size_t)p1 * a1->size_elem, a2->buffer[f2] + (size_t)p2 * a2->size_elem))
            return FALSO;
        p1++;
        p2++;
    }
    return CIERTO;
}

static BOOL entrada_pares(const array_t *array1, const array_t *array2, uint32_t tipo_elem)
{
    if (!ENTRADA(array1) || !ENTRADA(array2))
        return FALSO;
    ASERTO(array1->tipo_elem == tipo_elem && array2->tipo_elem == tipo_elem);
    return (array1->tipo_elem == tipo_elem && array2->tipo_elem == tipo_elem) ? CIERTO : FALSO;
}

BOOL arr_SonIgualesTipo(const array_t *array1, const array_t *array2, arr_funcion_t compara,
                        uint32_t tipo_elem)
{
    if (!entrada_pares(array1, array2, tipo_elem))
        return FALSO;
    if (tipo_elem == elem_BIT) {
        ERROR_INTERNO();
        return FALSO;
    }
    size_t s = array1->size_elem;
    // Relies on the numeric order of the elem_ codes: types up to elem_LONG are compared by bytes
    // and take no function. Keep this in mind when adding or reordering codes.
    if (tipo_elem <= elem_LONG) {
        ASERTO(compara == NULL);
        return pares_iguales(array1, array2, [s](const char *a, const char *b) { return memcmp(a, b, s) == 0; });
    }
    // Despite its name, compara works here as a condition: nonzero means equal. A sort comparator,
    // where 0 means equal, would invert the result.
    ASERTO_PUNTERO(compara);
    if (compara == NULL)
        return FALSO;
    return pares_iguales(array1, array2, [compara, tipo_elem, s](const char *a, const char *b) {
        return coincide(tipo_elem, compara, a, b, s) != FALSO;
    });
}

/* ------------------------------------------------------------------ */
/* Sort adapters: element addresses to the caller's values             */
/* ------------------------------------------------------------------ */

static int compara_ushort(const void *a, const void *b, void *contexto)
{
    // contexto holds the address of the caller's comparator variable, not the function itself,
    // because a function pointer does not portably fit in a void pointer. That variable is a
    // parameter of the arr_Ordenar function, alive until the sort returns. The other adapters work
    // the same way.
    return (*(arr_compara_ushort_t *)contexto)(*(const uint16_t *)a, *(const uint16_t *)b);
}

static int compara_double(const void *a, const void *b, void *contexto)
{
    return (*(arr_compara_double_t *)contexto)(*(const double *)a, *(const double *)b);
}

static int compara_puntero(const void *a, const void *b, void *contexto)
{
    // a and b are the addresses of the slots; the comparator receives the pointers stored in them.
    return (*(arr_compara_puntero_t *)contexto)(*(void *const *)a, *(void *const *)b);
}

static int compara_cadena(const void *a, const void *b, void *contexto)
{
    return (*(arr_compara_cadena_t *)contexto)(*(const char *const *)a, *(const char *const *)b);
}

// Default order of strings: case ignored; absent strings first.
static int compara_cadena_defecto(const void *a, const void *b, void *)
{
    const char *x = *(const char *const *)a, *y = *(const char *const *)b;
    // Two absent strings give 0, NULL against "a" gives -1 and "a" against NULL gives 1. The
    // string comparison below thus receives two real strings.
    if (x == NULL || y == NULL)
        return x != NULL ? 1 : (y != NULL ? -1 : 0);
    int r = cad_cadenas_compara(x, y);
    // The result is expected to be -1, 0 or 1. Anything beyond is reported and reduced to its
    // sign, which keeps the order unchanged.
    if (r < -1 || r > 1) {
        ERROR_INTERNO();
        r = r < 0 ? -1 : 1;
    }
    return r;
}

static int compara_punto2d(const void *a, const void *b, void *contexto)
{
    const arr_punto2d_t *p = (const arr_punto2d_t *)a, *q = (const arr_punto2d_t *)b;
    return (*(arr_compara_punto2d_t *)contexto)(p->x, p->y, q->x, q->y);
}

static int compara_punto2dx(const void *a, const void *b, void *contexto)
{
    const arr_punto2dx_t *p = (const arr_punto2dx_t *)a, *q = (const arr_punto2dx_t *)b;
    return (*(arr_compara_punto2dx_t *)contexto)(p->x, p->y, p->datos, q->x, q->y, q->datos);
}

static int compara_punto3d(const void *a, const void *b, void *contexto)
{
    const arr_punto3d_t *p = (const arr_punto3d_t *)a, *q = (const arr_punto3d_t *)b;
    return (*(arr_compara_punto3d_t *)contexto)(p->x, p->y, p->z, q->x, q->y, q->z);
}

/* ------------------------------------------------------------------ */
/* Typed members                                                       */
/* ------------------------------------------------------------------ */

// The typed members read, set and append through the inline forms of
// array.h: directly in the usual case, through the generic operation (with
// its checks and reports) otherwise.

static BOOL existe(array_t *array, const void *valor, arr_funcion_t condicion, BOOL unico,
                   int32_t *pos, uint32_t tipo)
{
    // arr_BuscarTipo insists on a place for the position. The local supplies it, so that pos can
    // be NULL for callers that just want to know whether the value is there.
    int32_t p = -1;
    BOOL r = arr_BuscarTipo(array, 0, valor, condicion, unico, &p, tipo);
    if (pos != NULL)
        *pos = p;
    return r;
}

static int32_t busca(array_t *array, uint32_t desde, const void *valor, arr_funcion_t condicion,
                     BOOL unico, uint32_t tipo)
{
    // -1 stands both for a value not found and for a call refused by the checks.
    int32_t p = -1;
    arr_BuscarTipo(array, desde, valor, condicion, unico, &p, tipo);
    return p;
}

// --- elem_BIT ---

void arr_RellenarBIT(array_t *array, BOOL valor)
{
    // The fill value is a whole byte because bits are stored eight to an element.
    unsigned char byte = valor ? 0xFF : 0;
    arr_RellenarTipo(array, &byte, elem_BIT);
}

// The byte holding bit pos, after the checks of the bit operations.
static unsigned char *byte_de_bit(const array_t *array, uint32_t pos)
{
    if (!VALIDO(array))
        return NULL;
    ASERTO(array->tipo_elem == elem_BIT);
    if (array->tipo_elem != elem_BIT)
        return NULL;
    ASERTO(pos < array->num_bits);
    // Two limits, because the bit count and the byte count are written at different moments:
    // num_bits bounds the request, num_elems the bytes that really exist. In a 10-bit array, bit 9
    // is in byte 1.
    if (pos >= array->num_bits || pos / 8 >= array->num_elems)
        return NULL;
    return (unsigned char *)arr_DireccionTipo(array, pos / 8, elem_BIT);
}

BOOL arr_GetBIT(const array_t *array, uint32_t pos)
{
    const unsigned char *b = byte_de_bit(array, pos);
    if (b == NULL)
        return FALSO;
    // Bit 0 of a byte is its lowest one: position 10 is in byte 1 under the mask 1 << 2, that is
    // 4. arr_SetBIT must use the same order.
    return (*b & (1u << (pos % 8))) ? CIERTO : FALSO;
}

void arr_SetBIT(array_t *array, uint32_t pos, BOOL valor)
{
    unsigned char *b = byte_de_bit(array, pos);
    if (b == NULL)
        return;
    // The byte is read, changed in one bit and written back, so the other seven positions it holds
    // keep their values.
    if (valor)
        *b = (unsigned char)(*b | (1u << (pos % 8)));
    else
        *b = (unsigned char)(*b & ~(1u << (pos % 8)));
}

// --- elem_BOOL ---

void arr_RellenarBOOL(array_t *array, BOOL valor) { arr_RellenarTipo(array, &valor, elem_BOOL); }
void arr_InsertarBOOL(array_t *array, uint32_t i, BOOL valor) { arr_InsertarTipo(array, i, &valor, elem_BOOL); }
void arr_BorrarBOOL(array_t *array, uint32_t i) { arr_BorrarTipo(array, i, elem_BOOL); }

// No condition is passed because arr_BuscarTipo reports one for BOOL. The match is by stored
// value, so a nonzero value other than CIERTO does not match CIERTO.
BOOL arr_ExisteBOOL(array_t *array, BOOL valor, int32_t *pos)
{
    return existe(array, &valor, NULL, FALSO, pos, elem_BOOL);
}

// --- elem_BYTE, elem_U_CHAR, elem_SHORT: inline in array.h ---

// --- elem_CHAR ---

void arr_RellenarChar(array_t *array, char valor) { arr_RellenarTipo(array, &valor, elem_CHAR); }
void arr_InsertarChar(array_t *array, uint32_t i, char valor) { arr_InsertarTipo(array, i, &valor, elem_CHAR); }
void arr_BorrarChar(array_t *array, uint32_t i) { arr_BorrarTipo(array, i, elem_CHAR); }

void arr_RecorrerChar(array_t *array, arr_accion_char_t accion, void *dato)
{
    arr_RecorrerTipo(array, (arr_funcion_t)accion, dato, elem_CHAR);
}

// Joins the rows into one new string that the caller must free. The array itself stores no
// terminator, and a zero character among its elements would end the string early for its readers.
char *cad_desde_array_char(const array_t *array)
{
    if (!VALIDO(array))
        return NULL;
    ASERTO(array->tipo_elem == elem_CHAR);
    if (array->tipo_elem != elem_CHAR)
        return NULL;
    // The extra byte is for the terminator. The loop below does not write it, so it has to come as
    // zero from mem_crea_bytes.
    char *cadena = mem_crea_bytes((size_t)array->num_elems + 1);
    if (cadena == NULL)
        return NULL;
    size_t n = 0;
    for (uint32_t f = 0; f < array->num_filas; f++) {
        memcpy(cadena + n, array->buffer[f], array->long_filas[f]);
        n += array->long_filas[f];
    }
    return cadena;
}

// --- elem_U_SHORT ---

void arr_RellenarUShort(array_t *array, uint16_t valor) { arr_RellenarTipo(array, &valor, elem_U_SHORT); }
void arr_InsertarUShort(array_t *array, uint32_t i, uint16_t valor) { arr_InsertarTipo(array, i, &valor, elem_U_SHORT); }
void arr_BorrarUShort(array_t *array, uint32_t i) { arr_BorrarTipo(array, i, elem_U_SHORT); }

void arr_IncrementarUShort(array_t *array, uint32_t i, int16_t incremento)
{
    if (!ENTRADA(array))
        return;
    char *e = arr_DireccionTipo(array, i, elem_U_SHORT);
    if (e == NULL)
        return;
    uint16_t v;
    memcpy(&v, e, sizeof v);
    // The sum is made in a wider type so that a result out of range is seen before it is narrowed.
    // If a report is ignored the wrapped value is stored: 3 - 5 gives -2, kept as 65534.
    long long_elem = (long)v + incremento;
    ASERTO(long_elem >= 0);
    // The test avoids a second report for a negative sum, which would become huge when converted
    // to unsigned. USHRT_MAX itself is also reported as out of range.
    if (long_elem >= 0)
        ASERTO((unsigned long)long_elem < USHRT_MAX);
    v = (uint16_t)long_elem;
    memcpy(e, &v, sizeof v);
}

BOOL arr_ExisteUShort(array_t *array, uint16_t valor, arr_cond_entero_t condicion, int32_t *pos)
{
    return existe(array, &valor, (arr_funcion_t)condicion, FALSO, pos, elem_U_SHORT);
}

BOOL arr_ExisteUnicoUShort(array_t *array, uint16_t valor, arr_cond_entero_t condicion, int32_t *pos)
{
    return existe(array, &valor, (arr_funcion_t)condicion, CIERTO, pos, elem_U_SHORT);
}

int32_t arr_BuscarUShort(array_t *array, uint16_t valor, arr_cond_entero_t condicion)
{
    return busca(array, 0, &valor, (arr_funcion_t)condicion, FALSO, elem_U_SHORT);
}

int32_t arr_BuscarUnicoUShort(array_t *array, uint16_t valor, arr_cond_entero_t condicion)
{
    return busca(array, 0, &valor, (arr_funcion_t)condicion, CIERTO, elem_U_SHORT);
}

void arr_RecorrerUShort(array_t *array, arr_accion_ushort_t accion, void *dato)
{
    arr_RecorrerTipo(array, (arr_funcion_t)accion, dato, elem_U_SHORT);
}

// The comparator is passed by address, as compara_ushort expects. Without one, the module's
// default order for this type is used and no context is needed.
void arr_OrdenarUShort(array_t *array, arr_compara_ushort_t compara)
{
    if (compara == NULL)
        arr_ordenar_interno(array, arr_ComparaUShortDefecto, NULL, elem_U_SHORT);
    else
        arr_ordenar_interno(array, compara_ushort, &compara, elem_U_SHORT);
}

BOOL arr_SonIgualesUShort(const array_t *array1, const array_t *array2)
{
    return arr_SonIgualesTipo(array1, array2, NULL, elem_U_SHORT);
}

// --- elem_U_LONG, elem_LONG ---

void arr_RellenarULong(array_t *array, uint32_t valor) { arr_RellenarTipo(array, &valor, elem_U_LONG); }
void arr_BorrarULong(array_t *array, uint32_t i) { arr_BorrarTipo(array, i, elem_U_LONG); }
void arr_BorrarLong(array_t *array, uint32_t i) { arr_BorrarTipo(array, i, elem_LONG); }
void arr_AnyadirShort(array_t *array, int16_t valor) { arr_AnyadirTipo(array, &valor, elem_SHORT); }
// Fills arrays of elem_U_CHAR; an array of another type does not match this call.
void arr_RellenarTipo3(array_t *array, unsigned char valor) { arr_RellenarTipo(array, &valor, elem_U_CHAR); }

void arr_IncrementarULong(array_t *array, uint32_t i, int32_t incremento)
{
    if (!ENTRADA(array))
        return;
    char *e = arr_DireccionTipo(array, i, elem_U_LONG);
    if (e == NULL)
        return;
    uint32_t v;
    memcpy(&v, e, sizeof v);
    // A double represents any sum of these two 32-bit values exactly, so the range test has no
    // rounding error. 5 - 7 is reported as below 0; if execution continues, 4294967294 is stored.
    double double_elem = (double)v + (double)incremento;
    ASERTO_TEXTO(0. <= double_elem && double_elem < (double)UINT32_MAX,
                 "0. <= double_elem && double_elem < (double)ULONG_MAX");
    v = (uint32_t)((int64_t)v + incremento);   // exact, wraps only after an ignored report
    memcpy(e, &v, sizeof v);
}

void arr_RellenarLong(array_t *array, int32_t valor) { arr_RellenarTipo(array, &valor, elem_LONG); }

// --- elem_DOUBLE ---

void arr_RellenarDouble(array_t *array, double valor) { arr_RellenarTipo(array, &valor, elem_DOUBLE); }
void arr_InsertarDouble(array_t *array, uint32_t i, double valor) { arr_InsertarTipo(array, i, &valor, elem_DOUBLE); }
void arr_BorrarDouble(array_t *array, uint32_t i) { arr_BorrarTipo(array, i, elem_DOUBLE); }

BOOL arr_ExisteDouble(array_t *array, double valor, arr_cond_double_t condicion, int32_t *pos)
{
    return existe(array, &valor, (arr_funcion_t)condicion, FALSO, pos, elem_DOUBLE);
}

BOOL arr_ExisteUnicoDouble(array_t *array, double valor, arr_cond_double_t condicion, int32_t *pos)
{
    return existe(array, &valor, (arr_funcion_t)condicion, CIERTO, pos, elem_DOUBLE);
}

int32_t arr_BuscarDouble(array_t *array, double valor, arr_cond_double_t condicion)
{
    return busca(array, 0, &valor, (arr_funcion_t)condicion, FALSO, elem_DOUBLE);
}

void arr_OrdenarDouble(array_t *array, arr_compara_double_t compara)
{
    if (compara == NULL)
        arr_ordenar_interno(array, arr_ComparaDoubleDefecto, NULL, elem_DOUBLE);
    else
        arr_ordenar_interno(array, compara_double, &compara, elem_DOUBLE);
}

// The tolerance is absolute and applies to each pair: with 0.1, the values 1.0 and 1.05 are equal.
// A NaN equals nothing, and two infinities of the same sign do not match either, since their
// difference is NaN.
BOOL arr_SonIgualesDouble(const array_t *array1, const array_t *array2, double tolerancia)
{
    if (!entrada_pares(array1, array2, elem_DOUBLE))
        return FALSO;
    return pares_iguales(array1, array2, [tolerancia](const char *a, const char *b) {
        return std::fabs(*(const double *)a - *(const double *)b) <= tolerancia;
    });
}

// --- elem_PUNTERO ---

void arr_InsertarPuntero(array_t *array, uint32_t i, void *puntero) { arr_InsertarTipo(array, i, &puntero, elem_PUNTERO); }
void arr_BorrarPuntero(array_t *array, uint32_t i) { arr_BorrarTipo(array, i, elem_PUNTERO); }
void arr_AnyadirPunteroFijo(array_t *array, void *puntero) { arr_AnyadirPuntero(array, puntero); }

// The condition receives the stored pointer first and dato second, so dato can be a key of another
// type and need not be a record.
BOOL arr_ExisteEstructura(array_t *array, void *dato, arr_cond_puntero_t condicion, int32_t *pos)
{
    return existe(array, &dato, (arr_funcion_t)condicion, FALSO, pos, elem_PUNTERO);
}

BOOL arr_ExisteUnicaEstructura(array_t *array, void *dato, arr_cond_puntero_t condicion, int32_t *pos)
{
    return existe(array, &dato, (arr_funcion_t)condicion, CIERTO, pos, elem_PUNTERO);
}

int32_t arr_BuscarEstructura(array_t *array, void *dato, arr_cond_puntero_t condicion)
{
    return busca(array, 0, &dato, (arr_funcion_t)condicion, FALSO, elem_PUNTERO);
}

// The returned index counts from the start of the array, not from desde, so calling again with the
// result + 1 visits the following matches one by one.
int32_t arr_BuscarEstructuraDesde(array_t *array, uint32_t desde, void *dato, arr_cond_puntero_t condicion)
{
    return busca(array, desde, &dato, (arr_funcion_t)condicion, FALSO, elem_PUNTERO);
}

int32_t arr_BuscarUnicaEstructura(array_t *array, void *dato, arr_cond_puntero_t condicion)
{
    return busca(array, 0, &dato, (arr_funcion_t)condicion, CIERTO, elem_PUNTERO);
}

void arr_RecorrerPuntero(array_t *array, arr_accion_puntero_t accion, void *dato)
{
    arr_RecorrerTipo(array, (arr_funcion_t)accion, dato, elem_PUNTERO);
}

// Pointers have no default order: without a comparator the call is reported and the array stays as
// it was.
void arr_OrdenarPuntero(array_t *array, arr_compara_puntero_t compara)
{
    ASERTO_TEXTO(compara != NULL, "(func) != NULL");
    if (compara == NULL)
        return;
    arr_ordenar_interno(array, compara_puntero, &compara, elem_PUNTERO);
}

/* ------------------------------------------------------------------ */
/* Pointer arrays and their records                                    */
/* ------------------------------------------------------------------ */

// Frees the array of a pointer-bearing type after handing every pointer to
// destructor (when given) with the walk flag set.
static void destruye_con(array_t *array, uint32_t tipo, arr_operacion_t destructor)
{
    if (!ENTRADA(array) || !libre_de_bucle(array))
        return;
    ASERTO_TEXTO(array->tipo_elem == tipo,
                 tipo == elem_PUNTERO ? "array->tipo_elem == elem_PUNTERO" : "array->tipo_elem == elem_PUNTO2DX");
    // The destructor runs before the rows are released because the pointers are stored in them. It
    // is skipped when the element type is not the expected one, as there would be no such pointers
    // to hand over.
    if (destructor != NULL && array->tipo_elem == tipo)
        arr_RecorrerDatos(array, destructor);
    arr_LiberaFilas(array);
    array->mascara_debug = 0;
    mem_free(array);
}

void arr_DestruirPunteros(array_t *array, arr_operacion_t destructor)
{
    destruye_con(array, elem_PUNTERO, destructor);
}

// Destroys two levels: array holds pointers to inner pointer arrays, and destructor is applied to
// the records of those, not to the inner arrays themselves. NULL entries are skipped. Between the
// loop and the last call the outer array holds addresses already freed, so nothing may read
// through them.
void arr_DestruirArraysPunteros(array_t *array, arr_operacion_t destructor)
{
    if (!ENTRADA(array) || array->tipo_elem != elem_PUNTERO)
        return;
    for (uint32_t i = 0; i < array->num_elems; i++) {
        array_t *interior = (array_t *)arr_GetPuntero(array, i);
        if (interior != NULL)
            arr_DestruirPunteros(interior, destructor);
    }
    arr_DestruirPunteros(array, NULL);   // the outer array, its pointers already freed
}

void arr_DestruirPunto2DX(array_t *array, arr_operacion_t destructor)
{
    destruye_con(array, elem_PUNTO2DX, destructor);
}

// Without copia the new array holds the same pointers, so the records must be destroyed through
// one of the two arrays only. With it, the function is called for NULL entries as well and must
// accept them. The elements are appended one by one: their order is kept, but the row layout may
// differ.
array_t *arr_CopiarPunteros(const array_t *array, arr_copia_t copia)
{
    if (!VALIDO(array))
        return NULL;
    ASERTO(array->tipo_elem == elem_PUNTERO);
    if (array->tipo_elem != elem_PUNTERO)
        return NULL;
    array_t *nueva = arr_Crear(0, elem_PUNTERO, array->tipo_array);
    if (nueva == NULL)
        return NULL;
    uint32_t total = array->num_elems, hechos = 0;
    for (uint32_t f = 0; f < array->num_filas && hechos < total; f++) {
        for (uint32_t p = 0; p < array->long_filas[f] && hechos < total; p++, hechos++) {
            void *ptr = ((void **)array->buffer[f])[p];
            arr_AnyadirPuntero(nueva, copia != NULL ? copia(ptr) : ptr);
        }
    }
    return nueva;
}

// arr_RecorrerTipo passes a single dato to its visitor, so the destination and the copy function
// travel together. The structure is a local of arr_AnyadirPunteros and lasts as long as the walk.
struct anyade_punteros_t {
    array_t *dest;
    arr_copia_t copia;
};

static void anyade_puntero(void **elemento, void *dato)
{
    anyade_punteros_t *a = (anyade_punteros_t *)dato;
    // elemento is the address of the slot in org. The slot is only read, so without copia both
    // arrays end up with the same pointer.
    arr_AnyadirPuntero(a->dest, a->copia != NULL ? a->copia(*elemento) : *elemento);
}

void arr_AnyadirPunteros(array_t *dest, array_t *org, arr_copia_t copia)
{
    if (!VALIDO(org) || !VALIDO(dest))
        return;
    ASERTO(org->tipo_elem == elem_PUNTERO && dest->tipo_elem == elem_PUNTERO);
    if (org->tipo_elem != elem_PUNTERO || dest->tipo_elem != elem_PUNTERO)
        return;
    anyade_punteros_t a = { dest, copia };
    arr_RecorrerTipo(org, (arr_funcion_t)anyade_puntero, &a, elem_PUNTERO);
}

void arr_ReducirPunteros(array_t *array, uint32_t nuevo_tamanyo, arr_operacion_t destructor)
{
    if (!ENTRADA(array))
        return;
    ASERTO(nuevo_tamanyo <= array->num_elems);
    if (nuevo_tamanyo > array->num_elems)
        return;
    if (nuevo_tamanyo == array->num_elems)
        return;
    // The records are handed over while they are still in the array: reducing from 5 to 3 gives
    // the destructor positions 3 and 4. Without a destructor the dropped pointers are neither
    // freed nor reported, and the caller must still hold them elsewhere.
    if (destructor != NULL)
        arr_RecorrerDatosDesde(array, nuevo_tamanyo, destructor);
    arr_ReduceInterno(array, nuevo_tamanyo);
}

void arr_RecorrerPunteros(array_t *array, arr_operacion_t operacion)
{
    arr_RecorrerDatos(array, operacion);
}

// Binary search in an array already sorted by compara. Gives the position of an equal element or,
// with *encontrado FALSO, the place where dato would go. In {10, 20, 30, 40}, 30 gives 2 and is
// found, 25 gives 2 and is not, and 50 gives 4, the count. A refused call gives 0, not found.
uint32_t arr_BuscarOrdenadoPuntero(array_t *array, arr_compara_puntero_t compara, void *dato,
                                   BOOL *encontrado)
{
    ASERTO_PUNTERO(encontrado);
    ASERTO_PUNTERO(compara);
    BOOL hallado = FALSO;
    if (encontrado != NULL)
        *encontrado = FALSO;
    if (compara == NULL || !ENTRADA(array))
        return 0;
    ASERTO(array->tipo_elem == elem_PUNTERO);
    if (array->tipo_elem != elem_PUNTERO)
        return 0;
    uint32_t n = array->num_elems;
    if (n == 0)
        return 0;
    auto elemento = [array](uint32_t i) { return arr_LeeDirecto<void *>(array, i, elem_PUNTERO, NULL); };
    BOOL previo = array->en_bucle;
    array->en_bucle = CIERTO;
    uint32_t posicion;
    // A cheap test of the order: the first element may not be greater than the last. It only
    // reports; the search continues with whatever order there is.
    int comp = compara(elemento(0), elemento(n - 1));
    ASERTO(comp <= 0);
    int c = compara(dato, elemento(0));
    // The ends are tried first, which leaves the loop with a fixed condition: element n1 is less
    // than dato and element n2 is greater. It also settles the one-element array, where both ends
    // are the same element.
    if (c <= 0) {
        hallado = c == 0 ? CIERTO : FALSO;
        posicion = 0;
    } else if ((c = compara(dato, elemento(n - 1))) >= 0) {
        hallado = c == 0 ? CIERTO : FALSO;
        posicion = c == 0 ? n - 1 : n;
    } else {
        uint32_t n1 = 0, n2 = n - 1;
        ASERTO(n2 > n1);
        // Kept as the answer only when compara contradicts itself and leaves a one-element array
        // unsettled above.
        posicion = n;
        if (n2 > n1) {
            while (n2 - n1 > 1 && !hallado) {
                uint32_t mitad = (n1 + n2) / 2;
                void *m = elemento(mitad);
                // Elements are compared with one another here, not just with dato. These two tests
                // report a middle element that falls outside its limits, the sign of an array not
                // sorted by this comparator.
                comp = compara(m, elemento(n1));
                ASERTO(comp >= 0);
                comp = compara(m, elemento(n2));
                ASERTO(comp <= 0);
                c = compara(dato, m);
                if (c == 0) {
                    hallado = CIERTO;
                    posicion = mitad;
                } else if (c < 0) {
                    n2 = mitad;
                } else {
                    n1 = mitad;
                }
            }
            // The limits are now neighbours with dato between them, so n2 is the first greater
            // element and inserting there keeps the order.
            if (!hallado)
                posicion = n2;
        }
    }
    array->en_bucle = previo;
    if (encontrado != NULL)
        *encontrado = hallado;
    return posicion;
}

// Duplicates are accepted: adding 20 to {10, 20, 30} finds position 1 and puts the new record
// before the old one. Without a comparator the search has already reported it and its 0 means
// nothing, so nothing is inserted.
void arr_InsertarOrdenadoPuntero(array_t *array, arr_compara_puntero_t compara, void *dato)
{
    BOOL encontrado;
    uint32_t pos = arr_BuscarOrdenadoPuntero(array, compara, dato, &encontrado);
    if (compara != NULL)
        arr_InsertarPuntero(array, pos, dato);
}

array_t *arr_nulo(void)
{
    return NULL;
}

// Accepts NULL quietly, which arr_DestruirPunteros would report. With no destructor passed, the
// records that the array points to are left alone.
void arr_DestruirSiExiste(array_t *array)
{
    if (array != arr_nulo())
        arr_DestruirPunteros(array, NULL);
}

// --- elem_CADENA ---

// Copy of a string to store: "item" when none is given, "copia" when the
// copy failed.  NULL stores an absent string.
static char *copia_a_guardar(const char *item)
{
    // The copy belongs to the caller of this function until an array accepts it; arr_SetCADENA and
    // guarda_cadena free it when the array refuses.
    ASERTO(item);
    if (item == NULL)
        return NULL;
    char *copia = cad_duplica(item);
    ASERTO(copia);
    return copia;
}

// The copy belongs to the caller, who must free it; it stays valid after the element changes or
// the array goes. An absent string gives NULL.
char *arr_GetCopiaCADENA(const array_t *array, uint32_t i)
{
    const char *cadena = arr_GetCADENA(array, i);
    return cadena != NULL ? cad_duplica(cadena) : NULL;
}

void arr_SetCADENA(array_t *array, uint32_t i, const char *cadena)
{
    char *e = arr_DireccionTipo(array, i, elem_CADENA);
    if (e == NULL)
        return;
    char *vieja = *(char **)e;
    char *copia = copia_a_guardar(cadena);   // before the old one goes: cadena may be it
    // Just one of the two strings is released: the old one once the array holds the new, or the
    // new one when the array refused it and still holds the old.
    if (arr_SetTipo(array, i, &copia, elem_CADENA)) {
        if (vieja != NULL)
            cad_libera(vieja);
    } else if (copia != NULL) {
        cad_libera(copia);
    }
}

// Appends or inserts a copy; the copy is freed again when the array refused it.
static void guarda_cadena(array_t *array, BOOL insertar, uint32_t i, const char *cadena)
{
    // Needed before num_elems is read below; the generic operations would make their own checks
    // too late for that.
    if (!VALIDO(array))
        return;
    char *copia = copia_a_guardar(cadena);
    uint32_t antes = array->num_elems;
    // Both operations return the resulting count. An unchanged count means that the element was
    // not stored, so the copy has no owner and is freed here.
    uint32_t despues = insertar ? arr_InsertarTipo(array, i, &copia, elem_CADENA)
                                : arr_AnyadirTipo(array, &copia, elem_CADENA);
    if (despues == antes && copia != NULL)
        cad_libera(copia);
}

void arr_AnyadirCADENA(array_t *array, const char *cadena) { guarda_cadena(array, FALSO, 0, cadena); }
void arr_InsertarCADENA(array_t *array, uint32_t i, const char *cadena) { guarda_cadena(array, CIERTO, i, cadena); }

void arr_BorrarCADENA(array_t *array, uint32_t i)
{
    const char *e = arr_DireccionTipo(array, i, elem_CADENA);
    if (e == NULL)
        return;
    // The pointer is taken out before the removal, because afterwards this slot may hold another
    // element or none.
    char *cadena = *(char *const *)e;
    uint32_t antes = array->num_elems;
    // The string is freed once the element is gone, so that a refused
    // removal leaves no element pointing at freed memory.  An absent string
    // is simply removed.
    if (arr_BorrarTipo(array, i, elem_CADENA) < antes && cadena != NULL)
        cad_libera(cadena);
}

// String conditions: an absent element matches only an absent string.
static BOOL iguales(const char *elemento, const char *valor)
{
    // When one side is NULL the pointers are compared: two NULLs match, and NULL against a string
    // does not. cad_cadenas_iguales thus receives two real strings.
    if (elemento == NULL || valor == NULL)
        return elemento == valor ? CIERTO : FALSO;
    return cad_cadenas_iguales(elemento, valor);
}

static BOOL iguales_may_o_min(const char *elemento, const char *valor)
{
    if (elemento == NULL || valor == NULL)
        return elemento == valor ? CIERTO : FALSO;
    return cad_cadenas_iguales_may_o_min(elemento, valor);
}

BOOL arr_ExisteCADENA(array_t *array, const char *cadena, int32_t *pos)
{
    // The address of the parameter is passed, and it is not NULL even when cadena is. Searching
    // for NULL therefore finds the first absent string.
    return existe(array, &cadena, (arr_funcion_t)(arr_cond_cadena_t)iguales, FALSO, pos, elem_CADENA);
}

BOOL arr_ExisteUnicaCADENA(array_t *array, const char *cadena, int32_t *pos)
{
    return existe(array, &cadena, (arr_funcion_t)(arr_cond_cadena_t)iguales, CIERTO, pos, elem_CADENA);
}

int32_t arr_BuscarCADENA(array_t *array, const char *cadena)
{
    return busca(array, 0, &cadena, (arr_funcion_t)(arr_cond_cadena_t)iguales, FALSO, elem_CADENA);
}

int32_t arr_BuscarUnicaCADENA(array_t *array, const char *cadena)
{
    return busca(array, 0, &cadena, (arr_funcion_t)(arr_cond_cadena_t)iguales, CIERTO, elem_CADENA);
}

BOOL arr_ExisteCADENAMayOMin(array_t *array, const char *cadena, int32_t *pos)
{
    return existe(array, &cadena, (arr_funcion_t)(arr_cond_cadena_t)iguales_may_o_min, FALSO, pos,
                  elem_CADENA);
}

void arr_RecorrerCADENA(array_t *array, arr_accion_cadena_t accion, void *dato)
{
    arr_RecorrerTipo(array, (arr_funcion_t)accion, dato, elem_CADENA);
}

// The default order ignores case and puts absent strings first. A comparator given by the caller
// receives the stored pointers unfiltered, so it must cope with NULL if the array has absent
// strings.
void arr_OrdenarCADENA(array_t *array, arr_compara_cadena_t compara)
{
    if (compara == NULL)
        arr_ordenar_interno(array, compara_cadena_defecto, NULL, elem_CADENA);
    else
        arr_ordenar_interno(array, compara_cadena, &compara, elem_CADENA);
}

// --- elem_PUNTO2D ---

void arr_GetPunto2D(const array_t *array, uint32_t i, double *x, double *y)
{
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    arr_punto2d_t p = arr_LeeDirecto<arr_punto2d_t>(array, i, elem_PUNTO2D, arr_punto2d_t{ 0.0, 0.0 });
    // A NULL output was reported above; the others are still filled.
    if (x != NULL) *x = p.x;
    if (y != NULL) *y = p.y;
}

void arr_SetPunto2D(array_t *array, uint32_t i, double x, double y)
{
    arr_punto2d_t p = { x, y };
    arr_PonDirecto(array, i, p, elem_PUNTO2D);
}

void arr_AnyadirPunto2D(array_t *array, double x, double y)
{
    arr_punto2d_t p = { x, y };
    arr_AnyadeDirecto(array, p, elem_PUNTO2D);
}

void arr_InsertarPunto2D(array_t *array, uint32_t i, double x, double y)
{
    arr_punto2d_t p = { x, y };
    arr_InsertarTipo(array, i, &p, elem_PUNTO2D);
}

void arr_BorrarPunto2D(array_t *array, uint32_t i) { arr_BorrarTipo(array, i, elem_PUNTO2D); }

void arr_RellenarPunto2D(array_t *array, double x, double y)
{
    arr_punto2d_t p = { x, y };
    arr_RellenarTipo(array, &p, elem_PUNTO2D);
}

// condicion is required, as points have no default equality: without it the call is reported and
// gives FALSO with *pos at -1. It receives the coordinates of the element first and then x and y,
// so it can apply a tolerance.
BOOL arr_ExistePunto2D(array_t *array, double x, double y, arr_cond_punto2d_t condicion, int32_t *pos)
{
    arr_punto2d_t p = { x, y };
    return existe(array, &p, (arr_funcion_t)condicion, FALSO, pos, elem_PUNTO2D);
}

BOOL arr_ExisteUnicoPunto2D(array_t *array, double x, double y, arr_cond_punto2d_t condicion, int32_t *pos)
{
    arr_punto2d_t p = { x, y };
    return existe(array, &p, (arr_funcion_t)condicion, CIERTO, pos, elem_PUNTO2D);
}

int32_t arr_BuscarPunto2D(array_t *array, double x, double y, arr_cond_punto2d_t condicion)
{
    arr_punto2d_t p = { x, y };
    return busca(array, 0, &p, (arr_funcion_t)condicion, FALSO, elem_PUNTO2D);
}

void arr_RecorrerPunto2D(array_t *array, arr_accion_punto2d_t accion, void *dato)
{
    arr_RecorrerTipo(array, (arr_funcion_t)accion, dato, elem_PUNTO2D);
}

void arr_OrdenarPunto2D(array_t *array, arr_compara_punto2d_t compara)
{
    ASERTO_TEXTO(compara != NULL, "(func) != NULL");
    if (compara == NULL)
        return;
    arr_ordenar_interno(array, compara_punto2d, &compara, elem_PUNTO2D);
}

// condicion returns nonzero for points taken as equal. It is called with the point of array1
// first, and the first pair that fails ends the comparison.
BOOL arr_SonIgualesPunto2D(const array_t *array1, const array_t *array2, arr_cond_punto2d_t condicion)
{
    return arr_SonIgualesTipo(array1, array2, (arr_funcion_t)condicion, elem_PUNTO2D);
}

// --- elem_PUNTO2DX ---

void arr_GetPunto2DX(const array_t *array, uint32_t i, double *x, double *y, void **datos)
{
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    ASERTO_PUNTERO(datos);
    arr_punto2dx_t p = arr_LeeDirecto<arr_punto2dx_t>(array, i, elem_PUNTO2DX, arr_punto2dx_t{ 0.0, 0.0, NULL });
    if (x != NULL) *x = p.x;
    if (y != NULL) *y = p.y;
    if (datos != NULL) *datos = p.datos;
}

void arr_AnyadirPunto2DX(array_t *array, double x, double y, void *datos)
{
    // The pointer is stored as given and its record stays the caller's responsibility. An array
    // with pointers still set is meant to end in arr_DestruirPunto2DX, since arr_Destruir reports
    // them without freeing.
    arr_punto2dx_t p = { x, y, datos };
    arr_AnyadeDirecto(array, p, elem_PUNTO2DX);
}

void arr_InsertarPunto2DX(array_t *array, uint32_t i, double x, double y, void *datos)
{
    arr_punto2dx_t p = { x, y, datos };
    arr_InsertarTipo(array, i, &p, elem_PUNTO2DX);
}

void arr_BorrarPunto2DX(array_t *array, uint32_t i) { arr_BorrarTipo(array, i, elem_PUNTO2DX); }

// datos is not compared here; it reaches condicion as its last argument, next to the pointer of
// the element, and the condition decides whether it counts.
BOOL arr_ExistePunto2DX(array_t *array, double x, double y, void *datos,
                        arr_cond_punto2dx_t condicion, int32_t *pos)
{
    arr_punto2dx_t p = { x, y, datos };
    return existe(array, &p, (arr_funcion_t)condicion, FALSO, pos, elem_PUNTO2DX);
}

void arr_RecorrerPunto2DX(array_t *array, arr_accion_punto2dx_t accion, void *dato)
{
    arr_RecorrerTipo(array, (arr_funcion_t)accion, dato, elem_PUNTO2DX);
}

void arr_OrdenarPunto2DX(array_t *array, arr_compara_punto2dx_t compara)
{
    ASERTO_TEXTO(compara != NULL, "(func) != NULL");
    if (compara == NULL)
        return;
    arr_ordenar_interno(array, compara_punto2dx, &compara, elem_PUNTO2DX);
}

// --- elem_PUNTO3D ---

void arr_GetPunto3D(const array_t *array, uint32_t i, double *x, double *y, double *z)
{
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    ASERTO_PUNTERO(z);
    arr_punto3d_t p = arr_LeeDirecto<arr_punto3d_t>(array, i, elem_PUNTO3D, arr_punto3d_t{ 0.0, 0.0, 0.0 });
    if (x != NULL) *x = p.x;
    if (y != NULL) *y = p.y;
    if (z != NULL) *z = p.z;
}

void arr_SetPunto3D(array_t *array, uint32_t i, double x, double y, double z)
{
    arr_punto3d_t p = { x, y, z };
    arr_PonDirecto(array, i, p, elem_PUNTO3D);
}

void arr_AnyadirPunto3D(array_t *array, double x, double y, double z)
{
    arr_punto3d_t p = { x, y, z };
    arr_AnyadeDirecto(array, p, elem_PUNTO3D);
}

void arr_InsertarPunto3D(array_t *array, uint32_t i, double x, double y, double z)
{
    arr_punto3d_t p = { x, y, z };
    arr_InsertarTipo(array, i, &p, elem_PUNTO3D);
}

void arr_BorrarPunto3D(array_t *array, uint32_t i) { arr_BorrarTipo(array, i, elem_PUNTO3D); }

BOOL arr_ExistePunto3D(array_t *array, double x, double y, double z,
                       arr_cond_punto3d_t condicion, int32_t *pos)
{
    arr_punto3d_t p = { x, y, z };
    return existe(array, &p, (arr_funcion_t)condicion, FALSO, pos, elem_PUNTO3D);
}

void arr_RecorrerPunto3D(array_t *array, arr_accion_punto3d_t accion, void *dato)
{
    arr_RecorrerTipo(array, (arr_funcion_t)accion, dato, elem_PUNTO3D);
}

void arr_OrdenarPunto3D(array_t *array, arr_compara_punto3d_t compara)
{
    ASERTO_TEXTO(compara != NULL, "(func) != NULL");
    if (compara == NULL)
        return;
    arr_ordenar_interno(array, compara_punto3d, &compara, elem_PUNTO3D);
}

// ---------------------------------------------------------------- sorted ranges

void arr_BuscarRangoOrdenadoPuntero(array_t *array, void *dato, arr_compara_puntero_t compara,
                                    int32_t *posPrimerEncontrado, int32_t *posUltimoEncontrado)
{
    ASERTO_PUNTERO(posPrimerEncontrado);
    ASERTO_PUNTERO(posUltimoEncontrado);
    // Both stay at -1 when nothing is found or the search was refused, so the caller can test
    // either one.
    int32_t primero = -1, ultimo = -1;
    BOOL encontrado = FALSO;
    const uint32_t pos = arr_BuscarOrdenadoPuntero(array, compara, dato, &encontrado);
    if (encontrado) {
        // the search lands on some equal element: widen to both ends
        const uint32_t n = arr_GetNumElementos(array);
        // In {10, 20, 20, 20, 30} the search for 20 lands on 2, and widening gives 1 and 3. The
        // time grows with the number of equal elements. Here compara receives the element first
        // and dato second, the reverse of the search, so dato must have the same form as a record.
        // The bounds are tested before each read, and b + 1 < n needs no unsigned subtraction.
        uint32_t a = pos, b = pos;
        while (a > 0 && compara(arr_GetPuntero(array, a - 1), dato) == 0) a--;
        while (b + 1 < n && compara(arr_GetPuntero(array, b + 1), dato) == 0) b++;
        primero = (int32_t)a;
        ultimo = (int32_t)b;
    }
    if (posPrimerEncontrado != NULL) *posPrimerEncontrado = primero;
    if (posUltimoEncontrado != NULL) *posUltimoEncontrado = ultimo;
}

