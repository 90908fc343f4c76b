// ltf.cpp - the job's list of used floor and dome types.
#define MODULO_FUENTE "ltf (LOSAS)"

#include "ltf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "losfich.h"
#include "obra.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"

// Keeps, for two sections of types (one-way and dome), which of the 220 groups use each name, as a
// string of digits '0'/'1' per type. An update reads the whole file into two vectors, sets the
// digit of one group in both, builds the new text in memory and replaces the file through
// losfich_abre and losfich_cierra. The listing call goes through the same reader but keeps just
// the names. The reader takes the older forms too and turns their bit sets into digits, so the
// writer has one form to deal with. A missing file reads as two empty sections, which lets the
// first update create it.
#define TAM_NOMBRE 8

typedef struct tipo_ltf_t {
    std::string nombre;
    // FTFO_N_MAX_GRUPOS long once a line has been accepted, so a group number below that limit can
    // index it directly.
    std::string grupos;   // FTFO_N_MAX_GRUPOS digits '0'/'1'
} tipo_ltf_t;

static BOOL hay_obra(void) { return vdefObra.nombre != NULL && vdefObra.nombre[0] != '\0'; }

// FALSO at the end of the file or when a line starts with the 0x1A end mark. An empty line is
// CIERTO with empty text, and a last line without a line feed is still returned.
static BOOL lee_linea(FILE *f, std::string *l)
{
    l->clear();
    int c = fgetc(f);
    if (c == EOF || c == 0x1A) return FALSO;
    while (c != EOF && c != '\n') {
        l->push_back((char)c);
        c = fgetc(f);
    }
    while (!l->empty() && (l->back() == '\r' || l->back() == 0x1A)) l->pop_back();
    return CIERTO;
}

// Text after the digits is ignored: "12 x" gives 12. FALSO when the line holds no number at all.
static BOOL lee_numero(FILE *f, long *v)
{
    std::string l;
    if (!lee_linea(f, &l)) return FALSO;
    char *fin = NULL;
    *v = strtol(l.c_str(), &fin, 10);
    return fin != l.c_str();
}

