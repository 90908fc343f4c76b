// dxflgrup.cpp - characters, lines, numbers and groups of a DXF file.
#include "dxflgrup.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

static struct {
    FILE *f;
    unsigned char buf[100];
    int lleno, pos;
    long bytes;
    int anterior;        // the character read before the current one
    dxf_grupo_t grupo;
} s_lector = {NULL, {0}, 0, 0, 0, -1, {-1, {0}, 0.0, 0}};

static dxf_gancho_aviso_t s_gancho = NULL;

// --- the source ---

void dxf_copia(char *destino, const char *origen, size_t largo)
{
    if (largo == 0) return;
    size_t n = strlen(origen);
    if (n >= largo) n = largo - 1;
    memcpy(destino, origen, n);
    destino[n] = '\0';
}

void dxf_fuente_abre(FILE *f)
{
    s_lector.f = f;
    s_lector.lleno = s_lector.pos = 0;
    s_lector.bytes = 0;
    s_lector.anterior = -1;
    s_lector.grupo.codigo = -1;
    s_lector.grupo.cadena[0] = '\0';
}

void dxf_fuente_cierra(void) { s_lector.f = NULL; }
long dxf_bytes_leidos(void) { return s_lector.bytes; }
dxf_grupo_t *dxf_grupo(void) { return &s_lector.grupo; }

// Next character, -1 at the end of the file.  A bare line feed counts one
// byte more, as if it were CR LF.
static int lee_car(void)
{
    if (s_lector.pos >= s_lector.lleno) {
        if (s_lector.f == NULL) return -1;
        s_lector.lleno = (int)fread(s_lector.buf, 1, sizeof s_lector.buf, s_lector.f);
        s_lector.pos = 0;
        s_lector.bytes += s_lector.lleno;
        if (s_lector.lleno <= 0) { s_lector.lleno = 0; return -1; }
    }
    int c = s_lector.buf[s_lector.pos++];
    if (c == '\n' && s_lector.anterior != '\r') s_lector.bytes++;
    s_lector.anterior = c;
    return c;
}

static void devuelve_car(void)
{
    if (s_lector.pos > 0) s_lector.pos--;
    s_lector.anterior = s_lector.pos > 0 ? s_lector.buf[s_lector.pos - 1] : -1;
}

// After a carriage return: a line feed belongs to the same line end.
static void fin_de_linea(int c)
{
    if (c == '\r') {
        int d = lee_car();
        if (d != '\n' && d != -1) devuelve_car();
    }
}

static BOOL es_fin(int c) { return c == '\r' || c == '\n' || c == -1; }

// --- lines and numbers ---

BOOL dxf_lee_codigo(int32_t *codigo)
{
    int32_t v = 0;
    int digitos = 0;
    for (int n = 0; n < 5; n++) {
        int c = lee_car();
        if (c == -1) {
            if (digitos == 0) return FALSO;
            *codigo = v;
            return CIERTO;
        }
        if (c == '\r' || c == '\n') {
            fin_de_linea(c);
            if (digitos == 0) return FALSO;
            *codigo = v;
            return CIERTO;
        }
        if (c == ' ' || c == '\t') continue;
        if (c < '0' || c > '9') return FALSO;
        v = v * 10 + (c - '0');
        digitos++;
    }
    if (digitos == 0) return FALSO;
    *codigo = v;   // the rest of the line is left to the next read
    return CIERTO;
}

void dxf_lee_cadena(char *destino, size_t largo)
{
    size_t n = 0;
    for (;;) {
        int c = lee_car();
        if (es_fin(c)) { fin_de_linea(c); break; }
        if (destino != NULL && n + 1 < largo) destino[n++] = (char)c;
    }
    if (destino != NULL && largo > 0) destino[n] = '\0';
}

BOOL dxf_lee_real(double *valor)
{
    double mantisa = 0.0;
    int decimales = 0, exponente = 0;
    BOOL negativo = FALSO, punto = FALSO, algo = FALSO, error = FALSO;
    BOOL en_exp = FALSO, exp_neg = FALSO, exp_algo = FALSO;
    int c;
    for (;;) {
        c = lee_car();
        if (es_fin(c)) break;
        if (error) continue;   // the line is consumed to its end anyway
        if (!en_exp) {
            if (c == ' ' || c == '\t') continue;
            if (c == '-') {
                if (negativo || algo) error = CIERTO;
                else negativo = CIERTO;
            } else if (c == '.') {
                if (punto) error = CIERTO;
                punto = CIERTO;
                algo = CIERTO;
            } else if (c >= '0' && c <= '9') {
                mantisa = mantisa * 10.0 + (c - '0');
                if (punto) decimales++;
                algo = CIERTO;
            } else if (c == 'e' || c == 'E') {
                if (!algo && !negativo) error = CIERTO;
                en_exp = CIERTO;
            }
        } else {
            if (c == ' ' || c == '\t') error = CIERTO;
            else if (c == '-') {
                if (exp_neg || exp_algo) error = CIERTO;
                exp_neg = CIERTO;
            } else if (c >= '0' && c <= '9') {
                if (exponente < 10000) exponente = exponente * 10 + (c - '0');
                exp_algo = CIERTO;
            }
        }
    }
    fin_de_linea(c);
    if (en_exp && !exp_algo && !exp_neg) error = CIERTO;
    if (error) {
        dxf_aviso("#1342#");
        return FALSO;
    }
    double v = mantisa / pow(10.0, decimales);
    if (negativo) v = -v;
    if (en_exp) v *= pow(10.0, exp_neg ? -exponente : exponente);
    *valor = v;
    return CIERTO;
}

