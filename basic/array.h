// array.h - typed growable arrays.
//
// An array_t holds a sequence of elements of one of sixteen element types,
// addressed by a zero-based index.  The elements live in rows of at most
// LONG_MAX_FILA_EN_BYTES bytes each (2048 / size_elem elements); rows grow,
// split and disappear as elements are added and removed, so that no insertion
// or removal moves more than one row's worth of bytes.  A circular array
// (tipo_array array_CIRCULAR) also accepts indices up to 2 * count + 3, which
// wrap round.
//
// Ownership: arr_Crear, arr_Copiar and arr_CopiarPunteros give a record that
// the caller frees with arr_Destruir, arr_DestruirPunteros or
// arr_DestruirPunto2DX.  The array owns its rows, its four row tables and,
// for elem_CADENA, its strings (set, append and insert store copies; a string
// element may be NULL).  The pointers of elem_PUNTERO and the datos of the
// point types with data belong to the caller: arr_Destruir, arr_Copiar and
// arr_Reducir refuse non-NULL ones ("ptr == NULL").  The blocks of freed
// full rows go to a reserve of the array internals (at most 16 MB in all)
// and serve later full rows, of any array.
//
// Rules: every operation that changes an array refuses to run while a walk,
// search or pointer walk of the same array is calling back into the caller
// (en_bucle).  With ARRAYPRUEBA in the environment (read once) every changing
// operation runs the full consistency check first.  Row invariants: no row is
// empty; long_filas[i] <= max_long_filas[i] <= long_max_fila_en_elem;
// acumulado_filas[i] is the index of row i's first element; slots past a
// row's length hold zero bytes; an array without rows has NULL tables.
// Callers that read the row tables directly read rows in order, the first
// long_filas[i] elements of each.
//
// The getters, setters and appenders of the scalar types and pointers (and
// the string getter) are inline, at the end of this header: they do the work
// themselves in the usual case and hand every other one, with its checks and
// reports, to the generic operation.  filas_llenas counts the leading rows
// known full at their proper starts (row f from f * L): in them an element is
// found from its index alone; every operation that changes rows lowers the
// count to the first row it changes and the appends and compactions raise it
// again, and the full check tests it with the tables.
#pragma once

#include <cstdint>
#include <cstring>
#include "plat_base.h"

#define LONG_MAX_FILA_EN_BYTES 2048   // most bytes one row may hold
#define MASCARA_DEBUG '5'              // mark of a live array record

#define array_CIRCULAR 1               // tipo_array of a circular array (0: ordinary)

enum {                                 // element types (tipo_elem)
    elem_BIT = 0,        // 8 bits a byte, bit n in byte n / 8 under 1 << (n % 8)
    elem_BYTE = 1,
    elem_BOOL = 2,       // 16-bit BOOL
    elem_U_CHAR = 3,
    elem_CHAR = 4,
    elem_U_SHORT = 5,
    elem_SHORT = 6,
    elem_U_LONG = 7,     // unsigned 32-bit
    elem_LONG = 8,       // signed 32-bit
    elem_DOUBLE = 9,
    elem_PUNTERO = 10,   // caller's pointer, not owned
    elem_CADENA = 11,    // string owned by the array
    elem_PUNTO2D = 12,   // x, y
    elem_PUNTO2DX = 13,  // x, y, datos (not owned)
    elem_PUNTO3D = 14,   // x, y, z
    elem_PUNTO3DX = 15   // x, y, z, datos (not owned)
};

typedef struct array_t {
    BOOL en_bucle;                   // CIERTO while a walk calls back into the caller
    char mascara_debug;              // MASCARA_DEBUG while alive, 0 once freed
    char **buffer;                   // num_filas rows
    uint32_t *max_long_filas;        // capacity of each row, in elements
    uint32_t *long_filas;            // elements in use in each row
    uint32_t *acumulado_filas;       // index of the first element of each row
    uint32_t num_filas;
    uint32_t size_elem;              // bytes per element
    uint32_t long_max_fila_en_elem;  // LONG_MAX_FILA_EN_BYTES / size_elem
    uint32_t num_bits;               // bits of an elem_BIT array, else 0
    uint32_t tipo_elem;
    uint32_t num_elems;              // elements (bytes for elem_BIT)
    uint32_t tipo_array;             // 0 or array_CIRCULAR
    uint32_t filas_llenas;           // leading rows known full: row f < filas_llenas holds
                                     // indices f * L to f * L + L - 1 (in memory only)
} array_t;

