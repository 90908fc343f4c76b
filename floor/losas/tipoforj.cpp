// tipoforj.cpp - one-way floor types: reading, conversion of version-0 files,
// the default type and the joist table.
#define MODULO_FUENTE "tipoforj (LOSAS)"

#include "tipoforj.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "datmater.h"
#include "losfich.h"
#include "obra.h"
#include "obrapath.h"
#include "panyo.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkstr.h"

#define TAM_TITULO 80   // characters kept of a title line
#define TAM_VALOR 20    // characters kept of a value line
#define VERSION_TFO 3

// One joist of the table. Its capacities are compared directly with the result of
// tfo_momento_tabla, so both must be in the units the type's file uses.
typedef struct vigueta_tipo_t {
    std::string nombre;
    int16_t momento[3];   // capacity singly, doubled, tripled
} vigueta_tipo_t;

// At most one type file is open at a time. It stays open after its joist table is read, and that
// is what marks the table as current.
static FILE *s_fichero = NULL;           // the open .TFO file
static std::string s_ruta;               // its path
static std::string s_nombre;             // the type name it was opened for
static std::vector<vigueta_tipo_t> s_tipVtas;
// Zero is a different state from -1: a table was begun but holds no joists.
static int s_numVtas = -1;               // -1: no table loaded
static int s_tipo = -1, s_ancho = -1, s_entre = -1;   // of the loaded table's type, cm
static float s_peso_defecto = 0.0f;
static BOOL s_registrado = FALSO;
// Only ever compared for change: tfo_lee_forjado_leido drops its stored readings when this has
// moved.
static unsigned s_escrituras = 0;         // type files written or copied by this module so far

static BOOL hay_obra(void) { return vdefObra.nombre != NULL && vdefObra.nombre[0] != '\0'; }

// Rounded to the nearest int, saturating (NaN 0): a file's number may be any size.
static int redondea(double x)
{
    // Only NaN differs from itself. It has to be caught here, because neither the clamp nor the
    // cast below can handle it.
    if (!(x == x)) return 0;
    // Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3. The clamp comes
    // before the cast because converting an out-of-range double to int is undefined.
    const double r = x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5);
    return (int)std::clamp(r, (double)INT_MIN, (double)INT_MAX);
}

// Cut towards zero into a long, saturating (NaN 0).
static long trunca(double x)
{
    if (!(x == x)) return 0;
    // Compared with 2^63 itself, since LONG_MAX has no exact double: it would round up to this
    // same value.
    if (x >= 0x1p63) return LONG_MAX;
    if (x <= -0x1p63) return LONG_MIN;
    return (long)x;
}

// Narrowing that sticks at the limits instead of wrapping: 40000 becomes 32767, not a negative
// capacity.
static int16_t satura16(long v) { return (int16_t)std::clamp<long>(v, SHRT_MIN, SHRT_MAX); }
static int32_t satura32(long v) { return (int32_t)std::clamp<long>(v, INT_MIN, INT_MAX); }

/* ---------------------------------------------------------------- lines */

// Reads one line whole, keeping at most max characters of it without its
// line end; FALSO at the end of the file (or a final Ctrl-Z).
static BOOL lee_linea(FILE *f, std::string *linea, size_t max)
{
    linea->clear();
    int c = fgetc(f);
    // Only the first character is tested, so an empty line is still a line and succeeds with empty
    // text.
    if (c == EOF || c == 0x1A) return FALSO;
    size_t n = 0;
    // Reads on to the line end even after max characters are kept; otherwise the rest of a long
    // line would be taken for the next value. A last line with no line end counts as well.
    while (c != EOF && c != '\n') {
        if (n < max) linea->push_back((char)c);
        n++;
        c = fgetc(f);
    }
    while (!linea->empty() && (linea->back() == '\r' || linea->back() == 0x1A)) linea->pop_back();
    return CIERTO;
}

// FALSO means only that the lines ran out. Text without leading digits reads as 0, and "12.5"
// reads as 12.
static BOOL lee_entero(FILE *f, long *v)
{
    std::string l;
    if (!lee_linea(f, &l, TAM_VALOR)) return FALSO;
    *v = strtol(l.c_str(), NULL, 10);
    return CIERTO;
}

