// arrayfich.cpp - typed arrays stored whole in binary and text data files
// and in the records of indexed files.
// See arrayfich.h for the forms.
//
// The binary form of scalars and plain points is the rows' bytes as they
// stand (the suite's stored values are little-endian, as the memory of the
// machines it runs on), so a row is written or read with one call.  The
// text and indexed-record forms, and the pointer forms of all three, are one
// walk over the elements each way, run over a form's primitives.  The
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

// Those and the array's element type, whose failed check reports texto.
static BOOL entrada_tipo(const array_t *array, uint32_t tipo, const char *texto, const char *modulo,
                         int linea)
{
    if (!entrada(array, modulo, linea))
        return FALSO;
    if (array->tipo_elem != tipo) {
        error_aserto(texto, modulo, linea);
        return FALSO;
    }
    return CIERTO;
}

#define ENTRADA_TIPO(array, tipo) \
    entrada_tipo((array), (tipo), "array->tipo_elem == " #tipo, MODULO_FUENTE, __LINE__)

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
    if (!ENTRADA_TIPO(array, tipo))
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
    if (!ENTRADA_TIPO(array, tipo))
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
/* Text and indexed-record forms                                       */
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

// Bytes the indexed form of one element takes at the least (a string its
// length, a bit its BOOL byte, a pointer element a byte).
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

// The primitives of each form, over which the walks below run.  cuenta /
// lee_cuenta carry an array's count; cabe tells whether what is left of
// the source can hold n elements of tipo to follow ya of them (a data
// file stops the program when it cannot); admite is the form's own check
// of an array before anything is written.  The rest carry one value each;
// a real that ends an entry goes with ultimo set (the text form closes the
// line with it).
struct forma_bin {
    typedef FILE *destino_t;
    typedef arr_graba_datos_t graba_datos_t;
    typedef arr_lee_datos_t lee_datos_t;
    static void cuenta(uint32_t n, FILE *f) { bin_graba_ulong(n, f); }
    static uint32_t lee_cuenta(FILE *f) { return bin_lee_ulong(f); }
    static BOOL cabe(FILE *f, uint32_t ya, uint32_t n, uint32_t) { comprueba_cuenta(f, ya, n, n); return CIERTO; }
};

struct forma_txt : forma_bin {
    static constexpr const char *destino_nulo = "(fichero) != NULL";
    static void cuenta(uint32_t n, FILE *f) { txt_graba_ulong_ln(n, f); }
    static uint32_t lee_cuenta(FILE *f) { return txt_lee_ulong_ln(f); }
    static BOOL admite(const array_t *array, uint32_t tipo) { return tipo != elem_CADENA || cadenas_en_linea(array); }

    static void graba_bit(BOOL v, FILE *f) { txt_graba_palabra_bool(f, v, "1", "0"); }
    static void graba_uchar(unsigned char v, FILE *f) { txt_graba_uchar_ln(v, f); }
    static void graba_char(char v, FILE *f) { txt_graba_char_ln(v, f); }
    static void graba_bool(BOOL v, FILE *f) { txt_graba_bool(v, f); }
    static void graba_ushort(uint16_t v, FILE *f) { txt_graba_ushort_ln(v, f); }
    static void graba_short(int16_t v, FILE *f) { txt_graba_short_ln(v, f); }
    static void graba_ulong(uint32_t v, FILE *f) { txt_graba_ulong_ln(v, f); }
    static void graba_long(int32_t v, FILE *f) { txt_graba_long_ln(v, f); }
    static void graba_real(double v, FILE *f, BOOL ultimo)
    {
        if (ultimo)
            txt_graba_double_ln(v, f);
        else
            txt_graba_double(v, f);
    }
    static void graba_cadena(const char *v, FILE *f) { txt_graba_linea(v, f); }

    static BOOL lee_bit(FILE *f) { return txt_lee_palabra_bool(f, "1", "0"); }
    static unsigned char lee_caracter(FILE *f) { return ::lee_caracter(f); }
    static BOOL lee_bool(FILE *f) { return txt_lee_bool(f); }
    static uint16_t lee_ushort(FILE *f) { return txt_lee_ushort_ln(f); }
    static int16_t lee_short(FILE *f) { return txt_lee_short_ln(f); }
    static uint32_t lee_ulong(FILE *f) { return txt_lee_ulong_ln(f); }
    static int32_t lee_long(FILE *f) { return txt_lee_long_ln(f); }
    static double lee_real(FILE *f, BOOL ultimo) { return ultimo ? txt_lee_double_ln(f) : txt_lee_double(f); }
    // Each string is a whole line of at most TAM_BUFFER - 1 characters.
    static void lee_cadena(FILE *f, array_t *array, uint32_t i)
    {
        char linea[TAM_BUFFER];
        txt_lee_linea_buffer(f, linea, sizeof linea);
        arr_SetCADENA(array, i, linea);
    }
};

struct forma_idx {
    typedef idx_datos_t *destino_t;
    typedef arr_graba_datos_idx_t graba_datos_t;
    typedef arr_lee_datos_idx_t lee_datos_t;
    static constexpr const char *destino_nulo = "(buffer) != NULL";
    static void cuenta(uint32_t n, idx_datos_t *b) { idx_graba_ulong(n, b); }
    static uint32_t lee_cuenta(idx_datos_t *b) { return idx_lee_ulong(b); }
    static BOOL cabe(idx_datos_t *b, uint32_t ya, uint32_t n, uint32_t tipo) { return cuenta_idx_cabe(b, ya, n, minimo_idx(tipo)); }
    static BOOL admite(const array_t *, uint32_t) { return CIERTO; }

    static void graba_bit(BOOL v, idx_datos_t *b) { idx_graba_bool(v, b); }
    static void graba_uchar(unsigned char v, idx_datos_t *b) { idx_graba_byte(v, b); }
    static void graba_char(char v, idx_datos_t *b) { idx_graba_byte((BYTE)v, b); }
    static void graba_bool(BOOL v, idx_datos_t *b) { graba_bool_idx(v, b); }
    static void graba_ushort(uint16_t v, idx_datos_t *b) { idx_graba_ushort(v, b); }
    static void graba_short(int16_t v, idx_datos_t *b) { idx_graba_ushort((uint16_t)v, b); }
    static void graba_ulong(uint32_t v, idx_datos_t *b) { idx_graba_ulong(v, b); }
    static void graba_long(int32_t v, idx_datos_t *b) { idx_graba_ulong((uint32_t)v, b); }
    static void graba_real(double v, idx_datos_t *b, BOOL) { idx_graba_double(v, b); }
    static void graba_cadena(const char *v, idx_datos_t *b) { idx_graba_cadena(v, b); }

    static BOOL lee_bit(idx_datos_t *b) { return idx_lee_bool(b); }
    static unsigned char lee_caracter(idx_datos_t *b) { return idx_lee_byte(b); }
    static BOOL lee_bool(idx_datos_t *b) { return idx_lee_bool(b); }
    static uint16_t lee_ushort(idx_datos_t *b) { return idx_lee_ushort(b); }
    static int16_t lee_short(idx_datos_t *b) { return (int16_t)idx_lee_ushort(b); }
    static uint32_t lee_ulong(idx_datos_t *b) { return idx_lee_ulong(b); }
    static int32_t lee_long(idx_datos_t *b) { return (int32_t)idx_lee_ulong(b); }
    static double lee_real(idx_datos_t *b, BOOL) { return idx_lee_double(b); }
    static void lee_cadena(idx_datos_t *b, array_t *array, uint32_t i)
    {
        char *cadena = idx_lee_cadena(b);   // stored as a copy, then freed
        if (cadena != NULL) {
            arr_SetCADENA(array, i, cadena);
            cad_libera(cadena);
        }
    }
};

// An element's value of type T, from its bytes / into them.
template <class T>
static T valor_de(const char *e)
{
    T v;
    memcpy(&v, e, sizeof v);
    return v;
}

template <class T>
static void pon_valor(void *valor, T v)
{
    memcpy(valor, &v, sizeof v);
}

// The entry checks of the text and indexed forms; FALSO: do not go on.
template <class F>
static BOOL entrada_forma(const array_t *array, typename F::destino_t d, uint32_t tipo, int linea)
{
    if (!entrada_tipo(array, tipo, "array->tipo_elem == tipo", MODULO_FUENTE, linea))
        return FALSO;
    ASERTO_TEXTO(d != NULL, F::destino_nulo);
    if (d == NULL)
        return FALSO;
    if (!tiene_texto(tipo)) {
        ERROR_INTERNO();
        return FALSO;
    }
    return CIERTO;
}

template <class F>
static void graba_tipo(array_t *array, typename F::destino_t d, uint32_t tipo, int linea)
{
    if (!entrada_forma<F>(array, d, tipo, linea) || !F::admite(array, tipo))
        return;
    if (tipo == elem_BIT) {
        uint32_t n = array->num_bits;
        F::cuenta(n, d);
        for (uint32_t i = 0; i < n; i++)
            F::graba_bit(arr_GetBIT(array, i), d);
        return;
    }
    F::cuenta(array->num_elems, d);
    cada_elemento(array, [&](const char *e) {
        switch (tipo) {
        case elem_BYTE:
        case elem_U_CHAR:
            F::graba_uchar(*(const unsigned char *)e, d);
            break;
        case elem_CHAR:
            F::graba_char(*e, d);
            break;
        case elem_BOOL:
            F::graba_bool(valor_de<BOOL>(e), d);
            break;
        case elem_U_SHORT:
            F::graba_ushort(valor_de<uint16_t>(e), d);
            break;
        case elem_SHORT:
            F::graba_short(valor_de<int16_t>(e), d);
            break;
        case elem_U_LONG:
            F::graba_ulong(valor_de<uint32_t>(e), d);
            break;
        case elem_LONG:
            F::graba_long(valor_de<int32_t>(e), d);
            break;
        case elem_DOUBLE:
            F::graba_real(valor_de<double>(e), d, CIERTO);
            break;
        case elem_CADENA: {
            const char *cadena = *(const char *const *)e;
            ASERTO_PUNTERO(cadena);   // an absent string has no form: it goes empty, keeping the count
            F::graba_cadena(cadena != NULL ? cadena : "", d);
            break;
        }
        case elem_PUNTO2D: {
            arr_punto2d_t p = valor_de<arr_punto2d_t>(e);
            F::graba_real(p.x, d, FALSO);
            F::graba_real(p.y, d, CIERTO);
            break;
        }
        case elem_PUNTO3D: {
            arr_punto3d_t p = valor_de<arr_punto3d_t>(e);
            F::graba_real(p.x, d, FALSO);
            F::graba_real(p.y, d, FALSO);
            F::graba_real(p.z, d, CIERTO);
            break;
        }
        default:
            ERROR_INTERNO();
            break;
        }
    });
}

// Reads one element of a scalar or point type into valor (an element's bytes).
template <class F>
static void lee_entrada(typename F::destino_t d, uint32_t tipo, void *valor)
{
    switch (tipo) {
    case elem_BYTE:
    case elem_U_CHAR:
    case elem_CHAR:
        *(unsigned char *)valor = F::lee_caracter(d);
        break;
    case elem_BOOL:
        pon_valor(valor, F::lee_bool(d));
        break;
    case elem_U_SHORT:
        pon_valor(valor, F::lee_ushort(d));
        break;
    case elem_SHORT:
        pon_valor(valor, F::lee_short(d));
        break;
    case elem_U_LONG:
        pon_valor(valor, F::lee_ulong(d));
        break;
    case elem_LONG:
        pon_valor(valor, F::lee_long(d));
        break;
    case elem_DOUBLE:
        pon_valor(valor, F::lee_real(d, CIERTO));
        break;
    case elem_PUNTO2D: {
        arr_punto2d_t p;
        p.x = F::lee_real(d, FALSO);
        p.y = F::lee_real(d, CIERTO);
        pon_valor(valor, p);
        break;
    }
    case elem_PUNTO3D: {
        arr_punto3d_t p;
        p.x = F::lee_real(d, FALSO);
        p.y = F::lee_real(d, FALSO);
        p.z = F::lee_real(d, CIERTO);
        pon_valor(valor, p);
        break;
    }
    default:
        ERROR_INTERNO();
        break;
    }
}

template <class F>
static void lee_tipo(array_t *array, typename F::destino_t d, uint32_t tipo, int linea)
{
    if (!entrada_forma<F>(array, d, tipo, linea))
        return;
    uint32_t n = F::lee_cuenta(d);
    if (n == 0)
        return;
    if (tipo == elem_BIT) {
        if (!F::cabe(d, 0, n, tipo))
            return;
        ASERTO(array->num_elems == 0);
        ASERTO(array->num_bits == 0);
        BOOL vacio = (array->num_elems == 0 && array->num_bits == 0) ? CIERTO : FALSO;
        if (vacio && !amplia(array, 0, n))
            return;
        // Bits cannot follow bits already there: then they are read and dropped.
        for (uint32_t i = 0; i < n; i++) {
            BOOL bit = F::lee_bit(d);
            if (vacio)
                arr_SetBIT(array, i, bit);
        }
        return;
    }
    uint32_t ya = array->num_elems;
    if (!F::cabe(d, ya, n, tipo))
        return;
    if (!amplia(array, ya, n))
        return;
    if (tipo == elem_CADENA) {
        for (uint32_t i = 0; i < n; i++)
            F::lee_cadena(d, array, ya + i);
        return;
    }
    unsigned char valor[ARR_MAX_TAMANYO_ELEM];
    for (uint32_t i = 0; i < n; i++) {
        memset(valor, 0, sizeof valor);
        lee_entrada<F>(d, tipo, valor);
        arr_SetTipo(array, ya + i, valor, tipo);
    }
}

void arr_GrabarTxtTipo(array_t *array, FILE *fichero, uint32_t tipo)
{
    graba_tipo<forma_txt>(array, fichero, tipo, __LINE__);
}

void arr_LeerTxtTipo(array_t *array, FILE *fichero, uint32_t tipo)
{
    lee_tipo<forma_txt>(array, fichero, tipo, __LINE__);
}

void arr_GrabarIdxTipo(array_t *array, idx_datos_t *buffer, uint32_t tipo)
{
    graba_tipo<forma_idx>(array, buffer, tipo, __LINE__);
}

void arr_LeerIdxTipo(array_t *array, idx_datos_t *buffer, uint32_t tipo)
{
    lee_tipo<forma_idx>(array, buffer, tipo, __LINE__);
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
void arr_LeerTxtUShort(array_t *array, FILE *fichero) { arr_LeerTxtTipo(array, fichero, elem_U_SHORT); }
void arr_GrabarTxtUShort(array_t *array, FILE *fichero) { arr_GrabarTxtTipo(array, fichero, elem_U_SHORT); }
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
    if (!ENTRADA_TIPO(array, elem_CADENA))
        return;
    COMPRUEBA_FICHERO(fichero);
    bin_graba_ulong(array->num_elems, fichero);
    arr_RecorrerCADENA(array, graba_cadena, fichero);
}

void arr_LeerCADENA(array_t *array, FILE *fichero)
{
    if (!ENTRADA_TIPO(array, elem_CADENA))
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

// --- pointer arrays: binary, text and indexed record ---

template <class F>
struct forma_punteros_t {
    typename F::destino_t destino;
    typename F::graba_datos_t graba_datos;
    typename F::lee_datos_t lee_datos;
};

template <class F>
static void graba_puntero(void **elemento, void *dato)
{
    forma_punteros_t<F> *forma = (forma_punteros_t<F> *)dato;
    forma->graba_datos(forma->destino, *elemento);
}

template <class F>
static void lee_puntero(void **elemento, void *dato)
{
    forma_punteros_t<F> *forma = (forma_punteros_t<F> *)dato;
    *elemento = forma->lee_datos(forma->destino);
}

// The checks shared by the six pointer forms; FALSO: do not go on.
#define ENTRADA_PUNTEROS(array, destino, funcion)                                  \
    entrada_punteros((array), (destino) != NULL, "(" #destino ") != NULL",         \
                     (funcion) != NULL, "(" #funcion ") != NULL", __LINE__)

static BOOL entrada_punteros(const array_t *array, BOOL hay_destino, const char *texto_destino,
                             BOOL hay_funcion, const char *texto_funcion, int linea)
{
    if (!entrada_tipo(array, elem_PUNTERO, "array->tipo_elem == elem_PUNTERO", MODULO_FUENTE, linea))
        return FALSO;
    if (!hay_funcion) {
        error_aserto(texto_funcion, MODULO_FUENTE, linea);
        return FALSO;
    }
    ASERTO_TEXTO(hay_destino, texto_destino);
    return hay_destino;
}

template <class F>
static void graba_punteros(array_t *array, typename F::destino_t d, typename F::graba_datos_t graba_datos)
{
    forma_punteros_t<F> forma = { d, graba_datos, NULL };
    F::cuenta(array->num_elems, d);
    arr_RecorrerPuntero(array, graba_puntero<F>, &forma);
}

template <class F>
static void lee_punteros(array_t *array, typename F::destino_t d, typename F::lee_datos_t lee_datos)
{
    uint32_t n = F::lee_cuenta(d);
    if (n == 0)
        return;
    uint32_t ya = array->num_elems;
    if (!F::cabe(d, ya, n, elem_PUNTERO))   // every element form takes a byte at least
        return;
    if (!amplia(array, ya, n))
        return;
    forma_punteros_t<F> forma = { d, NULL, lee_datos };
    arr_RecorrerRangoTipo(array, ya, ya + n - 1, (arr_funcion_t)&lee_puntero<F>, &forma, elem_PUNTERO);
}

void arr_GrabarPunteros(array_t *array, FILE *fichero, arr_graba_datos_t graba_datos)
{
    if (ENTRADA_PUNTEROS(array, fichero, graba_datos))
        graba_punteros<forma_bin>(array, fichero, graba_datos);
}

void arr_LeerPunteros(array_t *array, FILE *fichero, arr_lee_datos_t lee_datos)
{
    if (ENTRADA_PUNTEROS(array, fichero, lee_datos))
        lee_punteros<forma_bin>(array, fichero, lee_datos);
}

void arr_GrabarTxtPunteros(array_t *array, FILE *fichero, arr_graba_datos_t graba_datos)
{
    if (ENTRADA_PUNTEROS(array, fichero, graba_datos))
        graba_punteros<forma_txt>(array, fichero, graba_datos);
}

void arr_LeerTxtPunteros(array_t *array, FILE *fichero, arr_lee_datos_t lee_datos)
{
    if (ENTRADA_PUNTEROS(array, fichero, lee_datos))
        lee_punteros<forma_txt>(array, fichero, lee_datos);
}

void arr_GrabarIdxPunteros(array_t *array, idx_datos_t *buffer, arr_graba_datos_idx_t graba_datos)
{
    if (ENTRADA_PUNTEROS(array, buffer, graba_datos))
        graba_punteros<forma_idx>(array, buffer, graba_datos);
}

void arr_LeerIdxPunteros(array_t *array, idx_datos_t *buffer, arr_lee_datos_idx_t lee_datos)
{
    if (ENTRADA_PUNTEROS(array, buffer, lee_datos))
        lee_punteros<forma_idx>(array, buffer, lee_datos);
}

// ---------------------------------------------------------------- points with data, binary

void arr_GrabarPunto2DX(array_t *array, FILE *fichero, arr_graba_datos_t graba_datos)
{
    ASERTO_PUNTERO(graba_datos);
    if (array == NULL || graba_datos == NULL) return;
    ASERTO(array->tipo_elem == elem_PUNTO2DX);
    if (array->tipo_elem != elem_PUNTO2DX) return;
    ASERTO(!array->en_bucle);
    const uint32_t n = arr_GetNumElementos(array);
    bin_graba_ulong(n, fichero);
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        void *datos;
        arr_GetPunto2DX(array, i, &x, &y, &datos);
        bin_graba_double(x, fichero);
        bin_graba_double(y, fichero);
        graba_datos(fichero, datos);
    }
}

// Bytes left after the stream's position (0 when it cannot tell).
static int64_t bytes_restantes(FILE *f)
{
    const long donde = ftell(f);
    if (donde < 0 || fseek(f, 0, SEEK_END) != 0) return 0;
    const long fin = ftell(f);
    fseek(f, donde, SEEK_SET);
    return fin > donde ? (int64_t)(fin - donde) : 0;
}

void arr_LeerPunto2DX(array_t *array, FILE *fichero, arr_lee_datos_t lee_datos)
{
    ASERTO_PUNTERO(lee_datos);
    if (array == NULL || lee_datos == NULL) return;
    ASERTO(array->tipo_elem == elem_PUNTO2DX);
    if (array->tipo_elem != elem_PUNTO2DX) return;
    ASERTO(!array->en_bucle);
    const uint32_t n = bin_lee_ulong(fichero);
    // another program's file: a count it cannot hold is damage, not a size
    if ((int64_t)n * 16 > bytes_restantes(fichero)) vio_error_lectura(fichero);
    for (uint32_t i = 0; i < n; i++) {
        const double x = bin_lee_double(fichero);
        const double y = bin_lee_double(fichero);
        arr_AnyadirPunto2DX(array, x, y, lee_datos(fichero));
    }
}