// Search conditions: condicion(elemento, valor), non-zero for a match.  Bytes
// and shorts are passed widened to int; points as their coordinates, the
// element's first.
typedef BOOL (*arr_cond_entero_t)(int elemento, int valor);
typedef BOOL (*arr_cond_ulong_t)(uint32_t elemento, uint32_t valor);
typedef BOOL (*arr_cond_long_t)(int32_t elemento, int32_t valor);
typedef BOOL (*arr_cond_double_t)(double elemento, double valor);
typedef BOOL (*arr_cond_puntero_t)(void *elemento, void *dato);
typedef BOOL (*arr_cond_cadena_t)(const char *elemento, const char *valor);
typedef BOOL (*arr_cond_punto2d_t)(double x1, double y1, double x2, double y2);
typedef BOOL (*arr_cond_punto2dx_t)(double x1, double y1, void *datos1,
                                    double x2, double y2, void *datos2);
typedef BOOL (*arr_cond_punto3d_t)(double x1, double y1, double z1,
                                   double x2, double y2, double z2);
typedef BOOL (*arr_cond_punto3dx_t)(double x1, double y1, double z1, void *datos1,
                                    double x2, double y2, double z2, void *datos2);

// Walk actions: they receive the element's address (coordinates' addresses for
// points) and may change the element, but not add, insert, set or remove
// elements of the array being walked.
typedef void (*arr_accion_char_t)(char *elemento, void *dato);
typedef void (*arr_accion_ushort_t)(uint16_t *elemento, void *dato);
typedef void (*arr_accion_puntero_t)(void **elemento, void *dato);
typedef void (*arr_accion_cadena_t)(char **elemento, void *dato);
typedef void (*arr_accion_punto2d_t)(double *x, double *y, void *dato);
typedef void (*arr_accion_punto2dx_t)(double *x, double *y, void **datos, void *dato);
typedef void (*arr_accion_punto3d_t)(double *x, double *y, double *z, void *dato);
typedef void (*arr_accion_punto3dx_t)(double *x, double *y, double *z, void **datos, void *dato);

// Sort comparators: two element values, negative, zero or positive.
typedef int (*arr_compara_ushort_t)(uint16_t a, uint16_t b);
typedef int (*arr_compara_double_t)(double a, double b);
typedef int (*arr_compara_puntero_t)(void *a, void *b);
typedef int (*arr_compara_cadena_t)(const char *a, const char *b);
typedef int (*arr_compara_punto2d_t)(double x1, double y1, double x2, double y2);
typedef int (*arr_compara_punto2dx_t)(double x1, double y1, void *datos1,
                                      double x2, double y2, void *datos2);
typedef int (*arr_compara_punto3d_t)(double x1, double y1, double z1, double x2, double y2, double z2);

// Caller's records held by pointer arrays.
typedef void (*arr_operacion_t)(void *puntero);   // walks and destructors
typedef void *(*arr_copia_t)(void *puntero);      // returns the copy to store

// Any callback, passed to the generic operations with its element type.
typedef void (*arr_funcion_t)(void);

