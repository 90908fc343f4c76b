// arrayfich.cpp - typed arrays stored whole in binary and text data files
// and in the records of indexed files.
// See arrayfich.h for the forms.
//
// The binary form of scalars and plain points is the rows' bytes as they
// stand (the suite's stored values are little-endian, as the memory of the
// machines it runs on), so a row is written or read with one call.  The
// generic forms report as the row storage does ("arrayprv"), the typed,
// string and pointer members as the array interface ("array"), whose
// sources they are part of.
#define MODULO_FUENTE "arrayprv (BASICOS)"

#include "arrayfich.h"

#include <bit>
#include <climits>
#include <cstring>

#include "arrayprv.h"
#include "idxdatos.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkrest.h"
#include "velkstr.h"
#include "velktxt.h"

static_assert(std::endian::native == std::endian::little,
              "the binary form of an array is its rows' bytes");


/* ------------------------------------------------------------------ */
/* Shared checks                                                       */
/* ------------------------------------------------------------------ */

// The entry checks of every form: the full check in check mode, else the
// pointer and the mark.  FALSO: do not go on.
static BOOL entrada(const array_t *array, const char *modulo, int linea)
{
    if (arr_ModoPrueba())
        return arr_Comprueba(array);
    if (array == NULL) {
        error_aserto("(array) != NULL", modulo, linea);
        return FALSO;
    }
    if (array->mascara_debug != MASCARA_DEBUG) {
        error_aserto("array->mascara_debug == MASCARA_DEBUG", modulo, linea);
        return FALSO;
    }
    return CIERTO;
}

#define ENTRADA(array) entrada((array), MODULO_FUENTE, __LINE__)

#define COMPRUEBA_FICHERO(f)   \
    do {                       \
        ASERTO_PUNTERO(f);     \
        if ((f) == NULL)       \
            return;            \
    } while (0)

// A count n read from f, to follow the ya elements of an array, whose
// elements take at least minimo bytes in all: a count that would take the
// array past 2^32 elements or that the file cannot hold stops the program.
static void comprueba_cuenta(FILE *f, uint32_t ya, uint32_t n, uint64_t minimo)
{
    if ((uint64_t)ya + n > UINT32_MAX)
        vio_error_lectura(f);
    rest_exige(f, minimo);
}

// Grows the array by n elements after its ya (n bits of an empty elem_BIT
// array); FALSO when the growth was refused (memory, an ignored check).
static BOOL amplia(array_t *array, uint32_t ya, uint32_t n)
{
    if (array->tipo_elem == elem_BIT) {
        arr_Ampliar(array, n);
        return array->num_bits == n && array->num_elems == (uint32_t)(((uint64_t)n + 7) / 8);
    }
    arr_Ampliar(array, ya + n);
    return array->num_elems == ya + n ? CIERTO : FALSO;
}

static BOOL es_de_punteros(uint32_t tipo)
{
    return (tipo == elem_PUNTERO || tipo == elem_CADENA || tipo == elem_PUNTO2DX
            || tipo == elem_PUNTO3DX) ? CIERTO : FALSO;
}

// Types with a text form.
static BOOL tiene_texto(uint32_t tipo)
{
    switch (tipo) {
    case elem_BIT: case elem_BYTE: case elem_U_CHAR: case elem_BOOL: case elem_CHAR:
    case elem_U_SHORT: case elem_SHORT: case elem_U_LONG: case elem_LONG: case elem_DOUBLE:
    case elem_CADENA: case elem_PUNTO2D: case elem_PUNTO3D:
        return CIERTO;
    default:
        return FALSO;
    }
}

// Visits every element in index order, with its address.
template <class Visita>
static void cada_elemento(const array_t *array, Visita visita)
{
    for (uint32_t f = 0; f < array->num_filas; f++)
        for (uint32_t p = 0; p < array->long_filas[f]; p++)
            visita(array->buffer[f] + (size_t)p * array->size_elem);
}

/* ------------------------------------------------------------------ */
/* Binary form of scalars and plain points                             */
/* ------------------------------------------------------------------ */