static BOOL lee_real(FILE *f, double *v)
{
    std::string l;
    if (!lee_linea(f, &l, TAM_VALOR)) return FALSO;
    *v = strtod(l.c_str(), NULL);
    return CIERTO;
}

// Skips n lines of any length, titles included, because lee_linea consumes each one whole.
static BOOL salta(FILE *f, int n)
{
    std::string l;
    for (int i = 0; i < n; i++)
        if (!lee_linea(f, &l, TAM_VALOR)) return FALSO;
    return CIERTO;
}

// Version of the first line; -1 when it is not a version line (version 0:
// the line is the title, left in *primera).
static int version_linea(const std::string &primera)
{
    if (primera.empty() || primera[0] != '@') return -1;
    // A bare "@" is version 1, the form in which tfo_lee_forjado rewrites version-0 files; "@2"
    // gives 2.
    if (primera.size() == 1) return 1;
    return (int)strtol(primera.c_str() + 1, NULL, 10);
}

/* ---------------------------------------------------------------- opening */

static char *ruta_tipo(const char *nombre, BOOL biblioteca)
{
    // The caller frees the result with cad_libera. The bare file name serves for the library, when
    // no job is open, and when no job path can be made.
    char *fichero = cad_formato("%s.TFO", nombre);
    if (biblioteca || !hay_obra()) return fichero;
    char *ruta = opath_fichero_dat(vdefObra.nombre, fichero);
    if (ruta == NULL) return fichero;
    cad_libera(fichero);
    return ruta;
}

void tfo_cierra(void)
{
    if (s_fichero != NULL) lc_fclose(s_fichero);
    s_fichero = NULL;
    // The path and name are cleared with the file because tfo_abre and tfo_lee_tabla_viguetas
    // compare against them to decide whether to reuse it.
    s_ruta.clear();
    s_nombre.clear();
}

static void al_terminar(void)
{
    tfo_cierra();
    tfo_libera_viguetas();
}

static BOOL nombre_valido(const char *nombre)
{
    ASERTO_PUNTERO(nombre);
    if (nombre == NULL) return FALSO;
    ASERTO_TEXTO(strlen(nombre) <= TFO_MAX_NOMBRE, "strlen(nombre) < 13");
    // Repeats the asserted condition so that the limit holds for callers even where the assertion
    // lets the run go on.
    return strlen(nombre) <= TFO_MAX_NOMBRE;
}

// Opens the type's file (the job's copy, made from the library's when
// missing); FALSO when there is none.
static BOOL tfo_abre(const char *nombre, BOOL biblioteca)
{
    if (!nombre_valido(nombre)) return FALSO;
    char *ruta = ruta_tipo(nombre, biblioteca);
    // The same path already open is read again from its start, so every caller finds the first
    // line next.
    if (s_fichero != NULL && s_ruta == ruta) {
        rewind(s_fichero);
        cad_libera(ruta);
        return CIERTO;
    }
    tfo_cierra();
    if (!s_registrado) {
        atexit(al_terminar);
        s_registrado = CIERTO;
    }
    if (!vdir_existe_fichero(ruta)) {
        char *biblio = ruta_tipo(nombre, CIERTO);
        // Without a job, or in library mode, both paths are the same and there is nothing to copy.
        // The counter goes up before the copy, so stored readings are dropped however the copy
        // ends.
        if (strcmp(biblio, ruta) != 0 && vdir_existe_fichero(biblio)) {
            s_escrituras++;
            fich_copia(biblio, ruta);
        }
        cad_libera(biblio);
    }
    s_fichero = lc_fopen_si_existe(ruta, "rb");
    if (s_fichero != NULL) {
        s_ruta = ruta;
        s_nombre = nombre;
    }
    cad_libera(ruta);
    return s_fichero != NULL;
}

/* ---------------------------------------------------------------- the joist table */

void tfo_libera_viguetas(void)
{
    s_tipVtas.clear();
    s_tipVtas.shrink_to_fit();
    s_numVtas = -1;
    s_tipo = s_ancho = s_entre = -1;
}

