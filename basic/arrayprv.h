// arrayprv.h - the row storage under the typed arrays of array.h.
//
// How an element index finds its row, how rows are created, grown, split,
// emptied and removed, how circular arrays wrap, the optional full
// consistency check (ARRAYPRUEBA, read once per process) and the sort.  The
// typed members of array.h are thin calls of the generic operations here,
// which take the element type code and copy size_elem bytes from or to the
// address they are given.
//
// Rules that hold: a row is one heap block of max_long_filas[i] slots whose
// first long_filas[i] slots hold elements and the rest zero bytes; no row is
// empty; a row never holds more than long_max_fila_en_elem (L) elements.  An
// index is found through acumulado_filas in O(1) when every row before it is
// full (the usual case: built by appending, created, grown or compacted) and
// by a binary search over the later rows otherwise.  Inserting into a full
// row moves its last element to the next row when that row has room, and
// splits the row in halves otherwise.  Rows grow by the needed elements plus
// a fifth of the current capacity plus 10, capped at L.
#pragma once

#include <bit>
#include <cstring>

#include "array.h"

typedef struct posicion_array_t {   // place of an element: row and place in the row
    uint32_t fila;
    uint32_t pos;
} posicion_array_t;

// Layouts of the point elements inside a row (datos follows the last
// coordinate directly).
typedef struct arr_punto2d_t { double x, y; } arr_punto2d_t;
typedef struct arr_punto2dx_t { double x, y; void *datos; } arr_punto2dx_t;
typedef struct arr_punto3d_t { double x, y, z; } arr_punto3d_t;
typedef struct arr_punto3dx_t { double x, y, z; void *datos; } arr_punto3dx_t;

#define ARR_MAX_TAMANYO_ELEM 32      // widest element (elem_PUNTO3DX with 8-byte pointers)

// --- check mode and consistency ---
BOOL arr_ModoPrueba(void);                     // ARRAYPRUEBA present, read at the first call
// Full consistency check.  Returns FALSO when the row structure is broken
// (so that the caller does not go on over it); a walk in course is reported
// but does not make it FALSO.
BOOL arr_Comprueba(const array_t *array);
uint32_t arr_TamanyoElemento(uint32_t tipo_elem);   // 0 (and an internal error) when unknown

// Entries allocated for the row tables of an array of num_filas rows: the
// count rounded up to a power of two, so that adding rows one by one does
// not copy the tables every time.  Whoever allocates the tables of an array
// allocates this many entries.
uint32_t arr_CapacidadTablas(uint32_t num_filas);

// --- positions ---
// Index to position, wrapping on circular arrays; FALSO when no element is there.
BOOL arr_Posicion(const array_t *array, uint32_t indice, posicion_array_t *posi);
void arr_SiguientePosicion(const array_t *array, posicion_array_t *posi);
void arr_AnteriorPosicion(const array_t *array, posicion_array_t *posi);
BOOL arr_CompruebaPosicion(const array_t *array, const posicion_array_t *posi);
BOOL arr_EsAnteriorPosicion(const posicion_array_t *org, const posicion_array_t *dest);
BOOL arr_EsAnteriorIgualPosicion(const posicion_array_t *org, const posicion_array_t *dest);
void arr_CopiaPosicion(posicion_array_t *dest, const posicion_array_t *org);
// Addresses of elements (NULL after a failed check).
char *arr_DireccionPosicion(const array_t *array, const posicion_array_t *posi, uint32_t tipo_elem);
char *arr_DireccionTipo(const array_t *array, uint32_t i, uint32_t tipo_elem);

// --- elements given by address ---
BOOL arr_SetTipo(array_t *array, uint32_t i, const void *valor, uint32_t tipo_elem);   // CIERTO when stored
void arr_RellenarTipo(array_t *array, const void *valor, uint32_t tipo);
uint32_t arr_AnyadirTipo(array_t *array, const void *valor, uint32_t tipo_elem);       // new count
uint32_t arr_InsertarTipo(array_t *array, uint32_t i, const void *valor, uint32_t tipo_elem);
uint32_t arr_BorrarTipo(array_t *array, uint32_t i, uint32_t tipo_elem);

// --- rows ---
void arr_AnyadeFilas(array_t *array, uint32_t num);    // num elements in new rows at the end
void arr_LiberaFilas(array_t *array);                  // frees rows and tables; count 0
void arr_QuitaFilasVacias(array_t *array);
void arr_AmpliaFila(array_t *array, uint32_t fila, uint32_t num);   // room for num more
// Slots to add to a row of long_actual slots that must take elem_a_poner more.
uint32_t arr_IncrementoFila(uint32_t long_actual, uint32_t elem_a_poner, uint32_t long_max);
void arr_MueveElementos(array_t *array, uint32_t fila_dest, uint32_t pos_dest,
                        uint32_t fila_org, uint32_t pos_org, uint32_t elem_a_mover);
void arr_BorraEnPosicion(array_t *array, const posicion_array_t *posi);
void arr_BorraFila(array_t *array, uint32_t fila);
void arr_InsertaFila(array_t *array, uint32_t fila, uint32_t elem_a_poner);   // empty row
void arr_InsertaEnPosicion(array_t *array, const posicion_array_t *posi, const void *valor);