// --- whole arrays ---
// num_elems zeroed elements (bits for elem_BIT); NULL for an unknown type.
array_t *arr_Crear(uint32_t num_elems, uint32_t tipo_elem, uint32_t tipo_array);
void arr_Destruir(array_t *array);
// Same type, kind, count and row layout; strings duplicated, pointers must be NULL.
array_t *arr_Copiar(const array_t *array);
// Appends copies of org's elements to dest (not for elem_BIT or elem_PUNTERO).
void arr_Concatenar(array_t *dest, array_t *org);
void arr_Ampliar(array_t *array, uint32_t nuevo_tamanyo);    // new elements zero
void arr_Reducir(array_t *array, uint32_t nuevo_tamanyo);    // drops from the end
void arr_Compactar(array_t *array);    // every row but the last full; order kept
uint32_t arr_GetNumElementos(const array_t *array);          // bits for elem_BIT
uint32_t arr_GetTipoArray(const array_t *array);
void arr_SetTipoArray(array_t *array, uint32_t tipo_array);
uint32_t arr_GetTipoElemento(const array_t *array);

// --- generic forms of the typed members ---
// Searches from desde for the value at elemento; with unico the whole array
// is scanned and a second match is refused.  *posicion gets the index or -1.
BOOL arr_BuscarTipo(array_t *array, uint32_t desde, const void *elemento,
                    arr_funcion_t condicion, BOOL unico, int32_t *posicion, uint32_t tipo_elem);
// Same count and matching elements in order (exact for types 1 to 8).
BOOL arr_SonIgualesTipo(const array_t *array1, const array_t *array2, arr_funcion_t condicion,
                        uint32_t tipo_elem);

// --- elem_BIT ---
void arr_RellenarBIT(array_t *array, BOOL valor);   // whole bytes, 0xFF or 0
BOOL arr_GetBIT(const array_t *array, uint32_t pos);
void arr_SetBIT(array_t *array, uint32_t pos, BOOL valor);

// --- elem_BOOL ---
void arr_RellenarBOOL(array_t *array, BOOL valor);
inline BOOL arr_GetBOOL(const array_t *array, uint32_t i);
inline void arr_SetBOOL(array_t *array, uint32_t i, BOOL valor);
inline void arr_AnyadirBOOL(array_t *array, BOOL valor);
void arr_InsertarBOOL(array_t *array, uint32_t i, BOOL valor);
void arr_BorrarBOOL(array_t *array, uint32_t i);
BOOL arr_ExisteBOOL(array_t *array, BOOL valor, int32_t *pos);

// --- elem_BYTE, elem_U_CHAR, elem_SHORT ---
inline BYTE arr_GetByte(const array_t *array, uint32_t i);
inline void arr_SetByte(array_t *array, uint32_t i, BYTE valor);
inline unsigned char arr_GetUChar(const array_t *array, uint32_t i);
inline void arr_SetUChar(array_t *array, uint32_t i, unsigned char valor);
inline int16_t arr_GetShort(const array_t *array, uint32_t i);
inline void arr_SetShort(array_t *array, uint32_t i, int16_t valor);
void arr_AnyadirShort(array_t *array, int16_t valor);
// Every element of an array of element type 3 (elem_U_CHAR) set to valor.
void arr_RellenarTipo3(array_t *array, unsigned char valor);

// --- elem_CHAR ---
void arr_RellenarChar(array_t *array, char valor);
inline char arr_GetChar(const array_t *array, uint32_t i);
inline void arr_SetChar(array_t *array, uint32_t i, char valor);
inline void arr_AnyadirChar(array_t *array, char valor);
void arr_InsertarChar(array_t *array, uint32_t i, char valor);
void arr_BorrarChar(array_t *array, uint32_t i);
void arr_RecorrerChar(array_t *array, arr_accion_char_t accion, void *dato);
char *cad_desde_array_char(const array_t *array);   // new heap string of the elements

