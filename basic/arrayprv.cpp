// arrayprv.cpp - row storage, growth, circular indices, check and sort of
// the typed arrays.  See arrayprv.h for the rules that hold.
#define MODULO_FUENTE "arrayprv (BASICOS)"

#include "arrayprv.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "plat_proceso.h"
#include "veassert.h"
#include "velkspy.h"

static BOOL s_modo_prueba = FALSO;            // ARRAYPRUEBA present
static BOOL s_modo_prueba_pendiente = CIERTO; // not read yet

BOOL arr_EntradaSinPrueba = FALSO;            // read, and off

/* ------------------------------------------------------------------ */
/* Check mode, entry checks and the full check                         */
/* ------------------------------------------------------------------ */

BOOL arr_ModoPrueba(void)
{
    // The environment is read once, on the first call, and later changes to ARRAYPRUEBA have no
    // effect. Until then arr_EntradaSinPrueba is still FALSO, so code that tests that flag takes
    // the checked path, which comes here and settles both values. The two flags are set together
    // and afterwards are never equal.
    if (s_modo_prueba_pendiente) {
        s_modo_prueba = plat_entorno_definido("ARRAYPRUEBA") ? CIERTO : FALSO;
        s_modo_prueba_pendiente = FALSO;
        arr_EntradaSinPrueba = s_modo_prueba ? FALSO : CIERTO;
    }
    return s_modo_prueba;
}

// Reads the whole structure and changes nothing. A walk in course is reported but does not make
// the result FALSO; a bad mark or a broken table does. Its cost grows with the number of rows,
// which is why entrada() calls it in check mode and otherwise makes do with the short tests.
BOOL arr_Comprueba(const array_t *array)
{
    ASERTO(array);
    if (array == NULL)
        return FALSO;
    ASERTO(array->mascara_debug == MASCARA_DEBUG);
    if (array->mascara_debug != MASCARA_DEBUG)
        return FALSO;
    ASERTO(array->en_bucle == FALSO);

    // The first failure of the structure ends the check: what follows it
    // would read through the broken tables.
#define COMPRUEBA(c) do { if (!(c)) { error_aserto(#c, MODULO_FUENTE, __LINE__); return FALSO; } } while (0)
    if (array->num_filas > 0) {
        COMPRUEBA(array->num_filas < INT_MAX / sizeof(char *) - 1);
        COMPRUEBA(array->long_filas);
        COMPRUEBA(array->max_long_filas);
        COMPRUEBA(array->buffer);
        COMPRUEBA(array->acumulado_filas);
        for (uint32_t i = 0; i < array->num_filas; i++) {
            COMPRUEBA(array->buffer[i]);
            // Empty rows may exist for a moment inside an operation (a split, a compaction, a
            // reduction), but none may be left when it ends. Code that adds a row must fill it or
            // remove it again.
            COMPRUEBA(array->long_filas[i] > 0);
            COMPRUEBA(array->long_filas[i] <= array->max_long_filas[i]);
            COMPRUEBA(array->max_long_filas[i] <= array->long_max_fila_en_elem);
        }
        // acumulado_filas[i] is the index of the first element of row i. Rows of 3, 4 and 2
        // elements give 0, 3 and 7, and the last start plus the last length, 7 + 2, must be
        // num_elems, 9.
        COMPRUEBA(array->acumulado_filas[0] == 0);
        for (uint32_t i = 1; i < array->num_filas; i++)
            COMPRUEBA(array->acumulado_filas[i] == array->acumulado_filas[i - 1] + array->long_filas[i - 1]);
        COMPRUEBA(array->acumulado_filas[array->num_filas - 1] + array->long_filas[array->num_filas - 1] == array->num_elems);
        // filas_llenas counts rows at the front that are known to be full, so that row i starts
        // exactly at i times the row length. It may be lower than the real number of such rows,
        // never higher: a low value costs time, a high one would make this test fail.
        COMPRUEBA(array->filas_llenas <= array->num_filas);
        for (uint32_t i = 0; i < array->filas_llenas; i++)
            COMPRUEBA(array->long_filas[i] == array->long_max_fila_en_elem
                      && array->acumulado_filas[i] == i * array->long_max_fila_en_elem);
    } else {
        // An array without rows owns no tables at all. arr_BorraFila and arr_LiberaFilas return to
        // this state when the last row goes, with every table pointer set to NULL.
        COMPRUEBA(array->num_elems == 0);
        COMPRUEBA(array->long_filas == NULL);
        COMPRUEBA(array->max_long_filas == NULL);
        COMPRUEBA(array->acumulado_filas == NULL);
        COMPRUEBA(array->buffer == NULL);
        COMPRUEBA(array->filas_llenas == 0);
    }
    if (array->tipo_elem != elem_BIT)
        COMPRUEBA(array->num_bits == 0);
#undef COMPRUEBA
    return CIERTO;
}

// Entry checks of every changing operation: the full check in check mode,
// else the pointer, the mark and no walk in course.  FALSO: do not go on.
static BOOL entrada(const array_t *array)
{
    if (arr_ModoPrueba())
        return arr_Comprueba(array);
    ASERTO(array);
    if (array == NULL)
        return FALSO;
    ASERTO(array->mascara_debug == MASCARA_DEBUG);
    if (array->mascara_debug != MASCARA_DEBUG)
        return FALSO;
    ASERTO(array->en_bucle == FALSO);
    return CIERTO;
}

// Checks of the readers: the pointer and the mark only.
static BOOL entrada_lectura(const array_t *array)
{
    // en_bucle is not looked at here, because a callback may read the array while it is being
    // walked; it is changing it that gets reported.
    ASERTO(array);
    if (array == NULL)
        return FALSO;
    ASERTO(array->mascara_debug == MASCARA_DEBUG);
    return array->mascara_debug == MASCARA_DEBUG ? CIERTO : FALSO;
}

// Reads the array without testing the pointer, so it has to come after entrada(),
// entrada_lectura() or an equivalent test. The callers rely on the order of evaluation of || for
// that.
static BOOL tipo_correcto(const array_t *array, uint32_t tipo_elem)
{
    ASERTO(array->tipo_elem == tipo_elem);
    return array->tipo_elem == tipo_elem ? CIERTO : FALSO;
}

// Gives the size in bytes of one element in memory. A BIT element counts as one byte here. An
// unknown type is reported and gives 0.
uint32_t arr_TamanyoElemento(uint32_t tipo_elem)
{
    switch (tipo_elem) {
    case elem_BIT: case elem_BYTE: case elem_U_CHAR: case elem_CHAR:
        return 1;
    case elem_BOOL: case elem_U_SHORT: case elem_SHORT:
        return 2;
    case elem_U_LONG: case elem_LONG:
        return 4;
    case elem_DOUBLE:
        return sizeof(double);
    case elem_PUNTERO: case elem_CADENA:
        return sizeof(void *);
    case elem_PUNTO2D:
        return sizeof(arr_punto2d_t);
    case elem_PUNTO2DX:
        return sizeof(arr_punto2dx_t);
    case elem_PUNTO3D:
        return sizeof(arr_punto3d_t);
    case elem_PUNTO3DX:
        return sizeof(arr_punto3dx_t);
    default:
        ERROR_INTERNO();
        return 0;
    }
}

/* ------------------------------------------------------------------ */
/* Positions                                                           */
/* ------------------------------------------------------------------ */

BOOL arr_Posicion(const array_t *array, uint32_t indice, posicion_array_t *posi)
{
    ASERTO(array->num_elems > 0);
    if (array->num_elems == 0 || array->num_filas == 0)
        return FALSO;
    // An index past the end is reported unless the array is circular, and is then wrapped: with 10
    // elements, index 12 becomes 2. The sum in the check is done in 64 bits because twice a large
    // num_elems would not fit in 32.
    if (indice >= array->num_elems) {
        ASERTO(array->tipo_array == array_CIRCULAR);
        ASERTO_TEXTO((uint64_t)indice < (uint64_t)array->num_elems * 2 + 4,
                     "pos < array->num_elems * 2 + 4");
        indice %= array->num_elems;
    }
    const uint32_t *acum = array->acumulado_filas;
    const uint32_t *lon = array->long_filas;
    if (indice < lon[0]) {
        posi->fila = 0;
        posi->pos = indice;
        return CIERTO;
    }
    // No row holds more than L elements, so the row of indice is at least
    // indice / L; it is exactly that row while every row before it is full.
    // Each row holds at least one element, so it is at most row indice.
    uint32_t lo = arr_FilaSupuesta(array, indice);
    uint32_t hi = array->num_filas - 1;
    if (hi > indice)
        hi = indice;
    // The supposed row is a lower bound, not a certainty, so it is used only if indice really
    // falls between its start and its end. The subtraction comes after acum[lo] <= indice, as the
    // values are unsigned and would wrap otherwise.
    if (lo <= hi && acum[lo] <= indice && indice - acum[lo] < lon[lo]) {
        posi->fila = lo;
        posi->pos = indice - acum[lo];
        return CIERTO;
    }
    // Binary search for the last row starting at or before indice.
    while (lo < hi) {
        // The middle is rounded up because lo = mitad must make progress: with lo 0 and hi 1,
        // rounding down would give 0 for ever. For starts 0, 10, 25 and index 12, searching rows 0
        // to 2, the middle is row 1 (10 <= 12), then row 2 (25 > 12), which leaves row 1, offset
        // 2.
        uint32_t mitad = lo + (hi - lo + 1) / 2;
        if (acum[mitad] <= indice)
            lo = mitad;
        else
            hi = mitad - 1;
    }
    // The search ends on some row even when the tables are inconsistent, so the row is tested
    // against the index once more before it is handed out.
    BOOL encontrado = (lo < array->num_filas && acum[lo] <= indice && indice - acum[lo] < lon[lo])
                          ? CIERTO : FALSO;
    ASERTO(encontrado);
    if (!encontrado)
        return FALSO;
    posi->fila = lo;
    posi->pos = indice - acum[lo];
    return CIERTO;
}