void arr_GrabarBinTipo(array_t *array, FILE *fichero, uint32_t tipo)
{
    if (!ENTRADA(array))
        return;
    ASERTO(array->tipo_elem == tipo);
    if (array->tipo_elem != tipo)
        return;
    ASERTO(array->tipo_elem != elem_PUNTERO && array->tipo_elem != elem_CADENA && array->tipo_elem != elem_PUNTO2DX && array->tipo_elem != elem_PUNTO3DX);
    if (es_de_punteros(tipo))
        return;
    COMPRUEBA_FICHERO(fichero);

    // Everything is checked before the count goes out, so that a refusal
    // never leaves a count without its elements.
    for (uint32_t f = 0; f < array->num_filas; f++) {
        size_t bytes_a_escribir = (size_t)array->long_filas[f] * array->size_elem;
        ASERTO(bytes_a_escribir < USHRT_MAX);
        if (bytes_a_escribir >= USHRT_MAX)
            return;
    }
    uint32_t cuenta = array->num_elems;
    if (tipo == elem_BIT) {
        uint32_t bytes_de_bits = (uint32_t)(((uint64_t)array->num_bits + 7) / 8);
        ASERTO(array->num_elems == bytes_de_bits);
        if (array->num_elems != bytes_de_bits)
            return;
        cuenta = array->num_bits;
    }

    bin_graba_ulong(cuenta, fichero);
    for (uint32_t f = 0; f < array->num_filas; f++)
        bin_graba_bytes(array->buffer[f], (uint16_t)((size_t)array->long_filas[f] * array->size_elem), fichero);
}

// Reads and drops n bytes, keeping the file in step after a refusal.
static void descarta(FILE *f, uint64_t n)
{
    char buffer[LONG_MAX_FILA_EN_BYTES];
    while (n > 0) {
        uint16_t trozo = n < sizeof buffer ? (uint16_t)n : (uint16_t)sizeof buffer;
        bin_lee_bytes(buffer, trozo, f);
        n -= trozo;
    }
}

void arr_LeerBinTipo(array_t *array, FILE *fichero, uint32_t tipo)
{
    if (!ENTRADA(array))
        return;
    ASERTO(array->tipo_elem == tipo);
    if (array->tipo_elem != tipo)
        return;
    ASERTO(array->tipo_elem != elem_PUNTERO && array->tipo_elem != elem_CADENA && array->tipo_elem != elem_PUNTO2DX && array->tipo_elem != elem_PUNTO3DX);
    if (es_de_punteros(tipo))
        return;
    COMPRUEBA_FICHERO(fichero);

    uint32_t n = bin_lee_ulong(fichero);
    if (n == 0)
        return;
    uint32_t ya = array->num_elems;
    uint64_t bytes = (uint64_t)n * array->size_elem;
    if (tipo == elem_BIT) {
        bytes = ((uint64_t)n + 7) / 8;
        comprueba_cuenta(fichero, 0, n, bytes);
        ASERTO(array->num_elems == 0);
        ASERTO(array->num_bits == 0);
        if (array->num_elems != 0 || array->num_bits != 0) {
            descarta(fichero, bytes);   // bits cannot follow bits already there
            return;
        }
        ya = 0;
    } else {
        comprueba_cuenta(fichero, ya, n, bytes);
    }
    if (!amplia(array, ya, n))
        return;

    // The new elements run from index ya to the end, the rest of one row and
    // then whole rows.
    posicion_array_t posi;
    if (!arr_Posicion(array, ya, &posi))
        return;
    for (uint32_t f = posi.fila; f < array->num_filas; f++) {
        uint32_t desde = (f == posi.fila) ? posi.pos : 0;
        size_t bytes_a_leer = (size_t)(array->long_filas[f] - desde) * array->size_elem;
        ASERTO(bytes_a_leer <= LONG_MAX_FILA_EN_BYTES);
        if (bytes_a_leer > LONG_MAX_FILA_EN_BYTES)
            return;
        bin_lee_bytes(array->buffer[f] + (size_t)desde * array->size_elem, (uint16_t)bytes_a_leer, fichero);
    }
}

/* ------------------------------------------------------------------ */
/* Text form                                                           */
/* ------------------------------------------------------------------ */

// Every string goes as one whole line, which cannot hold a line feed nor
// TAM_BUFFER characters or more.  All are checked before the count goes out:
// a string the form cannot carry fails its check and nothing at all is
// written, so that the caller's file never gets a count without its lines.
static BOOL cadenas_en_linea(const array_t *array)
{
    BOOL caben = CIERTO;
    cada_elemento(array, [&](const char *e) {
        const char *str = *(const char *const *)e;
        if (str == NULL || !caben)
            return;
        if (strchr(str, '\n') != NULL) {
            ASERTO(strchr(str, '\n') == NULL);
            caben = FALSO;
        } else if (strlen(str) >= TAM_BUFFER) {
            ASERTO(strlen(str) < TAM_BUFFER);
            caben = FALSO;
        }
    });
    return caben;
}

