// tpltxt.cpp - reading and writing the text of plan-type lists.
#define MODULO_FUENTE "tpltxt (PLANOS)"
#include "tpltxt.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tipopl.h"
#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// Turns the bytes of a list file into typed values, and values back into lines, with the two word
// scales below serving both directions: a word's place in its array is the stored value. After
// tlec_inicia, reads move through car and avanza, which keep pos and linea in step, and refuse
// through falla_v, whose fallo flag stops the reads that follow. The number and word readers leave
// a defined value in their output even when they refuse. The writers go through ttex_printf to
// anyade, where the buffer grows.
static const char *const s_tamanyos[5] = {"muy_pequenyo", "pequenyo", "normal", "grande", "muy_grande"};
static const char *const s_grosores[5] = {"muy_fina", "fina", "normal", "gruesa", "muy_gruesa"};

/* ---------------------------------------------------------------- reader */

void tlec_inicia(tpl_lector_t *l, const char *texto, size_t tam, const char *fichero, tpl_error_t *error)
{
    const void *z = memchr(texto, 0x1A, tam);   // Ctrl-Z ends the text
    l->p = texto;
    l->n = z != NULL ? (size_t)((const char *)z - texto) : tam;
    l->pos = 0;
    l->linea = 1;
    l->numLineas = 0;
    // Counts line ends, plus one for a last line that lacks its own: "a\nb" and "a\nb\n" both give
    // 2.
    for (size_t i = 0; i < l->n; i++)
        if (texto[i] == '\n')
            l->numLineas++;
    if (l->n > 0 && texto[l->n - 1] != '\n')
        l->numLineas++;
    l->version = 0;
    l->fallo = FALSO;
    l->error = error;
    l->fichero = fichero != NULL ? fichero : "";
}

static BOOL falla_v(tpl_lector_t *l, int32_t linea, const char *motivo, va_list a)
{
    if (l->fallo)
        return FALSO;
    // Set before the error record is looked at, so reading stops even when the caller gave no
    // record.
    l->fallo = CIERTO;
    if (l->error != NULL) {
        snprintf(l->error->fichero, sizeof l->error->fichero, "%s", l->fichero);
        l->error->linea = linea;
        vsnprintf(l->error->motivo, sizeof l->error->motivo, motivo, a);
    }
    return FALSO;
}

BOOL tlec_falla(tpl_lector_t *l, const char *motivo, ...)
{
    va_list a;
    va_start(a, motivo);
    falla_v(l, l->linea, motivo, a);
    va_end(a);
    return FALSO;
}

BOOL tlec_falla_en(tpl_lector_t *l, int32_t linea, const char *motivo, ...)
{
    va_list a;
    va_start(a, motivo);
    falla_v(l, linea, motivo, a);
    va_end(a);
    return FALSO;
}

int32_t tlec_linea_leida(const tpl_lector_t *l)
{
    // After reading all of "a\nb", linea is still 2, the line of b; after "a\nb\n" it has moved on
    // to 3, and 3 - 1 gives the same 2.
    if (l->n > 0 && l->pos >= l->n && l->p[l->n - 1] != '\n')
        return l->linea;   // the end of the text came before a line end
    return l->linea - 1;
}

int32_t tlec_lineas_restantes(const tpl_lector_t *l)
{
    // counted once when the reading starts: a scan to the end at every
    // count check made a list of n plans cost n times its length
    if (l->pos >= l->n)
        return 0;
    return l->numLineas - (l->linea - 1);
}

// The unsigned cast keeps bytes from 0x80 up, such as accented letters, distinct from the -1 that
// marks the end.
static int car(const tpl_lector_t *l) { return l->pos < l->n ? (unsigned char)l->p[l->pos] : -1; }