// --- elem_U_SHORT ---
void arr_RellenarUShort(array_t *array, uint16_t valor);
inline uint16_t arr_GetUShort(const array_t *array, uint32_t i);
inline void arr_SetUShort(array_t *array, uint32_t i, uint16_t valor);
inline void arr_AnyadirUShort(array_t *array, uint16_t valor);
void arr_InsertarUShort(array_t *array, uint32_t i, uint16_t valor);   // i = count appends
void arr_BorrarUShort(array_t *array, uint32_t i);
// The sum must stay in 0 .. 65534.
void arr_IncrementarUShort(array_t *array, uint32_t i, int16_t incremento);
// condicion NULL: equality.  *pos (may be NULL) gets the first match or -1.
BOOL arr_ExisteUShort(array_t *array, uint16_t valor, arr_cond_entero_t condicion, int32_t *pos);
BOOL arr_ExisteUnicoUShort(array_t *array, uint16_t valor, arr_cond_entero_t condicion, int32_t *pos);
int32_t arr_BuscarUShort(array_t *array, uint16_t valor, arr_cond_entero_t condicion);
int32_t arr_BuscarUnicoUShort(array_t *array, uint16_t valor, arr_cond_entero_t condicion);
void arr_RecorrerUShort(array_t *array, arr_accion_ushort_t accion, void *dato);
void arr_OrdenarUShort(array_t *array, arr_compara_ushort_t compara);   // NULL: a - b
BOOL arr_SonIgualesUShort(const array_t *array1, const array_t *array2);

// --- elem_U_LONG, elem_LONG ---
void arr_RellenarULong(array_t *array, uint32_t valor);
inline uint32_t arr_GetULong(const array_t *array, uint32_t i);
inline void arr_SetULong(array_t *array, uint32_t i, uint32_t valor);
inline void arr_AnyadirULong(array_t *array, uint32_t valor);
void arr_BorrarULong(array_t *array, uint32_t i);
// The sum must stay in 0 .. 4294967294.
void arr_IncrementarULong(array_t *array, uint32_t i, int32_t incremento);
void arr_RellenarLong(array_t *array, int32_t valor);
void arr_BorrarLong(array_t *array, uint32_t i);
inline int32_t arr_GetLong(const array_t *array, uint32_t i);
inline void arr_SetLong(array_t *array, uint32_t i, int32_t valor);
inline void arr_AnyadirLong(array_t *array, int32_t valor);

// --- elem_DOUBLE ---
void arr_RellenarDouble(array_t *array, double valor);
inline double arr_GetDouble(const array_t *array, uint32_t i);
inline void arr_SetDouble(array_t *array, uint32_t i, double valor);
inline void arr_AnyadirDouble(array_t *array, double valor);
void arr_InsertarDouble(array_t *array, uint32_t i, double valor);
void arr_BorrarDouble(array_t *array, uint32_t i);
BOOL arr_ExisteDouble(array_t *array, double valor, arr_cond_double_t condicion, int32_t *pos);
BOOL arr_ExisteUnicoDouble(array_t *array, double valor, arr_cond_double_t condicion, int32_t *pos);
int32_t arr_BuscarDouble(array_t *array, double valor, arr_cond_double_t condicion);
void arr_OrdenarDouble(array_t *array, arr_compara_double_t compara);   // NULL: exact order
// Same count and every |a - b| <= tolerancia.
BOOL arr_SonIgualesDouble(const array_t *array1, const array_t *array2, double tolerancia);

// --- elem_PUNTERO ---
inline void *arr_GetPuntero(const array_t *array, uint32_t i);
inline void arr_SetPuntero(array_t *array, uint32_t i, void *puntero);
inline void arr_AnyadirPuntero(array_t *array, void *puntero);
void arr_InsertarPuntero(array_t *array, uint32_t i, void *puntero);
void arr_BorrarPuntero(array_t *array, uint32_t i);
BOOL arr_ExisteEstructura(array_t *array, void *dato, arr_cond_puntero_t condicion, int32_t *pos);
BOOL arr_ExisteUnicaEstructura(array_t *array, void *dato, arr_cond_puntero_t condicion, int32_t *pos);
int32_t arr_BuscarEstructura(array_t *array, void *dato, arr_cond_puntero_t condicion);
int32_t arr_BuscarEstructuraDesde(array_t *array, uint32_t desde, void *dato,
                                  arr_cond_puntero_t condicion);
int32_t arr_BuscarUnicaEstructura(array_t *array, void *dato, arr_cond_puntero_t condicion);
void arr_RecorrerPuntero(array_t *array, arr_accion_puntero_t accion, void *dato);
void arr_OrdenarPuntero(array_t *array, arr_compara_puntero_t compara);   // compara required