static void graba_txt_cadenas(array_t *array, FILE *f)
{
    if (!cadenas_en_linea(array))
        return;
    txt_graba_ulong_ln(array->num_elems, f);
    cada_elemento(array, [&](const char *e) {
        const char *cadena = *(const char *const *)e;
        ASERTO_PUNTERO(cadena);   // no text form for an absent string: it goes empty
        if (cadena == NULL)
            cadena = "";
        txt_graba_linea(cadena, f);
    });
}

void arr_GrabarTxtTipo(array_t *array, FILE *fichero, uint32_t tipo)
{
    if (!ENTRADA(array))
        return;
    ASERTO(array->tipo_elem == tipo);
    if (array->tipo_elem != tipo)
        return;
    COMPRUEBA_FICHERO(fichero);
    if (!tiene_texto(tipo)) {
        ERROR_INTERNO();
        return;
    }
    if (tipo == elem_CADENA) {
        graba_txt_cadenas(array, fichero);
        return;
    }
    if (tipo == elem_BIT) {
        uint32_t n = array->num_bits;
        txt_graba_ulong_ln(n, fichero);
        for (uint32_t i = 0; i < n; i++)
            txt_graba_palabra_bool(fichero, arr_GetBIT(array, i), "1", "0");
        return;
    }
    txt_graba_ulong_ln(array->num_elems, fichero);
    cada_elemento(array, [&](const char *e) {
        switch (tipo) {
        case elem_BYTE:
        case elem_U_CHAR:
            txt_graba_uchar_ln(*(const unsigned char *)e, fichero);
            break;
        case elem_CHAR:
            txt_graba_char_ln(*e, fichero);
            break;
        case elem_BOOL: {
            BOOL v;
            memcpy(&v, e, sizeof v);
            txt_graba_bool(v, fichero);
            break;
        }
        case elem_U_SHORT: {
            uint16_t v;
            memcpy(&v, e, sizeof v);
            txt_graba_ushort_ln(v, fichero);
            break;
        }
        case elem_SHORT: {
            int16_t v;
            memcpy(&v, e, sizeof v);
            txt_graba_short_ln(v, fichero);
            break;
        }
        case elem_U_LONG: {
            uint32_t v;
            memcpy(&v, e, sizeof v);
            txt_graba_ulong_ln(v, fichero);
            break;
        }
        case elem_LONG: {
            int32_t v;
            memcpy(&v, e, sizeof v);
            txt_graba_long_ln(v, fichero);
            break;
        }
        case elem_DOUBLE: {
            double v;
            memcpy(&v, e, sizeof v);
            txt_graba_double_ln(v, fichero);
            break;
        }
        case elem_PUNTO2D: {
            arr_punto2d_t p;
            memcpy(&p, e, sizeof p);
            txt_graba_double(p.x, fichero);
            txt_graba_double_ln(p.y, fichero);
            break;
        }
        case elem_PUNTO3D: {
            arr_punto3d_t p;
            memcpy(&p, e, sizeof p);
            txt_graba_double(p.x, fichero);
            txt_graba_double(p.y, fichero);
            txt_graba_double_ln(p.z, fichero);
            break;
        }
        default:
            ERROR_INTERNO();
            break;
        }
    });
}

// A char entry is the character and a tab on a line of their own.  The
// character is taken from the line as it stands: the general char reader
// skips blanks, tabs, commas and semicolons first, and would lose a char
// element that is one of them.  A line-feed element leaves an empty line
// with the tab on the next one.
static unsigned char lee_caracter(FILE *f)
{
    char linea[TAM_BUFFER];
    linea[0] = linea[1] = '\0';   // a NUL element reads as "\0\t", an empty line as ""
    if (!txt_lee_linea(f, linea, sizeof linea))
        vio_error_lectura(f);
    if (linea[0] == '\0' && linea[1] == '\0') {
        txt_lee_linea(f, linea, sizeof linea);
        return '\n';
    }
    return (unsigned char)linea[0];
}

// Each string is a whole line of at most TAM_BUFFER - 1 characters.
static void lee_txt_cadenas(array_t *array, FILE *f)
{
    uint32_t n = txt_lee_ulong_ln(f);
    if (n == 0)
        return;
    uint32_t ya = array->num_elems;
    comprueba_cuenta(f, ya, n, n);
    if (!amplia(array, ya, n))
        return;
    char linea[TAM_BUFFER];
    for (uint32_t i = 0; i < n; i++) {
        txt_lee_linea_buffer(f, linea, sizeof linea);
        arr_SetCADENA(array, ya + i, linea);
    }
}

