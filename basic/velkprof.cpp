// velkprof.cpp - profile files: sections, keys and values in INI form.
//
// Reading and rewriting share one line reader (prof_lee_linea) over the
// module's line buffer.  It tells a piece that starts a line from one that
// continues a line longer than the buffer, and while a rewrite is in course
// with echo on it copies every piece it reads to the output unchanged, so
// whatever the rewrite does not touch comes out as it went in (with CR LF
// line ends).  The rewrite's steps run with echo on (section search, copy of
// the rest) or off (the section's own lines, where the key is set).
//
// The output remembers whether it ends in the middle of a line (an input
// whose last line has no line end), so that a key line added after it starts
// a line of its own.
#define MODULO_FUENTE "velkprof (BASICOS)"
#include "velkprof.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "veassert.h"
#include "velkcar.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkstr.h"


static FILE *s_actual = NULL;            // current profile file of prof_abre
static FILE *s_salida = NULL;            // output of a rewrite in course
static BOOL s_eco = FALSO;               // copy every piece read to s_salida
static BOOL s_salida_a_medias = FALSO;   // s_salida ends inside a line

static char s_linea[PROF_TAM_LINEA];     // the piece last read, line end included
static BOOL s_pieza_completa = CIERTO;   // it ended its line
static BOOL s_continuacion = FALSO;      // it continues a line begun before

static char s_fichero_actual[VELK_MAX_PATH];
static char s_seccion_actual[PROF_TAM_SECCION];

// ---------------------------------------------------------------- helpers

// Bounded copy that always terminates (tam > 0).
static void copia(char *destino, size_t tam, const char *origen)
{
    if (destino == NULL || tam == 0) return;
    size_t n = origen != NULL ? strlen(origen) : 0;
    if (n > tam - 1) n = tam - 1;
    if (n > 0) memcpy(destino, origen, n);
    destino[n] = '\0';
}