// Accepts only a position that holds an element. The one just past the last element, where
// arr_SiguientePosicion ends, is reported and refused.
BOOL arr_CompruebaPosicion(const array_t *array, const posicion_array_t *posi)
{
    ASERTO_PUNTERO(array);
    if (array == NULL)
        return FALSO;
    ASERTO(array->mascara_debug == MASCARA_DEBUG);
    ASERTO_PUNTERO(array->long_filas);
    ASERTO_PUNTERO(posi);
    if (array->mascara_debug != MASCARA_DEBUG || array->long_filas == NULL || posi == NULL)
        return FALSO;
    ASERTO(posi->fila < array->num_filas);
    if (posi->fila >= array->num_filas)
        return FALSO;
    ASERTO(posi->pos < array->long_filas[posi->fila]);
    return posi->pos < array->long_filas[posi->fila] ? CIERTO : FALSO;
}

// Advances one element without knowing the index. From the last element it gives row num_filas,
// offset 0, which is the end mark: it must not be read, and advancing from it again is reported
// and leaves it as it is.
void arr_SiguientePosicion(const array_t *array, posicion_array_t *posi)
{
    if (arr_ModoPrueba() && !arr_CompruebaPosicion(array, posi))
        return;
    ASERTO(posi->fila < array->num_filas);
    if (posi->fila >= array->num_filas)
        return;
    ASERTO(array->long_filas[posi->fila] > 0);
    if (posi->pos + 1 < array->long_filas[posi->fila]) {
        posi->pos++;
    } else {
        posi->fila++;
        posi->pos = 0;
    }
}

void arr_AnteriorPosicion(const array_t *array, posicion_array_t *posi)
{
    if (posi->pos > 0) {
        posi->pos--;
        return;
    }
    ASERTO(posi->fila > 0);
    // Row num_filas is let through on purpose: from the end mark one step back gives the last
    // element. Only rows beyond it and the very first position are refused.
    if (posi->fila == 0 || posi->fila > array->num_filas)
        return;
    posi->fila--;
    ASERTO(array->long_filas[posi->fila] > 0);
    posi->pos = array->long_filas[posi->fila] > 0 ? array->long_filas[posi->fila] - 1 : 0;
}

BOOL arr_EsAnteriorPosicion(const posicion_array_t *org, const posicion_array_t *dest)
{
    ASERTO(org && dest);
    if (org == NULL || dest == NULL)
        return FALSO;
    return (org->fila < dest->fila || (org->fila == dest->fila && org->pos < dest->pos)) ? CIERTO : FALSO;
}

BOOL arr_EsAnteriorIgualPosicion(const posicion_array_t *org, const posicion_array_t *dest)
{
    ASERTO(org && dest);
    if (org == NULL || dest == NULL)
        return FALSO;
    return (org->fila < dest->fila || (org->fila == dest->fila && org->pos <= dest->pos)) ? CIERTO : FALSO;
}

void arr_CopiaPosicion(posicion_array_t *dest, const posicion_array_t *org)
{
    ASERTO(org && dest);
    if (org != NULL && dest != NULL)
        *dest = *org;
}

// The address points into the row block itself. It stops being good as soon as an operation moves
// elements in that row, enlarges it or frees it, so it should not be kept across changes.
char *arr_DireccionPosicion(const array_t *array, const posicion_array_t *posi, uint32_t tipo_elem)
{
    if (!arr_CompruebaPosicion(array, posi) || !tipo_correcto(array, tipo_elem))
        return NULL;
    return array->buffer[posi->fila] + (size_t)posi->pos * array->size_elem;
}

char *arr_DireccionTipo(const array_t *array, uint32_t i, uint32_t tipo_elem)
{
    if (!entrada_lectura(array) || !tipo_correcto(array, tipo_elem))
        return NULL;
    posicion_array_t posi;
    if (!arr_Posicion(array, i, &posi))
        return NULL;
    return array->buffer[posi.fila] + (size_t)posi.pos * array->size_elem;
}

// When the index or the type is refused valor is left untouched, and nothing is returned to say
// so. A caller that needs a known value in that case must set it beforehand.
void arr_LeeTipo(const array_t *array, uint32_t i, void *valor, uint32_t tipo_elem)
{
    const char *e = arr_DireccionTipo(array, i, tipo_elem);
    if (e != NULL)
        memcpy(valor, e, arr_TamanyoElemento(tipo_elem));   // the caller's value has that size
}

/* ------------------------------------------------------------------ */
/* Row blocks                                                          */
/* ------------------------------------------------------------------ */

// Blocks of LONG_MAX_FILA_EN_BYTES given back by freed full rows wait here
// for the next full rows, most recent first.  8192 blocks are 16 MB.
#define BLOQUES_RESERVA 8192
// One reserve is shared by all arrays and element types, which works because a block taken from it
// is at least LONG_MAX_FILA_EN_BYTES long whatever row it served. Entries below s_num_reserva are
// free blocks owned by the reserve; those above it are stale pointers.
static char *s_reserva[BLOQUES_RESERVA];
static uint32_t s_num_reserva = 0;

// Under AddressSanitizer a block in the reserve is marked unusable, so that
// a use of a freed row is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define RESERVA_VEDA(p) ASAN_POISON_MEMORY_REGION((p), LONG_MAX_FILA_EN_BYTES)
#define RESERVA_ABRE(p) ASAN_UNPOISON_MEMORY_REGION((p), LONG_MAX_FILA_EN_BYTES)
#else
#define RESERVA_VEDA(p) ((void)(p))
#define RESERVA_ABRE(p) ((void)(p))
#endif

// Gives a block for a row of the given number of slots, with undefined contents: a block from the
// reserve still holds the elements of its former row. Whoever calls it must clear the slots it
// counts as capacity. NULL means that the allocation was refused.
char *arr_BloqueFila(const array_t *array, uint32_t slots)
{
    size_t bytes = (size_t)slots * array->size_elem;
    // Only full-length rows go through the reserve. Shorter ones take exactly what they ask for,
    // since handing them whole blocks would waste most of the memory of small arrays.
    if (slots != array->long_max_fila_en_elem || bytes > LONG_MAX_FILA_EN_BYTES)
        return (char *)mem_malloc(bytes);
    if (s_num_reserva > 0) {
        char *fila = s_reserva[--s_num_reserva];
        RESERVA_ABRE(fila);
        return fila;
    }
    // The whole block size is asked for even if the row needs a little less, so that the block can
    // enter the reserve when it is freed and serve a row of another element type.
    return (char *)mem_malloc(LONG_MAX_FILA_EN_BYTES);
}

void arr_LiberaBloqueFila(char *fila)
{
    // The real size of the block decides, not the row it comes from: the function is given a bare
    // pointer, and a row that grew to full size by reallocation is as good for the reserve as one
    // made whole. When the reserve is full the block goes back to the allocator.
    if (fila != NULL && s_num_reserva < BLOQUES_RESERVA
        && malloc_usable_size(fila) >= LONG_MAX_FILA_EN_BYTES) {
        RESERVA_VEDA(fila);
        s_reserva[s_num_reserva++] = fila;
        return;
    }
    mem_free(fila);
}

/* ------------------------------------------------------------------ */
/* Rows                                                                */
/* ------------------------------------------------------------------ */

uint32_t arr_IncrementoFila(uint32_t long_actual, uint32_t elem_a_poner, uint32_t long_max)
{
    ASERTO_TEXTO((uint64_t)long_actual + elem_a_poner <= long_max, "long_actual + elem_a_poner <= long_max");
    if (long_actual >= long_max)
        return 0;
    // A fifth of the capacity: 0.2 * long_actual truncated, which for every
    // 32-bit count is exactly the integer fifth.
    uint64_t q = (uint64_t)elem_a_poner + long_actual / 5 + 10;
    uint32_t hueco = long_max - long_actual;
    return q < hueco ? (uint32_t)q : hueco;
}

// Rounds up to a power of two, so that adding rows one by one reallocates the tables only when
// their number passes 1, 2, 4, 8 and so on. Five rows have tables of 8 entries; the ninth row
// takes them to 16.
uint32_t arr_CapacidadTablas(uint32_t num_filas)
{
    return num_filas == 0 ? 0 : std::bit_ceil(num_filas);
}

