// velktxt.cpp - text data files: typed values on tab-separated lines.
//
// Reading goes character by character through lee_car, which turns CR LF
// into '\n' and takes a Ctrl-Z that ends the file as the end of file, so the
// grammar sees the same stream whatever line ends the file was written with.
// Writing goes through escribe, which turns every '\n' into CR LF.  Numbers
// are formatted with std::to_chars and parsed by hand (doubles finished by
// strtod_l in the "C" locale), never through the user's locale.
#define MODULO_FUENTE "velktxt (BASICOS)"

#include "velktxt.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>

#include "veassert.h"
#include "velkbin.h"
#include "velkcar.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"

#define TAM_PALABRA 80       // buffer of a boolean word line
#define TAM_NUMERO 512       // longest number text read (a %lf of DBL_MAX fits)

// ---------------------------------------------------------------------------
// Characters in and out
// ---------------------------------------------------------------------------

// Next character of the text (velkcar.h: CR LF and a final Ctrl-Z).
static int lee_car(FILE *f)
{
    return car_lee(f);
}

static void devuelve_car(int c, FILE *f)
{
    if (c != EOF) ungetc(c, f);
}

// Writes n bytes with every '\n' as CR LF; a short write stops the program.
static void escribe(FILE *f, const char *texto, size_t n)
{
    size_t desde = 0;
    for (size_t i = 0; i <= n; i++) {
        if (i < n && texto[i] != '\n') continue;
        size_t tramo = i - desde;
        if (tramo > 0 && fwrite(texto + desde, 1, tramo, f) != tramo) {
            vio_error_escritura(f);
            return;
        }
        if (i < n && fwrite("\r\n", 1, 2, f) != 2) {
            vio_error_escritura(f);
            return;
        }
        desde = i + 1;
    }
}

static void escribe_texto(FILE *f, const char *texto)
{
    escribe(f, texto, strlen(texto));
}

static void lee_error(FILE *f)
{
    vio_error_lectura(f);
}

// ---------------------------------------------------------------------------
// Stream check and reading steps
// ---------------------------------------------------------------------------

BOOL txt_comprueba_fichero(FILE *fichero, const char *modulo, int linea)
{
    if (fichero != NULL) return CIERTO;
    error_interno("El fichero es incorrecto", modulo, linea);
    return FALSO;
}

#define COMPRUEBA_FICHERO(f, valor) \
    do { if (!txt_comprueba_fichero((f), MODULO_FUENTE, __LINE__)) return valor; } while (0)

// Skips the rest of the line, newline included, reading at most TAM_BUFFER - 1
// characters (a longer remainder is left where it is).
static void salta_linea(FILE *f)
{
    for (int n = 0; n < TAM_BUFFER - 1; n++) {
        int c = lee_car(f);
        if (c == EOF || c == '\n') return;
    }
}

void txt_salta_linea(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    salta_linea(fichero);
}

static void salta_separadores(FILE *f)
{
    for (;;) {
        int c = lee_car(f);
        if (c == ';') {
            salta_linea(f);
            continue;
        }
        if (c == ' ' || c == ',' || c == '\t') continue;
        devuelve_car(c, f);
        return;
    }
}

void txt_salta_separadores(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    salta_separadores(fichero);
}

// ---------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------