// --- size changes (callers have made the entry checks) ---
void arr_AmpliaInterno(array_t *array, uint32_t nuevo_tamanyo);   // compacts, then grows
void arr_ReduceInterno(array_t *array, uint32_t nuevo_tamanyo);

// --- walks (en_bucle is CIERTO while they call back) ---
// accion has the shape of the element type (array.h); elem_BIT cannot be walked.
void arr_RecorrerTipo(array_t *array, arr_funcion_t accion, void *dato, uint32_t tipo_elem);
void arr_RecorrerRangoTipo(array_t *array, uint32_t inicio, uint32_t fin, arr_funcion_t accion,
                           void *dato, uint32_t tipo_elem);   // inicio to fin, both included
// operacion(pointer) for the elements of a pointer array, or the datos of points.
void arr_RecorrerDatos(array_t *array, arr_operacion_t operacion);
void arr_RecorrerDatosDesde(array_t *array, uint32_t desde, arr_operacion_t operacion);

// --- sort ---
// compara receives the addresses of two elements and the caller's contexto.
typedef int (*arr_compara_direcciones_t)(const void *a, const void *b, void *contexto);
// Ascending by compara, not stable.  Several rows are compacted first.
void arr_ordenar_interno(array_t *array, arr_compara_direcciones_t compara, void *contexto,
                         uint32_t tipo_elem);
// The default orders of doubles and unsigned shorts; the sort recognises them
// and compares inline.
int arr_ComparaDoubleDefecto(const void *a, const void *b, void *contexto);
int arr_ComparaUShortDefecto(const void *a, const void *b, void *contexto);

// --- fast paths of the typed members ---
// They do the work of the generic operation when every check passes and no
// row has to change, and otherwise return NULL or FALSO so that the caller
// takes the generic operation, which makes (and reports) the checks.

// Row of index i when every row before it is full, as in an array built by
// appending, created, grown or compacted; the row holding i is never before it.
inline uint32_t arr_FilaSupuesta(const array_t *array, uint32_t i)
{
    uint32_t L = array->long_max_fila_en_elem;
    return (L & (L - 1)) == 0 ? i >> std::countr_zero(L) : i / L;   // a shift for powers of two
}

// Address of element i (an ordinary index) of a live array of tipo_elem,
// whose elements are T (so that the row length is a constant), when its
// supposed row holds it.
template <class T>
inline char *arr_DireccionDirecta(const array_t *array, uint32_t i, uint32_t tipo_elem)
{
    constexpr uint32_t L = LONG_MAX_FILA_EN_BYTES / sizeof(T);
    if (array == NULL || array->mascara_debug != MASCARA_DEBUG || array->tipo_elem != tipo_elem
        || i >= array->num_elems)
        return NULL;
    uint32_t f = i / L;
    if (f >= array->num_filas)
        return NULL;
    // Row f starts at or before i (no row holds more than L); a damaged
    // table that breaks this makes the unsigned difference fail the test.
    uint32_t pos = i - array->acumulado_filas[f];
    if (pos >= array->long_filas[f])
        return NULL;
    return array->buffer[f] + (size_t)pos * sizeof(T);
}

// The entry checks of a changing operation, when they pass without a report.
inline BOOL arr_EntradaLimpia(const array_t *array, uint32_t tipo_elem)
{
    return (array != NULL && array->mascara_debug == MASCARA_DEBUG && array->en_bucle == FALSO
            && array->tipo_elem == tipo_elem && !arr_ModoPrueba()) ? CIERTO : FALSO;
}

// Appends valor (an element of tipo_elem, sizeof(T) == size_elem) when the
// last row has room.
template <class T>
inline BOOL arr_AnyadeDirecto(array_t *array, const T &valor, uint32_t tipo_elem)
{
    if (!arr_EntradaLimpia(array, tipo_elem) || array->num_filas == 0)
        return FALSO;
    // Every load before the stores: a store through the row may alias the
    // record, and would make the compiler read it all again.
    uint32_t u = array->num_filas - 1;
    uint32_t *long_filas = array->long_filas;
    uint32_t lon = long_filas[u];
    if (lon >= array->max_long_filas[u])
        return FALSO;
    char *fila = array->buffer[u];
    uint32_t total = array->num_elems;
    long_filas[u] = lon + 1;
    array->num_elems = total + 1;
    memcpy(fila + (size_t)lon * sizeof(T), &valor, sizeof(T));
    return CIERTO;
}

// Replaces element i (an ordinary index) held by its supposed row.
template <class T>
inline BOOL arr_SetDirecto(array_t *array, uint32_t i, const T &valor, uint32_t tipo_elem)
{
    if (!arr_EntradaLimpia(array, tipo_elem))
        return FALSO;
    char *e = arr_DireccionDirecta<T>(array, i, tipo_elem);
    if (e == NULL)
        return FALSO;
    memmove(e, &valor, sizeof(T));
    return CIERTO;
}
