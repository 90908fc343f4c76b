// dxflee.cpp - the reading machinery of a DXF drawing (see dxflee.h).
#define MODULO_FUENTE "dxflee"
#include "dxflee.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "veassert.h"

namespace {

// Reads a DXF text file line by line and builds group pairs, searches and value checks on that.
// dxffpl_lee_linea does all the reading and keeps in one shared state where the last line began,
// so dxffpl_retrocede can undo exactly one line. The first error stays in that state and ends the
// pair loops, so callers must look at dxffpl_error before trusting a code. dxffpl_inicia_lectura
// resets this state, but not the colour table, which dxffpl_normaliza_color fills until
// dxffpl_libera_colores.
struct lector_t {
    long posAnterior = 0;
    int32_t linea = 0, lineaAnterior = 0;
    int16_t error = 0;
    std::string nombre;
} s;

std::vector<dxffpl_color_t> s_colores;
// These flags survive dxffpl_inicia_lectura, so a second import in the same run does not repeat
// the warnings.
BOOL s_avisado822 = FALSO, s_avisado823 = FALSO;

// Only the first error is kept and announced; the callers up the chain may call it again for the
// same fault without a second message.
void falla(int16_t error, const char *texto)
{
    if (s.error == 0) {
        s.error = error;
        aviso_interno(texto, CIERTO, (int)s.linea, s.nombre.c_str());
    }
}

// A whole number of 16 bits, blanks around allowed.
BOOL entero(const char *t, int16_t *v)
{
    errno = 0;
    char *fin = NULL;
    const long n = strtol(t, &fin, 10);
    // The range is checked on the long before narrowing: "40000" is refused instead of wrapping.
    // On refusal *v is left untouched.
    if (fin == t || errno != 0 || n < INT16_MIN || n > INT16_MAX) return FALSO;
    while (*fin == ' ' || *fin == '\t') fin++;
    if (*fin != '\0') return FALSO;
    *v = (int16_t)n;
    return CIERTO;
}

}   // namespace

void dxffpl_inicia_lectura(FILE *fichero, const char *nombre)
{
    s = lector_t();
    s.nombre = nombre != NULL ? nombre : "";
    s.posAnterior = fichero != NULL ? ftell(fichero) : 0;
}

int16_t dxffpl_error(void) { return s.error; }

void dxffpl_marca_error(int16_t error)
{
    if (s.error == 0) s.error = error;
}

const char *dxffpl_nombre_fichero(void) { return s.nombre.c_str(); }

dxffpl_posicion_t dxffpl_posicion(void) { return {s.posAnterior, s.linea, s.lineaAnterior}; }

// Only the bookkeeping is restored; the file itself is not moved until dxffpl_retrocede seeks to
// posAnterior.
void dxffpl_pon_posicion(dxffpl_posicion_t p)
{
    s.posAnterior = p.posAnterior;
    s.linea = p.linea;
    s.lineaAnterior = p.lineaAnterior;
}

int32_t dxffpl_linea(void) { return s.linea; }

void dxffpl_pon_linea(FILE *fichero, int32_t linea)
{
    // Both counts are made equal, so a dxffpl_retrocede before any reading stays at this place and
    // line.
    s.linea = s.lineaAnterior = linea;
    s.posAnterior = fichero != NULL ? ftell(fichero) : 0;
}

BOOL dxffpl_real_de(const char *valor, double *x)
{
    errno = 0;
    char *fin = NULL;
    const double v = strtod(valor, &fin);
    while (fin != NULL && (*fin == ' ' || *fin == '\t')) fin++;
    // strtod accepts "inf" and "nan", hence the finite test; fin == valor catches an empty or
    // wordy value.
    if (fin == valor || errno == ERANGE || fin == NULL || *fin != '\0' || !std::isfinite(v)) {
        falla(2, "#84#");
        return FALSO;
    }
    *x = v;
    return CIERTO;
}

BOOL dxffpl_entero_de(const char *valor, int16_t *n)
{
    if (entero(valor, n)) return CIERTO;
    falla(2, "#84#");
    return FALSO;
}