// Makes room in the four row tables for n rows.  The tables hold
// arr_CapacidadTablas(num_filas) entries or more, and never shrink while
// rows remain.  When an allocation is refused the tables already enlarged
// stay so, which breaks nothing: num_filas is left as it was.
static BOOL asegura_tablas(array_t *array, uint32_t n)
{
    // The capacity of the tables is not stored anywhere but worked out from num_filas. Any code
    // that allocates these tables must therefore give them at least arr_CapacidadTablas(num_filas)
    // entries, or this test would let writes run past them.
    if (array->buffer != NULL && n <= arr_CapacidadTablas(array->num_filas))
        return CIERTO;
    uint32_t cap = arr_CapacidadTablas(n);
    char **buf = (char **)mem_realloc(array->buffer, (size_t)cap * sizeof(char *));
    if (buf == NULL)
        return FALSO;
    array->buffer = buf;
    uint32_t **tablas[3] = { &array->max_long_filas, &array->long_filas, &array->acumulado_filas };
    for (uint32_t **t : tablas) {
        // Each new pointer is stored as soon as its reallocation succeeds, because the old block
        // is no longer valid from then on. Gathering the results and storing them at the end would
        // leave dangling pointers when a later one is refused.
        uint32_t *nueva = (uint32_t *)mem_realloc(*t, (size_t)cap * sizeof(uint32_t));
        if (nueva == NULL)
            return FALSO;
        *t = nueva;
    }
    return CIERTO;
}

// Enlarges the capacity of one row, leaving its length and its elements alone. It returns nothing:
// a caller learns of a refusal, or of a row already at its limit, by comparing max_long_filas
// before and after. The row block may move, so addresses into it must be taken again.
void arr_AmpliaFila(array_t *array, uint32_t fila, uint32_t num)
{
    uint32_t cap = array->max_long_filas[fila];
    uint32_t inc = arr_IncrementoFila(cap, num, array->long_max_fila_en_elem);
    if (inc == 0)
        return;
    size_t s = array->size_elem;
    size_t bytes = (size_t)(cap + inc) * s;
    char *nueva = array->buffer[fila];
    if (malloc_usable_size(nueva) < bytes) {   // the block may already have the room
        nueva = (char *)mem_realloc(nueva, bytes);
        if (nueva == NULL)
            return;
    }
    // Slots beyond the length of a row are kept at zero everywhere in this module.
    // arr_AmpliaInterno depends on it, as it lengthens the last row without writing to it.
    memset(nueva + (size_t)cap * s, 0, (size_t)inc * s);
    array->buffer[fila] = nueva;
    array->max_long_filas[fila] = cap + inc;
}

// A new empty row of capacity IncrementoFila(0, elem_a_poner, L) in a block
// of at least slots_bloque slots (zeroed), so that later growth of the row
// up to them needs no reallocation.
static void inserta_fila(array_t *array, uint32_t fila, uint32_t elem_a_poner, uint32_t slots_bloque)
{
    ASERTO(fila <= array->num_filas);
    ASERTO(array->num_filas < INT_MAX / sizeof(char *) - 1);
    if (fila > array->num_filas || array->num_filas >= INT_MAX / sizeof(char *) - 1)
        return;
    // With no elements announced this gives 10 slots, or the row limit if that is smaller. The
    // capacity noted is this one even when the block is larger; the rest is taken up later by
    // arr_AmpliaFila, which finds the room by asking for the usable size.
    uint32_t cap = arr_IncrementoFila(0, elem_a_poner, array->long_max_fila_en_elem);
    char *nueva = arr_BloqueFila(array, slots_bloque > cap ? slots_bloque : cap);
    if (nueva == NULL)
        return;
    memset(nueva, 0, (size_t)cap * array->size_elem);   // growth zeroes the slots it adds
    // The block is obtained first and the tables are enlarged second, and nothing in the array has
    // changed until both are there. A refusal then only needs the block given back.
    if (!asegura_tablas(array, array->num_filas + 1)) {
        arr_LiberaBloqueFila(nueva);
        return;
    }
    uint32_t mover = array->num_filas - fila;
    // From here on the rows at and after fila change their number and an empty one takes its
    // place, so they can no longer count among the leading full rows.
    if (array->filas_llenas > fila)
        array->filas_llenas = fila;
    if (mover > 0) {   // not for a row added at the end
        memmove(array->buffer + fila + 1, array->buffer + fila, mover * sizeof(char *));
        memmove(array->max_long_filas + fila + 1, array->max_long_filas + fila, mover * sizeof(uint32_t));
        memmove(array->long_filas + fila + 1, array->long_filas + fila, mover * sizeof(uint32_t));
        memmove(array->acumulado_filas + fila + 1, array->acumulado_filas + fila, mover * sizeof(uint32_t));
    }
    array->buffer[fila] = nueva;
    array->max_long_filas[fila] = cap;
    array->long_filas[fila] = 0;
    // The new row starts where the previous one ends. The starts of the rows behind it were moved
    // but need no correction, because an empty row adds no elements.
    array->acumulado_filas[fila] = fila > 0 ? array->acumulado_filas[fila - 1] + array->long_filas[fila - 1] : 0;
    array->num_filas++;
}

// Inserts an empty row before row fila, or at the end when fila is num_filas. Success shows only
// in num_filas having grown. The caller must put elements in the row, or remove it with
// arr_BorraFila if it cannot.
void arr_InsertaFila(array_t *array, uint32_t fila, uint32_t elem_a_poner)
{
    inserta_fila(array, fila, elem_a_poner, 0);
}

// Removes a row with whatever it holds and corrects the starts of the rows behind it. num_elems is
// not touched: callers deduct the elements themselves, or have moved them to another row before.
void arr_BorraFila(array_t *array, uint32_t fila)
{
    ASERTO(array->num_filas > 0);
    if (array->num_filas == 0 || fila >= array->num_filas)
        return;
    arr_LiberaBloqueFila(array->buffer[fila]);
    if (array->filas_llenas > fila)
        array->filas_llenas = fila;
    if (array->num_filas == 1) {
        mem_free(array->buffer);
        mem_free(array->max_long_filas);
        mem_free(array->long_filas);
        mem_free(array->acumulado_filas);
        array->buffer = NULL;
        array->max_long_filas = array->long_filas = array->acumulado_filas = NULL;
        array->num_filas = 0;
        return;
    }
    // The length has to be read before the tables are closed up, since the memmove writes the next
    // row's length over it.
    uint32_t borrada = array->long_filas[fila];
    uint32_t mover = array->num_filas - fila - 1;
    memmove(array->buffer + fila, array->buffer + fila + 1, mover * sizeof(char *));
    memmove(array->max_long_filas + fila, array->max_long_filas + fila + 1, mover * sizeof(uint32_t));
    memmove(array->long_filas + fila, array->long_filas + fila + 1, mover * sizeof(uint32_t));
    memmove(array->acumulado_filas + fila, array->acumulado_filas + fila + 1, mover * sizeof(uint32_t));
    array->num_filas--;
    for (uint32_t k = fila; k < array->num_filas; k++)
        array->acumulado_filas[k] -= borrada;
}

// Inserts into a given row, moving what follows in that row up one slot and adding one to the
// start of each later row. num_elems is left to the caller, who compares the row length before and
// after to know whether it went in. The row is enlarged here if it lacks a slot, but never split:
// that is the business of arr_InsertarTipo.
void arr_InsertaEnPosicion(array_t *array, const posicion_array_t *posi, const void *valor)
{
    unsigned char copia[ARR_MAX_TAMANYO_ELEM];   // valor may lie in the row about to move
    size_t s = array->size_elem;
    if (s > sizeof(copia) || posi->fila >= array->num_filas) {
        ERROR_INTERNO();
        return;
    }
    memcpy(copia, valor, s);
    uint32_t f = posi->fila;
    if (array->long_filas[f] >= array->max_long_filas[f]) {
        ASERTO(array->long_filas[posi->fila] == array->max_long_filas[posi->fila]);
        arr_AmpliaFila(array, f, 1);
        if (array->long_filas[f] >= array->max_long_filas[f])
            return;
    }
    // An offset equal to the length is valid and appends to the row; a greater one is brought back
    // to the length, so that no gap of unset slots can appear.
    uint32_t p = posi->pos <= array->long_filas[f] ? posi->pos : array->long_filas[f];
    char *fila = array->buffer[f];
    memmove(fila + (p + 1) * s, fila + p * s, (array->long_filas[f] - p) * s);
    if (array->tipo_elem == elem_PUNTERO)
        ASERTO(array->size_elem == sizeof(void *));
    memcpy(fila + p * s, copia, s);
    // The length of row f is about to change, so the run of known full rows ends before it. If the
    // insertion happens to fill the row, arr_ExtiendeFilasLlenas can count it again later.
    if (array->filas_llenas > f)
        array->filas_llenas = f;
    array->long_filas[f]++;
    for (uint32_t k = f + 1; k < array->num_filas; k++)
        array->acumulado_filas[k]++;
}