static int mayuscula(unsigned char c)
{
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// The n characters at texto equal nombre, case ignored (ASCII letters).
static BOOL iguales(const char *texto, size_t n, const char *nombre)
{
    if (strlen(nombre) != n) return FALSO;
    for (size_t i = 0; i < n; i++)
        if (mayuscula(static_cast<unsigned char>(texto[i])) !=
            mayuscula(static_cast<unsigned char>(nombre[i])))
            return FALSO;
    return CIERTO;
}

// atoi's reading: blanks skipped, a sign, the digits up to another character;
// kept within the range of an int.
static int a_entero(const char *texto)
{
    const char *p = texto;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) p++;
    BOOL negativo = *p == '-';
    if (*p == '-' || *p == '+') p++;
    long long v = 0;
    for (; *p >= '0' && *p <= '9'; p++) {
        v = v * 10 + (*p - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negativo) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    return static_cast<int>(v);
}

// ---------------------------------------------------------------- lines in and out

// Next character of the file (velkcar.h: CR LF, a final Ctrl-Z, read errors).
static int lee_car(FILE *f)
{
    return car_lee(f);
}

static void prof_empieza_lectura(void)
{
    s_pieza_completa = CIERTO;
    s_continuacion = FALSO;
    s_linea[0] = '\0';
}

// Writes texto to the rewrite's output, every '\n' as CR LF.
static void prof_escribe(const char *texto)
{
    if (s_salida == NULL || texto == NULL || texto[0] == '\0') return;
    for (const char *p = texto; *p != '\0';) {
        size_t n = strcspn(p, "\n");
        if (n > 0 && fwrite(p, 1, n, s_salida) != n) vio_error_escritura(s_salida);
        p += n;
        if (*p == '\n') {
            if (fwrite("\r\n", 1, 2, s_salida) != 2) vio_error_escritura(s_salida);
            p++;
        }
    }
    s_salida_a_medias = texto[strlen(texto) - 1] != '\n' ? CIERTO : FALSO;
}

// Reads the next piece of a line into s_linea, copying it to the output when
// echo is on.  FALSO at the end of the file.
static BOOL prof_lee_linea(FILE *f)
{
    size_t n = 0;
    while (n < PROF_TAM_LINEA - 1) {
        int c = lee_car(f);
        if (c == EOF) break;
        s_linea[n++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    s_linea[n] = '\0';
    if (n == 0) return FALSO;
    s_continuacion = s_pieza_completa ? FALSO : CIERTO;
    s_pieza_completa = s_linea[n - 1] == '\n' ? CIERTO : FALSO;
    if (s_eco) prof_escribe(s_linea);
    return CIERTO;
}

static void prof_quita_fin_linea(char *texto)
{
    size_t n = strlen(texto);
    while (n > 0 && (texto[n - 1] == '\n' || texto[n - 1] == '\r')) texto[--n] = '\0';
}

// Kinds of the piece in s_linea.
static BOOL es_cabecera(void) { return !s_continuacion && s_linea[0] == '['; }
static BOOL es_comentario(void) { return !s_continuacion && s_linea[0] == ';'; }
static BOOL es_vacia(void) { return !s_continuacion && s_linea[0] == '\n'; }
static BOOL es_clave(void)
{
    return !s_continuacion && !es_cabecera() && !es_comentario() && strchr(s_linea, '=') != NULL;
}

// The header in s_linea names seccion: the text after '[' up to the first ']'
// (or the line end).
static BOOL cabecera_es(const char *seccion)
{
    const char *nombre = s_linea + 1;
    return iguales(nombre, strcspn(nombre, "]\n"), seccion);
}

// The key line in s_linea has the key clave.
static BOOL clave_es(const char *clave)
{
    return iguales(s_linea, static_cast<size_t>(strchr(s_linea, '=') - s_linea), clave);
}

// ---------------------------------------------------------------- searches

// Reads up to the header of seccion, included.  FALSO when the file ends first.
static BOOL prof_busca_seccion(FILE *f, const char *seccion)
{
    while (prof_lee_linea(f))
        if (es_cabecera() && cabecera_es(seccion)) return CIERTO;
    return FALSO;
}

// Reads the section's lines up to the key line of clave; its value (inside
// s_linea, without the line end), or NULL at the next header or the end.
static char *prof_busca_clave(FILE *f, const char *clave)
{
    while (prof_lee_linea(f)) {
        if (es_cabecera()) return NULL;
        if (!es_clave() || !clave_es(clave)) continue;
        char *valor = strchr(s_linea, '=') + 1;
        prof_quita_fin_linea(valor);
        return valor;
    }
    return NULL;
}

// Packs the keys of the section into buffer, each with its terminating zero,
// and answers how many.  A buffer that gets none holds a single newline.
static int prof_lee_claves(FILE *f, char *buffer, int longitud)
{
    size_t tam = static_cast<size_t>(longitud);
    copia(buffer, tam, "\n");
    size_t pos = 0;
    int num = 0;
    while (prof_lee_linea(f)) {
        if (es_cabecera()) break;
        if (!es_clave()) continue;
        size_t largo = static_cast<size_t>(strchr(s_linea, '=') - s_linea);
        if (largo >= tam - pos) continue;     // does not fit: skipped
        memcpy(buffer + pos, s_linea, largo);
        buffer[pos + largo] = '\0';
        pos += largo + 1;
        num++;
    }
    if (num > 0 && pos < tam) buffer[pos] = '\0';   // the list ends in an empty key
    return num;
}

// Looks the value up in fichero (NULL: the current file, from its start) and
// copies it into buffer.  FALSO when the file, the section or the key is
// missing.  clave NULL lists the keys; *num_claves gets their count.
static BOOL busca_valor(const char *seccion, const char *clave, const char *fichero, char *buffer,
                        int longitud, int *num_claves)
{
    FILE *f = NULL;
    BOOL propio = fichero != NULL;
    if (propio) {
        f = lc_fopen_si_existe(fichero, "r");
    } else if (s_actual != NULL) {
        f = s_actual;
        lc_fseek(f, 0, SEEK_SET);
    }
    if (f == NULL) return FALSO;

    BOOL eco = s_eco;
    s_eco = FALSO;
    prof_empieza_lectura();
    BOOL hallado = FALSO;
    if (prof_busca_seccion(f, seccion)) {
        if (clave == NULL) {
            *num_claves = prof_lee_claves(f, buffer, longitud);
            hallado = CIERTO;
        } else {
            const char *valor = prof_busca_clave(f, clave);
            if (valor != NULL) {
                copia(buffer, static_cast<size_t>(longitud), valor);
                hallado = CIERTO;
            }
        }
    }
    s_eco = eco;
    if (propio) lc_fclose(f);
    return hallado;
}

// ---------------------------------------------------------------- rewriting

static void prof_graba_clave(const char *clave, const char *valor)
{
    if (s_salida_a_medias) prof_escribe("\n");
    prof_escribe(clave);
    prof_escribe("=");
    prof_escribe(valor);
    prof_escribe("\n");
}

// Copies the lines of the section (echo off) setting clave: an existing key
// line of it is replaced in place; otherwise the key goes before the first
// empty line or the next header, or at the end of the file.
static void prof_copia_sustituyendo(FILE *entrada, const char *clave, const char *valor)
{
    while (entrada != NULL && prof_lee_linea(entrada)) {
        if (es_cabecera() || es_vacia()) {
            prof_graba_clave(clave, valor);
            prof_escribe(s_linea);
            return;
        }
        if (es_clave() && clave_es(clave)) {
            while (!s_pieza_completa && prof_lee_linea(entrada)) {}   // the rest of the old line
            prof_graba_clave(clave, valor);
            return;
        }
        prof_escribe(s_linea);
    }
    prof_graba_clave(clave, valor);
}

// ---------------------------------------------------------------- the current profile file

BOOL prof_abre(const char *nombre, const char *modo)
{
    prof_cierra();
    ASERTO_PUNTERO(nombre);
    ASERTO_PUNTERO(modo);
    if (nombre == NULL || modo == NULL) return FALSO;
    s_actual = lc_fopen_si_existe(nombre, modo);
    return s_actual != NULL ? CIERTO : FALSO;
}

void prof_cierra(void)
{
    if (s_actual != NULL) lc_fclose(s_actual);
    s_actual = NULL;
}

// ---------------------------------------------------------------- values

int prof_lee_entero(const char *seccion, const char *clave, int defecto, const char *fichero)
{
    ASERTO_TEXTO(fichero != NULL, "lpszFilename != NULL");
    ASERTO_PUNTERO(seccion);
    ASERTO_PUNTERO(clave);
    if (fichero == NULL || seccion == NULL || clave == NULL) return defecto;
    char valor[PROF_TAM_LINEA];
    int num = 0;
    if (!busca_valor(seccion, clave, fichero, valor, sizeof valor, &num)) return defecto;
    return a_entero(valor);
}

int prof_lee_cadena(const char *seccion, const char *clave, const char *defecto, char *buffer,
                    int longitud, const char *fichero)
{
    ASERTO_PUNTERO(seccion);
    ASERTO_PUNTERO(buffer);
    if (buffer == NULL || longitud <= 0) return 0;
    int num = 0;
    if (seccion == NULL || !busca_valor(seccion, clave, fichero, buffer, longitud, &num)) {
        copia(buffer, static_cast<size_t>(longitud), defecto != NULL ? defecto : "");
        return 0;
    }
    return clave == NULL ? num : 0;
}

BOOL prof_graba_cadena(const char *seccion, const char *clave, const char *valor,
                       const char *fichero)
{
    ASERTO_TEXTO(fichero != NULL, "lpszFilename != NULL");
    ASERTO_PUNTERO(seccion);
    ASERTO_PUNTERO(clave);
    ASERTO_PUNTERO(valor);
    if (fichero == NULL || seccion == NULL || clave == NULL || valor == NULL) return FALSO;

    FILE *entrada = lc_fopen_si_existe(fichero, "r");   // NULL: a new file
    char *temporal = NULL;
    s_salida = fich_abre_temporal(fichero, "w", &temporal);
    s_salida_a_medias = FALSO;
    prof_empieza_lectura();

    s_eco = CIERTO;
    if (entrada == NULL || !prof_busca_seccion(entrada, seccion)) {
        prof_escribe("\n[");
        prof_escribe(seccion);
        prof_escribe("]\n");
    }
    s_eco = FALSO;
    prof_copia_sustituyendo(entrada, clave, valor);
    s_eco = CIERTO;
    while (entrada != NULL && prof_lee_linea(entrada)) {}   // the rest, as it is
    s_eco = FALSO;

    FILE *salida = s_salida;
    s_salida = NULL;
    if (entrada != NULL) lc_fclose(entrada);
    fich_cierra_sustituyendo(salida, temporal, fichero);
    cad_libera(temporal);
    return CIERTO;
}

// ---------------------------------------------------------------- current file and section

void prof_pon_fichero(const char *fichero)
{
    ASERTO(fichero == NULL || strlen(fichero) < sizeof s_fichero_actual);
    copia(s_fichero_actual, sizeof s_fichero_actual, fichero);
}

void prof_pon_seccion(const char *seccion)
{
    ASERTO(seccion == NULL || strlen(seccion) < sizeof s_seccion_actual);
    copia(s_seccion_actual, sizeof s_seccion_actual, seccion);
}

void prof_graba_int_actual(const char *clave, int valor)
{
    char texto[PROF_TAM_ENTERO];
    snprintf(texto, sizeof texto, "%d", valor);
    prof_graba_cadena(s_seccion_actual, clave, texto, s_fichero_actual);
}

int prof_lee_int_actual(const char *clave, int defecto)
{
    return prof_lee_entero(s_seccion_actual, clave, defecto, s_fichero_actual);
}