// Reads the count and the joist types; FALSO when the file holds fewer than
// it says (what is there is kept).
static BOOL tfo_lee_viguetas(FILE *f)
{
    s_tipVtas.clear();
    // The count follows the entries actually stored, not the number the file declares. After a
    // short read it still matches s_tipVtas, and the joists read so far stay usable.
    s_numVtas = 0;
    long n = 0;
    if (!lee_entero(f, &n)) return FALSO;
    if (n < 0) return FALSO;
    for (long i = 0; i < n; i++) {
        vigueta_tipo_t v;
        long m[3];
        if (!lee_linea(f, &v.nombre, TAM_TITULO) || !lee_entero(f, &m[0]) || !lee_entero(f, &m[1]) ||
            !lee_entero(f, &m[2]))
            return FALSO;
        for (int k = 0; k < 3; k++) v.momento[k] = satura16(m[k]);
        s_tipVtas.push_back(v);
        s_numVtas = (int)s_tipVtas.size();
    }
    return CIERTO;
}

BOOL tfo_lee_tabla_viguetas(const char *nombre)
{
    if (!nombre_valido(nombre)) return FALSO;
    // The open file is part of the test: whatever closes it, a short table included, forces a new
    // read. The name must match exactly, letter case included.
    if (s_fichero != NULL && s_numVtas >= 0 && s_nombre == nombre) return CIERTO;
    tfo_libera_viguetas();
    if (!tfo_abre(nombre, FALSO)) return FALSO;
    std::string l;
    if (!lee_linea(s_fichero, &l, TAM_TITULO)) return FALSO;
    int version = version_linea(l);
    if (version < 0) version = 0;                                   // the line was the title
    else if (!salta(s_fichero, 1)) return FALSO;                    // title
    if (version > VERSION_TFO) return FALSO;
    if (version >= 3 && !salta(s_fichero, 1)) return FALSO;         // volume
    long tipo = 0, ancho = 0, entre = 0;
    if (!lee_entero(s_fichero, &tipo) || !lee_entero(s_fichero, &ancho) || !lee_entero(s_fichero, &entre))
        return FALSO;
    // Lines between the spacing and the joist count: three minimum widths, three weights from
    // version 1, depth and topping, and one more value from version 2. That makes 5 lines for
    // version 0, 8 for version 1 and 9 for versions 2 and 3.
    const int saltar = 3 + (version >= 1 ? 3 : 0) + 2 + (version >= 2 ? 1 : 0);
    if (!salta(s_fichero, saltar)) return FALSO;
    const BOOL bien = tfo_lee_viguetas(s_fichero);
    // Set even when the table came up short, because tfo_momento_tabla needs them to search the
    // joists that were kept.
    s_tipo = (int)tipo, s_ancho = (int)ancho, s_entre = (int)entre;
    if (!bien) tfo_cierra();   // what was read stays; the next call reads again
    return bien;
}

int tfo_num_viguetas(void) { return s_numVtas; }

int16_t tfo_capacidad_vigueta(int i, int n)
{
    // With no table loaded the count is -1, so every index is refused here before the vector is
    // touched.
    if (i < 0 || i >= s_numVtas || n < 0 || n > 2) return 0;
    return s_tipVtas[(size_t)i].momento[n];
}

static double factor_norma(void)
{
    const int norma = vdefObra.normaHorm;
    // This test comes first, so a tipo_norma of 2 gives 1.0 even when normaHorm is 5.
    if (norma == 6 || norma == 7 || DatMater.tipo_norma == 2) return 1.0;
    return norma == 5 ? 1.4 : 1.6;
}

// Converts a moment m to the terms of the loaded table; n is 0 for a single joist, 1 doubled, 2
// tripled. Types 3 and 4 scale m by the width s_entre + n * s_ancho in metres, and types 1 and 3
// divide by the code factor. With type 3, s_entre 70, s_ancho 12, n 1 and factor 1.6, m = 800
// gives 800 * 0.82 / 1.6 = 410.
int tfo_momento_tabla(double m, int n)
{
    double v = 0.0;
    switch (s_tipo) {
    case 2: v = m; break;
    case 1: v = m / factor_norma(); break;
    case 3: v = m * (s_entre + n * s_ancho) / 100.0 / factor_norma(); break;
    case 4: v = m * (s_entre + n * s_ancho) / 100.0; break;
    default: error_interno("tipo de forjado", MODULO_FUENTE, __LINE__); break;
    }
    return redondea(v);
}