// The counterpart of arr_InsertaEnPosicion, also leaving num_elems to the caller. Taking the only
// element of a row removes the row as well, after which the same row number stands for the next
// row or for none.
void arr_BorraEnPosicion(array_t *array, const posicion_array_t *posi)
{
    uint32_t f = posi->fila;
    if (f >= array->num_filas)
        return;
    ASERTO(array->long_filas[f] > 0);
    if (array->long_filas[f] == 0 || posi->pos >= array->long_filas[f])
        return;
    if (array->long_filas[f] == 1) {
        arr_BorraFila(array, f);
        return;
    }
    size_t s = array->size_elem;
    char *fila = array->buffer[f];
    uint32_t lon = array->long_filas[f];
    memmove(fila + posi->pos * s, fila + (posi->pos + 1) * s, (lon - posi->pos - 1) * s);
    // The slot freed at the end still holds a copy of the last element after the move; it is
    // cleared to keep unused slots at zero.
    memset(fila + (lon - 1) * s, 0, s);
    if (array->filas_llenas > f)
        array->filas_llenas = f;
    array->long_filas[f]--;
    for (uint32_t k = f + 1; k < array->num_filas; k++)
        array->acumulado_filas[k]--;
}

// Moves a run of elements from one row to another, opening room at pos_dest and closing the hole
// at pos_org. The total does not change, and the order of the array is kept only if the caller
// picks ends that meet, such as the end of one row and the start of the next. The origin row may
// be left empty, and removing it is the caller's task.
void arr_MueveElementos(array_t *array, uint32_t fila_dest, uint32_t pos_dest,
                        uint32_t fila_org, uint32_t pos_org, uint32_t elem_a_mover)
{
    ASERTO(elem_a_mover > 0);
    ASERTO(fila_dest != fila_org);
    if (elem_a_mover == 0 || fila_dest == fila_org || fila_dest >= array->num_filas
        || fila_org >= array->num_filas)
        return;
    ASERTO_TEXTO((uint64_t)pos_org + elem_a_mover <= array->long_filas[fila_org],
                 "pos_org + elem_a_mover <= array->long_filas[fila_org]");
    ASERTO_TEXTO((uint64_t)array->long_filas[fila_dest] + elem_a_mover <= array->long_max_fila_en_elem,
                 "array->long_filas[fila_dest] + elem_a_mover <= array->long_max_fila_en_elem");
    // The same conditions are tested again because a failed check may have been ignored. The sums
    // are made in 64 bits so that large counts cannot wrap round and pass.
    if ((uint64_t)pos_org + elem_a_mover > array->long_filas[fila_org]
        || (uint64_t)array->long_filas[fila_dest] + elem_a_mover > array->long_max_fila_en_elem
        || pos_dest > array->long_filas[fila_dest])
        return;
    uint32_t libre = array->max_long_filas[fila_dest] - array->long_filas[fila_dest];
    if (libre < elem_a_mover) {
        arr_AmpliaFila(array, fila_dest, elem_a_mover - libre);
        if (array->max_long_filas[fila_dest] - array->long_filas[fila_dest] < elem_a_mover)
            return;
    }
    size_t s = array->size_elem;
    // The row addresses are taken only now because the enlargement above may have moved the
    // destination block.
    char *dest = array->buffer[fila_dest];
    char *org = array->buffer[fila_org];
    uint32_t lon_dest = array->long_filas[fila_dest];
    uint32_t lon_org = array->long_filas[fila_org];
    memmove(dest + (pos_dest + elem_a_mover) * s, dest + pos_dest * s, (lon_dest - pos_dest) * s);
    // A plain copy is enough here, since two different rows never share a block. The moves before
    // and after it stay within one row and overlap, so they need memmove.
    memcpy(dest + pos_dest * s, org + pos_org * s, elem_a_mover * s);
    memmove(org + pos_org * s, org + (pos_org + elem_a_mover) * s, (lon_org - pos_org - elem_a_mover) * s);
    memset(org + (lon_org - elem_a_mover) * s, 0, elem_a_mover * s);
    uint32_t primera = fila_dest < fila_org ? fila_dest : fila_org;
    if (array->filas_llenas > primera)
        array->filas_llenas = primera;
    array->long_filas[fila_dest] += elem_a_mover;
    array->long_filas[fila_org] -= elem_a_mover;
    // Only rows between the two see their start change. With rows of 3, 5 and 4 starting at 0, 3
    // and 8, moving 2 elements from row 1 to row 0 makes the lengths 5, 3 and 4 and the starts 0,
    // 5 and 8: row 2 stays where it was.
    if (fila_org < fila_dest) {
        for (uint32_t k = fila_org + 1; k <= fila_dest; k++)
            array->acumulado_filas[k] -= elem_a_mover;
    } else {
        for (uint32_t k = fila_dest + 1; k <= fila_org; k++)
            array->acumulado_filas[k] += elem_a_mover;
    }
}

// Adds num zeroed elements in new rows at the end, all full except perhaps the last. For 250
// elements and rows of 100 it makes rows of 100, 100 and 50. Free slots in the present last row
// are not used; arr_AmpliaInterno fills them first.
void arr_AnyadeFilas(array_t *array, uint32_t num)
{
    uint32_t num_elems_a_poner = num;
    ASERTO(num_elems_a_poner > 0);
    if (num == 0)
        return;
    uint32_t L = array->long_max_fila_en_elem;
    uint32_t resto = num % L;
    uint32_t numfilas = num / L + (resto != 0 ? 1 : 0);
    ASERTO_TEXTO(INT_MAX / sizeof(char *) - 1 > (uint64_t)array->num_filas + numfilas,
                 "INT_MAX / sizeof(char *) - 1 > array->num_filas + numfilas");
    if ((uint64_t)array->num_filas + numfilas >= INT_MAX / sizeof(char *) - 1
        || (uint64_t)array->num_elems + num > UINT32_MAX)
        return;
    // The tables are enlarged once for all the rows to come, which avoids repeated reallocation
    // and leaves only the row blocks to be refused one by one below.
    if (!asegura_tablas(array, array->num_filas + numfilas))
        return;
    uint32_t inicio = array->num_elems;
    uint32_t hechas = 0;
    for (; hechas < numfilas; hechas++) {
        uint32_t lon = (hechas + 1 < numfilas || resto == 0) ? L : resto;
        char *fila = arr_BloqueFila(array, lon);
        if (fila == NULL)
            break;
        memset(fila, 0, (size_t)lon * array->size_elem);
        uint32_t f = array->num_filas + hechas;
        array->buffer[f] = fila;
        array->max_long_filas[f] = lon;
        array->long_filas[f] = lon;
        array->acumulado_filas[f] = inicio;
        inicio += lon;
    }
    // Counts only the rows really obtained. If a block was refused halfway the array ends up
    // shorter than asked for but consistent, and the caller can tell by num_elems.
    array->num_filas += hechas;
    array->num_elems = inicio;
    arr_ExtiendeFilasLlenas(array);
}

// Moves filas_llenas forward over the rows that turn out to be full, stopping at the first that is
// not. It never lowers the count: each operation that alters a row must already have cut it down
// to that row, or a wrong value would be built upon.
void arr_ExtiendeFilasLlenas(array_t *array)
{
    const uint32_t L = array->long_max_fila_en_elem;
    uint32_t f = array->filas_llenas;
    // The product is made in 64 bits so that it cannot wrap and match a start by chance.
    while (f < array->num_filas && array->long_filas[f] == L && array->acumulado_filas[f] == (uint64_t)f * L)
        f++;
    array->filas_llenas = f;
}

// Frees the rows and tables and leaves the array empty but usable, in the state arr_Comprueba
// accepts for zero rows. The array_t itself, its type and its mark are not touched.
void arr_LiberaFilas(array_t *array)
{
    for (uint32_t i = 0; i < array->num_filas; i++)
        arr_LiberaBloqueFila(array->buffer[i]);
    if (array->buffer != NULL)
        mem_free(array->buffer);
    if (array->max_long_filas != NULL)
        mem_free(array->max_long_filas);
    if (array->long_filas != NULL)
        mem_free(array->long_filas);
    if (array->acumulado_filas != NULL)
        mem_free(array->acumulado_filas);
    array->buffer = NULL;
    array->max_long_filas = array->long_filas = array->acumulado_filas = NULL;
    array->num_filas = 0;
    array->num_elems = 0;
    array->filas_llenas = 0;
}

