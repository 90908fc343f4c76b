// calcula.cpp - the pocket calculator.
#define MODULO_FUENTE "calcula (ENTORNO)"
#include "calcula.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "convers.h"
#include "entganch.h"
#include "sonido.h"
#include "veassert.h"

// Runs a calculator as a small state machine driven by the last key. calc_tecla takes each key,
// handles the sign and backspace itself and passes the others to despacha. Digits build calc_x in
// place; the first digit after another kind of key moves the old number to the accumulator, and
// the next operator applies the pending one to the two. The number's text is more than output: its
// length limits typing and can raise the error, and backspace edits it and reads it back. The
// status-line display draws the same state through hooks.
#define TAM_NUMERO 32       // text of the number: at most 31 characters
#define MAX_NUMERO 18       // a longer text is an error: 15 significant digits, "-0." and all, fill the display
#define DIGITOS 15          // significant digits kept
#define TAM_FORMATO 400     // room for any finite double written with six decimals

// Copies src into dst of n bytes, cut when it is longer.
static void copia_acotada(char *dst, size_t n, const char *src)
{
    size_t l = strlen(src);
    if (l > n - 1)
        l = n - 1;
    memcpy(dst, src, l);
    dst[l] = '\0';
}

static double calc_x = 0.0;
static double calc_acumulador = 0.0;
static double calc_memoria = 0.0;
static char op = '=';
static char calc_ultima_tecla = 0;
static BOOL calc_punto = FALSO;
// Decimals typed so far; above 0 only while calc_punto is set, which digito asserts.
static int pospunto = 0;
static BOOL calc_error = FALSO;
// -1 while a typed minus waits for the first digit that makes the number non-zero.
static int calc_signo = 1;
static BOOL calc_tomado = FALSO;

static BOOL esoper(char k)
{
    return k == 'S' || k == '+' || k == '-' || k == '*' || k == '/' || k == '=' || k == 8;
}

static BOOL es_digito_o_punto(char k) { return (k >= '0' && k <= '9') || k == '.'; }

// ---------------------------------------------------------------- number texts

// Writes v with `decimales` decimals in the "C" form ("%.*lf"); the length,
// or -1 when it does not fit in n - 1 characters.
static int escribe_fijo(char *out, size_t n, double v, int decimales)
{
    // One byte is held back because to_chars writes no terminator.
    auto r = std::to_chars(out, out + n - 1, v, std::chars_format::fixed, decimales);
    if (r.ec != std::errc()) {
        out[0] = '\0';
        return -1;
    }
    *r.ptr = '\0';
    return (int)(r.ptr - out);
}

// Digits of the integer part, counted by dividing by 10 until the value
// truncated to an integer is 0.
static int digitos_enteros(double v)
{
    // 123.4 passes through 12.34 and 1.234 to 0.1234 and counts 3; 0.05 counts 0.
    int n = 0;
    v = std::fabs(v);
    while (v >= 1.0 && n < 400) {
        v /= 10.0;
        n++;
    }
    return n;
}

static void quita_ceros(char *t, BOOL con_punto)
{
    // Without this test an integer would lose its own zeros, and 100 would become 1.
    if (strchr(t, '.') == NULL)
        return;
    size_t l = strlen(t);
    while (l > 0 && t[l - 1] == '0')
        t[--l] = '\0';
    // While a number is being typed its final point is kept, so "5." shows that the point was
    // accepted.
    if (!con_punto && l > 0 && t[l - 1] == '.')
        t[--l] = '\0';
}

// The text of v with 15 significant digits, written in `grande` (TAM_FORMATO
// bytes); an infinite or undefined value gives "".
static void texto_significativo(double v, char *grande, BOOL con_punto)
{
    if (!std::isfinite(v)) {
        grande[0] = '\0';
        return;
    }
    // 123.45 has 3 integer digits, so it is written with 12 decimals and trimmed to "123.45".
    // Beyond 15 integer digits the count is negative and six decimals are used.
    const int p = DIGITOS - digitos_enteros(v);
    escribe_fijo(grande, TAM_FORMATO, v, p < 0 ? 6 : p);
    quita_ceros(grande, con_punto);
}