int tfo_indice_vigueta(double momento, int n)
{
    ASERTO(n >= 0 && n <= 2);
    // An empty table answers its count, 0, and a missing one also answers 0, so callers must check
    // the result against tfo_num_viguetas before using it as an index.
    if (s_numVtas <= 0 || n < 0 || n > 2) return s_numVtas < 0 ? 0 : s_numVtas;
    const int pedido = tfo_momento_tabla(momento, n);
    // Takes the first joist in file order that is strong enough, so the table's order decides the
    // choice. Stored capacities stop at 32767; a greater demand matches none and returns the
    // count.
    for (int i = 0; i < s_numVtas; i++)
        if (s_tipVtas[(size_t)i].momento[n] >= pedido) return i;
    return s_numVtas;
}

const char *tfo_nombre_vigueta(double momento, int n)
{
    if (momento < 0) return "";
    // A negative n means that momento already is a table index. The name returned belongs to the
    // table and is lost when tfo_libera_viguetas runs, which tfo_lee_forjado does at its start.
    const int i = n >= 0 ? tfo_indice_vigueta(momento, n) : (int)momento;
    if (i < 0 || i >= s_numVtas) return "???";
    return s_tipVtas[(size_t)i].nombre.c_str();
}

/* ---------------------------------------------------------------- writing */

// Writes the text to ruta crash-safe; FALSO, reported, when it cannot.
static BOOL graba_texto(const char *ruta, const std::string &texto)
{
    // Counted before the attempt, so a failed write also invalidates the stored readings.
    s_escrituras++;
    char *temporal = NULL;
    FILE *f = losfich_abre(ruta, &temporal);
    if (f == NULL) return FALSO;
    // A short write abandons the temporary file; only losfich_cierra, given the final path,
    // completes the write.
    if (fwrite(texto.data(), 1, texto.size(), f) != texto.size()) {
        losfich_abandona(f, &temporal);
        aviso_interno("No se puede crear el fichero %s", FALSO, ruta);
        return FALSO;
    }
    return losfich_cierra(f, &temporal, ruta);
}

static void anyade(std::string *t, const char *formato, ...) __attribute__((format(printf, 2, 3)));
static void anyade(std::string *t, const char *formato, ...)
{
    // One call adds at most 255 characters and vsnprintf cuts the rest, so long content must be
    // split over several calls, as the joist table is.
    char b[256];
    va_list a;
    va_start(a, formato);
    vsnprintf(b, sizeof b, formato, a);
    va_end(a);
    *t += b;
}

void tfo_asigna_peso_defecto(float peso) { s_peso_defecto = peso; }
float tfo_peso_defecto(void) { return s_peso_defecto; }

// Dimensions come in centimetres. Without a name, one is built from them: 12, 70 and 25 give
// "12070025". The caller frees the returned name with cad_libera; NULL means the name was too long
// or the file could not be written.
char *tfo_crea_defecto(const char *nombre, double ancho, double entre, double alto)
{
    const int A = redondea(ancho), B = redondea(entre), C = redondea(alto);
    char *base = nombre != NULL ? cad_duplica(nombre) : cad_formato("%02d%03d%03d", A, B, C);
    if (!nombre_valido(base)) {
        cad_libera(base);
        return NULL;
    }
    char *ruta = ruta_tipo(base, FALSO);
    // An open handle on this path would go on reading the old content, so it is closed before the
    // file is replaced.
    if (s_ruta == ruta) tfo_cierra();
    // Zero stands for not set. The value chosen here stays for later types, and tfo_lee_forjado
    // reads it back for the weights it returns.
    if (s_peso_defecto == 0.0f) s_peso_defecto = (float)(C / 100.0);
    std::string t;   // titled by the type's name: a title never shows a path
    // Lines in version 2 order, so there is no volume: type 1, width, spacing, minimum widths for
    // one to three joists (12 gives 12, 24, 36), three weights, depth, topping 4, the version 2
    // value and a joist count of 0.
    anyade(&t, "@2\r\n%s: TIPO NO DEFINIDO\r\n%d\r\n%d\r\n%d\r\n%d\r\n%d\r\n%d\r\n%.2f\r\n%.2f\r\n%.2f\r\n%d\r\n%d\r\n%d\r\n%d\r\n",
           base, 1, A, B, A, 2 * A, 3 * A, s_peso_defecto, s_peso_defecto, s_peso_defecto, C, 4, 0, 0);
    const BOOL bien = graba_texto(ruta, t);
    cad_libera(ruta);
    if (!bien) {
        cad_libera(base);
        return NULL;
    }
    return base;
}