// --- pointer arrays and their records ---
// destructor(element) for every element (when given), then the array is freed.
void arr_DestruirPunteros(array_t *array, arr_operacion_t destructor);
// Each inner pointer array (NULL ones skipped) freed with
// arr_DestruirPunteros(inner, destructor), then the outer array.
void arr_DestruirArraysPunteros(array_t *array, arr_operacion_t destructor);
// Element i of the copy is copia(element i), or the same pointer without copia.
array_t *arr_CopiarPunteros(const array_t *array, arr_copia_t copia);
void arr_AnyadirPunteros(array_t *dest, array_t *org, arr_copia_t copia);
// The dropped pointers go to destructor when it is given.
void arr_ReducirPunteros(array_t *array, uint32_t nuevo_tamanyo, arr_operacion_t destructor);
// operacion(pointer) for every element, or the datos of every point with data.
void arr_RecorrerPunteros(array_t *array, arr_operacion_t operacion);
// Position of dato in an array sorted by compara: of an equal element
// (*encontrado CIERTO) or of the first greater one.
uint32_t arr_BuscarOrdenadoPuntero(array_t *array, arr_compara_puntero_t compara, void *dato,
                                   BOOL *encontrado);
void arr_InsertarOrdenadoPuntero(array_t *array, arr_compara_puntero_t compara, void *dato);
// First and last position of the elements equal to dato in an array sorted
// by compara; both -1 when there is none.
void arr_BuscarRangoOrdenadoPuntero(array_t *array, void *dato, arr_compara_puntero_t compara,
                                    int32_t *posPrimerEncontrado, int32_t *posUltimoEncontrado);
array_t *arr_nulo(void);                        // the empty pointer array: NULL
void arr_DestruirSiExiste(array_t *array);      // frees the array, not its records
void arr_AnyadirPunteroFijo(array_t *array, void *puntero);

// --- elem_CADENA ---
inline const char *arr_GetCADENA(const array_t *array, uint32_t i);   // still the array's
char *arr_GetCopiaCADENA(const array_t *array, uint32_t i);    // caller's copy, or NULL
void arr_SetCADENA(array_t *array, uint32_t i, const char *cadena);
void arr_AnyadirCADENA(array_t *array, const char *cadena);
void arr_InsertarCADENA(array_t *array, uint32_t i, const char *cadena);
void arr_BorrarCADENA(array_t *array, uint32_t i);
BOOL arr_ExisteCADENA(array_t *array, const char *cadena, int32_t *pos);
BOOL arr_ExisteUnicaCADENA(array_t *array, const char *cadena, int32_t *pos);
int32_t arr_BuscarCADENA(array_t *array, const char *cadena);
int32_t arr_BuscarUnicaCADENA(array_t *array, const char *cadena);
BOOL arr_ExisteCADENAMayOMin(array_t *array, const char *cadena, int32_t *pos);   // case ignored
void arr_RecorrerCADENA(array_t *array, arr_accion_cadena_t accion, void *dato);
// NULL: case-ignoring order, absent strings first.
void arr_OrdenarCADENA(array_t *array, arr_compara_cadena_t compara);

// --- elem_PUNTO2D ---
void arr_GetPunto2D(const array_t *array, uint32_t i, double *x, double *y);
void arr_SetPunto2D(array_t *array, uint32_t i, double x, double y);
void arr_AnyadirPunto2D(array_t *array, double x, double y);
void arr_InsertarPunto2D(array_t *array, uint32_t i, double x, double y);
void arr_BorrarPunto2D(array_t *array, uint32_t i);
void arr_RellenarPunto2D(array_t *array, double x, double y);
BOOL arr_ExistePunto2D(array_t *array, double x, double y, arr_cond_punto2d_t condicion, int32_t *pos);
BOOL arr_ExisteUnicoPunto2D(array_t *array, double x, double y, arr_cond_punto2d_t condicion,
                            int32_t *pos);
