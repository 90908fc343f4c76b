// fdl.cpp - listing definition files (fdl.h).
#define MODULO_FUENTE "fdl (UNIDIR)"

#include "fdl.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "defectos.h"
#include "dlginfo.h"
#include "impresio.h"
#include "textuni.h"
#include "veassert.h"
#include "velkio.h"
#include "velklist.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

// A line whose conversions fail the check stays stored with valida false, so the lines after it
// keep their index; fdl_linea gives NULL for it and the printing loop passes over it.
struct linea_t {
    std::string texto;   // line end removed, at most FDL_MAX_LINEA characters
    bool valida;         // its conversions take the entry's arguments
};

struct entrada_t {
    bool presente = false;
    std::vector<linea_t> lineas;
};

}   // namespace

// Indexed by entry number. Sized to nLineas on opening and emptied on closing, so that with no
// file open the bounds test in entrada() answers every lookup with NULL.
static std::vector<entrada_t> s_entradas;       // fdl_posiciones and fdl_num_lineas in one
static std::vector<std::string> s_tipos;        // the kinds of each entry
// Once fdl_abre has returned 1 this module closes the output, in fdl_cierra; after a 0 it is left
// unclosed here.
static vimpr_salida_t *s_salida = NULL;         // fdl_salida
// Borrowed, never freed here. fdl_cierra sets it back to NULL, so it has to be assigned again
// before the next fdl_abre.
static vimpr_datos_t *s_datosImpr = NULL;       // fdlDatosImpr
static bool s_abierto = false;
static int32_t s_lineasPagina = 0;              // what lst_lineas_pagina receives

/* ---------------------------------------------------------------- formats */

BOOL fdl_formato_valido(const char *formato, const char *tipos, const char **motivo)
{
    // Walks the format and pairs conversion number arg with letter arg of tipos: i for an int, d
    // for a double, s for a string. With tipos "is", "%3d %s" passes, while "%s" fails on its
    // first conversion because a string would be read where an int was passed. Using fewer
    // conversions than letters is accepted, since printf ignores surplus arguments. motivo
    // receives NULL when the format is valid.
    const char *m = NULL;
    const char *t = tipos != NULL ? tipos : "";
    size_t arg = 0;
    for (const char *p = formato; m == NULL && p != NULL && *p != '\0'; p++) {
        if (*p != '%') continue;
        p++;
        // A doubled percent prints one sign and takes no argument, so arg stays where it is.
        if (*p == '%') continue;
        while (*p != '\0' && strchr("-+ #0'", *p) != NULL) p++;
        // Both numbers saturate at 9999 while the digits are read, so a long run of digits cannot
        // overflow before the limit is tested.
        long ancho = 0, precision = 0;
        while (*p >= '0' && *p <= '9') ancho = ancho * 10 + (*p++ - '0'), ancho = ancho > 9999 ? 9999 : ancho;
        if (*p == '.') {
            p++;
            while (*p >= '0' && *p <= '9')
                precision = precision * 10 + (*p++ - '0'), precision = precision > 9999 ? 9999 : precision;
        }
        // A star, as width or after the point, would take one more int from the argument list than
        // tipos declares.
        if (*p == '*') { m = "anchura con *"; break; }
        if (ancho > FDL_MAX_LINEA || precision > FDL_MAX_LINEA) { m = "anchura excesiva"; break; }
        int h = 0, l = 0;
        while (*p == 'h') h++, p++;
        while (*p == 'l') l++, p++;
        // Has to come before the strchr tests: strchr also finds the terminating zero of its
        // string, so the end of the format would pass for a conversion letter.
        if (*p == '\0') { m = "conversion incompleta"; break; }
        char clase;
        // Length h or hh is harmless because such arguments are promoted to int anyway; l is
        // refused because it would read a long where an int is passed. For doubles a single l
        // changes nothing. Letters outside the three sets, n and p among them, are refused.
        if (strchr("diuxXoc", *p) != NULL && l == 0 && h <= 2) clase = 'i';
        else if (strchr("fFeEgG", *p) != NULL && h == 0 && l <= 1) clase = 'd';
        else if (*p == 's' && h == 0 && l == 0) clase = 's';
        else { m = "conversion no admitida"; break; }
        if (arg >= strlen(t)) { m = "mas conversiones que argumentos"; break; }
        if (t[arg] != clase) { m = "conversion de otro tipo"; break; }
        arg++;
    }
    if (motivo != NULL) *motivo = m;
    return m == NULL;
}