// Reads one entry of a scalar or point type into valor (an element's bytes).
static void lee_entrada(FILE *f, uint32_t tipo, void *valor)
{
    switch (tipo) {
    case elem_BYTE:
    case elem_U_CHAR:
    case elem_CHAR:
        *(unsigned char *)valor = lee_caracter(f);
        break;
    case elem_BOOL: {
        BOOL v = txt_lee_bool(f);
        memcpy(valor, &v, sizeof v);
        break;
    }
    case elem_U_SHORT: {
        uint16_t v = txt_lee_ushort_ln(f);
        memcpy(valor, &v, sizeof v);
        break;
    }
    case elem_SHORT: {
        int16_t v = txt_lee_short_ln(f);
        memcpy(valor, &v, sizeof v);
        break;
    }
    case elem_U_LONG: {
        uint32_t v = txt_lee_ulong_ln(f);
        memcpy(valor, &v, sizeof v);
        break;
    }
    case elem_LONG: {
        int32_t v = txt_lee_long_ln(f);
        memcpy(valor, &v, sizeof v);
        break;
    }
    case elem_DOUBLE: {
        double v = txt_lee_double_ln(f);
        memcpy(valor, &v, sizeof v);
        break;
    }
    case elem_PUNTO2D: {
        arr_punto2d_t p;
        p.x = txt_lee_double(f);
        p.y = txt_lee_double_ln(f);
        memcpy(valor, &p, sizeof p);
        break;
    }
    case elem_PUNTO3D: {
        arr_punto3d_t p;
        p.x = txt_lee_double(f);
        p.y = txt_lee_double(f);
        p.z = txt_lee_double_ln(f);
        memcpy(valor, &p, sizeof p);
        break;
    }
    default:
        ERROR_INTERNO();
        break;
    }
}

void arr_LeerTxtTipo(array_t *array, FILE *fichero, uint32_t tipo)
{
    if (!ENTRADA(array))
        return;
    ASERTO(array->tipo_elem == tipo);
    if (array->tipo_elem != tipo)
        return;
    COMPRUEBA_FICHERO(fichero);
    if (!tiene_texto(tipo)) {
        ERROR_INTERNO();
        return;
    }
    if (tipo == elem_CADENA) {
        lee_txt_cadenas(array, fichero);
        return;
    }
    uint32_t n = txt_lee_ulong_ln(fichero);
    if (n == 0)
        return;
    if (tipo == elem_BIT) {
        comprueba_cuenta(fichero, 0, n, n);
        ASERTO(array->num_elems == 0);
        ASERTO(array->num_bits == 0);
        BOOL vacio = (array->num_elems == 0 && array->num_bits == 0) ? CIERTO : FALSO;
        if (vacio && !amplia(array, 0, n))
            return;
        // Bits cannot follow bits already there: then they are read and dropped.
        for (uint32_t i = 0; i < n; i++) {
            BOOL bit = txt_lee_palabra_bool(fichero, "1", "0");
            if (vacio)
                arr_SetBIT(array, i, bit);
        }
        return;
    }
    uint32_t ya = array->num_elems;
    comprueba_cuenta(fichero, ya, n, n);
    if (!amplia(array, ya, n))
        return;
    unsigned char valor[ARR_MAX_TAMANYO_ELEM];
    for (uint32_t i = 0; i < n; i++) {
        memset(valor, 0, sizeof valor);
        lee_entrada(fichero, tipo, valor);
        arr_SetTipo(array, ya + i, valor, tipo);
    }
}

/* ------------------------------------------------------------------ */
/* Indexed-record form                                                 */
/* ------------------------------------------------------------------ */

// Types with an indexed-record form: those of the text form.
#define tiene_forma_idx tiene_texto

// Bytes the indexed form of one element takes at the least (a string its
// length, a bit its BOOL byte).
static uint32_t minimo_idx(uint32_t tipo)
{
    switch (tipo) {
    case elem_U_SHORT: case elem_SHORT: case elem_CADENA:
        return 2;
    case elem_U_LONG: case elem_LONG:
        return 4;
    case elem_DOUBLE:
        return 8;
    case elem_PUNTO2D:
        return 16;
    case elem_PUNTO3D:
        return 24;
    default:
        return 1;
    }
}