int32_t arr_BuscarPunto2D(array_t *array, double x, double y, arr_cond_punto2d_t condicion);
void arr_RecorrerPunto2D(array_t *array, arr_accion_punto2d_t accion, void *dato);
void arr_OrdenarPunto2D(array_t *array, arr_compara_punto2d_t compara);   // compara required
BOOL arr_SonIgualesPunto2D(const array_t *array1, const array_t *array2,
                           arr_cond_punto2d_t condicion);

// --- elem_PUNTO2DX ---
void arr_GetPunto2DX(const array_t *array, uint32_t i, double *x, double *y, void **datos);
void arr_AnyadirPunto2DX(array_t *array, double x, double y, void *datos);
void arr_InsertarPunto2DX(array_t *array, uint32_t i, double x, double y, void *datos);
void arr_BorrarPunto2DX(array_t *array, uint32_t i);
BOOL arr_ExistePunto2DX(array_t *array, double x, double y, void *datos,
                        arr_cond_punto2dx_t condicion, int32_t *pos);
void arr_RecorrerPunto2DX(array_t *array, arr_accion_punto2dx_t accion, void *dato);
void arr_OrdenarPunto2DX(array_t *array, arr_compara_punto2dx_t compara);   // compara required
// destructor(datos) for every point (when given), then the array is freed.
void arr_DestruirPunto2DX(array_t *array, arr_operacion_t destructor);
// (the binary form of a point array with data: arrayfich.h)

// --- elem_PUNTO3D (elem_PUNTO3DX has only the whole-array and generic forms) ---
void arr_GetPunto3D(const array_t *array, uint32_t i, double *x, double *y, double *z);
void arr_SetPunto3D(array_t *array, uint32_t i, double x, double y, double z);
void arr_AnyadirPunto3D(array_t *array, double x, double y, double z);
void arr_InsertarPunto3D(array_t *array, uint32_t i, double x, double y, double z);
void arr_BorrarPunto3D(array_t *array, uint32_t i);
BOOL arr_ExistePunto3D(array_t *array, double x, double y, double z,
                       arr_cond_punto3d_t condicion, int32_t *pos);
void arr_RecorrerPunto3D(array_t *array, arr_accion_punto3d_t accion, void *dato);
void arr_OrdenarPunto3D(array_t *array, arr_compara_punto3d_t compara);   // compara required

// --- inline forms of the hot typed members ---
// The getters, setters and appenders of the scalar types, pointers and the
// string getter are defined here, so that a loop over an array pays no call
// for each element.  Each does the work itself only when every check of the
// member passes and nothing unusual is asked: the index is an ordinary one
// and its element lies in row i / L, as in an array whose rows before it are
// full (built by appending, created, grown or compacted), or, for an append,
// the last row has a free slot.  In every other case it calls the generic
// operation, which makes the checks, reports what fails and does the rest,
// so results and reports are those of the generic operation.

// CIERTO once the check mode has been read and found off: only then may a
// changing member skip the generic entry checks.  Set by the check-mode
// reading of the array internals and never changed afterwards.
extern BOOL arr_EntradaSinPrueba;

// The generic operations the inline members fall back on.  The value is
// given by address and the bytes of one element of the type are copied.
// Copies element i to *valor after the checks of a getter; *valor is left as
// it is when a check fails.
void arr_LeeTipo(const array_t *array, uint32_t i, void *valor, uint32_t tipo_elem);
BOOL arr_SetTipo(array_t *array, uint32_t i, const void *valor, uint32_t tipo_elem);   // CIERTO when stored
uint32_t arr_AnyadirTipo(array_t *array, const void *valor, uint32_t tipo_elem);       // new count