BOOL dxf_lee_entero(int32_t *valor)
{
    int64_t v = 0;
    int menos = 0;
    int c;
    for (;;) {
        c = lee_car();
        if (es_fin(c)) break;
        if (c == '-') menos++;
        else if (c >= '0' && c <= '9' && v < 100000000000LL) v = v * 10 + (c - '0');
    }
    fin_de_linea(c);
    if (menos > 1) {
        dxf_aviso("#1343#");
        return FALSO;
    }
    if (v > INT32_MAX) v = INT32_MAX;
    *valor = (int32_t)(menos ? -v : v);
    return CIERTO;
}

// --- groups ---

enum { K_TEXTO, K_REAL, K_ENTERO, K_COMENTARIO, K_OTRO };

static int clase(int32_t c)
{
    if ((c >= 0 && c <= 9) || c == 100 || (c >= 1000 && c <= 1009)) return K_TEXTO;
    if ((c >= 10 && c <= 59) || (c >= 210 && c <= 239) || (c >= 1010 && c <= 1059)) return K_REAL;
    if ((c >= 60 && c <= 79) || (c >= 1060 && c <= 1079)) return K_ENTERO;
    if (c == 999) return K_COMENTARIO;
    return K_OTRO;
}

static void quita_blancos_finales(char *s)
{
    size_t n = strlen(s);
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\t')) s[--n] = '\0';
}

// Reads one group; solo_texto reads its value as text (groups passed over).
static BOOL lee_grupo(int32_t *codigo, BOOL solo_texto)
{
    dxf_grupo_t *g = &s_lector.grupo;
    int32_t c;
    if (!dxf_lee_codigo(&c)) { g->codigo = -1; return FALSO; }
    while (c == 999) {
        dxf_lee_cadena(NULL, 0);
        if (!dxf_lee_codigo(&c)) { g->codigo = -1; return FALSO; }
    }
    g->codigo = c;
    *codigo = c;
    int k = clase(c);
    if (solo_texto && k != K_TEXTO) k = K_OTRO;
    switch (k) {
    case K_TEXTO:
        dxf_lee_cadena(g->cadena, c == 100 ? 190 : DXF_MAXVALOR);
        if (c <= 9) quita_blancos_finales(g->cadena);
        return CIERTO;
    case K_REAL: return dxf_lee_real(&g->real);
    case K_ENTERO: return dxf_lee_entero(&g->entero);
    default:
        dxf_lee_cadena(g->cadena, 190);
        return CIERTO;
    }
}

BOOL dxf_lee_grupo(int32_t *codigo) { return lee_grupo(codigo, FALSO); }

BOOL dxf_busca_grupo(int32_t codigo, void *destino)
{
    int k = clase(codigo);
    if (k == K_OTRO || k == K_COMENTARIO || codigo == 100) {
        dxf_aviso("#1344#");
        return FALSO;
    }
    int32_t c;
    for (;;) {
        if (!lee_grupo(&c, CIERTO)) return FALSO;
        if (c == codigo) break;
    }
    dxf_grupo_t *g = &s_lector.grupo;
    // The value of the group found was read as text when it is a number.
    if (k == K_TEXTO) {
        if (destino != NULL) dxf_copia((char *)destino, g->cadena, MAXCADENA);
        return CIERTO;
    }
    // A number was read as text: parse the kept characters again.
    char *fin = NULL;
    if (k == K_REAL) {
        double v = strtod(g->cadena, &fin);
        g->real = v;
        if (destino != NULL) *(double *)destino = v;
    } else {
        long v = strtol(g->cadena, &fin, 10);
        g->entero = (int32_t)v;
        if (destino != NULL) *(int32_t *)destino = (int32_t)v;
    }
    return CIERTO;
}

BOOL dxf_lee_seccion(char *nombre, size_t largo)
{
    char v[MAXCADENA];
    if (!dxf_busca_grupo(0, v) || strcmp(v, "SECTION") != 0) return FALSO;
    if (!dxf_busca_grupo(2, v)) return FALSO;
    dxf_copia(nombre, v, largo);
    return CIERTO;
}

BOOL dxf_salta_seccion(void)
{
    int32_t c;
    if (!lee_grupo(&c, CIERTO)) return FALSO;
    return c == 0 && strcmp(s_lector.grupo.cadena, "ENDSEC") == 0;
}

static BOOL es_fin_de_fichero(const dxf_grupo_t *g) { return g->codigo == 0 && strcmp(g->cadena, "EOF") == 0; }

BOOL dxf_cierra(void)
{
    BOOL fin = es_fin_de_fichero(&s_lector.grupo);
    if (!fin && s_lector.f != NULL) {
        char v[MAXCADENA];
        fin = dxf_busca_grupo(0, v) && strcmp(v, "EOF") == 0;
    }
    if (s_lector.f != NULL) fclose(s_lector.f);
    s_lector.f = NULL;
    s_lector.lleno = s_lector.pos = 0;
    return fin;
}

// --- reports ---

void dxf_pon_gancho_aviso(dxf_gancho_aviso_t gancho) { s_gancho = gancho; }

void dxf_aviso(const char *texto)
{
    if (s_gancho != NULL) {
        s_gancho(texto);
        return;
    }
    char *t = msg_expande_entorno(texto);
    const char *m = t != NULL ? t : texto;
    if (getenv("ENPRUEBA") != NULL) aviso_interno("%s\n[Bytes leidos = %ld]", CIERTO, m, s_lector.bytes);
    else aviso_interno("%s", CIERTO, m);
    if (t != NULL) msg_libera(t);
}