// The number's text as shown and as its length is checked; over 18
// characters it is cut to 18 and the error is set.
static void texto_numero(char out[TAM_NUMERO])
{
    // With decimals typed, exactly that many are written, so 1.50 keeps its last zero. Producing
    // the text can set calc_error, so callers that depend on the error state must read it
    // afterwards.
    char grande[TAM_FORMATO];
    if (!std::isfinite(calc_x))
        copia_acotada(grande, sizeof grande, "*******************");
    else if (pospunto > 0)
        escribe_fijo(grande, sizeof grande, calc_x, pospunto);
    else
        texto_significativo(calc_x, grande, calc_punto);
    if (strlen(grande) > MAX_NUMERO) {
        grande[MAX_NUMERO] = '\0';
        calc_error = CIERTO;
    }
    copia_acotada(out, TAM_NUMERO, grande);
}

// ---------------------------------------------------------------- keys

static void evalua(char o)
{
    ASERTO(esoper(o));
    switch (o) {
    case 'S': calc_x = -calc_x; break;
    case '+': calc_x = calc_x + calc_acumulador; break;
    // The accumulator is the left operand and the display the right: 7 - 2 arrives with 7
    // accumulated and 2 on display.
    case '-': calc_x = calc_acumulador - calc_x; break;
    case '*': calc_x = calc_x * calc_acumulador; break;
    case '/':
        if (calc_x != 0.0) {
            calc_x = calc_acumulador / calc_x;
        } else {
            calc_x = 0.0;
            calc_error = CIERTO;
        }
        break;
    default: return;   // '=' and backspace: nothing
    }
    if (!std::isfinite(calc_x)) {
        // An overflow has no text: the error, with the value kept finite.
        calc_x = 0.0;
        calc_error = CIERTO;
        return;
    }
    // Removes binary residue: 0.1 + 0.2 is rounded to a multiple of 1e-15 and becomes 0.3. Values
    // with more than 15 integer digits are left alone.
    const int p = DIGITOS - digitos_enteros(calc_x);
    if (p >= 0)
        calc_x = mag_redondea_multiplo(calc_x, std::pow(10.0, -p));
    // The text is built just to measure it, so a result too long to show raises the error now and
    // not when it is drawn.
    char grande[TAM_FORMATO];
    texto_significativo(calc_x, grande, calc_punto);
    if (strlen(grande) > MAX_NUMERO)
        calc_error = CIERTO;
}

static void nuevo_numero(void)
{
    // After a recall or a clear the display holds a discarded operand, not the left one. With 2 in
    // memory, 5 + R 3 = keeps 5 accumulated and gives 8.
    if (calc_ultima_tecla != 'R' && calc_ultima_tecla != 'C')
        calc_acumulador = calc_x;
    calc_x = 0.0;
    calc_punto = FALSO;
    pospunto = 0;
}

// A digit; FALSO when it is refused (the number is full).
static BOOL digito(int d)
{
    if (es_digito_o_punto(calc_ultima_tecla)) {
        char t[TAM_NUMERO];
        texto_numero(t);
        // A text of 15 characters, sign and point included, takes no more digits. The refusal
        // sounds here, and FALSO stops calc_tecla from adding its usual beep.
        if (strlen(t) > 14) {
            sonido_pitido(SONIDO_INFORMACION);
            return FALSO;
        }
    } else {
        nuevo_numero();
    }
    double c = d;
    // Digits extend the magnitude: -3 followed by 4 is -30 - 4 = -34.
    if (prec_es_menor_cero(calc_x))
        c = -c;
    if (calc_punto) {
        // 1.2 followed by 5 raises the count to 2 and adds 5 * 0.01, giving 1.25.
        pospunto++;
        calc_x = calc_x + c * std::pow(10.0, -pospunto);
    } else {
        ASERTO(pospunto == 0);
        calc_x = 10.0 * calc_x + c;
    }
    // The sign waits through leading zeros, since zero cannot carry it: for -0.5 it is applied at
    // the 5.
    if (calc_signo == -1 && prec_no_es_cero(calc_x)) {
        calc_x = -calc_x;
        calc_signo = 1;
    }
    return CIERTO;
}