/* ---------------------------------------------------------------- reading */

// A title as it is shown: a title that begins with a path (the default
// types of earlier versions were titled "<path>: TIPO NO DEFINIDO") loses
// the path's folders, keeping the type's name and what follows it.
static std::string sin_ruta(const std::string &titulo)
{
    // The separator is a colon followed by a space, so a drive's colon does not end the path:
    // "C:\OBRAS\T1: TIPO NO DEFINIDO" becomes "T1: TIPO NO DEFINIDO". A title with a slash that
    // does not begin like a path is left whole.
    const std::string ruta = titulo.substr(0, titulo.find(": "));
    const BOOL absoluta = !ruta.empty() && (ruta[0] == '\\' || ruta[0] == '/' || (ruta.size() > 2 && ruta[1] == ':'));
    const size_t barra = ruta.find_last_of("\\/");
    return absoluta && barra != std::string::npos ? titulo.substr(barra + 1) : titulo;
}

// Lengths are returned in metres from a file in centimetres. With crear, ancho, entre and alto are
// also inputs: they must hold the dimensions for a default type. The title, valor_v2 and volumen
// pointers may be NULL. A file that ends early returns FALSO with the values read before that
// point already stored.
BOOL tfo_lee_forjado(const char *nombre, double *ancho, double *entre, double *alto, float *mins, float *pps,
                     int *capa, int *valor_v2, char *titulo, double *volumen, BOOL crear, BOOL biblioteca)
{
    ASERTO_TEXTO(ancho && entre && alto && mins && pps && capa, "ancho && entre && alto && mins && pps && capa");
    if (!(ancho && entre && alto && mins && pps && capa)) return FALSO;
    tfo_libera_viguetas();
    if (!nombre_valido(nombre)) return FALSO;
    if (!tfo_abre(nombre, biblioteca)) {
        if (!crear) return FALSO;
        char *hecho = tfo_crea_defecto(nombre, *ancho * 100.0, *entre * 100.0, *alto * 100.0);
        if (hecho == NULL) return FALSO;
        cad_libera(hecho);
        // Returns what the new file holds without reading it back; ancho, entre and alto keep the
        // caller's values.
        for (int i = 0; i < 3; i++) {
            pps[i] = s_peso_defecto;
            mins[i] = (float)(*ancho * (i + 1));
        }
        *capa = 4;
        if (valor_v2 != NULL) *valor_v2 = 0;
        if (volumen != NULL) *volumen = 0.0;
        if (titulo != NULL) snprintf(titulo, TFO_TAM_TITULO, "%s: TIPO NO DEFINIDO", nombre);
        return CIERTO;
    }
    FILE *f = s_fichero;
    std::string primera, tit;
    if (!lee_linea(f, &primera, TAM_TITULO)) {
        tfo_cierra();
        return FALSO;
    }
    int version = version_linea(primera);
    BOOL bien = CIERTO;
    if (version < 0) {
        version = 0;
        tit = primera;
    } else bien = lee_linea(f, &tit, TAM_TITULO);
    // The line layout depends on the version, so a higher number cannot be read by position.
    if (version > VERSION_TFO) {
        aviso_interno("Tipo de forjado %s: version %d desconocida", FALSO, nombre, version);
        tfo_cierra();
        return FALSO;
    }
    if (bien && titulo != NULL) snprintf(titulo, TFO_TAM_TITULO, "%s", sin_ruta(tit).c_str());
    double v = 0.0;
    long tipo = 0, ent = 0;
    long minsCm[3] = {0, 0, 0};
    if (volumen != NULL) *volumen = 0.0;
    if (bien && version >= 3) {
        bien = lee_real(f, &v);
        if (!bien) error_interno("volumen del tipo de forjado", MODULO_FUENTE, __LINE__);
        else if (volumen != NULL) *volumen = v;
    }
    if (bien) bien = lee_entero(f, &tipo);
    // Each read runs only if the previous one succeeded, so the first missing line stops the
    // sequence and later outputs are not shifted by one.
    if (bien && (bien = lee_entero(f, &ent))) *ancho = ent / 100.0;
    if (bien && (bien = lee_entero(f, &ent))) *entre = ent / 100.0;
    for (int i = 0; i < 3 && bien; i++)
        if ((bien = lee_real(f, &v))) {
            mins[i] = (float)(v / 100.0);
            // Whole centimetres kept for rewriting a version-0 file: 12.7 returns 0.127 in mins
            // but is written back as 12.
            minsCm[i] = trunca(v);
        }
    for (int i = 0; i < 3 && bien && version >= 1; i++)
        if ((bien = lee_real(f, &v))) pps[i] = (float)v;
    if (bien && (bien = lee_entero(f, &ent))) *alto = ent / 100.0;
    if (bien && (bien = lee_entero(f, &ent))) *capa = (int)satura32(ent);
    if (valor_v2 != NULL) *valor_v2 = 0;
    // The line is read even when the caller passes no valor_v2, so a version 2 file lacking it
    // fails for every caller.
    if (bien && version >= 2 && (bien = lee_entero(f, &ent)) && valor_v2 != NULL) *valor_v2 = (int)satura32(ent);
    // From version 1 on the reading ends here, without loading joists. Only a complete version-0
    // header goes on to the conversion.
    if (version >= 1 || !bien) {
        tfo_cierra();
        return bien;
    }
    // Version 0: rewritten as version 1 with the default dead weights.
    const BOOL conTabla = tfo_lee_viguetas(f) || s_numVtas > 0;
    // The joists are in memory by now, and the file must be closed before graba_texto replaces it.
    tfo_cierra();
    // With no default weight set, the depth in metres serves as the number: 0.25 m gives 0.25.
    const float peso = s_peso_defecto > 0.0f ? s_peso_defecto : (float)*alto;
    for (int i = 0; i < 3; i++) pps[i] = peso;
    std::string t;
    anyade(&t, "@\r\n%s\r\n%d\r\n%d\r\n%d\r\n%d\r\n%d\r\n%d\r\n%.2f\r\n%.2f\r\n%.2f\r\n%d\r\n%d\r\n", tit.c_str(),
           (int)satura32(tipo), redondea(*ancho * 100.0), redondea(*entre * 100.0), (int)satura32(minsCm[0]),
           (int)satura32(minsCm[1]), (int)satura32(minsCm[2]), peso, peso, peso, redondea(*alto * 100.0), *capa);
    if (conTabla && s_numVtas > 0) {
        // Writes the count of joists actually read, so a version-0 file that declared too many
        // becomes consistent.
        anyade(&t, "%d\r\n", s_numVtas);
        for (const vigueta_tipo_t &vt : s_tipVtas)
            anyade(&t, "%s\r\n%d\r\n%d\r\n%d\r\n", vt.nombre.c_str(), vt.momento[0], vt.momento[1], vt.momento[2]);
    }
    tfo_libera_viguetas();
    char *ruta = ruta_tipo(nombre, biblioteca);
    const BOOL grabado = graba_texto(ruta, t);
    cad_libera(ruta);
    // A failed rewrite makes the whole reading fail, although the outputs are already filled.
    return grabado;
}

