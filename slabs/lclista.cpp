// lclista.cpp - the mesh list's values read without stopping.
#define MODULO_FUENTE "lclista (LOSAS)"

#include "lclista.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "velkio.h"

#define LISTA_MAX_LINEA 2048   // a line holds at most 2047 characters
#define CTRL_Z 0x1A

// One buffer serves all the readers here: a new refusal overwrites the last, so a caller that
// wants to keep a reason must copy it first.
static char s_motivo[512] = "";
// Where the last value read began: a refusal names its line.
static FILE *s_fichero = NULL;
// An offset within s_fichero only; -1 means that no value has been marked.
static long s_inicioValor = -1;

// The number and character readers call this once the separators are skipped, so the offset is
// that of the value itself and not of blank lines before it.
static void marca_inicio(FILE *f)
{
    s_fichero = f;
    s_inicioValor = ftell(f);
}

const char *lc_motivo_lista(void) { return s_motivo; }
void lc_limpia_motivo_lista(void)
{
    s_motivo[0] = '\0';
    // Forgetting the stream matters too: a list opened later may get the same FILE address, and
    // the old offset would then be taken for one of its own.
    s_fichero = NULL;
    s_inicioValor = -1;
}

// The line (1-based) of the last value read from f, or of where the stream
// stands: the line ends before it, counted from the start; the stream is
// put back where it was.
static long linea_actual(FILE *f)
{
    const long aqui = ftell(f);
    // The mark counts only for the same stream and when it lies at or before the present position;
    // after a rewind, say, the present position is used. If ftell fails, pos is negative and the
    // line is given as 0.
    const long pos = f == s_fichero && s_inicioValor >= 0 && s_inicioValor <= aqui ? s_inicioValor : aqui;
    if (pos < 0) return 0;
    // Taken before the count, whose own reads may set these flags: a read error that was already
    // there must not be wiped by the clearerr below.
    const int error = ferror(f), fin = feof(f);
    long linea = 1;
    if (fseek(f, 0, SEEK_SET) == 0) {
        for (long i = 0; i < pos; i++) {
            const int c = fgetc(f);
            if (c == EOF) break;
            if (c == '\n') linea++;
        }
    }
    fseek(f, aqui, SEEK_SET);
    if (error == 0 && fin == 0) clearerr(f);
    return linea;
}

BOOL lc_rechaza_lista(FILE *fichero, const char *item, const char *formato, ...)
{
    char texto[256];
    va_list ap;
    va_start(ap, formato);
    // The text is formed in a local buffer, cut at 255 characters, before s_motivo is touched, so
    // a format argument may point at the previous reason.
    vsnprintf(texto, sizeof texto, formato, ap);
    va_end(ap);
    BOOL registrado = FALSO;
    const char *nombre = fichero != NULL ? vio_nombre_fichero(fichero, &registrado) : "(fichero NULL)";
    const long linea = fichero != NULL ? linea_actual(fichero) : 0;
    snprintf(s_motivo, sizeof s_motivo, "%s, line %ld: %s: %s", nombre != NULL ? nombre : "", linea,
             item != NULL ? item : "", texto);
    return FALSO;
}

static int siguiente(FILE *f)
{
    const int c = fgetc(f);
    return c == CTRL_Z ? EOF : c;
}

// Skips to the start of the next line (or to the end of the file).
static void salta_linea(FILE *f)
{
    int c;
    while ((c = siguiente(f)) != EOF && c != '\n') {
    }
}

// Skips the separators before a value; a semicolon takes its line.  Line
// ends are skipped only before numbers.  Answers the first character of the
// value (left unread) or EOF.
static int salta_separadores(FILE *f, bool lineas)
{
    for (;;) {
        const int c = siguiente(f);
        if (c == EOF) return EOF;
        if (c == ' ' || c == '\t' || c == ',') continue;
        if (c == ';') {
            salta_linea(f);
            if (!lineas) return '\n';
            continue;
        }
        // Without lineas a line end is itself the answer, since an empty line is a value to the
        // character readers.
        if (lineas && (c == '\r' || c == '\n')) continue;
        ungetc(c, f);
        return c;
    }
}

// The characters of one number into texto; FALSO with a reason when there
// is none or it is too long.
static BOOL lee_palabra(FILE *f, const char *item, char *texto, size_t longitud)
{
    const int primero = salta_separadores(f, true);
    marca_inicio(f);
    if (primero == EOF) return lc_rechaza_lista(f, item, "the list ends where a number is due");
    size_t n = 0;
    int c;
    while ((c = siguiente(f)) != EOF) {
        if (c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\r' || c == '\n') {
            // The separator goes back: the _ln readers need the line end still there, or
            // salta_linea would skip the whole following line, and a semicolon must still take its
            // own line.
            ungetc(c, f);
            break;
        }
        // One place is kept for the terminator: a buffer of 32 takes 31 characters and refuses at
        // the next instead of cutting the number short.
        if (n + 1 >= longitud) return lc_rechaza_lista(f, item, "a number of more than %zu characters", longitud - 1);
        texto[n++] = (char)c;
    }
    texto[n] = '\0';
    return CIERTO;
}