// Moves pos one byte and counts the line when that byte ends it; pos must not be moved elsewhere
// or linea goes wrong. At the end of the text it does nothing.
static void avanza(tpl_lector_t *l)
{
    if (l->pos < l->n) {
        if (l->p[l->pos] == '\n')
            l->linea++;
        l->pos++;
    }
}

BOOL tlec_salta_linea(tpl_lector_t *l)
{
    if (l->fallo)
        return FALSO;
    while (car(l) >= 0 && car(l) != '\n')
        avanza(l);
    // Takes the line end itself; a last line without one is still skipped with success.
    avanza(l);
    return CIERTO;
}

// Blanks, tabs, commas and comments, with line ends when lineas is set.
static void salta_separadores(tpl_lector_t *l, BOOL lineas)
{
    for (;;) {
        int c = car(l);
        // A comma is a separator here, so "1,5" reads as two numbers and not as a decimal.
        if (c == ' ' || c == '\t' || c == ',' || c == '\r' || (lineas && c == '\n')) {
            avanza(l);
        } else if (c == ';') {
            // Stops at the line end and leaves it to the test above, which takes it only when
            // lineas is set.
            while (car(l) >= 0 && car(l) != '\n')
                avanza(l);
        } else {
            return;
        }
    }
}

BOOL tlec_entero(tpl_lector_t *l, int64_t min, int64_t max, int64_t *v, const char *que)
{
    *v = 0;
    if (l->fallo)
        return FALSO;
    salta_separadores(l, CIERTO);
    char buf[32];
    size_t k = 0;
    if (car(l) == '-' || car(l) == '+') {
        buf[k++] = (char)car(l);
        avanza(l);
    }
    while (k < sizeof buf - 1 && car(l) >= '0' && car(l) <= '9') {
        buf[k++] = (char)car(l);
        avanza(l);
    }
    buf[k] = '\0';
    if (k == 0 || (k == 1 && (buf[0] == '-' || buf[0] == '+')))
        return tlec_falla(l, "se esperaba %s", que);
    // The buffer holds 31 characters, more than a 64-bit value needs. A digit still waiting
    // refuses the number; otherwise its tail would be read as the next one.
    if (car(l) >= '0' && car(l) <= '9')
        return tlec_falla(l, "%s demasiado largo", que);
    // strtoll clamps on overflow and reports it in errno alone, so errno is cleared first. Without
    // that test a clamped value would pass when min and max are the 64-bit limits.
    errno = 0;
    long long x = strtoll(buf, NULL, 10);
    if (errno != 0 || x < min || x > max)
        return tlec_falla(l, "%s %s fuera de %lld a %lld", que, buf, (long long)min, (long long)max);
    *v = x;
    return CIERTO;
}

BOOL tlec_entero_ln(tpl_lector_t *l, int64_t min, int64_t max, int64_t *v, const char *que)
{
    return tlec_entero(l, min, max, v, que) && tlec_salta_linea(l);
}

BOOL tlec_i32_ln(tpl_lector_t *l, int32_t *v, const char *que)
{
    int64_t x;
    // The bounds make the narrowing below exact, and on a refusal x is 0, so *v is 0 too.
    BOOL ok = tlec_entero_ln(l, INT32_MIN, INT32_MAX, &x, que);
    *v = (int32_t)x;
    return ok;
}

BOOL tlec_u16_ln(tpl_lector_t *l, uint16_t *v, const char *que)
{
    int64_t x;
    BOOL ok = tlec_entero_ln(l, 0, UINT16_MAX, &x, que);
    *v = (uint16_t)x;
    return ok;
}

BOOL tlec_double_ln(tpl_lector_t *l, double *v, const char *que)
{
    return tlec_double(l, v, que) && tlec_salta_linea(l);
}