static BOOL es_espacio(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static void salta_espacios(FILE *f)
{
    int c;
    do c = lee_car(f); while (es_espacio(c));
    devuelve_car(c, f);
}

// Reads an integer after the separators and blank space; FALSO (after the
// read error) when there is none or its magnitude exceeds maximo.  An
// unsigned value may carry a minus sign and then wraps round, as the standard
// conversion does.
static BOOL lee_entero(FILE *f, int64_t minimo, uint64_t maximo, int64_t *valor)
{
    salta_separadores(f);
    salta_espacios(f);
    int c = lee_car(f);
    BOOL negativo = FALSO;
    if (c == '+' || c == '-') {
        negativo = (c == '-');
        c = lee_car(f);
    }
    uint64_t magnitud = 0;
    int digitos = 0;
    BOOL desborde = FALSO;
    while (c >= '0' && c <= '9') {
        if (magnitud > (UINT64_MAX - 9) / 10) desborde = CIERTO;
        else magnitud = magnitud * 10 + (uint64_t)(c - '0');
        digitos++;
        c = lee_car(f);
    }
    devuelve_car(c, f);
    uint64_t limite = (minimo < 0 && negativo) ? maximo + 1 : maximo;
    if (digitos == 0 || desborde || magnitud > limite) {
        lee_error(f);
        return FALSO;
    }
    if (minimo < 0) {                    // signed type: the range is [minimo, maximo]
        *valor = negativo ? -(int64_t)magnitud : (int64_t)magnitud;
    } else {                             // unsigned type: a minus sign wraps round
        *valor = negativo ? (int64_t)((maximo + 1 - magnitud) % (maximo + 1)) : (int64_t)magnitud;
    }
    return CIERTO;
}

static locale_t locale_c(void)
{
    static locale_t s_locale_c = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return s_locale_c;
}

static BOOL es_digito(int c)
{
    return c >= '0' && c <= '9';
}

// Reads a double as the standard conversion takes it: sign, digits with an
// optional point, an optional exponent, or the words inf, infinity and nan.
static BOOL lee_real(FILE *f, double *valor)
{
    char texto[TAM_NUMERO];
    size_t n = 0;
    BOOL valido = FALSO;
    salta_separadores(f);
    salta_espacios(f);
    int c = lee_car(f);
    auto guarda = [&](int car) {
        if (n + 1 < sizeof texto) texto[n] = (char)car;
        n++;
    };
    if (c == '+' || c == '-') {
        guarda(c);
        c = lee_car(f);
    }
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        size_t inicio = n;
        while ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            guarda(c);
            c = lee_car(f);
        }
        if (n < sizeof texto) {
            texto[n] = '\0';
            const char *palabra = texto + inicio;
            valido = cad_cadenas_iguales_may_o_min(palabra, "inf")
                || cad_cadenas_iguales_may_o_min(palabra, "infinity")
                || cad_cadenas_iguales_may_o_min(palabra, "nan");
        }
    } else {
        int digitos = 0;
        while (es_digito(c)) {
            guarda(c);
            digitos++;
            c = lee_car(f);
        }
        if (c == '.') {
            guarda(c);
            c = lee_car(f);
            while (es_digito(c)) {
                guarda(c);
                digitos++;
                c = lee_car(f);
            }
        }
        valido = digitos > 0;
        if (valido && (c == 'e' || c == 'E')) {
            guarda(c);
            c = lee_car(f);
            if (c == '+' || c == '-') {
                guarda(c);
                c = lee_car(f);
            }
            int exponente = 0;
            while (es_digito(c)) {
                guarda(c);
                exponente++;
                c = lee_car(f);
            }
            valido = exponente > 0;
        }
    }
    devuelve_car(c, f);
    if (!valido || n >= sizeof texto) {
        lee_error(f);
        return FALSO;
    }
    texto[n] = '\0';
    char *fin = NULL;
    locale_t c_local = locale_c();
    *valor = c_local != (locale_t)0 ? strtod_l(texto, &fin, c_local) : strtod(texto, &fin);
    if (fin != texto + n) {
        lee_error(f);
        return FALSO;
    }
    return CIERTO;
}

// Integer readers share one body; each passes its type's range.
template <typename T>
static T lee_numero(FILE *f, int64_t minimo, uint64_t maximo, BOOL fin_linea)
{
    int64_t v = 0;
    BOOL leido = lee_entero(f, minimo, maximo, &v);
    if (leido && fin_linea) salta_linea(f);
    return leido ? (T)v : (T)0;
}