static void punto(void)
{
    if (!es_digito_o_punto(calc_ultima_tecla))
        digito(0);   // a new number, "0."
    calc_punto = CIERTO;
}

static void operador(char k)
{
    // A sign change acts at once on the display and leaves the pending operator in place.
    if (k == 'S') {
        evalua('S');
        return;
    }
    // Right after another operator there is no new operand, so the pending one is just replaced.
    // In 5 + 3 * 2 = the '*' first yields 8, and '=' then yields 16.
    if (!esoper(calc_ultima_tecla))
        evalua(op);
    op = k;
}

static void retroceso(void)
{
    char t[TAM_NUMERO];
    texto_numero(t);
    const size_t l = strlen(t);
    if (l < 2) {
        calc_x = 0.0;
    } else {
        // Drops the last character and reads the rest back. From 12.5, successive presses leave
        // "12.", "12" and "1"; the point takes a press of its own, which is why calc_punto falls
        // only once pospunto is 0.
        t[l - 1] = '\0';
        double v = 0.0;
        auto r = std::from_chars(t, t + l - 1, v);
        // A lone "-" left from a number such as -5 cannot be read and gives 0.
        calc_x = r.ec == std::errc() ? v : 0.0;
    }
    if (pospunto == 0)
        calc_punto = FALSO;
    else
        pospunto--;
}

static void borra_todo(void)
{
    calc_acumulador = 0.0;
    op = '=';
    calc_x = 0.0;
    calc_punto = FALSO;
    pospunto = 0;
    calc_error = FALSO;
}

// Acts on one key; FALSO when the key was refused.
static BOOL despacha(char tecla)
{
    // Ignored keys are reported as accepted, so calc_tecla still beeps and records them.
    if (calc_error && tecla != 'C' && tecla != 'A')
        return CIERTO;
    if (tecla >= '0' && tecla <= '9')
        return digito(tecla - '0');
    switch (tecla) {
    case '.': punto(); break;
    case '+': case '-': case '*': case '/': case '=': case 'S': operador(tecla); break;
    case 13: operador('='); break;
    // The pending operation is finished first: 2 + 3 > adds 5 to the memory.
    case '>': operador('='); calc_memoria = calc_memoria + calc_x; break;
    case '<': operador('='); calc_memoria = calc_memoria - calc_x; break;
    case 'R':
        // After an operator the display is saved as the left operand; after a digit, the recalled
        // value simply replaces the number being typed.
        if (!es_digito_o_punto(calc_ultima_tecla))
            nuevo_numero();
        calc_x = calc_memoria;
        break;
    case 'M': calc_memoria = 0.0; break;
    case 'C':
        // Wipes a typed or recalled number; a result stays on display and only the error goes.
        if (es_digito_o_punto(calc_ultima_tecla) || calc_ultima_tecla == 'R') {
            calc_x = 0.0;
            calc_punto = FALSO;
            pospunto = 0;
        }
        calc_error = FALSO;
        break;
    case 'A': borra_todo(); break;
    default: break;
    }
    return CIERTO;
}

double calc_tecla(char tecla)
{
    // The last key is left unchanged here, so the next digit still starts a new number: 5 * - 3 =
    // stores -3 and gives -15.
    if (tecla == '-' && (calc_ultima_tecla == 0 || esoper(calc_ultima_tecla))) {
        calc_signo = -1;   // the sign of the next number
        sonido_pitido(SONIDO_DEFECTO);
    } else if (tecla == 8 && !calc_error) {
        sonido_pitido(SONIDO_DEFECTO);
        retroceso();
    } else {
        const BOOL aceptada = despacha(tecla);
        if (tecla != 0) {
            if (aceptada)
                sonido_pitido(SONIDO_DEFECTO);
            // 'S' is not recorded, so typing goes on after it: 5 S 3 gives -53.
            if (tecla != 'S')
                calc_ultima_tecla = tecla;
        }
    }
    calc_tomado = (tecla == '=' || tecla == 13) ? FALSO : CIERTO;
    return calc_x;
}