/* ---------------------------------------------------------------- reading */

static void informa(const char *fichero, int32_t entrada, const char *motivo)
{
    // A negative entrada means that the message concerns the file as a whole.
    if (entrada >= 0)
        di_DlogInfo("Fichero de formato de listado %s: la entrada %d no se usa (%s)", fichero, (int)entrada, motivo);
    else
        di_DlogInfo("Fichero de formato de listado %s: %s", fichero, motivo);
}

// One whole line into `linea` (line end dropped, cut to FDL_MAX_LINEA);
// FALSO at the end of the file or at a final Ctrl-Z.
static BOOL lee_linea_entera(FILE *f, std::string &linea)
{
    linea.clear();
    int c = getc(f);
    // Ctrl-Z counts only as the first character of a line. A last line without a line end is still
    // returned, and the following call then meets EOF.
    if (c == EOF || c == 0x1A) return FALSO;
    while (c != EOF && c != '\n') {
        // One character beyond the limit is kept so that the CR after a line of exactly
        // FDL_MAX_LINEA characters can be recognised and dropped below without losing text. The
        // remainder of a longer line is read and discarded, so the next call starts on the next
        // line.
        if (linea.size() < FDL_MAX_LINEA + 1) linea.push_back((char)c);
        c = getc(f);
    }
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.size() > FDL_MAX_LINEA) linea.resize(FDL_MAX_LINEA);
    return CIERTO;
}

// The number after the header character; -1 when there is none.
static int32_t numero_entrada(const std::string &linea)
{
    // Starts after the header character; ". 12 title" gives 12, and whatever follows the digits is
    // ignored.
    size_t i = 1;
    while (i < linea.size() && linea[i] == ' ') i++;
    if (i >= linea.size() || linea[i] < '0' || linea[i] > '9') return -1;
    int32_t n = 0;
    while (i < linea.size() && linea[i] >= '0' && linea[i] <= '9') {
        n = n * 10 + (linea[i++] - '0');
        // Tested after each digit, so n stays far below the int32_t limit however many digits
        // there are.
        if (n > 99999) return -1;
    }
    return n;
}

void fdl_asigna_datos_impresion(vimpr_datos_t *datosImpr) { s_datosImpr = datosImpr; }
vimpr_datos_t *fdl_datos_impresion(void) { return s_datosImpr; }

BOOL fdl_abierto(void) { return s_abierto; }

int32_t fdl_lineas_pagina(void) { return s_lineasPagina; }
vimpr_salida_t *fdl_salida(void) { return s_salida; }