// Whether the buffer still holds n elements of at least minimo bytes each
// after its cursor: a count beyond it is the buffer's own check of a read
// past its data, and nothing is read.
static BOOL cuenta_idx_cabe(const idx_datos_t *datos, uint32_t ya, uint32_t n, uint32_t minimo)
{
    uint64_t quedan = 0;
    if (datos->offset >= 0 && (uint32_t)datos->offset <= datos->ocupado)
        quedan = datos->ocupado - (uint32_t)datos->offset;
    BOOL cabe = ((uint64_t)ya + n <= UINT32_MAX && (uint64_t)n * minimo <= quedan) ? CIERTO : FALSO;
    ASERTO_TEXTO(cabe, "(unsigned long)(datos->offset + tam) <= datos->ocupado");
    return cabe;
}

#define COMPRUEBA_BUFFER(b)    \
    do {                       \
        ASERTO_PUNTERO(b);     \
        if ((b) == NULL)       \
            return;            \
    } while (0)

// A BOOL element as the buffer stores it; a value other than CIERTO and
// FALSO is the buffer's failed check and goes as CIERTO, so that the count
// and the values stay in step.
static void graba_bool_idx(BOOL v, idx_datos_t *b)
{
    if (v != CIERTO && v != FALSO) {
        idx_graba_bool(v, b);
        v = CIERTO;
    }
    idx_graba_bool(v, b);
}

void arr_GrabarIdxTipo(array_t *array, idx_datos_t *buffer, uint32_t tipo)
{
    if (!ENTRADA(array))
        return;
    ASERTO(array->tipo_elem == tipo);
    if (array->tipo_elem != tipo)
        return;
    COMPRUEBA_BUFFER(buffer);
    if (!tiene_forma_idx(tipo)) {
        ERROR_INTERNO();
        return;
    }
    if (tipo == elem_BIT) {
        uint32_t n = array->num_bits;
        idx_graba_ulong(n, buffer);
        for (uint32_t i = 0; i < n; i++)
            idx_graba_bool(arr_GetBIT(array, i), buffer);
        return;
    }
    idx_graba_ulong(array->num_elems, buffer);
    cada_elemento(array, [&](const char *e) {
        switch (tipo) {
        case elem_BYTE:
        case elem_U_CHAR:
        case elem_CHAR:
            idx_graba_byte(*(const BYTE *)e, buffer);
            break;
        case elem_BOOL: {
            BOOL v;
            memcpy(&v, e, sizeof v);
            graba_bool_idx(v, buffer);
            break;
        }
        case elem_U_SHORT:
        case elem_SHORT: {
            uint16_t v;
            memcpy(&v, e, sizeof v);
            idx_graba_ushort(v, buffer);
            break;
        }
        case elem_U_LONG:
        case elem_LONG: {
            uint32_t v;
            memcpy(&v, e, sizeof v);
            idx_graba_ulong(v, buffer);
            break;
        }
        case elem_DOUBLE: {
            double v;
            memcpy(&v, e, sizeof v);
            idx_graba_double(v, buffer);
            break;
        }
        case elem_CADENA: {
            const char *cadena = *(const char *const *)e;
            ASERTO_PUNTERO(cadena);   // an absent string goes empty, keeping the count
            idx_graba_cadena(cadena != NULL ? cadena : "", buffer);
            break;
        }
        case elem_PUNTO2D: {
            arr_punto2d_t p;
            memcpy(&p, e, sizeof p);
            idx_graba_double(p.x, buffer);
            idx_graba_double(p.y, buffer);
            break;
        }
        case elem_PUNTO3D: {
            arr_punto3d_t p;
            memcpy(&p, e, sizeof p);
            idx_graba_double(p.x, buffer);
            idx_graba_double(p.y, buffer);
            idx_graba_double(p.z, buffer);
            break;
        }
        default:
            ERROR_INTERNO();
            break;
        }
    });
}

// Reads one element of a scalar or point type into valor (an element's bytes).
static void lee_entrada_idx(idx_datos_t *b, uint32_t tipo, void *valor)
{
    switch (tipo) {
    case elem_BYTE:
    case elem_U_CHAR:
    case elem_CHAR:
        *(BYTE *)valor = idx_lee_byte(b);
        break;
    case elem_BOOL: {
        BOOL v = idx_lee_bool(b);
        memcpy(valor, &v, sizeof v);
        break;
    }
    case elem_U_SHORT:
    case elem_SHORT: {
        uint16_t v = idx_lee_ushort(b);
        memcpy(valor, &v, sizeof v);
        break;
    }
    case elem_U_LONG:
    case elem_LONG: {
        uint32_t v = idx_lee_ulong(b);
        memcpy(valor, &v, sizeof v);
        break;
    }
    case elem_DOUBLE: {
        double v = idx_lee_double(b);
        memcpy(valor, &v, sizeof v);
        break;
    }
    case elem_PUNTO2D: {
        arr_punto2d_t p;
        p.x = idx_lee_double(b);
        p.y = idx_lee_double(b);
        memcpy(valor, &p, sizeof p);
        break;
    }
    case elem_PUNTO3D: {
        arr_punto3d_t p;
        p.x = idx_lee_double(b);
        p.y = idx_lee_double(b);
        p.z = idx_lee_double(b);
        memcpy(valor, &p, sizeof p);
        break;
    }
    default:
        ERROR_INTERNO();
        break;
    }
}

