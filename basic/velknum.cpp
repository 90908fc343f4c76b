// velknum.cpp - numbers as the texts the suite shows and writes in listings.
//
// The digits come from std::to_chars with a precision, which gives exactly
// the "%.*f" and "%.*e" texts of the "C" locale without looking at the
// process locale.  The "#" flag of those conversions (a point kept even with
// no decimals) is followed by hand where it shows: in the exponent form.
// Every intermediate text lives in a local buffer large enough for any
// double (the fixed form of DBL_MAX has 309 digits), and every copy into the
// caller's buffer is bounded by the size it gave.
#define MODULO_FUENTE "velknum (BASICOS)"
#include "velknum.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "veassert.h"
#include "velkstr.h"

#define TAM_LOCAL 1024          // any double in fixed form with 14 decimals, grouped
#define MAX_DECIMALES_FIJO 14   // decimales < 15 in the fixed form
#define MAX_DECIMALES_EXP 40    // beyond this the mantissa says nothing more

// Bounds of the fixed notation by number of decimals: up to 10^(15 - d),
// down to 10^-d.
static const double s_limite_superior[10] = {1e15, 1e14, 1e13, 1e12, 1e11,
                                             1e10, 1e9,  1e8,  1e7,  1e6};
static const double s_limite_inferior[10] = {1,    1e-1, 1e-2, 1e-3, 1e-4,
                                             1e-5, 1e-6, 1e-7, 1e-8, 1e-9};

static char s_entero_con_puntos[TAM_LOCAL];

// ---------------------------------------------------------------- helpers

