// arrayprv.h - the row storage under the typed arrays of array.h.
//
// How an element index finds its row, how rows are created, grown, split,
// emptied and removed, how circular arrays wrap, the optional full
// consistency check (ARRAYPRUEBA, read once per process) and the sort.  The
// typed members of array.h are thin calls of the generic operations here,
// which take the element type code and copy size_elem bytes from or to the
// address they are given.
//
// Rules that hold: a row is one heap block of at least max_long_filas[i]
// slots whose first long_filas[i] slots hold elements and the others up to
// max_long_filas[i] zero bytes; no row is empty; a row never holds more than
// long_max_fila_en_elem (L) elements.  Blocks of full rows that arrays give
// back are kept in a process-wide reserve (at most 16 MB) for later full
// rows, so that building and freeing large arrays over and over does not
// hand their memory back to the system and fault it in again.  An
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
// arr_LeeTipo, arr_SetTipo and arr_AnyadirTipo are declared in array.h, for
// its inline members.
void arr_RellenarTipo(array_t *array, const void *valor, uint32_t tipo);
uint32_t arr_InsertarTipo(array_t *array, uint32_t i, const void *valor, uint32_t tipo_elem);
uint32_t arr_BorrarTipo(array_t *array, uint32_t i, uint32_t tipo_elem);

// --- rows ---
// filas_llenas: every operation here that changes a row's length or start
// lowers it to that row; arr_ExtiendeFilasLlenas raises it again over the
// full rows that follow, at their proper starts.
void arr_ExtiendeFilasLlenas(array_t *array);
// Row blocks.  A block of L slots (for a full row, or for a row added after
// a full last row, which appending will likely fill) is one of
// LONG_MAX_FILA_EN_BYTES bytes, from the reserve of blocks given back by
// freed rows or new; any other a block of its own size.  The block is not
// zeroed.  Every row block is given back through arr_LiberaBloqueFila, which
// keeps the blocks of LONG_MAX_FILA_EN_BYTES or more in the reserve (up to
// 8192 of them) and frees the others.
char *arr_BloqueFila(const array_t *array, uint32_t slots);
void arr_LiberaBloqueFila(char *fila);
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
// Ascending by compara, not stable.  Several rows are compacted first and
// sorted in one work buffer; when that buffer cannot be had, the exhaustion
// is reported and the rows are sorted where they lie.
void arr_ordenar_interno(array_t *array, arr_compara_direcciones_t compara, void *contexto,
                         uint32_t tipo_elem);
// For tests: the next sort of several rows finds no memory for its work
// buffer, as after an exhaustion report answered with Ignore.
void arr_PruebaSinMemoriaOrden(void);
// The default orders of doubles and unsigned shorts; the sort recognises them
// and compares inline.
int arr_ComparaDoubleDefecto(const void *a, const void *b, void *contexto);
int arr_ComparaUShortDefecto(const void *a, const void *b, void *contexto);

// --- index to row ---
// Row of index i when every row before it is full, as in an array built by
// appending, created, grown or compacted; the row holding i is never before it.
inline uint32_t arr_FilaSupuesta(const array_t *array, uint32_t i)
{
    uint32_t L = array->long_max_fila_en_elem;
    return (L & (L - 1)) == 0 ? i >> std::countr_zero(L) : i / L;   // a shift for powers of two
}