void arr_LeerIdxTipo(array_t *array, idx_datos_t *buffer, uint32_t tipo)
{
    if (!ENTRADA(array))
        return;
    ASERTO(array->tipo_elem == tipo);
    if (array->tipo_elem != tipo)
        return;
    COMPRUEBA_BUFFER(buffer);
    if (!tiene_forma_idx(tipo)) {
        ERROR_INTERNO();
        return;
    }
    uint32_t n = idx_lee_ulong(buffer);
    if (n == 0)
        return;
    if (tipo == elem_BIT) {
        if (!cuenta_idx_cabe(buffer, 0, n, 1))
            return;
        ASERTO(array->num_elems == 0);
        ASERTO(array->num_bits == 0);
        BOOL vacio = (array->num_elems == 0 && array->num_bits == 0) ? CIERTO : FALSO;
        if (vacio && !amplia(array, 0, n))
            return;
        // Bits cannot follow bits already there: then they are read and dropped.
        for (uint32_t i = 0; i < n; i++) {
            BOOL bit = idx_lee_bool(buffer);
            if (vacio)
                arr_SetBIT(array, i, bit);
        }
        return;
    }
    uint32_t ya = array->num_elems;
    if (!cuenta_idx_cabe(buffer, ya, n, minimo_idx(tipo)))
        return;
    if (!amplia(array, ya, n))
        return;
    if (tipo == elem_CADENA) {
        for (uint32_t i = 0; i < n; i++) {
            char *cadena = idx_lee_cadena(buffer);   // stored as a copy, then freed
            if (cadena != NULL) {
                arr_SetCADENA(array, ya + i, cadena);
                cad_libera(cadena);
            }
        }
        return;
    }
    unsigned char valor[ARR_MAX_TAMANYO_ELEM];
    for (uint32_t i = 0; i < n; i++) {
        memset(valor, 0, sizeof valor);
        lee_entrada_idx(buffer, tipo, valor);
        arr_SetTipo(array, ya + i, valor, tipo);
    }
}

/* ------------------------------------------------------------------ */
/* Members of the array interface                                      */
/* ------------------------------------------------------------------ */

#undef MODULO_FUENTE
#define MODULO_FUENTE "array (BASICOS)"

void arr_LeerBOOL(array_t *array, FILE *fichero) { arr_LeerBinTipo(array, fichero, elem_BOOL); }
void arr_GrabarBOOL(array_t *array, FILE *fichero) { arr_GrabarBinTipo(array, fichero, elem_BOOL); }
void arr_LeerUShort(array_t *array, FILE *fichero) { arr_LeerBinTipo(array, fichero, elem_U_SHORT); }
void arr_GrabarUShort(array_t *array, FILE *fichero) { arr_GrabarBinTipo(array, fichero, elem_U_SHORT); }
void arr_LeerDouble(array_t *array, FILE *fichero) { arr_LeerBinTipo(array, fichero, elem_DOUBLE); }
void arr_GrabarDouble(array_t *array, FILE *fichero) { arr_GrabarBinTipo(array, fichero, elem_DOUBLE); }
void arr_LeerPunto2D(array_t *array, FILE *fichero) { arr_LeerBinTipo(array, fichero, elem_PUNTO2D); }
void arr_GrabarPunto2D(array_t *array, FILE *fichero) { arr_GrabarBinTipo(array, fichero, elem_PUNTO2D); }
void arr_LeerPunto3D(array_t *array, FILE *fichero) { arr_LeerBinTipo(array, fichero, elem_PUNTO3D); }