// Drops the rows of length zero and packs the tables, leaving the elements where they are. For
// lengths 4, 0, 3 and starts 0, 4, 4 it leaves lengths 4, 3 and starts 0, 4; the starts can be
// copied as they are because an empty row never shifted the following ones.
void arr_QuitaFilasVacias(array_t *array)
{
    uint32_t num_filas_a_borrar = 0;
    for (uint32_t i = 0; i < array->num_filas; i++)
        if (array->long_filas[i] == 0)
            num_filas_a_borrar++;
    if (num_filas_a_borrar == 0)
        return;
    if (num_filas_a_borrar == array->num_filas) {
        arr_LiberaFilas(array);
        return;
    }
    uint32_t num_filas_final = array->num_filas - num_filas_a_borrar;
    // New tables are built beside the old ones, sized by the rule that asegura_tablas takes for
    // granted. All four are obtained before a single row is freed, so a refusal leaves the array
    // as it was.
    size_t cap = arr_CapacidadTablas(num_filas_final);
    char **buffer = (char **)mem_malloc(cap * sizeof(char *));
    uint32_t *max_long = (uint32_t *)mem_malloc(cap * sizeof(uint32_t));
    uint32_t *lon = (uint32_t *)mem_malloc(cap * sizeof(uint32_t));
    uint32_t *acum = (uint32_t *)mem_malloc(cap * sizeof(uint32_t));
    if (buffer == NULL || max_long == NULL || lon == NULL || acum == NULL) {
        // Empty rows break no lookup; keep them rather than lose the rest.
        if (buffer) mem_free(buffer);
        if (max_long) mem_free(max_long);
        if (lon) mem_free(lon);
        if (acum) mem_free(acum);
        return;
    }
    uint32_t i_filas = 0;
    for (uint32_t i = 0; i < array->num_filas; i++) {
        if (array->long_filas[i] == 0) {
            // The leading full rows end at the first empty one at the latest, as the rows behind
            // it are about to be renumbered.
            if (array->filas_llenas > i)
                array->filas_llenas = i;
            arr_LiberaBloqueFila(array->buffer[i]);
            continue;
        }
        buffer[i_filas] = array->buffer[i];
        max_long[i_filas] = array->max_long_filas[i];
        lon[i_filas] = array->long_filas[i];
        acum[i_filas] = array->acumulado_filas[i];
        i_filas++;
    }
    ASERTO(i_filas == num_filas_final);
    mem_free(array->buffer);
    mem_free(array->max_long_filas);
    mem_free(array->long_filas);
    mem_free(array->acumulado_filas);
    array->buffer = buffer;
    array->max_long_filas = max_long;
    array->long_filas = lon;
    array->acumulado_filas = acum;
    array->num_filas = i_filas;
}

/* ------------------------------------------------------------------ */
/* Elements given by address                                           */
/* ------------------------------------------------------------------ */

BOOL arr_SetTipo(array_t *array, uint32_t i, const void *valor, uint32_t tipo_elem)
{
    if (!entrada(array) || !tipo_correcto(array, tipo_elem))
        return FALSO;
    posicion_array_t posi;
    if (!arr_Posicion(array, i, &posi))
        return FALSO;
    memmove(array->buffer[posi.fila] + (size_t)posi.pos * array->size_elem, valor, array->size_elem);
    return CIERTO;
}

// Writes the value over all the present elements and leaves the spare slots at zero. The value is
// copied first, as it may itself be an element of this array. One-byte elements are filled a row
// at a time.
void arr_RellenarTipo(array_t *array, const void *valor, uint32_t tipo)
{
    if (!entrada(array))
        return;
    ASERTO(array->tipo_elem == tipo);
    if (array->tipo_elem != tipo)
        return;
    unsigned char copia[ARR_MAX_TAMANYO_ELEM];
    size_t s = array->size_elem;
    if (s > sizeof(copia))
        return;
    memcpy(copia, valor, s);
    for (uint32_t f = 0; f < array->num_filas; f++) {
        char *fila = array->buffer[f];
        uint32_t lon = array->long_filas[f];
        if (s == 1) {
            memset(fila, copia[0], lon);
        } else {
            for (uint32_t p = 0; p < lon; p++)
                memcpy(fila + p * s, copia, s);
        }
    }
}

// Appends without the entry checks (made by the caller).
static void anyade(array_t *array, const void *valor)
{
    uint32_t L = array->long_max_fila_en_elem;
    size_t s = array->size_elem;
    unsigned char copia[ARR_MAX_TAMANYO_ELEM];   // valor may lie in a row about to move
    if (s > sizeof(copia)) {
        ERROR_INTERNO();
        return;
    }
    memcpy(copia, valor, s);
    if (array->num_filas > 0) {
        uint32_t ultima = array->num_filas - 1;
        uint32_t lon = array->long_filas[ultima];
        if (lon >= L) {
            // The last row is full, so a new one is opened. If it could not be made the number of
            // rows is unchanged and the append is given up with the array intact.
            ASERTO(array->long_filas[array->num_filas - 1] == array->long_max_fila_en_elem);
            // An array that fills rows by appending will likely fill this
            // one too: its block is made whole at once.
            inserta_fila(array, array->num_filas, 0, L);
            if (array->num_filas == ultima + 1)
                return;
            arr_ExtiendeFilasLlenas(array);   // the row just filled, when all before it are
        } else if (lon == array->max_long_filas[ultima]) {
            arr_AmpliaFila(array, ultima, 1);   // the usual growth of the last row
            if (array->max_long_filas[ultima] == lon)
                return;   // refused (reported by the allocation)
        }
    } else {
        // The first row of an array starts small: with room for one element the rule gives 1 + 10
        // = 11 slots, or the row limit if lower. Many arrays never need more, so a whole block is
        // not taken here as it is for later rows.
        uint32_t cap = arr_IncrementoFila(0, 1, L);
        char *fila = (char *)mem_calloc(cap, s);
        if (fila == NULL)
            return;
        if (!asegura_tablas(array, 1)) {
            mem_free(fila);
            return;
        }
        array->buffer[0] = fila;
        array->max_long_filas[0] = cap;
        array->long_filas[0] = 0;
        array->acumulado_filas[0] = 0;
        array->num_filas = 1;
    }
    // Both values are read afresh because the steps above may have added a row, in which case u is
    // the new one and lon is 0.
    uint32_t u = array->num_filas - 1;
    uint32_t lon = array->long_filas[u];
    if (lon < array->max_long_filas[u]) {   // room in the last row: no move
        memcpy(array->buffer[u] + (size_t)lon * s, copia, s);
        array->long_filas[u] = lon + 1;
        array->num_elems++;
        return;
    }
    // Only a damaged row table (a length above the capacity) gets here: the
    // general insertion reports it.
    posicion_array_t posi = { u, lon };
    arr_InsertaEnPosicion(array, &posi, copia);
    if (array->long_filas[u] > lon)
        array->num_elems++;
    else if (lon == 0)
        arr_QuitaFilasVacias(array);   // a refused allocation left the new row empty
}

// Returns the number of elements after the operation, so a refused append shows as a count that
// did not grow. 0 is returned when entrada() refuses the array.
uint32_t arr_AnyadirTipo(array_t *array, const void *valor, uint32_t tipo_elem)
{
    // The inline appenders come here every time a row grows: when the entry
    // checks would pass without a report they are not made again.
    if (arr_EntradaDirecta(array, tipo_elem)) {
        anyade(array, valor);
        return array->num_elems;
    }
    if (!entrada(array))
        return 0;
    if (!tipo_correcto(array, tipo_elem))
        return array->num_elems;
    anyade(array, valor);
    return array->num_elems;
}

// Inserts before element i and returns the resulting count. i equal to num_elems appends, which is
// also the way into an empty array. A full row first makes room, by passing its last element to
// the next row or by splitting in two, and then the insertion is an ordinary one within a row.
uint32_t arr_InsertarTipo(array_t *array, uint32_t i, const void *valor, uint32_t tipo_elem)
{
    ASERTO(array);
    if (array == NULL)
        return 0;
    ASERTO(array->mascara_debug == MASCARA_DEBUG);
    if (array->mascara_debug != MASCARA_DEBUG)
        return 0;
    ASERTO(array->en_bucle == FALSO);
    if (!tipo_correcto(array, tipo_elem))
        return array->num_elems;
    // This case must come before the position is looked up: num_elems is not the index of any
    // element, and arr_Posicion would wrap it to the first one.
    if (i == array->num_elems) {
        if (arr_ModoPrueba() && !arr_Comprueba(array))
            return array->num_elems;
        anyade(array, valor);
        return array->num_elems;
    }
    if (arr_ModoPrueba() && !arr_Comprueba(array))
        return array->num_elems;

    unsigned char copia[ARR_MAX_TAMANYO_ELEM];   // the moves below may shift valor
    if (array->size_elem > sizeof(copia))
        return array->num_elems;
    memcpy(copia, valor, array->size_elem);

    posicion_array_t posi;
    if (!arr_Posicion(array, i, &posi))
        return array->num_elems;
    uint32_t L = array->long_max_fila_en_elem;
    uint32_t f = posi.fila;
    if (array->long_filas[f] >= L) {
        ASERTO(array->long_filas[posi.fila] == array->long_max_fila_en_elem);
        // Passing one element on is tried first because it adds no row and keeps the rows well
        // filled. It needs a following row that is not full; otherwise the row is split.
        if (f + 1 < array->num_filas && array->long_filas[f + 1] < L) {
            // Room in the next row: the last element moves there.
            posicion_array_t siguiente = { f + 1, 0 };
            posicion_array_t ultima = { f, array->long_filas[f] - 1 };
            uint32_t antes = array->long_filas[f + 1];
            // The element is copied into the next row before it is removed from this one, so a
            // refusal in between loses nothing. For a moment it is in both rows, which num_elems
            // does not reflect.
            arr_InsertaEnPosicion(array, &siguiente,
                                  array->buffer[f] + (size_t)ultima.pos * array->size_elem);
            if (array->long_filas[f + 1] == antes)
                return array->num_elems;
            arr_BorraEnPosicion(array, &ultima);
        } else {
            // The upper half goes to a new row behind, and with an odd length the old row keeps
            // the extra element: 101 becomes 51 and 50. Both rows then have room for later
            // insertions nearby.
            uint32_t long_fila_nueva = array->long_filas[f] / 2;
            uint32_t long_fila_vieja = array->long_filas[f] - long_fila_nueva;
            ASERTO(long_fila_vieja > 0 && long_fila_nueva > 0);
            if (long_fila_vieja == 0 || long_fila_nueva == 0)
                return array->num_elems;
            uint32_t filas = array->num_filas;
            arr_InsertaFila(array, f + 1, long_fila_nueva);
            if (array->num_filas == filas)
                return array->num_elems;
            arr_MueveElementos(array, f + 1, 0, f, long_fila_vieja, long_fila_nueva);
            if (array->long_filas[f + 1] == 0) {   // refused: drop the empty row again
                arr_BorraFila(array, f + 1);
                return array->num_elems;
            }
            // With 51 elements kept, offset 60 becomes offset 9 of the new row. Offset 51 itself
            // stays in the old row and is appended there, which is the same place in the order and
            // moves no elements.
            if (posi.pos > long_fila_vieja) {
                posi.fila = f + 1;
                posi.pos -= long_fila_vieja;
            }
        }
    }
    // Neither the pass nor the split has changed the number of elements, so num_elems grows only
    // here, and only if the row really got longer.
    uint32_t antes = array->long_filas[posi.fila];
    arr_InsertaEnPosicion(array, &posi, copia);
    if (array->long_filas[posi.fila] > antes)
        array->num_elems++;
    return array->num_elems;
}