template <typename T>
static void graba_entero(T valor, FILE *f, BOOL fin_linea)
{
    char texto[32];
    auto r = std::to_chars(texto, texto + sizeof texto - 3, valor);
    char *p = r.ptr;
    *p++ = '\t';
    if (fin_linea) *p++ = '\n';
    escribe(f, texto, (size_t)(p - texto));
}

// %lf from 0.999999 up in absolute value, %lg below it.
static void graba_real(double valor, FILE *f, BOOL fin_linea)
{
    char texto[TAM_NUMERO];
    std::to_chars_result r;
    if (std::fabs(valor) >= 0.999999)
        r = std::to_chars(texto, texto + sizeof texto - 3, valor, std::chars_format::fixed, 6);
    else
        r = std::to_chars(texto, texto + sizeof texto - 3, valor, std::chars_format::general, 6);
    char *p = (r.ec == std::errc()) ? r.ptr : texto;   // always fits: DBL_MAX is 316 characters
    *p++ = '\t';
    if (fin_linea) *p++ = '\n';
    escribe(f, texto, (size_t)(p - texto));
}

// ---------------------------------------------------------------------------
// Typed values
// ---------------------------------------------------------------------------

#define RANGO_INT        INT32_MIN, (uint64_t)INT32_MAX
#define RANGO_USHORT     0, (uint64_t)UINT16_MAX
#define RANGO_SHORT      INT16_MIN, (uint64_t)INT16_MAX
#define RANGO_LONG       INT32_MIN, (uint64_t)INT32_MAX
#define RANGO_ULONG      0, (uint64_t)UINT32_MAX

int txt_lee_int(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, 0);
    return lee_numero<int>(fichero, RANGO_INT, FALSO);
}

int txt_lee_int_ln(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, 0);
    return lee_numero<int>(fichero, RANGO_INT, CIERTO);
}

void txt_graba_int(int valor, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    graba_entero(valor, fichero, FALSO);
}

void txt_graba_int_ln(int valor, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    graba_entero(valor, fichero, CIERTO);
}

uint16_t txt_lee_ushort(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, 0);
    return lee_numero<uint16_t>(fichero, RANGO_USHORT, FALSO);
}

uint16_t txt_lee_ushort_ln(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, 0);
    return lee_numero<uint16_t>(fichero, RANGO_USHORT, CIERTO);
}

void txt_graba_ushort(uint16_t valor, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    graba_entero(valor, fichero, FALSO);
}

void txt_graba_ushort_ln(uint16_t valor, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    graba_entero(valor, fichero, CIERTO);
}

int16_t txt_lee_short(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, 0);
    return lee_numero<int16_t>(fichero, RANGO_SHORT, FALSO);
}

int16_t txt_lee_short_ln(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, 0);
    return lee_numero<int16_t>(fichero, RANGO_SHORT, CIERTO);
}

void txt_graba_short(int16_t valor, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    graba_entero(valor, fichero, FALSO);
}

void txt_graba_short_ln(int16_t valor, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    graba_entero(valor, fichero, CIERTO);
}

int32_t txt_lee_long(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, 0);
    return lee_numero<int32_t>(fichero, RANGO_LONG, FALSO);
}

int32_t txt_lee_long_ln(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, 0);
    return lee_numero<int32_t>(fichero, RANGO_LONG, CIERTO);
}

void txt_graba_long(int32_t valor, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    graba_entero(valor, fichero, FALSO);
}

void txt_graba_long_ln(int32_t valor, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    graba_entero(valor, fichero, CIERTO);
}

uint32_t txt_lee_ulong(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, 0);
    return lee_numero<uint32_t>(fichero, RANGO_ULONG, FALSO);
}

uint32_t txt_lee_ulong_ln(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, 0);
    return lee_numero<uint32_t>(fichero, RANGO_ULONG, CIERTO);
}

void txt_graba_ulong(uint32_t valor, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    graba_entero(valor, fichero, FALSO);
}

void txt_graba_ulong_ln(uint32_t valor, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    graba_entero(valor, fichero, CIERTO);
}