BOOL tlec_double(tpl_lector_t *l, double *v, const char *que)
{
    *v = 0.;
    if (l->fallo)
        return FALSO;
    salta_separadores(l, CIERTO);
    char buf[512];
    size_t k = 0;
    // Gathers these characters in any order and leaves the grammar to strtod: "1e5" passes, while
    // "1-2" stops strtod at the minus sign, fin is not at the end, and the text is refused.
    while (k < sizeof buf - 1 && car(l) >= 0 && strchr("+-.0123456789eE", car(l)) != NULL) {
        buf[k++] = (char)car(l);
        avanza(l);
    }
    buf[k] = '\0';
    if (car(l) >= 0 && strchr("+-.0123456789eE", car(l)) != NULL)
        return tlec_falla(l, "%s demasiado largo", que);
    char *fin = NULL;
    double x = k > 0 ? strtod(buf, &fin) : 0.;
    // The isfinite test refuses a value such as 1e999, which strtod turns into infinity.
    if (k == 0 || fin == NULL || *fin != '\0' || !std::isfinite(x))
        return tlec_falla(l, "se esperaba %s", que);
    *v = x;
    return CIERTO;
}

BOOL tlec_letra_ln(tpl_lector_t *l, char *c)
{
    *c = '\0';
    if (l->fallo)
        return FALSO;
    salta_separadores(l, CIERTO);
    if (car(l) < 0)
        return tlec_falla(l, "se esperaba la letra del cajet\xA1n");
    *c = (char)car(l);
    avanza(l);
    return tlec_salta_linea(l);
}

BOOL tlec_linea(tpl_lector_t *l, char *buf, size_t n, const char *que)
{
    buf[0] = '\0';
    if (l->fallo)
        return FALSO;
    if (l->pos >= l->n)
        return tlec_falla(l, "fin del fichero donde se esperaba %s", que);
    size_t k = 0;
    while (car(l) >= 0 && car(l) != '\n') {
        // One byte is kept for the terminator: with n = 64, the 64th character refuses the line.
        if (k + 1 >= n)
            return tlec_falla(l, "%s de m\xA0s de %d caracteres", que, (int)n - 1);
        buf[k++] = (char)car(l);
        avanza(l);
    }
    avanza(l);
    if (k > 0 && buf[k - 1] == '\r')
        k--;
    buf[k] = '\0';
    return CIERTO;
}

BOOL tlec_palabra(tpl_lector_t *l, const char *cierto, const char *falso, int16_t *v)
{
    *v = FALSO;
    char buf[64];
    const int32_t linea = l->linea;   // the word's line (the last one may have no line end)
    if (!tlec_linea(l, buf, sizeof buf, cierto))
        return FALSO;
    if (cad_cadenas_iguales_may_o_min(buf, cierto)) {
        *v = CIERTO;
        return CIERTO;
    }
    if (cad_cadenas_iguales_may_o_min(buf, falso))
        return CIERTO;
    aviso_interno("#801#", CIERTO, buf, cierto, falso);
    return tlec_falla_en(l, linea, "se esperaba \"%s\" o \"%s\"", cierto, falso);
}

// Reads a line and gives the index of the matching word, so "pequenyo" gives 1. On a refusal *v
// stays 2, the middle of the scale, which is still a valid index.
static BOOL palabra_escala(tpl_lector_t *l, const char *const *palabras, int32_t *v, const char *que)
{
    *v = 2;
    char buf[64];
    const int32_t linea = l->linea;
    if (!tlec_linea(l, buf, sizeof buf, que))
        return FALSO;
    for (int i = 0; i < 5; i++)
        if (cad_cadenas_iguales_may_o_min(buf, palabras[i])) {
            *v = i;
            return CIERTO;
        }
    return tlec_falla_en(l, linea, "se esperaba %s (\"%s\" a \"%s\")", que, palabras[0], palabras[4]);
}

BOOL tlec_tamanyo(tpl_lector_t *l, int32_t *v) { return palabra_escala(l, s_tamanyos, v, "un tama\xA4o de texto"); }
BOOL tlec_grosor(tpl_lector_t *l, int32_t *v) { return palabra_escala(l, s_grosores, v, "un grosor de l\xA1nea"); }