// Removes element i and returns the count that remains. When the row held just that element the
// row goes too, so no empty row is left behind.
uint32_t arr_BorrarTipo(array_t *array, uint32_t i, uint32_t tipo_elem)
{
    if (!entrada(array))
        return 0;
    if (!tipo_correcto(array, tipo_elem))
        return array->num_elems;
    posicion_array_t posi;
    if (!arr_Posicion(array, i, &posi))
        return array->num_elems;
    arr_BorraEnPosicion(array, &posi);
    array->num_elems--;
    return array->num_elems;
}

/* ------------------------------------------------------------------ */
/* Size changes                                                        */
/* ------------------------------------------------------------------ */

// Every row but the last full, same order (no checks).
static void compacta(array_t *array)
{
    if (array->num_filas == 0)
        return;
    uint32_t L = array->long_max_fila_en_elem;
    // Counts the elements from row i to the end. It serves to avoid enlarging a row for more
    // elements than are left behind it.
    uint32_t restantes = array->num_elems;
    for (uint32_t i = 0; i + 1 < array->num_filas; i++) {
        if (array->long_filas[i] == 0)
            continue;
        uint32_t libre = array->max_long_filas[i] - array->long_filas[i];
        uint32_t despues = restantes - array->long_filas[i];
        if (array->max_long_filas[i] < L && libre < despues) {
            // Asks for the smaller of two needs: what takes the row to its limit, or what holds
            // all the elements still to come. With 10 slots free, 30 elements behind and 80 slots
            // to the limit, it asks for 20.
            uint32_t peticion = L - array->max_long_filas[i];
            if (despues - libre < peticion)
                peticion = despues - libre;
            uint32_t cap = array->max_long_filas[i];
            arr_AmpliaFila(array, i, peticion);
            // arr_AmpliaFila may add more than was asked; only the request is counted, which is
            // already enough for all that can be moved in. When it added less, the free room is
            // measured again from the tables.
            if (array->max_long_filas[i] - cap >= peticion)
                libre += peticion;
            else
                libre = array->max_long_filas[i] - array->long_filas[i];
        }
        restantes = despues;
        for (uint32_t j = i + 1; j < array->num_filas && libre > 0; j++) {
            uint32_t e = libre < array->long_filas[j] ? libre : array->long_filas[j];
            if (e > 0) {
                arr_MueveElementos(array, i, array->long_filas[i], j, 0, e);
                restantes -= e;
                libre -= e;
            }
        }
    }
    arr_QuitaFilasVacias(array);
    arr_ExtiendeFilasLlenas(array);
}

void arr_Compactar(array_t *array)
{
    if (!entrada(array))
        return;
    compacta(array);
}

// Enlarges the array to nuevo_tamanyo elements, the new ones zero. The rows are compacted first,
// so that free room is left only in the last row. With 30 of 50 slots used there and 45 elements
// wanted, 20 come from that row and 25 from new rows.
void arr_AmpliaInterno(array_t *array, uint32_t nuevo_tamanyo)
{
    ASERTO(array);
    if (array == NULL)
        return;
    ASERTO(nuevo_tamanyo > array->num_elems);
    if (nuevo_tamanyo <= array->num_elems)
        return;
    compacta(array);
    uint32_t faltan = nuevo_tamanyo - array->num_elems;
    if (array->num_filas > 0) {
        uint32_t u = array->num_filas - 1;
        uint32_t libre = array->max_long_filas[u] - array->long_filas[u];
        if (libre > 0) {
            uint32_t toma = faltan < libre ? faltan : libre;
            array->long_filas[u] += toma;   // the slots are already zero
            array->num_elems += toma;
            arr_ExtiendeFilasLlenas(array);
            faltan -= toma;
        }
    }
    if (faltan > 0)
        arr_AnyadeFilas(array, faltan);
}

// Cuts elements from the end, row by row, without giving memory back from the row that is only
// shortened. The starts of the remaining rows do not depend on what comes after them, so they need
// no correction.
void arr_ReduceInterno(array_t *array, uint32_t nuevo_tamanyo)
{
    ASERTO(array);
    if (array == NULL)
        return;
    ASERTO(nuevo_tamanyo < array->num_elems);
    ASERTO(array->num_elems - nuevo_tamanyo < INT_MAX);
    if (nuevo_tamanyo >= array->num_elems)
        return;
    size_t s = array->size_elem;
    for (uint32_t f = array->num_filas; f-- > 0 && array->num_elems > nuevo_tamanyo;) {
        uint32_t lon = array->long_filas[f];
        uint32_t corte = array->num_elems - nuevo_tamanyo;
        if (corte > lon)
            corte = lon;
        // The removed elements are cleared because a later arr_AmpliaInterno may bring those slots
        // back into use and counts on finding them at zero.
        memset(array->buffer[f] + (size_t)(lon - corte) * s, 0, (size_t)corte * s);
        if (array->filas_llenas > f)
            array->filas_llenas = f;
        array->long_filas[f] -= corte;
        array->num_elems -= corte;
    }
    arr_QuitaFilasVacias(array);
}

/* ------------------------------------------------------------------ */
/* Walks                                                               */
/* ------------------------------------------------------------------ */

// Calls accion with the shape of the element type.
static void llama_accion(uint32_t tipo, arr_funcion_t accion, char *e, void *dato)
{
    switch (tipo) {
    case elem_BYTE:
    case elem_U_CHAR:
        ((void (*)(unsigned char *, void *))accion)((unsigned char *)e, dato);
        break;
    case elem_BOOL:
        ((void (*)(BOOL *, void *))accion)((BOOL *)e, dato);
        break;
    case elem_CHAR:
        ((arr_accion_char_t)accion)(e, dato);
        break;
    case elem_U_SHORT:
        ((arr_accion_ushort_t)accion)((uint16_t *)e, dato);
        break;
    case elem_SHORT:
        ((void (*)(int16_t *, void *))accion)((int16_t *)e, dato);
        break;
    case elem_U_LONG:
        ((void (*)(uint32_t *, void *))accion)((uint32_t *)e, dato);
        break;
    case elem_LONG:
        ((void (*)(int32_t *, void *))accion)((int32_t *)e, dato);
        break;
    case elem_DOUBLE:
        ((void (*)(double *, void *))accion)((double *)e, dato);
        break;
    case elem_PUNTERO:
        ((arr_accion_puntero_t)accion)((void **)e, dato);
        break;
    case elem_CADENA:
        ((arr_accion_cadena_t)accion)((char **)e, dato);
        break;
    case elem_PUNTO2D: {
        arr_punto2d_t *p = (arr_punto2d_t *)e;
        ((arr_accion_punto2d_t)accion)(&p->x, &p->y, dato);
        break;
    }
    case elem_PUNTO2DX: {
        arr_punto2dx_t *p = (arr_punto2dx_t *)e;
        ((arr_accion_punto2dx_t)accion)(&p->x, &p->y, &p->datos, dato);
        break;
    }
    case elem_PUNTO3D: {
        arr_punto3d_t *p = (arr_punto3d_t *)e;
        ((arr_accion_punto3d_t)accion)(&p->x, &p->y, &p->z, dato);
        break;
    }
    case elem_PUNTO3DX: {
        arr_punto3dx_t *p = (arr_punto3dx_t *)e;
        ((arr_accion_punto3dx_t)accion)(&p->x, &p->y, &p->z, &p->datos, dato);
        break;
    }
    default:
        ERROR_INTERNO();
        break;
    }
}