short calc_texto_display(char *buffer)
{
    ASERTO_PUNTERO(buffer);
    char t[TAM_NUMERO];
    // Must come before calc_error is read below, because it may set it.
    texto_numero(t);
    if (buffer == NULL)
        return calc_error;
    if (calc_error)
        snprintf(buffer, CALC_TAM_DISPLAY, "E%18.18s", t);
    else
        snprintf(buffer, CALC_TAM_DISPLAY, "%c%18.18s", op == '=' ? ' ' : op, t);
    return calc_error;
}

// ---------------------------------------------------------------- values

double calc_valor(void) { return calc_x; }

double calc_toma_valor(void)
{
    calc_tomado = CIERTO;
    return calc_x;
}

short calc_valor_tomado(void) { return calc_tomado; }
double calc_valor_memoria(void) { return calc_memoria; }
short calc_hay_error(void) { return calc_error; }
// Replaces the number alone; the typed decimals, pending operator and last key stay.
void calc_pon_valor(double valor) { calc_x = valor; }

void calc_reinicia(void)
{
    borra_todo();
    calc_signo = 1;
    // With no last key, a first '-' is read as a sign and a first digit starts a new number.
    calc_ultima_tecla = 0;
}

void calc_prepara_dialogo(void)
{
    calc_error = FALSO;
    // Posing as '=' keeps the current value usable: '+' pressed first does not run an old
    // operator, and the next digit moves the value to the accumulator.
    calc_ultima_tecla = '=';
}

// ---------------------------------------------------------------- status-line display

void calc_contenido_display(char *operador_, char numero[CALC_TAM_DISPLAY], char *marca)
{
    char t[TAM_FORMATO] = "";
    if (std::isfinite(calc_x)) {
        // "%8g": six significant digits, right-aligned in 8.
        char g[64];
        // Six significant digits, with an exponent when needed: 1234567 becomes "1.23457e+06".
        auto r = std::to_chars(g, g + sizeof g - 1, calc_x, std::chars_format::general, 6);
        *r.ptr = '\0';
        snprintf(t, sizeof t, "%8s", g);
    } else {
        snprintf(t, sizeof t, "%8s", "E");
    }
    if (strlen(t) > 16)
        calc_error = CIERTO;
    if (operador_ != NULL)
        *operador_ = op == '=' ? ' ' : op;
    if (numero != NULL)
        copia_acotada(numero, CALC_TAM_DISPLAY, t);
    // The error mark takes precedence over the memory mark.
    if (marca != NULL)
        *marca = calc_error ? 'E' : (calc_memoria != 0.0 ? 'M' : ' ');
}

static void dibuja_display(void)
{
    char o, marca, numero[CALC_TAM_DISPLAY];
    calc_contenido_display(&o, numero, &marca);
    if (entg_ganchos()->dibuja_display != NULL)
        entg_ganchos()->dibuja_display(o, numero, marca);
}

void calc_muestra_valor(double valor)
{
    borra_todo();
    calc_x = valor;
    dibuja_display();
}

void calc_fija_display(double valor)
{
    if (entg_ganchos()->limita_a_display != NULL)
        entg_ganchos()->limita_a_display();
    calc_muestra_valor(valor);
}

void calc_borra_display(void) { calc_fija_display(0.0); }

void calc_redibuja_display(void)
{
    BOOL (*pon)(BOOL) = entg_ganchos()->pon_limites_dibujo;
    // What the hook returns here is handed back to it after drawing, to restore the earlier
    // setting.
    const BOOL antes = pon != NULL ? pon(FALSO) : CIERTO;
    dibuja_display();
    if (pon != NULL)
        pon(antes);
}