void arr_LeerTxtBOOL(array_t *array, FILE *fichero) { arr_LeerTxtTipo(array, fichero, elem_BOOL); }
void arr_GrabarTxtBOOL(array_t *array, FILE *fichero) { arr_GrabarTxtTipo(array, fichero, elem_BOOL); }
void arr_LeerTxtCADENA(array_t *array, FILE *fichero) { arr_LeerTxtTipo(array, fichero, elem_CADENA); }
void arr_GrabarTxtCADENA(array_t *array, FILE *fichero) { arr_GrabarTxtTipo(array, fichero, elem_CADENA); }
void arr_LeerTxtPunto2D(array_t *array, FILE *fichero) { arr_LeerTxtTipo(array, fichero, elem_PUNTO2D); }
void arr_GrabarTxtPunto2D(array_t *array, FILE *fichero) { arr_GrabarTxtTipo(array, fichero, elem_PUNTO2D); }
void arr_GrabarTxtPunto3D(array_t *array, FILE *fichero) { arr_GrabarTxtTipo(array, fichero, elem_PUNTO3D); }

void arr_LeerIdxPunto2D(array_t *array, idx_datos_t *buffer) { arr_LeerIdxTipo(array, buffer, elem_PUNTO2D); }
void arr_GrabarIdxPunto2D(array_t *array, idx_datos_t *buffer) { arr_GrabarIdxTipo(array, buffer, elem_PUNTO2D); }

// --- string arrays, binary ---

static void graba_cadena(char **elemento, void *fichero)
{
    bin_graba_cadena_opcional(*elemento, (FILE *)fichero);
}

void arr_GrabarCADENA(array_t *array, FILE *fichero)
{
    if (!ENTRADA(array))
        return;
    ASERTO(array->tipo_elem == elem_CADENA);
    if (array->tipo_elem != elem_CADENA)
        return;
    COMPRUEBA_FICHERO(fichero);
    bin_graba_ulong(array->num_elems, fichero);
    arr_RecorrerCADENA(array, graba_cadena, fichero);
}

void arr_LeerCADENA(array_t *array, FILE *fichero)
{
    if (!ENTRADA(array))
        return;
    ASERTO(array->tipo_elem == elem_CADENA);
    if (array->tipo_elem != elem_CADENA)
        return;
    COMPRUEBA_FICHERO(fichero);
    uint32_t n = bin_lee_ulong(fichero);
    if (n == 0)
        return;
    uint32_t ya = array->num_elems;
    comprueba_cuenta(fichero, ya, n, n);   // a presence byte at least
    if (!amplia(array, ya, n))
        return;
    for (uint32_t i = 0; i < n; i++) {
        // The string read is stored as it is: the array takes it over.
        char *cadena = bin_lee_cadena_opcional(fichero);
        if (cadena != NULL && !arr_SetTipo(array, ya + i, &cadena, elem_CADENA))
            cad_libera(cadena);
    }
}

// --- pointer arrays ---

typedef struct {
    FILE *fichero;
    arr_graba_datos_t graba_datos;
    arr_lee_datos_t lee_datos;
} forma_punteros_t;

static void graba_puntero(void **elemento, void *dato)
{
    forma_punteros_t *forma = (forma_punteros_t *)dato;
    forma->graba_datos(forma->fichero, *elemento);
}

static void lee_puntero(void **elemento, void *dato)
{
    forma_punteros_t *forma = (forma_punteros_t *)dato;
    *elemento = forma->lee_datos(forma->fichero);
}