// Visits at most num elements from posi on, in order.  The tables are read
// again after every call, so a callback that changed the array (after an
// ignored check) can make the walk skip or repeat elements but never run
// past a row or for ever.
template <class Visita>
static void recorre_desde(array_t *array, posicion_array_t posi, uint32_t num, Visita visita)
{
    // The former value is kept and restored, so that a walk started from within a callback does
    // not clear the mark while the outer walk is still running.
    BOOL previo = array->en_bucle;
    array->en_bucle = CIERTO;
    uint32_t hechos = 0;
    while (hechos < num && posi.fila < array->num_filas) {
        // Handles both the end of a row and an empty row, and does not count towards num. The next
        // turn tests the row number again before anything is read.
        if (posi.pos >= array->long_filas[posi.fila]) {
            posi.fila++;
            posi.pos = 0;
            continue;
        }
        visita(array->buffer[posi.fila] + (size_t)posi.pos * array->size_elem);
        hechos++;
        posi.pos++;
    }
    array->en_bucle = previo;
}

// Shared test of the walks that call a typed callback. Bit elements are refused because
// llama_accion has no form for them.
static BOOL accion_valida(const array_t *array, arr_funcion_t accion, uint32_t tipo_elem)
{
    if (!tipo_correcto(array, tipo_elem))
        return FALSO;
    ASERTO_PUNTERO(accion);
    if (accion == NULL)
        return FALSO;
    if (tipo_elem == elem_BIT) {
        ERROR_INTERNO();
        return FALSO;
    }
    return CIERTO;
}

void arr_RecorrerTipo(array_t *array, arr_funcion_t accion, void *dato, uint32_t tipo_elem)
{
    if (!entrada(array) || !accion_valida(array, accion, tipo_elem))
        return;
    posicion_array_t inicio = { 0, 0 };
    recorre_desde(array, inicio, array->num_elems,
                  [&](char *e) { llama_accion(tipo_elem, accion, e, dato); });
}

// Visits from inicio to fin, both included. The order is that of the array: on a circular one a
// range that passes the end is not followed round, but reported and left unvisited.
void arr_RecorrerRangoTipo(array_t *array, uint32_t inicio, uint32_t fin, arr_funcion_t accion,
                           void *dato, uint32_t tipo_elem)
{
    if (!entrada(array) || !accion_valida(array, accion, tipo_elem))
        return;
    posicion_array_t inic, final;
    if (!arr_Posicion(array, inicio, &inic) || !arr_Posicion(array, fin, &final))
        return;
    BOOL en_orden = arr_EsAnteriorIgualPosicion(&inic, &final);
    ASERTO_TEXTO(en_orden, "arr_EsAnteriorIgualPosicion(&inic, &fin)");
    if (!en_orden)
        return;
    // Both positions are turned back into indices to count the elements. From row 0, offset 8, to
    // row 1, offset 2, with row 1 starting at 10, it is 12 - 8 + 1 = 5.
    uint32_t num = array->acumulado_filas[final.fila] + final.pos
                   - (array->acumulado_filas[inic.fila] + inic.pos) + 1;
    recorre_desde(array, inic, num, [&](char *e) { llama_accion(tipo_elem, accion, e, dato); });
}

static BOOL datos_validos(const array_t *array, arr_operacion_t operacion)
{
    ASERTO(operacion);
    if (operacion == NULL)
        return FALSO;
    ASERTO(array->tipo_elem == elem_PUNTERO || array->tipo_elem == elem_PUNTO2DX || array->tipo_elem == elem_PUNTO3DX);
    return (array->tipo_elem == elem_PUNTERO || array->tipo_elem == elem_PUNTO2DX
            || array->tipo_elem == elem_PUNTO3DX) ? CIERTO : FALSO;
}

// Takes the user pointer out of an element. The default case stands for PUNTO3DX, so datos_validos
// must have passed before.
static void *datos_de(uint32_t tipo, const char *e)
{
    switch (tipo) {
    case elem_PUNTERO: return *(void *const *)e;
    case elem_PUNTO2DX: return ((const arr_punto2dx_t *)e)->datos;
    default: return ((const arr_punto3dx_t *)e)->datos;
    }
}

void arr_RecorrerDatos(array_t *array, arr_operacion_t operacion)
{
    arr_RecorrerDatosDesde(array, 0, operacion);
}

void arr_RecorrerDatosDesde(array_t *array, uint32_t desde, arr_operacion_t operacion)
{
    if (!entrada(array) || !datos_validos(array, operacion))
        return;
    // Starting at or past the end is taken as nothing to do, without a report. It also keeps an
    // empty array away from arr_Posicion, and keeps a circular one from starting again at the
    // front.
    if (desde >= array->num_elems)
        return;
    posicion_array_t posi;
    if (!arr_Posicion(array, desde, &posi))
        return;
    uint32_t tipo = array->tipo_elem;
    recorre_desde(array, posi, array->num_elems - desde,
                  [&](char *e) { operacion(datos_de(tipo, e)); });
}

/* ------------------------------------------------------------------ */
/* Sort                                                                */
/* ------------------------------------------------------------------ */

int arr_ComparaDoubleDefecto(const void *a, const void *b, void *)
{
    double x = *(const double *)a, y = *(const double *)b;
    return x < y ? -1 : (x > y ? 1 : 0);
}

int arr_ComparaUShortDefecto(const void *a, const void *b, void *)
{
    // The subtraction cannot overflow, since both values are widened to int and the result lies
    // between -65535 and 65535.
    return (int)*(const uint16_t *)a - (int)*(const uint16_t *)b;
}

// Pivot draws: a small generator of the sort's own, restarted at every
// sort, so that sorting never disturbs the caller's rand() sequence.
struct azar_t {
    uint64_t estado;
    uint32_t siguiente() {
        estado = estado * 6364136223846793005ULL + 1442695040888963407ULL;
        // The upper bits are used because the low bits of a generator of this kind repeat after
        // very few draws. The result has 31 bits.
        return (uint32_t)(estado >> 33);
    }
};

template <class T, class Menor>
static void criba(T *v, size_t raiz, size_t n, Menor &menor)
{
    for (;;) {
        size_t hijo = 2 * raiz + 1;
        if (hijo >= n)
            return;
        if (hijo + 1 < n && menor(v[hijo], v[hijo + 1]))
            hijo++;
        if (!menor(v[raiz], v[hijo]))
            return;
        std::swap(v[raiz], v[hijo]);
        raiz = hijo;
    }
}

template <class T, class Menor>
static void ordena_monticulo(T *v, size_t n, Menor &menor)
{
    // The elements from n / 2 on have no children and are heaps already, so building starts just
    // before them and goes back to the root.
    for (size_t i = n / 2; i-- > 0;)
        criba(v, i, n, menor);
    // The greatest element is at the root; it is swapped to the end of the heap, which then
    // shrinks by one. The test comes before the decrement, so 0 or 1 elements do nothing.
    for (size_t fin = n; fin-- > 1;) {
        std::swap(v[0], v[fin]);
        criba(v, 0, fin, menor);
    }
}

template <class T, class Menor>
static void ordena_insercion(T *v, size_t n, Menor &menor)
{
    for (size_t i = 1; i < n; i++) {
        T t = v[i];
        size_t j = i;
        while (j > 0 && menor(t, v[j - 1])) {
            v[j] = v[j - 1];
            j--;
        }
        v[j] = t;
    }
}