// Reads the whole definition file into s_entradas first and starts the print job only afterwards,
// so a missing file starts no printing. tipos, when given, must have nLineas elements; a NULL
// element, or NULL tipos, means that the entry takes no arguments and any line with a conversion
// is marked invalid.
int fdl_abre(vimpr_salida_t *salida, BOOL alternativa, const char *nombre, const char *ext, int16_t nLineas,
             const char *const *tipos)
{
    ASERTO(!s_abierto);
    if (s_abierto) fdl_cierra();
    ASERTO(nombre != NULL && ext != NULL && nLineas > 0);
    if (nombre == NULL || ext == NULL || nLineas <= 0 || strlen(nombre) > 6 || strlen(ext) > 3) return 0;
    s_salida = salida;
    int idioma = def_indice_idioma();
    // A language without a file suffix falls back to index 0.
    if (idi_sufijo(idioma) == NULL) idioma = 0;
    char ruta[64];
    idi_nombre_fichero(nombre, ext, idioma, ruta, sizeof ruta);
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) {
        informa(ruta, -1, "no se encuentra");
        return 0;
    }
    s_entradas.assign((size_t)nLineas, entrada_t());
    s_tipos.assign((size_t)nLineas, std::string());
    for (int16_t i = 0; tipos != NULL && i < nLineas; i++)
        if (tipos[i] != NULL) s_tipos[(size_t)i] = tipos[i];

    std::vector<bool> informada((size_t)nLineas, false);
    bool fuera_informado = false;
    // Points into s_entradas, which must not be resized while the file is being read.
    entrada_t *actual = NULL;   // the entry whose lines are being read; NULL: none
    std::string linea;
    while (lee_linea_entera(f, linea)) {
        // A full stop opens a normal entry and a semicolon an alternative one, so a text line
        // cannot begin with either. If ". 3" is followed later by "; 3", entry 3 ends with the
        // second block when alternativa is set and keeps the first otherwise.
        if (!linea.empty() && (linea[0] == '.' || linea[0] == ';')) {
            actual = NULL;
            // Comes before the test for the closing line: a lone semicolon ends the reading only
            // when alternatives are in use.
            if (linea[0] == ';' && !alternativa) continue;   // an alternative skipped with its lines
            if (linea.size() <= 1) break;                    // the closing line
            const int32_t n = numero_entrada(linea);
            // actual is still NULL here, so the lines under a refused header are dropped with it.
            // Only the first such header is reported.
            if (n < 0 || n >= nLineas) {
                if (!fuera_informado) informa(ruta, n, "numero de entrada fuera de margen");
                fuera_informado = true;
                continue;
            }
            actual = &s_entradas[(size_t)n];
            actual->presente = true;
            actual->lineas.clear();   // a later version replaces an earlier one
            continue;
        }
        if (actual == NULL) continue;
        const size_t n = (size_t)(actual - s_entradas.data());
        const char *motivo = NULL;
        const bool valida = fdl_formato_valido(linea.c_str(), s_tipos[n].c_str(), &motivo) != FALSO;
        // One report per entry, however many of its lines fail.
        if (!valida && !informada[n]) {
            informa(ruta, (int32_t)n, motivo);
            informada[n] = true;
        }
        actual->lineas.push_back(linea_t{linea, valida});
    }
    lc_fclose(f);

    vimpr_datos_t defecto;
    ASERTO_TEXTO(s_datosImpr != NULL, "fdlDatosImpr");
    if (s_datosImpr == NULL) {
        vimpr_datos_defecto(&defecto);
        s_datosImpr = &defecto;
    }
    const BOOL empezado = im_ComienzaImpresion(s_salida, s_datosImpr, NULL);
    // defecto lives on this function's stack, so the static pointer to it must be dropped before
    // any return.
    if (s_datosImpr == &defecto) s_datosImpr = NULL;
    if (!empezado) {
        s_entradas.clear();
        s_tipos.clear();
        informa(ruta, -1, "no se pudo empezar la impresion");
        return 0;
    }
    s_abierto = true;
    s_lineasPagina = im_LineasPagina();
    lst_asigna_lineas_pagina((int16_t)(s_lineasPagina > INT16_MAX ? INT16_MAX : s_lineasPagina));
    // Files with extension LIR ask for at least 120 columns, the others for 80.
    im_ColumnasMinimas(s_salida, strcmp(ext, "LIR") == 0 ? 120 : 80);
    return 1;
}

// Frees the entries in every case, which ends the life of the pointers given by fdl_linea. The
// print job is finished, and the output closed after it, only if fdl_abre had succeeded.
void fdl_cierra(void)
{
    s_entradas.clear();
    s_tipos.clear();
    ASERTO_TEXTO(s_datosImpr != NULL, "fdlDatosImpr");
    s_datosImpr = NULL;
    if (s_abierto) {
        im_FinImpresion(s_salida);
        if (s_salida != NULL) vimpr_cierra_salida(s_salida);
    }
    s_salida = NULL;
    s_abierto = false;
}

/* ---------------------------------------------------------------- the entries */