/* ---------------------------------------------------------------- the floor reader's lookups */

namespace {

// The values of one successful reading, in the units tfo_lee_forjado returns.
struct tipo_leido_t {
    double ancho, entre, alto;
    float mins[3], pps[3];
    int capa;
};

int s_lecturas = 0;   // depth of tfo_empieza_lecturas
unsigned s_escriturasGuardadas = 0;
std::unordered_map<std::string, tipo_leido_t> s_leidos;

}  // namespace

void tfo_empieza_lecturas(void)
{
    // Calls may nest: only the outermost start clears the store, and only its matching end empties
    // it.
    if (s_lecturas++ == 0) {
        s_leidos.clear();
        s_escriturasGuardadas = s_escrituras;
    }
}

void tfo_termina_lecturas(void)
{
    ASERTO(s_lecturas > 0);
    if (s_lecturas > 0 && --s_lecturas == 0) s_leidos.clear();
}

BOOL tfo_lee_forjado_leido(const char *nombre, double *ancho, double *entre, double *alto, float *mins, float *pps,
                           int *capa)
{
    // Outside a reading session, or with arguments the reader would refuse, the call goes straight
    // to tfo_lee_forjado, so errors are handled there alone.
    if (s_lecturas == 0 || !(ancho && entre && alto && mins && pps && capa) || nombre == NULL ||
        strlen(nombre) > TFO_MAX_NOMBRE)
        return tfo_lee_forjado(nombre, ancho, entre, alto, mins, pps, capa, NULL, NULL, NULL, FALSO, FALSO);
    // A file written or copied meanwhile (a conversion, the job's copy of a
    // library type) may answer otherwise: everything is read again.
    if (s_escriturasGuardadas != s_escrituras) {
        s_leidos.clear();
        s_escriturasGuardadas = s_escrituras;
    }
    // The job's name is part of the key because the same type name leads to another file in
    // another job. The line break keeps the two parts from running together.
    std::string clave = std::string(hay_obra() ? vdefObra.nombre : "") + '\n' + nombre;
    auto it = s_leidos.find(clave);
    if (it != s_leidos.end()) {
        // What the reading leaves besides its values: no joist table, no
        // open type file.
        tfo_libera_viguetas();
        tfo_cierra();
        const tipo_leido_t &t = it->second;
        *ancho = t.ancho, *entre = t.entre, *alto = t.alto, *capa = t.capa;
        for (int i = 0; i < 3; i++) mins[i] = t.mins[i], pps[i] = t.pps[i];
        return CIERTO;
    }
    const unsigned antes = s_escrituras;
    const BOOL bien = tfo_lee_forjado(nombre, ancho, entre, alto, mins, pps, capa, NULL, NULL, NULL, FALSO, FALSO);
    // A reading that wrote a file is not stored: after a conversion the file may answer
    // differently, as with a minimum width of 12.7 rewritten as 12.
    if (bien && s_escrituras == antes) {
        tipo_leido_t t;
        t.ancho = *ancho, t.entre = *entre, t.alto = *alto, t.capa = *capa;
        for (int i = 0; i < 3; i++) t.mins[i] = mins[i], t.pps[i] = pps[i];
        s_leidos.emplace(std::move(clave), t);
    }
    return bien;
}