BOOL dxffpl_lee_linea(FILE *fichero, char *linea)
{
    linea[0] = '\0';
    if (fichero == NULL) return FALSO;
    // Saved before the first character is read, so that even after a failed read at the end
    // dxffpl_retrocede has a valid place to go.
    s.posAnterior = ftell(fichero);
    s.lineaAnterior = s.linea;
    int c = fgetc(fichero);
    if (c == EOF) return FALSO;
    s.linea++;
    size_t n = 0;
    BOOL larga = FALSO;
    // A line too long is still consumed to its end, only not stored: the 300th character sets
    // larga, and the next read begins on a fresh line.
    while (c != EOF && c != '\n' && c != '\r') {
        if (n < DXFFPL_MAX_LINEA) linea[n++] = (char)c;
        else larga = CIERTO;
        c = fgetc(fichero);
    }
    if (c == '\r') {
        // One character is looked at past the CR: the LF of a CR-LF is swallowed, while anything
        // else is pushed back as the start of the next line.
        const int d = fgetc(fichero);
        if (d != '\n' && d != EOF) ungetc(d, fichero);
    }
    linea[n] = '\0';
    while (n > 0 && (linea[n - 1] == ' ' || linea[n - 1] == '\t')) linea[--n] = '\0';
    if (larga) {
        falla(2, "#84#");
        return FALSO;
    }
    return CIERTO;
}

void dxffpl_retrocede(FILE *fichero)
{
    if (fichero == NULL) return;
    fseek(fichero, s.posAnterior, SEEK_SET);
    s.linea = s.lineaAnterior;
}

int16_t dxffpl_lee_codigo(FILE *fichero)
{
    char linea[DXFFPL_MAX_LINEA + 1];
    if (!dxffpl_lee_linea(fichero, linea)) {
        if (s.error == 0) falla(4, "#47#");
        // Code 0 is also what starts every object, so a caller can tell the end of the file from
        // it only by the error.
        return s.error == 4 ? 0 : -1;
    }
    int16_t codigo = 0;
    if (!entero(linea, &codigo)) {
        falla(2, "#84#");
        return -1;
    }
    return codigo;
}

BOOL dxffpl_lee_real(FILE *fichero, double *valor)
{
    char linea[DXFFPL_MAX_LINEA + 1];
    if (!dxffpl_lee_linea(fichero, linea)) {
        if (s.error == 0) falla(4, "#47#");
        return FALSO;
    }
    errno = 0;
    char *fin = NULL;
    const double v = strtod(linea, &fin);
    while (fin != NULL && (*fin == ' ' || *fin == '\t')) fin++;
    if (fin == linea || errno == ERANGE || fin == NULL || *fin != '\0') {
        falla(2, "#84#");
        return FALSO;
    }
    *valor = v;
    return CIERTO;
}

BOOL dxffpl_lee_valor(FILE *fichero, char *valor)
{
    if (dxffpl_lee_linea(fichero, valor)) return CIERTO;
    if (s.error == 0) falla(4, "#47#");
    return FALSO;
}

BOOL dxffpl_siguiente_par(FILE *fichero, int16_t *codigo, char *valor)
{
    const int16_t c = dxffpl_lee_codigo(fichero);
    if (s.error != 0) return FALSO;
    if (c == 0) {
        // The value line has not been read yet, so undoing one line leaves the file right at the 0
        // and the next search sees the whole pair.
        dxffpl_retrocede(fichero);
        return FALSO;
    }
    *codigo = c;
    return dxffpl_lee_valor(fichero, valor);
}

int16_t dxffpl_lee_par(FILE *fichero, char *valor)
{
    valor[0] = '\0';
    const int16_t codigo = dxffpl_lee_codigo(fichero);
    if (s.error != 0) return codigo;
    // Unlike dxffpl_siguiente_par, a 0 is taken as an ordinary code, and the code is returned even
    // when its value line is missing.
    if (!dxffpl_lee_linea(fichero, valor) && s.error == 0) falla(4, "#47#");
    return codigo;
}