// A char is the first character after the separators, whatever it is.
static int lee_caracter(FILE *f, BOOL fin_linea)
{
    salta_separadores(f);
    int c = lee_car(f);
    if (c == EOF) {
        lee_error(f);
        return 0;
    }
    if (fin_linea) salta_linea(f);
    return c;
}

static void graba_caracter(char valor, FILE *f, BOOL fin_linea)
{
    char texto[3] = {valor, '\t', '\n'};
    escribe(f, texto, fin_linea ? 3 : 2);
}

char txt_lee_char(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, 0);
    return (char)lee_caracter(fichero, FALSO);
}

char txt_lee_char_ln(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, 0);
    return (char)lee_caracter(fichero, CIERTO);
}

void txt_graba_char(char valor, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    graba_caracter(valor, fichero, FALSO);
}

void txt_graba_char_ln(char valor, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    graba_caracter(valor, fichero, CIERTO);
}

unsigned char txt_lee_uchar(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, 0);
    return (unsigned char)lee_caracter(fichero, FALSO);
}

unsigned char txt_lee_uchar_ln(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, 0);
    return (unsigned char)lee_caracter(fichero, CIERTO);
}

void txt_graba_uchar(unsigned char valor, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    graba_caracter((char)valor, fichero, FALSO);
}

void txt_graba_uchar_ln(unsigned char valor, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    graba_caracter((char)valor, fichero, CIERTO);
}

double txt_lee_double(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, 0.0);
    double v = 0.0;
    return lee_real(fichero, &v) ? v : 0.0;
}

double txt_lee_double_ln(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, 0.0);
    double v = 0.0;
    if (!lee_real(fichero, &v)) return 0.0;
    salta_linea(fichero);
    return v;
}

void txt_graba_double(double valor, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    graba_real(valor, fichero, FALSO);
}

void txt_graba_double_ln(double valor, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    graba_real(valor, fichero, CIERTO);
}

// ---------------------------------------------------------------------------
// Quoted strings
// ---------------------------------------------------------------------------

char *txt_lee_cadena(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, cad_duplica(""));
    char texto[TAM_BUFFER];
    size_t n = 0;
    salta_separadores(fichero);
    int c = lee_car(fichero);
    ASERTO(c == '"');
    if (c != '"') {            // not a quoted string: never parse on after Ignore
        lee_error(fichero);
        return cad_duplica("");
    }
    for (;;) {
        c = lee_car(fichero);
        if (c == EOF) {
            lee_error(fichero);
            return cad_duplica("");
        }
        if (c == '"') {
            int d = lee_car(fichero);
            if (d == EOF) {        // the closing quote must be followed by something
                lee_error(fichero);
                return cad_duplica("");
            }
            if (d != '"') {
                devuelve_car(d, fichero);
                break;
            }
        }
        if (n >= TAM_BUFFER - 1) {
            lee_error(fichero);
            return cad_duplica("");
        }
        texto[n++] = (char)c;
    }
    texto[n] = '\0';
    ASERTO_TEXTO(n > 0, "i > 1");
    return cad_duplica(texto);
}

char *txt_lee_cadena_ln(FILE *fichero)
{
    char *cadena = txt_lee_cadena(fichero);
    if (fichero != NULL) salta_linea(fichero);
    return cadena;
}

// ---------------------------------------------------------------------------
// Whole lines
// ---------------------------------------------------------------------------

// Reads the rest of the line into texto (TAM_BUFFER bytes) without its
// newline.  Returns the length, -1 at end of file, or -2 when the line holds
// TAM_BUFFER characters or more (then the line is not consumed further).
static long lee_resto_linea(FILE *f, char *texto)
{
    size_t n = 0;
    int c = lee_car(f);
    if (c == EOF) return -1;
    while (c != EOF && c != '\n') {
        if (n >= TAM_BUFFER - 1) {
            devuelve_car(c, f);
            texto[n] = '\0';
            return -2;
        }
        texto[n++] = (char)c;
        c = lee_car(f);
    }
    texto[n] = '\0';
    return (long)n;
}