// The address of element i of a live array of tipo_elem whose elements are
// T goes to *e when row i / L holds it; false otherwise.  Row i / L is the
// first row that can hold i (no row holds more than L).  Within the leading
// full rows (filas_llenas, kept by every operation that changes rows) the
// row's block holds L elements and i lies at i % L: no table is read.
// Past them the test of the row alone decides: an index past the end
// (circular or wrong) lies in no row, and a damaged start table that puts i
// before the row makes the unsigned difference fail it.  Every load here is
// paid once an element in the callers' loops, so there is no other test.
template <class T>
inline bool arr_DireccionDirecta(const array_t *array, uint32_t i, uint32_t tipo_elem, char **e)
{
    constexpr uint32_t L = LONG_MAX_FILA_EN_BYTES / sizeof(T);
    if (array == NULL || array->mascara_debug != MASCARA_DEBUG || array->tipo_elem != tipo_elem)
        return false;
    uint32_t f = i / L;
    if (__builtin_expect(f < array->filas_llenas, 1)) {
        *e = array->buffer[f] + (size_t)(i % L) * sizeof(T);
        return true;
    }
    if (f >= array->num_filas)
        return false;
    uint32_t pos = i - array->acumulado_filas[f];
    if (pos >= array->long_filas[f])
        return false;
    *e = array->buffer[f] + (size_t)pos * sizeof(T);
    return true;
}

// The entry checks of a changing member, when they pass without a report.
// (The element type fixes size_elem, so sizeof(T) is the array's element
// size wherever tipo_elem matches.)
inline bool arr_EntradaDirecta(const array_t *array, uint32_t tipo_elem)
{
    return arr_EntradaSinPrueba && array != NULL && array->mascara_debug == MASCARA_DEBUG
           && array->en_bucle == FALSO && array->tipo_elem == tipo_elem;
}

// The checked read, out of the callers' loops.
template <class T>
[[gnu::noinline, gnu::cold]] T arr_LeeComprobando(const array_t *array, uint32_t i, uint32_t tipo_elem,
                                                  T defecto)
{
    T v = defecto;
    arr_LeeTipo(array, i, &v, tipo_elem);
    return v;
}

template <class T>
inline T arr_LeeDirecto(const array_t *array, uint32_t i, uint32_t tipo_elem, T defecto)
{
    char *e;
    if (__builtin_expect(arr_DireccionDirecta<T>(array, i, tipo_elem, &e), 1)) {
        T v;
        memcpy(&v, e, sizeof(T));
        return v;
    }
    return arr_LeeComprobando<T>(array, i, tipo_elem, defecto);
}

template <class T>
inline void arr_PonDirecto(array_t *array, uint32_t i, T valor, uint32_t tipo_elem)
{
    char *e;
    if (__builtin_expect(arr_EntradaDirecta(array, tipo_elem)
                         && arr_DireccionDirecta<T>(array, i, tipo_elem, &e), 1)) {
        memcpy(e, &valor, sizeof(T));
    } else {
        T copia = valor;   // only this path needs the value in memory
        arr_SetTipo(array, i, &copia, tipo_elem);
    }
}

template <class T>
inline void arr_AnyadeDirecto(array_t *array, T valor, uint32_t tipo_elem)
{
    if (__builtin_expect(arr_EntradaDirecta(array, tipo_elem) && array->num_filas > 0, 1)) {
        // Every load before the stores: a store through the row may alias
        // the record, and would make the compiler read it all again.
        uint32_t u = array->num_filas - 1;
        uint32_t *long_filas = array->long_filas;
        uint32_t lon = long_filas[u];
        if (__builtin_expect(lon < array->max_long_filas[u], 1)) {
            char *fila = array->buffer[u];
            uint32_t total = array->num_elems;
            long_filas[u] = lon + 1;
            array->num_elems = total + 1;
            memcpy(fila + (size_t)lon * sizeof(T), &valor, sizeof(T));
            return;
        }
    }
    T copia = valor;
    arr_AnyadirTipo(array, &copia, tipo_elem);
}