// 10^n, exact while it can be.
static double potencia10(int n)
{
    static const double exactas[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (n >= 0 && n < static_cast<int>(sizeof exactas / sizeof exactas[0])) return exactas[n];
    return std::pow(10.0, n);
}

// valor rounded half up at n decimals.  A value too large for the product
// has no digits left to round there and is kept as it is (rounding it would
// give infinity).
static double prerredondea(double valor, int n)
{
    double f = potencia10(n);
    double escalado = valor * f + 0.5;
    if (!std::isfinite(escalado)) return valor;
    return std::floor(escalado) / f;
}

// The "C" text of valor with `decimales` decimals into texto (TAM_LOCAL bytes).
static void texto_c(double valor, std::chars_format forma, int decimales, char *texto)
{
    std::to_chars_result r = std::to_chars(texto, texto + TAM_LOCAL - 1, valor, forma, decimales);
    if (r.ec != std::errc()) r.ptr = texto;   // cannot happen with TAM_LOCAL bytes
    *r.ptr = '\0';
}

// Copies texto into buffer of tam bytes, cut when it must be; the length kept.
static int copia_acotada(char *buffer, int tam, const char *texto)
{
    if (buffer == NULL || tam <= 0) return 0;
    size_t n = strlen(texto);
    if (n > static_cast<size_t>(tam - 1)) n = static_cast<size_t>(tam - 1);
    memcpy(buffer, texto, n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// Exponent notation of valor with dprima mantissa decimals into buffer of
// tam bytes; the length written.
static int texto_exp(double valor, int dprima, char sep_millares, char sep_decimales, char *buffer,
                     int tam)
{
    if (dprima < 0) dprima = 0;
    if (dprima > MAX_DECIMALES_EXP) dprima = MAX_DECIMALES_EXP;
    char texto[TAM_LOCAL];
    texto_c(prerredondea(valor, dprima), std::chars_format::scientific, dprima, texto);

    // Mantissa digit, then its decimals with the exponent ("5.0e-01"); with no
    // decimals the point of "%#e" still stands before the exponent ("5.e-01").
    char entero[TAM_LOCAL];
    const char *resto = strchr(texto, '.');
    const char *corte = resto != NULL ? resto : strchr(texto, 'e');
    if (corte == NULL) return copia_acotada(buffer, tam, texto);   // inf, nan
    size_t n = static_cast<size_t>(corte - texto);
    memcpy(entero, texto, n);
    entero[n] = '\0';
    if (sep_millares != 0) num_separa_millares(entero, static_cast<int>(sizeof entero), sep_millares);

    char resultado[2 * TAM_LOCAL];
    snprintf(resultado, sizeof resultado, "%s%c%s", entero, sep_decimales,
             resto != NULL ? resto + 1 : corte);
    return copia_acotada(buffer, tam, resultado);
}

// ---------------------------------------------------------------- number texts

int num_a_texto_buffer(double valor, int decimales, char sep_millares, char sep_decimales,
                       char *buffer, int tam_buffer, BOOL quita_ceros)
{
    ASERTO(decimales < 15);
    ASERTO_TEXTO(buffer != NULL, "(pBuffer) != NULL");
    ASERTO(tam_buffer > 20 && tam_buffer < 500);
    if (buffer == NULL || tam_buffer <= 0) return 0;
    if (decimales < 0) decimales = 0;
    if (decimales > MAX_DECIMALES_FIJO) decimales = MAX_DECIMALES_FIJO;

    char texto[TAM_LOCAL];
    texto_c(prerredondea(valor, decimales + 1), std::chars_format::fixed, decimales, texto);

    // Integer digits and decimal digits.
    char entero[TAM_LOCAL];
    char *punto = strchr(texto, '.');
    const char *fraccion = punto != NULL ? punto + 1 : "";
    if (punto != NULL) *punto = '\0';
    copia_acotada(entero, static_cast<int>(sizeof entero), texto);
    if (sep_millares != 0) {
        int tam = tam_buffer < static_cast<int>(sizeof entero) ? tam_buffer : static_cast<int>(sizeof entero);
        num_separa_millares(entero, tam, sep_millares);
    }

    if (decimales == 0 || punto == NULL) return copia_acotada(buffer, tam_buffer, entero);
    char resultado[2 * TAM_LOCAL];
    snprintf(resultado, sizeof resultado, "%s%c%s", entero, sep_decimales, fraccion);
    if (quita_ceros) {
        size_t n = strlen(resultado);
        while (n > 0 && resultado[n - 1] == '0') resultado[--n] = '\0';
        if (n > 0 && resultado[n - 1] == sep_decimales) resultado[--n] = '\0';
    }
    return copia_acotada(buffer, tam_buffer, resultado);
}

int num_a_texto_exp(double valor, int decimales, char sep_millares, char sep_decimales,
                    char *buffer)
{
    ASERTO_PUNTERO(buffer);
    if (buffer == NULL) return 0;
    return texto_exp(valor, decimales + 1, sep_millares, sep_decimales, buffer, TAM_BUFFER_NUM);
}

char *num_a_texto(double valor, char sep_millares, char sep_decimales, BOOL exponencial,
                  int decimales)
{
    ASERTO_TEXTO(sep_decimales != 0, "sep_decimales!=0");
    ASERTO_TEXTO(sep_millares != sep_decimales, "sep_millares!=sep_decimales");
    ASERTO(decimales <= 9);
    if (decimales > 9) decimales = 9;
    if (decimales < NUM_DECIMALES_AUTO) decimales = NUM_DECIMALES_AUTO;

    char texto[TAM_BUFFER_NUM];
    int len = 0;
    if (valor < 0) {
        texto[len++] = '-';
        valor = -valor;
    }

    BOOL automatico = decimales == NUM_DECIMALES_AUTO;
    BOOL exponente = exponencial ? CIERTO : FALSO;
    int d = decimales;
    if (automatico) {
        d = 8;
        if (valor == 0) {
            d = 1;
        } else {
            double l = std::log10(valor);
            if (!std::isfinite(l)) {
                exponente = CIERTO;                 // infinity or nan
            } else {
                double enteros = l >= 0 ? std::floor(l) : std::ceil(-l) + 1;
                if (enteros > 15) exponente = CIERTO;
            }
        }
    } else if (!exponente && valor != 0 &&
               (valor > s_limite_superior[d] || valor < s_limite_inferior[d])) {
        exponente = CIERTO;
    }

    if (exponente)
        len += texto_exp(valor, d + 1, sep_millares, sep_decimales, texto + len, TAM_BUFFER_NUM - len);
    else
        len += num_a_texto_buffer(valor, d, sep_millares, sep_decimales, texto + len,
                                  TAM_BUFFER_NUM - len, automatico);
    ASERTO(len < TAM_BUFFER_NUM);
    return cad_duplica(texto);
}

// ---------------------------------------------------------------- grouping of digits

void num_separa_millares(char *cadena_numeros, int tam_buffer, char sep_millares)
{
    ASERTO_PUNTERO(cadena_numeros);
    ASERTO_TEXTO(sep_millares, "sep_millares");
    if (cadena_numeros == NULL || tam_buffer <= 0 || sep_millares == 0) return;
    char *c = cadena_numeros;
    size_t limite = static_cast<size_t>(tam_buffer);
    size_t n = strnlen(c, limite);
    if (n == limite) return;   // not a terminated text of this buffer
    if (n == 0) {
        if (limite >= 2) strcpy(c, "0");
        return;
    }

    size_t longitud = n;       // counts every group, as the room check always did
    size_t actual = n;         // characters really in the text
    for (long j = static_cast<long>(n) - 3; j > 0; j -= 3) {
        longitud++;
        ASERTO_TEXTO(longitud < limite, "longitud<tam_buffer");
        if (longitud >= limite) return;
        if (c[j - 1] == '+' || c[j - 1] == '-') continue;
        memmove(c + j + 1, c + j, actual - static_cast<size_t>(j) + 1);
        c[j] = sep_millares;
        actual++;
    }
}

const char *num_entero_con_puntos(double valor)
{
    char texto[TAM_LOCAL];
    texto_c(valor, std::chars_format::fixed, 0, texto);
    const char *digitos = texto[0] == '-' ? texto + 1 : texto;
    copia_acotada(s_entero_con_puntos, static_cast<int>(sizeof s_entero_con_puntos), digitos);
    num_separa_millares(s_entero_con_puntos, static_cast<int>(sizeof s_entero_con_puntos), '.');
    return s_entero_con_puntos;
}