// One line into the caller's buffer: 1 read, 0 end of file, -1 after the
// read error (a line of longitud characters or more).
static int lee_linea(FILE *f, char *buffer, size_t longitud)
{
    char texto[TAM_BUFFER];
    long n = lee_resto_linea(f, texto);
    if (buffer != NULL && longitud > 0) buffer[0] = '\0';
    if (n == -1) return 0;
    if (n < 0 || buffer == NULL || (size_t)n >= longitud) {
        lee_error(f);
        return -1;
    }
    memcpy(buffer, texto, (size_t)n + 1);
    return 1;
}

BOOL txt_lee_linea(FILE *fichero, char *buffer, size_t longitud)
{
    COMPRUEBA_FICHERO(fichero, FALSO);
    ASERTO_PUNTERO(buffer);
    return lee_linea(fichero, buffer, longitud) == 1;
}

void txt_lee_linea_buffer(FILE *fichero, char *buffer, size_t longitud)
{
    COMPRUEBA_FICHERO(fichero, );
    ASERTO_PUNTERO(buffer);
    if (lee_linea(fichero, buffer, longitud) == 0) lee_error(fichero);
}

char *txt_lee_linea_copia(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, cad_duplica(""));
    char texto[TAM_BUFFER];
    long n = lee_resto_linea(fichero, texto);
    if (n < 0) {
        lee_error(fichero);
        return cad_duplica("");
    }
    return cad_duplica(texto);
}

void txt_graba_linea(const char *cadena, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    ASERTO_PUNTERO(cadena);
    if (cadena == NULL) return;
    const char *str = cadena;
    ASERTO(strlen(str) < TAM_BUFFER);
    escribe_texto(fichero, cadena);
    escribe(fichero, "\n", 1);
}

void txt_graba_linea_msg(const char *texto, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    ASERTO_PUNTERO(texto);
    if (texto == NULL) return;
    char *expandido = msg_expande(texto);
    txt_graba_linea(expandido, fichero);
    msg_libera(expandido);
}

void txt_graba_fin_linea(FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    escribe(fichero, "\n", 1);
}

void txt_graba_comentario(const char *comentario, FILE *fichero)
{
    COMPRUEBA_FICHERO(fichero, );
    escribe(fichero, "; ", 2);
    if (comentario != NULL) escribe_texto(fichero, comentario);
    escribe(fichero, "\n", 1);
}

// ---------------------------------------------------------------------------
// Boolean words
// ---------------------------------------------------------------------------

BOOL txt_lee_palabra_bool(FILE *fichero, const char *palabra_cierto, const char *palabra_falso)
{
    COMPRUEBA_FICHERO(fichero, FALSO);
    ASERTO_PUNTERO(palabra_cierto);
    ASERTO_PUNTERO(palabra_falso);
    const char *cierto = palabra_cierto != NULL ? palabra_cierto : "";
    const char *falso = palabra_falso != NULL ? palabra_falso : "";
    char palabra[TAM_PALABRA];
    palabra[0] = '\0';
    txt_lee_linea_buffer(fichero, palabra, sizeof palabra);
    if (cad_cadenas_iguales_may_o_min(palabra, cierto)) return CIERTO;
    if (cad_cadenas_iguales_may_o_min(palabra, falso)) return FALSO;
    aviso_interno("#801#", CIERTO, palabra, cierto, falso);
    lee_error(fichero);
    return FALSO;
}

void txt_graba_palabra_bool(FILE *fichero, BOOL valor, const char *palabra_cierto,
                            const char *palabra_falso)
{
    COMPRUEBA_FICHERO(fichero, );
    const char *palabra = valor ? palabra_cierto : palabra_falso;
    ASERTO_PUNTERO(palabra);
    if (palabra == NULL) return;
    escribe_texto(fichero, palabra);
    escribe(fichero, "\n", 1);
}