static const entrada_t *entrada(int16_t n)
{
    if (n < 0 || (size_t)n >= s_entradas.size() || !s_entradas[(size_t)n].presente) return NULL;
    return &s_entradas[(size_t)n];
}

// Counts invalid lines too, so an index below this number may still give NULL from fdl_linea.
int16_t fdl_num_lineas(int16_t n)
{
    const entrada_t *e = entrada(n);
    return e != NULL ? (int16_t)e->lineas.size() : 0;
}

const char *fdl_linea(int16_t n, int16_t i)
{
    const entrada_t *e = entrada(n);
    if (e == NULL || i < 0 || (size_t)i >= e->lineas.size() || !e->lineas[(size_t)i].valida) return NULL;
    return e->lineas[(size_t)i].texto.c_str();
}

BOOL fdl_lee_linea_sin_fin(int16_t n, char *texto)
{
    const char *l = fdl_linea(n, 0);
    if (texto == NULL) return FALSO;
    texto[0] = '\0';
    if (l == NULL) return FALSO;
    snprintf(texto, FDL_MAX_LINEA + 1, "%s", l);
    return CIERTO;
}

BOOL fdl_lee_linea(int16_t n, char *texto)
{
    if (!fdl_lee_linea_sin_fin(n, texto)) return FALSO;
    strcat(texto, "\n");   // texto holds FDL_MAX_LINEA + 2 bytes
    return CIERTO;
}

// The arguments that follow must match, in order and type, the kinds given to fdl_abre for entry
// n; only the format is checked, not the call. A result longer than tamanyo is cut and still
// returns CIERTO.
static BOOL vformatea(char *texto, size_t tamanyo, int16_t n, int16_t i, va_list ap)
{
    if (texto == NULL || tamanyo == 0) return FALSO;
    texto[0] = '\0';
    const char *l = fdl_linea(n, i);
    if (l == NULL) return FALSO;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    vsnprintf(texto, tamanyo, l, ap);   // checked against the entry's kinds on opening
#pragma GCC diagnostic pop
    return CIERTO;
}

BOOL fdl_formatea(char *texto, size_t tamanyo, int16_t n, int16_t i, ...)
{
    va_list ap;
    va_start(ap, i);
    const BOOL r = vformatea(texto, tamanyo, n, i, ap);
    va_end(ap);
    return r;
}

static BOOL imprime_entrada(const char *prefijo, int16_t n, va_list ap)
{
    BOOL bien = CIERTO;
    const int16_t lineas = fdl_num_lineas(n);
    for (int16_t i = 0; i < lineas && bien; i++) {
        char texto[FDL_MAX_LINEA + 1];
        va_list copia;
        // Formatting consumes the argument list, so each line works on its own copy and starts
        // again from the first argument: two lines "%d" of one entry print the same number.
        va_copy(copia, ap);
        const BOOL hay = vformatea(texto, sizeof texto, n, i, copia);
        va_end(copia);
        // An invalid line is skipped without counting as a failure; a failed print stops the loop.
        // An entry with no lines therefore returns CIERTO.
        if (hay) bien = im_Imprime(NULL, s_salida, "%s%s\r\n", prefijo, texto);
    }
    return bien;
}

BOOL fdl_imprime_entrada(int16_t n, ...)
{
    va_list ap;
    va_start(ap, n);
    const BOOL bien = imprime_entrada("", n, ap);
    va_end(ap);
    return bien;
}

BOOL fdl_imprime_entrada_prefijo(const char *prefijo, int16_t n, ...)
{
    va_list ap;
    va_start(ap, n);
    const BOOL bien = imprime_entrada(prefijo != NULL ? prefijo : "", n, ap);
    va_end(ap);
    return bien;
}

// The text goes through "%s", so percent signs in it are printed as they are.
BOOL fdl_imprime_texto(const char *texto)
{
    return im_Imprime(NULL, s_salida, "%s\r\n", texto != NULL ? texto : "");
}

/* ---------------------------------------------------------------- the listing notes */