// Stored names are padded to 8 characters, so both sides of a comparison pass through here: "T20
// " and "T20" must be the same type.
static std::string sin_blancos_finales(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

// Splits the text after the name into blank-separated fields.
static std::vector<std::string> campos(const std::string &resto)
{
    std::vector<std::string> c;
    size_t i = 0;
    while (i < resto.size()) {
        while (i < resto.size() && (resto[i] == ' ' || resto[i] == '\t')) i++;
        size_t j = i;
        while (j < resto.size() && resto[j] != ' ' && resto[j] != '\t') j++;
        if (j > i) c.push_back(resto.substr(i, j - i));
        i = j;
    }
    return c;
}

// Reads one type line into t; FALSO when it is malformed.
static BOOL analiza_linea(const std::string &l, int version, tipo_ltf_t *t)
{
    // Such a line has nothing after the name; the test also keeps the substr calls below inside
    // the string.
    if (l.size() <= TAM_NOMBRE) return FALSO;
    t->nombre = sin_blancos_finales(l.substr(0, TAM_NOMBRE));
    const std::vector<std::string> c = campos(l.substr(TAM_NOMBRE));
    t->grupos.assign(FTFO_N_MAX_GRUPOS, '0');
    if (t->nombre.empty()) return FALSO;
    if (version >= 2) {
        // The closing '<' must stand at position 220, right after the last digit, so a line cut
        // short or grown by one digit is refused.
        if (c.size() != 1 || c[0].size() != FTFO_N_MAX_GRUPOS + 1 || c[0][FTFO_N_MAX_GRUPOS] != '<') return FALSO;
        for (int g = 0; g < FTFO_N_MAX_GRUPOS; g++)
            if (c[0][g] != '0' && c[0][g] != '1') return FALSO;
        t->grupos = c[0].substr(0, FTFO_N_MAX_GRUPOS);
        return CIERTO;
    }
    if (c.size() != 4) return FALSO;
    for (int i = 0; i < 4; i++) {
        char *fin = NULL;
        const long v = strtol(c[i].c_str(), &fin, 10);
        // Each integer holds 8 bits, hence 0..255. Bit b of integer i becomes digit 8 i + b + 1: a
        // first integer of 5 (bits 0 and 2) marks groups 1 and 3, and the last bit of the fourth
        // marks group 32.
        if (*fin != '\0' || v < 0 || v > 255) return FALSO;
        for (int b = 0; b < 8; b++)
            if (v & (1L << b)) t->grupos[(size_t)(8 * i + b + 1)] = '1';
    }
    return CIERTO;
}

// Reads a section of the file (count, then lines); malformed lines are
// reported and skipped.  FALSO when the count line is missing.
static BOOL lee_seccion(FILE *f, const char *ruta, int version, std::vector<tipo_ltf_t> *tipos, int *num_linea)
{
    long n = 0;
    (*num_linea)++;
    if (!lee_numero(f, &n) || n < 0) return FALSO;
    std::string l;
    // The count is tested before reading, so that no line of the next section is swallowed. A
    // malformed line still uses up one of the n; a file that ends early just gives fewer types.
    for (long i = 0; i < n && lee_linea(f, &l); i++) {
        (*num_linea)++;
        tipo_ltf_t t;
        if (!analiza_linea(l, version, &t)) {
            aviso_interno("Fichero %s: linea %d incorrecta", FALSO, ruta, *num_linea);
            continue;
        }
        tipos->push_back(t);
    }
    return CIERTO;
}

// Reads the whole file; FALSO (reported) when it cannot be used.
static BOOL lee_fichero(const char *ruta, std::vector<tipo_ltf_t> *unidir, std::vector<tipo_ltf_t> *caseton,
                        int *version)
{
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    // A job without the file is no error: the vectors stay empty and *version keeps the caller's
    // value.
    if (f == NULL) return CIERTO;
    long v = 0;
    int num_linea = 1;
    BOOL bien = lee_numero(f, &v);
    if (bien && (v < 0 || v > LTF_VERSION)) {
        aviso_interno("Fichero %s: version %ld desconocida", FALSO, ruta, v);
        lc_fclose(f);
        return FALSO;
    }
    *version = (int)v;
    if (bien) bien = lee_seccion(f, ruta, (int)v, unidir, &num_linea);
    // The result is ignored on purpose of the format: a missing dome count leaves caseton empty
    // without a report, while a missing one-way count is reported as incomplete.
    if (bien && v >= 1) lee_seccion(f, ruta, (int)v, caseton, &num_linea);
    if (!bien) aviso_interno("Fichero %s incompleto", FALSO, ruta);
    lc_fclose(f);
    // Of the failures, an unknown version alone answers FALSO, which stops ltf_actualiza from
    // overwriting the file. After an incomplete one the types already read are used.
    return CIERTO;
}

// NULL while no job is open; otherwise the caller frees the path with cad_libera.
static char *ruta_ltf(void) { return hay_obra() ? opath_fichero_obra_dat(vdefObra.nombre, ".LTF") : NULL; }

// Sets group nG of every type to whether it is named in lista; new names
// get a line of their own.  Types left with no group are dropped.
static void actualiza(std::vector<tipo_ltf_t> *tipos, uint16_t nG, const lista_t *lista)
{
    // A working copy of the names without repeats. Those found in the file are taken out below, so
    // what remains are the types that need a new line.
    std::vector<std::string> nuevos;
    for (nodo_lista_t *n = lista != NULL ? l_primero(lista) : NULL; n != NULL; n = l_siguiente(n, lista)) {
        const char *s = (const char *)l_dato(n);
        if (s == NULL) continue;
        const std::string nombre = sin_blancos_finales(s);
        if (nombre.empty()) continue;
        // A longer name would overflow its 8-character field and push the digits out of place for
        // the reader.
        if (nombre.size() > TAM_NOMBRE) {
            aviso_interno("Tipo %s: nombre de mas de 8 caracteres", FALSO, nombre.c_str());
            continue;
        }
        BOOL repetido = FALSO;
        for (const std::string &x : nuevos) repetido = repetido || x == nombre;
        if (!repetido) nuevos.push_back(nombre);
    }
    std::vector<tipo_ltf_t> r;
    for (tipo_ltf_t &t : *tipos) {
        BOOL usado = FALSO;
        for (size_t i = 0; i < nuevos.size(); i++)
            if (nuevos[i] == t.nombre) {
                usado = CIERTO;
                nuevos.erase(nuevos.begin() + (long)i);
                break;
            }
        // Written both ways, so a type no longer named loses the group. One used by group 5 alone
        // and updated for group 5 without being named has no '1' left and is dropped.
        t.grupos[nG] = usado ? '1' : '0';
        if (t.grupos.find('1') != std::string::npos) r.push_back(t);
    }
    for (const std::string &x : nuevos) {
        tipo_ltf_t t;
        t.nombre = x;
        t.grupos.assign(FTFO_N_MAX_GRUPOS, '0');
        t.grupos[nG] = '1';
        r.push_back(t);
    }
    *tipos = r;
}

static void escribe_seccion(std::string *texto, const std::vector<tipo_ltf_t> &tipos)
{
    char b[32];
    snprintf(b, sizeof b, "%d\n", (int)tipos.size());
    *texto += b;
    for (const tipo_ltf_t &t : tipos) {
        // The buffer takes just the padded name and its blank; the 220 digits would not fit in b
        // and are appended directly.
        snprintf(b, sizeof b, "%-8s ", t.nombre.c_str());
        *texto += b;
        *texto += t.grupos;
        *texto += "<\n";
    }
}

BOOL ltf_actualiza(uint16_t nG, const lista_t *tipos_unidir, const lista_t *tipos_caseton)
{
    // nG indexes the digit strings, so it is checked before the file is touched.
    if (nG >= FTFO_N_MAX_GRUPOS) {
        aviso_interno("Lista de tipos de forjado: grupo %u fuera de 0..219", FALSO, (unsigned)nG);
        return FALSO;
    }
    char *ruta = ruta_ltf();
    if (ruta == NULL) return FALSO;
    std::vector<tipo_ltf_t> unidir, caseton;
    int version = LTF_VERSION;
    if (!lee_fichero(ruta, &unidir, &caseton, &version)) {
        cad_libera(ruta);
        return FALSO;
    }
    actualiza(&unidir, nG, tipos_unidir);
    actualiza(&caseton, nG, tipos_caseton);
    // Written in version 2 whatever was read, so an older file is converted by its first update.
    std::string texto = "2\n";
    escribe_seccion(&texto, unidir);
    escribe_seccion(&texto, caseton);
    char *temporal = NULL;
    FILE *f = losfich_abre(ruta, &temporal);
    BOOL bien = f != NULL;
    // The text goes out in one write, and a short write drops the temporary file and leaves the
    // old one in place. losfich_cierra makes its own report when it fails.
    if (bien && fwrite(texto.data(), 1, texto.size(), f) != texto.size()) {
        losfich_abandona(f, &temporal);
        aviso_interno("No se puede crear el fichero %s", FALSO, ruta);
        bien = FALSO;
    } else if (bien) bien = losfich_cierra(f, &temporal, ruta);
    cad_libera(ruta);
    return bien;
}

static void anyade_unico(lista_t *lista, const std::string &nombre)
{
    for (nodo_lista_t *n = l_primero(lista); n != NULL; n = l_siguiente(n, lista))
        if (strcmp((const char *)l_dato(n), nombre.c_str()) == 0) return;
    l_insertar_cola(cad_duplica(nombre.c_str()), lista);
}

// With no job open or an unusable file the new list is returned empty. With caseton NULL the dome
// names are read and dropped.
lista_t *ltf_lee(lista_t *caseton)
{
    lista_t *r = l_crear();
    char *ruta = ruta_ltf();
    if (ruta == NULL) return r;
    std::vector<tipo_ltf_t> unidir, cas;
    int version = 0;
    if (lee_fichero(ruta, &unidir, &cas, &version)) {
        for (const tipo_ltf_t &t : unidir) anyade_unico(r, t.nombre);
        if (caseton != NULL)
            for (const tipo_ltf_t &t : cas) anyade_unico(caseton, t.nombre);
    }
    cad_libera(ruta);
    return r;
}