// Quicksort over contiguous memory: median-of-three pivots (one of them
// drawn at random), a pending-partition stack instead of recursion, the
// smaller side first so the stack stays short, heapsort when a range goes
// too deep, insertion sort for short ranges.  Every scan is bounded by the
// range, so an inconsistent comparator gives some order, never an overrun.
template <class T, class Menor>
static void ordena_contiguo(T *v, size_t n, Menor menor)
{
    struct tramo_t { size_t ini, num; int prof; };
    tramo_t pila[96];
    int cima = 0;
    int prof_max = 2;
    // Allows about twice the depth of an even split: for 1000 elements the loop runs 9 times and
    // gives 20. A range that uses up its share is being split badly and goes to the heapsort,
    // which keeps the total cost near n log n.
    for (size_t k = n; k > 1; k >>= 1)
        prof_max += 2;
    azar_t azar = { 0 };
    pila[cima++] = { 0, n, prof_max };
    while (cima > 0) {
        tramo_t t = pila[--cima];
        for (;;) {
            T *b = v + t.ini;
            size_t m = t.num;
            if (m <= 16) {
                ordena_insercion(b, m, menor);
                break;
            }
            // The second test keeps one place free on the stack for the push made after the split.
            // Stacking the larger side halves the range in hand at least each time, so the stack
            // would be short of places only for sizes no memory can hold.
            if (t.prof <= 0 || cima >= (int)(sizeof(pila) / sizeof(pila[0])) - 1) {
                ordena_monticulo(b, m, menor);
                break;
            }
            // Gives an offset from 1 to m - 2, never one of the ends, so that three different
            // places are compared. m is above 16 here, which also keeps the divisor from being
            // zero.
            size_t r = 1 + azar.siguiente() % (m - 2);
            size_t a = 0, c = m - 1;
            // Median of b[a], b[r], b[c].
            size_t med;
            if (menor(b[a], b[r]))
                med = menor(b[r], b[c]) ? r : (menor(b[a], b[c]) ? c : a);
            else
                med = menor(b[a], b[c]) ? a : (menor(b[r], b[c]) ? c : r);
            // The pivot is copied because the swaps below may move it. Being the median of three,
            // it has an element not smaller than itself before the last place, so with a
            // consistent comparator i stops there and both sides get at least one element.
            T pivote = b[med];
            size_t i = 0, j = m - 1;
            for (;;) {
                // Both scans stop at elements equal to the pivot. That swaps some equal elements
                // needlessly, but splits a range of equal values down the middle instead of one
                // element at a time. It also means that equal elements may change their relative
                // order.
                while (i < m - 1 && menor(b[i], pivote))
                    i++;
                while (j > 0 && menor(pivote, b[j]))
                    j--;
                if (i >= j)
                    break;
                std::swap(b[i], b[j]);
                i++;
                j--;
            }
            if (j >= m - 1) {
                // Only a comparator that contradicts itself leaves the right
                // part empty; in check mode that is reported, and the split
                // is kept inside the range all the same.
                if (arr_ModoPrueba())
                    ASERTO_TEXTO(j < m - 1, "arr_EsAnteriorIgualPosicion(&izq, &(trozo->der))");
                j = m - 2;
            }
            size_t izq = j + 1, der = m - izq;
            int prof = t.prof - 1;
            if (izq < der) {
                pila[cima++] = { t.ini + izq, der, prof };
                t = { t.ini, izq, prof };
            } else {
                pila[cima++] = { t.ini, izq, prof };
                t = { t.ini + izq, der, prof };
            }
        }
    }
}

// A group of N bytes that can be copied and swapped by plain assignment. It lets the sort move
// elements of any type knowing only their size.
template <size_t N>
struct bloque_t {
    unsigned char b[N];
};

template <size_t N>
static void ordena_bloques(char *base, size_t n, arr_compara_direcciones_t compara, void *contexto)
{
    // The comparator may be handed the address of a temporary copy, such as the pivot, and not of
    // a place in the array. It must judge by the contents alone.
    ordena_contiguo((bloque_t<N> *)base, n, [compara, contexto](const bloque_t<N> &x, const bloque_t<N> &y) {
        return compara(x.b, y.b, contexto) < 0;
    });
}

static void ordena_memoria(char *base, size_t n, size_t s, arr_compara_direcciones_t compara, void *contexto)
{
    // The two default comparators are recognised by address and replaced by a comparison the
    // compiler can expand in place, giving the same order without a call per pair. The size is
    // tested as well because the memory is about to be read as that type.
    if (compara == arr_ComparaDoubleDefecto && s == sizeof(double)) {
        ordena_contiguo((double *)base, n, [](double x, double y) { return x < y; });
        return;
    }
    if (compara == arr_ComparaUShortDefecto && s == sizeof(uint16_t)) {
        ordena_contiguo((uint16_t *)base, n, [](uint16_t x, uint16_t y) { return x < y; });
        return;
    }
    // The size has to be known at compile time, hence one case for each. An element type with a
    // new size needs a case of its own; without it the error is reported and the elements stay
    // unsorted.
    switch (s) {
    case 1: ordena_bloques<1>(base, n, compara, contexto); break;
    case 2: ordena_bloques<2>(base, n, compara, contexto); break;
    case 4: ordena_bloques<4>(base, n, compara, contexto); break;
    case 8: ordena_bloques<8>(base, n, compara, contexto); break;
    case 16: ordena_bloques<16>(base, n, compara, contexto); break;
    case 24: ordena_bloques<24>(base, n, compara, contexto); break;
    case 32: ordena_bloques<32>(base, n, compara, contexto); break;
    default: ERROR_INTERNO(); break;
    }
}

static BOOL s_prueba_sin_memoria_orden = FALSO;   // see arr_PruebaSinMemoriaOrden

// Heapsort over the rows as they are, element by element through their
// addresses: no memory beyond one element, for when the work buffer of the
// sort cannot be had.  Slower than the contiguous sort, never unsorted.
static void ordena_en_filas(array_t *array, arr_compara_direcciones_t compara, void *contexto,
                            uint32_t tipo_elem)
{
    size_t s = array->size_elem;
    unsigned char t[ARR_MAX_TAMANYO_ELEM];
    // Indices are turned into addresses anew on every access, each through arr_Posicion. That
    // lookup is what makes this way slower, but no table is changed here, so the addresses hold
    // during a comparison or a swap.
    auto e = [&](uint32_t i) { return arr_DireccionTipo(array, i, tipo_elem); };
    auto menor = [&](uint32_t a, uint32_t b) { return compara(e(a), e(b), contexto) < 0; };
    auto cambia = [&](uint32_t a, uint32_t b) {
        char *x = e(a), *y = e(b);
        if (x == NULL || y == NULL)
            return;
        memcpy(t, x, s);
        memcpy(x, y, s);
        memcpy(y, t, s);
    };
    auto criba_filas = [&](uint32_t raiz, uint32_t n) {
        for (;;) {
            // Computed in 64 bits because twice an index of 2^31 or more would wrap in 32 bits and
            // point back into the heap.
            uint64_t hijo = 2 * (uint64_t)raiz + 1;
            if (hijo >= n)
                return;
            if (hijo + 1 < n && menor((uint32_t)hijo, (uint32_t)hijo + 1))
                hijo++;
            if (!menor(raiz, (uint32_t)hijo))
                return;
            cambia(raiz, (uint32_t)hijo);
            raiz = (uint32_t)hijo;
        }
    };
    uint32_t n = array->num_elems;
    for (uint32_t i = n / 2; i-- > 0;)
        criba_filas(i, n);
    for (uint32_t fin = n; fin-- > 1;) {
        cambia(0, fin);
        criba_filas(0, fin);
    }
}

// Sorts in place where there is a single row; otherwise it gathers the rows in one buffer, sorts
// that and deals the elements out again. Equal elements are not guaranteed to keep their order.
void arr_ordenar_interno(array_t *array, arr_compara_direcciones_t compara, void *contexto,
                         uint32_t tipo_elem)
{
    ASERTO(compara);
    if (compara == NULL || !entrada(array) || !tipo_correcto(array, tipo_elem))
        return;
    if (array->num_elems < 2)
        return;
    // Compacting may leave a single row, which then needs no buffer. With a refused enlargement
    // several partly filled rows can remain, and the code below allows for that by using the real
    // length of each.
    if (array->num_filas > 1)
        compacta(array);
    size_t s = array->size_elem;
    if (array->num_filas == 1) {
        ASERTO(array->num_elems == array->long_filas[0]);
        ordena_memoria(array->buffer[0], array->long_filas[0], s, compara, contexto);
        return;
    }
    // Several rows: the suite has always restarted the standard generator
    // here, and callers' pseudo-random sequences may rely on it.
    srand(0);
    size_t bytes = (size_t)array->num_elems * s;
    char *todo;
    if (s_prueba_sin_memoria_orden) {   // as an exhaustion answered with Ignore
        s_prueba_sin_memoria_orden = FALSO;
        mem_error_sin_memoria(1, bytes, 0, NULL);
        todo = NULL;
    } else {
        todo = (char *)mem_malloc(bytes);
    }
    if (todo == NULL) {
        // The exhaustion has been reported; the array is sorted where it lies.
        ordena_en_filas(array, compara, contexto, tipo_elem);
        return;
    }
    size_t hecho = 0;
    for (uint32_t f = 0; f < array->num_filas; f++) {
        memcpy(todo + hecho, array->buffer[f], (size_t)array->long_filas[f] * s);
        hecho += (size_t)array->long_filas[f] * s;
    }
    ordena_memoria(todo, array->num_elems, s, compara, contexto);
    hecho = 0;
    // The row lengths have not changed since the elements were gathered, so the same loop puts
    // back exactly as many as it took. Starts and filas_llenas remain valid, since only the
    // contents differ.
    for (uint32_t f = 0; f < array->num_filas; f++) {
        memcpy(array->buffer[f], todo + hecho, (size_t)array->long_filas[f] * s);
        hecho += (size_t)array->long_filas[f] * s;
    }
    mem_free(todo);
}

// Makes one later sort behave as if its buffer had been refused, to exercise ordena_en_filas. The
// mark is spent only by a sort that still has several rows after compacting; sorts of a single row
// leave it pending.
void arr_PruebaSinMemoriaOrden(void)
{
    s_prueba_sin_memoria_orden = CIERTO;
}