void fdl_texto_catalogo(uint16_t n, char *texto, size_t max_car)
{
    // A number missing from the catalogue gives an empty text; one that does not fit in max_car is
    // cut.
    if (texto == NULL || max_car == 0) return;
    const char *msg = msg_texto(FDL_CATALOGO_NOTAS, n);
    if (msg == NULL) msg = "";
    ASERTO_TEXTO(strlen(msg) < max_car, "strlen(msg) < max_car");
    snprintf(texto, max_car, "%s", msg);
}

void fdl_recuadro(uint16_t n, struct listado_t *listado, int16_t ancho, const char *texto, double valor,
                  int16_t numero)
{
    const char *msg = msg_texto(FDL_CATALOGO_NOTAS, n);
    if (msg == NULL) msg = "";
    const char *motivo = NULL;
    // The message receives its arguments in the order numero, texto, valor, which differs from the
    // parameter order. If it does not fit that order, it is reported and no box is written.
    if (!fdl_formato_valido(msg, "isd", &motivo)) {
        char nombre[64];
        snprintf(nombre, sizeof nombre, "%s %u", FDL_CATALOGO_NOTAS, (unsigned)n);
        informa(nombre, -1, motivo);
        return;
    }
    char formateado[1024];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    snprintf(formateado, sizeof formateado, msg, (int)numero, texto != NULL ? texto : "", valor);
#pragma GCC diagnostic pop
    std::vector<std::string> lineas;
    std::string l;
    // The piece before the final zero is stored as well, so lineas has at least one element and
    // lineas[0] below exists even for an empty message. "a\r\nb" gives "a" and "b".
    for (const char *p = formateado;; p++) {
        if (*p == '\n' || *p == '\0') {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lineas.push_back(l);
            l.clear();
            if (*p == '\0') break;
        } else {
            l.push_back(*p);
        }
    }
    // With ancho 80 and a first line of 20 characters w is 54, which brings that line to 74, six
    // less than ancho.
    const long w = (long)ancho - ((long)lineas[0].size() + 6);
    lineas[0].append((size_t)(w < 0 ? -w : w), ' ');
    vlist_inicia_tabla(listado, 0, 0, 0, 0, 0);
    for (size_t i = 0; i < lineas.size(); i++)
        vlist_celda_texto(listado, 0, 0, 0, (uint16_t)i, lineas[i].c_str());
    vlist_marca_fila_y_columna(listado, 0);
    vlist_termina_tabla(listado);
    vlist_escribe_linea(listado, "");
}

// Returns buf, or an empty literal when there is no buffer, so the result can be printed directly.
// A missing message or one that does not match tipos leaves buf empty. ap is consumed, so the
// caller cannot reuse it without a copy.
const char *fdl_vformatea(char *buf, size_t tam, const char *catalogo, uint16_t n, const char *tipos, va_list ap)
{
    if (buf == NULL || tam == 0) return "";
    buf[0] = '\0';
    const char *f = msg_texto(catalogo, n);
    const char *motivo = NULL;
    if (f == NULL || !fdl_formato_valido(f, tipos, &motivo)) {
        ASERTO_TEXTO(FALSO, motivo != NULL ? motivo : "formato");
        return buf;
    }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    vsnprintf(buf, tam, f, ap);
#pragma GCC diagnostic pop
    return buf;
}

// Overload that takes its format from a message catalogue; the one above takes it from the open
// definition file.
const char *fdl_formatea(char *buf, size_t tam, const char *catalogo, uint16_t n, const char *tipos, ...)
{
    va_list ap;
    va_start(ap, tipos);
    fdl_vformatea(buf, tam, catalogo, n, tipos, ap);
    va_end(ap);
    return buf != NULL ? buf : "";
}

// The text is cut at 511 characters, and the returned string holds its own copy of the local
// buffer.
std::string fdl_formato(const char *catalogo, uint16_t n, const char *tipos, ...)
{
    char b[512];
    va_list ap;
    va_start(ap, tipos);
    fdl_vformatea(b, sizeof b, catalogo, n, tipos, ap);
    va_end(ap);
    return b;
}