static BOOL lee_entero(FILE *f, const char *item, long minimo, long maximo, long *valor, bool ln)
{
    char texto[32];
    if (!lee_palabra(f, item, texto, sizeof texto)) return FALSO;
    char *fin = NULL;
    errno = 0;
    const long v = strtol(texto, &fin, 10);
    // The whole word must be consumed, so 12.5 and 3x are refused rather than read as 12 and 3.
    if (fin == texto || *fin != '\0' || errno == ERANGE) return lc_rechaza_lista(f, item, "'%s' is not a whole number", texto);
    if (v < minimo || v > maximo) return lc_rechaza_lista(f, item, "%ld is outside %ld..%ld", v, minimo, maximo);
    if (ln) salta_linea(f);
    *valor = v;
    return CIERTO;
}

BOOL lc_lista_ushort(FILE *fichero, const char *item, uint16_t *valor)
{
    long v = 0;
    // Read as a long and checked before narrowing: 70000 is refused, where a bare cast would give
    // 4464.
    if (!lee_entero(fichero, item, 0, USHRT_MAX, &v, false)) return FALSO;
    *valor = (uint16_t)v;
    return CIERTO;
}

BOOL lc_lista_ushort_ln(FILE *fichero, const char *item, uint16_t *valor)
{
    long v = 0;
    if (!lee_entero(fichero, item, 0, USHRT_MAX, &v, true)) return FALSO;
    *valor = (uint16_t)v;
    return CIERTO;
}

BOOL lc_lista_int(FILE *fichero, const char *item, int *valor)
{
    long v = 0;
    if (!lee_entero(fichero, item, INT_MIN, INT_MAX, &v, false)) return FALSO;
    *valor = (int)v;
    return CIERTO;
}

BOOL lc_lista_int_ln(FILE *fichero, const char *item, int *valor)
{
    long v = 0;
    if (!lee_entero(fichero, item, INT_MIN, INT_MAX, &v, true)) return FALSO;
    *valor = (int)v;
    return CIERTO;
}

static BOOL lee_double(FILE *fichero, const char *item, double *valor, bool ln)
{
    char texto[64];
    if (!lee_palabra(fichero, item, texto, sizeof texto)) return FALSO;
    char *fin = NULL;
    errno = 0;
    const double v = strtod(texto, &fin);
    // isfinite is needed because strtod accepts the words inf and nan. A decimal comma never gets
    // this far: the comma is a separator, so 1,5 is read as two values, 1 and 5.
    if (fin == texto || *fin != '\0' || errno == ERANGE || !std::isfinite(v))
        return lc_rechaza_lista(fichero, item, "'%s' is not a number", texto);
    if (ln) salta_linea(fichero);
    *valor = v;
    return CIERTO;
}

BOOL lc_lista_double(FILE *fichero, const char *item, double *valor)
{
    return lee_double(fichero, item, valor, false);
}

BOOL lc_lista_double_ln(FILE *fichero, const char *item, double *valor)
{
    return lee_double(fichero, item, valor, true);
}

BOOL lc_lista_char(FILE *fichero, const char *item, char *valor)
{
    const int c = salta_separadores(fichero, false);
    marca_inicio(fichero);
    if (c == EOF) return lc_rechaza_lista(fichero, item, "the list ends where a character is due");
    siguiente(fichero);
    if (c == '\r' || c == '\n') {
        // After a CR the LF is still to come; taking both makes CR LF a single line end.
        if (c == '\r') salta_linea(fichero);
        *valor = '\n';
        return CIERTO;
    }
    *valor = (char)c;
    return CIERTO;
}

BOOL lc_lista_char_ln(FILE *fichero, const char *item, char *valor)
{
    const int c = salta_separadores(fichero, false);
    marca_inicio(fichero);
    if (c == EOF) return lc_rechaza_lista(fichero, item, "the list ends where a character is due");
    if (c == '\n') {
        *valor = '\n';
        return CIERTO;
    }
    siguiente(fichero);
    if (c == '\r' || c == '\n') {
        if (c == '\r') salta_linea(fichero);
        *valor = '\n';
        return CIERTO;
    }
    salta_linea(fichero);
    *valor = (char)c;
    return CIERTO;
}

BOOL lc_lista_linea(FILE *fichero, const char *item, char *texto, size_t longitud)
{
    if (longitud == 0) return lc_rechaza_lista(fichero, item, "no room for the line");
    if (longitud > LISTA_MAX_LINEA) longitud = LISTA_MAX_LINEA;
    size_t n = 0;
    marca_inicio(fichero);
    int c = siguiente(fichero);
    // Only an end before the first character is refused: an empty line gives "" and a last line
    // without a line end is accepted.
    if (c == EOF) return lc_rechaza_lista(fichero, item, "the list ends where a line is due");
    for (; c != EOF && c != '\n'; c = siguiente(fichero)) {
        // The CR of a CR LF end counts toward the room, as it is removed only after the loop. A
        // refusal returns before the terminator is written, so texto is usable only after CIERTO.
        if (n + 1 >= longitud) return lc_rechaza_lista(fichero, item, "a line of %zu characters or more", longitud);
        texto[n++] = (char)c;
    }
    if (n > 0 && texto[n - 1] == '\r') n--;
    texto[n] = '\0';
    return CIERTO;
}