int16_t dxffpl_busca_par(FILE *fichero, const char *lista, char *valor)
{
    // the list's items: code, value, code, value...
    std::vector<std::string> items;
    // "0;LTYPE;0;ENDTAB" gives four items, with codes at even positions and values at odd ones,
    // which is why the matching below starts at 1 and steps by 2.
    for (const char *p = lista; p != NULL;) {
        const char *f = strchr(p, ';');
        items.emplace_back(p, f != NULL ? (size_t)(f - p) : strlen(p));
        p = f != NULL ? f + 1 : NULL;
    }
    char v[DXFFPL_MAX_LINEA + 1];
    while (s.error == 0) {
        const int16_t codigo = dxffpl_lee_par(fichero, v);
        if (s.error != 0) break;
        int16_t numero = 0;
        // Blank and whole-number values are passed over before the list is looked at, so a numeric
        // value in lista can never match.
        if (v[0] == '\0' || entero(v, &numero)) continue;
        for (size_t i = 1; i < items.size(); i += 2) {
            int16_t c = 0;
            if (items[i] == v && entero(items[i - 1].c_str(), &c) && c == codigo) {
                strcpy(valor, v);
                return codigo;
            }
        }
    }
    return -1;
}

int16_t dxffpl_busca_seccion(FILE *fichero, int16_t codigo, const char *nombre, char *salida)
{
    const std::string lista = std::to_string(codigo) + ";" + nombre;
    char v[DXFFPL_MAX_LINEA + 1];
    // The test is for below 0 because 0 is a valid code to find.
    if (dxffpl_busca_par(fichero, lista.c_str(), v) < 0) return -1;
    const int16_t c = dxffpl_lee_codigo(fichero);
    if (s.error != 0) return -1;
    char linea[DXFFPL_MAX_LINEA + 1];
    // A file that ends here gives error 3, not 4; a line too long keeps the error 2 already set,
    // since the first one stays.
    if (!dxffpl_lee_linea(fichero, linea) || linea[0] == '\0') {
        falla(3, "#84#");
        return -1;
    }
    strcpy(salida, linea);
    return c;
}

// The order matters: the sign goes first, then by-block is resolved, and only then is the range
// folded, so an inherited colour is folded too. The value returned is the one registered, except
// for 254 and 255 inherited from the insertion.
int16_t dxffpl_normaliza_color(int16_t c, BOOL enBloque, int16_t colorInsercion)
{
    if (c < 0) {
        if (!s_avisado823) aviso_interno("#823#", CIERTO);
        s_avisado823 = CIERTO;
        c = (int16_t)-c;
    }
    if (c == 0 && enBloque) {
        c = colorInsercion;
        // Returned before the fold, which would turn 254 into 4 and 255 into 5.
        if (c == 254 || c == 255) return c;
    }
    if (c > 250) {
        if (!s_avisado822) aviso_interno("#822#", CIERTO);
        s_avisado822 = CIERTO;
        // Maps onto 1 to 250, never 0: 251 gives 1, 300 gives 50 and 500 gives 250.
        c = (int16_t)((c - 1) % 250 + 1);
    }
    const auto i = std::find_if(s_colores.begin(), s_colores.end(), [c](const dxffpl_color_t &x) { return x.color == c; });
    if (i == s_colores.end()) s_colores.push_back({c, 1});
    return c;
}

// The pointer goes into the vector: registering a new colour may move the storage, so ask for it
// again after any dxffpl_normaliza_color.
dxffpl_color_t *dxffpl_colores(uint16_t *numColores)
{
    if (numColores != NULL) *numColores = (uint16_t)s_colores.size();
    return s_colores.empty() ? NULL : s_colores.data();
}

void dxffpl_ordena_colores(void)
{
    std::sort(s_colores.begin(), s_colores.end(),
              [](const dxffpl_color_t &a, const dxffpl_color_t &b) { return a.color < b.color; });
}

BYTE dxffpl_pluma_color(int16_t color, BOOL primeraVuelta)
{
    if (color == 255 || color == 254) return (BYTE)color;
    // Pens are not looked up while measuring, so a colour need not be in the table yet.
    if (primeraVuelta) return 1;
    for (const dxffpl_color_t &x : s_colores)
        if (x.color == color) return x.pluma;
    ERROR_INTERNO();
    return 1;
}

// Swapping with an empty vector gives the memory back, which clear() would not promise.
void dxffpl_libera_colores(void) { std::vector<dxffpl_color_t>().swap(s_colores); }

void dxffpl_reinicia_avisos(void) { s_avisado822 = s_avisado823 = FALSO; }