BOOL txt_lee_bool(FILE *fichero)
{
    return txt_lee_palabra_bool(fichero, "CIERTO", "FALSO");
}

void txt_graba_bool(BOOL valor, FILE *fichero)
{
    txt_graba_palabra_bool(fichero, valor, "CIERTO", "FALSO");
}

// ---------------------------------------------------------------------------
// Both directions
// ---------------------------------------------------------------------------

void txt_ushort(uint16_t *valor, FILE *fichero, BOOL grabar)
{
    ASERTO_PUNTERO(valor);
    if (valor == NULL) return;
    if (grabar) txt_graba_ushort(*valor, fichero);
    else *valor = txt_lee_ushort(fichero);
}

void txt_uchar(unsigned char *valor, FILE *fichero, BOOL grabar)
{
    ASERTO_PUNTERO(valor);
    if (valor == NULL) return;
    if (grabar) {
        txt_graba_ushort(*valor, fichero);
        return;
    }
    uint16_t valor_ushrt = txt_lee_ushort(fichero);
    ASERTO(valor_ushrt <= UCHAR_MAX);
    if (valor_ushrt <= UCHAR_MAX) *valor = (unsigned char)valor_ushrt;
}

void txt_double(double *valor, FILE *fichero, BOOL grabar)
{
    ASERTO_PUNTERO(valor);
    if (valor == NULL) return;
    if (grabar) txt_graba_double(*valor, fichero);
    else *valor = txt_lee_double(fichero);
}

void txt_palabra_bool(FILE *fichero, BOOL *valor, const char *palabra_cierto,
                      const char *palabra_falso, BOOL grabar)
{
    ASERTO_PUNTERO(valor);
    if (valor == NULL) return;
    if (grabar) txt_graba_palabra_bool(fichero, *valor, palabra_cierto, palabra_falso);
    else *valor = txt_lee_palabra_bool(fichero, palabra_cierto, palabra_falso);
}

void txt_bool(BOOL *valor, FILE *fichero, BOOL grabar)
{
    txt_palabra_bool(fichero, valor, "CIERTO", "FALSO", grabar);
}

void txt_linea(char **cadena, FILE *fichero, BOOL grabar)
{
    ASERTO_PUNTERO(cadena);
    if (cadena == NULL) return;
    if (grabar) txt_graba_linea(*cadena, fichero);
    else *cadena = txt_lee_linea_copia(fichero);
}

void txt_comentario(const char *comentario, FILE *fichero, BOOL grabar)
{
    if (grabar) txt_graba_comentario(comentario, fichero);
    else txt_salta_linea(fichero);
}

// ---------------------------------------------------------------------------
// Text or binary file
// ---------------------------------------------------------------------------

void fich_ushort(uint16_t *valor, FILE *fichero, BOOL grabar, BOOL binario)
{
    if (binario) bin_ushort(valor, fichero, grabar);
    else txt_ushort(valor, fichero, grabar);
}

void fich_double(double *valor, FILE *fichero, BOOL grabar, BOOL binario)
{
    if (binario) bin_double(valor, fichero, grabar);
    else txt_double(valor, fichero, grabar);
}

void fich_palabra_bool(FILE *fichero, BOOL *valor, const char *palabra_cierto,
                       const char *palabra_falso, BOOL grabar, BOOL binario)
{
    if (binario) bin_bool(valor, fichero, grabar);
    else txt_palabra_bool(fichero, valor, palabra_cierto, palabra_falso, grabar);
}

void fich_cadena(char **cadena, FILE *fichero, BOOL grabar, BOOL binario)
{
    if (binario) bin_cadena(cadena, fichero, grabar);
    else txt_linea(cadena, fichero, grabar);
}

void fich_comentario(const char *comentario, FILE *fichero, BOOL grabar, BOOL binario)
{
    if (!binario) txt_comentario(comentario, fichero, grabar);
}