// The checks shared by the four pointer forms; FALSO: do not go on.
#define ENTRADA_PUNTEROS(array, fichero, funcion) \
    entrada_punteros((array), (fichero), (funcion) != NULL, "(" #funcion ") != NULL", __LINE__)

static BOOL entrada_punteros(const array_t *array, FILE *fichero, BOOL hay_funcion,
                             const char *texto_funcion, int linea)
{
    if (!entrada(array, MODULO_FUENTE, linea))
        return FALSO;
    ASERTO(array->tipo_elem == elem_PUNTERO);
    if (array->tipo_elem != elem_PUNTERO)
        return FALSO;
    if (!hay_funcion) {
        error_aserto(texto_funcion, MODULO_FUENTE, linea);
        return FALSO;
    }
    ASERTO_PUNTERO(fichero);
    return fichero != NULL ? CIERTO : FALSO;
}

static void graba_punteros(array_t *array, FILE *fichero, arr_graba_datos_t graba_datos, BOOL texto)
{
    forma_punteros_t forma = { fichero, graba_datos, NULL };
    if (texto)
        txt_graba_ulong_ln(array->num_elems, fichero);
    else
        bin_graba_ulong(array->num_elems, fichero);
    arr_RecorrerPuntero(array, graba_puntero, &forma);
}

static void lee_punteros(array_t *array, FILE *fichero, arr_lee_datos_t lee_datos, BOOL texto)
{
    uint32_t n = texto ? txt_lee_ulong_ln(fichero) : bin_lee_ulong(fichero);
    if (n == 0)
        return;
    uint32_t ya = array->num_elems;
    comprueba_cuenta(fichero, ya, n, n);   // every element form takes a byte at least
    if (!amplia(array, ya, n))
        return;
    forma_punteros_t forma = { fichero, NULL, lee_datos };
    arr_RecorrerRangoTipo(array, ya, ya + n - 1, (arr_funcion_t)lee_puntero, &forma, elem_PUNTERO);
}

void arr_GrabarPunteros(array_t *array, FILE *fichero, arr_graba_datos_t graba_datos)
{
    if (ENTRADA_PUNTEROS(array, fichero, graba_datos))
        graba_punteros(array, fichero, graba_datos, FALSO);
}

void arr_LeerPunteros(array_t *array, FILE *fichero, arr_lee_datos_t lee_datos)
{
    if (ENTRADA_PUNTEROS(array, fichero, lee_datos))
        lee_punteros(array, fichero, lee_datos, FALSO);
}

void arr_GrabarTxtPunteros(array_t *array, FILE *fichero, arr_graba_datos_t graba_datos)
{
    if (ENTRADA_PUNTEROS(array, fichero, graba_datos))
        graba_punteros(array, fichero, graba_datos, CIERTO);
}

void arr_LeerTxtPunteros(array_t *array, FILE *fichero, arr_lee_datos_t lee_datos)
{
    if (ENTRADA_PUNTEROS(array, fichero, lee_datos))
        lee_punteros(array, fichero, lee_datos, CIERTO);
}

// --- pointer arrays in a record of an indexed file ---

typedef struct {
    idx_datos_t *buffer;
    arr_graba_datos_idx_t graba_datos;
    arr_lee_datos_idx_t lee_datos;
} forma_punteros_idx_t;

static void graba_puntero_idx(void **elemento, void *dato)
{
    forma_punteros_idx_t *forma = (forma_punteros_idx_t *)dato;
    forma->graba_datos(forma->buffer, *elemento);
}

static void lee_puntero_idx(void **elemento, void *dato)
{
    forma_punteros_idx_t *forma = (forma_punteros_idx_t *)dato;
    *elemento = forma->lee_datos(forma->buffer);
}

#define ENTRADA_PUNTEROS_IDX(array, buffer, funcion) \
    entrada_punteros_idx((array), (buffer), (funcion) != NULL, "(" #funcion ") != NULL", __LINE__)

static BOOL entrada_punteros_idx(const array_t *array, idx_datos_t *buffer, BOOL hay_funcion,
                                 const char *texto_funcion, int linea)
{
    if (!entrada(array, MODULO_FUENTE, linea))
        return FALSO;
    ASERTO(array->tipo_elem == elem_PUNTERO);
    if (array->tipo_elem != elem_PUNTERO)
        return FALSO;
    if (!hay_funcion) {
        error_aserto(texto_funcion, MODULO_FUENTE, linea);
        return FALSO;
    }
    ASERTO_PUNTERO(buffer);
    return buffer != NULL ? CIERTO : FALSO;
}

void arr_GrabarIdxPunteros(array_t *array, idx_datos_t *buffer, arr_graba_datos_idx_t graba_datos)
{
    if (!ENTRADA_PUNTEROS_IDX(array, buffer, graba_datos))
        return;
    forma_punteros_idx_t forma = { buffer, graba_datos, NULL };
    idx_graba_ulong(array->num_elems, buffer);
    arr_RecorrerPuntero(array, graba_puntero_idx, &forma);
}

void arr_LeerIdxPunteros(array_t *array, idx_datos_t *buffer, arr_lee_datos_idx_t lee_datos)
{
    if (!ENTRADA_PUNTEROS_IDX(array, buffer, lee_datos))
        return;
    uint32_t n = idx_lee_ulong(buffer);
    if (n == 0)
        return;
    uint32_t ya = array->num_elems;
    if (!cuenta_idx_cabe(buffer, ya, n, 1))   // every element form takes a byte at least
        return;
    if (!amplia(array, ya, n))
        return;
    forma_punteros_idx_t forma = { buffer, NULL, lee_datos };
    arr_RecorrerRangoTipo(array, ya, ya + n - 1, (arr_funcion_t)lee_puntero_idx, &forma, elem_PUNTERO);
}