/* ---------------------------------------------------------------- writer */

static void anyade(tpl_texto_t *t, const char *s, size_t n)
{
    // The extra 1 is for the zero kept after the text and not counted in n. With n = 250 and cap =
    // 256, adding 10 bytes needs 261, so cap doubles to 512.
    if (t->n + n + 1 > t->cap) {
        size_t cap = t->cap < 256 ? 256 : t->cap;
        while (cap < t->n + n + 1)
            cap *= 2;
        t->s = static_cast<char *>(mem_realloc(t->s, cap));
        t->cap = cap;
    }
    memcpy(t->s + t->n, s, n);
    t->n += n;
    t->s[t->n] = '\0';
}

void ttex_printf(tpl_texto_t *t, const char *formato, ...)
{
    char buf[4200];
    va_list a;
    va_start(a, formato);
    int n = vsnprintf(buf, sizeof buf, formato, a);
    va_end(a);
    if (n < 0)
        return;
    // vsnprintf returns the length it wanted, which may exceed the buffer; m is what was stored,
    // at most 4199 bytes for one call.
    size_t m = (size_t)n < sizeof buf ? (size_t)n : sizeof buf - 1;
    size_t desde = 0;
    // Appends the pieces between line ends, with CR-LF in place of each "\n". Callers pass a bare
    // "\n", since a CR of their own would be kept in addition.
    for (size_t i = 0; i < m; i++)
        if (buf[i] == '\n') {
            anyade(t, buf + desde, i - desde);
            anyade(t, "\r\n", 2);
            desde = i + 1;
        }
    anyade(t, buf + desde, m - desde);
}

void ttex_palabra(tpl_texto_t *t, BOOL v, const char *cierto, const char *falso)
{
    ttex_printf(t, "%s\n", v ? cierto : falso);
}

static int grado(int32_t v)
{
    ASERTO(v >= 0 && v <= 4);
    // Keeps the index within the five words if execution goes on after the assertion: 7 is written
    // as "normal".
    return v >= 0 && v <= 4 ? v : 2;
}

void ttex_tamanyo(tpl_texto_t *t, int32_t v) { ttex_printf(t, "%s\n", s_tamanyos[grado(v)]); }
void ttex_grosor(tpl_texto_t *t, int32_t v) { ttex_printf(t, "%s\n", s_grosores[grado(v)]); }

void ttex_libera(tpl_texto_t *t)
{
    if (t->s != NULL)
        mem_free(t->s);
    // Clearing the fields makes a second call do nothing and lets the same text be filled again.
    t->s = NULL;
    t->n = t->cap = 0;
}

char *tpl_lee_bytes(const char *ruta, size_t *tam)
{
    *tam = 0;
    FILE *f = lc_fopen_sin_control(ruta, "rb");
    if (f == NULL) return NULL;
    char *texto = NULL;
    size_t n = 0, cap = 0, k;
    char bloque[4096];
    while ((k = fread(bloque, 1, sizeof bloque, f)) > 0) {
        if (n + k > cap) {
            // Twice what is needed now, so that few blocks cause a reallocation: the first full
            // block gives 8192, the third needs 12288 and gives 24576.
            cap = (n + k) * 2;
            texto = static_cast<char *>(mem_realloc(texto, cap));
        }
        memcpy(texto + n, bloque, k);
        n += k;
    }
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart and
    // has to be asked before the stream is closed.
    const bool roto = ferror(f) != 0;
    lc_fclose(f);
    if (roto) {
        if (texto != NULL) mem_free(texto);
        return NULL;
    }
    // A pointer with *tam 0 means an empty file, NULL a failure. Text that was read has no zero
    // after it, so its user must go by *tam.
    if (texto == NULL) texto = static_cast<char *>(mem_calloc(1, 1));
    *tam = n;
    return texto;
}