BOOL tfo_capa_compresion(const char *nombre, double *capa)
{
    double ancho = 0, entre = 0, alto = 0;
    float mins[3], pps[3];
    int c = 0;
    // The pointers the reader demands are given locals. Since crear is FALSO, a missing type is
    // reported as FALSO and no default file is made.
    if (!tfo_lee_forjado(nombre, &ancho, &entre, &alto, mins, pps, &c, NULL, NULL, NULL, FALSO, FALSO)) return FALSO;
    if (capa != NULL) *capa = c / 100.0;
    return CIERTO;
}

double tfo_volumen(const char *nombre)
{
    double ancho = 0, entre = 0, alto = 0, volumen = 0;
    float mins[3], pps[3];
    int capa = 0;
    if (!tfo_lee_forjado(nombre, &ancho, &entre, &alto, mins, pps, &capa, NULL, NULL, &volumen, FALSO, FALSO))
        return 0.0;
    // A lower bound for the volume from the self weight of the section. It also supplies the
    // result for files before version 3, whose volume reads as 0.
    const double minimo = pa_peso_propio_unidir(entre, alto, mins[0], capa / 100.0) / 2.5;
    // Rounds up to the next thousandth, forgiving an excess of up to 0.05 of one: 0.08304 gives
    // 0.083, while 0.08312 gives 0.084.
    return std::ceil(std::max(volumen, minimo) * 1000.0 - 0.05) / 1000.0;
}

BOOL tfo_nombres_iguales(const char *tf1, const char *tf2)
{
    ASERTO_PUNTERO(tf1);
    ASERTO_PUNTERO(tf2);
    // Letter case counts here, unlike in tfor_nombres_iguales, and two NULL names are not equal.
    return tf1 != NULL && tf2 != NULL && strcmp(tf1, tf2) == 0;
}