inline BOOL arr_GetBOOL(const array_t *array, uint32_t i) { return arr_LeeDirecto<BOOL>(array, i, elem_BOOL, FALSO); }
inline void arr_SetBOOL(array_t *array, uint32_t i, BOOL valor) { arr_PonDirecto(array, i, valor, elem_BOOL); }
inline void arr_AnyadirBOOL(array_t *array, BOOL valor) { arr_AnyadeDirecto(array, valor, elem_BOOL); }
inline BYTE arr_GetByte(const array_t *array, uint32_t i) { return arr_LeeDirecto<BYTE>(array, i, elem_BYTE, 0); }
inline void arr_SetByte(array_t *array, uint32_t i, BYTE valor) { arr_PonDirecto(array, i, valor, elem_BYTE); }
inline unsigned char arr_GetUChar(const array_t *array, uint32_t i)
{
    return arr_LeeDirecto<unsigned char>(array, i, elem_U_CHAR, 0);
}
inline void arr_SetUChar(array_t *array, uint32_t i, unsigned char valor) { arr_PonDirecto(array, i, valor, elem_U_CHAR); }
inline int16_t arr_GetShort(const array_t *array, uint32_t i) { return arr_LeeDirecto<int16_t>(array, i, elem_SHORT, 0); }
inline void arr_SetShort(array_t *array, uint32_t i, int16_t valor) { arr_PonDirecto(array, i, valor, elem_SHORT); }
inline char arr_GetChar(const array_t *array, uint32_t i) { return arr_LeeDirecto<char>(array, i, elem_CHAR, 0); }
inline void arr_SetChar(array_t *array, uint32_t i, char valor) { arr_PonDirecto(array, i, valor, elem_CHAR); }
inline void arr_AnyadirChar(array_t *array, char valor) { arr_AnyadeDirecto(array, valor, elem_CHAR); }
inline uint16_t arr_GetUShort(const array_t *array, uint32_t i)
{
    return arr_LeeDirecto<uint16_t>(array, i, elem_U_SHORT, 0);
}
inline void arr_SetUShort(array_t *array, uint32_t i, uint16_t valor) { arr_PonDirecto(array, i, valor, elem_U_SHORT); }
inline void arr_AnyadirUShort(array_t *array, uint16_t valor) { arr_AnyadeDirecto(array, valor, elem_U_SHORT); }
inline uint32_t arr_GetULong(const array_t *array, uint32_t i)
{
    return arr_LeeDirecto<uint32_t>(array, i, elem_U_LONG, 0);
}
inline void arr_SetULong(array_t *array, uint32_t i, uint32_t valor) { arr_PonDirecto(array, i, valor, elem_U_LONG); }
inline void arr_AnyadirULong(array_t *array, uint32_t valor) { arr_AnyadeDirecto(array, valor, elem_U_LONG); }
inline int32_t arr_GetLong(const array_t *array, uint32_t i) { return arr_LeeDirecto<int32_t>(array, i, elem_LONG, 0); }
inline void arr_SetLong(array_t *array, uint32_t i, int32_t valor) { arr_PonDirecto(array, i, valor, elem_LONG); }
inline void arr_AnyadirLong(array_t *array, int32_t valor) { arr_AnyadeDirecto(array, valor, elem_LONG); }
inline double arr_GetDouble(const array_t *array, uint32_t i) { return arr_LeeDirecto<double>(array, i, elem_DOUBLE, 0.0); }
inline void arr_SetDouble(array_t *array, uint32_t i, double valor) { arr_PonDirecto(array, i, valor, elem_DOUBLE); }
inline void arr_AnyadirDouble(array_t *array, double valor) { arr_AnyadeDirecto(array, valor, elem_DOUBLE); }
inline void *arr_GetPuntero(const array_t *array, uint32_t i)
{
    return arr_LeeDirecto<void *>(array, i, elem_PUNTERO, NULL);
}
inline void arr_SetPuntero(array_t *array, uint32_t i, void *puntero) { arr_PonDirecto(array, i, puntero, elem_PUNTERO); }
inline void arr_AnyadirPuntero(array_t *array, void *puntero) { arr_AnyadeDirecto(array, puntero, elem_PUNTERO); }
inline const char *arr_GetCADENA(const array_t *array, uint32_t i)
{
    return arr_LeeDirecto<const char *>(array, i, elem_CADENA, NULL);
}
